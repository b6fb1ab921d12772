/*
 * Builds the font colour split button. Its menu holds one widget with "Automatycznie", an
 * eight-column grid of the forty colours from Colors, and "Więcej kolorów...". A choice hides the
 * menu, then stores the colour through SetCurrent, which also repaints the button's icon, then
 * emits ColorApplied through Apply. Clicking the main part applies the stored colour again.
 * "Więcej kolorów..." only starts the one-shot timer; its timeout runs the replaceable
 * m_colorDialog and applies the result unless the dialog was cancelled. Each time the menu opens,
 * the "more" item is tinted with the current colour.
 */
#include "editor/FontColorSelector.h"

#include "editor/EditorGlyphs.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace {

constexpr int kColumns = 8;

// A full-width text item of the palette; the Expanding width lets it span the grid's width.
QToolButton* WideItem(const QString& caption, const QString& hint, const char* name,
                      QWidget* parent) {
    auto* item = new QToolButton(parent);
    item->setObjectName(QString::fromLatin1(name));
    item->setText(caption);
    item->setToolTip(hint);
    item->setAccessibleName(caption);
    item->setAutoRaise(true);
    item->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return item;
}

// The button's own picture: the letter A over a bar of the current colour.
QIcon ColorLetterIcon(const QColor& color) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(12);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, 16, 12), Qt::AlignCenter, QStringLiteral("A"));
    // An invalid colour, the "none" state, shows as a black bar.
    painter.fillRect(QRect(1, 12, 14, 4), color.isValid() ? color : QColor(Qt::black));
    return QIcon(pixmap);
}

} // namespace

const QList<QColor>& FontColorSelector::Colors() {
    // Built once on the first call and shared after that, so each palette gets the same forty
    // entries in the same order.
    static const QList<QColor> colors = [] {
        QList<QColor> list;
        for (const char* name :
             {"#000000", "#993300", "#333300", "#003300", "#003366", "#000080", "#333335",
              "#333333", "#800000", "#FF6600", "#808000", "#008000", "#008080", "#0000FF",
              "#666699", "#808080", "#FF0000", "#FF9900", "#99CC00", "#339966", "#33CCCC",
              "#3366FF", "#800080", "#999999", "#FF00FF", "#FFCC00", "#FFFF00", "#00FF00",
              "#00FFFF", "#00CCFF", "#993366", "#C0C0C0", "#FF99CC", "#FFCC99", "#FFFF99",
              "#CCFFCC", "#CCFFFF", "#99CCFF", "#CC99FF", "#FFFFFF"})
            list.append(QColor(QString::fromLatin1(name)));
        return list;
    }();
    return colors;
}

FontColorSelector::FontColorSelector(QWidget* parent) : QToolButton(parent) {
    setObjectName(QStringLiteral("csKolorFontu"));
    setText(QStringLiteral("Kolor czcionki"));
    setToolTip(QStringLiteral("Kolor czcionki"));
    setAccessibleName(QStringLiteral("Kolor czcionki"));
    setAutoRaise(true);
    setPopupMode(QToolButton::MenuButtonPopup);
    // The menu is the button's child and goes with it.
    m_palette = new QMenu(this);
    m_palette->setObjectName(QStringLiteral("csKolorFontuPaleta"));
    auto* holder = new QWidgetAction(m_palette);
    // BuildPalette needs m_palette to exist, because it parents the panel to the menu; it also
    // sets m_more.
    holder->setDefaultWidget(BuildPalette());
    m_palette->addAction(holder);
    setMenu(m_palette);
    m_dialogTimer = new QTimer(this);
    m_dialogTimer->setObjectName(QStringLiteral("TimerKolorFontuDialog"));
    m_dialogTimer->setSingleShot(true);
    m_dialogTimer->setInterval(kDialogDelayMs);
    // The default dialog starts from black when no colour is set, and it is parented to the
    // button's window.
    m_colorDialog = [this](const QColor& start) {
        return QColorDialog::getColor(start.isValid() ? start : QColor(Qt::black), window(),
                                      QStringLiteral("Kolor czcionki"));
    };
    connect(this, &QToolButton::clicked, this, &FontColorSelector::Apply);
    connect(m_palette, &QMenu::aboutToShow, this, &FontColorSelector::PaletteAboutToShow);
    connect(m_dialogTimer, &QTimer::timeout, this, &FontColorSelector::TimerKolorFontuDialogTimer);
    // Starts in the "none" state, so the icon's bar is black from the first paint.
    SetCurrent({});
}

QWidget* FontColorSelector::BuildPalette() {
    auto* palette = new QWidget(m_palette);
    auto* column = new QVBoxLayout(palette);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(2);
    QToolButton* automatic = WideItem(QStringLiteral("Automatycznie"),
                                      QStringLiteral("Automatycznie"), "pmAutomatycznie", palette);
    connect(automatic, &QToolButton::clicked, this, &FontColorSelector::ChooseAutomatic);
    column->addWidget(automatic);
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    const QList<QColor>& colors = Colors();
    for (int i = 0; i < colors.size(); ++i) {
        auto* cell = new QToolButton(palette);
        const QString name = colors[i].name(QColor::HexRgb).toUpper();
        // Names run from pmKolor1 to pmKolor40 in palette order.
        cell->setObjectName(QStringLiteral("pmKolor%1").arg(i + 1));
        cell->setToolTip(name);
        cell->setAccessibleName(name);
        cell->setIcon(EditorGlyphs::Swatch(colors[i]));
        cell->setAutoRaise(true);
        // Each cell captures its own colour by value at build time.
        connect(cell, &QToolButton::clicked, this,
                [this, color = colors[i]] { ChooseCell(color); });
        // Row and column come from the index: the ninth colour (i = 8) goes to row 1, column 0.
        grid->addWidget(cell, i / kColumns, i % kColumns);
    }
    column->addLayout(grid);
    m_more = WideItem(QStringLiteral("Więcej kolorów..."), QStringLiteral("Więcej kolorów"),
                      "pmWiecejKolorow", palette);
    // Auto-fill makes the Button and Window colours set in PaletteAboutToShow show as the item's
    // background.
    m_more->setAutoFillBackground(true);
    connect(m_more, &QToolButton::clicked, this, &FontColorSelector::ChooseMore);
    column->addWidget(m_more);
    return palette;
}

void FontColorSelector::Reset() {
    SetCurrent({});
}

void FontColorSelector::SetCurrent(const QColor& color) {
    m_current = color;
    setIcon(ColorLetterIcon(color));
}

void FontColorSelector::Apply() {
    Q_EMIT ColorApplied(m_current);
}

void FontColorSelector::ChooseAutomatic() {
    m_palette->hide();
    SetCurrent({});
    Apply();
}

void FontColorSelector::ChooseCell(const QColor& color) {
    m_palette->hide();
    SetCurrent(color);
    Apply();
}

void FontColorSelector::ChooseMore() {
    m_palette->hide();
    // The dialog is not opened here; the timer lets the menu finish closing first.
    m_dialogTimer->start();
}

void FontColorSelector::PaletteAboutToShow() {
    QPalette look = m_more->palette();
    // With no current colour, the item gets the button's ordinary background back, so an earlier
    // tint does not stay.
    const QColor background = m_current.isValid() ? m_current : palette().color(QPalette::Button);
    look.setColor(QPalette::Button, background);
    look.setColor(QPalette::Window, background);
    m_more->setPalette(look);
}

void FontColorSelector::TimerKolorFontuDialogTimer() {
    m_dialogTimer->stop();
    const QColor chosen = m_colorDialog(m_current);
    // Cancelling leaves the current colour as it was and applies nothing.
    if (!chosen.isValid())
        return;
    SetCurrent(chosen);
    Apply();
}
