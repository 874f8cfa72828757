#include "displayMultiWellInterface.h"

#include "displayViewerMultiWellWidget.h"
#include "openTemplateDialog.h"
#include "projectTreeItemType.h"
#include "project.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmWell.h"
#include "pdmfmFileManager.h"

#include <QMenu>
#include <QToolBar>

namespace {
// Project, user and system.
constexpr int kMultiWellTemplateLocations = 7;

DisplayMultiWellInterface::TemplateChooser &dmwTemplateChooser()
{
    static DisplayMultiWellInterface::TemplateChooser chooser;
    return chooser;
}

QString dmwChooseTemplate(PdmfmFileManager *files, QWidget *parent)
{
    CALL_STACK_SCOPE("dmwChooseTemplate");
    if (dmwTemplateChooser())
        return dmwTemplateChooser()(files, parent);
    return OpenTemplateDialog::selectDisplayTemplate(files, QStringLiteral("WellTemplate"),
                                                     kMultiWellTemplateLocations, parent);
}
} // namespace

void DisplayMultiWellInterface::setTemplateChooser(const TemplateChooser &chooser)
{
    CALL_STACK_SCOPE("DisplayMultiWellInterface::setTemplateChooser");
    dmwTemplateChooser() = chooser;
}

DisplayMultiWellInterface::DisplayMultiWellInterface(DisplayOrgManager *owner)
    : DisplayTypeInterface(owner, QStringLiteral("DisplayViewerMultiWellWidget"))
{
    CALL_STACK_SCOPE("DisplayMultiWellInterface::DisplayMultiWellInterface");
}

QWidget *DisplayMultiWellInterface::createInstance(QWidget *parent, const QString &, const QVariantMap &,
                                                   const QVariantList &data, const QVariantMap &attributes)
{
    CALL_STACK_SCOPE("DisplayMultiWellInterface::createInstance");
    Project *open = project();
    PdmDataManager *dm = open ? open->dataManager() : nullptr;
    QList<PdmSharedWell> wells;
    QList<PdmSharedCurve> curves;
    // The ids follow the type name and the mask.
    for (int i = 2; dm && i < data.size(); ++i) {
        const PdmId id = data.at(i).value<PdmId>();
        if (const PdmSharedWell well = dm->typedObject<PdmWell>(id)) {
            if (!wells.contains(well))
                wells << well;
        } else if (const PdmSharedCurve curve = dm->typedObject<PdmCurve>(id)) {
            if (!curves.contains(curve))
                curves << curve;
        } else if (const PdmSharedCurveGroup group = dm->typedObject<PdmCurveGroup>(id)) {
            for (const PdmSharedCurve &member : group->curveList()) {
                if (member && !curves.contains(member))
                    curves << member;
            }
        }
    }
    // A new display asks for a template when some are registered or several wells are shown.
    QString templatePath;
    PdmfmFileManager *files = open ? open->fileManager() : nullptr;
    if (attributes.isEmpty()) {
        // The wells shown: those given and those of the curves.
        QList<PdmSharedWell> shown = wells;
        for (const PdmSharedCurve &curve : curves) {
            const PdmSharedCurveGroup group = curve->group();
            const PdmSharedWell well = group ? group->well() : PdmSharedWell();
            if (well && !shown.contains(well))
                shown << well;
        }
        const bool registered =
            files && !files->files(kMultiWellTemplateLocations, {QStringLiteral("WellTemplate")}).isEmpty();
        if (!shown.isEmpty() && (registered || shown.size() > 1))
            templatePath = dmwChooseTemplate(files, parent);
    }
    auto *viewer = new DisplayViewerMultiWellWidget(
        open ? open->pdmProject() : PdmSharedProject(), dm, open ? open->imageManager() : nullptr,
        open ? open->markerManager() : nullptr, open ? open->lithologyManager() : nullptr, templatePath, wells, {},
        curves, {}, {}, attributes, 0, parent);
    if (!viewer->multiWellDisplay()) {
        delete viewer;
        return nullptr;
    }
    return viewer;
}

QVariantList DisplayMultiWellInterface::getUserData(const QString &typeName, QWidget *)
{
    CALL_STACK_SCOPE("DisplayMultiWellInterface::getUserData");
    return selectUserData(typeName);
}

QToolBar *DisplayMultiWellInterface::toolBar(QWidget *widget)
{
    CALL_STACK_SCOPE("DisplayMultiWellInterface::toolBar");
    auto *viewer = qobject_cast<DisplayViewerMultiWellWidget *>(widget);
    return viewer ? viewer->toolBar() : nullptr;
}

QMenu *DisplayMultiWellInterface::menu(QWidget *widget)
{
    CALL_STACK_SCOPE("DisplayMultiWellInterface::menu");
    auto *viewer = qobject_cast<DisplayViewerMultiWellWidget *>(widget);
    return viewer ? viewer->menu() : nullptr;
}

QVariantList DisplayMultiWellInterface::data(QWidget *widget, bool withState)
{
    CALL_STACK_SCOPE("DisplayMultiWellInterface::data");
    QVariantList list;
    auto *viewer = qobject_cast<DisplayViewerMultiWellWidget *>(widget);
    if (!viewer)
        return list;
    if (withState) {
        QStringList pairs;
        for (const PdmSharedWell &well : viewer->wells()) {
            if (well)
                pairs << statePair(WellItemType, well->id().toString());
        }
        list << QStringLiteral("SaveState") << pairs.join(QLatin1Char(';'));
    }
    list << QStringLiteral("MultiWellDisplay") << dataItemTypeBit(WellItemType);
    for (const PdmSharedWell &well : viewer->wells()) {
        if (well)
            list << QVariant::fromValue(well->id());
    }
    return list;
}

QVariantMap DisplayMultiWellInterface::stateAttributes(QWidget *widget)
{
    CALL_STACK_SCOPE("DisplayMultiWellInterface::stateAttributes");
    QVariantMap state;
    if (auto *viewer = qobject_cast<DisplayViewerMultiWellWidget *>(widget))
        viewer->saveStateAttributes(state);
    return state;
}
