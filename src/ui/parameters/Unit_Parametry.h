#pragma once

#include <QDialog>

#include <functional>

class ProjectDocument;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTimeEdit;

// The work parameters dialog: the work identifier, date and hour that every letter prints.
// Changed tells the caller whether the user touched any of them, even when he put the old
// value back; OK stores the three values in every case.
class TForm_Parametry : public QDialog {
    Q_OBJECT

public:
    explicit TForm_Parametry(QWidget* parent = nullptr);

    // Shows the document's values modally; true when confirmed with OK.
    bool ShowModal(ProjectDocument& document);
    bool Changed() const { return m_changed; }
    // The address of the dialog's help page, asked when the user wants it.
    void SetHelpPage(std::function<QString()> helpPage) { m_helpPage = std::move(helpPage); }

    // The steps of ShowModal, for a caller that runs the dialog itself.
    void Fill(ProjectDocument& document);
    void btnOKClick();

private:
    void MarkChanged() { m_changed = true; }

    ProjectDocument* m_document = nullptr;
    bool m_changed = false;
    std::function<QString()> m_helpPage;
    QLineEdit* AdvEdit1;
    QDateEdit* DTPicker1;
    QTimeEdit* DTPicker2;
    QPushButton* btnInstrukcja;
    QPushButton* btnOK;
    QPushButton* btnAnuluj;
};
