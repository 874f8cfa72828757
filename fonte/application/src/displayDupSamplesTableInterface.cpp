#include "displayDupSamplesTableInterface.h"

#include "displayViewerDupSamplesTableWidget.h"
#include "project.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"

DisplayDupSamplesTableInterface::DisplayDupSamplesTableInterface(DisplayOrgManager *owner)
    : DisplayGenericTableInterface(owner, QStringLiteral("DisplayViewerDupSamplesTableWidget"))
{
    CALL_STACK_SCOPE("DisplayDupSamplesTableInterface::DisplayDupSamplesTableInterface");
    m_displayTypeName = QStringLiteral("DupSamplesTableDisplay");
}

QWidget *DisplayDupSamplesTableInterface::createInstance(QWidget *parent, const QString &, const QVariantMap &,
                                                         const QVariantList &data, const QVariantMap &attributes)
{
    CALL_STACK_SCOPE("DisplayDupSamplesTableInterface::createInstance");
    if (data.isEmpty())
        return nullptr;
    QList<PdmSharedCurve> curves;
    PdmSharedCurveGroup group;
    readIds(data, true, curves, group, nullptr);
    if (curves.isEmpty() && !group)
        return nullptr;
    Project *open = project();
    const PdmSharedProject root = open ? open->pdmProject() : PdmSharedProject();
    PdmDataManager *dm = open ? open->dataManager() : nullptr;
    LithologyManager *lithology = open ? open->lithologyManager() : nullptr;
    auto *viewer = curves.isEmpty() ? new DisplayViewerDupSamplesTableWidget(root, dm, lithology, group, parent)
                                    : new DisplayViewerDupSamplesTableWidget(root, dm, lithology, curves, parent);
    viewer->init();
    viewer->updateWidgetName();
    viewer->setTableConfiguration(attributes);
    return viewer;
}

bool DisplayDupSamplesTableInterface::canCut(QWidget *widget)
{
    CALL_STACK_SCOPE("DisplayDupSamplesTableInterface::canCut");
    auto *viewer = qobject_cast<DisplayViewerDupSamplesTableWidget *>(widget);
    return viewer && viewer->canCut();
}

bool DisplayDupSamplesTableInterface::canCopy(QWidget *widget)
{
    CALL_STACK_SCOPE("DisplayDupSamplesTableInterface::canCopy");
    auto *viewer = qobject_cast<DisplayViewerDupSamplesTableWidget *>(widget);
    return viewer && viewer->canCopy();
}

bool DisplayDupSamplesTableInterface::canPaste(QWidget *widget)
{
    CALL_STACK_SCOPE("DisplayDupSamplesTableInterface::canPaste");
    auto *viewer = qobject_cast<DisplayViewerDupSamplesTableWidget *>(widget);
    return viewer && viewer->canPaste();
}
