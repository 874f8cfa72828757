/*
 * Keeps the work unit and work datum held in the style of one index in step with the series on the
 * manager's index axis and with the images in its tracks. A change of style enters through
 * updateStyle, which notes the display's unit and datum, places the images, hands the new values
 * to the data sources and lets announce compare before with after. firstIndexUpdate takes the same
 * path for the three attributes in one go, while checkIndexUnit reacts to the index's own unit and
 * may end the binding. The helpers on this path use m_manager without testing it, so their callers
 * test it first.
 */
#include "pdmvStyleIndexStyle.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmvDataSrcInterface.h"
#include "pdmvImageTrack.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvDisplay.h"
#include "pdmvStyleManager.h"
#include "pdmvTrack.h"
#include "pdmvWellDisplay.h"
#include "sgAxe.h"
#include "sgPointDataSrc.h"
#include "sgSeries.h"

namespace {

// A null index, or one that is neither numeric nor interval, gives a default Unit; checkIndexUnit
// then decides by isKnown().
Unit pdmvIndexStyleUnit(const PdmSharedIndex &index)
{
    if (auto *numeric = qobject_cast<PdmNumericIndex *>(index.data()))
        return numeric->unit();
    if (auto *interval = qobject_cast<PdmIntervalIndex *>(index.data()))
        return interval->unit();
    return Unit();
}

// The source of the series when it shows a curve of a group whose index is the given one.
PdmvDataSrcInterface *pdmvIndexStyleSourceOf(SgSeries *series, const PdmSharedIndex &index)
{
    // Each step passes null on, so a series without such a source, a source without a curve or a
    // curve without a group all end in nullptr.
    auto *source = series ? dynamic_cast<PdmvDataSrcInterface *>(series->rawData()) : nullptr;
    const PdmSharedCurve curve = source ? source->curve() : PdmSharedCurve();
    const PdmSharedCurveGroup group = curve ? curve->group() : PdmSharedCurveGroup();
    return group && group->index() == index ? source : nullptr;
}

} // namespace

PdmvStyleIndexStyle::PdmvStyleIndexStyle(PdmvStyleManager *manager, const PdmSharedIndex &index,
                                         const QString &displayKey, const QString &bindingKey)
    : PdmStyleObject<PdmIndex>(index, displayKey, bindingKey, manager ? manager->dataManager() : nullptr, 1, false),
      m_manager(manager),
      m_wellDisplay(qobject_cast<PdmvWellDisplay *>(manager ? manager->display() : nullptr)),
      m_multiWellDisplay(qobject_cast<PdmvMultiWellDisplay *>(manager ? manager->display() : nullptr))
{
    CALL_STACK_SCOPE("PdmvStyleIndexStyle::PdmvStyleIndexStyle");
    // Done before the connection below, so a styleChanged raised by this step does not reach
    // updateStyle.
    if (manager && manager->display() && manager->display()->readsUnnumberedStyles())
        startFromContext(PdmvStyleManager::unnumberedDisplayKey());
    connect(this, &PdmStyle::styleChanged, this,
            qOverload<PdmStyle::Style>(&PdmvStyleIndexStyle::updateStyle));
    if (!index)
        return;
    // Each of the two index classes has its own unitChanged signal, so the concrete type must be
    // known to connect. Other kinds of index report no unit change here.
    if (auto *numeric = qobject_cast<PdmNumericIndex *>(index.data()))
        connect(numeric, &PdmNumericIndex::unitChanged, this, &PdmvStyleIndexStyle::checkIndexUnit);
    else if (auto *interval = qobject_cast<PdmIntervalIndex *>(index.data()))
        connect(interval, &PdmIntervalIndex::unitChanged, this, &PdmvStyleIndexStyle::checkIndexUnit);
    // A semantic change leaves unit and datum alone, so the sources only have to signal their data
    // again.
    connect(index.data(), &PdmIndex::semanticChanged, this, &PdmvStyleIndexStyle::updateAllDataSrc);
}

PdmvStyleIndexStyle::~PdmvStyleIndexStyle()
{
    CALL_STACK_SCOPE("PdmvStyleIndexStyle::~PdmvStyleIndexStyle");
}

// The keys are PdmStyle::Style values stored as int. They are written at context level, index 0,
// the same place setWorkUnit and setWorkDatum write to.
void PdmvStyleIndexStyle::applyValues(const QMap<int, QVariant> &values)
{
    CALL_STACK_SCOPE("PdmvStyleIndexStyle::applyValues");
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        setIndexedAttributeValue(PdmStyle::Style(it.key()), it.value(), PdmStyle::ContextLevel, 0);
}

QString PdmvStyleIndexStyle::workUnitText(bool *found)
{
    CALL_STACK_SCOPE("PdmvStyleIndexStyle::workUnitText");
    return stringAttribute(PdmStyle::WorkUnit, 0, found);
}

void PdmvStyleIndexStyle::setWorkUnit(const QString &text)
{
    CALL_STACK_SCOPE("PdmvStyleIndexStyle::setWorkUnit");
    setIndexedAttributeValue(PdmStyle::WorkUnit, text, PdmStyle::ContextLevel, 0);
}

// Removes the entry instead of storing an empty text, because updateStyle and firstIndexUpdate act
// on whether a value was found, not on its content.
void PdmvStyleIndexStyle::clearWorkUnit()
{
    CALL_STACK_SCOPE("PdmvStyleIndexStyle::clearWorkUnit");
    removeIndexedAttributeValue(PdmStyle::WorkUnit, PdmStyle::ContextLevel, 0);
}

PdmDepthVisualizationMode PdmvStyleIndexStyle::workDatum(bool *found)
{
    CALL_STACK_SCOPE("PdmvStyleIndexStyle::workDatum");
    const int kind = intAttribute(PdmStyle::WorkDatum, 0);
    // The found flag comes from this lookup alone, so the kind and the vertical flag belong
    // together; setWorkDatum stores both.
    const bool vertical = boolAttribute(PdmStyle::WorkTvd, 0, found);
    return PdmDepthVisualizationMode(kind, vertical);
}

void PdmvStyleIndexStyle::setWorkDatum(const PdmDepthVisualizationMode &datum)
{
    CALL_STACK_SCOPE("PdmvStyleIndexStyle::setWorkDatum");
    setIndexedAttributeValue(PdmStyle::WorkDatum, int(datum.datum()), PdmStyle::ContextLevel, 0);
    setIndexedAttributeValue(PdmStyle::WorkTvd, datum.isVertical(), PdmStyle::ContextLevel, 0);
}

// Hands one attribute to the sources on the index axis. WorkUnit sets the unit; any other
// attribute sends the whole datum, so WorkDatum and WorkTvd have the same effect. A value the
// style does not hold is not sent, and the sources keep theirs.
void PdmvStyleIndexStyle::applyToIndexAxis(int attribute, const PdmDepthVisualizationMode &datum, const Unit &unit,
                                           bool unitFound, bool datumFound)
{
    CALL_STACK_SCOPE("PdmvStyleIndexStyle::applyToIndexAxis");
    for (SgSeries *series : PdmvStyleManager::axisSeries(m_manager->indexAxe())) {
        auto *source = dynamic_cast<PdmvDataSrcInterface *>(series->rawData());
        if (!source)
            continue;
        if (attribute == PdmStyle::WorkUnit) {
            if (unitFound)
                source->setUnitX(unit);
        } else if (datumFound) {
            source->setWorkDatum(datum);
        }
    }
}

void PdmvStyleIndexStyle::updateImageLimits(const Unit &unit, const PdmDepthVisualizationMode &datum)
{
    CALL_STACK_SCOPE("PdmvStyleIndexStyle::updateImageLimits");
    // Without a source of limits, or without a unit to ask in, nothing is known of the images:
    // they stay.
    if (!m_manager->knowsImageLimits() || !unit.isKnown())
        return;
    const QMap<int, QList<PdmvStyleManager::SharedTrack>> map = m_manager->trackMap();
    for (const QList<PdmvStyleManager::SharedTrack> &list : map) {
        for (const PdmvStyleManager::SharedTrack &track : list) {
            auto *images = qobject_cast<PdmvImageTrack *>(track.data());
            if (!images)
                continue;
            for (const QString &id : images->imageIds()) {
                double top = 0, bottom = 0;
                QString message;
                if (m_manager->imageLimits(id, unit, datum, &top, &bottom, &message)) {
                    QString error;
                    images->setImageLimits(id, top, bottom, error, false);
                } else {
                    // Without limits in this unit and datum the image has no place on the axis.
                    // Nothing in this class adds it again after a later change.
                    images->removeImage(id);
                }
            }
        }
    }
}

// Both arguments must be read before anything is applied, otherwise no difference is seen and no
// signal goes out. The track titles are refreshed in either case.
void PdmvStyleIndexStyle::announce(const Unit &unitBefore, const PdmDepthVisualizationMode &datumBefore)
{
    CALL_STACK_SCOPE("PdmvStyleIndexStyle::announce");
    m_manager->updateDepthTrackTitles();
    const Unit unit = m_manager->indexWorkUnit();
    // Units that compare unequal but share a symbol raise no signal: going from "m" to "ft" does,
    // going between two units both written "m" does not.
    if (!(unit == unitBefore) && unit.symbol() != unitBefore.symbol())
        emit m_manager->indexWorkUnitChanged();
    const PdmDepthVisualizationMode datum = m_manager->indexWorkDatum();
    if (datum.datum() != datumBefore.datum() || datum.isVertical() != datumBefore.isVertical())
        emit m_manager->indexWorkDatumChanged();
}

void PdmvStyleIndexStyle::updateStyle(PdmStyle::Style attribute)
{
    CALL_STACK_SCOPE("PdmvStyleIndexStyle::updateStyle");
    updateStyle(attribute, false);
}

void PdmvStyleIndexStyle::updateStyle(PdmStyle::Style attribute, bool firstTime)
{
    CALL_STACK_SCOPE("PdmvStyleIndexStyle::updateStyle");
    // The style carries other attributes too; only these three concern the index axis.
    if (!m_manager
        || (attribute != PdmStyle::WorkUnit && attribute != PdmStyle::WorkDatum && attribute != PdmStyle::WorkTvd))
        return;
    const Unit unitBefore = m_manager->indexWorkUnit();
    const PdmDepthVisualizationMode datumBefore = m_manager->indexWorkDatum();
    bool unitFound = false, datumFound = false;
    const QString text = workUnitText(&unitFound);
    const PdmDepthVisualizationMode styleDatum = workDatum(&datumFound);
    // With firstTime the images are placed by the display's current values, even if the style has
    // its own. For a style in "ft" on a display in "m", firstTime gives "m" here and an ordinary
    // change gives "ft". A value missing from the style also falls back to the display's.
    const Unit unit = firstTime || !unitFound ? unitBefore : Unit(text);
    const PdmDepthVisualizationMode datum = firstTime || !datumFound ? datumBefore : styleDatum;
    updateImageLimits(unit, datum);
    applyToIndexAxis(attribute, datum, unit, unitFound, datumFound);
    announce(unitBefore, datumBefore);
}

void PdmvStyleIndexStyle::firstIndexUpdate()
{
    CALL_STACK_SCOPE("PdmvStyleIndexStyle::firstIndexUpdate");
    if (!m_manager)
        return;
    const Unit unitBefore = m_manager->indexWorkUnit();
    const PdmDepthVisualizationMode datumBefore = m_manager->indexWorkDatum();
    bool unitFound = false, datumFound = false;
    const Unit unit(workUnitText(&unitFound));
    const PdmDepthVisualizationMode datum = workDatum(&datumFound);
    // Images are asked for in a unit the display has: the style's, else the current one.
    updateImageLimits(unitFound ? unit : unitBefore, datum);
    // applyToIndexAxis handles one attribute per call, so unit and datum need separate passes.
    for (int attribute : {int(PdmStyle::WorkUnit), int(PdmStyle::WorkDatum), int(PdmStyle::WorkTvd)})
        applyToIndexAxis(attribute, datum, unit, unitFound, datumFound);
    announce(unitBefore, datumBefore);
}

// Adapts the display to the index's unit. If the display has no unit symbol yet, the sources of
// this index take the new unit. If the display's unit converts to it, the display keeps its own
// and the sources are only refreshed. If it does not convert, the curves and the binding go. An
// unknown unit clears the style's unit and that of the sources.
void PdmvStyleIndexStyle::checkIndexUnit()
{
    CALL_STACK_SCOPE("PdmvStyleIndexStyle::checkIndexUnit");
    if (!m_manager)
        return;
    const PdmSharedIndex index = object();
    const Unit unit = pdmvIndexStyleUnit(index);
    // These are plain pointers gathered before any removal; they are used only in the branches
    // that remove no curves.
    const std::vector<SgSeries *> series = PdmvStyleManager::axisSeries(m_manager->indexAxe());
    const Unit unitBefore = m_manager->indexWorkUnit();
    const PdmDepthVisualizationMode datumBefore = m_manager->indexWorkDatum();
    if (unit.isKnown()) {
        if (unitBefore.symbol().isEmpty()) {
            for (SgSeries *s : series) {
                if (PdmvDataSrcInterface *source = pdmvIndexStyleSourceOf(s, index))
                    source->setUnitX(unit);
            }
        } else if (!unitBefore.canConvertTo(unit)) {
            // The display cannot show this index: its curves leave, then the binding itself.
            if (m_wellDisplay && m_wellDisplay->well()) {
                // Only groups built on this index lose their curves; the well's other groups stay.
                for (const PdmCurveGroupHandle &handle : m_wellDisplay->well()->curveGroups()) {
                    const PdmSharedCurveGroup group = handle.data();
                    if (group && group->index() == index)
                        m_wellDisplay->removeCurveGroupCurves(group);
                }
            }
            // Asked now: the binding may be made while the display is still being built.
            auto *multiWell = qobject_cast<PdmvMultiWellDisplay *>(m_manager->display());
            if (multiWell && index)
                multiWell->removeCurveGroup(index->group());
            m_manager->removeIndexStyle(index, QStringLiteral("TRACK_INDEX"));
            // Leaving at once keeps announce and updateAllDataSrc from running for a binding that
            // has just been removed.
            return;
        }
    } else {
        // Removing the style value does not reset the sources, since applyToIndexAxis sends a unit
        // only when one is found. The loop therefore sets the empty unit itself, and only on
        // sources of this index.
        clearWorkUnit();
        for (SgSeries *s : series) {
            if (PdmvDataSrcInterface *source = pdmvIndexStyleSourceOf(s, index))
                source->setUnitX(Unit());
        }
    }
    announce(unitBefore, datumBefore);
    updateAllDataSrc();
}

// Reaches every series on the index axis that has raw data, whichever index it belongs to, and
// unlike applyToIndexAxis does not require PdmvDataSrcInterface.
void PdmvStyleIndexStyle::updateAllDataSrc()
{
    CALL_STACK_SCOPE("PdmvStyleIndexStyle::updateAllDataSrc");
    if (!m_manager)
        return;
    for (SgSeries *series : PdmvStyleManager::axisSeries(m_manager->indexAxe())) {
        if (SgPointDataSrc *source = series->rawData())
            source->dataChanged();
    }
}
