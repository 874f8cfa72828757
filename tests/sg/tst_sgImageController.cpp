// Image controllers: the crop of a picture to its axes' limits, redraws that keep it, the
// logarithmic states, a window that misses the picture, and the area controller.
#include "sgAxe.h"
#include "sgImage.h"
#include "sgImageAreaController.h"
#include "sgImageAxeController.h"
#include "sgTestCanvas.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A picture of 20 columns x 1000 rows: the top half red, the bottom half blue.
QString tstWriteHalves(const QTemporaryDir &dir)
{
    // Picture rows count from the top, so the red half is the one with the higher world y when the
    // picture stands upright.
    QImage picture(20, 1000, QImage::Format_RGB32);
    for (int r = 0; r < 1000; ++r)
        for (int c = 0; c < 20; ++c)
            picture.setPixelColor(c, r, r < 500 ? QColor(Qt::red) : QColor(Qt::blue));
    const QString path = dir.filePath(QStringLiteral("halves.png"));
    picture.save(path);
    return path;
}

// Axes x 0..100 and y as given, and a canvas whose window is those limits.
struct TstCropFixture
{
    // The y limits and the height come first because most tests vary these and leave x at 0 to 100
    // with its default width.
    TstCropFixture(double yMin, double yMax, int h, double xMin = 0, double xMax = 100, int w = 101)
        : x("x", SgAxe::X_AXE, SgAxe::HORIZONTAL, false), y("y", SgAxe::Y_AXE, SgAxe::VERTICAL, false),
          canvas(w, h, xMin, xMax, yMin, yMax)
    {
        x.setLimits(xMin, xMax);
        y.setLimits(yMin, yMax);
    }
    // The halves picture at x 0..100, y ybottom..ytop, with an axis controller on x and y.
    std::unique_ptr<SgImage> picture(const QString &path, double ybottom, double ytop)
    {
        // A null result means the picture could not be read, so callers check it before use.
        auto image = std::make_unique<SgImage>("i");
        if (!image->loadImage(path.toStdString()))
            return nullptr;
        image->setPos(0, 100, ybottom, ytop);
        // The controller works on the fixture's own axes through their addresses and sees later
        // changes of their limits. The fixture must therefore outlive the image, which holds in
        // the tests because the image is declared after it.
        image->setController(new SgImageAxeController(&x, &y, image->width(), image->height()));
        return image;
    }
    // The axes and the canvas window must agree. The constructor gives both the same numbers, and
    // a test that changes one later has to bring the other along.
    SgAxe x, y;
    SgTestCanvas canvas;
};

} // namespace

class TstSgImageController : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void crop_data();
    void crop();
    void unchangedAxesKeepTheCrop();
    void croppedPictureLandsInTheWindow();
    void windowMissingThePicture_data();
    void windowMissingThePicture();
    void logStatus();
    void areaController();

private:
    QTemporaryDir m_dir;
    QString m_path;
};

void TstSgImageController::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_path = tstWriteHalves(m_dir);
}

void TstSgImageController::crop_data()
{
    QTest::addColumn<QVector<double>>("yWindow"); // limits, then canvas height
    QTest::addColumn<QVector<double>>("picture");  // ytop, ybottom, rows
    QTest::addColumn<QVector<double>>("xWindow");  // limits, then canvas width
    QTest::addColumn<QVector<int>>("crop");        // rows start, end, columns start, end
    QTest::addColumn<bool>("vertical");
    // One row per unit, counted from the top at 1000: the upper limit 750 gives the first row 250,
    // the lower limit 250 gives the end row 750.
    QTest::newRow("a quarter off each end") << QVector<double>{250, 750, 501} << QVector<double>{1000, 0, 1000}
                                            << QVector<double>{0, 100, 101} << QVector<int>{250, 750, 0, 100} << false;
    // Limits beyond the picture do not widen the crop, which stays at its 1000 rows.
    QTest::newRow("window holds the picture") << QVector<double>{-100, 1100, 1201} << QVector<double>{1000, 0, 1000}
                                              << QVector<double>{0, 100, 101} << QVector<int>{0, 1000, 0, 100} << false;
    // Ten rows over 1000 units are 100 units each, and the window shows just 20 of them. The crop
    // still keeps one whole row instead of becoming empty.
    QTest::newRow("less than one row inside") << QVector<double>{440, 460, 501} << QVector<double>{1000, 0, 10}
                                              << QVector<double>{0, 100, 101} << QVector<int>{4, 5, 0, 100} << false;
    // The picture's top lies at 0 and its bottom at 1000, so row 0 is at the lower limit and the
    // window 0 to 500 holds the first 500 rows. The flag tells that the part has to be turned
    // over.
    QTest::newRow("upside down") << QVector<double>{0, 500, 501} << QVector<double>{0, 1000, 1000}
                                 << QVector<double>{0, 100, 101} << QVector<int>{0, 500, 0, 100} << true;
    // With 100 columns over 0 to 100, the limits 25 and 75 are the column numbers themselves.
    QTest::newRow("columns cut") << QVector<double>{-100, 1100, 1201} << QVector<double>{1000, 0, 1000}
                                 << QVector<double>{25, 75, 101} << QVector<int>{0, 1000, 25, 75} << false;
}

void TstSgImageController::crop()
{
    QFETCH(QVector<double>, yWindow);
    QFETCH(QVector<double>, picture);
    QFETCH(QVector<double>, xWindow);
    QFETCH(QVector<int>, crop);
    QFETCH(bool, vertical);
    TstCropFixture f(yWindow[0], yWindow[1], int(yWindow[2]), xWindow[0], xWindow[1], int(xWindow[2]));
    SgImageAxeController c(&f.x, &f.y, 100, int(picture[2]));
    // The crop is worked out from numbers alone, so no picture is loaded. The order is rows,
    // columns, top, bottom, left, right.
    c.updateCrop(f.canvas.painter.get(), int(picture[2]), 100, picture[0], picture[1], 0, 100);
    int r0 = 0, r1 = 0, c0 = 0, c1 = 0;
    c.cropRect(&r0, &r1, &c0, &c1);
    QCOMPARE(QVector<int>({r0, r1, c0, c1}), crop);
    QVERIFY(c.cropVisible());
    QCOMPARE(c.verticalFlag(), vertical);
    QVERIFY(!c.horizontalFlag());
    double xl = 0, xh = 0, yh = 0, yl = 0;
    // The high y comes before the low one in this call. The result is the axes' limits, even where
    // they reach beyond the picture, as with -100 to 1100.
    c.window(&xl, &xh, &yh, &yl);
    QCOMPARE(QVector<double>({xl, xh, yl, yh}), QVector<double>({xWindow[0], xWindow[1], yWindow[0], yWindow[1]}));
}

void TstSgImageController::unchangedAxesKeepTheCrop()
{
    TstCropFixture f(250, 750, 501);
    SgImageAxeController c(&f.x, &f.y, 100, 1000);
    SgPainter *p = f.canvas.painter.get();
    c.updateCrop(p, 1000, 100, 1000, 0, 0, 100);
    // The second call meets the same limits and must leave the crop at 250 to 750.
    c.updateCrop(p, 1000, 100, 1000, 0, 0, 100);
    int r0 = 0, r1 = 0;
    // A null pointer is accepted for the limits that are not wanted.
    c.cropRect(&r0, &r1, nullptr, nullptr);
    QCOMPARE(QVector<int>({r0, r1}), QVector<int>({250, 750}));
    // Fewer rows under the same axes: only the end comes down.
    c.updateCrop(p, 600, 100, 1000, 0, 0, 100);
    c.cropRect(&r0, &r1, nullptr, nullptr);
    // A fresh calculation would give rows 150 to 450 for 600 rows. The unchanged start of 250
    // shows that the old crop was kept and its end merely held to the number of rows.
    QCOMPARE(QVector<int>({r0, r1}), QVector<int>({250, 600}));
    // New limits: computed again.
    f.y.setLimits(500, 750);
    c.updateCrop(p, 1000, 100, 1000, 0, 0, 100);
    c.cropRect(&r0, &r1, nullptr, nullptr);
    // The new upper limit is again 750, so the start stays at 250. The lower limit 500 moves the
    // end to 1000 - 500.
    QCOMPARE(QVector<int>({r0, r1}), QVector<int>({250, 500}));
}

void TstSgImageController::croppedPictureLandsInTheWindow()
{
    // The crop [250, 750) fills the window: red above 500, blue below, nothing left white.
    TstCropFixture f(250, 750, 101, 0, 100, 51);
    std::unique_ptr<SgImage> image = f.picture(m_path, 0, 1000);
    QVERIFY(image);
    // Each canvas row is 5 units, so row 50 is world 500, the border between the colours. Rows 55
    // and 45 are taken close to it on either side, where a crop shifted by some rows would show
    // the wrong colour.
    image->draw(f.canvas.painter.get());
    QCOMPARE(f.canvas.at(25, 95), QColor(Qt::red));
    QCOMPARE(f.canvas.at(25, 55), QColor(Qt::red));
    QCOMPARE(f.canvas.at(25, 45), QColor(Qt::blue));
    QCOMPARE(f.canvas.at(25, 5), QColor(Qt::blue));
    // Two opposite corners of the canvas show that the cropped part reaches the edges of the
    // window.
    QCOMPARE(f.canvas.at(0, 0), QColor(Qt::blue));
    QCOMPARE(f.canvas.at(50, 100), QColor(Qt::red));
}

void TstSgImageController::windowMissingThePicture_data()
{
    QTest::addColumn<QVector<double>>("window"); // x min, max, y min, max
    QTest::newRow("above") << QVector<double>{0, 100, 2000, 3000};
    QTest::newRow("below") << QVector<double>{0, 100, -3000, -2000};
    QTest::newRow("to the right") << QVector<double>{500, 600, 0, 1000};
    // Both axes run from high to low here, so the test for a miss cannot rely on the first limit
    // being the smaller.
    QTest::newRow("to the left, reversed") << QVector<double>{-100, -500, 1000, 0};
}

void TstSgImageController::windowMissingThePicture()
{
    // Nothing drawn and, under the address sanitizer, nothing read outside the picture.
    QFETCH(QVector<double>, window);
    // The y limits are passed first although the row lists x first.
    TstCropFixture f(window[2], window[3], 101, window[0], window[1], 51);
    std::unique_ptr<SgImage> image = f.picture(m_path, 0, 1000);
    QVERIFY(image);
    SgImageController *c = image->controller();
    image->draw(f.canvas.painter.get());
    // Asked after the draw, which brings the controller's crop up to date with the axes.
    QVERIFY(!c->cropVisible());
    QImage white(f.canvas.image().size(), f.canvas.image().format());
    white.fill(Qt::white);
    // The whole image is compared, so a single stray pixel at an edge would be noticed.
    QCOMPARE(f.canvas.image(), white);
    int r0 = 0, r1 = 0, c0 = 0, c1 = 0;
    c->cropRect(&r0, &r1, &c0, &c1);
    // Even with nothing visible the limits must stay in order and within the picture's 1000 rows
    // and 20 columns, so that code using them as indices stays inside the data.
    QVERIFY(r0 >= 0 && r0 <= r1 && r1 <= 1000);
    QVERIFY(c0 >= 0 && c0 <= c1 && c1 <= 20);
    // A cut reaching past the picture is held to it.
    f.x.setLimits(0, 100);
    f.y.setLimits(0, 1000);
    // The window has to follow the axes. The transformation is then taken off and pushed again, so
    // that the painter draws with the new limits.
    f.canvas.transformation.setWorldWindow(0, 100, 0, 1000);
    f.canvas.painter->popTransformation();
    f.canvas.painter->pushTransformation(&f.canvas.transformation);
    // The rows -50 to 5000 and the columns -3 to 400 overrun the picture on each side, and the
    // drawing below must look like that of the whole picture.
    image->setCutImagePosition(-50, 5000, -3, 400);
    image->draw(f.canvas.painter.get());
    QCOMPARE(f.canvas.at(25, 90), QColor(Qt::red));
    QCOMPARE(f.canvas.at(25, 10), QColor(Qt::blue));
}

void TstSgImageController::logStatus()
{
    // The limits start at 1 because a logarithmic axis has no place for 0.
    TstCropFixture f(1, 1000, 101, 0, 100, 51);
    std::unique_ptr<SgImage> picture = f.picture(m_path, 1, 1000);
    QVERIFY(picture);
    SgImage &image = *picture;
    // The states are given as y, then x. The picture is declared as made for two linear axes.
    image.setAxeLogStatus(false, false);
    QImage white(f.canvas.image().size(), f.canvas.image().format());
    white.fill(Qt::white);
    f.y.setLog(true);
    image.draw(f.canvas.painter.get());
    // The y axis has become logarithmic while the picture is still meant for a linear one, so it
    // is not drawn at all rather than drawn distorted.
    QCOMPARE(f.canvas.image(), white);
    f.y.setLog(false);
    image.draw(f.canvas.painter.get());
    // Back to a linear axis, the picture appears again without any call on the image itself.
    QVERIFY(f.canvas.image() != white);
    // Made for a logarithmic y axis: drawn only while it is one.
    f.canvas.painter->screenImage()->fill(Qt::white);
    // The y axis is linear at this point, so the state now disagrees the other way round, and the
    // canvas cleared above must stay white.
    image.setAxeLogStatus(true, false);
    image.draw(f.canvas.painter.get());
    QCOMPARE(f.canvas.image(), white);
    // An area controller keeps no states.
    image.initController();
    image.setAxeLogStatus(true, true);
    // Both states say logarithmic and there is no such axis, yet the image may be drawn.
    QVERIFY(image.controller()->canDraw());
}

void TstSgImageController::areaController()
{
    SgTestCanvas canvas(51, 101, 0, 100, 0, 1000);
    SgImage image("i");
    QVERIFY(image.loadImage(m_path.toStdString()));
    image.setPos(0, 100, 0, 1000);
    image.initController();
    // Fetched after initController, which puts a new controller in place.
    SgImageController *c = image.controller();
    QVERIFY(dynamic_cast<SgImageAreaController *>(c));
    image.draw(canvas.painter.get());
    int r0 = 0, r1 = 0, c0 = 0, c1 = 0;
    c->cropRect(&r0, &r1, &c0, &c1);
    // There are no axes to cut to, and the view holds the whole picture, so the crop is all its
    // rows and columns.
    QCOMPARE(QVector<int>({r0, r1, c0, c1}), QVector<int>({0, 1000, 0, 20}));
    QVERIFY(!c->verticalFlag());
    QCOMPARE(canvas.at(25, 90), QColor(Qt::red));
    QCOMPARE(canvas.at(25, 10), QColor(Qt::blue));
    // A picture whose top lies below its bottom in the view is turned over.
    image.setPos(0, 100, 1000, 0);
    image.draw(canvas.painter.get());
    // The controller is the same object as before, so its flag must change from false to true with
    // the draw alone.
    QVERIFY(c->verticalFlag());
    // Row 90 is about world 900, now close to the picture's bottom edge at 1000, so the blue half
    // shows there.
    QCOMPARE(canvas.at(25, 90), QColor(Qt::blue));
    QCOMPARE(canvas.at(25, 10), QColor(Qt::red));
    double yh = 0, yl = 0, xl = 0, xh = 0;
    c->visibleLimits(canvas.painter.get(), &yh, &yl, &xl, &xh);
    // The turned picture leaves the x limits alone, at the 0 to 100 of its position.
    QCOMPARE(QVector<double>({xl, xh}), QVector<double>({0, 100}));
}

QTEST_MAIN(TstSgImageController)
#include "tst_sgImageController.moc"
