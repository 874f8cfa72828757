#ifndef PDMUINDEXCOMMANDS_H
#define PDMUINDEXCOMMANDS_H

#include "pdmuExport.h"

#include "pdm.h"
#include "pdmuSetPropertyCommand.h"
#include "pdmuUndoCommand.h"
#include "unit.h"

#include <QObject>
#include <QString>
#include <QVariant>



// One command per edited property of a curve group's index. The constructors only record the
// old and the new value; every redo, the push's included, writes the new value and undo the old
// one, so a command that is never pushed changes nothing. A namespace rather than a class: moc
// cannot handle a meta-object class nested in a class.
namespace PdmuUpdIndexPropertiesCommand
{
    class PDMU_EXPORT SetDescription : public PdmuSetPropertyCommand<PdmSharedIndex, QString>
    {
    public:
        SetDescription(const PdmSharedIndex &index, const QString &description,
                       PdmuUndoCommand *parent = nullptr);
    };

    class PDMU_EXPORT SetSemantic : public PdmuSetPropertyCommand<PdmSharedIndex, PdmSharedSemantic>
    {
    public:
        SetSemantic(const PdmSharedIndex &index, const PdmSharedSemantic &semantic,
                    PdmuUndoCommand *parent = nullptr);
    };

    class PDMU_EXPORT SetNumIndexUnit : public PdmuSetPropertyCommand<PdmSharedNumericIndex, Unit>
    {
    public:
        SetNumIndexUnit(const PdmSharedNumericIndex &index, const Unit &unit,
                        PdmuUndoCommand *parent = nullptr);
    };

    class PDMU_EXPORT SetIntIndexUnit : public PdmuSetPropertyCommand<PdmSharedIntervalIndex, Unit>
    {
    public:
        SetIntIndexUnit(const PdmSharedIntervalIndex &index, const Unit &unit,
                        PdmuUndoCommand *parent = nullptr);
    };

    // The user offset of the vertical datum ("userOffset" and "userOffsetUnit"). Applies on
    // every redo itself. An index that had no offset before gets none back on undo.
    class PDMU_EXPORT setUserOffset : public PdmuUndoCommand
    {
        Q_OBJECT

    public:
        setUserOffset(const PdmSharedIntervalIndex &index, const double &offset, const Unit &unit,
                      PdmuUndoCommand *parent = nullptr);
        setUserOffset(const PdmSharedNumericIndex &index, const double &offset, const Unit &unit,
                      PdmuUndoCommand *parent = nullptr);
        ~setUserOffset() override;
        void undo() override;
        void redo() override;

    private:
        void record();
        void write(double offset, const Unit &unit);

        PdmSharedIntervalIndex m_intervalIndex;
        PdmSharedNumericIndex m_numericIndex;
        double m_oldOffset = 0.0;
        double m_newOffset = 0.0;
        Unit m_oldUnit;
        Unit m_newUnit;
        // The attributes as stored when the command was built; invalid when absent.
        QVariant m_oldOffsetValue;
        QVariant m_oldOffsetUnitValue;
    };
} // namespace PdmuUpdIndexPropertiesCommand

// The vertical measure datum ("datumVertical") of a numeric index. Without force an equal kind
// is not written again. An index that had no datum before gets none back on undo.
class PDMU_EXPORT PdmuUpdNumIndexDatum : public PdmuUndoCommand
{
public:
    PdmuUpdNumIndexDatum(const PdmSharedNumericIndex &index, const int &datum, const bool &force,
                         PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
    ~PdmuUpdNumIndexDatum() override;
    void undo() override;
    void doRedo(bool firstTime) override;

private:
    PdmSharedNumericIndex m_index;
    int m_newDatum;
    int m_oldDatum;
    bool m_force;
    // The stored attribute when built; invalid when absent.
    QVariant m_oldDatumValue;
};

// The same for an interval index.
class PDMU_EXPORT PdmuUpdIntIndexDatum : public PdmuUndoCommand
{
public:
    PdmuUpdIntIndexDatum(const PdmSharedIntervalIndex &index, const int &datum, const bool &force,
                         PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
    ~PdmuUpdIntIndexDatum() override;
    void undo() override;
    void doRedo(bool firstTime) override;

private:
    PdmSharedIntervalIndex m_index;
    int m_newDatum;
    int m_oldDatum;
    bool m_force;
    // The stored attribute when built; invalid when absent.
    QVariant m_oldDatumValue;
};

#endif
