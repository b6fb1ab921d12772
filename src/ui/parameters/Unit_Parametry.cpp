/*
 * Builds the work parameters form in the constructor and wires its edits to the changed flag;
 * ShowModal then runs Fill, the modal loop and, through the OK button, btnOKClick. Fill points
 * m_document at the caller's ProjectDocument and loads IdRoboty, Data and Godz; btnOKClick writes
 * the three fields back and accepts. m_document is set from Fill until ShowModal returns, so the
 * document must outlive that span, and Anuluj or the close box leave the document untouched.
 */
#include "ui/parameters/Unit_Parametry.h"

#include "core/ProjectDocument.h"
#include "services/Guarded.h"
#include "services/KError.h"
#include "services/Unit_DM.h"
#include "widgets/DialogKit.h"
#include "widgets/WebBrowser.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

TForm_Parametry::TForm_Parametry(QWidget* parent)
    : QDialog(parent), AdvEdit1(new QLineEdit(this)), DTPicker1(new QDateEdit(this)),
      DTPicker2(new QTimeEdit(this)), btnInstrukcja(new QPushButton(this)),
      btnOK(new QPushButton(QStringLiteral("OK"), this)),
      btnAnuluj(new QPushButton(QStringLiteral("Anuluj"), this)) {
    setObjectName(QStringLiteral("TForm_Parametry"));
    setWindowTitle(QStringLiteral("Parametry"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    AdvEdit1->setObjectName(QStringLiteral("AdvEdit1"));
    DTPicker1->setObjectName(QStringLiteral("DTPicker1"));
    DTPicker1->setCalendarPopup(true);
    DTPicker1->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    DTPicker2->setObjectName(QStringLiteral("DTPicker2"));
    DTPicker2->setDisplayFormat(QStringLiteral("HH:mm"));
    DialogKit::SetUpHelpButton(btnInstrukcja);
    // The help address is asked anew at each click, and a click does nothing when SetHelpPage was
    // never called.
    connect(btnInstrukcja, &QPushButton::clicked, this, [this] {
        if (m_helpPage)
            ShowingFailure([this] { WebBrowser::Open(m_helpPage()); });
    });
    DialogKit::SetUpButton(btnOK, "btnOK");
    DialogKit::SetUpButton(btnAnuluj, "btnAnuluj");

    auto* fields = new QGridLayout;
    fields->addWidget(DialogKit::LabelFor(QStringLiteral("ID roboty:"), AdvEdit1, this), 0, 0);
    fields->addWidget(AdvEdit1, 0, 1, 1, 2);
    fields->addWidget(DialogKit::LabelFor(QStringLiteral("Data:"), DTPicker1, this), 1, 0);
    fields->addWidget(DTPicker1, 1, 1);
    fields->addWidget(DialogKit::LabelFor(QStringLiteral("Godz.:"), DTPicker2, this), 2, 0);
    fields->addWidget(DTPicker2, 2, 1);
    fields->setColumnStretch(2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(DialogKit::ButtonRow(btnInstrukcja, {btnOK, btnAnuluj}));
    setFixedSize(388, 157);

    // Enter in the text box moves on, as in the other fields of the program's dialogs.
    connect(AdvEdit1, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    // textEdited comes only from typing, but dateChanged and timeChanged also come from setDate
    // and setTime, which is why Fill clears the flag after loading.
    connect(AdvEdit1, &QLineEdit::textEdited, this, &TForm_Parametry::MarkChanged);
    connect(DTPicker1, &QDateEdit::dateChanged, this, &TForm_Parametry::MarkChanged);
    connect(DTPicker2, &QTimeEdit::timeChanged, this, &TForm_Parametry::MarkChanged);
    connect(btnOK, &QPushButton::clicked, this, &TForm_Parametry::btnOKClick);
    connect(btnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
}

bool TForm_Parametry::ShowModal(ProjectDocument& document) {
    Fill(document);
    const bool ok = exec() == QDialog::Accepted;
    // Cleared so that a later btnOKClick without a new Fill writes into no document.
    m_document = nullptr;
    return ok;
}

void TForm_Parametry::Fill(ProjectDocument& document) {
    m_document = &document;
    AdvEdit1->setText(document.IdRoboty);
    DTPicker1->setDate(document.Data);
    DTPicker2->setTime(document.Godz);
    // Placed after the setters on purpose: their change signals may have just set the flag, e.g.
    // when the loaded date differs from the picker's current one.
    m_changed = false;
    AdvEdit1->setFocus();
}

void TForm_Parametry::btnOKClick() {
    if (m_document) {
        m_document->IdRoboty = AdvEdit1->text();
        m_document->Data = DTPicker1->date();
        // Only hours and minutes are kept: a loaded 14:05:37 is stored back as 14:05.
        m_document->Godz = QTime(DTPicker2->time().hour(), DTPicker2->time().minute());
    }
    accept();
}
