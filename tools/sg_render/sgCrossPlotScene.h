/*
 * Builds a repeatable plot scene from generated samples and renders it to an image.
 * sgCrossPlotScene makes the samples and bins their gamma ray, wraps both in series, then lays out
 * areas on guidelines and returns the whole as a struct whose render method draws it. The same
 * axis objects serve the plotting areas, which take their world window from them, and the axis
 * areas beside them. The plotting areas own their series, while the struct owns the axes, the
 * graphic and the widget.
 */
#ifndef SGCROSSPLOTSCENE_H
#define SGCROSSPLOTSCENE_H

// The cross-plot scene at 96 dpi, 640 × 480: 10,000 samples of density against porosity
// coloured by gamma ray through a ten-colour gradient, the gradient's colour bar, a legend of
// the two series and a five-bar histogram of the gamma ray, laid out with plain areas, axes and
// axis areas; a text area holds the title.

#include "sgAxe.h"
#include "sgAxeArea.h"
#include "sgBrush.h"
#include "sgColorGradient.h"
#include "sgColorScale.h"
#include "sgFixedGuideline.h"
#include "sgFont.h"
#include "sgGraphic.h"
#include "sgHistSeries.h"
#include "sgLegendArea.h"
#include "sgMarkStyle.h"
#include "sgObjectLegendItem.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgPointSeries.h"
#include "sgStyle.h"
#include "sgTextArea.h"
#include "sgTransformation.h"
#include "sgVectorDataSrc.h"

#include <QImage>
#include <QWidget>

#include <cmath>
#include <memory>
#include <vector>

// An area that maps its series through a pair of axes and frames itself.
class SgSceneXYArea : public SgArea
{
public:
    SgSceneXYArea(SgGraphic *g, const std::string &name, SgGuideline *l, SgGuideline *r, SgGuideline *b,
                  SgGuideline *t, SgAxe *x, SgAxe *y)
        : SgArea(g, name, l, r, b, t), m_x(x), m_y(y), m_frame(SgColor::black, LS_CONTINUOUS, 0.2, MM)
    {
    }
    // Series passed to addSeries belong to this area from then on. The axes do not: the scene's
    // axes vector holds them.
    ~SgSceneXYArea() override
    {
        for (SgSeries *s : m_series)
            delete s;
    }
    const char *className() const override { return "SgSceneXYArea"; }
    bool inherits(const char *n) const override { return sameClassName(n, className()) || SgArea::inherits(n); }
    void addSeries(SgSeries *s)
    {
        m_series.push_back(s);
        m_x->addSeries(s);
        m_y->addSeries(s);
    }
    // Limits are read afresh at each draw, so a changed axis shows at the next redraw. The window
    // has to be set before the series draw through it, and the frame goes on last, over them.
    void draw(SgPainter *painter) override
    {
        double x1 = 0, x2 = 1, y1 = 0, y2 = 1;
        m_x->limits(&x1, &x2);
        m_y->limits(&y1, &y2);
        SgTransformation *t = transformation();
        t->setWorldWindow(x1, x2, y1, y2);
        painter->pushTransformation(t);
        for (SgSeries *s : m_series)
            s->draw(painter);
        painter->setPen(&m_frame);
        painter->setBrush(nullptr);
        painter->drawRect(x1, x2, y1, y2);
        painter->setStyle(nullptr);
        painter->popTransformation();
    }

private:
    SgAxe *m_x, *m_y;
    std::vector<SgSeries *> m_series;
    // A member because the painter is given its address.
    SgPen m_frame;
};

// An area that draws a colour scale as a bar with its title.
class SgSceneColorBarArea : public SgArea
{
public:
    SgSceneColorBarArea(SgGraphic *g, SgGuideline *l, SgGuideline *r, SgGuideline *b, SgGuideline *t,
                        SgColorScale *scale, const std::string &title)
        : SgArea(g, "colorBar", l, r, b, t), m_scale(scale), m_title(title)
    {
    }
    const char *className() const override { return "SgSceneColorBarArea"; }
    bool inherits(const char *n) const override { return sameClassName(n, className()) || SgArea::inherits(n); }
    void draw(SgPainter *painter) override
    {
        painter->pushTransformation(transformation());
        m_scale->drawBar(painter, 0.04, 0.4, m_title);
        painter->popTransformation();
    }

private:
    // Borrowed from the point series, so this area must not delete it.
    SgColorScale *m_scale;
    std::string m_title;
};

// Legend items of the scene's two series: the point series' mark, the histogram's bar.
class SgSceneSeriesItem : public SgObjectLegendItem
{
public:
    SgSceneSeriesItem(SgSeries *series, bool bar) : SgObjectLegendItem(series), m_bar(bar) {}
    // Positions across are pixels turned into world lengths, so they do not depend on the area's
    // width. With a symbol width of 21 and a margin of 4 the bar spans 21 pixels, the text starts
    // at 25 and the mark is centred at 10, as the half is an integer division.
    void draw(SgPainter *painter, int symbolWidth, int margin, int) override
    {
        auto *s = static_cast<SgSeries *>(object());
        double x0 = 0, x1 = 0, half = 0;
        painter->pixelToWorldLength(symbolWidth, 0, &x0, nullptr);
        painter->pixelToWorldLength(symbolWidth + margin, 0, &x1, nullptr);
        painter->pixelToWorldLength(symbolWidth / 2, 0, &half, nullptr);
        if (m_bar) {
            painter->setStyle(s->style());
            painter->drawFilledRect(0, x0, 0.15, 0.85);
        } else {
            SgMarkStyle *mark = s->markerStyle();
            SgBrush fill(FS_SOLID, SgColor(0, 150, 0));
            painter->setStyle(mark);
            painter->setBrush(&fill);
            painter->drawMark(half, 0.5, mark->type(), 2.5, MM);
        }
        painter->setStyle(nullptr);
        drawText(painter, x1, s->nameExt().empty() ? s->name() : s->nameExt());
    }

private:
    bool m_bar;
};

struct SgCrossPlotScene
{
    std::unique_ptr<QWidget> widget;
    // Declared after the widget so that it is destroyed before it.
    std::unique_ptr<SgGraphic> graphic;
    std::vector<std::unique_ptr<SgAxe>> axes;
    SgPointSeries *points = nullptr;
    SgHistSeries *histogram = nullptr;
    SgLegendArea *legend = nullptr;
    std::vector<double> counts;

    // The copy is deep, so the image outlives the scene and is untouched by later redraws.
    QImage render()
    {
        graphic->resize();
        graphic->redraw();
        return graphic->painter()->screenImage()->copy();
    }
};

// Ten colours from deep blue through green and yellow to red.
inline SgColorGradient *sgCrossPlotGradient()
{
    static const unsigned char rgb[10][3] = {{0, 0, 160},  {0, 60, 255},  {0, 150, 255}, {0, 200, 200}, {0, 180, 60},
                                             {120, 210, 0}, {230, 220, 0}, {255, 160, 0}, {255, 80, 0},  {200, 0, 0}};
    auto *g = new SgColorGradient("gammaRay");
    for (const auto &c : rgb)
        g->addColor(SgColor(c[0], c[1], c[2]));
    return g;
}

inline SgCrossPlotScene sgCrossPlotScene()
{
    SgCrossPlotScene s;
    s.widget = std::make_unique<QWidget>();
    s.widget->resize(640, 480);
    s.graphic = std::make_unique<SgGraphic>("crossplot", s.widget.get());
    s.graphic->painter()->setResolution(96, 96);
    s.graphic->setMinimumSize(1, 1, 0);
    SgGraphic *g = s.graphic.get();

    // Samples: porosity 0..0.35, density falling with porosity, gamma ray growing with density.
    const int n = 10000;
    auto *x = new std::vector<double>(n), *y = new std::vector<double>(n), *z = new std::vector<double>(n);
    // A fixed seed gives the same samples in each run. Each sample uses five draws, one for
    // porosity, three for noise and one for gamma ray, so adding a draw changes the samples after
    // it.
    unsigned state = 12345u;
    auto uniform = [&state] {
        state = state * 1103515245u + 12345u;
        // Drops the eight lowest bits, the least random of such a generator, and scales the next
        // 24 to a value from 0 up to but not including 1.
        return ((state >> 8) & 0xFFFFFF) / double(0x1000000);
    };
    s.counts.assign(5, 0);
    for (int i = 0; i < n; ++i) {
        const double phi = 0.35 * std::pow(uniform(), 0.8);
        // Three draws sum to 0..3, so the noise is bell shaped and stays within 0.12 either way;
        // densities run from about 2.01 to 2.83, inside the axis of 1.9 to 2.9.
        const double noise = (uniform() + uniform() + uniform() - 1.5) * 0.08;
        (*x)[size_t(i)] = phi;
        (*y)[size_t(i)] = 2.71 - 1.65 * phi + noise;
        // Porosity 0.2 with a draw of 0.5 gives 20 + 300 * 0.15 * 0.9 = 60.5, which falls in bin
        // 2. The upper bound of 149.9 keeps the index at 4 at most; 150 would index past the five
        // bins.
        const double gr = std::fmin(149.9, std::fmax(0.0, 20 + 300 * (0.35 - phi) * (0.6 + uniform() * 0.6)));
        (*z)[size_t(i)] = gr;
        s.counts[size_t(gr / 30)] += 1;
    }
    auto *source = new SgVectorDataSrc("samples", x, "v/v", y, "g/cm3", z, "API", true, true, true, false, 0, false);
    s.points = new SgPointSeries("points", source, true);
    s.points->setNameExt("Amostras (cor: GR)");
    s.points->setZMode(SgPointSeries::Z_COLOR);
    s.points->setZColorTable(sgCrossPlotGradient(), true);
    s.points->colorScale()->setAutoMode(false);
    s.points->markerStyle()->setType(MS_SOLID_CIRCLE);
    s.points->markerStyle()->setSize(1.2, MM);

    // Centres of the five bins of 30 that gr / 30 fills, which is why the series uses HIST_MIDDLE;
    // bin count and width must change in step here, in counts and on the axis.
    auto *hx = new std::vector<double>{15, 45, 75, 105, 135};
    auto *hy = new std::vector<double>(s.counts);
    s.histogram = new SgHistSeries("histogram",
                                   new SgVectorDataSrc("bins", hx, "API", hy, "", true, true, false, 0, true),
                                   SgHistSeries::HIST_MIDDLE, true);
    s.histogram->setNameExt("Histograma de GR");
    s.histogram->setBarGap(1, MM);
    s.histogram->style()->brush()->setFgColor(SgColor(90, 140, 220));

    // The returned pointer stays valid as the vector grows, since only the unique_ptr moves and
    // not the axis.
    auto axe = [&s](const char *name, int type, int direction, double lo, double hi) {
        s.axes.push_back(std::make_unique<SgAxe>(name, type, direction, false));
        s.axes.back()->setLimits(lo, hi);
        return s.axes.back().get();
    };
    SgAxe *phiAxe = axe("phi", SgAxe::X_AXE, SgAxe::HORIZONTAL, 0, 0.35);
    SgAxe *rhoAxe = axe("rho", SgAxe::Y_AXE, SgAxe::VERTICAL, 1.9, 2.9);
    SgAxe *grAxe = axe("gr", SgAxe::X_AXE, SgAxe::HORIZONTAL, 0, 150);
    double most = 0;
    for (double c : s.counts)
        most = std::fmax(most, c);
    // Rounded up to a full thousand: 3200 gives 4000. The fullest of five bins holds at least 2000
    // of the 10000 samples, so the range cannot be empty.
    SgAxe *countAxe = axe("count", SgAxe::Y_AXE, SgAxe::VERTICAL, 0, std::ceil(most / 1000) * 1000);

    // Offsets are millimetres from the guideline named, positive to the right or up. The graphic
    // is about 169 by 127 mm, which leaves the plot 86 mm wide and 97 high, and the histogram 62
    // mm high under the legend. A line that hangs on an earlier one moves with it.
    SgGuideline *titleTop = new SgFixedGuideline(g, g->topGuideline(), -2);
    SgGuideline *titleBottom = new SgFixedGuideline(g, titleTop, -9);
    SgGuideline *plotTop = new SgFixedGuideline(g, titleBottom, -3);
    SgGuideline *plotBottom = new SgFixedGuideline(g, g->bottomGuideline(), 16);
    SgGuideline *axisBottom = new SgFixedGuideline(g, g->bottomGuideline(), 3);
    SgGuideline *left = new SgFixedGuideline(g, g->leftGuideline(), 3);
    SgGuideline *plotLeft = new SgFixedGuideline(g, left, 15);
    SgGuideline *plotRight = new SgFixedGuideline(g, g->leftGuideline(), 104);
    SgGuideline *right = new SgFixedGuideline(g, g->rightGuideline(), -4);
    SgGuideline *sideLeft = new SgFixedGuideline(g, plotRight, 5);
    SgGuideline *histLeft = new SgFixedGuideline(g, sideLeft, 13);
    SgGuideline *barBottom = new SgFixedGuideline(g, plotTop, -16);
    SgGuideline *legendBottom = new SgFixedGuideline(g, barBottom, -15);
    SgGuideline *histTop = new SgFixedGuideline(g, legendBottom, -4);

    auto *title = new SgTextArea(g, "title", left, right, titleBottom, titleTop,
                                 "Densidade x porosidade, colorida pelo raio gama");
    title->setTextSize(14, 8);

    auto *plot = new SgSceneXYArea(g, "plot", plotLeft, plotRight, plotBottom, plotTop, phiAxe, rhoAxe);
    plot->addSeries(s.points);
    // Sharing plotLeft and plotRight, and the axis itself, lines the ticks up with the points.
    new SgAxeArea(g, "phiArea", plotLeft, plotRight, axisBottom, plotBottom, phiAxe, false);
    new SgAxeArea(g, "rhoArea", left, plotLeft, plotBottom, plotTop, rhoAxe, false);

    s.points->colorScale()->setLimits(0, 150);
    new SgSceneColorBarArea(g, sideLeft, right, barBottom, plotTop, s.points->colorScale(), "GR (API)");

    s.legend = new SgLegendArea(g, "legend", sideLeft, right, legendBottom, barBottom, 1, 1);
    s.legend->setItemLimit(2);
    s.legend->setSymbolSize(6);
    s.legend->addItem(new SgSceneSeriesItem(s.points, false));
    s.legend->addItem(new SgSceneSeriesItem(s.histogram, true));

    auto *hist = new SgSceneXYArea(g, "hist", histLeft, right, plotBottom, histTop, grAxe, countAxe);
    hist->addSeries(s.histogram);
    new SgAxeArea(g, "grArea", histLeft, right, axisBottom, plotBottom, grAxe, false);
    new SgAxeArea(g, "countArea", sideLeft, histLeft, plotBottom, histTop, countAxe, false);
    return s;
}

#endif
