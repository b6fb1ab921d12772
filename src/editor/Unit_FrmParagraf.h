#pragma once

#include "editor/RulerGeometry.h"
#include "richtext/RichTextParagraphFormat.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QTextEdit;
class RulerGuide;
class RulerMarker;

// The paragraph ruler FrmParagraf above the template text: a millimetre scale, the indent
// markers of the caret's paragraph (first line, other lines, right edge) and a marker per tab
// stop. It shows what it is given and reports what the user did: a marker dragged and
// released (all three indents and the tabs) or a click on the scale (a tab added); the editor
// writes that to the selected paragraphs. While a marker is dragged a guide line over the text
// shows its position.
class TFrmParagraf : public QWidget {
    Q_OBJECT

public:
    explicit TFrmParagraf(QWidget* parent = nullptr);
    ~TFrmParagraf() override;

    // When the editor window is shown: the guide goes over the editor, the screen resolution
    // is the editor's unless one was set, and the scale and markers are laid out.
    void Bind(QTextEdit& editor, int inset);
    void SetZoom(int percent);
    // Pixels per inch in place of the editor's (for tests and odd screens); 0: the editor's.
    void SetPpi(double ppi);
    void ShowParagraph(const RichTextParagraphFormat::Attributes& paragraph);
    // The indent markers hidden and the tab markers gone (no template open).
    void HideMarkers();
    // When the editor window closes.
    void Release();

    const RulerGeometry& Geometry() const { return m_geometry; }
    QList<RulerMarker*> TabMarkers() const { return m_tabs; }
    RulerGeometry::Positions Positions() const;
    // The guide line's x in the ruler's pixels, 0 when none is drawn.
    int GuideX() const { return m_guideX; }
    RulerGuide* Guide() const;

Q_SIGNALS:
    // After any marker is released: the values to write to the selected paragraphs (points).
    void ParagraphDragged(int firstIndent, int leftOffset, int rightIndent, QList<int> tabs);
    // A click on the scale added a tab stop: the tab stops to write (points).
    void TabsClicked(QList<int> tabs);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceMargins();
    void PlaceMarkers();
    RulerMarker* AddTab(int millimetres);
    void DestroyTabs();
    void DestroyTab(RulerMarker* tab);
    void SortTabs();
    void Connect(RulerMarker* marker);
    void Drag(RulerMarker* marker, QPoint inMarker);
    void DragFirst(int c);
    void DragOthers(RulerMarker* marker, int c);
    void DragRight(int c);
    void DragTab(RulerMarker* tab, int c, int yInMarker);
    void MarkerReleased(RulerMarker* marker);
    void ScaleClicked(int x);
    void MoveMarker(RulerMarker* marker, const RulerGeometry::Placement& placement);
    void DrawGuide(int x, int millimetres);
    void RemoveGuide();
    void PaintScale(QPainter& painter);

    RulerGeometry m_geometry;
    double m_fixedPpi = 0;
    int m_inset = 16;
    QPointer<QTextEdit> m_editor;
    QPointer<RulerGuide> m_guide;
    QWidget* imgLinijka = nullptr;
    RulerMarker* imgFirst = nullptr;
    RulerMarker* imgLeft = nullptr;
    RulerMarker* imgRight = nullptr;
    QList<RulerMarker*> m_tabs;
    RichTextParagraphFormat::Attributes m_paragraph;
    bool m_markersShown = false;
    int m_guideX = 0;
};
