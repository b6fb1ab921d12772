/*
 * Draws one ruler marker and passes its mouse events on as signals that carry the marker itself;
 * the ruler does all the moving. Each kind gets its size from RulerGeometry's constants and its
 * own shape in paintEvent. The other-lines marker is a point above a box, and the tab is a stem
 * and foot in whole pixels. A press stores where in the marker it landed. A move is reported only
 * while the left button is held. Every event is accepted, so presses, moves and releases on a
 * marker are not passed on to the parent.
 */
#include "editor/RulerMarker.h"

#include "editor/RulerGeometry.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>

namespace {

const QColor kOutline(64, 64, 64);
const QColor kFill(224, 224, 224);

QSize SizeOf(RulerMarker::Kind kind) {
    switch (kind) {
    case RulerMarker::Kind::Others:
        // Others is 13 high: a 7 px point, then a box from y 8, which IsPairGrip treats as the
        // grip.
        return {RulerGeometry::kIndentMarkerWidth, 13};
    case RulerMarker::Kind::Tab:
        return {RulerGeometry::kTabMarkerWidth, RulerGeometry::kTabMarkerHeight};
    default:
        return {RulerGeometry::kIndentMarkerWidth, RulerGeometry::kIndentMarkerWidth};
    }
}

QString AccessibleNameOf(RulerMarker::Kind kind) {
    switch (kind) {
    case RulerMarker::Kind::First:
        return QStringLiteral("Wcięcie pierwszego wiersza");
    case RulerMarker::Kind::Others:
        return QStringLiteral("Wcięcie pozostałych wierszy");
    case RulerMarker::Kind::Right:
        return QStringLiteral("Wcięcie z prawej");
    default:
        return QStringLiteral("Tabulator");
    }
}

// A five-cornered marker of width w whose point is at the top (up) or at the bottom.
QPolygonF Arrow(double top, double w, double h, bool up) {
    const double tip = up ? top : top + h;
    const double base = up ? top + h : top;
    const double shoulder = top + h / 2;
    return QPolygonF({{w / 2, tip}, {w, shoulder}, {w, base}, {0, base}, {0, shoulder}});
}

} // namespace

RulerMarker::RulerMarker(Kind kind, QWidget* parent) : QWidget(parent), m_kind(kind) {
    const QString tag = Tag(kind);
    // The indent markers get fixed object names; a tab is named by its tag.
    setObjectName(kind == Kind::First    ? QStringLiteral("imgFirst")
                  : kind == Kind::Others ? QStringLiteral("imgLeft")
                  : kind == Kind::Right  ? QStringLiteral("imgRight")
                                         : tag);
    setProperty("kind", tag);
    setAccessibleName(AccessibleNameOf(kind));
    if (kind == Kind::Tab)
        setToolTip(tag);
    setFixedSize(SizeOf(kind));
    setCursor(Qt::PointingHandCursor);
}

QString RulerMarker::Tag(Kind kind) {
    switch (kind) {
    case Kind::First:
        return QStringLiteral("FIRST");
    case Kind::Others:
        return QStringLiteral("LEFT");
    case Kind::Right:
        return QStringLiteral("RIGHT");
    default:
        return QStringLiteral("TAB");
    }
}

void RulerMarker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel shift centres the 1 px outline on whole pixels. Drawing to width - 1 keeps
    // the right edge inside the widget.
    painter.translate(0.5, 0.5);
    painter.setPen(QPen(kOutline, 1));
    painter.setBrush(kFill);
    const double w = width() - 1;
    switch (m_kind) {
    case Kind::First:
        // The first-line marker points down.
        painter.drawPolygon(Arrow(0, w, height() - 1, false));
        break;
    case Kind::Others:
        painter.drawPolygon(Arrow(0, w, 7, true));
        painter.drawRect(QRectF(0, 8, w, height() - 9));
        break;
    case Kind::Right:
        painter.drawPolygon(Arrow(0, w, height() - 1, true));
        break;
    case Kind::Tab: {
        // A left tab: a stem at the stop and a foot to the right.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.translate(-0.5, -0.5);
        // For a width of 12 the stem covers columns 5 and 6, and the foot runs from column 5 to 10
        // along the bottom.
        const int stem = width() / 2;
        painter.fillRect(stem - 1, 3, 2, height() - 5, kOutline);
        painter.fillRect(stem - 1, height() - 4, width() - stem, 2, kOutline);
        break;
    }
    }
}

void RulerMarker::mousePressEvent(QMouseEvent* event) {
    // The press point is kept for the ruler to read through PressPoint.
    m_pressPoint = event->position().toPoint();
    event->accept();
    Q_EMIT Pressed(this);
}

void RulerMarker::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (event->buttons() & Qt::LeftButton)
        Q_EMIT Dragged(this, event->position().toPoint());
}

void RulerMarker::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    Q_EMIT Released(this);
}
