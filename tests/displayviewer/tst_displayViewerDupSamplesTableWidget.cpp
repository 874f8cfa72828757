#include "displayViewerDupSamplesTableConfigDlg.h"
#include "displayViewerDupSamplesTableModel.h"
#include "displayViewerDupSamplesTableWidget.h"
#include "displayViewerExportTableAction.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "zornaTestUnits.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QMenu>
#include <QSignalSpy>
#include <QTextEdit>
#include <QToolBar>

#include <memory>

namespace {

// Depths 1, 1, 2 and a curve GR of 10, 11, 12.
struct TstDupViewerGroup
{
    PdmDataManager dm;
    PdmSharedProject project;
    PdmSharedCurveGroup group;

    TstDupViewerGroup()
    {
        project = dm.createShared(new PdmProject());
        group = dm.createShared(new PdmCurveGroup(QStringLiteral("run1")));
        auto *numeric = new PdmNumericIndex(QStringLiteral("DEPT"), &dm);
        numeric->setUnit(Unit(QStringLiteral("m")));
        PdmSharedIndex index = dm.createShared<PdmIndex>(numeric);
        index->loadData(nullptr);
        group->setIndex(index, group);
        project->addCurveGroup(PdmCurveGroupHandle(group));
        group->addRows(0, 3, 0.0, QString());
        numeric->dataVector()->setData({1, 1, 2});
        auto *gr = new PdmNumericCurve(QStringLiteral("GR"), &dm);
        gr->setNaValue(true, -999.25);
        PdmSharedCurve curve = dm.createShared<PdmCurve>(gr);
        curve->loadData(nullptr);
        group->addCurve(curve, group);
        gr->setData({10, 11, 12});
    }
};

} // namespace

class TstDisplayViewerDupSamplesTableWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    }

    void cleanup()
    {
        DisplayViewerDupSamplesTableWidget::execConfigDlg = [](DisplayViewerDupSamplesTableConfigDlg *dialog) {
            return dialog->exec() == QDialog::Accepted;
        };
    }

    // The dialog shows the model's options and writes back those the user changed; a
    // cancelled dialog changes nothing.
    void optionsDialog_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("absolute");
        QTest::newRow("accepted") << true << true;
        QTest::newRow("cancelled") << false << false;
    }

    void optionsDialog()
    {
        QFETCH(bool, accept);
        QFETCH(bool, absolute);
        TstDupViewerGroup g;
        DisplayViewerDupSamplesTableWidget viewer(g.project, &g.dm, nullptr, g.group);
        QVERIFY(!viewer.canCopy());
        viewer.init();
        QVERIFY(viewer.tableModel());
        DisplayViewerDupSamplesTableModel *model = viewer.dupSamplesModel();
        QVERIFY(model);
        model->setUseInvalidValues(true);
        bool shownPercent = false;
        bool shownInvalid = false;
        QString title;
        DisplayViewerDupSamplesTableWidget::execConfigDlg = [&](DisplayViewerDupSamplesTableConfigDlg *dialog) {
            title = dialog->windowTitle();
            shownPercent = dialog->findChild<QRadioButton *>(QStringLiteral("percentDiffRdb"))->isChecked();
            shownInvalid = dialog->findChild<QCheckBox *>(QStringLiteral("invalidValuesChk"))->isChecked();
            dialog->findChild<QRadioButton *>(QStringLiteral("absoluteDiffRdb"))->setChecked(true);
            dialog->findChild<QPushButton *>(accept ? QStringLiteral("okBtn") : QStringLiteral("cancelBtn"))->click();
            return dialog->result() == QDialog::Accepted;
        };
        viewer.openConfigDlg();
        QCOMPARE(title, QStringLiteral("Configurações da tabela de duplicatas"));
        QVERIFY(shownPercent);
        QVERIFY(shownInvalid);
        QCOMPARE(model->absoluteDifference(), absolute);
        QVERIFY(model->useInvalidValues());
        QCOMPARE(model->headerData(3, Qt::Horizontal).toString().startsWith(QLatin1String("GR_Dif_%")), !absolute);
    }

    // Read-only: no edition, no cut or paste; the selected cells are copied as text.
    void copiesOnly()
    {
        TstDupViewerGroup g;
        DisplayViewerDupSamplesTableWidget viewer(g.project, &g.dm, nullptr, g.group);
        viewer.init();
        QVERIFY(viewer.tableModel());
        QVERIFY(viewer.canCopy());
        QVERIFY(!viewer.canCut());
        QVERIFY(!viewer.canPaste());
        viewer.startEdition();
        QVERIFY(!viewer.isEditing());
        for (QAction *action : viewer.toolBar()->actions()) {
            if (action->isVisible() && !action->isSeparator())
                QVERIFY2(!action->text().contains(QLatin1String("edição")), qPrintable(action->text()));
        }
        QCOMPARE(viewer.tableView()->model()->rowCount(), 1);
        QCOMPARE(viewer.tableView()->model()->columnCount(), 1 + 3);
        viewer.tableView()->selectionModel()->select(QItemSelection(viewer.tableView()->model()->index(0, 0), viewer.tableView()->model()->index(0, 3)),
                                        QItemSelectionModel::Select);
        QApplication::clipboard()->clear();
        viewer.copyHandler();
        QVERIFY(QApplication::clipboard()->text().trimmed().split(QLatin1Char('\t')).last().startsWith(QLatin1String("9.0909")));
        const QString before = QApplication::clipboard()->text();
        viewer.cutHandler();
        viewer.pasteHandler();
        QCOMPARE(viewer.tableView()->model()->data(viewer.tableView()->model()->index(0, 1)).toString(), QStringLiteral("10.0000"));
        QCOMPARE(QApplication::clipboard()->text(), before);
    }

    // "Configurar tabela..." comes before the export action, which comes before the edition
    // entry; the edition entry never shows and the validity box is hidden.
    void readOnlyWindow()
    {
        TstDupViewerGroup g;
        DisplayViewerDupSamplesTableWidget viewer(g.project, &g.dm, nullptr, g.group);
        viewer.init();
        viewer.show();
        const QList<QAction *> actions = viewer.toolBar()->actions();
        const int config = int(actions.indexOf(viewer.configAction()));
        const int start = int(actions.indexOf(viewer.startAction()));
        QCOMPARE(viewer.configAction()->text(), QStringLiteral("Configurar tabela..."));
        QVERIFY(!viewer.configAction()->icon().pixmap(16, 16).isNull());
        QVERIFY(config >= 0);
        QVERIFY(qobject_cast<DisplayViewerExportTableAction *>(actions.value(config + 1)));
        QCOMPARE(start, config + 2);
        QCOMPARE(viewer.menu()->actions().indexOf(viewer.configAction()) + 2,
                 viewer.menu()->actions().indexOf(viewer.startAction()));
        QVERIFY(!viewer.startAction()->isVisible());
        QVERIFY(!viewer.finishAction()->isVisible());
        QVERIFY(!viewer.addRowAction()->isVisible());
        QVERIFY(!viewer.validityBox()->isVisible());
        viewer.updateWidgetName();
        QCOMPARE(viewer.property("className").toString(), QStringLiteral("DisplayViewerDupSamplesTableWidget"));
        QCOMPARE(viewer.property("tip").toString(), QStringLiteral("Visualizador tabular de amostras duplicatas"));
        QCOMPARE(viewer.property("solo").toString(), QStringLiteral("Vis. tabular de duplicatas"));
    }

    void noGroupStaysEmpty()
    {
        TstDupViewerGroup g;
        DisplayViewerDupSamplesTableWidget viewer(g.project, &g.dm, nullptr, QList<PdmSharedCurve>());
        viewer.init();
        QVERIFY(!viewer.tableModel());
        QVERIFY(!viewer.toolBar());
        QVERIFY(!viewer.configAction());
        QVERIFY(!viewer.canCopy());
        viewer.openConfigDlg();
        viewer.copyHandler();
        viewer.updateWidgetName();
        QCOMPARE(viewer.property("solo").toString(), QStringLiteral("Vis. tabular de duplicatas"));
    }

    // An accepted dialog that changed nothing writes nothing to the model.
    void unchangedOkTouchesNothing()
    {
        TstDupViewerGroup g;
        DisplayViewerDupSamplesTableWidget viewer(g.project, &g.dm, nullptr, g.group);
        viewer.init();
        DisplayViewerDupSamplesTableModel *model = viewer.dupSamplesModel();
        QSignalSpy reset(model, &QAbstractItemModel::modelReset);
        QSignalSpy changed(model, &QAbstractItemModel::headerDataChanged);
        DisplayViewerDupSamplesTableWidget::execConfigDlg = [](DisplayViewerDupSamplesTableConfigDlg *dialog) {
            dialog->findChild<QPushButton *>(QStringLiteral("okBtn"))->click();
            return dialog->result() == QDialog::Accepted;
        };
        viewer.openConfigDlg();
        QCOMPARE(reset.count(), 0);
        QCOMPARE(changed.count(), 0);
        QVERIFY(!model->absoluteDifference());
    }
};

QTEST_MAIN(TstDisplayViewerDupSamplesTableWidget)
#include "tst_displayViewerDupSamplesTableWidget.moc"
