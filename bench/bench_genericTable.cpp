// Speed of the generic table over 100,000 rows x 20 curves: the working copy and the model set
// up, one edited cell saved, and cell reads of a depth curve shown in another depth reference.
// The save is set against a floor of the same run: the curve's vector copied, the cell changed
// and the vector stored back into the curve. The reads against the same values read from the
// curve, moved by the rotary table's height and written with the same four decimals by a plain
// table model through the same index() and data() (and, beside, by a bare loop without the
// item-model protocol). The set-up
// prints no ratio: plain copies of the vectors are other work than a copy-on-write working copy
// with its model (printed beside, as a time). The model's cells and the saved cells are compared
// with the generator's values, the shown depths' texts with the floor's (exit 1 on a
// difference).
#include "benchCallgrind.h"
#include "benchOutputB.h"
#include "benchTableGroup.h"
#include "benchTiming.h"
#include "displayViewerGenericTableModel.h"
#include "pdmSemantic.h"
#include "pdmInit.h"
#include "pdmWell.h"
#include "pdmuUndoManager.h"

#include <QAbstractTableModel>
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

// The same reads through the item-model protocol a view uses (an index made, a QVariant
// answered): a plain table model whose one column is the curve's values moved by an offset and
// written with four decimals.
class BenchShiftedColumn : public QAbstractTableModel
{
public:
    BenchShiftedColumn(const PdmNumericCurve *curve, double offset) : m_curve(curve), m_offset(offset) {}
    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_curve->size();
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : 1; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || role != Qt::DisplayRole)
            return QVariant();
        return QString::number(m_curve->value(index.row()) + m_offset, 'f', 4);
    }

private:
    const PdmNumericCurve *m_curve;
    double m_offset;
};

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
        benchCopyGroupVectors(group, copies);
    });
    BenchOutputCheck check;
    // A cell of the model against the generator's value (curve c, row r; c < 0: the index).
    auto cellIs = [&](DisplayViewerGenericTableModel &model, int row, int c, double want, const char *what) {
        double got = model.data(model.index(row, c + 1), Qt::EditRole).toDouble();
        if (row == 0 && c == 1)
            benchTamper(got);
        return check.expectEqual(got, want, what, 1e-9);
    };
    auto checkCells = [&](DisplayViewerGenericTableModel &model) {
        for (int row = 0; row < kRows; row += 997) {
            cellIs(model, row, -1, 1000.0 + row * 0.1524, "index cell");
            for (int c = 1; c < kCurves; c += 3)
                cellIs(model, row, c, c * 10.0 + (row % 97) * 0.5, "curve cell");
        }
    };
    const qint64 setUp = benchBestOf(3, [&] {
        DisplayViewerGenericTableModel model(group, PdmSharedProject(), &dm, nullptr, &view);
        model.init(QStringLiteral("DISPLAY1"), nullptr);
    });
    std::printf("working copy and model set up: %.1f ms (beside it, plain copies of the 21 vectors %.1f ms; no "
                "ratio: other work)\n",
                benchMs(setUp), benchMs(floorCopy));

    DisplayViewerGenericTableModel model(group, PdmSharedProject(), &dm, nullptr, &view);
    model.init(QStringLiteral("DISPLAY1"), nullptr);
    checkCells(model);

    // One edited cell saved: one curve rewritten, against the same cell written plainly into a
    // copy of that curve's vector, stored back into the curve.
    auto *c03 = qobject_cast<PdmNumericCurve *>(group->curve(QStringLiteral("C03")).data());
    qint64 floorOne = -1;
    qint64 saved = -1;
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer plainTimer;
        plainTimer.start();
        QVector<double> values = c03->data();
        values.detach();
        values[10 + round] = 1234.5 + round;
        c03->setData(values);
        const qint64 plainNs = plainTimer.nsecsElapsed();
        if (floorOne < 0 || plainNs < floorOne)
            floorOne = plainNs;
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
    std::printf("one edited cell saved: %.1f ms (floor: the cell written into a copy of its vector, stored into the "
                "curve %.2f ms, ratio %.1f)\n",
                benchMs(saved), benchMs(floorOne), double(saved) / double(floorOne));
    for (int round = 0; round < 3; ++round) {
        check.expectEqual(c03->data().at(10 + round), 1234.5 + round, "saved cell in the curve");
        cellIs(model, 10 + round, 3, 1234.5 + round, "saved cell in the model");
    }
    check.expectEqual(c03->data().at(13), 3 * 10.0 + 13 * 0.5, "cell beside the saved ones");

    // 10,000 reads of the depth curve shown from the rotary table, against the same reads of
    // a curve shown as stored.
    model.setWorkDatum(PdmDepthVisualizationMode::RotaryTable, false);
    const int depthColumn = 1;
    const int plainColumn = 2;
    if (model.data(model.index(0, depthColumn)).toString() == model.data(model.index(0, plainColumn)).toString())
        std::printf("warning: the depth curve is not shifted\n");
    auto *c00 = qobject_cast<PdmNumericCurve *>(group->curve(QStringLiteral("C00")).data());
    QStringList plainTexts;
    // The reads and their floors in turn, so that a loaded moment weighs on all.
    BenchBestTimes plainTimes;
    BenchBestTimes shiftedTimes;
    auto plainReads = [&] {
        plainTexts.clear();
        for (int row = 0; row < 10000; ++row)
            plainTexts << QString::number(c00->value(row * 7 % kRows) + 25.0, 'f', 4);
    };
    auto shiftedReads = [&] {
        for (int row = 0; row < 10000; ++row)
            model.data(model.index(row * 7 % kRows, depthColumn), Qt::DisplayRole);
    };
    const BenchShiftedColumn plainModel(c00, 25.0);
    auto plainModelReads = [&] {
        for (int row = 0; row < 10000; ++row)
            plainModel.data(plainModel.index(row * 7 % kRows, 0), Qt::DisplayRole);
    };
    BenchBestTimes plainModelTimes;
    for (int round = 0; round < 5; ++round) {
        shiftedTimes.take(shiftedReads);
        plainModelTimes.take(plainModelReads);
        plainTimes.take(plainReads);
    }
    benchCallgrindRatio("10,000 shifted reads", shiftedReads, plainModelReads);
    benchCallgrindRatio("10,000 shifted reads (bare loop)", shiftedReads, plainReads);
    const qint64 plain = plainTimes.wallNs;
    const qint64 plainModelNs = plainModelTimes.wallNs;
    const qint64 shifted = shiftedTimes.wallNs;
    std::printf("10,000 cell reads of a depth curve from the rotary table: %.2f ms (floor: the same values moved and "
                "written by a plain table model %.2f ms, ratio %.2f; by a bare loop %.2f ms, ratio %.2f); first cell %s "
                "against %s\n",
                benchMs(shifted), benchMs(plainModelNs), double(shifted) / double(plainModelNs), benchMs(plain),
                double(shifted) / double(plain), qPrintable(model.data(model.index(0, depthColumn)).toString()),
                qPrintable(model.data(model.index(0, plainColumn)).toString()));
    QStringList plainModelTexts;
    for (int row = 0; row < 10000; ++row)
        plainModelTexts << plainModel.data(plainModel.index(row * 7 % kRows, 0), Qt::DisplayRole).toString();
    check.expect(plainModelTexts == plainTexts, "the plain model's texts against the bare loop's");
    QStringList shownTexts;
    for (int row = 0; row < 10000; ++row)
        shownTexts << model.data(model.index(row * 7 % kRows, depthColumn), Qt::DisplayRole).toString();
    if (benchTampering())
        shownTexts.first() += QLatin1Char('#');
    check.expect(shownTexts == plainTexts, "the shown depths against the floor's texts");
    // Every shown depth is the stored one moved by the same offset.
    const double offset = model.data(model.index(0, depthColumn), Qt::EditRole).toDouble() - 0.0;
    check.expect(offset != 0.0, "the depth curve is shifted");
    for (int row = 0; row < kRows; row += 991)
        check.expectEqual(model.data(model.index(row, depthColumn), Qt::EditRole).toDouble() - (row % 97) * 0.5,
                          offset, "shifted depth", 1e-9);
    return check.exitCode();
}
