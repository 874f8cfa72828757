// The catalogue kept in the project: the defaults of a new project, the stored table
// "LithologyTable" in a SQLite project saved, closed and reopened, and damaged tables.
#include "lithologyManager.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmQuery.h"
#include "pdmdbSQLite.h"
#include "pdmdbTestProject.h"
#include "pdmfmAppFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

// Lithologies are numbered from 0 in the order written here, so "Padrão" is 0, "Arenito" 1 and
// "Arenito:Fino" 2, and the parent given by name becomes id 1. Three properties have a title and a
// unit, one of which is followed into the stored curve. No colour is given for any lithology.
const char *const kTstTable = "unitsInfo = {\n"
                              "  phi0 = { title = 'Porosidade', unit = '1' },\n"
                              "  rho = { title = 'Densidade', unit = 'kg/m3' },\n"
                              "  cond = { title = 'Condutividade', unit = 'W/(m.K)' },\n"
                              "}\n"
                              "lithologyProperties = {\n"
                              "  { name = 'Padrão', shortName = 'P', patternName = 'defaultPattern', default = true },\n"
                              "  { name = 'Arenito', shortName = 'Ar', patternName = 'pontos', rho = 2650, phi0 = 0.49 },\n"
                              "  { name = 'Arenito:Fino', parent = 'Arenito', shortName = 'ArF', patternName = 'pontos', cond = 3.1 },\n"
                              "}\n";
const char *const kTstMapping = "lithologyMapping = { name = 'Campo', ['Arenito'] = 10 }\n";

// An installation (application folder with its configuration and patterns) and a project
// folder, all in one temporary folder.
struct TstInstall
{
    // Must stay declared before "folders": members are initialised in the order of declaration,
    // and "folders" is built from this folder's path.
    QTemporaryDir dir;
    PdmfmAppFolders folders;
    QString projectFolder;

    // Passing false leaves out that configuration file, while the pattern images are written in
    // either case.
    explicit TstInstall(bool table = true, bool mapping = true) : folders(dir.path())
    {
        QDir(dir.path()).mkpath(QStringLiteral("config"));
        QDir(dir.path()).mkpath(QStringLiteral("Patterns"));
        QDir(dir.path()).mkpath(QStringLiteral("project"));
        projectFolder = dir.filePath(QStringLiteral("project"));
        if (table)
            write(QStringLiteral("config/lithologyProperties.lua"), kTstTable);
        if (mapping)
            write(QStringLiteral("config/lithologyMapping.lua"), kTstMapping);
        for (const QString &name : {QStringLiteral("defaultPattern"), QStringLiteral("pontos")}) {
            QImage image(4, 4, QImage::Format_ARGB32);
            // The colours matter: "Arenito" has no colour of its own in kTstTable, and
            // newProjectStoresTheDefaults() expects it to take F0 E0 00 from the image of
            // "pontos".
            image.fill(name == QLatin1String("pontos") ? 0xFFF0E000u : 0xFFA0A0A0u);
            image.save(dir.filePath(QStringLiteral("Patterns/") + name + QStringLiteral(".png")));
        }
        QString message;
        folders.findConfigDir(dir.filePath(QStringLiteral("config")), message);
        folders.registerFileType(QStringLiteral("LitoPattern"), QStringLiteral("Padrão litológico"), QStringLiteral("Patterns"),
                                 QString(), PdmfmAppFolders::ProjectLocation, QString());
    }
    // The name is relative to the installation's folder, and its subfolder must exist already, as
    // QFile makes none. An existing file is replaced.
    void write(const QString &name, const QByteArray &text)
    {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
    }
};

QString tstNumber(double v)
{
    // Seventeen significant digits are enough to tell any two different doubles apart, so equal
    // texts mean equal values.
    return QString::number(v, 'g', 17);
}

// Everything the stored catalogue keeps, in id order.
QStringList tstDump(LithologyManager &manager)
{
    // Two catalogues are compared through these lines, so a difference shows up in the test output
    // as readable text.
    QStringList lines;
    for (const LithologyPropertyName &p : lithologyPropertyNames())
        lines << QStringLiteral("unit %1 [%2] [%3]").arg(p.key, manager.propertyUnitGetTitle(p.id),
                                                          manager.propertyUnitGetUnit(p.id).symbol());
    for (const Lithology &l : manager.lithologyMap()) {
        // An invalid colour gets a word of its own, because QColor::name() would give "#000000"
        // for it, the same as for black. The texts go into a single arg() call, so that a "%1"
        // inside a name is not taken for a place to fill.
        QString line = QStringLiteral("%1 %2 [%3] [%4] [%5] [%6]")
                           .arg(l.id())
                           .arg(l.parent())
                           .arg(l.name(), l.shortname(), l.color().isValid() ? l.color().name() : QStringLiteral("invalid"),
                                l.patternName());
        for (const LithologyPropertyName &p : lithologyPropertyNames())
            line += QLatin1Char(' ') + tstNumber(l.physicalPropertyValue(p.id));
        lines << line;
    }
    return lines;
}

PdmSharedCurveGroup tstTable(const PdmSharedProject &project, PdmDataManager *dm)
{
    // The message about a missing table is not needed: callers see that from the null group.
    QString ignored;
    return PdmQuery::findProjectCurveGroup(project, dm, QStringLiteral("LithologyTable"), &ignored);
}

} // namespace

class TstLithologyProjectTable : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void newProjectStoresTheDefaults();
    void savedClosedAndReopened();
    void storedRows_data();
    void storedRows();
    void reservedLithologiesAreNotStored();
    void damagedTable_data();
    void damagedTable();
    void unreadableTableIsKept();
    void missingTableKeepsEarlierMessages();
    void defaultsWithoutFiles_data();
    void defaultsWithoutFiles();
};

void TstLithologyProjectTable::initTestCase()
{
    QString error;
    // The units have to be loaded before a curve can be given one; the tests compare unit symbols
    // such as "kg/m3".
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TstLithologyProjectTable::init()
{
    // The id counters belong to the class Lithology, not to a manager, so they outlast a test.
    // Setting them back keeps the expected ids independent of the tests that ran before.
    Lithology::nextId(0);
    Lithology::nextCalcId(10000);
}

void TstLithologyProjectTable::newProjectStoresTheDefaults()
{
    TstInstall install;
    PdmDataManager dm;
    const PdmSharedProject project = dm.createShared(new PdmProject());
    LithologyManager manager(&dm);
    QString error;
    // Given true, the manager takes the defaults from the configuration files and stores them in
    // the project at once, which is why the group can be looked up without a call of saveTable().
    // The null pointer means that there is no file manager.
    QVERIFY(manager.setupComponent(project, nullptr, &install.folders, install.projectFolder, true, error));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const PdmSharedCurveGroup group = tstTable(project, &dm);
    QVERIFY(group);
    QVERIFY(qobject_cast<PdmNumericIndex *>(group->index().data()));
    QCOMPARE(group->index()->name(), QStringLiteral("Id"));
    // The group keeps its curves by name.
    QStringList expected{"Parent", "Name", "Shortname", "Color", "Pattern", "phi0", "phic", "rho",
                         "cond", "specHeat", "radHeat", "t_s_f", "u", "th", "k"};
    // curveNames() gives the names sorted, not in the order of creation. The fifteen are five
    // curves describing the lithology and ten for its properties.
    expected.sort();
    QCOMPARE(group->curveNames(), expected);
    auto *parent = qobject_cast<PdmNumericCurve *>(group->curve(QStringLiteral("Parent")).data());
    // -1 is also the parent of a lithology that has none, so an empty cell reads as a lithology at
    // the top level.
    QVERIFY(parent && parent->hasNa() && parent->naValue() == -1.0);
    for (const char *text : {"Name", "Shortname", "Color", "Pattern"}) {
        auto *curve = qobject_cast<PdmTextCurve *>(group->curve(QString::fromLatin1(text)).data());
        QVERIFY2(curve && curve->hasNa() && curve->naValue().isEmpty(), text);
    }
    auto *rho = qobject_cast<PdmNumericCurve *>(group->curve(QStringLiteral("rho")).data());
    QVERIFY(rho && rho->hasNa() && rho->naValue() == kLithologyNoValue);
    QCOMPARE(rho->unit().symbol(), QStringLiteral("kg/m3"));
    // The curve is named by the key "rho", so the title to show is kept beside it as an attribute.
    QCOMPARE(rho->objectAttribute(QStringLiteral("pdmSLimitsTitle")).toString(), QStringLiteral("Densidade"));
    QCOMPARE(group->index()->numValues(), 3);
    QCOMPARE(manager.lithologiesNameAndId(),
             (QMap<QString, int>{{QStringLiteral("Padrão"), 0}, {QStringLiteral("Arenito"), 1}, {QStringLiteral("Arenito:Fino"), 2}}));
    QCOMPARE(manager.lithology(2).parent(), 1);
    // Taken from the image of the pattern "pontos", since the configuration gives no colour.
    QCOMPARE(manager.lithology(1).color(), QColor(0xF0, 0xE0, 0x00));
    QCOMPARE(manager.pattern(QStringLiteral("pontos"))->location(), QStringLiteral("sistema"));
    QVERIFY(manager.hasMapping(QStringLiteral("Campo")));
    // The mixed lithologies' row keeps 10000: the first computed id is 10001.
    QCOMPARE(Lithology::nextCalcId(-1), 10001);
}

void TstLithologyProjectTable::savedClosedAndReopened()
{
    TstInstall install;
    // Lies in the temporary folder of the installation, which outlives both sessions below.
    const QString file = install.dir.filePath(QStringLiteral("p.zdb"));
    QStringList before;
    {
        // The first session lives in this block. Its manager, project, data manager and database
        // are destroyed at the end of it, so the second session can get its data from the file
        // alone.
        PdmDataManager dm;
        const PdmSharedProject project = dm.createShared(new PdmProject());
        LithologyManager manager(&dm);
        QString error;
        manager.setupComponent(project, nullptr, &install.folders, install.projectFolder, true, error);
        // Awkward texts and an invalid colour survive the database too.
        Lithology odd(57, 1, QStringLiteral("Arenito:O'Neil \\ ]]\nx"), QStringLiteral("O'"), QStringLiteral("pontos"), QColor());
        // Sixteen significant digits: storing the value in single precision or as a shortened text
        // would change it, and tstDump() would show that.
        odd.setPhysicalPropertyValue(2, 2650.123456789012);
        manager.addLithology(odd, true);
        // addLithology() changes the manager; this call carries the new row into the project's
        // curves. It has to come before the database is written, as that writes the project.
        QVERIFY(manager.saveTable(QStringLiteral("LithologyTable"), error));
        before = tstDump(manager);
        PdmDbSQLite db(file, &dm);
        QVERIFY2(pdmdbSaveNew(db, project, error), qPrintable(error));
    }
    // Back to 0, as in a newly started program. The 58 expected below then has to come from
    // reading the table, whose largest id is 57.
    Lithology::nextId(0);
    PdmDataManager dm;
    PdmDbSQLite db(file, &dm);
    QString error;
    const PdmSharedProject project = db.loadDatabase(false, error);
    QVERIFY2(project, qPrintable(error));
    LithologyManager manager(&dm);
    // With false the catalogue comes from the stored table, so the installation's configuration
    // does not add to it or replace it.
    QVERIFY(manager.setupComponent(project, nullptr, &install.folders, install.projectFolder, false, error));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(tstDump(manager), before);
    QCOMPARE(Lithology::nextId(-1), 58);
    QVERIFY(!manager.lithology(57).color().isValid());
}

void TstLithologyProjectTable::storedRows_data()
{
    // A double, because the stored index is numeric and can hold values that are no valid id.
    QTest::addColumn<double>("id");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("color");
    // -1 marks the rows of this table whose lithology must be dropped on reading.
    QTest::addColumn<int>("expectedId");
    QTest::addColumn<QString>("expectedPattern");
    QTest::addColumn<bool>("validColor");
    QTest::newRow("plain") << 12.0 << "pontos" << "#ff0000" << 12 << "pontos" << true;
    QTest::newRow("id truncated") << 12.9 << "pontos" << "#ff0000" << 12 << "pontos" << true;
    QTest::newRow("png suffix") << 3.0 << "x.png" << "#ff0000" << 3 << "x" << true;
    // Just the suffix at the end comes off; the dot inside the name stays. The empty colour is
    // read as an invalid one.
    QTest::newRow("only the last png") << 3.0 << "Arg. siltosa.png" << "" << 3 << "Arg. siltosa" << false;
    QTest::newRow("inner png stays") << 3.0 << "a.png.b" << "#00ff00" << 3 << "a.png.b" << true;
    // A text that names no colour costs the lithology its colour, not its row.
    QTest::newRow("bad colour") << 3.0 << "p" << "nada" << 3 << "p" << false;
    // This id and the two below have no int value: 1e12 is far beyond 2147483647, and converting
    // such a double to int is undefined in C++. The row therefore has to be left out before any
    // conversion.
    QTest::newRow("infinite id") << std::numeric_limits<double>::infinity() << "p" << "" << -1 << "" << false;
    QTest::newRow("NaN id") << std::numeric_limits<double>::quiet_NaN() << "p" << "" << -1 << "" << false;
    QTest::newRow("huge id") << 1e12 << "p" << "" << -1 << "" << false;
}

void TstLithologyProjectTable::storedRows()
{
    QFETCH(double, id);
    QFETCH(QString, pattern);
    QFETCH(QString, color);
    QFETCH(int, expectedId);
    QFETCH(QString, expectedPattern);
    QFETCH(bool, validColor);
    PdmDataManager dm;
    const PdmSharedProject project = dm.createShared(new PdmProject());
    QString error;
    {
        // Lets a manager build the table with the right kinds of curves, so that the test has to
        // change just single cells.
        LithologyManager writer(&dm);
        writer.setupComponent(project, nullptr, nullptr, QString(), false, error);
        // The only lithology, so it is row 0 of the index and of every curve.
        writer.addLithology(Lithology(1, -1, QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("p")), true);
        QVERIFY(writer.saveTable(QStringLiteral("LithologyTable"), error));
    }
    const PdmSharedCurveGroup group = tstTable(project, &dm);
    // The cells are changed directly in the project with no manager involved, so the reader below
    // meets them exactly as given.
    qobject_cast<PdmNumericIndex *>(group->index().data())->replace(0, id);
    qobject_cast<PdmTextCurve *>(group->curve(QStringLiteral("Pattern")).data())->replace(0, pattern);
    qobject_cast<PdmTextCurve *>(group->curve(QStringLiteral("Color")).data())->replace(0, color);
    LithologyManager reader(&dm);
    // The writer was set up on a project without a table, which leaves a message here that does
    // not concern the reader.
    error.clear();
    reader.setupComponent(project, nullptr, nullptr, QString(), false, error);
    // A dropped row leaves the catalogue empty; it does not turn up under another id.
    QCOMPARE(reader.lithologyMap().size(), expectedId < 0 ? 0 : 1);
    if (expectedId < 0)
        return;
    const Lithology &l = reader.lithology(expectedId);
    QCOMPARE(l.id(), expectedId);
    QCOMPARE(l.patternName(), expectedPattern);
    QCOMPARE(l.color().isValid(), validColor);
    if (validColor)
        QCOMPARE(l.color().name(), color);
}

void TstLithologyProjectTable::reservedLithologiesAreNotStored()
{
    PdmDataManager dm;
    const PdmSharedProject project = dm.createShared(new PdmProject());
    LithologyManager manager(&dm);
    QString error;
    manager.setupComponent(project, nullptr, nullptr, QString(), false, error);
    // Added with the larger id first: the stored rows must come out in id order, 5 before 12.
    manager.addLithology(Lithology(12, -1, QStringLiteral("B")), true);
    manager.addLithology(Lithology(5, -1, QStringLiteral("A")), true);
    // Ids above 10000 belong to the computed lithologies. This one is in the catalogue, but it
    // must not get a row.
    manager.addLithology(Lithology(10003, -1, QStringLiteral("Mistura")), true);
    QVERIFY(manager.saveTable(QStringLiteral("LithologyTable"), error));
    const PdmSharedCurveGroup group = tstTable(project, &dm);
    auto *index = qobject_cast<PdmNumericIndex *>(group->index().data());
    QCOMPARE(index->size(), 2);
    QCOMPARE(index->value(0), 5.0);
    QCOMPARE(index->value(1), 12.0);
    // A second save rewrites the rows in place: one group, the same two rows.
    QVERIFY(manager.saveTable(QStringLiteral("LithologyTable"), error));
    QCOMPARE(project->curveGroups().size(), 1);
    // The pointer taken before the second save still serves here, since that save keeps the index
    // object.
    QCOMPARE(index->size(), 2);
}

void TstLithologyProjectTable::damagedTable_data()
{
    QTest::addColumn<QString>("removed");
    // The curve is there under its name but of the other kind (text for numbers, numbers for
    // texts): as unreadable as a missing one.
    QTest::addColumn<bool>("wrongKind");
    // The five curves that describe a lithology, and two of the properties. Each name gives two
    // rows: the curve missing, and the curve there with the wrong kind.
    for (const char *name : {"Parent", "Name", "Shortname", "Color", "Pattern", "phi0", "k"}) {
        QTest::newRow(name) << QString::fromLatin1(name) << false;
        QTest::newRow(qPrintable(QStringLiteral("%1 of the wrong kind").arg(QLatin1String(name))))
            << QString::fromLatin1(name) << true;
    }
}

void TstLithologyProjectTable::damagedTable()
{
    QFETCH(QString, removed);
    QFETCH(bool, wrongKind);
    PdmDataManager dm;
    const PdmSharedProject project = dm.createShared(new PdmProject());
    QString error;
    {
        LithologyManager writer(&dm);
        writer.setupComponent(project, nullptr, nullptr, QString(), false, error);
        // Has no pattern, and serves as the parent of 11, so that the loss of the "Parent" curve
        // can be seen.
        writer.addLithology(Lithology(10, -1, QStringLiteral("A"), QStringLiteral("a")), true);
        Lithology b(11, 10, QStringLiteral("A:B"), QStringLiteral("b"), QStringLiteral("pontos"), Qt::red);
        // Property 9 is "k", as the check by the name of the damaged curve further down shows.
        b.setPhysicalPropertyValue(9, 0.5);
        writer.addLithology(b, true);
        QVERIFY(writer.saveTable(QStringLiteral("LithologyTable"), error));
    }
    const PdmSharedCurveGroup group = tstTable(project, &dm);
    // Asked before the curve goes. It decides which wrong kind to put in, and later which kind the
    // repaired curve must have.
    const bool numeric = qobject_cast<PdmNumericCurve *>(group->curve(removed).data()) != nullptr;
    QVERIFY(group->removeCurve(removed));
    if (wrongKind) {
        PdmSharedCurve other;
        if (numeric) {
            auto *texts = new PdmTextCurve(removed, &dm);
            // Two values for the two stored rows, so that the length fits and the kind is all that
            // is wrong.
            texts->setData(QVector<QString>{QStringLiteral("x"), QStringLiteral("y")});
            other = dm.createShared<PdmCurve>(texts);
        } else {
            auto *values = new PdmNumericCurve(removed, &dm);
            values->setData(QVector<double>{1, 2});
            other = dm.createShared<PdmCurve>(values);
        }
        QVERIFY(group->addCurve(other, group, &error));
    }
    LithologyManager reader(&dm);
    error.clear();
    // A damaged column does not make the set-up fail: it returns true, and the message names the
    // curve in quotes.
    QVERIFY(reader.setupComponent(project, nullptr, nullptr, QString(), false, error));
    QVERIFY2(error.contains(QStringLiteral("'%1'").arg(removed)), qPrintable(error));
    // The rows are read with what is there: only the missing column is lost.
    QCOMPARE(reader.lithologyMap().keys(), (QList<int>{10, 11}));
    // Storing gives the group its missing curve back (one of the right kind in place of the
    // wrong one) and keeps every row: what the user typed since is stored too.
    Lithology c(12, -1, QStringLiteral("C"), QStringLiteral("c"), QStringLiteral("riscos"), Qt::blue);
    // Properties 0 and 9 both get a value, so that a restored numeric column has something new to
    // hold.
    c.setPhysicalPropertyValue(0, 0.3);
    c.setPhysicalPropertyValue(9, 0.25);
    reader.addLithology(c, true);
    // Child of a lithology added after the damage, so that a restored "Parent" curve has a real
    // parent to store.
    reader.addLithology(Lithology(13, 12, QStringLiteral("C:D"), QStringLiteral("d")), true);
    error.clear();
    QVERIFY(reader.saveTable(QStringLiteral("LithologyTable"), error));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const PdmSharedCurve back = group->curve(removed);
    QVERIFY(back);
    // Exactly one of the two casts succeeds, which shows that a curve of the wrong kind was
    // replaced and not filled in as it was.
    QCOMPARE(qobject_cast<PdmNumericCurve *>(back.data()) != nullptr, numeric);
    QCOMPARE(qobject_cast<PdmTextCurve *>(back.data()) != nullptr, !numeric);
    // A third manager reads the repaired table. The empty message means that no column is missing
    // or of the wrong kind any more.
    LithologyManager again(&dm);
    error.clear();
    again.setupComponent(project, nullptr, nullptr, QString(), false, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(again.lithologyMap().keys(), (QList<int>{10, 11, 12, 13}));
    const Lithology &b = again.lithology(11);
    // Lithology 11 was stored before the damage, so its value in the removed curve is lost and
    // reads as that column's empty value. For example, without "Parent" it gives -1 instead of 10.
    // The other columns keep theirs.
    QCOMPARE(b.name(), removed == QLatin1String("Name") ? QString() : QStringLiteral("A:B"));
    QCOMPARE(b.parent(), removed == QLatin1String("Parent") ? -1 : 10);
    QCOMPARE(b.shortname(), removed == QLatin1String("Shortname") ? QString() : QStringLiteral("b"));
    QCOMPARE(b.patternName(), removed == QLatin1String("Pattern") ? QString() : QStringLiteral("pontos"));
    QCOMPARE(b.color().isValid(), removed != QLatin1String("Color"));
    QCOMPARE(b.physicalPropertyValue(9), removed == QLatin1String("k") ? kLithologyNoValue : 0.5);
    // Lithology 12 came after the damage, so it must have each value, including the one in the
    // restored column.
    const Lithology &storedC = again.lithology(12);
    QCOMPARE(storedC.name(), QStringLiteral("C"));
    QCOMPARE(storedC.shortname(), QStringLiteral("c"));
    QCOMPARE(storedC.patternName(), QStringLiteral("riscos"));
    QCOMPARE(storedC.color(), QColor(Qt::blue));
    QCOMPARE(storedC.physicalPropertyValue(0), 0.3);
    QCOMPARE(storedC.physicalPropertyValue(9), 0.25);
    QCOMPARE(again.lithology(13).parent(), 12);
}

// A stored table whose ids cannot be read is never replaced: the store is refused with a
// message, before and inside the editor's commit, and the stored rows stay.
void TstLithologyProjectTable::unreadableTableIsKept()
{
    PdmDataManager dm;
    const PdmSharedProject project = dm.createShared(new PdmProject());
    QString error;
    {
        LithologyManager writer(&dm);
        writer.setupComponent(project, nullptr, nullptr, QString(), false, error);
        writer.addLithology(Lithology(10, -1, QStringLiteral("A"), QStringLiteral("a")), true);
        writer.addLithology(Lithology(11, -1, QStringLiteral("B"), QStringLiteral("b")), true);
        QVERIFY(writer.saveTable(QStringLiteral("LithologyTable"), error));
    }
    const PdmSharedCurveGroup group = tstTable(project, &dm);
    // Keeps the name "Id" but changes the kind: intervals cannot be read as lithology ids,
    // although the index is there.
    const PdmSharedIndex intervals = dm.createShared<PdmIndex>(new PdmIntervalIndex(QStringLiteral("Id"), &dm));
    QVERIFY(group->setIndex(intervals, group, &error));
    auto *names = qobject_cast<PdmTextCurve *>(group->curve(QStringLiteral("Name")).data());
    QVERIFY(names);
    // Reads the curve anew at each call, so the same lambda gives the rows before and after the
    // refused store.
    const auto texts = [names]() {
        QStringList out;
        for (qsizetype row = 0; row < names->size(); ++row)
            out << names->value(row);
        return out;
    };
    const QStringList stored = texts();
    LithologyManager reader(&dm);
    error.clear();
    reader.setupComponent(project, nullptr, nullptr, QString(), false, error);
    QVERIFY2(error.contains(QStringLiteral("'Id'")), qPrintable(error));
    // Gives the reader something to store; without the refusal, this row would take the place of
    // the stored ones.
    reader.addLithology(Lithology(12, -1, QStringLiteral("C"), QStringLiteral("c")), true);
    const QString refused = QStringLiteral("A tabela de litologias 'LithologyTable' do projeto não pôde ser lida; ela não "
                                           "será substituída.");
    error.clear();
    // The check ahead of a commit and the store itself both refuse with the same message, so a
    // caller that goes straight to saveTable() cannot replace the table either.
    QVERIFY(!reader.checkStore(1, error));
    QVERIFY2(error.contains(refused), qPrintable(error));
    error.clear();
    QVERIFY(!reader.saveTable(QStringLiteral("LithologyTable"), error));
    QVERIFY2(error.contains(refused), qPrintable(error));
    // Still the same index object, so the refused store did not put a numeric one in its place.
    QCOMPARE(group->index(), intervals);
    QCOMPARE(texts(), stored);
    // Shows that the rows compared above were the two real names and not two empty lists.
    QCOMPARE(stored, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
}

void TstLithologyProjectTable::missingTableKeepsEarlierMessages()
{
    PdmDataManager dm;
    const PdmSharedProject project = dm.createShared(new PdmProject());
    LithologyManager manager(&dm);
    // Text from an earlier step: setupComponent() has to append to it and not replace it.
    QString error = QStringLiteral("antes\n");
    // A missing table is reported in the message, but the set-up still succeeds, with an empty
    // catalogue.
    QVERIFY(manager.setupComponent(project, nullptr, nullptr, QString(), false, error));
    QVERIFY2(error.startsWith(QStringLiteral("antes\n")), qPrintable(error));
    QVERIFY(error.contains(QStringLiteral("\n Erro ao carregar a tabela de litologias.\n")));
    QVERIFY(manager.lithologyMap().isEmpty());
}

void TstLithologyProjectTable::defaultsWithoutFiles_data()
{
    QTest::addColumn<bool>("table");
    QTest::addColumn<bool>("mapping");
    // Tells whether the project is expected to hold "LithologyTable" after the set-up.
    QTest::addColumn<bool>("stored");
    // Without the lithologies' own file there is nothing to store, even though the mapping file is
    // there. Without the mapping file, the table is stored all the same.
    QTest::newRow("no table file") << false << true << false;
    QTest::newRow("no mapping file") << true << false << true;
}

void TstLithologyProjectTable::defaultsWithoutFiles()
{
    QFETCH(bool, table);
    QFETCH(bool, mapping);
    QFETCH(bool, stored);
    TstInstall install(table, mapping);
    PdmDataManager dm;
    const PdmSharedProject project = dm.createShared(new PdmProject());
    LithologyManager manager(&dm);
    QString error;
    // Succeeds in both rows; the missing file shows up in the message alone.
    QVERIFY(manager.setupComponent(project, nullptr, &install.folders, install.projectFolder, true, error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(bool(tstTable(project, &dm)), stored);
    if (stored) {
        // The three lithologies of kTstTable, unaffected by the missing mapping.
        QCOMPARE(tstTable(project, &dm)->index()->numValues(), 3);
        QVERIFY2(error.contains(QStringLiteral("mapeamento")), qPrintable(error));
    }
    // The patterns are loaded whatever the files gave.
    QVERIFY(manager.pattern(QStringLiteral("pontos")));
}

// Creates the application object and runs the private slots as tests. The .moc include after it is
// needed because the class is declared in a .cpp file.
QTEST_MAIN(TstLithologyProjectTable)
#include "tst_lithologyProjectTable.moc"
