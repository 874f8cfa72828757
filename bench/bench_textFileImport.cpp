// The text import into a well from Ok to the pushed command: a generated 50 MB file (1 M rows x
// 6 columns: an index, four numbers and a text) converted once by the reader, then built into a
// new well's curve group as one command, against a floor that copies the same converted columns
// into plain vectors in the same order; and how long the wizard and the import-into-group
// dialog take to open.
#include "benchTiming.h"
#include "importIntoGroupDlg.h"
#include "importTextFileDlg.h"
#include "importTextFileRunner.h"
#include "pdmDataManager.h"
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

#include <cstdio>
#include <vector>

namespace {

QByteArray makeFile(qint64 rows)
{
    QByteArray text = "DEPT;GR;RHOB;NPHI;DT;NOME\n";
    text.reserve(rows * 52 + 64);
    for (qint64 row = 0; row < rows; ++row) {
        char line[160];
        const int n = std::snprintf(line, sizeof line, "%.4f;%.6f;%.6f;%.6f;%.5f;camada_numero_%lld\n",
                                    1000.0 + row * 0.1524, 40.0 + double(row % 97) * 1.000123,
                                    2.2 + double(row % 13) * 0.010001, 0.15 + double(row % 7) * 0.010003,
                                    90.0 + double(row % 31) * 1.00007, static_cast<long long>(row % 1000));
        text.append(line, n);
    }
    return text;
}

// The floor: every converted column copied into a plain vector.
double copyFloor(const SpsConvertedContent &content)
{
    std::vector<std::vector<double>> numbers;
    std::vector<std::vector<QString>> texts;
    for (const SpsConvertedField &field : content.fields()) {
        if (field.isIndex) {
            std::vector<double> v;
            v.reserve(size_t(field.intervalValues().size()));
            for (const auto &pair : field.intervalValues())
                v.push_back(pair.first);
            numbers.push_back(std::move(v));
        } else if (field.type == SpsFieldNumber) {
            numbers.emplace_back(field.numberValues().cbegin(), field.numberValues().cend());
        } else {
            texts.emplace_back(field.textValues().cbegin(), field.textValues().cend());
        }
    }
    double sum = 0;
    for (const auto &v : numbers)
        sum += v.empty() ? 0 : v.back();
    return sum + double(texts.size());
}

} // namespace

int main(int argc, char **argv)
{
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
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(makeFile(1000000)) < 0)
            return 1;
    }
    const double mb = double(QFile(path).size()) / 1e6;
    SpsTextFileReader reader;
    if (!reader.loadFileText(path))
        return 1;
    reader.setCharSeparated(true);
    reader.addCharSeparator(QLatin1Char(';'));
    reader.setNamesInFirstLine(true);
    reader.readFile();
    for (int c = 0; c < 5; ++c)
        reader.setFieldType(c, SpsFieldNumber);
    reader.setFieldIndex(0, true);
    const SpsConvertedContent content = reader.convertContentFields();

    PdmfmAppFolders folders;
    BenchBestTimes build, floor, wizard, groupDlg;
    for (int round = 0; round < 3; ++round) {
        Project project(&folders, nullptr);
        PdmDataManager *dm = project.dataManager();
        if (!dm->semanticManager()->loadDefaultDatabase(false, &message))
            return 1;
        project.setProject(dm->createShared(new PdmProject));
        TextFileImportOptions options;
        options.wellByFile.insert(path, QStringLiteral("W"));
        build.take([&] {
            auto *macro = new PdmuUndoCommand(QStringLiteral("import"));
            TextFileImportRunner runner(dm, project.pdmProject());
            runner.run({content}, {path}, options, macro);
            PdmuUndoManager::instance()->pushCommand(macro);
        });
        floor.take([&] { copyFloor(content); });
        wizard.take([&] {
            ImportTextFileDlg dialog(&project);
            dialog.show();
            QCoreApplication::processEvents();
        });
        QString error;
        const PdmSharedWell well = project.pdmProject()->wellByName(QStringLiteral("W"), &error);
        QList<ImportIntoGroupItem> items;
        for (int i = 0; i < 20; ++i)
            items << ImportIntoGroupItem{QStringLiteral("f%1.csv").arg(i), well, well};
        groupDlg.take([&] {
            ImportIntoGroupDlg dialog(items, dm);
            dialog.show();
            QCoreApplication::processEvents();
        });
        PdmuUndoManager::instance()->clear();
    }
    std::printf("%.1f MB, %d rows x 6 columns: build and push %.0f ms, copy floor %.0f ms, ratio %.2f\n", mb,
                content.rowCount(), build.wallNs / 1e6, floor.wallNs / 1e6,
                double(build.wallNs) / double(floor.wallNs));
    std::printf("open: text wizard %.1f ms, import-into-group dialog (20 files) %.1f ms\n", wizard.wallNs / 1e6,
                groupDlg.wallNs / 1e6);
    PdmClose();
    return 0;
}
