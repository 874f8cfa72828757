#include "pdmuDataCommands.h"
#include "pdmuRowGroup.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"

#include <QCoreApplication>

namespace {

PdmSharedNumericData pdmuDataCommandsNumericCopy(const PdmNumericVector &values)
{
    PdmSharedNumericData carrier(new PdmNumericData(false, PdmDefaultNaValue,
                                                    PdmId(PdmWorkingCopyId)));
    *carrier->vector() = values;
    return carrier;
}

PdmSharedTextData pdmuDataCommandsTextCopy(const PdmVector<QString> &values)
{
    PdmSharedTextData carrier(new PdmTextData(false, QString(), PdmId(PdmWorkingCopyId)));
    *carrier->vector() = values;
    return carrier;
}

// The group of the curve or index whose values the carrier holds, when the replacement changed
// their number (none when it holds no group's values): for a curve the curve, for the index
// the whole group.
template <class Data>
void pdmuDataCommandsRowGroup(const Data &data, const Data &oldData, const Data &newData,
                              QList<PdmuUndoCommand::RowGroup> *groups)
{
    if (!data || !oldData || !newData || oldData->vector()->size() == newData->vector()->size())
        return;
    PdmBaseObject *owner = data->owner();
    if (auto *curve = qobject_cast<PdmCurve *>(owner)) {
        if (const PdmSharedCurveGroup group = curve->group())
            groups->append({group, group->curve(curve->name())});
    } else if (auto *index = qobject_cast<PdmIndex *>(owner)) {
        if (const PdmSharedCurveGroup group = index->group())
            groups->append({group, PdmSharedCurve()});
    }
}

} // namespace

// ---- PdmuUpdNumDataCommand

PdmuUpdNumDataCommand::PdmuUpdNumDataCommand(const PdmSharedNumericData &data,
                                             const PdmNumericVector &values,
                                             PdmuUndoCommand *parent, QObject *widget)
    : PdmuUndoCommand(QCoreApplication::translate("QObject", "Atualização no vetor de dados"),
                      parent, widget, 0),
      m_data(data)
{
    CALL_STACK_SCOPE("PdmuUpdNumDataCommand::PdmuUpdNumDataCommand");
    m_newData = pdmuDataCommandsNumericCopy(values);
}

PdmuUpdNumDataCommand::~PdmuUpdNumDataCommand()
{
    CALL_STACK_SCOPE("PdmuUpdNumDataCommand::~PdmuUpdNumDataCommand");
}

void PdmuUpdNumDataCommand::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdNumDataCommand::doRedo");
    // The values this redo replaces, not those at the build: a row command of the same step
    // runs before it, and the undo must give that command back the rows it left.
    if (m_data && (firstTime || !m_oldData))
        m_oldData = pdmuDataCommandsNumericCopy(*m_data->vector());
    if (m_data && m_newData)
        *m_data->vector() = *m_newData->vector();
}

void PdmuUpdNumDataCommand::rowGroups(QList<RowGroup> *groups) const
{
    CALL_STACK_SCOPE("PdmuUpdNumDataCommand::rowGroups");
    pdmuDataCommandsRowGroup(m_data, m_oldData, m_newData, groups);
}

void PdmuUpdNumDataCommand::undo()
{
    CALL_STACK_SCOPE("PdmuUpdNumDataCommand::undo");
    if (m_data && m_oldData)
        *m_data->vector() = *m_oldData->vector();
}

// ---- PdmuUpdTextDataCommand

PdmuUpdTextDataCommand::PdmuUpdTextDataCommand(const PdmSharedTextData &data,
                                               const PdmVector<QString> &values,
                                               PdmuUndoCommand *parent, QObject *widget)
    : PdmuUndoCommand(QCoreApplication::translate("QObject", "Atualização no vetor de dados"),
                      parent, widget, 0),
      m_data(data)
{
    CALL_STACK_SCOPE("PdmuUpdTextDataCommand::PdmuUpdTextDataCommand");
    m_newData = pdmuDataCommandsTextCopy(values);
}

PdmuUpdTextDataCommand::~PdmuUpdTextDataCommand()
{
    CALL_STACK_SCOPE("PdmuUpdTextDataCommand::~PdmuUpdTextDataCommand");
}

void PdmuUpdTextDataCommand::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdTextDataCommand::doRedo");
    // The values this redo replaces, not those at the build: a row command of the same step
    // runs before it, and the undo must give that command back the rows it left.
    if (m_data && (firstTime || !m_oldData))
        m_oldData = pdmuDataCommandsTextCopy(*m_data->vector());
    if (m_data && m_newData)
        *m_data->vector() = *m_newData->vector();
}

void PdmuUpdTextDataCommand::rowGroups(QList<RowGroup> *groups) const
{
    CALL_STACK_SCOPE("PdmuUpdTextDataCommand::rowGroups");
    pdmuDataCommandsRowGroup(m_data, m_oldData, m_newData, groups);
}

void PdmuUpdTextDataCommand::undo()
{
    CALL_STACK_SCOPE("PdmuUpdTextDataCommand::undo");
    if (m_data && m_oldData)
        *m_data->vector() = *m_oldData->vector();
}
