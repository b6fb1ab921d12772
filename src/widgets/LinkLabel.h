#pragma once

#include <QLabel>

// A label that is a link: navy, blue and underlined under the mouse, and a click opens its
// hint (a web or mailto address; nothing else) with the system's default program.
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SetHot(bool hot);
};
