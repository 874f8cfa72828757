#ifndef STYLE_CATALOGUE_DIFF_H
#define STYLE_CATALOGUE_DIFF_H

// The style attributes that differ between two catalogues, semantic by semantic (by tag):
// one line per difference. Shared by the style tests and the style probe tool.

#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmStyle.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace StyleCatalogueDiff {

// Whether name is a style attribute at some dimension (its key, then nothing or digits).
inline bool isStyleName(const QString &name)
{
    for (int a = 0; a < PdmStyle::AttributeCount; ++a) {
        const QString key = PdmStyle::attributeKey(a);
        if (!name.startsWith(key))
            continue;
        const QString rest = name.mid(key.size());
        bool ok = rest.isEmpty();
        if (!ok)
            ok = PdmStyle::subKey(rest.toInt()) == rest;
        if (ok)
            return true;
    }
    return false;
}

inline QStringList differences(const PdmSemanticManager *a, const PdmSemanticManager *b)
{
    QStringList lines;
    const auto &left = a->semanticMap();
    const auto &right = b->semanticMap();
    QSet<QString> tags(left.keyBegin(), left.keyEnd());
    for (auto it = right.keyBegin(); it != right.keyEnd(); ++it)
        tags.insert(*it);
    QStringList sorted(tags.begin(), tags.end());
    sorted.sort();
    for (const QString &tag : sorted) {
        const PdmSharedSemantic one = left.value(tag);
        const PdmSharedSemantic two = right.value(tag);
        if (!one || !two) {
            lines.append(QStringLiteral("%1: only in the %2 catalogue").arg(tag, one ? "first" : "second"));
            continue;
        }
        QStringList names = one->objectAttributes().keys() + two->objectAttributes().keys();
        names.removeDuplicates();
        names.sort();
        for (const QString &name : names) {
            if (!isStyleName(name))
                continue;
            const QVariant x = one->objectAttribute(name);
            const QVariant y = two->objectAttribute(name);
            if (x.metaType() != y.metaType() || x != y)
                lines.append(QStringLiteral("%1: %2 differs").arg(tag, name));
        }
    }
    return lines;
}

} // namespace StyleCatalogueDiff

#endif
