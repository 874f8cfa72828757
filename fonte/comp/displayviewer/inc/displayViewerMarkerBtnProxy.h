#ifndef DISPLAYVIEWERMARKERBTNPROXY_H
#define DISPLAYVIEWERMARKERBTNPROXY_H

#include "displayviewerExport.h"

#include "pdm.h"
#include "pdmMarkerTreeProxy.h"

#include <QPointer>

class PdmMarkerManager;

// The marker tree of the picker: markers without a depth in the host's well are grey, say so in
// their tool tip and report themselves not available (role UserRole + 2). Without a well every
// marker is available.
class DISPLAYVIEWER_EXPORT DisplayViewerMarkerBtnProxy : public PdmMarkerTreeProxy
{
    Q_OBJECT

public:
    explicit DisplayViewerMarkerBtnProxy(PdmMarkerManager *manager, QObject *parent = nullptr);
    ~DisplayViewerMarkerBtnProxy() override;

    static constexpr int AvailableRole = Qt::UserRole + 2;

    PdmSharedWell well() const;
    // Read at every data request: the host may change it at any time.
    void setWell(const PdmSharedWell &well);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    bool isAvailable(const QModelIndex &index) const;

    QPointer<PdmMarkerManager> m_manager;
    PdmSharedWell m_well;
};

#endif
