#ifndef PDMUDELETECOMMANDS_H
#define PDMUDELETECOMMANDS_H

#include "pdmuExport.h"

#include "pdm.h"
#include "pdmuUndoCommand.h"

#include <QMultiMap>
#include <QString>

class PdmDataManager;


// Brings into memory everything below the object that a later save would need to write it
// again: handles of groups, zones and attribute groups, named attribute groups, and the stored
// values of indexes and curves (scripted curves compute theirs and are not run). Goes on past
// a failure; false with the first load error. An object taken out of the model and brought
// back after a save is then written whole.
PDMU_EXPORT bool pdmuLoadSubtree(const PdmSharedWell &well, QString *error = nullptr);
PDMU_EXPORT bool pdmuLoadSubtree(const PdmSharedCurveGroup &group, QString *error = nullptr);
PDMU_EXPORT bool pdmuLoadSubtree(const PdmSharedCurve &curve, QString *error = nullptr);
PDMU_EXPORT bool pdmuLoadSubtree(const PdmSharedSection &section, QString *error = nullptr);

// Each command records its object when built and takes it out of its owner on every redo, the
// push's included, so nothing changes before the push. The subtree is loaded first; what fails
// to load is reported by loadError and the removal goes ahead. Undo returns the object to the
// data manager's registry under its old identity and puts it back into the owner it had when
// the command was built. Without a data manager, owner or object the command does nothing.
class PDMU_EXPORT PdmuDelCommand : public PdmuUndoCommand
{
    Q_OBJECT

public:
    ~PdmuDelCommand() override;

    // The first load failure of the last redo; empty when everything loaded.
    QString loadError() const;

protected:
    PdmuDelCommand(const QString &text, PdmDataManager *dataManager, PdmuUndoCommand *parent,
                   QObject *widget);

    PdmDataManager *m_dataManager;
    QString m_loadError;
    // True while the object is out of its owner.
    bool m_removed = false;
};

class PDMU_EXPORT PdmuDelSectionCommand : public PdmuDelCommand
{
    Q_OBJECT

public:
    PdmuDelSectionCommand(PdmDataManager *dataManager, const PdmSharedProject &project,
                          const PdmSharedSection &section, PdmuUndoCommand *parent = nullptr,
                          QObject *widget = nullptr);
    ~PdmuDelSectionCommand() override;

    void undo() override;
    void doRedo(bool firstTime) override;

private:
    PdmSharedProject m_project;
    PdmSharedSection m_section;
};

class PDMU_EXPORT PdmuDelCurveCommand : public PdmuDelCommand
{
    Q_OBJECT

public:
    // The curve's group is read now: undo puts the curve back there.
    PdmuDelCurveCommand(PdmDataManager *dataManager, const PdmSharedCurve &curve,
                        PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
    ~PdmuDelCurveCommand() override;

    void undo() override;
    void doRedo(bool firstTime) override;

private:
    PdmSharedCurveGroup m_group;
    PdmSharedCurve m_curve;
};

class PDMU_EXPORT PdmuDelCurveGroupCommand : public PdmuDelCommand
{
    Q_OBJECT

public:
    // The group's well is read now: undo puts the group back there.
    PdmuDelCurveGroupCommand(PdmDataManager *dataManager, const PdmSharedCurveGroup &group,
                             PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
    ~PdmuDelCurveGroupCommand() override;

    void undo() override;
    void doRedo(bool firstTime) override;

private:
    PdmSharedWell m_well;
    PdmSharedCurveGroup m_group;
};

// Also puts back the well's vertex in each section that held one, at the position it had.
class PDMU_EXPORT PdmuDelWellCommand : public PdmuDelCommand
{
    Q_OBJECT

public:
    PdmuDelWellCommand(PdmDataManager *dataManager, const PdmSharedProject &project,
                       const PdmSharedWell &well, PdmuUndoCommand *parent = nullptr,
                       QObject *widget = nullptr);
    ~PdmuDelWellCommand() override;

    void undo() override;
    void doRedo(bool firstTime) override;

    // Section id -> position of the vertex the section drops with the well (its first vertex
    // on the well), as recorded by the last redo.
    const QMultiMap<PdmId, int> &sectionVertexPositions() const;

private:
    void recordVertexPositions();

    PdmSharedProject m_project;
    PdmSharedWell m_well;
    QMultiMap<PdmId, int> m_sectionVertexPositions;
    // The well's place in the project's list before the removal.
    int m_position = -1;
};

#endif
