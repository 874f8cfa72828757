// Opening a project with many saved views: the manager reads the small control groups only,
// never a view's layout, against a floor reading the same fields of every control group into a
// plain map by name (the views read are compared with it, field for field); then the dock is
// filled (every view listed).
//   bench_savedViews [views=500] [stateKeys=60]
#include "applicationBody.h"
#include "benchOutputC.h"
#include "pdmDataManager.h"
#include "pdmObject.h"
#include "pdmProject.h"
#include "pdmfmAppFolders.h"
#include "project.h"
#include "projectManager.h"
#include "savedViewsData.h"
#include "savedViewsDock.h"
#include "savedViewsManager.h"
#include "sqliteProjectDAO.h"
#include "unitManager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWidget>

namespace {

// Creates a project on disk filled with saved views, then in each of five rounds opens it twice:
// once for the plain reader that sets the floor, once for the manager and the dock. The views go
// through the manager's own storage names, so the manager, the floor and the count of loaded
// layouts must agree on those names. The fastest round of each is reported, and the checks decide
// the exit code.
QMap<QString, QString> benchSavedViewsParameters(const QString &base)
{
    // Each %1 takes the same base name, so "Visoes" gives ./Visoes/Visoes.zdb, the path whose size
    // main prints.
    return {{QStringLiteral("dbType"), QStringLiteral("SQLite")},
            {QStringLiteral("dbDir"), QStringLiteral("./") + base},
            {QStringLiteral("dbFileName"), QStringLiteral("./%1/%1.zdb").arg(base)}};
}

// The views as the manager stores them: control group, layout group, index list, groups.
void benchSavedViewsFill(Project *project, int views, int stateKeys)
{
    PdmDataManager *dm = project->dataManager();
    PdmProject *root = project->pdmProject().data();
    QStringList indexes;
    const QStringList groups{QStringLiteral("Poços"), QStringLiteral("Mapas"), QStringLiteral("Correlação")};
    for (int v = 1; v <= views; ++v) {
        auto control = dm->createShared(new PdmBaseObject(PdmId()));
        control->addObjectAttribute(QStringLiteral("name"), QStringLiteral("Visão %1").arg(v, 4, 10, QLatin1Char('0')));
        // Every fourth view has no group and the others are spread by remainder: view 1 goes to
        // Mapas, 2 to Correlação, 3 to Poços, and 4 to none. With 500 views that makes 125 in each
        // group and 125 outside.
        control->addObjectAttribute(QStringLiteral("group"), v % 4 == 0 ? QString() : groups.at(v % 3));
        control->addObjectAttribute(QStringLiteral("author"), QStringLiteral("ana"));
        control->addObjectAttribute(QStringLiteral("date"), QDateTime::currentDateTime());
        control->addObjectAttribute(QStringLiteral("chAuthor"), QStringLiteral("ana"));
        control->addObjectAttribute(QStringLiteral("chDate"), QDateTime::currentDateTime());
        control->addObjectAttribute(QStringLiteral("desc"), QStringLiteral("Descrição da visão %1").arg(v));
        control->addObjectAttribute(QStringLiteral("imgFile"), QString());
        // The number at the end ties the control group to its layout group and to its entry in the
        // index list: view 7 has SavedViewsState7, SavedViewsStateData7 and "7".
        root->addObjectAttributeGroup(QStringLiteral("SavedViewsState%1").arg(v), PdmBaseObjectHandle(control));
        auto state = dm->createShared(new PdmBaseObject(PdmId()));
        // Layouts are made much heavier than the control fields, so loading them by mistake would
        // show: 60 keys of 200 bytes are 12,000 bytes a view, about 6 MB for 500 views.
        for (int k = 0; k < stateKeys; ++k)
            state->addObjectAttribute(QStringLiteral("Page1_Key%1").arg(k), QByteArray(200, char('a' + k % 26)));
        root->addObjectAttributeGroup(QStringLiteral("SavedViewsStateData%1").arg(v), PdmBaseObjectHandle(state));
        indexes.append(QString::number(v));
    }
    root->addObjectAttribute(QStringLiteral("SavedViewsIndexList"), indexes.join(QLatin1Char(';')));
    root->addObjectAttribute(QStringLiteral("SavedViewsGroupList"), groups.join(QLatin1Char(';')));
}

// What any reader of the views does: load each control group and read its fields.
int benchSavedViewsFloor(Project *project, QMap<QString, SavedViewsData> *read)
{
    PdmProject *root = project->pdmProject().data();
    const QStringList indexes =
        root->objectAttribute(QStringLiteral("SavedViewsIndexList")).toString().split(QLatin1Char(';'));
    read->clear();
    for (const QString &index : indexes) {
        // Only names built from the index list are asked for, so the floor does not request the
        // layout groups.
        const auto group = root->objectAttributeGroup(QStringLiteral("SavedViewsState") + index);
        // An index without its control group is skipped, which leaves the count short and makes
        // main stop.
        if (!group)
            continue;
        SavedViewsData data(group->objectAttribute(QStringLiteral("name")).toString());
        data.group = group->objectAttribute(QStringLiteral("group")).toString();
        data.setCreation(group->objectAttribute(QStringLiteral("author")).toString(),
                         group->objectAttribute(QStringLiteral("date")).toDateTime());
        data.setChange(group->objectAttribute(QStringLiteral("chAuthor")).toString(),
                       group->objectAttribute(QStringLiteral("chDate")).toDateTime());
        data.description = group->objectAttribute(QStringLiteral("desc")).toString();
        data.imageFile = group->objectAttribute(QStringLiteral("imgFile")).toString();
        // The map is keyed by name: a view without one is dropped, and a repeated name would
        // replace the earlier view. The generated names are numbered, so none collide.
        if (!data.name.isEmpty())
            read->insert(data.name, data);
    }
    return int(read->size());
}

// The manager's views against the floor's, field for field.
QString benchSavedViewsDiffer(const QMap<QString, SavedViewsData> &ours, const QMap<QString, SavedViewsData> &plain)
{
    // With equal sizes, finding each plain view among ours is enough, and the loop need not run
    // the other way.
    if (ours.size() != plain.size())
        return QStringLiteral("%1 views read, %2 in the project").arg(ours.size()).arg(plain.size());
    for (auto it = plain.cbegin(); it != plain.cend(); ++it) {
        // A name missing from ours yields a default entry, whose empty name differs from the plain
        // one, as the floor keeps no unnamed views.
        const SavedViewsData a = ours.value(it.key()), &b = it.value();
        if (a.name != b.name || a.group != b.group || a.author != b.author || a.date != b.date
            || a.changeAuthor != b.changeAuthor || a.changeDate != b.changeDate
            || benchSpoilt(a.description.size()) != b.description.size() || a.description != b.description
            || a.imageFile != b.imageFile)
            return QStringLiteral("the view \"%1\" (group \"%2\", \"%3\") read as group \"%4\", \"%5\"")
                .arg(b.name, b.group, b.description, a.group, a.description);
    }
    // An empty text means no difference, which is what the caller tests for.
    return QString();
}

// Counts by looking at the handles' loaded state. The prefix ends in "Data", so control groups,
// which have a digit at that place, are left out.
int benchSavedViewsStatesLoaded(Project *project)
{
    int loaded = 0;
    const auto &groups = project->pdmProject()->objectAttributeGroups();
    for (auto it = groups.constBegin(); it != groups.constEnd(); ++it)
        if (it.key().startsWith(QLatin1String("SavedViewsStateData")) && it.value().isLoaded())
            ++loaded;
    return loaded;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int views = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 500;
    const int stateKeys = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 60;
    QTextStream out(stdout);
    QString message;
    if (!UnitManager::instance().init(QStringLiteral(ZORNA_CONFIG_DIR), QStringLiteral("udunits2.xml"),
                                      QStringLiteral("pdmUnits.lua"), false, &message)) {
        out << message << "\n";
        return 1;
    }
    PdmfmAppFolders folders;
    ApplicationBody::registerFileKinds(&folders);
    ProjectManager manager(&folders);
    // Registered under the same name as the dbType parameter, and before the project is created.
    manager.registerDAOFactory(QStringLiteral("SQLite"), &SQLiteProjectDAO::factory);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Visoes.zrn"));
    if (!manager.newProject(file, benchSavedViewsParameters(QStringLiteral("Visoes")), message)) {
        out << message << "\n";
        return 1;
    }
    benchSavedViewsFill(manager.project(), views, stateKeys);
    // The views have to reach the disk and the project be closed, or the rounds would find objects
    // still in memory.
    if (!manager.saveProject(message)) {
        out << message << "\n";
        return 1;
    }
    manager.closeProject(true);
    out << "database " << QFileInfo(dir.filePath(QStringLiteral("Visoes/Visoes.zdb"))).size() / 1024 << " KiB, "
        << views << " views of " << stateKeys << " layout keys\n";

    // Locals are destroyed in reverse order, so the dock goes before the manager it was given, and
    // the manager before its window.
    QWidget window;
    SavedViewsManager savedViews(nullptr, false, false, &window);
    SavedViewsDock dock(&savedViews);
    qint64 floorNs = -1;
    qint64 loadNs = -1;
    qint64 dockNs = -1;
    int statesLoaded = -1;
    int listed = 0;
    BenchOutputCheck check;
    QMap<QString, SavedViewsData> plain;
    for (int round = 0; round < 5; ++round) {
        // Floor and measured run each on a freshly opened project: nothing loaded before.
        if (!manager.openProject(file, message)) {
            out << message << "\n";
            return 1;
        }
        QElapsedTimer timer;
        timer.start();
        const int found = benchSavedViewsFloor(manager.project(), &plain);
        const qint64 floorRound = timer.nsecsElapsed();
        manager.closeProject(true);
        // A floor that misses views would be too fast to compare with, so the run ends here.
        if (found != views) {
            out << "floor found " << found << " views\n";
            return 1;
        }
        // Reopened so that the manager does not profit from the groups the floor has just loaded.
        if (!manager.openProject(file, message)) {
            out << message << "\n";
            return 1;
        }
        timer.start();
        if (!savedViews.setProject(manager.project(), message)) {
            out << message << "\n";
            return 1;
        }
        const qint64 loadRound = timer.nsecsElapsed();
        // Compared in the first round alone, after the load time has been taken, so it costs the
        // figures nothing.
        if (round == 0) {
            const QString differ = benchSavedViewsDiffer(savedViews.savedViews(), plain);
            check.expect(differ.isEmpty(), "%s", qPrintable(differ));
        }
        // Counted before the dock is given the project, so a layout the dock loaded could not be
        // blamed on setProject.
        statesLoaded = benchSavedViewsStatesLoaded(manager.project());
        timer.start();
        dock.setProject(manager.project());
        const qint64 dockRound = timer.nsecsElapsed();
        listed = 0;
        QStandardItemModel *model = dock.model();
        // A top row with children is a group and counts its children. A childless row counts as
        // one view unless its flag in UserRole + 1 is set, in which case it counts as nothing.
        // With 500 views: 3 x 125 grouped plus 125 loose rows.
        for (int row = 0; row < model->rowCount(); ++row)
            listed += model->item(row)->rowCount() > 0 ? model->item(row)->rowCount()
                                                        : (model->item(row)->data(Qt::UserRole + 1).toBool() ? 0 : 1);
        // The dock and the manager let go of the project before it is closed, and pending events
        // run here instead of inside the next round's timing.
        dock.setProject(nullptr);
        savedViews.setProject(nullptr, message);
        manager.closeProject(true);
        QCoreApplication::processEvents();
        // Negative marks the first round; after that the smallest time of each kind is kept.
        floorNs = floorNs < 0 ? floorRound : qMin(floorNs, floorRound);
        loadNs = loadNs < 0 ? loadRound : qMin(loadNs, loadRound);
        dockNs = dockNs < 0 ? dockRound : qMin(dockNs, dockRound);
    }
    // The divisor is held at 1 or more, so a floor of zero nanoseconds cannot divide by zero.
    out << "setProject: " << loadNs / 1000000.0
        << " ms; floor (the control groups' fields read directly): " << floorNs / 1000000.0
        << " ms; ratio " << double(loadNs) / double(qMax<qint64>(1, floorNs)) << "\n";
    out << "layout groups loaded by setProject: " << statesLoaded << " of " << views << "\n";
    out << "dock filled: " << dockNs / 1000000.0 << " ms, " << listed << " views listed\n";
    // The stream buffers its text, so it is written out before the checks report.
    out.flush();
    // Both checks use the values of the last round, since each round overwrites them.
    check.expect(statesLoaded == 0, "setProject loaded %d layouts", statesLoaded);
    check.expect(listed == views, "the dock lists %d views of %d", listed, views);
    check.report();
    return check.exitCode();
}
