/*
 * A find bar that looks for folded text in chosen columns of a grid's model and steps the grid's
 * current cell through the matches. Search rebuilds the match list when the text changes, when the
 * bar opens, and when the model is reset while the bar is shown. FindNext and FindPrevious wrap
 * round the list through GoTo, which moves and scrolls the grid. m_needle, m_matches and m_current
 * are shared state, and hiding the bar clears all three and emits an empty needle.
 */
#include "widgets/GridFindBar.h"

#include "widgets/SearchText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

GridFindBar::GridFindBar(QTableView* grid, QList<int> columns, int foldedRole, QWidget* parent)
    : QWidget(parent), m_grid(grid), m_columns(std::move(columns)), m_foldedRole(foldedRole),
      m_edit(new QLineEdit(this)), m_next(new QPushButton(QStringLiteral("Następny"), this)),
      m_previous(new QPushButton(QStringLiteral("Poprzedni"), this)), m_counter(new QLabel(this)) {
    setObjectName(QStringLiteral("FindBar"));
    m_edit->setObjectName(QStringLiteral("FindBarEdit"));
    m_edit->setAccessibleName(QStringLiteral("Szukaj"));
    m_edit->setPlaceholderText(QStringLiteral("Szukaj"));
    m_next->setObjectName(QStringLiteral("btnNastepny"));
    m_next->setAccessibleName(m_next->text());
    m_previous->setObjectName(QStringLiteral("btnPoprzedni"));
    m_previous->setAccessibleName(m_previous->text());
    m_counter->setObjectName(QStringLiteral("FindBarCounter"));
    for (QPushButton* button : {m_next, m_previous}) {
        button->setAutoDefault(false);
        // With TabFocus only, a click on a button leaves the focus in the search field.
        button->setFocusPolicy(Qt::TabFocus);
    }

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_edit, 1);
    layout->addWidget(m_next);
    layout->addWidget(m_previous);
    layout->addWidget(m_counter);

    connect(m_edit, &QLineEdit::textChanged, this, &GridFindBar::Search);
    // Enter in the field goes to the next match.
    connect(m_edit, &QLineEdit::returnPressed, this, &GridFindBar::FindNext);
    connect(m_next, &QPushButton::clicked, this, &GridFindBar::FindNext);
    connect(m_previous, &QPushButton::clicked, this, &GridFindBar::FindPrevious);
    // Another filter or a refilled grid shows other rows.
    connect(m_grid->model(), &QAbstractItemModel::modelReset, this, [this] {
        if (isVisible())
            Search();
    });
    // Before any search the counter reads (0 / 0).
    ShowCounter();
    hide();
}

void GridFindBar::Open() {
    show();
    m_edit->setFocus(Qt::ShortcutFocusReason);
    // Selecting all lets typing replace the old search. Search is called directly because text
    // that did not change emits no textChanged.
    m_edit->selectAll();
    Search();
}

void GridFindBar::Close() {
    hide();
    m_grid->setFocus(Qt::ShortcutFocusReason);
}

void GridFindBar::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Clearing in hideEvent covers every hide, Close included.
    m_needle.clear();
    m_matches.clear();
    m_current = -1;
    Q_EMIT NeedleChanged({});
}

void GridFindBar::Search() {
    // The text is trimmed, then folded the same way the foldedRole texts are expected to be.
    m_needle = SearchText::Folded(m_edit->text().trimmed());
    m_matches.clear();
    m_current = -1;
    const QAbstractItemModel* model = m_grid->model();
    // An empty needle leaves no matches, shows (0 / 0) and does not move the grid.
    if (!m_needle.isEmpty()) {
        // Example: matches at row 2 column 1, row 5 column 0 and row 5 column 3, with the current
        // cell at row 5 column 1, make match 2 current. With no current cell, or none after it,
        // the first match is used.
        const QModelIndex from = m_grid->currentIndex();
        const int rows = model->rowCount();
        for (int row = 0; row < rows; ++row) {
            for (int column : std::as_const(m_columns)) {
                if (!model->index(row, column).data(m_foldedRole).toString().contains(m_needle))
                    continue;
                // The first match at or after the current cell becomes current.
                if (m_current < 0 && from.isValid() &&
                    (row > from.row() || (row == from.row() && column >= from.column())))
                    m_current = int(m_matches.size());
                m_matches.append({column, row});
            }
        }
        if (m_current < 0 && !m_matches.isEmpty())
            m_current = 0;
    }
    // Emitted on every search, even when the needle is unchanged.
    Q_EMIT NeedleChanged(m_needle);
    if (m_current >= 0)
        GoTo(m_current);
    ShowCounter();
}

void GridFindBar::FindNext() {
    if (!m_matches.isEmpty())
        GoTo((m_current + 1) % int(m_matches.size()));
}

void GridFindBar::FindPrevious() {
    if (!m_matches.isEmpty())
        GoTo((m_current - 1 + int(m_matches.size())) % int(m_matches.size()));
}

void GridFindBar::GoTo(int match) {
    m_current = match;
    const QPoint cell = m_matches.at(match);
    // The stored point has the column in x and the row in y.
    const QModelIndex index = m_grid->model()->index(cell.y(), cell.x());
    m_grid->setCurrentIndex(index);
    m_grid->scrollTo(index);
    ShowCounter();
}

void GridFindBar::ShowCounter() {
    // Example: the second of five matches shows (2 / 5).
    m_counter->setText(QString::asprintf("(%d / %d)", CurrentMatch(), MatchCount()));
    m_counter->setAccessibleName(m_counter->text());
}
