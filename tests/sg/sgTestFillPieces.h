/*
 * Compares two lists of fill pieces in order and describes the first mismatch as text, so a test
 * can show the result directly when it is not empty.
 */
#ifndef SGTESTFILLPIECES_H
#define SGTESTFILLPIECES_H

#include "sgLineSeriesFillObject.h"

#include <QString>

#include <cstring>
#include <vector>

// Empty when the two fills' pieces are the same, bit for bit (the doubles' signs of zeros too);
// else the first difference.
inline QString sgTestPiecesDiffer(const std::vector<SgFillPiece> &ours, const std::vector<SgFillPiece> &theirs)
{
    if (ours.size() != theirs.size())
        return QStringLiteral("%1 pieces against %2").arg(ours.size()).arg(theirs.size());
    for (size_t p = 0; p < ours.size(); ++p) {
        const SgFillPiece &a = ours[p], &b = theirs[p];
        // memcmp tells 0.0 from -0.0, which == calls equal, and lets a NaN match a NaN of the same
        // bits, which == never does.
        if (a.first == b.first && a.last == b.last && a.cls == b.cls
            && std::memcmp(&a.start, &b.start, sizeof a.start) == 0 && std::memcmp(&a.end, &b.end, sizeof a.end) == 0)
            continue;
        // 17 significant digits tell any two different finite doubles apart.
        return QStringLiteral("piece %1: %2..%3 (%4, %5) class %6 against %7..%8 (%9, %10) class %11")
            .arg(p)
            .arg(a.first)
            .arg(a.last)
            .arg(a.start, 0, 'g', 17)
            .arg(a.end, 0, 'g', 17)
            .arg(a.cls)
            .arg(b.first)
            .arg(b.last)
            .arg(b.start, 0, 'g', 17)
            .arg(b.end, 0, 'g', 17)
            .arg(b.cls);
    }
    return QString();
}

#endif
