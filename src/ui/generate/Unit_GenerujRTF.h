#pragma once

#include "core/GenerateSettings.h"
#include "letters/AddresseeList.h"

#include <QByteArray>
#include <QDate>
#include <QDialog>
#include <QElapsedTimer>

#include <functional>

class AppSession;
class IniFile;
class QUrl;
class OutputPreview;
class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QProgressBar;
class QTextDocument;
class QTextEdit;
class QToolButton;

// The generate window: the letters of one template of the session's project made, shown and
// saved as an RTF file. The run is the letter run of the command line on the GUI thread, with
// the window's events processed between letters; the preview is read off the GUI thread. What
// is saved is the run's own output, unless the user edited it in the preview. The generation
// options are a copy of the session's, renewed whenever the session announces a change.
class TForm_GenerujRTF : public QDialog {
    Q_OBJECT

public:
    explicit TForm_GenerujRTF(AppSession& session, QWidget* parent = nullptr);
    ~TForm_GenerujRTF() override;

    // Opens the options window at its page for this window; the main window sets it.
    void SetOpenOptions(std::function<void()> openOptions) {
        m_openOptions = std::move(openOptions);
    }
    // The address of this window's help page, asked when the user wants it.
    void SetHelpPage(std::function<QString()> helpPage) { m_helpPage = std::move(helpPage); }
    // Opens a saved file in the program the desktop has for it (tests put their own here).
    void SetFileOpener(std::function<bool(const QUrl&)> open) { m_openFile = std::move(open); }
    // The date the letters print as «DNIA»; today's date when not set.
    void SetToday(const QDate& today) { m_today = today; }

    void ShowModal();
    void ReadSettings(const IniFile& settings);
    void WriteSettings(IniFile& settings) const;

    bool IsGenerated() const { return m_generated; }
    bool IsBusy() const { return m_busy; }
    bool IsChanged() const { return m_changed; }
    const QByteArray& Output() const { return m_output; }
    bool IsPreviewPending() const;

    // A template menu item: the letters of that template. Also the tests' way in.
    void Generate(const QString& reference);
    // Saves the output; false when the dialog was cancelled or the file was not written.
    bool aZapiszExecute();
    // The addressees of the last run's letters, in their order.
    const AddresseeList& Addressees() const { return m_addressees; }
    // Saves the addressee list of the last run as a posting book (RTF) or a spreadsheet file
    // (CSV), as the chosen file's extension says; false when cancelled or not written.
    bool aListaAdresatowExecute();

    // The dialog's result (Accepted or Rejected) is not used: the window only ever closes.
    void done(int result) override;

Q_SIGNALS:
    // A letter's position was reported during a run (after the window showed it).
    void RunPosition(int position);
    // The preview shows the last run's output.
    void PreviewShown();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OpenSavedFile(const QString& path);
    void CreateToolBar();
    void CreateStatusBar();
    void FillTemplateMenu();
    void RefreshCommands();
    void ShowProgressText();
    void StartProgress(int count);
    void StepProgress(int position);
    void ReplaceDocument(QTextDocument* document);
    void ShowPreview(QTextDocument* document);
    void EmptyOutput();
    bool CanClose();
    QByteArray BytesToSave() const;
    QString ProposedFileName() const;

    void aOpcjeExecute();
    void aInstrukcjaExecute();

    AppSession& m_session;
    GenerateSettings m_settings;
    std::function<void()> m_openOptions;
    std::function<QString()> m_helpPage;
    std::function<bool(const QUrl&)> m_openFile;
    QDate m_today;

    QString m_currentTemplate;
    QByteArray m_output;
    // Made with the letters, from the owners the GML reader gave them, so that an options
    // change after the run does not make the list differ from the letters.
    AddresseeList m_addressees;
    bool m_generated = false;
    bool m_busy = false;
    bool m_running = false;
    bool m_changed = false;
    QElapsedTimer m_runClock;
    qint64 m_lastRepaint = 0;
    int m_runCount = 0;

    QAction* aGeneruj = nullptr;
    QAction* aZapisz = nullptr;
    QAction* aListaAdresatow = nullptr;
    QAction* aOpcje = nullptr;
    QAction* aInstrukcja = nullptr;
    QMenu* popmenuGeneruj = nullptr;
    QToolButton* AdvGlowButton1 = nullptr;
    QCheckBox* cbxOtworzRTF = nullptr;
    QTextEdit* RE1 = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QLabel* m_progressText = nullptr;
    QLabel* m_templateLabel = nullptr;
    OutputPreview* m_preview = nullptr;
};
