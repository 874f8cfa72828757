#include "uniqueNameGenerator.h"

#include "callStack.h"

UniqueNameGenerator::UniqueNameGenerator(const QString &suffixPattern, const QSet<QString> &usedNames)
    : m_suffixPattern(suffixPattern), m_usedNames(usedNames)
{
    CALL_STACK_SCOPE("UniqueNameGenerator::UniqueNameGenerator");
}

UniqueNameGenerator::~UniqueNameGenerator()
{
    CALL_STACK_SCOPE("UniqueNameGenerator::~UniqueNameGenerator");
}

QString UniqueNameGenerator::nextName(const QString &base)
{
    CALL_STACK_SCOPE("UniqueNameGenerator::nextName");
    QString candidate = base;
    while (m_usedNames.contains(candidate)) {
        const int number = ++m_counters[base];
        // Only the suffix is a pattern: a "%1" in the name itself stays as typed.
        candidate = base + m_suffixPattern.arg(number);
    }
    m_usedNames.insert(candidate);
    return candidate;
}

QString nameCounterSuffix()
{
    CALL_STACK_SCOPE("nameCounterSuffix");
    return QStringLiteral(" (%1)");
}
