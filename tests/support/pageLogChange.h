// A log track changed on a page as the log dialogs change it, for the page state tests.
#ifndef PAGELOGCHANGE_H
#define PAGELOGCHANGE_H

#include "pdmvLogTrack.h"
#include "pdmvStyleManager.h"
#include "pdmvTrack.h"
#include "sgColor.h"
#include "sgPen.h"
#include "sgSeries.h"
#include "sgStyle.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

#include <functional>

// The pen of the first log track's first curve: "r,g,b width/unit"; empty without one.
inline QString pageFirstCurvePen(const QList<QSharedPointer<PdmvTrack>> &logs)
{
    auto *first = logs.isEmpty() ? nullptr : qobject_cast<PdmvLogTrack *>(logs.first().data());
    const std::vector<SgSeries *> series = first ? PdmvStyleManager::axisSeries(first->yAxe(0)) : std::vector<SgSeries *>();
    const SgStyle *style = series.empty() ? nullptr : series.front()->style();
    const SgPen *pen = style ? style->pen() : nullptr;
    if (!pen)
        return QString();
    return QStringLiteral("%1,%2,%3 %4/%5").arg(pen->color().r()).arg(pen->color().g()).arg(pen->color().b())
        .arg(pen->width()).arg(pen->widthUnit());
}

// "curve": the first log track takes the second one's first curve; "first curve": so does the
// empty log track insertEmpty makes (the header turns into the axes header); "grid": the first
// log track's vertical grid is hidden; "restyle": the first log track's first curve takes another
// colour and width, as its style page gives them. False with the reason; the caller lays the page
// out again.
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
    if (change == QLatin1String("restyle")) {
        const std::vector<SgSeries *> series = PdmvStyleManager::axisSeries(first->yAxe(0));
        if (series.empty()) {
            *error = QStringLiteral("the first log track draws no curve");
            return false;
        }
        // In pixels, as the style page gives its pens.
        SgPen pen(SgColor(200, 30, 120), LS_CONTINUOUS, 3, PIXELS);
        first->setLogLineStyle(series.front(), &pen, true);
        if (pageFirstCurvePen(logs) != QLatin1String("200,30,120 3/0")) {
            *error = QStringLiteral("the curve kept its pen: ") + pageFirstCurvePen(logs);
            return false;
        }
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
