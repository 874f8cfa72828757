#ifndef DATAITEMTYPESETINFO_H
#define DATAITEMTYPESETINFO_H

#include "zornaappExport.h"

#include "projectTreeItemType.h"

#include <QList>
#include <QSet>
#include <QString>

class ProjectTreeItem;

// What restrictions are tested against: counts of each kind, the tags each kind's items share
// and whether the items lie in one well and one curve group.
class ZORNAAPP_EXPORT DataItemTypeSetInfo
{
public:
    explicit DataItemTypeSetInfo(ProjectTreeItem *item);
    explicit DataItemTypeSetInfo(const QList<ProjectTreeItem *> &items);

    bool noWell = false;
    bool singleWell = true;
    bool singleCurveGroup = true;
    int kindCounts[ProjectTreeItemTypeCount] = {};
    int numTypes = 0;
    int numItems = 0;
    int firstType = -1;
    QSet<QString> kindTags[ProjectTreeItemTypeCount];
    QSet<QString> allTags;

private:
    void summariseOne(ProjectTreeItem *item);
};

#endif
