/*
 * Shows one section as a tree row that can be renamed and that listens for name changes through a
 * slot.
 */
#ifndef PROJECTTREESECTIONITEM_H
#define PROJECTTREESECTIONITEM_H

#include "zornaappExport.h"

#include "pdm.h"
#include "projectTreeItem.h"

class PdmSection;

// One section of the project.
class ZORNAAPP_EXPORT ProjectTreeSectionItem : public ProjectTreeItem
{
    Q_OBJECT

public:
    ProjectTreeSectionItem(const QSharedPointer<PdmSection> &section, ProjectTreeModel *model,
                           ProjectTreeItem *parent);

    int itemType() const override;
    QString text() const override;
    bool setName(const QString &name) override;
    QSharedPointer<PdmBaseObject> pdmObject() const override;

private slots:
    // Receives just the old name, so the current one has to be read from the section.
    void nameChanged(const QString &oldName);

private:
    // Shared ownership keeps the section object alive at least as long as this item.
    QSharedPointer<PdmSection> m_section;
    bool m_renaming = false;
};

#endif
