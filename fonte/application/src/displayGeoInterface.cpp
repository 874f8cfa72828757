#include "displayGeoInterface.h"

#include "dataActions.h"
#include "displayViewerGeoWidget.h"
#include "geoData.h"
#include "project.h"
#include "projectTreeItemType.h"

#include "callStack.h"
#include "lithologyManager.h"
#include "pdmDataManager.h"
#include "pdmGroupIndexRef.h"
#include "pdmProject.h"
#include "pdmSection.h"
#include "pdmWell.h"
#include "qtParamAction.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>
#include <QToolBar>

namespace {
// The tree's section root.
constexpr int kGeoSectionRootMask = 0x4000;
} // namespace

DisplayGeoInterface::DisplayGeoInterface(DisplayOrgManager *owner)
    : DisplayTypeInterface(owner, QStringLiteral("DisplayViewerGeoWidget"))
{
    CALL_STACK_SCOPE("DisplayGeoInterface::DisplayGeoInterface");
}

QWidget *DisplayGeoInterface::createInstance(QWidget *parent, const QString &, const QVariantMap &,
                                             const QVariantList &data, const QVariantMap &attributes)
{
    CALL_STACK_SCOPE("DisplayGeoInterface::createInstance");
    // A map is drawn, its wells placed and its tools made through GDAL: without GIS no map is
    // made, rather than one left half-built by the refusal.
    QString refusal;
    if (!gisAvailable(&refusal)) {
        QMessageBox::warning(parent, QCoreApplication::translate("DisplayGeoInterface", "Aviso"),
                             QCoreApplication::translate("DisplayGeoInterface", "O mapa não pode ser aberto.\n%1")
                                 .arg(refusal),
                             QMessageBox::Ok);
        return nullptr;
    }
    Project *open = project();
    const PdmSharedProject root = open ? open->pdmProject() : PdmSharedProject();
    PdmDataManager *dm = open ? open->dataManager() : nullptr;
    QList<PdmSharedWell> wells;
    QList<PdmSharedSection> sections;
    bool wholeProject = false;
    // A well that two sections bring is shown once.
    auto addWell = [&wells](const PdmSharedWell &well) {
        if (well && !wells.contains(well))
            wells << well;
    };
    auto addSection = [&](const PdmSharedSection &section) {
        if (!section || sections.contains(section))
            return;
        sections << section;
        for (const PdmSectionVertex &vertex : section->vertices())
            if (!vertex.well.id().isNull())
                addWell(vertex.well.data());
    };
    auto addProjectSections = [&]() {
        if (root)
            for (const PdmSectionHandle &handle : root->sections())
                addSection(handle.data());
    };
    auto addProjectWells = [&]() {
        if (root)
            for (const PdmWellHandle &handle : root->wells())
                addWell(handle.data());
    };
    if (data.isEmpty()) {
        addProjectSections();
        addProjectWells();
        wholeProject = true;
    } else if (data.size() == 2) {
        if (data.at(1).toInt() == kGeoSectionRootMask)
            addProjectSections();
        else
            addProjectWells();
        wholeProject = true;
    } else if (data.size() > 2) {
        for (int i = 2; dm && i < data.size(); ++i) {
            const PdmId id = data.at(i).value<PdmId>();
            if (const PdmSharedWell well = dm->typedObject<PdmWell>(id))
                addWell(well);
            else if (const PdmSharedSection section = dm->typedObject<PdmSection>(id))
                addSection(section);
        }
    }
    auto *viewer = new DisplayViewerGeoWidget(root, dm, open ? open->geoData() : nullptr,
                                              open ? open->lithologyManager() : nullptr, wells, sections,
                                              attributes, busyBar(), projectSelection(), wholeProject, parent);
    DataActions *actions = dataActions();
    if (QAction *form = actions ? actions->formAction(QStringLiteral("globalDataStyleAct")) : nullptr) {
        auto *style = new QtParamAction<DisplayGeoInterface>(form, this, viewer);
        QObject::connect(style, SIGNAL(triggered(QtActionData, bool)), actions,
                         SLOT(styleTriggered(QtActionData, bool)));
        viewer->setPanelContextAction({style});
    }
    return viewer;
}

QtActionData DisplayGeoInterface::getActionData(QtParamActionBase *action)
{
    CALL_STACK_SCOPE("DisplayGeoInterface::getActionData");
    QtActionData data;
    auto *viewer = action ? qobject_cast<DisplayViewerGeoWidget *>(action->parent()) : nullptr;
    if (!viewer)
        return data;
    data.source = viewer;
    const QList<PdmSharedGroupIndexRef> geo = viewer->selectedGeoData();
    const QList<PdmSharedSection> sections = viewer->selectedSections();
    if (geo.size() == 1 && geo.first())
        data.parameters << dataItemTypeBit(GeoDataItemType) << QVariant::fromValue(geo.first()->id());
    else if (sections.size() == 1 && sections.first())
        data.parameters << dataItemTypeBit(SectionItemType) << QVariant::fromValue(sections.first()->id());
    return data;
}

QToolBar *DisplayGeoInterface::toolBar(QWidget *widget)
{
    auto *viewer = qobject_cast<DisplayViewerGeoWidget *>(widget);
    return viewer ? viewer->toolBar() : nullptr;
}

QMenu *DisplayGeoInterface::menu(QWidget *widget)
{
    auto *viewer = qobject_cast<DisplayViewerGeoWidget *>(widget);
    return viewer ? viewer->menu() : nullptr;
}

QVariantList DisplayGeoInterface::data(QWidget *widget, bool withState)
{
    CALL_STACK_SCOPE("DisplayGeoInterface::data");
    QVariantList list;
    auto *viewer = qobject_cast<DisplayViewerGeoWidget *>(widget);
    const QList<PdmSharedWell> wells = viewer ? viewer->displayedWells() : QList<PdmSharedWell>();
    if (wells.isEmpty())
        return list;
    if (withState) {
        QStringList parts;
        for (const PdmSharedWell &well : wells)
            parts << QStringLiteral("%1").arg(0) << well->id().toString();
        list << QStringLiteral("SaveState") << parts.join(QLatin1Char(';'));
    }
    list << QStringLiteral("GeoDisplay") << dataItemTypeBit(WellItemType);
    for (const PdmSharedWell &well : wells)
        list << QVariant::fromValue(well->id());
    return list;
}

QVariantMap DisplayGeoInterface::stateAttributes(QWidget *widget)
{
    CALL_STACK_SCOPE("DisplayGeoInterface::stateAttributes");
    auto *viewer = qobject_cast<DisplayViewerGeoWidget *>(widget);
    return viewer ? viewer->saveStateAttributes() : QVariantMap();
}
