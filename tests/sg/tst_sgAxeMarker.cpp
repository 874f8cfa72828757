// Axis markers: lines and bands where their values are, listing in the area, the change text.
#include "sgAxe.h"
#include "sgAxeMarker.h"
#include "sgBrush.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgPlotArea.h"
#include "sgStyle.h"
#include "sgTransformation.h"

#include <QImage>
#include <QTest>
#include <QWidget>

#include <memory>
#include <sstream>

namespace {

// A plot area covering a w x h painter whose one axis maps one world unit to one pixel: a
// vertical depth axis 900..(900 + h - 1) or a horizontal axis 0..(w - 1).
struct TstMarkerFixture
{
    QWidget widget;
    std::unique_ptr<SgPainter> painter;
    std::unique_ptr<SgPlotArea> area;
    SgAxe *axe = nullptr;

    TstMarkerFixture(int w, int h, bool vertical, bool log = false)
    {
        widget.resize(w, h);
        painter = std::make_unique<SgPainter>(&widget);
        painter->setResolution(96, 96);
        painter->begin();
        painter->screenImage()->fill(Qt::white);
        if (vertical) {
            axe = new SgAxe("depth", SgAxe::X_AXE, SgAxe::VERTICAL, false);
            axe->setLimits(log ? 1 : 900, log ? 1000 : 900 + h - 1);
            area = std::make_unique<SgPlotArea>(nullptr, "plot", nullptr, nullptr, nullptr, nullptr, axe, nullptr, true);
        } else {
            axe = new SgAxe("gr", SgAxe::Y_AXE, SgAxe::HORIZONTAL, false);
            axe->setLimits(log ? 1 : 0, log ? 1000 : w - 1);
            area = std::make_unique<SgPlotArea>(nullptr, "plot", nullptr, nullptr, nullptr, nullptr, nullptr, axe, true);
        }
        if (log)
            axe->setLog(true);
        area->style()->pen()->setLineStyle(LS_NOLINE);
        area->transformation()->setDeviceRect(0, w - 1, 0, h - 1);
    }
    const QImage &image() const { return *painter->screenImage(); }
    // Device positions (y upwards for rows) of the dark lines crossing the middle of the image.
    QVector<int> darkLines(bool rows) const
    {
        const QImage &im = image();
        QVector<int> found;
        const int n = rows ? im.height() : im.width();
        for (int i = 0; i < n; ++i) {
            const QColor c = rows ? im.pixelColor(im.width() / 2, im.height() - 1 - i) : im.pixelColor(i, im.height() / 2);
            if (c.lightness() < 80)
                found << i;
        }
        return found;
    }
};

} // namespace

class TstSgAxeMarker : public QObject
{
    Q_OBJECT
private slots:
    void linesAndBands_data();
    void linesAndBands();
    void linesSpanTheArea();
    void listedInTheArea();
    void changeText();
};

void TstSgAxeMarker::linesAndBands_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<QVector<double>>("values"); // one value: setVal; two: setBand
    QTest::addColumn<bool>("solid");
    QTest::addColumn<QVector<int>>("lines");
    QTest::addColumn<bool>("filled");
    QTest::newRow("line at 1000") << true << QVector<double>{1000} << false << QVector<int>{100} << false;
    QTest::newRow("moved to 1200") << true << QVector<double>{1200} << false << QVector<int>{300} << false;
    QTest::newRow("band, no fill") << true << QVector<double>{1000, 1100} << false << QVector<int>{100, 200} << false;
    QTest::newRow("band, solid") << true << QVector<double>{1000, 1100} << true << QVector<int>{100, 200} << true;
    QTest::newRow("one pixel, one line") << true << QVector<double>{1000, 1000.2} << false << QVector<int>{100} << false;
    QTest::newRow("horizontal line") << false << QVector<double>{40} << false << QVector<int>{40} << false;
    QTest::newRow("horizontal band") << false << QVector<double>{20, 60} << true << QVector<int>{20, 60} << true;
}

void TstSgAxeMarker::linesAndBands()
{
    QFETCH(bool, vertical);
    QFETCH(QVector<double>, values);
    QFETCH(bool, solid);
    QFETCH(QVector<int>, lines);
    QFETCH(bool, filled);
    TstMarkerFixture f(vertical ? 60 : 101, vertical ? 401 : 60, vertical);
    auto *m = new SgAxeMarker("m", f.area.get(), f.axe, 950);
    if (values.size() == 1)
        m->setVal(values[0]);
    else
        m->setBand(values[0], values[1]);
    if (solid) {
        m->style()->brush()->setFillStyle(FS_SOLID);
        m->style()->brush()->setFgColor(SgColor::red);
    }
    f.area->draw(f.painter.get());
    QCOMPARE(f.darkLines(vertical), lines);
    if (lines.size() == 2) {
        const int mid = (lines[0] + lines[1]) / 2;
        const QImage &im = f.image();
        const QColor c = vertical ? im.pixelColor(im.width() / 2, im.height() - 1 - mid) : im.pixelColor(mid, im.height() / 2);
        QCOMPARE(c, filled ? QColor(Qt::red) : QColor(Qt::white));
    }
}

void TstSgAxeMarker::linesSpanTheArea()
{
    // Across the whole width of a track; nothing on a log axis once a value is not positive.
    TstMarkerFixture f(60, 401, true);
    new SgAxeMarker("m", f.area.get(), f.axe, 1000);
    f.area->draw(f.painter.get());
    const QImage &im = f.image();
    for (int x : {0, 30, 58})
        QVERIFY2(im.pixelColor(x, 400 - 100).lightness() < 80, qPrintable(QString::number(x)));

    TstMarkerFixture g(60, 401, true, true);
    auto *m = new SgAxeMarker("m", g.area.get(), g.axe, 10);
    g.area->draw(g.painter.get());
    QCOMPARE(g.darkLines(true).size(), 1);
    g.painter->screenImage()->fill(Qt::white);
    m->setBand(0, 100);
    g.area->draw(g.painter.get());
    QVERIFY(g.darkLines(true).isEmpty());
}

void TstSgAxeMarker::listedInTheArea()
{
    TstMarkerFixture f(60, 401, true);
    SgAxe *gr = new SgAxe("gr", SgAxe::Y_AXE, SgAxe::HORIZONTAL, false);
    f.area->addAxe(gr);
    auto *onX = new SgAxeMarker("a", f.area.get(), f.axe, 1000);
    auto *onY = new SgAxeMarker("b", f.area.get(), gr, 50);
    QCOMPARE(int(f.area->entries().size()), 2);
    for (const SgPlotArea::Entry &e : f.area->entries()) {
        QVERIFY(e.owned);
        QVERIFY(!e.inSeriesHitTest && !e.inTipQuery && !e.isotropic);
        if (e.object == onX) {
            QCOMPARE(e.xAxe, f.area->xAxe());
            QVERIFY(!e.yAxe);
        } else {
            QCOMPARE(e.object, static_cast<SgObject *>(onY));
            QVERIFY(!e.xAxe);
            QCOMPARE(e.yAxe, gr);
        }
    }
    // setArea only remembers; a marker made without an area is listed nowhere.
    SgAxeMarker loose("c", nullptr, f.axe, 1);
    loose.setArea(f.area.get());
    QCOMPARE(int(f.area->entries().size()), 2);
    QCOMPARE(loose.val(), 1.0);
    QVERIFY(loose.inherits("SgAxeMarker") && loose.inherits("SgObject") && !loose.inherits("SgAxe"));
}

void TstSgAxeMarker::changeText()
{
    TstMarkerFixture f(60, 401, true);
    auto *m = new SgAxeMarker("M", f.area.get(), f.axe, 1000);
    m->setBand(1000.25, 1100);
    std::ostringstream out;
    m->writeOwnChanges(out);
    // A band goes back as a line at its first end.
    QCOMPARE(QString::fromStdString(out.str()), QString("M = SgAxeMarker:new(\"M\", plot, depth, 1000.25)\n"));

    std::ostringstream none;
    SgAxeMarker loose("L", nullptr, f.axe, 1);
    loose.writeOwnChanges(none);
    QVERIFY(none.str().empty());

    // A name that is no Lua identifier can neither break the text nor add statements.
    std::ostringstream odd;
    SgAxeMarker quoted("a\"b\n", nullptr, f.axe, 2);
    quoted.setArea(f.area.get());
    quoted.writeOwnChanges(odd);
    QCOMPARE(QString::fromStdString(odd.str()),
             QString("_G[\"a\\\"b\\n\"] = SgAxeMarker:new(\"a\\\"b\\n\", plot, depth, 2)\n"));
}

QTEST_MAIN(TstSgAxeMarker)
#include "tst_sgAxeMarker.moc"
