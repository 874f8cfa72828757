#ifndef BMIKINETICSBASINMODELGRAPHS_H
#define BMIKINETICSBASINMODELGRAPHS_H

#include "bmiguiExport.h"

#include "bmiKinetics.h"
#include "pdm.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPointer>

#include <memory>

class PdmDataManager;
class SandboxedLuaEnv;
struct lua_State;

// Runs the engine's constant-heating test model on the editor's components and tables: the
// converted fraction and its rate per component, against temperature. The model only computes:
// it runs in an engine state of its own, without the project.
class BMIGUI_EXPORT BmiKineticsBasinModelGraphs : public QObject
{
    Q_OBJECT

public:
    // (converted fraction 0..1, rate per Myr) per temperature.
    typedef QList<QPair<double, double>> Curve;

    BmiKineticsBasinModelGraphs(const PdmSharedProject &project, PdmDataManager *dataManager,
                                QObject *parent = nullptr);
    ~BmiKineticsBasinModelGraphs() override;

    bool runScriptLua(bool freqPerComponent, double tempInit, double tempFinal, double heatRate, double hydrogenIndex,
                      int intervals, const QList<BmiKineticsCompInfo> &components,
                      const BmiKineticsDataTables &tables, QMap<QString, Curve> &results, QList<double> &temperatures,
                      QString &errorText);

    // Whether a component can enter the model; the reason appended to errorText when not.
    static bool checkComponent(bool freqPerComponent, const BmiKineticsCompInfo &component,
                               const BmiKineticsDataTable &rows, QString &errorText);
    // Fills the table at the top of the stack with the model of the valid components.
    static bool buildModelData(lua_State *L, bool freqPerComponent, double hydrogenIndex,
                               const QList<BmiKineticsCompInfo> &components, const BmiKineticsDataTables &tables,
                               QString &errorText);

private:
    PdmSharedProject m_project;
    QPointer<PdmDataManager> m_dataManager;
    std::unique_ptr<SandboxedLuaEnv> m_env;
};

#endif
