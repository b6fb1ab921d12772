#pragma once

#include "ui/main/MainWindowActions.h"

#include <QMainWindow>
#include <QStringList>

#include <functional>

class AddresseeGridModel;
class AppSession;
class CaptionPanel;
class ParcelGridModel;
class ProjectDocument;
class QLabel;
class QMenu;
class QSplitter;
class QTableView;
class QTimer;
class TForm_Aktualizacje;
class TForm_GenerujRTF;
class TForm_Dzialki;
class TForm_OProgramie;
class TForm_EdytorWzorow;
class TForm_Opcje;
class TemplatePicker;
class TForm_Parametry;

// The main window: a view of the session's open project, its parcels and the addressees of
// the current parcel, with every command of the program. It reads and writes every setting of
// the program in the settings file's order, and opens the start-up document 200 ms after it is
// first shown.
class TForm_1KTL : public QMainWindow {
    Q_OBJECT

public:
    // arguments: the command line without the program; the first existing file is opened.
    TForm_1KTL(AppSession& session, QStringList arguments, QWidget* parent = nullptr);
    ~TForm_1KTL() override;

    AppSession& Session() { return m_session; }
    ProjectDocument& Document();

    // The windows that the commands open (created after this one).
    void SetForms(TForm_OProgramie* oProgramie, TForm_Parametry* parametry);
    // The options window and the update window.
    void SetOptionForms(TForm_Opcje* opcje, TForm_Aktualizacje* aktualizacje);
    // The generate window, given its help page and the way to the options.
    void SetGenerateForm(TForm_GenerujRTF* generujRTF);
    void SetFormDzialki(TForm_Dzialki* dzialki) { m_formDzialki = dzialki; }
    void SetTemplateEditor(TForm_EdytorWzorow* editor) { m_formEdytorWzorow = editor; }
    // A problem of the start that the user hears of once the window is up (the settings folder
    // that cannot be written, for one).
    void SetStartWarning(const QString& warning) { m_startWarning = warning; }

    // Every setting of the program, in the settings file's order.
    void ReadSettings();
    void WriteSettings();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ConnectCommands();
    QWidget* CreateGrids();
    void CreateStatusBar();
    void ConnectDocument();

    // The one error handler of the commands: a failure is shown and the program goes on;
    // the caption and the commands are refreshed afterwards in every case.
    void RunCommand(const std::function<void()>& command);
    void Connect(QAction* action, void (TForm_1KTL::*command)());

    void aNowyExecute();
    void aOtworzExecute();
    void aZapiszExecute();
    void aZapiszJakoExecute();
    void aPlikGMLExecute();
    void aParametryExecute();
    void aGenerujRTFExecute();
    void aOProgramieExecute();
    void aOpcjeExecute();
    void OpenOptionsAt(const QString& pageName);
    void aAktualizacjeExecute();
    void ShowUpdateCheckFailure(const QString& message);
    void aInstrukcjaExecute();
    void aProgramyNaZamowienieExecute();
    void aDzialkiExecute();
    void aWzoryPismExecute();
    bool EditParameters();
    void popmenuOtworzPopup();
    void OpenRecent(const QString& path);

    void CreateGridMenus();
    void SG1_OnContextMenu(const QPoint& position);
    void SG2_OnContextMenu(const QPoint& position);
    void pmKopiujClick(QTableView* grid);
    void pmUsunDzialkeClick();
    void pmUsunWszystkieClick();
    void MakeRowCurrent(int row);

    void SG1_OnTemplateButton(const QModelIndex& index);
    void TemplatePickerPicked(const QString& reference);
    void TemplatePickerClosedUp();
    void RefreshTemplates();

    void OnFirstShow();
    void TimerStartTimer();
    void OpenStartDocument();
    void CloseDown();
    void EmptyTemporaryFolder();

    void RefreshCommands();
    void RefreshGenerateCommand();
    void SayWhyNoArgumentOpens();
    void RefreshGmlLabel();
    void ShowRemarks(int row);
    void SG1_OnCurrentRowChanged(int row);
    void TimerWczytajWlascicieliTimer();
    void ListAddressees(int row);
    void AfterDocumentChanged();
    void FollowFocus();

    AppSession& m_session;
    MainWindowActions m_actions{*this};
    QStringList m_arguments;
    QString m_startWarning;
    TForm_OProgramie* m_formOProgramie = nullptr;
    TForm_Parametry* m_formParametry = nullptr;
    TForm_Opcje* m_formOpcje = nullptr;
    TForm_Aktualizacje* m_formAktualizacje = nullptr;
    TForm_GenerujRTF* m_formGenerujRTF = nullptr;
    TForm_EdytorWzorow* m_formEdytorWzorow = nullptr;
    TForm_Dzialki* m_formDzialki = nullptr;
    bool m_shown = false;
    int m_addresseeRow = -1;
    int m_pickRow = -1;

    QMenu* popmenuSG1 = nullptr;
    QMenu* popmenuSG2 = nullptr;
    QAction* pmKopiuj = nullptr;
    QAction* pmUsunDzialke = nullptr;
    QAction* pmUsunWszystkie = nullptr;
    QAction* pmKopiujSG2 = nullptr;

    ParcelGridModel* m_parcelModel = nullptr;
    AddresseeGridModel* m_addresseeModel = nullptr;
    QTableView* SG1 = nullptr;
    QTableView* SG2 = nullptr;
    CaptionPanel* m_parcelPanel = nullptr;
    CaptionPanel* m_addresseePanel = nullptr;
    QSplitter* m_mainSplitter = nullptr;
    QSplitter* m_rightSplitter = nullptr;
    QWidget* m_remarksPanel = nullptr;
    TemplatePicker* m_templatePicker = nullptr;
    QLabel* Label01 = nullptr;
    QLabel* LabelSB01 = nullptr;
    QLabel* LabelSB03 = nullptr;
    QLabel* LabelAktualizacje = nullptr; // a failed automatic update check
    QTimer* m_startTimer = nullptr;
    QTimer* TimerWczytajWlascicieli = nullptr;
};
