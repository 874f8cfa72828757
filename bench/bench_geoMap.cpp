// The map display: a redraw of 5,000 wells with their names, and beside it the same wells without
// names (same run; the names' boxes are kept in a grid of cells; no ratio: without names is less
// work, not a floor of the same drawing), a 4000 x 4000 raster drawn
// whole and at a tenth of its width, and the map viewer opened on a project of 50 wells and two
// sections. Figures in milliseconds (best of rounds). Then, at true scale, the slowest of the zoom
// steps, of the scale choices and of the clicks that add the vertices of a 200-vertex section,
// each with its repaint. The names written are checked (some written, each a well's) and the
// section must take vertices from the clicks (exit 1 otherwise).
#include "benchOutputB.h"
#include "benchTiming.h"
#include "displayViewerGeoWidget.h"
#include "geoDataMapLoader.h"
#include "mapImage.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmSection.h"
#include "pdmWell.h"
#include "pdmvCanvas.h"
#include "pdmvGeoDisplay.h"
#include "pdmvGeoGraphicScale.h"
#include "pdmvGeoTaskZoom.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvScaleComboBox.h"
#include "pdmvScrollCanvas.h"
#include "pdmvTaskSection.h"
#include "pdmvWellGeoSeries.h"
#include "sgAxe.h"
#include "sgGraphic.h"
#include "sgMarkStyle.h"
#include "sgPainter.h"
#include "sgVectorDataSrc.h"
#include "sglInit.h"
#include "zornaTestUnits.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <QTemporaryDir>
#include <QTest>

#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// A shown map canvas with its graphic and one geographic display, on which the benches set a
// window and force repaints. The graphic is built on the canvas and the display by the graphic,
// hence the order of the members.
struct BenchMap
{
    PdmvCanvas canvas;
    PdmvGraphic graphic{&canvas};
    std::unique_ptr<PdmvGeoDisplay> display;

    BenchMap()
    {
        canvas.resize(1280, 800);
        QString message;
        // The display is made by the callback, which sets the painter to 96 dpi first, so sizes in
        // millimetres do not depend on the machine's screen.
        PdmvDisplay *made = graphic.createGeoDisplay(
            [](PdmvGraphic *host, LuaRef *table) -> PdmvDisplay * {
                host->graphic()->painter()->setResolution(96, 96);
                return new PdmvGeoDisplay(host, table, nullptr);
            },
            &message);
        display.reset(qobject_cast<PdmvGeoDisplay *>(made));
        if (!display)
            std::printf("no map: %s\n", qPrintable(message));
        canvas.show();
        // A repaint of a widget that is not visible does nothing, so the canvas has to be up
        // before a redraw is timed.
        if (!QTest::qWaitForWindowExposed(&canvas))
            std::printf("the map canvas was not shown\n");
    }
    // The display goes first, while the graphic and the canvas it was made on still exist.
    ~BenchMap() { display.reset(); }
    // Takes both axes out of auto mode before giving them their limits, so that the window is the
    // one asked for and not one fitted to the data.
    void window(double x1, double x2, double y1, double y2)
    {
        for (SgAxe *axe : {display->hAxe(), display->vAxe()})
            axe->setAutoMode(false);
        display->hAxe()->setLimits(x1, x2);
        display->vAxe()->setLimits(y1, y2);
    }
    // Asks for a full repaint each time, then uses repaint(), which paints before it returns;
    // update() would only queue the work and the clock would miss it.
    void redraw()
    {
        canvas.setFullRepaint(true);
        canvas.repaint();
    }
};

double ms(qint64 ns)
{
    return ns / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    // Qt reads the platform name when the application is built, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString error;
    // The units are set up first; if that fails, PdmvInit is not called and the error printed is
    // that of the units.
    if (!zornaTestInitUnits(&error) || !PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error)) {
        std::printf("%s\n", qPrintable(error));
        return 1;
    }
    SglInit();
    BenchOutputCheck check;

    // 5,000 wells over 20 km, names on and off in alternate rounds.
    {
        BenchMap map;
        auto *x = new std::vector<double>, *y = new std::vector<double>, *z = new std::vector<double>;
        QStringList names;
        for (int i = 0; i < 5000; ++i) {
            // Scatters the wells without random numbers, so each run draws the same map: i = 3
            // gives x = 500000 + 23757 mod 20000 = 503757 and y = 7400000 + 314187 mod 12500 =
            // 7401687. 7919 shares no factor with 20000, so no two wells have the same x.
            x->push_back(500000 + std::fmod(i * 7919.0, 20000.0));
            y->push_back(7400000 + std::fmod(i * 104729.0, 12500.0));
            z->push_back(i % 29);
            names << QStringLiteral("7-ZRN-%1-RJS").arg(i + 1);
        }
        SgVectorDataSrc source("wellDataSrc", x, "m", y, "m", z, "", true, true, true, true, -99999.0, false);
        PdmvWellGeoSeries series("wellSymbolSeries", &source);
        series.markerStyle()->setSize(5, MM);
        series.names = names;
        map.display->addSeries(&series);
        // The wells lie within 500000..520000 and 7400000..7412500; the window leaves 1000 m
        // around them.
        map.window(499000, 521000, 7399000, 7413500);
        BenchBestTimes withNames, symbolsOnly;
        // Both kinds are drawn in each round, so a change in the machine's speed during the run
        // touches both figures.
        for (int round = 0; round < 7; ++round) {
            series.labelsShown = true;
            withNames.take([&] { map.redraw(); });
            series.labelsShown = false;
            symbolsOnly.take([&] { map.redraw(); });
        }
        // The last round ended with the names off; this redraw brings them back, so that the
        // anchors read below belong to a drawing with names.
        series.labelsShown = true;
        map.redraw();
        std::printf("5000 wells: with names %.1f ms, beside it symbols alone %.1f ms (no ratio: less work; %d names "
                    "written)\n",
                    ms(withNames.wallNs), ms(symbolsOnly.wallNs), int(series.labelAnchors().size()));
        int written = int(series.labelAnchors().size());
        // The copy passes through benchTamper and is then compared with the count read afresh, so
        // a copy changed there fails the check.
        benchTamper(written);
        check.expect(written > 0 && written <= 5000 && written == int(series.labelAnchors().size()),
                     "the names written");
        // The keys are sorted, so the first and the last bound them all: well indices 0..4999.
        // Emptiness is tested first, since an empty map has no first key.
        check.expect(series.labelAnchors().isEmpty()
                         || (series.labelAnchors().firstKey() >= 0 && series.labelAnchors().lastKey() < 5000),
                     "the names written are the wells'");
        // The series is a local declared after the map and so is destroyed before it; the display
        // must let go of it first.
        map.display->removeSeries(&series);
    }

    // A 4000 x 4000 raster, whole and at a tenth of its width.
    {
        // Declared before the loader and the image, so the directory is removed after both are
        // gone.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("big.tif"));
        GDALAllRegister();
        GDALDataset *dataset = GetGDALDriverManager()->GetDriverByName("GTiff")->Create(
            QFile::encodeName(path).constData(), 4000, 4000, 1, GDT_Float32, nullptr);
        // 4000 cells of 5 m make 20 km: x 500000..520000, y 7400000..7420000, the same limits as
        // the whole-map window below.
        double transform[6] = {500000, 5, 0, 7420000, 0, -5};
        dataset->SetGeoTransform(transform);
        std::vector<float> row(4000);
        bool written = true;
        for (int r = 0; r < 4000 && written; ++r) {
            for (int c = 0; c < 4000; ++c)
                row[size_t(c)] = float(std::sin(r * 0.01) * std::cos(c * 0.013) * 100);
            written = dataset->GetRasterBand(1)->RasterIO(GF_Write, 0, r, 4000, 1, row.data(), 4000, 1, GDT_Float32,
                                                          0, 0)
                      == CE_None;
        }
        // Closing writes out what GDAL still holds, so it comes before the loader opens the file.
        GDALClose(dataset);
        if (!written) {
            std::printf("raster not written\n");
            return 1;
        }
        bool ok = false;
        GeoDataMapLoaderPtr loader(new GeoDataMapLoader(QStringLiteral("big"), path, QString(), QString(), QString(),
                                                        nullptr, dir.filePath(QStringLiteral("maps")), nullptr, &ok));
        // A loader that failed gives no image, so one test below covers both a failed load and a
        // null image.
        std::unique_ptr<MapImage> image(ok ? loader->createMapImage() : nullptr);
        if (!image) {
            std::printf("raster not loaded\n");
            return 1;
        }
        BenchMap map;
        map.display->addMapImage(image.get());
        map.window(500000, 520000, 7400000, 7420000);
        // An untimed redraw after each change of window, so that the timed rounds measure repeated
        // drawing and not the first one.
        map.redraw();
        const qint64 whole = benchBestOf(5, [&] { map.redraw(); });
        // 2000 m on a side, or 400 x 400 cells: columns from 1000 and rows from (7420000 -
        // 7412000) / 5 = 1600.
        map.window(505000, 507000, 7410000, 7412000);
        map.redraw();
        const qint64 tenth = benchBestOf(5, [&] { map.redraw(); });
        std::printf("4000x4000 raster: whole %.1f ms, a tenth of its width %.1f ms\n", ms(whole), ms(tenth));
        map.display->removeMapImage(image.get());
    }

    // The viewer opened on 50 wells and two sections.
    {
        PdmDataManager dm;
        const PdmSharedProject project = dm.createShared(new PdmProject());
        QList<PdmSharedWell> wells;
        for (int i = 0; i < 50; ++i) {
            const PdmSharedWell well = dm.createShared(new PdmWell(QStringLiteral("7-ZRN-%1-RJS").arg(i + 1)));
            // Eight wells to a row, 1250 m apart, with rows 1500 m apart: i = 10 is column 2 of
            // row 1, at (502500, 7401500).
            well->setPos(500000 + (i % 8) * 1250, 7400000 + (i / 8) * 1500);
            project->addWell(PdmWellHandle(well));
            wells << well;
        }
        QList<PdmSharedSection> sections;
        for (int s = 0; s < 2; ++s) {
            const PdmSharedSection section = dm.createShared(new PdmSection(project, QStringLiteral("S%1").arg(s)));
            PdmSectionVertexList vertices;
            for (int v = 0; v < 4; ++v) {
                // Section 0 passes through wells 0, 3, 6 and 9, section 1 through 20, 23, 26 and
                // 29, all within the 50.
                const PdmSharedWell &w = wells.at(s * 20 + v * 3);
                vertices << PdmSectionVertex(w->x(), w->y(), w->name(), QString(), PdmWellHandle(w));
            }
            section->setVertexList(vertices);
            project->addSection(PdmSectionHandle(section));
            sections << section;
        }
        // A round covers the viewer's whole life: building, showing, the wait until it is exposed,
        // one repaint and its destruction.
        const qint64 open = benchBestOf(5, [&] {
            DisplayViewerGeoWidget viewer(project, &dm, nullptr, nullptr, wells, sections, QVariantMap(), nullptr,
                                          nullptr, true);
            viewer.resize(1000, 700);
            viewer.show();
            if (!QTest::qWaitForWindowExposed(&viewer))
                std::printf("the map viewer was not shown\n");
            viewer.repaint();
        });
        std::printf("map viewer opened on 50 wells and 2 sections: %.1f ms\n", ms(open));

        // True scale on a UTM project: zoom steps, scale choices, a section of 200 clicks.
        OGRSpatialReference utm;
        utm.importFromEPSG(31983);
        char *wkt = nullptr;
        utm.exportToWkt(&wkt);
        // Set after the opening was timed, so those viewers had a project without this projection;
        // the one built next has it from the start. fromUtf8 copies the text, which GDAL allocated
        // and CPLFree releases.
        project->setProjection(QString::fromUtf8(wkt));
        CPLFree(wkt);
        DisplayViewerGeoWidget viewer(project, &dm, nullptr, nullptr, wells, sections, QVariantMap(), nullptr,
                                      nullptr, true);
        viewer.resize(1000, 700);
        viewer.show();
        if (!QTest::qWaitForWindowExposed(&viewer)) {
            std::printf("the map viewer was not shown\n");
            return 1;
        }
        QCoreApplication::processEvents();
        PdmvGeoTaskZoom *zoom = viewer.zoomTask();
        QWidget *canvas = viewer.scrollCanvas()->canvas();
        // Runs one action and the canvas's repaint under the same clock and returns nanoseconds.
        // The vector state is cleared before the clock starts, so it is not counted.
        auto timed = [&](auto body) {
            clearUpperVectorState();
            QElapsedTimer timer;
            timer.start();
            body();
            canvas->repaint();
            return timer.nsecsElapsed();
        };
        qint64 zoomWorst = 0;
        for (int step = 0; step < 8; ++step)
            zoomWorst = std::max(zoomWorst, timed([&] {
                // Four steps in, then four out, so the zoom does not run on in one direction.
                if (step < 4)
                    zoom->wheelZoomIn(viewer.geoDisplay()->plotArea(), true, true);
                else
                    zoom->wheelZoomOut(viewer.geoDisplay()->plotArea(), true, true);
            }));
        qint64 scaleWorst = 0;
        QComboBox *combo = viewer.scaleBox()->comboBox();
        for (int item = 0; item < combo->count(); ++item) {
            // An entry whose data is not a number gives 0 and is skipped, as are negative values.
            const int scale = combo->itemData(item).toInt();
            // The slot is called directly because a combo box does not emit activated() when code
            // changes its index.
            if (scale > 0)
                scaleWorst = std::max(scaleWorst, timed([&] { viewer.scaleBox()->comboActivated(item); }));
        }
        zoom->fullExtent();
        // The section dialog and the instructions are answered as they open.
        QTimer answer;
        // startSectionTask() returns after its modal windows are closed, so they are answered from
        // a timer that their own event loops keep running. A tick that finds no modal window does
        // nothing.
        QObject::connect(&answer, &QTimer::timeout, [] {
            QWidget *modal = QApplication::activeModalWidget();
            // QMessageBox is itself a QDialog, so it is tested first; other dialogs get a name in
            // their combo box, if they have one, before being accepted.
            if (auto *box = qobject_cast<QMessageBox *>(modal))
                box->accept();
            else if (auto *dialog = qobject_cast<QDialog *>(modal)) {
                if (auto *name = dialog->findChild<QComboBox *>(QStringLiteral("comboBox")))
                    name->setEditText(QStringLiteral("Bench"));
                dialog->accept();
            }
        });
        answer.start(20);
        viewer.startSectionTask();
        // Stopped so that it does not accept a window opened later by the clicks.
        answer.stop();
        qint64 clickWorst = 0, clickTotal = 0;
        for (int v = 0; v < 200; ++v) {
            // Spreads the clicks over x 100..899 and y 100..599 without repeating an x: v = 30
            // gives 100 + 1110 mod 800 = 410 and 100 + 1590 mod 500 = 190.
            const QPoint at(100 + (v * 37) % 800, 100 + (v * 53) % 500);
            const qint64 ns = timed([&] {
                QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, at);
                QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, at);
            });
            clickWorst = std::max(clickWorst, ns);
            clickTotal += ns;
        }
        // Counted before the right click that ends the section, while the task still holds the
        // vertices being drawn.
        const int drawn = viewer.sectionTask()->vertices().size();
        const qint64 commit = timed([&] {
            QTest::mousePress(canvas, Qt::RightButton, Qt::NoModifier, QPoint(500, 300));
            QTest::mouseRelease(canvas, Qt::RightButton, Qt::NoModifier, QPoint(500, 300));
        });
        std::printf("true scale: slowest zoom step %.1f ms, slowest scale choice %.1f ms\n", ms(zoomWorst),
                    ms(scaleWorst));
        // The mean is over the 200 clicks sent, whatever number of vertices they left.
        std::printf("section of %d clicks: slowest click %.1f ms, mean %.1f ms, commit %.1f ms\n", drawn,
                    ms(clickWorst), ms(clickTotal) / 200, ms(commit));
        check.expect(drawn > 0 && drawn <= 200, "the section's vertices from the clicks");
    }
    return check.exitCode();
}
