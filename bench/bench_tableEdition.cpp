// Speed of the table display over 100,000 rows x 20 curves: the window shown and first drawn,
// an edition started (the auxiliary copy), one changed cell committed, and the CSV export of
// the whole table. Each figure is set against a floor measured in the same run, in turn with it:
// a bare view over the group's own numbers as one plain table of doubles, plain copies of the
// group's vectors with the same repaint, and a loop writing the same doubles with
// std::to_chars. The cells of the first screen, the copy, the committed cells and every number
// of the export are compared with the group's and the floor's (exit 1 on a difference).
#include "benchCallgrind.h"
#include "benchOutputC.h"
#include "benchTableGroup.h"
#include "benchTiming.h"
#include "displayViewerTableExport.h"
#include "displayViewerTableLayout.h"
#include "displayViewerTableModel.h"
#include "displayViewerTableSortProxy.h"
#include "displayViewerTableWidget.h"
#include "pdmuDataCommands.h"
#include "pdmuUndoManager.h"
#include "unitManager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QUndoCommand>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <string>

#include <time.h>

namespace {

double benchMs(qint64 ns)
{
    return ns / 1e6;
}

// The processor time of this thread in milliseconds.
double benchThreadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// The plain loop the export is measured against: the same doubles, ';' between fields.
std::string benchCsvFloor(const PdmSharedCurveGroup &group)
{
    std::vector<const QVector<double> *> columns;
    columns.push_back(&qobject_cast<PdmNumericIndex *>(group->index().data())->dataVector()->data());
    for (const PdmSharedCurve &curve : group->curveList())
        columns.push_back(&qobject_cast<PdmNumericCurve *>(curve.data())->data());
    std::string out;
    out.reserve(size_t(kRows) * columns.size() * 10);
    char buffer[32];
    for (int row = 0; row < kRows; ++row) {
        for (size_t c = 0; c < columns.size(); ++c) {
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, columns[c]->at(row));
            out.append(buffer, result.ptr);
            out.push_back(c + 1 < columns.size() ? ';' : '\n');
        }
    }
    return out;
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
    PlainGroupTable floor(group);
    BenchOutputCheck check;

    // The window built, configured, shown and drawn, in turn with the floor's.
    auto floorWindow = [&] {
        QTableView view;
        view.resize(1200, 800);
        view.setModel(&floor);
        view.show();
        view.grab();
    };
    auto productWindow = [&] {
        DisplayViewerTableLayout window(&dm, group, {}, nullptr, nullptr);
        window.setTableConfiguration(QVariantMap(), nullptr);
        window.resize(1200, 800);
        window.show();
        window.grab();
    };
    BenchBestTimes floorShownTimes, shownTimes;
    benchInTurn(3, &shownTimes, productWindow, &floorShownTimes, floorWindow);
    benchCallgrindRatio("the window shown", productWindow, floorWindow);
    const qint64 floorShown = floorShownTimes.wallNs;
    const qint64 shown = shownTimes.wallNs;
    std::printf("window shown and first screen: %.1f ms (floor %.1f ms, ratio %.1f)\n", benchMs(shown),
                benchMs(floorShown), double(shown) / double(floorShown));

    DisplayViewerTableLayout window(&dm, group, {}, nullptr, nullptr);
    window.setTableConfiguration(QVariantMap(), nullptr);
    window.resize(1200, 800);
    window.show();
    window.grab();
    DisplayViewerTableWidget *table = window.table();
    // The first screen's cells against the group's numbers (index, then every curve).
    {
        const QAbstractItemModel *cells = table->model();
        const int lastRow = table->rowAt(table->viewport()->height() - 1);
        for (int row = 0; row >= 0 && row <= lastRow; ++row) {
            for (int column = 0; column <= kCurves; ++column) {
                const double want = floor.value(row, column);
                const double got = benchSpoilt(benchShown(cells, row, column));
                if (!check.expect(std::fabs(got - want) <= 1e-6 * (1 + std::fabs(want)),
                                  "first screen: row %d column %d shows %g, the group holds %g", row, column, got,
                                  want)) {
                    row = lastRow;
                    break;
                }
            }
        }
    }

    // The edition started and drawn: the auxiliary copy of every vector and the table's repaint,
    // against plain copies of them and the same repaint of the table as it is, in turn round after
    // round (both then see the same load and the same state of the heap).
    QVector<QVector<double>> copies;
    qint64 floorCopy = -1;
    qint64 start = -1;
    qint64 commit = -1;
    int dataCommands = 0;
    auto floorStart = [&] {
        benchCopyGroupVectors(group, copies);
        table->grab();
    };
    for (int round = 0; round < 3; ++round) {
        const qint64 copied = benchBestOf(1, floorStart);
        if (floorCopy < 0 || copied < floorCopy)
            floorCopy = copied;
        QElapsedTimer timer;
        timer.start();
        table->startEdition();
        table->grab();
        const qint64 started = timer.nsecsElapsed();
        if (start < 0 || started < start)
            start = started;
        // The copy shown holds the floor's copies, value for value.
        const PdmSharedCurveGroup copy = table->shownGroup();
        int differ = copy && copy != group ? 0 : -1;
        if (differ == 0) {
            const QVector<double> &depths =
                qobject_cast<PdmNumericIndex *>(copy->index().data())->dataVector()->data();
            differ += depths == copies.at(0) ? 0 : 1;
            const QList<PdmSharedCurve> curves = copy->curveList();
            for (int c = 0; c < kCurves; ++c)
                differ += c < curves.size()
                                  && qobject_cast<PdmNumericCurve *>(curves.at(c).data())->data() == copies.at(c + 1)
                              ? 0
                              : 1;
            differ += benchBreakOutput() ? 1 : 0;
        }
        check.expect(differ == 0, "round %d: the edition's copy differs from the group's vectors (%d)", round, differ);
        displayViewerTableModel *model = table->tableModel();
        model->setData(model->index(10 + round, 3), QString::number(1234.5 + round), Qt::EditRole);
        timer.restart();
        table->finishEdition();
        table->grab();
        const qint64 committed = timer.nsecsElapsed();
        if (commit < 0 || committed < commit)
            commit = committed;
        const QUndoCommand *entry = PdmuUndoManager::instance()->undoStack()->command(
            PdmuUndoManager::instance()->undoStack()->count() - 1);
        dataCommands = 0;
        for (int i = 0; entry && i < entry->childCount(); ++i)
            dataCommands += dynamic_cast<const PdmuUpdNumDataCommand *>(entry->child(i)) ? 1 : 0;
        check.expect(dataCommands == 1 && benchCell(group, 10 + round, 2) == 1234.5 + round,
                     "round %d: after the finish, %d curves rewritten and C02 row %d holds %g", round, dataCommands,
                     10 + round, benchCell(group, 10 + round, 2));
    }
    // Under callgrind, one more start (left unchanged) and its floor.
    benchCallgrindRatio(
        "the edition's start",
        [&] {
            table->startEdition();
            table->grab();
        },
        floorStart);
    table->finishEdition();
    std::printf("edition started: %.1f ms (floor: plain copies of the 21 vectors and the table drawn %.1f ms, ratio %.1f)\n",
                benchMs(start), benchMs(floorCopy), double(start) / double(floorCopy));
    std::printf("one changed cell committed by the finish: %.1f ms; %d curve rewritten\n", benchMs(commit),
                dataCommands);

    // The whole table exported as a file receives it, against the plain to_chars loop: the two
    // alternate, best of five each, so that each ratio compares runs made moments apart on a loaded machine; elapsed
    // and processor time of the thread (which leaves out the waits for a core).
    QByteArray bytes;
    std::string plain;
    qint64 exported = -1, floorExport = -1;
    double exportedCpu = -1.0, floorCpu = -1.0;
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer timer;
        double c0 = benchThreadCpuMs();
        timer.start();
        bytes = DisplayViewerTableExport::buildExportBytes(table, false, true, true, ';', QSet<int>());
        qint64 ns = timer.nsecsElapsed();
        double cpu = benchThreadCpuMs() - c0;
        exported = exported < 0 ? ns : std::min(exported, ns);
        exportedCpu = exportedCpu < 0 ? cpu : std::min(exportedCpu, cpu);
        c0 = benchThreadCpuMs();
        timer.start();
        plain = benchCsvFloor(group);
        ns = timer.nsecsElapsed();
        cpu = benchThreadCpuMs() - c0;
        floorExport = floorExport < 0 ? ns : std::min(floorExport, ns);
        floorCpu = floorCpu < 0 ? cpu : std::min(floorCpu, cpu);
    }
    const double megabytes = bytes.size() / 1e6;
    std::printf("CSV export of %d x %d cells: %.1f MB in %.1f ms, %.1f MB/s (floor: to_chars loop %.1f MB in %.1f "
                "ms, %.1f MB/s, ratio %.1f)\n",
                kRows, kCurves + 1, megabytes, benchMs(exported), megabytes / (exported / 1e9), plain.size() / 1e6,
                benchMs(floorExport), plain.size() / 1e6 / (floorExport / 1e9), double(exported) / double(floorExport));
    std::printf("the same in processor time: %.1f ms, %.1f MB/s (floor %.1f ms, %.1f MB/s, ratio %.2f)\n", exportedCpu,
                megabytes / (exportedCpu / 1e3), floorCpu, plain.size() / 1e6 / (floorCpu / 1e3),
                exportedCpu / floorCpu);
    // Every number of the export against the floor's: the column titles (with their units on
    // lines of their own, quoted), then per row its title and the index and curves.
    {
        const QList<QByteArray> lines = bytes.split('\n');
        const QList<QByteArray> floorLines = QByteArray::fromStdString(plain).split('\n');
        qsizetype titleLines = 1;
        while (titleLines < lines.size() && !lines.at(titleLines).startsWith("1;"))
            ++titleLines;
        int wrong = lines.size() - titleLines >= kRows && floorLines.size() >= kRows ? 0 : 1;
        for (int row = 0; wrong == 0 && row < kRows; ++row) {
            const QList<QByteArray> fields = lines.at(row + titleLines).split(';');
            const QList<QByteArray> want = floorLines.at(row).split(';');
            if (fields.size() != want.size() + 1) {
                wrong = 1;
                break;
            }
            for (int f = 0; f < want.size(); ++f) {
                const double got = benchSpoilt(fields.at(f + 1).toDouble());
                const double expected = want.at(f).toDouble();
                if (std::fabs(got - expected) > 1e-9 * (1 + std::fabs(expected))) {
                    wrong = 1;
                    check.expect(false, "export: row %d field %d is \"%s\", the floor's \"%s\"", row, f + 1,
                                 fields.at(f + 1).constData(), want.at(f).constData());
                    break;
                }
            }
        }
        check.expect(wrong == 0, "the export's numbers against the floor's (%lld lines, floor %lld)",
                     qint64(lines.size()), qint64(floorLines.size()));
    }
    // The clipboard's text (UTF-16, twice the bytes), once.
    QElapsedTimer timer;
    timer.start();
    const QString text = DisplayViewerTableExport::buildExportText(table, false, true, true, ';', QSet<int>());
    std::printf("the clipboard's text: %.1f ms (%s the file's bytes)\n", benchMs(timer.nsecsElapsed()),
                text.toLocal8Bit() == bytes ? "same as" : "DIFFERENT FROM");
    check.expect(text.toLocal8Bit() == bytes, "the clipboard's text against the file's bytes");
    check.report();
    return check.exitCode();
}
