// The magnifier on a fake desktop: the captured area, the dark fill beyond the screens, the
// centre cross, zoom and grid rules, saving, capturing only while shown, the keyboard grab, and
// the interpreter turning zoom off when the desktop gives no pixels.
#include "liInputDlg.h"
#include "liPixeltool.h"
#include "liScreenGrabber.h"
#include "lithologyManagerBase.h"
#include "lithologyPromptRecorder.h"
#include "pdmDataManager.h"
#include "pdmfmImageManager.h"
#include "zornaTestUnits.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A 400 x 300 desktop with a gradient, the cursor where the test puts it.
class TstGrabber : public LiScreenGrabber
{
public:
    QPoint cursorPosition() const override { return cursor; }
    QList<QRect> screenRects() const override { return {QRect(0, 0, 400, 300)}; }
    QPixmap grab(const QRect &area) const override
    {
        ++grabs;
        if (fails)
            return QPixmap();
        QImage image(area.size(), QImage::Format_RGB32);
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x)
                image.setPixel(x, y, qRgb((area.x() + x) & 0xFF, (area.y() + y) & 0xFF, 100));
        lastArea = area;
        return QPixmap::fromImage(image);
    }

    QPoint cursor{200, 150};
    bool fails = false;
    mutable int grabs = 0;
    mutable QRect lastArea;
};

} // namespace

class TstLiPixeltool : public QObject
{
    Q_OBJECT

private slots:
    void capturedArea_data();
    void capturedArea();
    void zoomAndGridRules();
    void saveAddsTheSuffix_data();
    void saveAddsTheSuffix();
    void capturesOnlyWhileShown();
    void keyboardGrabEnds();
    void nullGrabTurnsZoomOff();
};

void TstLiPixeltool::capturedArea_data()
{
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<bool>("darkCorner");
    QTest::newRow("inside") << QPoint(200, 150) << QRect(142, 118, 116, 65) << false;
    QTest::newRow("near the top left edge") << QPoint(10, 5) << QRect(-48, -27, 116, 65) << true;
}

void TstLiPixeltool::capturedArea()
{
    QFETCH(QPoint, cursor);
    QFETCH(QRect, area);
    QFETCH(bool, darkCorner);
    TstGrabber grabber;
    grabber.cursor = cursor;
    LiPixeltool tool;
    tool.setGrabber(&grabber);
    tool.resize(231, 130);
    tool.setZoom(2);
    QCOMPARE(grabber.lastArea, area);
    const QImage captured = tool.capturedPixmap().toImage();
    QCOMPARE(captured.size(), QSize(116, 65));
    const QColor dark = tool.palette().color(QPalette::Dark);
    QCOMPARE(captured.pixel(0, 0) == dark.rgb(), darkCorner);
    QCOMPARE(captured.pixel(115, 64), qRgb((area.right()) & 0xFF, (area.bottom()) & 0xFF, 100));
    // The cross: white in the middle, black around it.
    QCOMPARE(captured.pixel(58, 32), qRgb(255, 255, 255));
    QCOMPARE(captured.pixel(58, 30), qRgb(255, 255, 255));
    QCOMPARE(captured.pixel(59, 32) == qRgb(255, 255, 255) || captured.pixel(59, 31) == qRgb(0, 0, 0), true);
}

void TstLiPixeltool::zoomAndGridRules()
{
    TstGrabber grabber;
    LiPixeltool tool;
    tool.setGrabber(&grabber);
    tool.resize(231, 130);
    tool.setZoom(0);
    QCOMPARE(tool.zoom(), 2);
    QVERIFY(!tool.zoomLabelShown());
    tool.setZoom(3);
    QCOMPARE(tool.zoom(), 3);
    QVERIFY(tool.zoomLabelShown());
    QCOMPARE(grabber.lastArea.size(), QSize(77, 44));
    // The grid size changes only while the grid is on.
    tool.setGridSize(5);
    QCOMPARE(tool.gridSize(), 1);
    QVERIFY(!tool.gridSizeLabelShown());
    QTest::keyClick(&tool, Qt::Key_G);
    QCOMPARE(tool.gridMode(), 1);
    QTest::keyClick(&tool, Qt::Key_PageUp);
    QCOMPARE(tool.gridSize(), 2);
    QVERIFY(tool.gridSizeLabelShown());
    tool.setGridSize(0);
    QCOMPARE(tool.gridSize(), 2);
    QTest::keyClick(&tool, Qt::Key_G);
    QTest::keyClick(&tool, Qt::Key_G);
    QCOMPARE(tool.gridMode(), 0);
    QTest::keyClick(&tool, Qt::Key_Minus);
    QCOMPARE(tool.zoom(), 2);
    QTest::keyClick(&tool, Qt::Key_Space);
    QVERIFY(tool.isFrozen());
}

void TstLiPixeltool::saveAddsTheSuffix_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("written");
    QTest::newRow("no suffix") << QStringLiteral("a") << QStringLiteral("a.png");
    QTest::newRow(".png") << QStringLiteral("b.png") << QStringLiteral("b.png");
    QTest::newRow("case-sensitive") << QStringLiteral("a.PNG") << QStringLiteral("a.PNG.png");
}

void TstLiPixeltool::saveAddsTheSuffix()
{
    QFETCH(QString, name);
    QFETCH(QString, written);
    QTemporaryDir dir;
    LithologyPromptRecorder prompts;
    prompts.files << dir.filePath(name);
    TstGrabber grabber;
    LiPixeltool tool;
    tool.setGrabber(&grabber);
    tool.resize(231, 130);
    tool.setZoom(2);
    tool.saveToFile();
    QVERIFY(QFileInfo::exists(dir.filePath(written)));
    QVERIFY(!tool.isFrozen());
}

void TstLiPixeltool::capturesOnlyWhileShown()
{
    TstGrabber grabber;
    LiPixeltool tool;
    tool.setGrabber(&grabber);
    tool.resize(231, 130);
    QVERIFY(!tool.isCapturing());
    tool.show();
    QVERIFY(tool.isCapturing());
    const int before = grabber.grabs;
    QTRY_VERIFY(grabber.grabs > before + 1);
    tool.hide();
    QVERIFY(!tool.isCapturing());
    const int hidden = grabber.grabs;
    QTest::qWait(100);
    QCOMPARE(grabber.grabs, hidden);
}

void TstLiPixeltool::keyboardGrabEnds()
{
    TstGrabber grabber;
    LiPixeltool tool;
    tool.setGrabber(&grabber);
    tool.resize(231, 130);
    tool.show();
    QTest::keyPress(&tool, Qt::Key_Control);
    QCOMPARE(QWidget::keyboardGrabber(), &tool);
    QTest::keyRelease(&tool, Qt::Key_Control);
    QVERIFY(!QWidget::keyboardGrabber());
    // Without the release: leaving the focus or hiding ends the grab too.
    QTest::keyPress(&tool, Qt::Key_Control);
    QCOMPARE(QWidget::keyboardGrabber(), &tool);
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(&tool, &out);
    QVERIFY(!QWidget::keyboardGrabber());
    QTest::keyPress(&tool, Qt::Key_Control);
    tool.hide();
    QVERIFY(!QWidget::keyboardGrabber());
}

void TstLiPixeltool::nullGrabTurnsZoomOff()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    LithologyPromptRecorder prompts;
    PdmDataManager dm;
    PdmfmImageManager images(&dm);
    LithologyManagerBase catalogue;
    LiInputDlg dialog(&dm, &images, &catalogue, dm.semanticManager());
    TstGrabber grabber;
    grabber.fails = true;
    dialog.findChild<LiPixeltool *>(QStringLiteral("zoomArea"))->setGrabber(&grabber);
    dialog.show();
    auto *check = dialog.findChild<QCheckBox *>(QStringLiteral("zoomCheck"));
    QVERIFY(check->isEnabled());
    check->click();
    QTRY_VERIFY(!check->isEnabled());
    QVERIFY(!check->isChecked());
    QVERIFY(!dialog.findChild<QGroupBox *>(QStringLiteral("zoomGroupBox"))->isVisible());
    QCOMPARE(prompts.texts, QStringList{QStringLiteral("Esta sessão não permite capturar a tela: o zoom foi desabilitado.")});
}

QTEST_MAIN(TstLiPixeltool)
#include "tst_liPixeltool.moc"
