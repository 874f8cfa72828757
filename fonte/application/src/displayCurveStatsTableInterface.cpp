#include "displayCurveStatsTableInterface.h"

#include "displayViewerCurveStatsTableWidget.h"
#include "project.h"
#include "projectTreeItemType.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmWell.h"

#include <QMap>
#include <QSet>

namespace {

int curveStatsLinkedCount = 0;

QList<QPointer<DisplayViewerCurveStatsBase>> &curveStatsLinkedViewers()
{
    static QList<QPointer<DisplayViewerCurveStatsBase>> viewers;
    return viewers;
}

} // namespace

int DisplayCurveStatsTableInterface::linkedViewerCount()
{
    return curveStatsLinkedCount;
}

void DisplayCurveStatsTableInterface::setLinkedViewerCount(int count)
{
    curveStatsLinkedCount = count;
}

void DisplayCurveStatsTableInterface::addLinkedViewer(DisplayViewerCurveStatsBase *viewer)
{
    if (curveStatsLinkedCount != 0 && viewer)
        curveStatsLinkedViewers().append(viewer);
}

QList<QPointer<DisplayViewerCurveStatsBase>> DisplayCurveStatsTableInterface::linkedViewers()
{
    return curveStatsLinkedViewers();
}

DisplayCurveStatsTableInterface::DisplayCurveStatsTableInterface(DisplayOrgManager *owner)
    : DisplayTypeInterface(owner, QStringLiteral("DisplayViewerCurveStatsTableWidget"))
{
    CALL_STACK_SCOPE("DisplayCurveStatsTableInterface::DisplayCurveStatsTableInterface");
}

QString DisplayCurveStatsTableInterface::displayTypeName() const
{
    return QStringLiteral("CurveStatsTableDisplay");
}

QList<PdmSharedCurve> DisplayCurveStatsTableInterface::selectData(const QVariantList &data) const
{
    CALL_STACK_SCOPE("DisplayCurveStatsTableInterface::selectData");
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

QWidget *DisplayCurveStatsTableInterface::createInstance(QWidget *parent, const QString &, const QVariantMap &,
                                                         const QVariantList &data, const QVariantMap &attributes)
{
    CALL_STACK_SCOPE("DisplayCurveStatsTableInterface::createInstance");
    const QList<PdmSharedCurve> curves = selectData(data);
    Project *open = project();
    if (curves.isEmpty() || !open)
        return nullptr;
    QList<DisplayViewerCurveStatsBase *> linked;
    for (const QPointer<DisplayViewerCurveStatsBase> &viewer : curveStatsLinkedViewers())
        if (viewer)
            linked << viewer.data();
    auto *viewer = new DisplayViewerCurveStatsTableWidget(open->pdmProject(), open->dataManager(),
                                                          open->markerManager(), curves, attributes, linked, parent);
    if (curveStatsLinkedCount != 0) {
        curveStatsLinkedCount = 0;
        curveStatsLinkedViewers().clear();
    }
    return viewer;
}

QVariantList DisplayCurveStatsTableInterface::getUserData(const QString &typeName, QWidget *)
{
    CALL_STACK_SCOPE("DisplayCurveStatsTableInterface::getUserData");
    return selectUserData(typeName);
}

QToolBar *DisplayCurveStatsTableInterface::toolBar(QWidget *widget)
{
    auto *viewer = qobject_cast<DisplayViewerCurveStatsBase *>(widget);
    return viewer ? viewer->toolBar() : nullptr;
}

QMenu *DisplayCurveStatsTableInterface::menu(QWidget *widget)
{
    auto *viewer = qobject_cast<DisplayViewerCurveStatsBase *>(widget);
    return viewer ? viewer->menu() : nullptr;
}

QVariantList DisplayCurveStatsTableInterface::data(QWidget *widget, bool withState)
{
    CALL_STACK_SCOPE("DisplayCurveStatsTableInterface::data");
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

QVariantMap DisplayCurveStatsTableInterface::stateAttributes(QWidget *widget)
{
    QVariantMap state;
    if (auto *viewer = qobject_cast<DisplayViewerCurveStatsBase *>(widget))
        viewer->saveStateAttributes(state);
    return state;
}

bool DisplayCurveStatsTableInterface::canCut(QWidget *widget)
{
    auto *viewer = qobject_cast<DisplayViewerCurveStatsTableWidget *>(widget);
    return viewer && viewer->canCut();
}

bool DisplayCurveStatsTableInterface::canCopy(QWidget *widget)
{
    auto *viewer = qobject_cast<DisplayViewerCurveStatsTableWidget *>(widget);
    return viewer && viewer->canCopy();
}

bool DisplayCurveStatsTableInterface::canPaste(QWidget *widget)
{
    auto *viewer = qobject_cast<DisplayViewerCurveStatsTableWidget *>(widget);
    return viewer && viewer->canPaste();
}
