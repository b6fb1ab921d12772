/*
 * Builds the fixed-size about box: a large centred name and description, a right-aligned version,
 * and then the maker's texts and two link labels beside the program icon. The constructor sets the
 * addresses before its first Fill, because Fill builds the mail label's tooltip from the stored
 * mail address. ShowModal refills the version texts and the icon before each showing.
 */
#include "ui/about/Unit_OProgramie.h"

#include "core/MakerInfo.h"
#include "core/VersionInfo.h"
#include "core/WebAddresses.h"
#include "widgets/AppIcons.h"
#include "widgets/LinkLabel.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Returns a label with the given object name and a font of the given pixel size and weight, based
// on the label's own font.
QLabel* MakeLabel(const char* name, int pixelSize, bool bold, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    return label;
}
} // namespace

TForm_OProgramie::TForm_OProgramie(QWidget* parent)
    : QDialog(parent), Label1(MakeLabel("Label1", 21, true, this)),
      Label2(MakeLabel("Label2", 19, false, this)), Label3(MakeLabel("Label3", 13, false, this)),
      Label4(MakeLabel("Label4", 13, false, this)), Label5(MakeLabel("Label5", 13, true, this)),
      Label6(MakeLabel("Label6", 13, false, this)), Label7(new LinkLabel(QString(), this)),
      Label8(new LinkLabel(QString(), this)), Image1(new QLabel(this)) {
    setObjectName(QStringLiteral("TForm_OProgramie"));
    setWindowTitle(QStringLiteral("O Programie"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(13);
    setFont(tahoma);
    // Word wrap lets a long name or description take more lines within the fixed width.
    for (QLabel* label : {Label1, Label2}) {
        label->setAlignment(Qt::AlignHCenter);
        label->setWordWrap(true);
    }
    Label3->setAlignment(Qt::AlignRight);
    Label4->setText(QStringLiteral("Producent:"));
    Label5->setText(MakerInfo::Name());
    Label6->setText(MakerInfo::Description());
    Label7->setObjectName(QStringLiteral("Label7"));
    Label8->setObjectName(QStringLiteral("Label8"));
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(65, 65);
    Image1->setAlignment(Qt::AlignCenter);

    auto* maker = new QVBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{Label4, Label5, Label6, Label7, Label8})
        maker->addWidget(widget);
    auto* lower = new QGridLayout;
    lower->addLayout(maker, 0, 0);
    lower->addWidget(Image1, 0, 1, Qt::AlignCenter);
    lower->setColumnStretch(0, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(Label3);
    layout->addStretch();
    layout->addLayout(lower);
    // The box is fixed at 494 by 275 pixels; the stretch above the lower part puts any extra
    // height between the version and the maker's block.
    setFixedSize(494, 275);
    SetAddresses(WebAddresses());
    Fill();
}

void TForm_OProgramie::ShowModal() {
    Fill();
    exec();
}

void TForm_OProgramie::Fill() {
    Label1->setText(VersionInfo::VersionText({}, QStringLiteral("ProductName")));
    // An empty product name hides its label instead of leaving a blank line.
    Label1->setVisible(!Label1->text().isEmpty());
    Label2->setText(VersionInfo::VersionText({}, QStringLiteral("FileDescription")));
    Label3->setText(QStringLiteral("Wersja aplikacji: ") +
                    VersionInfo::VersionText({}, QStringLiteral("FileVersion")));
    // The tooltip adds the product name as the subject, as in mailto:x?subject=Name. It reads
    // Label1, so it must come after that label's setText. A later SetAddresses leaves the old
    // tooltip until the next Fill.
    Label8->setToolTip(m_mailAddress.isEmpty()
                           ? QString()
                           : m_mailAddress + QStringLiteral("?subject=") + Label1->text());
    Image1->setPixmap(AppIcons::ApplicationIcon().pixmap(65, 65));
}

void TForm_OProgramie::SetAddresses(const WebAddresses& addresses) {
    Label7->setText(addresses.AdresProducenta);
    Label7->setToolTip(addresses.AdresProducenta);
    m_mailAddress = addresses.AdresPoczty;
    // The label shows the address without its seven-character "mailto:" prefix, while
    // m_mailAddress keeps the prefix for the tooltip.
    Label8->setText(m_mailAddress.startsWith(u"mailto:") ? m_mailAddress.mid(7) : m_mailAddress);
    // An address the installation does not name is no link at all.
    Label7->setVisible(!addresses.AdresProducenta.isEmpty());
    Label8->setVisible(!m_mailAddress.isEmpty());
}
