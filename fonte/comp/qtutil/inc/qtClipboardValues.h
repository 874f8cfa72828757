#ifndef QTCLIPBOARDVALUES_H
#define QTCLIPBOARDVALUES_H

#include "qtutilExport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The values of a program clipboard format, joined by the at sign. A value may hold the at
// sign itself (style texts with font or pattern names can), so "%" and "@" inside a value are
// written "%25" and "%40"; every table that writes or reads such a format goes through here.
class QTUTIL_EXPORT QtClipboardValues
{
public:
    // One value as a model's internal data gives it to the copy: "@" then the escaped value.
    static QString internalValue(const QString &value);
    // The values of a format's data, escapes undone; none for empty data.
    static QStringList split(const QByteArray &data);
    static QString escape(const QString &value);
    static QString unescape(const QString &text);
};

#endif
