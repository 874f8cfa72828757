// Speed of the item-view clipboard: pasting (and copying) a 100,000-cell block of a table.
#include "qtBaseModel.h"
#include "qtCopyPaste.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QTableView>

#include <cstdio>
#include <vector>

namespace {

// A flat table of strings that gives the clipboard code the hooks it needs: writing a cell,
// stepping to the next column or row, and announcing the change. The benchmark pastes a generated
// tab-separated text into it through a view, copies the whole block back out, and compares the two
// texts. The cells are kept in one vector, row after row, so the storage adds little to the times.
class BenchTable : public QAbstractTableModel, public QtBaseModel
{
public:
    BenchTable(int rows, int columns)
        : m_columns(columns)
        , m_cells(size_t(rows) * columns)
    {
    }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        // A cell has no children, so a valid parent gives 0. The row count is derived from the
        // storage, 100,000 / 10 = 10,000, which requires at least one column.
        return parent.isValid() ? 0 : int(m_cells.size() / m_columns);
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : m_columns; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return QVariant();
        // Row by row layout: with 10 columns, row 2 and column 3 is element 23. Widening to size_t
        // first keeps the product from overflowing an int.
        return m_cells[size_t(index.row()) * m_columns + index.column()];
    }
    bool setDataBaseModel(const QModelIndex &index, const QString &value, const QMap<QString, QByteArray> &,
                          QString &) override
    {
        // No signal is sent for a single cell; callUpdateCells announces the change for the table
        // as a whole.
        m_cells[size_t(index.row()) * m_columns + index.column()] = value;
        return true;
    }
    bool nextColumn(QModelIndex &index, QAbstractItemModel *) override
    {
        // At the last column the index is left as it was, and false tells the caller that there is
        // nowhere to go.
        if (index.column() + 1 >= m_columns)
            return false;
        index = this->index(index.row(), index.column() + 1);
        return true;
    }
    bool nextRow(QModelIndex &index, int column, QAbstractItemModel *) override
    {
        if (index.row() + 1 >= rowCount())
            return false;
        // Moves down to the column the caller names, not to the one the index was in.
        index = this->index(index.row() + 1, column);
        return true;
    }
    void callUpdateCells(const QList<QModelIndex> &cells) override
    {
        // One signal covers the whole table however many cells changed, and an empty list sends
        // none.
        if (!cells.isEmpty())
            emit dataChanged(index(0, 0), index(rowCount() - 1, m_columns - 1));
    }

private:
    int m_columns;
    std::vector<QString> m_cells;
};

} // namespace

int main(int argc, char **argv)
{
    // A platform set in the environment is respected; the default has to be in place before the
    // application is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rows = 10000;
    const int columns = 10;

    QString text;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (c)
                text += QLatin1Char('\t');
            // Every tenth cell is a quoted text with a tab in it.
            text += (r * columns + c) % 10 == 3 ? QStringLiteral("\"poço\t%1\"").arg(r) : QString::number(r * 0.25 + c, 'f', 2);
        }
        text += QLatin1Char('\n');
    }
    // Drops the newline after the last row, since the text copied back must match this one
    // exactly.
    text.chop(1);

    BenchTable table(rows, columns);
    QTableView view;
    view.setModel(&table);
    QApplication::clipboard()->setText(text);
    // The paste is given no position of its own, so the top left cell is made current beforehand.
    view.selectionModel()->setCurrentIndex(table.index(0, 0), QItemSelectionModel::ClearAndSelect);

    QElapsedTimer timer;
    timer.start();
    QtCopyPaste(&table).doPaste(&view);
    const double pasteMs = timer.nsecsElapsed() / 1e6;
    // Milliseconds times 1000 over 100,000 cells: 50 ms would print as 0.50 us per cell.
    std::printf("paste of %d x %d = %d cells into a table model: %.1f ms (%.2f us per cell)\n", rows, columns,
                rows * columns, pasteMs, pasteMs * 1000.0 / (rows * columns));

    view.selectionModel()->select(QItemSelection(table.index(0, 0), table.index(rows - 1, columns - 1)),
                                  QItemSelectionModel::ClearAndSelect);
    timer.restart();
    QtCopyPaste(&table).doCopy(&view, false);
    const double copyMs = timer.nsecsElapsed() / 1e6;
    const bool same = QApplication::clipboard()->text() == text;
    std::printf("copy of the same %d cells to the clipboard: %.1f ms (text identical to the pasted one: %s)\n",
                rows * columns, copyMs, same ? "yes" : "no");
    // A difference in the text fails the run; the times do not affect the exit code.
    return same ? 0 : 1;
}
