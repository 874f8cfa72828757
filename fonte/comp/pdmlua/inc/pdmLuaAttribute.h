/*
 * Declares the Lua proxies of attributes and of semantics. Each keeps its object in a shared
 * handle and hands it out through object() and id(), while the methods that take a PdmLuaCall
 * serve the scripts.
 */
#ifndef PDMLUAATTRIBUTE_H
#define PDMLUAATTRIBUTE_H

#include "pdmluaExport.h"

#include "pdmAttribute.h"
#include "pdmLuaObject.h"
#include "pdmSemantic.h"

class PDMLUA_EXPORT PdmLuaAttribute : public PdmLuaObject
{
public:
    explicit PdmLuaAttribute(const PdmSharedAttribute &attribute);
    ~PdmLuaAttribute() override;

    const void *typeKey() const override;
    /* The access level comes in when the metatable is filled, not with each call. */
    void registerMethods(lua_State *L, int metatableIndex, int rights) override;
    PdmSharedBaseObject object() const override;
    PdmId id() const override;
    PdmSharedAttribute attribute() const;

    int name(PdmLuaCall &c);
    int value(PdmLuaCall &c);
    int unit(PdmLuaCall &c);
    int description(PdmLuaCall &c);
    int semantic(PdmLuaCall &c);
    int setName(PdmLuaCall &c);
    int setValue(PdmLuaCall &c);
    int setUnit(PdmLuaCall &c);
    int setDescription(PdmLuaCall &c);
    int setSemanticByTag(PdmLuaCall &c);

    /* Static with Lua's own C function signature, since no proxy exists yet when it is called. */
    static int create(lua_State *L);

private:
    PdmSharedAttribute m_attribute;
};

/* Has readers only: no setter and no create, unlike the attribute's class. */
class PDMLUA_EXPORT PdmLuaSemantic : public PdmLuaObject
{
public:
    explicit PdmLuaSemantic(const PdmSharedSemantic &semantic);
    ~PdmLuaSemantic() override;

    const void *typeKey() const override;
    void registerMethods(lua_State *L, int metatableIndex, int rights) override;
    PdmSharedBaseObject object() const override;
    PdmId id() const override;

    int name(PdmLuaCall &c);
    int description(PdmLuaCall &c);

private:
    PdmSharedSemantic m_semantic;
};

#endif
