#ifndef PDMLUATESTMODEL_H
#define PDMLUATESTMODEL_H

// A small project for the Lua API tests (two wells, curve groups, attribute groups, a zone and
// semantics) and a data-model environment around it that collects what the script prints.

#include "pdmuTestGroup.h"
#include "luaEnv.h"
#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmInit.h"
#include "pdmLuaLib.h"
#include "pdmLuaObject.h"
#include "pdmProject.h"
#include "pdmSemantic.h"
#include "pdmWell.h"
#include "pdmWellGeometry.h"
#include "pdmZone.h"
#include "unitManager.h"
#include "zornaTestUnits.h"

#include <QString>

#include <memory>

inline bool pdmLuaTstInitUnits(QString *error)
{
    return zornaTestInitUnits(error);
}

struct PdmLuaTstModel
{
    std::unique_ptr<PdmDataManager> dm{new PdmDataManager};
    PdmSharedProject project;
    PdmSharedWell w1;
    PdmSharedWell w2;
    PdmSharedCurveGroup run1;    // in W1: index DEPT and curves a, b, c (pdmuTstMakeGroup)
    PdmSharedCurveGroup tops;    // a project curve group
    PdmSharedAttributeGroup info; // in W1, attributes A (1.5 m, semantic phi) and B ("x")
    PdmSharedZone zone;          // in W1: 1000.2 .. 1000.5 m
    PdmSharedSemantic phi;
    PdmSharedSemantic gr;

    explicit PdmLuaTstModel(int rows = 8)
    {
        phi = dm->addSemantic(new PdmSemantic(QStringLiteral("Porosidade"), 0, QStringLiteral("phi"), false, true, 0,
                                              PdmId()));
        gr = dm->addSemantic(new PdmSemantic(QStringLiteral("Raios gama"), 2, QStringLiteral("gr"), false, true, 0,
                                             PdmId()));
        project = dm->createShared(new PdmProject());
        project->setName(QStringLiteral("Campo"));
        w1 = dm->createShared(new PdmWell(QStringLiteral("W1")));
        w2 = dm->createShared(new PdmWell(QStringLiteral("W2")));
        w1->setPos(10.0, 20.0);
        w1->setProjection(QStringLiteral("UTM 23S"));
        project->addWell(PdmWellHandle(w1));
        project->addWell(PdmWellHandle(w2));
        run1 = pdmuTstMakeGroup(dm.get(), PdmuTstNumeric, rows);
        run1->curve(QStringLiteral("b"))->setSemantic(gr);
        w1->addCurveGroup(PdmCurveGroupHandle(run1), w1);
        tops = dm->createShared(new PdmCurveGroup(QStringLiteral("Topos")));
        project->addCurveGroup(PdmCurveGroupHandle(tops));
        info = dm->createShared(new PdmAttributeGroup(QStringLiteral("Info")));
        PdmSharedAttribute a =
            dm->createShared(new PdmAttribute(QStringLiteral("A"), 1.5, Unit(QStringLiteral("m"))));
        a->setSemantic(phi);
        info->addAttribute(a);
        info->addAttribute(dm->createShared(new PdmAttribute(QStringLiteral("B"), QStringLiteral("x"), Unit())));
        w1->addAttributeGroup(PdmAttributeGroupHandle(info));
        zone = dm->createShared(new PdmZone(QStringLiteral("Z1"), 1000.2, 1000.5));
        w1->addZone(PdmZoneHandle(zone), w1);
    }
};

// Well W3 of the project: on land, rotary table 30 m and ground 10 m above sea level, with a
// deviated survey (group "survey": MD 0..400 m, vertical to 100 m, built to 30 degrees at 200 m,
// then straight) and a log group "perfil" whose index DEPT (semantic depth, measured from the
// rotary table) holds 50, 200, 250 and 300 m. Null when the trajectory cannot be made.
inline PdmSharedNumericIndex pdmLuaTstAddDeviatedWell(PdmLuaTstModel &model)
{
    PdmDataManager *dm = model.dm.get();
    const PdmSharedSemantic depth = dm->addSemantic(
        new PdmSemantic(QStringLiteral("Profundidade"), 0, depthTag(), false, true, 0, PdmId()));
    const PdmSharedWell well = dm->createShared(new PdmWell(QStringLiteral("W3")));
    well->setIsLand(true);
    well->setRotaryTable(30.0, Unit(QStringLiteral("m")));
    well->setGroundElevation(10.0, Unit(QStringLiteral("m")));
    model.project->addWell(PdmWellHandle(well));

    const auto makeIndex = [dm, &depth](const QString &name, const QVector<double> &values) {
        const PdmSharedNumericIndex index = dm->createShared(new PdmNumericIndex(name, dm));
        index->loadData();
        index->setUnit(Unit(QStringLiteral("m")));
        index->setData(values);
        index->setSemantic(depth);
        index->setMeasureDatum(PdmDepthVisualizationMode::RotaryTable);
        return index;
    };
    const auto makeCurve = [dm](const QString &name, const QVector<double> &values) {
        const PdmSharedNumericCurve curve = dm->createShared(new PdmNumericCurve(name, dm));
        curve->loadData();
        curve->setUnit(Unit(QStringLiteral("deg")));
        curve->setData(values);
        return curve;
    };
    const PdmSharedCurveGroup survey = dm->createShared(new PdmCurveGroup(QStringLiteral("survey")));
    const PdmSharedNumericIndex md = makeIndex(QStringLiteral("MD"), {0.0, 100.0, 200.0, 300.0, 400.0});
    survey->setIndex(md, survey);
    const PdmSharedNumericCurve inc = makeCurve(QStringLiteral("INC"), {0.0, 0.0, 30.0, 30.0, 30.0});
    const PdmSharedNumericCurve azi = makeCurve(QStringLiteral("AZI"), {0.0, 0.0, 45.0, 45.0, 45.0});
    survey->addCurve(inc, survey);
    survey->addCurve(azi, survey);
    well->addCurveGroup(PdmCurveGroupHandle(survey), well);
    well->setTrajectoryData({md, PdmSharedNumericCurve(), azi, inc});
    PdmVerticalGeometryInput input;
    input.verticalDepthName = QStringLiteral("TVD");
    input.northName = QStringLiteral("NORTH");
    input.eastName = QStringLiteral("EAST");
    input.initialUnit = Unit(QStringLiteral("m"));
    input.measuredDepthIndex = md;
    input.azimuth = azi;
    input.inclination = inc;
    input.dataManager = dm;
    const PdmWell::GeometryCurvesNamed geometry = generateVerticalGeometry(input);
    if (!geometry.verticalDepth)
        return PdmSharedNumericIndex();
    survey->addCurve(geometry.verticalDepth, survey);
    survey->addCurve(geometry.northing, survey);
    survey->addCurve(geometry.easting, survey);
    well->setVerticalGeometry(geometry);

    const PdmSharedCurveGroup log = dm->createShared(new PdmCurveGroup(QStringLiteral("perfil")));
    const PdmSharedNumericIndex dept = makeIndex(QStringLiteral("DEPT"), {50.0, 200.0, 250.0, 300.0});
    log->setIndex(dept, log);
    well->addCurveGroup(PdmCurveGroupHandle(log), well);
    return dept;
}

// Owners for moves between them: W1 gets a second curve group "segundo" (after run1) and a
// second zone Z2 (after Z1), W2 a curve group "outro" with a curve "x".
inline void pdmLuaTstAddSecondOwners(PdmLuaTstModel &model)
{
    PdmDataManager *dm = model.dm.get();
    const PdmSharedCurveGroup second = dm->createShared(new PdmCurveGroup(QStringLiteral("segundo")));
    model.w1->addCurveGroup(PdmCurveGroupHandle(second), model.w1);
    model.w1->addZone(PdmZoneHandle(dm->createShared(new PdmZone(QStringLiteral("Z2"), 1000.5, 1000.7))), model.w1);
    const PdmSharedCurveGroup other = dm->createShared(new PdmCurveGroup(QStringLiteral("outro")));
    other->addCurve(dm->createShared<PdmCurve>(new PdmNumericCurve(QStringLiteral("x"), dm)), other);
    model.w2->addCurveGroup(PdmCurveGroupHandle(other), model.w2);
}

// A busy indicator that counts its starts and stops.
class TstBusyBar : public PdmLuaBusyIndicator
{
public:
    void start(const QString &text) override
    {
        ++starts;
        lastText = text;
    }
    void stop() override { ++stops; }
    int starts = 0;
    int stops = 0;
    QString lastText;
};

inline void pdmLuaTstCollect(void *userData, const QString &text)
{
    *static_cast<QString *>(userData) += text;
}

// A data-model environment on the model.
struct PdmLuaTstEnv
{
    LuaEnv env;
    QString printed;
    QString setupError;
    bool ready = false;

    PdmLuaTstEnv(PdmLuaTstModel &model, int rights, int libraries = 0x13f, int undoMode = PDML_NO_UNDO,
                 const QString &userScript = QString())
        : env(libraries)
    {
        env.redirectPrint(pdmLuaTstCollect, &printed, QStringLiteral("print"));
        LuaStackGuard guard(&env);
        ready = PdmLuaSetupEnvironment(&env, model.project, model.dm.get(), rights, userScript, undoMode,
                                       &setupError);
    }

    // Empty on success, else the error text.
    QString run(const QString &code)
    {
        LuaStackGuard guard(&env);
        QString error;
        if (!env.doString(code, QStringLiteral("Script do usuário"), &error))
            return error.isEmpty() ? QStringLiteral("(erro sem texto)") : error;
        return QString();
    }

    // The script's return value through tostring; an error text prefixed with "ERRO: ".
    QString eval(const QString &code)
    {
        LuaStackGuard guard(&env);
        QString error;
        const QString wrapped = QStringLiteral("local function pack(...) return select('#', ...), {...} end\n"
                                               "local n, r = pack((function() %1 end)())\n"
                                               "local out = {}\n"
                                               "for i = 1, n do out[#out + 1] = tostring(r[i]) end\n"
                                               "return table.concat(out, ',')")
                                    .arg(code);
        if (!env.doString(wrapped, QStringLiteral("Script do usuário"), &error))
            return QStringLiteral("ERRO: ") + error;
        const QString result = env.toVariant(LuaEnv::PopValue).toString();
        return result;
    }
};

#endif
