// Start-up of the display library: the configuration folder it keeps, the track kinds it
// registers, and the finder that looks for display scripts only inside that folder.
#include "pdmvBioStratTrack.h"
#include "pdmvDepthTrack.h"
#include "pdmvIhcTrack.h"
#include "pdmvImageTrack.h"
#include "pdmvInit.h"
#include "pdmvLayerTrack.h"
#include "pdmvLitoTrack.h"
#include "pdmvLogTrack.h"
#include "pdmvMarkerTrack.h"
#include "pdmvTrackFactory.h"

#include "luaRef.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
// The parent folder of path must exist already, because opening for writing creates the file but
// not its folders. A failed QVERIFY here records the failure and leaves only this helper, so the
// caller carries on with its next line.
void pdmvInitWrite(const QString &path, const QByteArray &text = "return {}\n")
{
    // The file is flushed and closed when this object goes out of scope, so the text is on disk by
    // the time the caller goes on.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}
} // namespace

// Qt Test runs the slots in the order they are declared. A successful start-up outlasts the test
// function that made it, so a test needing the unregistered state has to stay ahead of those that
// call PdmvInit with a real folder.
class TstPdmvInit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs first: nothing is registered and no folder is kept yet.
    void missingFolderFailsAndRegistersNothing();
    void eightKindsRegisteredInOrder_data();
    void eightKindsRegisteredInOrder();
    void finderLooksOnlyInTheFolder_data();
    void finderLooksOnlyInTheFolder();

private:
    // Both folders exist from construction of the test object and are deleted with it. This one
    // holds the configuration tree; the other becomes the process's current folder.
    QTemporaryDir m_dir;
    QTemporaryDir m_workDir;
};

void TstPdmvInit::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_workDir.isValid());
    // Creates config and config/sub in one call; the writes below need both.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("config/sub")));
    pdmvInitWrite(m_dir.filePath(QStringLiteral("config/displayFunctions.lua")));
    pdmvInitWrite(m_dir.filePath(QStringLiteral("config/wellPosGraph.lua")));
    pdmvInitWrite(m_dir.filePath(QStringLiteral("config/sub/inner.lua")));
    // A script planted in the working folder must never be the one that runs.
    pdmvInitWrite(m_workDir.filePath(QStringLiteral("displayFunctions.lua")), "error('planted')\n");
    pdmvInitWrite(m_workDir.filePath(QStringLiteral("onlyHere.lua")), "error('planted')\n");
    // From here a relative name resolves against the planted scripts, so a finder that fell back
    // on the current folder would return a path instead of an empty string.
    QVERIFY(QDir::setCurrent(m_workDir.path()));
}

void TstPdmvInit::missingFolderFailsAndRegistersNothing()
{
    // Before any start-up even a name present in the working folder is not found.
    QCOMPARE(pdmvFindConfigFile(QStringLiteral("onlyHere.lua")), QString());
    QCOMPARE(pdmvFindConfigFile(QStringLiteral("displayFunctions.lua")), QString());

    const QString missing = m_dir.filePath(QStringLiteral("missing"));
    // The placeholder shows that the failing call itself wrote the text compared below.
    QString message = QStringLiteral("untouched");
    QVERIFY(!PdmvInit(missing, &message));
    QCOMPARE(message, QStringLiteral("PDMV: Diretório de configuração [%1] não encontrado.\n").arg(missing));
    QVERIFY(PdmvTrackFactory::keys().isEmpty());
    // "log" is a key that works once start-up has succeeded, so a null result here comes from the
    // missing registration and not from a bad key.
    QVERIFY(!PdmvTrackFactory::create(QStringLiteral("log"), nullptr, nullptr));
    // A file is no folder.
    QVERIFY(!PdmvInit(m_dir.filePath(QStringLiteral("config/displayFunctions.lua")), &message));
    QVERIFY(PdmvTrackFactory::keys().isEmpty());
}

// An empty class name marks a key for which the factory must return null.
void TstPdmvInit::eightKindsRegisteredInOrder_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("className");
    QTest::newRow("depth") << "depth" << "PdmvDepthTrack";
    QTest::newRow("log") << "log" << "PdmvLogTrack";
    QTest::newRow("lito") << "lito" << "PdmvLitoTrack";
    QTest::newRow("ihc") << "ihc" << "PdmvIhcTrack";
    QTest::newRow("marker") << "marker" << "PdmvMarkerTrack";
    QTest::newRow("biostrat") << "biostrat" << "PdmvBioStratTrack";
    QTest::newRow("image") << "image" << "PdmvImageTrack";
    QTest::newRow("layer") << "layer" << "PdmvLayerTrack";
    QTest::newRow("unknown") << "foo" << "";
    QTest::newRow("type name, not a kind key") << "classBetweenLayers" << "";
}

void TstPdmvInit::eightKindsRegisteredInOrder()
{
    QFETCH(QString, key);
    QFETCH(QString, className);
    QString message;
    // Start-up runs again for each of the ten rows, so the exact list below also shows that
    // repeating it neither duplicates nor reorders the keys.
    QVERIFY2(PdmvInit(m_dir.filePath(QStringLiteral("config")), &message), qPrintable(message));
    QCOMPARE(message, QString());
    QCOMPARE(PdmvTrackFactory::keys(), QStringList({"depth", "log", "lito", "ihc", "marker", "biostrat", "image",
                                                    "layer"}));
    std::unique_ptr<PdmvTrack> track(PdmvTrackFactory::create(key, nullptr, new LuaRef));
    if (className.isEmpty()) {
        QVERIFY(!track);
        return;
    }
    QVERIFY(track);
    // metaObject() is virtual, so this names the object's real class although the pointer is to
    // the base.
    QCOMPARE(QString::fromLatin1(track->metaObject()->className()), className);
}

// An empty third column means that nothing may be found.
void TstPdmvInit::finderLooksOnlyInTheFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("found");
    const QString config = m_dir.filePath(QStringLiteral("config"));
    // The expected paths are canonical because the temporary folder may itself be reached through
    // a symbolic link. canonicalFilePath() gives an empty string for a path that does not exist,
    // so config has to be created first.
    const QString canonical = QFileInfo(config).canonicalFilePath();
    QTest::newRow("in the folder") << config << "displayFunctions.lua" << canonical + "/displayFunctions.lua";
    QTest::newRow("folder with a trailing slash") << config + "/" << "wellPosGraph.lua"
                                                  << canonical + "/wellPosGraph.lua";
    QTest::newRow("folder through ..") << config + "/sub/.." << "displayFunctions.lua"
                                       << canonical + "/displayFunctions.lua";
    QTest::newRow("missing name") << config << "nothing.lua" << "";
    QTest::newRow("only in the working folder") << config << "onlyHere.lua" << "";
    QTest::newRow("path into a sub-folder") << config << "sub/inner.lua" << "";
    // The name resolves to config/displayFunctions.lua, which exists, so the row fails if the
    // finder merely tests for existence.
    QTest::newRow("climbing out") << config + "/sub" << "../displayFunctions.lua" << "";
    QTest::newRow("absolute path") << config << canonical + "/displayFunctions.lua" << "";
    QTest::newRow("empty name") << config << "" << "";
    // The folder is the parent here, so "config" is a real entry of it and only its being a folder
    // rules it out.
    QTest::newRow("a folder, not a file") << m_dir.path() << "config" << "";
}

void TstPdmvInit::finderLooksOnlyInTheFolder()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, found);
    QString message;
    // Replaces the folder kept from the previous row; the lookup takes only a name and depends on
    // this call.
    QVERIFY2(PdmvInit(folder, &message), qPrintable(message));
    QCOMPARE(pdmvFindConfigFile(name), found);
}

QTEST_MAIN(TstPdmvInit)
#include "tst_pdmvInit.moc"
