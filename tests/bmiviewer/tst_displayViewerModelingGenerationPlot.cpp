// The generation plot viewer: the layer chooser, the percent and hydrogen-index factors, the
// cross plot without missing samples, library colours and seeded "Todos" colours, visible
// curves, peers that follow each other, and the layer's kinetics shown read-only.
#include "bmGeohistoryFixture.h"
#include "bmiClipboardInterface.h"
#include "bmiKineticsEditorDlg.h"
#include "bmiKineticsEditorModel.h"
#include "displayOrgClipboard.h"
#include "displayViewerModelingGenerationPlotWidget.h"
#include "kineticsLibraryFixture.h"
#include "modalAnswerer.h"
#include "pdmCurve.h"
#include "pdmvHistoDisplayDataItem.h"
#include "pdmvHistoDisplayDataSrc.h"
#include "pdmvInit.h"
#include "pdmvPlotDisplay.h"
#include "sgAxe.h"
#include "sgAxeController.h"
#include "sgBrush.h"
#include "sgLineSeries.h"
#include "sgMarkStyle.h"
#include "sgPen.h"
#include "sgStyle.h"
#include "zornaTestUnits.h"

#include <QAction>
#include <QComboBox>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The model's mark for a missing sample, under a short name for the curve lambda below.
const double kNa = BmTstGeohistory::na;

// Dimensions: 1 layer "Base" (index 3) total, 2 and 3 its components "Óleo" and "Gás", 4 layer
// "Meio" (index 2) total.
struct GenerationFixture
{
    // Members are destroyed in reverse order. The viewers come last, so they go first, while the
    // model, library, clipboard and peer list they were given still exist.
    BmTstGeohistory model = bmTstThreeLayerModel();
    KineticsLibraryFixture library;
    std::unique_ptr<QAction> cut = std::make_unique<QAction>(), copy = std::make_unique<QAction>(),
                             paste = std::make_unique<QAction>();
    // Takes raw pointers to the three actions, so these have to be declared before it and outlive
    // it.
    DisplayOrgClipboardManager clipboard{nullptr, cut.get(), copy.get(), paste.get()};
    QList<DisplayViewerModelingSharedPlotWidget *> peers;
    std::vector<std::unique_ptr<DisplayViewerModelingGenerationPlotWidget>> viewers;

    GenerationFixture()
    {
        // The components' colours, green and red, are the ones that colours() expects on the
        // curves. Their names match the component names given to the dimensions below.
        library.model(QStringLiteral("K"), {{"Óleo", "#00ff00", 60, 1e14}, {"Gás", "#ff0000", 40, 1e14}},
                      {{"Óleo", {{200, {100, 1e14}}}}, {"Gás", {{210, {100, 1e14}}}}});
        const QStringList dims{"Base", "Base Óleo", "Base Gás", "Meio"};
        // TR rises with age; the x curve of the cross plot misses its sample 2 on dimension 1
        // and the y curve its sample 3 on dimension 0.
        for (const char *name : {"TR", "dTR"}) {
            // "dTR" is the rate and "TR" the ratio; the flag chooses both the values and the place
            // of the missing sample.
            const bool rate = QByteArray(name) == "dTR";
            const PdmSharedCurve curve = bmTstMultiple(&model, QString::fromLatin1(name), QStringLiteral("fraction"),
                                                       dims, [rate](int d, int k) {
                                                           if (!rate && d == 1 && k == 2)
                                                               return kNa;
                                                           if (rate && d == 0 && k == 3)
                                                               return kNa;
                                                           // The ratio depends on the dimension, the rate does
                                                           // not. For dimension 1 and sample 3 the ratio is
                                                           // 0.31 and the rate 0.04.
                                                           return rate ? 0.01 * (k + 1) : 0.1 * k + 0.01 * d;
                                                       });
            // One row per dimension, in the order of "dims". The hydrogen index of a component is
            // the layer's times its weight: 600 * 0.6 = 360 and 600 * 0.4 = 240.
            const struct
            {
                int layer;
                const char *layerName, *comp;
                double weight, hi;
            } attrs[] = {{3, "Base", "", 1.0, 600}, {3, "Base", "Óleo", 0.6, 360}, {3, "Base", "Gás", 0.4, 240},
                         {2, "Meio", "", 1.0, 300}};
            // The attribute names count dimensions from 1, while the curves and itemOf count from
            // 0, so "dim2_compName" describes dimension 1, "Base Óleo".
            for (int d = 1; d <= 4; ++d) {
                const auto &a = attrs[d - 1];
                curve->addObjectAttribute(QStringLiteral("dim%1_layerIndex").arg(d), a.layer);
                curve->addObjectAttribute(QStringLiteral("dim%1_layerName").arg(d), QString::fromUtf8(a.layerName));
                curve->addObjectAttribute(QStringLiteral("dim%1_compName").arg(d), QString::fromUtf8(a.comp));
                curve->addObjectAttribute(QStringLiteral("dim%1_kineticName").arg(d), QStringLiteral("K"));
                curve->addObjectAttribute(QStringLiteral("dim%1_weight").arg(d), a.weight);
                curve->addObjectAttribute(QStringLiteral("dim%1_HI").arg(d), a.hi);
            }
        }
    }

    // The first viewer shows TR, the second dTR, the third dTR against TR.
    DisplayViewerModelingGenerationPlotWidget *open()
    {
        // The number of viewers already open decides which curves the next one gets, so a test
        // that needs the cross plot has to call open() three times. For the cross plot the y curve
        // comes first in the list, then the x curve.
        const int n = int(viewers.size());
        const QStringList names = n == 0 ? QStringList{"TR"} : n == 1 ? QStringList{"dTR"} : QStringList{"dTR", "TR"};
        viewers.push_back(std::make_unique<DisplayViewerModelingGenerationPlotWidget>(
            library.project, model.dm.get(), &clipboard, QStringLiteral("Geração"), QStringLiteral("modelo"),
            model.geohistory, names, peers, QVariantMap()));
        // Added after the construction, so the list handed to the constructor does not yet hold
        // the new viewer itself.
        peers << viewers.back().get();
        // The pointer stays valid when the vector grows, because the vector moves its unique_ptrs
        // and not the widgets.
        return viewers.back().get();
    }
};

// Finds an item by its dimension, counted from 0, and gives null if there is none. It works
// without the curve's name because the tests find items of a single curve in each display.
PdmvHistoDisplayDataItem *itemOf(DisplayViewerModelingGenerationPlotWidget *viewer, int dimension)
{
    for (const PdmvPlotDisplay::Item &entry : viewer->display()->items())
        if (entry.item->dimension() == dimension)
            return entry.item;
    return nullptr;
}

QStringList chooserTexts(QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// Turns a colour into "#rrggbb" in lower case, so that failures print readable colours and the
// expected values can be written as text.
QString colourName(const SgColor &c)
{
    return QColor(c.r(), c.g(), c.b()).name();
}

// The line's colour is the reference that the mark colours are compared with.
QString penOf(PdmvHistoDisplayDataItem *item)
{
    return colourName(item->series()->style()->pen()->color());
}

} // namespace

class TstDisplayViewerModelingGenerationPlot : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QString message;
        QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
        QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
    }
    void chooserAndLayer();
    void factors_data();
    void factors();
    void crossPlotLeavesOutMissing();
    void hydrogenIndexScale_data();
    void hydrogenIndexScale();
    void crossPlotDisplayHoldsYCurve();
    void colours();
    void marksInCurveColours_data();
    void marksInCurveColours();
    void visibleCurves();
    void peersFollow();
    void kineticsReadOnly();
};

void TstDisplayViewerModelingGenerationPlot::chooserAndLayer()
{
    GenerationFixture f;
    DisplayViewerModelingGenerationPlotWidget *v = f.open();
    QVERIFY(v->display());
    QCOMPARE(v->configuration(), 0);
    QCOMPARE(chooserTexts(v->layerChooser()), QStringList({"Base", "Meio", "Todos"}));
    // A second fill lists each layer once.
    v->updateLayerCombobox();
    QCOMPARE(chooserTexts(v->layerChooser()), QStringList({"Base", "Meio", "Todos"}));
    QCOMPARE(chooserTexts(v->verticalChooser()), QStringList({"%", "HI"}));
    v->showLayer(0);
    // "Base" has three dimensions: its total and two components. The total of "Meio" belongs to
    // the other layer and is hidden.
    QCOMPARE(v->currentItems().size(), 3);
    QVERIFY(itemOf(v, 0)->isVisible() && itemOf(v, 1)->isVisible() && !itemOf(v, 3)->isVisible());
    QCOMPARE(itemOf(v, 0)->series()->nameExt(), std::string("Total"));
    QCOMPARE(itemOf(v, 1)->series()->nameExt(), std::string("Óleo"));
    v->showLayer(2);
    QCOMPARE(v->currentItems().size(), 2);
    QVERIFY(!itemOf(v, 1)->isVisible());
    QCOMPARE(itemOf(v, 3)->series()->nameExt(), std::string("Meio"));
}

void TstDisplayViewerModelingGenerationPlot::factors_data()
{
    QTest::addColumn<int>("vertical");
    QTest::addColumn<QList<double>>("factors");
    QTest::addColumn<std::string>("unit");
    // In percent the factor is the weight times 100, so "Óleo" with 0.6 gets 60. The next row uses
    // each dimension's own hydrogen index as the factor.
    QTest::newRow("percent") << 0 << QList<double>{100, 60, 40, 100} << std::string("[%]");
    QTest::newRow("hydrogen index") << 1 << QList<double>{600, 360, 240, 300} << std::string("[mgHC/gTOC]");
}

void TstDisplayViewerModelingGenerationPlot::factors()
{
    QFETCH(int, vertical);
    QFETCH(QList<double>, factors);
    QFETCH(std::string, unit);
    GenerationFixture f;
    DisplayViewerModelingGenerationPlotWidget *v = f.open();
    v->verticalChooser()->setCurrentIndex(vertical);
    // Called besides the chooser because setCurrentIndex sends no signal when the index stays the
    // same, as for row 0. Setting the same choice twice leaves the factors as they are.
    v->setVerticalData(vertical);
    for (int d = 0; d < 4; ++d)
        QCOMPARE(itemOf(v, d)->dataSrc()->yFactor(), factors.at(d));
    QCOMPARE(v->display()->yAxe()->nameExt(), unit);
}

void TstDisplayViewerModelingGenerationPlot::crossPlotLeavesOutMissing()
{
    GenerationFixture f;
    // The first two viewers are opened so that the third one gets both curves; they are not used
    // further.
    f.open();
    f.open();
    DisplayViewerModelingGenerationPlotWidget *cross = f.open();
    QCOMPARE(cross->configuration(), 2);
    cross->showLayer(0);
    // The layer's own series stay hidden; its cross-plot series hold the samples present on
    // both axes, times the weight in percent.
    QVERIFY(!itemOf(cross, 0)->isVisible());
    const QVector<double> x0 = cross->crossX(itemOf(cross, 0)), y0 = cross->crossY(itemOf(cross, 0));
    // Dimension 0 has every ratio sample but lacks the rate's sample 3. That pair is dropped from
    // x and y alike, so both keep the same six samples.
    QCOMPARE(x0.size(), 6);
    QCOMPARE(y0.size(), 6);
    // The rate 0.01 * (k + 1) times 100 gives k + 1, so the values start at 1 and stay far below
    // 100.
    for (double y : y0)
        QVERIFY(y > 0 && y < 100);
    const QVector<double> x1 = cross->crossX(itemOf(cross, 1));
    // On dimension 1 it is the ratio that lacks a sample, number 2, so this checks that a gap on
    // the x side drops the pair too.
    QCOMPARE(x1.size(), 6);
    // The first rate, 0.01, times the weight of "Óleo" in percent, 60, gives 0.6.
    QCOMPARE(cross->crossY(itemOf(cross, 1)).first(), 0.01 * 60);
    QCOMPARE(cross->display()->xAxe()->nameExt(), std::string("[%]"));
}

void TstDisplayViewerModelingGenerationPlot::hydrogenIndexScale_data()
{
    // The second row changes the choice in the other viewer, so the scale has to follow through
    // the peers too.
    QTest::addColumn<bool>("fromPeer");
    QTest::newRow("own chooser") << false;
    QTest::newRow("peer's chooser") << true;
}

// "HI" multiplies the curves by up to 600 where percent did by 100: the fixed scale follows.
void TstDisplayViewerModelingGenerationPlot::hydrogenIndexScale()
{
    QFETCH(bool, fromPeer);
    GenerationFixture f;
    DisplayViewerModelingGenerationPlotWidget *ratio = f.open();
    DisplayViewerModelingGenerationPlotWidget *rate = f.open();
    SgAxeController *controller = ratio->display()->yAxeController();
    QVERIFY(controller);
    // As the display kind fixes it.
    controller->setAutoMode(false);
    // A fixed scale that suits percent; without a rescale, curves reaching 600 would run off the
    // top.
    controller->setLimits(0, 100);
    // The limits read below are those of the ratio viewer in both rows; the row decides only whose
    // chooser is changed.
    QComboBox *chooser = (fromPeer ? rate : ratio)->verticalChooser();
    chooser->setCurrentIndex(1);
    double first = -1, last = -1;
    controller->limits(&first, &last);
    QCOMPARE(first, 0.0);
    // The end grows with the largest factor, from 100 in percent to 600 for the total of "Base",
    // so 100 * 600 / 100 = 600. The start at 0 stays.
    QCOMPARE(last, 600.0);
    // Redrawing the cross plot or choosing "HI" again changes nothing.
    ratio->setVerticalData(1);
    controller->limits(&first, &last);
    QCOMPARE(last, 600.0);
    chooser->setCurrentIndex(0);
    controller->limits(&first, &last);
    // Going back to percent undoes the scaling exactly, so switching to and fro does not let the
    // scale drift.
    QCOMPARE(last, 100.0);
    // The scale is still a fixed one: the rescale sets new limits without turning the automatic
    // mode on.
    QVERIFY(!controller->autoMode());
}

// The x curve is the viewer's, not the display's: given to the display it was drawn against age
// too, once more per layer, and a unit of its own stopped the page with a warning.
void TstDisplayViewerModelingGenerationPlot::crossPlotDisplayHoldsYCurve()
{
    GenerationFixture f;
    auto *ratio = qobject_cast<PdmMultipleNumericCurve *>(f.model.geohistory->curve(QStringLiteral("TR")).data());
    QVERIFY(ratio);
    // Gives the ratio a unit of its own on every dimension, unlike the rate's fraction. This is
    // done before a viewer opens, so that the cross plot meets the clash while it is built.
    for (int d = 0; d < ratio->dimensions(); ++d)
        ratio->setUnit(d, Unit(QStringLiteral("m")));
    // Present before the viewers are made, so that a warning raised during their construction is
    // answered and recorded.
    ModalAnswerer answerer;
    f.open();
    f.open();
    DisplayViewerModelingGenerationPlotWidget *cross = f.open();
    QCOMPARE(answerer.texts, QStringList());
    // One item per dimension of the rate. With the ratio in the display as well there would be
    // eight.
    QCOMPARE(cross->display()->items().size(), 4);
    for (const PdmvPlotDisplay::Item &entry : cross->display()->items())
        QCOMPARE(entry.curve, QStringLiteral("dTR"));
    cross->showLayer(0);
    // "Base" still has its total and two components, each once.
    QCOMPARE(cross->currentItems().size(), 3);
    // The saved state still names both curves.
    QCOMPARE(cross->stateCurveNames(), (QStringList{QStringLiteral("dTR"), QStringLiteral("TR")}));
}

void TstDisplayViewerModelingGenerationPlot::colours()
{
    GenerationFixture f;
    DisplayViewerModelingGenerationPlotWidget *v = f.open();
    QCOMPARE(penOf(itemOf(v, 1)), QStringLiteral("#00ff00"));
    QCOMPARE(penOf(itemOf(v, 2)), QStringLiteral("#ff0000"));
    // The total has no component whose library colour it could take, and is drawn in black.
    QCOMPARE(penOf(itemOf(v, 0)), QStringLiteral("#000000"));
    // "Todos": a colour per layer total from the generator, blue drawn first.
    v->colourGenerator().seed(7);
    QRandomGenerator expected(7);
    const int all = v->layerChooser()->count() - 1;
    v->showLayer(all);
    QCOMPARE(v->currentItems().size(), 2);
    // The totals take their colours in the order of their dimensions, three draws each. Another
    // order, or an extra draw, would change each colour that follows.
    for (int d : {0, 3}) {
        // The declarations run from left to right, which fixes the order of the draws. As
        // arguments of one call the draws could run in any order.
        const int blue = int(expected.generate() % 256), green = int(expected.generate() % 256),
                  red = int(expected.generate() % 256);
        QCOMPARE(penOf(itemOf(v, d)), QColor(red, green, blue).name());
    }
    QVERIFY(!itemOf(v, 1)->isVisible());
}

void TstDisplayViewerModelingGenerationPlot::marksInCurveColours_data()
{
    // The number is how many viewers to open, and the test uses the last: one gives the ratio
    // plot, three give the cross plot.
    QTest::addColumn<int>("viewers");
    QTest::newRow("ratio") << 1;
    QTest::newRow("cross plot") << 3;
}

// A mark filled in its curve's colour: a white fill hides the line's colour in the legend.
void TstDisplayViewerModelingGenerationPlot::marksInCurveColours()
{
    QFETCH(int, viewers);
    GenerationFixture f;
    DisplayViewerModelingGenerationPlotWidget *v = nullptr;
    for (int i = 0; i < viewers; ++i)
        v = f.open();
    // A layer, then "Todos" with its new colours, then the layer again.
    const int all = v->layerChooser()->count() - 1;
    for (int choice : {0, all, 0}) {
        v->showLayer(choice);
        QCOMPARE(v->currentItems().size(), choice == all ? 2 : 3);
        for (PdmvHistoDisplayDataItem *item : v->currentItems()) {
            // In the cross plot the drawn line is a series of its own beside the item's, so both
            // are compared with the item's pen.
            SgLineSeries *series = v->configuration() == 2 ? v->crossSeries(item) : item->series();
            QVERIFY(series && series->markerStyle() && series->markerStyle()->brush());
            QCOMPARE(series->markerStyle()->type(), 514);
            // The item's own marks are checked even in the cross plot, where the item is hidden,
            // so the two series cannot drift apart in colour.
            QCOMPARE(colourName(item->series()->markerStyle()->brush()->fgColor()), penOf(item));
            QCOMPARE(colourName(series->markerStyle()->brush()->fgColor()), penOf(item));
            QCOMPARE(colourName(series->style()->pen()->color()), penOf(item));
            // The cross plot draws the layer's series against the ratio only, never against age.
            QCOMPARE(item->isVisible(), v->configuration() != 2);
        }
    }
}

void TstDisplayViewerModelingGenerationPlot::visibleCurves()
{
    GenerationFixture f;
    DisplayViewerModelingGenerationPlotWidget *v = f.open();
    v->showLayer(0);
    // The map's keys are the names in the legend. A curve that is not in the map is hidden, as
    // "Gás" is here.
    v->setSeriesVisible({{"Óleo", true}, {"Total", true}});
    QVERIFY(itemOf(v, 0)->isVisible() && itemOf(v, 1)->isVisible() && !itemOf(v, 2)->isVisible());
    // By the same rule an empty map hides every curve of the layer.
    v->setSeriesVisible({});
    for (PdmvHistoDisplayDataItem *item : v->currentItems())
        QVERIFY(!item->isVisible());
    // The dialog's map, Ok or not, is applied and handed to the peers.
    QSignalSpy spy(v, &DisplayViewerModelingGenerationPlotWidget::seriesVisibleChanged);
    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    // Rejects the dialog, yet one signal is expected: its map is passed on whatever the answer
    // was.
    answerer.dialogHandler = [](QDialog *d) { d->reject(); };
    v->visibleCurvesAction()->trigger();
    QCOMPARE(spy.size(), 1);
    const auto map = spy.first().first().value<QMap<QString, bool>>();
    // The map lists each curve of the layer. Its keys are sorted by character code, which puts
    // "Óleo" after "Total".
    QCOMPARE(map.keys(), QStringList({"Gás", "Total", "Óleo"}));
}

void TstDisplayViewerModelingGenerationPlot::peersFollow()
{
    GenerationFixture f;
    DisplayViewerModelingGenerationPlotWidget *a = f.open();
    DisplayViewerModelingGenerationPlotWidget *b = f.open();
    QCOMPARE(b->configuration(), 1);
    // Index 1 is "Meio". The peer takes over both the index and the curves, and "Meio" has a
    // single dimension, hence one item.
    a->layerChooser()->setCurrentIndex(1);
    QCOMPARE(b->layerChooser()->currentIndex(), 1);
    QCOMPARE(b->currentItems().size(), 1);
    // The choice made in the second viewer reaches the first, whose "Base" total now has the
    // factor 600.
    b->verticalChooser()->setCurrentIndex(1);
    QCOMPARE(itemOf(a, 0)->dataSrc()->yFactor(), 600.0);
    // The peer's chooser text stays as it was.
    QCOMPARE(a->verticalChooser()->currentIndex(), 0);
    // Back to "Base", because "Meio" has no component "Óleo" that could be shown or hidden.
    a->layerChooser()->setCurrentIndex(0);
    // The signal is sent by hand in place of the dialog. The peer then shows "Óleo" and hides the
    // total, which the map does not name.
    emit a->seriesVisibleChanged({{"Óleo", true}});
    QVERIFY(itemOf(b, 1)->isVisible() && !itemOf(b, 0)->isVisible());
}

void TstDisplayViewerModelingGenerationPlot::kineticsReadOnly()
{
    GenerationFixture f;
    DisplayViewerModelingGenerationPlotWidget *v = f.open();
    v->showLayer(0);
    // Remembered to check that the clipboard gets its former action back once the dialog is
    // closed.
    QAction *before = f.clipboard.copyAction();
    QString title;
    bool readOnly = false, dialogClipboard = false;
    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    // The state is read while the dialog is open and kept in variables, since the editor is not
    // looked at after the trigger returns.
    answerer.dialogHandler = [&](QDialog *d) {
        if (auto *editor = qobject_cast<BmiKineticsEditorDlg *>(d)) {
            title = editor->windowTitle();
            // Read-only means that the fields are disabled, the row with Ok and Cancel is hidden
            // and pasting is refused, while copying and the graph remain. isHidden tells whether a
            // widget was hidden itself, whatever its parents do.
            readOnly = !editor->hiEdit->isEnabled() && editor->okCancelWgt->isHidden() &&
                       !editor->compModel()->isEditable() && !editor->canPaste() && editor->canCopy() &&
                       !editor->graphGroupBox->isHidden();
            // While it is open, the dialog lends its own copy action to the shared clipboard
            // manager, which is enabled for that time.
            dialogClipboard = f.clipboard.copyAction() == editor->copyAction() && f.clipboard.enabledFlag();
        }
        // Rejects any dialog, so that the trigger below returns.
        d->reject();
    };
    v->kineticsAction()->trigger();
    QCOMPARE(title, QStringLiteral("Propriedades da cinética 'K' da camada 'Base'"));
    QVERIFY(readOnly);
    QVERIFY(dialogClipboard);
    // After closing, the manager has its old action back, is disabled and holds no target, so it
    // does not point at the closed dialog.
    QCOMPARE(f.clipboard.copyAction(), before);
    QVERIFY(!f.clipboard.enabledFlag());
    QCOMPARE(f.clipboard.target(), nullptr);
}

QTEST_MAIN(TstDisplayViewerModelingGenerationPlot)
#include "tst_displayViewerModelingGenerationPlot.moc"
