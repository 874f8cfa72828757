#ifndef PDMUWELLCOMMANDS_H
#define PDMUWELLCOMMANDS_H

#include "pdmuExport.h"

#include "pdm.h"
#include "pdmWell.h"
#include "pdmuSetPropertyCommand.h"
#include "pdmuUndoCommand.h"
#include "unit.h"

#include <QPointF>
#include <QString>

class PdmDataManager;


// One command per vertical-datum value of a well. The constructor only reads the old value;
// every redo (the push's included) writes the new one and every undo the old one. A value the
// well did not have is taken away again by undo, not stored as 0 or as an empty unit.
class PDMU_EXPORT PdmuUpdWellDatum
{
public:
    template <class Value>
    using Base = PdmuSetKeyedPropertyCommand<PdmSharedWell, Value>;

    class IsLand : public Base<bool>
    {
    public:
        IsLand(const PdmSharedWell &well, const bool &isLand, PdmuUndoCommand *parent = nullptr,
               QObject *widget = nullptr);
    };

    class rotaryTable : public Base<double>
    {
    public:
        rotaryTable(const PdmSharedWell &well, const double &height,
                    PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
    };

    class bathymetry : public Base<double>
    {
    public:
        bathymetry(const PdmSharedWell &well, const double &depth,
                   PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
    };

    class groundLevel : public Base<double>
    {
    public:
        groundLevel(const PdmSharedWell &well, const double &elevation,
                    PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
    };

    class workDatum : public Base<PdmDepthVisualizationMode>
    {
    public:
        workDatum(const PdmSharedWell &well, const PdmDepthVisualizationMode &mode,
                  PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
    };

    class rotaryTableUnit : public Base<Unit>
    {
    public:
        rotaryTableUnit(const PdmSharedWell &well, const Unit &unit,
                        PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
    };

    class bathymetryUnit : public Base<Unit>
    {
    public:
        bathymetryUnit(const PdmSharedWell &well, const Unit &unit,
                       PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
    };

    class groundLevelUnit : public Base<Unit>
    {
    public:
        groundLevelUnit(const PdmSharedWell &well, const Unit &unit,
                        PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
    };
};

// One command per other property of a well, meant as children of a command with the user's
// text. The constructor reads the old value; every redo (the push's included) writes the new.
class PDMU_EXPORT PdmuUpdWellPropertiesCommand
{
public:
    class SetReclassification : public PdmuSetPropertyCommand<PdmSharedWell, QString>
    {
    public:
        SetReclassification(const PdmSharedWell &well, const QString &reclassification,
                            PdmuUndoCommand *parent = nullptr);
    };

    class SetPos : public PdmuSetPropertyCommand<PdmSharedWell, QPointF>
    {
    public:
        SetPos(const PdmSharedWell &well, double x, double y, PdmuUndoCommand *parent = nullptr);
    };

    // A well without a projection gets none back from undo (not an empty one).
    class SetProjection : public PdmuSetKeyedPropertyCommand<PdmSharedWell, QString>
    {
    public:
        SetProjection(const PdmSharedWell &well, const QString &projection,
                      PdmuUndoCommand *parent = nullptr);
    };

    // Gives the well a newly registered group as its global attribute group while built; undo
    // gives back the previous one (none, as callers use it) and takes the group out of the
    // registry, a later redo returns it first.
    class AddGlobalAttrGroup : public PdmuUndoCommand
    {
    public:
        AddGlobalAttrGroup(PdmDataManager *dataManager, const PdmSharedWell &well,
                           const PdmSharedAttributeGroup &group,
                           PdmuUndoCommand *parent = nullptr);
        ~AddGlobalAttrGroup() override;
        void undo() override;
        void doRedo(bool firstTime) override;

    private:
        PdmDataManager *m_dataManager;
        PdmSharedWell m_well;
        PdmSharedAttributeGroup m_group;
        PdmAttributeGroupHandle m_previous;
    };
};

#endif
