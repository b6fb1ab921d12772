#pragma once

#include <QList>
#include <QModelIndex>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// The find bar under a grid: a search field, "Następny" and "Poprzedni", and the counter
// "(current / all)". It looks in the given columns of the rows the grid shows, in the text the
// model gives under foldedRole (letter case and accents already taken out), and moves the
// grid's current cell from match to match, round the end.
class GridFindBar : public QWidget {
    Q_OBJECT

public:
    GridFindBar(QTableView* grid, QList<int> columns, int foldedRole, QWidget* parent = nullptr);

    QLineEdit* Edit() const { return m_edit; }
    // Shows the bar, gives the focus to its field and selects the field's text.
    void Open();
    // Hides the bar and gives the focus to the grid.
    void Close();

    void FindNext();
    void FindPrevious();
    int MatchCount() const { return int(m_matches.size()); }
    // 1-based; 0 while no match is current.
    int CurrentMatch() const { return m_current + 1; }

Q_SIGNALS:
    // The folded text the bar looks for; empty while the bar is closed.
    void NeedleChanged(const QString& foldedNeedle);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void Search();
    void GoTo(int match);
    void ShowCounter();

    QTableView* m_grid;
    QList<int> m_columns;
    int m_foldedRole;
    QLineEdit* m_edit;
    QPushButton* m_next;
    QPushButton* m_previous;
    QLabel* m_counter;
    QString m_needle;
    QList<QPoint> m_matches; // (column, row) of the grid's model, in reading order
    int m_current = -1;
};
