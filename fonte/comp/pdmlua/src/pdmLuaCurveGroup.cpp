#include "pdmLuaCurveGroup.h"

#include "pdmDataManager.h"
#include "pdmLuaAttributeGroup.h"
#include "pdmLuaCurve.h"
#include "pdmLuaHelpers.h"
#include "pdmLuaRecorder.h"
#include "pdmLuaRestore.h"
#include "pdmLuaWell.h"
#include "pdmProject.h"
#include "pdmSemanticManager.h"
#include "pdmuCurveGroupCommands.h"

#include <QObject>

#include <memory>

namespace {

const char pdmLuaCurveGroupKey = 0;

const PdmLuaMethod<PdmLuaCurveGroup> pdmLuaCurveGroupRead[] = {
    {"name", &PdmLuaCurveGroup::name},
    {"index", &PdmLuaCurveGroup::index},
    {"curveMap", &PdmLuaCurveGroup::curveMap},
    {"curve", &PdmLuaCurveGroup::curve},
    {"findCurveByTag", &PdmLuaCurveGroup::findCurveByTag},
    {"attributeGroup", &PdmLuaCurveGroup::attributeGroup},
    {"well", &PdmLuaCurveGroup::well},
    {nullptr, nullptr}};

const PdmLuaMethod<PdmLuaCurveGroup> pdmLuaCurveGroupWrite[] = {
    {"setName", &PdmLuaCurveGroup::setName},
    {"setIndex", &PdmLuaCurveGroup::setIndex},
    {"addCurve", &PdmLuaCurveGroup::addCurve},
    {"removeCurve", &PdmLuaCurveGroup::removeCurve},
    {"setAttributeGroup", &PdmLuaCurveGroup::setAttributeGroup},
    {"setWell", &PdmLuaCurveGroup::setWell},
    {"addRows", &PdmLuaCurveGroup::addRows},
    {"removeRows", &PdmLuaCurveGroup::removeRows},
    {"clearRows", &PdmLuaCurveGroup::clearRows},
    {"beginUpdate", &PdmLuaCurveGroup::beginUpdate},
    {"endUpdate", &PdmLuaCurveGroup::endUpdate},
    {nullptr, nullptr}};

// A row command applies when built; its undo and redo become one recorded step, with the
// group's line ids and their counter put back exactly (the command alone only raises the counter).
template <class Make>
void pdmLuaCurveGroupRecordCommand(PdmLuaRecorder *recorder, const PdmSharedCurveGroup &group, Make make,
                                   qint64 bytes)
{
    const QVector<int> idsBefore = group->lineIds();
    const int nextBefore = group->nextLineId();
    std::shared_ptr<PdmuUndoCommand> shared(make());
    shared->redo(); // the first redo of a command that applied when built does nothing
    // What this step changed the rows of has its later row changes recorded too (see
    // pdmLuaCurveGroupRowRecorder).
    recorder->noteRowsRecorded(group.data());
    if (const PdmSharedIndex index = group->index())
        recorder->noteRowsRecorded(index.data());
    for (const PdmSharedCurve &curve : group->curves())
        recorder->noteRowsRecorded(curve.data());
    const QVector<int> idsAfter = group->lineIds();
    const int nextAfter = group->nextLineId();
    recorder->add(
        [shared, group, idsBefore, nextBefore]() {
            shared->undo();
            group->restoreLineIds(idsBefore, nextBefore);
        },
        [shared, group, idsAfter, nextAfter]() {
            shared->redo();
            group->restoreLineIds(idsAfter, nextAfter);
        },
        bytes);
}

qint64 pdmLuaCurveGroupRowBytes(const PdmSharedCurveGroup &group, int rows)
{
    return qint64(rows) * 9 * (group->curveCount() + 2);
}

// A group whose data did not load or whose rows did not change.
int pdmLuaCurveGroupFail(PdmLuaCall &c, const PdmSharedCurveGroup &group, const QString &error)
{
    return c.fail(QObject::tr("Erro carregando dados do grupo de curvas %1:\n%2").arg(group->name(), error));
}

// A change of rows: with a recorder the command make() builds, recorded; else apply(&error).
template <class Make, class Apply>
int pdmLuaCurveGroupRowChange(PdmLuaCall &c, PdmLuaRecorder *recorder, const PdmSharedCurveGroup &group, Make make,
                              qint64 bytes, Apply apply)
{
    if (recorder) {
        pdmLuaCurveGroupRecordCommand(recorder, group, make, bytes);
        return 0;
    }
    QString error;
    if (!apply(&error))
        return pdmLuaCurveGroupFail(c, group, error);
    return 0;
}

// The recorder for a change of the group's rows: also for a group the script made when it holds
// an index or a curve of the model (their rows must come back on undo), or when the group, its
// index or one of its curves took part in a recorded row change: that step's undo needs the
// rows it left, so no change after it may go unrecorded.
PdmLuaRecorder *pdmLuaCurveGroupRowRecorder(PdmLuaCall &c, PdmId id, const PdmSharedCurveGroup &group)
{
    PdmLuaRecorder *recorder = c.recorder();
    if (!recorder || !c.isCreatedByScript(id) || recorder->rowsRecorded(group.data()))
        return recorder;
    if (const PdmSharedIndex index = group->index()) {
        if (!c.isCreatedByScript(index->id()) || recorder->rowsRecorded(index.data()))
            return recorder;
    }
    for (const PdmSharedCurve &curve : group->curves()) {
        if (!c.isCreatedByScript(curve->id()) || recorder->rowsRecorded(curve.data()))
            return recorder;
    }
    return nullptr;
}

// A curve joins a group with as many values as the group has rows: a shorter curve the script
// made gets the missing rows at its end, filled as addRows fills new rows; any other length is
// refused (the row changes would read past its values). Without an index the group has no rows
// to match.
// *missing: the rows to append (0 when it fits as it is); false with *error when refused.
bool pdmLuaCurveGroupFitCurve(PdmLuaCall &c, const PdmSharedCurveGroup &group, const PdmSharedCurve &curve,
                              int *missing, QString *error)
{
    *missing = 0;
    const PdmSharedIndex index = group->index();
    if (!index || curve->type() == PdmCurve::ScriptedNumericCurveType)
        return true;
    if (!curve->loadData(error))
        return false;
    const int rows = index->numValues();
    const int values = PdmCurveGroup::curveRows(curve.data());
    if (values == rows)
        return true;
    if (values < rows && c.isCreatedByScript(curve->id())) {
        *missing = rows - values;
        return true;
    }
    *error = QObject::tr("A curva %1 tem %2 valores e o grupo de curvas %3 tem %4 linhas.")
                 .arg(curve->name())
                 .arg(values)
                 .arg(group->name())
                 .arg(rows);
    return false;
}

// Appends the missing rows found by pdmLuaCurveGroupFitCurve.
void pdmLuaCurveGroupAppendMissing(PdmLuaCall &c, const PdmSharedCurve &curve, int missing)
{
    if (missing <= 0)
        return;
    const int values = PdmCurveGroup::curveRows(curve.data());
    PdmCurveGroup::appendCurveRows(curve.data(), missing, -99999.0, QString());
    // Undo gives it back its own length: a group it goes back to has that many rows.
    if (PdmLuaRecorder *recorder = c.recorder())
        recorder->add([curve, values]() { PdmCurveGroup::truncateCurveRows(curve.data(), values); },
                      [curve, missing]() { PdmCurveGroup::appendCurveRows(curve.data(), missing, -99999.0, QString()); });
}

} // namespace

PdmLuaCurveGroup::PdmLuaCurveGroup(const PdmCurveGroupHandle &group) : PdmLuaHandle<PdmCurveGroup>(group)
{
    CALL_STACK_SCOPE("PdmLuaCurveGroup::PdmLuaCurveGroup");
}

PdmLuaCurveGroup::~PdmLuaCurveGroup()
{
    CALL_STACK_SCOPE("PdmLuaCurveGroup::~PdmLuaCurveGroup");
    const PdmSharedCurveGroup group = m_handle.loadedObject();
    if (group && group->updateDepth() > 0)
        group->endUpdate(true);
}

const void *PdmLuaCurveGroup::typeKey() const
{
    CALL_STACK_SCOPE("PdmLuaCurveGroup::typeKey");
    return &pdmLuaCurveGroupKey;
}

void PdmLuaCurveGroup::registerMethods(lua_State *L, int metatableIndex, int rights)
{
    CALL_STACK_SCOPE("PdmLuaCurveGroup::registerMethods");
    pdmLuaRegisterClass<PdmLuaCurveGroup>(L, metatableIndex, rights, pdmLuaCurveGroupRead, pdmLuaCurveGroupWrite,
                                          &PdmLuaHandle<PdmCurveGroup>::handleIndexMetamethod<PdmLuaCurveGroup>,
                                          "createCurveGroup", &PdmLuaCurveGroup::create);
}

PdmSharedCurveGroup PdmLuaCurveGroup::writableData(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaCurveGroup::writableData");
    if (!c.checkWriteAccess(id()))
        return PdmSharedCurveGroup();
    const PdmSharedCurveGroup group = data();
    QString error;
    if (group->loadData(&error))
        return group;
    pdmLuaCurveGroupFail(c, group, error);
    return PdmSharedCurveGroup();
}

int PdmLuaCurveGroup::updateLevel(PdmLuaCall &c, bool open)
{
    CALL_STACK_SCOPE("PdmLuaCurveGroup::updateLevel");
    const PdmSharedCurveGroup group = writableData(c);
    if (!group || (!open && group->updateDepth() == 0))
        return 0;
    const auto begin = [group]() { group->beginUpdate(); };
    const auto end = [group]() { group->endUpdate(); };
    PdmLuaRecorder *recorder = pdmLuaRecorderFor(c, id());
    if (open) {
        begin();
        if (recorder)
            recorder->add(end, begin);
    } else {
        end();
        if (recorder)
            recorder->add(begin, end);
    }
    return 0;
}

int PdmLuaCurveGroup::name(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaCurveGroup::name");
    c.pushString(data()->name());
    return 1;
}

int PdmLuaCurveGroup::index(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaCurveGroup::index");
    const PdmSharedIndex idx = data()->index();
    if (!idx)
        return 0;
    pdmLuaPushIndex(c, idx);
    return 1;
}

int PdmLuaCurveGroup::curveMap(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaCurveGroup::curveMap");
    pdmLuaPushMap(c, data()->curves(), [&c](const PdmSharedCurve &curve) { pdmLuaPushCurve(c, curve); });
    return 1;
}

int PdmLuaCurveGroup::curve(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaCurveGroup::curve");
    QString curveName;
    if (!c.checkString(2, &curveName))
        return 0;
    const PdmSharedCurve found = data()->curve(curveName);
    if (!found)
        return 0;
    pdmLuaPushCurve(c, found);
    return 1;
}

int PdmLuaCurveGroup::findCurveByTag(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaCurveGroup::findCurveByTag");
    return pdmLuaPushCurvesByTag(c, data());
}

int PdmLuaCurveGroup::attributeGroup(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaCurveGroup::attributeGroup");
    const PdmSharedCurveGroup owner = data();
    return pdmLuaPushOwnedAttributeGroup(c, owner->attributeGroup());
}

int PdmLuaCurveGroup::well(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaCurveGroup::well");
    return pdmLuaPushWell(c, data()->well());
}

int PdmLuaCurveGroup::setName(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaCurveGroup::setName");
    const auto owner = data();
    QString next;
    if (lua_type(c.L, 2) == LUA_TSTRING && c.checkString(2, &next) && next != owner->name()
        && !owner->catalogueRefusal().isEmpty())
        return c.fail(owner->catalogueRefusal());
    // The siblings of a project group: the project's groups. A group taken out of its well (to
    // move it) still names that well, but its old siblings no longer share a list with it.
    const PdmSharedProject project = owner->well() ? PdmSharedProject() : pdmLuaScriptProject(c);
    return pdmLuaSetUniqueName(
        c, id(), [owner]() { return owner->name(); }, [owner](const QString &v) { owner->setName(v); },
        [owner, project]() {
            if (const auto well = owner->well())
                return pdmHandleIndex(well->curveGroups(), owner->id()) >= 0 ? well->curveGroups()
                                                                             : QList<PdmCurveGroupHandle>();
            return project && pdmHandleIndex(project->curveGroups(), owner->id()) >= 0 ? project->curveGroups()
                                                                                       : QList<PdmCurveGroupHandle>();
        },
        QT_TRANSLATE_NOOP("QObject", "Erro alterando o nome do grupo de curvas %1 para %2."));
}

int PdmLuaCurveGroup::setIndex(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaCurveGroup::setIndex");
    PdmLuaIndex *luaIndex = pdmLuaIndexArg(c.L, 2);
    if (!luaIndex)
        return c.fail(QObject::tr("setIndex() chamada com índice inválido"));
    if (!c.checkWriteAccess(id()) || !c.checkSameObjectKind(id(), luaIndex->id()))
        return 0;
    const PdmSharedCurveGroup group = data();
    const PdmSharedIndex next = luaIndex->index();
    const PdmSharedIndex old = group->index();
    if (old == next)
        return 0;
    // An index belongs to its group alone (the file removes it with the group), and it gives
    // the rows of the group's curves.
    const PdmSharedCurveGroup holder = next->group();
    if (holder && holder != group)
        return c.fail(QObject::tr("O índice %1 pertence ao grupo de curvas %2.").arg(next->name(), holder->name()));
    QString error;
    // Without an index the curves' values give the rows.
    int rows = old ? old->numValues() : -1;
    for (auto it = group->curves().cbegin(); !old && rows < 0 && it != group->curves().cend(); ++it) {
        if (it.value()->type() == PdmCurve::ScriptedNumericCurveType)
            continue;
        if (!it.value()->loadData(&error))
            return pdmLuaCurveGroupFail(c, group, error);
        rows = PdmCurveGroup::curveRows(it.value().data());
    }
    if (rows >= 0 && !group->curves().isEmpty() && next->numValues() != rows)
        return c.fail(QObject::tr("O índice %1 tem %2 valores e o grupo de curvas %3 tem %4 linhas.")
                          .arg(next->name())
                          .arg(next->numValues())
                          .arg(group->name())
                          .arg(rows));
    // An undo brings the replaced index back after saves that may have written the whole model
    // without it: what of it is still only in the file is read first.
    if (old && pdmLuaRecorderFor(c, id()) && !pdmuLoadSubtree(old, &error))
        return c.fail(QObject::tr("Erro carregando dados do objeto %1\n%2.").arg(pdmLuaIdText(old->id()), error));
    if (!group->setIndex(next, group, &error))
        return c.fail(QObject::tr("Erro setando índice do grupo de curvas %1:\n%2").arg(group->name(), error));
    // The replaced index belonged to the group alone: it leaves the registry with its values
    // (nothing else reaches it), and comes back with them on undo.
    PdmDataManager *dm = old ? c.dataManager() : nullptr;
    if (dm)
        dm->removeObject(PdmSharedBaseObject(old));
    if (PdmLuaRecorder *recorder = pdmLuaRecorderFor(c, id()))
        recorder->add(
            [group, old, dm]() {
                pdmLuaReturnToRegistry(old, dm);
                group->setIndex(old, group);
            },
            [group, old, next, dm]() {
                group->setIndex(next, group);
                if (dm)
                    dm->removeObject(PdmSharedBaseObject(old));
            });
    return 0;
}

int PdmLuaCurveGroup::addCurve(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaCurveGroup::addCurve");
    PdmLuaCurve *luaCurve = pdmLuaCurveArg(c.L, 2);
    if (!luaCurve)
        return c.fail(QObject::tr("addCurve() chamada com curva inválida"));
    if (!c.checkWriteAccess(luaCurve->id()) || !c.checkSameObjectKind(id(), luaCurve->id()))
        return 0;
    const PdmSharedCurveGroup group = data();
    const PdmSharedCurve added = luaCurve->curve();
    if (group->curve(added->name()) == added)
        return 0;
    // A catalogue's column stays in its group.
    if (const PdmSharedCurveGroup from = added->group()) {
        const QString refused = from != group && from->curve(added->name()) == added
                                    ? from->catalogueRefusal(added->name())
                                    : QString();
        if (!refused.isEmpty())
            return c.fail(refused);
    }
    // Every refusal comes before the rename: the join itself can then no longer fail.
    const QString name = pdmLuaJoinName(c, added->name());
    if (group->curve(name))
        return c.fail(QObject::tr("Erro adicionando curva ao grupo de curvas %1:\n%2")
                          .arg(group->name(), QObject::tr("O nome %1 já é usado por outra curva do grupo.").arg(name)));
    int missing = 0;
    QString fitError;
    if (!group->loadData(&fitError) || !pdmLuaCurveGroupFitCurve(c, group, added, &missing, &fitError)
        || (added->group() && added->group() != group && !added->loadData(&fitError)))
        return c.fail(QObject::tr("Erro adicionando curva ao grupo de curvas %1:\n%2").arg(group->name(), fitError));
    if (!pdmLuaTakeJoinName(c))
        return 0;
    pdmLuaCurveGroupAppendMissing(c, added, missing);
    // A curve another group still holds leaves it, staying registered.
    const PdmSharedCurveGroup oldGroup = added->group();
    PdmLuaMove move;
    if (oldGroup && oldGroup != group && oldGroup->curve(added->name()) == added) {
        move.leave = [oldGroup, added]() { oldGroup->removeCurveObject(added, nullptr); };
        move.object = added;
        // Back in a registered group it is registered again: an owner the script made, undone
        // before this step, takes the curve out of the registry with it.
        PdmDataManager *home = c.dataManager();
        move.back = [oldGroup, added, home]() {
            oldGroup->addCurve(added, oldGroup);
            if (home && home->isRegistered(oldGroup->id()))
                pdmLuaReturnToRegistry(added, home);
        };
    }
    // A curve the run took out of the registry comes back with the join (and leaves again on undo).
    PdmDataManager *dm = pdmLuaOutOfRegistry(c.dataManager(), added, group->id());
    // The join runs again on redo: it keeps its error text with it.
    const auto error = std::make_shared<QString>();
    const bool joined = pdmLuaJoinOwner(
        c, id(), added->id(), move,
        [group, added, error, dm]() {
            if (!group->addCurve(added, group, error.get()))
                return false;
            pdmLuaReturnToRegistry(added, dm);
            return true;
        },
        [group, added]() { group->removeCurveObject(added, nullptr); },
        [group, added, dm]() { group->removeCurveObject(added, dm); },
        [group, added, dm]() {
            pdmLuaReturnToRegistry(added, dm);
            group->addCurve(added, group);
        });
    if (!joined) {
        if (error->isEmpty())
            *error = QObject::tr("O nome %1 já é usado por outra curva do grupo.").arg(added->name());
        return c.fail(QObject::tr("Erro adicionando curva ao grupo de curvas %1:\n%2").arg(group->name(), *error));
    }
    return 0;
}

int PdmLuaCurveGroup::removeCurve(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaCurveGroup::removeCurve");
    PdmLuaCurve *luaCurve = pdmLuaCurveArg(c.L, 2);
    if (!luaCurve)
        return c.fail(QObject::tr("removeCurve() chamada com curva inválida"));
    PdmDataManager *dm = nullptr;
    if (!c.checkDataManager(3, &dm) || !c.checkWriteAccess(luaCurve->id()))
        return 0;
    const PdmSharedCurveGroup group = data();
    const PdmSharedCurve removed = group->curve(luaCurve->curve()->name());
    if (!removed)
        return 0;
    const QString refused = group->catalogueRefusal(removed->name());
    if (!refused.isEmpty())
        return c.fail(refused);
    if (PdmLuaRecorder *recorder = pdmLuaRecorderForRemoval(c, id(), removed->id())) {
        QString error;
        // Its values, origin and named attribute groups go with it and must come back with it,
        // also after a save that deleted their rows.
        if (!pdmuLoadSubtree(removed, &error))
            return pdmLuaCurveGroupFail(c, group, error);
        recorder->add(
            [group, removed, dm]() {
                pdmLuaReturnToRegistry(removed, dm);
                group->addCurve(removed, group);
            },
            [group, removed, dm]() { group->removeCurveObject(removed, dm); });
    }
    group->removeCurveObject(removed, dm);
    return 0;
}

int PdmLuaCurveGroup::setAttributeGroup(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaCurveGroup::setAttributeGroup");
    const auto owner = data();
    if (!pdmLuaAttributeGroupInWell(c, owner->well()))
        return 0;
    // The project's own groups have none (the file keeps attribute groups with the wells).
    const PdmSharedProject project = pdmLuaScriptProject(c);
    if (project && dynamic_cast<PdmLuaAttributeGroup *>(luaToProxyObject(c.L, 2))
        && pdmHandleIndex(project->curveGroups(), id()) >= 0)
        return c.fail(QObject::tr("O grupo de curvas %1 do projeto não tem grupo de atributos.").arg(owner->name()));
    return pdmLuaSetAttributeGroupOf(
        c, id(), QObject::tr("setAttributeGroup() chamada com grupo inválido"), [owner]() { return owner->attributeGroup(); },
        [owner](const PdmAttributeGroupHandle &h) { owner->setAttributeGroup(h); });
}

int PdmLuaCurveGroup::setWell(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaCurveGroup::setWell");
    PdmLuaWell *luaWell = dynamic_cast<PdmLuaWell *>(luaToProxyObject(c.L, 2));
    if (!luaWell && !(c.top() >= 2 && lua_isnil(c.L, 2)))
        return c.fail(QObject::tr("setWell() chamada com poço inválido"));
    if (!c.checkWriteAccess(id()))
        return 0;
    const PdmSharedCurveGroup group = data();
    const PdmSharedWell next = luaWell ? luaWell->data() : PdmSharedWell();
    const PdmSharedWell old = group->well();
    if (old == next)
        return 0;
    group->setWell(next);
    if (PdmLuaRecorder *recorder = pdmLuaRecorderFor(c, id())) {
        const QWeakPointer<PdmWell> oldWeak = old;
        const QWeakPointer<PdmWell> nextWeak = next;
        recorder->add([group, oldWeak]() { group->setWell(oldWeak.toStrongRef()); },
                      [group, nextWeak]() { group->setWell(nextWeak.toStrongRef()); });
    }
    return 0;
}

int PdmLuaCurveGroup::addRows(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaCurveGroup::addRows");
    const PdmSharedCurveGroup group = writableData(c);
    if (!group)
        return 0;
    const PdmSharedIndex idx = group->index();
    const int n = idx ? idx->numValues() : 0;
    int pos = 0;
    int count = 0;
    if (!c.optInteger(2, &pos, n + 1) || !c.optInteger(3, &count, 1))
        return 0;
    // A group without index has no rows to add to; no count means nothing to add.
    if (!idx || pos < 1 || pos > n + 1 || count < 1)
        return c.fail(QObject::tr("Índice inválido na chamada a addRows()"));
    return pdmLuaCurveGroupRowChange(
        c, pdmLuaCurveGroupRowRecorder(c, id(), group), group,
        [&]() { return new PdmuUpdCGAddRowsCommand(group, pos - 1, count, -99999.0, QString()); }, 64,
        [&](QString *error) { return group->addRows(pos - 1, count, -99999.0, QString(), error); });
}

int PdmLuaCurveGroup::removeRows(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaCurveGroup::removeRows");
    const PdmSharedCurveGroup group = writableData(c);
    if (!group)
        return 0;
    const PdmSharedIndex idx = group->index();
    const int n = idx ? idx->numValues() : 0;
    int pos = 0;
    int count = 0;
    if (!c.checkInteger(2, &pos) || !c.optInteger(3, &count, 1))
        return 0;
    if (!idx || pos < 1 || pos > n || count < 1)
        return c.fail(QObject::tr("Índice inválido na chamada a removeRows()"));
    if (pos - 1 + count > n)
        count = n - pos + 1;
    return pdmLuaCurveGroupRowChange(
        c, pdmLuaCurveGroupRowRecorder(c, id(), group), group,
        [&]() { return new PdmuUpdCGRemRowsCommand(group, pos - 1, count); },
        pdmLuaCurveGroupRowBytes(group, count),
        [&](QString *error) { return group->removeRows(pos - 1, count, error); });
}

int PdmLuaCurveGroup::clearRows(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaCurveGroup::clearRows");
    const PdmSharedCurveGroup group = writableData(c);
    if (!group)
        return 0;
    const PdmSharedIndex idx = group->index();
    const int n = idx ? idx->numValues() : 0;
    PdmLuaRecorder *recorder = pdmLuaCurveGroupRowRecorder(c, id(), group);
    // Without rows nothing is recorded; without an index the group's refusal is no failure.
    return pdmLuaCurveGroupRowChange(
        c, n > 0 ? recorder : nullptr, group, [&]() { return new PdmuUpdCGRemRowsCommand(group, 0, n); },
        pdmLuaCurveGroupRowBytes(group, n), [&](QString *error) { return group->clearRows(error) || !idx; });
}

int PdmLuaCurveGroup::beginUpdate(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaCurveGroup::beginUpdate");
    return updateLevel(c, true);
}

int PdmLuaCurveGroup::endUpdate(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaCurveGroup::endUpdate");
    return updateLevel(c, false);
}

int PdmLuaCurveGroup::create(lua_State *L)
{
    return pdmLuaCreateHandleObject<PdmLuaCurveGroup, PdmCurveGroup>(L);
}
