// Speed of the generic table over 100,000 rows x 20 curves: the working copy and the model set
// up, one edited cell saved, and cell reads of a depth curve shown in another depth reference.
// Each figure is set against a floor of the same run: plain copies of the group's vectors, a
// plain copy of the one vector the save rewrites, and the same reads of a curve shown as it is
// stored.
#include "benchTableGroup.h"
#include "benchTiming.h"
#include "displayViewerGenericTableModel.h"
#include "pdmSemantic.h"
#include "pdmInit.h"
#include "pdmWell.h"
#include "pdmuUndoManager.h"

#include <QApplication>
#include <QTableView>

#include <clocale>
#include <cstdio>
#include <memory>

namespace {

double benchMs(qint64 ns)
{
    return ns / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    if (!benchTableUnits())
        return 1;
    PdmDataManager dm;
    const PdmSharedCurveGroup group = benchGroup(&dm);
    // C00 holds depths: shown from the rotary table, it is shifted by the well's offset.
    PdmSharedWell well(new PdmWell(QStringLiteral("P-1"), PdmId(1)));
    well->setRotaryTable(25.0, Unit(QStringLiteral("m")));
    well->setBathymetry(100.0, Unit(QStringLiteral("m")));
    group->setWell(well);
    const PdmSharedSemantic depth =
        dm.createShared(new PdmSemantic(QStringLiteral("Profundidade"), 0, depthTag(), false, false, 0, PdmId()));
    group->curve(QStringLiteral("C00"))->setSemantic(depth);
    QTableView view;

    // The working copy and the model set up, against plain copies of the 21 vectors.
    QVector<QVector<double>> copies;
    const qint64 floorCopy = benchBestOf(3, [&] {
        copies.clear();
        copies.append(qobject_cast<PdmNumericIndex *>(group->index().data())->dataVector()->data());
        for (const PdmSharedCurve &curve : group->curveList()) {
            QVector<double> values = qobject_cast<PdmNumericCurve *>(curve.data())->data();
            values.detach();
            copies.append(values);
        }
    });
    const qint64 setUp = benchBestOf(3, [&] {
        DisplayViewerGenericTableModel model(group, PdmSharedProject(), &dm, nullptr, &view);
        model.init(QStringLiteral("DISPLAY1"), nullptr);
    });
    std::printf("working copy and model set up: %.1f ms (floor: plain copies of the 21 vectors %.1f ms, ratio %.1f)\n",
                benchMs(setUp), benchMs(floorCopy), double(setUp) / double(floorCopy));

    DisplayViewerGenericTableModel model(group, PdmSharedProject(), &dm, nullptr, &view);
    model.init(QStringLiteral("DISPLAY1"), nullptr);

    // One edited cell saved: one curve rewritten, against a plain copy of that curve's vector.
    const qint64 floorOne = benchBestOf(3, [&] {
        QVector<double> values = qobject_cast<PdmNumericCurve *>(group->curve(QStringLiteral("C03")).data())->data();
        values.detach();
        copies[0] = values;
    });
    qint64 saved = -1;
    for (int round = 0; round < 3; ++round) {
        model.setEditable(true);
        model.setData(model.index(10 + round, 1 + 3), QString::number(1234.5 + round), Qt::EditRole);
        model.setEditable(false);
        QElapsedTimer timer;
        timer.start();
        model.save();
        const qint64 ns = timer.nsecsElapsed();
        if (saved < 0 || ns < saved)
            saved = ns;
    }
    std::printf("one edited cell saved: %.1f ms (floor: plain copy of one vector %.2f ms, ratio %.1f)\n",
                benchMs(saved), benchMs(floorOne), double(saved) / double(floorOne));

    // 10,000 reads of the depth curve shown from the rotary table, against the same reads of
    // a curve shown as stored.
    model.setWorkDatum(PdmDepthVisualizationMode::RotaryTable, false);
    const int depthColumn = 1;
    const int plainColumn = 2;
    if (model.data(model.index(0, depthColumn)).toString() == model.data(model.index(0, plainColumn)).toString())
        std::printf("warning: the depth curve is not shifted\n");
    auto reads = [&](int column) {
        return benchBestOf(5, [&] {
            for (int row = 0; row < 10000; ++row)
                model.data(model.index(row * 7 % kRows, column), Qt::DisplayRole);
        });
    };
    const qint64 plain = reads(plainColumn);
    const qint64 shifted = reads(depthColumn);
    std::printf("10,000 cell reads of a depth curve from the rotary table: %.2f ms (floor: the same reads unstyled "
                "%.2f ms, ratio %.2f); first cell %s against %s\n",
                benchMs(shifted), benchMs(plain), double(shifted) / double(plain),
                qPrintable(model.data(model.index(0, depthColumn)).toString()),
                qPrintable(model.data(model.index(0, plainColumn)).toString()));
    return 0;
}
