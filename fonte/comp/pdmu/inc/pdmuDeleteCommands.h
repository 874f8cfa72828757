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
// An attribute group with its attributes' named attribute groups; a zone's and an attribute's
// named groups.
PDMU_EXPORT bool pdmuLoadSubtree(const PdmSharedAttributeGroup &group, QString *error = nullptr);
PDMU_EXPORT bool pdmuLoadSubtree(const PdmSharedAttribute &attribute, QString *error = nullptr);
PDMU_EXPORT bool pdmuLoadSubtree(const PdmSharedZone &zone, QString *error = nullptr);
// An index with its stored values and named attribute groups (a replaced index that an undo
// brings back).
PDMU_EXPORT bool pdmuLoadSubtree(const PdmSharedIndex &index, QString *error = nullptr);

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

// The command of one kind of object in one kind of owner: the removal and the return to the
// owner are given as functions, which a kind that does more around them overrides.
template <class Owner, class Object>
class PDMU_EXPORT PdmuDelObjectCommand : public PdmuDelCommand
{
public:
    // Takes the object out of the owner and of the data manager's registry; true when it did.
    using Take = bool (*)(const Owner &, const Object &, PdmDataManager *);
    using Put = void (*)(const Owner &, const Object &);

    void undo() override;
    void doRedo(bool firstTime) override;

protected:
    // Put may be null where putBack is overridden.
    PdmuDelObjectCommand(const QString &text, PdmDataManager *dataManager, const Owner &owner,
                         const Object &object, Take take, Put put, PdmuUndoCommand *parent,
                         QObject *widget);

    // Called with the subtree loaded; true when the owner let go of the object.
    virtual bool take();
    // Called with the object back in the registry.
    virtual void putBack();

    Owner m_owner;
    Object m_object;

private:
    Take m_take;
    Put m_put;
};

class PDMU_EXPORT PdmuDelSectionCommand
    : public PdmuDelObjectCommand<PdmSharedProject, PdmSharedSection>
{
    Q_OBJECT

public:
    PdmuDelSectionCommand(PdmDataManager *dataManager, const PdmSharedProject &project,
                          const PdmSharedSection &section, PdmuUndoCommand *parent = nullptr,
                          QObject *widget = nullptr);
};

class PDMU_EXPORT PdmuDelCurveCommand
    : public PdmuDelObjectCommand<PdmSharedCurveGroup, PdmSharedCurve>
{
    Q_OBJECT

public:
    // The curve's group is read now: undo puts the curve back there. A column of a catalogue's
    // group is not taken: the step is refused (refusal()).
    PdmuDelCurveCommand(PdmDataManager *dataManager, const PdmSharedCurve &curve,
                        PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
    QString refusal() const override;

protected:
    bool take() override;

private:
    QString m_refusal;
};

class PDMU_EXPORT PdmuDelCurveGroupCommand
    : public PdmuDelObjectCommand<PdmSharedWell, PdmSharedCurveGroup>
{
    Q_OBJECT

public:
    // The group's well is read now: undo puts the group back there, at the place it had.
    PdmuDelCurveGroupCommand(PdmDataManager *dataManager, const PdmSharedCurveGroup &group,
                             PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);

protected:
    bool take() override;
    void putBack() override;

private:
    // The group's place in the well's list before the removal.
    int m_position = -1;
};

// Also puts back the well's vertex in each section that held one, at the position it had.
class PDMU_EXPORT PdmuDelWellCommand : public PdmuDelObjectCommand<PdmSharedProject, PdmSharedWell>
{
    Q_OBJECT

public:
    PdmuDelWellCommand(PdmDataManager *dataManager, const PdmSharedProject &project,
                       const PdmSharedWell &well, PdmuUndoCommand *parent = nullptr,
                       QObject *widget = nullptr);

    // Section id -> position of the vertex the section drops with the well (its first vertex
    // on the well), as recorded by the last redo.
    const QMultiMap<PdmId, int> &sectionVertexPositions() const;

protected:
    bool take() override;
    void putBack() override;

private:
    void recordVertexPositions();

    QMultiMap<PdmId, int> m_sectionVertexPositions;
    // The well's place in the project's list before the removal.
    int m_position = -1;
};

#endif
