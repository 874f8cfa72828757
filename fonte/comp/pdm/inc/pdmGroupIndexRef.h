#ifndef PDMGROUPINDEXREF_H
#define PDMGROUPINDEXREF_H

#include "pdmExport.h"

#include "pdm.h"
#include "pdmObject.h"

#include <QSharedPointer>

// Follows one row of a curve group while rows are inserted and removed before it, by the
// row's stable line id. A temporary object: its id comes from the temporary id counter and it
// is never stored. It keeps the group alive and switches the group's line tracking on (and
// leaves it on).
class PDM_EXPORT PdmGroupIndexRef : public PdmBaseObject
{
    Q_OBJECT

public:
    PdmGroupIndexRef(const PdmSharedCurveGroup &group, int row);
    ~PdmGroupIndexRef() override;

    PdmSharedCurveGroup group() const;
    // The row that now carries the line; -1 for good once the line is gone.
    int row() const;
    // The line id of the row given at construction; -1 when that row had none.
    int line() const;

private slots:
    void adjustLineReference();

private:
    PdmSharedCurveGroup m_group;
    int m_row;
    int m_line = -1;
};

#endif
