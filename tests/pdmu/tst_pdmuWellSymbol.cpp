/*
 * Checks well symbols by name and index, by drawn pixels, through the pixmap cache and as combo
 * box rows. Slots ending in _data supply table rows, and the slot with the plain name runs once
 * for each row. A drawing is judged by two pixels, one that must carry the ink and one that must
 * keep the background. The class has no fields, so a slot can run alone.
 */
#include "pdmuWellSymbol.h"
#include "wellSymbolComboBox.h"

#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QTest>
#include "shotFolder.h"

class tst_PdmuWellSymbol : public QObject
{
    Q_OBJECT

private slots:
    void symbolIndex_data();
    void symbolIndex();
    void names();
    void drawing_data();
    void drawing();
    void cache();
    void comboBox();
    void writePngs();
};

void tst_PdmuWellSymbol::symbolIndex_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    // Index -1 is a real result here, while unknown, empty and differently cased names fall back
    // to 0, the index of NAO INFORMADO. A result of 0 therefore does not prove that the name was
    // known.
    QTest::newRow("section vertex") << QStringLiteral("VERTICE") << -1;
    QTest::newRow("location") << QStringLiteral("LOCACAO") << 18;
    QTest::newRow("not informed") << QStringLiteral("NAO INFORMADO") << 0;
    QTest::newRow("dry with oil, trailing dot") << QStringLiteral("SECO COM INDICACAO DE OLEO.") << 9;
    QTest::newRow("last") << QStringLiteral("POCO DE INJECAO AGUA ADITIVADA") << 28;
    QTest::newRow("unknown") << QStringLiteral("POCO DE PETROLEO") << 0;
    QTest::newRow("case differs") << QStringLiteral("locacao") << 0;
    QTest::newRow("empty") << QString() << 0;
}

void tst_PdmuWellSymbol::symbolIndex()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    QCOMPARE(PdmuWellSymbol::symbolIndex(name), index);
}

void tst_PdmuWellSymbol::names()
{
    QCOMPARE(PdmuWellSymbol::symbolCount(), 29);
    QCOMPARE(PdmuWellSymbol::symbolName(29), QString());
    QCOMPARE(PdmuWellSymbol::symbolName(-2), QString());
    // There is no way back from -1: VERTICE gives -1, but -1 gives an empty name, just as 29 does,
    // the first index past the end.
    QCOMPARE(PdmuWellSymbol::symbolName(-1), QString());
    QCOMPARE(PdmuWellSymbol::symbolName(17), QStringLiteral("ABANDONADO"));
    QVERIFY(PdmuWellSymbol::isNotInformed(QString()));
    QVERIFY(PdmuWellSymbol::isNotInformed(QStringLiteral("NAO INFORMADO")));
    QVERIFY(!PdmuWellSymbol::isNotInformed(QStringLiteral("LOCACAO")));
    // Every name leads back to its own index.
    for (int i = 0; i < PdmuWellSymbol::symbolCount(); ++i)
        QCOMPARE(PdmuWellSymbol::symbolIndex(PdmuWellSymbol::symbolName(i)), i);
}

// Pixels of a 22-pixel symbol in black: l = 11, m = 10, t = 6 (4 with a label), d = 12, f = 5.
void tst_PdmuWellSymbol::drawing_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QPoint>("inked");
    QTest::addColumn<QPoint>("blank");
    QTest::newRow("vertex: corners of the cross, not its sides") << -1 << QPoint(1, 1) << QPoint(11, 1);
    QTest::newRow("location: outline, hollow centre") << 18 << QPoint(5, 11) << QPoint(11, 11);
    QTest::newRow("oil discoverer: filled centre") << 1 << QPoint(11, 11) << QPoint(1, 1);
    QTest::newRow("diamond: centre, not the corner") << 0 << QPoint(11, 11) << QPoint(2, 2);
    // This row and the next swap their points, (20, 11) being 9 pixels right of the centre (11,
    // 11) and (11, 20) 9 below it, so exchanged axes would fail both.
    QTest::newRow("abandoned: east ray outside the circle") << 17 << QPoint(20, 11) << QPoint(11, 20);
    QTest::newRow("water producer: south ray") << 19 << QPoint(11, 20) << QPoint(20, 11);
    QTest::newRow("upper left quarter only") << 11 << QPoint(8, 8) << QPoint(14, 14);
    QTest::newRow("lower right quarter only") << 9 << QPoint(14, 14) << QPoint(8, 8);
    QTest::newRow("injector: arrow head low left") << 21 << QPoint(5, 17) << QPoint(17, 17);
    QTest::newRow("out of the table: the diamond") << 40 << QPoint(11, 11) << QPoint(2, 2);
}

void tst_PdmuWellSymbol::drawing()
{
    QFETCH(int, index);
    QFETCH(QPoint, inked);
    QFETCH(QPoint, blank);
    const QImage image = PdmuWellSymbol::pixmap(index, QColor(Qt::black), 22).toImage();
    QCOMPARE(image.size(), QSize(22, 22));
    // The colours are compared exactly, so the points must lie clear of blended edges, and at a
    // size other than 22 they would fall elsewhere on the symbol.
    const QColor base = QGuiApplication::palette().color(QPalette::Active, QPalette::Base);
    QCOMPARE(image.pixelColor(inked), QColor(Qt::black));
    QCOMPARE(image.pixelColor(blank), base);
}

void tst_PdmuWellSymbol::cache()
{
    // Copies of one QPixmap share a cache key, whereas two separate drawings get different keys
    // even when their pixels agree. Equal keys thus show that the second call returned the stored
    // pixmap.
    const QPixmap first = PdmuWellSymbol::pixmap(5, QColor(Qt::red), 30);
    const QPixmap again = PdmuWellSymbol::pixmap(5, QColor(Qt::red), 30);
    QCOMPARE(again.cacheKey(), first.cacheKey());
    const QPixmap blue = PdmuWellSymbol::pixmap(5, QColor(Qt::blue), 30);
    QVERIFY(blue.cacheKey() != first.cacheKey());
    QCOMPARE(blue.toImage().pixelColor(15, 20), QColor(Qt::blue));
    QCOMPARE(PdmuWellSymbol::pixmapForName(QStringLiteral("sem nome"), QColor(Qt::red), 30).cacheKey(),
             PdmuWellSymbol::pixmap(0, QColor(Qt::red), 30).cacheKey());
}

void tst_PdmuWellSymbol::comboBox()
{
    QComboBox box;
    // This item must be gone after filling: if the rows were only appended, the count would be 30.
    box.addItem(QStringLiteral("velho"));
    wellSymbolFillComboBox(&box);
    QCOMPARE(box.count(), 29);
    QCOMPARE(box.iconSize(), QSize(22, 22));
    QCOMPARE(box.itemText(18), QStringLiteral("LOCACAO"));
    QVERIFY(!box.itemIcon(18).isNull());
    QVERIFY(!box.itemData(18).isValid());
}

void tst_PdmuWellSymbol::writePngs()
{
    // For a look by eye: every symbol at 22 pixels, and a sheet of them at 64.
    const TestShotFolder shots;
    QDir dir(shots.filePath(QStringLiteral("wellSymbols")));
    QVERIFY(dir.mkpath(QStringLiteral(".")));
    const int big = 64;
    // Indices -1 to 28 need 30 cells of 72 pixels, which fit the 8 by 4 grid of 576 by 288 pixels.
    QImage sheet(8 * (big + 8), 4 * (big + 8), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int i = -1; i < PdmuWellSymbol::symbolCount(); ++i) {
        const QPixmap small = PdmuWellSymbol::pixmap(i, QColor(Qt::black), 22);
        QVERIFY(small.save(dir.filePath(QStringLiteral("symbol_%1.png").arg(i + 1, 2, 10,
                                                                             QLatin1Char('0')))));
        // Shifting by one puts index -1 in cell 0. Index 8 is cell 9, in column 1 and row 1, and
        // is drawn at (76, 76).
        const int cell = i + 1;
        painter.drawPixmap((cell % 8) * (big + 8) + 4, (cell / 8) * (big + 8) + 4,
                           PdmuWellSymbol::pixmap(i, QColor(Qt::darkBlue), big));
    }
    painter.end();
    QVERIFY(sheet.save(dir.filePath(QStringLiteral("sheet_64.png"))));
}

QTEST_MAIN(tst_PdmuWellSymbol)
#include "tst_pdmuWellSymbol.moc"
