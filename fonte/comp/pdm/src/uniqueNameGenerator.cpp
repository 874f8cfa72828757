#include "uniqueNameGenerator.h"

#include "callStack.h"

#include <charconv>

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
    // One hash lookup per candidate: the set grows exactly when the candidate was free.
    qsizetype used = usedNames.size();
    usedNames.insert(base);
    if (usedNames.size() != used)
        return base;
    auto counter = counters.find(base);
    if (counter == counters.end())
        counter = counters.insert(base, firstNumber - 1);
    // Only the suffix is a pattern: a "%1" in the name itself stays as typed. A pattern
    // without "%1" takes the number at its end, so that the loop always ends.
    const qsizetype at = suffixPattern.indexOf(QLatin1String("%1"));
    const QStringView pattern(suffixPattern);
    const QStringView before = at < 0 ? pattern : pattern.left(at);
    const QStringView after = at < 0 ? QStringView() : pattern.mid(at + 2);
    char digits[16];
    QString candidate;
    candidate.reserve(base.size() + before.size() + qsizetype(sizeof digits) + after.size());
    candidate.append(base).append(before);
    const qsizetype stem = candidate.size();
    do {
        // The number is written into the candidate's own buffer: no text made per number.
        const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, ++*counter);
        candidate.resize(stem);
        candidate.append(QLatin1StringView(digits, written.ptr - digits)).append(after);
        used = usedNames.size();
        usedNames.insert(candidate);
    } while (usedNames.size() == used);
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
