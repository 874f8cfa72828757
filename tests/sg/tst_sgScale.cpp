/*
 * Checks how SgNumericScale chooses steps, marks and labels, along with the free functions
 * sgAutoFormat and sgFormatNumber. Each test builds its own scales, gives them limits, a width or
 * a manual step, and reads the marks back through tstMajors and tstMinors; tstSame compares them
 * with a tolerance. Labels are made in two stages: a template, a range and a step give an
 * effective format and a precision, which then print the number. The tests of tiny steps and odd
 * templates also time the calls against kTstHangGuardMs.
 */
#include "sgLabelFormat.h"
#include "sgNumericScale.h"

#include <QElapsedTimer>
#include <QTest>

#include <cmath>
#include "hangGuard.h"

namespace {

// Collects marks 0 to n - 1 in index order without sorting, so an inverted scale shows its marks
// descending, as {1, 0}.
QList<double> tstMajors(SgNumericScale &s)
{
    QList<double> out;
    const int n = s.numMajorMarks();
    for (int i = 0; i < n; ++i)
        out << s.majorMark(i);
    return out;
}

QList<double> tstMinors(SgNumericScale &s)
{
    QList<double> out;
    const int n = s.numMinorMarks();
    for (int i = 0; i < n; ++i)
        out << s.minorMark(i);
    return out;
}

// The tolerance is relative to the expected value but does not shrink below 1e-9: near 0.25 it is
// 1e-9, at 1000 it is 1e-6. Without that floor an expected 0 would demand an exact match.
bool tstSame(const QList<double> &a, const QList<double> &b)
{
    // The sizes must agree first, as the loop below indexes both lists by the length of a.
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (std::fabs(a[i] - b[i]) > 1e-9 * std::fmax(1.0, std::fabs(b[i])))
            return false;
    return true;
}

} // namespace

class TstSgScale : public QObject
{
    Q_OBJECT
private slots:
    void autoSteps_data();
    void autoSteps();
    void freshScaleMarksAndLabels();
    void invertedLimits();
    void manualSteps();
    void logMarks_data();
    void logMarks();
    void logRefusedForNonPositive();
    void widestLabel_data();
    void widestLabel();
    void marksBetween();
    void tinyStepIsCapped();
    void autoFormat_data();
    void autoFormat();
    void hostileTemplates_data();
    void hostileTemplates();
};

void TstSgScale::autoSteps_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("mm");
    QTest::addColumn<double>("minor");
    QTest::addColumn<double>("major");
    QTest::newRow("0..1 on 10 mm") << 0.0 << 1.0 << 10.0 << 0.25 << 1.0;
    QTest::newRow("0..100 on 100 mm") << 0.0 << 100.0 << 100.0 << 2.5 << 10.0;
    // Majors of 250 cut the range of 2000 into 8 intervals of 15 mm. Each holds five minor steps
    // of 50, where the 0..100 row has four of 2.5 in a major step of 10.
    QTest::newRow("1000..3000 on 120 mm") << 1000.0 << 3000.0 << 120.0 << 50.0 << 250.0;
    QTest::newRow("depth 1000..2000 on 100 mm") << 1000.0 << 2000.0 << 100.0 << 25.0 << 100.0;
    // Inverted limits keep the sizes of the row above and turn both steps negative, so that adding
    // a step leads from the first limit to the last.
    QTest::newRow("inverted depth") << 2000.0 << 1000.0 << 100.0 << -25.0 << -100.0;
    // Equal limits leave no range to divide, yet at 5 the steps are not zero. With both limits at
    // 0 they are, so code that divides by a step has to allow for zero.
    QTest::newRow("equal limits") << 5.0 << 5.0 << 10.0 << 10.0 << 50.0;
    QTest::newRow("both zero") << 0.0 << 0.0 << 10.0 << 0.0 << 0.0;
}

void TstSgScale::autoSteps()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, mm);
    QFETCH(double, minor);
    QFETCH(double, major);
    SgNumericScale s;
    s.setLimits(min, max);
    // Turns millimetres into pixels at 96 per inch, cut to a whole number: 100 mm is 377.95 and
    // becomes 377. The width comes after the limits, and the steps read below must reflect both.
    s.setWidth(int(mm * 96 / 25.4), mm);
    QCOMPARE(s.minorStep(), minor);
    QCOMPARE(s.majorStep(), major);
}

void TstSgScale::freshScaleMarksAndLabels()
{
    SgNumericScale s;
    // No limits have been set: a new scale already spans 0..1, with the same steps as the "0..1 on
    // 10 mm" row.
    QCOMPARE(s.minorStep(), 0.25);
    QCOMPARE(s.majorStep(), 1.0);
    QVERIFY(tstSame(tstMajors(s), {0, 1}));
    QVERIFY(tstSame(tstMinors(s), {0, 0.25, 0.5, 0.75, 1}));
    QCOMPARE(s.effectiveFormat(), std::string("%.0f"));
    QCOMPARE(s.formatValue(0), std::string("0"));
    QCOMPARE(s.formatValue(1), std::string("1"));
}

void TstSgScale::invertedLimits()
{
    SgNumericScale s;
    // The result tells whether the limits changed. They differ from the initial 0..1, so this is
    // true, while the same call at the end of the test returns false.
    QVERIFY(s.setLimits(1, 0));
    QCOMPARE(s.majorStep(), -1.0);
    QVERIFY(tstSame(tstMajors(s), {1, 0}));
    QVERIFY(tstSame(tstMinors(s), {1, 0.75, 0.5, 0.25, 0}));
    QVERIFY(!s.setLimits(1, 0));
}

void TstSgScale::manualSteps()
{
    SgNumericScale s;
    // Switches automatic mode off, but the values 3 and 1 do not outlast the first setLimits,
    // which puts 8 and 1.6 in their place.
    s.setStep(3, 1);
    s.setLimits(0, 37);
    // The first limits choose the manual steps; automatic mode stays off.
    QVERIFY(!s.autoMode());
    QCOMPARE(s.majorStep(), 8.0);
    QCOMPARE(s.minorStep(), 1.6);
    s.setStep(1, 0.5);
    // Set after the limits, the manual steps hold: 37 / 1 + 1 = 38 majors and 37 / 0.5 + 1 = 75
    // minors, both ends included.
    QCOMPARE(s.numMajorMarks(), 38);
    QCOMPARE(s.numMinorMarks(), 75);

    SgNumericScale f;
    f.setLimits(0.3, 5);
    // With the third argument true the marks start at the lower limit itself: 0.3, 1.3 and so on.
    // The list ends at 4.3 because 5.3 would pass the limit of 5.
    f.setStep(1, 0.5, true);
    QVERIFY(tstSame(tstMajors(f), {0.3, 1.3, 2.3, 3.3, 4.3}));

    // 0..0.3 with step 0.1 keeps its last mark despite rounding.
    SgNumericScale r;
    r.setLimits(0, 0.3);
    r.setStep(0.1, 0.05);
    // In doubles 0.3 / 0.1 is 2.9999999999999996. Plain truncation would find 2 steps and so 3
    // marks; the count has to allow for this to reach 4.
    QCOMPARE(r.numMajorMarks(), 4);
}

void TstSgScale::logMarks_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<QList<double>>("majors");
    QTest::addColumn<QList<double>>("minors");
    // Majors are the powers of ten inside the limits, here just 10. Minors are the whole multiples
    // of each decade and include the limits 2 and 50 as well as the major itself.
    QTest::newRow("2..50") << 2.0 << 50.0 << QList<double>{10}
                           << QList<double>{2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 40, 50};
    // The majors follow the inverted limits and descend, while the minors still ascend. This
    // differs from the linear scale, whose minors descend too.
    QTest::newRow("1000..10 inverted") << 1000.0 << 10.0 << QList<double>{1000, 100, 10}
                                       << QList<double>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100,
                                                        200, 300, 400, 500, 600, 700, 800, 900, 1000};
    QTest::newRow("1..1000") << 1.0 << 1000.0 << QList<double>{1, 10, 100, 1000}
                             << QList<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 40, 50, 60, 70,
                                              80, 90, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
}

void TstSgScale::logMarks()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(QList<double>, majors);
    QFETCH(QList<double>, minors);
    SgNumericScale s;
    // The limits have to come first: a new scale starts at 0, and a range that includes 0 makes
    // setLog(true) fail.
    s.setLimits(min, max);
    QVERIFY(s.setLog(true));
    QVERIFY(tstSame(tstMajors(s), majors));
    QVERIFY(tstSame(tstMinors(s), minors));
}

void TstSgScale::logRefusedForNonPositive()
{
    SgNumericScale s;
    s.setLimits(0, 10);
    QVERIFY(!s.setLog(true));
    QVERIFY(!s.log());
    s.setLimits(1, 10);
    QVERIFY(s.setLog(true));
    // Limits that stop being positive switch the logarithmic mode off without a call to
    // setLog(false).
    s.setLimits(-1, 10);
    QVERIFY(!s.log());
}

void TstSgScale::widestLabel_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<QString>("widest");
    QTest::newRow("-5..100") << -5.0 << 100.0 << "999";
    QTest::newRow("-50..5") << -50.0 << 5.0 << "-99";
}

void TstSgScale::widestLabel()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(QString, widest);
    SgNumericScale s;
    s.setFormat("%.0f");
    s.setLimits(min, max);
    QCOMPARE(QString::fromStdString(s.maxFormatValue()), widest);
}

void TstSgScale::marksBetween()
{
    SgNumericScale s;
    s.setLimits(1000, 2000);
    s.setWidth(378, 100);
    int first = -1;
    // The first index is truncated toward the first mark: one mark before the bound counts.
    QCOMPARE(s.majorMarksBetween(1250, 1600, &first), 5);
    // With a major step of 100, 1250 lies 2.5 steps from 1000, which truncates to index 2, the
    // mark at 1200. Index 6 is the mark at 1600, so indices 2 to 6 make the 5 marks.
    QCOMPARE(s.majorMark(first), 1200.0);
    QCOMPARE(s.majorMarksBetween(1000, 2000, &first), 11);
    QCOMPARE(first, 0);
    // The minor step is 25 here, so the full range holds 1000 / 25 + 1 = 41 marks.
    QCOMPARE(s.minorMarksBetween(1000, 2000, &first), 41);
    QCOMPARE(first, 0);
}

void TstSgScale::tinyStepIsCapped()
{
    SgNumericScale automatic;
    // Has the same limits but no manual step, so it supplies the expected steps and counts without
    // fixed numbers in the test.
    automatic.setLimits(0, 1e6);
    SgNumericScale s;
    s.setLimits(0, 1e6);
    QElapsedTimer timer;
    timer.start();
    // A step of 1e-9 over 1e6 would mean 1e15 marks, more than an int can count. The timed part
    // covers both the mark count and the range query.
    s.setStep(1e-9, 0);
    const int n = s.numMajorMarks();
    int first = 0;
    const int between = s.majorMarksBetween(0, 1e6, &first);
    QVERIFY(timer.elapsed() < kTstHangGuardMs);
    // The manual step is kept but the marks follow the automatic steps.
    QVERIFY(!s.autoMode());
    QCOMPARE(s.majorStep(), automatic.majorStep());
    QCOMPARE(n, automatic.numMajorMarks());
    QCOMPARE(between, n);
    // A manual step within the cap is used as it is.
    s.setStep(1000, 0);
    QCOMPARE(s.numMajorMarks(), 1001);
    // A step of 50 makes 20000 intervals, which is already over the cap, whereas the 1000
    // intervals just above are within it.
    s.setStep(1e6 / 20000, 0);
    QCOMPARE(s.majorStep(), automatic.majorStep());
}

void TstSgScale::autoFormat_data()
{
    QTest::addColumn<QString>("templ");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("effective");
    QTest::addColumn<int>("precision");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // M takes its decimals from the step: 0.25 needs two. In the next rows 5 needs none and 200000
    // switches to an exponent.
    QTest::newRow("M 0.25") << "%M" << 0.0 << 1.0 << 0.25 << "%.2f" << 0 << 0.5 << "0.50";
    QTest::newRow("M 5") << "%M" << 0.0 << 100.0 << 5.0 << "%.0f" << 0 << 25.0 << "25";
    QTest::newRow("M 200000") << "%M" << 0.0 << 1e6 << 200000.0 << "%.2e" << 0 << 4e5 << "4.00e+05";
    // The digit before M adds decimals to those the step needs: one for 0.5 plus one more gives
    // "%.2f".
    QTest::newRow("1M 0.5") << "%1M" << 0.0 << 5.0 << 0.5 << "%.2f" << 0 << 1.5 << "1.50";
    // P counts significant digits of the upper value: 9.7 has one before the point, so three
    // digits leave two decimals. The p of the next row looks at the lower value, 0.3, and gets
    // three decimals.
    QTest::newRow("3P 9.7") << "%3P" << 0.3 << 9.7 << 1.0 << "%.2f" << 0 << 2.0 << "2.00";
    QTest::newRow("3p 0.3") << "%3p" << 0.3 << 9.7 << 1.0 << "%.3f" << 0 << 2.0 << "2.000";
    QTest::newRow("v") << "%v" << 0.0 << 10.0 << 1.0 << "%.0f" << 0 << 2.4 << "2";
    // Fewer decimals than the step has would print neighbouring marks alike: the step's win.
    QTest::newRow("v, step 0.1") << "%v" << 0.0 << 1.0 << 0.1 << "%.1f" << 0 << 2.4 << "2.4";
    // A precision given with v is not written into the format but returned separately, as 2 beside
    // "%.*f". Both results must go on to sgFormatNumber together.
    QTest::newRow("2v") << "%2v" << 0.0 << 1.0 << 0.1 << "%.*f" << 2 << 2.4 << "2.40";
    QTest::newRow("with unit") << "%M m" << 0.0 << 1.0 << 0.25 << "%.2f m" << 0 << 0.75 << "0.75 m";
    QTest::newRow("no directive") << "m" << 0.0 << 1.0 << 0.25 << "m" << 0 << 0.75 << "m";
    QTest::newRow("plain conversion") << "%5.1f" << 0.0 << 1.0 << 0.5 << "%5.1f" << 0 << 0.75 << "  0.8";
    // An ordinary conversion keeps its width of 5, but its precision rises from 1 to the 2
    // decimals that 0.25 needs. With step 0.5 in the row above, it stays as written.
    QTest::newRow("plain conversion, step 0.25") << "%5.1f" << 0.0 << 1.0 << 0.25 << "%5.2f" << 0 << 0.75 << " 0.75";
    // The pair stays doubled in the effective format and becomes a single percent sign when the
    // number is printed. Reducing it earlier would leave a lone percent sign to be read as a
    // conversion.
    QTest::newRow("percent pair") << "100%% %M" << 0.0 << 1.0 << 0.25 << "100%% %.2f" << 0 << 0.5 << "100% 0.50";
}

void TstSgScale::autoFormat()
{
    QFETCH(QString, templ);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, step);
    QFETCH(QString, effective);
    QFETCH(int, precision);
    QFETCH(double, value);
    QFETCH(QString, text);
    std::string eff;
    // Starts at a value no row expects, so the rows with precision 0 show that the function really
    // sets it.
    int prec = -1;
    sgAutoFormat(templ.toStdString(), low, high, step, eff, prec);
    QCOMPARE(QString::fromStdString(eff), effective);
    QCOMPARE(prec, precision);
    std::string out;
    sgFormatNumber(value, eff, prec, out);
    QCOMPARE(QString::fromStdString(out), text);
}

void TstSgScale::hostileTemplates_data()
{
    QTest::addColumn<QString>("templ");
    QTest::addColumn<QString>("text");
    // Conversions that don't take a double come out as plain text. In printf, %s would read the
    // number as a pointer and %n would write to memory.
    QTest::newRow("%s") << "%s" << "%s";
    QTest::newRow("%n") << "a%nb" << "a%nb";
    QTest::newRow("%d") << "%d" << "%d";
    // One number fills one directive: the first %M prints 2.50 and the second stays as text.
    QTest::newRow("%M%M") << "%M%M" << "2.50%M";
    QTest::newRow("%500f") << "%500f" << "%500f";
    QTest::newRow("%*s") << "%*s" << "%*s";
    // Without a precision the step's decimals (0.25) tell the marks apart.
    QTest::newRow("%.*f without precision") << "%.*f" << "2.50";
}

void TstSgScale::hostileTemplates()
{
    QFETCH(QString, templ);
    QFETCH(QString, text);
    SgNumericScale s;
    s.setFormat(templ.toStdString());
    s.setLimits(0, 10);
    // Two decimals are needed to tell steps of 0.25 apart, hence "2.50" in the expected texts.
    s.setStep(0.25, 0.05);
    QElapsedTimer timer;
    timer.start();
    const std::string out = s.formatNumber(2.5);
    QVERIFY(timer.elapsed() < kTstHangGuardMs);
    QCOMPARE(QString::fromStdString(out), text);
    // Bounds the widest label too: if the width in "%500f" took effect there, the text would have
    // at least 500 characters.
    QVERIFY(s.maxFormatValue().size() < 200);
    // Tips and other callers format through the same functions.
    std::string effective, direct;
    int precision = 0;
    // Repeats the limits and major step given to the scale above, so the direct route must produce
    // the same text as formatNumber.
    sgAutoFormat(templ.toStdString(), 0, 10, 0.25, effective, precision);
    sgFormatNumber(2.5, effective, precision, direct);
    QCOMPARE(QString::fromStdString(direct), text);
}

QTEST_MAIN(TstSgScale)
#include "tst_sgScale.moc"
