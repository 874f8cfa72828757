#include "pdmdb.h"

#include "pdmdbBaseObjectDAO.h"
#include "pdmdbDataDAO.h"
#include "pdmdbOriginDAO.h"
#include "pdmdbVersionDAO.h"
#include "pdmdbWellDAO.h"
#include "pdmdbAttributeGroupDAO.h"
#include "pdmdbZoneDAO.h"
#include "pdmdbSectionDAO.h"
#include "pdmdbCurveGroupDAO.h"

#include "callStack.h"
#include "pdmData.h"
#include "pdmOrigin.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmAttributeGroup.h"
#include "pdmZone.h"
#include "pdmSection.h"
#include "pdmCurveGroup.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QSqlError>
#include <QSqlQuery>

namespace {
bool pdmdbProcessEventsSwitch = true;
}

bool PdmDbProcessEventsAllowed()
{
    CALL_STACK_SCOPE("PdmDbProcessEventsAllowed");
    return pdmdbProcessEventsSwitch;
}

void PdmDbSetProcessEventsAllowed(bool allowed)
{
    CALL_STACK_SCOPE("PdmDbSetProcessEventsAllowed");
    pdmdbProcessEventsSwitch = allowed;
}

void PdmDbProcessEvents()
{
    CALL_STACK_SCOPE("PdmDbProcessEvents");
    if (pdmdbProcessEventsSwitch && QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

PdmDbProgress::~PdmDbProgress()
{
    CALL_STACK_SCOPE("PdmDbProgress::~PdmDbProgress");
}

// ---------------------------------------------------------------------------------------------

PdmDbDeletedIds::PdmDbDeletedIds()
{
    CALL_STACK_SCOPE("PdmDbDeletedIds::PdmDbDeletedIds");
}

PdmDbDeletedIds::~PdmDbDeletedIds()
{
    CALL_STACK_SCOPE("PdmDbDeletedIds::~PdmDbDeletedIds");
}

bool PdmDbDeletedIds::contains(PdmId id) const
{
    CALL_STACK_SCOPE("PdmDbDeletedIds::contains");
    return m_ids.contains(id);
}

void PdmDbDeletedIds::insert(PdmId id)
{
    CALL_STACK_SCOPE("PdmDbDeletedIds::insert");
    m_ids.insert(id);
}

void PdmDbDeletedIds::remove(PdmId id)
{
    CALL_STACK_SCOPE("PdmDbDeletedIds::remove");
    m_ids.remove(id);
}

const QSet<PdmId> &PdmDbDeletedIds::ids() const
{
    CALL_STACK_SCOPE("PdmDbDeletedIds::ids");
    return m_ids;
}

void PdmDbDeletedIds::setIds(const QSet<PdmId> &ids)
{
    CALL_STACK_SCOPE("PdmDbDeletedIds::setIds");
    m_ids = ids;
}

// ---------------------------------------------------------------------------------------------

PdmDbTransaction::PdmDbTransaction(QSqlDatabase &connection, QString &error)
    : m_connection(connection), m_error(error), m_started(connection.transaction())
{
    CALL_STACK_SCOPE("PdmDbTransaction::PdmDbTransaction");
    if (!m_started)
        m_error = QCoreApplication::translate("PdmDbTransaction", "Erro inicializando transação");
}

PdmDbTransaction::~PdmDbTransaction()
{
    CALL_STACK_SCOPE("PdmDbTransaction::~PdmDbTransaction");
    // An early return must not leave the transaction open.
    if (m_started && !m_finished)
        m_connection.rollback();
}

bool PdmDbTransaction::started() const
{
    CALL_STACK_SCOPE("PdmDbTransaction::started");
    return m_started;
}

bool PdmDbTransaction::setFailed(const QString &message)
{
    CALL_STACK_SCOPE("PdmDbTransaction::setFailed");
    if (m_error.isEmpty()) {
        m_error = message.isEmpty()
                      ? QCoreApplication::translate(
                            "PdmDbTransaction", "Erro desconhecido durante execução de transação")
                      : message;
    }
    return false;
}

void PdmDbTransaction::finish()
{
    CALL_STACK_SCOPE("PdmDbTransaction::finish");
    if (!m_started || m_finished)
        return;
    m_finished = true;
    if (m_error.isEmpty()) {
        if (!m_connection.commit()) {
            m_error = QCoreApplication::translate("PdmDbTransaction",
                                                  "Erro comitando transação:\n%1")
                          .arg(m_connection.lastError().text());
            m_connection.rollback();
        }
    } else {
        m_connection.rollback();
    }
}

// ---------------------------------------------------------------------------------------------

namespace PdmDbPrivate {

LoadScope::LoadScope(PdmDb *db) : m_progress(db->progressBar()), m_cursor(false)
{
    CALL_STACK_SCOPE("PdmDbPrivate::LoadScope::LoadScope");
    if (m_progress)
        m_progress->start(QCoreApplication::translate("PdmDb", "Carregando dados:"));
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        m_cursor = true;
    }
}

LoadScope::~LoadScope()
{
    CALL_STACK_SCOPE("PdmDbPrivate::LoadScope::~LoadScope");
    if (m_cursor)
        QGuiApplication::restoreOverrideCursor();
    if (m_progress)
        m_progress->stop();
}

}

// ---------------------------------------------------------------------------------------------

PdmDb::PdmDb(PdmDataManager *dataManager)
    : m_dataManager(dataManager),
      m_originBridge(new PdmDbBridge<PdmOrigin, PdmDbOriginDAO>(this)),
      m_baseObjectBridge(new PdmDbBridge<PdmBaseObject, PdmDbBaseObjectDAO>(this)),
      m_numericDataBridge(new PdmDbBridge<PdmNumericData, PdmDbNumericDataDAO>(this)),
      m_textDataBridge(new PdmDbBridge<PdmTextData, PdmDbTextDataDAO>(this)),
      m_wellBridge(new PdmDbBridge<PdmWell, PdmDbWellDAO>(this)),
      m_attributeGroupBridge(new PdmDbBridge<PdmAttributeGroup, PdmDbAttributeGroupDAO>(this)),
      m_zoneBridge(new PdmDbBridge<PdmZone, PdmDbZoneDAO>(this)),
      m_sectionBridge(new PdmDbBridge<PdmSection, PdmDbSectionDAO>(this)),
      m_curveGroupBridge(new PdmDbBridge<PdmCurveGroup, PdmDbCurveGroupDAO>(this)),
      m_deletedIds(new PdmDbDeletedIds)
{
    CALL_STACK_SCOPE("PdmDb::PdmDb");
    if (m_dataManager && !m_dataManager->deletedIds())
        m_dataManager->setDeletedIds(m_deletedIds);
}

PdmDb::~PdmDb()
{
    CALL_STACK_SCOPE("PdmDb::~PdmDb");
    if (m_dataManager)
        m_dataManager->releasePersistanceServices(nullptr, nullptr, m_deletedIds);
    delete m_deletedIds;
    delete m_originBridge;
    delete m_baseObjectBridge;
    delete m_numericDataBridge;
    delete m_textDataBridge;
    delete m_wellBridge;
    delete m_attributeGroupBridge;
    delete m_zoneBridge;
    delete m_sectionBridge;
    delete m_curveGroupBridge;
}

int PdmDb::updateScriptList(const QString &storedVersion, QStringList &scripts, QString &error)
{
    CALL_STACK_SCOPE("PdmDb::updateScriptList");
    Q_UNUSED(storedVersion)
    Q_UNUSED(scripts)
    Q_UNUSED(error)
    return 0;
}

PdmDataManager *PdmDb::dataManager() const
{
    CALL_STACK_SCOPE("PdmDb::dataManager");
    return m_dataManager;
}

PdmSharedProject PdmDb::project() const
{
    CALL_STACK_SCOPE("PdmDb::project");
    return m_project;
}

void PdmDb::setProject(const PdmSharedProject &project)
{
    CALL_STACK_SCOPE("PdmDb::setProject");
    m_project = project;
}

bool PdmDb::isNewDatabase() const
{
    CALL_STACK_SCOPE("PdmDb::isNewDatabase");
    return m_newDatabase;
}

void PdmDb::setNewDatabase(bool isNew)
{
    CALL_STACK_SCOPE("PdmDb::setNewDatabase");
    m_newDatabase = isNew;
}

PdmDbProgress *PdmDb::progressBar() const
{
    CALL_STACK_SCOPE("PdmDb::progressBar");
    return m_progress;
}

void PdmDb::setProgressBar(PdmDbProgress *progress)
{
    CALL_STACK_SCOPE("PdmDb::setProgressBar");
    m_progress = progress;
}

QMap<QString, QString> &PdmDb::versionMap()
{
    CALL_STACK_SCOPE("PdmDb::versionMap");
    return m_versionMap;
}

const QMap<QString, QString> &PdmDb::versionMap() const
{
    CALL_STACK_SCOPE("PdmDb::versionMap");
    return m_versionMap;
}

void PdmDb::installPersistenceServices()
{
    CALL_STACK_SCOPE("PdmDb::installPersistenceServices");
    if (m_dataManager) {
        m_dataManager->installPersistanceServices(m_dataManager->persistanceCreator(),
                                                  m_dataManager->queryExecutor(), m_deletedIds);
    }
}

PdmDbDeletedIds *PdmDb::deletedIdList() const
{
    CALL_STACK_SCOPE("PdmDb::deletedIdList");
    return m_deletedIds;
}

const QSet<PdmId> &PdmDb::deletedIds() const
{
    CALL_STACK_SCOPE("PdmDb::deletedIds");
    return m_deletedIds->ids();
}

void PdmDb::copyDeletedIds(const PdmDb &other)
{
    CALL_STACK_SCOPE("PdmDb::copyDeletedIds");
    m_deletedIds->setIds(other.deletedIds());
}

PdmDbBridge<PdmOrigin, PdmDbOriginDAO> *PdmDb::originBridge() const
{
    CALL_STACK_SCOPE("PdmDb::originBridge");
    return m_originBridge;
}

PdmDbBridge<PdmBaseObject, PdmDbBaseObjectDAO> *PdmDb::baseObjectBridge() const
{
    CALL_STACK_SCOPE("PdmDb::baseObjectBridge");
    return m_baseObjectBridge;
}

PdmDbBridge<PdmNumericData, PdmDbNumericDataDAO> *PdmDb::numericDataBridge() const
{
    CALL_STACK_SCOPE("PdmDb::numericDataBridge");
    return m_numericDataBridge;
}

PdmDbBridge<PdmTextData, PdmDbTextDataDAO> *PdmDb::textDataBridge() const
{
    CALL_STACK_SCOPE("PdmDb::textDataBridge");
    return m_textDataBridge;
}

PdmDbBridge<PdmWell, PdmDbWellDAO> *PdmDb::wellBridge() const
{
    CALL_STACK_SCOPE("PdmDb::wellBridge");
    return m_wellBridge;
}

PdmDbBridge<PdmAttributeGroup, PdmDbAttributeGroupDAO> *PdmDb::attributeGroupBridge() const
{
    CALL_STACK_SCOPE("PdmDb::attributeGroupBridge");
    return m_attributeGroupBridge;
}

PdmDbBridge<PdmZone, PdmDbZoneDAO> *PdmDb::zoneBridge() const
{
    CALL_STACK_SCOPE("PdmDb::zoneBridge");
    return m_zoneBridge;
}

PdmDbBridge<PdmSection, PdmDbSectionDAO> *PdmDb::sectionBridge() const
{
    CALL_STACK_SCOPE("PdmDb::sectionBridge");
    return m_sectionBridge;
}

PdmDbBridge<PdmCurveGroup, PdmDbCurveGroupDAO> *PdmDb::curveGroupBridge() const
{
    CALL_STACK_SCOPE("PdmDb::curveGroupBridge");
    return m_curveGroupBridge;
}

bool PdmDb::createDatabase(QString &error)
{
    CALL_STACK_SCOPE("PdmDb::createDatabase");
    QSqlDatabase connection = getConnection(error);
    if (!connection.isValid())
        return false;
    PdmDbTransaction transaction(connection, error);
    if (!transaction.started()) {
        transaction.finish();
        return false;
    }
    if (!createSchema(connection, error) || !addSchemaVersion(connection, error)) {
        transaction.setFailed(QString());
        transaction.finish();
        return false;
    }
    transaction.finish();
    if (!error.isEmpty())
        return false;
    m_newDatabase = true;
    return true;
}

bool PdmDb::addSchemaVersion(QSqlDatabase &connection, QString &error)
{
    CALL_STACK_SCOPE("PdmDb::addSchemaVersion");
    return PdmDbVersionDAO::create(connection, QStringLiteral(PDMDB_SCHEMA_VERSION), m_versionMap,
                                   error);
}

bool PdmDb::updateSchemaVersion(QSqlDatabase &connection, QString &error)
{
    CALL_STACK_SCOPE("PdmDb::updateSchemaVersion");
    return PdmDbVersionDAO::update(connection, m_versionMap, error);
}

bool PdmDb::loadSchemaVersion(QSqlDatabase &connection, QString &error)
{
    CALL_STACK_SCOPE("PdmDb::loadSchemaVersion");
    return PdmDbVersionDAO::keyValues(connection, m_versionMap, error);
}

bool PdmDb::checkSchemaVersion(QSqlDatabase &connection, QString &error)
{
    CALL_STACK_SCOPE("PdmDb::checkSchemaVersion");
    const QString expected = QStringLiteral(PDMDB_SCHEMA_VERSION);
    const QString stored = m_versionMap.value(QStringLiteral("SCHEMA_VERSION"));
    if (stored == expected)
        return true;

    QStringList scripts;
    QString scriptError;
    const int answer = updateScriptList(stored, scripts, scriptError);
    if (answer == 0) {
        error = tr("Versão da base de dados incompatível.\nVersão esperada: %1\nVersão obtida: "
                   "%2\n\n%3")
                    .arg(expected, stored, scriptError);
        return false;
    }
    if (answer == 1)
        return true;

    QString transactionError;
    int succeeded = 0;
    bool started = false;
    {
        PdmDbTransaction transaction(connection, transactionError);
        started = transaction.started();
        if (started) {
            for (const QString &script : scripts) {
                if (!execScript(connection, script, scriptError)) {
                    transaction.setFailed(scriptError);
                    break;
                }
                ++succeeded;
            }
        }
        transaction.finish();
    }
    if (started && succeeded < scripts.size()) {
        error = tr("Erro atualizando a base de dados ao executar script %1 de %2:\n%3")
                    .arg(succeeded + 1)
                    .arg(scripts.size())
                    .arg(scriptError);
        return false;
    }
    if (!transactionError.isEmpty()) {
        error = tr("Erro atualizando a base de dados:\n%1").arg(transactionError);
        return false;
    }
    scriptError.clear();
    if (!loadSchemaVersion(connection, scriptError)) {
        error = tr("Erro atualizando a base de dados.\nErro obtendo versão após a execução de %1 "
                   "scripts:\n%2")
                    .arg(succeeded)
                    .arg(scriptError);
        return false;
    }
    const QString after = m_versionMap.value(QStringLiteral("SCHEMA_VERSION"));
    if (after != expected) {
        error = tr("Versão da base de dados incompatível apesar da execução com sucesso\nde %1 "
                   "script(s) de atualização da base de dados.\nVersão esperada: %2\nVersão "
                   "obtida da base: %3\nVersão obtida da base após scripts: %4")
                    .arg(succeeded)
                    .arg(expected, stored, after);
        return false;
    }
    return true;
}

bool PdmDb::execScript(QSqlDatabase &connection, const QString &fileName, QString &error)
{
    CALL_STACK_SCOPE("PdmDb::execScript");
    QFile file(fileName);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (bytes.isEmpty()) {
        error = tr("Erro obtendo dados do script %1").arg(fileName);
        return false;
    }
    const QStringList pieces = QString::fromUtf8(bytes).split(QLatin1Char(';'));

    // Every statement is found before any runs, so a trigger without END runs nothing.
    QStringList statements;
    for (int i = 0; i < pieces.size(); ++i) {
        QString statement = pieces.at(i);
        if (statement.contains(QLatin1String("BEGIN"))
            && !statement.contains(QLatin1String("END"))) {
            bool closed = false;
            while (++i < pieces.size()) {
                statement += QLatin1Char(';') + pieces.at(i);
                if (pieces.at(i).contains(QLatin1String("END"))) {
                    closed = true;
                    break;
                }
            }
            if (!closed) {
                error = tr("Erro interpretando script %1: END não encontrado").arg(fileName);
                return false;
            }
        }
        statement = statement.trimmed();
        if (!statement.isEmpty())
            statements.append(statement);
    }

    QSqlQuery query(connection);
    for (int i = 0; i < statements.size(); ++i) {
        if (!query.exec(statements.at(i))) {
            error = tr("Erro executando cláusula %1 do script %2:\n%3")
                        .arg(i + 1)
                        .arg(fileName, query.lastError().text());
            return false;
        }
    }
    return true;
}
