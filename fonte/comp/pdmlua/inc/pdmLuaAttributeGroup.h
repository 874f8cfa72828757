#ifndef PDMLUAATTRIBUTEGROUP_H
#define PDMLUAATTRIBUTEGROUP_H

#include "pdmluaExport.h"

#include "pdmAttributeGroup.h"
#include "pdmLuaObject.h"

class PDMLUA_EXPORT PdmLuaAttributeGroup : public PdmLuaHandle<PdmAttributeGroup>
{
public:
    explicit PdmLuaAttributeGroup(const PdmAttributeGroupHandle &group);
    ~PdmLuaAttributeGroup() override;

    const void *typeKey() const override;
    void registerMethods(lua_State *L, int metatableIndex, int rights) override;

    int name(PdmLuaCall &c);
    int attributeMap(PdmLuaCall &c);
    int attribute(PdmLuaCall &c);
    int findAttributeByTag(PdmLuaCall &c);
    int setName(PdmLuaCall &c);
    int addAttribute(PdmLuaCall &c);
    int removeAttribute(PdmLuaCall &c);

    static int create(lua_State *L);
};

// Pushes the attribute group an object holds, or nothing when it holds none. The proxy is
// built on the owner's own handle, not a copy: its load is passed on to that handle, so the
// group outlives the proxy and is not read again through another path. The caller keeps the
// owner alive for the call.
PDMLUA_EXPORT int pdmLuaPushOwnedAttributeGroup(PdmLuaCall &c, const PdmAttributeGroupHandle &group);

#endif
