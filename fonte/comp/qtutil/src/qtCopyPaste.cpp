/*
 * Moves cell data between item views and the clipboard as lines of tab-separated fields, with
 * payloads under type names from the model beside the plain text. Copying walks the selected cells
 * and quotes text that would break the layout; cutting also writes an empty value to them. Pasting
 * splits the text with a scanner that is shared with the block measuring, and writes the fields
 * from the current cell on through the model given at construction. The paste loops gather their
 * errors in m_message and show them in one box at the end.
 */
#include "qtCopyPaste.h"

#include "qtBaseModel.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QMimeData>
#include <QPersistentModelIndex>
#include <QTableView>
#include <QTreeView>

#include <utility>

namespace {

const QString kCopyPastePlainText = QStringLiteral("text/plain");

bool copyPasteIsBlankOutsideSeparators(QChar c)
{
    // Tab and line feed must not be skipped, since they end fields. A carriage return does count
    // as blank, so "a\r\nb" still gives the fields "a" and "b".
    return c.isSpace() && c != QLatin1Char('\t') && c != QLatin1Char('\n');
}

QString copyPasteWarningTitle()
{
    return QCoreApplication::translate("QtCopyPaste", "Aviso...");
}

} // namespace

QtCopyPaste::QtCopyPaste(QtBaseModel *model)
    : m_model(model)
{
}

QString QtCopyPaste::removeSeparators(const QString &text)
{
    // Blanks at either end need quotes too, because the scanner trims unquoted fields. The empty
    // check comes first, as front() and back() need at least one character.
    const bool needsQuotes = text.contains(QLatin1Char('\t')) || text.contains(QLatin1Char('\n'))
                             || text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('"'))
                             || (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace()));
    if (!needsQuotes)
        return text;
    QString quoted = text;
    // Inner quotes are doubled before the outer pair is added, or the outer pair would be doubled
    // as well. The text say "hi" becomes "say ""hi""".
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

namespace {

// Walks the fields of pasted text and gives each with what ended it; the values are made only
// when Values is true (counting the block needs the ends alone).
template <bool Values, class OnField>
void copyPasteScanFields(const QString &text, OnField onField)
{
    // Empty text has no field at all, whereas a lone tab has two empty ones.
    if (text.isEmpty())
        return;
    const int n = int(text.size());
    int i = 0;
    for (;;) {
        // Blanks before the field are not part of it.
        while (i < n && copyPasteIsBlankOutsideSeparators(text.at(i)))
            ++i;
        QString value;
        if (i < n && text.at(i) == QLatin1Char('"')) {
            // A quoted field runs to the lone closing quote; a doubled quote is one quote.
            ++i;
            // Inside quotes a tab or line feed is ordinary text. If the closing quote is absent,
            // the field runs to the end of the text.
            while (i < n) {
                const QChar c = text.at(i);
                if (c == QLatin1Char('"')) {
                    if (i + 1 < n && text.at(i + 1) == QLatin1Char('"')) {
                        if (Values)
                            value += c;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                if (Values)
                    value += c;
                ++i;
            }
            // Whatever stands between the closing quote and the next separator is trimmed and
            // joined to the value: "a" followed by b gives ab.
            const int restStart = i;
            while (i < n && text.at(i) != QLatin1Char('\t') && text.at(i) != QLatin1Char('\n'))
                ++i;
            if (Values)
                value += text.mid(restStart, i - restStart).trimmed();
        } else {
            const int start = i;
            while (i < n && text.at(i) != QLatin1Char('\t') && text.at(i) != QLatin1Char('\n'))
                ++i;
            if (Values)
                value = text.mid(start, i - start).trimmed();
        }
        if (i >= n) {
            onField(std::move(value), QtCopyPaste::Field::EndOfText);
            break;
        }
        // The loops above stop at a tab or a line feed, so a character that is not a tab must be a
        // line feed here.
        const bool lineFeed = text.at(i) != QLatin1Char('\t');
        ++i;
        // Spreadsheets end every line, the last one too, with a line feed: that ends the block
        // instead of writing an empty value over the cell below it.
        if (lineFeed && i >= n) {
            onField(std::move(value), QtCopyPaste::Field::EndOfText);
            break;
        }
        onField(std::move(value), lineFeed ? QtCopyPaste::Field::LineFeed : QtCopyPaste::Field::Tab);
    }
}

} // namespace

// Unless the text is empty, the last field carries EndOfText, which the table paste relies on to
// stop. "a\tb\nc\n" gives a with Tab, b with LineFeed and c with EndOfText.
QList<QtCopyPaste::Field> QtCopyPaste::splitFields(const QString &text)
{
    QList<Field> fields;
    copyPasteScanFields<true>(text, [&fields](QString &&value, Field::End end) {
        fields.append({std::move(value), end});
    });
    return fields;
}

void QtCopyPaste::blockSize(const QString &text, int &rows, int &columns)
{
    rows = 0;
    columns = 0;
    if (text.isEmpty())
        return;
    // Counting starts at one row because the last line ends with EndOfText and not with LineFeed.
    // "a\tb\nc" gives 2 rows and 2 columns: the first line ends with running at 2, the second with
    // running at 1.
    rows = 1;
    int running = 0;
    copyPasteScanFields<false>(text, [&](QString &&, Field::End end) {
        ++running;
        if (end == Field::LineFeed) {
            ++rows;
            columns = qMax(columns, running);
            running = 0;
        }
    });
    // The last line has no LineFeed to fold its count into columns, so that happens here.
    columns = qMax(columns, qMax(running, 1));
}

void QtCopyPaste::addError(const QString &error)
{
    if (error.isEmpty())
        return;
    // The line feed is stored with the error and is part of the search, so an error repeated for
    // many cells takes up one line in the box.
    const QString line = error + QLatin1Char('\n');
    if (!m_message.contains(line))
        m_message += line;
}

void QtCopyPaste::showMessage(QWidget *widget)
{
    if (m_message.isEmpty())
        return;
    QString text = m_message;
    // Drops the line feed that addError put after the last error.
    text.chop(1);
    QMessageBox::warning(widget, copyPasteWarningTitle(), text);
}

void QtCopyPaste::doCopy(QAbstractItemView *view, bool cut)
{
    if (!view || !view->model() || !view->selectionModel())
        return;
    QAbstractItemModel *model = view->model();
    QItemSelectionModel *selection = view->selectionModel();
    if (!selection->hasSelection())
        return;
    QTableView *table = qobject_cast<QTableView *>(view);
    QTreeView *tree = qobject_cast<QTreeView *>(view);

    const int columnCount = model->columnCount();
    // A column is copied when it has a selected cell somewhere the test below looks. The same
    // columns then serve all rows, which keeps the fields of different rows lined up.
    QList<bool> copied(columnCount, false);
    for (int c = 0; c < columnCount; ++c) {
        if (table) {
            copied[c] = selection->columnIntersectsSelection(c, QModelIndex());
        } else {
            // In views other than tables the cells are looked for under the top-level rows, and
            // the search for a column stops at the first hit.
            for (int r = 0; r < model->rowCount() && !copied[c]; ++r)
                copied[c] = selection->columnIntersectsSelection(c, model->index(r, 0));
        }
        // A hidden column is left out even when its cells are selected, so the text matches what
        // the user sees.
        if ((table && table->isColumnHidden(c)) || (tree && tree->isColumnHidden(c)))
            copied[c] = false;
    }

    QStringList rows;
    QMap<QString, QByteArray> internal;
    if (table) {
        copyRowsDataToString(model, selection, QModelIndex(), copied, rows, internal, cut, false, view);
    } else {
        // The top-level rows serve as parents here: their children are copied, not the rows
        // themselves.
        for (int r = 0; r < model->rowCount(); ++r)
            copyRowsDataToString(model, selection, model->index(r, 0), copied, rows, internal, cut, true, view);
    }

    QMimeData *mime = new QMimeData;
    mime->setText(rows.join(QLatin1Char('\n')));
    for (auto it = internal.cbegin(); it != internal.cend(); ++it)
        mime->setData(it.key(), it.value());
    // The clipboard takes ownership of mime, so it must not be deleted here.
    QApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
}

// Appends one text line for each row under parent that has a selected cell in a copied column,
// then goes down into the children when descend is set. An unselected cell in such a row leaves an
// empty field to hold its place: with columns 0 and 2 copied and just "x" in column 2 selected,
// the line is a tab followed by x.
void QtCopyPaste::copyRowsDataToString(QAbstractItemModel *model, QItemSelectionModel *selection,
                                       const QModelIndex &parent, const QList<bool> &copied,
                                       QStringList &rows, QMap<QString, QByteArray> &internal, bool cut,
                                       bool descend, QWidget *widget)
{
    QList<QModelIndex> cutCells;
    bool report = false;
    const int rowCount = model->rowCount(parent);
    const int columnCount = model->columnCount(parent);
    for (int r = 0; r < rowCount; ++r) {
        QString row;
        bool anySelected = false;
        for (int c = 0; c < columnCount; ++c) {
            if (c >= copied.size() || !copied.at(c))
                continue;
            const QModelIndex cell = model->index(r, c, parent);
            if (selection->isSelected(cell)) {
                anySelected = true;
                row += removeSeparators(cell.data(Qt::EditRole).toString());
                row += QLatin1Char('\t');
                QString type;
                QVariant value;
                if (m_model && m_model->internalDataType(cell, type, value)) {
                    QByteArray &bytes = internal[type];
                    const QByteArray payload = value.toString().toUtf8();
                    // The first payload of a type loses its first byte and later ones are added
                    // whole, so a payload is expected to start with a separator: ";A" and ";B"
                    // join to "A;B".
                    bytes += bytes.isEmpty() ? payload.mid(1) : payload;
                }
                // The cell is emptied after its text and payload were read above; the other way
                // round the clipboard would receive blanks.
                if (cut && m_model) {
                    QString error;
                    // An error already in m_message is not added again and does not set report, so
                    // the box below opens when this call met a new error.
                    if (!m_model->setDataBaseModel(cell, QString(), QMap<QString, QByteArray>(), error)
                        && !error.isEmpty() && !m_message.contains(error + QLatin1Char('\n'))) {
                        m_message += error + QLatin1Char('\n');
                        report = true;
                    }
                    cutCells.append(cell);
                }
            } else {
                row += QLatin1Char('\t');
            }
        }
        if (anySelected) {
            // Each copied column added a tab after its field, which is one more than the
            // separators needed.
            row.chop(1);
            rows.append(row);
        }
        // Children hang from column 0, so that cell is asked about them whichever columns are
        // copied. They follow directly after their parent's line.
        const QModelIndex first = model->index(r, 0, parent);
        if (descend && model->hasChildren(first))
            copyRowsDataToString(model, selection, first, copied, rows, internal, cut, true, widget);
    }
    if (cut && m_model) {
        // The cells cut under this parent are announced together once the loop is done, including
        // those whose write was refused.
        m_model->callUpdateCells(cutCells);
        if (report) {
            QString text = m_message;
            text.chop(1);
            QMessageBox::warning(widget, copyPasteWarningTitle(), text, QMessageBox::Ok);
        }
    }
}

bool QtCopyPaste::readClipboard(QString &text, QMap<QString, QByteArray> &internal) const
{
    const QMimeData *mime = QApplication::clipboard()->mimeData(QClipboard::Clipboard);
    text = QApplication::clipboard()->text();
    internal.clear();
    if (!mime)
        return false;
    const QStringList formats = mime->formats();
    // With a single format there is no payload to hand on. With two or more, whatever is not plain
    // text is passed to the model, including formats from other programs such as text/html, so the
    // model has to pick out the ones it knows.
    if (formats.size() >= 2) {
        for (const QString &format : formats) {
            if (format == kCopyPastePlainText)
                continue;
            internal.insert(format, mime->data(format));
        }
    }
    return true;
}

bool QtCopyPaste::pasteInternalOnly(const QModelIndex &index, const QMap<QString, QByteArray> &internal,
                                    QWidget *widget)
{
    QString error;
    // A refusal without an error text stays silent.
    if (!m_model->setDataBaseModel(index, QString(), internal, error) && !error.isEmpty())
        QMessageBox::warning(widget, copyPasteWarningTitle(), error);
    m_model->clearPositions();
    return true;
}

void QtCopyPaste::doPaste(QAbstractItemView *view, bool lithoTree)
{
    if (!m_model || !view || !view->model() || !view->selectionModel())
        return;
    // A selection is required, but the paste starts at the current index, which need not be the
    // top left cell of the selection.
    if (!view->selectionModel()->hasSelection())
        return;
    const QModelIndex current = view->currentIndex();
    if (lithoTree) {
        wrtieDataOnLithoTree(current, view->model(), view);
    } else if (QTableView *table = qobject_cast<QTableView *>(view)) {
        writeDataOnTable(current.row(), current.column(), view->model(), table);
    } else if (QTreeView *tree = qobject_cast<QTreeView *>(view)) {
        writeDataOnTree(current, view->model(), tree);
    }
}

void QtCopyPaste::writeField(const QModelIndex &target, const QString &value,
                             const QMap<QString, QByteArray> &internal, QList<QModelIndex> *changed,
                             QAbstractItemModel *model)
{
    if (!target.isValid())
        return;
    // The model works on its own indexes, so an index of a proxy, such as a sorted or filtered
    // view, has to be mapped back first.
    QModelIndex source = target;
    if (QAbstractProxyModel *proxy = qobject_cast<QAbstractProxyModel *>(model))
        source = proxy->mapToSource(target);
    QString error;
    if (!m_model->setDataBaseModel(source, value, internal, error))
        addError(error);
    // The cell is listed even if its write was refused, so the later update covers every valid
    // target that was tried.
    if (changed)
        changed->append(source);
}

void QtCopyPaste::writeDataOnTable(int row, int column, QAbstractItemModel *model, QTableView *table)
{
    QString text;
    QMap<QString, QByteArray> internal;
    readClipboard(text, internal);
    // Without text there may still be a payload; it goes to the single starting cell.
    if (text.isEmpty()) {
        if (!internal.isEmpty())
            pasteInternalOnly(model->index(row, column), internal, table);
        return;
    }
    QAbstractProxyModel *proxy = qobject_cast<QAbstractProxyModel *>(model);
    QModelIndex target = model->index(row, column);
    QList<QModelIndex> changed;
    const QList<Field> fields = splitFields(text);
    for (int i = 0; i < fields.size(); ++i) {
        const Field &field = fields.at(i);
        writeField(target, field.value, internal, &changed, model);
        if (field.end == Field::EndOfText)
            break;
        // The next field goes into the neighbouring column as long as the model finds one.
        if (field.end == Field::Tab && m_model->nextColumn(target, proxy))
            continue;
        if (field.end == Field::Tab) {
            // The line is wider than the table: drop the rest of it, its line feed included.
            int j = i + 1;
            // Looks for the field that closes the line. With two columns and "a\tb\tc\td\ne", the
            // move after b fails at i = 1; c is skipped, j stops at d, and e opens the next row.
            while (j < fields.size() && fields.at(j).end == Field::Tab)
                ++j;
            if (j >= fields.size() || fields.at(j).end == Field::EndOfText)
                break;
            // The loop's own increment then steps from the closing field to the first field of the
            // next line.
            i = j;
        }
        // The starting column is passed so that each line begins at the left edge of the block.
        // When there is no further row, the rest of the text is dropped.
        if (!m_model->nextRow(target, column, proxy))
            break;
    }
    m_model->callUpdateCells(changed);
    showMessage(table);
    m_model->clearPositions();
}

void QtCopyPaste::writeDataOnTree(const QModelIndex &current, QAbstractItemModel *model, QTreeView *tree)
{
    QString text;
    QMap<QString, QByteArray> internal;
    readClipboard(text, internal);
    if (text.isEmpty()) {
        if (!internal.isEmpty())
            pasteInternalOnly(current, internal, tree);
        return;
    }
    // Rows and columns are counted among the siblings of the current cell, so the paste does not
    // go down into children or over to another parent.
    const QModelIndex parent = current.parent();
    int row = current.row();
    int column = current.column();
    const QList<Field> fields = splitFields(text);
    for (const Field &field : fields) {
        // A field that falls outside is skipped while row and column keep counting, so the fields
        // after it still land in their own places.
        if (row >= 0 && column >= 0 && row < model->rowCount(parent) && column < model->columnCount(parent)) {
            QString error;
            if (!m_model->setDataBaseModel(model->index(row, column, parent), field.value, internal, error))
                addError(error);
        }
        if (field.end == Field::Tab) {
            ++column;
        } else if (field.end == Field::LineFeed) {
            ++row;
            column = current.column();
        }
    }
    showMessage(tree);
    m_model->clearPositions();
}

void QtCopyPaste::wrtieDataOnLithoTree(const QModelIndex &current, QAbstractItemModel *model, QWidget *widget)
{
    // Targets are siblings under one parent, so a top-level cell is refused before the clipboard
    // is read.
    if (!current.parent().isValid()) {
        QMessageBox::warning(widget, copyPasteWarningTitle(),
                             QCoreApplication::translate("QtCopyPaste",
                                                         "A célula selecionada não pode ser alvo desse tipo de "
                                                         "operação. Por favor, selecione outra célula."));
        return;
    }
    QAbstractProxyModel *proxy = qobject_cast<QAbstractProxyModel *>(model);
    auto toSource = [proxy](const QModelIndex &index) { return proxy ? proxy->mapToSource(index) : index; };

    QString text;
    QMap<QString, QByteArray> internal;
    readClipboard(text, internal);
    int rows = 0;
    int columns = 0;
    QtBaseModel::getNeededSpace(rows, columns, text);

    const QModelIndex parent = current.parent();
    // The targets are collected before rows are added. Persistent indexes follow their cells when
    // the insertion shifts rows, which plain indexes would not.
    QList<QPersistentModelIndex> targets;
    for (int r = current.row(); r < current.row() + rows && r < model->rowCount(parent); ++r) {
        // Goes row by row and left to right, the order in which splitFields lists the fields, and
        // stops at the last existing column.
        for (int c = current.column(); c < current.column() + columns && c < model->columnCount(parent); ++c)
            targets.append(QPersistentModelIndex(toSource(model->index(r, c, parent))));
    }

    // The current row counts as available: with 10 rows and current row 8 there are 2, so a block
    // of 5 rows lacks 3.
    const int available = model->rowCount(parent) - current.row();
    if (available < rows) {
        const QMessageBox::StandardButton answer = QMessageBox::question(
            widget, QCoreApplication::translate("QtBaseModel", "Não há linhas suficientes..."),
            QCoreApplication::translate("QtBaseModel",
                                        "Não existem linhas suficientes para transferir o texto para o local "
                                        "desejado. Deseja adicionar as linhas necessárias, em vez de truncar o "
                                        "texto?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        // On No, the targets stay limited to the rows that exist and the surplus values are not
        // written.
        if (answer == QMessageBox::Yes) {
            int asked = rows - available;
            QString error;
            // Rows refused are not there: the last rows that were must not take their values.
            const bool added = m_model->canAddRows(widget, current, asked, error);
            const QModelIndex source = toSource(current);
            const QAbstractItemModel *sourceModel = source.model();
            if (!added)
                addError(error);
            if (added && sourceModel) {
                QList<int> sourceColumns;
                for (int c = current.column(); c < current.column() + columns; ++c) {
                    // Columns are looked up through the proxy, since its order may differ from the
                    // source. Those without a source column and repeated ones are left out.
                    const int s = toSource(model->index(0, c, parent)).column();
                    if (s >= 0 && !sourceColumns.contains(s))
                        sourceColumns.append(s);
                }
                const int newCount = sourceModel->rowCount(source.parent());
                // The new rows are taken to be the last ones under the parent: with 3 rows lacking
                // and a new count of 13, these are rows 10 to 12. qMax keeps the start from going
                // below zero.
                for (int r = qMax(0, newCount - (rows - available)); r < newCount; ++r) {
                    for (int s : sourceColumns)
                        targets.append(QPersistentModelIndex(source.sibling(r, s)));
                }
            }
        }
    }

    const QList<Field> fields = splitFields(text);
    for (int k = 0; k < targets.size(); ++k) {
        QString error;
        // Targets beyond the last field receive an empty value.
        const QString value = k < fields.size() ? fields.at(k).value : QString();
        if (!m_model->setDataBaseModel(QModelIndex(targets.at(k)), value, internal, error))
            addError(error);
    }
    showMessage(widget);
    m_model->clearPositions();
}
