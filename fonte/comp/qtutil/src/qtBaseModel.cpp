/*
 * Supplies a table model's fallback answers to paste and cell movement. Adding rows, typed data
 * and setting data are refused here, the first with a message for the user. canPasteData ties the
 * pieces together: it measures the clipboard block through getNeededSpace, compares it with the
 * room from the target cell to the table's end, and asks canAddRows or supportDataType for the
 * final word. A false result from either of those two comes with its reason in error.
 */
#include "qtBaseModel.h"

#include "qtCopyPaste.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QMessageBox>

void QtBaseModel::clearPositions()
{
    m_positions.clear();
}

bool QtBaseModel::canAddRows(QWidget *, const QModelIndex &, int &, QString &error)
{
    error = QCoreApplication::translate("QtBaseModel", "Tabela não permite a inserção de linhas.");
    return false;
}

// False means no typed value: the type name and the value are left as the caller passed them.
bool QtBaseModel::internalDataType(const QModelIndex &, QString &, QVariant &)
{
    return false;
}

bool QtBaseModel::setDataBaseModel(const QModelIndex &, const QString &, const QMap<QString, QByteArray> &,
                                   QString &)
{
    return false;
}

// Moves index one column right within its row and parent. At the last column it returns false and
// leaves index alone: with 4 columns, 2 becomes 3, and the next call fails with index still on 3.
bool QtBaseModel::nextColumn(QModelIndex &index, QAbstractItemModel *model)
{
    if (!index.isValid() || !model || index.column() + 1 >= model->columnCount())
        return false;
    index = model->index(index.row(), index.column() + 1, index.parent());
    return true;
}

// The column is passed in rather than taken from index, so a caller that has walked right along a
// row can come back to its starting column on the next one.
bool QtBaseModel::nextRow(QModelIndex &index, int column, QAbstractItemModel *model)
{
    if (!index.isValid() || !model || index.row() + 1 >= model->rowCount())
        return false;
    index = model->index(index.row() + 1, column, index.parent());
    return true;
}

void QtBaseModel::callUpdateCells(const QList<QModelIndex> &)
{
}

bool QtBaseModel::supportDataType(const QClipboard *, QString &error)
{
    error = QCoreApplication::translate("QtBaseModel", "Tabela não suporta os dados desejados.");
    return false;
}

void QtBaseModel::getNeededSpace(int &rows, int &columns, const QString &text)
{
    // Counted without making the fields, which the paste makes again.
    QtCopyPaste::blockSize(text, rows, columns);
}

bool QtBaseModel::canPasteData(QWidget *parent, const QModelIndex &index, QString &error, bool byColumns,
                               bool spareLastRow)
{
    const QString text = QApplication::clipboard()->text();
    int rows = 0;
    int columns = 0;
    getNeededSpace(rows, columns, text);
    const QAbstractItemModel *model = index.model();
    // The target cell's own row counts as room: in a table of 10 rows, row 7 leaves 3. An invalid
    // index has no model and so leaves none.
    int availableRows = model ? model->rowCount(index.parent()) - index.row() : 0;
    // The spared last row is not offered to the paste: the 3 rows above become 2, and a block of 4
    // rows then misses 2.
    if (spareLastRow && availableRows > 0)
        --availableRows;
    const int availableColumns = model ? model->columnCount(index.parent()) - index.column() : 0;

    int missing = 0;
    QString title;
    QString question;
    // Only one direction is checked per call: columns when byColumns is set, rows otherwise. An
    // excess in the other direction raises no question.
    if (byColumns) {
        if (columns > availableColumns) {
            missing = columns - availableColumns;
            title = QCoreApplication::translate("QtBaseModel", "Não há colunas suficientes...");
            question = QCoreApplication::translate(
                "QtBaseModel", "Não existem colunas suficientes para transferir o texto para o local desejado. "
                               "Deseja adicionar as colunas necessárias, em vez de truncar o texto?");
        }
    } else if (rows > availableRows) {
        missing = rows - availableRows;
        title = QCoreApplication::translate("QtBaseModel", "Não há linhas suficientes...");
        question = QCoreApplication::translate(
            "QtBaseModel", "Não existem linhas suficientes para transferir o texto para o local desejado. "
                           "Deseja adicionar as linhas necessárias, em vez de truncar o texto?");
    }
    if (missing > 0) {
        const QMessageBox::StandardButton answer = QMessageBox::question(
            parent, title, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (answer == QMessageBox::Yes)
            return canAddRows(parent, index, missing, error);
        // No accepts the truncated paste, so the answer is still true; only Yes needs the table to
        // grow.
        return true;
    }
    return supportDataType(QApplication::clipboard(), error);
}
