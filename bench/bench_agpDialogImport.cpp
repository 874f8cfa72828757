// The AGP import through its dialog: 100 reports into 50 new wells (two reports a well) from
// "Próximo >" (reading the reports) and "Concluir" (the build, the well data and the pushed
// command); and how long the dialog takes to open.
#include "benchTiming.h"
#include "importAGPDlg.h"
#include "importPrompts.h"
#include "importTextFileFirstPage.h"
#include "pdmDataManager.h"
#include "pdmInit.h"
#include "pdmProject.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmfmAppFolders.h"
#include "pdmuUndoManager.h"
#include "project.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Answers nothing and shows nothing, so the run is measured alone.
class BenchSilentPrompts : public ImportPrompts
{
public:
    void warning(QWidget *, const QString &, const QString &) override {}
    bool question(QWidget *, const QString &, const QString &, const QString &) override { return false; }
    // Returns the list main fills beforehand, in place of a file dialog.
    QStringList openFiles(QWidget *, const QString &, const QString &, const QString &) override { return files; }
    // 1 is QDialog::Accepted, returned without running the dialog, so nothing waits for a user.
    int exec(QDialog *) override { return 1; }
    QStringList files;
};

} // namespace

int main(int argc, char **argv)
{
    // Must come before the QApplication, whose constructor picks the platform plugin; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString message;
    if (!PdmInit(QStringLiteral(ZORNA_CONFIG_DIR), nullptr, false, false, &message)) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return 1;
    }
    QFile source(QStringLiteral(ZORNA_CONFIG_DIR "/../tests/data/import/agp/poco_all_sections.agp"));
    if (!source.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray report = source.readAll();
    QTemporaryDir dir;
    BenchSilentPrompts prompts;
    // One report is written out 100 times, so each file costs the same to read; the temporary
    // folder goes with dir.
    for (int i = 0; i < 100; ++i) {
        const QString path = dir.filePath(QStringLiteral("p%1.agp").arg(i, 3, 10, QLatin1Char('0')));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(report) < 0)
            return 1;
        prompts.files << path;
    }
    ImportPrompts::install(&prompts);
    PdmfmAppFolders folders;
    BenchBestTimes run, open;
    int groups = 0;
    // Each round starts from a new project, so the wells are new every time; the best of the three
    // times is kept.
    for (int round = 0; round < 3; ++round) {
        Project project(&folders, nullptr);
        PdmDataManager *dm = project.dataManager();
        if (!dm->semanticManager()->loadDefaultDatabase(false, &message))
            return 1;
        project.setProject(dm->createShared(new PdmProject));
        // Building, showing, the pending events and the dialog's destruction all fall within this
        // time.
        open.take([&] {
            ImportAGPDlg dialog(&project);
            dialog.show();
            QCoreApplication::processEvents();
        });
        ImportAGPDlg dialog(&project);
        // The files are chosen outside the timing, and before the loop below, which needs an item
        // in column 1 of all 100 rows.
        dialog.selectFiles();
        // Integer division pairs the rows: 0 and 1 go to W0, 98 and 99 to W49, which makes the 50
        // wells.
        for (int row = 0; row < 100; ++row)
            dialog.firstPage()->wellTable->item(row, 1)->setText(QStringLiteral("W%1").arg(row / 2));
        // click() emits its signal directly instead of posting an event.
        run.take([&] {
            dialog.nextButton()->click();
            dialog.concludeButton()->click();
        });
        // Reset each round, so the printed count is the last round's and not the sum of three.
        groups = 0;
        for (const PdmWellHandle &handle : project.pdmProject()->wells())
            groups += int(handle.data()->curveGroups().size());
        // The undo manager is shared by all rounds, so its commands are dropped while the project
        // they were made on still exists.
        PdmuUndoManager::instance()->clear();
    }
    std::printf("100 AGP reports into 50 wells (%d curve groups): read, build and push %.0f ms\n", groups,
                run.wallNs / 1e6);
    std::printf("open: AGP dialog %.1f ms\n", open.wallNs / 1e6);
    // prompts is a local of main, so it is uninstalled before it goes out of scope.
    ImportPrompts::install(nullptr);
    PdmClose();
    return 0;
}
