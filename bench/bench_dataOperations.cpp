// The data operations through their dialogs' own operation: resampling 20 curves of 1,000,000
// samples against a plain linear-interpolation loop over the same arrays (same run, alternating,
// best of 3); merging two 100,000-sample curves into a new group; splitting 20 curves of 100,000
// samples; invalidating 1,000,000 samples, with the time and the peak memory of the undo record.
// The resampling prints no ratio: the loop beside it makes no dialog and no group (no same-work
// floor of the dialog's path is written); the resampled curves are compared with the loop's
// values (exit 1 on a difference).
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "benchMemory.h"
#include "benchOutputB.h"
#include "benchTiming.h"
#include "dataActionDialogs.h"
#include "invalidateSamplesDlg.h"
#include "mergeCurvesDlg.h"
#include "pdmData.h"
#include "pdmuUndoManager.h"
#include "projectTreeFixture.h"
#include "resampleCurveGroupDlg.h"
#include "splitCurvesDlg.h"
#include "zornaTestUnits.h"

namespace {

// No box is shown: questions say Yes, warnings are printed.
class BenchDialogs : public DataActionDialogs
{
public:
    void warning(const QString &title, const QString &text) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
    }
    bool question(const QString &, const QString &, const QString &, bool, const QString &) override { return true; }
};

PdmSharedCurveGroup benchGroup(ProjectTreeFixture *f, const QString &name, int rows, double first, double step,
                               int curves)
{
    const PdmSharedCurveGroup group = projectTreeFixtureGroup(f->dm, f->w1, name, PdmIndex::NumericKind, 0, -1, 1);
    QVector<double> depths(rows);
    for (int i = 0; i < rows; ++i)
        depths[i] = first + step * i;
    group->index().staticCast<PdmNumericIndex>()->dataVector()->setData(depths);
    for (int c = 0; c < curves; ++c) {
        auto *raw = new PdmNumericCurve(QStringLiteral("C%1").arg(c), f->dm);
        projectTreeFixtureCurve(f->dm, group, raw);
        raw->setUnit(Unit(QStringLiteral("gAPI")));
        raw->setNaValue(true, -999.25);
        QVector<double> values(rows);
        for (int i = 0; i < rows; ++i)
            values[i] = std::sin(0.001 * i + c);
        raw->dataHandle().data()->vector()->setData(values);
    }
    return group;
}

void benchCloseLog()
{
    QTimer::singleShot(0, []() {
        if (QWidget *modal = QApplication::activeModalWidget())
            static_cast<QDialog *>(modal)->accept();
    });
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString error;
    if (!zornaTestInitUnits(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    BenchDialogs dialogs;
    DataActionDialogs::setInstance(&dialogs);
    auto f = buildProjectTreeFixture(false);
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();

    // Resampling: 20 x 1,000,000 at 0.1524 onto 0.5.
    const int rows = 1000000;
    const PdmSharedCurveGroup big = benchGroup(f.get(), QStringLiteral("BIG"), rows, 1000.0, 0.1524, 20);
    const QVector<double> x = big->index().staticCast<PdmNumericIndex>()->dataVector()->data();
    const QVector<double> targets = ResampleCurveGroupDlg::regularIndex(1000.0, 0.5, x.last());
    qint64 dialogBest = -1;
    qint64 plainBest = -1;
    BenchOutputCheck check;
    QMap<QString, QVector<double>> made, plainMade;
    for (int round = 0; round < 3; ++round) {
        const QList<PdmCurveGroupHandle> before = f->w1->curveGroups();
        const qint64 dialogNs = benchBestOf(1, [&]() {
            ResampleCurveGroupDlg dlg(f->dm, {big});
            dlg.startEdit()->setText(QStringLiteral("1000"));
            dlg.spacingEdit()->setText(QStringLiteral("0.5"));
            dlg.okRequested();
        });
        // The new group's curves, NA rows as the loop's NaN.
        made.clear();
        const QList<PdmCurveGroupHandle> after = f->w1->curveGroups();
        const PdmSharedCurveGroup resampled = after.size() > before.size() ? after.last().data() : PdmSharedCurveGroup();
        if (resampled && resampled->loadData(nullptr)) {
            for (int c = 0; c < 20; ++c) {
                const auto curve = pdmCast<PdmNumericCurve>(resampled->curve(QStringLiteral("C%1").arg(c)));
                QVector<double> values = curve ? curve->data() : QVector<double>();
                for (qsizetype k = 0; curve && k < values.size(); ++k)
                    if (curve->isNa(k))
                        values[k] = std::nan("");
                made.insert(QStringLiteral("C%1").arg(c), values);
            }
        }
        stack->undo();
        PdmuUndoManager::instance()->clear();
        double sink = 0.0;
        const qint64 plainNs = benchBestOf(1, [&]() {
            plainMade.clear();
            for (const PdmSharedCurve &curve : big->curveList()) {
                const QVector<double> y = pdmCast<PdmNumericCurve>(curve)->dataHandle().data()->vector()->data();
                QVector<double> out(targets.size());
                int upper = 0;
                for (qsizetype t = 0; t < targets.size(); ++t) {
                    while (upper < rows && x.at(upper) < targets.at(t))
                        ++upper;
                    const int i1 = std::clamp(upper, 1, rows - 1);
                    const int i0 = i1 - 1;
                    out[t] = y.at(i0) + (y.at(i1) - y.at(i0)) * (targets.at(t) - x.at(i0)) / (x.at(i1) - x.at(i0));
                }
                sink += out.last();
                plainMade.insert(curve->name(), out);
            }
        });
        if (sink == 12345.0)
            std::printf(" ");
        dialogBest = dialogBest < 0 ? dialogNs : std::min(dialogBest, dialogNs);
        plainBest = plainBest < 0 ? plainNs : std::min(plainBest, plainNs);
    }
    std::printf("resample 20 x 1,000,000 through the dialog: %.1f ms; beside it, the plain linear loop: %.1f ms (no "
                "ratio: no dialog, no group)\n",
                dialogBest / 1e6, plainBest / 1e6);
    check.expect(made.size() == 20 && plainMade.size() == 20, "the 20 resampled curves");
    if (!made.isEmpty() && !made.first().isEmpty())
        benchTamper(made.first()[0]);
    for (auto it = plainMade.cbegin(); it != plainMade.cend(); ++it)
        if (!check.expectSame(made.value(it.key()), it.value(), "resampled values against the loop's", 1e-9))
            break;

    // Merge two 100,000-sample curves into a new group.
    const PdmSharedCurveGroup m1 = benchGroup(f.get(), QStringLiteral("M1"), 100000, 0.0, 0.1, 1);
    const PdmSharedCurveGroup m2 = benchGroup(f.get(), QStringLiteral("M2"), 100000, 5000.05, 0.1, 1);
    const qint64 mergeNs = benchBestOf(3, [&]() {
        MergeCurvesDlg dlg(f->project.get(), m1->curve(QStringLiteral("C0")), m2->curve(QStringLiteral("C0")));
        dlg.newGroupEdit()->setText(QStringLiteral("UNIDO"));
        dlg.okRequested();
        stack->undo();
        PdmuUndoManager::instance()->clear();
    });
    std::printf("merge 2 x 100,000 into a new group: %.1f ms\n", mergeNs / 1e6);

    // Split 20 x 100,000.
    const PdmSharedCurveGroup s = benchGroup(f.get(), QStringLiteral("S"), 100000, 0.0, 0.1, 20);
    const qint64 splitNs = benchBestOf(3, [&]() {
        SplitCurvesDlg dlg(f->dm, s->curveList());
        dlg.positionEdit()->setText(QStringLiteral("5000"));
        dlg.okRequested();
        stack->undo();
        PdmuUndoManager::instance()->clear();
    });
    std::printf("split 20 x 100,000: %.1f ms\n", splitNs / 1e6);

    // Invalidate 1,000,000 samples (every sample of one curve above the maximum).
    const PdmSharedCurve target = big->curve(QStringLiteral("C0"));
    const long before = benchStatusKb("VmRSS:");
    benchResetPeak();
    const qint64 invalidateNs = benchBestOf(1, [&]() {
        InvalidateSamplesDlg dlg({target});
        dlg.newRadio()->setChecked(true);
        dlg.maxEdit()->setText(QStringLiteral("-2"));
        benchCloseLog();
        dlg.okRequested();
    });
    const long peak = benchStatusKb("VmHWM:");
    std::printf("invalidate 1,000,000 samples: %.1f ms; peak memory %.1f MB over %.1f MB before\n",
                invalidateNs / 1e6, (peak - before) / 1024.0, before / 1024.0);
    PdmuUndoManager::instance()->clear();
    DataActionDialogs::setInstance(nullptr);
    return check.exitCode();
}
