#ifndef SGLUASOURCECALL_H
#define SGLUASOURCECALL_H

#include <lua.hpp>

#include <initializer_list>
#include <memory>
#include <new>
#include <string>

class SgLuaEnv;

// The text of the string or number at index (empty for anything else), made without Lua: Lua's
// conversion of a number makes a string in the state, which can raise (the memory cap) and would
// jump over the C++ frames that ask. A number is written as Lua writes it.
std::string sgLuaValueText(lua_State *L, int index);

// One call of a Lua-table source's function: the field of the table called with the table as
// self and the given numbers, through the environment (which reports a failure). The results
// stay on the stack until the call object ends. It holds the environment for its lifetime, so
// that a script that drops the last holder during the call does not close the state under it.
class SgLuaSourceCall
{
public:
    SgLuaSourceCall(const std::shared_ptr<SgLuaEnv> &hold, SgLuaEnv *env, int table, const char *function,
                    std::initializer_list<double> arguments, int results);
    ~SgLuaSourceCall();
    SgLuaSourceCall(const SgLuaSourceCall &) = delete;
    SgLuaSourceCall &operator=(const SgLuaSourceCall &) = delete;

    bool ok() const { return m_ok; }
    // Result i (1 for the first): Lua's conversion to a number (0 for anything else), Lua's
    // truth, and the text of a string or a number (empty for anything else).
    double number(int i) const;
    bool truth(int i) const;
    std::string text(int i) const;
    // Results 1 and 2 as limits (the lower first) into the targets given, when the call succeeded.
    void pair(double *first, double *second) const;

    // Builds a source from the table on the top of the stack for the constructors "new"; raises
    // the Lua error of the Parts' texts on bad input. make returns the source or null with the
    // error text pushed.
    typedef void *(*Maker)(lua_State *L, SgLuaEnv *env, int table);
    static int construct(lua_State *L, Maker make, const char *type);
    // Releases a source's table reference while its state is open.
    static void release(SgLuaEnv *env, int table);
    static std::shared_ptr<SgLuaEnv> hold(SgLuaEnv *env);

private:
    int index(int i) const;

    std::shared_ptr<SgLuaEnv> m_keep;
    lua_State *m_state = nullptr;
    int m_results;
    bool m_ok = false;
};

// The maker of construct for a source class with a constructor from the environment and a
// readTable.
template <class Source>
void *sgLuaSourceMake(lua_State *L, SgLuaEnv *env, int table)
{
    std::string error;
    try {
        auto *source = new Source(env);
        if (source->readTable(table, error))
            return source;
        delete source;
    } catch (const std::bad_alloc &) {
        // The table reference stays taken: the state is short of memory anyway.
        error = "not enough memory";
    }
    lua_pushlstring(L, error.data(), error.size());
    return nullptr;
}

#endif
