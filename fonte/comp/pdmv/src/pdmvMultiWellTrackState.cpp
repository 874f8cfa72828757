/*
 * Flattens the tracks of one well into prefixed keys such as "track1_type", with colours, pens,
 * brushes and fonts stored as blobs. pdmvWriteMultiWellTracks first reads the tracks' Lua tables
 * in as few protected calls as it can, then opens a key group per track and lets pdmvMwsWriteTrack
 * choose the writers by track kind. PdmvStateWriter collects a group unsorted; endGroup sorts it
 * and adds it to the map in one run, and writeTo moves the finished map into the caller's. The
 * blob caches are per thread and outlive a call, while the toolkit pointers read from Lua are used
 * within one call and not owned here.
 */
#include "pdmvMultiWellTrackState.h"

#include "callStack.h"
#include "luaEnv.h"
#include "luaNumbers.h"
#include "luaRef.h"
#include "pdmCurve.h"
#include "pdmvDataSrcInterface.h"
#include "pdmvFillInfo.h"
#include "pdmvImageTrack.h"
#include "pdmvLayerDataSrc.h"
#include "pdmvLayerStyler.h"
#include "pdmvLitoDataSrc.h"
#include "pdmvLogDataSrc.h"
#include "pdmvLogTrack.h"
#include "pdmvStateBlob.h"
#include "pdmvToolkitLua.h"
#include "pdmvTrack.h"
#include "sgArea.h"
#include "sgAxe.h"
#include "sgAxeArea.h"
#include "sgBrush.h"
#include "sgFont.h"
#include "sgGrid.h"
#include "sgLineSeries.h"
#include "sgPlotArea.h"
#include "sgPen.h"
#include "sgScale.h"
#include "sgStyle.h"
#include "sgTextArea.h"
#include "sgTextAreaColspan.h"
#include "sglClassArea.h"
#include "sglLitoArea.h"
#include "sglLogAxeArea.h"
#include "sglMultiColArea.h"
#include "sglMultiColTextArea.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QHash>
#include <QPair>
#include <QPen>
#include <QStringBuilder>
#include <QStringList>

#include <algorithm>
#include <map>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {
// The track scripts' default titles, translated where the scripts' tr() translates.
const char *const pdmvDefaultTrackTitles[] = {QT_TRANSLATE_NOOP("luaContext", "Marcadores"),
                                              QT_TRANSLATE_NOOP("luaContext", "Camadas")};
} // namespace

// Undoes the translation of a default title, so that the stored text does not depend on the
// language in use. If the translator renders "Camadas" as "Layers", a shown "Layers" is stored as
// "Camadas". The match is on the whole text, so a title typed by hand that happens to equal the
// translation is stored as the default too.
QString pdmvStoredTrackTitle(const QString &shown)
{
    for (const char *source : pdmvDefaultTrackTitles)
        if (shown == QCoreApplication::translate("luaContext", source))
            return QString::fromUtf8(source);
    return shown;
}

// The inverse of pdmvStoredTrackTitle: a stored default comes back in the current language, which
// may differ from the one it was saved under. Other titles pass through unchanged.
QString pdmvShownTrackTitle(const QString &stored)
{
    for (const char *source : pdmvDefaultTrackTitles)
        if (stored == QString::fromUtf8(source))
            return QCoreApplication::translate("luaContext", source);
    return stored;
}

namespace {

QColor pdmvMwsColor(const SgColor &color)
{
    // Carries red, green and blue and no alpha, which leaves the colour opaque. The caches below
    // rely on this when they use rgb() as the whole key.
    return QColor(color.r(), color.g(), color.b());
}

// Blobs already made for a value: colours, pens and fonts repeat across the tracks of a display,
// and each new blob costs a stream over its own buffer device.
template <class Key, class Make>
QByteArray pdmvMwsCached(QHash<Key, QByteArray> &cache, const Key &key, Make make)
{
    const auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return it.value();
    // The limit is checked after the lookup, so a hit never empties the cache. Clearing it whole
    // needs no record of use, and blobs already handed out stay valid because they are returned by
    // value.
    if (cache.size() >= 1024)
        cache.clear();
    return cache.insert(key, make()).value();
}

QByteArray pdmvMwsColorBlob(const SgColor &color)
{
    thread_local QHash<QRgb, QByteArray> cache;
    const QColor qcolor = pdmvMwsColor(color);
    return pdmvMwsCached(cache, qcolor.rgb(), [&]() { return pdmvStateBlob(qcolor); });
}

QFont pdmvMwsFont(const SgFont &font)
{
    return pdmvStateQFont(font);
}

QByteArray pdmvMwsPen(const SgPen *pen)
{
    if (!pen)
        return pdmvStateBlob(QPen(Qt::black));
    // The key packs the colour above the low byte of the line style and keeps the width apart.
    // Opaque red with style 1 gives 0xffff0000 shifted to 0xffff000000, then 0xffff000001. The
    // colour takes 32 bits, so the shift by 8 needs the 64-bit type. A further pen property put in
    // the blob must also go into this key, or different pens would share one blob.
    thread_local QHash<QPair<quint64, double>, QByteArray> cache;
    const QColor color = pdmvMwsColor(pen->color());
    const QPair<quint64, double> key((quint64(color.rgb()) << 8) | quint64(pen->lineStyle() & 0xff), pen->width());
    return pdmvMwsCached(cache, key, [&]() {
        return pdmvStateBlob(
            QPen(QBrush(color), pen->width(), Qt::PenStyle(pen->lineStyle()), Qt::SquareCap, Qt::BevelJoin));
    });
}

QByteArray pdmvMwsBrush(const SgColor &color)
{
    thread_local QHash<QRgb, QByteArray> cache;
    const QColor qcolor = pdmvMwsColor(color);
    return pdmvMwsCached(cache, qcolor.rgb(), [&]() { return pdmvStateBlob(QBrush(qcolor, Qt::SolidPattern)); });
}

// The few fonts of a display, by what the blob holds of them: family, size and style.
struct PdmvMwsFontEntry
{
    std::string family;
    int size;
    int style;
    QByteArray blob;
};

QByteArray pdmvMwsFontBlob(const SgFont &font)
{
    thread_local std::vector<PdmvMwsFontEntry> cache;
    // A linear search is enough for so few entries. The font's colour takes no part in the match,
    // because pdmvMwsWriteFont stores it under a key of its own.
    for (const PdmvMwsFontEntry &entry : cache) {
        if (entry.size == font.size() && entry.style == font.style() && entry.family == font.family())
            return entry.blob;
    }
    if (cache.size() >= 64)
        cache.clear();
    cache.push_back({font.family(), font.size(), font.style(), pdmvStateBlob(pdmvMwsFont(font))});
    return cache.back().blob;
}

// The foreground colour of an area's brush: what the display scripts paint the area with.
QByteArray pdmvMwsAreaColor(SgArea *area)
{
    // The area, its style and the style's brush may each be null; white then stands in, so the
    // colour key is written in any case.
    SgStyle *style = area ? area->style() : nullptr;
    const SgBrush *brush = style ? style->brush() : nullptr;
    return pdmvMwsColorBlob(brush ? brush->fgColor() : SgColor::white);
}

// A font as the pair of blobs, and its angle when asked for.
void pdmvMwsWriteFont(PdmvStateWriter &state, const QString &key, const SgFont *font, const QString &angleKey = QString())
{
    static const SgFont plain;
    // A missing font is written as a default SgFont, so the font and colour keys are present
    // either way. For the key "track1_titleFont" the colour goes to "track1_titleFontColor".
    const SgFont &shown = font ? *font : plain;
    state.insert(key, pdmvMwsFontBlob(shown));
    state.insert(key % QLatin1String("Color"), pdmvMwsColorBlob(shown.color()));
    if (!angleKey.isEmpty())
        state.insert(angleKey, shown.angle());
}

// The text angle of a text area; the toolkit's own reader assumes a font the area's style may lack.
bool pdmvMwsAngled(SgArea *area)
{
    auto *text = dynamic_cast<SgTextArea *>(area);
    SgStyle *style = text ? text->style() : nullptr;
    return style && style->font() && style->font()->angle() != 0.0;
}

// What the writer reads of a track's Lua table. Through the track's accessors each field of an
// object with a metatable is a protected call, and a log track's axes and grids are looked up
// again for every use; here the tables of a well's tracks are read once, in one protected call.
struct PdmvMwsTrackFields
{
    // These defaults are also what a track gets when it has no readable Lua state. The kind is
    // stored as looked up, without a range check; pdmvMwsWriteTrack makes that check.
    QString templateName;
    int oid = 0;
    int kind = 0;
    SgArea *header = nullptr;
    SgArea *subtitle = nullptr;
    SgArea *plot = nullptr;
    // Log tracks: the plot area as the toolkit's plot area, the y axes in the order of "yaxe"
    // (null where an entry is no axis) and the two grids.
    SgPlotArea *logPlot = nullptr;
    // The null entries matter: the position in this vector is the number in the "axe0_", "axe1_"
    // keys and the value of "masterIndex", so dropping them would shift the axes that follow.
    std::vector<SgAxe *> yAxes;
    SgGrid *hGrid = nullptr;
    SgGrid *vGrid = nullptr;
};

using PdmvMwsWellFields = QVarLengthArray<PdmvMwsTrackFields, 32>;

// A toolkit object in a field of the table at index, or null; the stack is left as found.
template <class T>
T *pdmvMwsFieldObject(lua_State *L, int table, const char *field, const char *type, PdmvToolkitTypes *types)
{
    lua_getfield(L, table, field);
    T *object = pdmvToolkit<T>(L, -1, type, types);
    lua_pop(L, 1);
    return object;
}

// The fields of the track table at index; the stack is left as found. A field read may raise
// through a metatable: this runs under a protected call and opens no call-stack scope, which the
// raise would skip.
void pdmvMwsReadTrackFields(lua_State *L, int table, PdmvMwsTrackFields *fields, PdmvToolkitTypes *types)
{
    // The table index has to be absolute. The next three reads leave their values on the stack, so
    // a relative index such as -1 would name another slot from the second read on. After each
    // return to top, the next field pushed is at top + 1.
    const int top = lua_gettop(L);
    lua_getfield(L, table, "templateName");
    // The exact type is tested because lua_isstring would accept a number as well. A field of
    // another type leaves the default in place.
    if (lua_type(L, -1) == LUA_TSTRING)
        fields->templateName = QString::fromUtf8(lua_tostring(L, -1));
    lua_getfield(L, table, "_oid");
    if (lua_type(L, -1) == LUA_TNUMBER)
        fields->oid = luaNumberToInt(lua_tonumber(L, -1));
    lua_getfield(L, table, "type");
    fields->kind = PdmvTrack::trackTypeIndex(lua_type(L, -1) == LUA_TSTRING ? QString::fromUtf8(lua_tostring(L, -1))
                                                                          : QString());
    lua_settop(L, top);
    lua_getfield(L, table, "header");
    if (lua_istable(L, top + 1)) {
        fields->header = pdmvMwsFieldObject<SgArea>(L, top + 1, "area", "SgArea", types);
        fields->subtitle = pdmvMwsFieldObject<SgArea>(L, top + 1, "subtitle", "SgArea", types);
    }
    lua_settop(L, top);
    lua_getfield(L, table, "plotArea");
    fields->plot = pdmvToolkit<SgArea>(L, top + 1, "SgArea", types);
    // The axes and grids are read for log tracks alone, so the kind must be known by now. The plot
    // area is converted twice, to SgArea and to SgPlotArea, while its value is still on the stack.
    const bool log = fields->kind == PdmvTrack::LogType;
    if (log)
        fields->logPlot = pdmvToolkit<SgPlotArea>(L, top + 1, "SgPlotArea", types);
    lua_settop(L, top);
    if (!log)
        return;
    fields->hGrid = pdmvMwsFieldObject<SgGrid>(L, table, "hGrid", "SgGrid", types);
    fields->vGrid = pdmvMwsFieldObject<SgGrid>(L, table, "vGrid", "SgGrid", types);
    lua_getfield(L, table, "yaxe");
    if (lua_istable(L, top + 1)) {
        const int count = int(lua_objlen(L, top + 1));
        fields->yAxes.reserve(size_t(count));
        // Lua counts from 1 and the vector from 0, so entry 1 of "yaxe" becomes yAxes[0]. The raw
        // read passes by metatables, and an entry that is no axis is still pushed, as null, to
        // hold its place.
        for (int i = 1; i <= count; ++i) {
            lua_rawgeti(L, top + 1, i);
            fields->yAxes.push_back(pdmvToolkit<SgAxe>(L, -1, "SgAxe", types));
            lua_pop(L, 1);
        }
    }
    lua_settop(L, top);
}

// The well's fields at 1 (light userdata), the track tables (or nil) from 2.
int pdmvMwsReadWellFields(lua_State *L)
{
    auto *fields = static_cast<PdmvMwsWellFields *>(lua_touserdata(L, 1));
    PdmvToolkitTypes types;
    const int last = lua_gettop(L);
    // Stack index 2 belongs to entry 0, hence i - 2. A nil keeps its place in the numbering and
    // leaves its entry at the defaults. The one types object serves all the tables of the call.
    for (int i = 2; i <= last; ++i) {
        if (lua_istable(L, i))
            pdmvMwsReadTrackFields(L, i, &(*fields)[i - 2], &types);
    }
    return 0;
}

// A track's fields through its own accessors, where its table cannot be read.
PdmvMwsTrackFields pdmvMwsAccessorFields(PdmvTrack *track)
{
    CALL_STACK_SCOPE("pdmvMwsAccessorFields");
    PdmvMwsTrackFields fields;
    fields.templateName = track->templateName();
    fields.oid = track->oid();
    fields.kind = track->type();
    fields.header = track->headerArea();
    fields.subtitle = track->subtitleArea();
    fields.plot = track->plotArea();
    // The log fields follow the object's class here, not the kind, unlike in
    // pdmvMwsReadTrackFields.
    if (auto *log = qobject_cast<PdmvLogTrack *>(track)) {
        fields.logPlot = log->plotArea();
        for (int a = 0; a < log->numYAxes(); ++a)
            fields.yAxes.push_back(log->yAxe(a));
        fields.hGrid = log->hGrid();
        fields.vGrid = log->vGrid();
    }
    return fields;
}

// The tables (or nil) given to pdmvMwsReadWellFields, read in one protected call; false when a
// read raised (the error in *error).
bool pdmvMwsReadTables(LuaEnv *env, const QList<PdmvTrack *> &tracks, PdmvMwsWellFields *fields, QString *error)
{
    LuaStackGuard guard(env);
    lua_State *L = env->state();
    // The function, the light userdata and one value per track go on the stack, that is size + 2
    // slots, so the request leaves six to spare. This must come before the pushes, since Lua does
    // not grow the stack for them by itself.
    if (!lua_checkstack(L, int(tracks.size()) + 8)) {
        *error = QStringLiteral("stack overflow");
        return false;
    }
    // Clearing first resets entries left from an earlier call, which resize alone would keep.
    // pdmvMwsWellTrackFields reuses one array whose entries it has moved from. The size must also
    // be set before the call, as the Lua side indexes the array without growing it.
    fields->clear();
    fields->resize(tracks.size());
    lua_pushcfunction(L, pdmvMwsReadWellFields);
    lua_pushlightuserdata(L, fields);
    // A pushed nil keeps the argument numbers in step with the track positions when a track has no
    // table.
    for (PdmvTrack *track : tracks) {
        LuaRef *ref = track->luaObject();
        if (ref && ref->isTable())
            ref->push();
        else
            lua_pushnil(L);
    }
    return luaProtectedCall(env, int(tracks.size()) + 1, 0, error);
}

// The fields of the tracks (null ones read nothing), those of one state in one protected call.
// Where that fails each track is read on its own, and one whose table cannot be read gets its
// own accessors.
void pdmvMwsWellTrackFields(const QList<QSharedPointer<PdmvTrack>> &tracks, PdmvMwsWellFields *fields)
{
    CALL_STACK_SCOPE("pdmvMwsWellTrackFields");
    fields->clear();
    fields->resize(tracks.size());
    // Gives null for a null track and for one without a Lua object, environment or live state, so
    // the loops below need just one test.
    auto envOf = [](PdmvTrack *track) {
        LuaRef *ref = track ? track->luaObject() : nullptr;
        LuaEnv *env = ref ? ref->env() : nullptr;
        return env && env->state() ? env : nullptr;
    };
    LuaEnv *shared = nullptr;
    QList<PdmvTrack *> batch;
    QList<int> places;
    // The first track with a state decides which state the batch reads, and places remembers where
    // each batch entry belongs. For tracks A, null, B, C with B in another state, the batch is A,
    // C and places is 0, 3; B is left to the loop that reads tracks singly.
    for (int i = 0; i < tracks.size(); ++i) {
        LuaEnv *env = envOf(tracks.at(i).data());
        if (env && (!shared || env == shared)) {
            shared = env;
            batch << tracks.at(i).data();
            places << i;
        }
    }
    PdmvMwsWellFields read;
    QString error;
    const bool batchRead = shared && pdmvMwsReadTables(shared, batch, &read, &error);
    if (batchRead) {
        for (int k = 0; k < places.size(); ++k)
            (*fields)[places.at(k)] = std::move(read[k]);
    }
    // Takes the tracks the batch did not cover, or all those with a state when the batch failed.
    // One table that raises thus costs its own track the fast path and not the others. A track
    // without a state is passed over and keeps its default fields.
    for (int i = 0; i < tracks.size(); ++i) {
        PdmvTrack *track = tracks.at(i).data();
        LuaEnv *env = envOf(track);
        if (!env || (batchRead && env == shared))
            continue;
        if (pdmvMwsReadTables(env, {track}, &read, &error)) {
            (*fields)[i] = std::move(read[0]);
        } else {
            qWarning("Track state: %s", qPrintable(error));
            (*fields)[i] = pdmvMwsAccessorFields(track);
        }
    }
}

void pdmvMwsWriteTitleVertical(PdmvStateWriter &state, const QString &prefix, SgArea *header)
{
    state.insert(prefix % QLatin1String("titleVertical"), pdmvMwsAngled(header));
}

void pdmvMwsWriteSubtitle(PdmvStateWriter &state, const QString &prefix, SgArea *area)
{
    CALL_STACK_SCOPE("pdmvMwsWriteSubtitle");
    // An area of another class, or none, writes no subtitle key at all, so absence of the keys is
    // how a track without such a subtitle appears in the state.
    auto *subtitle = dynamic_cast<SgTextAreaColspan *>(area);
    if (!subtitle)
        return;
    state.insert(prefix % QLatin1String("subtitle"), QString::fromStdString(subtitle->text()));
    state.insert(prefix % QLatin1String("subtitleColor"), pdmvMwsAreaColor(subtitle));
    state.insert(prefix % QLatin1String("subtitleHeight"), subtitle->height());
    state.insert(prefix % QLatin1String("subtitleVertical"), pdmvMwsAngled(subtitle));
    SgStyle *style = subtitle->style();
    pdmvMwsWriteFont(state, prefix % QLatin1String("subtitleFont"), style ? style->font() : nullptr);
    state.insert(prefix % QLatin1String("subtitleTextSize"), subtitle->desiredTextSize());
    state.insert(prefix % QLatin1String("subtitleMinTextSize"), subtitle->minimumTextSize());
    state.insert(prefix % QLatin1String("subtitleColspan"), subtitle->colspan());
}

// Every depth track describes the display's master axis; the labels' format is the one its well's
// own axis draws them with (a well display's style may have set it there), so that the labels
// come back as they were shown.
void pdmvMwsWriteDepthAxe(PdmvStateWriter &state, const QString &prefix, SgAxe *axe, SgAxe *wellAxe)
{
    CALL_STACK_SCOPE("pdmvMwsWriteDepthAxe");
    if (!axe)
        return;
    state.insert(prefix % QLatin1String("autoMode"), axe->autoMode());
    // The state holds either the direction flag or the two limits, never both, and "autoMode"
    // tells a reader which to expect.
    if (axe->autoMode()) {
        state.insert(prefix % QLatin1String("inv"), axe->inv());
    } else {
        double first = 0, last = 0;
        axe->limits(&first, &last);
        state.insert(prefix % QLatin1String("first"), first);
        state.insert(prefix % QLatin1String("last"), last);
    }
    SgScale *scale = axe->scale();
    // An axis without a scale counts as automatic, which also guards the reads of the steps below
    // from a null scale.
    const bool autoSpacer = !scale || scale->autoMode();
    state.insert(prefix % QLatin1String("autoSpacerMode"), autoSpacer);
    if (!autoSpacer) {
        state.insert(prefix % QLatin1String("major"), scale->majorStep());
        state.insert(prefix % QLatin1String("minor"), scale->minorStep());
    }
    // The well's own axis supplies the format when it exists and has a scale; otherwise the
    // master's scale does, and with neither the format is an empty string. The other values come
    // from the master axis.
    SgScale *labels = wellAxe && wellAxe->scale() ? wellAxe->scale() : scale;
    state.insert(prefix % QLatin1String("format"), labels ? QString::fromStdString(labels->format()) : QString());
    state.insert(prefix % QLatin1String("log"), axe->log());
    state.insert(prefix % QLatin1String("showMinor"), axe->showMinor());
}

void pdmvMwsWriteLitoCurve(PdmvStateWriter &state, const QString &prefix, SgArea *plot)
{
    auto *area = dynamic_cast<SglLitoArea *>(plot);
    auto *source = area ? dynamic_cast<PdmvLitoDataSrc *>(area->data()) : nullptr;
    // The key is left out when there is no curve, rather than written empty.
    if (source && source->litoCurve())
        state.insert(prefix % QLatin1String("curves"), source->litoCurve()->id().toString());
}

// Columns by their absolute position: the skip count is lifted while they are read.
void pdmvMwsWriteColumns(PdmvStateWriter &state, const QString &prefix, SgArea *plot, bool layers)
{
    CALL_STACK_SCOPE("pdmvMwsWriteColumns");
    auto *area = dynamic_cast<SglMultiColArea *>(plot);
    if (!area)
        return;
    // The count is kept here and put back after the loop. A return added in between would leave
    // the area with its skipped columns showing.
    const int skipped = area->skipCount();
    const int count = area->totalColumns();
    state.insert(prefix % QLatin1String("columnCount"), count);
    state.insert(prefix % QLatin1String("skipCount"), skipped);
    area->setSkipCount(0);
    auto *classes = dynamic_cast<SglClassArea *>(area);
    for (int c = 0; c < count; ++c) {
        // Columns are numbered from 1 in the keys and from 0 in the area, so column 0 writes
        // "col1_filter". pdmvMwsWriteColumnHeader builds the same "colN_" stems for the titles,
        // and the two must keep the same numbering.
        const QString col = prefix % QLatin1String("col") % QString::number(c + 1) % QLatin1Char('_');
        bool fixed = false;
        const double size = area->columnSize(c, &fixed);
        state.insert(col % QLatin1String("filter"), QString::fromStdString(area->columnFilter(c)));
        state.insert(col % QLatin1String("columnSize"), size);
        state.insert(col % QLatin1String("fixedColumnSize"), fixed);
        SglDataSrc *data = area->columnData(c);
        if (layers) {
            state.insert(col % QLatin1String("verticalNames"), classes && classes->verticalNames(c));
            auto *layer = dynamic_cast<PdmvLayerDataSrc *>(data);
            PdmvLayerStyler *styler = layer ? layer->layerStyler() : nullptr;
            // Pure red is written when there is no styler, and "hasFixedColor" is then false. The
            // colour is stored as one integer, red highest: (255, 128, 0) gives 16711680 + 32768 +
            // 0 = 16744448.
            const SgColor color = styler ? styler->fixedColor() : SgColor(255, 0, 0);
            state.insert(col % QLatin1String("hasFixedColor"), styler && styler->hasFixedColor());
            state.insert(col % QLatin1String("fixedColor"), (int(color.r()) << 16) | (int(color.g()) << 8) | int(color.b()));
        }
        // The unit is an empty string when the column's data source is missing or does not offer
        // PdmvDataSrcInterface.
        auto *source = dynamic_cast<PdmvDataSrcInterface *>(data);
        state.insert(col % QLatin1String("workUnitX"), source ? source->unitX().symbol() : QString());
    }
    area->setSkipCount(skipped);
}

void pdmvMwsWriteColumnHeader(PdmvStateWriter &state, const QString &prefix, SgArea *headerArea)
{
    CALL_STACK_SCOPE("pdmvMwsWriteColumnHeader");
    auto *header = dynamic_cast<SglMultiColTextArea *>(headerArea);
    if (!header)
        return;
    // The title goes in untranslated, so that a default one can be shown in whatever language is
    // in use when the state is read back through pdmvShownTrackTitle.
    state.insert(prefix % QLatin1String("title"), pdmvStoredTrackTitle(QString::fromStdString(header->text())));
    pdmvMwsWriteFont(state, prefix % QLatin1String("headerColumnTitleFont"), header->columnFont(),
                     prefix % QLatin1String("headerColumnTitleAngle"));
    state.insert(prefix % QLatin1String("headerColumnTextSize"), header->columnDesiredTextSize());
    state.insert(prefix % QLatin1String("headerColumnMinTextSize"), header->columnMinimumTextSize());
    state.insert(prefix % QLatin1String("showColumnTitles"), header->showColumnTitles());
    state.insert(prefix % QLatin1String("showGlobalTitle"), header->showGlobalTitle());
    state.insert(prefix % QLatin1String("globalTitleHeight"), header->globalTitleHeight());
    // Without a column area the header's own keys above still stand, and the per-column titles are
    // left out.
    SglMultiColArea *area = header->area();
    if (!area)
        return;
    // As in pdmvMwsWriteColumns, the skip count is zero during the loop and must be restored on
    // every way out of it.
    const int skipped = area->skipCount();
    area->setSkipCount(0);
    for (int c = 0; c < area->totalColumns(); ++c) {
        const QString col = prefix % QLatin1String("col") % QString::number(c + 1) % QLatin1Char('_');
        state.insert(col % QLatin1String("headerColumnTitle"), QString::fromStdString(header->columnTitle(c)));
        state.insert(col % QLatin1String("headerColumnTitleVertical"), header->columnVerticalTitle(c));
    }
    area->setSkipCount(skipped);
}

void pdmvMwsWriteImages(PdmvStateWriter &state, const QString &prefix, PdmvTrack *track)
{
    auto *images = qobject_cast<PdmvImageTrack *>(track);
    const QStringList ids = images ? images->imageIds() : QStringList();
    // The count is written even when it is 0, which is also what a track of another class gives.
    // Images are numbered from 0, unlike columns: the first is "image0_imageId".
    state.insert(prefix % QLatin1String("imageCount"), int(ids.size()));
    for (int i = 0; i < ids.size(); ++i)
        state.insert(prefix % QLatin1String("image") % QString::number(i) % QLatin1String("_imageId"), ids.at(i));
}

// The step keys of an axis or its backup under the key stem ("axe", "backup"). The step goes as
// a number too: the label text alone loses it under a coarse format.
void pdmvMwsWriteSteps(PdmvStateWriter &state, const QString &prefix, QLatin1String stem, SgAxe *axe)
{
    // Without a scale the mode reads as automatic, the interval text is empty, and both steps are
    // 0, which makes pdmvAxeSubdivision return 0. The major step loses its sign here; the minor
    // one can keep it, because the subdivision is taken from the absolute quotient.
    SgScale *scale = axe->scale();
    const double major = scale ? std::fabs(scale->majorStep()) : 0.0;
    const double minor = scale ? scale->minorStep() : 0.0;
    state.insert(prefix % stem % QLatin1String("ShowMinor"), axe->showMinor());
    state.insert(prefix % stem % QLatin1String("ScaleMode"), !scale || scale->autoMode());
    state.insert(prefix % stem % QLatin1String("Interval"),
                 scale ? QString::fromStdString(scale->formatNumber(major)) : QString());
    state.insert(prefix % stem % QLatin1String("IntervalValue"), major);
    state.insert(prefix % stem % QLatin1String("Subdivision"), pdmvAxeSubdivision(major, minor, axe->log()));
    state.insert(prefix % stem % QLatin1String("TextMargin"), int(axe->textMargin()));
}

void pdmvMwsWriteAxe(PdmvStateWriter &state, const QString &prefix, const std::vector<SgAxe *> &axes, SglLogAxeArea *header,
                     SgAxe *axe)
{
    CALL_STACK_SCOPE("pdmvMwsWriteAxe");
    // Without an axis header the presentation is -1 and the title counts as not vertical.
    state.insert(prefix % QLatin1String("headerPresentation"), header ? header->headerPresentation(axe) : -1);
    state.insert(prefix % QLatin1String("titleVertical"), header && header->titleVertical(axe));
    pdmvMwsWriteSteps(state, prefix, QLatin1String("axe"), axe);
    double ref1 = 0, ref2 = 0, own1 = 0, own2 = 0;
    // This call also fills the four reference values, which are written only when the master
    // proves to be one of the axes given. With axes A, null, C, an axis tied to C gets masterIndex
    // 2, matching C's own "axe2_" keys.
    SgAxe *master = axe->adjustReference(&ref1, &ref2, &own1, &own2);
    // The master counts only when it is one of the track's own axes.
    const auto found = master ? std::find(axes.cbegin(), axes.cend(), master) : axes.cend();
    const int masterIndex = found != axes.cend() ? int(found - axes.cbegin()) : -1;
    state.insert(prefix % QLatin1String("hasMaster"), masterIndex >= 0);
    if (masterIndex >= 0) {
        state.insert(prefix % QLatin1String("masterIndex"), masterIndex);
        state.insert(prefix % QLatin1String("masterLeft"), ref1);
        state.insert(prefix % QLatin1String("masterRight"), ref2);
        state.insert(prefix % QLatin1String("secondaryLeft"), own1);
        state.insert(prefix % QLatin1String("secondaryRight"), own2);
    }
    // The "backup" key is present only when it is true, unlike "hasMaster", which is written
    // either way.
    SgAxe *backup = header ? header->backupAxe(axe) : nullptr;
    if (!backup)
        return;
    state.insert(prefix % QLatin1String("backup"), true);
    state.insert(prefix % QLatin1String("backupLog"), backup->log());
    // The backup's limits too: the multi-well display has no curve style to give them back.
    double left = 0, right = 0;
    backup->limits(&left, &right);
    state.insert(prefix % QLatin1String("backupLeft"), left);
    state.insert(prefix % QLatin1String("backupRight"), right);
    pdmvMwsWriteSteps(state, prefix, QLatin1String("backup"), backup);
}

void pdmvMwsWriteGrid(PdmvStateWriter &state, const QString &prefix, SgGrid *grid, bool regular)
{
    state.insert(prefix % QLatin1String("RegularGrid"), regular);
    state.insert(prefix % QLatin1String("GridVisible"), grid && grid->visible());
    SgStyle *major = grid ? grid->style() : nullptr;
    SgStyle *minor = grid ? grid->minorStyle() : nullptr;
    // A missing grid, style or pen ends as the plain black pen of pdmvMwsPen, so both pen keys are
    // always there.
    state.insert(prefix % QLatin1String("GridMajorPen"), pdmvMwsPen(major ? major->pen() : nullptr));
    state.insert(prefix % QLatin1String("GridMinorPen"), pdmvMwsPen(minor ? minor->pen() : nullptr));
    // The steps are written for a regular grid alone, and only if its axis has a scale; otherwise
    // the two keys are left out.
    SgScale *scale = regular && grid && grid->axe() ? grid->axe()->scale() : nullptr;
    if (!scale)
        return;
    state.insert(prefix % QLatin1String("GridMajor"), scale->majorStep());
    state.insert(prefix % QLatin1String("GridMinor"), scale->minorStep());
}

void pdmvMwsWriteLog(PdmvStateWriter &state, const QString &prefix, const PdmvMwsTrackFields &fields)
{
    CALL_STACK_SCOPE("pdmvMwsWriteLog");
    auto *header = dynamic_cast<SglLogAxeArea *>(fields.header);
    const int axes = int(fields.yAxes.size());
    // The count includes the null entries, so a reader may find fewer "axeN_" key sets than this
    // number.
    state.insert(prefix % QLatin1String("axis"), axes);
    if (header)
        state.insert(prefix % QLatin1String("height"), header->height());
    pdmvMwsWriteSubtitle(state, prefix, fields.subtitle);
    PdmIdList ids;
    QStringList shown;
    for (int a = 0; a < axes; ++a) {
        SgAxe *axe = fields.yAxes[size_t(a)];
        if (!axe)
            continue;
        pdmvMwsWriteAxe(state, prefix % QLatin1String("axe") % QString::number(a) % QLatin1Char('_'), fields.yAxes,
                        header, axe);
        // A series counts only if its data is a PdmvLogDataSrc that holds a curve. A curve may
        // appear in several series, so its id is listed once, and so is each pair of id and
        // dimension. A curve X shown in dimensions 0 and 2 gives "X;" in "curves" and "X:0;X:2;"
        // in "curveDims".
        for (SgSeries *series : axe->series()) {
            auto *source = series ? dynamic_cast<PdmvLogDataSrc *>(series->data()) : nullptr;
            const PdmSharedCurve curve = source ? source->curve() : PdmSharedCurve();
            if (!curve)
                continue;
            const QString id = curve->id().toString();
            if (!ids.contains(curve->id()))
                ids.append(curve->id());
            const QString pair = id % QLatin1Char(':') % QString::number(source->dimension());
            if (!shown.contains(pair))
                shown << pair;
            auto *line = dynamic_cast<SgLineSeries *>(series);
            // The fill keys are named by curve and dimension, not by series. Two filled series of
            // the same curve and dimension therefore write the same keys, and the later values win
            // when endGroup takes its fallback path.
            if (line && line->fillObject()) {
                const PdmvFillInfo fill(line->fillObject());
                pdmvWriteCurveFillState(state,
                                        prefix % QLatin1String("curve") % id % QLatin1Char('_')
                                            % QString::number(source->dimension()) % QLatin1Char('_'),
                                        fill);
            }
        }
    }
    if (!ids.isEmpty()) {
        // Every id followed by ";", the last one too.
        state.insert(prefix % QLatin1String("curves"), PdmIdListToString(ids) + QLatin1Char(';'));
        // The dimensions shown of each curve, so that a multi-dimensional curve comes back with
        // those only.
        state.insert(prefix % QLatin1String("curveDims"), shown.join(QLatin1Char(';')) + QLatin1Char(';'));
    }
    // The horizontal grid is never reported regular; the vertical one when it runs on the plot
    // area's own regular axis.
    pdmvMwsWriteGrid(state, prefix % QLatin1String("h"), fields.hGrid, false);
    SgGrid *vertical = fields.vGrid;
    // The test that the grid has an axis matters: without it, a grid with no axis and a plot area
    // with no regular axis would compare equal as two nulls and pass for regular.
    const bool regular = vertical && fields.logPlot && vertical->axe() && vertical->axe() == fields.logPlot->yRegularAxe();
    pdmvMwsWriteGrid(state, prefix % QLatin1String("v"), vertical, regular);
}

// A log track's title is the style of its axis header; other kinds use the header's own style.
void pdmvMwsWriteTitle(PdmvStateWriter &state, const QString &prefix, SgArea *header, SgArea *plot, bool log)
{
    CALL_STACK_SCOPE("pdmvMwsWriteTitle");
    auto *axes = log ? dynamic_cast<SgAxeArea *>(header) : nullptr;
    // A log header that is not an SgAxeArea falls back to its own style, like the other kinds, and
    // no header at all gives the default font.
    SgStyle *style = axes ? axes->titleStyle() : header ? header->style() : nullptr;
    pdmvMwsWriteFont(state, prefix % QLatin1String("titleFont"), style ? style->font() : nullptr,
                     prefix % QLatin1String("titleAngle"));
    state.insert(prefix % QLatin1String("headerTextSize"), header ? header->desiredTextSize() : 0);
    state.insert(prefix % QLatin1String("headerMinTextSize"), header ? header->minimumTextSize() : 0);
    state.insert(prefix % QLatin1String("headerColor"), pdmvMwsAreaColor(header));
    state.insert(prefix % QLatin1String("backgroundColor"), pdmvMwsAreaColor(plot));
}

} // namespace

void PdmvStateWriter::insert(QString key, QVariant value)
{
    // Inside a group the entry is just appended, with no search and no check for a repeated key;
    // both are left to endGroup. Outside a group the map is updated at once. Either way the last
    // value written for a key is the one that stays.
    if (m_grouped)
        m_group.append({std::move(key), std::move(value)});
    else
        m_map.insert_or_assign(std::move(key), std::move(value));
}

void PdmvStateWriter::beginGroup(const QString &prefix)
{
    // Groups do not nest: one still open is merged under its own prefix before the new prefix
    // replaces it.
    if (m_grouped)
        endGroup();
    m_grouped = true;
    m_prefix = prefix;
}

namespace {

// The length of the common start of two texts, four code units at a time.
qsizetype pdmvMwsCommonLength(const char16_t *p, const char16_t *q, qsizetype n)
{
    // A block that differs stops the first loop, and the second then finds the exact unit. For a
    // difference at index 5, the blocks at 0 and 4 are compared, the second one fails, and the
    // single steps go from 4 to 5. The second loop also covers the tail when n is no multiple of
    // four. memcpy is used because the text need not be aligned for a 64-bit read.
    qsizetype i = 0;
    for (; i + 4 <= n; i += 4) {
        quint64 a, b;
        std::memcpy(&a, p + i, sizeof a);
        std::memcpy(&b, q + i, sizeof b);
        if (a != b)
            break;
    }
    while (i < n && p[i] == q[i])
        ++i;
    return i;
}

// QString's order (by UTF-16 code unit) for the short suffixes of a group, inline.
int pdmvMwsCompareKeys(QStringView a, QStringView b)
{
    const qsizetype n = qMin(a.size(), b.size());
    const qsizetype i = pdmvMwsCommonLength(a.utf16(), b.utf16(), n);
    // The first differing unit decides: "axe10_" goes before "axe1_", since "0" is below "_". If
    // one text starts the other, the shorter goes first, as "title" before "titleFont". This has
    // to agree with the order of the map, because endGroup places the keys by position.
    if (i < n)
        return a.utf16()[i] < b.utf16()[i] ? -1 : 1;
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

} // namespace

// m_order over the group in strictly ascending key order; false when a key is not under the
// prefix or is written twice.
bool PdmvStateWriter::sortGroup()
{
    const qsizetype count = m_group.size();
    const QStringView prefix(m_prefix);
    m_suffixes.clear();
    for (const Entry &entry : m_group) {
        const QStringView key(entry.key);
        // The length is tested first so that the comparison never reads beyond a key shorter than
        // the prefix.
        if (key.size() < prefix.size()
            || pdmvMwsCommonLength(key.utf16(), prefix.utf16(), prefix.size()) != prefix.size())
            return false;
        // The prefix is equal for the whole group, so comparing the rest gives the same order with
        // less work. The views point into the keys of m_group and lose their meaning once endGroup
        // moves those out.
        m_suffixes.append(key.sliced(prefix.size()));
    }
    // Checks an order in one pass. Equal neighbours fail too, which is how a key written twice is
    // detected: in sorted order the two copies stand side by side.
    auto ascending = [&]() {
        for (qsizetype k = 1; k < count; ++k) {
            if (pdmvMwsCompareKeys(m_suffixes[m_order[k - 1]], m_suffixes[m_order[k]]) >= 0)
                return false;
        }
        return true;
    };
    // Groups written along the same path have the same suffixes in the same sequence, so the order
    // of the last group often fits as it is and the sort is skipped. An order is a permutation of
    // 0 to count - 1, so one of equal size is fit to try and cannot index outside the group.
    if (m_order.size() == count && ascending())
        return true;
    const int kept = int(sizeof(m_orders) / sizeof(m_orders[0]));
    // Next come the orders kept from earlier groups. Size is only a first filter; the pass over
    // the actual keys decides.
    for (int i = 0; i < kept; ++i) {
        if (m_orders[i].size() == count) {
            m_order.resize(count);
            std::copy(m_orders[i].cbegin(), m_orders[i].cend(), m_order.begin());
            if (ascending())
                return true;
        }
    }
    m_order.resize(count);
    // Starts again from the identity, as m_order may hold a kept order that did not fit.
    for (qsizetype k = 0; k < count; ++k)
        m_order[k] = k;
    std::sort(m_order.begin(), m_order.end(),
              [this](qsizetype a, qsizetype b) { return pdmvMwsCompareKeys(m_suffixes[a], m_suffixes[b]) < 0; });
    // After a sort this fails only for a repeated key, and such an order is not kept.
    if (!ascending())
        return false;
    // Kept in place of the one of the same size, else of the oldest.
    int slot = -1;
    for (int i = 0; i < kept && slot < 0; ++i) {
        if (m_orders[i].size() == count)
            slot = i;
    }
    // With no order of this size kept, the slots are reused in turn. Since an equal size is always
    // replaced in place, at most one order per size is held, and two kinds of group with the same
    // number of keys displace each other.
    if (slot < 0) {
        slot = m_nextOrder;
        m_nextOrder = (m_nextOrder + 1) % kept;
    }
    m_orders[slot].resize(count);
    std::copy(m_order.cbegin(), m_order.cend(), m_orders[slot].begin());
    return true;
}

void PdmvStateWriter::endGroup()
{
    if (!m_grouped)
        return;
    m_grouped = false;
    // Group prefixes end with "_" after a number: no other key falls between the group's keys,
    // which all go before the first key above the prefix when none is under it yet.
    const auto next = m_map.lower_bound(m_prefix);
    // next is the first map key not below the prefix. If it does not start with the prefix, none
    // does. With "track1_id" and "track3_id" in the map, the whole of "track2_" goes right before
    // "track3_id". The closing "_" keeps numbers apart: "track1" would also start "track10_id",
    // but "track1_" does not.
    if (sortGroup() && (next == m_map.cend() || !QStringView(next->first).startsWith(m_prefix))) {
        // Ascending keys inserted just before the same position need no search each, and next
        // stays valid because inserting into a std::map does not disturb iterators.
        for (qsizetype k : m_order)
            m_map.emplace_hint(next, std::move(m_group[k].key), std::move(m_group[k].value));
    } else {
        // The entries go in as they were written, so a later duplicate replaces an earlier one, as
        // does a key already in the map.
        for (Entry &entry : m_group)
            m_map.insert_or_assign(std::move(entry.key), std::move(entry.value));
    }
    // Only the entries are dropped; m_order and the kept orders remain for the next group to try.
    m_group.clear();
}

void PdmvStateWriter::writeTo(QVariantMap &state)
{
    CALL_STACK_SCOPE("PdmvStateWriter::writeTo");
    // Entries of an open group are still outside the map and would be missing from the result
    // without this.
    endGroup();
    QVariantMap written(std::move(m_map));
    // A moved-from map is valid but its content is unspecified, so it is emptied before the writer
    // can be used again.
    m_map.clear();
    // Merged, the keys written replace those the state held.
    if (state.isEmpty())
        state = std::move(written);
    else
        state.insert(std::move(written));
}

// Gives the number of minor marks between two major ones. Steps 10 and 2 give 5 intervals, so 4.
// The added 0.5 rounds the quotient: 0.3 / 0.1 falls just short of 3 in floating point, yet still
// gives 3 intervals and the result 2.
int pdmvAxeSubdivision(double major, double minor, bool logarithmic)
{
    CALL_STACK_SCOPE("pdmvAxeSubdivision");
    // Returns before the division for a zero minor step, and before the conversion to int for
    // values that are not finite. A logarithmic axis has no even subdivision to count and gives 0
    // too.
    if (minor == 0.0 || logarithmic || !std::isfinite(major) || !std::isfinite(minor))
        return 0;
    const double quotient = std::fabs(major / minor) + 0.5;
    // A minor step far below the major one gives no meaningful count.
    if (quotient > 1e6)
        return 0;
    return int(quotient) - 1;
}

void pdmvWriteCurveFillState(PdmvStateWriter &state, const QString &prefix, const PdmvFillInfo &fill)
{
    CALL_STACK_SCOPE("pdmvWriteCurveFillState");
    state.insert(prefix % QLatin1String("fillMode"), fill.mode);
    // The keys that follow depend on the mode: "fillAxe" is written for mode 3, and the other
    // curve's id and dimension for mode 4, provided that series draws a curve from a
    // PdmvLogDataSrc.
    if (fill.mode == 3)
        state.insert(prefix % QLatin1String("fillAxe"), fill.userAxe);
    auto *other = fill.mode == 4 && fill.cur ? dynamic_cast<PdmvLogDataSrc *>(fill.cur->data()) : nullptr;
    if (other && other->curve()) {
        state.insert(prefix % QLatin1String("fillCurId"), other->curve()->id().toString());
        state.insert(prefix % QLatin1String("fillCurDim"), other->dimension());
    }
    // Two zero limits are treated as no range and leave both keys out. A range from 0 to 5 is
    // written whole, since one limit differs from 0.
    if (fill.rangeMin != 0.0 || fill.rangeMax != 0.0) {
        state.insert(prefix % QLatin1String("rangeFirst"), fill.rangeMin);
        state.insert(prefix % QLatin1String("rangeLast"), fill.rangeMax);
    }
    state.insert(prefix % QLatin1String("rangeFilter"), fill.filter);
    // Filter 0 writes nothing further. The others write a first value, 7 alone adds a second, and
    // the filter curve goes in only when one is set.
    if (fill.filter != 0) {
        state.insert(prefix % QLatin1String("rangeVal1"), fill.filterValue1);
        if (fill.filter == 7)
            state.insert(prefix % QLatin1String("rangeVal2"), fill.filterValue2);
        if (fill.filterCurve) {
            state.insert(prefix % QLatin1String("rangeCurId"), fill.filterCurve->id().toString());
            state.insert(prefix % QLatin1String("rangeCurDim"), fill.filterDim);
        }
    }
    // A fill without a brush is described by an unfilled black one, so the common style keys are
    // written in any case. Background, fill style, pattern and colour scale keys appear only under
    // the style mode that uses them.
    const SgBrush brush = fill.brush ? *fill.brush : SgBrush(FS_NOFILL, SgColor::black);
    state.insert(prefix % QLatin1String("styleMode"), fill.styleMode);
    state.insert(prefix % QLatin1String("styleBrushFg"), pdmvMwsBrush(brush.fgColor()));
    state.insert(prefix % QLatin1String("styleBrushTransparent"), brush.transparent());
    state.insert(prefix % QLatin1String("styleBrushAlpha"), int(brush.alpha()));
    switch (fill.styleMode) {
    case PdmvFillInfo::ColorScaleStyle:
        state.insert(prefix % QLatin1String("styleGradient"), fill.gradientIndex);
        state.insert(prefix % QLatin1String("styleMin"), fill.stylerMin);
        state.insert(prefix % QLatin1String("styleMax"), fill.stylerMax);
        if (fill.stylerCurve) {
            state.insert(prefix % QLatin1String("styleCurId"), fill.stylerCurve->id().toString());
            state.insert(prefix % QLatin1String("styleCurDim"), fill.stylerDim);
        }
        break;
    case PdmvFillInfo::HatchStyle:
        state.insert(prefix % QLatin1String("styleBrushBg"), pdmvMwsBrush(brush.bgColor()));
        state.insert(prefix % QLatin1String("styleBrushFillStyle"), brush.fillStyle());
        break;
    case PdmvFillInfo::PatternStyle:
        state.insert(prefix % QLatin1String("patternTag"), QString::fromStdString(brush.patternTag()));
        break;
    default:
        break;
    }
}

namespace {

void pdmvMwsWriteTrack(PdmvStateWriter &state, const QString &prefix, PdmvTrack *track,
                       const PdmvMwsTrackFields &fields, SgAxe *masterAxe, double size, bool autoSize)
{
    CALL_STACK_SCOPE("pdmvMwsWriteTrack");
    int kind = fields.kind;
    // A kind outside the known range is written as a depth track, and the switch below then treats
    // it as one. The "type" key and the other keys thus agree on the same kind.
    if (kind < PdmvTrack::DepthType || kind > PdmvTrack::LayerType)
        kind = PdmvTrack::DepthType;
    state.insert(prefix % QLatin1String("template"), fields.templateName);
    state.insert(prefix % QLatin1String("id"), fields.oid);
    state.insert(prefix % QLatin1String("type"), kind);
    // An automatic size is marked by the absence of the key.
    if (!autoSize)
        state.insert(prefix % QLatin1String("size"), size);
    SgArea *header = fields.header;
    SgArea *plot = fields.plot;
    switch (kind) {
    case PdmvTrack::DepthType:
        // The depth values come from the master axis shared by all the wells' tracks, and only the
        // label format is taken from the track's own axis.
        pdmvMwsWriteDepthAxe(state, prefix, masterAxe, track ? track->xAxe() : nullptr);
        pdmvMwsWriteTitleVertical(state, prefix, header);
        break;
    case PdmvTrack::LogType:
        // The kind was read from the Lua table, while this tests the class of the object itself;
        // both must say log before the axes are written.
        if (qobject_cast<PdmvLogTrack *>(track))
            pdmvMwsWriteLog(state, prefix, fields);
        break;
    case PdmvTrack::LitoType:
        pdmvMwsWriteLitoCurve(state, prefix, plot);
        pdmvMwsWriteTitleVertical(state, prefix, header);
        pdmvMwsWriteSubtitle(state, prefix, fields.subtitle);
        break;
    case PdmvTrack::IhcType:
    case PdmvTrack::BioStratType:
        pdmvMwsWriteTitleVertical(state, prefix, header);
        pdmvMwsWriteSubtitle(state, prefix, fields.subtitle);
        break;
    case PdmvTrack::MarkerType:
    case PdmvTrack::LayerType:
        pdmvMwsWriteColumns(state, prefix, plot, kind == PdmvTrack::LayerType);
        pdmvMwsWriteTitleVertical(state, prefix, header);
        pdmvMwsWriteSubtitle(state, prefix, fields.subtitle);
        pdmvMwsWriteColumnHeader(state, prefix, header);
        break;
    case PdmvTrack::ImageType:
        pdmvMwsWriteImages(state, prefix, track);
        pdmvMwsWriteTitleVertical(state, prefix, header);
        pdmvMwsWriteSubtitle(state, prefix, fields.subtitle);
        break;
    default:
        break;
    }
    // Written for every kind, after its own keys. The flag uses the corrected kind, so a track
    // that fell back to depth takes its title from the header's own style.
    pdmvMwsWriteTitle(state, prefix, header, plot, kind == PdmvTrack::LogType);
}

} // namespace

int pdmvWriteMultiWellTracks(PdmvStateWriter &state, const QString &wellPrefix,
                             const QList<QSharedPointer<PdmvTrack>> &tracks, SgAxe *masterAxe,
                             const QVector<double> &sizes, const QVector<bool> &autoSizes)
{
    CALL_STACK_SCOPE("pdmvWriteMultiWellTracks");
    PdmvMwsWellFields fields;
    // All the tables are read before the first key is written, and the result has one entry per
    // track, null ones included, so it shares the index i with tracks and sizes.
    pdmvMwsWellTrackFields(tracks, &fields);
    int t = 0;
    // Null tracks are passed over without using up a number. For A, null, B the groups are
    // "track1_" and "track2_", yet B still takes its size and fields from index 2. A size list
    // that is too short yields 0.0 and false, so that track is written with the fixed size 0.
    for (int i = 0; i < tracks.size(); ++i) {
        if (!tracks.at(i))
            continue;
        ++t;
        const QString prefix = wellPrefix % QLatin1String("track") % QString::number(t) % QLatin1Char('_');
        state.beginGroup(prefix);
        pdmvMwsWriteTrack(state, prefix, tracks.at(i).data(), fields[i], masterAxe, sizes.value(i),
                          autoSizes.value(i));
        state.endGroup();
    }
    // The number of tracks written, which is also the highest track number used in the keys; 0
    // when the list is empty or holds only null tracks.
    return t;
}
