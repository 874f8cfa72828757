// An outside lithology code curve mapped through "Mapeamentos de Litologias" into the well
// display's lithology column, then undone (for screenshots):
// lithology_mapping_shot --grab prefix  writes prefix-list.png, prefix-before.png,
// prefix-after.png and prefix-undone.png.
#include "pdmvColumnDisplay.h"

#include "lithologyMappingsListDlg.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "pdmvInit.h"
#include "sglInit.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QListView>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <cstdio>

namespace {
void shot(const QString &prefix, const char *stage)
{
    if (!prefix.isEmpty())
        QApplication::primaryScreen()->grabWindow(0).save(prefix + QLatin1Char('-') + QLatin1String(stage) + ".png");
}
} // namespace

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
    const QString prefix = grab > 0 && grab + 1 < args.size() ? args.at(grab + 1) : QString();

    PdmvColumnWell w;
    const PdmSharedCurveGroup las = w.intervalGroup(QStringLiteral("LAS"), {100, 160, 200, 260, 320}, {160, 200, 260, 320, 400});
    const PdmSharedCurve source = w.numericCurve(las, QStringLiteral("LITO"), QStringLiteral("lithologyexternaldata"),
                                                 {31, 12, 40, 7, 31});
    // The fixture's catalogue holds only the semantics asked for: the ids' one too.
    w.semantic(QStringLiteral("lithologyinternalcode"));
    LithologyManager lithology(&w.project.dm);
    lithology.setLithologies(pdmvColumnLithologies());
    lithology.setMapping(QStringLiteral("Campo Sul"), {{"31", 1}, {"12", 5}, {"40", 3}, {"7", 7}});
    lithology.setMapping(QStringLiteral("Bacia Norte"), {{"31", 2}});
    lithology.updatePatterns();

    PdmvColumnDisplay d;
    const auto build = [&]() {
        d.reset();
        if (!d.build(w, {"DepthTrack", "LitoTrack"}, 90, 410, QSize(360, 700), &error))
            std::fprintf(stderr, "%s\n", qPrintable(error));
        d.canvas->move(10, 10);
        d.render();
    };
    build();
    QString chosen;
    LithologyMappingsListDlg dialog(&chosen, &lithology);
    dialog.move(420, 40);
    QTimer::singleShot(800, [&] {
        shot(prefix, "before");
        // The user picks the second name and presses OK.
        const QModelIndex second = dialog.listView()->model()->index(1, 0);
        dialog.listView()->setCurrentIndex(second);
        emit dialog.listView()->clicked(second);
        QTimer::singleShot(200, [&] {
            shot(prefix, "list");
            emit dialog.buttonBox()->accepted();
        });
    });
    dialog.exec();
    auto *command = new PdmuUndoCommand(QStringLiteral("Mapeamento de litologia"));
    if (!lithology.associateLithologyCurves(source, chosen, false, &error, command, true))
        std::fprintf(stderr, "%s\n", qPrintable(error));
    PdmuUndoManager::instance()->pushCommand(command);
    build();
    QTimer::singleShot(800, [&] {
        shot(prefix, "after");
        PdmuUndoManager::instance()->undoStack()->undo();
        build();
        QTimer::singleShot(800, [&] {
            shot(prefix, "undone");
            if (!prefix.isEmpty())
                QApplication::quit();
        });
    });
    const int rc = app.exec();
    d.reset();
    return rc;
}
