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
#include <vector>

namespace {
// Pixels clearly green (the first log colour, antialiased or not) in the rectangle.
int tstCountGreen(const QImage &image, const QRect &rect)
{
    // Pixels pass when green leads both red and blue by more than 40, so white, black and greys,
    // whose channels are equal, do not count. A curve pixel blended with white still does if its
    // tint is strong enough: (200, 255, 200) passes since 255 > 240, while (230, 255, 230) does
    // not.
    int n = 0;
    // Clipping keeps the pixel reads inside the image. A null rectangle, or one wholly outside,
    // leaves nothing to scan and gives 0.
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

// Pixels with a qGray below 110: black text and its darker edges count. Pure green, at 255 * 16 /
// 32 = 127, does not, so a bright green line is not taken for a label.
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

// Each test imports its wells with importLas, draws one with render and measures the image with
// checkLayout, which finds the tracks through trackRect. The display stays in m_display after
// render because the rectangles are asked of it, not read from the image.
class TstPdmvCreateRender : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void lasWellFromPlainData();
    void secondWellFromTemplate();

private:
    PdmSharedWell importLas(const QString &wellName, const QByteArray &gammaRayName);
    // On false, error holds the creation's text, except when the display has no master axis: then
    // it is left as the creation left it.
    bool render(const PdmSharedWell &well, const QString &templatePath, QImage *image, QString *error);
    void checkLayout(const QImage &image);

    // The area of track i (from 1) in image pixels.
    QRect trackRect(PdmvWellDisplay *display, int i, int imageHeight);

    std::unique_ptr<PdmDataManager> m_dm;
    PdmSharedProject m_project;
    // The import commands, owned here until cleanup.
    std::vector<std::unique_ptr<PdmuUndoCommand>> m_commands;
    std::unique_ptr<PdmvCanvas> m_canvas;
    std::unique_ptr<PdmvGraphic> m_host;
    QSharedPointer<PdmvWellDisplay> m_display;
};

void TstPdmvCreateRender::initTestCase()
{
    // A failed check here makes Qt Test skip the test functions, so they can count on both
    // initialisations.
    QString message;
    QVERIFY2(PdmInit(QStringLiteral(ZORNA_CONFIG_DIR), nullptr, false, false, &message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

void TstPdmvCreateRender::cleanupTestCase()
{
    PdmuUndoManager::instance()->clear();
    PdmClose();
}

// Asks the display's own script for track i and converts its plot area to image rows. Failure
// gives a null rectangle, which checkLayout rejects by its size for the depth track and by its
// position or green count for the others.
QRect TstPdmvCreateRender::trackRect(PdmvWellDisplay *display, int i, int imageHeight)
{
    LuaEnv *env = display->displayTable()->env();
    LuaStackGuard guard(env);
    QString error;
    if (!display->displayTable()->callMethodWith("track", {i}, 2, &error))
        return QRect();
    lua_State *L = env->state();
    // The call left two results, so the track, the first of them, is at -2. Its plotArea then goes
    // on top, at -1.
    lua_getfield(L, -2, "plotArea");
    SgArea *area = pdmvToolkit<SgArea>(L, -1, "SgArea");
    if (!area)
        return QRect();
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    // The flip also swaps the two ends: in an image 640 high, device rows 10 to 600 become image
    // rows 39 (640 - 1 - 600) to 629.
    area->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    // Device rows grow upwards from the image's bottom row.
    return QRect(QPoint(x1, imageHeight - 1 - y2), QPoint(x2, imageHeight - 1 - y1));
}

PdmSharedWell TstPdmvCreateRender::importLas(const QString &wellName, const QByteArray &gammaRayName)
{
    QFile source(QStringLiteral(ZORNA_TEST_DATA "/pdmv/twentyCurves.las"));
    if (!source.open(QIODevice::ReadOnly))
        return PdmSharedWell();
    QByteArray text = source.readAll();
    // Padding to five characters keeps the unit in its column: "GRC" becomes "GRC  .GAPI", and
    // "GR" gives back the original line. The leading newline ties the match to the start of a
    // line.
    text.replace("\nGR   .GAPI", "\n" + gammaRayName.leftJustified(5, ' ') + ".GAPI");
    LasFile las(wellName + QStringLiteral(".las"));
    // The text is handed over in memory, so the altered mnemonic needs no file of its own. The
    // name given above serves as the key that maps this file to its well in the import.
    las.setContent(text);
    las.parse(true, false, m_dm->semanticManager());
    las.readData();
    las.buildCurves();
    LasImportRunner runner(m_dm.get(), m_project, nullptr);
    const QList<const LasFile *> files{&las};
    m_commands.emplace_back(runner.run(files, {{las.fileName(), wellName}}, LasImportRunner::defaultSelection(files),
                                       ImportOptions()));
    QString error;
    return m_project->wellByName(wellName, &error);
}

bool TstPdmvCreateRender::render(const PdmSharedWell &well, const QString &templatePath, QImage *image,
                                 QString *error)
{
    m_canvas.reset(new PdmvCanvas);
    m_canvas->resize(3000, 640);
    m_host.reset(new PdmvGraphic(m_canvas.get()));
    m_display = m_host->createWellDisplay(well, {}, {}, m_project, m_dm.get(), nullptr, nullptr, templatePath, error);
    if (!m_display)
        return false;
    // The resolution and the label step are both set before relayout, so that the layout and the
    // drawing that follow use them.
    m_host->graphic()->painter()->setResolution(96, 96);
    // Labels every 20 m, so that the probes know where they are (the axis runs downwards).
    if (!m_display->masterAxe())
        return false;
    m_display->masterAxe()->setStep(-20, -5);
    m_canvas->show();
    m_host->relayout();
    QApplication::processEvents();
    // Paints at once instead of waiting for a paint event, so the image taken next is complete.
    // The caller gets an image of its own, still valid after another render replaces the canvas.
    m_canvas->repaint();
    *image = m_host->graphic()->painter()->screenImage()->convertToFormat(QImage::Format_RGB32);
    return true;
}

void TstPdmvCreateRender::init()
{
    m_dm = std::make_unique<PdmDataManager>();
    QString error;
    QVERIFY2(m_dm->semanticManager()->loadDefaultDatabase(false, &error), qPrintable(error));
    m_project = m_dm->createShared(new PdmProject());
}

void TstPdmvCreateRender::cleanup()
{
    // Users go before what they use: the display, the host made on the canvas, the canvas, then
    // the commands and the undo history, and last the project and the data manager that created
    // it.
    m_display.reset();
    m_host.reset();
    m_canvas.reset();
    m_commands.clear();
    PdmuUndoManager::instance()->clear();
    m_project.reset();
    m_dm.reset();
}

void TstPdmvCreateRender::checkLayout(const QImage &image)
{
    PdmvWellDisplay *display = m_display.data();
    // The depth track and one track for each of the nineteen curves.
    QCOMPARE(display->numTracks(), 20);
    // The depth window is the data's, 1000-1099.5 m; rows follow the plot areas.
    double low = 0, high = 0;
    display->masterAxe()->limits(&low, &high);
    // The axis runs downwards, so its limits are compared by size and not by the order in which
    // they come.
    QCOMPARE(std::min(low, high), 1000.0);
    QCOMPARE(std::max(low, high), 1099.5);
    const QRect depth = trackRect(display, 1, image.height());
    QVERIFY(depth.width() > 30 && depth.height() > 300);
    // Linear from the top row at 1000 m to the bottom row at 1099.5 m. With rows 100 to 500, 1040
    // m falls at 100 + 40 / 99.5 * 400, which rounds to row 261.
    const auto rowOf = [&](double d) {
        return depth.top() + int(std::lround((d - 1000.0) / 99.5 * (depth.bottom() - depth.top())));
    };
    // The middle half of the track, which keeps the probes away from its side edges.
    const int left = depth.left() + depth.width() / 4, right = depth.right() - depth.width() / 4;
    for (double d : {1020.0, 1040.0, 1060.0, 1080.0}) {
        QVERIFY2(tstCountDark(image, QRect(QPoint(left, rowOf(d) - 4), QPoint(right, rowOf(d) + 4))) > 5,
                 qPrintable(QStringLiteral("label %1 at row %2").arg(d).arg(rowOf(d))));
        // Halfway between two labels, as at 1030 m, five rows must hold nothing dark. Labels at a
        // finer step or shifted by half a step would fail here.
        QCOMPARE(tstCountDark(image, QRect(QPoint(left, rowOf(d + 10) - 2), QPoint(right, rowOf(d + 10) + 2))), 0);
    }
    // Each curve is the first of its track, in the first log colour, and stays inside it.
    int inside = 0;
    QRect all = depth;
    for (int t = 2; t <= 20; ++t) {
        const QRect plot = trackRect(display, t, image.height());
        // Tracks follow one another from left to right, with border columns allowed to coincide:
        // after a right edge at 120, a left edge at 119 passes and one at 118 fails.
        QVERIFY(plot.left() >= all.right() - 1);
        // The last column is left out because the next track may begin on it, and its pixels would
        // enter the sum twice.
        const int n = tstCountGreen(image, plot.adjusted(0, 0, -1, 0));
        QVERIFY2(n > 50, qPrintable(QStringLiteral("track %1: %2").arg(t).arg(n)));
        inside += n;
        all = all.united(plot);
    }
    // The whole width of the image over the depth rows. Equality with the sum means that no green
    // lies in the depth track, in the margins or between the plots, so a curve that spills out of
    // its track shows up here.
    const QRect band(QPoint(0, depth.top()), QPoint(image.width() - 1, depth.bottom()));
    QCOMPARE(tstCountGreen(image, band), inside);
}

void TstPdmvCreateRender::lasWellFromPlainData()
{
    const PdmSharedWell well = importLas(QStringLiteral("LAS-1"), "GR");
    QVERIFY(well);
    QImage image;
    QString error;
    QVERIFY2(render(well, QString(), &image, &error), qPrintable(error));
    QCOMPARE(m_display->curves().size(), 19);
    QVERIFY2(ZornaTest::compareWithGolden(image, QStringLiteral(ZORNA_TEST_DATA "/pdmv/lasTwentyCurves.png"), &error,
                                          24, 0.01),
             qPrintable(error));
    checkLayout(image);
}

void TstPdmvCreateRender::secondWellFromTemplate()
{
    const PdmSharedWell first = importLas(QStringLiteral("LAS-1"), "GR");
    // The second well's gamma ray has another mnemonic: the template finds it by its semantic.
    const PdmSharedWell second = importLas(QStringLiteral("LAS-2"), "GRC");
    QVERIFY(first && second);
    QImage plain;
    QString error;
    // The first well drawn from plain data is the reference for the comparisons below.
    QVERIFY2(render(first, QString(), &plain, &error), qPrintable(error));
    QImage image;
    QVERIFY2(render(second, QStringLiteral(ZORNA_TEST_DATA "/pdmv/lasTemplate.lua"), &image, &error),
             qPrintable(error));
    QVERIFY2(ZornaTest::compareWithGolden(image, QStringLiteral(ZORNA_TEST_DATA "/pdmv/lasTemplate.png"), &error, 24,
                                          0.01),
             qPrintable(error));
    checkLayout(image);
    // The same layout and curves right of the depth track (whose labels take the plain data's
    // index format from the semantics): only GR's header title differs.
    const int x = trackRect(m_display.data(), 2, image.height()).left();
    const QRect gr = trackRect(m_display.data(), 7, image.height());
    const int header = gr.top() - 1;
    // From the row just above the plots down to the image's bottom, all tracks right of the depth
    // track: the curves must match pixel for pixel.
    const QRect below(x, header, image.width() - x, image.height() - header);
    QCOMPARE(image.copy(below), plain.copy(below));
    // The header over the gamma ray's track must differ, which proves that the second image shows
    // GRC and is not the first well drawn again.
    const QRect title(gr.left(), 0, gr.width(), header);
    QVERIFY(image.copy(title) != plain.copy(title));
    // The headers of tracks 2 to 6, between the depth track and the gamma ray, carry the same
    // titles in both wells.
    const QRect before(x, 0, gr.left() - x, header);
    QCOMPARE(image.copy(before), plain.copy(before));
}

QTEST_MAIN(TstPdmvCreateRender)
#include "tst_pdmvCreateRender.moc"
