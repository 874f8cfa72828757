#ifndef PROPERTIESUTILS_H
#define PROPERTIESUTILS_H

#include "propsguiExport.h"

#include "pdm.h"
#include "pdmuUndoCommand.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class PdmDataManager;

// An edited object and the new attribute group made for it while its dialog is open.
typedef QPair<PdmSharedWell, PdmSharedAttributeGroup> WellAttrGroupPair;
typedef QPair<PdmSharedCurveGroup, PdmSharedAttributeGroup> CurveGroupAttrGroupPair;

// The attribute groups of the owners (a well's global group, a curve group's group): an owner
// without one gets a new, unattached group ("Grupo de Atributos Global" for wells, "Grupo de
// Atributos" for curve groups) with a temporary identity, recorded in pairs; groups gives each
// distinct group once, names the name of its first owner; origins one entry per owner (null when
// it has none). A group that exists but cannot be loaded gives no entry.
PROPSGUI_EXPORT void collectAttributeGroups(PdmDataManager *dataManager, const QList<PdmSharedWell> &wells,
                                            QList<WellAttrGroupPair> *pairs, QList<PdmSharedAttributeGroup> *groups,
                                            QStringList *names, QList<PdmSharedOrigin> *origins);
PROPSGUI_EXPORT void collectAttributeGroups(PdmDataManager *dataManager, const QList<PdmSharedCurveGroup> &owners,
                                            QList<CurveGroupAttrGroupPair> *pairs,
                                            QList<PdmSharedAttributeGroup> *groups, QStringList *names,
                                            QList<PdmSharedOrigin> *origins);

// Gives the object a new registered origin of unknown source when it has none. False without a
// data manager or object, or when its origin exists but cannot be loaded.
PROPSGUI_EXPORT bool ensureOrigin(PdmDataManager *dataManager, const PdmSharedObject &object);

// What the attribute-group saves share. The first redo (the dialog's push) attaches each new
// group that received attributes to its owner, unless the owner got a group meanwhile, and
// records the pairs it attached; undo and later redos touch only those.
class PROPSGUI_EXPORT PropertiesAttrGroupsSave : public PdmuUndoCommand
{
public:
    typedef QPair<PdmSharedObject, PdmSharedAttributeGroup> Pair;
    ~PropertiesAttrGroupsSave() override;
    void doRedo(bool firstTime) override;
    void undo() override;
    int attachedCount() const { return int(m_attached.size()); }

protected:
    PropertiesAttrGroupsSave(PdmDataManager *dataManager, const QList<Pair> &pairs, PdmuUndoCommand *parent);
    template <class Owner>
    static QList<Pair> pairsOf(const QList<QPair<QSharedPointer<Owner>, PdmSharedAttributeGroup>> &pairs)
    {
        QList<Pair> objects;
        for (const auto &pair : pairs)
            objects.append(qMakePair(PdmSharedObject(pair.first), pair.second));
        return objects;
    }
    // The identity of the owner's group handle (0: it has none).
    virtual PdmId ownerGroupId(const PdmSharedObject &owner) const = 0;
    virtual void attach(const PdmSharedObject &owner, const PdmSharedAttributeGroup &group) = 0;
    virtual void detach(const PdmSharedObject &owner, const PdmSharedAttributeGroup &group) = 0;

    PdmDataManager *m_dataManager;

private:
    QList<Pair> m_pairs;
    QList<Pair> m_attached;
};

namespace PropertiesUtils
{
// The save of the curve groups' new attribute groups: a group attached to a curve group of a well
// is also one of the well's attribute groups.
class PROPSGUI_EXPORT SaveAttrGroupsCommand : public PropertiesAttrGroupsSave
{
public:
    SaveAttrGroupsCommand(PdmDataManager *dataManager, const QList<CurveGroupAttrGroupPair> &pairs,
                          PdmuUndoCommand *parent);

protected:
    PdmId ownerGroupId(const PdmSharedObject &owner) const override;
    void attach(const PdmSharedObject &owner, const PdmSharedAttributeGroup &group) override;
    void detach(const PdmSharedObject &owner, const PdmSharedAttributeGroup &group) override;
};
} // namespace PropertiesUtils

#endif
