#include "displayCurveStatsBaseInterface.h"

#include "dataActions.h"
#include "displayOrgManager.h"
#include "displayViewerCurveStatsBase.h"
#include "project.h"
#include "projectTreeItemType.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmWell.h"

#include <QMap>

namespace {

int curveStatsLinkedCount = 0;

QList<QPointer<DisplayViewerCurveStatsBase>> &curveStatsLinkedViewers()
{
    static QList<QPointer<DisplayViewerCurveStatsBase>> viewers;
    return viewers;
}

} // namespace

DisplayCurveStatsBaseInterface::DisplayCurveStatsBaseInterface(DisplayOrgManager *owner, const QString &className)
    : DisplayTypeInterface(owner, className)
{
}

int DisplayCurveStatsBaseInterface::linkedViewerCount()
{
    return curveStatsLinkedCount;
}

void DisplayCurveStatsBaseInterface::setLinkedViewerCount(int count)
{
    curveStatsLinkedCount = count;
}

void DisplayCurveStatsBaseInterface::addLinkedViewer(DisplayViewerCurveStatsBase *viewer)
{
    if (curveStatsLinkedCount != 0 && viewer)
        curveStatsLinkedViewers().append(viewer);
}

QList<QPointer<DisplayViewerCurveStatsBase>> DisplayCurveStatsBaseInterface::linkedViewers()
{
    return curveStatsLinkedViewers();
}

QList<DisplayViewerCurveStatsBase *> DisplayCurveStatsBaseInterface::takeLinkedViewers()
{
    QList<DisplayViewerCurveStatsBase *> linked;
    for (const QPointer<DisplayViewerCurveStatsBase> &viewer : curveStatsLinkedViewers())
        if (viewer)
            linked << viewer.data();
    if (curveStatsLinkedCount != 0) {
        curveStatsLinkedCount = 0;
        curveStatsLinkedViewers().clear();
    }
    return linked;
}

void DisplayCurveStatsBaseInterface::resetLinkedViewers()
{
    curveStatsLinkedCount = 0;
    curveStatsLinkedViewers().clear();
}

QList<PdmSharedCurve> DisplayCurveStatsBaseInterface::selectData(const QVariantList &data) const
{
    CALL_STACK_SCOPE("DisplayCurveStatsBaseInterface::selectData");
    QList<PdmSharedCurve> curves;
    PdmDataManager *dm = project() ? project()->dataManager() : nullptr;
    if (!dm)
        return curves;
    for (int i = 2; i < data.size(); ++i) {
        const PdmId id = data.at(i).value<PdmId>();
        if (const PdmSharedCurve curve = dm->typedObject<PdmCurve>(id))
            curves << curve;
        else if (const PdmSharedCurveGroup group = dm->typedObject<PdmCurveGroup>(id))
            curves << group->curveList();
    }
    return curves;
}

QVariantList DisplayCurveStatsBaseInterface::getUserData(const QString &typeName, QWidget *)
{
    CALL_STACK_SCOPE("DisplayCurveStatsBaseInterface::getUserData");
    return selectUserData(typeName);
}

QToolBar *DisplayCurveStatsBaseInterface::toolBar(QWidget *widget)
{
    auto *viewer = qobject_cast<DisplayViewerCurveStatsBase *>(widget);
    return viewer ? viewer->toolBar() : nullptr;
}

QMenu *DisplayCurveStatsBaseInterface::menu(QWidget *widget)
{
    auto *viewer = qobject_cast<DisplayViewerCurveStatsBase *>(widget);
    return viewer ? viewer->menu() : nullptr;
}

QVariantList DisplayCurveStatsBaseInterface::data(QWidget *widget, bool withState)
{
    CALL_STACK_SCOPE("DisplayCurveStatsBaseInterface::data");
    auto *viewer = qobject_cast<DisplayViewerCurveStatsBase *>(widget);
    QVariantList list;
    const QList<PdmSharedCurve> curves = viewer ? viewer->curList() : QList<PdmSharedCurve>();
    if (curves.isEmpty())
        return list;
    if (withState) {
        QMap<quint32, QList<PdmId>> wells;
        QList<PdmId> loose;
        for (const PdmSharedCurve &curve : curves) {
            const PdmSharedCurveGroup group = curve->group();
            if (!group)
                continue;
            const PdmSharedWell well = group->well();
            QList<PdmId> &groups = well ? wells[well->id().value()] : loose;
            if (!groups.contains(group->id()))
                groups << group->id();
        }
        QStringList parts;
        for (auto it = wells.constBegin(); it != wells.constEnd(); ++it) {
            QString part = statePair(WellItemType, PdmId(it.key()).toString());
            for (const PdmId &group : it.value())
                part += QLatin1Char(';') + statePair(CurveGroupItemType, group.toString());
            parts << part;
        }
        // A group of the project has no well pair: it is named alone.
        for (const PdmId &group : loose)
            parts << statePair(CurveGroupItemType, group.toString());
        list << QStringLiteral("SaveState") << parts.join(QLatin1Char(';'));
    }
    list << displayTypeName() << dataItemTypeBit(CurveItemType);
    for (const PdmSharedCurve &curve : curves)
        list << QVariant::fromValue(curve->id());
    return list;
}

QVariantMap DisplayCurveStatsBaseInterface::stateAttributes(QWidget *widget)
{
    QVariantMap state;
    if (auto *viewer = qobject_cast<DisplayViewerCurveStatsBase *>(widget))
        viewer->saveStateAttributes(state);
    return state;
}

QString DisplayCurveStatsBaseInterface::viewerDisplayType(QWidget *widget)
{
    if (!qobject_cast<DisplayViewerCurveStatsBase *>(widget))
        return QString();
    // The class the viewer publishes for the organiser.
    const QString className = widget->property("className").toString();
    if (className == QLatin1String("DisplayViewerCurveStatsTableWidget"))
        return QStringLiteral("CurveStatsTableDisplay");
    if (className == QLatin1String("DisplayViewerCurveStatsGraphWidget"))
        return QStringLiteral("CurveStatsGraphDisplay");
    if (className == QLatin1String("DisplayViewerBoxplotWidget"))
        return QStringLiteral("BoxplotDisplay");
    return QString();
}

QtActionData DisplayCurveStatsBaseInterface::actionData(QtParamActionBase *)
{
    CALL_STACK_SCOPE("DisplayCurveStatsBaseInterface::actionData");
    QtActionData data;
    QWidget *selected = owner() ? owner()->selectedDisplayWidget() : nullptr;
    const QString type = viewerDisplayType(selected);
    if (type.isEmpty())
        return data;
    data.source = selected;
    data.updatable = true;
    data.parameters << type;
    return data;
}

void DisplayCurveStatsBaseInterface::actionUpdated(QtParamActionBase *, QtActionData &data)
{
    CALL_STACK_SCOPE("DisplayCurveStatsBaseInterface::actionUpdated");
    auto *viewer = qobject_cast<DisplayViewerCurveStatsBase *>(data.source);
    if (viewer)
        viewer->setSelectedCurves(selectData(data.parameters));
}

QtParamActionBase *DisplayCurveStatsBaseInterface::selectDataAction()
{
    CALL_STACK_SCOPE("DisplayCurveStatsBaseInterface::selectDataAction");
    DataActions *actions = dataActions();
    QAction *form = actions ? actions->formAction(QStringLiteral("globalDataSelectDialogAct")) : nullptr;
    if (!form)
        return nullptr;
    // Keyed by this base class: every statistics kind gets the same action.
    return actions->paramUpdatableAction<DisplayCurveStatsBaseInterface>(
        form, this, SLOT(selectDataTriggered(QtActionData &, bool)));
}

void DisplayCurveStatsBaseInterface::setUpViewer(DisplayViewerCurveStatsBase *viewer)
{
    if (viewer)
        viewer->setSelectDataAction(selectDataAction());
}
