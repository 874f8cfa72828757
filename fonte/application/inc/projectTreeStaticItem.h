#ifndef PROJECTTREESTATICITEM_H
#define PROJECTTREESTATICITEM_H

#include "zornaappExport.h"

#include "projectTreeItem.h"

#include <QString>

// A plain captioned item (also the invisible root): neither editable nor draggable.
class ZORNAAPP_EXPORT ProjectTreeStaticItem : public ProjectTreeItem
{
    Q_OBJECT

public:
    ProjectTreeStaticItem(const QString &caption, ProjectTreeModel *model, ProjectTreeItem *parent);

    int itemType() const override;
    QString text() const override;
    Qt::ItemFlags flags() const override;

protected:
    // Selectable and enabled, user-checkable in a checkable model.
    Qt::ItemFlags folderFlags() const;

    QString m_caption;
};

#endif
