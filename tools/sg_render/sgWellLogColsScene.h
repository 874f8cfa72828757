#ifndef SGWELLLOGCOLSSCENE_H
#define SGWELLLOGCOLSSCENE_H

// The well-log columns scene at 96 dpi, 180 x 120 mm, over one depth axe (1000 to 1100 m,
// growing downwards): a gamma-ray track filled in four colours by value with the colour bar of
// the fill in its header, a class column, marker lines, a lithology column of three hatch
// patterns with their names, and hydrocarbon indications alternating left and right. Below the
// tracks, a strip of the well symbols 0 to 28 and the geological age bar from 0 to 300 Ma.
// welllogcols.lua builds the same scene from Lua over the sources of SgWellLogColsData.

#include "sgAxe.h"
#include "sgAxeArea.h"
#include "sgBrush.h"
#include "sgColorGradient.h"
#include "sgColorScale.h"
#include "sgFixedGuideline.h"
#include "sgGraphic.h"
#include "sgLineSeries.h"
#include "sgLineSeriesFillObject.h"
#include "sgLineSeriesFillObjectColorStyler.h"
#include "sgMarkStyle.h"
#include "sgPainter.h"
#include "sgPalette.h"
#include "sgPen.h"
#include "sgPlotArea.h"
#include "sgStyle.h"
#include "sgVectorDataSrc.h"
#include "sglAgeBarArea.h"
#include "sglClassArea.h"
#include "sglDataSrc.h"
#include "sglIhcArea.h"
#include "sglIhcSymbolSeries.h"
#include "sglInit.h"
#include "sglInternalDataSrc.h"
#include "sglLitoArea.h"
#include "sglLogAxeArea.h"
#include "sglMarkerArea.h"
#include "sglWellSymbolSeries.h"

#include <QImage>
#include <QWidget>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

// Three lithologies for the scene: 5 Limestone in blue crosses, 7 Sand in orange diagonals,
// 9 Shale in green horizontal lines, all on white.
class SgWellLogColsPalette : public SgPalette
{
public:
    std::string name() const override { return "sceneLithology"; }
    std::string itemName(int item) const override
    {
        return item == 5 ? "Limestone" : item == 7 ? "Sand" : item == 9 ? "Shale" : "";
    }
    bool prepareBrush(int item, SgBrush *brush, bool) override
    {
        const int style = item == 5 ? FS_CROSS : item == 7 ? FS_BDIAGONAL : item == 9 ? FS_HORIZONTAL : FS_SOLID;
        const SgColor color = item == 5   ? SgColor(40, 90, 220)
                              : item == 7 ? SgColor(230, 140, 0)
                              : item == 9 ? SgColor(0, 130, 60)
                                          : SgColor::white;
        brush->setFillStyle(style);
        brush->setFgColor(color);
        brush->setBgColor(SgColor::white);
        brush->setTransparent(false);
        return item == 5 || item == 7 || item == 9;
    }
    SgColor getBackColor(int) const override { return SgColor::white; }
};

// Named intervals (or markers, whose end is ignored) coloured by index from a short list.
class SgWellLogColsSource : public SglDataSrc
{
public:
    struct Item
    {
        double begin, end;
        std::string name;
    };
    class Colors : public SgPalette
    {
    public:
        std::string name() const override { return "sceneClasses"; }
        bool prepareBrush(int item, SgBrush *brush, bool) override
        {
            static const SgColor colors[] = {SgColor(255, 230, 120), SgColor(160, 220, 255), SgColor(210, 170, 255)};
            brush->setFillStyle(FS_SOLID);
            brush->setFgColor(colors[item % 3]);
            return true;
        }
    };
    explicit SgWellLogColsSource(std::vector<Item> items) : m_items(std::move(items)) {}
    std::string name() const override { return "sceneColumn"; }
    const char *className() const override { return "SgWellLogColsSource"; }
    void setCurrentDomain(double, double) override {}
    bool currentDomainLimits(int *first, int *last) override
    {
        *first = 0;
        *last = int(m_items.size()) - 1;
        return !m_items.empty();
    }
    SgPalette *palette() override { return &m_colors; }
    bool item(int index, double *begin, double *end, std::string *name) override
    {
        if (index < 0 || index >= int(m_items.size()))
            return false;
        const Item &it = m_items[size_t(index)];
        *begin = it.begin;
        *end = it.end;
        *name = it.name;
        return true;
    }

private:
    std::vector<Item> m_items;
    Colors m_colors;
};

// Gamma ray between 15 and 140 with beds every few metres.
inline double sgWellLogColsGr(double z)
{
    const double beds = std::sin(z * 0.31) * 0.45 + std::sin(z * 1.3 + 1) * 0.3 + std::sin(z * 4.1) * 0.1;
    return 77.5 + 62.5 * std::tanh(1.8 * beds);
}

// The gamma-ray curve, 1001 samples from 1000 to 1100 m.
inline SgPointDataSrc *sgWellLogColsGrSource()
{
    const int samples = 1001;
    std::vector<double> z(samples), gr(samples);
    for (int i = 0; i < samples; ++i) {
        z[size_t(i)] = 1000 + 100.0 * i / (samples - 1);
        gr[size_t(i)] = sgWellLogColsGr(z[size_t(i)]);
    }
    return new SgVectorDataSrc("gr", samples, z.data(), "m", gr.data(), "", false, 0, true);
}

// The scene's data (zones, tops, lithology, indications, well symbols, the gamma ray twice: for the
// curve and for the colours of its fill) and its lithology
// palette, installed while the data lives.
struct SgWellLogColsData
{
    SgWellLogColsData()
        : palette(std::make_unique<SgWellLogColsPalette>()), savedPalette(sglLithologyPalette),
          zones(new SgWellLogColsSource(
              {{1004, 1031, "Zona A"}, {1031, 1058, "Zona B"}, {1058, 1085, "Zona C"}, {1085, 1097, "Zona D"}})),
          tops(new SgWellLogColsSource({{1012, 0, "Topo X"}, {1047, 0, "Topo Y"}, {1080, 0, "Base Z"}}))
    {
        sglLithologyPalette = palette.get();
        // Lithology: boundaries and the code of the interval each one closes.
        const std::vector<double> litoDepths{1000, 1010, 1024, 1033, 1047, 1062, 1071, 1088, 1100};
        const std::vector<double> litoCodes{0, 9, 7, 5, 9, 7, 9, 5, 7};
        lithology.reset(new SgVectorDataSrc("lito", int(litoDepths.size()), litoDepths.data(), "m", litoCodes.data(),
                                            "", false, 0, true));
        // Four indications (top and base each).
        ihc.reset(new SgVectorDataSrc("ihc", new std::vector<double>{1008, 1016, 1026, 1036, 1050, 1060, 1074, 1086},
                                      "m", new std::vector<double>(8, 0.0), "",
                                      new std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8}, "", true, true, true, false, 0,
                                      true));
        // Well symbols 0 to 28 along a strip.
        auto *wx = new std::vector<double>, *wy = new std::vector<double>, *wz = new std::vector<double>;
        for (int code = 0; code <= 28; ++code) {
            wx->push_back(code + 0.5);
            wy->push_back(0.5);
            wz->push_back(code);
        }
        wells.reset(new SgVectorDataSrc("wells", wx, "", wy, "", wz, "", true, true, true, false, 0, true));
        gr.reset(sgWellLogColsGrSource());
        grStyle.reset(sgWellLogColsGrSource());
    }
    ~SgWellLogColsData()
    {
        if (sglLithologyPalette == palette.get())
            sglLithologyPalette = savedPalette;
    }
    SgWellLogColsData(const SgWellLogColsData &) = delete;
    SgWellLogColsData &operator=(const SgWellLogColsData &) = delete;

    std::unique_ptr<SgWellLogColsPalette> palette;
    SgPalette *savedPalette;
    std::unique_ptr<SglDataSrc> zones, tops;
    std::unique_ptr<SgPointDataSrc> lithology, ihc, wells, gr, grStyle;
};

struct SgWellLogColsScene
{
    std::unique_ptr<SgWellLogColsData> data;
    std::unique_ptr<QWidget> widget;
    std::unique_ptr<SgGraphic> graphic;
    std::vector<std::unique_ptr<SgAxe>> axes;
    std::unique_ptr<SgLineSeriesFillObject> fill;

    SgWellLogColsScene() = default;
    SgWellLogColsScene(SgWellLogColsScene &&) = default;
    ~SgWellLogColsScene()
    {
        // The graphic and its areas go before the fill, the axes and the data they read.
        graphic.reset();
        fill.reset();
    }

    QImage render()
    {
        graphic->resize();
        graphic->redraw();
        return graphic->painter()->screenImage()->copy();
    }
};

inline SgWellLogColsScene sgWellLogColsScene()
{
    SglInit();
    SgWellLogColsScene s;
    s.data = std::make_unique<SgWellLogColsData>();
    const SgWellLogColsData &data = *s.data;
    s.widget = std::make_unique<QWidget>();
    s.widget->resize(680, 454);
    s.graphic = std::make_unique<SgGraphic>("welllogcols", s.widget.get());
    s.graphic->painter()->setResolution(96, 96);
    s.graphic->setMinimumSize(1, 1, 0);
    SgGraphic *g = s.graphic.get();

    // Rows: header 18 mm, tracks, a 14 mm symbol strip and a 10 mm age bar.
    SgGuideline *top = new SgFixedGuideline(g, g->topGuideline(), -3);
    SgGuideline *headerBottom = new SgFixedGuideline(g, top, -18);
    SgGuideline *plotTop = new SgFixedGuideline(g, headerBottom, -1);
    SgGuideline *ageBottom = new SgFixedGuideline(g, g->bottomGuideline(), 3);
    SgGuideline *ageTop = new SgFixedGuideline(g, ageBottom, 10);
    SgGuideline *symbolsBottom = new SgFixedGuideline(g, ageTop, 2);
    SgGuideline *symbolsTop = new SgFixedGuideline(g, symbolsBottom, 14);
    SgGuideline *plotBottom = new SgFixedGuideline(g, symbolsTop, 3);
    // Columns: depth 18 mm, GR 40, classes 22, markers 22, lithology 28, indications 14.
    SgGuideline *depthLeft = new SgFixedGuideline(g, g->leftGuideline(), 4);
    SgGuideline *depthRight = new SgFixedGuideline(g, depthLeft, 18);
    SgGuideline *grRight = new SgFixedGuideline(g, depthRight, 40);
    SgGuideline *classRight = new SgFixedGuideline(g, grRight, 22);
    SgGuideline *markerRight = new SgFixedGuideline(g, classRight, 22);
    SgGuideline *litoRight = new SgFixedGuideline(g, markerRight, 28);
    SgGuideline *ihcRight = new SgFixedGuideline(g, litoRight, 14);
    SgGuideline *right = new SgFixedGuideline(g, g->rightGuideline(), -4);

    auto *depth = new SgAxe("depth", SgAxe::X_AXE, SgAxe::VERTICAL, false, "m");
    depth->setLimits(1100, 1000);
    depth->setNameExt("DEPT (m)");
    auto *depthArea = new SgAxeArea(g, "depthArea", depthLeft, depthRight, plotBottom, plotTop, depth, true);
    depthArea->setShowTitles(true);
    depthArea->setTitleSize(0.35);

    // The gamma ray, filled from the left edge in four colours by value, as its header's colour bar shows.
    auto *grAxe = new SgAxe("gr", SgAxe::Y_AXE, SgAxe::HORIZONTAL, false);
    grAxe->setLimits(0, 150);
    grAxe->setNameExt("GR (gAPI)");
    auto *grTrack = new SgPlotArea(g, "grTrack", depthRight, grRight, plotBottom, plotTop, depth, nullptr);
    grTrack->style()->pen()->setLineStyle(LS_CONTINUOUS);
    auto *grSeries = new SgLineSeries("gr", data.gr.get(), false);
    grSeries->style()->pen()->setColor(SgColor(0, 100, 0));
    grSeries->style()->pen()->setWidth(0.25, MM);
    grSeries->setInterpolationMode(false);
    auto *gradient = new SgColorGradient("grFill");
    for (const SgColor &c : {SgColor(255, 240, 0), SgColor(120, 200, 60), SgColor(60, 150, 230), SgColor(150, 90, 60)})
        gradient->addColor(c);
    auto *scale = new SgColorScale(gradient, true);
    scale->setNumDivs(4);
    scale->setLimits(0, 150);
    s.fill = std::make_unique<SgLineSeriesFillObject>("grFill", grSeries);
    s.fill->style()->brush()->setFillStyle(FS_SOLID);
    s.fill->setStylerObject(new SgLineSeriesFillObjectColorStyler(scale), true);
    s.fill->setStylerSrc(data.grStyle.get());
    grSeries->setFillObject(s.fill.get());
    // The fill goes under the curve.
    grTrack->addObject(s.fill.get(), false, false, depth, grAxe, false, false);
    grTrack->addSeries(grSeries, grAxe, true);
    auto *header = new SglLogAxeArea(g, "grHeader", depthRight, grRight, headerBottom, top, nullptr, grAxe, true);
    header->style()->pen()->setLineStyle(LS_CONTINUOUS);
    header->updateFillObject();

    // Zones and markers.
    auto *classes = new SglClassArea(g, "classes", grRight, classRight, plotBottom, plotTop, depth, data.zones.get());
    classes->setShowNames(true);
    new SglMarkerArea(g, "markers", classRight, markerRight, plotBottom, plotTop, depth, data.tops.get());
    new SglLitoArea(g, "lithology", markerRight, litoRight, plotBottom, plotTop, depth, data.lithology.get());

    // The indications alternate left and right.
    auto *ihc = new SglIhcArea(g, "ihc", litoRight, ihcRight, plotBottom, plotTop, depth, data.ihc.get(), false);
    ihc->dataSeries()->setDrawMode(IHC_INTERLEAVED);
    ihc->dataSeries()->markerStyle()->setSize(3.5, MM);

    auto *symbolX = new SgAxe("symbolX", SgAxe::X_AXE, SgAxe::HORIZONTAL, false);
    symbolX->setLimits(0, 29);
    auto *symbolY = new SgAxe("symbolY", SgAxe::Y_AXE, SgAxe::VERTICAL, false);
    symbolY->setLimits(0, 1);
    auto *symbols = new SgPlotArea(g, "symbols", depthLeft, right, symbolsBottom, symbolsTop, symbolX, symbolY);
    symbols->style()->pen()->setLineStyle(LS_CONTINUOUS);
    auto *wells = new SglWellSymbolSeries("wells", data.wells.get());
    wells->markerStyle()->setSize(4, MM);
    symbols->addSeries(wells, symbolY, true);

    // The age bar: eras over periods from 0 to 300 Ma.
    auto *ages = new SgAxe("age", SgAxe::X_AXE, SgAxe::HORIZONTAL, false, "Ma");
    ages->setLimits(0, 300);
    s.axes.emplace_back(ages);
    s.axes.emplace_back(symbolX);
    s.axes.emplace_back(symbolY);
    new SglAgeBarArea(g, "ages", depthLeft, right, ageBottom, ageTop, ages);
    return s;
}

#endif
