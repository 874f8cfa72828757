#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmfmAppFolders.h"
#include "pdmfmFileManager.h"
#include "settingsSandbox.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <unistd.h>

namespace {

bool tstFmWrite(const QString &path, const QByteArray &bytes = QByteArray("data"))
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}

class TstPdmfmFileManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void newRegistryHoldsTheDefaultTemplates();
    void missingTemplatesAreNotListed();
    void linkedConfigStaysInTheSystemLocation();
    void loadReadsTheRows();
    void loadRefusesBadRows_data();
    void loadRefusesBadRows();
    void deferredDeletes_data();
    void deferredDeletes();
    void saveAsCopiesTheFiles_data();
    void saveAsCopiesTheFiles();
    void failedSaveAsChangesNoEntry();
    void saveAsGivesEveryFileItsOwnName_data();
    void saveAsGivesEveryFileItsOwnName();
    void copyToProjectGivesEveryFileItsOwnName();
    void uniqueFileName_data();
    void uniqueFileName();
    void letterCaseCounts();
    void oneFileIsRegisteredOnce_data();
    void oneFileIsRegisteredOnce();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    std::unique_ptr<PdmfmFileManager> makeManager(bool create = true);

    TestSettingsSandbox m_sandbox;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PdmDataManager> m_dm;
    std::unique_ptr<PdmfmAppFolders> m_folders;
    PdmSharedProject m_project;
};

void TstPdmfmFileManager::init()
{
    QSettings().clear();
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir().mkpath(path("app/cfgTst")));
    // The installation's default well templates.
    for (const char *name : {"topFormationDisplayTemplate.lua", "signatureDisplayTemplate.lua",
                             "completionLogDisplayTemplate.lua", "coreDisplayTemplate.lua",
                             "densityNeutronDisplayTemplate.lua", "lithologyDisplayTemplate.lua",
                             "resistivitySonicDisplayTemplate.lua", "geochemistry.lua",
                             "stratigraphyAndGeochemistry.lua", "templateResultPetrophysicalanalysis.lua"}) {
        QFile file(path(QStringLiteral("app/cfgTst/") + QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir().mkpath(path("user")));
    QSettings().setValue(QStringLiteral("userPath"), path("user"));
    m_folders.reset(new PdmfmAppFolders(path("app")));
    m_folders->registerFileType(QStringLiteral("ImageFile"), QStringLiteral("Imagem"), QStringLiteral("Image"),
                                QString(), PdmfmAppFolders::ProjectLocation, QString());
    m_folders->registerFileType(QStringLiteral("ShapeFile"), QStringLiteral("Arquivo Shape"),
                                QStringLiteral("GeoData"), QString(), PdmfmAppFolders::ProjectLocation, QString());
    m_folders->registerFileType(QStringLiteral("WellTemplate"), QStringLiteral("Template"),
                                QStringLiteral("Templates"), QString(), PdmfmAppFolders::ProjectLocation, QString());
    QString message;
    QVERIFY2(m_folders->findConfigDir(QStringLiteral("cfgTst"), message), qPrintable(message));
    QVERIFY2(m_folders->setupUserDir(QSet<QString>(), message), qPrintable(message));
    m_dm.reset(new PdmDataManager);
    m_project = m_dm->createShared(new PdmProject());
}

std::unique_ptr<PdmfmFileManager> TstPdmfmFileManager::makeManager(bool create)
{
    auto files = std::make_unique<PdmfmFileManager>(m_project, m_dm.get(), m_folders.get());
    QString message;
    if (!files->setupComponent(create, path("prj"), message))
        qWarning("%s", qPrintable(message));
    return files;
}

// A new project's registry: the group with its four curves in the project, the ten default
// well templates as ft0001..ft0010, and the next file ft0011.
void TstPdmfmFileManager::newRegistryHoldsTheDefaultTemplates()
{
    auto files = makeManager();
    const PdmSharedCurveGroup group = files->registryGroup();
    QVERIFY(group);
    QCOMPARE(group->name(), QStringLiteral("FileManagerData"));
    QCOMPARE(group->index()->name(), QStringLiteral("Index"));
    QVERIFY(qobject_cast<PdmTextCurve *>(group->curve(QStringLiteral("Tag")).data()));
    QVERIFY(qobject_cast<PdmTextCurve *>(group->curve(QStringLiteral("Path")).data()));
    QVERIFY(qobject_cast<PdmTextCurve *>(group->curve(QStringLiteral("Type")).data()));
    QVERIFY(qobject_cast<PdmNumericCurve *>(group->curve(QStringLiteral("Loc")).data()));
    QCOMPARE(m_project->curveGroups().size(), 1);
    const QStringList tags = files->files(0, QStringList{QStringLiteral("WellTemplate")});
    QCOMPARE(tags.size(), 10);
    QCOMPARE(tags.first(), QStringLiteral("ft0001"));
    QCOMPARE(tags.last(), QStringLiteral("ft0010"));
    QCOMPARE(files->filePath(QStringLiteral("ft0001")), path("app/cfgTst/topFormationDisplayTemplate.lua"));
    QCOMPARE(files->entry(QStringLiteral("ft0001"))->location, int(PdmfmAppFolders::SystemLocation));
    QCOMPARE(files->entry(QStringLiteral("ft0001"))->path, QStringLiteral("cfgTst/topFormationDisplayTemplate.lua"));
    QVERIFY(tstFmWrite(path("prj/Image/a.png")));
    QString message;
    QCOMPARE(files->registerFile(path("prj/Image/a.png"), QStringLiteral("ImageFile"), &message),
             QStringLiteral("ft0011"));
    QCOMPARE(group->index()->numValues(), 11);
    auto *tagCurve = qobject_cast<PdmTextCurve *>(group->curve(QStringLiteral("Tag")).data());
    auto *pathCurve = qobject_cast<PdmTextCurve *>(group->curve(QStringLiteral("Path")).data());
    auto *locCurve = qobject_cast<PdmNumericCurve *>(group->curve(QStringLiteral("Loc")).data());
    QCOMPARE(tagCurve->value(10), QStringLiteral("ft0011"));
    QCOMPARE(pathCurve->value(10), QStringLiteral("Image/a.png"));
    QCOMPARE(locCurve->value(10), 1.0);
    // Removing a row keeps the others' rows in step, and tags are never given twice.
    QVERIFY(files->removeFile(QStringLiteral("ft0005"), false));
    QCOMPARE(tagCurve->value(9), QStringLiteral("ft0011"));
    QVERIFY(files->relocateFile(QStringLiteral("ft0011"), path("elsewhere.png"), message));
    QCOMPARE(pathCurve->value(9), path("elsewhere.png"));
    QCOMPARE(locCurve->value(9), 8.0);
    QVERIFY(tstFmWrite(path("prj/Image/b.png")));
    QCOMPARE(files->registerFile(path("prj/Image/b.png"), QStringLiteral("ImageFile"), &message),
             QStringLiteral("ft0012"));
}

// A template the installation lacks is not registered (it would only stand as a missing file).
void TstPdmfmFileManager::missingTemplatesAreNotListed()
{
    QVERIFY(QFile::remove(path("app/cfgTst/coreDisplayTemplate.lua")));
    QVERIFY(QFile::remove(path("app/cfgTst/geochemistry.lua")));
    auto files = makeManager();
    const QStringList tags = files->files(0, QStringList{QStringLiteral("WellTemplate")});
    QCOMPARE(tags.size(), 8);
    for (const QString &tag : tags)
        QVERIFY(QFileInfo::exists(files->filePath(tag)));
}

// A configuration folder linked into the installation from elsewhere (the build tree's) is still
// the system location: the template chooser lists only project, user and system files.
void TstPdmfmFileManager::linkedConfigStaysInTheSystemLocation()
{
    QVERIFY(QDir().rename(path("app/cfgTst"), path("source-config")));
    QVERIFY(QFile::link(path("source-config"), path("app/cfgTst")));
    auto files = makeManager();
    const QStringList tags = files->files(PdmfmAppFolders::SystemLocation, QStringList{QStringLiteral("WellTemplate")});
    QCOMPARE(tags.size(), 10);
    QCOMPARE(files->entry(tags.first())->path, QStringLiteral("cfgTst/topFormationDisplayTemplate.lua"));
    QVERIFY(QFileInfo::exists(files->filePath(tags.first())));
}

// Rows written by one registry are read by the next one over the same project, and the tags
// go on from the largest.
void TstPdmfmFileManager::loadReadsTheRows()
{
    {
        auto files = makeManager();
        for (const QString &tag : files->files(0, QStringList()))
            files->removeFile(tag, false);
        files->addFile(QStringLiteral("ImageFile"), PdmfmAppFolders::ProjectLocation, QStringLiteral("Image/a.png"));
        files->addFile(QStringLiteral("ShapeFile"), PdmfmAppFolders::LinkedLocation, path("fora/b.shp"));
        auto *tagCurve = qobject_cast<PdmTextCurve *>(files->registryGroup()->curve(QStringLiteral("Tag")).data());
        tagCurve->replace(0, QStringLiteral("ft0003"));
        tagCurve->replace(1, QStringLiteral("ft0120"));
        files->commitSave(false, path("prj"));
    }
    auto files = makeManager(false);
    QCOMPARE(files->files(0, QStringList()), QStringList({"ft0003", "ft0120"}));
    QCOMPARE(files->filePath(QStringLiteral("ft0003")), path("prj/Image/a.png"));
    QCOMPARE(files->filePath(QStringLiteral("ft0120")), path("fora/b.shp"));
    QString message;
    QVERIFY(tstFmWrite(path("prj/Image/c.png")));
    QCOMPARE(files->registerFile(path("prj/Image/c.png"), QStringLiteral("ImageFile"), &message),
             QStringLiteral("ft0121"));
}

void TstPdmfmFileManager::loadRefusesBadRows_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<double>("location");
    QTest::addColumn<QString>("error");
    QTest::newRow("location 3") << "ft0002" << "a.png" << 3.0 << "Erro decodificando localização do arquivo ft0002 (1)";
    QTest::newRow("duplicate tag") << "ft0001" << "a.png" << 1.0
                                   << "Tags duplicados encontrados ao carregar lista de arquivos do projeto(ft0001)";
    QTest::newRow("tag in capitals") << "FT0002" << "a.png" << 1.0 << "Formato de tag inválido: (FT0002)";
    QTest::newRow("letters after ft") << "ftx2" << "a.png" << 1.0 << "Formato de tag inválido: (ftx2)";
    QTest::newRow("outside the folder") << "ft0002" << "../../victim.txt" << 1.0
                                        << "Caminho inválido para o arquivo ft0002 (../../victim.txt)";
    QTest::newRow("absolute in the folder") << "ft0002" << "/tmp/victim.txt" << 1.0
                                            << "Caminho inválido para o arquivo ft0002 (/tmp/victim.txt)";
    QTest::newRow("user folder escape") << "ft0002" << "../victim.txt" << 2.0
                                        << "Caminho inválido para o arquivo ft0002 (../victim.txt)";
}

// A crafted second row stops the load with its message; the file it names is never touched,
// not by a later save nor by the close.
void TstPdmfmFileManager::loadRefusesBadRows()
{
    QFETCH(QString, tag);
    QFETCH(QString, stored);
    QFETCH(double, location);
    QFETCH(QString, error);
    QVERIFY(tstFmWrite(path("victim.txt"), "keep"));
    {
        auto files = makeManager();
        for (const QString &t : files->files(0, QStringList()))
            files->removeFile(t, false);
        files->addFile(QStringLiteral("ImageFile"), PdmfmAppFolders::ProjectLocation, QStringLiteral("a.png"));
        files->addFile(QStringLiteral("ImageFile"), PdmfmAppFolders::ProjectLocation, QStringLiteral("b.png"));
        const PdmSharedCurveGroup group = files->registryGroup();
        auto *tagCurve = qobject_cast<PdmTextCurve *>(group->curve(QStringLiteral("Tag")).data());
        tagCurve->replace(0, QStringLiteral("ft0001"));
        tagCurve->replace(1, tag);
        qobject_cast<PdmTextCurve *>(group->curve(QStringLiteral("Path")).data())->replace(1, stored);
        qobject_cast<PdmNumericCurve *>(group->curve(QStringLiteral("Loc")).data())->replace(1, location);
        files->commitSave(false, path("prj"));
    }
    auto files = std::make_unique<PdmfmFileManager>(m_project, m_dm.get(), m_folders.get());
    QString message;
    QVERIFY(!files->setupComponent(false, path("prj"), message));
    QCOMPARE(message, error);
    files->commitSave(false, path("prj"));
    files.reset();
    QCOMPARE(QFileInfo(path("victim.txt")).size(), 4);
}

void TstPdmfmFileManager::deferredDeletes_data()
{
    // Steps: copy (a file copied in), existing (a file there before), remove, removeNow, again
    // (registered again), save, saveAs; the close follows the last step.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("inOldFolder");
    QTest::addColumn<bool>("inNewFolder");
    QTest::newRow("copied in, closed unsaved") << QStringList{"copy"} << false << false;
    QTest::newRow("copied in, saved") << QStringList{"copy", "save"} << true << false;
    QTest::newRow("copied in, removed, saved") << QStringList{"copy", "remove", "save"} << false << false;
    QTest::newRow("copied in, removed, closed unsaved") << QStringList{"copy", "remove"} << false << false;
    QTest::newRow("copied in, removed now, saved") << QStringList{"copy", "removeNow", "save"} << false << false;
    QTest::newRow("there before, removed, closed unsaved") << QStringList{"existing", "remove"} << true << false;
    QTest::newRow("there before, removed, saved") << QStringList{"existing", "remove", "save"} << false << false;
    QTest::newRow("there before, removed, again, saved")
        << QStringList{"existing", "remove", "again", "save"} << true << false;
    QTest::newRow("copied in, saved as") << QStringList{"copy", "saveAs"} << false << true;
    QTest::newRow("copied in, saved, saved as") << QStringList{"copy", "save", "saveAs"} << true << true;
    QTest::newRow("there before, saved as") << QStringList{"existing", "saveAs"} << true << true;
    QTest::newRow("copied in, removed, saved as") << QStringList{"copy", "remove", "saveAs"} << false << false;
    QTest::newRow("saved as, copied in, closed unsaved") << QStringList{"saveAs", "copy"} << false << false;
}

void TstPdmfmFileManager::deferredDeletes()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, inOldFolder);
    QFETCH(bool, inNewFolder);
    const QString oldFile = path("prj/Image/a.png");
    const QString newFile = path("novo/Image/a.png");
    auto files = makeManager();
    QString tag;
    QString message;
    QString folder = path("prj");
    for (const QString &step : std::as_const(steps)) {
        const QString file = folder + QStringLiteral("/Image/a.png");
        if (step == QLatin1String("copy") || step == QLatin1String("existing")) {
            QVERIFY(tstFmWrite(file));
            tag = files->registerFile(file, QStringLiteral("ImageFile"), &message, step == QLatin1String("copy"));
            QVERIFY2(!tag.isEmpty(), qPrintable(message));
        } else if (step == QLatin1String("remove") || step == QLatin1String("removeNow")) {
            QVERIFY(files->removeFile(tag, step == QLatin1String("removeNow")));
            if (step == QLatin1String("removeNow"))
                QVERIFY(!QFileInfo::exists(file));
        } else if (step == QLatin1String("again")) {
            tag = files->registerFile(file, QStringLiteral("ImageFile"), &message, false);
            QVERIFY2(!tag.isEmpty(), qPrintable(message));
        } else if (step == QLatin1String("save")) {
            files->commitSave(false, folder);
        } else if (step == QLatin1String("saveAs")) {
            QStringList created;
            QList<PdmfmFileEntry> saved;
            bool folderCreated = false, cancelled = false;
            QVERIFY2(files->copyForSaveAs(path("novo"), false, false, created, saved, folderCreated, cancelled, message),
                     qPrintable(message));
            QVERIFY(folderCreated);
            files->commitSave(true, path("novo"));
            QCOMPARE(files->projectDir, path("novo"));
            folder = path("novo");
        }
    }
    files.reset();
    QCOMPARE(QFileInfo::exists(oldFile), inOldFolder);
    QCOMPARE(QFileInfo::exists(newFile), inNewFolder);
    QCOMPARE(QFileInfo::exists(path("victim.txt")), false);
}

void TstPdmfmFileManager::saveAsCopiesTheFiles_data()
{
    QTest::addColumn<bool>("linked");
    QTest::addColumn<bool>("user");
    QTest::newRow("project files only") << false << false;
    QTest::newRow("with linked files") << true << false;
    QTest::newRow("with user files") << false << true;
    QTest::newRow("with both") << true << true;
}

// A project, a user-folder and a linked file; the save as copies what the options say and
// moves those entries into the new folder; the undo puts them back.
void TstPdmfmFileManager::saveAsCopiesTheFiles()
{
    QFETCH(bool, linked);
    QFETCH(bool, user);
    auto files = makeManager();
    QString message;
    QVERIFY(tstFmWrite(path("prj/Image/p.png"), "project"));
    QVERIFY(tstFmWrite(path("user/Image/u.png"), "user"));
    QVERIFY(tstFmWrite(path("fora/l.shp"), "linked"));
    const QString p = files->registerFile(path("prj/Image/p.png"), QStringLiteral("ImageFile"), &message);
    const QString u = files->registerFile(path("user/Image/u.png"), QStringLiteral("ImageFile"), &message);
    const QString l = files->registerFile(path("fora/l.shp"), QStringLiteral("ShapeFile"), &message);
    QCOMPARE(files->entry(u)->location, int(PdmfmAppFolders::UserLocation));
    QCOMPARE(files->entry(l)->location, int(PdmfmAppFolders::LinkedLocation));
    QStringList created;
    QList<PdmfmFileEntry> saved;
    bool folderCreated = false, cancelled = false;
    QVERIFY2(files->copyForSaveAs(path("novo"), linked, user, created, saved, folderCreated, cancelled, message),
             qPrintable(message));
    QStringList expected{path("novo/Image/p.png")};
    if (user)
        expected << path("novo/Image/u.png");
    if (linked)
        expected << path("novo/GeoData/l.shp");
    QCOMPARE(created, expected);
    QCOMPARE(saved.size(), int(linked) + int(user));
    QCOMPARE(files->entry(u)->location, int(user ? PdmfmAppFolders::ProjectLocation : PdmfmAppFolders::UserLocation));
    QCOMPARE(files->entry(u)->path, user ? QStringLiteral("Image/u.png") : QStringLiteral("Image/u.png"));
    QCOMPARE(files->entry(l)->location,
             int(linked ? PdmfmAppFolders::ProjectLocation : PdmfmAppFolders::LinkedLocation));
    if (linked)
        QCOMPARE(files->entry(l)->path, QStringLiteral("GeoData/l.shp"));
    // The sources stay.
    QVERIFY(QFileInfo::exists(path("user/Image/u.png")) && QFileInfo::exists(path("fora/l.shp")));
    files->undoSaveAs(saved);
    QCOMPARE(files->entry(u)->location, int(PdmfmAppFolders::UserLocation));
    QCOMPARE(files->entry(l)->location, int(PdmfmAppFolders::LinkedLocation));
    QCOMPARE(files->filePath(l), path("fora/l.shp"));
    auto *locCurve = qobject_cast<PdmNumericCurve *>(files->registryGroup()->curve(QStringLiteral("Loc")).data());
    QCOMPARE(locCurve->value(files->entry(l)->row->row()), 8.0);
}

// A copy that cannot be made fails the save as and leaves every entry as it was; the copies
// made are listed for the caller to delete.
void TstPdmfmFileManager::failedSaveAsChangesNoEntry()
{
    auto files = makeManager();
    QString message;
    QVERIFY(tstFmWrite(path("prj/Image/p.png")));
    QVERIFY(tstFmWrite(path("fora/l.shp")));
    files->registerFile(path("prj/Image/p.png"), QStringLiteral("ImageFile"), &message);
    const QString l = files->registerFile(path("fora/l.shp"), QStringLiteral("ShapeFile"), &message);
    // A folder where the linked file's copy should go.
    QVERIFY(QDir().mkpath(path("novo/GeoData/l.shp")));
    QStringList created;
    QList<PdmfmFileEntry> saved;
    bool folderCreated = true, cancelled = true;
    QVERIFY(!files->copyForSaveAs(path("novo"), true, false, created, saved, folderCreated, cancelled, message));
    QVERIFY(!folderCreated);
    QVERIFY(!cancelled);
    QCOMPARE(message, QStringLiteral("Erro criando arquivo '%1'.").arg(path("novo/GeoData/l.shp")));
    QCOMPARE(created, QStringList{path("novo/Image/p.png")});
    QVERIFY(saved.isEmpty());
    QCOMPARE(files->entry(l)->location, int(PdmfmAppFolders::LinkedLocation));
    // The caller removes the copies; the folders the save as made inside the folder that was
    // there go with them, and what was there stays.
    for (const QString &file : created)
        QVERIFY(QFile::remove(file));
    files->undoSaveAs(saved);
    QStringList left;
    QDirIterator it(path("novo"), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        left << it.next();
    left.sort();
    QCOMPARE(left, (QStringList{path("novo/GeoData"), path("novo/GeoData/l.shp")}));
}

// Two linked files of one name go to two names in the project folder, and the file already
// there is not written over.
void TstPdmfmFileManager::saveAsGivesEveryFileItsOwnName_data()
{
    QTest::addColumn<QString>("other");     // the second file, relative to the test folder
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("ownPath");   // the project file it meets, relative to prj
    QTest::addColumn<QString>("newPath");   // where the second file's copy goes, relative to novo
    QTest::newRow("linked file of a project file's name and kind")
        << "fora/poco.shp" << "ShapeFile" << "GeoData/poco.shp" << "GeoData/poco_01.shp";
    QTest::newRow("user file at a project file's relative path")
        << "user/Image/p.png" << "ImageFile" << "Image/p.png" << "Image/p_01.png";
}

// Two registered files bound for one place in the new folder: the project's own keeps its
// name, the other takes a numbered free one, and each entry names its own copy.
void TstPdmfmFileManager::saveAsGivesEveryFileItsOwnName()
{
    QFETCH(QString, other);
    QFETCH(QString, kind);
    QFETCH(QString, ownPath);
    QFETCH(QString, newPath);
    auto files = makeManager();
    QString message;
    QVERIFY(tstFmWrite(path(QStringLiteral("prj/") + ownPath), "project"));
    QVERIFY(tstFmWrite(path(other), "other"));
    const QString own = files->registerFile(path(QStringLiteral("prj/") + ownPath), kind, &message);
    const QString second = files->registerFile(path(other), kind, &message);
    QVERIFY2(!own.isEmpty() && !second.isEmpty(), qPrintable(message));
    QVERIFY(files->entry(second)->location != int(PdmfmAppFolders::ProjectLocation));
    QStringList created;
    QList<PdmfmFileEntry> saved;
    bool folderCreated = false, cancelled = false;
    QVERIFY2(files->copyForSaveAs(path("novo"), true, true, created, saved, folderCreated, cancelled, message),
             qPrintable(message));
    QCOMPARE(created, (QStringList{path(QStringLiteral("novo/") + ownPath), path(QStringLiteral("novo/") + newPath)}));
    QFile ownCopy(path(QStringLiteral("novo/") + ownPath));
    QVERIFY(ownCopy.open(QIODevice::ReadOnly));
    QCOMPARE(ownCopy.readAll(), QByteArray("project"));
    QFile otherCopy(path(QStringLiteral("novo/") + newPath));
    QVERIFY(otherCopy.open(QIODevice::ReadOnly));
    QCOMPARE(otherCopy.readAll(), QByteArray("other"));
    QCOMPARE(files->entry(own)->path, ownPath);
    QCOMPARE(files->entry(second)->path, newPath);
    QCOMPARE(files->entry(second)->location, int(PdmfmAppFolders::ProjectLocation));
}

void TstPdmfmFileManager::copyToProjectGivesEveryFileItsOwnName()
{
    auto files = makeManager();
    QString message;
    QVERIFY(tstFmWrite(path("um/poco.shp"), "um"));
    QVERIFY(tstFmWrite(path("dois/poco.shp"), "dois"));
    QVERIFY(tstFmWrite(path("prj/GeoData/poco.shp"), "ja"));
    const QString a = files->registerFile(path("um/poco.shp"), QStringLiteral("ShapeFile"), &message);
    const QString b = files->registerFile(path("dois/poco.shp"), QStringLiteral("ShapeFile"), &message);
    QStringList created;
    bool cancelled = false;
    QVERIFY2(files->copyToProject(QStringList{a, b}, created, cancelled, message), qPrintable(message));
    QCOMPARE(created, QStringList({path("prj/GeoData/poco_01.shp"), path("prj/GeoData/poco_02.shp")}));
    QCOMPARE(files->entry(a)->path, QStringLiteral("GeoData/poco_01.shp"));
    QCOMPARE(files->entry(b)->path, QStringLiteral("GeoData/poco_02.shp"));
    QFile ja(path("prj/GeoData/poco.shp"));
    QVERIFY(ja.open(QIODevice::ReadOnly));
    QCOMPARE(ja.readAll(), QByteArray("ja"));
}

void TstPdmfmFileManager::uniqueFileName_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("expected");
    QTest::newRow("free") << QStringList() << "a.tar.gz" << 2 << "a.tar.gz";
    QTest::newRow("refuse") << QStringList{"a.png"} << "a.png" << 0 << "";
    QTest::newRow("keep") << QStringList{"a.png"} << "a.png" << 1 << "a.png";
    QTest::newRow("double suffix") << QStringList{"a.tar.gz"} << "a.tar.gz" << 2 << "a_01.tar.gz";
    QTest::newRow("next free") << QStringList{"a.tar.gz", "a_01.tar.gz"} << "a.tar.gz" << 2 << "a_02.tar.gz";
    QTest::newRow("no dot") << QStringList{"a"} << "a" << 3 << "a_01.";
}

void TstPdmfmFileManager::uniqueFileName()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, name);
    QFETCH(int, mode);
    QFETCH(QString, expected);
    for (const QString &file : existing)
        QVERIFY(tstFmWrite(path("u/" + file)));
    QDir().mkpath(path("u"));
    QString message;
    const QString got = PdmfmFileManager::uniqueFileName(path("u/" + name), mode, message);
    QCOMPARE(got, expected.isEmpty() ? QString() : path("u/" + expected));
    QCOMPARE(message.isEmpty(), !expected.isEmpty());
}

// On this file system two spellings are two files: the project folder spelled in other letters
// is another folder, and a name in other letters is another file.
void TstPdmfmFileManager::letterCaseCounts()
{
    auto files = makeManager();
    QString message;
    QVERIFY(tstFmWrite(path("prj/Image/a.png")));
    QVERIFY(tstFmWrite(path("prj/Image/A.png")));
    QVERIFY(tstFmWrite(path("PRJ/Image/a.png")));
    QVERIFY(!files->registerFile(path("prj/Image/a.png"), QStringLiteral("ImageFile"), &message).isEmpty());
    QVERIFY(!files->registerFile(path("prj/Image/A.png"), QStringLiteral("ImageFile"), &message).isEmpty());
    QVERIFY(files->registerFile(path("prj/Image/a.png"), QStringLiteral("ImageFile"), &message).isEmpty());
    QCOMPARE(message, QStringLiteral("Arquivo (%1) já se encontra cadastrado no projeto").arg(path("prj/Image/a.png")));
    const QString other = files->registerFile(path("PRJ/Image/a.png"), QStringLiteral("ImageFile"), &message);
    QCOMPARE(files->entry(other)->location, int(PdmfmAppFolders::LinkedLocation));
}

void TstPdmfmFileManager::oneFileIsRegisteredOnce_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("same path") << "fora/a.shp" << "fora/a.shp" << false;
    QTest::newRow("through a linked folder") << "fora/a.shp" << "atalho/a.shp" << false;
    QTest::newRow("a link to the file") << "fora/a.shp" << "fora/ligado.shp" << false;
    QTest::newRow("the link first") << "fora/ligado.shp" << "fora/a.shp" << false;
    QTest::newRow("a missing file through a linked folder") << "fora/x.shp" << "atalho/x.shp" << false;
    QTest::newRow("a missing file after an existing one") << "fora/a.shp" << "fora/x.shp" << true;
    QTest::newRow("a hard link is another name") << "fora/a.shp" << "fora/h.shp" << true;
    QTest::newRow("another file") << "fora/a.shp" << "fora/b.shp" << true;
}

// One file under two spellings (links, a linked folder) is registered once, found among
// entries of other locations and other files.
void TstPdmfmFileManager::oneFileIsRegisteredOnce()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, accepted);
    QVERIFY(tstFmWrite(path("fora/a.shp")));
    QVERIFY(tstFmWrite(path("fora/b.shp")));
    QVERIFY(QFile::link(path("fora"), path("atalho")));
    QVERIFY(QFile::link(path("fora/a.shp"), path("fora/ligado.shp")));
    QVERIFY(::link(QFile::encodeName(path("fora/a.shp")).constData(), QFile::encodeName(path("fora/h.shp")).constData())
            == 0);
    auto files = makeManager();
    QString message;
    QVERIFY(tstFmWrite(path("prj/Image/p.png")));
    QVERIFY2(!files->registerFile(path("prj/Image/p.png"), QStringLiteral("ImageFile"), &message).isEmpty(),
             qPrintable(message));
    QVERIFY2(!files->registerFile(path(first), QStringLiteral("ShapeFile"), &message).isEmpty(), qPrintable(message));
    // Moving another entry onto the second spelling is checked the same way.
    const QString other = files->registerFile(path("fora/outro.shp"), QStringLiteral("ShapeFile"), &message);
    QVERIFY2(!other.isEmpty(), qPrintable(message));
    QCOMPARE(files->relocateFile(other, path(second), message), accepted);
    QVERIFY2(files->relocateFile(other, path("fora/outro.shp"), message), qPrintable(message));
    const QString tag = files->registerFile(path(second), QStringLiteral("ShapeFile"), &message);
    QCOMPARE(!tag.isEmpty(), accepted);
    if (!accepted)
        QCOMPARE(message, QStringLiteral("Arquivo (%1) já se encontra cadastrado no projeto").arg(path(second)));
}

QTEST_MAIN(TstPdmfmFileManager)
#include "tst_pdmfmFileManager.moc"
