// Log-track headers: row placement, per-axis settings, backup axes, colour-bar rows of fills,
// the description under a point, the height, and a drawn header against its golden.
#include "goldenImage.h"
#include "sgAxe.h"
#include "sgAxeGuideline.h"
#include "sgBrush.h"
#include "sgColorGradient.h"
#include "sgColorScale.h"
#include "sgDefs.h"
#include "sgGraphic.h"
#include "sgLineSeries.h"
#include "sgLineSeriesFillObject.h"
#include "sgLineSeriesFillObjectColorStyler.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgStyle.h"
#include "sgTestCanvas.h"
#include "sgTransformation.h"
#include "sgVectorDataSrc.h"
#include "sglLogAxeArea.h"

#include <QImage>
#include <QTest>
#include <QWidget>

#include <memory>
#include <vector>

namespace {

SgAxe *headerAxe(const std::string &name, double min = 0, double max = 150)
{
    auto *axe = new SgAxe(name, SgAxe::X_AXE, SgAxe::HORIZONTAL, false);
    axe->setLimits(min, max, true);
    return axe;
}

// A header of `count` axes on a device rectangle of w × h pixels, margins 0 and spacing 2 px.
std::unique_ptr<SglLogAxeArea> pixelHeader(int count, int w, int h)
{
    auto header = std::make_unique<SglLogAxeArea>(nullptr, "header", nullptr, nullptr, nullptr, nullptr, nullptr,
                                                  headerAxe("a0"), true);
    for (int i = 1; i < count; ++i)
        header->addAxe(headerAxe("a" + std::to_string(i)));
    header->setSizeUnit(PIXELS);
    header->setHorizontalMargin(0);
    header->setVerticalMargin(0, 0);
    header->setSpacing(2);
    header->transformation()->setDeviceRect(0, w - 1, 0, h - 1);
    return header;
}

SgVectorDataSrc *headerSource(const std::string &name)
{
    std::vector<double> x, y;
    for (int i = 0; i <= 10; ++i) {
        x.push_back(i);
        y.push_back(15 * i);
    }
    return new SgVectorDataSrc(name, int(x.size()), x.data(), "", y.data(), "", false, 0, true);
}

SgColorScale *headerScale()
{
    auto *g = new SgColorGradient("four");
    for (const SgColor &c : {SgColor(255, 255, 0), SgColor(0, 200, 0), SgColor(0, 128, 255), SgColor(128, 0, 128)})
        g->addColor(c);
    auto *scale = new SgColorScale(g, true);
    scale->setNumDivs(4);
    scale->setLimits(0, 150);
    return scale;
}

// A line series on the axis with a colour-styled fill; the series and the fill live in the holder.
struct FilledCurve
{
    explicit FilledCurve(SgAxe *axe)
        : source(headerSource("GR")), series("GR", headerSource("GR"), true), fill("fill", &series)
    {
        fill.setStylerObject(new SgLineSeriesFillObjectColorStyler(headerScale()), true);
        fill.setStylerSrc(source.get());
        fill.setFilterSrc(source.get());
        fill.setFilter(SgLineSeriesFillObject::FILTER_GT, 75);
        series.setFillObject(&fill);
        axe->addSeries(&series);
        this->axe = axe;
    }
    ~FilledCurve() { axe->removeSeries(&series, true); }
    std::unique_ptr<SgVectorDataSrc> source;
    SgLineSeries series;
    SgLineSeriesFillObject fill;
    SgAxe *axe = nullptr;
};

using Rows = QVector<QVector<int>>; // x1, x2, y1, y2 of each row

// The drawn header's rows: GR as a scale with a colour-bar fill, RES as limits with a backup
// axis, CALI as a title over a line, on 189 × 260 pixels.
struct FullHeader
{
    FullHeader()
        : header(std::make_unique<SglLogAxeArea>(nullptr, "header", nullptr, nullptr, nullptr, nullptr, nullptr,
                                                 headerAxe("GR"), true))
    {
        gr = header->axe(0);
        res = headerAxe("RES", 0.2, 20);
        header->addAxe(res);
        header->addAxe(headerAxe("CALI", 6, 16));
        header->setHeaderPresentation(res, SglLogAxeArea::LIMITS);
        header->setHeaderPresentation(header->axe(2), SglLogAxeArea::TITLE_LINE);
        header->addBackupAxe(res, headerAxe("RES2", 20, 2000));
        header->transformation()->setDeviceRect(0, 188, 0, 259);
        curve = std::make_unique<FilledCurve>(gr);
        curve->series.style()->pen()->setColor(SgColor(0, 128, 0));
        header->updateFillObject();
    }
    std::unique_ptr<SglLogAxeArea> header;
    std::unique_ptr<FilledCurve> curve;
    SgAxe *gr = nullptr;
    SgAxe *res = nullptr;
};

enum HeaderChange {
    LimitsChange,
    UnitChange,
    CurveColourChange,
    BackgroundChange,
    PresentationChange,
    LogScaleChange,
    FillScaleChange,
    ResolutionChange,
    SizeChange,
    PixelsUnderChange
};

// Changes the header, or the canvas (its resolution, or what lies under the header: under).
void applyHeaderChange(int change, FullHeader *h, SgTestCanvas *canvas, QColor *under)
{
    switch (change) {
    case LimitsChange: h->gr->setLimits(0, 200, true); break;
    case UnitChange: h->gr->setNameExt("GR (API)"); break;
    case CurveColourChange: h->curve->series.style()->pen()->setColor(SgColor(200, 0, 0)); break;
    case BackgroundChange:
        h->header->style()->brush()->setFillStyle(FS_SOLID);
        h->header->style()->brush()->setFgColor(SgColor(250, 240, 200));
        break;
    case PresentationChange: h->header->setHeaderPresentation(h->res, SglLogAxeArea::TITLE_LINE); break;
    case LogScaleChange:
        h->gr->setLimits(1, 1000, true);
        h->gr->setLog(true);
        break;
    case FillScaleChange:
        static_cast<SgLineSeriesFillObjectColorStyler *>(h->curve->fill.stylerObject())->scale()->setLimits(0, 60);
        break;
    case ResolutionChange: canvas->painter->setResolution(120, 120); break;
    case SizeChange: h->header->transformation()->setDeviceRect(0, 150, 20, 259); break;
    case PixelsUnderChange: *under = QColor(90, 90, 160); break;
    default: break;
    }
}

} // namespace

class TstSglLogAxeArea : public QObject
{
    Q_OBJECT
private slots:
    void rows_data();
    void rows();
    void settings();
    void backupAxes();
    void fillRows();
    void description();
    void heights();
    void drawnHeader();
    void cachedHeaderFollowsChanges_data();
    void cachedHeaderFollowsChanges();
};

void TstSglLogAxeArea::rows_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("presentation");
    QTest::addColumn<Rows>("rows");
    QTest::newRow("u 96: rows of 32") << 3 << 100 << 1 << Rows{{0, 99, 68, 99}, {0, 99, 34, 65}, {0, 99, 0, 31}};
    QTest::newRow("u 97: first row taller") << 3 << 101 << 1
                                            << Rows{{0, 99, 68, 100}, {0, 99, 34, 65}, {0, 99, 0, 31}};
    QTest::newRow("one axis: whole area") << 1 << 50 << 1 << Rows{{0, 99, 0, 49}};
    QTest::newRow("limits rows keep the margins") << 2 << 50 << 2 << Rows{{4, 95, 26, 49}, {4, 95, 0, 23}};
    QTest::newRow("no room") << 3 << 5 << 1 << Rows{};
}

void TstSglLogAxeArea::rows()
{
    QFETCH(int, count);
    QFETCH(int, height);
    QFETCH(int, presentation);
    QFETCH(Rows, rows);
    auto header = pixelHeader(count, 100, height);
    header->setHorizontalMargin(4);
    for (int i = 0; i < count; ++i)
        header->setHeaderPresentation(header->axe(i), presentation);
    SgTestCanvas canvas(10, 10, 0, 1, 0, 1);
    SgTransformation t;
    int placed = 0;
    for (int i = 0; i < count; ++i) {
        if (!header->axeTransformation(canvas.painter.get(), &t, i, 0))
            break;
        int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        t.deviceRect(&x1, &x2, &y1, &y2);
        QCOMPARE((QVector<int>{x1, x2, y1, y2}), rows[placed]);
        ++placed;
    }
    QCOMPARE(placed, rows.size());
}

void TstSglLogAxeArea::settings()
{
    auto header = pixelHeader(1, 100, 100);
    std::unique_ptr<SgAxe> stranger(headerAxe("x"));
    QCOMPARE(header->headerPresentation(stranger.get()), -1);
    header->setHeaderPresentation(stranger.get(), 3);
    header->setTitleVertical(stranger.get(), true);
    QCOMPARE(header->headerPresentation(stranger.get()), -1);
    QVERIFY(!header->titleVertical(stranger.get()));
    QCOMPARE(header->headerPresentation(header->axe(0)), 1);
    SgAxe *added = headerAxe("b");
    header->addAxe(added);
    QCOMPARE(header->headerPresentation(added), 1);
    QVERIFY(!header->titleVertical(added));
    header->setHeaderPresentation(added, 2);
    header->setTitleVertical(added, true);
    QCOMPARE(header->headerPresentation(added), 2);
    QVERIFY(header->titleVertical(added));
    // The header owns its axes: removing one deletes it, and its settings go with it.
    header->removeAxe(added);
    QCOMPARE(header->headerPresentation(added), -1);
}

void TstSglLogAxeArea::backupAxes()
{
    auto header = pixelHeader(1, 100, 100);
    SgAxe *main = header->axe(0);
    SgAxe *first = headerAxe("b1"), *second = headerAxe("b2");
    QVERIFY(header->addBackupAxe(main, first));
    QVERIFY(!header->addBackupAxe(main, second));
    QCOMPARE(header->backupAxe(main), first);
    delete second;
    // Owned with the axes: removing the backup deletes it (ASan sees a double delete otherwise).
    header->removeBackupAxe(main);
    QVERIFY(!header->backupAxe(main));
    QVERIFY(header->addBackupAxe(main, headerAxe("b3")));
}

void TstSglLogAxeArea::fillRows()
{
    auto header = pixelHeader(2, 100, 100);
    auto curve = std::make_unique<FilledCurve>(header->axe(1));
    QCOMPARE(header->rowCount(), 2);
    header->updateFillObject();
    QCOMPARE(header->fillObjectSeries(), 1);
    QCOMPARE(header->rowCount(), 3);
    QCOMPARE(header->fillRow(header->axe(1)), &curve->fill);
    // A fill without a brush shows no colour bar.
    curve->fill.style()->brush()->setFillStyle(FS_NOFILL);
    header->updateFillObject();
    QCOMPARE(header->fillObjectSeries(), 0);
    curve->fill.style()->brush()->setFillStyle(FS_SOLID);
    header->updateFillObject();
    QCOMPARE(header->fillObjectSeries(), 1);
    // A fill object deleted behind the header's back leaves no dangling row.
    curve.reset();
    QVERIFY(!header->fillRow(header->axe(1)));
    SgTestCanvas canvas(100, 100, 0, 1, 0, 1);
    header->draw(canvas.painter.get());
}

void TstSglLogAxeArea::description()
{
    auto header = pixelHeader(1, 100, 100);
    FilledCurve curve(header->axe(0));
    header->updateFillObject();
    SgTestCanvas canvas(100, 100, 0, 1, 0, 1);
    // Two rows of 49 px: the axis row on top, the fill row below.
    QCOMPARE(QString::fromStdString(header->fillObjectDescription(canvas.painter.get(), 50, 80)), QString());
    QCOMPARE(QString::fromStdString(header->fillObjectDescription(canvas.painter.get(), 50, 20)), QString("GR>75"));
    QCOMPARE(QString::fromStdString(header->fillObjectDescription(canvas.painter.get(), 50, 50)), QString());
}

void TstSglLogAxeArea::heights()
{
    QWidget widget;
    widget.resize(200, 300);
    SgGraphic graphic("g", &widget);
    auto *height = new SgAxeGuideline(&graphic, graphic.topGuideline(), -10, -30, 1, 3, MM);
    SglLogAxeArea header(&graphic, "header", graphic.leftGuideline(), graphic.rightGuideline(), height,
                         graphic.topGuideline(), height, headerAxe("a"), true);
    QCOMPARE(header.height(), 10.0);
    QVERIFY(!header.setHeight(5));
    QCOMPARE(header.height(), 10.0);
    QVERIFY(header.setHeight(20));
    QCOMPARE(header.height(), 20.0);
    header.setHeightFirst(-1);
    QCOMPARE(header.height(), 20.0);
}

void TstSglLogAxeArea::drawnHeader()
{
    // 50 × 69 mm at 96 dpi: a scale row, a limits row with a backup axis, a title-and-line row
    // and the colour bar of the scale row's fill.
    SgTestCanvas canvas(189, 260, 0, 1, 0, 1);
    auto header = std::make_unique<SglLogAxeArea>(nullptr, "header", nullptr, nullptr, nullptr, nullptr, nullptr,
                                                  headerAxe("GR"), true);
    SgAxe *gr = header->axe(0);
    SgAxe *res = headerAxe("RES", 0.2, 20);
    SgAxe *cal = headerAxe("CALI", 6, 16);
    header->addAxe(res);
    header->addAxe(cal);
    header->setHeaderPresentation(res, SglLogAxeArea::LIMITS);
    header->setHeaderPresentation(cal, SglLogAxeArea::TITLE_LINE);
    header->addBackupAxe(res, headerAxe("RES2", 20, 2000));
    header->transformation()->setDeviceRect(0, 188, 0, 259);
    FilledCurve curve(gr);
    curve.series.style()->pen()->setColor(SgColor(0, 128, 0));
    header->updateFillObject();
    header->draw(canvas.painter.get());
    QString message;
    QVERIFY2(ZornaTest::compareWithGolden(canvas.image(), QStringLiteral(ZORNA_TEST_DATA "/sg/logheader.png"),
                                          &message),
             qPrintable(message));
}

void TstSglLogAxeArea::cachedHeaderFollowsChanges_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("scale limits") << int(LimitsChange);
    QTest::newRow("unit in the title") << int(UnitChange);
    QTest::newRow("curve colour") << int(CurveColourChange);
    QTest::newRow("header background") << int(BackgroundChange);
    QTest::newRow("row presentation") << int(PresentationChange);
    QTest::newRow("logarithmic scale") << int(LogScaleChange);
    QTest::newRow("colour-bar range") << int(FillScaleChange);
    QTest::newRow("resolution") << int(ResolutionChange);
    QTest::newRow("header size") << int(SizeChange);
    QTest::newRow("other pixels under a header without fill") << int(PixelsUnderChange);
}

// A header drawn the same is copied back after a few drawings, the same pixels; after any change
// to what it shows, its next picture is the one a header never drawn before gives, and it is
// kept again. Each drawing is over a cleared canvas, as a redraw of the display is over its
// background.
void TstSglLogAxeArea::cachedHeaderFollowsChanges()
{
    QFETCH(int, change);
    QColor under = Qt::white;
    const auto redraw = [&under](FullHeader &h, SgTestCanvas &canvas) {
        canvas.painter->screenImage()->fill(under);
        h.header->draw(canvas.painter.get());
    };
    // Draws until the header is copied back once more (at most 5 drawings), each picture the same.
    const auto untilCopied = [&redraw](FullHeader &h, SgTestCanvas &canvas, const QImage &expected) {
        const int hits = h.header->drawingCache().hits();
        for (int i = 0; i < 5 && h.header->drawingCache().hits() == hits; ++i) {
            redraw(h, canvas);
            if (canvas.image() != expected)
                return false;
        }
        return h.header->drawingCache().hits() == hits + 1;
    };
    const auto makeHeader = [change]() {
        auto h = std::make_unique<FullHeader>();
        if (change == PixelsUnderChange)
            h->header->style()->brush()->setFillStyle(FS_NOFILL);
        return h;
    };

    SgTestCanvas fresh(189, 260, 0, 1, 0, 1);
    auto once = makeHeader();
    redraw(*once, fresh);
    QCOMPARE(once->header->drawingCache().hits(), 0);
    const QImage before = fresh.image();
    if (change != PixelsUnderChange) {
        QString message;
        QVERIFY2(ZornaTest::compareWithGolden(before, QStringLiteral(ZORNA_TEST_DATA "/sg/logheader.png"), &message),
                 qPrintable(message));
    }
    SgTestCanvas canvas(189, 260, 0, 1, 0, 1);
    auto h = makeHeader();
    QVERIFY(untilCopied(*h, canvas, before));

    applyHeaderChange(change, h.get(), &canvas, &under);
    redraw(*h, canvas);
    SgTestCanvas freshAfter(189, 260, 0, 1, 0, 1);
    auto onceAfter = makeHeader();
    applyHeaderChange(change, onceAfter.get(), &freshAfter, &under);
    redraw(*onceAfter, freshAfter);
    QCOMPARE(canvas.image(), freshAfter.image());
    QVERIFY(canvas.image() != before);
    QVERIFY(untilCopied(*h, canvas, freshAfter.image()));
}

QTEST_MAIN(TstSglLogAxeArea)
#include "tst_sglLogAxeArea.moc"
