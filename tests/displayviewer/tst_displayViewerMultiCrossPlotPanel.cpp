// The cross-plot data panel: the series table (rows following the display, headers with the
// work units, curve-group names in the text only on demand and always in the tips), adding,
// replacing and removing series with their warnings, the axis units from the header menu (both
// axes for duplicated samples), the legend shown only while the points are filled by layer or
// lithology, and the add/replace dialog (only plottable curves offered, the other axis following,
// the dimension row, the texts of a missing choice).
#include "crossPlotViewerFixture.h"
#include "englishSession.h"
#include "modalAnswerer.h"
#include "zornaTestUnits.h"

#include "displayViewerMultiCrossPlotAddSeriesDlg.h"
#include "displayViewerMultiCrossPlotLegendTableModel.h"
#include "displayViewerMultiCrossPlotPanelWidget.h"
#include "displayViewerMultiCrossPlotSeriesTableModel.h"
#include "displayViewerMultiCrossPlotWidget.h"

#include "lithologyManager.h"
#include "pdmInit.h"
#include "pdmvInit.h"
#include "pdmvMultiCrossPlotDataSrc.h"
#include "pdmvMultiCrossPlotDisplay.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <memory>

namespace {
// The texts come in item order, so comparing the result with a list checks the order of the
// entries as well as their presence. An empty combo gives an empty list.
QStringList comboTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}
} // namespace

// QtTest calls init() and cleanup() around each data row, so no test sees the curves or series of
// another. The viewers and dialogs are locals of the test functions and are gone before cleanup()
// releases the fixture whose root and data manager they were given. Keep it so: a viewer stored in
// a member would outlive them.
class TstDisplayViewerMultiCrossPlotPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void seriesRowsFollowTheDisplay();
    void seriesCells();
    void removeAndReplaceNeedRows();
    void headerMenuSetsUnits_data();
    void headerMenuSetsUnits();
    void legendOnlyForLayersOrLithologies_data();
    void legendOnlyForLayersOrLithologies();
    void legendLithologiesAsShown_data();
    void legendLithologiesAsShown();
    void dialogOffersPlottableCurves();
    void dialogAxesFollow();
    void dialogMissingChoice_data();
    void dialogMissingChoice();
    void dialogAddsAndReplaces();

private:
    // The kind decides how the curves become series: 0 takes them as X and Y of a pair, so two
    // curves give one row; 1 plots a curve against its index, so each curve gives its own row; 2
    // is the duplicated samples plot, where one curve is chosen for both axes.
    std::unique_ptr<DisplayViewerMultiCrossPlotWidget> viewer(int kind, const QList<PdmSharedConstWorkCurve> &curves);

    std::unique_ptr<CrossPlotViewerFixture> m_f;
};

void TstDisplayViewerMultiCrossPlotPanel::initTestCase()
{
    PdmRegisterIdMetaType();
    QString error;
    // QVERIFY2 returns at the first failure, so PdmvInit is not tried without the units. A failure
    // in initTestCase() also makes QtTest skip the tests, which would otherwise fail with less
    // telling messages.
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error), qPrintable(error));
}

void TstDisplayViewerMultiCrossPlotPanel::init()
{
    m_f = std::make_unique<CrossPlotViewerFixture>();
}

void TstDisplayViewerMultiCrossPlotPanel::cleanup()
{
    m_f.reset();
}

std::unique_ptr<DisplayViewerMultiCrossPlotWidget>
TstDisplayViewerMultiCrossPlotPanel::viewer(int kind, const QList<PdmSharedConstWorkCurve> &curves)
{
    // The optional pointers are all null here, the lithology manager among them. A test that needs
    // lithologies has to build its viewer itself, as legendLithologiesAsShown() does.
    auto made = std::make_unique<DisplayViewerMultiCrossPlotWidget>(kind, curves, QVariantMap(), m_f->root, m_f->dm,
                                                                    nullptr, nullptr, nullptr, nullptr);
    // The tests go straight to sidePanel(), so the panel is opened here. The viewer window itself
    // is not shown: a test that asks isVisible() must call show() first.
    made->showSidePanel();
    return made;
}

void TstDisplayViewerMultiCrossPlotPanel::seriesRowsFollowTheDisplay()
{
    const auto v = viewer(1, {m_f->work(0, "RHOB")});
    DisplayViewerMultiCrossPlotPanelWidget *panel = v->sidePanel();
    DisplayViewerMultiCrossPlotSeriesTableModel *model = panel->seriesModel();
    // The testers stay attached to the models for the whole test and recheck them at each change
    // signal, so a wrong row insertion or removal fails the test even where no line below looks at
    // it.
    QAbstractItemModelTester seriesTester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester legendTester(panel->legendModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model->rowCount(), 1);
    QStringList messages;
    QVERIFY(v->addData({m_f->work(1, "RHOB"), m_f->work(2, "RHOB")}, &messages, false));
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(model->dataSourceAt(2), v->display()->dataSources().at(2));
    // Row 3 is one past the last of three rows, and -1 is the row of an invalid index. Both must
    // give null rather than read outside the list.
    QVERIFY(!model->dataSourceAt(3));
    QVERIFY(!model->dataSourceAt(-1));
    // The rows are W1, W2, W3; taking out the middle one moves W3 up to row 1, which the text of
    // that cell confirms.
    v->display()->removeDataSrcs({v->display()->dataSources().at(1)});
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->index(1, 1).data().toString(), QStringLiteral("W3:RHOB"));
    // Fill 3 colours by layer, one of the two fills with a legend, so the clearing below is
    // checked with the legend in use and not only for the series table.
    v->display()->setPointStyling(1, 3, 0, 0, {});
    v->clearData();
    QCOMPARE(model->rowCount(), 0);
    QCOMPARE(panel->legendModel()->rowCount(), 0);
}

void TstDisplayViewerMultiCrossPlotPanel::seriesCells()
{
    // The first curve becomes X and the second Y, both in the single row 0.
    const auto v = viewer(0, {m_f->work(0, "RHOB"), m_f->work(0, "NPHI")});
    DisplayViewerMultiCrossPlotPanelWidget *panel = v->sidePanel();
    DisplayViewerMultiCrossPlotSeriesTableModel *model = panel->seriesModel();
    QCOMPARE(model->columnCount(), 3);
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Estilo"));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(),
             QStringLiteral("Eixo X\n(%1)").arg(Unit(QStringLiteral("g/cm3")).symbol()));
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(),
             QStringLiteral("Eixo Y\n(%1)").arg(Unit(QStringLiteral("m3/m3")).symbol()));
    QVERIFY(!model->headerData(1, Qt::Vertical).isValid());
    QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("W1:RHOB"));
    QCOMPARE(model->index(0, 1).data(Qt::ToolTipRole).toString(), QStringLiteral("W1:RUN1:RHOB"));
    // The style cell hands its content over as text under Qt::UserRole and has nothing for
    // DisplayRole, so the name of a style never appears as cell text.
    const QString style = model->index(0, 0).data(Qt::UserRole).toString();
    QVERIFY2(style.contains(QStringLiteral("return")), qPrintable(style));
    QVERIFY(!model->index(0, 0).data(Qt::DisplayRole).isValid());
    // The button shows the group names in the text; the tips have them always.
    panel->showCurveGroupNameButton()->click();
    QCOMPARE(model->index(0, 2).data().toString(), QStringLiteral("W1:RUN1:NPHI"));
    QCOMPARE(model->index(0, 2).data(Qt::ToolTipRole).toString(), QStringLiteral("W1:RUN1:NPHI"));
    // Swapping exchanges the columns.
    v->swapAxes();
    // The group names are still switched on from the click above, so the X column reads
    // W1:RUN1:NPHI and not W1:NPHI.
    QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("W1:RUN1:NPHI"));
    QVERIFY(model->headerData(1, Qt::Horizontal).toString().startsWith(QStringLiteral("Eixo X\n(")));
}

void TstDisplayViewerMultiCrossPlotPanel::removeAndReplaceNeedRows()
{
    const auto v = viewer(1, {m_f->work(0, "RHOB"), m_f->work(1, "RHOB")});
    DisplayViewerMultiCrossPlotPanelWidget *panel = v->sidePanel();
    {
        // The block ends this answerer before the next one starts, so each list holds just the
        // boxes of its own step. The texts are compared in order: first the refusal to remove,
        // then the refusal to replace.
        ModalAnswerer answerer;
        panel->removeSeries();
        panel->openEditSeriesDlg();
        QCOMPARE(answerer.texts,
                 (QStringList{QStringLiteral("Nenhum dado selecionado.\nSelecione na tabela os dados que deseja remover do gráfico."),
                              QStringLiteral("Para substituir dados do gráfico, selecione exatamente 1 linha da tabela.")}));
    }
    // Two rows are now selected. Removing would accept them, but replacing needs exactly one, so
    // it warns again.
    panel->seriesTable()->selectAll();
    {
        ModalAnswerer answerer;
        panel->openEditSeriesDlg();
        QCOMPARE(answerer.titles, QStringList{QStringLiteral("Aviso")});
    }
    // selectRow() drops the selection of all rows; the next check makes sure that a single source
    // is left in it before anything is removed.
    panel->seriesTable()->selectRow(1);
    QCOMPARE(panel->selectedSeries(), QList<PdmvMultiCrossPlotDataSrc *>{v->display()->dataSources().at(1)});
    ModalAnswerer answerer;
    panel->removeSeries();
    // With a row selected the removal asks for no confirmation.
    QVERIFY(answerer.titles.isEmpty());
    QCOMPARE(v->display()->dataSources().size(), 1);
    QCOMPARE(panel->seriesModel()->rowCount(), 1);
}

void TstDisplayViewerMultiCrossPlotPanel::headerMenuSetsUnits_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("unit");
    // x and y are the units expected on the two axes afterwards, so a row also covers the axis
    // that must not change: "Y of a pair" puts % on Y and still expects g/cm3 on X.
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::newRow("X of a pair") << 0 << 1 << "kg/m3" << "kg/m3" << "m3/m3";
    QTest::newRow("Y of a pair") << 0 << 2 << "%" << "g/cm3" << "%";
    QTest::newRow("the style column opens nothing") << 0 << 0 << "kg/m3" << "g/cm3" << "m3/m3";
    QTest::newRow("duplicated samples set both") << 2 << 1 << "kg/m3" << "kg/m3" << "kg/m3";
}

void TstDisplayViewerMultiCrossPlotPanel::headerMenuSetsUnits()
{
    QFETCH(int, kind);
    QFETCH(int, column);
    QFETCH(QString, unit);
    QFETCH(QString, x);
    QFETCH(QString, y);
    const QList<PdmSharedConstWorkCurve> curves =
        kind == 0 ? QList<PdmSharedConstWorkCurve>{m_f->work(0, "RHOB"), m_f->work(0, "NPHI")}
                  : QList<PdmSharedConstWorkCurve>();
    const auto v = viewer(kind, curves);
    // Kind 2 starts here without curves to take units from, so both axes are given g/cm3 first.
    // The later change to kg/m3 then has a compatible unit to start from and is visible on both.
    if (kind == 2)
        QVERIFY(v->display()->setWorkUnits(Unit(QStringLiteral("g/cm3")), Unit(QStringLiteral("g/cm3")), nullptr, false));
    DisplayViewerMultiCrossPlotPanelWidget *panel = v->sidePanel();
    // prepareHeaderMenu() remembers the column that changeWorkUnit() acts on, so it has to come
    // first. For the style column it returns false and leaves headerColumn() at -1; the unit
    // change after it then does nothing and raises no warning.
    QCOMPARE(panel->prepareHeaderMenu(column), column == 1 || column == 2);
    QCOMPARE(panel->headerColumn(), column == 0 ? -1 : column);
    ModalAnswerer answerer;
    panel->changeWorkUnit(Unit(unit));
    QVERIFY(answerer.titles.isEmpty());
    QCOMPARE(v->display()->workUnitX().symbol(), Unit(x).symbol());
    if (kind != 2 || column != 0)
        QCOMPARE(v->display()->workUnitY().symbol(), Unit(y).symbol());
}

void TstDisplayViewerMultiCrossPlotPanel::legendOnlyForLayersOrLithologies_data()
{
    QTest::addColumn<int>("fill");
    // An empty title stands for a fill without legend: the test derives the expected visibility of
    // the label and the table from it.
    QTest::addColumn<QString>("title");
    QTest::newRow("per item") << 0 << "";
    QTest::newRow("per well") << 1 << "";
    QTest::newRow("layers") << 3 << "Legenda (camadas):";
    QTest::newRow("lithologies") << 4 << "Legenda (litologias):";
}

void TstDisplayViewerMultiCrossPlotPanel::legendOnlyForLayersOrLithologies()
{
    QFETCH(int, fill);
    QFETCH(QString, title);
    const auto v = viewer(1, {m_f->work(0, "RHOB")});
    // A child widget counts as visible only when its window is shown. Without this call the checks
    // for a hidden legend would pass for the wrong reason and those for a shown one would fail.
    v->show();
    DisplayViewerMultiCrossPlotPanelWidget *panel = v->sidePanel();
    // The legend starts hidden, so for layers and lithologies the checks below prove that
    // setPointStyling() brings it up.
    QVERIFY(!panel->legendLabel()->isVisible());
    QVERIFY(!panel->legendTable()->isVisible());
    v->display()->setPointStyling(0, fill, 0, 0, {});
    QCOMPARE(panel->legendModel()->title(), title);
    QCOMPARE(panel->legendLabel()->text(), title);
    QCOMPARE(panel->legendLabel()->isVisible(), !title.isEmpty());
    QCOMPARE(panel->legendTable()->isVisible(), !title.isEmpty());
    QCOMPARE(panel->legendModel()->columnCount(), 2);
    // viewer() passes no lithology manager, so even the lithology fill has no name to show. An
    // invalid index also returns an invalid variant, so the check holds whether the row is missing
    // or blank.
    QVERIFY(!panel->legendModel()->index(0, 1).data().isValid());
}

void TstDisplayViewerMultiCrossPlotPanel::legendLithologiesAsShown_data()
{
    QTest::addColumn<bool>("english");
    // The same four lithologies come in a different order per language. By id it is 1, 7, 4, 8 in
    // Portuguese and 7, 8, 1, 4 in English, where Calcário becomes Limestone and moves to the
    // front. "Meu" is the user's own name and is not translated; only the parent in its tip is.
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QString>("userTip");
    QTest::newRow("Portuguese") << false << QStringList{"Arenito", "Calcário", "Folhelho", "Meu"} << "Arenito:Meu";
    QTest::newRow("English") << true << QStringList{"Limestone", "Meu", "Sandstone", "Shale"} << "Sandstone:Meu";
}

// The lithology legend names the shipped lithologies in the interface language and is ordered by
// the names it shows; a user's lithology under a shipped one shows its parent as the parent shows.
void TstDisplayViewerMultiCrossPlotPanel::legendLithologiesAsShown()
{
    QFETCH(bool, english);
    QFETCH(QStringList, order);
    QFETCH(QString, userTip);
    // Declared before the viewer that gets its address, so it is destroyed after it.
    LithologyManager lithologies(m_f->dm);
    // Each key repeats the id of its lithology, and the second argument is the parent's id, -1 for
    // none. Lithology 8 lies under 1 and its stored name includes the parent, "Arenito:Meu"; the
    // legend shows only the last part and leaves the full path to the tip.
    lithologies.setLithologies(QMap<int, Lithology>{
        {1, Lithology(1, -1, QStringLiteral("Arenito"), QStringLiteral("Ar"), QString(), Qt::yellow)},
        {4, Lithology(4, -1, QStringLiteral("Folhelho"), QStringLiteral("Fo"), QString(), Qt::darkGreen)},
        {7, Lithology(7, -1, QStringLiteral("Calcário"), QStringLiteral("Ca"), QString(), Qt::blue)},
        {8, Lithology(8, 1, QStringLiteral("Arenito:Meu"), QStringLiteral("ArM"), QString(), Qt::red)}});
    // W1's lithology profile: one interval of each over the depths of RUN1.
    const PdmSharedCurveGroup lito = m_f->dm->createShared(new PdmCurveGroup(QStringLiteral("LITO")));
    // The plain pointer is kept next to the shared one because topVector() and baseVector() are
    // needed further down, and the shared pointer is typed as the general PdmIndex.
    auto *raw = new PdmIntervalIndex(QStringLiteral("INTERVALO"), m_f->dm);
    raw->setUnit(Unit(QStringLiteral("m")));
    const PdmSharedIndex index = m_f->dm->createShared<PdmIndex>(raw);
    index->loadData(nullptr);
    lito->setIndex(index, lito);
    m_f->wells.at(0)->addCurveGroup(PdmCurveGroupHandle(lito), m_f->wells.at(0));
    // The four rows must exist before the loop, since replace() overwrites existing positions and
    // does not append.
    lito->addRows(0, 4, 0.0, QString());
    // Each base is the next top, so the intervals cover 1000 to 1010 without gaps; the last is 4
    // long, the others 2.
    const double tops[] = {1000, 1002, 1004, 1006}, bases[] = {1002, 1004, 1006, 1010};
    for (int i = 0; i < 4; ++i) {
        raw->topVector()->replace(i, tops[i]);
        raw->baseVector()->replace(i, bases[i]);
    }
    // The values are the lithology ids from the map above, one per interval, so each of the four
    // has to appear in the legend. The semantic with the internal code tag marks the curve as a
    // lithology profile.
    m_f->numeric(lito, QStringLiteral("LITOLOGIA"), QString(), {1, 4, 7, 8})
        ->setSemantic(m_f->semantic(QStringLiteral("Litologia"), lithologyInternalCodeTag()));

    // The session starts before the viewer is built and, being declared earlier, ends after it, so
    // the viewer lives in one language throughout. The Portuguese row needs no session.
    std::unique_ptr<EnglishSession> session(english ? new EnglishSession : nullptr);
    DisplayViewerMultiCrossPlotWidget v(1, {m_f->work(0, "RHOB")}, QVariantMap(), m_f->root, m_f->dm, nullptr,
                                        &lithologies, nullptr);
    v.showSidePanel();
    v.display()->setPointStyling(0, 4, 0, 0, {});
    // The rows are read through the table's own model, so they come in the order the user sees.
    const QAbstractItemModel *legend = v.sidePanel()->legendTable()->model();
    QStringList shown;
    QString tip;
    for (int row = 0; row < legend->rowCount(); ++row) {
        shown << legend->index(row, 1).data().toString();
        // The row of "Meu" depends on the language, 3 in Portuguese and 1 in English, so its tip
        // is found by the name. If the name is missing, the tip stays empty and the comparison
        // fails.
        if (shown.last() == QStringLiteral("Meu"))
            tip = legend->index(row, 1).data(Qt::ToolTipRole).toString();
    }
    QCOMPARE(shown, order);
    QCOMPARE(tip, userTip);
}

void TstDisplayViewerMultiCrossPlotPanel::dialogOffersPlottableCurves()
{
    const auto v = viewer(0, {});
    DisplayViewerMultiCrossPlotAddSeriesDlg dialog(m_f->root, m_f->dm, v->display());
    QCOMPARE(comboTexts(dialog.wellCombo(0)), (QStringList{"W1", "W2", "W3"}));
    // No well is chosen in advance, and each combo is enabled only once the one above it has a
    // choice: well, then curve group, then curve.
    QCOMPARE(dialog.wellCombo(0)->currentIndex(), -1);
    QVERIFY(!dialog.groupCombo(0)->isEnabled());
    QVERIFY(!dialog.curveCombo(0)->isEnabled());
    dialog.wellCombo(0)->setCurrentIndex(0);
    QCOMPARE(comboTexts(dialog.groupCombo(0)), (QStringList{"RUN1", "DEEP"}));
    QVERIFY(!dialog.curveCombo(0)->isEnabled());
    dialog.groupCombo(0)->setCurrentIndex(0);
    // The text curve is never offered; the others in name order.
    QCOMPARE(comboTexts(dialog.curveCombo(0)), (QStringList{"NPHI", "PERM", "RHOB"}));
    // isHidden() is asked instead of isVisible() because the dialog is never shown, which would
    // make isVisible() false for every widget in it.
    QVERIFY(dialog.dimensionCombo(0)->isHidden());
    // Entry 1 is PERM, the curve with two dimensions here. Going on to RHOB, entry 2, must hide
    // the dimension row again.
    dialog.curveCombo(0)->setCurrentIndex(1);
    QVERIFY(!dialog.dimensionCombo(0)->isHidden());
    QCOMPARE(dialog.dimensionCombo(0)->count(), 2);
    dialog.curveCombo(0)->setCurrentIndex(2);
    QVERIFY(dialog.dimensionCombo(0)->isHidden());
}

void TstDisplayViewerMultiCrossPlotPanel::dialogAxesFollow()
{
    const auto v = viewer(0, {});
    DisplayViewerMultiCrossPlotAddSeriesDlg dialog(m_f->root, m_f->dm, v->display());
    dialog.wellCombo(0)->setCurrentIndex(1);
    QCOMPARE(dialog.wellCombo(1)->currentText(), QStringLiteral("W2"));
    dialog.groupCombo(0)->setCurrentIndex(1);
    QCOMPARE(dialog.groupCombo(1)->currentText(), QStringLiteral("DEEP"));
    // Once the Y axis has its own well, X no longer leads it.
    dialog.wellCombo(1)->setCurrentIndex(2);
    dialog.wellCombo(0)->setCurrentIndex(0);
    QCOMPARE(dialog.wellCombo(1)->currentText(), QStringLiteral("W3"));
    // The new well W3 drops the DEEP taken over from X, so the group has to be chosen again.
    QCOMPARE(dialog.groupCombo(1)->currentIndex(), -1);
}

void TstDisplayViewerMultiCrossPlotPanel::dialogMissingChoice_data()
{
    QTest::addColumn<int>("kind");
    // Only a pair needs a box for Y. The other kinds take one curve, so the first box is then
    // titled as a plain curve choice and not as an axis.
    QTest::addColumn<bool>("yShown");
    QTest::addColumn<QString>("text");
    QTest::newRow("pair") << 0 << true << "Duas curvas devem ser selecionadas (uma para cada eixo do gráfico).";
    QTest::newRow("index") << 1 << false << "Selecione uma curva.";
    QTest::newRow("duplicated samples") << 2 << false << "Selecione uma curva.";
}

void TstDisplayViewerMultiCrossPlotPanel::dialogMissingChoice()
{
    QFETCH(int, kind);
    QFETCH(bool, yShown);
    QFETCH(QString, text);
    const auto v = viewer(kind, {});
    DisplayViewerMultiCrossPlotAddSeriesDlg dialog(m_f->root, m_f->dm, v->display());
    QCOMPARE(!dialog.axisBox(1)->isHidden(), yShown);
    QCOMPARE(dialog.axisBox(0)->title(), yShown ? QStringLiteral("Eixo X") : QStringLiteral("Selecione uma curva"));
    ModalAnswerer answerer;
    dialog.findChild<QPushButton *>(QStringLiteral("okBtn"))->click();
    QCOMPARE(answerer.texts, QStringList{text});
    // Rejected is also the value of result() before a dialog finishes, so this says that the click
    // did not accept the dialog, not that it closed it.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(v->display()->dataSources().isEmpty());
}

void TstDisplayViewerMultiCrossPlotPanel::dialogAddsAndReplaces()
{
    const auto v = viewer(0, {m_f->work(0, "RHOB"), m_f->work(0, "NPHI")});
    PdmvMultiCrossPlotDataSrc *source = v->display()->dataSources().first();
    DisplayViewerMultiCrossPlotAddSeriesDlg replace(m_f->root, m_f->dm, v->display());
    // Giving the dialog a source turns it from adding to replacing: the title changes and the
    // combos start with the curves of that source.
    replace.setDataSource(source);
    QCOMPARE(replace.windowTitle(), QStringLiteral("Substituir dados do gráfico"));
    QCOMPARE(replace.curveCombo(0)->currentText(), QStringLiteral("RHOB"));
    QCOMPARE(replace.curveCombo(1)->currentText(), QStringLiteral("NPHI"));
    // Only X moves to W2; its group and curve are chosen again below it. Y keeps W1:NPHI, so the
    // series becomes W2:RHOB against W1:NPHI.
    replace.wellCombo(0)->setCurrentIndex(1);
    replace.groupCombo(0)->setCurrentIndex(0);
    replace.curveCombo(0)->setCurrentIndex(replace.curveCombo(0)->findText(QStringLiteral("RHOB")));
    {
        ModalAnswerer answerer;
        replace.findChild<QPushButton *>(QStringLiteral("okBtn"))->click();
        QVERIFY2(answerer.texts.isEmpty(), qPrintable(answerer.texts.join(QLatin1Char('|'))));
    }
    QCOMPARE(replace.result(), int(QDialog::Accepted));
    // The same source object stays in the display with new curves, so pointers to it held
    // elsewhere remain valid through a replacement.
    QCOMPARE(v->display()->dataSources(), QList<PdmvMultiCrossPlotDataSrc *>{source});
    QCOMPARE(source->curves().first()->well(), m_f->wells.at(1));
    QCOMPARE(v->sidePanel()->seriesModel()->index(0, 1).data().toString(), QStringLiteral("W2:RHOB"));
    // Adding the same pair again is refused and the dialog stays open.
    DisplayViewerMultiCrossPlotAddSeriesDlg again(m_f->root, m_f->dm, v->display());
    // This dialog gets no source and therefore adds. It is given the pair that the replacement has
    // just produced.
    again.wellCombo(0)->setCurrentIndex(1);
    again.groupCombo(0)->setCurrentIndex(0);
    again.curveCombo(0)->setCurrentIndex(again.curveCombo(0)->findText(QStringLiteral("RHOB")));
    // Y has followed X to W2 until now, so its well is set back to W1 explicitly; otherwise the
    // pair would be a new one and would be accepted.
    again.wellCombo(1)->setCurrentIndex(0);
    again.groupCombo(1)->setCurrentIndex(0);
    again.curveCombo(1)->setCurrentIndex(again.curveCombo(1)->findText(QStringLiteral("NPHI")));
    ModalAnswerer answerer;
    again.findChild<QPushButton *>(QStringLiteral("okBtn"))->click();
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("Aviso")});
    QVERIFY2(answerer.texts.first().contains(QStringLiteral("Estes dados já estão presentes no gráfico.")),
             qPrintable(answerer.texts.first()));
    QCOMPARE(again.result(), int(QDialog::Rejected));
    QCOMPARE(v->display()->dataSources().size(), 1);
}

// The class with Q_OBJECT is declared in this .cpp, so the moc file has to be included after it,
// or its meta-object code would be missing at link time.
QTEST_MAIN(TstDisplayViewerMultiCrossPlotPanel)
#include "tst_displayViewerMultiCrossPlotPanel.moc"
