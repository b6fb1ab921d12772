#pragma once

#include <QWidget>

class QTimer;

// A large rotating activity indicator: a ring of dots whose bright dot turns while it is
// animating; nothing is drawn while it stands still.
class ActivityIndicator : public QWidget {
    Q_OBJECT

public:
    explicit ActivityIndicator(QWidget* parent = nullptr);

    void Start();
    void Stop();
    bool IsAnimating() const;

    QSize sizeHint() const override { return {48, 48}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer* m_timer;
    int m_step = 0;
};
