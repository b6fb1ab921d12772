/*
 * Draws the paragraph ruler and turns drags and clicks on it into indent and tab values.
 * RulerGeometry does the pixel and millimetre arithmetic; this widget places the RulerMarker
 * children and paints the scale. A drag flows from the marker's Dragged signal through Drag to a
 * per-kind handler that moves the marker and draws a guide over the editor. Release removes the
 * guide, sorts or destroys a tab and emits every indent at once. Bind must come before a guide can
 * be drawn, and PlaceMarkers rebuilds every tab marker from the paragraph.
 */
#include "editor/Unit_FrmParagraf.h"

#include "editor/RulerGuide.h"
#include "editor/RulerMarker.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTextEdit>

#include <algorithm>

namespace {

using Kind = RulerMarker::Kind;

const QColor kScaleInk(128, 128, 128);
constexpr int kNumberPixels = 10;
constexpr int kTickLength = 2;
constexpr int kFirstTop = 2;
constexpr int kLowerMarkersTop = 14;

} // namespace

TFrmParagraf::TFrmParagraf(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmParagraf"));
    setAccessibleName(QStringLiteral("Linijka akapitu"));
    setFixedHeight(RulerGeometry::kHeight);
    imgLinijka = new QWidget(this);
    imgLinijka->setObjectName(QStringLiteral("imgLinijka"));
    imgLinijka->setAccessibleName(QStringLiteral("Linijka"));
    // Presses on the scale are caught in eventFilter and add a tab stop.
    imgLinijka->installEventFilter(this);
    imgFirst = new RulerMarker(Kind::First, this);
    imgLeft = new RulerMarker(Kind::Others, this);
    imgRight = new RulerMarker(Kind::Right, this);
    for (RulerMarker* marker : {imgFirst, imgLeft, imgRight})
        Connect(marker);
    // No markers show until ShowParagraph supplies a paragraph.
    HideMarkers();
    PlaceMargins();
}

TFrmParagraf::~TFrmParagraf() {
    // The guide is created in Bind with the editor, not the ruler, as its constructor argument, so
    // the ruler deletes it here.
    delete m_guide;
}

void TFrmParagraf::Bind(QTextEdit& editor, int inset) {
    // Calling Release first means a second Bind does not leave the earlier guide behind.
    Release();
    m_editor = &editor;
    m_inset = inset;
    m_guide = new RulerGuide(editor);
    m_guideX = 0;
    PlaceMargins();
    PlaceMarkers();
}

void TFrmParagraf::SetZoom(int percent) {
    m_geometry.SetZoom(percent);
    PlaceMargins();
    PlaceMarkers();
}

void TFrmParagraf::SetPpi(double ppi) {
    m_fixedPpi = ppi;
    PlaceMargins();
    PlaceMarkers();
}

void TFrmParagraf::ShowParagraph(const RichTextParagraphFormat::Attributes& paragraph) {
    m_paragraph = paragraph;
    m_markersShown = true;
    PlaceMarkers();
}

void TFrmParagraf::HideMarkers() {
    m_markersShown = false;
    for (RulerMarker* marker : {imgFirst, imgLeft, imgRight})
        marker->hide();
    DestroyTabs();
}

void TFrmParagraf::Release() {
    DestroyTabs();
    RemoveGuide();
    delete m_guide;
    m_editor = nullptr;
}

RulerGeometry::Positions TFrmParagraf::Positions() const {
    RulerGeometry::Positions positions;
    positions.first = imgFirst->Position();
    positions.others = imgLeft->Position();
    positions.right = imgRight->Position();
    for (const RulerMarker* tab : m_tabs)
        positions.tabs.append(tab->Position());
    return positions;
}

RulerGuide* TFrmParagraf::Guide() const {
    return m_guide;
}

void TFrmParagraf::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceMargins();
    PlaceMarkers();
}

// --- Margins, scale and markers ----------------------------------------------------------

void TFrmParagraf::PlaceMargins() {
    // Before Bind the ruler measures its own resolution and style; afterwards it uses the
    // editor's, so the scale matches the text's pixels.
    const QWidget& measured = m_editor ? static_cast<QWidget&>(*m_editor) : *this;
    m_geometry.SetPpi(m_fixedPpi > 0 ? m_fixedPpi : measured.logicalDpiX());
    m_geometry.SetInset(m_inset);
    m_geometry.SetRulerWidth(width());
    m_geometry.SetScrollBarWidth(measured.style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    imgLinijka->setGeometry(m_geometry.Left(), RulerGeometry::kScaleTop, m_geometry.Width(),
                            RulerGeometry::kScaleHeight);
    update();
}

void TFrmParagraf::PlaceMarkers() {
    // A resize or zoom while nothing is open must not bring the hidden markers back.
    if (!m_markersShown)
        return;
    const RulerGeometry::Positions positions = RulerGeometry::PositionsOf(m_paragraph);
    imgFirst->SetPosition(positions.first);
    imgLeft->SetPosition(positions.others);
    imgRight->SetPosition(positions.right);
    imgFirst->move(m_geometry.FirstEdge(m_paragraph), kFirstTop);
    imgLeft->move(m_geometry.OthersEdge(m_paragraph), kLowerMarkersTop);
    imgRight->move(m_geometry.RightEdge(m_paragraph), kLowerMarkersTop);
    for (RulerMarker* marker : {imgFirst, imgLeft, imgRight}) {
        marker->show();
        marker->raise();
    }
    // Tab markers are not moved but rebuilt: the old ones go and one is created per stop of the
    // paragraph.
    DestroyTabs();
    for (int tab : positions.tabs)
        AddTab(tab);
}

RulerMarker* TFrmParagraf::AddTab(int millimetres) {
    auto* tab = new RulerMarker(Kind::Tab, this);
    tab->SetPosition(millimetres);
    tab->move(m_geometry.TabEdge(millimetres), RulerGeometry::kScaleTop);
    Connect(tab);
    tab->show();
    tab->raise();
    m_tabs.append(tab);
    // Sorting keeps m_tabs in left-to-right order, so the tabs in Positions come out ascending.
    SortTabs();
    return tab;
}

// A marker may be destroyed from within its own mouse handler: it goes once that has ended.
void TFrmParagraf::DestroyTab(RulerMarker* tab) {
    m_tabs.removeOne(tab);
    tab->hide();
    tab->setObjectName(QString());
    // Once disconnected, the marker's pending signals no longer reach the ruler while it waits for
    // deletion.
    tab->disconnect(this);
    tab->deleteLater();
}

void TFrmParagraf::DestroyTabs() {
    // DestroyTab removes entries from m_tabs, so the loop runs over a copy.
    const QList<RulerMarker*> tabs = m_tabs;
    for (RulerMarker* tab : tabs)
        DestroyTab(tab);
}

void TFrmParagraf::SortTabs() {
    // A stable sort keeps markers at the same x in the order they were added.
    std::stable_sort(m_tabs.begin(), m_tabs.end(),
                     [](const RulerMarker* a, const RulerMarker* b) { return a->x() < b->x(); });
}

void TFrmParagraf::Connect(RulerMarker* marker) {
    connect(marker, &RulerMarker::Dragged, this, &TFrmParagraf::Drag);
    connect(marker, &RulerMarker::Released, this, &TFrmParagraf::MarkerReleased);
}

// --- Dragging ----------------------------------------------------------------------------

void TFrmParagraf::Drag(RulerMarker* marker, QPoint inMarker) {
    // c is the marker's centre moved by how far the pointer has gone since the press: marker at
    // 50, half width 4, pressed at 3 and now at 10 gives 50 + 4 + 10 - 3 = 61, the centre 54 moved
    // 7 to the right.
    const int c = marker->x() + marker->HalfWidth() + inMarker.x() - marker->PressPoint().x();
    switch (marker->MarkerKind()) {
    case Kind::First:
        DragFirst(c);
        break;
    case Kind::Others:
        DragOthers(marker, c);
        break;
    case Kind::Right:
        DragRight(c);
        break;
    case Kind::Tab:
        DragTab(marker, c, inMarker.y());
        break;
    }
}

void TFrmParagraf::MoveMarker(RulerMarker* marker, const RulerGeometry::Placement& placement) {
    marker->SetPosition(placement.position);
    marker->move(placement.leftEdge, marker->y());
}

void TFrmParagraf::DragFirst(int c) {
    MoveMarker(imgFirst, m_geometry.DragFirst(c, imgRight->x()));
    DrawGuide(m_geometry.GuideFromLeft(imgFirst->Position()), imgFirst->Position());
}

void TFrmParagraf::DragOthers(RulerMarker* marker, int c) {
    // Where the marker was pressed decides whether first and other lines move together or the
    // other-lines marker moves alone.
    if (RulerGeometry::IsPairGrip(marker->PressPoint().y(), marker->height())) {
        const RulerGeometry::PairPlacement pair =
            m_geometry.DragPair(c, imgFirst->Position(), imgLeft->Position(), imgRight->x());
        MoveMarker(imgLeft, pair.others);
        MoveMarker(imgFirst, pair.first);
    } else {
        MoveMarker(imgLeft, m_geometry.DragOthers(c, imgRight->x()));
    }
    DrawGuide(m_geometry.GuideFromLeft(imgLeft->Position()), imgLeft->Position());
}

void TFrmParagraf::DragRight(int c) {
    MoveMarker(imgRight, m_geometry.DragRight(c, imgFirst->Position(), imgLeft->Position()));
    DrawGuide(m_geometry.GuideFromRight(imgRight->Position()), imgRight->Position());
}

void TFrmParagraf::DragTab(RulerMarker* tab, int c, int yInMarker) {
    MoveMarker(tab, m_geometry.DragTab(c));
    // A tab that RulerGeometry::TabKept rejects for the pointer's height is hidden during the
    // drag; on release a hidden tab is destroyed.
    tab->setVisible(RulerGeometry::TabKept(yInMarker));
    DrawGuide(m_geometry.GuideFromLeft(tab->Position()), tab->Position());
}

void TFrmParagraf::MarkerReleased(RulerMarker* marker) {
    RemoveGuide();
    if (marker->MarkerKind() == Kind::Tab) {
        if (marker->isVisible())
            SortTabs();
        else
            DestroyTab(marker);
    }
    // Every release reports all three indents and all the tabs, whichever marker moved.
    const RulerGeometry::Indents indents = RulerGeometry::IndentsOf(Positions());
    Q_EMIT ParagraphDragged(indents.firstIndent, indents.leftOffset, indents.rightIndent,
                            indents.tabs);
}

// --- Scale -------------------------------------------------------------------------------

bool TFrmParagraf::eventFilter(QObject* watched, QEvent* event) {
    if (watched == imgLinijka && event->type() == QEvent::MouseButtonPress &&
        imgLinijka->isEnabled()) {
        ScaleClicked(static_cast<QMouseEvent*>(event)->position().toPoint().x());
        // The press is consumed so that the scale widget does nothing further with it.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TFrmParagraf::ScaleClicked(int x) {
    // x is in imgLinijka's coordinates, since the press was filtered on that widget.
    AddTab(m_geometry.Mm(x));
    // The signal carries every tab stop, the new one included.
    Q_EMIT TabsClicked(RulerGeometry::IndentsOf(Positions()).tabs);
}

void TFrmParagraf::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    PaintScale(painter);
}

// The scale is painted here rather than in imgLinijka, so that a centimetre number at either
// end is not cut in half by the scale's edge.
void TFrmParagraf::PaintScale(QPainter& painter) {
    const int left = m_geometry.Left();
    const int top = RulerGeometry::kScaleTop;
    painter.fillRect(left, top, m_geometry.Width(), RulerGeometry::kScaleHeight, Qt::white);
    const int tickTop = top + (RulerGeometry::kScaleHeight - kTickLength) / 2;
    for (int x : m_geometry.Ticks())
        painter.fillRect(left + x, tickTop, 1, kTickLength, kScaleInk);
    QFont numbers = font();
    numbers.setPixelSize(kNumberPixels);
    painter.setFont(numbers);
    painter.setPen(kScaleInk);
    for (const RulerGeometry::Number& number : m_geometry.Numbers()) {
        // Each number is centred in a box 40 pixels wide: a number at x 100 is drawn between left
        // + 80 and left + 120.
        const QRect box(left + number.x - 20, top, 40, RulerGeometry::kScaleHeight);
        painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, QString::number(number.centimetres));
    }
}

// --- Guide line over the editor ----------------------------------------------------------

void TFrmParagraf::DrawGuide(int x, int millimetres) {
    m_guideX = x;
    if (!m_guide)
        return;
    // The ruler's x is mapped through global coordinates into the guide's, because the guide lies
    // over the editor, not the ruler.
    const QPoint onEditor = m_guide->mapFromGlobal(mapToGlobal(QPoint(x, 0)));
    m_guide->ShowAt(onEditor.x(), millimetres);
}

void TFrmParagraf::RemoveGuide() {
    // GuideX reports 0 once the drag has ended.
    m_guideX = 0;
    if (m_guide)
        m_guide->Clear();
}
