// Speed of the thermal profiles of a 1-D model of 500 layers over 1,000 ages: the temperature
// profile of one age written into its group, beside a plain loop copying the same curves' values
// of that age (same run, alternating rounds; no ratio: the profile also picks the layers present
// at the age and writes its rows, which that loop does not), and an age change in the temperature
// viewer (the profile written, the display redrawn) over the shipped template. The profile of the
// youngest age is read back: a row for each of the 500 layers and one for the basement, which has
// no porosity or conductivity.
#include "benchOutputC.h"
#include "benchTiming.h"
#include "bmGeohistoryFixture.h"
#include "lithologyCatalogueFixture.h"
#include "zornaTestUnits.h"

#include "displayViewerModelingThermalProfile.h"
#include "displayViewerModelingThermalWidget.h"
#include "lithologyManager.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmvCanvas.h"
#include "pdmvInit.h"
#include "pdmvScrollCanvas.h"

#include <QApplication>
#include <QComboBox>

#include <cstdio>
#include <memory>

namespace {

// What the profile copies for one age, read the plain way: every dimension's vector once, then
// one value per layer and column into plain arrays.
double plainCopy(const BmTstGeohistory &m, int i, QVector<double> *out)
{
    static const char *multi[] = {"Bottoms", "Temperature", "HeatFlow", "Porosity", "Conductivity"};
    out->resize(0);
    for (const char *name : multi) {
        auto *curve = qobject_cast<PdmMultipleNumericCurve *>(m.geohistory->curve(QLatin1String(name)).data());
        for (int d = 0; d < curve->dimensions(); ++d) {
            curve->setCurrentDimension(d);
            out->append(curve->data().at(i));
        }
    }
    return out->isEmpty() ? 0.0 : out->first();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString error;
    if (!zornaTestInitUnits(&error) || !PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error)) {
        std::printf("%s\n", qPrintable(error));
        return 1;
    }
    const int layerCount = 500;
    const int ageCount = 1000;
    QVector<double> ages(ageCount);
    for (int k = 0; k < ageCount; ++k)
        ages[k] = k * 0.5;
    QList<BmTstLayer> layers;
    for (int j = 0; j < layerCount; ++j)
        layers.append({QStringLiteral("Camada %1").arg(j + 1), ages.last() * (j + 1) / layerCount, 10.0, 1 + j % 5,
                       QString(), QString()});
    BmTstGeohistory m = bmTstMakeGeohistory(ages, layers);
    PdmSharedCurveGroup bht = m.dm->createShared(new PdmCurveGroup(QStringLiteral("Modeling_BHT_Data_b")));
    {
        auto *index = new PdmNumericIndex(QStringLiteral("Depth"), m.dm.get());
        const PdmSharedIndex shared = m.dm->createShared<PdmIndex>(index);
        shared->loadData(nullptr);
        index->setUnit(Unit(QStringLiteral("m")));
        index->setData({1000.0, 3000.0});
        bht->setIndex(shared, bht);
        bmTstNumeric(&m, bht, QStringLiteral("BHT"), QStringLiteral("degC"), {60.0, 110.0});
    }
    QList<PdmSharedCurve> curves;
    const PdmSharedCurveGroup aux =
        createAuxTemperatureGroup(m.dm.get(), QStringLiteral("b"), m.layerOutput, m.geohistory, bht, &curves);
    if (!aux) {
        std::printf("no profile group\n");
        return 1;
    }

    // Ages spread over the history: most layers exist at the young ones, few at the old ones.
    const QList<int> rows = {0, 100, 250, 500, 750, 998};
    BenchBestTimes fill, plain;
    QVector<double> copied;
    double sink = 0.0;
    for (int round = 0; round < 5; ++round) {
        fill.take([&] {
            for (int i : rows)
                sink += fillAuxTemperatureData(m.layerOutput, m.geohistory, aux, i);
        });
        plain.take([&] {
            for (int i : rows)
                sink += plainCopy(m, i, &copied);
        });
    }
    const double perAge = fill.wallNs / 1e6 / rows.size();
    const double plainPerAge = plain.wallNs / 1e6 / rows.size();
    std::printf("temperature profile, %d layers x %d ages, one age written: %.2f ms (%s 5 ms)\n", layerCount,
                ageCount, perAge, perAge < 5.0 ? "<" : "NOT <");
    std::printf("  plain loop copying the same curves' values: %.2f ms (no ratio: not the same work)\n", plainPerAge);
    BenchOutputCheck check;
    fillAuxTemperatureData(m.layerOutput, m.geohistory, aux, 0);
    {
        const auto phi = pdmCast<PdmNumericCurve>(aux->curve(QStringLiteral("Phi")));
        const auto cond = pdmCast<PdmNumericCurve>(aux->curve(QStringLiteral("Cond")));
        const int profileRows = aux->index() ? aux->index()->numValues() : 0;
        check.expect(benchSpoilt(profileRows) == layerCount + 1, "the youngest profile has %d rows for %d layers",
                     profileRows, layerCount);
        check.expect(phi && cond && phi->loadData() && cond->loadData() && !phi->data().isEmpty()
                         && phi->data().last() == 0.0 && cond->data().last() == 0.0,
                     "the basement row has porosity or conductivity");
    }

    {
        PdmSharedProject project = m.dm->createShared(new PdmProject());
        LithologyManager catalogue(m.dm.get());
        catalogue.setupComponent(project, nullptr, nullptr, QString(), true, error);
        lithologyFillCatalogue(&catalogue);
        DisplayViewerModelingTemperatureWidget viewer(
            project, m.dm.get(), nullptr, nullptr, &catalogue, QStringLiteral("b"),
            QStringLiteral(ZORNA_CONFIG_DIR "/modelingTemperatureTemplate.lua"), m.layerOutput, m.geohistory, bht,
            aux, curves, nullptr);
        if (!viewer.wellDisplay()) {
            std::printf("no display: %s\n", qPrintable(viewer.loadError()));
            return 1;
        }
        viewer.resize(1000, 800);
        viewer.show();
        QApplication::processEvents();
        auto *scroll = viewer.findChild<PdmvScrollCanvas *>();
        BenchBestTimes change;
        for (int round = 0; round < 10; ++round) {
            const int next = (round % 2) ? 0 : 1 + round * 40;
            change.take([&] {
                viewer.ageList()->setCurrentIndex(next);
                if (scroll)
                    scroll->viewport()->repaint();
                QApplication::processEvents();
            });
        }
        std::printf("age change in the temperature viewer (profile written, display redrawn): %.1f ms (%s 50 ms)\n",
                    change.wallNs / 1e6, change.wallNs < 50000000 ? "<" : "NOT <");
    }
    check.report();
    return sink == -1.0 ? 1 : check.exitCode();
}
