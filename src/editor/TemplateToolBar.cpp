/*
 * Builds the editor's toolbar from TemplateEditing's named actions, plus font name and size boxes,
 * a colour selector, a numbering selector and a field button with a drop-down menu, grouped
 * between grey bars. The boxes write to TemplateEditing as their text changes. ShowFormatting, the
 * reverse path, blocks their signals so that showing the caret's format does not apply it again.
 * Enter in a box, or a choice in a selector, returns the focus to the text.
 */
#include "editor/TemplateToolBar.h"

#include "editor/FontColorSelector.h"
#include "editor/NumberingSelector.h"
#include "editor/TemplateEditing.h"
#include "editor/TemplateTextEdit.h"

#include <QAction>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

namespace {

constexpr int kFontNameWidth = 185;
constexpr int kFontSizeWidth = 52;
constexpr int kFontNamesVisible = 32;
constexpr int kBarWidth = 5;

QComboBox* FontBox(const char* name, const QString& caption, int width, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(caption);
    box->setToolTip(caption);
    box->setEditable(true);
    // Typed text is not added to the list; it only changes the current text, which is what the
    // editing side reads.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setFixedWidth(width);
    // Click focus only, so tabbing through the window skips the boxes.
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
}

} // namespace

// Common point sizes for the drop-down; the box is editable, so other sizes can still be typed.
const QStringList& TemplateToolBar::FontSizes() {
    static const QStringList sizes{"8",  "9",  "10", "11", "12", "14", "16", "18",
                                   "20", "22", "24", "26", "28", "36", "48", "72"};
    return sizes;
}

TemplateToolBar::TemplateToolBar(TemplateEditing& editing, QWidget* parent)
    : QWidget(parent), m_editing(editing) {
    setObjectName(QStringLiteral("TemplateToolBar"));
    setAccessibleName(QStringLiteral("Pasek narzędzi edytora"));
    setFixedHeight(kHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 0, 2, 0);
    row->setSpacing(1);
    AddCommand(row, "aZapisz", true);
    CreateFontBoxes(row);
    AddCommand(row, "aPogrub");
    AddCommand(row, "aPochyl");
    AddCommand(row, "aPodkresl");
    AddBar(row);
    m_color = new FontColorSelector(this);
    row->addWidget(m_color);
    AddBar(row);
    AddCommand(row, "aDoLewej");
    AddCommand(row, "aDoSrodka");
    AddCommand(row, "aDoPrawej");
    AddBar(row);
    AddCommand(row, "aAkapit");
    m_numbering = new NumberingSelector(this);
    row->addWidget(m_numbering);
    AddBar(row);
    AddCommand(row, "aCofnij");
    AddCommand(row, "aPonow");
    AddBar(row);
    CreateFieldButton(row);
    AddBar(row);
    row->addStretch(1);
    AddCommand(row, "aInstrukcja");
    ConnectSelectors();
    connect(&m_editing, &TemplateEditing::FormattingControlsRefreshed, this,
            &TemplateToolBar::ShowFormatting);
    connect(&m_editing, &TemplateEditing::CommandStatesRefreshed, this,
            &TemplateToolBar::EnableFontBoxes);
    EnableFontBoxes(m_editing.IsTemplateOpen());
}

QToolButton* TemplateToolBar::AddCommand(QHBoxLayout* row, const char* actionName,
                                         bool withCaption) {
    // The button takes its icon, text, enabled state and trigger from the named action through
    // setDefaultAction.
    QAction* action = m_editing.Action(QString::fromLatin1(actionName));
    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("btn_") + QString::fromLatin1(actionName));
    button->setDefaultAction(action);
    button->setAccessibleName(action->text());
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    if (withCaption)
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    row->addWidget(button);
    return button;
}

void TemplateToolBar::AddBar(QHBoxLayout* row) {
    auto* bar = new QFrame(this);
    bar->setFixedSize(kBarWidth, kHeight - 8);
    bar->setAutoFillBackground(true);
    QPalette look = bar->palette();
    look.setColor(QPalette::Window, QColor(190, 190, 190));
    bar->setPalette(look);
    row->addSpacing(2);
    row->addWidget(bar);
    row->addSpacing(2);
}

void TemplateToolBar::CreateFontBoxes(QHBoxLayout* row) {
    m_fontName = FontBox("cbFontName", QStringLiteral("Czcionka"), kFontNameWidth, this);
    m_fontName->setMaxVisibleItems(kFontNamesVisible);
    m_fontSize = FontBox("cbFontSize", QStringLiteral("Rozmiar czcionki"), kFontSizeWidth, this);
    m_fontSize->addItems(FontSizes());
    // Shown until the first ShowFormatting; the change signal is connected only below, so this
    // does not reach the editor.
    m_fontSize->setCurrentText(QStringLiteral("12"));
    connect(m_fontName, &QComboBox::currentTextChanged, &m_editing,
            &TemplateEditing::ApplyFontName);
    connect(m_fontSize, &QComboBox::currentTextChanged, &m_editing,
            &TemplateEditing::ApplyFontSizeText);
    connect(m_fontName->lineEdit(), &QLineEdit::returnPressed, this, &TemplateToolBar::FocusText);
    connect(m_fontSize->lineEdit(), &QLineEdit::returnPressed, this, &TemplateToolBar::FocusText);
    row->addWidget(m_fontName);
    row->addWidget(m_fontSize);
}

void TemplateToolBar::CreateFieldButton(QHBoxLayout* row) {
    // Created through AddCommand and then renamed, so the object name is btnWstawPole, not
    // btn_aWstawPole.
    m_fieldButton = AddCommand(row, "aWstawPole", true);
    m_fieldButton->setObjectName(QStringLiteral("btnWstawPole"));
    // The arrow opens FieldMenu directly; the main part triggers aWstawPole, and the connection
    // below makes that trigger open the same menu.
    m_fieldButton->setPopupMode(QToolButton::MenuButtonPopup);
    m_fieldButton->setMenu(m_editing.FieldMenu());
    connect(m_editing.Action(QStringLiteral("aWstawPole")), &QAction::triggered, m_fieldButton,
            &QToolButton::showMenu);
}

void TemplateToolBar::ConnectSelectors() {
    connect(m_color, &FontColorSelector::ColorApplied, &m_editing, &TemplateEditing::ApplyColor);
    connect(m_numbering, &NumberingSelector::QuickNumberingRequested, &m_editing,
            &TemplateEditing::QuickNumbering);
    // Unlike QuickNumberingRequested above, a picture chosen from the list also gives the text
    // back the focus.
    connect(m_numbering, &NumberingSelector::PictureChosen, this, [this](int type) {
        m_editing.QuickNumbering(type);
        FocusText();
    });
    // Brings the selector in line with the caret's numbering, then refreshes the command states.
    connect(m_numbering, &NumberingSelector::MoreChosen, this, [this] {
        m_editing.FollowNumbering();
        FocusText();
        m_editing.RefreshCommandStates();
    });
    connect(m_numbering, &NumberingSelector::NumberingDialogRequested, this,
            [this] { m_editing.Action(QStringLiteral("aNumeracja"))->trigger(); });
    connect(&m_editing, &TemplateEditing::NumberingFollowed, m_numbering,
            &NumberingSelector::Follow);
    connect(&m_editing, &TemplateEditing::NumberingSelectorReset, m_numbering,
            &NumberingSelector::Reset);
}

void TemplateToolBar::FillFontNames() {
    // Signals are blocked, otherwise clear() would send an empty name to ApplyFontName; the shown
    // name is put back after refilling.
    const QSignalBlocker quiet(m_fontName);
    const QString shown = m_fontName->currentText();
    m_fontName->clear();
    m_fontName->addItems(QFontDatabase::families());
    m_fontName->setCurrentText(shown);
}

void TemplateToolBar::ShowFormatting(const QString& fontName, int pointSize) {
    const QFont base = m_editing.TextEdit().document()->defaultFont();
    {
        const QSignalBlocker quiet(m_fontName);
        // An empty name falls back to the document default's family and a size of 0 or less to
        // BaseFontPoints, so neither box is left blank.
        m_fontName->setCurrentText(fontName.isEmpty() ? base.family() : fontName);
    }
    const QSignalBlocker quiet(m_fontSize);
    m_fontSize->setCurrentText(
        QString::number(pointSize > 0 ? pointSize : TemplateTextEdit::BaseFontPoints()));
}

void TemplateToolBar::EnableFontBoxes(bool templateOpen) {
    m_fontName->setEnabled(templateOpen);
    m_fontSize->setEnabled(templateOpen);
}

void TemplateToolBar::FocusText() {
    m_editing.TextEdit().setFocus();
}

// A vertical gradient, white at the top to light grey at the bottom, behind the buttons.
void TemplateToolBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QLinearGradient shade(0, 0, 0, height());
    shade.setColorAt(0, Qt::white);
    shade.setColorAt(1, QColor(220, 220, 220));
    painter.fillRect(rect(), shade);
}

void TemplateToolBar::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FillFontNames();
    m_color->Reset();
}
