// What an event-chart page shows is what its state writes: each change a user makes (the time
// axis zoomed, a title, subtitle or axis name typed, the bars' colours taken from the lithology,
// the plot restyled) is saved, restored into a new window of the same size, and gives the same
// state and the same picture.
#include "eventChartViewerFixture.h"
#include "modalAnswerer.h"
#include "pageStateDiff.h"
#include "zornaTestUnits.h"

#include "displayViewerModelingEventChartConfigDlg.h"
#include "displayViewerModelingEventChartWidget.h"
#include "lithologyManagerBase.h"
#include "pdmCurveGroup.h"
#include "pdmuUndoManager.h"
#include "pdmvCanvas.h"
#include "pdmvEventChartDisplay.h"
#include "pdmvEventChartTasks.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "sgAxe.h"
#include "sgBrush.h"
#include "sgGraphic.h"
#include "sgPlotArea.h"
#include "sgStyle.h"
#include "sgTextArea.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

// Gives both windows of a test the same fixed size and shows them. The saved picture and the
// restored one can be compared only if their sizes agree.
struct DvTstEventPage : EventChartViewerFixture
{
    DvTstEventPage()
    {
        viewer->resize(700, 500);
        viewer->show();
    }
    // Null when the chart did not load, so each page checks it before use.
    PdmvEventChartDisplay *display() const { return viewer->display().data(); }
};

} // namespace

class TstDisplayViewerModelingEventChartPageState : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void userChangeComesBack_data();
    void userChangeComesBack();
};

void TstDisplayViewerModelingEventChartPageState::initTestCase()
{
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

void TstDisplayViewerModelingEventChartPageState::userChangeComesBack_data()
{
    // The row's text holds one or more words separated by a space, so changes can be combined as
    // in "zoom title".
    QTest::addColumn<QString>("change");
    // The control row: with no change, the state has to equal the one written first.
    QTest::newRow("nothing") << "nothing";
    QTest::newRow("time axis zoomed") << "zoom";
    QTest::newRow("title typed") << "title";
    QTest::newRow("subtitle typed") << "subtitle";
    QTest::newRow("axis name typed") << "axis";
    QTest::newRow("colours from the lithology") << "lithology";
    QTest::newRow("plot restyled") << "restyle";
    QTest::newRow("zoomed and retitled") << "zoom title";
}

void TstDisplayViewerModelingEventChartPageState::userChangeComesBack()
{
    QFETCH(QString, change);
    // Declared before both pages so that it answers and records any message they raise; the last
    // check wants none.
    ModalAnswerer answers;
    QVariantMap state;
    QImage picture;
    {
        // This block closes the first window before the second one opens, so the second gets the
        // change through "state" and not from a live page.
        DvTstEventPage page;
        QVERIFY(QTest::qWaitForWindowExposed(page.viewer.get()));
        PdmvEventChartDisplay *display = page.display();
        QVERIFY(display && display->plotArea() && display->titleArea() && display->subtitleArea()
                && display->hAxe());
        // Lets the pending layout and paint events run first. The baseline below is then taken
        // from a settled window, and later differences come from the change alone.
        QApplication::processEvents();
        QVariantMap untouched;
        page.viewer->writeState(untouched);
        // Splits into whole words instead of searching the text: a plain search for "title" would
        // also match the row "subtitle".
        if (change.split(QLatin1Char(' ')).contains(QStringLiteral("zoom"))) {
            // The wheel over the bars: the chart zooms its time axis only.
            PdmvEventChartTaskZoom zoom(page.viewer->graphic(), page.viewer->graphic()->graphic()->painter());
            // Two wheel steps over the plot area move the axis range well away from what the
            // script set.
            zoom.wheelZoomIn(display->plotArea(), true, true);
            zoom.wheelZoomIn(display->plotArea(), true, true);
        }
        if (change.split(QLatin1Char(' ')).contains(QStringLiteral("title")))
            display->titleArea()->setText("Carta de eventos do campo");
        if (change == "subtitle")
            display->subtitleArea()->setText("Sistema petrolífero");
        if (change == "axis")
            display->hAxe()->setNameExt("Idade (M.a)");
        if (change == "lithology") {
            // "Importação" in the chart's configuration: the lithology's colours, then Ok.
            DisplayViewerModelingEventChartConfigDlg dialog(page.viewer.get(), page.viewer.get());
            // The dialog first gets the chart's present mode, so that picking the other radio
            // button is a real change for Ok to apply.
            dialog.setImportStyle(display->importStyleFromStratigraphy());
            auto *radio = dialog.findChild<QRadioButton *>(QStringLiteral("radioLithology"));
            QVERIFY(radio);
            radio->setChecked(true);
            dialog.okButton()->click();
            // Guards the row: had the mode stayed, the round trip would pass without testing
            // anything.
            QVERIFY(!display->importStyleFromStratigraphy());
        }
        if (change == "restyle") {
            // Both brush colours get the same value, so the plot area has one plain colour.
            display->plotArea()->style()->brush()->setFgColor(SgColor(250, 240, 200));
            display->plotArea()->style()->brush()->setBgColor(SgColor(250, 240, 200));
        }
        // What the chart's dialog does after a change it applies.
        page.viewer->graphic()->refresh(true);
        page.viewer->canvas()->update();
        QApplication::processEvents();
        // Grabbed after the events were processed, so that the picture shows the change, and next
        // to the state it is compared with.
        picture = page.viewer->grab().toImage();
        page.viewer->writeState(state);
        // The change is one the state holds.
        QCOMPARE(state == untouched, change == "nothing");
    }
    QVERIFY(!state.isEmpty());

    // A new fixture with its own model and viewer, which starts from what the script makes.
    DvTstEventPage again;
    QVERIFY(QTest::qWaitForWindowExposed(again.viewer.get()));
    QVERIFY(again.display());
    // Restored after the window is exposed, then repainted and its events processed, so that the
    // second grab goes through the same steps as the first.
    again.viewer->readState(state);
    again.viewer->canvas()->update();
    QApplication::processEvents();
    const QImage picture2 = again.viewer->grab().toImage();
    QVariantMap written;
    again.viewer->writeState(written);
    // An empty text means equal states; otherwise the text becomes the failure message and names
    // what differs.
    const QString differ = pageStateDifference(state, written);
    QVERIFY2(differ.isEmpty(), qPrintable(differ));
    // A null picture would make the comparison below worthless.
    QVERIFY(!picture.isNull());
    const bool samePicture = pagePictureKept(picture, picture2, QStringLiteral("eventchart-"));
    QVERIFY2(samePicture, "the reopened page draws another picture");
    QVERIFY2(answers.texts.isEmpty(), qPrintable(answers.texts.join('\n')));
}

QTEST_MAIN(TstDisplayViewerModelingEventChartPageState)
#include "tst_displayViewerModelingEventChartPageState.moc"
