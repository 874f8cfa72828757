// The lithology manager's pattern palette: built from the catalogue, installed for the toolkit,
// kept across updates and taken away with the manager.
#include "liPatternPalette.h"
#include "lithology.h"
#include "lithologyManager.h"
#include "sgBrush.h"
#include "sgPattern.h"
#include "sglInit.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Builds a 4 by 4 picture with two ink pixels, at (1,1) and (2,2), on 14 background pixels. In a
// row by row pixel array index 0 is therefore background and index 1 * 4 + 1 = 5 is ink, the two
// places the tests read.
QImage tstPicture(QColor ink, QColor back)
{
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(back);
    image.setPixelColor(1, 1, ink);
    image.setPixelColor(2, 2, ink);
    return image;
}

// The codes 5, 7 and 9 leave holes, so 6 and 42 can stand for unknown ones. Code 9 has a null
// picture to reach the fallback to the background colour.
QVector<LithologyManager::Lithology> tstLithologies()
{
    return {{5, QStringLiteral("Calcário"), tstPicture(Qt::blue, Qt::cyan), Qt::cyan},
            {7, QStringLiteral("Arenito"), tstPicture(Qt::red, Qt::yellow), Qt::yellow},
            {9, QStringLiteral("Folhelho"), QImage(), Qt::darkGreen}};
}

} // namespace

// The tests share one global, sglLithologyPalette. Each manager is a local of its test, so its
// destructor has run before the next test looks at that global.
class TstLithologyPatterns : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void updateInstallsOnePatternPerLithology();
    void samePaletteAcrossUpdates();
    void blackWhiteAndSmall();
    void brushesOutliveAnUpdate();
    void destroyedManagerLeavesTheDefault();
    void colourIsTheCommonestPixel_data();
    void colourIsTheCommonestPixel();
};

void TstLithologyPatterns::initTestCase()
{
    // Runs before the other slots, because Qt Test calls initTestCase first. The default palette
    // checked here is the one destroyedManagerLeavesTheDefault expects to find again.
    SglInit();
    QCOMPARE(sglLithologyPalette, sglDefaultLithologyPalette());
}

void TstLithologyPatterns::updateInstallsOnePatternPerLithology()
{
    LithologyManager manager(nullptr);
    manager.setLithologies(tstLithologies());
    // The spy is connected after setLithologies, so the single signal it counts comes from
    // updatePatterns.
    QSignalSpy spy(&manager, &LithologyManager::patternsUpdated);
    manager.updatePatterns();
    QCOMPARE(spy.count(), 1);
    // QCOMPARE wants both sides of one type, hence the cast to the base class. It compares
    // addresses: the global must point at this manager's own palette.
    QCOMPARE(sglLithologyPalette, static_cast<SgPalette *>(manager.patternPalette()));
    LiPatternPalette *p = manager.patternPalette();
    QCOMPARE(p->count(), 3);
    QCOMPARE(QString::fromStdString(p->itemName(5)), QStringLiteral("Calcário"));
    // Code 6 lies between two known codes and gives an empty name, not that of a neighbour.
    QCOMPARE(p->itemName(6), std::string());
    QCOMPARE(p->getBackColor(7), SgColor::yellow);
    // One brush serves all the calls below, so each prepareBrush must overwrite what the last one
    // left. The solid style checked for code 42 would otherwise still be the pattern of code 9.
    SgBrush brush;
    QVERIFY(p->prepareBrush(7, &brush, false));
    QCOMPARE(brush.fillStyle(), int(FS_PATTERN));
    QVERIFY(brush.pattern());
    QCOMPARE(brush.pattern()->width(), 4);
    QCOMPARE(brush.pattern()->pixels()[1 * 4 + 1], quint32(QColor(Qt::red).rgba()));
    QCOMPARE(brush.pattern()->pixels()[0], quint32(QColor(Qt::yellow).rgba()));
    // Without a picture the pattern is the background colour.
    QVERIFY(p->prepareBrush(9, &brush, false));
    QCOMPARE(brush.pattern()->pixels()[0], quint32(QColor(Qt::darkGreen).rgba()));
    // An unknown code: plain white, and false.
    QVERIFY(!p->prepareBrush(42, &brush, false));
    QCOMPARE(brush.fillStyle(), int(FS_SOLID));
    QCOMPARE(brush.fgColor(), SgColor::white);
}

void TstLithologyPatterns::samePaletteAcrossUpdates()
{
    LithologyManager manager(nullptr);
    manager.setLithologies(tstLithologies());
    manager.updatePatterns();
    // The address is kept to show that a second update refills the same palette object. Code that
    // holds the pointer across an update relies on this.
    LiPatternPalette *before = manager.patternPalette();
    QVector<LithologyManager::Lithology> fewer = tstLithologies();
    fewer.removeFirst();
    manager.setLithologies(fewer);
    manager.updatePatterns();
    QCOMPARE(manager.patternPalette(), before);
    QCOMPARE(sglLithologyPalette, static_cast<SgPalette *>(before));
    // The count falls from 3 to 2 and code 5 loses its name, so an update drops entries that have
    // left the catalogue as well as adding new ones.
    QCOMPARE(before->count(), 2);
    QCOMPARE(before->itemName(5), std::string());
}

void TstLithologyPatterns::blackWhiteAndSmall()
{
    LithologyManager manager(nullptr);
    manager.setLithologies(tstLithologies());
    manager.updatePatterns();
    LiPatternPalette *p = manager.patternPalette();
    SgBrush brush;
    // Without colour the red ink must come out as opaque black and the yellow background as opaque
    // white, whatever their own colours.
    p->setColorMode(false);
    QVERIFY(p->prepareBrush(7, &brush, false));
    const SgPattern *bw = brush.pattern();
    QVERIFY(bw);
    QCOMPARE(bw->pixels()[1 * 4 + 1], 0xFF000000u);
    QCOMPARE(bw->pixels()[0], 0xFFFFFFFFu);
    p->setColorMode(true);
    // A small interval gets the plain background.
    QVERIFY(p->prepareBrush(7, &brush, true));
    QCOMPARE(brush.fillStyle(), int(FS_SOLID));
    QCOMPARE(brush.fgColor(), SgColor::yellow);
}

void TstLithologyPatterns::brushesOutliveAnUpdate()
{
    LithologyManager manager(nullptr);
    manager.setLithologies(tstLithologies());
    manager.updatePatterns();
    SgBrush kept;
    QVERIFY(manager.patternPalette()->prepareBrush(5, &kept, false));
    // An empty catalogue takes every pattern out of the palette while the brush still holds the
    // one for code 5, whose ink is blue.
    manager.setLithologies(QVector<LithologyManager::Lithology>());
    manager.updatePatterns();
    // The kept brush still reads its own pixels (ASan catches a freed pattern here).
    QCOMPARE(kept.pattern()->pixels()[1 * 4 + 1], quint32(QColor(Qt::blue).rgba()));
}

void TstLithologyPatterns::destroyedManagerLeavesTheDefault()
{
    {
        // The inner scope ends the manager's life before the check that follows it. With no
        // lithologies set, updatePatterns still installs the palette.
        LithologyManager manager(nullptr);
        manager.updatePatterns();
        QCOMPARE(sglLithologyPalette, static_cast<SgPalette *>(manager.patternPalette()));
    }
    QCOMPARE(sglLithologyPalette, sglDefaultLithologyPalette());
    // A manager whose palette is not installed leaves the installed one alone.
    LithologyManager installed(nullptr);
    installed.updatePatterns();
    {
        // This manager does not call updatePatterns, so the global still points at the palette of
        // the first one. Its destructor has to compare before it resets the global, or the
        // installed palette would be lost here.
        LithologyManager other(nullptr);
    }
    QCOMPARE(sglLithologyPalette, static_cast<SgPalette *>(installed.patternPalette()));
}

// Rows of "a".."d" pixels, one string per row.
void TstLithologyPatterns::colourIsTheCommonestPixel_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("one pixel") << QStringList{QStringLiteral("b")} << QColor(Qt::green);
    // Ten red pixels against two green ones, so red wins.
    QTest::newRow("background with ink") << QStringList{QStringLiteral("aaaa"), QStringLiteral("abba"),
                                                         QStringLiteral("aaaa")} << QColor(Qt::red);
    // Short runs, some across the row ends, against one long run: the counts decide, and on
    // equal counts the smallest ARGB value (blue, ff0000ff, before green, ff00ff00).
    QTest::newRow("scattered against one long run")
        << QStringList{QStringLiteral("aaaa"), QStringLiteral("bcbc"), QStringLiteral("cbcb"),
                       QStringLiteral("bcbc")} << QColor(Qt::blue);
    // Two pixels each: ff00ff00 is smaller than ffff0000, so green wins over red, although red
    // comes first in the picture.
    QTest::newRow("tie") << QStringList{QStringLiteral("ab"), QStringLiteral("ba")} << QColor(Qt::green);
    QTest::newRow("three-way tie") << QStringList{QStringLiteral("abc"), QStringLiteral("cba")}
                                   << QColor(Qt::blue);
    // Three fully transparent white pixels against one red. They count like any others, and the
    // expected colour is opaque white, so the alpha is dropped from the result.
    QTest::newRow("transparent ink counts as its colour")
        << QStringList{QStringLiteral("dd"), QStringLiteral("da")} << QColor(Qt::white);
}

void TstLithologyPatterns::colourIsTheCommonestPixel()
{
    QFETCH(QStringList, rows);
    QFETCH(QColor, expected);
    // qRgb sets alpha to 255, so "d" is the one entry with a transparent pixel.
    const QHash<QChar, QRgb> ink{{QLatin1Char('a'), qRgb(255, 0, 0)},
                                 {QLatin1Char('b'), qRgb(0, 255, 0)},
                                 {QLatin1Char('c'), qRgb(0, 0, 255)},
                                 {QLatin1Char('d'), qRgba(255, 255, 255, 0)}};
    // The width comes from the first row, and QImage leaves new pixels uninitialised. The rows of
    // a case must be equally long, or undefined pixels would be counted.
    QImage image(int(rows.first().size()), int(rows.size()), QImage::Format_ARGB32);
    for (int y = 0; y < rows.size(); ++y)
        for (int x = 0; x < rows.at(y).size(); ++x)
            image.setPixel(x, y, ink.value(rows.at(y).at(x)));
    LithologyPattern pattern(QStringLiteral("p"), false);
    pattern.setImage(image);
    QCOMPARE(pattern.color, expected);
}

QTEST_MAIN(TstLithologyPatterns)
#include "tst_lithologyPatterns.moc"
