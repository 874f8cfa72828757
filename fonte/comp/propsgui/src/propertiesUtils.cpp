/*
 * Helps the properties dialogs with objects that may lack an attribute group or an origin.
 * Collecting gives each owner without a group a provisional one, so that the attribute editor has
 * something to fill. The undoable save later attaches only the provisional groups that received
 * attributes, and it can detach and reattach them. The owner-specific work is left to
 * ownerGroupId, attach and detach, implemented here for curve groups. A missing origin, by
 * contrast, is created at once.
 */
#include "propertiesUtils.h"

#include "callStack.h"
#include "pdmAttributeGroup.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmOrigin.h"
#include "pdmWell.h"

#include <QCoreApplication>

namespace {
const PdmAttributeGroupHandle &propertiesOwnerGroup(const PdmSharedWell &well)
{
    return well->globalAttributeGroup();
}

const PdmAttributeGroupHandle &propertiesOwnerGroup(const PdmSharedCurveGroup &group)
{
    return qAsConst(*group).attributeGroup();
}

// Walks the owners once and fills four lists. Entry i of names belongs to entry i of groups, while
// pairs holds just the owners that were given a provisional group.
template <class Owner>
void propertiesCollect(const QList<QSharedPointer<Owner>> &owners, const QString &newName,
                       QList<QPair<QSharedPointer<Owner>, PdmSharedAttributeGroup>> *pairs,
                       QList<PdmSharedAttributeGroup> *groups, QStringList *names, QList<PdmSharedOrigin> *origins)
{
    for (const QSharedPointer<Owner> &owner : owners) {
        if (!owner)
            continue;
        const PdmAttributeGroupHandle &handle = propertiesOwnerGroup(owner);
        PdmSharedAttributeGroup group = handle.data();
        // A null id means the owner has no group. An id whose group cannot be obtained is left
        // alone: no substitute is made, and the owner adds nothing to groups or names.
        if (!group && handle.id().isNull()) {
            // The temporary id marks the group as provisional; doRedo skips groups whose id is
            // already persistent.
            group = PdmSharedAttributeGroup(new PdmAttributeGroup(newName, PdmTakeTemporaryId()));
            pairs->append(qMakePair(owner, group));
        }
        // Owners sharing a group yield one entry, named after the first of them. Two curve groups
        // A and B on the same group give one group and the name A.
        if (group && !groups->contains(group)) {
            groups->append(group);
            names->append(owner->name());
        }
        // Added for each non-null owner, even one whose group was not listed, so origins can be
        // longer than groups and can hold null entries.
        origins->append(owner->origin().data());
    }
}
} // namespace

void collectAttributeGroups(PdmDataManager *, const QList<PdmSharedWell> &wells, QList<WellAttrGroupPair> *pairs,
                            QList<PdmSharedAttributeGroup> *groups, QStringList *names,
                            QList<PdmSharedOrigin> *origins)
{
    CALL_STACK_SCOPE("collectAttributeGroups");
    propertiesCollect(wells, QCoreApplication::translate("WellPropertiesDlg", "Grupo de Atributos Global"), pairs,
                      groups, names, origins);
}

void collectAttributeGroups(PdmDataManager *, const QList<PdmSharedCurveGroup> &owners,
                            QList<CurveGroupAttrGroupPair> *pairs, QList<PdmSharedAttributeGroup> *groups,
                            QStringList *names, QList<PdmSharedOrigin> *origins)
{
    CALL_STACK_SCOPE("collectAttributeGroups");
    propertiesCollect(owners, QCoreApplication::translate("PropertiesUtils", "Grupo de Atributos"), pairs, groups,
                      names, origins);
}

// Returns true when the object has an origin on exit, either the one it had or a new one of
// unknown source type.
bool ensureOrigin(PdmDataManager *dataManager, const PdmSharedObject &object)
{
    CALL_STACK_SCOPE("ensureOrigin");
    if (!dataManager || !object)
        return false;
    PdmHandle<PdmOrigin> &handle = object->origin();
    if (handle.data())
        return true;
    // The object refers to an origin that could not be obtained; failing here keeps that reference
    // from being overwritten by a blank origin.
    if (!handle.id().isNull())
        return false;
    const PdmSharedOrigin origin = dataManager->createShared(new PdmOrigin());
    origin->setSrcType(PdmOrigin::Unknown);
    object->setOrigin(PdmHandle<PdmOrigin>(origin));
    return true;
}

PropertiesAttrGroupsSave::PropertiesAttrGroupsSave(PdmDataManager *dataManager, const QList<Pair> &pairs,
                                                   PdmuUndoCommand *parent)
    : PdmuUndoCommand(QString(), parent), m_dataManager(dataManager), m_pairs(pairs)
{
    CALL_STACK_SCOPE("PropertiesAttrGroupsSave::PropertiesAttrGroupsSave");
}

PropertiesAttrGroupsSave::~PropertiesAttrGroupsSave()
{
    CALL_STACK_SCOPE("PropertiesAttrGroupsSave::~PropertiesAttrGroupsSave");
}

void PropertiesAttrGroupsSave::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PropertiesAttrGroupsSave::doRedo");
    if (!m_dataManager)
        return;
    // A repeated redo must restore the very groups that undo removed, since other commands may
    // refer to them. It therefore replays m_attached and does not judge the pairs again.
    if (!firstTime) {
        for (const Pair &pair : m_attached) {
            m_dataManager->resurrectObject(pair.second, false);
            attach(pair.first, pair.second);
        }
        return;
    }
    // Groups left empty are never attached; an owner that meanwhile got a group keeps it.
    for (const Pair &pair : m_pairs) {
        // The attribute count is read now, not at construction, so edits made in the page in
        // between are counted. If an owner appears in two pairs, the first attach gives it a group
        // id and the second pair is skipped.
        const PdmSharedObject &owner = pair.first;
        const PdmSharedAttributeGroup &group = pair.second;
        if (!owner || !group || group->attributeCount() == 0 || !ownerGroupId(owner).isNull()
            || PdmIsPersistentId(group->id()))
            continue;
        // The temporary id is dropped and the group marked as new before it enters the object map,
        // and it is in the map before the owner refers to it.
        group->setId(PdmId());
        group->setNew(true);
        m_dataManager->addObjectToMap(group);
        attach(owner, group);
        m_attached.append(pair);
    }
    // The pairs have been decided once and for all; dropping them also releases the provisional
    // groups that stayed empty.
    m_pairs.clear();
}

void PropertiesAttrGroupsSave::undo()
{
    CALL_STACK_SCOPE("PropertiesAttrGroupsSave::undo");
    // Goes backwards so that the attachments are taken apart in the opposite order to that in
    // which they were made.
    for (int i = int(m_attached.size()) - 1; i >= 0; --i)
        detach(m_attached.at(i).first, m_attached.at(i).second);
}

PropertiesUtils::SaveAttrGroupsCommand::SaveAttrGroupsCommand(PdmDataManager *dataManager,
                                                              const QList<CurveGroupAttrGroupPair> &pairs,
                                                              PdmuUndoCommand *parent)
    : PropertiesAttrGroupsSave(dataManager, pairsOf(pairs), parent)
{
    CALL_STACK_SCOPE("PropertiesUtils::SaveAttrGroupsCommand::SaveAttrGroupsCommand");
}

PdmId PropertiesUtils::SaveAttrGroupsCommand::ownerGroupId(const PdmSharedObject &owner) const
{
    CALL_STACK_SCOPE("PropertiesUtils::SaveAttrGroupsCommand::ownerGroupId");
    const PdmSharedCurveGroup group = owner.objectCast<PdmCurveGroup>();
    // An owner that is not a curve group gets a non-null id, which doRedo reads as already having
    // a group, and so skips it.
    return group ? propertiesOwnerGroup(group).id() : PdmId(1);
}

void PropertiesUtils::SaveAttrGroupsCommand::attach(const PdmSharedObject &owner,
                                                    const PdmSharedAttributeGroup &group)
{
    CALL_STACK_SCOPE("PropertiesUtils::SaveAttrGroupsCommand::attach");
    const PdmSharedCurveGroup curveGroup = owner.objectCast<PdmCurveGroup>();
    if (!curveGroup)
        return;
    // The group is registered with the well, if there is one, as well as set on the curve group.
    // Detach has to undo both sides.
    if (const PdmSharedWell well = curveGroup->well())
        well->addAttributeGroup(PdmAttributeGroupHandle(group));
    curveGroup->setAttributeGroup(PdmAttributeGroupHandle(group));
}

void PropertiesUtils::SaveAttrGroupsCommand::detach(const PdmSharedObject &owner,
                                                    const PdmSharedAttributeGroup &group)
{
    CALL_STACK_SCOPE("PropertiesUtils::SaveAttrGroupsCommand::detach");
    const PdmSharedCurveGroup curveGroup = owner.objectCast<PdmCurveGroup>();
    if (!curveGroup)
        return;
    // With a well, the removal goes through it and takes the data manager along; without one, the
    // group is removed from the data manager directly. Either way the curve group's handle is
    // emptied afterwards.
    if (const PdmSharedWell well = curveGroup->well())
        well->removeAttributeGroup(PdmAttributeGroupHandle(group), m_dataManager);
    else if (m_dataManager)
        m_dataManager->removeObject(group);
    curveGroup->setAttributeGroup(PdmAttributeGroupHandle());
}
