/*
 * Presents a zone to Lua scripts as a proxy over a PdmZoneHandle, with methods that take a
 * PdmLuaCall and return their number of Lua results.
 */
#ifndef PDMLUAZONE_H
#define PDMLUAZONE_H

#include "pdmluaExport.h"

#include "pdmLuaObject.h"
#include "pdmZone.h"

class PDMLUA_EXPORT PdmLuaZone : public PdmLuaHandle<PdmZone>
{
public:
    explicit PdmLuaZone(const PdmZoneHandle &zone);
    ~PdmLuaZone() override;

    const void *typeKey() const override;
    void registerMethods(lua_State *L, int metatableIndex, int rights) override;

    int name(PdmLuaCall &c);
    int limits(PdmLuaCall &c);
    int unit(PdmLuaCall &c);
    int attributeGroup(PdmLuaCall &c);
    int well(PdmLuaCall &c);
    int indexRange(PdmLuaCall &c);
    int setName(PdmLuaCall &c);
    int setLimits(PdmLuaCall &c);
    int setUnit(PdmLuaCall &c);
    int setAttributeGroup(PdmLuaCall &c);

    /* Takes the bare Lua state, as there is no zone proxy yet to call through. */
    static int create(lua_State *L);
};

#endif
