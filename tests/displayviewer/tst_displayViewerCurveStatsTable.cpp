#include "dialogScript.h"
#include "markerCatalogueFixture.h"
#include "zornaTestUnits.h"

#include "curveStatsTableModel.h"
#include "displayViewerCurveStatsBaseData.h"
#include "displayViewerCurveStatsDlg.h"
#include "displayViewerCurveStatsTableWidget.h"
#include "displayViewerDepthMode.h"
#include "markerStyleTextEvaluator.h"
#include "pdmLayerManager.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmInit.h"
#include "pdmSemantic.h"
#include "pdmvDatumComboButton.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMenu>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>

namespace {

typedef PdmxuCurveStatistics S;
typedef CurveStatsTableModel M;
typedef DisplayViewerCurveStatsTableWidget T;

// A group of W1 (or of another well) with rows every 10 m from 1000 m and the curves named.
struct TstTableWell
{
    PdmSharedCurveGroup group;
    QList<PdmSharedCurve> curves;

    // duplicated: rows 0 and 1 share their depth, the first curve reading 10 and 12 there.
    TstTableWell(MarkerTestProject &p, const PdmSharedWell &well, const QStringList &names, bool depthSemantic = true,
                 bool duplicated = false)
    {
        group = p.dm.createShared(new PdmCurveGroup(QStringLiteral("RUN1")));
        auto *numeric = new PdmNumericIndex(QStringLiteral("DEPT"), &p.dm);
        PdmSharedIndex index = p.dm.createShared<PdmIndex>(numeric);
        index->loadData(nullptr);
        numeric->setUnit(Unit(QStringLiteral("m")));
        if (depthSemantic)
            index->setSemantic(p.dm.addSemantic(
                new PdmSemantic(QStringLiteral("Profundidade"), 0, depthTag(), false, false, 0, PdmId())));
        group->setIndex(index, group);
        well->addCurveGroup(PdmCurveGroupHandle(group), well);
        for (const QString &name : names) {
            PdmSharedCurve curve = p.dm.createShared<PdmCurve>(new PdmNumericCurve(name, &p.dm));
            if (curve->id().isNull())
                curve->setId(PdmTakeTemporaryId());
            curve->loadData(nullptr);
            static_cast<PdmNumericCurve *>(curve.data())->setUnit(Unit(QStringLiteral("gAPI")));
            group->addCurve(curve, group);
            curves << curve;
        }
        group->addRows(0, 11, 1.0, QString());
        for (int row = 0; row < 11; ++row) {
            numeric->dataVector()->replace(row, 1000.0 + 10.0 * row);
            for (int c = 0; c < curves.size(); ++c)
                static_cast<PdmNumericCurve *>(curves.at(c).data())->replace(row, 50.0 + row + 10 * c);
        }
        if (duplicated) {
            numeric->dataVector()->replace(1, 1000.0);
            static_cast<PdmNumericCurve *>(curves.first().data())->replace(0, 10.0);
            static_cast<PdmNumericCurve *>(curves.first().data())->replace(1, 12.0);
        }
    }
};

std::unique_ptr<T> tstViewer(MarkerTestProject &p, const QList<PdmSharedCurve> &curves, const QVariantMap &state = {},
                             const QList<DisplayViewerCurveStatsBase *> &connected = {})
{
    return std::make_unique<T>(p.project, &p.dm, p.markers.get(), curves, state, connected);
}

QColor tstBrush(const QVariant &value)
{
    return value.isValid() ? value.value<QBrush>().color() : QColor();
}

} // namespace

class TstDisplayViewerCurveStatsTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    }

    // The 49 rows in their blocks, with the blocks' colours and the depth names.
    void rows()
    {
        MarkerTestProject p;
        TstTableWell w(p, p.w1, {"GR", "RHOB"});
        auto viewer = tstViewer(p, w.curves);
        M *model = viewer->model();
        QCOMPARE(model->rowCount(), 49);
        QCOMPARE(model->columnCount(), 2);
        const QList<int> sizes = {3, 6, 4, 8, 7, 8, 7};
        for (int block = 0; block < M::NumBlocks; ++block)
            QCOMPARE(model->rowsOfBlock(block).size(), sizes.at(block));
        QCOMPARE(model->titleRowOfBlock(0), -1);
        QCOMPARE(model->titleRows().size(), 7);
        QCOMPARE(model->headerData(1, Qt::Vertical).toString(), QStringLiteral("Prof. superior"));
        QCOMPARE(model->headerData(2, Qt::Vertical).toString(), QStringLiteral("Prof. inferior"));
        const int samples = model->titleRowOfBlock(1);
        QCOMPARE(model->data(model->index(samples, 0)).toString(), QStringLiteral("Amostras"));
        QCOMPARE(tstBrush(model->data(model->index(samples, 0), Qt::BackgroundRole)), QColor(196, 215, 155));
        QVERIFY(!model->data(model->index(samples, 0), Qt::ForegroundRole).isValid());
        QVERIFY(model->flags(model->index(samples, 0)) & Qt::ItemIsUserCheckable);
        const int clean = model->titleRowOfBlock(5);
        QCOMPARE(model->data(model->index(clean, 0)).toString(), QStringLiteral("Valores (sem outliers)"));
        QCOMPARE(tstBrush(model->data(model->index(clean, 0), Qt::BackgroundRole)), QColor(83, 141, 213));
        QCOMPARE(tstBrush(model->data(model->index(clean, 0), Qt::ForegroundRole)), QColor(255, 255, 255));
        QCOMPARE(tstBrush(model->data(model->index(clean + 1, 0), Qt::BackgroundRole)), QColor(197, 217, 241));
        // Totals and the largest duplicate difference of a curve without duplicates.
        QCOMPARE(model->data(model->index(model->rowOfCode(S::NumTotalPoints), 1)).toString(), QStringLiteral("11"));
        QCOMPARE(model->data(model->index(model->rowOfCode(M::MaxDifferenceRow), 0)).toString(),
                 QStringLiteral("0.00 %"));
        QCOMPARE(model->data(model->index(model->rowOfCode(M::TreatmentRow), 0)).toString(),
                 QStringLiteral("Sem tratamento"));
        QVERIFY(model->data(model->index(model->rowOfCode(M::TreatmentRow), 1)).toString().isEmpty());
        // No outlier detection: the count is empty and blocks 5 and 6 are hidden, titles too.
        QVERIFY(model->data(model->index(model->rowOfCode(M::OutlierCountRow), 0)).toString().isEmpty());
        QVERIFY(viewer->view()->isRowHidden(clean));
        QVERIFY(viewer->view()->isRowHidden(clean + 1));
        QVERIFY(!viewer->view()->isRowHidden(samples + 1));
        QCOMPARE(viewer->view()->columnSpan(samples, 0), 2);
        // The tools, all enabled with statistics; the menu holds the same actions.
        QStringList texts;
        for (QAction *action : viewer->toolBar()->actions()) {
            QVERIFY(action->isEnabled());
            texts << action->text();
        }
        QCOMPARE(texts.mid(0, 3), (QStringList{"Configurar dados...", "Transpor tabela", "Exportar dados..."}));
        QVERIFY(viewer->toolBar()->actions().contains(viewer->datumButton()));
        QVERIFY(viewer->menu()->actions().contains(viewer->transposeAction()));
    }

    // An interval bounded by a layer takes the layer's fill and font colours; others none.
    void layerIntervalColours()
    {
        MarkerTestProject p;
        MarkerStyleTextEvaluator evaluator;
        PdmStyleTextEvaluator::install(&evaluator);
        const QString layer = p.layer(QStringLiteral("Arenito"), QStringLiteral("L"), 1020.0, 1060.0);
        QVERIFY(p.layers()->layer(layer)->setStyle(QStringLiteral(
            "local s = SgStyle:new(SgPen:new(black), SgBrush:new(blue), SgFont:new('Arial', 10, red)) return s")));
        TstTableWell w(p, p.w1, {"GR", "RHOB"});
        auto viewer = tstViewer(p, w.curves);
        viewer->statsData()->setInterval(0, S::LayerLimit, 1020.0, layer, S::LayerLimit, 1060.0, layer);
        M *model = viewer->model();
        const int interval = model->rowOfCode(M::IntervalRow);
        QCOMPARE(tstBrush(model->data(model->index(interval, 0), Qt::BackgroundRole)), QColor(Qt::blue));
        QCOMPARE(tstBrush(model->data(model->index(interval, 0), Qt::ForegroundRole)), QColor(Qt::red));
        QVERIFY(!model->data(model->index(interval, 1), Qt::BackgroundRole).isValid());
        PdmStyleTextEvaluator::install(nullptr);
    }

    // Under the program's Brazilian locale every number cell, the largest duplicate difference
    // among them, shows the decimal comma.
    void decimalComma_data()
    {
        QTest::addColumn<bool>("duplicated");
        QTest::addColumn<QString>("difference");
        QTest::newRow("no duplicates") << false << QStringLiteral("0,00 %");
        QTest::newRow("10 and 12 at one depth") << true << QStringLiteral("16,67 %");
    }

    void decimalComma()
    {
        QFETCH(bool, duplicated);
        QFETCH(QString, difference);
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
        MarkerTestProject p;
        TstTableWell w(p, p.w1, {"GR"}, true, duplicated);
        auto viewer = tstViewer(p, w.curves);
        M *model = viewer->model();
        QCOMPARE(model->data(model->index(model->rowOfCode(M::MaxDifferenceRow), 0)).toString(), difference);
        QVERIFY(model->data(model->index(model->rowOfCode(S::StdDeviation), 0)).toString().contains(QLatin1Char(',')));
    }

    // Duplicates, the treatment shown in the first column only, a new object re-spanning the
    // titles, and the datum status of a well without datum.
    void duplicatesAndStructure()
    {
        MarkerTestProject p;
        TstTableWell w(p, p.w1, {"GR", "RHOB"}, true, true);
        auto viewer = tstViewer(p, w.curves);
        M *model = viewer->model();
        const int difference = model->rowOfCode(M::MaxDifferenceRow);
        QCOMPARE(model->data(model->index(difference, 0)).toString(), QStringLiteral("16.67 %"));
        const int treatment = model->rowOfCode(M::TreatmentRow);
        viewer->statsData()->setDuplicateTreatment(S::MaximumValue);
        QCOMPARE(model->data(model->index(treatment, 0)).toString(), QStringLiteral("Valor máximo"));
        viewer->statsData()->setDuplicateTreatment(S::UserValue);
        QVERIFY(model->data(model->index(treatment, 0)).toString().isEmpty());
        viewer->statsData()->appendStatistics(w.curves.at(1), 0, S::CurveLimit, 0, {}, S::CurveLimit, 0, {}, Unit(),
                                              Unit(), false);
        QCOMPARE(viewer->view()->columnSpan(model->titleRowOfBlock(1), 0), 3);

        TstTableWell none(p, p.w3, {"GR"});
        auto bare = tstViewer(p, none.curves);
        QVERIFY(bare->property("displayError").toString().isEmpty());
        bare->changeWorkDatum(PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel, false));
        QVERIFY(!bare->property("displayError").toString().isEmpty());
    }

    void indexNames()
    {
        MarkerTestProject p;
        TstTableWell w(p, p.w1, {"GR"}, false);
        auto viewer = tstViewer(p, w.curves);
        QCOMPARE(viewer->model()->headerData(1, Qt::Vertical).toString(), S::statisticName(S::IndexTop));
    }

    // The model stays consistent through transposing, block toggles, removals and insertions.
    void modelTester()
    {
        MarkerTestProject p;
        TstTableWell w(p, p.w1, {"GR", "RHOB", "NPHI"});
        auto viewer = tstViewer(p, w.curves);
        M *model = viewer->model();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy removed(model, &QAbstractItemModel::columnsRemoved);
        QSignalSpy reset(model, &QAbstractItemModel::modelReset);
        viewer->transposeTable();
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(model->columnCount(), 49);
        for (int title : model->titleRows())
            QVERIFY(viewer->view()->isColumnHidden(title));
        QCOMPARE(model->headerData(model->rowOfCode(S::MeanNoOutliers), Qt::Horizontal).toString(),
                 S::statisticName(S::Mean) + QStringLiteral("\n(sem outliers)"));
        viewer->transposeTable();
        const int values = model->titleRowOfBlock(3);
        QVERIFY(model->setData(model->index(values, 0), Qt::Unchecked, Qt::CheckStateRole));
        for (int row : model->rowsOfBlock(3))
            QVERIFY(viewer->view()->isRowHidden(row));
        QVERIFY(!viewer->view()->isRowHidden(values));
        QCOMPARE(model->data(model->index(values, 0), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        reset.clear();
        viewer->statsData()->removeStatistics({1});
        QCOMPARE(removed.size(), 1);
        QCOMPARE(reset.size(), 0);
        QCOMPARE(model->columnCount(), 2);
        viewer->statsData()->beginUpdate();
        viewer->statsData()->appendStatistics(w.curves.at(1), 0, S::CurveLimit, 0, {}, S::CurveLimit, 0, {}, Unit(),
                                              Unit(), false);
        viewer->statsData()->removeStatistics({0, 1});
        viewer->statsData()->endUpdate();
        QCOMPARE(reset.size(), 1);
        QCOMPARE(model->columnCount(), 1);
    }

    // The saved keys; reopening gives the same map; missing block flags read as visible.
    void state()
    {
        MarkerTestProject p;
        TstTableWell w(p, p.w1, {"GR", "RHOB"});
        QVariantMap saved;
        {
            auto viewer = tstViewer(p, w.curves);
            viewer->model()->setBlockVisible(3, false);
            viewer->transposeTable();
            viewer->datumButton()->setDatumMode(PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel, false));
            viewer->saveStateAttributes(saved);
        }
        QCOMPARE(saved.value("workDatum").toByteArray().size(), 5);
        QCOMPARE(loadDepthVisualizationMode(saved, workDatumKey()).datum(), qint32(PdmDepthVisualizationMode::SeaLevel));
        QCOMPARE(saved.value("transposed").toBool(), true);
        QCOMPARE(saved.value("visible3").toBool(), false);
        QCOMPARE(saved.value("visible2").toBool(), true);
        auto reopened = tstViewer(p, w.curves, saved);
        QVERIFY(reopened->model()->isTransposed());
        QVERIFY(!reopened->model()->isBlockVisible(3));
        QCOMPARE(reopened->workDatum().datum(), qint32(PdmDepthVisualizationMode::SeaLevel));
        QCOMPARE(reopened->statsData()->statistics(0)->depthMode().datum(), qint32(PdmDepthVisualizationMode::SeaLevel));
        QVariantMap again;
        reopened->saveStateAttributes(again);
        QCOMPARE(again, saved);

        QVariantMap partial = saved;
        for (int i = 0; i < 7; ++i)
            partial.remove(QStringLiteral("visible%1").arg(i));
        partial.insert("visible0", false);
        partial.insert("transposed", false);
        auto defaults = tstViewer(p, w.curves, partial);
        for (int i = 0; i < 7; ++i)
            QVERIFY2(defaults->model()->isBlockVisible(i), qPrintable(QString::number(i)));
        QVERIFY(!defaults->view()->isRowHidden(0));
        QVERIFY(!defaults->view()->isRowHidden(defaults->model()->rowOfCode(S::Mean)));
    }

    // A datum change computes each object once, also those shared with another viewer, whose
    // table is told.
    void datumChange()
    {
        MarkerTestProject p;
        TstTableWell w(p, p.w1, {"GR", "RHOB", "NPHI"});
        auto first = tstViewer(p, w.curves);
        auto second = tstViewer(p, w.curves, {}, {first.get()});
        QCOMPARE(second->statsData()->count(), 3);
        QCOMPARE(second->statsData()->statistics(0), first->statsData()->statistics(0));
        // Opening computes once: the datum button starts in the objects' own datum.
        QList<int> before;
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(first->statsData()->statistics(i)->calculationCount(), 1);
            before << first->statsData()->statistics(i)->calculationCount();
        }
        QSignalSpy told(second->model(), &QAbstractItemModel::dataChanged);
        first->datumButton()->setDatumMode(PdmDepthVisualizationMode(PdmDepthVisualizationMode::RotaryTable, false));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(first->statsData()->statistics(i)->calculationCount(), before.at(i) + 1);
        QCOMPARE(first->statsData()->statistics(2)->depthMode().datum(),
                 qint32(PdmDepthVisualizationMode::RotaryTable));
        QVERIFY(told.size() >= 3);
        QCOMPARE(second->datumButton()->datumMode().datum(), qint32(PdmDepthVisualizationMode::RotaryTable));
        QCOMPARE(second->workDatum().datum(), qint32(PdmDepthVisualizationMode::RotaryTable));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(first->statsData()->statistics(i)->calculationCount(), before.at(i) + 1);
    }

    void titles_data()
    {
        QTest::addColumn<int>("wells");
        QTest::addColumn<QString>("solo");
        QTest::addColumn<QString>("tip");
        QTest::newRow("one well") << 1 << "W1" << "Estatísticas das curvas: GR, RHOB.\nPoço: W1.";
        QTest::newRow("two wells") << 2 << "2 poços" << "Estatísticas das curvas: W1:GR, W1:RHOB, W2:GR.";
    }

    void titles()
    {
        QFETCH(int, wells);
        QFETCH(QString, solo);
        QFETCH(QString, tip);
        MarkerTestProject p;
        TstTableWell w(p, p.w1, {"RHOB", "GR"});
        QList<PdmSharedCurve> curves = w.curves;
        std::unique_ptr<TstTableWell> other;
        if (wells == 2) {
            other = std::make_unique<TstTableWell>(p, p.w2, QStringList{"GR"});
            curves << other->curves;
        }
        auto viewer = tstViewer(p, curves);
        QCOMPARE(viewer->property("className").toString(), QStringLiteral("DisplayViewerCurveStatsTableWidget"));
        QCOMPARE(viewer->property("solo").toString(), solo);
        QCOMPARE(viewer->property("shared").toString(), solo);
        QCOMPARE(viewer->property("tip").toString(), tip);
    }

    // The three dimensions of one multiple curve count as one label.
    void countedLabel()
    {
        MarkerTestProject p;
        TstTableWell w(p, p.w1, {});
        PdmSharedCurve nmr = p.dm.createShared<PdmCurve>(new PdmMultipleNumericCurve(3, QStringLiteral("NMR"), &p.dm));
        if (nmr->id().isNull())
            nmr->setId(PdmTakeTemporaryId());
        nmr->loadData(nullptr);
        w.group->addCurve(nmr, w.group);
        auto viewer = tstViewer(p, {nmr});
        QCOMPARE(viewer->statsData()->count(), 3);
        QCOMPARE(viewer->property("tip").toString(), QStringLiteral("Estatísticas das curvas: NMR(3).\nPoço: W1."));
    }

    void emptyViewer()
    {
        MarkerTestProject p;
        auto viewer = tstViewer(p, {});
        QCOMPARE(viewer->model()->rowCount(), 49);
        QCOMPARE(viewer->model()->columnCount(), 0);
        QCOMPARE(viewer->property("solo").toString(), QStringLiteral("Visualizador tabular de estatísticas"));
        QVERIFY(viewer->property("tip").toString().isEmpty());
        for (QAction *action : viewer->toolBar()->actions())
            QCOMPARE(action->isEnabled(), action == viewer->configureAction());
    }

    // The action, enabled with or without data, runs the settings dialog modally and deletes it
    // however it ends; selected curves reach only an open dialog.
    void configureOpensDialog_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::newRow("empty") << QStringList();
        QTest::newRow("two curves") << QStringList{"GR", "RHOB"};
    }

    void configureOpensDialog()
    {
        QFETCH(QStringList, names);
        MarkerTestProject p;
        TstTableWell w(p, p.w1, names);
        auto viewer = tstViewer(p, w.curves);
        DialogScript script;
        QPointer<QDialog> seen;
        int rows = -1;
        script.push([&](QDialog *dialog) {
            seen = dialog;
            rows = dialog->findChild<QTableWidget *>(QStringLiteral("tableWidget"))->rowCount();
            QCOMPARE(static_cast<QDialog *>(viewer->settingsDialog()), dialog);
            dialog->reject();
        });
        QVERIFY(viewer->configureAction()->isEnabled());
        viewer->configureAction()->trigger();
        QCOMPARE(script.seen(), QStringList{QStringLiteral("DisplayViewerCurveStatsDlg")});
        QCOMPARE(rows, int(names.size()));
        QVERIFY(seen.isNull());
        QVERIFY(!viewer->settingsDialog());
        viewer->setSelectedCurves(w.curves);
    }

    // Two cells in different rows and columns: two lines of two fields, empty where the
    // rectangle has no selected cell.
    void copy()
    {
        MarkerTestProject p;
        TstTableWell w(p, p.w1, {"GR", "RHOB"});
        auto viewer = tstViewer(p, w.curves);
        M *model = viewer->model();
        const int total = model->rowOfCode(S::NumTotalPoints);
        const int minimum = model->rowOfCode(S::MinValue);
        QItemSelectionModel *selection = viewer->view()->selectionModel();
        selection->select(model->index(total, 0), QItemSelectionModel::Select);
        selection->select(model->index(minimum, 1), QItemSelectionModel::Select);
        viewer->copyHandler();
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("11\t\n\t") + model->data(model->index(minimum, 1)).toString());
    }
};

QTEST_MAIN(TstDisplayViewerCurveStatsTable)
#include "tst_displayViewerCurveStatsTable.moc"
