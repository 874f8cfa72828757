/*
 * Undo steps that put a curve group into a well, a curve into a curve group, and a section or a
 * well into a project. One template carries the logic, and each kind supplies two lambdas: one
 * puts the object into its owner, or answers false when it is already held, and the other takes it
 * out. The object goes in while the step is built; undo takes it out and a later redo registers it
 * with the data manager and puts it in again. m_added and m_taken pass the turn between undo and
 * redo, so an object this step did not add is left alone.
 */
#include "pdmuAddCommands.h"
#include "pdmuRowGroup.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmSection.h"
#include "pdmWell.h"
#include "pdmuDeleteCommands.h"

#include <QCoreApplication>

// ---- PdmuAddObjectCommand

template <class Owner, class Object>
PdmuAddObjectCommand<Owner, Object>::PdmuAddObjectCommand(const QString &text,
                                                          PdmDataManager *dataManager,
                                                          const Owner &owner,
                                                          const Object &object, Put put,
                                                          Take take, PdmuUndoCommand *parent,
                                                          QObject *widget)
    : PdmuUndoCommand(text, parent, widget, 0),
      m_dataManager(dataManager),
      m_owner(owner),
      m_object(object),
      m_put(put),
      m_take(take)
{
    CALL_STACK_SCOPE("PdmuAddObjectCommand::PdmuAddObjectCommand");
    add();
}

template <class Owner, class Object>
void PdmuAddObjectCommand<Owner, Object>::add()
{
    CALL_STACK_SCOPE("PdmuAddObjectCommand::add");
    if (!m_owner || !m_object)
        return;
    // False when the owner already held the object: undo() then returns early, and redo finds
    // nothing taken. In a normal run m_added is true after building, undo clears it and sets
    // m_taken, and redo swaps them back.
    m_added = m_put(m_owner, m_object);
}

// Undo loads what lies below the object before it leaves the model, so that an object brought
// back by a redo is whole (as for the delete commands).
template <class Owner, class Object>
void PdmuAddObjectCommand<Owner, Object>::undo()
{
    CALL_STACK_SCOPE("PdmuAddObjectCommand::undo");
    if (!m_owner || !m_object || !m_added)
        return;
    // Cleared before the removal, so a second undo does nothing even if the removal fails.
    m_added = false;
    pdmuLoadSubtree(m_object);
    // A false answer means the object never left its owner, and redo must then not add it again.
    m_taken = m_take(m_owner, m_object, m_dataManager);
}

template <class Owner, class Object>
void PdmuAddObjectCommand<Owner, Object>::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuAddObjectCommand::doRedo");
    if (firstTime || !m_owner || !m_object || !m_taken)
        return;
    // Comes before add(), so the manager knows the object again by the time the owner receives it.
    // Without a manager only the membership is restored.
    if (m_dataManager)
        m_dataManager->resurrectObject(PdmSharedBaseObject(m_object), false);
    m_taken = false;
    add();
}

// The template bodies exist only in this source file, so a new pair of owner and object needs its
// own line here, or its users will not link.
template class PdmuAddObjectCommand<PdmSharedWell, PdmSharedCurveGroup>;
template class PdmuAddObjectCommand<PdmSharedCurveGroup, PdmSharedCurve>;
template class PdmuAddObjectCommand<PdmSharedProject, PdmSharedSection>;
template class PdmuAddObjectCommand<PdmSharedProject, PdmSharedWell>;

// ---- The kinds

PdmuAddCurveGroupCommand::PdmuAddCurveGroupCommand(PdmDataManager *dataManager,
                                                   const PdmSharedWell &well,
                                                   const PdmSharedCurveGroup &group,
                                                   PdmuUndoCommand *parent, QObject *widget)
    : PdmuAddObjectCommand(
          QCoreApplication::translate("QObject", "Adição de grupo de curvas"), dataManager, well,
          group,
          [](const PdmSharedWell &w, const PdmSharedCurveGroup &g) {
              // Compared by id, so the group counts as held even when the well reaches it through
              // another handle. A negative index means not found.
              if (pdmHandleIndex(w->curveGroups(), g->id()) >= 0)
                  return false;
              w->addCurveGroup(PdmCurveGroupHandle(g), w);
              return true;
          },
          [](const PdmSharedWell &w, const PdmSharedCurveGroup &g, PdmDataManager *dm) {
              return w->removeCurveGroup(PdmCurveGroupHandle(g), dm);
          },
          parent, widget)
{
    CALL_STACK_SCOPE("PdmuAddCurveGroupCommand::PdmuAddCurveGroupCommand");
}

PdmuAddCurveCommand::PdmuAddCurveCommand(PdmDataManager *dataManager,
                                         const PdmSharedCurveGroup &group,
                                         const PdmSharedCurve &curve, PdmuUndoCommand *parent,
                                         QObject *widget)
    : PdmuAddObjectCommand(
          QCoreApplication::translate("QObject", "Adição de curva"), dataManager, group, curve,
          [](const PdmSharedCurveGroup &g, const PdmSharedCurve &c) {
              // Refused when the group has a curve of this name, even a different object, or when
              // addCurve() itself says no.
              return !g->curve(c->name()) && g->addCurve(c, g);
          },
          // Only this very curve: another one filed under its name stays.
          [](const PdmSharedCurveGroup &g, const PdmSharedCurve &c, PdmDataManager *dm) {
              return g->removeCurveObject(c, dm);
          },
          parent, widget)
{
    CALL_STACK_SCOPE("PdmuAddCurveCommand::PdmuAddCurveCommand");
}

// Appends the curve's row only while the curve is in its group; after an undo the list is left as
// it came.
void PdmuAddCurveCommand::rowGroups(QList<RowGroup> *groups) const
{
    CALL_STACK_SCOPE("PdmuAddCurveCommand::rowGroups");
    if (isAdded() && owner())
        groups->append({owner(), object()});
}

PdmuAddSectionCommand::PdmuAddSectionCommand(PdmDataManager *dataManager,
                                             const PdmSharedProject &project,
                                             const PdmSharedSection &section,
                                             PdmuUndoCommand *parent, QObject *widget)
    : PdmuAddObjectCommand(
          QCoreApplication::translate("QObject", "Adição de seção"), dataManager, project,
          section,
          [](const PdmSharedProject &p, const PdmSharedSection &s) {
              // Leaves before connectToProject(), so a section the project already holds keeps its
              // connection as it is.
              if (pdmHandleIndex(p->sections(), s->id()) >= 0)
                  return false;
              p->addSection(PdmSectionHandle(s));
              s->connectToProject(true);
              return true;
          },
          // Out of the project, the section must not lose the vertices of wells that leave it
          // (the undo of their creation): its redo brings it back as it was.
          [](const PdmSharedProject &p, const PdmSharedSection &s, PdmDataManager *dm) {
              // Disconnected before it is removed, the reverse of the order used when adding; the
              // next redo connects it again through the first lambda.
              s->connectToProject(false);
              return p->removeSection(PdmSectionHandle(s), dm);
          },
          parent, widget)
{
    CALL_STACK_SCOPE("PdmuAddSectionCommand::PdmuAddSectionCommand");
}

PdmuAddWellCommand::PdmuAddWellCommand(PdmDataManager *dataManager,
                                       const PdmSharedProject &project, const PdmSharedWell &well,
                                       PdmuUndoCommand *parent, QObject *widget)
    : PdmuAddObjectCommand(
          QCoreApplication::translate("QObject", "Adição de poço"), dataManager, project, well,
          [](const PdmSharedProject &p, const PdmSharedWell &w) {
              // A well with this id already in the project makes the step do nothing, and its undo
              // then leaves that well in place.
              if (pdmHandleIndex(p->wells(), w->id()) >= 0)
                  return false;
              p->addWell(PdmWellHandle(w));
              return true;
          },
          [](const PdmSharedProject &p, const PdmSharedWell &w, PdmDataManager *dm) {
              return p->removeWell(PdmWellHandle(w), dm);
          },
          parent, widget)
{
    CALL_STACK_SCOPE("PdmuAddWellCommand::PdmuAddWellCommand");
}
