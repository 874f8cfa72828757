#ifndef PROJECTTREEZONEITEM_H
#define PROJECTTREEZONEITEM_H

#include "zornaappExport.h"

#include "projectTreeItem.h"

class PdmZone;

// One petrophysical zone of a well.
class ZORNAAPP_EXPORT ProjectTreeZoneItem : public ProjectTreeItem
{
    Q_OBJECT

public:
    ProjectTreeZoneItem(const QSharedPointer<PdmZone> &zone, ProjectTreeModel *model, ProjectTreeItem *parent);

    int itemType() const override;
    QString text() const override;
    bool setName(const QString &name) override;
    QSharedPointer<PdmBaseObject> pdmObject() const override;

private slots:
    void nameChanged(const QString &oldName);

private:
    QSharedPointer<PdmZone> m_zone;
    bool m_renaming = false;
};

#endif
