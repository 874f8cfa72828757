// Speed of the curve-group table viewer over 100,000 rows x 20 curves: set-up and first
// screen, the cells that scrolling asks for, one edit and a 10,000 x 5 paste with its undo.
// Painting is done with grab(), which renders the visible cells. Each figure is set against a
// floor measured in the same run (set-up and edits in turn with it): the same view over a plain
// table model answering the group's own numbers (its index and curves copied into one array) and
// taking edits and pastes into it.
// The cells shown, the edited cell and the pasted block (and its undo) are read back from the
// viewer against the generator's numbers, the edit and the plain table's paste. Under callgrind
// the set-up and its floor also print their instructions, one round each.
#include "benchCallgrind.h"
#include "benchOutputC.h"
#include "benchTableGroup.h"
#include "benchTiming.h"
#include "displayViewerTableModel.h"
#include "displayViewerTableSortProxy.h"
#include "displayViewerTableWidget.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmuUndoManager.h"
#include "qtBaseModel.h"
#include "qtCopyPaste.h"
#include "unit.h"
#include "unitManager.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QIdentityProxyModel>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QSet>
#include <QTableView>
#include <QToolBar>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Counts the cells asked for between the view and its model.
class CountingProxy : public QIdentityProxyModel
{
public:
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::DisplayRole) {
            ++calls;
            rows.insert(index.row());
        }
        return QIdentityProxyModel::data(index, role);
    }
    mutable qint64 calls = 0;
    mutable QSet<int> rows;
};

double ms(qint64 ns)
{
    return ns / 1e6;
}

void pageDown(QTableView *view, int pages)
{
    for (int i = 0; i < pages; ++i) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        QApplication::sendEvent(view, &key);
        view->grab();
    }
}

// The table viewer as its window shows it: tool bar, display menu, shown at 1200 x 800.
struct BenchViewer
{
    explicit BenchViewer(const PdmSharedCurveGroup &group) : widget(group, nullptr, nullptr, 1)
    {
        widget.setupActions(&bar, &menu);
        widget.resize(1200, 800);
        widget.show();
    }
    QToolBar bar;
    QMenu menu;
    DisplayViewerTableWidget widget;
};

// A bare view over the floor model, shown at the same size.
struct BenchFloorView
{
    explicit BenchFloorView(QAbstractItemModel *model)
    {
        view.resize(1200, 800);
        view.setModel(model);
        view.show();
    }
    QTableView view;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    if (!benchTableUnits())
        return 1;
    PdmDataManager dm;
    const PdmSharedCurveGroup group = benchGroup(&dm);
    PlainGroupTable floor(group);
    BenchOutputCheck check;

    // Set-up and first screen.
    BenchBestTimes setupTimes, floorSetupTimes;
    const auto setUp = [&] { BenchViewer(group).widget.grab(); };
    const auto floorSetUp = [&] { BenchFloorView(&floor).view.grab(); };
    benchInTurn(3, &setupTimes, setUp, &floorSetupTimes, floorSetUp);
    const qint64 floorSetup = floorSetupTimes.wallNs;
    const qint64 setup = setupTimes.wallNs;
    std::printf("set-up and first screen: %.1f ms (floor %.1f ms, ratio %.1f)\n", ms(setup), ms(floorSetup),
                double(setup) / double(floorSetup));
    if (benchUnderCallgrind()) {
        const long long setupIr = benchCallgrindCount("set-up", setUp);
        const long long floorSetupIr = benchCallgrindCount("set-up floor", floorSetUp);
        std::printf("set-up and first screen, instructions (callgrind): %lld (floor %lld, ratio %.2f)\n", setupIr,
                    floorSetupIr, double(setupIr) / double(floorSetupIr));
    }

    // Scrolling: what the view asks the model for, 100 pages down.
    {
        BenchViewer viewer(group);
        CountingProxy counting;
        counting.setSourceModel(viewer.widget.proxyModel());
        BenchFloorView counted(&counting);
        QTableView &view = counted.view;
        view.grab();
        view.setCurrentIndex(counting.index(0, 1));
        counting.calls = 0;
        counting.rows.clear();
        QElapsedTimer timer;
        timer.start();
        pageDown(&view, 100);
        const qint64 scroll = timer.nsecsElapsed();
        const int lastRow = view.rowAt(view.viewport()->height() - 1);
        const int visible = lastRow - view.rowAt(0) + 1;
        int outside = 0;
        for (int row : qAsConst(counting.rows))
            outside += row > lastRow ? 1 : 0;
        // The cells on the screen, as text, against the group's numbers.
        const QAbstractItemModel *shown = viewer.widget.proxyModel();
        for (int row = view.rowAt(0); row >= 0 && row <= lastRow; ++row) {
            for (int column = 1; column <= kCurves; column += 7) {
                QString text = shown->index(row, column).data(Qt::DisplayRole).toString();
                text.replace(QLatin1Char(','), QLatin1Char('.'));
                const double want = benchCell(group, row, column - 1);
                if (!check.expect(std::fabs(benchSpoilt(text.toDouble()) - want) <= 1e-6 * (1 + std::fabs(want)),
                                  "row %d column %d shows \"%s\", the curve holds %g", row, column, qPrintable(text),
                                  want)) {
                    row = lastRow;
                    break;
                }
            }
        }
        BenchFloorView plain(&floor);
        plain.view.grab();
        plain.view.setCurrentIndex(floor.index(0, 1));
        timer.restart();
        pageDown(&plain.view, 100);
        const qint64 floorScroll = timer.nsecsElapsed();
        std::printf("100 x PageDown: %.1f ms, %.2f ms a page (floor %.2f ms, ratio %.1f); %lld data() calls, "
                    "%.0f a page for %d visible rows x %d columns; %d rows asked below the screen\n",
                    ms(scroll), ms(scroll) / 100, ms(floorScroll) / 100, double(scroll) / double(floorScroll),
                    counting.calls, counting.calls / 100.0, visible, kCurves + 1, outside);
    }

    // One cell edit: from setData to the undo command and the repaint.
    {
        BenchViewer viewer(group);
        DisplayViewerTableWidget &widget = viewer.widget;
        widget.grab();
        widget.startEdition();
        BenchFloorView plain(&floor);
        plain.view.grab();
        int n = 0;
        int edits = 0;
        BenchBestTimes editTimes, floorEditTimes;
        benchInTurn(
            20, &editTimes,
            [&] {
                edits = ++n;
                widget.proxyModel()->setData(widget.proxyModel()->index(5, 3), QString::number(edits), Qt::EditRole);
                widget.grab();
            },
            &floorEditTimes,
            [&] {
                floor.setData(floor.index(5, 3), double(++n), Qt::EditRole);
                plain.view.grab();
            });
        const double edited = benchShown(widget.proxyModel(), 5, 3);
        check.expect(edited == double(edits), "the edited cell shows %g, the last edit was %d", edited, edits);
        check.expect(floor.value(5, 3) == double(n), "the plain table's edited cell holds %g, the last edit was %d",
                     floor.value(5, 3), n);
        const qint64 edit = editTimes.wallNs;
        const qint64 floorEdit = floorEditTimes.wallNs;
        std::printf("one cell edit (setData, undo command, repaint): %.2f ms (floor %.2f ms, ratio %.1f); %d entries\n",
                    ms(edit), ms(floorEdit), double(edit) / double(floorEdit),
                    PdmuUndoManager::instance()->undoStack()->count());
        PdmuUndoManager::instance()->clear();
    }

    // A paste of 10,000 x 5 cells and its undo.
    {
        QString text;
        for (int row = 0; row < 10000; ++row) {
            for (int c = 0; c < 5; ++c)
                text += QString::number(row * 0.25 + c, 'g', 10).replace(QLatin1Char('.'), QLatin1Char(',')) +
                        (c < 4 ? QLatin1Char('\t') : QLatin1Char('\n'));
        }
        BenchViewer viewer(group);
        DisplayViewerTableWidget &widget = viewer.widget;
        widget.startEdition();
        QApplication::clipboard()->setText(text);
        BenchFloorView plain(&floor);
        auto block = [&](bool pasted) {
            for (int row = 0; row < 10000; ++row) {
                for (int c = 0; c < 5; ++c) {
                    const double want = pasted ? row * 0.25 + c : c * 10.0 + ((row + 100) % 97) * 0.5;
                    const double shown = benchShown(widget.proxyModel(), row + 100, c + 1);
                    if (std::fabs(shown - want) > 1e-9 * (1 + std::fabs(want)))
                        return QStringLiteral("row %1 of curve %2 shows %3, not %4")
                            .arg(row + 100)
                            .arg(c)
                            .arg(shown)
                            .arg(want);
                }
            }
            return QString();
        };
        // The paste and its undo, and the plain table's paste, in turn three times.
        qint64 paste = -1, undo = -1, floorPaste = -1;
        for (int round = 0; round < 3; ++round) {
            widget.selectionModel()->setCurrentIndex(widget.proxyModel()->index(100, 1),
                                                     QItemSelectionModel::ClearAndSelect);
            QElapsedTimer timer;
            timer.start();
            widget.pasteHandler();
            widget.grab();
            qint64 ns = timer.nsecsElapsed();
            paste = paste < 0 ? ns : std::min(paste, ns);
            const QString afterPaste = block(true);
            check.expect(afterPaste.isEmpty(), "round %d, after the paste, %s", round, qPrintable(afterPaste));
            timer.restart();
            PdmuUndoManager::instance()->undoStack()->undo();
            widget.grab();
            ns = timer.nsecsElapsed();
            undo = undo < 0 ? ns : std::min(undo, ns);
            const QString afterUndo = block(false);
            check.expect(afterUndo.isEmpty(), "round %d, after its undo, %s", round, qPrintable(afterUndo));
            plain.view.selectionModel()->setCurrentIndex(floor.index(100, 1), QItemSelectionModel::ClearAndSelect);
            timer.restart();
            QtCopyPaste paster(&floor);
            paster.doPaste(&plain.view);
            plain.view.grab();
            ns = timer.nsecsElapsed();
            floorPaste = floorPaste < 0 ? ns : std::min(floorPaste, ns);
        }
        int differ = 0;
        for (int row = 100; row < 10100; ++row) {
            for (int c = 1; c <= 5; ++c)
                differ += floor.value(row, c) == (row - 100) * 0.25 + (c - 1) ? 0 : 1;
        }
        check.expect(differ == 0, "the plain table took %d pasted cells otherwise", differ);
        std::printf("paste of 10,000 x 5 cells (decimal commas): %.0f ms (floor %.0f ms, ratio %.1f); its undo %.0f ms\n",
                    ms(paste), ms(floorPaste), double(paste) / double(floorPaste), ms(undo));
    }
    PdmuUndoManager::destroyInstance();
    check.report();
    return check.exitCode();
}
