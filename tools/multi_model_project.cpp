// Writes a project for trying the Multi-1D maps in the program: wells P1-P3 apart in UTM 23S,
// the 1-D models A, B and C on them (not run), the Multi-1D model "Norte" over the three and
// one stored map, the temperature at the base of "Inferior" at 13 Myr. The models' input is
// written here because the program has no input tables viewer for models yet.
//   multi_model_project <folder> [--coincident]
// --coincident: the state in which a stored map turns red for coincident wells. The models run,
// a fourth model D on a well P4 joins, "Norte" becomes B, C and D (its stored map still names
// A, B and C), and P1 is moved onto P2.
#include "bmiCommands.h"
#include "bmiMapCommands.h"
#include "bmiMapConfigRecord.h"
#include "bmiMapResultsFixture.h"
#include "bmiModel.h"
#include "bmiRun.h"
#include "geoData.h"
#include "lithologyManager.h"
#include "mapGenerator.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmInit.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmfmAppFolders.h"
#include "project.h"
#include "projectManager.h"
#include "toolNewProject.h"

#include <QApplication>

#include <ogr_spatialref.h>

#include <cstdio>
#include <cstring>

// The run goes through fixed stages that build on each other: start-up, new project, rock
// catalogue, one well and 1-D model per loop pass, the multi-model, the stored map, then save and
// close. The project, its data manager, the root and the catalogue all come from the manager and
// are used until it closes the project. A stage that reports failure prints a message and ends
// with 1, before anything later is written, and a missing folder argument ends with 2. After a
// successful save the path of the project file is printed last.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::printf("usage: multi_model_project <folder> [--coincident]\n");
        return 2;
    }
    // The option counts only as the second argument; any other text there is ignored and the plain
    // project is written.
    const bool coincident = argc > 2 && std::strcmp(argv[2], "--coincident") == 0;
    QString message;
    if (!PdmInit(QStringLiteral(ZORNA_CONFIG_DIR), nullptr, false, false, &message)) {
        std::printf("%s\n", qPrintable(message));
        return 1;
    }
    PdmfmAppFolders folders;
    ProjectManager manager(&folders);
    QString file;
    if (!toolNewProject(&manager, QString::fromLocal8Bit(argv[1]), &file, &message)) {
        std::printf("%s\n", qPrintable(message));
        return 1;
    }
    Project *project = manager.project();
    PdmDataManager *dm = project->dataManager();
    const PdmSharedProject root = project->pdmProject();
    LithologyManager *catalogue = project->lithologyManager();
    // Rocks are added only to an empty catalogue, so one that already has entries keeps its own
    // ids and values. That is why the ids are looked up by name further down and not taken from
    // this table.
    if (catalogue->lithologyMap().isEmpty()) {
        const struct
        {
            int id;
            const char *name;
            const char *shortName;
            double values[6];
            QColor colour;
        } rocks[] = {{3, "Arenito", "Are", {0.45, 0.0004, 2650, 3.0, 800, 0.8}, QColor(Qt::yellow)},
                     {7, "Folhelho", "", {0.6, 0.0006, 2700, 2.0, 850, 1.5}, QColor(Qt::darkGreen)}};
        for (const auto &rock : rocks) {
            Lithology l(rock.id, -1, QString::fromUtf8(rock.name), QString::fromUtf8(rock.shortName), QString(),
                        rock.colour);
            // The six values are stored by position, so their order in the table has to follow the
            // property indexes 0 to 5.
            for (int p = 0; p < 6; ++p)
                l.setPhysicalPropertyValue(p, rock.values[p]);
            catalogue->addLithology(l, true);
        }
        QString stored;
        catalogue->saveTable(QStringLiteral("LithologyTable"), stored);
    }
    int sand = -1, shale = -1;
    // Takes the first entry of each kind in map order. The match is by prefix, so a name such as
    // "Arenito fino" would do as well.
    for (auto it = catalogue->lithologyMap().cbegin(); it != catalogue->lithologyMap().cend(); ++it) {
        if (sand < 0 && it->name().startsWith(QStringLiteral("Arenito")))
            sand = it.key();
        if (shale < 0 && it->name().startsWith(QStringLiteral("Folhelho")))
            shale = it.key();
    }
    // Both codes go into the lithology column of every model, so -1 must not get past this point.
    if (sand < 0 || shale < 0) {
        std::printf("the catalogue has no Arenito or Folhelho\n");
        return 1;
    }
    OGRSpatialReference utm;
    utm.importFromEPSG(31983);
    const QString wkt = spatialReferenceToWkt(utm);
    root->setProjection(wkt);
    // Easting and northing in metres. P1 and P2 are 3000 m apart in x and 500 m in y, about 3041 m
    // in all. The fourth pair is used only with --coincident.
    const double xy[][2] = {{500000, 7500000}, {503000, 7500500}, {501000, 7504000}, {504000, 7503000}};
    const QStringList models{"A", "B", "C", "D"};
    QList<PdmSharedWell> wells;
    QString error;
    // One index ties the well, its position and its model together: pass 0 makes P1 at the first
    // pair with model A, pass 3 makes P4 with model D.
    for (int i = 0; i < (coincident ? 4 : 3); ++i) {
        const PdmSharedWell well = dm->createShared(new PdmWell(QStringLiteral("P%1").arg(i + 1)));
        well->setProjection(wkt);
        well->setPos(xy[i][0], xy[i][1]);
        root->addWell(PdmWellHandle(well));
        wells << well;
        const QString &name = models.at(i);
        const QList<PdmSharedCurveGroup> tables = bmiCreateModelGroups(root, dm, catalogue, name, error);
        // The command is built and dropped at once, without a redo call and without being kept for
        // undo.
        delete new BmiCommandAddDelModel(false, dm, catalogue, root, name, tables);
        bmiSetModelWell(root, name, well);
        // "Inferior" lies between 1000 and this depth, so its thickness changes from well to well:
        // 200 for A, 350 for B, 500 for C and 650 for D.
        const double base = 1200.0 + 150.0 * i;
        // Three depths describe two layers: each row starts a layer and the next row ends it. The
        // last row only gives the base, so its other columns hold -99999 or empty text. Each list
        // needs one value per depth.
        bmiFillModelTable(tables.at(BmiStratigraphy), {0.0, 1000.0, base},
             {{"Deposition Age Begin", {20, 50, -99999}}, {"Deposition Age End", {0, 20, -99999}},
              {"Lithology", {double(sand), double(shale), -99999}}, {"Eroded Thickness", {0, 0, -99999}},
              {"Erosion Age Begin", {0, 0, -99999}}, {"Erosion Age End", {0, 0, -99999}}},
             {{"Name", {"Superior", "Inferior", ""}}, {"Style", {"s", "s", ""}}, {"Element", {"Rocha Selante", "Rocha Reservatório", ""}}});
        bmiFillModelTable(tables.at(BmiPaleoBathymetry), {0.0}, {{"PWD", {0}}}, {});
        bmiFillModelTable(tables.at(BmiSurfaceTemperature), {0.0}, {{"SWIT", {20}}}, {});
        // Heat flow also differs by model, 60, 70, 80 and 90, while water depth, surface
        // temperature and sea level are the same in all of them.
        bmiFillModelTable(tables.at(BmiHeatFlow), {0.0}, {{"HF", {60.0 + 10.0 * i}}}, {});
        bmiFillModelTable(tables.at(BmiSeaLevel), {0.0}, {{"SLV", {0}}}, {});
        // The run comes after the model's five input tables are filled. A failure leaves before
        // the save at the end.
        if (coincident && !runBasinModel(root, dm, catalogue, name, nullptr)) {
            std::printf("the run of %s failed\n", qPrintable(name));
            return 1;
        }
    }
    const QList<PdmSharedCurveGroup> multi = bmiCreateMultiModelTables(root, dm, QStringLiteral("Norte"), error);
    {
        // This command makes its change on its first redo.
        BmiCommandAddDelMultiModel add(false, dm, root, QStringLiteral("Norte"), multi);
        add.redo();
    }
    delete new BmiCommandSelectMultiModels(root, QStringLiteral("Norte"), coincident ? QStringList{"B", "C", "D"}
                                                                                      : QStringList{"A", "B", "C"});
    BmiMapConfigSet map(root);
    map.data().name = QStringLiteral("Temperatura Inferior");
    map.data().dataType = 1;
    map.data().outputFormat = MapFormatGTiff;
    map.data().gradient = mapDefaultGradient();
    map.data().boundingBoxKind = 1;
    map.data().margin = 10;
    map.data().rows = 60;
    map.data().columns = 60;
    map.data().initMode = 3;
    map.data().maxIterations = 5000;
    map.setVerticalLocation(2);
    map.setModelNames({"A", "B", "C"});
    // Must be the same text as the name in the second row of the stratigraphy tables.
    map.setLayerName(QStringLiteral("Inferior"));
    // At this age "Superior", deposited from 20 to 0, is still being laid down, while "Inferior",
    // deposited from 50 to 20, is complete in every model.
    map.setAge(13);
    // The column is found from the root by the name "Norte", so this has to come after the command
    // that adds the multi-model.
    const PdmSharedCurve column = bmiMultiModelGroup(root, QStringLiteral("Norte"), 1)->curve("MapConfig");
    delete new BmiCommandSaveMapsConfiguration(column, {}, {BmiMapConfigRecord(map, -1)});
    // Moved last, so the model runs and the stored map were made with P1 still at its own place.
    // Reusing P2's pair makes the two positions exactly equal.
    if (coincident)
        wells.at(0)->setPos(xy[1][0], xy[1][1]);
    if (!manager.saveProject(message)) {
        std::printf("%s\n", qPrintable(message));
        return 1;
    }
    manager.closeProject(true);
    std::printf("%s\n", qPrintable(file));
    return 0;
}
