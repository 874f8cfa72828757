// The settings of the kinetics curve graphs: what is shown, what Ok accepts or refuses and
// with which message, and numbers read with a comma or a point.
#include "bmiKineticsGraphsEditionDlg.h"
#include "modalAnswerer.h"

#include <QTest>

class TstBmiKineticsGraphsEditionDlg : public QObject
{
    Q_OBJECT
private slots:
    void shown();
    void accept_data();
    void accept();
    void failedCheckStaysChanged();
};

void TstBmiKineticsGraphsEditionDlg::shown()
{
    BmiKineticsGraphsEditionDlg dlg(nullptr, 0, 300, 5, 100, true);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Edição de gráficos"));
    QCOMPARE(dlg.tempInitEdit->text(), QStringLiteral("0"));
    QCOMPARE(dlg.tempFinalEdit->text(), QStringLiteral("300"));
    QCOMPARE(dlg.heatRateEdit->text(), QStringLiteral("5"));
    QCOMPARE(dlg.nPointsEdit->text(), QStringLiteral("100"));
    QVERIFY(dlg.percentageRadio->isChecked());
    QVERIFY(!dlg.mggcotRadio->isChecked());
    QVERIFY(!dlg.changed());
}

void TstBmiKineticsGraphsEditionDlg::accept_data()
{
    QTest::addColumn<QString>("init");
    QTest::addColumn<QString>("final");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("points");
    QTest::addColumn<bool>("percentage");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<double>("readRate");
    QTest::newRow("no change") << "0" << "300" << "5" << "100" << true << "" << false << 5.0;
    QTest::newRow("unit only") << "0" << "300" << "5" << "100" << false << "" << true << 5.0;
    QTest::newRow("same temperatures") << "300" << "300" << "5" << "100" << true
                                       << "Temperatura final deve ser maior que a inicial!" << true << 5.0;
    QTest::newRow("one point") << "0" << "300" << "5" << "1" << true << "Número de pontos insuficiente!" << true << 5.0;
    QTest::newRow("two points") << "0" << "300" << "5" << "2" << true << "" << true << 5.0;
    QTest::newRow("empty rate reads 0") << "0" << "300" << "" << "100" << true << "" << true << 0.0;
    QTest::newRow("decimal comma") << "0" << "300" << "2,5" << "100" << true << "" << true << 2.5;
    QTest::newRow("unreadable rate") << "0" << "300" << "2,5,1" << "100" << true
                                     << "O valor \"2,5,1\" do campo \"Taxa de calor\" não é um número." << false << 5.0;
}

void TstBmiKineticsGraphsEditionDlg::accept()
{
    QFETCH(QString, init);
    QFETCH(QString, final);
    QFETCH(QString, rate);
    QFETCH(QString, points);
    QFETCH(bool, percentage);
    QFETCH(QString, message);
    QFETCH(bool, changed);
    QFETCH(double, readRate);
    BmiKineticsGraphsEditionDlg dlg(nullptr, 0, 300, 5, 100, true);
    dlg.show();
    dlg.tempInitEdit->setText(init);
    dlg.tempFinalEdit->setText(final);
    dlg.heatRateEdit->setText(rate);
    dlg.nPointsEdit->setText(points);
    dlg.mggcotRadio->setChecked(!percentage);
    ModalAnswerer answerer;
    dlg.okBtn->click();
    QCOMPARE(answerer.texts, message.isEmpty() ? QStringList() : QStringList{message});
    if (!message.isEmpty())
        QCOMPARE(answerer.titles, QStringList{"Dados inválidos"});
    QCOMPARE(dlg.isVisible(), !message.isEmpty());
    QCOMPARE(dlg.changed(), changed);
    QCOMPARE(dlg.heatRate(), readRate);
    QCOMPARE(dlg.percentage(), percentage);
}

void TstBmiKineticsGraphsEditionDlg::failedCheckStaysChanged()
{
    BmiKineticsGraphsEditionDlg dlg(nullptr, 0, 300, 5, 100, true);
    dlg.show();
    dlg.nPointsEdit->setText(QStringLiteral("1"));
    ModalAnswerer answerer;
    dlg.okBtn->click();
    dlg.nPointsEdit->setText(QStringLiteral("100"));
    // Back to the first values, but the 1 point taken before is still held and checked.
    dlg.okBtn->click();
    QCOMPARE(answerer.texts.size(), 1);
    QVERIFY(dlg.changed());
    QCOMPARE(dlg.numberOfPoints(), 100);
    QVERIFY(!dlg.isVisible());
}

QTEST_MAIN(TstBmiKineticsGraphsEditionDlg)
#include "tst_bmiKineticsGraphsEditionDlg.moc"
