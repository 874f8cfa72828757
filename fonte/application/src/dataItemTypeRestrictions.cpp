/*
 * Turns a short text into rules about how many items of each kind a selection may hold, and tests
 * a selection summary against them. The text is a list of kind names, each with an optional tag in
 * braces and an optional count, and the list may stand in parentheses followed by a letter that
 * restricts wells and groups. Parsing fills local arrays first and copies them to the object at
 * the end, then stores the result in a cache shared by all instances. Checking reads only those
 * parsed values.
 */
#include "dataItemTypeRestrictions.h"

#include "callStack.h"
#include "dataItemTypeSetInfo.h"

#include <QHash>
#include <QStringList>
#include <QtDebug>

namespace {
// Parsed texts for the life of the program; only texts that parsed.
QHash<QString, DataItemTypeRestrictions> &restrictionCache()
{
    static QHash<QString, DataItemTypeRestrictions> cache;
    return cache;
}
}

DataItemTypeRestrictions::DataItemTypeRestrictions()
{
    CALL_STACK_SCOPE("DataItemTypeRestrictions::DataItemTypeRestrictions");
}

DataItemTypeRestrictions::DataItemTypeRestrictions(const QString &text)
{
    CALL_STACK_SCOPE("DataItemTypeRestrictions::DataItemTypeRestrictions");
    m_valid = setTypes(text);
}

// Returns false at the first error, before any count, tag or flag of the object has been changed.
bool DataItemTypeRestrictions::setTypes(const QString &text)
{
    CALL_STACK_SCOPE("DataItemTypeRestrictions::setTypes");
    // The key is the text as given, before trimming, so the same rule with an extra space is
    // parsed and stored separately.
    const auto cached = restrictionCache().constFind(text);
    if (cached != restrictionCache().constEnd()) {
        *this = cached.value();
        m_valid = true;
        return true;
    }
    QString s = text.trimmed();
    int flags = 0;
    if (s.startsWith(QLatin1Char('('))) {
        const int close = int(s.indexOf(QLatin1Char(')')));
        if (close < 0) {
            qDebug().noquote() << QStringLiteral("Erro: Valor inválido em '%1'. ')' não encontrado.").arg(text);
            return false;
        }
        // Parentheses require one of the known letters after them: "(X Y)w" is accepted, but "(X
        // Y)" alone has an empty modifier and fails.
        const QString modifier = s.mid(close + 1).trimmed();
        if (modifier == QLatin1String("g"))
            flags = SingleWell | SingleCurveGroup;
        else if (modifier == QLatin1String("w"))
            flags = SingleWell;
        else if (modifier == QLatin1String("m"))
            flags = SeveralWells;
        else {
            qDebug().noquote() << QStringLiteral("Aviso: Restrição desconhecida em %1").arg(text);
            return false;
        }
        s = s.mid(1, close - 1).trimmed();
    }
    // Kinds that the text does not name keep a count of 0, which check() reads as "none allowed".
    int counts[ProjectTreeItemTypeCount] = {};
    QString tags[ProjectTreeItemTypeCount];
    const QStringList tokens = s.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString token : tokens) {
        int count = 1;
        if (token.endsWith(QLatin1Char('+'))) {
            count = OneOrMore;
            token.chop(1);
        } else if (token.endsWith(QLatin1Char('*'))) {
            count = Any;
            token.chop(1);
        } else if (token.endsWith(QLatin1Char('@'))) {
            count = TwoOrMore;
            token.chop(1);
        } else if (!token.isEmpty() && token.back().isDigit()) {
            // Walks back over the trailing digits, so "X12" gives the count 12 and the name "X". A
            // token without a suffix means exactly one.
            int start = int(token.size());
            while (start > 0 && token.at(start - 1).isDigit())
                --start;
            count = token.mid(start).toInt();
            token.truncate(start);
        }
        QString tag;
        // The count has already been cut off, so the tag must stand before it, as in "X{abc}+".
        if (token.endsWith(QLatin1Char('}'))) {
            const int open = int(token.indexOf(QLatin1Char('{')));
            if (open < 0) {
                qDebug().noquote() << QStringLiteral("Erro: Valor inválido em '%1'. '{' não encontrado.").arg(text);
                return false;
            }
            // Leaves out both braces: "X{abc}" has size 6 and the brace at 1, so 3 characters are
            // taken from position 2.
            tag = token.mid(open + 1, token.size() - open - 2);
            token.truncate(open);
        }
        const int kind = dataItemTypeFromName(token);
        if (kind < 0) {
            qDebug().noquote() << QStringLiteral("Aviso: Tipo desconhecido em %1").arg(text);
            return false;
        }
        // If a kind is named twice, the later token replaces the earlier count and tag.
        counts[kind] = count;
        tags[kind] = tag;
    }
    for (int k = 0; k < ProjectTreeItemTypeCount; ++k) {
        m_counts[k] = counts[k];
        m_tags[k] = tags[k];
    }
    m_flags = flags;
    m_valid = true;
    // Stored last, when the counts, tags, flags and valid mark are complete, because a cache hit
    // copies the whole object.
    restrictionCache().insert(text, *this);
    return true;
}

bool DataItemTypeRestrictions::check(const DataItemTypeSetInfo &info) const
{
    CALL_STACK_SCOPE("DataItemTypeRestrictions::check");
    // The letter "g" sets two flags, so it has to pass this test and the curve group test below.
    if ((m_flags & SingleWell) && (!info.singleWell || info.noWell))
        return false;
    if ((m_flags & SeveralWells) && (info.singleWell || info.noWell))
        return false;
    if ((m_flags & SingleCurveGroup) && !info.singleCurveGroup)
        return false;
    for (int k = 0; k < ProjectTreeItemTypeCount; ++k) {
        const int c = m_counts[k];
        const int n = info.kindCounts[k];
        // Counts from 0 up must match exactly: a count of 2 rejects both 1 and 3 items.
        if ((c == OneOrMore && n == 0) || (c == TwoOrMore && n < 2) || (c >= 0 && c != n))
            return false;
        // A tag is required only when items of the kind are present, so it does not turn an
        // optional kind into a required one.
        if (n != 0 && !m_tags[k].isEmpty() && !info.kindTags[k].contains(m_tags[k]))
            return false;
    }
    return true;
}

bool DataItemTypeRestrictions::isValid() const
{
    CALL_STACK_SCOPE("DataItemTypeRestrictions::isValid");
    return m_valid;
}

int DataItemTypeRestrictions::count(int kind) const
{
    CALL_STACK_SCOPE("DataItemTypeRestrictions::count");
    return kind >= 0 && kind < ProjectTreeItemTypeCount ? m_counts[kind] : 0;
}

QString DataItemTypeRestrictions::tag(int kind) const
{
    CALL_STACK_SCOPE("DataItemTypeRestrictions::tag");
    return kind >= 0 && kind < ProjectTreeItemTypeCount ? m_tags[kind] : QString();
}

int DataItemTypeRestrictions::flags() const
{
    CALL_STACK_SCOPE("DataItemTypeRestrictions::flags");
    return m_flags;
}

int DataItemTypeRestrictions::cacheSize()
{
    CALL_STACK_SCOPE("DataItemTypeRestrictions::cacheSize");
    return int(restrictionCache().size());
}
