#ifndef USERCONFIG_H
#define USERCONFIG_H

#include "zornaappExport.h"

#include "defaultUserName.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QVariant>

class PdmfmAppFolders;

// The user configuration: Qt's settings store with defaults from "userSettings.lua" of the
// configuration folder, written only for keys the store does not hold yet.
class ZORNAAPP_EXPORT UserConfig
{
    Q_DECLARE_TR_FUNCTIONS(UserConfig)

public:
    // The organisation and application names (and the version) that decide where a
    // default-constructed QSettings keeps the user settings.
    static void setApplicationNames();
    // Names the settings groups, clears the store when asked, then runs "userSettings.lua" in the
    // file sandbox and applies its table "parameters". False with the message on failure, in
    // which case no default was written.
    static bool setupConfiguration(PdmfmAppFolders *appFolders, bool clear, QString &message);
    // Stores value under key when both are set, the key reads as text and the store lacks it.
    // Always true (it visits a whole table).
    static bool applyDefault(const QVariant &key, const QVariant &value);
};

// The QDateTime format of dates shown in the project dialogs and the About box.
ZORNAAPP_EXPORT QString dateTimeDisplayFormat();
// A date and time in that format, month names in the interface language (the default locale).
ZORNAAPP_EXPORT QString displayDateTime(const QDateTime &dateTime);
// Whether the main window restores the project's saved state ("loadProjectState").
ZORNAAPP_EXPORT bool loadProjectStateSetting();

#endif
