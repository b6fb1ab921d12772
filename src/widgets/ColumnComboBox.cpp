/*
 * A combo box whose items are rows of several columns in a QStandardItemModel. The popup is a
 * QTreeView showing the same model, and paintEvent draws the closed box column by column. m_widths
 * is the only record of the column widths: FitColumns pushes it into the view and sets the popup's
 * minimum width, and sizeHint reads its sum. AddRow can widen the last column and then refits. The
 * model column is the last one, so currentText is the last column's text.
 */
#include "widgets/ColumnComboBox.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTreeView>

#include <numeric>

namespace {

// Used on the left of each painted cell, and four times over in the width wanted for a last-column
// text.
constexpr int kCellPadding = 3;

} // namespace

ColumnComboBox::ColumnComboBox(const QList<int>& columnWidths, QWidget* parent)
    : QComboBox(parent), m_widths(columnWidths),
      m_model(new QStandardItemModel(0, int(columnWidths.size()), this)) {
    setModel(m_model);
    auto* list = new QTreeView(this);
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setAllColumnsShowFocus(true);
    list->setUniformRowHeights(true);
    list->header()->setStretchLastSection(true);
    // The tree view is set after setModel, so it shows the same model.
    setView(list);
    setModelColumn(ColumnCount() - 1);
    FitColumns();
}

void ColumnComboBox::AddRow(const QStringList& texts, const QIcon& picture) {
    QList<QStandardItem*> cells;
    for (int column = 0; column < ColumnCount(); ++column) {
        // texts.value gives an empty string for a missing index, so a short list leaves the
        // trailing cells blank; extra texts are ignored.
        auto* cell = new QStandardItem(texts.value(column));
        cell->setEditable(false);
        if (column == 0 && !picture.isNull())
            cell->setIcon(picture);
        cells.append(cell);
    }
    m_model->appendRow(cells);
    // The last column grows to its widest text, so no text is cut off.
    const int wanted =
        fontMetrics().horizontalAdvance(texts.value(ColumnCount() - 1)) + 4 * kCellPadding;
    // Widths only ever grow here; a narrower text never shrinks the column.
    if (wanted > m_widths.last()) {
        m_widths.last() = wanted;
        FitColumns();
    }
}

void ColumnComboBox::FitColumns() {
    auto* list = static_cast<QTreeView*>(view());
    for (int column = 0; column < ColumnCount(); ++column)
        list->setColumnWidth(column, m_widths[column]);
    // The popup is kept at least as wide as all columns plus both frame edges and a vertical
    // scroll bar, so a scroll bar never covers a column.
    list->setMinimumWidth(ColumnsWidth() + list->frameWidth() * 2 +
                          style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    // This makes layouts ask for sizeHint again after the widths change.
    updateGeometry();
}

QString ColumnComboBox::Text(int row, int column) const {
    const QStandardItem* cell = m_model->item(row, column);
    // item() gives null outside the model, and then the result is an empty string.
    return cell ? cell->text() : QString();
}

int ColumnComboBox::ColumnsWidth() const {
    return std::accumulate(m_widths.begin(), m_widths.end(), 0);
}

QSize ColumnComboBox::sizeHint() const {
    QSize size = QComboBox::sizeHint();
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The content is the sum of the column widths by the taller of the icon and a text line; the
    // style adds the frame and the arrow around it.
    const QSize content(ColumnsWidth(), std::max(iconSize().height(), fontMetrics().height()));
    const QSize wanted = style()->sizeFromContents(QStyle::CT_ComboBox, &option, content, this);
    // Each dimension keeps the larger of the base hint and the column-based size.
    return size.expandedTo(wanted);
}

QSize ColumnComboBox::minimumSizeHint() const {
    // Equal to sizeHint, so a layout cannot squeeze the box below its columns.
    return sizeHint();
}

// The frame and the arrow as the style draws them, then the current item's columns.
void ColumnComboBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // With the current text and icon cleared, the style draws only the frame and the arrow; the
    // columns are drawn over it below.
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const int row = currentIndex();
    if (row < 0)
        return;
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // Clipping keeps long texts off the arrow.
    painter.setClipRect(field);
    int left = field.left();
    for (int column = 0; column < ColumnCount(); ++column) {
        const bool last = column == ColumnCount() - 1;
        // The last column takes the rest of the field (right() is inclusive, hence +1). Example: a
        // field from 4 to 203 with widths 40 and 60 gives a first cell at 7 that is 37 wide, then
        // a last cell at 47 that is 203+1-44-3 = 157 wide.
        const int width = last ? field.right() + 1 - left : m_widths[column];
        const QRect cell(left + kCellPadding, field.top(), width - kCellPadding, field.height());
        left += m_widths[column];
        const QStandardItem* item = m_model->item(row, column);
        if (!item)
            continue;
        if (!item->icon().isNull()) {
            const QPixmap picture = item->icon().pixmap(iconSize());
            const QPoint at(cell.left(), cell.top() + (cell.height() - iconSize().height()) / 2);
            painter.drawPixmap(at, picture);
        }
        painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, item->text());
    }
}
