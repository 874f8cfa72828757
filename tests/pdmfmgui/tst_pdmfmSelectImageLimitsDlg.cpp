// "Editar limites da imagem": marks clicked at any zoom or typed, the checks of Ok in their
// order, the values at the edges extrapolated from the marks, the zoom steps, and the picture
// with its marks and band.
#include "goldenImage.h"
#include "imageFixture.h"
#include "modalAnswerer.h"
#include "pdmGroupIndexRef.h"
#include "pdmfmSelectImageLimitsDlg.h"
#include "pdmuUndoManager.h"
#include "settingsSandbox.h"
#include "zornaTestUnits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

class TstPdmfmSelectImageLimitsDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void okChecks_data();
    void okChecks();
    void accepted_data();
    void accepted();
    void clicksFollowTheZoom();
    void typedMarkBeyondThePicture();
    void marksAndBandRender();

private:
    std::unique_ptr<PdmfmSelectImageLimitsDlg> dialog();

    TestSettingsSandbox m_sandbox;
    std::unique_ptr<TstImageProject> m_p;
    QString m_id;
};

void TstPdmfmSelectImageLimitsDlg::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TstPdmfmSelectImageLimitsDlg::init()
{
    m_p = std::make_unique<TstImageProject>();
    QString message;
    QImage log(200, 400, QImage::Format_RGB32);
    log.fill(QColor(250, 250, 240));
    for (int y = 0; y < 400; y += 40)
        for (int x = 0; x < 200; ++x)
            log.setPixel(x, y, qRgb(120, 120, 120));
    QVERIFY2(m_p->open(&message), qPrintable(message));
    const QString path = m_p->path(QStringLiteral("perfil.png"));
    QVERIFY(log.save(path));
    m_id = tstImportImage(m_p->images.get(), path, PdmSharedWell(), &message);
    QVERIFY2(!m_id.isEmpty(), qPrintable(message));
}

void TstPdmfmSelectImageLimitsDlg::cleanup()
{
    PdmuUndoManager::instance()->clear();
    m_p.reset();
}

std::unique_ptr<PdmfmSelectImageLimitsDlg> TstPdmfmSelectImageLimitsDlg::dialog()
{
    return std::make_unique<PdmfmSelectImageLimitsDlg>(m_p->images.get(), m_p->images->imageRef(m_id));
}

void TstPdmfmSelectImageLimitsDlg::okChecks_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<QList<int>>("marks"); // x1, y1, x2, y2
    QTest::addColumn<QStringList>("limits"); // left, right, upper, lower
    QTest::addColumn<QString>("message");
    const QList<int> good{10, 40, 190, 360};
    const QStringList typed{"0", "150", "1000", "1100"};
    QTest::newRow("x1") << false << QList<int>{-999, 40, 190, 360} << typed << "Valor de x1 inválido.";
    QTest::newRow("x2") << false << QList<int>{10, 40, -999, 360} << typed << "Valor de x2 inválido.";
    QTest::newRow("x equal") << false << QList<int>{10, 40, 10, 360} << typed
                             << "Os valores de x1 e x2 precisam ser diferentes.";
    QTest::newRow("no horizontal") << false << good << QStringList{"", "", "1000", "1100"}
                                   << "É necessário informar os valores dos limites horizontais.";
    QTest::newRow("no right") << false << good << QStringList{"0", "", "1000", "1100"}
                              << "É necessário informar o valor do limite direito.";
    QTest::newRow("no left") << false << good << QStringList{"", "150", "1000", "1100"}
                             << "É necessário informar o valor do limite esquerdo.";
    QTest::newRow("left equals right") << false << good << QStringList{"5", "5,0", "1000", "1100"}
                                       << "Os valores dos limites horizontais devem ser diferentes.";
    QTest::newRow("y1") << false << QList<int>{10, -999, 190, 360} << typed << "É necessário preencher o valor de y1.";
    QTest::newRow("y2") << true << QList<int>{-999, 40, -999, -999} << typed << "É necessário preencher o valor de y2.";
    QTest::newRow("y equal") << true << QList<int>{-999, 40, -999, 40} << typed
                             << "Os valores de y1 e y2 precisam ser diferentes.";
    QTest::newRow("no vertical") << true << good << QStringList{"", "", "", ""}
                                 << "É necessário informar os valores dos limites verticais.";
    QTest::newRow("no upper") << true << good << QStringList{"", "", "", "1100"}
                              << "É necessário informar o valor do limite superior.";
    QTest::newRow("no lower") << true << good << QStringList{"", "", "1000", ""}
                              << "É necessário informar o valor do limite inferior.";
    QTest::newRow("upper equals lower") << true << good << QStringList{"", "", "1000", "1000.0"}
                                        << "Os valores dos limites verticais devem ser diferentes.";
}

// The first failing check decides; the dialog stays open and reports nothing.
void TstPdmfmSelectImageLimitsDlg::okChecks()
{
    QFETCH(bool, vertical);
    QFETCH(QList<int>, marks);
    QFETCH(QStringList, limits);
    QFETCH(QString, message);
    auto d = dialog();
    if (vertical) {
        d->verticalRadioButton->setChecked(true);
        d->verticalLimitsRequested();
    }
    d->setPixelPoints(marks.at(0), marks.at(1), marks.at(2), marks.at(3));
    d->leftLineEdit->setText(limits.at(0));
    d->rightLineEdit->setText(limits.at(1));
    d->upperLineEdit->setText(limits.at(2));
    d->lowerLineEdit->setText(limits.at(3));
    QSignalSpy reported(d.get(), &PdmfmSelectImageLimitsDlg::pixelsPointsChanged);
    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    d->okBtn->click();
    QCOMPARE(answerer.texts, QStringList{message});
    QCOMPARE(answerer.titles, QStringList{"Erro"});
    QCOMPARE(reported.count(), 0);
    QVERIFY(d->result() != QDialog::Accepted);
}

void TstPdmfmSelectImageLimitsDlg::accepted_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<QList<double>>("horizontal"); // left, right at the edges; empty: not reported
    QTest::addColumn<QList<double>>("verticalEdges");
    QTest::addColumn<QString>("horizontalUnit");
    QTest::addColumn<QList<int>>("marks");
    // Marks at x 20 and 180 (0 and 160 typed), y 40 and 360 (1000 and 1320 typed) of 200 x 400.
    QTest::newRow("both axes") << false << QList<double>{-20, 180} << QList<double>{960, 1360} << "gAPI"
                               << QList<int>{20, 40, 180, 360};
    QTest::newRow("vertical only") << true << QList<double>() << QList<double>{960, 1360} << "gAPI"
                                   << QList<int>{-999, 40, -999, 360};
}

void TstPdmfmSelectImageLimitsDlg::accepted()
{
    QFETCH(bool, vertical);
    QFETCH(QList<double>, horizontal);
    QFETCH(QList<double>, verticalEdges);
    QFETCH(QString, horizontalUnit);
    QFETCH(QList<int>, marks);
    auto d = dialog();
    d->setUnits(Unit(QStringLiteral("gAPI")), Unit(QStringLiteral("m")));
    d->setPixelPoints(20, 40, 180, 360);
    d->setRelativeHorizontalLimits(0, 160);
    d->setRelativeVerticalLimits(1000, 1320);
    if (vertical) {
        d->verticalRadioButton->setChecked(true);
        d->verticalLimitsRequested();
        QVERIFY(d->horizaontalGroupBox->isHidden());
        QVERIFY(d->x1LineEdit->isHidden());
    }
    QStringList order;
    QList<double> edgesH, edgesV;
    QString unitH;
    QList<int> points;
    connect(d.get(), &PdmfmSelectImageLimitsDlg::relativeHorizontalLimitsChanged, this, [&] { order << "relH"; });
    connect(d.get(), &PdmfmSelectImageLimitsDlg::horizontalLimitsChanged, this, [&](double a, double b) {
        order << "H";
        edgesH = {a, b};
    });
    connect(d.get(), &PdmfmSelectImageLimitsDlg::relativeVerticalLimitsChanged, this, [&] { order << "relV"; });
    connect(d.get(), &PdmfmSelectImageLimitsDlg::verticalLimitsChanged, this, [&](double a, double b) {
        order << "V";
        edgesV = {a, b};
    });
    connect(d.get(), &PdmfmSelectImageLimitsDlg::unitsChanged, this, [&](const Unit &h, const Unit &) {
        order << "units";
        unitH = h.symbol();
    });
    connect(d.get(), &PdmfmSelectImageLimitsDlg::pixelsPointsChanged, this, [&](const QPoint &a, const QPoint &b) {
        order << "marks";
        points = {a.x(), a.y(), b.x(), b.y()};
    });
    d->okBtn->click();
    QCOMPARE(d->result(), int(QDialog::Accepted));
    const QStringList both{"relH", "H", "relV", "V", "units", "marks"};
    const QStringList verticalOnly{"relV", "V", "units", "marks"};
    QCOMPARE(order, vertical ? verticalOnly : both);
    QCOMPARE(edgesH, horizontal);
    QCOMPARE(edgesV, verticalEdges);
    // Deliberately: "Vertical" keeps the horizontal unit.
    QCOMPARE(unitH, horizontalUnit);
    QCOMPARE(points, marks);
}

// Zoom goes 0.6 to 1.4 by 0.2 (single precision); a click lands on the picture pixel under it.
void TstPdmfmSelectImageLimitsDlg::clicksFollowTheZoom()
{
    auto d = dialog();
    QCOMPARE(d->zoomFactor(), 1.0f);
    d->zoomIn();
    d->zoomIn();
    QVERIFY(!d->zoomInBtn->isEnabled());
    QCOMPARE(d->zoomFactor(), 1.0f + 0.2f + 0.2f);
    QCOMPARE(d->label->size(), QSize(int(200 * d->zoomFactor()), int(400 * d->zoomFactor())));
    d->x2Y2RadioButton->setChecked(true);
    d->markerChanged();
    QCOMPARE(d->explanationLabel->text(), QStringLiteral("Clique na imagem para marcar a posição da marcação 2."));
    d->mousePosSelected(140, 280);
    QCOMPARE(d->x2LineEdit->text(), QStringLiteral("100"));
    QCOMPARE(d->y2LineEdit->text(), QStringLiteral("200"));
    for (int i = 0; i < 4; ++i)
        d->zoomOut();
    QVERIFY(!d->zoomOutBtn->isEnabled());
    QVERIFY(std::abs(d->zoomFactor() - 0.6f) < 1e-6f);
    // "1:1" fits the scroll area; clicks are then scaled back to the picture.
    d->resize(809, 560);
    d->oneScaledClicked();
    QVERIFY(!d->oneScalePushButton->isEnabled() && d->originalScalePushButton->isEnabled());
    d->originalScaleClicked();
    QVERIFY(d->oneScalePushButton->isEnabled());
}

void TstPdmfmSelectImageLimitsDlg::typedMarkBeyondThePicture()
{
    auto d = dialog();
    d->setPixelPoints(10, 20, 30, 40);
    d->y2LineEdit->setText(QStringLiteral("401"));
    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    d->validateValues();
    QCOMPARE(answerer.texts, QStringList{"O valor digitado é superior ao limite da imagem"});
    QCOMPARE(d->y2LineEdit->text(), QStringLiteral("40"));
    d->y2LineEdit->setText(QStringLiteral("400"));
    d->validateValues();
    QCOMPARE(answerer.texts.size(), 1);
}

void TstPdmfmSelectImageLimitsDlg::marksAndBandRender()
{
    auto d = dialog();
    d->setPixelPoints(20, 40, 180, 360);
    d->viewRegionCheckBox->setChecked(true);
    const QImage shown = d->shownPixmap().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(200, 400));
    QString error;
    QVERIFY2(ZornaTest::compareWithGolden(shown, QStringLiteral(ZORNA_TEST_DATA "/pdmfmgui/limitsMarksBand.png"), &error),
             qPrintable(error));
}

QTEST_MAIN(TstPdmfmSelectImageLimitsDlg)
#include "tst_pdmfmSelectImageLimitsDlg.moc"
