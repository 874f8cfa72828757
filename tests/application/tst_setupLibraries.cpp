#include "applicationBody.h"
#include "commandLineOptions.h"
#include "pdmInit.h"
#include "pdmLuaLib.h"
#include "pdmfmAppFolders.h"
#include "pdmvInit.h"
#include "pdmvTrackFactory.h"
#include "sgSymbolList.h"
#include "sglInit.h"

#include "modalAnswerer.h"

#include <QDir>
#include <QTest>

#include <cpl_conv.h>

// The libraries as start-up leaves them (the data model library starts once per process).
class TestSetupLibraries : public QObject
{
    Q_OBJECT

private slots:
    void startsInOrder();
};

void TestSetupLibraries::startsInOrder()
{
    PdmfmAppFolders folders(QStringLiteral(ZORNA_BIN_DIR));
    QString message;
    QVERIFY2(folders.findConfigDir(QStringLiteral("config"), message), qPrintable(message));
    const CommandLineOptions options({QStringLiteral("zorna"), QStringLiteral("-noLuaRsrcs"), QStringLiteral("-checkUnitDb")});
    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    const bool started = setupLibraries(&folders, options);
    QVERIFY2(started, qPrintable(answerer.seen().isEmpty() ? QString() : answerer.seen().first().text));
    // The well-log toolkit: both symbol lists and a lithology palette before any display.
    QVERIFY(sglWellSymbolList && sglIhcSymbolList);
    QCOMPARE(sglWellSymbolList->name(), std::string("defWellSymbolList"));
    QCOMPARE(sglLithologyPalette, sglDefaultLithologyPalette());
    // -noLuaRsrcs: the Lua library reads its scripts from the system script folder.
    QCOMPARE(pdmLuaSearchPaths(), QStringList(folders.path(QStringLiteral("defaultSystemScriptPath"))));
    QCOMPARE(pdmLuaScriptPath(), folders.libraryPath(QStringLiteral("PdmLuaLib")));
    // GDAL finds its tables in the configured folders.
    QCOMPARE(QString::fromUtf8(CPLGetConfigOption("GDAL_DATA", "")), folders.libraryPath(QStringLiteral("epsg")));
    QCOMPARE(QString::fromUtf8(CPLGetConfigOption("PROJ_LIB", "")), folders.libraryPath(QStringLiteral("proj4")));
    // The display library: its scripts found in the configuration folder, the track kinds known.
    QCOMPARE(pdmvFindConfigFile(QStringLiteral("displayFunctions.lua")),
             QDir(folders.libraryPath(QStringLiteral("PdmvLib"))).canonicalPath() + QStringLiteral("/displayFunctions.lua"));
    QCOMPARE(PdmvTrackFactory::keys().size(), 8);
    pdmLuaLibReset();
    PdmClose();
}

QTEST_MAIN(TestSetupLibraries)
#include "tst_setupLibraries.moc"
