/*
 * Sets the application's identity, fills its stored settings with defaults from a Lua file, and
 * offers small helpers for dates and one setting. setApplicationNames has to run before the rest,
 * because a QSettings built without arguments finds its storage through those names.
 * setupConfiguration runs the file in a sandbox and hands each pair of its parameters table to
 * applyDefault.
 */
#include "userConfig.h"

#include "callStack.h"
#include "luaRef.h"
#include "luaSandbox.h"
#include "luaVariant.h"
#include "pdmfmAppFolders.h"
#include "platformUtils.h"
#include "qtDocumentManager.h"
#include "qtOptionalMessageBox.h"

#include <QLocale>
#include <QSettings>

#include <new>

void UserConfig::setApplicationNames()
{
    CALL_STACK_SCOPE("UserConfig::setApplicationNames");
    // Not translated: the names decide the settings' place before any translation is loaded.
    QCoreApplication::setOrganizationName(QStringLiteral("Xelvo Sistemas"));
    QCoreApplication::setApplicationName(QStringLiteral("Zorna"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.1.3"));
}

// Every path returns true, so a skipped pair looks the same to forEachPair as a stored one.
bool UserConfig::applyDefault(const QVariant &key, const QVariant &value)
{
    CALL_STACK_SCOPE("UserConfig::applyDefault");
    if (key.isNull() || !key.isValid() || value.isNull() || !value.isValid())
        return true;
    if (!key.canConvert<QString>())
        return true;
    // Tables and functions have no settings form.
    if (luaVariantIsTable(value) || luaVariantIsFunction(value) || luaVariantIsTable(key))
        return true;
    const QString name = key.toString();
    if (name.isEmpty())
        return true;
    QSettings settings;
    // A value already stored wins: if the settings hold 5 and the file says 8, 5 stays.
    if (!settings.contains(name))
        settings.setValue(name, value);
    return true;
}

// Clearing comes before the defaults are applied, so after a clear they are written afresh;
// without it only missing keys are added. The message is set only when the result is false.
bool UserConfig::setupConfiguration(PdmfmAppFolders *appFolders, bool clear, QString &message)
{
    CALL_STACK_SCOPE("UserConfig::setupConfiguration");
    QtDocumentManager::setSettingsGroup(QStringLiteral("project_history"));
    QtOptionalMessageBox::setSettingsGroup(QStringLiteral("dismissed_messages"));
    if (clear)
        QSettings().clear();

    const QString fileName = (appFolders ? appFolders->configDir() : QString()) + QStringLiteral("/userSettings.lua");
    try {
        SandboxedLuaEnv env(0);
        QString error;
        if (!env.doFile(fileName, QString(), &error)) {
            message = tr("Erro carregando arquivo de configuração:\n%1").arg(error);
            return false;
        }
        // Declared after env, so it is destroyed before the Lua environment it came from.
        const QVariant parameters = env.getGlobal("parameters");
        if (!luaVariantIsTable(parameters)) {
            message = tr("Erro obtendo tabela de parâmetros");
            return false;
        }
        luaVariantToRef(parameters).forEachPair(&UserConfig::applyDefault);
    } catch (const std::bad_alloc &) {
        message = tr("Erro carregando arquivo de configuração:\n%1").arg(LuaEnv::outOfMemoryText());
        return false;
    }
    return true;
}

// The pattern itself goes through translation, so each language can order the date its own way; a
// translation must remain a valid date format.
QString dateTimeDisplayFormat()
{
    CALL_STACK_SCOPE("dateTimeDisplayFormat");
    return QCoreApplication::translate("UserConfig", "dd-MMM-yyyy hh:mm");
}

QString displayDateTime(const QDateTime &dateTime)
{
    CALL_STACK_SCOPE("displayDateTime");
    // QDateTime::toString writes English month names whatever the language.
    return QLocale().toString(dateTime, dateTimeDisplayFormat());
}

// False until the key has been stored.
bool loadProjectStateSetting()
{
    CALL_STACK_SCOPE("loadProjectStateSetting");
    return QSettings().value(QStringLiteral("loadProjectState"), false).toBool();
}
