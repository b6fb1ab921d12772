/*
 * Builds a fixed-height row: three sunken panels for the caret line, the column and the selection
 * length, an empty narrow panel, then the zoom box with minus and plus buttons on the right.
 * Refresh rewrites the panels on every caret or selection change and on each show. The box and the
 * buttons drive the editor's SetZoom, and the editor's ZoomChanged feeds back into the box and the
 * buttons' enabled state. m_applyingBox stops that feedback from overwriting a value typed in the
 * box.
 */
#include "editor/TemplateStatusBar.h"

#include "editor/TemplateTextEdit.h"
#include "editor/ZoomBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTextCursor>
#include <QToolButton>

namespace {

constexpr int kPanelWidth = 100;
constexpr int kSmallPanelWidth = 50;
constexpr int kRightGap = 20;

QToolButton* ZoomButton(const char* name, const QString& text, const QString& hint,
                        QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

TemplateStatusBar::TemplateStatusBar(TemplateTextEdit& edit, QWidget* parent)
    : QWidget(parent), m_edit(edit) {
    setObjectName(QStringLiteral("HTMLStatusBar1"));
    setAccessibleName(QStringLiteral("Pasek stanu edytora"));
    setFixedHeight(kHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, kRightGap, 0);
    row->setSpacing(2);
    m_line = Panel("Wiersz", QStringLiteral("Wiersz : --"), kPanelWidth);
    m_column = Panel("Znak", QStringLiteral("Znak : --"), kPanelWidth);
    m_selection = Panel("Zazn", QStringLiteral("Zazn : --"), kPanelWidth);
    // Not kept in a member; it is fetched back by its object name to be added to the row.
    Panel("Panel4", {}, kSmallPanelWidth);
    for (QLabel* panel : {m_line, m_column, m_selection})
        row->addWidget(panel);
    row->addWidget(findChild<QLabel*>(QStringLiteral("Panel4")));
    row->addStretch(1);
    auto* label = new QLabel(QStringLiteral("Zoom:"), this);
    label->setObjectName(QStringLiteral("lblZoom"));
    label->setAccessibleName(label->text());
    row->addWidget(label);
    m_zoom = new ZoomBox(this);
    row->addWidget(m_zoom);
    m_zoomMinus =
        ZoomButton("btnZoomMinus", QStringLiteral("−"), QStringLiteral("Pomniejsz"), this);
    m_zoomPlus = ZoomButton("btnZoomPlus", QStringLiteral("+"), QStringLiteral("Powiększ"), this);
    row->addWidget(m_zoomMinus);
    row->addWidget(m_zoomPlus);
    m_zoom->SetValue(m_edit.Zoom());
    EnableZoomButtons(m_edit.Zoom());
    connect(m_zoom, &ZoomBox::ValueChanged, this, &TemplateStatusBar::ebZoomChange);
    connect(m_zoom, &ZoomBox::FocusLeft, this, &TemplateStatusBar::ShowAppliedZoom);
    connect(m_zoom, &ZoomBox::MenuValueChosen, this, [this] { m_edit.setFocus(); });
    connect(m_zoomMinus, &QToolButton::clicked, this, [this] { StepZoom(-kZoomStep); });
    connect(m_zoomPlus, &QToolButton::clicked, this, [this] { StepZoom(kZoomStep); });
    // A zoom set from outside the box (the window's settings) shows in it at once.
    connect(&m_edit, &TemplateTextEdit::ZoomChanged, this, [this](int applied) {
        // While the box's own value is being applied, the box keeps what was typed;
        // ShowAppliedZoom replaces it with the applied zoom when the box loses the focus.
        if (!m_applyingBox)
            m_zoom->SetValue(applied);
        EnableZoomButtons(applied);
    });
    connect(&m_edit, &QTextEdit::cursorPositionChanged, this, &TemplateStatusBar::Refresh);
    connect(&m_edit, &QTextEdit::selectionChanged, this, &TemplateStatusBar::Refresh);
}

QLabel* TemplateStatusBar::Panel(const char* name, const QString& text, int width) {
    auto* panel = new QLabel(text, this);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFixedWidth(width);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setAccessibleName(text);
    return panel;
}

void TemplateStatusBar::Refresh() {
    const QTextCursor selection = m_edit.textCursor();
    const int start = selection.selectionStart();
    // Zero when nothing is selected.
    const int length = selection.selectionEnd() - start;
    const int line = m_edit.LineOfPosition(start) + 1;
    // The column is 1-based and counts from the first character of the laid-out (wrapped) line
    // holding the caret; for example, start 45 on a line beginning at 40 shows 6.
    const int column = start - m_edit.FirstPositionOfCaretLine() + 1;
    m_line->setText(QStringLiteral("Wiersz : %1").arg(line));
    m_column->setText(QStringLiteral("Znak : %1").arg(column));
    m_selection->setText(QStringLiteral("Zazn : %1").arg(length));
    for (QLabel* panel : {m_line, m_column, m_selection})
        panel->setAccessibleName(panel->text());
}

void TemplateStatusBar::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Refresh();
}

void TemplateStatusBar::ebZoomChange(int percent) {
    // The flag is true only for the duration of SetZoom and is restored on return, so the
    // ZoomChanged handler run from that call sees it set.
    const QScopedValueRollback applying(m_applyingBox, true);
    m_edit.SetZoom(percent);
}

void TemplateStatusBar::ShowAppliedZoom() {
    m_zoom->SetValue(m_edit.Zoom());
}

void TemplateStatusBar::StepZoom(int delta) {
    // Puts the stepped value into the box, then shows the zoom the editor actually holds, so the
    // box never keeps a value the editor did not take.
    m_zoom->SetValue(m_zoom->Value() + delta);
    m_zoom->SetValue(m_edit.Zoom());
    m_edit.setFocus();
}

void TemplateStatusBar::EnableZoomButtons(int applied) {
    // At 50 only plus is enabled; at 500 only minus is.
    m_zoomMinus->setEnabled(applied > TemplateTextEdit::kMinZoom);
    m_zoomPlus->setEnabled(applied < TemplateTextEdit::kMaxZoom);
}
