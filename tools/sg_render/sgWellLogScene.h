#ifndef SGWELLLOGSCENE_H
#define SGWELLLOGSCENE_H

// The well-log scene at 96 dpi, 180 x 120 mm: a depth column (1000 to 1200 m, growing
// downwards) and five tracks on one vertical depth axe, each with a header axis area that shows
// its scale and title: gamma ray filled to the left edge, density and neutron with runs of
// invalid samples that break the line, a logarithmic resistivity and a sonic on a reversed scale.
// welllog.lua builds the same scene from Lua.

#include "sgAxe.h"
#include "sgAxeArea.h"
#include "sgBrush.h"
#include "sgFixedGuideline.h"
#include "sgGraphic.h"
#include "sgLineSeries.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgPlotArea.h"
#include "sgStyle.h"
#include "sgVectorDataSrc.h"

#include <QImage>
#include <QWidget>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

struct SgWellLogScene
{
    std::unique_ptr<QWidget> widget;
    std::unique_ptr<SgGraphic> graphic;
    SgAxe *depth = nullptr;
    std::vector<SgPlotArea *> tracks;
    std::vector<SgLineSeries *> curves;

    QImage render()
    {
        graphic->resize();
        graphic->redraw();
        return graphic->painter()->screenImage()->copy();
    }
};

// Deterministic log-like values: a slow trend, beds and fine noise, between lo and hi.
inline double sgWellLogValue(int curve, double z, double lo, double hi)
{
    const double beds = std::sin(z * 0.21 + curve) * 0.35 + std::sin(z * 0.047 + 2 * curve) * 0.3 +
                        std::sin(z * 0.83 + 3 * curve) * 0.25 + std::sin(z * 2.9 + curve) * 0.12;
    const double noise = std::sin(z * 7.3 + curve * 1.7) * 0.06 + std::sin(z * 19.1) * 0.04;
    const double t = 0.5 + 0.45 * std::tanh(2 * (beds + noise));
    return lo + (hi - lo) * t;
}

// The five curves: name, title, range of the values, axe limits, logarithmic axe, colour.
struct SgWellLogCurve
{
    const char *name, *title;
    double lo, hi, axeMin, axeMax;
    bool log;
    SgColor color;
};

inline const SgWellLogCurve &sgWellLogCurve(int k)
{
    static const SgWellLogCurve table[5] = {
        {"gr", "GR (gAPI)", 15, 140, 0, 150, false, SgColor::dark_green},
        {"rhob", "RHOB (g/cm3)", 2.1, 2.75, 1.95, 2.95, false, SgColor::red},
        {"nphi", "NPHI (v/v)", 0.02, 0.4, 0.45, -0.15, false, SgColor::blue},
        {"ild", "ILD (ohm.m)", 0.8, 300, 0.2, 2000, true, SgColor::black},
        {"dt", "DT (us/ft)", 55, 120, 140, 40, false, SgColor::dark_red}};
    return table[k];
}

// Curve k (0 to 4) over 1000 to 1200 m; density and neutron lose two stretches to a bad hole,
// marked by the invalid value -999.25.
inline SgPointDataSrc *sgWellLogSource(int k, int samples)
{
    const double invalid = -999.25;
    const SgWellLogCurve &c = sgWellLogCurve(k);
    std::vector<double> z(static_cast<size_t>(samples)), v(static_cast<size_t>(samples));
    for (int i = 0; i < samples; ++i) {
        const double d = 1000 + 200.0 * i / (samples - 1);
        z[size_t(i)] = d;
        v[size_t(i)] = c.log ? std::pow(10.0, sgWellLogValue(k, d, std::log10(c.lo), std::log10(c.hi)))
                             : sgWellLogValue(k, d, c.lo, c.hi);
        if ((k == 1 || k == 2) && ((d > 1052 && d < 1058) || (d > 1131 && d < 1134.5)))
            v[size_t(i)] = invalid;
    }
    return new SgVectorDataSrc(c.name, samples, z.data(), "m", v.data(), "", true, invalid, true);
}

inline SgWellLogScene sgWellLogScene(int samples = 2001)
{
    SgWellLogScene s;
    s.widget = std::make_unique<QWidget>();
    s.widget->resize(680, 454);
    s.graphic = std::make_unique<SgGraphic>("welllog", s.widget.get());
    s.graphic->painter()->setResolution(96, 96);
    s.graphic->setMinimumSize(1, 1, 0);
    SgGraphic *g = s.graphic.get();
    SgGuideline *top = new SgFixedGuideline(g, g->topGuideline(), -3);
    SgGuideline *headerBottom = new SgFixedGuideline(g, top, -20);
    SgGuideline *plotTop = new SgFixedGuideline(g, headerBottom, -1);
    SgGuideline *bottom = new SgFixedGuideline(g, g->bottomGuideline(), 3);
    SgGuideline *depthLeft = new SgFixedGuideline(g, g->leftGuideline(), 4);
    SgGuideline *depthRight = new SgFixedGuideline(g, depthLeft, 20);

    // The depth axe is shared by every track; its column owns it.
    s.depth = new SgAxe("depth", SgAxe::X_AXE, SgAxe::VERTICAL, false, "m");
    s.depth->setLimits(1200, 1000);
    s.depth->setNameExt("DEPT (m)");
    auto *depthArea = new SgAxeArea(g, "depthArea", depthLeft, depthRight, bottom, plotTop, s.depth, true);
    depthArea->setShowTitles(true);
    depthArea->setTitleSize(0.35);

    SgGuideline *left = depthRight;
    for (int k = 0; k < 5; ++k) {
        const SgWellLogCurve &c = sgWellLogCurve(k);
        SgGuideline *right = new SgFixedGuideline(g, left, 30);
        auto *axe = new SgAxe(c.name, SgAxe::Y_AXE, SgAxe::HORIZONTAL, false);
        axe->setLimits(c.axeMin, c.axeMax);
        if (c.log)
            axe->setLog(true);
        axe->setNameExt(c.title);
        auto *header = new SgAxeArea(g, std::string(c.name) + "Header", left, right, headerBottom, top, axe, true);
        header->setShowTitles(true);
        header->style()->pen()->setLineStyle(LS_CONTINUOUS);
        header->style()->brush()->setFillStyle(FS_SOLID);
        axe->setTextBorderMargin(true);
        auto *track = new SgPlotArea(g, std::string(c.name) + "Track", left, right, bottom, plotTop, s.depth, nullptr);
        track->style()->pen()->setLineStyle(LS_CONTINUOUS);
        track->style()->brush()->setFillStyle(FS_SOLID);
        s.tracks.push_back(track);
        left = right;
        auto *series = new SgLineSeries(c.name, sgWellLogSource(k, samples), true);
        series->style()->pen()->setColor(c.color);
        series->style()->pen()->setWidth(0.3, MM);
        series->setInterpolationMode(false);
        if (k == 0) {
            series->style()->brush()->setFillStyle(FS_SOLID);
            series->style()->brush()->setFgColor(SgColor(230, 200, 60));
            series->setFillAxe(SgLineSeries::FILL_LEFT);
        }
        track->addSeries(series, axe, true);
        s.curves.push_back(series);
    }
    return s;
}

#endif
