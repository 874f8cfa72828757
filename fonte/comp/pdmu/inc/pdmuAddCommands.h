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

class PDMU_EXPORT PdmuAddCurveGroupCommand : public PdmuUndoCommand
{
    Q_OBJECT

public:
    PdmuAddCurveGroupCommand(PdmDataManager *dataManager, const PdmSharedWell &well,
                             const PdmSharedCurveGroup &group, PdmuUndoCommand *parent = nullptr,
                             QObject *widget = nullptr);
    ~PdmuAddCurveGroupCommand() override;

    void undo() override;
    void doRedo(bool firstTime) override;

private:
    void add();

    PdmDataManager *m_dataManager;
    PdmSharedWell m_well;
    PdmSharedCurveGroup m_group;
    // True while the object is in its owner through this command.
    bool m_added = false;
    // True while the object is out of the model through this command's undo.
    bool m_taken = false;
};

class PDMU_EXPORT PdmuAddCurveCommand : public PdmuUndoCommand
{
    Q_OBJECT

public:
    PdmuAddCurveCommand(PdmDataManager *dataManager, const PdmSharedCurveGroup &group,
                        const PdmSharedCurve &curve, PdmuUndoCommand *parent = nullptr,
                        QObject *widget = nullptr);
    ~PdmuAddCurveCommand() override;

    void undo() override;
    void doRedo(bool firstTime) override;

private:
    void add();

    PdmDataManager *m_dataManager;
    PdmSharedCurveGroup m_group;
    PdmSharedCurve m_curve;
    // True while the object is in its owner through this command.
    bool m_added = false;
    // True while the object is out of the model through this command's undo.
    bool m_taken = false;
};

class PDMU_EXPORT PdmuAddSectionCommand : public PdmuUndoCommand
{
    Q_OBJECT

public:
    PdmuAddSectionCommand(PdmDataManager *dataManager, const PdmSharedProject &project,
                          const PdmSharedSection &section, PdmuUndoCommand *parent = nullptr,
                          QObject *widget = nullptr);
    ~PdmuAddSectionCommand() override;

    void undo() override;
    void doRedo(bool firstTime) override;

private:
    void add();

    PdmDataManager *m_dataManager;
    PdmSharedProject m_project;
    PdmSharedSection m_section;
    // True while the object is in its owner through this command.
    bool m_added = false;
    // True while the object is out of the model through this command's undo.
    bool m_taken = false;
};

class PDMU_EXPORT PdmuAddWellCommand : public PdmuUndoCommand
{
    Q_OBJECT

public:
    PdmuAddWellCommand(PdmDataManager *dataManager, const PdmSharedProject &project,
                       const PdmSharedWell &well, PdmuUndoCommand *parent = nullptr,
                       QObject *widget = nullptr);
    ~PdmuAddWellCommand() override;

    void undo() override;
    void doRedo(bool firstTime) override;

private:
    void add();

    PdmDataManager *m_dataManager;
    PdmSharedProject m_project;
    PdmSharedWell m_well;
    // True while the object is in its owner through this command.
    bool m_added = false;
    // True while the object is out of the model through this command's undo.
    bool m_taken = false;
};

#endif
