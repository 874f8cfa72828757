// The marker and layer side panels of the multi-well viewer over a catalogue of 2,000 markers in
// 20 types, and 400 layers between 800 more, with depths in 100 wells: every interaction (the
// panel built and its first object selected, another object selected, order and filter changes,
// a depth typed in the depth table, Delete over the 100 depths as one multi-object edition, a top
// marker chosen, automatic markers made, a style changed) against the limit of 200 ms, and the
// typed depth and the Delete against the same depth commands pushed directly (same run; the
// floor of the typed depth reads the same text as a number first). The marker's depths after
// each are compared with the edit (exit 1 on a difference; 2 when an interaction is over 200 ms).
#include "benchOutputB.h"
#include "benchTiming.h"
#include "markerCatalogueFixture.h"

#include "displayViewerLayerPanelTableWidget.h"
#include "displayViewerLayerPanelWidget.h"
#include "displayViewerMarkerBasePanelTableModel.h"
#include "displayViewerMarkerPanelTableWidget.h"
#include "displayViewerMarkerPanelWidget.h"
#include "markerStyleTextEvaluator.h"
#include "pdmLayer.h"
#include "pdmMarker.h"
#include "pdmMarkerComboBox.h"
#include "pdmMarkerTreeProxy.h"
#include "pdmMarkerUpdBaseObjectCommand.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "pdmuUpdMarker.h"
#include "sgStyleEditionBtn.h"
#include "sgStyleEditionDlg.h"

#include <QApplication>
#include <QLocale>
#include <QTreeView>
#include <QUndoCommand>

#include <cmath>
#include <utility>
#include <cstdio>
#include <vector>

namespace {
double benchPanelMs(qint64 ns)
{
    return double(ns) / 1e6;
}

// Raised by benchPanelReport alone and read at the end of main, where a non-zero count gives 2 as
// the time verdict. Times printed straight with printf are for comparison and are not counted
// here.
int benchPanelFailures = 0;

// The limit is exclusive: 199.99 ms passes, 200.00 ms counts as a failure and marks the line.
void benchPanelReport(const char *what, qint64 ns)
{
    const double ms = benchPanelMs(ns);
    if (ms >= 200.0)
        ++benchPanelFailures;
    std::printf("%-58s %8.2f ms%s\n", what, ms, ms < 200.0 ? "" : "  ** over 200 ms **");
}

PdmuUndoStack *benchPanelStack()
{
    return PdmuUndoManager::instance()->undoStack();
}
} // namespace

int main(int argc, char **argv)
{
    // The platform plugin is chosen while QApplication is constructed, so this has to come before
    // it. It lets the panels be shown and laid out on a machine without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without buffering, the lines already printed survive if a later step crashes.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QApplication app(argc, argv);
    QString error;
    if (!zornaTestInitUnits(&error)) {
        std::printf("%s\n", qPrintable(error));
        return 1;
    }
    const int types = 20;
    const int perType = 100;
    const int wells = 100;
    MarkerTestProject p;
    MarkerStyleTextEvaluator evaluator;
    // The installed pointer refers to this local, so it is taken out again with install(nullptr)
    // before main returns.
    PdmStyleTextEvaluator::install(&evaluator);
    QList<PdmSharedWell> wellList;
    for (int w = 0; w < wells; ++w) {
        const PdmSharedWell well = markerTestWell(&p.dm, QStringLiteral("B-%1").arg(w, 3, 10, QLatin1Char('0')), 1);
        p.project->addWell(PdmWellHandle(well));
        wellList << well;
    }
    const Unit metres(QStringLiteral("m"));
    QStringList keys;
    for (int t = 0; t < types; ++t) {
        QStringList names;
        QList<double> depths;
        for (int m = 0; m < perType; ++m) {
            names << QStringLiteral("M%1-%2").arg(t).arg(m);
            // Marker 7 of type 3 lies at 1000 + 70 + 3 = 1073. Types ten apart share depths:
            // marker 1 of type 0 and marker 0 of type 10 are both at 1010, so the order by depth
            // has ties to deal with.
            depths << 1000.0 + 10.0 * m + t;
        }
        // Empty keys: new ones are made.
        QStringList made(perType);
        QString message;
        // A whole type is made in one call, with depths in the first well alone; the other wells
        // are filled below for some of the markers.
        if (!p.markers->createMarkers(names, wellList.first(), depths, metres, 4, QStringLiteral("Tipo %1").arg(t), {},
                                      &made, &message)) {
            std::printf("markers not made: %s\n", qPrintable(message));
            return 1;
        }
        keys << made;
        // Later code finds markers by position, key t * 100 + m being marker m of type t, so each
        // type must add exactly a hundred keys.
        if (made.size() != perType) {
            std::printf("markers not made\n");
            return 1;
        }
    }
    // The first 200 keys are types 0 and 1. With the first well done above, these markers have
    // depths in all 100 wells, while the other 1,800 have one depth each. Marker 0 gets 1007 in
    // well 7.
    for (int i = 0; i < 200; ++i) {
        for (int w = 1; w < wells; ++w)
            p.markers->setWellDepth(keys.at(i), wellList.at(w), 1000.0 + i + w, metres, 4);
    }
    for (int l = 0; l < 400; ++l)
        p.layer(QStringLiteral("L%1").arg(l), QStringLiteral("Camadas"), 1000.0 + l, 1001.0 + l, 1100.0 + l, 1101.0 + l);
    // The marker count is read from the catalogue, so it takes in those the layers brought; the
    // other figures come from the constants of the set-up.
    std::printf("catalogue: %d markers in %d types, %d layers, %d wells\n", int(p.markers->keys().size()), types + 1, 400, wells);

    // Declared after the project, so it is destroyed first, and any panel still parented to it
    // goes before the managers the panel points to.
    QWidget host;
    QElapsedTimer timer;
    timer.start();
    auto *markerPanel = new DisplayViewerMarkerPanelWidget(p.markers.get(), nullptr, &host);
    auto *markerTable = new DisplayViewerMarkerPanelTableWidget(p.markers.get(), wellList, metres, 4, false,
                                                                PdmSharedSemantic(), &host);
    // Connected before initialize(), so that a selection announced during it reaches the table and
    // the filling of the table falls within the measured time.
    QObject::connect(markerPanel, &DisplayViewerMarkerBaseObjectWidget::objectSelected, markerTable,
                     &DisplayViewerMarkerBasePanelTableWidget::setObject);
    markerPanel->initialize();
    benchPanelReport("marker panel and table built, first marker selected", timer.nsecsElapsed());
    host.resize(800, 600);
    host.show();
    // Handles the events of the first show here, so that their layout and painting are not charged
    // to the next interaction.
    QCoreApplication::processEvents();

    auto *tree = markerPanel->findChild<QTreeView *>(QStringLiteral("objectTree"));
    const QModelIndex type5 = tree->model()->index(5, 0);
    timer.restart();
    // Row 50 under the sixth type. The selection signals run inside this call, so the time covers
    // the table's update but not repaints left to the event loop.
    tree->setCurrentIndex(tree->model()->index(50, 0, type5));
    benchPanelReport("another marker selected (table follows)", timer.nsecsElapsed());
    timer.restart();
    markerPanel->orderByName();
    benchPanelReport("order by name", timer.nsecsElapsed());
    timer.restart();
    markerPanel->orderByDepth();
    benchPanelReport("order by depth", timer.nsecsElapsed());
    timer.restart();
    markerPanel->proxy()->setTypeFilter({QStringLiteral("Tipo 0"), QStringLiteral("Tipo 1")});
    benchPanelReport("type filter of two types", timer.nsecsElapsed());
    const QStringList allTypes = p.markers->allTypes();
    // All types are let through again, so that the edits below are measured with the full list and
    // not with the two filtered types.
    markerPanel->proxy()->setTypeFilter(QSet<QString>(allTypes.cbegin(), allTypes.cend()));
    // A marker with a depth in every well.
    tree->setCurrentIndex(tree->model()
                              ->match(tree->model()->index(0, 0), Qt::DisplayRole, QStringLiteral("M0-0"), 1,
                                      Qt::MatchFixedString | Qt::MatchRecursive)
                              .value(0));
    // A failed search gives an invalid index and no selection. The key is compared too, because
    // everything below assumes the first marker made, which has a depth in each well.
    if (!markerPanel->currentObject() || markerPanel->currentObject()->key() != keys.first()) {
        std::printf("marker M0-0 not selected\n");
        return 1;
    }

    DisplayViewerMarkerBasePanelTableModel *model = markerTable->panelModel();
    const QString key = markerPanel->currentObject()->key();
    // depths() reads through this one pointer for the rest of the marker part, so the edits and
    // their undos must act on this same object.
    const PdmSharedMarker marker = p.markers->marker(key);
    BenchOutputCheck check;
    // The depths of the marker in every well (none: NaN).
    const auto depths = [&] {
        std::vector<double> all;
        for (const PdmSharedWell &well : std::as_const(wellList)) {
            double depth = 0.0;
            all.push_back(marker->depth(well, &depth, metres, PdmDepthVisualizationMode(4)) ? depth : std::nan(""));
        }
        return all;
    };
    const std::vector<double> before = depths();
    std::vector<double> typedDepths, directDepths;
    // The undo inside the round brings the old depth back, so each round makes a real change from
    // the same state. Reading the depths is inside the round too, here and in the direct version,
    // so it weighs on both alike.
    const qint64 typed = benchBestOf(5, [&] {
        // Row 0 holds the depths, one column per well in the order of wellList, so column 7 must
        // match wellList.at(7) in the direct command.
        model->setData(model->index(0, 7), QStringLiteral("1234,5"), Qt::EditRole);
        typedDepths = depths();
        benchPanelStack()->undo();
    });
    // A fixed locale with a decimal comma reads "1234,5" as 1234.5 whatever the machine's own
    // settings are.
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    const qint64 direct = benchBestOf(5, [&] {
        const double depth = brazil.toDouble(QStringLiteral("1234,5"));
        PdmuUndoManager::instance()->pushCommand(
            new PdmuUpdMarker::setWellDepth(p.markers.get(), key, wellList.at(7), depth, metres, PdmDepthVisualizationMode(4)));
        directDepths = depths();
        benchPanelStack()->undo();
    });
    // Takes the entry of the edited well just before the comparison, so a change made to it here
    // shows as a difference. The test keeps the index valid if nothing was read.
    if (!typedDepths.empty())
        benchTamper(typedDepths[7]);
    check.expectSame(typedDepths, directDepths, "the depths after the typed depth against the command's");
    // Typed and direct could agree and both be wrong; this ties them to the number in the text.
    check.expectEqual(directDepths.at(7), 1234.5, "the depth set by the command");
    check.expectSame(depths(), before, "the depths after the undo");
    benchPanelReport("depth typed in the table (and undone)", typed);
    // The divisor is held at 1 ns or more, so a zero reading cannot divide by zero.
    std::printf("%-58s %8.2f ms; ratio %.2f\n", "  the same command pushed directly (and undone)", benchPanelMs(direct),
                double(typed) / double(qMax<qint64>(1, direct)));

    // The list is used for both Deletes below, so the table must keep its row and columns through
    // the undo and the change of order.
    QModelIndexList all;
    for (int c = 0; c < model->columnCount(); ++c)
        all << model->index(0, c);
    timer.restart();
    model->clearDepths(all);
    const qint64 cleared = timer.nsecsElapsed();
    const std::vector<double> nowhere(wellList.size(), std::nan(""));
    check.expectSame(depths(), nowhere, "the depths after Delete");
    // A new push drops undone commands, so the last entry is the Delete just made. It is looked at
    // before the undo; a full edition has 100 + 2 = 102 children.
    const int children = benchPanelStack()->command(benchPanelStack()->count() - 1)->childCount();
    benchPanelReport("Delete over the 100 depths (one undo step)", cleared);
    std::printf("  (%d commands in the step: 100 depths, the edition's begin and end)\n", children);
    benchPanelStack()->undo();
    // The first Delete ran with the list in depth order. This one shows what the order costs and
    // is printed without being held to the limit; depth order is then restored for the direct
    // commands.
    markerPanel->orderByName();
    timer.restart();
    model->clearDepths(all);
    std::printf("%-58s %8.2f ms\n", "  the same Delete with the list ordered by name", benchPanelMs(timer.nsecsElapsed()));
    benchPanelStack()->undo();
    markerPanel->orderByDepth();
    timer.restart();
    auto *parent = new PdmuUndoCommand(QStringLiteral("floor"));
    // A command built with a parent is appended to it and owned by it, and children run in the
    // order they were built. The begin must therefore be made before the depths and the end after
    // them.
    new PdmMarkerUpdBaseObjectCommand::BeginObjectsEdition(p.markers.get(), parent);
    for (const PdmSharedWell &well : wellList)
        new PdmuUpdMarker::setWellDepth(p.markers.get(), key, well, PdmMarkerManager::noDepth(), metres,
                                        PdmDepthVisualizationMode(4), parent);
    new PdmMarkerUpdBaseObjectCommand::EndObjectsEdition(p.markers.get(), parent);
    // Pushing runs the children, so the time covers both building the commands and carrying them
    // out.
    PdmuUndoManager::instance()->pushCommand(parent);
    const qint64 clearedDirect = timer.nsecsElapsed();
    check.expectSame(depths(), nowhere, "the depths after the direct commands");
    std::printf("%-58s %8.2f ms; ratio %.2f\n", "  the same 100 commands in one edition pushed directly",
                benchPanelMs(clearedDirect), double(cleared) / double(qMax<qint64>(1, clearedDirect)));
    benchPanelStack()->undo();

    const QString style =
        QStringLiteral("local style = SgStyle:new(SgPen:new(red), SgBrush:new(blue), nil) return style");
    // The dialog is never opened: the style is put into it untimed, and the button's signal is
    // then emitted by hand to measure the panel's reaction alone.
    markerPanel->styleButton()->dialog()->updateStyle(style);
    timer.restart();
    emit markerPanel->styleButton()->styleChanged();
    benchPanelReport("style changed in the style button", timer.nsecsElapsed());
    // Both widgets go before the layer part, so they cannot react to its changes and add to its
    // times.
    delete markerPanel;
    delete markerTable;

    timer.restart();
    auto *layerPanel = new DisplayViewerLayerPanelWidget(p.layers(), nullptr, nullptr, &host);
    auto *layerTable = new DisplayViewerLayerPanelTableWidget(p.layers(), wellList, metres, 4, false,
                                                              PdmSharedSemantic(), &host);
    QObject::connect(layerPanel, &DisplayViewerMarkerBaseObjectWidget::objectSelected, layerTable,
                     &DisplayViewerMarkerBasePanelTableWidget::setObject);
    layerPanel->initialize();
    benchPanelReport("layer panel and table built, first layer selected", timer.nsecsElapsed());
    QCoreApplication::processEvents();
    timer.restart();
    // The last key is marker 99 of type 19, at 1000 + 990 + 19 = 2009 in the first well.
    layerPanel->topMarkerBox()->setCurrentMarkerKey(keys.at(1999));
    benchPanelReport("another top marker chosen", timer.nsecsElapsed());
    // A layer without markers: no question before the automatic markers.
    bool created = false;
    p.layers()->createLayer(QStringLiteral("Nova"), QStringLiteral("Camadas"), QString(), {}, QString(), &created, true);
    auto *layerTree = layerPanel->findChild<QTreeView *>(QStringLiteral("objectTree"));
    const QModelIndexList found = layerTree->model()->match(layerTree->model()->index(0, 0), Qt::DisplayRole,
                                                            QStringLiteral("Nova"), 1,
                                                            Qt::MatchFixedString | Qt::MatchRecursive);
    timer.restart();
    layerTree->setCurrentIndex(found.value(0));
    benchPanelReport("another layer selected (table follows)", timer.nsecsElapsed());
    // The automatic markers and their undo, best of five rounds in turn (one slow round of a loaded
    // machine is no measure of the interaction); each round's markers, their depths in every well
    // and the state after the undo compared with the first round's.
    const auto autoMarkers = [&] {
        // Needs a layer selected in the panel, as its key is used directly. The text reads like
        // "-|- of N" for a layer without markers, N being the catalogue's size, so a marker left
        // behind by an undo shows even when the layer has let go of it. The depths are 200 values,
        // the top marker's wells first.
        const PdmSharedLayer layer = layerPanel->currentObject().dynamicCast<PdmLayer>();
        QStringList names;
        std::vector<double> all;
        for (const PdmSharedMarker &m : {p.layers()->topMarker(layer->key()), p.layers()->bottomMarker(layer->key())}) {
            names << (m ? m->name() : QStringLiteral("-"));
            for (const PdmSharedWell &well : std::as_const(wellList)) {
                double depth = 0.0;
                all.push_back(m && m->depth(well, &depth, metres, PdmDepthVisualizationMode(4)) ? depth : std::nan(""));
            }
        }
        return std::make_pair(names.join(QLatin1Char('|')) + QStringLiteral(" of %1").arg(p.markers->keys().size()), all);
    };
    const auto none = autoMarkers();
    qint64 made = -1, undone = -1;
    std::pair<QString, std::vector<double>> first;
    for (int round = 0; round < 5; ++round) {
        timer.restart();
        layerPanel->createAutoMarkersClicked();
        const qint64 m = timer.nsecsElapsed();
        const auto got = autoMarkers();
        // The first round is the reference, so its own comparison always holds; the later rounds
        // show whether undo and repeat give the same result.
        if (round == 0)
            first = got;
        check.expectEqual(got.first, first.first, "the automatic markers against the first round's");
        check.expectSame(got.second, first.second, "the automatic markers' depths against the first round's");
        timer.restart();
        benchPanelStack()->undo();
        const qint64 u = timer.nsecsElapsed();
        const auto back = autoMarkers();
        check.expectEqual(back.first, none.first, "the layer's markers after the undo");
        // A negative value means no round has been timed yet.
        made = made < 0 ? m : qMin(made, m);
        undone = undone < 0 ? u : qMin(undone, u);
    }
    // If the click did nothing, the rounds would still agree with one another; this check catches
    // that case.
    check.expect(first.first != none.first, "the automatic markers made nothing");
    benchPanelReport("automatic top and base markers made (best of 5)", made);
    benchPanelReport("  and undone", undone);
    delete layerPanel;
    delete layerTable;
    // Done after the panels are deleted and while the evaluator still exists, so no pointer to a
    // dead local remains.
    PdmStyleTextEvaluator::install(nullptr);
    std::printf("%s\n", benchPanelFailures == 0 ? "every interaction under 200 ms" : "SOME INTERACTIONS OVER 200 ms");
    return check.exitCode(benchPanelFailures == 0 ? 0 : 2);
}
