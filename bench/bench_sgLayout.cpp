// Speed of the toolkit's layout core: resize of a graphic with 200 guidelines and a group of 50
// columns, text measurements of a second identical redraw of 100 axis labels, a spline over
// 10,000 points, and 20,000 columns added to a group (each new guideline observes the graphic:
// observation must not search the graphic's list). Each is printed beside a smaller piece of
// work measured in the same run (a sort of the list, a copy of the samples, plain guidelines),
// without a ratio: none of them is the same work.
#include "benchTiming.h"
#include "sgArea.h"
#include "sgAxe.h"
#include "sgColumnGuidelineGroup.h"
#include "sgFixedGuideline.h"
#include "sgGraphic.h"
#include "sgLimitedGuideline.h"
#include "sgMinGuideline.h"
#include "sgPainter.h"
#include "sgRelativeGuideline.h"
#include "sgSplineInterpolator.h"
#include "sgTransformation.h"
#include "sgVectorDataSrc.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

const int benchLayoutRounds = 15;

void benchLayoutLine(const char *operation, qint64 floorNs, qint64 ns)
{
    std::printf("%s: %.3f ms, beside %.3f ms (no ratio: not the same work)\n", operation, ns / 1e6, floorNs / 1e6);
}

void benchLayoutResize()
{
    QWidget widget;
    widget.resize(1920, 1080);
    SgGraphic graphic("bench", &widget);
    graphic.painter()->setResolution(96, 96);
    graphic.setMinimumSize(1, 1, 0);
    // 148 guidelines of the other kinds, the column group and its 51 members: 200 of ours.
    std::vector<SgGuideline *> lines{graphic.leftGuideline()};
    for (int i = 0; i < 148; ++i) {
        SgGuideline *prev = lines.back();
        SgGuideline *g = nullptr;
        switch (i % 4) {
        case 0: g = new SgFixedGuideline(&graphic, prev, 0.5, 1); break;
        case 1: g = new SgRelativeGuideline(&graphic, prev, graphic.rightGuideline(), 0.01); break;
        case 2: g = new SgLimitedGuideline(&graphic, prev, 0.2, 0.4, 100, 300, 1); break;
        default: g = new SgMinGuideline(&graphic, prev, lines[lines.size() / 2]); break;
        }
        lines.push_back(g);
    }
    auto *group = new SgColumnGuidelineGroup(&graphic, lines.back(), graphic.rightGuideline());
    for (int c = 0; c < 50; ++c)
        group->addColumn(4 + c % 3, 2, c % 5 == 0 ? -1 - c % 2 : 8);
    const int count = int(graphic.guidelines().size());
    graphic.resize();
    const qint64 ns = benchBestOf(benchLayoutRounds, [&] { graphic.resize(); });
    // Floor: the level sort alone over the same list.
    std::vector<SgGuideline *> list(graphic.guidelines().begin(), graphic.guidelines().end());
    const qint64 floorNs = benchBestOf(benchLayoutRounds, [&] {
        std::reverse(list.begin(), list.end());
        std::stable_sort(list.begin(), list.end(), [](SgGuideline *a, SgGuideline *b) { return a->level() < b->level(); });
    });
    std::printf("%d guidelines in the graphic (4 borders, 148 others, a group and 51 members)\n", count);
    benchLayoutLine("resize with 200 guidelines and 50 columns beside a stable sort of the list by level", floorNs,
                    ns);
}

// Draws one axis along its height.
class BenchLayoutAxisArea : public SgArea
{
public:
    BenchLayoutAxisArea(SgGraphic *g, SgAxe *axe)
        : SgArea(g, "axis", g->leftGuideline(), g->rightGuideline(), g->bottomGuideline(), g->topGuideline()),
          m_axe(axe)
    {
    }
    ~BenchLayoutAxisArea() override { delete m_axe; }
    const char *className() const override { return "BenchLayoutAxisArea"; }
    bool inherits(const char *n) const override { return sameClassName(n, className()) || SgArea::inherits(n); }
    void draw(SgPainter *painter) override
    {
        painter->pushTransformation(transformation());
        const int pixels = transformation()->deviceHeight();
        m_axe->setWidth(pixels, painter->pixelsToMmY(pixels));
        m_axe->draw(painter);
        painter->popTransformation();
    }

private:
    SgAxe *m_axe;
};

void benchLayoutLabels()
{
    QWidget widget;
    widget.resize(120, 2400);
    SgGraphic graphic("bench", &widget);
    graphic.painter()->setResolution(96, 96);
    graphic.setMinimumSize(1, 1, 0);
    auto *axe = new SgAxe("depth", SgAxe::Y_AXE, SgAxe::VERTICAL, false);
    axe->setLimits(0, 99);
    axe->setStep(1, 0);
    new BenchLayoutAxisArea(&graphic, axe);
    graphic.resize();
    SgPainter *p = graphic.painter();
    const int before = p->textMeasurements();
    graphic.redraw();
    const int first = p->textMeasurements() - before;
    graphic.redraw();
    const int second = p->textMeasurements() - before - first;
    std::printf("axis of 100 labels: %d text measurements at the first redraw, %d at the second\n", first,
                second);
}

void benchLayoutSpline()
{
    const int n = 10000;
    std::vector<double> xs(n), ys(n);
    for (int i = 0; i < n; ++i) {
        xs[size_t(i)] = i * 0.5;
        ys[size_t(i)] = std::sin(i * 0.01) * 100 + (i % 7);
    }
    SgVectorDataSrc src("src", &xs, "m", &ys, "API", false, false, false, 0, true);
    SgSplineInterpolator spline("spline", &src);
    int first = 0, last = 0;
    const qint64 ns = benchBestOf(benchLayoutRounds, [&] {
        src.dataChanged();
        spline.currentDomainLimits(&first, &last);
    });
    // Floor: the source's own refresh and a copy of as many samples as the spline writes.
    std::vector<double> ox, oy;
    const qint64 floorNs = benchBestOf(benchLayoutRounds, [&] {
        src.dataChanged();
        ox.clear();
        oy.clear();
        for (int i = 0; i <= last; ++i) {
            ox.push_back(xs[size_t(i % n)]);
            oy.push_back(ys[size_t(i % n)]);
        }
    });
    std::printf("spline over %d points: %d samples\n", n, last + 1);
    benchLayoutLine("spline recomputed over 10,000 points beside refreshing the source and copying as many samples",
                    floorNs, ns);
}

// 20,000 columns added one by one, and the graphic freed with them, against the same number of
// plain guidelines made and freed (each column adds a grouped guideline).
void benchLayoutManyColumns()
{
    const int columns = 20000;
    QWidget widget;
    widget.resize(1920, 1080);
    const qint64 ns = benchBestOf(3, [&] {
        SgGraphic graphic("bench", &widget);
        auto *group = new SgColumnGuidelineGroup(&graphic, graphic.leftGuideline(), graphic.rightGuideline());
        for (int c = 0; c < columns; ++c)
            group->addColumn(4, 2, 8);
    });
    const qint64 floorNs = benchBestOf(3, [&] {
        SgGraphic graphic("bench", &widget);
        for (int c = 0; c < columns; ++c)
            new SgFixedGuideline(&graphic, graphic.leftGuideline(), 0.5, 1);
    });
    benchLayoutLine("20,000 columns added to a group, the graphic freed, beside 20,000 fixed guidelines", floorNs, ns);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchLayoutResize();
    benchLayoutLabels();
    benchLayoutSpline();
    benchLayoutManyColumns();
    return 0;
}
