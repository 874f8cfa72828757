/*
 * Maps a kind code to two functions, one that turns an id into an object and one that opens the
 * dialog for a list of such objects. Built-in kinds and kinds registered at run time share one
 * map, so lookups treat them alike. A request first goes through resolve, which reduces the
 * variants to distinct objects, and then through the builder stored under the same code. An
 * unknown kind, or a selection with nothing usable in it, gives an empty list or a null dialog.
 */
#include "propertiesDialogFactory.h"

#include "callStack.h"
#include "curveGroupPropertiesDlg.h"
#include "curvePropertiesDlg.h"
#include "imagePropertiesDlg.h"
#include "pdmGroupIndexRef.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmWell.h"
#include "lithologyManager.h"
#include "markerPropertiesDlg.h"
#include "pdmLayer.h"
#include "pdmLayerManager.h"
#include "pdmMarker.h"
#include "pdmMarkerManager.h"
#include "pdmSection.h"
#include "project.h"
#include "sectionPropertiesDlg.h"
#include "wellPropertiesDlg.h"

#include <QMap>
#include <QPair>

namespace {
// The bits of markers and layers in the project tree's type mask (dataItemTypeBit of the
// application's tree kinds, which sits above this component).
constexpr int markerKindCode = 0x200;
constexpr int layerKindCode = 0x800;

using PropertiesKind = QPair<PropertiesDialogFactory::Resolver, PropertiesDialogFactory::Builder>;

// The kind of the objects of type T, opened by build.
template <class T, class Build>
PropertiesKind kindOf(Build build)
{
    // The map needs one function type for all kinds, so T survives only inside these two lambdas:
    // the resolver widens to the base pointer and the builder casts back. The two halves belong
    // together, since an object that is not a T would enter the typed list as a null pointer.
    return PropertiesKind(
        [](PdmDataManager *dm, PdmId id) { return PdmSharedBaseObject(dm->typedObject<T>(id)); },
        [build](Project *project, const QList<PdmSharedBaseObject> &objects) -> PropertiesDlg * {
            QList<QSharedPointer<T>> typed;
            for (const PdmSharedBaseObject &object : objects)
                typed.append(object.objectCast<T>());
            return build(project, typed);
        });
}

QMap<int, PropertiesKind> &propertiesKinds()
{
    // Filled on the first call, so a registration made during another unit's static initialisation
    // still finds the built-in entries in place. The reference returned below lets registerKind
    // change this same map.
    static QMap<int, PropertiesKind> kinds = [] {
        QMap<int, PropertiesKind> builtIn;
        builtIn.insert(0x1, kindOf<PdmWell>([](Project *project, const QList<PdmSharedWell> &wells) {
                           return new WellPropertiesDlg(project, wells);
                       }));
        builtIn.insert(0x2, kindOf<PdmSection>([](Project *project, const QList<PdmSharedSection> &sections) {
                           return new SectionPropertiesDlg(project, sections);
                       }));
        builtIn.insert(0x4, kindOf<PdmCurveGroup>([](Project *project, const QList<PdmSharedCurveGroup> &groups) {
                           return new CurveGroupPropertiesDlg(project, groups);
                       }));
        builtIn.insert(0x8, kindOf<PdmCurve>([](Project *project, const QList<PdmSharedCurve> &curves) {
                           return new CurvePropertiesDlg(project, curves);
                       }));
        builtIn.insert(0x80, kindOf<PdmGroupIndexRef>([](Project *project, const QList<PdmSharedGroupIndexRef> &images) {
                           return new ImagePropertiesDlg(project->pdmProject(), project->imageManager(), images);
                       }));
        builtIn.insert(markerKindCode, kindOf<PdmMarker>([](Project *project, const QList<PdmSharedMarker> &markers) {
                           return new MarkerPropertiesDlg(project->markerManager(), markers);
                       }));
        builtIn.insert(layerKindCode, kindOf<PdmLayer>([](Project *project, const QList<PdmSharedLayer> &layers) {
                           PdmMarkerManager *markers = project->markerManager();
                           LithologyManager *lithology = project->lithologyManager();
                           return new LayerPropertiesDlg(markers ? markers->layerManager() : nullptr,
                                                         lithology ? lithology->patternTable() : nullptr, layers);
                       }));
        return builtIn;
    }();
    return kinds;
}
} // namespace

void PropertiesDialogFactory::registerKind(int kindCode, const Resolver &resolver, const Builder &builder)
{
    CALL_STACK_SCOPE("PropertiesDialogFactory::registerKind");
    // An existing entry under the code is replaced, built-in ones included: registering 0x2 takes
    // over the section dialog.
    propertiesKinds().insert(kindCode, PropertiesKind(resolver, builder));
}

bool PropertiesDialogFactory::hasKind(int kindCode)
{
    CALL_STACK_SCOPE("PropertiesDialogFactory::hasKind");
    return propertiesKinds().contains(kindCode);
}

QList<PdmSharedBaseObject> PropertiesDialogFactory::resolve(int kindCode, Project *project, const QVariantList &values)
{
    CALL_STACK_SCOPE("PropertiesDialogFactory::resolve");
    QList<PdmSharedBaseObject> objects;
    const auto kind = propertiesKinds().constFind(kindCode);
    // The code is matched whole, not bit by bit: 0x3 finds neither the well entry at 0x1 nor the
    // section entry at 0x2.
    if (kind == propertiesKinds().constEnd() || !project || !project->dataManager())
        return objects;
    const int idType = qMetaTypeId<PdmId>();
    for (const QVariant &value : values) {
        // Only a variant holding exactly a PdmId passes; a plain integer is skipped, not
        // converted. For the values id A, a string and id A again, the result is the single object
        // A, and the order of first appearance is kept.
        if (value.userType() != idType)
            continue;
        const PdmSharedBaseObject object = kind->first(project->dataManager(), value.value<PdmId>());
        // Repeats would give one object two new attribute groups or two working copies.
        if (object && !objects.contains(object))
            objects.append(object);
    }
    return objects;
}

PropertiesDlg *PropertiesDialogFactory::create(int kindCode, Project *project, const QVariantList &values)
{
    CALL_STACK_SCOPE("PropertiesDialogFactory::create");
    const QList<PdmSharedBaseObject> objects = resolve(kindCode, project, values);
    if (objects.isEmpty())
        return nullptr;
    // A non-empty result proves that the kind exists, so this second lookup cannot yield an empty
    // builder. The dialog comes back without init having been called here.
    return propertiesKinds().value(kindCode).second(project, objects);
}
