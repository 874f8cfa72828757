#ifndef MARKERCATALOGUEDUMP_H
#define MARKERCATALOGUEDUMP_H

// A canonical text of the three catalogue groups ("MarkerData", "MarkerDepth", "LayerData"): one
// line per table row with every column by name (numbers with 17 significant digits), the lines of
// each group sorted, so that two dumps are equal exactly when the groups hold the same rows,
// whatever their order. The id counters "marker" and "layer" come apart (markerCatalogueCounters):
// undo does not give back the keys it consumed.

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIdGenerator.h"
#include "pdmProject.h"
#include "pdmQuery.h"

#include <QStringList>

#include <algorithm>

inline QStringList markerCatalogueDump(const PdmSharedProject &project, PdmDataManager *dm)
{
    QStringList dump;
    for (const char *name : {"MarkerData", "MarkerDepth", "LayerData"}) {
        QString error;
        const PdmSharedCurveGroup group = PdmQuery::findProjectCurveGroup(project, dm, QString::fromLatin1(name), &error);
        dump << QStringLiteral("[%1]").arg(QString::fromLatin1(name));
        if (!group)
            continue;
        int rows = 0;
        const QList<PdmSharedCurve> curves = group->curveList();
        for (const PdmSharedCurve &curve : curves) {
            if (const auto text = pdmCast<PdmTextCurve>(curve))
                rows = std::max(rows, int(text->data().size()));
            else if (const auto number = pdmCast<PdmNumericCurve>(curve))
                rows = std::max(rows, int(number->size()));
        }
        QStringList lines;
        for (int row = 0; row < rows; ++row) {
            QStringList cells;
            for (const PdmSharedCurve &curve : curves) {
                QString value;
                if (const auto text = pdmCast<PdmTextCurve>(curve))
                    value = row < text->data().size() ? text->data().at(row) : QStringLiteral("<none>");
                else if (const auto number = pdmCast<PdmNumericCurve>(curve))
                    value = row < number->size() ? QString::number(number->value(row), 'g', 17) : QStringLiteral("<none>");
                cells << curve->name() + QLatin1Char('=') + value;
            }
            lines << cells.join(QLatin1Char('|'));
        }
        std::sort(lines.begin(), lines.end());
        dump << lines;
    }
    return dump;
}

inline QString markerCatalogueCounters(PdmDataManager *dm)
{
    const QSharedPointer<PdmIdGenerator> ids = dm->idGenerator();
    if (!ids)
        return QString();
    return QStringLiteral("marker=%1 layer=%2").arg(ids->current(QStringLiteral("marker"))).arg(ids->current(QStringLiteral("layer")));
}

#endif
