#include "sgFont.h"
#include "sgPainter.h"
#include "sgStyle.h"
#include "sgTextBox.h"
#include "sgTransformation.h"

#include <QTest>
#include <QWidget>

#include <memory>

class TstSgTextBox : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fitting_data();
    void fitting();
    void unchangedTextReturnsFalse();

private:
    std::unique_ptr<QWidget> m_widget;
    std::unique_ptr<SgPainter> m_painter;
    SgTransformation m_t;
};

void TstSgTextBox::init()
{
    m_widget = std::make_unique<QWidget>();
    m_widget->resize(400, 200);
    m_painter = std::make_unique<SgPainter>(m_widget.get());
    m_painter->setResolution(96, 96);
    m_painter->begin();
    // World units are pixels.
    m_t.setDeviceRect(0, 399, 0, 199);
    m_t.setWorldWindow(0, 400, 0, 200);
    m_painter->pushTransformation(&m_t);
}

void TstSgTextBox::cleanup()
{
    m_painter.reset();
    m_widget.reset();
}

void TstSgTextBox::fitting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("desired");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("size");
    QTest::newRow("fits at desired") << "1200" << 300.0 << 20 << 6 << 20;
    QTest::newRow("too long even at minimum") << "a text far too long for the room" << 30.0 << 20 << 6 << 6;
    QTest::newRow("desired 0 keeps the font") << "1200" << 10.0 << 0 << 0 << 12;
    QTest::newRow("equal sizes") << "1200" << 10.0 << 9 << 9 << 9;
}

void TstSgTextBox::fitting()
{
    QFETCH(QString, text);
    QFETCH(double, width);
    QFETCH(int, desired);
    QFETCH(int, minimum);
    QFETCH(int, size);
    SgStyle style(nullptr, nullptr, new SgFont("Arial", 12));
    SgTextBox box(text.toStdString(), width, 60, &style);
    box.setTextSize(desired, minimum);
    QCOMPARE(box.adjustFont(m_painter.get()), size);
    QCOMPARE(style.font()->size(), size);
    // Fitting is not an edit of the style.
    QVERIFY(!style.hasChanges());
    if (desired > minimum && size > minimum) {
        QVERIFY(box.textFits(m_painter.get()));
    }
}

void TstSgTextBox::unchangedTextReturnsFalse()
{
    SgStyle style(nullptr, nullptr, new SgFont("Arial", 12));
    SgTextBox box("a", 10, 10, &style);
    QVERIFY(!box.setText("a"));
    QVERIFY(box.setText("b"));
    SgTextBox empty("", 1, 1, &style);
    QVERIFY(empty.textFits(m_painter.get()));
}

QTEST_MAIN(TstSgTextBox)
#include "tst_sgTextBox.moc"
