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
    // suffixPattern holds %1, the number ("(%1)" style: " (%1)", "_%1"); the first number tried
    // for a base is firstNumber.
    UniqueNameGenerator(const QString &suffixPattern, const QSet<QString> &usedNames, int firstNumber = 1);
    ~UniqueNameGenerator();

    // The base itself when free, else the base with the next free number; the result is taken.
    QString nextName(const QString &base);
    const QSet<QString> &usedNames() const { return m_usedNames; }

    // The names of makeUniqueName ("base", "base_2", "base_3"...): a batch that keeps one of
    // these gets those names in linear time, as the counter of each base is kept.
    static UniqueNameGenerator numbered(const QSet<QString> &usedNames);

    // The one loop of both: the number always goes on the base, never on a numbered name.
    static QString takeName(QSet<QString> &usedNames, QHash<QString, int> &counters,
                            const QString &suffixPattern, int firstNumber, const QString &base);

private:
    QString m_suffixPattern;
    QSet<QString> m_usedNames;
    QHash<QString, int> m_counters;
    int m_firstNumber;
};

// A name not in usedNames, which then holds it: the base itself when free, else "base_N" with
// the smallest N from 2 that is free. Exact and case-sensitive.
PDM_EXPORT QString makeUniqueName(QSet<QString> &usedNames, const QString &base);

// The counter pattern of names made unique by the imports: " (%1)".
PDM_EXPORT QString nameCounterSuffix();

#endif
