#ifndef BMENGINE_H
#define BMENGINE_H

#include "bmengineExport.h"

#include <QString>

class LuaEnv;
class SandboxedLuaEnv;

// The basin-modelling simulation engine: Lua modules among the data-model library's scripts,
// run in the luaenv Engine profile or in a data-model environment.
namespace BmEngine {

// Where the engine's scripts are embedded (the data-model library's folder). Registers them
// first: a caller that only runs them through a data-model environment links no other symbol.
BMENGINE_EXPORT QString scriptFolder();

// Makes env an Engine-profile state with the engine loaded and the model-file reader installed;
// false with the message when the state or the scripts fail.
BMENGINE_EXPORT bool openEngine(SandboxedLuaEnv *env, QString *errorText);

// Installs the global bmReadModelFile(name): the model file's text runs in a Content-profile
// state of its own (no libraries beyond the safe base, its own budget and memory cap, text
// only), and a table of the globals the engine reads from it comes back.
BMENGINE_EXPORT void installModelFileReader(LuaEnv *env);

// Numbers printed by a run use "." whatever the user's locale: LC_NUMERIC is "C" while an
// object of this class lives.
class BMENGINE_EXPORT NumericLocaleGuard
{
public:
    NumericLocaleGuard();
    ~NumericLocaleGuard();
    NumericLocaleGuard(const NumericLocaleGuard &) = delete;
    NumericLocaleGuard &operator=(const NumericLocaleGuard &) = delete;

private:
    QByteArray m_previous;
};

} // namespace BmEngine

#endif
