// "Aplicar a todos" of "Configuração de perfis" on a multi-well display of 10 wells: a new title
// of GR's axis and a new background of its column carried from the first well to the nine
// others, against ten single-well "Aplicar" presses that make the same edit in each well, in
// alternate rounds of the same run. Bound: within 1.5x of the ten single applies. After each, every
// well's GR axis title and column background are read back against the edit.
#include "benchOutputC.h"
#include "benchPdmvWells.h"
#include "benchTiming.h"

#include "pdmvGraphic.h"
#include "pdmvLogConfigDlg.h"
#include "pdmvLogTrack.h"
#include "sgAxe.h"
#include "sgBrush.h"
#include "sgPlotArea.h"
#include "sgStyle.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvScrollCanvas.h"
#include "qtColorPicker.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const int kWells = 10;

// The GR axis and the GR column of the dialog's current well get this round's values.
void edit(PdmvLogConfigDlg &dialog, int round)
{
    QTreeWidget *limits = dialog.limitsTree;
    for (int c = 1; c < limits->topLevelItemCount(); ++c) {
        QTreeWidgetItem *column = limits->topLevelItem(c);
        if (column->childCount() > 0 && column->child(0)->text(0).startsWith(QLatin1String("GR"))) {
            limits->setCurrentItem(column->child(0));
            break;
        }
    }
    dialog.limitsTitleLed->setText(QStringLiteral("GR %1").arg(round));
    QTreeWidget *colors = dialog.colorsTree;
    for (int c = 0; c < colors->topLevelItemCount(); ++c) {
        if (colors->topLevelItem(c)->text(0).contains(QLatin1String("[GR"))) {
            colors->setCurrentItem(colors->topLevelItem(c));
            break;
        }
    }
    dialog.colorsColumnBackgroundPkr->setCurrentColor(round % 2 ? QColor(200, 220, 255) : QColor(255, 240, 200));
    dialog.applyBtn->setEnabled(true);
}

// The wells whose GR column shows this round's title and background.
int edited(const QSharedPointer<PdmvMultiWellDisplay> &display, int round)
{
    const QColor background = round % 2 ? QColor(200, 220, 255) : QColor(255, 240, 200);
    const std::string title = QStringLiteral("GR %1").arg(round).toStdString();
    int count = 0;
    for (int w = 0; w < display->numWells(); ++w) {
        const QSharedPointer<PdmvLogTrack> track = display->track(w, 1).objectCast<PdmvLogTrack>();
        count += track && benchSpoilt(0) == 0 && track->yAxe(0)->nameExt() == title
                         && track->plotArea()->style()->brush()->fgColor().toQColor() == background
                     ? 1
                     : 0;
    }
    return count;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!benchPdmvStart())
        return 1;
    const PdmSharedProject root(new PdmProject(PdmId()));
    std::vector<PdmvTstWell> wells;
    QList<PdmSharedWell> list;
    QList<PdmSharedCurve> all;
    PdmDataManager *dm = benchPdmvWells(kWells, root, &wells, &list, &all);
    QList<PdmSharedCurve> curves;
    for (PdmvTstWell &w : wells) {
        // One catalogue of semantics, as in a project: the wells' log tracks correspond.
        w.gr->setSemantic(wells.front().gr->semantic());
        w.rhob->setSemantic(wells.front().rhob->semantic());
        curves << w.gr << w.rhob;
    }
    PdmvScrollCanvas scroll;
    scroll.resize(1600, 900);
    PdmvGraphic host(&scroll);
    QString error;
    const QSharedPointer<PdmvMultiWellDisplay> display =
        host.createMultiWellDisplay(list, {}, curves, {}, {}, {}, QStringLiteral("MultiWellDisplay"), root, dm, nullptr,
                                    QString(), nullptr, nullptr, &error);
    if (!display || display->numWells() != kWells || !host.attachChangeStack(display.data(), &error)) {
        std::fprintf(stderr, "display: %s\n", qPrintable(error));
        return 1;
    }
    int round = 0;
    BenchOutputCheck check;
    QList<qint64> together, single;
    for (int r = 0; r < 5; ++r) {
        ++round;
        {
            PdmvLogConfigDlg dialog(display, list.first(), nullptr, -2, QStringList());
            edit(dialog, round);
            together << benchBestOf(1, [&]() { dialog.applyToAllBtn->click(); });
        }
        check.expect(edited(display, round) == kWells, "\"Aplicar a todos\" edited %d of %d wells",
                     edited(display, round), kWells);
        ++round;
        qint64 sum = 0;
        for (int w = 0; w < kWells; ++w) {
            PdmvLogConfigDlg dialog(display, list.at(w), nullptr, -2, QStringList());
            edit(dialog, round);
            sum += benchBestOf(1, [&]() { dialog.applyBtn->click(); });
        }
        single << sum;
        check.expect(edited(display, round) == kWells, "the single \"Aplicar\" presses edited %d of %d wells",
                     edited(display, round), kWells);
    }
    std::sort(together.begin(), together.end());
    std::sort(single.begin(), single.end());
    const qint64 all10 = together.first();
    const qint64 ten = single.first();
    const double ratio = ten > 0 ? double(all10) / double(ten) : 0.0;
    const bool ok = ratio <= 1.5;
    std::printf("\"Aplicar a todos\" on %d wells (GR title and column background, best of 5): %.1f ms against %.1f ms "
                "for ten single-well \"Aplicar\" presses (ratio %.2f, bound 1.5x): %s\n",
                kWells, double(all10) / 1e6, double(ten) / 1e6, ratio, ok ? "holds" : "FAILS");
    check.report();
    return check.exitCode(ok ? 0 : 2);
}
