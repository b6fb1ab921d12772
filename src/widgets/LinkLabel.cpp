/*
 * A QLabel drawn as a link. Enter and leave events switch it between navy and blue-underlined
 * through SetHot, and a left release inside it opens its tool tip as an address through
 * QDesktopServices.
 */
#include "widgets/LinkLabel.h"

#include "core/WebAddresses.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    // The label starts in the look without the mouse over it.
    SetHot(false);
}

void LinkLabel::SetHot(bool hot) {
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, hot ? QColor(Qt::blue) : QColor(0, 0, 128));
    setPalette(colours);
    QFont look = font();
    look.setUnderline(hot);
    setFont(look);
}

void LinkLabel::enterEvent(QEnterEvent* event) {
    SetHot(true);
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event) {
    SetHot(false);
    QLabel::leaveEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A web page or a mail only: the address may come from the settings file.
    const QUrl address(toolTip(), QUrl::StrictMode);
    // The release must fall inside the label, so moving off before releasing opens nothing; the
    // tool tip must pass WebAddresses::IsWebAddress or have the mailto scheme.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        (WebAddresses::IsWebAddress(toolTip()) || address.scheme() == u"mailto"))
        QDesktopServices::openUrl(address);
    // The base class gets the release whether or not an address was opened.
    QLabel::mouseReleaseEvent(event);
}
