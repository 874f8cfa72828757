#ifndef UNIQUENAMEGENERATOR_H
#define UNIQUENAMEGENERATOR_H

#include "pdmExport.h"

#include <QHash>
#include <QSet>
#include <QString>

// Makes names unique among names already taken by appending a numbered suffix; a number is
// never handed out twice for one base name.
class PDM_EXPORT UniqueNameGenerator
{
public:
    // suffixPattern holds %1, the number ("(%1)" style: " (%1)", "_%1").
    UniqueNameGenerator(const QString &suffixPattern, const QSet<QString> &usedNames);
    ~UniqueNameGenerator();

    // The base itself when free, else the base with the next free number; the result is taken.
    QString nextName(const QString &base);

private:
    QString m_suffixPattern;
    QSet<QString> m_usedNames;
    QHash<QString, int> m_counters;
};

// The counter pattern of names made unique by the imports: " (%1)".
PDM_EXPORT QString nameCounterSuffix();

#endif
