#include "sqliteProjectDAO.h"

#include "callStack.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmSemanticManager.h"
#include "pdmdbIntegrityCheck.h"
#include "pdmfmAppFolders.h"
#include "pdmfmFileManager.h"
#include "platformSaveFile.h"
#include "project.h"
#include "projectLockFile.h"
#include "projectManager.h"
#include "projectWarning.h"
#include "qtBusyProgressBar.h"
#include "qtOptionalMessageBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCursor>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QScopeGuard>
#include <QTemporaryFile>
#include <QtDebug>

#include <unistd.h>

// The database layer's busy indicator shown on the shell's progress bar, with the wait cursor.
class SQLiteProjectDAOProgress : public PdmDbProgress
{
public:
    QtBusyProgressBar *bar = nullptr;
    void start(const QString &label) override
    {
        if (bar)
            bar->start(label);
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    void stop() override
    {
        QGuiApplication::restoreOverrideCursor();
        if (bar)
            bar->stop();
    }
};

namespace {

QString sqliteProjectDAONative(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Copies through a temporary file in the target's folder, renamed only once complete.
bool sqliteProjectDAOCopyFile(const QString &source, const QString &target, QString *error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = in.errorString();
        return false;
    }
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        *error = out.errorString();
        return false;
    }
    QByteArray chunk;
    while (!(chunk = in.read(4 * 1024 * 1024)).isEmpty()) {
        if (out.write(chunk) != chunk.size()) {
            *error = out.errorString();
            out.cancelWriting();
            return false;
        }
    }
    if (in.error() != QFileDevice::NoError) {
        *error = in.errorString();
        out.cancelWriting();
        return false;
    }
    return platformCommitSaveFile(out, error);
}

// The database the connection has open (not whatever its path names now), under a temporary
// name in the target's folder renamed only once complete; without a connection, the file.
bool sqliteProjectDAOCopyOpen(PdmDbSQLite *db, const QString &source, const QString &target,
                              QString *error)
{
    if (!db)
        return sqliteProjectDAOCopyFile(source, target, error);
    QString partial;
    {
        QTemporaryFile name(target + QStringLiteral(".XXXXXX"));
        if (!name.open()) {
            *error = name.errorString();
            return false;
        }
        partial = name.fileName();
    }
    QString copyError;
    if (!db->copyOpenDatabase(partial, copyError)) {
        *error = copyError;
        return false;
    }
    QFile copy(partial);
    if (!copy.rename(target)) {
        *error = copy.errorString();
        QFile::remove(partial);
        return false;
    }
    return true;
}

// The first value a query gives, read without opening the project; empty when there is none.
QString sqliteProjectDAOPeek(const QString &file, const QString &sql, const QString &bound = QString())
{
    static int counter = 0;
    const QString name = QStringLiteral("SQLiteProjectDAO_peek_%1").arg(++counter);
    QString value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            query.prepare(sql);
            if (!bound.isNull())
                query.addBindValue(bound);
            if (query.exec() && query.next())
                value = query.value(0).toString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return value;
}

// The stored model version, read without opening the project; empty when there is none.
QString sqliteProjectDAOStoredModel(const QString &file)
{
    return sqliteProjectDAOPeek(file, QStringLiteral("SELECT value FROM Version WHERE name = ?"),
                                QStringLiteral("MODEL_VERSION"));
}

// A new project stopped before its first save: the file holds the schema and no project.
bool sqliteProjectDAONeverSaved(const QString &file)
{
    return !sqliteProjectDAOStoredModel(file).isEmpty()
           && sqliteProjectDAOPeek(file, QStringLiteral("SELECT count(*) FROM Project")) == QLatin1String("0");
}

// A save as that completed names its database from its project file, and the database holds a
// project: a marker left beside it (its removal failed) says nothing of leftovers.
bool sqliteProjectDAOCompleteProject(const QString &databaseFile, const QString &projectFile)
{
    if (projectFile.isEmpty() || !QFileInfo(projectFile).isFile() || !QFileInfo(databaseFile).isFile())
        return false;
    QMap<QString, QString> parameters;
    QString message;
    ProjectManager reader(nullptr);
    if (!reader.loadProjectFile(projectFile, parameters, message))
        return false;
    if (!parameters.contains(QStringLiteral("projectBasePath")))
        parameters.insert(QStringLiteral("projectBasePath"), QFileInfo(projectFile).absolutePath());
    SQLiteProjectDAO named(nullptr);
    if (!named.setDbParameters(parameters, &message)
        || PdmfmFileManager::canonicalPath(named.databaseFileName()) != PdmfmFileManager::canonicalPath(databaseFile))
        return false;
    return !sqliteProjectDAOPeek(databaseFile, QStringLiteral("SELECT id FROM Project")).isEmpty();
}

}

PdmDbSQLiteWrapper::PdmDbSQLiteWrapper(ProjectDAO *dao, const QString &fileName, PdmDataManager *dataManager)
    : PdmDbSQLite(fileName, dataManager), dao(dao)
{
    CALL_STACK_SCOPE("PdmDbSQLiteWrapper::PdmDbSQLiteWrapper");
}

PdmDbSQLiteWrapper::~PdmDbSQLiteWrapper()
{
    CALL_STACK_SCOPE("PdmDbSQLiteWrapper::~PdmDbSQLiteWrapper");
}

int PdmDbSQLiteWrapper::updateScriptList(const QString &storedVersion, QStringList &scripts, QString &error)
{
    CALL_STACK_SCOPE("PdmDbSQLiteWrapper::updateScriptList");
    Q_UNUSED(storedVersion)
    dao->fillMissingVersionAttributes(&versionMap());
    const int result = dao->getUpdateSchemaScripts(versionMap(), &scripts, &error);
    // The scripts change the file in place: the user keeps the file as it was.
    if (result == 2) {
        if (auto *sqlite = qobject_cast<SQLiteProjectDAO *>(dao)) {
            if (!sqlite->backupBeforeUpdate(&error))
                return 0;
        }
    }
    return result;
}

SQLiteProjectDAO::SQLiteProjectDAO(Project *project) : project(project), m_progress(new SQLiteProjectDAOProgress)
{
    CALL_STACK_SCOPE("SQLiteProjectDAO::SQLiteProjectDAO");
}

SQLiteProjectDAO::~SQLiteProjectDAO()
{
    CALL_STACK_SCOPE("SQLiteProjectDAO::~SQLiteProjectDAO");
    delete db;
    delete m_progress;
}

ProjectDAO *SQLiteProjectDAO::factory(Project *project)
{
    CALL_STACK_SCOPE("SQLiteProjectDAO::factory");
    return new SQLiteProjectDAO(project);
}

QString SQLiteProjectDAO::dbType() const
{
    CALL_STACK_SCOPE("SQLiteProjectDAO::dbType");
    return QStringLiteral("SQLite");
}

const QMap<QString, QString> &SQLiteProjectDAO::parameters() const
{
    CALL_STACK_SCOPE("SQLiteProjectDAO::parameters");
    return m_parameters;
}

QMap<QString, QString> &SQLiteProjectDAO::versionAttributes()
{
    CALL_STACK_SCOPE("SQLiteProjectDAO::versionAttributes");
    return db ? db->versionMap() : m_emptyVersions;
}

QString SQLiteProjectDAO::dataDir() const
{
    CALL_STACK_SCOPE("SQLiteProjectDAO::dataDir");
    return dbDir;
}

QString SQLiteProjectDAO::databaseFileName() const
{
    CALL_STACK_SCOPE("SQLiteProjectDAO::databaseFileName");
    return dbFileName;
}

bool SQLiteProjectDAO::lazy() const
{
    CALL_STACK_SCOPE("SQLiteProjectDAO::lazy");
    return lazyMode;
}

PdmDbSQLiteWrapper *SQLiteProjectDAO::database() const
{
    CALL_STACK_SCOPE("SQLiteProjectDAO::database");
    return db;
}

QString SQLiteProjectDAO::backupFileName() const
{
    CALL_STACK_SCOPE("SQLiteProjectDAO::backupFileName");
    return m_backupFileName;
}

void SQLiteProjectDAO::setProgressBar(QtBusyProgressBar *bar)
{
    CALL_STACK_SCOPE("SQLiteProjectDAO::setProgressBar");
    ProjectDAO::setProgressBar(bar);
    m_progress->bar = bar;
}

QString SQLiteProjectDAO::lockFileName() const
{
    CALL_STACK_SCOPE("SQLiteProjectDAO::lockFileName");
    return m_lock ? m_lock->fileName() : ProjectLockFile(dbFileName).fileName();
}

QString SQLiteProjectDAO::saveAsMarkerFileName() const
{
    CALL_STACK_SCOPE("SQLiteProjectDAO::saveAsMarkerFileName");
    return dbFileName + QStringLiteral("-saveas");
}

bool SQLiteProjectDAO::saveAsWasCutOff(const QString &databaseFile, const QString &projectFile)
{
    CALL_STACK_SCOPE("SQLiteProjectDAO::saveAsWasCutOff");
    return QFileInfo(databaseFile + QStringLiteral("-saveas")).isFile()
           && !sqliteProjectDAOCompleteProject(databaseFile, projectFile);
}

bool SQLiteProjectDAO::lockDatabase(QString *error, bool forOpen)
{
    CALL_STACK_SCOPE("SQLiteProjectDAO::lockDatabase");
    if (m_lock)
        return true;
    auto lock = std::make_unique<ProjectLockFile>(dbFileName);
    switch (lock->tryLock(forOpen)) {
    case ProjectLockFile::Locked:
        if (!lock->notice().isEmpty())
            projectWarn(tr("Aviso"), lock->notice());
        m_lock = std::move(lock);
        m_lockUnavailable = false;
        m_lockDiskFull = false;
        return true;
    case ProjectLockFile::Unavailable:
        // Nothing can be saved there either: the open says so.
        m_lockUnavailable = true;
        m_lockDiskFull = lock->diskFull();
        return true;
    case ProjectLockFile::Held:
    case ProjectLockFile::Unreadable:
    case ProjectLockFile::Failed:
        break;
    }
    *error = lock->message();
    return false;
}

void SQLiteProjectDAO::unlockDatabase()
{
    CALL_STACK_SCOPE("SQLiteProjectDAO::unlockDatabase");
    m_lock.reset();
}

bool SQLiteProjectDAO::removeSaveAsMarker(QString *failure)
{
    CALL_STACK_SCOPE("SQLiteProjectDAO::removeSaveAsMarker");
    const bool made = m_madeSaveAsMarker;
    m_madeSaveAsMarker = false;
    QFile marker(saveAsMarkerFileName());
    if (!made || marker.remove() || !marker.exists())
        return true;
    if (failure)
        *failure = marker.errorString();
    return false;
}

bool SQLiteProjectDAO::lockStorage(QString *error)
{
    CALL_STACK_SCOPE("SQLiteProjectDAO::lockStorage");
    // A folder that is not there yet is nobody's; createAndSave locks once it made it.
    if (!QFileInfo(dbDir).isDir())
        return true;
    return lockDatabase(error, false);
}

QString SQLiteProjectDAO::createAndSaveCompleted()
{
    CALL_STACK_SCOPE("SQLiteProjectDAO::createAndSaveCompleted");
    QString failure;
    if (!removeSaveAsMarker(&failure))
        return tr("O projeto foi salvo, mas o arquivo %1, que marcava o \"Salvar como\" em andamento, não pôde ser "
                  "removido (%2). Remova-o quando puder.")
            .arg(sqliteProjectDAONative(saveAsMarkerFileName()), failure);
    // A marker back after a power cut is judged by the project it lies beside.
    PdmDbSQLite::syncToDisk(dbDir);
    return QString();
}

QString SQLiteProjectDAO::readOnlyReason() const
{
    CALL_STACK_SCOPE("SQLiteProjectDAO::readOnlyReason");
    const QString tail = tr("o projeto pode ser consultado, mas suas alterações não poderão ser salvas nele. Use "
                            "\"Salvar como\" para gravá-lo em outro lugar.");
    // SQLite writes its journal beside the database: the folder must take new files.
    const QString folder = QFileInfo(dbFileName).path();
    if (m_lockDiskFull)
        return tr("O disco do diretório %1 do projeto está cheio: %2").arg(sqliteProjectDAONative(folder), tail);
    if (m_lockUnavailable || !QFileInfo(folder).isWritable())
        return tr("O diretório %1 do projeto é somente leitura: %2").arg(sqliteProjectDAONative(folder), tail);
    // Asked without opening the file: closing a descriptor of it would drop every lock SQLite
    // holds on it here. A database gone is the save's to tell.
    const QByteArray path = QFile::encodeName(dbFileName);
    if (::access(path.constData(), F_OK) == 0 && ::access(path.constData(), W_OK) != 0)
        return tr("A base de dados %1 do projeto é somente leitura: %2").arg(sqliteProjectDAONative(dbFileName), tail);
    return QString();
}

bool SQLiteProjectDAO::nothingToWrite() const
{
    CALL_STACK_SCOPE("SQLiteProjectDAO::nothingToWrite");
    // Only the page check is waited for: once it ended, a save goes as always (and is refused
    // when it found damage).
    if (!m_check || m_check->isFinished() || isForReading() || !db || db->isNewDatabase() || m_fullSaveNeeded
        || !project || !project->dataManager())
        return false;
    PdmDataManager *dm = project->dataManager();
    return !dm->isModified() && !(dm->semanticManager() && dm->semanticManager()->isModified());
}

bool SQLiteProjectDAO::setDbParameters(const QMap<QString, QString> &parameters, QString *error)
{
    CALL_STACK_SCOPE("SQLiteProjectDAO::setDbParameters");
    m_parameters = parameters;
    dbFileName = parameters.value(QStringLiteral("dbFileName"));
    if (dbFileName.isEmpty()) {
        *error = tr("Parâmetro dbFileName ausente.");
        return false;
    }
    dbDir = parameters.value(QStringLiteral("dbDir"));
    if (dbDir.isEmpty()) {
        *error = tr("Parâmetro dbDir ausente.");
        return false;
    }
    if (parameters.value(QStringLiteral("lazyMode")) == QLatin1String("false"))
        lazyMode = false;
    if (QDir::isRelativePath(dbFileName) || QDir::isRelativePath(dbDir)) {
        const QString base = parameters.value(QStringLiteral("projectBasePath"));
        if (base.isEmpty()) {
            *error = tr("Parâmetro dbDir/dbFileName contém paths relativos e projectBasePath ausente.");
            return false;
        }
        if (QDir::isRelativePath(dbFileName))
            dbFileName = QDir::cleanPath(base + QLatin1Char('/') + dbFileName);
        if (QDir::isRelativePath(dbDir))
            dbDir = QDir::cleanPath(base + QLatin1Char('/') + dbDir);
    }
    dbFileName = QDir::cleanPath(dbFileName);
    dbDir = QDir::cleanPath(dbDir);
    return true;
}

bool SQLiteProjectDAO::create(QString *error)
{
    CALL_STACK_SCOPE("SQLiteProjectDAO::create");
    if (QFileInfo::exists(dbFileName)) {
        // A database open elsewhere is never offered for deletion.
        if (!lockDatabase(error, false))
            return false;
        // Another project's data may be in that file: only an answer given now deletes it.
        QMessageBox::StandardButton answer;
        {
            ArrowCursorGuard arrow;
            answer = QMessageBox::warning(nullptr, tr("Criar projeto"),
                                          tr("O arquivo %1 já existe e será apagado.\nTodos os dados nele "
                                             "contidos serão perdidos.\n\nDeseja apagá-lo?")
                                              .arg(sqliteProjectDAONative(dbFileName)),
                                          QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        }
        if (answer != QMessageBox::Yes) {
            *error = tr("Operação cancelada pelo usuário.");
            return false;
        }
    }
    bool madeDir = false;
    if (!QFileInfo(dbDir).isDir()) {
        if (!QDir().mkpath(dbDir)) {
            *error = tr("Erro criando diretório %1").arg(sqliteProjectDAONative(dbDir));
            return false;
        }
        madeDir = true;
    }
    QString folderError;
    if (project && project->appFolders() && !project->appFolders()->createSubfolders(dbDir, folderError)) {
        *error = folderError;
        unlockDatabase();
        if (madeDir)
            QDir().rmdir(dbDir);
        return false;
    }
    if (!lockDatabase(error, false)) {
        if (madeDir) {
            QString ignored;
            removeNew(true, &ignored);
        }
        return false;
    }
    if (QFileInfo::exists(dbFileName) && !QFile::remove(dbFileName)) {
        *error = tr("Erro removendo arquivo anterior %1").arg(sqliteProjectDAONative(dbFileName));
        return false;
    }
    return createDatabaseFile(madeDir, error);
}

bool SQLiteProjectDAO::createDatabaseFile(bool madeDir, QString *error)
{
    CALL_STACK_SCOPE("SQLiteProjectDAO::createDatabaseFile");
    delete db;
    db = new PdmDbSQLiteWrapper(this, dbFileName, project->dataManager());
    db->setProgressBar(m_progress);
    fillVersionAttributesMap(true, &db->versionMap());
    QString dbError;
    if (db->createDatabase(dbError)) {
        if (m_lock)
            m_lock->recordIdentity();
        PdmSharedProject root = project->pdmProject();
        if (!root) {
            root = project->dataManager()->createShared(new PdmProject());
            project->setProject(root);
        }
        db->setProject(root);
        createdDir = madeDir;
        return true;
    }
    *error = dbError;
    QString removeError;
    if (!removeNew(madeDir, &removeError))
        *error += tr("\n\nErro removendo estrutura de armazenamento criada: %1\n").arg(removeError);
    return false;
}

bool SQLiteProjectDAO::removeNew(bool removeFolder, QString *error)
{
    CALL_STACK_SCOPE("SQLiteProjectDAO::removeNew");
    delete db;
    db = nullptr;
    // The journal SQLite may leave goes with the file. The marker goes last: what could not be
    // removed is then known as this save as's own to the next one onto this name (in this
    // window or another), which takes it over.
    QStringList failures;
    for (const QString &left : {dbFileName, dbFileName + QStringLiteral("-journal")}) {
        if (QFileInfo::exists(left) && !QFile::remove(left))
            failures << (left == dbFileName ? tr("Erro removendo base de dados %1") : tr("Erro removendo arquivo %1"))
                            .arg(sqliteProjectDAONative(left));
    }
    if (!failures.isEmpty()) {
        m_madeSaveAsMarker = false;
        unlockDatabase();
        *error = failures.join(QLatin1Char('\n'));
        return false;
    }
    removeSaveAsMarker();
    unlockDatabase();
    if (removeFolder) {
        if (project && project->appFolders() && !project->appFolders()->removeSubfolders(dbDir, *error))
            return false;
        if (!QDir().rmdir(dbDir)) {
            *error = tr("Erro removendo diretório %1").arg(sqliteProjectDAONative(dbDir));
            return false;
        }
    }
    return true;
}

bool SQLiteProjectDAO::removeCreatedStorage(QString *error)
{
    CALL_STACK_SCOPE("SQLiteProjectDAO::removeCreatedStorage");
    return removeNew(createdDir, error);
}

bool SQLiteProjectDAO::undoCreateAndSave(ProjectDAO *current, QString *error)
{
    CALL_STACK_SCOPE("SQLiteProjectDAO::undoCreateAndSave");
    auto *source = qobject_cast<SQLiteProjectDAO *>(current);
    if (source && source->db && db && source->db != db) {
        // The handles' bridges and the model's services go back to the current file.
        source->db->updateBridges(*db);
        source->db->installPersistenceServices();
        // The copy's save took the change marks: the current file gets the whole model next.
        source->m_fullSaveNeeded = true;
    }
    return removeNew(createdDir, error);
}

bool SQLiteProjectDAO::backupBeforeUpdate(QString *error)
{
    CALL_STACK_SCOPE("SQLiteProjectDAO::backupBeforeUpdate");
    if (!m_backupFileName.isEmpty())
        return true;
    const QFileInfo info(dbFileName);
    const QMap<QString, QString> versions = db ? db->versionMap() : QMap<QString, QString>();
    const QString stem = info.absolutePath() + QLatin1Char('/') + info.completeBaseName()
                         + QStringLiteral(".backup-s%1-m%2")
                               .arg(versions.value(QStringLiteral("SCHEMA_VERSION")),
                                    versions.value(QStringLiteral("MODEL_VERSION")));
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QString target = stem + suffix;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = stem + QStringLiteral("-%1").arg(n) + suffix;
    QString copyError;
    // On disk, its name too, before the conversion changes the file in place.
    const bool copied = sqliteProjectDAOCopyOpen(db, dbFileName, target, &copyError);
    if (copied && !PdmDbSQLite::syncToDisk(info.absolutePath())) {
        QFile::remove(target);
        copyError = tr("a cópia não pôde ser gravada no disco");
    }
    if (!copied || !copyError.isEmpty()) {
        *error = tr("Erro criando cópia de segurança %1 antes da atualização:\n%2")
                     .arg(sqliteProjectDAONative(target), copyError);
        return false;
    }
    m_backupFileName = target;
    return true;
}

bool SQLiteProjectDAO::load(bool *unchanged, QString *error)
{
    CALL_STACK_SCOPE("SQLiteProjectDAO::load");
    *unchanged = true;
    if (!QFileInfo::exists(dbFileName)) {
        *error = tr("Arquivo %1 não encontrado").arg(sqliteProjectDAONative(dbFileName));
        return false;
    }
    // A FIFO or a device would block the open or read as anything; a folder is no database.
    if (!QFileInfo(dbFileName).isFile()) {
        *error = tr("%1 não é um arquivo comum e não pode ser a base de dados do projeto.")
                     .arg(sqliteProjectDAONative(dbFileName));
        return false;
    }
    if (QFileInfo::exists(dbDir) && !QFileInfo(dbDir).isDir()) {
        *error = tr("%1 não é um diretório e não pode ser o diretório de dados do projeto.")
                     .arg(sqliteProjectDAONative(dbDir));
        return false;
    }
    // Before anything reads or converts the file: a project open in another window is not
    // opened here for writing. One opened only to be read takes no lock.
    if (!isForReading() && !lockDatabase(error))
        return false;
    delete db;
    db = new PdmDbSQLiteWrapper(this, dbFileName, project->dataManager());
    db->setProgressBar(m_progress);
    // A model to be converted is read whole: the scripts then meet every object once, whatever
    // path they reach it by.
    bool ok = false;
    const bool older = ProjectVersion::compare(sqliteProjectDAOStoredModel(dbFileName), ProjectVersion::modelVersion(), &ok) < 0
                       || !ok;
    // Read without the lock, another window may save it meanwhile: read from one state.
    db->setKeepsOpenState(isForReading());
    QString dbError;
    PdmSharedProject root = db->loadDatabase(lazyMode && !older, dbError);
    if (!root && !isForReading() && sqliteProjectDAONeverSaved(dbFileName))
        return startAgain(unchanged, error);
    if (!root) {
        // A step of the load that met a damaged page tells only what it was reading: SQLite's
        // page check says whether the file is damaged, and where.
        *error = dbError;
        if (QFileInfo(dbFileName).isFile()) {
            PdmDbIntegrityCheck check(dbFileName);
            check.start();
            if (!check.isFinished()) {
                m_progress->start(tr("Verificando a base de dados:"));
                check.wait();
                m_progress->stop();
            }
            if (!check.problems().isEmpty())
                *error = PdmDbSQLite::damagedOpenText(dbFileName, check.problems());
        }
        return false;
    }
    QMap<QString, QString> &versions = db->versionMap();
    fillMissingVersionAttributes(&versions);
    if (!checkModelFamily(versions, error))
        return false;
    const int state = checkModelVersion(versions, error);
    if (state == 0)
        return false;
    if (state == 1) {
        // Read only: converted in memory, without the question about the file or its copy.
        if (!isForReading() && !userWantsToUpdateProject(versions, true, error))
            return false;
        if (!isForReading() && !backupBeforeUpdate(error))
            return false;
        if (!updateProjectModel(&versions, root, project->dataManager(), error))
            return false;
        if (!m_warnings.isEmpty()) {
            ArrowCursorGuard arrow;
            QMessageBox::information(nullptr, tr("Aviso"), m_warnings.join(QString()), QMessageBox::Ok);
        }
        *unchanged = false;
        // The scripts change objects in every way the model allows: the first save writes the
        // whole model, so that nothing converted depends on change tracking.
        m_fullSaveNeeded = true;
    }
    project->setProject(root);
    // SQLite's page check reads the whole file: it runs beside the open, before the first save.
    if (!isForReading())
        startCheck();
    return true;
}

void SQLiteProjectDAO::startCheck()
{
    CALL_STACK_SCOPE("SQLiteProjectDAO::startCheck");
    m_check = std::make_unique<PdmDbIntegrityCheck>(dbFileName);
    connect(m_check.get(), &PdmDbIntegrityCheck::finished, this, &SQLiteProjectDAO::integrityChecked);
    m_check->start();
}

void SQLiteProjectDAO::yieldToChangeDate()
{
    CALL_STACK_SCOPE("SQLiteProjectDAO::yieldToChangeDate");
    // The unchanged model's pages are not written: the small write of the project's origin goes
    // in while the check is stopped, and the check reads the whole file again after it.
    if (!m_check || m_check->isFinished())
        return;
    m_check.reset();
    m_checkAgain = true;
}

bool SQLiteProjectDAO::startAgain(bool *unchanged, QString *error)
{
    CALL_STACK_SCOPE("SQLiteProjectDAO::startAgain");
    QMessageBox::StandardButton answer;
    {
        ArrowCursorGuard arrow;
        answer = QMessageBox::question(nullptr, tr("Abrir projeto"),
                                       tr("O projeto da base de dados %1 foi criado, mas nunca foi salvo (o programa "
                                          "parou antes da primeira gravação): não há dados nele.\n\nDeseja começar o "
                                          "projeto novamente?")
                                           .arg(sqliteProjectDAONative(dbFileName)),
                                       QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    }
    if (answer != QMessageBox::Yes) {
        *error = tr("O projeto da base de dados %1 foi criado, mas nunca foi salvo: não há dados nele.")
                     .arg(sqliteProjectDAONative(dbFileName));
        return false;
    }
    // As a new project: a new database in its place, saved whole at the first save.
    delete db;
    db = nullptr;
    if (!QFile::remove(dbFileName)) {
        *error = tr("Erro removendo arquivo anterior %1").arg(sqliteProjectDAONative(dbFileName));
        return false;
    }
    if (!createDatabaseFile(false, error))
        return false;
    m_startedAgain = true;
    *unchanged = false;
    return true;
}

QString SQLiteProjectDAO::damage()
{
    CALL_STACK_SCOPE("SQLiteProjectDAO::damage");
    if (!m_check)
        return QString();
    if (!m_check->isFinished()) {
        m_progress->start(tr("Verificando a base de dados:"));
        m_check->wait();
        m_progress->stop();
    }
    const QString problems = m_check->problems();
    if (problems.isEmpty())
        return QString();
    return tr("A base de dados %1 do projeto está danificada (%2).\nNada será salvo nela: recupere o projeto de uma "
              "cópia de segurança, ou use \"Salvar como\" para gravar em outro arquivo o que ainda pode ser lido.")
        .arg(sqliteProjectDAONative(dbFileName), problems);
}

void SQLiteProjectDAO::integrityChecked()
{
    CALL_STACK_SCOPE("SQLiteProjectDAO::integrityChecked");
    if (m_damageTold)
        return;
    const QString text = damage();
    if (text.isEmpty())
        return;
    m_damageTold = true;
    projectWarn(tr("Aviso"), text);
}

bool SQLiteProjectDAO::save(QString *error)
{
    CALL_STACK_SCOPE("SQLiteProjectDAO::save");
    const auto checkAgain = qScopeGuard([this] {
        if (m_checkAgain && db) {
            m_checkAgain = false;
            startCheck();
        }
    });
    if (!db) {
        *error = tr("Erro salvando base de dados: nenhuma base aberta.");
        return false;
    }
    if (isForReading()) {
        *error = tr("O projeto da base de dados %1 foi aberto somente para leitura e não pode ser salvo.")
                     .arg(sqliteProjectDAONative(dbFileName));
        return false;
    }
    // Opened without its lock (a full disk, a read-only place): taken before anything is
    // written, and refused when another window took it meanwhile.
    if (!m_lock && !lockDatabase(error, false))
        return false;
    // A folder gone is not one that cannot be written.
    const QString folder = QFileInfo(dbFileName).path();
    if (!QFileInfo(folder).isDir()) {
        *error = tr("O diretório %1 do projeto foi removido ou movido depois que o projeto foi aberto; nada foi "
                    "salvo.\nUse \"Salvar como\" para gravar o projeto em outro lugar.")
                     .arg(sqliteProjectDAONative(folder));
        return false;
    }
    // A place that cannot be written is told as such, not as the first statement it refuses.
    const QString readOnly = readOnlyReason();
    if (!readOnly.isEmpty()) {
        *error = readOnly;
        return false;
    }
    // Writing into damaged pages spreads the damage.
    const QString damaged = damage();
    if (!damaged.isEmpty()) {
        *error = damaged;
        m_damageTold = true;
        return false;
    }
    fillVersionAttributesMap(false, &db->versionMap());
    QString dbError;
    if (!db->save(m_fullSaveNeeded, dbError)) {
        *error = dbError;
        return false;
    }
    m_fullSaveNeeded = false;
    tellConfirmFailure();
    return true;
}

void SQLiteProjectDAO::tellConfirmFailure()
{
    CALL_STACK_SCOPE("SQLiteProjectDAO::tellConfirmFailure");
    const QString failure = db ? db->saveConfirmFailure() : QString();
    if (failure.isEmpty())
        return;
    projectWarn(tr("Aviso"), tr("O projeto foi salvo na base de dados %1, mas o disco informou um erro ao confirmar a "
                                "gravação: %2\nVerifique o disco antes de continuar.")
                                 .arg(sqliteProjectDAONative(dbFileName), failure));
}

bool SQLiteProjectDAO::createAndSave(ProjectDAO *current, QString *error)
{
    CALL_STACK_SCOPE("SQLiteProjectDAO::createAndSave");
    auto *source = qobject_cast<SQLiteProjectDAO *>(current);
    if (source && PdmfmFileManager::canonicalPath(source->dbFileName) == PdmfmFileManager::canonicalPath(dbFileName)) {
        *error = tr("Erro: Base a ser criada não pode sobrescrever base de dados corrente.");
        return false;
    }
    // Every way out before the new database exists lets its place go again.
    auto release = qScopeGuard([this] {
        removeSaveAsMarker();
        unlockDatabase();
    });
    if (!lockStorage(error))
        return false;
    const QString journal = dbFileName + QStringLiteral("-journal");
    if (QFileInfo::exists(dbFileName) || QFileInfo::exists(journal)) {
        // A save as never replaces a database that is already there: it may be another
        // project's. Only what a save as that was cut off or failed left (its marker says so) is
        // its own, and a journal without its database, from which nothing can be read (this
        // window holds the place's lock: no other is writing there).
        if (QFileInfo::exists(dbFileName) && !saveAsWasCutOff(dbFileName, projectFile())) {
            *error = tr("Erro: a base de dados %1 já existe e não será sobrescrita.\nEscolha outro nome ou remova "
                        "o projeto existente antes.")
                         .arg(sqliteProjectDAONative(dbFileName));
            return false;
        }
        for (const QString &left : {dbFileName, journal}) {
            if (QFileInfo::exists(left) && !QFile::remove(left)) {
                *error = tr("Erro removendo arquivo anterior %1").arg(sqliteProjectDAONative(left));
                return false;
            }
        }
    }
    bool madeDir = false;
    if (!QFileInfo(dbDir).isDir()) {
        if (!QDir().mkpath(dbDir)) {
            *error = tr("Erro criando diretório %1").arg(sqliteProjectDAONative(dbDir));
            return false;
        }
        madeDir = true;
    }
    QString folderError;
    if (project && project->appFolders() && !project->appFolders()->createSubfolders(dbDir, folderError)) {
        *error = folderError;
        QString ignored;
        if (madeDir)
            removeNew(true, &ignored);
        return false;
    }
    if (!lockDatabase(error, false)) {
        QString ignored;
        if (madeDir)
            removeNew(true, &ignored);
        return false;
    }
    {
        QFile marker(saveAsMarkerFileName());
        if (!marker.open(QIODevice::WriteOnly) || marker.write(QFile::encodeName(dbFileName)) < 0) {
            *error = tr("Erro criando arquivo %1").arg(sqliteProjectDAONative(saveAsMarkerFileName()));
            QString ignored;
            if (madeDir)
                removeNew(true, &ignored);
            return false;
        }
        m_madeSaveAsMarker = true;
    }
    release.dismiss();
    // A source whose file holds what its change marks say is copied as a file and then
    // saved with those marks; otherwise the whole model is written into a new schema.
    // A damaged file is never copied: the model is written into a new schema.
    const bool copy = source && source->db && !source->db->isNewDatabase() && !source->m_fullSaveNeeded
                      && QFileInfo::exists(source->dbFileName) && source->damage().isEmpty();
    if (copy) {
        delete db;
        db = new PdmDbSQLiteWrapper(this, dbFileName, project->dataManager());
        db->setProgressBar(m_progress);
        fillVersionAttributesMap(true, &db->versionMap());
        QString copyError;
        if (!db->copyDatabaseFrom(*source->db, copyError)) {
            *error = copyError;
            QString removeError;
            if (!removeNew(madeDir, &removeError))
                *error += tr("\n\nErro removendo estrutura de armazenamento criada: %1\n").arg(removeError);
            return false;
        }
        db->setProject(project->pdmProject());
        createdDir = madeDir;
        if (m_lock)
            m_lock->recordIdentity();
    } else if (!createDatabaseFile(madeDir, error)) {
        return false;
    }
    copyPersistenceState(current);
    QString dbError;
    if (db->save(!copy, dbError)) {
        tellConfirmFailure();
        db->installPersistenceServices();
        if (source && source->db)
            db->updateBridges(*source->db);
        return true;
    }
    *error = dbError;
    QString removeError;
    if (!removeNew(createdDir, &removeError))
        *error += tr("\n\nErro removendo estrutura de armazenamento criada: %1\n").arg(removeError);
    return false;
}

void SQLiteProjectDAO::copyPersistenceState(ProjectDAO *other)
{
    CALL_STACK_SCOPE("SQLiteProjectDAO::copyPersistenceState");
    auto *source = qobject_cast<SQLiteProjectDAO *>(other);
    if (!source || !source->db || !db)
        return;
    db->copyDeletedIds(*source->db);
    db->copyChangeTrackers(*source->db);
    db->copySemanticManagerTracker(*source->db);
}
