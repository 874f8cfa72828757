// The pixel editor of patterns and the pattern list model: zoom fitting, the grid, the five
// tools, resizing, and the rows and swatches per location.
#include "lithologyCatalogueFixture.h"
#include "lithologyManagerBase.h"
#include "lithologyPatternEditor.h"
#include "lithologyPatternModel.h"

#include <QSignalSpy>
#include <QTest>

// Each test builds its own editor and sends mouse presses to it without showing it. Positions are
// widget pixels: at zoom 16 a press at (20, 5) hits image pixel (1, 0). Tools are chosen by number
// through setDrawMode(): 0 paints, 1 draws lines, 2 fills, 3 paints with the buttons swapped and 4
// picks a colour.
class TstLithologyPatternEditor : public QObject
{
    Q_OBJECT
private slots:
    void zoomFitting_data();
    void zoomFitting();
    void sizeHint();
    void gridAndCells_data();
    void gridAndCells();
    void paintAndSwappedPaint();
    void lineIncludesBothEnds();
    void floodFill();
    void pickIsOpaque();
    void resizing();
    void colourSignalsAlwaysFire();
    void modelRowsByLocation();
};

void TstLithologyPatternEditor::zoomFitting_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("after");
    QTest::newRow("16x16 from 16") << 16 << QSize(16, 16) << 16;
    // Zoom times side is the size on screen. At 16 this image would take 768 pixels, so setImage()
    // lowers the zoom to 6, which gives 288.
    QTest::newRow("48x48 from 16") << 16 << QSize(48, 48) << 6;
    // Small images are enlarged: 16 * 6 = 96 grows to 16 * 10 = 160.
    QTest::newRow("16x16 from 6") << 6 << QSize(16, 16) << 10;
    QTest::newRow("48x48 from 2") << 2 << QSize(48, 48) << 4;
    // Growth ends at 16, even though the image then covers only 32 pixels.
    QTest::newRow("2x2 from 1") << 1 << QSize(2, 2) << 16;
    // 64 by 640 on screen: one long side alone does not bring the zoom down.
    QTest::newRow("4x40 from 16") << 16 << QSize(4, 40) << 16;
}

void TstLithologyPatternEditor::zoomFitting()
{
    QFETCH(int, before);
    QFETCH(QSize, size);
    QFETCH(int, after);
    LithologyPatternEditor editor(nullptr, Qt::black, Qt::white, before, 16, 16);
    // Given without an alpha channel on purpose, so the format check below proves that setImage()
    // converts.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    editor.setImage(image);
    QCOMPARE(editor.zoomFactor(), after);
    QCOMPARE(editor.image().format(), QImage::Format_ARGB32);
}

void TstLithologyPatternEditor::sizeHint()
{
    LithologyPatternEditor editor;
    // 16 * 16 plus one pixel for the grid line that closes the last cell. At zoom 2 there is no
    // grid, so the hint is exactly 2 * 16 = 32.
    QCOMPARE(editor.sizeHint(), QSize(257, 257));
    editor.setZoomFactor(2);
    QCOMPARE(editor.sizeHint(), QSize(32, 32));
    // Zero is raised to 1, the smallest zoom.
    editor.setZoomFactor(0);
    QCOMPARE(editor.zoomFactor(), 1);
}

void TstLithologyPatternEditor::gridAndCells_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("grid");
    QTest::newRow("zoom 2: full cells, no grid") << 2 << false;
    // The grid line takes one pixel of each cell, so a cell of 3 keeps 2x2 pixels of colour.
    QTest::newRow("zoom 3: grey grid, 2x2 cells") << 3 << true;
}

void TstLithologyPatternEditor::gridAndCells()
{
    QFETCH(int, zoom);
    QFETCH(bool, grid);
    LithologyPatternEditor editor(nullptr, Qt::black, Qt::white, zoom, 4, 4);
    QImage red(4, 4, QImage::Format_ARGB32);
    red.fill(Qt::red);
    editor.setZoomFactor(zoom);
    // Setting the image would fit the zoom; paint through the public tools instead.
    editor.setBgColor(Qt::red);
    // Fills the image with the background colour set above, which makes every cell red without
    // touching the zoom.
    editor.clearImage();
    // The widget is never shown, so no layout gives it a size; render() needs one that covers all
    // cells.
    editor.resize(editor.sizeHint());
    QImage shot(editor.size(), QImage::Format_ARGB32);
    // White is neither the grid nor the cell colour, so an area that was not painted can't pass
    // for either.
    shot.fill(Qt::white);
    editor.render(&shot);
    // The grid line runs along the top and left edge of a cell. At zoom 2 the same pixel already
    // belongs to the red cell.
    QCOMPARE(QColor(shot.pixel(0, 0)) == QColor(Qt::gray), grid);
    QCOMPARE(QColor(shot.pixel(1, 1)), QColor(Qt::red));
    QCOMPARE(QColor(shot.pixel(zoom - 1, zoom - 1)), QColor(Qt::red));
    // The first column of the second cell: x = 3 is a grid line at zoom 3, while x = 2 is plain
    // cell colour at zoom 2.
    QCOMPARE(QColor(shot.pixel(zoom, 1)) == QColor(Qt::gray), grid);
}

void TstLithologyPatternEditor::paintAndSwappedPaint()
{
    LithologyPatternEditor editor(nullptr, Qt::black, Qt::white, 16, 16, 16);
    QSignalSpy painting(&editor, &LithologyPatternEditor::mousePainting);
    QTest::mousePress(&editor, Qt::LeftButton, Qt::NoModifier, QPoint(20, 5));
    QCOMPARE(QColor(editor.image().pixel(1, 0)), QColor(Qt::black));
    QCOMPARE(painting.count(), 1);
    editor.setDrawMode(3);
    QTest::mousePress(&editor, Qt::RightButton, Qt::NoModifier, QPoint(40, 5));
    QCOMPARE(QColor(editor.image().pixel(2, 0)), QColor(Qt::black));
    // This pixel turned black above, so finding it white proves that the left button now paints
    // with the background colour.
    QTest::mousePress(&editor, Qt::LeftButton, Qt::NoModifier, QPoint(20, 5));
    QCOMPARE(QColor(editor.image().pixel(1, 0)), QColor(Qt::white));
    // Outside the image nothing is painted and nothing is said.
    painting.clear();
    // 1000 / 16 gives column 62, far outside the 16 columns.
    QTest::mousePress(&editor, Qt::LeftButton, Qt::NoModifier, QPoint(1000, 5));
    QCOMPARE(painting.count(), 0);
}

void TstLithologyPatternEditor::lineIncludesBothEnds()
{
    LithologyPatternEditor editor(nullptr, Qt::black, Qt::white, 16, 16, 16);
    editor.setDrawMode(1);
    // The first press of a line only marks its start, but that pixel is painted at once, hence the
    // count of 1 below.
    QTest::mousePress(&editor, Qt::LeftButton, Qt::NoModifier, QPoint(1 * 16 + 3, 1 * 16 + 3));
    int black = 0;
    for (int x = 0; x < 16; ++x)
        for (int y = 0; y < 16; ++y)
            black += QColor(editor.image().pixel(x, y)) == QColor(Qt::black) ? 1 : 0;
    QCOMPARE(black, 1);
    QTest::mousePress(&editor, Qt::LeftButton, Qt::NoModifier, QPoint(7 * 16 + 3, 4 * 16 + 3));
    // From (1, 1) to (7, 4) the line rises one row per two columns, so it passes exactly through
    // (3, 2) and (5, 3). The columns between fall on half rows, where rounding may go either way,
    // so they are only counted.
    for (const QPoint &p : {QPoint(1, 1), QPoint(7, 4), QPoint(3, 2), QPoint(5, 3)})
        QVERIFY2(QColor(editor.image().pixel(p)) == QColor(Qt::black), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    black = 0;
    for (int x = 0; x < 16; ++x)
        for (int y = 0; y < 16; ++y)
            black += QColor(editor.image().pixel(x, y)) == QColor(Qt::black) ? 1 : 0;
    // One pixel for each column from 1 to 7, with both ends included.
    QCOMPARE(black, 7);
}

void TstLithologyPatternEditor::floodFill()
{
    LithologyPatternEditor editor(nullptr, Qt::black, Qt::white, 16, 16, 16);
    // A vertical black wall at x = 8 splits the image.
    for (int y = 0; y < 16; ++y)
        QTest::mousePress(&editor, Qt::LeftButton, Qt::NoModifier, QPoint(8 * 16 + 2, y * 16 + 2));
    editor.setDrawMode(2);
    editor.setFgColor(Qt::blue);
    QTest::mousePress(&editor, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    // The corner farthest from the press on the left side of the wall: the fill reaches all
    // connected pixels.
    QCOMPARE(QColor(editor.image().pixel(7, 15)), QColor(Qt::blue));
    // Beyond the wall nothing may change, and the wall itself keeps its colour.
    QCOMPARE(QColor(editor.image().pixel(9, 0)), QColor(Qt::white));
    QCOMPARE(QColor(editor.image().pixel(8, 3)), QColor(Qt::black));
    // The same colour again: nothing to do.
    QSignalSpy painting(&editor, &LithologyPatternEditor::mousePainting);
    QTest::mousePress(&editor, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QCOMPARE(painting.count(), 0);
    // A half-transparent pixel filled with its own colour stays as it is.
    editor.setDrawMode(0);
    editor.setFgColor(QColor(255, 0, 0, 128));
    // Puts a half-transparent red pixel at (15, 0), with white all around it.
    QTest::mousePress(&editor, Qt::LeftButton, Qt::NoModifier, QPoint(15 * 16 + 2, 2));
    editor.setDrawMode(2);
    QTest::mousePress(&editor, Qt::LeftButton, Qt::NoModifier, QPoint(15 * 16 + 2, 2));
    // Read from the raw pixel, because building a QColor from a QRgb ignores the alpha and sets it
    // to 255.
    QCOMPARE(qAlpha(editor.image().pixel(15, 0)), 128);
    // The neighbour is still white, so the fill did not spread from the pixel either.
    QCOMPARE(QColor(editor.image().pixel(14, 0)), QColor(Qt::white));
}

void TstLithologyPatternEditor::pickIsOpaque()
{
    LithologyPatternEditor editor(nullptr, QColor(0, 255, 0, 100), Qt::white, 16, 16, 16);
    // Paints pixel (0, 0) with alpha 100, so the picking below has something transparent to read.
    QTest::mousePress(&editor, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    editor.setDrawMode(4);
    QSignalSpy bg(&editor, &LithologyPatternEditor::bgColorChanged);
    QTest::mousePress(&editor, Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
    // The right button picks into the background colour. The picked colour keeps its red, green
    // and blue, but its alpha goes from 100 to 255.
    QCOMPARE(editor.bgColor(), QColor(0, 255, 0, 255));
    QCOMPARE(bg.count(), 1);
    // Column 56 is outside the image; picking there yields opaque white instead of leaving the
    // colour unchanged.
    QTest::mousePress(&editor, Qt::LeftButton, Qt::NoModifier, QPoint(900, 2));
    QCOMPARE(editor.fgColor(), QColor(255, 255, 255));
}

void TstLithologyPatternEditor::resizing()
{
    LithologyPatternEditor editor(nullptr, QColor(255, 0, 0, 128), Qt::white, 16, 16, 16);
    QTest::mousePress(&editor, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    editor.widthChanged(20);
    QCOMPARE(editor.image().size(), QSize(20, 16));
    QCOMPARE(QColor(editor.image().pixel(19, 0)), QColor(Qt::white));
    // fromRgba() keeps the alpha of the pixel. The plain QColor constructor would report 255 in
    // any case, and the next check would prove nothing.
    const QColor blended = QColor::fromRgba(editor.image().pixel(0, 0));
    QCOMPARE(blended.alpha(), 255);
    QCOMPARE(blended.red(), 255);
    // Resizing flattens the old pixels onto white: red at alpha 128 leaves 255 - 128 = 127 of the
    // white in green. The range allows for rounding.
    QVERIFY(blended.green() > 120 && blended.green() < 135);
    // Each side stays at 2 pixels or more, whatever is asked for.
    editor.widthChanged(1);
    QCOMPARE(editor.image().width(), 2);
    editor.heightChanged(1);
    QCOMPARE(editor.image().height(), 2);
}

void TstLithologyPatternEditor::colourSignalsAlwaysFire()
{
    LithologyPatternEditor editor;
    // Attached after construction, so only the call below is counted.
    QSignalSpy fg(&editor, &LithologyPatternEditor::fgColorChanged);
    editor.setFgColor(Qt::black);
    QCOMPARE(fg.count(), 1);
}

void TstLithologyPatternEditor::modelRowsByLocation()
{
    LithologyManagerBase catalogue;
    lithologyFillCatalogue(&catalogue);
    auto *system = new LithologyPattern(QStringLiteral("s"), false);
    system->setLocation(LithologyManagerBase::locationText(LithologyManagerBase::systemLocation));
    catalogue.addPattern(system, true);
    catalogue.addPattern(new LithologyPattern(QStringLiteral("r"), true), true);
    catalogue.addPattern(new LithologyPattern(QStringLiteral("nowhere"), false), true);
    const QStringList locations{QStringLiteral("todos"),
                                LithologyManagerBase::locationText(LithologyManagerBase::systemLocation),
                                LithologyManagerBase::locationText(LithologyManagerBase::projectLocation),
                                LithologyManagerBase::locationText(LithologyManagerBase::userLocation)};
    QList<int> counts{4, 1, 2, 0};
    LithologyPatternModel model(nullptr, catalogue, counts, locations);
    // Sorted by name and not in the order of adding, which makes row 3 the system pattern "s" and
    // row 0 "nowhere".
    QCOMPARE(model.patternNames(), (QStringList{QStringLiteral("nowhere"), QStringLiteral("p"), QStringLiteral("q"),
                                                QStringLiteral("s")}));
    QCOMPARE(model.rowCount(), 4);
    const QPixmap swatch = model.data(model.index(3), Qt::DecorationRole).value<QPixmap>();
    QCOMPARE(swatch.size(), QSize(40, 30));
    // The corner pixel tells the two swatches apart: dark blue for the system pattern, fully
    // transparent for the one without a location.
    QCOMPARE(swatch.toImage().pixelColor(0, 0), QColor(QStringLiteral("darkblue")));
    QCOMPARE(model.data(model.index(0), Qt::DecorationRole).value<QPixmap>().toImage().pixelColor(0, 0).alpha(), 0);
    // Takes an index into locations; 2 is the project, which holds just "p" and "q".
    model.locationChanged(2);
    QCOMPARE(model.patternNames(), (QStringList{QStringLiteral("p"), QStringLiteral("q")}));
    QCOMPARE(model.data(model.index(0)).toString(), QStringLiteral("p"));
    // Only two rows are left, so index(5) is invalid and data() must answer with an empty
    // QVariant.
    QVERIFY(!model.data(model.index(5)).isValid());
    QVERIFY(!model.data(model.index(0), Qt::ToolTipRole).isValid());
}

QTEST_MAIN(TstLithologyPatternEditor)
#include "tst_lithologyPatternEditor.moc"
