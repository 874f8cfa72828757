// The shared import steps: target well, attribute merge, typical attributes, position,
// log reference, elevations, vertical depth, semantics, and a whole LAS import as one undo step.
#include "geoData.h"
#include "importUtils.h"
#include "lasFile.h"
#include "lithologyManager.h"

#include "pdmuSnapshot.h"

#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmInit.h"
#include "pdmProject.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmuAddCommands.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "unit.h"

#include <QComboBox>
#include <ogr_spatialref.h>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

namespace {

// One call of the warning sink, kept word for word so that tests can compare the title and the
// text separately.
struct TstWarning
{
    QString title;
    QString text;
};

// One list for the whole process. The sink set in initTestCase appends to it and init empties it,
// so a test or data row sees what was raised since its own init.
QList<TstWarning> &tstWarnings()
{
    static QList<TstWarning> list;
    return list;
}

// Makes a loose attribute: it belongs to no group yet and no semantic is set here. Tests that need
// a semantic set it by hand or run associatePropertiesSemantics later.
PdmSharedAttribute tstAttribute(PdmDataManager *dm, const QString &name, const QVariant &value,
                                const QString &unit = QString(), const QString &description = QString())
{
    PdmSharedAttribute attribute = dm->createShared(new PdmAttribute(name, value, Unit(unit)));
    attribute->setDescription(description);
    return attribute;
}

// The attributes of a LAS header section as the wizard makes them.
QList<PdmSharedAttribute> tstLasAttributes(PdmDataManager *dm, const QList<LasParameterData> &entries)
{
    QList<PdmSharedAttribute> list;
    for (const LasParameterData &entry : entries) {
        // A value that parses as a number as a whole is stored as a double, anything else as text:
        // "35.5" becomes 35.5, while "AAAAA_2" stays a string. An empty value does not parse and
        // stays text too.
        bool ok = false;
        const double number = entry.value().toDouble(&ok);
        list << tstAttribute(dm, entry.mnemonic(), ok ? QVariant(number) : QVariant(entry.value()),
                             entry.unit(), entry.description());
    }
    return list;
}

// A curve group built from a LAS group's curves: numeric index and numeric curves.
PdmSharedCurveGroup tstGroupFromLas(PdmDataManager *dm, const LasGroupData &las, const QString &name)
{
    PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(name));
    // The first column serves as the index, so the LAS group must have at least one column. The
    // loop below starts at 1 for the same reason.
    const LasCurveData &indexCurve = las.columns().first();
    auto *numeric = new PdmNumericIndex(indexCurve.definition.mnemonic(), dm);
    // numeric and index are the same object. The shared pointer has the base type that the group
    // takes, and the raw pointer stays at hand for the calls on the numeric type, the unit and the
    // data.
    PdmSharedIndex index = dm->createShared<PdmIndex>(numeric);
    index->loadData(nullptr);
    numeric->setUnit(Unit(indexCurve.definition.unit()));
    // A refused index gives a null group instead of a half-built one. The caller has to check for
    // that, as the LAS import test does with QVERIFY(run).
    if (!group->setIndex(index, group))
        return PdmSharedCurveGroup();
    // The group gets as many rows as the index column has values. Whatever the new rows hold in
    // the index is then replaced by the depths read from the file.
    group->addRows(0, int(indexCurve.numericValues.size()), 0.0, QString());
    numeric->dataVector()->setData(QVector<double>(indexCurve.numericValues.begin(),
                                                   indexCurve.numericValues.end()));
    for (int i = 1; i < las.columns().size(); ++i) {
        const LasCurveData &column = las.columns().at(i);
        auto *curve = new PdmNumericCurve(column.definition.mnemonic(), dm);
        PdmSharedCurve shared = dm->createShared<PdmCurve>(curve);
        shared->loadData(nullptr);
        // -999.25 is the customary LAS null value. It is fixed here and not taken from the file's
        // header, so a test file with another null value would have its gaps read as real samples.
        curve->setNaValue(true, -999.25);
        curve->setUnit(Unit(column.definition.unit()));
        curve->setData(QVector<double>(column.numericValues.begin(), column.numericValues.end()));
        // One refused curve discards the whole group, so a test cannot go on with some of the
        // curves missing.
        if (!group->addCurve(shared, group))
            return PdmSharedCurveGroup();
    }
    return group;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows of its namesake. init and cleanup run around each row, so rows share no data
// manager, project or undo stack. The helpers are plain private methods and are therefore not run
// as tests.
class TestImportUtils : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    // First: the datum table, once read, stays for the process.
    void positionWithoutDatumReadsNoCatalogue();
    void findOrCreateWell();
    void typedPaths_data();
    void typedPaths();
    void uniqueNameSuffix_data();
    void uniqueNameSuffix();
    void mergeAttributes_data();
    void mergeAttributes();
    void mergeWithoutParent();
    void typicalSet_data();
    void typicalSet();
    void typicalNamesAreAttributeSemantics();
    void copyTypical();
    void datumTable();
    void projections_data();
    void projections();
    void position_data();
    void position();
    void logReference_data();
    void logReference();
    void indexDatum();
    void elevations();
    void absurdElevations_data();
    void absurdElevations();
    void verticalDepth_data();
    void verticalDepth();
    void semantics();
    void lithoMapping();
    void lithoMappingNamesUnknownValues();
    void messages();
    void lasImportIsOneUndoStep();

private:
    PdmSharedWell newWell(const QString &name);
    PdmSharedAttributeGroup globalGroup(const PdmSharedWell &well);

    // State of one test row, built by init and released by cleanup. Commands get the data manager
    // as a raw pointer, so m_dm has to outlive m_undo.
    std::unique_ptr<PdmDataManager> m_dm;
    std::unique_ptr<PdmuUndoManager> m_undo;
    PdmSharedProject m_project;
};

void TestImportUtils::initTestCase()
{
    QString message;
    // When this fails, Qt Test runs none of the test functions, and the message from PdmInit is
    // what the log shows.
    QVERIFY2(PdmInit(QStringLiteral(ZORNA_CONFIG_DIR), nullptr, false, false, &message),
             qPrintable(message));
    // The lambda captures nothing and writes to the static list, so it stays valid however long
    // the sink is kept.
    ImportUtils::setWarningSink([](const QString &title, const QString &text) {
        tstWarnings().append(TstWarning{title, text});
    });
}

// The data manager comes first because the semantic database is loaded into it and the project is
// created through it. The warnings are cleared last, so nothing raised during this setup counts
// against the test.
void TestImportUtils::init()
{
    m_dm.reset(new PdmDataManager());
    QString error;
    QVERIFY2(m_dm->semanticManager()->loadDefaultDatabase(false, &error), qPrintable(error));
    m_project = m_dm->createShared(new PdmProject());
    m_undo.reset(new PdmuUndoManager());
    tstWarnings().clear();
}

// Releases in the reverse order of need: first the commands, which were given pointers to the data
// manager and to project objects, then the project, and the manager at the end.
void TestImportUtils::cleanup()
{
    m_undo.reset();
    m_project.reset();
    m_dm.reset();
}

void TestImportUtils::cleanupTestCase()
{
    PdmClose();
}

// Puts a well into the project through an undo command of its own. The undo stack therefore
// already holds an entry when the test starts its real work, and a later single undo() takes back
// just the command pushed last. The set of group names is not needed here and is dropped.
PdmSharedWell TestImportUtils::newWell(const QString &name)
{
    auto *parent = new PdmuUndoCommand(QStringLiteral("x"));
    QSet<QString> names;
    const PdmSharedWell well = ImportUtils::findOrCreateWell(QStringLiteral("/d/a.las"), 1, name,
                                                             m_dm.get(), m_project, &names, parent);
    m_undo->pushCommand(parent);
    return well;
}

// Fetches the well's global attribute group, and pushes a command for it as newWell does. Whether
// the group was newly made is reported in created, which the callers here do not need.
PdmSharedAttributeGroup TestImportUtils::globalGroup(const PdmSharedWell &well)
{
    auto *parent = new PdmuUndoCommand(QStringLiteral("x"));
    bool created = false;
    const PdmSharedAttributeGroup group =
        ImportUtils::wellGlobalAttrGroup(well, &created, m_dm.get(), parent);
    m_undo->pushCommand(parent);
    return group;
}

// A well whose attributes name no datum gets no position, and the position step does not read
// the whole reference-system catalogue to find that out (a file's first import paid for it).
void TestImportUtils::positionWithoutDatumReadsNoCatalogue()
{
    const PdmSharedWell well = newWell("W1");
    const PdmSharedAttributeGroup group = globalGroup(well);
    // The first set has complete UTM data but no datum name. The second brings geographic
    // coordinates with a GDAT of just blanks and a dash. The two sets share no names, so the X, Y,
    // HZCS and UTM of the first pass are still in the group during the second.
    for (const QVariantMap &attributes :
         {QVariantMap{{"X", 500000.0}, {"Y", 7500000.0}, {"HZCS", "UTM"}, {"UTM", 23}},
          QVariantMap{{"GDAT", " - "}, {"LATI", -22.5}, {"LONG", -40.1}}}) {
        for (auto it = attributes.begin(); it != attributes.end(); ++it) {
            group->removeAttribute(it.key());
            group->addAttribute(tstAttribute(m_dm.get(), it.key(), it.value()));
        }
        auto *parent = new PdmuUndoCommand(QStringLiteral("Posição"));
        ImportUtils::setWellPositionFromAttributes(well, m_project, parent);
        QCOMPARE(parent->childCount(), 0);
        // This command is never pushed, so the test has to delete it. Pushed commands are left to
        // the undo manager.
        delete parent;
        // The table is filled when the catalogue is read, so an empty table shows that the step
        // gave up before reading it. A test that loads the table earlier in the process would
        // break this check.
        QVERIFY(ImportUtils::datumTable().isEmpty());
    }
    QCOMPARE(well->x(), 0.0);
}

void TestImportUtils::findOrCreateWell()
{
    auto *parent = new PdmuUndoCommand(QStringLiteral("Importação"));
    // The stale entry shows that the set is purely an output: after the successful call below it
    // must be gone, not mixed with the names of the well found.
    QSet<QString> names{QStringLiteral("stale")};
    // Without a well name there is nothing to find or create: the result is null and the parent
    // gets no child command.
    QVERIFY(!ImportUtils::findOrCreateWell("/d/a.las", 1, QString(), m_dm.get(), m_project, &names,
                                           parent));
    QCOMPARE(parent->childCount(), 0);
    const PdmSharedWell well = ImportUtils::findOrCreateWell("/d/a.las", 1, "W1", m_dm.get(),
                                                             m_project, &names, parent);
    QVERIFY(well);
    QVERIFY(names.isEmpty());
    // The well is counted before the parent is pushed, so the step takes effect as it runs. That
    // lets later import steps work on the result of earlier ones under the same parent.
    QCOMPARE(m_project->wells().size(), 1);
    m_undo->pushCommand(parent);

    // A second file into the same well: its groups' names, no second well.
    auto *second = new PdmuUndoCommand(QStringLiteral("Importação"));
    const PdmSharedCurveGroup run = m_dm->createShared(new PdmCurveGroup(QStringLiteral("Log")));
    // The command is built for its effect and hangs on its parent, so the pointer is not kept. The
    // well now owns a group called Log, which the next call has to report in names.
    new PdmuAddCurveGroupCommand(m_dm.get(), well, run, second);
    const PdmSharedWell again = ImportUtils::findOrCreateWell("/d/b.las", 1, "W1", m_dm.get(),
                                                              m_project, &names, second);
    QCOMPARE(again, well);
    QCOMPARE(names, QSet<QString>{"Log"});
    QCOMPARE(m_project->wells().size(), 1);
    m_undo->pushCommand(second);
}

// The mode is 0 to keep, 1 to overwrite and 2 to copy, as the row names show. The column commands
// is the number of child commands expected, and value and unit are those of X after the merge, not
// of a copy.
void TestImportUtils::mergeAttributes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QVariant>("existingValue");
    QTest::addColumn<QString>("existingUnit");
    QTest::addColumn<QVariant>("incomingValue");
    QTest::addColumn<QString>("incomingUnit");
    QTest::addColumn<int>("commands");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("unit");
    const QStringList plain{"X"};
    const QStringList copy{"X", "X_copia"};
    QTest::newRow("overwrite identical") << 1 << QVariant(25.0) << "m" << QVariant(25.0) << "m" << 0
                                         << plain << QVariant(25.0) << "m";
    // Text and number are compared by what they say: "25" and 25.0 count as equal, no command is
    // made, and the existing value keeps its text type.
    QTest::newRow("overwrite text equal to number") << 1 << QVariant("25") << "m" << QVariant(25.0)
                                                    << "m" << 0 << plain << QVariant("25") << "m";
    // As doubles, 0.1 + 0.2 is 0.30000000000000004 and differs from 0.3 in the last digits. Such a
    // rounding difference must not count as a change, or importing the same data again would fill
    // the undo step with empty edits.
    QTest::newRow("overwrite nearly equal") << 1 << QVariant(0.1 + 0.2) << "m" << QVariant(0.3)
                                            << "m" << 0 << plain << QVariant(0.1 + 0.2) << "m";
    // The same number in another unit is a real difference. The unit is replaced and the number is
    // not converted: 25 m becomes 25 ft.
    QTest::newRow("overwrite unit") << 1 << QVariant(25.0) << "m" << QVariant(25.0) << "ft" << 1
                                    << plain << QVariant(25.0) << "ft";
    QTest::newRow("overwrite value") << 1 << QVariant(25.0) << "m" << QVariant(30.0) << "m" << 1
                                     << plain << QVariant(30.0) << "m";
    QTest::newRow("overwrite int and double") << 1 << QVariant(2) << "" << QVariant(2.0) << "" << 0
                                              << plain << QVariant(2) << "";
    // Copy mode leaves X at 25 m and stores the incoming 25 ft next to it as X_copia. An incoming
    // attribute equal to X makes no copy, as the next row shows.
    QTest::newRow("copy unit") << 2 << QVariant(25.0) << "m" << QVariant(25.0) << "ft" << 1 << copy
                               << QVariant(25.0) << "m";
    QTest::newRow("copy identical") << 2 << QVariant("A") << "" << QVariant("A") << "" << 0 << plain
                                    << QVariant("A") << "";
    // Texts are compared with their case, so "A" and "a" differ and a copy is made.
    QTest::newRow("copy text case") << 2 << QVariant("A") << "" << QVariant("a") << "" << 1 << copy
                                    << QVariant("A") << "";
    // Keep mode takes neither the value nor the unit when the name exists. Names the group does
    // not have yet are still added in this mode, which mergeWithoutParent relies on.
    QTest::newRow("keep") << 0 << QVariant(25.0) << "m" << QVariant(30.0) << "ft" << 0 << plain
                          << QVariant(25.0) << "m";
}

void TestImportUtils::mergeAttributes()
{
    QFETCH(int, mode);
    QFETCH(QVariant, existingValue);
    QFETCH(QString, existingUnit);
    QFETCH(QVariant, incomingValue);
    QFETCH(QString, incomingUnit);
    const PdmSharedAttributeGroup group = m_dm->createShared(new PdmAttributeGroup("G"));
    group->addAttribute(tstAttribute(m_dm.get(), "X", existingValue, existingUnit));
    auto *parent = new PdmuUndoCommand(QStringLiteral("Importação"));
    ImportUtils::mergeAttributes(group, {tstAttribute(m_dm.get(), "X", incomingValue, incomingUnit)},
                                 mode, m_dm.get(), parent);
    QTEST(parent->childCount(), "commands");
    m_undo->pushCommand(parent);
    QTEST(group->attributeNames(), "names");
    QTEST(group->attribute("X")->value(), "value");
    QTEST(group->attribute("X")->unit().symbol(), "unit");

    // A second import of the same differing attribute in copy mode adds X_copia_2.
    if (mode == 2 && group->hasAttribute("X_copia")) {
        auto *again = new PdmuUndoCommand(QStringLiteral("Importação"));
        ImportUtils::mergeAttributes(group,
                                     {tstAttribute(m_dm.get(), "X", incomingValue, incomingUnit)},
                                     mode, m_dm.get(), again);
        m_undo->pushCommand(again);
        QVERIFY(group->hasAttribute("X_copia_2"));
        m_undo->undoStack()->undo();
        QVERIFY(!group->hasAttribute("X_copia_2"));
    }
}

// With a null parent the group is changed directly and nothing can be undone. Names repeated
// within one import are numbered: the second X becomes X_2 instead of being lost to keep mode.
void TestImportUtils::mergeWithoutParent()
{
    const PdmSharedAttributeGroup group = m_dm->createShared(new PdmAttributeGroup("G"));
    ImportUtils::mergeAttributes(group,
                                 {tstAttribute(m_dm.get(), "X", 1.0), tstAttribute(m_dm.get(), "X", 2.0)},
                                 0, m_dm.get(), nullptr);
    QCOMPARE(group->attributeNames(), (QStringList{"X", "X_2"}));
    QCOMPARE(group->attribute("X_2")->value(), QVariant(2.0));
    // Duplicates against existing X and X_2, overwrite without commands.
    ImportUtils::mergeAttributes(group,
                                 {tstAttribute(m_dm.get(), "X", 3.0), tstAttribute(m_dm.get(), "X", 4.0)},
                                 1, m_dm.get(), nullptr);
    QCOMPARE(group->attribute("X")->value(), QVariant(3.0));
    QCOMPARE(group->attribute("X_2")->value(), QVariant(4.0));
}

// The column warning holds the start of the expected text, since what follows depends on the kind
// of failure. The row without a table is the one that also fixes the words after the prefix.
void TestImportUtils::typicalSet_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("empty");
    const QString data = QStringLiteral(ZORNA_TEST_DATA "/import/");
    const QString prefix = QString::fromUtf8(
        "Erro carregando arquivo de configuração usado na importação de atributos:\n\n");
    QTest::newRow("config") << QStringLiteral(ZORNA_CONFIG_DIR) << QString() << false;
    QTest::newRow("missing") << data + "nowhere" << prefix << true;
    QTest::newRow("syntax") << data + "config-bad" << prefix << true;
    QTest::newRow("no table") << data + "config-notable"
                              << prefix + QString::fromUtf8("Tabela de atributos de poços não encontrada!")
                              << true;
    // A configuration that never finishes must still come back with a warning and an empty set.
    // Without a limit on its run this row would hang the whole test program.
    QTest::newRow("endless loop") << data + "config-loop" << prefix << true;
}

void TestImportUtils::typicalSet()
{
    QFETCH(QString, folder);
    QFETCH(QString, warning);
    QFETCH(bool, empty);
    // The call with true reads the folder. The call with false must return the same set without
    // raising the warning again, which the count of exactly 1 below would reveal.
    const QSet<QString> set = ImportUtils::getTypicalWellAttrSet(folder, true);
    QCOMPARE(set.isEmpty(), empty);
    QCOMPARE(ImportUtils::getTypicalWellAttrSet(folder, false), set);
    if (warning.isEmpty()) {
        QVERIFY(tstWarnings().isEmpty());
        for (const char *name : {"GDAT", "LATI", "LONG", "X", "Y", "HZCS", "UTM", "MC", "EKB", "TVD"})
            QVERIFY2(set.contains(QLatin1String(name)), name);
        return;
    }
    QCOMPARE(tstWarnings().size(), 1);
    QCOMPARE(tstWarnings().first().title, QString("Erro"));
    QVERIFY2(tstWarnings().first().text.startsWith(warning), qPrintable(tstWarnings().first().text));
    QVERIFY(tstWarnings().first().text.size() > warning.size() || warning != QString());
}

// Ties the configuration to the semantic database: a name added to the typical set that the
// database cannot find fails here, with the name printed.
void TestImportUtils::typicalNamesAreAttributeSemantics()
{
    const QSet<QString> set = ImportUtils::getTypicalWellAttrSet(ZORNA_CONFIG_DIR, true);
    for (const QString &name : set)
        QVERIFY2(!m_dm->semanticManager()->find(name, 0).isEmpty(), qPrintable(name));
}

void TestImportUtils::copyTypical()
{
    // Read anew, so the result does not depend on the folder an earlier test used last. The rows
    // of typicalSet end with a folder that gives an empty set, and with that nothing would be
    // copied.
    ImportUtils::getTypicalWellAttrSet(ZORNA_CONFIG_DIR, true);
    const PdmSharedWell well = newWell("W1");
    const PdmSharedAttributeGroup global = globalGroup(well);
    global->addAttribute(tstAttribute(m_dm.get(), "UWI", "kept"));
    auto *parent = new PdmuUndoCommand(QStringLiteral("Importação"));
    // Two curve groups carry the same three names with different values. COMP is missing on the
    // well, so the first group's value wins. UWI is already there and keeps "kept". RUN is not a
    // typical well attribute and stays with the curve groups.
    for (const char *value : {"first", "second"}) {
        const PdmSharedCurveGroup run = m_dm->createShared(new PdmCurveGroup(QLatin1String(value)));
        new PdmuAddCurveGroupCommand(m_dm.get(), well, run, parent);
        const PdmSharedAttributeGroup group =
            ImportUtils::createCurveGroupAttrGroup(run, well, m_dm.get(), parent);
        ImportUtils::mergeAttributes(group,
                                     {tstAttribute(m_dm.get(), "COMP", value, QString(), "company"),
                                      tstAttribute(m_dm.get(), "UWI", value),
                                      tstAttribute(m_dm.get(), "RUN", value)},
                                     0, m_dm.get(), nullptr);
    }
    const QStringList before = pdmuSnapshot(m_dm.get(), m_project);
    auto *copy = new PdmuUndoCommand(QStringLiteral("Atributos"));
    ImportUtils::copyTypicalWellAttributes(ZORNA_CONFIG_DIR, well, m_dm.get(), copy);
    // The commands are pushed in the order in which they were built, since copy worked on the
    // groups that parent added. The undo below then takes back just the copy.
    m_undo->pushCommand(parent);
    m_undo->pushCommand(copy);
    QCOMPARE(global->attribute("COMP")->value(), QVariant("first"));
    QCOMPARE(global->attribute("COMP")->description(), QString("company"));
    QCOMPARE(global->attribute("UWI")->value(), QVariant("kept"));
    QVERIFY(!global->hasAttribute("RUN"));
    // A copy, not the curve group's own attribute object.
    const PdmSharedCurveGroup first = well->curveGroups().first().data();
    QVERIFY(first->attributeGroup().data()->attribute("COMP") != global->attribute("COMP"));
    m_undo->undoStack()->undo();
    QVERIFY(!global->hasAttribute("COMP"));
    Q_UNUSED(before);
}

// The keys of the table are normalized names, and the first part of each value is the EPSG code,
// such as 4618 for SAD69. Normalizing works in place, makes capitals and drops blanks and hyphens,
// so "SAD 69" and "WGS-84" in well attributes meet the same keys.
void TestImportUtils::datumTable()
{
    ImportUtils::loadDatumTable();
    const auto table = ImportUtils::datumTable();
    QVERIFY(table.size() > 100);
    QCOMPARE(table.value("SAD69").first, 4618);
    QCOMPARE(table.value("WGS84").first, 4326);
    QString name = QStringLiteral("sad - 69");
    ImportUtils::normalizeDatumName(&name);
    QCOMPARE(name, QString("SAD69"));
}

// Projections 24 and 0 both give the bare datum, and 40 gives UTM with the zone and a hemisphere
// flag as parameters, 0 being south. UTM zones run from 1 to 60, so 61 must fail, and so must a
// missing flag.
void TestImportUtils::projections_data()
{
    QTest::addColumn<int>("epsg");
    QTest::addColumn<int>("projection");
    QTest::addColumn<QList<double>>("parameters");
    QTest::addColumn<bool>("built");
    QTest::newRow("datum") << 4618 << 24 << QList<double>() << true;
    QTest::newRow("datum 0") << 4326 << 0 << QList<double>() << true;
    QTest::newRow("utm 23 south") << 4618 << 40 << QList<double>{23, 0} << true;
    QTest::newRow("zone 61") << 4618 << 40 << QList<double>{61, 0} << false;
    QTest::newRow("no hemisphere") << 4618 << 40 << QList<double>{23} << false;
    // EPSG 31983 is itself a projected system, so it cannot serve as the datum under a projection.
    QTest::newRow("not a datum") << 31983 << 24 << QList<double>() << false;
    QTest::newRow("unknown projection") << 4618 << 7 << QList<double>() << false;
}

// A reference that cannot be built gives no WKT, so the position step builds no command.
void TestImportUtils::projections()
{
    QFETCH(int, epsg);
    QFETCH(int, projection);
    QFETCH(QList<double>, parameters);
    QFETCH(bool, built);
    QString message;
    const OGRSpatialReference reference =
        GeoData::buildProjection(epsg, projection, parameters, &message);
    const QString wkt = spatialReferenceToWkt(reference);
    // Success and failure must agree in both outputs: a reference that was built has WKT and no
    // message, and one that was not has a message and no WKT.
    QCOMPARE(!wkt.isEmpty(), built);
    QCOMPARE(message.isEmpty(), built);
    // This asks for more than emptiness: the string must be null, which Qt tells apart from an
    // empty string.
    if (!built)
        QVERIFY(wkt.isNull());
    if (built && projection == 40) {
        QVERIFY(reference.IsProjected());
        QCOMPARE(reference.GetUTMZone(), 23);
    }
    // Longitude has to come first. By default GDAL 3 follows the EPSG axis order, which puts
    // latitude first for these datums, and that would swap a well position that keeps longitude in
    // x.
    if (built && projection != 40)
        QCOMPARE(reference.GetAxisMappingStrategy(), OAMS_TRADITIONAL_GIS_ORDER);
}

// x0 and projection0 are what the well has before the step, set tells whether the step may act,
// and x and y are the result. An empty projected means that a geographic reference is expected.
void TestImportUtils::position_data()
{
    QTest::addColumn<QVariantMap>("attributes");
    QTest::addColumn<double>("x0");
    QTest::addColumn<QString>("projection0");
    QTest::addColumn<bool>("set");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QString>("projected");
    const QVariantMap geo{{"GDAT", "SAD 69"}, {"LATI", -22.5}, {"LONG", "-40.1"}};
    // Longitude goes to x and latitude to y. The datum name is written with a blank and LONG is
    // given as text, and both have to be understood.
    QTest::newRow("geographic") << geo << 0.0 << "" << true << -40.1 << -22.5 << "";
    QTest::newRow("LATITUDE pair") << QVariantMap{{"GEOD", "WGS-84"}, {"LATITUDE", 10.0}, {"LONGITUDE", 20.0}}
                                   << 0.0 << "" << true << 20.0 << 10.0 << "";
    // Coordinate pairs are not mixed or swapped: LATI without LONG does not fall back to the
    // complete LATITUDE and LONGITUDE, and the UTM data is used instead. The lower-case "utm" is
    // accepted, and the central meridian -45 gives zone (183 - 45) / 6 = 23.
    QTest::newRow("lati without long tries utm")
        << QVariantMap{{"GDAT", "SAD69"}, {"LATI", -22.5}, {"LATITUDE", 1.0}, {"LONGITUDE", 2.0},
                       {"X", 500000.0}, {"Y", 7500000.0}, {"HZCS", "utm"}, {"MC", -45}}
        << 0.0 << "" << true << 500000.0 << 7500000.0 << "UTM zone 23";
    const QVariantMap utm{{"GDAT", "SAD69"}, {"X", 500000.0}, {"Y", 7500000.0}, {"HZCS", "UTM"}};
    QVariantMap mc51 = utm;
    // With no zone attribute the zone follows from the central meridian: (183 - 51) / 6 = 22.
    mc51["MC"] = -51;
    QTest::newRow("mc -51") << mc51 << 0.0 << "" << true << 500000.0 << 7500000.0 << "UTM zone 22";
    // The same rule gives (183 + 183) / 6 = 61, which is no UTM zone, so the well stays without a
    // position.
    QVariantMap mc183 = utm;
    mc183["MC"] = 183;
    QTest::newRow("mc 183") << mc183 << 0.0 << "" << false << 0.0 << 0.0 << "";
    QVariantMap zone = utm;
    zone["UTM"] = "24";
    QTest::newRow("utm zone") << zone << 0.0 << "" << true << 500000.0 << 7500000.0 << "UTM zone 24";
    // HZCS has to be just "UTM". With a zone written into it the position is refused, although the
    // UTM attribute holds a valid 24.
    QVariantMap hzcs = zone;
    hzcs["HZCS"] = "UTM 23S";
    QTest::newRow("hzcs with zone") << hzcs << 0.0 << "" << false << 0.0 << 0.0 << "";
    // The upper limit of X is inclusive: 1000000.0 is taken and 1000000.5 is refused.
    QVariantMap edge = zone;
    edge["X"] = 1000000.0;
    QTest::newRow("x 1e6") << edge << 0.0 << "" << true << 1000000.0 << 7500000.0 << "UTM zone 24";
    edge["X"] = 1000000.5;
    QTest::newRow("x past 1e6") << edge << 0.0 << "" << false << 0.0 << 0.0 << "";
    // A well that already has an x or a projection is left alone, so an import does not overwrite
    // a position set before.
    QTest::newRow("has x") << geo << 1.0 << "" << false << 1.0 << 0.0 << "";
    QTest::newRow("has projection") << geo << 0.0 << "PROJ" << false << 0.0 << 0.0 << "";
    // The presence of GDAT decides. When it names no datum, GEOD is not tried, even though it
    // holds a valid one.
    QVariantMap empty = geo;
    empty["GDAT"] = "";
    empty["GEOD"] = "SAD69";
    QTest::newRow("gdat empty") << empty << 0.0 << "" << false << 0.0 << 0.0 << "";
    QVariantMap unknown = geo;
    unknown["GDAT"] = "Nowhere 1900";
    QTest::newRow("unknown datum") << unknown << 0.0 << "" << false << 0.0 << 0.0 << "";
    QVariantMap far = geo;
    far["LONG"] = 181.0;
    QTest::newRow("longitude out of range") << far << 0.0 << "" << false << 0.0 << 0.0 << "";
}

void TestImportUtils::position()
{
    QFETCH(QVariantMap, attributes);
    QFETCH(double, x0);
    QFETCH(QString, projection0);
    QFETCH(bool, set);
    const PdmSharedWell well = newWell("W1");
    well->setPos(x0, 0.0);
    if (!projection0.isEmpty())
        well->setProjection(projection0);
    const PdmSharedAttributeGroup group = globalGroup(well);
    for (auto it = attributes.begin(); it != attributes.end(); ++it)
        group->addAttribute(tstAttribute(m_dm.get(), it.key(), it.value()));
    auto *parent = new PdmuUndoCommand(QStringLiteral("Posição"));
    ImportUtils::setWellPositionFromAttributes(well, m_project, parent);
    // A position takes exactly two child commands and a refusal takes none. The undo further down
    // has to bring back the coordinates and the projection together.
    QCOMPARE(parent->childCount(), set ? 2 : 0);
    m_undo->pushCommand(parent);
    QTEST(well->x(), "x");
    QTEST(well->y(), "y");
    if (!set) {
        QCOMPARE(well->projection(), projection0);
        return;
    }
    QFETCH(QString, projected);
    OGRSpatialReference reference;
    const QByteArray wkt = well->projection().toUtf8();
    // The projection is parsed by GDAL instead of being compared as text, so the test does not
    // hang on the exact wording of the WKT. The zone name is the one part looked up in the text.
    QCOMPARE(reference.importFromWkt(wkt.constData()), OGRERR_NONE);
    if (projected.isEmpty()) {
        QVERIFY(reference.IsGeographic());
    } else {
        QVERIFY(reference.IsProjected());
        QVERIFY2(well->projection().contains(projected), qPrintable(well->projection()));
    }
    m_undo->undoStack()->undo();
    QCOMPARE(well->x(), x0);
    // The rows that get this far all started without a projection, so empty is the state to return
    // to.
    QVERIFY(well->projection().isEmpty());
}

// Rig references such as the rotary table, kelly bushing and drill floor give 8, ground level 2,
// sea level 4, and text that is not recognized 1. setIndexDatumFromLogReference stores the same
// numbers on the index.
void TestImportUtils::logReference_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::newRow("Kelly Bushing") << "Kelly Bushing" << 8;
    QTest::newRow("DF") << "DF" << 8;
    QTest::newRow("KB") << "KB" << 8;
    QTest::newRow("RT") << "RT." << 8;
    QTest::newRow("Mesa rotativa") << "Mesa rotativa" << 8;
    QTest::newRow("Derrick Floor") << "Derrick Floor" << 8;
    QTest::newRow("Drill Floor") << "Drill Floor" << 8;
    QTest::newRow("Ground Level") << "Ground Level" << 2;
    QTest::newRow("Mean Sea Level") << "Mean Sea Level" << 4;
    QTest::newRow("MSL") << "MSL" << 4;
    QTest::newRow("Nivel do mar") << "Nivel do Mar" << 4;
    // Short codes count as whole words. "Start" ends in "rt" and "Dfx" begins with "df", and
    // neither may be taken for a rig reference, while "RT." with its full stop still is one.
    QTest::newRow("Start is no rt") << "Start" << 1;
    QTest::newRow("Dfx is no df") << "Dfx" << 1;
    QTest::newRow("nothing") << "GL" << 1;
}

void TestImportUtils::logReference()
{
    QFETCH(QString, text);
    QTEST(ImportUtils::logReferenceDatumKind(text), "kind");
}

void TestImportUtils::typedPaths_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("paths");
    const QString b = QStringLiteral("/dados/poços");
    QTest::newRow("one name") << "a.las" << QStringList{b + "/a.las"};
    // Blanks around a name are trimmed, and the empty item after the last semicolon gives no path.
    QTest::newRow("semicolons") << " a.las ; b.las;" << QStringList{b + "/a.las", b + "/b.las"};
    // The file dialog's form for several files.
    QTest::newRow("file dialog") << "\"a.las\" \"b.las\"" << QStringList{b + "/a.las", b + "/b.las"};
    QTest::newRow("file dialog, spaces") << "\"poço 1.las\" \"poço 2.las\""
                                         << QStringList{b + "/poço 1.las", b + "/poço 2.las"};
    // Inside quotes a semicolon belongs to the name. Outside them a blank does not split a name
    // either, as the next row shows, so an unquoted "poço 1.las" stays one file.
    QTest::newRow("quoted with semicolon") << "\"a;b.las\"" << QStringList{b + "/a;b.las"};
    QTest::newRow("unquoted with space") << "poço 1.las" << QStringList{b + "/poço 1.las"};
    // A full path changes the folder for the names after it: y.dlis is looked for in /outro, not
    // in the base folder.
    QTest::newRow("full path, then names of its folder")
        << "\"/outro/x.dlis\" \"y.dlis\"" << QStringList{"/outro/x.dlis", "/outro/y.dlis"};
    QTest::newRow("mixed") << "a.las; \"b c.las\" d.las" << QStringList{b + "/a.las", b + "/b c.las", b + "/d.las"};
    QTest::newRow("empty quotes") << "\"\" ; " << QStringList{};
    // A missing closing quote ends at the end of the text, so the name is still used.
    QTest::newRow("unterminated quote") << "\"a.las" << QStringList{b + "/a.las"};
}

// One reading of typed file names for every file field: ";" lists and the file dialog's quotes.
void TestImportUtils::typedPaths()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, paths);
    QCOMPARE(ImportUtils::typedPaths(typed, QStringLiteral("/dados/poços")), paths);
}

// A trailing number in brackets is counted up, and empty brackets count as zero, so "()" becomes
// "(1)". Brackets with other content belong to the name, which then gets "_(1)" after it.
void TestImportUtils::uniqueNameSuffix_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("next");
    QTest::newRow("plain") << "Litologia" << "Litologia(1)";
    QTest::newRow("counted") << "Litologia(1)" << "Litologia(2)";
    QTest::newRow("empty brackets") << "Revestimentos()" << "Revestimentos(1)";
    QTest::newRow("other bracket") << "Nome (a)" << "Nome (a)_(1)";
}

void TestImportUtils::uniqueNameSuffix()
{
    QFETCH(QString, name);
    QTEST(ImportUtils::incrementNameSuffix(name), "next");
}

void TestImportUtils::indexDatum()
{
    const PdmSharedAttributeGroup group = m_dm->createShared(new PdmAttributeGroup("G"));
    const PdmSharedAttribute lmf = tstAttribute(m_dm.get(), "LMF", "Kelly Bushing");
    lmf->setSemantic(m_dm->semanticManager()->semanticByTag("logmeasuredfrom"));
    group->addAttribute(lmf);
    const PdmSharedIndex index = m_dm->createShared<PdmIndex>(new PdmNumericIndex("DEPT", m_dm.get()));
    index->loadData(nullptr);
    // The first pass has no datum to respect, so it writes 8 for "Kelly Bushing" even without
    // overwrite. The second pass repeats it with overwrite, and the value must be the same.
    for (bool overwrite : {false, true}) {
        auto *parent = new PdmuUndoCommand(QStringLiteral("Datum"));
        ImportUtils::setIndexDatumFromLogReference(m_dm.get(), group, index, overwrite, parent);
        m_undo->pushCommand(parent);
    }
    QCOMPARE(index->objectAttribute(PdmIndex::datumVerticalKey()).toInt(), 8);
    // An explicit datum stays unless overwrite.
    lmf->setValue("Ground level");
    auto *keep = new PdmuUndoCommand(QStringLiteral("Datum"));
    ImportUtils::setIndexDatumFromLogReference(m_dm.get(), group, index, false, keep);
    QCOMPARE(keep->childCount(), 0);
    delete keep;
    auto *overwrite = new PdmuUndoCommand(QStringLiteral("Datum"));
    ImportUtils::setIndexDatumFromLogReference(m_dm.get(), group, index, true, overwrite);
    m_undo->pushCommand(overwrite);
    QCOMPARE(index->objectAttribute(PdmIndex::datumVerticalKey()).toInt(), 2);
}

void TestImportUtils::elevations()
{
    const PdmSharedWell well = newWell("W1");
    PdmSemanticManager *catalogue = m_dm->semanticManager();
    auto *setup = new PdmuUndoCommand(QStringLiteral("x"));
    // Adds a curve group with attributes to the well, collecting the commands under setup, so it
    // must be called before setup is pushed. The merge comes before the semantics because those
    // are assigned to attributes already in the group.
    auto addGroup = [&](const QString &name, const QList<PdmSharedAttribute> &attributes) {
        const PdmSharedCurveGroup run = m_dm->createShared(new PdmCurveGroup(name));
        new PdmuAddCurveGroupCommand(m_dm.get(), well, run, setup);
        const PdmSharedAttributeGroup group =
            ImportUtils::createCurveGroupAttrGroup(run, well, m_dm.get(), setup);
        ImportUtils::mergeAttributes(group, attributes, 0, m_dm.get(), nullptr);
        ImportUtils::associatePropertiesSemantics(group, catalogue, setup);
    };
    // Both groups name a rotary table elevation, and the first group wins together with its unit:
    // the well gets 25 m, not 30 ft.
    addGroup("a", {tstAttribute(m_dm.get(), "EKB", 25.0, "m")});
    addGroup("b", {tstAttribute(m_dm.get(), "EKB", 30.0, "ft"), tstAttribute(m_dm.get(), "EGL", 0.0, "m")});
    m_undo->pushCommand(setup);
    auto *parent = new PdmuUndoCommand(QStringLiteral("Elevações"));
    ImportUtils::setWellElevationsFromAttributes(m_dm.get(), well, false, parent);
    m_undo->pushCommand(parent);
    double value = 0;
    Unit unit;
    QVERIFY(well->rotaryTable(&value, &unit));
    QCOMPARE(value, 25.0);
    QCOMPARE(unit.symbol(), QString("m"));
    // The ground level of the second group: its 0 is not written, but its unit makes the well
    // a land well.
    QVERIFY(!well->groundElevation());
    QVERIFY(well->isLand());
    m_undo->undoStack()->undo();
    QVERIFY(!well->rotaryTable());
}

// Each elevation is judged by itself: a refused one is named in dropped, and the other is still
// stored.
void TestImportUtils::absurdElevations_data()
{
    QTest::addColumn<double>("rt");
    QTest::addColumn<QString>("rtUnit");
    QTest::addColumn<double>("ground");
    QTest::addColumn<QString>("groundUnit");
    QTest::addColumn<bool>("rtStored");
    QTest::addColumn<bool>("groundStored");
    QTest::addColumn<QString>("dropped");
    // A LIS file's EKB taken as -15 240 m: dropped and named; the sea floor below sea level is valid.
    QTest::newRow("rotary table -15240 m")
        << -15240.0 << "m" << -15.3 << "m" << false << true
        << "Poço W1: elevação da mesa rotativa de -15240 m do arquivo é absurda e não foi importada.";
    QTest::newRow("offshore well") << 25.0 << "m" << -15.3 << "m" << true << true << QString();
    // 40000 ft is 12192 m, higher than any ground on Earth, while the 120 ft of the rotary table
    // is plausible and stays. The message gives the number in the unit of the file.
    QTest::newRow("ground 40000 ft") << 120.0 << "ft" << 40000.0 << "ft" << true << false
                                     << "Poço W1: elevação do terreno de 40000 ft do arquivo é absurda e não foi importada.";
}

void TestImportUtils::absurdElevations()
{
    QFETCH(double, rt);
    QFETCH(QString, rtUnit);
    QFETCH(double, ground);
    QFETCH(QString, groundUnit);
    QFETCH(bool, rtStored);
    QFETCH(bool, groundStored);
    QFETCH(QString, dropped);
    const PdmSharedWell well = newWell("W1");
    auto *setup = new PdmuUndoCommand(QStringLiteral("x"));
    const PdmSharedCurveGroup run = m_dm->createShared(new PdmCurveGroup("a"));
    new PdmuAddCurveGroupCommand(m_dm.get(), well, run, setup);
    const PdmSharedAttributeGroup group = ImportUtils::createCurveGroupAttrGroup(run, well, m_dm.get(), setup);
    ImportUtils::mergeAttributes(group, {tstAttribute(m_dm.get(), "EKB", rt, rtUnit), tstAttribute(m_dm.get(), "EGL", ground, groundUnit)},
                                 0, m_dm.get(), nullptr);
    ImportUtils::associatePropertiesSemantics(group, m_dm->semanticManager(), setup);
    m_undo->pushCommand(setup);
    auto *parent = new PdmuUndoCommand(QStringLiteral("Elevações"));
    QStringList seen;
    // The optional list collects the messages about refused values, so the test can compare them
    // as plain strings.
    ImportUtils::setWellElevationsFromAttributes(m_dm.get(), well, false, parent, &seen);
    m_undo->pushCommand(parent);
    double value = 0;
    // The return value tells whether the well has the elevation. The number is compared only in
    // that case, because value is shared by both calls.
    QCOMPARE(well->rotaryTable(&value), rtStored);
    if (rtStored)
        QCOMPARE(value, rt);
    QCOMPARE(well->groundElevation(&value), groundStored);
    if (groundStored)
        QCOMPARE(value, ground);
    QCOMPARE(seen, dropped.isEmpty() ? QStringList() : QStringList{dropped});
}

// The flag is read without regard to case or surrounding blanks, and "yes" and "true" turn it on.
// A "1" does not.
void TestImportUtils::verticalDepth_data()
{
    QTest::addColumn<QString>("flag");
    QTest::addColumn<bool>("set");
    QTest::newRow("yes") << " Yes " << true;
    QTest::newRow("true") << "TRUE" << true;
    QTest::newRow("no") << "no" << false;
    QTest::newRow("1") << "1" << false;
}

void TestImportUtils::verticalDepth()
{
    QFETCH(QString, flag);
    QFETCH(bool, set);
    PdmSemanticManager *catalogue = m_dm->semanticManager();
    const PdmSharedSemantic depth = catalogue->semanticByTag("depth");
    const PdmSharedSemantic vertical = catalogue->semanticByTag("verticaldepth");
    QVERIFY(depth && vertical);
    // Both groups start with the plain depth semantic. Only imported is passed to the step, so old
    // shows that indexes outside the import keep theirs.
    auto makeGroup = [&](const QString &name) {
        const PdmSharedCurveGroup run = m_dm->createShared(new PdmCurveGroup(name));
        const PdmSharedIndex index = m_dm->createShared<PdmIndex>(new PdmNumericIndex("DEPT", m_dm.get()));
        index->loadData(nullptr);
        index->setSemantic(depth);
        run->setIndex(index, run);
        return run;
    };
    const PdmSharedCurveGroup old = makeGroup("old");
    const PdmSharedCurveGroup imported = makeGroup("new");
    const PdmSharedAttributeGroup attributes = m_dm->createShared(new PdmAttributeGroup("G"));
    const PdmSharedAttribute tvd = tstAttribute(m_dm.get(), "TVD", flag);
    tvd->setSemantic(catalogue->semanticByTag("tvd"));
    attributes->addAttribute(tvd);
    auto *parent = new PdmuUndoCommand(QStringLiteral("TVD"));
    ImportUtils::setVerticalDepthSemantic(m_dm.get(), {attributes}, {imported}, parent);
    m_undo->pushCommand(parent);
    QCOMPARE(imported->index()->semantic(), set ? vertical : depth);
    QCOMPARE(old->index()->semantic(), depth);
}

// EKB gets its semantic and its unit "M" becomes "m". EGL is known, as other tests show, but the
// text "abc" is no elevation, so it gets none. WD is matched even without a unit, and an unknown
// name is left without a semantic.
void TestImportUtils::semantics()
{
    PdmSemanticManager *catalogue = m_dm->semanticManager();
    const PdmSharedAttributeGroup group = m_dm->createShared(new PdmAttributeGroup("G"));
    ImportUtils::mergeAttributes(group,
                                 {tstAttribute(m_dm.get(), "EKB", 25.0, "M"),
                                  tstAttribute(m_dm.get(), "EGL", "abc"),
                                  tstAttribute(m_dm.get(), "WD", 12.0),
                                  tstAttribute(m_dm.get(), "ZZNOSUCH", 1.0)},
                                 0, m_dm.get(), nullptr);
    auto *parent = new PdmuUndoCommand(QStringLiteral("Semânticas"));
    ImportUtils::associatePropertiesSemantics(group, catalogue, parent);
    m_undo->pushCommand(parent);
    QCOMPARE(group->attribute("EKB")->semantic(), catalogue->semanticByTag("rotarytable"));
    QCOMPARE(group->attribute("EKB")->unit().symbol(), QString("m"));
    QVERIFY(!group->attribute("EGL")->semantic());
    QCOMPARE(group->attribute("WD")->semantic(), catalogue->semanticByTag("cb"));
    QVERIFY(!group->attribute("ZZNOSUCH")->semantic());
}

void TestImportUtils::lithoMapping()
{
    const PdmSharedWell well = newWell("W1");
    const PdmSharedCurveGroup run = m_dm->createShared(new PdmCurveGroup("run"));
    const PdmSharedIndex index = m_dm->createShared<PdmIndex>(new PdmNumericIndex("DEPT", m_dm.get()));
    index->loadData(nullptr);
    run->setIndex(index, run);
    run->addRows(0, 3, 0.0, QString());
    const PdmSharedSemantic external =
        m_dm->semanticManager()->semanticByTag(lithologyExternalDataTag());
    // Only curves with the external lithology semantic are mapped. GR holds the same texts without
    // it, so two commands are expected below and not three.
    for (const char *name : {"LITB", "LITA", "GR"}) {
        auto *curve = new PdmTextCurve(QLatin1String(name), m_dm.get());
        PdmSharedCurve shared = m_dm->createShared<PdmCurve>(curve);
        shared->loadData(nullptr);
        curve->setData(QVector<QString>{"SS", "SH", "XX"});
        if (QByteArray(name) != "GR")
            shared->setSemantic(external);
        QVERIFY(run->addCurve(shared, run));
    }
    auto *setup = new PdmuUndoCommand(QStringLiteral("x"));
    new PdmuAddCurveGroupCommand(m_dm.get(), well, run, setup);
    m_undo->pushCommand(setup);
    LithologyManager manager(m_dm.get());
    manager.setMapping("map", {{"SS", 10}, {"SH", 20}});
    auto *parent = new PdmuUndoCommand(QStringLiteral("Litologia"));
    // No mapping name and a name the manager does not know both do nothing, so an import without a
    // mapping needs no special case.
    ImportUtils::doLithoMapping(&manager, QString(), run, parent, 0);
    ImportUtils::doLithoMapping(&manager, "other", run, parent, 0);
    QCOMPARE(parent->childCount(), 0);
    ImportUtils::doLithoMapping(&manager, "map", run, parent, 0);
    QCOMPARE(parent->childCount(), 2);
    m_undo->pushCommand(parent);
    // A numeric index of 3 tops: a new group of 2 intervals per curve, the last row ignored.
    PdmSharedCurveGroup mappedGroup;
    for (const PdmCurveGroupHandle &g : well->curveGroups()) {
        if (g.data()->name() == "Litologia_LITA_mapeada")
            mappedGroup = g.data();
    }
    QVERIFY(mappedGroup);
    QCOMPARE(mappedGroup->index()->kind(), qint32(PdmIndex::IntervalKind));
    const auto *mapped = qobject_cast<PdmNumericCurve *>(mappedGroup->curve("LITA::MappedCurve::map").data());
    QVERIFY(mapped);
    QCOMPARE(mapped->size(), 2);
    QCOMPARE(mapped->value(0), 10.0);
    QCOMPARE(mapped->value(1), 20.0);
    // The original group plus one new group for each of the two mapped curves.
    QCOMPARE(well->curveGroups().size(), 3);

    QComboBox combo;
    combo.addItems({QString(), "map"});
    QWidget first;
    QWidget second;
    // The empty first entry means that no mapping is chosen and hides both widgets. Choosing a
    // real one shows them again.
    ImportUtils::controlLithoMappingVisibility(&combo, &first, &second);
    QVERIFY(first.isHidden() && second.isHidden());
    combo.setCurrentIndex(1);
    ImportUtils::controlLithoMappingVisibility(&combo, &first, &second);
    QVERIFY(!first.isHidden() && !second.isHidden());
}

// Values the mapping knows no lithology of become the default one, and are named, each once.
void TestImportUtils::lithoMappingNamesUnknownValues()
{
    const PdmSharedWell well = newWell("W1");
    const PdmSharedCurveGroup run = m_dm->createShared(new PdmCurveGroup("run"));
    // With an interval index the rows already are intervals, so the mapped curve is added to the
    // same group. That is why it is looked up in run below, unlike in lithoMapping, where tops
    // lead to new groups.
    const PdmSharedIndex index = m_dm->createShared<PdmIndex>(new PdmIntervalIndex("INT", m_dm.get()));
    index->loadData(nullptr);
    run->setIndex(index, run);
    run->addRows(0, 4, 0.0, QString());
    auto *curve = new PdmTextCurve(QStringLiteral("LITO"), m_dm.get());
    const PdmSharedCurve shared = m_dm->createShared<PdmCurve>(curve);
    shared->loadData(nullptr);
    // "Arenito, fino" stands in rows 0 and 3 and must be reported once. The comma and the quotes
    // show that values reach the message unchanged, one to a line, in the order they first appear.
    curve->setData(QVector<QString>{QString::fromUtf8("Arenito, fino"), "SS", QString::fromUtf8("Folhelho \"cinza\""),
                                    QString::fromUtf8("Arenito, fino")});
    shared->setSemantic(m_dm->semanticManager()->semanticByTag(lithologyExternalDataTag()));
    QVERIFY(run->addCurve(shared, run));
    auto *setup = new PdmuUndoCommand(QStringLiteral("x"));
    new PdmuAddCurveGroupCommand(m_dm.get(), well, run, setup);
    m_undo->pushCommand(setup);
    LithologyManager manager(m_dm.get());
    manager.setMapping("map", {{"SS", 10}});
    tstWarnings().clear();
    auto *parent = new PdmuUndoCommand(QStringLiteral("Litologia"));
    ImportUtils::doLithoMapping(&manager, "map", run, parent, 0);
    m_undo->pushCommand(parent);
    QCOMPARE(tstWarnings().size(), 1);
    QCOMPARE(tstWarnings().first().title + QLatin1Char('|') + tstWarnings().first().text,
             QString::fromUtf8("Atenção|O mapeamento 'map' não conhece os valores da curva 'LITO' abaixo, importados "
                               "como a litologia padrão:\nArenito, fino\nFolhelho \"cinza\""));
    const auto *mapped = qobject_cast<PdmNumericCurve *>(run->curve("LITO::MappedCurve::map").data());
    QVERIFY(mapped);
    // The known "SS" is mapped to 10, and the unknown value in row 0 falls back to the default
    // lithology, which is 0 here.
    QCOMPARE(mapped->value(1), 10.0);
    QCOMPARE(mapped->value(0), 0.0);
}

void TestImportUtils::messages()
{
    // An empty list of files raises no warning, so callers need not check it first.
    ImportUtils::warnWellLoadFailures({});
    QVERIFY(tstWarnings().isEmpty());
    ImportUtils::warnWellLoadFailures({"a.las", "b.las"});
    QCOMPARE(tstWarnings().size(), 1);
    QCOMPARE(tstWarnings().first().title, QString("Erro..."));
    QCOMPARE(tstWarnings().first().text,
             QString::fromUtf8("Não foi possível importar o(s) arquivo(s): a.las, b.las.\nHouve falha "
                               "na carga dos dados do poço associado a cada arquivo."));
    QPlainTextEdit box;
    box.setPlainText("old");
    // An unknown tag empties the box, so the details of an earlier semantic do not stay on view.
    ImportUtils::showSemanticDetails("nosuchtag", &box, m_dm->semanticManager());
    QVERIFY(box.toPlainText().isEmpty());
    ImportUtils::showSemanticDetails("rotarytable", &box, m_dm->semanticManager());
    QVERIFY(box.toPlainText().startsWith("Tag: rotarytable\n"));
    QVERIFY(box.toPlainText().contains(QString::fromUtf8("Unidade padrão: m\n")));
    QVERIFY2(box.toPlainText().contains(QString::fromUtf8("Mnemônicos: ekb,kb,")), qPrintable(box.toPlainText()));
}

// A LAS 2.0 file imported in process under one parent command; undo restores the project.
void TestImportUtils::lasImportIsOneUndoStep()
{
    ImportUtils::getTypicalWellAttrSet(ZORNA_CONFIG_DIR, true);
    const QString path = QStringLiteral(ZORNA_TEST_DATA "/import/las20.las");
    LasFile file(path);
    QVERIFY(file.readFile());
    // The reader works in steps that build on one another: read the text, parse the sections, read
    // the data and then build the curves. A state of 0 at the end is what the test takes as
    // success.
    file.parse(true, true, m_dm->semanticManager());
    file.readData();
    file.buildCurves();
    QCOMPARE(file.state(), 0);
    // Taken before the first step, because the steps change the project as they run and not when
    // the parent is pushed.
    const QStringList before = pdmuSnapshot(m_dm.get(), m_project);

    auto *parent = new PdmuUndoCommand(QStringLiteral("Importação de arquivo(s) LAS"));
    QSet<QString> names;
    const PdmSharedWell well = ImportUtils::findOrCreateWell(path, ImportUtils::LasFile,
                                                             LasFile::wellName(path), m_dm.get(),
                                                             m_project, &names, parent);
    QVERIFY(well);
    bool created = false;
    const PdmSharedAttributeGroup global =
        ImportUtils::wellGlobalAttrGroup(well, &created, m_dm.get(), parent);
    // The group has to be new. The next merge runs without a parent and leaves no command, so its
    // attributes disappear on undo only because the command that made the group is taken back.
    QVERIFY(created);
    ImportUtils::mergeAttributes(global, tstLasAttributes(m_dm.get(), file.wellEntries()), 1,
                                 m_dm.get(), nullptr);
    // The semantics come before the steps for the index datum, the elevations and the vertical
    // depth, whose own tests give the attributes semantics first.
    ImportUtils::associatePropertiesSemantics(global, m_dm->semanticManager(), parent);
    const PdmSharedCurveGroup run = tstGroupFromLas(m_dm.get(), file.groups().value("Log"), "Log");
    QVERIFY(run);
    new PdmuAddCurveGroupCommand(m_dm.get(), well, run, parent);
    const PdmSharedAttributeGroup params =
        ImportUtils::createCurveGroupAttrGroup(run, well, m_dm.get(), parent);
    ImportUtils::mergeAttributes(params, tstLasAttributes(m_dm.get(), file.groups().value("Log").parameters()),
                                 1, m_dm.get(), nullptr);
    ImportUtils::associatePropertiesSemantics(params, m_dm->semanticManager(), parent);
    ImportUtils::setIndexDatumFromLogReference(m_dm.get(), global, run->index(), true, parent);
    ImportUtils::copyTypicalWellAttributes(ZORNA_CONFIG_DIR, well, m_dm.get(), parent);
    ImportUtils::setWellElevationsFromAttributes(m_dm.get(), well, true, parent);
    ImportUtils::setVerticalDepthSemantic(m_dm.get(), {params, global}, {run}, parent);
    ImportUtils::setWellPositionFromAttributes(well, m_project, parent);
    m_undo->pushCommand(parent);
    // However many child commands the steps added, the user gets a single entry to undo.
    QCOMPARE(m_undo->undoStack()->count(), 1);

    QCOMPARE(m_project->wells().size(), 1);
    QCOMPARE(well->name(), QString("AAAAA_2"));
    QCOMPARE(run->curves().size(), 3);
    QCOMPARE(global->attribute("EKB")->semantic(), m_dm->semanticManager()->semanticByTag("rotarytable"));
    QCOMPARE(run->index()->objectAttribute(PdmIndex::datumVerticalKey()).toInt(), 8);
    QCOMPARE(params->attribute("BHT")->value(), QVariant(35.5));

    m_undo->undoStack()->undo();
    // The snapshot has to match exactly, so anything a step changed outside its commands and left
    // behind in the project would show here.
    QCOMPARE(pdmuSnapshot(m_dm.get(), m_project), before);
    m_undo->undoStack()->redo();
    QCOMPARE(m_project->wells().size(), 1);
    // The second undo shows that the commands can still be reversed after a redo, which a command
    // that loses its old state on the way would fail.
    m_undo->undoStack()->undo();
    QCOMPARE(pdmuSnapshot(m_dm.get(), m_project), before);
}

QTEST_MAIN(TestImportUtils)
#include "tst_importUtils.moc"
