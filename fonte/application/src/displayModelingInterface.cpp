/*
 * Shared ground for the modeling displays. When the user picks a session model, its id is replaced
 * by the ids of the curve groups the chosen display needs, so that the display is created and
 * saved by group. The way back, from a viewer's groups to a data list, is built here as well. The
 * base class adds toolbar and menu access, for which each subclass names its viewer class, and
 * look-ups that accept a model id or a group id.
 */
#include "displayModelingInterface.h"

#include "bmiModel.h"
#include "bmiSession.h"
#include "displayViewerWidget.h"
#include "project.h"

#include "callStack.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"

#include <QList>
#include <QMenu>
#include <QToolBar>
#include <QMessageBox>
#include <QStringList>

// Replaces the model id at entry 2 with one id per kind and keeps the rest. For EventChartDisplay,
// a list of name, bits, model and x becomes name, bits, event group, stratigraphy group and x. A
// short list, an unknown type name or an id that is no model is returned unchanged.
QVariantList displayModelingChosenData(const QVariantList &chosen, const QString &typeName,
                                       PdmDataManager *dataManager)
{
    CALL_STACK_SCOPE("displayModelingChosenData");
    if (chosen.size() < 3 || !dataManager)
        return chosen;
    // The order of the kinds is the order of the ids in the result, and the displays read them by
    // position.
    QList<int> kinds;
    if (typeName == QLatin1String("StratigraphicDisplay"))
        kinds = {BmiStratigraphy};
    // The report is chosen as the report table, which holds the geohistory output alone.
    else if (typeName == QLatin1String("AnalysisReportDisplay"))
        kinds = {BmiGeohistoryOutput};
    else if (typeName == QLatin1String("BurialHistoryDisplay") || typeName == QLatin1String("AnalysisGenerationDisplay"))
        kinds = {BmiLayerOutput, BmiGeohistoryOutput};
    else if (typeName == QLatin1String("AnalysisTemperatureDisplay"))
        kinds = {BmiLayerOutput, BmiGeohistoryOutput, BmiBoreholeTemperature};
    else if (typeName == QLatin1String("AnalysisVitriniteDisplay"))
        kinds = {BmiLayerOutput, BmiGeohistoryOutput, BmiVitrinite, BmiBoreholeTemperature};
    else if (typeName == QLatin1String("EventChartDisplay"))
        kinds = {BmiEventChart, BmiStratigraphy};
    const auto model = dataManager->typedObject<BmiMain::SessionModelGroups>(chosen.at(2).value<PdmId>());
    if (kinds.isEmpty() || !model)
        return chosen;
    QVariantList out = chosen.mid(0, 2);
    // A kind the model lacks still adds a default id, so the ids after it keep their places.
    for (int kind : kinds)
        out << QVariant::fromValue(model->groups().value(kind));
    out << chosen.mid(3);
    return out;
}

// Two groups give four entries: type name, bits and two ids. With state, SaveState and the pairs
// joined by semicolons come before them, which makes six.
QVariantList displayModelingDataList(const QString &typeName, int bits, const QList<PdmSharedCurveGroup> &groups,
                                     bool withState)
{
    CALL_STACK_SCOPE("displayModelingDataList");
    QStringList pairs;
    QVariantList ids;
    for (const PdmSharedCurveGroup &group : groups) {
        // One null group empties the whole list; leaving out just that id would shift the ones
        // after it.
        if (!group)
            return {};
        pairs << DisplayTypeInterface::statePair(2, group->id().toString());
        ids << QVariant::fromValue(group->id());
    }
    QVariantList out;
    if (withState)
        out << QStringLiteral("SaveState") << pairs.join(QLatin1Char(';'));
    out << typeName << bits << ids;
    return out;
}

// Asks only when valid is false. Any answer other than No counts as consent.
bool displayModelingMaySaveInvalid(bool valid, const QString &title, const QString &text)
{
    CALL_STACK_SCOPE("displayModelingMaySaveInvalid");
    if (valid)
        return true;
    return QMessageBox::critical(nullptr, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
           != QMessageBox::No;
}

DisplayModelingKind::DisplayModelingKind(DisplayOrgManager *owner, const QString &className, const char *viewerClass)
    : DisplayTypeInterface(owner, className), m_viewerClass(viewerClass)
{
}

QVariantList DisplayModelingKind::getUserData(const QString &typeName, QWidget *)
{
    CALL_STACK_SCOPE("DisplayModelingKind::getUserData");
    Project *open = project();
    return displayModelingChosenData(selectUserData(typeName), typeName, open ? open->dataManager() : nullptr);
}

QToolBar *DisplayModelingKind::toolBar(QWidget *widget)
{
    DisplayViewerWidget *viewer = viewerOf(widget);
    return viewer ? viewer->toolBar() : nullptr;
}

QMenu *DisplayModelingKind::menu(QWidget *widget)
{
    DisplayViewerWidget *viewer = viewerOf(widget);
    return viewer ? viewer->menu() : nullptr;
}

// The class is compared by name, so this code needs no header of the individual viewers, and a
// subclass of the named viewer also matches. A null widget gives null.
DisplayViewerWidget *DisplayModelingKind::viewerOf(QWidget *widget) const
{
    return widget && widget->inherits(m_viewerClass) ? qobject_cast<DisplayViewerWidget *>(widget) : nullptr;
}

// Entry 2 may be a model, which is resolved to its group of the given kind, or a group taken as it
// is. The list must have exactly three entries.
PdmSharedCurveGroup DisplayModelingKind::modelOrGroup(const QVariantList &data, int kind) const
{
    PdmDataManager *dm = project() ? project()->dataManager() : nullptr;
    if (!dm || data.size() != 3)
        return {};
    const PdmId id = data.at(2).value<PdmId>();
    const auto model = dm->typedObject<BmiMain::SessionModelGroups>(id);
    return dm->typedObject<PdmCurveGroup>(model ? model->groups().value(kind) : id);
}

PdmSharedCurveGroup DisplayModelingKind::tableOrGroup(const QVariantList &data) const
{
    PdmDataManager *dm = project() ? project()->dataManager() : nullptr;
    if (!dm || data.size() != 3)
        return {};
    const PdmId id = data.at(2).value<PdmId>();
    const auto model = dm->typedObject<BmiMain::SessionModelGroups>(id);
    if (!model)
        return dm->typedObject<PdmCurveGroup>(id);
    // A model stands for a table only if it holds a single group; with several it would be unclear
    // which is meant, so the result is null.
    return model->groups().size() == 1 ? dm->typedObject<PdmCurveGroup>(model->groups().first())
                                        : PdmSharedCurveGroup();
}
