// The text import wizard on generated delimited files: opening the wizard; a 10 MB file (or the
// size given, in MB) shown on the file page, its memory and a step of the first-line spin box; one
// separator check box toggled on that file (the preview read again) against reading the same file with
// readFile alone (the rows compared with a plain split of the lines); finishing 20 files of 5 MB against converting the same files directly with the
// same settings. Same run, best of 3.
#include "benchMemory.h"
#include "benchTiming.h"
#include "importPrompts.h"
#include "spsImportTextFileDlg.h"
#include "spsTextFileReader.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

class BenchPrompts : public ImportPrompts
{
public:
    void warning(QWidget *, const QString &, const QString &text) override
    {
        std::fprintf(stderr, "warning: %s\n", qPrintable(text));
    }
    bool question(QWidget *, const QString &, const QString &, const QString &) override { return true; }
    QStringList openFiles(QWidget *, const QString &, const QString &, const QString &) override { return files; }
    int exec(QDialog *) override { return QDialog::Accepted; }
    QStringList files;
};

QByteArray benchWizardFile(qint64 bytes, int seed)
{
    QByteArray text = "DEPT;GR;RHOB;NPHI;DT;RT;NOME\nm;gapi;g/cm3;v/v;us/ft;ohm.m;-\n";
    text.reserve(bytes + 256);
    for (qint64 row = 0; text.size() < bytes; ++row) {
        char line[200];
        const int n = std::snprintf(line, sizeof line, "%.4f;%.3f;%.4f;%.4f;%.2f;%.3f;camada_%lld\n",
                                    1000.0 + row * 0.1524, 40.0 + double((row + seed) % 97),
                                    2.2 + double(row % 13) * 0.01, 0.15 + double(row % 7) * 0.01,
                                    90.0 + double(row % 31), 1.0 + double(row % 53) * 0.1,
                                    static_cast<long long>(row % 1000));
        text.append(line, n);
    }
    return text;
}

QString benchWrite(const QTemporaryDir &dir, const QString &name, const QByteArray &text)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
    return path;
}

// Whether the reader's rows are the file's lines after the names and units, split plainly at any
// of the separators (the file holds no quotes), field by field.
bool benchSameAsPlainSplit(const SpsTextFileReader &reader, const QByteArray &text, const QByteArray &separators)
{
    QList<QByteArray> lines = text.split('\n');
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (lines.size() < 2 || reader.rowCount() != lines.size() - 2)
        return false;
    for (int r = 0; r < reader.rowCount(); ++r) {
        const QByteArray &line = lines.at(r + 2);
        QStringList fields;
        qsizetype begin = 0;
        for (qsizetype i = 0; i <= line.size(); ++i) {
            if (i == line.size() || separators.contains(line.at(i))) {
                if (i < line.size() || begin < line.size())
                    fields << QString::fromUtf8(line.mid(begin, i - begin)).trimmed();
                begin = i + 1;
            }
        }
        if (reader.row(r) != fields)
            return false;
    }
    return true;
}

class BenchWizard : public SpsImportTextFileDlg
{
public:
    BenchWizard() : SpsImportTextFileDlg(QString()) {}
    SpsTextFileReader &textReaderRef() { return reader; }
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchPrompts prompts;
    ImportPrompts::install(&prompts);
    QTemporaryDir dir;
    const int rounds = 3;

    const qint64 open = benchBestOf(rounds, [&] {
        BenchWizard wizard;
        wizard.show();
        QCoreApplication::processEvents();
    });
    std::printf("wizard opens (built and shown): %.1f ms (goal < 200 ms)\n", open / 1e6);

    // The size of the big file in MB (10 unless given).
    const int bigMb = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    const QByteArray bigText = benchWizardFile(qint64(bigMb) * 1000 * 1000, 0);
    const QString big = benchWrite(dir, "big.csv", bigText);
    {
        BenchWizard wizard;
        wizard.show();
        prompts.files = {big};
        QCoreApplication::processEvents();
        const long rssBefore = benchStatusKb("VmRSS:");
        benchResetPeak();
        QElapsedTimer timer;
        timer.start();
        wizard.openTextFileBtn->click();
        // Shown: the page painted once.
        wizard.repaint();
        QCoreApplication::processEvents();
        const qint64 loadNs = timer.nsecsElapsed();
        const long peakKb = benchStatusKb("VmHWM:") - rssBefore;
        const long heldKb = benchStatusKb("VmRSS:") - rssBefore;
        const double fileMb = double(QFileInfo(big).size()) / (1024.0 * 1024.0);
        std::printf("%d MB file chosen and shown on the file page: %.0f ms (goal < 500 ms)\n", bigMb, loadNs / 1e6);
        std::printf("file page memory: peak %.0f MB, held %.0f MB, %.2f and %.2f times the file of %.0f MB (goal < 2)\n",
                    peakKb / 1024.0, heldKb / 1024.0, peakKb / 1024.0 / fileMb, heldKb / 1024.0 / fileMb, fileMb);
        // One step of the first-line spin box: the lines recoloured and the page painted.
        int first = 1;
        const qint64 stepNs = benchBestOf(rounds, [&] {
            wizard.firstLineSpn->setValue(++first);
            wizard.repaint();
            QCoreApplication::processEvents();
        });
        std::printf("first line moved on the file page: %.1f ms (goal < 50 ms)\n", stepNs / 1e6);
        wizard.firstLineNotEmptyRdb->setChecked(true);
        wizard.firstLineAttrNamesChk->setChecked(true);
        wizard.unitSecondLineRdb->setChecked(true);
        wizard.nextBtn->click();
        QCoreApplication::processEvents();
        // Ticked (two separators, the slower reading) and cleared again, each against readFile
        // alone on a copy of the reader as the preview left it.
        BenchBestTimes ticked, tickedAlone, cleared, clearedAlone;
        bool same = true;
        for (int round = 0; round < rounds; ++round) {
            for (const bool on : {true, false}) {
                (on ? ticked : cleared).take([&] {
                    wizard.commaChk->setChecked(on);
                    QCoreApplication::processEvents();
                });
                SpsTextFileReader copy = wizard.textReaderRef();
                (on ? tickedAlone : clearedAlone).take([&] { copy.readFile(); });
                if (round == 0)
                    same = same && benchSameAsPlainSplit(wizard.textReaderRef(), bigText, on ? ";," : ";");
            }
        }
        std::printf("separator ticked on %d MB (%d rows, two separators): preview %.1f ms, readFile alone %.1f ms, "
                    "ratio %.2f (goals < 200 ms, 1.5)\n",
                    bigMb, wizard.textReaderRef().rowCount(), ticked.wallNs / 1e6, tickedAlone.wallNs / 1e6,
                    double(ticked.wallNs) / double(tickedAlone.wallNs));
        std::printf("separator cleared again: preview %.1f ms, readFile alone %.1f ms, ratio %.2f (goals < 200 ms, "
                    "1.5)\n",
                    cleared.wallNs / 1e6, clearedAlone.wallNs / 1e6, double(cleared.wallNs) / double(clearedAlone.wallNs));
        if (!same) {
            std::fprintf(stderr, "the preview's rows differ from the file's lines split plainly\n");
            return 1;
        }
    }

    {
        // The same file TAB-separated: the page measures its lines in painted columns.
        QByteArray tabs = bigText;
        tabs.replace(';', '\t');
        const QString tabFile = benchWrite(dir, "big.tsv", tabs);
        const qint64 shownNs = benchBestOf(rounds, [&] {
            BenchWizard wizard;
            wizard.show();
            prompts.files = {tabFile};
            wizard.openTextFileBtn->click();
            wizard.repaint();
            QCoreApplication::processEvents();
        });
        std::printf("%d MB TAB-separated file chosen and shown on the file page: %.0f ms (goal < 500 ms)\n", bigMb,
                    shownNs / 1e6);
    }

    QStringList files;
    for (int i = 0; i < 20; ++i)
        files << benchWrite(dir, QStringLiteral("f%1.csv").arg(i), benchWizardFile(5 * 1000 * 1000, i));
    BenchBestTimes finish, direct;
    int contents = 0;
    for (int round = 0; round < rounds; ++round) {
        BenchWizard wizard;
        prompts.files = files;
        wizard.openTextFileBtn->click();
        wizard.sameColumnStructureChk->setChecked(true);
        wizard.unitSecondLineRdb->setChecked(true);
        wizard.nextBtn->click();
        wizard.nextBtn->click();
        wizard.columnIsIndexChk->setChecked(true);
        const SpsTextFileReader settings = wizard.textReaderRef();
        finish.take([&] { wizard.finishBtn->click(); });
        contents = int(wizard.contents().size());
        // The same work without the wizard: each file read and converted with the first one's columns.
        direct.take([&] {
            SpsTextFileReader reader = settings;
            volatile int rows = reader.convertContentFields().rowCount();
            for (int i = 1; i < files.size(); ++i) {
                reader.loadFileText(files.at(i));
                reader.readFile();
                reader.suggestColumnType();
                for (int c = 0; c < settings.fieldMetadata().size(); ++c)
                    reader.setFieldMetadata(c, settings.fieldMetadata().at(c));
                rows = rows + reader.convertContentFields().rowCount();
            }
            (void)rows;
        });
    }
    std::printf("finishing 20 files of 5 MB (%d results): %.0f ms, converting them directly %.0f ms, ratio %.2f "
                "(goal 1.3)\n",
                contents, finish.wallNs / 1e6, direct.wallNs / 1e6, double(finish.wallNs) / double(direct.wallNs));
    ImportPrompts::install(nullptr);
    return 0;
}
