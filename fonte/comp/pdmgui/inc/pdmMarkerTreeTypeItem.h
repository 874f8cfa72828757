#ifndef PDMMARKERTREETYPEITEM_H
#define PDMMARKERTREETYPEITEM_H

#include "pdmguiExport.h"

#include "pdm.h"
#include "qtTreeModel.h"

#include <QMap>
#include <QPointer>
#include <QSet>
#include <QString>

class PdmMarkerDepthOrderCalculator;
class PdmMarkerManagerBase;
class PdmMarkerTreeModel;

// One type of the catalogue with a row per object of the type. Its depth order and conflicts
// are computed on first use and kept until the model drops them.
class PDMGUI_EXPORT PdmMarkerTreeTypeItem : public QtTreeItem
{
    Q_OBJECT

public:
    PdmMarkerTreeTypeItem(const QString &typeName, PdmMarkerManagerBase *manager, PdmMarkerTreeModel *model,
                          QtTreeItem *parent);
    ~PdmMarkerTreeTypeItem() override;

    QString text() const override;
    void addObjectItem(const PdmSharedMarkerBaseObject &object, PdmMarkerTreeModel *model);

    void ensureDepthOrder();
    // The key's place; the largest int when it has none.
    int depthOrder(const QString &key);
    bool hasOrderConflict(const QString &key);
    // One line per opponent, opponents in name order.
    QString orderConflictText(const QString &key);
    void clearDepthOrder();

private:
    QString m_typeName;
    QPointer<PdmMarkerManagerBase> m_manager;
    PdmMarkerTreeModel *m_model;
    QMap<QString, int> m_depthOrder;
    bool m_computed = false;
    QMap<QString, QSet<QString>> m_conflicts;
};

#endif
