#include "pdmuAddCommands.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmSection.h"
#include "pdmWell.h"
#include "pdmuDeleteCommands.h"

#include <QCoreApplication>

// Undo loads what lies below the object before it leaves the model, so that an object brought
// back by a redo is whole (as for the delete commands).

// ---- PdmuAddCurveGroupCommand

PdmuAddCurveGroupCommand::PdmuAddCurveGroupCommand(PdmDataManager *dataManager,
                                                   const PdmSharedWell &well,
                                                   const PdmSharedCurveGroup &group,
                                                   PdmuUndoCommand *parent, QObject *widget)
    : PdmuUndoCommand(QCoreApplication::translate("QObject", "Adição de grupo de curvas"), parent,
                      widget, 0),
      m_dataManager(dataManager),
      m_well(well),
      m_group(group)
{
    CALL_STACK_SCOPE("PdmuAddCurveGroupCommand::PdmuAddCurveGroupCommand");
    add();
}

PdmuAddCurveGroupCommand::~PdmuAddCurveGroupCommand()
{
    CALL_STACK_SCOPE("PdmuAddCurveGroupCommand::~PdmuAddCurveGroupCommand");
}

void PdmuAddCurveGroupCommand::add()
{
    CALL_STACK_SCOPE("PdmuAddCurveGroupCommand::add");
    if (!m_well || !m_group || pdmHandleIndex(m_well->curveGroups(), m_group->id()) >= 0)
        return;
    m_well->addCurveGroup(PdmCurveGroupHandle(m_group), m_well);
    m_added = true;
}

void PdmuAddCurveGroupCommand::undo()
{
    CALL_STACK_SCOPE("PdmuAddCurveGroupCommand::undo");
    if (!m_well || !m_group || !m_added)
        return;
    m_added = false;
    pdmuLoadSubtree(m_group);
    m_taken = m_well->removeCurveGroup(PdmCurveGroupHandle(m_group), m_dataManager);
}

void PdmuAddCurveGroupCommand::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuAddCurveGroupCommand::doRedo");
    if (firstTime || !m_well || !m_group || !m_taken)
        return;
    if (m_dataManager)
        m_dataManager->resurrectObject(PdmSharedBaseObject(m_group), false);
    m_taken = false;
    add();
}

// ---- PdmuAddCurveCommand

PdmuAddCurveCommand::PdmuAddCurveCommand(PdmDataManager *dataManager,
                                         const PdmSharedCurveGroup &group,
                                         const PdmSharedCurve &curve, PdmuUndoCommand *parent,
                                         QObject *widget)
    : PdmuUndoCommand(QCoreApplication::translate("QObject", "Adição de curva"), parent, widget, 0),
      m_dataManager(dataManager),
      m_group(group),
      m_curve(curve)
{
    CALL_STACK_SCOPE("PdmuAddCurveCommand::PdmuAddCurveCommand");
    add();
}

PdmuAddCurveCommand::~PdmuAddCurveCommand()
{
    CALL_STACK_SCOPE("PdmuAddCurveCommand::~PdmuAddCurveCommand");
}

void PdmuAddCurveCommand::add()
{
    CALL_STACK_SCOPE("PdmuAddCurveCommand::add");
    if (!m_group || !m_curve || m_group->curve(m_curve->name()))
        return;
    m_added = m_group->addCurve(m_curve, m_group);
}

void PdmuAddCurveCommand::undo()
{
    CALL_STACK_SCOPE("PdmuAddCurveCommand::undo");
    if (!m_group || !m_curve || !m_added)
        return;
    m_added = false;
    pdmuLoadSubtree(m_curve);
    // Only this very curve: another one filed under its name stays.
    m_taken = m_group->removeCurveObject(m_curve, m_dataManager);
}

void PdmuAddCurveCommand::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuAddCurveCommand::doRedo");
    if (firstTime || !m_group || !m_curve || !m_taken)
        return;
    if (m_dataManager)
        m_dataManager->resurrectObject(PdmSharedBaseObject(m_curve), false);
    m_taken = false;
    add();
}

// ---- PdmuAddSectionCommand

PdmuAddSectionCommand::PdmuAddSectionCommand(PdmDataManager *dataManager,
                                             const PdmSharedProject &project,
                                             const PdmSharedSection &section,
                                             PdmuUndoCommand *parent, QObject *widget)
    : PdmuUndoCommand(QCoreApplication::translate("QObject", "Adição de seção"), parent, widget, 0),
      m_dataManager(dataManager),
      m_project(project),
      m_section(section)
{
    CALL_STACK_SCOPE("PdmuAddSectionCommand::PdmuAddSectionCommand");
    add();
}

PdmuAddSectionCommand::~PdmuAddSectionCommand()
{
    CALL_STACK_SCOPE("PdmuAddSectionCommand::~PdmuAddSectionCommand");
}

void PdmuAddSectionCommand::add()
{
    CALL_STACK_SCOPE("PdmuAddSectionCommand::add");
    if (!m_project || !m_section || pdmHandleIndex(m_project->sections(), m_section->id()) >= 0)
        return;
    m_project->addSection(PdmSectionHandle(m_section));
    m_section->connectToProject(true);
    m_added = true;
}

void PdmuAddSectionCommand::undo()
{
    CALL_STACK_SCOPE("PdmuAddSectionCommand::undo");
    if (!m_project || !m_section || !m_added)
        return;
    m_added = false;
    pdmuLoadSubtree(m_section);
    // Out of the project, the section must not lose the vertices of wells that leave it (the
    // undo of their creation): its redo brings it back as it was.
    m_section->connectToProject(false);
    m_taken = m_project->removeSection(PdmSectionHandle(m_section), m_dataManager);
}

void PdmuAddSectionCommand::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuAddSectionCommand::doRedo");
    if (firstTime || !m_project || !m_section || !m_taken)
        return;
    if (m_dataManager)
        m_dataManager->resurrectObject(PdmSharedBaseObject(m_section), false);
    m_taken = false;
    add();
}

// ---- PdmuAddWellCommand

PdmuAddWellCommand::PdmuAddWellCommand(PdmDataManager *dataManager,
                                       const PdmSharedProject &project, const PdmSharedWell &well,
                                       PdmuUndoCommand *parent, QObject *widget)
    : PdmuUndoCommand(QCoreApplication::translate("QObject", "Adição de poço"), parent, widget, 0),
      m_dataManager(dataManager),
      m_project(project),
      m_well(well)
{
    CALL_STACK_SCOPE("PdmuAddWellCommand::PdmuAddWellCommand");
    add();
}

PdmuAddWellCommand::~PdmuAddWellCommand()
{
    CALL_STACK_SCOPE("PdmuAddWellCommand::~PdmuAddWellCommand");
}

void PdmuAddWellCommand::add()
{
    CALL_STACK_SCOPE("PdmuAddWellCommand::add");
    if (!m_project || !m_well || pdmHandleIndex(m_project->wells(), m_well->id()) >= 0)
        return;
    m_project->addWell(PdmWellHandle(m_well));
    m_added = true;
}

void PdmuAddWellCommand::undo()
{
    CALL_STACK_SCOPE("PdmuAddWellCommand::undo");
    if (!m_project || !m_well || !m_added)
        return;
    m_added = false;
    pdmuLoadSubtree(m_well);
    m_taken = m_project->removeWell(PdmWellHandle(m_well), m_dataManager);
}

void PdmuAddWellCommand::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuAddWellCommand::doRedo");
    if (firstTime || !m_project || !m_well || !m_taken)
        return;
    if (m_dataManager)
        m_dataManager->resurrectObject(PdmSharedBaseObject(m_well), false);
    m_taken = false;
    add();
}
