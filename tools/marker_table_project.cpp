// Writes a small project for screenshots of the marker and layer tables: three wells with their
// datum, eight markers of two types with depths in the wells, two layers between them.
//   marker_table_project <folder> [--curves]   (writes <folder>/campo.zrn)
// With --curves each well also has a run "RUN1" of GR and RHOB from 2000 to 3200 m.
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmLayerManager.h"
#include "pdmMarkerManager.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmfmAppFolders.h"
#include "project.h"
#include "projectManager.h"
#include "sqliteProjectDAO.h"
#include "toolNewProject.h"
#include "sgStyleText.h"
#include "zornaTestUnits.h"

#include <QApplication>
#include <QDir>
#include <QVector>

#include <cmath>
#include <cstdio>

namespace {
// A run of GR and RHOB every metre from 2000 to 3200 m, shifted per well.
void addRun(PdmDataManager *dm, const PdmSharedWell &well, int w)
{
    const PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(QStringLiteral("RUN1")));
    auto *numeric = new PdmNumericIndex(QStringLiteral("DEPT"), dm);
    numeric->setUnit(Unit(QStringLiteral("m")));
    const PdmSharedIndex index = dm->createShared<PdmIndex>(numeric);
    index->loadData(nullptr);
    QVector<double> depths, gr, rhob;
    for (int row = 0; row <= 1200; ++row) {
        const double depth = 2000.0 + row;
        depths << depth;
        gr << 70.0 + 40.0 * std::sin((depth - 35.5 * w) / 40.0);
        rhob << 2.35 + 0.2 * std::sin((depth - 35.5 * w) / 70.0);
    }
    numeric->dataVector()->setData(depths);
    group->setIndex(index, group);
    const struct
    {
        const char *name, *unit;
        const QVector<double> *values;
    } curves[] = {{"GR", "gAPI", &gr}, {"RHOB", "g/cm3", &rhob}};
    for (const auto &c : curves) {
        const PdmSharedNumericCurve curve = dm->createShared(new PdmNumericCurve(QString::fromLatin1(c.name), dm));
        curve->loadData(nullptr);
        curve->setUnit(Unit(QString::fromLatin1(c.unit)));
        curve->setData(*c.values);
        group->addCurve(curve, group);
    }
    well->addCurveGroup(PdmCurveGroupHandle(group), well);
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::printf("usage: marker_table_project <folder> [--curves]\n");
        return 2;
    }
    QString message;
    if (!zornaTestInitUnits(&message)) {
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
    const Unit metres(QStringLiteral("m"));
    QList<PdmSharedWell> wells;
    const double tables[3] = {30.0, 25.0, 12.0};
    for (int w = 0; w < 3; ++w) {
        const PdmSharedWell well = dm->createShared(new PdmWell(QStringLiteral("7-ZR-%1-RJS").arg(w + 1)));
        well->setIsLand(true);
        well->setRotaryTable(tables[w], metres);
        well->setGroundElevation(tables[w] - 5.0, metres);
        project->pdmProject()->addWell(PdmWellHandle(well));
        if (argc > 2 && QByteArray(argv[2]) == "--curves")
            addRun(dm, well, w);
        wells << well;
    }
    PdmMarkerManager *markers = project->markerManager();
    const QStringList names{QStringLiteral("Topo Macaé"), QStringLiteral("Topo Quissamã"), QStringLiteral("Base Sal"),
                            QStringLiteral("Topo Lagoa Feia"), QStringLiteral("Embasamento")};
    QStringList keys;
    for (int m = 0; m < names.size(); ++m) {
        bool created = false;
        const PdmSharedMarker marker =
            markers->createMarker(names[m], m < 3 ? QStringLiteral("Formação") : QStringLiteral("Sequência"), {},
                                  QString(), &created, true);
        markers->setStyle(marker->key(), defaultSgStyleText(m));
        keys << marker->key();
        for (int w = 0; w < 3; ++w) {
            if (m == 4 && w == 2)
                continue;
            markers->setWellDepth(marker->key(), wells[w], 2100.0 + 180.0 * m + 35.5 * w, metres, 4);
        }
    }
    PdmLayerManager *layers = markers->layerManager();
    bool created = false;
    const PdmSharedLayer macae = layers->createLayer(QStringLiteral("Macaé"), QStringLiteral("Formação"), QString(), {},
                                                     QString(), &created, true);
    layers->setTopMarker(macae->key(), keys[0]);
    layers->setBottomMarker(macae->key(), keys[1]);
    const PdmSharedLayer feia = layers->createLayer(QStringLiteral("Lagoa Feia"), QStringLiteral("Formação"),
                                                    QString(), {}, QString(), &created, true);
    layers->setTopMarker(feia->key(), keys[3]);
    layers->setBottomMarker(feia->key(), keys[4]);
    if (!manager.saveProject(message)) {
        std::printf("%s\n", qPrintable(message));
        return 1;
    }
    manager.closeProject(true);
    std::printf("%s\n", qPrintable(file));
    return 0;
}
