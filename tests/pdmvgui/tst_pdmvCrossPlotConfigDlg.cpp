// The configuration dialog of a cross plot: its own pages "Estilo" and "Regressão linear" beside
// the chart pages, each applied once per Ok after a change and never while the user edits; the
// axis choice only for pairs of two wells; the layer filter shown as "Todos os tipos"; and a
// Cancel that leaves the display's line pen and equation font as they were.
#include "zornaTestUnits.h"

#include "markerCatalogueFixture.h"
#include "pdmvCrossPlotHost.h"

#include "pdmvDisplayConfigWgt.h"
#include "pdmvInit.h"
#include "pdmvAxeMarkerConfigWidget.h"
#include "pdmvAxeMarkerList.h"
#include "pdmvMultiCrossPlotDisplayConfigDlg.h"

#include "pdmLayerManager.h"
#include "sgFont.h"
#include "sgGraphic.h"
#include "sgLineSeries.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgStyle.h"
#include "sgStyleEditionWgt.h"
#include "sgTextArea.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {
// A pair display of one pair; twoWells puts its Y curve in another well.
bool showPair(PdmvTstCrossPlotHost *h, bool twoWells, QString *error)
{
    // On failure build has already filled *error, so return before the join below overwrites it.
    if (!h->build(PdmvMultiCrossPlotDisplay::CurvePair, error))
        return false;
    PdmvTstCrossPlotModel &m = h->model;
    const PdmSharedWell w1 = m.well(QStringLiteral("W1")), w2 = m.well(QStringLiteral("W2"));
    // Both wells enter the project in either case, so the one-well and two-well displays differ
    // only in where the second curve lives.
    h->project->addWell(PdmWellHandle(w1));
    h->project->addWell(PdmWellHandle(w2));
    const PdmSharedCurveGroup g1 = m.group(w1, QStringLiteral("RUN1"), {1, 2, 3});
    // Without twoWells both curves share W1's group. With it RHOB sits in a group of the same name
    // and numbers in W2, so the three samples still pair up: 60 with 2.2, 70 with 2.3, 80 with
    // 2.5.
    const PdmSharedCurveGroup g2 = twoWells ? m.group(w2, QStringLiteral("RUN1"), {1, 2, 3}) : g1;
    QStringList messages;
    // The first curve goes on the horizontal axis and the second on the vertical one. The marker
    // test relies on this and on the values: it looks at 65 to 75 across and 2.35 or 2.4 up,
    // inside the ranges 60 to 80 and 2.2 to 2.5.
    const bool ok = h->display->addCurves({m.curve(g1, QStringLiteral("DT"), QStringLiteral("us/ft"), {60, 70, 80}),
                                           m.curve(g2, QStringLiteral("RHOB"), QStringLiteral("g/cm3"), {2.2, 2.3, 2.5})},
                                          &messages, false);
    *error = messages.join(QLatin1Char('\n'));
    // Messages are handed over on success too, so callers must judge by this result and not by an
    // empty *error.
    return ok;
}
} // namespace

// The tests build their own host and dialog, so none depends on what another left in a display.
// They share only the set-up of initTestCase and the static type chooser, which its one user
// resets. A slot ending in _data supplies the rows for the slot of the same name.
class TstPdmvCrossPlotConfigDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pages();
    void styleAppliedOncePerOk();
    void axisChoiceForTwoWells_data();
    void axisChoiceForTwoWells();
    void layerFilterText();
    void editingTheLayerFilter_data();
    void editingTheLayerFilter();
    void regressionLine();
    void cancelKeepsPenAndFont();
    void appliedMarkerIsDrawn_data();
    void appliedMarkerIsDrawn();
};

void TstPdmvCrossPlotConfigDlg::initTestCase()
{
    QString message;
    // Qt Test runs this slot once before the others and skips them if it fails, so the tests need
    // not check units or configuration again.
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

void TstPdmvCrossPlotConfigDlg::pages()
{
    PdmvTstCrossPlotHost h;
    QString error;
    QVERIFY2(showPair(&h, false, &error), qPrintable(error));
    // The dialog is created after the pair is in the display, because its pages take their state
    // from the display they are given.
    PdmvMultiCrossPlotDisplayConfigDlg dialog(h.display.get());
    QStringList labels;
    // The titles are collected first so that a failed look-up can print the whole list.
    for (int i = 0; i < dialog.configWidget()->count(); ++i)
        labels << dialog.configWidget()->tabText(i);
    QVERIFY2(labels.contains(QStringLiteral("Estilo")), qPrintable(labels.join(QLatin1Char('|'))));
    QVERIFY(labels.contains(QStringLiteral("Regressão linear")));
    // The program's start installs the markers page: every cross plot's dialog has it.
    QVERIFY(dialog.markerPage());
    QVERIFY(labels.contains(QStringLiteral("Marcadores")));
    // The pages show the display as it is; nothing is changed yet.
    QVERIFY(dialog.stylePage()->geometryButton(0)->isChecked());
    // A button's index is the style type it stands for: type 0 is checked here, and checking
    // button 1 later makes geometryStyleType() return 1.
    QVERIFY(dialog.stylePage()->fillButton(0)->isChecked());
    QVERIFY(!dialog.regressionPage()->drawLineCheck()->isChecked());
    // Filling the pages from the display must not count as an edit, otherwise Ok would apply a
    // dialog nobody touched.
    QVERIFY(!dialog.isDataChanged());
}

void TstPdmvCrossPlotConfigDlg::styleAppliedOncePerOk()
{
    PdmvTstCrossPlotHost h;
    QString error;
    QVERIFY2(showPair(&h, false, &error), qPrintable(error));
    // The spy is attached after the pair is shown, so signals sent while adding curves are not
    // counted.
    QSignalSpy styled(h.display.get(), &PdmvMultiCrossPlotDisplay::seriesStyleConfigChanged);
    PdmvMultiCrossPlotDisplayConfigDlg dialog(h.display.get());
    dialog.stylePage()->geometryButton(1)->setChecked(true);
    // Geometry and fill are both changed before applying, so the count of 1 below proves one
    // signal per apply and not one per field.
    dialog.stylePage()->fillButton(2)->setChecked(true);
    // Nothing reaches the display while the user edits.
    QCOMPARE(styled.count(), 0);
    QCOMPARE(h.display->geometryStyleType(), 0);
    dialog.applyButton()->click();
    QCOMPARE(styled.count(), 1);
    QCOMPARE(h.display->geometryStyleType(), 1);
    QCOMPARE(h.display->fillStyleType(), 2);
    // Ok without a further change applies nothing again.
    dialog.okButton()->click();
    // The count can stay at 1 only if the first apply also cleared the changed state, since the
    // same dialog is still open with the same choices.
    QCOMPARE(styled.count(), 1);
}

void TstPdmvCrossPlotConfigDlg::axisChoiceForTwoWells_data()
{
    QTest::addColumn<bool>("twoWells");
    QTest::newRow("one well") << false;
    QTest::newRow("a pair of two wells") << true;
}

void TstPdmvCrossPlotConfigDlg::axisChoiceForTwoWells()
{
    QFETCH(bool, twoWells);
    PdmvTstCrossPlotHost h;
    QString error;
    QVERIFY2(showPair(&h, twoWells, &error), qPrintable(error));
    PdmvMultiCrossPlotDisplayConfigDlg dialog(h.display.get());
    PdmvMultiCrossPlotStyleWidget *page = dialog.stylePage();
    QCOMPARE(h.display->dataSources().size(), 1);
    // The casts give both sides of the comparison the same type, which QCOMPARE needs. The well
    // count checked here is the condition for the axis choice.
    QCOMPARE(int(h.display->dataSources().first()->wells().size()), twoWells ? 2 : 1);
    page->geometryButton(1)->setChecked(true);
    // isHidden() is used because the dialog is never shown: isVisible() would be false for every
    // child, while isHidden() tells whether the page itself hid the combo.
    QCOMPARE(!page->geometryAxisCombo(1)->isHidden(), twoWells);
    // This combo belongs to button 2, which is not checked, so it stays hidden even for two wells.
    QVERIFY(page->geometryAxisCombo(2)->isHidden());
    page->fillButton(1)->setChecked(true);
    QCOMPARE(!page->fillAxisCombo(1)->isHidden(), twoWells);
    if (!twoWells)
        return;
    // Only the geometry combo is moved. The expected 1 and 0 below show that geometry and fill
    // keep separate axes; a shared value would fail one of the two checks.
    page->geometryAxisCombo(1)->setCurrentIndex(1);
    dialog.okButton()->click();
    QCOMPARE(h.display->geoStyleAxis(), 1);
    QCOMPARE(h.display->fillStyleAxis(), 0);
}

void TstPdmvCrossPlotConfigDlg::layerFilterText()
{
    PdmvTstCrossPlotHost h;
    QString error;
    QVERIFY2(showPair(&h, false, &error), qPrintable(error));
    PdmvMultiCrossPlotDisplayConfigDlg dialog(h.display.get());
    PdmvMultiCrossPlotStyleWidget *page = dialog.stylePage();
    QVERIFY(page->layerFilterEdit()->isHidden());
    page->fillButton(3)->setChecked(true);
    QVERIFY(!page->layerFilterEdit()->isHidden());
    QCOMPARE(page->layerFilterEdit()->text(), QStringLiteral("Todos os tipos"));
    // Italic tells the placeholder text from a real list of types; the font goes back to upright
    // once a filter is set.
    QVERIFY(page->layerFilterEdit()->font().italic());
    // Types the project does not know are named in the tip.
    page->setLayerFilter({QStringLiteral("Zonas"), QStringLiteral("Formações")});
    // A QSet has no fixed order, so the page has to sort the names to show a stable text: given
    // Zonas and Formações, it lists Formações first.
    QCOMPARE(page->layerFilterEdit()->text(), QStringLiteral("Formações; Zonas"));
    QVERIFY(!page->layerFilterEdit()->font().italic());
    // This project has wells but no layers, so both types count as unknown. Only the beginning is
    // compared, which leaves the rest of the tip free.
    QVERIFY(page->layerFilterEdit()->toolTip().startsWith(
        QStringLiteral("Atenção! Os seguintes tipos selecionados não existem mais no projeto:\n- Formações\n- Zonas")));
    dialog.okButton()->click();
    QCOMPARE(h.display->fillStyleType(), 3);
    // Unknown types are warned about but still stored; applying must not drop them from the
    // filter.
    QCOMPARE(h.display->layerTypeFilter(), (QSet<QString>{QStringLiteral("Zonas"), QStringLiteral("Formações")}));
    // Another fill clears the filter; coming back restores the display's types.
    PdmvMultiCrossPlotDisplayConfigDlg again(h.display.get());
    QCOMPARE(again.stylePage()->layerFilter(), h.display->layerTypeFilter());
    again.stylePage()->fillButton(1)->setChecked(true);
    QVERIFY(again.stylePage()->layerFilter().isEmpty());
    again.stylePage()->fillButton(3)->setChecked(true);
    QCOMPARE(again.stylePage()->layerFilter(), h.display->layerTypeFilter());
}

void TstPdmvCrossPlotConfigDlg::editingTheLayerFilter_data()
{
    QTest::addColumn<QStringList>("answer");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("filter");
    QTest::addColumn<bool>("changed");
    QTest::newRow("a subset") << QStringList{"Zonas"} << true << QStringList{"Zonas"} << true;
    // The catalogue has just these two types, so choosing both is stored as the empty filter. The
    // page started with that, hence no change.
    QTest::newRow("every type is no filter") << QStringList{"Zonas", "Formações"} << true << QStringList() << false;
    // An accepted but empty choice is not taken as a filter that lets nothing through.
    QTest::newRow("nothing chosen changes nothing") << QStringList() << true << QStringList() << false;
    // The chooser fills its output even here, so the page has to look at the returned value before
    // using the set.
    QTest::newRow("cancelled") << QStringList{"Zonas"} << false << QStringList() << false;
}

void TstPdmvCrossPlotConfigDlg::editingTheLayerFilter()
{
    QFETCH(QStringList, answer);
    QFETCH(bool, accepted);
    QFETCH(QStringList, filter);
    QFETCH(bool, changed);
    // Declared before the host, so the catalogue whose layers the display receives is destroyed
    // after it.
    MarkerTestProject catalogue;
    QVERIFY2(catalogue.ok, qPrintable(catalogue.message));
    catalogue.layer(QStringLiteral("L1"), QStringLiteral("Zonas"), 1000, 1100);
    catalogue.layer(QStringLiteral("L2"), QStringLiteral("Formações"), 1100, 1200);
    PdmvTstCrossPlotHost withLayers;
    QString error;
    // build() is not used here, because the display must be created with the catalogue's layers.
    // reset() makes the host its owner. It holds no curves, which the style page does not need.
    withLayers.display.reset(withLayers.host.graphic.createMultiCrossPlotDisplay(
        0, withLayers.model.dm.get(), catalogue.layers(), &withLayers.model.lithologies, withLayers.project, &error));
    QVERIFY2(withLayers.display, qPrintable(error));
    QSet<QString> offered;
    // The chooser belongs to the class, not to one page, and stays set until replaced. The lambda
    // refers to locals of this test, so it must not outlive the call.
    PdmvMultiCrossPlotStyleWidget::setTypeChooser(
        [&](QWidget *, PdmLayerManager *, const QSet<QString> &initial, QSet<QString> *chosen) {
            offered = initial;
            *chosen = QSet<QString>(answer.cbegin(), answer.cend());
            return accepted;
        });
    PdmvMultiCrossPlotDisplayConfigDlg dialog(withLayers.display.get());
    PdmvMultiCrossPlotStyleWidget *page = dialog.stylePage();
    // Chosen before the spy exists, so that only the layer button's effect is counted.
    page->fillButton(3)->setChecked(true);
    QSignalSpy fields(page, &PdmvMultiCrossPlotDisplayConfigWidget::fieldChanged);
    page->layerFilterButton()->click();
    // Reset ahead of the checks, since a failing check returns at once and would leave the chooser
    // pointing at dead locals.
    PdmvMultiCrossPlotStyleWidget::setTypeChooser({});
    // With no filter the dialog starts with every type.
    QCOMPARE(offered, (QSet<QString>{QStringLiteral("Zonas"), QStringLiteral("Formações")}));
    QCOMPARE(page->layerFilter(), QSet<QString>(filter.cbegin(), filter.cend()));
    QCOMPARE(fields.count() > 0, changed);
    QCOMPARE(page->layerFilterEdit()->font().italic(), filter.isEmpty());
}

void TstPdmvCrossPlotConfigDlg::regressionLine()
{
    PdmvTstCrossPlotHost h;
    QString error;
    QVERIFY2(showPair(&h, false, &error), qPrintable(error));
    PdmvMultiCrossPlotDisplayConfigDlg dialog(h.display.get());
    dialog.regressionPage()->drawLineCheck()->setChecked(true);
    QVERIFY(!h.display->isLinearRegressionVisible());
    dialog.okButton()->click();
    QVERIFY(h.display->isLinearRegressionVisible());
    // The points (70, 2.3), (60, 2.2) and (80, 2.5) are enough for a line; by least squares its
    // slope is 0.015. The test asks only that some title text appears, not for these figures.
    QVERIFY(!QString::fromStdString(h.display->linearTitleArea()->text()).isEmpty());
}

void TstPdmvCrossPlotConfigDlg::cancelKeepsPenAndFont()
{
    PdmvTstCrossPlotHost h;
    QString error;
    QVERIFY2(showPair(&h, false, &error), qPrintable(error));
    // The addresses are kept to check that the very same objects are in use afterwards, not equal
    // copies.
    SgPen *pen = h.display->linearRegression()->style()->pen();
    SgFont *font = h.display->linearTitleArea()->style()->font();
    QVERIFY(pen && font);
    const double width = pen->width();
    {
        // The inner block destroys the dialog before the checks, so they cover its destructor as
        // well as Cancel.
        PdmvMultiCrossPlotDisplayConfigDlg dialog(h.display.get());
        SgStyleEditionWgt *editor = dialog.regressionPage()->styleEditor();
        // The editor must work on a pen of its own; if it shared the display's, the width would be
        // 2 larger in the last check.
        editor->style()->pen()->setWidth(width + 2, MM);
        dialog.cancelButton()->click();
    }
    // Identity is compared before the width is read, so that pen is known to be the object still
    // in use.
    QCOMPARE(h.display->linearRegression()->style()->pen(), pen);
    QCOMPARE(h.display->linearTitleArea()->style()->font(), font);
    QCOMPARE(pen->width(), width);
}

void TstPdmvCrossPlotConfigDlg::appliedMarkerIsDrawn_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    // typed uses the decimal comma and value is the same number for the chart: "2,35" must end up
    // at 2.35.
    QTest::newRow("Aplicar, between grid lines") << false << QStringLiteral("2,35") << 2.35;
    QTest::newRow("Ok, on a grid line") << true << QStringLiteral("2,4") << 2.4;
}

// A horizontal line typed with a decimal comma shows on the drawn chart along its whole row, over
// the grid lines it crosses or lies on.
void TstPdmvCrossPlotConfigDlg::appliedMarkerIsDrawn()
{
    QFETCH(bool, ok);
    QFETCH(QString, typed);
    QFETCH(double, value);
    PdmvTstCrossPlotHost h;
    QString error;
    QVERIFY2(showPair(&h, false, &error), qPrintable(error));
    h.host.canvas.resize(400, 300);
    h.host.canvas.show();
    // Size, layout and pending events have to be settled before toPixels() and the grab, or the
    // pixel positions would belong to another layout.
    h.host.graphic.relayout();
    QApplication::processEvents();
    PdmvMultiCrossPlotDisplayConfigDlg dialog(h.display.get());
    auto *page = qobject_cast<PdmvAxeMarkerConfigWidget *>(dialog.markerPage());
    QVERIFY(page);
    QTreeWidgetItem *horizontal = page->tree()->topLevelItem(0);
    QCOMPARE(horizontal->text(0), QStringLiteral("Marcadores Horizontais"));
    // The horizontal group is made both the current and the only selected item, so the add button
    // has one clear target.
    page->tree()->clearSelection();
    page->tree()->setCurrentItem(horizontal);
    horizontal->setSelected(true);
    page->findChild<QToolButton *>(QStringLiteral("addUserMarkerBtn"))->click();
    auto *position = page->findChild<QLineEdit *>(QStringLiteral("markerStartPosLed"));
    position->clear();
    // Typed key by key after clearing, because setText() does not emit textEdited() and skips the
    // validator that real typing passes through.
    QTest::keyClicks(position, typed);
    if (ok)
        dialog.okButton()->click();
    else
        dialog.applyButton()->click();
    QCOMPARE(h.display->hAxeMarkerList()->count(), 1);
    QApplication::processEvents();
    const QImage image = h.host.canvas.grab().toImage();
    int height = 0;
    h.host.graphic.graphic()->painter()->deviceSize(nullptr, &height);
    const QPoint left = h.display->toPixels(65, value).toPoint(), right = h.display->toPixels(75, value).toPoint();
    // The chart counts rows from the bottom and the image from the top. With a height of 300 and a
    // y of 100 the image row is 300 - 1 - 100 = 199. Both points share one value, so left.y()
    // serves for the whole line.
    const int row = height - 1 - left.y();
    // Every column between the two points is dark on the marker's row, within a pixel.
    int dark = 0, columns = 0;
    // A column counts once at most: the break leaves the three-row search at the first dark pixel,
    // which allows for rounding by one row.
    for (int x = left.x(); x <= right.x(); ++x, ++columns)
        for (int dy = -1; dy <= 1; ++dy) {
            const QColor c = image.pixelColor(x, row + dy);
            // All three channels must be below 110, so a bright colour or a light grid line does
            // not pass for the marker.
            if (c.red() < 110 && c.green() < 110 && c.blue() < 110) {
                ++dark;
                break;
            }
        }
    // Without this an empty range would give 0 dark of 0 columns and pass.
    QVERIFY(columns > 10);
    QCOMPARE(dark, columns);
}

// The generated main creates the QApplication that the widgets need and then runs the slots.
QTEST_MAIN(TstPdmvCrossPlotConfigDlg)
#include "tst_pdmvCrossPlotConfigDlg.moc"
