// The generic and duplicate-samples table viewers over an imported LAS run, and the zone
// viewer's attribute rows, on screen for screenshots; also checks an edition of the generic
// table: one undo entry per action, and the undo of the saved edition restores the group.
//   table_viewers_shot <out folder>   (writes generic.png, generic_edit.png, dups.png, zone.png)
#include "displayViewerDupSamplesTableWidget.h"
#include "displayViewerGenericTableModel.h"
#include "displayViewerGenericTableWidget.h"
#include "displayViewerWellZoneWidget.h"
#include "lasFile.h"
#include "lasImportRunner.h"
#include "markerCatalogueFixture.h"
#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmInit.h"
#include "pdmProject.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmZone.h"
#include "pdmuSnapshot.h"
#include "pdmuUndoManager.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QMainWindow>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <cstdio>
#include <memory>

namespace {

// A short run with repeated depths (1002 and 1004 twice) and NA values.
const char shotLasText[] = "~Version\n VERS. 2.0 :\n WRAP. NO :\n"
                           "~Well\n STRT.M 1000.0 :\n STOP.M 1006.0 :\n STEP.M 0 :\n NULL. -999.25 :\n"
                           " WELL. 7-ZR-1-RJS : WELL\n"
                           "~Curve\n DEPT.M : DEPTH\n GR.GAPI : GAMMA RAY\n RHOB.G/C3 : DENSITY\n NPHI.V/V : NEUTRON\n"
                           "~A\n"
                           "1000.0 45.2 2.41 0.21\n1001.0 52.8 2.38 0.24\n1002.0 61.0 2.35 -999.25\n"
                           "1002.0 63.4 2.36 0.27\n1003.0 70.1 -999.25 0.29\n1004.0 66.7 2.44 0.22\n"
                           "1004.0 64.9 2.46 0.20\n1005.0 58.3 2.51 0.18\n1006.0 49.9 2.55 0.16\n";

void settle(int ms = 300)
{
    QTest::qWait(ms);
}

void shoot(const QString &path)
{
    settle();
    QGuiApplication::primaryScreen()->grabWindow(0).save(path);
    std::printf("wrote %s\n", qPrintable(path));
    std::fflush(stdout);
}

PdmuUndoStack *stack()
{
    return PdmuUndoManager::instance()->undoStack();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    if (argc < 2) {
        std::printf("usage: table_viewers_shot <out folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    QString message;
    if (!PdmInit(QStringLiteral(ZORNA_CONFIG_DIR), nullptr, false, false, &message)) {
        std::printf("%s\n", qPrintable(message));
        return 1;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("run.las"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(shotLasText) < 0)
            return 1;
    }
    PdmDataManager dm;
    if (!dm.semanticManager()->loadDefaultDatabase(false, &message)) {
        std::printf("%s\n", qPrintable(message));
        return 1;
    }
    const PdmSharedProject project = dm.createShared(new PdmProject());
    {
        LasFile las(path);
        if (!las.readFile()) {
            std::printf("cannot read %s\n", qPrintable(path));
            return 1;
        }
        las.parse(true, true, dm.semanticManager());
        las.readData();
        las.buildCurves();
        LasImportRunner runner(&dm, project, nullptr);
        const QList<const LasFile *> files{&las};
        PdmuUndoCommand *macro = runner.run(files, {{las.path(), QStringLiteral("7-ZR-1-RJS")}},
                                            LasImportRunner::defaultSelection(files), ImportOptions());
        if (!macro) {
            std::printf("the LAS import failed: state %d, %s\n", las.state(), qPrintable(las.message()));
            return 1;
        }
        PdmuUndoManager::instance()->pushCommand(macro);
    }
    const PdmSharedWell well = project->wells().isEmpty() ? PdmSharedWell() : project->wells().first().data();
    const PdmSharedCurveGroup group =
        well && !well->curveGroups().isEmpty() ? well->curveGroups().first().data() : PdmSharedCurveGroup();
    if (!group) {
        std::printf("the LAS file gave no group\n");
        return 1;
    }
    stack()->clear();
    const QStringList before = pdmuSnapshot(&dm, group);

    auto *generic = new DisplayViewerGenericTableWidget(project, &dm, nullptr, group);
    generic->init();
    generic->updateWidgetName();
    // Framed as the display organiser frames a viewer: its tool bar above it.
    auto *frame = new QMainWindow;
    frame->addToolBar(generic->toolBar());
    frame->setCentralWidget(generic);
    frame->resize(760, 460);
    frame->move(10, 10);
    frame->show();
    shoot(out.filePath(QStringLiteral("generic.png")));

    // An edition: a row added at the end, then two cells cleared.
    QTableView *view = generic->tableView();
    generic->startEdition();
    view->clearSelection();
    generic->rowAdd();
    std::printf("after adding a row: %d undo entries, %d rows\n", stack()->count(), view->model()->rowCount());
    view->setCurrentIndex(view->model()->index(1, 1));
    view->selectionModel()->select(QItemSelection(view->model()->index(1, 1), view->model()->index(2, 1)),
                                   QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(view, Qt::Key_Delete);
    std::printf("after clearing two cells: %d undo entries\n", stack()->count());
    shoot(out.filePath(QStringLiteral("generic_edit.png")));
    // The added row has no depth: the save is refused until it gets one.
    view->model()->setData(view->model()->index(view->model()->rowCount() - 1, 0), QStringLiteral("1007"), Qt::EditRole);
    generic->finishEdition();
    std::printf("after the save: %d undo entries, editing %d, validity \"%s\"\n", stack()->count(),
                int(generic->isEditing()), qPrintable(generic->validityText()));
    const QStringList saved = pdmuSnapshot(&dm, group);
    stack()->undo();
    const QStringList undone = pdmuSnapshot(&dm, group);
    std::printf("group changed by the save: %s; undo restores it exactly: %s\n", saved != before ? "yes" : "no",
                undone == before ? "yes" : "no");
    // The viewer owns its tool bar: it goes first.
    delete frame->takeCentralWidget();
    delete frame;

    auto *dups = new DisplayViewerDupSamplesTableWidget(project, &dm, nullptr, group);
    dups->init();
    dups->updateWidgetName();
    auto *dupFrame = new QMainWindow;
    dupFrame->addToolBar(dups->toolBar());
    dupFrame->setCentralWidget(dups);
    dupFrame->resize(760, 300);
    dupFrame->move(10, 10);
    dupFrame->show();
    shoot(out.filePath(QStringLiteral("dups.png")));
    delete dupFrame->takeCentralWidget();
    delete dupFrame;

    // The zone viewer's parameter rows, grouped by the father of their semantic.
    MarkerTestProject markers;
    const auto semantic = [&](const QString &name, const QString &tag, const PdmSharedSemantic &father) {
        PdmSharedSemantic s = markers.dm.addSemantic(new PdmSemantic(name, 0, tag, false, true, 0, PdmId()));
        if (father)
            s->setFather(father, s);
        return s;
    };
    const PdmSharedSemantic petro = semantic(QStringLiteral("Petrofísica"), QStringLiteral("petro"), {});
    const PdmSharedSemantic matrix = semantic(QStringLiteral("Matriz"), QStringLiteral("matrix"), {});
    const PdmSharedZone zone = markers.dm.createShared(new PdmZone(QStringLiteral("Z1"), 1000, 1500));
    zone->setWell(markers.w1);
    markers.w1->addZone(PdmZoneHandle(zone), markers.w1);
    const PdmSharedAttributeGroup parameters = markers.dm.createShared(new PdmAttributeGroup(QStringLiteral("Z1")));
    zone->setAttributeGroup(PdmAttributeGroupHandle(parameters));
    const struct
    {
        const char *name;
        double value;
        const char *unit;
        const char *semanticName;
        const PdmSharedSemantic *father;
    } rows[] = {{"PHI", 0.215, "v/v", "Porosidade", &petro}, {"SW", 0.43, "v/v", "Saturação de água", &petro},
                {"GRMA", 20.0, "gAPI", "GR da matriz", &matrix}, {"RHOMA", 2.65, "g/cm3", "Densidade da matriz", &matrix}};
    for (const auto &row : rows) {
        const PdmSharedAttribute a =
            markers.dm.createShared(new PdmAttribute(QString::fromLatin1(row.name), row.value, Unit(QString::fromLatin1(row.unit))));
        a->setSemantic(semantic(QString::fromUtf8(row.semanticName), QString::fromLatin1(row.name).toLower(), *row.father));
        parameters->addAttribute(a);
    }
    auto *zoneViewer = new DisplayViewerWellZoneWidget(zone, markers.markers.get(), markers.project, &markers.dm);
    zoneViewer->resize(520, 420);
    zoneViewer->move(10, 10);
    zoneViewer->show();
    shoot(out.filePath(QStringLiteral("zone.png")));
    delete zoneViewer;
    PdmuUndoManager::destroyInstance();
    return 0;
}
