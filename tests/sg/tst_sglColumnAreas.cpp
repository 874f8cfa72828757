// Multi-column well-log areas: width split, column bookkeeping, interval and marker drawing, tips
// and the title area that follows the columns.
#include "goldenImage.h"
#include "sgAxe.h"
#include "sgGuideline.h"
#include "sgTestCanvas.h"
#include "sglClassArea.h"
#include "sglMarkerArea.h"
#include "sglMultiColTextArea.h"
#include "sglTestColumnSrc.h"

#include <QTest>

#include <algorithm>
#include <memory>

namespace {

using Items = std::vector<SglTestColumnSrc::Item>;

// Areas laid straight onto a canvas: the axis runs 0..100 upwards over the area's height.
struct TstColumnFixture
{
    TstColumnFixture()
        : left(nullptr, 1, 0), right(nullptr, 1, 1), bottom(nullptr, 0, 0), top(nullptr, 0, 1),
          axe("depth", SgAxe::Y_AXE, SgAxe::VERTICAL, false)
    {
        axe.setLimits(0, 100, true);
    }
    SgGuideline left, right, bottom, top;
    SgAxe axe;
};

std::vector<int> tstWidths(const std::vector<double> &sizes, const std::vector<bool> &fixed, int total)
{
    TstColumnFixture f;
    SglClassArea area(nullptr, "classes", &f.left, &f.right, &f.bottom, &f.top, &f.axe);
    for (size_t i = 1; i < sizes.size(); ++i)
        area.addColumn(nullptr);
    for (size_t i = 0; i < sizes.size(); ++i)
        area.setColumnSize(int(i), sizes[i], fixed[i]);
    SgTestCanvas c(200, 50, 0, 1, 0, 1);
    return area.columnWidths(c.painter.get(), total);
}

} // namespace

Q_DECLARE_METATYPE(std::vector<double>)
Q_DECLARE_METATYPE(std::vector<bool>)
Q_DECLARE_METATYPE(std::vector<int>)

class TstSglColumnAreas : public QObject
{
    Q_OBJECT
private slots:
    void widths_data();
    void widths();
    void columnBookkeeping();
    void ownedDataIsDeleted();
    void classColumnDraws();
    void markerColumnDraws();
    void markerNamesOneSize();
    void closeMarkersSetApart_data();
    void closeMarkersSetApart();
    void markerLinesOfAnotherArea();
    void tips();
    void titleAreaFollowsColumns();
    void scene();
};

void TstSglColumnAreas::widths_data()
{
    QTest::addColumn<std::vector<double>>("sizes");
    QTest::addColumn<std::vector<bool>>("fixed");
    QTest::addColumn<int>("total");
    QTest::addColumn<std::vector<int>>("expected");
    QTest::newRow("tied fractions, the first takes the rest")
        << std::vector<double>{0.3, 0.3, 0.3} << std::vector<bool>{false, false, false} << 100
        << std::vector<int>{40, 30, 30};
    QTest::newRow("automatic beside a half, odd width")
        << std::vector<double>{0, 0.5, 0} << std::vector<bool>{false, false, false} << 101
        << std::vector<int>{25, 51, 25};
    QTest::newRow("automatic beside a half") << std::vector<double>{0, 0.5, 0} << std::vector<bool>{false, false, false}
                                             << 100 << std::vector<int>{25, 50, 25};
    QTest::newRow("even shares") << std::vector<double>{0, 0, 0, 0} << std::vector<bool>{false, false, false, false}
                                 << 100 << std::vector<int>{25, 25, 25, 25};
    // 10 mm at 96 dpi is 37 px (truncated); of the 63 left the automatic ones take 0.2 each,
    // rounded to 13, and the last is cut to what remains.
    QTest::newRow("fixed, automatic and a fraction")
        << std::vector<double>{10, 0, 0.6, 0} << std::vector<bool>{true, false, false, false} << 100
        << std::vector<int>{37, 13, 38, 12};
    QTest::newRow("fractions of 1 leave automatic columns nothing")
        << std::vector<double>{0.5, 0.5, 0} << std::vector<bool>{false, false, false} << 100
        << std::vector<int>{50, 50, 0};
    QTest::newRow("a fixed column wider than the area takes it all")
        << std::vector<double>{100, 0, 0.5} << std::vector<bool>{true, false, false} << 100
        << std::vector<int>{100, 0, 0};
    QTest::newRow("fixed of 0 is automatic") << std::vector<double>{0, 0} << std::vector<bool>{true, false} << 100
                                             << std::vector<int>{50, 50};
}

void TstSglColumnAreas::widths()
{
    QFETCH(std::vector<double>, sizes);
    QFETCH(std::vector<bool>, fixed);
    QFETCH(int, total);
    QFETCH(std::vector<int>, expected);
    QCOMPARE(tstWidths(sizes, fixed, total), expected);
}

void TstSglColumnAreas::columnBookkeeping()
{
    TstColumnFixture f;
    auto *first = new SglTestColumnSrc({});
    first->setFilter("A");
    SglClassArea area(nullptr, "classes", &f.left, &f.right, &f.bottom, &f.top, &f.axe, first, true);
    QCOMPARE(QString(area.className()), QStringLiteral("SglClassArea"));
    QVERIFY(area.inherits("SglMultiColArea") && area.inherits("SgArea"));
    QCOMPARE(area.columnFilter(0), std::string("A"));
    auto *second = new SglTestColumnSrc({});
    QCOMPARE(area.addColumn(second), 1);
    area.setSkipCount(1);
    QCOMPARE(area.numColumns(), 1);
    QCOMPARE(area.columnData(0), static_cast<SglDataSrc *>(second));
    QCOMPARE(area.data(), static_cast<SglDataSrc *>(second));
    QCOMPARE(area.addColumn(nullptr), 1);
    QCOMPARE(area.totalColumns(), 3);

    bool isFixed = false;
    area.setColumnSize(0, 12, true);
    QCOMPARE(area.columnSize(0, &isFixed), 12.0);
    QVERIFY(isFixed);
    area.setColumnSize(0, 0, true);
    QCOMPARE(area.columnSize(0, &isFixed), 0.0);
    QVERIFY(!isFixed);

    area.setColumnFilter(0, "Sand");
    QCOMPARE(second->filter(), std::string("Sand"));
    area.setVerticalNames(1, true);
    area.insertColumn(1, nullptr);
    QVERIFY(!area.verticalNames(1));
    QVERIFY(area.verticalNames(2));
    area.removeColumn(1);
    QVERIFY(area.verticalNames(1));
}

void TstSglColumnAreas::ownedDataIsDeleted()
{
    int deleted = 0;
    {
        TstColumnFixture f;
        auto *a = new SglTestColumnSrc({});
        a->deleted = &deleted;
        SglMarkerArea area(nullptr, "markers", &f.left, &f.right, &f.bottom, &f.top, &f.axe, a, true);
        auto *b = new SglTestColumnSrc({});
        b->deleted = &deleted;
        area.setData(a);
        QCOMPARE(deleted, 0); // the same data again is no change
        area.setData(b);
        QCOMPARE(deleted, 1);
        auto *c = new SglTestColumnSrc({});
        c->deleted = &deleted;
        area.addColumn(c);
        area.removeColumn(1);
        QCOMPARE(deleted, 2);
    }
    QCOMPARE(deleted, 3);
    // Without the flag nothing is deleted.
    SglTestColumnSrc kept({});
    kept.deleted = &deleted;
    {
        TstColumnFixture f;
        SglClassArea area(nullptr, "classes", &f.left, &f.right, &f.bottom, &f.top, &f.axe, &kept, false);
        area.removeColumn(0);
    }
    QCOMPARE(deleted, 3);
    kept.deleted = nullptr;
}

void TstSglColumnAreas::classColumnDraws()
{
    // 100 x 200 px, two columns of 50 px, 2 px per depth unit.
    SgTestCanvas c(100, 200, 0, 1, 0, 1);
    TstColumnFixture f;
    SglTestColumnSrc src({{10, 30, "A"}, {30, 60, "B"}, {90, 150, "C"}, {160, 170, "D"}},
                         {SgColor::red, SgColor::green, SgColor::blue, SgColor::yellow});
    SglClassArea area(nullptr, "classes", &f.left, &f.right, &f.bottom, &f.top, &f.axe, &src);
    area.addColumn(nullptr);
    area.transformation()->setDeviceRect(0, 99, 0, 199);
    area.draw(c.painter.get());
    QCOMPARE(src.domainCalls, 1);
    QCOMPARE(src.m_low, 0.0);
    QCOMPARE(src.m_high, 100.0);
    QCOMPARE(c.at(25, 40), QColor(Qt::red));
    QCOMPARE(c.at(25, 90), QColor(Qt::green));
    // The interval that runs past the top is a box up to the top.
    QCOMPARE(c.at(25, 190), QColor(Qt::blue));
    QCOMPARE(c.at(25, 150), QColor(Qt::white));
    // The column without data stays the area's background.
    QCOMPARE(c.at(75, 40), QColor(Qt::white));
    // Boundary lines at the interval bounds, black, across the column only.
    QCOMPARE(c.at(25, 120), QColor(Qt::black));
    QCOMPARE(c.at(75, 120), QColor(Qt::white));

    // No lines: the bound between A and B is the box colour.
    SgTestCanvas c2(100, 200, 0, 1, 0, 1);
    area.setNoLine(true);
    area.draw(c2.painter.get());
    QCOMPARE(c2.at(25, 180), QColor(Qt::blue));
    QVERIFY(c2.at(25, 120) != QColor(Qt::black));
}

void TstSglColumnAreas::markerColumnDraws()
{
    SgTestCanvas c(100, 200, 0, 1, 0, 1);
    TstColumnFixture f;
    SglTestColumnSrc src({{20, 0, "Topo"}, {50, 0, "Base"}});
    SglMarkerArea area(nullptr, "markers", &f.left, &f.right, &f.bottom, &f.top, &f.axe, &src);
    area.transformation()->setDeviceRect(0, 99, 0, 199);
    QVERIFY(area.showNames());
    area.draw(c.painter.get());
    const QColor cyan = SgColor::dark_cyan.toQColor();
    auto lineNear = [&](const SgTestCanvas &canvas, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            if (canvas.at(50, y + dy) == cyan)
                return true;
        return false;
    };
    QVERIFY(lineNear(c, 40));
    QVERIFY(lineNear(c, 100));
    QVERIFY(!lineNear(c, 70));
    // The names sit above their lines, in the text colour.
    int ink = 0;
    for (int y = 42; y < 98; ++y)
        for (int x = 1; x < 99; ++x)
            ink += c.at(x, y) != QColor(Qt::white);
    QVERIFY(ink > 10);
    SgTestCanvas c2(100, 200, 0, 1, 0, 1);
    area.setShowNames(false);
    area.setNoLine(true);
    area.draw(c2.painter.get());
    QVERIFY(!lineNear(c2, 40));
    QVERIFY(!lineNear(c2, 100));
}

// Every name of a marker column at the one size of the text style, however long: a name wider
// than the column starts at its left edge and ends, shortened, in an ellipsis within it.
void TstSglColumnAreas::markerNamesOneSize()
{
    SgTestCanvas c(100, 300, 0, 1, 0, 1);
    TstColumnFixture f;
    // Depth grows downwards, as in a well log.
    f.axe.setLimits(100, 0, true);
    SglTestColumnSrc src({{30, 0, "ABAB"}, {60, 0, "ABABABABABABABABABABABAB"}, {90, 0, "ABABAB"}});
    SglMarkerArea area(nullptr, "markers", &f.left, &f.right, &f.bottom, &f.top, &f.axe, &src);
    area.transformation()->setDeviceRect(0, 99, 0, 299);
    area.draw(c.painter.get());
    const QColor cyan = SgColor::dark_cyan.toQColor();
    // The ink of the name above each line (3 px a depth unit): its rows and its first column.
    QList<int> heights;
    QList<int> lefts;
    for (int line : {210, 120, 30}) {
        int low = -1, high = -1, left = 100;
        for (int y = line + 3; y < line + 60; ++y)
            for (int x = 1; x < 99; ++x) {
                const QColor at = c.at(x, y);
                if (at == QColor(Qt::white) || at == cyan)
                    continue;
                low = low < 0 ? y : low;
                high = y;
                left = std::min(left, x);
            }
        QVERIFY2(low >= 0, qPrintable(QStringLiteral("no name above %1").arg(line)));
        heights << high - low + 1;
        lefts << left;
    }
    QVERIFY2(heights.at(0) == heights.at(1) && heights.at(1) == heights.at(2),
             qPrintable(QStringLiteral("name heights %1 %2 %3").arg(heights.at(0)).arg(heights.at(1)).arg(heights.at(2))));
    // The short names stand centred; the long one from the left edge.
    QVERIFY(lefts.at(0) > 20 && lefts.at(2) > 10);
    QVERIFY2(lefts.at(1) <= 3, qPrintable(QString::number(lefts.at(1))));
    QString message;
    QVERIFY2(ZornaTest::compareWithGolden(c.image(), QStringLiteral(ZORNA_TEST_DATA "/sg/markerNames.png"), &message),
             qPrintable(message));
}

void TstSglColumnAreas::closeMarkersSetApart_data()
{
    QTest::addColumn<bool>("downwards");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("named");
    QTest::newRow("depth downwards") << true << 3 << 3;
    QTest::newRow("values upwards") << false << 3 << 3;
    // Taller stacked than the column: each name only where its line leaves it room, the first.
    QTest::newRow("sixty tops packed") << true << 60 << 1;
}

// Markers a unit apart at two pixels a unit, their names taller than that: every name drawn, each
// on rows of its own, in the order of the lines, inside the column.
void TstSglColumnAreas::closeMarkersSetApart()
{
    QFETCH(bool, downwards);
    QFETCH(int, count);
    QFETCH(int, named);
    SgTestCanvas c(100, 200, 0, 1, 0, 1);
    TstColumnFixture f;
    if (downwards)
        f.axe.setLimits(100, 0, true);
    Items items;
    for (int i = 0; i < count; ++i)
        items.push_back({double(count > 3 ? 20 + i : 50 + i), 0, std::string(3, char('A' + i % 26))});
    SglTestColumnSrc src(items);
    SglMarkerArea area(nullptr, "markers", &f.left, &f.right, &f.bottom, &f.top, &f.axe, &src);
    area.transformation()->setDeviceRect(0, 99, 0, 199);
    area.draw(c.painter.get());
    const QColor cyan = SgColor::dark_cyan.toQColor();
    // Rows of ink other than the lines' and leaders' colour, gathered in bands.
    QList<QPair<int, int>> bands;
    for (int y = 0; y < 200; ++y) {
        bool any = false;
        for (int x = 1; x < 99 && !any; ++x) {
            const QColor at = c.at(x, y);
            any = at != QColor(Qt::white) && qAbs(at.red() - cyan.red()) + qAbs(at.green() - cyan.green()) > 60;
        }
        if (!any)
            continue;
        if (!bands.isEmpty() && y - bands.last().second <= 2)
            bands.last().second = y;
        else
            bands.append({y, y});
    }
    QCOMPARE(bands.size(), named);
    QVERIFY2(bands.first().first > 0 && bands.last().second < 199,
             qPrintable(QStringLiteral("%1..%2").arg(bands.first().first).arg(bands.last().second)));
}

// The lines of a marker column drawn across a wider area (the tracks of a well): every item the
// column shows, over the whole width, without names or fill; the column gone, nothing.
void TstSglColumnAreas::markerLinesOfAnotherArea()
{
    TstColumnFixture f;
    SglTestColumnSrc src({{20, 0, "Topo"}, {50, 0, "Base"}});
    auto columns = std::make_unique<SglMarkerArea>(nullptr, "markers", &f.left, &f.right, &f.bottom, &f.top,
                                                   &f.axe, &src);
    columns->transformation()->setDeviceRect(60, 99, 0, 199);
    SglMarkerArea lines(nullptr, "lines", &f.left, &f.right, &f.bottom, &f.top, &f.axe);
    lines.transformation()->setDeviceRect(0, 99, 0, 199);
    lines.setLineSource(columns.get());
    QCOMPARE(lines.lineSource(), columns.get());
    // Not its own source.
    lines.setLineSource(&lines);
    QCOMPARE(lines.lineSource(), columns.get());
    SgTestCanvas c(100, 200, 0, 1, 0, 1);
    lines.draw(c.painter.get());
    const QColor cyan = SgColor::dark_cyan.toQColor();
    auto lineAt = [&](const SgTestCanvas &canvas, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            if (canvas.at(x, y + dy) == cyan)
                return true;
        return false;
    };
    for (int x : {5, 30, 80}) {
        QVERIFY(lineAt(c, x, 40));
        QVERIFY(lineAt(c, x, 100));
    }
    int ink = 0;
    for (int y = 43; y < 97; ++y)
        for (int x = 1; x < 99; ++x)
            ink += c.at(x, y) != QColor(Qt::white);
    QCOMPARE(ink, 0);
    columns.reset();
    QVERIFY(!lines.lineSource());
    SgTestCanvas c2(100, 200, 0, 1, 0, 1);
    lines.draw(c2.painter.get());
    QVERIFY(!lineAt(c2, 30, 40));
}

void TstSglColumnAreas::tips()
{
    SgTestCanvas c(100, 200, 0, 1, 0, 1);
    TstColumnFixture f;
    SglTestColumnSrc classes({{10, 40, "Arenito"}, {30, 60, "Folhelho"}, {70, 80, "Calcário"}});
    SglClassArea area(nullptr, "classes", &f.left, &f.right, &f.bottom, &f.top, &f.axe, &classes);
    area.addColumn(nullptr);
    area.transformation()->setDeviceRect(0, 99, 0, 199);
    QCOMPARE(area.columnAt(c.painter.get(), 10), 0);
    QCOMPARE(area.columnAt(c.painter.get(), 50), 0); // the first pixel of the next column answers for this one
    QCOMPARE(area.columnAt(c.painter.get(), 51), 1);
    QCOMPARE(area.columnAt(c.painter.get(), 120), -1);
    QCOMPARE(area.namesAt(c.painter.get(), 10, 70), std::string("Arenito, Folhelho"));
    QCOMPARE(area.namesAt(c.painter.get(), 10, 150), std::string("Calcário"));
    QCOMPARE(area.namesAt(c.painter.get(), 10, 130), std::string());
    QCOMPARE(area.namesAt(c.painter.get(), 70, 70), std::string());
    area.setSkipCount(1);
    QCOMPARE(area.namesAt(c.painter.get(), 10, 70), std::string());

    SglTestColumnSrc markers({{20, 0, "Topo"}, {50, 0, "Base"}});
    SglMarkerArea marks(nullptr, "markers", &f.left, &f.right, &f.bottom, &f.top, &f.axe, &markers);
    marks.transformation()->setDeviceRect(0, 99, 0, 199);
    // Depth 50 lies on device row 100 (rounded from 99.5).
    int px = 0, py = 0;
    marks.transformation()->setWorldWindow(0, 1, 0, 100);
    c.painter->pushTransformation(marks.transformation());
    c.painter->toPixels(0, 50, &px, &py);
    c.painter->popTransformation();
    QCOMPARE(marks.nameAt(c.painter.get(), 50, py + 5), std::string("Base"));
    QCOMPARE(marks.nameAt(c.painter.get(), 50, py - 5), std::string("Base"));
    QCOMPARE(marks.nameAt(c.painter.get(), 50, py + 6), std::string());
    QCOMPARE(marks.nameAt(c.painter.get(), 50, 40), std::string("Topo"));
}

void TstSglColumnAreas::titleAreaFollowsColumns()
{
    TstColumnFixture f;
    SglClassArea area(nullptr, "classes", &f.left, &f.right, &f.bottom, &f.top, &f.axe);
    area.addColumn(nullptr);
    auto title = std::make_unique<SglMultiColTextArea>(nullptr, "titles", &f.left, &f.right, &f.bottom, &f.top,
                                                       "Classes", &area);
    QCOMPARE(title->titleCount(), 2);
    title->setColumnTitle(0, "Zona");
    title->setColumnTitle(1, "Fácies");
    area.insertColumn(1, nullptr);
    QCOMPARE(title->titleCount(), 3);
    QCOMPARE(title->columnTitle(0), std::string("Zona"));
    QCOMPARE(title->columnTitle(1), std::string());
    QCOMPARE(title->columnTitle(2), std::string("Fácies"));
    area.removeColumn(0);
    QCOMPARE(title->titleCount(), 2);
    QCOMPARE(title->columnTitle(1), std::string("Fácies"));
    // With a skipped column the indexes move on the area's and the titles' side alike.
    area.setSkipCount(1);
    QCOMPARE(title->columnTitle(0), std::string("Fácies"));
    area.setSkipCount(0);

    QVERIFY(!title->setColumnTextSize(0, 0));
    QVERIFY(title->setColumnTextSize(10, 6));
    title->setShowColumnTitles(true);
    QVERIFY(title->textBoxLimitEnabled());
    QVERIFY(title->textBoxTitleEnabled());
    title->setShowGlobalTitle(false);
    QVERIFY(!title->textBoxTitleEnabled());
    QVERIFY(title->textBoxLimitEnabled());
    QCOMPARE(title->textBoxLimitSize(), 0.35);

    // A destroyed title area no longer observes: later column changes reach nobody.
    QCOMPARE(area.observerCount(EV_CHILD_ADDED), 1);
    title.reset();
    QCOMPARE(area.observerCount(EV_CHILD_ADDED), 0);
    area.addColumn(nullptr);
    area.removeColumn(0);
    QCOMPARE(area.totalColumns(), 2);
}

// A class column with names, a marker column and their titles, for the eye.
void TstSglColumnAreas::scene()
{
    SgTestCanvas c(240, 300, 0, 1, 0, 1);
    SgGuideline left(nullptr, 1, 0), mid(nullptr, 1, 0.5), right(nullptr, 1, 1);
    SgGuideline bottom(nullptr, 0, 0), split(nullptr, 0, 0.8), top(nullptr, 0, 1);
    // Depth grows downwards, as in a well log.
    SgAxe axe("depth", SgAxe::Y_AXE, SgAxe::VERTICAL, false);
    axe.setLimits(100, 0, true);
    SglTestColumnSrc zones({{5, 35, "Zona A"}, {35, 70, "Zona B"}, {70, 120, "Zona C"}},
                           {SgColor::yellow, SgColor::cyan, SgColor::magenta});
    SglTestColumnSrc facies({{0, 20, "F1"}, {20, 25, "F2"}, {25, 60, "F3"}},
                            {SgColor::green, SgColor::red, SgColor::gray});
    SglClassArea classes(nullptr, "classes", &left, &mid, &bottom, &split, &axe, &zones);
    classes.setShowNames(true);
    classes.addColumn(&facies);
    classes.setVerticalNames(1, true);
    classes.setColumnSize(1, 0.4, false);
    classes.transformation()->setDeviceRect(0, 119, 0, 239);
    SglMultiColTextArea titles(nullptr, "titles", &left, &mid, &split, &top, "Classes", &classes);
    titles.setShowColumnTitles(true);
    titles.setColumnTitle(0, "Zona");
    titles.setColumnTitle(1, "Fácies");
    titles.setColumnTextSize(10, 6);
    titles.setTextSize(12, 6);
    titles.transformation()->setDeviceRect(0, 119, 240, 299);
    SglTestColumnSrc tops({{15, 0, "Topo X"}, {40, 0, "Topo Y"}, {80, 0, "Base Z"}});
    SglMarkerArea markers(nullptr, "markers", &mid, &right, &bottom, &split, &axe, &tops);
    markers.transformation()->setDeviceRect(120, 239, 0, 239);
    classes.draw(c.painter.get());
    markers.draw(c.painter.get());
    titles.draw(c.painter.get());
    QString message;
    QVERIFY2(ZornaTest::compareWithGolden(c.image(), QStringLiteral(ZORNA_TEST_DATA "/sg/columns.png"), &message),
             qPrintable(message));
}

QTEST_MAIN(TstSglColumnAreas)
#include "tst_sglColumnAreas.moc"
