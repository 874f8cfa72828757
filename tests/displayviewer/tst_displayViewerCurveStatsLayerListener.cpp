#include "pdmvLayerFixture.h"
#include "zornaTestUnits.h"

#include "displayViewerCurveStatsLayerListener.h"
#include "pdmLayerManager.h"
#include "pdmMarkerManager.h"

#include <QSignalSpy>
#include <QTest>

namespace {

typedef PdmxuCurveStatistics S;
const PdmDepthVisualizationMode tstSeaLevel(PdmDepthVisualizationMode::SeaLevel, false);

// W1 with rows every 10 m from 1000 to 1100 below sea level, GR equal to the depth.
struct TstLayerStats
{
    MarkerTestProject p;
    PdmvLayerWell w;

    TstLayerStats() { w = pdmvLayerWell(&p, 11, 1000.0, 10.0, [](double d) { return d; }); }

    QSharedPointer<DisplayViewerCurveStatsLayerListener> stats()
    {
        return QSharedPointer<DisplayViewerCurveStatsLayerListener>(new DisplayViewerCurveStatsLayerListener(
            p.markers.get(), w.gr, tstSeaLevel, Unit(), Unit(), 0, true));
    }

    void move(const QString &key, double depth, const PdmSharedWell &well)
    {
        p.markers->setWellDepth(key, well, depth, Unit(QStringLiteral("m")), PdmDepthVisualizationMode::SeaLevel);
    }
};

} // namespace

class TstDisplayViewerCurveStatsLayerListener : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    }

    // Markers that cross after a move: the moved side is clamped onto the other.
    void markersFollowed()
    {
        TstLayerStats t;
        QVERIFY(t.p.ok);
        const QString a = t.p.marker(QStringLiteral("A"), QStringLiteral("M"), 1020.0, 500.0);
        const QString b = t.p.marker(QStringLiteral("B"), QStringLiteral("M"), 1060.0);
        auto stats = t.stats();
        QVERIFY(stats->setInterval(S::MarkerLimit, 1020.0, a, S::MarkerLimit, 1060.0, b));
        QVERIFY(stats->topMarker());
        QCOMPARE(stats->firstRow(), 2);
        QCOMPARE(stats->lastRow(), 6);
        QSignalSpy updates(stats.data(), &S::dataUpdated);
        t.move(b, 1080.0, t.p.w1);
        QCOMPARE(updates.count(), 1);
        QCOMPARE(stats->lastRow(), 8);
        t.move(b, 1010.0, t.p.w1);
        QCOMPARE(stats->topValue(), 1020.0);
        QCOMPARE(stats->bottomValue(), 1020.0);
        QCOMPARE(stats->firstRow(), 2);
        QCOMPARE(stats->lastRow(), 2);
        // Another well's depth changes nothing here.
        updates.clear();
        t.move(a, 600.0, t.p.w2);
        QCOMPARE(updates.count(), 0);
        // A change not tied to a well is applied.
        t.move(b, 1050.0, t.p.w1);
        updates.clear();
        emit t.p.markers->mmbObjectDepthChanged(b, QString());
        QCOMPARE(updates.count(), 1);
        QCOMPARE(stats->bottomValue(), 1050.0);
    }

    // The removed top marker leaves its depth as a user value; the bottom is still followed.
    void removedMarkerKeepsItsDepth()
    {
        TstLayerStats t;
        const QString a = t.p.marker(QStringLiteral("A"), QStringLiteral("M"), 1020.0);
        const QString b = t.p.marker(QStringLiteral("B"), QStringLiteral("M"), 1060.0);
        auto stats = t.stats();
        QVERIFY(stats->setInterval(S::MarkerLimit, 1020.0, a, S::MarkerLimit, 1060.0, b));
        t.p.markers->removeObject(a);
        QCOMPARE(stats->topType(), S::UserLimit);
        QCOMPARE(stats->topValue(), 1020.0);
        QVERIFY(stats->topName().isEmpty());
        QCOMPARE(stats->bottomType(), S::MarkerLimit);
        t.move(b, 1070.0, t.p.w1);
        QCOMPARE(stats->bottomValue(), 1070.0);
    }

    // A marker without a depth in the well takes the other side's depth.
    void markerWithoutDepth()
    {
        TstLayerStats t;
        const QString a = t.p.marker(QStringLiteral("A"), QStringLiteral("M"), qQNaN(), 900.0);
        const QString b = t.p.marker(QStringLiteral("B"), QStringLiteral("M"), 1060.0);
        auto stats = t.stats();
        QVERIFY(stats->setInterval(S::MarkerLimit, 1000.0, a, S::MarkerLimit, 1060.0, b));
        t.move(b, 1040.0, t.p.w1);
        QCOMPARE(stats->topValue(), 1040.0);
        QCOMPARE(stats->bottomValue(), 1040.0);
    }

    void layerFollowed()
    {
        TstLayerStats t;
        const QString layer = t.p.layer(QStringLiteral("Arenito"), QStringLiteral("L"), 1030.0, 1070.0);
        auto stats = t.stats();
        QVERIFY(stats->setInterval(S::LayerLimit, 1030.0, layer, S::LayerLimit, 1070.0, layer));
        QVERIFY(stats->layer());
        QVERIFY(stats->topMarker());
        QVERIFY(stats->bottomMarker());
        QSignalSpy names(stats.data(), &DisplayViewerCurveStatsLayerListener::nameChanged);
        QSignalSpy styles(stats.data(), &DisplayViewerCurveStatsLayerListener::styleChanged);
        QVERIFY(t.p.layers()->setName(layer, QStringLiteral("Arenito 2")));
        QCOMPARE(names.count(), 1);
        QVERIFY(t.p.markers->setName(stats->topMarker()->key(), QStringLiteral("Topo")));
        QCOMPARE(names.count(), 2);
        t.p.layers()->setStyle(layer, QStringLiteral("solid 1 2 3"));
        QCOMPARE(styles.count(), 1);
        t.move(stats->bottomMarker()->key(), 1090.0, t.p.w1);
        QCOMPARE(stats->bottomValue(), 1090.0);
        QCOMPARE(stats->results()[S::IndexBottom], 1090.0);
        t.p.layers()->removeObject(layer);
        QCOMPARE(stats->topType(), S::CurveLimit);
        QCOMPARE(stats->bottomType(), S::CurveLimit);
        QVERIFY(!stats->layer());
        QCOMPARE(stats->firstRow(), 0);
        QCOMPARE(stats->lastRow(), 10);
    }
};

QTEST_MAIN(TstDisplayViewerCurveStatsLayerListener)
#include "tst_displayViewerCurveStatsLayerListener.moc"
