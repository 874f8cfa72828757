// A LAS file of nineteen curves read by the import component's LAS reader and shown from plain
// data with the real display script at 96 dpi: a golden, the depth labels at the rows their
// depths map to, and every curve drawn inside its own track.
#include "goldenImage.h"

#include "lasFile.h"
#include "lasImportRunner.h"
#include "luaEnv.h"
#include "luaRef.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmInit.h"
#include "pdmProject.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvToolkitLua.h"
#include "pdmvWellDisplay.h"
#include "sgArea.h"
#include "sgAxe.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sgTransformation.h"

#include <lua.hpp>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTest>

#include <cmath>
#include <memory>

namespace {
// Pixels clearly green (the first log colour, antialiased or not) in the rectangle.
int tstCountGreen(const QImage &image, const QRect &rect)
{
    int n = 0;
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.green() > c.red() + 40 && c.green() > c.blue() + 40)
                ++n;
        }
    }
    return n;
}

int tstCountDark(const QImage &image, const QRect &rect)
{
    int n = 0;
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 110)
                ++n;
        }
    }
    return n;
}
} // namespace

class TstPdmvCreateRender : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void lasWellFromPlainData();

private:
    // The area of track i (from 1) in image pixels.
    QRect trackRect(PdmvWellDisplay *display, int i, int imageHeight);
};

void TstPdmvCreateRender::initTestCase()
{
    QString message;
    QVERIFY2(PdmInit(QStringLiteral(ZORNA_CONFIG_DIR), nullptr, false, false, &message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

void TstPdmvCreateRender::cleanupTestCase()
{
    PdmuUndoManager::instance()->clear();
    PdmClose();
}

QRect TstPdmvCreateRender::trackRect(PdmvWellDisplay *display, int i, int imageHeight)
{
    LuaEnv *env = display->displayTable()->env();
    LuaStackGuard guard(env);
    QString error;
    if (!display->displayTable()->callMethodWith("track", {i}, 2, &error))
        return QRect();
    lua_State *L = env->state();
    lua_getfield(L, -2, "plotArea");
    SgArea *area = pdmvToolkit<SgArea>(L, -1, "SgArea");
    if (!area)
        return QRect();
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    area->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    // Device rows grow upwards from the image's bottom row.
    return QRect(QPoint(x1, imageHeight - 1 - y2), QPoint(x2, imageHeight - 1 - y1));
}

void TstPdmvCreateRender::lasWellFromPlainData()
{
    auto dm = std::make_unique<PdmDataManager>();
    QString error;
    QVERIFY2(dm->semanticManager()->loadDefaultDatabase(false, &error), qPrintable(error));
    PdmSharedProject project = dm->createShared(new PdmProject());
    const QString path = QStringLiteral(ZORNA_TEST_DATA "/pdmv/twentyCurves.las");
    QFile source(path);
    QVERIFY(source.open(QIODevice::ReadOnly));
    LasFile las(path);
    las.setContent(source.readAll());
    las.parse(true, false, dm->semanticManager());
    las.readData();
    las.buildCurves();
    LasImportRunner runner(dm.get(), project, nullptr);
    const QList<const LasFile *> files{&las};
    std::unique_ptr<PdmuUndoCommand> command(runner.run(files, {{las.fileName(), QStringLiteral("LAS-1")}},
                                                        LasImportRunner::defaultSelection(files), ImportOptions()));
    QVERIFY(command);
    const PdmSharedWell well = project->wellByName(QStringLiteral("LAS-1"), &error);
    QVERIFY2(well, qPrintable(error));

    PdmvCanvas canvas;
    canvas.resize(3000, 640);
    PdmvGraphic host(&canvas);
    const QSharedPointer<PdmvWellDisplay> display = host.createWellDisplay(
        well, {}, {}, project, dm.get(), nullptr, nullptr, QString(), &error);
    QVERIFY2(display, qPrintable(error));
    QCOMPARE(display->curves().size(), 19);
    QCOMPARE(display->numTracks(), 20);
    host.graphic()->painter()->setResolution(96, 96);
    // Labels every 20 m, so that the probes know where they are (the axis runs downwards).
    SgAxe *master = display->masterAxe();
    QVERIFY(master);
    master->setStep(-20, -5);
    canvas.show();
    host.relayout();
    QApplication::processEvents();
    canvas.repaint();
    const QImage image = host.graphic()->painter()->screenImage()->convertToFormat(QImage::Format_RGB32);
    QVERIFY2(ZornaTest::compareWithGolden(image, QStringLiteral(ZORNA_TEST_DATA "/pdmv/lasTwentyCurves.png"), &error,
                                          24, 0.01),
             qPrintable(error));

    // The depth window is the data's, 1000-1099.5 m; rows follow the plot areas.
    double low = 0, high = 0;
    master->limits(&low, &high);
    QCOMPARE(std::min(low, high), 1000.0);
    QCOMPARE(std::max(low, high), 1099.5);
    const QRect depth = trackRect(display.data(), 1, image.height());
    QVERIFY(depth.width() > 30 && depth.height() > 300);
    const auto rowOf = [&](double d) {
        return depth.top() + int(std::lround((d - 1000.0) / 99.5 * (depth.bottom() - depth.top())));
    };
    const int left = depth.left() + depth.width() / 4, right = depth.right() - depth.width() / 4;
    for (double d : {1020.0, 1040.0, 1060.0, 1080.0}) {
        QVERIFY2(tstCountDark(image, QRect(QPoint(left, rowOf(d) - 4), QPoint(right, rowOf(d) + 4))) > 5,
                 qPrintable(QStringLiteral("label %1 at row %2").arg(d).arg(rowOf(d))));
        QCOMPARE(tstCountDark(image, QRect(QPoint(left, rowOf(d + 10) - 2), QPoint(right, rowOf(d + 10) + 2))), 0);
    }
    // Each curve is the first of its track, in the first log colour, and stays inside it.
    int inside = 0;
    QRect all = depth;
    for (int t = 2; t <= 20; ++t) {
        const QRect plot = trackRect(display.data(), t, image.height());
        QVERIFY(plot.left() >= all.right() - 1);
        const int n = tstCountGreen(image, plot.adjusted(0, 0, -1, 0));
        QVERIFY2(n > 50, qPrintable(QStringLiteral("track %1: %2 in %3,%4 %5x%6").arg(t).arg(n).arg(plot.x()).arg(plot.y()).arg(plot.width()).arg(plot.height())));
        inside += n;
        all = all.united(plot);
    }
    const QRect band(QPoint(0, depth.top()), QPoint(image.width() - 1, depth.bottom()));
    QCOMPARE(tstCountGreen(image, band), inside);
}

QTEST_MAIN(TstPdmvCreateRender)
#include "tst_pdmvCreateRender.moc"
