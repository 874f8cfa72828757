// The image dialogs as a user sees them, one per run, over a small project with pictures on two
// wells: "select" (Seleção de Imagem, information mode, one image chosen), "properties"
// (Propriedades of one image), "limits" (Editar limites da imagem with two marks and the band),
// "edit" (Editar imagem over a stored cut). The window stays up for
// the seconds given so that a screenshot can be taken (xvfb-run ... import -window root).
#include "imageFixture.h"
#include "pdmGroupIndexRef.h"
#include "pdmfmEditImageDlg.h"
#include "pdmfmImagePropertiesDlg.h"
#include "pdmfmSelectImageDlg.h"
#include "pdmfmSelectImageLimitsDlg.h"
#include "pdmuUndoManager.h"
#include "settingsSandbox.h"
#include "zornaTestUnits.h"

#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QTimer>
#include <QTreeWidget>

#include <cstdio>

namespace {

// A scanned log: coloured bands under a depth grid.
QString writeLog(const QString &path, int width, int height)
{
    // QImage leaves the pixels of a new picture unset, so the white fill has to come before the
    // painting.
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // Bands are 30 rows high, one every 40, so 10 white rows show between them. The hue is the
    // start row times 7, wrapped at 360: row 0 gives 0, row 40 gives 280, row 80 gives 560 - 360 =
    // 200. A band that passes the lower edge is clipped.
    for (int y = 0; y < height; y += 40)
        painter.fillRect(0, y, width, 30, QColor::fromHsv((y * 7) % 360, 110, 230));
    painter.setPen(QColor(40, 40, 40));
    for (int x = 0; x < width; x += 50)
        painter.drawLine(x, 0, x, height);
    painter.end();
    // An empty string tells the caller that the file was not written.
    return picture.save(path) ? path : QString();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString which = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("select");
    // A text that is not a number converts to 0, and the window then closes as soon as the event
    // loop runs.
    const int seconds = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 3;
    TestSettingsSandbox sandbox;
    QString message;
    TstImageProject p;
    // The project is opened only once the units are loaded; whichever step fails leaves its reason
    // in message.
    if (!zornaTestInitUnits(&message) || !p.open(&message)) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return 1;
    }
    PdmfmImageManager *images = p.images.get();
    PdmSharedWell w1 = p.dm->createShared(new PdmWell(QStringLiteral("7-RJS-001")));
    PdmSharedWell w2 = p.dm->createShared(new PdmWell(QStringLiteral("3-BRSA-12")));
    p.project->addWell(PdmWellHandle(w1));
    p.project->addWell(PdmWellHandle(w2));
    const QString core = tstImportImage(images, writeLog(p.path(QStringLiteral("testemunho.png")), 300, 600), w1);
    tstImportImage(images, writeLog(p.path(QStringLiteral("perfil.png")), 200, 800), w1);
    tstImportImage(images, writeLog(p.path(QStringLiteral("carta.png")), 400, 300), w2);
    // A null well here: this picture belongs to neither of the two wells.
    tstImportImage(images, writeLog(p.path(QStringLiteral("logotipo.png")), 120, 60), PdmSharedWell());
    // A local copy, so the changes below reach the manager only through setImageProperties. The
    // cut, rows 40 to 560 and columns 20 to 280, lies inside the 300 by 600 picture. Its 520 rows
    // against limits 200 m apart make 2.6 rows per metre.
    PdmfmImageProperties record = images->imageData(core);
    record.upperLimit = 1000;
    record.lowerLimit = 1200;
    record.verticalUnit = Unit(QStringLiteral("m"));
    record.datumVertical = 8;
    record.leftLimit = 0;
    record.rightLimit = 150;
    record.horizontalUnit = Unit(QStringLiteral("gAPI"));
    record.topToPixelCutImage = 40;
    record.baseToPixelCutImage = 560;
    record.leftToPixelCutImage = 20;
    record.rightToPixelCutImage = 280;
    images->setImageProperties(core, record);
    // Empties the undo history, so the dialog does not start with steps left by the preparation
    // above.
    PdmuUndoManager::instance()->clear();

    std::unique_ptr<QDialog> dialog;
    if (which == QLatin1String("properties")) {
        auto *d = new PdmfmImagePropertiesDlg(p.project, images, {images->imageRef(core)});
        d->setupPages();
        dialog.reset(d);
    } else if (which == QLatin1String("limits")) {
        auto *d = new PdmfmSelectImageLimitsDlg(images, images->imageRef(core));
        d->setRelativeVerticalLimits(1000, 1200);
        d->setRelativeHorizontalLimits(0, 150);
        d->setUnits(Unit(QStringLiteral("gAPI")), Unit(QStringLiteral("m")));
        d->setPixelPoints(30, 60, 230, 460);
        // The check box is looked up by object name: renaming it in the dialog still compiles but
        // makes findChild return null here.
        d->findChild<QCheckBox *>(QStringLiteral("viewRegionCheckBox"))->setChecked(true);
        dialog.reset(d);
    } else if (which == QLatin1String("edit")) {
        // Reads the record back from the manager, so the cut stored above must already be there.
        dialog = std::make_unique<PdmfmEditImageDlg>(images, images->imageData(core), core);
    } else {
        // Also taken for an unknown mode name.
        auto *d = new PdmfmSelectImageDlg(p.project, p.dm.get(), images, PdmSharedWell(), true, nullptr, {core});
        d->show();
        // MatchRecursive by itself compares the whole text of the first column, at every depth of
        // the tree. With no match the dialog simply keeps its own current item.
        const QList<QTreeWidgetItem *> items = d->treeWidget->findItems(QStringLiteral("testemunho"), Qt::MatchRecursive);
        if (!items.isEmpty())
            d->treeWidget->setCurrentItem(items.first());
        dialog.reset(d);
    }
    dialog->move(20, 20);
    dialog->show();
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    const int result = app.exec();
    // The dialog goes first, then the undo history, while the project they may refer to is still
    // alive; p is destroyed only when main returns.
    dialog.reset();
    PdmuUndoManager::instance()->clear();
    return result;
}
