#include "uniqueNameGenerator.h"

#include "callStack.h"

UniqueNameGenerator::UniqueNameGenerator(const QString &suffixPattern, const QSet<QString> &usedNames,
                                         int firstNumber)
    : m_suffixPattern(suffixPattern), m_usedNames(usedNames), m_firstNumber(firstNumber)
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
    return takeName(m_usedNames, m_counters, m_suffixPattern, m_firstNumber, base);
}

UniqueNameGenerator UniqueNameGenerator::numbered(const QSet<QString> &usedNames)
{
    CALL_STACK_SCOPE("UniqueNameGenerator::numbered");
    return UniqueNameGenerator(QStringLiteral("_%1"), usedNames, 2);
}

QString UniqueNameGenerator::takeName(QSet<QString> &usedNames, QHash<QString, int> &counters,
                                      const QString &suffixPattern, int firstNumber, const QString &base)
{
    CALL_STACK_SCOPE("UniqueNameGenerator::takeName");
    QString candidate = base;
    if (usedNames.contains(candidate)) {
        auto counter = counters.find(base);
        if (counter == counters.end())
            counter = counters.insert(base, firstNumber - 1);
        // Only the suffix is a pattern: a "%1" in the name itself stays as typed. A pattern
        // without "%1" takes the number at its end, so that the loop always ends.
        const qsizetype at = suffixPattern.indexOf(QLatin1String("%1"));
        const QStringView pattern(suffixPattern);
        const QStringView before = at < 0 ? pattern : pattern.left(at);
        const QStringView after = at < 0 ? QStringView() : pattern.mid(at + 2);
        do {
            const QString number = QString::number(++*counter);
            candidate.clear();
            candidate.reserve(base.size() + before.size() + number.size() + after.size());
            candidate.append(base).append(before).append(number).append(after);
        } while (usedNames.contains(candidate));
    }
    usedNames.insert(candidate);
    return candidate;
}

QString makeUniqueName(QSet<QString> &usedNames, const QString &base)
{
    CALL_STACK_SCOPE("makeUniqueName");
    QHash<QString, int> counters;
    return UniqueNameGenerator::takeName(usedNames, counters, QStringLiteral("_%1"), 2, base);
}

QString nameCounterSuffix()
{
    CALL_STACK_SCOPE("nameCounterSuffix");
    return QStringLiteral(" (%1)");
}
