// Writes a project for trying the basin-model road in the program: well W1 with an interval
// lithology curve (Arenito and Folhelho of the catalogue, 60 % and 40 % of 1000-1200 m) and the
// 1-D model "A" on it, whose lower layer is to be composed from the well; a vitrinite log RO1
// that A's input can follow and a second, empty model "B". The model's input is written here
// because the program has no input tables viewer for models yet.
// With --kinetics A's lower layer is instead a source rock buried deep enough to generate: a
// shale at 3000-3200 m under four sandstone layers with a kinetic model of the project's kinetics library (one with oil and
// gas components and a hydrogen index is added when the library has none), so that a run writes
// the generation curves. --run then runs A as the tree's "Executar simulação" does and prints
// what the run wrote into its geohistory output and its report's layer lines (the saved
// project is left unrun).
//   model_project <folder> [--kinetics] [--run]   (writes <folder>/campo.zrn)
#include "bmiCommands.h"
#include "bmiKinetics.h"
#include "bmiKineticsCommands.h"
#include "bmiModel.h"
#include "bmiRun.h"
#include "lithologyManager.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmInit.h"
#include "pdmLuaUndo.h"
#include "pdmProject.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmfmAppFolders.h"
#include "project.h"
#include "projectManager.h"
#include "toolNewProject.h"

#include <QApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

void fill(const PdmSharedCurveGroup &g, const QVector<double> &index, const QMap<QString, QVector<double>> &numbers,
          const QMap<QString, QVector<QString>> &texts)
{
    QString error;
    g->loadData(&error);
    g->appendRows(int(index.size()), -99999.0, QString(), &error);
    PdmCurveGroupUpdateBlock block(g);
    qobject_cast<PdmNumericIndex *>(g->index().data())->setData(index);
    for (auto it = numbers.cbegin(); it != numbers.cend(); ++it)
        qobject_cast<PdmNumericCurve *>(g->curve(it.key()).data())->setData(it.value());
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        qobject_cast<PdmTextCurve *>(g->curve(it.key()).data())->setData(it.value());
}

// Activation energies (kJ/mol) spread as a Gaussian of mean e and deviation s in steps of 2 kJ/mol
// over e +- 3 s, the shares (%) summing to 100.
BmiKineticsDataTable gaussianEnergies(double e, double s, double freqFact)
{
    BmiKineticsDataTable table;
    double sum = 0.0;
    for (double x = e - 3 * s; x <= e + 3 * s + 1e-9; x += 2.0) {
        const double w = std::exp(-0.5 * (x - e) * (x - e) / (s * s));
        table.insert(x, {w, freqFact});
        sum += w;
    }
    for (auto it = table.begin(); it != table.end(); ++it)
        it->proportion = 100.0 * it->proportion / sum;
    return table;
}

// The first kinetic model of the library with components; without one, a two-component model
// is added through the library's own command. A model without a hydrogen index gets one, so that
// the generation can also be shown in hydrogen-index units.
QString sourceKinetic(const PdmSharedProject &root, PdmDataManager *dm, QString *error)
{
    for (const BmiKineticsModelPtr &model : BmiKinetics::allKinetics(root)) {
        if (!model->loadData(error) || BmiKinetics::components(model).isEmpty())
            continue;
        bool number = false;
        model->otherField(BmiKinetics::HydrogenIndex).toString().toDouble(&number);
        if (!number)
            model->setOtherField(BmiKinetics::HydrogenIndex, 450.0);
        return model->name();
    }
    const QString name = QStringLiteral("Querogênio tipo II");
    BmiCommandKineticsAddDel add(false, name, dm, root);
    const double freqFact = 1.0e14;
    add.setContent({{BmiKinetics::Reference, QStringLiteral("model_project")},
                    {BmiKinetics::Type, QStringLiteral("II")},
                    {BmiKinetics::Description, QStringLiteral("Óleo e gás de um querogênio marinho.")}},
                   {{BmiKinetics::HydrogenIndex, 450.0}, {BmiKinetics::CompFreqFact, true}},
                   {{QStringLiteral("Óleo"), QStringLiteral("#008000"), 70.0, freqFact},
                    {QStringLiteral("Gás"), QStringLiteral("#c00000"), 30.0, freqFact}},
                   {{QStringLiteral("Óleo"), gaussianEnergies(210.0, 6.0, freqFact)},
                    {QStringLiteral("Gás"), gaussianEnergies(226.0, 6.0, freqFact)}});
    add.redo();
    if (add.isInert()) {
        *error = add.errorText();
        return QString();
    }
    return name;
}

// The layer lines of a run's report, one line each.
void printReportLayers(const PdmSharedProject &root, const QString &modelName)
{
    const QString report = bmiModelAttribute(root, modelName, "ModelSimulationReport").toString();
    for (const QString &line : report.split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("Camada ")))
            std::printf("%s\n", qPrintable(line));
    }
}

// The figures of a run's generation curve: dimensions and the largest value of each.
void printGeneration(const PdmSharedProject &root, const QString &modelName)
{
    const PdmSharedCurveGroup geo = bmiModelGroup(root, modelName, BmiGeohistoryOutput);
    QString error;
    if (!geo || !geo->loadData(&error)) {
        std::printf("no geohistory output %s\n", qPrintable(error));
        return;
    }
    for (const char *name : {"ConvFrac", "ConvRate"}) {
        const auto curve = geo->curve(QString::fromLatin1(name)).objectCast<PdmMultipleNumericCurve>();
        if (!curve) {
            std::printf("%s: none\n", name);
            continue;
        }
        curve->loadData(&error);
        std::printf("%s: %d dimensions\n", name, curve->dimensions());
        for (int d = 0; d < curve->dimensions(); ++d) {
            curve->setCurrentDimension(d);
            double top = 0.0;
            for (const double v : curve->data())
                if (!curve->hasNa(d) || v != curve->naValue(d))
                    top = std::max(top, v);
            const QString prefix = QStringLiteral("dim%1_").arg(d + 1);
            std::printf("  %d %s/%s kinetic %s: max %g weight %g HI %g\n", d + 1,
                        qPrintable(curve->objectAttribute(prefix + "layerName").toString()),
                        qPrintable(curve->objectAttribute(prefix + "compName").toString()),
                        qPrintable(curve->objectAttribute(prefix + "kineticName").toString()), top,
                        curve->objectAttribute(prefix + "weight").toDouble(),
                        curve->objectAttribute(prefix + "HI").toDouble());
        }
        curve->setCurrentDimension(0);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (argc < 2 || args.at(1).startsWith(QLatin1String("--"))) {
        std::printf("usage: model_project <folder> [--kinetics] [--run]\n");
        return 2;
    }
    const bool kinetics = args.contains(QStringLiteral("--kinetics"));
    const bool run = args.contains(QStringLiteral("--run"));
    QString message;
    if (!PdmInit(QStringLiteral(ZORNA_CONFIG_DIR), nullptr, false, false, &message)) {
        std::printf("%s\n", qPrintable(message));
        return 1;
    }
    PdmfmAppFolders folders;
    ProjectManager manager(&folders);
    QString file;
    if (!toolNewProject(&manager, QString::fromLocal8Bit(argv[1]), &file, &message)) {
        std::printf("%s\n", qPrintable(message));
        return 1;
    }
    Project *project = manager.project();
    PdmDataManager *dm = project->dataManager();
    const PdmSharedProject root = project->pdmProject();
    LithologyManager *catalogue = project->lithologyManager();
    // Without the application's configuration folder the catalogue starts empty.
    if (catalogue->lithologyMap().isEmpty()) {
        const struct
        {
            int id;
            const char *name;
            const char *shortName;
            double values[6];
            QColor colour;
        } rocks[] = {{3, "Arenito", "Are", {0.45, 0.0004, 2650, 3.0, 800, 0.8}, QColor(Qt::yellow)},
                     {7, "Folhelho", "", {0.6, 0.0006, 2700, 2.0, 850, 1.5}, QColor(Qt::darkGreen)}};
        for (const auto &rock : rocks) {
            Lithology l(rock.id, -1, QString::fromUtf8(rock.name), QString::fromUtf8(rock.shortName), QString(),
                        rock.colour);
            for (int p = 0; p < 6; ++p)
                l.setPhysicalPropertyValue(p, rock.values[p]);
            catalogue->addLithology(l, true);
        }
        QString stored;
        catalogue->saveTable(QStringLiteral("LithologyTable"), stored);
    }
    int sand = -1, shale = -1;
    for (auto it = catalogue->lithologyMap().cbegin(); it != catalogue->lithologyMap().cend(); ++it) {
        if (sand < 0 && it->name().startsWith(QStringLiteral("Arenito")))
            sand = it.key();
        if (shale < 0 && it->name().startsWith(QStringLiteral("Folhelho")))
            shale = it.key();
    }
    if (sand < 0 || shale < 0) {
        std::printf("the catalogue (%d lithologies) has no Arenito or Folhelho\n", int(catalogue->lithologyMap().size()));
        return 1;
    }
    const PdmSharedWell well = dm->createShared(new PdmWell());
    well->setName(QStringLiteral("W1"));
    root->addWell(PdmWellHandle(well));
    const PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(QStringLiteral("Litologias")));
    auto *intervals = new PdmIntervalIndex(QStringLiteral("Prof"), dm);
    intervals->setUnit(Unit(QStringLiteral("m")));
    QString error;
    group->setIndex(dm->createShared<PdmIndex>(intervals), group, &error);
    auto *codes = new PdmNumericCurve(QStringLiteral("LITO"), dm);
    codes->setNaValue(true, -999.0);
    const PdmSharedCurve curve = dm->createShared<PdmCurve>(codes);
    curve->setSemantic(dm->semanticManager()->semanticByTag(lithologyInternalCodeTag()));
    group->addCurve(curve, group, &error);
    group->loadData(&error);
    {
        PdmCurveGroupUpdateBlock block(group);
        intervals->topVector()->setData({900.0, 1000.0, 1120.0});
        intervals->baseVector()->setData({1000.0, 1120.0, 1200.0});
        codes->setData({double(shale), double(sand), double(shale)});
    }
    well->addCurveGroup(PdmCurveGroupHandle(group), well);
    // A vitrinite log that the model's observed-vitrinite table can follow.
    well->setRotaryTable(10.0, Unit(QStringLiteral("m")));
    well->setBathymetry(100.0, Unit(QStringLiteral("m")));
    const PdmSharedCurveGroup logs = dm->createShared(new PdmCurveGroup(QStringLiteral("Vitrinita")));
    auto *depths = new PdmNumericIndex(QStringLiteral("DEPT"), dm);
    depths->setUnit(Unit(QStringLiteral("m")));
    logs->setIndex(dm->createShared<PdmIndex>(depths), logs, &error);
    auto *ro = new PdmNumericCurve(QStringLiteral("RO1"), dm);
    ro->setUnit(Unit(QStringLiteral("%")));
    const PdmSharedCurve roCurve = dm->createShared<PdmCurve>(ro);
    roCurve->setSemantic(dm->semanticManager()->semanticByTag(QStringLiteral("ro")));
    logs->addCurve(roCurve, logs, &error);
    fill(logs, {900.0, 1100.0}, {{"RO1", {0.5, 0.7}}}, {});
    well->addCurveGroup(PdmCurveGroupHandle(logs), well);
    const QList<PdmSharedCurveGroup> tables = bmiCreateModelGroups(root, dm, catalogue, QStringLiteral("A"), error);
    delete new BmiCommandAddDelModel(false, dm, catalogue, root, QStringLiteral("A"), tables);
    bmiSetModelWell(root, QStringLiteral("A"), well);
    if (kinetics) {
        const QString kinetic = sourceKinetic(root, dm, &error);
        if (kinetic.isEmpty()) {
            std::printf("no kinetic model: %s\n", qPrintable(error));
            return 1;
        }
        // Four overburden layers, so that the run's ages show the generation's rise.
        const double s = double(sand);
        fill(tables.at(BmiStratigraphy), {0.0, 750.0, 1500.0, 2250.0, 3000.0, 3200.0},
             {{"Deposition Age Begin", {10, 20, 30, 40, 80, -99999}},
              {"Deposition Age End", {0, 10, 20, 30, 40, -99999}},
              {"Lithology", {s, s, s, s, double(shale), -99999}},
              {"Eroded Thickness", {0, 0, 0, 0, 0, -99999}},
              {"Erosion Age Begin", {0, 0, 0, 0, 0, -99999}},
              {"Erosion Age End", {0, 0, 0, 0, 0, -99999}}},
             {{"Name", {"Superior 1", "Superior 2", "Superior 3", "Superior 4", "Inferior", ""}},
              {"Style", {"s", "s", "s", "s", "s", ""}},
              {"Element", {"Rocha Sobreposta", "Rocha Sobreposta", "Rocha Sobreposta", "Rocha Selante",
                           "Rocha Geradora", ""}},
              {"Kinetics", {"", "", "", "", kinetic, ""}}});
    } else {
        fill(tables.at(BmiStratigraphy), {0.0, 1000.0, 1200.0},
             {{"Deposition Age Begin", {20, 50, -99999}}, {"Deposition Age End", {0, 20, -99999}},
              {"Lithology", {double(sand), 10000, -99999}}, {"Eroded Thickness", {0, 0, -99999}},
              {"Erosion Age Begin", {0, 0, -99999}}, {"Erosion Age End", {0, 0, -99999}}},
             {{"Name", {"Superior", "Inferior", ""}}, {"Style", {"s", "s", ""}}, {"Element", {"Rocha Selante", "Rocha Reservatório", ""}}});
    }
    fill(tables.at(BmiPaleoBathymetry), {0.0}, {{"PWD", {0}}}, {});
    fill(tables.at(BmiSurfaceTemperature), {0.0}, {{"SWIT", {20}}}, {});
    fill(tables.at(BmiHeatFlow), {0.0}, {{"HF", {kinetics ? 70.0 : 60.0}}}, {});
    fill(tables.at(BmiSeaLevel), {0.0}, {{"SLV", {0}}}, {});
    // A second model, a source for the first one's input.
    const QList<PdmSharedCurveGroup> second = bmiCreateModelGroups(root, dm, catalogue, QStringLiteral("B"), error);
    delete new BmiCommandAddDelModel(false, dm, catalogue, root, QStringLiteral("B"), second);
    if (!manager.saveProject(message)) {
        std::printf("%s\n", qPrintable(message));
        return 1;
    }
    if (run) {
        pdmLuaSetWarningSink([](const QString &title, const QString &text, const QString &) {
            std::printf("%s: %s\n", qPrintable(title), qPrintable(text));
        });
        const bool ran = runBasinModel(root, dm, catalogue, QStringLiteral("A"), nullptr);
        std::printf("run %s\n", ran ? "done" : "failed");
        if (ran) {
            printGeneration(root, QStringLiteral("A"));
            printReportLayers(root, QStringLiteral("A"));
        }
    }
    // The run is left out of the file: the program runs the model itself.
    manager.closeProject(true);
    std::printf("%s\n", qPrintable(file));
    return 0;
}
