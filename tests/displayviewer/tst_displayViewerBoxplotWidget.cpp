// The box-plot viewer over the display framework's generic chart: one box per layer for a single
// depth curve in a new viewer (depths in the index's unit), no split when restored, on a
// sequential index or without layer types; curves in units that do not convert dropped after
// one optional warning; the pointer text; the failure path and the settings dialog it opens.
#include "dialogScript.h"
#include "curveStatsViewerFixture.h"
#include "modalAnswerer.h"
#include "settingsSandbox.h"
#include "zornaTestUnits.h"

#include "displayViewerBoxplotWidget.h"
#include "displayViewerCurveStatsBaseData.h"
#include "goldenImage.h"
#include "pdmvBoxplotDisplay.h"
#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "sgAxe.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sgPlotArea.h"
#include "sgTransformation.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmLayer.h"
#include "pdmSemantic.h"
#include "pdmStyleUtils.h"
#include "pdmvInit.h"
#include "qtOptionalMessageBox.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <memory>

namespace {

typedef PdmxuCurveStatistics S;
typedef DisplayViewerBoxplotWidget B;

} // namespace

class TstDisplayViewerBoxplotWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
        QVERIFY(m_script.isValid());
        useShippedScript();
    }

    void cleanup()
    {
        QtOptionalMessageBox::resetMessage(QString());
        useShippedScript();
    }

    // One box per layer of the well, in layer order, with the layer's depths in the index's
    // unit (ft too); no split when restored, on rows, or without layer types. The charts are those
    // of the shipped display script.
    void layerSplit_data()
    {
        QTest::addColumn<QString>("indexUnit");
        QTest::addColumn<bool>("layers");
        QTest::addColumn<int>("boxes");
        QTest::newRow("three layers, m") << QStringLiteral("m") << true << 3;
        QTest::newRow("three layers, ft") << QStringLiteral("ft") << true << 3;
        QTest::newRow("no layer types") << QStringLiteral("m") << false << 1;
        QTest::newRow("rows") << QString() << true << 1;
    }

    void layerSplit()
    {
        QFETCH(QString, indexUnit);
        QFETCH(bool, layers);
        QFETCH(int, boxes);
        MarkerTestProject p;
        CurveStatsRealStyles styles;
        QList<PdmSharedCurve> curves;
        curveStatsTestGroup(p, p.w1, {"GR:gAPI"}, &curves, 11, indexUnit);
        QStringList keys;
        if (layers) {
            keys << p.layer(QStringLiteral("L1"), QStringLiteral("L"), 1000.0, 1020.0)
                 << p.layer(QStringLiteral("L2"), QStringLiteral("L"), 1020.0, 1040.0)
                 << p.layer(QStringLiteral("L3"), QStringLiteral("L"), 1040.0, 1060.0);
            // A layer without depths in the well gets no box.
            p.layer(QStringLiteral("L4"), QStringLiteral("L"), qQNaN(), qQNaN());
        }
        ModalAnswerer answerer;
        B viewer(p.project, p.markers.get(), &p.dm, nullptr, curves, {});
        QVERIFY(answerer.texts.isEmpty());
        QVERIFY(viewer.chart());
        DisplayViewerCurveStatsBaseData *data = viewer.statsData();
        QCOMPARE(data->count(), boxes);
        QCOMPARE(viewer.shownStatistics().size(), boxes);
        // The chart draws a box per statistics object, labelled by the viewer's labels.
        QVERIFY(viewer.boxplot());
        QCOMPARE(viewer.boxplot()->boxCount(), boxes);
        QCOMPARE(viewer.boxplot()->boxLabels().size(), boxes);
        QVERIFY(viewer.chartConfigAction());
        if (boxes == 3) {
            const Unit unit(indexUnit);
            for (int i = 0; i < 3; ++i) {
                const D_Stats s = data->statistics(i);
                QCOMPARE(s->topType(), S::LayerLimit);
                QCOMPARE(s->topName(), keys.at(i));
                double top = 0.0, bottom = 0.0;
                QVERIFY(p.layers()->layer(keys.at(i))->topDepth(p.w1, &top, unit, PdmDepthVisualizationMode()));
                QVERIFY(p.layers()->layer(keys.at(i))->bottomDepth(p.w1, &bottom, unit, PdmDepthVisualizationMode()));
                QVERIFY(qAbs(s->topValue() - top) < 1e-6);
                QVERIFY(qAbs(s->bottomValue() - bottom) < 1e-6);
                QVERIFY(s->hasStatistics());
                QCOMPARE(s->value(S::NumIntervalPoints, false), 3.0);
            }
        } else {
            QCOMPARE(data->statistics(0)->topType(), S::CurveLimit);
        }
        // Restored: the saved list, not split again.
        QVariantMap state;
        viewer.saveStateAttributes(state);
        B restored(p.project, p.markers.get(), &p.dm, nullptr, curves, state);
        QCOMPARE(restored.statsData()->count(), boxes);
        QCOMPARE(restored.statsData()->statistics(boxes - 1)->topName(), data->statistics(boxes - 1)->topName());
    }

    // Shown as measured (the well's working datum), each box's limits are its layer's tops where
    // they meet the curve's logs: measured from the ground or a user datum above or below sea level.
    void layerSplitAtTheLogs_data() { markerTestMeasuredLogRows(); }

    void layerSplitAtTheLogs()
    {
        QFETCH(int, logDatum);
        QFETCH(double, userOffset);
        QFETCH(double, logDepth);
        MarkerTestProject p;
        CurveStatsRealStyles styles;
        QList<PdmSharedCurve> curves;
        const PdmSharedCurveGroup group = curveStatsTestGroup(p, p.w1, {"GR:gAPI"}, &curves, 11);
        markerTestSetLogDatum(group->index(), logDatum, userOffset);
        p.layer(QStringLiteral("L1"), QStringLiteral("L"), 1040.0, 1060.0);
        ModalAnswerer answerer;
        B viewer(p.project, p.markers.get(), &p.dm, nullptr, curves, {});
        QCOMPARE(viewer.statsData()->count(), 1);
        const D_Stats s = viewer.statsData()->statistics(0);
        QCOMPARE(s->topType(), S::LayerLimit);
        QVERIFY2(qAbs(s->topValue() - logDepth) < 1e-6, qPrintable(QString::number(s->topValue(), 'g', 17)));
        QVERIFY(qAbs(s->bottomValue() - (logDepth + 20.0)) < 1e-6);
    }

    // The viewer as it paints: one curve over three layers gives three boxes labelled by the
    // layers; 1..10 and 100 gives the box [1, 3, 6, 9, 10] with 100 an extreme, found in the
    // image through the value axis' mapping.
    void rendered_data()
    {
        QTest::addColumn<bool>("layers");
        QTest::addColumn<QString>("golden");
        QTest::newRow("three layers") << true << QStringLiteral("boxplotViewerLayers.png");
        QTest::newRow("an extreme") << false << QStringLiteral("boxplotViewerExtreme.png");
    }

    void rendered()
    {
        QFETCH(bool, layers);
        QFETCH(QString, golden);
        MarkerTestProject p;
        CurveStatsRealStyles styles;
        QList<PdmSharedCurve> curves;
        curveStatsTestGroup(p, p.w1, {"GR:gAPI"}, &curves, 11);
        if (layers) {
            p.layer(QStringLiteral("L1"), QStringLiteral("L"), 1000.0, 1020.0);
            p.layer(QStringLiteral("L2"), QStringLiteral("L"), 1020.0, 1040.0);
            p.layer(QStringLiteral("L3"), QStringLiteral("L"), 1040.0, 1060.0);
        } else {
            static_cast<PdmNumericCurve *>(curves.at(0).data())->replace(10, 100.0);
        }
        ModalAnswerer answerer;
        B viewer(p.project, p.markers.get(), &p.dm, nullptr, curves, {});
        PdmvBoxplotDisplay *chart = viewer.boxplot();
        QVERIFY(chart);
        const int boxes = layers ? 3 : 1;
        QCOMPARE(chart->boxCount(), boxes);
        if (layers) {
            for (int i = 0; i < 3; ++i)
                QVERIFY2(chart->boxLabels().value(i).contains(QStringLiteral("L%1").arg(i + 1)),
                         qPrintable(chart->boxLabels().join(QLatin1Char('|'))));
        }
        chart->host()->graphic()->painter()->setResolution(96, 96);
        auto *canvas = viewer.findChild<PdmvCanvas *>();
        QVERIFY(canvas);
        viewer.resize(640, 480);
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        chart->host()->relayout();
        canvas->setFullRepaint(true);
        canvas->repaint();
        SgPainter *painter = chart->host()->graphic()->painter();
        QVERIFY(painter->screenImage());
        const QImage image = painter->screenImage()->convertToFormat(QImage::Format_RGB32);
        if (!layers) {
            std::vector<double> box, mild, extreme;
            viewer.statsData()->statistics(0)->boxplot(true, box, mild, extreme, false);
            QCOMPARE(box, (std::vector<double>{1, 3, 6, 9, 10}));
            QVERIFY(mild.empty());
            QCOMPARE(extreme, std::vector<double>{100});
            int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
            chart->plotArea()->transformation()->deviceRect(&x1, &x2, &y1, &y2);
            double w1 = 0, w2 = 0;
            chart->hAxe()->limits(&w1, &w2);
            QVERIFY(w2 > w1);
            auto column = [&](double value) { return x1 + int((value - w1) / (w2 - w1) * (x2 - x1)); };
            // The box outline crosses the median's column at the box's top and bottom edges.
            const QRgb grey = qRgb(128, 128, 128);
            QList<int> rows;
            for (int y = 0; y < image.height(); ++y)
                if (image.pixel(column(6.0), y) == grey)
                    rows << y;
            QVERIFY2(rows.size() >= 2, qPrintable(QString::number(column(6.0))));
            const int centre = (rows.first() + rows.last()) / 2;
            // The box's sides stand at 3 and 9; the extreme's mark covers its column at 100.
            auto foundNear = [&](int x, int y, auto accept) {
                for (int dx = -2; dx <= 2; ++dx)
                    for (int dy = -2; dy <= 2; ++dy)
                        if (accept(image.pixel(x + dx, y + dy)))
                            return true;
                return false;
            };
            const int inBox = (rows.first() + centre) / 2;
            QVERIFY(foundNear(column(3.0), inBox, [&](QRgb c) { return c == grey; }));
            QVERIFY(foundNear(column(9.0), inBox, [&](QRgb c) { return c == grey; }));
            QVERIFY(!foundNear(column(50.0), centre, [](QRgb c) { return c != qRgb(255, 255, 255); }));
            QVERIFY(foundNear(column(100.0), centre, [](QRgb c) { return c != qRgb(255, 255, 255); }));
        }
        QString message;
        QVERIFY2(ZornaTest::compareWithGolden(image, QStringLiteral(ZORNA_TEST_DATA "/displayviewer/") + golden, &message),
                 qPrintable(message));
    }

    // Over the shipped display script the chart is made, and the viewer closes (a memory checker
    // sees the chart's objects freed once).
    void shippedScript()
    {
        QString message;
        QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
        MarkerTestProject p;
        CurveStatsRealStyles styles;
        QList<PdmSharedCurve> curves;
        curveStatsTestGroup(p, p.w1, {"GR:gAPI"}, &curves, 11, QStringLiteral("m"));
        ModalAnswerer answerer;
        auto viewer = std::make_unique<B>(p.project, p.markers.get(), &p.dm, nullptr, curves, QVariantMap());
        QCOMPARE(answerer.texts, QStringList());
        QVERIFY(viewer->chart());
        viewer.reset();
        QCOMPARE(answerer.texts, QStringList());
    }

    // Units that convert keep every box; another kind of unit is dropped after one warning the
    // user may silence; an unknown unit is never the cause nor dropped.
    void units_data()
    {
        QTest::addColumn<QStringList>("specs");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<bool>("warned");
        QTest::newRow("m and ft") << QStringList{"A:m", "B:ft"} << QStringList{"A", "B"} << false;
        QTest::newRow("m and gAPI") << QStringList{"A:m", "B:gAPI", "C:cm"} << QStringList{"A", "C"} << true;
        QTest::newRow("unknown unit") << QStringList{"A:m", "B:xyz", "C:ft"} << QStringList{"A", "B", "C"} << false;
    }

    void units()
    {
        QFETCH(QStringList, specs);
        QFETCH(QStringList, kept);
        QFETCH(bool, warned);
        MarkerTestProject p;
        CurveStatsRealStyles styles;
        QList<PdmSharedCurve> curves;
        curveStatsTestGroup(p, p.w1, specs, &curves);
        ModalAnswerer answerer;
        answerer.push(QMessageBox::Ok, true);
        B viewer(p.project, p.markers.get(), &p.dm, nullptr, curves, {});
        const QString text = QStringLiteral(
            "As unidades das curvas escolhidas não são compativeis. Somente as curvas compativeis irão aparecer.");
        QCOMPARE(answerer.texts, warned ? QStringList{text} : QStringList());
        if (warned)
            QCOMPARE(answerer.titles, QStringList{QStringLiteral("Aviso")});
        QStringList names;
        for (const auto &s : viewer.shownStatistics())
            names << s->curve()->name();
        QCOMPARE(names, kept);
        QCOMPARE(viewer.property("displayWarning").toString(), warned ? text : QString());
        // Remembered: the next viewer drops the same curve without asking.
        B again(p.project, p.markers.get(), &p.dm, nullptr, curves, {});
        QCOMPARE(answerer.texts.size(), warned ? 1 : 0);
        QCOMPARE(again.statsData()->count(), int(kept.size()));
        again.enterEventSlot();
        QVERIFY(again.property("displayWarning").toString().isEmpty());
    }

    void position()
    {
        MarkerTestProject p;
        CurveStatsRealStyles styles;
        QList<PdmSharedCurve> curves;
        curveStatsTestGroup(p, p.w1, {"A:m", "B:m"}, &curves);
        B viewer(p.project, p.markers.get(), &p.dm, nullptr, curves, {});
        viewer.setCurrentPositionProperty(12.5, {1.0});
        QCOMPARE(viewer.property("currentPosition").toString(), QStringLiteral("y = ") + PdmStyleUtils::formatValue(12.5, Unit(), PdmSharedSemantic()));
        viewer.setCurrentPositionProperty(0.0, {});
        QVERIFY(viewer.property("currentPosition").toString().isEmpty());
        QCOMPARE(viewer.property("solo").toString(), QStringLiteral("W1"));
        QCOMPARE(viewer.property("className").toString(), QStringLiteral("DisplayViewerBoxplotWidget"));
        QCOMPARE(viewer.property("tip").toString(), QStringLiteral("Boxplot das curvas: A, B.\nPoço: W1."));
    }

    // Without the script function: one critical box with the script's error as plain text; the
    // viewer stays without chart, saves nothing, and its settings dialog still works.
    void failure()
    {
        m_script.write("x = 1\n");
        MarkerTestProject p;
        CurveStatsRealStyles styles;
        QList<PdmSharedCurve> curves;
        curveStatsTestGroup(p, p.w1, {"A:m", "B:m"}, &curves);
        ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
        B viewer(p.project, p.markers.get(), &p.dm, nullptr, curves, {});
        QCOMPARE(answerer.titles, QStringList{QStringLiteral("Erro carregando template para Boxplot")});
        QCOMPARE(answerer.texts, QStringList{QStringLiteral("Função BoxplotDisplay não encontrada")});
        QVERIFY(!viewer.chart());
        QVariantMap state;
        viewer.saveStateAttributes(state);
        QVERIFY(state.isEmpty());
        DialogScript script;
        int tabs = 0;
        script.push([&](QDialog *dialog) {
            tabs = dialog->findChild<QTabWidget *>(QStringLiteral("tabWidget"))->count();
            auto *ok = dialog->findChild<QAbstractButton *>(QStringLiteral("okBtn"));
            auto *remove = dialog->findChild<QAbstractButton *>(QStringLiteral("removeCurBtn"));
            remove->click();
            ok->click();
        });
        viewer.configureAction()->trigger();
        QCOMPARE(tabs, 2);
        QCOMPARE(viewer.statsData()->count(), 1);
        QCOMPARE(viewer.shownStatistics().size(), 1);
    }

private:
    typedef DisplayViewerCurveStatsBaseData::Statistics D_Stats;

    // The charts of the shipped display script.
    void useShippedScript()
    {
        QString message;
        QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
    }

    TestSettingsSandbox m_settings;
    CurveStatsScriptDir m_script;
};

QTEST_MAIN(TstDisplayViewerBoxplotWidget)
#include "tst_displayViewerBoxplotWidget.moc"
