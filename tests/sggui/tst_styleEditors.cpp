/*
 * Checks the pen, brush, font and mark editors and the widget that stacks them. The usual path is
 * to give an editor its object, load it into the fields with an updateInterfaceFrom call, change
 * the fields as a user would and write them back with the matching FromInterface call; until then
 * the object stays as it was. Widths and sizes shown rounded or converted are written back only
 * after an edit, so their precision survives. A style handed in stays the caller's, while one made
 * from text belongs to the widget.
 */
#include "qtSgPatterComboBox.h"
#include "sgBrushEditionWgt.h"
#include "sgFontEditionWgt.h"
#include "sgMarkEditionWgt.h"
#include "sgPenEditionWgt.h"
#include "sgStyleEditionWgt.h"

#include "sgBrush.h"
#include "sgFont.h"
#include "sgMarkStyle.h"
#include "sgPattern.h"
#include "sgPen.h"
#include "sgStyle.h"

#include <qtColorPicker.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <memory>

// A style that counts its deletions, to see who deletes what.
class TrackedStyle : public SgStyle
{
public:
    explicit TrackedStyle(int presence) : SgStyle(presence) {}
    // The base destructor is virtual, so a delete through an SgStyle pointer is counted too.
    ~TrackedStyle() override { ++deleted; }
    static int deleted;
};
int TrackedStyle::deleted = 0;

// The pen, brush, font and mark editors and the style widget that stacks them: loading,
// applying with unit conversions, visibility and ownership of the edited style.
class TestStyleEditors : public QObject
{
    Q_OBJECT

private slots:
    void defaultStyle_data();
    void defaultStyle();
    void visibility();
    void penWidthUnits_data();
    void penWidthUnits();
    void penLineStyleList();
    void noFillChangesOnlyFillStyle();
    void hatchRoundTrip_data();
    void hatchRoundTrip();
    void withoutTransparencyAlphaStays();
    void patternBrush();
    void patternBrushWithoutTable();
    void markTypes_data();
    void markTypes();
    void markSizeUnits();
    void automaticFontColour_data();
    void automaticFontColour();
    void fontRoundTrip();
    void ownership();
    void styleChangedOnEdit();
};

static QColor qc(const SgColor &c)
{
    return c.toQColor();
}

void TestStyleEditors::defaultStyle_data()
{
    QTest::addColumn<bool>("mark");
    QTest::addColumn<bool>("brushWanted");
    QTest::newRow("plain, brush wanted") << false << true;
    QTest::newRow("plain, no brush") << false << false;
    QTest::newRow("mark style") << true << true;
}

void TestStyleEditors::defaultStyle()
{
    QFETCH(bool, mark);
    QFETCH(bool, brushWanted);
    // This text returns a number: no style, so the default one.
    SgStyleEditionWgt w(QStringLiteral("return 3"), mark, true, brushWanted, true, nullptr, nullptr);
    SgStyle *s = w.style();
    QVERIFY(s);
    QVERIFY(w.ownsStyle());
    // The default style has a brush even in the row that does not want one; it then carries
    // FS_NOFILL instead of FS_SOLID, and its group is hidden.
    QVERIFY(s->pen() && s->brush() && s->font());
    QCOMPARE(s->pen()->color(), SgColor::black);
    QCOMPARE(s->pen()->lineStyle(), int(LS_CONTINUOUS));
    QCOMPARE(s->pen()->width(), 1.0);
    QCOMPARE(s->pen()->widthUnit(), int(PIXELS));
    QCOMPARE(s->brush()->fgColor(), SgColor::white);
    QCOMPARE(s->brush()->fillStyle(), brushWanted ? int(FS_SOLID) : int(FS_NOFILL));
    QCOMPARE(QString::fromStdString(s->font()->family()), QStringLiteral("Arial"));
    QCOMPARE(s->font()->size(), 12);
    QCOMPARE(s->font()->color(), SgColor::black);
    auto *m = dynamic_cast<SgMarkStyle *>(s);
    QCOMPARE(m != nullptr, mark);
    QCOMPARE(w.markGroup()->isHidden(), !mark);
    if (m) {
        QCOMPARE(m->type(), 0);
        QCOMPARE(m->size(), 5.0);
        QCOMPARE(m->sizeUnit(), int(PIXELS));
    }
    QCOMPARE(w.brushGroup()->isHidden(), !brushWanted);
}

// A group shows when it is wanted and the style has that part. Here text is wanted, but the style
// has no font, so the text group stays hidden.
void TestStyleEditors::visibility()
{
    SgStyle noFont(SgStyle::PenPart | SgStyle::BrushPart);
    SgStyleEditionWgt w(&noFont, true, true, true, true, nullptr, nullptr);
    QVERIFY(!w.penGroup()->isHidden());
    QVERIFY(!w.brushGroup()->isHidden());
    QVERIFY(w.textGroup()->isHidden());
    // A plain style shows no mark group even when a mark style is wanted.
    QVERIFY(w.markGroup()->isHidden());
    // Hidden groups are not applied.
    SgStyle penOnly(SgStyle::PenPart | SgStyle::BrushPart | SgStyle::FontPart);
    // This style has a brush, but the brush is not wanted. Entry 0 would write FS_NOFILL if the
    // hidden editor were applied; the fill staying FS_SOLID shows that updateBrushFromInterface()
    // skips it.
    SgStyleEditionWgt w2(&penOnly, false, true, false, false, nullptr, nullptr);
    QVERIFY(w2.brushGroup()->isHidden());
    w2.brushEditor()->fillModeComboBox()->setCurrentIndex(0);
    w2.updateBrushFromInterface();
    QCOMPARE(penOnly.brush()->fillStyle(), int(FS_SOLID));
}

void TestStyleEditors::penWidthUnits_data()
{
    // The column unit is the pen's own unit, while editorMm selects the one the spin box uses. In
    // the first row 0.5 mm is 0.5 * 96 / 25.4 = 1.89 px, shown as 2; typing 3 px writes 3 * 25.4 /
    // 96 = 0.794 mm, not rounded.
    QTest::addColumn<bool>("editorMm");
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("shown");
    QTest::addColumn<double>("typed");
    QTest::addColumn<double>("written");
    // The offscreen platform has 96 logical dpi.
    QTest::newRow("mm pen, px editor") << false << 0.5 << int(MM) << 2.0 << 3.0 << 3 * 25.4 / 96;
    // 4 px are 4 * 25.4 / 96 = 1.058 mm, shown with one decimal as 1.1. The typed 2 mm become
    // 7.559 px: a width in pixels may be stored as a fraction.
    QTest::newRow("px pen, mm editor") << true << 4.0 << int(PIXELS) << 1.1 << 2.0 << 2 * 96 / 25.4;
    QTest::newRow("px pen, px editor") << false << 3.0 << int(PIXELS) << 3.0 << 5.0 << 5.0;
    QTest::newRow("mm pen, mm editor") << true << 0.3 << int(MM) << 0.3 << 0.7 << 0.7;
}

void TestStyleEditors::penWidthUnits()
{
    QFETCH(bool, editorMm);
    QFETCH(double, width);
    QFETCH(int, unit);
    QFETCH(double, shown);
    QFETCH(double, typed);
    QFETCH(double, written);
    QCOMPARE(SgPenEditionWgt(editorMm).logicalDpiX(), 96);

    SgPen pen(SgColor::black, LS_CONTINUOUS, width, unit);
    SgPenEditionWgt editor(editorMm);
    editor.setPen(&pen);
    editor.updateInterfaceFromPen();
    QCOMPARE(editor.widthSpinBox()->value(), shown);
    QVERIFY(!editor.widthChanged());

    // Only the colour changes: the width stays exactly as stored.
    editor.colorPicker()->setCurrentColor(Qt::red);
    editor.updatePenFromInterface();
    // Had the shown value been written back, the 0.5 mm of the first row would have come out as 2
    // * 25.4 / 96 = 0.529 mm.
    QCOMPARE(pen.width(), width);
    QCOMPARE(pen.widthUnit(), unit);
    QCOMPARE(pen.color(), SgColor::red);

    editor.widthSpinBox()->setValue(typed);
    QVERIFY(editor.widthChanged());
    editor.updatePenFromInterface();
    QVERIFY(qAbs(pen.width() - written) < 1e-9);
    QCOMPARE(pen.widthUnit(), unit);

    // Loading again clears the flag.
    editor.updateInterfaceFromPen();
    QVERIFY(!editor.widthChanged());
}

void TestStyleEditors::penLineStyleList()
{
    SgPen pen(SgColor::blue, LS_DASH_DOT, 1, PIXELS);
    SgPenEditionWgt editor(false);
    editor.setPen(&pen);
    editor.updateInterfaceFromPen();
    QComboBox *combo = editor.lineStyleComboBox();
    QCOMPARE(combo->count(), 6);
    QCOMPARE(combo->itemText(0), QStringLiteral("Sem linha"));
    QVERIFY(combo->itemIcon(0).isNull());
    QVERIFY(!combo->itemIcon(1).isNull());
    // The position of an entry in the list is its LS_ value, both when loading and when writing,
    // so the order of the list must follow those constants.
    QCOMPARE(combo->currentIndex(), int(LS_DASH_DOT));
    QCOMPARE(combo->iconSize(), QSize(200, 5));
    // A new colour redraws the list and keeps the entry.
    editor.colorPicker()->setCurrentColor(Qt::green);
    QCOMPARE(combo->currentIndex(), int(LS_DASH_DOT));
    combo->setCurrentIndex(LS_NOLINE);
    editor.updatePenFromInterface();
    QCOMPARE(pen.lineStyle(), int(LS_NOLINE));
    QCOMPARE(pen.color(), SgColor::green);
}

void TestStyleEditors::noFillChangesOnlyFillStyle()
{
    SgBrush brush(FS_CROSS, SgColor::red, SgColor::yellow);
    brush.setAlpha(100);
    brush.setTransparent(false);
    SgBrushEditionWgt editor(false, nullptr);
    editor.setBrush(&brush);
    editor.updateInterfaceFromBrush();
    // This blue must not reach the brush: with the no-fill entry chosen, just the fill style is
    // written, so the colours and alpha are still there when a fill is turned on again.
    editor.colorPicker()->setCurrentColor(Qt::blue);
    editor.fillModeComboBox()->setCurrentIndex(0);
    // Setting up the brush may have marked changes of its own; they are cleared so that
    // changeBits() tells what the apply step did.
    brush.clearChanges();
    editor.updateBrushFromInterface();
    QCOMPARE(brush.fillStyle(), int(FS_NOFILL));
    QCOMPARE(brush.changeBits(), unsigned(SgBrush::FillStyleBit));
    QCOMPARE(brush.fgColor(), SgColor::red);
    QCOMPARE(brush.bgColor(), SgColor::yellow);
    QCOMPARE(int(brush.alpha()), 100);
    // No fill hides every row but the mode.
    QVERIFY(editor.colorPicker()->isHidden());
    QVERIFY(editor.hatchComboBox()->isHidden());
    QVERIFY(editor.transparencySlider()->isHidden());
}

void TestStyleEditors::hatchRoundTrip_data()
{
    QTest::addColumn<int>("fill");
    QTest::addColumn<bool>("transparent");
    // The list holds the six hatches with a transparent background, then the same six with an
    // opaque one. Vertical is entry 1 in the first half and 1 + 6 = 7 when opaque; cross is 4 and
    // 10.
    QTest::addColumn<int>("entry");
    QTest::newRow("horizontal, transparent") << int(FS_HORIZONTAL) << true << 0;
    QTest::newRow("diagonal cross, transparent") << int(FS_DIAGCROSS) << true << 5;
    QTest::newRow("vertical, opaque") << int(FS_VERTICAL) << false << 7;
    QTest::newRow("cross, opaque") << int(FS_CROSS) << false << 10;
}

void TestStyleEditors::hatchRoundTrip()
{
    QFETCH(int, fill);
    QFETCH(bool, transparent);
    QFETCH(int, entry);
    SgBrush brush(fill, SgColor::dark_green, SgColor::cyan);
    brush.setTransparent(transparent);
    brush.setAlpha(200);
    SgBrushEditionWgt editor(false, nullptr);
    editor.setBrush(&brush);
    editor.updateInterfaceFromBrush();
    QCOMPARE(editor.fillModeComboBox()->currentIndex(), 2);
    QCOMPARE(editor.hatchComboBox()->count(), 12);
    QCOMPARE(editor.hatchComboBox()->currentIndex(), entry);
    QCOMPARE(editor.colorLabel()->text(), QStringLiteral("Cor de frente:"));
    QVERIFY(!editor.backgroundPicker()->isHidden());
    // The slider shows transparency, the reverse of alpha: 255 - 200 = 55.
    QCOMPARE(editor.transparencySlider()->value(), 55);
    QCOMPARE(editor.backgroundPicker()->currentColor(), qc(SgColor::cyan));

    // Applying what was just loaded must be neutral: the brush still equals this copy and no
    // change bit is set, so a set bit can be taken for a real edit.
    SgBrush copy(brush);
    brush.clearChanges();
    editor.updateBrushFromInterface();
    QVERIFY(brush == copy);
    QCOMPARE(brush.changeBits(), 0u);

    // The other half of the list flips the background.
    editor.hatchComboBox()->setCurrentIndex((entry + 6) % 12);
    // From entry 7 the index becomes (7 + 6) % 12 = 1: vertical again, now transparent. From entry
    // 0 it becomes 6, horizontal with an opaque background.
    editor.updateBrushFromInterface();
    QCOMPARE(brush.fillStyle(), fill);
    QCOMPARE(brush.transparent(), !transparent);
}

void TestStyleEditors::withoutTransparencyAlphaStays()
{
    SgBrush brush(FS_SOLID, SgColor::red);
    brush.setAlpha(40);
    SgBrushEditionWgt editor(true, nullptr);
    // With the first flag true there is no slider and the accessor returns null. No field can then
    // supply alpha, so the stored 40 must survive an apply that changes the colour.
    QVERIFY(!editor.transparencySlider());
    editor.setBrush(&brush);
    editor.updateInterfaceFromBrush();
    QCOMPARE(editor.colorLabel()->text(), QStringLiteral("Cor:"));
    editor.colorPicker()->setCurrentColor(Qt::blue);
    editor.updateBrushFromInterface();
    QCOMPARE(brush.fgColor(), SgColor::blue);
    QCOMPARE(int(brush.alpha()), 40);
}

static SgPattern *newTestPattern(const char *name, quint32 color)
{
    quint32 *pixels = new quint32[4];
    for (int i = 0; i < 4; ++i)
        pixels[i] = color;
    return new SgPattern(name, 2, 2, pixels, true);
}

void TestStyleEditors::patternBrush()
{
    // The test owns the patterns, as the table is given plain pointers. They are declared before
    // the table and the editor, so they outlive both.
    std::unique_ptr<SgPattern> a(newTestPattern("Arenito", 0xFFFFFF00u));
    std::unique_ptr<SgPattern> b(newTestPattern("Folhelho", 0xFF808080u));
    SgPatternTable table{{"Arenito", a.get()}, {"Folhelho", b.get()}};

    SgBrush brush(FS_PATTERN, SgColor::white);
    brush.setPatternTag("Folhelho");
    brush.setAlpha(155);
    SgBrushEditionWgt editor(false, &table);
    QCOMPARE(editor.fillModeComboBox()->count(), 4);
    editor.setBrush(&brush);
    editor.updateInterfaceFromBrush();
    QCOMPARE(editor.fillModeComboBox()->currentIndex(), 3);
    QCOMPARE(editor.patternComboBox()->currentText(), QStringLiteral("Folhelho"));
    QCOMPARE(editor.transparencySlider()->value(), 100);
    QVERIFY(!editor.patternComboBox()->isHidden());
    QVERIFY(editor.colorPicker()->isHidden());

    // A tag the table lacks selects the invalid entry, whose text is then written.
    brush.setPatternTag("Calcário");
    editor.updateInterfaceFromBrush();
    // The invalid entry comes after those of the table, so its index equals the number of
    // patterns, here 2.
    QCOMPARE(editor.patternComboBox()->currentIndex(), 2);
    QCOMPARE(editor.patternComboBox()->currentText(), QStringLiteral("Padrão ínvalido"));
    editor.updateBrushFromInterface();
    QCOMPARE(QString::fromStdString(brush.patternTag()), QStringLiteral("Padrão ínvalido"));
    QCOMPARE(brush.fillStyle(), int(FS_PATTERN));
}

// A missing table is treated differently from a missing tag: with a table the text of the invalid
// entry replaces the tag, without one both the fill style and the tag survive an apply until a
// mode is chosen.
void TestStyleEditors::patternBrushWithoutTable()
{
    // No entry can show a pattern fill without a table: applying keeps the brush as it was.
    SgBrush brush(FS_PATTERN, SgColor::white);
    brush.setPatternTag("Arenito");
    SgBrushEditionWgt editor(false, nullptr);
    editor.setBrush(&brush);
    editor.updateInterfaceFromBrush();
    editor.updateBrushFromInterface();
    QCOMPARE(brush.fillStyle(), int(FS_PATTERN));
    QCOMPARE(QString::fromStdString(brush.patternTag()), QStringLiteral("Arenito"));
    // Once the user picks a mode, it is written.
    editor.fillModeComboBox()->setCurrentIndex(1);
    editor.updateBrushFromInterface();
    QCOMPARE(brush.fillStyle(), int(FS_SOLID));
}

void TestStyleEditors::markTypes_data()
{
    // The low bits give the shape, and the lowest one set wins: 3 = 1 + 2 gives the square, 48 =
    // 16 + 32 the plus. Square, circle, triangle and diamond are written with a solid bit 256
    // times their own, so 1 becomes 257, 2 becomes 514 and 8 becomes 2056; plus and x get none. A
    // type with a solid bit alone, such as 256, reads as no mark and is written as 0.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("written");
    QTest::newRow("none") << 0 << 0 << "Sem marca" << 0;
    QTest::newRow("only solid bits") << 256 << 0 << "Sem marca" << 0;
    QTest::newRow("square and circle") << 3 << 1 << "Quadrado" << 257;
    QTest::newRow("circle") << 2 << 2 << "Círculo" << 514;
    QTest::newRow("solid triangle") << 1028 << 3 << "Triângulo" << 1028;
    QTest::newRow("diamond") << 8 << 4 << "Diamante" << 2056;
    QTest::newRow("plus and x") << 48 << 5 << "Cruz" << 16;
    QTest::newRow("x") << 32 << 6 << "Xis" << 32;
}

void TestStyleEditors::markTypes()
{
    QFETCH(int, type);
    QFETCH(int, entry);
    QFETCH(QString, text);
    QFETCH(int, written);
    SgMarkStyle mark(type, 3, PIXELS, new SgPen(), new SgBrush(), nullptr);
    SgStyleEditionWgt w(&mark, true, true, true, false, nullptr, nullptr);
    QComboBox *combo = w.markEditor()->typeComboBox();
    QCOMPARE(combo->count(), 7);
    QCOMPARE(combo->currentIndex(), entry);
    QCOMPARE(combo->currentText(), text);
    w.updateMarkFromInterface();
    QCOMPARE(mark.type(), written);
    QCOMPARE(mark.size(), 3.0);
}

// Unlike the pen editor, the mark editor shows the size in the unit of the mark itself, with a
// suffix to match, and converts nothing.
void TestStyleEditors::markSizeUnits()
{
    SgMarkStyle mark(1, 2.5, MM, new SgPen(), nullptr, nullptr);
    SgMarkEditionWgt editor(nullptr, nullptr);
    editor.setMarkStyle(&mark);
    editor.updateInterfaceFromMark();
    QCOMPARE(editor.sizeSpinBox()->suffix(), QStringLiteral(" mm"));
    QCOMPARE(editor.sizeSpinBox()->value(), 2.5);
    editor.sizeSpinBox()->setValue(4.2);
    editor.updateMarkFromInterface();
    QCOMPARE(mark.size(), 4.2);
    QCOMPARE(mark.sizeUnit(), int(MM));

    // A size finer than the spin box shows stays exact unless the user changes it.
    SgMarkStyle fine(1, 1.2345678, MM, nullptr, nullptr, nullptr);
    editor.setMarkStyle(&fine);
    editor.updateInterfaceFromMark();
    QCOMPARE(editor.sizeSpinBox()->value(), 1.2);
    // The same editor was edited to 4.2 above; loading another mark must leave the flag clear, or
    // the rounded 1.2 would be written over 1.2345678.
    QVERIFY(!editor.sizeChanged());
    editor.updateMarkFromInterface();
    QCOMPARE(fine.size(), 1.2345678);

    SgMarkStyle px(1, 7, PIXELS, nullptr, nullptr, nullptr);
    editor.setMarkStyle(&px);
    editor.updateInterfaceFromMark();
    QCOMPARE(editor.sizeSpinBox()->suffix(), QStringLiteral(" px"));
    QCOMPARE(editor.sizeSpinBox()->decimals(), 0);
    QCOMPARE(editor.sizeSpinBox()->value(), 7.0);
}

void TestStyleEditors::automaticFontColour_data()
{
    // The colour behind the text decides. A solid fill counts with its foreground, whatever the
    // transparent flag says; an opaque hatch counts with its background; no fill or a transparent
    // hatch gives black text. An invalid bg leaves the background that the brush was made with.
    QTest::addColumn<int>("fill");
    QTest::addColumn<QColor>("fg");
    QTest::addColumn<QColor>("bg");
    QTest::addColumn<bool>("opaque");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("solid dark blue") << int(FS_SOLID) << QColor(0, 0, 128) << QColor() << false << QColor(Qt::white);
    QTest::newRow("solid yellow") << int(FS_SOLID) << QColor(255, 255, 0) << QColor() << false << QColor(Qt::black);
    QTest::newRow("no fill") << int(FS_NOFILL) << QColor(0, 0, 128) << QColor() << false << QColor(Qt::black);
    // The yellow lines alone would call for black text, so the expected white shows that the
    // background is what counts. The next row has a black background too, but a transparent one,
    // so it is ignored.
    QTest::newRow("hatch on dark background")
        << int(FS_CROSS) << QColor(255, 255, 0) << QColor(0, 0, 0) << true << QColor(Qt::white);
    QTest::newRow("hatch, transparent background")
        << int(FS_CROSS) << QColor(0, 0, 0) << QColor(0, 0, 0) << false << QColor(Qt::black);
}

void TestStyleEditors::automaticFontColour()
{
    QFETCH(int, fill);
    QFETCH(QColor, fg);
    QFETCH(QColor, bg);
    QFETCH(bool, opaque);
    QFETCH(QColor, expected);
    auto *brush = new SgBrush(fill, SgColor(fg.red(), fg.green(), fg.blue()));
    if (bg.isValid())
        brush->setBgColor(SgColor(bg.red(), bg.green(), bg.blue()));
    brush->setTransparent(!opaque);
    auto *font = new SgFont("Arial", 10, SgColor::red, true);
    SgStyle style(new SgPen(), brush, font);
    SgStyleEditionWgt w(&style, false, true, true, true, nullptr, nullptr);
    // The widget built on a style object has no automatic colour box.
    QVERIFY(!w.fontEditor()->automaticCheckBox());

    // The check box is tested on separate editors for the same brush and font. The font editor
    // gets a pointer to the brush editor, its source for the colour behind the text, so that one
    // is declared first and loaded before updateFontColor() is called.
    SgBrushEditionWgt brushEditor(false, nullptr);
    brushEditor.setBrush(brush);
    brushEditor.updateInterfaceFromBrush();
    SgFontEditionWgt editor(true, &brushEditor, nullptr);
    editor.setSgFont(font);
    editor.updateInterfaceFromFont();
    QVERIFY(editor.automaticCheckBox()->isChecked());
    QVERIFY(!editor.colorPicker()->isEnabled());
    editor.updateFontColor();
    QCOMPARE(editor.colorPicker()->currentColor(), expected);
    // Unchecked, the colour is the user's again.
    editor.automaticCheckBox()->click();
    QVERIFY(editor.colorPicker()->isEnabled());
    editor.updateFontFromInterface();
    QVERIFY(!font->autoColor());
}

void TestStyleEditors::fontRoundTrip()
{
    // A family the font database may know by another name is kept as it was written.
    SgFont font("Arial", 14, SgColor::dark_red, TS_BOLD_ITALIC);
    SgFontEditionWgt editor(false, nullptr, nullptr);
    editor.setSgFont(&font);
    editor.updateInterfaceFromFont();
    QCOMPARE(editor.sizeSpinBox()->value(), 14);
    QCOMPARE(editor.textStyleComboBox()->currentText(), QStringLiteral("Negrito e Itálico"));
    SgFont before(font);
    font.clearChanges();
    editor.updateFontFromInterface();
    QVERIFY(font == before);
    QCOMPARE(font.changeBits(), 0u);

    editor.sizeSpinBox()->setValue(9);
    editor.textStyleComboBox()->setCurrentIndex(0);
    QFontComboBox *families = editor.familyComboBox();
    // With fewer than two font families there is no other one to choose, so the family is left out
    // and size and style are still applied. Otherwise an entry different from the current one is
    // picked, because choosing the current one would change nothing.
    if (families->count() > 1) {
        const int other = families->currentIndex() == 0 ? 1 : 0;
        families->setCurrentIndex(other);
        editor.updateFontFromInterface();
        QCOMPARE(QString::fromStdString(font.family()), families->itemText(other));
    } else {
        editor.updateFontFromInterface();
    }
    QCOMPARE(font.size(), 9);
    QCOMPARE(font.style(), int(TS_PLAIN));
}

void TestStyleEditors::ownership()
{
    // The counter is static, so it is set to zero here. Each block below destroys its widget at
    // the closing brace, before the count is read.
    TrackedStyle::deleted = 0;
    auto given = std::make_unique<TrackedStyle>(SgStyle::PenPart);
    {
        SgStyleEditionWgt w(given.get(), false, true, true, true, nullptr, nullptr);
        QVERIFY(!w.ownsStyle());
        // A style the widget made from text belongs to it, and the given one survives.
        w.setStyleFromLua(QString());
        QVERIFY(w.ownsStyle());
        QVERIFY(w.style() != given.get());
    }
    QCOMPARE(TrackedStyle::deleted, 0);
    {
        // An owning widget given an outside style never deletes it.
        SgStyleEditionWgt w(QString(), false, true, true, true, nullptr, nullptr);
        QVERIFY(w.ownsStyle());
        w.setStyle(given.get());
        QCOMPARE(w.style(), static_cast<SgStyle *>(given.get()));
        QVERIFY(!w.ownsStyle());
        // Giving the same pointer twice must not make the widget drop it or take it over.
        w.setStyle(given.get());
        QVERIFY(!w.ownsStyle());
        // Null makes the widget go back to a style of its own. The given one is set once more
        // afterwards, so that the widget is destroyed while it holds it.
        w.setStyle(nullptr);
        QVERIFY(w.ownsStyle());
        w.setStyle(given.get());
    }
    QCOMPARE(TrackedStyle::deleted, 0);
    {
        // The widget's own style goes with it.
        SgStyleEditionWgt w(QString(), false, true, true, true, nullptr, nullptr);
        auto *own = new TrackedStyle(SgStyle::PenPart);
        w.setStyle(own);
        QVERIFY(!w.ownsStyle());
        delete own;
        w.setStyle(nullptr);
    }
    // The one deletion is the delete written in this test; neither setStyle(nullptr) nor the
    // destruction of the widget adds another.
    QCOMPARE(TrackedStyle::deleted, 1);
}

void TestStyleEditors::styleChangedOnEdit()
{
    SgStyle style(SgStyle::PenPart | SgStyle::BrushPart | SgStyle::FontPart);
    SgStyleEditionWgt w(&style, false, true, true, true, nullptr, nullptr);
    // The signal announces edits in the fields, not writes to the style. The test asks for at
    // least one, since a single edit may emit it more than once, and clears the spy between the
    // editors.
    QSignalSpy spy(&w, &SgStyleEditionWgt::styleChanged);
    w.penEditor()->lineStyleComboBox()->setCurrentIndex(LS_DOTTED);
    QVERIFY(spy.count() >= 1);
    spy.clear();
    w.brushEditor()->fillModeComboBox()->setCurrentIndex(2);
    QVERIFY(spy.count() >= 1);
    spy.clear();
    w.fontEditor()->sizeSpinBox()->setValue(20);
    QVERIFY(spy.count() >= 1);
    // Nothing was applied yet.
    QCOMPARE(style.pen()->lineStyle(), int(LS_CONTINUOUS));
    w.updatePenFromInterface();
    w.updateBrushFromInterface();
    w.updateFontFromInterface();
    QCOMPARE(style.pen()->lineStyle(), int(LS_DOTTED));
    // Hatch mode was chosen without touching the hatch list, so its first entry applies, the
    // horizontal one.
    QCOMPARE(style.brush()->fillStyle(), int(FS_HORIZONTAL));
    QCOMPARE(style.font()->size(), 20);
}

QTEST_MAIN(TestStyleEditors)
#include "tst_styleEditors.moc"
