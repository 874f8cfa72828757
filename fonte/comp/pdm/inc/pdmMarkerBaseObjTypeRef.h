#ifndef PDMMARKERBASEOBJTYPEREF_H
#define PDMMARKERBASEOBJTYPEREF_H

#include "pdmExport.h"

#include "pdm.h"
#include "pdmObject.h"

#include <QString>

// One type of markers (kind 1) or of layers (kind 2) as seen from one well (null: the project),
// as a data object that actions can receive. Never stored; it takes a temporary identity and
// the object attributes "type" = "markertype" / "layertype" and that key = the type name.
class PDM_EXPORT PdmMarkerBaseObjTypeRef : public PdmBaseObject
{
    Q_OBJECT

public:
    PdmMarkerBaseObjTypeRef(int kind, const QString &typeName, const PdmSharedWell &well);
    ~PdmMarkerBaseObjTypeRef() override;

    int kind() const;
    QString typeName() const;
    PdmSharedWell well() const;

private:
    int m_kind;
    QString m_typeName;
    PdmSharedWell m_well;
};

#endif
