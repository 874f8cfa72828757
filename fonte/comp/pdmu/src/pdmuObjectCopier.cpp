#include "pdmuObjectCopier.h"

#include "callStack.h"
#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmZone.h"
#include "pdmuSemanticCommands.h"

namespace {

bool pdmuObjectCopierExcluded(const QString &name, const QStringList &patterns)
{
    for (const QString &pattern : patterns) {
        if (name.startsWith(pattern) || name.endsWith(pattern))
            return true;
    }
    return false;
}

PdmNumericVector *pdmuObjectCopierVector(const PdmNumericDataHandle &handle)
{
    const PdmSharedNumericData data = handle.data();
    return data ? data->vector() : nullptr;
}

void pdmuObjectCopierAssign(PdmNumericVector *to, const PdmNumericVector *from)
{
    if (to && from)
        *to = *from;
}

} // namespace

PdmuObjectCopier::PdmuObjectCopier(PdmDataManager *destination, PdmuUndoCommand *semanticParent)
    : m_destination(destination), m_semanticParent(semanticParent)
{
    CALL_STACK_SCOPE("PdmuObjectCopier::PdmuObjectCopier");
}

PdmuObjectCopier::~PdmuObjectCopier()
{
    CALL_STACK_SCOPE("PdmuObjectCopier::~PdmuObjectCopier");
}

PdmSharedSemantic PdmuObjectCopier::findSemantic(const PdmSharedSemantic &source)
{
    CALL_STACK_SCOPE("PdmuObjectCopier::findSemantic");
    if (!source || !m_destination)
        return PdmSharedSemantic();
    const PdmSharedSemantic known = m_destination->semanticManager()->semanticByTag(source->tag());
    return known ? known : copySemantic(source);
}

PdmSharedSemantic PdmuObjectCopier::copySemantic(const PdmSharedSemantic &source,
                                                 const QStringList &excluded)
{
    CALL_STACK_SCOPE("PdmuObjectCopier::copySemantic");
    if (!source || !m_destination)
        return PdmSharedSemantic();
    // The ancestors first: the record of this semantic names its father.
    PdmSharedSemantic father;
    if (const PdmSharedSemantic sourceFather = source->father()) {
        father = m_destination->semanticManager()->semanticByTag(sourceFather->tag());
        if (!father)
            father = copySemantic(sourceFather, excluded);
    }
    const PdmSharedSemantic copy = m_destination->addSemantic(
        new PdmSemantic(source->name(), source->dataType(), source->tag(),
                        source->systemUseOnly(), true, source->associationType(), PdmId()));
    if (!copy)
        return copy;
    copy->setDescription(source->description());
    copy->setMnemOptions(source->mnemOptions());
    copy->setUnitAdjustScript(source->unitAdjustScript());
    copy->setUnitCategory(source->unitCategory());
    copy->setDefaultUnit(source->defaultUnit());
    if (father)
        copy->setFather(father, copy);
    copyObjectAttributes(source, copy, excluded);
    if (m_semanticParent)
        new PdmuAddSemanticCommand(m_destination, copy, m_semanticParent);
    return copy;
}

PdmSharedAttribute PdmuObjectCopier::copyAttribute(const PdmSharedAttribute &source,
                                                   const QStringList &excluded)
{
    CALL_STACK_SCOPE("PdmuObjectCopier::copyAttribute");
    if (!source || !m_destination)
        return PdmSharedAttribute();
    const PdmSharedAttribute copy = m_destination->createShared(
        new PdmAttribute(source->name(), source->value(), source->unit()));
    copy->setDescription(source->description());
    copy->setSemantic(findSemantic(source->semantic()));
    copyObjectAttributes(source, copy, excluded);
    return copy;
}

bool PdmuObjectCopier::copyObjectAttributes(const PdmSharedBaseObject &source,
                                            const PdmSharedBaseObject &destination,
                                            const QStringList &excluded)
{
    CALL_STACK_SCOPE("PdmuObjectCopier::copyObjectAttributes");
    if (!source || !destination)
        return false;
    bool result = true;
    auto *sourceObject = qobject_cast<PdmObject *>(source.data());
    auto *destinationObject = qobject_cast<PdmObject *>(destination.data());
    if (sourceObject && destinationObject) {
        for (const QString &name : sourceObject->objectAttributeGroupNames()) {
            if (pdmuObjectCopierExcluded(name, excluded))
                continue;
            const QSharedPointer<PdmBaseObject> group = sourceObject->objectAttributeGroup(name);
            if (!group) {
                result = false;
                continue;
            }
            const PdmSharedBaseObject copy = m_destination
                                                 ? m_destination->createShared(new PdmBaseObject())
                                                 : PdmSharedBaseObject(new PdmBaseObject());
            const QMap<QString, QVariant> &attrs = group->objectAttributes();
            for (auto it = attrs.cbegin(); it != attrs.cend(); ++it)
                copy->addObjectAttribute(it.key(), it.value());
            destinationObject->addObjectAttributeGroup(name, PdmBaseObjectHandle(copy));
        }
    }
    const QMap<QString, QVariant> attrs = source->objectAttributes();
    for (auto it = attrs.cbegin(); it != attrs.cend(); ++it) {
        if (!pdmuObjectCopierExcluded(it.key(), excluded))
            destination->addObjectAttribute(it.key(), it.value());
    }
    return result;
}

PdmSharedCurve PdmuObjectCopier::copyCurve(const PdmSharedCurve &source,
                                           const QStringList &excluded,
                                           const ReplacementValues &replacements)
{
    CALL_STACK_SCOPE("PdmuObjectCopier::copyCurve");
    if (!source || !m_destination)
        return PdmSharedCurve();
    source->loadData();
    PdmSharedCurve copy;
    if (auto *numeric = qobject_cast<PdmNumericCurve *>(source.data())) {
        auto *curve = new PdmNumericCurve(numeric->name(), m_destination);
        copy = m_destination->createShared<PdmCurve>(curve);
        curve->loadData();
        pdmuObjectCopierAssign(pdmuObjectCopierVector(curve->dataHandle()),
                               pdmuObjectCopierVector(numeric->dataHandle()));
        const auto replacement = replacements.constFind(source.data());
        if (replacement != replacements.cend())
            curve->setData(replacement.value());
        curve->setUnit(numeric->unit());
        curve->setNaValue(numeric->hasNa(), numeric->naValue());
    } else if (auto *text = qobject_cast<PdmTextCurve *>(source.data())) {
        auto *curve = new PdmTextCurve(text->name(), m_destination);
        copy = m_destination->createShared<PdmCurve>(curve);
        curve->loadData();
        const PdmSharedTextData from = text->dataHandle().data();
        const PdmSharedTextData to = curve->dataHandle().data();
        if (from && to)
            *to->vector() = *from->vector();
        curve->setNaValue(text->hasNa(), text->naValue());
    } else if (auto *scripted = qobject_cast<PdmScriptedNumericCurve *>(source.data())) {
        auto *curve = new PdmScriptedNumericCurve(scripted->name());
        copy = m_destination->createShared<PdmCurve>(curve);
        curve->setScript(scripted->script());
        curve->setUnit(scripted->unit());
        curve->setNaValue(scripted->hasNa(), scripted->naValue());
    } else if (auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(source.data())) {
        auto *curve = new PdmMultipleNumericCurve(multiple->dimensions(), multiple->name(),
                                                  m_destination);
        copy = m_destination->createShared<PdmCurve>(curve);
        curve->loadData();
        for (int d = 0; d < multiple->dimensions(); ++d) {
            pdmuObjectCopierAssign(pdmuObjectCopierVector(curve->dataHandle(d)),
                                   pdmuObjectCopierVector(multiple->dataHandle(d)));
            curve->setDimName(d, multiple->dimName(d));
            curve->setUnit(d, multiple->unit(d));
            curve->setNaValue(d, multiple->hasNa(d), multiple->naValue(d));
        }
    } else {
        return PdmSharedCurve();
    }
    copy->setDescription(source->description());
    copy->setSemantic(findSemantic(source->semantic()));
    copyObjectAttributes(source, copy, excluded);
    return copy;
}

PdmSharedAttributeGroup PdmuObjectCopier::copyAttributeGroup(const PdmSharedAttributeGroup &source)
{
    CALL_STACK_SCOPE("PdmuObjectCopier::copyAttributeGroup");
    // Rebuilt from the name and the attributes only.
    const PdmSharedAttributeGroup copy = m_destination->createShared(
        new PdmAttributeGroup(source->name()));
    for (const PdmSharedAttribute &attribute : source->attributeList())
        copy->addAttribute(copyAttribute(attribute));
    return copy;
}

PdmSharedCurveGroup PdmuObjectCopier::copyCurveGroup(const PdmSharedCurveGroup &source,
                                                     QStringList curveNames,
                                                     const QStringList &excluded,
                                                     const ReplacementValues &replacements)
{
    CALL_STACK_SCOPE("PdmuObjectCopier::copyCurveGroup");
    if (!source || !m_destination)
        return PdmSharedCurveGroup();
    source->loadData();
    const PdmSharedCurveGroup group = m_destination->createShared(
        new PdmCurveGroup(source->name()));
    const PdmSharedIndex sourceIndex = source->index();
    PdmSharedIndex index;
    if (auto *numeric = qobject_cast<PdmNumericIndex *>(sourceIndex.data())) {
        auto *copy = new PdmNumericIndex(numeric->name(), m_destination);
        index = m_destination->createShared<PdmIndex>(copy);
        copy->loadData();
        pdmuObjectCopierAssign(copy->dataVector(), numeric->dataVector());
        copy->setSemantic(findSemantic(numeric->semantic()));
        copy->setSpacing(numeric->spacing());
        copy->setDescription(numeric->description());
        copy->setUnit(numeric->unit());
        if (numeric->hasMeasureDatum())
            copy->setMeasureDatum(numeric->measureDatum(), true);
    } else if (auto *sequential = qobject_cast<PdmSequentialIndex *>(sourceIndex.data())) {
        auto *copy = new PdmSequentialIndex(sequential->name(), PdmId());
        index = m_destination->createShared<PdmIndex>(copy);
        copy->setSemantic(findSemantic(sequential->semantic()));
        copy->setNumPoints(sequential->numValues());
    } else if (auto *interval = qobject_cast<PdmIntervalIndex *>(sourceIndex.data())) {
        auto *copy = new PdmIntervalIndex(interval->name(), m_destination);
        index = m_destination->createShared<PdmIndex>(copy);
        copy->loadData();
        pdmuObjectCopierAssign(copy->topVector(), interval->topVector());
        pdmuObjectCopierAssign(copy->baseVector(), interval->baseVector());
        copy->setSemantic(findSemantic(interval->semantic()));
        copy->setDescription(interval->description());
        copy->setUnit(interval->unit());
        if (interval->hasMeasureDatum())
            copy->setMeasureDatum(interval->measureDatum(), true);
    } else {
        m_destination->removeObject(group);
        return PdmSharedCurveGroup();
    }
    group->setIndex(index, group);
    copyObjectAttributes(sourceIndex, index, excluded);

    if (const PdmSharedAttributeGroup attributes = source->attributeGroup().data())
        group->setAttributeGroup(PdmAttributeGroupHandle(copyAttributeGroup(attributes)));

    const PdmCurveGroup::CurveMap &curves = source->curves();
    for (auto it = curves.constBegin(); it != curves.constEnd(); ++it) {
        if (!curveNames.contains(it.key()))
            continue;
        const PdmSharedCurve copy = copyCurve(it.value(), excluded, replacements);
        if (!copy)
            continue;
        group->addCurve(copy, group);
        if (const auto scripted = copy.objectCast<PdmScriptedNumericCurve>()) {
            for (const QString &name : copyScriptedCurveInputs(source, group, scripted))
                curveNames.removeAll(name);
        }
    }
    copyObjectAttributes(source, group, excluded);
    return group;
}

QStringList PdmuObjectCopier::copyScriptedCurveInputs(const PdmSharedCurveGroup &sourceGroup,
                                                      const PdmSharedCurveGroup &destinationGroup,
                                                      const PdmSharedScriptedNumericCurve &copy)
{
    CALL_STACK_SCOPE("PdmuObjectCopier::copyScriptedCurveInputs");
    QStringList copied;
    if (!sourceGroup || !destinationGroup || !copy)
        return copied;
    const auto source = sourceGroup->curve(copy->name()).objectCast<PdmScriptedNumericCurve>();
    if (!source)
        return copied;
    const PdmSharedAttributeGroup sourceAttributes = sourceGroup->attributeGroup().data();
    const PdmSharedAttributeGroup destinationAttributes = destinationGroup->attributeGroup().data();
    PdmScriptSymbolMap table;
    const PdmScriptSymbolMap symbols = source->symbols();
    for (auto it = symbols.cbegin(); it != symbols.cend(); ++it) {
        PdmSharedAttribute sourceAttribute;
        if (sourceAttributes) {
            for (const PdmSharedAttribute &a : sourceAttributes->attributeList()) {
                if (a && a->id() == it.value().id)
                    sourceAttribute = a;
            }
        }
        if (sourceAttribute) {
            const PdmSharedAttribute there = destinationAttributes
                                                 ? destinationAttributes->attribute(sourceAttribute->name())
                                                 : PdmSharedAttribute();
            if (there)
                table.insert(it.key(), PdmScriptSymbol{there->id(), there->unit()});
            continue;
        }
        const PdmSharedCurve input = sourceGroup->curveById(it.value().id);
        if (!input)
            continue;
        if (const PdmSharedCurve there = destinationGroup->curve(input->name())) {
            if (auto *n = qobject_cast<PdmNumericCurve *>(there.data()))
                table.insert(it.key(), PdmScriptSymbol{there->id(), n->unit()});
            else if (auto *s = qobject_cast<PdmScriptedNumericCurve *>(there.data()))
                table.insert(it.key(), PdmScriptSymbol{there->id(), s->unit()});
            continue;
        }
        const PdmSharedCurve inputCopy = copyCurve(input);
        if (!inputCopy)
            continue;
        destinationGroup->addCurve(inputCopy, destinationGroup);
        copied.append(inputCopy->name());
        if (auto *n = qobject_cast<PdmNumericCurve *>(inputCopy.data())) {
            table.insert(it.key(), PdmScriptSymbol{inputCopy->id(), n->unit()});
        } else if (const auto s = inputCopy.objectCast<PdmScriptedNumericCurve>()) {
            copied += copyScriptedCurveInputs(sourceGroup, destinationGroup, s);
            table.insert(it.key(), PdmScriptSymbol{inputCopy->id(), s->unit()});
        }
    }
    copy->setSymbols(table, m_destination);
    return copied;
}

PdmSharedWell PdmuObjectCopier::copyWell(const PdmSharedWell &source,
                                         const QMap<QString, QStringList> &curvesByGroup,
                                         const QStringList &excluded,
                                         const ReplacementValues &replacements)
{
    CALL_STACK_SCOPE("PdmuObjectCopier::copyWell");
    if (!source || !m_destination)
        return PdmSharedWell();
    const PdmSharedWell well = m_destination->createShared(new PdmWell(source->name()));
    bool exists = false;
    const bool land = source->isLand(&exists);
    if (exists)
        well->setIsLand(land);
    well->setProjection(source->projection());
    well->setPseudoWell(source->isPseudoWell());
    well->setReclassification(source->reclassification());
    double value = 0.0;
    Unit unit;
    if (source->bathymetry(&value, &unit))
        well->setBathymetry(value, unit);
    if (source->groundElevation(&value, &unit))
        well->setGroundElevation(value, unit);
    well->setPos(source->x(), source->y());
    if (source->rotaryTable(&value, &unit))
        well->setRotaryTable(value, unit);
    PdmDepthVisualizationMode mode;
    if (source->workDatum(&mode))
        well->setWorkDatum(mode);

    QMap<const PdmAttributeGroup *, PdmSharedAttributeGroup> copiedGroupAttributes;
    for (const PdmCurveGroupHandle &handle : source->curveGroups()) {
        const PdmSharedCurveGroup group = handle.data();
        if (!group || !curvesByGroup.contains(group->name()))
            continue;
        const PdmSharedCurveGroup copy = copyCurveGroup(group, curvesByGroup.value(group->name()),
                                                        excluded, replacements);
        if (!copy)
            continue;
        well->addCurveGroup(PdmCurveGroupHandle(copy), well);
        const PdmSharedAttributeGroup from = group->attributeGroup().data();
        const PdmSharedAttributeGroup to = copy->attributeGroup().data();
        if (from && to)
            copiedGroupAttributes.insert(from.data(), to);
    }
    for (const PdmAttributeGroupHandle &handle : source->attributeGroups()) {
        const PdmSharedAttributeGroup group = handle.data();
        if (!group)
            continue;
        const auto known = copiedGroupAttributes.constFind(group.data());
        if (known != copiedGroupAttributes.cend())
            well->addAttributeGroup(PdmAttributeGroupHandle(known.value()));
        else if (group->attributeCount() > 0)
            well->addAttributeGroup(PdmAttributeGroupHandle(copyAttributeGroup(group)));
    }
    const PdmSharedAttributeGroup global = source->globalAttributeGroup().data();
    if (global && global->attributeCount() > 0)
        well->setGlobalAttributeGroup(PdmAttributeGroupHandle(copyAttributeGroup(global)));
    for (const PdmZoneHandle &handle : source->zones()) {
        const PdmSharedZone zone = handle.data();
        if (!zone)
            continue;
        const PdmSharedZone copy = m_destination->createShared(new PdmZone(zone->name()));
        copy->setLimits(zone->first(), zone->last());
        copy->setUnit(zone->unit());
        copy->setWell(well);
        if (const PdmSharedAttributeGroup attributes = zone->attributeGroup().data())
            copy->setAttributeGroup(PdmAttributeGroupHandle(copyAttributeGroup(attributes)));
        well->addZone(PdmZoneHandle(copy), well);
    }
    copyObjectAttributes(source, well, excluded);
    return well;
}
