/*
 * Undoable commands that write map configurations and a generated map's id into the curve group
 * owning a given column. Each command makes its change in the constructor, so doRedo() skips the
 * first call and repeats the change on later ones. The group is found again through the column
 * each time, and the write helpers return without a change when the column, its type or the
 * loading of the group fails.
 */
#include "bmiMapCommands.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"

BmiCommandSaveMapsConfiguration::BmiCommandSaveMapsConfiguration(const PdmSharedCurve &mapConfig,
                                                                 const QList<BmiMapConfigRecord> &oldRecords,
                                                                 const QList<BmiMapConfigRecord> &newRecords,
                                                                 PdmuUndoCommand *parent, QObject *widget)
    : PdmuUndoCommand(tr("Configuração dos mapas do modelo Multi-1D"), parent, widget), m_column(mapConfig),
      m_oldRecords(oldRecords), m_newRecords(newRecords)
{
    // The change is made here, before any redo, which is why doRedo(true) has nothing left to do.
    CALL_STACK_SCOPE("BmiCommandSaveMapsConfiguration::BmiCommandSaveMapsConfiguration");
    write(m_newRecords);
}

BmiCommandSaveMapsConfiguration::~BmiCommandSaveMapsConfiguration() = default;

// Replaces the whole table instead of patching rows, so redo and undo differ just in the list
// passed. Record i ends in row i.
void BmiCommandSaveMapsConfiguration::write(const QList<BmiMapConfigRecord> &records)
{
    const PdmSharedCurveGroup group = m_column ? m_column->group() : PdmSharedCurveGroup();
    auto *texts = qobject_cast<PdmTextCurve *>(m_column.data());
    if (!group || !texts || !group->loadData(nullptr))
        return;
    PdmCurveGroupUpdateBlock block(group);
    group->clearRows();
    for (const BmiMapConfigRecord &record : records)
        texts->append(record.text);
    // Clearing and appending act on the text column, so a sequential index is set to the new
    // length too: 3 records give 3 texts and 3 index points. An index of another type is left
    // alone.
    if (auto *index = qobject_cast<PdmSequentialIndex *>(group->index().data()))
        index->setNumPoints(int(records.size()));
}

void BmiCommandSaveMapsConfiguration::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("BmiCommandSaveMapsConfiguration::doRedo");
    if (!firstTime)
        write(m_newRecords);
}

void BmiCommandSaveMapsConfiguration::undo()
{
    CALL_STACK_SCOPE("BmiCommandSaveMapsConfiguration::undo");
    write(m_oldRecords);
}

BmiCommandSaveGeneratedMap::BmiCommandSaveGeneratedMap(const PdmSharedCurve &mapId, int geoDataId,
                                                       PdmuUndoCommand *parent, QObject *widget)
    : PdmuUndoCommand(tr("Inserção do mapa gerado no grupo do modelo Multi-1D"), parent, widget), m_column(mapId),
      m_geoDataId(geoDataId)
{
    CALL_STACK_SCOPE("BmiCommandSaveGeneratedMap::BmiCommandSaveGeneratedMap");
    append();
}

BmiCommandSaveGeneratedMap::~BmiCommandSaveGeneratedMap() = default;

// The row must exist before its id can be stored, since replace() works on an existing position.
// With 4 ids before, the size becomes 5 and position 4 receives the id.
void BmiCommandSaveGeneratedMap::append()
{
    const PdmSharedCurveGroup group = m_column ? m_column->group() : PdmSharedCurveGroup();
    auto *ids = qobject_cast<PdmNumericCurve *>(m_column.data());
    if (!group || !ids || !group->loadData(nullptr))
        return;
    PdmCurveGroupUpdateBlock block(group);
    if (group->appendRows(1, -99999.0, QString()) && ids->size() > 0)
        ids->replace(ids->size() - 1, double(m_geoDataId));
}

void BmiCommandSaveGeneratedMap::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("BmiCommandSaveGeneratedMap::doRedo");
    if (!firstTime)
        append();
}

void BmiCommandSaveGeneratedMap::undo()
{
    CALL_STACK_SCOPE("BmiCommandSaveGeneratedMap::undo");
    auto *ids = qobject_cast<PdmNumericCurve *>(m_column.data());
    const PdmSharedCurveGroup group = m_column ? m_column->group() : PdmSharedCurveGroup();
    // Mirrors append(), which adds at the end: with 5 ids, row 4 goes. Later additions must
    // therefore be undone before this one.
    if (group && ids && ids->size() > 0)
        group->removeRows(int(ids->size()) - 1, 1);
}
