// Start-up of the program to its main window shown (offscreen), without a project and with a
// project of 200 wells × 5 curve groups (numeric index and 4 curves of 1,000 rows) given on the
// command line. The libraries start once (timed apart); each round builds the window, waits
// until it is exposed, then closes the project and deletes the window. Median of the rounds. No
// floor and no ratio; the run exits 1 when a round did not open the project.
#include "applicationBody.h"
#include "benchOutputC.h"
#include "commandLineOptions.h"
#include "mainDlg.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmVector.h"
#include "pdmWell.h"
#include "pdmfmAppFolders.h"
#include "project.h"
#include "projectManager.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QMessageBox>
#include <QTimer>
#include <QVector>
#include <QWindow>

#include <algorithm>
#include <cstdio>

namespace {

// Together these make 1000 curve groups and 4000 curves. The number of rounds is odd, so the
// median is a time really measured.
constexpr int benchStartWells = 200;
constexpr int benchStartGroups = 5;
constexpr int benchStartCurves = 4;
constexpr int benchStartRows = 1000;
constexpr int benchStartRounds = 7;

// Builds the project in memory through the manager, saves it and closes it again, so that the
// rounds open it from disk. On failure it returns false, and the caller prints the message.
bool benchStartMakeProject(ProjectManager *manager, const QString &file, QString &message)
{
    const QFileInfo info(file);
    QMap<QString, QString> parameters;
    // Both paths derive from the project file's base name: Bench200.zrn gives ./Bench200 and
    // ./Bench200/Bench200.zdb. The closing report in main spells out the same path to get the
    // database size, so the two must change together.
    parameters.insert(QStringLiteral("dbType"), QStringLiteral("SQLite"));
    parameters.insert(QStringLiteral("dbDir"), QStringLiteral("./") + info.completeBaseName());
    parameters.insert(QStringLiteral("dbFileName"),
                      QStringLiteral("./%1/%1.zdb").arg(info.completeBaseName()));
    if (!manager->newProject(file, parameters, message))
        return false;
    Project *project = manager->project();
    project->setGlobalParameters(QStringLiteral("Bench"), QString());
    PdmDataManager *dm = project->dataManager();
    const PdmSharedProject root = project->pdmProject();
    for (int w = 0; w < benchStartWells; ++w) {
        const PdmSharedWell well = dm->createShared(new PdmWell(QStringLiteral("POCO-%1").arg(w)));
        for (int g = 0; g < benchStartGroups; ++g) {
            const PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(QStringLiteral("run%1").arg(g)));
            const PdmSharedNumericIndex index = dm->createShared(new PdmNumericIndex(QStringLiteral("DEPT"), PdmId()));
            index->setData(PdmNumericDataHandle(dm->createShared(new PdmNumericData(false, PdmDefaultNaValue))));
            index->loadData();
            group->setIndex(index, group);
            for (int c = 0; c < benchStartCurves; ++c) {
                const PdmSharedCurve curve =
                    dm->createShared<PdmCurve>(new PdmNumericCurve(QStringLiteral("C%1").arg(c), dm));
                curve->loadData();
                group->addCurve(curve, group);
            }
            // The rows are added once the index and the curves are in the group. The loop below
            // replaces values at existing rows, so it has to come after this call.
            group->addRows(0, benchStartRows, 0.0, QString());
            PdmNumericVector *depths = index->dataVector();
            depths->beginUpdate();
            // Only the index gets values written one by one: 1000.0 in row 0 up to 1499.5 in row
            // 999.
            for (int row = 0; row < benchStartRows; ++row)
                depths->replace(row, 1000.0 + 0.5 * row);
            depths->endUpdate();
            well->addCurveGroup(PdmCurveGroupHandle(group), well);
        }
        root->addWell(PdmWellHandle(well));
    }
    project->setUnlocked(true);
    // The result is kept because the project is closed whether or not the save worked; the manager
    // must hold no project when the first window is timed.
    const bool saved = manager->saveProject(message);
    manager->closeProject(true);
    return saved;
}

// Returns the milliseconds from constructing the window until it is exposed, and sets opened to
// whether the manager then holds a project. An empty file name measures the start without one.
double benchStartWindow(ProjectManager *manager, PdmfmAppFolders *folders, const QString &file, bool &opened)
{
    // A box during the opening would stop the benchmark: report it and end it.
    QTimer boxes;
    // A modal box runs its own event loop, in which this timer still fires, so the box is found
    // even while the window's constructor is waiting on it. Modal widgets that are not a
    // QMessageBox are passed over.
    QObject::connect(&boxes, &QTimer::timeout, []() {
        if (QMessageBox *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            std::printf("box during start-up: %s: %s\n", qPrintable(box->windowTitle()), qPrintable(box->text()));
            box->reject();
        }
    });
    boxes.start(50);
    QElapsedTimer timer;
    timer.start();
    MainDlg *window = new MainDlg(manager, folders, file, true, false, false);
    window->show();
    // The window handle is null until the native window exists, so it is tested before isExposed.
    // Events have to be processed here, since the exposure itself arrives as one.
    while (!window->windowHandle() || !window->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // The time is taken before the project is closed and the window deleted, so neither counts as
    // start-up.
    const double ms = timer.nsecsElapsed() / 1e6;
    opened = manager->project() != nullptr;
    if (opened)
        manager->closeProject(true);
    delete window;
    // Events left over from the deleted window are handled now, not inside the next measurement.
    QCoreApplication::processEvents();
    return ms;
}

// Takes a copy, so sorting leaves the caller's list in round order. Seven times give the element
// at index 3, the fourth smallest; the list must not be empty.
double benchStartMedian(QVector<double> times)
{
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    // A platform chosen in the environment is kept. This has to come before QApplication, which
    // picks the platform when it is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QElapsedTimer total;
    total.start();
    QApplication app(argc, argv);
    // Remembered before the current folder changes below, so that a relative folder on the command
    // line still refers to where the program was started.
    const QString startDir = QDir::currentPath();
    QTemporaryDir temp;
    // User settings go to the temporary folder, so a run neither depends on the user's own nor
    // changes them. This must precede the first QSettings object, as existing ones keep their
    // path.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, temp.path() + QStringLiteral("/settings"));
    QCoreApplication::setOrganizationName(QStringLiteral("Xelvo Sistemas"));
    QCoreApplication::setApplicationName(QStringLiteral("Zorna"));
    // path() drops the last part of the configuration folder's name, so the current folder becomes
    // its parent.
    QDir::setCurrent(QFileInfo(QStringLiteral(ZORNA_CONFIG_DIR)).path());

    QElapsedTimer timer;
    timer.start();
    PdmfmAppFolders *folders = new PdmfmAppFolders(QCoreApplication::applicationDirPath());
    ApplicationBody::registerFileKinds(folders);
    const CommandLineOptions options({QStringLiteral("zorna")});
    if (!setupUserConfiguration(folders, options))
        return 1;
    ProjectManager manager(folders);
    setupDatabaseTypes(&manager);
    if (!setupLibraries(folders, options))
        return 1;
    const double libraries = timer.nsecsElapsed() / 1e6;

    // An optional folder keeps the project for a look at it afterwards.
    const QString projectDir =
        argc > 1 ? QDir(startDir).absoluteFilePath(QString::fromLocal8Bit(argv[1])) : temp.path();
    const QString file = projectDir + QStringLiteral("/Bench200.zrn");
    QString message;
    timer.restart();
    if (!benchStartMakeProject(&manager, file, message)) {
        std::printf("making the project failed: %s\n", qPrintable(message));
        return 1;
    }
    const double making = timer.nsecsElapsed() / 1e6;

    QVector<double> empty;
    QVector<double> full;
    bool allOpened = true;
    // The two kinds of start alternate within a round, so a slow spell of the machine touches both
    // medians alike.
    for (int round = 0; round < benchStartRounds; ++round) {
        bool opened = false;
        empty << benchStartWindow(&manager, folders, QString(), opened);
        full << benchStartWindow(&manager, folders, file, opened);
        // opened was overwritten by the second call, so only the start with the project file is
        // judged. One bad round keeps allOpened false to the end.
        allOpened = allOpened && benchSpoilt(0) == 0 && opened;
    }
    BenchOutputCheck check;
    // A failed check does not stop the report: the times are still printed, the last one marked
    // NOT OPENED, and the exit code carries the failure.
    check.expect(allOpened, "a round did not open the project given on the command line");
    std::printf("libraries and configuration (once): %.1f ms\n", libraries);
    std::printf("making and saving %d wells x %d groups x %d curves x %d rows: %.0f ms (database %.1f MB)\n",
                benchStartWells, benchStartGroups, benchStartCurves, benchStartRows, making,
                QFileInfo(projectDir + QStringLiteral("/Bench200/Bench200.zdb")).size() / 1e6);
    std::printf("window shown without a project: %.1f ms median of %d\n", benchStartMedian(empty), benchStartRounds);
    std::printf("window shown with the %d-well project from the command line: %.1f ms median of %d%s\n",
                benchStartWells, benchStartMedian(full), benchStartRounds, allOpened ? "" : " (NOT OPENED)");
    std::printf("whole benchmark %.1f s\n", total.nsecsElapsed() / 1e9);
    check.report();
    return check.exitCode();
}
