/*
 * Keeps lithology mappings in the project, each as a curve group named after the mapping plus a
 * suffix, with lithology ids as index and external codes and names as curves. An attribute of the
 * control group lists the saved names. Loading goes from that list to the groups and then to the
 * catalogue, and saving goes the opposite way. Both directions share m_mappingGroups, which ties a
 * name to its group and is the source of the list.
 */
#include "lithologyManager.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmQuery.h"

#include <cmath>

namespace {

const char *const kMapSuffix = ".map";

// The names listed in "saved_mappings", empty parts dropped.
QStringList liSavedNames(const PdmSharedCurveGroup &control)
{
    if (!control)
        return QStringList();
    return control->objectAttribute(QStringLiteral("saved_mappings")).toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
}

} // namespace

PdmSharedCurveGroup LithologyManager::findMappingGroup(const QString &name, QString *errors) const
{
    const QString groupName = name + QLatin1String(kMapSuffix);
    // The project's own groups are tried first, and the query runs only when none of them has the
    // name.
    for (const PdmCurveGroupHandle &handle : m_project ? m_project->curveGroups() : QList<PdmCurveGroupHandle>()) {
        const PdmSharedCurveGroup g = handle.data();
        if (g && g->name() == groupName)
            return g;
    }
    return PdmQuery::findProjectCurveGroup(m_project, m_dataManager, groupName, errors);
}

void LithologyManager::loadMappingTables(QString &error)
{
    CALL_STACK_SCOPE("LithologyManager::loadMappingTables");
    for (const QString &name : liSavedNames(m_controlGroup)) {
        QString own;
        const PdmSharedCurveGroup group = findMappingGroup(name, &own);
        if (!group || !group->loadData(&own)) {
            // A table that fails is reported and skipped, and the others still load.
            error += tr("\n Erro ao carregar tabela de mapeamento de litologias: \n '%1'.\n").arg(own);
            continue;
        }
        // Must come before loadStoredMapping, which finds the group through this map.
        m_mappingGroups.insert(name, group);
        loadStoredMapping(name, error);
    }
}

LithologyMapping LithologyManager::loadStoredMapping(const QString &name, QString &error)
{
    CALL_STACK_SCOPE("LithologyManager::loadStoredMapping");
    QString own;
    const PdmSharedCurveGroup group = m_mappingGroups.value(name);
    auto *index = group ? qobject_cast<PdmNumericIndex *>(group->index().data()) : nullptr;
    auto *codes = group ? qobject_cast<PdmNumericCurve *>(group->curve(QStringLiteral("External Id")).data()) : nullptr;
    auto *names = group ? qobject_cast<PdmTextCurve *>(group->curve(QStringLiteral("External Name")).data()) : nullptr;
    // Index and curves of the wrong type come out of the casts as null, so one test covers missing
    // and unsuitable parts alike.
    if (!isStorableMappingName(name) || !group || !group->loadData(&own) || !index || !codes || !names) {
        error += tr("\n Erro ao carregar tabela de mapeamento de litologias: \n '%1'.\n").arg(own.isEmpty() ? name : own);
        return LithologyMapping();
    }
    LithologyMapping mapping(name);
    // Reads only rows that all three columns have.
    const qsizetype rows = std::min({qsizetype(index->size()), qsizetype(codes->size()), qsizetype(names->size())});
    for (qsizetype row = 0; row < rows; ++row) {
        const double id = index->value(row), code = codes->value(row);
        // Ids that do not fit an int are skipped, since converting them would be undefined.
        if (!std::isfinite(id) || std::fabs(id) >= 2147483648.0)
            continue;
        const QString text = names->value(row);
        // No code is the NA value; rows of the older layout (no NA) give 0 beside a name.
        const bool hasCode = !codes->isNa(row) && std::isfinite(code) && std::fabs(code) < 2147483648.0
                             && (codes->hasNa() || code != 0.0 || text.isEmpty());
        // One row may supply both a code and a name. In a table without NA, 0 beside a name is no
        // code, while 0 beside an empty name is code 0.
        if (hasCode)
            mapping.insert(int(std::trunc(code)), int(std::trunc(id)), false);
        if (!text.isEmpty())
            mapping.insert(text, int(std::trunc(id)), false);
    }
    addMapping(mapping, true);
    return mapping;
}

bool LithologyManager::saveStoredMapping(const QString &name, QString &error)
{
    CALL_STACK_SCOPE("LithologyManager::saveStoredMapping");
    if (!hasMapping(name)) {
        error += tr("\n tabela de mapeamento de litologias '%1' desconhecida.\n").arg(name);
        return false;
    }
    // The names are stored joined by commas, so a comma inside one would split it on loading.
    if (!isStorableMappingName(name)) {
        error += tr("\n Nome de mapeamento '%1' inválido: sem vírgulas nem espaços nas pontas.\n").arg(name);
        return false;
    }
    PdmSharedCurveGroup group = m_mappingGroups.value(name);
    // An existing group is loaded before it is rewritten; if that fails, its rows are left alone.
    if (group && !group->loadData(&error))
        return false;
    if (!group) {
        if (!m_project)
            return false;
        group = m_dataManager->createShared(new PdmCurveGroup(name + QLatin1String(kMapSuffix)));
        const PdmSharedIndex index = m_dataManager->createShared<PdmIndex>(new PdmNumericIndex(QStringLiteral("Internal Id"), m_dataManager));
        const PdmSharedCurve codes = m_dataManager->createShared<PdmCurve>(new PdmNumericCurve(QStringLiteral("External Id"), m_dataManager));
        const PdmSharedCurve names = m_dataManager->createShared<PdmCurve>(new PdmTextCurve(QStringLiteral("External Name"), m_dataManager));
        index->loadData(&error);
        codes->loadData(&error);
        names->loadData(&error);
        group->setIndex(index, group, &error);
        group->addCurve(codes, group, &error);
        group->addCurve(names, group, &error);
        m_project->addCurveGroup(group);
        // Registered here so that the list written below includes the new group.
        m_mappingGroups.insert(name, group);
    }
    auto *index = qobject_cast<PdmNumericIndex *>(group->index().data());
    auto *codes = qobject_cast<PdmNumericCurve *>(group->curve(QStringLiteral("External Id")).data());
    auto *names = qobject_cast<PdmTextCurve *>(group->curve(QStringLiteral("External Name")).data());
    if (!index || !codes || !names) {
        error += tr("\n Erro ao carregar tabela de mapeamento de litologias: \n '%1'.\n").arg(name);
        return false;
    }
    updateMapsOnControlGroup();
    group->clearRows(&error);
    // One row per entry, in ascending lithology id: codes with no name, names with no code.
    const LithologyMapping &m = mappings()[name];
    QVector<double> ids, codeValues;
    QVector<QString> nameValues;
    // The mapping goes from code or name to id, while the table is written by id. Multimaps are
    // needed because several codes or names may share one id.
    QMultiMap<int, int> codesOf;
    for (auto it = m.idMap.cbegin(); it != m.idMap.cend(); ++it)
        codesOf.insert(it.value(), it.key());
    QMultiMap<int, QString> namesOf;
    for (auto it = m.nameMap.cbegin(); it != m.nameMap.cend(); ++it) {
        if (!it.key().isEmpty())
            namesOf.insert(it.value(), it.key());
    }
    // An id with both codes and names appears twice here; sorting puts the copies side by side, as
    // unique drops only adjacent ones.
    QList<int> order = codesOf.uniqueKeys() + namesOf.uniqueKeys();
    std::sort(order.begin(), order.end());
    order.erase(std::unique(order.begin(), order.end()), order.end());
    const double noCode = PdmDefaultNaValue;
    // If id 5 has codes 10 and 12 and one name, and id 7 has only a name, the rows are 5 with 10,
    // 5 with 12, 5 with its name, and 7 with its name.
    for (int id : order) {
        QList<int> own = codesOf.values(id);
        // Sorted so that the row order does not depend on the order of insertion.
        std::sort(own.begin(), own.end());
        for (int code : own) {
            ids << id;
            codeValues << code;
            nameValues << QString();
        }
        QStringList texts = namesOf.values(id);
        texts.sort();
        for (const QString &text : texts) {
            ids << id;
            codeValues << noCode;
            nameValues << text;
        }
    }
    // The three columns differ in length until the last setData, so the changes are bracketed as
    // one update.
    group->beginUpdate();
    // Declares the filler as the NA value, so that rows holding only a name read back as having no
    // code.
    codes->setNaValue(true, noCode);
    index->setData(ids);
    codes->setData(codeValues);
    names->setData(nameValues);
    group->endUpdate();
    return true;
}

bool LithologyManager::saveMappingTables(QString &error)
{
    // The text may already hold earlier messages; only growth during this call counts as failure.
    const qsizetype before = error.size();
    CALL_STACK_SCOPE("LithologyManager::saveMappingTables");
    for (const QString &name : mappingNames())
        saveStoredMapping(name, error);
    // Mappings that left the catalogue leave the project too, or they would come back.
    for (const QString &name : m_mappingGroups.keys()) {
        // The loop runs over a copy of the keys, so taking entries out of the map does not disturb
        // it.
        if (hasMapping(name))
            continue;
        const PdmSharedCurveGroup group = m_mappingGroups.take(name);
        if (m_project && group)
            m_project->removeCurveGroup(group, m_dataManager);
    }
    // Written again after the removals, because the list from the saves above could still name the
    // dropped mappings.
    updateMapsOnControlGroup();
    emit mappingsSaved();
    return error.size() == before;
}

void LithologyManager::updateMapsOnControlGroup()
{
    CALL_STACK_SCOPE("LithologyManager::updateMapsOnControlGroup");
    // The list follows the groups held here, not the catalogue, so it names only mappings that
    // have a table.
    if (m_controlGroup)
        m_controlGroup->addObjectAttribute(QStringLiteral("saved_mappings"), QStringList(m_mappingGroups.keys()).join(QLatin1Char(',')));
}
