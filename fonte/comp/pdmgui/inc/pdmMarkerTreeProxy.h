#ifndef PDMMARKERTREEPROXY_H
#define PDMMARKERTREEPROXY_H

#include "pdmguiExport.h"

#include <QPointer>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QString>

class PdmMarkerManagerBase;

// Sorts the type tree by name or by depth order and hides the types not chosen.
class PDMGUI_EXPORT PdmMarkerTreeProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit PdmMarkerTreeProxy(PdmMarkerManagerBase *manager, QObject *parent = nullptr);
    ~PdmMarkerTreeProxy() override;

    // True when the rows shown may have changed; all the catalogue's types turn the filter off.
    bool setTypeFilter(const QSet<QString> &types);
    // The types that pass.
    QSet<QString> typeFilter() const;
    bool useFilter() const;
    bool setDepthOrdering(bool on);
    bool depthOrdering() const;
    void resort();
    // Row 0 under the first type row that has children; invalid when none has.
    QModelIndex firstObjectIndex() const;

signals:
    void useFilterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QSet<QString> managerTypes() const;

    QPointer<PdmMarkerManagerBase> m_manager;
    bool m_useFilter = false;
    QSet<QString> m_types;
};

#endif
