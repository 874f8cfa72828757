// A three-well multi-well viewer with its "Litologia" tool on: the wells get automatic
// lithology profiles, a few intervals are painted through the panel, and one is selected in
// edit mode so that its highlight shows (for screenshots under a virtual display).
//   lithology_panel_shot
#include "displayViewerLitoPanelWidget.h"
#include "displayViewerMultiWellWidget.h"
#include "lithologyManager.h"
#include "lithologyPrompts.h"
#include "lithologyTreeModel.h"
#include "multiWellFixture.h"
#include "pdmInit.h"
#include "pdmSemanticManager.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvLitoTrack.h"
#include "pdmvMultiWellDisplay.h"
#include "projectTreeFixture.h"
#include "sgGraphic.h"
#include "sgPlotArea.h"
#include "zornaTestUnits.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>

#include <cstdio>

namespace {

// Yes to the question about the missing profiles.
class ShotPrompts : public LithologyPrompts
{
public:
    QMessageBox::StandardButton question(QWidget *, const QString &, const QString &, QMessageBox::StandardButtons,
                                         QMessageBox::StandardButton) override
    {
        return QMessageBox::Yes;
    }
};

SgPlotArea *shotArea(DisplayViewerMultiWellWidget *v, const QString &name)
{
    for (SgArea *a : v->graphic()->graphic()->areas()) {
        if (QString::fromStdString(a->name()) == name)
            return dynamic_cast<SgPlotArea *>(a);
    }
    return nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QString message;
    if (!zornaTestInitUnits(&message) || !PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message)) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return 1;
    }
    PdmvGraphic::setWellOrderChooser([](QList<PdmSharedWell> *) {});
    ShotPrompts prompts;
    LithologyPrompts::setInstance(&prompts);
    const std::unique_ptr<ProjectTreeFixture> f = buildProjectTreeFixture(false);
    f->dm->semanticManager()->addSemantic(f->dm->createShared(new PdmSemantic(
        QStringLiteral("Litologia"), PdmSemantic::Number, lithologyInternalCodeTag(), false, false, 0, PdmId())));
    const PdmSharedWell w3 = multiWellFixtureW3(f.get());
    LithologyManager lithologies(f->dm);
    QString error;
    lithologies.loadPatterns(QStringLiteral(ZORNA_CONFIG_DIR "/Patterns"),
                             LithologyManagerBase::locationText(LithologyManagerBase::systemLocation), error);
    lithologies.LithologyManagerBase::loadTable(QStringLiteral(ZORNA_CONFIG_DIR "/lithologyProperties.lua"), error);
    lithologies.treeModel()->rebuild();
    lithologies.updatePatterns();
    // One log per well, so that the three wells and their lithology tracks fit the screen.
    QList<PdmSharedCurve> logs;
    for (const PdmSharedCurve &curve : multiWellFixtureAllCurves({f->w1, f->w2, w3})) {
        if (curve->name() == QLatin1String("GR"))
            logs << curve;
    }
    DisplayViewerMultiWellWidget viewer(f->root, f->dm, f->project->imageManager(), nullptr, &lithologies, QString(),
                                        {f->w1, f->w2, w3}, {}, logs, {}, {}, {});
    viewer.setWindowTitle(QStringLiteral("Visualizador de múltiplos poços"));
    viewer.resize(1200, 760);
    viewer.move(0, 0);
    viewer.show();
    QTimer::singleShot(800, [&]() {
        for (QAction *action : viewer.toolBar()->actions()) {
            if (action->text() == QStringLiteral("Litologia"))
                action->trigger();
        }
        DisplayViewerLitoPanelWidget *panel = viewer.litoPanel();
        if (!panel) {
            std::fprintf(stderr, "no panel\n");
            app.exit(1);
            return;
        }
        const QList<int> ids = lithologies.lithologyMap().keys();
        for (int k = 1; k < qMin(5, int(ids.size())); ++k)
            panel->addLithologyItem(ids.at(k));
        panel->modeButton(1)->click();
        // Clicks land on each well's lithology column, as the tool's own clicks do.
        const auto column = [&viewer](int w) -> SglLitoArea * {
            const auto tracks = viewer.multiWellDisplay()->trackListByType(w - 1, 2);
            auto *lito = tracks.isEmpty() ? nullptr : qobject_cast<PdmvLitoTrack *>(tracks.first().data());
            return lito ? lito->litoArea() : nullptr;
        };
        for (int w = 1; w <= 3; ++w) {
            SgPlotArea *tracks = shotArea(&viewer, QStringLiteral("wellTracks%1").arg(w));
            panel->modeButton(0)->click();
            panel->modeButton(1)->click();
            double depth = 1000 + 40 * w;
            viewer.litoClicked(depth, tracks, column(w));
            for (int step = 0; step < 6; ++step) {
                panel->list()->setCurrentRow((step + w) % panel->list()->count());
                depth += 60 + 20 * ((step + w) % 3);
                viewer.litoClicked(depth, tracks, column(w));
            }
        }
        panel->modeButton(2)->click();
        viewer.litoClicked(1230, shotArea(&viewer, QStringLiteral("wellTracks2")), column(2));
        std::printf("selected row %d\n", panel->selectedRow());
        std::fflush(stdout);
    });
    QTimer::singleShot(8000, &app, &QApplication::quit);
    const int result = app.exec();
    LithologyPrompts::setInstance(nullptr);
    return result;
}
