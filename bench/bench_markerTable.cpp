// The marker table of 5,000 markers in 50 types over 500 wells: the viewer opened and shown
// (limit 300 ms), the rows a scroll asks for (only those on screen), a paste of 5,000 cells and
// a Delete of 1,000 cells, each one undo entry, against the same change made plainly in the same
// run: the pasted text split and read as numbers into the same depth commands for the same
// markers and wells, and the same clearing commands, pushed directly (limit 2x), every
// interaction under 200 ms. The markers' depths after each are compared with the floor's (exit 1
// on a difference).
#include "benchOutputB.h"
#include "benchTiming.h"
#include "markerCatalogueFixture.h"

#include "displayViewerMarkerBaseTreeView.h"
#include "displayViewerMarkerTreeModel.h"
#include "displayViewerMarkerTreeWidget.h"
#include "pdmMarkerTreeProxy.h"
#include "pdmMarkerUpdBaseObjectCommand.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "pdmuUpdMarker.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QSet>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Counts the data requests and the distinct rows they touch.
class BenchCountingProxy : public QIdentityProxyModel
{
public:
    QVariant data(const QModelIndex &index, int role) const override
    {
        ++calls;
        // The column is left out, so the cells of one row count once. A type row has no parent and
        // gives -1: type 3 is (-1, 3), and the marker in its row 7 is (3, 7).
        rows.insert(qMakePair(index.parent().row(), index.row()));
        return QIdentityProxyModel::data(index, role);
    }
    // Mutable because data() is const; main resets both counters just before the scroll.
    mutable int calls = 0;
    mutable QSet<QPair<int, int>> rows;
};

double benchMs(qint64 ns)
{
    return double(ns) / 1e6;
}

// Taken before and after an action, the difference is the number of entries it pushed; a command
// with children counts as one.
int benchUndoCount()
{
    return PdmuUndoManager::instance()->undoStack()->count();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QString error;
    if (!zornaTestInitUnits(&error)) {
        std::printf("%s\n", qPrintable(error));
        return 1;
    }
    const int wells = 500;
    const int types = 50;
    const int perType = 100;
    MarkerTestProject p;
    // The fixture's three wells come first and the loop starts at 3, so a well's position in the
    // list equals the number in its name from B-003 on.
    QList<PdmSharedWell> wellList{p.w1, p.w2, p.w3};
    for (int w = 3; w < wells; ++w) {
        const PdmSharedWell well = markerTestWell(&p.dm, QStringLiteral("B-%1").arg(w, 3, 10, QLatin1Char('0')), 1);
        p.project->addWell(PdmWellHandle(well));
        wellList << well;
    }
    const Unit metres(QStringLiteral("m"));
    p.markers->beginObjectsEdition();
    QList<QStringList> keysOfType;
    for (int t = 0; t < types; ++t) {
        QStringList names, keys;
        QList<double> depths;
        for (int m = 0; m < perType; ++m) {
            // Padding makes text order the same as number order, and the depths rise with m as
            // well. Row r under a type is thus marker r whether the rows are sorted by name or by
            // depth, which the comparisons by key rely on.
            names << QStringLiteral("Topo %1-%2").arg(t).arg(m, 3, 10, QLatin1Char('0'));
            depths << 1000.0 + 10.0 * m;
            keys << QString();
        }
        // Each type in ten wells.
        p.markers->createMarkers(names, wellList.at(t * 10 % wells), depths, metres, 4,
                                 QStringLiteral("Tipo %1").arg(t, 2, 10, QLatin1Char('0')), {}, &keys);
        // Marker 5 in the fourth well of its type (w = 3) lies at 1050 + 3 = 1053.
        for (int w = 1; w < 10; ++w) {
            for (int m = 0; m < perType; ++m)
                p.markers->setWellDepth(keys.at(m), wellList.at((t * 10 + w) % wells), depths.at(m) + w, metres, 4);
        }
        keysOfType << keys;
    }
    p.markers->endObjectsEdition();
    std::printf("catalogue: %d markers in %d types, %d wells\n", types * perType, types, wells);

    // Opening: the viewer made, shown and painted once.
    QElapsedTimer timer;
    timer.start();
    auto viewer = std::make_unique<DisplayViewerMarkerTreeWidget>(p.markers.get(), PdmSharedSemantic(),
                                                                   QSet<PdmSharedWell>(), QSet<QString>());
    // Part of the opening time, not a separate one: the timer runs on through the show and the
    // first paint.
    const qint64 made = timer.nsecsElapsed();
    viewer->resize(1200, 800);
    viewer->show();
    QApplication::processEvents();
    const qint64 open = timer.nsecsElapsed();
    std::printf("table opened and painted: %.1f ms (limit 300 ms), of which made %.1f ms\n", benchMs(open),
                benchMs(made));
    // Set after the opening is measured. The pasted numbers are read against the table's datum and
    // the direct commands use their own, so the two must agree for the depths to match.
    viewer->treeModel()->setWorkDatum(PdmDepthVisualizationMode::SeaLevel, false);

    // Scrolling: the rows asked for during the paints of a scroll.
    DisplayViewerMarkerBaseTreeView *view = viewer->view();
    // Kept to be put back after the scroll, because the paste and the Delete use indexes of the
    // viewer's proxy, which do not belong to the counting model.
    QAbstractItemModel *tableModel = view->model();
    BenchCountingProxy counter;
    counter.setSourceModel(tableModel);
    // setModel drops the expanded state and gives the view a new selection model. That is why the
    // tree is expanded again after each change and the selection model is fetched afresh later.
    view->setModel(&counter);
    view->expandAll();
    QApplication::processEvents();
    // Cleared after the expansion has been painted, so that only the requests of the scroll are
    // counted.
    counter.calls = 0;
    counter.rows.clear();
    timer.start();
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum() / 2);
    // repaint() paints at once, where update() would leave the work to the event loop, outside the
    // measured time.
    view->viewport()->repaint();
    const qint64 scroll = timer.nsecsElapsed();
    // Viewport height over the height of one row, plus one for a row cut at the edge: 700 px with
    // rows of 20 px gives 36. If no row lies at that point the height is 0, and the divisor is
    // held at 1.
    const int visibleRows = view->viewport()->height() / qMax(1, view->visualRect(view->indexAt(QPoint(5, 5))).height()) + 1;
    std::printf("scroll to the middle: %.1f ms (limit 200 ms); %d data calls over %d distinct rows, %d rows on "
                "screen, %d rows in the table\n",
                benchMs(scroll), counter.calls, int(counter.rows.size()), visibleRows, types * (perType + 1));
    view->setModel(tableModel);

    // Paste of 100 rows x 50 depth columns into one type, against the same commands pushed.
    DisplayViewerMarkerBaseTreeModel *model = viewer->treeModel();
    BenchOutputCheck check;
    const PdmDepthVisualizationMode datum(4, false);
    // The depths of the markers in the wells, row by row (none: NaN).
    const auto depthsOf = [&](const QStringList &keys, const QList<PdmSharedWell> &in) {
        std::vector<double> all;
        for (const QString &key : keys) {
            const PdmSharedMarker marker = p.markers->marker(key);
            for (const PdmSharedWell &well : in) {
                double depth = 0.0;
                all.push_back(marker && marker->depth(well, &depth, metres, datum) ? depth : std::nan(""));
            }
        }
        return all;
    };
    PdmMarkerTreeProxy *proxy = viewer->proxy();
    view->expandAll();
    const QModelIndex type0 = proxy->index(0, 0);
    QStringList lines;
    for (int r = 0; r < perType; ++r) {
        QStringList cells;
        // Row 2, column 3 holds 500 + 2 + 1.5 = 503.5. All values are multiples of a half and at
        // most 623.5, so the text carries them exactly.
        for (int c = 0; c < 50; ++c)
            cells << QString::number(500.0 + r + c * 0.5);
        lines << cells.join(QLatin1Char('\t'));
    }
    auto *mime = new QMimeData;
    mime->setText(lines.join(QLatin1Char('\n')));
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    QApplication::clipboard()->setMimeData(mime);
    // The paste spreads right and down from this cell. The type has depths in ten wells, so at
    // least 40 of the 50 columns receive new depths rather than changed ones.
    const QModelIndex start = proxy->index(0, 2, type0);
    view->selectionModel()->setCurrentIndex(start, QItemSelectionModel::ClearAndSelect);
    const int before = benchUndoCount();
    timer.start();
    viewer->pasteHandler();
    const qint64 paste = timer.nsecsElapsed();
    const int pasteEntries = benchUndoCount() - before;
    // The wells of the pasted columns, and the depths the paste left.
    QList<PdmSharedWell> pastedWells;
    // The wells are asked of the table, so the direct commands go to the columns the paste really
    // covered.
    for (int c = 0; c < 50; ++c)
        pastedWells << model->wellOfColumn(start.column() + c);
    const QStringList &rowKeys = keysOfType.at(0);
    // Read before the undo, which puts the old depths back for the direct run to start from.
    std::vector<double> pasted = depthsOf(rowKeys, pastedWells);
    PdmuUndoManager::instance()->undoStack()->undo();

    // The same text read plainly into the same commands for the same markers and wells.
    const QString text = QApplication::clipboard()->mimeData()->text();
    timer.start();
    {
        auto *group = new PdmuUndoCommand(QStringLiteral("direct"), nullptr, nullptr);
        new PdmMarkerUpdBaseObjectCommand::BeginObjectsEdition(p.markers.get(), group);
        const QStringList rows = text.split(QLatin1Char('\n'));
        // Stops at the shorter of text and targets, so surplus lines or cells are ignored.
        for (int r = 0; r < rows.size() && r < rowKeys.size(); ++r) {
            const QStringList cells = rows.at(r).split(QLatin1Char('\t'));
            for (int c = 0; c < cells.size() && c < pastedWells.size(); ++c)
                new PdmuUpdMarker::setWellDepth(p.markers.get(), rowKeys.at(r), pastedWells.at(c), cells.at(c).toDouble(),
                                                metres, datum, group);
        }
        new PdmMarkerUpdBaseObjectCommand::EndObjectsEdition(p.markers.get(), group);
        // Carries out the group and leaves it in place, as the comparison below reads its depths
        // from the markers. The Delete works on another type and is not affected.
        PdmuUndoManager::instance()->pushCommand(group);
    }
    const qint64 direct = timer.nsecsElapsed();
    if (!pasted.empty())
        benchTamper(pasted[0]);
    check.expectSame(pasted, depthsOf(rowKeys, pastedWells), "the pasted depths against the floor's");
    // Entry 1 is the first marker in the second pasted well: 500 + 0 + 0.5. It guards against both
    // ways being wrong alike.
    check.expectEqual(depthsOf(rowKeys, pastedWells).at(1), 500.5, "a pasted depth against the text");
    std::printf("paste of %d cells: %.1f ms, %d undo entry; the same commands pushed directly %.1f ms; ratio %.2f "
                "(limit 2)\n",
                perType * 50, benchMs(paste), pasteEntries, benchMs(direct), double(paste) / double(qMax<qint64>(direct, 1)));

    // Delete over 100 rows x 10 columns, against the same clearing commands pushed.
    view->expandAll();
    const QModelIndex type1 = proxy->index(1, 0);
    QItemSelection selection;
    const int firstColumn = model->columnOfWell(wellList.at(10));
    // Wells 10 to 19 are those of type 1, so all 1,000 selected cells hold a depth to clear.
    selection.select(proxy->index(0, firstColumn, type1), proxy->index(perType - 1, firstColumn + 9, type1));
    view->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    const int beforeDelete = benchUndoCount();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    timer.start();
    // sendEvent delivers the key straight to the view and returns when it has been handled, so the
    // whole Delete is inside the time and no focus is needed.
    QApplication::sendEvent(view, &press);
    const qint64 deletion = timer.nsecsElapsed();
    const int deleteEntries = benchUndoCount() - beforeDelete;
    QList<PdmSharedWell> clearedWells;
    for (int c = 0; c < 10; ++c)
        clearedWells << model->wellOfColumn(firstColumn + c);
    const std::vector<double> deleted = depthsOf(keysOfType.at(1), clearedWells);
    PdmuUndoManager::instance()->undoStack()->undo();
    timer.start();
    {
        auto *group = new PdmuUndoCommand(QStringLiteral("direct"), nullptr, nullptr);
        new PdmMarkerUpdBaseObjectCommand::BeginObjectsEdition(p.markers.get(), group);
        for (const QString &key : keysOfType.at(1)) {
            for (int c = 0; c < 10; ++c)
                new PdmuUpdMarker::setWellDepth(p.markers.get(), key, wellList.at(10 + c), PdmMarkerManager::noDepth(),
                                                metres, PdmDepthVisualizationMode(4, false), group);
        }
        new PdmMarkerUpdBaseObjectCommand::EndObjectsEdition(p.markers.get(), group);
        PdmuUndoManager::instance()->pushCommand(group);
    }
    const qint64 directDelete = timer.nsecsElapsed();
    // The direct commands took their wells from wellList and the Delete from the columns. The
    // depths are comparable only if these are the same wells in the same order.
    check.expect(clearedWells == wellList.mid(10, 10), "the cleared columns are the floor's wells");
    check.expectSame(deleted, depthsOf(keysOfType.at(1), clearedWells), "the depths after Delete against the floor's");
    std::printf("Delete of %d cells: %.1f ms, %d undo entry; the same commands pushed directly %.1f ms; ratio %.2f "
                "(limit 2)\n",
                perType * 10, benchMs(deletion), deleteEntries, benchMs(directDelete),
                double(deletion) / double(qMax<qint64>(directDelete, 1)));
    viewer.reset();
    // The commands on the stack hold a plain pointer to the marker manager, so they are dropped
    // while the project still exists.
    PdmuUndoManager::destroyInstance();
    return check.exitCode();
}
