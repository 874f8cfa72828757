#include "pdmvGraphic.h"

#include "callStack.h"
#include "luaEnv.h"
#include "luaRef.h"
#include "pdmCurve.h"
#include "pdmDataManager.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmvFillInfo.h"
#include "pdmvFindTemplateCurve.h"
#include "pdmvLogDataSrc.h"
#include "pdmvNumberFormat.h"
#include "pdmvToolkitLua.h"
#include "unit.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

namespace {

// Registry key of the function that makes a fresh template environment.
const char pdmvTemplateEnvKey = 0;

// A template is a few hundred lines of tables: a loop in one stops within milliseconds.
constexpr qint64 kTemplateInstructionLimit = 5000000;
constexpr size_t kTemplateMemoryLimit = size_t(32) * 1024 * 1024;
constexpr qint64 kTemplateMaxBytes = qint64(8) * 1024 * 1024;
// Beyond these a template is no display anyone draws; the rest is left out.
constexpr int kTemplateMaxTracks = 1000;
constexpr int kTemplateMaxSources = 1000;

// Run once per state with the globals, the value class names, tr and EvalStyleText; returns
// the maker of template environments. A template sees the value classes through read-only
// stand-ins whose "new" makes objects Lua collects, the toolkit's numeric constants and colour
// values, tr and EvalStyleText, and nothing else.
const char pdmvTemplateEnvMaker[] = R"lua(
local G, classNames, colourNames, trFunction, evalStyle = ...
local pairs, type, rawget, setmetatable, error = pairs, type, rawget, setmetatable, error
local toluaType = type(rawget(G, "tolua")) == "table" and rawget(G, "tolua").type or nil
local constants = {}
local function keep(k, v)
  if type(k) ~= "string" then return end
  if type(v) == "number" then
    constants[k] = v
  elseif type(v) == "userdata" and toluaType then
    local t = toluaType(v)
    if t == "SgColor" or t == "const SgColor" then constants[k] = v end
  end
end
for k, v in pairs(G) do keep(k, v) end
-- The colour values are variables of the module, read through its getters.
for _, k in pairs(colourNames) do keep(k, G[k]) end
local function standIn(cls)
  local w, cache = {}, {}
  setmetatable(w, {
    __index = function(_, k)
      local f = cache[k]
      if f ~= nil then return f end
      local v
      if k == "new" then v = rawget(cls, "new_local") or cls.new else v = cls[k] end
      if type(v) == "function" then
        local g = v
        f = function(self, ...)
          if self == w then return g(cls, ...) end
          return g(self, ...)
        end
      else
        f = v
      end
      cache[k] = f
      return f
    end,
    __newindex = function() error("classes are read-only", 2) end,
    __call = function(_, ...) return cls(...) end,
    __metatable = false,
  })
  return w
end
local standIns = {}
for _, name in pairs(classNames) do
  local cls = rawget(G, name)
  if type(cls) == "table" then standIns[name] = standIn(cls) end
end
return function()
  local env = {}
  for k, v in pairs(constants) do env[k] = v end
  for k, v in pairs(standIns) do env[k] = v end
  env.tr = trFunction
  env.EvalStyleText = evalStyle
  return env
end
)lua";

const char *const pdmvTemplateValueClasses[] = {"SgColor", "SgPen",  "SgBrush",        "SgFont",
                                                "SgStyle", "SgMarkStyle", "SgColorGradient"};
const char *const pdmvTemplateColours[] = {"white",       "black",   "red",          "dark_red", "green",
                                           "dark_green",  "blue",    "dark_blue",    "yellow",   "dark_yellow",
                                           "magenta",     "dark_magenta", "cyan",    "dark_cyan", "gray",
                                           "dark_gray"};

// Pushes a fresh template environment; false with nothing pushed when the state has none.
// Lua API only: it runs inside EvalStyleText, where an error may not cross C++ frames.
bool pdmvPushTemplateEnv(lua_State *L)
{
    lua_pushlightuserdata(L, const_cast<char *>(&pdmvTemplateEnvKey));
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (!lua_isfunction(L, -1)) {
        lua_pop(L, 1);
        return false;
    }
    if (lua_pcall(L, 0, 1, 0) != 0 || !lua_istable(L, -1)) {
        lua_pop(L, 1);
        return false;
    }
    return true;
}

// EvalStyleText(text): the value a colour, font or pen chunk of a template returns, evaluated
// in a template environment; nil and the message when it fails. Never raises, so the display
// script decides what a bad chunk means; a spent budget still stops the script.
int pdmvEvalStyleText(lua_State *L)
{
    size_t length = 0;
    const char *text = lua_type(L, 1) == LUA_TSTRING ? lua_tolstring(L, 1, &length) : nullptr;
    lua_settop(L, 1);
    if (!text) {
        lua_pushnil(L);
        lua_pushliteral(L, "EvalStyleText: text expected");
        return 2;
    }
    if (length > 0 && text[0] == LUA_SIGNATURE[0]) {
        lua_pushnil(L);
        lua_pushliteral(L, "EvalStyleText: binary chunk refused");
        return 2;
    }
    if (luaL_loadbuffer(L, text, length, "=style") != 0) {
        lua_pushnil(L);
        lua_insert(L, -2);
        return 2;
    }
    if (!pdmvPushTemplateEnv(L)) {
        lua_pushnil(L);
        lua_pushliteral(L, "EvalStyleText: no template environment");
        return 2;
    }
    lua_setfenv(L, -2);
    if (lua_pcall(L, 0, 1, 0) != 0) {
        lua_pushnil(L);
        lua_insert(L, -2);
        return 2;
    }
    return 1;
}

// Gives the state its template environment maker and the global EvalStyleText (once).
bool pdmvInstallTemplateEnv(LuaEnv *env, QString *errorText)
{
    CALL_STACK_SCOPE("pdmvInstallTemplateEnv");
    lua_State *L = env->state();
    const int top = lua_gettop(L);
    lua_pushlightuserdata(L, const_cast<char *>(&pdmvTemplateEnvKey));
    lua_rawget(L, LUA_REGISTRYINDEX);
    const bool installed = lua_isfunction(L, -1);
    lua_settop(L, top);
    if (installed)
        return true;
    lua_getglobal(L, "tr");
    const bool hasTr = lua_isfunction(L, -1);
    lua_settop(L, top);
    if (!hasTr)
        env->openTrFunctions();
    lua_pushcfunction(L, &pdmvEvalStyleText);
    lua_setglobal(L, "EvalStyleText");
    if (luaL_loadbuffer(L, pdmvTemplateEnvMaker, sizeof(pdmvTemplateEnvMaker) - 1, "=templateEnv") != 0) {
        if (errorText)
            *errorText = QString::fromUtf8(lua_tostring(L, -1));
        lua_settop(L, top);
        return false;
    }
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    for (const auto &names : {std::vector<const char *>(std::begin(pdmvTemplateValueClasses), std::end(pdmvTemplateValueClasses)),
                              std::vector<const char *>(std::begin(pdmvTemplateColours), std::end(pdmvTemplateColours))}) {
        lua_newtable(L);
        int n = 0;
        for (const char *name : names) {
            lua_pushstring(L, name);
            lua_rawseti(L, -2, ++n);
        }
    }
    lua_getglobal(L, "tr");
    lua_getglobal(L, "EvalStyleText");
    if (!luaProtectedCall(env, 5, 1, errorText) || !lua_isfunction(L, -1)) {
        lua_settop(L, top);
        return false;
    }
    lua_pushlightuserdata(L, const_cast<char *>(&pdmvTemplateEnvKey));
    lua_insert(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
    lua_settop(L, top);
    return true;
}

// Runs code as a template chunk in an environment of its own under the template limits. On
// success the chunk's results are left on the stack; on failure nothing is.
bool pdmvRunTemplateChunk(LuaEnv *env, QByteArray code, const QByteArray &chunkName, QString *errorText)
{
    CALL_STACK_SCOPE("pdmvRunTemplateChunk");
    if (errorText)
        errorText->clear();
    // As the Lua loader does: a first line starting with '#' is skipped, its line kept.
    if (code.startsWith('#')) {
        const int eol = code.indexOf('\n');
        code = eol < 0 ? QByteArray() : QByteArray("\n") + code.mid(eol + 1);
    }
    lua_State *L = env->state();
    const int top = lua_gettop(L);
    if (code.startsWith(LUA_SIGNATURE[0]) || code.startsWith("\n" LUA_SIGNATURE)) {
        if (errorText)
            *errorText = QCoreApplication::translate("PdmvGraphic", "Template pré-compilado recusado.");
        return false;
    }
    if (!pdmvInstallTemplateEnv(env, errorText))
        return false;
    if (LuaEnv::loadBuffer(L, code.constData(), size_t(code.size()), chunkName.constData()) != 0) {
        if (errorText)
            *errorText = env->messageText(lua_tostring(L, -1), chunkName);
        lua_settop(L, top);
        return false;
    }
    if (!pdmvPushTemplateEnv(L)) {
        lua_settop(L, top);
        return false;
    }
    lua_setfenv(L, -2);
    const qint64 instructions = env->instructionLimit();
    const size_t memory = env->memoryLimit();
    env->setInstructionLimit(instructions > 0 ? qMin(instructions, kTemplateInstructionLimit)
                                              : kTemplateInstructionLimit);
    const size_t templateMemory = env->memoryUsed() + kTemplateMemoryLimit;
    env->setMemoryLimit(memory > 0 ? qMin(memory, templateMemory) : templateMemory);
    const bool ok = luaProtectedCall(env, 0, LUA_MULTRET, errorText);
    env->setInstructionLimit(instructions);
    env->setMemoryLimit(memory);
    if (!ok)
        lua_settop(L, top);
    return ok;
}

// The text of a template file, refused when it cannot be read or is far larger than a template.
bool pdmvReadTemplateFile(const QString &path, QByteArray *code, QString *errorText)
{
    CALL_STACK_SCOPE("pdmvReadTemplateFile");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (errorText)
            *errorText = QCoreApplication::translate("PdmvGraphic", "Não foi possível abrir o template %1: %2")
                             .arg(path, file.errorString());
        return false;
    }
    if (file.size() > kTemplateMaxBytes) {
        if (errorText)
            *errorText = QCoreApplication::translate("PdmvGraphic", "Template grande demais: %1").arg(path);
        return false;
    }
    *code = file.readAll();
    return true;
}

bool pdmvRunTemplateFile(LuaEnv *env, const QString &path, QString *errorText)
{
    CALL_STACK_SCOPE("pdmvRunTemplateFile");
    QByteArray code;
    return pdmvReadTemplateFile(path, &code, errorText)
           && pdmvRunTemplateChunk(env, code, "@" + QFile::encodeName(path), errorText);
}

// Raw reads of template tables (raw: they never run code); each leaves the stack as found.
bool pdmvRawPresent(lua_State *L, int table, const char *key)
{
    lua_pushstring(L, key);
    lua_rawget(L, table);
    const bool present = !lua_isnil(L, -1);
    lua_pop(L, 1);
    return present;
}

QString pdmvRawText(lua_State *L, int table, const char *key)
{
    lua_pushstring(L, key);
    lua_rawget(L, table);
    QString text;
    if (lua_type(L, -1) == LUA_TSTRING || lua_type(L, -1) == LUA_TNUMBER) {
        size_t length = 0;
        const char *s = lua_tolstring(L, -1, &length);
        text = QString::fromUtf8(s, int(qMin(length, size_t(std::numeric_limits<int>::max()))));
    }
    lua_pop(L, 1);
    return text;
}

// Numbers, and texts that read as numbers; ok tells whether the value converted.
double pdmvRawNumber(lua_State *L, int table, const char *key, bool *ok = nullptr)
{
    lua_pushstring(L, key);
    lua_rawget(L, table);
    const bool converts = lua_isnumber(L, -1) != 0;
    const double value = converts ? double(lua_tonumber(L, -1)) : 0.0;
    lua_pop(L, 1);
    if (ok)
        *ok = converts && std::isfinite(value);
    return converts && std::isfinite(value) ? value : 0.0;
}

int pdmvRawInt(lua_State *L, int table, const char *key, bool *ok = nullptr)
{
    bool converts = false;
    const double value = std::trunc(pdmvRawNumber(L, table, key, &converts));
    const bool inRange = converts && value >= double(std::numeric_limits<int>::min())
                         && value <= double(std::numeric_limits<int>::max());
    if (ok)
        *ok = inRange;
    return inRange ? int(value) : 0;
}

// Booleans as they are, numbers as non-zero, texts as Qt reads them.
bool pdmvRawBool(lua_State *L, int table, const char *key)
{
    lua_pushstring(L, key);
    lua_rawget(L, table);
    bool value = false;
    switch (lua_type(L, -1)) {
    case LUA_TBOOLEAN:
        value = lua_toboolean(L, -1) != 0;
        break;
    case LUA_TNUMBER:
        value = lua_tonumber(L, -1) != 0;
        break;
    case LUA_TSTRING: {
        const QString text = QString::fromUtf8(lua_tostring(L, -1)).trimmed().toLower();
        value = !text.isEmpty() && text != QLatin1String("0") && text != QLatin1String("false");
        break;
    }
    default:
        break;
    }
    lua_pop(L, 1);
    return value;
}

void pdmvRawSetText(lua_State *L, int table, const char *key, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    lua_pushstring(L, key);
    lua_pushlstring(L, bytes.constData(), size_t(bytes.size()));
    lua_rawset(L, table);
}

void pdmvRawSetInt(lua_State *L, int table, const char *key, int value)
{
    lua_pushstring(L, key);
    lua_pushinteger(L, value);
    lua_rawset(L, table);
}

void pdmvRawSetNumber(lua_State *L, int table, const char *key, double value)
{
    lua_pushstring(L, key);
    lua_pushnumber(L, value);
    lua_rawset(L, table);
}

void pdmvRawSetBool(lua_State *L, int table, const char *key, bool value)
{
    lua_pushstring(L, key);
    lua_pushboolean(L, value);
    lua_rawset(L, table);
}

// Pushes t[key] when it is a table and gives its index; 0 with nothing pushed otherwise.
int pdmvRawTable(lua_State *L, int table, const char *key)
{
    lua_pushstring(L, key);
    lua_rawget(L, table);
    if (lua_istable(L, -1))
        return lua_gettop(L);
    lua_pop(L, 1);
    return 0;
}

bool pdmvLooksUpCurveKind(int type)
{
    return type == PdmCurve::NumericCurveType || type == PdmCurve::ScriptedNumericCurveType
           || type == PdmCurve::MultipleNumericCurveType;
}

// What one reading needs to turn curve descriptions into entries.
class PdmvTemplateReading
{
public:
    PdmvTemplateReading(PdmvGraphic *host, const QList<PdmSharedCurve> &curves, const Unit &depthUnit,
                        PdmDataManager *dataManager, QList<QObject *> *made, PdmvStyleManager::TemplateStyles *styles)
        : m_host(host), m_L(host->luaEnv()->state()), m_curves(curves),
          m_depthUnit(depthUnit), m_semantics(dataManager ? dataManager->semanticManager() : nullptr), m_made(made),
          m_styles(styles)
    {
    }

    lua_State *state() const { return m_L; }
    // Whether the template's gradient positions count the toolkit's gradients first.
    void setToolkitGradientsFirst(bool first) { m_toolkitGradientsFirst = first; }

    // The curve a tag, name and kind describe; null for other kinds and when nothing fits.
    PdmSharedCurve find(const QString &tag, const QString &name, int type) const
    {
        CALL_STACK_SCOPE("PdmvTemplateReading::find");
        if (!pdmvLooksUpCurveKind(type))
            return PdmSharedCurve();
        return pdmvFindTemplateCurve(tag, name, m_curves, m_semantics);
    }

    // Fills the entry table at entry from the description at description; false when no data
    // source was made (the entry is then not to be placed).
    bool fillEntry(int description, int entry)
    {
        CALL_STACK_SCOPE("PdmvTemplateReading::fillEntry");
        const QString tag = pdmvRawText(m_L, description, "semantic");
        const QString name = pdmvRawText(m_L, description, "name");
        const int dim = pdmvRawInt(m_L, description, "dim");
        const int type = pdmvRawInt(m_L, description, "type");
        const PdmSharedCurve curve = find(tag, name, type);
        if (!curve)
            return false;
        if (m_sources >= kTemplateMaxSources) {
            if (m_sources++ == kTemplateMaxSources)
                qDebug() << "template: data sources beyond" << kTemplateMaxSources << "left out";
            return false;
        }
        // The found curve's own kind chooses the source; a dimension outside it gives none.
        QString reason;
        PdmvLogDataSrc *source =
            PdmvLogDataSrc::create(curve, dim, m_host, m_depthUnit, Unit(),
                                   PdmDepthVisualizationMode(PdmDepthVisualizationMode::MeasuredData, false), &reason);
        if (!source)
            return false;
        ++m_sources;
        m_made->append(source);
        // The entry's styles reach the curve's binding, made once the display is built.
        if (const int style = pdmvRawTable(m_L, description, "style")) {
            PdmvStyleManager::TemplateStyle values{PdmvStyleManager::readStyleValues(m_L, style, "curve"),
                                                   PdmvStyleManager::readStyleValues(m_L, style, "index")};
            lua_pop(m_L, 1);
            if (m_styles && (!values.curve.isEmpty() || !values.index.isEmpty()))
                m_styles->insert(source, values);
        }
        pdmvRawSetText(m_L, entry, "id", curve->id().toString());
        pdmvRawSetInt(m_L, entry, "type", type);
        const PdmSharedSemantic semantic = curve->semantic();
        pdmvRawSetText(m_L, entry, "semantic", semantic ? semantic->tag() : QString());
        lua_pushliteral(m_L, "dataSrc");
        pdmvPushToolkit(m_L, static_cast<SgDataSrc *>(source), "SgDataSrc");
        lua_rawset(m_L, entry);
        return true;
    }

    // The fill curve and range curve ids of a multi-well description's fill settings; an id
    // that names no found curve is cleared, so every id comes from the shown curves.
    void completeFill(int description)
    {
        CALL_STACK_SCOPE("PdmvTemplateReading::completeFill");
        const int fill = pdmvRawTable(m_L, description, "fillInfo");
        if (!fill)
            return;
        if (pdmvRawInt(m_L, fill, "fillMode") == 4)
            setCurveId(fill, "fillCurSemanticTag", "fillCurName", "fillCurType", "fillCurId");
        bool rangeTyped = false;
        pdmvRawInt(m_L, fill, "rangeCurType", &rangeTyped);
        if (rangeTyped)
            setCurveId(fill, "rangeCurSemanticTag", "rangeCurName", "rangeCurType", "rangeCurId");
        bool positioned = false;
        const int gradient = pdmvRawInt(m_L, fill, "styleGradient", &positioned);
        if (positioned)
            pdmvRawSetInt(m_L, fill, "styleGradient", pdmvStoredGradientPosition(gradient, m_toolkitGradientsFirst));
        lua_pop(m_L, 1);
    }

    // Replaces the "curves" of the track at track by the entries of its descriptions, with a
    // hole wherever nothing fits: new tables for a single well, the descriptions themselves
    // (their fill settings completed) for a multi-well display. False when a description is
    // not a table (the stack is then the caller's to restore).
    bool rebuildCurves(int track, bool multiWell, bool leaveEmpty)
    {
        CALL_STACK_SCOPE("PdmvTemplateReading::rebuildCurves");
        const int descriptions = pdmvRawTable(m_L, track, "curves");
        if (!descriptions)
            return true;
        lua_newtable(m_L);
        const int entries = lua_gettop(m_L);
        const int m = leaveEmpty ? 0 : int(lua_objlen(m_L, descriptions));
        for (int j = 1; j <= m; ++j) {
            lua_rawgeti(m_L, descriptions, j);
            if (!lua_istable(m_L, -1))
                return false;
            const int description = lua_gettop(m_L);
            if (!multiWell)
                lua_newtable(m_L);
            const bool placed = fillEntry(description, lua_gettop(m_L));
            if (multiWell)
                completeFill(description);
            if (placed)
                lua_rawseti(m_L, entries, j);
            lua_settop(m_L, entries);
        }
        lua_pushliteral(m_L, "curves");
        lua_pushvalue(m_L, entries);
        lua_rawset(m_L, track);
        lua_settop(m_L, descriptions - 1);
        return true;
    }

private:
    void setCurveId(int fill, const char *tagKey, const char *nameKey, const char *typeKey, const char *idKey)
    {
        const PdmSharedCurve curve = find(pdmvRawText(m_L, fill, tagKey), pdmvRawText(m_L, fill, nameKey),
                                          pdmvRawInt(m_L, fill, typeKey));
        lua_pushstring(m_L, idKey);
        if (curve) {
            const QByteArray id = curve->id().toString().toUtf8();
            lua_pushlstring(m_L, id.constData(), size_t(id.size()));
        } else {
            lua_pushnil(m_L);
        }
        lua_rawset(m_L, fill);
    }

    PdmvGraphic *m_host;
    lua_State *m_L;
    const QList<PdmSharedCurve> &m_curves;
    Unit m_depthUnit;
    const PdmSemanticManager *m_semantics;
    QList<QObject *> *m_made;
    PdmvStyleManager::TemplateStyles *m_styles;
    bool m_toolkitGradientsFirst = true;
    int m_sources = 0;
};

// The body of a template run whose results lie above top: its last result when that is a
// table (its index), else 0 with the message.
int pdmvTemplateBody(lua_State *L, int top, QString *errorText)
{
    if (lua_gettop(L) > top && lua_istable(L, -1))
        return lua_gettop(L);
    if (errorText)
        *errorText = QCoreApplication::translate("PdmvGraphic", "Template sem corpo (body)");
    return 0;
}

// The number of tracks of a body's "tracks" (pushed at *tracks), or -1 when it is not a table.
int pdmvBodyTracks(lua_State *L, int body, int *tracks)
{
    *tracks = pdmvRawTable(L, body, "tracks");
    if (!*tracks)
        return -1;
    const int n = int(qMin(lua_objlen(L, *tracks), size_t(kTemplateMaxTracks)));
    if (size_t(n) < lua_objlen(L, *tracks))
        qDebug() << "template: tracks beyond" << kTemplateMaxTracks << "left out";
    return n;
}

// Pushes track i of the tracks table when it is a table with a template name; false otherwise
// (nothing pushed).
bool pdmvPushTrack(lua_State *L, int tracks, int i, QString *templateName)
{
    lua_rawgeti(L, tracks, i);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        return false;
    }
    lua_pushliteral(L, "templateName");
    lua_rawget(L, -2);
    const bool named = lua_type(L, -1) == LUA_TSTRING;
    if (named && templateName)
        *templateName = QString::fromUtf8(lua_tostring(L, -1));
    lua_pop(L, 1);
    if (!named)
        lua_pop(L, 1);
    return named;
}

// The step written as a number beside its label; left out unless it is a number above 0, so
// that no axis gets a step its ticks could loop on.
void pdmvCopyStep(lua_State *L, int axis, int out, const char *key)
{
    bool ok = false;
    const double step = pdmvRawNumber(L, axis, key, &ok);
    if (ok && step > 0)
        pdmvRawSetNumber(L, out, key, step);
}

// Multi-well axis j (a table at axis) into a new axis table at out, in the order written.
void pdmvCopyAxis(lua_State *L, int axis, int out, int j)
{
    pdmvRawSetInt(L, out, "id", j - 1);
    pdmvRawSetInt(L, out, "header", pdmvRawInt(L, axis, "headerPresentation"));
    pdmvRawSetBool(L, out, "vertical", pdmvRawBool(L, axis, "titleVertical"));
    for (const char *key : {"axeShowMinor", "axeScaleMode"})
        pdmvRawSetBool(L, out, key, pdmvRawBool(L, axis, key));
    pdmvRawSetText(L, out, "axeInterval", pdmvRawText(L, axis, "axeInterval"));
    pdmvCopyStep(L, axis, out, "axeStep");
    for (const char *key : {"axeSubdivision", "axeTextMargin"})
        pdmvRawSetInt(L, out, key, pdmvRawInt(L, axis, key));
    if (pdmvRawPresent(L, axis, "backup")) {
        for (const char *key : {"backup", "backupLog", "backupShowMinor", "backupScaleMode"})
            pdmvRawSetBool(L, out, key, pdmvRawBool(L, axis, key));
        pdmvRawSetText(L, out, "backupInterval", pdmvRawText(L, axis, "backupInterval"));
        pdmvCopyStep(L, axis, out, "backupStep");
        for (const char *key : {"backupLeft", "backupRight"}) {
            if (pdmvRawPresent(L, axis, key))
                pdmvRawSetNumber(L, out, key, pdmvRawNumber(L, axis, key));
        }
        for (const char *key : {"backupSubdivision", "backupTextMargin"})
            pdmvRawSetInt(L, out, key, pdmvRawInt(L, axis, key));
    }
    if (pdmvRawPresent(L, axis, "hasMaster")) {
        const bool hasMaster = pdmvRawBool(L, axis, "hasMaster");
        pdmvRawSetBool(L, out, "hasMaster", hasMaster);
        if (hasMaster) {
            pdmvRawSetInt(L, out, "masterIndex", pdmvRawInt(L, axis, "masterIndex"));
            for (const char *key : {"masterLeft", "masterRight", "secondaryLeft", "secondaryRight"})
                pdmvRawSetNumber(L, out, key, pdmvRawNumber(L, axis, key));
        }
    }
}

// The subtitle block of a multi-well track, written back with its types.
void pdmvCopySubtitle(lua_State *L, int track)
{
    if (!pdmvRawPresent(L, track, "subtitle"))
        return;
    for (const char *key : {"subtitle", "subtitleColor"})
        pdmvRawSetText(L, track, key, pdmvRawText(L, track, key));
    pdmvRawSetNumber(L, track, "subtitleHeight", pdmvRawNumber(L, track, "subtitleHeight"));
    pdmvRawSetBool(L, track, "subtitleVertical", pdmvRawBool(L, track, "subtitleVertical"));
    lua_pushliteral(L, "subtitleFont");
    lua_rawget(L, track);
    const bool hasFont = !lua_isnil(L, -1);
    lua_pop(L, 1);
    if (hasFont)
        pdmvRawSetText(L, track, "subtitleFont", pdmvRawText(L, track, "subtitleFont"));
    for (const char *key : {"subtitleTextSize", "subtitleMinTextSize", "subtitleColspan"})
        pdmvRawSetInt(L, track, key, pdmvRawInt(L, track, key));
}

// The table a LuaRef refers to, pushed; its index, or 0 when it is no table.
int pdmvPushCallerTable(const LuaRef &ref)
{
    if (!ref.isTable())
        return 0;
    return ref.pushValue();
}

// An existing file, or a one-line argument ending in ".lua" (a path whose file is missing):
// anything else is a template's text.
bool pdmvIsTemplatePath(const QString &text)
{
    if (text.contains(QLatin1Char('\n')) || text.contains(QChar(0)))
        return false;
    return QFileInfo(text).isFile() || text.trimmed().endsWith(QLatin1String(".lua"), Qt::CaseInsensitive);
}

} // namespace

bool PdmvGraphic::wellTemplateToLua(const QString &templatePath, const LuaRef &tracks,
                                    const QList<PdmSharedCurve> &curves, const Unit &depthUnit,
                                    PdmDataManager *dataManager, QString *errorText)
{
    CALL_STACK_SCOPE("PdmvGraphic::wellTemplateToLua");
    if (!m_luaEnv || !m_luaEnv->state())
        return false;
    lua_State *L = m_luaEnv->state();
    LuaStackGuard guard(m_luaEnv);
    const int caller = pdmvPushCallerTable(tracks);
    if (!caller)
        return false;
    const int top = lua_gettop(L);
    if (!pdmvRunTemplateFile(m_luaEnv, templatePath, errorText))
        return false;
    const int body = pdmvTemplateBody(L, top, errorText);
    if (!body)
        return false;
    int tracksIndex = 0;
    const int n = pdmvBodyTracks(L, body, &tracksIndex);
    if (n < 0)
        return false;
    PdmvTemplateReading reading(this, curves, depthUnit, dataManager, &m_readerObjects, &m_templateStyles);
    for (int i = 1; i <= n; ++i) {
        const int trackTop = lua_gettop(L);
        if (!pdmvPushTrack(L, tracksIndex, i, nullptr))
            return false;
        const int track = lua_gettop(L);
        if (!reading.rebuildCurves(track, false, false))
            return false;
        lua_pushvalue(L, track);
        lua_rawseti(L, caller, i);
        lua_settop(L, trackTop);
    }
    return true;
}

bool PdmvGraphic::multiWellTemplateToLua(const QString &templateSource, const LuaRef &well,
                                         const QList<PdmSharedCurve> &curves, const Unit &depthUnit,
                                         PdmDataManager *dataManager, QString *errorText)
{
    CALL_STACK_SCOPE("PdmvGraphic::multiWellTemplateToLua");
    if (!m_luaEnv || !m_luaEnv->state())
        return false;
    lua_State *L = m_luaEnv->state();
    LuaStackGuard guard(m_luaEnv);
    const int caller = pdmvPushCallerTable(well);
    if (!caller)
        return false;
    const int top = lua_gettop(L);
    // An existing file is read as a file and reports its own errors; anything else is the text.
    if (pdmvIsTemplatePath(templateSource)) {
        if (!pdmvRunTemplateFile(m_luaEnv, templateSource, errorText))
            return false;
    } else {
        if (!pdmvRunTemplateChunk(m_luaEnv, templateSource.toUtf8(), "=template", errorText))
            return false;
        m_templateText = templateSource;
    }
    const int body = pdmvTemplateBody(L, top, errorText);
    if (!body)
        return false;
    pdmvRawSetText(L, caller, "displayColor", pdmvRawText(L, body, "displayColor"));
    pdmvRawSetText(L, caller, "wellHeaderColor", pdmvRawText(L, body, "wellHeaderColor"));
    if (pdmvRawPresent(L, body, "masterAxeFormat"))
        pdmvRawSetText(L, caller, "masterAxeFormat", pdmvCheckedNumberFormat(pdmvRawText(L, body, "masterAxeFormat")));
    if (pdmvRawPresent(L, body, "showWellName"))
        pdmvRawSetBool(L, caller, "showWellName", pdmvRawBool(L, body, "showWellName"));
    int tracksIndex = 0;
    const int n = pdmvBodyTracks(L, body, &tracksIndex);
    if (n < 0)
        return false;
    PdmvTemplateReading reading(this, curves, depthUnit, dataManager, &m_readerObjects, &m_templateStyles);
    reading.setToolkitGradientsFirst(pdmvRawBool(L, body, pdmvToolkitGradientsFirstKey));
    for (int i = 1; i <= n; ++i) {
        const int trackTop = lua_gettop(L);
        QString templateName;
        if (!pdmvPushTrack(L, tracksIndex, i, &templateName))
            return false;
        const int track = lua_gettop(L);
        if (const int axes = pdmvRawTable(L, track, "axes")) {
            lua_newtable(L);
            const int newAxes = lua_gettop(L);
            const int m = int(lua_objlen(L, axes));
            for (int j = 1; j <= m; ++j) {
                lua_rawgeti(L, axes, j);
                if (!lua_istable(L, -1))
                    return false;
                lua_newtable(L);
                pdmvCopyAxis(L, lua_gettop(L) - 1, lua_gettop(L), j);
                lua_rawseti(L, newAxes, j);
                lua_settop(L, newAxes);
            }
            lua_pushliteral(L, "axes");
            lua_pushvalue(L, newAxes);
            lua_rawset(L, track);
            lua_settop(L, track);
        }
        if (pdmvRawPresent(L, track, "height"))
            pdmvRawSetNumber(L, track, "height", pdmvRawNumber(L, track, "height"));
        pdmvCopySubtitle(L, track);
        // The layer tracks of a multi-well display take their layers from the project.
        if (!reading.rebuildCurves(track, true, templateName == QLatin1String("LayerTrack")))
            return false;
        lua_pushvalue(L, track);
        lua_rawseti(L, caller, i);
        lua_settop(L, trackTop);
    }
    return true;
}

PdmvStyleManager::TemplateStyles PdmvGraphic::takeTemplateStyles()
{
    CALL_STACK_SCOPE("PdmvGraphic::takeTemplateStyles");
    PdmvStyleManager::TemplateStyles styles;
    styles.swap(m_templateStyles);
    return styles;
}

QList<QObject *> PdmvGraphic::takeReaderObjects()
{
    CALL_STACK_SCOPE("PdmvGraphic::takeReaderObjects");
    QList<QObject *> objects;
    objects.swap(m_readerObjects);
    return objects;
}
