#include "sgAxeScenes.h"
#include "sgFixedLabelScale.h"
#include "sgLabelFormat.h"
#include "sgNumericScale.h"

#include <QFontInfo>
#include <QLocale>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QTest>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// A paint engine that keeps the texts drawn through it, in order, and draws nothing.
class TstTextEngine : public QPaintEngine
{
public:
    TstTextEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    // The base class turns each of these into another: all of them draw nothing here.
    void drawRects(const QRect *, int) override {}
    void drawRects(const QRectF *, int) override {}
    void drawLines(const QLine *, int) override {}
    void drawLines(const QLineF *, int) override {}
    void drawEllipse(const QRectF &) override {}
    void drawEllipse(const QRect &) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPoints(const QPointF *, int) override {}
    void drawPoints(const QPoint *, int) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint *, int, PolygonDrawMode) override {}
    void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override {}
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        texts << item.text();
        points << p;
    }
    Type type() const override { return QPaintEngine::User; }
    QStringList texts;
    QList<QPointF> points;
};

// A 96 dpi device of the scene's size over that engine.
class TstTextDevice : public QPaintDevice
{
public:
    TstTextDevice(int w, int h) : m_w(w), m_h(h) {}
    QPaintEngine *paintEngine() const override { return &m_engine; }
    QStringList texts() const { return m_engine.texts; }
    QList<QPointF> points() const { return m_engine.points; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return m_w;
        case PdmHeight: return m_h;
        case PdmWidthMM: return int(m_w * 25.4 / 96);
        case PdmHeightMM: return int(m_h * 25.4 / 96);
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmNumColors: return 0x7fffffff;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    int m_w, m_h;
    mutable TstTextEngine m_engine;
};

// The labels the axis of a scene draws, in the order it draws them (end labels first), and
// where each was drawn.
QStringList tstAxisLabels(SgAxeScene &s, QList<QPointF> *points = nullptr)
{
    const QImage img = s.render();
    TstTextDevice device(img.width(), img.height());
    SgPainter *painter = s.graphic->painter();
    painter->beginOnDevice(&device);
    s.graphic->areas().front()->draw(painter);
    painter->qPainter()->end();
    if (points)
        *points = device.points();
    return device.texts();
}

// The labels an axis of the limits, manual step (0: automatic), length and format draws.
QStringList tstDrawnLabels(bool vertical, double step, double min, double max, double lengthMm,
                           const QString &format)
{
    auto *axe = new SgAxe("labels", vertical ? SgAxe::Y_AXE : SgAxe::X_AXE,
                          vertical ? SgAxe::VERTICAL : SgAxe::HORIZONTAL, false);
    axe->setLimits(min, max);
    if (step != 0)
        axe->setStep(min > max ? -step : step, 0);
    axe->setFormat(format.toStdString());
    axe->setTextSize(8, 6);
    SgAxeScene s = vertical ? sgMakeAxeScene(axe, 30, lengthMm + 20, lengthMm)
                            : sgMakeAxeScene(axe, lengthMm + 20, 20, lengthMm);
    return tstAxisLabels(s);
}

} // namespace

class TstSgAxeLabels : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void labels_data();
    void labels();
    void languageLabels_data();
    void languageLabels();
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void stride_data();
    void stride();
    void plainConversionsAsPrintfWritesThem_data();
    void plainConversionsAsPrintfWritesThem();
    void distinct_data();
    void distinct();
    void multiLineLabels_data();
    void multiLineLabels();
    void longAxisLabelsInView();
};

void TstSgAxeLabels::initTestCase()
{
    std::setlocale(LC_NUMERIC, "C");
    const QFontInfo info(QFont("Arial"));
    if (!info.family().contains("Liberation") && info.family() != "Arial")
        QSKIP("Arial has no metric-compatible face here (install fonts-liberation2)");
}

void TstSgAxeLabels::labels_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<double>("step");      // a manual major step, as a saved display sets it (0: automatic)
        QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("lengthMm");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("expected");
    // A curve's scale in a header: the end labels tell themselves from the marks 1 and 3.
    QTest::newRow("0.657-3.382, no decimals") << false << 0.0 << 0.657 << 3.382 << 60.0 << "%0v"
                                              << QStringList{"0.7", "3.4", "1", "2", "3"};
    // Marks every 0.5 need one decimal whatever the curve's decimals say.
    QTest::newRow("0-2 step 0.5") << false << 0.0 << 0.0 << 2.0 << 60.0 << "%0v"
                                  << QStringList{"0.0", "2.0", "0.5", "1.0", "1.5"};
    // Manual steps of 100 over 16 km: labels every 1000 m, not wherever room was left.
    QTest::newRow("depth 0-16000, step 100")
        << true << 100.0 << 16000.0 << 0.0 << 100.0 << "%M"
        << QStringList{"16000", "0", "15000", "14000", "13000", "12000", "11000", "10000", "9000", "8000",
                       "7000", "6000", "5000", "4000", "3000", "2000", "1000"};
    QTest::newRow("depth 10700-15800, step 100")
        << true << 100.0 << 15800.0 << 10700.0 << 100.0 << "%M"
        << QStringList{"15800", "10700", "15500", "15000", "14500", "14000", "13500", "13000", "12500",
                       "12000", "11500", "11000"};
    // A short depth axis keeps every mark of 100.
    QTest::newRow("depth 0.05-300, step 100") << true << 100.0 << 300.0 << 0.05 << 100.0 << "%2v"
                                              << QStringList{"300.00", "0.05", "200.00", "100.00"};
}

void TstSgAxeLabels::labels()
{
    QFETCH(bool, vertical);
    QFETCH(double, step);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, lengthMm);
    QFETCH(QString, format);
    QFETCH(QStringList, expected);
    QCOMPARE(tstDrawnLabels(vertical, step, min, max, lengthMm, format), expected);
}

void TstSgAxeLabels::languageLabels_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("drawn"); // a horizontal axis 0-2, automatic steps

    const QLocale pt(QLocale::Portuguese, QLocale::Brazil);
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    const QStringList ptAxis{"0,0", "2,0", "0,5", "1,0", "1,5"};
    const QStringList enAxis{"0.0", "2.0", "0.5", "1.0", "1.5"};
    QTest::newRow("pt fixed") << pt << "%.2f" << 30.0 << "30,00" << ptAxis;
    QTest::newRow("pt template text keeps its point") << pt << "Prof. %.1f m" << 55.5 << "Prof. 55,5 m" << ptAxis;
    QTest::newRow("pt exponent") << pt << "%.2e" << 1e6 << "1,00e+06" << ptAxis;
    QTest::newRow("pt integer") << pt << "%.0f" << 4500.0 << "4500" << ptAxis;
    QTest::newRow("en fixed") << en << "%.2f" << 30.0 << "30.00" << enAxis;
    QTest::newRow("en exponent") << en << "%.2e" << 1e6 << "1.00e+06" << enAxis;
}

// Labels and tips take the interface language's decimal separator, the template's text does not.
void TstSgAxeLabels::languageLabels()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, format);
    QFETCH(double, value);
    QFETCH(QString, text);
    QFETCH(QStringList, drawn);
    QLocale::setDefault(locale);
    std::string out;
    sgFormatNumber(value, format.toStdString(), 0, out);
    QCOMPARE(QString::fromStdString(out), text);
    QCOMPARE(tstDrawnLabels(false, 0.0, 0.0, 2.0, 60.0, "%0v"), drawn);
}

void TstSgAxeLabels::plainConversionsAsPrintfWritesThem_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("value");
    const double values[] = {0.0, -0.0, 1.0, 2.5, -3.14159, 0.05, 1.0 / 3.0, 0.1, 100000.0, 1000000.0, 123456789.0,
                             1e-5, 0.0001234, 6.02214076e23, -1.5e-300, 1e22, 999.9995,
                             std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    for (const char *format : {"%f", "%.0f", "%.2f", "%.15f", "%e", "%.3e", "%g", "%.0g", "%.3g", "%.17g", "%E", "%G",
                               "%+.2f", "% g", "%8.2f", "%-8.2f", "%08.3f", "%#g", "depth %.1f m"}) {
        for (double value : values)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QString::fromLatin1(format)).arg(value, 0, 'g', 17)))
                << QString::fromLatin1(format) << value;
    }
}

// A plain conversion writes what printf writes for it in the C locale, with or without flags and
// width, for finite numbers and others alike.
void TstSgAxeLabels::plainConversionsAsPrintfWritesThem()
{
    QFETCH(QString, format);
    QFETCH(double, value);
    const QByteArray templ = format.toLatin1();
    char expected[400];
    std::snprintf(expected, sizeof expected, templ.constData(), value);
    const SgPointNumbersScope point;
    std::string got;
    sgFormatNumber(value, templ.toStdString(), 0, got);
    QCOMPARE(QString::fromStdString(got), QString::fromLatin1(expected));
}

void TstSgAxeLabels::stride_data()
{
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("extent");
    QTest::addColumn<int>("stride");
    QTest::newRow("room for each") << 100.0 << 60.0 << 1;
    QTest::newRow("every 2nd") << 100.0 << 150.0 << 2;
    QTest::newRow("every 5th") << -100.0 << 420.0 << 5;
    QTest::newRow("every 10th") << 100.0 << 600.0 << 10;
    QTest::newRow("every 20th") << 0.5 << 7.0 << 20;
    QTest::newRow("no step") << 0.0 << 7.0 << 1;
}

void TstSgAxeLabels::stride()
{
    QFETCH(double, step);
    QFETCH(double, extent);
    QFETCH(int, stride);
    QCOMPARE(sgLabelStride(step, extent), stride);
}

void TstSgAxeLabels::distinct_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("precision");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("neighbour");
    QTest::addColumn<QString>("text");
    QTest::newRow("apart already") << "%.0f" << 0 << 0.4 << 2.0 << "0";
    QTest::newRow("one more") << "%.0f" << 0 << 0.657 << 1.0 << "0.7";
    QTest::newRow("two more") << "%.0f" << 0 << 2.96 << 3.0 << "2.96";
    QTest::newRow("star precision") << "%.*f" << 1 << 3.382 << 3.4 << "3.38";
    QTest::newRow("literal text kept") << "%.0f m (100%%)" << 0 << 0.657 << 1.0 << "0.7 m (100%)";
    QTest::newRow("exponent left") << "%.2e" << 0 << 1.0001e6 << 1e6 << "1.00e+06";
}

void TstSgAxeLabels::distinct()
{
    QFETCH(QString, format);
    QFETCH(int, precision);
    QFETCH(double, value);
    QFETCH(double, neighbour);
    QFETCH(QString, text);
    std::string out;
    sgFormatDistinct(value, neighbour, format.toStdString(), precision, out);
    QCOMPARE(QString::fromStdString(out), text);
}

void TstSgAxeLabels::multiLineLabels_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("multiLine");
    QTest::newRow("vertical, multi-line") << true << true;
    QTest::newRow("horizontal, multi-line") << false << true;
    QTest::newRow("vertical, one line") << true << false;
}

void TstSgAxeLabels::multiLineLabels()
{
    QFETCH(bool, vertical);
    QFETCH(bool, multiLine);
    // Labels of a fixed label scale at 1 and 2, as the box plot names its boxes.
    auto *axe = new SgAxe("boxes", vertical ? SgAxe::Y_AXE : SgAxe::X_AXE,
                          vertical ? SgAxe::VERTICAL : SgAxe::HORIZONTAL, false);
    axe->setLimits(0, 3);
    axe->setScale(new SgFixedLabelScale({"A\nCurva completa", "B"}));
    axe->setMultiLine(multiLine);
    axe->setTextSize(8, 6);
    SgAxeScene s = vertical ? sgMakeAxeScene(axe, 60, 80, 60) : sgMakeAxeScene(axe, 80, 30, 60);
    QList<QPointF> points;
    const QStringList texts = tstAxisLabels(s, &points);
    // A category axis names its boxes only: its ends carry no number.
    QVERIFY2(!texts.contains(QStringLiteral("0")) && !texts.contains(QStringLiteral("3")), qPrintable(texts.join('|')));
    if (!multiLine) {
        // The flag off: one text, the lines not stacked.
        QVERIFY2(!texts.contains(QStringLiteral("A")), qPrintable(texts.join('|')));
        return;
    }
    const int a = texts.indexOf(QStringLiteral("A"));
    const int rest = texts.indexOf(QStringLiteral("Curva completa"));
    QVERIFY2(a >= 0 && rest >= 0, qPrintable(texts.join('|')));
    QVERIFY(texts.contains(QStringLiteral("B")));
    // The second line sits one line below the first (Qt's y grows downward).
    const double gap = points[rest].y() - points[a].y();
    QVERIFY2(gap > 5 && gap < 30, qPrintable(QString::number(gap)));
}

// A depth axis 3000 m long over a virtual canvas of 8,000,000 pixels (a deeply zoomed well) has
// several hundred thousand marks: a view near its far end still shows the labels of its depths.
void TstSgAxeLabels::longAxisLabelsInView()
{
    auto *axe = new SgAxe("depth", SgAxe::Y_AXE, SgAxe::VERTICAL, false, "m");
    axe->setLimits(3000, 0);
    axe->setTextSize(8, 6);
    SgAxeScene s;
    s.widget = std::make_unique<QWidget>();
    s.widget->resize(120, 400);
    s.graphic = std::make_unique<SgGraphic>("scene", s.widget.get());
    SgGraphic *g = s.graphic.get();
    g->painter()->setResolution(96, 96);
    g->setMinimumSize(1, 1, 0);
    new SgSceneAxisArea(g, new SgFixedGuideline(g, g->leftGuideline(), 2), new SgFixedGuideline(g, g->leftGuideline(), 28),
                        g->bottomGuideline(), g->topGuideline(), axe);
    s.axe = axe;
    g->setVirtualSize(0, 8000000);
    // The view a tenth of the way down, about 300 m: the marks run from 3000 m up, a step of 2.5 cm.
    g->setOrigin(0, 800000, true);
    QList<QPointF> points;
    const QStringList labels = tstAxisLabels(s, &points);
    QStringList inView;
    for (int i = 0; i < labels.size(); ++i) {
        if (points.at(i).y() >= 0 && points.at(i).y() < 400)
            inView << labels.at(i);
    }
    QVERIFY2(inView.size() >= 3, qPrintable(inView.join(QLatin1Char(' '))));
    for (const QString &label : inView) {
        bool ok = false;
        const double depth = label.toDouble(&ok);
        QVERIFY2(ok && depth > 290 && depth < 310, qPrintable(inView.join(QLatin1Char(' '))));
    }
}

QTEST_MAIN(TstSgAxeLabels)
#include "tst_sgAxeLabels.moc"
