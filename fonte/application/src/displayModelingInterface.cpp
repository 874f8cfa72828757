#include "displayModelingInterface.h"

#include "bmiModel.h"
#include "bmiSession.h"

#include "callStack.h"
#include "pdmDataManager.h"

#include <QList>

QVariantList displayModelingChosenData(const QVariantList &chosen, const QString &typeName,
                                       PdmDataManager *dataManager)
{
    CALL_STACK_SCOPE("displayModelingChosenData");
    if (chosen.size() < 3 || !dataManager)
        return chosen;
    QList<int> kinds;
    if (typeName == QLatin1String("StratigraphicDisplay") || typeName == QLatin1String("AnalysisReportDisplay"))
        kinds = {BmiStratigraphy};
    else if (typeName == QLatin1String("BurialHistoryDisplay") || typeName == QLatin1String("AnalysisGenerationDisplay"))
        kinds = {BmiLayerOutput, BmiGeohistoryOutput};
    else if (typeName == QLatin1String("AnalysisTemperatureDisplay"))
        kinds = {BmiLayerOutput, BmiGeohistoryOutput, BmiBoreholeTemperature};
    else if (typeName == QLatin1String("AnalysisVitriniteDisplay"))
        kinds = {BmiLayerOutput, BmiGeohistoryOutput, BmiVitrinite, BmiBoreholeTemperature};
    else if (typeName == QLatin1String("EventChartDisplay"))
        kinds = {BmiEventChart, BmiStratigraphy};
    const auto model = dataManager->typedObject<BmiMain::SessionModelGroups>(chosen.at(2).value<PdmId>());
    if (kinds.isEmpty() || !model)
        return chosen;
    QVariantList out = chosen.mid(0, 2);
    for (int kind : kinds)
        out << QVariant::fromValue(model->groups().value(kind));
    out << chosen.mid(3);
    return out;
}
