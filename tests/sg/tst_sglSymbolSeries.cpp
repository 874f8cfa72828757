// Hydrocarbon indications (positions across the column by draw mode, the column and its series,
// ownership of the source) and the well symbol series.
#include "sgAreaMask.h"
#include "sgAxe.h"
#include "sgGuideline.h"
#include "sgMarkStyle.h"
#include "sgTestCanvas.h"
#include "sgVectorDataSrc.h"
#include "sglIhcArea.h"
#include "sglIhcSymbolSeries.h"
#include "sglInit.h"
#include "sglInternalDataSrc.h"
#include "sglWellSymbolSeries.h"

#include <QTest>

#include <vector>

namespace {

// A vector source that counts its destruction.
class TstCountedSrc : public SgVectorDataSrc
{
public:
    // The vectors must stay the caller's: ihcColumnData hands the addresses of the same three
    // locals to two sources in turn.
    TstCountedSrc(std::vector<double> *x, std::vector<double> *y, std::vector<double> *z, int *deleted)
        : SgVectorDataSrc("ihc", x, "m", y, "", z, "", false, false, false, false, 0, true), m_deleted(deleted)
    {
    }
    ~TstCountedSrc() override { ++*m_deleted; }

private:
    // Points to a counter in the test, which has to outlive the source because the destructor
    // writes to it.
    int *m_deleted;
};

// A ready-made column for the drawing tests, which pair it with a canvas of the same 60 x 200
// pixels so that device positions and canvas pixels agree.
struct TstIhcColumn
{
    // 60 x 200 px, depth 100 at the top down to 150 at the bottom: 4 px per metre.
    TstIhcColumn()
        : left(nullptr, 1, 0), right(nullptr, 1, 1), bottom(nullptr, 0, 0), top(nullptr, 0, 1),
          axe("depth", SgAxe::Y_AXE, SgAxe::VERTICAL, false), area(nullptr, "ihc", &left, &right, &bottom, &top, &axe)
    {
        axe.setLimits(150, 100, true);
        area.transformation()->setDeviceRect(0, 59, 0, 199);
    }
    // Dark pixels in device columns x1..x2 around the device row of a depth.
    static int dark(const SgTestCanvas &c, int x1, int x2, double depth)
    {
        // Rows count upwards from depth 150, so depth 105 is at row 180 and 130 at row 80. The six
        // rows on either side are about 1.5 m, which keeps the point 5 m further down out of the
        // window.
        const int y0 = int((150 - depth) * 4);
        int n = 0;
        for (int y = y0 - 6; y <= y0 + 6; ++y)
            for (int x = x1; x <= x2; ++x)
                n += c.at(x, y).lightness() < 100;
        return n;
    }
    // The guidelines and the axis are declared before the area, whose constructor takes their
    // addresses. Members are destroyed in reverse order, so the area goes first.
    SgGuideline left, right, bottom, top;
    SgAxe axe;
    SglIhcArea area;
};

} // namespace

class TstSglSymbolSeries : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { SglInit(); }
    void acrossColumn_data();
    void acrossColumn();
    void forwardingSource();
    void ihcSeries();
    void ihcColumnDrawsInterleaved();
    void ihcColumnData();
    void ihcColumnUnderAMask();
    void wellSymbols();
};

void TstSglSymbolSeries::acrossColumn_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QVector<double>>("expected");
    QTest::newRow("data source") << int(IHC_DATASRC) << QVector<double>{0.1, 0.2, 0.3, 0.4, 0.9};
    QTest::newRow("centred") << int(IHC_CENTERED) << QVector<double>{0.5, 0.5, 0.5, 0.5, 0.5};
    // Two successive points form one indication, and indications alternate between the halves:
    // points 0 and 1 go to 0.25, points 2 and 3 to 0.75, and point 4 opens a third indication at
    // 0.25 again.
    QTest::newRow("interleaved") << int(IHC_INTERLEAVED) << QVector<double>{0.25, 0.25, 0.75, 0.75, 0.25};
    // A mode outside the known ones is not refused: the y values of the source come through
    // unchanged, as in data source mode.
    QTest::newRow("unknown mode") << 7 << QVector<double>{0.1, 0.2, 0.3, 0.4, 0.9};
}

void TstSglSymbolSeries::acrossColumn()
{
    QFETCH(int, mode);
    QFETCH(QVector<double>, expected);
    std::vector<double> x{100, 102, 110, 111, 120}, y{0.1, 0.2, 0.3, 0.4, 0.9};
    SgVectorDataSrc src("ihc", &x, "m", &y, "", false, false, false, 0, true);
    SglInternalDataSrc forward(&src, false);
    // A new forwarding source is centred until setMode is called.
    QCOMPARE(forward.mode(), int(IHC_CENTERED));
    forward.setMode(mode);
    for (int i = 0; i < 5; ++i) {
        double px = 0, py = 0;
        QVERIFY(forward.values(i, &px, &py));
        // The depth is passed on as it is in each of these modes; only the position across the
        // column depends on the mode.
        QCOMPARE(px, x[size_t(i)]);
        QCOMPARE(py, expected[i]);
        // A walk that only tests validity (a fill's) asks for neither value.
        QVERIFY(forward.values(i, nullptr, nullptr));
    }
}

void TstSglSymbolSeries::forwardingSource()
{
    std::vector<double> x{100, 110}, y{0, 0}, z{3, 4};
    SgVectorDataSrc src("shows", &x, "m", &y, "", &z, "", false, false, false, false, 0, true);
    SglInternalDataSrc forward(&src, false);
    // The wrapper reports the class name of a point source and not one of its own.
    QCOMPARE(forward.className(), "SgPointDataSrc");
    QCOMPARE(forward.name(), std::string("shows"));
    QCOMPARE(forward.unitX(), std::string("m"));
    QVERIFY(forward.hasZ());
    double value = 0;
    QVERIFY(forward.zValue(1, &value));
    QCOMPARE(value, 4.0);
    forward.setCurrentDomain(105, 200);
    int first = 0, last = 0;
    QCOMPARE(forward.currentDomainLimits(&first, &last), src.currentDomainLimits(&first, &last));
    // Enabling is not kept in the wrapper: switching it off there switches off the source behind
    // it.
    forward.setEnabled(false);
    QVERIFY(!src.enabled());
}

void TstSglSymbolSeries::ihcSeries()
{
    std::vector<double> x{100, 110}, y{0, 0}, z{3, 4};
    SgVectorDataSrc src("shows", &x, "m", &y, "", &z, "", false, false, false, false, 0, true);
    SglIhcSymbolSeries series("IhcSeries", &src);
    QCOMPARE(series.drawMode(), int(IHC_CENTERED));
    QCOMPARE(series.className(), "SglIhcSymbolSeries");
    QVERIFY(series.inherits("SglIhcSymbolSeries"));
    QVERIFY(series.inherits("SgPairSeries"));
    QVERIFY(series.inherits("SgPointSeries"));
    QVERIFY(series.inherits("SgSeries"));
    QCOMPARE(series.type(), int(SgPairSeries::PAIR_PLOT));
    QCOMPARE(series.pairStyle(), series.style());
    QCOMPARE(series.zMode(), int(SgPointSeries::Z_SYMBOL));
    QCOMPARE(series.symbolList(), sglIhcSymbolList);
    series.setDrawMode(IHC_INTERLEAVED);
    QCOMPARE(series.drawMode(), int(IHC_INTERLEAVED));
    // The series hands its mode on to the forwarding source, which computes the positions from it.
    QCOMPARE(series.forwardingSource()->mode(), int(IHC_INTERLEAVED));
    // The series draws from the wrapper and not from src itself; otherwise the draw mode would
    // have no effect on the positions.
    QCOMPARE(series.baseData(), static_cast<SgPointDataSrc *>(series.forwardingSource()));
}

void TstSglSymbolSeries::ihcColumnDrawsInterleaved()
{
    TstIhcColumn f;
    // Indication 0 from 105 to 110, indication 1 from 125 to 130.
    std::vector<double> x{105, 110, 125, 130}, y{0, 0, 0, 0}, z{1, 1, 1, 1};
    SgVectorDataSrc src("shows", &x, "m", &y, "", &z, "", false, false, false, false, 0, true);
    f.area.setData(&src);
    QCOMPARE(f.area.data(), static_cast<SgPointDataSrc *>(&src));
    QCOMPARE(f.area.dataSeries()->name(), std::string("IhcSeries"));
    QCOMPARE(f.area.dataSeries()->markerStyle()->size(), 5.0);
    // This has to follow setData, because setData makes a new series, and that one starts centred.
    f.area.dataSeries()->setDrawMode(IHC_INTERLEAVED);
    SgTestCanvas c(60, 200, 0, 1, 0, 1);
    f.area.draw(c.painter.get());
    // The first indication in the left half, the second in the right.
    QVERIFY(TstIhcColumn::dark(c, 3, 27, 105) > 0);
    QCOMPARE(TstIhcColumn::dark(c, 33, 56, 105), 0);
    QVERIFY(TstIhcColumn::dark(c, 33, 56, 130) > 0);
    QCOMPARE(TstIhcColumn::dark(c, 3, 27, 130), 0);
    // A new series starts centred again.
    f.area.setData(&src);
    QCOMPARE(f.area.dataSeries()->drawMode(), int(IHC_CENTERED));
}

// Run under ASan: setting the owned source again, replacing it and clearing it free it once.
void TstSglSymbolSeries::ihcColumnData()
{
    // Declared before the areas, so the counter is still alive whenever a source is destroyed.
    int deleted = 0;
    std::vector<double> x{105, 110}, y{0, 0}, z{1, 1};
    TstIhcColumn f;
    // The final true makes the area the owner of the source, as the counts below show. The area
    // borrows the fixture's guidelines and axis and, being declared later, is destroyed before
    // them.
    SglIhcArea owning(nullptr, "owning", &f.left, &f.right, &f.bottom, &f.top, &f.axe,
                      new TstCountedSrc(&x, &y, &z, &deleted), true);
    QVERIFY(owning.dataSeries());
    // Passing the pointer the area already holds must not free it, or the new series would read
    // from a deleted source.
    owning.setData(owning.data());
    QCOMPARE(deleted, 0);
    QVERIFY(owning.dataSeries());
    owning.setData(new TstCountedSrc(&x, &y, &z, &deleted));
    QCOMPARE(deleted, 1);
    owning.setData(nullptr);
    QCOMPARE(deleted, 2);
    // Without a source there is no series either, so callers of dataSeries() must be ready for
    // null.
    QCOMPARE(owning.dataSeries(), static_cast<SglIhcSymbolSeries *>(nullptr));
    // Without data only the background and frame are drawn.
    owning.transformation()->setDeviceRect(0, 59, 0, 199);
    SgTestCanvas c(60, 200, 0, 1, 0, 1);
    owning.draw(c.painter.get());
    QCOMPARE(TstIhcColumn::dark(c, 3, 56, 110), 0);
    QCOMPARE(owning.className(), "SglIhcArea");
}

void TstSglSymbolSeries::ihcColumnUnderAMask()
{
    TstIhcColumn f;
    std::vector<double> x{105, 110, 125, 130}, y{0, 0, 0, 0}, z{1, 1, 1, 1};
    SgVectorDataSrc src("shows", &x, "m", &y, "", &z, "", false, false, false, false, 0, true);
    f.area.setData(&src);
    SgAreaMask mask;
    // Row 100 is depth 125, just where the second indication begins. The check below therefore
    // looks at its other end, at depth 130 and row 80, clear of the line.
    mask.deviceY = 100;
    f.area.setMask(&mask);
    SgTestCanvas c(60, 200, 0, 1, 0, 1);
    f.area.draw(c.painter.get());
    // The indication above the line (device y 180) is hidden, the one below (y 80) shows.
    QCOMPARE(TstIhcColumn::dark(c, 3, 56, 105), 0);
    QVERIFY(TstIhcColumn::dark(c, 3, 56, 130) > 0);
    // Row 199 is the area's own top row, so the mask keeps the edge above the line blank as well
    // as the symbols.
    QCOMPARE(c.at(30, 199), QColor(Qt::white));
}

void TstSglSymbolSeries::wellSymbols()
{
    // Codes 0 to 28 on a 6 x 5 grid of 40 px cells.
    std::vector<double> x, y, z;
    for (int code = 0; code <= 28; ++code) {
        // Integer division picks the cell and 0.5 its centre: code 28 gives x = 4.5 and y = 4.5,
        // which at 40 pixels per unit is (180, 180), the same as cx and cy further down.
        x.push_back(code % 6 + 0.5);
        y.push_back(code / 6 + 0.5);
        z.push_back(code);
    }
    SgVectorDataSrc src("wells", &x, "", &y, "", &z, "", false, false, false, false, 0, false);
    SglWellSymbolSeries series("wells", &src);
    QCOMPARE(series.className(), "SglWellSymbolSeries");
    QVERIFY(series.inherits("SgPointSeries"));
    QCOMPARE(series.type(), 2);
    QCOMPARE(series.symbolList(), sglWellSymbolList);
    // At 96 dpi 6 mm are about 23 pixels, so each symbol fits in its 40 pixel cell.
    series.markerStyle()->setSize(6, MM);
    SgTestCanvas c(240, 200, 0, 6, 0, 5);
    series.draw(c.painter.get());
    for (int code = 0; code <= 28; ++code) {
        const int cx = (code % 6) * 40 + 20, cy = (code / 6) * 40 + 20;
        int n = 0;
        // The window is 37 pixels wide and stays inside the cell, so a neighbour's symbol cannot
        // stand in for a missing one. Only the presence of dark pixels is tested, not the shape.
        for (int dy = -18; dy <= 18; ++dy)
            for (int dx = -18; dx <= 18; ++dx)
                n += c.at(cx + dx, cy + dy).lightness() < 100;
        QVERIFY2(n > 0, qPrintable(QStringLiteral("code %1").arg(code)));
    }
}

QTEST_MAIN(TstSglSymbolSeries)
#include "tst_sglSymbolSeries.moc"
