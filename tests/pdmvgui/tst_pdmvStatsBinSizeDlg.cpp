// "Configurar barras...": the form filled from the histogram's binning, the editors each choice
// enables, the live preview, the refusals of a bad width or start, and what "Ok" and "Cancelar"
// write.
#include "pdmvStatsChartFixture.h"

#include "modalAnswerer.h"
#include "pdmvInit.h"
#include "pdmvStatsBinSizeDlg.h"
#include "pdmvStatsDisplay.h"
#include "zornaTestUnits.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

namespace {

// The members go in reverse order of declaration, so the chart and its display are destroyed
// before the statistics and the well they were made from.
struct TstBinChart
{
    PdmvTstStatsWell well;
    QSharedPointer<PdmxuCurveStatistics> statistics;
    PdmvTstChartCanvas<PdmvStatsDisplay> chart;

    bool build()
    {
        // Seven values from 0 to 8: the expected bar counts and widths below are worked out over
        // that range.
        const PdmSharedCurve gr = well.addCurve(QStringLiteral("GR"), {0, 1, 1.5, 4.5, 6, 7, 8}, QStringLiteral("m"));
        statistics = well.statistics(gr);
        // A local copy, so that the lambda captures the shared pointer itself and not this struct.
        const auto shared = statistics;
        QString message;
        PdmvDisplay *made = chart.graphic.createStatsDisplay(
            [shared](PdmvGraphic *host, LuaRef *table) { return new PdmvStatsDisplay(host, table, shared); },
            &message);
        // The cast holds because the lambda above makes nothing else. A null result is stored too,
        // and build() then returns false.
        chart.display.reset(static_cast<PdmvStatsDisplay *>(made));
        return made != nullptr;
    }
};

template <class T>
T *child(QWidget *dialog, const char *name)
{
    // Looks through nested children too, and gives null when no widget of that type has the name.
    return dialog->findChild<T *>(QLatin1String(name));
}

QString labelText(QWidget *dialog, const char *name)
{
    QLabel *label = child<QLabel>(dialog, name);
    return label ? label->text() : QStringLiteral("<none>");
}

} // namespace

class TstPdmvStatsBinSizeDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void filledFromTheDisplay_data();
    void filledFromTheDisplay();
    void choicesEnableTheirEditors();
    void okWrites_data();
    void okWrites();
    void cancelWritesNothing();
};

void TstPdmvStatsBinSizeDlg::initTestCase()
{
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

void TstPdmvStatsBinSizeDlg::filledFromTheDisplay_data()
{
    QTest::addColumn<int>("numBars");
    QTest::addColumn<double>("width");
    QTest::addColumn<bool>("startAtMin");
    QTest::addColumn<double>("start");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("startChecked");
    // An empty count marks the automatic row, where the preview is only checked to show some bars
    // and a width other than zero.
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("barWidth");
    // The automatic width of 7 values: 3.5 s / (2 n^0.33).
    QTest::newRow("automatic") << 0 << 0.0 << true << 0.0 << "widthAutoRdb"
                               << "startMinRdb" << QString() << QString();
    // Four bars over 0 to 8 are 8 / 4 = 2 wide.
    QTest::newRow("a number of bars") << 4 << 0.0 << true << 0.0 << "widthNumBarsRdb"
                                      << "startMinRdb" << "4" << "2.0000 m";
    // From -1 to the maximum 8 there are 9 units, and 9 / 2.5 = 3.6, so four bars are needed to
    // reach it.
    QTest::newRow("a width and a start") << 0 << 2.5 << false << -1.0 << "widthUserRdb"
                                         << "startUserRdb" << "4" << "2.5000 m";
}

void TstPdmvStatsBinSizeDlg::filledFromTheDisplay()
{
    QFETCH(int, numBars);
    QFETCH(double, width);
    QFETCH(bool, startAtMin);
    QFETCH(double, start);
    QFETCH(QString, checked);
    QFETCH(QString, startChecked);
    QFETCH(QString, count);
    QFETCH(QString, barWidth);
    TstBinChart c;
    QVERIFY(c.build());
    // Set before the dialog is made, because the dialog is expected to open already filled from
    // it.
    c.chart.display->setBinning(numBars, width, startAtMin, start);
    PdmvStatsBinSizeDlg dialog(c.chart.display.get());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Configurar barras..."));
    QVERIFY(child<QRadioButton>(&dialog, checked.toLatin1().constData())->isChecked());
    QVERIFY(child<QRadioButton>(&dialog, startChecked.toLatin1().constData())->isChecked());
    QCOMPARE(labelText(&dialog, "minLbl"), QStringLiteral("0.0000 m"));
    QCOMPARE(labelText(&dialog, "maxLbl"), QStringLiteral("8.0000 m"));
    if (count.isEmpty()) {
        // The preview shows the automatic width and the bars it gives.
        QVERIFY(labelText(&dialog, "numBarsLbl").toInt() > 0);
        QVERIFY(labelText(&dialog, "barWidthLbl") != QStringLiteral("0.0000 m"));
    } else {
        QCOMPARE(labelText(&dialog, "numBarsLbl"), count);
        QCOMPARE(labelText(&dialog, "barWidthLbl"), barWidth);
    }
    // The editor holds the bare number, while the labels print four decimals and the unit.
    if (width > 0)
        QCOMPARE(child<QLineEdit>(&dialog, "widthUserLed")->text(), QStringLiteral("2.5"));
    if (!startAtMin) {
        QCOMPARE(child<QLineEdit>(&dialog, "startUserLed")->text(), QStringLiteral("-1"));
        QCOMPARE(labelText(&dialog, "startLbl"), QStringLiteral("-1.0000 m"));
    }
}

void TstPdmvStatsBinSizeDlg::choicesEnableTheirEditors()
{
    TstBinChart c;
    QVERIFY(c.build());
    PdmvStatsBinSizeDlg dialog(c.chart.display.get());
    auto *spin = child<QSpinBox>(&dialog, "widthNumBarsSpb");
    auto *width = child<QLineEdit>(&dialog, "widthUserLed");
    auto *start = child<QLineEdit>(&dialog, "startUserLed");
    // No binning was set on this display, and the dialog then opens with all three editors
    // disabled.
    QVERIFY(!spin->isEnabled() && !width->isEnabled() && !start->isEnabled());
    child<QRadioButton>(&dialog, "widthNumBarsRdb")->click();
    QVERIFY(spin->isEnabled() && !width->isEnabled());
    // Eight bars over 0 to 8 make each 1 wide; the labels follow without Ok.
    spin->setValue(8);
    QCOMPARE(labelText(&dialog, "numBarsLbl"), QStringLiteral("8"));
    QCOMPARE(labelText(&dialog, "barWidthLbl"), QStringLiteral("1.0000 m"));
    child<QRadioButton>(&dialog, "widthUserRdb")->click();
    QVERIFY(!spin->isEnabled() && width->isEnabled());
    width->setText(QStringLiteral("4"));
    // setText() does not send editingFinished, so the test emits it, as leaving the field would.
    // Width 4 over a range of 8 gives two bars.
    emit width->editingFinished();
    QCOMPARE(labelText(&dialog, "numBarsLbl"), QStringLiteral("2"));
    child<QRadioButton>(&dialog, "startUserRdb")->click();
    QVERIFY(start->isEnabled());
    // A number with a decimal comma reads as the same number.
    start->setText(QStringLiteral("-0,5"));
    emit start->editingFinished();
    QCOMPARE(labelText(&dialog, "startLbl"), QStringLiteral("-0.5000 m"));
    // From -0.5 to 8 is 8.5, and 8.5 / 4 = 2.125 rounds up to three bars: the end is -0.5 + 3 * 4
    // = 11.5, past the maximum.
    QCOMPARE(labelText(&dialog, "endLbl"), QStringLiteral("11.5000 m"));
}

void TstPdmvStatsBinSizeDlg::okWrites_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("widthText");
    // Null leaves the start choice as it is; any other text, even an empty one, makes okWrites()
    // choose the user start and type it.
    QTest::addColumn<QString>("startText");
    QTest::addColumn<QString>("message");
    // The four expected values count only for rows without a message: a refused row ends before
    // they are compared.
    QTest::addColumn<int>("numBars");
    QTest::addColumn<double>("width");
    QTest::addColumn<bool>("startAtMin");
    QTest::addColumn<double>("start");
    QTest::newRow("width 0") << "widthUserRdb" << "0" << QString() << "Largura inválida." << 0 << 0.0 << true << 0.0;
    QTest::newRow("width empty") << "widthUserRdb" << "" << QString() << "Largura inválida." << 0 << 0.0 << true << 0.0;
    QTest::newRow("width negative") << "widthUserRdb" << "-2" << QString() << "Largura inválida." << 0 << 0.0 << true
                                    << 0.0;
    QTest::newRow("start empty") << "widthAutoRdb" << QString() << "" << "Posição inicial inválida." << 0 << 0.0
                                 << true << 0.0;
    QTest::newRow("start unreadable") << "widthAutoRdb" << QString() << "-" << "Posição inicial inválida." << 0 << 0.0
                                      << true << 0.0;
    // Zero is a valid start although it is not a valid width, and it is stored as a chosen start,
    // with startAtMin false.
    QTest::newRow("start 0") << "widthAutoRdb" << QString() << "0" << QString() << 0 << 0.0 << false << 0.0;
    QTest::newRow("width with a comma") << "widthUserRdb" << "2,5" << QString() << QString() << 0 << 2.5 << true
                                        << 0.0;
    // Zero bars is accepted without a message and stored as 0, the same values the automatic
    // choice has.
    QTest::newRow("no bars is automatic") << "widthNumBarsRdb" << QString() << QString() << QString() << 0 << 0.0
                                          << true << 0.0;
}

void TstPdmvStatsBinSizeDlg::okWrites()
{
    QFETCH(QString, choice);
    QFETCH(QString, widthText);
    QFETCH(QString, startText);
    QFETCH(QString, message);
    QFETCH(int, numBars);
    QFETCH(double, width);
    QFETCH(bool, startAtMin);
    QFETCH(double, start);
    TstBinChart c;
    QVERIFY(c.build());
    PdmvStatsBinSizeDlg dialog(c.chart.display.get());
    QSignalSpy changed(&dialog, &PdmvStatsBinSizeDlg::displayChanged);
    child<QRadioButton>(&dialog, choice.toLatin1().constData())->click();
    // Set for every row, but it matters only where the number of bars is the choice.
    child<QSpinBox>(&dialog, "widthNumBarsSpb")->setValue(0);
    // No editingFinished follows, so Ok has to read the editors itself and cannot rely on the
    // preview having taken the text.
    child<QLineEdit>(&dialog, "widthUserLed")->setText(widthText);
    if (!startText.isNull()) {
        child<QRadioButton>(&dialog, "startUserRdb")->click();
        child<QLineEdit>(&dialog, "startUserLed")->setText(startText);
    }
    // Made before the click, because an error box would block inside click() until something
    // answers it.
    ModalAnswerer answerer;
    child<QPushButton>(&dialog, "okBtn")->click();
    if (!message.isEmpty()) {
        QCOMPARE(answerer.texts, QStringList{message});
        QCOMPARE(answerer.titles, QStringList{QStringLiteral("Erro:")});
        QCOMPARE(changed.count(), 0);
        // A refused entry must leave the dialog unaccepted and emit nothing.
        QCOMPARE(dialog.result(), 0);
        return;
    }
    QCOMPARE(answerer.texts, QStringList());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(c.chart.display->numBars(), numBars);
    QCOMPARE(c.chart.display->barWidth(), width);
    QCOMPARE(c.chart.display->startAtMin(), startAtMin);
    QCOMPARE(c.chart.display->startPos(), start);
}

void TstPdmvStatsBinSizeDlg::cancelWritesNothing()
{
    TstBinChart c;
    QVERIFY(c.build());
    // A binning unlike the one chosen below, so a write by the dialog would show in the values
    // read at the end.
    c.chart.display->setBinning(3, 0.0, true, 0.0);
    PdmvStatsBinSizeDlg dialog(c.chart.display.get());
    child<QRadioButton>(&dialog, "widthUserRdb")->click();
    child<QLineEdit>(&dialog, "widthUserLed")->setText(QStringLiteral("1"));
    child<QPushButton>(&dialog, "cancelBtn")->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(c.chart.display->numBars(), 3);
    QCOMPARE(c.chart.display->barWidth(), 0.0);
}

QTEST_MAIN(TstPdmvStatsBinSizeDlg)
#include "tst_pdmvStatsBinSizeDlg.moc"
