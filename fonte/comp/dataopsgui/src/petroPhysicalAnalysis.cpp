/*
 * Prepares the Lua environment for petrophysical analyses and keeps the curves of the chosen well
 * sorted by input semantic. On construction, an analysis runs the environment script once to learn
 * which semantics it takes as input, and these become the fixed keys of the curve map. Choosing a
 * well then refills the lists under those keys and emits dataChanged, so that a view can reread
 * them.
 */
#include "petroPhysicalAnalysis.h"

#include "callStack.h"
#include "luaSandbox.h"
#include "luaVariant.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmLuaLib.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"

#include <QMessageBox>
#include <QSet>

QString petroEnvironmentScript()
{
    return QStringLiteral("zornaEnvPetrophysics.lua");
}

// On failure returns false and fills errorText, which may be null. The state is made anew on each
// call, so globals set earlier do not carry over and callers must set theirs afterwards.
bool petroPrepareEnvironment(LuaEnv *env, const PdmSharedProject &project, PdmDataManager *dm, int rights,
                             int undoMode, QString *errorText)
{
    CALL_STACK_SCOPE("petroPrepareEnvironment");
    // The cast is unchecked: env has to point to a SandboxedLuaEnv, as it does in initSemantics()
    // and in the dialog's execScript().
    auto *sandbox = static_cast<SandboxedLuaEnv *>(env);
    if (!sandbox->newState(LuaSandboxProfile::Analysis)) {
        if (errorText)
            *errorText = LuaEnv::outOfMemoryText();
        return false;
    }
    LuaStackGuard guard(env);
    return PdmLuaSetupEnvironment(env, project, dm, rights, petroEnvironmentScript(), undoMode, errorText);
}

// Returns the pairs sorted by key, not in the table's order, because they pass through a QMap. A
// closed environment, or a global that is not a table, gives an empty list.
QList<QPair<QString, QString>> petroReadStringTable(LuaEnv *env, const QString &name)
{
    CALL_STACK_SCOPE("petroReadStringTable");
    QMap<QString, QString> pairs;
    if (!env || !env->isOpen())
        return {};
    LuaStackGuard guard(env);
    const QVariant table = env->global(name);
    if (!table.canConvert<LuaTable>() || table.userType() != qMetaTypeId<LuaTable>())
        return {};
    table.value<LuaTable>().forEachPair([&pairs](const QVariant &key, const QVariant &value) {
        const QString k = key.toString();
        const QString v = value.toString();
        // Pairs with an empty side are dropped: {a = "x", b = ""} yields only (a, x). Keys with
        // the same text, such as 1 and "1", fall together and the later one wins.
        if (!k.isEmpty() && !v.isEmpty())
            pairs.insert(k, v);
        return true;
    });
    QList<QPair<QString, QString>> result;
    for (auto it = pairs.cbegin(); it != pairs.cend(); ++it)
        result.append(qMakePair(it.key(), it.value()));
    return result;
}

PetroPhysicalData::~PetroPhysicalData() = default;

// Adds an empty curve list for each tag that the manager knows. setData() fills existing keys
// only, so a semantic not registered here never receives curves.
void PetroPhysicalData::initData(const QStringList &tags)
{
    CALL_STACK_SCOPE("PetroPhysicalData::initData");
    if (!m_semanticManager)
        return;
    for (const QString &tag : tags) {
        const PdmSharedSemantic semantic = m_semanticManager->semanticByTag(tag);
        // The shared pointer is stored next to its raw key, which keeps the semantic alive for as
        // long as the key is in use.
        if (semantic && !m_curves.contains(semantic.data()))
            m_curves.insert(semantic.data(), qMakePair(semantic, QList<PdmSharedNumericCurve>()));
    }
}

// Empties the lists but keeps the keys, so the semantics need not be registered again for the next
// well.
void PetroPhysicalData::clearData()
{
    CALL_STACK_SCOPE("PetroPhysicalData::clearData");
    for (auto it = m_curves.begin(); it != m_curves.end(); ++it)
        it.value().second.clear();
    m_groups.clear();
}

// Rebuilds from scratch. With no well it stops after clearing, which leaves every list empty.
void PetroPhysicalData::setData()
{
    CALL_STACK_SCOPE("PetroPhysicalData::setData");
    clearData();
    if (!m_well)
        return;
    for (const PdmCurveGroupHandle &handle : m_well->curveGroups()) {
        const PdmSharedCurveGroup group = handle.data();
        if (!group)
            continue;
        m_groups.append(group);
        const PdmCurveGroup::CurveMap &curves = group->curves();
        for (auto it = curves.cbegin(); it != curves.cend(); ++it) {
            const PdmSharedCurve &curve = it.value();
            // The type test has to come before the cast to PdmNumericCurve further down.
            if (!curve || !curve->semantic() || curve->type() != PdmCurve::NumericCurveType)
                continue;
            auto entry = m_curves.find(curve->semantic().data());
            if (entry != m_curves.end())
                entry.value().second.append(pdmCast<PdmNumericCurve>(curve));
        }
    }
}

void PetroPhysicalData::setWell(const PdmSharedWell &well)
{
    CALL_STACK_SCOPE("PetroPhysicalData::setWell");
    m_well = well;
    setData();
}

PdmSharedWell PetroPhysicalData::well() const
{
    return m_well;
}

// A null or unregistered semantic gives an empty list, since value() falls back to a default pair.
QList<PdmSharedNumericCurve> PetroPhysicalData::curves(const PdmSharedSemantic &semantic) const
{
    CALL_STACK_SCOPE("PetroPhysicalData::curves");
    return m_curves.value(semantic.data()).second;
}

PetroPhysicalAnalysis::PetroPhysicalAnalysis(const PdmSharedProject &project, PdmDataManager *dm)
    : QObject(nullptr), m_project(project), m_dataManager(dm)
{
    CALL_STACK_SCOPE("PetroPhysicalAnalysis::PetroPhysicalAnalysis");
    // Must be set before the next two calls: initSemantics() and initData() both look tags up
    // through it, and without a manager no input is found.
    m_semanticManager = dm ? dm->semanticManager() : nullptr;
    m_inputSemantics = initSemantics();
    initData(m_inputSemantics);
}

PetroPhysicalAnalysis::~PetroPhysicalAnalysis() = default;

// Uses a throwaway environment and keeps only the tags. If it cannot be prepared, the user is
// warned and the analysis is left with no inputs.
QStringList PetroPhysicalAnalysis::initSemantics()
{
    CALL_STACK_SCOPE("PetroPhysicalAnalysis::initSemantics");
    SandboxedLuaEnv env;
    QString error;
    if (!petroPrepareEnvironment(&env, m_project, m_dataManager, 1, 1, &error)) {
        QMessageBox::warning(nullptr, tr("Erro"),
                             tr("Falha ao preparar ambiente para execução da análise:\n%1").arg(error));
        return {};
    }
    QStringList tags;
    // Two entries of one semantic give one input.
    QSet<PdmSemantic *> known;
    for (const auto &pair : petroReadStringTable(&env, QStringLiteral("petroInputSemantics"))) {
        const PdmSharedSemantic semantic =
            m_semanticManager ? m_semanticManager->semanticByTag(pair.second) : PdmSharedSemantic();
        if (!semantic || known.contains(semantic.data()))
            continue;
        known.insert(semantic.data());
        tags.append(pair.second);
    }
    return tags;
}

// The signal goes out after the lists are refilled, so a slot that calls curves() sees the new
// well's data.
void PetroPhysicalAnalysis::setWell(const PdmSharedWell &well)
{
    CALL_STACK_SCOPE("PetroPhysicalAnalysis::setWell");
    PetroPhysicalData::setWell(well);
    emit dataChanged();
}

QStringList PetroPhysicalAnalysis::inputSemantics() const
{
    return m_inputSemantics;
}

PdmSemanticManager *PetroPhysicalAnalysis::semanticManager() const
{
    return m_semanticManager;
}
