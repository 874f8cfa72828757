/*
 * Declares the tree item that stands for one curve group. Names travel both ways, through setName
 * from the tree and nameChanged towards it, while two more slots take curves that join or leave
 * the group.
 */
#ifndef PROJECTTREECURVEGROUPITEM_H
#define PROJECTTREECURVEGROUPITEM_H

#include "zornaappExport.h"

#include "pdm.h"
#include "projectTreeItem.h"

// A curve group: its curves in name order, tags by index kind, a tool tip on the index.
class ZORNAAPP_EXPORT ProjectTreeCurveGroupItem : public ProjectTreeItem
{
    Q_OBJECT

public:
    ProjectTreeCurveGroupItem(const PdmSharedCurveGroup &group, ProjectTreeModel *model,
                              ProjectTreeItem *parent);

    int itemType() const override;
    QString text() const override;
    QString toolTip() const override;
    Qt::ItemFlags flags() const override;
    bool hasChildren() override;
    bool loadChildren() override;
    bool setName(const QString &name) override;
    QSharedPointer<PdmBaseObject> pdmObject() const override;
    PdmSharedCurveGroup group() const;

private slots:
    // Only the old name is passed, so the current one has to come from the group.
    void nameChanged(const QString &oldName);
    void curveAdded(const PdmSharedCurve &curve);
    void curveRemoved(const PdmSharedCurve &curve);

private:
    PdmSharedCurveGroup m_group;
    bool m_renaming = false;
};

#endif
