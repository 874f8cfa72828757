// Opening a project with many saved views: the manager reads the small control groups only,
// never a view's layout; then the dock is filled.
//   bench_savedViews [views=500] [stateKeys=60]
#include "applicationBody.h"
#include "pdmDataManager.h"
#include "pdmObject.h"
#include "pdmProject.h"
#include "pdmfmAppFolders.h"
#include "project.h"
#include "projectManager.h"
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

QMap<QString, QString> benchSavedViewsParameters(const QString &base)
{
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
        control->addObjectAttribute(QStringLiteral("group"), v % 4 == 0 ? QString() : groups.at(v % 3));
        control->addObjectAttribute(QStringLiteral("author"), QStringLiteral("ana"));
        control->addObjectAttribute(QStringLiteral("date"), QDateTime::currentDateTime());
        control->addObjectAttribute(QStringLiteral("chAuthor"), QStringLiteral("ana"));
        control->addObjectAttribute(QStringLiteral("chDate"), QDateTime::currentDateTime());
        control->addObjectAttribute(QStringLiteral("desc"), QStringLiteral("Descrição da visão %1").arg(v));
        control->addObjectAttribute(QStringLiteral("imgFile"), QString());
        root->addObjectAttributeGroup(QStringLiteral("SavedViewsState%1").arg(v), PdmBaseObjectHandle(control));
        auto state = dm->createShared(new PdmBaseObject(PdmId()));
        for (int k = 0; k < stateKeys; ++k)
            state->addObjectAttribute(QStringLiteral("Page1_Key%1").arg(k), QByteArray(200, char('a' + k % 26)));
        root->addObjectAttributeGroup(QStringLiteral("SavedViewsStateData%1").arg(v), PdmBaseObjectHandle(state));
        indexes.append(QString::number(v));
    }
    root->addObjectAttribute(QStringLiteral("SavedViewsIndexList"), indexes.join(QLatin1Char(';')));
    root->addObjectAttribute(QStringLiteral("SavedViewsGroupList"), groups.join(QLatin1Char(';')));
}

// What any reader of the views must do at least: load each control group and read its name.
int benchSavedViewsFloor(Project *project)
{
    PdmProject *root = project->pdmProject().data();
    const QStringList indexes =
        root->objectAttribute(QStringLiteral("SavedViewsIndexList")).toString().split(QLatin1Char(';'));
    int found = 0;
    for (const QString &index : indexes) {
        const auto group = root->objectAttributeGroup(QStringLiteral("SavedViewsState") + index);
        found += group && !group->objectAttribute(QStringLiteral("name")).toString().isEmpty() ? 1 : 0;
    }
    return found;
}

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
    manager.registerDAOFactory(QStringLiteral("SQLite"), &SQLiteProjectDAO::factory);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Visoes.zrn"));
    if (!manager.newProject(file, benchSavedViewsParameters(QStringLiteral("Visoes")), message)) {
        out << message << "\n";
        return 1;
    }
    benchSavedViewsFill(manager.project(), views, stateKeys);
    if (!manager.saveProject(message)) {
        out << message << "\n";
        return 1;
    }
    manager.closeProject(true);
    out << "database " << QFileInfo(dir.filePath(QStringLiteral("Visoes/Visoes.zdb"))).size() / 1024 << " KiB, "
        << views << " views of " << stateKeys << " layout keys\n";

    QWidget window;
    SavedViewsManager savedViews(nullptr, false, false, &window);
    SavedViewsDock dock(&savedViews);
    qint64 floorNs = -1;
    qint64 loadNs = -1;
    qint64 dockNs = -1;
    int statesLoaded = -1;
    int listed = 0;
    for (int round = 0; round < 5; ++round) {
        // Floor and measured run each on a freshly opened project: nothing loaded before.
        if (!manager.openProject(file, message)) {
            out << message << "\n";
            return 1;
        }
        QElapsedTimer timer;
        timer.start();
        const int found = benchSavedViewsFloor(manager.project());
        const qint64 floorRound = timer.nsecsElapsed();
        manager.closeProject(true);
        if (found != views) {
            out << "floor found " << found << " views\n";
            return 1;
        }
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
        statesLoaded = benchSavedViewsStatesLoaded(manager.project());
        timer.start();
        dock.setProject(manager.project());
        const qint64 dockRound = timer.nsecsElapsed();
        listed = 0;
        QStandardItemModel *model = dock.model();
        for (int row = 0; row < model->rowCount(); ++row)
            listed += model->item(row)->rowCount() > 0 ? model->item(row)->rowCount()
                                                        : (model->item(row)->data(Qt::UserRole + 1).toBool() ? 0 : 1);
        dock.setProject(nullptr);
        savedViews.setProject(nullptr, message);
        manager.closeProject(true);
        QCoreApplication::processEvents();
        floorNs = floorNs < 0 ? floorRound : qMin(floorNs, floorRound);
        loadNs = loadNs < 0 ? loadRound : qMin(loadNs, loadRound);
        dockNs = dockNs < 0 ? dockRound : qMin(dockNs, dockRound);
    }
    out << "setProject: " << loadNs / 1000000.0 << " ms; floor (control groups read directly): " << floorNs / 1000000.0
        << " ms; ratio " << double(loadNs) / double(qMax<qint64>(1, floorNs)) << "\n";
    out << "layout groups loaded by setProject: " << statesLoaded << " of " << views << "\n";
    out << "dock filled: " << dockNs / 1000000.0 << " ms, " << listed << " views listed\n";
    return statesLoaded == 0 && listed == views ? 0 : 1;
}
