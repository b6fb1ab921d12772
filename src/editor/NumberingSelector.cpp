/*
 * Builds the numbering split button: a checkable main part, and a menu with a three-by-two grid of
 * the six numbering previews plus "Więcej...". m_selected holds the type that the main part
 * numbers with, and Select keeps the button's icon in step with it. The main part emits
 * QuickNumberingRequested with m_selected when checked and 0 when released. A picture becomes the
 * selected type and then emits PictureChosen. "Więcej..." emits MoreChosen at once and
 * NumberingDialogRequested when the one-shot timer fires.
 */
#include "editor/NumberingSelector.h"

#include "editor/EditorGlyphs.h"

#include <QGridLayout>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace {

// Tool-tip names in type order: entry type - 1 names numbering type type.
const char* const kTypeNames[] = {"Wypunktowanie",        "Liczby arabskie",
                                  "Małe litery",          "Wielkie litery",
                                  "Małe liczby rzymskie", "Wielkie liczby rzymskie"};

} // namespace

NumberingSelector::NumberingSelector(QWidget* parent) : QToolButton(parent) {
    setObjectName(QStringLiteral("tsNumerowanie"));
    setText(QStringLiteral("Numerowanie"));
    setToolTip(QStringLiteral("Numerowanie"));
    setAccessibleName(QStringLiteral("Numerowanie"));
    setAutoRaise(true);
    setCheckable(true);
    setPopupMode(QToolButton::MenuButtonPopup);
    m_pictures = new QMenu(this);
    m_pictures->setObjectName(QStringLiteral("tsNumerowanieObrazki"));
    auto* panel = new QWidget(m_pictures);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(4, 4, 4, 4);
    auto* grid = new QGridLayout;
    for (int type = 1; type <= kTypes; ++type) {
        auto* picture = new QToolButton(panel);
        picture->setObjectName(QStringLiteral("pmNumerowanie%1").arg(type));
        // The names are UTF-8 literals and are read as UTF-8, so their Polish letters survive.
        const QString name = QString::fromUtf8(kTypeNames[type - 1]);
        picture->setToolTip(name);
        picture->setAccessibleName(name);
        picture->setIcon(EditorGlyphs::Numbering(type));
        picture->setIconSize(QSize(40, 40));
        picture->setAutoRaise(true);
        connect(picture, &QToolButton::clicked, this, [this, type] { ChoosePicture(type); });
        // Three to a row: types 1 to 3 in row 0, and 4 to 6 in row 1.
        grid->addWidget(picture, (type - 1) / 3, (type - 1) % 3);
    }
    column->addLayout(grid);
    auto* more = new QToolButton(panel);
    more->setObjectName(QStringLiteral("pmWiecejNumeracji"));
    more->setText(QStringLiteral("Więcej..."));
    more->setAccessibleName(QStringLiteral("Więcej..."));
    more->setAutoRaise(true);
    more->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(more, &QToolButton::clicked, this, &NumberingSelector::ChooseMore);
    column->addWidget(more);
    auto* holder = new QWidgetAction(m_pictures);
    holder->setDefaultWidget(panel);
    m_pictures->addAction(holder);
    setMenu(m_pictures);
    m_dialogTimer = new QTimer(this);
    m_dialogTimer->setObjectName(QStringLiteral("TimerWiecejNumeracjiDialog"));
    m_dialogTimer->setSingleShot(true);
    m_dialogTimer->setInterval(kDialogDelayMs);
    connect(this, &QToolButton::clicked, this, &NumberingSelector::MainPartClicked);
    connect(m_dialogTimer, &QTimer::timeout, this,
            &NumberingSelector::TimerWiecejNumeracjiDialogTimer);
    // Type 1 is selected from the start, so the icon is set before any call to Follow.
    Select(1);
}

void NumberingSelector::Reset() {
    setChecked(false);
    Select(1);
}

void NumberingSelector::Follow(int numberingType) {
    // Any nonzero type checks the main part, even one outside 1..6; such a type leaves the
    // previous selection and icon in place.
    setChecked(numberingType != 0);
    if (numberingType >= 1 && numberingType <= kTypes)
        Select(numberingType);
}

void NumberingSelector::Select(int type) {
    m_selected = type;
    setIcon(EditorGlyphs::Numbering(type));
}

void NumberingSelector::MainPartClicked(bool pressed) {
    // clicked carries the checked state after the toggle, so pressing numbers with the selected
    // type and releasing asks for numbering to be removed.
    Q_EMIT QuickNumberingRequested(pressed ? m_selected : 0);
}

void NumberingSelector::ChoosePicture(int type) {
    m_pictures->hide();
    Select(type);
    // The main part's checked state is left as it was here; only the selection and icon change.
    Q_EMIT PictureChosen(type);
}

void NumberingSelector::ChooseMore() {
    m_pictures->hide();
    // MoreChosen is emitted before the delay, so its receiver runs before the dialog request.
    Q_EMIT MoreChosen();
    m_dialogTimer->start();
}

void NumberingSelector::TimerWiecejNumeracjiDialogTimer() {
    m_dialogTimer->stop();
    Q_EMIT NumberingDialogRequested();
}
