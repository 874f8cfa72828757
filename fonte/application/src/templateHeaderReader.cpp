#include "templateHeaderReader.h"

#include "callStack.h"
#include "luaSandbox.h"

#include <QElapsedTimer>
#include <QFile>
#include <QStringList>

#include <utility>
#include <new>

namespace {
// Instructions between two looks at the budget and the clock: one costly instruction (a string
// interned among colliding ones) must not run long unseen.
constexpr int kTemplateHeaderHookInterval = 100;

struct TemplateHeaderBudget
{
    QElapsedTimer clock;
    qint64 instructions = 0;
};

// The reader runs on one thread at a time per thread; the hook finds its budget here.
thread_local TemplateHeaderBudget *templateHeaderBudget = nullptr;

// Replaces the environment's own count hook for the run: budget and clock, nothing else.
void templateHeaderHook(lua_State *L, lua_Debug *)
{
    TemplateHeaderBudget *budget = templateHeaderBudget;
    if (!budget)
        return;
    budget->instructions += kTemplateHeaderHookInterval;
    if (budget->instructions > TemplateHeaderReader::kInstructionLimit) {
        lua_pushliteral(L, "template header: instruction limit exceeded");
        lua_error(L);
    }
    if (budget->clock.hasExpired(TemplateHeaderReader::kTimeLimitMs)) {
        lua_pushliteral(L, "template header: time limit exceeded");
        lua_error(L);
    }
}

bool templateHeaderFlag(lua_State *L, int table, const char *key)
{
    lua_pushstring(L, key);
    lua_rawget(L, table);
    const bool value = lua_toboolean(L, -1) != 0;
    lua_pop(L, 1);
    return value;
}
}

bool TemplateHeaderReader::read(const QString &path, Header *header, QString *errorText)
{
    CALL_STACK_SCOPE("TemplateHeaderReader::read");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (errorText)
            *errorText = tr("Não foi possível abrir o template %1: %2").arg(path, file.errorString());
        return false;
    }
    if (file.size() > kMaxFileBytes) {
        if (errorText)
            *errorText = tr("Template grande demais: %1").arg(path);
        return false;
    }
    // A file that grows while it is read is cut at the cap.
    return readText(file.read(kMaxFileBytes + 1), path, header, errorText);
}

bool TemplateHeaderReader::readText(const QByteArray &text, const QString &chunkName, Header *header,
                                    QString *errorText)
{
    CALL_STACK_SCOPE("TemplateHeaderReader::readText");
    if (text.size() > kMaxFileBytes) {
        if (errorText)
            *errorText = tr("Template grande demais: %1").arg(chunkName);
        return false;
    }
    // Lua 5.1 does not verify bytecode.
    if (text.startsWith(LUA_SIGNATURE[0])) {
        if (errorText)
            *errorText = tr("Template pré-compilado recusado: %1").arg(chunkName);
        return false;
    }
    try {
        SandboxedLuaEnv env(LuaSandboxProfile::Content);
        // Pattern matching runs inside one C call, beyond the instruction count; a header needs none.
        env.clearNames({QStringLiteral("string.find"), QStringLiteral("string.match"),
                        QStringLiteral("string.gmatch"), QStringLiteral("string.gsub")});
        env.setMemoryLimit(env.memoryUsed() + kMemoryLimit);
        lua_State *L = env.state();
        lua_sethook(L, &templateHeaderHook, LUA_MASKCOUNT, kTemplateHeaderHookInterval);
        TemplateHeaderBudget budget;
        budget.clock.start();
        templateHeaderBudget = &budget;
        const int base = lua_gettop(L);
        const bool ran = env.doBuffer(text, QString(), QLatin1Char('@') + chunkName, errorText);
        templateHeaderBudget = nullptr;
        if (!ran)
            return false;
        // "return header, body": the header is second from the top.
        if (lua_gettop(L) - base < 2 || !lua_istable(L, -2)) {
            if (errorText)
                *errorText = tr("O template %1 não retorna o cabeçalho.").arg(chunkName);
            return false;
        }
        const int table = lua_gettop(L) - 1;
        Header read;
        // Raw reads, so no metamethod runs; strings and numbers read as texts.
        const std::pair<const char *, QString *> texts[] = {{"templateName", &read.templateName},
                                                            {"description", &read.description},
                                                            {"imageTag", &read.imageTag},
                                                            {"imageQrc", &read.imageQrc}};
        for (const auto &text : texts) {
            lua_pushstring(L, text.first);
            lua_rawget(L, table);
            size_t length = 0;
            const char *chars = lua_type(L, -1) == LUA_TSTRING || lua_type(L, -1) == LUA_TNUMBER
                                    ? lua_tolstring(L, -1, &length)
                                    : nullptr;
            if (chars)
                *text.second = QString::fromUtf8(chars, qsizetype(length));
            lua_pop(L, 1);
        }
        lua_pushliteral(L, "displayGroups");
        lua_rawget(L, table);
        if (lua_istable(L, -1)) {
            const int groups = lua_gettop(L);
            read.geochemistry = templateHeaderFlag(L, groups, "geochemistry");
            read.petrophysical = templateHeaderFlag(L, groups, "petrophysical");
            read.stratigraphy = templateHeaderFlag(L, groups, "stratigraphy");
        }
        lua_settop(L, base);
        if (header)
            *header = read;
        return true;
    } catch (const std::bad_alloc &) {
        if (errorText)
            *errorText = tr("Memória insuficiente para ler o template %1.").arg(chunkName);
        return false;
    }
}

bool TemplateHeaderReader::inGroup(const Header &header, int displayGroup)
{
    CALL_STACK_SCOPE("TemplateHeaderReader::inGroup");
    switch (displayGroup) {
    case 0:
        return true;
    case 1:
        return header.geochemistry;
    case 2:
        return header.petrophysical;
    case 3:
        return header.stratigraphy;
    default:
        return false;
    }
}
