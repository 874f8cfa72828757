// The map scale bar's layout and drawing at each zoom of a UTM and a geographic map, and the
// coordinate editor's degree-minute-second toggle. Figures in milliseconds (best of rounds).
#include "benchTiming.h"
#include "geoData.h"
#include "geoDataCoordEditorWidget.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmvGeoGraphicScale.h"
#include "sgAxe.h"
#include "sgPainter.h"
#include "sgPlotArea.h"
#include "sgTransformation.h"

#include <QApplication>
#include <QRadioButton>
#include <QWidget>

#include <cstdio>
#include <memory>

// Times the scale bar on two maps that reuse one project, whose projection is replaced before each
// map's axes and plot area are built. At each zoom the axis limits and a separate transformation
// get the same world window, so the layout timed alone and the full area draw work at the same
// scale. The slowest zoom of each is printed per map, and the coordinate editor is timed last on
// its own.
int main(int argc, char **argv)
{
    // Must come before the QApplication, which chooses its platform plugin when it is constructed;
    // no display is then needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PdmDataManager dm;
    PdmSharedProject project = dm.createShared(new PdmProject());
    struct Map
    {
        const char *name;
        int epsg;
        double x1, y1, width;
    };
    const Map maps[] = {{"UTM 23S", 31983, 500000, 7400000, 80000}, {"geographic -60", 4326, -45, -60, 1}};
    for (const Map &m : maps) {
        project->setProjection(spatialReferenceToWkt(spatialReferenceFromEpsg(m.epsg)));
        QWidget widget;
        widget.resize(800, 600);
        SgPainter painter(&widget);
        painter.setResolution(96, 96);
        painter.begin();
        auto *x = new SgAxe("x", SgAxe::X_AXE, SgAxe::HORIZONTAL, false);
        auto *y = new SgAxe("y", SgAxe::Y_AXE, SgAxe::VERTICAL, false);
        SgPlotArea area(nullptr, "map", nullptr, nullptr, nullptr, nullptr, x, y, true);
        area.transformation()->setDeviceRect(0, 799, 0, 599);
        auto *scale = new PdmvGeoGraphicScale("GraphicScaleObject");
        area.addObject(scale, false, false, x, y, false, true);
        scale->setProject(project.data());
        double worstLayout = 0, worstDraw = 0;
        // Zoom in by halves from the full width to a few metres.
        for (int zoom = 0; zoom < 20; ++zoom) {
            // Widths are in the projection's own unit, metres or degrees. The UTM map goes from
            // 80000 m at zoom 0 through about 78 m at zoom 10 to about 0.15 m at zoom 19.
            const double w = m.width / double(1 << zoom);
            x->setLimits(m.x1, m.x1 + w);
            y->setLimits(m.y1, m.y1 + w * 0.75);
            SgTransformation t;
            t.setDeviceRect(0, 799, 0, 599);
            t.setWorldWindow(m.x1, m.x1 + w, m.y1, m.y1 + w * 0.75);
            // The painter gets the address of a local, so the pop must come before t goes out of
            // scope, and before the area draw, which must not run under it.
            painter.pushTransformation(&t);
            const double layout = benchBestOf(20, [&] { scale->layout(&painter); }) / 1e6;
            painter.popTransformation();
            const double draw = benchBestOf(20, [&] { area.draw(&painter); }) / 1e6;
            worstLayout = std::max(worstLayout, layout);
            worstDraw = std::max(worstDraw, draw);
        }
        std::printf("scale bar %s: layout worst of 20 zooms %.4f ms, area draw with the bar %.4f ms\n", m.name,
                    worstLayout, worstDraw);
    }
    {
        QList<OGRSpatialReference> refs{spatialReferenceFromEpsg(4326)};
        GeoDataCoordEditorWidget editor(nullptr, nullptr, refs, nullptr, {{-0.5, -0.25}});
        bool dms = false;
        const double toggle = benchBestOf(50, [&] {
            // Flipping each round makes the button being checked the other one, since setChecked
            // on a button already checked does nothing.
            dms = !dms;
            (dms ? editor.degMinSecButton() : editor.decimalButton())->setChecked(true);
        }) / 1e6;
        std::printf("coordinate editor format toggle: %.4f ms\n", toggle);
    }
    return 0;
}
