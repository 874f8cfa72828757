/*
 * Shows one well as a tree row whose children mix curve groups, which come and go through slots,
 * with folders placed after them.
 */
#ifndef PROJECTTREEWELLITEM_H
#define PROJECTTREEWELLITEM_H

#include "zornaappExport.h"

#include "pdmHandle.h"
#include "projectTreeItem.h"

class Project;

// A well: its curve groups (those without the attribute "datatype"), then the folders of its
// zones, images, markers and layers.
class ZORNAAPP_EXPORT ProjectTreeWellItem : public ProjectTreeItem
{
    Q_OBJECT

public:
    ProjectTreeWellItem(Project *project, const PdmSharedWell &well, ProjectTreeModel *model,
                        ProjectTreeItem *parent);

    int itemType() const override;
    QString text() const override;
    QIcon icon() const override;
    bool hasChildren() override;
    bool loadChildren() override;
    bool setName(const QString &name) override;
    QSharedPointer<PdmBaseObject> pdmObject() const override;
    PdmSharedWell well() const;

private slots:
    void nameChanged(const QString &oldName);
    void reclassificationChanged();
    // The folders close the child list, so a plain append would put a new group behind them.
    void groupAdded(const PdmCurveGroupHandle &group);
    void groupRemoved(const PdmCurveGroupHandle &group);

private:
    Project *m_project;
    PdmSharedWell m_well;
    // Separates groups from folders by position: with 4 folders among 7 children, the groups fill
    // rows 0 to 2.
    int m_staticFolderCount = 0;
    bool m_renaming = false;
};

#endif
