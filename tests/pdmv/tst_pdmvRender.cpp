// The synthetic well in a single-well display as pdmv_render draws it: GR's gap where the axis
// mapping puts it (as measured in m, and below sea level in ft), RHOB throughout, NPHI on its
// reversed scale, GR removed, and the well renamed; each picture against its golden.
#include "goldenImage.h"
#include "pdmvRenderWell.h"
#include "zornaTestUnits.h"

#include "pdmvInit.h"

#include <QTest>

#include <cmath>

namespace {

// A pixel of a log: its colour's channel (0 red, 1 green, 2 blue) leads the other two; the
// lines are drawn smoothed.
bool tstLeads(const QColor &p, int channel)
{
    const int v[3] = {p.red(), p.green(), p.blue()};
    return v[channel] > v[(channel + 1) % 3] + 50 && v[channel] > v[(channel + 2) % 3] + 50;
}

int tstCount(const QImage &image, int fromRow, int toRow, int fromX, int toX, int channel)
{
    int n = 0;
    for (int y = std::max(fromRow, 0); y <= std::min(toRow, image.height() - 1); ++y) {
        for (int x = fromX; x <= toX; ++x)
            n += tstLeads(image.pixelColor(x, y), channel) ? 1 : 0;
    }
    return n;
}

const double tstFt = 0.3048;

} // namespace

class tst_PdmvRender : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void wellRenders_data();
    void wellRenders();
};

void tst_PdmvRender::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error), qPrintable(error));
}

void tst_PdmvRender::wellRenders_data()
{
    QTest::addColumn<QString>("tracks");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("datum");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("bottom");
    QTest::addColumn<bool>("removeGr");
    QTest::addColumn<QString>("well");
    // GR's gap in the work unit and datum.
    QTest::addColumn<double>("gapTop");
    QTest::addColumn<double>("gapBottom");
    QTest::addColumn<QString>("golden");
    QTest::newRow("as measured, m") << "GR+RHOB+NPHI" << "m" << 1 << 1480.0 << 1560.0 << false << QString() << 1500.0 << 1520.0
                                    << "wellMd.png";
    // The rotary table is 30 m above the sea.
    QTest::newRow("below sea level, ft") << "GR+RHOB+NPHI" << "ft" << 4 << 4760.0 << 5020.0 << false << QString() << 1470.0 / tstFt
                                         << 1490.0 / tstFt << "wellSeaFt.png";
    QTest::newRow("GR removed") << "GR+RHOB+NPHI" << "m" << 1 << 1480.0 << 1560.0 << true << QString() << 1500.0 << 1520.0
                                << "wellNoGr.png";
    QTest::newRow("well renamed") << "GR+RHOB+NPHI" << "m" << 1 << 1480.0 << 1560.0 << false << QStringLiteral("Poço Renomeado")
                                  << 1500.0 << 1520.0 << "wellRenamed.png";
    // GR alone, then RHOB and NPHI in a second log track; the window left to the default.
    QTest::newRow("two log tracks") << "GR,RHOB+NPHI" << "m" << 1 << qQNaN() << qQNaN() << false << QString() << 1500.0
                                    << 1520.0 << "wellTwoTracks.png";
}

void tst_PdmvRender::wellRenders()
{
    QFETCH(QString, tracks);
    QFETCH(QString, unit);
    QFETCH(int, datum);
    QFETCH(double, top);
    QFETCH(double, bottom);
    QFETCH(bool, removeGr);
    QFETCH(QString, well);
    QFETCH(double, gapTop);
    QFETCH(double, gapBottom);
    QFETCH(QString, golden);
    PdmvRenderOptions options;
    options.unit = unit;
    options.datum = datum;
    options.top = top;
    options.bottom = bottom;
    options.tracks.clear();
    for (const QString &track : tracks.split(QLatin1Char(',')))
        options.tracks << track.split(QLatin1Char('+'));
    options.removeCurve = removeGr ? QStringLiteral("GR") : QString();
    if (options.tracks.size() > 1)
        options.size = QSize(560, 560);
    options.wellName = well;
    PdmvRenderResult result;
    QString error;
    QVERIFY2(pdmvRenderWell(options, &result, &error), qPrintable(error));
    const QImage &image = result.image;
    // Unset, the window is 1480-1560 m as measured.
    if (qIsNaN(top)) {
        QCOMPARE(result.top, 1480.0);
        QCOMPARE(result.bottom, 1560.0);
        top = result.top;
        bottom = result.bottom;
    }
    QCOMPARE(result.plots.size(), int(options.tracks.size()));
    QCOMPARE(image.size(), options.size);
    QVERIFY2(ZornaTest::compareWithGolden(image, QStringLiteral(ZORNA_TEST_DATA "/pdmv/") + golden, &error, 24, 0.01),
             qPrintable(error));
    const QRect plot = result.plot;
    QVERIFY(plot.width() > 150 && plot.height() > 300);
    const auto rowOf = [&](double d) {
        return plot.top() + int(std::lround((d - top) / (bottom - top) * (plot.bottom() - plot.top())));
    };
    const int x1 = plot.left() + 2, x2 = plot.right() - 2;
    const double gap = gapBottom - gapTop;
    // Inside the gap no GR; beyond it GR, unless it was removed. RHOB everywhere.
    for (double f : {0.15, 0.5, 0.85}) {
        const int row = rowOf(gapTop + f * gap);
        QCOMPARE(tstCount(image, row - 1, row + 1, x1, x2, 1), 0);
        QVERIFY2(tstCount(image, row - 1, row + 1, x1, x2, 0) > 0, qPrintable(QStringLiteral("RHOB at %1").arg(row)));
    }
    for (double d : {gapTop - 0.5 * gap, gapBottom + 0.5 * gap}) {
        const int row = rowOf(d);
        QCOMPARE(tstCount(image, row - 1, row + 1, x1, x2, 1) > 0, !removeGr);
        QVERIFY(tstCount(image, row - 1, row + 1, x1, x2, 0) > 0);
    }
    // NPHI near 0.35 at the top of the window: on the left half of its reversed scale.
    const int nphiRow = rowOf(top + 0.03 * (bottom - top));
    const QRect nphiPlot = result.plots.last();
    const int mid = (nphiPlot.left() + nphiPlot.right()) / 2;
    QVERIFY(tstCount(image, nphiRow - 2, nphiRow + 2, nphiPlot.left() + 2, mid, 2) > 0);
    QCOMPARE(tstCount(image, nphiRow - 2, nphiRow + 2, mid, nphiPlot.right() - 2, 2), 0);
    // The header above the plot shows GR's axis in GR's colour only while GR is there.
    QCOMPARE(tstCount(image, 0, plot.top() - 1, x1, x2, 1) > 0, !removeGr);
    if (!well.isEmpty()) {
        // Renamed: only the title band differs from the first name's picture.
        PdmvRenderOptions first = options;
        first.wellName.clear();
        PdmvRenderResult plain;
        QVERIFY2(pdmvRenderWell(first, &plain, &error), qPrintable(error));
        const int band = plot.top() - 100;
        QVERIFY(band > 10);
        QVERIFY(image.copy(0, 0, image.width(), band) != plain.image.copy(0, 0, image.width(), band));
        QCOMPARE(image.copy(0, band, image.width(), image.height() - band),
                 plain.image.copy(0, band, image.width(), image.height() - band));
    }
}

QTEST_MAIN(tst_PdmvRender)
#include "tst_pdmvRender.moc"
