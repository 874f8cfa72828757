/*
 * Reads semantic catalogues written in Lua, writes them back and reads the result again, checking
 * values, error texts and what remains after a failed load. Tests load through createTempManager,
 * which yields a data manager of its own, or through loadConfigFile into a manager they made.
 * exportText turns a manager into text, writeFile stores it in the shared temporary folder, and
 * compareCatalogues holds the second reading against the first. The folder and the hook given to
 * init outlive the call, so cleanup sets them back after each test function.
 */
#include "zornaTestUnits.h"
#include "luaEnv.h"
#include "pdmDataManager.h"
#include "pdmSemanticManager.h"
#include "unitManager.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Comes before the Lua or limit message when a catalogue cannot be loaded. The tests compare this
// start and the end of the text separately, since a file path may stand between them.
const QString kWrapper =
    QStringLiteral("Pdm: Erro carregando arquivo de configuração de semânticas:\n\n");

// ZORNA_TEST_DATA has to be a string literal, because it is joined to the text next to it at
// compile time.
QString fixture(const QString &name)
{
    return QStringLiteral(ZORNA_TEST_DATA "/semantics/") + name;
}

QString shippedCatalogue()
{
    return QStringLiteral(ZORNA_CONFIG_DIR "/pdmSemantics.lua");
}

// Objects of the registry that are still alive.
int liveObjects(PdmDataManager &dm)
{
    int n = 0;
    for (auto it = dm.registry().cbegin(); it != dm.registry().cend(); ++it) {
        // The registry holds weak references, so an entry may outlast its object. Only an entry
        // that can still be locked counts.
        if (it.value().toStrongRef())
            ++n;
    }
    return n;
}

QString exportText(const PdmSemanticManager *manager,
                   PdmSemanticManager::AttrTextGen *generator = nullptr)
{
    QString text;
    QTextStream stream(&text);
    manager->exportSemantics(&stream, generator);
    stream.flush();
    return text;
}

// Writes a single semantic without a generator, so that a test can look at one record alone.
QString exportOne(const PdmSemanticManager *manager, const PdmSharedSemantic &semantic)
{
    QString text;
    QTextStream stream(&text);
    manager->exportSemantic(&stream, semantic, nullptr);
    stream.flush();
    return text;
}

// The file is opened without the Text flag, so line ends are written as they are on every
// platform; the round trips with \r need this. The file is closed when the function returns,
// before a test reads it.
bool writeFile(const QString &path, const QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(text.toUtf8());
    return true;
}

QStringList tagsOf(const QList<PdmSharedSemantic> &list)
{
    QStringList tags;
    for (const PdmSharedSemantic &s : list)
        tags << s->tag();
    return tags;
}

// Every field the file carries, compared semantic by semantic.
void compareCatalogues(const PdmSemanticManager *expected, const PdmSemanticManager *actual)
{
    // Fathers, children and top-level entries are compared by tag, because the two managers hold
    // different objects. The lists also have to agree in order. Ids are left out: the exported
    // record has no field for them.
    QCOMPARE(tagsOf(actual->context()->topLevel), tagsOf(expected->context()->topLevel));
    // Comparing the keys first catches a surplus semantic in actual, which the loop over expected
    // would not meet.
    QCOMPARE(actual->semanticMap().keys(), expected->semanticMap().keys());
    for (const PdmSharedSemantic &e : expected->semanticMap()) {
        const PdmSharedSemantic a = actual->semanticByTag(e->tag());
        // A failed check returns from this helper only. The test is marked as failed, but its
        // caller goes on with the next statement.
        QVERIFY2(a, qPrintable(e->tag()));
        QCOMPARE(a->name(), e->name());
        QCOMPARE(a->description(), e->description());
        QCOMPARE(a->associationType(), e->associationType());
        QCOMPARE(a->mnemOptions(), e->mnemOptions());
        QCOMPARE(a->father() ? a->father()->tag() : QString(), e->father() ? e->father()->tag() : QString());
        QCOMPARE(tagsOf(a->children()), tagsOf(e->children()));
        QCOMPARE(a->dataType(), e->dataType());
        QCOMPARE(a->unitCategory(), e->unitCategory());
        QCOMPARE(a->defaultUnit().symbol(), e->defaultUnit().symbol());
        QCOMPARE(a->systemUseOnly(), e->systemUseOnly());
        QCOMPARE(a->createdByUser(), e->createdByUser());
        QCOMPARE(a->objectAttributes(), e->objectAttributes());
        QCOMPARE(a->unitAdjustScript(), e->unitAdjustScript());
    }
}

// Registers the Lua function answer() -> 42, as the style library registers its functions.
class AnswerSetup : public PdmSemanticManager::LuaEnvSetup
{
public:
    void setup(lua_State *L) override
    {
        // Counts the loads that ran the hook, as init itself does not have to run it.
        ++calls;
        lua_pushcfunction(L, &AnswerSetup::answer);
        lua_setglobal(L, "answer");
    }
    static int answer(lua_State *L)
    {
        lua_pushnumber(L, 42);
        // Tells Lua that one value on the stack is the result.
        return 1;
    }
    int calls = 0;
};

// Writes the attribute "answerKey" as a call of answer().
class AnswerGen : public PdmSemanticManager::AttrTextGen
{
public:
    bool generate(const QString &key, const QVariant &, QString &text) override
    {
        if (key != QLatin1String("answerKey"))
            return false;
        text = QStringLiteral("answer()");
        return true;
    }
};

// A Qt message handler is a plain function without a context pointer, so the lines go into a
// variable of the file. They stay there between tests; a test that counts them has to clear the
// list first.
QStringList s_debugLines;
void collectDebug(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    // Messages of other types are dropped while this handler is installed.
    if (type == QtDebugMsg)
        s_debugLines << text;
}

} // namespace

// The test functions run in the order of declaration and share one temporary folder and the static
// setup of PdmSemanticManager.
class TestPdmSemanticFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void initMissingFile();
    void initRegistersWithoutReading();
    void initCheckShippedCatalogue();
    void initCheckReportsOverlaps();

    void readDefaults();
    void mnemonicForms();
    void extraAttributes();
    void configPathAndTr();
    void badFiles_data();
    void badFiles();
    void failureEmptiesFilledContext();
    void tempManagerFailure();
    void checkModeOverlaps();

    void hostileFiles_data();
    void hostileFiles();
    void bytecodeRefused();
    void hostileTextsReadAsWritten();

    void recordLayout();
    void quotingRoundTrip();
    void shippedCatalogueRoundTrip();
    void hookAndGenerator();
    void loadDefaultDatabase();

private:
    // Shared by the tests, which is why each one uses file and folder names of its own. The folder
    // is deleted with the test object.
    QTemporaryDir m_dir;
};

void TestPdmSemanticFile::initTestCase()
{
    QString error;
    // Units such as ft and m have to be known before a catalogue that names them is read. If this
    // function fails, QtTest runs none of the tests.
    QVERIFY2(zornaTestInitUnits(&error),
             qPrintable(error));
    QVERIFY(m_dir.isValid());
}

// QtTest calls this after every test function and every data row, also after a failed one. It
// takes away a folder or hook left by init; the hook of hookAndGenerator is a local object and
// must not stay registered once that test has ended.
void TestPdmSemanticFile::cleanup()
{
    QString error;
    PdmSemanticManager::init(QStringLiteral(ZORNA_CONFIG_DIR), nullptr, false, &error);
}

void TestPdmSemanticFile::initMissingFile()
{
    QString error;
    const QString dir = m_dir.filePath(QStringLiteral("nothing"));
    // The file has to exist even when it is not to be checked. This folder was never created.
    QVERIFY(!PdmSemanticManager::init(dir, nullptr, false, &error));
    QCOMPARE(error, QStringLiteral("Pdm: Arquivo de configuração de semânticas não encontrado:\n%1")
                        .arg(dir + QStringLiteral("/pdmSemantics.lua")));
    // The separator is always added, even after one that ends the folder.
    QVERIFY(!PdmSemanticManager::init(dir + QLatin1Char('/'), nullptr, true, &error));
    QVERIFY(error.endsWith(QStringLiteral("nothing//pdmSemantics.lua")));
}

void TestPdmSemanticFile::initRegistersWithoutReading()
{
    // A broken catalogue passes init without check: nothing is read yet.
    const QString dir = m_dir.filePath(QStringLiteral("broken"));
    QVERIFY(QDir().mkpath(dir));
    // QFile::copy does not overwrite, so the target folder has to be new.
    QVERIFY(QFile::copy(fixture(QStringLiteral("bad_title.lua")), dir + QStringLiteral("/pdmSemantics.lua")));
    QString error = QStringLiteral("old");
    QVERIFY(PdmSemanticManager::init(dir, nullptr, false, &error));
    QCOMPARE(PdmSemanticManager::defaultCatalogFile(), dir + QStringLiteral("/pdmSemantics.lua"));

    // The same file fails now, because the check reads it.
    QVERIFY(!PdmSemanticManager::init(dir, nullptr, true, &error));
    QVERIFY2(error.startsWith(kWrapper), qPrintable(error));
    QVERIFY2(error.endsWith(QStringLiteral("broken/pdmSemantics.lua:2: Campo 'title' não encontrado ou vazio")), qPrintable(error));
}

void TestPdmSemanticFile::initCheckShippedCatalogue()
{
    s_debugLines.clear();
    QString error = QStringLiteral("old");
    // The handler is put back before the first QVERIFY. A failed check returns at once and would
    // otherwise leave it installed, hiding later debug messages.
    const QtMessageHandler previous = qInstallMessageHandler(collectDebug);
    const bool ok = PdmSemanticManager::init(QStringLiteral(ZORNA_CONFIG_DIR), nullptr, true, &error);
    qInstallMessageHandler(previous);
    QVERIFY2(ok, qPrintable(error));
    // The shipped catalogue gives a mnemonic to one semantic per association type.
    QCOMPARE(error, QString());
    QVERIFY(s_debugLines.size() > 2);
    QCOMPARE(s_debugLines.at(0), QStringLiteral("Lista de semanticas:"));
    QCOMPARE(s_debugLines.at(1), QStringLiteral("--------------------"));
    // Two heading lines and one line for each of the 204 semantics. The number has to be changed
    // together with the shipped catalogue.
    QCOMPARE(s_debugLines.size(), 2 + 204);
}

void TestPdmSemanticFile::initCheckReportsOverlaps()
{
    const QString dir = m_dir.filePath(QStringLiteral("overlaps"));
    QVERIFY(QDir().mkpath(dir));
    QVERIFY(QFile::copy(fixture(QStringLiteral("overlap.lua")), dir + QStringLiteral("/pdmSemantics.lua")));
    QString error;
    // The check prints its listing here too; the handler keeps it out of the test output.
    const QtMessageHandler previous = qInstallMessageHandler(collectDebug);
    const bool ok = PdmSemanticManager::init(dir, nullptr, true, &error);
    qInstallMessageHandler(previous);
    // Overlaps are findings, not failures: the result is true although the error string has text.
    QVERIFY(ok);
    // The first pair shares the plain mnemonic y. In the second, z12 is matched by the pattern
    // z\d+, a z followed by one or more digits.
    QCOMPARE(error, QStringLiteral("Mnemônico b:y sobrepõe-se ao mnemônico a:y\n"
                                   "Mnemônico e:z12 sobrepõe-se ao mnemônico d:re{z\\d+}\n"));
}

void TestPdmSemanticFile::readDefaults()
{
    QString error;
    std::unique_ptr<PdmDataManager> dm(PdmSemanticManager::createTempManager(fixture(QStringLiteral("small.lua")), &error));
    QVERIFY2(dm, qPrintable(error));
    QCOMPARE(error, QString());
    const PdmSemanticManager *m = dm->semanticManager();
    // The map lists the tags alphabetically. The order of the top level checked further down is a
    // different one.
    QCOMPARE(m->semanticMap().keys(), (QStringList{"child", "empty", "here", "root", "single"}));

    const PdmSharedSemantic root = m->semanticByTag(QStringLiteral("root"));
    QCOMPARE(root->name(), QStringLiteral("Raiz"));
    QCOMPARE(root->description(), QString());
    QCOMPARE(root->dataType(), 0);
    QCOMPARE(root->associationType(), 0);
    QVERIFY(!root->systemUseOnly());
    QVERIFY(!root->createdByUser());
    QVERIFY(root->mnemOptions().isEmpty());
    QVERIFY(root->unitAdjustScript().isEmpty());
    // A semantic read from a file gets an id and is registered, so the data manager finds the same
    // object by that id.
    QVERIFY(!root->id().isNull());
    QCOMPARE(dm->semantic(root->id()), root);

    const PdmSharedSemantic child = m->semanticByTag(QStringLiteral("child"));
    QCOMPARE(child->father(), root);
    // child is missing from this list because it has a father.
    QCOMPARE(tagsOf(m->context()->topLevel), (QStringList{"root", "single", "empty", "here"}));
    QCOMPARE(child->description(), QStringLiteral("Descrição"));
    QCOMPARE(child->dataType(), 2);
    QCOMPARE(child->associationType(), 1);
    QCOMPARE(child->unitCategory(), QStringLiteral("m"));
    QCOMPARE(child->defaultUnit().symbol(), QStringLiteral("ft"));
    QVERIFY(child->systemUseOnly());
    QVERIFY(child->createdByUser()); // any value but false and nil is true
    QCOMPARE(child->unitAdjustScript(), QStringLiteral("function(sem, mnem, unit, fits) return nil end"));

    const PdmSharedSemantic single = m->semanticByTag(QStringLiteral("single"));
    QCOMPARE(single->associationType(), 0); // 2 is read as 0
    QCOMPARE(single->dataType(), 3);

    // A default unit outside the category is refused; the read goes on.
    const PdmSharedSemantic empty = m->semanticByTag(QStringLiteral("empty"));
    QCOMPARE(empty->unitCategory(), QStringLiteral("m"));
    // The category m stays although the unit was refused; the symbol is simply empty.
    QCOMPARE(empty->defaultUnit().symbol(), QString());
    QCOMPARE(empty->dataType(), 0);

    QCOMPARE(m->semanticByTag(QStringLiteral("here"))->dataType(), 1);
    // Read without connections or signals: nothing marks the catalogue modified.
    QVERIFY(!m->isModified());
    QString report;
    QVERIFY2(m->checkConsistency(&report), qPrintable(report));
}

void TestPdmSemanticFile::mnemonicForms()
{
    QString error;
    std::unique_ptr<PdmDataManager> dm(PdmSemanticManager::createTempManager(fixture(QStringLiteral("small.lua")), &error));
    QVERIFY2(dm, qPrintable(error));
    const PdmSemanticManager *m = dm->semanticManager();
    // Plain mnemonics and scopes are lower-cased; a pattern keeps its case (\D is not \d).
    QCOMPARE(m->semanticByTag(QStringLiteral("child"))->mnemOptions(),
             (QStringList{"gr", "gr2", "re{X\\d+}", "re{sc::Y\\D}"}));
    QCOMPARE(m->semanticByTag(QStringLiteral("single"))->mnemOptions(), QStringList{"rhob"});
    QVERIFY(m->semanticByTag(QStringLiteral("empty"))->mnemOptions().isEmpty());

    const PdmSharedSemantic child = m->semanticByTag(QStringLiteral("child"));
    // The second argument is the association type, which is 1 for child. The pattern X\d+ finds
    // x12, so a search ignores the case of letters.
    QCOMPARE(m->find(QStringLiteral("x12"), 1).size(), 1);
    // In the scope sc the pattern is Y\D, a y and then something that is not a digit. So yz
    // matches and y1 does not. Had the pattern been lower-cased to y\d, the two results would be
    // swapped.
    QCOMPARE(m->find(QStringLiteral("yz"), 1, QStringLiteral("sc")).size(), 1);
    QCOMPARE(m->find(QStringLiteral("y1"), 1, QStringLiteral("sc")).size(), 0);
    // Written back, the pattern's backslash is doubled inside the quotes.
    QVERIFY(exportOne(m, child).contains(
        QStringLiteral("mnem             = {'gr','gr2','re{X\\\\d+}','re{sc::Y\\\\D}'},\n")));
}

void TestPdmSemanticFile::extraAttributes()
{
    QString error;
    std::unique_ptr<PdmDataManager> dm(PdmSemanticManager::createTempManager(fixture(QStringLiteral("small.lua")), &error));
    QVERIFY2(dm, qPrintable(error));
    const PdmSharedSemantic child = dm->semanticManager()->semanticByTag(QStringLiteral("child"));
    // Functions and empty keys are skipped; numbers are doubles; a numeric key is its text.
    QMap<QString, QVariant> expected;
    expected.insert(QStringLiteral("pdmSWorkUnit"), QStringLiteral("m"));
    expected.insert(QStringLiteral("digits"), 2.0);
    expected.insert(QStringLiteral("flag"), false);
    expected.insert(QStringLiteral("7"), QStringLiteral("seven"));
    QCOMPARE(child->objectAttributes(), expected);
    // The type is checked on its own, because QVariant compares numbers by value and an int 2
    // would equal 2.0.
    QCOMPARE(child->objectAttributes().value(QStringLiteral("digits")).typeId(), int(QMetaType::Double));

    // A table inside extra becomes an attribute group. That group is an object of its own, with an
    // id and an entry in the data manager, and does not show up among the plain attributes.
    QCOMPARE(child->objectAttributeGroupNames(), QStringList{"group"});
    const PdmSharedBaseObject group = child->objectAttributeGroup(QStringLiteral("group"));
    QVERIFY(group);
    QVERIFY(!group->id().isNull());
    QCOMPARE(dm->object(group->id()), group);
    QMap<QString, QVariant> groupExpected;
    groupExpected.insert(QStringLiteral("a"), 1.0);
    groupExpected.insert(QStringLiteral("b"), QStringLiteral("text"));
    QCOMPARE(group->objectAttributes(), groupExpected); // the nested table is not carried
}

void TestPdmSemanticFile::configPathAndTr()
{
    QString error;
    std::unique_ptr<PdmDataManager> dm(PdmSemanticManager::createTempManager(fixture(QStringLiteral("small.lua")), &error));
    QVERIFY2(dm, qPrintable(error));
    const PdmSharedSemantic here = dm->semanticManager()->semanticByTag(QStringLiteral("here"));
    // The name holds the folder small.lua was read from, without a slash at the end.
    QCOMPARE(here->name(), QStringLiteral(ZORNA_TEST_DATA "/semantics"));
    QCOMPARE(here->description(), QStringLiteral("Texto"));
}

void TestPdmSemanticFile::badFiles_data()
{
    // The message column is filled from plain literals, which QtTest stores as QString. So it has
    // to be declared as QString for the values to fit.
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("message");
    QTest::newRow("repeated tag") << "bad_tag_repeated.lua" << 2
                                  << "Campo 'tag' não encontrado, vazio ou repetido: [gr]";
    QTest::newRow("missing tag") << "bad_tag_missing.lua" << 2
                                 << "Campo 'tag' não encontrado, vazio ou repetido: []";
    QTest::newRow("empty title") << "bad_title.lua" << 2 << "Campo 'title' não encontrado ou vazio";
    QTest::newRow("child before father") << "bad_father.lua" << 2
                                         << "Campo 'father' faz referência a pai inexistente";
    QTest::newRow("value type") << "bad_valuetype.lua" << 2 << "Campo 'dataType' com valor inválido";
    // This text and the next come from Lua itself, so another Lua version may word them
    // differently.
    QTest::newRow("not a table") << "bad_argument.lua" << 2
                                 << "bad argument #1 to 'Semantic' (table expected, got string)";
    QTest::newRow("syntax") << "bad_syntax.lua" << 2 << "'}' expected near 'title'";
}

void TestPdmSemanticFile::badFiles()
{
    QFETCH(QString, file);
    QFETCH(int, line);
    QFETCH(QString, message);
    // Each row gets a new data manager, so the counts below concern this file alone.
    PdmDataManager dm;
    PdmSemanticManager *m = dm.semanticManager();
    QString error;
    QVERIFY(!m->loadConfigFile(fixture(file), m->context(), false, &error));
    // The Lua error text: the file (Lua may shorten a long path in front), the line, the message.
    const QString position = QStringLiteral("%1:%2: ").arg(file).arg(line);
    QVERIFY2(error.startsWith(kWrapper), qPrintable(error));
    QVERIFY2(error.endsWith(position + message), qPrintable(error));
    // Nothing of the file stays: no semantic, no attribute group, no index entry.
    QCOMPARE(liveObjects(dm), 0);
    QVERIFY(m->context()->tagMap.isEmpty());
    QVERIFY(m->context()->topLevel.isEmpty());
    QVERIFY(m->context()->mnemonicIndex.isEmpty());
    QVERIFY(m->context()->regExpIndex.isEmpty());
}

void TestPdmSemanticFile::failureEmptiesFilledContext()
{
    // Semantics that were in the context before the failing file go as well.
    PdmDataManager dm;
    PdmSemanticManager *m = dm.semanticManager();
    QString error;
    QVERIFY2(m->loadConfigFile(fixture(QStringLiteral("overlap.lua")), m->context(), false, &error),
             qPrintable(error));
    const PdmSharedSemantic a = m->semanticByTag(QStringLiteral("a"));
    // Registered before the failing load, which makes the last check of this test meaningful.
    QVERIFY(a && a->isRegistered());
    QVERIFY(!m->loadConfigFile(fixture(QStringLiteral("bad_father.lua")), m->context(), false, &error));
    // The pointer a still keeps its semantic alive, so its weak reference could be locked. A count
    // of 0 therefore shows that the entry was removed from the registry, not just left to expire.
    QCOMPARE(liveObjects(dm), 0);
    QVERIFY(m->semanticMap().isEmpty());
    QVERIFY(!a->isRegistered());
}

void TestPdmSemanticFile::tempManagerFailure()
{
    QString error;
    // A failure gives a null result, and the reason is in error.
    QVERIFY(!PdmSemanticManager::createTempManager(fixture(QStringLiteral("bad_valuetype.lua")), &error));
    QVERIFY2(error.startsWith(kWrapper), qPrintable(error));
    QVERIFY2(error.endsWith(QStringLiteral("bad_valuetype.lua:2: Campo 'dataType' com valor inválido")), qPrintable(error));
    // A missing file gets the common wrapper here, whereas init has a separate text for it.
    QVERIFY(!PdmSemanticManager::createTempManager(fixture(QStringLiteral("no_such_file.lua")), &error));
    QVERIFY(error.startsWith(kWrapper));
}

void TestPdmSemanticFile::checkModeOverlaps()
{
    PdmDataManager dm;
    PdmSemanticManager *m = dm.semanticManager();
    QString error = QStringLiteral("old");
    QVERIFY(m->loadConfigFile(fixture(QStringLiteral("overlap.lua")), m->context(), false, &error));
    QCOMPARE(error, QString()); // without check no overlap is looked for

    // createTempManager takes no check flag and does look for overlaps, so the same file now
    // leaves text in error. The result still has to be tested by the pointer, not by the text.
    std::unique_ptr<PdmDataManager> temp(PdmSemanticManager::createTempManager(fixture(QStringLiteral("overlap.lua")), &error));
    QVERIFY(temp);
    QCOMPARE(error, QStringLiteral("Mnemônico b:y sobrepõe-se ao mnemônico a:y\n"
                                   "Mnemônico e:z12 sobrepõe-se ao mnemônico d:re{z\\d+}\n"));
    // Overlaps stop nothing: every record is read.
    QCOMPARE(temp->semanticManager()->semanticMap().size(), 5);
}

void TestPdmSemanticFile::hostileFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    // The libraries and loader functions are absent from the environment a catalogue runs in, so
    // their names are nil and the script stops at the first use. The wording of these three errors
    // is Lua's own.
    QTest::newRow("os.execute") << "hostile_os.lua" << ":2: attempt to index global 'os' (a nil value)";
    QTest::newRow("io.open") << "hostile_io.lua" << ":2: attempt to index global 'io' (a nil value)";
    QTest::newRow("dofile") << "hostile_loader.lua" << ":2: attempt to call global 'dofile' (a nil value)";
    // A script that never ends is stopped by counting instructions, 50000000 at most. The next row
    // does the same for memory, with 64 MB.
    QTest::newRow("endless loop") << "hostile_loop.lua"
                                  << "Script interrompido: limite de 50000000 instruções excedido.";
    QTest::newRow("memory") << "hostile_memory.lua"
                            << "Script interrompido: limite de memória de 64 MB excedido.";
}

void TestPdmSemanticFile::hostileFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, message);
    PdmDataManager dm;
    PdmSemanticManager *m = dm.semanticManager();
    QString error;
    QVERIFY(!m->loadConfigFile(fixture(file), m->context(), false, &error));
    QVERIFY2(error.startsWith(kWrapper), qPrintable(error));
    QVERIFY2(error.endsWith(message), qPrintable(error));
    // A script that is stopped by a limit leaves as little behind as one with a plain error.
    QCOMPARE(liveObjects(dm), 0);
    // The path is relative, so the file is looked for in the working directory of the test.
    QVERIFY(!QFileInfo::exists(QStringLiteral("hostile_os_was_here")));
}

void TestPdmSemanticFile::bytecodeRefused()
{
    // A precompiled chunk that would define a semantic.
    LuaEnv full(LuaEnv::LibAll);
    QString luaError;
    // The inner function is only compiled and dumped, not called, so Semantic need not exist in
    // this environment.
    QVERIFY2(full.doString(QStringLiteral("return string.dump(function() Semantic{ tag = 'b', title = 'B' } end)"),
                           QStringLiteral("dump"), &luaError),
             qPrintable(luaError));
    QVERIFY(lua_isstring(full.state(), -1));
    size_t len = 0;
    // Bytecode may contain zero bytes, so the length has to come from Lua. The bytes belong to the
    // Lua string and stay valid while it is on the stack of full.
    const char *bytes = lua_tolstring(full.state(), -1, &len);
    const QString path = m_dir.filePath(QStringLiteral("bytecode.lua"));
    {
        // The inner block closes the file before it is loaded, so that all bytes are on disk.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes, qint64(len));
    }
    QString error;
    QVERIFY(!PdmSemanticManager::createTempManager(path, &error));
    // The refusal follows directly after the wrapper, with no file position, because no line of
    // the chunk was run.
    QVERIFY2(error.startsWith(kWrapper + QStringLiteral("Código Lua pré-compilado recusado")), qPrintable(error));
}

void TestPdmSemanticFile::hostileTextsReadAsWritten()
{
    QString error;
    std::unique_ptr<PdmDataManager> dm(PdmSemanticManager::createTempManager(fixture(QStringLiteral("hostile_title.lua")), &error));
    QVERIFY2(dm, qPrintable(error));
    PdmSemanticManager *m = dm->semanticManager();
    const PdmSharedSemantic s = m->semanticByTag(QStringLiteral("hostile"));
    // Quotes, a backslash, closing brackets of levels 0, 1 and 2 without their last part, and all
    // kinds of line ends have to arrive unchanged.
    QCOMPARE(s->name(), QStringLiteral("a'b\"c\\d]]e]=]f\nline\r\ttab [[x"));
    // The value looks like Lua code but is an ordinary string. Written inside plain [[ ]] brackets
    // it would close them and turn into an expression, so the writer has to quote it another way.
    QCOMPARE(s->description(), QStringLiteral("]] .. os.execute(\"true\") .. [["));
    QCOMPARE(s->mnemOptions(), (QStringList{"o'neil", "back\\slash"}));
    QCOMPARE(s->unitAdjustScript(), QStringLiteral("function(s, m, u, f) return ']]' .. u end"));

    // Written and read again, every text is the same.
    const QString path = m_dir.filePath(QStringLiteral("hostile_again.lua"));
    QVERIFY(writeFile(path, exportText(m)));
    std::unique_ptr<PdmDataManager> again(PdmSemanticManager::createTempManager(path, &error));
    QVERIFY2(again, qPrintable(error));
    compareCatalogues(m, again->semanticManager());
}

void TestPdmSemanticFile::recordLayout()
{
    PdmDataManager dm;
    PdmSemanticManager *m = dm.semanticManager();
    const PdmSharedSemantic group = dm.addSemantic(new PdmSemantic(QStringLiteral("Grupo"), 0, QStringLiteral("grupo"),
                                                                  false, false, 1, PdmId()));
    PdmSemantic *raw = new PdmSemantic(QStringLiteral("Profundidade"), 2, QStringLiteral("prof"), true, true, 1, PdmId());
    raw->setUnitCategory(QStringLiteral("m"));
    // The category has to be set first, because the unit is accepted or refused by it.
    QVERIFY(raw->setDefaultUnit(Unit(QStringLiteral("m"), true)));
    raw->setMnemOptions({QStringLiteral("PROF1"), QStringLiteral("re{p\\d}")});
    raw->addObjectAttribute(QStringLiteral("pdmSWorkUnit"), QStringLiteral("ft"));
    raw->addObjectAttribute(QStringLiteral("flag"), false);
    raw->addObjectAttribute(QStringLiteral("digits"), 2);
    raw->setUnitAdjustScript(QStringLiteral("function(s) return nil end"));
    const PdmSharedSemantic prof = dm.addSemantic(raw);
    // Both semantics are in the manager before they are linked. The father is also written first,
    // as a file with the child before its father is refused on reading.
    QVERIFY(prof->setFather(group, prof));

    // Title, tag, description and association type appear even when empty. The group has data type
    // 0, no mnemonics and no units, so those lines are missing; the flags are written only when
    // true. The mnemonic PROF1 comes out as prof1, and the attributes are sorted by key, not by
    // the order in which they were added.
    QCOMPARE(exportText(m),
             QStringLiteral("Semantic {\n"
                            "          title            = 'Grupo',\n"
                            "          tag              = 'grupo',\n"
                            "          description      = '',\n"
                            "          associationType  = 1,\n"
                            "}\n"
                            "\n"
                            "Semantic {\n"
                            "          title            = 'Profundidade',\n"
                            "          tag              = 'prof',\n"
                            "          description      = '',\n"
                            "          associationType  = 1,\n"
                            "          mnem             = {'prof1','re{p\\\\d}'},\n"
                            "          father           = 'grupo',\n"
                            "          valueType        = 'number',\n"
                            "          unitCategory     = 'm',\n"
                            "          defUnit          = 'm',\n"
                            "          systemUseOnly    = true,\n"
                            "          createdByUser    = true,\n"
                            "          extra            = {\n"
                            "                               digits = 2,\n"
                            "                               flag = false,\n"
                            "                               pdmSWorkUnit = 'ft',\n"
                            "                             },\n"
                            "          importUnitScript = \n"
                            "[[function(s) return nil end]],\n"
                            "}\n"
                            "\n"));
}

void TestPdmSemanticFile::quotingRoundTrip()
{
    PdmDataManager dm;
    PdmSemanticManager *m = dm.semanticManager();
    // Holds both kinds of quote, a backslash, the ends of level 0 and level 1 long brackets, \n,
    // \r, a tab and letters outside ASCII.
    const QString nasty = QStringLiteral("it's \"quoted\" \\ back ]] ]=] [[ x\nnew\r\tline ção µ°");
    PdmSemantic *raw = new PdmSemantic(nasty, 1, QStringLiteral("tag'with]]"), false, false, 0, PdmId());
    // A text that ends in ] would run into the closing ]] of a long bracket and end one character
    // early.
    raw->setDescription(nasty + QStringLiteral("]"));
    raw->setMnemOptions({QStringLiteral("o'neil"), QStringLiteral("a\\b"), QStringLiteral("re{X\\d+'}")});
    // The next keys cannot stand as bare names in a Lua table: one has spaces, end is a reserved
    // word, 1abc starts with a digit and ção has letters outside ASCII. They need the bracketed
    // form with a quoted string.
    raw->addObjectAttribute(QStringLiteral("not a name"), nasty);
    raw->addObjectAttribute(QStringLiteral("end"), true);
    raw->addObjectAttribute(QStringLiteral("1abc"), 7);
    // 0.1 has no exact binary form, so enough digits must be written to read back the same double.
    raw->addObjectAttribute(QStringLiteral("ção"), 0.1);
    raw->addObjectAttribute(QStringLiteral("big"), 1e300);
    // Lua has no word for infinity; a bare inf would be read as an undefined global, that is nil,
    // and the attribute would be lost.
    raw->addObjectAttribute(QStringLiteral("inf"), std::numeric_limits<double>::infinity());
    raw->addObjectAttribute(QStringLiteral("emptyText"), QString());
    // Lua has no type for a single character or a date. Both are written as text and come back as
    // QString, the date in ISO form.
    raw->addObjectAttribute(QStringLiteral("char"), QVariant(QChar(u'x')));
    raw->addObjectAttribute(QStringLiteral("date"), QDate(2020, 1, 2));
    // Contains the ends of level 0 and level 1 long brackets, so neither form can enclose it.
    raw->setUnitAdjustScript(QStringLiteral("function(s) return ']]' .. ']=]' end --]"));
    const PdmSharedSemantic a = dm.addSemantic(raw);
    PdmSemantic *cr = new PdmSemantic(QStringLiteral("CR"), 0, QStringLiteral("cr"), false, false, 0, PdmId());
    // Lua turns \r\n inside a long bracket into \n, so a script with carriage returns cannot be
    // written that way without a change.
    cr->setUnitAdjustScript(QStringLiteral("function(s)\r\n  return nil\r\nend"));
    dm.addSemantic(cr);

    const QString text = exportText(m);
    const QString path = m_dir.filePath(QStringLiteral("quoting.lua"));
    QVERIFY(writeFile(path, text));
    QString error;
    std::unique_ptr<PdmDataManager> again(PdmSemanticManager::createTempManager(path, &error));
    // Shows the exported text as well, since an error would point to a line of it.
    QVERIFY2(again, qPrintable(error + QLatin1Char('\n') + text));
    const PdmSharedSemantic b = again->semanticManager()->semanticByTag(a->tag());
    QVERIFY(b);
    QCOMPARE(b->name(), nasty);
    QCOMPARE(b->description(), a->description());
    QCOMPARE(b->mnemOptions(), a->mnemOptions());
    QCOMPARE(b->unitAdjustScript(), a->unitAdjustScript());
    QCOMPARE(again->semanticManager()->semanticByTag(QStringLiteral("cr"))->unitAdjustScript(),
             cr->unitAdjustScript());
    const QMap<QString, QVariant> attrs = b->objectAttributes();
    QCOMPARE(attrs.value(QStringLiteral("not a name")), QVariant(nasty));
    QCOMPARE(attrs.value(QStringLiteral("end")), QVariant(true));
    // The int 7 comes back as a double, because Lua numbers are read as doubles.
    QCOMPARE(attrs.value(QStringLiteral("1abc")), QVariant(7.0));
    QCOMPARE(attrs.value(QStringLiteral("ção")), QVariant(0.1));
    QCOMPARE(attrs.value(QStringLiteral("big")), QVariant(1e300));
    QVERIFY(std::isinf(attrs.value(QStringLiteral("inf")).toDouble()));
    // The empty text is kept as an attribute. A missing key would give an invalid QVariant, which
    // does not equal an empty string.
    QCOMPARE(attrs.value(QStringLiteral("emptyText")), QVariant(QString()));
    QCOMPARE(attrs.value(QStringLiteral("char")), QVariant(QStringLiteral("x")));
    QCOMPARE(attrs.value(QStringLiteral("date")), QVariant(QStringLiteral("2020-01-02")));
    // Nine were added, so none was lost and none appeared.
    QCOMPARE(attrs.size(), 9);
}

void TestPdmSemanticFile::shippedCatalogueRoundTrip()
{
    QString error;
    std::unique_ptr<PdmDataManager> first(PdmSemanticManager::createTempManager(shippedCatalogue(), &error));
    QVERIFY2(first, qPrintable(error));
    // An empty text means that the overlap check found nothing in the shipped catalogue.
    QCOMPARE(error, QString());
    const PdmSemanticManager *a = first->semanticManager();
    QCOMPARE(a->semanticMap().size(), 204);
    for (const char *tag : {"depth", "verticaldepth", "lithologyinternalcode", "lithologyexternaldata"})
        QVERIFY2(a->semanticByTag(QString::fromLatin1(tag)), tag);
    QString report;
    QVERIFY2(a->checkConsistency(&report), qPrintable(report));

    const QString text = exportText(a);
    const QString path = m_dir.filePath(QStringLiteral("shipped_again.lua"));
    QVERIFY(writeFile(path, text));
    std::unique_ptr<PdmDataManager> second(PdmSemanticManager::createTempManager(path, &error));
    QVERIFY2(second, qPrintable(error));
    QCOMPARE(error, QString());
    compareCatalogues(a, second->semanticManager());
    // checkConsistency fails on a report that already holds text, so it is emptied before being
    // used again.
    report.clear();
    QVERIFY2(second->semanticManager()->checkConsistency(&report), qPrintable(report));
    // Writing the copy gives the same text again.
    QCOMPARE(exportText(second->semanticManager()), text);
}

void TestPdmSemanticFile::hookAndGenerator()
{
    AnswerSetup setup;
    QString error;
    // init keeps the pointer for later loads, so setup has to live as long as it is registered.
    // With check off no file is read, and the hook does not run yet.
    QVERIFY(PdmSemanticManager::init(QStringLiteral(ZORNA_CONFIG_DIR), &setup, false, &error));
    const QString path = m_dir.filePath(QStringLiteral("answer.lua"));
    QVERIFY(writeFile(path, QStringLiteral("Semantic{ tag = 'q', title = 'Q', extra = { answerKey = answer(), "
                                           "other = 'plain' } }\n")));
    std::unique_ptr<PdmDataManager> dm(PdmSemanticManager::createTempManager(path, &error));
    QVERIFY2(dm, qPrintable(error));
    // One load, one call: every load gets a new Lua environment that has to be set up again.
    QCOMPARE(setup.calls, 1);
    const PdmSharedSemantic q = dm->semanticManager()->semanticByTag(QStringLiteral("q"));
    // Only the result of the call is kept, as a double. That it came from answer() is lost, which
    // is why a generator is needed to write the call back.
    QCOMPARE(q->objectAttribute(QStringLiteral("answerKey")), QVariant(42.0));

    AnswerGen generator;
    const QString text = exportText(dm->semanticManager(), &generator);
    QVERIFY(text.contains(QStringLiteral("                               answerKey = answer(),\n")));
    QVERIFY(text.contains(QStringLiteral("                               other = 'plain',\n")));
    const QString path2 = m_dir.filePath(QStringLiteral("answer_again.lua"));
    QVERIFY(writeFile(path2, text));
    std::unique_ptr<PdmDataManager> again(PdmSemanticManager::createTempManager(path2, &error));
    QVERIFY2(again, qPrintable(error));
    // The exported file calls answer() again, so reading it needs the hook a second time.
    QCOMPARE(setup.calls, 2);
    compareCatalogues(dm->semanticManager(), again->semanticManager());

    // Without the hook the function is unknown to the file.
    QVERIFY(PdmSemanticManager::init(QStringLiteral(ZORNA_CONFIG_DIR), nullptr, false, &error));
    // The file did load a moment ago, so the missing hook alone causes this failure.
    QVERIFY(!PdmSemanticManager::createTempManager(path2, &error));
    QVERIFY2(error.endsWith(QStringLiteral("attempt to call global 'answer' (a nil value)")), qPrintable(error));
}

void TestPdmSemanticFile::loadDefaultDatabase()
{
    QString error;
    QVERIFY(PdmSemanticManager::init(QStringLiteral(ZORNA_CONFIG_DIR), nullptr, false, &error));
    PdmDataManager dm;
    PdmSemanticManager *m = dm.semanticManager();
    // The spy has to be in place before the load, or signals sent during it would be missed.
    QSignalSpy added(m, &PdmSemanticManager::semanticAdded);
    QVERIFY2(m->loadDefaultDatabase(false, &error), qPrintable(error));
    QCOMPARE(m->semanticMap().size(), 204);
    // Loading is silent and does not count as a change by the user, hence no signal and no
    // modified mark.
    QCOMPARE(added.count(), 0);
    QVERIFY(!m->isModified());

    // The loaded semantics are connected: the indexes follow their changes.
    const PdmSharedSemantic density = m->semanticByTag(QStringLiteral("density"));
    QVERIFY(density);
    // Found by the upper-case name, although mnemonics are stored in lower case.
    QVERIFY(m->find(QStringLiteral("RHOB"), 1).contains(density));
    // Replaces the whole list. The old entries have to leave the index and the new one has to
    // enter it as newden, without a call to the manager.
    density->setMnemOptions({QStringLiteral("NEWDEN")});
    QVERIFY(!m->find(QStringLiteral("RHOB"), 1).contains(density));
    QVERIFY(m->find(QStringLiteral("newden"), 1).contains(density));
    QString report;
    // Confirms that the change left no stray index entry, as the totals of the indexes are
    // compared too.
    QVERIFY2(m->checkConsistency(&report), qPrintable(report));
}

// The guiless form makes a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestPdmSemanticFile)
#include "tst_pdmSemanticFile.moc"
