#include <QTest>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include <memory>

#include "modalAnswerer.h"
#include "settingsSandbox.h"
#include "dialogScript.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmfmAppFolders.h"
#include "pdmfmFileManager.h"
#include "projectFileFiltersDlg.h"
#include "projectFileViewer.h"

namespace {

// The viewer with the file dialog answered by the test.
class TstFileViewer : public ProjectFileViewer
{
public:
    using ProjectFileViewer::ProjectFileViewer;
    QStringList answers;
    QStringList captions;

protected:
    QString chooseFile(const QString &caption, const QString &, const QString &filter) override
    {
        captions.append(caption + QLatin1Char('|') + filter);
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
};

bool tstViewerWrite(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

} // namespace

class TstProjectFileViewer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pathsCompareAsTheFileSystem_data();
    void pathsCompareAsTheFileSystem();
    void registerFindsTheLocation_data();
    void registerFindsTheLocation();
    void relocateRefusals_data();
    void relocateRefusals();
    void tableShowsTheThreeFiles();
    void stateFilter_data();
    void stateFilter();
    void filterDialogChoices_data();
    void filterDialogChoices();
    void copyNeedsAValidOutsideFile_data();
    void copyNeedsAValidOutsideFile();
    void copyLinkedFileIntoProject();
    void adjustButtonOnlyForOneMissingFile_data();
    void adjustButtonOnlyForOneMissingFile();
    void missingProjectFileRepointedToCopies();
    void missingFileRepointedInsideTypeFolder();
    void failedCopyLeavesNoFileBehind();
    void missingUserFileRepointed_data();
    void missingUserFileRepointed();

private:
    QTableView *table() { return m_table.get(); }
    std::unique_ptr<TstFileViewer> makeViewer();
    int rowOf(const QString &name) const;
    void selectRows(const QList<int> &rows);

    TestSettingsSandbox m_sandbox;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PdmfmAppFolders> m_folders;
    std::unique_ptr<PdmDataManager> m_dm;
    std::unique_ptr<PdmfmFileManager> m_files;
    std::unique_ptr<QTableView> m_table;
    std::unique_ptr<QToolButton> m_filterBtn, m_copyBtn, m_adjustBtn;
    std::unique_ptr<QLabel> m_filterLbl;
    QString m_missingTag, m_linkedTag, m_insideTag;
};

void TstProjectFileViewer::initTestCase()
{
    QVERIFY(m_sandbox.holdsStore());
}

void TstProjectFileViewer::init()
{
    QSettings().clear();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_folders = std::make_unique<PdmfmAppFolders>(m_dir->path() + QStringLiteral("/app"));
    m_folders->registerFileType(QStringLiteral("Shape"), QStringLiteral("Arquivo shape"), QStringLiteral("shapes"),
                                QString(), PdmfmAppFolders::ProjectLocation, QString());
    m_dm = std::make_unique<PdmDataManager>();
    m_files = std::make_unique<PdmfmFileManager>(PdmSharedProject(), m_dm.get(), m_folders.get());
    QString message;
    const QString projectDir = m_dir->path() + QStringLiteral("/Bacia");
    QVERIFY(m_files->setupComponent(true, projectDir, message));
    // Three files: one gone from the project folder, one linked outside, one in the project.
    QVERIFY(tstViewerWrite(projectDir + QStringLiteral("/shapes/mapa.shp")));
    QVERIFY(tstViewerWrite(m_dir->path() + QStringLiteral("/fora/poco.shp")));
    m_missingTag = m_files->addFile(QStringLiteral("Shape"), PdmfmAppFolders::ProjectLocation,
                                    QStringLiteral("shapes/base.shp"));
    m_linkedTag = m_files->addFile(QStringLiteral("Shape"), PdmfmAppFolders::LinkedLocation,
                                   m_dir->path() + QStringLiteral("/fora/poco.shp"));
    m_insideTag = m_files->addFile(QStringLiteral("Shape"), PdmfmAppFolders::ProjectLocation,
                                   QStringLiteral("shapes/mapa.shp"));
    m_table = std::make_unique<QTableView>();
    m_filterBtn = std::make_unique<QToolButton>();
    m_copyBtn = std::make_unique<QToolButton>();
    m_adjustBtn = std::make_unique<QToolButton>();
    m_filterLbl = std::make_unique<QLabel>();
}

void TstProjectFileViewer::cleanup()
{
    m_table.reset();
    m_files.reset();
    m_dm.reset();
    m_folders.reset();
    m_dir.reset();
}

std::unique_ptr<TstFileViewer> TstProjectFileViewer::makeViewer()
{
    return std::make_unique<TstFileViewer>(m_files.get(), m_dm.get(), m_files->projectDir, m_table.get(),
                                           m_filterBtn.get(), m_filterLbl.get(), m_copyBtn.get(),
                                           m_adjustBtn.get());
}

int TstProjectFileViewer::rowOf(const QString &name) const
{
    const QAbstractItemModel *model = m_table->model();
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 3).data().toString() == name)
            return row;
    return -1;
}

void TstProjectFileViewer::selectRows(const QList<int> &rows)
{
    m_table->clearSelection();
    for (int row : rows)
        m_table->selectionModel()->select(m_table->model()->index(row, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void TstProjectFileViewer::pathsCompareAsTheFileSystem_data()
{
    QTest::addColumn<QString>("path");   // under the temporary folder
    QTest::addColumn<QString>("folder"); // idem
    QTest::addColumn<QString>("relative");

    QTest::newRow("inside") << "Bacia/shapes/mapa.shp" << "Bacia" << "shapes/mapa.shp";
    QTest::newRow("folder with a slash") << "Bacia/shapes/mapa.shp" << "Bacia/" << "shapes/mapa.shp";
    QTest::newRow("other letter case") << "bacia/shapes/mapa.shp" << "Bacia" << "";
    QTest::newRow("longer folder name") << "Bacia2/mapa.shp" << "Bacia" << "";
    QTest::newRow("dot-dot spelling") << "Bacia/../Bacia/shapes/mapa.shp" << "Bacia" << "shapes/mapa.shp";
    QTest::newRow("through a link") << "atalho/shapes/mapa.shp" << "Bacia" << "shapes/mapa.shp";
    QTest::newRow("missing file inside") << "Bacia/shapes/novo.shp" << "Bacia" << "shapes/novo.shp";
    QTest::newRow("the folder itself") << "Bacia" << "Bacia" << "";
}

void TstProjectFileViewer::pathsCompareAsTheFileSystem()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(QString, relative);
    const QString base = m_dir->path() + QLatin1Char('/');
    QVERIFY(tstViewerWrite(base + QStringLiteral("bacia/shapes/mapa.shp")));
    QVERIFY(tstViewerWrite(base + QStringLiteral("Bacia2/mapa.shp")));
    QVERIFY(QFile::link(base + QStringLiteral("Bacia"), base + QStringLiteral("atalho")));
    QCOMPARE(PdmfmFileManager::relativeToFolder(base + path, base + folder), relative);
    QCOMPARE(PdmfmFileManager::isInsideFolder(base + path, base + folder), !relative.isEmpty());
}

void TstProjectFileViewer::registerFindsTheLocation_data()
{
    QTest::addColumn<QString>("path"); // under the temporary folder unless absolute
    QTest::addColumn<int>("location"); // 0: refused
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("error");

    QTest::newRow("in the project folder") << "Bacia/shapes/novo.shp" << 1 << "shapes/novo.shp" << "";
    QTest::newRow("in the user folder") << "usuario/novo.shp" << 2 << "novo.shp" << "";
    QTest::newRow("elsewhere") << "fora/novo.shp" << 8 << "@fora/novo.shp" << "";
    QTest::newRow("folder of other letter case") << "bacia/shapes/novo.shp" << 8 << "@bacia/shapes/novo.shp" << "";
    QTest::newRow("registered already") << "Bacia/./shapes/mapa.shp" << 0 << ""
                                        << "Arquivo (@Bacia/./shapes/mapa.shp) já se encontra cadastrado no projeto";
    QTest::newRow("relative path") << "relativo.shp" << 0 << "" << "Nome de arquivo inválido (relativo.shp).";
}

void TstProjectFileViewer::registerFindsTheLocation()
{
    QFETCH(QString, path);
    QFETCH(int, location);
    QFETCH(QString, stored);
    QFETCH(QString, error);
    const QString base = m_dir->path() + QLatin1Char('/');
    QVERIFY(QDir().mkpath(base + QStringLiteral("usuario")));
    QSettings().setValue(QStringLiteral("userPath"), base + QStringLiteral("usuario"));
    QString message;
    QVERIFY(m_folders->setupUserDir({}, message));
    const QString full = path == QLatin1String("relativo.shp") ? path : base + path;
    if (location)
        QVERIFY(tstViewerWrite(full));
    const int before = int(m_files->files(0, {}).size());
    QString reason;
    const QString tag = m_files->registerFile(full, QStringLiteral("Shape"), &reason);
    QCOMPARE(reason, QString(error).replace(QLatin1Char('@'), base));
    QCOMPARE(tag.isEmpty(), location == 0);
    QCOMPARE(int(m_files->files(0, {}).size()), before + (location ? 1 : 0));
    if (!location)
        return;
    PdmfmFileManager::FileData data;
    QVERIFY(m_files->fileData(tag, data));
    QCOMPARE(data.location, location);
    QCOMPARE(data.path, QString(stored).replace(QLatin1Char('@'), base));
    QCOMPARE(m_files->filePath(tag), full);
}

void TstProjectFileViewer::relocateRefusals_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("path"); // under the temporary folder
    QTest::addColumn<QString>("message");

    QTest::newRow("already registered") << "missing" << "Bacia/shapes/mapa.shp"
                                        << "Arquivo (%1) já se encontra cadastrado no projeto";
    QTest::newRow("registered, other spelling") << "missing" << "Bacia/shapes/../shapes/mapa.shp"
                                                << "Arquivo (%1) já se encontra cadastrado no projeto";
    QTest::newRow("unknown tag") << "999" << "fora/poco.shp" << "Arquivo associado com tag 999 não está cadastrado.";
}

void TstProjectFileViewer::relocateRefusals()
{
    QFETCH(QString, tag);
    QFETCH(QString, path);
    QFETCH(QString, message);
    const QString full = m_dir->path() + QLatin1Char('/') + path;
    if (tag == QLatin1String("missing"))
        tag = m_missingTag;
    PdmfmFileManager::FileData before;
    m_files->fileData(m_missingTag, before);
    QString error;
    QVERIFY(!m_files->relocateFile(tag, full, error));
    QCOMPARE(error, message.contains(QLatin1String("%1")) ? message.arg(QDir::toNativeSeparators(full)) : message);
    PdmfmFileManager::FileData after;
    m_files->fileData(m_missingTag, after);
    QCOMPARE(after.path, before.path);
    QCOMPARE(after.location, before.location);
}

void TstProjectFileViewer::tableShowsTheThreeFiles()
{
    auto viewer = makeViewer();
    QAbstractItemModel *model = table()->model();
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(model->columnCount(), 5);
    QStringList headers;
    for (int column = 0; column < 5; ++column)
        headers.append(model->headerData(column, Qt::Horizontal).toString());
    QCOMPARE(headers, (QStringList{"Estado", "Tipo", "Localização", "Nome", "Caminho"}));
    const QString base = m_dir->path();
    struct Expected { QString name; bool missing; QString location; QString path; QString tag; };
    const QList<Expected> rows = {
        {"base.shp", true, "Projeto", base + "/Bacia/shapes/base.shp", m_missingTag},
        {"poco.shp", false, "Ligado", base + "/fora/poco.shp", m_linkedTag},
        {"mapa.shp", false, "Projeto", base + "/Bacia/shapes/mapa.shp", m_insideTag},
    };
    for (const Expected &e : rows) {
        const int row = rowOf(e.name);
        QVERIFY2(row >= 0, qPrintable(e.name));
        QCOMPARE(model->index(row, 0).data(ProjectFileViewer::FileDataRole).toBool(), e.missing);
        QCOMPARE(model->index(row, 1).data().toString(), QStringLiteral("Arquivo shape"));
        QCOMPARE(model->index(row, 1).data(ProjectFileViewer::FileDataRole).toString(), e.tag);
        QCOMPARE(model->index(row, 2).data().toString(), e.location);
        QCOMPARE(model->index(row, 4).data().toString(), QDir::toNativeSeparators(e.path));
    }
    QVERIFY(m_filterLbl->isHidden());
    QVERIFY(!m_adjustBtn->isEnabled());
}

void TstProjectFileViewer::stateFilter_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("labelShown");

    QTest::newRow("only invalid") << "invalidStateRdb" << QStringList{"base.shp"} << true;
    QTest::newRow("only valid") << "validStateRdb" << QStringList{"mapa.shp", "poco.shp"} << true;
    QTest::newRow("both") << "bothStateRdb" << QStringList{"base.shp", "mapa.shp", "poco.shp"} << false;
}

void TstProjectFileViewer::stateFilter()
{
    QFETCH(QString, radio);
    QFETCH(QStringList, names);
    QFETCH(bool, labelShown);
    auto viewer = makeViewer();
    // First narrow to the valid files, then choose the row's state: "Ambos" hides the label again.
    DialogScript script;
    script.push([](QDialog *d) {
        d->findChild<QRadioButton *>(QStringLiteral("validStateRdb"))->setChecked(true);
        d->findChild<QPushButton *>(QStringLiteral("okBtn"))->click();
    });
    script.push([radio](QDialog *d) {
        d->findChild<QRadioButton *>(radio)->setChecked(true);
        d->findChild<QPushButton *>(QStringLiteral("okBtn"))->click();
    });
    m_filterBtn->click();
    QVERIFY(!m_filterLbl->isHidden());
    m_filterBtn->click();
    QCOMPARE(script.seen().size(), 2);
    QStringList shown;
    for (int row = 0; row < table()->model()->rowCount(); ++row) {
        shown.append(table()->model()->index(row, 3).data().toString());
        QCOMPARE(table()->model()->index(row, 0).data(ProjectFileViewer::FileDataRole).toBool(),
                 shown.last() == QLatin1String("base.shp"));
    }
    shown.sort();
    QCOMPARE(shown, names);
    QCOMPARE(!m_filterLbl->isHidden(), labelShown);
}

void TstProjectFileViewer::filterDialogChoices_data()
{
    QTest::addColumn<int>("locations");
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QString>("click"); // "" accept as opened, "types"/"locations": the all box
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("resultLocations");
    QTest::addColumn<QStringList>("resultTypes");

    const QStringList all{"Unknown", "Shape"};
    QTest::newRow("empty lists mean everything") << 0 << QStringList() << "" << true << 11 << all;
    // A partial all box counts as checked: a click clears every box.
    QTest::newRow("one type of two, click clears") << 2 << QStringList{"Shape"} << "types" << false << 2 << QStringList();
    QTest::newRow("no known type, click checks all") << 2 << QStringList{"Mapa"} << "types" << true << 2 << all;
    QTest::newRow("all types cleared") << 11 << QStringList() << "types" << false << 11 << QStringList();
    QTest::newRow("all locations cleared") << 11 << QStringList() << "locations" << false << 0 << all;
    QTest::newRow("two locations, click clears") << 9 << QStringList{"Unknown"} << "locations" << false << 0
                                               << QStringList{"Unknown"};
}

void TstProjectFileViewer::filterDialogChoices()
{
    QFETCH(int, locations);
    QFETCH(QStringList, types);
    QFETCH(QString, click);
    QFETCH(bool, accepted);
    QFETCH(int, resultLocations);
    QFETCH(QStringList, resultTypes);
    ProjectFileFiltersDlg dialog(m_folders.get(), locations, types, 2);
    QCheckBox *allBox = dialog.findChild<QCheckBox *>(click == QLatin1String("locations") ? "locationAllChk" : "typeAllChk");
    if (!click.isEmpty()) {
        const bool wasUnchecked = allBox->checkState() == Qt::Unchecked;
        allBox->click();
        QCOMPARE(allBox->checkState(), wasUnchecked ? Qt::Checked : Qt::Unchecked);
    }
    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    dialog.findChild<QPushButton *>(QStringLiteral("okBtn"))->click();
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    QCOMPARE(dialog.locations, resultLocations);
    QCOMPARE(dialog.types, resultTypes);
    QCOMPARE(answerer.seen().size(), accepted ? 0 : 1);
    if (!accepted)
        QCOMPARE(answerer.seen().first().text,
                 QStringLiteral("Por favor selecione ao menos um tipo de arquivo e uma localização."));
}

void TstProjectFileViewer::copyNeedsAValidOutsideFile_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::newRow("nothing selected") << QStringList();
    QTest::newRow("only the missing file") << QStringList{"base.shp"};
    QTest::newRow("only the project file") << QStringList{"mapa.shp"};
    QTest::newRow("missing and project files") << QStringList{"base.shp", "mapa.shp"};
}

void TstProjectFileViewer::copyNeedsAValidOutsideFile()
{
    QFETCH(QStringList, names);
    auto viewer = makeViewer();
    QList<int> rows;
    for (const QString &name : names)
        rows.append(rowOf(name));
    selectRows(rows);
    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    m_copyBtn->click();
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().title, QStringLiteral("Erro..."));
    QVERIFY(answerer.seen().first().text.startsWith(
        QStringLiteral("Selecione na tabela os arquivos a serem copiados para a pasta interna do projeto.")));
    QVERIFY(!QFileInfo::exists(m_files->projectDir + QStringLiteral("/shapes/poco.shp")));
}

void TstProjectFileViewer::copyLinkedFileIntoProject()
{
    auto viewer = makeViewer();
    selectRows({rowOf("poco.shp"), rowOf("base.shp")});
    {
        // "No" copies nothing.
        ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
        answerer.push(QMessageBox::No);
        m_copyBtn->click();
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().first().text,
                 QStringLiteral("Deseja realmente copiar os arquivos selecionados para a pasta interna do projeto?"));
        QCOMPARE(answerer.seen().first().defaultButtonText, QStringLiteral("&No"));
        QCOMPARE(table()->model()->index(rowOf("poco.shp"), 2).data().toString(), QStringLiteral("Ligado"));
    }
    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    answerer.push(QMessageBox::Yes);
    m_copyBtn->click();
    QCOMPARE(answerer.seen().size(), 1);
    const QString copied = m_files->projectDir + QStringLiteral("/shapes/poco.shp");
    QVERIFY(QFileInfo::exists(copied));
    QVERIFY(QFileInfo::exists(m_dir->path() + QStringLiteral("/fora/poco.shp")));
    PdmfmFileManager::FileData data;
    QVERIFY(m_files->fileData(m_linkedTag, data));
    QCOMPARE(data.location, int(PdmfmAppFolders::ProjectLocation));
    QCOMPARE(data.path, QStringLiteral("shapes/poco.shp"));
    QCOMPARE(table()->model()->rowCount(), 3);
    QCOMPARE(table()->model()->index(rowOf("poco.shp"), 2).data().toString(), QStringLiteral("Projeto"));
    QCOMPARE(table()->model()->index(rowOf("poco.shp"), 4).data().toString(), QDir::toNativeSeparators(copied));
}

void TstProjectFileViewer::adjustButtonOnlyForOneMissingFile_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("the missing file") << QStringList{"base.shp"} << true;
    QTest::newRow("a valid file") << QStringList{"mapa.shp"} << false;
    QTest::newRow("missing among two") << QStringList{"poco.shp", "base.shp"} << false;
}

void TstProjectFileViewer::adjustButtonOnlyForOneMissingFile()
{
    QFETCH(QStringList, names);
    QFETCH(bool, enabled);
    auto viewer = makeViewer();
    QList<int> rows;
    for (const QString &name : names)
        rows.append(rowOf(name));
    selectRows(rows);
    QMetaObject::invokeMethod(viewer.get(), "verifySelection", Q_ARG(QModelIndex, table()->model()->index(rows.last(), 3)));
    QCOMPARE(m_adjustBtn->isEnabled(), enabled);
}

void TstProjectFileViewer::missingProjectFileRepointedToCopies()
{
    auto viewer = makeViewer();
    const QString outside = m_dir->path() + QStringLiteral("/fora/novo.shp");
    QVERIFY(tstViewerWrite(outside));
    // A folder spelled with other letter case is not the type's folder.
    const QString otherCase = m_dir->path() + QStringLiteral("/bacia/shapes/outro.shp");
    QVERIFY(tstViewerWrite(otherCase));
    viewer->answers = QStringList{outside, otherCase};
    const int row = rowOf("base.shp");
    QStringList made;
    for (int round = 0; round < 2; ++round) {
        selectRows({row});
        QMetaObject::invokeMethod(viewer.get(), "verifySelection", Q_ARG(QModelIndex, table()->model()->index(row, 0)));
        QVERIFY(m_adjustBtn->isEnabled());
        ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
        m_adjustBtn->click();
        QCOMPARE(answerer.seen().size(), 0);
        const QString now = m_files->filePath(m_missingTag);
        QVERIFY2(PdmfmFileManager::isInsideFolder(now, m_files->projectDir + QStringLiteral("/shapes")), qPrintable(now));
        QVERIFY(QFileInfo::exists(now));
        made.append(now);
        QCOMPARE(table()->model()->index(row, 4).data().toString(), QDir::toNativeSeparators(now));
        // The mark stays until the table is rebuilt; the name cell keeps the old name.
        QVERIFY(table()->model()->index(row, 0).data(ProjectFileViewer::FileDataRole).toBool());
        QCOMPARE(table()->model()->index(row, 3).data().toString(), QStringLiteral("base.shp"));
    }
    QCOMPARE(viewer->captions.first(), QStringLiteral("Inserir novo caminho para o arquivo base.shp|*.shp"));
    QVERIFY(QFileInfo(made.at(0)).fileName().startsWith(QStringLiteral("novo_")));
    QVERIFY(QFileInfo(made.at(1)).fileName().startsWith(QStringLiteral("outro_")));
    QVERIFY(made.at(0) != made.at(1));
    QVERIFY(m_files->missingFiles().isEmpty());
}

void TstProjectFileViewer::missingFileRepointedInsideTypeFolder()
{
    auto viewer = makeViewer();
    const QString inside = m_files->projectDir + QStringLiteral("/shapes/base2.shp");
    QVERIFY(tstViewerWrite(inside));
    viewer->answers = QStringList{inside};
    selectRows({rowOf("base.shp")});
    m_adjustBtn->setEnabled(true);
    m_adjustBtn->click();
    QCOMPARE(m_files->filePath(m_missingTag), inside);
    PdmfmFileManager::FileData data;
    QVERIFY(m_files->fileData(m_missingTag, data));
    QCOMPARE(data.path, QStringLiteral("shapes/base2.shp"));
    // No copy was made.
    QCOMPARE(QDir(m_files->projectDir + QStringLiteral("/shapes")).entryList(QDir::Files).size(), 2);
}

void TstProjectFileViewer::failedCopyLeavesNoFileBehind()
{
    // The second file cannot be copied: it went away after the table was built.
    const QString second = m_dir->path() + QStringLiteral("/outra/mapa.shp");
    QVERIFY(tstViewerWrite(second));
    const QString secondTag = m_files->addFile(QStringLiteral("Shape"), PdmfmAppFolders::LinkedLocation, second);
    auto viewer = makeViewer();
    QVERIFY(QFile::remove(second));
    for (int row = 0; row < table()->model()->rowCount(); ++row)
        if (table()->model()->index(row, 2).data().toString() == QLatin1String("Ligado"))
            table()->selectionModel()->select(table()->model()->index(row, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    answerer.push(QMessageBox::Yes);
    answerer.push(QMessageBox::Ok);
    m_copyBtn->click();
    QCOMPARE(answerer.seen().size(), 2);
    QCOMPARE(answerer.seen().at(1).title, QStringLiteral("Erro"));
    QVERIFY(!QFileInfo::exists(m_files->projectDir + QStringLiteral("/shapes/poco.shp")));
    for (const QString &tag : {m_linkedTag, secondTag}) {
        PdmfmFileManager::FileData data;
        QVERIFY(m_files->fileData(tag, data));
        QCOMPARE(data.location, int(PdmfmAppFolders::LinkedLocation));
    }
    QCOMPARE(table()->model()->rowCount(), 4);
}

void TstProjectFileViewer::missingUserFileRepointed_data()
{
    QTest::addColumn<QString>("chosen"); // under the temporary folder
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("result"); // under the temporary folder
    QTest::addColumn<QString>("location");

    QTest::newRow("copied to the user folder") << "fora/poco2.shp" << int(QMessageBox::Yes)
                                               << "usuario/shapes/poco2.shp" << "Pasta do usuário";
    QTest::newRow("left outside, linked") << "fora/poco2.shp" << int(QMessageBox::No) << "fora/poco2.shp" << "Ligado";
    QTest::newRow("left in the project folder") << "Bacia/shapes/poco2.shp" << int(QMessageBox::No)
                                                << "Bacia/shapes/poco2.shp" << "Projeto";
    QTest::newRow("already in the user folder") << "usuario/shapes/poco2.shp" << 0 << "usuario/shapes/poco2.shp"
                                                << "Pasta do usuário";
}

void TstProjectFileViewer::missingUserFileRepointed()
{
    QFETCH(QString, chosen);
    QFETCH(int, answer);
    QFETCH(QString, result);
    QFETCH(QString, location);
    const QString base = m_dir->path() + QLatin1Char('/');
    QVERIFY(QDir().mkpath(base + QStringLiteral("usuario")));
    QSettings().setValue(QStringLiteral("userPath"), base + QStringLiteral("usuario"));
    QString message;
    QVERIFY2(m_folders->setupUserDir({}, message), qPrintable(message));
    QVERIFY(tstViewerWrite(base + chosen));
    const QString tag = m_files->addFile(QStringLiteral("Shape"), PdmfmAppFolders::UserLocation,
                                         QStringLiteral("shapes/poco2.shp"));
    m_files->removeFile(m_missingTag, false);
    auto viewer = makeViewer();
    viewer->answers = QStringList{base + chosen};
    const int row = rowOf("poco2.shp");
    selectRows({row});
    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    if (answer)
        answerer.push(answer);
    m_adjustBtn->setEnabled(true);
    m_adjustBtn->click();
    QCOMPARE(answerer.seen().size(), answer ? 1 : 0);
    if (answer)
        QCOMPARE(answerer.seen().first().title, QStringLiteral("Localização do arquivo"));
    QCOMPARE(m_files->filePath(tag), base + result);
    QCOMPARE(table()->model()->index(row, 4).data().toString(), QDir::toNativeSeparators(base + result));
    PdmfmFileManager::FileData data;
    QVERIFY(m_files->fileData(tag, data));
    QCOMPARE(ProjectFileViewer::locationName(data.location), location);
}

QTEST_MAIN(TstProjectFileViewer)
#include "tst_projectFileViewer.moc"
