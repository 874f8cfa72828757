// The combination of two curve groups: rows by depth, curves by name, the warning log, and a
// model left as it was after a refusal and restored by one undo after a success.
#include "pdmOrigin.h"
#include "pdmuSnapshot.h"
#include "pdmxuOpsFixture.h"
#include "zornaTestUnits.h"

#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "pdmxuCurveOperations.h"

#include <QCryptographicHash>
#include <QSet>
#include <QTest>

#include <cmath>
#include <cstring>

using namespace PdmxuCurveOperations;

// QTest keeps a column's cells in QVariant, so the type must be declared as a metatype before
// nullDepthAtAnEnd_data() names it in addColumn. The macro specialises a Qt template and has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(PdmxuOpsNullEnd)

namespace {

// The stack hangs on the singleton manager and not on a fixture, so it is shared by the test
// functions of this run. Tests therefore take its index or count beforehand and compare with that,
// not with a fixed number.
PdmuUndoStack *combinationStack()
{
    return PdmuUndoManager::instance()->undoStack();
}

// Both groups as one hash of their canonical text (values, NA settings, line ids, curves).
QByteArray combinationHash(PdmxuOpsFixture &f, const PdmSharedCurveGroup &a, const PdmSharedCurveGroup &b)
{
    // The hash depends on the order of the two groups, so a test must pass them the same way
    // before and after. When a comparison fails only the digests are printed; print this text to
    // see which line differs.
    const QStringList text = pdmuSnapshot(f.dm.get(), a) + pdmuSnapshot(f.dm.get(), b);
    return QCryptographicHash::hash(text.join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Sha1).toHex();
}

// The origins alive in the registry.
QSet<PdmId> registeredOrigins(PdmDataManager *dm)
{
    QSet<PdmId> out;
    const PdmDataManager::Registry &registry = dm->registry();
    for (auto it = registry.cbegin(); it != registry.cend(); ++it) {
        // The registry holds weak references. One that has expired gives a null strong reference
        // and is skipped, so an entry whose object is gone does not count as an origin. The strong
        // reference keeps the object alive during the cast.
        if (const PdmSharedBaseObject object = it.value().toStrongRef(); object && qobject_cast<PdmOrigin *>(object.data()))
            out.insert(it.key());
    }
    return out;
}

// The origins a group, its index and its curves point to, with their fathers.
QSet<PdmId> groupOrigins(const PdmSharedCurveGroup &group)
{
    // The objects are dereferenced below without a null check, so the group must already have its
    // index. The index and the curves are listed beside the group because each of them has an
    // origin of its own.
    QList<PdmSharedObject> objects{group, group->index()};
    for (const PdmSharedCurve &curve : group->curves())
        objects << curve;
    QSet<PdmId> out;
    for (const PdmSharedObject &object : objects) {
        // Goes from an object's origin up through the fathers until one has none. Ancestors shared
        // by several curves fall together in the set, so the result tells which origins are
        // reachable, not how often.
        for (PdmSharedOrigin origin = object->origin().data(); origin; origin = origin->father().data())
            out.insert(origin->id());
    }
    return out;
}

} // namespace

// Each test builds its own fixture with a main and a destination group, calls combineCurveGroups
// and reads the result back from the destination. A success without a caller's parent must leave
// one new command on the shared stack, and a refusal none. Where undo matters, both groups are
// hashed once the set-up is finished and again after the undo. The slots ending in _data feed the
// rows that QFETCH reads in the slot of the same name.
class TestPdmxuCurveCombination : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void insertsRowsByDepth_data();
    void insertsRowsByDepth();
    void nullDepthAtAnEnd_data();
    void nullDepthAtAnEnd();
    void acrossWellsWithDatums();
    void convertsUnitsAndNa_data();
    void convertsUnitsAndNa();
    void limitsInRowOrder_data();
    void limitsInRowOrder();
    void logsWarnings();
    void refusalsChangeNothing_data();
    void refusalsChangeNothing();
    void createsMissingCurves();
    void emptyMainAddsNoRow();
    void joinsCallerParent();
    void undoneCombinationsLeaveNoOrigin_data();
    void undoneCombinationsLeaveNoOrigin();
};

void TestPdmxuCurveCombination::initTestCase()
{
    // Qt Test runs this slot before the others and runs none of them if it fails. The groups and
    // curves below are made with units such as m, ft and degF, so the units have to be set up
    // first.
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TestPdmxuCurveCombination::insertsRowsByDepth_data()
{
    // The four columns are the depths of the two groups as stored, then the depths and the GR
    // values expected in the destination. As the values tell group and row, a wrong order shows
    // even where two depths are equal.
    QTest::addColumn<QVector<double>>("destination");
    QTest::addColumn<QVector<double>>("main");
    QTest::addColumn<QVector<double>>("depths");
    QTest::addColumn<QVector<double>>("values");
    // Destination values are 100 + row, main values 200 + row.
    QTest::newRow("tie after the destination's row") << QVector<double>{0, 10, 20} << QVector<double>{10, 15}
                                                     << QVector<double>{0, 10, 10, 15, 20}
                                                     << QVector<double>{100, 101, 200, 201, 102};
    // The two depths are different doubles, and the main one must arrive as it was, neither
    // rounded to 10 nor merged into the destination's row. Two rows and one row therefore give
    // three.
    QTest::newRow("tolerance counts as a tie") << QVector<double>{0, 10} << QVector<double>{10 + 1e-10}
                                               << QVector<double>{0, 10, 10 + 1e-10} << QVector<double>{100, 101, 200};
    QTest::newRow("before and after") << QVector<double>{5, 6} << QVector<double>{1, 9}
                                      << QVector<double>{1, 5, 6, 9} << QVector<double>{200, 100, 101, 201};
    // The main values are 200 at 9, 201 at 1 and 202 at 5. Sorting by depth has to carry each
    // value along, so the result begins with 201 and ends with 200, with 202 behind the
    // destination's own row at 5.
    QTest::newRow("main not sorted") << QVector<double>{5} << QVector<double>{9, 1, 5}
                                     << QVector<double>{1, 5, 5, 9} << QVector<double>{201, 100, 202, 200};
    // A destination stored upward stays upward; ties still go after its own rows.
    QTest::newRow("destination stored upward") << pdmxuOpsUpwardDepths(103, 2, 2) << QVector<double>{100, 102, 104}
                                               << QVector<double>{104, 103, 102, 101, 100}
                                               << QVector<double>{202, 100, 201, 101, 200};
    // The expected rows show what the helper gives: 103, 101 for the destination and 104, 102, 100
    // for the main group. Main rows already in the destination's direction are interleaved without
    // being turned round: 200, 100, 201, 101, 202.
    QTest::newRow("both stored upward") << pdmxuOpsUpwardDepths(103, 2, 2) << pdmxuOpsUpwardDepths(104, 2, 3)
                                        << QVector<double>{104, 103, 102, 101, 100}
                                        << QVector<double>{200, 100, 201, 101, 202};
    // The destination holds 20, 10, 0 with values 100, 101, 102. The main row at 15 goes between
    // 20 and 10, and the one at 10 follows the destination's 10, so 101 stands before 200 although
    // the depths fall.
    QTest::newRow("upward tie") << pdmxuOpsUpwardDepths(20, 10, 3) << QVector<double>{10, 15}
                                << QVector<double>{20, 15, 10, 10, 0} << QVector<double>{100, 201, 101, 200, 102};
}

void TestPdmxuCurveCombination::insertsRowsByDepth()
{
    QFETCH(QVector<double>, destination);
    QFETCH(QVector<double>, main);
    QFETCH(QVector<double>, depths);
    QFETCH(QVector<double>, values);
    PdmxuOpsFixture f;
    const PdmSharedWell w = f.well(QStringLiteral("W1"));
    const PdmSharedCurveGroup mainGroup = f.group(w, QStringLiteral("M"), main);
    const PdmSharedCurveGroup destinationGroup = f.group(w, QStringLiteral("D"), destination);
    // Tracking goes on before the ids are read and before the groups are combined, because the
    // test follows the destination's rows through the combination by these ids.
    destinationGroup->setLineTracking(true);
    QVector<double> mainValues;
    QVector<double> destinationValues;
    for (int i = 0; i < int(main.size()); ++i)
        mainValues << 200 + i;
    for (int i = 0; i < int(destination.size()); ++i)
        destinationValues << 100 + i;
    // Both GR curves get an NA value and the same unit, and both groups lie in one well. There is
    // then nothing to warn about, which is what lets the test ask for an empty log below.
    f.numeric(mainGroup, QStringLiteral("GR"), mainValues, QStringLiteral("gAPI"), true);
    f.numeric(destinationGroup, QStringLiteral("GR"), destinationValues, QStringLiteral("gAPI"), true);
    const QVector<int> lines = destinationGroup->lineIds();
    QString error;
    // The log starts with text in it to show that a success replaces what the caller passed in. A
    // refusal leaves it alone, as refusalsChangeNothing checks.
    QString log = QStringLiteral("old");
    QVERIFY2(combineCurveGroups(mainGroup, destinationGroup, f.dm.get(), error, log), qPrintable(error));
    QVERIFY(error.isEmpty());
    QVERIFY(log.isEmpty());
    QCOMPARE(PdmxuOpsFixture::numericIndex(destinationGroup)->dataVector()->data(), depths);
    QCOMPARE(pdmxuOpsValues(destinationGroup->curve(QStringLiteral("GR"))), values);
    // The destination's rows keep their line ids; new rows get new ones.
    const QVector<int> after = destinationGroup->lineIds();
    QCOMPARE(after.size(), depths.size());
    // Counts the ids that were there before. Together with the check that the ids are distinct
    // this settles both halves: with 3 destination and 2 main rows, 3 of the 5 ids must be old
    // ones, so the other 2 are new.
    int kept = 0;
    for (const int id : after)
        kept += lines.contains(id) ? 1 : 0;
    QCOMPARE(kept, int(destination.size()));
    QCOMPARE(QSet<int>(after.cbegin(), after.cend()).size(), int(after.size()));
    // The main group is read only. Even where its rows had to be sorted for the insertion, its own
    // curve keeps the stored order.
    QCOMPARE(pdmxuOpsValues(mainGroup->curve(QStringLiteral("GR"))), mainValues);
}

void TestPdmxuCurveCombination::nullDepthAtAnEnd_data()
{
    QTest::addColumn<PdmxuOpsNullEnd>("destination");
    QTest::addColumn<int>("main"); // 0 ascending, 1 with a null row last, 2 upward with a null row first
    // Crosses each shape of the destination with the three shapes of the main group, so the
    // direction of one group is tested against both directions of the other.
    for (const PdmxuOpsNullEnd &shape : pdmxuOpsNullEnds()) {
        for (int main = 0; main < 3; ++main)
            QTest::addRow("%s, main %d", qPrintable(shape.name()), main) << shape << main;
    }
}

// A destination whose index has a row without a depth (-999.25) at an end keeps its direction
// (told by the rows that hold a depth) and that row at its end; main rows without a depth are
// left out and told.
void TestPdmxuCurveCombination::nullDepthAtAnEnd()
{
    QFETCH(PdmxuOpsNullEnd, destination);
    QFETCH(int, main);
    PdmxuOpsFixture f;
    const PdmSharedWell w = f.well(QStringLiteral("W1"));
    // Both flags are set together for shape 2, which is upward with the null row first. With both
    // clear, shape 1 is ascending with the null row last. Shape 0 does not use mainShape at all.
    const PdmxuOpsNullEnd mainShape{main == 2, main == 2};
    QVector<double> mainDepths{100, 102};
    QVector<double> mainValues{200, 202};
    if (main > 0) {
        mainDepths = mainShape.depths(mainDepths);
        // 299 marks the main row that has no depth. It stands in none of the expected values, so
        // it would give away a null row that had been combined.
        mainValues = mainShape.rows(mainValues, 299);
    }
    const PdmSharedCurveGroup mainGroup = f.group(w, QStringLiteral("M"), mainDepths, QStringLiteral("m"), true);
    const PdmSharedCurveGroup destinationGroup =
        f.group(w, QStringLiteral("D"), destination.depths({101, 103}), QStringLiteral("m"), true);
    f.numeric(mainGroup, QStringLiteral("GR"), mainValues, QStringLiteral("gAPI"), true);
    f.numeric(destinationGroup, QStringLiteral("GR"), destination.rows({101, 103}, 109), QStringLiteral("gAPI"), true);
    QString error;
    QString log;
    QVERIFY2(combineCurveGroups(mainGroup, destinationGroup, f.dm.get(), error, log), qPrintable(error));
    // The expected rows are built with the destination's own shape, so direction and null row must
    // both survive. For an ascending shape with the null row last the depths are 100, 101, 102,
    // 103, -999.25 and the values 200, 101, 202, 103, 109.
    QCOMPARE(PdmxuOpsFixture::numericIndex(destinationGroup)->dataVector()->data(),
             destination.depths({100, 101, 102, 103}));
    QCOMPARE(pdmxuOpsValues(destinationGroup->curve(QStringLiteral("GR"))),
             destination.rows({200, 101, 202, 103}, 109));
    // Only the main group's null row is reported, as that is the row left out. The destination's
    // own null row stays in place and gives no message, so with main shape 0 the log is empty.
    QCOMPARE(log, main > 0 ? QStringLiteral("1 linha(s) do grupo principal sem profundidade não foram combinadas.")
                           : QString());
}

// Two wells with complete datums (rotary tables 25 and 30 m) are combined at sea level: a main
// row at 1005 m below W2's table lands at 1000 m below W1's, in W1's upward order.
void TestPdmxuCurveCombination::acrossWellsWithDatums()
{
    // The rotary tables differ by 5 m, so each main depth becomes 5 m less: 1005 below a table at
    // 30 is 975 below sea level, which is 1000 below a table at 25. In the same way 1007 becomes
    // 1002 and 1009 becomes 1004.
    PdmxuOpsFixture f;
    const PdmSharedWell w1 = f.well(QStringLiteral("W1"), true, 25.0);
    const PdmSharedWell w2 = f.well(QStringLiteral("W2"), true, 30.0);
    const PdmSharedCurveGroup destinationGroup = f.logged(w1, QStringLiteral("D"), pdmxuOpsUpwardDepths(1003, 2, 2));
    const PdmSharedCurveGroup mainGroup = f.logged(w2, QStringLiteral("M"), {1005, 1007, 1009});
    f.numeric(destinationGroup, QStringLiteral("GR"), {100, 101}, QStringLiteral("gAPI"), true);
    f.numeric(mainGroup, QStringLiteral("GR"), {200, 201, 202}, QStringLiteral("gAPI"), true);
    QString error;
    QString log;
    QVERIFY2(combineCurveGroups(mainGroup, destinationGroup, f.dm.get(), error, log), qPrintable(error));
    // Both wells have a datum, so the warning that no adjustment was made must not appear.
    // logsWarnings covers the case where one datum is missing.
    QVERIFY(log.isEmpty());
    const QVector<double> depths = PdmxuOpsFixture::numericIndex(destinationGroup)->dataVector()->data();
    const QVector<double> expected{1004, 1003, 1002, 1001, 1000};
    QCOMPARE(depths.size(), expected.size());
    // The shifted depths come out of floating-point sums, so they are compared within 1e-9, and a
    // failure prints 17 digits to make a tiny difference visible.
    for (int i = 0; i < int(expected.size()); ++i)
        QVERIFY2(std::fabs(depths.at(i) - expected.at(i)) < 1e-9, qPrintable(QString::number(depths.at(i), 'g', 17)));
    // The main rows arrive reversed because the destination is stored upward. The deepest, with
    // value 202 at 1004, comes first, and 200 at 1000 comes last.
    QCOMPARE(pdmxuOpsValues(destinationGroup->curve(QStringLiteral("GR"))), (QVector<double>{202, 100, 201, 101, 200}));
}

void TestPdmxuCurveCombination::convertsUnitsAndNa_data()
{
    QTest::addColumn<bool>("mainInvalid");
    QTest::newRow("an invalid main row") << true;
    // Without invalid samples the rows take a path of their own.
    QTest::newRow("no invalid row") << false;
}

void TestPdmxuCurveCombination::convertsUnitsAndNa()
{
    QFETCH(bool, mainInvalid);
    // Main in ft with NA -999.25 (and an invalid last row); destination in m with NA -99999.
    PdmxuOpsFixture f;
    const PdmSharedWell w = f.well(QStringLiteral("W1"));
    // Index and curves are converted separately. The main depths in ft become 3.048 to 12.192 m
    // and fall between the destination's 0 and 100, so main rows 0 to 3 become destination rows 1
    // to 4.
    const PdmSharedCurveGroup mainGroup = f.group(w, QStringLiteral("M"), {10, 20, 30, 40}, QStringLiteral("ft"));
    const PdmSharedCurveGroup destinationGroup = f.group(w, QStringLiteral("D"), {0, 100});
    const PdmSharedNumericCurve mainDepth =
        f.numeric(mainGroup, QStringLiteral("LEN"), {1, -999.25, 3, 4}, QStringLiteral("ft"), true, -999.25);
    // The sample keeps its stored value 4 and is only marked invalid. This is a different case
    // from row 1, which is missing because its value equals the NA. The mark is set before the
    // hash is taken, so it belongs to the state that undo must restore.
    if (mainInvalid)
        numericValues(mainDepth, 0)->setValid(3, false);
    f.numeric(destinationGroup, QStringLiteral("LEN"), {5, 6}, QStringLiteral("m"), true, -99999.0);
    // A second curve of another conversion: each curve's main values converted by its own.
    f.numeric(mainGroup, QStringLiteral("TEMP"), {0, 100, -999.25, 10}, QStringLiteral("degC"), true, -999.25);
    f.numeric(destinationGroup, QStringLiteral("TEMP"), {32, 212}, QStringLiteral("degF"), true, -99999.0);
    const QByteArray before = combinationHash(f, mainGroup, destinationGroup);
    // The index counts the commands in effect. Commands undone by earlier tests are dropped at the
    // next push, so the stack's count need not grow by one where the index does.
    const int commands = combinationStack()->index();
    QString error;
    QString log;
    QVERIFY2(combineCurveGroups(mainGroup, destinationGroup, f.dm.get(), error, log), qPrintable(error));
    QCOMPARE(combinationStack()->index(), commands + 1);
    // The command last done is the one just below the index. Its text is what the user reads in
    // the undo list, so it is compared literally.
    QCOMPARE(combinationStack()->command(combinationStack()->index() - 1)->text(), QStringLiteral("- Combinação de grupos"));
    const QVector<double> depths = PdmxuOpsFixture::numericIndex(destinationGroup)->dataVector()->data();
    QCOMPARE(depths.size(), 6);
    // 10 ft are 3.048 m, and the other main rows are 2, 3 and 4 times that. The first and last
    // entries are the destination's own depths, which must not be converted.
    const QVector<double> expectedDepths{0, 3.048, 6.096, 9.144, 12.192, 100};
    for (int i = 0; i < 6; ++i)
        QVERIFY2(qAbs(depths.at(i) - expectedDepths.at(i)) < 1e-9, qPrintable(QString::number(depths.at(i))));
    const PdmNumericVector *len = numericValues(destinationGroup->curve(QStringLiteral("LEN")), 0);
    QVERIFY(qAbs(len->value(1) - 0.3048) < 1e-12);
    // The main NA and an invalid row become the destination's NA, never converted.
    QCOMPARE(len->value(2), -99999.0);
    // 3 ft are 0.9144 m. This row comes after the NA row, so it also shows that the conversion
    // goes on behind a missing sample.
    QVERIFY(qAbs(len->value(3) - 0.9144) < 1e-12);
    if (mainInvalid) {
        QCOMPARE(len->value(4), -99999.0);
        // The invalid mark travels with the row. Writing the NA value alone would lose the
        // difference between a sample marked invalid and one that was NA in the main curve.
        QVERIFY(!len->isValid(4));
    } else {
        QVERIFY(qAbs(len->value(4) - 1.2192) < 1e-12);
        QVERIFY(len->isValid(4));
    }
    QVERIFY(len->isValid(3));
    QCOMPARE(len->value(0), 5.0);
    QCOMPARE(len->value(5), 6.0);
    // The limits cover the converted samples and leave out the NA: the lowest is 1 ft as 0.3048 m,
    // not -99999, and the highest is the destination's own 6.
    QVERIFY(qAbs(len->min() - 0.3048) < 1e-12);
    QCOMPARE(len->max(), 6.0);
    const PdmNumericVector *temp = numericValues(destinationGroup->curve(QStringLiteral("TEMP")), 0);
    // Row by row: 32 is the destination's own, 0 and 100 degC become 32 and 212, the NA is
    // exchanged, 10 degC becomes 50, and 212 is the destination's own. The offset in this
    // conversion would show if the plain factor used for LEN were applied here.
    const QVector<double> expectedTemp{32, 32, 212, -99999.0, 50, 212};
    QCOMPARE(temp->size(), 6);
    for (int i = 0; i < 6; ++i)
        QVERIFY2(qAbs(temp->value(i) - expectedTemp.at(i)) < 1e-9, qPrintable(QString::number(temp->value(i))));
    // The main curve's work unit was not touched.
    QVERIFY(numericValues(mainDepth, 0)->workUnit().symbol() != QLatin1String("m"));
    // The conversion runs from main to destination. The destination curve must not end up with the
    // main curve's work unit either.
    QVERIFY(numericValues(destinationGroup->curve(QStringLiteral("LEN")), 0)->workUnit().symbol() != QLatin1String("ft"));
    combinationStack()->undo();
    // The hash covers the main group too, so this also shows that neither the combination nor its
    // undo altered it.
    QCOMPARE(combinationHash(f, mainGroup, destinationGroup), before);
    // Redo must work from the state the undo left. With the 2 old and 4 main rows back, the curve
    // has 6 samples again.
    combinationStack()->redo();
    QCOMPARE(numericValues(destinationGroup->curve(QStringLiteral("LEN")), 0)->size(), 6);
}

// The combined curve's limits are those a pass over its rows in order takes: of equal limits of
// both signs (0 and -0) the first row's.
void TestPdmxuCurveCombination::limitsInRowOrder_data()
{
    // The columns are the destination's samples, the one main sample, and the limits expected of
    // the combined curve, with the sign of a zero counting.
    QTest::addColumn<QVector<double>>("kept");
    QTest::addColumn<double>("mainValue");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    // The main row goes last.
    QTest::newRow("lowest -0 before 0") << QVector<double>{5, -0.0, 0.0, 7} << 9.0 << -0.0 << 9.0;
    QTest::newRow("lowest 0 before -0") << QVector<double>{5, 0.0, -0.0, 7} << 9.0 << 0.0 << 9.0;
    // Here the two zeros are the very first samples, so the limit must hold from the start of the
    // pass and not only against an earlier, larger sample such as the 5 in the cases above.
    QTest::newRow("lowest, both at the start") << QVector<double>{-0.0, 0.0, 5, 7} << 9.0 << -0.0 << 9.0;
    QTest::newRow("highest 0 before -0") << QVector<double>{-5, 0.0, -0.0, -7} << -8.0 << -8.0 << 0.0;
    QTest::newRow("highest -0 before 0") << QVector<double>{-5, -0.0, 0.0, -7} << -8.0 << -8.0 << -0.0;
    QTest::newRow("one zero, odd rows") << QVector<double>{5, 0.0, 6, 7, 8, 2} << 9.0 << 0.0 << 9.0;
    // Only 3 and the main sample 1 count. If the NA took part, the lowest would be -99999 instead
    // of 1.
    QTest::newRow("NA and NaN left out") << QVector<double>{-99999.0, qQNaN(), 3, -99999.0} << 1.0 << 1.0 << 3.0;
}

void TestPdmxuCurveCombination::limitsInRowOrder()
{
    QFETCH(QVector<double>, kept);
    QFETCH(double, mainValue);
    QFETCH(double, min);
    QFETCH(double, max);
    PdmxuOpsFixture f;
    const PdmSharedWell w = f.well(QStringLiteral("W1"));
    QVector<double> depths;
    // Depths 0, 1, 2 and so on keep the samples in the order given. The main row at 100 goes last
    // as long as a case has no more than 100 samples.
    for (int row = 0; row < kept.size(); ++row)
        depths.append(row);
    const PdmSharedCurveGroup mainGroup = f.group(w, QStringLiteral("M"), {100});
    const PdmSharedCurveGroup destinationGroup = f.group(w, QStringLiteral("D"), depths);
    f.numeric(mainGroup, QStringLiteral("GR"), {mainValue}, QString(), true, -99999.0);
    f.numeric(destinationGroup, QStringLiteral("GR"), kept, QString(), true, -99999.0);
    QString error;
    QString log;
    QVERIFY2(combineCurveGroups(mainGroup, destinationGroup, f.dm.get(), error, log), qPrintable(error));
    const PdmNumericVector *values = numericValues(destinationGroup->curve(QStringLiteral("GR")), 0);
    QCOMPARE(values->size(), kept.size() + 1);
    const double gotMin = values->min();
    const double gotMax = values->max();
    // 0.0 and -0.0 are equal to the == operator, so the limits are compared by their bytes. The
    // message prints the sign of the minimum because the two zeros can look alike in a failure.
    QVERIFY2(std::memcmp(&gotMin, &min, sizeof(double)) == 0 && std::memcmp(&gotMax, &max, sizeof(double)) == 0,
             qPrintable(QStringLiteral("limits %1 %2 (sign %3)").arg(gotMin).arg(gotMax).arg(std::signbit(gotMin))));
    combinationStack()->undo();
}

void TestPdmxuCurveCombination::logsWarnings()
{
    PdmxuOpsFixture f;
    // One well has a datum and the other has none, so the depths are taken as they are and the
    // first warning is due. The main rows 1 and 2 then follow the destination's row at 0.
    const PdmSharedWell w1 = f.well(QStringLiteral("W1"), true);
    const PdmSharedWell w2 = f.well(QStringLiteral("W2"));
    const PdmSharedCurveGroup mainGroup = f.group(w1, QStringLiteral("M"), {1, 2});
    const PdmSharedCurveGroup destinationGroup = f.group(w2, QStringLiteral("D"), {0});
    // Each name stands for one case. GR combines, MIX differs in type and T in unit, and CALC is
    // calculated. ZZ and PERM exist only in the destination, which still has to fill them at the
    // new rows.
    f.numeric(mainGroup, QStringLiteral("GR"), {1, 2});
    f.numeric(mainGroup, QStringLiteral("MIX"), {1, 2});
    f.numeric(mainGroup, QStringLiteral("T"), {1, 2}, QStringLiteral("s"));
    f.scripted(mainGroup, QStringLiteral("CALC"), PdmScriptSymbolMap());
    f.numeric(destinationGroup, QStringLiteral("GR"), {7});
    f.text(destinationGroup, QStringLiteral("MIX"), {"x"});
    f.numeric(destinationGroup, QStringLiteral("T"), {7}, QStringLiteral("m"), true, -1.0);
    f.numeric(destinationGroup, QStringLiteral("ZZ"), {8});
    // One of the two dimensions gets an NA value and the other does not, so a single curve shows
    // both outcomes. The warning counts dimensions from 0 and names dimension 1.
    f.multiple(destinationGroup, QStringLiteral("PERM"), {{1}, {2}})->setNaValue(0, true, -5.0);
    const QByteArray before = combinationHash(f, mainGroup, destinationGroup);
    QString error;
    QString log;
    QVERIFY2(combineCurveGroups(mainGroup, destinationGroup, f.dm.get(), error, log), qPrintable(error));
    // The order is part of the check: the datum, the calculated curve, the pairs that could not be
    // combined, then the NA values created, with curves by name within each kind. The strings are
    // read as UTF-8, so the file must stay in that encoding.
    const QStringList expected{
        "Apenas um dos poços (que contêm as curvas selecionadas) possui datum definido. Nenhum ajuste relacionado ao "
        "datum foi aplicado nesta operação.",
        "Curva calculada CALC foi ignorada.",
        "Não foi possível combinar as curvas MIX: As duas curvas selecionadas devem possuir o mesmo tipo.",
        "Não foi possível combinar as curvas T: As unidades das duas curvas numéricas são incompatíveis.",
        "A curva de destino MIX não possui valor NA, criação do valor nulo ''.",
        "A curva de destino PERM não possui valor NA na dimensão 1, criação do valor nulo '-99999'.",
        "A curva de destino ZZ não possui valor NA, criação do valor nulo '-99999'."};
    QCOMPARE(log.split(QLatin1Char('\n')), expected);
    // GR: both without NA, the pair needs none. ZZ takes its new NA at the new rows.
    QVERIFY(!pdmCast<PdmNumericCurve>(destinationGroup->curve(QStringLiteral("GR")))->hasNa());
    QCOMPARE(pdmxuOpsValues(destinationGroup->curve(QStringLiteral("GR"))), (QVector<double>{7, 1, 2}));
    QCOMPARE(pdmxuOpsValues(destinationGroup->curve(QStringLiteral("ZZ"))), (QVector<double>{8, -99999, -99999}));
    // T could not be combined, so the new rows hold its own NA of -1 and not the main values. As
    // it already had an NA, it is missing from the warnings about created ones.
    QCOMPARE(pdmxuOpsValues(destinationGroup->curve(QStringLiteral("T"))), (QVector<double>{7, -1, -1}));
    // Dimension 0 is filled with its own NA of -5. The -99999 in the warning belongs to dimension
    // 1 alone.
    QCOMPARE(pdmxuOpsValues(destinationGroup->curve(QStringLiteral("PERM")), 0), (QVector<double>{1, -5, -5}));
    QVERIFY(pdmCast<PdmMultipleNumericCurve>(destinationGroup->curve(QStringLiteral("PERM")))->hasNa(1));
    const PdmVector<QString> *mix = textValues(destinationGroup->curve(QStringLiteral("MIX")));
    // A curve that could not be combined still grows by the two new rows, since the vectors of a
    // group must be as long as its index.
    QCOMPARE(mix->size(), 3);
    QVERIFY(mix->hasNa());
    // A calculated curve is passed over altogether, so no curve of that name turns up in the
    // destination.
    QVERIFY(!destinationGroup->curve(QStringLiteral("CALC")));
    // One undo takes the NA values back too.
    combinationStack()->undo();
    QVERIFY(!pdmCast<PdmNumericCurve>(destinationGroup->curve(QStringLiteral("ZZ")))->hasNa());
    QVERIFY(!pdmCast<PdmMultipleNumericCurve>(destinationGroup->curve(QStringLiteral("PERM")))->hasNa(1));
    QVERIFY(!pdmCast<PdmTextCurve>(destinationGroup->curve(QStringLiteral("MIX")))->hasNa());
    QCOMPARE(combinationHash(f, mainGroup, destinationGroup), before);
}

void TestPdmxuCurveCombination::refusalsChangeNothing_data()
{
    // The layout picks how the groups are arranged, create is handed on as the last argument of
    // combineCurveGroups, and message is the exact error text expected.
    QTest::addColumn<QString>("layout");
    QTest::addColumn<bool>("create");
    QTest::addColumn<QString>("message");
    QTest::newRow("same group") << "same group" << false
                                << "As duas curvas selecionadas devem pertencer a grupos de curvas distintos.";
    // Permission to create curves does not replace a common name. Without a pair to combine the
    // call is refused, though it could have made GR in the destination.
    QTest::newRow("no name in common, created") << "no common" << true << "Nenhuma curva a combinar.";
    QTest::newRow("no name in common") << "no common" << false << "Nenhuma curva a combinar.";
    QTest::newRow("no well") << "no well" << false << "";
    // An index in s cannot be converted to one in m. For a curve this gives a warning and the rest
    // goes on, as T shows in logsWarnings, but without comparable depths no row can be placed.
    QTest::newRow("index units") << "index in s" << false
                                 << "Os índices dos grupos de curvas que possuem as curvas selecionadas têm unidades "
                                    "incompatíveis.";
    // Vectors of one group of different lengths (the message is the group's own, see below).
    QTest::newRow("main group's curve longer") << "main longer" << false << "";
    QTest::newRow("destination group's curve longer") << "destination longer" << true << "";
}

void TestPdmxuCurveCombination::refusalsChangeNothing()
{
    QFETCH(QString, layout);
    QFETCH(bool, create);
    QFETCH(QString, message);
    PdmxuOpsFixture f;
    const PdmSharedWell w = f.well(QStringLiteral("W1"));
    const PdmSharedCurveGroup mainGroup = f.group(w, QStringLiteral("M"), {1, 2});
    const PdmSharedCurveGroup destinationGroup =
        layout == QLatin1String("same group")
            ? mainGroup
            : f.group(layout == QLatin1String("no well") ? PdmSharedWell() : w, QStringLiteral("D"), {0, 5},
                      layout == QLatin1String("index in s") ? QStringLiteral("s") : QStringLiteral("m"));
    f.numeric(mainGroup, QStringLiteral("GR"), {1, 2});
    // A destination curve without NA would receive one if the combination went on.
    f.numeric(destinationGroup, layout == QLatin1String("no common") ? QStringLiteral("DT") : QStringLiteral("GR"),
              {3, 4});
    PdmSharedCurveGroup unequal;
    if (layout.endsWith(QLatin1String("longer"))) {
        unequal = layout.startsWith(QLatin1String("main")) ? mainGroup : destinationGroup;
        auto *curve = qobject_cast<PdmNumericCurve *>(unequal->curve(QStringLiteral("GR")).data());
        // Appends straight to the curve's vector, so GR has 3 samples while its index still has 2
        // rows.
        curve->dataHandle().loadedObject()->vector()->append(9.0);
        // The expected text is asked of the group itself, replacing the fetched one. The check
        // that it names GR makes sure the group really sees the mismatch before the error is
        // compared with it.
        message = unequal->rowMismatch();
        QVERIFY2(message.contains(QStringLiteral("GR")), qPrintable(message));
    }
    // Taken after the vector was lengthened, so the uneven state is what must still be there
    // afterwards. A refusal does not repair it.
    const QByteArray before = combinationHash(f, mainGroup, destinationGroup);
    const int commands = combinationStack()->count();
    QString error;
    QString log = QStringLiteral("kept");
    QVERIFY(!combineCurveGroups(mainGroup, destinationGroup, f.dm.get(), error, log, nullptr, create));
    QCOMPARE(error, message);
    // A refusal reports through the error alone. The caller's log stays as it was, whereas a
    // success clears it.
    QCOMPARE(log, QStringLiteral("kept"));
    QCOMPARE(combinationStack()->count(), commands);
    QCOMPARE(combinationHash(f, mainGroup, destinationGroup), before);
}

void TestPdmxuCurveCombination::createsMissingCurves()
{
    PdmxuOpsFixture f;
    const PdmSharedWell w = f.well(QStringLiteral("W1"));
    // The single main row at 15 falls between 10 and 20, so every curve made in the destination
    // must read NA, the main value, NA.
    const PdmSharedCurveGroup mainGroup = f.group(w, QStringLiteral("M"), {15});
    const PdmSharedCurveGroup destinationGroup = f.group(w, QStringLiteral("D"), {10, 20});
    f.numeric(mainGroup, QStringLiteral("GR"), {1});
    const PdmSharedNumericCurve rhob = f.numeric(mainGroup, QStringLiteral("RHOB"), {2.5}, QStringLiteral("g/cm3"));
    rhob->setSemantic(f.semantic(QStringLiteral("density")));
    // This curve has an NA of its own, and the made curve takes it over: the two outer rows read
    // "?". The numeric curves without one get -99999.
    f.text(mainGroup, QStringLiteral("LITH"), {"arenito"}, true, QStringLiteral("?"));
    f.multiple(mainGroup, QStringLiteral("PERM"), {{7}, {8}}, {QStringLiteral("mD"), QStringLiteral("mD")});
    f.lithologyCodes(mainGroup, QStringLiteral("LITO"), {3});
    f.numeric(destinationGroup, QStringLiteral("GR"), {3, 4});
    const QByteArray before = combinationHash(f, mainGroup, destinationGroup);
    QString error;
    QString log;
    QVERIFY2(combineCurveGroups(mainGroup, destinationGroup, f.dm.get(), error, log, nullptr, true), qPrintable(error));
    // GR existed and is combined, and the other four are made. The list is compared in name order,
    // which is not the order in which they were added to the main group.
    QCOMPARE(destinationGroup->curveNames(), (QStringList{"GR", "LITH", "LITO", "PERM", "RHOB"}));
    // Made lithology codes keep the mapping that gives them their meaning.
    const PdmSharedCurve codes = destinationGroup->curve(QStringLiteral("LITO"));
    QCOMPARE(pdmxuOpsValues(codes), (QVector<double>{-99999, 3, -99999}));
    QVERIFY(pdmxuOpsHasMapping(codes));
    const PdmSharedNumericCurve made = pdmCast<PdmNumericCurve>(destinationGroup->curve(QStringLiteral("RHOB")));
    QCOMPARE(pdmxuOpsValues(made), (QVector<double>{-99999, 2.5, -99999}));
    QVERIFY(made->hasNa());
    QCOMPARE(made->unit().symbol(), QStringLiteral("g/cm3"));
    QCOMPARE(made->semantic(), rhob->semantic());
    // The destination gets a curve object of its own that carries over unit and semantic. Sharing
    // the main curve would give one object to two groups of different lengths, here 1 and 3 rows.
    QVERIFY(made != rhob);
    const PdmVector<QString> *lith = textValues(destinationGroup->curve(QStringLiteral("LITH")));
    QCOMPARE(lith->data(), (QVector<QString>{"?", "arenito", "?"}));
    // Dimension 1 is read here, so its value must be 8. A 7 would mean that the dimensions had
    // been mixed up.
    QCOMPARE(pdmxuOpsValues(destinationGroup->curve(QStringLiteral("PERM")), 1), (QVector<double>{-99999, 8, -99999}));
    combinationStack()->undo();
    // The undo has to take out the four made curves as well as the added row, or the destination's
    // text would differ.
    QCOMPARE(combinationHash(f, mainGroup, destinationGroup), before);
}

void TestPdmxuCurveCombination::emptyMainAddsNoRow()
{
    PdmxuOpsFixture f;
    const PdmSharedWell w = f.well(QStringLiteral("W1"));
    const PdmSharedCurveGroup mainGroup = f.group(w, QStringLiteral("M"), {});
    const PdmSharedCurveGroup destinationGroup = f.group(w, QStringLiteral("D"), {10, 20});
    f.numeric(mainGroup, QStringLiteral("GR"), {});
    f.numeric(destinationGroup, QStringLiteral("GR"), {3, 4});
    const int commands = combinationStack()->index();
    QString error;
    QString log;
    QVERIFY(combineCurveGroups(mainGroup, destinationGroup, f.dm.get(), error, log));
    // An empty main group is no refusal. The call succeeds and still puts one command on the
    // stack, so a caller can count on one undo step for each success.
    QCOMPARE(combinationStack()->index(), commands + 1);
    QCOMPARE(PdmxuOpsFixture::numericIndex(destinationGroup)->dataVector()->data(), (QVector<double>{10, 20}));
    // Both GR curves lack an NA value: none is needed, nothing is logged.
    QVERIFY(log.isEmpty());
}

void TestPdmxuCurveCombination::joinsCallerParent()
{
    PdmxuOpsFixture f;
    const PdmSharedWell w = f.well(QStringLiteral("W1"));
    const PdmSharedCurveGroup mainGroup = f.group(w, QStringLiteral("M"), {15});
    const PdmSharedCurveGroup destinationGroup = f.group(w, QStringLiteral("D"), {10});
    f.numeric(mainGroup, QStringLiteral("GR"), {1});
    f.numeric(destinationGroup, QStringLiteral("GR"), {3});
    const int commands = combinationStack()->index();
    // With a parent given, the combination hangs its commands below it and leaves the pushing to
    // the caller. The import and the combination are then a single undo step.
    auto *parent = new PdmuUndoCommand(QStringLiteral("- Importação"));
    QString error;
    QString log;
    QVERIFY(combineCurveGroups(mainGroup, destinationGroup, f.dm.get(), error, log, parent));
    QCOMPARE(combinationStack()->index(), commands);
    QVERIFY(parent->childCount() > 0);
    // The push hands the parent over to the stack. The values are read after it and show the main
    // row once, 3 then 1; a combination applied twice would have left a third row.
    PdmuUndoManager::instance()->pushCommand(parent);
    QCOMPARE(pdmxuOpsValues(destinationGroup->curve(QStringLiteral("GR"))), (QVector<double>{3, 1}));
    QCOMPARE(combinationStack()->index(), commands + 1);
}

// One group combined into another again and again, then every combination undone: the
// registry holds no origin more than before (none that nothing points to); redone, it holds
// every origin the objects point to.
void TestPdmxuCurveCombination::undoneCombinationsLeaveNoOrigin_data()
{
    QTest::addColumn<int>("times");
    QTest::addColumn<bool>("createMissing");
    // Repeated runs matter because each adds the same two main rows again, and each builds on what
    // the one before left in the destination. The three counts with both settings of createMissing
    // give six cases.
    for (int times : {1, 2, 3}) {
        for (bool createMissing : {false, true})
            QTest::newRow(qPrintable(QStringLiteral("%1 time(s)%2").arg(times).arg(createMissing ? ", missing curves made" : "")))
                << times << createMissing;
    }
}

void TestPdmxuCurveCombination::undoneCombinationsLeaveNoOrigin()
{
    QFETCH(int, times);
    QFETCH(bool, createMissing);
    PdmxuOpsFixture f;
    const PdmSharedWell w2 = f.well(QStringLiteral("W2"));
    const PdmSharedWell w3 = f.well(QStringLiteral("W3"));
    const PdmSharedCurveGroup mainGroup = f.group(w2, QStringLiteral("run"), {15, 25});
    const PdmSharedCurveGroup destinationGroup = f.group(w3, QStringLiteral("D"), {10, 20});
    f.numeric(mainGroup, QStringLiteral("GR"), {1, 2});
    f.numeric(mainGroup, QStringLiteral("RHOB"), {2.5, 2.6}, QStringLiteral("g/cm3"));
    f.numeric(destinationGroup, QStringLiteral("GR"), {3, 4});
    // Taken after the set-up, so the origins of the fixture's own objects belong to the base line
    // and only those made by the combinations can show up as extra.
    const QSet<PdmId> before = registeredOrigins(f.dm.get());
    const int commands = combinationStack()->index();
    for (int n = 0; n < times; ++n) {
        QString error;
        QString log;
        QVERIFY2(combineCurveGroups(mainGroup, destinationGroup, f.dm.get(), error, log, nullptr, createMissing),
                 qPrintable(error));
    }
    QCOMPARE(combinationStack()->index(), commands + times);
    const QSet<PdmId> combined = groupOrigins(destinationGroup);
    // Passing a set to contains asks whether all of its ids are in the registry. Other origins may
    // be there too; what counts is that no object points to one that is missing.
    QVERIFY(registeredOrigins(f.dm.get()).contains(combined));
    for (int n = 0; n < times; ++n)
        combinationStack()->undo();
    // The undone commands are still on the stack, ready for redo. Whatever they keep for that must
    // not show up as origins in the registry.
    QCOMPARE(registeredOrigins(f.dm.get()), before);
    for (int n = 0; n < times; ++n)
        combinationStack()->redo();
    // Ids are compared, so a redo has to bring back the same origins. Making new ones, even of
    // equal content, would fail here.
    QCOMPARE(groupOrigins(destinationGroup), combined);
    QVERIFY(registeredOrigins(f.dm.get()).contains(combined));
    for (int n = 0; n < times; ++n)
        combinationStack()->undo();
    // The second round of undo catches origins that a redo registers but the following undo does
    // not take out again.
    QCOMPARE(registeredOrigins(f.dm.get()), before);
}

QTEST_MAIN(TestPdmxuCurveCombination)
#include "tst_pdmxuCurveCombination.moc"
