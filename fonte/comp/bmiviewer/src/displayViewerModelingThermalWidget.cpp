/*
 * Shows a thermal profile in a well display and lets the user step through the model's ages with a
 * combo box. A derived constructor calls initialise, which builds the list, styles the curves and
 * connects the signals. From then on a new list selection, made by the user or by a refill, goes
 * to ageChangeRequested, which rewrites the profile, then the lithology column, the calibration
 * curves and the title. When a group of the model is removed, or a lithology code is missing from
 * the catalogue, clearModel disconnects and releases the groups and disables the toolbar and menu.
 */
#include "displayViewerModelingThermalWidget.h"

#include "displayViewerModelingThermalProfile.h"

#include "callStack.h"
#include "lithologyManager.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmStyleText.h"
#include "pdmvLogTrack.h"
#include "pdmvStyleCurveStyle.h"
#include "pdmvStyleManager.h"
#include "pdmvWellDisplay.h"

#include <QBrush>
#include <QComboBox>
#include <QMenu>
#include <QPen>
#include <QToolBar>

#include <cmath>

namespace {

constexpr int kMarkStyle = 514; // a solid circle
constexpr int kMarkSize = 6;

// The smallest and largest valid value of a numeric curve; false when it has none.
bool thermalCurveLimits(const PdmSharedCurve &curve, double *lo, double *hi)
{
    // lo and hi are written just when a valid value is found, so the caller's starting values
    // survive a false. A null curve casts to null and counts as having no values.
    auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data());
    if (!numeric)
        return false;
    // Until this is set, the next valid value seeds both ends, so that no artificial start such as
    // 0 widens the range.
    bool any = false;
    const double na = numeric->naValue();
    for (double v : numeric->data()) {
        if (v == na || !std::isfinite(v))
            continue;
        *lo = any ? std::min(*lo, v) : v;
        *hi = any ? std::max(*hi, v) : v;
        any = true;
    }
    return any;
}

} // namespace

// Delegates so that the lithology group is made once, as an argument. The base class needs its
// curve and is constructed before the members, so the group could not be taken from
// m_lithologyGroup.
DisplayViewerModelingThermalWidget::DisplayViewerModelingThermalWidget(
    const PdmSharedProject &project, PdmDataManager *dataManager, PdmMarkerManager *markerManager,
    PdmfmImageManager *imageManager, LithologyManager *lithologyManager, const QString &modelName,
    const QString &templatePath, const PdmSharedCurveGroup &layerGroup, const PdmSharedCurveGroup &geohistoryGroup,
    const PdmSharedCurveGroup &bhtGroup, const PdmSharedCurveGroup &auxGroup, const QList<PdmSharedCurve> &curves,
    QtBusyProgressBar *busyBar, QWidget *parent)
    : DisplayViewerModelingThermalWidget(project, dataManager, markerManager, imageManager, lithologyManager,
                                         modelName, templatePath, layerGroup, geohistoryGroup, bhtGroup, auxGroup,
                                         createProfileLithologyGroup(dataManager, auxGroup), curves, busyBar, parent)
{
}

namespace {
// The display's curves: the viewer's, then the lithology column's.
QList<PdmSharedCurve> withLithology(QList<PdmSharedCurve> curves, const PdmSharedCurveGroup &lithologyGroup)
{
    // The list is a copy, so the caller's own does not change. Without a lithology group it goes
    // on as it came.
    if (const PdmSharedCurve litho = lithologyGroup ? lithologyGroup->curve(QStringLiteral("Litho")) : PdmSharedCurve())
        curves << litho;
    return curves;
}
} // namespace

// Stores the groups but leaves the page without its age list and connections; the derived
// constructor has to call initialise next.
DisplayViewerModelingThermalWidget::DisplayViewerModelingThermalWidget(
    const PdmSharedProject &project, PdmDataManager *dataManager, PdmMarkerManager *markerManager,
    PdmfmImageManager *imageManager, LithologyManager *lithologyManager, const QString &modelName,
    const QString &templatePath, const PdmSharedCurveGroup &layerGroup, const PdmSharedCurveGroup &geohistoryGroup,
    const PdmSharedCurveGroup &bhtGroup, const PdmSharedCurveGroup &auxGroup,
    const PdmSharedCurveGroup &lithologyGroup, const QList<PdmSharedCurve> &curves, QtBusyProgressBar *busyBar,
    QWidget *parent)
    // Always from the template: no well, no saved display state.
    : DisplayViewerWellWidget(project, dataManager, markerManager, imageManager, lithologyManager, templatePath,
                              PdmSharedWell(), withLithology(curves, lithologyGroup), QVariantMap(), busyBar, parent),
      m_project(project), m_lithologyManager(lithologyManager), m_modelName(modelName), m_layerGroup(layerGroup),
      m_geohistoryGroup(geohistoryGroup), m_bhtGroup(bhtGroup), m_auxGroup(auxGroup), m_lithologyGroup(lithologyGroup)
{
    CALL_STACK_SCOPE("DisplayViewerModelingThermalWidget::DisplayViewerModelingThermalWidget");
}

DisplayViewerModelingThermalWidget::~DisplayViewerModelingThermalWidget()
{
    CALL_STACK_SCOPE("DisplayViewerModelingThermalWidget::~DisplayViewerModelingThermalWidget");
}

// Called from the derived constructors because it reaches fillProfile, viewerClassName,
// connectGroups and other overrides, and those do not resolve to the derived class while the base
// is still being constructed.
void DisplayViewerModelingThermalWidget::initialise()
{
    CALL_STACK_SCOPE("DisplayViewerModelingThermalWidget::initialise");
    // Without a display or a profile the page stays inert: no list is made and no signal is
    // connected.
    if (!hasWellDisplay() || !m_auxGroup)
        return;
    setupDisplay();
    // Comes before the connection to patternsUpdated below, so that a signal sent during this
    // refresh does not run patternListChanged on a page that is only half set up.
    if (m_lithologyManager)
        m_lithologyManager->updatePatterns();
    m_ageList = new QComboBox(this);
    m_ageList->setObjectName(QStringLiteral("modelingAgeList"));
    m_ageList->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Filled before its signal is connected, so building the list does not rewrite the profile;
    // the create functions have already written age row 0.
    fillAgeList(0.0);
    toolBar()->addWidget(m_ageList);
    connect(m_ageList, &QComboBox::currentIndexChanged, this, &DisplayViewerModelingThermalWidget::ageChangeRequested);
    if (m_lithologyManager) {
        connect(m_lithologyManager.data(), &LithologyManagerBase::lithologiesChanged, this,
                &DisplayViewerModelingThermalWidget::rebuildAll);
        connect(m_lithologyManager.data(), &LithologyManagerBase::patternsDataChanged, this,
                &DisplayViewerModelingThermalWidget::rebuildAll);
        // A new run rewrites the geohistory: the patterns refresh, then the check refills. One
        // refresh per change however many of these pages the model has (or had) open: the
        // link is the group's and the catalogue's, and a page that goes leaves it.
        connect(m_geohistoryGroup.data(), &PdmCurveGroup::indexDataChanged, m_lithologyManager.data(),
                &LithologyManagerBase::updatePatterns, Qt::UniqueConnection);
        connect(m_lithologyManager.data(), &LithologyManagerBase::patternsUpdated, this,
                &DisplayViewerModelingThermalWidget::patternListChanged);
    }
    setDisplayTitle(0);
    updateViewerProperties();
    setupCurveStyles();
    connectGroups();
}

// Null when there is no display or the display has no log track, so callers test the result.
QSharedPointer<PdmvLogTrack> DisplayViewerModelingThermalWidget::firstLogTrack() const
{
    const QSharedPointer<PdmvWellDisplay> display = wellDisplay();
    if (!display)
        return {};
    const QList<PdmvWellDisplay::SharedTrack> tracks = display->trackListByType(PdmvTrack::LogType);
    return tracks.isEmpty() ? QSharedPointer<PdmvLogTrack>() : qSharedPointerObjectCast<PdmvLogTrack>(tracks.first());
}

QString DisplayViewerModelingThermalWidget::ageLabel(double age)
{
    // Padded to six characters with two decimals: 12.5 becomes " 12.50 Myr" and 125.5 becomes
    // "125.50 Myr".
    return QStringLiteral("%1 Myr").arg(age, 6, 'f', 2);
}

QString DisplayViewerModelingThermalWidget::trackCurveLabel(const PdmvCurveDim &log)
{
    if (!log.curve)
        return QString();
    // Dimension 0 gives the bare name and dimension 2 something like "Temp (2)". Comparing the
    // label with a curve's name thus finds dimension 0, the one ageChangeRequested adds and
    // removes.
    return log.dimension == 0 ? log.curve->name() : QStringLiteral("%1 (%2)").arg(log.curve->name()).arg(log.dimension);
}

// Refilling the combo box selects an entry anew, which runs ageChangeRequested, so the profile is
// rewritten from the present geohistory even though the age stays the same.
void DisplayViewerModelingThermalWidget::rebuildAll()
{
    CALL_STACK_SCOPE("DisplayViewerModelingThermalWidget::rebuildAll");
    if (m_geohistoryGroup)
        fillAgeList(m_currentAge);
}

// The age has to be passed by value. Callers hand in m_currentAge, and adding the first item to
// the empty list selects it, which runs ageChangeRequested and overwrites m_currentAge before the
// search below.
void DisplayViewerModelingThermalWidget::fillAgeList(double age)
{
    CALL_STACK_SCOPE("DisplayViewerModelingThermalWidget::fillAgeList");
    if (!m_ageList)
        return;
    // Sends index -1 when an entry was selected; ageChangeRequested ignores it.
    m_ageList->clear();
    if (!m_geohistoryGroup)
        return;
    const QVector<double> ages = modelingIndexValues(m_geohistoryGroup);
    // The last age is the basin's: no profile is shown for it.
    for (int i = 0; i + 1 < ages.size(); ++i)
        m_ageList->addItem(ageLabel(ages.at(i)), ages.at(i));
    // List rows and geohistory rows have the same numbers, which is what lets the list index go
    // straight to fillProfile. Ages 0, 10 and 65 list 0 and 10; an age that is no longer there
    // falls back to the first entry.
    int selected = m_ageList->count() > 0 ? 0 : -1;
    for (int i = 0; i < m_ageList->count(); ++i) {
        if (modelingSameValue(ages.at(i), age))
            selected = i;
    }
    if (selected >= 0) {
        // For entry 0 this changes nothing, because the first addItem has already selected it. For
        // another entry it sends the signal again and the profile is rewritten for the age wanted.
        m_ageList->setCurrentIndex(selected);
        m_currentAge = ages.at(selected);
        return;
    }
    // No ages (the run undone): no profile either. The age is kept for the redo to show again.
    if (m_auxGroup) {
        // Row -1 is out of range, so the profile is emptied. The 0 it returns is not stored, as it
        // would replace the age being kept.
        fillProfile(-1);
        fillProfileLithology(m_auxGroup, m_lithologyGroup);
    }
    setDisplayTitle(-1);
}

// Runs for the user's choice and for selections made by fillAgeList. A negative index means that
// the list has just been cleared.
void DisplayViewerModelingThermalWidget::ageChangeRequested(int ageIndex)
{
    CALL_STACK_SCOPE("DisplayViewerModelingThermalWidget::ageChangeRequested");
    if (ageIndex < 0 || !m_auxGroup || !m_geohistoryGroup)
        return;
    m_currentAge = fillProfile(ageIndex);
    // Reads the rows that fillProfile has just written, so it cannot come before it.
    fillProfileLithology(m_auxGroup, m_lithologyGroup);
    if (const QSharedPointer<PdmvLogTrack> track = firstLogTrack()) {
        for (const PdmSharedCurve &curve : calibrationCurves()) {
            if (!curve)
                continue;
            // The calibration curves belong to the present day, age 0, and leave the track for
            // other ages. The exact comparison works because the age is copied from the geohistory
            // and not calculated.
            if (m_currentAge == 0.0) {
                bool shown = false;
                for (const PdmvCurveDim &log : track->curveList())
                    shown = shown || trackCurveLabel(log) == curve->name();
                // At age 0 the curve may already be on the track, from the construction of the
                // display or from an earlier refill, and must not be added twice.
                if (!shown) {
                    QString ignored;
                    track->addLog(curve, 0, &ignored);
                    // Styles are looked up by curve and track, so the limits are set after the
                    // curve has joined the track.
                    updateCalibrationScale(curve);
                }
            } else {
                track->removeLog(curve, 0);
            }
        }
    }
    setDisplayTitle(ageIndex);
}

void DisplayViewerModelingThermalWidget::patternListChanged()
{
    CALL_STACK_SCOPE("DisplayViewerModelingThermalWidget::patternListChanged");
    if (!m_layerGroup || !m_lithologyManager)
        return;
    // The layers refer to lithologies by code, so each code has to be in the catalogue. With codes
    // 3 and 7 and a catalogue that has lost 7, the model is cleared.
    if (auto *litho = qobject_cast<PdmNumericCurve *>(m_layerGroup->curve(QStringLiteral("Litho")).data())) {
        const double na = litho->naValue();
        const QMap<int, Lithology> &known = m_lithologyManager->lithologyMap();
        for (double v : litho->data()) {
            if (v == na)
                continue;
            if (!known.contains(int(v))) {
                clearModel();
                // clearModel has released the layer group that litho was taken from, so the loop
                // must not go on.
                return;
            }
        }
    }
    // The codes are all known. This refill is also how the results of a new run reach the profile.
    fillAgeList(m_currentAge);
}

// Puts BHT and Temp on one scale so that they can be compared, with a tenth of the joint range
// free at each end. BHT from 80 to 120 and Temp from 20 to 140 give a range of 120, a margin of 12
// and limits of 8 and 152.
void DisplayViewerModelingThermalWidget::updateBhtScale()
{
    CALL_STACK_SCOPE("DisplayViewerModelingThermalWidget::updateBhtScale");
    if (!m_bhtGroup || !m_auxGroup)
        return;
    const PdmSharedCurve bht = m_bhtGroup->curve(QStringLiteral("BHT"));
    const PdmSharedCurve temp = m_auxGroup->curve(QStringLiteral("Temp"));
    double lo = 0.0, hi = 0.0, tempLo = 0.0, tempHi = 0.0;
    const bool hasBht = thermalCurveLimits(bht, &lo, &hi);
    if (thermalCurveLimits(temp, &tempLo, &tempHi)) {
        // Without valid BHT values lo and hi still hold their starting 0, which must not enter the
        // comparison.
        lo = hasBht ? std::min(lo, tempLo) : tempLo;
        hi = hasBht ? std::max(hi, tempHi) : tempHi;
    }
    const double d = 0.1 * (hi - lo);
    setCurveLimits({bht, temp}, lo - d, hi + d, false);
}

// Gives the curves the same fixed limits on the first log track and skips null ones. The log flag
// works one way: false leaves the kind of scale as it is.
void DisplayViewerModelingThermalWidget::setCurveLimits(const QList<PdmSharedCurve> &curves, double first,
                                                        double last, bool log)
{
    CALL_STACK_SCOPE("DisplayViewerModelingThermalWidget::setCurveLimits");
    const QSharedPointer<PdmvWellDisplay> display = wellDisplay();
    const QSharedPointer<PdmvLogTrack> track = firstLogTrack();
    PdmvStyleManager *styles = display ? display->styleManager() : nullptr;
    if (!track || !styles)
        return;
    for (const PdmSharedCurve &curve : curves) {
        PdmvStyleCurveStyle *style = curve ? styles->curveStyle(curve, track) : nullptr;
        if (!style)
            continue;
        style->setDisplayValue(PdmStyle::LimitsAuto, false, 0);
        style->setDisplayValue(PdmStyle::LimitsFirst, first, 0);
        style->setDisplayValue(PdmStyle::LimitsLast, last, 0);
        if (log)
            style->setDisplayValue(PdmStyle::LimitsLog, true, 0);
    }
}

// Draws a curve as separate marks. The line pen is set to NoPen, so the measured values are not
// joined as if they were a continuous log.
void DisplayViewerModelingThermalWidget::setupPointStyle(const PdmSharedCurve &curve, const QColor &markPen,
                                                         const QColor &markBrush)
{
    CALL_STACK_SCOPE("DisplayViewerModelingThermalWidget::setupPointStyle");
    const QSharedPointer<PdmvWellDisplay> display = wellDisplay();
    PdmvStyleManager *styles = display ? display->styleManager() : nullptr;
    const QSharedPointer<PdmvLogTrack> track = firstLogTrack();
    if (!curve || !styles || !track)
        return;
    PdmvStyleCurveStyle *style = styles->curveStyle(curve, track);
    if (!style)
        return;
    style->setDisplayValue(PdmStyle::StyleLinePen, PdmStyleUtils::penToBytes(QPen(QBrush(Qt::black), 3, Qt::NoPen)), 0);
    style->setDisplayValue(PdmStyle::StyleMarkStyle, kMarkStyle, 0);
    style->setDisplayValue(PdmStyle::StyleMarkSize, kMarkSize, 0);
    style->setDisplayValue(PdmStyle::StyleMarkPen, PdmStyleUtils::penToBytes(QPen(QBrush(markPen), 2, Qt::SolidLine)),
                           0);
    style->setDisplayValue(PdmStyle::StyleMarkBrush, PdmStyleUtils::brushToBytes(QBrush(markBrush, Qt::SolidPattern)),
                           0);
}

void DisplayViewerModelingThermalWidget::setupBhtCurveStyle()
{
    if (m_bhtGroup)
        setupPointStyle(m_bhtGroup->curve(QStringLiteral("BHT")), QColor(0, 0, 128), QColor(0, 255, 255));
}

// The marks and scale that both pages need; the vitrinite page calls this and then adds those for
// Ro.
void DisplayViewerModelingThermalWidget::setupCurveStyles()
{
    setupBhtCurveStyle();
    updateBhtScale();
}

// Makes the scale follow changes to the BHT data and the page follow removals from the project.
// clearModel takes these connections away again by sender.
void DisplayViewerModelingThermalWidget::connectGroups()
{
    CALL_STACK_SCOPE("DisplayViewerModelingThermalWidget::connectGroups");
    if (m_bhtGroup)
        connect(m_bhtGroup.data(), &PdmCurveGroup::curveDataChanged, this,
                &DisplayViewerModelingThermalWidget::updateBhtScale);
    if (m_project)
        connect(m_project.data(), &PdmProject::curveGroupRemoved, this,
                &DisplayViewerModelingThermalWidget::groupRemovedFromProject);
}

// Curves shown just at age 0. The entry is null when the group is gone or has no BHT curve, and
// ageChangeRequested skips it.
QList<PdmSharedCurve> DisplayViewerModelingThermalWidget::calibrationCurves() const
{
    return {m_bhtGroup ? m_bhtGroup->curve(QStringLiteral("BHT")) : PdmSharedCurve()};
}

// There is one scale here, so the curve does not matter; the vitrinite page uses it to choose
// between two.
void DisplayViewerModelingThermalWidget::updateCalibrationScale(const PdmSharedCurve &)
{
    updateBhtScale();
}

// The groups whose removal from the project ends the page, and whose connections clearModel cuts.
// The profile and lithology groups are left out, being temporary and not written to the project.
// Entries can be null, so callers test them.
QList<PdmSharedCurveGroup> DisplayViewerModelingThermalWidget::modelGroups() const
{
    return {m_layerGroup, m_geohistoryGroup, m_bhtGroup};
}

void DisplayViewerModelingThermalWidget::groupRemovedFromProject(const PdmCurveGroupHandle &group)
{
    CALL_STACK_SCOPE("DisplayViewerModelingThermalWidget::groupRemovedFromProject");
    // An empty name marks a page that has already been cleared.
    if (m_modelName.isEmpty())
        return;
    for (const PdmSharedCurveGroup &mine : modelGroups()) {
        // The signal brings a handle, so groups are matched by id and not by pointer.
        if (mine && group.id() == mine->id()) {
            clearModel();
            return;
        }
    }
}

// The order matters: connections are cut while the pointers still name their senders, the display
// gives up its groups while they are still held, and the pointers are released after that.
void DisplayViewerModelingThermalWidget::clearModel()
{
    CALL_STACK_SCOPE("DisplayViewerModelingThermalWidget::clearModel");
    // Nothing released is followed any more.
    for (const PdmSharedCurveGroup &group : modelGroups()) {
        if (group)
            disconnect(group.data(), nullptr, this, nullptr);
    }
    // The refresh link made in initialise runs from the group to the catalogue and not to this
    // page, so the loop above does not reach it.
    if (m_geohistoryGroup && m_lithologyManager)
        disconnect(m_geohistoryGroup.data(), nullptr, m_lithologyManager.data(), nullptr);
    if (m_lithologyManager)
        disconnect(m_lithologyManager.data(), nullptr, this, nullptr);
    if (m_project)
        disconnect(m_project.data(), nullptr, this, nullptr);
    if (const QSharedPointer<PdmvWellDisplay> display = wellDisplay()) {
        for (const PdmSharedCurveGroup &group : {m_auxGroup, m_lithologyGroup}) {
            if (group)
                display->curveGroupRemoved(PdmCurveGroupHandle(group));
        }
        for (const PdmSharedCurveGroup &group : modelGroups()) {
            // These two feed the numbers of the profile and are not among the groups taken off the
            // display here.
            if (group && group != m_layerGroup && group != m_geohistoryGroup)
                display->curveGroupRemoved(PdmCurveGroupHandle(group));
        }
    }
    // Emptied before updateViewerProperties runs at the end, so that the properties no longer name
    // the model.
    m_modelName.clear();
    m_layerGroup.clear();
    m_geohistoryGroup.clear();
    m_bhtGroup.clear();
    m_auxGroup.clear();
    m_lithologyGroup.clear();
    // Has to follow the loops above, which still reach the derived class's group through
    // modelGroups.
    dropExtraGroups();
    if (m_ageList)
        m_ageList->clear();
    toolBar()->setEnabled(false);
    menu()->setEnabled(false);
    updateViewerProperties();
}

// Called at the start and again after clearModel, when the name is empty. The text from tipText
// needs a %1 for the model name.
void DisplayViewerModelingThermalWidget::updateViewerProperties()
{
    setClassNameProperty(viewerClassName());
    setSoloProperty(m_modelName);
    setSharedProperty(m_modelName);
    setTipProperty(tipText().arg(m_modelName));
    emit updateDisplayName(this);
}

void DisplayViewerModelingThermalWidget::setDisplayTitle(int ageIndex)
{
    const QSharedPointer<PdmvWellDisplay> display = wellDisplay();
    // One arg call inserts both texts, so a model name that contains something like %2 is not
    // taken for the second marker. A negative index shows the name alone.
    if (display && m_ageList)
        display->setTitle(ageIndex < 0 ? m_modelName
                                       : QStringLiteral("%1 - %2").arg(m_modelName, m_ageList->itemText(ageIndex)));
}

DisplayViewerModelingTemperatureWidget::DisplayViewerModelingTemperatureWidget(
    const PdmSharedProject &project, PdmDataManager *dataManager, PdmMarkerManager *markerManager,
    PdmfmImageManager *imageManager, LithologyManager *lithologyManager, const QString &modelName,
    const QString &templatePath, const PdmSharedCurveGroup &layerGroup, const PdmSharedCurveGroup &geohistoryGroup,
    const PdmSharedCurveGroup &bhtGroup, const PdmSharedCurveGroup &auxGroup, const QList<PdmSharedCurve> &curves,
    QtBusyProgressBar *busyBar, QWidget *parent)
    : DisplayViewerModelingThermalWidget(project, dataManager, markerManager, imageManager, lithologyManager,
                                         modelName, templatePath, layerGroup, geohistoryGroup, bhtGroup, auxGroup,
                                         curves, busyBar, parent)
{
    CALL_STACK_SCOPE("DisplayViewerModelingTemperatureWidget::DisplayViewerModelingTemperatureWidget");
    // The base part is complete here, so initialise finds the overrides of this class.
    initialise();
}

DisplayViewerModelingTemperatureWidget::~DisplayViewerModelingTemperatureWidget() = default;

double DisplayViewerModelingTemperatureWidget::fillProfile(int ageIndex)
{
    return fillAuxTemperatureData(layerGroup(), geohistoryGroup(), auxGroup(), ageIndex);
}

QString DisplayViewerModelingTemperatureWidget::viewerClassName() const
{
    return QStringLiteral("DisplayViewerModelingTemperatureWidget");
}

QString DisplayViewerModelingTemperatureWidget::tipText() const
{
    // updateViewerProperties puts the model name in place of %1, so a translation has to keep the
    // marker.
    return tr("Temperatura. Modelo: %1");
}

DisplayViewerModelingVitriniteWidget::DisplayViewerModelingVitriniteWidget(
    const PdmSharedProject &project, PdmDataManager *dataManager, PdmMarkerManager *markerManager,
    PdmfmImageManager *imageManager, LithologyManager *lithologyManager, const QString &modelName,
    const QString &templatePath, const PdmSharedCurveGroup &layerGroup, const PdmSharedCurveGroup &geohistoryGroup,
    const PdmSharedCurveGroup &roGroup, const PdmSharedCurveGroup &bhtGroup, const PdmSharedCurveGroup &auxGroup,
    const QList<PdmSharedCurve> &curves, QtBusyProgressBar *busyBar, QWidget *parent)
    : DisplayViewerModelingThermalWidget(project, dataManager, markerManager, imageManager, lithologyManager,
                                         modelName, templatePath, layerGroup, geohistoryGroup, bhtGroup, auxGroup,
                                         curves, busyBar, parent),
      m_roGroup(roGroup)
{
    CALL_STACK_SCOPE("DisplayViewerModelingVitriniteWidget::DisplayViewerModelingVitriniteWidget");
    // m_roGroup is already set at this point, as the styling and connections made by initialise
    // need it.
    initialise();
}

DisplayViewerModelingVitriniteWidget::~DisplayViewerModelingVitriniteWidget() = default;

double DisplayViewerModelingVitriniteWidget::fillProfile(int ageIndex)
{
    return fillAuxVitriniteData(layerGroup(), geohistoryGroup(), auxGroup(), ageIndex);
}

QList<PdmSharedCurve> DisplayViewerModelingVitriniteWidget::calibrationCurves() const
{
    // Ro first, then the bottom-hole temperatures.
    return QList<PdmSharedCurve>{m_roGroup ? m_roGroup->curve(QStringLiteral("Ro")) : PdmSharedCurve()}
           + DisplayViewerModelingThermalWidget::calibrationCurves();
}

// The scale is chosen by the identity of the curve: Ro gets the reflectance limits, and what else
// calibrationCurves returns gets the temperature ones.
void DisplayViewerModelingVitriniteWidget::updateCalibrationScale(const PdmSharedCurve &curve)
{
    if (m_roGroup && curve == m_roGroup->curve(QStringLiteral("Ro")))
        updateRoScale();
    else
        updateBhtScale();
}

// Adding Ro to this list is enough for its removal from the project to clear the page and for
// clearModel to disconnect it.
QList<PdmSharedCurveGroup> DisplayViewerModelingVitriniteWidget::modelGroups() const
{
    return DisplayViewerModelingThermalWidget::modelGroups() << m_roGroup;
}

// The green marks set Ro apart from the blue and cyan ones that the base class gives BHT on the
// same track.
void DisplayViewerModelingVitriniteWidget::setupCurveStyles()
{
    DisplayViewerModelingThermalWidget::setupCurveStyles();
    if (m_roGroup)
        setupPointStyle(m_roGroup->curve(QStringLiteral("Ro")), QColor(0, 128, 0), QColor(0, 255, 0));
    updateRoScale();
}

void DisplayViewerModelingVitriniteWidget::connectGroups()
{
    // A change to the Ro data sets the limits again, even though they do not depend on the values.
    if (m_roGroup)
        connect(m_roGroup.data(), &PdmCurveGroup::curveDataChanged, this,
                &DisplayViewerModelingVitriniteWidget::updateRoScale);
    DisplayViewerModelingThermalWidget::connectGroups();
}

// Measured Ro and calculated EasyRo share one logarithmic scale from 0.1 to 4.0, whose start has
// to be above zero. The sea floor's exp(-1.6), about 0.20, falls inside it.
void DisplayViewerModelingVitriniteWidget::updateRoScale()
{
    CALL_STACK_SCOPE("DisplayViewerModelingVitriniteWidget::updateRoScale");
    if (!m_roGroup || !auxGroup())
        return;
    // A fixed scale whatever the data.
    setCurveLimits({m_roGroup->curve(QStringLiteral("Ro")), auxGroup()->curve(QStringLiteral("EasyRo"))}, 0.1, 4.0,
                   true);
}

QString DisplayViewerModelingVitriniteWidget::viewerClassName() const
{
    return QStringLiteral("DisplayViewerModelingVitriniteWidget");
}

QString DisplayViewerModelingVitriniteWidget::tipText() const
{
    return tr("Vitrinita. Modelo: %1");
}

// Called from clearModel after the connections are cut. The display has to give up the group
// before the pointer is released, as the handle is made from it.
void DisplayViewerModelingVitriniteWidget::dropExtraGroups()
{
    if (const QSharedPointer<PdmvWellDisplay> display = wellDisplay()) {
        if (m_roGroup)
            display->curveGroupRemoved(PdmCurveGroupHandle(m_roGroup));
    }
    m_roGroup.clear();
}
