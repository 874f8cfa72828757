#ifndef PLATFORMUTILS_H
#define PLATFORMUTILS_H

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// The name of the user logged on to the system (at most 256 characters); empty when unknown.
QString currentUserName();
// The elements separated by one character; an empty list gives an empty text.
QString joinStrings(const QStringList &list, QChar separator);
QString joinNumbers(const QList<int> &list, QChar separator);

#endif
