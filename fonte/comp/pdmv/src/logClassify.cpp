/*
 * Colours the samples of a log source by the layer found at each sample's x value. cacheReset
 * sizes an empty per-sample cache to the source's current domain; prepareBrush and getBackColor
 * then fill it on demand through entry, which asks the finder for the layer and layerFill for that
 * layer's brush and plain colour. A change announced by the finder or the source runs cacheReset
 * again, which drops both caches.
 */
#include "logClassify.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmLayer.h"
#include "pdmLayerFinder.h"
#include "pdmvLogDataSrc.h"
#include "sgBrush.h"
#include "sgPattern.h"
#include "sgStyle.h"

#include <map>

LogClassify::LogClassify(PdmvLogDataSrc *source, const QString &filter, PdmLayerManager *layerManager)
    : m_source(source), m_filter(filter), m_name(filter.toStdString())
{
    CALL_STACK_SCOPE("LogClassify::LogClassify");
    // The well is reached through curve and group; where a link is missing it stays null and the
    // finder is built without a well.
    PdmSharedWell well;
    if (m_source) {
        const PdmSharedCurve curve = m_source->curve();
        const PdmSharedCurveGroup group = curve ? curve->group() : PdmSharedCurveGroup();
        well = group ? group->well() : PdmSharedWell();
    }
    m_finder = new PdmLayerFinder(filter, well, layerManager);
    connect(m_finder, &PdmLayerFinder::finderUpdated, this, &LogClassify::cacheReset);
    if (m_source)
        connect(m_source, &PdmvLogDataSrc::dataSrcChanged, this, &LogClassify::cacheReset);
    cacheReset();
}

LogClassify::~LogClassify()
{
    CALL_STACK_SCOPE("LogClassify::~LogClassify");
    delete m_finder;
}

std::string LogClassify::name() const
{
    CALL_STACK_SCOPE("LogClassify::name");
    return m_name;
}

void LogClassify::cacheReset()
{
    CALL_STACK_SCOPE("LogClassify::cacheReset");
    m_cache.clear();
    m_layerFills.clear();
    m_first = 0;
    if (!m_source)
        return;
    m_source->setCurrentDomain();
    int first = 0, last = -1;
    // Slot 0 stands for item first: limits 100 to 199 give 100 slots, with item 150 in slot 50.
    // With an empty domain the cache stays empty and entry returns null for every item.
    if (m_source->currentDomainLimits(&first, &last) && last >= first) {
        m_first = first;
        m_cache.assign(size_t(last - first + 1), Entry());
    }
    // The source's own change signal would reset the cache once more.
    const bool blocked = m_source->blockSignals(true);
    m_source->dataUpdated();
    m_source->blockSignals(blocked);
}

bool LogClassify::dominantColor(const quint32 *pixels, int count, SgColor *color)
{
    CALL_STACK_SCOPE("LogClassify::dominantColor");
    if (!pixels || count <= 0)
        return false;
    std::map<qint32, int> counts;
    for (int i = 0; i < count; ++i)
        ++counts[qint32(pixels[i])];
    qint32 best = counts.begin()->first;
    int bestCount = 0;
    // The strict comparison lets the first of equally frequent values win, in ascending signed
    // order: with two pixels each of 0xffff0000 and 0x000000ff the former wins, being negative as
    // qint32. The top byte takes part in the count but not in the colour.
    for (const auto &entry : counts) {
        if (entry.second > bestCount) {
            best = entry.first;
            bestCount = entry.second;
        }
    }
    const quint32 value = quint32(best);
    color->set((value >> 16) & 0xff, (value >> 8) & 0xff, value & 0xff);
    return true;
}

const LogClassify::Entry *LogClassify::entry(int item) const
{
    const int i = item - m_first;
    if (i < 0 || size_t(i) >= m_cache.size())
        return nullptr;
    Entry &e = m_cache[size_t(i)];
    // A set brush marks the slot as resolved. A sample without values, layer or brush keeps a null
    // brush and is looked up again at the next call.
    if (e.brush || !m_source)
        return &e;
    double x = 0, y = 0;
    if (!m_source->values(item, &x, &y))
        return &e;
    const PdmvDataSrcInterface *work = m_source;
    const PdmSharedLayer layer = m_finder->layerAt(x, work->unitX(), work->workDatum());
    if (!layer)
        return &e;
    const LayerFill &fill = layerFill(layer.data());
    if (!fill.brush)
        return &e;
    e.brush = fill.brush;
    e.color = fill.color;
    return &e;
}

const LogClassify::LayerFill &LogClassify::layerFill(const PdmLayer *layer) const
{
    auto it = m_layerFills.find(layer);
    if (it != m_layerFills.end())
        return it.value();
    LayerFill fill;
    fill.style = layer->style();
    fill.brush = fill.style ? fill.style->brush() : nullptr;
    if (fill.brush) {
        const SgPattern *pattern = fill.brush->pattern();
        // The plain colour is the pattern's most frequent pixel; the brush's foreground colour
        // stands in when there is no pattern or it has no pixels.
        if (!pattern || !dominantColor(pattern->pixels(), pattern->width() * pattern->height(), &fill.color))
            fill.color = fill.brush->fgColor();
    }
    // A layer without style is not kept: it is asked again next time, as the sample is.
    if (!fill.brush) {
        static const LayerFill none;
        return none;
    }
    return m_layerFills.insert(layer, fill).value();
}

// Returns false and leaves the brush as it was when the item is outside the domain or has no layer
// fill.
bool LogClassify::prepareBrush(int item, SgBrush *brush, bool plainColor)
{
    CALL_STACK_SCOPE("LogClassify::prepareBrush");
    const Entry *e = entry(item);
    if (!e || !e->brush || !brush)
        return false;
    SgPattern *pattern = e->brush->pattern();
    if (plainColor || !pattern) {
        brush->setFillStyle(FS_SOLID);
        brush->setFgColor(e->color);
    } else {
        brush->setFillStyle(FS_PATTERN);
        brush->setPattern(pattern, false);
    }
    return true;
}

SgColor LogClassify::getBackColor(int item) const
{
    CALL_STACK_SCOPE("LogClassify::getBackColor");
    const Entry *e = entry(item);
    return e ? e->color : SgColor();
}
