// The burial-history chart over a synthetic three-layer model: built by its display function,
// the load refusing models without the curves or with lithologies outside the catalogue, the
// layer fills and their colours from style texts read through the style sandbox, and the
// vertical references, which give every drawn value back exactly on the way back.
#include "bmGeohistoryFixture.h"
#include "englishSession.h"
#include "lithologyCatalogueFixture.h"
#include "zornaTestUnits.h"

#include "pdmStyleTextEvaluator.h"
#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvHistoDisplay.h"
#include "pdmvHistoDisplayDataItem.h"
#include "pdmvHistoDisplayDataSrc.h"
#include "pdmvHistoDisplayLayerFiller.h"
#include "pdmvHistoDisplayMesh.h"
#include "pdmvHistoDisplayOverlayItem.h"
#include "pdmvInit.h"
#include "sgBrush.h"
#include "sgFont.h"
#include "sgGraphic.h"
#include "sgLegendArea.h"
#include "sgRelativeGuideline.h"
#include "sgTextArea.h"
#include "sglLitoArea.h"
#include "sglLitoLegendArea.h"
#include "pdmvToolkitLua.h"
#include "luaRef.h"
#include "sgLineSeries.h"
#include "sgPen.h"
#include "sgStyle.h"
#include "sgAxe.h"
#include "sgArea.h"
#include "sgAxeArea.h"
#include "sgPainter.h"
#include "sgTransformation.h"

#include <QImage>
#include <QTest>

#include <memory>

namespace {

// Gives a red brush with pattern "p" for the text "ok" and nothing for any other text.
class PdmvTstStyleSandbox : public PdmStyleTextEvaluator
{
public:
    PdmSharedSgStyle evaluate(const QString &text) const override
    {
        // A default-constructed result stands for a text that gives no style. The three fallback
        // rows of layerFills rely on it, since none of their texts equals "ok".
        if (text != QLatin1String("ok"))
            return {};
        // The red is far from the grey 128, 128, 128 expected of the other rows, so a fallback
        // cannot pass for a style that was read. The tests look only at the brush; the pen and
        // font just complete the style.
        auto *brush = new SgBrush(SgColor(200, 10, 10));
        brush->setPatternTag("p");
        return PdmSharedSgStyle(new SgStyle(new SgPen(), brush, new SgFont()));
    }
};

// Everything one chart needs, built in one step. Members are destroyed in reverse order, so the
// chart goes before the catalogue, graphic and canvas it was created from; keep it declared after
// them.
struct PdmvTstHistoHost
{
    PdmvCanvas canvas;
    PdmvGraphic graphic{&canvas};
    LithologyManagerBase catalogue;
    // Null when the model is refused, with the reason in error. Tests check this pointer before
    // using the chart.
    std::unique_ptr<PdmvHistoDisplay> chart;
    QString error;

    // The tests declare the model before the host, so it outlives the chart built from it.
    explicit PdmvTstHistoHost(const BmTstGeohistory &model)
    {
        // Must come before the chart is created: the load looks the layers' lithology codes up in
        // this catalogue and refuses a model with an unknown one.
        lithologyFillCatalogue(&catalogue);
        chart.reset(graphic.createHistoDisplay(QStringLiteral("modelo"), model.layerOutput, model.geohistory,
                                               &catalogue, &error));
    }
};

// One row of a curve's values replaced.
template <class Curve, class T>
void pdmvTstReplace(Curve *curve, qsizetype row, const T &value)
{
    // The curve is read value by value into a new vector and set back whole, so the other rows
    // keep their values. T has to be the curve's value type: double for a numeric curve, QString
    // for a text one.
    QVector<T> values;
    for (qsizetype i = 0; i < curve->size(); ++i)
        values.append(curve->value(i));
    // Requires row to be below the curve's size, as operator[] does not grow the vector.
    values[row] = value;
    curve->setData(values);
}

// The groups are joined in a fixed order, so two lists taken from the same chart can be compared
// index by index. For the three-layer model that is 1 + 1 + 1 + 3 + 3 + 4 = 13 items, hidden ones
// included.
QList<PdmvHistoDisplayDataItem *> pdmvTstAllItems(const PdmvHistoDisplay *chart)
{
    return chart->seaLevelItems() + chart->bathymetryItems() + chart->seaLevelVariationItems()
           + chart->layerBaseItems() + chart->layerTopItems() + chart->subsidenceItems();
}

// The chart drawn on a 900 x 600 canvas.
QImage pdmvTstRender(PdmvTstHistoHost &host)
{
    // The size is the same on each call, so two renderings of one chart can be compared region by
    // region.
    host.canvas.resize(900, 600);
    host.canvas.show();
    if (!QTest::qWaitForWindowExposed(&host.canvas))
        return QImage();
    // The layout is redone once the window has its final size. The repaint that follows is
    // synchronous, so the painter's image is up to date when it is read below.
    host.graphic.relayout();
    host.canvas.setFullRepaint(true);
    host.canvas.repaint();
    // A graphic, painter or screen image that is absent gives a null QImage, which the caller
    // tests with isNull().
    SgPainter *painter = host.graphic.graphic() ? host.graphic.graphic()->painter() : nullptr;
    return painter && painter->screenImage() ? painter->screenImage()->convertToFormat(QImage::Format_RGB32)
                                             : QImage();
}

// Dark pixels in the title band of an axis area: its bottom third under a horizontal axis, its
// left third beside a vertical one (the scale sits against the plot).
int pdmvTstTitleInk(const QImage &image, SgArea *area, bool horizontal)
{
    // The corners may come in either order, hence the qMin and qMax below.
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    area->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    // Device rows count upward from the bottom of the picture.
    const int bottom = image.height() - 1;
    // Flips device rows into image rows. In a 600-pixel-high picture bottom is 599, so device row
    // 0 becomes image row 599 and device row 599 becomes image row 0; the larger device row is
    // therefore the top of the rectangle.
    QRect rect = QRect(QPoint(qMin(x1, x2), bottom - qMax(y1, y2)), QPoint(qMax(x1, x2), bottom - qMin(y1, y2)));
    // With a height of 60 the top moves to 20 rows above the bottom, which leaves the band
    // farthest from the plot.
    if (horizontal)
        rect.setTop(rect.bottom() - rect.height() / 3);
    else
        rect.setRight(rect.left() + rect.width() / 3);
    // Two pixels are trimmed from each side to leave out lines on the area's edge. The
    // intersection keeps the pixel() calls inside the image.
    rect = rect.adjusted(2, 2, -2, -2).intersected(image.rect());
    int ink = 0;
    // QRect's bottom() and right() are the last row and column inside it, hence <=. An empty
    // rectangle has bottom() above top(), so the loops do not run and the ink is 0.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            ink += qGray(image.pixel(x, y)) < 128;
    return ink;
}

// Reads the points through the data sources, so they are the values under the vertical reference
// in force at the time of the call.
QList<QPointF> pdmvTstPoints(const PdmvHistoDisplay *chart)
{
    QList<QPointF> points;
    for (const PdmvHistoDisplayDataItem *item : pdmvTstAllItems(chart)) {
        // No count is asked for: the index grows until values() returns false, which ends that
        // item and moves on to the next.
        for (int i = 0;; ++i) {
            double x = 0.0, y = 0.0;
            if (!item->dataSrc()->values(i, &x, &y))
                break;
            points.append(QPointF(x, y));
        }
    }
    return points;
}

} // namespace

// Qt Test calls each private slot as a test, and runs a slot ending in _data first to fill the
// rows of the test with the same name. Each test that needs a chart builds its own model and host,
// so charts share no state between tests or rows.
class TstPdmvHistoDisplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void builds();
    void refusedModels_data();
    void refusedModels();
    void layerFills_data();
    void layerFills();
    void referencesGiveValuesBack_data();
    void referencesGiveValuesBack();
    void lithologyColumn_data();
    void lithologyColumn();
    void areasAndLegends();
    void titleLayout_data();
    void titleLayout();
    void degenerateModels_data();
    void degenerateModels();
    void axisTitles();
    void defaultTitlesFollowTheLanguage();
};

// Runs once before the other slots. A failure here makes Qt Test skip them all, so no chart is
// built without units and configuration.
void TstPdmvHistoDisplay::initTestCase()
{
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

void TstPdmvHistoDisplay::builds()
{
    const BmTstGeohistory model = bmTstThreeLayerModel();
    PdmvTstHistoHost host(model);
    QVERIFY2(host.chart, qPrintable(host.error));
    // The codes used throughout are 0 for burial, with the sea floor at zero, 1 for the sea level,
    // and 2 for the present sea level. A new chart starts at 1.
    QCOMPARE(host.chart->verticalReference(), 1);
    QCOMPARE(host.chart->seaLevelItems().size(), 1);
    QCOMPARE(host.chart->bathymetryItems().size(), 1);
    QCOMPARE(host.chart->seaLevelVariationItems().size(), 1);
    QCOMPARE(host.chart->layerBaseItems().size(), 3);
    QCOMPARE(host.chart->layerTopItems().size(), 3);
    // One per subsidence kind, not per layer.
    QCOMPARE(host.chart->subsidenceItems().size(), 4);
    // Items are created for every curve but not all are shown: sea level variation and subsidence
    // exist from the start and are hidden.
    QVERIFY(host.chart->bathymetryItems().first()->isVisible());
    QVERIFY(!host.chart->seaLevelVariationItems().first()->isVisible());
    QVERIFY(!host.chart->subsidenceItems().first()->isVisible());
    QVERIFY(host.chart->mesh());
    // Present day: sea floor and the three bases; at 50 only the oldest layer.
    QCOMPARE(host.chart->depthsByAge().value(0.0).size(), 4);
    QCOMPARE(host.chart->depthsByAge().value(50.0).size(), 2);
    // Water is a blue fill between the sea level and the sea floor.
    const PdmvHistoDisplayLayerFiller *water = host.chart->seaLevelItems().first()->filler();
    QVERIFY(water);
    QCOMPARE(water->layerColor(), SgColor(0, 0, 255));
}

// An empty error column means that the model must load. The litho value is written over one
// layer's code in each row, so rows about a removed curve use 1.0, which the catalogue knows, and
// can fail only for the missing curve.
void TstPdmvHistoDisplay::refusedModels_data()
{
    QTest::addColumn<QString>("removed");
    QTest::addColumn<bool>("fromLayers");
    QTest::addColumn<double>("litho");
    QTest::addColumn<QString>("error");
    // Messages are compared word for word, so the test depends on the session running in
    // Portuguese.
    const QString curves = QStringLiteral("Curvas não encontradas.\nTente executar a simulação novamente.");
    const QString lithologies = QStringLiteral("Litologias não encontradas.\nTente executar a simulação novamente.");
    // Each curve is removed alone: a single missing one is enough for the refusal. These six
    // belong to the geohistory, the three of the next loop to the layer output.
    for (const char *name : {"Bathymetry", "SeaLevel", "SeaLevelVar", "Bottoms", "Tops", "Subsidence"})
        QTest::addRow("no %s", name) << QString::fromLatin1(name) << false << 1.0 << curves;
    for (const char *name : {"Litho", "Type", "Style"})
        QTest::addRow("no layer %s", name) << QString::fromLatin1(name) << true << 1.0 << curves;
    QTest::newRow("lithology outside the catalogue") << QString() << false << 7.0 << lithologies;
    // Truncated toward zero before the lookup: 2.9 is 2, -0.5 is 0.
    QTest::newRow("fraction truncated") << QString() << false << 2.9 << QString();
    QTest::newRow("negative fraction truncated") << QString() << false << -0.5 << QString();
    QTest::newRow("NA not looked up") << QString() << false << double(BmTstGeohistory::na) << QString();
}

// Changes are made to the model before the host is built, because the load happens in the host's
// constructor.
void TstPdmvHistoDisplay::refusedModels()
{
    QFETCH(QString, removed);
    QFETCH(bool, fromLayers);
    QFETCH(double, litho);
    QFETCH(QString, error);
    BmTstGeohistory model = bmTstThreeLayerModel();
    if (!removed.isEmpty())
        QVERIFY((fromLayers ? model.layerOutput : model.geohistory)->removeCurve(removed));
    // Null in the row that removes "Litho" itself; there is then no code to replace, and the
    // missing curve alone must cause the refusal.
    const auto codes = model.layerOutput->curve(QStringLiteral("Litho")).objectCast<PdmNumericCurve>();
    if (codes)
        pdmvTstReplace(codes.get(), 1, litho);
    PdmvTstHistoHost host(model);
    if (error.isEmpty()) {
        QVERIFY2(host.chart, qPrintable(host.error));
    } else {
        // A refusal has two signs that must agree: no chart, and the exact message in error.
        QVERIFY(!host.chart);
        QCOMPARE(host.error, error);
    }
}

// The last three rows all expect the same fallback, grey with no pattern tag: a text that yields
// no style still leaves a usable fill and does not refuse the model.
void TstPdmvHistoDisplay::layerFills_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<SgColor>("color");
    QTest::addColumn<QString>("tag");
    QTest::newRow("read through the sandbox") << "ok" << SgColor(200, 10, 10) << "p";
    QTest::newRow("empty") << "" << SgColor(128, 128, 128) << "";
    QTest::newRow("unreadable") << "SgStyle:new(" << SgColor(128, 128, 128) << "";
    QTest::newRow("script, not a style") << "os.exit(1)" << SgColor(128, 128, 128) << "";
}

void TstPdmvHistoDisplay::layerFills()
{
    QFETCH(QString, style);
    QFETCH(SgColor, color);
    QFETCH(QString, tag);
    PdmvTstStyleSandbox sandbox;
    // Has to be installed before the host is built, since the chart reads the style texts as it
    // loads.
    PdmStyleTextEvaluator::install(&sandbox);
    BmTstGeohistory model = bmTstThreeLayerModel();
    const auto styles = model.layerOutput->curve(QStringLiteral("Style")).objectCast<PdmTextCurve>();
    QVERIFY(styles);
    // Row 0 is the layer behind the first base item, whose filler is checked below.
    pdmvTstReplace(styles.get(), 0, style);
    PdmvTstHistoHost host(model);
    // The checks run with no evaluator installed. In the "ok" row the fill must still be red, so
    // the colour was taken while the chart was being built.
    PdmStyleTextEvaluator::install(nullptr);
    QVERIFY2(host.chart, qPrintable(host.error));
    const PdmvHistoDisplayLayerFiller *filler = host.chart->layerBaseItems().first()->filler();
    QVERIFY(filler);
    QCOMPARE(filler->layerColor(), color);
    QCOMPARE(QString::fromStdString(filler->patternTag()), tag);
    QCOMPARE(filler->elementType(), QStringLiteral("seal"));
    // The layer is filled between its base curve and its top curve, so the base names the top's
    // series as partner. The cast gives both pointers the same type for the comparison.
    QCOMPARE(host.chart->layerBaseItems().first()->fillPartner(),
             static_cast<SgSeries *>(host.chart->layerTopItems().first()->series()));
}

// The reference 1 has no row because the test starts from it and returns to it.
void TstPdmvHistoDisplay::referencesGiveValuesBack_data()
{
    QTest::addColumn<int>("reference");
    QTest::addColumn<double>("presentSeaFloor");
    QTest::newRow("burial") << 0 << 0.0;
    QTest::newRow("present sea level") << 2 << BmTstGeohistory::bathymetry(0.0) - BmTstGeohistory::seaLevelVariation(0.0);
}

void TstPdmvHistoDisplay::referencesGiveValuesBack()
{
    QFETCH(int, reference);
    QFETCH(double, presentSeaFloor);
    const BmTstGeohistory model = bmTstThreeLayerModel();
    PdmvTstHistoHost host(model);
    QVERIFY2(host.chart, qPrintable(host.error));
    // Taken under the starting reference, and the yardstick for the return trip.
    const QList<QPointF> before = pdmvTstPoints(host.chart.get());
    QVERIFY(!before.isEmpty());
    host.chart->setVerticalReference(reference);
    QCOMPARE(host.chart->verticalReference(), reference);
    double x = 0.0, y = 0.0;
    // Index 0 is the present-day point: the expected values are worked out for age 0.
    QVERIFY(host.chart->bathymetryItems().first()->dataSrc()->values(0, &x, &y));
    QCOMPARE(y, presentSeaFloor);
    // Without this check a setVerticalReference that moved nothing would pass the return trip
    // below.
    QVERIFY(pdmvTstPoints(host.chart.get()) != before);
    host.chart->setVerticalReference(1);
    const QList<QPointF> after = pdmvTstPoints(host.chart.get());
    QCOMPARE(after.size(), before.size());
    // Plain == is used because QCOMPARE on doubles is fuzzy. Adding an offset and taking it off
    // again is not enough to pass: 0.1 + 0.2 - 0.2 gives 0.10000000000000003 in doubles, not 0.1.
    for (int i = 0; i < after.size(); ++i) {
        // Exactly, not within a tolerance.
        QVERIFY2(after.at(i).y() == before.at(i).y(), qPrintable(QString::number(i)));
    }
    // A rebuild keeps the reference.
    host.chart->setVerticalReference(reference);
    // The bathymetry item is asked for again after the rebuild instead of being kept from before,
    // as a rebuild may replace the items.
    host.chart->rebuildAll();
    QCOMPARE(host.chart->verticalReference(), reference);
    QVERIFY(host.chart->bathymetryItems().first()->dataSrc()->values(0, &x, &y));
    QCOMPARE(y, presentSeaFloor);
}

// An age of -1 means that the column is left as the chart built it, at the present day.
void TstPdmvHistoDisplay::lithologyColumn_data()
{
    using M = BmTstGeohistory;
    QTest::addColumn<int>("reference");
    QTest::addColumn<double>("age");
    QTest::addColumn<QVector<double>>("depths");
    QTest::addColumn<QVector<double>>("codes");
    // The sea floor, then the three bases, from thicknesses of 300, 500 and 700. There is one more
    // depth than layers, so the first code appears twice: at the sea floor and at the base of the
    // first layer.
    const QVector<double> present{M::bathymetry(0), M::bathymetry(0) + 300, M::bathymetry(0) + 800,
                                  M::bathymetry(0) + 1500};
    QTest::newRow("present, sea level") << 1 << -1.0 << present << QVector<double>{1, 1, 2, 3};
    QVector<double> burial = present;
    // Burial puts the sea floor at zero, which turns the depths into 0, 300, 800 and 1500.
    for (double &d : burial)
        d -= M::bathymetry(0);
    QTest::newRow("present, burial") << 0 << -1.0 << burial << QVector<double>{1, 1, 2, 3};
    // At 50 only the oldest layer is deposited; past the oldest age the column is that of 60.
    QTest::newRow("age 50") << 1 << 50.0 << QVector<double>{M::bathymetry(50), M::bathymetry(50) + 700}
                            << QVector<double>{3, 3};
    QTest::newRow("beyond the data") << 1 << 1000.0
                                     << QVector<double>{M::bathymetry(60), M::bathymetry(60) + 700}
                                     << QVector<double>{3, 3};
    QTest::newRow("age 50, burial") << 0 << 50.0 << QVector<double>{0.0, 700.0} << QVector<double>{3, 3};
}

void TstPdmvHistoDisplay::lithologyColumn()
{
    QFETCH(int, reference);
    QFETCH(double, age);
    QFETCH(QVector<double>, depths);
    QFETCH(QVector<double>, codes);
    const BmTstGeohistory model = bmTstThreeLayerModel();
    PdmvTstHistoHost host(model);
    QVERIFY2(host.chart, qPrintable(host.error));
    QVERIFY(host.chart->lithologyColumnSource());
    QVERIFY(host.chart->layerLithologySource());
    if (age >= 0.0)
        host.chart->updateLithologyColumn(age);
    // A copy, not a reference: the chart's own vector changes with the vertical reference, and
    // this one must keep the original values for the last check.
    const std::vector<double> stored = host.chart->columnDepths();
    host.chart->setVerticalReference(reference);
    const std::vector<double> &shown = host.chart->columnDepths();
    QCOMPARE(int(shown.size()), depths.size());
    // One is added to both sides because qFuzzyCompare scales its tolerance by the smaller value:
    // against the 0.0 of the burial rows, even 1e-14 would fail.
    for (int i = 0; i < depths.size(); ++i)
        QVERIFY2(qFuzzyCompare(1.0 + shown.at(i), 1.0 + depths.at(i)), qPrintable(QString::number(i)));
    QCOMPARE(QVector<double>(host.chart->columnLithologies().cbegin(), host.chart->columnLithologies().cend()), codes);
    // Back to the sea level: the stored depths exactly.
    host.chart->setVerticalReference(2);
    host.chart->setVerticalReference(0);
    host.chart->setVerticalReference(1);
    QVERIFY(host.chart->columnDepths() == stored);
}

void TstPdmvHistoDisplay::areasAndLegends()
{
    const BmTstGeohistory model = bmTstThreeLayerModel();
    PdmvTstHistoHost host(model);
    QVERIFY2(host.chart, qPrintable(host.error));
    SgGraphic *graphic = host.graphic.graphic();
    QVERIFY(host.chart->lithologyBar());
    QCOMPARE(graphic->findArea("litoArea"), static_cast<SgArea *>(host.chart->lithologyBar()));
    QVERIFY(graphic->findArea("formationAxeArea"));
    // The lithology legend starts hidden, the layer legend shown with one item per layer.
    QVERIFY(host.chart->lithologyLegend() && !host.chart->lithologyLegend()->visible());
    QVERIFY(host.chart->layerLegend() && host.chart->layerLegend()->visible());
    QCOMPARE(int(host.chart->layerLegend()->items().size()), 3);
    // A rebuild remakes the bar and refills the legends once.
    host.chart->rebuildAll();
    QVERIFY(host.chart->lithologyBar());
    QCOMPARE(graphic->findArea("litoArea"), static_cast<SgArea *>(host.chart->lithologyBar()));
    QCOMPARE(int(host.chart->layerLegend()->items().size()), 3);
    QCOMPARE(int(host.chart->lithologyLegend()->items().size()), 3);
    QCOMPARE(host.chart->columnDepths().size(), size_t(4));
}

// The fraction is the guideline's place between the two texts: 0.6 shares the space, 1.0 gives it
// all to the title and 0.0 all to the subtitle.
void TstPdmvHistoDisplay::titleLayout_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<double>("fraction");
    QTest::newRow("both") << "Bacia" << "Poço 1" << 0.6;
    QTest::newRow("title only") << "Bacia" << "" << 1.0;
    QTest::newRow("subtitle only") << "" << "Poço 1" << 0.0;
    // Neither: the guideline keeps the script's fraction.
    QTest::newRow("neither") << "" << "" << 0.6;
}

void TstPdmvHistoDisplay::titleLayout()
{
    QFETCH(QString, title);
    QFETCH(QString, subtitle);
    QFETCH(double, fraction);
    const BmTstGeohistory model = bmTstThreeLayerModel();
    PdmvTstHistoHost host(model);
    QVERIFY2(host.chart, qPrintable(host.error));
    const LuaRef &table = *host.chart->displayTable();
    // The static_cast checks nothing at run time, so the type name passed as text must match the
    // type in the cast.
    auto *titleArea = static_cast<SgTextArea *>(pdmvToolkitField(table, nullptr, "titleArea", "SgTextArea"));
    auto *subtitleArea = static_cast<SgTextArea *>(pdmvToolkitField(table, nullptr, "subtitleArea", "SgTextArea"));
    auto *bottom = static_cast<SgRelativeGuideline *>(
        pdmvToolkitField(table, nullptr, "glhTitleBottom", "SgRelativeGuideline"));
    QVERIFY(titleArea && subtitleArea && bottom);
    titleArea->setText(title.toStdString());
    subtitleArea->setText(subtitle.toStdString());
    // The texts are set directly on the areas, so the layout is asked for explicitly before
    // visibility and fraction are read.
    host.chart->updateTitleLayout();
    QCOMPARE(titleArea->visible(), !title.isEmpty());
    QCOMPARE(subtitleArea->visible(), !subtitle.isEmpty());
    // For an expected 0.0 the fuzzy comparison leaves no tolerance, so the subtitle-only row needs
    // exactly zero.
    QCOMPARE(bottom->fraction(), fraction);
}

// The column size is one entry for the sea floor plus one for each layer present today: 2 layers
// give 3, while no layers, or layers that never exist, give 1. A deposition of 100 is older than
// all the ages listed, so those layers exist throughout.
void TstPdmvHistoDisplay::degenerateModels_data()
{
    QTest::addColumn<QVector<double>>("ages");
    QTest::addColumn<int>("layers");
    QTest::addColumn<int>("columnSize");
    QTest::addColumn<double>("deposition");
    QTest::newRow("one age") << QVector<double>{0} << 2 << 3 << 100.0;
    QTest::newRow("equal ages") << QVector<double>{0, 0, 0} << 2 << 3 << 100.0;
    QTest::newRow("no layers") << QVector<double>{0, 10, 20} << 0 << 1 << 100.0;
    QTest::newRow("one age, no layers") << QVector<double>{0} << 0 << 1 << 100.0;
    // Layers that never exist: every base NA, the present day included.
    QTest::newRow("all NA") << QVector<double>{0, 10, 20} << 2 << 1 << -1.0;
}

// Every reference, a column at ages in and out of the data and a rebuild, reading no index
// outside the model's vectors.
void TstPdmvHistoDisplay::degenerateModels()
{
    QFETCH(QVector<double>, ages);
    QFETCH(int, layers);
    QFETCH(int, columnSize);
    QFETCH(double, deposition);
    QList<BmTstLayer> list;
    // The codes start at 1, giving 1 and 2, which the catalogue knows; the style text is left
    // empty.
    for (int i = 0; i < layers; ++i)
        list.append({QStringLiteral("C%1").arg(i), deposition, 100.0, i + 1, QStringLiteral("seal"), QString()});
    const BmTstGeohistory model = bmTstMakeGeohistory(ages, list);
    PdmvTstHistoHost host(model);
    QVERIFY2(host.chart, qPrintable(host.error));
    QCOMPARE(int(host.chart->columnDepths().size()), columnSize);
    QCOMPARE(host.chart->layerBaseItems().size(), layers);
    // Every overlay drawn both ways, then moved with the references.
    for (PdmvHistoDisplayOverlayItem *overlay : host.chart->isobandOverlays()) {
        overlay->setIsobandsVisible(true);
        QVERIFY(overlay->rebuildIsobands());
        overlay->setIsolinesVisible(true);
        overlay->setCustomIsolines(true);
        overlay->setCustomIsoline(1.0, Qt::red, QStringLiteral("um"));
        QVERIFY(overlay->rebuildIsolines());
    }
    // Covers all three references and ends on 0, the value expected after the rebuild below.
    for (int reference : {0, 2, 1, 0}) {
        host.chart->setVerticalReference(reference);
        // Before the data, at the present day, inside the range where there is one, and far beyond
        // it. Nothing is compared in this loop; it has to run through without reading out of
        // bounds.
        for (double age : {-5.0, 0.0, 5.0, 1e6})
            host.chart->updateLithologyColumn(age);
    }
    host.chart->rebuildAll();
    QCOMPARE(host.chart->verticalReference(), 0);
    QCOMPARE(host.chart->layerBaseItems().size(), layers);
    // Its state comes back into a fresh chart of the same model.
    QVariantMap state;
    host.chart->saveState(state);
    // The second host has its own canvas and catalogue, so the display state can reach it only
    // through the map.
    PdmvTstHistoHost again(model);
    QVERIFY2(again.chart, qPrintable(again.error));
    again.chart->restoreState(state);
    QVariantMap restored;
    again.chart->saveState(restored);
    // Saving again must give an equal map, which shows that restoring neither loses nor alters a
    // saved entry, even with no layers.
    QCOMPARE(restored, state);
}

// Age and depth are titled with the model's units, drawn under the age axis and beside the depth
// axis; a state saved while the chart had no titles keeps them, a title of the user's comes back.
void TstPdmvHistoDisplay::axisTitles()
{
    const BmTstGeohistory model = bmTstThreeLayerModel();
    PdmvTstHistoHost host(model);
    QVERIFY2(host.chart, qPrintable(host.error));
    SgAxe *age = host.chart->hAxe();
    SgAxe *depth = host.chart->vAxe();
    QCOMPARE(QString::fromStdString(age->nameExt()), QStringLiteral("Idade (Myr)"));
    QCOMPARE(QString::fromStdString(depth->nameExt()), QStringLiteral("Profundidade (m)"));
    SgAxeArea *ageArea = host.chart->axeArea("hAxeArea");
    SgAxeArea *depthArea = host.chart->axeArea("vAxeArea");
    QVERIFY(ageArea && depthArea);
    // Ties each title to the area searched for its pixels: the age axis is the first in the
    // horizontal area, the depth axis the first in the vertical one.
    QCOMPARE(ageArea->axe(0), age);
    QCOMPARE(depthArea->axe(0), depth);
    const QImage titled = pdmvTstRender(host);
    QVERIFY(!titled.isNull());
    // The same chart is drawn again with only the titles turned off, so dark pixels of the scale
    // or frame inside the bands cancel out in the subtraction. With 300 dark pixels titled and 20
    // bare, the title accounts for 280.
    ageArea->setShowTitles(false);
    depthArea->setShowTitles(false);
    const QImage bare = pdmvTstRender(host);
    // The titles are written in the bands the scales leave free.
    const int ageInk = pdmvTstTitleInk(titled, ageArea, true) - pdmvTstTitleInk(bare, ageArea, true);
    const int depthInk = pdmvTstTitleInk(titled, depthArea, false) - pdmvTstTitleInk(bare, depthArea, false);
    // The margin of 40 keeps a few stray pixels from counting as a title.
    QVERIFY2(ageInk > 40, qPrintable(QString::number(ageInk)));
    QVERIFY2(depthInk > 40, qPrintable(QString::number(depthInk)));
    // Emptied on the chart, so that the state saved next holds no titles.
    age->setNameExt("");
    depth->setNameExt("");

    QVariantMap untitled;
    host.chart->saveState(untitled);
    PdmvTstHistoHost reopened(model);
    QVERIFY2(reopened.chart, qPrintable(reopened.error));
    // The reopened chart already has its default titles; the empty ones in the state must not
    // replace them.
    reopened.chart->restoreState(untitled);
    QCOMPARE(QString::fromStdString(reopened.chart->hAxe()->nameExt()), QStringLiteral("Idade (Myr)"));
    QCOMPARE(QString::fromStdString(reopened.chart->vAxe()->nameExt()), QStringLiteral("Profundidade (m)"));
    // Still the depth axis of the first chart, this time with a title that differs from the
    // default, so restoring must bring it back.
    depth->setNameExt("Soterramento (m)");
    QVariantMap mine;
    host.chart->saveState(mine);
    reopened.chart->restoreState(mine);
    QCOMPARE(QString::fromStdString(reopened.chart->vAxe()->nameExt()), QStringLiteral("Soterramento (m)"));
}

// A chart saved in English with its default titles opens in Portuguese with the Portuguese
// defaults: a default title is not kept as if typed.
void TstPdmvHistoDisplay::defaultTitlesFollowTheLanguage()
{
    const BmTstGeohistory model = bmTstThreeLayerModel();
    QVariantMap state;
    {
        // Declared before the host, so the chart is built, saved and destroyed inside the English
        // session. Leaving the block ends the session.
        EnglishSession english;
        QVERIFY(english.count() > 0);
        PdmvTstHistoHost host(model);
        QVERIFY2(host.chart, qPrintable(host.error));
        QCOMPARE(QString::fromStdString(host.chart->hAxe()->nameExt()), QStringLiteral("Age (Myr)"));
        QCOMPARE(QString::fromStdString(host.chart->vAxe()->nameExt()), QStringLiteral("Depth (m)"));
        // Only this map leaves the block, carrying a state saved under the English defaults.
        host.chart->saveState(state);
    }
    // Built after the English session has ended, so its defaults are Portuguese before the state
    // is restored; the restore must leave them so.
    PdmvTstHistoHost reopened(model);
    QVERIFY2(reopened.chart, qPrintable(reopened.error));
    reopened.chart->restoreState(state);
    QCOMPARE(QString::fromStdString(reopened.chart->hAxe()->nameExt()), QStringLiteral("Idade (Myr)"));
    QCOMPARE(QString::fromStdString(reopened.chart->vAxe()->nameExt()), QStringLiteral("Profundidade (m)"));
}

// Supplies main() with the Qt application and runs the slots. The .moc file is included after it
// because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(TstPdmvHistoDisplay)
#include "tst_pdmvHistoDisplay.moc"
