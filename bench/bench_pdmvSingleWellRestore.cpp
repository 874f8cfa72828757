// Cost of restoring a single-well display of 50 log tracks (one curve of 100,000 samples each,
// every curve filled, both grids, a title font per track) from its saved state: the track tables
// that PdmvGraphic::tracksFromSingleWellState makes for the display script, beside the default
// track tables that PdmvGraphic::defaultWellTracks makes from the same 50 curves in the same run
// (no ratio: those tables leave out the state's keys, blobs and lookups, so they are less work).
// Then, for information, the whole display created from that state and from the plain data.
// Target: the restore < 50 ms, with a table for each of the 50 tracks and a display of 50 tracks.
#include "benchOutputC.h"
#include "benchTiming.h"
#include "benchPdmvWell.h"

#include "luaEnv.h"
#include "luaRef.h"
#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvStateBlob.h"
#include "pdmvWellDisplay.h"

#include <lua.hpp>

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QPen>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

const int benchSrTracks = 50;
const int benchSrRounds = 7;

QVariantMap benchSrState(const QList<PdmSharedCurve> &curves)
{
    QVariantMap state{{QStringLiteral("tagId"), 7u}, {QStringLiteral("nTrack"), int(curves.size())}};
    const QByteArray pen = pdmvStateBlob(QPen(QBrush(QColor(120, 120, 120)), 1.0, Qt::DotLine, Qt::SquareCap,
                                              Qt::BevelJoin));
    QFont font(QStringLiteral("DejaVu Sans"), 9);
    font.setWeight(QFont::Bold);
    const QByteArray fontBlob = pdmvStateBlob(font);
    const QByteArray black = pdmvStateBlob(QColor(Qt::black));
    const QByteArray fill = pdmvStateBlob(QBrush(QColor(200, 160, 40)));
    for (int n = 1; n <= curves.size(); ++n) {
        const QString t = QStringLiteral("track%1_").arg(n);
        const QString id = curves.at(n - 1)->id().toString();
        const QString c = t + QStringLiteral("curve%1_0_").arg(id);
        state.insert(t + QStringLiteral("template"), QStringLiteral("LogTrack"));
        state.insert(t + QStringLiteral("type"), 1);
        state.insert(t + QStringLiteral("id"), n);
        state.insert(t + QStringLiteral("size"), 30.0);
        state.insert(t + QStringLiteral("curves"), id + QLatin1Char(';'));
        state.insert(t + QStringLiteral("curveDims"), id + QStringLiteral(":0;"));
        state.insert(c + QStringLiteral("fillMode"), 3);
        state.insert(c + QStringLiteral("fillAxe"), 60.0);
        state.insert(c + QStringLiteral("rangeFilter"), 3);
        state.insert(c + QStringLiteral("rangeVal1"), 40.0);
        state.insert(c + QStringLiteral("styleMode"), 0);
        state.insert(c + QStringLiteral("styleBrushFg"), fill);
        state.insert(c + QStringLiteral("styleBrushTransparent"), false);
        state.insert(c + QStringLiteral("styleBrushAlpha"), 255);
        for (const char *side : {"h", "v"}) {
            const QString g = t + QLatin1String(side);
            state.insert(g + QStringLiteral("RegularGrid"), false);
            state.insert(g + QStringLiteral("GridVisible"), true);
            state.insert(g + QStringLiteral("GridMajorPen"), pen);
            state.insert(g + QStringLiteral("GridMinorPen"), pen);
        }
        state.insert(t + QStringLiteral("titleFont"), fontBlob);
        state.insert(t + QStringLiteral("titleFontColor"), black);
        state.insert(t + QStringLiteral("titleAngle"), 0.0);
        state.insert(t + QStringLiteral("headerTextSize"), 9);
        state.insert(t + QStringLiteral("headerMinTextSize"), 6);
    }
    return state;
}

// The length of the tracks table the operation filled (each round in a fresh table).
template <class Fill>
int benchSrTables(PdmvGraphic *host, Fill fill)
{
    LuaEnv *env = host->luaEnv();
    LuaStackGuard guard(env);
    const LuaRef tracks = LuaRef::createTable(env);
    fill(tracks);
    return int(lua_objlen(env->state(), -1));
}

void benchSrReport(const char *what, qint64 ns, const char *beside, qint64 floor, qint64 limit)
{
    std::printf("%s: %.2f ms; %s %.2f ms (no ratio)", what, double(ns) / 1e6, beside, double(floor) / 1e6);
    if (limit > 0)
        std::printf(" (target < %lld ms: %s)", limit / 1000000, ns < limit ? "holds" : "FAILS");
    std::printf("\n");
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!benchPdmvStart())
        return 1;
    QList<PdmSharedCurve> curves;
    PdmvTstWell w = benchPdmvWell(benchSrTracks, QStringLiteral("C"), [](int c, double d) {
        return 50.0 + 40.0 * std::sin(d / (20.0 + 7.0 * c));
    }, &curves);
    const QVariantMap state = benchSrState(curves);

    PdmvCanvas canvas;
    canvas.resize(1600, 1000);
    QString error;
    // A host of its own for every measured call: the sources a host keeps stay connected to the
    // curves, and each connection made afterwards walks the ones before.
    auto freshHost = [&]() {
        std::unique_ptr<PdmvGraphic> made(new PdmvGraphic(&canvas));
        if (!made->loadDisplayScript(QStringLiteral("displayFunctions.lua"), &error))
            std::fprintf(stderr, "script: %s\n", qPrintable(error));
        return made;
    };
    int restoredTracks = 0;
    int defaultTracks = 0;
    qint64 restore = -1;
    qint64 floor = -1;
    // Alternate rounds, so the load of the machine weighs on both alike.
    for (int round = 0; round < benchSrRounds; ++round) {
        std::unique_ptr<PdmvGraphic> host = freshHost();
        QElapsedTimer timer;
        timer.start();
        defaultTracks = benchSrTables(host.get(), [&](const LuaRef &tracks) {
            host->defaultWellTracks(tracks, curves, Unit(QStringLiteral("m")), PdmDepthVisualizationMode(1, false),
                                    w.dm.get(), nullptr, {}, {}, PdmSharedWell());
        });
        const qint64 f = timer.nsecsElapsed();
        host = freshHost();
        timer.restart();
        restoredTracks = benchSrTables(host.get(), [&](const LuaRef &tracks) {
            int tag = 0;
            host->tracksFromSingleWellState(state, tracks, tag, curves, w.dm.get());
        });
        const qint64 r = timer.nsecsElapsed();
        floor = floor < 0 || f < floor ? f : floor;
        restore = restore < 0 || r < restore ? r : restore;
    }
    BenchOutputCheck check;
    check.expect(benchSpoilt(restoredTracks) == benchSrTracks && defaultTracks == benchSrTracks,
                 "tables: %d restored, %d default, for %d tracks", restoredTracks, defaultTracks, benchSrTracks);
    benchSrReport("track tables from the state of 50 log tracks", restore, "default tables", floor, 50000000);

    PdmvGraphic host(&canvas);
    auto create = [&](const QVariantMap &from) {
        const QSharedPointer<PdmvWellDisplay> display = host.createWellDisplay(
            w.well, curves, from, PdmSharedProject(), w.dm.get(), nullptr, nullptr, QString(), &error);
        check.expect(display && display->numTracks() >= benchSrTracks, "creation: %s", qPrintable(error));
    };
    const qint64 plain = benchBestOf(3, [&]() { create(QVariantMap()); });
    const qint64 restored = benchBestOf(3, [&]() { create(state); });
    benchSrReport("whole display from the state", restored, "from the plain data", plain, 0);
    check.report();
    return check.exitCode(restore < 50000000 ? 0 : 2);
}
