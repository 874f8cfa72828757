// The project's pattern files: the three folders and their precedence, writing and
// registration, and the toolkit patterns the displays paint with.
#include "lithologyManager.h"
#include "lithologyManagerDlg.h"
#include "lithologyPromptRecorder.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmQuery.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmfmAppFolders.h"
#include "pdmfmFileManager.h"
#include "settingsSandbox.h"
#include "sgPattern.h"

#include <QDir>
#include <QFile>
#include <QPixmapCache>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Creates the parent folder first, because QImage::save() makes no folders and the tests' Patterns
// folders do not exist beforehand. One flat colour fills the image, so a test that puts the same
// pattern name in several folders can tell from the colour which file was read.
void tstPng(const QString &path, QRgb colour)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage image(2, 2, QImage::Format_ARGB32);
    image.fill(colour);
    image.save(path, "PNG");
}

// Gives an empty array when the file cannot be opened, the same result as for an empty file.
// Callers compare two of these results, so they also need to know that the file was there.
QByteArray tstBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A catalogue whose mapping tables cannot be stored: the last store of an Ok fails.
struct TstFailingMappings : LithologyManager
{
    using LithologyManager::LithologyManager;
    // Appends to the message instead of replacing it, so what earlier steps reported stays. The
    // tests look for "falhou" in the last prompt to tell this failure from another one.
    bool saveMappingTables(QString &error) override
    {
        error += QStringLiteral("falhou");
        return false;
    }
};

} // namespace

// Each test works in a temporary folder of its own with three places for patterns: app (the
// installation), user and prj (the project), each with a "Patterns" folder below it. Tests check
// the files on disk, the file manager's registry and the catalogue in memory separately, since a
// failed commit may treat each of them differently.
class TstLithologyProjectPatterns : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void folderPrecedence();
    void uncreatableProjectFolder();
    void savingWritesAndRegisters();
    void tagsOfExactlyTheFile();
    void toolkitPatterns();
    void removedPatternsLeaveTheirFiles();
    void userPatternFileGoesOnlyWhenAsked_data();
    void userPatternFileGoesOnlyWhenAsked();
    void failedOkDeletesNoPatternFile();
    void failedStoreDeletesNoPatternFile();
    void unwritablePatternFolderStoresNothing();
    void failedOkPutsPatternFilesBack();

private:
    // Resolves against this test's temporary folder, so it may be called only between init() and
    // cleanup(); outside them m_dir is null.
    QString path(const QString &relative) const { return m_dir->filePath(relative); }
    // failingMappings: a TstFailingMappings.
    LithologyManager *makeManager(bool withFiles = false, bool failingMappings = false);
    // Patterns "velho" and "fica" of the project folder and "meu" of the user's, written and
    // registered, and lithology 1 drawn with "fica".
    LithologyManager *makeStoredManager(bool failingMappings = false);
    // Reads the project's stored table and not the manager, so a test can tell what was stored
    // from what has merely been changed in memory.
    QString storedName(int id) const;

    TestSettingsSandbox m_sandbox;
    // Filled in this order by init() and makeManager(), and released in reverse by cleanup(),
    // because the later objects are given plain pointers to the earlier ones.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PdmfmAppFolders> m_folders;
    std::unique_ptr<PdmDataManager> m_dm;
    PdmSharedProject m_project;
    // Stays null unless makeManager() is called with files; the manager is then set up without a
    // registry.
    std::unique_ptr<PdmfmFileManager> m_files;
    // Owns what makeManager() hands out as a plain pointer. A test must not delete that pointer,
    // nor use it after another makeManager() call or after resetting this member.
    std::unique_ptr<LithologyManager> m_manager;
};

void TstLithologyProjectPatterns::initTestCase()
{
    // init() writes "userPath" through QSettings, so the run must stop here if the sandbox does
    // not hold the settings store. A failure in initTestCase() keeps Qt Test from running the
    // tests that follow.
    QVERIFY(m_sandbox.holdsStore());
}

void TstLithologyProjectPatterns::init()
{
    // A new folder for each test: a pattern file left by one test would otherwise be loaded by the
    // next one and change which copy wins.
    m_dir = std::make_unique<QTemporaryDir>();
    QDir().mkpath(path(QStringLiteral("app/config")));
    QDir().mkpath(path(QStringLiteral("user")));
    QDir().mkpath(path(QStringLiteral("prj")));
    // Has to be set before the folders are set up below, as the tests expect the user's patterns
    // under this test's own folder.
    QSettings().setValue(QStringLiteral("userPath"), path(QStringLiteral("user")));
    m_folders = std::make_unique<PdmfmAppFolders>(path(QStringLiteral("app")));
    // "LitoPattern" is also the type name with which the tests ask the file manager for the
    // registered pattern files, so the two spellings must stay the same.
    m_folders->registerFileType(QStringLiteral("LitoPattern"), QStringLiteral("Padrão litológico"), QStringLiteral("Patterns"),
                                QString(), PdmfmAppFolders::ProjectLocation, QString());
    QString message;
    QVERIFY2(m_folders->findConfigDir(path(QStringLiteral("app/config")), message), qPrintable(message));
    QVERIFY2(m_folders->setupUserDir(QSet<QString>(), message), qPrintable(message));
    m_dm = std::make_unique<PdmDataManager>();
    m_project = m_dm->createShared(new PdmProject());
}

void TstLithologyProjectPatterns::cleanup()
{
    // Users go before what they use: the manager holds pointers to the file manager, the data
    // manager and the folders, and the file manager to the last two. The temporary folder goes
    // last, since its destructor deletes the files on disk.
    m_manager.reset();
    m_files.reset();
    m_project.reset();
    m_dm.reset();
    m_folders.reset();
    m_dir.reset();
}

LithologyManager *TstLithologyProjectPatterns::makeManager(bool withFiles, bool failingMappings)
{
    // The file manager must exist before the manager is set up further down, because
    // setupComponent() receives it as a pointer.
    if (withFiles) {
        m_files = std::make_unique<PdmfmFileManager>(m_project, m_dm.get(), m_folders.get());
        QString message;
        // QVERIFY returns without a value and so cannot stand in a function that returns a
        // pointer. The failure is printed instead, and the checks of the calling test show its
        // effect.
        if (!m_files->setupComponent(true, path(QStringLiteral("prj")), message))
            qWarning("%s", qPrintable(message));
    }
    m_manager.reset(failingMappings ? new TstFailingMappings(m_dm.get()) : new LithologyManager(m_dm.get()));
    // Filled but not looked at: missing configuration files leave messages here, which is the
    // normal state for these tests.
    QString error;
    // No configuration files: the defaults give an empty catalogue and the folders' patterns.
    m_manager->setupComponent(m_project, m_files.get(), m_folders.get(), path(QStringLiteral("prj")), true, error);
    return m_manager.get();
}

void TstLithologyProjectPatterns::folderPrecedence()
{
    // Six files for three names. "a" is in all three folders, "b" in the project's and the
    // installation's, "c" in the installation's alone, so each name shows one step of the order:
    // user before project before installation.
    tstPng(path(QStringLiteral("user/Patterns/a.png")), 0xFFFF0000u);
    tstPng(path(QStringLiteral("prj/Patterns/a.png")), 0xFF00FF00u);
    tstPng(path(QStringLiteral("prj/Patterns/b.png")), 0xFF00FF00u);
    tstPng(path(QStringLiteral("app/Patterns/a.png")), 0xFF0000FFu);
    tstPng(path(QStringLiteral("app/Patterns/b.png")), 0xFF0000FFu);
    tstPng(path(QStringLiteral("app/Patterns/c.png")), 0xFF0000FFu);
    LithologyManager *manager = makeManager();
    QCOMPARE(manager->patterns().keys(), (QStringList{"a", "b", "c"}));
    QCOMPARE(manager->pattern(QStringLiteral("a"))->location(), QStringLiteral("usuário"));
    // Red is the colour of the user's copy (green is the project's, blue the installation's). This
    // shows that the pattern's content comes from the winning file, and not just its location
    // text.
    QCOMPARE(manager->pattern(QStringLiteral("a"))->color, QColor(Qt::red));
    QCOMPARE(manager->pattern(QStringLiteral("b"))->location(), QStringLiteral("projeto"));
    QCOMPARE(manager->pattern(QStringLiteral("c"))->location(), QStringLiteral("sistema"));
}

void TstLithologyProjectPatterns::uncreatableProjectFolder()
{
    tstPng(path(QStringLiteral("user/Patterns/a.png")), 0xFFFF0000u);
    // A plain file stands where the project folder should be. No "Patterns" folder can be made
    // below a file, whatever rights the account running the test has, which a write-protected
    // folder would not ensure.
    QFile blocker(path(QStringLiteral("blocked")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Not made by makeManager(), which passes the good project folder and drops the message that
    // this test checks.
    LithologyManager manager(m_dm.get());
    QString error;
    manager.setupComponent(m_project, nullptr, m_folders.get(), path(QStringLiteral("blocked")), false, error);
    QVERIFY2(error.contains(QStringLiteral("Erro obtendo diretório de padrões do projeto\n")), qPrintable(error));
    // The user's a.png is there and readable, yet it is not loaded: a failure at the project's
    // folder leaves the catalogue without any pattern.
    QVERIFY(manager.patterns().isEmpty());
}

void TstLithologyProjectPatterns::savingWritesAndRegisters()
{
    tstPng(path(QStringLiteral("app/Patterns/sys.png")), 0xFF0000FFu);
    // Read before the manager touches anything. The installation's pattern is repainted in memory
    // below, and its file must come out of the save with the same bytes.
    const QByteArray systemBytes = tstBytes(path(QStringLiteral("app/Patterns/sys.png")));
    LithologyManager *manager = makeManager(true);
    manager->pattern(QStringLiteral("sys"))->image().fill(Qt::yellow);
    auto *own = new LithologyPattern(QStringLiteral("meu"), false);
    own->setLocation(LithologyManagerBase::locationText(LithologyManagerBase::projectLocation));
    own->image().fill(Qt::green);
    manager->addPattern(own, false);
    // No image is painted here, unlike in "meu"; saving must still produce a file for a newly made
    // pattern.
    auto *mine = new LithologyPattern(QStringLiteral("pessoal"), false);
    mine->setLocation(LithologyManagerBase::locationText(LithologyManagerBase::userLocation));
    manager->addPattern(mine, false);
    // The second argument makes this the reserved pattern. It gets neither a file nor a tag, but
    // it does get a toolkit pattern.
    manager->addPattern(new LithologyPattern(QStringLiteral("misturado"), true), false);
    QSignalSpy saved(manager, &LithologyManager::patternsSaved);
    QSignalSpy updated(manager, &LithologyManagerBase::patternsUpdated);
    QString error;
    // An empty list of names stands for the whole catalogue. The second save below passes a single
    // name instead.
    QVERIFY2(manager->savePatterns(QStringList(), error), qPrintable(error));
    // One signal of each kind for the whole save, not one for each pattern written.
    QCOMPARE(saved.count(), 1);
    QCOMPARE(updated.count(), 1);
    QVERIFY(QFile::exists(path(QStringLiteral("prj/Patterns/meu.png"))));
    QVERIFY(QFile::exists(path(QStringLiteral("user/Patterns/pessoal.png"))));
    QVERIFY(!QFile::exists(path(QStringLiteral("prj/Patterns/misturado.png"))));
    QCOMPARE(tstBytes(path(QStringLiteral("app/Patterns/sys.png"))), systemBytes);
    // Registered, the installation's too; the reserved one is not.
    QVERIFY(!manager->pattern(QStringLiteral("meu"))->tag().isEmpty());
    QVERIFY(!manager->pattern(QStringLiteral("sys"))->tag().isEmpty());
    QVERIFY(manager->patterns().value(QStringLiteral("misturado"))->tag().isEmpty());
    // The toolkit patterns follow without another call.
    QCOMPARE(int(manager->patternTable()->size()), 4);
    // 0xFF00FF00 is opaque green in ARGB order, the colour "meu" was filled with.
    QCOMPARE(manager->patternTable()->at("meu")->pixels()[0], 0xFF00FF00u);

    // A name that would leave the folder is refused and fails the save.
    auto *escape = new LithologyPattern(QStringLiteral("../fora"), false);
    escape->setLocation(LithologyManagerBase::locationText(LithologyManagerBase::projectLocation));
    manager->addPattern(escape, false);
    error.clear();
    QVERIFY(!manager->savePatterns(QStringList{QStringLiteral("../fora")}, error));
    QVERIFY(error.contains(QStringLiteral("../fora")));
    // Seen from prj/Patterns, "../fora" with the suffix ".png" would end up as prj/fora.png.
    QVERIFY(!QFile::exists(path(QStringLiteral("prj/fora.png"))));
}

// A pattern removed or renamed in the dialogs goes at the commit: its file and its entry of the
// registry, so that it does not come back at the next opening; the installation's file stays.
void TstLithologyProjectPatterns::removedPatternsLeaveTheirFiles()
{
    tstPng(path(QStringLiteral("app/Patterns/sys.png")), 0xFF0000FFu);
    LithologyManager *manager = makeManager(true);
    for (const char *name : {"velho", "fica", "meu"}) {
        auto *own = new LithologyPattern(QLatin1String(name), false);
        own->setLocation(LithologyManagerBase::locationText(QLatin1String(name) == QLatin1String("meu")
                                                                ? LithologyManagerBase::userLocation
                                                                : LithologyManagerBase::projectLocation));
        manager->addPattern(own, false);
    }
    QString error;
    QVERIFY2(manager->savePatterns(QStringList(), error), qPrintable(error));
    // Kept now, because the catalogue can no longer be asked for it once the pattern is removed,
    // and the registry is checked by tag.
    const QString tag = manager->pattern(QStringLiteral("velho"))->tag();
    QVERIFY(!tag.isEmpty());
    // Copies, not pointers: removePattern() takes the patterns out of the catalogue, while
    // removePatternFiles() still has to be told which ones went.
    const LithologyPattern gone = *manager->pattern(QStringLiteral("velho"));
    const LithologyPattern system = *manager->pattern(QStringLiteral("sys"));
    const LithologyPattern user = *manager->pattern(QStringLiteral("meu"));
    QVERIFY(QFile::exists(path(QStringLiteral("user/Patterns/meu.png"))));
    QVERIFY(manager->removePattern(QStringLiteral("meu")));
    QVERIFY(manager->removePattern(QStringLiteral("velho")));
    QVERIFY(manager->removePattern(QStringLiteral("sys")));
    // One call covers the three locations. It succeeds even though the installation's pattern is
    // in the list, whose file is then left alone.
    QVERIFY2(manager->removePatternFiles({gone, system, user}, error), qPrintable(error));
    // The user's file is gone at this point already, before commitSave(); the project's file has
    // to wait for that call.
    QVERIFY(!QFile::exists(path(QStringLiteral("user/Patterns/meu.png"))));
    // The registry deletes a project file with the project's save.
    QVERIFY(!m_files->files(0, QStringList{QStringLiteral("LitoPattern")}).contains(tag));
    m_files->commitSave(false, QString());
    QVERIFY(!QFile::exists(path(QStringLiteral("prj/Patterns/velho.png"))));
    QVERIFY(QFile::exists(path(QStringLiteral("prj/Patterns/fica.png"))));
    QVERIFY(QFile::exists(path(QStringLiteral("app/Patterns/sys.png"))));
    QVERIFY(!m_files->files(0, QStringList{QStringLiteral("LitoPattern")}).contains(tag));
    // Reopened, the removed pattern does not come back.
    LithologyManager reopened(m_dm.get());
    reopened.setupComponent(m_project, m_files.get(), m_folders.get(), path(QStringLiteral("prj")), false, error);
    QVERIFY(!reopened.patterns().contains(QStringLiteral("velho")));
    QVERIFY(reopened.patterns().contains(QStringLiteral("fica")));
}

void TstLithologyProjectPatterns::tagsOfExactlyTheFile()
{
    LithologyManager *manager = makeManager(true);
    // "sand" is the beginning of "sandstone", so a lookup by part of the file name could give one
    // pattern the tag of the other.
    for (const char *name : {"sand", "sandstone"}) {
        auto *p = new LithologyPattern(QString::fromLatin1(name), false);
        p->setLocation(LithologyManagerBase::locationText(LithologyManagerBase::projectLocation));
        manager->addPattern(p, false);
    }
    QString error;
    QVERIFY(manager->savePatterns(QStringList(), error));
    const QString sand = manager->pattern(QStringLiteral("sand"))->tag();
    const QString sandstone = manager->pattern(QStringLiteral("sandstone"))->tag();
    QVERIFY(!sand.isEmpty() && !sandstone.isEmpty() && sand != sandstone);
    // Saved again, both files are registered already: each keeps the tag of its own file.
    QVERIFY(manager->savePatterns(QStringList(), error));
    QCOMPARE(manager->pattern(QStringLiteral("sand"))->tag(), sand);
    QCOMPARE(manager->pattern(QStringLiteral("sandstone"))->tag(), sandstone);
    // Two lithologies drawn with the same pattern: its file must still count as one entry in the
    // registry.
    manager->addLithology(Lithology(1, -1, QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("sand")), true);
    manager->addLithology(Lithology(2, -1, QStringLiteral("B"), QStringLiteral("b"), QStringLiteral("sand")), true);
    // Emptied in memory, so that the tag compared below has to come back from the registry.
    manager->pattern(QStringLiteral("sand"))->setTag(QString());
    QVERIFY(manager->loadRegisteredPatterns(error));
    QCOMPARE(manager->pattern(QStringLiteral("sand"))->tag(), sand);
    // Two files give two entries, even after two saves and a reload.
    QCOMPARE(m_files->files(0, QStringList{QStringLiteral("LitoPattern")}).size(), 2);
}

void TstLithologyProjectPatterns::toolkitPatterns()
{
    LithologyManager *manager = makeManager();
    // Four different pixels, so that a flip of the rows can be told from a swap of the columns.
    QImage image(2, 2, QImage::Format_ARGB32);
    image.setPixel(0, 0, 0xFF112233u); // top left
    image.setPixel(1, 0, 0xFF445566u);
    image.setPixel(0, 1, 0xFF778899u); // bottom left
    image.setPixel(1, 1, 0xFFAABBCCu);
    QMap<QString, LithologyPattern> patterns;
    LithologyPattern tile(QStringLiteral("tile"), false);
    tile.setImage(image);
    patterns.insert(tile.name(), tile);
    // No image is set on this one. It gives no toolkit pattern, which is why the table below holds
    // "tile" alone.
    LithologyPattern empty;
    patterns.insert(QStringLiteral("empty"), empty);
    manager->setPatterns(patterns);
    std::map<std::string, SgPattern *> *table = manager->patternTable();
    QCOMPARE(int(table->size()), 1);
    const SgPattern *sg = table->at("tile");
    QCOMPARE(sg->width(), 2);
    QCOMPARE(sg->pixels()[0], 0xFF778899u); // bottom row first
    // The toolkit's rows run upwards while QImage's run downwards. With a width of 2, index 3 is
    // row 1, column 1 from the bottom, which is the image's top right pixel (1, 0).
    QCOMPARE(sg->pixels()[3], 0xFF445566u);
    // Copied while the manager is alive, because sg must not be used once the manager is destroyed
    // below.
    const QString key = sg->cacheKey();
    QPixmap cached(2, 2);
    // Puts a pixmap under the pattern's key, as a display that painted with it might.
    QVERIFY(QPixmapCache::insert(key, cached));
    // Destroying the manager must also drop the cached pixmap of its patterns; a leftover entry
    // could otherwise be found again under the same key. The reset in cleanup() then meets a null
    // pointer, which does nothing.
    m_manager.reset();
    QPixmap found;
    QVERIFY(!QPixmapCache::find(key, &found));
}

LithologyManager *TstLithologyProjectPatterns::makeStoredManager(bool failingMappings)
{
    // Creates the file manager too, since the tests built on this state follow the registry
    // through commitSave().
    LithologyManager *manager = makeManager(true, failingMappings);
    for (const char *name : {"velho", "fica", "meu"}) {
        auto *own = new LithologyPattern(QLatin1String(name), false);
        own->setLocation(LithologyManagerBase::locationText(QLatin1String(name) == QLatin1String("meu")
                                                                ? LithologyManagerBase::userLocation
                                                                : LithologyManagerBase::projectLocation));
        own->image().fill(Qt::green);
        manager->addPattern(own, false);
    }
    // Gives the project a stored name to compare with: after a failed Ok, storedName(1) must still
    // be "Arenito".
    manager->addLithology(Lithology(1, -1, QStringLiteral("Arenito"), QStringLiteral("Ar"), QStringLiteral("fica")), true);
    QString error;
    // The table is stored only if the patterns could be saved, as || stops at the first failure.
    // With failingMappings this still succeeds, because the mapping tables are not stored here.
    if (!manager->savePatterns(QStringList(), error) || !manager->saveTable(QStringLiteral("LithologyTable"), error))
        qWarning("%s", qPrintable(error));
    return manager;
}

QString TstLithologyProjectPatterns::storedName(int id) const
{
    QString ignored;
    const PdmSharedCurveGroup group =
        PdmQuery::findProjectCurveGroup(m_project, m_dm.get(), QStringLiteral("LithologyTable"), &ignored);
    // A missing table, an index that is not numeric or a missing "Name" curve leaves one of these
    // pointers null. The loop then does not run, and the result is an empty string, as for an
    // unknown id.
    auto *ids = group ? qobject_cast<PdmNumericIndex *>(group->index().data()) : nullptr;
    auto *names = group ? qobject_cast<PdmTextCurve *>(group->curve(QStringLiteral("Name")).data()) : nullptr;
    for (qsizetype row = 0; ids && names && row < ids->size(); ++row) {
        if (ids->value(row) == id)
            return names->value(row);
    }
    return QString();
}

// Every project reads the user's pattern folder: a removed pattern's file there goes only after
// a question that names it; the project's own file goes with the project's save.
void TstLithologyProjectPatterns::userPatternFileGoesOnlyWhenAsked_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

void TstLithologyProjectPatterns::userPatternFileGoesOnlyWhenAsked()
{
    QFETCH(bool, yes);
    LithologyManager *manager = makeStoredManager();
    const QString user = path(QStringLiteral("user/Patterns/meu.png"));
    QVERIFY(QFile::exists(user));
    // Supplies the answers queued in "answers" and keeps the shown texts in "texts", so that no
    // message box waits for a click.
    LithologyPromptRecorder prompts;
    // Made before the patterns are removed, so that the removals count as changes made while the
    // dialog is open.
    LithologyManagerDlg dialog(manager);
    QVERIFY(manager->removePattern(QStringLiteral("meu")));
    QVERIFY(manager->removePattern(QStringLiteral("velho")));
    prompts.answers << (yes ? QMessageBox::Yes : QMessageBox::No);
    // Runs the slot by its name. The dialog lives in this thread, so the call returns after the
    // slot has finished and the results can be checked at once.
    QMetaObject::invokeMethod(&dialog, "on_okBtn_clicked");
    // Accepted in both rows: "No" keeps the file but does not stop the commit.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Two patterns were removed but one question is asked: "velho" belongs to the project, and its
    // file goes without one.
    QCOMPARE(prompts.texts.size(), 1);
    // The question shows the path with the platform's separators, so the expected text has to be
    // converted as well.
    QVERIFY2(prompts.texts.first().contains(QDir::toNativeSeparators(user)), qPrintable(prompts.texts.first()));
    QCOMPARE(QFile::exists(user), !yes);
    m_files->commitSave(false, QString());
    QVERIFY(!QFile::exists(path(QStringLiteral("prj/Patterns/velho.png"))));
    QVERIFY(QFile::exists(path(QStringLiteral("prj/Patterns/fica.png"))));
}

// A commit refused before its first store deletes no file, though the user said yes.
void TstLithologyProjectPatterns::failedOkDeletesNoPatternFile()
{
    LithologyManager *manager = makeStoredManager();
    LithologyPromptRecorder prompts;
    LithologyManagerDlg dialog(manager);
    // Shown, so that isVisible() can tell afterwards whether Ok left the dialog open.
    dialog.show();
    const QString velhoTag = manager->pattern(QStringLiteral("velho"))->tag();
    QVERIFY(manager->removePattern(QStringLiteral("meu")));
    QVERIFY(manager->removePattern(QStringLiteral("velho")));
    // This name is refused when the patterns are checked, which makes Ok fail while nothing has
    // been stored yet.
    auto *escape = new LithologyPattern(QStringLiteral("../fora"), false);
    escape->setLocation(LithologyManagerBase::locationText(LithologyManagerBase::projectLocation));
    manager->addPattern(escape, false);
    prompts.answers << QMessageBox::Yes;
    QMetaObject::invokeMethod(&dialog, "on_okBtn_clicked");
    QVERIFY(dialog.isVisible());
    QVERIFY2(prompts.texts.last().contains(QStringLiteral("../fora")), qPrintable(prompts.texts.join('|')));
    QVERIFY(QFile::exists(path(QStringLiteral("user/Patterns/meu.png"))));
    // Still registered, so the commitSave() below has no reason to delete the file.
    QVERIFY(m_files->files(0, QStringList{QStringLiteral("LitoPattern")}).contains(velhoTag));
    QMetaObject::invokeMethod(&dialog, "on_cancelBtn_clicked");
    m_files->commitSave(false, QString());
    QVERIFY(QFile::exists(path(QStringLiteral("prj/Patterns/velho.png"))));
    // Cancel has brought the removed pattern back into the catalogue.
    QVERIFY(manager->patterns().contains(QStringLiteral("meu")));
}

// The files of removed patterns go only once every store succeeded: a store that fails after
// the first has run leaves the project's file and the user's (though the user said yes).
void TstLithologyProjectPatterns::failedStoreDeletesNoPatternFile()
{
    // The failing manager: its mapping store returns false, while the lithology table can be
    // stored.
    LithologyManager *manager = makeStoredManager(true);
    const QString user = path(QStringLiteral("user/Patterns/meu.png"));
    const QString own = path(QStringLiteral("prj/Patterns/velho.png"));
    QVERIFY(QFile::exists(user));
    QVERIFY(QFile::exists(own));
    const QString velhoTag = manager->pattern(QStringLiteral("velho"))->tag();
    LithologyPromptRecorder prompts;
    LithologyManagerDlg dialog(manager);
    dialog.show();
    QVERIFY(manager->removePattern(QStringLiteral("meu")));
    QVERIFY(manager->removePattern(QStringLiteral("velho")));
    // This change gives the lithology table something to store, so that there is an earlier store
    // to undo when the mappings fail.
    manager->lithology(1).setName(QStringLiteral("Arenito grosso"));
    // Brings a mapping into the commit, whose store is the one that fails.
    manager->addMapping(LithologyMapping(QStringLiteral("campo")), true);
    prompts.answers << QMessageBox::Yes;
    QMetaObject::invokeMethod(&dialog, "on_okBtn_clicked");
    QVERIFY(dialog.isVisible());
    // The question about the user's file comes first, the failure message second.
    QCOMPARE(prompts.texts.size(), 2);
    QVERIFY2(prompts.texts.first().contains(QDir::toNativeSeparators(user)), qPrintable(prompts.texts.first()));
    QVERIFY2(prompts.texts.last().contains(QStringLiteral("falhou")), qPrintable(prompts.texts.last()));
    // The lithology table was stored, then put back.
    QCOMPARE(storedName(1), QStringLiteral("Arenito"));
    QVERIFY(QFile::exists(user));
    QVERIFY(m_files->files(0, QStringList{QStringLiteral("LitoPattern")}).contains(velhoTag));
    m_files->commitSave(false, QString());
    QVERIFY(QFile::exists(own));
}

// A pattern folder that cannot be written is found before anything is stored.
void TstLithologyProjectPatterns::unwritablePatternFolderStoresNothing()
{
    LithologyManager *manager = makeStoredManager();
    LithologyPromptRecorder prompts;
    LithologyManagerDlg dialog(manager);
    dialog.show();
    // The user's folder is a file now.
    QVERIFY(QDir(path(QStringLiteral("user/Patterns"))).removeRecursively());
    QFile blocker(path(QStringLiteral("user/Patterns")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A new pattern for the user's folder makes the commit need the place that is now blocked.
    auto *mine = new LithologyPattern(QStringLiteral("pessoal"), false);
    mine->setLocation(LithologyManagerBase::locationText(LithologyManagerBase::userLocation));
    manager->addPattern(mine, false);
    // Would reach the stored table if the folder were checked too late; the last line of the test
    // shows that it did not.
    manager->lithology(1).setName(QStringLiteral("Arenito grosso"));
    QMetaObject::invokeMethod(&dialog, "on_okBtn_clicked");
    QVERIFY(dialog.isVisible());
    QVERIFY2(prompts.texts.last().contains(QStringLiteral("pessoal")), qPrintable(prompts.texts.join('|')));
    QCOMPARE(storedName(1), QStringLiteral("Arenito"));
}

// A store that fails after the patterns were written puts their files back: an overwritten one
// gets its earlier content, a new one goes with its registry entry.
void TstLithologyProjectPatterns::failedOkPutsPatternFilesBack()
{
    LithologyManager *manager = makeManager(true, true);
    QString error;
    auto *fica = new LithologyPattern(QStringLiteral("fica"), false);
    fica->setLocation(LithologyManagerBase::locationText(LithologyManagerBase::projectLocation));
    fica->image().fill(Qt::green);
    manager->addPattern(fica, false);
    error.clear();
    QVERIFY2(manager->savePatterns(QStringList(), error), qPrintable(error));
    // The content and the number of registry entries after the last good save are what the failed
    // Ok has to restore.
    const QString ficaFile = path(QStringLiteral("prj/Patterns/fica.png"));
    const QByteArray ficaBytes = tstBytes(ficaFile);
    const int registered = int(m_files->files(0, QStringList{QStringLiteral("LitoPattern")}).size());
    LithologyPromptRecorder prompts;
    LithologyManagerDlg dialog(manager);
    dialog.show();
    // One pattern whose file gets overwritten and one whose file is new: the two cases are undone
    // in different ways.
    manager->pattern(QStringLiteral("fica"))->image().fill(Qt::red);
    auto *novo = new LithologyPattern(QStringLiteral("novo"), false);
    novo->setLocation(LithologyManagerBase::locationText(LithologyManagerBase::projectLocation));
    manager->addPattern(novo, false);
    manager->addMapping(LithologyMapping(QStringLiteral("campo")), true);
    QMetaObject::invokeMethod(&dialog, "on_okBtn_clicked");
    QVERIFY(dialog.isVisible());
    QVERIFY2(prompts.texts.last().contains(QStringLiteral("falhou")), qPrintable(prompts.texts.join('|')));
    // Compared byte for byte with the green image's file, so a leftover red one would show.
    QCOMPARE(tstBytes(ficaFile), ficaBytes);
    QVERIFY(!QFile::exists(path(QStringLiteral("prj/Patterns/novo.png"))));
    QCOMPARE(int(m_files->files(0, QStringList{QStringLiteral("LitoPattern")}).size()), registered);
}

// The dialogs and pixmaps need an application object, which this main creates. The .moc include
// after it supplies the meta-object code of a class declared in a .cpp file.
QTEST_MAIN(TstLithologyProjectPatterns)
#include "tst_lithologyProjectPatterns.moc"
