/*
 * Merges the layer sequences of the models in a multi-model into one order number per layer name.
 * Each model's layers are sorted by rising deposition age and handed to a PdmOrderGraph as one
 * sequence; the graph is given conflicts to fill and yields the final order. A model without
 * usable stratigraphy is skipped.
 */
#include "bmiLayerOrder.h"

#include "bmiModel.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmOrderGraph.h"

#include <QList>
#include <QPair>

#include <algorithm>

QMap<QString, int> bmiMultiModelLayerOrder(const PdmSharedProject &project, const QString &multiModelName,
                                           QMap<QString, QSet<QString>> &conflicts)
{
    // Cleared before the project is tested, so no old conflicts are left behind on an early
    // return.
    conflicts.clear();
    PdmOrderGraph graph;
    if (!project)
        return graph.order();
    for (const QString &model : bmiModelNamesOf(project, multiModelName)) {
        const PdmSharedCurveGroup strati = bmiModelGroup(project, model, BmiStratigraphy);
        if (!strati || !strati->loadData(nullptr))
            continue;
        const auto names = strati->curve(QStringLiteral("Name")).objectCast<PdmTextCurve>();
        const auto ages = strati->curve(QStringLiteral("Deposition Age Begin")).objectCast<PdmNumericCurve>();
        if (!names || !ages)
            continue;
        // The last row is the base of the last layer.
        const qsizetype layers = std::min(names->size(), ages->size() + 1) - 1;
        QList<QPair<double, QString>> sorted;
        // With four names and three ages, min(4, 3 + 1) - 1 gives 3 layers; with no names it gives
        // -1 and the loop doesn't run.
        for (qsizetype k = 0; k < layers; ++k) {
            const double age = ages->value(k);
            // After the layers of equal age already there.
            const auto at = std::upper_bound(sorted.begin(), sorted.end(), age,
                                             [](double a, const QPair<double, QString> &e) { return a < e.first; });
            sorted.insert(at, qMakePair(age, names->value(k)));
        }
        QStringList sequence;
        for (const auto &entry : sorted)
            sequence.append(entry.second);
        graph.addSequence(sequence, conflicts);
    }
    return graph.order();
}
