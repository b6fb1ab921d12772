#pragma once

#include <QToolButton>

class QMenu;
class QTimer;

// The numbering selector tsNumerowanie: a split button whose main part is a toggle, pressed
// while the caret's paragraph is numbered, and whose drop-down shows the six numbering types
// (bullets, 1., a., A., i., I.) and "Więcej...". The selected picture is the type the main part
// numbers with. "Więcej..." asks for the numbering dialog from a one-shot timer, a moment after
// the drop-down has closed.
class NumberingSelector : public QToolButton {
    Q_OBJECT

public:
    static constexpr int kTypes = 6;
    static constexpr int kDialogDelayMs = 100;

    explicit NumberingSelector(QWidget* parent = nullptr);

    // 1..6.
    int SelectedType() const { return m_selected; }
    // The first picture, main part released.
    void Reset();
    // The caret paragraph's wNumbering: pressed exactly when it is not 0, and then its picture
    // becomes the selected one.
    void Follow(int numberingType);
    QMenu* Pictures() const { return m_pictures; }

Q_SIGNALS:
    // Quick numbering with this type (0: remove the numbering).
    void QuickNumberingRequested(int type);
    void PictureChosen(int type);
    // "Więcej..." was chosen: the caret paragraph should be followed now.
    void MoreChosen();
    // The timer after "Więcej..." fired: the numbering dialog should run.
    void NumberingDialogRequested();

private:
    void Select(int type);
    void MainPartClicked(bool pressed);
    void ChoosePicture(int type);
    void ChooseMore();
    void TimerWiecejNumeracjiDialogTimer();

    int m_selected = 1;
    QMenu* m_pictures = nullptr;
    QTimer* m_dialogTimer = nullptr;
};
