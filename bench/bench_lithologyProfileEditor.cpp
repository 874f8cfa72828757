// The lithology profile editor on a profile of 20,000 intervals (1 m each, three lithologies
// in turn): one click's creation that splits an interval, from the call to its pushed command,
// and its undo; a lithology change that merges with both neighbours and its undo. Targets:
// each under 50 ms.
#include "benchTiming.h"
#include "lithologyProfileEditor.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmuUndoManager.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    PdmDataManager dm;
    const int rows = 20000;
    const PdmSharedCurveGroup group = dm.createShared(new PdmCurveGroup(QStringLiteral("Litologia")));
    auto *index = new PdmIntervalIndex(QStringLiteral("DEPT"), &dm);
    const PdmSharedIndex sharedIndex = dm.createShared<PdmIndex>(index);
    sharedIndex->loadData(nullptr);
    QVector<double> ids;
    for (int r = 0; r < rows; ++r) {
        index->topVector()->append(1000.0 + r);
        index->baseVector()->append(1001.0 + r);
        ids << double(1 + r % 3);
    }
    group->setIndex(sharedIndex, group);
    auto *curve = new PdmNumericCurve(QStringLiteral("LITO"), &dm);
    const PdmSharedCurve sharedCurve = dm.createShared<PdmCurve>(curve);
    sharedCurve->loadData(nullptr);
    curve->setNaValue(true, -999.25);
    curve->setData(ids);
    group->addCurve(sharedCurve, group);
    LithologyProfileEditor editor(group, sharedCurve.objectCast<PdmNumericCurve>());
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    qint64 create = -1, createUndo = -1, change = -1, changeUndo = -1;
    for (int round = 0; round < 7; ++round) {
        const double middle = 1000.0 + rows / 2;
        create = std::min<qint64>(create < 0 ? LLONG_MAX : create,
                                  benchBestOf(1, [&]() { editor.createInterval(middle + 0.25, middle + 0.75, 7); }));
        createUndo = std::min<qint64>(createUndo < 0 ? LLONG_MAX : createUndo, benchBestOf(1, [&]() { stack->undo(); }));
        // Row 10,001 (lithology 3) between 10,000 (2) and 10,002 (1): first made 2 and 2 around it.
        change = std::min<qint64>(change < 0 ? LLONG_MAX : change,
                                  benchBestOf(1, [&]() { editor.changeLithology(rows / 2 + 1, 1); }));
        changeUndo = std::min<qint64>(changeUndo < 0 ? LLONG_MAX : changeUndo, benchBestOf(1, [&]() { stack->undo(); }));
    }
    std::printf("profile of %d intervals: a click's creation (split) to its pushed command %.2f ms, its undo %.2f ms "
                "(targets < 50 ms)\n",
                editor.rowCount(), create / 1e6, createUndo / 1e6);
    std::printf("a lithology change merging with a neighbour %.2f ms, its undo %.2f ms\n", change / 1e6,
                changeUndo / 1e6);
    return 0;
}
