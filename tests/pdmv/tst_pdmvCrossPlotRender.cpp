// The cross plot of two wells as crossplot_render draws it at 1000 x 800: the "RHOB x DT" chart
// picture fills the plot between X 40 and 130 us/ft and Y 3.0 (bottom) to 1.8 (top), the marks
// of the two wells (blue circles, red squares) stand at their values, the regression text and
// the axis titles with their units.
#include "crossPlotRender.h"

#include "zornaTestUnits.h"

#include <QTest>

namespace {

// A pixel within radius of p that matches.
template <class Match>
bool pdmvTstNear(const QImage &image, QPoint p, int radius, Match match)
{
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint q(p.x() + dx, p.y() + dy);
            if (image.rect().contains(q) && match(QColor(image.pixel(q))))
                return true;
        }
    return false;
}

bool pdmvTstDark(const QColor &c)
{
    return c.red() < 110 && c.green() < 110 && c.blue() < 110;
}

} // namespace

class TstPdmvCrossPlotRender : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void twoWellsOverTheChart();
};

void TstPdmvCrossPlotRender::initTestCase()
{
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
}

void TstPdmvCrossPlotRender::twoWellsOverTheChart()
{
    CrossPlotRenderResult result;
    QString error;
    QVERIFY2(crossPlotRender(CrossPlotRenderOptions(), &result, &error), qPrintable(error));
    QCOMPARE(result.image.size(), QSize(1000, 800));
    QCOMPARE(result.xMin, 40.0);
    QCOMPARE(result.xMax, 130.0);
    QCOMPARE(result.yBottom, 3.0);
    QCOMPARE(result.yTop, 1.8);
    QVERIFY(result.xTitle.endsWith(QStringLiteral("(us/ft)")));
    QVERIFY(result.yTitle.endsWith(QStringLiteral("(g/cm3)")));
    QVERIFY2(result.regressionText.startsWith(QStringLiteral("Y = -0.0")) &&
                 result.regressionText.contains(QStringLiteral("      R² = 0.9")),
             qPrintable(result.regressionText));
    const QRect plot = result.plot;
    const auto pixelOf = [&](double x, double y) {
        return QPoint(qRound(plot.left() + (x - 40.0) / 90.0 * (plot.width() - 1)),
                      qRound(plot.top() + (y - 1.8) / 1.2 * (plot.height() - 1)));
    };
    // The picture's frame lies on the plot's edges, within a pixel.
    const QImage &image = result.image;
    for (const QPoint &edge : {QPoint(plot.left(), plot.center().y() + 17), QPoint(plot.right(), plot.center().y() + 17),
                               QPoint(plot.center().x() + 13, plot.top()), QPoint(plot.center().x() + 13, plot.bottom())})
        QVERIFY2(pdmvTstNear(image, edge, 1, pdmvTstDark), qPrintable(QStringLiteral("%1,%2").arg(edge.x()).arg(edge.y())));
    // The chart's paper (not the plot's white) begins within two pixels inside each edge, and
    // stops outside it.
    const QColor paper(255, 255, 252);
    const int row = plot.center().y() + 17, column = plot.center().x() + 13;
    const QPoint inside[4] = {{plot.left() + 2, row}, {plot.right() - 2, row}, {column, plot.top() + 2},
                              {column, plot.bottom() - 2}};
    const QPoint outside[4] = {{plot.left() - 2, row}, {plot.right() + 2, row}, {column, plot.top() - 2},
                               {column, plot.bottom() + 2}};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(QColor(image.pixel(inside[i])), paper);
        QVERIFY(QColor(image.pixel(outside[i])) != paper);
    }
    // First and last samples of each well: blue outlines for the first, red for the second.
    const auto blue = [](const QColor &c) { return c.blue() > 180 && c.red() < 90 && c.green() < 90; };
    const auto red = [](const QColor &c) { return c.red() > 180 && c.green() < 90 && c.blue() < 90; };
    const QPointF probes[4] = {result.points.at(0), result.points.at(11), result.points.at(12), result.points.at(23)};
    for (int i = 0; i < 4; ++i) {
        const QPoint at = pixelOf(probes[i].x(), probes[i].y());
        QVERIFY2(pdmvTstNear(image, at, 5, i < 2 ? std::function<bool(const QColor &)>(blue) : red),
                 qPrintable(QStringLiteral("point %1 at %2,%3").arg(i).arg(at.x()).arg(at.y())));
    }
}

QTEST_MAIN(TstPdmvCrossPlotRender)
#include "tst_pdmvCrossPlotRender.moc"
