#ifndef PDMUROWGROUP_H
#define PDMUROWGROUP_H

#include "pdmuUndoCommand.h"

#include <QSharedPointer>

// A curve group whose rows a command changed apart from the group's own row operations: the
// curve that got another number of values or joined the group, or none when the index did
// (every vector of the group is then checked, those on file read).
struct PdmuUndoCommand::RowGroup
{
    PdmSharedCurveGroup group;
    PdmSharedCurve curve;
};

#endif
