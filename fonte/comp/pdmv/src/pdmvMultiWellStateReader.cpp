/*
 * Rebuilds the Lua table of a multi-well display from a saved state, a flat map whose keys carry
 * prefixes such as "well2_track1_". The entry point checks its arguments and hands over to a
 * reading object, which matches the saved wells with the candidates and then descends from display
 * to well to track. At each level a new Lua table is left on top of the stack, the setters write
 * fields into the table on top, and the caller stores it in its parent. The current well and track
 * prefixes are shared state, so they must be set before the keys beneath them are read.
 */
#include "pdmvMultiWellStateReader.h"
#include "pdmvMultiWellStateReading.h"

#include "callStack.h"
#include "pdmIndex.h"
#include "luaEnv.h"
#include "luaRef.h"
#include "pdmvGraphic.h"
#include "pdmvNumberFormat.h"
#include "pdmvStateBlob.h"
#include "pdmvToolkitLua.h"
#include "pdmvToolkitPool.h"
#include "sgColor.h"
#include "sgFont.h"
#include "sgPen.h"

#include <QBrush>
#include <QColor>
#include <QDataStream>
#include <QFont>
#include <QPen>

#include <lua.hpp>

#include <cmath>

namespace {
// The work datum of a state: a qint32 datum kind and the verticalised flag.
bool pdmvMwrWorkDatum(const QVariant &stored, PdmDepthVisualizationMode *mode)
{
    CALL_STACK_SCOPE("pdmvMwrWorkDatum");
    if (stored.typeId() != QMetaType::QByteArray)
        return false;
    const QByteArray bytes = stored.toByteArray();
    // The size is checked before any decoding, so an oversized blob is refused as a whole.
    if (bytes.size() > kPdmvStateBlobMaxBytes)
        return false;
    QDataStream stream(bytes);
    // Pinned so that decoding does not depend on the Qt version the program is built with.
    stream.setVersion(QDataStream::Qt_4_8);
    qint32 datum = PdmDepthVisualizationMode::MeasuredData;
    bool vertical = false;
    // Four big-endian bytes and one more for the flag: 00 00 00 02 01 gives datum 2 with the flag
    // set. A shorter blob changes the stream status, and the caller's mode is then left untouched.
    stream >> datum >> vertical;
    if (stream.status() != QDataStream::Ok)
        return false;
    *mode = PdmDepthVisualizationMode(datum, vertical);
    return true;
}

// Empty parts vanish, so "a;;b" gives two entries, and a missing value gives an empty list.
QStringList pdmvMwrTextList(const QVariant &stored)
{
    return stored.toString().split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// A number of a state within [low, high]; false when the value is not a number.
bool pdmvMwrBoundedNumber(const QVariant &stored, double low, double high, double *value)
{
    bool ok = false;
    const double number = stored.toDouble(&ok);
    // The finite test is needed because NaN compares false with both bounds and would otherwise
    // pass.
    if (!stored.isValid() || !ok || !std::isfinite(number) || number < low || number > high)
        return false;
    *value = number;
    return true;
}

// An integer of a state within [low, high]; false when the value is not an integer.
bool pdmvMwrBoundedInt(const QVariant &stored, int low, int high, int *value)
{
    // The range is tested before rounding, and since the bounds are whole numbers the result
    // cannot leave it: with a high of 255, 254.6 gives 255 and 255.2 is refused.
    double number = 0;
    if (!pdmvMwrBoundedNumber(stored, low, high, &number))
        return false;
    *value = int(std::lround(number));
    return true;
}

} // namespace

// The output is reset first and starts with the caller's work datum, so it holds defined values
// even when the read fails. Passing a null out is allowed; the results then go to a local that is
// dropped.
bool PdmvMultiWellStateReader::read(PdmvGraphic *host, const QVariantMap &state, const LuaRef &display,
                                    const Input &input, Output *out)
{
    CALL_STACK_SCOPE("PdmvMultiWellStateReader::read");
    Output ignored;
    Output *result = out ? out : &ignored;
    *result = Output();
    result->workDatum = input.workDatum;
    // The table must belong to the host's own Lua environment, because the reading pushes it and
    // its fields on that environment's stack.
    if (!host || !host->luaEnv() || !host->toolkitPool() || !display.isTable() || display.env() != host->luaEnv()) {
        result->message = PdmvGraphic::tr("Nenhum dado visualizável encontrado");
        return false;
    }
    PdmvMultiWellStateReading reading(host, state, input);
    return reading.readDisplay(display, result);
}

// Dereferences the host and its Lua environment without testing them, so it relies on the checks
// made in read().
PdmvMultiWellStateReading::PdmvMultiWellStateReading(PdmvGraphic *host, const QVariantMap &state,
                                                     const PdmvMultiWellStateReader::Input &input)
    : m_host(host), m_lua(host->luaEnv()->state()), m_pool(host->toolkitPool()), m_state(state), m_input(input),
      m_workDatum(input.workDatum)
{
    CALL_STACK_SCOPE("PdmvMultiWellStateReading::PdmvMultiWellStateReading");
}

// Fills the display table and the output together. It returns false when none of the saved wells
// is found, though the display's own fields have been written by then.
bool PdmvMultiWellStateReading::readDisplay(const LuaRef &display, PdmvMultiWellStateReader::Output *out)
{
    CALL_STACK_SCOPE("PdmvMultiWellStateReading::readDisplay");
    // Taken before display.push(), as this function does not pop that table itself.
    LuaStackGuard guard(m_host->luaEnv());
    out->tagId = m_state.value(QStringLiteral("tagId")).toInt();
    const int stored = pdmvStateCount(m_state, QStringLiteral("nWell"), PdmvMultiWellStateReader::kMaxCount);
    // An unreadable datum leaves both m_workDatum and the output at the value from the input.
    if (m_state.contains(QStringLiteral("workDatum"))
        && pdmvMwrWorkDatum(m_state.value(QStringLiteral("workDatum")), &m_workDatum))
        out->workDatum = m_workDatum;
    // The unit the saved limits are in; a state written before it was kept takes the first log
    // curve's, as its display did.
    const Unit savedUnit(m_state.value(QStringLiteral("depthUnit")).toString());
    if (!savedUnit.symbol().isEmpty() && savedUnit.isKnown())
        m_workUnit = savedUnit;

    // The wells again, by id among the candidates; a well named twice is shown once.
    QList<PdmSharedWell> found;
    // Runs parallel to found and holds each well's 1-based number in the state. If the second of
    // three saved wells is missing, it holds 1 and 3, and those numbers still lead to the right
    // keys and depths.
    QList<int> foundNumbers;
    for (int i = 1; i <= stored; ++i) {
        const PdmId id = PdmId::fromString(m_state.value(QStringLiteral("well%1_id").arg(i)).toString());
        for (const PdmSharedWell &well : m_input.wells) {
            if (well && well->id() == id && !found.contains(well)) {
                found << well;
                foundNumbers << i;
                break;
            }
        }
    }

    // From here on the display table is on top of the stack, where the setters expect it.
    display.push();
    // Tested first because setColor would turn a missing value into black.
    if (m_state.contains(QStringLiteral("displayColor")))
        setColor("displayColor", m_state.value(QStringLiteral("displayColor")));
    setText("displayPositionType", m_state.value(QStringLiteral("displayPositionType")).toString());
    out->startPos = m_state.value(QStringLiteral("startPos")).toDouble();
    out->stopPos = m_state.value(QStringLiteral("stopPos")).toDouble();
    out->layerOverVisibleTypes = pdmvMwrTextList(m_state.value(QStringLiteral("layerOverVisibleTypes")));
    out->layerBetweenVisibleTypes = pdmvMwrTextList(m_state.value(QStringLiteral("layerBetweenVisibleTypes")));
    out->markerOverVisibleTypes = pdmvMwrTextList(m_state.value(QStringLiteral("markerOverVisibleTypes")));
    out->markerBetweenVisibleTypes = pdmvMwrTextList(m_state.value(QStringLiteral("markerBetweenVisibleTypes")));
    // A missing or out-of-range value leaves the output's default in place.
    int transparency = 0;
    if (pdmvMwrBoundedInt(m_state.value(QStringLiteral("layerTransparency")), 0, 255, &transparency))
        out->layerTransparency = transparency;

    // Datum depths pair with the well tables: only those of the wells found are kept, and the
    // base goes with its well; without the base well there is no datum.
    const QStringList parts = m_state.value(QStringLiteral("datumDepths")).toString().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // The saved base is zero-based while foundNumbers counts from 1, hence the base + 1. With
    // three saved wells, depths "10;20;30", base 2 and wells 1 and 3 found, the table gets 10 and
    // 30 and a new base of 2, the 1-based place of well 3 among those kept.
    int base = 0;
    if (parts.size() == stored
        && pdmvMwrBoundedInt(m_state.value(QStringLiteral("datumBase"), 0), 0, stored - 1, &base)
        && foundNumbers.contains(base + 1)) {
        std::vector<double> depths;
        for (int number : foundNumbers) {
            bool ok = false;
            const double depth = parts.at(number - 1).toDouble(&ok);
            if (!ok || !std::isfinite(depth))
                break;
            depths.push_back(depth);
        }
        // An unreadable depth ends the loop early, so the sizes differ and no datum is written at
        // all; a partial list would pair depths with the wrong wells.
        if (depths.size() == size_t(foundNumbers.size())) {
            lua_newtable(m_lua);
            for (size_t j = 0; j < depths.size(); ++j) {
                lua_pushnumber(m_lua, depths[j]);
                lua_rawseti(m_lua, -2, int(j + 1));
            }
            lua_setfield(m_lua, -2, "datumDepths");
            setNumber("datumBase", foundNumbers.indexOf(base + 1) + 1);
        }
    }

    // Height with the display table on top; each pass returns to it so that index -2 below refers
    // to the display again.
    const int wellsTop = lua_gettop(m_lua);
    for (int k = 0; k < found.size(); ++k) {
        readWell(foundNumbers.at(k), found.at(k));
        // Needs the prefix that readWell has just set for this well.
        out->positions << m_state.value(m_wellPrefix + QStringLiteral("displayPosition")).toDouble();
        // Wells are numbered anew without gaps: saved well 3 goes to index 2 when well 2 is
        // missing.
        lua_rawseti(m_lua, -2, k + 1);
        lua_settop(m_lua, wellsTop);
    }
    // The unit the display's depths are in, for the depth axes' text.
    if (!m_workUnit.symbol().isEmpty()) {
        const QByteArray unit = m_workUnit.symbol().toUtf8();
        lua_pushlstring(m_lua, unit.constData(), size_t(unit.size()));
        lua_setfield(m_lua, -2, "depthUnit");
    }
    out->wells = found;
    out->wellCount = int(found.size());
    // The message separates having no candidate wells at all from having candidates that match
    // nothing saved.
    if (found.isEmpty())
        out->message = m_input.wells.isEmpty() ? PdmvGraphic::tr("Poço não encontrado.")
                                               : PdmvGraphic::tr("Nenhum dado visualizável encontrado");
    return !found.isEmpty();
}

// Gives the work unit when the index has a unit that converts to it, and an empty Unit otherwise.
// An index that is null or of another type has no unit here and so also ends up empty.
Unit PdmvMultiWellStateReading::shownUnit(const PdmSharedIndex &index) const
{
    CALL_STACK_SCOPE("PdmvMultiWellStateReading::shownUnit");
    Unit own;
    if (auto *numeric = qobject_cast<PdmNumericIndex *>(index.data()))
        own = numeric->unit();
    else if (auto *intervals = qobject_cast<PdmIntervalIndex *>(index.data()))
        own = intervals->unit();
    return !m_workUnit.symbol().isEmpty() && !own.symbol().isEmpty() && own.canConvertTo(m_workUnit) ? m_workUnit
                                                                                                       : Unit();
}

// Leaves the well's table on top of the stack for readDisplay to store. The number is the well's
// place in the saved state, not its place among the wells found.
void PdmvMultiWellStateReading::readWell(int number, const PdmSharedWell &well)
{
    CALL_STACK_SCOPE("PdmvMultiWellStateReading::readWell");
    m_well = well;
    m_wellPrefix = QStringLiteral("well%1_").arg(number);
    lua_newtable(m_lua);
    if (m_state.contains(m_wellPrefix + QStringLiteral("wellHeaderColor")))
        setColor("wellHeaderColor", m_state.value(m_wellPrefix + QStringLiteral("wellHeaderColor")));
    if (m_state.contains(m_wellPrefix + QStringLiteral("showWellName")))
        setBool("showWellName", m_state.value(m_wellPrefix + QStringLiteral("showWellName")).toBool());
    const int tracks = pdmvStateCount(m_state, m_wellPrefix + QStringLiteral("nTrack"),
                                      PdmvMultiWellStateReader::kMaxCount);
    const int top = lua_gettop(m_lua);
    for (int t = 1; t <= tracks; ++t) {
        // The closing underscore keeps "track1_" from also matching the keys of track 10.
        m_trackPrefix = m_wellPrefix + QStringLiteral("track%1_").arg(t);
        // A count larger than the tracks stored stops at the first track without a key.
        const auto next = m_state.lowerBound(m_trackPrefix);
        if (next == m_state.cend() || !next.key().startsWith(m_trackPrefix))
            break;
        // Must run before readTrack, which names its keys without the prefix.
        gatherTrackKeys(next);
        readTrack();
        lua_rawseti(m_lua, -2, t);
        lua_settop(m_lua, top);
    }
}

// Indexes one track's values by short name: "well2_track1_size" is entered as "size". The views
// and pointers refer to the entries of m_state instead of copying them, so the map must not change
// while they are in use.
void PdmvMultiWellStateReading::gatherTrackKeys(QVariantMap::const_iterator first)
{
    m_trackKeys.clear();
    const qsizetype skip = m_trackPrefix.size();
    for (auto it = first; it != m_state.cend() && it.key().startsWith(m_trackPrefix); ++it)
        m_trackKeys.insert(QStringView(it.key()).mid(skip), &it.value());
}

// Leaves the track's table on top of the stack for readWell to store. Fields of the track's own
// type come first, followed by those shared by the types.
void PdmvMultiWellStateReading::readTrack()
{
    CALL_STACK_SCOPE("PdmvMultiWellStateReading::readTrack");
    lua_newtable(m_lua);
    setText("templateName", value(QStringLiteral("template")).toString());
    // Widths are kept in millimetres with their fraction: a whole number would move the track on
    // every save and restore.
    double size = 0;
    if (pdmvMwrBoundedNumber(value(QStringLiteral("size")), -1000000, 1000000, &size))
        setNumber("trackSize", size);
    setNumber("trackId", value(QStringLiteral("id")).toInt());
    // toInt() gives 0 for text it cannot read, which selects the depth track. A number without a
    // case gets the common fields alone.
    switch (value(QStringLiteral("type")).toInt()) {
    case 0:
        readDepthTrack();
        break;
    case 1:
        readLogTrack();
        break;
    case 2:
        readLithologyTrack();
        break;
    case 5:
    case 8:
        setBool("titleVertical", value(QStringLiteral("titleVertical")).toBool());
        readSubtitle();
        break;
    case 6:
        readColumnTrack(false);
        break;
    case 7:
        readImageTrack();
        break;
    case 9:
        readColumnTrack(true);
        break;
    default:
        break;
    }
    readCommonKeys();
}

// In automatic mode just the direction flag is passed on; otherwise the fixed first and last
// values are.
void PdmvMultiWellStateReading::readDepthTrack()
{
    CALL_STACK_SCOPE("PdmvMultiWellStateReading::readDepthTrack");
    const bool autoMode = value(QStringLiteral("autoMode")).toBool();
    setBool("indexAutoMode", autoMode);
    if (autoMode) {
        setBool("indexInv", value(QStringLiteral("inv")).toBool());
    } else {
        setNumber("indexFirst", value(QStringLiteral("first")).toDouble());
        setNumber("indexLast", value(QStringLiteral("last")).toDouble());
    }
    // When autoSpacerMode is stored it alone decides: if true, saved spacings are ignored. Without
    // it, the spacings are used if both of them are present.
    const bool spacer = has(QStringLiteral("autoSpacerMode"));
    if ((spacer && !value(QStringLiteral("autoSpacerMode")).toBool())
        || (!spacer && has(QStringLiteral("minor")) && has(QStringLiteral("major")))) {
        setNumber("indexMinor", value(QStringLiteral("minor")).toDouble());
        setNumber("indexMajor", value(QStringLiteral("major")).toDouble());
    }
    // A printf format from project data reaches the toolkit only once checked.
    if (has(QStringLiteral("format")))
        setText("indexFormat", pdmvCheckedNumberFormat(value(QStringLiteral("format")).toString()));
    setBool("indexLog", value(QStringLiteral("log")).toBool());
    setBool("indexShowMinor", value(QStringLiteral("showMinor")).toBool());
    setBool("titleVertical", value(QStringLiteral("titleVertical")).toBool());
}

// Without a subtitle key none of the subtitle fields is written, whatever other subtitle keys are
// stored.
void PdmvMultiWellStateReading::readSubtitle()
{
    CALL_STACK_SCOPE("PdmvMultiWellStateReading::readSubtitle");
    if (!has(QStringLiteral("subtitle")))
        return;
    setText("subtitle", value(QStringLiteral("subtitle")).toString());
    setColor("subtitleColor", value(QStringLiteral("subtitleColor")));
    if (has(QStringLiteral("subtitleHeight")))
        setNumber("subtitleHeight", value(QStringLiteral("subtitleHeight")).toDouble());
    // Kept beyond its own field because it also sets the font angle below, 90 degrees for vertical
    // text.
    bool vertical = false;
    if (has(QStringLiteral("subtitleVertical"))) {
        vertical = value(QStringLiteral("subtitleVertical")).toBool();
        setBool("subtitleVertical", vertical);
    }
    // The font depends on its colour key being present; a stored font without a colour is left
    // out.
    if (has(QStringLiteral("subtitleFontColor")))
        setFont("subtitleFont", value(QStringLiteral("subtitleFont")), value(QStringLiteral("subtitleFontColor")),
                vertical ? 90.0 : 0.0);
    const char *const sizes[][2] = {{"subtitleTextSize", "subtitleTextSize"},
                                    {"subtitleMinTextSize", "subtitleMinTextSize"},
                                    {"subtitleColspan", "subtitleColspan"}};
    for (const auto &size : sizes) {
        if (has(QLatin1String(size[0])))
            setNumber(size[1], value(QLatin1String(size[0])).toInt());
    }
}

// The title font and text sizes are written unconditionally and fall back to defaults, while the
// two colours are tested first because a missing one would come out black.
void PdmvMultiWellStateReading::readCommonKeys()
{
    CALL_STACK_SCOPE("PdmvMultiWellStateReading::readCommonKeys");
    setFont("titleFont", value(QStringLiteral("titleFont")), value(QStringLiteral("titleFontColor")),
            value(QStringLiteral("titleAngle")).toDouble());
    setNumber("titleTextSize", value(QStringLiteral("headerTextSize")).toInt());
    setNumber("titleTextMinSize", value(QStringLiteral("headerMinTextSize")).toInt());
    if (has(QStringLiteral("headerColor")))
        setColor("headerColor", value(QStringLiteral("headerColor")));
    if (has(QStringLiteral("backgroundColor")))
        setColor("backgroundColor", value(QStringLiteral("backgroundColor")));
}

// Qt's channels run from 0 to 255, so the casts lose nothing; the alpha channel is dropped.
SgColor PdmvMultiWellStateReading::toSgColor(const QColor &color)
{
    return SgColor(uchar(color.red()), uchar(color.green()), uchar(color.blue()));
}

int PdmvMultiWellStateReading::count(const QString &name) const
{
    return pdmvStateCount(m_state, key(name), PdmvMultiWellStateReader::kMaxCount);
}

// Expects the target table on top of the stack. The pushed value moves the table to index -2, and
// lua_setfield pops the value again, so the height is unchanged; the other field setters here work
// the same way.
void PdmvMultiWellStateReading::setNumber(const char *field, double value)
{
    lua_pushnumber(m_lua, value);
    lua_setfield(m_lua, -2, field);
}

void PdmvMultiWellStateReading::setBool(const char *field, bool value)
{
    lua_pushboolean(m_lua, value ? 1 : 0);
    lua_setfield(m_lua, -2, field);
}

void PdmvMultiWellStateReading::setText(const char *field, const QString &value)
{
    // The byte array must live until the push, in which Lua makes its own copy. The explicit
    // length keeps embedded zero bytes.
    const QByteArray utf8 = value.toUtf8();
    lua_pushlstring(m_lua, utf8.constData(), size_t(utf8.size()));
    lua_setfield(m_lua, -2, field);
}

// What a stored value decodes to over first: tracks mostly share their styles' blobs, so a blob
// is decoded once (the same bytes over the same first value give the same result).
template <class T>
static T pdmvMwrDecoded(QHash<QByteArray, T> *known, const QVariant &stored, T first)
{
    // Values that are not byte arrays have no bytes to serve as a key, so they are decoded each
    // time.
    if (stored.typeId() != QMetaType::QByteArray) {
        pdmvStateUnblob(stored, &first);
        return first;
    }
    const QByteArray bytes = stored.toByteArray();
    // The key holds the bytes but not the first value, so each hash must be used with one fixed
    // first value, as the callers below do: black for colours and a default-constructed font or
    // pen.
    const auto found = known->constFind(bytes);
    if (found != known->cend())
        return found.value();
    pdmvStateUnblob(stored, &first);
    known->insert(bytes, first);
    return first;
}

void PdmvMultiWellStateReading::setColor(const char *field, const QVariant &stored)
{
    // A missing or unreadable colour is black.
    const QColor color = pdmvMwrDecoded(&m_colors, stored, QColor(Qt::black));
    auto *sg = new SgColor(PdmvMultiWellStateReading::toSgColor(color));
    setToolkit(field, sg, sg, "SgColor");
}

// The colour goes through the same cache as setColor, with the same black default. An angle that
// is not finite becomes 0.
void PdmvMultiWellStateReading::setFont(const char *field, const QVariant &font, const QVariant &color, double angle)
{
    const QFont qfont = pdmvMwrDecoded(&m_fonts, font, QFont());
    const QColor qcolor = pdmvMwrDecoded(&m_colors, color, QColor(Qt::black));
    const int style = pdmvStateSgFontStyle(qfont);
    auto *sg = new SgFont(qfont.family().toUtf8().toStdString(), qfont.pointSize(), PdmvMultiWellStateReading::toSgColor(qcolor), style,
                          CENTER, std::isfinite(angle) ? angle : 0.0);
    setToolkit(field, sg, sg, "SgFont");
}

// A missing pen gives Qt's default, a solid black line of width 1.
void PdmvMultiWellStateReading::setPen(const char *field, const QVariant &stored)
{
    const QPen pen = pdmvMwrDecoded(&m_pens, stored, QPen());
    // Qt's no-pen .. dash-dot-dot are the toolkit's 0..5; a custom dash (6) draws no line.
    const double width = std::isfinite(pen.widthF()) ? pen.widthF() : 0.0;
    auto *sg = new SgPen(PdmvMultiWellStateReading::toSgColor(pen.color()), int(pen.style()) % 6, width, PIXELS);
    setToolkit(field, sg, sg, "SgPen");
}
