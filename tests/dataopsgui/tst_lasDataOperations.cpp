// The data operations on two LAS runs of one well (tests/data/pdmxu: run 1 every 0.1524 m in m,
// run 2 every 0.5 ft in ft, overlapping): resampling against an independent interpolation of the
// file's own numbers, a merge of ft into m against the hand-built union, and for each of the four
// operations the model before, after undo and after redo.
#include "invalidateSamplesDlg.h"
#include "mergeCurvesDlg.h"
#include "resampleCurveGroupDlg.h"
#include "splitCurvesDlg.h"

#include "lasGroupFixture.h"
#include "pdmuSnapshot.h"
#include "pdmuUndoManager.h"
#include "projectTreeFixture.h"
#include "treeOpsTestDialogs.h"
#include "zornaTestUnits.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// ZORNA_TEST_DATA has to be a string literal, since it is joined to the rest of the path at
// compile time.
QString lasOpsPath(const char *name)
{
    return QStringLiteral(ZORNA_TEST_DATA "/pdmxu/") + QLatin1String(name);
}

// The ~A rows of a LAS file read here, apart from the reader: one vector per column.
QVector<QVector<double>> lasOpsColumns(const QString &path)
{
    QFile file(path);
    QVector<QVector<double>> columns;
    // A file that cannot be opened gives no columns, which the caller's check of the column count
    // turns into a failure.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return columns;
    bool data = false;
    while (!file.atEnd()) {
        const QString line = QString::fromLatin1(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('~'))) {
            // Any other section line ends the data again, and the section line itself is skipped,
            // so column names written on it are not read as numbers.
            data = line.startsWith(QLatin1String("~A"));
            continue;
        }
        if (!data || line.isEmpty())
            continue;
        const QStringList cells = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The table grows to the widest row met. Entries of one index belong together across
        // columns only while the rows have the same number of cells, because a short row adds
        // nothing to the later columns.
        columns.resize(std::max(int(columns.size()), int(cells.size())));
        for (int c = 0; c < int(cells.size()); ++c)
            columns[c] << cells.at(c).toDouble();
    }
    return columns;
}

// Finds a group by its exact name and returns a null pointer when the well has none, so the tests
// verify it before use.
PdmSharedCurveGroup lasOpsFind(const PdmSharedWell &well, const QString &name)
{
    for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
        if (handle.data() && handle.data()->name() == name)
            return handle.data();
    }
    return PdmSharedCurveGroup();
}

// The stored values without regard to valid flags. A curve that is not numeric gives an empty
// vector, which then fails the size comparison in the test.
QVector<double> lasOpsValues(const PdmSharedCurve &curve)
{
    const auto numeric = pdmCast<PdmNumericCurve>(curve);
    return numeric ? numeric->dataHandle().data()->vector()->data() : QVector<double>();
}

} // namespace

// Both files are loaded again for each test, because an operation changes the well and its undo
// must lead back to a known state.
class TestLasDataOperations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void resampleMatchesInterpolation();
    void mergeFeetIntoMetres();
    void undoRedoDumps_data();
    void undoRedoDumps();

private:
    std::unique_ptr<ProjectTreeFixture> m_f;
    std::unique_ptr<TreeOpsTestDialogs> m_dialogs;
    PdmSharedCurveGroup m_run1;
    PdmSharedCurveGroup m_run2;
};

void TestLasDataOperations::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

// Loading the groups must come after the undo stack is cleared and must leave it empty, since
// undoRedoDumps expects exactly one step after its operation.
void TestLasDataOperations::init()
{
    m_f = buildProjectTreeFixture(false);
    m_dialogs = std::make_unique<TreeOpsTestDialogs>();
    PdmuUndoManager::instance()->clear();
    QString error;
    m_run1 = lasGroupFromFile(m_f->dm, m_f->w1, lasOpsPath("run1.las"), QStringLiteral("LAS1"), &error);
    QVERIFY2(m_run1, qPrintable(error));
    m_run2 = lasGroupFromFile(m_f->dm, m_f->w1, lasOpsPath("run2.las"), QStringLiteral("LAS2"), &error);
    QVERIFY2(m_run2, qPrintable(error));
}

// The two groups are released before the fixture, whose data manager they were created with; the
// undo steps go before both.
void TestLasDataOperations::cleanup()
{
    PdmuUndoManager::instance()->clear();
    m_run1.reset();
    m_run2.reset();
    m_dialogs.reset();
    m_f.reset();
}

// The expected values come from the file's text through lasOpsColumns, not from the loaded group,
// so an error of the reader cannot hide in both sides of the comparison. Column 0 is the depth and
// column 1 is GR.
void TestLasDataOperations::resampleMatchesInterpolation()
{
    const QVector<QVector<double>> file = lasOpsColumns(lasOpsPath("run1.las"));
    QCOMPARE(file.size(), 3);
    const QVector<double> &x = file.at(0);
    const QVector<double> &gr = file.at(1);
    ResampleCurveGroupDlg dlg(m_f->dm, {m_run1});
    // The start is typed with a decimal comma and the spacing with a point; both forms are read as
    // numbers.
    dlg.startEdit()->setText(QStringLiteral("1004,5"));
    dlg.spacingEdit()->setText(QStringLiteral("0.5"));
    dlg.okRequested();
    QCOMPARE(m_dialogs->shown, QStringList());
    const PdmSharedCurveGroup made = lasOpsFind(m_f->w1, QStringLiteral("LAS1_reamostrado"));
    QVERIFY(made);
    const QVector<double> targets = made->index().staticCast<PdmNumericIndex>()->dataVector()->data();
    const QVector<double> got = lasOpsValues(made->curve(QStringLiteral("GR")));
    QCOMPARE(got.size(), targets.size());
    int compared = 0;
    for (int t = 0; t < int(targets.size()); ++t) {
        const double d = targets.at(t);
        // The new depths are checked against the start and the spacing first, since the values
        // below are judged at these depths.
        QVERIFY(std::fabs(d - (1004.5 + 0.5 * t)) < 1e-9);
        // A target outside the file's depths has no two neighbours to interpolate between and is
        // not compared.
        if (d < x.first() || d > x.last())
            continue;
        // The first depth not less than d is the upper neighbour, which needs depths in increasing
        // order. The clamp keeps a lower neighbour at both ends: for d equal to the first depth
        // the search gives 0, raised to 1, and the formula then returns the first value.
        const int upper = std::clamp(int(std::lower_bound(x.cbegin(), x.cend(), d) - x.cbegin()), 1, int(x.size()) - 1);
        const double expected =
            gr.at(upper - 1) + (gr.at(upper) - gr.at(upper - 1)) * (d - x.at(upper - 1)) / (x.at(upper) - x.at(upper - 1));
        QVERIFY2(std::fabs(got.at(t) - expected) < 1e-9, qPrintable(QString::number(d, 'g', 12)));
        ++compared;
    }
    // The exact count keeps the test from passing when the loop skips most targets or all of them.
    QCOMPARE(compared, 12);
}

void TestLasDataOperations::mergeFeetIntoMetres()
{
    // Main: run 1 in m; secondary: run 2 in ft. Where both have a depth the main value stays;
    // run 2's depths past run 1 come converted with their values.
    const QVector<QVector<double>> one = lasOpsColumns(lasOpsPath("run1.las"));
    const QVector<QVector<double>> two = lasOpsColumns(lasOpsPath("run2.las"));
    // The expected union starts as the whole of run 1, whose depths and values take precedence.
    QVector<double> depths = one.at(0);
    QVector<double> values = one.at(1);
    for (int k = 0; k < int(two.at(0).size()); ++k) {
        // Half a foot is 0.5 * 0.3048 = 0.1524 m, the spacing of run 1, so the two runs step alike
        // once converted.
        const double d = two.at(0).at(k) * 0.3048;
        // The margin keeps a depth that equals the last one but for rounding from being added
        // twice. The last depth moves on with each addition, so run 2 has to be read in increasing
        // order.
        if (d > depths.last() + 1e-6) {
            depths << d;
            values << two.at(1).at(k);
        }
    }
    // Checks the hand-built union itself, before the dialog's result is held against it.
    QCOMPARE(depths.size(), 50);
    MergeCurvesDlg dlg(m_f->project.get(), m_run1->curve(QStringLiteral("GR")), m_run2->curve(QStringLiteral("GR")));
    dlg.newGroupEdit()->setText(QStringLiteral("UNIAO"));
    dlg.okRequested();
    QCOMPARE(m_dialogs->shown, QStringList());
    const PdmSharedCurveGroup made = lasOpsFind(m_f->w1, QStringLiteral("UNIAO"));
    QVERIFY(made);
    const QVector<double> gotDepths = made->index().staticCast<PdmNumericIndex>()->dataVector()->data();
    const QVector<double> got = lasOpsValues(made->curve(QStringLiteral("GR")));
    QCOMPARE(gotDepths.size(), depths.size());
    QCOMPARE(got.size(), values.size());
    for (int k = 0; k < int(depths.size()); ++k) {
        QVERIFY2(std::fabs(gotDepths.at(k) - depths.at(k)) < 1e-9, qPrintable(QString::number(k)));
        QVERIFY2(std::fabs(got.at(k) - values.at(k)) < 1e-9, qPrintable(QString::number(k)));
    }
}

// The row is named after the operation as the user knows it; the column holds the word that picks
// the branch in undoRedoDumps.
void TestLasDataOperations::undoRedoDumps_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("Reamostrar") << "resample";
    QTest::newRow("Dividir curvas") << "split";
    QTest::newRow("Unir duas curvas") << "merge";
    QTest::newRow("Invalidar amostras") << "invalidate";
}

void TestLasDataOperations::undoRedoDumps()
{
    // The well's canonical dump (ids, values, masks, names) before, after undo and after redo.
    QFETCH(QString, operation);
    const QStringList before = pdmuSnapshot(m_f->dm, m_f->w1);
    const PdmSharedCurve gr1 = m_run1->curve(QStringLiteral("GR"));
    if (operation == QLatin1String("resample")) {
        ResampleCurveGroupDlg dlg(m_f->dm, {m_run2});
        // Run 2 is in feet, so the start and the spacing are too: 0.25 ft is half the spacing of
        // the file.
        dlg.startEdit()->setText(QStringLiteral("3300"));
        dlg.spacingEdit()->setText(QStringLiteral("0,25"));
        dlg.okRequested();
    } else if (operation == QLatin1String("split")) {
        // Two curves split together must still give one undo step.
        SplitCurvesDlg dlg(m_f->dm, {gr1, m_run1->curve(QStringLiteral("RHOB"))});
        dlg.positionEdit()->setText(QStringLiteral("1006"));
        dlg.okRequested();
    } else if (operation == QLatin1String("merge")) {
        MergeCurvesDlg dlg(m_f->project.get(), gr1, m_run2->curve(QStringLiteral("GR")));
        dlg.newGroupEdit()->setText(QStringLiteral("UNIAO"));
        dlg.okRequested();
    } else {
        InvalidateSamplesDlg dlg({gr1});
        dlg.newRadio()->setChecked(true);
        dlg.maxEdit()->setText(QStringLiteral("70"));
        dlg.unitCombo()->setEditText(QStringLiteral("gAPI"));
        // The invalidation ends in a modal log, so its closing is queued before okRequested blocks
        // on it.
        QTimer::singleShot(0, []() {
            if (QWidget *modal = QApplication::activeModalWidget())
                static_cast<QDialog *>(modal)->accept();
        });
        dlg.okRequested();
    }
    QCOMPARE(m_dialogs->shown, QStringList());
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    QCOMPARE(stack->count(), 1);
    const QStringList after = pdmuSnapshot(m_f->dm, m_f->w1);
    // An operation that changed nothing would pass the undo check below without proving anything.
    QVERIFY(after != before);
    // Undo must restore the dump line by line, and redo must bring back the same ids as the first
    // run, not new objects with equal values.
    stack->undo();
    QCOMPARE(pdmuSnapshot(m_f->dm, m_f->w1), before);
    stack->redo();
    QCOMPARE(pdmuSnapshot(m_f->dm, m_f->w1), after);
}

QTEST_MAIN(TestLasDataOperations)
#include "tst_lasDataOperations.moc"
