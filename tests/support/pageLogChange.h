// A log track changed on a page as the log dialogs change it, for the page state tests.
#ifndef PAGELOGCHANGE_H
#define PAGELOGCHANGE_H

#include "pdmvLogTrack.h"
#include "pdmvTrack.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

#include <functional>

// "curve": the first log track takes the second one's first curve; "first curve": so does the
// empty log track insertEmpty makes (the header turns into the axes header); "grid": the first
// log track's vertical grid is hidden. False with the reason; the caller lays the page out again.
inline bool pageLogChange(const QString &change, const QList<QSharedPointer<PdmvTrack>> &logs,
                          const std::function<QSharedPointer<PdmvTrack>()> &insertEmpty, QString *error)
{
    auto *first = logs.size() >= 2 ? qobject_cast<PdmvLogTrack *>(logs.at(0).data()) : nullptr;
    auto *second = logs.size() >= 2 ? qobject_cast<PdmvLogTrack *>(logs.at(1).data()) : nullptr;
    if (!first || !second || second->curveList().isEmpty()) {
        *error = QStringLiteral("the page has no two log tracks with a curve");
        return false;
    }
    if (change == QLatin1String("grid")) {
        first->setGridVisible(true, false);
        return true;
    }
    const PdmvCurveDim added = second->curveList().first();
    QSharedPointer<PdmvTrack> inserted;
    PdmvLogTrack *target = first;
    if (change == QLatin1String("first curve")) {
        inserted = insertEmpty();
        target = qobject_cast<PdmvLogTrack *>(inserted.data());
        if (!target || !target->curveList().isEmpty()) {
            *error = QStringLiteral("no empty log track was inserted");
            return false;
        }
    }
    return target->addLog(added.curve, added.dimension, error);
}

#endif
