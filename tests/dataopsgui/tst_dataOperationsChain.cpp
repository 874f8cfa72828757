// Samples invalidated, then resampled, split and merged through the dialogs: no invalidated
// value comes back as a valid sample.
#include "invalidateSamplesDlg.h"
#include "mergeCurvesDlg.h"
#include "resampleCurveGroupDlg.h"
#include "splitCurvesDlg.h"

#include "pdmuUndoManager.h"
#include "projectTreeFixture.h"
#include "treeOpsTestDialogs.h"
#include "zornaTestUnits.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QTest>

#include <memory>

namespace {

// Builds a numeric group in well W1 with ten depths, 0 to 9 by 1, and one curve GR in gAPI whose
// value at row i is factor times i. A factor of 10 gives 0, 10, ... 90; a factor of 0 gives ten
// zeros, for a caller that puts its own values in afterwards.
PdmSharedCurveGroup chainGroup(ProjectTreeFixture *f, const QString &name, double factor)
{
    const PdmSharedCurveGroup group = projectTreeFixtureGroup(f->dm, f->w1, name, PdmIndex::NumericKind, 0, 9, 1);
    auto *raw = new PdmNumericCurve(QStringLiteral("GR"), f->dm);
    projectTreeFixtureCurve(f->dm, group, raw);
    raw->setUnit(Unit(QStringLiteral("gAPI")));
    // The NA value is declared on the curve so that gaps an operation fills with it can be told
    // from measurements in chainValidValues.
    raw->setNaValue(true, -999.25);
    QVector<double> values;
    for (int i = 0; i < 10; ++i)
        values << factor * i;
    raw->dataHandle().data()->vector()->setData(values);
    return group;
}

// The first group of the well with exactly this name, or a null pointer when there is none, so a
// caller checks the result before reading curves from it.
PdmSharedCurveGroup chainFind(const PdmSharedWell &well, const QString &name)
{
    for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
        if (handle.data() && handle.data()->name() == name)
            return handle.data();
    }
    return PdmSharedCurveGroup();
}

// The values of the curve's valid, not NA samples.
QList<double> chainValidValues(const PdmSharedCurve &curve)
{
    // The cast is used unchecked: the curve must exist and be numeric.
    const auto numeric = pdmCast<PdmNumericCurve>(curve);
    const PdmNumericVector *vector = numeric->dataHandle().data()->vector();
    QList<double> values;
    for (int row = 0; row < vector->size(); ++row) {
        // A sample can be out of use in two ways, by its valid flag or by holding the NA value,
        // and both are left out. Invalidating clears the flag and keeps the number, so looking at
        // values alone would still count it.
        if (vector->isValid(row) && !(numeric->hasNa() && vector->value(row) == numeric->naValue()))
            values << vector->value(row);
    }
    return values;
}

} // namespace

class TestDataOperationsChain : public QObject
{
    Q_OBJECT

private slots:
    void invalidatedStayInvalid();
};

// One curve goes through four dialogs in turn. The first leaves samples 60 to 90 flagged invalid,
// and the resampling, the split and the merge all read that same curve, so the order of the blocks
// matters.
void TestDataOperationsChain::invalidatedStayInvalid()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    auto f = buildProjectTreeFixture(false);
    TreeOpsTestDialogs dialogs;
    PdmuUndoManager::instance()->clear();
    // G holds 0, 10, ... 90; above 50 is invalidated.
    const PdmSharedCurveGroup group = chainGroup(f.get(), QStringLiteral("G"), 10);
    const PdmSharedCurve gr = group->curve(QStringLiteral("GR"));
    {
        InvalidateSamplesDlg dlg({gr});
        dlg.newRadio()->setChecked(true);
        dlg.maxEdit()->setText(QStringLiteral("50"));
        dlg.unitCombo()->setEditText(QStringLiteral("gAPI"));
        // Queued before okRequested because that call stays inside the modal log. The timer fires
        // in the log's own event loop and accepts it; queued afterwards, it would never be
        // reached.
        QTimer::singleShot(0, []() { static_cast<QDialog *>(QApplication::activeModalWidget())->accept(); });
        dlg.okRequested();
    }
    const QList<double> kept{0, 10, 20, 30, 40, 50};
    // 50 equals the maximum and stays, so the limit itself counts as inside.
    QCOMPARE(chainValidValues(gr), kept);
    // The invalidated values 60 to 90 lie in this open range, and so does a value interpolated
    // towards them, such as 55 between 50 and 60. The kept 50 does not.
    const auto noInvalidated = [](const QList<double> &values) {
        for (double v : values) {
            if (v > 50.0 && v < 100.0)
                return false;
        }
        return true;
    };

    ResampleCurveGroupDlg resample(f->dm, {group});
    resample.startEdit()->setText(QStringLiteral("0"));
    // Half the original spacing puts a target at 5.5, between the valid 50 and the invalid 60,
    // where a leak would show. The decimal comma is accepted.
    resample.spacingEdit()->setText(QStringLiteral("0,5"));
    resample.okRequested();
    const PdmSharedCurveGroup resampled = chainFind(f->w1, QStringLiteral("G_reamostrado"));
    QVERIFY(resampled);
    QVERIFY(noInvalidated(chainValidValues(resampled->curve(QStringLiteral("GR")))));

    // 4.5 falls between two rows, so the second part gets depths 5 to 9. Of their samples 50 alone
    // is still valid.
    SplitCurvesDlg split(f->dm, {gr});
    split.positionEdit()->setText(QStringLiteral("4,5"));
    split.okRequested();
    const PdmSharedCurveGroup second = chainFind(f->w1, QStringLiteral("G_dividido2"));
    QVERIFY(second);
    QCOMPARE(chainValidValues(second->curve(QStringLiteral("GR"))), (QList<double>{50}));

    // Merged with a curve of 1000s: where G was invalidated the other curve's value is taken.
    const PdmSharedCurveGroup other = chainGroup(f.get(), QStringLiteral("H"), 0);
    // 1000 lies far outside the values of G, so the merged curve tells which side each sample came
    // from.
    pdmCast<PdmNumericCurve>(other->curve(QStringLiteral("GR")))->dataHandle().data()->vector()->setData(
        QVector<double>(10, 1000.0));
    MergeCurvesDlg merge(f->project.get(), gr, other->curve(QStringLiteral("GR")));
    merge.newGroupEdit()->setText(QStringLiteral("M"));
    merge.okRequested();
    const PdmSharedCurveGroup merged = chainFind(f->w1, QStringLiteral("M"));
    QVERIFY(merged);
    QCOMPARE(chainValidValues(merged->curve(QStringLiteral("GR"))),
             (QList<double>{0, 10, 20, 30, 40, 50, 1000, 1000, 1000, 1000}));
    // Checked once at the end, this covers the messages of all four operations.
    QCOMPARE(dialogs.shown, QStringList());
    // Emptied while the fixture still lives, so that no undo step outlasts the model it acts on.
    PdmuUndoManager::instance()->clear();
}

QTEST_MAIN(TestDataOperationsChain)
#include "tst_dataOperationsChain.moc"
