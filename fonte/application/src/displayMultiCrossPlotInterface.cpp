/*
 * Runs the cross plot pages that can hold several data sources: it opens them from curve ids,
 * describes an open page as a data list, and takes curves, groups or wells dropped on it. The base
 * class does all this work, while each subclass supplies its class name, its type name and,
 * through createViewer, the plot type. canDropData and dropData share dataSourcesFromDrop, so the
 * test and the drop apply the same rules. The page's content lives in the viewer and its display,
 * and every method reads it from there.
 */
#include "displayMultiCrossPlotInterface.h"

#include "displayViewerMultiCrossPlotWidget.h"
#include "project.h"
#include "projectTreeItemType.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmMarkerManager.h"
#include "pdmWell.h"
#include "pdmvMultiCrossPlotDataSrc.h"
#include "pdmvMultiCrossPlotDisplay.h"
#include "pdmWorkObject.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {
// No curve group: the well pair with every bit of the id set.
constexpr quint32 kNoGroupId = 4294967295u;
} // namespace

// typeName is the name data writes in front of the curve ids; className goes to the base class and
// can differ from it.
DisplayMultiCrossPlotBaseInterface::DisplayMultiCrossPlotBaseInterface(DisplayOrgManager *owner,
                                                                       const QString &className,
                                                                       const QString &typeName)
    : DisplayTypeInterface(owner, className), m_displayTypeName(typeName)
{
    CALL_STACK_SCOPE("DisplayMultiCrossPlotBaseInterface::DisplayMultiCrossPlotBaseInterface");
}

DisplayMultiCrossPlotBaseInterface::~DisplayMultiCrossPlotBaseInterface() = default;

QString DisplayMultiCrossPlotBaseInterface::dataSelectedEventName()
{
    return QStringLiteral("DataSelected");
}

QString DisplayMultiCrossPlotBaseInterface::visibleDataEventName()
{
    return QStringLiteral("VisibleData");
}

// An empty list is refused, but a list without curve ids still opens a page with no sources. The
// page is refused when ids were given, none could be used and no attributes came with them.
QWidget *DisplayMultiCrossPlotBaseInterface::createInstance(QWidget *parent, const QString &, const QVariantMap &,
                                                            const QVariantList &data, const QVariantMap &attributes)
{
    CALL_STACK_SCOPE("DisplayMultiCrossPlotBaseInterface::createInstance");
    if (data.isEmpty())
        return nullptr;
    QList<PdmSharedConstWorkCurve> sources;
    Project *open = project();
    PdmDataManager *dm = open ? open->dataManager() : nullptr;
    int given = 0;
    // The first two entries are the type name and the item bits, so ids start at index 2. Entries
    // that are not a PdmId are skipped and not counted as given.
    for (int i = 2; dm && i < data.size(); ++i) {
        if (data.at(i).metaType() != QMetaType::fromType<PdmId>())
            continue;
        // Counted before the curve is looked up, so given also covers ids that lead to no usable
        // curve. With three ids of which one fails, given is 3 and sources holds 2, and the page
        // opens with those two.
        ++given;
        if (const PdmSharedConstWorkCurve source = PdmvMultiCrossPlotDisplay::dimensionWorkCurve(
                dm->typedObject<PdmCurve>(data.at(i).value<PdmId>()), 0))
            sources << source;
    }
    // Attributes carry the state of a page being restored, so in that case the page opens even if
    // none of its curves can be used.
    if (given > 0 && sources.isEmpty() && attributes.isEmpty()) {
        QMessageBox::warning(parent, QCoreApplication::translate("DisplayMultiCrossPlotBaseInterface", "Aviso"),
                             QCoreApplication::translate("DisplayMultiCrossPlotBaseInterface",
                                                         "Nenhuma das curvas selecionadas pode ser exibida no gráfico: "
                                                         "são curvas sem valores numéricos."));
        return nullptr;
    }
    QWidget *viewer = createViewer(sources, attributes, parent);
    // Curves given and every one refused (the refusal already told): no empty page stays open.
    auto *plot = qobject_cast<DisplayViewerMultiCrossPlotWidget *>(viewer);
    // Usable curves may still be turned down by the plot itself, which shows up as a display
    // without sources. The viewer already exists at this point and has to be deleted before null
    // is returned.
    if (plot && given > 0 && attributes.isEmpty() && (!plot->display() || plot->display()->dataSources().isEmpty())) {
        delete plot;
        return nullptr;
    }
    return viewer;
}

// Shared by the subclasses, which differ just in crossPlotType. Each manager is replaced by null,
// and the project by an empty pointer, when no project is open; the layer manager also depends on
// the marker manager being there.
QWidget *DisplayMultiCrossPlotBaseInterface::makeViewer(int crossPlotType, const QList<PdmSharedConstWorkCurve> &sources,
                                                        const QVariantMap &state, QWidget *parent)
{
    CALL_STACK_SCOPE("DisplayMultiCrossPlotBaseInterface::makeViewer");
    Project *open = project();
    PdmMarkerManager *markers = open ? open->markerManager() : nullptr;
    return new DisplayViewerMultiCrossPlotWidget(
        crossPlotType, sources, state, open ? open->pdmProject() : PdmSharedProject(),
        open ? open->dataManager() : nullptr, markers ? markers->layerManager() : nullptr,
        open ? open->lithologyManager() : nullptr, open ? open->imageManager() : nullptr, parent);
}

QVariantList DisplayMultiCrossPlotBaseInterface::getUserData(const QString &typeName, QWidget *)
{
    CALL_STACK_SCOPE("DisplayMultiCrossPlotBaseInterface::getUserData");
    return selectUserData(typeName);
}

QToolBar *DisplayMultiCrossPlotBaseInterface::toolBar(QWidget *widget)
{
    auto *viewer = qobject_cast<DisplayViewerMultiCrossPlotWidget *>(widget);
    return viewer ? viewer->toolBar() : nullptr;
}

QMenu *DisplayMultiCrossPlotBaseInterface::menu(QWidget *widget)
{
    auto *viewer = qobject_cast<DisplayViewerMultiCrossPlotWidget *>(widget);
    return viewer ? viewer->menu() : nullptr;
}

// Writes the type name, the curve item bit and then the curve ids. With state, "SaveState" and a
// text of wells and groups come first, so the ids begin at index 4 instead of 2. A page without a
// display gives an empty list.
QVariantList DisplayMultiCrossPlotBaseInterface::data(QWidget *widget, bool withState)
{
    CALL_STACK_SCOPE("DisplayMultiCrossPlotBaseInterface::data");
    QVariantList list;
    auto *viewer = qobject_cast<DisplayViewerMultiCrossPlotWidget *>(widget);
    PdmvMultiCrossPlotDisplay *display = viewer ? viewer->display() : nullptr;
    if (!display)
        return list;
    if (withState) {
        // The groups under their wells, each well once.
        QList<PdmSharedWell> wells;
        // Runs parallel to wells: groups.at(w) holds the groups of wells.at(w), so both lists have
        // to grow together.
        QList<QList<PdmSharedCurveGroup>> groups;
        for (const PdmSharedCurveGroup &group : viewer->curveGroups()) {
            // A group without a well has nothing to be listed under and is left out of the text.
            const PdmSharedWell well = group->well();
            if (!well)
                continue;
            int at = int(wells.indexOf(well));
            if (at < 0) {
                wells << well;
                groups << QList<PdmSharedCurveGroup>();
                at = int(wells.size()) - 1;
            }
            groups[at] << group;
        }
        QString text;
        // Everything is joined by semicolons as pairs of item type and id. A first well with two
        // groups followed by a second well with one reads
        // well;id;group;id;group;id;well;id;group;id, where the words stand for the numeric item
        // types. A group belongs to the nearest well before it.
        for (int w = 0; w < wells.size(); ++w) {
            if (w > 0)
                text += QLatin1Char(';');
            text += QStringLiteral("%1;%2").arg(int(WellItemType)).arg(wells.at(w)->id().toString());
            for (const PdmSharedCurveGroup &group : groups.at(w))
                text += QStringLiteral(";%1;%2").arg(int(CurveGroupItemType)).arg(group->id().toString());
        }
        // With no group under a well the text still holds one pair, so the entry after "SaveState"
        // is not empty.
        if (text.isEmpty())
            text = QStringLiteral("%1;%2").arg(int(WellItemType)).arg(kNoGroupId);
        list << QStringLiteral("SaveState") << text;
    }
    list << m_displayTypeName << dataItemTypeBit(CurveItemType);
    // A curve used by several sources is listed once, at the place where it was first met. The
    // comparison is by id, and work curves without a model curve are passed over.
    QList<PdmId> ids;
    for (PdmvMultiCrossPlotDataSrc *source : display->dataSources())
        for (const PdmSharedConstWorkCurve &curve : source->curves())
            if (const PdmSharedCurve model = curve ? curve->curve() : PdmSharedCurve())
                if (!ids.contains(model->id()))
                    ids << model->id();
    for (const PdmId &id : ids)
        list << QVariant::fromValue(id);
    return list;
}

// Turns dropped items into curve lists, one for each source to be added; an empty result means the
// drop is refused. The items hold an item type bit followed by ids. curves becomes true for a drop
// of single curves, so the caller must look at the result and not at this flag to learn whether
// the drop is accepted.
QList<QList<PdmSharedConstWorkCurve>> DisplayMultiCrossPlotBaseInterface::dataSourcesFromDrop(
    DisplayViewerMultiCrossPlotWidget *viewer, const QVariantList &items, bool *curves) const
{
    CALL_STACK_SCOPE("DisplayMultiCrossPlotBaseInterface::dataSourcesFromDrop");
    QList<QList<PdmSharedConstWorkCurve>> result;
    *curves = false;
    PdmvMultiCrossPlotDisplay *display = viewer ? viewer->display() : nullptr;
    Project *open = project();
    PdmDataManager *dm = open ? open->dataManager() : nullptr;
    if (!display || !dm || items.isEmpty())
        return result;
    bool isInt = false;
    const int mask = items.first().toInt(&isInt);
    const int wellMask = dataItemTypeBit(WellItemType), groupMask = dataItemTypeBit(CurveGroupItemType),
              curveMask = dataItemTypeBit(CurveItemType);
    // The mask has to equal one of the three bits. A mixed selection, for example wells and groups
    // together, matches none of them and is refused.
    if (!isInt || (mask != wellMask && mask != groupMask && mask != curveMask))
        return result;
    QList<PdmSharedWell> wells;
    QList<PdmSharedCurveGroup> groups;
    QList<PdmSharedConstWorkCurve> made;
    for (int i = 1; i < items.size(); ++i) {
        // Entries of another type are skipped here, yet in a drop of curves they still count in
        // the size check below and so cause a refusal.
        if (items.at(i).metaType() != QMetaType::fromType<PdmId>())
            continue;
        const PdmId id = items.at(i).value<PdmId>();
        if (mask == wellMask) {
            // Wells and groups that cannot be found are left out without refusing the rest, unlike
            // curves, where one failure refuses the drop.
            if (const PdmSharedWell well = dm->typedObject<PdmWell>(id))
                wells << well;
        } else if (mask == groupMask) {
            if (const PdmSharedCurveGroup group = dm->typedObject<PdmCurveGroup>(id))
                groups << group;
        } else if (const PdmSharedConstWorkCurve source =
                       PdmvMultiCrossPlotDisplay::dimensionWorkCurve(dm->typedObject<PdmCurve>(id), 0)) {
            made << source;
        }
    }
    int count = 0;
    if (mask == curveMask) {
        // Every dropped curve must be usable.
        if (made.size() < items.size() - 1)
            return result;
        *curves = true;
        // The dropped curves form a single source together. With items of size 4, one mask and
        // three ids, made must hold 3 curves to get here.
        count = int(made.size());
        if (!made.isEmpty())
            result.append(made);
    } else {
        // The viewer chooses the curves for whole wells or groups, and it may return several
        // sources.
        result = mask == wellMask ? viewer->curvesForWells(wells) : viewer->curvesForGroups(groups);
        // Curves are summed over all sources, so two sources with one curve each reach the minimum
        // of two below. The rule looks at the total and not at each source.
        for (const auto &item : result)
            count += int(item.size());
    }
    // A curve-pair plot takes a drop only when it brings at least two curves.
    if (display->crossPlotType() == PdmvMultiCrossPlotDisplay::CurvePair && count < 2)
        result.clear();
    return result;
}

// Resolves the items just as dropData does and discards the result, so a drop announced as
// possible passes the same checks when it is made. The last argument plays no part.
bool DisplayMultiCrossPlotBaseInterface::canDropData(QWidget *widget, const QVariantList &items, bool)
{
    CALL_STACK_SCOPE("DisplayMultiCrossPlotBaseInterface::canDropData");
    bool curves = false;
    return !dataSourcesFromDrop(qobject_cast<DisplayViewerMultiCrossPlotWidget *>(widget), items, &curves).isEmpty();
}

void DisplayMultiCrossPlotBaseInterface::dropData(QWidget *widget, const QVariantList &items, bool move)
{
    CALL_STACK_SCOPE("DisplayMultiCrossPlotBaseInterface::dropData");
    auto *viewer = qobject_cast<DisplayViewerMultiCrossPlotWidget *>(widget);
    bool curves = false;
    const QList<QList<PdmSharedConstWorkCurve>> sources = dataSourcesFromDrop(viewer, items, &curves);
    // This return has to stay ahead of clearData: a move with nothing usable would otherwise empty
    // the page and add nothing.
    if (sources.isEmpty())
        return;
    // A move replaces the page's content, while any other drop adds to it.
    if (move)
        viewer->clearData();
    QStringList messages;
    bool done = true;
    // addData stands to the left of && so that it runs for each item even after one has failed.
    // With done on the left, the first failure would skip the remaining sources.
    for (const QList<PdmSharedConstWorkCurve> &item : sources)
        done = viewer->addData(item, &messages, curves) && done;
    // Messages are shown together in one box, and just when some item failed; a failure that left
    // no message stays silent.
    if (!done && !messages.isEmpty()) {
        QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("DisplayMultiCrossPlotBaseInterface", "Aviso"), messages.join(QStringLiteral("\n\n")),
                        QMessageBox::Ok);
        box.exec();
    }
}

// The display's own state is returned, or an empty map when the widget is another class or has no
// display yet.
QVariantMap DisplayMultiCrossPlotBaseInterface::stateAttributes(QWidget *widget)
{
    CALL_STACK_SCOPE("DisplayMultiCrossPlotBaseInterface::stateAttributes");
    auto *viewer = qobject_cast<DisplayViewerMultiCrossPlotWidget *>(widget);
    return viewer && viewer->display() ? viewer->display()->saveState() : QVariantMap();
}

void DisplayMultiCrossPlotBaseInterface::republishEvent(QWidget *widget, const QString &eventName)
{
    CALL_STACK_SCOPE("DisplayMultiCrossPlotBaseInterface::republishEvent");
    auto *viewer = qobject_cast<DisplayViewerMultiCrossPlotWidget *>(widget);
    if (!viewer)
        return;
    // The names are compared with the same functions that define them, so both sides stay in step.
    // Any other event name is ignored.
    if (eventName == dataSelectedEventName())
        viewer->publishSelection();
    else if (eventName == visibleDataEventName())
        viewer->publishVisibleData();
}

DisplayMultiCrossPlotCurvePairInterface::DisplayMultiCrossPlotCurvePairInterface(DisplayOrgManager *owner)
    : DisplayMultiCrossPlotBaseInterface(owner, QStringLiteral("DisplayViewerMultiCrossPlotCurvePairWidget"),
                                         QStringLiteral("MultiCrossPlotCurvePairDisplay"))
{
}

// Fixes the type to CurvePair, the one for which dataSourcesFromDrop demands at least two curves.
QWidget *DisplayMultiCrossPlotCurvePairInterface::createViewer(const QList<PdmSharedConstWorkCurve> &sources,
                                                               const QVariantMap &state, QWidget *parent)
{
    return makeViewer(PdmvMultiCrossPlotDisplay::CurvePair, sources, state, parent);
}

DisplayMultiCrossPlotCurveIndexInterface::DisplayMultiCrossPlotCurveIndexInterface(DisplayOrgManager *owner)
    : DisplayMultiCrossPlotBaseInterface(owner, QStringLiteral("DisplayViewerMultiCrossPlotCurveIndexWidget"),
                                         QStringLiteral("MultiCrossPlotCurveIndexDisplay"))
{
}

// The CurveIndex type has no minimum in dataSourcesFromDrop, so a drop that brings one curve is
// enough.
QWidget *DisplayMultiCrossPlotCurveIndexInterface::createViewer(const QList<PdmSharedConstWorkCurve> &sources,
                                                                const QVariantMap &state, QWidget *parent)
{
    return makeViewer(PdmvMultiCrossPlotDisplay::CurveIndex, sources, state, parent);
}

DisplayMultiCrossPlotDupSamplesInterface::DisplayMultiCrossPlotDupSamplesInterface(DisplayOrgManager *owner)
    : DisplayMultiCrossPlotBaseInterface(owner, QStringLiteral("DisplayViewerMultiCrossPlotDupSamplesWidget"),
                                         QStringLiteral("MultiCrossPlotDupSamplesDisplay"))
{
}

// As with CurveIndex, a single dropped curve is accepted; the plot type is all that sets this page
// apart in createViewer.
QWidget *DisplayMultiCrossPlotDupSamplesInterface::createViewer(const QList<PdmSharedConstWorkCurve> &sources,
                                                                const QVariantMap &state, QWidget *parent)
{
    return makeViewer(PdmvMultiCrossPlotDisplay::DupSamples, sources, state, parent);
}
