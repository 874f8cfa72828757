#ifndef SGLUAITEMDATASRC_H
#define SGLUAITEMDATASRC_H

#include "sgExport.h"
#include "sgItemDataSrc.h"

#include <memory>
#include <string>

struct lua_State;
class SgLuaEnv;

// An item source described by a Lua table of a template (one value and optionally a title per
// item), asked through the table's functions like SgLuaDataSrc. Refuses fewer than one item.
class SG_EXPORT SgLuaItemDataSrc : public SgItemDataSrc
{
public:
    explicit SgLuaItemDataSrc(SgLuaEnv *env);
    ~SgLuaItemDataSrc() override;

    bool readTable(int tableReference, std::string &error);
    // SgLuaItemDataSrc.new(table): the constructor given to templates.
    static int luaNew(lua_State *L);

    std::string name() const override;
    const char *className() const override;
    bool hasTitles() const override;
    int numItems() const override;
    bool values(int index, double *value) const override;
    // Empty without titles (Lua is not asked), and when the call fails or gives no text.
    std::string title(int index) const override;
    bool range(double *min, double *max) const override;

    std::string unitY() const;
    bool enabled() const;
    void setEnabled(bool on);

private:
    SgLuaEnv *m_env; // host: the environment, which the source's calls hold alive
    std::shared_ptr<SgLuaEnv> m_envHold;
    int m_table;
    std::string m_name, m_unitY;
    bool m_hasTitles = false;
    int m_numItems = 0;
    bool m_enabled = true;
};

#endif
