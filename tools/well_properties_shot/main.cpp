// A new project made through "Novo projeto" with a land well P1 (rotary table 30 ft, ground 9 m)
// and a marine well P2 (rotary table 25 m, water 1200 m); the properties action of the project
// tree is run on both (or on P1 alone with --one) and the tab --tab (1: "Datum Vertical") is
// brought to the front. The dialog stays open for --seconds; --grab saves the whole screen.
// --object group opens the curve group P1::Run1 instead, --object curve its two-dimensional
// curve PERM.
#include "dataActions.h"
#include "mainDlg.h"
#include "newProjectDlg.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "project.h"
#include "projectManager.h"
#include "projectTreeDock.h"
#include "propertiesDlg.h"
#include "qtParamAction.h"
#include "shotProgram.h"

#include <QApplication>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <clocale>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const QStringList args = app.arguments();
    int seconds = 1;
    int tab = 1;
    QString grab;
    QString object;
    const bool one = args.contains(QStringLiteral("--one"));
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--seconds"))
            seconds = args.at(i + 1).toInt();
        else if (args.at(i) == QLatin1String("--grab"))
            grab = args.at(i + 1);
        else if (args.at(i) == QLatin1String("--tab"))
            tab = args.at(i + 1).toInt();
        else if (args.at(i) == QLatin1String("--object"))
            object = args.at(i + 1);
    }
    QTemporaryDir dir;
    ShotProgram program;
    if (!program.start())
        return 1;
    ProjectManager &manager = *program.manager;
    MainDlg window(&manager, &program.folders, QString(), true, false, false);
    window.setGeometry(0, 0, 1100, 720);
    window.show();

    Project *project = program.newProject(window, dir.filePath(QStringLiteral("Campo.zrn")));
    if (!project)
        return 1;
    PdmDataManager *dm = project->dataManager();
    const PdmSharedWell land = dm->createShared(new PdmWell(QStringLiteral("P1")));
    land->setIsLand(true);
    land->setRotaryTable(30, Unit(QStringLiteral("ft")));
    land->setGroundElevation(9, Unit(QStringLiteral("m")));
    const PdmSharedWell marine = dm->createShared(new PdmWell(QStringLiteral("P2")));
    marine->setIsLand(false);
    marine->setRotaryTable(25, Unit(QStringLiteral("m")));
    marine->setBathymetry(1200, Unit(QStringLiteral("m")));
    for (const PdmSharedWell &well : {land, marine})
        project->pdmProject()->addWell(PdmWellHandle(well));
    // P1::Run1: depth index 1000 to 1010 m, GR and a two-dimensional PERM.
    const PdmSharedCurveGroup run = dm->createShared(new PdmCurveGroup(QStringLiteral("Run1")));
    auto *depth = new PdmNumericIndex(QStringLiteral("DEPT"), dm);
    depth->setUnit(Unit(QStringLiteral("m")));
    depth->setSpacing(0.5);
    const PdmSharedIndex index = dm->createShared<PdmIndex>(depth);
    index->loadData();
    run->setIndex(index, run);
    auto *gr = new PdmNumericCurve(QStringLiteral("GR"), dm);
    gr->setUnit(Unit(QStringLiteral("gAPI")));
    auto *perm = new PdmMultipleNumericCurve(2, QStringLiteral("PERM"), dm);
    perm->setDimName(0, QStringLiteral("KH"));
    perm->setDimName(1, QStringLiteral("KV"));
    perm->setUnit(0, Unit(QStringLiteral("mD")));
    perm->setUnit(1, Unit(QStringLiteral("mD")));
    perm->setNaValue(0, true, -999.25);
    perm->setNaValue(1, true, -999.25);
    const PdmSharedCurve permCurve = dm->createShared<PdmCurve>(perm);
    for (const PdmSharedCurve &curve : {dm->createShared<PdmCurve>(gr), permCurve}) {
        curve->loadData();
        run->addCurve(curve, run);
    }
    run->addRows(0, 21, 0.0, QString());
    for (int row = 0; row < 21; ++row)
        depth->dataVector()->replace(row, 1000.0 + row * 0.5);
    land->addCurveGroup(PdmCurveGroupHandle(run), land);

    QTimer poll;
    poll.setInterval(100);
    bool shown = false;
    QObject::connect(&poll, &QTimer::timeout, [&]() {
        auto *properties = qobject_cast<PropertiesDlg *>(QApplication::activeModalWidget());
        if (!properties || shown)
            return;
        shown = true;
        properties->move(60, 60);
        properties->resize(560, 480);
        properties->propertiesTab->setCurrentIndex(tab);
        QTimer::singleShot(seconds * 1000, [&, properties]() {
            if (!grab.isEmpty())
                QGuiApplication::primaryScreen()->grabWindow(0).save(grab);
            properties->reject();
        });
    });
    poll.start();
    QTimer::singleShot(300, [&]() {
        // What the tree's "Propriedades..." gives the action: the kind, then the ids.
        QtActionData data;
        if (object == QLatin1String("group")) {
            data.parameters = {0x4, QVariant::fromValue(run->id())};
        } else if (object == QLatin1String("curve")) {
            data.parameters = {0x8, QVariant::fromValue(permCurve->id())};
        } else {
            data.parameters = {0x1, QVariant::fromValue(land->id())};
            if (!one)
                data.parameters.append(QVariant::fromValue(marine->id()));
        }
        window.projectTreeDock()->dataActions()->propertiesTriggered(data, false);
    });
    QTimer::singleShot(1000 + seconds * 1000 + 3000, &app, &QApplication::quit);
    app.exec();
    poll.stop();
    return shown ? 0 : 1;
}
