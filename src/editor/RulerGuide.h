#pragma once

#include <QString>
#include <QWidget>

// The guide line of a ruler drag: a grey dotted vertical line over the whole text area with
// the marker's position in centimetres on a white strip at the top. It lies over the text
// area as a child that lets every mouse event through, follows the area's size and is hidden
// when no marker is being dragged.
class RulerGuide : public QWidget {
    Q_OBJECT

public:
    explicit RulerGuide(QWidget& area);

    // x in this widget's pixels; millimetres give the label.
    void ShowAt(int x, int millimetres);
    void Clear();
    int X() const { return m_x; }
    QString Label() const { return m_label; }
    static QString LabelOf(int millimetres);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int m_x = 0;
    QString m_label;
};
