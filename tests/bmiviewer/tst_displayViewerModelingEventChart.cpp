// The event chart window of a basin model: the age shown in the status, the element proposed
// for a new bar, editing and creating bars by double click (Ok on an untouched bar changes
// nothing), the load error and the removal of the model's event table.
#include "eventChartViewerFixture.h"
#include "modalAnswerer.h"
#include "zornaTestUnits.h"

#include "displayViewerModelingEventChartWidget.h"
#include "lithologyManagerBase.h"
#include "pdmCurveGroup.h"
#include "pdmuUndoManager.h"
#include "pdmvEventChartDisplay.h"
#include "pdmvEventChartItem.h"
#include "pdmvEventChartItemEditDlg.h"
#include "pdmvInit.h"
#include "sgTextArea.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolBar>

#include <memory>

// Declares the vector type to Qt's meta-type system so that a QVariant can hold it. It stands
// outside the anonymous namespace because the macro specialises a Qt template and has to be at
// global scope.
Q_DECLARE_METATYPE(std::vector<double>)

namespace {

// Adds two lookups to the shared fixture. Both read the viewer's display without checking it, so a
// test asserts that the display exists before it calls them.
struct DvTstEventViewer : EventChartViewerFixture
{
    // With false the viewer ends up without a display, which loadErrorLeavesItBlank relies on.
    explicit DvTstEventViewer(bool withTables = true)
        : EventChartViewerFixture(withTables)
    {
    }
    // Returns the first bar with this name, or null. The tests look a bar up again after a dialog
    // has closed instead of keeping the pointer they had before it.
    PdmvEventChartItem *itemNamed(const QString &name) const
    {
        for (PdmvEventChartItem *item : viewer->display()->items())
            if (item->name() == name)
                return item;
        return nullptr;
    }
    // A vertical position (0 to 1) inside the bar at the age.
    double rowOf(double age) const
    {
        // Probes 64 heights, from 0.5/64 = 0.0078 up to 63.5/64 = 0.992. With eight rows of 1/8
        // each, that is eight probes per row, and the half step keeps every probe off a row's
        // edge.
        for (int k = 0; k < 64; ++k) {
            const double v = (k + 0.5) / 64.0;
            if (viewer->display()->itemAt(age, v))
                return v;
        }
        // -1 lies outside the valid 0 to 1, so a caller tests for v >= 0 before it clicks there.
        return -1;
    }
};

} // namespace

class TstDisplayViewerModelingEventChart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test pairs a slot with its "_data" slot by name and runs it once for each row, so the two
    // have to be renamed together.
    void positionText_data();
    void positionText();
    void elementAt_data();
    void elementAt();
    void untouchedEditChangesNothing();
    void editedAgeIsWritten();
    void doubleClickOnEmptyCreates();
    void loadErrorLeavesItBlank();
    void removedTableEmptiesIt();
    void stateComesBack();
};

void TstDisplayViewerModelingEventChart::initTestCase()
{
    // The registration at run time lets signal spies and queued connections handle arguments of
    // this type. It is done here because initTestCase runs once, before the first test.
    qRegisterMetaType<std::vector<double>>();
    QString message;
    // A failure in initTestCase keeps Qt Test from running the test functions, so a missing unit
    // table or configuration shows up as one message instead of many failures.
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

void TstDisplayViewerModelingEventChart::positionText_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("hasY");
    QTest::addColumn<QString>("text");
    QTest::newRow("fraction") << 12.5 << true << QStringLiteral("Idade(M.a) =12.50");
    QTest::newRow("zero") << 0.0 << true << QStringLiteral("Idade(M.a) =0.00");
    // Two decimals are kept by rounding, not by cutting: 99.996 carries into the whole part and
    // gives 100.00.
    QTest::newRow("rounded") << 99.996 << true << QStringLiteral("Idade(M.a) =100.00");
    // An empty vector of y values means the position is outside the plot, and the text is then
    // empty whatever the age is.
    QTest::newRow("outside") << 12.5 << false << QString();
}

void TstDisplayViewerModelingEventChart::positionText()
{
    QFETCH(double, x);
    QFETCH(bool, hasY);
    QFETCH(QString, text);
    // The height 0.4 does not appear in the expected text; what counts is whether the vector holds
    // a value.
    const std::vector<double> y = hasY ? std::vector<double>{0.4} : std::vector<double>{};
    QCOMPARE(DisplayViewerModelingEventChartWidget::positionText(x, y), text);

    DvTstEventViewer fixture;
    QSignalSpy status(fixture.viewer.get(), &DisplayViewerWidget::updateDisplayStatus);
    fixture.viewer->setCurrentPositionProperty(x, y);
    QCOMPARE(fixture.viewer->property("currentPosition").toString(), text);
    // One call gives one status signal, also in the row where the text is empty, so that an old
    // age is cleared from the status.
    QCOMPARE(status.count(), 1);
}

void TstDisplayViewerModelingEventChart::elementAt_data()
{
    QTest::addColumn<double>("v");
    QTest::addColumn<int>("element");
    // The expected numbers follow from eight equal rows, the whole part of v * 8 held within 0 to
    // 7. For example 0.124 * 8 = 0.992 gives 0, while 0.125 * 8 = 1 gives 1, so an edge belongs to
    // the upper row.
    QTest::newRow("bottom") << 0.0 << 0;
    QTest::newRow("first row top") << 0.124 << 0;
    QTest::newRow("second row") << 0.125 << 1;
    QTest::newRow("middle") << 0.5 << 4;
    QTest::newRow("last row") << 0.99 << 7;
    // 1.0 * 8 = 8 would be a ninth row, so the top edge is held at the last one, 7. A value below
    // the plot is held at 0 in the same way.
    QTest::newRow("top edge") << 1.0 << 7;
    QTest::newRow("below") << -0.01 << 0;
}

void TstDisplayViewerModelingEventChart::elementAt()
{
    QFETCH(double, v);
    QFETCH(int, element);
    QCOMPARE(DisplayViewerModelingEventChartWidget::elementAt(v), element);
}

void TstDisplayViewerModelingEventChart::untouchedEditChangesNothing()
{
    DvTstEventViewer fixture;
    QVERIFY(fixture.viewer->display());
    PdmvEventChartItem *bar = fixture.itemNamed(QStringLiteral("Arenito"));
    QVERIFY(bar);
    // The fraction is what makes this test useful: the dialog shows ages in whole numbers, so
    // writing its fields back unasked would turn 12.5 into a whole age.
    QCOMPARE(bar->ageBegin(), 12.5);
    // Age 8 lies inside the bar, which runs from 12.5 to 3.25.
    const double v = fixture.rowOf(8.0);
    QVERIFY(v >= 0);
    // The undo stack belongs to a single shared instance, so the tests compare its count with the
    // count before the action instead of with a fixed number.
    const int commands = PdmuUndoManager::instance()->undoStack()->count();
    QString title;
    ModalAnswerer answerer;
    // Runs while the modal dialog is open, before mouseDoubleClicked returns. It accepts without
    // touching a field, which is the case under test.
    answerer.dialogHandler = [&](QDialog *dlg) {
        title = dlg->windowTitle();
        dlg->accept();
    };
    fixture.viewer->mouseDoubleClicked(8.0, {v}, 10, 10);
    QCOMPARE(title, QStringLiteral("Editar item"));
    // No new command means the untouched Ok did not even record an empty step for the user to
    // undo.
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), commands);
    bar = fixture.itemNamed(QStringLiteral("Arenito"));
    QVERIFY(bar);
    QCOMPARE(bar->ageBegin(), 12.5);
    QCOMPARE(bar->ageEnd(), 3.25);
}

void TstDisplayViewerModelingEventChart::editedAgeIsWritten()
{
    DvTstEventViewer fixture;
    QVERIFY(fixture.viewer->display());
    const double v = fixture.rowOf(8.0);
    QVERIFY(v >= 0);
    const int commands = PdmuUndoManager::instance()->undoStack()->count();
    ModalAnswerer answerer;
    answerer.dialogHandler = [&](QDialog *dlg) {
        auto *edit = qobject_cast<PdmvEventChartItemEditDlg *>(dlg);
        // If another dialog came up, nothing is set and it is just accepted; the undo count and
        // the age checked afterwards then fail the test.
        if (edit)
            edit->spinAgeEnd->setValue(5);
        dlg->accept();
    };
    fixture.viewer->mouseDoubleClicked(8.0, {v}, 10, 10);
    // The whole edit is one undo step.
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), commands + 1);
    PdmvEventChartItem *bar = fixture.itemNamed(QStringLiteral("Arenito"));
    QVERIFY(bar);
    // Only the end was touched: the begin keeps its fraction.
    QCOMPARE(bar->ageBegin(), 12.5);
    QCOMPARE(bar->ageEnd(), 5.0);
}

void TstDisplayViewerModelingEventChart::doubleClickOnEmptyCreates()
{
    DvTstEventViewer fixture;
    QVERIFY(fixture.viewer->display());
    const int before = int(fixture.viewer->display()->items().size());
    // The middle of the seventh of eight rows, 0.8125, for which elementAt gives 6.
    const double v = 6.5 / 8.0;
    // The place has to be free of bars, otherwise the double click would edit one instead of
    // creating one.
    QVERIFY(!fixture.viewer->display()->itemAt(60.7, v));
    QString title;
    // These starting values differ from the expected ones, so the checks below fail if the handler
    // does not meet the edit dialog.
    int proposedElement = -1;
    int proposedBegin = -1;
    bool deleteShown = true;
    ModalAnswerer answerer;
    answerer.dialogHandler = [&](QDialog *dlg) {
        auto *edit = qobject_cast<PdmvEventChartItemEditDlg *>(dlg);
        title = dlg->windowTitle();
        if (edit) {
            proposedElement = edit->comboElement->currentIndex();
            proposedBegin = edit->spinAgeBegin->value();
            // isVisibleTo asks whether the button would show once the dialog does, so the answer
            // does not depend on the dialog being on screen at this moment.
            deleteShown = edit->btnDelete->isVisibleTo(edit);
            edit->setName(QStringLiteral("Preservação do campo"));
            edit->spinAgeEnd->setValue(10);
        }
        dlg->accept();
    };
    fixture.viewer->mouseDoubleClicked(60.7, {v}, 10, 10);
    QCOMPARE(title, QStringLiteral("Criar item"));
    QCOMPARE(proposedElement, 6);
    // The clicked age 60.7 is cut to 60, not rounded to 61.
    QCOMPARE(proposedBegin, 60);
    QVERIFY(!deleteShown);
    QCOMPARE(int(fixture.viewer->display()->items().size()), before + 1);
    PdmvEventChartItem *made = fixture.itemNamed(QStringLiteral("Preservação do campo"));
    QVERIFY(made);
    QCOMPARE(made->element(), 6);
    // The bar gets the whole age the dialog proposed, not the 60.7 that was clicked.
    QCOMPARE(made->ageBegin(), 60.0);
    QCOMPARE(made->ageEnd(), 10.0);
}

void TstDisplayViewerModelingEventChart::loadErrorLeavesItBlank()
{
    // Made before the fixture because the error box opens while the fixture is being built, and
    // without an answer that modal box would stop the test.
    ModalAnswerer answerer;
    DvTstEventViewer fixture(false);
    QVERIFY(!fixture.viewer->display());
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("Erro carregando display...")});
    QVERIFY(fixture.viewer->property("solo").toString().isEmpty());
    // Nothing to edit: a double click opens no dialog.
    bool opened = false;
    answerer.dialogHandler = [&](QDialog *dlg) {
        opened = true;
        dlg->reject();
    };
    fixture.viewer->mouseDoubleClicked(50.0, {0.5}, 10, 10);
    QVERIFY(!opened);
}

void TstDisplayViewerModelingEventChart::removedTableEmptiesIt()
{
    DvTstEventViewer fixture;
    QVERIFY(fixture.viewer->display());
    QCOMPARE(fixture.viewer->property("solo").toString(), QStringLiteral("Carta de Eventos"));
    QCOMPARE(fixture.viewer->toolBar()->objectName(), QStringLiteral("eventChartToolBar"));
    // Another group's removal changes nothing.
    fixture.viewer->curveGroupRemoved(PdmCurveGroupHandle(fixture.model.stratigraphy));
    QVERIFY(fixture.viewer->display());
    // Once the model's event table is gone, the display goes with it and the names fall back to
    // "?".
    fixture.viewer->curveGroupRemoved(PdmCurveGroupHandle(fixture.model.events));
    QVERIFY(!fixture.viewer->display());
    QCOMPARE(fixture.viewer->modelName(), QStringLiteral("?"));
    QCOMPARE(fixture.viewer->property("solo").toString(), QStringLiteral("?"));
    QCOMPARE(fixture.viewer->property("shared").toString(), QStringLiteral("?"));
    QVERIFY(!fixture.viewer->toolBar()->isEnabled());
    // The reload and the slots stay harmless.
    fixture.viewer->reloadClicked();
    fixture.viewer->mouseDoubleClicked(50.0, {0.5}, 10, 10);
}

void TstDisplayViewerModelingEventChart::stateComesBack()
{
    // Kept outside the inner block so that the first viewer is destroyed before the second one is
    // built; the state is all that passes between them.
    QVariantMap saved;
    {
        DvTstEventViewer first;
        QVERIFY(first.viewer->display());
        QVERIFY(first.viewer->display()->titleArea());
        first.viewer->display()->titleArea()->setText("Carta do campo");
        first.viewer->writeState(saved);
    }
    QVERIFY(!saved.isEmpty());
    DvTstEventViewer second;
    QVERIFY(second.viewer->display());
    // Read before any state is restored, to have the title the script gives for comparison.
    const std::string scriptTitle = second.viewer->display()->titleArea()->text();
    // An empty state keeps what the script made.
    second.viewer->readState({});
    QCOMPARE(second.viewer->display()->titleArea()->text(), scriptTitle);
    second.viewer->readState(saved);
    QCOMPARE(second.viewer->display()->titleArea()->text(), std::string("Carta do campo"));
    QVariantMap again;
    second.viewer->writeState(again);
    // Writing again right after reading gives an equal map, so nothing is lost or added on the
    // way.
    QCOMPARE(again, saved);
}

QTEST_MAIN(TstDisplayViewerModelingEventChart)
#include "tst_displayViewerModelingEventChart.moc"
