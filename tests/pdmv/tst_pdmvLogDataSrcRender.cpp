// Line series drawn over curve data sources: NA values, curve-mask and index-mask samples
// leave gaps, checked by probes at rows computed from the depth mapping and against a golden.
#include "goldenImage.h"
#include "pdmvSyntheticWell.h"
#include "zornaTestUnits.h"

#include "pdmvLogDataSrc.h"

#include "sgAxe.h"
#include "sgLineSeries.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgPlotArea.h"
#include "sgStyle.h"
#include "sgTransformation.h"

#include <QImage>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// One track: a plot area over a depth range, one pixel per metre, with value axes.
struct TstTrack
{
    std::unique_ptr<SgPlotArea> area;
    SgAxe *depth = nullptr;
    double top = 0;
    double bottom = 0;
    int left = 0;
    int width = 0;

    TstTrack(int leftPixel, int widthPixels, double topDepth, double bottomDepth)
        : top(topDepth), bottom(bottomDepth), left(leftPixel), width(widthPixels)
    {
        depth = new SgAxe("depth", SgAxe::X_AXE, SgAxe::VERTICAL, false);
        // Depths grow downwards: the bottom depth at device y 0.
        depth->setLimits(bottom, top);
        area = std::make_unique<SgPlotArea>(nullptr, "Display", nullptr, nullptr, nullptr, nullptr, depth,
                                            nullptr, true);
        area->style()->pen()->setLineStyle(LS_NOLINE);
        area->transformation()->setDeviceRect(left, left + width - 1, 0, int(bottom - top));
    }
    void addCurve(const PdmSharedCurve &curve, double low, double high, const SgColor &color)
    {
        QString message;
        PdmvLogDataSrc *source = PdmvLogDataSrc::create(curve, 0, nullptr, Unit(), Unit(),
                                                        PdmDepthVisualizationMode(), &message);
        QVERIFY2(source, qPrintable(message));
        auto *axe = new SgAxe(source->name(), SgAxe::Y_AXE, SgAxe::HORIZONTAL, false);
        axe->setLimits(low, high);
        area->addAxe(axe);
        auto *series = new SgLineSeries(source->name(), source, true);
        series->setDirection(SgAxe::VERTICAL);
        // As the log tracks draw: invalid samples break the line.
        series->setInterpolationMode(false);
        series->style()->pen()->setColor(color);
        series->style()->pen()->setWidth(2, PIXELS);
        area->addSeries(series, axe, true);
    }
    // The image row of a depth (row 0 at the top of the image).
    int row(double d, int imageHeight) const
    {
        const int deviceY = int(std::lround((bottom - d) / (bottom - top) * (bottom - top)));
        return imageHeight - 1 - deviceY;
    }
};

bool tstIsColour(const QColor &c, const SgColor &target)
{
    return std::abs(c.red() - target.r()) < 60 && std::abs(c.green() - target.g()) < 60
           && std::abs(c.blue() - target.b()) < 60 && c != QColor(Qt::white);
}

// Pixels of the colour in an image row between two columns.
int tstCount(const QImage &image, int row, int from, int to, const SgColor &colour)
{
    int n = 0;
    for (int x = from; x <= to; ++x)
        n += tstIsColour(image.pixelColor(x, row), colour) ? 1 : 0;
    return n;
}

} // namespace

class tst_PdmvLogDataSrcRender : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void gapsAtNaAndMasks_data();
    void gapsAtNaAndMasks();
    void golden();

private:
    void render(QImage *image, std::vector<std::unique_ptr<TstTrack>> *tracks);

    PdmvTstWell m_well;
};

void tst_PdmvLogDataSrcRender::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    PdmvTstWellOptions options;
    options.masks = true;
    m_well = pdmvTstMakeWell(options);
}

// Left track 1180–1540 m: GR (blue, 0–150 gAPI) and RHOB (red, 1.95–2.95 g/cm3). Right track
// 2400–2600 m: GR and NPHI (black, 0.45–0.05 v/v, reversed).
void tst_PdmvLogDataSrcRender::render(QImage *image, std::vector<std::unique_ptr<TstTrack>> *tracks)
{
    QWidget widget;
    widget.resize(250, 361);
    SgPainter painter(&widget);
    painter.setResolution(96, 96);
    painter.begin();
    painter.screenImage()->fill(Qt::white);
    tracks->push_back(std::make_unique<TstTrack>(0, 120, 1180.0, 1540.0));
    tracks->back()->addCurve(m_well.gr, 0, 150, SgColor::blue);
    tracks->back()->addCurve(m_well.rhob, 1.95, 2.95, SgColor::red);
    tracks->push_back(std::make_unique<TstTrack>(130, 120, 2400.0, 2600.0));
    tracks->back()->addCurve(m_well.gr, 0, 150, SgColor::blue);
    tracks->back()->addCurve(m_well.nphi, 0.45, 0.05, SgColor::black);
    for (const auto &track : *tracks)
        track->area->draw(&painter);
    *image = painter.screenImage()->copy();
}

void tst_PdmvLogDataSrcRender::gapsAtNaAndMasks_data()
{
    QTest::addColumn<int>("track");
    QTest::addColumn<double>("depth");
    QTest::addColumn<bool>("gr");
    QTest::addColumn<bool>("second");
    // RHOB flagged invalid from 1200 to 1210 m; GR drawn.
    QTest::newRow("above the RHOB mask") << 0 << 1195.0 << true << true;
    QTest::newRow("in the RHOB mask") << 0 << 1205.0 << true << false;
    QTest::newRow("below the RHOB mask") << 0 << 1215.0 << true << true;
    // GR NA from 1500 to 1520 m; RHOB drawn.
    QTest::newRow("above the GR gap") << 0 << 1495.0 << true << true;
    QTest::newRow("top of the GR gap") << 0 << 1502.0 << false << true;
    QTest::newRow("in the GR gap") << 0 << 1510.0 << false << true;
    QTest::newRow("bottom of the GR gap") << 0 << 1518.0 << false << true;
    QTest::newRow("below the GR gap") << 0 << 1525.0 << true << true;
    // Index rows flagged invalid from 2500 to 2510 m: every curve has a gap.
    QTest::newRow("above the index mask") << 1 << 2495.0 << true << true;
    QTest::newRow("in the index mask") << 1 << 2505.0 << false << false;
    QTest::newRow("below the index mask") << 1 << 2515.0 << true << true;
}

void tst_PdmvLogDataSrcRender::gapsAtNaAndMasks()
{
    QFETCH(int, track);
    QFETCH(double, depth);
    QFETCH(bool, gr);
    QFETCH(bool, second);
    QImage image;
    std::vector<std::unique_ptr<TstTrack>> tracks;
    render(&image, &tracks);
    const TstTrack &t = *tracks.at(size_t(track));
    const int row = t.row(depth, image.height());
    const SgColor secondColour = track == 0 ? SgColor::red : SgColor::black;
    const int from = t.left, to = t.left + t.width - 1;
    QCOMPARE(tstCount(image, row, from, to, SgColor::blue) > 0, gr);
    QCOMPARE(tstCount(image, row, from, to, secondColour) > 0, second);
}

void tst_PdmvLogDataSrcRender::golden()
{
    QImage image;
    std::vector<std::unique_ptr<TstTrack>> tracks;
    render(&image, &tracks);
    QString message;
    QVERIFY2(ZornaTest::compareWithGolden(image, QStringLiteral(ZORNA_TEST_DATA "/pdmv/logDataSrcGaps.png"), &message),
             qPrintable(message));
}

QTEST_MAIN(tst_PdmvLogDataSrcRender)
#include "tst_pdmvLogDataSrcRender.moc"
