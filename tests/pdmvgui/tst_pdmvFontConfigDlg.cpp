// The chart configuration's font dialog writes the font and the two text sizes on "Ok" only,
// through the font's setters so that the change marks show the edit. It starts from the font, so
// an "Ok" without edits leaves it as it was, and a family the machine resolves to another one
// (or does not have) is kept unless the user picks a family. Bold and italic are two ticks with
// Qt 6 weights in the preview; the font's own size follows the size only when the minimum agrees.
#include "pdmvFontConfigDlg.h"
#include "modalAnswerer.h"
#include "qtColorPicker.h"
#include "sgDefs.h"
#include "sgFont.h"

#include <QCheckBox>
#include <QFontComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QTest>

// Each test gives the dialog the address of a local font and, where wanted, of one or two sizes.
// The dialog fills its editors from them when built and writes back through the same pointers in
// accept(), so they must outlive it. Either size pointer may be null.
class TstPdmvFontConfigDlg : public QObject
{
    Q_OBJECT

private slots:
    void writesOnOkOnly_data();
    void writesOnOkOnly();
    void okWithoutEditKeepsFont_data();
    void okWithoutEditKeepsFont();
    void chosenFamilyIsWritten();
    void minimumSize_data();
    void minimumSize();
    void unstyledFontIsWrittenPlain();
    void boldAndItalic_data();
    void boldAndItalic();
    void previewControlsOwnProperty_data();
    void previewControlsOwnProperty();
    void fontSizeFollowsEqualSizes_data();
    void fontSizeFollowsEqualSizes();
    void unsetSizesStayUnset();
};

void TstPdmvFontConfigDlg::writesOnOkOnly_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::newRow("ok") << true;
    QTest::newRow("cancel") << false;
}

void TstPdmvFontConfigDlg::writesOnOkOnly()
{
    QFETCH(bool, accepted);
    SgFont font("Arial", 12);
    // The change marks are cleared first, so that hasChanges() below reports only what the dialog
    // wrote.
    font.resetModified();
    int desired = 10, minimum = 4;
    PdmvFontConfigDlg dialog(&font, &desired, &minimum);
    QCOMPARE(dialog.desiredSizeSpinBox()->value(), 10);
    QCOMPARE(dialog.minimumSizeSpinBox()->value(), 4);
    dialog.boldCheckBox()->setChecked(true);
    dialog.desiredSizeSpinBox()->setValue(14);
    dialog.minimumSizeSpinBox()->setValue(6);
    if (accepted)
        dialog.accept();
    else
        dialog.reject();
    QCOMPARE(dialog.result(), accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(font.style(), accepted ? int(TS_BOLD) : int(TS_PLAIN));
    // The font's own size stays at 12 even after "Ok", because the two sizes, 14 and 6, differ.
    QCOMPARE(font.size(), 12);
    QCOMPARE(QString::fromStdString(font.family()), QStringLiteral("Arial"));
    QCOMPARE(font.hasChanges(), accepted);
    QCOMPARE(desired, accepted ? 14 : 10);
    QCOMPARE(minimum, accepted ? 6 : 4);
}

void TstPdmvFontConfigDlg::okWithoutEditKeepsFont_data()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("a family the machine may resolve to another") << "Arial";
    QTest::newRow("a family the machine lacks") << "Zorna Missing Family";
    // Takes the first family the machine offers from a temporary combo box, so the row works
    // whatever fonts are installed.
    QTest::newRow("an installed family") << QFontComboBox().itemText(0);
}

void TstPdmvFontConfigDlg::okWithoutEditKeepsFont()
{
    QFETCH(QString, family);
    // Colour and style differ from plain defaults, so a dialog that rebuilt the font instead of
    // editing it would fail the comparison with the copy. The size of 15 differs from the caller's
    // 12 for the same reason.
    SgFont font(family.toStdString(), 15, SgColor::dark_red, TS_BOLD_ITALIC);
    font.clearChanges();
    const SgFont before(font);
    int desired = 12, minimum = 6;
    PdmvFontConfigDlg dialog(&font, &desired, &minimum);
    // The editor shows the font: a family from the list, the size, the style.
    QVERIFY(!dialog.familyComboBox()->currentText().isEmpty());
    QCOMPARE(dialog.desiredSizeSpinBox()->value(), 12);
    QVERIFY(dialog.boldCheckBox()->isChecked());
    QVERIFY(dialog.italicCheckBox()->isChecked());
    dialog.accept();
    QCOMPARE(QString::fromStdString(font.family()), family);
    QVERIFY(font == before);
    // Equal values aren't enough: an "Ok" without edits must leave no change mark either, or the
    // chart would count as edited.
    QCOMPARE(font.changeBits(), 0u);
    QCOMPARE(desired, 12);
    QCOMPARE(minimum, 6);
}

void TstPdmvFontConfigDlg::chosenFamilyIsWritten()
{
    SgFont font("Arial", 12);
    font.clearChanges();
    PdmvFontConfigDlg dialog(&font, nullptr, nullptr);
    QFontComboBox *families = dialog.familyComboBox();
    if (families->count() < 2)
        QSKIP("one font family on this machine");
    // Picks an entry other than the current one, because selecting the current index again emits
    // no change signal. From index 0 it takes 1, from 5 it takes 0.
    const int other = families->currentIndex() == 0 ? 1 : 0;
    families->setCurrentIndex(other);
    dialog.accept();
    // What is written is the text of the chosen entry, not the family that the system would
    // resolve it to.
    QCOMPARE(QString::fromStdString(font.family()), families->itemText(other));
    QVERIFY(font.hasChanges());
    QCOMPARE(font.size(), 12);
}

void TstPdmvFontConfigDlg::minimumSize_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<bool>("accepted");
    // The check is "minimum not above size": 10 over 8 is refused, while 10 and 10 pass.
    QTest::newRow("minimum above the size") << 8 << 10 << false;
    QTest::newRow("equal sizes") << 10 << 10 << true;
    QTest::newRow("minimum below the size") << 12 << 6 << true;
}

void TstPdmvFontConfigDlg::minimumSize()
{
    QFETCH(int, size);
    QFETCH(int, minimum);
    QFETCH(bool, accepted);
    SgFont font("Arial", 12);
    int desired = 12, least = 6;
    PdmvFontConfigDlg dialog(&font, &desired, &least);
    dialog.desiredSizeSpinBox()->setValue(size);
    dialog.minimumSizeSpinBox()->setValue(minimum);
    // Has to exist before accept(), which opens a modal message box when it refuses; without
    // something to answer the box, the call would wait for a user.
    ModalAnswerer answerer;
    dialog.accept();
    // A QDialog's result starts as Rejected, which is 0, so a refused "Ok" leaves it at that
    // value.
    QCOMPARE(dialog.result(), accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(answerer.texts, accepted ? QStringList()
                                      : QStringList{QStringLiteral("Tamanho mínimo da fonte deve ser menor ou igual ao tamanho.")});
    if (!accepted)
        QCOMPARE(answerer.titles, QStringList{QStringLiteral("Erro...")});
    // A refusal writes neither size, so the caller keeps 12 and 6 and not half of the edit.
    QCOMPARE(desired, accepted ? size : 12);
    QCOMPARE(least, accepted ? minimum : 6);
    // Without a minimum size there is no check and no minimum editor.
    int only = 3;
    PdmvFontConfigDlg single(&font, &only, nullptr);
    // The dialog is not shown, so isVisible() would be false for any child; isVisibleTo() tells
    // whether the editor would appear along with the dialog.
    QVERIFY(!single.minimumSizeSpinBox()->isVisibleTo(&single));
    QVERIFY(!single.findChild<QLabel *>(QStringLiteral("minSizeLbl"))->isVisibleTo(&single));
    single.accept();
    QCOMPARE(single.result(), int(QDialog::Accepted));
}

void TstPdmvFontConfigDlg::unstyledFontIsWrittenPlain()
{
    SgFont font("Arial", 12);
    // TS_NOTEXT can't be expressed with the two ticks: both are off, which means plain. Here "Ok"
    // does change the style without an edit, unlike an untouched family or size.
    font.setStyle(TS_NOTEXT);
    PdmvFontConfigDlg dialog(&font, nullptr, nullptr);
    dialog.accept();
    QCOMPARE(font.style(), int(TS_PLAIN));
}

void TstPdmvFontConfigDlg::boldAndItalic_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<int>("written");
    // The bold and italic columns are the ticks set before "Ok", not the starting ones, which
    // follow from the style. Together the two ticks give four styles, one of which is written.
    QTest::newRow("no text, untouched") << int(TS_NOTEXT) << false << false << int(TS_PLAIN);
    QTest::newRow("plain to bold") << int(TS_PLAIN) << true << false << int(TS_BOLD);
    QTest::newRow("plain to italic") << int(TS_PLAIN) << false << true << int(TS_ITALIC);
    QTest::newRow("plain to both") << int(TS_PLAIN) << true << true << int(TS_BOLD_ITALIC);
    QTest::newRow("bold to plain") << int(TS_BOLD) << false << false << int(TS_PLAIN);
    QTest::newRow("italic kept") << int(TS_ITALIC) << false << true << int(TS_ITALIC);
    QTest::newRow("both to bold") << int(TS_BOLD_ITALIC) << true << false << int(TS_BOLD);
}

void TstPdmvFontConfigDlg::boldAndItalic()
{
    QFETCH(int, style);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(int, written);
    SgFont font("Arial", 12);
    font.setStyle(style);
    PdmvFontConfigDlg dialog(&font, nullptr, nullptr);
    // The ticks show the font's style and the preview carries it with Qt 6 weights.
    const bool wasBold = style == TS_BOLD || style == TS_BOLD_ITALIC;
    // TS_BOLD_ITALIC is a style of its own, so it has to be named in both conditions.
    const bool wasItalic = style == TS_ITALIC || style == TS_BOLD_ITALIC;
    QCOMPARE(dialog.boldCheckBox()->isChecked(), wasBold);
    QCOMPARE(dialog.italicCheckBox()->isChecked(), wasItalic);
    // Qt 6 weights run up to 1000 with Bold at 700; a value from the older scale, where bold was
    // 75, would fail here.
    QCOMPARE(dialog.previewLabel()->font().weight(), wasBold ? QFont::Bold : QFont::Normal);
    QCOMPARE(dialog.previewLabel()->font().italic(), wasItalic);
    // Setting a tick to the state it already has emits no signal, so in the "italic kept" row the
    // preview must be right from the start.
    dialog.boldCheckBox()->setChecked(bold);
    dialog.italicCheckBox()->setChecked(italic);
    QCOMPARE(dialog.previewLabel()->font().weight(), bold ? QFont::Bold : QFont::Normal);
    QCOMPARE(dialog.previewLabel()->font().italic(), italic);
    dialog.accept();
    QCOMPARE(font.style(), written);
}

void TstPdmvFontConfigDlg::previewControlsOwnProperty_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("family") << "family";
    QTest::newRow("bold") << "bold";
    QTest::newRow("italic") << "italic";
    QTest::newRow("size") << "size";
    QTest::newRow("colour") << "colour";
    QTest::newRow("minimum size") << "minimum";
}

void TstPdmvFontConfigDlg::previewControlsOwnProperty()
{
    QFETCH(QString, control);
    SgFont font("Arial", 12, SgColor::dark_red, TS_PLAIN);
    int desired = 12, minimum = 6;
    PdmvFontConfigDlg dialog(&font, &desired, &minimum);
    QLabel *preview = dialog.previewLabel();
    QCOMPARE(preview->font().pointSize(), 12);
    QCOMPARE(preview->palette().color(QPalette::Active, QPalette::WindowText), SgColor::dark_red.toQColor());
    // The expectation starts as a copy of the preview before the edit. Each branch changes one
    // control and at most one expected property, so anything else that moves fails the comparisons
    // at the end.
    QFont expected = preview->font();
    QColor expectedColour = preview->palette().color(QPalette::Active, QPalette::WindowText);
    if (control == QLatin1String("family")) {
        // A family picked from a font whose own weight is DemiBold moves only the family.
        QFont other(QStringLiteral("Zorna Other Family"));
        other.setWeight(QFont::DemiBold);
        other.setPointSize(30);
        other.setItalic(true);
        // Called directly with a made-up family, so the test doesn't depend on installed fonts.
        // The weight, size 30 and italic set on other must not leak into the preview.
        dialog.familyChanged(other);
        expected.setFamily(other.family());
    } else if (control == QLatin1String("bold")) {
        dialog.boldCheckBox()->setChecked(true);
        expected.setWeight(QFont::Bold);
    } else if (control == QLatin1String("italic")) {
        dialog.italicCheckBox()->setChecked(true);
        expected.setItalic(true);
    } else if (control == QLatin1String("size")) {
        dialog.desiredSizeSpinBox()->setValue(20);
        expected.setPointSize(20);
    } else if (control == QLatin1String("colour")) {
        dialog.colorPicker()->setCurrentColor(Qt::blue);
        expectedColour = Qt::blue;
    } else {
        // The preview shows the desired size, so a new minimum changes nothing and the expectation
        // stays as copied.
        dialog.minimumSizeSpinBox()->setValue(9);
    }
    // Compared one property at a time, so that a failure tells which one moved.
    QCOMPARE(preview->font().family(), expected.family());
    QCOMPARE(preview->font().weight(), expected.weight());
    QCOMPARE(preview->font().italic(), expected.italic());
    QCOMPARE(preview->font().pointSize(), expected.pointSize());
    // All three colour groups are checked: a colour set only for the active group would change as
    // soon as the window lost focus or was disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        QCOMPARE(preview->palette().color(group, QPalette::WindowText), expectedColour);
}

void TstPdmvFontConfigDlg::fontSizeFollowsEqualSizes_data()
{
    QTest::addColumn<bool>("withSize");
    QTest::addColumn<bool>("withMinimum");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("fontSize");
    // The last column is the font's own size after "Ok", starting from 12. With 10 and 10 it
    // becomes 10; with 14 and 6 it stays at 12. With no minimum to disagree, 14 is taken, and with
    // no size pointer at all the editor works on the font itself, giving 9.
    QTest::newRow("equal sizes") << true << true << 10 << 10 << 10;
    QTest::newRow("minimum below the size") << true << true << 14 << 6 << 12;
    QTest::newRow("size without minimum") << true << false << 14 << 0 << 14;
    QTest::newRow("no size: the font's own") << false << false << 9 << 0 << 9;
}

void TstPdmvFontConfigDlg::fontSizeFollowsEqualSizes()
{
    QFETCH(bool, withSize);
    QFETCH(bool, withMinimum);
    QFETCH(int, size);
    QFETCH(int, minimum);
    QFETCH(int, fontSize);
    SgFont font("Arial", 12);
    int desired = 8, least = 4;
    PdmvFontConfigDlg dialog(&font, withSize ? &desired : nullptr, withMinimum ? &least : nullptr);
    // The size editor starts from the caller's size when there is one, else the font's.
    QCOMPARE(dialog.desiredSizeSpinBox()->value(), withSize ? 8 : 12);
    dialog.desiredSizeSpinBox()->setValue(size);
    // The minimum column is used only where the dialog has a minimum pointer; its 0 in the other
    // rows is a filler.
    if (withMinimum)
        dialog.minimumSizeSpinBox()->setValue(minimum);
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(font.size(), fontSize);
    // Each size is written through its own pointer, so one that wasn't passed keeps its starting
    // value.
    QCOMPARE(desired, withSize ? size : 8);
    QCOMPARE(least, withMinimum ? minimum : 4);
}

void TstPdmvFontConfigDlg::unsetSizesStayUnset()
{
    // Sizes of 0 are below the editors' range: an untouched "Ok" keeps them and the font's size.
    SgFont font("Arial", 12);
    font.clearChanges();
    int desired = 0, minimum = 0;
    // The spin boxes clamp 0 up to their lowest value. If accept() simply wrote back what the
    // editors show, it would replace both zeros and, should the clamped values agree, change the
    // font's size as well. It therefore has to tell an untouched editor from an edited one.
    PdmvFontConfigDlg dialog(&font, &desired, &minimum);
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(desired, 0);
    QCOMPARE(minimum, 0);
    QCOMPARE(font.size(), 12);
    QCOMPARE(font.changeBits(), 0u);
}

// The QApplication made here exists before the _data slots run, which matters because one of them
// creates a QFontComboBox.
QTEST_MAIN(TstPdmvFontConfigDlg)
#include "tst_pdmvFontConfigDlg.moc"
