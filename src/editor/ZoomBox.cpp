/*
 * Implements the zoom box as a frameless line edit that accepts 0..9999, a "%" label and an arrow
 * button that pops up a menu of fixed percentages at the cursor. Every text change emits
 * ValueChanged with the parsed number. A menu choice sets the text, which emits ValueChanged, and
 * then emits MenuValueChosen. An event filter on the line edit turns Up, Down, Page Up and Page
 * Down into clamped steps and reports focus loss through FocusLeft.
 */
#include "editor/ZoomBox.h"

#include "editor/TemplateTextEdit.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

const QList<int>& ZoomBox::MenuValues() {
    // Menu order. Each item is checkable and carries its percent as data, which CheckMenuItem
    // compares.
    static const QList<int> values{50, 75, 100, 115, 130, 150, 175, 200, 250};
    return values;
}

ZoomBox::ZoomBox(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ebZoom"));
    setAccessibleName(QStringLiteral("Zoom"));
    setFixedWidth(kWidth);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("ebZoomText"));
    m_edit->setAccessibleName(QStringLiteral("Zoom"));
    m_edit->setAlignment(Qt::AlignCenter);
    // Only whole numbers of up to four digits can be typed. Clamping is left to whoever applies
    // the value.
    m_edit->setValidator(new QIntValidator(0, 9999, m_edit));
    m_edit->setFrame(false);
    m_edit->installEventFilter(this);
    auto* suffix = new QLabel(QStringLiteral("%"), this);
    suffix->setObjectName(QStringLiteral("ebZoomSuffix"));
    suffix->setAccessibleName(suffix->text());
    m_button = new QToolButton(this);
    m_button->setObjectName(QStringLiteral("ebZoomButton"));
    m_button->setAccessibleName(QStringLiteral("Zoom"));
    m_button->setArrowType(Qt::DownArrow);
    m_button->setAutoRaise(true);
    m_button->setFocusPolicy(Qt::NoFocus);
    row->addWidget(m_edit, 1);
    row->addWidget(suffix);
    row->addWidget(m_button);
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("popmenuZoom"));
    for (int value : MenuValues()) {
        QAction* item = m_menu->addAction(QStringLiteral("%1%").arg(value));
        item->setCheckable(true);
        item->setData(value);
        // SetValue runs first, so ValueChanged fires before MenuValueChosen.
        connect(item, &QAction::triggered, this, [this, value] {
            SetValue(value);
            Q_EMIT MenuValueChosen(value);
        });
    }
    // The check is recomputed each time the menu opens, so it follows typed values. With 120
    // typed, no item is checked.
    connect(m_menu, &QMenu::aboutToShow, this, &ZoomBox::CheckMenuItem);
    connect(m_button, &QToolButton::clicked, this, &ZoomBox::popmenuZoomPopup);
    connect(m_edit, &QLineEdit::textChanged, this, [this] { Q_EMIT ValueChanged(Value()); });
}

int ZoomBox::Value() const {
    // toInt gives 0 for empty or unparsable text, so an empty box reads as 0.
    return m_edit->text().toInt();
}

void ZoomBox::SetValue(int percent) {
    m_edit->setText(QString::number(percent));
}

void ZoomBox::CheckMenuItem() {
    const int value = Value();
    for (QAction* item : m_menu->actions())
        item->setChecked(item->data().toInt() == value);
}

void ZoomBox::Step(int delta) {
    // The step starts from the text's value and is clamped by TemplateTextEdit::ClampZoom. For
    // example, 248 with Page Up gives ClampZoom(258).
    SetValue(TemplateTextEdit::ClampZoom(Value() + delta));
}

void ZoomBox::popmenuZoomPopup() {
    m_menu->popup(QCursor::pos());
}

bool ZoomBox::eventFilter(QObject* watched, QEvent* event) {
    // Step keys return true so the line edit never sees them. Other keys and events, including
    // FocusOut, go on to the base filter after FocusLeft is emitted.
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        static const QList<std::pair<int, int>> steps{
            {Qt::Key_Up, 1}, {Qt::Key_Down, -1}, {Qt::Key_PageUp, 10}, {Qt::Key_PageDown, -10}};
        const int key = static_cast<QKeyEvent*>(event)->key();
        for (const auto& [stepKey, delta] : steps) {
            if (key == stepKey) {
                Step(delta);
                return true;
            }
        }
    }
    if (watched == m_edit && event->type() == QEvent::FocusOut)
        Q_EMIT FocusLeft();
    return QWidget::eventFilter(watched, event);
}
