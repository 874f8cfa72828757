#include "zoneWellManager.h"

#include "callStack.h"
#include "dataActionDialogs.h"
#include "luaSandbox.h"
#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmDataManager.h"
#include "pdmLuaObject.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmZone.h"
#include "pdmuAttributeCommands.h"
#include "pdmuAttributeGroupCommands.h"
#include "pdmuUndoManager.h"
#include "pdmuZoneCommands.h"
#include "petroPhysicalAnalysis.h"

#include <memory>

namespace {
const char zoneDefaultGroupName[] = "petroPhysZoneDefParams";
}

ZoneWellManager::ZoneWellManager(const PdmSharedWell &well, const PdmSharedProject &project,
                                 PdmDataManager *dataManager)
    : m_well(well), m_project(project), m_dataManager(dataManager)
{
    CALL_STACK_SCOPE("ZoneWellManager::ZoneWellManager");
    if (!m_well)
        return;
    for (const PdmZoneHandle &handle : m_well->zones()) {
        if (const PdmSharedZone zone = handle.data())
            m_zoneNames.append(zone->name());
    }
    connect(m_well.data(), &PdmWell::zoneAdded, this, &ZoneWellManager::zoneAdded);
    connect(m_well.data(), &PdmWell::zoneRemoved, this, &ZoneWellManager::zoneRemoved);
}

ZoneWellManager::~ZoneWellManager() = default;

QStringList ZoneWellManager::zoneNames() const
{
    return m_zoneNames;
}

PdmSharedAttributeGroup ZoneWellManager::defaultParamsGroup() const
{
    return m_defaultGroup;
}

void ZoneWellManager::zoneAdded(const PdmZoneHandle &handle)
{
    CALL_STACK_SCOPE("ZoneWellManager::zoneAdded");
    if (const PdmSharedZone zone = handle.data())
        m_zoneNames.append(zone->name());
}

void ZoneWellManager::zoneRemoved(const PdmZoneHandle &handle)
{
    CALL_STACK_SCOPE("ZoneWellManager::zoneRemoved");
    if (const PdmSharedZone zone = handle.data())
        m_zoneNames.removeAll(zone->name());
}

// A zone name may not be another zone's nor an attribute group's of the well (the zone's own
// group takes its name).
bool ZoneWellManager::nameTaken(const QString &name) const
{
    CALL_STACK_SCOPE("ZoneWellManager::nameTaken");
    if (m_zoneNames.contains(name))
        return true;
    for (const PdmAttributeGroupHandle &handle : m_well->attributeGroups()) {
        const PdmSharedAttributeGroup group = handle.data();
        if (group && group->name() == name)
            return true;
    }
    const PdmSharedAttributeGroup global = m_well->globalAttributeGroup().data();
    return global && global->name() == name;
}

bool ZoneWellManager::createZone(const QString &givenName)
{
    CALL_STACK_SCOPE("ZoneWellManager::createZone");
    if (!m_well || !m_dataManager)
        return false;
    QString name = givenName.trimmed();
    if (name.isEmpty()) {
        QString prompt;
        if (!m_zoneNames.isEmpty())
            prompt = tr("Zonas existentes: %1 \n\n").arg(m_zoneNames.join(QLatin1String(", ")));
        prompt += tr("Nome da nova zona: ");
        // An empty or taken answer asks again; cancel ends with no name.
        while (true) {
            QString answer;
            if (!DataActionDialogs::instance()->getText(tr("Criar zona..."), prompt, QStringList(), &answer))
                return false;
            answer = answer.trimmed();
            if (!answer.isEmpty() && !nameTaken(answer)) {
                name = answer;
                break;
            }
        }
    }
    if (name.isEmpty() || nameTaken(name))
        return false;

    auto parent = std::make_unique<PdmuUndoCommand>(tr("Adição de nova zona"));
    m_defaultGroup = findDefaultParamsGroup();
    if (!m_defaultGroup) {
        // Built once per well, from the scripts' tables; undoing the first zone takes it too.
        m_defaultGroup = createDefaultParamsGroup();
        new PdmuAddAttrGroupCommand(m_dataManager, m_well, m_defaultGroup, parent.get());
    }
    const PdmSharedAttributeGroup group = m_dataManager->createShared(new PdmAttributeGroup(name));
    new PdmuAddAttrGroupCommand(m_dataManager, m_well, group, parent.get());
    copyAttributes(m_defaultGroup, group, parent.get());
    const PdmSharedZone zone = m_dataManager->createShared(new PdmZone(name));
    new PdmuAddZoneCommand(zone, m_well, group, m_dataManager, parent.get());
    PdmuUndoManager::instance()->pushCommand(parent.release());
    return true;
}

void ZoneWellManager::removeZone(const PdmSharedZone &zone, PdmuUndoCommand *parent)
{
    CALL_STACK_SCOPE("ZoneWellManager::removeZone");
    if (!zone || !parent)
        return;
    if (const PdmSharedAttributeGroup group = zone->attributeGroup().data()) {
        const PdmAttributeGroup::AttributeMap attributes = group->attributes();
        for (const PdmSharedAttribute &attribute : attributes)
            new PdmuDelAttributeCommand(m_dataManager, group, attribute, parent);
        new PdmuDelAttrGroupCommand(m_dataManager, m_well, group, parent);
    }
    new PdmuDelZoneCommand(m_dataManager, zone, parent);
}

PdmSharedAttributeGroup ZoneWellManager::findDefaultParamsGroup() const
{
    CALL_STACK_SCOPE("ZoneWellManager::findDefaultParamsGroup");
    for (const PdmAttributeGroupHandle &handle : m_well->attributeGroups()) {
        const PdmSharedAttributeGroup group = handle.data();
        if (group && group->name() == QLatin1String(zoneDefaultGroupName))
            return group;
    }
    return PdmSharedAttributeGroup();
}

// The default group, registered but not yet in the well: the parameters of the scripts' tables. Without an
// environment the group stays empty (no message, as the tables then read empty).
PdmSharedAttributeGroup ZoneWellManager::createDefaultParamsGroup()
{
    CALL_STACK_SCOPE("ZoneWellManager::createDefaultParamsGroup");
    const PdmSharedAttributeGroup group =
        m_dataManager->createShared(new PdmAttributeGroup(QLatin1String(zoneDefaultGroupName)));
    SandboxedLuaEnv env;
    QString error;
    if (petroPrepareEnvironment(&env, m_project, m_dataManager, PDML_READ_ONLY, PDML_NO_UNDO, &error)) {
        getWellParams(petroReadStringTable(&env, QStringLiteral("petroZoneParams")), group);
        setExtraParams(petroReadStringTable(&env, QStringLiteral("petroZoneModels")), group);
    }
    return group;
}

QList<PdmSharedAttribute> ZoneWellManager::buildZoneParams(const Pairs &pairs, const PdmSharedAttributeGroup &source,
                                                           const PdmSharedAttributeGroup &target) const
{
    CALL_STACK_SCOPE("ZoneWellManager::buildZoneParams");
    QList<PdmSharedAttribute> built;
    PdmSemanticManager *semantics = m_dataManager->semanticManager();
    for (const auto &pair : pairs) {
        const PdmSharedSemantic semantic = semantics->semanticByTag(pair.second);
        if (!semantic)
            continue;
        PdmSharedAttribute attribute = target->attribute(pair.first);
        if (!attribute) {
            attribute = m_dataManager->createShared(new PdmAttribute(pair.first, QVariant(), Unit()));
            built.append(attribute);
        }
        QList<PdmSharedAttribute> found;
        if (source)
            source->findAttributesBySemantic(semantic, &found, true);
        attribute->setName(pair.first);
        if (found.isEmpty()) {
            attribute->setUnit(semantic->defaultUnit());
        } else {
            attribute->setValue(found.first()->value());
            attribute->setUnit(found.first()->unit());
        }
        attribute->setSemantic(semantic);
    }
    return built;
}

void ZoneWellManager::getWellParams(const Pairs &pairs, const PdmSharedAttributeGroup &group)
{
    CALL_STACK_SCOPE("ZoneWellManager::getWellParams");
    const PdmSharedAttributeGroup source = m_well->globalAttributeGroup().data();
    for (const PdmSharedAttribute &attribute : buildZoneParams(pairs, source, group))
        group->addAttribute(attribute);
}

bool ZoneWellManager::setExtraParams(const Pairs &pairs, const PdmSharedAttributeGroup &group)
{
    CALL_STACK_SCOPE("ZoneWellManager::setExtraParams");
    PdmSemanticManager *semantics = m_dataManager->semanticManager();
    for (const auto &pair : pairs) {
        const QStringList parts = pair.second.split(QLatin1Char(','), Qt::SkipEmptyParts);
        const PdmSharedSemantic semantic = semantics->semanticByTag(pair.first);
        if (!semantic)
            continue;
        const PdmSharedAttribute attribute = m_dataManager->createShared(
            new PdmAttribute(QStringLiteral("SatEq"), parts.join(QLatin1Char(',')), Unit(semantic->unitCategory())));
        attribute->setSemantic(semantic);
        group->addAttribute(attribute);
    }
    return true;
}

void ZoneWellManager::copyAttributes(const PdmSharedAttributeGroup &source, const PdmSharedAttributeGroup &target,
                                     PdmuUndoCommand *parent)
{
    CALL_STACK_SCOPE("ZoneWellManager::copyAttributes");
    if (!source)
        return;
    const PdmAttributeGroup::AttributeMap attributes = source->attributes();
    for (const PdmSharedAttribute &attribute : attributes) {
        const PdmSharedAttribute copy = m_dataManager->createShared(
            new PdmAttribute(attribute->name(), attribute->value(), attribute->unit()));
        new PdmuAddAttributeCommand(m_dataManager, target, copy, parent);
        new PdmuUpdAttrPropertiesCommand::SetSemantic(copy, attribute->semantic(), parent);
    }
}
