#ifndef PDMUCURVECOMMANDS_H
#define PDMUCURVECOMMANDS_H

#include "pdmuExport.h"

#include "pdm.h"
#include "pdmCurve.h"
#include "pdmuSetPropertyCommand.h"
#include "pdmuUndoCommand.h"
#include "unit.h"

#include <QString>

class PdmDataManager;

// One command per edited property of a curve. The constructors only record the old and the new
// value; every redo, the push's included, writes the new value and undo the old one, so a
// command that is never pushed changes nothing.
class PDMU_EXPORT PdmuUpdCurvePropertiesCommand
{
public:
    class SetCurveSemantic : public PdmuSetPropertyCommand<PdmSharedCurve, PdmSharedSemantic>
    {
    public:
        SetCurveSemantic(const PdmSharedCurve &curve, const PdmSharedSemantic &semantic,
                         PdmuUndoCommand *parent = nullptr);
    };

    class SetCurveDescription : public PdmuSetPropertyCommand<PdmSharedCurve, QString>
    {
    public:
        SetCurveDescription(const PdmSharedCurve &curve, const QString &description,
                            PdmuUndoCommand *parent = nullptr);
    };

    class SetNumCurveUnit : public PdmuSetPropertyCommand<PdmSharedNumericCurve, Unit>
    {
    public:
        SetNumCurveUnit(const PdmSharedNumericCurve &curve, const Unit &unit,
                        PdmuUndoCommand *parent = nullptr);
    };

    class SetScrCurveUnit : public PdmuSetPropertyCommand<PdmSharedScriptedNumericCurve, Unit>
    {
    public:
        SetScrCurveUnit(const PdmSharedScriptedNumericCurve &curve, const Unit &unit,
                        PdmuUndoCommand *parent = nullptr);
    };

    // Base of the commands on one dimension of a multiple curve. They act only while the
    // dimension lies inside the curve's dimensions.
    class SetMultCurvePropertiesCommand : public PdmuUndoCommand
    {
    public:
        SetMultCurvePropertiesCommand(const QString &text,
                                      const PdmSharedMultipleNumericCurve &curve, int dimension,
                                      PdmuUndoCommand *parent = nullptr);
        ~SetMultCurvePropertiesCommand() override;
        void undo() override = 0;
        void doRedo(bool firstTime) override = 0;

    protected:
        // The curve is set and the dimension lies in 0..dimensions()-1.
        bool isDimensionValid() const;

        PdmSharedMultipleNumericCurve m_curve;
        int m_dimension;
    };

    class SetMultCurveUnit : public SetMultCurvePropertiesCommand
    {
    public:
        SetMultCurveUnit(const PdmSharedMultipleNumericCurve &curve, int dimension,
                         const Unit &unit, PdmuUndoCommand *parent = nullptr);
        ~SetMultCurveUnit() override;
        void undo() override;
        void doRedo(bool firstTime) override;

    private:
        Unit m_oldUnit;
        Unit m_newUnit;
    };

    class SetNumCurveNaValue : public PdmuUndoCommand
    {
    public:
        SetNumCurveNaValue(const PdmSharedNumericCurve &curve, bool hasNa, double na,
                           PdmuUndoCommand *parent = nullptr);
        ~SetNumCurveNaValue() override;
        void undo() override;
        void doRedo(bool firstTime) override;

    private:
        PdmSharedNumericCurve m_curve;
        bool m_oldHasNa = false;
        bool m_newHasNa;
        double m_oldNa = 0.0;
        double m_newNa;
    };

    class SetScrCurveNaValue : public PdmuUndoCommand
    {
    public:
        SetScrCurveNaValue(const PdmSharedScriptedNumericCurve &curve, bool hasNa, double na,
                           PdmuUndoCommand *parent = nullptr);
        ~SetScrCurveNaValue() override;
        void undo() override;
        void doRedo(bool firstTime) override;

    private:
        PdmSharedScriptedNumericCurve m_curve;
        bool m_oldHasNa = false;
        bool m_newHasNa;
        double m_oldNa = 0.0;
        double m_newNa;
    };

    class SetMultCurveNaValue : public SetMultCurvePropertiesCommand
    {
    public:
        SetMultCurveNaValue(const PdmSharedMultipleNumericCurve &curve, int dimension, bool hasNa,
                            double na, PdmuUndoCommand *parent = nullptr);
        ~SetMultCurveNaValue() override;
        void undo() override;
        void doRedo(bool firstTime) override;

    private:
        bool m_oldHasNa = false;
        bool m_newHasNa;
        double m_oldNa = 0.0;
        double m_newNa;
    };

    class SetTextCurveNaValue : public PdmuUndoCommand
    {
    public:
        SetTextCurveNaValue(const PdmSharedTextCurve &curve, bool hasNa, const QString &na,
                            PdmuUndoCommand *parent = nullptr);
        ~SetTextCurveNaValue() override;
        void undo() override;
        void doRedo(bool firstTime) override;

    private:
        PdmSharedTextCurve m_curve;
        bool m_oldHasNa = false;
        bool m_newHasNa;
        QString m_oldNa;
        QString m_newNa;
    };

    class SetMultCurveDimName : public SetMultCurvePropertiesCommand
    {
    public:
        SetMultCurveDimName(const PdmSharedMultipleNumericCurve &curve, int dimension,
                            const QString &name, PdmuUndoCommand *parent = nullptr);
        ~SetMultCurveDimName() override;
        void undo() override;
        void doRedo(bool firstTime) override;

    private:
        QString m_oldName;
        QString m_newName;
    };

    class SetScrCurveScript : public PdmuSetPropertyCommand<PdmSharedScriptedNumericCurve, QString>
    {
    public:
        SetScrCurveScript(const PdmSharedScriptedNumericCurve &curve, const QString &script,
                          PdmuUndoCommand *parent = nullptr);
    };

    // The symbols are stored in the curve's object attribute group; a new group of a persistent
    // curve is registered with the data manager.
    class SetScrCurveSymbols : public PdmuUndoCommand
    {
    public:
        SetScrCurveSymbols(const PdmSharedScriptedNumericCurve &curve,
                           PdmDataManager *dataManager, const PdmScriptSymbolMap &symbols,
                           PdmuUndoCommand *parent = nullptr);
        ~SetScrCurveSymbols() override;
        void undo() override;
        void doRedo(bool firstTime) override;

    private:
        PdmSharedScriptedNumericCurve m_curve;
        PdmDataManager *m_dataManager;
        PdmScriptSymbolMap m_oldSymbols;
        PdmScriptSymbolMap m_newSymbols;
        // Whether the curve had its symbol group when built; the group that the first symbols
        // created, kept between an undo and the next redo.
        bool m_hadSymbolGroup = false;
        PdmSharedBaseObject m_createdGroup;
    };
};

// Replaces a curve of a group by a curve of another kind under the same name (the caller builds
// the new curve). Every redo, the push's included, takes the old curve out of the group and of
// the registry and puts the new one in; undo brings the old curve object back under its own
// identity. Nothing happens while the two curves' names differ.
class PDMU_EXPORT PdmuUpdCurveTypeCommand : public PdmuUndoCommand
{
public:
    PdmuUpdCurveTypeCommand(PdmDataManager *dataManager, const PdmSharedCurve &oldCurve,
                            const PdmSharedCurve &newCurve, PdmuUndoCommand *parent = nullptr);
    ~PdmuUpdCurveTypeCommand() override;
    void undo() override;
    void doRedo(bool firstTime) override;
    // The group with the new curve: it must have the group's rows.
    void rowGroups(QList<RowGroup> *groups) const override;

private:
    // Everything is set and the names are equal.
    bool canSwap() const;
    // Takes out the group's curve named like from and puts to in its place.
    void swap(const PdmSharedCurve &from, const PdmSharedCurve &to, bool resurrect);

    PdmDataManager *m_dataManager;
    PdmSharedCurveGroup m_group;
    PdmSharedCurve m_oldCurve;
    PdmSharedCurve m_newCurve;
};

#endif
