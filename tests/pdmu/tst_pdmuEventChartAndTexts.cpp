/*
 * Tests the command that replaces the rows of an event chart, the helpers that build display names
 * and common-value texts, the unit getters of an index and the search for duplicate samples. The
 * chart test builds a group of curves, lets the command overwrite it, and compares the contents as
 * lines of text before the push, after it, and through undo and redo. The other tests call free
 * functions on small objects made through a local PdmDataManager. Null pointers and empty sets are
 * passed as well, since several helpers answer those with a null value.
 */
#include "zornaTestUnits.h"
#include "pdmuEventChartCommand.h"
#include "pdmuTexts.h"
#include "pdmuUndoManager.h"

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmSemantic.h"
#include "pdmVector.h"
#include "pdmWell.h"
#include "pdmZone.h"
#include "unit.h"
#include "unitManager.h"

#include <QTest>

#include <memory>

namespace {

// The event chart's group: a sequential index and its seven curves, with the rows given as
// (id, name, element, begin, end, style, config).
struct TstChartRow
{
    // Id, element and config are doubles because they go into numeric curves, so a row can hold a
    // fraction that the reader has to turn into a whole number.
    double id;
    QString name;
    double element;
    double begin, end;
    QString style;
    double config;
};

// Builds the group in three steps: index, then curves, then rows. The curves are found again by
// name when the values are written, so the order in which they are added does not have to follow
// the fields of TstChartRow.
PdmSharedCurveGroup tstChartGroup(PdmDataManager *dm, const QList<TstChartRow> &rows)
{
    PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(QStringLiteral("Carta")));
    PdmSharedIndex index = dm->createShared<PdmIndex>(
        new PdmSequentialIndex(QStringLiteral("ROW"), PdmId()));
    index->loadData(nullptr);
    group->setIndex(index, group);
    for (const char *name : {"Id", "Element", "Age Begin", "Age End", "Config"}) {
        PdmSharedCurve curve = dm->createShared<PdmCurve>(
            new PdmNumericCurve(QString::fromLatin1(name), dm));
        curve->loadData();
        group->addCurve(curve, group);
    }
    for (const char *name : {"Name", "Style"}) {
        PdmSharedCurve curve = dm->createShared<PdmCurve>(
            new PdmTextCurve(QString::fromLatin1(name), dm));
        curve->loadData();
        group->addCurve(curve, group);
    }
    // The rows are added once the index and all seven curves are in the group, because replace()
    // below writes to rows that must already exist.
    group->appendRows(rows.size(), 0.0, QString());
    auto num = [&](const char *n) {
        // The cast gives null when the name is not in the group or belongs to a text curve, and
        // the result is used unchecked. The names passed below must therefore match the two lists
        // above, each with its own kind of curve.
        return qobject_cast<PdmNumericCurve *>(group->curve(QString::fromLatin1(n)).data());
    };
    auto txt = [&](const char *n) {
        return qobject_cast<PdmTextCurve *>(group->curve(QString::fromLatin1(n)).data());
    };
    for (int r = 0; r < rows.size(); ++r) {
        num("Id")->replace(r, rows.at(r).id);
        txt("Name")->replace(r, rows.at(r).name);
        num("Element")->replace(r, rows.at(r).element);
        num("Age Begin")->replace(r, rows.at(r).begin);
        num("Age End")->replace(r, rows.at(r).end);
        txt("Style")->replace(r, rows.at(r).style);
        num("Config")->replace(r, rows.at(r).config);
    }
    return group;
}

// Writes each item as one line, "id name element begin-end style config", so that whole charts can
// be compared as string lists. An empty style leaves two spaces in a row, as in "2 vazia -1 0-0
// 0".
QStringList tstChartItems(const QVector<PdmEventChartRow> &items)
{
    QStringList out;
    for (const PdmEventChartRow &i : items)
        out << QStringLiteral("%1 %2 %3 %4-%5 %6 %7").arg(i.id()).arg(i.name()).arg(i.element())
                   .arg(i.ageBegin()).arg(i.ageEnd()).arg(i.style()).arg(i.config());
    return out;
}

} // namespace

class tst_PdmuEventChartAndTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void eventChart_data();
    void eventChart();
    void commonValueText_data();
    void commonValueText();
    void fullNames();
    void indexUnits();
    void duplicateSamples_data();
    void duplicateSamples();
};

void tst_PdmuEventChartAndTexts::initTestCase()
{
    QString error;
    // QTest runs this slot before the others and skips them if it fails, so a problem with the
    // units is reported once, with its own text.
    QVERIFY2(zornaTestInitUnits(&error),
             qPrintable(error));
}

void tst_PdmuEventChartAndTexts::eventChart_data()
{
    // In both cases the new rows are expected in the group before the command is pushed, and the
    // push must leave the same contents. The flag may change how the command gets there, not what
    // can be read afterwards.
    QTest::addColumn<bool>("applyNow");
    QTest::newRow("applied when built") << true;
    QTest::newRow("written again at the push") << false;
}

void tst_PdmuEventChartAndTexts::eventChart()
{
    QFETCH(bool, applyNow);
    PdmDataManager dm;
    PdmuUndoManager undo;
    // Row 1 holds no bar (negative element) but is a row; -0.5 truncates to element 0, a bar.
    PdmSharedCurveGroup group = tstChartGroup(
        &dm, {{1, QStringLiteral("Geradora"), 0, 120.0, 100.5, QStringLiteral("s1"), 3},
              {2, QStringLiteral("vazia"), -1, 0, 0, QString(), 0},
              {3.9, QStringLiteral("Selante"), -0.5, 90.0, 80.0, QStringLiteral("s2"), -2.7}});
    // The numbers are cut towards zero: id 3.9 reads as 3, element -0.5 as 0 and config -2.7 as
    // -2. Rounding would give 4 and -3, and rounding down would turn the element into -1, which is
    // the mark of a row without a bar.
    const QStringList old = tstChartItems(PdmuUpdEventChartCurveGroupCommand::readItems(group));
    QCOMPARE(old, QStringList({QStringLiteral("1 Geradora 0 120-100.5 s1 3"),
                               QStringLiteral("2 vazia -1 0-0  0"),
                               QStringLiteral("3 Selante 0 90-80 s2 -2")}));

    // Two new rows replace three old ones, so the command has to shrink the group and the undo has
    // to grow it again. Row b has an empty style to cover that case on the way in.
    PdmEventChartRow a(7, QStringLiteral("Reservatório"), 2, 60.0, 55.0, QStringLiteral("r"), 1);
    PdmEventChartRow b(8, QStringLiteral("Trapa"), 3, 50.0, 10.0, QString(), 0);
    auto *cmd = new PdmuUpdEventChartCurveGroupCommand(QVariant(42), group, {a, b}, nullptr, nullptr,
                                                       applyNow, -99999, QString());
    QCOMPARE(cmd->owner(), QVariant(42));
    QCOMPARE(cmd->text(), QStringLiteral("- Alteração da Carta de Eventos"));
    const QStringList written = tstChartItems(PdmuUpdEventChartCurveGroupCommand::readItems(group));
    QCOMPARE(written, QStringList({QStringLiteral("7 Reservatório 2 60-55 r 1"),
                                   QStringLiteral("8 Trapa 3 50-10  0")}));
    // The index is checked as well as the items, because it must lose its third row along with the
    // curves.
    QCOMPARE(group->index()->numValues(), 2);
    undo.pushCommand(cmd);
    // The push must not append the two rows a second time.
    QCOMPARE(group->index()->numValues(), 2);
    QCOMPARE(tstChartItems(PdmuUpdEventChartCurveGroupCommand::readItems(group)), written);

    // Every old row comes back, the one without a bar too.
    undo.undoStack()->undo();
    QCOMPARE(group->index()->numValues(), 3);
    QCOMPARE(tstChartItems(PdmuUpdEventChartCurveGroupCommand::readItems(group)), old);
    undo.undoStack()->redo();
    QCOMPARE(tstChartItems(PdmuUpdEventChartCurveGroupCommand::readItems(group)), written);
}

void tst_PdmuEventChartAndTexts::commonValueText_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("expected");
    // Null gets its own column because QString compares a null and an empty string as equal, so
    // the comparison of the texts alone would not tell them apart.
    QTest::addColumn<bool>("null");
    QTest::newRow("none") << QStringList() << QString() << true;
    QTest::newRow("one") << QStringList{QStringLiteral("m")} << QStringLiteral("m") << false;
    // The values go into a QSet before the call, so two equal ones arrive as a single element and
    // give the plain value.
    QTest::newRow("equal twice") << QStringList{QStringLiteral("m"), QStringLiteral("m")}
                                 << QStringLiteral("m") << false;
    QTest::newRow("two") << QStringList{QStringLiteral("m"), QStringLiteral("ft")}
                         << QStringLiteral("(valores diferentes)") << false;
}

void tst_PdmuEventChartAndTexts::commonValueText()
{
    QFETCH(QStringList, values);
    QFETCH(QString, expected);
    QFETCH(bool, null);
    const QString text = PdmuCommonValueText(QSet<QString>(values.cbegin(), values.cend()));
    QCOMPARE(text, expected);
    QCOMPARE(text.isNull(), null);
}

void tst_PdmuEventChartAndTexts::fullNames()
{
    PdmDataManager dm;
    PdmSharedWell well = dm.createShared(new PdmWell(QStringLiteral("W-1")));
    PdmSharedCurveGroup group = dm.createShared(new PdmCurveGroup(QStringLiteral("RUN1")));
    PdmSharedIndex index = dm.createShared<PdmIndex>(new PdmNumericIndex(QStringLiteral("DEPT"), &dm));
    index->loadData(nullptr);
    group->setIndex(index, group);
    PdmSharedCurve gr = dm.createShared<PdmCurve>(new PdmNumericCurve(QStringLiteral("GR"), &dm));
    gr->loadData();
    group->addCurve(gr, group);
    // The group is in no well yet, so the name starts at the group. The same curve is asked again
    // after addCurveGroup() and must then carry the well's name too, which means that the name has
    // to follow the current parents.
    QCOMPARE(PdmuCurveFullName(gr), QStringLiteral("RUN1::GR"));
    well->addCurveGroup(PdmCurveGroupHandle(group), well);
    QCOMPARE(PdmuCurveGroupFullName(group), QStringLiteral("W-1::RUN1"));
    QCOMPARE(PdmuCurveFullName(gr), QStringLiteral("W-1::RUN1::GR"));
    QVERIFY(PdmuCurveFullName(PdmSharedCurve()).isNull());
    QVERIFY(PdmuCurveGroupFullName(PdmSharedCurveGroup()).isNull());
    QCOMPARE(fullNameSeparator(), QStringLiteral("::"));

    // A group without a name adds neither a name nor a separator: the result is "RHOB" and not
    // "::RHOB".
    PdmSharedCurveGroup bare = dm.createShared(new PdmCurveGroup());
    PdmSharedIndex bareIndex = dm.createShared<PdmIndex>(new PdmNumericIndex(QStringLiteral("D"), &dm));
    bareIndex->loadData(nullptr);
    bare->setIndex(bareIndex, bare);
    PdmSharedCurve lone = dm.createShared<PdmCurve>(new PdmNumericCurve(QStringLiteral("RHOB"), &dm));
    lone->loadData();
    bare->addCurve(lone, bare);
    QCOMPARE(PdmuCurveFullName(lone), QStringLiteral("RHOB"));

    PdmSharedZone zone = dm.createShared(new PdmZone(QStringLiteral("Z1")));
    // Zones follow the same rule as groups: the bare name while alone, the well's name in front
    // once added to one.
    QCOMPARE(PdmuZoneFullName(zone), QStringLiteral("Z1"));
    well->addZone(PdmZoneHandle(zone), well);
    QCOMPARE(PdmuZoneFullName(zone), QStringLiteral("W-1::Z1"));

    // The set goes through three states: empty, holding only a null semantic, and, further down,
    // holding a null and a real one. The first two give a null text. In the third the null counts
    // as a value of its own, so the text says that the values differ.
    QSet<PdmSharedSemantic> semantics;
    QVERIFY(PdmuCommonNameText(semantics).isNull());
    semantics.insert(PdmSharedSemantic());
    QVERIFY(PdmuCommonNameText(semantics).isNull());
    PdmSharedSemantic s(new PdmSemantic(QStringLiteral("Raio gama"), 2, QStringLiteral("gr"),
                                        false, false, 0, PdmId()));
    QSet<PdmSharedSemantic> one{s};
    QCOMPARE(PdmuCommonNameText(one), QStringLiteral("Raio gama"));
    semantics.insert(s);
    QCOMPARE(PdmuCommonNameText(semantics), QStringLiteral("(valores diferentes)"));
}

void tst_PdmuEventChartAndTexts::indexUnits()
{
    PdmDataManager dm;
    auto *numeric = new PdmNumericIndex(QStringLiteral("DEPT"), &dm);
    PdmSharedIndex n = dm.createShared<PdmIndex>(numeric);
    n->loadData(nullptr);
    // Unit and work unit are given different symbols so that a getter returning the wrong one of
    // the two is noticed.
    numeric->setUnit(Unit(QStringLiteral("m")));
    numeric->setWorkUnit(Unit(QStringLiteral("ft")));
    QCOMPARE(PdmuIndexUnit(n).symbol(), QStringLiteral("m"));
    QCOMPARE(PdmuIndexWorkUnit(n).symbol(), QStringLiteral("ft"));
    PdmSharedIndex s = dm.createShared<PdmIndex>(new PdmSequentialIndex(QStringLiteral("ROW"), PdmId()));
    // A sequential index has no unit of measure, and the getters answer with a null Unit, as
    // PdmuIndexUnit() does for a null index.
    QVERIFY(PdmuIndexUnit(s).isNull());
    QVERIFY(PdmuIndexWorkUnit(s).isNull());
    QVERIFY(PdmuIndexUnit(PdmSharedIndex()).isNull());
}

void tst_PdmuEventChartAndTexts::duplicateSamples_data()
{
    // Here 0 is numeric, 2 is interval and any other value is sequential. The numbering differs
    // from the one in tst_pdmuDuplicatedSamples.cpp, so rows cannot be copied between the two
    // tables as they are.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVector<double>>("tops");
    QTest::addColumn<QVector<double>>("bases");
    // Runs are written as "first+further rows", joined by spaces: "1+2 4+1" means rows 1 to 3 and
    // rows 4 to 5.
    QTest::addColumn<QString>("runs");
    QTest::addColumn<int>("validities");
    QTest::addColumn<int>("largest");
    QTest::newRow("numeric") << 0 << QVector<double>{1, 2, 2, 2, 3, 3} << QVector<double>()
                             << QStringLiteral("1+2 4+1") << 6 << 3;
    // A single sample has no neighbour and makes no run, but it still gets its entry in the
    // validity list.
    QTest::newRow("numeric, one sample") << 0 << QVector<double>{5} << QVector<double>()
                                         << QString() << 1 << 0;
    QTest::newRow("numeric, none") << 0 << QVector<double>() << QVector<double>() << QString()
                                   << 0 << 0;
    // Tops are equal in rows 0 to 2, but the bases are 2, 2 and 3, so only rows 0 and 1 form a
    // run. That gives "0+1" and a largest run of 2.
    QTest::newRow("interval, base differs") << 2 << QVector<double>{1, 1, 1, 2}
                                            << QVector<double>{2, 2, 3, 4}
                                            << QStringLiteral("0+1") << 4 << 2;
    QTest::newRow("sequential") << 1 << QVector<double>() << QVector<double>() << QString() << 0
                                << 0;
}

void tst_PdmuEventChartAndTexts::duplicateSamples()
{
    QFETCH(int, kind);
    QFETCH(QVector<double>, tops);
    QFETCH(QVector<double>, bases);
    QFETCH(QString, runs);
    QFETCH(int, validities);
    QFETCH(int, largest);
    PdmDataManager dm;
    PdmSharedIndex index;
    if (kind == 0) {
        auto *numeric = new PdmNumericIndex(QStringLiteral("DEPT"), &dm);
        index = dm.createShared<PdmIndex>(numeric);
        index->loadData(nullptr);
        numeric->dataVector()->setData(tops);
    } else if (kind == 2) {
        auto *interval = new PdmIntervalIndex(QStringLiteral("INT"), &dm);
        index = dm.createShared<PdmIndex>(interval);
        index->loadData(nullptr);
        interval->topVector()->setData(tops);
        interval->baseVector()->setData(bases);
        // Row 1 is invalid through its base only and belongs to the run "0+1". The run is still
        // expected, so an invalid sample does not break it.
        interval->baseVector()->setValid(1, false);
    } else {
        auto *sequential = new PdmSequentialIndex(QStringLiteral("ROW"), PdmId());
        index = dm.createShared<PdmIndex>(sequential);
        // The index has four points, yet no validity entries are expected: the result stays empty
        // for a sequential index whatever its size.
        sequential->setNumPoints(4);
    }
    QList<QPair<int, int>> found;
    // The list starts with one entry and the largest run at -1, so outputs that were left
    // untouched would fail the comparisons below.
    QList<bool> validity{true};
    int largestRun = -1;
    PdmuFindDuplicateSamples(index, &found, &validity, &largestRun);
    QStringList pairs;
    for (const auto &p : found)
        pairs << QStringLiteral("%1+%2").arg(p.first).arg(p.second);
    QCOMPARE(pairs.join(QLatin1Char(' ')), runs);
    QCOMPARE(validity.size(), validities);
    QCOMPARE(largestRun, largest);
    // Only row 1 may be false, which ties the flag to the row whose base was marked.
    if (kind == 2)
        QCOMPARE(validity, QList<bool>({true, false, true, true}));
}

QTEST_MAIN(tst_PdmuEventChartAndTexts)
#include "tst_pdmuEventChartAndTexts.moc"
