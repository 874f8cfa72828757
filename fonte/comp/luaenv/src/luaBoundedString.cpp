#include "luaSandbox.h"

#include "luaScopeDepth.h"

#include <QCoreApplication>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

// The pattern functions of the string library with Lua 5.1's pattern language, whose work is
// counted: Lua's own run inside one C call, where the count hook never fires, and a pattern
// such as string.rep('a-', 40) .. 'b' backtracks for minutes. Every step of the matcher is
// charged to the environment's instruction budget; a state without one (or Lua called outside a
// run) gets a cap per call.
//
// No call-stack scopes and nothing with a destructor here: the pattern errors and the end of the
// budget are raised by longjmp from inside the matcher.

namespace {

const char kEscape = '%';
const char *const kSpecials = "^$*+?.([%-";
const int kMaxCaptures = LUA_MAXCAPTURES;
const ptrdiff_t kCapUnfinished = -1;
const ptrdiff_t kCapPosition = -2;
// Steps between two charges to the budget (as often as the count hook fires).
const int kChargeInterval = LuaEnv::kHookInterval;
// The cap of one call where no instruction budget counts (a fraction of a second of matching).
const qint64 kStepLimitPerCall = 30000000;
// Nesting of the matcher (one level per optional item, capture or repetition tried): a
// pattern of thousands of items would otherwise run out of the C stack.
const int kMaxDepth = 2000;

struct LuaMatchState
{
    const char *srcInit;
    const char *srcEnd;
    lua_State *L;
    LuaEnv *env;
    int level;
    int depth;
    int steps;       // steps since the last charge
    qint64 charged;  // steps charged in this call (states without a budget)
    struct
    {
        const char *init;
        ptrdiff_t len;
    } capture[LUA_MAXCAPTURES];
};

int luaPatternError(lua_State *L, const char *text)
{
    luaScratchText() = QCoreApplication::translate("LuaEnv", text).toUtf8();
    luaPushScratchText(L);
    return lua_error(L);
}

void luaPatternCharge(LuaMatchState *ms)
{
    const int steps = ms->steps;
    ms->steps = 0;
    if (ms->env && ms->env->countsInstructions()) {
        if (!ms->env->spendInstructions(steps))
            LuaEnv::raiseAbort(ms->L);
        return;
    }
    ms->charged += steps;
    if (ms->charged > kStepLimitPerCall)
        luaPatternError(ms->L, QT_TRANSLATE_NOOP("LuaEnv", "Padrão de texto complexo demais: limite de passos excedido."));
}

inline void luaPatternStep(LuaMatchState *ms, int steps = 1)
{
    ms->steps += steps;
    if (ms->steps >= kChargeInterval)
        luaPatternCharge(ms);
}

void luaPatternInit(LuaMatchState *ms, lua_State *L, const char *s, size_t len)
{
    ms->L = L;
    ms->env = LuaEnv::fromState(L);
    ms->srcInit = s;
    ms->srcEnd = s + len;
    ms->level = 0;
    ms->depth = 0;
    ms->steps = 0;
    ms->charged = 0;
}

inline int uchar(char c)
{
    return static_cast<unsigned char>(c);
}

int checkCapture(LuaMatchState *ms, int l)
{
    l -= '1';
    if (l < 0 || l >= ms->level || ms->capture[l].len == kCapUnfinished)
        return luaL_error(ms->L, "invalid capture index");
    return l;
}

int captureToClose(LuaMatchState *ms)
{
    int level = ms->level;
    for (level--; level >= 0; level--) {
        if (ms->capture[level].len == kCapUnfinished)
            return level;
    }
    return luaL_error(ms->L, "invalid pattern capture");
}

const char *classEnd(LuaMatchState *ms, const char *p)
{
    switch (*p++) {
    case kEscape:
        if (*p == '\0')
            luaL_error(ms->L, "malformed pattern (ends with '%%')");
        return p + 1;
    case '[':
        if (*p == '^')
            p++;
        do { // look for a ']'
            if (*p == '\0')
                luaL_error(ms->L, "malformed pattern (missing ']')");
            if (*(p++) == kEscape && *p != '\0')
                p++; // skip escapes (e.g. '%]')
        } while (*p != ']');
        return p + 1;
    default:
        return p;
    }
}

int matchClass(int c, int cl)
{
    int res;
    switch (std::tolower(cl)) {
    case 'a': res = std::isalpha(c); break;
    case 'c': res = std::iscntrl(c); break;
    case 'd': res = std::isdigit(c); break;
    case 'l': res = std::islower(c); break;
    case 'p': res = std::ispunct(c); break;
    case 's': res = std::isspace(c); break;
    case 'u': res = std::isupper(c); break;
    case 'w': res = std::isalnum(c); break;
    case 'x': res = std::isxdigit(c); break;
    case 'z': res = (c == 0); break;
    default: return cl == c;
    }
    if (std::islower(cl))
        return res;
    return !res;
}

int matchBracketClass(int c, const char *p, const char *ec)
{
    int sig = 1;
    if (*(p + 1) == '^') {
        sig = 0;
        p++; // skip the '^'
    }
    while (++p < ec) {
        if (*p == kEscape) {
            p++;
            if (matchClass(c, uchar(*p)))
                return sig;
        } else if (*(p + 1) == '-' && p + 2 < ec) {
            p += 2;
            if (uchar(*(p - 2)) <= c && c <= uchar(*p))
                return sig;
        } else if (uchar(*p) == c) {
            return sig;
        }
    }
    return !sig;
}

int singleMatch(int c, const char *p, const char *ep)
{
    switch (*p) {
    case '.': return 1;
    case kEscape: return matchClass(c, uchar(*(p + 1)));
    case '[': return matchBracketClass(c, p, ep - 1);
    default: return uchar(*p) == c;
    }
}

const char *match(LuaMatchState *ms, const char *s, const char *p);

const char *matchBalance(LuaMatchState *ms, const char *s, const char *p)
{
    if (*p == 0 || *(p + 1) == 0)
        luaL_error(ms->L, "unbalanced pattern");
    if (*s != *p)
        return nullptr;
    const int b = *p;
    const int e = *(p + 1);
    int cont = 1;
    while (++s < ms->srcEnd) {
        luaPatternStep(ms);
        if (*s == e) {
            if (--cont == 0)
                return s + 1;
        } else if (*s == b) {
            cont++;
        }
    }
    return nullptr; // the string ends out of balance
}

const char *maxExpand(LuaMatchState *ms, const char *s, const char *p, const char *ep)
{
    ptrdiff_t i = 0; // the most repetitions of the item
    while (s + i < ms->srcEnd && singleMatch(uchar(*(s + i)), p, ep)) {
        luaPatternStep(ms);
        i++;
    }
    // Tries the rest with the most repetitions first.
    while (i >= 0) {
        const char *res = match(ms, s + i, ep + 1);
        if (res)
            return res;
        i--;
    }
    return nullptr;
}

const char *minExpand(LuaMatchState *ms, const char *s, const char *p, const char *ep)
{
    for (;;) {
        const char *res = match(ms, s, ep + 1);
        if (res)
            return res;
        if (s < ms->srcEnd && singleMatch(uchar(*s), p, ep))
            s++; // one more repetition
        else
            return nullptr;
    }
}

const char *startCapture(LuaMatchState *ms, const char *s, const char *p, ptrdiff_t what)
{
    const int level = ms->level;
    if (level >= kMaxCaptures)
        luaL_error(ms->L, "too many captures");
    ms->capture[level].init = s;
    ms->capture[level].len = what;
    ms->level = level + 1;
    const char *res = match(ms, s, p);
    if (!res)
        ms->level--; // undo the capture
    return res;
}

const char *endCapture(LuaMatchState *ms, const char *s, const char *p)
{
    const int l = captureToClose(ms);
    ms->capture[l].len = s - ms->capture[l].init; // close the capture
    const char *res = match(ms, s, p);
    if (!res)
        ms->capture[l].len = kCapUnfinished; // undo it
    return res;
}

const char *matchCapture(LuaMatchState *ms, const char *s, int l)
{
    l = checkCapture(ms, l);
    const size_t len = size_t(ms->capture[l].len);
    if (size_t(ms->srcEnd - s) >= len) {
        // A comparison of a long capture is work too.
        luaPatternStep(ms, int(std::min<size_t>(len / 16, size_t(kChargeInterval))));
        if (std::memcmp(ms->capture[l].init, s, len) == 0)
            return s + len;
    }
    return nullptr;
}

const char *matchItem(LuaMatchState *ms, const char *s, const char *p)
{
init: // goto for the tail calls
    luaPatternStep(ms);
    switch (*p) {
    case '(':
        if (*(p + 1) == ')') // a position capture
            return startCapture(ms, s, p + 2, kCapPosition);
        return startCapture(ms, s, p + 1, kCapUnfinished);
    case ')':
        return endCapture(ms, s, p + 1);
    case kEscape:
        switch (*(p + 1)) {
        case 'b': // a balanced string
            s = matchBalance(ms, s, p + 2);
            if (!s)
                return nullptr;
            p += 4;
            goto init;
        case 'f': { // a frontier
            p += 2;
            if (*p != '[')
                luaL_error(ms->L, "missing '[' after '%%f' in pattern");
            const char *ep = classEnd(ms, p);
            const char previous = (s == ms->srcInit) ? '\0' : *(s - 1);
            if (matchBracketClass(uchar(previous), p, ep - 1) || !matchBracketClass(uchar(*s), p, ep - 1))
                return nullptr;
            p = ep;
            goto init;
        }
        default:
            if (std::isdigit(uchar(*(p + 1)))) { // a capture's text again (%1-%9)
                s = matchCapture(ms, s, uchar(*(p + 1)));
                if (!s)
                    return nullptr;
                p += 2;
                goto init;
            }
            goto dflt;
        }
    case '\0': // the end of the pattern
        return s;
    case '$':
        if (*(p + 1) == '\0') // the last character of the pattern
            return (s == ms->srcEnd) ? s : nullptr;
        goto dflt;
    default:
    dflt: { // a single character class, maybe repeated
        const char *ep = classEnd(ms, p);
        const int m = s < ms->srcEnd && singleMatch(uchar(*s), p, ep);
        switch (*ep) {
        case '?': {
            const char *res;
            if (m && (res = match(ms, s + 1, ep + 1)) != nullptr)
                return res;
            p = ep + 1;
            goto init;
        }
        case '*':
            return maxExpand(ms, s, p, ep);
        case '+':
            return m ? maxExpand(ms, s + 1, p, ep) : nullptr;
        case '-':
            return minExpand(ms, s, p, ep);
        default:
            if (!m)
                return nullptr;
            s++;
            p = ep;
            goto init;
        }
    }
    }
}

const char *match(LuaMatchState *ms, const char *s, const char *p)
{
    if (++ms->depth > kMaxDepth)
        luaPatternError(ms->L, QT_TRANSLATE_NOOP("LuaEnv", "Padrão de texto complexo demais."));
    const char *res = matchItem(ms, s, p);
    ms->depth--;
    return res;
}

void pushOneCapture(LuaMatchState *ms, int i, const char *s, const char *e)
{
    if (i >= ms->level) {
        if (i == 0) // no captures: the whole match
            lua_pushlstring(ms->L, s, size_t(e - s));
        else
            luaL_error(ms->L, "invalid capture index");
        return;
    }
    const ptrdiff_t l = ms->capture[i].len;
    if (l == kCapUnfinished)
        luaL_error(ms->L, "unfinished capture");
    if (l == kCapPosition)
        lua_pushinteger(ms->L, ms->capture[i].init - ms->srcInit + 1);
    else
        lua_pushlstring(ms->L, ms->capture[i].init, size_t(l));
}

int pushCaptures(LuaMatchState *ms, const char *s, const char *e)
{
    const int levels = (ms->level == 0 && s) ? 1 : ms->level;
    luaL_checkstack(ms->L, levels, "too many captures");
    for (int i = 0; i < levels; i++)
        pushOneCapture(ms, i, s, e);
    return levels;
}

// An integer argument as Lua 5.1 reads it, saturated instead of undefined for NaN, infinities
// and numbers out of range (NaN reads as the smallest, as the x86 conversion gives).
template <typename T>
T luaPatternInteger(lua_State *L, int arg, T def)
{
    if (lua_isnoneornil(L, arg))
        return def;
    const lua_Number n = luaL_checknumber(L, arg);
    if (std::isnan(n) || n <= lua_Number(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    if (n >= lua_Number(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return T(n);
}

ptrdiff_t positionRelative(ptrdiff_t pos, size_t len)
{
    // Negative positions count from the end.
    if (pos < 0)
        pos += ptrdiff_t(len) + 1;
    return pos >= 0 ? pos : 0;
}

int findAux(lua_State *L, bool find)
{
    size_t l1 = 0;
    size_t l2 = 0;
    const char *s = luaL_checklstring(L, 1, &l1);
    const char *p = luaL_checklstring(L, 2, &l2);
    ptrdiff_t init = positionRelative(luaPatternInteger<ptrdiff_t>(L, 3, 1), l1) - 1;
    if (init < 0)
        init = 0;
    else if (size_t(init) > l1)
        init = ptrdiff_t(l1);
    if (find && (lua_toboolean(L, 4) || std::strpbrk(p, kSpecials) == nullptr)) {
        // A plain search, in linear time.
        const char *s2 = l2 == 0 ? s + init
                                 : static_cast<const char *>(memmem(s + init, l1 - size_t(init), p, l2));
        if (s2) {
            lua_pushinteger(L, s2 - s + 1);
            lua_pushinteger(L, lua_Integer(s2 - s + ptrdiff_t(l2)));
            return 2;
        }
    } else {
        LuaMatchState ms;
        luaPatternInit(&ms, L, s, l1);
        const bool anchor = *p == '^';
        if (anchor)
            p++;
        const char *s1 = s + init;
        do {
            ms.level = 0;
            ms.depth = 0;
            const char *res = match(&ms, s1, p);
            if (res) {
                if (find) {
                    lua_pushinteger(L, s1 - s + 1); // start
                    lua_pushinteger(L, res - s);    // end
                    return pushCaptures(&ms, nullptr, nullptr) + 2;
                }
                return pushCaptures(&ms, s1, res);
            }
        } while (s1++ < ms.srcEnd && !anchor);
    }
    lua_pushnil(L);
    return 1;
}

int boundedFind(lua_State *L)
{
    return findAux(L, true);
}

int boundedMatch(lua_State *L)
{
    return findAux(L, false);
}

int gmatchAux(lua_State *L)
{
    size_t ls = 0;
    const char *s = lua_tolstring(L, lua_upvalueindex(1), &ls);
    const char *p = lua_tostring(L, lua_upvalueindex(2));
    LuaMatchState ms;
    luaPatternInit(&ms, L, s, ls);
    for (const char *src = s + size_t(lua_tointeger(L, lua_upvalueindex(3))); src <= ms.srcEnd; src++) {
        ms.level = 0;
        ms.depth = 0;
        const char *e = match(&ms, src, p);
        if (e) {
            lua_Integer newStart = e - s;
            if (e == src)
                newStart++; // an empty match: go on at least one position
            lua_pushinteger(L, newStart);
            lua_replace(L, lua_upvalueindex(3));
            return pushCaptures(&ms, src, e);
        }
    }
    return 0;
}

int boundedGmatch(lua_State *L)
{
    luaL_checkstring(L, 1);
    luaL_checkstring(L, 2);
    lua_settop(L, 2);
    lua_pushinteger(L, 0);
    lua_pushcclosure(L, gmatchAux, 3);
    return 1;
}

void addString(LuaMatchState *ms, luaL_Buffer *b, const char *s, const char *e)
{
    size_t l = 0;
    const char *news = lua_tolstring(ms->L, 3, &l);
    for (size_t i = 0; i < l; i++) {
        if (news[i] != kEscape) {
            luaL_addchar(b, news[i]);
            continue;
        }
        i++; // skip the escape
        if (!std::isdigit(uchar(news[i]))) {
            luaL_addchar(b, news[i]);
        } else if (news[i] == '0') {
            luaL_addlstring(b, s, size_t(e - s));
        } else {
            pushOneCapture(ms, news[i] - '1', s, e);
            luaL_addvalue(b);
        }
    }
}

void addValue(LuaMatchState *ms, luaL_Buffer *b, const char *s, const char *e)
{
    lua_State *L = ms->L;
    switch (lua_type(L, 3)) {
    case LUA_TNUMBER:
    case LUA_TSTRING:
        addString(ms, b, s, e);
        return;
    case LUA_TFUNCTION: {
        lua_pushvalue(L, 3);
        const int n = pushCaptures(ms, s, e);
        lua_call(L, n, 1);
        break;
    }
    case LUA_TTABLE:
        pushOneCapture(ms, 0, s, e);
        lua_gettable(L, 3);
        break;
    }
    if (!lua_toboolean(L, -1)) { // nil or false: the original text stays
        lua_pop(L, 1);
        lua_pushlstring(L, s, size_t(e - s));
    } else if (!lua_isstring(L, -1)) {
        luaL_error(L, "invalid replacement value (a %s)", luaL_typename(L, -1));
    }
    luaL_addvalue(b);
}

int boundedGsub(lua_State *L)
{
    size_t srcl = 0;
    const char *src = luaL_checklstring(L, 1, &srcl);
    const char *p = luaL_checkstring(L, 2);
    const int tr = lua_type(L, 3);
    const int maxS = luaPatternInteger<int>(L, 4, int(std::min<size_t>(srcl + 1, size_t(INT_MAX))));
    const bool anchor = *p == '^';
    if (anchor)
        p++;
    int n = 0;
    luaL_argcheck(L, tr == LUA_TNUMBER || tr == LUA_TSTRING || tr == LUA_TFUNCTION || tr == LUA_TTABLE, 3,
                  "string/function/table expected");
    luaL_Buffer b;
    luaL_buffinit(L, &b);
    LuaMatchState ms;
    luaPatternInit(&ms, L, src, srcl);
    while (n < maxS) {
        ms.level = 0;
        ms.depth = 0;
        const char *e = match(&ms, src, p);
        if (e) {
            n++;
            addValue(&ms, &b, src, e);
        }
        if (e && e > src) // a non-empty match: skip it
            src = e;
        else if (src < ms.srcEnd)
            luaL_addchar(&b, *src++);
        else
            break;
        if (anchor)
            break;
    }
    luaL_addlstring(&b, src, size_t(ms.srcEnd - src));
    luaL_pushresult(&b);
    lua_pushinteger(L, n);
    return 2;
}

// Lua's string.rep of an empty string loops over the count without allocating anything; the
// repetitions of any other text are bounded by the memory cap.
int boundedRep(lua_State *L)
{
    size_t l = 0;
    const char *s = luaL_checklstring(L, 1, &l);
    const lua_Integer n = luaPatternInteger<lua_Integer>(L, 2, 0);
    // A text beyond the memory cap is refused before its first copy: asking for it at once makes
    // the allocator raise the memory error (a copy at a time took seconds to reach the cap).
    const LuaEnv *env = LuaEnv::fromState(L);
    if (env && env->memoryLimit() > 0 && l > 0 && n > 0 && double(l) * double(n) > double(env->memoryLimit()))
        lua_newuserdata(L, env->memoryLimit() + 1);
    luaL_Buffer b;
    luaL_buffinit(L, &b);
    for (lua_Integer i = 0; l > 0 && i < n; i++)
        luaL_addlstring(&b, s, l);
    luaL_pushresult(&b);
    return 1;
}

} // namespace

void SandboxedLuaEnv::installBoundedStringFunctions(lua_State *L)
{
    const luaL_Reg functions[] = {{"find", boundedFind},   {"match", boundedMatch}, {"gmatch", boundedGmatch},
                                  {"gfind", boundedGmatch}, {"gsub", boundedGsub},   {"rep", boundedRep}};
    lua_getglobal(L, LUA_STRLIBNAME);
    if (lua_istable(L, -1)) {
        for (const luaL_Reg &f : functions) {
            lua_getfield(L, -1, f.name);
            const bool present = !lua_isnil(L, -1);
            lua_pop(L, 1);
            // gfind only where the library keeps the old name.
            if (!present)
                continue;
            lua_pushcfunction(L, f.func);
            lua_setfield(L, -2, f.name);
        }
    }
    lua_pop(L, 1);
}
