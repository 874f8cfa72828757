/*
 * Checks how a DisplayOrgRegistry turns Lua configuration text into display types and page
 * templates, and how it answers questions about them afterwards. Most tests follow one path: make
 * a registry, register the program's classes, load Lua text or files, then compare either the
 * stored entries or the exact Portuguese error message. Class registration has to come before
 * loading, because a type that names an unknown class makes its file fail. Other tests write a
 * page layout out as a saved template and read it back, or put a TestOrganiser with its ready-made
 * configuration in front of the lookups. The last one asks a bare display kind for its default
 * answers.
 */
#include "displayOrgTestKinds.h"

#include "displayOrgDefaultWidgetTypeInterface.h"
#include "displayOrgPendingKind.h"
#include "displayOrgRegistry.h"
#include "templateNode.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QTranslator>
#include <QTest>

#include <cstdlib>
#include <memory>

namespace {
// The classes the program registers before it reads the configuration.
void registerProgramClasses(DisplayOrgRegistry &registry, DisplayOrgTypeInterface *kind)
{
    // The default widget class brings its own shared instance, while the pending classes below all
    // point to the one kind the caller passes. That kind is held by address, so the tests declare
    // it beside the registry and keep it alive for as long as lookups are made.
    registry.registerType(DisplayOrgDefaultWidgetTypeInterface::className(), DisplayOrgDefaultWidgetTypeInterface::instance());
    for (const QString &className : DisplayOrgPendingKind::classNames())
        registry.registerType(className, kind);
    // Template class names are registered with no interface behind them. The name alone is enough
    // for a configuration to mention the class.
    for (const QString &className : DisplayOrgPendingKind::templateClassNames())
        registry.registerTemplateInterface(className, nullptr);
}

// English for the few texts of the display types that the test reads, as the program's file gives.
class TstTypesTranslator : public QTranslator
{
public:
    // Matches on context first and then on the source text. The two long messages are compared by
    // their opening words only, so their endings may change without touching the test. A null
    // QString means "no translation here", and Qt then goes on to the next translator or falls
    // back to the source text.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "DisplayOrgTypes") != 0 && qstrcmp(context, "DisplayOrgTab") != 0)
            return QString();
        const QString text = QString::fromUtf8(source);
        if (text == QStringLiteral("Mapa"))
            return QStringLiteral("Map");
        if (text == QStringLiteral("Perfil de poço"))
            return QStringLiteral("Well log");
        if (text == QStringLiteral("Visualizador"))
            return QStringLiteral("Display");
        if (text.startsWith(QStringLiteral("Selecione duas curvas de um mesmo grupo")))
            return QStringLiteral("Select two curves of one group");
        if (text.startsWith(QStringLiteral("Selecione a estratigrafia de um modelo")))
            return QStringLiteral("Select a model's stratigraphy");
        return QString();
    }
    // A QTranslator with no file loaded counts as empty, and Qt does not treat the installation of
    // an empty translator as successful. This one has its texts in code, so it has to say that it
    // is not empty.
    bool isEmpty() const override { return false; }
};

// Returns the full path of the new file, or a null string when it cannot be opened. The text is
// flushed to disk when the local QFile is destroyed on return, so a caller can load the path at
// once.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &text)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(text);
    return path;
}

// Builds one entry of displayTypeList with the descriptive fields already filled in, so a test
// spells out only what it is about. The rest goes in after a comma as bare Lua fields:
// typeText("A", "template = 0") ends in "image = 'i', template = 0 }".
QByteArray typeText(const char *name, const QByteArray &rest)
{
    return QByteArray("{ type = '") + name + "', shortTitle = 's', title = 't', description = 'd', image = 'i', " + rest + " }";
}
}

// Qt Test calls the private slots in the order they are declared and runs a slot once for each row
// its "_data" partner adds. There are no member variables, so a test hands no registry or kind on
// to the next.
class TestDisplayOrgRegistry : public QObject
{
    Q_OBJECT

private slots:
    void badFixtures_data();
    void badFixtures();
    void failingFileLeavesNothing();
    void threeFilesSecondFails();
    void templateListSize();
    void loadedAgainFollowsWhatItReads_data();
    void loadedAgainFollowsWhatItReads();
    void userSelectable_data();
    void userSelectable();
    void templateIndexRules_data();
    void templateIndexRules();
    void nestedParametersArePlain();
    void lookups();
    void unknownTypeGivesNone();
    void savedTemplateText();
    void savedTemplateTextQuoting_data();
    void savedTemplateTextQuoting();
    void savedTemplateReaderRunsNothing_data();
    void savedTemplateReaderRunsNothing();
    void sandboxRefusesBytecode();
    void shippedConfiguration();
    void titlesAreUserTexts();
    void defaultContract();
};

void TestDisplayOrgRegistry::badFixtures_data()
{
    QTest::addColumn<QString>("path");
    const QDir dir(QStringLiteral(ZORNA_TEST_DATA "/displayorg/bad"));
    const QStringList names = dir.entryList({QStringLiteral("*.lua")}, QDir::Files, QDir::Name);
    // entryList gives an empty list for a missing directory. The lower bound turns a wrong data
    // path into a failure instead of a run without fixtures; raise it when fixtures are added, if
    // their loss should be noticed too.
    QVERIFY(names.size() >= 14);
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << name;
}

// Each fixture names its exact message on its first line ("@FILE@" stands for its path).
void TestDisplayOrgRegistry::badFixtures()
{
    QFETCH(QString, path);
    // A short relative name: Lua cuts long file names in its messages.
    QVERIFY(QDir::setCurrent(QStringLiteral(ZORNA_TEST_DATA "/displayorg/bad")));
    // The path is only a file name, so it resolves through the working directory set just above.
    // That directory belongs to the process and stays changed after this test.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The first line is a Lua comment, so the loader ignores it while the test reads it. Cutting
    // three characters removes "-- "; for a fixture x.lua, the line "-- @FILE@: text" becomes
    // "x.lua: text". The name must be the same string that is passed to loadTemplateFile, because
    // it is compared as part of the message.
    QString expected = QString::fromUtf8(file.readLine()).trimmed();
    QVERIFY(expected.startsWith(QLatin1String("-- ")));
    expected = expected.mid(3).replace(QLatin1String("@FILE@"), path);
    DisplayOrgRegistry registry;
    TestFakeKind kind;
    registerProgramClasses(registry, &kind);
    QString error;
    QVERIFY(!registry.loadTemplateFile(path, &error));
    QCOMPARE(error, expected);
}

// All or nothing: the types and templates read before the error are gone again.
void TestDisplayOrgRegistry::failingFileLeavesNothing()
{
    DisplayOrgRegistry registry;
    TestFakeKind kind;
    registerProgramClasses(registry, &kind);
    QString error;
    // The first load has to succeed, since it sets the state that the failing load must leave as
    // it was: one type, "A", and one template.
    QVERIFY2(registry.loadTemplateText("displayTypeList = { " + typeText("A", "class = 'DisplayViewerWellWidget'") + " }\n"
                                      "templateList = { { type = 'T', shortTitle = 's', title = 't', description = 'd', image = 'i', structure = { type = 'A' } } }",
                                      QStringLiteral("one"), &error),
             qPrintable(error));
    // The type list is valid here and the number 5 in the template list is the mistake. The error
    // therefore comes only after "B" and the second "A" have been read, which is what puts the
    // undoing to the test. "template = 0" refers to the template left by the first text.
    QVERIFY(!registry.loadTemplateText("displayTypeList = { " + typeText("B", "class = 'DisplayViewerWellWidget'") + ", "
                                       + typeText("A", "template = 0") + " }\ntemplateList = { 5 }",
                                       QStringLiteral("two"), &error));
    // The position in the message counts from 1, as Lua does.
    QCOMPARE(error, QStringLiteral("templateList[1] deveria ser uma tabela."));
    QCOMPARE(registry.types().size(), 1);
    QVERIFY(!registry.displayType(QStringLiteral("B")));
    // The later "A" that stood for a template took the name over, then went with its file.
    QCOMPARE(registry.displayType(QStringLiteral("A"))->className, QStringLiteral("DisplayViewerWellWidget"));
    QCOMPARE(registry.templates().size(), 1);
}

// A failing file ends the whole sequence: what the files before it gave is kept, it leaves nothing
// itself, and the files after it are not read. The registry then also holds a fallback template in
// first place.
void TestDisplayOrgRegistry::threeFilesSecondFails()
{
    QTemporaryDir dir;
    // The list is still empty while this file runs, so "P" asks for template 0 + 1 = 1, which is
    // "T1", the second template of its own file.
    const QString one = writeFile(dir, QStringLiteral("one.lua"),
                                  "displayTypeList = { " + typeText("A", "class = 'DisplayViewerWellWidget'") + ", "
                                      + typeText("P", "template = TemplateListSize() + 1") + " }\n"
                                      "templateList = { { type = 'T0', shortTitle = 's', title = 't', description = 'd', image = 'i', structure = { type = 'A' } },\n"
                                      "  { type = 'T1', shortTitle = 's', title = 't', description = 'd', image = 'i', structure = { type = 'HSPLITTER', { type = 'A' }, { type = 'A' } } } }");
    const QString two = writeFile(dir, QStringLiteral("two.lua"), "displayTypeList = { " + typeText("B", "class = 'Foo'") + " }\ntemplateList = {}");
    const QString three = writeFile(dir, QStringLiteral("three.lua"), "displayTypeList = { " + typeText("C", "class = 'DisplayViewerWellWidget'") + " }\ntemplateList = {}");
    DisplayOrgRegistry registry;
    TestFakeKind kind;
    registerProgramClasses(registry, &kind);
    QString error;
    QVERIFY(!registry.loadTemplateFiles({one, two, three}, &error));
    // "B" is the third type met over the files but the first in its own, and the message says 1:
    // types are counted from 1 within the file.
    QCOMPARE(error, QStringLiteral("O tipo de visualização 1 faz referência a uma classe desconhecida Foo"));
    // The third file is valid on its own, so the absence of "C" shows that loading stopped at the
    // second.
    QVERIFY(!registry.displayType(QStringLiteral("C")));
    QVERIFY(!registry.displayType(QStringLiteral("B")));
    // Two templates from the first file and the fallback make three.
    QCOMPARE(registry.templates().size(), 3);
    const PageTemplateEntry &fallback = registry.templates().first();
    QCOMPARE(fallback.title, QStringLiteral("Default display"));
    QCOMPARE(fallback.shortTitle, QStringLiteral("Default display"));
    QCOMPARE(fallback.description, QStringLiteral("Default display"));
    QCOMPARE(fallback.image, QStringLiteral("defaultDisplay.png"));
    QCOMPARE(fallback.structure->toText(), QStringLiteral("DefaultDisplay"));
    // "P" still opens the template it named, now one place further on.
    const int index = registry.typeTemplate(QStringLiteral("P"));
    // Putting the fallback in front moves "T1" from place 1 to 2, and the index kept for "P" has
    // to move with it. Without that shift "P" would open "T0".
    QCOMPARE(index, 2);
    QCOMPARE(registry.templates().at(index).type, QStringLiteral("T1"));
}

// TemplateListSize() lets a file point to its own templates without knowing what was loaded
// before. It counts the templates of earlier loads, not those the running file is about to define.
void TestDisplayOrgRegistry::templateListSize()
{
    DisplayOrgRegistry registry;
    TestFakeKind kind;
    registerProgramClasses(registry, &kind);
    QString error;
    QVERIFY2(registry.loadTemplateText("displayTypeList = { " + typeText("A", "class = 'DisplayViewerWellWidget'") + " }\n"
                                      "templateList = { { type = 'T0', shortTitle = 's', title = 't', description = 'd', image = 'i', structure = { type = 'A' } },"
                                      " { type = 'T1', shortTitle = 's', title = 't', description = 'd', image = 'i', structure = { type = 'A' } } }",
                                      QStringLiteral("one"), &error),
             qPrintable(error));
    // Two templates exist at this point, so the call gives 2, which is the zero-based place that
    // "Mine" takes once the file is in. The type names a template defined further down, so its
    // index can be judged only when the template list is known.
    QVERIFY2(registry.loadTemplateText("seen = TemplateListSize()\n"
                                      "displayTypeList = { " + typeText("S", "template = TemplateListSize()") + " }\n"
                                      "templateList = { { type = 'Mine', shortTitle = 's', title = 't', description = 'd', image = 'i', structure = { type = 'A' } } }",
                                      QStringLiteral("two"), &error),
             qPrintable(error));
    QCOMPARE(registry.typeTemplate(QStringLiteral("S")), 2);
    QCOMPARE(registry.templates().at(2).type, QStringLiteral("Mine"));
}

// English for the one Lua text of loadedAgainFollowsWhatItReads.
class TstLuaTextTranslator : public QTranslator
{
public:
    // Texts that a configuration passes to tr() are looked up under the context "luaContext". The
    // comparison is exact, and everything else gets a null string and so keeps its source text.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "luaContext") == 0 && qstrcmp(source, "Texto do teste") == 0)
            return QStringLiteral("Test text");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

// Each row puts one Lua expression into a parameter and gives the text expected from the first and
// the second load. An empty "first" means that the value is not checked, as no fixed number can be
// expected from math.random.
void TestDisplayOrgRegistry::loadedAgainFollowsWhatItReads_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("templateBefore"); // the second registry holds a template before the file
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second"); // empty: any other value than the first
    QTest::newRow("the list size") << QByteArray("TemplateListSize()") << true << QStringLiteral("0") << QStringLiteral("1");
    QTest::newRow("a translation") << QByteArray("tr('Texto do teste')") << false << QStringLiteral("Texto do teste")
                                   << QStringLiteral("Test text");
    QTest::newRow("a random number") << QByteArray("math.random(1000000)") << false << QString() << QString();
}

// The same bytes loaded again after what the file reads changed (the list size, the translation,
// the random numbers' seed) give the new value, not the first load's.
void TestDisplayOrgRegistry::loadedAgainFollowsWhatItReads()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, templateBefore);
    QFETCH(QString, first);
    QFETCH(QString, second);
    // Both loads get these same bytes under the same name, "same", so a result remembered by
    // content or by name would show up as an old value.
    const QByteArray text = "displayTypeList = { "
                            + typeText("A", "class = 'DisplayViewerWellWidget', parameters = { n = " + value + " }")
                            + " }\ntemplateList = {}";
    TestFakeKind kind;
    QString error;
    // The C library's generator is seeded with 1 here and with 2 before the second load. Each load
    // thus starts from a known but different point, and the random row can expect two different
    // numbers.
    std::srand(1);
    DisplayOrgRegistry before;
    registerProgramClasses(before, &kind);
    QVERIFY2(before.loadTemplateText(text, QStringLiteral("same"), &error), qPrintable(error));
    // The file under test adds its type last, so constLast() finds "A" here and also in the second
    // registry, where "P" may stand before it.
    const QString seen = before.types().constLast().parameters.value(QStringLiteral("n")).toString();
    if (!first.isEmpty())
        QCOMPARE(seen, first);

    TstLuaTextTranslator english;
    QVERIFY(QCoreApplication::installTranslator(&english));
    std::srand(2);
    DisplayOrgRegistry after;
    registerProgramClasses(after, &kind);
    // One template loaded beforehand turns TemplateListSize() from 0 into 1 for the second load.
    // The other rows leave the list empty.
    if (templateBefore)
        QVERIFY2(after.loadTemplateText("displayTypeList = { " + typeText("P", "class = 'DisplayViewerWellWidget'")
                                            + " }\ntemplateList = { { type = 'T0', shortTitle = 's', title = 't', "
                                              "description = 'd', image = 'i', structure = { type = 'P' } } }",
                                        QStringLiteral("one"), &error),
                 qPrintable(error));
    // The result is kept and checked only after the translator has been taken out, because
    // QVERIFY2 leaves the function at once on failure and would skip the removal.
    const bool loaded = after.loadTemplateText(text, QStringLiteral("same"), &error);
    QCoreApplication::removeTranslator(&english);
    QVERIFY2(loaded, qPrintable(error));
    const QString again = after.types().constLast().parameters.value(QStringLiteral("n")).toString();
    if (second.isEmpty())
        QVERIFY2(again != seen, qPrintable(again));
    else
        QCOMPARE(again, second);
}

// A type can be chosen by the user unless the configuration says otherwise. The boolean true and
// the text 'true' both count as yes, while another text such as 'yes' counts as no. The fields end
// in a comma because the class is added after them, and the empty row leaves the field out
// altogether.
void TestDisplayOrgRegistry::userSelectable_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<bool>("selectable");
    QTest::newRow("absent") << QByteArray() << true;
    QTest::newRow("false") << QByteArray("userSelectable = false,") << false;
    QTest::newRow("true") << QByteArray("userSelectable = true,") << true;
    QTest::newRow("text true") << QByteArray("userSelectable = 'true',") << true;
    QTest::newRow("yes") << QByteArray("userSelectable = 'yes',") << false;
}

void TestDisplayOrgRegistry::userSelectable()
{
    QFETCH(QByteArray, field);
    QFETCH(bool, selectable);
    DisplayOrgRegistry registry;
    TestFakeKind kind;
    registerProgramClasses(registry, &kind);
    QString error;
    QVERIFY2(registry.loadTemplateText("displayTypeList = { " + typeText("A", field + " class = 'DisplayViewerWellWidget'")
                                           + " }\ntemplateList = {}",
                                       QStringLiteral("t"), &error),
             qPrintable(error));
    QCOMPARE(registry.displayType(QStringLiteral("A"))->userSelectable, selectable);
}

// A type gives either a class or a template, and a template index must lie between 0 and the
// number of templates less one. So 3 is good with four templates and refused with three. An index
// of 0 still counts as given, which is why it clashes with a class instead of passing for "none".
void TestDisplayOrgRegistry::templateIndexRules_data()
{
    QTest::addColumn<QByteArray>("fields");
    QTest::addColumn<int>("templates");
    QTest::addColumn<QString>("error");
    QTest::newRow("class, no template") << QByteArray("class = 'DisplayViewerWellWidget'") << 0 << QString();
    QTest::newRow("class and template 0") << QByteArray("class = 'DisplayViewerWellWidget', template = 0") << 4
                                          << QStringLiteral("O tipo da visualização 'X' deveria especificar ou uma classe, ou um template");
    QTest::newRow("template 3 of four") << QByteArray("template = 3") << 4 << QString();
    QTest::newRow("template 3 of three") << QByteArray("template = 3") << 3
                                         << QStringLiteral("O tipo da visualização X faz referência a um template desconhecido 3");
    QTest::newRow("negative template") << QByteArray("template = -2") << 1
                                       << QStringLiteral("O tipo da visualização X faz referência a um template desconhecido -2");
}

// An empty "error" column stands for a load that must succeed, and the message must then stay
// empty as well.
void TestDisplayOrgRegistry::templateIndexRules()
{
    QFETCH(QByteArray, fields);
    QFETCH(int, templates);
    QFETCH(QString, error);
    // The templates differ in nothing but their place, since only their number matters to the
    // index check. They all show type "A", which the same text defines before "X".
    QByteArray list;
    for (int i = 0; i < templates; ++i)
        list += "{ type = 'T', shortTitle = 's', title = 't', description = 'd', image = 'i', structure = { type = 'A' } },";
    DisplayOrgRegistry registry;
    TestFakeKind kind;
    registerProgramClasses(registry, &kind);
    QString message;
    const bool ok = registry.loadTemplateText("displayTypeList = { " + typeText("A", "class = 'DisplayViewerWellWidget'") + ", "
                                                  + typeText("X", fields) + " }\ntemplateList = { " + list + " }",
                                              QStringLiteral("t"), &message);
    QCOMPARE(ok, error.isEmpty());
    QCOMPARE(message, error);
}

// The file's Lua state is gone when the kinds read their parameters.
void TestDisplayOrgRegistry::nestedParametersArePlain()
{
    DisplayOrgRegistry registry;
    TestFakeKind kind;
    registerProgramClasses(registry, &kind);
    QString error;
    QVERIFY2(registry.loadTemplateText("displayTypeList = { " + typeText("A", "class = 'DisplayViewerWellWidget', parameters = { x = { 'a', 'b' }, y = { k = 2 }, n = 3, f = false }")
                                          + " }\ntemplateList = {}",
                                      QStringLiteral("t"), &error),
             qPrintable(error));
    const QVariantMap parameters = registry.displayType(QStringLiteral("A"))->parameters;
    // A Lua table with positions only arrives as a list in the same order, and one with named keys
    // as a map, so the kinds can read nested parameters with plain QVariant calls.
    QCOMPARE(parameters.value(QStringLiteral("x")).toList(), (QVariantList{QStringLiteral("a"), QStringLiteral("b")}));
    QCOMPARE(parameters.value(QStringLiteral("y")).toMap().value(QStringLiteral("k")).toDouble(), 2.0);
    // A whole number has to read back as "3", without a decimal part.
    QCOMPARE(parameters.value(QStringLiteral("n")).toString(), QStringLiteral("3"));
    QCOMPARE(parameters.value(QStringLiteral("f")).toBool(), false);
}

void TestDisplayOrgRegistry::lookups()
{
    TestOrganiser organiser;
    QVERIFY2(organiser.loaded, qPrintable(organiser.loadError));
    DisplayOrgRegistry *registry = organiser.manager->registry();
    // The answer has one name per leaf of the layout, with repeats kept: four equal viewers give
    // four equal names, not one. An index beyond the list gives an empty answer instead of an
    // error.
    QCOMPARE(registry->templateDisplayTypes(0), QStringList(4, QStringLiteral("DefaultDisplay")));
    QCOMPARE(registry->templateDisplayTypes(1), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    QVERIFY(registry->templateDisplayTypes(7).isEmpty());
    QCOMPARE(registry->typeTemplate(QStringLiteral("Pair")), 1);
    // -1 means that the type opens no template. Test for it before using the value as an index,
    // since 0 is a real template.
    QCOMPARE(registry->typeTemplate(QStringLiteral("A")), -1);
    const QPixmap picture = registry->typeImage(QStringLiteral("A"));
    QCOMPARE(picture.size(), QSize(32, 32));
    QVERIFY(registry->typeInterface(QStringLiteral("A")) == &organiser.kind);
    QVERIFY(!registry->typeInterface(QStringLiteral("Quad")));
    // The registry passes the question on to the type's kind at each call. Switching the flag in
    // the kind changes the answer without a new load.
    QVERIFY(!registry->canCopyDisplay(QStringLiteral("A")));
    organiser.kind.copyable = true;
    QVERIFY(registry->canCopyDisplay(QStringLiteral("A")));
}

// Names and indexes that match nothing give null or empty results, so a caller has to check what
// it gets. Only createDisplay adds a message for the user.
void TestDisplayOrgRegistry::unknownTypeGivesNone()
{
    TestOrganiser organiser;
    DisplayOrgRegistry *registry = organiser.manager->registry();
    QVERIFY(!registry->displayType(QStringLiteral("AboutDisplay")));
    QVERIFY(registry->typeImage(QStringLiteral("Nope")).isNull());
    QVERIFY(!registry->canCopyDisplay(QStringLiteral("Nope")));
    QString message;
    // The kind counts the viewers it makes. An unchanged count shows that the unknown name was
    // turned down before any kind was asked to create something.
    const int before = organiser.kind.created;
    QVERIFY(!registry->createDisplay(nullptr, QStringLiteral("Nope"), QVariantList(), QVariantMap(), true, &message));
    QCOMPARE(message, QStringLiteral("Tipo de visualizador desconhecido: Nope"));
    QCOMPARE(organiser.kind.created, before);
    // A registry with nothing loaded must cope with the edge values too: an empty name, the first
    // index and a negative one.
    DisplayOrgRegistry empty;
    QVERIFY(!empty.displayType(QString()));
    QVERIFY(!empty.pageTemplate(0));
    QVERIFY(!empty.templateInterface(-1));
}

void TestDisplayOrgRegistry::savedTemplateText()
{
    TemplateNode root(QStringLiteral("HSPLITTER"), 1000);
    // The last two numbers, 5 and 2, are given so that the test can see them dropped: the saved
    // text carries only the type and saveId of a node.
    root.appendChild(new TemplateNode(QStringLiteral("A"), 0, 5, 2));
    root.appendChild(new TemplateNode(QStringLiteral("B"), 1));
    // A fixed time makes the whole text predictable, as it is written into the description.
    const QDateTime when(QDate(2026, 1, 2), QTime(3, 4, 5));
    const QString text = DisplayOrgRegistry::templateText(QStringLiteral("T"), QStringLiteral("dummy"), &root, when);
    // The comparison covers every space and line break, so a change to the layout of the saved
    // text has to be made here as well.
    QCOMPARE(text, QStringLiteral("return { \n  type        = 'Saved',\n  shortTitle  = \"T\",\n  title       = \"T\",\n"
                                  "  description = \"%1\",\n  image       = \"dummy\",\n  structure   = {\n"
                                  "    type = \"HSPLITTER\", saveId = 1000,\n    {\n      type = \"A\", saveId = 0,\n    },\n"
                                  "    {\n      type = \"B\", saveId = 1,\n    },\n  }\n}")
                       .arg(when.toString()));
    TestOrganiser organiser;
    organiser.manager->registry()->loadTemplateText("displayTypeList = { " + typeText("A", "class = 'FakeKind'") + ", "
                                                        + typeText("B", "class = 'FakeKind'") + " }\ntemplateList = {}",
                                                    QStringLiteral("ab"), nullptr);
    PageTemplateEntry entry;
    QString error;
    QVERIFY2(organiser.manager->registry()->readTemplateText(text, entry, &error), qPrintable(error));
    QCOMPARE(entry.type, QStringLiteral("Saved"));
    QCOMPARE(entry.structure->toText(), QStringLiteral("H[A, B]"));
    QCOMPARE(entry.structure->saveId, 1000);
    QCOMPARE(entry.structure->children.at(0)->saveId, 0);
    // Node id and weight are not in the text, so they come back as -1 and not as the 5 and 2 the
    // node was built with.
    QCOMPARE(entry.structure->children.at(0)->nodeId, -1);
    QCOMPARE(entry.structure->children.at(0)->weight, -1);
    QCOMPARE(entry.structure->children.at(1)->saveId, 1);
}

// Titles that could break out of a Lua string: both kinds of quote, a backslash, line breaks, and
// "]]", which closes Lua's long strings. The accents check that text outside ASCII survives as
// well.
void TestDisplayOrgRegistry::savedTemplateTextQuoting_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("quote") << QStringLiteral("it's");
    QTest::newRow("backslash and newline") << QStringLiteral("a\\b\nc\r\"d\"");
    QTest::newRow("accents") << QStringLiteral("Poço São João ]]");
}

// Writes the title and reads it back; the result must be the same text, character for character.
// The same string also serves as the image name, so both arguments of templateText go through the
// quoting.
void TestDisplayOrgRegistry::savedTemplateTextQuoting()
{
    QFETCH(QString, title);
    TestOrganiser organiser;
    TemplateNode root(QStringLiteral("A"), 0);
    PageTemplateEntry entry;
    QString error;
    QVERIFY2(organiser.manager->registry()->readTemplateText(DisplayOrgRegistry::templateText(title, title, &root), entry, &error),
             qPrintable(error));
    QCOMPARE(entry.title, title);
    QCOMPARE(entry.shortTitle, title);
    QCOMPARE(entry.image, title);
}

// A saved template may be only "return" and a table of plain values. Real Lua would run the first
// two rows: the call would end the test program, and the concatenation would give 'ab'. The reader
// has to refuse them as text. The last row opens 500 tables and closes none, to check that deep
// nesting ends in an error too.
void TestDisplayOrgRegistry::savedTemplateReaderRunsNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("call") << QStringLiteral("return { type = os.exit(1), shortTitle = 's' }");
    QTest::newRow("concatenation") << QStringLiteral("return { type = 'a' .. 'b' }");
    QTest::newRow("statement") << QStringLiteral("x = 1 return { }");
    QTest::newRow("no table") << QStringLiteral("return 5");
    QTest::newRow("nothing") << QString();
    QTest::newRow("unterminated") << QStringLiteral("return { type = 'a");
    QTest::newRow("bytecode") << QStringLiteral("\x1bLua");
    QTest::newRow("deep") << QStringLiteral("return ") + QString(500, QLatin1Char('{'));
}

void TestDisplayOrgRegistry::savedTemplateReaderRunsNothing()
{
    QFETCH(QString, text);
    TestOrganiser organiser;
    PageTemplateEntry entry;
    QString error;
    QVERIFY(!organiser.manager->registry()->readTemplateText(text, entry, &error));
    QVERIFY(!error.isEmpty());
}

void TestDisplayOrgRegistry::sandboxRefusesBytecode()
{
    DisplayOrgRegistry registry;
    QString error;
    // The length is passed because the bytes contain zeros. Without it QByteArray would stop at
    // the first zero and the loader would get only the start.
    QVERIFY(!registry.loadTemplateText(QByteArray("\x1bLuaQ\0\1\4\10\4\10\0", 12), QStringLiteral("bin"), &error));
    QVERIFY(!error.isEmpty());
    // The load has to come back with a failure although the script never ends by itself. If the
    // loader did not cut it off, the test would hang here.
    QVERIFY(!registry.loadTemplateText("while true do end", QStringLiteral("loop"), &error));
}

// The shipped files load with no warning, and every class they name is one the program registers.
// The configuration's titles follow the interface language; a viewer of a type without an entry
// is named by a user text, never by its kind name.
void TestDisplayOrgRegistry::titlesAreUserTexts()
{
    TstTypesTranslator english;
    QCoreApplication::installTranslator(&english);
    DisplayOrgRegistry registry;
    TestFakeKind kind;
    registerProgramClasses(registry, &kind);
    QString error;
    const bool loaded = registry.loadTemplateFiles({QStringLiteral(ZORNA_CONFIG_DIR "/displayTemplates.lua"),
                                                    QStringLiteral(ZORNA_CONFIG_DIR "/displayTemplatesBm.lua"),
                                                    QStringLiteral(ZORNA_CONFIG_DIR "/displayTemplatesPA.lua")},
                                                   &error);
    DisplayOrgPendingKind pending(&registry);
    // The viewer is made while the translator is installed, because its texts are looked up at
    // creation. With no parent given, the unique_ptr is its owner.
    std::unique_ptr<QWidget> viewer(pending.createInstance(nullptr, QStringLiteral("NoSuchDisplay"), {}, {}, {}));
    QCoreApplication::removeTranslator(&english);
    QVERIFY2(loaded, qPrintable(error));
    // The translator is already gone, so English titles here show that the registry stores the
    // translated text at load time. A change of language does not reach entries that are already
    // loaded.
    QCOMPARE(registry.displayType(QStringLiteral("GeoDisplay"))->shortTitle, QStringLiteral("Map"));
    QCOMPARE(registry.displayType(QStringLiteral("WellDisplay"))->title, QStringLiteral("Well log"));
    QVERIFY(viewer);
    for (const char *name : {"solo", "shared", "tip"})
        QCOMPARE(viewer->property(name).toString(), QStringLiteral("Display"));
    QVERIFY(!qobject_cast<QLabel *>(viewer.get())->text().contains(QStringLiteral("NoSuchDisplay")));
    // The data selection dialog's description, in the interface's language; every type and page
    // template that asks for data says which, the basin model's ones too.
    QCOMPARE(registry.displayType(QStringLiteral("MultiCrossPlotCurvePairDisplay"))
                 ->parameters.value(QStringLiteral("dataTypesMsg")).toString(),
             QStringLiteral("Select two curves of one group"));
    QStringList silent;
    // Looks only at what types and page templates have in common, so one check serves both lists.
    // An entry with "dataType1" but no "dataTypesMsg" is noted by name, and the failure then lists
    // all such entries at once.
    const auto check = [&silent](const DisplayOrgEntry &entry) {
        if (entry.parameters.contains(QStringLiteral("dataType1"))
            && entry.parameters.value(QStringLiteral("dataTypesMsg")).toString().isEmpty())
            silent << entry.type;
    };
    for (const DisplayTypeEntry &type : registry.types())
        check(type);
    for (const PageTemplateEntry &page : registry.templates())
        check(page);
    QVERIFY2(silent.isEmpty(), qPrintable(silent.join(QLatin1Char(' '))));
    QCOMPARE(registry.displayType(QStringLiteral("StratigraphicDisplay"))
                 ->parameters.value(QStringLiteral("dataTypesMsg")).toString(),
             QStringLiteral("Select a model's stratigraphy"));
}

// Guards the delivered files against edits that would load but not work, such as an image that
// does not exist or a page in the wrong order.
void TestDisplayOrgRegistry::shippedConfiguration()
{
    DisplayOrgRegistry registry;
    TestFakeKind kind;
    registerProgramClasses(registry, &kind);
    QString error;
    QVERIFY2(registry.loadTemplateFiles({QStringLiteral(ZORNA_CONFIG_DIR "/displayTemplates.lua"),
                                         QStringLiteral(ZORNA_CONFIG_DIR "/displayTemplatesBm.lua"),
                                         QStringLiteral(ZORNA_CONFIG_DIR "/displayTemplatesPA.lua")},
                                        &error),
             qPrintable(error));
    for (const char *name : {"DefaultDisplay", "AboutDisplay", "GeoDisplay", "WellDisplay", "CurveStatsGraphDisplay"})
        QVERIFY2(registry.displayType(QLatin1String(name)), name);
    QVERIFY(!registry.displayType(QStringLiteral("DefaultDisplay"))->userSelectable);
    QVERIFY(!registry.displayType(QStringLiteral("AboutDisplay"))->userSelectable);
    for (const DisplayTypeEntry &type : registry.types()) {
        // Type names must stay free of ';' and '|'. Images must be Qt resource paths, which begin
        // with ":/", and must really load as pictures, so the resources have to be built into the
        // test program.
        QVERIFY2(!type.type.contains(QLatin1Char(';')) && !type.type.contains(QLatin1Char('|')), qPrintable(type.type));
        QVERIFY2(type.image.startsWith(QLatin1String(":/")), qPrintable(type.type));
        QVERIFY2(!QPixmap(type.image).isNull(), qPrintable(type.image));
    }
    // The statistics page puts its graphs before the table.
    bool statistics = false;
    for (int i = 0; i < registry.templates().size(); ++i) {
        if (registry.templates().at(i).className != QLatin1String("DisplayViewerStatsTemplate"))
            continue;
        // Remembers that such a page was found. Without the check after the loop, a configuration
        // that had lost the page would pass, as nothing would have been compared.
        statistics = true;
        const QStringList leaves = registry.templateDisplayTypes(i);
        QCOMPARE(leaves.last(), QStringLiteral("CurveStatsTableDisplay"));
        // Last in the list and present exactly once means that all other leaves, with at least one
        // graph among them, come before the table.
        QCOMPARE(leaves.count(QStringLiteral("CurveStatsTableDisplay")), 1);
        QVERIFY(leaves.count(QStringLiteral("CurveStatsGraphDisplay")) >= 1);
    }
    QVERIFY(statistics);
    QCOMPARE(registry.templateDisplayTypes(0).size(), 4);
}

// A kind that overrides only createInstance answers the harmless defaults.
void TestDisplayOrgRegistry::defaultContract()
{
    // Overrides nothing but createInstance, so every answer checked below comes from the base
    // class. A new default there that is less cautious will show up here.
    struct OnlyCreate : DisplayOrgTypeInterface
    {
        QWidget *createInstance(QWidget *parent, const QString &, const QVariantMap &, const QVariantList &,
                                const QVariantMap &) override
        {
            return new QWidget(parent);
        }
    } kind;
    std::unique_ptr<QWidget> widget(kind.createInstance(nullptr, QString(), {}, {}, {}));
    QVERIFY(!kind.toolBar(widget.get()));
    QVERIFY(!kind.menu(widget.get()));
    // The defaults let a viewer be closed and its state be saved, but refuse whatever needs
    // support from the kind: dropping data, copying, cutting and pasting.
    QVERIFY(kind.canClose(widget.get()));
    QVERIFY(kind.canSaveState(widget.get()));
    QVERIFY(!kind.canDropData(widget.get(), QVariantList{1}, false));
    QVERIFY(!kind.canCopyInstance(QStringLiteral("X")));
    QVERIFY(!kind.copyInstance(widget.get(), nullptr, QStringLiteral("X")));
    QVERIFY(!kind.canCut(widget.get()) && !kind.canCopy(widget.get()) && !kind.canPaste(widget.get()));
    QCOMPARE(kind.encodeData(QVariantList{1, 2}), QString());
    QVERIFY(kind.decodeData(QStringLiteral("x")).isEmpty());
    QVariantList data{1};
    bool changed = false;
    QString message;
    // The default check accepts the data and must leave the list as it was, so a kind without
    // rules of its own neither blocks nor alters a selection.
    QVERIFY(kind.checkData(data, &changed, &message));
    QCOMPARE(data, QVariantList{1});
    QVERIFY(kind.publishedEvents(QStringLiteral("X")).isEmpty());
    QVERIFY(kind.knownEvents(QStringLiteral("X")).isEmpty());
    QVERIFY(kind.getUserData(QStringLiteral("X"), nullptr).isEmpty());
}

// Widgets and pixmaps need a running application object, which QTEST_MAIN creates before the slots
// run. The moc output is included after it because the Q_OBJECT class is defined in a source file
// and not in a header.
QTEST_MAIN(TestDisplayOrgRegistry)
#include "tst_displayOrgRegistry.moc"
