#ifndef SGLUADATASRC_H
#define SGLUADATASRC_H

#include "sgExport.h"
#include "sgPointDataSrc.h"

#include <memory>
#include <string>

struct lua_State;
class SgLuaEnv;

// A point source described by a Lua table of a template: every question becomes a call of the
// table's Lua function with the table as self. Holds the environment that made it, so that the
// state stays open while the source is in use (after the graphic ran another template too).
// Failing Lua calls are reported through the environment and answered with fallbacks.
class SG_EXPORT SgLuaDataSrc : public SgPointDataSrc
{
public:
    explicit SgLuaDataSrc(SgLuaEnv *env);
    ~SgLuaDataSrc() override;

    // Takes the table registered under tableReference (released by the destructor) and checks
    // and copies its fields; false with the message of the first failing field.
    bool readTable(int tableReference, std::string &error);
    // SgLuaDataSrc.new(table): the constructor given to templates.
    static int luaNew(lua_State *L);

    std::string name() const override;
    const char *className() const override;
    std::string unitX() const override;
    std::string unitY() const override;
    bool domain(double *min, double *max) const override;
    bool range(double *min, double *max) const override;
    bool sorted() const override;
    void setCurrentDomain() override;
    void setCurrentDomain(double min, double max) override;
    bool currentDomainLimits(int *first, int *last) const override;
    bool values(int i, double *x, double *y) const override;
    // The samples of a block in one call into the environment: the table's "values" is looked up
    // and called for each sample as values does, in a loop that stays inside Lua's state.
    int blockValues(int first, int step, int count, double *x, double *y, bool *valid) const override;
    bool sendsDataEvents() const override;
    void dataChanged() override;
    bool enabled() const override;
    void setEnabled(bool on) override;
    bool hasZ() const override;
    std::string unitZ() const override;
    bool zRange(double *min, double *max) const override;
    bool zValue(int i, double *z) const override;
    void sourceChanged() override;

private:
    SgLuaEnv *m_env; // host: the environment, which the source's calls hold alive
    std::shared_ptr<SgLuaEnv> m_envHold;
    int m_table;
    std::string m_name, m_unitX, m_unitY, m_unitZ;
    bool m_ordered = true;
    bool m_hasZ = false;
    bool m_enabled = true;
};

#endif
