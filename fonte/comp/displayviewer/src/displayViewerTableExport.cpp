#include "displayViewerTableExport.h"

#include "callStack.h"
#include "pdmStyleFormatScope.h"
#include "pdmStyleUtils.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QStringList>
#include <QTableView>
#include <QTextStream>
#include <QTreeView>
#include <QVector>

namespace {

// The wait cursor for the life of the export.
class TableExportWaitCursor
{
public:
    TableExportWaitCursor()
    {
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~TableExportWaitCursor()
    {
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            QGuiApplication::restoreOverrideCursor();
    }
    TableExportWaitCursor(const TableExportWaitCursor &) = delete;
    TableExportWaitCursor &operator=(const TableExportWaitCursor &) = delete;
};

// Appends the rows' lines to out, each after a line feed once a line is there.
void tableExportRows(const QAbstractItemModel *model, const QItemSelectionModel *selection, const QModelIndex &parent,
                     const QVector<bool> &columns, bool selectedOnly, bool rowTitles, char separator, QString *out,
                     bool *started)
{
    const QChar sep = QLatin1Char(separator);
    const int rows = model->rowCount(parent);
    QString line;
    for (int r = 0; r < rows; ++r) {
        line.clear();
        bool taken = false;
        if (rowTitles) {
            line += DisplayViewerTableExport::escapeCsvField(
                model->headerData(r, Qt::Vertical, Qt::DisplayRole).toString(), separator);
            line += sep;
        }
        if (parent.isValid()) {
            line += DisplayViewerTableExport::escapeCsvField(parent.data(Qt::DisplayRole).toString(), separator);
            line += sep;
        }
        for (int c = 0; c < columns.size(); ++c) {
            if (!columns.at(c))
                continue;
            const QModelIndex cell = model->index(r, c, parent);
            if (selectedOnly && !(selection && selection->isSelected(cell))) {
                line += sep;
                continue;
            }
            line += DisplayViewerTableExport::escapeCsvField(cell.data(Qt::DisplayRole).toString(), separator);
            line += sep;
            taken = true;
        }
        if (!selectedOnly || taken) {
            line.chop(1);
            if (*started)
                out->append(QLatin1Char('\n'));
            out->append(line);
            *started = true;
        }
    }
}

} // namespace

QString DisplayViewerTableExport::escapeCsvField(const QString &text, char fieldSeparator)
{
    CALL_STACK_SCOPE("DisplayViewerTableExport::escapeCsvField");
    const QChar quote = QLatin1Char('"');
    if (!text.contains(QLatin1Char(fieldSeparator)) && !text.contains(quote) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    QString doubled = text;
    doubled.replace(quote, QStringLiteral("\"\""));
    return quote + doubled + quote;
}

QString DisplayViewerTableExport::buildExportText(QAbstractItemView *view, bool selectedOnly, bool columnTitles,
                                                  bool rowTitles, char fieldSeparator, const QSet<int> &excluded)
{
    CALL_STACK_SCOPE("DisplayViewerTableExport::buildExportText");
    if (!view || !view->model())
        return QString();
    if (excluded.contains(-1))
        rowTitles = false;
    const QAbstractItemModel *model = view->model();
    const int n = model->columnCount();
    auto *table = qobject_cast<QTableView *>(view);
    auto *tree = qobject_cast<QTreeView *>(view);
    const QItemSelectionModel *selection = view->selectionModel();
    QVector<bool> columns(n, true);
    if (selectedOnly) {
        if (!selection || !selection->hasSelection())
            return QString();
        for (int c = 0; c < n; ++c) {
            bool hit = table ? selection->columnIntersectsSelection(c, QModelIndex()) : false;
            for (int top = 0; tree && !hit && top < model->rowCount(); ++top)
                hit = selection->columnIntersectsSelection(c, model->index(top, 0));
            columns[c] = hit;
        }
    }
    for (int c = 0; c < n; ++c) {
        if ((table && table->isColumnHidden(c)) || (tree && tree->isColumnHidden(c)) || excluded.contains(c))
            columns[c] = false;
    }
    const QChar sep = QLatin1Char(fieldSeparator);
    QString text;
    bool titled = false;
    if (columnTitles) {
        QString line;
        if (rowTitles)
            line += sep;
        if (tree)
            line += escapeCsvField(QCoreApplication::translate("DisplayViewerExportTableDlg", "Tipo"), fieldSeparator)
                    + sep;
        for (int c = 0; c < n; ++c) {
            if (columns.at(c))
                line += escapeCsvField(model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(),
                                       fieldSeparator)
                        + sep;
        }
        line.chop(1);
        text = line;
        titled = true;
    }
    text.reserve(text.size() + model->rowCount() * (n + 1) * 8);
    if (tree) {
        for (int top = 0; top < model->rowCount(); ++top)
            tableExportRows(model, selection, model->index(top, 0), columns, selectedOnly, rowTitles, fieldSeparator,
                            &text, &titled);
    } else {
        tableExportRows(model, selection, QModelIndex(), columns, selectedOnly, rowTitles, fieldSeparator, &text,
                        &titled);
    }
    return text;
}

bool DisplayViewerTableExport::exportTable(QAbstractItemView *view, bool toFile, const QString &fileName,
                                           bool selectedOnly, bool keepFormat, bool columnTitles, bool rowTitles,
                                           char decimalSeparator, char fieldSeparator, const QSet<int> &excluded,
                                           QString *message)
{
    CALL_STACK_SCOPE("DisplayViewerTableExport::exportTable");
    TableExportWaitCursor wait;
    if (excluded.contains(-1))
        rowTitles = false;
    QString text;
    {
        // Put back afterwards, whatever happens while the text is built.
        PdmStyleUtils::FormatScope format(keepFormat ? PdmStyleUtils::fullPrecision() : true,
                                          decimalSeparator != '.' ? decimalSeparator
                                                                  : PdmStyleUtils::decimalSeparator());
        text = buildExportText(view, selectedOnly, columnTitles, rowTitles, fieldSeparator, excluded);
    }
    if (toFile) {
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            if (message)
                *message = QCoreApplication::translate("DisplayViewerExportTableDlg", "Erro criando arquivo [%1].")
                               .arg(QDir::toNativeSeparators(fileName));
            return false;
        }
        QTextStream stream(&file);
        stream.setEncoding(QStringConverter::System);
        stream.setGenerateByteOrderMark(false);
        stream << text;
        stream.flush();
        file.close();
    } else if (QClipboard *clipboard = QGuiApplication::clipboard()) {
        clipboard->setText(text);
    }
    return true;
}
