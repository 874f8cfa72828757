// The stratigraphy table of a 2,000-layer basin model: load, one edit (command, checks and
// write-back), the same values written by a plain loop in one update block, a sort and a
// 300-line paste; the undo and redo of a sort of 300 layers. Figures in milliseconds, best of the rounds.
#include "benchTiming.h"
#include "commandStratiTable.h"
#include "displayViewerModelingStratiTableModel.h"
#include "zornaTestUnits.h"

#include "../tests/bmiviewer/stratiTableFixture.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>

namespace {

// Times the stratigraphy table model over a filled StratiFixture and prints the figures, with no
// comparison of results: the exit code is 1 only when the units fail to load. One model is kept
// for the edits, the write, the checks, the sorts and the pastes, so each step works on what the
// steps before it left behind. Edit and plain loop alternate within each round, which lets their
// ratio compare runs made close together. The undo and redo figures come from a second, smaller
// fixture, and the undo stack is emptied between the steps that use it.
const int kLayers = 2000;

void fill(StratiFixture &f, int layers = kLayers)
{
    // One row more than there are layers: 2,000 layers give rows 0 to 2000, and the edits below
    // stay on rows 0 to 1999.
    const int rows = layers + 1;
    QVector<double> tops(rows), ids(rows), eroded(rows), begin(rows), end(rows), erosionBegin(rows), erosionEnd(rows),
        lithology(rows);
    QVector<QString> names(rows), styles(rows), elements(rows), kinetics(rows);
    for (int r = 0; r < rows; ++r) {
        tops[r] = 10.0 * r + 0.123456789;
        ids[r] = r + 1;
        eroded[r] = r % 3 == 0 ? 5.5 : 0.0;
        begin[r] = 2.0 * r + 1.0;
        end[r] = 2.0 * r;
        // The erosion columns agree row by row. Row 3 has a thickness of 5.5, deposition from 7 to
        // 6 and erosion inside it, from 6.75 to 6.25; row 4 has a thickness of 0 and kNa for both
        // erosion ages.
        erosionBegin[r] = r % 3 == 0 ? 2.0 * r + 0.75 : kNa;
        erosionEnd[r] = r % 3 == 0 ? 2.0 * r + 0.25 : kNa;
        lithology[r] = r % 2 ? 3 : 7;
        names[r] = QStringLiteral("Camada %1").arg(r);
        styles[r] = QStringLiteral("s");
        // Element and kinetics follow the same test, so rows 0, 5, 10 and so on carry a kinetics
        // text and the others an empty one.
        elements[r] = r % 5 ? QStringLiteral("Selo") : QStringLiteral("Rocha Geradora");
        kinetics[r] = r % 5 ? QString() : QStringLiteral("TII");
    }
    QString error;
    f.group->clearRows(&error);
    // The rows are made before any column is set, and every vector below has exactly this length.
    f.group->appendRows(rows, kNa, QString(), &error);
    // Lives until the end of the function, so all twelve columns are set within the one block.
    PdmCurveGroupUpdateBlock block(f.group);
    f.tops->setData(tops);
    f.setNumbers("ID", ids);
    f.setNumbers("Eroded Thickness", eroded);
    f.setNumbers("Deposition Age Begin", begin);
    f.setNumbers("Deposition Age End", end);
    f.setNumbers("Erosion Age Begin", erosionBegin);
    f.setNumbers("Erosion Age End", erosionEnd);
    f.setNumbers("Lithology", lithology);
    f.setTexts("Name", names);
    f.setTexts("Style", styles);
    f.setTexts("Element", elements);
    f.setTexts("Kinetics", kinetics);
}

// Nanoseconds to milliseconds: 2,500,000 gives 2.5.
double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin when the QApplication is built, so the variable has to be set
    // before that; no display is then needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString error;
    if (!zornaTestInitUnits(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    StratiFixture f;
    fill(f);
    QWidget parent;
    // Each round builds and destroys a model of its own, so the figure covers both the loading and
    // the destruction.
    const qint64 load = benchBestOf(5, [&]() {
        DisplayViewerModelingStratiTableModel model(f.dm.get(), f.catalogue.get(), f.group, &parent);
    });
    DisplayViewerModelingStratiTableModel model(f.dm.get(), f.catalogue.get(), f.group, &parent);
    int round = 0;
    BenchBestTimes edit;
    BenchBestTimes loop;
    for (int i = 0; i < 7; ++i) {
        edit.take([&]() {
            // The row and its value come from round, which is counted up inside the body, so each
            // run edits the next row: run 0 writes 0.5 into row 0, run 1 writes 3 into row 1, run
            // 2 writes 4.5 into row 2. Both differ from the 2 * row that fill put there, so no run
            // repeats a value already present.
            model.setData(model.index(round % kLayers, DisplayViewerModelingStratiTableModel::DepositionEndColumn),
                          QString::number(2.0 * (round % kLayers) + 0.5 * (1 + round % 2)));
            ++round;
            QString message;
            // The write is part of the edit's time only when the table validates; the two checks
            // after it run either way.
            if (model.validateTable(message, true))
                model.pdmWrite();
            model.checkCompleteness(message, true);
            model.checkConsistency(message, true);
        });
        // The floor: the same 2,000 x 11 values written into the group in one update block.
        loop.take([&]() {
            const QMap<int, QStringList> cells = model.cells();
            PdmCurveGroupUpdateBlock block(f.group);
            QVector<double> tops(cells.value(2).size());
            for (int r = 0; r < tops.size(); ++r)
                tops[r] = cells.value(2).at(r).toDouble();
            f.tops->setData(tops);
            for (const char *name : {"Eroded Thickness", "Deposition Age Begin", "Deposition Age End",
                                     "Erosion Age Begin", "Erosion Age End", "Lithology", "ID"}) {
                PdmNumericCurve *curve = f.numbers(name);
                QVector<double> values = curve->data();
                // Going through the vector by non-const reference makes it detach from storage it
                // shares with the curve, and adding 0.0 rewrites each value without changing it,
                // so the loop pays for a real pass over the column.
                for (double &v : values)
                    v = v + 0.0;
                curve->setData(values);
            }
            for (const char *name : {"Name", "Style", "Element", "Kinetics"}) {
                PdmTextCurve *curve = f.texts(name);
                QVector<QString> values = curve->data();
                curve->setData(values);
            }
        });
    }
    // Write and checks are timed alone, after the edit rounds, so the two figures need not add up
    // to the edit's, which also contains setData.
    const qint64 write = benchBestOf(5, [&]() { model.pdmWrite(); });
    const qint64 checks = benchBestOf(5, [&]() {
        QString message;
        model.validateTable(message, true);
        model.checkCompleteness(message, true);
        model.checkConsistency(message, true);
    });
    PdmuUndoManager::instance()->clear();
    const qint64 sort = benchBestOf(5, [&]() {
        // Puts the first row out of order before each sort: 30000 lies beyond the 20000.12 that
        // fill gave the last row (10 * 2000 + 0.12). This setData is part of the sort's figure.
        model.setData(model.index(0, DisplayViewerModelingStratiTableModel::TopColumn), QStringLiteral("30000"));
        PdmuUndoManager::instance()->pushCommand(new CommandStratiTableSort(&model));
    });
    PdmuUndoManager::instance()->clear();
    const qint64 paste = benchBestOf(3, [&]() {
        model.beginTableEdition();
        // Taken from rowCount in each round, since a paste may have lengthened the table. The
        // paste starts on the last row but one, so two of its 300 lines have a row already and 298
        // are missing.
        QModelIndex at = model.index(model.rowCount() - 2, DisplayViewerModelingStratiTableModel::DepositionBeginColumn);
        int missing = 300 - 2;
        QString message;
        model.canAddRows(&parent, at, missing, message);
        for (int i = 0; i < 300; ++i) {
            model.setDataBaseModel(at, QString::number(5000 + i), {}, message);
            // Moves the index on for the next line, so line i writes 5000 + i one row further
            // down.
            model.nextRow(at, DisplayViewerModelingStratiTableModel::DepositionBeginColumn, nullptr);
        }
        model.endTableEdition();
    });
    // A sort of 300 layers, its tops reversed so that every row moves, undone and redone.
    StratiFixture small;
    fill(small, 300);
    DisplayViewerModelingStratiTableModel sorted(small.dm.get(), small.catalogue.get(), small.group, &parent);
    // Tops run from 3000 down to 10, so sorting sends row r to 299 - r; with an even number of
    // rows none is its own mirror (149 and 150 change places). The extra row 300 keeps its 3000.12
    // and stays last.
    for (int r = 0; r < 300; ++r)
        sorted.setData(sorted.index(r, DisplayViewerModelingStratiTableModel::TopColumn), QString::number(3000 - 10 * r));
    // Drops whatever the edits above may have pushed, so that the undo below meets the sort and
    // nothing else.
    PdmuUndoManager::instance()->clear();
    PdmuUndoManager::instance()->pushCommand(new CommandStratiTableSort(&sorted));
    BenchBestTimes undo;
    BenchBestTimes redo;
    // Undo comes first and redo puts the sort back, which leaves every round with the same
    // starting state.
    for (int i = 0; i < 5; ++i) {
        undo.take([]() { PdmuUndoManager::instance()->undoStack()->undo(); });
        redo.take([]() { PdmuUndoManager::instance()->undoStack()->redo(); });
    }
    // The sort commands were given pointers to model and sorted, which are locals of main, so the
    // stack is emptied while both still exist.
    PdmuUndoManager::instance()->clear();
    std::printf("stratigraphy table, %d layers\n", kLayers);
    std::printf("load                 %8.2f ms\n", ms(load));
    std::printf("one edit (wall/cpu)  %8.2f / %.2f ms\n", ms(edit.wallNs), ms(edit.cpuNs));
    std::printf("plain loop (wall/cpu)%8.2f / %.2f ms\n", ms(loop.wallNs), ms(loop.cpuNs));
    std::printf("edit / loop (cpu)    %8.2f\n", double(edit.cpuNs) / double(loop.cpuNs));
    std::printf("  of which write     %8.2f ms\n", ms(write));
    std::printf("  of which checks    %8.2f ms\n", ms(checks));
    std::printf("sort                 %8.2f ms\n", ms(sort));
    std::printf("300-line paste       %8.2f ms\n", ms(paste));
    std::printf("300-layer sort undo  %8.2f ms\n", ms(undo.wallNs));
    std::printf("300-layer sort redo  %8.2f ms\n", ms(redo.wallNs));
    return 0;
}
