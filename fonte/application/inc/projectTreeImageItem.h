/*
 * Shows one image as a tree row, holding its own caption text beside a row reference to the image.
 */
#ifndef PROJECTTREEIMAGEITEM_H
#define PROJECTTREEIMAGEITEM_H

#include "zornaappExport.h"

#include "pdm.h"
#include "projectTreeItem.h"

class ProjectTreeImageRootItem;

// One image; its caption follows the image manager's rename signal.
class ZORNAAPP_EXPORT ProjectTreeImageItem : public ProjectTreeItem
{
    Q_OBJECT

public:
    ProjectTreeImageItem(const QString &name, const PdmSharedGroupIndexRef &ref, ProjectTreeModel *model,
                         ProjectTreeImageRootItem *parent);

    int itemType() const override;
    QString text() const override;
    bool setName(const QString &name) override;
    bool isNameUnique(const QString &name) override;
    QSharedPointer<PdmBaseObject> pdmObject() const override;
    // Public, so a caller can hand in a new caption without going through the setName rename.
    void setCaption(const QString &name);

private:
    QString m_caption;
    PdmSharedGroupIndexRef m_ref;
    // The base keeps its parent as a plain ProjectTreeItem; this typed pointer reaches folder
    // members such as imageManager().
    ProjectTreeImageRootItem *m_imageFolder;
};

#endif
