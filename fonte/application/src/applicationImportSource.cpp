#include "applicationImportSource.h"

#include "callStack.h"
#include "importProjectSource.h"
#include "pdmdbIntegrityCheck.h"
#include "pdmuUndoManager.h"
#include "project.h"
#include "projectManager.h"
#include "projectTreeItemType.h"
#include "projectTreeModel.h"
#include "sqliteProjectDAO.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QIdentityProxyModel>
#include <QProgressDialog>
#include <QSet>

#include <memory>

namespace {

// The tree of the other project as the import shows it: checks only, no renames, no drags (an
// edit would be an undo command about a project that is closed afterwards).
class AppImportTree : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return QIdentityProxyModel::flags(index)
               & ~(Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        return role == Qt::CheckStateRole && QIdentityProxyModel::setData(index, value, role);
    }

    Qt::DropActions supportedDropActions() const override { return Qt::IgnoreAction; }
    Qt::DropActions supportedDragActions() const override { return Qt::IgnoreAction; }
};

class AppImportSource : public ImportProjectSource
{
public:
    AppImportSource(std::unique_ptr<ProjectManager> manager, bool wellFolders) : m_manager(std::move(manager))
    {
        bool kinds[ProjectTreeItemTypeCount] = {};
        for (int kind : {WellItemType, CurveGroupItemType, CurveItemType, MarkerItemType, LayerItemType})
            kinds[kind] = true;
        QSet<QString> filters[ProjectTreeItemTypeCount];
        if (!wellFolders) {
            filters[MarkerRootItemType].insert(QStringLiteral("GlobalMarkerRoot"));
            filters[LayerRootItemType].insert(QStringLiteral("GlobalLayerRoot"));
        }
        m_model = std::make_unique<ProjectTreeModel>(m_manager->project(), kinds, filters, nullptr, true);
        m_tree = std::make_unique<AppImportTree>();
        m_tree->setSourceModel(m_model.get());
    }

    ~AppImportSource() override
    {
        m_tree.reset();
        m_model.reset();
        // The open project's undo history stays.
        m_manager->closeProject(false);
    }

    Project *project() const override { return m_manager->project(); }
    QAbstractItemModel *treeModel() const override { return m_tree.get(); }
    bool changedOnDisk(QString *why) const override
    {
        auto *dao = qobject_cast<SQLiteProjectDAO *>(m_manager->projectDAO());
        return dao && dao->database() && dao->database()->openStateChanged(why);
    }

private:
    std::unique_ptr<ProjectManager> m_manager;
    std::unique_ptr<ProjectTreeModel> m_model;
    std::unique_ptr<AppImportTree> m_tree;
};

// SQLite's check of the source's pages, before anything of it is offered: the open reads only
// what it needs, and damaged pages read later would bring wrong or missing values into the open
// project. Its cost is told by a progress box while the window goes on being painted; empty
// when the file is sound, else why nothing of it is imported.
QString appCheckImportSource(const QString &database, bool *damaged = nullptr)
{
    CALL_STACK_SCOPE("appCheckImportSource");
    PdmDbIntegrityCheck check(database);
    check.start();
    if (!check.isFinished()) {
        QProgressDialog progress(QCoreApplication::translate("ApplicationImportSource", "Verificando a base de dados:")
                                     + QLatin1Char('\n') + QDir::toNativeSeparators(database),
                                 QCoreApplication::translate("ApplicationImportSource", "Cancelar"), 0, 0,
                                 QApplication::activeWindow());
        progress.setWindowTitle(QCoreApplication::translate("ApplicationImportSource", "Importação de dado(s) de projeto."));
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(400);
        // Counts the wait from here: shown once it lasts.
        progress.setValue(0);
        QEventLoop loop;
        QObject::connect(&check, &PdmDbIntegrityCheck::finished, &loop, &QEventLoop::quit);
        QObject::connect(&progress, &QProgressDialog::canceled, &loop, &QEventLoop::quit);
        if (!check.isFinished())
            loop.exec();
        if (!check.isFinished())
            return QCoreApplication::translate("ApplicationImportSource", "Operação cancelada pelo usuário.");
    }
    const QString native = QDir::toNativeSeparators(database);
    if (damaged)
        *damaged = !check.problems().isEmpty();
    if (!check.problems().isEmpty())
        return QCoreApplication::translate("ApplicationImportSource",
                                           "A base de dados %1 do projeto está danificada; nada foi importado dela.\n%2")
            .arg(native, check.problems());
    if (!check.notChecked().isEmpty())
        return QCoreApplication::translate("ApplicationImportSource",
                                           "A base de dados %1 do projeto não pôde ser verificada; nada foi importado "
                                           "dela.\n%2")
            .arg(native, check.notChecked());
    return QString();
}

// The database file a project file names; empty when it names none.
QString appImportSourceDatabase(const QString &projectFile)
{
    CALL_STACK_SCOPE("appImportSourceDatabase");
    QMap<QString, QString> parameters;
    QString ignored;
    ProjectManager reader(nullptr);
    if (!reader.loadProjectFile(projectFile, parameters, ignored))
        return QString();
    if (!parameters.contains(QStringLiteral("projectBasePath")))
        parameters.insert(QStringLiteral("projectBasePath"), QFileInfo(projectFile).absolutePath());
    SQLiteProjectDAO named(nullptr);
    if (!named.setDbParameters(parameters, &ignored) || !QFileInfo(named.databaseFileName()).isFile())
        return QString();
    return named.databaseFileName();
}

ImportProjectSource *appOpenImportSource(Project *destination, const QString &file, bool wellFolders,
                                         QString *message)
{
    CALL_STACK_SCOPE("appOpenImportSource");
    if (!destination)
        return nullptr;
    auto manager = std::make_unique<ProjectManager>(destination->appFolders());
    manager->registerDAOFactory(QStringLiteral("SQLite"), &SQLiteProjectDAO::factory);
    // The import only reads: a project open in another window is read all the same.
    manager->setOpenForReading(true);
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    const bool wasClean = stack->isClean();
    QString error;
    const bool opened = manager->openProject(file, error);
    // Reading the other project never makes the open one look changed.
    if (wasClean && !stack->isClean())
        stack->setClean();
    if (!opened || !manager->project()) {
        // Damage the open met before the page check could run is told as damage, with SQLite's
        // report, whatever step of the open read the damaged page.
        const QString database = opened ? QString() : appImportSourceDatabase(file);
        bool damaged = false;
        const QString damage = database.isEmpty() ? QString() : appCheckImportSource(database, &damaged);
        if (message)
            *message = damaged ? damage : error;
        return nullptr;
    }
    if (auto *dao = qobject_cast<SQLiteProjectDAO *>(manager->projectDAO())) {
        const QString damage = appCheckImportSource(dao->databaseFileName());
        if (!damage.isEmpty()) {
            manager->closeProject(false);
            if (wasClean && !stack->isClean())
                stack->setClean();
            if (message)
                *message = damage;
            return nullptr;
        }
    }
    return new AppImportSource(std::move(manager), wellFolders);
}

} // namespace

void applicationRegisterImportSource()
{
    CALL_STACK_SCOPE("applicationRegisterImportSource");
    importSetProjectSourceOpener(&appOpenImportSource);
}
