/*
 * Shows a ParcelMapScene through a ParcelMapTransform and turns mouse, wheel and key input into
 * zooming, panning, clicks and tooltips. SetShapes rebuilds the scene, resets the roles to none
 * and the current parcel to -1, and fits the view; SetRoles then colours parcels by index and
 * SetCurrent outlines one. A fit stays pending, and is repeated on each resize, until the wheel, a
 * drag, a key or a recentring by SetCurrent moves the view. Painting looks up only parcels whose
 * boxes meet the visible world, drawing proposed parcels and then the current one over the rest.
 */
#include "ui/parcels/ParcelMapView.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include <cmath>

namespace {

constexpr double kFitMargin = 12;      // pixels left round the fitted parcels
constexpr double kTinyParcel = 2;      // a parcel smaller on screen is drawn as a dot
constexpr int kAntialiasedUpTo = 4000; // more parcels in view are drawn without smoothing

const QColor kBackground(255, 255, 255);
const QColor kOutline(120, 120, 120);
const QColor kDividedFill(244, 165, 130);
const QColor kDividedLine(178, 24, 43);
const QColor kNeighbourFill(146, 197, 222);
const QColor kNeighbourLine(33, 102, 172);
const QColor kProposedEdge(0, 136, 55);
const QColor kProposedCorner(120, 198, 121);
const QColor kProposedEdgeFill(0, 136, 55, 45);
const QColor kProposedCornerFill(120, 198, 121, 25);
const QColor kCurrent(255, 140, 0);
const QColor kText(90, 90, 90);

QPen Pen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine) {
    QPen pen(colour, width, style);
    pen.setCosmetic(true); // the same width at every zoom
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

} // namespace

ParcelMapView::ParcelMapView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MapaDzialek"));
    setAccessibleName(QStringLiteral("Mapa działek"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
    setMinimumSize(120, 120);
    setCursor(Qt::OpenHandCursor);
}

// --- What is drawn -----------------------------------------------------------------------------

void ParcelMapView::SetShapes(const std::vector<ParcelShape>& shapes) {
    m_scene.Build(shapes);
    // One role per shape; SetRoles may later give a shorter or longer list, which RoleOf covers.
    m_roles.assign(shapes.size(), Role::None);
    m_current = -1;
    FitTo({});
}

void ParcelMapView::ClearShapes() {
    SetShapes({});
}

void ParcelMapView::SetEmptyText(const QString& text) {
    m_emptyText = text;
    update();
}

void ParcelMapView::SetRoles(std::vector<Role> roles) {
    m_roles = std::move(roles);
    update();
}

ParcelMapView::Role ParcelMapView::RoleOf(int parcel) const {
    // Indices outside the roles list, -1 included, count as None.
    return parcel >= 0 && std::size_t(parcel) < m_roles.size() ? m_roles[std::size_t(parcel)]
                                                               : Role::None;
}

void ParcelMapView::SetCurrent(int parcel) {
    m_current = parcel;
    // Recentres only when the parcel's box is not wholly in view, keeping the scale, and drops the
    // pending fit so a resize does not move the view back.
    if (m_scene.HasShape(parcel) &&
        !m_transform.VisibleWorld().contains(m_scene.BoundsOf(parcel))) {
        m_transform.CentreOn(m_scene.BoundsOf(parcel).center());
        m_fitPending = false;
    }
    update();
}

// --- Where the view looks ------------------------------------------------------------------------

void ParcelMapView::FitTo(const std::vector<int>& parcels) {
    QRectF target = m_scene.BoundsOf(parcels);
    // When none of the parcels has a shape (an empty list too), the view fits all of them.
    if (target.isNull())
        target = m_scene.Bounds();
    // Fit reads the view size, so it is set first.
    m_transform.SetViewSize(size());
    // Without any shape the transform stays as it was, and the null target stops later resizes
    // from fitting.
    if (!target.isNull())
        m_transform.Fit(target, kFitMargin);
    m_fitTarget = target;
    m_fitPending = true;
    update();
}

int ParcelMapView::ParcelAt(const QPointF& point) const {
    return m_scene.At(m_transform.ToWorld(point));
}

// Gives a screen point inside the parcel's outline: the box centre when the outline holds it, else
// the first of 15 by 15 inner grid points, column by column, that it holds, else the centre
// anyway; a null point for a parcel without a shape.
QPointF ParcelMapView::PointIn(int parcel) const {
    if (!m_scene.HasShape(parcel))
        return {};
    const QRectF box = m_scene.BoundsOf(parcel);
    const QPainterPath& path = m_scene.Path(parcel);
    if (path.contains(box.center()))
        return m_transform.ToScreen(box.center());
    constexpr int kSteps = 16;
    for (int i = 1; i < kSteps; ++i) {
        for (int j = 1; j < kSteps; ++j) {
            const QPointF point(box.left() + box.width() * i / kSteps,
                                box.top() + box.height() * j / kSteps);
            if (path.contains(point))
                return m_transform.ToScreen(point);
        }
    }
    return m_transform.ToScreen(box.center());
}

// --- Painting ----------------------------------------------------------------------------------

void ParcelMapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kBackground);
    // Without any shape only the empty text is shown, centred and wrapped.
    if (m_scene.Empty()) {
        painter.setPen(kText);
        painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                         m_emptyText);
        return;
    }
    PaintParcels(painter);
    PaintLegend(painter);
}

void ParcelMapView::PaintParcels(QPainter& painter) const {
    const std::vector<int> shown = m_scene.In(m_transform.VisibleWorld());
    const double scale = m_transform.Scale();
    painter.save();
    // Smoothing is switched off when more than 4000 parcels meet the view.
    painter.setRenderHint(QPainter::Antialiasing, shown.size() <= std::size_t(kAntialiasedUpTo));
    // Paths are drawn in world coordinates; the cosmetic pens keep their width in pixels.
    painter.setTransform(m_transform.WorldToScreen());
    std::vector<QPointF> dots;
    std::vector<int> proposed;
    for (int parcel : shown) {
        const Role role = RoleOf(parcel);
        const QRectF& box = m_scene.BoundsOf(parcel);
        if (role == Role::ProposedEdge || role == Role::ProposedCorner)
            proposed.push_back(parcel);
        // Divided and neighbour parcels are always drawn whole; others under 2 pixels on their
        // longer side become dots, e.g. a 0.5 m box at 2 pixels a metre spans 1 pixel. Proposed
        // ones are still drawn as paths in the second pass.
        if (role != Role::Divided && role != Role::Neighbour &&
            std::max(box.width(), box.height()) * scale < kTinyParcel) {
            dots.push_back(box.center());
            continue;
        }
        switch (role) {
        case Role::Divided:
            painter.setPen(Pen(kDividedLine, 1));
            painter.setBrush(kDividedFill);
            break;
        case Role::Neighbour:
            painter.setPen(Pen(kNeighbourLine, 1));
            painter.setBrush(kNeighbourFill);
            break;
        default:
            painter.setPen(Pen(kOutline, 1));
            painter.setBrush(Qt::NoBrush);
            break;
        }
        painter.drawPath(m_scene.Path(parcel));
    }
    painter.setPen(Pen(kOutline, 1));
    if (!dots.empty())
        painter.drawPoints(dots.data(), int(dots.size()));
    // Proposed parcels come after all the others, so their dashed and dotted outlines lie on top.
    for (int parcel : proposed) {
        if (RoleOf(parcel) == Role::ProposedEdge) {
            painter.setPen(Pen(kProposedEdge, 2.5, Qt::DashLine));
            painter.setBrush(kProposedEdgeFill);
        } else {
            painter.setPen(Pen(kProposedCorner, 1.5, Qt::DotLine));
            painter.setBrush(kProposedCornerFill);
        }
        painter.drawPath(m_scene.Path(parcel));
    }
    // The current parcel comes last, above everything, and only when its box meets the view.
    if (m_scene.HasShape(m_current) &&
        m_transform.VisibleWorld().intersects(m_scene.BoundsOf(m_current))) {
        painter.setPen(Pen(kCurrent, 3));
        painter.drawPath(m_scene.Path(m_current));
    }
    painter.restore();
}

// A key to the colours in the lower left corner.
void ParcelMapView::PaintLegend(QPainter& painter) const {
    struct Entry {
        QString text;
        QPen pen;
        QColor fill;
    };
    const Entry entries[] = {
        {QStringLiteral("dzielona"), Pen(kDividedLine, 1), kDividedFill},
        {QStringLiteral("sąsiednia"), Pen(kNeighbourLine, 1), kNeighbourFill},
        {QStringLiteral("proponowana sąsiednia"), Pen(kProposedEdge, 2.5, Qt::DashLine),
         kProposedEdgeFill},
        {QStringLiteral("styka się narożnikiem"), Pen(kProposedCorner, 1.5, Qt::DotLine),
         kProposedCornerFill},
        {QStringLiteral("bieżąca"), Pen(kCurrent, 3), {}},
    };
    const QFontMetrics metrics = painter.fontMetrics();
    const int line = metrics.height() + 2;
    const int sample = metrics.height();
    int textWidth = 0;
    for (const Entry& entry : entries)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(entry.text));
    const int count = int(std::size(entries));
    // Bottom left, 6 pixels from the edges: one row per entry plus 6 pixels of padding, as wide as
    // a swatch, the longest text and the gaps.
    const QRect box(6, height() - 6 - count * line - 6, sample + 6 + textWidth + 12,
                    count * line + 6);
    if (box.top() < 0 || box.right() > width())
        return; // a map too small for its key
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QColor(200, 200, 200));
    painter.setBrush(QColor(255, 255, 255, 225));
    painter.drawRect(box);
    for (int k = 0; k < count; ++k) {
        const Entry& entry = entries[k];
        const QRect swatch(box.left() + 6, box.top() + 4 + k * line, sample, sample - 2);
        painter.setPen(entry.pen);
        // An invalid colour, as in the current-parcel entry, means an outline without fill.
        painter.setBrush(entry.fill.isValid() ? QBrush(entry.fill) : QBrush(Qt::NoBrush));
        painter.drawRect(swatch);
        painter.setPen(kText);
        painter.drawText(QRect(swatch.right() + 6, swatch.top() - 1, textWidth + 4, line),
                         Qt::AlignLeft | Qt::AlignVCenter, entry.text);
    }
    painter.restore();
}

// --- Zooming, panning, clicking ----------------------------------------------------------------

void ParcelMapView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_transform.SetViewSize(size());
    // Refitting on resize keeps the fitted parcels filling the view until the user moves it.
    if (m_fitPending && !m_fitTarget.isNull())
        m_transform.Fit(m_fitTarget, kFitMargin);
}

bool ParcelMapView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int parcel = ParcelAt(help->pos());
        // No parcel under the cursor, no label callback or an empty label hides the tip; the event
        // counts as handled either way.
        const QString text = parcel >= 0 && m_label ? m_label(parcel) : QString();
        if (text.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), text, this);
        }
        return true;
    }
    return QWidget::event(event);
}

void ParcelMapView::wheelEvent(QWheelEvent* event) {
    // Only the vertical wheel turn counts; with no shapes the wheel event is ignored.
    const int delta = event->angleDelta().y();
    if (delta == 0 || m_scene.Empty()) {
        event->ignore();
        return;
    }
    // One notch of 120 zooms by the square root of two.
    m_transform.ZoomAt(event->position(), std::pow(2.0, delta / 240.0));
    // Smaller touchpad steps zoom less, e.g. 24 gives 2^0.1, about 1.07; the user's zoom also ends
    // the pending fit.
    m_fitPending = false;
    update();
    event->accept();
}

void ParcelMapView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // A press only arms the drag; panning waits until the pointer travels the start-drag distance.
    m_pressed = true;
    m_dragging = false;
    m_pressAt = m_lastDrag = event->position().toPoint();
}

void ParcelMapView::mouseMoveEvent(QMouseEvent* event) {
    if (!m_pressed)
        return;
    const QPoint at = event->position().toPoint();
    if (!m_dragging && (at - m_pressAt).manhattanLength() >= QApplication::startDragDistance()) {
        m_dragging = true;
        setCursor(Qt::ClosedHandCursor);
    }
    if (m_dragging) {
        // Pans by the movement since the last event, so the world follows the pointer.
        m_transform.Pan(at - m_lastDrag);
        m_lastDrag = at;
        m_fitPending = false;
        update();
    }
}

void ParcelMapView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_pressed) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // A release that never started a drag is a click on the parcel under the release point.
    const bool click = !m_dragging;
    m_pressed = m_dragging = false;
    setCursor(Qt::OpenHandCursor);
    if (!click)
        return;
    const int parcel = ParcelAt(event->position());
    if (parcel >= 0)
        Q_EMIT ParcelClicked(parcel);
}

// Plus and minus zoom about the middle, the arrows move the map by a quarter of the view.
void ParcelMapView::keyPressEvent(QKeyEvent* event) {
    const QPointF middle(width() / 2.0, height() / 2.0);
    const double stepX = width() / 4.0, stepY = height() / 4.0;
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        m_transform.ZoomAt(middle, std::sqrt(2.0));
        break;
    case Qt::Key_Minus:
        m_transform.ZoomAt(middle, 1 / std::sqrt(2.0));
        break;
    case Qt::Key_Left:
        // Left pans the world right, which shows more of the west; e.g. a 400-pixel-wide view
        // moves 100 pixels.
        m_transform.Pan({stepX, 0});
        break;
    case Qt::Key_Right:
        m_transform.Pan({-stepX, 0});
        break;
    case Qt::Key_Up:
        m_transform.Pan({0, stepY});
        break;
    case Qt::Key_Down:
        m_transform.Pan({0, -stepY});
        break;
    default:
        // Other keys go to QWidget and leave the pending fit as it is.
        QWidget::keyPressEvent(event);
        return;
    }
    m_fitPending = false;
    update();
}
