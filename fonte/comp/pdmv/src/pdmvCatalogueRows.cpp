/*
 * Turns catalogue data into what the rows need: an object's name, a row order by depth and the
 * type names held in a filter text. The functions use no members and work on their arguments
 * alone.
 */
#include "pdmvCatalogueRows.h"

#include "callStack.h"
#include "pdmMarkerBaseObject.h"

#include <QStringList>

#include <algorithm>
#include <numeric>

QString PdmvCatalogueRows::visibleName(const PdmSharedMarkerBaseObject &object)
{
    CALL_STACK_SCOPE("PdmvCatalogueRows::visibleName");
    return object ? object->visibleName() : QString();
}

std::vector<int> PdmvCatalogueRows::depthOrder(const std::vector<double> &tops, const std::vector<double> &bases)
{
    CALL_STACK_SCOPE("PdmvCatalogueRows::depthOrder");
    std::vector<int> order(tops.size());
    std::iota(order.begin(), order.end(), 0);
    // Rows equal in top and base keep their input order. Tops 5, 3, 3 with bases 9, 8, 4 give 2,
    // 1, 0. bases needs at least as many entries as tops.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (tops[size_t(a)] != tops[size_t(b)])
            return tops[size_t(a)] < tops[size_t(b)];
        return bases[size_t(a)] < bases[size_t(b)];
    });
    return order;
}

QStringList PdmvCatalogueRows::filterTypes(const QString &text)
{
    CALL_STACK_SCOPE("PdmvCatalogueRows::filterTypes");
    // A type name may hold ":" (written "\:") and "\" (written "\\").
    QStringList parts;
    QString part;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A backslash at the very end has nothing to escape and stays in the name.
        if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            part += text.at(++i);
        } else if (c == QLatin1Char(':')) {
            // Empty pieces are dropped, so "a::b" gives just "a" and "b".
            if (!part.isEmpty())
                parts << part;
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.isEmpty())
        parts << part;
    return parts;
}
