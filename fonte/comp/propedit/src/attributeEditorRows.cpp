#include "attributeEditorRows.h"

#include "attributeTemplate.h"

#include "callStack.h"
#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmDataManager.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmuAttributeCommands.h"
#include "pdmuUndoCommand.h"
#include "qtNumberText.h"
#include "uniqueNameGenerator.h"
#include "unit.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace {

QString semanticTagOf(const PdmSharedAttribute &attribute)
{
    const PdmSharedSemantic semantic = attribute->semantic();
    return semantic ? semantic->tag() : QString();
}

bool isDateType(int typeId)
{
    return typeId == QMetaType::QDateTime || typeId == QMetaType::QDate;
}

// Identities in ascending order: the commands of one run come out the same every time.
QList<PdmId> sortedIds(const QSet<PdmId> &ids)
{
    QList<PdmId> list(ids.begin(), ids.end());
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

AttributeEditorRows::AttributeEditorRows(PdmDataManager *dataManager, const QList<PdmSharedAttributeGroup> &groups,
                                         const QStringList &labels, const QSet<QString> &reservedNames)
    : m_dataManager(dataManager), m_groups(groups), m_reservedNames(reservedNames)
{
    CALL_STACK_SCOPE("AttributeEditorRows::AttributeEditorRows");
    m_enabled = !m_groups.isEmpty() && !m_groups.contains(PdmSharedAttributeGroup());
    if (!m_enabled)
        return;
    const bool useLabels = labels.size() == m_groups.size();
    m_rows.reserve(m_groups.first()->attributeCount());
    m_rowOfName.reserve(m_groups.first()->attributeCount());
    qsizetype attributes = 0;
    for (const PdmSharedAttributeGroup &group : m_groups)
        attributes += group->attributeCount();
    m_groupOfAttribute.reserve(attributes);
    for (int i = 0; i < m_groups.size(); ++i) {
        const PdmSharedAttributeGroup &group = m_groups.at(i);
        m_groupLabels.insert(group->id(), useLabels ? labels.at(i) : group->name());
        for (const PdmSharedAttribute &attribute : group->attributes()) {
            if (!attribute || m_reservedNames.contains(attribute->name()))
                continue;
            const PdmId id = attribute->id();
            m_groupOfAttribute.insert(id, group->id());
            const QString name = attribute->name();
            const int existing = findRow(name);
            if (existing < 0) {
                addRow(name, attribute->description(), attribute->value(), attribute->unit().symbol(),
                       semanticTagOf(attribute), id);
                continue;
            }
            AttributeEditorRow &row = m_rows[existing];
            // An attribute without identity neither merges nor takes others in.
            if (id.isNull() || row.ids.isEmpty())
                continue;
            row.ids.append(id);
            row.descriptions.append(attribute->description());
            row.values.append(attribute->value());
            row.units.append(attribute->unit().symbol());
            row.semanticTags.append(semanticTagOf(attribute));
        }
    }
}

AttributeEditorRows::~AttributeEditorRows()
{
    CALL_STACK_SCOPE("AttributeEditorRows::~AttributeEditorRows");
}

int AttributeEditorRows::findRow(const QString &name) const
{
    CALL_STACK_SCOPE("AttributeEditorRows::findRow");
    if (name.isEmpty())
        return -1;
    return m_rowOfName.value(name, -1);
}

QSet<QString> AttributeEditorRows::attributeNames() const
{
    CALL_STACK_SCOPE("AttributeEditorRows::attributeNames");
    QSet<QString> names;
    names.reserve(m_rows.size());
    for (const AttributeEditorRow &row : m_rows) {
        if (!row.name.isEmpty())
            names.insert(row.name);
    }
    return names;
}

bool AttributeEditorRows::addRow(const QString &name, const QString &description, const QVariant &value,
                                 const QString &unit, const QString &semanticTag, PdmId id)
{
    CALL_STACK_SCOPE("AttributeEditorRows::addRow");
    if (m_reservedNames.contains(name) || findRow(name) >= 0)
        return false;
    AttributeEditorRow row;
    row.name = name;
    // Room for one element per edited group: merging the others in allocates nothing more.
    const qsizetype capacity = std::max<qsizetype>(1, m_groups.size());
    row.ids.reserve(capacity);
    row.values.reserve(capacity);
    row.units.reserve(capacity);
    row.semanticTags.reserve(capacity);
    row.descriptions.reserve(capacity);
    if (!id.isNull())
        row.ids.append(id);
    row.values.append(value);
    row.units.append(unit);
    row.semanticTags.append(semanticTag);
    row.descriptions.append(description);
    row.replicate = id.isNull();
    m_rows.append(std::move(row));
    if (!name.isEmpty())
        m_rowOfName.insert(name, int(m_rows.size()) - 1);
    return true;
}

void AttributeEditorRows::reindexNames()
{
    m_rowOfName.clear();
    for (int i = 0; i < m_rows.size(); ++i) {
        const QString &name = m_rows.at(i).name;
        if (!name.isEmpty() && !m_rowOfName.contains(name))
            m_rowOfName.insert(name, i);
    }
}

void AttributeEditorRows::removeRows(const QList<int> &rows)
{
    CALL_STACK_SCOPE("AttributeEditorRows::removeRows");
    QList<int> sorted = rows;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    // From the bottom, so that the numbers of the rows still to remove stay valid.
    for (auto it = sorted.crbegin(); it != sorted.crend(); ++it) {
        if (*it < 0 || *it >= m_rows.size())
            continue;
        for (PdmId id : m_rows.at(*it).ids)
            m_removedIds.insert(id);
        m_rows.removeAt(*it);
    }
    reindexNames();
}

bool AttributeEditorRows::editRows(const QList<int> &rows, const AttributeEditorEdit &edit)
{
    CALL_STACK_SCOPE("AttributeEditorRows::editRows");
    const bool any = edit.name || edit.description || edit.value || edit.unit;
    if (!any)
        return false;
    for (int r : rows) {
        if (r < 0 || r >= m_rows.size())
            continue;
        AttributeEditorRow &row = m_rows[r];
        if (edit.name)
            row.name = *edit.name;
        if (edit.description)
            std::fill(row.descriptions.begin(), row.descriptions.end(), *edit.description);
        if (edit.value)
            std::fill(row.values.begin(), row.values.end(), QVariant(*edit.value));
        if (edit.unit)
            std::fill(row.units.begin(), row.units.end(), *edit.unit);
        for (PdmId id : row.ids)
            m_changedIds.insert(id);
    }
    if (edit.name)
        reindexNames();
    return true;
}

bool AttributeEditorRows::isPartial(int row) const
{
    CALL_STACK_SCOPE("AttributeEditorRows::isPartial");
    const AttributeEditorRow &r = m_rows.at(row);
    return !r.ids.isEmpty() && r.ids.size() < m_groups.size();
}

QStringList AttributeEditorRows::columnTexts(int row, int column) const
{
    CALL_STACK_SCOPE("AttributeEditorRows::columnTexts");
    const AttributeEditorRow &r = m_rows.at(row);
    switch (column) {
    case AttributeValueColumn: {
        QStringList texts;
        texts.reserve(r.values.size());
        for (const QVariant &value : r.values)
            texts.append(value.toString());
        return texts;
    }
    case AttributeUnitColumn:
        return r.units;
    case AttributeSemanticColumn:
        return r.semanticTags;
    case AttributeDescriptionColumn:
        return r.descriptions;
    default:
        return QStringList{r.name};
    }
}

bool AttributeEditorRows::hasDifferentValues(int row, int column) const
{
    if (column <= AttributeNameColumn || column >= AttributeColumnCount || row < 0 || row >= m_rows.size())
        return false;
    const AttributeEditorRow &r = m_rows.at(row);
    auto anyDiffers = [](const QStringList &texts) {
        for (const QString &text : texts) {
            if (text != texts.first())
                return true;
        }
        return false;
    };
    switch (column) {
    case AttributeValueColumn:
        // Equal values of one type give one text; others are compared as texts (1 and "1").
        for (const QVariant &value : r.values) {
            const QVariant &first = r.values.first();
            if (value.typeId() == first.typeId()) {
                if (value == first)
                    continue;
                // Two unequal doubles (NaN aside) never print alike: no texts needed.
                if (value.typeId() == QMetaType::Double && !std::isnan(value.toDouble())
                    && !std::isnan(first.toDouble()))
                    return true;
            }
            if (value.toString() != first.toString())
                return true;
        }
        return false;
    case AttributeUnitColumn:
        return anyDiffers(r.units);
    case AttributeSemanticColumn:
        return anyDiffers(r.semanticTags);
    default:
        return anyDiffers(r.descriptions);
    }
}

int AttributeEditorRows::firstDifferentColumn(int row) const
{
    CALL_STACK_SCOPE("AttributeEditorRows::firstDifferentColumn");
    for (int column = AttributeNameColumn; column < AttributeColumnCount; ++column) {
        if (hasDifferentValues(row, column))
            return column;
    }
    return -1;
}

void AttributeEditorRows::setReplication(int row, bool replicate)
{
    CALL_STACK_SCOPE("AttributeEditorRows::setReplication");
    if (row >= 0 && row < m_rows.size())
        m_rows[row].replicate = replicate;
}

bool AttributeEditorRows::setSemantics(int row, const QStringList &tags, const QStringList &units)
{
    CALL_STACK_SCOPE("AttributeEditorRows::setSemantics");
    if (row < 0 || row >= m_rows.size())
        return false;
    AttributeEditorRow &r = m_rows[row];
    if (tags.size() != r.semanticTags.size() || units.size() != r.units.size() || tags.isEmpty())
        return false;
    r.semanticTags = tags;
    r.units = units;
    for (PdmId id : std::as_const(r.ids))
        m_changedIds.insert(id);
    return true;
}

QStringList AttributeEditorRows::mergeTemplate(const QList<AttributeTemplateLine> &lines)
{
    CALL_STACK_SCOPE("AttributeEditorRows::mergeTemplate");
    QSet<QString> incompatible;
    for (const AttributeTemplateLine &line : lines) {
        const PdmSharedSemantic semantic = line.tag.isEmpty() ? PdmSharedSemantic() : semanticOf(line.tag);
        const int index = findRow(line.name);
        if (index < 0) {
            if (m_reservedNames.contains(line.name))
                continue;
            if (!line.tag.isEmpty() && !semantic)
                incompatible.insert(line.name);
            addRow(line.name, line.description, QVariant(QString()), line.unit,
                   semantic ? semantic->tag() : QString());
            continue;
        }
        AttributeEditorRow &row = m_rows[index];
        const qsizetype n = row.descriptions.size();
        if (n == 0 || n > m_groups.size() || row.values.size() != n || row.units.size() != n ||
            row.semanticTags.size() != n || (!row.ids.isEmpty() && row.ids.size() != n))
            continue;
        for (qsizetype i = 0; i < n; ++i) {
            if (row.values.at(i).toString().isEmpty()) {
                row.descriptions[i] = line.description;
                row.units[i] = line.unit;
                row.semanticTags[i] = line.tag;
                continue;
            }
            bool failed = false;
            if (!line.description.isEmpty()) {
                if (row.descriptions.at(i).isEmpty())
                    row.descriptions[i] = line.description;
                else if (row.descriptions.at(i) != line.description)
                    failed = true;
            }
            const PdmSharedSemantic own = row.semanticTags.at(i).isEmpty() ? PdmSharedSemantic()
                                                                            : semanticOf(row.semanticTags.at(i));
            if (!line.unit.isEmpty()) {
                if (row.units.at(i).isEmpty()) {
                    if (PdmSemanticFitsUnit(own, line.unit))
                        row.units[i] = line.unit;
                    else
                        failed = true;
                } else if (!Unit(row.units.at(i)).canConvertTo(Unit(line.unit))) {
                    failed = true;
                }
            }
            if (!line.tag.isEmpty()) {
                if (!semantic) {
                    failed = true;
                } else if (!row.semanticTags.at(i).isEmpty()) {
                    if (own && own != semantic)
                        failed = true;
                } else if (typedValueFits(semantic->dataType(), row.values.at(i)) &&
                           PdmSemanticFitsUnit(semantic, row.units.at(i))) {
                    row.semanticTags[i] = line.tag;
                } else {
                    failed = true;
                }
            }
            if (failed)
                incompatible.insert(line.name);
        }
        for (PdmId id : std::as_const(row.ids))
            m_changedIds.insert(id);
    }
    QStringList names(incompatible.cbegin(), incompatible.cend());
    names.sort();
    return names;
}

PdmSharedSemantic AttributeEditorRows::semanticOf(const QString &tag) const
{
    PdmSemanticManager *semantics = m_dataManager ? m_dataManager->semanticManager() : nullptr;
    return semantics && !tag.isEmpty() ? semantics->semanticByTag(tag) : PdmSharedSemantic();
}

QVariant AttributeEditorRows::storedValue(const QVariant &typed, const PdmSharedAttribute &attribute)
{
    CALL_STACK_SCOPE("AttributeEditorRows::storedValue");
    if (!attribute || typed.typeId() != QMetaType::QString)
        return typed;
    const QString text = typed.toString().trimmed();
    if (text.isEmpty())
        return typed;
    const int stored = attribute->value().typeId();
    const PdmSharedSemantic semantic = attribute->semantic();
    const int semanticType = semantic ? semantic->dataType() : int(PdmSemantic::Undefined);
    if (isNumber(attribute->value()) || semanticType == PdmSemantic::Number) {
        // The table shows numbers with the configured decimal separator: both are read.
        double number = 0;
        if (qtReadNumber(text, &number))
            return QVariant(number);
    } else if (isDateType(stored) || semanticType == PdmSemantic::Date) {
        const QDateTime date = QDateTime::fromString(text, Qt::ISODate);
        if (date.isValid())
            return QVariant(date);
    }
    return typed;
}

bool AttributeEditorRows::typedValueFits(int dataType, const QVariant &value)
{
    if (dataType == PdmSemantic::Number && value.typeId() == QMetaType::QString && !value.toString().trimmed().isEmpty())
        return qtReadNumber(value.toString(), nullptr);
    return PdmIsValueOfType(dataType, value);
}

bool AttributeEditorRows::isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

void AttributeEditorRows::apply(PdmuUndoCommand *parent) const
{
    CALL_STACK_SCOPE("AttributeEditorRows::apply");
    if (!m_enabled || !m_dataManager)
        return;
    QSet<QString> tableNames;
    QHash<PdmId, QPair<int, int>> positions;
    QList<int> replicateRows;
    for (int r = 0; r < m_rows.size(); ++r) {
        const AttributeEditorRow &row = m_rows.at(r);
        tableNames.insert(row.name);
        for (int k = 0; k < row.ids.size(); ++k)
            positions.insert(row.ids.at(k), qMakePair(r, k));
        if (row.ids.isEmpty() || row.replicate)
            replicateRows.append(r);
    }
    const QList<PdmId> changed = sortedIds(m_changedIds);

    for (const PdmSharedAttributeGroup &group : m_groups) {
        // Removals first: a new row may take a removed name without a clash.
        QList<PdmSharedAttribute> removed;
        for (const PdmSharedAttribute &attribute : group->attributes()) {
            if (attribute && m_removedIds.contains(attribute->id()))
                removed.append(attribute);
        }
        for (const PdmSharedAttribute &attribute : removed)
            new PdmuDelAttributeCommand(m_dataManager, group, attribute, parent);

        for (PdmId id : changed) {
            if (m_groupOfAttribute.value(id) != group->id() || !positions.contains(id))
                continue;
            const PdmSharedAttribute attribute = m_dataManager->typedObject<PdmAttribute>(id);
            if (!attribute)
                continue;
            const auto [r, k] = positions.value(id);
            const AttributeEditorRow &row = m_rows.at(r);
            if (row.descriptions.size() <= k || row.values.size() <= k || row.units.size() <= k
                || row.semanticTags.size() <= k)
                continue;
            if (row.name != attribute->name()) {
                const PdmSharedAttribute other = group->attribute(row.name);
                if (other && other != attribute) {
                    QSet<QString> used = tableNames;
                    for (auto it = group->attributes().cbegin(); it != group->attributes().cend(); ++it)
                        used.insert(it.key());
                    new PdmuUpdAttrPropertiesCommand::SetName(other, makeUniqueName(used, other->name()), parent);
                }
                new PdmuUpdAttrPropertiesCommand::SetName(attribute, row.name, parent);
            }
            if (row.descriptions.at(k) != attribute->description())
                new PdmuUpdAttrPropertiesCommand::SetDescription(attribute, row.descriptions.at(k), parent);
            const QVariant value = storedValue(row.values.at(k), attribute);
            if (value != attribute->value())
                new PdmuUpdAttrPropertiesCommand::SetValue(attribute, value, parent);
            if (row.units.at(k) != attribute->unit().symbol())
                new PdmuUpdAttrPropertiesCommand::SetUnit(attribute, Unit(row.units.at(k)), parent);
            const PdmSharedSemantic semantic = semanticOf(row.semanticTags.at(k));
            if (semantic != attribute->semantic())
                new PdmuUpdAttrPropertiesCommand::SetSemantic(attribute, semantic, parent);
        }

        for (int r : replicateRows) {
            const AttributeEditorRow &row = m_rows.at(r);
            if (group->attribute(row.name) || row.values.isEmpty() || row.units.isEmpty()
                || row.descriptions.isEmpty() || row.semanticTags.isEmpty())
                continue;
            const PdmSharedAttribute attribute = m_dataManager->createShared(
                new PdmAttribute(row.name, row.values.first(), Unit(row.units.first()), PdmId()));
            attribute->setDescription(row.descriptions.first());
            attribute->setSemantic(semanticOf(row.semanticTags.first()));
            new PdmuAddAttributeCommand(m_dataManager, group, attribute, parent);
        }
    }
}
