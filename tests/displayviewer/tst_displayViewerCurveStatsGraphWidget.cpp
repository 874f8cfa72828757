// The histogram viewer over its histogram charts: one chart alone, tabs from
// two on with every chart in the tab of its own position, the title templates and their
// expansions, the normalised switch per chart, the saved state per chart, and a chart that
// cannot be made keeping its row's place.
#include "dialogScript.h"
#include "curveStatsViewerFixture.h"
#include "modalAnswerer.h"
#include "settingsSandbox.h"
#include "zornaTestUnits.h"

#include "displayViewerCurveStatsBaseData.h"
#include "displayViewerCurveStatsGraphWidget.h"
#include "displayViewerCurveStatsStyleDlg.h"
#include "pdmvAxeMarkerPage.h"
#include "goldenImage.h"
#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "sgAxe.h"
#include "sgPainter.h"
#include "sgPlotArea.h"
#include "sgTransformation.h"
#include "pdmvTaskManagerBase.h"
#include "sgGraphic.h"
#include "sgTextArea.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmvInit.h"
#include "pdmvStatsBinSizeDlg.h"
#include "pdmvStatsDisplay.h"
#include "sgVectorDataSrc.h"
#include "sgtZoomTask.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QFile>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <memory>

namespace {

typedef PdmxuCurveStatistics S;
typedef DisplayViewerCurveStatsGraphWidget G;

QList<PdmSharedCurve> tstGraphCurves(MarkerTestProject &p, const QStringList &specs)
{
    QList<PdmSharedCurve> curves;
    curveStatsTestGroup(p, p.w1, specs, &curves, 10);
    return curves;
}

QList<QWidget *> tstTabWidgets(G &viewer)
{
    QList<QWidget *> widgets;
    for (int i = 0; i < viewer.chartCount(); ++i)
        widgets << viewer.chartWidget(i);
    return widgets;
}

} // namespace

class TstDisplayViewerCurveStatsGraphWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
        QVERIFY(m_script.isValid());
    }

    // The shipped display script: the charts are the real histograms.
    void init()
    {
        QString message;
        QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
    }

    // Alone, then tabs: the chart shown so far takes the tab of its position, wherever the new
    // one goes; removing the current tab shows the previous one; one left drops the tabs.
    void tabs_data()
    {
        QTest::addColumn<int>("insertAt");
        QTest::newRow("appended") << 1;
        QTest::newRow("inserted before the one shown") << 0;
    }

    void tabs()
    {
        QFETCH(int, insertAt);
        MarkerTestProject p;
        const QList<PdmSharedCurve> curves = tstGraphCurves(p, {"GR:gAPI", "RHOB:g/cm3", "NPHI:v/v"});
        G viewer(p.project, &p.dm, p.markers.get(), nullptr, {curves.at(0)}, {});
        QCOMPARE(viewer.chartCount(), 1);
        QVERIFY(viewer.chart(0));
        QVERIFY(!viewer.isTabMode());
        QCOMPARE(viewer.chartWidget(0)->parentWidget(), &viewer);
        QWidget *first = viewer.chartWidget(0);
        DisplayViewerCurveStatsBaseData *data = viewer.statsData();
        data->insertStatistics(insertAt, curves.at(1), 0, S::CurveLimit, 0, {}, S::CurveLimit, 0, {}, Unit(), Unit(),
                               false);
        QVERIFY(viewer.isTabMode());
        QTabWidget *tabs = viewer.tabWidget();
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(viewer.chartWidget(insertAt == 0 ? 1 : 0), first);
        for (int i = 0; i < 2; ++i)
            QVERIFY(tabs->widget(i)->isAncestorOf(viewer.chartWidget(i)));
        QCOMPARE(tabs->tabText(insertAt), QStringLiteral("RHOB"));
        QCOMPARE(viewer.shownTitles(insertAt).value(3), QStringLiteral("RHOB (g/cm3)"));
        data->appendStatistics(curves.at(2), 0, S::CurveLimit, 0, {}, S::CurveLimit, 0, {}, Unit(), Unit(), false);
        QCOMPARE(tabs->count(), 3);
        tabs->setCurrentIndex(0);
        QWidget *second = viewer.chartWidget(1);
        data->removeStatistics({0});
        QCOMPARE(viewer.chartCount(), 2);
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(viewer.currentIndex(), 0);
        QCOMPARE(viewer.chartWidget(0), second);
        tabs->setCurrentIndex(1);
        data->removeStatistics({1});
        QVERIFY(!viewer.isTabMode());
        QCOMPARE(viewer.chartCount(), 1);
        QCOMPARE(viewer.chartWidget(0), second);
        QCOMPARE(second->parentWidget(), &viewer);
        QVERIFY(!tabs->isVisibleTo(&viewer));
        QCOMPARE(viewer.currentIndex(), 0);
    }

    // Removed rows come in a batch in any order: each chart goes with its own row.
    void batchRemoval()
    {
        MarkerTestProject p;
        const QList<PdmSharedCurve> curves = tstGraphCurves(p, {"A:m", "B:m", "C:m", "E:m"});
        G viewer(p.project, &p.dm, p.markers.get(), nullptr, curves, {});
        const QList<QWidget *> before = tstTabWidgets(viewer);
        DisplayViewerCurveStatsBaseData *data = viewer.statsData();
        data->beginUpdate();
        data->removeStatistics({2});
        data->removeStatistics({0});
        data->endUpdate();
        QCOMPARE(tstTabWidgets(viewer), (QList<QWidget *>{before.at(1), before.at(3)}));
        QCOMPARE(viewer.tabWidget()->tabText(1), QStringLiteral("E"));
        data->reorderStatistics({1, 0});
        QCOMPARE(tstTabWidgets(viewer), (QList<QWidget *>{before.at(3), before.at(1)}));
        QCOMPARE(viewer.tabWidget()->tabText(0), QStringLiteral("E"));
    }

    // "%default%" titles: the well, the interval only when not the whole curve, "Frequência"
    // or "Frequência normalizada" by the chart's own switch, and group, curve and unit.
    void titles()
    {
        MarkerTestProject p;
        const QList<PdmSharedCurve> curves = tstGraphCurves(p, {"GR:gAPI", "RHOB:g/cm3"});
        G viewer(p.project, &p.dm, p.markers.get(), nullptr, curves, {});
        QCOMPARE(viewer.shownTitles(0),
                 (QStringList{"W1", QString(), QStringLiteral("Frequência"), QStringLiteral("GR (gAPI)")}));
        QCOMPARE(viewer.property("className").toString(), QStringLiteral("DisplayViewerCurveStatsGraphWidget"));
        QCOMPARE(viewer.property("tip").toString(), QStringLiteral("Histograma das curvas: GR, RHOB.\nPoço: W1."));
        viewer.tabWidget()->setCurrentIndex(1);
        viewer.normalizedAction()->trigger();
        QVERIFY(viewer.isNormalized(1));
        QVERIFY(!viewer.isNormalized(0));
        QCOMPARE(viewer.shownTitles(1).value(2), QStringLiteral("Frequência normalizada"));
        QCOMPARE(viewer.shownTitles(0).value(2), QStringLiteral("Frequência"));
        viewer.tabWidget()->setCurrentIndex(0);
        QVERIFY(!viewer.normalizedAction()->isChecked());
        viewer.tabWidget()->setCurrentIndex(1);
        QVERIFY(viewer.normalizedAction()->isChecked());
        viewer.statsData()->setInterval(0, S::UserLimit, 1020.0, {}, S::UserLimit, 1050.0, {});
        QVERIFY(viewer.shownTitles(0).value(1).startsWith(QStringLiteral("Intervalo: ")));
        viewer.setTitleTemplate(1, G::Title, QStringLiteral("%name%!"));
        QCOMPARE(viewer.shownTitles(1).value(0), QStringLiteral("RHOB!"));
        QCOMPARE(viewer.titleText(1, G::Title, false), QStringLiteral("%name%!"));
        QCOMPARE(viewer.shownTitles(0).value(0), QStringLiteral("W1"));
    }

    // The histogram of 1..10 in 4 bars as the viewer paints it: equal bins of 2.25 from 1 hold
    // {1,2,3}, {4,5}, {6,7} and {8,9,10} (the last edge in the last bar): bars of 3, 2, 2 and 3
    // in the series colour at each bin's centre, with the well as title and the axis titles.
    void renderedHistogram_data()
    {
        QTest::addColumn<bool>("normalized");
        QTest::addColumn<QString>("vTitle");
        QTest::addColumn<QString>("golden");
        QTest::newRow("counts") << false << QStringLiteral("Frequência") << QStringLiteral("statsViewerHistogram.png");
        QTest::newRow("normalised") << true << QStringLiteral("Frequência normalizada")
                                    << QStringLiteral("statsViewerHistogramNormalized.png");
    }

    void renderedHistogram()
    {
        QFETCH(bool, normalized);
        QFETCH(QString, vTitle);
        QFETCH(QString, golden);
        MarkerTestProject p;
        const QList<PdmSharedCurve> curves = tstGraphCurves(p, {"GR:gAPI"});
        G viewer(p.project, &p.dm, p.markers.get(), nullptr, curves, {});
        PdmvStatsDisplay *chart = viewer.statsChart(0);
        QVERIFY(chart);
        if (normalized)
            viewer.normalizedAction()->trigger();
        QCOMPARE(viewer.shownTitles(0), (QStringList{"W1", QString(), vTitle, QStringLiteral("GR (gAPI)")}));
        chart->setBinning(4, 0.0, true, 0.0);
        chart->reset();
        PdmvGraphic *host = chart->host();
        QVERIFY(host);
        auto *canvas = qobject_cast<PdmvCanvas *>(viewer.chartWidget(0));
        QVERIFY(canvas);
        host->graphic()->painter()->setResolution(96, 96);
        viewer.resize(640, 480);
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        host->relayout();
        canvas->setFullRepaint(true);
        canvas->repaint();
        SgPainter *painter = host->graphic()->painter();
        QVERIFY(painter->screenImage());
        const QImage image = painter->screenImage()->convertToFormat(QImage::Format_RGB32);
        // Bin edges and counts from the chart's source; the bin centres through the axis mapping.
        std::vector<double> edges, counts;
        for (int i = 0; i < chart->dataSource()->count(); ++i) {
            double x = 0, y = 0;
            chart->dataSource()->values(i, &x, &y);
            edges.push_back(x);
            counts.push_back(y);
        }
        QCOMPARE(int(edges.size()), 5);
        const double total = normalized ? 10.0 : 1.0;
        const std::vector<double> expected{3, 2, 2, 3};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(counts[size_t(i)] * total, expected[size_t(i)]);
        int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        chart->plotArea()->transformation()->deviceRect(&x1, &x2, &y1, &y2);
        double w1 = 0, w2 = 0;
        chart->hAxe()->limits(&w1, &w2);
        QVERIFY(w2 > w1);
        const QRgb fill = qRgb(0, 0, 255);
        std::vector<int> heights;
        for (int i = 0; i < 4; ++i) {
            const double mid = (edges[size_t(i)] + edges[size_t(i) + 1]) / 2;
            // Beside the centre: the median marker crosses the middle of the range.
            const int x = x1 + int((mid - w1) / (w2 - w1) * (x2 - x1)) + 5;
            int column = 0;
            for (int y = 0; y < image.height(); ++y)
                column += image.pixel(x, y) == fill;
            heights.push_back(column);
        }
        QVERIFY2(heights[0] > 20, qPrintable(QString::number(heights[0])));
        // 3:2 within a pixel or two.
        for (int i = 0; i < 4; ++i)
            QVERIFY2(qAbs(heights[size_t(i)] * 3 - heights[0] * int(expected[size_t(i)])) <= 6,
                     qPrintable(QStringLiteral("bar %1: %2 of %3").arg(i).arg(heights[size_t(i)]).arg(heights[0])));
        QString message;
        QVERIFY2(ZornaTest::compareWithGolden(image, QStringLiteral(ZORNA_TEST_DATA "/displayviewer/") + golden, &message),
                 qPrintable(message));
    }

    // Two charts of one curve save under occurrences 1 and 2 and read back in that order;
    // absent title keys keep "%default%", an empty title stays empty.
    void state()
    {
        MarkerTestProject p;
        const QList<PdmSharedCurve> curves = tstGraphCurves(p, {"GR:gAPI"});
        G viewer(p.project, &p.dm, p.markers.get(), nullptr, curves, {});
        viewer.statsData()->appendStatistics(curves.at(0), 0, S::UserLimit, 1010.0, {}, S::UserLimit, 1040.0, {}, Unit(),
                                             Unit(), false);
        viewer.setTitleTemplate(1, G::Subtitle, QStringLiteral("second"));
        viewer.setTitleTemplate(0, G::Title, QString());
        viewer.tabWidget()->setCurrentIndex(1);
        viewer.normalizedAction()->trigger();
        QVariantMap state;
        viewer.saveStateAttributes(state);
        const QString id = curves.at(0)->id().toString();
        const QString first = QStringLiteral("Histo%1_1_").arg(id);
        const QString second = QStringLiteral("Histo%1_2_").arg(id);
        QCOMPARE(state.value(first + QStringLiteral("Title0")).toString(), QString());
        QCOMPARE(state.value(first + QStringLiteral("Title1")).toString(), QStringLiteral("%default%"));
        QCOMPARE(state.value(second + QStringLiteral("Title1")).toString(), QStringLiteral("second"));
        QCOMPARE(state.value(second + QStringLiteral("Normalized")).toBool(), true);
        G restored(p.project, &p.dm, p.markers.get(), nullptr, curves, state);
        QCOMPARE(restored.chartCount(), 2);
        QCOMPARE(restored.titleText(1, G::Subtitle, false), QStringLiteral("second"));
        QVERIFY(restored.shownTitles(0).value(0).isEmpty());
        QVERIFY(restored.isNormalized(1));
        QVariantMap again;
        restored.saveStateAttributes(again);
        QCOMPARE(again, state);
        // Without title keys, and with a hostile flag: the defaults.
        QVariantMap bare = state;
        for (int j = 0; j < 4; ++j)
            bare.remove(second + QStringLiteral("Title%1").arg(j));
        bare.insert(second + QStringLiteral("Normalized"), QVariantList{1, 2});
        G plain(p.project, &p.dm, p.markers.get(), nullptr, curves, bare);
        QCOMPARE(plain.titleText(1, G::Subtitle, false), QStringLiteral("%default%"));
        QVERIFY(!plain.isNormalized(1));
    }

    // The statistics switch shows whether each chart's panel is visible, also when the display
    // script creates the panel hidden: at construction, on a tab change and in the saved state.
    void statsSwitchFollowsPanel()
    {
        QFile shipped(QStringLiteral(ZORNA_CONFIG_DIR "/displayFunctions.lua"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        m_script.write(shipped.readAll()
                       + "\nlocal shippedStatsDisplay = StatsDisplay\n"
                         "function StatsDisplay(...)\n"
                         "  local d = shippedStatsDisplay(...)\n"
                         "  d.statisticsLegendArea:setVisible(false)\n"
                         "  return d\n"
                         "end\n");
        MarkerTestProject p;
        const QList<PdmSharedCurve> curves = tstGraphCurves(p, {"GR:gAPI", "RHOB:g/cm3"});
        G viewer(p.project, &p.dm, p.markers.get(), nullptr, curves, QVariantMap());
        QCOMPARE(viewer.chartCount(), 2);
        QVERIFY(!viewer.statsChart(0)->statsVisible());
        QVERIFY(!viewer.statsViewAction()->isChecked());
        QVERIFY(!viewer.isStatisticsShown(0));
        viewer.statsViewAction()->trigger();
        QVERIFY(viewer.statsChart(0)->statsVisible());
        viewer.tabWidget()->setCurrentIndex(1);
        QVERIFY(!viewer.statsViewAction()->isChecked());
        viewer.tabWidget()->setCurrentIndex(0);
        QVERIFY(viewer.statsViewAction()->isChecked());
        QVariantMap state;
        viewer.saveStateAttributes(state);
        const QString prefix = QStringLiteral("Histo%1_1_");
        QCOMPARE(state.value(prefix.arg(curves.at(0)->id().toString()) + QStringLiteral("ShowStats")).toBool(), true);
        QCOMPARE(state.value(prefix.arg(curves.at(1)->id().toString()) + QStringLiteral("ShowStats")).toBool(), false);
    }

    // A chart the script cannot make: one critical box naming the curve, the script's error as
    // plain text, and an error label in that row's place; the charts after it keep their rows
    // for titles, tabs and state, and later edits do not crash.
    void failure()
    {
        m_script.write("x = 1\n");
        MarkerTestProject p;
        const QList<PdmSharedCurve> curves = tstGraphCurves(p, {"GR:gAPI", "RHOB:g/cm3"});
        ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
        G viewer(p.project, &p.dm, p.markers.get(), nullptr, {curves.at(0)}, {});
        QCOMPARE(answerer.titles, QStringList{QStringLiteral("Erro carregando template para curva GR")});
        QCOMPARE(answerer.texts, QStringList{QStringLiteral("Função StatsDisplay não encontrada")});
        QCOMPARE(viewer.chartCount(), 1);
        QVERIFY(!viewer.chart(0));
        auto *label = qobject_cast<QLabel *>(viewer.chartWidget(0));
        QVERIFY(label);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        m_script.write("function StatsDisplay() return {} end\n");
        viewer.statsData()->appendStatistics(curves.at(1), 0, S::CurveLimit, 0, {}, S::CurveLimit, 0, {}, Unit(), Unit(),
                                             false);
        QCOMPARE(viewer.chartCount(), 2);
        QVERIFY(viewer.chart(1));
        QCOMPARE(viewer.shownTitles(1).value(3), QStringLiteral("RHOB (g/cm3)"));
        QCOMPARE(viewer.tabWidget()->tabText(0), QStringLiteral("GR"));
        QCOMPARE(viewer.tabWidget()->tabText(1), QStringLiteral("RHOB"));
        QVariantMap state;
        viewer.saveStateAttributes(state);
        QVERIFY(state.contains(QStringLiteral("Histo%1_1_Title0").arg(curves.at(1)->id().toString())));
        viewer.statsData()->setInterval(1, S::UserLimit, 1010.0, {}, S::UserLimit, 1040.0, {});
        QVERIFY(viewer.shownTitles(1).value(1).startsWith(QStringLiteral("Intervalo: ")));
        // The settings dialog removes the chart that could not be made.
        DialogScript script;
        script.push([](QDialog *dialog) {
            auto *table = dialog->findChild<QWidget *>(QStringLiteral("tableWidget"));
            Q_UNUSED(table)
            dialog->findChild<QAbstractButton *>(QStringLiteral("removeCurBtn"))->click();
            dialog->findChild<QAbstractButton *>(QStringLiteral("okBtn"))->click();
        });
        viewer.configureAction()->trigger();
        QCOMPARE(viewer.chartCount(), 1);
        QVERIFY(viewer.chart(0));
        QVERIFY(!viewer.isTabMode());
        QCOMPARE(viewer.shownTitles(0).value(3), QStringLiteral("RHOB (g/cm3)"));
    }

    // Over the shipped display script: every chart is made, one closes while another stays, and
    // the viewer closes (a memory checker sees each chart's objects freed once).
    void shippedScript()
    {
        QString message;
        QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
        MarkerTestProject p;
        const QList<PdmSharedCurve> curves = tstGraphCurves(p, {"GR:gAPI", "RHOB:g/cm3"});
        ModalAnswerer answerer;
        auto viewer = std::make_unique<G>(p.project, &p.dm, p.markers.get(), nullptr, curves, QVariantMap());
        QCOMPARE(answerer.texts, QStringList());
        QCOMPARE(viewer->chartCount(), 2);
        QVERIFY(viewer->chart(0));
        QVERIFY(viewer->chart(1));
        viewer->statsData()->removeStatistics({0});
        QCOMPARE(viewer->chartCount(), 1);
        QVERIFY(viewer->chart(0));
        viewer.reset();
        QCOMPARE(answerer.texts, QStringList());
    }

    void tools()
    {
        MarkerTestProject p;
        const QList<PdmSharedCurve> curves = tstGraphCurves(p, {"GR:gAPI"});
        G viewer(p.project, &p.dm, p.markers.get(), nullptr, curves, {});
        QStringList texts;
        for (QAction *action : viewer.toolBar()->actions())
            if (!action->isSeparator())
                texts << action->text();
        QVERIFY(texts.contains(QStringLiteral("Configurar dados...")));
        QVERIFY(texts.contains(QStringLiteral("Visualizar estatísticas")));
        QVERIFY(texts.contains(QStringLiteral("Visualizar distribuição normalizada")));
        QVERIFY(texts.contains(QStringLiteral("Identificador de Pontos")));
        QVERIFY(!viewer.statsViewAction()->icon().isNull());
        QVERIFY(!viewer.normalizedAction()->icon().isNull());
        QVERIFY(viewer.statsViewAction()->isChecked());
        viewer.statsViewAction()->trigger();
        QVERIFY(!viewer.isStatisticsShown(0));
        G empty(p.project, &p.dm, p.markers.get(), nullptr, {}, {});
        QCOMPARE(empty.chartCount(), 0);
        for (QAction *action : empty.toolBar()->actions())
            if (!action->isSeparator())
                QCOMPARE(action->isEnabled(), action == empty.configureAction());
        QCOMPARE(empty.property("solo").toString(), QStringLiteral("Visualizador gráfico de estatísticas"));
    }

    // Each chart is the histogram of its own statistics: the switches reach it, "Configurar
    // largura das barras..." sets its bars, and its keys go into the viewer's state under the
    // chart's prefix and come back.
    void histogramCharts()
    {
        MarkerTestProject p;
        const QList<PdmSharedCurve> curves = tstGraphCurves(p, {"GR:gAPI", "RHOB:g/cm3"});
        auto viewer = std::make_unique<G>(p.project, &p.dm, p.markers.get(), nullptr, curves, QVariantMap());
        QCOMPARE(viewer->chartCount(), 2);
        for (int i = 0; i < 2; ++i) {
            PdmvStatsDisplay *chart = viewer->statsChart(i);
            QVERIFY(chart);
            QCOMPARE(chart->statistics(), viewer->statsData()->statistics(i));
            QVERIFY(chart->dataSource()->enabled());
        }
        // The title templates reach the chart expanded.
        QCOMPARE(viewer->statsChart(0)->title(), viewer->shownTitles(0).at(0));
        viewer->normalizedAction()->trigger();
        QVERIFY(viewer->statsChart(0)->isNormalized());
        QVERIFY(!viewer->statsChart(1)->isNormalized());
        viewer->statsViewAction()->trigger();
        QVERIFY(!viewer->statsChart(0)->statsVisible());
        QVERIFY(viewer->binSizeAction());
        QVERIFY(viewer->toolBar()->actions().contains(viewer->binSizeAction()));
        QSignalSpy changed(viewer.get(), &DisplayViewerWidget::displayChanged);
        ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
        bool opened = false;
        QTimer::singleShot(0, viewer.get(), [&] {
            auto *dialog = qobject_cast<PdmvStatsBinSizeDlg *>(QApplication::activeModalWidget());
            opened = dialog != nullptr;
            if (!dialog)
                return;
            dialog->findChild<QRadioButton *>(QStringLiteral("widthNumBarsRdb"))->click();
            dialog->findChild<QSpinBox *>(QStringLiteral("widthNumBarsSpb"))->setValue(3);
            dialog->findChild<QPushButton *>(QStringLiteral("okBtn"))->click();
        });
        viewer->binSizeAction()->trigger();
        QVERIFY(opened);
        QCOMPARE(viewer->statsChart(0)->numBars(), 3);
        QVERIFY(changed.count() >= 1);
        // Normalised bars of 3 bins and the end entry.
        QCOMPARE(viewer->statsChart(0)->dataSource()->count(), 4);
        QVariantMap state;
        viewer->saveStateAttributes(state);
        const QString prefix = QStringLiteral("Histo%1_1_").arg(curves.at(0)->id().toString());
        QCOMPARE(state.value(prefix + QStringLiteral("NumBars")).toInt(), 3);
        QVERIFY(state.contains(prefix + QStringLiteral("hAxeMarkerNumMarkers")));
        QCOMPARE(state.value(prefix + QStringLiteral("Normalized")).toBool(), true);
        G restored(p.project, &p.dm, p.markers.get(), nullptr, curves, state);
        QCOMPARE(restored.statsChart(0)->numBars(), 3);
        QVERIFY(restored.statsChart(0)->isNormalized());
        QVERIFY(!restored.statsChart(0)->statsVisible());
        QVERIFY(restored.statsChart(1)->statsVisible());
        QCOMPARE(restored.statsChart(0)->dataSource()->count(), 4);
    }

    // "Configurar gráfico..." on the second tab edits only that chart's templates: an empty title
    // hides the chart's title and is saved empty; "%default%" on the vertical axis follows the
    // normalised switch; the markers page holds the chart's three lists.
    void styleDialog()
    {
        MarkerTestProject p;
        const QList<PdmSharedCurve> curves = tstGraphCurves(p, {"GR:gAPI", "RHOB:g/cm3"});
        G viewer(p.project, &p.dm, p.markers.get(), nullptr, curves, QVariantMap());
        QVERIFY(viewer.styleAction());
        QVERIFY(viewer.toolBar()->actions().contains(viewer.styleAction()));
        viewer.tabWidget()->setCurrentIndex(1);
        viewer.normalizedAction()->trigger();
        DisplayViewerCurveStatsStyleDlg dialog(&viewer, nullptr, 1);
        QVERIFY(dialog.markerPage());
        QVERIFY(dialog.styleEditor());
        StatsDisplaySet set(viewer.statsChart(1), &viewer, 1);
        QCOMPARE(set.title(), QStringLiteral("%default%"));
        set.setTitle(QString());
        set.setAxisTitle(0, QStringLiteral("%default%"));
        QCOMPARE(set.axisTitleText(0), QStringLiteral("Frequência normalizada"));
        QCOMPARE(viewer.titleText(0, G::Title, false), QStringLiteral("%default%"));
        QVERIFY(viewer.statsChart(1)->title().isEmpty());
        QVERIFY(!viewer.statsChart(1)->areas().at(0)->visible());
        QCOMPARE(QString::fromStdString(viewer.statsChart(1)->axeTitleArea(false)->text()),
                 QStringLiteral("Frequência normalizada"));
        QVariantMap state;
        viewer.saveStateAttributes(state);
        const QString second = QStringLiteral("Histo%1_1_").arg(curves.at(1)->id().toString());
        QCOMPARE(state.value(second + QStringLiteral("Title0")).toString(), QString());
        QVERIFY(state.contains(second + QStringLiteral("Title0")));
    }

    // The tool in use carries over to the tab shown, from the first tab as from any other.
    void toolCarriesOver_data()
    {
        QTest::addColumn<int>("from");
        QTest::newRow("from the first tab") << 0;
        QTest::newRow("from the second tab") << 1;
    }

    void toolCarriesOver()
    {
        QFETCH(int, from);
        MarkerTestProject p;
        const QList<PdmSharedCurve> curves = tstGraphCurves(p, {"GR:gAPI", "RHOB:g/cm3", "DT:us/ft"});
        G viewer(p.project, &p.dm, p.markers.get(), nullptr, curves, QVariantMap());
        viewer.tabWidget()->setCurrentIndex(from);
        const auto tasks = [&viewer](int i) {
            return dynamic_cast<PdmvTaskManagerBase *>(viewer.chart(i)->host()->graphic()->taskManager());
        };
        QVERIFY(tasks(from));
        tasks(from)->setInteraction(3);
        QCOMPARE(tasks(from)->currentMode(), 3);
        const int to = from == 0 ? 2 : 0;
        viewer.tabWidget()->setCurrentIndex(to);
        QCOMPARE(tasks(to)->currentMode(), 3);
    }

    // The value axis opens on the 1st to 99th percentiles, but five samples lie beyond them:
    // "Panorâmica" shows every bin, and panning to the end reaches the last bin with samples
    // and stops at the data's end.
    void outliersReachable()
    {
        MarkerTestProject p;
        QList<PdmSharedCurve> curves;
        const int rows = 1000;
        curveStatsTestGroup(p, p.w1, {"GR:gAPI"}, &curves, rows);
        auto *raw = static_cast<PdmNumericCurve *>(curves.at(0).data());
        for (int row = 0; row < rows - 5; ++row)
            raw->replace(row, 20.0 + 18.0 * row / (rows - 6));
        const double outliers[] = {40.2, 41.5, 42.8, 44.0, 45.1};
        for (int i = 0; i < 5; ++i)
            raw->replace(rows - 5 + i, outliers[i]);
        G viewer(p.project, &p.dm, p.markers.get(), nullptr, curves, {});
        PdmvStatsDisplay *chart = viewer.statsChart(0);
        QVERIFY(chart);
        chart->setBinning(25, 0.0, true, 0.0);
        chart->reset();
        viewer.resize(640, 480);
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        chart->host()->relayout();
        double first = 0, last = 0;
        chart->hAxe()->limits(&first, &last);
        QVERIFY2(last < 40.2, qPrintable(QString::number(last)));
        // The last bin that counts samples, and the data's end.
        double lastBinStart = 0, dataEnd = 0;
        for (int i = 0; i < chart->dataSource()->count(); ++i) {
            double x = 0, y = 0;
            chart->dataSource()->values(i, &x, &y);
            if (y > 0 && y != PdmvStatsDisplay::kNoValue && i + 1 < chart->dataSource()->count())
                lastBinStart = x;
            dataEnd = x;
        }
        QVERIFY(lastBinStart > 44.0);
        QAction *full = nullptr;
        for (QAction *action : viewer.findChildren<QAction *>())
            if (action->text() == QStringLiteral("Panorâmica"))
                full = action;
        QVERIFY(full);
        full->trigger();
        chart->hAxe()->limits(&first, &last);
        QVERIFY2(last >= dataEnd - 1e-9, qPrintable(QStringLiteral("%1 < %2").arg(last).arg(dataEnd)));
        // Back to a narrow view, then as far right as the pan goes.
        auto *tasks = dynamic_cast<PdmvTaskManagerBase *>(chart->host()->graphic()->taskManager());
        QVERIFY(tasks);
        auto *zoom = dynamic_cast<SgtZoomTask *>(tasks->taskFor(3));
        QVERIFY(zoom);
        chart->hAxe()->setLimits(25.0, 30.0);
        for (int step = 0; step < 20; ++step)
            zoom->scrollArea(chart->plotArea(), -0.5, false);
        chart->hAxe()->limits(&first, &last);
        QVERIFY2(last > lastBinStart, qPrintable(QStringLiteral("%1 <= %2").arg(last).arg(lastBinStart)));
        QVERIFY2(last <= dataEnd + 1e-9, qPrintable(QStringLiteral("%1 > %2").arg(last).arg(dataEnd)));
        QCOMPARE(last - first, 5.0);
    }

private:
    TestSettingsSandbox m_settings;
    CurveStatsScriptDir m_script;
};

QTEST_MAIN(TstDisplayViewerCurveStatsGraphWidget)
#include "tst_displayViewerCurveStatsGraphWidget.moc"
