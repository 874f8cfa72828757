/*
 * Checks which font size a text box picks for its room, where its ink lands, and how tips built on
 * text boxes place, size and erase themselves. Each test draws through a painter on a 400 by 200
 * pixel widget, and most then count dark pixels in the painter's screen image or compare font
 * sizes. The widget and painter are made anew before every test run and dropped after it. The font
 * cache reached through sgFontCache() is not emptied in between, so tests cannot assume that it
 * starts empty.
 */
#include "sgBrush.h"
#include "sgFont.h"
#include "sgFontCache.h"
#include "sgFontCacheEntry.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgStyle.h"
#include "sgTextBox.h"
#include "sgTip.h"
#include "sgTransformation.h"

#include <QTest>
#include <QWidget>

#include <limits>
#include <memory>

class TstSgTextBox : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init before and cleanup after every test function, and again for each data
    // row, so a row never sees the ink of the row before.
    void init();
    void cleanup();
    void fitting_data();
    void fitting();
    void unchangedTextReturnsFalse();
    void cacheKeyAndEstimate();
    void redrawMeasuresNothingNew();
    void clearingTheCacheRefits();
    void wholeTextAndAltText_data();
    void wholeTextAndAltText();
    void clippedToMargins();
    void rotationExchangesRoom();
    void refitsForAnotherRoomOrFont_data();
    void refitsForAnotherRoomOrFont();
    void logarithmicTransformation();
    void tipAutoAlign_data();
    void tipAutoAlign();
    void tipNarrowsToItsText();
    void tipRestoresBackground();

private:
    // Dark pixels of the screen image outside the device rectangle x1..x2, y1..y2 (y up).
    int inkOutside(int x1, int x2, int y1, int y2) const;
    // Counts dark pixels within the rectangle, edges included. The rectangle must lie inside the
    // image, because the coordinates are not checked.
    int inkInside(int x1, int x2, int y1, int y2) const;
    // The painter is built on the widget, so the widget comes first here and is released last.
    std::unique_ptr<QWidget> m_widget;
    std::unique_ptr<SgPainter> m_painter;
    // The painter is given the address of this transformation, so it has to stay in place as long
    // as the painter uses it.
    SgTransformation m_t;
};

void TstSgTextBox::init()
{
    m_widget = std::make_unique<QWidget>();
    m_widget->resize(400, 200);
    m_painter = std::make_unique<SgPainter>(m_widget.get());
    // A fixed resolution makes millimetre sizes come out the same on every screen: 1 mm is 96 /
    // 25.4, about 3.8 pixels.
    m_painter->setResolution(96, 96);
    m_painter->begin();
    // World units are pixels.
    m_t.setDeviceRect(0, 399, 0, 199);
    // The 400 units fall on device positions 0 to 399, a factor of 0.9975, so an edge may land one
    // pixel away from its world coordinate.
    m_t.setWorldWindow(0, 400, 0, 200);
    m_painter->pushTransformation(&m_t);
}

void TstSgTextBox::cleanup()
{
    // The painter goes first, as it still refers to the widget it was created for.
    m_painter.reset();
    m_widget.reset();
}

void TstSgTextBox::fitting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("desired");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("size");
    QTest::newRow("fits at desired") << "1200" << 300.0 << 20 << 6 << 20;
    // The minimum is a floor: the search stops at 6 even though the text still does not fit.
    QTest::newRow("too long even at minimum") << "a text far too long for the room" << 30.0 << 20 << 6 << 6;
    // With a desired size of 0 there is no fitting: the font keeps its 12 points although a width
    // of 10 is far too small.
    QTest::newRow("desired 0 keeps the font") << "1200" << 10.0 << 0 << 0 << 12;
    QTest::newRow("equal sizes") << "1200" << 10.0 << 9 << 9 << 9;
}

void TstSgTextBox::fitting()
{
    QFETCH(QString, text);
    QFETCH(double, width);
    QFETCH(int, desired);
    QFETCH(int, minimum);
    QFETCH(int, size);
    SgStyle style(nullptr, nullptr, new SgFont("Arial", 12));
    SgTextBox box(text.toStdString(), width, 60, &style);
    box.setTextSize(desired, minimum);
    // adjustFont returns the size it chose and also leaves it in the font of the style, which is
    // what the next check reads.
    QCOMPARE(box.adjustFont(m_painter.get()), size);
    QCOMPARE(style.font()->size(), size);
    // Fitting is not an edit of the style.
    QVERIFY(!style.hasChanges());
    // Only the first row gets here, with 20 > 6 for both conditions. A result at the minimum says
    // nothing about whether the text fits.
    if (desired > minimum && size > minimum) {
        QVERIFY(box.textFits(m_painter.get()));
    }
}

void TstSgTextBox::unchangedTextReturnsFalse()
{
    SgStyle style(nullptr, nullptr, new SgFont("Arial", 12));
    SgTextBox box("a", 10, 10, &style);
    QVERIFY(!box.setText("a"));
    QVERIFY(box.setText("b"));
    // An empty text fits even a box of one unit by one.
    SgTextBox empty("", 1, 1, &style);
    QVERIFY(empty.textFits(m_painter.get()));
}

namespace {

// Counts the font cache's clear events.
class TstClearWatcher : public SgObserver
{
public:
    int cleared = 0;
    // The comparison yields 0 or 1, so events of other kinds leave the count as it is.
    void observedEvent(SgObserver *, int kind, void *) override { cleared += kind == EV_FONTS_CLEARED; }
};

// A style drawing a white box without outline, black text.
SgStyle *tstBoxStyle(int alignment = CENTER)
{
    // Without an outline and with a white fill, the dark pixels counted in and around the box can
    // only be text. The caller owns the returned style.
    return new SgStyle(new SgPen(SgColor::black, LS_NOLINE, 0.1, MM), new SgBrush(FS_SOLID, SgColor::white),
                       new SgFont("Arial", 12, SgColor::black, TS_PLAIN, alignment));
}

} // namespace

int TstSgTextBox::inkOutside(int x1, int x2, int y1, int y2) const
{
    const QImage *img = m_painter->screenImage();
    int n = 0;
    for (int y = 0; y < img->height(); ++y)
        for (int x = 0; x < img->width(); ++x) {
            // Image rows run downwards from the top while the tests count upwards: in 200 rows,
            // image row 0 is row 199 here.
            const int up = img->height() - 1 - y;
            if ((x < x1 || x > x2 || up < y1 || up > y2) && qGray(img->pixel(x, y)) < 160)
                ++n;
        }
    return n;
}

int TstSgTextBox::inkInside(int x1, int x2, int y1, int y2) const
{
    const QImage *img = m_painter->screenImage();
    int n = 0;
    for (int up = y1; up <= y2; ++up)
        for (int x = x1; x <= x2; ++x)
            if (qGray(img->pixel(x, img->height() - 1 - up)) < 160)
                ++n;
    return n;
}

void TstSgTextBox::cacheKeyAndEstimate()
{
    SgFontCache cache;
    SgFontCacheEntry *a = cache.entry("Depth", "Arial", 1, 96);
    QCOMPARE(cache.entry("Depth", "Arial", 1, 96), a);
    // The parts of the key stay apart, and the resolution is part of it.
    QVERIFY(cache.entry("DepthA", "rial", 1, 96) != a);
    QVERIFY(cache.entry("Depth", "Arial", 1, 192) != a);
    SgFontCacheEntry e;
    QCOMPARE(e.estimateSize(75, 100), 0);
    e.record(10, 50, 12);
    e.record(20, 100, 24);
    e.record(10, 70, 70); // a known size keeps its first values
    // Slopes are whole numbers of pixels per size step: (100 - 50) / (20 - 10) = 5 for the width,
    // and 12 / 10 cut down to 1 for the height.
    QCOMPARE(e.slopeWidth(), 5);
    QCOMPARE(e.slopeHeight(), 1);
    // The width allows 10 + (75 - 50) / 5 = 15 and the height 10 + (100 - 12) / 1 = 98; the
    // smaller one counts.
    QCOMPARE(e.estimateSize(75, 100), 15);
    // Sizes at the ends of the int range (a script may set any): the differences do not wrap.
    SgFontCacheEntry wide;
    wide.record(std::numeric_limits<int>::min(), 0, 0);
    wide.record(1, std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
    // The size difference is larger than the pixel difference, so the division gives 0; the slope
    // is kept at 1 at least, which also keeps the estimate from dividing by zero.
    QCOMPARE(wide.slopeWidth(), 1);
    QCOMPARE(wide.slopeHeight(), 1);
    // Going 10 below the smallest int stops at the smallest int instead of wrapping round to a
    // large size.
    QCOMPARE(wide.estimateSize(-10, -10), std::numeric_limits<int>::min());
    // The width would allow a size of -1, but the height allows only the smallest int plus 10, and
    // again the smaller one wins.
    QCOMPARE(wide.estimateSize(std::numeric_limits<int>::max(), 10), std::numeric_limits<int>::min() + 10);
}

void TstSgTextBox::redrawMeasuresNothingNew()
{
    std::unique_ptr<SgStyle> style(tstBoxStyle());
    std::vector<std::unique_ptr<SgTextBox>> boxes;
    // Every label differs, so no box can profit from the measurements of another, while all share
    // one style whose font is resized from box to box.
    for (int i = 0; i < 100; ++i) {
        boxes.push_back(std::make_unique<SgTextBox>("label " + std::to_string(i), 80, 18, style.get()));
        boxes.back()->setTextSize(14, 6);
    }
    auto drawAll = [&] {
        for (int i = 0; i < 100; ++i)
            boxes[size_t(i)]->draw(m_painter.get(), (i % 4) * 100, (i / 4) * 8 % 180);
    };
    drawAll();
    // The first pass must have measured something, or the equal counts after the second pass would
    // prove nothing.
    const int measured = m_painter->textMeasurements();
    QVERIFY(measured > 0);
    drawAll();
    QCOMPARE(m_painter->textMeasurements(), measured);
}

void TstSgTextBox::clearingTheCacheRefits()
{
    std::unique_ptr<SgStyle> style(tstBoxStyle());
    SgTextBox box("Depth", 200, 60, style.get());
    box.setTextSize(40, 6);
    TstClearWatcher watcher;
    // The watcher has to be attached before the clear below, or it would miss the event.
    watcher.observe(sgFontCache(), EV_FONTS_CLEARED);
    box.draw(m_painter.get(), 0, 0);
    const int fitted = style->font()->size();
    QVERIFY(sgFontCache()->size() > 0);
    sgFontCache()->clear();
    QCOMPARE(watcher.cleared, 1);
    QCOMPARE(sgFontCache()->size(), 0);
    // The next draw fits again and fills the cache anew, to the same size.
    box.draw(m_painter.get(), 0, 0);
    QVERIFY(sgFontCache()->size() > 0);
    QCOMPARE(style->font()->size(), fitted);
}

void TstSgTextBox::wholeTextAndAltText_data()
{
    QTest::addColumn<QString>("alt");
    QTest::addColumn<bool>("inked");
    QTest::addColumn<double>("width");
    QTest::newRow("alt text drawn") << "T" << true << 60.0;
    QTest::newRow("no alt text: only the box") << "" << false << 60.0;
    // The alternative text has to fit as well: twenty letters do not fit in 60 units even at size
    // 6, so it is left out too.
    QTest::newRow("alt text too long: only the box") << "TTTTTTTTTTTTTTTTTTTT" << false << 60.0;
}

void TstSgTextBox::wholeTextAndAltText()
{
    QFETCH(QString, alt);
    QFETCH(bool, inked);
    QFETCH(double, width);
    std::unique_ptr<SgStyle> style(tstBoxStyle());
    SgTextBox box("a title far too long for this little box", width, 40, style.get());
    box.setTextSize(20, 6);
    box.setAltText(alt.toStdString());
    box.setWholeText(true);
    // The ink counts need a white background, since anything dark already in the image would be
    // counted as text.
    m_painter->screenImage()->fill(Qt::white);
    box.draw(m_painter.get(), 100, 100);
    // The box is placed at 100, 100 and measures 60 by 40, hence columns 100 to 160 and rows 100
    // to 140.
    QCOMPARE(inkInside(100, 160, 100, 140) > 0, inked);
    QCOMPARE(inkOutside(100, 160, 100, 140), 0);
    // drawnX is negative when no text was drawn, which tells an empty box from one with text.
    QCOMPARE(box.drawnX() >= 0, inked);
}

void TstSgTextBox::clippedToMargins()
{
    std::unique_ptr<SgStyle> style(tstBoxStyle(WEST));
    SgTextBox box("a text far too long for the room, drawn clipped", 80, 40, style.get());
    box.setTextSize(20, 6);
    m_painter->screenImage()->fill(Qt::white);
    box.draw(m_painter.get(), 100, 100);
    QCOMPARE(style->font()->size(), 6);
    // 1 mm margins are 3 px at 96 dpi (world 0..400 falls on 400 pixels: a pixel of rounding).
    QVERIFY(inkInside(102, 178, 102, 138) > 0);
    // The box spans 100..180 by 100..140. Margins of 3 pixels leave 103..177 by 103..137, and one
    // pixel of rounding on each side gives the limits used here.
    QCOMPARE(inkOutside(102, 178, 102, 138), 0);
}

void TstSgTextBox::refitsForAnotherRoomOrFont_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("zoomed: fewer pixels for the box") << "zoom";
    QTest::newRow("resolution") << "dpi";
    QTest::newRow("angle") << "angle";
    QTest::newRow("style") << "style";
    QTest::newRow("family") << "family";
}

void TstSgTextBox::refitsForAnotherRoomOrFont()
{
    // None of these tells the box its layout is out of date: the fit is kept for what it was
    // made for, and a change of any of its parts fits again, to what a new box fits.
    QFETCH(QString, change);
    std::unique_ptr<SgStyle> style(tstBoxStyle(CENTER));
    SgTextBox box("Profundidade", 150, 24, style.get());
    box.setTextSize(30, 4);
    const int before = box.adjustFont(m_painter.get());
    SgTransformation zoomed;
    zoomed.setDeviceRect(0, 399, 0, 199);
    // Three times the world on the same pixels: the box of 150 by 24 units shrinks to about 50 by
    // 8 pixels.
    zoomed.setWorldWindow(0, 1200, 0, 600);
    if (change == "zoom")
        m_painter->pushTransformation(&zoomed);
    else if (change == "dpi")
        m_painter->setResolution(96, 192);
    else if (change == "angle")
        style->font()->setAngle(90);
    else if (change == "style")
        style->font()->setStyle(TS_BOLD);
    else
        style->font()->setFamily("Courier");
    // A fit kept by mistake would answer this size: more than the room takes.
    style->font()->setSize(30);
    const int refitted = box.adjustFont(m_painter.get());
    std::unique_ptr<SgStyle> freshStyle(tstBoxStyle(CENTER));
    // The new style starts as plain upright Arial, so whatever may have been changed is copied
    // over. The size is left out because fitting sets it.
    freshStyle->font()->setAngle(style->font()->angle());
    freshStyle->font()->setStyle(style->font()->style());
    freshStyle->font()->setFamily(style->font()->family());
    SgTextBox fresh("Profundidade", 150, 24, freshStyle.get());
    fresh.setTextSize(30, 4);
    QCOMPARE(refitted, fresh.adjustFont(m_painter.get()));
    // Bold or another family need not lead to a smaller size, so those rows are only compared with
    // the fresh box.
    if (change == "zoom" || change == "dpi" || change == "angle")
        QVERIFY2(refitted < before, qPrintable(QString("%1 -> %2").arg(before).arg(refitted)));
    // The painter was given the address of the local transformation, so it has to be popped before
    // this function ends.
    if (change == "zoom")
        m_painter->popTransformation();
}

void TstSgTextBox::rotationExchangesRoom()
{
    std::unique_ptr<SgStyle> upright(tstBoxStyle(NORTH));
    std::unique_ptr<SgStyle> turned(tstBoxStyle(NORTH));
    turned->font()->setAngle(90);
    // A tall narrow box: the upright text shrinks, the turned one keeps the desired size.
    SgTextBox a("Depth (m)", 30, 180, upright.get());
    SgTextBox b("Depth (m)", 30, 180, turned.get());
    a.setTextSize(16, 6);
    b.setTextSize(16, 6);
    // Upright, the text runs along the 30 unit side and has to shrink; turned by 90 degrees it
    // runs along the 180 unit side and keeps size 16.
    QVERIFY(a.adjustFont(m_painter.get()) < 16);
    QCOMPARE(b.adjustFont(m_painter.get()), 16);
    m_painter->screenImage()->fill(Qt::white);
    b.draw(m_painter.get(), 200, 10);
    QVERIFY(inkInside(200, 230, 10, 190) > 0);
    QCOMPARE(inkOutside(200, 230, 10, 190), 0);
    // The font keeps its own alignment after the turned one was used for drawing.
    QCOMPARE(turned->font()->alignment(), int(NORTH));
}

void TstSgTextBox::logarithmicTransformation()
{
    // On a logarithmic x axis the box still spans the pixels of its corners.
    SgTransformation log;
    log.setDeviceRect(0, 399, 0, 199);
    // The x axis is logarithmic and y is linear. The window starts at 1 because zero has no
    // logarithm. Over three decades, 10 falls a third of the way, near column 133, and 100 near
    // column 266.
    log.setWorldWindow(1, 1000, 0, 200, true, false);
    m_painter->pushTransformation(&log);
    int left = 0, right = 0;
    m_painter->toPixels(10, 0, &left, nullptr);
    m_painter->toPixels(100, 0, &right, nullptr);
    std::unique_ptr<SgStyle> style(new SgStyle(new SgPen(SgColor::black, LS_CONTINUOUS, 0, PIXELS),
                                               new SgBrush(FS_SOLID, SgColor::white),
                                               new SgFont("Arial", 12, SgColor::black, TS_PLAIN, CENTER)));
    // A width of 90 from x = 10 ends at 100, so the box spans exactly one decade.
    SgTextBox box("log", 90, 40, style.get());
    m_painter->screenImage()->fill(Qt::white);
    box.draw(m_painter.get(), 10, 50);
    // Popped before the checks, because a failing check returns at once and would leave the local
    // transformation on the painter.
    m_painter->popTransformation();
    QVERIFY(inkInside(left + 2, right - 2, 52, 88) > 0);
    QCOMPARE(inkOutside(left - 1, right + 1, 49, 91), 0);
    // Rows 50 to 90 are 41 pixels, so more than 30 dark ones in a single column mean that the
    // vertical outline runs there.
    QVERIFY(inkInside(left, left, 50, 90) > 30);
    QVERIFY(inkInside(right, right, 50, 90) > 30);
}

void TstSgTextBox::tipAutoAlign_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("alignment");
    QTest::newRow("room right and above") << 50.0 << 50.0 << int(SOUTH_WEST);
    // The alignment names the corner of the tip that sits at the point. Here 390 + 60 passes the
    // right edge at 400 and 190 + 20 the top at 200, so the tip extends to the left and down.
    QTest::newRow("near the right and top edges") << 390.0 << 190.0 << int(NORTH_EAST);
    QTest::newRow("near the right edge") << 390.0 << 50.0 << int(SOUTH_EAST);
    QTest::newRow("near the top edge") << 50.0 << 190.0 << int(NORTH_WEST);
}

void TstSgTextBox::tipAutoAlign()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, alignment);
    SgTip tip("tip", 60, 20, PIXELS, false);
    tip.setAutoAlign(true);
    tip.setValue(3.25);
    // 3.25 lies exactly halfway between two one-decimal values and is shown as the lower, even
    // one.
    QCOMPARE(tip.textBox()->text(), std::string("3.2"));
    tip.setPos(x, y);
    tip.draw(m_painter.get());
    QCOMPARE(tip.drawnAlignment(), alignment);
    QVERIFY(tip.changeBits() & SgTip::CH_AUTO_ALIGN);
}

void TstSgTextBox::tipNarrowsToItsText()
{
    SgTip tip("tip", 40, 6, MM, false);
    tip.setValue("3.2");
    tip.setPos(100, 100);
    tip.draw(m_painter.get());
    // The width is read after a draw; 40 mm at 96 dpi is about 151 pixels, far more than "3.2"
    // needs.
    const int fixed = tip.boxWidth();
    tip.setFixedSize(false);
    tip.draw(m_painter.get());
    QVERIFY(tip.boxWidth() < fixed);
    // Tips print through the label formatter: a hostile template prints its text, nothing more.
    tip.setFormat("%n%s", 0, 1, 0.1);
    tip.setValue(1.5);
    QCOMPARE(tip.textBox()->text(), std::string("%n%s"));
    tip.setFormat("%M m", 0, 1, 0.25);
    tip.setValue(0.5);
    // %M stands for the value, and 0.5 appears with two decimals when the last format argument is
    // 0.25.
    QCOMPARE(tip.textBox()->text(), std::string("0.50 m"));
}

void TstSgTextBox::tipRestoresBackground()
{
    QImage *img = m_painter->screenImage();
    // Something under the tip to keep.
    for (int y = 0; y < img->height(); ++y)
        for (int x = 0; x < img->width(); ++x)
            img->setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    // copy() gives an image with pixels of its own, which later drawing does not touch.
    const QImage before = img->copy();
    SgTip tip("tip", 80, 24, PIXELS, true);
    tip.setValue(12.5);
    tip.setPos(150, 80);
    tip.draw(m_painter.get());
    // The tip must have changed something first, or the comparison after the restore would pass
    // without any restoring.
    QVERIFY(*img != before);
    tip.restoreBackground(m_painter.get());
    // The whole image is compared. Neighbouring pixels differ in the pattern, so a background put
    // back one pixel off would show.
    QVERIFY(*img == before);
}

// The generated main creates the application object, which must exist before init makes a QWidget.
QTEST_MAIN(TstSgTextBox)
#include "tst_sgTextBox.moc"
