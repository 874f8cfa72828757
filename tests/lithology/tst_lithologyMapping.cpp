// Lithology curves: the lithology-curve check, the control group that lists the mapped curves,
// and the mapping of outside codes and names into catalogue ids under one undo entry.
#include "dirtyUpperHalves.h"
#include "lithologyManager.h"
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
#include "pdmuSnapshot.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "vectorState.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>

// Each test gets a fresh project, catalogue and well from init(), and cleanup() drops them again.
// A typical test builds a source curve with addSource() or addTextSource(), runs it through map(),
// which calls associateLithologyCurves() and files the result as one undo entry, and then finds
// the written ids with groupNamed() and values(). The clean-up tests store the catalogue, set the
// manager up again from the project, take lithologies away and check which ids in a mapped curve
// are cleared. The choice prompt is shared by the whole LithologyManager class, so it is reset
// around each test.
class TestLithologyMapping : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void check_data();
    void check();
    void rowWindow_data();
    void rowWindow();
    void codes_data();
    void codes();
    void names_data();
    void names();
    void unknownValuesAreListed_data();
    void unknownValuesAreListed();
    void failures_data();
    void failures();
    void groupNamesAreUnique();
    void intervalSourceGetsNewCurves();
    void earlierResultIsOffered();
    void undoRestoresTheWell();
    void lookupsRunWithUpperHalvesClear_data();
    void lookupsRunWithUpperHalvesClear();
    void controlGroupFollowsCurves();
    void cleanupOfLeftLithologies_data();
    void cleanupOfLeftLithologies();
    void cleanupTakesOnlyDepartedIds_data();
    void cleanupTakesOnlyDepartedIds();
    void cleanupAfterARepairedRead_data();
    void cleanupAfterARepairedRead();
    void departedIdsWaitForACleanup();

private:
    // A curve of the well in a new group with a numeric index of the depths (or an interval
    // index of consecutive depths when intervals is true).
    PdmSharedCurve addSource(const QVector<double> &depths, const QVector<double> &codes, bool intervals = false,
                             const QString &name = QStringLiteral("LIT"));
    PdmSharedCurve addTextSource(const QVector<double> &depths, const QVector<QString> &names);
    PdmSharedCurveGroup groupNamed(const QString &name) const;
    QVector<double> values(const PdmSharedCurve &curve) const;
    // The curve of catalogue ids that mapping a new source curve of the well writes, then given
    // these codes (one per interval); null when it cannot be.
    PdmSharedCurve mappedCodes(const QVector<double> &codes);
    bool map(const PdmSharedCurve &source, bool bases, QString *errors = nullptr, bool noPrompt = true);

    // The manager and the undo commands are built with the raw pointer of this data manager, so it
    // must outlive them. It is declared first, so default destruction would also drop it last, and
    // cleanup() keeps the same rule explicitly.
    std::unique_ptr<PdmDataManager> m_dm;
    std::unique_ptr<PdmuUndoManager> m_undo;
    std::unique_ptr<LithologyManager> m_manager;
    PdmSharedProject m_project;
    PdmSharedWell m_well;
};

// Qt Test runs this once, before the first init(). A failure here stops the whole run, and the
// message from PdmInit is shown as the reason.
void TestLithologyMapping::initTestCase()
{
    QString message;
    QVERIFY2(PdmInit(QStringLiteral(ZORNA_CONFIG_DIR), nullptr, false, false, &message), qPrintable(message));
}

// Qt Test calls this before each test function and again before each data row, so a row never sees
// curves, undo entries or catalogue changes from another row.
void TestLithologyMapping::init()
{
    m_dm.reset(new PdmDataManager());
    QString error;
    // addSource() and the semantic checks look up their semantics by tag in this database, so it
    // has to be loaded before any curve is built.
    QVERIFY2(m_dm->semanticManager()->loadDefaultDatabase(false, &error), qPrintable(error));
    m_project = m_dm->createShared(new PdmProject());
    m_undo.reset(new PdmuUndoManager());
    m_manager.reset(new LithologyManager(m_dm.get()));
    // The new project holds no stored lithology table yet, so the catalogue and the mapping are
    // put in by hand below. Tests about stored tables save first and then call setupComponent()
    // again with false as the fifth argument.
    m_manager->setupComponent(m_project, nullptr, nullptr, QString(), true, error);
    QMap<int, Lithology> table;
    // Id 0 is the default lithology: a code or name that neither the mapping nor the catalogue
    // knows is written as 0. The clean-up tests also rely on it not counting as an ordinary
    // lithology.
    table.insert(0, Lithology(0, -1, QStringLiteral("Padrão"), QStringLiteral("P"), QString(), Qt::white));
    table.insert(10, Lithology(10, -1, QStringLiteral("Arenito"), QStringLiteral("Ar"), QString(), Qt::yellow));
    // Its second argument is the id of Arenito, so this is the one child in the catalogue. The
    // colon in the full name lets names() check lookups by both "arenito:fino" and the leaf
    // "FINO".
    table.insert(11, Lithology(11, 10, QStringLiteral("Arenito:Fino"), QStringLiteral("ArF"), QString(), Qt::yellow));
    table.insert(20, Lithology(20, -1, QStringLiteral("Folhelho"), QStringLiteral("Fo"), QString(), Qt::gray));
    // The qualified call runs the base class's setLithologies() directly, so nothing
    // LithologyManager may add under the same name takes part.
    m_manager->LithologyManagerBase::setLithologies(table);
    LithologyMapping mapping(QStringLiteral("campo"));
    // Expected values across the tests follow from these entries: 3 gives 10, 5 gives 20, and
    // codes such as 0, 7 and 9 are left out on purpose so that they fall to the default.
    mapping.insert(3, 10, true);
    mapping.insert(5, 20, true);
    mapping.insert(QStringLiteral("Arenito Sujo"), 10, true);
    mapping.insert(QStringLiteral("SH"), 20, true);
    m_manager->addMapping(mapping, true);
    m_well = m_dm->createShared(new PdmWell(QStringLiteral("W1")));
    auto *setup = new PdmuUndoCommand(QStringLiteral("x"));
    new PdmuAddWellCommand(m_dm.get(), m_project, m_well, setup);
    m_undo->pushCommand(setup);
    // An empty prompt replaces whatever an earlier test installed. Tests that want a choice set
    // their own prompt and pass false for noPrompt.
    LithologyManager::setChoicePrompt(LithologyManager::ChoicePrompt());
}

void TestLithologyMapping::cleanup()
{
    // The prompt is static state and may be a lambda that holds references to locals of the
    // finished test, so it has to go before anything could call it. Qt Test runs cleanup() even
    // when a check in the test returned early.
    LithologyManager::setChoicePrompt(LithologyManager::ChoicePrompt());
    // The undo commands go first, since they were built with the data manager's pointer and with
    // the well and its groups. The data manager itself goes last.
    m_undo.reset();
    m_manager.reset();
    m_well.reset();
    m_project.reset();
    m_dm.reset();
}

// Without intervals, codes holds one value per depth. With intervals, n + 1 depths make n
// intervals, so six codes need seven depths. The curve carries the external semantic that mapping
// demands of its source.
PdmSharedCurve TestLithologyMapping::addSource(const QVector<double> &depths, const QVector<double> &codes,
                                               bool intervals, const QString &name)
{
    // The number of groups already in the well makes the name differ from one source to the next:
    // the first is "run0" and, after one more group, the next is "run2" or higher if mappings
    // added groups too.
    const PdmSharedCurveGroup group = m_dm->createShared(new PdmCurveGroup(QStringLiteral("run%1").arg(m_well->curveGroups().size())));
    PdmSharedIndex index;
    if (intervals) {
        auto *i = new PdmIntervalIndex(QStringLiteral("DEPT"), m_dm.get());
        index = m_dm->createShared<PdmIndex>(i);
        index->loadData(nullptr);
        // Neighbouring depths become the top and base of one interval, so 0, 1, 2 gives 0-1 and
        // 1-2. The bound k + 1 leaves nothing to add for an empty list or a single depth.
        for (int k = 0; k + 1 < depths.size(); ++k) {
            i->topVector()->append(depths.at(k));
            i->baseVector()->append(depths.at(k + 1));
        }
    } else {
        auto *n = new PdmNumericIndex(QStringLiteral("DEPT"), m_dm.get());
        index = m_dm->createShared<PdmIndex>(n);
        index->loadData(nullptr);
        n->setData(depths);
    }
    group->setIndex(index, group);
    auto *curve = new PdmNumericCurve(name, m_dm.get());
    const PdmSharedCurve shared = m_dm->createShared<PdmCurve>(curve);
    shared->loadData(nullptr);
    // -999.25 is the source's own no-value mark. It differs from the -99999 found in mapped
    // curves, so tests can tell a translated missing value from one copied through.
    curve->setNaValue(true, -999.25);
    curve->setData(codes);
    shared->setSemantic(m_dm->semanticManager()->semanticByTag(lithologyExternalDataTag()));
    group->addCurve(shared, group);
    auto *setup = new PdmuUndoCommand(QStringLiteral("x"));
    new PdmuAddCurveGroupCommand(m_dm.get(), m_well, group, setup);
    m_undo->pushCommand(setup);
    return shared;
}

// A numeric curve full of zeros is added first only to get a group with an index that already
// belongs to the well. The text curve then joins that group directly, without an undo entry of its
// own.
PdmSharedCurve TestLithologyMapping::addTextSource(const QVector<double> &depths, const QVector<QString> &names)
{
    const PdmSharedCurve numeric = addSource(depths, QVector<double>(depths.size(), 0.0), false, QStringLiteral("NUM"));
    const PdmSharedCurveGroup group = numeric->group();
    auto *curve = new PdmTextCurve(QStringLiteral("TXT"), m_dm.get());
    const PdmSharedCurve shared = m_dm->createShared<PdmCurve>(curve);
    shared->loadData(nullptr);
    curve->setData(names);
    shared->setSemantic(m_dm->semanticManager()->semanticByTag(lithologyExternalDataTag()));
    group->addCurve(shared, group);
    return shared;
}

// Gives the first group of the well with this name, or a null pointer when there is none. Handles
// without data are passed over.
PdmSharedCurveGroup TestLithologyMapping::groupNamed(const QString &name) const
{
    for (const PdmCurveGroupHandle &g : m_well->curveGroups()) {
        if (g.data() && g.data()->name() == name)
            return g.data();
    }
    return PdmSharedCurveGroup();
}

// A null curve or one that is not numeric gives an empty vector, because the cast yields null and
// the loop never starts. A comparison with expected ids then fails instead of crashing.
QVector<double> TestLithologyMapping::values(const PdmSharedCurve &curve) const
{
    QVector<double> out;
    auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data());
    for (int k = 0; numeric && k < numeric->size(); ++k)
        out << numeric->value(k);
    return out;
}

PdmSharedCurve TestLithologyMapping::mappedCodes(const QVector<double> &codes)
{
    // Four depths read by their tops make three intervals, so only a list of exactly three codes
    // is accepted below; the last source code, 0, lies on the dropped row.
    if (!map(addSource({0, 1, 2, 3}, {3, 5, 3, 0}), false))
        return PdmSharedCurve();
    const PdmSharedCurve mapped = groupNamed("Litologia_LIT_mapeada")->curve("LIT::MappedCurve::campo");
    auto *numeric = qobject_cast<PdmNumericCurve *>(mapped.data());
    if (!numeric || numeric->size() != codes.size())
        return PdmSharedCurve();
    // The ids are overwritten in place, outside the undo stack. This lets a test plant values that
    // no mapping would write, such as -1 or 42.
    for (int k = 0; k < codes.size(); ++k)
        numeric->replace(k, codes.at(k));
    return mapped;
}

// Runs the mapping named "campo" and gives back its success. The errors text goes to a local
// string when the caller does not ask for it.
bool TestLithologyMapping::map(const PdmSharedCurve &source, bool bases, QString *errors, bool noPrompt)
{
    QString own;
    auto *parent = new PdmuUndoCommand(QStringLiteral("Mapeamento de litologia"));
    const bool ok = m_manager->associateLithologyCurves(source, QStringLiteral("campo"), bases, errors ? errors : &own,
                                                        parent, noPrompt);
    // A parent with children goes to the undo stack, so one undo() reverts the whole mapping. A
    // mapping that was refused or cancelled leaves no children, and the parent is deleted here so
    // that no empty entry appears on the stack.
    if (parent->childCount() > 0)
        m_undo->pushCommand(parent);
    else
        delete parent;
    return ok;
}

// The message column is a pattern: where it holds %1, check() puts in the id of the curve it
// built. Rows that pass expect no text at all.
void TestLithologyMapping::check_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("message");
    const QString ext = lithologyExternalDataTag(), in = lithologyInternalCodeTag();
    QTest::newRow("external") << ext << "external" << true << QString();
    QTest::newRow("EXTERNAL in capitals") << ext << "EXTERNAL" << true << QString();
    QTest::newRow("external wants its tag") << in << "external" << false
                                            << QString::fromUtf8("\n Semântica da curva dada (Id:%1) não compatível com "
                                                                 "semântica de litologias externa/usuario.\n");
    QTest::newRow("internal wants its tag") << ext << "internal" << false
                                            << QString::fromUtf8("\n Semântica da curva dada (Id:%1) não compatível com "
                                                                 "semântica de litologias interna/sistema.\n");
    QTest::newRow("any") << in << "any" << true << QString();
    // An empty kind behaves like "any" and still demands a lithology semantic, while the next row
    // shows that a kind the check does not know accepts even a curve of another sort.
    QTest::newRow("empty kind is any") << "rotarytable" << "" << false
                                       << QString::fromUtf8("\n Semântica da curva dada não compatível com semânticas de "
                                                            "litologia cadastradas.\n");
    QTest::newRow("other kind takes any tag") << "rotarytable" << "whatever" << true << QString();
    QTest::newRow("no semantic") << "" << "any" << false
                                 << QString::fromUtf8("\n Curva dada (Id:%1) sem semântica associada.\n");
}

void TestLithologyMapping::check()
{
    QFETCH(QString, tag);
    QFETCH(QString, kind);
    QFETCH(bool, ok);
    QFETCH(QString, message);
    const PdmSharedCurve curve = addSource({0, 1}, {3, 3});
    curve->setSemantic(tag.isEmpty() ? PdmSharedSemantic() : m_dm->semanticManager()->semanticByTag(tag));
    if (!tag.isEmpty())
        QVERIFY(curve->semantic());
    // The text put in beforehand shows that the check appends to errors rather than replacing
    // them, and that a curve that passes adds nothing.
    QString errors = QStringLiteral("before");
    QCOMPARE(LithologyManager::checkIfLithologyCurve(curve, kind, &errors), ok);
    QCOMPARE(errors, QStringLiteral("before") + (message.contains("%1") ? message.arg(curve->id().toString()) : message));
    errors.clear();
    // A null curve is refused whatever the kind, with the same message in every row, so the kind
    // is not looked at before the curve.
    QVERIFY(!LithologyManager::checkIfLithologyCurve(PdmSharedCurve(), kind, &errors));
    QCOMPARE(errors, QString::fromUtf8("\n Curva dada (Litologia) está vazia.\n"));
}

void TestLithologyMapping::rowWindow_data()
{
    QTest::addColumn<bool>("bases");
    QTest::addColumn<QVector<double>>("expected");
    // Codes 3 5 3 5 9 at 5 depths: 4 intervals.
    QTest::newRow("tops ignore the last row") << false << QVector<double>{10, 20, 10, 20};
    // Read as bases, the codes used are 5 3 5 9, one for each interval that ends at their depth.
    // The mapping lacks 9, so the last interval gets the default 0.
    QTest::newRow("bases ignore the first row") << true << QVector<double>{20, 10, 20, 0};
}

void TestLithologyMapping::rowWindow()
{
    QFETCH(bool, bases);
    QFETCH(QVector<double>, expected);
    const PdmSharedCurve source = addSource({100, 110, 120, 130, 140}, {3, 5, 3, 5, 9});
    QString errors;
    QVERIFY2(map(source, bases, &errors), qPrintable(errors));
    const PdmSharedCurveGroup group = groupNamed("Litologia_LIT_mapeada");
    QVERIFY(group);
    auto *index = qobject_cast<PdmIntervalIndex *>(group->index().data());
    QVERIFY(index);
    QCOMPARE(index->name(), QString("Index"));
    QCOMPARE(index->numValues(), 4);
    // Whether codes are read as tops or bases changes only which code an interval gets. The
    // intervals are the same in both rows: 100-110 first and 130-140 last.
    QCOMPARE(index->topVector()->value(0), 100.0);
    QCOMPARE(index->baseVector()->value(0), 110.0);
    QCOMPARE(index->topVector()->value(3), 130.0);
    QCOMPARE(index->baseVector()->value(3), 140.0);
    const PdmSharedCurve mapped = group->curve("LIT::MappedCurve::campo");
    QVERIFY(mapped);
    QCOMPARE(values(mapped), expected);
    QCOMPARE(mapped->semantic()->tag(), lithologyInternalCodeTag());
    // The result, its group and the source point to each other through these attributes: the
    // mapped curve names its mapping and source, and the source lists the mappings already done.
    QCOMPARE(mapped->objectAttribute("mapping_used").toString(), QString("campo"));
    QCOMPARE(mapped->objectAttribute("original_curve").toString(), source->id().toString());
    QCOMPARE(group->objectAttribute("original_curve").toString(), source->id().toString());
    QCOMPARE(source->objectAttribute("mappings_done").toStringList(), QStringList{"campo"});
}

void TestLithologyMapping::codes_data()
{
    QTest::addColumn<double>("code");
    QTest::addColumn<double>("id");
    // The no-value mark of the mapped curve. Codes that are missing, not finite or outside the
    // range of int end up as this, while a valid code the mapping lacks becomes 0 instead.
    const double na = -99999.0;
    // Codes are cut toward zero, not rounded: 3.9 becomes 3 and so gives 10. Likewise -0.7 becomes
    // 0, which the mapping does not hold.
    QTest::newRow("3.9 is 3") << 3.9 << 10.0;
    QTest::newRow("-0.7 is 0, absent") << -0.7 << 0.0;
    QTest::newRow("absent code is the default") << 7.0 << 0.0;
    QTest::newRow("source NA") << -999.25 << na;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << na;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << na;
    QTest::newRow("beyond int") << 1e12 << na;
    QTest::newRow("below int") << -3e9 << na;
}

void TestLithologyMapping::codes()
{
    QFETCH(double, code);
    QFETCH(double, id);
    // Two depths make one interval and tops are used, so the tested code is the only one mapped.
    // The trailing 3 merely fills the second depth.
    const PdmSharedCurve source = addSource({0, 1}, {code, 3});
    QVERIFY(map(source, false));
    QCOMPARE(values(groupNamed("Litologia_LIT_mapeada")->curve("LIT::MappedCurve::campo")), QVector<double>{id});
}

void TestLithologyMapping::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("id");
    // Only "SH" and "Arenito Sujo" are in the mapping. The three catalogue rows are resolved from
    // the full, leaf and short names of the lithologies when the mapping has no entry.
    QTest::newRow("exact") << "SH" << 20.0;
    QTest::newRow("other case, blank edges") << "  arenito sujo " << 10.0;
    QTest::newRow("catalogue full name") << "arenito:fino" << 11.0;
    QTest::newRow("catalogue leaf name") << "FINO" << 11.0;
    QTest::newRow("catalogue short name") << "fo" << 20.0;
    QTest::newRow("unknown") << "xisto" << 0.0;
}

void TestLithologyMapping::names()
{
    QFETCH(QString, name);
    QFETCH(double, id);
    // Three names at three depths give two intervals, so the expected pair is the tested name
    // followed by the 20 of "SH". The last "SH" is ignored.
    const PdmSharedCurve source = addTextSource({0, 1, 2}, {name, "SH", "SH"});
    QString errors;
    QVERIFY2(map(source, false, &errors), qPrintable(errors));
    QCOMPARE(values(groupNamed("Litologia_TXT_mapeada")->curve("TXT::MappedCurve::campo")), (QVector<double>{id, 20}));
}

void TestLithologyMapping::unknownValuesAreListed_data()
{
    QTest::addColumn<bool>("text");
    QTest::addColumn<QStringList>("unknown");
    // Each value the mapping lacks once, in the order of the rows (-0.7 and 0.4 are one "0"); no
    // value and no code are none.
    QTest::newRow("codes") << false << QStringList{"7", "0", "9", "2147483647"};
    // Listed names lose their outer blanks but keep their case, so " xisto " adds nothing to
    // "xisto" while "Xisto" is a second entry. "fo" is missing because the catalogue resolves it.
    QTest::newRow("names") << true << QStringList{"xisto", "Xisto"};
}

void TestLithologyMapping::unknownValuesAreListed()
{
    QFETCH(bool, text);
    QFETCH(QStringList, unknown);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Fourteen codes give thirteen mapped rows; the closing 0 is dropped. Cut toward zero, 7, 7.9
    // and 7.2 are one "7", 9 and 9.5 one "9", and 2147483647.5 still fits int as its largest
    // value, while 1e12 does not and is treated as no value.
    const QVector<double> codes{7, 7.9, -0.7, 0.4, 3, 9, 7.2, -999.25, nan, 1e12, 9.5, 2147483647.5, 5, 0};
    QVector<double> depths;
    for (int k = 0; k < codes.size(); ++k)
        depths << 1000.0 + k;
    const PdmSharedCurve source =
        text ? addTextSource(depths, {"xisto", " xisto ", "SH", "Xisto", "fo", "xisto", "SH"}) : addSource(depths, codes);
    QString errors;
    // The entry already there shows that unknown values are appended to the caller's list and that
    // it is not cleared first.
    QStringList listed{"before"};
    auto parent = std::make_unique<PdmuUndoCommand>(QStringLiteral("Mapeamento de litologia"));
    // The call is made directly, not through map(), to pass the list. The parent is never pushed,
    // yet the new group can be read at once, so the changes are made while the commands are being
    // built.
    QVERIFY2(m_manager->associateLithologyCurves(source, QStringLiteral("campo"), false, &errors, parent.get(), true,
                                                 &listed),
             qPrintable(errors));
    QCOMPARE(listed, QStringList{"before"} + unknown);
    // Without a list the same ids are written.
    const QString group = QStringLiteral("Litologia_%1_mapeada").arg(source->name());
    const QString curve = source->name() + QStringLiteral("::MappedCurve::campo");
    QVERIFY(groupNamed(group) && groupNamed(group)->curve(curve));
    const QVector<double> ids = values(groupNamed(group)->curve(curve));
    // Undoing removes the first result, so its group name is free again and the second run,
    // without a list, writes to the same names. The parent is dropped before the new one is made.
    parent->undo();
    parent.reset();
    auto again = std::make_unique<PdmuUndoCommand>(QStringLiteral("Mapeamento de litologia"));
    QVERIFY(m_manager->associateLithologyCurves(source, QStringLiteral("campo"), false, &errors, again.get(), true));
    QVERIFY(groupNamed(group) && groupNamed(group)->curve(curve));
    QCOMPARE(values(groupNamed(group)->curve(curve)), ids);
    if (!text)
        QCOMPARE(ids, (QVector<double>{0, 0, 0, 0, 10, 0, 0, -99999, -99999, -99999, 0, 0, 20}));
}

void TestLithologyMapping::failures_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("message");
    QTest::newRow("one depth") << 0 << QString::fromUtf8("O índice da litologia precisa de ao menos duas profundidades.");
    QTest::newRow("unknown mapping") << 1 << QString::fromUtf8("\n Mapeamento 'nada' inválido.\n");
    QTest::newRow("not external") << 2
                                  << QString::fromUtf8("Curva 'LIT' não possui uma semantica de litologia.");
    QTest::newRow("no well") << 3 << QString::fromUtf8("O grupo da litologia não está associado a um poço.");
}

// The faults are numbered by failures_data(): 0 gives a single depth, 1 names a mapping that does
// not exist, 2 gives the source the internal semantic, and 3 takes the group off its well.
void TestLithologyMapping::failures()
{
    QFETCH(int, fault);
    QFETCH(QString, message);
    const PdmSharedCurve source = fault == 0 ? addSource({5}, {3}) : addSource({0, 1}, {3, 3});
    if (fault == 2)
        source->setSemantic(m_dm->semanticManager()->semanticByTag(lithologyInternalCodeTag()));
    if (fault == 3)
        source->group()->setWell(PdmSharedWell());
    // Taken after the fault is set up, so that only changes made by the refused call itself could
    // make the final comparison fail.
    const QStringList before = pdmuSnapshot(m_dm.get(), m_project);
    auto *parent = new PdmuUndoCommand(QStringLiteral("Mapeamento de litologia"));
    QString errors;
    QVERIFY(!m_manager->associateLithologyCurves(source, fault == 1 ? QStringLiteral("nada") : QStringLiteral("campo"),
                                                 false, &errors, parent, true));
    // Only the end of the text is compared, so the message may carry a lead-in before the reason.
    QVERIFY2(errors.endsWith(message), qPrintable(errors));
    // The mapping is called without map() so that this count can be seen. A refused mapping must
    // add no command and must leave the project as it was.
    QCOMPARE(parent->childCount(), 0);
    delete parent;
    QCOMPARE(pdmuSnapshot(m_dm.get(), m_project), before);
}

void TestLithologyMapping::groupNamesAreUnique()
{
    const PdmSharedCurve first = addSource({0, 1}, {3, 3}, false, "GR");
    // With the plain name and the one ending in _1 both taken, the next free suffix is _2. The
    // curve inside keeps its plain name, since only the group name clashed.
    for (const char *name : {"Litologia_GR_mapeada", "Litologia_GR_mapeada_1"}) {
        auto *setup = new PdmuUndoCommand(QStringLiteral("x"));
        new PdmuAddCurveGroupCommand(m_dm.get(), m_well, m_dm->createShared(new PdmCurveGroup(name)), setup);
        m_undo->pushCommand(setup);
    }
    QVERIFY(map(first, false));
    QVERIFY(groupNamed("Litologia_GR_mapeada_2"));
    QVERIFY(groupNamed("Litologia_GR_mapeada_2")->curve("GR::MappedCurve::campo"));
}

void TestLithologyMapping::intervalSourceGetsNewCurves()
{
    // Seven depths make six intervals with one code each. As the source already lies on intervals,
    // no row is dropped and the results go into its own group, so the well gains no group.
    const PdmSharedCurve source = addSource({0, 1, 2, 3, 4, 5, 6}, {3, 5, 3, 5, 3, 5}, true);
    const PdmSharedCurveGroup group = source->group();
    const int groups = m_well->curveGroups().size();
    QVERIFY(map(source, false));
    QVERIFY(map(source, false));
    QCOMPARE(m_well->curveGroups().size(), groups);
    QCOMPARE(values(group->curve("LIT::MappedCurve::campo")), (QVector<double>{10, 20, 10, 20, 10, 20}));
    // The second run does not overwrite the first result but takes the next free curve name. The
    // mapping is still listed only once on the source.
    QVERIFY(group->curve("LIT::MappedCurve::campo_1"));
    QCOMPARE(group->index()->numValues(), 6);
    QCOMPARE(source->objectAttribute("mappings_done").toStringList(), QStringList{"campo"});
}

void TestLithologyMapping::earlierResultIsOffered()
{
    const PdmSharedCurve source = addSource({0, 1, 2}, {3, 5, 0});
    QVERIFY(map(source, false));
    QStringList offered;
    QString pick;
    // The prompt hands back what it was shown, with the title put in front, so offered holds the
    // title, the new-curve choice and then the earlier result at position 2. An empty pick makes
    // it return false, which counts as a cancel.
    LithologyManager::setChoicePrompt([&](const QString &title, const QString &, const QStringList &items, QString *chosen) {
        offered = items;
        offered.prepend(title);
        *chosen = pick;
        return !pick.isEmpty();
    });
    // Cancelled: nothing changes.
    QVERIFY(!map(source, false, nullptr, false));
    QCOMPARE(offered, (QStringList{"Destino da curva mapeada", "Criar uma nova curva",
                                   "LIT::MappedCurve::campo (Litologia_LIT_mapeada)"}));
    // The earlier result takes the new values and depths.
    auto *index = qobject_cast<PdmNumericIndex *>(source->group()->index().data());
    // Depth and code are changed directly, so the source now reads 3, 3, 0 from depth -5 on.
    // Mapping it again must give 10 and 10 with a first top of -5, which shows that the old
    // result's index is rewritten along with its values.
    index->dataVector()->replace(0, -5.0);
    qobject_cast<PdmNumericCurve *>(source.data())->replace(1, 3);
    pick = offered.at(2);
    const int groups = m_well->curveGroups().size();
    QVERIFY(map(source, false, nullptr, false));
    QCOMPARE(m_well->curveGroups().size(), groups);
    const PdmSharedCurveGroup group = groupNamed("Litologia_LIT_mapeada");
    QCOMPARE(values(group->curve("LIT::MappedCurve::campo")), (QVector<double>{10, 10}));
    QCOMPARE(qobject_cast<PdmIntervalIndex *>(group->index().data())->topVector()->value(0), -5.0);
    QCOMPARE(source->objectAttribute("mappings_done").toStringList(), QStringList{"campo"});
    // Its undo puts the old depths back as well as the values.
    m_undo->undoStack()->undo();
    QCOMPARE(qobject_cast<PdmIntervalIndex *>(group->index().data())->topVector()->value(0), 0.0);
    QCOMPARE(values(group->curve("LIT::MappedCurve::campo")), (QVector<double>{10, 20}));
}

void TestLithologyMapping::undoRestoresTheWell()
{
    const PdmSharedCurve source = addSource({0, 1, 2, 3}, {3, 5, 3, 5});
    QVERIFY(map(source, false));
    // A second mapping into the earlier result, after a change of the depths: one undo entry
    // restores the well byte for byte.
    auto *index = qobject_cast<PdmNumericIndex *>(source->group()->index().data());
    index->dataVector()->replace(1, 1.5);
    // The depth change just above is not an undo command, so the snapshot has to follow it;
    // otherwise undoing could never give back the same text.
    const QStringList before = pdmuSnapshot(m_dm.get(), m_well);
    LithologyManager::setChoicePrompt([](const QString &, const QString &, const QStringList &items, QString *chosen) {
        *chosen = items.last();
        return true;
    });
    QVERIFY(map(source, false, nullptr, false));
    QVERIFY(pdmuSnapshot(m_dm.get(), m_well) != before);
    m_undo->undoStack()->undo();
    QCOMPARE(pdmuSnapshot(m_dm.get(), m_well), before);
    // And the first mapping's own undo takes its group away again.
    const QStringList fresh = pdmuSnapshot(m_dm.get(), m_well);
    LithologyManager::setChoicePrompt(LithologyManager::ChoicePrompt());
    // With noPrompt on, the earlier result is not reused and a new group is made next to it. One
    // undo must remove that group and also put back the attributes the mapping wrote on the
    // source.
    QVERIFY(map(source, true));
    m_undo->undoStack()->undo();
    QCOMPARE(pdmuSnapshot(m_dm.get(), m_well), fresh);
}

// The lookups are SSE code, which ran 1.9 times as long with the upper halves of the vector
// registers in use (as Qt's hash of a text leaves them): they run with them clear, and an unknown
// code's text hashed among them leaves them clear.
void TestLithologyMapping::lookupsRunWithUpperHalvesClear_data()
{
    QTest::addColumn<bool>("listUnknown");
    QTest::newRow("ids only") << false;
    QTest::newRow("unknown codes listed") << true;
}

void TestLithologyMapping::lookupsRunWithUpperHalvesClear()
{
    QFETCH(bool, listUnknown);
    // A negative answer means the processor cannot report the state, so the test is skipped rather
    // than passed without having checked anything.
    if (upperVectorStateInUse() < 0)
        QSKIP("this processor does not report the AVX state in use");
    const PdmSharedCurve source = addSource({0, 1, 2, 3, 4, 5}, {3, 7, 5, -999.25, 7.5, 8});
    const auto *codes = qobject_cast<PdmNumericCurve *>(source.data());
    QVERIFY(codes);
    QStringList unknown;
    // Everything the call needs is built before the registers are made dirty, so that setting up
    // the test does not disturb the state being measured.
    QVector<double> ids(5, 0.0);
    tstDirtyUpperHalves();
    // Confirms that the upper halves really are in use before the call. Without this, the 0
    // expected afterwards could be true for no reason.
    QCOMPARE(upperVectorStateInUse(), 1);
    // Covers rows 0 to 4 and passes -1 as the no-value id, so the source's -999.25 comes out as -1
    // here rather than as -99999. The 8 in the last row lies outside the range and must not be
    // listed; 7 and 7.5 are listed together as one "7".
    LithologyManager::mapCodes(m_manager->mapping(QStringLiteral("campo")), *codes, 0, 5, -1.0, ids.data(),
                               listUnknown ? &unknown : nullptr);
    QCOMPARE(upperVectorStateInUse(), 0);
    QCOMPARE(ids, (QVector<double>{10, 0, 20, -1, 0}));
    QCOMPARE(unknown, listUnknown ? QStringList{QStringLiteral("7")} : QStringList());
}

void TestLithologyMapping::controlGroupFollowsCurves()
{
    const PdmSharedCurveGroup control = m_manager->controlGroup();
    QVERIFY(control);
    QCOMPARE(control->name(), QString("LithologyControl"));
    QCOMPARE(control->index()->name(), QString("Cnt"));
    const PdmSharedCurve source = addSource({0, 1, 2, 3}, {3, 5, 3, 5}, true);
    QVERIFY(map(source, false));
    QVERIFY(map(source, false));
    const PdmSharedCurve first = source->group()->curve("LIT::MappedCurve::campo");
    const PdmSharedCurve second = source->group()->curve("LIT::MappedCurve::campo_1");
    // The control group holds one row per mapped curve, with the curve's id as text. The index
    // must keep the same length as this column, so both are checked after each change.
    auto *ids = qobject_cast<PdmTextCurve *>(control->curve("CurvePdmId").data());
    QVERIFY(ids);
    QCOMPARE(ids->size(), 2);
    QCOMPARE(control->index()->numValues(), 2);
    // A curve registered twice keeps one row.
    QString errors;
    // Registering a listed curve again counts as success but adds no row. The source is refused
    // because it carries outside codes, not catalogue ids.
    QVERIFY(m_manager->addCurveToControl(first, &errors));
    QCOMPARE(ids->size(), 2);
    QVERIFY(!m_manager->addCurveToControl(source, &errors));
    QCOMPARE(errors, QString::fromUtf8("\n Curva de litologia inválida.\n"));
    // A curve that leaves its group leaves the list.
    QVERIFY(source->group()->removeCurveObject(first));
    QCOMPARE(ids->size(), 1);
    // The row of the removed curve is taken out and the later one moves up, so no gap is left at
    // position 0.
    QCOMPARE(ids->value(0), second->id().toString());
    QCOMPARE(control->index()->numValues(), 1);
}

void TestLithologyMapping::cleanupOfLeftLithologies_data()
{
    QTest::addColumn<int>("catalogue");
    QTest::addColumn<int>("curves");
    QTest::addColumn<int>("valueCount");
    QTest::addColumn<QVector<double>>("after");
    // Mapped values 10 20 10 and a hand-made 10.7; lithology 20 leaves the catalogue.
    QTest::newRow("stored catalogue") << 0 << 1 << 1 << QVector<double>{10.7, -99999.0, 10};
    QTest::newRow("catalogue that did not load") << 1 << 0 << 0 << QVector<double>{10.7, 20, 10};
    QTest::newRow("no ordinary lithology left") << 2 << 0 << 0 << QVector<double>{10.7, 20, 10};
}

void TestLithologyMapping::cleanupOfLeftLithologies()
{
    QFETCH(int, catalogue);
    QFETCH(int, curves);
    QFETCH(int, valueCount);
    QFETCH(QVector<double>, after);
    QString error;
    // Mappings and catalogue are both stored in the project first, so that the set-up below can
    // read them back; the hasMapping() check confirms that "campo" came through.
    m_manager->saveMappingTables(error);
    QVERIFY(m_manager->saveTable(QString::fromLatin1(LithologyManager::kTableName), error));
    if (catalogue == 1) {
        // The stored table is gone: the set-up keeps the lithologies it has but never cleans.
        for (const PdmCurveGroupHandle &g : m_project->curveGroups()) {
            if (g.data()->name() == QLatin1String(LithologyManager::kTableName))
                m_project->removeCurveGroup(g, m_dm.get());
        }
    }
    m_manager->setupComponent(m_project, nullptr, nullptr, QString(), false, error);
    QVERIFY(m_manager->hasMapping("campo"));
    const PdmSharedCurve source = addSource({0, 1, 2, 3}, {3, 5, 3, 0});
    QVERIFY(map(source, false));
    const PdmSharedCurve mapped = groupNamed("Litologia_LIT_mapeada")->curve("LIT::MappedCurve::campo");
    qobject_cast<PdmNumericCurve *>(mapped.data())->replace(0, 10.7);
    QMap<int, Lithology> table;
    table.insert(0, Lithology(0, -1, QStringLiteral("Padrão")));
    // In case 2 only the default lithology 0 is left. Cleaning is then held back, since otherwise
    // every mapped value would be cleared.
    if (catalogue != 2)
        table.insert(10, Lithology(10, -1, QStringLiteral("Arenito")));
    m_manager->LithologyManagerBase::setLithologies(table);
    // The count is asked for before anything is changed; it must match what the clean-up then
    // does.
    const LithologyManager::Cleanup count = m_manager->lithologyCleanup();
    QCOMPARE(count.curves, curves);
    QCOMPARE(count.values, valueCount);
    const QStringList before = pdmuSnapshot(m_dm.get(), m_well);
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    const int entries = stack->count();
    // The spy must exist before the signal below is sent. It shows that the curve announces its
    // change once for the whole clean-up, not once per value.
    QSignalSpy changes(mapped.data(), &PdmCurve::curveDataChanged);
    // Sending the signal by hand starts the clean-up without storing the table again. Its undo
    // entry goes to the stack of PdmuUndoManager::instance(), which is why the entries are counted
    // there.
    emit m_manager->lithologiesSaved();
    QCOMPARE(values(mapped), after);
    QCOMPARE(stack->count(), entries + (curves > 0 ? 1 : 0));
    if (curves == 0)
        return;
    QCOMPARE(changes.count(), 1);
    stack->undo();
    QCOMPARE(pdmuSnapshot(m_dm.get(), m_well), before);
}

// The image interpreter writes -1 for unclassified intervals, and outside curves may hold codes
// the catalogue never had: neither counts as a lithology that left, only a stored one removed.
void TestLithologyMapping::cleanupTakesOnlyDepartedIds_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<bool>("removeFolhelho");
    QTest::addColumn<int>("valueCount");
    QTest::addColumn<QVector<double>>("after");
    QTest::newRow("unclassified, nothing removed") << QVector<double>{-1, 20, 10} << false << 0 << QVector<double>{-1, 20, 10};
    QTest::newRow("never in the catalogue") << QVector<double>{42, 20, -1} << false << 0 << QVector<double>{42, 20, -1};
    QTest::newRow("removed beside unclassified and unknown")
        << QVector<double>{-1, 20, 42} << true << 1 << QVector<double>{-1, -99999.0, 42};
}

void TestLithologyMapping::cleanupTakesOnlyDepartedIds()
{
    // This local hides the member function values(), so the curve is read with this->values()
    // further down.
    QFETCH(QVector<double>, values);
    QFETCH(bool, removeFolhelho);
    QFETCH(int, valueCount);
    QFETCH(QVector<double>, after);
    QString error;
    m_manager->saveMappingTables(error);
    QVERIFY(m_manager->saveTable(QString::fromLatin1(LithologyManager::kTableName), error));
    m_manager->setupComponent(m_project, nullptr, nullptr, QString(), false, error);
    // The source is mapped first and the ids are then replaced by the row's values, so the curve
    // is known to the manager as a mapped one.
    const PdmSharedCurve mapped = mappedCodes(values);
    QVERIFY(mapped);
    if (removeFolhelho)
        m_manager->removeLithology(20);
    QCOMPARE(m_manager->lithologyCleanup().values, valueCount);
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    // Here saving the table itself triggers the clean-up; no signal is sent by hand. With 20
    // removed, -1, 20, 42 becomes -1, -99999, 42.
    QVERIFY(m_manager->saveTable(QString::fromLatin1(LithologyManager::kTableName), error));
    QCOMPARE(this->values(mapped), after);
    if (valueCount > 0) {
        // One undo entry puts the values back.
        QVERIFY2(stack->undoText().endsWith(QStringLiteral("Limpeza de litologias removidas")), qPrintable(stack->undoText()));
        stack->undo();
        QCOMPARE(this->values(mapped), values);
        // The clean-up is put back so that the last comparison with after holds whether or not
        // this block ran.
        stack->redo();
    }
    // Stored again with nothing removed since, nothing more is cleared.
    QVERIFY(m_manager->saveTable(QString::fromLatin1(LithologyManager::kTableName), error));
    QCOMPARE(this->values(mapped), after);
}

// A stored table read with a column missing or of the wrong kind still gave every row and id:
// removing a lithology then clears its codes (after the question), and nothing is forgotten.
void TestLithologyMapping::cleanupAfterARepairedRead_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("wrongKind");
    QTest::newRow("no 'k'") << "k" << false;
    QTest::newRow("'Name' of numbers") << "Name" << true;
    QTest::newRow("'rho' of texts") << "rho" << true;
}

void TestLithologyMapping::cleanupAfterARepairedRead()
{
    QFETCH(QString, column);
    QFETCH(bool, wrongKind);
    QString error;
    m_manager->saveMappingTables(error);
    QVERIFY(m_manager->saveTable(QString::fromLatin1(LithologyManager::kTableName), error));
    PdmSharedCurveGroup table;
    for (const PdmCurveGroupHandle &g : m_project->curveGroups()) {
        if (g.data()->name() == QLatin1String(LithologyManager::kTableName))
            table = g.data();
    }
    QVERIFY(table);
    // The replacement column gets as many rows as there are lithologies, so only its kind is wrong
    // and not its length.
    const qsizetype rows = m_manager->lithologyMap().size();
    QVERIFY(table->removeCurve(column, m_dm.get()));
    if (wrongKind) {
        PdmSharedCurve other;
        if (column == QLatin1String("Name")) {
            auto *values = new PdmNumericCurve(column, m_dm.get());
            values->setData(QVector<double>(rows, 1.0));
            other = m_dm->createShared<PdmCurve>(values);
        } else {
            auto *texts = new PdmTextCurve(column, m_dm.get());
            texts->setData(QVector<QString>(rows, QStringLiteral("x")));
            other = m_dm->createShared<PdmCurve>(texts);
        }
        QVERIFY(table->addCurve(other, table, &error));
    }
    // Cleared so that the text checked next comes from the set-up alone. It must name the damaged
    // column in quotes while all four ids are still read.
    error.clear();
    m_manager->setupComponent(m_project, nullptr, nullptr, QString(), false, error);
    QVERIFY2(error.contains(QStringLiteral("'%1'").arg(column)), qPrintable(error));
    QCOMPARE(m_manager->lithologyMap().keys(), (QList<int>{0, 10, 11, 20}));
    const QVector<double> codes{10, 20, 20};
    const PdmSharedCurve mapped = mappedCodes(codes);
    QVERIFY(mapped);
    m_manager->removeLithology(20);
    // The question is asked: two values of one curve.
    QCOMPARE(m_manager->lithologyCleanup().values, 2);
    QCOMPARE(m_manager->lithologyCleanup().curves, 1);
    error.clear();
    QVERIFY(m_manager->saveTable(QString::fromLatin1(LithologyManager::kTableName), error));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(values(mapped), (QVector<double>{10, -99999.0, -99999.0}));
}

// A clean-up that may not run (the catalogue holds no ordinary lithology) forgets nothing: the
// ids that left are cleared at the first store that may clean.
void TestLithologyMapping::departedIdsWaitForACleanup()
{
    QString error;
    m_manager->saveMappingTables(error);
    QVERIFY(m_manager->saveTable(QString::fromLatin1(LithologyManager::kTableName), error));
    m_manager->setupComponent(m_project, nullptr, nullptr, QString(), false, error);
    // Ids 20 and 11 are going to leave the catalogue, while 0 stays. Id 10 leaves too but is in no
    // row, so two values are due for clearing in the end.
    const QVector<double> codes{20, 11, 0};
    const PdmSharedCurve mapped = mappedCodes(codes);
    QVERIFY(mapped);
    for (int id : {10, 11, 20})
        m_manager->removeLithology(id);
    // Only lithology 0 is left now, so the count is 0 and the save below changes nothing in the
    // curve, although the ids 20 and 11 no longer exist in the catalogue.
    QCOMPARE(m_manager->lithologyCleanup().values, 0);
    QVERIFY(m_manager->saveTable(QString::fromLatin1(LithologyManager::kTableName), error));
    QCOMPARE(values(mapped), codes);
    // One ordinary lithology is enough to allow cleaning again. The count rises to 2 at once, so
    // the ids that left earlier were remembered through the save in between.
    m_manager->addLithology(Lithology(30, -1, QStringLiteral("Calcário"), QStringLiteral("Ca")), true);
    QCOMPARE(m_manager->lithologyCleanup().values, 2);
    QVERIFY(m_manager->saveTable(QString::fromLatin1(LithologyManager::kTableName), error));
    QCOMPARE(values(mapped), (QVector<double>{-99999.0, -99999.0, 0}));
}

QTEST_MAIN(TestLithologyMapping)
#include "tst_lithologyMapping.moc"
