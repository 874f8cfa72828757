// The cross plot in the program: a "DataSelected" of 10 curves x 100,000 samples over 5 wells
// decoded, banded and redrawn in a multi-well viewer; a "VisibleData" of every sample skipped;
// the per-well depths of 10^6 selected points for a layer; the configuration dialog of a plot of
// 50 items opened.
//   bench_crossPlotViewer
#include "benchTiming.h"
#include "crossPlotViewerFixture.h"
#include "zornaTestUnits.h"

#include "displayViewerMultiCrossPlotWidget.h"
#include "displayViewerMultiWellDataSelectedEventHandler.h"
#include "displayViewerMultiWellEventHandler.h"
#include "displayViewerMultiWellWidget.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvMultiCrossPlotDisplay.h"
#include "pdmvMultiCrossPlotDisplayConfigDlg.h"
#include "pdmvMultiCrossPlotSelectionManager.h"
#include "pdmvScrollCanvas.h"
#include "pdmvStateList.h"

#include <QApplication>
#include <QDataStream>
#include <QIODevice>

#include <cstdio>

namespace {
// Packs one set of selected rows, repeated for every curve, into the byte record the viewer's
// event handler takes. With 5 samples, a run of 2 and a gap of 1 the rows are 0, 1, 3, 4. The sum
// of run and gap must be positive or the loop never advances.
QVariantMap selectionRecord(const QList<PdmSharedCurve> &curves, int samples, int run, int gap)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The version governs how Qt lays out its types in the stream, so it is set before the first
    // write.
    out.setVersion(kPdmvStateStreamVersion);
    out << quint32(curves.size());
    QList<int> rows;
    for (int start = 0; start < samples; start += run + gap)
        for (int r = start; r < std::min(samples, start + run); ++r)
            rows << r;
    for (const PdmSharedCurve &curve : curves) {
        // The row count comes before the rows so that a reader knows where the next curve starts.
        // The explicit 32-bit types fix the layout: 50,000 rows take 200,000 bytes per curve.
        out << curve->id() << qint32(0) << quint32(rows.size());
        for (int row : rows)
            out << qint32(row);
    }
    return {{QStringLiteral("selectionMap"), bytes}};
}

double ms(qint64 ns)
{
    return double(ns) / 1e6;
}
} // namespace

// Sets up the libraries, then takes four timings in turn, each the best of five. Results are
// printed and not checked, so only a failed setup gives a nonzero exit code.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QString message;
    PdmRegisterIdMetaType();
    // The second call runs only if the units loaded, so the message printed is that of the first
    // step to fail.
    if (!zornaTestInitUnits(&message) || !PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message)) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return 1;
    }
    // Both hooks are replaced before any viewer exists: the wells keep the order they are given
    // in, and messages are dropped, so nothing waits for a user.
    PdmvGraphic::setWellOrderChooser([](QList<PdmSharedWell> *) {});
    DisplayViewerMultiWellWidget::setMessageSink([](QWidget *, const QString &, const QString &) {});

    // Five wells of two curves of 100,000 samples each: ten curves.
    CrossPlotViewerFixture f;
    const int samples = 100000;
    QVector<double> depths(samples), values(samples);
    for (int i = 0; i < samples; ++i) {
        depths[i] = 1000 + 0.1 * i;
        values[i] = std::sin(i * 0.001);
    }
    const PdmSharedSemantic depth = f.semantic(QStringLiteral("Profundidade"), QStringLiteral("depth"));
    QList<PdmSharedWell> wells;
    QList<PdmSharedCurve> curves;
    for (int w = 0; w < 5; ++w) {
        const PdmSharedWell well = f.dm->createShared(new PdmWell(QStringLiteral("B%1").arg(w + 1)));
        f.root->addWell(PdmWellHandle(well));
        wells << well;
        const PdmSharedCurveGroup group = f.addGroup(well, QStringLiteral("BIG"), depths, depth);
        for (const char *name : {"GR", "DT"})
            curves << f.numeric(group, QString::fromLatin1(name), QStringLiteral("gAPI"), values);
    }
    // The viewer is shown, its events handled and a first redraw made before any timing, so the
    // initial layout and painting are not counted.
    DisplayViewerMultiWellWidget viewer(f.root, f.dm, f.project->imageManager(), nullptr, nullptr, QString(), wells,
                                        {}, curves, {}, {}, {});
    viewer.resize(1200, 800);
    viewer.show();
    QApplication::processEvents();
    PdmvGraphic *host = viewer.graphic();
    // repaint() paints at once, where update() would only queue a request, so the drawing falls
    // inside the timed call. processEvents() then handles whatever the event queued.
    const auto redraw = [&]() {
        host->scrollCanvas()->viewport()->repaint();
        QApplication::processEvents();
    };
    redraw();
    // Runs start at rows 0, 200, up to 99,800: 500 runs and 50,000 rows per curve, each with a gap
    // after it, so neighbouring runs cannot merge into one band.
    const QVariantMap runs = selectionRecord(curves, samples, 100, 100);
    // Goes up with every call, so no two timed events carry the same number.
    int source = 1;
    const qint64 selected = benchBestOf(5, [&]() {
        viewer.remoteDisplayEventHandler(QStringLiteral("DataSelected"), runs, source++);
        redraw();
    });
    // With no gap and a run as long as the curve, this is a single run of rows 0 to 99,999.
    const QVariantMap all = selectionRecord(curves, samples, samples, 0);
    // No redraw here: only the handler's own time is measured.
    const qint64 skipped = benchBestOf(5, [&]() {
        viewer.remoteDisplayEventHandler(QStringLiteral("VisibleData"), all, 1);
    });
    std::printf("DataSelected, 10 curves x %d samples (500 runs each) over 5 wells, decoded, banded, redrawn: %.1f ms\n",
                samples, ms(selected));
    std::printf("VisibleData of every sample of the 10 curves, skipped: %.1f ms\n", ms(skipped));

    // A curve of 10^6 samples against its index, every point selected.
    const int million = 1000000;
    QVector<double> bigDepths(million), bigValues(million);
    for (int i = 0; i < million; ++i) {
        bigDepths[i] = 500 + 0.01 * i;
        bigValues[i] = std::cos(i * 0.0001);
    }
    const PdmSharedCurveGroup bigGroup = f.addGroup(f.wells.at(2), QStringLiteral("MILHAO"), bigDepths, depth);
    const PdmSharedCurve bigCurve = f.numeric(bigGroup, QStringLiteral("X"), QStringLiteral("gAPI"), bigValues);
    DisplayViewerMultiCrossPlotWidget plot(1, {PdmConstWorkCurve::create(bigCurve)}, QVariantMap(), f.root, f.dm,
                                           nullptr, nullptr, nullptr, nullptr);
    // The two lists pair up as the corners of a square reaching 1e9 each way, far beyond the
    // depths (500 to about 10,500) and the values (-1 to 1), so every point falls inside. The
    // selection is made once, outside the timing.
    plot.display()->selectionManager()->selectInRegion({-1e9, 1e9, 1e9, -1e9}, {-1e9, -1e9, 1e9, 1e9}, false);
    bool discarded = false;
    const qint64 layer = benchBestOf(5, [&]() { plot.selectionDepths(Unit(QStringLiteral("m")), &discarded); });
    std::printf("per-well depths of 10^6 selected points for a layer: %.1f ms\n", ms(layer));

    // A plot of 50 pairs over the fixture's wells.
    DisplayViewerMultiCrossPlotWidget fifty(0, {}, QVariantMap(), f.root, f.dm, nullptr, nullptr, nullptr, nullptr);
    QList<PdmSharedConstWorkCurve> pairs;
    for (int i = 0; i < 50; ++i) {
        // The groups are dealt to the first three wells in turn: 17, 17 and 16. A pair's two
        // curves share a group, and so the same four depths.
        const PdmSharedCurveGroup group =
            f.addGroup(f.wells.at(i % 3), QStringLiteral("G%1").arg(i), {1000, 1001, 1002, 1003}, depth);
        pairs << PdmConstWorkCurve::create(f.numeric(group, QStringLiteral("A"), QStringLiteral("g/cm3"), {2.1, 2.2, 2.3, 2.4}))
              << PdmConstWorkCurve::create(f.numeric(group, QStringLiteral("B"), QStringLiteral("m3/m3"), {0.1, 0.2, 0.3, 0.4}));
    }
    QStringList ignored;
    // Curves were appended two by two, so a step of 2 keeps each A with its own B: 100 curves make
    // 50 calls.
    for (int i = 0; i < pairs.size(); i += 2)
        fifty.addData(pairs.mid(i, 2), &ignored, false);
    // The dialog lives inside the timed call, so its destruction is counted along with its
    // opening.
    const qint64 dialog = benchBestOf(5, [&]() {
        PdmvMultiCrossPlotDisplayConfigDlg config(fifty.display(), &fifty);
        config.show();
        QApplication::processEvents();
    });
    // The item count is read back from the display and not assumed to be 50, so a pair that was
    // not added shows in the output.
    std::printf("configuration dialog of a plot of %d items opened: %.1f ms\n",
                int(fifty.display()->dataSources().size()), ms(dialog));
    return 0;
}
