/*
 * Pairs a type name and a well as a PDM object under a temporary id; the kind chooses the
 * attributes that the constructor adds, and the getters return what was passed in.
 */
#include "pdmMarkerBaseObjTypeRef.h"

#include "callStack.h"
#include "pdmWell.h"

PdmMarkerBaseObjTypeRef::PdmMarkerBaseObjTypeRef(int kind, const QString &typeName, const PdmSharedWell &well)
    : PdmBaseObject(PdmTakeTemporaryId()), m_kind(kind), m_typeName(typeName), m_well(well)
{
    CALL_STACK_SCOPE("PdmMarkerBaseObjTypeRef::PdmMarkerBaseObjTypeRef");
    // A kind other than 1 or 2 adds no attributes, though kind() still reports it. Kind 1 with the
    // name "Topo" gives type=markertype and markertype=Topo.
    if (kind == 1) {
        addObjectAttribute(QStringLiteral("type"), QStringLiteral("markertype"));
        addObjectAttribute(QStringLiteral("markertype"), typeName);
    } else if (kind == 2) {
        addObjectAttribute(QStringLiteral("type"), QStringLiteral("layertype"));
        addObjectAttribute(QStringLiteral("layertype"), typeName);
    }
}

PdmMarkerBaseObjTypeRef::~PdmMarkerBaseObjTypeRef() = default;

int PdmMarkerBaseObjTypeRef::kind() const
{
    CALL_STACK_SCOPE("PdmMarkerBaseObjTypeRef::kind");
    return m_kind;
}

QString PdmMarkerBaseObjTypeRef::typeName() const
{
    CALL_STACK_SCOPE("PdmMarkerBaseObjTypeRef::typeName");
    return m_typeName;
}

PdmSharedWell PdmMarkerBaseObjTypeRef::well() const
{
    CALL_STACK_SCOPE("PdmMarkerBaseObjTypeRef::well");
    return m_well;
}
