// "Configuração de perfis" on a well display of 20 log tracks of 5 curves each (100 value axes):
// opening the dialog, beside reading the same axes in a plain loop, and "Aplicar" with every
// axis changed (title and fixed limits) against the same track commands made directly (title,
// limits and the step that follows them), each with one redraw; after each, every axis read back
// against the edit (exit 1 on a difference). Bounds: opening < 200 ms (no ratio: the axis loop
// does less than the dialog's tabs); applying within 2x (exit 2 when missed).
#include "benchPdmvWell.h"
#include "benchTiming.h"
#include "pdmvTestWellScene.h"

#include "pdmvDataSrcInterface.h"
#include "pdmvLogConfigDlg.h"
#include "pdmvLogTrack.h"
#include "pdmvStyleManager.h"
#include "sgArea.h"
#include "sgAxe.h"
#include "sgFont.h"
#include "sgStyle.h"
#include "sglLogAxeArea.h"
#include "sgScale.h"
#include "sgPointDataSrc.h"
#include "sgSeries.h"

#include <QApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

const int kTracks = 20;
const int kCurves = 5;

// What the dialog reads of one axis, read directly.
double readAxis(SgAxe *axe, PdmvStyleManager *styles, const QString &key)
{
    double first = 0.0, second = 0.0;
    axe->limits(&first, &second);
    SgScale *scale = axe->scale();
    QString texts = QString::fromStdString(scale->formatNumber(first)) + QString::fromStdString(scale->formatNumber(second))
        + QString::fromStdString(scale->formatNumber(std::fabs(scale->majorStep())))
        + QString::fromStdString(axe->nameExt()) + QString::fromStdString(scale->format());
    SgSeries *series = axe->series().empty() ? nullptr : axe->series().front();
    if (auto *source = series ? dynamic_cast<PdmvDataSrcInterface *>(series->data()) : nullptr)
        texts += source->unitY().symbol();
    if (styles && series)
        texts += styles->seriesStyleValue(21, key, series).toString();
    return double(texts.size()) + (axe->autoMode() ? 1 : 0) + (axe->inv() ? 2 : 0) + (axe->log() ? 4 : 0)
        + scale->minorStep() + (axe->showMinor() ? 8 : 0);
}

// The axes after an edit of the given round: every value axis of every log track must show its
// new title and fixed limits. The number of axes that do not, and the first of them.
int wrongAxes(const QList<QSharedPointer<PdmvLogTrack>> &tracks, int round, QString *first)
{
    int wrong = 0;
    int seen = 0;
    for (int t = 0; t < tracks.size(); ++t) {
        for (int i = 0; i < tracks.at(t)->numYAxes(); ++i, ++seen) {
            SgAxe *axe = tracks.at(t)->yAxe(i);
            // The axis' label, the title with its unit after it in parentheses or alone.
            const QString title = QString::fromStdString(axe->nameExt());
            const QString want = QStringLiteral("L%1_%2_%3").arg(t + 1).arg(i).arg(round);
            const bool titled = title == want || title.startsWith(want + QStringLiteral(" ("));
            double a = 0.0, b = 0.0;
            axe->limits(&a, &b);
            if (!titled || axe->autoMode() || a != round % 2 || b != 150 + round % 2) {
                if (wrong++ == 0)
                    *first = QStringLiteral("track %1 axis %2: \"%3\" %4 to %5%6, expected \"%7\" %8 to %9")
                                 .arg(t + 1).arg(i).arg(title).arg(a).arg(b)
                                 .arg(axe->autoMode() ? QStringLiteral(" (automatic)") : QString())
                                 .arg(want).arg(round % 2).arg(150 + round % 2);
            }
        }
    }
    return seen == kTracks * kCurves ? wrong : wrong + kTracks * kCurves - seen;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!benchPdmvStart())
        return 1;
    QList<PdmSharedCurve> curves;
    PdmvTstWell well = benchPdmvWell(kTracks * kCurves, QStringLiteral("C"),
                                     [](int c, double d) { return 50.0 + 40.0 * std::cos(d / (15.0 + c)); }, &curves);
    PdmvTestWellScene scene;
    scene.well = well.well;
    scene.curves = curves;
    QStringList kinds{QStringLiteral("DepthTrack")};
    for (int t = 0; t < kTracks; ++t)
        kinds << QStringLiteral("LogTrack");
    QString error;
    if (!scene.build(kinds, 1600, 900, &error, 0, 3000)
        || !scene.host->attachChangeStack(scene.display.data(), &error)) {
        std::fprintf(stderr, "display: %s\n", qPrintable(error));
        return 1;
    }
    for (int t = 0; t < kTracks; ++t) {
        if (!scene.addLogs(t + 1, curves.mid(t * kCurves, kCurves), 30, &error)) {
            std::fprintf(stderr, "logs: %s\n", qPrintable(error));
            return 1;
        }
    }
    QList<QSharedPointer<PdmvLogTrack>> tracks;
    for (int t = 0; t < kTracks; ++t)
        tracks << scene.display->track(t + 1).objectCast<PdmvLogTrack>();
    PdmvStyleManager *styles = scene.display->styleManager();

    // The form alone (its widgets, whatever the display holds) and the dialog, in alternate
    // rounds on this shared machine; the dialog's own work is the median of their differences.
    QList<qint64> forms, openings, rests;
    for (int round = 0; round < 15; ++round) {
        forms << benchBestOf(1, [&]() {
            QDialog dialog;
            Ui::PdmvLogConfigDlg ui;
            ui.setupUi(&dialog);
        });
        openings << benchBestOf(1, [&]() { PdmvLogConfigDlg dialog(scene.display, nullptr, 1, QStringList()); });
        rests << qMax<qint64>(0, openings.last() - forms.last());
    }
    std::sort(forms.begin(), forms.end());
    std::sort(openings.begin(), openings.end());
    std::sort(rests.begin(), rests.end());
    const qint64 form = forms.at(forms.size() / 2);
    const qint64 opening = openings.at(openings.size() / 2);
    double sink = 0.0;
    // The tracks, their kinds and headers, and each axis' values, its backup and header font.
    const qint64 reading = benchBestOf(9, [&]() {
        const QList<QSharedPointer<PdmvTrack>> all = scene.display->trackListByTemplate(QString());
        sink += readAxis(all.first()->xAxe(), styles, QString());
        for (const QSharedPointer<PdmvTrack> &track : all) {
            SgArea *header = nullptr;
            sink += track->type() + track->headerType(&header);
            const QSharedPointer<PdmvLogTrack> log = track.objectCast<PdmvLogTrack>();
            if (!log)
                continue;
            auto *logArea = dynamic_cast<SglLogAxeArea *>(header);
            for (int i = 0; i < log->numYAxes(); ++i) {
                SgAxe *axe = log->yAxe(i);
                sink += readAxis(axe, styles, track->id());
                sink += logArea && logArea->backupAxe(axe) ? 1 : 0;
                SgStyle *style = logArea ? logArea->titleStyle() : nullptr;
                if (i == 0 && style && style->font())
                    delete new SgFont(*style->font());
            }
        }
    });

    // Every value axis gets a new title and new fixed limits; the rounds alternate two sets.
    int round = 0;
    qint64 applying = -1;
    // Every axis read back after each "Aplicar" and each direct round, against the edit.
    int dialogWrong = 0, directWrong = 0;
    QString dialogFirst, directFirst, unused;
    for (int r = 0; r < 6; ++r) {
        PdmvLogConfigDlg dialog(scene.display, nullptr, 1, QStringList());
        ++round;
        QTreeWidget *tree = dialog.limitsTree;
        for (int c = 1; c < tree->topLevelItemCount(); ++c) {
            QTreeWidgetItem *column = tree->topLevelItem(c);
            for (int j = 0; j < column->childCount(); ++j) {
                tree->setCurrentItem(column->child(j));
                dialog.limitsTitleLed->setText(QStringLiteral("L%1_%2_%3").arg(c).arg(j).arg(round));
                dialog.limitsManualRdb->setChecked(true);
                dialog.limitsFirstLed->setText(QString::number(round % 2));
                dialog.limitsLastLed->setText(QString::number(150 + round % 2));
            }
        }
        dialog.applyBtn->setEnabled(true);
        const qint64 ns = benchBestOf(1, [&]() { dialog.applyBtn->click(); });
        if (applying < 0 || ns < applying)
            applying = ns;
        dialogWrong += wrongAxes(tracks, round, dialogWrong ? &unused : &dialogFirst);
    }
    qint64 direct = -1;
    for (int r = 0; r < 6; ++r) {
        const qint64 ns = benchBestOf(1, [&]() {
            ++round;
            for (int t = 0; t < tracks.size(); ++t) {
                const QSharedPointer<PdmvLogTrack> &track = tracks.at(t);
                for (int i = 0; i < track->numYAxes(); ++i) {
                    SgAxe *axe = track->yAxe(i);
                    track->setLogAxeTitle(axe, QStringLiteral("L%1_%2_%3").arg(t + 1).arg(i).arg(round));
                    track->setLogAxeLimits(axe, round % 2, 150 + round % 2);
                    // New limits bring the step along, as the dialog writes it.
                    const double step = std::fabs(axe->scale()->majorStep());
                    track->setLogAxeStep(axe, step, axe->scale()->minorStep());
                }
            }
            scene.host->refresh(true);
        });
        if (direct < 0 || ns < direct)
            direct = ns;
        directWrong += wrongAxes(tracks, round, directWrong ? &unused : &directFirst);
    }

    // No ratio for the opening: the loop reads only the axes, not what the dialog's tabs build
    // from them (records and trees of limits, style, grids, colours and header), so it is no
    // floor of the same work; shown beside it.
    const qint64 beyondForm = rests.at(rests.size() / 2);
    const bool openOk = opening < 200000000;
    const bool applyOk = applying <= 2 * direct;
    std::printf("opening on %d tracks x %d curves (medians): %.2f ms (bound 200 ms): %s; of which %.2f ms build the "
                "form and %.2f ms the tabs (beside: %.2f ms reading the axes alone in a loop; no ratio, not the "
                "same work)\n",
                kTracks, kCurves, double(opening) / 1e6, openOk ? "holds" : "FAILS", double(form) / 1e6,
                double(beyondForm) / 1e6, double(reading) / 1e6);
    std::printf("\"Aplicar\" with every axis changed: %.2f ms against %.2f ms for the same commands made directly "
                "with one redraw (ratio %.2f); bound 2x: %s\n",
                double(applying) / 1e6, double(direct) / 1e6, direct > 0 ? double(applying) / double(direct) : 0.0,
                applyOk ? "holds" : "FAILS");
    std::printf("axes read back against the edit, %d after \"Aplicar\" and %d after the direct commands: %s%s%s\n",
                6 * kTracks * kCurves, 6 * kTracks * kCurves,
                dialogWrong + directWrong == 0 ? "equal" : "DIFFER, ",
                dialogWrong ? qPrintable(QStringLiteral("%1 after \"Aplicar\" (%2) ").arg(dialogWrong).arg(dialogFirst)) : "",
                directWrong ? qPrintable(QStringLiteral("%1 direct (%2)").arg(directWrong).arg(directFirst)) : "");
    if (sink < 0)
        std::printf("%f\n", sink);
    if (dialogWrong + directWrong > 0)
        return 1;
    return openOk && applyOk ? 0 : 2;
}
