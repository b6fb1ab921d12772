#pragma once

#include <QPaintDevice>
#include <QPointer>
#include <QTextEdit>

#include <memory>

class QMenu;
class QTextDocument;
class TemplateDocument;

// The template editor's text area RE1: a view of the open template's QTextDocument. It is
// disabled while no template is open, keeps the typing format of the character before the
// caret, inserts a no-break space for Ctrl+Space and, on a right click outside the selection,
// moves the caret to the clicked character before the context menu opens.
//
// Zoom scales the view only: the document is laid out for a paint device whose resolution is
// the screen's times the zoom, as for a printer, so that the formats, which are saved, stay as
// they are. Text, pictures and the document's margin grow with the zoom; paragraph indents,
// spacing and tab stops, which the layout takes in pixels as they are, keep their size, so a
// list number at a large zoom may reach into the inset. The resolution is a whole number of
// dots per inch: 115 % is 110 dpi on a 96 dpi screen, 114.6 %.
class TemplateTextEdit : public QTextEdit {
    Q_OBJECT

public:
    static constexpr int kInset = 16;
    static constexpr int kMinZoom = 50;
    static constexpr int kMaxZoom = 500;

    TemplateTextEdit(TemplateDocument& document, QWidget* parent = nullptr);
    ~TemplateTextEdit() override;

    TemplateDocument& Document() { return m_document; }

    // Percent, always within kMinZoom..kMaxZoom.
    int Zoom() const { return m_zoom; }
    // Clamps to kMinZoom..kMaxZoom; lays the document out again even when the value stays.
    void SetZoom(int percent);
    static int ClampZoom(int percent);

    // The base font's size in whole points: what a font size that is no number falls back to.
    static int BaseFontPoints();

    void SetContextMenu(QMenu* menu) { m_contextMenu = menu; }

    // Where the text's left edge stands, in pixels from the control's left edge: kInset at
    // 100 %, scaled by the zoom, as the ruler above measures.
    int TextLeft() const;

    // What the status bar shows: the caret line's index as laid out (wrapped lines counted,
    // from 0), the selection start's distance from that line's first character, and the
    // selection's length.
    int LineOfPosition(int position) const;
    int FirstPositionOfCaretLine() const;

Q_SIGNALS:
    void FocusGained();
    void FocusLost();
    void ZoomChanged(int percent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void ApplyInset();
    // The document's own margin as laid out at the zoom, in screen pixels.
    int ZoomedDocumentMargin() const;
    void KeepTypingFormat();
    void MoveCaretOutsideSelection(const QPoint& at);
    void FollowDocumentState();

    TemplateDocument& m_document;
    QMenu* m_contextMenu = nullptr;
    QPointer<QTextDocument> m_shown;
    std::unique_ptr<QPaintDevice> m_zoomDevice;
    int m_zoom = 100;
    int m_lastCaret = -1;
};
