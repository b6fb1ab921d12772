#pragma once

#include <QColor>
#include <QList>
#include <QToolButton>

#include <functional>

class QMenu;
class QTimer;

// The font colour selector csKolorFontu: a split button whose main part applies the current
// colour and whose drop-down part is a palette: "Automatycznie", forty colours and
// "Więcej kolorów...". The current colour is "none" (an invalid QColor, applied as black) at
// first and after "Automatycznie". The colour dialog opens from a one-shot timer a moment
// after the palette has closed, so the palette is gone before a modal dialog comes up.
class FontColorSelector : public QToolButton {
    Q_OBJECT

public:
    static constexpr int kDialogDelayMs = 100;
    // The palette's colours in their order, row by row, eight to a row.
    static const QList<QColor>& Colors();

    explicit FontColorSelector(QWidget* parent = nullptr);

    QColor CurrentColor() const { return m_current; }
    // The first item, "Automatycznie", without applying it (each time the window is shown).
    void Reset();
    // The colour dialog: it gets the current colour and gives the chosen one, or an invalid
    // colour when the user cancels. By default the system's colour dialog.
    void SetColorDialog(std::function<QColor(const QColor&)> dialog) {
        m_colorDialog = std::move(dialog);
    }
    QMenu* Palette() const { return m_palette; }

Q_SIGNALS:
    void ColorApplied(const QColor& color);

private:
    QWidget* BuildPalette();
    void SetCurrent(const QColor& color);
    void Apply();
    void ChooseAutomatic();
    void ChooseCell(const QColor& color);
    void ChooseMore();
    void PaletteAboutToShow();
    void TimerKolorFontuDialogTimer();

    QColor m_current;
    QMenu* m_palette = nullptr;
    QToolButton* m_more = nullptr;
    QTimer* m_dialogTimer = nullptr;
    std::function<QColor(const QColor&)> m_colorDialog;
};
