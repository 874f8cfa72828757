#include "pdmLuaAttributeGroup.h"

#include "pdmDataManager.h"
#include "pdmLuaAttribute.h"
#include "pdmLuaHelpers.h"
#include "pdmLuaRecorder.h"
#include "pdmLuaRestore.h"
#include "pdmSemanticManager.h"

#include <QObject>

namespace {

const char pdmLuaAttributeGroupKey = 0;

const PdmLuaMethod<PdmLuaAttributeGroup> pdmLuaAttributeGroupRead[] = {
    {"name", &PdmLuaAttributeGroup::name},
    {"attributeMap", &PdmLuaAttributeGroup::attributeMap},
    {"attribute", &PdmLuaAttributeGroup::attribute},
    {"findAttributeByTag", &PdmLuaAttributeGroup::findAttributeByTag},
    {nullptr, nullptr}};

const PdmLuaMethod<PdmLuaAttributeGroup> pdmLuaAttributeGroupWrite[] = {
    {"setName", &PdmLuaAttributeGroup::setName},
    {"addAttribute", &PdmLuaAttributeGroup::addAttribute},
    {"removeAttribute", &PdmLuaAttributeGroup::removeAttribute},
    {nullptr, nullptr}};

// The registered attribute group other than group that holds the attribute; null when none.
PdmSharedAttributeGroup pdmLuaAttributeGroupHolding(PdmDataManager *dm, const PdmSharedAttribute &attribute,
                                                    const PdmSharedAttributeGroup &group)
{
    if (!dm || !attribute)
        return PdmSharedAttributeGroup();
    const PdmDataManager::Registry &registry = dm->registry();
    for (auto it = registry.constBegin(); it != registry.constEnd(); ++it) {
        const PdmSharedAttributeGroup holder = it.value().toStrongRef().objectCast<PdmAttributeGroup>();
        if (holder && holder != group && holder->attribute(attribute->name()) == attribute)
            return holder;
    }
    return PdmSharedAttributeGroup();
}

// The group out of the registry that holds the attribute: one of a well the run removed, which
// took its groups out of the registry with it, a group the run removed from its well, or one it
// replaced (a global group, the project's). Null when none holds it.
PdmSharedAttributeGroup pdmLuaAttributeGroupOfRemovedWell(PdmLuaRecorder *recorder, const PdmSharedAttribute &attribute,
                                                          const PdmSharedAttributeGroup &group)
{
    if (!recorder || !attribute)
        return PdmSharedAttributeGroup();
    const auto holds = [&](const PdmSharedAttributeGroup &holder) {
        return holder && holder != group && holder->attribute(attribute->name()) == attribute;
    };
    for (const QSharedPointer<PdmBaseObject> &owner : recorder->removedOwners()) {
        if (const PdmSharedAttributeGroup replaced = owner.objectCast<PdmAttributeGroup>(); holds(replaced))
            return replaced;
        const PdmSharedWell well = owner.objectCast<PdmWell>();
        if (!well)
            continue;
        QList<PdmAttributeGroupHandle> handles = well->attributeGroups();
        handles.append(well->globalAttributeGroup());
        for (const PdmAttributeGroupHandle &handle : std::as_const(handles)) {
            const PdmSharedAttributeGroup holder = handle.data();
            if (holds(holder))
                return holder;
        }
    }
    return PdmSharedAttributeGroup();
}

} // namespace

PdmLuaAttributeGroup::PdmLuaAttributeGroup(const PdmAttributeGroupHandle &group)
    : PdmLuaHandle<PdmAttributeGroup>(group)
{
    CALL_STACK_SCOPE("PdmLuaAttributeGroup::PdmLuaAttributeGroup");
}

PdmLuaAttributeGroup::~PdmLuaAttributeGroup()
{
    CALL_STACK_SCOPE("PdmLuaAttributeGroup::~PdmLuaAttributeGroup");
}

const void *PdmLuaAttributeGroup::typeKey() const
{
    CALL_STACK_SCOPE("PdmLuaAttributeGroup::typeKey");
    return &pdmLuaAttributeGroupKey;
}

void PdmLuaAttributeGroup::registerMethods(lua_State *L, int metatableIndex, int rights)
{
    CALL_STACK_SCOPE("PdmLuaAttributeGroup::registerMethods");
    pdmLuaRegisterClass<PdmLuaAttributeGroup>(
        L, metatableIndex, rights, pdmLuaAttributeGroupRead, pdmLuaAttributeGroupWrite,
        &PdmLuaHandle<PdmAttributeGroup>::handleIndexMetamethod<PdmLuaAttributeGroup>, "createAttributeGroup",
        &PdmLuaAttributeGroup::create);
}

int PdmLuaAttributeGroup::name(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaAttributeGroup::name");
    c.pushString(data()->name());
    return 1;
}

int PdmLuaAttributeGroup::attributeMap(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaAttributeGroup::attributeMap");
    pdmLuaPushMap(c, data()->attributes(),
                  [&c](const PdmSharedAttribute &attribute) { c.pushProxy(new PdmLuaAttribute(attribute)); });
    return 1;
}

int PdmLuaAttributeGroup::attribute(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaAttributeGroup::attribute");
    QString attributeName;
    if (!c.checkString(2, &attributeName))
        return 0;
    const PdmSharedAttribute found = data()->attribute(attributeName);
    if (!found)
        return 0;
    c.pushProxy(new PdmLuaAttribute(found));
    return 1;
}

int PdmLuaAttributeGroup::findAttributeByTag(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaAttributeGroup::findAttributeByTag");
    const PdmSharedSemantic semantic = pdmLuaTagArgs(c);
    if (!semantic)
        return 0;
    QList<PdmSharedAttribute> found;
    data()->findAttributesBySemantic(semantic, &found, false);
    pdmLuaPushList(c, found,
                   [&c](const PdmSharedAttribute &attribute) { c.pushProxy(new PdmLuaAttribute(attribute)); });
    return 1;
}

int PdmLuaAttributeGroup::setName(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaAttributeGroup::setName");
    const auto owner = data();
    return pdmLuaSetText(
        c, id(), [owner]() { return owner->name(); }, [owner](const QString &v) { owner->setName(v); });
}

int PdmLuaAttributeGroup::addAttribute(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaAttributeGroup::addAttribute");
    PdmLuaAttribute *luaAttribute = dynamic_cast<PdmLuaAttribute *>(luaToProxyObject(c.L, 2));
    if (!luaAttribute)
        return c.fail(QObject::tr("addAttribute() chamada com atributo inválido"));
    if (!c.checkWriteAccess(luaAttribute->id()) || !c.checkSameObjectKind(id(), luaAttribute->id()))
        return 0;
    const PdmSharedAttributeGroup group = data();
    const PdmSharedAttribute added = luaAttribute->attribute();
    if (group->attribute(added->name()) == added)
        return 0;
    // Another attribute of that name would refuse it after the rename.
    if (group->attribute(pdmLuaJoinName(c, added->name())))
        return c.fail(QObject::tr("Erro adicionando atributo ao grupo de atributos %1.").arg(group->name()));
    if (!pdmLuaTakeJoinName(c))
        return 0;
    PdmDataManager *dm = c.dataManager();
    // An attribute of another group of the model moves: it belongs to one group only.
    PdmDataManager *outside = pdmLuaOutOfRegistry(dm, added, group->id());
    PdmSharedAttributeGroup oldGroup = pdmLuaAttributeGroupHolding(dm, added, group);
    // One still registered may sit in such a group too: the run moved it there after the group
    // left the registry.
    if (!oldGroup)
        oldGroup = pdmLuaAttributeGroupOfRemovedWell(c.recorder(), added, group);
    if (!group->addAttribute(added))
        return c.fail(QObject::tr("Erro adicionando atributo ao grupo de atributos %1.").arg(group->name()));
    pdmLuaReturnToRegistry(added, outside);
    if (oldGroup) {
        oldGroup->removeAttributeObject(added);
        if (PdmLuaRecorder *recorder = c.recorder()) {
            recorder->noteMoved(added);
            // One that came back into the registry with the move leaves it again on undo; one
            // that was registered is again, though a later step's undo took its new group out
            // of the registry with what that group held.
            recorder->add(
                [group, oldGroup, added, outside, dm]() {
                    group->removeAttributeObject(added);
                    oldGroup->addAttribute(added);
                    if (outside && outside->isRegistered(added->id()))
                        outside->removeObject(added);
                    else if (!outside)
                        pdmLuaReturnToRegistry(added, dm);
                },
                [group, oldGroup, added, outside]() {
                    oldGroup->removeAttributeObject(added);
                    group->addAttribute(added);
                    pdmLuaReturnToRegistry(added, outside);
                });
        }
        return 0;
    }
    // One the join brought back into the registry comes back on redo too (see pdmLuaJoinOwner).
    PdmLuaRecorder *recorder = pdmLuaRecorderFor(c, id());
    if (!recorder && outside && outside->isRegistered(added->id()))
        recorder = c.recorder();
    if (recorder) {
        recorder->add([group, added, outside]() { group->removeAttributeObject(added, outside); },
                      [group, added, outside]() {
                          pdmLuaReturnToRegistry(added, outside);
                          group->addAttribute(added);
                      });
    }
    return 0;
}

int PdmLuaAttributeGroup::removeAttribute(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaAttributeGroup::removeAttribute");
    PdmLuaAttribute *luaAttribute = dynamic_cast<PdmLuaAttribute *>(luaToProxyObject(c.L, 2));
    if (!luaAttribute)
        return c.fail(QObject::tr("removeAttribute() chamada com atributo inválido"));
    PdmDataManager *dm = nullptr;
    if (!c.checkDataManager(3, &dm) || !c.checkWriteAccess(luaAttribute->id()))
        return 0;
    const PdmSharedAttributeGroup group = data();
    const PdmSharedAttribute removed = group->attribute(luaAttribute->attribute()->name());
    if (!removed)
        return 0;
    // Its undo after a save writes it again, with what of it is still only in the file.
    QString error;
    if (pdmLuaRecorderForRemoval(c, id(), removed->id()) && !pdmuLoadSubtree(removed, &error))
        return c.fail(QObject::tr("Erro carregando dados do objeto %1\n%2.").arg(pdmLuaIdText(removed->id()), error));
    group->removeAttributeObject(removed, dm);
    if (PdmLuaRecorder *recorder = pdmLuaRecorderForRemoval(c, id(), removed->id())) {
        recorder->add(
            [group, removed, dm]() {
                pdmLuaReturnToRegistry(removed, dm);
                group->addAttribute(removed);
            },
            [group, removed, dm]() { group->removeAttributeObject(removed, dm); });
    }
    return 0;
}

int PdmLuaAttributeGroup::create(lua_State *L)
{
    return pdmLuaCreateHandleObject<PdmLuaAttributeGroup, PdmAttributeGroup>(L);
}

int pdmLuaPushOwnedAttributeGroup(PdmLuaCall &c, const PdmAttributeGroupHandle &group)
{
    CALL_STACK_SCOPE("pdmLuaPushOwnedAttributeGroup");
    if (group.id().isNull())
        return 0;
    // Loaded before the script's copy is made: a copy of a handle not loaded loads on its own,
    // and once the owner had replaced the group (out of the registry) it read a second object.
    group.data();
    c.pushProxy(new PdmLuaAttributeGroup(group));
    return 1;
}
