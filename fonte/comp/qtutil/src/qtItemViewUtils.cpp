/*
 * Builds image filters for file dialogs, turns a selection into merged row ranges, and delays a
 * message box until a cell edit is over. Both filter functions share the same build and join
 * steps; one takes the formats from its caller, the other uses the list reported by the image
 * reader. The delayed show goes through the event queue, closes editors still open in visible item
 * views, and then runs the caller's function.
 */
#include "qtItemViewUtils.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QCoreApplication>
#include <QImageReader>
#include <QItemSelectionModel>
#include <QMetaObject>

#include <algorithm>

namespace {

// The context string is part of the lookup key, so translations filed under it are lost if it
// changes.
QString itemViewUtilsTr(const char *text)
{
    return QCoreApplication::translate("QtImageFileFilter", text);
}

struct ItemViewUtilsFilterParts
{
    // Ends with ";;", so another entry has to follow it.
    QString allImages;
    // Carries no ";;" at either end; the join relies on that.
    QString perFormat;
};

ItemViewUtilsFilterParts itemViewUtilsBuildParts(const QList<QByteArray> &formats)
{
    ItemViewUtilsFilterParts parts;
    QString patterns;
    for (const QByteArray &format : formats)
        patterns += QStringLiteral("*.%1 ").arg(QString::fromLatin1(format));
    parts.allImages = itemViewUtilsTr("Todos os arquivos de imagem (%1);;").arg(patterns.trimmed());

    // Formats still without an entry. Each named group takes its own out, and the loop at the end
    // gives the rest a generic entry.
    QList<QByteArray> remaining = formats;
    auto take = [&remaining](const char *name) {
        const bool had = remaining.contains(QByteArray(name));
        remaining.removeAll(QByteArray(name));
        return had;
    };
    // Added whether or not png is in the list, so the final chop finds a separator to cut even for
    // an empty list.
    QString entries = itemViewUtilsTr("Arquivos PNG (*.png);;");
    take("png");
    // Taking both spellings keeps the loop below from adding a second entry for jpeg.
    if (remaining.contains("jpg")) {
        entries += itemViewUtilsTr("Arquivos JPEG (*.jpg *.jpeg);;");
        take("jpg");
        take("jpeg");
    }
    if (remaining.contains("tiff")) {
        entries += itemViewUtilsTr("Arquivos TIFF (*.tif *.tiff);;");
        take("tif");
        take("tiff");
    }
    if (take("gif"))
        entries += itemViewUtilsTr("Arquivos GIF (*.gif);;");
    if (take("bmp"))
        entries += itemViewUtilsTr("Arquivos BMP (*.bmp);;");
    if (remaining.contains("svg")) {
        entries += itemViewUtilsTr("Arquivos SVG (*.svg *.svgz);;");
        take("svg");
        take("svgz");
    }
    // For example, webp gives "Arquivos WEBP (*.webp);;" before translation.
    for (const QByteArray &format : remaining) {
        const QString name = QString::fromLatin1(format);
        entries += itemViewUtilsTr("Arquivos %1 (*.%2);;").arg(name.toUpper(), name);
    }
    entries.chop(2);
    parts.perFormat = entries;
    return parts;
}

QString itemViewUtilsJoin(const ItemViewUtilsFilterParts &parts, bool withAllImages, bool withAllFiles)
{
    QString filter;
    if (withAllImages)
        filter += parts.allImages;
    filter += parts.perFormat;
    if (withAllFiles)
        filter += itemViewUtilsTr(";;Todos os arquivos (*.*)");
    return filter;
}

// The view's state and its closeEditor slot are protected: reached through member pointers
// named in a derived class, never through an object of it.
class ItemViewUtilsEditorAccess : public QAbstractItemView
{
public:
    // Closes the editor the view is editing in (not its persistent editors or index widgets),
    // without committing it: one that Tab opened on the next cell holds nothing typed yet.
    static void closeOpenEditor(QAbstractItemView *view)
    {
        const auto state = &ItemViewUtilsEditorAccess::state;
        if ((view->*state)() != QAbstractItemView::EditingState)
            return;
        QWidget *editor = view->indexWidget(view->currentIndex());
        if (!editor)
            return;
        const auto close = &ItemViewUtilsEditorAccess::closeEditor;
        (view->*close)(editor, QAbstractItemDelegate::NoHint);
    }
};

void itemViewUtilsCloseOpenEditors()
{
    // Without a QApplication there are no widgets to go through.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    for (QWidget *widget : QApplication::allWidgets()) {
        auto *view = qobject_cast<QAbstractItemView *>(widget);
        if (view && view->isVisible())
            ItemViewUtilsEditorAccess::closeOpenEditor(view);
    }
}

} // namespace

QString imageFileFilterFor(const QList<QByteArray> &formats, bool withAllImages, bool withAllFiles)
{
    return itemViewUtilsJoin(itemViewUtilsBuildParts(formats), withAllImages, withAllFiles);
}

QString imageFileFilter(bool withAllImages, bool withAllFiles)
{
    // Built on the first call and kept, so the format list and its translated texts stay as they
    // were then.
    static const ItemViewUtilsFilterParts parts = itemViewUtilsBuildParts(QImageReader::supportedImageFormats());
    return itemViewUtilsJoin(parts, withAllImages, withAllFiles);
}

// Returns inclusive (first, last) pairs in ascending order, with neither overlaps nor touching
// ranges. With a proxy the numbers are source model rows, otherwise rows of the selection's own
// model.
QList<QPair<int, int>> selectedRowRanges(QItemSelectionModel *selection, QAbstractProxyModel *proxy)
{
    QList<QPair<int, int>> ranges;
    if (!selection)
        return ranges;
    // Neighbours in a sorted or filtered view need not be neighbours in the source, so rows are
    // mapped one by one and then sorted: 5, 2, 3 becomes (2,3), (5,5).
    if (proxy) {
        QList<int> rows;
        for (const QModelIndex &index : selection->selectedRows(0))
            rows.append(proxy->mapToSource(index).row());
        std::sort(rows.begin(), rows.end());
        for (const int row : rows) {
            if (!ranges.isEmpty() && row <= ranges.last().second + 1)
                ranges.last().second = qMax(ranges.last().second, row);
            else
                ranges.append(qMakePair(row, row));
        }
        return ranges;
    }
    QList<QPair<int, int>> pairs;
    for (const QItemSelectionRange &range : selection->selection()) {
        // A range covering only some columns does not count unless the whole row is selected.
        if (selection->isRowSelected(range.top(), QModelIndex()))
            pairs.append(qMakePair(range.top(), range.bottom()));
    }
    if (pairs.isEmpty())
        return ranges;
    std::sort(pairs.begin(), pairs.end());
    ranges.append(pairs.first());
    for (int i = 1; i < pairs.size(); ++i) {
        const QPair<int, int> &pair = pairs.at(i);
        // The + 1 joins ranges that merely touch: (1,3) and (4,6) become (1,6), while (1,3) and
        // (5,6) stay apart.
        if (pair.first > ranges.last().second + 1)
            ranges.append(pair);
        else
            ranges.last().second = qMax(ranges.last().second, pair.second);
    }
    return ranges;
}

void showAfterEdit(QObject *context, std::function<void()> show)
{
    // Tab or Backtab has opened the next cell's editor by then: a box over it would take its
    // focus and end it inside the box's event loop.
    QMetaObject::invokeMethod(
        context ? context : QCoreApplication::instance(),
        [show = std::move(show)]() {
            itemViewUtilsCloseOpenEditors();
            show();
        },
        Qt::QueuedConnection);
}
