#ifndef PDMUADDCOMMANDS_H
#define PDMUADDCOMMANDS_H

#include "pdmuExport.h"

#include "pdm.h"
#include "pdmuUndoCommand.h"

class PdmDataManager;


// Each command puts a new object into its owner while it is built. Undo takes it out of the
// owner and, with everything below it, out of the data manager's registry; a later redo
// returns it to the registry under the identity it had and adds it again. The command keeps
// the object alive while it is out of the model. An object that its owner held already, or
// that the owner refused, is not added, and undo then leaves the owner as it is.
template <class Owner, class Object>
class PDMU_EXPORT PdmuAddObjectCommand : public PdmuUndoCommand
{
public:
    // Puts the object into the owner unless the owner holds it already; true when it did.
    using Put = bool (*)(const Owner &, const Object &);
    // Takes the object out of the owner and out of the registry of the data manager, when
    // given; true when it did.
    using Take = bool (*)(const Owner &, const Object &, PdmDataManager *);

    PdmuAddObjectCommand(const QString &text, PdmDataManager *dataManager, const Owner &owner,
                         const Object &object, Put put, Take take, PdmuUndoCommand *parent,
                         QObject *widget);

    void undo() override;
    void doRedo(bool firstTime) override;

protected:
    const Owner &owner() const { return m_owner; }
    const Object &object() const { return m_object; }
    // True while the object is in its owner through this command.
    bool isAdded() const { return m_added; }

private:
    void add();

    PdmDataManager *m_dataManager;
    Owner m_owner;
    Object m_object;
    Put m_put;
    Take m_take;
    // True while the object is in its owner through this command.
    bool m_added = false;
    // True while the object is out of the model through this command's undo.
    bool m_taken = false;
};

class PDMU_EXPORT PdmuAddCurveGroupCommand
    : public PdmuAddObjectCommand<PdmSharedWell, PdmSharedCurveGroup>
{
    Q_OBJECT

public:
    PdmuAddCurveGroupCommand(PdmDataManager *dataManager, const PdmSharedWell &well,
                             const PdmSharedCurveGroup &group, PdmuUndoCommand *parent = nullptr,
                             QObject *widget = nullptr);
};

class PDMU_EXPORT PdmuAddCurveCommand
    : public PdmuAddObjectCommand<PdmSharedCurveGroup, PdmSharedCurve>
{
    Q_OBJECT

public:
    PdmuAddCurveCommand(PdmDataManager *dataManager, const PdmSharedCurveGroup &group,
                        const PdmSharedCurve &curve, PdmuUndoCommand *parent = nullptr,
                        QObject *widget = nullptr);

    // The group, while the curve is in it: the step that added it (the curve may come empty
    // and be filled by a later command of the step) must leave it with the group's rows.
    void rowGroups(QList<RowGroup> *groups) const override;
};

class PDMU_EXPORT PdmuAddSectionCommand
    : public PdmuAddObjectCommand<PdmSharedProject, PdmSharedSection>
{
    Q_OBJECT

public:
    PdmuAddSectionCommand(PdmDataManager *dataManager, const PdmSharedProject &project,
                          const PdmSharedSection &section, PdmuUndoCommand *parent = nullptr,
                          QObject *widget = nullptr);
};

class PDMU_EXPORT PdmuAddWellCommand : public PdmuAddObjectCommand<PdmSharedProject, PdmSharedWell>
{
    Q_OBJECT

public:
    PdmuAddWellCommand(PdmDataManager *dataManager, const PdmSharedProject &project,
                       const PdmSharedWell &well, PdmuUndoCommand *parent = nullptr,
                       QObject *widget = nullptr);
};

#endif
