// The synthetic well of the column tests in a single-well display (depth, marker, layer, IHC,
// lithology and biostratigraphy columns) beside the lithology curve chooser the lithology column
// opens when the well has more than one lithology curve (for screenshots):
// pdmv_columns_shot [--grab out.png]. Without --grab the windows stay open.
#include "pdmvColumnDisplay.h"

#include "pdmvInit.h"
#include "pdmvLithologyCurveDlg.h"
#include "pdmvLitoTrack.h"
#include "sglInit.h"

#include <QApplication>
#include <QComboBox>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QString error;
    if (!zornaTestInitUnits(&error) || !PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    SglInit();
    const QStringList args = QApplication::arguments();
    const int grab = int(args.indexOf(QStringLiteral("--grab")));
    const QString out = grab > 0 && grab + 1 < args.size() ? args.at(grab + 1) : QString();

    PdmvColumnWell w;
    pdmvColumnSynthetic(w);
    // A second lithology curve, in another group: the column asks which one to show.
    const PdmSharedCurveGroup cuttings =
        w.intervalGroup(QStringLiteral("CALHA"), {100, 160, 240, 320}, {160, 240, 320, 400});
    w.numericCurve(cuttings, QStringLiteral("LITO_CALHA"), QStringLiteral("LithologyInternalCode"), {2, 4, 6, 8});
    LithologyManager lithology(&w.project.dm);
    lithology.setLithologies(pdmvColumnLithologies());
    lithology.updatePatterns();
    // The display is built with the first candidate; the chooser is shown open beside it.
    QList<PdmSharedCurve> candidates;
    PdmvLitoTrack::setCurveChooser([&](const QList<PdmSharedCurve> &found, PdmId *chosen) {
        candidates = found;
        *chosen = found.first()->id();
        return true;
    });
    PdmvColumnDisplay d;
    if (!d.build(w, {"DepthTrack", "MarkerTrack", "LayerTrack", "IhcTrack", "LitoTrack", "BioStratTrack"}, 90, 410,
                 QSize(720, 760), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    PdmvLitoTrack::setCurveChooser(PdmvLitoTrack::CurveChooser());
    d.canvas->move(10, 10);
    d.render();
    PdmvLithologyCurveDlg dialog(candidates);
    dialog.move(760, 40);
    dialog.show();
    QTimer::singleShot(500, [&] { dialog.combo()->showPopup(); });
    if (!out.isEmpty()) {
        QTimer::singleShot(1500, [&] {
            QApplication::primaryScreen()->grabWindow(0).save(out);
            QApplication::quit();
        });
    }
    const int rc = app.exec();
    d.reset();
    return rc;
}
