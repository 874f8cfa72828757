// The curve properties dialogs: a numeric curve of 10^6 samples made a text curve and a text
// curve of 10^6 samples made numeric (dialog opened, kind changed, OK: apply and push), each
// beside a plain loop doing the same conversions over the same values in the same run; the
// curve-group dialog of a group with 200 curves opened; the re-check of a 64-dimension curve's
// style after one of its values changed. Best of a few rounds, wall and processor. The kind
// changes print no ratio: the loops beside them convert the values but open no dialog nor
// replace the curve (a same-work floor of a dialog path is not written); the converted curves
// are compared with the loops' values (exit 1 on a difference).

#include "benchOutputB.h"
#include "benchTiming.h"
#include "zornaTestUnits.h"

#include "curveGroupPropertiesDlg.h"
#include "curvePropertiesDlg.h"
#include "curvePropertiesWidget.h"
#include "spsNumberText.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmStyleObject.h"
#include "pdmfmAppFolders.h"
#include "pdmuUndoManager.h"
#include "project.h"

#include <QApplication>
#include <QLocale>
#include <QRadioButton>
#include <QVector>

#include <cstdio>

namespace {

// Builds a well "P1" with one curve group in the given project and returns the group. Index and
// curves are attached first, rows are appended next and the data is set last, so the vectors put
// in have the length the group already has.
PdmSharedCurveGroup benchGroup(Project *project, int rows, int numericCurves, bool withText)
{
    PdmDataManager *dm = project->dataManager();
    const PdmSharedWell well = dm->createShared(new PdmWell(QStringLiteral("P1")));
    project->pdmProject()->addWell(PdmWellHandle(well));
    const PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(QStringLiteral("Run1")));
    auto *depth = new PdmNumericIndex(QStringLiteral("DEPT"), dm);
    depth->setUnit(Unit(QStringLiteral("m")));
    const PdmSharedIndex index = dm->createShared<PdmIndex>(depth);
    index->loadData();
    group->setIndex(index, group);
    for (int c = 0; c < numericCurves; ++c) {
        // The number is padded to three digits, so the curves are named C000, C001 and so on; the
        // kind-change measure asks for C000 by that name.
        auto *raw = new PdmNumericCurve(QStringLiteral("C%1").arg(c, 3, 10, QLatin1Char('0')), dm);
        raw->setUnit(Unit(QStringLiteral("gAPI")));
        raw->setNaValue(true, -999.25);
        const PdmSharedCurve curve = dm->createShared<PdmCurve>(raw);
        curve->loadData();
        group->addCurve(curve, group);
    }
    if (withText) {
        const PdmSharedCurve text = dm->createShared<PdmCurve>(new PdmTextCurve(QStringLiteral("TXT"), dm));
        text->loadData();
        group->addCurve(text, group);
    }
    group->appendRows(rows, 0.0, QString());
    QVector<double> depths(rows), values(rows);
    QVector<QString> texts(rows);
    for (int row = 0; row < rows; ++row) {
        // Depths are in metres, starting at 1000 with a spacing of 0.1524, and rise strictly.
        depths[row] = 1000.0 + row * 0.1524;
        // The pattern repeats every 977 rows and runs from 40 to about 160.49. The many decimals
        // make the number-to-text conversion work on long numbers instead of short round ones.
        values[row] = 40.0 + (row % 977) * 0.123456789;
        // The value is multiplied by 1000 so that the Brazilian format uses both separators: row 1
        // holds 40.123456789 and its text is "40.123,457". Reading it back needs the comma as
        // decimal and the point as thousands separator.
        texts[row] = QLocale(QLocale::Portuguese, QLocale::Brazil).toString(values[row] * 1000.0, 'f', 3);
    }
    depth->dataVector()->setData(depths);
    // Only the first numeric curve receives the generated values; any others keep what appendRows
    // gave them. The guard is needed because first() must not be called on an empty list.
    if (numericCurves > 0)
        pdmCast<PdmNumericCurve>(group->curveList().first())->setData(values);
    if (withText)
        pdmCast<PdmTextCurve>(group->curve(QStringLiteral("TXT")))->setData(texts);
    well->addCurveGroup(PdmCurveGroupHandle(group), well);
    return group;
}

// Opens the curve's dialog, changes its kind and presses OK; the step is undone afterwards,
// outside the measure, which gives the curve back for the next round.
void changeKind(Project *project, const PdmSharedCurve &curve, bool toText)
{
    CurvePropertiesDlg dialog(project, {curve});
    // When the dialog does not open, the curve is left as it was, and benchKindChange notices
    // because it finds the same curve under the name.
    if (!dialog.init())
        return;
    // Supplies the answer that a user would otherwise give about the separators, so the run does
    // not wait for input. The answer has to match the format in which benchGroup writes its texts.
    dialog.setSeparatorQuestion([](QWidget *, QChar *decimal, QChar *thousands) {
        *decimal = QLatin1Char(',');
        *thousands = QLatin1Char('.');
    });
    (toText ? dialog.curvePage()->textTypeRdb : dialog.curvePage()->numericTypeRdb)->click();
    // The dialog is a local, so its destruction falls inside the time the caller measures, as its
    // construction does.
    dialog.okRequested();
}

// Runs three rounds of kind change, undo and plain conversion loop, then compares the last round's
// converted curve with the loop's values. The group must contain a curve of the given name whose
// kind is the opposite of the one asked for.
void benchKindChange(const char *what, Project *project, const PdmSharedCurveGroup &group, const QString &name,
                     bool toText, BenchOutputCheck *check)
{
    // This handle keeps the original curve alive while another one stands in its place in the
    // group. The plain loop reads its input from it.
    const PdmSharedCurve curve = group->curve(name);
    BenchBestTimes change, floor;
    QVector<QString> madeTexts, plainTexts;
    QVector<double> madeValues, plainValues;
    for (int round = 0; round < 3; ++round) {
        change.take([&] { changeKind(project, curve, toText); });
        // A change of kind puts a different curve object under the same name, so finding the old
        // object still there means that nothing happened.
        if (group->curve(name) == curve)
            std::printf("%s: the kind did not change\n", what);
        if (toText) {
            // The cast gives nothing if the curve found is not of the wanted kind. The result is
            // then an empty vector, which the checks after the rounds report.
            const auto made = pdmCast<PdmTextCurve>(group->curve(name));
            madeTexts = made ? made->data() : QVector<QString>();
        } else {
            const auto made = pdmCast<PdmNumericCurve>(group->curve(name));
            madeValues = made ? made->data() : QVector<double>();
        }
        // Puts the original curve back under its name, so the next round starts from the same
        // state; the converted values were copied out above.
        PdmuUndoManager::instance()->undoStack()->undo();
        floor.take([&] {
            if (toText) {
                const auto numeric = pdmCast<PdmNumericCurve>(curve);
                QVector<QString> texts(numeric->size());
                for (qsizetype row = 0; row < numeric->size(); ++row)
                    texts[row] = QString::number(numeric->value(row), 'g', QLocale::FloatingPointShortest);
                if (texts.isEmpty())
                    std::printf("empty\n");
                plainTexts = texts;
            } else {
                const auto text = pdmCast<PdmTextCurve>(curve);
                QVector<double> values(text->size());
                // Uses the same two separators that changeKind gives the dialog, so both sides
                // read "40.123,457" alike.
                for (qsizetype row = 0; row < text->size(); ++row)
                    values[row] = Sps::textToNumber(text->value(row), QLatin1Char(','), QLatin1Char('.'));
                if (values.isEmpty())
                    std::printf("empty\n");
                plainValues = values;
            }
        });
    }
    // Both times are the best of the three rounds, converted from nanoseconds to milliseconds.
    std::printf("%s: %.0f ms wall, %.0f ms processor (goal < 1500 ms); beside it, the plain conversion loop %.0f ms "
                "wall, %.0f ms processor (no ratio: no dialog, no curve made)\n",
                what, change.wallNs / 1e6, change.cpuNs / 1e6, floor.wallNs / 1e6, floor.cpuNs / 1e6);
    if (toText) {
        // The middle element is used, and the guard avoids indexing an empty vector.
        if (!madeTexts.isEmpty())
            benchTamper(madeTexts[madeTexts.size() / 2]);
        // Asking for a non-empty result matters because the loop below makes no comparison at all
        // when the curve has no texts.
        check->expect(madeTexts.size() == plainTexts.size() && !madeTexts.isEmpty(), "the text curve's size");
        // Bounded by the shorter of the two vectors, and left at the first difference so that one
        // systematic error does not print a million lines.
        for (qsizetype row = 0; row < madeTexts.size() && row < plainTexts.size(); ++row)
            if (!check->expectEqual(madeTexts.at(row), plainTexts.at(row), "a text against the loop's"))
                break;
    } else {
        // Checked apart from the values, so that a conversion yielding nothing is reported as
        // such.
        check->expect(!madeValues.isEmpty(), "the numeric curve's values");
        check->expectSame(madeValues, plainValues, "a number against the loop's");
    }
    // Removes the undone steps while the project they belong to still exists, and leaves an empty
    // stack for the next measure.
    PdmuUndoManager::instance()->clear();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString error;
    if (!zornaTestInitUnits(&error)) {
        std::printf("units: %s\n", qPrintable(error));
        return 1;
    }
    PdmfmAppFolders folders;
    BenchOutputCheck check;
    {
        Project project(&folders, nullptr);
        project.setProject(project.dataManager()->createShared(new PdmProject));
        const PdmSharedCurveGroup group = benchGroup(&project, 1000000, 1, true);
        benchKindChange("numeric to text, 10^6 samples", &project, group, QStringLiteral("C000"), true, &check);
        // Works on the same group as the numeric measure, which is possible because each kind
        // change there was undone.
        benchKindChange("text to numeric, 10^6 samples", &project, group, QStringLiteral("TXT"), false, &check);
    }
    {
        Project project(&folders, nullptr);
        project.setProject(project.dataManager()->createShared(new PdmProject));
        const PdmSharedCurveGroup group = benchGroup(&project, 1000, 200, false);
        BenchBestTimes best;
        for (int round = 0; round < 5; ++round) {
            best.take([&] {
                // Construction, init() and destruction are all measured. The dialog is not
                // executed, so no event loop waits for a user.
                CurveGroupPropertiesDlg dialog(&project, {group});
                if (!dialog.init())
                    std::printf("the curve-group dialog did not open\n");
            });
        }
        std::printf("curve-group dialog, 200 curves (goal < 200 ms): %.1f ms wall, %.1f ms processor\n",
                    best.wallNs / 1e6, best.cpuNs / 1e6);
    }
    {
        Project project(&folders, nullptr);
        PdmDataManager *dm = project.dataManager();
        const auto curve = dm->createShared(new PdmMultipleNumericCurve(64, QStringLiteral("T2"), dm));
        PdmStyleObject<PdmMultipleNumericCurve> style(curve, QStringLiteral("D"), QString(), dm, 64, false);
        int summaries = 0;
        // Counts the signals over all rounds together, so the number printed at the end belongs to
        // the 20 changes and not to the best round.
        QObject::connect(&style, &PdmStyle::stylesChanged, [&summaries] { ++summaries; });
        BenchBestTimes best;
        // Rounds 0 to 19 each use another dimension, 0 to 19, with digits cycling from 1 to 5:
        // round 7 sets dimension 7 to 1 + 7 % 5 = 3.
        for (int round = 0; round < 20; ++round) {
            // Each round changes one value; the change's signal runs the re-check.
            best.take([&] { style.setIntAttribute(PdmStyle::DimensionDigits, round % 64, 1 + round % 5,
                                                  PdmStyle::ContextLevel); });
        }
        std::printf("style re-check, 64 dimensions (goal < 5 ms): %.2f ms wall, %.2f ms processor, %d signals for "
                    "20 changes\n",
                    best.wallNs / 1e6, best.cpuNs / 1e6, summaries);
    }
    PdmuUndoManager::instance()->clear();
    return check.exitCode();
}
