// Legend areas: the item grid, items that follow axes and series visibility, the line-series
// item and the change text.
#include "sgAxe.h"
#include "sgBrush.h"
#include "sgLegendArea.h"
#include "sgLegendItem.h"
#include "sgLegendItemFactory.h"
#include "sgLineSeriesLegendItem.h"
#include "sgMarkStyle.h"
#include "sgPen.h"
#include "sgStyle.h"
#include "sgTestCanvas.h"
#include "sgTestSeries.h"

#include <QRect>
#include <QTest>

#include <memory>
#include <sstream>

namespace {

// An item that records the device cell it was drawn in.
class TstItem : public SgLegendItem
{
public:
    explicit TstItem(bool shown = true) : SgLegendItem(nullptr), m_shown(shown) {}
    void draw(SgPainter *painter, int symbolWidth, int margin, int) override
    {
        int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        painter->transformation()->deviceRect(&x1, &x2, &y1, &y2);
        cell = QRect(QPoint(x1, y1), QPoint(x2, y2));
        symbol = symbolWidth;
        // Every item places its text at symbolWidth + margin.
        textX = (long long)symbolWidth + margin;
        ++draws;
    }
    bool visible() const override { return m_shown; }
    void setShown(bool on)
    {
        m_shown = on;
        notifyObservers(EV_VISIBLE, nullptr);
    }
    QRect cell;
    int symbol = 0;
    long long textX = 0;
    int draws = 0;

private:
    bool m_shown;
};

// Counts the item events of a legend.
class TstItemSpy : public SgObserver
{
public:
    void observedEvent(SgObserver *, int kind, void *) override
    {
        added += kind == EV_ITEM_ADDED;
        removed += kind == EV_ITEM_REMOVED;
    }
    int added = 0, removed = 0;
};

// A drawable series that answers as a line series, with a pen and a mark.
class TstLineSeries : public SgTestSeries
{
public:
    TstLineSeries(const std::string &name = "series")
        : SgTestSeries({0, 1}, {0, 1}), m_style(new SgPen(SgColor::red, LS_CONTINUOUS, 0.5, MM), new SgBrush(FS_NOFILL, SgColor::green), nullptr),
          m_mark(MS_SOLID_SQUARE, 2, MM, new SgPen(SgColor::blue), new SgBrush(FS_SOLID, SgColor::blue), nullptr)
    {
        setNameExt(name);
    }
    const char *className() const override { return "SgLineSeries"; }
    SgStyle *style() override { return &m_style; }
    SgMarkStyle *markerStyle() const override { return const_cast<SgMarkStyle *>(&m_mark); }

private:
    SgStyle m_style;
    SgMarkStyle m_mark;
};

// A legend of w × h device pixels at the canvas origin, sizes in pixels, margin 2.
std::unique_ptr<SgLegendArea> tstLegend(int w, int h, int orientation, int columns)
{
    auto legend = std::make_unique<SgLegendArea>(nullptr, "legend", nullptr, nullptr, nullptr, nullptr,
                                                 orientation, columns);
    legend->transformation()->setDeviceRect(0, w - 1, 0, h - 1);
    legend->setSizeUnit(PIXELS);
    legend->setMargin(2);
    return legend;
}

} // namespace

class TstSgLegendArea : public QObject
{
    Q_OBJECT
private slots:
    void identity();
    void grid_data();
    void grid();
    void minimumWidthStopsAtEdge();
    void hostileSizes();
    void hiddenItems();
    void followsAxes();
    void lineSeriesItem();
    void changeText();
};

void TstSgLegendArea::identity()
{
    auto legend = tstLegend(10, 10, 1, 1);
    QCOMPARE(QString(legend->className()), QStringLiteral("SgLegendArea"));
    QVERIFY(legend->inherits("SgLegendArea"));
    QVERIFY(legend->inherits("SgArea"));
    QVERIFY(legend->inherits("SgObject"));
    QVERIFY(!legend->inherits("sglegendarea"));
    QCOMPARE(legend->desiredTextSize(), 10);
    QCOMPARE(legend->minimumTextSize(), 7);
}

void TstSgLegendArea::grid_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("groups");
    // Item k's column and row, as "c,r" pairs.
    QTest::addColumn<QStringList>("places");
    QTest::newRow("7 items, limit 3, down the columns")
        << 1 << 1 << 3 << 7 << 3
        << QStringList{"0,0", "0,1", "0,2", "1,0", "1,1", "1,2", "2,0"};
    QTest::newRow("7 items, limit 3, along the rows")
        << 0 << 1 << 3 << 7 << 3
        << QStringList{"0,0", "1,0", "2,0", "0,1", "1,1", "2,1", "0,2"};
    QTest::newRow("no limit, 2 columns, 5 items")
        << 1 << 2 << 9999 << 5 << 2 << QStringList{"0,0", "0,1", "0,2", "1,0", "1,1"};
}

void TstSgLegendArea::grid()
{
    QFETCH(int, orientation);
    QFETCH(int, columns);
    QFETCH(int, limit);
    QFETCH(int, items);
    QFETCH(int, groups);
    QFETCH(QStringList, places);
    SgTestCanvas c(100, 60, 0, 1, 0, 1);
    auto legend = tstLegend(100, 60, orientation, columns);
    legend->setItemLimit(limit);
    std::vector<TstItem *> list;
    for (int k = 0; k < items; ++k) {
        list.push_back(new TstItem);
        legend->addItem(list.back());
    }
    QCOMPARE(legend->groupCount(), groups);
    QCOMPARE(legend->numColumns(), groups);
    legend->draw(c.painter.get());
    int maxColumn = 0, maxRow = 0;
    for (const QString &p : places) {
        maxColumn = std::max(maxColumn, p.section(',', 0, 0).toInt());
        maxRow = std::max(maxRow, p.section(',', 1, 1).toInt());
    }
    const int cols = maxColumn + 1, rows = maxRow + 1;
    // Cells share the width less the margins, the first cells taking the pixels left over.
    const int w = 99 - (cols + 1) * 2, cw = (w + 1) / cols, extraW = (w + 1) % cols;
    const int h = 60 - (rows + 1) * 2, ch = (h + 1) / rows, extraH = (h + 1) % rows;
    for (int k = 0; k < items; ++k) {
        const int col = places[k].section(',', 0, 0).toInt(), row = places[k].section(',', 1, 1).toInt();
        int left = 2, top = 57;
        for (int i = 0; i < col; ++i)
            left += cw + (i < extraW) + 2;
        for (int i = 0; i < row; ++i)
            top -= ch + (i < extraH) + 2;
        const QRect cell(QPoint(left, top - (ch + (row < extraH)) + 1), QPoint(left + cw + (col < extraW) - 1, top));
        QCOMPARE(list[k]->draws, 1);
        QCOMPARE(list[k]->cell, cell);
        QCOMPARE(list[k]->symbol, 5);
    }
}

void TstSgLegendArea::minimumWidthStopsAtEdge()
{
    SgTestCanvas c(100, 60, 0, 1, 0, 1);
    auto legend = tstLegend(100, 60, 1, 1);
    legend->setItemLimit(3);
    legend->setSizeLimits(60, 99999, 3, 99999);
    std::vector<TstItem *> list;
    for (int k = 0; k < 7; ++k) {
        list.push_back(new TstItem);
        legend->addItem(list.back());
    }
    legend->draw(c.painter.get());
    // Columns of 60 pixels from x 2 and 64: the second is cut at the edge, the third not placed.
    QCOMPARE(list[0]->cell.width(), 60);
    QCOMPARE(list[3]->cell, QRect(QPoint(64, list[3]->cell.top()), QPoint(99, list[3]->cell.bottom())));
    QCOMPARE(list[5]->draws, 1);
    QCOMPARE(list[6]->draws, 0);
}

// A display script may give any number: the layout neither overflows nor allocates for groups
// that hold no item, and what it places stays inside the area.
void TstSgLegendArea::hostileSizes()
{
    const int huge = std::numeric_limits<int>::max();
    SgTestCanvas c(100, 60, 0, 1, 0, 1);
    auto legend = tstLegend(100, 60, 1, huge);
    auto *item = new TstItem;
    legend->addItem(item);
    legend->addItem(new TstItem);
    legend->draw(c.painter.get());
    legend->setMargin(1e12);
    legend->draw(c.painter.get());
    legend->setMargin(1);
    legend->setItemLimit(huge);
    legend->setSizeLimits(1e12, 1e12, 1e12, 1e12);
    legend->draw(c.painter.get());
    QVERIFY(item->draws <= 3);
    if (item->draws > 0)
        QVERIFY(QRect(0, 0, 100, 60).contains(item->cell));
    // A symbol of any size: an item's text position (symbol and margin added) stays an int.
    for (const double size : {1e12, -1e12}) {
        auto wide = tstLegend(100, 60, 1, 1);
        auto *probe = new TstItem;
        wide->addItem(probe);
        // In millimetres a size past the int range reads as INT_MAX pixels.
        wide->setSizeUnit(MM);
        wide->setMargin(1);
        wide->setSymbolSize(size);
        wide->draw(c.painter.get());
        QCOMPARE(probe->draws, 1);
        QVERIFY2(std::abs(probe->textX) <= std::numeric_limits<int>::max(), qPrintable(QString::number(probe->textX)));
    }
}

void TstSgLegendArea::hiddenItems()
{
    SgTestCanvas c(100, 60, 0, 1, 0, 1);
    auto legend = tstLegend(100, 60, 1, 1);
    TstItemSpy spy;
    spy.observe(legend.get(), EV_ITEM_ADDED);
    spy.observe(legend.get(), EV_ITEM_REMOVED);
    auto *a = new TstItem, *hidden = new TstItem(false), *b = new TstItem;
    legend->addItem(a);
    legend->addItem(hidden);
    legend->addItem(b);
    QCOMPARE(spy.added, 2);
    QCOMPARE(int(legend->visibleItems().size()), 2);
    legend->draw(c.painter.get());
    QCOMPARE(hidden->draws, 0);
    // A full column of two rows (cells are x1..x2 × y1..y2, y upwards).
    QCOMPARE(b->cell.bottom(), a->cell.top() - 3);
    hidden->setShown(true);
    QCOMPARE(spy.added, 3);
    QCOMPARE(legend->visibleItems()[1], static_cast<SgLegendItem *>(hidden));
    a->setShown(false);
    QCOMPARE(spy.removed, 1);
    a->setShown(true);
    legend->setShowHiddenItems(true);
    hidden->setShown(false);
    // No event while hidden items are shown, and the hidden item is laid out.
    QCOMPARE(spy.removed, 1);
    legend->draw(c.painter.get());
    QCOMPARE(hidden->draws, 1);
    legend->removeItem(hidden);
    QCOMPARE(spy.removed, 2);
    QCOMPARE(int(legend->items().size()), 2);
}

void TstSgLegendArea::followsAxes()
{
    auto axe = std::make_unique<SgAxe>("x", SgAxe::X_AXE, SgAxe::HORIZONTAL, false);
    auto *first = new TstLineSeries("a");
    auto *other = new SgTestSeries({0}, {0});
    auto *silent = new TstLineSeries("s");
    silent->setShowInLegend(false);
    axe->addSeries(first);
    axe->addSeries(other);
    axe->addSeries(silent);
    auto legend = tstLegend(100, 60, 1, 1);
    legend->addAxe(axe.get());
    // Only the line series that shows in legends has an item; other classes have no entry.
    QCOMPARE(int(legend->items().size()), 1);
    QCOMPARE(legend->items()[0]->object(), static_cast<SgObject *>(first));
    QVERIFY(!SgLegendItemFactory::instance().create(other));
    TstItemSpy spy;
    spy.observe(legend.get(), EV_ITEM_ADDED);
    spy.observe(legend.get(), EV_ITEM_REMOVED);
    auto *second = new TstLineSeries("b");
    axe->addSeries(second);
    QCOMPARE(int(legend->items().size()), 2);
    QCOMPARE(spy.added, 1);
    // Hiding a series hides its item.
    first->setVisible(false);
    QCOMPARE(spy.removed, 1);
    QCOMPARE(int(legend->visibleItems().size()), 1);
    QVERIFY(!legend->items()[0]->visible());
    first->setVisible(true);
    QCOMPARE(spy.added, 2);
    axe->removeSeries(second);
    QCOMPARE(int(legend->items().size()), 1);
    QCOMPARE(spy.removed, 2);
    delete second;
    for (SgSeries *s : {static_cast<SgSeries *>(first), static_cast<SgSeries *>(other), static_cast<SgSeries *>(silent)}) {
        axe->removeSeries(s);
        delete s;
    }
    QCOMPARE(int(legend->items().size()), 0);
}

void TstSgLegendArea::lineSeriesItem()
{
    SgTestCanvas c(200, 40, 0, 1, 0, 1);
    auto legend = tstLegend(200, 40, 1, 1);
    legend->setSymbolSize(40);
    TstLineSeries series("Gamma");
    legend->addItem(new SgLineSeriesLegendItem(&series));
    legend->draw(c.painter.get());
    // A red line through the symbol's middle, the blue mark at its centre, text beyond it.
    int red = 0, blue = 0, ink = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 200; ++x) {
            const QColor p = c.at(x, y);
            if (x < 44) {
                red += p == QColor(255, 0, 0);
                blue += p == QColor(0, 0, 255);
            } else if (x > 50 && x < 195) {
                ink += qGray(p.rgb()) < 100;
            }
        }
    }
    QVERIFY(red > 10);
    QVERIFY(blue > 10);
    QVERIFY(ink > 10);
    // With boxes drawn, a series without a fill still draws its line.
    legend->setDrawStyle(SgLegendArea::LDS_DRAWBOX);
    QCOMPARE(legend->items()[0]->drawStyle(), int(SgLegendArea::LDS_DRAWBOX));
    series.style()->brush()->setFillStyle(FS_SOLID);
    SgTestCanvas boxed(200, 40, 0, 1, 0, 1);
    legend->draw(boxed.painter.get());
    QCOMPARE(boxed.at(10, 5), QColor(0, 255, 0));
}

void TstSgLegendArea::changeText()
{
    auto legend = tstLegend(10, 10, 1, 1);
    legend->clearChanges();
    std::ostringstream none;
    legend->writeChanges(none);
    QCOMPARE(QString::fromStdString(none.str()), QString());
    legend->setSizeUnit(MM);
    legend->setMargin(1.5);
    legend->setSymbolSize(6);
    legend->setSizeLimits(1, 2, 3, 4);
    legend->setItemLimit(4);
    legend->setDrawStyle(1);
    legend->setShowHiddenItems(true);
    legend->setSizeLimits(1, 2, 3, 4);
    std::ostringstream out;
    legend->writeChanges(out);
    QCOMPARE(QString::fromStdString(out.str()),
             QStringLiteral("\nlegend:setSizeUnit(1)\nlegend:setMargin(1.5)\nlegend:setSymbolSize(6)\n"
                            "legend:setSizeLimits(1, 2, 3, 4)\nlegend:setItemLimit(4)\nlegend:setDrawStyle(1)\n"
                            "legend:setShowHiddenItems(true)\n"));
}

QTEST_MAIN(TstSgLegendArea)
#include "tst_sgLegendArea.moc"
