#ifndef PDMUATTRIBUTEGROUPCOMMANDS_H
#define PDMUATTRIBUTEGROUPCOMMANDS_H

#include "pdmuExport.h"

#include "pdm.h"
#include "pdmAttributeGroup.h"
#include "pdmWell.h"
#include "pdmuMembershipCommand.h"
#include "pdmuUndoCommand.h"

#include <QColor>
#include <QMap>
#include <QString>

class PdmDataManager;


// Gives a well one more attribute group while built; undo takes it from the well and from the
// registry of loaded objects, a later redo returns it to the registry first. A group the well
// already holds changes nothing.
class PDMU_EXPORT PdmuAddAttrGroupCommand
    : public PdmuMembershipCommand<PdmSharedWell, PdmSharedAttributeGroup>
{
public:
    PdmuAddAttrGroupCommand(PdmDataManager *dataManager, const PdmSharedWell &well,
                            const PdmSharedAttributeGroup &group,
                            PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
};

// The mirror of the add; undo gives the same group, with its attributes, back to the well.
class PDMU_EXPORT PdmuDelAttrGroupCommand
    : public PdmuMembershipCommand<PdmSharedWell, PdmSharedAttributeGroup>
{
public:
    PdmuDelAttrGroupCommand(PdmDataManager *dataManager, const PdmSharedWell &well,
                            const PdmSharedAttributeGroup &group,
                            PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
};

// One lithology of the catalogue, as the undo commands keep it.
struct PDMU_EXPORT PdmuLithology
{
    int id = -1;
    // -1 for a top-level lithology.
    int parentId = -1;
    QString name;
    QString shortName;
    QString patternName;
    QColor color = QColor(Qt::gray);
    // Physical property values by property id; a missing id has no value.
    QMap<int, double> properties;
};

// The lithology catalogue as the undo commands change it; the lithology component gives the
// project's catalogue through it. Both operations go through the catalogue's tree model, so
// that its views see the rows come and go.
class PDMU_EXPORT PdmuLithologyCatalogue
{
public:
    virtual ~PdmuLithologyCatalogue();

    // Adds the lithology to the catalogue and a row for it under its parent's row. False,
    // nothing changed, when the catalogue refuses it (its id is present).
    virtual bool insertLithology(const PdmuLithology &lithology) = 0;
    // Removes the row of the lithology (and its descendants) and the lithology from the
    // catalogue. False when the catalogue does not hold it.
    virtual bool removeLithology(int id) = 0;
};

// Inserts a copy of the lithology into the catalogue while built; undo removes it by its id,
// a later redo inserts the copy again. A lithology the catalogue refused changes nothing.
class PDMU_EXPORT PdmuAddLithologyCommand : public PdmuUndoCommand
{
public:
    PdmuAddLithologyCommand(const PdmuLithology &lithology, PdmuLithologyCatalogue *catalogue,
                            PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
    ~PdmuAddLithologyCommand() override;

    void undo() override;
    void doRedo(bool firstTime) override;

private:
    PdmuLithology m_lithology;
    PdmuLithologyCatalogue *m_catalogue;
    bool m_applied = false;
};

#endif
