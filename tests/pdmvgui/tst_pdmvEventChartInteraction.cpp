// The event chart as the user meets it: the item dialog (linked age boxes, OK only with a name,
// text positions, only changed fields set on the item), the mouse task that gives world
// positions for left clicks only, the zoom restricted to the time axis, and renders of the bars.
#include "bmGeohistoryFixture.h"
#include "goldenImage.h"
#include "lithologyCatalogueFixture.h"
#include "modalAnswerer.h"
#include "zornaTestUnits.h"

#include "lithologyManagerBase.h"
#include "pdmuUndoManager.h"
#include "pdmvCanvas.h"
#include "pdmvEventChartDisplay.h"
#include "pdmvEventChartItem.h"
#include "pdmvEventChartItemEditDlg.h"
#include "pdmvEventChartTasks.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "sgAxe.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sgPlotArea.h"
#include "sgStyle.h"
#include "sgTransformation.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <memory>

// Lets the QVariants that a QSignalSpy records be read back with value<T>() as these types;
// deleteButton and mouseTask depend on it.
Q_DECLARE_METATYPE(std::vector<double>)
Q_DECLARE_METATYPE(PdmvEventChartItem *)

namespace {

// A complete event chart on its own canvas, drawn once by the constructor and released by the
// destructor. If the chart can't be created, chart stays null and nothing is shown, so a test
// checks chart before anything else and prints error.
struct PdmvTstDrawnChart
{
    BmTstEventModel model;
    PdmvCanvas canvas;
    // Members are built in the order they are declared, so canvas exists when graphic takes its
    // address, and graphic is destroyed before canvas.
    PdmvGraphic graphic{&canvas};
    LithologyManagerBase catalogue;
    std::unique_ptr<PdmvEventChartDisplay> chart;
    QString error;

    PdmvTstDrawnChart(const QList<BmTstStratLayer> &layers, int width = 800, int height = 400)
        : model(bmTstMakeEventModel(QStringLiteral("modelo"), layers))
    {
        // The undo manager is shared by the whole process. It is emptied here and again in the
        // destructor, so that no entry passes from one test's chart to the next.
        PdmuUndoManager::instance()->clear();
        lithologyFillCatalogue(&catalogue);
        canvas.resize(width, height);
        chart.reset(graphic.createEventChartDisplay(QStringLiteral("modelo"), QVariant(), &catalogue, model.events,
                                                    model.stratigraphy, &error));
        if (!chart)
            return;
        // A fixed 96 dpi is set before the first draw, so that lengths turned into pixels don't
        // follow the resolution of the machine's screen.
        graphic.graphic()->painter()->setResolution(96, 96);
        canvas.show();
        draw();
    }
    ~PdmvTstDrawnChart()
    {
        // Released by hand because the undo manager is cleared after the chart is gone; the
        // members' own destructors run only after this body.
        chart.reset();
        PdmuUndoManager::instance()->clear();
    }
    QImage draw()
    {
        // The order matters: the layout is renewed, pending resize and show events are delivered,
        // and repaint() then paints at once, so the image read below is up to date. Call this
        // again after any change to axes or items, before reading pixels.
        graphic.relayout();
        QApplication::processEvents();
        canvas.repaint();
        return graphic.graphic()->painter()->screenImage()->convertToFormat(QImage::Format_RGB32);
    }
    // The pixel (y from the bottom) of a world position of the plot area.
    QPoint pixelOf(double x, double y)
    {
        // Searches backwards: every second pixel in both directions is turned into a world
        // position by the area itself, and the closest one wins. The result is therefore near the
        // wanted position, not exactly on it.
        SgPainter *painter = graphic.graphic()->painter();
        SgPlotArea *area = chart->plotArea();
        double xw = 0.0;
        std::vector<double> yw;
        // Scan for the pixel whose world position is nearest: the transformation is the area's.
        QPoint best;
        double bestDistance = 1e300;
        int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        // The corners may come in either order, since device y can run up or down, hence the min
        // and max in the loops.
        area->transformation()->deviceRect(&x1, &x2, &y1, &y2);
        for (int px = std::min(x1, x2); px <= std::max(x1, x2); px += 2)
            for (int py = std::min(y1, y2); py <= std::max(y1, y2); py += 2) {
                // Emptied for each pixel, so that front() can't be a value left from an earlier
                // one.
                yw.clear();
                // Pixels that the area doesn't accept are skipped. If it accepted none, best would
                // stay (0, 0).
                if (!area->processEvent(px, py, &xw, &yw, painter) || yw.empty())
                    continue;
                // Dividing by 200 brings ages in Myr to the scale of the vertical position: a miss
                // of 2 Myr weighs 0.01, as much as a miss of 0.01 in y. Only the first vertical
                // axis counts, so further axes don't change the pixel found.
                const double d = std::abs(xw - x) / 200.0 + std::abs(yw.front() - y);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = QPoint(px, py);
                }
            }
        return best;
    }
};

// The layers behind the drawn tests. At 95 Myr only the second one, 100 to 80, has a bar, which is
// why mouseTask aims there. Changing a name or an age also changes the golden images.
QList<BmTstStratLayer> pdmvTstRenderLayers()
{
    return {{1, QStringLiteral("Folhelho Lagoa Feia"), QStringLiteral("Rocha Geradora"), 130, 110, PdmDefaultNaValue,
             QString()},
            {2, QStringLiteral("Arenito Namorado"), QStringLiteral("Rocha Reservatório"), 100, 80, PdmDefaultNaValue,
             QString()},
            {3, QStringLiteral("Sal"), QStringLiteral("Rocha Selante"), 115, 105, PdmDefaultNaValue, QString()},
            {4, QStringLiteral("Marga"), QStringLiteral("Rocha Sobreposta"), 80, 0, PdmDefaultNaValue, QString()}};
}

} // namespace

// Qt Test runs each slot once for every row its _data partner adds. The dialog tests work on a
// bare dialog without a chart; from mouseTask on, each test builds its own PdmvTstDrawnChart, so
// changes to axes or items don't reach the next one.
class TstPdmvEventChartInteraction : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void linkedAges();
    void okNeedsAName();
    void textPositions_data();
    void textPositions();
    void hiddenTextDisablesPositions();
    void deleteButton();
    void onlyChangedFieldsSet_data();
    void onlyChangedFieldsSet();
    void mouseTask_data();
    void mouseTask();
    void twoVerticalAxes();
    void zoomOnTimeAxisOnly();
    void nameBoxWidth();
    void render_data();
    void render();
};

void TstPdmvEventChartInteraction::initTestCase()
{
    // QSignalSpy can store signal arguments only of types known to the meta-type system at run
    // time, so both are registered before any spy is made.
    qRegisterMetaType<std::vector<double>>();
    qRegisterMetaType<PdmvEventChartItem *>();
    QString message;
    // When a check fails in initTestCase, Qt Test runs none of the other tests, so a missing unit
    // or configuration shows up as this one message.
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

void TstPdmvEventChartInteraction::linkedAges()
{
    // Ages count back from the present, so the begin is the larger number. Each box limits the
    // other: a begin of 80 caps the end at 80, an end of 30 raises the lowest begin to 30, and an
    // end of 120 is then clamped to 80 by the spin box.
    PdmvEventChartItemEditDlg dlg(nullptr, 0, 0, nullptr, nullptr);
    QCOMPARE(dlg.spinAgeBegin->maximum(), 1000);
    dlg.spinAgeBegin->setValue(80);
    QCOMPARE(dlg.spinAgeEnd->maximum(), 80);
    dlg.spinAgeEnd->setValue(30);
    QCOMPARE(dlg.spinAgeBegin->minimum(), 30);
    dlg.spinAgeEnd->setValue(120);
    QCOMPARE(dlg.spinAgeEnd->value(), 80);
    QCOMPARE(dlg.comboElement->count(), 8);
    QCOMPARE(dlg.comboElement->itemText(7), QStringLiteral("Momento Crítico"));
}

void TstPdmvEventChartInteraction::okNeedsAName()
{
    PdmvEventChartItemEditDlg dlg(nullptr, 0, 0, nullptr, nullptr);
    QVERIFY(!dlg.btnOK->isEnabled());
    // Typing arrives as key events while clear() changes the text from code; the button has to
    // follow both.
    QTest::keyClicks(dlg.editName, QStringLiteral("Sal"));
    QVERIFY(dlg.btnOK->isEnabled());
    dlg.editName->clear();
    QVERIFY(!dlg.btnOK->isEnabled());
}

void TstPdmvEventChartInteraction::textPositions_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("read");
    // The position is a bit value: 16 above, 32 below, 64 left, 128 right, 256 no text, and 0
    // inside. The low four bits are locks, which the dialog doesn't give back: 40 is 32 + 8 and
    // reads as 32.
    QTest::newRow("inside") << 0 << 0;
    QTest::newRow("locks only") << 15 << 0;
    QTest::newRow("above") << 16 << 16;
    QTest::newRow("below with locks") << 40 << 32;
    QTest::newRow("left") << 64 << 64;
    QTest::newRow("right") << 128 << 128;
    QTest::newRow("none") << 256 << 256;
}

void TstPdmvEventChartInteraction::textPositions()
{
    QFETCH(int, value);
    QFETCH(int, read);
    PdmvEventChartItemEditDlg dlg(nullptr, 0, 0, nullptr, nullptr);
    dlg.setTextPosition(value);
    QCOMPARE(dlg.textPosition(), read);
}

void TstPdmvEventChartInteraction::hiddenTextDisablesPositions()
{
    PdmvEventChartItemEditDlg dlg(nullptr, 0, 0, nullptr, nullptr);
    // Hiding the text makes a position meaningless, so the radio buttons are disabled. Unticking
    // enables them again with the initial choice, inside, still checked.
    dlg.chkBoxHiddenText->setChecked(true);
    QVERIFY(!dlg.radioAbove->isEnabled());
    QVERIFY(!dlg.radioInternal->isEnabled());
    dlg.chkBoxHiddenText->setChecked(false);
    QVERIFY(dlg.radioAbove->isEnabled());
    QVERIFY(dlg.radioInternal->isChecked());
}

void TstPdmvEventChartInteraction::deleteButton()
{
    // The item lives on the stack: the dialog only reports which item is to go, and must not
    // delete it itself.
    PdmvEventChartItem item(QStringLiteral("A"), 1, 10.0, 5.0, QString(), true);
    PdmvEventChartItemEditDlg dlg(nullptr, 0, 0, nullptr, &item);
    QSignalSpy deleted(&dlg, &PdmvEventChartItemEditDlg::itemDeleted);
    dlg.show();
    dlg.btnDelete->click();
    QCOMPARE(deleted.size(), 1);
    QCOMPARE(deleted.first().first().value<PdmvEventChartItem *>(), &item);
    // Deletion doesn't count as acceptance, so a caller that applies the fields on Accepted leaves
    // the item alone.
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
}

void TstPdmvEventChartInteraction::onlyChangedFieldsSet_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("config");
    // The item starts with lock bit 8, and each edit adds its own bits: name 1, element 2, age 4,
    // text above 16. A name edit thus gives 8 + 1 = 9, and moving the text above gives 8 + 16 =
    // 24.
    QTest::newRow("nothing changed") << QString() << 8;
    QTest::newRow("name") << QStringLiteral("name") << 9;
    QTest::newRow("element") << QStringLiteral("element") << 10;
    QTest::newRow("end age") << QStringLiteral("end") << 12;
    QTest::newRow("text above") << QStringLiteral("above") << 24;
}

void TstPdmvEventChartInteraction::onlyChangedFieldsSet()
{
    QFETCH(QString, edit);
    QFETCH(int, config);
    // The begin age of 90.4 is deliberately not whole: the box shows 90, so comparing the box with
    // the item's exact age would see a change where the user made none.
    PdmvEventChartItem item(3, QStringLiteral("Sal"), 2, 90.4, 80.0, QString(), 8, true);
    PdmvEventChartItemEditDlg dlg(nullptr, 0, 0, nullptr, &item);
    pdmvFillEventChartItemDlg(&dlg, &item);
    QCOMPARE(dlg.spinAgeBegin->value(), 90);
    QVERIFY(dlg.btnOK->isEnabled());
    if (edit == QLatin1String("name"))
        dlg.editName->setText(QStringLiteral("Sal novo"));
    else if (edit == QLatin1String("element"))
        dlg.comboElement->setCurrentIndex(3);
    else if (edit == QLatin1String("end"))
        dlg.spinAgeEnd->setValue(70);
    else if (edit == QLatin1String("above"))
        dlg.radioAbove->setChecked(true);
    dlg.accept();
    // Applying returns true in every row, even with nothing changed, so the return value doesn't
    // tell whether the item was altered; config() does.
    QVERIFY(pdmvApplyEventChartItemDlg(&dlg, &item));
    QCOMPARE(item.config(), config);
    // The whole-Myr box leaves an untouched fraction alone.
    QCOMPARE(item.ageBegin(), 90.4);
}

void TstPdmvEventChartInteraction::mouseTask_data()
{
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<bool>("emitted");
    // Buttons are numbered 0 left, 1 middle and 2 right. A single click counts when the button
    // goes down, so its release emits nothing.
    QTest::newRow("left double click") << true << 0 << true << true << true;
    QTest::newRow("middle double click") << true << 1 << true << true << false;
    QTest::newRow("right double click") << true << 2 << true << true << false;
    QTest::newRow("left double click outside") << true << 0 << true << false << false;
    QTest::newRow("left press") << false << 0 << true << true << true;
    QTest::newRow("left release") << false << 0 << false << true << false;
    QTest::newRow("right press") << false << 2 << true << true << false;
}

void TstPdmvEventChartInteraction::mouseTask()
{
    QFETCH(bool, doubleClick);
    QFETCH(int, button);
    QFETCH(bool, pressed);
    QFETCH(bool, inside);
    QFETCH(bool, emitted);
    PdmvTstDrawnChart drawn(pdmvTstRenderLayers());
    QVERIFY2(drawn.chart, qPrintable(drawn.error));
    // The cast is unchecked; the comparison after it proves that the named area is the chart's
    // plot area.
    auto *area = static_cast<SgPlotArea *>(drawn.graphic.graphic()->findArea("generalPlotAreaOverlay"));
    QCOMPARE(area, drawn.chart->plotArea());
    PdmvTaskMouseEvent task(area, drawn.graphic.graphic()->painter());
    QSignalSpy clicks(&task, &PdmvTaskMouseEvent::mouseDoubleClicked);
    QSignalSpy presses(&task, &PdmvTaskMouseEvent::mousePressed);
    // Pixel (2, 2) lies in the canvas margin, outside the plot area, so no world position exists
    // for it.
    const QPoint p = inside ? drawn.pixelOf(95.0, 0.2) : QPoint(2, 2);
    if (doubleClick)
        task.mouseDoubleClickEvent(p.x(), p.y(), button, false, false, false);
    else
        task.mouseButtonEvent(p.x(), p.y(), button, pressed, false, false, false);
    QSignalSpy &spy = doubleClick ? clicks : presses;
    // Adding up both spies also catches a double click reported as a press, or the reverse.
    QCOMPARE(clicks.size() + presses.size(), emitted ? 1 : 0);
    if (!emitted)
        return;
    const QList<QVariant> args = spy.first();
    const double xw = args.at(0).toDouble();
    const auto yw = args.at(1).value<std::vector<double>>();
    QCOMPARE(yw.size(), size_t(1));
    // The tolerance is needed because pixelOf looks only at every second pixel and so lands beside
    // the target.
    QVERIFY2(std::abs(xw - 95.0) < 2.0 && std::abs(yw.front() - 0.2) < 0.02,
             qPrintable(QStringLiteral("%1 %2").arg(xw).arg(yw.front())));
    QCOMPARE(args.at(2).toInt(), p.x());
    QCOMPARE(args.at(3).toInt(), p.y());
    // The world position finds the bar under it (row 1, 80 to 100 Myr).
    QCOMPARE(drawn.chart->itemAt(xw, yw.front())->name(), QStringLiteral("Arenito Namorado"));
}

void TstPdmvEventChartInteraction::twoVerticalAxes()
{
    PdmvTstDrawnChart drawn(pdmvTstRenderLayers());
    QVERIFY2(drawn.chart, qPrintable(drawn.error));
    SgPlotArea *area = drawn.chart->plotArea();
    // The area takes ownership in addAxe, so there is no delete here. Automatic limits are turned
    // off so that 0 to 10 stays as set.
    auto *second = new SgAxe("second", SgAxe::Y_AXE, SgAxe::VERTICAL, false);
    second->setAutoMode(false);
    second->setLimits(0, 10);
    area->addAxe(second);
    // Drawn again so that the layout includes the new axis before pixelOf asks for positions.
    drawn.draw();
    PdmvTaskMouseEvent task(area, drawn.graphic.graphic()->painter());
    QSignalSpy clicks(&task, &PdmvTaskMouseEvent::mouseDoubleClicked);
    const QPoint p = drawn.pixelOf(95.0, 0.2);
    task.mouseDoubleClickEvent(p.x(), p.y(), 0, false, false, false);
    QCOMPARE(clicks.size(), 1);
    // The click carries one y value for each vertical axis, in a single signal.
    QCOMPARE(clicks.first().at(1).value<std::vector<double>>().size(), size_t(2));
    // The area owns its axes and deletes this one with it.
}

void TstPdmvEventChartInteraction::zoomOnTimeAxisOnly()
{
    PdmvTstDrawnChart drawn(pdmvTstRenderLayers());
    QVERIFY2(drawn.chart, qPrintable(drawn.error));
    SgAxe *time = drawn.chart->hAxe();
    // Fixed limits make the result predictable: zooming in cuts an eighth of the range at each
    // end, so 0 to 100 becomes 12.5 to 87.5.
    time->setAutoMode(false);
    time->setLimits(0, 100);
    drawn.draw();
    double v0 = 0, v1 = 0;
    drawn.chart->vAxe()->limits(&v0, &v1);
    PdmvEventChartTaskZoom zoom(&drawn.graphic, drawn.graphic.graphic()->painter());
    QSignalSpy actions(&zoom, &PdmvTaskZoomBase::zoomAction);
    zoom.wheelZoomIn(drawn.chart->plotArea(), true, true);
    double t0 = 0, t1 = 0;
    time->limits(&t0, &t1);
    // Compared through min and max because a time axis may run from old to recent.
    QCOMPARE(std::min(t0, t1), 12.5);
    QCOMPARE(std::max(t0, t1), 87.5);
    double w0 = 0, w1 = 0;
    drawn.chart->vAxe()->limits(&w0, &w1);
    QCOMPARE(w0, v0);
    QCOMPARE(w1, v1);
    QCOMPARE(actions.size(), 1);
    // Zooming out must leave the vertical axis alone too, and it emits a second zoomAction.
    zoom.zoomOut(drawn.chart->plotArea());
    drawn.chart->vAxe()->limits(&w0, &w1);
    QCOMPARE(w0, v0);
    QCOMPARE(w1, v1);
    QCOMPARE(actions.size(), 2);
}

void TstPdmvEventChartInteraction::nameBoxWidth()
{
    PdmvTstDrawnChart drawn(pdmvTstRenderLayers());
    QVERIFY2(drawn.chart, qPrintable(drawn.error));
    SgPainter *painter = drawn.graphic.graphic()->painter();
    SgPlotArea *area = drawn.chart->plotArea();
    // The scale the bars are drawn at: the area's device rectangle over the axes' window.
    SgTransformation t(*area->transformation());
    SgPlotArea::updateTransformationFromAxes(area->xAxe(), drawn.chart->vAxe(), &t, false);
    // nameBoxWidth and the length conversions below read the scale from the painter, so this one
    // stays pushed until the last of them is done.
    painter->pushTransformation(&t);
    PdmvEventChartItem *item = drawn.chart->items().first();
    const int width = item->nameBoxWidth(painter);
    // The narrowest whole width that holds the name at this scale.
    int tw = 0, th = 0;
    painter->setFont(item->textStyle()->font());
    painter->textSize(item->name().toStdString(), &tw, &th);
    int pw = 0, pwLess = 0;
    painter->worldToPixelLength(width, 0, &pw, nullptr);
    painter->worldToPixelLength(width - 1, 0, &pwLess, nullptr);
    const int margins = 2 * painter->lengthToPixelsX(1.0, true);
    // Both halves are needed: the width must hold the text and one unit less must not. With a text
    // of 60 pixels and margins of 8, width has to reach 68 pixels and width - 1 has to stay below
    // it.
    QVERIFY2(pw - margins >= tw && pwLess - margins < tw, qPrintable(QString::number(width)));
    // A name too long for any box at this scale stops at 1000.
    PdmvEventChartItem wide(QString(400, QLatin1Char('W')), 0, 10.0, 5.0, QString(), true);
    QCOMPARE(wide.nameBoxWidth(painter), 1000);
    painter->popTransformation();
}

void TstPdmvEventChartInteraction::render_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("golden");
    QTest::newRow("names inside") << 0 << "eventChartInside.png";
    QTest::newRow("names on the older side") << 64 << "eventChartLeft.png";
    // Row 0 at the top: "above" is the band of the row before (over the plot for row 0).
    QTest::newRow("names above") << 16 << "eventChartAbove.png";
    QTest::newRow("no names") << 256 << "eventChartNoText.png";
}

void TstPdmvEventChartInteraction::render()
{
    QFETCH(int, position);
    QFETCH(QString, golden);
    PdmvTstDrawnChart drawn(pdmvTstRenderLayers());
    QVERIFY2(drawn.chart, qPrintable(drawn.error));
    // 0 is the position the items already have. For the others, the chart is told through
    // userChangedData only after all items are set, and draw() then shows the result.
    if (position) {
        for (PdmvEventChartItem *item : drawn.chart->items())
            item->setTextPosition(position);
        drawn.chart->userChangedData();
    }
    const QImage image = drawn.draw();
    QString error;
    QVERIFY2(ZornaTest::compareWithGolden(image, QStringLiteral(ZORNA_TEST_DATA "/pdmv/") + golden, &error, 24, 0.01),
             qPrintable(error));
}

// Creates the QApplication that widgets need. The moc output is included below because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TstPdmvEventChartInteraction)
#include "tst_pdmvEventChartInteraction.moc"
