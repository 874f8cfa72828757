#ifndef DATAITEMTYPERESTRICTIONS_H
#define DATAITEMTYPERESTRICTIONS_H

#include "zornaappExport.h"

#include "projectTreeItemType.h"

#include <QString>

class DataItemTypeSetInfo;

// One parsed restriction text such as "(curve@)g" or "curve{NumericDataCurve}+": how many
// items of each kind, a tag each kind's items must carry, and the well modifiers.
class ZORNAAPP_EXPORT DataItemTypeRestrictions
{
public:
    enum Count { OneOrMore = -1, Any = -2, TwoOrMore = -3 };
    enum Flag { SingleWell = 4, SingleCurveGroup = 8, SeveralWells = 16 };

    // Only an empty set passes.
    DataItemTypeRestrictions();
    explicit DataItemTypeRestrictions(const QString &text);

    // Parses into this restriction; texts that parse are cached by the text as given. A bad
    // text writes a developer message and is not cached.
    bool setTypes(const QString &text);
    bool check(const DataItemTypeSetInfo &info) const;
    bool isValid() const;
    int count(int kind) const;
    QString tag(int kind) const;
    int flags() const;

    // How many texts the cache holds (tests).
    static int cacheSize();

private:
    bool m_valid = true;
    int m_counts[ProjectTreeItemTypeCount] = {};
    int m_flags = 0;
    QString m_tags[ProjectTreeItemTypeCount];
};

#endif
