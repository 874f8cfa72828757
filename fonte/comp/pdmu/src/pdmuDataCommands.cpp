#include "pdmuDataCommands.h"

#include "callStack.h"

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
    if (m_data)
        m_oldData = pdmuDataCommandsNumericCopy(*m_data->vector());
    m_newData = pdmuDataCommandsNumericCopy(values);
}

PdmuUpdNumDataCommand::~PdmuUpdNumDataCommand()
{
    CALL_STACK_SCOPE("PdmuUpdNumDataCommand::~PdmuUpdNumDataCommand");
}

void PdmuUpdNumDataCommand::doRedo(bool)
{
    CALL_STACK_SCOPE("PdmuUpdNumDataCommand::doRedo");
    if (m_data && m_newData)
        *m_data->vector() = *m_newData->vector();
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
    if (m_data)
        m_oldData = pdmuDataCommandsTextCopy(*m_data->vector());
    m_newData = pdmuDataCommandsTextCopy(values);
}

PdmuUpdTextDataCommand::~PdmuUpdTextDataCommand()
{
    CALL_STACK_SCOPE("PdmuUpdTextDataCommand::~PdmuUpdTextDataCommand");
}

void PdmuUpdTextDataCommand::doRedo(bool)
{
    CALL_STACK_SCOPE("PdmuUpdTextDataCommand::doRedo");
    if (m_data && m_newData)
        *m_data->vector() = *m_newData->vector();
}

void PdmuUpdTextDataCommand::undo()
{
    CALL_STACK_SCOPE("PdmuUpdTextDataCommand::undo");
    if (m_data && m_oldData)
        *m_data->vector() = *m_oldData->vector();
}
