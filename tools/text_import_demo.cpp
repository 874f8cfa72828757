// The text import wizard and its shared pages on a delimited file, for screenshots under Xvfb:
//   text_import_demo --file F.csv --page 0|1|2|3|finish|destination|semantic [--seconds N]
// Page 0 takes lines from 3 to the last but one (the others gray); page 1 splits at fixed
// columns, page 2 at the proposed separators; page 3 marks column 0 as index, removes lines 3
// to 5 and leaves the last column out. "finish" converts F, a wider copy and a missing file and
// shows the finish page.
#include "importTestFixture.h"
#include "importTextFileFirstPage.h"
#include "importTextFileSemanticPage.h"
#include "lithologyManager.h"
#include "pdmWell.h"
#include "settingsSandbox.h"
#include "spsImportTextFileDlg.h"
#include "spsPreviewTableModel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>

#include <clocale>
#include <cstdio>

namespace {

// Files given in advance; dialogs shown for real.
class DemoPrompts : public ImportPrompts
{
public:
    void warning(QWidget *, const QString &title, const QString &text) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
    }
    bool question(QWidget *, const QString &, const QString &, const QString &) override { return true; }
    QStringList openFiles(QWidget *, const QString &, const QString &, const QString &) override { return files; }
    int exec(QDialog *dialog) override { return dialog->exec(); }

    QStringList files;
};

class DemoWizard : public SpsImportTextFileDlg
{
public:
    DemoWizard() : SpsImportTextFileDlg(QString()) {}
    void removeLines(int first, int last)
    {
        initRowSelectionBtn->click();
        finalPreviewTable->selectionModel()->select(
            QItemSelection(finalPreviewModel->index(first, 0),
                           finalPreviewModel->index(last, finalPreviewModel->columnCount() - 1)),
            QItemSelectionModel::ClearAndSelect);
        removeLinesBtn->click();
        finishRowSelectionBtn->click();
    }
    void pickColumn(int column) { finalPreviewTable->setCurrentIndex(finalPreviewModel->index(0, column)); }
};

} // namespace

int main(int argc, char **argv)
{
    TestSettingsSandbox settings;
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const QStringList args = app.arguments();
    const auto option = [&](const QString &name, const QString &fallback) {
        const int at = int(args.indexOf(name));
        return at >= 0 && at + 1 < args.size() ? args.at(at + 1) : fallback;
    };
    const QString file = option("--file", QString());
    const QString page = option("--page", "0");
    const int seconds = option("--seconds", "6").toInt();
    QString message;
    if (!importTestInitProcess(&message)) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return 1;
    }
    DemoPrompts prompts;
    ImportPrompts::install(&prompts);
    QTimer::singleShot(seconds * 1000, &app, [&]() {
        for (QWidget *w : QApplication::topLevelWidgets())
            w->close();
        app.exit(0);
    });

    PdmfmAppFolders folders;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<Project> project;
    if (page == "destination" || page == "semantic") {
        if (!importTestNewProject(dir, project, &folders, &message)) {
            std::fprintf(stderr, "%s\n", qPrintable(message));
            return 1;
        }
        PdmDataManager *dm = project->dataManager();
        for (const char *name : {"7-ZRN-12D-RJS", "3-ZRN-4-RJS", "1-ZRN-1-RJS"})
            project->pdmProject()->addWell(PdmWellHandle(dm->createShared(new PdmWell(QString::fromLatin1(name)))));
        project->lithologyManager()->setMapping("Mapa de campo", {{"arenito", 10}});
    }
    if (page == "destination") {
        auto *first = new ImportTextFileFirstPage(project.get(), true, true);
        first->setAttribute(Qt::WA_DeleteOnClose);
        first->fileLineEdit()->setText("data.txt; data.txt; perfis.csv");
        first->setFileWells({{"/dados/campo/norte/data.txt", "7-ZRN-12D-RJS"},
                             {"/dados/campo/sul/data.txt", "Novo poço"},
                             {"/dados/perfis.csv", "3-ZRN-4-RJS"}},
                            {"/dados/campo/norte/data.txt", "/dados/campo/sul/data.txt", "/dados/perfis.csv"});
        first->setWidgetsEnabled(true);
        first->setPostImportScript("/home/usuario/scripts/ajustes_pos_importacao.lua");
        first->resize(640, 520);
        first->show();
        return app.exec();
    }
    if (page == "semantic") {
        auto *semantic = new ImportTextFileSemanticPage(project.get());
        semantic->setAttribute(Qt::WA_DeleteOnClose);
        const QStringList rows[] = {{"DEPT", "m", "Número", ""}, {"GR", "gapi", "Número", "Raios gama"},
                                    {"LITO", "", "Texto", ""}};
        semantic->semanticTable->setRowCount(3);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                semantic->semanticTable->setItem(r, c, new QTableWidgetItem(rows[r].at(c)));
        semantic->lithoMappingCmb->setCurrentIndex(1);
        semantic->resize(700, 720);
        semantic->show();
        return app.exec();
    }

    auto *wizard = new DemoWizard;
    wizard->setAttribute(Qt::WA_DeleteOnClose);
    wizard->resize(700, 720);
    wizard->show();
    prompts.files = {file};
    QTemporaryDir finishDir;
    if (page == "finish") {
        QFile wide(finishDir.filePath("perfis_largo.csv"));
        QFile source(file);
        if (source.open(QIODevice::ReadOnly) && wide.open(QIODevice::WriteOnly)) {
            for (const QByteArray &line : source.readAll().split('\n'))
                wide.write(line.isEmpty() || line.startsWith('#') ? line + "\n" : line + ";1\n");
        }
        prompts.files << wide.fileName() << finishDir.filePath("ausente.csv");
    }
    wizard->openTextFileBtn->click();
    wizard->firstLineSpn->setValue(3);
    wizard->lastLineSpn->setValue(wizard->lastLineSpn->maximum() - 1);
    wizard->unitSecondLineRdb->setChecked(true);
    if (page == "finish")
        wizard->sameColumnStructureChk->setChecked(true);
    if (page == "1") {
        wizard->spaceRdb->setChecked(true);
        wizard->nextBtn->click();
        wizard->spaceSeparatorsLed->setText("7,13,19,25");
    } else if (page != "0") {
        wizard->nextBtn->click();
    }
    if (page == "3" || page == "finish") {
        wizard->nextBtn->click();
        wizard->columnIsIndexChk->setChecked(true);
    }
    if (page == "3") {
        wizard->removeLines(2, 4);
        wizard->pickColumn(4);
        wizard->ignoreColumnChk->setChecked(true);
        wizard->pickColumn(0);
    }
    if (page == "finish")
        QTimer::singleShot(300, wizard, [wizard]() { wizard->finishBtn->click(); });
    return app.exec();
}
