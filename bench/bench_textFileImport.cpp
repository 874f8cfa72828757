// The text import into a well from Ok to the pushed command: a generated 50 MB file (1 M rows x
// 6 columns: an index, four numbers and a text) converted once by the reader, then built into a
// new well's curve group as one command, against a floor that copies the same converted columns
// into plain vectors in the same order (the group's index and numeric curves are compared with
// those columns, value for value, and with the numbers the generator wrote at a few rows); and
// how long the wizard and the import-into-group dialog take to open.
#include "benchOutputC.h"
#include "benchTiming.h"
#include "importIntoGroupDlg.h"
#include "importTextFileDlg.h"
#include "importTextFileRunner.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmInit.h"
#include "pdmProject.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmfmAppFolders.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "project.h"
#include "spsTextFileReader.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Builds the whole file in memory: a line of names, then rows that depend on the row number alone,
// so compareImport() can compute them again. Row 1 reads
// 1000.1524;41.000123;2.210001;0.160003;91.00007;camada_numero_1.
QByteArray makeFile(qint64 rows)
{
    QByteArray text = "DEPT;GR;RHOB;NPHI;DT;NOME\n";
    text.reserve(rows * 52 + 64);
    for (qint64 row = 0; row < rows; ++row) {
        char line[160];
        // snprintf() returns the length without the closing zero, which is exactly what append()
        // needs. The 160 bytes are well above the longest row, so nothing is cut off.
        const int n = std::snprintf(line, sizeof line, "%.4f;%.6f;%.6f;%.6f;%.5f;camada_numero_%lld\n",
                                    1000.0 + row * 0.1524, 40.0 + double(row % 97) * 1.000123,
                                    2.2 + double(row % 13) * 0.010001, 0.15 + double(row % 7) * 0.010003,
                                    90.0 + double(row % 31) * 1.00007, static_cast<long long>(row % 1000));
        text.append(line, n);
    }
    return text;
}

// The floor: the converted columns into a fresh well, group, index and curves, each column copied
// into a new data vector with its name (no command).
PdmSharedWell plainWell(PdmDataManager *dm, const PdmSharedProject &project, const SpsConvertedContent &content)
{
    const PdmSharedWell well = dm->createShared(new PdmWell(QStringLiteral("PLAIN")));
    const PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(QStringLiteral("PLAIN")));
    for (const SpsConvertedField &field : content.fields()) {
        // The index test comes before the type test because main() makes column 0 both a number
        // and the index; the other way round it would become a curve.
        if (field.isIndex) {
            QVector<double> depths(field.intervalValues().size());
            // Interval values are pairs; the first of each is the depth that the index takes.
            for (qsizetype i = 0; i < depths.size(); ++i)
                depths[i] = field.intervalValues().at(i).first;
            auto *index = new PdmNumericIndex(field.name, PdmId());
            index->setData(PdmNumericDataHandle(dm->createShared(new PdmNumericData(depths, false, 0.0))));
            // The base type is named explicitly so that the shared pointer made is one to
            // PdmIndex, not to the derived class of the raw pointer.
            group->setIndex(dm->createShared<PdmIndex>(index), group);
        } else if (field.type == SpsFieldNumber) {
            auto *curve = new PdmNumericCurve(field.name, PdmId());
            const auto data = dm->createShared(new PdmNumericData(field.numberValues(), true, -999.25));
            curve->setData(PdmNumericDataHandle(data));
            group->addCurve(dm->createShared<PdmCurve>(curve), group);
        } else {
            // Text takes another route than numbers: the data object is created empty and its
            // vector filled afterwards.
            const PdmSharedTextData data = dm->createShared(new PdmTextData(false, QString()));
            data->vector()->setData(field.textValues());
            auto *curve = new PdmTextCurve(field.name);
            curve->setData(PdmTextDataHandle(data));
            group->addCurve(dm->createShared<PdmCurve>(curve), group);
        }
    }
    // The group is attached once its index and curves are in, and the well joins the project last,
    // so the project receives it complete.
    well->addCurveGroup(PdmCurveGroupHandle(group), well);
    project->addWell(PdmWellHandle(well));
    return well;
}

// The imported well's group against the converted columns, and its rows against the generator's.
void compareImport(BenchOutputCheck *check, const PdmSharedWell &well, const SpsConvertedContent &content)
{
    // expect() hands back the condition, so it doubles as the guard for the dereferences below.
    // The same comparison serves the imported well and the plain one.
    if (!check->expect(well && well->curveGroups().size() == 1, "no well with one curve group"))
        return;
    const PdmSharedCurveGroup group = well->curveGroups().first().data();
    // A null group gives an empty index pointer, which the next check then reports.
    const auto index = group ? pdmCast<PdmNumericIndex>(group->index()) : PdmSharedNumericIndex();
    if (!check->expect(index != nullptr, "no numeric index"))
        return;
    const QVector<double> depths = index->dataVector()->data();
    for (const SpsConvertedField &field : content.fields()) {
        if (field.isIndex) {
            // Starting from the size comparison keeps the loop from reading past the shorter
            // column, and it stops at the first mismatch. Values must be exactly equal.
            bool same = depths.size() == field.intervalValues().size();
            for (int i = 0; same && i < depths.size(); ++i)
                same = benchSpoilt(depths.at(i)) == field.intervalValues().at(i).first;
            check->expect(same, "the index against the file's %s column", qPrintable(field.name));
        } else if (field.type == SpsFieldNumber) {
            const auto curve = pdmCast<PdmNumericCurve>(group->curve(field.name));
            // A missing curve or a failed load becomes an empty vector, which then fails as a size
            // mismatch instead of being dereferenced.
            const QVector<double> values = curve && curve->loadData() ? curve->data() : QVector<double>();
            // A negative result means no difference. Columns of unequal length are not compared
            // and count as differing at row 0, so an empty curve against 1,000,000 values is
            // reported as row 0 of 0.
            const long at = values.size() == field.numberValues().size()
                                ? benchFirstDifference(values, field.numberValues(), long(values.size()))
                                : 0;
            // The arguments are evaluated even when the check passes, so both values are
            // range-checked: with at = -1 or an empty curve, at() would read out of bounds.
            check->expect(at < 0, "the curve %s against the file's column: row %ld of %lld (%.17g against %.17g)",
                          qPrintable(field.name), at, static_cast<long long>(values.size()),
                          at >= 0 && at < values.size() ? values.at(at) : 0.0,
                          at >= 0 && at < field.numberValues().size() ? field.numberValues().at(at) : 0.0);
        } else {
            const auto curve = pdmCast<PdmTextCurve>(group->curve(field.name));
            // Borrowed from the curve's handle and used straight away; null stands for a missing
            // curve or a failed load and fails the check.
            const PdmTextData *data = curve && curve->loadData() ? curve->dataHandle().loadedObject().data() : nullptr;
            check->expect(data && data->vector()->data() == field.textValues(), "the text curve %s against the file's "
                          "column", qPrintable(field.name));
        }
    }
    // The generator's numbers at a few rows (four and six decimals as written).
    const auto gr = pdmCast<PdmNumericCurve>(group->curve(QStringLiteral("GR")));
    // The rows ascend, so the first one beyond the data ends the loop. Row 4567 should hold depth
    // 1000 + 4567 * 0.1524 = 1696.0108 and, as 4567 % 97 is 8, GR 48.000984.
    for (int row : {0, 1, 4567, 999999}) {
        if (row >= depths.size() || !gr || row >= gr->data().size())
            break;
        // The tolerances sit just above the rounding of the written text: at most 0.00005 with
        // four decimals and 0.0000005 with six.
        check->expect(std::fabs(depths.at(row) - (1000.0 + row * 0.1524)) < 1e-4
                          && std::fabs(gr->data().at(row) - (40.0 + double(row % 97) * 1.000123)) < 1e-6,
                      "row %d: %.6f, %.6f", row, depths.at(row), gr->data().at(row));
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Has to be set before QApplication is constructed, which is when Qt picks its platform
    // plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString message;
    if (!PdmInit(QStringLiteral(ZORNA_CONFIG_DIR), nullptr, false, false, &message)) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return 1;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.csv"));
    {
        // The inner block closes the file, so all of it is flushed before its size is taken and
        // the reader loads it.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(makeFile(1000000)) < 0)
            return 1;
    }
    const double mb = double(QFile(path).size()) / 1e6;
    SpsTextFileReader reader;
    if (!reader.loadFileText(path))
        return 1;
    // Separator and name line are set before readFile() splits the text; field types and the index
    // follow, and the conversion comes last so that it sees them.
    reader.setCharSeparated(true);
    reader.addCharSeparator(QLatin1Char(';'));
    reader.setNamesInFirstLine(true);
    reader.readFile();
    // Columns 0 to 4 are made numbers. Column 5, the text NOME, keeps the type the reader gave it.
    for (int c = 0; c < 5; ++c)
        reader.setFieldType(c, SpsFieldNumber);
    reader.setFieldIndex(0, true);
    // Converted once, outside the timers; the import and the floor both work from this content in
    // all three rounds.
    const SpsConvertedContent content = reader.convertContentFields();

    PdmfmAppFolders folders;
    // Declared outside the loop so that the times gather over the rounds.
    BenchBestTimes build, floor, wizard, groupDlg;
    BenchOutputCheck check;
    for (int round = 0; round < 3; ++round) {
        // A new project each round, so the import does not meet the well "W" of the round before.
        Project project(&folders, nullptr);
        PdmDataManager *dm = project.dataManager();
        if (!dm->semanticManager()->loadDefaultDatabase(false, &message))
            return 1;
        project.setProject(dm->createShared(new PdmProject));
        TextFileImportOptions options;
        // The key must be the same path string that is passed to run(); the name is used below to
        // find the imported well.
        options.wellByFile.insert(path, QStringLiteral("W"));
        // Timed from creating the command to pushing it. The runner is given the command to fill,
        // and it is then handed to the undo manager, not deleted here.
        build.take([&] {
            auto *macro = new PdmuUndoCommand(QStringLiteral("import"));
            TextFileImportRunner runner(dm, project.pdmProject());
            runner.run({content}, {path}, options, macro);
            PdmuUndoManager::instance()->pushCommand(macro);
        });
        {
            QString error;
            compareImport(&check, project.pdmProject()->wellByName(QStringLiteral("W"), &error), content);
        }
        // Declared outside the timed function because the well is compared, and later removed from
        // the project, after the timing.
        PdmSharedWell plain;
        floor.take([&] { plain = plainWell(dm, project.pdmProject(), content); });
        compareImport(&check, plain, content);
        // Construction, showing, one pass over the pending events and destruction are all inside
        // the timing.
        wizard.take([&] {
            ImportTextFileDlg dialog(&project);
            dialog.show();
            QCoreApplication::processEvents();
        });
        QString error;
        const PdmSharedWell well = project.pdmProject()->wellByName(QStringLiteral("W"), &error);
        // Takes the floor's well out again, so the group dialog opens on a project without it.
        project.pdmProject()->removeWell(PdmWellHandle(plain));
        QList<ImportIntoGroupItem> items;
        for (int i = 0; i < 20; ++i)
            items << ImportIntoGroupItem{QStringLiteral("f%1.csv").arg(i), well, well};
        groupDlg.take([&] {
            ImportIntoGroupDlg dialog(items, dm);
            dialog.show();
            QCoreApplication::processEvents();
        });
        // Clears the import command while this round's project still exists, and leaves the next
        // round an empty undo stack.
        PdmuUndoManager::instance()->clear();
    }
    std::printf("%.1f MB, %d rows x 6 columns: build and push %.0f ms, floor (the columns into a fresh well, group, "
                "index and curves) %.0f ms, ratio %.2f\n",
                mb,
                content.rowCount(), build.wallNs / 1e6, floor.wallNs / 1e6,
                double(build.wallNs) / double(floor.wallNs));
    std::printf("open: text wizard %.1f ms, import-into-group dialog (20 files) %.1f ms\n", wizard.wallNs / 1e6,
                groupDlg.wallNs / 1e6);
    // Called after the loop, when the project of the last round has already been destroyed.
    PdmClose();
    check.report();
    // The exit code comes from the comparisons, not from the times; failures in the preparation
    // have already returned 1.
    return check.exitCode();
}
