// The side panel of the burial-history chart and its dialogs over the synthetic three-layer
// model: the tree's rows, exclusive radios and the signals they give, the fill menu, the isoband
// and isoline dialogs reading and writing the overlay (custom isolines checked before they are
// stored), and the main-legend page of the chart dialog.
#include "bmGeohistoryFixture.h"
#include "lithologyCatalogueFixture.h"
#include "modalAnswerer.h"
#include "zornaTestUnits.h"

#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvHistoControlWidget.h"
#include "pdmvHistoDisplay.h"
#include "pdmvHistoDisplayConfigDlg.h"
#include "pdmvHistoDisplayDataItem.h"
#include "pdmvHistoDisplayLayerFiller.h"
#include "pdmvHistoDisplayOverlayDlg.h"
#include "pdmvHistoDisplayOverlayItem.h"
#include "pdmvInit.h"
#include "sgLegendArea.h"
#include "sglLitoLegendArea.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

#include <memory>

namespace {

// Builds a complete chart and its side panel for each test, then clicks by changing the check
// state of tree items or by setting dialog widgets directly. Items are reached by their visible
// texts, and the effect is read back from the chart, its overlays and signal spies. A change in
// the tree goes to the chart at once, while a dialog holds its edits until it is told to write
// them. Nothing is shared between tests except the units and configuration loaded once by
// initTestCase(), which must therefore succeed first.
struct PdmvTstPanelHost
{
    BmTstGeohistory model = bmTstThreeLayerModel();
    PdmvCanvas canvas;
    PdmvGraphic graphic{&canvas};
    LithologyManagerBase catalogue;
    // Members are destroyed in reverse order, so the panel goes before the chart it points to, and
    // the chart goes before the catalogue, graphic, canvas and model it was created from.
    std::unique_ptr<PdmvHistoDisplay> chart;
    std::unique_ptr<PdmvHistoControlWidget> panel;
    QString error;

    PdmvTstPanelHost()
    {
        // The catalogue is filled before the chart is created with a pointer to it.
        lithologyFillCatalogue(&catalogue);
        chart.reset(graphic.createHistoDisplay(QStringLiteral("modelo"), model.layerOutput, model.geohistory,
                                               &catalogue, &error));
        // Without a chart there is no panel either, and find() dereferences the panel. That is why
        // the tests check host.chart, printing the error text, before anything else.
        if (chart)
            panel = std::make_unique<PdmvHistoControlWidget>(chart->verticalReference(), chart.get());
    }
    // Walks down from the invisible root, one level per part of a path such as "Curvas|Camadas
    // (base)|Meio". The model is asked for again on each call, so the result is right after a
    // rebuild, but an item kept from before one is not. An unknown part gives null for the whole
    // path.
    QStandardItem *find(const QString &path) const
    {
        QStandardItem *item = panel->model()->invisibleRootItem();
        for (const QString &text : path.split(QLatin1Char('|'))) {
            QStandardItem *next = nullptr;
            // The test on item lets the remaining parts pass through as null once one is not
            // found. There is no break, so of two siblings with equal text the later one would be
            // taken.
            for (int row = 0; item && row < item->rowCount(); ++row) {
                if (item->child(row)->text() == text)
                    next = item->child(row);
            }
            item = next;
        }
        return item;
    }
    // Indices follow the rows of the "Isofaixas" sheet: 0 is Temperature, 1 is HeatFlow, 4 is
    // EasyRo. The isoline list is shorter, so EasyRo is at 2 there.
    PdmvHistoDisplayOverlayItem *overlay(int i) const { return chart->isobandOverlays().at(i); }
};

// A null item gives an empty list, so a wrong path shows as a failed comparison of texts and not
// as a crash.
QStringList pdmvTstChildren(const QStandardItem *item)
{
    QStringList texts;
    for (int row = 0; item && row < item->rowCount(); ++row)
        texts << item->child(row)->text();
    return texts;
}

} // namespace

class TstPdmvHistoControlWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rows();
    void modelIsSound();
    void radios_data();
    void radios();
    void curvesFollowChecks();
    void overlayRadios();
    void fillMenu();
    void isobandsDialog_data();
    void isobandsDialog();
    void isobandsUntouched();
    void isolinesCustomRows_data();
    void isolinesCustomRows();
    void isolinesStoreCustom();
    void legendPage();
};

// A failure here makes Qt Test skip the test functions, so they can count on units and
// configuration being loaded.
void TstPdmvHistoControlWidget::initTestCase()
{
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

// Fixes the texts and their order together. The other tests depend on both: find() matches the
// texts, and chart items are picked by the same index as their row.
void TstPdmvHistoControlWidget::rows()
{
    PdmvTstPanelHost host;
    QVERIFY2(host.chart, qPrintable(host.error));
    QCOMPARE(pdmvTstChildren(host.panel->model()->invisibleRootItem()),
             QStringList({"Referência vertical", "Curvas", "Overlays"}));
    QCOMPARE(pdmvTstChildren(host.find("Referência vertical")),
             QStringList({"Soterramento (superfície/fundo do mar)", "Nível do mar", "Nível do mar atual"}));
    QCOMPARE(pdmvTstChildren(host.find("Curvas")),
             QStringList({"Nível do mar", "Batimetria", "Variação do nível do mar", "Camadas (base)", "Subsidência"}));
    QCOMPARE(pdmvTstChildren(host.find("Curvas|Camadas (base)")), QStringList({"Topo", "Meio", "Base"}));
    QCOMPARE(pdmvTstChildren(host.find("Curvas|Subsidência")),
             QStringList({"Airy", "Airy No Slv", "Loaded", "Loaded No Slv"}));
    QCOMPARE(pdmvTstChildren(host.find("Overlays|Isofaixas")),
             QStringList({"Temperature", "HeatFlow", "Porosity", "Conductivity", "EasyRo", "Sem"}));
    QCOMPARE(pdmvTstChildren(host.find("Overlays|Isolinhas")),
             QStringList({"Temperature", "HeatFlow", "EasyRo", "Sem"}));
    // Checks from the chart; "Sem" while no overlay is shown.
    QCOMPARE(host.find("Referência vertical|Nível do mar")->checkState(), Qt::Checked);
    QCOMPARE(host.find("Curvas|Variação do nível do mar")->checkState(), Qt::Unchecked);
    QCOMPARE(host.find("Curvas|Batimetria")->checkState(), Qt::Checked);
    QCOMPARE(host.find("Overlays|Isofaixas|Sem")->checkState(), Qt::Checked);
    // With "Sem" checked there is no overlay to configure, so the action is off; overlayRadios()
    // sees it come on.
    QVERIFY(!host.panel->action("isobandsConfigAct")->isEnabled());
    // Which sheets open.
    QTreeView *view = host.panel->treeView();
    QVERIFY(!view->isExpanded(host.find("Referência vertical")->index()));
    QVERIFY(view->isExpanded(host.find("Curvas")->index()));
    QVERIFY(view->isExpanded(host.find("Curvas|Camadas (base)")->index()));
    QVERIFY(!view->isExpanded(host.find("Curvas|Subsidência")->index()));
    QVERIFY(view->isExpanded(host.find("Overlays|Isolinhas")->index()));
    // The same overlay name occurs under both sheets, so the text alone does not tell what a row
    // controls; the kind stored in the item does.
    QCOMPARE(host.find("Overlays|Isolinhas|EasyRo")->data(PdmvHistoControlWidget::KindRole).toInt(),
             int(PdmvHistoControlWidget::IsolinesKind));
    QVERIFY(host.find("Overlays|Isolinhas|EasyRo")->data(PdmvHistoControlWidget::RadioRole).toBool());
}

void TstPdmvHistoControlWidget::modelIsSound()
{
    PdmvTstPanelHost host;
    QVERIFY2(host.chart, qPrintable(host.error));
    // The tester watches the model's signals from here on, and in this mode an inconsistency is
    // reported as a test failure. It has to be in place before the changes below.
    QAbstractItemModelTester tester(host.panel->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // One change for each sort of row: an overlay radio, a reference radio and a plain curve
    // check. The first and the last are looked at again after the rebuild.
    host.find("Overlays|Isofaixas|Porosity")->setCheckState(Qt::Checked);
    host.find("Referência vertical|Nível do mar atual")->setCheckState(Qt::Checked);
    host.find("Curvas|Camadas (base)|Meio")->setCheckState(Qt::Unchecked);
    // A rebuild of the chart replaces its items: the panel follows with a new model.
    const QStandardItemModel *before = host.panel->model();
    host.chart->rebuildAll();
    QVERIFY(host.panel->model() != before);
    // The text would be the same in a stale tree, so the payload is compared: it must point to the
    // chart's new item for the second layer.
    QCOMPARE(host.find("Curvas|Camadas (base)|Meio")->data(PdmvHistoControlWidget::PayloadRole)
                 .value<PdmvHistoDisplayDataItemPtr>(),
             host.chart->layerBaseItems().at(1));
    // The first tester is bound to the replaced model, so the new one needs its own.
    QAbstractItemModelTester again(host.panel->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(host.find("Overlays|Isofaixas|Porosity")->checkState(), Qt::Checked);
    QCOMPARE(host.find("Curvas|Camadas (base)|Meio")->checkState(), Qt::Unchecked);
}

void TstPdmvHistoControlWidget::radios_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<Qt::CheckState>("set");
    QTest::addColumn<int>("references");
    QTest::addColumn<int>("chartReference");
    // The last number is the row of the reference in its sheet: 0 for burial, 1 for sea level, 2
    // for present sea level. The chart starts at 1.
    QTest::newRow("burial") << "Referência vertical|Soterramento (superfície/fundo do mar)" << Qt::Checked << 1 << 0;
    QTest::newRow("present sea level") << "Referência vertical|Nível do mar atual" << Qt::Checked << 1 << 2;
    // The current one: no change of reference, but the display is told.
    QTest::newRow("unchecking the current") << "Referência vertical|Nível do mar" << Qt::Unchecked << 0 << 1;
}

void TstPdmvHistoControlWidget::radios()
{
    QFETCH(QString, path);
    QFETCH(Qt::CheckState, set);
    QFETCH(int, references);
    QFETCH(int, chartReference);
    PdmvTstPanelHost host;
    QVERIFY2(host.chart, qPrintable(host.error));
    // The panel only announces the new reference; it is this connection that carries it to the
    // chart. Without it the chart would stay at 1 and the first two rows would fail.
    connect(host.panel.get(), &PdmvHistoControlWidget::verticalReferenceChanged, host.chart.get(),
            &PdmvHistoDisplay::setVerticalReference);
    QSignalSpy changed(host.panel.get(), &PdmvHistoControlWidget::verticalReferenceChanged);
    QSignalSpy display(host.panel.get(), &PdmvHistoControlWidget::displayChanged);
    // Setting the state on the item stands in for a click. When the current radio is unchecked,
    // the panel has to check it again, so path ends up checked in all three rows.
    host.find(path)->setCheckState(set);
    QCOMPARE(changed.count(), references);
    QCOMPARE(display.count(), 1);
    QCOMPARE(host.chart->verticalReference(), chartReference);
    // Exactly one reference stays checked: the one clicked.
    QStandardItem *sheet = host.find("Referência vertical");
    // Counting over the whole sheet also catches a former reference left checked, which looking at
    // the clicked row alone would miss.
    int checked = 0;
    for (int row = 0; row < sheet->rowCount(); ++row)
        checked += sheet->child(row)->checkState() == Qt::Checked;
    QCOMPARE(checked, 1);
    QCOMPARE(host.find(path)->checkState(), Qt::Checked);
}

// Each check is flipped from its starting state, so the visibility seen afterwards comes from the
// click. The indices are row numbers: "Base" is layer item 2 and "Loaded" is subsidence item 2.
void TstPdmvHistoControlWidget::curvesFollowChecks()
{
    PdmvTstPanelHost host;
    QVERIFY2(host.chart, qPrintable(host.error));
    host.find("Curvas|Variação do nível do mar")->setCheckState(Qt::Checked);
    QVERIFY(host.chart->seaLevelVariationItems().first()->isVisible());
    host.find("Curvas|Camadas (base)|Base")->setCheckState(Qt::Unchecked);
    QVERIFY(!host.chart->layerBaseItems().at(2)->isVisible());
    host.find("Curvas|Subsidência|Loaded")->setCheckState(Qt::Checked);
    QVERIFY(host.chart->subsidenceItems().at(2)->isVisible());
    host.find("Curvas|Nível do mar")->setCheckState(Qt::Unchecked);
    QVERIFY(!host.chart->seaLevelItems().first()->isVisible());
}

void TstPdmvHistoControlWidget::overlayRadios()
{
    PdmvTstPanelHost host;
    QVERIFY2(host.chart, qPrintable(host.error));
    host.find("Overlays|Isofaixas|Temperature")->setCheckState(Qt::Checked);
    QVERIFY(host.overlay(0)->isobandsVisible());
    // Being visible is not enough: the bands must also have been computed when the overlay was
    // switched on.
    QVERIFY(host.overlay(0)->hasIsobands());
    QCOMPARE(host.find("Overlays|Isofaixas|Sem")->checkState(), Qt::Unchecked);
    QVERIFY(host.panel->action("isobandsConfigAct")->isEnabled());
    // The dialog follows the checked radio, so it must be looked at after the click; its title
    // names the overlay it will write to.
    QCOMPARE(host.panel->isobandsDialog()->overlay(), host.overlay(0));
    QCOMPARE(host.panel->isobandsDialog()->windowTitle(), QStringLiteral("Configuração das isofaixas de Temperature"));
    // Another overlay hides the first.
    host.find("Overlays|Isofaixas|EasyRo")->setCheckState(Qt::Checked);
    QVERIFY(!host.overlay(0)->isobandsVisible());
    QVERIFY(host.overlay(4)->isobandsVisible());
    QCOMPARE(host.find("Overlays|Isofaixas|Temperature")->checkState(), Qt::Unchecked);
    // "Sem" hides them all and disables the dialog.
    host.find("Overlays|Isofaixas|Sem")->setCheckState(Qt::Checked);
    for (PdmvHistoDisplayOverlayItem *item : host.chart->isobandOverlays())
        QVERIFY(!item->isobandsVisible());
    QVERIFY(!host.panel->action("isobandsConfigAct")->isEnabled());
    // Isolines are a sheet of their own.
    host.find("Overlays|Isolinhas|HeatFlow")->setCheckState(Qt::Checked);
    // Bands and lines of one overlay item have separate visibility. HeatFlow shows its lines here
    // while its bands stay hidden, and the isoline dialog gets the same item that the isoband list
    // holds at 1.
    QVERIFY(host.overlay(1)->isolinesVisible());
    QVERIFY(!host.overlay(1)->isobandsVisible());
    QCOMPARE(host.panel->isolinesDialog()->overlay(), host.overlay(1));
    QVERIFY(host.panel->action("isolinesConfigAct")->isEnabled());
}

void TstPdmvHistoControlWidget::fillMenu()
{
    PdmvTstPanelHost host;
    QVERIFY2(host.chart, qPrintable(host.error));
    QStringList names;
    // actions() lists hidden actions as well, which is why "userFillAct" is among the names and is
    // found invisible just below.
    for (QAction *a : host.panel->fillMenu()->actions())
        names << a->objectName();
    QCOMPARE(names, QStringList({"noFillAct", "lithoFillAct", "lithoColorFillAct", "typeFillAct", "layerFillAct",
                                 "userFillAct"}));
    QVERIFY(!host.panel->action("userFillAct")->isVisible());
    // This action is not in the top level of the menu, yet the panel still finds it by name.
    QCOMPARE(host.panel->action("lithoSymbolFillAct")->data().toInt(), 3);
    QSignalSpy display(host.panel.get(), &PdmvHistoControlWidget::displayChanged);
    host.panel->action("typeFillAct")->trigger();
    QCOMPARE(display.count(), 1);
    // One choice in the menu applies to every layer, while displayChanged is given once and not
    // once per layer.
    for (PdmvHistoDisplayDataItem *item : host.chart->layerBaseItems())
        QCOMPARE(item->filler()->fillStyle(), int(PdmvHistoDisplayLayerFiller::ElementTypeFill));
    host.panel->action("noFillAct")->trigger();
    QCOMPARE(host.chart->layerBaseItems().first()->filler()->fillStyle(), int(PdmvHistoDisplayLayerFiller::NoFill));
}

void TstPdmvHistoControlWidget::isobandsDialog_data()
{
    QTest::addColumn<int>("slider");
    QTest::addColumn<int>("alpha");
    QTest::addColumn<bool>("mid");
    QTest::addColumn<int>("bands");
    // The slider shows transparency in percent, against an alpha of 0 to 255. The rows fit 255 *
    // (100 - slider) / 100 cut to an integer: 0 gives 255, 100 gives 0, and 50 gives 127.5, hence
    // 127.
    QTest::newRow("opaque") << 0 << 255 << true << 3;
    // 25 is the upper limit of the count box; the next row goes down to a single band.
    QTest::newRow("clear") << 100 << 0 << false << 25;
    QTest::newRow("half") << 50 << 127 << true << 1;
}

void TstPdmvHistoControlWidget::isobandsDialog()
{
    QFETCH(int, slider);
    QFETCH(int, alpha);
    QFETCH(bool, mid);
    QFETCH(int, bands);
    PdmvTstPanelHost host;
    QVERIFY2(host.chart, qPrintable(host.error));
    host.find("Overlays|Isofaixas|Temperature")->setCheckState(Qt::Checked);
    PdmvHistoDisplayIsobandsDlg *dialog = host.panel->isobandsDialog();
    // The default alpha 150 shows as 41.
    QCOMPARE(dialog->alphaSlider()->value(), 41);
    QCOMPARE(dialog->countBox()->value(), 12);
    QVERIFY(dialog->midCheck()->isChecked());
    QCOMPARE(dialog->countBox()->maximum(), 25);
    // Created before the edits, so the one signal expected at the end covers moving the widgets
    // and writing the overlay together.
    QSignalSpy display(dialog, &PdmvHistoDisplayIsobandsDlg::displayChanged);
    dialog->alphaSlider()->setValue(slider);
    dialog->midCheck()->setChecked(mid);
    dialog->countBox()->setValue(bands);
    dialog->hideRadio()->setChecked(true);
    dialog->updateOverlayFromDialog();
    PdmvHistoDisplayOverlayItem *item = host.overlay(0);
    QCOMPARE(item->alpha(), alpha);
    // Whether a middle colour is used is read from the colour itself: an invalid one means that
    // there is none.
    QCOMPARE(item->colors().midColor.isValid(), mid);
    QCOMPARE(item->bandCount(), bands);
    // The count is checked both as a setting and as the bands really built, since the first could
    // change without a rebuild.
    QCOMPARE(item->bands().size(), bands);
    QVERIFY(!item->isobandsLegendVisible());
    QCOMPARE(display.count(), 1);
    QVERIFY(!dialog->isDirty());
}

// "Ok" on an untouched dialog rebuilds nothing and says nothing, but applies legend and alpha.
void TstPdmvHistoControlWidget::isobandsUntouched()
{
    PdmvTstPanelHost host;
    QVERIFY2(host.chart, qPrintable(host.error));
    host.find("Overlays|Isofaixas|Temperature")->setCheckState(Qt::Checked);
    PdmvHistoDisplayOverlayItem *item = host.overlay(0);
    PdmvHistoDisplayIsobandsDlg *dialog = host.panel->isobandsDialog();
    // Both spies start after the overlay was switched on, so the signals of that first build are
    // not counted.
    QSignalSpy display(dialog, &PdmvHistoDisplayIsobandsDlg::displayChanged);
    QSignalSpy rebuilt(item, &PdmvHistoDisplayOverlayItem::overlayItemChanged);
    // The address is kept, not the shape: a rebuild with equal settings would give equal polygons,
    // but not this same object.
    const SgPolygon *first = item->polygonSet()->polygons().first();
    dialog->updateOverlayFromDialog();
    QCOMPARE(display.count(), 0);
    QCOMPARE(rebuilt.count(), 0);
    // The slider has fewer steps than alpha: 150 is 41.2 % transparent and shows as 41, and 255 *
    // 59 / 100 = 150.45 goes back to 150.
    QCOMPARE(item->polygonSet()->polygons().first(), first);
    // 150 shown as 41 comes back as 150.
    QCOMPARE(item->alpha(), 150);
}

void TstPdmvHistoControlWidget::isolinesCustomRows_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("message");
    // Rows are numbered from 1 in the messages. The texts use both "0.3" and "0,3", as either
    // decimal sign is accepted.
    QTest::newRow("no number") << QStringList{"abc"} << QStringList{"a"}
                               << "A isolinha customizada 1 não tem valor numérico.";
    // The interval is open, so 0 itself is refused. The first row is valid, which shows that the
    // message names the offending row and not simply the first.
    QTest::newRow("at the minimum") << QStringList{"0.3", "0"} << QStringList{"a", "b"}
                                    << "A isolinha customizada 2 esta fora do intervalo autorizado ]0 ; 0.66[ %.";
    QTest::newRow("above the maximum") << QStringList{"5"} << QStringList{"a"}
                                       << "A isolinha customizada 1 esta fora do intervalo autorizado ]0 ; 0.66[ %.";
    // The value is in range here, so it is the missing name that stops the row.
    QTest::newRow("no name") << QStringList{"0,3"} << QStringList{""} << "A isolinha customizada 1 não tem nome.";
    // The two texts differ but give the same number, so duplicates are found by value. Stored
    // names and colours are looked up by value and could hold just one of them.
    QTest::newRow("same value twice") << QStringList{"0.3", "0,3"} << QStringList{"a", "b"}
                                      << "Existe pelo menos duas isolinhas com o mesmo valor.";
}

// A refused row leaves the dialog open and the overlay as it was, with the message naming it.
void TstPdmvHistoControlWidget::isolinesCustomRows()
{
    QFETCH(QStringList, values);
    QFETCH(QStringList, names);
    QFETCH(QString, message);
    PdmvTstPanelHost host;
    QVERIFY2(host.chart, qPrintable(host.error));
    host.find("Overlays|Isolinhas|EasyRo")->setCheckState(Qt::Checked);
    PdmvHistoDisplayIsolinesDlg *dialog = host.panel->isolinesDialog();
    QCOMPARE(dialog->noteLabel()->text(),
             QStringLiteral("Obs: o valor da isolinha deve ficar dentro do intervalo ]0 ; 0.66[ %."));
    for (int i = 0; i < values.size(); ++i) {
        // Adds the row that the next two lines fill: column 0 is the value, column 1 the name.
        dialog->addIsovalue();
        dialog->customTable()->item(i, 0)->setText(values.at(i));
        dialog->customTable()->item(i, 1)->setText(names.at(i));
    }
    dialog->customBox()->setChecked(true);
    // Has to exist before the update, which raises the message box that it answers and records.
    ModalAnswerer answerer;
    dialog->updateOverlayFromDialog();
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("Erro ao preencher a tabela...")});
    QCOMPARE(answerer.texts, QStringList{message});
    PdmvHistoDisplayOverlayItem *item = host.chart->isolineOverlays().at(2);
    // Nothing is stored in part: neither the colours nor the custom switch reach the overlay, and
    // the dialog stays dirty because its edits are still unwritten.
    QVERIFY(item->customColors().isEmpty());
    QVERIFY(!item->customIsolines());
    QVERIFY(dialog->isDirty());
}

void TstPdmvHistoControlWidget::isolinesStoreCustom()
{
    PdmvTstPanelHost host;
    QVERIFY2(host.chart, qPrintable(host.error));
    host.find("Overlays|Isolinhas|EasyRo")->setCheckState(Qt::Checked);
    PdmvHistoDisplayIsolinesDlg *dialog = host.panel->isolinesDialog();
    // One less than the 25 allowed for bands, as 25 bands have 24 lines between them.
    QCOMPARE(dialog->countBox()->maximum(), 24);
    dialog->addIsovalue();
    dialog->customTable()->item(0, 0)->setText(QStringLiteral("0,45"));
    dialog->customTable()->item(0, 1)->setText(QStringLiteral("janela"));
    dialog->customTable()->colorPicker(0)->setCurrentColor(QColor(1, 2, 3));
    dialog->customBox()->setChecked(true);
    // With the regular lines off, the custom value is the only source of lines, which the loop
    // over the series relies on.
    dialog->regularBox()->setChecked(false);
    QSignalSpy display(dialog, &PdmvHistoDisplayIsolinesDlg::displayChanged);
    dialog->updateOverlayFromDialog();
    PdmvHistoDisplayOverlayItem *item = host.chart->isolineOverlays().at(2);
    // The lookup uses a floating-point key and works because "0,45" is read as the same double as
    // the literal 0.45.
    QCOMPARE(item->customNames().value(0.45), QStringLiteral("janela"));
    QCOMPARE(item->customColors().value(0.45), QColor(1, 2, 3));
    QVERIFY(item->customIsolines());
    QVERIFY(!item->regularIsolines());
    QVERIFY(item->hasIsolines());
    // The loop alone would also pass with no series at all, so hasIsolines() is checked before it.
    for (const auto &entry : item->serieSet()->series())
        QCOMPARE(entry.first, 0.45);
    QCOMPARE(display.count(), 1);
    // Shown again: the row comes back from the overlay; removing it stores no line.
    dialog->updateDialogFromOverlay();
    QCOMPARE(dialog->customTable()->rowCount(), 1);
    QCOMPARE(dialog->customTable()->item(0, 0)->data(Qt::DisplayRole).toDouble(), 0.45);
    dialog->customTable()->selectRow(0);
    dialog->removeIsovalue();
    QCOMPARE(dialog->customTable()->rowCount(), 0);
    dialog->updateOverlayFromDialog();
    // An empty table is a valid input: it clears the stored lines, and with the regular ones still
    // off nothing is left to draw.
    QVERIFY(item->customColors().isEmpty());
    QVERIFY(!item->hasIsolines());
}

void TstPdmvHistoControlWidget::legendPage()
{
    PdmvTstPanelHost host;
    QVERIFY2(host.chart, qPrintable(host.error));
    HistoDisplayConfigDlg dialog(host.chart.get());
    QVERIFY(dialog.layerLegendRadio()->isChecked());
    QVERIFY(!dialog.lithologyLegendRadio()->isChecked());
    // Choosing a radio only marks the page as changed; the legends switch when applyOwnSettings()
    // runs.
    dialog.lithologyLegendRadio()->setChecked(true);
    QVERIFY(dialog.isDataChanged());
    dialog.applyOwnSettings();
    QVERIFY(host.chart->lithologyLegend()->visible());
    // The two legends exclude each other, so showing one must hide the one shown before.
    QVERIFY(!host.chart->layerLegend()->visible());
    dialog.noLegendRadio()->setChecked(true);
    dialog.applyOwnSettings();
    QVERIFY(!host.chart->lithologyLegend()->visible());
    QVERIFY(!host.chart->layerLegend()->visible());
    HistoDisplaySet set(host.chart.get());
    // The casts give both sides one pointer type, which QCOMPARE needs, so only the addresses are
    // compared: the set must hand out the chart's own grid.
    QCOMPARE(static_cast<void *>(set.horizontalGrid()), static_cast<void *>(host.chart->grid("gridX")));
    QVERIFY(set.verticalGrid());
}

// The generated main creates the application object before any test builds a canvas or widget.
QTEST_MAIN(TstPdmvHistoControlWidget)
#include "tst_pdmvHistoControlWidget.moc"
