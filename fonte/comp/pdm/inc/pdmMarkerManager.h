#ifndef PDMMARKERMANAGER_H
#define PDMMARKERMANAGER_H

#include "pdmExport.h"

#include <QSet>
#include <QString>

// The marker catalogue of a project; default marker types are never reported as removed.
class PDM_EXPORT PdmMarkerManager
{
public:
    PdmMarkerManager();
    ~PdmMarkerManager();
    void addDefaultType(const QString &type);
    QSet<QString> defaultTypes() const;

private:
    QSet<QString> m_defaultTypes;
};

#endif
