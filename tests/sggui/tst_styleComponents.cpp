/*
 * Checks the components that tie a form's plain controls to pens, brushes and marks, along with
 * the pattern combo box and the gradient colour table. The usual path is to build the controls,
 * lay a component over them, load a pen or mark, change a control and read the values back.
 * Redraws are counted through the rowsInserted signal of a list's model, and icons are checked by
 * single pixels or against a golden image. The components work on controls they are handed, some
 * of which may be null. Icons are shared across the process, so tests on them can't assume a fresh
 * start.
 */
#include "goldenImage.h"
#include "qtLineComponent.h"
#include "qtMarkerComponent.h"
#include "qtSgPatterComboBox.h"
#include "sgGradientCreationTable.h"

#include "sgBrush.h"
#include "sgPattern.h"
#include "sgPen.h"

#include <qtColorPicker.h>

#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <memory>

// The marker and line components over a form's controls, the pattern combo box and the
// gradient colour table.
class TestStyleComponents : public QObject
{
    Q_OBJECT

private slots:
    void markerTypes_data();
    void markerTypes();
    void markerColoursKeepEntry();
    void markerWithoutSymbols();
    void lineRoundTrip();
    void lineUnchangedPenGetsNoMarks();
    void markerSymbolsDrawnOnce_data();
    void markerSymbolsDrawnOnce();
    void lineStylesDrawnOnce_data();
    void lineStylesDrawnOnce();
    void lineEndsDrawnOnce_data();
    void lineEndsDrawnOnce();
    void lineEnabled();
    void iconsFollowWidthAndColours_data();
    void iconsFollowWidthAndColours();
    void lineEndIconsGolden();
    void patternCombo();
    void patternComboInvalidTagTaken();
    void patternComboWithoutTable();
    void gradientTable();
};

// The type is a set of bits, while the list shows one symbol. Type 6 is 2 + 4, and the lower bit
// wins: entry 2. The square, circle and diamond read back with their solid bit, which lies eight
// places higher: 1 + 256 = 257, 2 + 512 = 514, 8 + 2048 = 2056. The x has none and stays 32. A
// solid bit without a symbol selects entry 0 and reads back as 0.
void TestStyleComponents::markerTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("readBack");
    QTest::newRow("only solid bits") << 256 << 0 << 0;
    QTest::newRow("square") << 257 << 1 << 257;
    QTest::newRow("circle and triangle") << 6 << 2 << 514;
    QTest::newRow("diamond") << 8 << 4 << 2056;
    QTest::newRow("x") << 32 << 6 << 32;
}

void TestStyleComponents::markerTypes()
{
    QFETCH(int, type);
    QFETCH(int, entry);
    QFETCH(int, readBack);
    QComboBox symbols;
    QSpinBox size;
    QtColorPicker outline, fill;
    QtMarkerComponent component(&symbols, &size, &outline, &fill);
    // The pickers must offer colours as soon as the component exists, before a mark is set.
    QVERIFY(outline.colorCount() > 0);
    SgPen pen(SgColor::red);
    SgBrush brush(SgColor::blue);
    component.setMark(&pen, &brush, type, 7);
    QCOMPARE(symbols.count(), 7);
    QCOMPARE(symbols.currentIndex(), entry);
    QCOMPARE(outline.currentColor(), QColor(Qt::red));
    QCOMPARE(fill.currentColor(), QColor(Qt::blue));
    QCOMPARE(size.value(), 7);

    SgPen outPen;
    SgBrush outBrush;
    // Values that no row expects, so an output left unwritten fails the comparison.
    int outType = -1, outSize = -1;
    component.getMark(&outPen, &outBrush, &outType, &outSize);
    QCOMPARE(outType, readBack);
    QCOMPARE(outSize, 7);
    QCOMPARE(outPen.color(), SgColor::red);
    QCOMPARE(outBrush.fgColor(), SgColor::blue);
}

// A new colour redraws the symbol icons. That must neither move the selection nor let the list's
// index signal out, since a form listening to it would take the redraw for a choice by the user.
void TestStyleComponents::markerColoursKeepEntry()
{
    QComboBox symbols;
    QtColorPicker outline, fill;
    QtMarkerComponent component(&symbols, nullptr, &outline, &fill);
    SgPen pen;
    SgBrush brush;
    component.setMark(&pen, &brush, MS_TRIANGLE, 0);
    const QImage before = symbols.itemIcon(3).pixmap(15, 11).toImage();
    // Created after setMark, whose own change of entry must not be counted.
    QSignalSpy spy(&symbols, &QComboBox::currentIndexChanged);
    outline.setCurrentColor(Qt::green);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(symbols.currentIndex(), 3);
    QVERIFY(symbols.itemIcon(3).pixmap(15, 11).toImage() != before);
}

void TestStyleComponents::markerWithoutSymbols()
{
    QSpinBox size;
    QtColorPicker outline;
    // The symbol list and the fill picker are absent. Values that belong to an absent control are
    // left as the caller had them, while the size still goes through its spin box.
    QtMarkerComponent component(nullptr, &size, &outline, nullptr);
    SgPen pen(SgColor::yellow);
    component.setMark(&pen, nullptr, MS_CIRCLE, 4);
    // 1234 is only a marker: it must still be there after getMark, as there is no list to read a
    // type from.
    int type = 1234, s = 0;
    SgBrush brush(SgColor::white);
    component.getMark(&pen, &brush, &type, &s);
    QCOMPARE(type, 1234);
    QCOMPARE(s, 4);
    // Without a symbol list a colour change is not followed (and nothing breaks).
    outline.setCurrentColor(Qt::blue);
    // No fill picker: the brush is left alone.
    QCOMPARE(brush.fgColor(), SgColor::white);
}

// The controls of a line form. The combo boxes are never shown, so no layout gives them a width;
// they are sized here because the icons are drawn to fit it. Declare the form before its
// component, so that the controls outlive the component that points to them.
struct LineForm {
    QComboBox style, begin, end;
    QSpinBox width, beginSize, endSize;
    QtColorPicker color;
    LineForm()
    {
        for (QComboBox *c : {&style, &begin, &end})
            c->resize(160, 24);
    }
};

void TestStyleComponents::lineRoundTrip()
{
    LineForm form;
    QtLineComponent component(&form.style, &form.width, &form.color, &form.begin, &form.beginSize,
                              &form.end, &form.endSize);
    SgPen pen(SgColor::dark_green, LS_DASHED, 3, PIXELS);
    pen.setBeginStyle(BS_ARROW_35);
    pen.setBeginStyleWidth(6, PIXELS);
    pen.setEndStyle(BS_SQUARE);
    pen.setEndStyleWidth(4, PIXELS);
    component.setPen(pen);
    // The entries stand in the order of the style constants, with "no line" and "no line end" at
    // 0, so a constant serves directly as an index here and below.
    QCOMPARE(form.style.count(), 6);
    QCOMPARE(form.style.itemText(0), QStringLiteral("Sem linha"));
    QCOMPARE(form.style.currentIndex(), int(LS_DASHED));
    QCOMPARE(form.begin.count(), 9);
    QCOMPARE(form.begin.itemText(0), QStringLiteral("Sem terminador"));
    QCOMPARE(form.begin.currentIndex(), int(BS_ARROW_35));
    QCOMPARE(form.end.currentIndex(), int(BS_SQUARE));
    QCOMPARE(form.width.value(), 3);

    // A new colour or line style redraws the lists and keeps their entries.
    form.color.setCurrentColor(Qt::magenta);
    form.style.setCurrentIndex(LS_DOTTED);
    QCOMPARE(form.begin.currentIndex(), int(BS_ARROW_35));
    QCOMPARE(form.end.currentIndex(), int(BS_SQUARE));
    form.end.setCurrentIndex(BS_CIRCLE);
    form.endSize.setValue(9);

    // The copy starts equal to the loaded pen with its change bits cleared, so the bits found
    // later come from applyToPen alone.
    SgPen out(pen);
    out.clearChanges();
    component.applyToPen(&out);
    QCOMPARE(out.color(), SgColor(255, 0, 255));
    QCOMPARE(out.lineStyle(), int(LS_DOTTED));
    QCOMPARE(out.beginStyle(), int(BS_ARROW_35));
    QCOMPARE(out.endStyle(), int(BS_CIRCLE));
    QCOMPARE(out.endStyleWidth(), 9.0);
    // Only the four values edited above are marked. The width, the begin style and its size were
    // applied with the values the pen already had, so they leave no bit.
    QCOMPARE(out.changeBits(),
             unsigned(SgPen::ColorBit | SgPen::LineStyleBit | SgPen::EndStyleBit | SgPen::EndStyleWidthBit));
}

// Loading a pen and applying it straight back must count as no edit; a bit set here would report a
// change the user never made.
void TestStyleComponents::lineUnchangedPenGetsNoMarks()
{
    LineForm form;
    QtLineComponent component(&form.style, &form.width, &form.color, &form.begin, &form.beginSize,
                              &form.end, &form.endSize);
    SgPen pen(SgColor::blue, LS_DASH_DOT, 2, PIXELS);
    pen.setBeginStyleWidth(3, PIXELS);
    pen.setEndStyleWidth(3, PIXELS);
    component.setPen(pen);
    // Drops any marks left by the setters above, which would otherwise hide what applyToPen does.
    pen.clearChanges();
    component.applyToPen(&pen);
    QCOMPARE(pen.changeBits(), 0u);
}

void TestStyleComponents::markerSymbolsDrawnOnce_data()
{
    // The pickers start at black, so the rows cover two, one and no colour changes during setMark.
    // In the last row no picker reports a change, and the symbols still have to be drawn.
    QTest::addColumn<QColor>("outline");
    QTest::addColumn<QColor>("fill");
    QTest::newRow("both colours new") << QColor(Qt::red) << QColor(Qt::blue);
    QTest::newRow("a new outline") << QColor(Qt::red) << QColor(Qt::black);
    QTest::newRow("the colours shown already") << QColor(Qt::black) << QColor(Qt::black);
}

// A mark's symbols are drawn once in its colours, however many of them are new to the pickers
// (a new one redraws them on its own).
void TestStyleComponents::markerSymbolsDrawnOnce()
{
    QFETCH(QColor, outline);
    QFETCH(QColor, fill);
    QComboBox symbols;
    QtColorPicker outlinePicker, fillPicker;
    QtMarkerComponent component(&symbols, nullptr, &outlinePicker, &fillPicker);
    // Set before the spy exists, so redraws caused by these two calls are not counted.
    outlinePicker.setCurrentColor(Qt::black);
    fillPicker.setCurrentColor(Qt::black);
    QSignalSpy inserted(symbols.model(), &QAbstractItemModel::rowsInserted);
    const SgPen pen(SgColor(outline.red(), outline.green(), outline.blue()));
    const SgBrush brush(SgColor(fill.red(), fill.green(), fill.blue()));
    component.setMark(&pen, &brush, MS_TRIANGLE, 0);
    QCOMPARE(symbols.count(), 7);
    // Entries are inserted one at a time, one signal each: seven for a single drawing, fourteen if
    // the list were filled twice.
    QCOMPARE(inserted.count(), 7);
    QCOMPARE(symbols.currentIndex(), 3);
    // The triangle's outline in the pen's colour.
    const QImage icon = symbols.itemIcon(3).pixmap(15, 11).toImage();
    bool outlined = false;
    for (int y = 0; y < icon.height() && !outlined; ++y)
        for (int x = 0; x < icon.width() && !outlined; ++x)
            outlined = QColor(icon.pixel(x, y)) == outline;
    QVERIFY(outlined);
}

void TestStyleComponents::lineStylesDrawnOnce_data()
{
    // The first column is the picker's colour before the pen is loaded. The pen is always (0, 100,
    // 0), so the middle row brings no colour change. Style 42 has no entry and must leave nothing
    // selected, index -1, with the list still filled.
    QTest::addColumn<QColor>("shown");
    QTest::addColumn<int>("lineStyle");
    QTest::addColumn<int>("current");
    QTest::newRow("new colour") << QColor(Qt::magenta) << int(LS_DOTTED) << int(LS_DOTTED);
    QTest::newRow("the colour shown already") << QColor(0, 100, 0) << int(LS_DASHED) << int(LS_DASHED);
    QTest::newRow("new colour, style out of the list") << QColor(Qt::magenta) << 42 << -1;
}

// A pen's line styles are drawn once in its colour, whether or not its colour is new to the
// picker (a new one redraws them on its own).
void TestStyleComponents::lineStylesDrawnOnce()
{
    QFETCH(QColor, shown);
    QFETCH(int, lineStyle);
    QFETCH(int, current);
    LineForm form;
    // Done before the component is built, so it cannot trigger a redraw through it.
    form.color.setCurrentColor(shown);
    QtLineComponent component(&form.style, &form.width, &form.color, nullptr, nullptr, nullptr, nullptr);
    QSignalSpy inserted(form.style.model(), &QAbstractItemModel::rowsInserted);
    const SgPen pen(SgColor(0, 100, 0), lineStyle, 2, PIXELS);
    component.setPen(pen);
    QCOMPARE(form.style.count(), 6);
    QCOMPARE(inserted.count(), 6);
    QCOMPARE(form.style.currentIndex(), current);
    const QSize size = form.style.iconSize();
    // The continuous entry is sampled whatever the pen's style, because a dashed one could have a
    // gap at the middle column.
    const QImage icon = form.style.itemIcon(LS_CONTINUOUS).pixmap(size).toImage();
    QCOMPARE(QColor(icon.pixel(size.width() / 2, 2)), QColor(0, 100, 0));
}

void TestStyleComponents::lineEndsDrawnOnce_data()
{
    QTest::addColumn<QColor>("shown");
    QTest::newRow("new colour") << QColor(Qt::magenta);
    QTest::newRow("the colour shown already") << QColor(0, 100, 0);
}

// Both line-end lists too are drawn once in the pen's colour when it is new to the picker.
void TestStyleComponents::lineEndsDrawnOnce()
{
    QFETCH(QColor, shown);
    LineForm form;
    form.color.setCurrentColor(shown);
    QtLineComponent component(&form.style, &form.width, &form.color, &form.begin, &form.beginSize,
                              &form.end, &form.endSize);
    QSignalSpy begins(form.begin.model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy ends(form.end.model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy styles(form.style.model(), &QAbstractItemModel::rowsInserted);
    SgPen pen(SgColor(0, 100, 0), LS_DASHED, 2, PIXELS);
    // A style other than the default, to show that the selection is right after the list has been
    // filled.
    pen.setBeginStyle(BS_CIRCLE);
    component.setPen(pen);
    // Each list's insertions are compared with its own length: the nine line-end entries must give
    // 9 signals, and a second filling would make it 18.
    QCOMPARE(styles.count(), form.style.count());
    QCOMPARE(begins.count(), form.begin.count());
    QCOMPARE(ends.count(), form.end.count());
    QCOMPARE(form.begin.currentIndex(), int(BS_CIRCLE));
}

void TestStyleComponents::iconsFollowWidthAndColours_data()
{
    // The first row asks for the same icons twice; the others change the width, the colour or
    // both, where reusing the first list's icons would be wrong. The last row also goes from a
    // wider list to a narrower one.
    QTest::addColumn<int>("firstWidth");
    QTest::addColumn<QColor>("firstColour");
    QTest::addColumn<int>("secondWidth");
    QTest::addColumn<QColor>("secondColour");
    QTest::newRow("same width and colour") << 160 << QColor(Qt::red) << 160 << QColor(Qt::red);
    QTest::newRow("another width") << 160 << QColor(Qt::red) << 220 << QColor(Qt::red);
    QTest::newRow("another colour") << 160 << QColor(Qt::red) << 160 << QColor(0, 0, 200);
    QTest::newRow("both others") << 220 << QColor(0, 0, 200) << 130 << QColor(0, 150, 0);
}

// The line-style and symbol icons are drawn once per process for each width and colours: a
// second list of another width or colour still gets its own.
void TestStyleComponents::iconsFollowWidthAndColours()
{
    QFETCH(int, firstWidth);
    QFETCH(QColor, firstColour);
    QFETCH(int, secondWidth);
    QFETCH(QColor, secondColour);
    const auto sgColor = [](const QColor &c) { return SgColor(c.red(), c.green(), c.blue()); };
    LineForm first, second;
    // Replaces the 160 that LineForm sets, before the components are built and the icons drawn.
    first.style.resize(firstWidth, 24);
    second.style.resize(secondWidth, 24);
    QtLineComponent firstLine(&first.style, &first.width, &first.color, nullptr, nullptr, nullptr, nullptr);
    QtLineComponent secondLine(&second.style, &second.width, &second.color, nullptr, nullptr, nullptr, nullptr);
    firstLine.setPen(SgPen(sgColor(firstColour), LS_CONTINUOUS, 2, PIXELS));
    secondLine.setPen(SgPen(sgColor(secondColour), LS_CONTINUOUS, 2, PIXELS));
    for (LineForm *form : {&first, &second}) {
        const QColor colour = form == &first ? firstColour : secondColour;
        for (int style = LS_CONTINUOUS; style <= LS_DASH_DOT_DOT; ++style) {
            const QIcon icon = form->style.itemIcon(style);
            // One size only, the list's own: an icon drawn for the other list's width would show
            // up here.
            QCOMPARE(icon.availableSizes(), QList<QSize>{form->style.iconSize()});
        }
        const QImage line = form->style.itemIcon(LS_CONTINUOUS).pixmap(form->style.iconSize()).toImage();
        // The continuous line reaches the icon's last column, so the pixel there has the pen's
        // colour.
        QCOMPARE(QColor(line.pixel(line.width() - 1, 2)), colour);
    }
    // Different control widths must lead to different icon widths; otherwise the size checks above
    // would prove nothing.
    QVERIFY(first.style.iconSize().width() != second.style.iconSize().width() || firstWidth == secondWidth);

    // The symbols: outline and fill each in their own colour.
    QComboBox firstSymbols, secondSymbols;
    QtColorPicker outline, fill, otherOutline, otherFill;
    QtMarkerComponent firstMarker(&firstSymbols, nullptr, &outline, &fill);
    QtMarkerComponent secondMarker(&secondSymbols, nullptr, &otherOutline, &otherFill);
    const SgPen firstPen(sgColor(firstColour), LS_CONTINUOUS, 1, PIXELS), secondPen(sgColor(secondColour), LS_CONTINUOUS, 1, PIXELS);
    // The fills swap the two colours: the first mark is outlined in the first colour and filled
    // with the second, the other the reverse. Icons told apart by the pair of colours without
    // regard to their roles would come out wrong.
    const SgBrush firstBrush(1, sgColor(secondColour)), secondBrush(1, sgColor(firstColour));
    firstMarker.setMark(&firstPen, &firstBrush, MS_SQUARE, 5);
    secondMarker.setMark(&secondPen, &secondBrush, MS_SQUARE, 5);
    // The square (entry 1): its border at the centre's left edge, its fill at the centre.
    for (QComboBox *symbols : {&firstSymbols, &secondSymbols}) {
        const QImage square = symbols->itemIcon(1).pixmap(15, 11).toImage();
        const bool isFirst = symbols == &firstSymbols;
        // In a 15 by 11 icon the centre is (7, 5), inside the square; (2, 5) lies on its left
        // border in the same row.
        QCOMPARE(QColor(square.pixel(7, 5)), isFirst ? secondColour : firstColour);
        QCOMPARE(QColor(square.pixel(2, 5)), isFirst ? firstColour : secondColour);
    }
}

void TestStyleComponents::lineEnabled()
{
    LineForm form;
    // The begin list and both size boxes are left out. form.begin exists but the component does
    // not know it, so it must stay enabled when the others are disabled.
    QtLineComponent component(&form.style, &form.width, &form.color, nullptr, nullptr, &form.end, nullptr);
    component.setEnabled(false);
    QVERIFY(!form.style.isEnabled());
    QVERIFY(!form.width.isEnabled());
    QVERIFY(!form.color.isEnabled());
    QVERIFY(!form.end.isEnabled());
    QVERIFY(form.begin.isEnabled());
    component.setEnabled(true);
    QVERIFY(form.end.isEnabled());
}

// The icons of both line-end lists, one row per decoration kind.
void TestStyleComponents::lineEndIconsGolden()
{
    LineForm form;
    QtLineComponent component(&form.style, &form.width, &form.color, &form.begin, &form.beginSize,
                              &form.end, &form.endSize);
    SgPen pen(SgColor::red, LS_CONTINUOUS, 1, PIXELS);
    component.setPen(pen);
    const QSize icon = form.begin.iconSize();
    // Two columns, begin and end, 6 pixels apart, with 2 spare pixels under each icon. There are
    // nine rows although eight kinds are drawn: kind 1 starts at one row height, so the top row
    // stays white. Changing this layout means a new golden image.
    QImage image(2 * icon.width() + 6, 9 * (icon.height() + 2), QImage::Format_ARGB32);
    // 3780 dots per metre is about 96 per inch, fixed so that the image does not take its
    // resolution from the screen.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    // A new QImage has undefined contents, so the gaps and transparent parts need a background
    // before anything is drawn.
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int kind = 1; kind <= 8; ++kind) {
        const int y = kind * (icon.height() + 2);
        painter.drawPixmap(0, y, form.begin.itemIcon(kind).pixmap(icon));
        painter.drawPixmap(icon.width() + 6, y, form.end.itemIcon(kind).pixmap(icon));
    }
    // Painting has to be finished before the image is compared.
    painter.end();
    QString message;
    QVERIFY2(ZornaTest::compareWithGolden(image, ZORNA_TEST_DATA "/sggui/lineEndIcons.png", &message),
             qPrintable(message));
}

// Returns a one-pixel pattern that the caller must delete; the tests hold it in a unique_ptr.
static SgPattern *newPattern(const char *name)
{
    quint32 *pixels = new quint32[1]{0xFF00FF00u};
    return new SgPattern(name, 1, 1, pixels, true);
}

void TestStyleComponents::patternCombo()
{
    // The table stores bare pointers. The patterns come first, then the table, then the combo box,
    // so that destruction in reverse order never leaves one of them pointing at something gone.
    std::unique_ptr<SgPattern> a(newPattern("Calcário")), b(newPattern("Arenito"));
    SgPatternTable table{{"Calcário", a.get()}, {"Arenito", b.get()}};
    QtSgPatterComboBox combo;
    combo.setPatternTable(&table);
    // Two patterns and a closing entry for names not in the table. The patterns are listed by
    // name, although the table is written with "Calcário" first. "Basalto" is unknown and so
    // selects the closing entry, index 2.
    QCOMPARE(combo.count(), 3);
    QCOMPARE(combo.itemText(0), QStringLiteral("Arenito"));
    QCOMPARE(combo.itemText(1), QStringLiteral("Calcário"));
    QCOMPARE(combo.itemText(2), QStringLiteral("Padrão ínvalido"));
    QCOMPARE(combo.iconSize(), QSize(30, 20));
    combo.setCurrentPattern(QStringLiteral("Calcário"));
    QCOMPARE(combo.currentIndex(), 1);
    combo.setCurrentPattern(QStringLiteral("Basalto"));
    QCOMPARE(combo.currentIndex(), 2);
}

void TestStyleComponents::patternComboInvalidTagTaken()
{
    // The closing entry's usual text and its first numbered variant are both real pattern names
    // here, so the number goes up until one is free: _2.
    std::unique_ptr<SgPattern> a(newPattern("Padrão ínvalido")), b(newPattern("Padrão ínvalido_1"));
    SgPatternTable table{{"Padrão ínvalido", a.get()}, {"Padrão ínvalido_1", b.get()}};
    QtSgPatterComboBox combo;
    combo.setPatternTable(&table);
    QCOMPARE(combo.count(), 3);
    QCOMPARE(combo.itemText(2), QStringLiteral("Padrão ínvalido_2"));
    // The tag itself selects its own entry, not the invalid one.
    combo.setCurrentPattern(QStringLiteral("Padrão ínvalido"));
    QCOMPARE(combo.currentIndex(), 0);
}

// With no table set, filling must not clear entries added by hand, and choosing a pattern must not
// move the selection. Index 0 comes from addItem, as a combo box selects the first item it gets.
void TestStyleComponents::patternComboWithoutTable()
{
    QtSgPatterComboBox combo;
    combo.addItem(QStringLiteral("x"));
    combo.fillPatterns();
    combo.setCurrentPattern(QStringLiteral("y"));
    QCOMPARE(combo.count(), 1);
    QCOMPARE(combo.currentIndex(), 0);
}

void TestStyleComponents::gradientTable()
{
    SgGradientCreationTable table;
    QCOMPARE(table.columnCount(), 1);
    QCOMPARE(table.horizontalHeaderItem(0)->text(), QStringLiteral("Lista das cores do gradiente"));
    // Removing from an empty table does nothing, and asking for a row that is not there gives an
    // invalid colour.
    table.removeColor(0);
    QCOMPARE(table.rowCount(), 0);
    QVERIFY(!table.color(0).isValid());
    table.addColor();
    table.addColor();
    QCOMPARE(table.rowCount(), 2);
    // The second row's picker is used, so that removing the first row later shows whether the
    // colour moves up with its row.
    auto *picker = qobject_cast<QtColorPicker *>(table.cellWidget(1, 0));
    QVERIFY(picker);
    QVERIFY(picker->colorCount() > 0);
    QSignalSpy spy(&table, &SgGradientCreationTable::colorChanged);
    picker->setCurrentColor(Qt::cyan);
    // One change in a picker must reach the table's listeners as exactly one signal.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(table.color(1), QColor(Qt::cyan));
    // Row 1 becomes row 0, and its cyan must come along.
    table.removeColor(0);
    QCOMPARE(table.rowCount(), 1);
    QCOMPARE(table.color(0), QColor(Qt::cyan));
    // A row past the end is ignored.
    table.removeColor(5);
    QCOMPARE(table.rowCount(), 1);
}

// Supplies main() with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a source file rather than a header.
QTEST_MAIN(TestStyleComponents)
#include "tst_styleComponents.moc"
