// The map's settings dialog: filled from the compass rose and the scale bar, written back on
// "Ok" only when the two corners differ, a picture reloaded only when another one is chosen.
#include "modalAnswerer.h"
#include "pdmvCompassRoseImage.h"
#include "pdmvGeoConfigDlg.h"
#include "pdmvGeoGraphicScale.h"

#include <QComboBox>
#include <QListWidget>
#include <QSpinBox>
#include <QTest>

// Drives the settings dialog through its widgets, found by object name, and then reads the rose
// and the scale to see what was written. Test functions build their own objects and dialog, so no
// state passes from one to the next. The checks rest on two mappings: a combo box index is the
// stored position, 0 meaning not shown, and a picture's list row is its key minus one. confirm()
// takes its rows from confirm_data() and splits into a refused and an accepted path.
class TstPdmvGeoConfigDlg : public QObject
{
    Q_OBJECT

private slots:
    void filledFromTheObjects();
    void confirm_data();
    void confirm();
    void cancelChangesNothing();
};

void TstPdmvGeoConfigDlg::filledFromTheObjects()
{
    // The values set here differ from the ones a new rose and scale carry (position 4, factor 100,
    // picture 1 and scale position 3, as cancelChangesNothing() shows), so a dialog that ignored
    // its objects would fail.
    PdmvCompassRoseImage rose;
    rose.setImage(3);
    rose.setPosition(1);
    rose.setFactor(40);
    PdmvGeoGraphicScale scale("GraphicScaleObject");
    scale.setPosition(4);
    PdmvGeoConfigDlg dialog(&rose, &scale);
    auto *rosePosition = dialog.findChild<QComboBox *>(QStringLiteral("compassRosePositionComboBox"));
    auto *scalePosition = dialog.findChild<QComboBox *>(QStringLiteral("graphicScalePositionComboBox"));
    auto *factor = dialog.findChild<QSpinBox *>(QStringLiteral("factorSpinBox"));
    auto *pictures = dialog.findChild<QListWidget *>(QStringLiteral("listWidget"));
    // QVERIFY leaves the function on failure, so a renamed widget ends the test here instead of
    // dereferencing null below.
    QVERIFY(rosePosition && scalePosition && factor && pictures);
    QCOMPARE(rosePosition->count(), 5);
    // Index and item data must agree, because confirm() selects by index and then expects that
    // same number as the stored position.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(rosePosition->itemData(i).toInt(), i);
    QCOMPARE(rosePosition->itemText(0), QStringLiteral("Não visualizar"));
    QCOMPARE(rosePosition->itemText(4), QStringLiteral("Canto inferior direito"));
    QCOMPARE(rosePosition->currentIndex(), 1);
    QCOMPARE(scalePosition->currentIndex(), 4);
    QCOMPARE(factor->value(), 40);
    QCOMPARE(factor->minimum(), 25);
    QCOMPARE(factor->maximum(), 300);
    QCOMPARE(pictures->count(), 4);
    QCOMPARE(pictures->currentItem()->data(Qt::UserRole).toInt(), 3);
    QVERIFY(!pictures->currentItem()->icon().isNull());
}

void TstPdmvGeoConfigDlg::confirm_data()
{
    QTest::addColumn<int>("rosePosition");
    QTest::addColumn<int>("scalePosition");
    QTest::addColumn<int>("factor");
    QTest::addColumn<int>("pictureRow");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("other corners") << 2 << 3 << 150 << 1 << true;
    QTest::newRow("rose hidden") << 0 << 3 << 100 << 0 << true;
    QTest::newRow("same corner") << 4 << 4 << 60 << 2 << false;
    // Equal positions are refused even when both are 0, so hiding the two objects together counts
    // as the same corner.
    QTest::newRow("both hidden") << 0 << 0 << 60 << 2 << false;
    QTest::newRow("same picture") << 1 << 2 << 25 << 0 << true;
}

void TstPdmvGeoConfigDlg::confirm()
{
    QFETCH(int, rosePosition);
    QFETCH(int, scalePosition);
    QFETCH(int, factor);
    QFETCH(int, pictureRow);
    QFETCH(bool, accepted);
    PdmvCompassRoseImage rose;
    PdmvGeoGraphicScale scale("GraphicScaleObject");
    scale.setPosition(3);
    // Taken before the dialog exists, so a reload caused by merely opening it would show up too.
    const auto serial = rose.channels().serial();
    PdmvGeoConfigDlg dialog(&rose, &scale);
    dialog.findChild<QComboBox *>(QStringLiteral("compassRosePositionComboBox"))->setCurrentIndex(rosePosition);
    dialog.findChild<QComboBox *>(QStringLiteral("graphicScalePositionComboBox"))->setCurrentIndex(scalePosition);
    dialog.findChild<QSpinBox *>(QStringLiteral("factorSpinBox"))->setValue(factor);
    auto *pictures = dialog.findChild<QListWidget *>(QStringLiteral("listWidget"));
    pictures->setCurrentRow(pictureRow);
    // Must be alive before okRequested(), since it collects the title and text of the message box
    // raised during that call.
    ModalAnswerer answers;
    dialog.okRequested();
    if (!accepted) {
        QCOMPARE(answers.titles, QStringList{QStringLiteral("Erro")});
        QCOMPARE(answers.texts,
                 QStringList{QStringLiteral("A posição da rosa dos ventos deve ser diferente ao da escala gráfica.")});
        // A QDialog's result starts as Rejected, so this shows that the dialog was not accepted.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // A refusal writes nothing at all: factor and picture stay too, although only the
        // positions were in conflict.
        QCOMPARE(rose.position(), 4);
        QCOMPARE(rose.factor(), 100);
        QCOMPARE(rose.imageKey(), 1);
        QCOMPARE(scale.position(), 3);
        return;
    }
    QVERIFY(answers.titles.isEmpty());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(rose.position(), rosePosition);
    QCOMPARE(rose.factor(), factor);
    // Row 0 is picture 1, the one a new rose already has; row 1 gives key 2.
    QCOMPARE(rose.imageKey(), pictureRow + 1);
    QCOMPARE(scale.position(), scalePosition);
    // The picture is read again only when another one was chosen.
    QCOMPARE(rose.channels().serial() == serial, pictureRow == 0);
}

void TstPdmvGeoConfigDlg::cancelChangesNothing()
{
    PdmvCompassRoseImage rose;
    PdmvGeoGraphicScale scale("GraphicScaleObject");
    PdmvGeoConfigDlg dialog(&rose, &scale);
    dialog.findChild<QComboBox *>(QStringLiteral("compassRosePositionComboBox"))->setCurrentIndex(1);
    dialog.findChild<QSpinBox *>(QStringLiteral("factorSpinBox"))->setValue(200);
    dialog.findChild<QListWidget *>(QStringLiteral("listWidget"))->setCurrentRow(3);
    // The edits live only in the widgets until "Ok", so rejecting leaves the starting values in
    // both objects.
    dialog.reject();
    QCOMPARE(rose.position(), 4);
    QCOMPARE(rose.factor(), 100);
    QCOMPARE(rose.imageKey(), 1);
    QCOMPARE(scale.position(), 3);
}

// The generated main creates the application object that widgets need. The .moc include after it
// supplies the meta-object code for a Q_OBJECT class declared in a .cpp.
QTEST_MAIN(TstPdmvGeoConfigDlg)
#include "tst_pdmvGeoConfigDlg.moc"
