/*
 * Keeps the style bindings of one display: each pairs a curve or an index, by id, with a text key,
 * and owns the style object for that pair. Bindings come from C++ through attachShownCurves or
 * attachCurve, or from Lua through the StyleManagerAttach global; StyleManagerSetStyle then finds
 * the binding behind a series or axis and passes a value to it. Index bindings update in a round
 * over all of them. Between setTracksFixed(true) and setTracksFixed(false) the track lookups are
 * cached, while index rounds and depth titles are held back and run once at the end. Template
 * values arrive as base64 text and must pass the checks of decodeStyleValue before a binding sees
 * them.
 */
#include "pdmvStyleManager.h"

#include "callStack.h"
#include "luaEnv.h"
#include "luaRef.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmStyleText.h"
#include "pdmfmImageManager.h"
#include "pdmvDataSrcInterface.h"
#include "pdmvDepthTrack.h"
#include "pdmvImageManagerSource.h"
#include "pdmvLogDataSrc.h"
#include "pdmvLogTrack.h"
#include "pdmvLuaOwnedGlobal.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvStyleCurveStyle.h"
#include "pdmvStyleIndexStyle.h"
#include "pdmvToolkitLua.h"
#include "pdmvTrack.h"
#include "pdmvWellDisplay.h"
#include "sgAxe.h"
#include "sgSeries.h"

#include <QBrush>
#include <QColor>
#include <QDataStream>
#include <QDebug>
#include <QFont>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Truncation toward zero, kept inside int.
int pdmvStyleManagerTruncate(double value)
{
    // NaN and the infinities have no int value, and converting them would be undefined behaviour,
    // so they become 0.
    if (!std::isfinite(value))
        return 0;
    const double t = std::trunc(value);
    // The range is tested before the cast, because casting a double outside int is undefined. Thus
    // 3.9 gives 3, -3.9 gives -3, and 1e12 gives the largest int.
    if (t >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (t <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(t);
}

// The unit of a numeric or interval index. A null index or one of another kind gives a default
// Unit, so callers need no check of their own.
Unit pdmvStyleManagerIndexUnit(const PdmSharedIndex &index)
{
    if (!index)
        return Unit();
    if (auto *numeric = qobject_cast<PdmNumericIndex *>(index.data()))
        return numeric->unit();
    if (auto *interval = qobject_cast<PdmIntervalIndex *>(index.data()))
        return interval->unit();
    return Unit();
}

// The variant type ids of Qt's stream form that style attributes may hold; every other id is
// refused before a value is built.
quint32 pdmvStyleManagerStreamTypeId(QMetaType type)
{
    return quint32(type.id());
}

// Bytes of a pen, brush, font or colour attribute must hold a value of that kind.
bool pdmvStyleManagerBytesOfKind(int attribute, const QByteArray &bytes)
{
    // The object built in each case is thrown away; what counts is whether the bytes could be read
    // as one. Attributes not listed here pass, since their bytes have no such form to check.
    switch (attribute) {
    case PdmStyle::StyleLinePen:
    case PdmStyle::StyleMarkPen: {
        QPen pen;
        return PdmStyleUtils::penFromBytes(bytes, &pen);
    }
    case PdmStyle::StyleMarkBrush: {
        QBrush brush;
        return PdmStyleUtils::brushFromBytes(bytes, &brush);
    }
    case PdmStyle::StyleTextFont: {
        QFont font;
        return PdmStyleUtils::fontFromBytes(bytes, &font);
    }
    case PdmStyle::StyleTextColor: {
        QColor color;
        return PdmStyleUtils::colorFromBytes(bytes, &color);
    }
    default:
        return true;
    }
}

} // namespace

// Takes over styleManager, which the destructor unrefs and deletes. The display, layer manager and
// image manager are borrowed. Without a Lua environment neither global is registered and init is
// not called, but the C++ side still works.
PdmvStyleManager::PdmvStyleManager(PdmvDisplay *display, LuaRef *styleManager, PdmLayerManager *layerManager,
                                   PdmfmImageManager *imageManager)
    : m_display(display), m_styleManager(styleManager), m_layerManager(layerManager), m_imageManager(imageManager)
{
    CALL_STACK_SCOPE("PdmvStyleManager::PdmvStyleManager");
    LuaEnv *env = m_styleManager ? m_styleManager->env() : nullptr;
    if (!env)
        return;
    // Both globals are registered before init is called, so the script's init can already use
    // them. They carry this object as owner, which is how the static Lua functions get back to it.
    m_attachGlobal.reset(new PdmvLuaOwnedGlobal(env, "StyleManagerAttach", &styleManagerAttach, this));
    m_setStyleGlobal.reset(new PdmvLuaOwnedGlobal(env, "StyleManagerSetStyle", &styleManagerSetStyle, this));
    LuaStackGuard guard(env);
    QString error;
    // A failing init is logged and no more: construction goes on with the globals in place.
    if (!m_styleManager->callMethod("init", 1, &error))
        qDebug().noquote() << error;
}

PdmvStyleManager::~PdmvStyleManager()
{
    CALL_STACK_SCOPE("PdmvStyleManager::~PdmvStyleManager");
    // The globals go first, so that Lua can no longer reach this object while the rest of it is
    // taken down.
    m_attachGlobal.reset();
    m_setStyleGlobal.reset();
    if (m_styleManager)
        m_styleManager->unref();
    delete m_styleManager;
    // The maps are emptied before the styles are deleted: a style that asks the manager for a
    // binding while it is destroyed finds nothing, not a pointer already freed.
    const QList<PdmvStyleCurveStyle *> curves = m_curveStyles.values();
    const QList<PdmvStyleIndexStyle *> indexes = m_indexStyles.values();
    m_curveStyles.clear();
    m_indexStyles.clear();
    qDeleteAll(curves);
    qDeleteAll(indexes);
}

bool PdmvStyleManager::imageLimits(const QString &imageId, const Unit &unit, const PdmDepthVisualizationMode &datum,
                                   double *top, double *bottom, QString *message) const
{
    CALL_STACK_SCOPE("PdmvStyleManager::imageLimits");
    // A limits provider set on this manager takes precedence, and its answer is final: the
    // project's images are not tried when it returns false.
    if (m_imageLimits)
        return m_imageLimits->imageLimits(imageId, unit, datum, top, bottom, message);
    const PdmvImageManagerSource<PdmfmImageManager> projectImages(m_imageManager);
    // The source wraps the pointer even when it is null; the test on the left keeps it from being
    // asked in that case, and the result is false with the outputs untouched.
    return m_imageManager && projectImages.imageLimits(imageId, unit, datum, top, bottom, message);
}

PdmDataManager *PdmvStyleManager::dataManager() const
{
    CALL_STACK_SCOPE("PdmvStyleManager::dataManager");
    if (auto *well = qobject_cast<PdmvWellDisplay *>(m_display))
        return well->dataManager();
    // Without one the styles of a multi-well display could not make their attribute groups.
    auto *wells = qobject_cast<PdmvMultiWellDisplay *>(m_display);
    return wells ? wells->dataManager() : nullptr;
}

QString PdmvStyleManager::displayKey() const
{
    CALL_STACK_SCOPE("PdmvStyleManager::displayKey");
    // Without a display the number is 0, which gives the same text as unnumberedDisplayKey. Style
    // objects get this key when they are made.
    return QStringLiteral("DISPLAY%1").arg(m_display ? m_display->displayNumber() : 0u);
}

QString PdmvStyleManager::unnumberedDisplayKey()
{
    CALL_STACK_SCOPE("PdmvStyleManager::unnumberedDisplayKey");
    return QStringLiteral("DISPLAY0");
}

// Styles -------------------------------------------------------------------------------------------

void PdmvStyleManager::attach(const PdmSharedCurve &curve, const QString &curveKey, const PdmSharedIndex &index,
                              const QString &indexKey, const StyleValues &curveValues,
                              const StyleValues &indexValues)
{
    CALL_STACK_SCOPE("PdmvStyleManager::attach");
    // A null curve or a null index is skipped by its own call, so one may be bound without the
    // other.
    attachCurve(curve, curveKey, curveValues);
    attachIndex(index, indexKey, indexValues);
}

void PdmvStyleManager::attachCurve(const PdmSharedCurve &curve, const QString &key, const StyleValues &values,
                                   bool keepShownAxes)
{
    CALL_STACK_SCOPE("PdmvStyleManager::attachCurve");
    // The empty map means no dimension has values of its own: the given values go to each
    // dimension of the curve.
    bindCurve(curve, key, values, QMap<int, StyleValues>(), keepShownAxes);
}

void PdmvStyleManager::bindCurve(const PdmSharedCurve &curve, const QString &key, const StyleValues &values,
                                 const QMap<int, StyleValues> &byDimension, bool keepShownAxes)
{
    CALL_STACK_SCOPE("PdmvStyleManager::bindCurve");
    if (!curve)
        return;
    // The key is normally a track id, so one curve shown in two tracks has two bindings with
    // separate styles.
    const BindingKey bindingKey(curve->id().value(), key);
    PdmvStyleCurveStyle *style = m_curveStyles.value(bindingKey);
    int dimensions = 1;
    if (curve->type() == PdmCurve::MultipleNumericCurveType) {
        // A multiple curve that reports no dimensions still gets one, since the initial style has
        // to reach at least dimension 0.
        if (auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(curve.data()))
            dimensions = qMax(1, multiple->dimensions());
    }
    // Initial values count when the binding is made. Binding the same curve and key again ignores
    // the values and keepShownAxes, and just updates the styles.
    if (!style) {
        style = new PdmvStyleCurveStyle(this, curve, displayKey(), key, dimensions);
        m_curveStyles.insert(bindingKey, style);
        for (int d = 0; d < dimensions; ++d) {
            // The axis is marked before the initial style is applied, so that the mark is already
            // there when the values arrive.
            if (keepShownAxes)
                style->keepShownAxe(d);
            // A template entry's values are those of its own dimension.
            const auto given = byDimension.constFind(d);
            // With three dimensions and a template entry for dimension 1, dimension 1 takes that
            // entry, while 0 and 2 take the common values.
            if (given != byDimension.constEnd())
                style->applyInitialStyle(d, *given, d);
            else
                style->applyInitialStyle(d, values);
        }
    }
    // Runs for new and known bindings alike, with the dimension count read just now, which may
    // differ from the count at the time the binding was made.
    style->updateAllStyles(dimensions);
}

QMap<QString, PdmvStyleManager::SharedTrack> PdmvStyleManager::logTracksOf(const PdmSharedCurve &curve) const
{
    CALL_STACK_SCOPE("PdmvStyleManager::logTracksOf");
    // The well number is also the cache key. A single-well display uses 0 and does not look at the
    // curve; a multi-well display needs the well of the curve's group, and without one the result
    // is empty.
    int well = -1;
    auto *single = qobject_cast<PdmvWellDisplay *>(m_display);
    auto *multi = qobject_cast<PdmvMultiWellDisplay *>(m_display);
    if (single)
        well = 0;
    else if (multi) {
        const PdmSharedCurveGroup group = curve ? curve->group() : PdmSharedCurveGroup();
        well = group ? multi->wellIndex(group->well()) : -1;
    }
    if (well < 0)
        return {};
    // While the tracks are fixed, each well's map is built once and then reused. setTracksFixed
    // empties this cache on every call.
    if (m_tracksFixed) {
        const auto found = m_fixedTracks.constFind(well);
        if (found != m_fixedTracks.constEnd())
            return *found;
    }
    QMap<QString, SharedTrack> out;
    const QList<SharedTrack> list = single ? single->trackListByType(PdmvTrack::LogType)
                                           : multi->trackListByType(well, PdmvTrack::LogType);
    for (const SharedTrack &t : list) {
        // Null positions are left out. Tracks sharing an id collapse to the last one in the list,
        // as insert replaces.
        if (t)
            out.insert(t->id(), t);
    }
    if (m_tracksFixed)
        m_fixedTracks.insert(well, out);
    return out;
}

void PdmvStyleManager::attachShownCurves(const QList<SharedTrack> &tracks, bool keepShownAxes,
                                         const TemplateStyles &templateStyles)
{
    CALL_STACK_SCOPE("PdmvStyleManager::attachShownCurves");
    // From here on, every way out of the loops must reach setTracksFixed(false) at the end;
    // otherwise the caches would go stale and the postponed updates would not run. This is why the
    // loops use continue and not return.
    setTracksFixed(true);
    for (const SharedTrack &track : tracks) {
        auto *log = qobject_cast<PdmvLogTrack *>(track.data());
        if (!log)
            continue;
        // The template's values of the track's curves (each binding takes every dimension at
        // once) and of their indexes, read before any binding is made.
        QHash<quint32, QMap<int, StyleValues>> curveValues;
        QHash<quint32, StyleValues> indexValues;
        if (!templateStyles.isEmpty()) {
            for (int a = 0; a < log->numYAxes(); ++a) {
                for (SgSeries *series : axisSeries(log->yAxe(a))) {
                    auto *source = series ? dynamic_cast<PdmvLogDataSrc *>(series->rawData()) : nullptr;
                    // Template styles are looked up by the data source object itself, so they
                    // apply to the very series they were read for, not to another series of the
                    // same curve.
                    const auto found = source ? templateStyles.constFind(source) : templateStyles.constEnd();
                    if (found == templateStyles.constEnd())
                        continue;
                    const PdmvDataSrcInterface *work = source;
                    const PdmSharedCurve curve = work->curve();
                    const PdmSharedCurveGroup group = curve ? curve->group() : PdmSharedCurveGroup();
                    if (!group || !group->index())
                        continue;
                    curveValues[curve->id().value()].insert(source->dimension(), found->curve);
                    StyleValues &index = indexValues[group->index()->id().value()];
                    // The first non-empty index values in the track win. If the first series
                    // brings none and the second does, the second's are used.
                    if (index.isEmpty())
                        index = found->index;
                }
            }
        }
        for (int a = 0; a < log->numYAxes(); ++a) {
            for (SgSeries *series : axisSeries(log->yAxe(a))) {
                // Any source with the data interface is bound here, not just log sources; those
                // without template values get empty ones.
                auto *source = series ? dynamic_cast<PdmvDataSrcInterface *>(series->rawData()) : nullptr;
                const PdmSharedCurve curve = source ? source->curve() : PdmSharedCurve();
                const PdmSharedCurveGroup group = curve ? curve->group() : PdmSharedCurveGroup();
                if (!group || !group->index())
                    continue;
                // The track id as key is what curveStyle and seriesStyle look for later. A curve
                // with several series in this track comes by several times; after the first time
                // it is just updated.
                bindCurve(curve, track->id(), StyleValues(), curveValues.value(curve->id().value()), keepShownAxes);
                // An index bound again only repeats the update of every index binding (each asks
                // for the tracks several times): each is bound once.
                if (!indexStyle(group->index()))
                    attachIndex(group->index(), QStringLiteral("TRACK_INDEX"),
                                indexValues.value(group->index()->id().value()));
            }
        }
    }
    setTracksFixed(false);
}

// Calls do not nest: one call with false ends the fixed state, however many calls with true came
// before. Each call, in either direction, drops the cached tracks.
void PdmvStyleManager::setTracksFixed(bool fixed)
{
    CALL_STACK_SCOPE("PdmvStyleManager::setTracksFixed");
    // The bindings made meanwhile update every binding once, while the tracks are still those
    // read once (each update asks for them several times).
    if (!fixed && m_tracksFixed && m_indexUpdatesPending) {
        // The round runs before m_tracksFixed is cleared, so it still reads the cached tracks, and
        // the titles it asks for are postponed rather than set once per binding.
        m_indexUpdatesPending = false;
        updateIndexBindings();
    }
    // Flag and caches change together: a cache kept past this point would show tracks that may
    // since have been added or removed.
    m_tracksFixed = fixed;
    m_indexUpdatesPending = false;
    m_fixedTracks.clear();
    m_fixedTrackMap.clear();
    m_fixedTrackMapRead = false;
    m_fixedFirstTrack.reset();
    m_fixedFirstTrackRead = false;
    // This must follow the clearing of m_tracksFixed. While that flag is set,
    // updateDepthTrackTitles just marks the titles as pending again and sets none.
    if (!fixed && m_titlesPending) {
        m_titlesPending = false;
        updateDepthTrackTitles();
    }
}

void PdmvStyleManager::attachIndex(const PdmSharedIndex &index, const QString &key, const StyleValues &values)
{
    CALL_STACK_SCOPE("PdmvStyleManager::attachIndex");
    if (!index)
        return;
    const BindingKey bindingKey(index->id().value(), key);
    // A known binding takes no new values; it just takes part in the update round that follows.
    if (!m_indexStyles.value(bindingKey)) {
        auto *style = new PdmvStyleIndexStyle(this, index, displayKey(), key);
        m_indexStyles.insert(bindingKey, style);
        if (m_indexStyles.size() == 1) {
            style->firstIndexUpdate();
        } else {
            // A template's index values reach every index of the display.
            for (PdmvStyleIndexStyle *each : m_indexStyles)
                each->applyValues(values);
        }
    }
    // A first update gives the axis the unit and datum it has already: with every index of a
    // correlation bound in turn only the last round over the bindings tells.
    if (m_tracksFixed) {
        // Binding 20 indexes while the tracks are fixed costs one round of 20 bindings at the end,
        // rather than 20 rounds of growing length.
        m_indexUpdatesPending = true;
        return;
    }
    updateIndexBindings();
}

void PdmvStyleManager::updateIndexBindings()
{
    CALL_STACK_SCOPE("PdmvStyleManager::updateIndexBindings");
    // Bindings may leave the map while they update (an index unit the display cannot show).
    const QList<BindingKey> keys = m_indexStyles.keys();
    for (const BindingKey &k : keys) {
        for (PdmStyle::Style a : {PdmStyle::WorkUnit, PdmStyle::WorkDatum, PdmStyle::WorkTvd}) {
            if (PdmvStyleIndexStyle *style = m_indexStyles.value(k))
                style->updateStyle(a, true);
        }
    }
}

PdmvStyleCurveStyle *PdmvStyleManager::curveStyle(const PdmSharedCurve &curve, const SharedTrack &track) const
{
    CALL_STACK_SCOPE("PdmvStyleManager::curveStyle");
    if (!curve || !track)
        return nullptr;
    // The track's id serves as the binding key, the same key attachShownCurves binds under.
    return m_curveStyles.value(BindingKey(curve->id().value(), track->id()));
}

PdmvStyleCurveStyle *PdmvStyleManager::curveStyle(const PdmSharedCurve &curve, const QString &key) const
{
    CALL_STACK_SCOPE("PdmvStyleManager::curveStyle");
    return curve ? m_curveStyles.value(BindingKey(curve->id().value(), key)) : nullptr;
}

PdmvStyleIndexStyle *PdmvStyleManager::indexStyle(const PdmSharedIndex &index) const
{
    CALL_STACK_SCOPE("PdmvStyleManager::indexStyle");
    // Looks under TRACK_INDEX alone: an index bound with another key through attachIndex is not
    // found here.
    return index ? m_indexStyles.value(BindingKey(index->id().value(), QStringLiteral("TRACK_INDEX"))) : nullptr;
}

// Finds the binding behind a series through its log data source. The dimension is written when a
// binding is found and left alone otherwise, so callers set it to 0 beforehand.
PdmvStyleCurveStyle *PdmvStyleManager::seriesStyle(SgSeries *series, const QString &key, int *dimension) const
{
    CALL_STACK_SCOPE("PdmvStyleManager::seriesStyle");
    auto *source = series ? dynamic_cast<PdmvLogDataSrc *>(series->rawData()) : nullptr;
    if (!source)
        return nullptr;
    const PdmvDataSrcInterface *work = source;
    PdmvStyleCurveStyle *style = curveStyle(work->curve(), key);
    if (style && dimension)
        *dimension = source->dimension();
    return style;
}

QVariant PdmvStyleManager::seriesStyleValue(int attribute, const QString &bindingKey, SgSeries *series) const
{
    CALL_STACK_SCOPE("PdmvStyleManager::seriesStyleValue");
    // The tip format is the one attribute answered here; any other gives an invalid value, as does
    // a series without a binding.
    if (attribute != PdmStyle::LimitsTipFormat)
        return QVariant();
    int dimension = 0;
    PdmvStyleCurveStyle *style = seriesStyle(series, bindingKey, &dimension);
    if (!style)
        return QVariant();
    return QVariant(style->stringAttribute(PdmStyle::LimitsTipFormat, dimension));
}

namespace {
// A count and not a flag, so that suspensions can overlap: with two alive, storing resumes when
// the second one is gone. It is shared by all managers, so a suspension holds for each display.
int pdmvStyleStoreSuspensions = 0;
}

PdmvStyleManager::StoreSuspension::StoreSuspension()
{
    ++pdmvStyleStoreSuspensions;
}

PdmvStyleManager::StoreSuspension::~StoreSuspension()
{
    --pdmvStyleStoreSuspensions;
}

void PdmvStyleManager::storeStyles()
{
    CALL_STACK_SCOPE("PdmvStyleManager::storeStyles");
    // A call made during a suspension is dropped, not remembered. Whoever needs the styles stored
    // has to call again afterwards.
    if (pdmvStyleStoreSuspensions > 0)
        return;
    for (PdmvStyleCurveStyle *style : qAsConst(m_curveStyles))
        style->saveStyle(true);
    for (PdmvStyleIndexStyle *style : qAsConst(m_indexStyles))
        style->saveStyle(true);
}

bool PdmvStyleManager::isIndexCompatible(const PdmSharedIndex &index) const
{
    CALL_STACK_SCOPE("PdmvStyleManager::isIndexCompatible");
    if (!index)
        return false;
    // Only numeric and interval indexes carry a unit that can be compared; other kinds are refused
    // even for a display that has no index yet.
    const qint32 kind = index->kind();
    if (kind != PdmIndex::NumericKind && kind != PdmIndex::IntervalKind)
        return false;
    // The first index of a display sets the standard, so any unit will do. The test also guards
    // first() below, which needs a non-empty map.
    if (m_indexStyles.isEmpty())
        return true;
    const Unit other = pdmvStyleManagerIndexUnit(m_indexStyles.first()->object());
    const Unit own = pdmvStyleManagerIndexUnit(index);
    // Refusal needs both units known and no conversion between them. An index with an unknown unit
    // is accepted beside any other.
    return !(other.isKnown() && own.isKnown() && !own.canConvertTo(other));
}

void PdmvStyleManager::detachIndex(const PdmSharedIndex &index)
{
    CALL_STACK_SCOPE("PdmvStyleManager::detachIndex");
    // The group leads from the index to its curves. Without it nothing is detached, the index
    // binding included.
    const PdmSharedCurveGroup group = index ? index->group() : PdmSharedCurveGroup();
    if (!group)
        return;
    const QList<PdmSharedCurve> curves = group->curveList();
    // Works on a copy of the keys because the loop removes entries. A curve may be bound under
    // several track ids, so every binding is compared rather than one looked up.
    const QList<BindingKey> keys = m_curveStyles.keys();
    for (const BindingKey &key : keys) {
        PdmvStyleCurveStyle *style = m_curveStyles.value(key);
        if (style && curves.contains(style->object())) {
            // The entry leaves the map before the style is deleted, so a lookup made during the
            // deletion cannot return it.
            m_curveStyles.remove(key);
            delete style;
        }
    }
    removeIndexStyle(index, QStringLiteral("TRACK_INDEX"));
}

void PdmvStyleManager::removeIndexStyle(const PdmSharedIndex &index, const QString &key)
{
    CALL_STACK_SCOPE("PdmvStyleManager::removeIndexStyle");
    if (!index)
        return;
    // take returns null for an unknown binding, so removing twice does no harm. After it,
    // indexStyle no longer finds the style, although the object lives on until the event loop
    // deletes it.
    PdmvStyleIndexStyle *style = m_indexStyles.take(BindingKey(index->id().value(), key));
    // The binding may be the caller (its own unit check): it goes once control is back in the
    // loop, and answers nothing meanwhile.
    if (style) {
        style->detach();
        style->deleteLater();
    }
}

// Tracks and the index axis ------------------------------------------------------------------------

QMap<int, QList<PdmvStyleManager::SharedTrack>> PdmvStyleManager::trackMap() const
{
    CALL_STACK_SCOPE("PdmvStyleManager::trackMap");
    // Each index binding's update asks for the tracks several times.
    if (m_tracksFixed && m_fixedTrackMapRead)
        return m_fixedTrackMap;
    QMap<int, QList<SharedTrack>> map;
    if (auto *well = qobject_cast<PdmvWellDisplay *>(m_display))
        map.insert(0, well->trackListByTemplate(QString()));
    else if (auto *multi = qobject_cast<PdmvMultiWellDisplay *>(m_display)) {
        for (int w = 0; w < multi->numWells(); ++w)
            map.insert(w, multi->trackListByTemplate(w, QString()));
    }
    if (m_tracksFixed) {
        m_fixedTrackMap = map;
        m_fixedTrackMapRead = true;
    }
    return map;
}

// All tracks in one list: wells in rising number, and within a well the order of the display. The
// first entry is therefore the first track of the first well that has one, the same track indexAxe
// looks for.
QList<PdmvStyleManager::SharedTrack> PdmvStyleManager::tracks() const
{
    CALL_STACK_SCOPE("PdmvStyleManager::tracks");
    QList<SharedTrack> out;
    const QMap<int, QList<SharedTrack>> map = trackMap();
    for (const QList<SharedTrack> &list : map) {
        // Positions of kinds the factory does not know hold nulls.
        for (const SharedTrack &track : list) {
            if (track)
                out << track;
        }
    }
    return out;
}

SgAxe *PdmvStyleManager::indexAxe() const
{
    CALL_STACK_SCOPE("PdmvStyleManager::indexAxe");
    if (m_tracksFixed) {
        // Asked several times by every index binding's update.
        if (!m_fixedFirstTrackRead) {
            // The whole list is read here, since the map behind it is cached and the update round
            // needs it anyway. A null result is remembered too.
            const QList<SharedTrack> list = tracks();
            m_fixedFirstTrack = list.isEmpty() ? SharedTrack() : list.first();
            m_fixedFirstTrackRead = true;
        }
        return m_fixedFirstTrack ? m_fixedFirstTrack->xAxe() : nullptr;
    }
    // The first track's axis, from the first well that has one: the tracks of the other wells
    // are not made (a state written asks once, and made all of them for a multi-well display).
    const auto firstOf = [](const QList<SharedTrack> &list) {
        const auto it = std::find_if(list.cbegin(), list.cend(), [](const SharedTrack &t) { return !t.isNull(); });
        return it == list.cend() ? SharedTrack() : *it;
    };
    SharedTrack track;
    if (auto *well = qobject_cast<PdmvWellDisplay *>(m_display))
        track = firstOf(well->trackListByTemplate(QString()));
    else if (auto *multi = qobject_cast<PdmvMultiWellDisplay *>(m_display)) {
        // Stops at the first hit: if well 0 has no tracks and well 1 has some, well 2 is not asked
        // at all.
        for (int w = 0; w < multi->numWells() && !track; ++w)
            track = firstOf(multi->trackListByTemplate(w, QString()));
    }
    return track ? track->xAxe() : nullptr;
}

// The plain series first, then the calculated ones. A null axis gives an empty list, so indexAxe()
// can be passed on unchecked. The list is a copy, so loops over it do not break when the axis
// changes its own lists, but the series pointers are borrowed.
std::vector<SgSeries *> PdmvStyleManager::axisSeries(SgAxe *axe)
{
    CALL_STACK_SCOPE("PdmvStyleManager::axisSeries");
    std::vector<SgSeries *> out;
    if (!axe)
        return out;
    out.assign(axe->series().begin(), axe->series().end());
    out.insert(out.end(), axe->calcSeries().begin(), axe->calcSeries().end());
    return out;
}

Unit PdmvStyleManager::indexWorkUnit() const
{
    CALL_STACK_SCOPE("PdmvStyleManager::indexWorkUnit");
    // Without index bindings no work unit has been applied, so the axis is not asked and no tracks
    // are fetched.
    if (m_indexStyles.isEmpty())
        return Unit();
    for (SgSeries *series : axisSeries(indexAxe())) {
        auto *source = dynamic_cast<PdmvDataSrcInterface *>(series->rawData());
        // The first series whose unit has a symbol decides. Series without one are passed over,
        // because a later series on the same axis may still have it.
        if (source && !source->unitX().symbol().isEmpty())
            return source->unitX();
    }
    return Unit();
}

PdmDepthVisualizationMode PdmvStyleManager::indexWorkDatum() const
{
    CALL_STACK_SCOPE("PdmvStyleManager::indexWorkDatum");
    if (m_indexStyles.isEmpty())
        return PdmDepthVisualizationMode(PdmDepthVisualizationMode::MeasuredData, false);
    for (SgSeries *series : axisSeries(indexAxe())) {
        // Unlike the unit, the datum has no empty state to skip: the first series with a data
        // source decides.
        if (auto *source = dynamic_cast<PdmvDataSrcInterface *>(series->rawData()))
            return source->workDatum();
    }
    return PdmDepthVisualizationMode(PdmDepthVisualizationMode::MeasuredData, false);
}

void PdmvStyleManager::updateDepthTrackTitles()
{
    CALL_STACK_SCOPE("PdmvStyleManager::updateDepthTrackTitles");
    // Every index binding's update asks for the titles (630 updates for 20 wells): while the
    // tracks are fixed only the last unit counts.
    if (m_tracksFixed) {
        // setTracksFixed(false) picks this up and sets the titles once.
        m_titlesPending = true;
        return;
    }
    const QList<SharedTrack> list = tracks();
    if (list.isEmpty())
        return;
    // All depth tracks get one title, taken from the index axis: a work unit with the symbol m
    // gives "(m)".
    const QString title = QStringLiteral("(%1)").arg(indexWorkUnit().symbol());
    for (const SharedTrack &track : list) {
        auto *depth = qobject_cast<PdmvDepthTrack *>(track.data());
        // Tracks with oid 0 keep the title they have.
        if (depth && depth->oid() != 0)
            depth->setHeaderTitle(title);
    }
}

// Template values -----------------------------------------------------------------------------------

QVariant PdmvStyleManager::decodeStyleValue(int attribute, const QByteArray &base64)
{
    CALL_STACK_SCOPE("PdmvStyleManager::decodeStyleValue");
    // The attribute is checked here because attributeType is asked with it further down. The
    // length limit applies to the text before decoding, so oversized input costs no decoding work.
    if (attribute < 0 || attribute >= PdmStyle::AttributeCount || base64.size() > MaxStyleValueText)
        return QVariant();
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return QVariant();
    const QMetaType type = PdmStyle::attributeType(attribute);
    {
        // Only the attribute's own type is ever built from the stream.
        QDataStream peek(decoded.decoded);
        peek.setVersion(PdmStyleUtils::styleStreamVersion());
        quint32 typeId = 0;
        peek >> typeId;
        if (peek.status() != QDataStream::Ok || typeId != pdmvStyleManagerStreamTypeId(type))
            return QVariant();
    }
    // A second stream, because the peek has used up the first four bytes. Both must have the same
    // version set, as the version governs how the bytes are laid out.
    QDataStream stream(decoded.decoded);
    stream.setVersion(PdmStyleUtils::styleStreamVersion());
    QVariant value;
    stream >> value;
    // Bytes left over after the value reject it as well, and the type is compared once more on the
    // value that was really built.
    if (stream.status() != QDataStream::Ok || !stream.atEnd() || value.metaType() != type)
        return QVariant();
    // A byte array attribute can wrap a pen, brush, font or colour. The type check above cannot
    // see that, so the contents are tried here.
    if (type == QMetaType::fromType<QByteArray>() && !pdmvStyleManagerBytesOfKind(attribute, value.toByteArray()))
        return QVariant();
    return value;
}

PdmvStyleManager::StyleValues PdmvStyleManager::readStyleValues(lua_State *L, int table, const char *field)
{
    CALL_STACK_SCOPE("PdmvStyleManager::readStyleValues");
    StyleValues values;
    const int top = lua_gettop(L);
    // A negative index counts from the top and would shift with each push, so it is made absolute
    // first: with 5 entries on the stack, -1 becomes 5.
    const int t = table < 0 ? top + table + 1 : table;
    if (!lua_istable(L, t))
        return values;
    // Raw: a template's table never runs code here, outside any protected call.
    lua_pushstring(L, field);
    lua_rawget(L, t);
    if (lua_istable(L, -1)) {
        const int array = lua_gettop(L);
        // The field holds a list of pairs, each an attribute number followed by its base64 text.
        // Entries that are not tables are passed over.
        const int n = int(lua_objlen(L, array));
        for (int i = 1; i <= n; ++i) {
            lua_rawgeti(L, array, i);
            if (lua_istable(L, -1)) {
                const int element = lua_gettop(L);
                lua_rawgeti(L, element, 1);
                QVariant number;
                // The number may be a Lua number or a string such as "12". The type is tested
                // first because lua_tostring would turn a number on the stack into a string in
                // place.
                if (lua_type(L, -1) == LUA_TNUMBER)
                    number = lua_tonumber(L, -1);
                else if (lua_type(L, -1) == LUA_TSTRING)
                    number = QString::fromUtf8(lua_tostring(L, -1));
                bool ok = false;
                int attribute = number.toInt(&ok);
                // An unreadable number counts as attribute 0, and the value is then kept if it
                // decodes as that attribute's type.
                if (!ok)
                    attribute = 0;
                lua_rawgeti(L, element, 2);
                size_t length = 0;
                const char *text = lua_type(L, -1) == LUA_TSTRING ? lua_tolstring(L, -1, &length) : nullptr;
                // fromRawData does not copy: the bytes belong to the Lua string, which stays alive
                // while it is on the stack. The decoding therefore has to finish before the
                // lua_settop below.
                if (text && length <= size_t(MaxStyleValueText)) {
                    const QVariant value =
                        decodeStyleValue(attribute, QByteArray::fromRawData(text, qsizetype(length)));
                    if (value.isValid())
                        values.insert(attribute, value);
                }
            }
            // Drops the pair and its two fields whatever path was taken, so a list of any length
            // needs at most four slots above the starting height.
            lua_settop(L, array);
        }
    }
    // The stack is left at the height it had on entry, which lets callers go on using their
    // argument positions.
    lua_settop(L, top);
    return values;
}

// Lua functions ------------------------------------------------------------------------------------

// Neither function raises a Lua error: C++ objects may live in their frames.
int PdmvStyleManager::styleManagerAttach(lua_State *L)
{
    CALL_STACK_SCOPE("PdmvStyleManager::styleManagerAttach");
    auto *self = static_cast<PdmvStyleManager *>(PdmvLuaOwnedGlobal::owner(L));
    if (!self)
        return 0;
    SgSeries *series = pdmvToolkit<SgSeries>(L, 1, "SgSeries");
    // lua_isstring also accepts numbers, so a key given as 5 becomes "5". Anything else gives an
    // empty key, and the curve is still bound under it.
    const QString key = lua_isstring(L, 2) ? QString::fromUtf8(lua_tostring(L, 2)) : QString();
    StyleValues curveValues, indexValues;
    if (lua_istable(L, 3)) {
        curveValues = readStyleValues(L, 3, "curve");
        indexValues = readStyleValues(L, 3, "index");
    }
    auto *source = series ? dynamic_cast<PdmvDataSrcInterface *>(series->rawData()) : nullptr;
    const PdmSharedCurve curve = source ? source->curve() : PdmSharedCurve();
    const PdmSharedCurveGroup group = curve ? curve->group() : PdmSharedCurveGroup();
    if (!curve)
        return 0;
    // A curve without a group has no index; the null index passed then makes attachIndex return at
    // once, and the curve alone is bound.
    self->attach(curve, key, group ? group->index() : PdmSharedIndex(), QStringLiteral("TRACK_INDEX"), curveValues,
                 indexValues);
    return 0;
}

int PdmvStyleManager::styleManagerSetStyle(lua_State *L)
{
    CALL_STACK_SCOPE("PdmvStyleManager::styleManagerSetStyle");
    auto *self = static_cast<PdmvStyleManager *>(PdmvLuaOwnedGlobal::owner(L));
    // The style key has to be a real string, while the binding key may also be a number, as in
    // styleManagerAttach. The series or axis at position 3 and the value at position 4 are read in
    // setStyle.
    if (!self || lua_type(L, 1) != LUA_TSTRING || !lua_isstring(L, 2))
        return 0;
    const QString styleKey = QString::fromUtf8(lua_tostring(L, 1));
    const QString bindingKey = QString::fromUtf8(lua_tostring(L, 2));
    self->setStyle(styleKey, bindingKey, L);
    return 0;
}

namespace {

// How the value at position 4 is read, and which setter of the binding receives it.
enum PdmvStyleSetKind { PdmvSetInt, PdmvSetDouble, PdmvSetBool, PdmvSetString, PdmvSetPen, PdmvSetBrush, PdmvSetFont };
// What position 3 holds: one series, or an axis whose plain series each receive the value.
enum PdmvStyleSetTarget { PdmvOnSeries, PdmvOnAxisCurves };

// One style key of the Lua call with the attribute it sets. A further key that fits one of the
// kinds and targets needs just a new row in the table.
struct PdmvStyleSetEntry
{
    const char *key;
    PdmStyle::Style attribute;
    PdmvStyleSetKind kind;
    PdmvStyleSetTarget target;
};

// WORK_UNIT, WORK_DATUM and WORK_TVD are absent because they can address an index binding, which
// these rows cannot; setStyle handles them after the table.
const PdmvStyleSetEntry pdmvStyleSetTable[] = {
    {"PLOT_TYPE", PdmStyle::StylePlotType, PdmvSetInt, PdmvOnSeries},
    {"LINE_PEN", PdmStyle::StyleLinePen, PdmvSetPen, PdmvOnSeries},
    {"MARK_PEN", PdmStyle::StyleMarkPen, PdmvSetPen, PdmvOnSeries},
    {"MARK_BRUSH", PdmStyle::StyleMarkBrush, PdmvSetBrush, PdmvOnSeries},
    {"MARK_TYPE", PdmStyle::StyleMarkStyle, PdmvSetInt, PdmvOnSeries},
    {"MARK_SIZE", PdmStyle::StyleMarkSize, PdmvSetInt, PdmvOnSeries},
    {"INTERP_MODE", PdmStyle::StyleInterpMode, PdmvSetBool, PdmvOnSeries},
    {"TEXT_FONT", PdmStyle::StyleTextFont, PdmvSetFont, PdmvOnSeries},
    {"CLASSIFY_MODE", PdmStyle::StyleClassifyMode, PdmvSetBool, PdmvOnSeries},
    {"CLASSIFY_FILTER", PdmStyle::StyleClassifyFilter, PdmvSetString, PdmvOnSeries},
    {"LIMIT_AUTO", PdmStyle::LimitsAuto, PdmvSetBool, PdmvOnAxisCurves},
    {"LIMIT_FIRST", PdmStyle::LimitsFirst, PdmvSetDouble, PdmvOnAxisCurves},
    {"LIMIT_LAST", PdmStyle::LimitsLast, PdmvSetDouble, PdmvOnAxisCurves},
    {"LIMIT_INV", PdmStyle::LimitsInv, PdmvSetBool, PdmvOnAxisCurves},
    {"LIMIT_HAS_BKUP", PdmStyle::LimitsHasBackup, PdmvSetBool, PdmvOnAxisCurves},
    {"LIMIT_L_BKUP", PdmStyle::LimitsLeftBackup, PdmvSetDouble, PdmvOnAxisCurves},
    {"LIMIT_R_BKUP", PdmStyle::LimitsRightBackup, PdmvSetDouble, PdmvOnAxisCurves},
    {"LIMIT_LOG", PdmStyle::LimitsLog, PdmvSetBool, PdmvOnAxisCurves},
    {"TITLE", PdmStyle::LimitsTitle, PdmvSetString, PdmvOnAxisCurves},
    {"LIMIT_FORMAT", PdmStyle::LimitsFormat, PdmvSetString, PdmvOnAxisCurves},
    {"LIMIT_TIP_FORMAT", PdmStyle::LimitsTipFormat, PdmvSetString, PdmvOnAxisCurves},
};

// The plain value at index 4 for the kind; invalid (clear) when Lua's own test refuses it.
QVariant pdmvStyleSetPlainValue(lua_State *L, PdmvStyleSetKind kind)
{
    // Lua's tests are loose for numbers and strings: "12" passes as a number and 12 as a string.
    // Booleans are strict, so 0 or 1 does not stand for false or true.
    switch (kind) {
    case PdmvSetInt:
        // Fractions are cut, not rounded: a MARK_SIZE of 4.7 becomes 4.
        return lua_isnumber(L, 4) ? QVariant(pdmvStyleManagerTruncate(lua_tonumber(L, 4))) : QVariant();
    case PdmvSetDouble:
        return lua_isnumber(L, 4) ? QVariant(double(lua_tonumber(L, 4))) : QVariant();
    case PdmvSetBool:
        return lua_isboolean(L, 4) ? QVariant(lua_toboolean(L, 4) != 0) : QVariant();
    case PdmvSetString:
        return lua_isstring(L, 4) ? QVariant(QString::fromUtf8(lua_tostring(L, 4))) : QVariant();
    default:
        return QVariant();
    }
}

} // namespace

void PdmvStyleManager::setStyle(const QString &styleKey, const QString &bindingKey, lua_State *L)
{
    CALL_STACK_SCOPE("PdmvStyleManager::setStyle");
    const QByteArray key = styleKey.toLatin1();
    for (const PdmvStyleSetEntry &entry : pdmvStyleSetTable) {
        if (key != entry.key)
            continue;
        // The value is read once, before any series is touched, and then shared by all the series
        // of an axis. For pens, brushes and fonts it stays invalid and is not used.
        const QVariant plain = pdmvStyleSetPlainValue(L, entry.kind);
        const SgPen *pen = entry.kind == PdmvSetPen ? pdmvToolkit<SgPen>(L, 4, "SgPen") : nullptr;
        const SgBrush *brush = entry.kind == PdmvSetBrush ? pdmvToolkit<SgBrush>(L, 4, "SgBrush") : nullptr;
        const SgFont *font = entry.kind == PdmvSetFont ? pdmvToolkit<SgFont>(L, 4, "SgFont") : nullptr;
        const auto apply = [&](SgSeries *series) {
            int dimension = 0;
            // A series stands for one dimension of its curve, so the value reaches that dimension
            // alone. A series without a binding under this key is skipped.
            PdmvStyleCurveStyle *style = seriesStyle(series, bindingKey, &dimension);
            if (!style)
                return;
            // Pens, brushes and fonts go to their own setters as pointers, null included; the
            // plain kinds share one setter that takes the attribute.
            switch (entry.kind) {
            case PdmvSetPen:
                if (entry.attribute == PdmStyle::StyleLinePen)
                    style->setLinePen(pen, dimension);
                else
                    style->setMarkPen(pen, dimension);
                break;
            case PdmvSetBrush:
                style->setMarkBrush(brush, dimension);
                break;
            case PdmvSetFont:
                style->setTextFont(font, dimension);
                break;
            default:
                style->setDisplayValue(entry.attribute, plain, dimension);
                break;
            }
        };
        if (entry.target == PdmvOnSeries) {
            apply(pdmvToolkit<SgSeries>(L, 3, "SgSeries"));
        } else if (SgAxe *axe = pdmvToolkit<SgAxe>(L, 3, "SgAxe")) {
            // Copied first, since setting a limit may change the axis while the loop runs.
            // Calculated series are not in this list, unlike in the WORK_UNIT branch below.
            const std::vector<SgSeries *> list(axe->series().begin(), axe->series().end());
            for (SgSeries *series : list)
                apply(series);
        }
        // A key found in the table ends here, even when position 3 held no usable series or axis.
        return;
    }

    // The remaining keys all need an axis at position 3.
    SgAxe *axe = pdmvToolkit<SgAxe>(L, 3, "SgAxe");
    if (!axe)
        return;
    if (key == "WORK_UNIT") {
        const QVariant text = pdmvStyleSetPlainValue(L, PdmvSetString);
        for (SgSeries *series : axisSeries(axe)) {
            // On a Y axis the unit belongs to the curve bindings, found by binding key and
            // dimension. On an X axis it belongs to the index bindings, where the binding key
            // plays no part.
            if (axe->type() == SgAxe::Y_AXE) {
                int dimension = 0;
                if (PdmvStyleCurveStyle *style = seriesStyle(series, bindingKey, &dimension))
                    style->setDisplayValue(PdmStyle::WorkUnit, text, dimension);
            } else if (axe->type() == SgAxe::X_AXE) {
                auto *source = dynamic_cast<PdmvDataSrcInterface *>(series->rawData());
                const PdmSharedCurve curve = source ? source->curve() : PdmSharedCurve();
                const PdmSharedCurveGroup group = curve ? curve->group() : PdmSharedCurveGroup();
                PdmvStyleIndexStyle *style = group ? indexStyle(group->index()) : nullptr;
                if (!style)
                    continue;
                // Series that share an index set the same unit on it repeatedly. A value that is
                // neither string nor number, such as nil, clears the unit.
                if (text.isValid())
                    style->setWorkUnit(text.toString());
                else
                    style->clearWorkUnit();
            }
        }
        return;
    }
    if ((key == "WORK_DATUM" || key == "WORK_TVD") && axe->type() == SgAxe::X_AXE) {
        const bool isNumber = lua_isnumber(L, 4) != 0;
        const bool isBool = lua_isboolean(L, 4);
        // Here nil does not clear anything, unlike for WORK_UNIT: the call just ends.
        if (!isNumber && !isBool)
            return;
        // The type of the value decides, not the key: a number, or a string that reads as one,
        // sets the datum, and a boolean sets the vertical flag.
        const int kind = isNumber ? int(lua_tointeger(L, 4)) : 0;
        const bool flag = isBool && lua_toboolean(L, 4);
        for (SgSeries *series : axisSeries(axe)) {
            auto *source = dynamic_cast<PdmvDataSrcInterface *>(series->rawData());
            const PdmSharedCurve curve = source ? source->curve() : PdmSharedCurve();
            const PdmSharedCurveGroup group = curve ? curve->group() : PdmSharedCurveGroup();
            const PdmSharedIndex index = group ? group->index() : PdmSharedIndex();
            // Interval indexes are left out: only numeric ones take a datum here.
            if (!index || index->kind() != PdmIndex::NumericKind)
                continue;
            PdmvStyleIndexStyle *style = indexStyle(index);
            if (!style)
                continue;
            // Starts from the datum in force and changes one half of it, so setting the vertical
            // flag to true keeps the datum chosen earlier, and the other way round.
            PdmDepthVisualizationMode datum = style->workDatum(nullptr);
            if (isNumber)
                datum.setDatum(kind);
            else
                datum.setVertical(flag);
            style->setWorkDatum(datum);
        }
    }
}
