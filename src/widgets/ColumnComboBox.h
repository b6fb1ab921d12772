#pragma once

#include <QComboBox>
#include <QList>

class QStandardItemModel;

// A drop-down list whose items have several columns of fixed widths, shown side by side both in
// the list and in the closed box. A column may hold a picture instead of a text. The text of
// the last column is the item's text (currentText, the accessible name of the choice); that
// column grows to its widest text, so that no text is cut off.
class ColumnComboBox : public QComboBox {
    Q_OBJECT

public:
    ColumnComboBox(const QList<int>& columnWidths, QWidget* parent = nullptr);

    // Adds an item; texts[i] goes into column i; a picture goes into the first column.
    void AddRow(const QStringList& texts, const QIcon& picture = {});
    QString Text(int row, int column) const;
    int ColumnCount() const { return int(m_widths.size()); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int ColumnsWidth() const;
    void FitColumns();

    QList<int> m_widths;
    QStandardItemModel* m_model = nullptr;
};
