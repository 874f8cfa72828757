/*
 * Exercises PdmInit against real configuration folders, along with the meta type registration, the
 * reserved tag and key strings and PdmClose. The failing cases build partial copies of the shipped
 * configuration in a temporary folder, and the succeeding ones point straight at ZORNA_CONFIG_DIR.
 * Results are read back through the message argument and through UnitManager::instance(), which
 * outlives a single test. For that reason init() resets the unit manager before each test, while
 * the catalogue registration and the meta types stay for the rest of the process.
 */
#include "pdm.h"
#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmDataManager.h"
#include "pdmInit.h"
#include "pdmSemanticManager.h"
#include "unitManager.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QMetaType>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>

namespace {

void tstInitQuiet(QtMsgType, const QMessageLogContext &, const QString &)
{
}

// Copies the named files of the shipped configuration into dir.
bool tstInitCopyConfig(const QString &dir, const QStringList &files)
{
    const QDir config(QStringLiteral(ZORNA_CONFIG_DIR));
    for (const QString &file : files) {
        // QFile::copy refuses to overwrite, so a name listed twice makes the whole call return
        // false.
        if (!QFile::copy(config.filePath(file), QDir(dir).filePath(file)))
            return false;
    }
    return true;
}

QStringList tstInitUnitFiles()
{
    // udunits2.xml imports its companions from its own folder.
    QStringList files = QDir(QStringLiteral(ZORNA_CONFIG_DIR))
                            .entryList({QStringLiteral("udunits2*.xml")}, QDir::Files);
    // Added by name because the udunits2*.xml filter does not match it.
    files.append(QStringLiteral("pdmUnits.lua"));
    return files;
}

// Records the hook calls of the catalogue reader.
class TstInitEnvSetup : public PdmSemanticManager::LuaEnvSetup
{
public:
    void setup(lua_State *) override { ++calls; }
    int calls = 0;
};

} // namespace

// Qt Test finds the private slots by name: init() runs before each test function and each data
// row, and a slot ending in _data supplies the rows of its namesake.
class tst_PdmInit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();

    void failures_data();
    void failures();
    void success();
    void successInCheckModes();
    void idMetaTypeStreamsAsText();
    void modelMetaTypes();
    void reservedTagsAndKeys_data();
    void reservedTagsAndKeys();
    void closeWithoutProject();
};

void tst_PdmInit::init()
{
    // The failure rows check that the units are still unloaded, so nothing may remain from the row
    // or test before.
    UnitManager::instance().reset();
}

void tst_PdmInit::cleanupTestCase()
{
    UnitManager::instance().reset();
}

// The rows follow how far PdmInit gets before it gives up. The last two show that a failed call
// keeps what it has already loaded: with only the catalogue missing, both the database and the
// categories are in place.
void tst_PdmInit::failures_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<bool>("databaseRead");
    QTest::addColumn<bool>("unitsLoaded");

    QTest::newRow("directory missing") << "missing" << false << false;
    QTest::newRow("unit database missing") << "catalogue only" << false << false;
    QTest::newRow("unit categories missing") << "no categories" << true << false;
    QTest::newRow("catalogue missing") << "units only" << true << true;
}

void tst_PdmInit::failures()
{
    QFETCH(QString, layout);
    QFETCH(bool, databaseRead);
    QFETCH(bool, unitsLoaded);

    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    QString dir = temp.path();
    QString expected;
    if (layout == QLatin1String("missing")) {
        dir = temp.filePath(QStringLiteral("nowhere"));
        expected = QStringLiteral("PDM: Diretório de configuração [%1] não encontrado.\n").arg(dir);
    } else if (layout == QLatin1String("catalogue only")) {
        QVERIFY(tstInitCopyConfig(dir, {QStringLiteral("pdmSemantics.lua")}));
        expected = QStringLiteral("Pdm: Erro abrindo base de dados de unidades [%1/udunits2.xml]").arg(dir);
    } else if (layout == QLatin1String("no categories")) {
        QStringList files = tstInitUnitFiles();
        files.removeAll(QStringLiteral("pdmUnits.lua"));
        files.append(QStringLiteral("pdmSemantics.lua"));
        QVERIFY(tstInitCopyConfig(dir, files));
        // Whatever the unit database says, word for word.
        UnitManager reference;
        // A separate instance produces the expected text by failing on the same folder, which
        // leaves the shared instance untouched for the checks below.
        QVERIFY(!reference.init(dir, QStringLiteral("udunits2.xml"), QStringLiteral("pdmUnits.lua"),
                                false, &expected));
        QVERIFY(!expected.isEmpty());
    } else {
        QVERIFY(tstInitCopyConfig(dir, tstInitUnitFiles()));
        expected = QStringLiteral("Pdm: Arquivo de configuração de semânticas não encontrado:\n%1/pdmSemantics.lua")
                       .arg(dir);
    }

    QString message;
    QVERIFY(!PdmInit(dir, nullptr, false, false, &message));
    QCOMPARE(message, expected);
    QCOMPARE(UnitManager::instance().isInitialised(), databaseRead);
    QCOMPARE(UnitManager::instance().numCategories() > 0, unitsLoaded);
    // The message may be left out.
    QVERIFY(!PdmInit(dir, nullptr, false, false, nullptr));
}

void tst_PdmInit::success()
{
    // Static: the catalogue keeps the hook for the rest of the process.
    static TstInitEnvSetup hook;
    // The hook is static, so its counter would otherwise carry over if the test ran again in the
    // same process.
    hook.calls = 0;
    // Starts non-empty so that the comparison below proves a successful call clears the message.
    QString message = QStringLiteral("stale");
    QVERIFY2(PdmInit(QStringLiteral(ZORNA_CONFIG_DIR), &hook, false, false, &message),
             qPrintable(message));
    QCOMPARE(message, QString());
    QVERIFY(UnitManager::instance().isInitialised());
    QVERIFY(UnitManager::instance().numCategories() > 0);
    // One foot is 0.3048 m, so this needs the unit definitions to be usable and not merely
    // present.
    QVERIFY(qFuzzyCompare(Unit(QStringLiteral("ft")).convertTo(1.0, Unit(QStringLiteral("m"))), 0.3048));

    // The catalogue is registered with its hook: a project's default load runs it.
    QCOMPARE(PdmSemanticManager::defaultCatalogFile(),
             QDir(QStringLiteral(ZORNA_CONFIG_DIR)).filePath(QStringLiteral("pdmSemantics.lua")));
    PdmDataManager manager;
    QString error;
    QVERIFY2(manager.semanticManager()->loadDefaultDatabase(false, &error), qPrintable(error));
    // The counter was zeroed before PdmInit, so 1 means the hook ran once over both the
    // initialisation and this load.
    QCOMPARE(hook.calls, 1);
    QVERIFY(manager.semanticManager()->semanticByTag(depthTag()));
}

void tst_PdmInit::successInCheckModes()
{
    const QtMessageHandler previous = qInstallMessageHandler(tstInitQuiet);
    QString message;
    const bool ok = PdmInit(QStringLiteral(ZORNA_CONFIG_DIR), nullptr, true, true, &message);
    // Restored before the check, because QVERIFY2 returns from the function on failure and would
    // leave the process without message output.
    qInstallMessageHandler(previous);
    QVERIFY2(ok, qPrintable(message));
    // The shipped catalogue has no overlapping mnemonics to warn about.
    QCOMPARE(message, QString());
}

void tst_PdmInit::idMetaTypeStreamsAsText()
{
    QString message;
    QVERIFY2(PdmInit(QStringLiteral(ZORNA_CONFIG_DIR), nullptr, false, false, &message),
             qPrintable(message));
    QVERIFY(QMetaType::fromName("PdmId").isValid());

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // The value is above 2147483647, the signed 32-bit maximum, so a detour through a signed
        // int would show up.
        out << QVariant::fromValue(PdmId(4000000123u));
        QCOMPARE(out.status(), QDataStream::Ok);
    }
    // The id travels as its decimal text, the last thing in the stream.
    QByteArray text;
    {
        // A QString is streamed as a 4-byte length followed by UTF-16 data, here 4 + 20 = 24
        // bytes. Streaming it alone gives the exact tail to look for.
        QDataStream out(&text, QIODevice::WriteOnly);
        out << QStringLiteral("4000000123");
    }
    QVERIFY(bytes.endsWith(text));

    QVariant read;
    {
        QDataStream in(bytes);
        in >> read;
        QCOMPARE(in.status(), QDataStream::Ok);
    }
    QCOMPARE(read.metaType(), QMetaType::fromType<PdmId>());
    QCOMPARE(read.value<PdmId>(), PdmId(4000000123u));

    // A text that is not a number reads as id 0.
    QByteArray other = bytes.left(bytes.size() - text.size());
    {
        QBuffer buffer(&other);
        // Append keeps the variant's type header, left after cutting off the old text, and writes
        // the new string behind it.
        QVERIFY(buffer.open(QIODevice::WriteOnly | QIODevice::Append));
        QDataStream out(&buffer);
        out << QStringLiteral("12ab");
    }
    QVariant bad;
    {
        QDataStream in(other);
        in >> bad;
        QCOMPARE(in.status(), QDataStream::Ok);
    }
    QCOMPARE(bad.metaType(), QMetaType::fromType<PdmId>());
    // The leading digits are not salvaged: "12ab" does not become 12, and the stream status still
    // stays Ok.
    QCOMPARE(bad.value<PdmId>(), PdmId());
}

void tst_PdmInit::modelMetaTypes()
{
    PdmRegisterMetaTypes();
    const char *const names[] = {"PdmSharedSemantic", "PdmSharedAttribute",
                                 "PdmSharedAttributeGroup", "PdmUnit"};
    for (const char *name : names)
        QVERIFY2(QMetaType::fromName(name).isValid(), name);
    QCOMPARE(QMetaType::fromName("PdmSharedAttribute"), QMetaType::fromType<PdmSharedAttribute>());
    QCOMPARE(QMetaType::fromName("PdmSharedAttributeGroup"),
             QMetaType::fromType<PdmSharedAttributeGroup>());
    // The registered name differs from the C++ class name, so looking up "PdmUnit" must lead to
    // Unit.
    QCOMPARE(QMetaType::fromName("PdmUnit"), QMetaType::fromType<Unit>());
}

// The expected strings are spelled out here, so changing a reserved value in the library fails its
// row.
void tst_PdmInit::reservedTagsAndKeys_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");

    QTest::newRow("depth") << depthTag() << "depth";
    QTest::newRow("vertical depth") << verticalDepthTag() << "verticaldepth";
    QTest::newRow("lithology code") << lithologyInternalCodeTag() << "lithologyinternalcode";
    QTest::newRow("lithology data") << lithologyExternalDataTag() << "lithologyexternaldata";
    QTest::newRow("project projection") << PdmProjectProjectionKey() << "PDMPROJECT_PROJECTION";
    QTest::newRow("project hemisphere") << PdmProjectDefaultHemisphereKey() << "PDMPROJECT_DEF_HEMISPHERE";
    QTest::newRow("well projection") << PdmWellProjectionKey() << "PDMWELL_PROJECTION";
}

void tst_PdmInit::reservedTagsAndKeys()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

void tst_PdmInit::closeWithoutProject()
{
    // There is nothing to compare: the test passes when the call returns with no project opened
    // here.
    PdmClose();
}

// The test class is declared in this source file, so its moc output has to be included after it.
QTEST_GUILESS_MAIN(tst_PdmInit)
#include "tst_pdmInit.moc"
