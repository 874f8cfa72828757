// Multi-1D maps: samples of 100 member models (30 layers, 200 ages) against a plain floor that
// loads the same tables and reads the same value (the mean of the layer's row and the row above
// it of the temperature at the age; the well's position) with plain loops, samples compared with the floor's
// (exit 1 on a difference); the records of 200 stored maps, and the common layer order of 100
// models x 50 layers, their counts compared with what was stored.
#include "benchOutputB.h"
#include "benchTiming.h"
#include "bmiCommands.h"
#include "bmiLayerOrder.h"
#include "bmiMapConfigRecord.h"
#include "bmiMapConfigSet.h"
#include "bmiMapResults.h"
#include "bmiModel.h"
#include "lithologyManagerBase.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmWell.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdio>

namespace {

// These counts also set what the checks expect. The sample is taken at layer L15 and age 57, so
// kLayers must stay above 15 and kAges above 57.
constexpr int kModels = 100;
constexpr int kLayers = 30;
constexpr int kAges = 200;

// A project in memory whose result tables are filled by hand instead of by a simulation. addModel
// comes first for a name, since the two fill methods look up the tables it registers.
struct BenchProject
{
    // Stands first because project is made from it; members are destroyed in reverse order, so it
    // also goes last.
    PdmDataManager dm;
    PdmSharedProject project = dm.createShared(new PdmProject());
    LithologyManagerBase catalogue;
    QStringList models;

    void addModel(const QString &name, double x, double y)
    {
        QString error;
        const QList<PdmSharedCurveGroup> tables = bmiCreateModelGroups(project, &dm, &catalogue, name, error);
        // The command is carried out by calling redo directly and ends with this function; it is
        // not pushed on an undo stack.
        BmiCommandAddDelModel add(false, &dm, &catalogue, project, name, tables);
        add.redo();
        PdmSharedWell well = dm.createShared(new PdmWell());
        // The well bears the model's name and position, which the samples are later compared by.
        well->setName(name);
        well->setPos(x, y);
        project->addWell(PdmWellHandle(well));
        bmiSetModelWell(project, name, well);
        // Set by hand, as no simulation runs here; fillResults supplies the tables one would have
        // left.
        bmiModelAttributeGroup(project, name)->addObjectAttribute(QStringLiteral("ModelSimulationExecuted"), true);
        models.append(name);
    }

    // Gives layer d at age k the temperature 20 + d + 0.1 * k, a formula simple enough for main to
    // work out the expected sample from it.
    void fillResults(const QString &name)
    {
        const PdmSharedCurveGroup geohistory = bmiModelGroup(project, name, BmiGeohistoryOutput);
        const PdmSharedCurveGroup layers = bmiModelGroup(project, name, BmiLayerOutput);
        QVector<double> ages;
        // Ages 0 to 199 in steps of one, so a row's number is also its age.
        for (int k = 0; k < kAges; ++k)
            ages.append(k);
        auto *index = new PdmNumericIndex(QStringLiteral("Tempo"), &dm);
        const PdmSharedIndex shared = dm.createShared<PdmIndex>(index);
        shared->loadData(nullptr);
        index->setData(ages);
        geohistory->setIndex(shared, geohistory);
        // The old curve goes first, so that a lookup by this name finds the new one with a
        // dimension per layer.
        geohistory->removeCurve(QStringLiteral("Temperature"), &dm);
        auto *raw = new PdmMultipleNumericCurve(kLayers, QStringLiteral("Temperature"), &dm);
        const PdmSharedCurve curve = dm.createShared<PdmCurve>(raw);
        curve->loadData(nullptr);
        for (int d = 0; d < kLayers; ++d) {
            QVector<double> values;
            for (int k = 0; k < kAges; ++k)
                values.append(20.0 + d + 0.1 * k);
            // setData writes into the current dimension, so this must come before it; otherwise
            // the layers would overwrite each other.
            raw->setCurrentDimension(d);
            raw->setData(values);
        }
        // The current dimension is state of the curve itself, so it is put back to the first for
        // whoever reads the curve next.
        raw->setCurrentDimension(0);
        geohistory->addCurve(curve, geohistory);
        layers->removeCurve(QStringLiteral("Name"), &dm);
        auto *names = new PdmTextCurve(QStringLiteral("Name"), &dm);
        const PdmSharedCurve nameCurve = dm.createShared<PdmCurve>(names);
        nameCurve->loadData(nullptr);
        // Row d here names dimension d of the temperature curve; benchPlainSample finds the
        // dimension by the row of the name.
        QVector<QString> layerNames;
        for (int d = 0; d < kLayers; ++d)
            layerNames.append(QStringLiteral("L%1").arg(d));
        names->setData(layerNames);
        layers->addCurve(nameCurve, layers);
    }

    void fillStratigraphy(const QString &name, int layers)
    {
        const PdmSharedCurveGroup strati = bmiModelGroup(project, name, BmiStratigraphy);
        auto *names = qobject_cast<PdmTextCurve *>(strati->curve(QStringLiteral("Name")).data());
        auto *ages = qobject_cast<PdmNumericCurve *>(strati->curve(QStringLiteral("Deposition Age Begin")).data());
        names->loadData(nullptr);
        ages->loadData(nullptr);
        QVector<QString> n;
        QVector<double> a;
        // One row more than there are layers: for 50 layers the names run from L0 to L50 and the
        // ages from 0 to 50, the last row being the base. All models get the same names in the
        // same order, so the common order has no conflict to report.
        for (int k = 0; k <= layers; ++k) {
            n.append(QStringLiteral("L%1").arg(k));
            a.append(k);
        }
        names->setData(n);
        ages->setData(a);
    }
};

// The floor of one sample: the temperature midway between the layer's row and the row above
// it, at the age, read from the loaded tables; false without one.
bool benchPlainSample(const PdmSharedProject &project, const QString &model, const QString &layer, double age,
                      MapSamplePoint *sample)
{
    PdmSharedCurveGroup geohistory, layers;
    QString message;
    // Loading is part of the floor's work and is repeated for each model in each round.
    if (!bmiLoadModelResults(project, model, &geohistory, &layers, &message))
        return false;
    const auto *index = qobject_cast<PdmNumericIndex *>(geohistory->index().data());
    auto *temperature = qobject_cast<PdmMultipleNumericCurve *>(geohistory->curve(QStringLiteral("Temperature")).data());
    const auto *names = qobject_cast<PdmTextCurve *>(layers->curve(QStringLiteral("Name")).data());
    if (!index || !temperature || !names)
        return false;
    const QVector<double> ages = index->data();
    // Finds the interval of ages around the age. k starts at 1 and stops at the last row, so k - 1
    // and k are both valid given two ages or more. Age 57 stops at k = 57, since 57 > 57 is false,
    // and t = (57 - 56) / (57 - 56) = 1; age 57.25 would give k = 58 and t = 0.25.
    int k = 1;
    while (k < ages.size() - 1 && age > ages.at(k))
        ++k;
    const double t = (age - ages.at(k - 1)) / (ages.at(k) - ages.at(k - 1));
    const int row = int(names->data().indexOf(layer));
    // Refuses both a name that is not found (-1) and the first row, which has no row above it.
    if (row < 1)
        return false;
    double parts[2];
    for (int i = 0; i < 2; ++i) {
        // i = 0 reads the layer's own row and i = 1 the row above. For L15 at age 57 these give
        // 40.7 and 39.7, whose mean is 40.2.
        temperature->setCurrentDimension(row - i);
        const double a = temperature->value(k - 1), b = temperature->value(k);
        parts[i] = a + (b - a) * t;
    }
    // Undoes the change of dimension, since the next round reads the same table again.
    temperature->setCurrentDimension(0);
    const PdmSharedWell well = bmiModelWell(project, model);
    *sample = MapSamplePoint{well->x(), well->y(), 0.5 * (parts[0] + parts[1]), well->name()};
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    BenchProject p;
    for (int m = 0; m < kModels; ++m) {
        // Spreads the wells over a grid ten wide: M0 stands at (0, 0) and M37 at (7000, 3000).
        p.addModel(QStringLiteral("M%1").arg(m), 1000.0 * (m % 10), 1000.0 * (m / 10));
        p.fillResults(p.models.last());
        // The stratigraphy has 50 layers against 30 in the results; it serves the layer order
        // timed at the end, not the samples.
        p.fillStratigraphy(p.models.last(), 50);
    }
    BmiMapConfigSet config(p.project);
    config.data().name = QStringLiteral("Temperatura");
    config.data().dataType = 1;
    config.data().outputFormat = 3;
    config.data().boundingBoxKind = 1;
    config.data().rows = 30;
    config.data().columns = 30;
    config.setVerticalLocation(3);
    config.setModelNames(p.models);
    config.setLayerName(QStringLiteral("L15"));
    config.setAge(57);

    QList<MapSamplePoint> plainSamples, samples;
    BenchBestTimes collect, plain;
    for (int round = 0; round < 5; ++round) {
        collect.take([&] { samples = config.collectSamples(); });
        plain.take([&] {
            // Emptied each round, so the list ends with one round's samples. A model without a
            // sample is left out, which the count below brings to light.
            plainSamples.clear();
            for (const QString &m : p.models) {
                MapSamplePoint sample;
                if (benchPlainSample(p.project, m, QStringLiteral("L15"), 57, &sample))
                    plainSamples.append(sample);
            }
        });
    }
    std::printf("collectSamples, %d models x %d layers x %d ages: %.2f ms (%lld samples); the plain floor: %.2f ms; "
                "ratio %.2f\n",
                kModels, kLayers, kAges, collect.wallNs / 1e6, qint64(samples.size()), plain.wallNs / 1e6,
                double(collect.wallNs) / double(plain.wallNs));
    BenchOutputCheck check;
    if (!samples.isEmpty())
        benchTamper(samples[0].value);
    // Checked apart from the loop below, which stops at the shorter list and would not notice a
    // missing sample.
    check.expect(samples.size() == kModels && plainSamples.size() == kModels, "one sample per model");
    for (int i = 0; i < samples.size() && i < plainSamples.size(); ++i) {
        const MapSamplePoint &a = samples.at(i), &b = plainSamples.at(i);
        // Position and name must be identical, being read from the same well; the temperature may
        // differ by rounding.
        if (!check.expect(a.x == b.x && a.y == b.y && std::fabs(a.value - b.value) <= 1e-9 && a.name == b.name,
                          "a sample against the floor's"))
            std::fprintf(stderr, "  %s %g %g %.17g against %s %g %g %.17g\n", qPrintable(a.name), a.x, a.y, a.value,
                         qPrintable(b.name), b.x, b.y, b.value);
        if (check.failed())
            break;
    }
    // Ties the floor itself to fillResults: rows 15 and 14 average to 14.5, and 0.1 * 57 is 5.7,
    // so 40.2 is expected. value(0) returns a default sample for an empty list, where at(0) would
    // be out of range.
    check.expectEqual(plainSamples.value(0).value, 20.0 + 14.5 + 5.7, "the floor's sample against the generator's", 1e-12);

    // 200 stored maps of one Multi-1D model.
    QString error;
    const QList<PdmSharedCurveGroup> tables = bmiCreateMultiModelTables(p.project, &p.dm, "Multi", error);
    BmiCommandAddDelMultiModel add(false, &p.dm, p.project, "Multi", tables);
    add.redo();
    bmiSetModelNamesOf(p.project, "Multi", p.models);
    const PdmSharedCurveGroup mapTable = bmiMultiModelGroup(p.project, "Multi", 1);
    mapTable->loadData(nullptr);
    QVector<QString> texts;
    for (int i = 0; i < 200; ++i) {
        BmiMapConfigSet c = config;
        // Between three and seven models per map: i = 0 takes three, i = 4 takes seven and i = 5
        // three again, so the stored texts differ in length.
        c.setModelNames(p.models.mid(0, 3 + i % 5));
        c.data().name = QStringLiteral("Mapa %1").arg(i);
        texts.append(c.toText());
    }
    // The index gets its 200 points before the curve gets its 200 texts, so that both have the
    // same number of rows.
    qobject_cast<PdmSequentialIndex *>(mapTable->index().data())->setNumPoints(int(texts.size()));
    qobject_cast<PdmTextCurve *>(mapTable->curve(QStringLiteral("MapConfig")).data())->setData(texts);
    qsizetype records = 0;
    // The count is carried out of the timed call, so the check below can compare it with the
    // number stored.
    const qint64 read = benchBestOf(3, [&] { records = bmiMapConfigRecords(p.project, "Multi").size(); });
    std::printf("bmiMapConfigRecords, %lld stored maps: %.2f ms\n", qint64(records), read / 1e6);
    check.expect(records == 200, "the 200 stored maps");

    QMap<QString, QSet<QString>> conflicts;
    qsizetype ordered = 0;
    const qint64 order = benchBestOf(5, [&] { ordered = bmiMultiModelLayerOrder(p.project, "Multi", conflicts).size(); });
    std::printf("bmiMultiModelLayerOrder, %d models x 50 layers: %.2f ms (%lld names)\n", kModels, order / 1e6,
                qint64(ordered));
    // Every model's stratigraphy holds L0 .. L50; the order leaves out the last (the base).
    check.expect(ordered == 50 && conflicts.isEmpty(), "the common order of the 50 layers");
    return check.exitCode();
}
