// "Editar imagem": the cut reported in the uncut picture, the marks carried into the cut
// picture with the edge values recomputed, Ok over a stored cut keeping it, and the picture of
// the dialog over a stored cut.
#include "goldenImage.h"
#include "imageFixture.h"
#include "pdmGroupIndexRef.h"
#include "pdmfmEditImageDlg.h"
#include "pdmfmEditImageWdg.h"
#include "pdmuUndoManager.h"
#include "settingsSandbox.h"
#include "zornaTestUnits.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

class TstPdmfmEditImageDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void extrapolation_data();
    void extrapolation();
    void cutReported_data();
    void cutReported();
    void renderOverAStoredCut();

private:
    TestSettingsSandbox m_sandbox;
    std::unique_ptr<TstImageProject> m_p;
    QString m_id;
};

void TstPdmfmEditImageDlg::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TstPdmfmEditImageDlg::init()
{
    m_p = std::make_unique<TstImageProject>();
    QString message;
    QVERIFY2(m_p->open(&message), qPrintable(message));
    // 400 x 300 with a grid, so that a render shows the cut's place.
    QImage grid(400, 300, QImage::Format_RGB32);
    grid.fill(QColor(240, 240, 220));
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            if (x % 50 == 0 || y % 50 == 0)
                grid.setPixel(x, y, qRgb(40, 90, 160));
    const QString path = m_p->path(QStringLiteral("grade.png"));
    QVERIFY(grid.save(path));
    m_id = tstImportImage(m_p->images.get(), path, PdmSharedWell(), &message);
    QVERIFY2(!m_id.isEmpty(), qPrintable(message));
}

void TstPdmfmEditImageDlg::cleanup()
{
    PdmuUndoManager::instance()->clear();
    m_p.reset();
}

void TstPdmfmEditImageDlg::extrapolation_data()
{
    QTest::addColumn<double>("value1");
    QTest::addColumn<double>("value2");
    QTest::addColumn<int>("position1");
    QTest::addColumn<int>("position2");
    QTest::addColumn<int>("size");
    QTest::addColumn<double>("edge1");
    QTest::addColumn<double>("edge2");
    QTest::newRow("inside") << 1000.0 << 1100.0 << 50 << 150 << 200 << 950.0 << 1150.0;
    QTest::newRow("marks given bottom first") << 1000.0 << 1100.0 << 150 << 50 << 200 << 950.0 << 1150.0;
    QTest::newRow("at the edges") << 0.0 << 10.0 << 0 << 100 << 100 << 0.0 << 10.0;
}

void TstPdmfmEditImageDlg::extrapolation()
{
    QFETCH(double, value1);
    QFETCH(double, value2);
    QFETCH(int, position1);
    QFETCH(int, position2);
    QFETCH(int, size);
    QFETCH(double, edge1);
    QFETCH(double, edge2);
    PdmfmExtrapolateLimits(value1, value2, position1, position2, size);
    QCOMPARE(value1, edge1);
    QCOMPARE(value2, edge2);
}

void TstPdmfmEditImageDlg::cutReported_data()
{
    QTest::addColumn<QList<int>>("stored");    // top, base, left, right; 0 not set
    QTest::addColumn<QList<int>>("selection"); // left, right, top, base as chosen; empty: left alone
    QTest::addColumn<QList<int>>("cut");       // reported top, base, left, right
    QTest::addColumn<QList<int>>("marks");     // y1, y2 after
    QTest::addColumn<QSize>("picture");
    QTest::newRow("rows 50 to 250") << QList<int>{0, 0, 0, 0} << QList<int>{0, 400, 50, 250}
                                    << QList<int>{50, 250, -999, 400} << QList<int>{50, 200} << QSize(400, 200);
    QTest::newRow("Ok over a stored cut keeps it") << QList<int>{50, 250, 0, 0} << QList<int>()
                                                   << QList<int>{50, 250, -999, 400} << QList<int>{50, 200}
                                                   << QSize(400, 200);
    QTest::newRow("no cut at all") << QList<int>{30, 0, 0, 0} << QList<int>{0, 0, 0, 0}
                                   << QList<int>{-999, -999, -999, -999} << QList<int>{100, 300} << QSize(400, 300);
}

// Marks at rows 100 and 300 with 1000 and 1100 typed, in the picture as stored (after the
// stored cut); 200 rows kept: the values at the new edges follow from the carried marks.
void TstPdmfmEditImageDlg::cutReported()
{
    QFETCH(QList<int>, stored);
    QFETCH(QList<int>, selection);
    QFETCH(QList<int>, cut);
    QFETCH(QList<int>, marks);
    QFETCH(QSize, picture);
    PdmfmImageProperties record = m_p->images->imageData(m_id);
    record.topToPixelCutImage = stored.at(0);
    record.baseToPixelCutImage = stored.at(1);
    // Marks at rows 100 and 300 of the uncut picture, in the picture as stored.
    record.y1ToPixelImage = 100 - stored.at(0);
    record.y2ToPixelImage = 300 - stored.at(0);
    record.upperToLimit = 1000;
    record.lowerToLimit = 1100;
    PdmfmEditImageDlg dialog(m_p->images.get(), record, m_id);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Editar imagem"));
    if (!selection.isEmpty())
        dialog.editor()->setSelection(selection.at(0), selection.at(1), selection.at(2), selection.at(3));
    QSignalSpy cuts(&dialog, &PdmfmEditImageDlg::cutImagePositionChanged);
    QSignalSpy points(&dialog, &PdmfmEditImageDlg::pixelsPointsChanged);
    QSignalSpy vertical(&dialog, &PdmfmEditImageDlg::verticalLimitsChanged);
    QSignalSpy modified(&dialog, &PdmfmEditImageDlg::imageModified);
    dialog.onOk_clicked();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(cuts.count(), 1);
    QList<int> got;
    for (const QVariant &v : cuts.first())
        got << v.toInt();
    QCOMPARE(got, cut);
    QCOMPARE(points.count(), 1);
    QCOMPARE(points.first().at(0).toPoint().y(), marks.at(0));
    QCOMPARE(points.first().at(1).toPoint().y(), marks.at(1));
    QCOMPARE(vertical.count(), 1);
    const double upper = vertical.first().at(0).toDouble(), lower = vertical.first().at(1).toDouble();
    // 100 per 150 rows between the marks, extrapolated to both edges of the kept picture.
    const double slope = 100.0 / (marks.at(1) - marks.at(0));
    QVERIFY(std::abs(upper - (1000 - slope * marks.at(0))) < 1e-9);
    QVERIFY(std::abs(lower - (1100 + slope * (picture.height() - marks.at(1)))) < 1e-9);
    QCOMPARE(modified.first().at(0).value<QSharedPointer<QImage>>()->size(), picture);
}

void TstPdmfmEditImageDlg::renderOverAStoredCut()
{
    PdmfmImageProperties record = m_p->images->imageData(m_id);
    record.topToPixelCutImage = 50;
    record.baseToPixelCutImage = 250;
    record.leftToPixelCutImage = 100;
    record.rightToPixelCutImage = 350;
    PdmfmEditImageDlg dialog(m_p->images.get(), record, m_id);
    auto *label = dialog.editor()->findChild<QLabel *>(QStringLiteral("cutPicture"));
    QVERIFY(label);
    const QImage shown = label->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(400, 300));
    QString error;
    QVERIFY2(ZornaTest::compareWithGolden(shown, QStringLiteral(ZORNA_TEST_DATA "/pdmfmgui/editImageStoredCut.png"),
                                          &error),
             qPrintable(error));
}

QTEST_MAIN(TstPdmfmEditImageDlg)
#include "tst_pdmfmEditImageDlg.moc"
