#include "projectDAO.h"

#include "callStack.h"
#include "luaBusyProgress.h"
#include "luaEnv.h"
#include "luaSandbox.h"
#include "pdmDataManager.h"
#include "pdmLuaLib.h"
#include "pdmdb.h"
#include "platformUtils.h"
#include "projectModelUpdate.h"
#include "qtBusyProgressBar.h"
#include "qtOptionalMessageBox.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>

namespace ProjectVersion {

QString schemaVersion()
{
    return QStringLiteral(PDMDB_SCHEMA_VERSION);
}

QString modelVersion()
{
    return QStringLiteral(APPLICATION_MODEL_VERSION);
}

QString defaultModelVersion()
{
    return QStringLiteral("1.00");
}

QString family()
{
    return QStringLiteral("Zorna");
}

QString softwareVersion()
{
    return QStringLiteral("%1 - %2").arg(QStringLiteral("1.1.3"), QStringLiteral("07/10/2016"));
}

QString softwareRevision()
{
    return QStringLiteral("%1 - %2").arg(QStringLiteral("5783"), QStringLiteral("07 Oct 2016 - 12:29:40"));
}

int compare(const QString &a, const QString &b, bool *ok)
{
    CALL_STACK_SCOPE("ProjectVersion::compare");
    static const QRegularExpression form(QStringLiteral("^(\\d{1,9})\\.(\\d{1,9})$"));
    const QRegularExpressionMatch ma = form.match(a);
    const QRegularExpressionMatch mb = form.match(b);
    *ok = ma.hasMatch() && mb.hasMatch();
    if (!*ok)
        return 0;
    const qint64 a1 = ma.captured(1).toLongLong(), a2 = ma.captured(2).toLongLong();
    const qint64 b1 = mb.captured(1).toLongLong(), b2 = mb.captured(2).toLongLong();
    if (a1 != b1)
        return a1 < b1 ? -1 : 1;
    if (a2 != b2)
        return a2 < b2 ? -1 : 1;
    return 0;
}

}

ProjectDAO::ProjectDAO()
{
    CALL_STACK_SCOPE("ProjectDAO::ProjectDAO");
}

ProjectDAO::~ProjectDAO()
{
    CALL_STACK_SCOPE("ProjectDAO::~ProjectDAO");
}

void ProjectDAO::setProgressBar(QtBusyProgressBar *bar)
{
    CALL_STACK_SCOPE("ProjectDAO::setProgressBar");
    progressBar = bar;
}

bool ProjectDAO::removeCreatedStorage(QString *error)
{
    CALL_STACK_SCOPE("ProjectDAO::removeCreatedStorage");
    Q_UNUSED(error)
    return true;
}

bool ProjectDAO::undoCreateAndSave(ProjectDAO *current, QString *error)
{
    CALL_STACK_SCOPE("ProjectDAO::undoCreateAndSave");
    Q_UNUSED(current)
    return removeCreatedStorage(error);
}

bool ProjectDAO::lockStorage(QString *error)
{
    CALL_STACK_SCOPE("ProjectDAO::lockStorage");
    Q_UNUSED(error)
    return true;
}

QString ProjectDAO::createAndSaveCompleted()
{
    CALL_STACK_SCOPE("ProjectDAO::createAndSaveCompleted");
    return QString();
}

QString ProjectDAO::readOnlyReason() const
{
    CALL_STACK_SCOPE("ProjectDAO::readOnlyReason");
    return QString();
}

QStringList ProjectDAO::warnings() const
{
    CALL_STACK_SCOPE("ProjectDAO::warnings");
    return m_warnings;
}

int ProjectDAO::updateAnswer() const
{
    CALL_STACK_SCOPE("ProjectDAO::updateAnswer");
    return m_updateAnswer;
}

void ProjectDAO::fillVersionAttributesMap(bool creation, QMap<QString, QString> *map)
{
    CALL_STACK_SCOPE("ProjectDAO::fillVersionAttributesMap");
    QMap<QString, QString> &m = *map;
    m[QStringLiteral("SCHEMA_VERSION")] = ProjectVersion::schemaVersion();
    m[QStringLiteral("MODEL_VERSION")] = ProjectVersion::modelVersion();
    m[QStringLiteral("LASTUPDATE_SOFTWARE")] = ProjectVersion::family();
    m[QStringLiteral("LASTUPDATE_SOFTWARE_VERSION")] = ProjectVersion::softwareVersion();
    m[QStringLiteral("LASTUPDATE_SOFTWARE_REVISION")] = ProjectVersion::softwareRevision();
    m[QStringLiteral("LASTUPDATE_DATE")] = QDateTime::currentDateTime().toString(Qt::ISODate);
    m[QStringLiteral("LASTUPDATE_USER")] = currentUserName();
    if (!creation)
        return;
    m[QStringLiteral("MODEL_FAMILY")] = ProjectVersion::family();
    m[QStringLiteral("CREATION_SCHEMA_VERSION")] = m.value(QStringLiteral("SCHEMA_VERSION"));
    m[QStringLiteral("CREATION_MODEL")] = m.value(QStringLiteral("MODEL_VERSION"));
    m[QStringLiteral("CREATION_SOFTWARE")] = m.value(QStringLiteral("LASTUPDATE_SOFTWARE"));
    m[QStringLiteral("CREATION_SOFTWARE_VERSION")] = m.value(QStringLiteral("LASTUPDATE_SOFTWARE_VERSION"));
    m[QStringLiteral("CREATION_SOFTWARE_REVISION")] = m.value(QStringLiteral("LASTUPDATE_SOFTWARE_REVISION"));
    m[QStringLiteral("CREATION_DATE")] = m.value(QStringLiteral("LASTUPDATE_DATE"));
    m[QStringLiteral("CREATION_USER")] = m.value(QStringLiteral("LASTUPDATE_USER"));
}

void ProjectDAO::fillMissingVersionAttributes(QMap<QString, QString> *map)
{
    CALL_STACK_SCOPE("ProjectDAO::fillMissingVersionAttributes");
    if (!map->contains(QStringLiteral("MODEL_VERSION")))
        map->insert(QStringLiteral("MODEL_VERSION"), ProjectVersion::defaultModelVersion());
    if (!map->contains(QStringLiteral("MODEL_FAMILY")))
        map->insert(QStringLiteral("MODEL_FAMILY"), ProjectVersion::family());
}

bool ProjectDAO::checkModelFamily(const QMap<QString, QString> &map, QString *error)
{
    CALL_STACK_SCOPE("ProjectDAO::checkModelFamily");
    const QString family = map.value(QStringLiteral("MODEL_FAMILY"));
    if (family == ProjectVersion::family())
        return true;
    // The application that made the file, unless that names this program (a file of another
    // family that kept this program's creation keys): then the family the file declares.
    QString other = map.value(QStringLiteral("CREATION_SOFTWARE"));
    if (other.isEmpty() || other == ProjectVersion::family())
        other = family;
    *error = tr("A base de dados foi gerada por outro aplicativo (%1), incompatível com o sistema %2.")
                 .arg(other, ProjectVersion::family());
    return false;
}

int ProjectDAO::checkVersion(const QString &key, const QString &current,
                             const QMap<QString, QString> &map, QString *error)
{
    CALL_STACK_SCOPE("ProjectDAO::checkVersion");
    const QString stored = map.value(key);
    if (stored == current)
        return 2;
    // A version written otherwise but equal as a version ("01.28") is up to date too.
    bool ok = false;
    if (ProjectVersion::compare(stored, current, &ok) == 0 && ok)
        return 2;
    return isOlderVersion(stored, current, map, error) ? 1 : 0;
}

int ProjectDAO::checkSchemaVersion(const QMap<QString, QString> &map, QString *error)
{
    CALL_STACK_SCOPE("ProjectDAO::checkSchemaVersion");
    return checkVersion(QStringLiteral("SCHEMA_VERSION"), ProjectVersion::schemaVersion(), map, error);
}

int ProjectDAO::checkModelVersion(const QMap<QString, QString> &map, QString *error)
{
    CALL_STACK_SCOPE("ProjectDAO::checkModelVersion");
    return checkVersion(QStringLiteral("MODEL_VERSION"), ProjectVersion::modelVersion(), map, error);
}

QStringList ProjectDAO::versionArguments(const QMap<QString, QString> &map) const
{
    CALL_STACK_SCOPE("ProjectDAO::versionArguments");
    return {map.value(QStringLiteral("LASTUPDATE_SOFTWARE")),
            map.value(QStringLiteral("LASTUPDATE_SOFTWARE_VERSION")),
            map.value(QStringLiteral("SCHEMA_VERSION")),
            map.value(QStringLiteral("MODEL_VERSION")),
            ProjectVersion::family(),
            ProjectVersion::softwareVersion(),
            ProjectVersion::schemaVersion(),
            ProjectVersion::modelVersion()};
}

bool ProjectDAO::isOlderVersion(const QString &stored, const QString &current,
                                const QMap<QString, QString> &map, QString *error)
{
    CALL_STACK_SCOPE("ProjectDAO::isOlderVersion");
    // Versions are compared part by part: 1.3 comes before 1.28, and 1.280 after it.
    bool ok = false;
    const int order = ProjectVersion::compare(stored, current, &ok);
    if (!ok) {
        *error = tr("Formato inválido para número de versão.");
        return false;
    }
    if (order < 0)
        return true;
    const QStringList a = versionArguments(map);
    *error = tr("A base de dados foi salva por uma versão do sistema mais recente\ndo que a versão atual "
                "e não pode ser aberta.\n\n    Versão salva: %1 - %2 (s%3/m%4)\n    Versão atual: %5 - "
                "%6 (s%7/m%8)\n")
                 .arg(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
    return false;
}

bool ProjectDAO::userWantsToUpdateProject(const QMap<QString, QString> &map, bool mentionNoDataLoss,
                                          QString *error)
{
    CALL_STACK_SCOPE("ProjectDAO::userWantsToUpdateProject");
    if (m_updateAnswer != -1) {
        if (m_updateAnswer != 1)
            *error = tr("Conversão cancelada pelo usuário.");
        return m_updateAnswer == 1;
    }
    const QStringList a = versionArguments(map);
    QString text = tr("A base de dados do projeto selecionado foi salva em uma versão\nantiga do aplicativo e "
                      "precisa ser atualizada.\n\n    Versão salva: %1 - %2 (s%3/m%4)\n    Versão atual: %5 - "
                      "%6 (s%7/m%8)\n\nDeseja atualizar o projeto?")
                       .arg(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
    if (mentionNoDataLoss)
        text += tr("\n\nNa atualização nenhum dado será perdido e as mudanças serão\nefetivadas apenas ao salvar "
                   "o projeto.");
    QMessageBox::StandardButton answer;
    {
        ArrowCursorGuard arrow;
        answer = QMessageBox::question(nullptr, tr("Atualização da base necessária."), text,
                                       QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    }
    if (answer == QMessageBox::Yes) {
        m_updateAnswer = 1;
        return true;
    }
    m_updateAnswer = 0;
    *error = tr("Conversão cancelada pelo usuário.");
    return false;
}

int ProjectDAO::getUpdateSchemaScripts(const QMap<QString, QString> &map, QStringList *scripts,
                                       QString *error)
{
    CALL_STACK_SCOPE("ProjectDAO::getUpdateSchemaScripts");
    if (!checkModelFamily(map, error))
        return 0;
    const int state = checkSchemaVersion(map, error);
    if (state == 0)
        return 0;
    if (state == 2)
        return 1;
    // The schema scripts change the file in place: a model this program cannot read is refused
    // before, not after them.
    if (checkModelVersion(map, error) == 0)
        return 0;
    // A project opened only to be read is never changed in place.
    if (m_forReading) {
        *error = tr("A base de dados foi gravada por uma versão anterior do programa (esquema %1) e precisa ser "
                    "atualizada para ser lida: abra o projeto, salve-o e tente novamente.")
                     .arg(map.value(QStringLiteral("SCHEMA_VERSION")));
        return 0;
    }
    if (!userWantsToUpdateProject(map, false, error))
        return 0;
    if (!fillUpdateScriptList(false, map.value(QStringLiteral("SCHEMA_VERSION")), scripts, error))
        return 0;
    return 2;
}

bool ProjectDAO::fillUpdateScriptList(bool model, const QString &fromVersion, QStringList *scripts,
                                      QString *error)
{
    CALL_STACK_SCOPE("ProjectDAO::fillUpdateScriptList");
    const QString prefix = model ? QStringLiteral("Model") : dbType();
    const QString table = QStringLiteral("dbUpdateScripts/") + prefix + QStringLiteral("_updateTable.lua");
    const QString target = model ? ProjectVersion::modelVersion() : ProjectVersion::schemaVersion();
    try {
        SandboxedLuaEnv env(1);
        const QStringList folders = projectUpdateScriptFolders();
        env.setSearchPaths(folders);
        QString luaError;
        if (!env.doResourceScript(table, QString(), &luaError)) {
            *error = tr("Erro carregando configurações de atualização:\n%1").arg(luaError);
            return false;
        }
        LuaStackGuard guard(&env);
        if (!env.callFunction(QStringLiteral("updateScripts"), fromVersion, target, 2, &luaError)) {
            *error = tr("Erro executando updateScripts():\n%1").arg(luaError);
            return false;
        }
        const QVariant second = env.toVariant(LuaEnv::PopValue);
        const QVariant first = env.toVariant(LuaEnv::PopValue);
        if (!luaVariantIsTable(first)) {
            *error = tr("Erro obtendo scripts de atualização:\n%1").arg(second.toString());
            return false;
        }
        const QStringList names = luaVariantToRef(first).toStringList();
        if (model) {
            scripts->append(names);
            return true;
        }
        for (const QString &name : names) {
            QString found;
            QString tried;
            for (const QString &folder : env.searchPaths()) {
                const QString path = folder + name;
                tried += QStringLiteral("\n") + path;
                if (QFileInfo::exists(path)) {
                    found = path;
                    break;
                }
            }
            if (found.isEmpty()) {
                *error = tr("Script de atualização [%1] não encontrado. Opções tentadas:%2").arg(name, tried);
                return false;
            }
            scripts->append(found);
        }
        return true;
    } catch (const std::bad_alloc &) {
        *error = tr("Erro carregando configurações de atualização:\n%1").arg(LuaEnv::outOfMemoryText());
        return false;
    }
}

void ProjectDAO::appendWarning(void *dao, const QString &text)
{
    CALL_STACK_SCOPE("ProjectDAO::appendWarning");
    static_cast<ProjectDAO *>(dao)->m_warnings.append(text);
}

void ProjectDAO::setupScriptEnvironment(LuaEnv *environment, const QString &scriptPath,
                                        const QMap<QString, QString> &map)
{
    CALL_STACK_SCOPE("ProjectDAO::setupScriptEnvironment");
    {
        LuaStackGuard guard(environment);
        LuaRef version = LuaRef::createTable(environment);
        for (auto it = map.constBegin(); it != map.constEnd(); ++it)
            version.setField(it.key(), it.value());
        lua_setglobal(environment->state(), "version");
    }
    environment->redirectPrint(&ProjectDAO::appendWarning, this, QStringLiteral("warnUser"));
    const QMap<QString, lua_CFunction> *functions =
        ProjectDAOModelVersionUpdateGetPrivateScriptFunctions(QFileInfo(scriptPath).fileName());
    if (!functions)
        return;
    for (auto it = functions->constBegin(); it != functions->constEnd(); ++it)
        environment->setGlobalFunction(it.key().toUtf8().constData(), it.value());
}

bool ProjectDAO::updateProjectModel(QMap<QString, QString> *map, PdmSharedProject project,
                                    PdmDataManager *dataManager, QString *error)
{
    CALL_STACK_SCOPE("ProjectDAO::updateProjectModel");
    QStringList scripts;
    if (!fillUpdateScriptList(true, map->value(QStringLiteral("MODEL_VERSION")), &scripts, error))
        return false;
    m_warnings.clear();
    LuaBusyProgress busy(progressBar);
    for (const QString &script : scripts) {
        try {
            LuaEnv env(315);
            env.clearNames({QStringLiteral("os.execute"), QStringLiteral("os.exit"), QStringLiteral("os.remove"),
                            QStringLiteral("os.rename")});
            QString luaError;
            {
                LuaStackGuard guard(&env);
                if (!PdmLuaSetupEnvironment(&env, project, dataManager, 3, QString(), 1, &luaError)) {
                    *error = tr("Erro preparando ambiente de atualização:\n%1").arg(luaError);
                    return false;
                }
            }
            QStringList folders = env.searchPaths();
            for (const QString &folder : projectUpdateScriptFolders())
                if (!folders.contains(folder))
                    folders.append(folder);
            env.setSearchPaths(folders);
            setupScriptEnvironment(&env, script, *map);
            LuaStackGuard guard(&env);
            if (!runLuaResourceWithProgress(&env, script, QString(), progressBar ? &busy : nullptr, &luaError)) {
                *error = tr("Erro executando script %1:\n%2").arg(script, luaError);
                return false;
            }
        } catch (const std::bad_alloc &) {
            *error = tr("Erro executando script %1:\n%2").arg(script, LuaEnv::outOfMemoryText());
            return false;
        }
    }
    (*map)[QStringLiteral("MODEL_VERSION")] = ProjectVersion::modelVersion();
    return true;
}
