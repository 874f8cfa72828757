#ifndef PDMMARKERTREEOBJECTITEM_H
#define PDMMARKERTREEOBJECTITEM_H

#include "pdmguiExport.h"

#include "pdm.h"
#include "qtTreeModel.h"

#include <QIcon>
#include <QString>

class PdmMarkerTreeModel;

// One marker or layer under one of its types; it keeps the object alive while it is shown.
class PDMGUI_EXPORT PdmMarkerTreeObjectItem : public QtTreeItem
{
    Q_OBJECT

public:
    PdmMarkerTreeObjectItem(const PdmSharedMarkerBaseObject &object, PdmMarkerTreeModel *model, QtTreeItem *parent);
    ~PdmMarkerTreeObjectItem() override;

    QString text() const override;
    PdmSharedMarkerBaseObject object() const;
    QString objectKey() const;
    QIcon icon() const;
    // Empty once the object has left its catalogue.
    QString styleText() const;

private slots:
    void objectNameChanged();
    void objectStyleChanged();

private:
    PdmSharedMarkerBaseObject m_object;
    PdmMarkerTreeModel *m_model;
};

#endif
