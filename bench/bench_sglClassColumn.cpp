// Speed of a class column: 10,000 coloured intervals with their boundary lines in a column of
// 100 x 1000 px, beside the same count of rectangles and lines drawn straight with QPainter in the
// same run (no ratio: the column fits a styled text box to each interval, which that loop does
// not, so it is not the same work).
#include "benchTiming.h"
#include "sgAxe.h"
#include "sgBrush.h"
#include "sgGuideline.h"
#include "sgPainter.h"
#include "sgPalette.h"
#include "sgTransformation.h"
#include "sglClassArea.h"
#include "sglDataSrc.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <cstdio>
#include <string>
#include <vector>

namespace {

const int benchClassIntervals = 10000;
const int benchClassRounds = 7;

class BenchClassPalette : public SgPalette
{
public:
    std::string name() const override { return "bench"; }
    // The colour repeats every ten items, so item 23 takes colors[3], yellow. The item must not be
    // negative: -1 % 10 is -1 in C++ and would read before the table.
    bool prepareBrush(int item, SgBrush *brush, bool) override
    {
        static const SgColor colors[] = {SgColor::red, SgColor::green, SgColor::blue, SgColor::yellow,
                                         SgColor::cyan, SgColor::magenta, SgColor::gray, SgColor::dark_red,
                                         SgColor::dark_green, SgColor::dark_blue};
        brush->setFillStyle(FS_SOLID);
        brush->setFgColor(colors[item % 10]);
        return true;
    }
};

class BenchClassSrc : public SglDataSrc
{
public:
    std::string name() const override { return "bench"; }
    const char *className() const override { return "BenchClassSrc"; }
    // The visible range is ignored, so currentDomainLimits offers indices 0 to 9,999 whatever the
    // caller sets, and a draw has the full count to deal with.
    void setCurrentDomain(double, double) override {}
    bool currentDomainLimits(int *first, int *last) override
    {
        *first = 0;
        *last = benchClassIntervals - 1;
        return true;
    }
    SgPalette *palette() override { return &m_palette; }
    // Intervals abut: item 4 runs from 4 to 5 and item 5 starts at 5. The name is cleared because
    // the caller's string may still hold an earlier text.
    bool item(int index, double *begin, double *end, std::string *name) override
    {
        *begin = index;
        *end = index + 1;
        name->clear();
        return true;
    }

private:
    BenchClassPalette m_palette;
};

} // namespace

int main(int argc, char **argv)
{
    // Qt reads the platform name while QApplication is constructed, so this must come first;
    // offscreen lets the bench run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QWidget widget;
    widget.resize(100, 1000);
    SgPainter painter(&widget);
    painter.setResolution(96, 96);
    painter.begin();
    SgTransformation canvas;
    canvas.setDeviceRect(0, 99, 0, 999);
    canvas.setWorldWindow(0, 1, 0, 1);
    painter.pushTransformation(&canvas);

    SgGuideline left(nullptr, 1, 0), right(nullptr, 1, 1), bottom(nullptr, 0, 0), top(nullptr, 0, 1);
    SgAxe axe("depth", SgAxe::Y_AXE, SgAxe::VERTICAL, false);
    // The limits match the source, whose last interval ends at 10,000.
    axe.setLimits(benchClassIntervals, 0, true);
    BenchClassSrc src;
    SglClassArea area(nullptr, "classes", &left, &right, &bottom, &top, &axe, &src);
    // The area has no parent graphic to lay it out, so its device rectangle is set by hand to that
    // of the canvas.
    area.transformation()->setDeviceRect(0, 99, 0, 999);

    const qint64 columnNs = benchBestOf(benchClassRounds, [&] { area.draw(&painter); });
    QPainter *q = painter.qPainter();
    // An interval is 1000 / 10,000 = 0.1 px high, so interval 5,000 starts at y = 500. Both its
    // edges are drawn, which makes 20,000 lines with shared boundaries drawn twice.
    const qint64 floorNs = benchBestOf(benchClassRounds, [&] {
        for (int i = 0; i < benchClassIntervals; ++i) {
            const double y = i * 1000.0 / benchClassIntervals;
            q->fillRect(QRectF(0, y, 100, 0.1), QColor::fromHsv(i % 10 * 36, 255, 255));
            q->drawLine(QLineF(0, y, 100, y));
            q->drawLine(QLineF(0, y + 0.1, 100, y + 0.1));
        }
    });
    std::printf("class column of %d intervals: %.3f ms; 10,000 rectangles and 20,000 lines by QPainter %.3f ms "
                "(no ratio)\n",
                benchClassIntervals, columnNs / 1e6, floorNs / 1e6);
    // The painter was given the address of canvas, which is destroyed before the painter, so it is
    // popped while still alive.
    painter.popTransformation();
    return 0;
}
