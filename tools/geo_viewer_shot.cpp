// The map viewer on the fixture map (50 wells, two sections, a shape and a raster written here)
// with its layer legend partly ticked and, with "legend", the map legend of the selected raster
// (for screenshots under a virtual display).
//   geo_viewer_shot [seconds [legend]]
#include "geoMapFixture.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <clocale>
#include <cstdio>
#include <memory>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    PdmRegisterIdMetaType();
    QString message;
    if (!geoMapInitToolkit(&message)) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return 1;
    }
    const int seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20;
    const bool legend = argc > 2 && QString::fromLocal8Bit(argv[2]) == QLatin1String("legend");
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    if (!geoMapWriteFixtureFiles(dir.path())) {
        std::fprintf(stderr, "GDAL could not write the map files\n");
        return 1;
    }
    std::unique_ptr<ProjectTreeFixture> f = buildProjectTreeFixture(false);
    GeoMapTestRegistry registry;
    std::unique_ptr<GeoData> geo = geoMapPrepareProject(f.get(), &registry, dir.path(), &message);
    if (!geo) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return 1;
    }
    geoMapAddFixtureData(geo.get(), &registry, dir.path());
    QList<PdmSharedWell> wells;
    QList<PdmSharedSection> sections;
    geoMapBuildFixture(f.get(), &wells, &sections);
    // The first section and the raster ticked; the second section and the shape left out.
    auto map = std::make_unique<DisplayViewerGeoWidget>(f->root, f->dm, geo.get(), nullptr, wells,
                                                        QList<PdmSharedSection>{sections.first()}, QVariantMap(),
                                                        nullptr, nullptr, false);
    map->setWindowTitle(QStringLiteral("Mapa"));
    map->resize(1200, 760);
    map->move(20, 20);
    map->show();
    DisplayViewerGeoPanelWidget *panel = map->geoPanel();
    if (panel) {
        panel->setItemChecked(QStringLiteral("valores"), true);
        panel->itemOfTag(QStringLiteral("valores"))->setSelected(true);
        if (legend)
            panel->mapLegendButton()->setChecked(true);
    }
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    const int code = app.exec();
    map.reset();
    geo.reset();
    return code;
}
