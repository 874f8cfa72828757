#ifndef SGLUASTYLEREADER_H
#define SGLUASTYLEREADER_H

#include <QString>

#include <memory>

class SandboxedLuaEnv;
class SgColorGradient;
class SgStyle;
struct lua_State;

// The state of the style and gradient readers (sgReadStyleText.h): one style-profile state,
// a fresh environment per text, the class tables restored and everything the text left
// collected after each run.
class SgLuaStyleReader
{
public:
    SgLuaStyleReader();
    ~SgLuaStyleReader();
    SgLuaStyleReader(const SgLuaStyleReader &) = delete;
    SgLuaStyleReader &operator=(const SgLuaStyleReader &) = delete;

    SgStyle *readStyle(const QString &text, QString *message);
    SgColorGradient *readGradient(const QString &text, QString *message, int *alpha = nullptr);

    // The reader of the program (made on first use, GUI thread); null while no state can be
    // created (tried again on the next use).
    static SgLuaStyleReader *instance();

private:
    // Runs the text in a fresh environment left at stack index 1; its results follow.
    bool run(const QString &text, QString *message);
    void pushEnvironment(lua_State *L);
    void finish(lua_State *L);

    // Null when the state could not be created.
    std::unique_ptr<SandboxedLuaEnv> m_env;
};

#endif
