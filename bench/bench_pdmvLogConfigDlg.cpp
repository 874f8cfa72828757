// "Configuração de perfis" on a well display of 20 log tracks of 5 curves each (100 value axes):
// opening the dialog against reading the same axes in a plain loop, and "Aplicar" with every
// axis changed (title and fixed limits) against the same track commands made directly (title,
// limits and the step that follows them), each with one redraw. Bounds: opening < 200 ms and within 3x its loop; applying within 2x.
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
    }
    const qint64 direct = benchBestOf(6, [&]() {
        ++round;
        for (int t = 0; t < tracks.size(); ++t) {
            const QSharedPointer<PdmvLogTrack> &track = tracks.at(t);
            for (int i = 0; i < track->numYAxes(); ++i) {
                SgAxe *axe = track->yAxe(i);
                track->setLogAxeTitle(axe, QStringLiteral("L%1_%2_%3").arg(t + 2).arg(i).arg(round));
                track->setLogAxeLimits(axe, round % 2, 150 + round % 2);
                // New limits bring the step along, as the dialog writes it.
                const double step = std::fabs(axe->scale()->majorStep());
                track->setLogAxeStep(axe, step, axe->scale()->minorStep());
            }
        }
        scene.host->refresh(true);
    });

    // The reading and the tree, past the form's own building, against the plain loop.
    const qint64 beyondForm = rests.at(rests.size() / 2);
    const bool openOk = opening < 200000000 && beyondForm <= 3 * reading;
    const bool applyOk = applying <= 2 * direct;
    std::printf("opening on %d tracks x %d curves (medians): %.2f ms (bound 200 ms), of which %.2f ms build the form; the "
                "rest, %.2f ms, against %.2f ms for reading the axes in a loop (ratio %.2f, bound 3x): %s\n",
                kTracks, kCurves, double(opening) / 1e6, double(form) / 1e6, double(beyondForm) / 1e6,
                double(reading) / 1e6, reading > 0 ? double(beyondForm) / double(reading) : 0.0,
                openOk ? "hold" : "FAIL");
    std::printf("\"Aplicar\" with every axis changed: %.2f ms against %.2f ms for the same commands made directly "
                "with one redraw (ratio %.2f); bound 2x: %s\n",
                double(applying) / 1e6, double(direct) / 1e6, direct > 0 ? double(applying) / double(direct) : 0.0,
                applyOk ? "holds" : "FAILS");
    if (sink < 0)
        std::printf("%f\n", sink);
    return openOk && applyOk ? 0 : 2;
}
