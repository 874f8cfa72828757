/*
 * Runs the import of shapefiles and maps into a GIS project and checks what is left in the
 * geographic data, the file manager, the project's map folder and the undo stack. The source files
 * are written with GDAL into a folder of their own, then linked where they lie or copied under a
 * numbered name. A ModalAnswerer must exist before the import starts, since it collects the titles
 * and texts of the message boxes opened inside that call. The undo stack is shared by the whole
 * process, so it is cleared around every test, and a count of 1 stands for one import, however
 * many files it had.
 */
#include "geoData.h"
#include "gisProjectFixture.h"
#include "importGeo.h"
#include "modalAnswerer.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmfmAppFolders.h"
#include "pdmfmCopyView.h"
#include "pdmfmFileCopier.h"
#include "pdmfmFileManager.h"
#include "pdmuUndoManager.h"
#include "project.h"
#include "settingsSandbox.h"
#include "sgColorGradient.h"
#include "sgGradientLuaScript.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <memory>
#include <vector>

namespace {

// Opening a file does not create its folder, so mkpath() comes first. A short write counts as a
// failure too.
bool writeText(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A raster (4 x 3 unless told) through GDAL's own writer; options such as "TFW=YES".
bool writeRaster(const QString &path, const char *driverName, bool withProjection, const char *option = nullptr,
                 int width = 4, int height = 3)
{
    // Registering again does no harm, so each writer does it and none depends on the order of the
    // tests.
    GDALAllRegister();
    QDir().mkpath(QFileInfo(path).path());
    // The raster is built in memory and then copied, because the text grid drivers used here write
    // only through CreateCopy().
    GDALDriver *mem = GetGDALDriverManager()->GetDriverByName("MEM");
    GDALDataset *set = mem->Create("", width, height, 1, GDT_Float64, nullptr);
    // In GDAL's order: the left edge, the cell width, a rotation, the top edge, a rotation, the
    // cell height. The height is negative as rows go south: 4 x 3 cells of 100 reach from (500000,
    // 7500300) to (500400, 7500000).
    double gt[6] = {500000, 100, 0, 7500300, 0, -100};
    set->SetGeoTransform(gt);
    if (withProjection) {
        OGRSpatialReference srs;
        srs.importFromEPSG(31983);
        set->SetSpatialRef(&srs);
    }
    // Each cell holds its own index, 0 to 11 for the 4 x 3 raster, so the grid is not flat.
    std::vector<double> values(size_t(width) * size_t(height));
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = double(i);
    if (set->GetRasterBand(1)->RasterIO(GF_Write, 0, 0, width, height, values.data(), width, height, GDT_Float64, 0,
                                        0, nullptr) != CE_None) {
        GDALClose(set);
        return false;
    }
    // GDAL reads options up to a null pointer, so one option needs an array of two. Without an
    // option, null is passed instead of the array.
    char *options[] = {const_cast<char *>(option), nullptr};
    GDALDataset *copy = GetGDALDriverManager()->GetDriverByName(driverName)->CreateCopy(
        QFile::encodeName(path).constData(), set, FALSE, option ? options : nullptr, nullptr, nullptr);
    // Taken before the closing, after which the pointer may no longer be used. Closing is also
    // what makes GDAL write out the rest of the file.
    const bool ok = copy != nullptr;
    GDALClose(copy);
    GDALClose(set);
    return ok;
}

// Three points in SIRGAS 2000 / UTM 23S.
bool writeShape(const QString &path)
{
    GDALAllRegister();
    QDir().mkpath(QFileInfo(path).path());
    GDALDriver *driver = GetGDALDriverManager()->GetDriverByName("ESRI Shapefile");
    // No size, no bands and an unknown pixel type: that is how GDAL is asked for a vector dataset.
    GDALDataset *set = driver->Create(QFile::encodeName(path).constData(), 0, 0, 0, GDT_Unknown, nullptr);
    if (!set)
        return false;
    OGRSpatialReference srs;
    srs.importFromEPSG(31983);
    OGRLayer *layer = set->CreateLayer("area", &srs, wkbPoint, nullptr);
    OGRFieldDefn field("nome", OFTString);
    layer->CreateField(&field);
    bool written = true;
    for (int i = 0; i < 3; ++i) {
        OGRFeature *feature = OGRFeature::CreateFeature(layer->GetLayerDefn());
        feature->SetField("nome", "p");
        // The points go from (500000, 7500000) to (500200, 7500100). SetGeometry() copies the
        // point, so a local one will do.
        OGRPoint point(500000 + 100 * i, 7500000 + 50 * i);
        feature->SetGeometry(&point);
        // CreateFeature() stands before the &&, so it is called for every point, even when an
        // earlier one has failed, and one failure is remembered to the end.
        written = layer->CreateFeature(feature) == OGRERR_NONE && written;
        // CreateFeature() does not take the feature over, so it has to be destroyed here.
        OGRFeature::DestroyFeature(feature);
    }
    // The shapefile's parts are complete on disk only after the closing, so the path may be used
    // only once this function has returned.
    GDALClose(set);
    return written;
}

// A 300 x 300 GeoTIFF whose last two thirds are cut off: its header still opens.
bool writeCutRaster(const QString &path)
{
    QFile file(path);
    // The size is read after the raster is written, as && goes from left to right. Of about
    // 720,000 bytes of values (300 x 300 x 8) some 240,000 remain.
    return writeRaster(path, "GTiff", false, nullptr, 300, 300) && file.resize(file.size() / 3);
}

} // namespace

class TstImportGeo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void shapeTravelsWithItsCompanions();
    void worldFilesFollowALowerCaseTif_data();
    void worldFilesFollowALowerCaseTif();
    void sameBaseNameGetsNewNumbers();
    void filesWithoutProjectionNamedOnce();
    void failingFileIsDroppedOthersKept();
    void generatedMapNeedsNoDialog();
    void emptyFileListKeepsTheDialogOpen();
    void missingFileRecordsNothing();
    void cancelImportsNothing();
    void typedFileNameIsUsed_data();
    void typedFileNameIsUsed();
    void refusedInTheSystemsWords_data();
    void refusedInTheSystemsWords();

private:
    // An empty name gives the folder itself, with a slash at its end.
    QString src(const QString &name) const { return m_dir->filePath(QStringLiteral("fontes/") + name); }
    // Where copied files must arrive. It need not exist until something has been copied.
    QString mapFolder() const { return m_dir->filePath(QStringLiteral("Bacia/GeoData")); }
    static PdmuUndoStack *stack() { return PdmuUndoManager::instance()->undoStack(); }

    TestSettingsSandbox m_settings;
    GisProjectFixture m_fixture;
    // Borrowed from m_fixture, like m_project: set in init() and not to be used after tearDown()
    // in cleanup().
    QTemporaryDir *m_dir = nullptr;
    Project *m_project = nullptr;
};

void TstImportGeo::init()
{
    PdmuUndoManager::instance()->clear();
    QString message;
    QVERIFY2(m_fixture.setUp(&message), qPrintable(message));
    m_dir = m_fixture.dir.get();
    m_project = m_fixture.project.get();
}

void TstImportGeo::cleanup()
{
    // Before tearDown(): the recorded commands act on the project's data, so they have to go while
    // the project still exists.
    PdmuUndoManager::instance()->clear();
    m_fixture.tearDown();
}

void TstImportGeo::shapeTravelsWithItsCompanions()
{
    QVERIFY(writeShape(src("area.shp")));
    QVERIFY(writeText(src("area.shp.xml"), "<metadata/>"));
    ImportShape dialog(m_project);
    QCOMPARE(dialog.windowTitle(), QString("Importar Shapefile"));
    QVERIFY(dialog.projectRdb->isChecked()); // the file type's default location
    dialog.setFiles({src("area.shp")});
    ModalAnswerer answerer;
    QVERIFY(dialog.importFiles());
    QCOMPARE(answerer.texts, QStringList());
    // The copies get a number after the base name, and the companions share that of the .shp, or
    // they would no longer belong together. The metadata file keeps its double suffix:
    // area.shp.xml becomes area_1.shp.xml.
    for (const char *suffix : {"shp", "dbf", "shx", "prj", "shp.xml"})
        QVERIFY2(QFile::exists(mapFolder() + "/area_1." + suffix), suffix);
    GeoData *geo = m_project->geoData();
    QCOMPARE(geo->count(), 1);
    QCOMPARE(geo->getNameAt(0), QString("area"));
    QCOMPARE(geo->getDataTypeAt(0), 0);
    QCOMPARE(geo->getGeomTypeAt(0), 1);
    QVERIFY(geo->getWktProjectionAt(0).contains("UTM zone 23S"));
    // The companions are registered beside the main tag: dbf, shx, prj and shp.xml make four.
    QCOMPARE(geo->getOtherTagsAt(0).size(), 4);
    QCOMPARE(m_project->fileManager()->filePath(geo->getTagAt(0)), mapFolder() + "/area_1.shp");
    // Five files were copied, but a single undo takes the import back.
    QCOMPARE(stack()->count(), 1);
    QVERIFY(stack()->undoText().endsWith(QString("Importação de arquivo(s) GeoData")));
    stack()->undo();
    QCOMPARE(geo->count(), 0);
    stack()->redo();
    QCOMPARE(geo->count(), 1);
}

void TstImportGeo::worldFilesFollowALowerCaseTif_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("copies");
    QTest::newRow("lower case") << "mapa.tif" << QStringList{"mapa_1.tif", "mapa_1.tfw"};
    // A .TIF in capitals travels alone, although a .tfw lies beside it.
    QTest::newRow("upper case") << "grande.TIF" << QStringList{"grande_1.TIF"};
}

void TstImportGeo::worldFilesFollowALowerCaseTif()
{
    QFETCH(QString, file);
    QFETCH(QStringList, copies);
    QVERIFY(writeRaster(src(file), "GTiff", true, "TFW=YES"));
    // The world file is there in both rows, so when it is missing among the copies the import has
    // left it out.
    QVERIFY(QFile::exists(src(QFileInfo(file).completeBaseName() + ".tfw")));
    ImportMap dialog(m_project);
    dialog.setCopyMode(ImportGeo::CopyToProject);
    dialog.setFiles({src(file)});
    ModalAnswerer answerer;
    QVERIFY(dialog.importFiles());
    // The whole folder is listed, so that a file too many fails the test as well as one too few.
    QStringList found = QDir(mapFolder()).entryList(QDir::Files, QDir::Name);
    // The listing comes sorted by name, so the expected names are sorted too.
    std::sort(copies.begin(), copies.end());
    QCOMPARE(found, copies);
    QCOMPARE(m_project->geoData()->getGeomTypeAt(0), 4);
}

void TstImportGeo::sameBaseNameGetsNewNumbers()
{
    QVERIFY(writeRaster(src("a/topo.dat"), "ZMap", false));
    QVERIFY(writeRaster(src("b/topo.dat"), "ZMap", false));
    ImportMap dialog(m_project);
    dialog.setCopyMode(ImportGeo::CopyToProject);
    dialog.setFiles({src("a/topo.dat"), src("b/topo.dat")});
    // The field shows names without folders, so two different files can look the same there.
    QCOMPARE(dialog.fileLed->text(), QString("topo.dat; topo.dat"));
    ModalAnswerer answerer;
    QVERIFY(dialog.importFiles());
    // Both files would become topo_1.dat. The second has to see that the number is taken by a file
    // of the same import, or it would overwrite the first.
    QCOMPARE(QDir(mapFolder()).entryList(QDir::Files, QDir::Name), (QStringList{"topo_1.dat", "topo_2.dat"}));
    QCOMPARE(m_project->geoData()->count(), 2);
    QCOMPARE(stack()->count(), 1);
}

void TstImportGeo::filesWithoutProjectionNamedOnce()
{
    QVERIFY(writeRaster(src("um.dat"), "ZMap", false));
    QVERIFY(writeRaster(src("dois.asc"), "AAIGrid", false));
    QVERIFY(writeRaster(src("tres.dat"), "ZMap", false));
    QVERIFY(writeRaster(src("quatro.tif"), "GTiff", true));
    ImportMap dialog(m_project);
    dialog.setCopyMode(ImportGeo::KeepLink);
    // The file with a projection stands third, to show that the message skips it and lists the
    // others in the order chosen.
    dialog.setFiles({src("um.dat"), src("dois.asc"), src("quatro.tif"), src("tres.dat")});
    ModalAnswerer answerer;
    QVERIFY(dialog.importFiles());
    // One box names the three files, instead of one box for each.
    QCOMPARE(answerer.titles, QStringList{"Aviso"});
    QCOMPARE(answerer.texts.value(0),
             QString("Não foi encontrada informação de projeção para o(s) seguinte(s) arquivo(s): um.dat, dois.asc, "
                     "tres.dat.\n\nA projeção pode ser definida na janela de propriedades do dado geográfico."));
    GeoData *geo = m_project->geoData();
    // The missing projection is only a notice: all four files are imported.
    QCOMPARE(geo->count(), 4);
    // Linked: the registry points at the files where they lie.
    QCOMPARE(m_project->fileManager()->filePath(geo->getTagAt(0)), src("um.dat"));
    // Grids without a style of their own get the default gradient.
    QCOMPARE(geo->getDrawingStyleAt(0), gradientToLuaScript(SgColorGradient::defaultGradient(), 255));
}

void TstImportGeo::failingFileIsDroppedOthersKept()
{
    QVERIFY(writeRaster(src("bom.tif"), "GTiff", true));
    QVERIFY(writeText(src("ruim.dat"), "isto não é um mapa\n"));
    // Accents in both the folder and the file name: the path has to reach GDAL in the right
    // encoding.
    QVERIFY(writeRaster(src("coração/poços.tif"), "GTiff", true));
    ImportMap dialog(m_project);
    dialog.setCopyMode(ImportGeo::KeepLink);
    // The bad file stands in the middle, so the last one shows that the import goes on after an
    // error.
    dialog.setFiles({src("bom.tif"), src("ruim.dat"), src("coração/poços.tif")});
    ModalAnswerer answerer;
    // True as long as something was imported. A file that does not exist stops everything instead,
    // as missingFileRecordsNothing() shows.
    QVERIFY(dialog.importFiles());
    QCOMPARE(answerer.titles, QStringList{"Erro..."});
    QVERIFY(answerer.texts.value(0).startsWith(
        QString("Erro processando arquivo '%1'.\n").arg(QDir::toNativeSeparators(src("ruim.dat")))));
    GeoData *geo = m_project->geoData();
    QCOMPARE(geo->allNames(), (QStringList{"bom", "poços"}));
    // The dropped file leaves no entry in the file manager either.
    QCOMPARE(m_project->fileManager()->files(0, {}).size(), 2);
}

void TstImportGeo::generatedMapNeedsNoDialog()
{
    // The file already lies in the project's map folder, as a generated map does, so it is linked
    // and not copied again.
    const QString path = m_dir->filePath("Bacia/GeoData/Topo_1.dat");
    QVERIFY(writeRaster(path, "ZMap", false));
    const QString style = gradientToLuaScript(SgColorGradient::defaultSequence(), 200);
    ModalAnswerer answerer;
    // The raster carries no projection, but one is passed here, so the notice about missing
    // projections must not appear.
    QVERIFY(importGeneratedMapFile(m_project, "Topo", path, ImportGeo::KeepLink, style, "m", "WKT-X"));
    QCOMPARE(answerer.texts, QStringList());
    GeoData *geo = m_project->geoData();
    QCOMPARE(geo->count(), 1);
    QCOMPARE(geo->getNameAt(0), QString("Topo"));
    QCOMPARE(geo->getGeomTypeAt(0), 4);
    QCOMPARE(geo->getUnitAt(0), QString("m"));
    // A style given by the caller wins over the default gradient that a grid gets otherwise.
    QCOMPARE(geo->getDrawingStyleAt(0), style);
    // The text is no real projection: it is kept as it was given, without being parsed.
    QCOMPARE(geo->getWktProjectionAt(0), QString("WKT-X"));
    QCOMPARE(stack()->count(), 1);
    stack()->undo();
    QCOMPARE(geo->count(), 0);
    // Undo takes the entry out of the project but leaves the file on disk, so a redo still has its
    // file.
    QVERIFY(QFile::exists(path));
}

void TstImportGeo::emptyFileListKeepsTheDialogOpen()
{
    ImportShape dialog(m_project);
    // Shown first, or the isVisible() check at the end would say nothing about the dialog staying
    // open.
    dialog.show();
    ModalAnswerer answerer;
    dialog.okRequested();
    QCOMPARE(answerer.texts, QStringList{"Por favor selecione os arquivos a serem importados."});
    QCOMPARE(answerer.titles, QStringList{"Erro.."});
    QVERIFY(dialog.isVisible());
    QCOMPARE(stack()->count(), 0);
}

void TstImportGeo::missingFileRecordsNothing()
{
    QVERIFY(writeRaster(src("bom.dat"), "ZMap", true));
    ImportMap dialog(m_project);
    dialog.setCopyMode(ImportGeo::CopyToProject);
    // The good file comes first and must not be imported either: the files are checked before any
    // is copied.
    dialog.setFiles({src("bom.dat"), src("sumiu.dat")});
    ModalAnswerer answerer;
    QVERIFY(!dialog.importFiles());
    QCOMPARE(answerer.texts, QStringList{QString("Erro preparando arquivos para cópia.\nArquivo '%1' não encontrado.")
                                             .arg(QDir::toNativeSeparators(src("sumiu.dat")))});
    QCOMPARE(m_project->geoData()->count(), 0);
    QCOMPARE(m_project->fileManager()->files(0, {}).size(), 0);
    // Two outcomes will do: the folder was never made, or it was made and is empty.
    QVERIFY(!QDir(mapFolder()).exists() || QDir(mapFolder()).entryList(QDir::Files).isEmpty());
}

namespace {
// The user's Cancel as soon as the copy window opens.
class CancellingView : public PdmfmCopyView
{
public:
    void run(PdmfmFileCopier *copier) override
    {
        // Cancelling may finish the copier at once. Its finished signal is then already gone and a
        // loop started afterwards would never quit, hence the check before waiting. run() must not
        // return before the copier has finished.
        copier->cancelRequested();
        if (!copier->isFinished()) {
            QEventLoop loop;
            QObject::connect(copier, &PdmfmFileCopier::finished, &loop, &QEventLoop::quit);
            loop.exec();
        }
    }
    Answer askOverwrite(const QString &, const QString &) override { return No; }
    void warning(const QString &, const QString &) override {}
};
} // namespace

void TstImportGeo::cancelImportsNothing()
{
    QVERIFY(writeShape(src("area.shp")));
    QVERIFY(writeRaster(src("mapa.tif"), "GTiff", true, "TFW=YES"));
    // The factory is shared by all copiers of the process, so the test must put it back itself.
    PdmfmFileCopier::setViewFactory([] { return new CancellingView; });
    ImportMap dialog(m_project);
    dialog.setCopyMode(ImportGeo::CopyToProject);
    dialog.setFiles({src("mapa.tif")});
    ModalAnswerer answerer;
    const bool recorded = dialog.importFiles();
    // Reset before the first check, since a failing check returns at once and the later tests
    // would then cancel their copies too. An empty factory brings the default view back.
    PdmfmFileCopier::setViewFactory(PdmfmFileCopier::ViewFactory());
    QVERIFY(!recorded);
    QCOMPARE(answerer.titles, QStringList{"Importação cancelada"});
    QCOMPARE(answerer.texts,
             QStringList{"Importação de arquivos cancelada pelo usuário.\nNenhum arquivo foi importado."});
    QCOMPARE(m_project->geoData()->count(), 0);
    QCOMPARE(m_project->fileManager()->files(0, {}).size(), 0);
    // The map and its world file were due to be copied; neither may stay behind.
    QVERIFY(!QDir(mapFolder()).exists() || QDir(mapFolder()).entryList(QDir::Files).isEmpty());
    QCOMPARE(stack()->count(), 0);
}

void TstImportGeo::typedFileNameIsUsed_data()
{
    // <src> is the folder of the source files; "chosen" is picked with the file button first.
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("imported");
    QTest::addColumn<QString>("warning");
    QTest::newRow("full path typed") << QString() << "<src>/area.shp" << QStringList{"area"} << QString();
    QTest::newRow("chosen path edited") << "area.shp" << "<src>/outra.shp" << QStringList{"outra"} << QString();
    // A bare name is looked for in the folder of the file chosen before.
    QTest::newRow("name beside the chosen file") << "area.shp" << "outra.shp" << QStringList{"outra"} << QString();
    // The files are imported in the order typed, not in the order of the earlier choice.
    QTest::newRow("two names, quoted") << "area.shp" << "\"outra.shp\"; area.shp" << QStringList{"outra", "area"}
                                       << QString();
    QTest::newRow("missing file") << QString() << "<src>/sumiu.shp" << QStringList()
                                  << "Erro preparando arquivos para cópia.\nArquivo '<src>/sumiu.shp' não encontrado.";
    // A folder exists on disk but is no file to import, so it gets the same message as a missing
    // one.
    QTest::newRow("a folder") << QString() << "<src>" << QStringList()
                              << "Erro preparando arquivos para cópia.\nArquivo '<src>' não encontrado.";
    QTest::newRow("field emptied") << "area.shp" << QString() << QStringList()
                                   << "Por favor selecione os arquivos a serem importados.";
}

// What the user types in the file field is what Ok imports, not the earlier choice.
void TstImportGeo::typedFileNameIsUsed()
{
    QFETCH(QString, chosen);
    QFETCH(QString, typed);
    QFETCH(QStringList, imported);
    QFETCH(QString, warning);
    QVERIFY(writeShape(src("area.shp")));
    QVERIFY(writeShape(src("outra.shp")));
    // cleanPath() drops the slash at the end, so that "<src>/area.shp" does not get two.
    const QString folder = QDir::cleanPath(src(QString()));
    ImportShape dialog(m_project);
    dialog.setCopyMode(ImportGeo::KeepLink);
    if (!chosen.isEmpty())
        dialog.setFiles({src(chosen)});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // With everything selected, the first key replaces the old text. Real key presses are sent
    // because setText() would not count as an edit by the user.
    dialog.fileLed->selectAll();
    // Typing an empty text sends no key and would leave the chosen file in place, so the field is
    // emptied with Delete.
    if (typed.isEmpty())
        QTest::keyClick(dialog.fileLed, Qt::Key_Delete);
    else
        QTest::keyClicks(dialog.fileLed, QString(typed).replace("<src>", folder));
    ModalAnswerer answerer;
    dialog.okBtn->click();
    GeoData *geo = m_project->geoData();
    QCOMPARE(geo->allNames(), imported);
    if (warning.isEmpty()) {
        QCOMPARE(answerer.texts, QStringList());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(m_project->fileManager()->filePath(geo->getTagAt(0)), src(imported.first() + ".shp"));
        return;
    }
    // replace() changes the string it is called on, so it works on a copy of the constant row
    // value. The messages show paths with the system's own separators, unlike the typed text.
    QCOMPARE(answerer.texts, QStringList{QString(warning).replace("<src>", QDir::toNativeSeparators(folder))});
    QVERIFY(dialog.isVisible());
    QCOMPARE(stack()->count(), 0);
}

void TstImportGeo::refusedInTheSystemsWords_data()
{
    QTest::addColumn<bool>("shape");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("told");
    QTest::newRow("a shapefile without its index") << true << "poços.shp"
        << QString::fromUtf8("O shapefile '%1' não pode ser importado: falta o seu arquivo de índice 'poços.shx', que "
                             "deve estar na mesma pasta.");
    // The text ends with a line break: what GDAL itself says may follow on the next line, so the
    // test compares only the beginning.
    QTest::newRow("a GeoTIFF cut short") << false << "relevo.tif"
        << QString::fromUtf8("O arquivo '%1' está danificado: os seus valores não puderam ser lidos.\n");
}

// A file GDAL cannot use is refused at import, naming the file the user chose (not the
// project's copy), in the system's words, GDAL's own text at most on a line of its own; nothing
// is recorded, and no copy is left in the project.
void TstImportGeo::refusedInTheSystemsWords()
{
    QFETCH(bool, shape);
    QFETCH(QString, file);
    QFETCH(QString, told);
    if (shape) {
        QVERIFY(writeShape(src(file)));
        // Only the index is removed; the .shp and its other companions stay, so the message can
        // name exactly what is missing.
        QVERIFY(QFile::remove(src(QFileInfo(file).completeBaseName() + ".shx")));
    } else {
        QVERIFY(writeCutRaster(src(file)));
    }
    std::unique_ptr<ImportGeo> dialog;
    if (shape)
        dialog = std::make_unique<ImportShape>(m_project);
    else
        dialog = std::make_unique<ImportMap>(m_project);
    dialog->setCopyMode(ImportGeo::CopyToProject);
    dialog->setFiles({src(file)});
    ModalAnswerer answerer;
    QVERIFY(!dialog->importFiles());
    QCOMPARE(answerer.titles, QStringList{"Erro..."});
    const QString text = answerer.texts.value(0);
    // %1 is the path of the source file, with the system's separators.
    const QString expected = told.arg(QDir::toNativeSeparators(src(file)));
    QVERIFY2(text.startsWith(expected), qPrintable(text));
    // One line break at most: the system's sentence and a single line from GDAL.
    QVERIFY2(text.count(QLatin1Char('\n')) <= 1, qPrintable(text));
    QVERIFY2(!text.contains(mapFolder()), qPrintable(text));
    // GDAL's own message advises setting this option, which means nothing to the user of the
    // dialog.
    QVERIFY2(!text.contains("SHAPE_RESTORE_SHX"), qPrintable(text));
    QCOMPARE(m_project->geoData()->count(), 0);
    QCOMPARE(stack()->count(), 0);
    QCOMPARE(m_project->fileManager()->files(0, {}).size(), 0);
}

QTEST_MAIN(TstImportGeo)
#include "tst_importGeo.moc"
