/*
 * Drives the gradient edition dialog without a user. Style text written by gradientToLuaScript
 * goes in, the tests act on the dialog's own table, slider and buttons, and the result is read
 * back as style text or as a gradient. The text that comes out is checked by parsing it again or
 * by comparing it with the text that went in. Each test builds its own dialogs, so no state passes
 * from one to another.
 */
#include "pdmxuGradientEditionDlg.h"
#include "sgGradientCreationTable.h"

#include "sgColorGradient.h"
#include "sgGradientLuaScript.h"
#include "sgReadStyleText.h"

#include <qtColorPicker.h>

#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QtTest>

#include <memory>

class TstGradientEditionDlg : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests. The one ending in _data is not a test itself: it
    // supplies the rows for the slot of the same name.
    void opensOnTheStyle_data();
    void opensOnTheStyle();
    void editedStyleReadsBack();
    void cancelKeepsNothing();
    void tooFewColoursCannotBeAccepted();
    void selectedRowsRemoved();
};

namespace {
QString twoColourStyle(const char *name, int alpha)
{
    SgColorGradient gradient(name);
    gradient.addColor(SgColor(255, 0, 0));
    gradient.addColor(SgColor(0, 0, 255));
    return gradientToLuaScript(&gradient, alpha);
}
}

void TstGradientEditionDlg::opensOnTheStyle_data()
{
    // The slider counts transparency, the reverse of alpha: 0 goes with alpha 255 and 100 with
    // alpha 0. Text that gives no gradient, empty or failing, opens an empty table at full
    // opacity.
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("slider");
    QTest::addColumn<int>("alpha");
    QTest::newRow("opaque") << twoColourStyle("g", 255) << 2 << 0 << 255;
    // The slider keeps whole percents: alpha 128 shows 49 %, which gives back 130.
    QTest::newRow("half") << twoColourStyle("g", 128) << 2 << 49 << 130;
    QTest::newRow("transparent") << twoColourStyle("g", 0) << 2 << 100 << 0;
    QTest::newRow("empty style") << QString() << 0 << 0 << 255;
    QTest::newRow("failing text") << QStringLiteral("error('x')") << 0 << 0 << 255;
}

void TstGradientEditionDlg::opensOnTheStyle()
{
    QFETCH(QString, style);
    QFETCH(int, rows);
    QFETCH(int, slider);
    QFETCH(int, alpha);
    PdmxuGradientEditionDlg dialog(style);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Editar estilo de mapa"));
    QCOMPARE(dialog.colorTable()->rowCount(), rows);
    QCOMPARE(dialog.transparencySlider()->value(), slider);
    QCOMPARE(dialog.alpha(), alpha);
}

// A changed colour, an added row and a new transparency come back in the style text, under the
// opening gradient's name whatever it holds.
void TstGradientEditionDlg::editedStyleReadsBack()
{
    // Both kinds of quote and a line break would end or split a Lua string literal if they were
    // written unescaped.
    const char *name = "mapa 'a'\n\"b\"";
    PdmxuGradientEditionDlg dialog(twoColourStyle(name, 255));
    auto *first = qobject_cast<QtColorPicker *>(dialog.colorTable()->cellWidget(0, 0));
    QVERIFY(first);
    first->setCurrentColor(QColor(10, 20, 30));
    dialog.colorTable()->addColor(QColor(0, 255, 0));
    dialog.transparencySlider()->setValue(50);
    // Starts at a value that is no alpha, so a reader that leaves it untouched is noticed.
    int alpha = -1;
    QString message;
    std::unique_ptr<SgColorGradient> read(sgReadGradientText(dialog.styleText(), &message, &alpha));
    QVERIFY2(read, qPrintable(message));
    QCOMPARE(read->name(), std::string(name));
    QCOMPARE(read->numColors(), 3);
    QVERIFY(read->colorAt(0) == SgColor(10, 20, 30));
    QVERIFY(read->colorAt(1) == SgColor(0, 0, 255));
    QVERIFY(read->colorAt(2) == SgColor(0, 255, 0));
    // Half of 255 is 127.5, kept as 127.
    QCOMPARE(alpha, 127);
}

void TstGradientEditionDlg::cancelKeepsNothing()
{
    PdmxuGradientEditionDlg dialog(twoColourStyle("g", 255));
    // exec() blocks in its own event loop, so the click has to be queued before the call; the zero
    // timer fires once that loop runs.
    QTimer::singleShot(0, dialog.cancelButton(), &QPushButton::click);
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    PdmxuGradientEditionDlg accepted(twoColourStyle("g", 255));
    QTimer::singleShot(0, accepted.okButton(), &QPushButton::click);
    QCOMPARE(accepted.exec(), int(QDialog::Accepted));
    QCOMPARE(accepted.styleText(), twoColourStyle("g", 255));
}

void TstGradientEditionDlg::tooFewColoursCannotBeAccepted()
{
    // Braces are needed: with parentheses this line would declare a function instead of a dialog.
    PdmxuGradientEditionDlg dialog{QString()};
    QVERIFY(!dialog.okButton()->isEnabled());
    dialog.colorTable()->addColor(QColor(1, 2, 3));
    // Emitted by hand, so the button's state is checked after a change signal whether or not
    // addColor sends one.
    emit dialog.colorTable()->colorChanged();
    QVERIFY(!dialog.okButton()->isEnabled());
    dialog.colorTable()->addColor(QColor(4, 5, 6));
    emit dialog.colorTable()->colorChanged();
    QVERIFY(dialog.okButton()->isEnabled());
}

void TstGradientEditionDlg::selectedRowsRemoved()
{
    SgColorGradient five("g");
    // The red value is the original row number, which tells afterwards which rows are left.
    for (int i = 0; i < 5; ++i)
        five.addColor(SgColor(i, 0, 0));
    PdmxuGradientEditionDlg dialog(gradientToLuaScript(&five, 255));
    // Select without Clear adds to the selection, so rows 1 and 3 are both selected. They are not
    // adjacent: once row 1 is gone, the old row 3 is row 2, and a removal by stale numbers would
    // take the wrong colour.
    dialog.colorTable()->setCurrentCell(1, 0, QItemSelectionModel::Select);
    dialog.colorTable()->setCurrentCell(3, 0, QItemSelectionModel::Select);
    auto *remove = dialog.findChild<QPushButton *>(QStringLiteral("_removeBtn"));
    QVERIFY(remove);
    remove->click();
    // The caller owns the gradient returned here.
    std::unique_ptr<SgColorGradient> left(dialog.gradient());
    QCOMPARE(left->numColors(), 3);
    QVERIFY(left->colorAt(0) == SgColor(0, 0, 0));
    QVERIFY(left->colorAt(1) == SgColor(2, 0, 0));
    QVERIFY(left->colorAt(2) == SgColor(4, 0, 0));
}

QTEST_MAIN(TstGradientEditionDlg)
#include "tst_gradientEditionDlg.moc"
