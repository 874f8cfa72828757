#include "displayCurveStatsTableInterface.h"

#include "displayViewerCurveStatsTableWidget.h"
#include "project.h"

#include "callStack.h"

DisplayCurveStatsTableInterface::DisplayCurveStatsTableInterface(DisplayOrgManager *owner)
    : DisplayCurveStatsBaseInterface(owner, QStringLiteral("DisplayViewerCurveStatsTableWidget"))
{
    CALL_STACK_SCOPE("DisplayCurveStatsTableInterface::DisplayCurveStatsTableInterface");
}

QString DisplayCurveStatsTableInterface::displayTypeName() const
{
    return QStringLiteral("CurveStatsTableDisplay");
}

QWidget *DisplayCurveStatsTableInterface::createInstance(QWidget *parent, const QString &, const QVariantMap &,
                                                         const QVariantList &data, const QVariantMap &attributes)
{
    CALL_STACK_SCOPE("DisplayCurveStatsTableInterface::createInstance");
    const QList<PdmSharedCurve> curves = selectData(data);
    Project *open = project();
    if (curves.isEmpty() || !open)
        return nullptr;
    const QList<DisplayViewerCurveStatsBase *> linked = takeLinkedViewers();
    auto *viewer = new DisplayViewerCurveStatsTableWidget(open->pdmProject(), open->dataManager(),
                                                          open->markerManager(), curves, attributes, linked, parent);
    setUpViewer(viewer);
    return viewer;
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
