#pragma once

#include <QList>
#include <QWidget>

class QLineEdit;
class QMenu;
class QToolButton;

// The zoom box ebZoom: a whole number of percent with the suffix "%" and a button that opens
// the menu of common values. The box may be empty (read as 0) and may hold a value outside
// 50..500 while it is being typed: whoever applies the value clamps it, and the box shows the
// applied value once it loses the focus. Up and Down step by 1, Page Up and Page Down by 10,
// clamped.
class ZoomBox : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 64;
    static const QList<int>& MenuValues();

    explicit ZoomBox(QWidget* parent = nullptr);

    int Value() const;
    void SetValue(int percent);
    QLineEdit* Editor() const { return m_edit; }
    QMenu* Menu() const { return m_menu; }
    // Checks the menu item of the box's value, clears the others (when the menu opens).
    void CheckMenuItem();

Q_SIGNALS:
    void ValueChanged(int percent);
    // The box lost the focus: it should show the applied zoom.
    void FocusLeft();
    // A value was chosen from the menu: the text should take the focus.
    void MenuValueChosen(int percent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Step(int delta);
    void popmenuZoomPopup();

    QLineEdit* m_edit = nullptr;
    QToolButton* m_button = nullptr;
    QMenu* m_menu = nullptr;
};
