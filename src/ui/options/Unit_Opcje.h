#pragma once

#include <QDialog>
#include <QString>

class AppSession;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TemplateComboBox;

// The options window: the user's settings that belong to no project, on three pages chosen
// in a page tree. It takes copies of the session's values when it is shown (AutoPlik,
// DefPlikGML; SprAkualCoDni; Miejscowosc, DolaczajDokum, DodajPustyDokum; the owner-data
// replacement) and gives them back through the session on OK. Only some controls mark the window
// changed (so closing it asks), and the place name and the attached document are not among them: an
// edit of those alone is kept by "OK" and dropped without a question by the close box.
class TForm_Opcje : public QDialog {
    Q_OBJECT

public:
    explicit TForm_Opcje(AppSession& session, QWidget* parent = nullptr);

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

    AppSession& m_session;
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
