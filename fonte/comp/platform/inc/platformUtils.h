#ifndef PLATFORMUTILS_H
#define PLATFORMUTILS_H

#include "platformExport.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <string>

// The name of the user logged on to the system (at most 256 characters); empty when unknown.
PLATFORM_EXPORT QString currentUserName();
// An XDG base folder: the variable's value when it is an absolute path (a relative one is
// ignored, as the XDG rules say), else $HOME joined with homeRelative; empty without a home.
PLATFORM_EXPORT QString xdgBaseFolder(const char *variable, const QString &homeRelative);
// The folder of the user settings store of an organisation (<XDG config>/<organisation>), where
// a default-constructed QSettings keeps "<application>.conf".
PLATFORM_EXPORT QString userSettingsFolder(const QString &organisation);
// The user's data folder of an application (<XDG data>/<organisation>/<application>).
PLATFORM_EXPORT QString userDataFolder(const QString &organisation, const QString &application);

// The elements separated by one character; an empty list gives an empty text.
PLATFORM_EXPORT QString joinStrings(const QStringList &list, QChar separator);
PLATFORM_EXPORT QString joinNumbers(const QList<int> &list, QChar separator);

// Numbers shown to the user take the decimal separator of the interface language, the default
// QLocale the application installs at start-up; numbers stored, written or handed to Lua keep the
// point. The text of a number written with a point, as it is shown:
PLATFORM_EXPORT QString shownNumber(const QString &pointText);
PLATFORM_EXPORT QString shownNumber(QString &&pointText);
// The interface's decimal separator when it is one character other than the point, else a null
// character; read again only after a change of the default locale.
PLATFORM_EXPORT QChar platformShownSeparator();
// The number of QLocale::setDefault calls so far (the key the separator is kept by).
PLATFORM_EXPORT int platformLocaleChanges();
PLATFORM_EXPORT void makeShownNumber(std::string &pointText);
// A shown number typed back: with a point, else in the interface's way (no group separators).
PLATFORM_EXPORT double readShownNumber(const QString &text, bool *ok);

#endif
