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
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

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
    void composedCuts_data();
    void composedCuts();
    void renderOverAStoredCut();

private:
    TestSettingsSandbox m_sandbox;
    std::unique_ptr<TstImageProject> m_p;
    QString m_id;
};

namespace {

QList<int> tstInts(const QList<QVariant> &arguments)
{
    QList<int> ints;
    for (const QVariant &v : arguments)
        ints << v.toInt();
    return ints;
}

} // namespace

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
    QCOMPARE(tstInts(cuts.first()), cut);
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

void TstPdmfmEditImageDlg::composedCuts_data()
{
    QTest::addColumn<QList<int>>("stored");  // top, base, left, right; 0 not set
    QTest::addColumn<QStringList>("steps");  // "edge:pixel" clicks (the base and right pixel kept), "cut", "clear"
    QTest::addColumn<QList<int>>("cut");     // reported top, base, left, right
    QTest::addColumn<QList<int>>("mark");    // the marks (uncut rows 100 and 300) after
    const QList<int> none{0, 0, 0, 0};
    // Rows 50-250, then rows 10-110 of that: rows 60-160 of the uncut picture.
    QTest::newRow("two cuts of rows") << none << QStringList{"top:50", "base:249", "cut", "top:10", "base:109", "cut"}
                                      << QList<int>{60, 160, -999, 400} << QList<int>{40, 100};
    // Columns 100-300, then columns 10-200 of that: 110-300.
    QTest::newRow("two cuts of columns")
        << none << QStringList{"left:100", "right:299", "cut", "left:10", "right:199", "cut"}
        << QList<int>{-999, 300, 110, 300} << QList<int>{100, 300};
    QTest::newRow("rows then columns") << none << QStringList{"top:50", "base:249", "cut", "left:20", "right:219", "cut"}
                                       << QList<int>{50, 250, 20, 220} << QList<int>{50, 200};
    // A selection left pending at Ok is cut too.
    QTest::newRow("a cut and a pending edge") << none << QStringList{"top:50", "base:249", "cut", "left:20"}
                                              << QList<int>{50, 250, 20, 400} << QList<int>{50, 200};
    QTest::newRow("Limpar after a cut keeps the cut") << none << QStringList{"top:50", "cut", "top:20", "clear"}
                                                      << QList<int>{50, 300, -999, 400} << QList<int>{50, 250};
    QTest::newRow("Limpar on the uncut picture") << none << QStringList{"top:50", "clear"}
                                                 << QList<int>{-999, -999, -999, -999} << QList<int>{100, 300};
    // The stored cut is the selection at start: moving its top and cutting starts from it.
    QTest::newRow("over a stored cut, its top moved")
        << QList<int>{50, 250, 0, 0} << QStringList{"top:60", "cut", "top:10", "cut"}
        << QList<int>{70, 250, -999, 400} << QList<int>{30, 180};
    QTest::newRow("over a stored cut, Limpar removes it") << QList<int>{50, 250, 0, 0} << QStringList{"clear"}
                                                          << QList<int>{-999, -999, -999, -999} << QList<int>{100, 300};
    QTest::newRow("over a stored cut, left alone") << QList<int>{50, 250, 100, 350} << QStringList()
                                                   << QList<int>{50, 250, 100, 350} << QList<int>{50, 200};
}

// The steps played on the dialog's own buttons and picture; the reported cut, the carried marks
// and the picture handed over agree with the hand-computed part of the uncut picture.
void TstPdmfmEditImageDlg::composedCuts()
{
    QFETCH(QList<int>, stored);
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, cut);
    QFETCH(QList<int>, mark);
    PdmfmImageProperties record = m_p->images->imageData(m_id);
    record.topToPixelCutImage = stored.at(0);
    record.baseToPixelCutImage = stored.at(1);
    record.leftToPixelCutImage = stored.at(2);
    record.rightToPixelCutImage = stored.at(3);
    record.y1ToPixelImage = 100 - stored.at(0);
    record.y2ToPixelImage = 300 - stored.at(0);
    PdmfmEditImageDlg dialog(m_p->images.get(), record, m_id);
    dialog.resize(900, 700);
    PdmfmEditImageWdg *editor = dialog.editor();
    auto *label = editor->findChild<QLabel *>(QStringLiteral("cutPicture"));
    auto *cutButton = editor->findChild<QPushButton *>(QStringLiteral("cutImage"));
    QVERIFY(label && cutButton);
    QCOMPARE(cutButton->text(), QStringLiteral("Cortar"));
    QVERIFY(!cutButton->isEnabled());
    const QMap<QString, QString> edges{{"left", "cutLeftRdb"}, {"right", "cutRightRdb"}, {"top", "cutTopRdb"},
                                       {"base", "cutBaseRdb"}};
    for (const QString &step : steps) {
        if (step == QLatin1String("cut")) {
            QVERIFY(cutButton->isEnabled());
            cutButton->click();
            QVERIFY(!cutButton->isEnabled());
            continue;
        }
        if (step == QLatin1String("clear")) {
            editor->findChild<QPushButton *>(QStringLiteral("clearButton"))->click();
            continue;
        }
        const QString edge = step.section(QLatin1Char(':'), 0, 0);
        const int pixel = step.section(QLatin1Char(':'), 1).toInt();
        editor->findChild<QRadioButton *>(edges.value(edge))->click();
        const bool across = edge == QLatin1String("left") || edge == QLatin1String("right");
        QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, across ? QPoint(pixel, 1) : QPoint(1, pixel));
    }
    QSignalSpy cuts(&dialog, &PdmfmEditImageDlg::cutImagePositionChanged);
    QSignalSpy points(&dialog, &PdmfmEditImageDlg::pixelsPointsChanged);
    QSignalSpy modified(&dialog, &PdmfmEditImageDlg::imageModified);
    dialog.okButton->click();
    QCOMPARE(cuts.count(), 1);
    QCOMPARE(tstInts(cuts.first()), cut);
    QCOMPARE(points.count(), 1);
    QCOMPARE(points.first().at(0).toPoint().y(), mark.at(0));
    QCOMPARE(points.first().at(1).toPoint().y(), mark.at(1));
    // The picture handed over is that part of the uncut picture.
    const QRect part(QPoint(cut.at(2) == -999 ? 0 : cut.at(2), cut.at(0) == -999 ? 0 : cut.at(0)),
                     QPoint((cut.at(3) == -999 ? 400 : cut.at(3)) - 1, (cut.at(1) == -999 ? 300 : cut.at(1)) - 1));
    const QImage uncut = *m_p->images->loadImage(m_id, nullptr, false);
    const QImage result = *modified.first().at(0).value<QSharedPointer<QImage>>();
    QCOMPARE(result.size(), part.size());
    QCOMPARE(result, uncut.copy(part));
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
    // The kept part [100, 350) x [50, 250) is untouched at its corners; just outside it is tinted blue.
    const QImage uncut = m_p->images->loadImage(m_id, nullptr, false)->convertToFormat(QImage::Format_RGB32);
    for (const QPoint &inside : {QPoint(100, 50), QPoint(349, 50), QPoint(100, 249), QPoint(349, 249), QPoint(200, 120)})
        QCOMPARE(shown.pixel(inside), uncut.pixel(inside));
    for (const QPoint &outside : {QPoint(98, 120), QPoint(352, 120), QPoint(200, 48), QPoint(200, 252), QPoint(0, 0)}) {
        const QColor c = shown.pixelColor(outside);
        QVERIFY2(c.blue() > c.red() + 40 && c != uncut.pixelColor(outside), qPrintable(QString::number(outside.x())));
    }
    QString error;
    QVERIFY2(ZornaTest::compareWithGolden(shown, QStringLiteral(ZORNA_TEST_DATA "/pdmfmgui/editImageStoredCut.png"),
                                          &error),
             qPrintable(error));
}

QTEST_MAIN(TstPdmfmEditImageDlg)
#include "tst_pdmfmEditImageDlg.moc"
