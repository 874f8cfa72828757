// The lithology table and mapping files: the writer's exact text, the reader's messages, units,
// parents, round trips of awkward names, hostile files and the shipped configuration.
#include "lithologyManagerBase.h"
#include "zornaTestUnits.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include "hangGuard.h"

namespace {

// The message handler is a plain function without a context pointer, so the captured lines live in
// one static list that it shares with the tests. It outlasts each test, which is why init()
// empties it.
QStringList &tstDebugLines()
{
    static QStringList lines;
    return lines;
}

// Keeps the text and drops the message type. Tests install it just around a load and go back to
// Qt's default handler before their first check, because a failing check returns at once and would
// leave it installed.
void tstCollect(QtMsgType, const QMessageLogContext &, const QString &message)
{
    tstDebugLines() << message;
}

// A valid start for table files. The tests read phi0 back as property 0 and rho as property 2.
const char *const kTstUnits = "unitsInfo = {\n"
                              "  phi0 = { title = 'Porosidade', unit = '1' },\n"
                              "  rho = { title = 'Densidade', unit = 'kg/m3' },\n"
                              "}\n";

// Writes the bytes unchanged and returns the full path, or an empty string when the file cannot be
// opened. The QFile is destroyed on return, which flushes and closes it before the caller loads
// the path.
QString tstWrite(const QTemporaryDir &dir, const QString &name, const QByteArray &text)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(text);
    return path;
}

void tstAddPatterns(LithologyManagerBase *catalogue, const QStringList &names)
{
    // Each pattern gets its own red value (10, 50, 90 and so on), so a colour comparison shows
    // which pattern a lithology took. Seven names fit; an eighth would ask for 290, beyond the 255
    // a colour channel can hold.
    int shade = 10;
    for (const QString &name : names) {
        auto *p = new LithologyPattern(name, false);
        QImage image(2, 2, QImage::Format_ARGB32);
        image.fill(QColor(shade, 100, 200));
        shade += 40;
        p->setImage(image);
        catalogue->addPattern(p, true);
    }
}

// Every field a file keeps, by name (ids are drawn anew on reading).
QStringList tstDump(const LithologyManagerBase &catalogue)
{
    QStringList lines;
    // The parent is written by name, since its id may differ between two catalogues. A parent of
    // -1, or one the catalogue does not hold, gives an empty field.
    const QMap<int, QString> names = catalogue.lithologiesId2Name();
    for (const Lithology &l : catalogue.lithologyMap()) {
        // The five texts are replaced in a single arg() call, so a percent sign inside a name is
        // not taken for a place marker.
        QString line = QStringLiteral("%1|%2|%3|%4|%5").arg(l.name(), names.value(l.parent()), l.shortname(), l.patternName(),
                                                           l.isDefault(l.id()) ? QStringLiteral("default") : QString());
        // Eight decimals is the precision of the file, so 2650.123456789 before saving and
        // 2650.12345679 after reading print alike.
        for (const LithologyPropertyName &p : lithologyPropertyNames())
            line += QStringLiteral("|%1=%2").arg(p.id).arg(l.physicalPropertyValue(p.id), 0, 'f', 8);
        lines << line;
    }
    // Sorting by text removes the order of the ids, which would otherwise make equal catalogues
    // look different.
    lines.sort();
    return lines;
}

} // namespace

// Qt Test runs the private slots as tests, calls init() before each one and before each data row,
// and feeds a test from the slot of the same name ending in _data. Every test builds its own
// catalogue, but the id counters in Lithology and the captured debug lines are static and carry
// over unless reset.
class TstLithologyTableFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void writerMatchesGolden();
    void readerFailures_data();
    void readerFailures();
    void failedFileKeepsTheCatalogue();
    void unitsOfASecondFile_data();
    void unitsOfASecondFile();
    void unknownUnitDropsTheProperty();
    void namesAndParents();
    void defaultAddedWhenMissing();
    void roundTripOfAwkwardNames();
    void idsPastTheOrdinaryRangeAreRefused();
    void drawnIdsSkipHeldOnes();
    void hostileFiles_data();
    void hostileFiles();
    void mappingFiles();
    void mappingKeepsEveryEntry();
    void mappingOfOlderFiles();
    void mappingNamesThatCannotBeStored_data();
    void mappingNamesThatCannotBeStored();
    void shippedConfiguration();
};

void TstLithologyTableFile::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TstLithologyTableFile::init()
{
    // Sets both static counters to a known start, so the ids a test expects do not depend on which
    // tests ran before. Calculated lithologies count from 10000, past the ordinary ids, which end
    // at 9999.
    Lithology::nextId(0);
    Lithology::nextCalcId(10000);
    tstDebugLines().clear();
}

// Pins the written text byte for byte, so a change of spacing, order or number format shows up
// here even if the reader would still accept it.
void TstLithologyTableFile::writerMatchesGolden()
{
    LithologyManagerBase catalogue;
    // Units are keyed by property id. Id 1 is left out to have a gap between the properties.
    QMap<int, LithologyManagerBase::PropertyUnit> units;
    units.insert(0, {QStringLiteral("Porosidade"), Unit(QStringLiteral("1"))});
    units.insert(2, {QStringLiteral("Densidade"), Unit(QStringLiteral("kg/m3"))});
    units.insert(3, {QStringLiteral("Condutividade"), Unit(QStringLiteral("W/(m.K)"))});
    catalogue.setPropertyUnits(units);
    // The child is added before its parent, lithology 3, so the writer cannot count on parents
    // having been added first.
    Lithology fine(5, 3, QStringLiteral("Arenito:Fino"), QStringLiteral("ArF"), QStringLiteral("pontos"));
    // Nine decimals, one more than the file keeps, so the last digit has to be rounded.
    fine.setPhysicalPropertyValue(0, 0.123456789);
    fine.setPhysicalPropertyValue(2, 2650);
    Lithology sand(3, -1, QStringLiteral("Arenito"), QStringLiteral("Ar"), QStringLiteral("pontos"));
    sand.setPhysicalPropertyValue(0, 0.49);
    // Parent 44 is not in the catalogue, so there is no parent name to write.
    Lithology orphan(6, 44, QStringLiteral("Marga"), QStringLiteral("Mg"), QStringLiteral("tijolos"));
    catalogue.addLithology(fine, false);
    catalogue.addLithology(sand, false);
    catalogue.addLithology(orphan, false);
    // The id lies in the range of calculated lithologies, from 10000 up.
    catalogue.addLithology(Lithology(10003, -1, QStringLiteral("Mistura"), QStringLiteral("Mi")), false);
    catalogue.addLithology(Lithology(0, -1, QStringLiteral("Litologia Padrão"), QStringLiteral("P"), QStringLiteral("defaultPattern")), false);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.lua"));
    QString error;
    QVERIFY(catalogue.saveTable(path, error));
    QFile written(path), golden(QStringLiteral(ZORNA_TEST_DATA "/lithology/table.golden.lua"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    // With the variable set to a non-zero number the golden file is overwritten with the fresh
    // output and the test ends without comparing anything. Look over the new text and run again
    // without the variable to have a real check.
    if (qEnvironmentVariableIntValue("ZORNA_UPDATE_GOLDENS")) {
        QVERIFY(golden.open(QIODevice::WriteOnly));
        golden.write(written.readAll());
        return;
    }
    QVERIFY(golden.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(written.readAll()), QString::fromUtf8(golden.readAll()));

    // The writer does not create missing directories; it returns false and names the path in the
    // error.
    QVERIFY(!catalogue.saveTable(dir.filePath(QStringLiteral("no/such/t.lua")), error));
    QVERIFY(error.contains(QStringLiteral("no/such/t.lua")));
}

void TstLithologyTableFile::readerFailures_data()
{
    // The message column is matched as a part of the error text. The last two columns are the
    // numbers of lithologies and units left in the catalogue after the failure.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("lithologies");
    QTest::addColumn<int>("units");
    QTest::newRow("no unitsInfo") << QByteArray("lithologyProperties = {}") << "Tabela unitsInfo não encontrada." << 0 << 0;
    QTest::newRow("empty title")
        << QByteArray("unitsInfo = { rho = { title = '', unit = 'kg/m3' } }") << "Não foi possível ler a unidade de 'rho'." << 0 << 0;
    // A file that fails part-way leaves the catalogue as it was: neither units nor lithologies.
    QTest::newRow("no lithologyProperties") << QByteArray(kTstUnits) << "Tabela lithologyProperties não encontrada." << 0 << 0;
    // Lua counts from 1, so the 7 is element 3. A and B are well formed and have been read by
    // then, yet the expected counts are 0.
    QTest::newRow("element 3 not a table")
        << (QByteArray(kTstUnits) + "lithologyProperties = { { name = 'A', shortName = 'a' }, { name = 'B', shortName = 'b' }, 7 }")
        << "lithologyProperties[3] não é uma tabela." << 0 << 0;
    // Just the start of the message is checked, the file name and line that Lua puts before a
    // syntax error; the wording after it belongs to Lua.
    QTest::newRow("syntax error") << QByteArray("unitsInfo = {") << "t.lua:1:" << 0 << 0;
}

void TstLithologyTableFile::readerFailures()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    QFETCH(int, lithologies);
    QFETCH(int, units);
    QTemporaryDir dir;
    LithologyManagerBase catalogue;
    // Filled beforehand to show that the loader replaces old text instead of adding to it.
    QString error = QStringLiteral("earlier");
    QVERIFY(!catalogue.loadTable(tstWrite(dir, QStringLiteral("t.lua"), text), error));
    QVERIFY2(error.contains(message), qPrintable(error));
    QVERIFY(!error.contains(QStringLiteral("earlier")));
    QCOMPARE(catalogue.lithologyMap().size(), lithologies);
    QCOMPARE(catalogue.propertyUnits().size(), units);
}

// Entries replaced and added before the failing one go again; the units stay the catalogue's.
void TstLithologyTableFile::failedFileKeepsTheCatalogue()
{
    QTemporaryDir dir;
    LithologyManagerBase catalogue;
    QString error;
    // The state to be restored: A with short name x and rho 2650, plus the two units.
    QVERIFY2(catalogue.loadTable(tstWrite(dir, QStringLiteral("a.lua"),
                                          QByteArray(kTstUnits) + "lithologyProperties = { { name = 'A', shortName = 'x', "
                                                                  "rho = 2650 } }"),
                                 error),
             qPrintable(error));
    const QStringList before = tstDump(catalogue);
    const QMap<int, LithologyManagerBase::PropertyUnit> units = catalogue.propertyUnits();
    // Three changes come before the failing element: a new title for phi0, new values for A (rho 1
    // in place of 2650) and the new lithology B. Each has to be undone.
    const QByteArray bad = "unitsInfo = { phi0 = { title = 'Outra', unit = '1' } }\n"
                           "lithologyProperties = { { name = 'A', shortName = 'a', rho = 1 }, { name = 'B', shortName = 'b' }, 7 }";
    QVERIFY(!catalogue.loadTable(tstWrite(dir, QStringLiteral("b.lua"), bad), error));
    QCOMPARE(error, QStringLiteral("lithologyProperties[3] não é uma tabela."));
    QCOMPARE(tstDump(catalogue), before);
    // The keys show that no unit was added or lost; the title on the next line shows that the
    // contents of phi0 were not swapped for 'Outra'.
    QCOMPARE(catalogue.propertyUnits().keys(), units.keys());
    QCOMPARE(catalogue.propertyUnitGetTitle(0), QStringLiteral("Porosidade"));
}

void TstLithologyTableFile::unitsOfASecondFile_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("rho");
    QTest::newRow("same unit") << "kg/m3" << 2650.0;
    QTest::newRow("converted from g/cm3") << "g/cm3" << 2650.0;
    // Metres cannot become a density, so the value is dropped while the load itself still
    // succeeds.
    QTest::newRow("unconvertible") << "m" << kLithologyNoValue;
}

void TstLithologyTableFile::unitsOfASecondFile()
{
    QFETCH(QString, unit);
    QFETCH(double, rho);
    QTemporaryDir dir;
    LithologyManagerBase catalogue;
    QString error;
    QVERIFY2(catalogue.loadTable(tstWrite(dir, QStringLiteral("a.lua"), QByteArray(kTstUnits) + "lithologyProperties = {}"), error),
             qPrintable(error));
    // The same density in the unit of the row: 2.65 g/cm3 times 1000 is 2650 kg/m3. The row with
    // "m" also writes 2650, but expects no value back.
    const double written = unit == QLatin1String("g/cm3") ? 2.65 : 2650.0;
    const QByteArray second = "unitsInfo = { phi0 = { title = 'P', unit = '1' }, rho = { title = 'D', unit = '" + unit.toUtf8()
                              + "' } }\nlithologyProperties = { { name = 'A', shortName = 'a', rho = " + QByteArray::number(written)
                              + ", phi0 = 0.5 } }";
    QVERIFY2(catalogue.loadTable(tstWrite(dir, QStringLiteral("b.lua"), second), error), qPrintable(error));
    const Lithology &a = catalogue.lithology(catalogue.lithologiesNameAndId().value(QStringLiteral("A")));
    // QCOMPARE on doubles allows a tiny relative difference, so the conversion need not be exact
    // to the last bit.
    QCOMPARE(a.physicalPropertyValue(2), rho);
    // A unit that cannot be converted costs its own property alone; phi0 of the same lithology is
    // kept.
    QCOMPARE(a.physicalPropertyValue(0), 0.5);
    // The first file settles the unit and title of a property. A later file has its values
    // converted to that unit, and its own title 'D' is ignored.
    QCOMPARE(catalogue.propertyUnitGetUnit(2).symbol(), QStringLiteral("kg/m3"));
    QCOMPARE(catalogue.propertyUnitGetTitle(2), QStringLiteral("Densidade"));
}

void TstLithologyTableFile::unknownUnitDropsTheProperty()
{
    QTemporaryDir dir;
    LithologyManagerBase catalogue;
    QString error;
    // The result goes into a variable so that the handler can be taken out again before the
    // checks.
    qInstallMessageHandler(tstCollect);
    const bool ok = catalogue.loadTable(
        tstWrite(dir, QStringLiteral("a.lua"),
                 "unitsInfo = { rho = { title = 'D', unit = 'furlongs_per_zorp' }, phi0 = { title = 'P', unit = '1' } }\n"
                 "lithologyProperties = { { name = 'A', shortName = 'a', rho = 2650, phi0 = 0.3 },"
                 " { name = 'B', shortName = 'b', rho = '2700', phi0 = '0.2' } }"),
        error);
    qInstallMessageHandler(nullptr);
    QVERIFY2(ok, qPrintable(error));
    const QMap<QString, int> ids = catalogue.lithologiesNameAndId();
    // Both lithologies lose rho, whether it was given as a number (A) or as a numeric text (B).
    QCOMPARE(catalogue.lithology(ids.value(QStringLiteral("A"))).physicalPropertyValue(2), kLithologyNoValue);
    QCOMPARE(catalogue.lithology(ids.value(QStringLiteral("B"))).physicalPropertyValue(2), kLithologyNoValue);
    // The text '0.2' is accepted as a number, and the unknown unit of rho does not affect phi0.
    QCOMPARE(catalogue.lithology(ids.value(QStringLiteral("B"))).physicalPropertyValue(0), 0.2);
    QVERIFY(!catalogue.propertyUnits().contains(2));
    // One message for the unit, not one for each of the two lithologies that use it.
    QCOMPARE(tstDebugLines().filter(QStringLiteral("furlongs_per_zorp")).size(), 1);
}

void TstLithologyTableFile::namesAndParents()
{
    QTemporaryDir dir;
    LithologyManagerBase catalogue;
    tstAddPatterns(&catalogue, {QStringLiteral("default"), QStringLiteral("pontos")});
    // Held before the load under id 40, with a parent id 41 that no lithology has.
    Lithology before(40, 41, QStringLiteral("Folhelho"), QStringLiteral("Fo"));
    catalogue.addLithology(before, false);
    QString error;
    qInstallMessageHandler(tstCollect);
    // The entries in turn: A is plain; A:B is a proper child but names an unknown pattern; X:B has
    // parent A, yet its name does not start with "A:"; Z:C names a parent that does not exist;
    // Folhelho comes twice and is already in the catalogue; the last has an empty name.
    const bool ok = catalogue.loadTable(
        tstWrite(dir, QStringLiteral("a.lua"),
                 QByteArray(kTstUnits)
                     + "lithologyProperties = {\n"
                       " { name = 'A', shortName = 'a', patternName = 'pontos' },\n"
                       " { name = 'A:B', parent = 'A', shortName = 'ab', patternName = 'nenhum' },\n"
                       " { name = 'X:B', parent = 'A', shortName = 'xb' },\n"
                       " { name = 'Z:C', parent = 'Z', shortName = 'zc' },\n"
                       " { name = 'Folhelho', shortName = 'F1' },\n"
                       " { name = 'Folhelho', shortName = 'F2' },\n"
                       " { name = '', shortName = 'vazio' },\n"
                       "}"),
        error);
    qInstallMessageHandler(nullptr);
    QVERIFY2(ok, qPrintable(error));
    const QMap<QString, int> ids = catalogue.lithologiesNameAndId();
    // X:B, Z:C and the nameless entry are left out, the two Folhelho entries end as one, and a
    // default lithology is added because no entry is marked as default. QMap returns its keys
    // sorted, hence this order.
    QCOMPARE(ids.keys(), (QStringList{QStringLiteral("A"), QStringLiteral("A:B"), QStringLiteral("Folhelho"), QStringLiteral("Litologia Padrão")}));
    QCOMPARE(catalogue.lithology(ids.value(QStringLiteral("A:B"))).parent(), ids.value(QStringLiteral("A")));
    // An unknown pattern name becomes the pattern found, "default", with its colour.
    QCOMPARE(catalogue.lithology(ids.value(QStringLiteral("A:B"))).patternName(), QStringLiteral("default"));
    QCOMPARE(catalogue.lithology(ids.value(QStringLiteral("A:B"))).color(), catalogue.pattern(QStringLiteral("default"))->color);
    // A lithology held before keeps its id, loses its old parent; the second entry wins.
    QCOMPARE(ids.value(QStringLiteral("Folhelho")), 40);
    QCOMPARE(catalogue.lithology(40).parent(), -1);
    QCOMPARE(catalogue.lithology(40).shortname(), QStringLiteral("F2"));
    // Both entries name a lithology the catalogue holds.
    QCOMPARE(tstDebugLines().filter(QStringLiteral("duplicado ('Folhelho')")).size(), 2);
    // The number in brackets differs with the case: 2 for X:B, whose name does not fit its parent,
    // and 1 for Z:C, whose parent is not found.
    QCOMPARE(tstDebugLines().filter(QStringLiteral("'X:B' (2)")).size(), 1);
    QCOMPARE(tstDebugLines().filter(QStringLiteral("'Z:C' (1)")).size(), 1);
}

void TstLithologyTableFile::defaultAddedWhenMissing()
{
    QTemporaryDir dir;
    LithologyManagerBase catalogue;
    // Both patterns are present, so the added lithology has a choice and must take
    // "defaultPattern", not the plain "default" given to unknown pattern names.
    tstAddPatterns(&catalogue, {QStringLiteral("default"), QStringLiteral("defaultPattern")});
    QString error;
    // An empty lithologyProperties table is valid, unlike a missing one, which fails the load.
    QVERIFY(catalogue.loadTable(tstWrite(dir, QStringLiteral("a.lua"), QByteArray(kTstUnits) + "lithologyProperties = {}"), error));
    QCOMPARE(catalogue.lithology(0).name(), QStringLiteral("Litologia Padrão"));
    QCOMPARE(catalogue.lithology(0).patternName(), QStringLiteral("defaultPattern"));
    QCOMPARE(catalogue.lithology(0).color(), catalogue.pattern(QStringLiteral("defaultPattern"))->color);
}

void TstLithologyTableFile::roundTripOfAwkwardNames()
{
    LithologyManagerBase source;
    const QStringList patterns{QStringLiteral("default"), QStringLiteral("it's"), QStringLiteral("a\\b")};
    tstAddPatterns(&source, patterns);
    QMap<int, LithologyManagerBase::PropertyUnit> units;
    // Gives every property a unit entry first; the insert for key 2 below then replaces the entry
    // made here for density.
    for (const LithologyPropertyName &p : lithologyPropertyNames())
        units.insert(p.id, {QString::fromLatin1(p.key), Unit()});
    units.insert(2, {QStringLiteral("Densidade 'g'"), Unit(QStringLiteral("kg/m3"))});
    source.setPropertyUnits(units);
    // Quote, backslash, closing long bracket and line break: each could end or change a Lua string
    // if it were written as it stands.
    const QString parent = QStringLiteral("It's a \\ test ]] with\nnewline");
    Lithology a(1, -1, parent, QStringLiteral("x]]'"), QStringLiteral("it's"));
    a.setPhysicalPropertyValue(2, 2650.123456789);
    // The child's name repeats the whole parent name before its colon, since the reader rejects a
    // child whose name does not start with its parent's.
    Lithology b(2, 1, parent + QStringLiteral(":filho \"q\" \r\t"), QStringLiteral("\\"), QStringLiteral("a\\b"));
    b.setPhysicalPropertyValue(0, -0.5);
    // The default lithology has an empty short name and a long bracket of another level, so
    // picking one fixed bracket form would not be enough to quote these names.
    Lithology d(0, -1, QStringLiteral("Padrão ]=]"), QStringLiteral(""), QStringLiteral("default"));
    source.addLithology(a, false);
    source.addLithology(b, false);
    source.addLithology(d, false);
    QTemporaryDir dir;
    QString error;
    QVERIFY(source.saveTable(dir.filePath(QStringLiteral("t.lua")), error));
    LithologyManagerBase read;
    tstAddPatterns(&read, patterns);
    // The reading catalogue needs the same patterns. Without them the pattern names would be
    // replaced on loading and the dumps would differ.
    QVERIFY2(read.loadTable(dir.filePath(QStringLiteral("t.lua")), error), qPrintable(error));
    QCOMPARE(tstDump(read), tstDump(source));
    QCOMPARE(read.propertyUnitGetTitle(2), QStringLiteral("Densidade 'g'"));
    // Values are written to 8 decimals.
    QCOMPARE(read.lithology(read.lithologiesNameAndId().value(parent)).physicalPropertyValue(2), 2650.12345679);
    // Colours are not part of the dump, so they are checked here against the pattern each
    // lithology refers to.
    for (const Lithology &l : read.lithologyMap())
        QCOMPARE(l.color(), read.pattern(l.patternName())->color);
}

void TstLithologyTableFile::idsPastTheOrdinaryRangeAreRefused()
{
    QTemporaryDir dir;
    LithologyManagerBase catalogue;
    // Starting from 9998, A draws 9999, the last ordinary id. B would get 10000, where the
    // calculated ids begin, and is refused.
    Lithology::nextId(9998);
    QString error;
    QVERIFY(!catalogue.loadTable(
        tstWrite(dir, QStringLiteral("a.lua"),
                 QByteArray(kTstUnits) + "lithologyProperties = { { name = 'A', shortName = 'a' }, { name = 'B', shortName = 'b' } }"),
        error));
    // The message must name the lithology that got no id and the limit it ran into.
    QVERIFY2(error.contains(QStringLiteral("'B'")) && error.contains(QStringLiteral("9999")), qPrintable(error));
    // The file failed: A, read before the refusal, goes again.
    QVERIFY(catalogue.lithologyMap().isEmpty());
    // The counter stays at the refused id, so every later draw is refused too.
    QCOMPARE(Lithology::nextId(-1), 10000);
}

void TstLithologyTableFile::drawnIdsSkipHeldOnes()
{
    // The counter stands on ids the catalogue holds (the default lithology read first, then 1 and
    // 2 held before): the new lithologies take free ids and overwrite none.
    QTemporaryDir dir;
    LithologyManagerBase catalogue;
    catalogue.addLithology(Lithology(1, -1, QStringLiteral("Folhelho"), QStringLiteral("Fo")), false);
    catalogue.addLithology(Lithology(2, 1, QStringLiteral("Folhelho:Negro"), QStringLiteral("FN")), false);
    // Set after the additions, so the starting point does not depend on what they did to the
    // counter.
    Lithology::nextId(0);
    QString error;
    // The entry marked default takes id 0 without regard to the counter. Arenito then finds 1 and
    // 2 held and gets 3, and Arenito:Fino gets 4.
    QVERIFY2(catalogue.loadTable(tstWrite(dir, QStringLiteral("a.lua"),
                                          QByteArray(kTstUnits)
                                              + "lithologyProperties = {\n"
                                                " { name = 'Padrão', shortName = 'P', default = true },\n"
                                                " { name = 'Arenito', shortName = 'Ar' },\n"
                                                " { name = 'Arenito:Fino', parent = 'Arenito', shortName = 'ArF' },\n"
                                                "}"),
                                 error),
             qPrintable(error));
    QCOMPARE(catalogue.lithology(0).name(), QStringLiteral("Padrão"));
    QCOMPARE(catalogue.lithology(1).name(), QStringLiteral("Folhelho"));
    QCOMPARE(catalogue.lithology(2).name(), QStringLiteral("Folhelho:Negro"));
    const QMap<QString, int> ids = catalogue.lithologiesNameAndId();
    QCOMPARE(ids.value(QStringLiteral("Arenito")), 3);
    QCOMPARE(ids.value(QStringLiteral("Arenito:Fino")), 4);
    QCOMPARE(catalogue.lithology(4).parent(), 3);
    // Ids 0 to 4. A smaller number would mean that a new lithology had replaced a held one.
    QCOMPARE(catalogue.lithologyMap().size(), 5);
}

// Each row is one Lua statement added to an otherwise valid table file. The first rows reach for
// files, processes, the environment or further code; the last two would never end by themselves.
// OUT is a global holding the path that must not come into being.
void TstLithologyTableFile::hostileFiles_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("io.open") << QByteArray("io.open(OUT, 'w'):write('x')");
    QTest::newRow("io.popen") << QByteArray("io.popen('touch ' .. OUT)");
    QTest::newRow("os.getenv") << QByteArray("x = os.getenv('HOME')");
    QTest::newRow("require") << QByteArray("require('io')");
    QTest::newRow("dofile") << QByteArray("dofile(OUT)");
    QTest::newRow("loadfile") << QByteArray("loadfile(OUT)");
    QTest::newRow("loadstring") << QByteArray("loadstring('x = 1')()");
    QTest::newRow("setfenv") << QByteArray("setfenv(1, {})");
    // No library call is involved, so leaving functions out of the script's environment does not
    // help: the loader has to stop the script while it runs.
    QTest::newRow("endless loop") << QByteArray("while true do end");
    // The string doubles on each turn, so 30 turns already make 1 GiB. Memory needs a limit of its
    // own, as a count of turns would be reached too late.
    QTest::newRow("endless memory") << QByteArray("local s = 'x' while true do s = s .. s end");
}

void TstLithologyTableFile::hostileFiles()
{
    QFETCH(QByteArray, text);
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("made"));
    // Both tables are complete before the tested statement runs, so the table load cannot fail
    // merely because one is absent. OUT is defined first, as the statement may use it.
    const QByteArray body = "OUT = '" + out.toUtf8() + "'\n" + kTstUnits + "lithologyProperties = {}\n" + text + "\n";
    const QString path = tstWrite(dir, QStringLiteral("h.lua"), body);
    LithologyManagerBase catalogue;
    QString error;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!catalogue.loadTable(path, error));
    QVERIFY(!error.isEmpty());
    // The same file goes through the mapping reader, which must refuse it as well and return a
    // mapping without a name.
    QVERIFY(catalogue.loadMappingTable(path, error).name().isEmpty());
    QVERIFY(!error.isEmpty());
    // The time covers both loads, so the two together have to stay below the guard value.
    QVERIFY2(timer.elapsed() < kTstHangGuardMs, qPrintable(QString::number(timer.elapsed())));
    // An error alone is not enough: a script could create the file first and fail afterwards.
    QVERIFY(!QFile::exists(out));
    QVERIFY(catalogue.lithologyMap().isEmpty());
    QVERIFY(catalogue.propertyUnits().isEmpty());
}

void TstLithologyTableFile::mappingFiles()
{
    QTemporaryDir dir;
    LithologyManagerBase catalogue;
    catalogue.addLithology(Lithology(0, -1, QStringLiteral("Padrão")), false);
    catalogue.addLithology(Lithology(3, -1, QStringLiteral("Arenito"), QStringLiteral("Ar")), false);
    LithologyMapping m(QStringLiteral("m 'x'"));
    m.insert(7, 3, false);
    m.insert(9, 55, false); // no stored lithology: not read back
    // A name made of digits. It must stay apart from the codes and not come back as the number 12.
    m.insert(QStringLiteral("12"), 0, false);
    catalogue.addMapping(m, false);
    // Saving a mapping the catalogue does not hold returns false before a file is created.
    QVERIFY(!catalogue.saveMappingTable(dir.filePath(QStringLiteral("none.lua")), QStringLiteral("nada")));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("none.lua"))));
    const QString old = QDir::currentPath();
    // An empty path makes the writer use the mapping name plus ".lua" in the current directory, so
    // the test moves into the temporary one. The result is stored and the old directory restored
    // before checking, or a failure would leave later tests in a directory that is deleted.
    QVERIFY(QDir::setCurrent(dir.path()));
    const bool saved = catalogue.saveMappingTable(QString(), m.name());
    QDir::setCurrent(old);
    QVERIFY(saved);
    const QString path = dir.filePath(m.name() + QStringLiteral(".lua"));
    QVERIFY(QFile::exists(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY(text.startsWith(QString(45, QLatin1Char('-')) + QStringLiteral("\n-- Arquivo de mapeamento gerado automaticamente\n")));
    // The table keyed by lithology name is still written. Quotes in the mapping name are escaped,
    // and code 9, whose lithology 55 does not exist, appears under an empty key.
    QVERIFY(text.contains(QStringLiteral("lithologyMapping = {\n  name = 'm \\'x\\'',\n  ['Arenito'] = 7,\n  [''] = 9,\n}")));

    // Taken out first, so the mapping found later must come from the file. The spy is created
    // after this line and therefore does not count a signal from the removal.
    catalogue.removeMapping(m.name());
    QSignalSpy spy(&catalogue, &LithologyManagerBase::mappingsDataChanged);
    QString error;
    const LithologyMapping read = catalogue.loadMappingTable(path, error);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(read.name(), m.name());
    // Every entry comes back as it was: the numeric name "12" stays a name.
    QCOMPARE(read.idMap, (QMap<int, int>{{7, 3}}));
    QCOMPARE(read.nameMap, (QMap<QString, int>{{QStringLiteral("12"), 0}}));
    // The loader adds the mapping to the catalogue as well as returning it.
    QCOMPARE(catalogue.mapping(m.name()).idMap, read.idMap);

    // A file without the mapping table gives a mapping with an empty name and a message saying
    // which table is absent.
    QCOMPARE(catalogue.loadMappingTable(tstWrite(dir, QStringLiteral("n.lua"), "x = 1"), error).name(), QString());
    QCOMPARE(error, QStringLiteral("Tabela lithologyMapping não encontrada."));
    error.clear();
    QVERIFY(!catalogue.loadMappingTable(tstWrite(dir, QStringLiteral("e.lua"), "lithologyMapping = { name = '' }"), error).isValid());
    QVERIFY2(error.contains(QStringLiteral("não é válido")), qPrintable(error));
}

void TstLithologyTableFile::mappingKeepsEveryEntry()
{
    QTemporaryDir dir;
    LithologyManagerBase catalogue;
    catalogue.addLithology(Lithology(3, -1, QStringLiteral("Arenito"), QStringLiteral("Ar")), false);
    catalogue.addLithology(Lithology(4, -1, QStringLiteral("Folhelho \\ ]]"), QStringLiteral("Fo")), false);
    LithologyMapping m(QStringLiteral("m"));
    // Several codes and names per lithology: a table keyed by lithology name has room for one of
    // each, so 10, 11 and 12 for Arenito would shrink to a single code there.
    for (int code : {10, 11, 12})
        m.insert(code, 3, false);
    m.insert(20, 4, false);
    m.insert(QStringLiteral("ARN"), 3, false);
    // The quote and line break in the mapped name, like the backslash and brackets in lithology
    // 4's name, test the quoting of both sides of an entry.
    m.insert(QStringLiteral("ARN'2\n"), 3, false);
    m.insert(QStringLiteral("FLH"), 4, false);
    catalogue.addMapping(m, false);
    const QString path = dir.filePath(QStringLiteral("m.lua"));
    QVERIFY(catalogue.saveMappingTable(path, QStringLiteral("m")));
    // Removed so that the comparison below cannot be met by the mapping still in memory.
    catalogue.removeMapping(QStringLiteral("m"));
    QString error;
    const LithologyMapping read = catalogue.loadMappingTable(path, error);
    QCOMPARE(read.idMap, m.idMap);
    QCOMPARE(read.nameMap, m.nameMap);
}

void TstLithologyTableFile::mappingOfOlderFiles()
{
    // Files keyed by lithology name only: one code and one name per lithology.
    QTemporaryDir dir;
    LithologyManagerBase catalogue;
    catalogue.addLithology(Lithology(3, -1, QStringLiteral("Arenito"), QStringLiteral("Ar")), false);
    catalogue.addLithology(Lithology(4, -1, QStringLiteral("Folhelho"), QStringLiteral("Fo")), false);
    catalogue.addLithology(Lithology(0, -1, QStringLiteral("Padrão"), QStringLiteral("P")), false);
    QString error;
    // Codes come from the first table, where the text '13' counts as 13, and names from the
    // second. Its '14' for Padrão joins the codes, giving 14 to lithology 0, which is a valid
    // target here.
    const LithologyMapping read = catalogue.loadMappingTable(
        tstWrite(dir, QStringLiteral("o.lua"),
                 "lithologyMapping = { name = 'velho', ['Arenito'] = 12, ['Folhelho'] = '13' }\n"
                 "lithologyMapping_Name = { name = 'velho', ['Arenito'] = 'ARN', ['Folhelho'] = 'FLH', ['Padrão'] = '14' }\n"),
        error);
    // A numeric text read from the name table is a code.
    QCOMPARE(read.idMap, (QMap<int, int>{{12, 3}, {13, 4}, {14, 0}}));
    QCOMPARE(read.nameMap, (QMap<QString, int>{{QStringLiteral("ARN"), 3}, {QStringLiteral("FLH"), 4}}));
    // The two tables carry different mapping names, 'a' and 'b', so the second is not taken as the
    // names of the first and 'ARN' is left out.
    const LithologyMapping other = catalogue.loadMappingTable(
        tstWrite(dir, QStringLiteral("p.lua"),
                 "lithologyMapping = { name = 'a', ['Arenito'] = 1 }\n"
                 "lithologyMapping_Name = { name = 'b', ['Arenito'] = 'ARN' }\n"),
        error);
    QVERIFY(other.nameMap.isEmpty());
}

// The project lists its stored mappings joined with ",": a name it could not read back is
// refused when the file is read, and the catalogue keeps its mappings.
void TstLithologyTableFile::mappingNamesThatCannotBeStored_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("comma") << "a,b" << false;
    QTest::newRow("blank start") << " campo" << false;
    QTest::newRow("blank end") << "campo " << false;
    QTest::newRow("empty") << "" << false;
    // The counterpart to the refused rows: blanks inside the name and accented letters are
    // allowed.
    QTest::newRow("inner blank and accents") << "Bacia de Campos ção" << true;
}

void TstLithologyTableFile::mappingNamesThatCannotBeStored()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QTemporaryDir dir;
    LithologyManagerBase catalogue;
    catalogue.addLithology(Lithology(3, -1, QStringLiteral("Arenito"), QStringLiteral("Ar")), false);
    // A mapping held beforehand, to show that neither an accepted nor a refused file disturbs it.
    catalogue.addMapping(LithologyMapping(QStringLiteral("antigo")), false);
    const QString file = tstWrite(dir, QStringLiteral("m.lua"),
                                  "lithologyMapping = { name = '" + name.toUtf8() + "', ['Arenito'] = 7 }\n");
    QString error;
    const LithologyMapping read = catalogue.loadMappingTable(file, error);
    QCOMPARE(read.isValid(), accepted);
    if (accepted) {
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(catalogue.hasMapping(name));
        QCOMPARE(catalogue.mapping(name).idMap, (QMap<int, int>{{7, 3}}));
        // "antigo" and the newly loaded one.
        QCOMPARE(catalogue.mappings().size(), 2);
        return;
    }
    // The whole message is compared, with the refused name quoted exactly as the file gave it,
    // outer blanks included.
    QCOMPARE(error, QStringLiteral("O nome de mapeamento \"%1\" não é válido: não pode ser vazio, conter \",\" nem "
                                   "começar ou terminar com espaços.")
                        .arg(name));
    QCOMPARE(catalogue.mappings().keys(), QStringList{QStringLiteral("antigo")});
}

void TstLithologyTableFile::shippedConfiguration()
{
    LithologyManagerBase catalogue;
    QString error;
    // Patterns are loaded before the table, because the table reader replaces pattern names it
    // does not find.
    QVERIFY(catalogue.loadPatterns(QStringLiteral(ZORNA_CONFIG_DIR "/Patterns"), QStringLiteral("sistema"), error));
    QVERIFY(catalogue.patterns().contains(QStringLiteral("default")));
    QVERIFY(catalogue.patterns().contains(QStringLiteral("defaultPattern")));
    qInstallMessageHandler(tstCollect);
    const bool ok = catalogue.loadTable(QStringLiteral(ZORNA_CONFIG_DIR "/lithologyProperties.lua"), error);
    qInstallMessageHandler(nullptr);
    QVERIFY2(ok, qPrintable(error));
    // Unknown units, duplicates and misplaced parents do not fail a load but are reported as
    // messages, so the shipped table must produce none. The captured lines are printed if it does.
    QVERIFY2(tstDebugLines().isEmpty(), qPrintable(tstDebugLines().join(QLatin1Char('\n'))));
    QCOMPARE(catalogue.propertyUnits().size(), 10);
    for (int property : {0, 1, 2, 3, 4, 5})
        QVERIFY2(catalogue.propertyUnitGetUnit(property).isKnown(), qPrintable(catalogue.propertyUnitGetTitle(property)));
    // A factor of 1: the file's way of writing the conductivity unit must mean the same as W/m/K.
    QCOMPARE(catalogue.propertyUnitGetUnit(3).convertTo(1.0, Unit(QStringLiteral("W/m/K"))), 1.0);
    // A factor of 1e-6: property 5 is kept in microwatts per cubic metre, so 1 in the table is
    // 0.000001 W/m3.
    QCOMPARE(catalogue.propertyUnitGetUnit(5).convertTo(1.0, Unit(QStringLiteral("W/m3"))), 1e-6);
    QVERIFY(catalogue.lithologyMap().size() >= 20);
    // The map is keyed by short name, so two lithologies sharing one would make it smaller than
    // the catalogue.
    QCOMPARE(catalogue.lithologiesShortnameAndId().size(), catalogue.lithologyMap().size());
    for (const Lithology &l : catalogue.lithologyMap()) {
        QVERIFY2(catalogue.patterns().contains(l.patternName()), qPrintable(l.name() + QLatin1Char(' ') + l.patternName()));
        // The parent must be whatever stands before the last colon: "A:B:C" belongs to "A:B". A
        // name without a colon has no parent, and looking up its parent id gives an empty string.
        const int cut = l.name().lastIndexOf(QLatin1Char(':'));
        QCOMPARE(catalogue.lithologiesId2Name().value(l.parent()), cut < 0 ? QString() : l.name().left(cut));
    }
    QCOMPARE(catalogue.lithology(0).name(), QStringLiteral("Litologia Padrão"));
    // Read after the table, because the entries refer to lithologies by name and those without a
    // match are dropped.
    const LithologyMapping m = catalogue.loadMappingTable(QStringLiteral(ZORNA_CONFIG_DIR "/lithologyMapping.lua"), error);
    QVERIFY2(m.isValid(), qPrintable(error));
    // Exact counts, so an entry dropped for a misspelt lithology name is noticed. Adding entries
    // to the shipped mapping means changing these numbers too.
    QCOMPARE(m.idMap.size(), 19);
    QCOMPARE(m.nameMap.size(), 12);
    // No code or name may lead to the default lithology, id 0.
    QVERIFY(!m.mapsTo(0));
}

QTEST_MAIN(TstLithologyTableFile)
#include "tst_lithologyTableFile.moc"
