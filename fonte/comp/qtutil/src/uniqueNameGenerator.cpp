/*
 * Hands out names not used before: a taken base gets the suffix pattern filled from a counter kept
 * per base, so numbering resumes where it stopped.
 */
#include "uniqueNameGenerator.h"

UniqueNameGenerator::UniqueNameGenerator(const QString &suffixPattern, const QSet<QString> &usedNames)
    : m_suffixPattern(suffixPattern), m_usedNames(usedNames)
{
}

QString UniqueNameGenerator::nextName(const QString &base)
{
    QString candidate = base;
    while (m_usedNames.contains(candidate)) {
        const int number = ++m_counters[base];
        candidate = (base + m_suffixPattern).arg(number);
    }
    m_usedNames.insert(candidate);
    return candidate;
}
