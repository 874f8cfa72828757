// Lithology records and the catalogue: id counters, dominant colours, mappings, additions,
// removals, patterns and property units.
#include "lithology.h"
#include "lithologyManagerBase.h"
#include "zornaTestUnits.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Fills the 256 pixels row by row: the first `black` are opaque black, the next `white` opaque
// white, and what is left opaque blue. Counts that add up to 256, such as 130 and 126, leave no
// blue.
QImage tstBlocks(int black, int white)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    // `i % 16` is the column and `i / 16` the row, so pixel 130 is column 2 of row 8.
    for (int i = 0; i < 256; ++i)
        image.setPixel(i % 16, i / 16, i < black ? 0xFF000000u : (i < black + white ? 0xFFFFFFFFu : 0xFF0000FFu));
    return image;
}

// A failing QVERIFY returns from this helper only. The failure is recorded, but the calling test
// runs on without the file.
void tstSavePng(const QString &path, QRgb colour)
{
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(colour);
    QVERIFY(image.save(path, "PNG"));
}

} // namespace

// Qt Test finds the tests through the private slots, so a new test must be declared here to run. A
// slot ending in `_data` fills the table for the slot of the same name, which then runs once per
// row.
class TstLithologyRecords : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void counters();
    void dominantColour_data();
    void dominantColour();
    void patternNamesOfFiles_data();
    void patternNamesOfFiles();
    void mappingEntries();
    void mixIconBands();
    void leafAndEquality();
    void addLithologyRefusals_data();
    void addLithologyRefusals();
    void addingNeverRepointsMappings();
    void removeTakesDescendantsAndEntries();
    void removeSurvivesACycle();
    void unknownKeysLeaveTablesAlone();
    void patternOwnership();
    void loadPatternsFromFolder();
    void savePatternsRefusesNamesAndReportsFailures_data();
    void savePatternsRefusesNamesAndReportsFailures();
    void savePatternsFollowsNoLink();
    void propertyTitles();
};

// Runs once before all tests; if the units cannot be set up, no test runs and the error text is
// printed.
void TstLithologyRecords::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

// Runs before each test and each data row. The id counters are shared by the whole process, so
// without this reset the ids drawn by one test would shift those of the next.
void TstLithologyRecords::init()
{
    Lithology::nextId(0);
    Lithology::nextCalcId(10000);
}

// A negative argument draws the next id. Any other value is returned as it is and becomes the
// point the next draw continues from.
void TstLithologyRecords::counters()
{
    // init() drew 0, as the project does before its defaults: the next draws are 1 and 2.
    QCOMPARE(Lithology::nextId(-1), 1);
    QCOMPARE(Lithology::nextId(-1), 2);
    QCOMPARE(Lithology::nextId(41), 41);
    QCOMPARE(Lithology::nextId(-1), 42);
    // An explicit value also moves the counter backwards: after 42, taking 5 makes the next draw
    // 6, so a low value can lead to ids that were already given out.
    QCOMPARE(Lithology::nextId(5), 5);
    QCOMPARE(Lithology::nextId(-1), 6);
    // 10000 itself is the mixed lithologies' row: init() took it, as every set-up does.
    QCOMPARE(Lithology::nextCalcId(-1), 10001);
    QCOMPARE(Lithology::nextCalcId(-1), 10002);
    // The reserved range starts exactly at 10000. Id 0 is valid and is the default, while -1 is
    // what a record has before it gets an id.
    QVERIFY(Lithology::isReserved(10000));
    QVERIFY(!Lithology::isReserved(9999));
    QVERIFY(Lithology::isValid(0));
    QVERIFY(!Lithology::isValid(-1));
    QVERIFY(Lithology::isDefault(0));
    QVERIFY(!Lithology().isReserved());
    QCOMPARE(Lithology().id(), -1);
}

void TstLithologyRecords::dominantColour_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("130 black 126 white") << tstBlocks(130, 126) << QColor(Qt::black);
    // A tie needs a fixed winner: with 128 pixels each, 0xFF000000 is the smaller value, so black
    // is expected.
    QTest::newRow("128 each: smaller ARGB") << tstBlocks(128, 128) << QColor(Qt::black);
    QTest::newRow("white majority") << tstBlocks(100, 156) << QColor(Qt::white);
    // Three of the four pixels keep alpha 100 and one becomes opaque green. The translucent colour
    // wins three to one, and the expected colour has the same red, green and blue with full alpha.
    QImage half(2, 2, QImage::Format_ARGB32);
    half.fill(qRgba(200, 10, 10, 100));
    half.setPixel(0, 0, 0xFF00FF00u);
    QTest::newRow("half transparent majority comes out opaque") << half << QColor(200, 10, 10);
    // Images without pixels have no dominant colour, so an invalid QColor is expected and not
    // black.
    QTest::newRow("null") << QImage() << QColor();
    QTest::newRow("zero wide") << QImage(0, 4, QImage::Format_ARGB32) << QColor();
}

// `setImage()` is what computes `color`, so the field is read straight after it with no further
// call.
void TstLithologyRecords::dominantColour()
{
    QFETCH(QImage, image);
    QFETCH(QColor, expected);
    LithologyPattern pattern;
    pattern.setImage(image);
    QCOMPARE(pattern.color, expected);
    // A null image has no pixel format to compare, so those rows stop at the colour.
    if (!image.isNull())
        QCOMPARE(pattern.image().format(), QImage::Format_ARGB32);
}

void TstLithologyRecords::patternNamesOfFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "arenito.png" << "arenito";
    // Cutting at the first dot, as `QFileInfo::baseName()` does, would shorten this to "Arg"; just
    // the last suffix may go.
    QTest::newRow("inner dots stay") << "Arg. siltosa.png" << "Arg. siltosa";
    QTest::newRow("two suffixes") << "A.b.png" << "A.b";
    QTest::newRow("only the last png") << "x.png.png" << "x.png";
}

void TstLithologyRecords::patternNamesOfFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, name);
    QTemporaryDir dir;
    // The file must exist before the pattern is built, because the constructor reads the image and
    // takes the colour from it.
    tstSavePng(dir.filePath(file), 0xFF112233u);
    const LithologyPattern pattern(QFileInfo(dir.filePath(file)), QStringLiteral("projeto"));
    QCOMPARE(pattern.name(), name);
    QCOMPARE(pattern.location(), QStringLiteral("projeto"));
    QCOMPARE(pattern.color, QColor(0x11, 0x22, 0x33));
    QVERIFY(!pattern.isReserved());
    // The constructor that takes a name and a reserved flag needs no file and makes its own 16 by
    // 16 image.
    const LithologyPattern made(QStringLiteral("m"), true);
    QCOMPARE(made.image().size(), QSize(16, 16));
    QVERIFY(made.isReserved());
}

// A mapping keeps text keys in `nameMap` and numeric keys in `idMap`; both lead to a lithology id.
void TstLithologyRecords::mappingEntries()
{
    LithologyMapping m(QStringLiteral("m"));
    QVERIFY(m.isValid());
    QVERIFY(!LithologyMapping().isValid());
    QVERIFY(m.insert(QStringLiteral("N"), 5, false));
    // The last argument permits replacement. Without it a key already present keeps its value,
    // here 5, and the call returns false.
    QVERIFY(!m.insert(QStringLiteral("N"), 3, false));
    QCOMPARE(m.nameMap.value(QStringLiteral("N")), 5);
    QVERIFY(m.insert(QStringLiteral("N"), 3, true));
    QCOMPARE(m.nameMap.value(QStringLiteral("N")), 3);

    LithologyMapping r(QStringLiteral("r"));
    r.insert(QStringLiteral("A"), 3, false);
    r.insert(QStringLiteral("B"), 4, false);
    r.insert(10, 3, false);
    r.insert(11, 3, false);
    // `removeId()` searches by the lithology mapped to, not by key, and returns the keys it
    // dropped, names before numbers. With id 3 that is A, 10 and 11, leaving just B.
    QCOMPARE(r.removeId(3), (QList<QVariant>{QStringLiteral("A"), 10, 11}));
    QCOMPARE(r.nameMap, (QMap<QString, int>{{QStringLiteral("B"), 4}}));
    QVERIFY(r.idMap.isEmpty());
    // `update()` rewrites the target and keeps the key: B led to 4 and now leads to 7.
    r.update(4, 7);
    QVERIFY(!r.mapsTo(4));
    QVERIFY(r.mapsTo(7));
}

void TstLithologyRecords::mixIconBands()
{
    const QImage icon = Lithology::mixLithologyIcon(QSize(20, 15)).toImage();
    for (int y = 0; y < 15; ++y) {
        // A height of 15 gives three bands of 5 rows: 0 to 4, 5 to 9 and 10 to 14. Checking
        // columns 0 and 19 shows that each band reaches both edges.
        const QColor expected = y < 5 ? QColor(Qt::darkCyan) : (y < 10 ? QColor(Qt::darkMagenta) : QColor(Qt::darkYellow));
        QCOMPARE(icon.pixelColor(0, y).rgb(), expected.rgb());
        QCOMPARE(icon.pixelColor(19, y).rgb(), expected.rgb());
    }
}

void TstLithologyRecords::leafAndEquality()
{
    // The leaf is the text after the last colon, or the whole name when there is none.
    QCOMPARE(Lithology::leafName(QStringLiteral("A:B:C")), QStringLiteral("C"));
    QCOMPARE(Lithology(1, -1, QStringLiteral("A")).leafName(), QStringLiteral("A"));
    Lithology a(3, 1, QStringLiteral("A:B"), QStringLiteral("ab"), QStringLiteral("p"), Qt::red);
    Lithology b = a;
    // Parent and property values take no part in equality, but the colour does. Code that uses
    // `==` to detect changes will therefore miss a new parent or a new density.
    b.setParent(9);
    b.setPhysicalPropertyValue(2, 2650);
    QVERIFY(a == b);
    b.setColor(Qt::blue);
    QVERIFY(a != b);
    // An unset property reads as `kLithologyNoValue`, which keeps it apart from a stored 0.0.
    QCOMPARE(a.physicalPropertyValue(4), kLithologyNoValue);
    a.setPhysicalPropertyValue(4, 0.0);
    QCOMPARE(a.physicalPropertyValue(4), 0.0);
}

// Each row clashes with a stored record in one field alone, so a refusal can be traced to that
// field.
void TstLithologyRecords::addLithologyRefusals_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shortname");
    QTest::newRow("stored id") << 1 << "Outra" << "O";
    QTest::newRow("stored name") << 7 << "Arenito" << "O";
    QTest::newRow("stored short name") << 7 << "Outra" << "Ar";
    // An empty short name counts as a value like any other: the second stored record already has
    // it, so another one is a duplicate.
    QTest::newRow("shared empty short name") << 7 << "Outra" << "";
}

void TstLithologyRecords::addLithologyRefusals()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QFETCH(QString, shortname);
    LithologyManagerBase catalogue;
    QVERIFY(catalogue.addLithology(Lithology(1, -1, QStringLiteral("Arenito"), QStringLiteral("Ar")), false));
    QVERIFY(catalogue.addLithology(Lithology(2, -1, QStringLiteral("Folhelho"), QString()), false));
    const Lithology l(id, -1, name, shortname);
    // A refused record must leave the table at its two entries; the same record is then accepted
    // once replacement is allowed.
    QVERIFY(!catalogue.addLithology(l, false));
    QCOMPARE(catalogue.lithologyMap().size(), 2);
    QVERIFY(catalogue.addLithology(l, true));
    QCOMPARE(catalogue.lithology(id).name(), name);
}

// The mapping leads to id 0, which this catalogue does not hold. Adding lithology 12 must neither
// redirect those entries nor announce a mapping change.
void TstLithologyRecords::addingNeverRepointsMappings()
{
    LithologyManagerBase catalogue;
    LithologyMapping m(QStringLiteral("m"));
    m.insert(5, 0, false);
    m.insert(QStringLiteral("X"), 0, false);
    QVERIFY(catalogue.addMapping(m, false));
    // Created after `addMapping()`, so that call cannot add to the count.
    QSignalSpy spy(&catalogue, &LithologyManagerBase::mappingsDataChanged);
    QVERIFY(catalogue.addLithology(Lithology(12, -1, QStringLiteral("Arenito"), QStringLiteral("Ar")), false));
    QCOMPARE(catalogue.mapping(QStringLiteral("m")).idMap.value(5), 0);
    QCOMPARE(catalogue.mapping(QStringLiteral("m")).nameMap.value(QStringLiteral("X")), 0);
    QCOMPARE(spy.count(), 0);
    // No entry leads to 3, yet the signal is sent: listeners may be told of an update that altered
    // nothing.
    catalogue.updateLithologyIdMapping(3, 4);
    QCOMPARE(spy.count(), 1);
    // A mapping without a name is refused even with replacement allowed, and a duplicate without
    // it. Neither refusal sends a signal.
    QVERIFY(!catalogue.addMapping(LithologyMapping(), true));
    QVERIFY(!catalogue.addMapping(m, false));
    QCOMPARE(spy.count(), 1);
}

// Records 1, 2 and 3 form a chain through their parent ids, while 4 stands apart. Removing 1 must
// take the whole chain along with the entries that lead to 2 and 3, so only y, which leads to 4,
// stays among the names.
void TstLithologyRecords::removeTakesDescendantsAndEntries()
{
    LithologyManagerBase catalogue;
    catalogue.addLithology(Lithology(1, -1, QStringLiteral("A"), QStringLiteral("a")), false);
    catalogue.addLithology(Lithology(2, 1, QStringLiteral("A:B"), QStringLiteral("b")), false);
    catalogue.addLithology(Lithology(3, 2, QStringLiteral("A:B:C"), QStringLiteral("c")), false);
    catalogue.addLithology(Lithology(4, -1, QStringLiteral("D"), QStringLiteral("d")), false);
    LithologyMapping m(QStringLiteral("m"));
    m.insert(10, 3, false);
    m.insert(QStringLiteral("x"), 2, false);
    m.insert(QStringLiteral("y"), 4, false);
    m.insert(20, 8, false);
    catalogue.addMapping(m, false);
    QVERIFY(catalogue.removeLithology(1));
    QCOMPARE(catalogue.lithologyMap().keys(), QList<int>{4});
    QCOMPARE(catalogue.mapping(QStringLiteral("m")).nameMap, (QMap<QString, int>{{QStringLiteral("y"), 4}}));
    // Id 8 was never stored, so the call returns false, but it still clears the entry from 20 to
    // 8. A false result does not mean that the mappings are unchanged.
    QVERIFY(!catalogue.removeLithology(8));
    QCOMPARE(catalogue.mapping(QStringLiteral("m")).idMap.size(), 0);
    // -1 marks a record without a parent. Taken as an ordinary id, it would make root records such
    // as 4 its descendants.
    QVERIFY(!catalogue.removeLithology(-1));
}

// Records 1 and 2 are each other's parent and 3 is its own. A search for descendants that did not
// remember visited ids would never end; here removing 1 also takes 2.
void TstLithologyRecords::removeSurvivesACycle()
{
    LithologyManagerBase catalogue;
    QMap<int, Lithology> damaged;
    damaged.insert(1, Lithology(1, 2, QStringLiteral("A")));
    damaged.insert(2, Lithology(2, 1, QStringLiteral("B")));
    damaged.insert(3, Lithology(3, 3, QStringLiteral("C")));
    catalogue.setLithologies(damaged);
    QVERIFY(catalogue.removeLithology(1));
    QVERIFY(catalogue.removeLithology(3));
    QVERIFY(catalogue.lithologyMap().isEmpty());
}

// Lookups of unknown keys return defaults and must not insert them, as `operator[]` on a non-const
// QMap would; hence the checks that the tables are still empty.
void TstLithologyRecords::unknownKeysLeaveTablesAlone()
{
    LithologyManagerBase catalogue;
    QCOMPARE(catalogue.lithology(77).id(), -1);
    QCOMPARE(catalogue.lithology(77).color(), QColor(Qt::gray));
    QVERIFY(catalogue.lithologyMap().isEmpty());
    QVERIFY(!catalogue.mapping(QStringLiteral("x")).isValid());
    QVERIFY(catalogue.mappings().isEmpty());
    QVERIFY(!catalogue.pattern(QStringLiteral("x")));
    // Empty parts are dropped, both between two separators and after the last one.
    QCOMPARE(catalogue.stringToList(QStringLiteral("a;;b;"), QStringLiteral(";")),
             (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    QVERIFY(catalogue.mappedNamesToLithologyId(1, QStringLiteral("x")).isEmpty());
}

void TstLithologyRecords::patternOwnership()
{
    // Under ASan: refused patterns stay the caller's, replaced and removed ones are freed once.
    LithologyManagerBase catalogue;
    QSignalSpy spy(&catalogue, &LithologyManagerBase::patternsDataChanged);
    auto *first = new LithologyPattern(QStringLiteral("default"), false);
    QVERIFY(catalogue.addPattern(first, false));
    LithologyPattern unnamed;
    // These two patterns live on the stack, so a catalogue that kept them would later free memory
    // it does not own. A missing name is refused even with replacement allowed.
    QVERIFY(!catalogue.addPattern(&unnamed, true));
    LithologyPattern same(QStringLiteral("default"), false);
    QVERIFY(!catalogue.addPattern(&same, false));
    // An unknown name falls back to the pattern called "default" when there is one; with an empty
    // catalogue the result is null.
    QCOMPARE(catalogue.pattern(QStringLiteral("nothing")), first);
    // Replacing a pattern must not invalidate pointers handed out earlier: `first` is still read
    // afterwards, while a lookup already shows the reserved flag of the new one.
    QVERIFY(catalogue.addPattern(new LithologyPattern(QStringLiteral("default"), true), true));
    QVERIFY(first->name() == QStringLiteral("default")); // still alive
    QVERIFY(catalogue.pattern(QStringLiteral("default"))->isReserved());
    // The two successful additions sent one signal each, the two refusals none.
    QCOMPARE(spy.count(), 2);
    QVERIFY(catalogue.addPattern(new LithologyPattern(QStringLiteral("p"), false), false));
    QVERIFY(catalogue.removePattern(QStringLiteral("p")));
    QVERIFY(!catalogue.removePattern(QStringLiteral("p")));

    QMap<QString, LithologyPattern> values;
    LithologyPattern renamed(QStringLiteral("real"), false);
    values.insert(QStringLiteral("key"), renamed);
    // The table is keyed by each pattern's own name, not by the key passed in, and replaces what
    // was there before.
    catalogue.setPatterns(values);
    QCOMPARE(catalogue.patterns().keys(), QStringList{QStringLiteral("real")});
}

void TstLithologyRecords::loadPatternsFromFolder()
{
    LithologyManagerBase catalogue;
    QString error;
    // A missing folder is a failure with a message, whereas an existing but empty one loads
    // successfully and adds nothing.
    QVERIFY(!catalogue.loadPatterns(QStringLiteral("/nonexistent/zz"), QStringLiteral("usuário"), error));
    QCOMPARE(error, QStringLiteral("\n Erro ao abrir diretório de padrões de litologia. Diretório '/nonexistent/zz' não existente.\n"));
    QTemporaryDir empty;
    error.clear();
    QVERIFY(catalogue.loadPatterns(empty.path(), QStringLiteral("usuário"), error));
    QVERIFY(catalogue.patterns().isEmpty());

    QTemporaryDir first, second;
    tstSavePng(first.filePath(QStringLiteral("a.png")), 0xFFFF0000u);
    tstSavePng(second.filePath(QStringLiteral("a.png")), 0xFF0000FFu);
    tstSavePng(second.filePath(QStringLiteral("B.png")), 0xFF00FF00u);
    // Loads add up and the first pattern of a name wins, so the order of calls sets the priority.
    // The red "a" from the first folder hides the blue one from the second, which contributes just
    // "B".
    QVERIFY(catalogue.loadPatterns(first.path(), QStringLiteral("usuário"), error));
    QVERIFY(catalogue.loadPatterns(second.path(), QStringLiteral("sistema"), error));
    QCOMPARE(catalogue.patterns().size(), 2);
    QCOMPARE(catalogue.pattern(QStringLiteral("a"))->color, QColor(Qt::red));
    QCOMPARE(catalogue.pattern(QStringLiteral("a"))->location(), QStringLiteral("usuário"));
    QCOMPARE(catalogue.pattern(QStringLiteral("B"))->location(), QStringLiteral("sistema"));
}

void TstLithologyRecords::savePatternsRefusesNamesAndReportsFailures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("saved");
    QTest::newRow("plain") << "arenito" << true << true;
    QTest::newRow("inner dot") << "Arg. siltosa" << true << true;
    // Joined to the folder path, this name would land one level up, beside the Patterns folder.
    QTest::newRow("parent folder") << "../x" << true << false;
    QTest::newRow("sub folder") << "a/b" << true << false;
    QTest::newRow("backslash") << "a\\b" << true << false;
    QTest::newRow("leading dot") << ".hidden" << true << false;
    QTest::newRow("control character") << "a\nb" << true << false;
    QTest::newRow("too long") << QString(101, QLatin1Char('x')) << true << false;
    // Uses the name of the first row, which saves well, so the folder alone can cause the failure.
    QTest::newRow("unwritable folder") << "arenito" << false << false;
}

void TstLithologyRecords::savePatternsRefusesNamesAndReportsFailures()
{
    QFETCH(QString, name);
    QFETCH(bool, writable);
    QFETCH(bool, saved);
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("Patterns"));
    QVERIFY(QDir().mkpath(folder));
    auto *p = new LithologyPattern(name, false);
    // "missing/deeper" is never created, so saving must report the failure instead of quietly
    // making the folders.
    p->setPath(writable ? folder : root.filePath(QStringLiteral("missing/deeper")));
    LithologyManagerBase catalogue;
    // The catalogue accepts any of these names; they are checked when saving. From here it owns
    // `p`, so the test does not delete it.
    QVERIFY(catalogue.addPattern(p, false));
    QString error;
    // With an empty list the one pattern is still written. The result and the error text must
    // agree: the text is empty exactly when the save succeeds.
    QCOMPARE(catalogue.savePatterns(QStringList(), error), saved);
    QCOMPARE(error.isEmpty(), saved);
    if (!saved)
        QVERIFY(error.contains(QStringLiteral("não pôde ser salva")));
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), saved ? 1 : 0);
    // Looks for files that escaped into the parent folder. Hidden ones are included so that a name
    // with a leading dot would show up too.
    QCOMPARE(QDir(root.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
}

// The pattern's target file name is already taken by a link to an image outside the folder.
// Writing through it would overwrite that image, so the save must fail and the outside pixel keep
// its colour.
void TstLithologyRecords::savePatternsFollowsNoLink()
{
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("Patterns"));
    QVERIFY(QDir().mkpath(folder));
    const QString outside = root.filePath(QStringLiteral("outside.png"));
    tstSavePng(outside, 0xFF123456u);
    QVERIFY(QFile::link(outside, folder + QStringLiteral("/link.png")));
    auto *p = new LithologyPattern(QStringLiteral("link"), false);
    p->setPath(folder);
    LithologyManagerBase catalogue;
    QVERIFY(catalogue.addPattern(p, false));
    QString error;
    QVERIFY(!catalogue.savePatterns(QStringList(), error));
    QCOMPARE(QImage(outside).pixel(0, 0), 0xFF123456u);
}

// The title is the property name, a line break and the unit. With an empty unit the line break
// goes too, and an unknown property gives an empty title and a null unit.
void TstLithologyRecords::propertyTitles()
{
    LithologyManagerBase catalogue;
    QMap<int, LithologyManagerBase::PropertyUnit> units;
    units.insert(2, {QStringLiteral("Densidade"), Unit(QStringLiteral("kg/m3"))});
    units.insert(3, {QStringLiteral("Condutividade"), Unit()});
    catalogue.setPropertyUnits(units);
    QCOMPARE(catalogue.propertyUnitFormatedTitle(2), QStringLiteral("Densidade\nkg/m3"));
    QCOMPARE(catalogue.propertyUnitFormatedTitle(3), QStringLiteral("Condutividade"));
    QCOMPARE(catalogue.propertyUnitFormatedTitle(7), QString());
    QVERIFY(catalogue.propertyUnitGetUnit(7).isNull());
}

// Supplies `main()` with an application object, which the pixmap in `mixIconBands()` needs. The
// moc include after it is required because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TstLithologyRecords)
#include "tst_lithologyRecords.moc"
