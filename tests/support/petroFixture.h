#ifndef PETROFIXTURE_H
#define PETROFIXTURE_H

// A well for the petrophysical analysis: W1 with the group RUN1 (index DEPT in m, 1000 m on at
// 0.5 m) holding GR, RT, RHOB, DT and SP in their read units with the catalogue's semantics,
// and zones whose attribute groups hold analysis parameters; and a run of the analysis as the
// dialog makes it, with what it printed.

#include "luaSandbox.h"
#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmInit.h"
#include "pdmLuaLib.h"
#include "pdmLuaObject.h"
#include "pdmLuaUndo.h"
#include "pdmProject.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmZone.h"
#include "petroPhysicalAnalysis.h"
#include "project.h"
#include "zoneWellManager.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <cmath>
#include <functional>
#include <memory>

// The zone parameters of the worked example (units as the analysis reads them).
inline QVariantMap petroTstParams()
{
    return {{"a", 1.0},       {"m", 2.0},     {"GRMA", 20.0},   {"GRSH", 120.0}, {"SPMA", -80.0},
            {"SPSH", 0.0},    {"RMA", 50.0},  {"RSH", 2.0},     {"DTMA", 55.5},  {"DTSH", 100.0},
            {"DTF", 189.0},   {"RHOMA", 2.65}, {"RHOSH", 2.45}, {"RHOF", 1.0},   {"RW", 0.05},
            {"TRW", 25.0},    {"TF", 80.0},   {"VSHMAX", 0.5},  {"PHIMIN", 0.08}, {"SWMAX", 0.6},
            {"SatEq", QStringLiteral("Archie,Simandoux,Laminar,Dual Water,Indonesia")}};
}

inline QString petroTstParamUnit(const QString &name)
{
    static const QMap<QString, QString> units = {
        {"GRMA", "gAPI"},  {"GRSH", "gAPI"},  {"SPMA", "mV"},    {"SPSH", "mV"},  {"RMA", "ohm.m"},
        {"RSH", "ohm.m"},  {"DTMA", "us/ft"}, {"DTSH", "us/ft"}, {"DTF", "us/ft"}, {"RHOMA", "g/cm3"},
        {"RHOSH", "g/cm3"}, {"RHOF", "g/cm3"}, {"RW", "ohm.m"},  {"TRW", "degC"}, {"TF", "degC"},
        {"VSHMAX", "v/v"}, {"PHIMIN", "v/v"}, {"SWMAX", "v/v"}};
    return units.value(name);
}

// The group RUN1 of the well: index DEPT (semantic depth) from top every step, and GR, RT,
// RHOB, DT and SP (NA -999.25) with the fixture's values and the catalogue's semantics.
inline PdmSharedCurveGroup petroTstAddRun(PdmDataManager *dm, const PdmSharedWell &well, int samples, double top,
                                          double step, const QString &indexUnit,
                                          QMap<QString, PdmSharedNumericCurve> *curves);

struct PetroTstWell
{
    // With a Project (the dialogs' view) its data manager, else one of the fixture's own.
    std::unique_ptr<Project> owner;
    std::unique_ptr<PdmDataManager> ownDm;
    PdmDataManager *dm = nullptr;
    PdmSharedProject project;
    PdmSharedWell well;
    PdmSharedCurveGroup run1;
    PdmSharedNumericIndex index;
    QMap<QString, PdmSharedNumericCurve> curves;
    bool ready = false;
    QString error;

    // The input values at row i (the fixture's own formulas).
    static double inputValue(const QString &name, int i)
    {
        if (name == QLatin1String("GR"))
            return 30.0 + (i % 10) * 10.0;
        if (name == QLatin1String("SP"))
            return -80.0 + (i % 8) * 10.0;
        if (name == QLatin1String("RT"))
            return 2.0 + (i % 7) * 3.0;
        if (name == QLatin1String("RHOB"))
            return 2.2 + (i % 5) * 0.1;
        return 60.0 + (i % 6) * 10.0; // DT
    }
    static QStringList inputNames() { return {"GR", "RT", "RHOB", "DT", "SP"}; }
    static QString inputUnit(const QString &name)
    {
        static const QMap<QString, QString> units = {
            {"GR", "gAPI"}, {"RT", "ohm.m"}, {"RHOB", "g/cm3"}, {"DT", "us/ft"}, {"SP", "mV"}};
        return units.value(name);
    }
    static QString inputTag(const QString &name)
    {
        static const QMap<QString, QString> tags = {{"GR", "gammaray"},
                                                    {"RT", "deepresistivity"},
                                                    {"RHOB", "density"},
                                                    {"DT", "sonic"},
                                                    {"SP", "spontaneouspotential"}};
        return tags.value(name);
    }

    explicit PetroTstWell(int samples = 201, double top = 1000.0, double step = 0.5,
                          const QString &indexUnit = QStringLiteral("m"), const QString &wellName = QStringLiteral("W1"),
                          bool withProject = false)
    {
        if (withProject) {
            owner = std::make_unique<Project>(nullptr, nullptr);
            dm = owner->dataManager();
        } else {
            ownDm = std::make_unique<PdmDataManager>();
            dm = ownDm.get();
        }
        // The unit database and the catalogue's registration, once per process.
        static QString initError;
        static const bool initialised = PdmInit(QStringLiteral(ZORNA_CONFIG_DIR), nullptr, false, false, &initError);
        if (!initialised) {
            error = initError;
            return;
        }
        if (!dm->semanticManager()->loadDefaultDatabase(false, &error))
            return;
        project = dm->createShared(new PdmProject());
        if (owner)
            owner->setProject(project);
        addWell(wellName, samples, top, step, indexUnit);
        ready = well && run1;
    }

    // A well with its group RUN1 and the five inputs; the last one added is the fixture's.
    void addWell(const QString &name, int samples, double top, double step, const QString &indexUnit)
    {
        well = dm->createShared(new PdmWell(name));
        project->addWell(PdmWellHandle(well));
        run1 = petroTstAddRun(dm, well, samples, top, step, indexUnit, &curves);
        index = pdmCast<PdmNumericIndex>(run1->index());
    }

    // A zone of the well (limits in m) whose attribute group holds the parameters.
    PdmSharedZone addZone(const QString &name, double first, double last, const QVariantMap &params)
    {
        const PdmSharedAttributeGroup group = dm->createShared(new PdmAttributeGroup(name));
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            group->addAttribute(
                dm->createShared(new PdmAttribute(it.key(), it.value(), Unit(petroTstParamUnit(it.key())))));
        well->addAttributeGroup(PdmAttributeGroupHandle(group));
        const PdmSharedZone zone = dm->createShared(new PdmZone(name, first, last));
        zone->setUnit(Unit(QStringLiteral("m")));
        zone->setAttributeGroup(PdmAttributeGroupHandle(group));
        well->addZone(PdmZoneHandle(zone), well);
        return zone;
    }

    // A second group of the well, RUN2 at 1000 and 1001 m, with one curve (values 5, 6).
    PdmSharedNumericCurve addSecondGroup(const QString &curveName, const QString &unit,
                                         const PdmSharedSemantic &semantic = PdmSharedSemantic())
    {
        const PdmSharedCurveGroup run2 = dm->createShared(new PdmCurveGroup(QStringLiteral("RUN2")));
        const PdmSharedNumericIndex index2 = dm->createShared(new PdmNumericIndex(QStringLiteral("DEPT"), dm));
        index2->loadData();
        index2->setUnit(Unit(QStringLiteral("m")));
        index2->setData(QVector<double>{1000.0, 1001.0});
        run2->setIndex(index2, run2);
        const PdmSharedNumericCurve curve = dm->createShared(new PdmNumericCurve(curveName, dm));
        curve->loadData();
        curve->setUnit(Unit(unit));
        curve->setData(QVector<double>{5.0, 6.0});
        if (semantic)
            curve->setSemantic(semantic);
        run2->addCurve(curve, run2);
        well->addCurveGroup(PdmCurveGroupHandle(run2), well);
        return curve;
    }

    QMap<QString, PdmSharedCurve> inputs() const
    {
        QMap<QString, PdmSharedCurve> map;
        for (auto it = curves.cbegin(); it != curves.cend(); ++it)
            map.insert(it.value()->name(), it.value());
        return map;
    }

    PdmSharedCurveGroup result(const QString &name = QStringLiteral("Analysis::RUN1")) const
    {
        for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
            const PdmSharedCurveGroup group = handle.data();
            if (group && group->name() == name)
                return group;
        }
        return PdmSharedCurveGroup();
    }
};

inline PdmSharedCurveGroup petroTstAddRun(PdmDataManager *dm, const PdmSharedWell &well, int samples, double top,
                                          double step, const QString &indexUnit,
                                          QMap<QString, PdmSharedNumericCurve> *curves)
{
    const PdmSharedCurveGroup run1 = dm->createShared(new PdmCurveGroup(QStringLiteral("RUN1")));
    const PdmSharedNumericIndex index = dm->createShared(new PdmNumericIndex(QStringLiteral("DEPT"), dm));
    index->loadData();
    index->setUnit(Unit(indexUnit));
    QVector<double> depths;
    for (int i = 0; i < samples; ++i)
        depths.append(top + step * i);
    index->setData(depths);
    index->setSemantic(dm->semanticManager()->semanticByTag(depthTag()));
    run1->setIndex(index, run1);
    curves->clear();
    for (const QString &input : PetroTstWell::inputNames()) {
        const PdmSharedNumericCurve curve = dm->createShared(new PdmNumericCurve(input, dm));
        curve->loadData();
        curve->setUnit(Unit(PetroTstWell::inputUnit(input)));
        curve->setNaValue(true, -999.25);
        QVector<double> values;
        for (int i = 0; i < samples; ++i)
            values.append(PetroTstWell::inputValue(input, i));
        curve->setData(values);
        curve->setSemantic(dm->semanticManager()->semanticByTag(PetroTstWell::inputTag(input)), false);
        run1->addCurve(curve, run1);
        curves->insert(input, curve);
    }
    well->addCurveGroup(PdmCurveGroupHandle(run1), well);
    return run1;
}

// The zones of the well (in well order) get the limits 1000-1050 m and 1050-1100 m and the
// worked example's parameters in their attribute groups; false when a parameter is missing.
inline bool petroTstFillZones(const PdmSharedWell &well, QString *missing = nullptr)
{
    const double limits[2][2] = {{1000.0, 1050.0}, {1050.0, 1100.0}};
    int z = 0;
    for (const PdmZoneHandle &handle : well->zones()) {
        const PdmSharedZone zone = handle.data();
        if (z < 2)
            zone->setLimits(limits[z][0], limits[z][1]);
        ++z;
        const PdmSharedAttributeGroup group = zone->attributeGroup().data();
        const QVariantMap params = petroTstParams();
        for (auto it = params.cbegin(); it != params.cend(); ++it) {
            const PdmSharedAttribute attribute = group ? group->attribute(it.key()) : PdmSharedAttribute();
            if (!attribute) {
                if (missing)
                    *missing = it.key();
                return false;
            }
            attribute->setValue(it.value());
            attribute->setUnit(Unit(petroTstParamUnit(it.key())));
        }
    }
    return true;
}

// W1 with RUN1 and the zones "Topo" and "Base" made through the zone manager and filled as
// above, in the project; null with the reason when a step fails.
inline PdmSharedWell petroTstAddZonedWell(Project *project, QString *message)
{
    PdmDataManager *dm = project->dataManager();
    const PdmSharedWell well = dm->createShared(new PdmWell(QStringLiteral("W1")));
    project->pdmProject()->addWell(PdmWellHandle(well));
    QMap<QString, PdmSharedNumericCurve> curves;
    petroTstAddRun(dm, well, 201, 1000.0, 0.5, QStringLiteral("m"), &curves);
    ZoneWellManager zones(well, project->pdmProject(), dm);
    if (!zones.createZone(QStringLiteral("Topo")) || !zones.createZone(QStringLiteral("Base"))) {
        *message = QStringLiteral("zone not created");
        return PdmSharedWell();
    }
    QString missing;
    if (!petroTstFillZones(well, &missing)) {
        *message = QStringLiteral("missing zone parameter ") + missing;
        return PdmSharedWell();
    }
    return well;
}

inline void petroTstCollect(void *userData, const QString &text)
{
    *static_cast<QString *>(userData) += text;
}

// One run of pdmMain() as the dialog makes it; with a record the run is recorded for undo.
struct PetroTstRun
{
    bool prepared = false;
    bool ok = false;
    QString error;
    QString printed;
    SandboxedLuaEnv env;

    PetroTstRun(PetroTstWell &w, const QStringList &zones, const QMap<QString, PdmSharedCurve> &inputs,
                PdmLuaUndo *record = nullptr, const std::function<void(LuaEnv *)> &before = nullptr)
    {
        prepared = petroPrepareEnvironment(&env, w.project, w.dm, PDML_WRITE_ALL,
                                           record ? PDML_UNDO_RECORD : PDML_NO_UNDO, &error);
        if (!prepared)
            return;
        env.redirectPrint(petroTstCollect, &printed, QStringLiteral("print"));
        setInputCurveNamesGlobal(&env, inputs);
        setWellNameGlobal(&env, w.well);
        setZoneNamesTableGlobal(&env, zones);
        if (before)
            before(&env);
        if (record)
            record->attach(&env);
        LuaStackGuard guard(&env);
        ok = runLuaScriptWithProgress(&env, QStringLiteral("\npdmMain()\n"), QString(),
                                      QStringLiteral("Script de análise"), nullptr, &error);
    }
};

#endif
