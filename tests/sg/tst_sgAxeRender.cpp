#include "sgAxeScenes.h"
#include "sgNumericScale.h"

#include <QFontInfo>
#include <QTest>

#include <cmath>

namespace {

// Rows (from the top) where a column holds dark ink.
QList<int> tstInkRows(const QImage &img, int column)
{
    QList<int> rows;
    // The first and last rows hold the graphic's frame.
    for (int y = 1; y < img.height() - 1; ++y)
        if (qGray(img.pixel(column, y)) < 128)
            rows << y;
    return rows;
}

// Columns (from the left) where a row holds dark ink.
QList<int> tstInkColumns(const QImage &img, int row)
{
    QList<int> cols;
    for (int x = 1; x < img.width() - 1; ++x)
        if (qGray(img.pixel(x, row)) < 128)
            cols << x;
    return cols;
}

} // namespace

class TstSgAxeRender : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void depthTicks();
    void logTicks();
    void overlappingMaxLabelDropsInnerLabels();
};

void TstSgAxeRender::initTestCase()
{
    const QFontInfo info(QFont("Arial"));
    if (!info.family().contains("Liberation") && info.family() != "Arial")
        QSKIP("Arial has no metric-compatible face here (install fonts-liberation2)");
}

void TstSgAxeRender::depthTicks()
{
    SgAxeScene s = sgDepthAxisScene();
    const QImage img = s.render();
    auto *scale = s.axe->scale();
    QCOMPARE(scale->minorStep(), -25.0);
    QCOMPARE(scale->majorStep(), -100.0);
    QCOMPARE(scale->numMajorMarks(), 11);
    QCOMPARE(scale->numMinorMarks(), 41);
    // The axis line stands at the right of the area; minor ticks (1 mm) reach 3 px to its left,
    // major ticks (3 mm) 11 px: a column 2 px left of the line crosses every tick, one 8 px left
    // only the major ones.
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    s.graphic->areas().front()->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    const int H = img.height() - 1;
    const QList<int> minor = tstInkRows(img, x2 - 2);
    const QList<int> major = tstInkRows(img, x2 - 8);
    QCOMPARE(minor.size(), 41);
    QCOMPARE(major.size(), 11);
    // 1000 at the top (device y2), 2000 at the bottom (device y1), every 25 m = 9.45 px.
    QCOMPARE(major.first(), H - y2);
    QCOMPARE(major.last(), H - y1);
    for (int i = 1; i < minor.size(); ++i)
        QVERIFY(qAbs((minor[i] - minor[i - 1]) - 9.45) <= 1.0);
}

void TstSgAxeRender::logTicks()
{
    SgAxeScene s = sgLogAxisScene();
    const QImage img = s.render();
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    s.graphic->areas().front()->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    const int H = img.height() - 1;
    // The axis line is at the top of the area, ticks hang below it.
    const QList<int> major = tstInkColumns(img, H - y2 + 8);
    QCOMPARE(major.size(), 4);
    QCOMPARE(major[0], x1);
    QVERIFY(qAbs(major[1] - (x1 + (x2 - x1) / 3)) <= 1);
    QVERIFY(qAbs(major[2] - (x1 + 2 * (x2 - x1) / 3)) <= 1);
    QCOMPARE(major[3], x2);
    const QList<int> all = tstInkColumns(img, H - y2 + 2);
    QCOMPARE(all.size(), 28);
}

namespace {

// Dark pixels below the axis line (the label band) of a horizontal axis scene.
int tstLabelInk(SgAxeScene &s, const QImage &img)
{
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    s.graphic->areas().front()->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    const int H = img.height() - 1;
    int ink = 0;
    // Ticks end 3 mm (11 px) below the line; labels start below them.
    for (int y = H - y2 + 13; y <= H - y1; ++y)
        for (int x = 1; x < img.width() - 1; ++x)
            ink += qGray(img.pixel(x, y)) < 128;
    return ink;
}

// A horizontal axis 0 .. 1 in steps of 0.5 with three-decimal labels at 10 pt.
SgAxeScene tstLabelScene(double lengthMm)
{
    auto *axe = new SgAxe("labels", SgAxe::X_AXE, SgAxe::HORIZONTAL, false);
    axe->setLimits(0, 1);
    axe->setStep(0.5, 0.1);
    axe->setFormat("%.3f");
    axe->setTextSize(10, 10);
    SgAxeScene s = sgMakeAxeScene(axe, lengthMm + 40, 20, lengthMm);
    // Labels wider than the tiny axis stay whole.
    s.graphic->areas().front()->transformation()->setClip(false);
    return s;
}

} // namespace

void TstSgAxeRender::overlappingMaxLabelDropsInnerLabels()
{
    // On 100 mm the three labels 0.000, 0.500 and 1.000 are drawn; on 6 mm the max label would
    // overlap the min label, so it is dropped and no inner label follows: only 0.000 remains.
    SgAxeScene wide = tstLabelScene(100);
    SgAxeScene tiny = tstLabelScene(6);
    const QImage wideImg = wide.render();
    const QImage tinyImg = tiny.render();
    const int wideInk = tstLabelInk(wide, wideImg);
    const int tinyInk = tstLabelInk(tiny, tinyImg);
    QVERIFY(tinyInk > 0);
    // Each label has about the same ink: three on the wide axis, one on the tiny one.
    QVERIFY2(qAbs(wideInk - 3 * tinyInk) <= wideInk / 6,
             qPrintable(QString("wide %1, tiny %2").arg(wideInk).arg(tinyInk)));
}

QTEST_MAIN(TstSgAxeRender)
#include "tst_sgAxeRender.moc"
