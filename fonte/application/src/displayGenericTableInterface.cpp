#include "displayGenericTableInterface.h"

#include "displayViewerGenericTableWidget.h"
#include "project.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmWell.h"

DisplayGenericTableInterface::DisplayGenericTableInterface(DisplayOrgManager *owner, const QString &className)
    : DisplayTypeInterface(owner, className), m_displayTypeName(QStringLiteral("GTableDisplay"))
{
    CALL_STACK_SCOPE("DisplayGenericTableInterface::DisplayGenericTableInterface");
}

DisplayGenericTableInterface::~DisplayGenericTableInterface()
{
    CALL_STACK_SCOPE("DisplayGenericTableInterface::~DisplayGenericTableInterface");
}

QString DisplayGenericTableInterface::displayTypeName() const
{
    CALL_STACK_SCOPE("DisplayGenericTableInterface::displayTypeName");
    return m_displayTypeName;
}

void DisplayGenericTableInterface::readIds(const QVariantList &data, bool firstGroupWins,
                                           QList<PdmSharedCurve> &curves, PdmSharedCurveGroup &group,
                                           bool *anyId) const
{
    CALL_STACK_SCOPE("DisplayGenericTableInterface::readIds");
    curves.clear();
    group.reset();
    if (anyId)
        *anyId = false;
    PdmDataManager *dm = project() ? project()->dataManager() : nullptr;
    for (int i = 2; i < data.size(); ++i) {
        const PdmId id = data.at(i).value<PdmId>();
        if (anyId && id != PdmId())
            *anyId = true;
        if (!dm)
            continue;
        if (const PdmSharedCurve curve = dm->typedObject<PdmCurve>(id))
            curves.append(curve);
        else if (const PdmSharedCurveGroup named = dm->typedObject<PdmCurveGroup>(id)) {
            if (!group || !firstGroupWins)
                group = named;
        }
    }
}

QWidget *DisplayGenericTableInterface::createInstance(QWidget *parent, const QString &, const QVariantMap &,
                                                      const QVariantList &data, const QVariantMap &attributes)
{
    CALL_STACK_SCOPE("DisplayGenericTableInterface::createInstance");
    Project *open = project();
    QList<PdmSharedCurve> curves;
    PdmSharedCurveGroup group;
    bool anyId = false;
    readIds(data, false, curves, group, &anyId);
    if (!group && !curves.isEmpty())
        group = curves.first()->group();
    PdmSharedProject root = open ? open->pdmProject() : PdmSharedProject();
    PdmDataManager *dm = open ? open->dataManager() : nullptr;
    LithologyManager *lithology = open ? open->lithologyManager() : nullptr;
    // No ids at all: an empty viewer that is not set up (it has no group, so init builds nothing).
    if (!anyId)
        return new DisplayViewerGenericTableWidget(root, dm, lithology, PdmSharedCurveGroup(), parent);
    // Ids that name no group nor curve any more (a restored page whose data went): no viewer.
    if (!group && curves.isEmpty())
        return nullptr;
    auto *viewer = curves.isEmpty() ? new DisplayViewerGenericTableWidget(root, dm, lithology, group, parent)
                                    : new DisplayViewerGenericTableWidget(root, dm, lithology, curves, parent);
    viewer->init();
    viewer->setTableConfiguration(attributes);
    viewer->updateWidgetName();
    return viewer;
}

QVariantList DisplayGenericTableInterface::getUserData(const QString &typeName, QWidget *)
{
    CALL_STACK_SCOPE("DisplayGenericTableInterface::getUserData");
    return selectUserData(typeName);
}

QToolBar *DisplayGenericTableInterface::toolBar(QWidget *widget)
{
    CALL_STACK_SCOPE("DisplayGenericTableInterface::toolBar");
    auto *viewer = qobject_cast<DisplayViewerGenericTableWidget *>(widget);
    return viewer ? viewer->toolBar() : nullptr;
}

QMenu *DisplayGenericTableInterface::menu(QWidget *widget)
{
    CALL_STACK_SCOPE("DisplayGenericTableInterface::menu");
    auto *viewer = qobject_cast<DisplayViewerGenericTableWidget *>(widget);
    return viewer ? viewer->menu() : nullptr;
}

QVariantList DisplayGenericTableInterface::data(QWidget *widget, bool withState)
{
    CALL_STACK_SCOPE("DisplayGenericTableInterface::data");
    auto *viewer = qobject_cast<DisplayViewerGenericTableWidget *>(widget);
    const PdmSharedCurveGroup group = viewer ? viewer->curveGroup() : PdmSharedCurveGroup();
    if (!group)
        return QVariantList();
    return curveGroupDataList(m_displayTypeName, group, viewer->getVisibleCurves(), withState);
}

QVariantMap DisplayGenericTableInterface::stateAttributes(QWidget *widget)
{
    CALL_STACK_SCOPE("DisplayGenericTableInterface::stateAttributes");
    auto *viewer = qobject_cast<DisplayViewerGenericTableWidget *>(widget);
    return viewer ? viewer->getTableConfiguration() : QVariantMap();
}
