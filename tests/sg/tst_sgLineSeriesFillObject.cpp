// Fill objects of line series: the cached pieces for each kind of setting, rebuilding only when
// dirty, the header description, pixel probes of the drawn fill, and the samples read in blocks
// giving what a read sample by sample gives.
#include "sgAxe.h"
#include "sgBrush.h"
#include "sgColorGradient.h"
#include "sgColorScale.h"
#include "sgLineSeries.h"
#include "sgLineSeriesFillObject.h"
#include "sgLineSeriesFillObjectColorStyler.h"
#include "sgStyle.h"
#include "sgTestCanvas.h"
#include "sgTestFillPieces.h"
#include "sgVectorDataSrc.h"

#include <QImage>
#include <QTest>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Lies outside every real domain and value in these tests, which are 0 or more, so no genuine
// sample can be taken for an invalid one.
constexpr double kInvalid = -999;

// Samples at 0..10 with value = domain; the listed samples invalid.
SgVectorDataSrc *risingSource(const std::vector<int> &invalid = {}, const std::string &name = "src")
{
    // The source reads these vectors in place: rebuildOnlyWhenDirty keeps its pointer to y and
    // changes the values afterwards. Nothing here deletes them once they are handed over.
    auto *x = new std::vector<double>, *y = new std::vector<double>;
    for (int i = 0; i <= 10; ++i) {
        x->push_back(i);
        y->push_back(i);
    }
    // Indices must lie in 0..10, as nothing checks them. The domain entry stays as it is, so an
    // invalid sample still has its depth.
    for (int i : invalid)
        (*y)[size_t(i)] = kInvalid;
    return new SgVectorDataSrc(name, x, "", y, "", true, true, true, kInvalid, true);
}

// The order matters: class 0 takes red, 1 green, 2 blue and 3 yellow, and colourClassesDrawn
// expects those colours.
SgColorGradient *fourColours()
{
    auto *g = new SgColorGradient("four");
    g->addColor(SgColor(255, 0, 0));
    g->addColor(SgColor(0, 255, 0));
    g->addColor(SgColor(0, 0, 255));
    g->addColor(SgColor(255, 255, 0));
    return g;
}

// Scale 0..10 in 4 divisions: first mark 0, step 2.5.
SgColorScale *fourClassScale()
{
    // The classes begin at 0, 2.5, 5 and 7.5. The value 6 gives 6 / 2.5 = 2.4, hence class 2; the
    // upper limit 10 gives 4 and still belongs to the last class, 3.
    auto *scale = new SgColorScale(fourColours(), true);
    scale->setNumDivs(4);
    scale->setLimits(0, 10);
    return scale;
}

// 2,000 samples over the domain 0..1999 with values in 0..10: every seventh invalid, a run of
// 300 invalid samples, two duplicate depths; the same samples marked sorted or not.
SgVectorDataSrc *longSource(bool sorted)
{
    std::vector<double> x, y;
    for (int i = 0; i < 2000; ++i) {
        // The domain never falls, so marking it sorted is true even with the duplicates. At depth
        // 1200 the first of the pair is invalid (1200 % 7 = 3) and the second valid; at depth 1499
        // both are valid.
        x.push_back(i == 1201 ? 1200 : (i == 1500 ? 1499 : i));
        y.push_back(5 + 4.5 * std::sin(i * 0.05));
        // Valid values run from 0.5 to 9.5, inside the scale of fourClassScale. The invalid mark
        // replaces the value just pushed, which keeps x and y the same length.
        if (i % 7 == 3 || (i >= 600 && i < 900))
            y.back() = kInvalid;
    }
    // The vectors end with this function, so this relies on the constructor with a count and plain
    // pointers copying the samples, unlike the one in risingSource that is given heap vectors.
    return new SgVectorDataSrc("long", int(x.size()), x.data(), "", y.data(), "", true, kInvalid, sorted);
}

// 3,000 samples with values in 0..10: every eleventh invalid, a run of 200 invalid samples and
// a duplicate depth; the domain 0..2999 rising along the rows, or falling (an upward walk). Read
// sample by sample, the source reads no block: every walk of the fill asks values() per sample.
class TstWellSource : public SgVectorDataSrc
{
public:
    // The arrays are temporaries that last until the base constructor returns. The per-sample flag
    // is set after that, so it has no say while the base is being built.
    TstWellSource(bool falling, bool perSample)
        : SgVectorDataSrc("well", kRows, samples(falling, true).data(), "", samples(falling, false).data(), "", true,
                          kInvalid, true),
          m_perSample(perSample)
    {
    }
    int blockValues(int first, int step, int count, double *x, double *y, bool *valid) const override
    {
        // A count of 0 means no block was read, and the caller has to fall back on values(). The
        // output arrays are left untouched then.
        return m_perSample ? 0 : SgVectorDataSrc::blockValues(first, step, count, x, y, valid);
    }
    bool plainArrays(PlainArrays *arrays) const override
    {
        // The second way past values() has to be closed too, or the per-sample side could still
        // read the arrays directly and the comparison would prove nothing.
        return !m_perSample && SgVectorDataSrc::plainArrays(arrays);
    }

private:
    static constexpr int kRows = 3000;
    // Static, because it runs before the base class exists. It is called once for the domain and
    // once for the values, and both calls must number the rows alike.
    static std::vector<double> samples(bool falling, bool domain)
    {
        std::vector<double> out;
        for (int row = 0; row < kRows; ++row) {
            // Falling turns the rows round without changing what lies at a depth: row 0 holds
            // depth 2999 and row 2999 depth 0, each with the value it has in the rising source.
            const int i = falling ? kRows - 1 - row : row;
            // Rows for 1700 and 1701 share the depth 1700, and both are valid (1700 % 11 = 6, 1701
            // % 11 = 7), so the walk meets two different values at one depth.
            if (domain)
                out.push_back(i == 1701 ? 1700 : i);
            else
                out.push_back(i % 11 == 4 || (i >= 900 && i < 1100) ? kInvalid : 5 + 4.5 * std::sin(i * 0.03));
        }
        return out;
    }
    bool m_perSample;
};

// Makes a rebuild visible from outside: progress is reported while the pieces are being built and
// not when cached ones are drawn, so a count of 0 after a draw means the cache was used.
class CountingFill : public SgLineSeriesFillObject
{
public:
    using SgLineSeriesFillObject::SgLineSeriesFillObject;
    void reportProgress() override { ++progress; }
    int progress = 0;
};

using Pieces = QVector<QVector<double>>; // first, last, start, end, class

// The rising samples of risingSource, given up as a stopped script does once `answers` samples
// were asked for: invalid and exhausted from then on.
class TstTiringSource : public SgVectorDataSrc
{
public:
    explicit TstTiringSource(int answers)
        : SgVectorDataSrc("tiring", 11, kRising, "", kRising, "", true, kInvalid, true), m_answers(answers)
    {
    }
    bool values(int i, double *x, double *y) const override
    {
        // The count is tested before it is lowered, so 0 refuses the very first read and 3 answers
        // three. It goes on falling below zero, so a refusal is final. On refusal x and y are not
        // written.
        if (m_answers-- <= 0) {
            setExhausted();
            return false;
        }
        return SgVectorDataSrc::values(i, x, y);
    }

private:
    static constexpr double kRising[11] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Mutable because values() is const yet uses up one answer at each call.
    mutable int m_answers;
};

} // namespace

// Qt Test runs the private slots in the order declared. A slot whose name ends in _data is not a
// test itself: it fills the table for the slot of the same name, which then runs once for each
// row.
class TstSgLineSeriesFillObject : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void pieces_data();
    void pieces();
    void rebuildOnlyWhenDirty();
    void description_data();
    void description();
    void drawProbes_data();
    void drawProbes();
    void colourClassesDrawn();
    void colourClassOfAnyValue_data();
    void colourClassOfAnyValue();
    void sortedSourceSearchSameDrawing_data();
    void sortedSourceSearchSameDrawing();
    void curFillDrawn();
    void duplicateDepthsStayFinite();
    void destroyedSourcesForgotten();
    void walksEndAtAStoppedSource();
    void blockReadsAsPerSample_data();
    void blockReadsAsPerSample();
};

void TstSgLineSeriesFillObject::defaults()
{
    SgLineSeries series("s", risingSource(), true);
    SgLineSeriesFillObject fill("f", &series);
    QCOMPARE(fill.mode(), int(SgLineSeries::FILL_BOTTOM));
    QCOMPARE(fill.userAxe(), 0.0);
    // The result tells whether a range is set; the limits may be asked for with null pointers when
    // they are not wanted.
    QVERIFY(!fill.range(nullptr, nullptr));
    QCOMPARE(fill.filter(), int(SgLineSeriesFillObject::FILTER_ALL));
    QVERIFY(!fill.filterSrc() && !fill.stylerSrc() && !fill.stylerObject() && !fill.cur());
    QCOMPARE(fill.style()->brush()->fillStyle(), int(FS_SOLID));
    QVERIFY(fill.style()->brush()->fgColor() == SgColor(255, 255, 255));
    // The first flag is stored false whatever is given.
    SgVectorDataSrc other("o", 0, nullptr, "", nullptr, "", false, 0, true);
    // The source is borrowed, not owned. It is declared after the fill and so destroyed before it,
    // which works because a fill forgets a source that is deleted, as destroyedSourcesForgotten
    // checks.
    fill.setFilterSrc(&other, true, true);
    // Both start as the opposite of what is expected, so the check fails if filterSrc() leaves
    // either of them unwritten.
    bool first = true, second = false;
    QCOMPARE(fill.filterSrc(&first, &second), static_cast<SgDataSrc *>(&other));
    QVERIFY(!first && second);
}

void TstSgLineSeriesFillObject::pieces_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<Pieces>("expected");
    // Each piece lists first and last sample, start and end depth, and colour class. The samples
    // enclose the depths, so they may reach one sample beyond them.
    QTest::newRow("default") << "" << Pieces{{0, 10, 0, 10, 0}};
    // Sample 5 has the value 5 and does not pass, but the crossing is interpolated between samples
    // 5 and 6 and falls at depth 5, so sample 5 is still needed as the first.
    QTest::newRow("gt 5") << "gt5" << Pieces{{5, 10, 5, 10, 0}};
    QTest::newRow("lt 5") << "lt5" << Pieces{{0, 5, 0, 5, 0}};
    QTest::newRow("between 2 4") << "between" << Pieces{{2, 4, 2, 4, 0}};
    // Neighbouring classes meet in depth but overlap in samples: the bound 2.5 lies between
    // samples 2 and 3, so class 0 ends with sample 3 and class 1 begins with sample 2.
    QTest::newRow("colour styler") << "styler"
                                   << Pieces{{0, 3, 0, 2.5, 0}, {2, 5, 2.5, 5, 1}, {5, 8, 5, 7.5, 2}, {7, 10, 7.5, 10, 3}};
    // A piece stops at the last valid sample before a gap and nothing is interpolated towards the
    // invalid one, so depths 3 to 5 stay unfilled.
    QTest::newRow("gap at 4") << "gap4" << Pieces{{0, 3, 0, 3, 0}, {5, 10, 5, 10, 0}};
    // Sample 5 stands alone between two gaps. A single sample spans no depth, so it yields no
    // piece.
    QTest::newRow("gaps at 4 and 6") << "gap46" << Pieces{{0, 3, 0, 3, 0}, {7, 10, 7, 10, 0}};
    QTest::newRow("gap interpolated") << "gap4interp" << Pieces{{0, 10, 0, 10, 0}};
    // The limits fall between samples, so the piece takes samples 2 and 8 to enclose them while
    // start and end are the limits themselves.
    QTest::newRow("range 2.5 7.5") << "range" << Pieces{{2, 8, 2.5, 7.5, 0}};
    QTest::newRow("range outside") << "rangeOut" << Pieces{};
    // The other series has depths 3..6 only, and the fill exists where both series have data.
    QTest::newRow("cur over 3..6") << "cur" << Pieces{{3, 6, 3, 6, 0}};
    // Same values and limit as "gt 5", yet the piece starts at sample 6: with the second flag set
    // it begins at the first passing sample, not at an interpolated crossing.
    QTest::newRow("filter source, second flag") << "gt5second" << Pieces{{6, 10, 6, 10, 0}};
    QTest::newRow("filter never passes") << "gt50" << Pieces{};
}

void TstSgLineSeriesFillObject::pieces()
{
    QFETCH(QString, setting);
    QFETCH(Pieces, expected);
    std::vector<int> invalid;
    // "gap46" matches this prefix as well, so the exact test below has to come second to replace
    // {4} with {4, 6}.
    if (setting.startsWith("gap4"))
        invalid = {4};
    if (setting == "gap46")
        invalid = {4, 6};
    SgLineSeries series("s", risingSource(invalid), true);
    series.setInterpolationMode(setting == "gap4interp");
    SgLineSeriesFillObject fill("f", &series);
    // Has the same values as the series' own source, so any difference from the "gt 5" row comes
    // from the flag and not from the data.
    std::unique_ptr<SgVectorDataSrc> filterSource(risingSource({}, "GR"));
    auto *curSource = new SgVectorDataSrc("c", 4, std::vector<double>{3, 4, 5, 6}.data(), "",
                                          std::vector<double>{1, 1, 1, 1}.data(), "", false, 0, true);
    SgLineSeries curSeries("cur", curSource, true);
    SgAxe curAxe("a", 0, SgAxe::VERTICAL, false);
    if (setting == "gt5")
        fill.setFilter(SgLineSeriesFillObject::FILTER_GT, 5);
    else if (setting == "lt5")
        fill.setFilter(SgLineSeriesFillObject::FILTER_LT, 5);
    else if (setting == "between")
        fill.setFilter(SgLineSeriesFillObject::FILTER_BETWEEN, 2, 4);
    else if (setting == "styler")
        fill.setStylerObject(new SgLineSeriesFillObjectColorStyler(fourClassScale()), true);
    else if (setting == "range")
        fill.setRange(2.5, 7.5);
    else if (setting == "rangeOut")
        fill.setRange(20, 30);
    else if (setting == "gt50")
        fill.setFilter(SgLineSeriesFillObject::FILTER_GT, 50);
    else if (setting == "cur") {
        fill.setMode(SgLineSeriesFillObject::FILL_CUR);
        fill.setCur(&curSeries, &curAxe);
    } else if (setting == "gt5second") {
        fill.setFilter(SgLineSeriesFillObject::FILTER_GT, 5);
        fill.setFilterSrc(filterSource.get(), false, true);
    }
    // updateFill() returns whether there is anything to fill, so an empty expectation must give
    // false. It also has to run before pieces() is read, as setters leave the rebuilding to it.
    QCOMPARE(fill.updateFill(), !expected.isEmpty());
    const auto &pieces = fill.pieces();
    QCOMPARE(int(pieces.size()), expected.size());
    for (int k = 0; k < expected.size(); ++k) {
        const SgFillPiece &p = pieces[size_t(k)];
        const QVector<double> &e = expected[k];
        QCOMPARE(p.first, int(e[0]));
        QCOMPARE(p.last, int(e[1]));
        // Starts and ends can come from interpolation, so they are compared with a tolerance, tiny
        // beside the sample spacing of 1.
        QVERIFY2(std::fabs(p.start - e[2]) < 1e-5, qPrintable(QString::number(p.start)));
        QVERIFY2(std::fabs(p.end - e[3]) < 1e-5, qPrintable(QString::number(p.end)));
        QCOMPARE(p.cls, int(e[4]));
    }
    if (setting == "cur") {
        QCOMPARE(int(fill.curPieces().size()), 1);
        // These are sample numbers in the other series' own source: depths 3..6 are its rows 0..3,
        // while the main piece counts them as samples 3..6.
        QCOMPARE(fill.curPieces()[0], std::make_pair(0, 3));
    }
}

void TstSgLineSeriesFillObject::rebuildOnlyWhenDirty()
{
    // Built by hand rather than with risingSource because the test needs to keep y and change the
    // values behind the source.
    auto *x = new std::vector<double>, *y = new std::vector<double>;
    for (int i = 0; i <= 10; ++i) {
        x->push_back(i);
        y->push_back(i);
    }
    auto *source = new SgVectorDataSrc("src", x, "", y, "", true, true, false, 0, true);
    SgLineSeries series("s", source, true);
    CountingFill fill("f", &series);
    fill.setFilter(SgLineSeriesFillObject::FILTER_GT, 5);
    SgTestCanvas canvas(110, 110, 0, 10, 0, 10);
    fill.draw(canvas.painter.get());
    QVERIFY(fill.progress > 0);
    QCOMPARE(fill.pieces()[0].start, 5.0);
    // Without this reset the count from the first draw would remain and hide whether the second
    // one rebuilt anything.
    fill.progress = 0;
    fill.draw(canvas.painter.get());
    QCOMPARE(fill.progress, 0);
    // New values: the next draw rebuilds and no piece of the old values survives.
    for (int i = 0; i <= 10; ++i)
        (*y)[size_t(i)] = 10 - i;
    // Writing through y tells nobody. This call is what carries the change to the fill and marks
    // it dirty; without it the next draw would use the old pieces.
    source->dataChanged();
    QVERIFY(fill.isDirty());
    fill.draw(canvas.painter.get());
    QVERIFY(fill.progress > 0);
    QCOMPARE(int(fill.pieces().size()), 1);
    // The values now fall from 10 to 0, so samples 0 to 4 exceed 5 and the crossing lies at depth
    // 5: the piece has moved from the end of the data to its start.
    QCOMPARE(fill.pieces()[0].first, 0);
    QCOMPARE(fill.pieces()[0].last, 5);
    QCOMPARE(fill.pieces()[0].end, 5.0);
}

void TstSgLineSeriesFillObject::description_data()
{
    QTest::addColumn<bool>("styler");
    QTest::addColumn<int>("filter");
    QTest::addColumn<bool>("range");
    QTest::addColumn<QString>("text");
    QTest::newRow("range, source, gt") << true << int(SgLineSeriesFillObject::FILTER_GT) << true << "[10-20] GR>75";
    // The lower limit is inclusive and the upper one exclusive. The second value, 90, appears in
    // this row alone, although it is passed to setFilter for every row.
    QTest::newRow("between") << true << int(SgLineSeriesFillObject::FILTER_BETWEEN) << false << "GR>=75 && <90";
    QTest::newRow("not equal") << true << int(SgLineSeriesFillObject::FILTER_NEQ) << false << "GR!=75";
    // The text depends on the colour styler: without one it is empty, even with a range and a
    // filter set.
    QTest::newRow("no colour styler") << false << int(SgLineSeriesFillObject::FILTER_GT) << true << "";
}

void TstSgLineSeriesFillObject::description()
{
    QFETCH(bool, styler);
    QFETCH(int, filter);
    QFETCH(bool, range);
    QFETCH(QString, text);
    SgLineSeries series("s", risingSource(), true);
    SgLineSeriesFillObject fill("f", &series);
    std::unique_ptr<SgVectorDataSrc> gr(risingSource({}, "GR"));
    if (styler) {
        auto *scale = new SgColorScale(fourColours(), true);
        scale->setLimits(0, 100);
        fill.setStylerObject(new SgLineSeriesFillObjectColorStyler(scale), true);
    }
    if (range)
        fill.setRange(10, 20);
    fill.setFilterSrc(gr.get());
    fill.setFilter(filter, 75, 90);
    QCOMPARE(QString::fromStdString(fill.description()), text);
}

void TstSgLineSeriesFillObject::drawProbes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("fillStyle");
    // Probes at world (x, y): inside the fill or not.
    QTest::addColumn<QVector<QPointF>>("filled");
    QTest::addColumn<QVector<QPointF>>("empty");
    const int line = SgLineSeries::LINE_PLOT;
    // The line is y = x. At depth 8 the probe 6 lies under the line and is filled; at depth 2 the
    // probe 4 lies above it and is not.
    QTest::newRow("bottom") << 1 << line << int(FS_SOLID) << QVector<QPointF>{{5, -3}, {8, 6}}
                            << QVector<QPointF>{{2, 4}};
    // The fill lies between the line and 3 on whichever side the line runs: 3 to 8 at depth 8, and
    // 1 to 3 at depth 1. Hence 0.5 at depth 1 is empty although it is below 3.
    QTest::newRow("user 3") << 3 << line << int(FS_SOLID) << QVector<QPointF>{{8, 5}, {1, 2}}
                            << QVector<QPointF>{{8, 9}, {1, 0.5}, {5, -3}};
    QTest::newRow("mode 0 to zero") << 0 << line << int(FS_SOLID) << QVector<QPointF>{{5, 2}}
                                    << QVector<QPointF>{{5, -3}, {5, 7}};
    QTest::newRow("mode 5 to zero") << 5 << line << int(FS_SOLID) << QVector<QPointF>{{5, 2}}
                                    << QVector<QPointF>{{5, -3}};
    QTest::newRow("top") << 2 << line << int(FS_SOLID) << QVector<QPointF>{{2, 8}} << QVector<QPointF>{{8, 6}};
    QTest::newRow("no fill brush") << 1 << line << int(FS_NOFILL) << QVector<QPointF>{}
                                   << QVector<QPointF>{{5, -3}, {8, 6}};
    QTest::newRow("line bars draw no fill") << 1 << int(SgLineSeries::LINEBAR_PLOT) << int(FS_SOLID)
                                            << QVector<QPointF>{} << QVector<QPointF>{{5, -3}};
    // A step holds the value of sample 5 until the next sample, so its edge is at 5 for depth 5.5.
    // A straight line would be at 5.5 there and would fill the probe at 5.2 too.
    QTest::newRow("steps") << 1 << int(SgLineSeries::STEPS_PLOT) << int(FS_SOLID)
                           << QVector<QPointF>{{5.5, 4.8}} << QVector<QPointF>{{5.5, 5.2}};
    // With the mode set but no second series there is no other edge to fill to, and nothing is
    // drawn.
    QTest::newRow("cur without series") << int(SgLineSeriesFillObject::FILL_CUR) << line << int(FS_SOLID)
                                        << QVector<QPointF>{} << QVector<QPointF>{{5, -3}, {5, 2}, {8, 9}};
}

void TstSgLineSeriesFillObject::drawProbes()
{
    QFETCH(int, mode);
    QFETCH(int, type);
    QFETCH(int, fillStyle);
    QFETCH(QVector<QPointF>, filled);
    QFETCH(QVector<QPointF>, empty);
    SgLineSeries series("s", risingSource(), true);
    series.setType(type);
    SgLineSeriesFillObject fill("f", &series);
    fill.setMode(mode);
    // Given in every row, but only the "user 3" row expects a fill that ends at this value.
    fill.setUserAxe(3);
    fill.style()->brush()->setFgColor(SgColor(255, 0, 0));
    fill.style()->brush()->setFillStyle(fillStyle);
    // World 0..10 × -5..10 on 100 × 150 pixels: 10 pixels a unit.
    SgTestCanvas canvas(100, 150, 0, 10, -5, 10);
    fill.draw(canvas.painter.get());
    // Turns world into pixels, with y counted from the bottom edge: (8, 6) becomes pixel (80,
    // 110), as the window starts at -5.
    auto probe = [&](const QPointF &p) { return canvas.at(int(p.x() * 10), int((p.y() + 5) * 10)); };
    for (const QPointF &p : filled)
        QVERIFY2(probe(p) == QColor(255, 0, 0), qPrintable(QString("(%1, %2)").arg(p.x()).arg(p.y())));
    for (const QPointF &p : empty)
        QVERIFY2(probe(p) == QColor(Qt::white), qPrintable(QString("(%1, %2)").arg(p.x()).arg(p.y())));
}

void TstSgLineSeriesFillObject::colourClassOfAnyValue_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("inside") << 6.0 << 2;
    QTest::newRow("below") << -1.0 << 0;
    QTest::newRow("above") << 11.0 << 3;
    // Converting a NaN or an infinity to int is undefined in C++, so these values have to be
    // caught before a class number is computed from them.
    QTest::newRow("not a number") << std::nan("") << 0;
    QTest::newRow("minus infinity") << -HUGE_VAL << 0;
    QTest::newRow("infinity") << HUGE_VAL << 3;
}

// A class is always one of the scale's: it indexes the colours.
void TstSgLineSeriesFillObject::colourClassOfAnyValue()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    SgLineSeriesFillObjectColorStyler styler(fourClassScale());
    // Values beyond the limits take the nearest class: 11 would give 11 / 2.5 = 4.4, one past the
    // last colour, and becomes 3.
    QCOMPARE(styler.classOf(value, 0), expected);
}

void TstSgLineSeriesFillObject::colourClassesDrawn()
{
    SgLineSeries series("s", risingSource(), true);
    SgLineSeriesFillObject fill("f", &series);
    fill.setStylerObject(new SgLineSeriesFillObjectColorStyler(fourClassScale()), true);
    SgTestCanvas canvas(100, 100, 0, 10, 0, 10);
    fill.draw(canvas.painter.get());
    // Ten pixels make a unit, so x = 15, 40, 60 and 90 are depths 1.5, 4, 6 and 9, one in each
    // class. At y = 5 the probe is at 0.5, under the line in all four.
    QCOMPARE(canvas.at(15, 5), QColor(255, 0, 0));
    QCOMPARE(canvas.at(40, 5), QColor(0, 255, 0));
    QCOMPARE(canvas.at(60, 5), QColor(0, 0, 255));
    QCOMPARE(canvas.at(90, 5), QColor(255, 255, 0));
    // Here the probe is at the value 5 while the line at depth 1.5 is only at 1.5, so the class
    // colour must not reach it.
    QCOMPARE(canvas.at(15, 50), QColor(Qt::white));
}

void TstSgLineSeriesFillObject::sortedSourceSearchSameDrawing_data()
{
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("x2");
    QTest::newRow("whole") << -10.0 << 2010.0;
    // Starts between two samples and ends inside the invalid run, so neither edge of the window
    // has a sample exactly on it.
    QTest::newRow("inside") << 500.5 << 620.25;
    QTest::newRow("over the invalid run") << 590.0 << 910.0;
    // No valid sample is in sight here, so the search has to cope with finding none between the
    // edges.
    QTest::newRow("within the invalid run") << 650.0 << 850.0;
    // The left edge is the depth shared by rows 1200 and 1201, where a search could stop at either
    // of the two.
    QTest::newRow("on a duplicate depth") << 1200.0 << 1260.0;
    QTest::newRow("at the end") << 1990.0 << 2100.0;
    QTest::newRow("before the start") << -50.0 << 3.0;
    // Narrower than the sample spacing: what is drawn runs from sample 1000 towards 1001, which
    // lies outside the window, so the search must include the neighbour beyond the edge.
    QTest::newRow("narrow") << 1000.0 << 1000.4;
}

void TstSgLineSeriesFillObject::sortedSourceSearchSameDrawing()
{
    // A sorted source is searched by bisection for the visible samples; the picture must be the
    // one the sample-by-sample walk of an unsorted source gives.
    QFETCH(double, x1);
    QFETCH(double, x2);
    QImage images[2];
    for (int k = 0; k < 2; ++k) {
        SgLineSeries series("s", longSource(k == 0), true);
        SgLineSeriesFillObject fill("f", &series);
        fill.setStylerObject(new SgLineSeriesFillObjectColorStyler(fourClassScale()), true);
        SgTestCanvas canvas(400, 100, x1, x2, 0, 10);
        fill.draw(canvas.painter.get());
        // The canvas ends with each round of the loop, so the picture is copied to outlive it.
        images[k] = canvas.image().copy();
    }
    // Two null images compare equal, so without this check a canvas that failed to produce a
    // picture would pass.
    QVERIFY(!images[0].isNull());
    QCOMPARE(images[0], images[1]);
}

void TstSgLineSeriesFillObject::curFillDrawn()
{
    SgLineSeries series("s", risingSource(), true);
    auto *curSource = new SgVectorDataSrc("c", 4, std::vector<double>{3, 4, 5, 6}.data(), "",
                                          std::vector<double>{1, 1, 1, 1}.data(), "", false, 0, true);
    SgLineSeries curSeries("cur", curSource, true);
    // The cur axis 0..10 matches the window, so the cur line lies at 1.
    SgAxe curAxe("a", 0, SgAxe::VERTICAL, false);
    // An axis with other limits would put the second line elsewhere: with 0..20 the value 1 would
    // be drawn at 0.5.
    curAxe.setLimits(0, 10, true);
    SgLineSeriesFillObject fill("f", &series);
    fill.style()->brush()->setFgColor(SgColor(255, 0, 0));
    fill.setMode(SgLineSeriesFillObject::FILL_CUR);
    fill.setCur(&curSeries, &curAxe);
    SgTestCanvas canvas(100, 100, 0, 10, 0, 10);
    fill.draw(canvas.painter.get());
    // At depth 4.5 the fill runs from 1 up to 4.5: the probe at 3 is inside, the next one at 0.5
    // is under the second line. The last two lie at depths 2 and 7.5, outside the second series'
    // 3..6.
    QCOMPARE(canvas.at(45, 30), QColor(255, 0, 0));
    QCOMPARE(canvas.at(45, 5), QColor(Qt::white));
    QCOMPARE(canvas.at(20, 10), QColor(Qt::white));
    QCOMPARE(canvas.at(75, 30), QColor(Qt::white));
}

void TstSgLineSeriesFillObject::duplicateDepthsStayFinite()
{
    // Two samples share the domain 5: interpolation there takes the sample's value.
    auto *source = new SgVectorDataSrc("d", 6, std::vector<double>{0, 2, 5, 5, 8, 10}.data(), "",
                                       std::vector<double>{0, 2, 5, 7, 8, 10}.data(), "", false, 0, true);
    SgLineSeries series("s", source, true);
    SgLineSeriesFillObject fill("f", &series);
    // The range starts exactly on the shared depth. Interpolating a value between rows 2 and 3
    // would divide by a domain difference of 0 and give an infinity or NaN.
    fill.setRange(5, 9);
    // The limit 6 lies between the two values at depth 5, so the crossing also falls within the
    // pair.
    fill.setFilter(SgLineSeriesFillObject::FILTER_GT, 6);
    fill.style()->brush()->setFgColor(SgColor(255, 0, 0));
    QVERIFY(fill.updateFill());
    for (const SgFillPiece &p : fill.pieces())
        QVERIFY(std::isfinite(p.start) && std::isfinite(p.end));
    SgTestCanvas canvas(100, 100, 0, 10, 0, 10);
    fill.draw(canvas.painter.get());
    // Depth 7 is in the range and its value, about 7.7, passes the filter. Depth 3 is before the
    // range.
    QCOMPARE(canvas.at(70, 5), QColor(255, 0, 0));
    QCOMPARE(canvas.at(30, 1), QColor(Qt::white));
}

void TstSgLineSeriesFillObject::destroyedSourcesForgotten()
{
    // Held by pointers so that the test can delete the series and the filter source while the fill
    // lives on.
    auto series = std::make_unique<SgLineSeries>("s", risingSource(), true);
    SgLineSeriesFillObject fill("f", series.get());
    auto filterSource = std::unique_ptr<SgVectorDataSrc>(risingSource({}, "GR"));
    fill.setFilter(SgLineSeriesFillObject::FILTER_GT, 5);
    fill.setFilterSrc(filterSource.get(), false, true);
    QVERIFY(fill.updateFill());
    // Sample 6 shows that the filter source is in use with its second flag; the series' own data
    // would give 5, as it does after the reset.
    QCOMPARE(fill.pieces()[0].first, 6);
    // A filter source deleted first: the fill walks the series' own data again.
    filterSource.reset();
    QVERIFY(!fill.filterSrc());
    QVERIFY(fill.updateFill());
    QCOMPARE(fill.pieces()[0].first, 5);
    // The series and its data deleted: nothing left to fill, nothing touched.
    series.reset();
    QVERIFY(!fill.series());
    QVERIFY(!fill.updateFill());
    SgTestCanvas canvas(20, 20, 0, 10, 0, 10);
    // No pixel is checked: the point is that drawing does not reach for the deleted series or its
    // data.
    fill.draw(canvas.painter.get());
}

// Whenever the source stops answering, the walks for pieces, filters and classes end (they
// went back to the first sample and round again for ever).
void TstSgLineSeriesFillObject::walksEndAtAStoppedSource()
{
    // Each count stops the source at a different read, so the refusal strikes at many places in
    // the walks. An endless walk shows as a test that never returns.
    for (int answers = 0; answers < 80; ++answers) {
        for (int setting = 0; setting < 3; ++setting) {
            // A new source for each setting, because the previous one has used up its answers. The
            // series takes it over.
            auto *source = new TstTiringSource(answers);
            SgLineSeries series("s", source, true);
            SgLineSeriesFillObject fill("f", &series);
            // No value exceeds 50, so the search for a first passing sample finds none and has to
            // end by itself.
            if (setting == 0)
                fill.setFilter(SgLineSeriesFillObject::FILTER_GT, 50);
            else if (setting == 1)
                fill.setFilter(SgLineSeriesFillObject::FILTER_BETWEEN, 2, 4);
            else
                fill.setStylerObject(new SgLineSeriesFillObjectColorStyler(fourClassScale()), true);
            // The result is ignored, as it depends on how far the source got. What must hold for
            // any count is that the pieces refer to samples that exist.
            fill.updateFill();
            for (const SgFillPiece &p : fill.pieces())
                QVERIFY(p.first >= 0 && p.first <= 10 && p.last >= 0 && p.last <= 10);
        }
    }
}

void TstSgLineSeriesFillObject::blockReadsAsPerSample_data()
{
    QTest::addColumn<bool>("falling");
    QTest::addColumn<QString>("setting");
    for (bool falling : {false, true}) {
        const char *way = falling ? "falling domain, " : "rising domain, ";
        // Eight settings in two directions make 16 rows.
        for (const char *setting : {"all", "between", "styler", "range", "filter source", "cur", "steps", "interpolated"})
            QTest::newRow(qPrintable(QString(way) + setting)) << falling << QString(setting);
    }
}

void TstSgLineSeriesFillObject::blockReadsAsPerSample()
{
    QFETCH(bool, falling);
    QFETCH(QString, setting);
    // Each side's pieces and its pictures of two windows.
    struct Side
    {
        std::vector<SgFillPiece> pieces;
        std::vector<std::pair<int, int>> curPieces;
        QImage whole, window;
    };
    Side sides[2];
    for (int k = 0; k < 2; ++k) {
        const bool perSample = k == 1;
        SgLineSeries series("s", new TstWellSource(falling, perSample), true);
        series.setType(setting == "steps" ? SgLineSeries::STEPS_PLOT : SgLineSeries::LINE_PLOT);
        series.setInterpolationMode(setting == "interpolated");
        // The second series and the filter source run the opposite way to the main one, so each
        // row walks rows upwards in one source and downwards in another. All three follow the same
        // way of reading.
        SgLineSeries curSeries("cur", new TstWellSource(!falling, perSample), true);
        SgAxe curAxe("a", 0, SgAxe::VERTICAL, false);
        // Both series have the same value at each depth. On equal axes their lines would coincide
        // and enclose no area; with 0..20 the second is drawn at half height, the value 5 at 2.5.
        curAxe.setLimits(0, 20, true);
        TstWellSource filterSource(!falling, perSample);
        SgLineSeriesFillObject fill("f", &series);
        fill.style()->brush()->setFgColor(SgColor(255, 0, 0));
        if (setting == "between" || setting == "steps" || setting == "interpolated")
            fill.setFilter(SgLineSeriesFillObject::FILTER_BETWEEN, 3.5, 8.25);
        else if (setting == "styler")
            fill.setStylerObject(new SgLineSeriesFillObjectColorStyler(fourClassScale()), true);
        else if (setting == "range")
            fill.setRange(850.5, 2210.25);
        else if (setting == "filter source") {
            fill.setFilter(SgLineSeriesFillObject::FILTER_GT, 6);
            fill.setFilterSrc(&filterSource, false, true);
        } else if (setting == "cur") {
            fill.setMode(SgLineSeriesFillObject::FILL_CUR);
            fill.setCur(&curSeries, &curAxe);
        }
        QVERIFY(fill.updateFill());
        sides[k].pieces = fill.pieces();
        sides[k].curPieces = fill.curPieces();
        // About five samples share a pixel here, while the window below gives each sample more
        // than four pixels and starts inside the invalid run, so dense and sparse drawing are both
        // compared.
        SgTestCanvas whole(600, 100, 0, 2999, 0, 10);
        fill.draw(whole.painter.get());
        sides[k].whole = whole.image().copy();
        SgTestCanvas window(600, 100, 1050.5, 1180.25, 0, 10);
        fill.draw(window.painter.get());
        sides[k].window = window.image().copy();
    }
    const Side &blocks = sides[0], &samples = sides[1];
    // Makes sure there is something to compare: two empty lists would be equal as well.
    QVERIFY(samples.pieces.size() > 1);
    const QString differ = sgTestPiecesDiffer(blocks.pieces, samples.pieces);
    QVERIFY2(differ.isEmpty(), qPrintable(differ));
    QVERIFY(blocks.curPieces == samples.curPieces);
    QCOMPARE(blocks.whole, samples.whole);
    QCOMPARE(blocks.window, samples.window);
    // An untouched canvas of the same size stands for a blank picture, so two sides that both drew
    // nothing cannot pass.
    QVERIFY(samples.whole != SgTestCanvas(600, 100, 0, 1, 0, 1).image());
}

// Supplies main(). As the Q_OBJECT class is defined in a .cpp file, the moc output has to be
// included after it, or the class would lack its meta-object and the test slots could not be
// found.
QTEST_MAIN(TstSgLineSeriesFillObject)
#include "tst_sgLineSeriesFillObject.moc"
