#include "displayCurveStatsGraphInterface.h"

#include "displayViewerCurveStatsBase.h"
#include "project.h"

#include "callStack.h"

namespace {

CurveStatsViewerFactory &curveStatsGraphFactory()
{
    static CurveStatsViewerFactory factory;
    return factory;
}

CurveStatsViewerFactory &curveStatsBoxplotFactory()
{
    static CurveStatsViewerFactory factory;
    return factory;
}

// The viewer of a graph or box-plot kind, given its select-data action; linked: it joins the
// viewers of the statistics page being made.
QWidget *curveStatsMakeViewer(DisplayCurveStatsBaseInterface *kind, const CurveStatsViewerFactory &factory,
                              const QVariantList &data, const QVariantMap &attributes, QWidget *parent, bool linked)
{
    const QList<PdmSharedCurve> curves = kind->selectData(data);
    if (curves.isEmpty() || !kind->project() || !factory)
        return nullptr;
    DisplayViewerCurveStatsBase *viewer = factory(kind->project(), curves, attributes, parent);
    if (!viewer)
        return nullptr;
    if (linked)
        DisplayCurveStatsBaseInterface::addLinkedViewer(viewer);
    kind->setUpViewer(viewer);
    return viewer;
}

} // namespace

DisplayCurveStatsGraphInterface::DisplayCurveStatsGraphInterface(DisplayOrgManager *owner)
    : DisplayCurveStatsBaseInterface(owner, QStringLiteral("DisplayViewerCurveStatsGraphWidget"))
{
}

QString DisplayCurveStatsGraphInterface::displayTypeName() const
{
    return QStringLiteral("CurveStatsGraphDisplay");
}

void DisplayCurveStatsGraphInterface::setViewerFactory(const CurveStatsViewerFactory &factory)
{
    curveStatsGraphFactory() = factory;
}

QWidget *DisplayCurveStatsGraphInterface::createInstance(QWidget *parent, const QString &, const QVariantMap &,
                                                         const QVariantList &data, const QVariantMap &attributes)
{
    CALL_STACK_SCOPE("DisplayCurveStatsGraphInterface::createInstance");
    return curveStatsMakeViewer(this, curveStatsGraphFactory(), data, attributes, parent, true);
}

DisplayBoxplotInterface::DisplayBoxplotInterface(DisplayOrgManager *owner)
    : DisplayCurveStatsBaseInterface(owner, QStringLiteral("DisplayViewerBoxplotWidget"))
{
}

QString DisplayBoxplotInterface::displayTypeName() const
{
    return QStringLiteral("BoxplotDisplay");
}

void DisplayBoxplotInterface::setViewerFactory(const CurveStatsViewerFactory &factory)
{
    curveStatsBoxplotFactory() = factory;
}

QWidget *DisplayBoxplotInterface::createInstance(QWidget *parent, const QString &, const QVariantMap &,
                                                 const QVariantList &data, const QVariantMap &attributes)
{
    CALL_STACK_SCOPE("DisplayBoxplotInterface::createInstance");
    return curveStatsMakeViewer(this, curveStatsBoxplotFactory(), data, attributes, parent, false);
}
