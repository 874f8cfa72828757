/*
 * Gives C++ access to a track that is kept as a Lua table. Getters read a field each time they are
 * called and fall back to a default when it is absent or of the wrong type, so changes made by a
 * script show up at once. Setters go the other way: they call a Lua method of the track, with an
 * axis replaced by its number and a toolkit object pushed as userdata. command, objectCommand and
 * objectCall carry these calls and send failures to the debug log. Curve and index queries use the
 * display's style manager instead of the table.
 */
#include "pdmvTrack.h"

#include "callStack.h"
#include "luaEnv.h"
#include "luaRef.h"
#include "pdmvDisplay.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvToolkitLua.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmvStyleManager.h"

#include <QDebug>
#include <QStringList>

namespace {
// The position in the list is the value that type() returns, so the order must agree with
// constants such as DepthType and LogType that callers compare it with. Inserting a name in the
// middle would shift the ones after it.
const QStringList &pdmvTrackTypeNames()
{
    static const QStringList names = {QStringLiteral("depth"),  QStringLiteral("log"),
                                      QStringLiteral("lito"),   QStringLiteral("classBetweenHorizons"),
                                      QStringLiteral("classBetweenLayers"), QStringLiteral("ihc"),
                                      QStringLiteral("marker"), QStringLiteral("image"),
                                      QStringLiteral("biostrat"), QStringLiteral("layer")};
    return names;
}

// As with the track types, the position is the result; the first name also serves as the fallback.
const QStringList &pdmvTrackHeaderNames()
{
    static const QStringList names = {QStringLiteral("text"), QStringLiteral("vtext"), QStringLiteral("log"),
                                      QStringLiteral("mlog"), QStringLiteral("mcol")};
    return names;
}

// A field of the table (or of its sub-table) as a variant; invalid when absent.
QVariant pdmvTrackField(const LuaRef *ref, const char *table, const char *field)
{
    if (!ref || !ref->isTable())
        return QVariant();
    if (!table)
        return ref->getField(field);
    LuaEnv *env = ref->env();
    lua_State *L = env->state();
    const int top = lua_gettop(L);
    ref->push();
    lua_getfield(L, -1, table);
    QVariant value;
    // A header or width that is not a table leaves the value invalid instead of raising a Lua
    // error by indexing it.
    if (lua_istable(L, -1)) {
        lua_getfield(L, -1, field);
        env->toVariant(&value, LuaEnv::PopValue);
    }
    // Going back to the saved top drops the track table and the sub-table on both branches, so the
    // caller's stack is unchanged.
    lua_settop(L, top);
    return value;
}
} // namespace

// Takes over track, which the destructor deletes; display is only pointed to. A null track is
// accepted: getters then return their defaults and commands do nothing.
PdmvTrack::PdmvTrack(PdmvDisplay *display, LuaRef *track) : m_display(display), m_track(track)
{
    CALL_STACK_SCOPE("PdmvTrack::PdmvTrack");
}

PdmvTrack::~PdmvTrack()
{
    CALL_STACK_SCOPE("PdmvTrack::~PdmvTrack");
    // The Lua reference is given up while the object that holds it still exists, and only then is
    // the object deleted.
    if (m_track)
        m_track->unref();
    delete m_track;
}

void PdmvTrack::addData(PdmSharedWell)
{
    CALL_STACK_SCOPE("PdmvTrack::addData");
}

void PdmvTrack::clearData()
{
    CALL_STACK_SCOPE("PdmvTrack::clearData");
}

// Gives the number by which the Lua methods know an axis: 0 for the track's x axis or the master
// axis of a multi-well display, -1 for others.
int PdmvTrack::axeIndex(SgAxe *axe)
{
    CALL_STACK_SCOPE("PdmvTrack::axeIndex");
    // Needed before the comparison: in a track without an x axis, xAxe() is null too, and a null
    // axe would match it and get 0.
    if (!axe)
        return -1;
    if (axe == xAxe())
        return 0;
    if (PdmvMultiWellDisplay *multi = qobject_cast<PdmvMultiWellDisplay *>(m_display)) {
        if (axe == multi->masterAxe())
            return 0;
    }
    return -1;
}

QString PdmvTrack::name() const
{
    CALL_STACK_SCOPE("PdmvTrack::name");
    const QVariant v = pdmvTrackField(m_track, nullptr, "name");
    return v.typeId() == QMetaType::QString ? v.toString() : QString();
}

int PdmvTrack::oid() const
{
    CALL_STACK_SCOPE("PdmvTrack::oid");
    const QVariant v = pdmvTrackField(m_track, nullptr, "_oid");
    // The number arrives as a double and is cut to an int. A missing or non-numeric _oid gives 0.
    return v.typeId() == QMetaType::Double ? int(v.toDouble()) : 0;
}

QString PdmvTrack::id() const
{
    CALL_STACK_SCOPE("PdmvTrack::id");
    // An _oid of 7 gives TRACK7. Tracks without a number all give TRACK0, so the id tells tracks
    // apart only when _oid is set.
    return QStringLiteral("TRACK%1").arg(oid());
}

QString PdmvTrack::templateName() const
{
    CALL_STACK_SCOPE("PdmvTrack::templateName");
    const QVariant v = pdmvTrackField(m_track, nullptr, "templateName");
    return v.typeId() == QMetaType::QString ? v.toString() : QString();
}

int PdmvTrack::trackTypeIndex(const QString &typeName)
{
    CALL_STACK_SCOPE("PdmvTrack::trackTypeIndex");
    // indexOf gives -1 for an unknown name, which qMax lifts to 0. The match is case-sensitive:
    // "log" gives 1, while "Log" or an empty name gives 0 and so counts as "depth".
    return qMax(0, pdmvTrackTypeNames().indexOf(typeName));
}

int PdmvTrack::headerTypeIndex(const QString &headerName)
{
    CALL_STACK_SCOPE("PdmvTrack::headerTypeIndex");
    // Works like trackTypeIndex: "vtext" gives 1, and an unknown or missing name counts as "text".
    return qMax(0, pdmvTrackHeaderNames().indexOf(headerName));
}

int PdmvTrack::type() const
{
    CALL_STACK_SCOPE("PdmvTrack::type");
    const QVariant v = pdmvTrackField(m_track, nullptr, "type");
    return trackTypeIndex(v.typeId() == QMetaType::QString ? v.toString() : QString());
}

int PdmvTrack::headerType(SgArea **area) const
{
    CALL_STACK_SCOPE("PdmvTrack::headerType");
    // Filled whatever the header type is, and set to null when the header has no area, so a caller
    // must test it.
    if (area)
        *area = headerArea();
    const QVariant v = pdmvTrackField(m_track, "header", "type");
    return headerTypeIndex(v.typeId() == QMetaType::QString ? v.toString() : QString());
}

SgArea *PdmvTrack::headerArea() const
{
    CALL_STACK_SCOPE("PdmvTrack::headerArea");
    return static_cast<SgArea *>(fieldObject("header", "area", "SgArea"));
}

SgArea *PdmvTrack::subtitleArea() const
{
    CALL_STACK_SCOPE("PdmvTrack::subtitleArea");
    return static_cast<SgArea *>(fieldObject("header", "subtitle", "SgArea"));
}

SgArea *PdmvTrack::plotArea() const
{
    CALL_STACK_SCOPE("PdmvTrack::plotArea");
    return static_cast<SgArea *>(fieldObject(nullptr, "plotArea", "SgArea"));
}

QList<SgArea *> PdmvTrack::areas() const
{
    CALL_STACK_SCOPE("PdmvTrack::areas");
    QList<SgArea *> out;
    LuaEnv *env = m_track && m_track->isTable() ? m_track->env() : nullptr;
    if (!env)
        return out;
    lua_State *L = env->state();
    const int top = lua_gettop(L);
    m_track->push();
    lua_getfield(L, -1, "areas");
    if (lua_istable(L, -1)) {
        // Entries are read from 1 to the length Lua reports; a nil hole in the table makes that
        // length unreliable.
        const int n = int(lua_objlen(L, -1));
        for (int i = 1; i <= n; ++i) {
            lua_rawgeti(L, -1, i);
            // An entry that is not an SgArea is skipped, so a position in the result need not
            // match the position in the Lua table.
            if (auto *area = pdmvToolkit<SgArea>(L, -1, "SgArea"))
                out.append(area);
            // Brings the areas table back to the top, where the next lua_rawgeti expects it at -1,
            // and keeps the stack from growing with the number of areas.
            lua_pop(L, 1);
        }
    }
    lua_settop(L, top);
    return out;
}

std::vector<std::vector<SgArea *>> PdmvTrack::areaGroups(const QList<QSharedPointer<PdmvTrack>> &tracks)
{
    CALL_STACK_SCOPE("PdmvTrack::areaGroups");
    std::vector<std::vector<SgArea *>> groups;
    for (const QSharedPointer<PdmvTrack> &track : tracks) {
        if (!track)
            continue;
        const QList<SgArea *> own = track->areas();
        // Added even when the track has no areas, so groups follow the order of the non-null
        // tracks. A null track adds no group, and later groups then move up by one against the
        // list.
        groups.emplace_back(own.cbegin(), own.cend());
    }
    return groups;
}

SgAxe *PdmvTrack::xAxe() const
{
    CALL_STACK_SCOPE("PdmvTrack::xAxe");
    return static_cast<SgAxe *>(fieldObject(nullptr, "xaxe", "SgAxe"));
}

void PdmvTrack::widthLimits(double *desired, double *minimum, double *maximum) const
{
    CALL_STACK_SCOPE("PdmvTrack::widthLimits");
    // Pairs each output with its field in the width table. A null pointer means that the caller
    // does not want that limit.
    const struct {
        double *out;
        const char *field;
    } wanted[] = {{desired, "desired"}, {minimum, "min"}, {maximum, "max"}};
    for (const auto &w : wanted) {
        if (!w.out)
            continue;
        // An absent or non-numeric field gives 0.0, which a caller cannot tell from a stored zero.
        const QVariant v = pdmvTrackField(m_track, "width", w.field);
        *w.out = v.typeId() == QMetaType::Double ? v.toDouble() : 0.0;
    }
}

// The class is checked by name only and the pointer comes back untyped, so the caller must cast it
// to the very class it names in type. Null stands for no track, no such field or an object of
// another class.
void *PdmvTrack::fieldObject(const char *table, const char *field, const char *type) const
{
    CALL_STACK_SCOPE("PdmvTrack::fieldObject");
    return m_track ? pdmvToolkitField(*m_track, table, field, type) : nullptr;
}

void PdmvTrack::command(const char *method, const QVariantList &args) const
{
    CALL_STACK_SCOPE("PdmvTrack::command");
    LuaEnv *env = m_track ? m_track->env() : nullptr;
    if (!env)
        return;
    LuaStackGuard guard(env);
    QString error;
    // The method's results are not asked for, and a failure is only logged: the caller has no way
    // to learn of it.
    if (!m_track->callMethodWith(method, args, 0, &error))
        qDebug().noquote() << error;
}

void PdmvTrack::objectCommand(const char *method, const void *object, const char *type,
                              const QVariantList &more) const
{
    CALL_STACK_SCOPE("PdmvTrack::objectCommand");
    LuaEnv *env = m_track ? m_track->env() : nullptr;
    if (!env)
        return;
    LuaStackGuard guard(env);
    QString error;
    if (!m_track->prepareMethodCall(method, &error)) {
        qDebug().noquote() << error;
        return;
    }
    // The object goes straight onto the stack because the variants in more have no part in
    // carrying it. Exactly one value is pushed, nil for a null object or an unknown class, so the
    // argument count below holds in those cases too.
    pdmvPushToolkit(env->state(), object, type);
    for (const QVariant &v : more)
        env->pushVariant(v);
    // The 2 stands for the track itself and the object. setHeaderTitleFont adds one flag and so
    // passes 3 arguments.
    if (!luaProtectedCall(env, 2 + int(more.size()), 0, &error))
        qDebug().noquote() << error;
}

// An axis that axeIndex does not know is still sent, as -1, and the Lua method has to deal with
// it. The same goes for the other setters here except setLogAxeUnit and setLogAxeWorkDatum.
void PdmvTrack::setLogAxeAutoLimits(SgAxe *axe, bool automatic)
{
    CALL_STACK_SCOPE("PdmvTrack::setLogAxeAutoLimits");
    command("setLogAxeAutoLimits", {axeIndex(axe), automatic});
}

void PdmvTrack::setLogAxeManualLimits(SgAxe *axe, double a, double b)
{
    CALL_STACK_SCOPE("PdmvTrack::setLogAxeManualLimits");
    command("setLogAxeManualLimits", {axeIndex(axe), a, b});
}

void PdmvTrack::setLogAxeInv(SgAxe *axe, bool inverted)
{
    CALL_STACK_SCOPE("PdmvTrack::setLogAxeInv");
    command("setLogAxeInv", {axeIndex(axe), inverted});
}

void PdmvTrack::setLogAxeLimits(SgAxe *axe, double a, double b)
{
    CALL_STACK_SCOPE("PdmvTrack::setLogAxeLimits");
    command("setLogAxeLimits", {axeIndex(axe), a, b});
}

void PdmvTrack::setLogAxeStep(SgAxe *axe, double a, double b)
{
    CALL_STACK_SCOPE("PdmvTrack::setLogAxeStep");
    command("setLogAxeStep", {axeIndex(axe), a, b});
}

void PdmvTrack::setLogAxeShowMinor(SgAxe *axe, bool show)
{
    CALL_STACK_SCOPE("PdmvTrack::setLogAxeShowMinor");
    command("setLogAxeShowMinor", {axeIndex(axe), show});
}

bool PdmvTrack::setLogAxeLogMode(SgAxe *axe, bool logarithmic)
{
    CALL_STACK_SCOPE("PdmvTrack::setLogAxeLogMode");
    LuaEnv *env = m_track ? m_track->env() : nullptr;
    if (!env)
        return false;
    LuaStackGuard guard(env);
    QString error;
    // Asks for one result, unlike command, because the answer of the method is the return value
    // here.
    if (!m_track->callMethod2("setLogAxeLogMode", axeIndex(axe), logarithmic, 1, &error)) {
        qDebug().noquote() << error;
        return false;
    }
    // Follows Lua's idea of truth: nil and false give false, but the number 0 gives true.
    return lua_toboolean(env->state(), -1) != 0;
}

void PdmvTrack::setLogAxeTitle(SgAxe *axe, const QString &title)
{
    CALL_STACK_SCOPE("PdmvTrack::setLogAxeTitle");
    command("setLogAxeTitle", {axeIndex(axe), title});
}

void PdmvTrack::setLogAxeUnit(SgAxe *axe, const QString &unit)
{
    CALL_STACK_SCOPE("PdmvTrack::setLogAxeUnit");
    // Here an unknown axis ends the call: -1 is not passed on to Lua.
    const int index = axeIndex(axe);
    if (index >= 0)
        command("setLogAxeUnit", {index, unit});
}

void PdmvTrack::setLogAxeWorkDatum(SgAxe *axe, int mode, bool flag)
{
    CALL_STACK_SCOPE("PdmvTrack::setLogAxeWorkDatum");
    const int index = axeIndex(axe);
    if (index >= 0)
        command("setLogAxeWorkDatum", {index, mode, flag});
}

void PdmvTrack::setLogAxeManualSpacerLimits(SgAxe *axe, bool on, double a, double b)
{
    CALL_STACK_SCOPE("PdmvTrack::setLogAxeManualSpacerLimits");
    command("setLogAxeManualSpacerLimits", {axeIndex(axe), on, a, b});
}

void PdmvTrack::setLogAxeFormat(SgAxe *axe, const QString &format)
{
    CALL_STACK_SCOPE("PdmvTrack::setLogAxeFormat");
    command("setLogAxeFormat", {axeIndex(axe), format});
}

void PdmvTrack::setLogAxeTipFormat(SgAxe *axe, const QString &format)
{
    CALL_STACK_SCOPE("PdmvTrack::setLogAxeTipFormat");
    command("setLogAxeTipFormat", {axeIndex(axe), format});
}

void PdmvTrack::setHeaderTitleFont(SgFont *font, bool flag)
{
    CALL_STACK_SCOPE("PdmvTrack::setHeaderTitleFont");
    objectCommand("setHeaderTitleFont", font, "SgFont", {flag});
}

void PdmvTrack::setHeaderTitleSize(int size, int minimumSize)
{
    CALL_STACK_SCOPE("PdmvTrack::setHeaderTitleSize");
    command("setHeaderTitleSize", {size, minimumSize});
}

// A null color is not filtered out: it reaches the Lua method as nil. The same holds for the
// background colour and the title font.
void PdmvTrack::setHeaderColor(SgColor *color)
{
    CALL_STACK_SCOPE("PdmvTrack::setHeaderColor");
    objectCommand("setHeaderColor", color, "SgColor", {});
}

void PdmvTrack::setBackgroundColor(SgColor *color)
{
    CALL_STACK_SCOPE("PdmvTrack::setBackgroundColor");
    objectCommand("setBackgroundColor", color, "SgColor", {});
}

void PdmvTrack::adjustAxeGrid()
{
    CALL_STACK_SCOPE("PdmvTrack::adjustAxeGrid");
    LuaEnv *env = m_track ? m_track->env() : nullptr;
    if (!env)
        return;
    LuaStackGuard guard(env);
    QString error;
    if (!m_track->callMethod("adjustAxeGrid", 1, &error))
        qDebug().noquote() << error;
}

void PdmvTrack::adjustColspan(int n)
{
    CALL_STACK_SCOPE("PdmvTrack::adjustColspan");
    command("adjustColspan", {n});
}

// Calls a method that answers with a success value and, on failure, a message. error may be null;
// it is left untouched on success and also when there is no Lua environment, so a caller should
// clear it beforehand.
bool PdmvTrack::objectCall(const char *method, const void *object, const char *type, QString *error) const
{
    CALL_STACK_SCOPE("PdmvTrack::objectCall");
    LuaEnv *env = m_track ? m_track->env() : nullptr;
    if (!env)
        return false;
    LuaStackGuard guard(env);
    QString text;
    if (!m_track->prepareMethodCall(method, &text)) {
        qDebug().noquote() << text;
        if (error)
            *error = text;
        return false;
    }
    lua_State *L = env->state();
    pdmvPushToolkit(L, object, type);
    // Two results are requested, and Lua fills missing ones with nil, so -2 and -1 are valid even
    // when the method returns only true.
    if (!luaProtectedCall(env, 2, 2, &text)) {
        qDebug().noquote() << text;
        if (error)
            *error = text;
        return false;
    }
    if (lua_toboolean(L, -2))
        return true;
    // lua_isstring also accepts a number, which lua_tostring turns into text. Another kind of
    // value gives an empty message, though the call still counts as failed.
    if (error)
        *error = lua_isstring(L, -1) ? QString::fromUtf8(lua_tostring(L, -1)) : QString();
    return false;
}

// Unlike command, it logs nothing: the error text is collected and dropped, so a track whose table
// lacks the method causes no noise.
void PdmvTrack::quietCommand(const char *method) const
{
    CALL_STACK_SCOPE("PdmvTrack::quietCommand");
    LuaEnv *env = m_track ? m_track->env() : nullptr;
    if (!env)
        return;
    LuaStackGuard guard(env);
    QString error;
    m_track->callMethodWith(method, {}, 0, &error);
}

PdmvGraphic *PdmvTrack::host() const
{
    CALL_STACK_SCOPE("PdmvTrack::host");
    return m_display ? m_display->host() : nullptr;
}

QList<PdmSharedCurve> PdmvTrack::wellCurves(const PdmSharedWell &well, const QString &tag, bool firstOnly) const
{
    CALL_STACK_SCOPE("PdmvTrack::wellCurves");
    QList<PdmSharedCurve> curves;
    // Each link may be missing: no display, style manager, data manager or catalogue leads to a
    // null semantic, and the result is then an empty list, the same as for a well without matching
    // curves.
    PdmvStyleManager *styles = m_display ? m_display->styleManager() : nullptr;
    PdmDataManager *dm = styles ? styles->dataManager() : nullptr;
    PdmSemanticManager *catalogue = dm ? dm->semanticManager() : nullptr;
    const PdmSharedSemantic semantic = catalogue ? catalogue->semanticByTag(tag) : PdmSharedSemantic();
    if (well && semantic)
        well->findCurvesBySemantic(semantic, &curves, firstOnly);
    return curves;
}

PdmSharedCurve PdmvTrack::groupCurve(const PdmSharedCurveGroup &group, const QString &tag)
{
    CALL_STACK_SCOPE("PdmvTrack::groupCurve");
    if (!group)
        return PdmSharedCurve();
    for (const PdmSharedCurve &curve : group->curveList()) {
        // The first match in list order wins, and case does not matter: tag "abc" finds a curve
        // tagged "ABC". Null curves and curves without a semantic are passed over before the tag
        // is read.
        if (curve && curve->semantic() && curve->semantic()->tag().compare(tag, Qt::CaseInsensitive) == 0)
            return curve;
    }
    return PdmSharedCurve();
}

bool PdmvTrack::acceptsIndex(const PdmSharedIndex &index) const
{
    CALL_STACK_SCOPE("PdmvTrack::acceptsIndex");
    PdmvStyleManager *styles = m_display ? m_display->styleManager() : nullptr;
    // A null index or a missing style manager counts as not accepted; the order of the tests keeps
    // the call from running on a null manager.
    return index && styles && styles->isIndexCompatible(index);
}

Unit PdmvTrack::indexWorkUnit() const
{
    CALL_STACK_SCOPE("PdmvTrack::indexWorkUnit");
    PdmvStyleManager *styles = m_display ? m_display->styleManager() : nullptr;
    // Without a display or style manager the result is a default Unit, with no sign to the caller
    // that nothing was looked up.
    return styles ? styles->indexWorkUnit() : Unit();
}
