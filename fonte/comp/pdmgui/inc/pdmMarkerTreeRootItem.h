#ifndef PDMMARKERTREEROOTITEM_H
#define PDMMARKERTREEROOTITEM_H

#include "pdmguiExport.h"

#include "qtTreeModel.h"

#include <QString>

class PdmMarkerManagerBase;
class PdmMarkerTreeModel;
class PdmMarkerTreeTypeItem;

// The hidden root of the type tree: one child per type.
class PDMGUI_EXPORT PdmMarkerTreeRootItem : public QtTreeItem
{
    Q_OBJECT

public:
    PdmMarkerTreeRootItem();
    ~PdmMarkerTreeRootItem() override;

    QString text() const override;
    // Builds the type item (filled with the objects of the type) and appends it.
    PdmMarkerTreeTypeItem *addTypeItem(const QString &typeName, PdmMarkerManagerBase *manager,
                                       PdmMarkerTreeModel *model);
};

#endif
