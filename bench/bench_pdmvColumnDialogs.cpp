// Cost of the column dialogs of the well displays. "Gerenciar colunas" opened on a multi-well
// display of 10 wells with 20 tracks each (target < 200 ms). A log track inserted with "Aplicar
// em todos os poços" on the 10 wells, against the floor of ten direct addTrack calls and one
// relayout (target within 1.5x). The candidates of "Gerenciar Perfis" on a well of 500 curves
// against a plain loop over the same groups with the same filter (target within 2x), and the
// dialog's opening on it with both tables filled. "Aplicar a todos os poços" of "Configuração de
// camadas" over the layer columns of 10 wells (three sub-columns with widths, SIT and SET made
// in the first; target < 300 ms). The insertion and its floor must leave one more log track in
// every well, the candidates must be the loop's, in its order, and the layer columns the first
// well's (exit 1 otherwise).
#include "benchOutputB.h"
#include "benchPdmvWells.h"
#include "pdmvColumnDisplay.h"
#include "benchTiming.h"

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmHandle.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmSemantic.h"
#include "pdmvCanvas.h"
#include "pdmvCurveDim.h"
#include "pdmvGraphic.h"
#include "pdmvConfigLayerTypes.h"
#include "pdmvLogColumnConfigurationDlg.h"
#include "qtOptionalMessageBox.h"
#include "sglInit.h"
#include "sglMultiColArea.h"
#include "pdmvLogTrack.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvStyleManager.h"
#include "pdmvTrackColumnsConfigurationDlg.h"

#include <QApplication>
#include <QSettings>
#include <QTableWidget>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

const int benchColWells = 10;
const int benchColTracks = 20;
const int benchColRounds = 5;

double benchMs(qint64 ns)
{
    return double(ns) / 1e6;
}

// The candidate filter of "Gerenciar Perfis" as a plain loop.
QList<PdmvCurveDim> benchPlainCandidates(const PdmSharedWell &well, PdmvStyleManager *styles)
{
    QList<PdmvCurveDim> found;
    for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
        const PdmSharedCurveGroup group = handle.data();
        if (!group || !group->loadData())
            continue;
        if (group->objectAttribute(QStringLiteral("Modeling::ModelName")).isValid())
            continue;
        const PdmSharedIndex index = group->index();
        if (!index || index->kind() != PdmIndex::NumericKind || (styles && !styles->isIndexCompatible(index)))
            continue;
        for (const PdmSharedCurve &curve : group->curveList()) {
            const int type = curve->type();
            if (type != PdmCurve::NumericCurveType && type != PdmCurve::ScriptedNumericCurveType
                && type != PdmCurve::MultipleNumericCurveType)
                continue;
            const QString tag = curve->semantic() ? curve->semantic()->tag().toLower() : QString();
            if (tag == QLatin1String("lithologyexternaldata") || tag == QLatin1String("lithologyinternalcode"))
                continue;
            const int dims = type == PdmCurve::MultipleNumericCurveType
                                 ? qMax(1, curve.staticCast<PdmMultipleNumericCurve>()->dimensions())
                                 : 1;
            for (int d = 0; d < dims; ++d)
                found.append(PdmvCurveDim{curve, d});
        }
    }
    return found;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!benchPdmvStart())
        return 1;
    QString error;
    std::vector<PdmvTstWell> wells;
    QList<PdmSharedWell> list;
    QList<PdmSharedCurve> curves;
    const PdmSharedProject root(new PdmProject(PdmId()));
    PdmDataManager *dm = benchPdmvWells(benchColWells, root, &wells, &list, &curves);

    PdmvCanvas canvas;
    canvas.resize(1920, 1080);
    PdmvGraphic host(&canvas);
    const QSharedPointer<PdmvMultiWellDisplay> display = host.createMultiWellDisplay(
        list, {}, curves, {}, {}, {}, QStringLiteral("MultiWellDisplay"), root, dm, nullptr, QString(), nullptr,
        nullptr, &error);
    if (!display) {
        std::fprintf(stderr, "display: %s\n", qPrintable(error));
        return 1;
    }
    for (int w = 0; w < benchColWells; ++w) {
        while (display->numTracks(w) < benchColTracks)
            display->addTrack(w, QStringLiteral("LogTrack"), display->numTracks(w));
    }
    host.relayout();

    // Opening "Gerenciar colunas".
    const qint64 opened = benchBestOf(benchColRounds, [&]() {
        PdmvTrackColumnsConfigurationDlg dialog(display);
    });

    // An insertion in every well, then its floor; the inserted tracks leave untimed.
    auto removeLast = [&]() {
        for (int w = 0; w < benchColWells; ++w)
            display->removeTrack(w, display->numTracks(w) - 1);
    };
    PdmvTrackColumnsConfigurationDlg dialog(display);
    dialog.applyAllChkBox->setChecked(true);
    qint64 inserted = -1;
    qint64 direct = -1;
    BenchOutputCheck check;
    // Every well's number of tracks and the kind of its last one.
    const auto lastTracks = [&]() {
        QStringList shape;
        for (int w = 0; w < benchColWells; ++w) {
            const QSharedPointer<PdmvTrack> last = display->track(w, display->numTracks(w) - 1);
            shape << QStringLiteral("%1 %2").arg(display->numTracks(w)).arg(
                         last && last.objectCast<PdmvLogTrack>() ? QStringLiteral("log") : QStringLiteral("other"));
        }
        return shape.join(QLatin1Char(';'));
    };
    for (int round = 0; round < benchColRounds; ++round) {
        const qint64 one = benchBestOf(1, [&]() { dialog.insertTrackOfKind(QStringLiteral("LogTrack")); });
        QString made = lastTracks();
        if (round == 0)
            benchTamper(made);
        removeLast();
        const qint64 floor = benchBestOf(1, [&]() {
            for (int w = 0; w < benchColWells; ++w)
                display->addTrack(w, QStringLiteral("LogTrack"), display->numTracks(w));
            host.relayout();
        });
        check.expectEqual(made, lastTracks(), "the tracks after the insertion against the floor's");
        check.expect(display->numTracks(benchColWells - 1) == benchColTracks + 1, "one more track in every well");
        removeLast();
        inserted = inserted < 0 ? one : qMin(inserted, one);
        direct = direct < 0 ? floor : qMin(direct, floor);
    }

    // The candidates of a well of 500 curves.
    // 2,000 samples each: the candidates do not read the samples.
    PdmvTstWellOptions bigOptions;
    bigOptions.rows = 2000;
    bigOptions.scripted = false;
    PdmvTstWell big = pdmvTstMakeWell(bigOptions);
    for (int c = int(big.group->curveList().size()); c < 500; ++c)
        pdmvTstAddNumeric(&big, QStringLiteral("K%1").arg(c + 1), QStringLiteral("gAPI"), QString(),
                          [c](double d) { return c + std::sin(d / 30.0); });
    PdmvCanvas bigCanvas;
    bigCanvas.resize(800, 600);
    PdmvGraphic bigHost(&bigCanvas);
    const QSharedPointer<PdmvMultiWellDisplay> bigDisplay =
        bigHost.createMultiWellDisplay({big.well}, {}, {big.gr}, {}, {}, {}, QStringLiteral("MultiWellDisplay"),
                                       PdmSharedProject(), big.dm.get(), nullptr, QString(), nullptr, nullptr, &error);
    QSharedPointer<PdmvLogTrack> log;
    for (const QSharedPointer<PdmvTrack> &track : bigDisplay ? bigDisplay->trackListByTemplate(0, QString())
                                                              : QList<QSharedPointer<PdmvTrack>>()) {
        if (!log)
            log = track.objectCast<PdmvLogTrack>();
    }
    if (!log) {
        std::fprintf(stderr, "no log track on the 500-curve well: %s\n", qPrintable(error));
        return 1;
    }
    bigDisplay->setSelectedWell(0);
    int shown = 0;
    QList<PdmvCurveDim> offered, plainFound;
    const qint64 candidates = benchBestOf(benchColRounds, [&]() {
        offered = PdmvLogColumnConfigurationDlg::candidatesOf(big.well, log.data());
        shown = int(offered.size());
    });
    const qint64 logsOpened = benchBestOf(benchColRounds, [&]() {
        PdmvLogColumnConfigurationDlg logs(bigDisplay, log, false);
    });
    const qint64 plain = benchBestOf(benchColRounds, [&]() {
        plainFound = benchPlainCandidates(big.well, bigDisplay->styleManager());
    });
    check.expect(offered == plainFound && shown >= 500, "the dialog's candidates against the loop's");

    // The layer columns of 10 wells, the first split and marked, the others as built.
    SglInit();
    std::vector<std::unique_ptr<PdmvColumnWell>> columnWells;
    std::vector<std::unique_ptr<PdmvColumnDisplay>> columnDisplays;
    QList<PdmSharedWell> layerWells;
    QList<QSharedPointer<PdmvTrack>> layerTracks;
    for (int w = 0; w < benchColWells; ++w) {
        columnWells.push_back(std::make_unique<PdmvColumnWell>());
        pdmvColumnSynthetic(*columnWells.back());
        columnDisplays.push_back(std::make_unique<PdmvColumnDisplay>());
        if (!columnDisplays.back()->build(*columnWells.back(), {"LayerTrack"}, 100, 400, QSize(200, 600), &error)) {
            std::fprintf(stderr, "layer column: %s\n", qPrintable(error));
            return 1;
        }
        layerWells << columnWells.back()->well;
        layerTracks << columnDisplays.back()->display->track(0);
    }
    // The question answered Yes once and remembered, under a group of this benchmark's own.
    QtOptionalMessageBox::setSettingsGroup(QStringLiteral("bench_pdmvColumnDialogs"));
    QSettings().setValue(QtOptionalMessageBox::settingsKey(QStringLiteral("PDMV_CONFIGLAYERTYPES_APPLYALL")),
                         QStringLiteral("N%1").arg(int(QMessageBox::Yes)));
    qint64 synced = -1;
    for (int round = 0; round < benchColRounds; ++round) {
        PdmvConfigLayerTypes layers(columnDisplays.front()->host.get(), layerWells, 0, layerTracks,
                                    {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        if (round == 0) {
            layers.showSubcolumnsChk->setChecked(true);
            layers.columnsTable->item(0, 3)->setText(QStringLiteral("30"));
            layers.layerOverlapInsideChk->setChecked(true);
            layers.layerOverlapOutsideChk->setChecked(true);
        }
        const qint64 one = benchBestOf(1, [&]() { layers.applyToAllChk->setChecked(true); });
        synced = synced < 0 ? one : qMin(synced, one);
        for (const QSharedPointer<PdmvTrack> &track : std::as_const(layerTracks)) {
            auto *area = static_cast<SglMultiColArea *>(track->plotArea());
            if (!check.expect(area->numColumns() == 3 && area->skipCount() == 2, "every well's layer columns synchronised"))
                break;
        }
    }
    QtOptionalMessageBox::resetMessage(QString());

    std::printf("Gerenciar colunas opened on %d wells x %d tracks: %.1f ms (target < 200 ms)\n", benchColWells,
                benchColTracks, benchMs(opened));
    std::printf("insert in every well: %.1f ms; ten addTrack and one relayout: %.1f ms; ratio %.2f (target <= 1.5)\n",
                benchMs(inserted), benchMs(direct), double(inserted) / double(qMax<qint64>(1, direct)));
    std::printf("candidates of a well of %d: %.2f ms; plain loop: %.2f ms; ratio %.2f (target <= 2)\n", shown,
                benchMs(candidates), benchMs(plain), double(candidates) / double(qMax<qint64>(1, plain)));
    std::printf("Gerenciar Perfis opened on that well (both tables filled): %.1f ms\n", benchMs(logsOpened));
    std::printf("layer columns of %d wells synchronised: %.1f ms (target < 300 ms)\n", benchColWells, benchMs(synced));
    return check.exitCode();
}
