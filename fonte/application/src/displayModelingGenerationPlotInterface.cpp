/*
 * Creates the generation plots and links those made in succession as peers. The linking state is
 * shared by the whole process: a caller sets a link count, each new plot is given the earlier ones
 * still alive, and the state resets itself once enough plots are made. The widget itself comes
 * from a replaceable factory. Curve names are stored in the attributes, as the data list carries
 * just the curve group.
 */
#include "displayModelingGenerationPlotInterface.h"

#include "displayModelingInterface.h"

#include "bmiModel.h"
#include "bmiSession.h"
#include "displayOrgManager.h"
#include "displayViewerModelingGenerationPlotWidget.h"
#include "displayViewerModelingPlotWidget.h"
#include "project.h"

#include "callStack.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmvPlotDisplay.h"
#include "sgAxe.h"
#include "sgAxeController.h"

#include <QMenu>
#include <QToolBar>

namespace {

// A count of zero means that new plots are not recorded for linking.
struct LinkState
{
    int count = 0;
    // Guarded: a plot closed before its peer is made is skipped.
    QList<QPointer<DisplayViewerModelingSharedPlotWidget>> viewers;
};

LinkState &linkState()
{
    static LinkState state;
    return state;
}

// Built on first use, so the default factory is in place even if no one has set one.
DisplayModelingGenerationPlotInterface::ViewerFactory &viewerFactory()
{
    static DisplayModelingGenerationPlotInterface::ViewerFactory factory =
        DisplayModelingGenerationPlotInterface::defaultViewerFactory();
    return factory;
}

// Casts to the shared base class, since a factory may return a viewer other than the generation
// plot.
DisplayViewerModelingSharedPlotWidget *generationViewer(QWidget *widget)
{
    return qobject_cast<DisplayViewerModelingSharedPlotWidget *>(widget);
}

// The plot's attributes are kept under the curve names joined.
QString statePrefix(const QStringList &curveNames)
{
    return curveNames.join(QString());
}

} // namespace

DisplayModelingGenerationPlotInterface::DisplayModelingGenerationPlotInterface(DisplayOrgManager *owner)
    : DisplayModelingKind(owner, QStringLiteral("DisplayViewerModelingGenerationPlotWidget"), "DisplayViewerModelingSharedPlotWidget")
{
}

// An empty factory brings back the default one.
void DisplayModelingGenerationPlotInterface::setViewerFactory(ViewerFactory factory)
{
    viewerFactory() = factory ? std::move(factory) : defaultViewerFactory();
}

// createInstance calls the factory only after it has found a project and a data manager, so open
// is used here without a check.
DisplayModelingGenerationPlotInterface::ViewerFactory DisplayModelingGenerationPlotInterface::defaultViewerFactory()
{
    return [](Project *open, DisplayOrgClipboardManager *clipboard, const QString &title, const QString &modelName,
              const PdmSharedCurveGroup &group, const QStringList &curveNames,
              const QList<DisplayViewerModelingSharedPlotWidget *> &links, const QVariantMap &attributes,
              QWidget *parent) -> DisplayViewerModelingSharedPlotWidget * {
        // The viewer reads its saved state itself.
        return new DisplayViewerModelingGenerationPlotWidget(open->pdmProject(), open->dataManager(), clipboard, title,
                                                             modelName, group, curveNames, links, attributes, parent);
    };
}

int DisplayModelingGenerationPlotInterface::linkCount()
{
    return linkState().count;
}

// Sets the count alone. Plots already recorded stay in the list until resetLinks is called or the
// set is complete.
void DisplayModelingGenerationPlotInterface::setLinkCount(int count)
{
    linkState().count = count;
}

// Plots destroyed in the meantime are left out, so the result can be shorter than the recorded
// list.
QList<DisplayViewerModelingSharedPlotWidget *> DisplayModelingGenerationPlotInterface::linkList()
{
    QList<DisplayViewerModelingSharedPlotWidget *> out;
    for (const QPointer<DisplayViewerModelingSharedPlotWidget> &viewer : linkState().viewers) {
        if (viewer)
            out << viewer.data();
    }
    return out;
}

void DisplayModelingGenerationPlotInterface::resetLinks()
{
    linkState() = LinkState();
}

// Returns null if the group can't be found or has no model name. Nothing is recorded for linking
// in that case, nor when the factory returns null.
QWidget *DisplayModelingGenerationPlotInterface::createInstance(QWidget *parent, const QString &,
                                                                const QVariantMap &, const QVariantList &data,
                                                                const QVariantMap &attributes)
{
    CALL_STACK_SCOPE("DisplayModelingGenerationPlotInterface::createInstance");
    Project *open = project();
    PdmDataManager *dm = open ? open->dataManager() : nullptr;
    if (!dm || data.size() < 3)
        return nullptr;
    // A model stands for the group its run writes the generation curves into.
    const PdmId id = data.at(2).value<PdmId>();
    const auto model = dm->typedObject<BmiMain::SessionModelGroups>(id);
    const PdmSharedCurveGroup group =
        dm->typedObject<PdmCurveGroup>(model ? model->groups().value(BmiGeohistoryOutput) : id);
    const QString modelName =
        group ? group->objectAttribute(QStringLiteral("Modeling::ModelName")).toString() : QString();
    if (modelName.isEmpty())
        return nullptr;
    // Names from the data list come first and those from the attributes are added after them.
    // ConvFrac is used only if both give none.
    QStringList curveNames;
    for (int i = 3; i < data.size(); ++i)
        curveNames << data.at(i).toString();
    if (!attributes.isEmpty()) {
        const int n = attributes.value(QStringLiteral("CurvesNamesSize")).toInt();
        for (int i = 0; i < n; ++i)
            curveNames << attributes.value(QStringLiteral("CurveName_%1").arg(i)).toString();
    }
    if (curveNames.isEmpty())
        curveNames << QStringLiteral("ConvFrac");
    // Taken before the new plot is recorded, so a plot never gets itself as a peer.
    const QList<DisplayViewerModelingSharedPlotWidget *> links = linkList();
    DisplayOrgClipboardManager *clipboard = owner() ? owner()->clipboardManager() : nullptr;
    DisplayViewerModelingSharedPlotWidget *viewer = viewerFactory()(
        open, clipboard, bmiGroupKindTitle(group->name()), modelName, group, curveNames, links, attributes, parent);
    if (!viewer)
        return nullptr;
    // Each part is tested because a viewer may come without a display, axis or controller; the
    // scale is then left alone.
    if (PdmvPlotDisplay *display = viewer->display().data(); display && display->yAxe() && display->yAxeController()) {
        // A plot with no peers and no saved attributes starts at 0 to 100. With peers, limits()
        // overwrites both values, so the controller takes over the scale of the display.
        double first = 0.0;
        double last = 100.0;
        if (viewer->peerCount() != 0) {
            // The second of a linked pair keeps the scale its display has.
            display->yAxe()->limits(&first, &last);
        } else if (attributes.isEmpty()) {
            display->yAxe()->setLimits(first, last, true);
        }
        display->yAxeController()->setAutoMode(false);
        display->yAxeController()->setLimits(first, last);
    }
    LinkState &state = linkState();
    if (state.count != 0) {
        // With a count of 3, the first plot gets no peers, the second gets one and the third gets
        // two, after which the state is reset. The bound turns a count of 1 into 2 and a count of
        // 5 into 3. Closed plots still count towards the size.
        state.viewers << QPointer<DisplayViewerModelingSharedPlotWidget>(viewer);
        // A page's third plot is made with two peers, the cross plot its curve names are for;
        // unlinked it would show the derivative under the ratio's title and unit.
        if (state.viewers.size() >= qBound(2, state.count, 3))
            resetLinks();
    }
    return viewer;
}

QVariantList DisplayModelingGenerationPlotInterface::data(QWidget *widget, bool withState)
{
    CALL_STACK_SCOPE("DisplayModelingGenerationPlotInterface::data");
    DisplayViewerModelingSharedPlotWidget *viewer = generationViewer(widget);
    if (!viewer)
        return {};
    // Gives three entries without state: type name, 4 and the group id. The curve names are not
    // among them; they come back through stateAttributes.
    return displayModelingDataList(QStringLiteral("GenerationPlotDisplay"), 4, {viewer->curveGroup()}, withState);
}

QVariantMap DisplayModelingGenerationPlotInterface::stateAttributes(QWidget *widget)
{
    CALL_STACK_SCOPE("DisplayModelingGenerationPlotInterface::stateAttributes");
    QVariantMap state;
    DisplayViewerModelingSharedPlotWidget *viewer = generationViewer(widget);
    if (!viewer)
        return state;
    auto *generation = qobject_cast<DisplayViewerModelingGenerationPlotWidget *>(viewer);
    // The generation plot has its own list of names to save; another shared plot gives its current
    // ones.
    const QStringList &names = generation ? generation->stateCurveNames() : viewer->curveNames();
    // These keys must match those read in createInstance. Two names give a CurvesNamesSize of 2
    // with CurveName_0 and CurveName_1.
    state.insert(QStringLiteral("CurvesNamesSize"), int(names.size()));
    for (int i = 0; i < names.size(); ++i)
        state.insert(QStringLiteral("CurveName_%1").arg(i), names.at(i));
    if (generation)
        generation->writeGenerationState(state);
    else
        viewer->writeState(state, statePrefix(names));
    return state;
}
