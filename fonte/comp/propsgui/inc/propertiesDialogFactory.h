#ifndef PROPERTIESDIALOGFACTORY_H
#define PROPERTIESDIALOGFACTORY_H

#include "propsguiExport.h"

#include "pdm.h"
#include "pdmDataManager.h"

#include <QList>
#include <QVariantList>

#include <functional>

class Project;
class PropertiesDlg;

// Builds the properties dialog of a kind of project-tree item (the kind codes of the tree's type
// mask: 1 wells, 2 sections, 4 curve groups, 8 curves, ...) for the objects the action names.
// Each kind registers how it finds its objects and which dialog it opens; the dialogs of
// wells, sections, curve groups, curves, images, markers and layers are registered here.
class PROPSGUI_EXPORT PropertiesDialogFactory
{
public:
    // Finds the object of an identity, null when it is not one of the kind.
    using Resolver = std::function<PdmSharedBaseObject(PdmDataManager *, PdmId)>;
    using Builder = std::function<PropertiesDlg *(Project *, const QList<PdmSharedBaseObject> &)>;

    static void registerKind(int kindCode, const Resolver &resolver, const Builder &builder);
    template <class T>
    static void registerKind(int kindCode,
                             const std::function<PropertiesDlg *(Project *, const QList<QSharedPointer<T>> &)> &builder);
    static bool hasKind(int kindCode);

    // The objects of the identities among values, each once (first occurrence kept), in order;
    // values that are no identity and identities of no such object are skipped.
    static QList<PdmSharedBaseObject> resolve(int kindCode, Project *project, const QVariantList &values);
    // The dialog for the objects; null (nothing shown) for an unknown kind or when none resolves.
    static PropertiesDlg *create(int kindCode, Project *project, const QVariantList &values);
};

template <class T>
void PropertiesDialogFactory::registerKind(
    int kindCode, const std::function<PropertiesDlg *(Project *, const QList<QSharedPointer<T>> &)> &builder)
{
    registerKind(
        kindCode,
        [](PdmDataManager *dm, PdmId id) { return PdmSharedBaseObject(dm->template typedObject<T>(id)); },
        [builder](Project *project, const QList<PdmSharedBaseObject> &objects) {
            QList<QSharedPointer<T>> typed;
            for (const PdmSharedBaseObject &object : objects)
                typed.append(object.template objectCast<T>());
            return builder(project, typed);
        });
}

#endif
