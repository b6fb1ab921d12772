/*
 * Paragraph dialog: three indent fields, a tab-stop text field, spacing before and after, line
 * spacing, and two three-state options. Run loads a ParagraphValues, shows the dialog modally, and
 * returns the edited values, or nullopt on cancel. Numbers travel as tenths, and each field uses
 * its blank state, and each box its partial state, for paragraphs that differ. Values starts from
 * the loaded copy, so members the dialog does not show pass through. OK closes the dialog only
 * when the tab text is blank or parses.
 */
#include "editor/Unit_Akapit.h"

#include "editor/TabStopsText.h"
#include "services/Unit_DM.h"
#include "widgets/BlankableSpinBox.h"
#include "widgets/DialogKit.h"
#include "widgets/MixedCheckBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using Check = ParagraphValues::Check;

// The minimum client size; the fixed size is the larger of this and the layout's hint.
constexpr int kClientWidth = 344;
constexpr int kClientHeight = 381;
// The tab-stop field's minimum width.
constexpr int kTabsWidth = 150;

// The minimum is given in tenths, so line spacing's 10 means 1.0 and the other fields start at 0.
BlankableSpinBox* NumberField(const char* name, int minimumTenths, QWidget* parent) {
    auto* field = new BlankableSpinBox(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->SetMinimum(minimumTenths);
    field->setToolTip(QStringLiteral("Puste pole: akapity różnią się tą wartością i zostaje ona "
                                     "bez zmian."));
    return field;
}

// A row of a group: the label, the field, the grey unit right after it. A wide field spans the
// unit column of the narrow ones.
void AddRow(QGridLayout* grid, const QString& label, QWidget* field, const QString& unit,
            QWidget* parent, bool wide = false) {
    // Each call appends a row below the ones already in the grid.
    const int row = grid->rowCount();
    grid->addWidget(DialogKit::LabelFor(label, field, parent), row, 0);
    // A wide field spans columns 1 and 2, which pushes its unit into column 3.
    grid->addWidget(field, row, 1, 1, wide ? 2 : 1, Qt::AlignLeft);
    grid->addWidget(DialogKit::UnitLabel(unit, parent), row, wide ? 3 : 2, Qt::AlignLeft);
}

QGridLayout* Group(const char* name, const QString& title, QWidget* parent, QVBoxLayout* column) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(title);
    auto* grid = new QGridLayout(box);
    // A 120 px label column lines up the fields of all groups. Column 4 takes the spare width, so
    // fields and units stay left.
    grid->setColumnMinimumWidth(0, 120);
    grid->setColumnStretch(4, 1);
    column->addWidget(box);
    return grid;
}

// Any Check value other than Checked or Mixed shows as unchecked.
Qt::CheckState StateOf(Check check) {
    switch (check) {
    case Check::Checked:
        return Qt::Checked;
    case Check::Mixed:
        return Qt::PartiallyChecked;
    default:
        return Qt::Unchecked;
    }
}

// The inverse of StateOf; a partial check means "unchanged" (Mixed).
Check CheckOf(Qt::CheckState state) {
    switch (state) {
    case Qt::Checked:
        return Check::Checked;
    case Qt::PartiallyChecked:
        return Check::Mixed;
    default:
        return Check::Unchecked;
    }
}

} // namespace

TForm_Akapit::TForm_Akapit(QWidget* parent)
    : QDialog(parent), AdvSpinEdit1(NumberField("AdvSpinEdit1", 0, this)),
      AdvSpinEdit2(NumberField("AdvSpinEdit2", 0, this)),
      AdvSpinEdit3(NumberField("AdvSpinEdit3", 0, this)), edTabulatory(new QLineEdit(this)),
      AdvSpinEdit4(NumberField("AdvSpinEdit4", 0, this)),
      AdvSpinEdit5(NumberField("AdvSpinEdit5", 0, this)),
      AdvSpinEdit6(NumberField("AdvSpinEdit6", 10, this)),
      AdvOfficeCheckBox1(new MixedCheckBox(QStringLiteral("Podział strony przed akapitem"), this)),
      AdvOfficeCheckBox2(
          new MixedCheckBox(QStringLiteral("Bez dzielenia akapitu na strony"), this)),
      btnOK(new QPushButton(QStringLiteral("OK"), this)),
      btnAnuluj(new QPushButton(QStringLiteral("Anuluj"), this)) {
    setObjectName(QStringLiteral("TForm_Akapit"));
    setWindowTitle(QStringLiteral("Akapit"));
    // A fixed-size dialog with only a title and a close button, without minimise or maximise
    // buttons.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    edTabulatory->setObjectName(QStringLiteral("edTabulatory"));
    edTabulatory->setMinimumWidth(kTabsWidth);
    edTabulatory->setToolTip(QStringLiteral(
        "Pozycje tabulatorów w centymetrach od lewego marginesu, oddzielone średnikami, "
        "np. 1,5; 3,0. Puste pole: tabulatory bez zmian."));
    const QString greyed =
        QStringLiteral("Wyszarzone pole: akapity różnią się tą opcją i zostaje ona bez zmian.");
    AdvOfficeCheckBox1->setToolTip(greyed);
    AdvOfficeCheckBox2->setToolTip(greyed);
    AdvOfficeCheckBox1->setObjectName(QStringLiteral("AdvOfficeCheckBox1"));
    AdvOfficeCheckBox1->setAccessibleName(AdvOfficeCheckBox1->text());
    AdvOfficeCheckBox2->setObjectName(QStringLiteral("AdvOfficeCheckBox2"));
    AdvOfficeCheckBox2->setAccessibleName(AdvOfficeCheckBox2->text());
    DialogKit::SetUpOkCancel(btnOK, btnAnuluj);
    // The layout is built only after every widget exists, because the rows and the tab order refer
    // to all of them.
    BuildLayout();
    connect(btnOK, &QPushButton::clicked, this, &TForm_Akapit::btnOKClick);
    // Cancel rejects at once, without checking the tab text.
    connect(btnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm_Akapit::BuildLayout() {
    auto* column = new QVBoxLayout(this);
    QGridLayout* indents = Group("gbWciecia", QStringLiteral("Wcięcia"), this, column);
    const QString cm = QStringLiteral("cm");
    AddRow(indents, QStringLiteral("Pierwszy wiersz:"), AdvSpinEdit1, cm, this);
    AddRow(indents, QStringLiteral("Z lewej:"), AdvSpinEdit2, cm, this);
    AddRow(indents, QStringLiteral("Z prawej:"), AdvSpinEdit3, cm, this);
    AddRow(indents, QStringLiteral("Tabulatory:"), edTabulatory, cm, this, true);
    QGridLayout* spacing = Group("gbOdstepy", QStringLiteral("Odstępy"), this, column);
    AddRow(spacing, QStringLiteral("Od góry:"), AdvSpinEdit4, cm, this);
    AddRow(spacing, QStringLiteral("Od dołu:"), AdvSpinEdit5, cm, this);
    AddRow(spacing, QStringLiteral("Interlinia:"), AdvSpinEdit6, QStringLiteral("wiersza"), this);
    QGridLayout* options =
        Group("gbOpcje", QStringLiteral("Opcje (dla Word-a, nie dla wydruku)"), this, column);
    options->addWidget(AdvOfficeCheckBox1, 0, 0, 1, 5);
    options->addWidget(AdvOfficeCheckBox2, 1, 0, 1, 5);
    column->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnAnuluj);
    column->addLayout(buttons);
    const QSize wanted = sizeHint();
    // Example: a hint of 330×400 gives a fixed size of 344×400.
    setFixedSize(std::max(kClientWidth, wanted.width()), std::max(kClientHeight, wanted.height()));
    // From top to bottom, as Enter moves.
    const QList<QWidget*> order{AdvSpinEdit1,       AdvSpinEdit2, AdvSpinEdit3, edTabulatory,
                                AdvSpinEdit4,       AdvSpinEdit5, AdvSpinEdit6, AdvOfficeCheckBox1,
                                AdvOfficeCheckBox2, btnOK,        btnAnuluj};
    // Chaining neighbouring pairs sets the Tab order; the Enter handling's focusNextChild follows
    // it.
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
}

std::optional<ParagraphValues> TForm_Akapit::Run(const ParagraphValues& values) {
    // Load runs before exec, so the first field already holds the focus with its text selected
    // when the dialog appears.
    Load(values);
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // The fields are read only after OK; a cancel or a close returns nullopt.
    return Values();
}

void TForm_Akapit::Load(const ParagraphValues& values) {
    // The copy is kept as the base for Values.
    m_loaded = values;
    AdvSpinEdit1->SetTenths(values.firstLine);
    AdvSpinEdit2->SetTenths(values.otherLines);
    AdvSpinEdit3->SetTenths(values.right);
    // Missing tab stops (nullopt) show as an empty field.
    edTabulatory->setText(values.tabs ? TabStopsText::Format(*values.tabs) : QString());
    AdvSpinEdit4->SetTenths(values.spaceBefore);
    AdvSpinEdit5->SetTenths(values.spaceAfter);
    AdvSpinEdit6->SetTenths(values.lineSpacing);
    AdvOfficeCheckBox1->setCheckState(StateOf(values.pageBreakBefore));
    AdvOfficeCheckBox2->setCheckState(StateOf(values.keepTogether));
    AdvSpinEdit1->setFocus();
    AdvSpinEdit1->selectAll();
}

ParagraphValues TForm_Akapit::Values() const {
    // Starting from the loaded copy keeps every member the dialog does not edit.
    ParagraphValues values = m_loaded;
    values.firstLine = AdvSpinEdit1->Tenths();
    values.otherLines = AdvSpinEdit2->Tenths();
    values.right = AdvSpinEdit3->Tenths();
    const QString tabs = edTabulatory->text();
    // Blank text, or spaces only, gives nullopt (tab stops unchanged); any other text takes
    // Parse's result, which btnOKClick has already checked.
    values.tabs = tabs.trimmed().isEmpty() ? std::nullopt : TabStopsText::Parse(tabs);
    values.spaceBefore = AdvSpinEdit4->Tenths();
    values.spaceAfter = AdvSpinEdit5->Tenths();
    values.lineSpacing = AdvSpinEdit6->Tenths();
    values.pageBreakBefore = CheckOf(AdvOfficeCheckBox1->checkState());
    values.keepTogether = CheckOf(AdvOfficeCheckBox2->checkState());
    return values;
}

bool TForm_Akapit::TabsAreValid() const {
    const QString text = edTabulatory->text();
    // The same blank rule as in Values, so a blank field always passes.
    return text.trimmed().isEmpty() || TabStopsText::Parse(text).has_value();
}

void TForm_Akapit::btnOKClick() {
    if (!TabsAreValid()) {
        // The dialog stays open, and the tab field gets the focus with its text selected for
        // correction.
        DM().TaskDialog(TabStopsText::Problem(), TaskIcon::Warning, tbOK);
        edTabulatory->setFocus();
        edTabulatory->selectAll();
        return;
    }
    accept();
}

// Enter moves on to the next field; on a button it presses the button. Esc cancels.
void TForm_Akapit::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter with any modifier other than the keypad one (for example Ctrl+Enter) goes to QDialog,
    // and so does every other key, Esc included, which QDialog turns into reject.
    if (!enter || event->modifiers() & ~Qt::KeypadModifier) {
        QDialog::keyPressEvent(event);
        return;
    }
    // A focused OK still validates through btnOKClick, and a focused Cancel rejects. In any other
    // field, Enter moves to the next widget in the Tab order, so from the last box it reaches OK.
    if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
        button->click();
    else
        focusNextChild();
}
