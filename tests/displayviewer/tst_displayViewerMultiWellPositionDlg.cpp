// The well positioning dialog over a three-well display of the viewer: its two drawings made by
// the configuration scripts (markers and axes of the position graph, the map's selected well),
// the slider between neighbours, the refused limits, numbers typed with a comma or a point under
// the Brazilian locale, and scripts found only in the configuration folder, without io or os.
#include "projectTreeFixture.h"
#include "zornaTestUnits.h"

#include "displayViewerMultiWellWidget.h"
#include "pdmvCanvas.h"
#include "pdmvInit.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvMultiWellPositionAxe.h"
#include "pdmvMultiWellPositionDlg.h"
#include "wellMapPointSeriesMultiWellPosition.h"
#include "wellMapTipTask.h"

#include "pdmMarkerManager.h"
#include "pdmProject.h"
#include "sgAxe.h"
#include "sgAxeMarker.h"
#include "sgGraphic.h"
#include "sglInit.h"
#include "sgPen.h"
#include "sgStyle.h"
#include "sgVectorDataSrc.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

class TstDisplayViewerMultiWellPositionDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void drawingsFollowTheWells();
    void sliderBetweenNeighbours_data();
    void sliderBetweenNeighbours();
    void stackedNeighboursLeaveNoRoom();
    void limitsRefused_data();
    void limitsRefused();
    void typedNumbersUnderBrazilianLocale_data();
    void typedNumbersUnderBrazilianLocale();
    void cancelKeepsWhatApplyWrote();
    void scriptsOnlyFromTheConfigFolder_data();
    void scriptsOnlyFromTheConfigFolder();
    void mapRender();

private:
    std::unique_ptr<DisplayViewerMultiWellWidget> viewer();
    static void writeFile(const QString &path, const QByteArray &text);

    std::unique_ptr<ProjectTreeFixture> m_f;
    PdmSharedWell m_w3;
    std::unique_ptr<DisplayViewerMultiWellWidget> m_viewer;
    QStringList m_messages;
};

void TstDisplayViewerMultiWellPositionDlg::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error), qPrintable(error));
    // The well symbols, as the application's start-up makes them.
    SglInit();
    DisplayViewerMultiWellWidget::setMessageSink([](QWidget *, const QString &, const QString &) {});
    PdmvMultiWellPositionDlg::setMessageSink([this](const QString &title, const QString &text) {
        m_messages << title + QLatin1Char('|') + text;
    });
}

void TstDisplayViewerMultiWellPositionDlg::cleanupTestCase()
{
    DisplayViewerMultiWellWidget::setMessageSink(DisplayViewerMultiWellWidget::MessageSink());
    PdmvMultiWellPositionDlg::setMessageSink(PdmvMultiWellPositionDlg::MessageSink());
}

void TstDisplayViewerMultiWellPositionDlg::init()
{
    m_f = buildProjectTreeFixture(false);
    m_w3 = m_f->dm->createShared(new PdmWell(QStringLiteral("W3")));
    const PdmSharedCurveGroup run =
        projectTreeFixtureGroup(m_f->dm, m_w3, QStringLiteral("RUN1"), PdmIndex::NumericKind, 1100, 1900, 1, m_f->depth);
    projectTreeFixtureNumericCurves(m_f->dm, run, {QStringLiteral("GR")}, QStringLiteral("gAPI"));
    m_f->root->addWell(PdmWellHandle(m_w3));
    QString message;
    QVERIFY2(m_f->project->markerManager()->setupComponent(m_f->root, m_f->dm, nullptr, &message),
             qPrintable(message));
    // Proportional 0, 300, 700 with margins -70 and 770.
    m_f->w1->setPos(0, 0);
    m_f->w2->setPos(300, 0);
    m_w3->setPos(300, 400);
    m_viewer = viewer();
    QVERIFY(m_viewer->multiWellDisplay());
}

void TstDisplayViewerMultiWellPositionDlg::cleanup()
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    m_messages.clear();
    m_viewer.reset();
    m_w3.clear();
    m_f.reset();
}

std::unique_ptr<DisplayViewerMultiWellWidget> TstDisplayViewerMultiWellPositionDlg::viewer()
{
    return std::make_unique<DisplayViewerMultiWellWidget>(
        m_f->root, m_f->dm, m_f->project->imageManager(), m_f->project->markerManager(), nullptr, QString(),
        QList<PdmSharedWell>{m_f->w1, m_f->w2, m_w3}, QList<PdmSharedSection>(), QList<PdmSharedCurve>(),
        DisplayViewerMultiWellWidget::WellEntries(), DisplayViewerMultiWellWidget::WellEntries(), QVariantMap());
}

void TstDisplayViewerMultiWellPositionDlg::writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

void TstDisplayViewerMultiWellPositionDlg::drawingsFollowTheWells()
{
    PdmvMultiWellPositionDlg dialog(m_viewer->multiWellDisplay().data());
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('\n'))));
    QCOMPARE(dialog.size(), QSize(644, 516));
    QVERIFY(dialog.positionCanvas()->graphic() && dialog.mapCanvas()->graphic());
    QCOMPARE(dialog.markers().size(), 3);
    QCOMPARE(dialog.findChild<QListWidget *>(QStringLiteral("wellLst"))->item(2)->text(), QStringLiteral("W3"));
    QVERIFY(!dialog.findChild<QListWidget *>(QStringLiteral("wellLst"))->item(0)->icon().isNull());
    const auto check = [&](int selected) {
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(dialog.markers().at(i)->val(), dialog.positions().at(i));
            double x = 0, y = 0;
            QVERIFY(dialog.positionDataSource()->values(i, &x, &y));
            QCOMPARE(x, dialog.positions().at(i));
            QCOMPARE(dialog.markers().at(i)->style()->pen()->color(),
                     i == selected ? SgColor(255, 0, 0) : SgColor(0, 0, 255));
        }
        QCOMPARE(dialog.mapSeries()->selectedIndex(), selected);
        for (int a = 0; a < 2; ++a) {
            double min = 0, max = 0;
            dialog.positionAxe(a)->limits(&min, &max);
            QCOMPARE(min, dialog.leftLimit());
            QCOMPARE(max, dialog.rightLimit());
        }
    };
    // Regular at first (the display's mode), the first well selected.
    const QList<double> regular{100.0 / 6, 50, 500.0 / 6};
    for (int i = 0; i < 3; ++i)
        QVERIFY(qAbs(dialog.positions().at(i) - regular.at(i)) < 1e-9);
    check(0);
    dialog.findChild<QListWidget *>(QStringLiteral("wellLst"))->setCurrentRow(2);
    check(2);
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("distanceLed"))->text(), QStringLiteral("700"));
    dialog.findChild<QRadioButton *>(QStringLiteral("proportionalRdb"))->click();
    QCOMPARE(dialog.positions(), QList<double>({0, 300, 700}));
    check(2);
    // Tips name the wells.
    WellMapTipTask tip(dialog.mapCanvas()->graphic(), dialog.mapCanvas()->graphic()->painter(),
                       m_viewer->multiWellDisplay().data());
    QCOMPARE(tip.pointText(nullptr, 1, 0, 0), std::string("W2"));
    QCOMPARE(tip.pointText(nullptr, -1, 0, 0), std::string());
    QCOMPARE(tip.pointText(nullptr, 3, 0, 0), std::string());
}

void TstDisplayViewerMultiWellPositionDlg::sliderBetweenNeighbours_data()
{
    QTest::addColumn<int>("well");
    QTest::addColumn<int>("slider");
    QTest::addColumn<double>("position");
    // User positions from the margins -70 and 770: 8.33, 44.05, 91.67, between the limits 0 and 100.
    const double p0 = 70.0 / 840 * 100, p2 = 770.0 / 840 * 100;
    QTest::newRow("first well at 0: the left limit") << 0 << 0 << 0.0;
    QTest::newRow("first well at 100: its next well") << 0 << 100 << 370.0 / 840 * 100;
    QTest::newRow("middle well at 0: its previous well") << 1 << 0 << p0;
    QTest::newRow("middle well at 50") << 1 << 50 << (p0 + p2) / 2;
    QTest::newRow("last well at 100: the right limit") << 2 << 100 << 100.0;
}

void TstDisplayViewerMultiWellPositionDlg::sliderBetweenNeighbours()
{
    QFETCH(int, well);
    QFETCH(int, slider);
    QFETCH(double, position);
    PdmvMultiWellPositionDlg dialog(m_viewer->multiWellDisplay().data());
    dialog.findChild<QRadioButton *>(QStringLiteral("userRdb"))->click();
    dialog.findChild<QListWidget *>(QStringLiteral("wellLst"))->setCurrentRow(well);
    auto *sld = dialog.findChild<QSlider *>(QStringLiteral("positionSld"));
    QVERIFY(sld->isEnabled());
    sld->setValue(slider == sld->value() ? (slider + 1) % 101 : slider);
    sld->setValue(slider);
    QVERIFY(qAbs(dialog.positions().at(well) - position) < 1e-9);
    QCOMPARE(dialog.markers().at(well)->val(), dialog.positions().at(well));
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("wellPosLed"))->text(), QString::number(position, 'g', 6));
    // A quarter of the way between the neighbours reads 25.
    const double previous = well == 0 ? 0.0 : dialog.positions().at(well - 1);
    const double next = well == 2 ? 100.0 : dialog.positions().at(well + 1);
    QCOMPARE(dialog.positionToSlider(previous + 0.25 * (next - previous)), 25);
}

void TstDisplayViewerMultiWellPositionDlg::stackedNeighboursLeaveNoRoom()
{
    PdmvMultiWellPositionDlg dialog(m_viewer->multiWellDisplay().data());
    dialog.findChild<QRadioButton *>(QStringLiteral("userRdb"))->click();
    auto *wells = dialog.findChild<QListWidget *>(QStringLiteral("wellLst"));
    auto *sld = dialog.findChild<QSlider *>(QStringLiteral("positionSld"));
    // W1 onto W2, then W3 onto W2: W2's neighbours coincide.
    wells->setCurrentRow(0);
    sld->setValue(100);
    wells->setCurrentRow(2);
    sld->setValue(50);
    sld->setValue(0);
    const double middle = dialog.positions().at(1);
    QCOMPARE(dialog.positions().at(0), middle);
    QCOMPARE(dialog.positions().at(2), middle);
    wells->setCurrentRow(1);
    QCOMPARE(sld->value(), 0);
    QCOMPARE(dialog.positionToSlider(middle), 0);
    sld->setValue(70);
    QCOMPARE(dialog.positions().at(1), middle);
    QVERIFY(!dialog.applyPositions());
    QCOMPARE(m_messages, QStringList{QStringLiteral("|A posição de cada poço deve ser única.")});
}

void TstDisplayViewerMultiWellPositionDlg::limitsRefused_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("message");
    const QString title = QStringLiteral("Erro validando limites...|");
    QTest::newRow("accepted") << "-50" << "800" << QString();
    QTest::newRow("empty") << "" << "800" << title + QStringLiteral("Limites são obrigatórios e não podem ser omitidos.");
    QTest::newRow("left on the first well")
        << "0" << "800" << title + QStringLiteral("Limite esquerdo deve ser menor que a posição do primeiro poço.");
    QTest::newRow("right on the last well")
        << "-50" << "700" << title + QStringLiteral("Limite direito deve ser maior que a posição do último poço.");
}

void TstDisplayViewerMultiWellPositionDlg::limitsRefused()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, message);
    PdmvMultiWellPositionDlg dialog(m_viewer->multiWellDisplay().data());
    dialog.findChild<QRadioButton *>(QStringLiteral("proportionalRdb"))->click();
    dialog.findChild<QLineEdit *>(QStringLiteral("leftLed"))->setText(left);
    dialog.findChild<QLineEdit *>(QStringLiteral("rightLed"))->setText(right);
    dialog.limitsChanged();
    QCOMPARE(m_messages, message.isEmpty() ? QStringList() : QStringList{message});
    const double l = message.isEmpty() ? -50.0 : -70.0, r = message.isEmpty() ? 800.0 : 770.0;
    QCOMPARE(dialog.leftLimit(), l);
    QCOMPARE(dialog.rightLimit(), r);
    double min = 0, max = 0;
    dialog.positionAxe(0)->limits(&min, &max);
    QCOMPARE(min, l);
    QCOMPARE(max, r);
    // The edits show the stored limits again.
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("leftLed"))->text(), QString::number(l));
}

void TstDisplayViewerMultiWellPositionDlg::typedNumbersUnderBrazilianLocale_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("left");
    QTest::newRow("decimal point") << "-12.5" << -12.5;
    QTest::newRow("decimal comma") << "-12,5" << -12.5;
    QTest::newRow("whole number") << "-12" << -12.0;
}

void TstDisplayViewerMultiWellPositionDlg::typedNumbersUnderBrazilianLocale()
{
    QFETCH(QString, typed);
    QFETCH(double, left);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    PdmvMultiWellPositionDlg dialog(m_viewer->multiWellDisplay().data());
    dialog.findChild<QRadioButton *>(QStringLiteral("proportionalRdb"))->click();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("leftLed"));
    QSignalSpy finished(edit, &QLineEdit::editingFinished);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(dialog.leftLimit(), left);
    QVERIFY(m_messages.isEmpty());
    // What the dialog writes back passes its own check again.
    QString shown = edit->text();
    int pos = 0;
    QCOMPARE(edit->validator()->validate(shown, pos), QValidator::Acceptable);
}

void TstDisplayViewerMultiWellPositionDlg::cancelKeepsWhatApplyWrote()
{
    const QSharedPointer<PdmvMultiWellDisplay> display = m_viewer->multiWellDisplay();
    PdmvMultiWellPositionDlg dialog(display.data());
    dialog.findChild<QRadioButton *>(QStringLiteral("proportionalRdb"))->click();
    dialog.findChild<QPushButton *>(QStringLiteral("applyBtn"))->click();
    QCOMPARE(display->positionAxe()->wellPositions(), QList<double>({0, 300, 700}));
    dialog.findChild<QRadioButton *>(QStringLiteral("regularRdb"))->click();
    dialog.findChild<QPushButton *>(QStringLiteral("cancelBtn"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(display->positionAxe()->positioningMode(), 0);
    QCOMPARE(display->positionAxe()->wellPositions(), QList<double>({0, 300, 700}));
}

void TstDisplayViewerMultiWellPositionDlg::scriptsOnlyFromTheConfigFolder_data()
{
    QTest::addColumn<QByteArray>("configScript");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << QByteArray()
                             << QStringLiteral("Erro carregando script...|Script 'wellPosGraph.lua' não encontrado!");
    QTest::newRow("reaching for io") << QByteArray("function SetupWellPosGraph() io.open(Out, 'w') end")
                                     << QStringLiteral("Erro carregando script...|");
    QTest::newRow("reaching for os") << QByteArray("function SetupWellPosGraph() os.remove(Out) end")
                                     << QStringLiteral("Erro carregando script...|");
    QTest::newRow("no setup function") << QByteArray("x = 1")
                                       << QStringLiteral("Erro carregando script...|Função SetupWellPosGraph não encontrada");
}

void TstDisplayViewerMultiWellPositionDlg::scriptsOnlyFromTheConfigFolder()
{
    QFETCH(QByteArray, configScript);
    QFETCH(QString, message);
    QTemporaryDir config, work;
    QVERIFY(config.isValid() && work.isValid());
    const QString victim = work.filePath(QStringLiteral("victim.txt"));
    writeFile(victim, "keep");
    const QByteArray out = "Out = '" + victim.toUtf8() + "'\n";
    // A script of the same name in the working folder must never run.
    writeFile(work.filePath(QStringLiteral("wellPosGraph.lua")),
              out + "local f = io.open(Out, 'w') f:write('planted') f:close()\n"
                    "function SetupWellPosGraph() error('planted') end\n");
    if (!configScript.isEmpty())
        writeFile(config.filePath(QStringLiteral("wellPosGraph.lua")), out + configScript);
    QFile::copy(QStringLiteral(ZORNA_CONFIG_DIR "/wellMapGraph.lua"), config.filePath(QStringLiteral("wellMapGraph.lua")));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(work.path()));
    QString error;
    QVERIFY(PdmvInit(config.path(), &error));
    {
        PdmvMultiWellPositionDlg dialog(m_viewer->multiWellDisplay().data());
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages.first().startsWith(message), qPrintable(m_messages.first()));
        QVERIFY(!m_messages.first().contains(QLatin1String("planted")));
        QVERIFY(!dialog.positionCanvas()->graphic());
        QVERIFY(dialog.markers().isEmpty());
        // Construction stopped: nothing is connected.
        const int mode = dialog.mode();
        dialog.findChild<QRadioButton *>(QStringLiteral("userRdb"))->click();
        QCOMPARE(dialog.mode(), mode);
    }
    QVERIFY(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error));
    QVERIFY(QDir::setCurrent(before));
    QFile file(victim);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("keep"));
}

void TstDisplayViewerMultiWellPositionDlg::mapRender()
{
    PdmvMultiWellPositionDlg dialog(m_viewer->multiWellDisplay().data());
    dialog.findChild<QListWidget *>(QStringLiteral("wellLst"))->setCurrentRow(1);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QImage map = dialog.mapCanvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage graph = dialog.positionCanvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (qEnvironmentVariableIsSet("ZORNA_DIALOG_SHOT")) {
        dialog.grab().save(qEnvironmentVariable("ZORNA_DIALOG_SHOT"));
        map.save(qEnvironmentVariable("ZORNA_DIALOG_SHOT") + QStringLiteral(".map.png"));
    }
    // Symbols: one well red, two blue, about the same amount of ink each.
    const auto count = [](const QImage &image, QRgb colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == colour;
        return n;
    };
    const int red = count(map, qRgb(255, 0, 0)), blue = count(map, qRgb(0, 0, 255));
    QVERIFY2(red > 10 && blue > red, qPrintable(QStringLiteral("%1 red, %2 blue").arg(red).arg(blue)));
    // The red symbol lies where the selected well W2 (300, 0) is: right of the blue W1 (0, 0), both
    // on the bottom row of the map, below the blue W3 (300, 400).
    QPoint redAt, blueLow;
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x) {
            if (map.pixel(x, y) == qRgb(255, 0, 0))
                redAt = QPoint(x, y);
            if (map.pixel(x, y) == qRgb(0, 0, 255) && y > blueLow.y())
                blueLow = QPoint(x, y);
        }
    QVERIFY(redAt.x() > blueLow.x());
    QVERIFY(qAbs(redAt.y() - blueLow.y()) < 12);
    // The position graph draws the selected marker red too.
    QVERIFY(count(graph, qRgb(255, 0, 0)) > 10);
}

QTEST_MAIN(TstDisplayViewerMultiWellPositionDlg)
#include "tst_displayViewerMultiWellPositionDlg.moc"
