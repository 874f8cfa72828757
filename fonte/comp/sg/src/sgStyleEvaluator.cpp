/*
 * Runs a short Lua text and turns the style table it returns into a new SgStyle. evaluate compiles
 * the text, binds it to a freshly built environment of constructors and constants, runs it through
 * m_env, and reads the result back field by field. The constructors check their arguments and
 * return tables tagged with a kind, and the tag is what both later constructors and evaluate go
 * by. All calls share one Lua state, so evaluate empties the stack before it starts and again on
 * the ways out that follow. The small helpers leave the stack at the height they found it, unless
 * their purpose is to push a table.
 */
#include "sgStyleEvaluator.h"

#include "callStack.h"
#include "luaSandbox.h"
#include "sgBrush.h"
#include "sgColor.h"
#include "sgDefs.h"
#include "sgFont.h"
#include "sgPen.h"
#include "sgStyle.h"

#include <lua.hpp>

#include <QByteArray>

#include <string>

namespace {

// The constructors build plain tables tagged with their kind; the C++ side reads them after
// the chunk has returned, so no toolkit object is ever reachable from the chunk.
const char kSgStyleKindField[] = "__sgkind";

// Lua C functions raise with luaL_error: no C++ object with a destructor lives in their frames.
int sgStyleEvalNewTable(lua_State *L, const char *kind)
{
    // One value stays on the stack, the new table. Its absolute index is returned, so a caller can
    // go on pushing values without the index shifting.
    lua_newtable(L);
    lua_pushstring(L, kind);
    lua_setfield(L, -2, kSgStyleKindField);
    return lua_gettop(L);
}

// Gives 1 only for a table whose tag equals kind, and 0 for any other value, without raising an
// error. The stack is left as it was.
int sgStyleEvalIsKind(lua_State *L, int index, const char *kind)
{
    if (!lua_istable(L, index))
        return 0;
    lua_getfield(L, index, kSgStyleKindField);
    // An untagged table gives a null pointer here and so counts as a different kind. The
    // comparison comes before the pop, because the characters belong to Lua and are only sure to
    // exist while the value is on the stack.
    const char *value = lua_tostring(L, -1);
    const int same = value && std::string(value) == kind;
    lua_pop(L, 1);
    return same;
}

int sgStyleEvalColorChannel(lua_State *L, int index)
{
    const lua_Number value = luaL_checknumber(L, index);
    // Written as a negated range test so that NaN, for which both comparisons are false, is
    // refused too.
    if (!(value >= 0 && value <= 255))
        return luaL_error(L, "color channel out of range");
    // A fraction is cut off, so 127.9 becomes 127.
    return int(value);
}

// SgColor:new(r, g, b)
int sgStyleEvalColor(lua_State *L)
{
    // The chunk calls with a colon, so slot 1 holds the class table and the first real argument is
    // in slot 2. SgColor:new(255, 128, 0) has 255 in slot 2, 128 in slot 3 and 0 in slot 4.
    const int r = sgStyleEvalColorChannel(L, 2);
    const int g = sgStyleEvalColorChannel(L, 3);
    const int b = sgStyleEvalColorChannel(L, 4);
    const int table = sgStyleEvalNewTable(L, "color");
    lua_pushinteger(L, r);
    lua_setfield(L, table, "r");
    lua_pushinteger(L, g);
    lua_setfield(L, table, "g");
    lua_pushinteger(L, b);
    lua_setfield(L, table, "b");
    return 1;
}

// Returns only if the slot holds a color table; otherwise the Lua error leaves the calling
// constructor as well.
void sgStyleEvalCheckColor(lua_State *L, int index)
{
    // Slot 1 is the class table, so the number reported is one less than the slot: a bad value in
    // slot 2 is named argument #1.
    if (!sgStyleEvalIsKind(L, index, "color"))
        luaL_error(L, "bad argument #%d (SgColor expected)", index - 1);
}

// SgPen:new(color [, lineStyle [, width [, widthUnit]]])
int sgStyleEvalPen(lua_State *L)
{
    sgStyleEvalCheckColor(L, 2);
    // The defaults apply to nil as well as to a missing argument, so SgPen:new(c, nil, 0.5) is a
    // continuous line of width 0.5 in MM.
    const lua_Number style = luaL_optnumber(L, 3, LS_CONTINUOUS);
    const lua_Number width = luaL_optnumber(L, 4, 0.1);
    const lua_Number unit = luaL_optnumber(L, 5, MM);
    // The comparisons are negated as a whole so that NaN fails. The unit has to equal one of two
    // values, while style and width only have to lie in a range.
    if (!(style >= LS_NOLINE && style <= LS_DASH_DOT_DOT) || !(width >= 0 && width <= 1000)
        || !(unit == PIXELS || unit == MM))
        return luaL_error(L, "bad pen");
    const int table = sgStyleEvalNewTable(L, "pen");
    // The pen refers to the same color table the chunk passed, not to a copy of it.
    lua_pushvalue(L, 2);
    lua_setfield(L, table, "color");
    lua_pushnumber(L, style);
    lua_setfield(L, table, "style");
    lua_pushnumber(L, width);
    lua_setfield(L, table, "width");
    lua_pushnumber(L, unit);
    lua_setfield(L, table, "unit");
    return 1;
}

// SgBrush:new(color) or SgBrush:new(fillStyle, foreground [, background])
int sgStyleEvalBrush(lua_State *L)
{
    // These values describe the short form with a color alone: solid fill, foreground in slot 2.
    // Background 0 means none, which is free to use because stack slots count from 1.
    lua_Number fill = FS_SOLID;
    int foreground = 2;
    int background = 0;
    // A number in front selects the long form and moves the colors up one slot.
    // SgBrush:new(FS_CROSS, red, white) takes the fill from slot 2, the foreground from slot 3 and
    // the background from slot 4.
    if (lua_isnumber(L, 2)) {
        fill = lua_tonumber(L, 2);
        foreground = 3;
        if (!lua_isnoneornil(L, 4))
            background = 4;
    }
    // FS_PATTERN itself is outside the accepted range.
    if (!(fill >= FS_NOFILL && fill < FS_PATTERN))
        return luaL_error(L, "bad fill style");
    sgStyleEvalCheckColor(L, foreground);
    if (background)
        sgStyleEvalCheckColor(L, background);
    const int table = sgStyleEvalNewTable(L, "brush");
    lua_pushnumber(L, fill);
    lua_setfield(L, table, "fill");
    lua_pushvalue(L, foreground);
    lua_setfield(L, table, "fg");
    if (background) {
        lua_pushvalue(L, background);
        lua_setfield(L, table, "bg");
    }
    return 1;
}

// SgFont:new(family, size, color [, autoColor | style [, alignment [, angle]]])
int sgStyleEvalFont(lua_State *L)
{
    size_t length = 0;
    // The length is counted in bytes, so a family name with multi-byte UTF-8 characters reaches
    // the limit of 256 with fewer letters.
    luaL_checklstring(L, 2, &length);
    const lua_Number size = luaL_checknumber(L, 3);
    if (length > 256 || !(size >= 1 && size <= 1000))
        return luaL_error(L, "bad font");
    sgStyleEvalCheckColor(L, 4);
    // The optional arguments are read before the result table takes the next stack slot.
    const int autoForm = lua_isboolean(L, 5);
    const int autoColor = lua_toboolean(L, 5);
    lua_Number style = TS_PLAIN;
    lua_Number alignment = BASE_LEFT;
    lua_Number angle = 0;
    // With a boolean in slot 5 the slots after it are not looked at, and style, alignment and
    // angle are not stored.
    if (!autoForm) {
        style = luaL_optnumber(L, 5, TS_PLAIN);
        alignment = luaL_optnumber(L, 6, BASE_LEFT);
        angle = luaL_optnumber(L, 7, 0);
        if (!(style >= TS_NOTEXT && style <= TS_BOLD_ITALIC) || !(alignment >= NORTH && alignment <= BASE_RIGHT)
            || !(angle >= -360 && angle <= 360))
            return luaL_error(L, "bad font");
    }
    const int table = sgStyleEvalNewTable(L, "font");
    lua_pushvalue(L, 2);
    lua_setfield(L, table, "family");
    lua_pushnumber(L, size);
    lua_setfield(L, table, "size");
    lua_pushvalue(L, 4);
    lua_setfield(L, table, "color");
    // Either autoColor is stored or the other three fields are, never both. evaluate looks for a
    // boolean autoColor to choose between the two SgFont constructors.
    if (autoForm) {
        lua_pushboolean(L, autoColor);
        lua_setfield(L, table, "autoColor");
    } else {
        lua_pushnumber(L, style);
        lua_setfield(L, table, "style");
        lua_pushnumber(L, alignment);
        lua_setfield(L, table, "alignment");
        lua_pushnumber(L, angle);
        lua_setfield(L, table, "angle");
    }
    return 1;
}

// SgStyle:new([pen [, brush [, font]]]); nil leaves a part out.
int sgStyleEvalStyle(lua_State *L)
{
    // Each name is used twice: as the tag an argument must carry and as the field it is stored
    // under.
    const char *kinds[3] = {"pen", "brush", "font"};
    for (int i = 0; i < 3; ++i) {
        // Slot and part go together: for SgStyle:new(nil, b) slot 2 is skipped and slot 3 must
        // hold a brush. A wrong value there is reported as argument #2.
        if (!lua_isnoneornil(L, 2 + i) && !sgStyleEvalIsKind(L, 2 + i, kinds[i]))
            return luaL_error(L, "bad argument #%d to SgStyle:new", i + 1);
    }
    // The three parts stay in slots 2 to 4, whatever was passed, so the result goes above them.
    lua_settop(L, 4);
    const int table = sgStyleEvalNewTable(L, "style");
    for (int i = 0; i < 3; ++i) {
        // Storing nil creates no field, so a part left out is simply absent when evaluate looks
        // for it.
        lua_pushvalue(L, 2 + i);
        lua_setfield(L, table, kinds[i]);
    }
    return 1;
}

// Adds a table with the single field "new" to the table on top of the stack, which must be the
// environment.
void sgStyleEvalClass(lua_State *L, const char *name, lua_CFunction constructor)
{
    lua_newtable(L);
    lua_pushcfunction(L, constructor);
    lua_setfield(L, -2, "new");
    // The class table is now on top and the environment right below it, hence -2 again for a
    // different table.
    lua_setfield(L, -2, name);
}

// Builds the same tagged layout as sgStyleEvalColor, so a named color passes the same kind check
// as a constructed one. The environment must be on top of the stack.
void sgStyleEvalColorConstant(lua_State *L, const char *name, const SgColor &color)
{
    sgStyleEvalNewTable(L, "color");
    lua_pushinteger(L, color.r());
    lua_setfield(L, -2, "r");
    lua_pushinteger(L, color.g());
    lua_setfield(L, -2, "g");
    lua_pushinteger(L, color.b());
    lua_setfield(L, -2, "b");
    lua_setfield(L, -2, name);
}

void sgStyleEvalNumber(lua_State *L, const char *name, int value)
{
    lua_pushinteger(L, value);
    lua_setfield(L, -2, name);
}

// The chunk's whole world, made anew for every text so that no text can change another's.
void sgStyleEvalPushEnvironment(lua_State *L)
{
    // The environment stays on top while it is filled. Each helper below addresses it from the top
    // of the stack, so one that left a value behind would make the next write into the wrong
    // table.
    lua_newtable(L);
    sgStyleEvalClass(L, "SgColor", sgStyleEvalColor);
    sgStyleEvalClass(L, "SgPen", sgStyleEvalPen);
    sgStyleEvalClass(L, "SgBrush", sgStyleEvalBrush);
    sgStyleEvalClass(L, "SgFont", sgStyleEvalFont);
    sgStyleEvalClass(L, "SgStyle", sgStyleEvalStyle);
    const struct {
        const char *name;
        const SgColor &color;
    } colors[] = {{"white", SgColor::white},         {"black", SgColor::black},
                  {"red", SgColor::red},             {"dark_red", SgColor::dark_red},
                  {"green", SgColor::green},         {"dark_green", SgColor::dark_green},
                  {"blue", SgColor::blue},           {"dark_blue", SgColor::dark_blue},
                  {"yellow", SgColor::yellow},       {"dark_yellow", SgColor::dark_yellow},
                  {"magenta", SgColor::magenta},     {"dark_magenta", SgColor::dark_magenta},
                  {"cyan", SgColor::cyan},           {"dark_cyan", SgColor::dark_cyan},
                  {"gray", SgColor::gray},           {"dark_gray", SgColor::dark_gray}};
    for (const auto &entry : colors)
        sgStyleEvalColorConstant(L, entry.name, entry.color);
    const struct {
        const char *name;
        int value;
    } numbers[] = {{"LS_NOLINE", LS_NOLINE},       {"LS_CONTINUOUS", LS_CONTINUOUS},
                   {"LS_DASHED", LS_DASHED},       {"LS_DOTTED", LS_DOTTED},
                   {"LS_DASH_DOT", LS_DASH_DOT},   {"LS_DASH_DOT_DOT", LS_DASH_DOT_DOT},
                   {"FS_NOFILL", FS_NOFILL},       {"FS_SOLID", FS_SOLID},
                   {"FS_HORIZONTAL", FS_HORIZONTAL}, {"FS_VERTICAL", FS_VERTICAL},
                   {"FS_FDIAGONAL", FS_FDIAGONAL}, {"FS_BDIAGONAL", FS_BDIAGONAL},
                   {"FS_CROSS", FS_CROSS},         {"FS_DIAGCROSS", FS_DIAGCROSS},
                   {"TS_NOTEXT", TS_NOTEXT},       {"TS_PLAIN", TS_PLAIN},
                   {"TS_BOLD", TS_BOLD},           {"TS_ITALIC", TS_ITALIC},
                   {"TS_BOLD_ITALIC", TS_BOLD_ITALIC}, {"PIXELS", PIXELS},
                   {"MM", MM}};
    for (const auto &entry : numbers)
        sgStyleEvalNumber(L, entry.name, entry.value);
}

// Reads a numeric field and cuts its fraction; a field that is missing or not numeric gives the
// fallback.
int sgStyleEvalInt(lua_State *L, int table, const char *field, int fallback)
{
    lua_getfield(L, table, field);
    const int value = lua_isnumber(L, -1) ? int(lua_tonumber(L, -1)) : fallback;
    lua_pop(L, 1);
    return value;
}

double sgStyleEvalDouble(lua_State *L, int table, const char *field, double fallback)
{
    lua_getfield(L, table, field);
    const double value = lua_isnumber(L, -1) ? lua_tonumber(L, -1) : fallback;
    lua_pop(L, 1);
    return value;
}

// A field that holds no color table gives a default-constructed SgColor.
SgColor sgStyleEvalReadColor(lua_State *L, int table, const char *field)
{
    lua_getfield(L, table, field);
    // An absolute index is taken because sgStyleEvalInt pushes values above the color while it
    // reads.
    const int color = lua_gettop(L);
    SgColor result;
    if (sgStyleEvalIsKind(L, color, "color"))
        result = SgColor((unsigned char)sgStyleEvalInt(L, color, "r", 0),
                         (unsigned char)sgStyleEvalInt(L, color, "g", 0),
                         (unsigned char)sgStyleEvalInt(L, color, "b", 0));
    lua_pop(L, 1);
    return result;
}

} // namespace

SgStyleEvaluator::SgStyleEvaluator() : m_env(new SandboxedLuaEnv(LuaSandboxProfile::Style))
{
    CALL_STACK_SCOPE("SgStyleEvaluator::SgStyleEvaluator");
    // Both limits are set once on the environment that every evaluate call uses, before any text
    // has run.
    m_env->setInstructionLimit(kInstructionLimit);
    m_env->setMemoryLimit(kMemoryLimit);
}

SgStyleEvaluator::~SgStyleEvaluator()
{
    CALL_STACK_SCOPE("SgStyleEvaluator::~SgStyleEvaluator");
}

// Gives a new style that the evaluator keeps no pointer to, or null if any step fails. error may
// be null; otherwise it is cleared first and filled on failure.
SgStyle *SgStyleEvaluator::evaluate(const QString &text, QString *error)
{
    CALL_STACK_SCOPE("SgStyleEvaluator::evaluate");
    if (error)
        error->clear();
    lua_State *L = m_env->state();
    if (!L) {
        if (error)
            *error = QStringLiteral("no Lua state");
        return nullptr;
    }
    const QByteArray code = text.toUtf8();
    // A precompiled Lua chunk begins with the escape character, so this lets only source text
    // through to the loader.
    if (code.isEmpty() || code.at(0) == '\033') {
        if (error)
            *error = QStringLiteral("not a style text");
        return nullptr;
    }
    // The stack starts empty so that the results of the chunk can be found by counting from 1.
    lua_settop(L, 0);
    if (luaL_loadbuffer(L, code.constData(), size_t(code.size()), "style") != 0) {
        // On failure the loader leaves its message on the stack; it is copied into the QString
        // before the stack is cleared.
        if (error)
            *error = QString::fromUtf8(lua_tostring(L, -1));
        lua_settop(L, 0);
        return nullptr;
    }
    sgStyleEvalPushEnvironment(L);
    // lua_setfenv pops the environment and binds it to the compiled function below. This has to
    // happen between loading and running, and it leaves the function on top for the call.
    lua_setfenv(L, -2);
    QString message;
    if (!m_env->callChunk(QString(), &message)) {
        if (error)
            *error = message;
        lua_settop(L, 0);
        return nullptr;
    }
    // Only the first returned value counts. With none the stack is empty and result is 0, which is
    // tested before it is used as an index.
    const int result = lua_gettop(L) >= 1 ? 1 : 0;
    if (!result || !sgStyleEvalIsKind(L, result, "style")) {
        if (error)
            *error = QStringLiteral("the text does not return a style");
        lua_settop(L, 0);
        return nullptr;
    }
    // A part stays null when its field holds no table.
    SgPen *pen = nullptr;
    SgBrush *brush = nullptr;
    SgFont *font = nullptr;
    lua_getfield(L, result, "pen");
    if (lua_istable(L, -1)) {
        const int t = lua_gettop(L);
        // C++ leaves the order of these argument calls open. That does not matter, as each reader
        // puts the stack back as it found it and t is absolute.
        pen = new SgPen(sgStyleEvalReadColor(L, t, "color"), sgStyleEvalInt(L, t, "style", LS_CONTINUOUS),
                        sgStyleEvalDouble(L, t, "width", 0.1), sgStyleEvalInt(L, t, "unit", MM));
    }
    lua_pop(L, 1);
    lua_getfield(L, result, "brush");
    if (lua_istable(L, -1)) {
        const int t = lua_gettop(L);
        // The background is looked for first, since its presence decides which SgBrush constructor
        // is called.
        lua_getfield(L, t, "bg");
        const bool hasBackground = lua_istable(L, -1);
        lua_pop(L, 1);
        const int fill = sgStyleEvalInt(L, t, "fill", FS_SOLID);
        brush = hasBackground ? new SgBrush(fill, sgStyleEvalReadColor(L, t, "fg"), sgStyleEvalReadColor(L, t, "bg"))
                              : new SgBrush(fill, sgStyleEvalReadColor(L, t, "fg"));
    }
    lua_pop(L, 1);
    lua_getfield(L, result, "font");
    if (lua_istable(L, -1)) {
        const int t = lua_gettop(L);
        lua_getfield(L, t, "family");
        // Copied into a std::string before the pop, after which Lua may collect its own string.
        const std::string family = lua_isstring(L, -1) ? lua_tostring(L, -1) : "Arial";
        lua_pop(L, 1);
        const int size = sgStyleEvalInt(L, t, "size", 12);
        const SgColor color = sgStyleEvalReadColor(L, t, "color");
        lua_getfield(L, t, "autoColor");
        const bool autoForm = lua_isboolean(L, -1);
        const bool autoColor = lua_toboolean(L, -1) != 0;
        lua_pop(L, 1);
        // The type of the fourth argument selects the constructor: a bool for automatic color, an
        // int for the text style.
        font = autoForm ? new SgFont(family, size, color, autoColor)
                        : new SgFont(family, size, color, sgStyleEvalInt(L, t, "style", TS_PLAIN),
                                     sgStyleEvalInt(L, t, "alignment", BASE_LEFT),
                                     sgStyleEvalDouble(L, t, "angle", 0.0));
    }
    lua_settop(L, 0);
    return new SgStyle(pen, brush, font);
}
