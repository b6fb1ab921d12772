#pragma once

#include <QPoint>
#include <QWidget>

// One marker of the paragraph ruler: the first-line, other-lines or right indent marker or a
// tab stop. It draws its own picture, shows a hand cursor and tells the ruler about presses,
// drags with the left button held and releases; the ruler moves it. Its kind tag ("FIRST",
// "LEFT", "RIGHT", "TAB") is also its "kind" property.
class RulerMarker : public QWidget {
    Q_OBJECT

public:
    enum class Kind { First, Others, Right, Tab };

    RulerMarker(Kind kind, QWidget* parent);

    Kind MarkerKind() const { return m_kind; }
    static QString Tag(Kind kind);
    int HalfWidth() const { return width() / 2; }
    // Whole millimetres: from the left margin, or from the right one for the right marker.
    int Position() const { return m_position; }
    void SetPosition(int millimetres) { m_position = millimetres; }
    QPoint PressPoint() const { return m_pressPoint; }

Q_SIGNALS:
    void Pressed(RulerMarker* marker);
    void Dragged(RulerMarker* marker, QPoint inMarker);
    void Released(RulerMarker* marker);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Kind m_kind;
    int m_position = 0;
    QPoint m_pressPoint;
};
