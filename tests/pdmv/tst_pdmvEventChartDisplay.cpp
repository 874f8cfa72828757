// The petroleum-system event chart over a real undo stack: bars found by position, the item's
// configuration bits, every user change one undoable rewrite of the event table, and the table
// kept in step with the stratigraphy except where the user locked a field.
#include "bmGeohistoryFixture.h"
#include "lithologyCatalogueFixture.h"
#include "zornaTestUnits.h"

#include "lithologyManagerBase.h"
#include "pdmEventChartRow.h"
#include "pdmuEventChartCommand.h"
#include "pdmuUndoManager.h"
#include "pdmvCanvas.h"
#include "pdmvEventChartDisplay.h"
#include "pdmvEventChartItem.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmCurve.h"
#include "sgAxe.h"
#include "sgBrush.h"
#include "sgDefs.h"
#include "sgFont.h"
#include "sgPen.h"
#include "sgPlotArea.h"
#include "sgPointSeries.h"
#include "sgStyle.h"
#include "sgStyleText.h"
#include "sgTextArea.h"

#include <QTest>
#include <QUndoCommand>

#include <memory>

namespace {

using Layer = BmTstStratLayer;

struct PdmvTstEventHost
{
    BmTstEventModel model;
    PdmvCanvas canvas;
    PdmvGraphic graphic{&canvas};
    LithologyManagerBase catalogue;
    std::unique_ptr<PdmvEventChartDisplay> chart;
    QString error;

    explicit PdmvTstEventHost(const QList<Layer> &layers)
        : model(bmTstMakeEventModel(QStringLiteral("modelo"), layers))
    {
        PdmuUndoManager::instance()->clear();
        lithologyFillCatalogue(&catalogue);
        chart.reset(graphic.createEventChartDisplay(QStringLiteral("modelo"), QVariant(7), &catalogue,
                                                    model.events, model.stratigraphy, &error));
    }
    ~PdmvTstEventHost()
    {
        chart.reset();
        PdmuUndoManager::instance()->clear();
    }
    QStringList rows() const
    {
        QStringList out;
        for (const PdmEventChartRow &r : PdmuUpdEventChartCurveGroupCommand::readItems(model.events))
            out << QStringLiteral("%1|%2|%3|%4|%5|%6").arg(r.id()).arg(r.name()).arg(r.element()).arg(r.ageBegin())
                       .arg(r.ageEnd()).arg(r.config());
        return out;
    }
    QStringList rowsWithStyles() const
    {
        QStringList out;
        for (const PdmEventChartRow &r : PdmuUpdEventChartCurveGroupCommand::readItems(model.events))
            out << QStringLiteral("%1|%2|%3").arg(r.id()).arg(r.config()).arg(r.style());
        return out;
    }
    QStringList barNames() const
    {
        QStringList out;
        for (const PdmvEventChartItem *item : chart->items())
            out << item->name();
        return out;
    }
    void setLayers(const QList<Layer> &layers) { bmTstSetStratigraphy(model.stratigraphy, layers); }
    PdmuUndoStack *stack() const { return PdmuUndoManager::instance()->undoStack(); }
};

QList<Layer> pdmvTstThreeLayers()
{
    return {{1, QStringLiteral("Folhelho"), QStringLiteral("Rocha Geradora"), 120, 100, PdmDefaultNaValue, QString()},
            {2, QStringLiteral("Embasamento"), QStringLiteral("Rocha Sotoposta"), 200, 150, PdmDefaultNaValue,
             QString()},
            {3, QStringLiteral("Sal"), QStringLiteral("Rocha Selante"), 90, 80, PdmDefaultNaValue, QString()}};
}

QList<Layer> pdmvTstFiveLayers()
{
    return {{1, QStringLiteral("Folhelho A"), QStringLiteral("Rocha Geradora"), 130, 110, PdmDefaultNaValue, QString()},
            {2, QStringLiteral("Arenito B"), QStringLiteral("Rocha Reservatório"), 100, 90, PdmDefaultNaValue,
             QString()},
            {3, QStringLiteral("Sal C"), QStringLiteral("Rocha Selante"), 85, 80, PdmDefaultNaValue, QString()},
            {4, QStringLiteral("Marga D"), QStringLiteral("Rocha Sobreposta"), 70, 0, PdmDefaultNaValue, QString()},
            {5, QStringLiteral("Base E"), QStringLiteral("Rocha Sotoposta"), 300, 140, PdmDefaultNaValue, QString()}};
}

} // namespace

class TstPdmvEventChartDisplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void itemAt_data();
    void itemAt();
    void itemBits_data();
    void itemBits();
    void defaultStyle();
    void createdFromStratigraphy();
    void commitAndUndo();
    void deleteAndForeignItems();
    void createdItem();
    void synchronisation_data();
    void synchronisation();
    void importStyleSwitch();
    void savedState();
    void fiveLayerScenario();
    void loadFailure();
    void undoAfterSynchronisation();
};

void TstPdmvEventChartDisplay::initTestCase()
{
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

void TstPdmvEventChartDisplay::itemAt_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QString>("found");
    QTest::newRow("inside row 1") << 75.0 << 0.2 << QStringLiteral("B");
    QTest::newRow("begin age is outside") << 100.0 << 0.2 << QString();
    QTest::newRow("end age is outside") << 50.0 << 0.2 << QString();
    QTest::newRow("row 0") << 75.0 << 0.1 << QString();
    QTest::newRow("overlap: first in table order") << 95.0 << 0.45 << QStringLiteral("C");
    QTest::newRow("overlap: only the second") << 65.0 << 0.45 << QStringLiteral("D");
}

void TstPdmvEventChartDisplay::itemAt()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QString, found);
    PdmvTstEventHost host({{1, QStringLiteral("B"), QStringLiteral("Rocha Reservatório"), 100, 50, PdmDefaultNaValue,
                            QString()},
                           {2, QStringLiteral("C"), QStringLiteral("Rocha Sobreposta"), 100, 90, PdmDefaultNaValue,
                            QString()},
                           {3, QStringLiteral("D"), QStringLiteral("Rocha Sobreposta"), 98, 60, PdmDefaultNaValue,
                            QString()}});
    QVERIFY2(host.chart, qPrintable(host.error));
    PdmvEventChartItem *item = host.chart->itemAt(x, y);
    QCOMPARE(item ? item->name() : QString(), found);
}

void TstPdmvEventChartDisplay::itemBits_data()
{
    QTest::addColumn<int>("config");
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("expected");
    QTest::newRow("text below on 5") << 5 << QStringLiteral("pos32") << 37;
    QTest::newRow("below, then inside") << 5 << QStringLiteral("pos32 pos0") << 5;
    QTest::newRow("same name leaves bit 1") << 0 << QStringLiteral("sameName") << 0;
    QTest::newRow("new name sets bit 1 for good") << 0 << QStringLiteral("name sameName") << 1;
    QTest::newRow("element") << 0 << QStringLiteral("element") << 2;
    QTest::newRow("same ages") << 0 << QStringLiteral("sameAges") << 0;
    QTest::newRow("begin age") << 0 << QStringLiteral("begin") << 4;
    QTest::newRow("style") << 0 << QStringLiteral("style") << 8;
    QTest::newRow("copy of 0") << 0 << QStringLiteral("copy") << 8;
    QTest::newRow("copy of 24") << 24 << QStringLiteral("copy") << 24;
    QTest::newRow("hidden text keeps the locks") << 3 << QStringLiteral("pos256") << 259;
}

void TstPdmvEventChartDisplay::itemBits()
{
    QFETCH(int, config);
    QFETCH(QString, change);
    QFETCH(int, expected);
    auto item = std::make_unique<PdmvEventChartItem>(1, QStringLiteral("A"), 1, 100.0, 60.0, QString(), config, true);
    for (const QString &step : change.split(QLatin1Char(' '))) {
        if (step.startsWith(QLatin1String("pos")))
            item->setTextPosition(step.mid(3).toInt());
        else if (step == QLatin1String("sameName"))
            item->setName(item->name());
        else if (step == QLatin1String("name"))
            item->setName(QStringLiteral("outro"));
        else if (step == QLatin1String("element"))
            item->setElement(3);
        else if (step == QLatin1String("sameAges")) {
            item->setAgeBegin(100.0);
            item->setAgeEnd(60.0);
        } else if (step == QLatin1String("begin"))
            item->setAgeBegin(110.0);
        else if (step == QLatin1String("style"))
            item->setStyleText(QStringLiteral("return SgStyle:new(SgPen:new(), SgBrush:new(FS_SOLID, blue), SgFont:new())"));
        else if (step == QLatin1String("copy"))
            item = std::make_unique<PdmvEventChartItem>(*item);
    }
    QCOMPARE(item->config(), expected);
}

void TstPdmvEventChartDisplay::defaultStyle()
{
    PdmvEventChartItem item(QStringLiteral("Novo"), 2, 50.0, 10.0, QString(), true);
    QCOMPARE(item.id(), PdmvEventChartItem::kNoId);
    QCOMPARE(item.config(), 0);
    QVERIFY(!item.styleText().isEmpty());
    SgStyle *bar = item.style();
    QVERIFY(bar && bar->brush() && bar->font());
    QCOMPARE(bar->brush()->fgColor(), SgColor(255, 0, 0));
    QCOMPARE(int(bar->brush()->alpha()), 50);
    QCOMPARE(bar->font()->style(), int(TS_BOLD));
    QCOMPARE(bar->font()->alignment(), int(CENTER));
    // The name drawn outside has neither frame nor fill.
    QCOMPARE(int(item.textStyle()->brush()->alpha()), 0);
    QCOMPARE(item.textStyle()->pen()->lineStyle(), int(LS_NOLINE));
    // A text that gives no style draws the default bar and is kept as it is.
    PdmvEventChartItem bad(1, QStringLiteral("X"), 0, 10.0, 5.0, QStringLiteral("os.exit(1)"), 0, true);
    QCOMPARE(bad.styleText(), QStringLiteral("os.exit(1)"));
    QCOMPARE(bad.style()->brush()->fgColor(), SgColor(255, 0, 0));
}

void TstPdmvEventChartDisplay::createdFromStratigraphy()
{
    PdmvTstEventHost host(pdmvTstThreeLayers());
    QVERIFY2(host.chart, qPrintable(host.error));
    // One row per layer (copies carry bit 8); the layer without a chart element has no bar.
    QCOMPARE(host.rows(), QStringList({QStringLiteral("1|Folhelho|0|120|100|8"),
                                       QStringLiteral("2|Embasamento|-1|200|150|8"),
                                       QStringLiteral("3|Sal|2|90|80|8")}));
    QCOMPARE(host.barNames(), QStringList({QStringLiteral("Folhelho"), QStringLiteral("Sal")}));
    QCOMPARE(host.stack()->count(), 1);
    QCOMPARE(host.stack()->undoText(), QStringLiteral("- Alteração da Carta de Eventos"));
    // The hidden series spans the shown ages only.
    SgPointSeries *series = host.chart->ageSeries();
    QVERIFY(series);
    QCOMPARE(QString::fromStdString(series->name()), QStringLiteral("EventChartSeries"));
    QCOMPARE(std::count(host.chart->hAxe()->calcSeries().begin(), host.chart->hAxe()->calcSeries().end(),
                        static_cast<SgSeries *>(series)),
             1L);
    double lo = 0, hi = 0;
    host.chart->hAxe()->limits(&lo, &hi);
    QVERIFY2(std::min(lo, hi) <= 80.0 && std::max(lo, hi) >= 120.0 && std::max(lo, hi) < 200.0,
             qPrintable(QStringLiteral("%1 %2").arg(lo).arg(hi)));
}

void TstPdmvEventChartDisplay::commitAndUndo()
{
    PdmvTstEventHost host(pdmvTstThreeLayers());
    QVERIFY2(host.chart, qPrintable(host.error));
    const QStringList before = host.rows();
    host.chart->items().first()->setName(QStringLiteral("Geradora X"));
    QVERIFY(host.chart->userChangedData());
    QCOMPARE(host.stack()->count(), 2);
    QCOMPARE(host.stack()->undoText(), QStringLiteral("- Alteração da Carta de Eventos"));
    // The row of the layer outside the chart stays where it was.
    QCOMPARE(host.rows(), QStringList({QStringLiteral("1|Geradora X|0|120|100|9"),
                                       QStringLiteral("2|Embasamento|-1|200|150|8"),
                                       QStringLiteral("3|Sal|2|90|80|8")}));
    QCOMPARE(host.barNames().first(), QStringLiteral("Geradora X"));
    host.stack()->undo();
    QCOMPARE(host.rows(), before);
    QCOMPARE(host.barNames().first(), QStringLiteral("Folhelho"));
    host.stack()->redo();
    QCOMPARE(host.barNames().first(), QStringLiteral("Geradora X"));
}

void TstPdmvEventChartDisplay::deleteAndForeignItems()
{
    PdmvTstEventHost host(pdmvTstThreeLayers());
    QVERIFY2(host.chart, qPrintable(host.error));
    PdmvEventChartItem foreign(QStringLiteral("fora"), 1, 10.0, 5.0, QString(), true);
    QVERIFY(!host.chart->userDeletedData(&foreign));
    QVERIFY(!host.chart->userDeletedData(nullptr));
    QCOMPARE(host.stack()->count(), 1);
    QVERIFY(host.chart->userDeletedData(host.chart->items().last()));
    QCOMPARE(host.rows().last(), QStringLiteral("3|Sal|2|0|0|12"));
    // The row stays, with a bar that draws nothing and leaves the axis range.
    QCOMPARE(host.chart->items().size(), 2);
    // A later synchronisation neither restores the ages nor drops the row.
    host.setLayers(pdmvTstThreeLayers());
    QCOMPARE(host.rows().last(), QStringLiteral("3|Sal|2|0|0|12"));
}

void TstPdmvEventChartDisplay::createdItem()
{
    PdmvTstEventHost host(pdmvTstThreeLayers());
    QVERIFY2(host.chart, qPrintable(host.error));
    QVERIFY(host.chart->userCreatedData(new PdmvEventChartItem(QStringLiteral("Trapa"), 4, 60.0, 40.0, QString(), true)));
    QCOMPARE(host.rows().last(), QStringLiteral("-99999|Trapa|4|60|40|8"));
    QCOMPARE(host.chart->items().size(), 3);
    host.stack()->undo();
    QCOMPARE(host.rows().size(), 3);
    QCOMPARE(host.chart->items().size(), 2);
}

void TstPdmvEventChartDisplay::synchronisation_data()
{
    QTest::addColumn<QList<Layer>>("layers");
    QTest::addColumn<QStringList>("rows");
    const Layer geradora{1, QStringLiteral("Folhelho"), QStringLiteral("Rocha Geradora"), 120, 100, PdmDefaultNaValue,
                         QString()};
    const Layer sotoposta{2, QStringLiteral("Embasamento"), QStringLiteral("Rocha Sotoposta"), 200, 150,
                          PdmDefaultNaValue, QString()};
    const Layer selante{3, QStringLiteral("Sal"), QStringLiteral("Rocha Selante"), 90, 80, PdmDefaultNaValue,
                        QString()};
    const Layer renamed{1, QStringLiteral("Folhelho novo"), QStringLiteral("Rocha Geradora"), 125, 101,
                        PdmDefaultNaValue, QString()};
    QTest::newRow("rename and new ages")
        << QList<Layer>{renamed, sotoposta, selante}
        << QStringList{QStringLiteral("1|Folhelho novo|0|125|101|8"), QStringLiteral("2|Embasamento|-1|200|150|8"),
                       QStringLiteral("3|Sal|2|90|80|8")};
    QTest::newRow("element change leaves the chart")
        << QList<Layer>{geradora, sotoposta, {3, QStringLiteral("Sal"), QString(), 90, 80, PdmDefaultNaValue,
                                              QString()}}
        << QStringList{QStringLiteral("1|Folhelho|0|120|100|8"), QStringLiteral("2|Embasamento|-1|200|150|8"),
                       QStringLiteral("3|Sal|-1|90|80|8")};
    QTest::newRow("new layer above the largest id")
        << QList<Layer>{geradora, sotoposta, selante,
                        {7, QStringLiteral("Arenito"), QStringLiteral("Rocha Reservatório"), 70, 60, PdmDefaultNaValue,
                         QString()}}
        << QStringList{QStringLiteral("1|Folhelho|0|120|100|8"), QStringLiteral("2|Embasamento|-1|200|150|8"),
                       QStringLiteral("3|Sal|2|90|80|8"), QStringLiteral("7|Arenito|1|70|60|0")};
    QTest::newRow("new layer below the largest id gets none")
        << QList<Layer>{{0, QStringLiteral("Arenito"), QStringLiteral("Rocha Reservatório"), 70, 60, PdmDefaultNaValue,
                         QString()}, geradora, sotoposta, selante}
        << QStringList{QStringLiteral("1|Folhelho|0|120|100|8"), QStringLiteral("2|Embasamento|-1|200|150|8"),
                       QStringLiteral("3|Sal|2|90|80|8")};
    QTest::newRow("new layer without an element gets none")
        << QList<Layer>{geradora, sotoposta, selante,
                        {9, QStringLiteral("Topo"), QStringLiteral("Rocha Sotoposta"), 5, 0, PdmDefaultNaValue,
                         QString()}}
        << QStringList{QStringLiteral("1|Folhelho|0|120|100|8"), QStringLiteral("2|Embasamento|-1|200|150|8"),
                       QStringLiteral("3|Sal|2|90|80|8")};
    QTest::newRow("removed layers keep their committed events")
        << QList<Layer>{}
        << QStringList{QStringLiteral("1|Folhelho|0|120|100|8"), QStringLiteral("2|Embasamento|-1|200|150|8"),
                       QStringLiteral("3|Sal|2|90|80|8")};
}

void TstPdmvEventChartDisplay::synchronisation()
{
    QFETCH(QList<Layer>, layers);
    QFETCH(QStringList, rows);
    PdmvTstEventHost host(pdmvTstThreeLayers());
    QVERIFY2(host.chart, qPrintable(host.error));
    host.setLayers(layers);
    QCOMPARE(host.rows(), rows);
    // Outside the undo stack.
    QCOMPARE(host.stack()->count(), 1);
}

void TstPdmvEventChartDisplay::importStyleSwitch()
{
    PdmvTstEventHost host(pdmvTstThreeLayers());
    QVERIFY2(host.chart, qPrintable(host.error));
    const QString own = QStringLiteral("return SgStyle:new(SgPen:new(), SgBrush:new(FS_SOLID, blue), SgFont:new())");
    // Three new layers (ids above 3) added by the synchronisation: their rows have no bit 8.
    QList<Layer> layers = pdmvTstThreeLayers();
    layers << Layer{4, QStringLiteral("A"), QStringLiteral("Rocha Geradora"), 60, 50, 1, own}
           << Layer{5, QStringLiteral("B"), QStringLiteral("Rocha Selante"), 50, 40, 2, QString()}
           << Layer{6, QStringLiteral("C"), QStringLiteral("Rocha Selante"), 40, 30, PdmDefaultNaValue, QString()};
    host.setLayers(layers);
    const QString pattern1 = host.chart->lithologyStyleText(1);
    const QString pattern2 = host.chart->lithologyStyleText(2);
    QVERIFY(pattern1 != pattern2);
    QStringList styles = host.rowsWithStyles().mid(3);
    QCOMPARE(styles, QStringList({QStringLiteral("4|0|") + own, QStringLiteral("5|0|") + pattern2,
                                  QStringLiteral("6|0|")}));
    // The bar of a row without style draws red.
    QCOMPARE(host.chart->items().last()->style()->brush()->fgColor(), SgColor(255, 0, 0));
    const QStringList committed = host.rowsWithStyles().mid(0, 3);
    QVERIFY(host.chart->userChangedStyle(false));
    QCOMPARE(host.rowsWithStyles().mid(0, 3), committed);
    QCOMPARE(host.rowsWithStyles().mid(3), QStringList({QStringLiteral("4|0|") + pattern1,
                                                        QStringLiteral("5|0|") + pattern2, QStringLiteral("6|0|")}));
    QVERIFY(host.chart->userChangedStyle(true));
    QCOMPARE(host.rowsWithStyles().mid(3).first(), QStringLiteral("4|0|") + own);
    // Removing the three layers at once drops their untouched events together.
    host.setLayers(pdmvTstThreeLayers());
    QCOMPARE(host.rows().size(), 3);
}

void TstPdmvEventChartDisplay::savedState()
{
    PdmvTstEventHost host(pdmvTstThreeLayers());
    QVERIFY2(host.chart, qPrintable(host.error));
    host.chart->titleArea()->setText("Carta");
    QVariantMap state;
    host.chart->saveState(QString(), state);
    QCOMPARE(state.value(QStringLiteral("TitleAreaText")).toString(), QStringLiteral("Carta"));
    QCOMPARE(state.value(QStringLiteral("ImportStyleFromStratigraphy")).toBool(), true);
    QVERIFY(state.contains(QStringLiteral("GraphStyle")));
    QVERIFY(state.contains(QStringLiteral("PlotStyle")));
    // Without a title the restore empties it.
    state.remove(QStringLiteral("TitleAreaText"));
    state.insert(QStringLiteral("ImportStyleFromStratigraphy"), false);
    host.chart->restoreState(QString(), state);
    QCOMPARE(QString::fromStdString(host.chart->titleArea()->text()), QString());
    QVERIFY(!host.chart->importStyleFromStratigraphy());
}

void TstPdmvEventChartDisplay::fiveLayerScenario()
{
    PdmvTstEventHost host(pdmvTstFiveLayers());
    QVERIFY2(host.chart, qPrintable(host.error));
    QCOMPARE(host.chart->items().size(), 4);
    for (const PdmvEventChartItem *item : host.chart->items())
        QCOMPARE(item->element(), int(item->id()) - 1);
    const QStringList created = host.rows();

    // The layer is renamed: its bar follows.
    QList<Layer> layers = pdmvTstFiveLayers();
    layers[1].name = QStringLiteral("Arenito B2");
    host.setLayers(layers);
    QCOMPARE(host.barNames().at(1), QStringLiteral("Arenito B2"));
    const QStringList renamed = host.rows();

    // The user names the bar in the dialog's way: setter, then the commit.
    PdmvEventChartItem *bar = host.chart->itemAt(95.0, 0.2);
    QVERIFY(bar);
    bar->setName(QStringLiteral("Reservatório principal"));
    QVERIFY(host.chart->userChangedData());
    QCOMPARE(host.barNames().at(1), QStringLiteral("Reservatório principal"));

    // Renamed again in the model: the user's name stays.
    layers[1].name = QStringLiteral("Arenito B3");
    host.setLayers(layers);
    QCOMPARE(host.barNames().at(1), QStringLiteral("Reservatório principal"));

    host.stack()->undo();
    QCOMPARE(host.rows(), renamed);
    QCOMPARE(host.barNames().at(1), QStringLiteral("Arenito B2"));
    host.stack()->undo();
    QCOMPARE(host.rows(), QStringList());
    QVERIFY(host.chart->items().isEmpty());
    host.stack()->redo();
    QCOMPARE(host.rows(), created);
}

void TstPdmvEventChartDisplay::loadFailure()
{
    // A stratigraphy curve whose values cannot be read: nothing is written and no bar is drawn.
    BmTstEventModel model = bmTstMakeEventModel(QStringLiteral("modelo"), pdmvTstThreeLayers());
    model.stratigraphy->addCurve(model.dm->createShared<PdmCurve>(new PdmNumericCurve(QStringLiteral("Broken"), PdmId(77))),
                                 model.stratigraphy);
    PdmuUndoManager::instance()->clear();
    PdmvCanvas canvas;
    PdmvGraphic graphic(&canvas);
    QString error;
    std::unique_ptr<PdmvEventChartDisplay> chart(graphic.createEventChartDisplay(
        QStringLiteral("modelo"), QVariant(), nullptr, model.events, model.stratigraphy, &error));
    QVERIFY(!chart);
    QVERIFY2(error.startsWith(QStringLiteral("Erro ao carregar dados do display...\n")), qPrintable(error));
    QVERIFY(error.size() > QStringLiteral("Erro ao carregar dados do display...\n").size());
    QCOMPARE(PdmuUpdEventChartCurveGroupCommand::readItems(model.events).size(), 0);
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
}

void TstPdmvEventChartDisplay::undoAfterSynchronisation()
{
    // An undo writes back the rows its command kept, dropping one a later synchronisation
    // added; the next synchronisation adds it again.
    PdmvTstEventHost host(pdmvTstThreeLayers());
    QVERIFY2(host.chart, qPrintable(host.error));
    host.chart->items().first()->setName(QStringLiteral("Geradora X"));
    QVERIFY(host.chart->userChangedData());
    QList<Layer> layers = pdmvTstThreeLayers();
    layers << Layer{9, QStringLiteral("Arenito"), QStringLiteral("Rocha Reservatório"), 70, 60, PdmDefaultNaValue,
                    QString()};
    host.setLayers(layers);
    QCOMPARE(host.rows().size(), 4);
    host.stack()->undo();
    QCOMPARE(host.rows().size(), 3);
    QCOMPARE(host.barNames(), QStringList({QStringLiteral("Folhelho"), QStringLiteral("Sal")}));
    QVERIFY(host.chart->stratiCurveDataChanged());
    QCOMPARE(host.rows().last(), QStringLiteral("9|Arenito|1|70|60|0"));
    QCOMPARE(host.chart->items().size(), 3);
}

QTEST_MAIN(TstPdmvEventChartDisplay)
#include "tst_pdmvEventChartDisplay.moc"
