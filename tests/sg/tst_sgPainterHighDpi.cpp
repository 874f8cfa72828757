// On a screen scaled by 2 the painter draws in physical pixels and the paint event shows them
// one to one.
#include <sgPainter.h>
#include <sgPen.h>

#include <QApplication>
#include <QWidget>
#include <QTest>

namespace {

class SgHighDpiWidget : public QWidget
{
public:
    SgPainter *painter = nullptr;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!painter)
            return;
        painter->setInPaintEvent(true);
        painter->flush();
        painter->setInPaintEvent(false);
    }
};

}

class TstSgPainterHighDpi : public QObject
{
    Q_OBJECT

private slots:
    void physicalPixels();
};

void TstSgPainterHighDpi::physicalPixels()
{
    SgHighDpiWidget widget;
    widget.resize(100, 50);
    QCOMPARE(widget.devicePixelRatio(), 2.0);
    SgPainter painter(&widget);
    widget.painter = &painter;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    painter.begin();
    QCOMPARE(painter.screenImage()->size(), QSize(200, 100));
    int x, y;
    painter.deviceFromWidget(QPointF(10, 0), &x, &y);
    QCOMPARE(x, 20);
    QCOMPARE(y, 99);
    // Millimetres follow the physical pixels.
    QCOMPARE(painter.dpiX(), qRound(widget.physicalDpiX() * 2.0));
    SgPen pen(SgColor::red, LS_CONTINUOUS, 0, PIXELS);
    painter.setPen(&pen);
    painter.drawLine(0, 0, 199, 0);
    painter.drawLine(0, 1, 199, 1);
    painter.flush();
    const QImage shown = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(200, 100));
    QCOMPARE(shown.pixel(5, 99), qRgb(255, 0, 0));
    QCOMPARE(shown.pixel(5, 98), qRgb(255, 0, 0));
    QCOMPARE(shown.pixel(5, 97), qRgb(255, 255, 255));
}

int main(int argc, char **argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TstSgPainterHighDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sgPainterHighDpi.moc"
