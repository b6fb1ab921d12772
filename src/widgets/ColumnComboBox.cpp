#include "widgets/ColumnComboBox.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTreeView>

#include <numeric>

namespace {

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
    setView(list);
    for (int column = 0; column < ColumnCount(); ++column)
        list->setColumnWidth(column, m_widths[column]);
    setModelColumn(ColumnCount() - 1);
    view()->setMinimumWidth(ColumnsWidth() + 4);
}

void ColumnComboBox::AddRow(const QStringList& texts, const QIcon& picture) {
    QList<QStandardItem*> cells;
    for (int column = 0; column < ColumnCount(); ++column) {
        auto* cell = new QStandardItem(texts.value(column));
        cell->setEditable(false);
        if (column == 0 && !picture.isNull())
            cell->setIcon(picture);
        cells.append(cell);
    }
    m_model->appendRow(cells);
}

QString ColumnComboBox::Text(int row, int column) const {
    const QStandardItem* cell = m_model->item(row, column);
    return cell ? cell->text() : QString();
}

int ColumnComboBox::ColumnsWidth() const {
    return std::accumulate(m_widths.begin(), m_widths.end(), 0);
}

QSize ColumnComboBox::sizeHint() const {
    QSize size = QComboBox::sizeHint();
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QSize content(ColumnsWidth(), std::max(iconSize().height(), fontMetrics().height()));
    const QSize wanted = style()->sizeFromContents(QStyle::CT_ComboBox, &option, content, this);
    return size.expandedTo(wanted);
}

QSize ColumnComboBox::minimumSizeHint() const {
    return sizeHint();
}

// The frame and the arrow as the style draws them, then the current item's columns.
void ColumnComboBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const int row = currentIndex();
    if (row < 0)
        return;
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    painter.setClipRect(field);
    int left = field.left();
    for (int column = 0; column < ColumnCount(); ++column) {
        const QRect cell(left + kCellPadding, field.top(), m_widths[column] - kCellPadding,
                         field.height());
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
