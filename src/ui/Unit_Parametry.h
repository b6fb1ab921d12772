#pragma once

#include <QDialog>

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

    // The steps of ShowModal, for a caller that runs the dialog itself.
    void Fill(ProjectDocument& document);
    void btnOKClick();

private:
    void MarkChanged() { m_changed = true; }

    ProjectDocument* m_document = nullptr;
    bool m_changed = false;
    QLineEdit* AdvEdit1;
    QDateEdit* DTPicker1;
    QTimeEdit* DTPicker2;
    QPushButton* btnInstrukcja;
    QPushButton* btnOK;
    QPushButton* btnAnuluj;
};
