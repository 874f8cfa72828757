// The event chart's configuration dialog and its page "Importação": the page shows the chart's
// import mode without marking a change, a switch enables "Aplicar", only a new mode rebuilds the
// bars, Cancel leaves the chart, and the viewer's "Configurar gráfico..." runs it.
#include "eventChartViewerFixture.h"
#include "modalAnswerer.h"
#include "zornaTestUnits.h"

#include "displayViewerModelingEventChartConfigDlg.h"
#include "displayViewerModelingEventChartWidget.h"
#include "lithologyManagerBase.h"
#include "pdmuUndoManager.h"
#include "pdmvDisplayConfigWgt.h"
#include "pdmvEventChartDisplay.h"
#include "pdmvInit.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {

using DvTstChart = EventChartViewerFixture;

// Searches the dialog's whole tree of children by object name and gives null if the page is not
// there, so renaming the page breaks this lookup.
DisplayViewerModelingEventChartConfigTab *dvTstImportTab(QWidget *dialog)
{
    return dialog->findChild<DisplayViewerModelingEventChartConfigTab *>(
        QStringLiteral("DisplayViewerModelingEventChartConfigTab"));
}

// The name is the radio button's object name, not its label. The result is used without a null
// check, so a wrong name crashes the test instead of failing it.
QRadioButton *dvTstRadio(QWidget *dialog, const char *name)
{
    return dialog->findChild<QRadioButton *>(QString::fromLatin1(name));
}

} // namespace

class TstEventChartConfig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pageShowsTheMode_data();
    void pageShowsTheMode();
    void applyChangesTheChart();
    void sameModeDoesNotRebuild();
    void cancelLeavesTheChart();
    void viewerRunsTheDialog();
};

void TstEventChartConfig::initTestCase()
{
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

void TstEventChartConfig::pageShowsTheMode_data()
{
    // True stands for the chart taking styles from the stratigraphy table, false for lithologies;
    // both rows run the same checks with the radio buttons swapped.
    QTest::addColumn<bool>("style");
    QTest::newRow("style") << true;
    QTest::newRow("lithology") << false;
}

void TstEventChartConfig::pageShowsTheMode()
{
    QFETCH(bool, style);
    DvTstChart chart;
    QVERIFY(chart.viewer->display());
    // Puts the chart in the row's mode before the dialog exists, so that the page has to show a
    // mode it was given and not a fixed default.
    chart.viewer->display()->userChangedStyle(style);
    DisplayViewerModelingEventChartConfigDlg dialog(chart.viewer.get(), chart.viewer.get());
    // Setting the mode from code does not count as a user's change, which is why "Aplicar" is
    // still disabled at the end of this test.
    dialog.setImportStyle(chart.viewer->display()->importStyleFromStratigraphy());
    DisplayViewerModelingEventChartConfigTab *tab = dvTstImportTab(&dialog);
    QVERIFY(tab);
    QCOMPARE(tab->size(), QSize(349, 122));
    QCOMPARE(tab->findChild<QLabel *>(QStringLiteral("lblImport"))->text(),
             QStringLiteral("Importar da tabela de Estratigrafia:"));
    QCOMPARE(dvTstRadio(&dialog, "radioStyle")->text(), QStringLiteral("Estilo"));
    QCOMPARE(dvTstRadio(&dialog, "radioLithology")->text(), QStringLiteral("Litologia"));
    QCOMPARE(dvTstRadio(&dialog, "radioStyle")->isChecked(), style);
    QCOMPARE(dvTstRadio(&dialog, "radioLithology")->isChecked(), !style);
    QCOMPARE(dialog.importStyle(), style);
    QVERIFY(!dialog.applyButton()->isEnabled());
    const auto *tabs = dialog.findChild<QTabWidget *>();
    QVERIFY(tabs);
    // indexOf gives -1 if the page is not a tab of this widget, and the text would then be empty
    // and fail the comparison.
    QCOMPARE(tabs->tabText(tabs->indexOf(tab)), QStringLiteral("Importação"));
}

void TstEventChartConfig::applyChangesTheChart()
{
    DvTstChart chart;
    PdmvEventChartDisplay *display = chart.viewer->display().data();
    // A fresh chart imports styles. The other tests depend on this start when they pass true to
    // setImportStyle without asking the chart.
    QVERIFY(display->importStyleFromStratigraphy());
    DisplayViewerModelingEventChartConfigDlg dialog(chart.viewer.get(), chart.viewer.get());
    dialog.setImportStyle(true);
    // Spies from before the switch until the end, so the single signal expected below covers the
    // switch and the click together.
    QSignalSpy changed(&dialog, &PdmvDisplayConfigDlg::displayChanged);
    dvTstRadio(&dialog, "radioLithology")->setChecked(true);
    QVERIFY(dialog.applyButton()->isEnabled());
    // The switch alone enables "Aplicar"; the chart keeps its mode until the button is clicked.
    QVERIFY(display->importStyleFromStratigraphy());
    dialog.applyButton()->click();
    QVERIFY(!display->importStyleFromStratigraphy());
    // After applying, the page and the chart agree again, so there is nothing left to apply.
    QVERIFY(!dialog.applyButton()->isEnabled());
    QCOMPARE(changed.size(), 1);
}

void TstEventChartConfig::sameModeDoesNotRebuild()
{
    DvTstChart chart;
    PdmvEventChartDisplay *display = chart.viewer->display().data();
    // The bars are compared by pointer: the same list means that they were kept, a different one
    // that they were built anew.
    const QList<PdmvEventChartItem *> before = display->items();
    QVERIFY(!before.isEmpty());
    DisplayViewerModelingEventChartConfigDlg dialog(chart.viewer.get(), chart.viewer.get());
    dialog.setImportStyle(true);
    // Called directly, past the state of the "Aplicar" button, so it is the dialog's own
    // comparison of modes that has to spare the bars.
    dialog.applyOwnSettings();
    QCOMPARE(display->items(), before);
    dialog.setImportStyle(false);
    dialog.applyOwnSettings();
    // The same call with a new mode does replace the bars, which shows that the comparison of
    // pointers can detect a rebuild.
    QVERIFY(display->items() != before);
}

void TstEventChartConfig::cancelLeavesTheChart()
{
    DvTstChart chart;
    PdmvEventChartDisplay *display = chart.viewer->display().data();
    DisplayViewerModelingEventChartConfigDlg dialog(chart.viewer.get(), chart.viewer.get());
    dialog.setImportStyle(true);
    // A pending change is needed here, as cancelling an untouched dialog would prove nothing.
    dvTstRadio(&dialog, "radioLithology")->setChecked(true);
    dialog.cancelButton()->click();
    QVERIFY(display->importStyleFromStratigraphy());
}

void TstEventChartConfig::viewerRunsTheDialog()
{
    DvTstChart chart;
    // Starts from the mode that is not the default, so the dialog shows the right button only if
    // the viewer hands it the chart's mode.
    chart.viewer->display()->userChangedStyle(false);
    QSignalSpy changed(chart.viewer.get(), &DisplayViewerWidget::displayChanged);
    bool seen = false;
    ModalAnswerer answerer;
    // Runs inside setDisplayConfigStyle while its dialog is open. Any other dialog is rejected and
    // leaves "seen" false, which fails the test afterwards.
    answerer.dialogHandler = [&](QDialog *dialog) {
        auto *config = qobject_cast<DisplayViewerModelingEventChartConfigDlg *>(dialog);
        if (!config) {
            dialog->reject();
            return;
        }
        seen = true;
        QVERIFY(dvTstRadio(config, "radioLithology")->isChecked());
        QVERIFY(!config->applyButton()->isEnabled());
        dvTstRadio(config, "radioStyle")->setChecked(true);
        config->okButton()->click();
    };
    // Returns once the handler has clicked Ok, so the chart can be checked directly after it.
    chart.viewer->setDisplayConfigStyle();
    QVERIFY(seen);
    QVERIFY(chart.viewer->display()->importStyleFromStratigraphy());
    // One Ok gives one signal from the viewer, so its listeners update once.
    QCOMPARE(changed.size(), 1);
}

QTEST_MAIN(TstEventChartConfig)
#include "tst_displayViewerModelingEventChartConfig.moc"
