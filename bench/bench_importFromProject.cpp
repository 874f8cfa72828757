// The import from another project on a loaded source: W wells x G curve groups x C numeric curves
// of S samples (default 100 x 10 x 10 x 10000), all checked. Measures the copier alone over the
// same selection (the floor), the whole import with its commands, origins and progress calls (and
// the longest gap between two progress calls, where the dialog repaints), the undo of the import,
// and the opening of the dialog on a small saved project.
//   bench_importFromProject [W G C S]
#include "applicationImportSource.h"
#include "benchTiming.h"
#include "importFromProject.h"
#include "importFromProjectDlg.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmfmAppFolders.h"
#include "pdmuObjectCopier.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "project.h"
#include "projectManager.h"
#include "sglInit.h"
#include "sqliteProjectDAO.h"
#include "zornaTestUnits.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTreeView>

#include <cstdio>
#include <memory>

namespace {

// Creates a source and a destination project in a temporary folder, fills the source in memory and
// records in a selection the names of all it made. The same selection then drives the bare copier
// and the real import, in that order, so the copier works while the destination is still empty.
// The undo follows at once, as it takes whatever command is on top of the shared stack. A third,
// small project is saved and closed before the dialog opens it from its file. The DAO factory is
// registered on each manager before its newProject.
bool benchNewProject(ProjectManager *manager, const QString &folder, const QString &name, QString *message)
{
    manager->registerDAOFactory(QStringLiteral("SQLite"), &SQLiteProjectDAO::factory);
    const QMap<QString, QString> parameters{{QStringLiteral("dbType"), QStringLiteral("SQLite")},
                                            {QStringLiteral("dbDir"), QStringLiteral("./") + name},
                                            {QStringLiteral("dbFileName"), QStringLiteral("./%1/%1.zdb").arg(name)}};
    if (!manager->newProject(folder + QLatin1Char('/') + name + QStringLiteral(".zrn"), parameters, *message))
        return false;
    manager->project()->setGlobalParameters(name, QString());
    return true;
}

// Fills the project with the wells; the selection gets every group and curve.
void benchFill(Project *project, int wells, int groups, int curves, int samples, ImportFromProject::Selection *chosen)
{
    PdmDataManager *dm = project->dataManager();
    QVector<double> depths(samples), values(samples);
    // Depths step by 0.2 from 1000, so 10000 samples end at 2999.8; values repeat the cycle 50 to
    // 146 every 97 rows.
    for (int i = 0; i < samples; ++i) {
        depths[i] = 1000.0 + 0.2 * i;
        values[i] = 50.0 + (i % 97);
    }
    for (int w = 0; w < wells; ++w) {
        const PdmSharedWell well = dm->createShared(new PdmWell(QStringLiteral("W-%1").arg(w, 3, 10, QLatin1Char('0'))));
        project->pdmProject()->addWell(PdmWellHandle(well));
        // The operator creates the entry, so a well is selected even when it gets no groups. The
        // reference lets the group and curve names added below land straight in the caller's
        // selection, which must use the same names as the objects made here.
        QMap<QString, QStringList> &byGroup = chosen->wells[well->name()];
        for (int g = 0; g < groups; ++g) {
            const PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(QStringLiteral("RUN%1").arg(g)));
            auto *index = new PdmNumericIndex(QStringLiteral("DEPT"), dm);
            index->setUnit(Unit(QStringLiteral("m")));
            const PdmSharedIndex shared = dm->createShared<PdmIndex>(index);
            shared->loadData(nullptr);
            index->dataVector()->setData(depths);
            group->setIndex(shared, group);
            QStringList &names = byGroup[group->name()];
            for (int c = 0; c < curves; ++c) {
                auto *raw = new PdmNumericCurve(QStringLiteral("C%1").arg(c), dm);
                raw->setUnit(Unit(QStringLiteral("m")));
                const PdmSharedCurve curve = dm->createShared<PdmCurve>(raw);
                curve->loadData();
                group->addCurve(curve, group);
                // Values of its own, as read from a database: no sharing between curves.
                QVector<double> own(values);
                // Writing one element detaches this implicitly shared vector from the common
                // values, which gives the curve its own array. The number also marks the curve:
                // well 2, RUN3, C4 starts with 2034, and at the default sizes no two curves start
                // alike. At least one sample is needed.
                own[0] = w * 1000.0 + g * 10.0 + c;
                raw->dataHandle().data()->vector()->setData(own);
                names << curve->name();
            }
            well->addCurveGroup(PdmCurveGroupHandle(group), well);
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Arguments are taken by position, so a sample count can be given only after the three counts
    // before it. Text that is not a number becomes 0 through atoi.
    const int wells = argc > 1 ? atoi(argv[1]) : 100;
    const int groups = argc > 2 ? atoi(argv[2]) : 10;
    const int curves = argc > 3 ? atoi(argv[3]) : 10;
    const int samples = argc > 4 ? atoi(argv[4]) : 10000;
    QString message;
    if (!zornaTestInitUnits(&message)) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return 1;
    }
    SglInit();
    applicationRegisterImportSource();
    // Declared before the managers, so it is destroyed after them and the folder is removed once
    // they are gone.
    QTemporaryDir dir;
    PdmfmAppFolders folders;
    ProjectManager destinationManager(&folders);
    ProjectManager sourceManager(&folders);
    // The second project is not tried when the first fails, so the message printed belongs to the
    // one that failed.
    if (!benchNewProject(&destinationManager, dir.path(), QStringLiteral("destino"), &message)
        || !benchNewProject(&sourceManager, dir.path(), QStringLiteral("origem"), &message)) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return 1;
    }
    Project *destination = destinationManager.project();
    Project *source = sourceManager.project();
    ImportFromProject::Selection selection;
    QElapsedTimer setUp;
    setUp.start();
    benchFill(source, wells, groups, curves, samples, &selection);
    std::printf("%d wells x %d groups x %d curves x %d samples (set-up %.1f s)\n", wells, groups, curves, samples,
                setUp.nsecsElapsed() / 1e9);

    // The floor: the copies alone, dropped afterwards.
    const qint64 copierNs = benchBestOf(1, [&]() {
        // This command is handed to the copier but not pushed on the undo stack, so deleting it
        // here leaves the later undo to meet the import's command.
        auto *scratch = new PdmuUndoCommand(QStringLiteral("copias"));
        PdmuObjectCopier copier(destination->dataManager(), scratch);
        QList<PdmSharedWell> copies;
        for (auto it = selection.wells.cbegin(); it != selection.wells.cend(); ++it)
            copies << copier.copyWell(source->pdmProject()->wellByName(it.key()), it.value(),
                                      ImportFromProject::excludedKeys());
        delete scratch;
    });

    qint64 longestGapNs = 0;
    QElapsedTimer gap;
    QElapsedTimer total;
    ImportFromProject import(destination, source);
    QString errors;
    gap.start();
    total.start();
    const ImportFromProject::Result result = import.run(selection, false,
                                                        [&](int) {
                                                            // Each gap runs from the previous call, the first
                                                            // one from gap.start(). Calls at 5, 9 and 30 ms give
                                                            // gaps of 5, 4 and 21, so 21 is kept; time after the
                                                            // last call is not counted.
                                                            longestGapNs = qMax(longestGapNs, gap.nsecsElapsed());
                                                            gap.restart();
                                                            return true;
                                                        },
                                                        &errors);
    const qint64 importNs = total.nsecsElapsed();
    // Comparing the whole count with the wells asked for works because the destination had none
    // before the import.
    if (result != ImportFromProject::Imported || destination->pdmProject()->wells().size() != wells) {
        std::fprintf(stderr, "the import did not bring the wells: %s\n", qPrintable(errors));
        return 1;
    }
    QElapsedTimer undo;
    undo.start();
    PdmuUndoManager::instance()->undoStack()->undo();
    const qint64 undoNs = undo.nsecsElapsed();

    std::printf("copier alone          %9.3f s\n", copierNs / 1e9);
    // The lower bound of 1 ns keeps the ratio from dividing by zero.
    std::printf("import                %9.3f s  (%.2fx the copier)\n", importNs / 1e9,
                double(importNs) / double(qMax<qint64>(1, copierNs)));
    std::printf("longest progress gap  %9.1f ms\n", longestGapNs / 1e6);
    std::printf("undo of the import    %9.3f s\n", undoNs / 1e9);

    // The dialog on a small saved project: built and the source opened with its tree.
    ProjectManager smallManager(&folders);
    if (!benchNewProject(&smallManager, dir.path(), QStringLiteral("pequeno"), &message)) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return 1;
    }
    // benchFill needs a selection to write to; this one is not read afterwards.
    ImportFromProject::Selection ignored;
    benchFill(smallManager.project(), 3, 2, 3, 500, &ignored);
    // The wells exist in memory until this save, and the dialog reads the project from its file,
    // so saving and closing must come before the timing.
    if (!smallManager.saveProject(message)) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return 1;
    }
    smallManager.closeProject(false);
    const QString small = dir.filePath(QStringLiteral("pequeno.zrn"));
    bool opened = true;
    const qint64 dialogNs = benchBestOf(5, [&]() {
        ImportFromProjectDlg dialog(destination);
        // openProject stands on the left so that it runs in each round even after a failure; the
        // other way round, later rounds would time a dialog with nothing opened. One failure keeps
        // the flag false to the end.
        opened = dialog.openProject(small) && opened;
        dialog.treeView->expandAll();
    });
    std::printf("dialog with its tree  %9.1f ms%s\n", dialogNs / 1e6, opened ? "" : " (opening failed)");
    sourceManager.closeProject(false);
    destinationManager.closeProject(true);
    return opened ? 0 : 1;
}
