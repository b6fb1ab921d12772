#include "editor/TemplateTextEdit.h"

#include "editor/TemplateDocument.h"
#include "richtext/RichTextCharacterFormat.h"
#include "richtext/RichTextUnits.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

namespace {

constexpr int kBaseFontPixels = 15;

// A device that is never painted on, only measured: the document is laid out for it.
class ZoomDevice : public QPaintDevice {
public:
    explicit ZoomDevice(int dpi) : m_dpi(dpi) {}
    QPaintEngine* paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return m_dpi;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 1;
        }
    }

private:
    int m_dpi;
};

} // namespace

TemplateTextEdit::TemplateTextEdit(TemplateDocument& document, QWidget* parent)
    : QTextEdit(parent), m_document(document) {
    setObjectName(QStringLiteral("RE1"));
    setAccessibleName(QStringLiteral("Treść wzoru pisma"));
    setDocument(&document.TextDocument());
    m_shown = &document.TextDocument();
    QFont base(QStringLiteral("Calibri"));
    base.setPixelSize(kBaseFontPixels);
    setFont(base);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setAcceptRichText(true);
    // The inset is the view's, not the document's, and is never saved. The margins take the
    // text's background so that they read as part of the page.
    ApplyInset();
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, look.color(QPalette::Base));
    setPalette(look);
    connect(this, &QTextEdit::cursorPositionChanged, this, &TemplateTextEdit::KeepTypingFormat);
    connect(&document, &TemplateDocument::Opened, this, &TemplateTextEdit::FollowDocumentState);
    connect(&document, &TemplateDocument::Closed, this, &TemplateTextEdit::FollowDocumentState);
    FollowDocumentState();
}

TemplateTextEdit::~TemplateTextEdit() {
    // The document may outlive this view: it must not keep measuring with our device.
    if (m_shown)
        m_shown->documentLayout()->setPaintDevice(nullptr);
}

int TemplateTextEdit::ClampZoom(int percent) {
    return std::clamp(percent, kMinZoom, kMaxZoom);
}

int TemplateTextEdit::BaseFontPoints() {
    return RichTextUnits::Nearest(RichTextUnits::PixelsToPoints(kBaseFontPixels));
}

void TemplateTextEdit::SetZoom(int percent) {
    m_zoom = ClampZoom(percent);
    const int dpi = RichTextUnits::Nearest(logicalDpiY() * m_zoom / 100.0);
    auto device = std::make_unique<ZoomDevice>(dpi);
    // A zoom of 100 % measures with the screen itself, as an unzoomed editor does.
    document()->documentLayout()->setPaintDevice(m_zoom == 100 ? nullptr : device.get());
    m_zoomDevice = std::move(device);
    document()->markContentsDirty(0, document()->characterCount());
    ApplyInset();
    ensureCursorVisible();
    viewport()->update();
    Q_EMIT ZoomChanged(m_zoom);
}

// The text starts kInset px (at 100 %, scaled by the zoom) from the control's left edge, where
// the ruler above has its origin: the frame and the document's own margin (4 px, which grows
// with the zoom) count towards it. Top and bottom keep the plain inset.
void TemplateTextEdit::ApplyInset() {
    const int left = RichTextUnits::Nearest(kInset * m_zoom / 100.0);
    const int side = std::max(0, left - frameWidth() - ZoomedDocumentMargin());
    setViewportMargins(side, kInset, side, kInset);
}

int TemplateTextEdit::ZoomedDocumentMargin() const {
    return RichTextUnits::Nearest(document()->documentMargin() * m_zoom / 100.0);
}

int TemplateTextEdit::TextLeft() const {
    return frameWidth() + viewportMargins().left() + ZoomedDocumentMargin();
}

int TemplateTextEdit::LineOfPosition(int position) const {
    const QTextBlock target = document()->findBlock(position);
    if (!target.isValid())
        return 0;
    int line = 0;
    for (QTextBlock block = document()->begin(); block != target; block = block.next())
        line += std::max(1, block.layout()->lineCount());
    const QTextLine inBlock = target.layout()->lineForTextPosition(position - target.position());
    return line + (inBlock.isValid() ? inBlock.lineNumber() : 0);
}

int TemplateTextEdit::FirstPositionOfCaretLine() const {
    const QTextCursor caret = textCursor();
    const QTextBlock block = caret.block();
    const QTextLine line = block.layout()->lineForTextPosition(caret.positionInBlock());
    return block.position() + (line.isValid() ? line.textStart() : 0);
}

void TemplateTextEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && (event->modifiers() & Qt::ControlModifier)) {
        textCursor().insertText(QString(QChar(0x00A0)));
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void TemplateTextEdit::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        MoveCaretOutsideSelection(event->position().toPoint());
        event->accept();
        return;
    }
    QTextEdit::mousePressEvent(event);
}

void TemplateTextEdit::contextMenuEvent(QContextMenuEvent* event) {
    if (m_contextMenu)
        m_contextMenu->popup(event->globalPos());
    event->accept();
}

void TemplateTextEdit::focusInEvent(QFocusEvent* event) {
    QTextEdit::focusInEvent(event);
    Q_EMIT FocusGained();
}

void TemplateTextEdit::focusOutEvent(QFocusEvent* event) {
    QTextEdit::focusOutEvent(event);
    // A context menu takes the focus only while it is open; the keys are the text's again
    // once it closes.
    if (event->reason() != Qt::PopupFocusReason)
        Q_EMIT FocusLost();
}

void TemplateTextEdit::MoveCaretOutsideSelection(const QPoint& at) {
    const int index = cursorForPosition(at).position();
    const QTextCursor selection = textCursor();
    if (index >= selection.selectionStart() && index <= selection.selectionEnd())
        return;
    QTextCursor caret(document());
    caret.setPosition(index);
    setTextCursor(caret);
}

void TemplateTextEdit::KeepTypingFormat() {
    QTextCursor caret = textCursor();
    // Only a move of the caret: a format set at the caret (bold switched on with nothing
    // selected) must last until something is typed.
    if (caret.position() == m_lastCaret || caret.hasSelection()) {
        m_lastCaret = caret.position();
        return;
    }
    m_lastCaret = caret.position();
    caret.setCharFormat(RichTextCharacterFormat::TypingFormat(caret));
    const QSignalBlocker quiet(this);
    setTextCursor(caret);
}

// A template opens with the caret at its start and its first line in view.
void TemplateTextEdit::FollowDocumentState() {
    setEnabled(m_document.IsOpen());
    m_lastCaret = -1;
    moveCursor(QTextCursor::Start);
}
