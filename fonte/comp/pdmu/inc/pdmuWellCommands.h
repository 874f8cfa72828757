#ifndef PDMUWELLCOMMANDS_H
#define PDMUWELLCOMMANDS_H

#include "pdmuExport.h"

#include "pdm.h"
#include "pdmWell.h"
#include "pdmuSetPropertyCommand.h"
#include "pdmuUndoCommand.h"
#include "unit.h"

#include <QString>

class PdmDataManager;


// One command per vertical-datum value of a well. The constructor only reads the old value;
// every redo (the push's included) writes the new one and every undo the old one. A value the
// well did not have is taken away again by undo, not stored as 0 or as an empty unit.
class PDMU_EXPORT PdmuUpdWellDatum
{
public:
    // What the datum commands share: the well, the attribute key and whether it was present.
    class Base : public PdmuUndoCommand
    {
    public:
        ~Base() override;
        void redo() override;
        void undo() override;

    protected:
        Base(const PdmSharedWell &well, const QString &key, PdmuUndoCommand *parent,
             QObject *widget);
        virtual void write(bool newValue) = 0;

        PdmSharedWell m_well;

    private:
        QString m_key;
        bool m_existed;
    };

    class IsLand : public Base
    {
    public:
        IsLand(const PdmSharedWell &well, const bool &isLand, PdmuUndoCommand *parent = nullptr,
               QObject *widget = nullptr);
        ~IsLand() override;

    protected:
        void write(bool newValue) override;

    private:
        bool m_new;
        bool m_old;
    };

    class rotaryTable : public Base
    {
    public:
        rotaryTable(const PdmSharedWell &well, const double &height,
                    PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
        ~rotaryTable() override;

    protected:
        void write(bool newValue) override;

    private:
        double m_new;
        double m_old;
    };

    class bathymetry : public Base
    {
    public:
        bathymetry(const PdmSharedWell &well, const double &depth,
                   PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
        ~bathymetry() override;

    protected:
        void write(bool newValue) override;

    private:
        double m_new;
        double m_old;
    };

    class groundLevel : public Base
    {
    public:
        groundLevel(const PdmSharedWell &well, const double &elevation,
                    PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
        ~groundLevel() override;

    protected:
        void write(bool newValue) override;

    private:
        double m_new;
        double m_old;
    };

    class workDatum : public Base
    {
    public:
        workDatum(const PdmSharedWell &well, const PdmDepthVisualizationMode &mode,
                  PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
        ~workDatum() override;

    protected:
        void write(bool newValue) override;

    private:
        PdmDepthVisualizationMode m_new;
        PdmDepthVisualizationMode m_old;
    };

    class rotaryTableUnit : public Base
    {
    public:
        rotaryTableUnit(const PdmSharedWell &well, const Unit &unit,
                        PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
        ~rotaryTableUnit() override;

    protected:
        void write(bool newValue) override;

    private:
        Unit m_new;
        Unit m_old;
    };

    class bathymetryUnit : public Base
    {
    public:
        bathymetryUnit(const PdmSharedWell &well, const Unit &unit,
                       PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
        ~bathymetryUnit() override;

    protected:
        void write(bool newValue) override;

    private:
        Unit m_new;
        Unit m_old;
    };

    class groundLevelUnit : public Base
    {
    public:
        groundLevelUnit(const PdmSharedWell &well, const Unit &unit,
                        PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
        ~groundLevelUnit() override;

    protected:
        void write(bool newValue) override;

    private:
        Unit m_new;
        Unit m_old;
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

    class SetPos : public PdmuUndoCommand
    {
    public:
        SetPos(const PdmSharedWell &well, double x, double y, PdmuUndoCommand *parent = nullptr);
        ~SetPos() override;
        void undo() override;
        void doRedo(bool firstTime) override;

    private:
        PdmSharedWell m_well;
        double m_oldX;
        double m_oldY;
        double m_newX;
        double m_newY;
    };

    class SetProjection : public PdmuUndoCommand
    {
    public:
        SetProjection(const PdmSharedWell &well, const QString &projection,
                      PdmuUndoCommand *parent = nullptr);
        ~SetProjection() override;
        void undo() override;
        void doRedo(bool firstTime) override;

    private:
        PdmSharedWell m_well;
        QString m_old;
        QString m_new;
        // A well without a projection gets none back from undo (not an empty one).
        bool m_existed;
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
