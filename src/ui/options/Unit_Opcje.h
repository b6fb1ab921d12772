#pragma once

#include <QDialog>
#include <QString>

struct GeneralSettings;
struct GenerateSettings;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TFunGML;
class TemplateComboBox;
struct UpdateSettings;
struct WebAddresses;

// The values the options window edits live in the modules that use them; the window copies
// them in when it is shown and back on OK. A holder left null is neither shown nor changed.
struct OptionHolders {
    GeneralSettings* general = nullptr;      // AutoPlik, DefPlikGML (main window)
    UpdateSettings* update = nullptr;        // SprAkualCoDni (update window)
    GenerateSettings* generate = nullptr;    // Miejscowosc, DolaczajDokum, DodajPustyDokum
    TFunGML* reader = nullptr;               // the owner-data replacement
    QString templatesFolder;                 // for the attached-document picker
    const WebAddresses* addresses = nullptr; // the help page
};

// The options window: the user's settings that belong to no project, on three pages chosen
// in a page tree. Only some controls mark the window changed (so closing it asks), and the
// place name and the attached document are not among them: an edit of those alone is kept
// by "OK" and dropped without a question by the close box.
class TForm_Opcje : public QDialog {
    Q_OBJECT

public:
    explicit TForm_Opcje(QWidget* parent = nullptr);

    void SetHolders(const OptionHolders& holders) { m_holders = holders; }

    // Opens modally at the page of that name ("tsGenRTF" for the letter generation), the
    // first page when no page has it; true when confirmed with "OK".
    bool ExecuteAtPage(const QString& pageName);
    // The first step of it, for a caller that shows the window itself.
    void OpenAtPage(const QString& pageName);

    bool Changed() const { return m_changed; }
    int StartPage() const { return m_startPage; }

    void btnOKClick();
    void btnAnulujClick();
    // The close box and Escape: asks "Czy zapisać zmiany?" when something marked a change.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* CreateOgolne();
    QWidget* CreateGenRTF();
    QWidget* CreateZmianaDanych();
    void CreateTree();
    void ConnectChanges();
    void CopyIn();
    void CopyBack();
    void ShowStartPage();
    void TV1_OnCurrentItemChanged(QTreeWidgetItem* current);
    int FlatIndex(const QTreeWidgetItem* item) const;
    QTreeWidgetItem* ItemAt(int flatIndex) const;
    void AdvEditBtn1ClickBtn();
    void btnInstrukcjaClick();
    void MarkChanged() { m_changed = true; }

    OptionHolders m_holders;
    int m_startPage = 0;
    bool m_changed = false;

    QTreeWidget* TV1;
    QStackedWidget* PageControl1;
    QCheckBox* CheckBox1;
    QSpinBox* AdvSpinEdit1;
    QLineEdit* AdvEditBtn1;
    QLineEdit* AdvEdit5;
    TemplateComboBox* AdvTreeComboBox1;
    QCheckBox* CheckBox2;
    QLineEdit* AdvEdit1;
    QLineEdit* AdvEdit2;
    QLineEdit* AdvEdit3;
    QLineEdit* AdvEdit4;
    QPushButton* btnInstrukcja;
    QPushButton* btnOK;
    QPushButton* btnAnuluj;
};
