#ifndef LASPIECES_H
#define LASPIECES_H

#include "importExport.h"

#include <QtGlobal>

#include <functional>

// The data section of a large LAS file is read and converted in pieces, on at most
// QThread::idealThreadCount() threads, and the pieces' results are joined in order, so that
// they are the one-thread parse's; a section below the minimum stays on one thread (starting
// the threads costs more than they gain there).
namespace LasPieces {

// How many pieces a section of the given bytes is cut into (1: one thread).
IMPORT_EXPORT int count(qsizetype bytes);
// Runs work(piece) for every piece on the calling thread and up to idealThreadCount() - 1 others;
// returns when all are done, rethrowing the first exception a piece threw.
IMPORT_EXPORT void run(int pieces, const std::function<void(int)> &work);
// For tests: sections of at least minimumBytes are cut into pieces of pieceBytes (a piece per
// line with 1, 1); 0, 0 gives the defaults back.
IMPORT_EXPORT void setLimits(qsizetype minimumBytes, qsizetype pieceBytes);

} // namespace LasPieces

#endif
