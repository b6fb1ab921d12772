/*
 * Builds the modal numbering dialog. It has two ColumnComboBox lists: numbering kinds with drawn
 * pictures, and decorations with a sample and a name. It has two spin boxes: the first number and
 * the least number-text distance in mm. All four sit in labelled rows above a sunken line and the
 * OK and Anuluj buttons. Run puts a NumberingValues record into the fields with Load, shows the
 * dialog modally and, on OK, reads the fields back with Values. The combo rows are added in the
 * order of KindNames and Decorations, so a row index is the kind or decoration number that Load
 * and Values exchange with the record.
 */
#include "editor/Unit_Numerowanie.h"

#include "editor/EditorGlyphs.h"
#include "widgets/ColumnComboBox.h"
#include "widgets/DialogKit.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Least client size. BuildLayout takes the larger of each of these and the layout's size hint, so
// the dialog is never smaller than 454 x 211 but grows when its rows need more room.
constexpr int kClientWidth = 454;
constexpr int kClientHeight = 211;
// Side of each kind picture and the icon size of the kind combo. KindPicture's geometry is drawn
// for this size: its number rows start at y 2 and 11 and its lines end at x 17.
constexpr int kPictureSize = 20;
// The two widths given to each ColumnComboBox, one for each of the two texts a row is added with.
constexpr int kPictureColumn = 30;
constexpr int kTextColumn = 100;
constexpr int kNumberFieldWidth = 80;

// Right-aligned spin box of fixed width, owned by parent. QSpinBox clamps any value set outside
// minimum..maximum, so Load cannot put an out-of-range start or distance into the field.
QSpinBox* WholeField(const char* name, int minimum, int maximum, QWidget* parent) {
    auto* field = new QSpinBox(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setRange(minimum, maximum);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setFixedWidth(kNumberFieldWidth);
    return field;
}

} // namespace

// Every field and button is created in the initializer list, so all of them exist before the body
// fills the combos and BuildLayout lays them out. The start field accepts 1..kMaxStart and the
// distance field 0..MaxDistance().
TForm_Numerowanie::TForm_Numerowanie(QWidget* parent)
    : QDialog(parent), ColumnComboBox1(new ColumnComboBox({kPictureColumn, kTextColumn}, this)),
      AdvSpinEdit1(WholeField("AdvSpinEdit1", 1, NumberingValues::kMaxStart, this)),
      ColumnComboBox2(new ColumnComboBox({kPictureColumn, kTextColumn}, this)),
      AdvSpinEdit2(WholeField("AdvSpinEdit2", 0, NumberingValues::MaxDistance(), this)),
      btnOK(new QPushButton(QStringLiteral("OK"), this)),
      btnAnuluj(new QPushButton(QStringLiteral("Anuluj"), this)) {
    setObjectName(QStringLiteral("TForm_Numerowanie"));
    setWindowTitle(QStringLiteral("Numerowanie"));
    // The dialog gets a title and a close button only. Together with the setFixedSize call in
    // BuildLayout, this keeps it from being resized.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    ColumnComboBox1->setObjectName(QStringLiteral("ColumnComboBox1"));
    ColumnComboBox1->setIconSize(QSize(kPictureSize, kPictureSize));
    // The first text of each kind row is empty, so the row shows the picture and the kind name.
    // Row k gets KindPicture(k), the picture of the same kind number that Load selects with
    // setCurrentIndex(values.kind).
    const QStringList& kinds = NumberingValues::KindNames();
    for (int kind = 0; kind < kinds.size(); ++kind)
        ColumnComboBox1->AddRow({QString(), kinds[kind]}, KindPicture(kind));
    ColumnComboBox2->setObjectName(QStringLiteral("ColumnComboBox2"));
    for (const NumberingValues::Decoration& row : NumberingValues::Decorations())
        ColumnComboBox2->AddRow({row.sample, row.name});
    // Defaults shown until Load replaces them: numbering from 1, distance 6 mm.
    AdvSpinEdit1->setValue(1);
    AdvSpinEdit2->setValue(6);
    DialogKit::SetUpOkCancel(btnOK, btnAnuluj);
    // Runs after the combos are filled and the buttons are set up, because it ends by reading
    // sizeHint to fix the dialog size.
    BuildLayout();
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm_Numerowanie::BuildLayout() {
    auto* fields = new QGridLayout;
    // Each call appends one row below the rows already in the grid, so rows appear in call order.
    // Column 0 holds the label made by DialogKit::LabelFor for the field. Column 1 holds the
    // field, an optional unit label and a stretch, which keeps the field at its natural width at
    // the left.
    const auto addRow = [&](const QString& label, QWidget* field, QWidget* unit = nullptr) {
        const int row = fields->rowCount();
        fields->addWidget(DialogKit::LabelFor(label, field, this), row, 0);
        auto* cell = new QHBoxLayout;
        cell->addWidget(field);
        if (unit)
            cell->addWidget(unit);
        cell->addStretch();
        fields->addLayout(cell, row, 1);
    };
    addRow(QStringLiteral("Rodzaj numerowania:"), ColumnComboBox1);
    addRow(QStringLiteral("Numeruj od:"), AdvSpinEdit1);
    addRow(QStringLiteral("Styl dekoracji:"), ColumnComboBox2);
    addRow(QStringLiteral("Minimalny odstęp numer-tekst:"), AdvSpinEdit2,
           DialogKit::UnitLabel(QStringLiteral("mm"), this));
    // Only the field column takes extra width, so the labels stay at their natural width.
    fields->setColumnStretch(1, 1);

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Bevel1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnAnuluj);

    // Passing this installs the column as the dialog's layout. The stretch before the line pushes
    // the line and the buttons to the bottom when the fixed height exceeds what the rows need.
    auto* column = new QVBoxLayout(this);
    column->addLayout(fields);
    column->addStretch();
    column->addWidget(line);
    column->addLayout(buttons);
    // The hint is read after the layout is installed so that it covers all rows. For example, a
    // hint of 430 x 240 gives a fixed size of 454 x 240.
    const QSize wanted = sizeHint();
    setFixedSize(std::max(kClientWidth, wanted.width()), std::max(kClientHeight, wanted.height()));
}

// Load runs before exec so the caller's values are shown. Anuluj or closing the window gives
// std::nullopt. OK gives the fields as they stand at that moment.
std::optional<NumberingValues> TForm_Numerowanie::Run(const NumberingValues& values) {
    Load(values);
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return Values();
}

// Each field is set from the matching record member. The spin boxes clamp values outside their
// ranges. Focus goes to the kind combo so the keyboard starts there.
void TForm_Numerowanie::Load(const NumberingValues& values) {
    ColumnComboBox1->setCurrentIndex(values.kind);
    AdvSpinEdit1->setValue(values.start);
    ColumnComboBox2->setCurrentIndex(values.decoration);
    AdvSpinEdit2->setValue(values.distanceMm);
    ColumnComboBox1->setFocus();
}

// Builds a fresh record from the current field state only. The combo indices become kind and
// decoration directly.
NumberingValues TForm_Numerowanie::Values() const {
    NumberingValues values;
    values.kind = ColumnComboBox1->currentIndex();
    values.start = AdvSpinEdit1->value();
    values.decoration = ColumnComboBox2->currentIndex();
    values.distanceMm = AdvSpinEdit2->value();
    return values;
}

// Kind 0 shows lines of text alone; the others two numbered lines, numbered as the kind
// numbers them.
QIcon TForm_Numerowanie::KindPicture(int kind) {
    // The picture has a white fill and a grey frame. Rows n = 1 and 2 start at top 2 and 11 and
    // have their line at y 6 and 15. A non-empty number is drawn right-aligned in the 9-pixel box
    // from x 1, and the line then starts at x 11. Without a number the line starts at x 4. Lines
    // end at x 17 either way.
    QPixmap picture(kPictureSize, kPictureSize);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QColor(160, 160, 160));
    painter.drawRect(0, 0, kPictureSize - 1, kPictureSize - 1);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(7);
    painter.setFont(font);
    for (int n = 1; n <= 2; ++n) {
        const int top = 2 + (n - 1) * 9;
        const QString number = EditorGlyphs::NumberText(kind, n);
        const int textLeft = number.isEmpty() ? 3 : 10;
        if (!number.isEmpty()) {
            painter.setPen(Qt::black);
            painter.drawText(QRect(1, top, 9, 8), Qt::AlignRight | Qt::AlignVCenter, number);
        }
        painter.setPen(QColor(100, 100, 100));
        painter.drawLine(textLeft + 1, top + 4, kPictureSize - 3, top + 4);
    }
    return QIcon(picture);
}
