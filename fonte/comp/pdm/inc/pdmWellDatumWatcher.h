#ifndef PDMWELLDATUMWATCHER_H
#define PDMWELLDATUMWATCHER_H

#include "pdmExport.h"

#include "pdm.h"

#include <QList>
#include <QMetaObject>
#include <QObject>

// Tells when what places a well's catalogue depths against its logs may have moved: the well's
// datum, its curve groups and their indexes, an index's datum or user offset, or the trajectory
// vertical depths go along (set, replaced, or its depths, angles or units changed).
class PDM_EXPORT PdmWellDatumWatcher : public QObject
{
    Q_OBJECT

public:
    explicit PdmWellDatumWatcher(QObject *parent = nullptr);
    ~PdmWellDatumWatcher() override;
    // Follows the well (a null one: none).
    void setWell(const PdmSharedWell &well);

signals:
    void changed();

private:
    void follow();
    void groupsChanged();

    PdmSharedWell m_well;
    // The well's own, then those of its groups and indexes, renewed as they change.
    QList<QMetaObject::Connection> m_wellConnections;
    QList<QMetaObject::Connection> m_connections;
};

#endif
