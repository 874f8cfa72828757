// What a cross-plot page shows is what its state writes: each change a user makes (a zoom, the
// axes swapped, the regression line shown, a title typed) is saved, restored into a new window,
// and gives the same state and the same picture.
#include "crossPlotViewerFixture.h"
#include "modalAnswerer.h"
#include "pageStateDiff.h"
#include "zornaTestUnits.h"

#include "displayViewerMultiCrossPlotWidget.h"
#include "pdmStyleUtils.h"
#include "pdmvInit.h"
#include "pdmvMultiCrossPlotDisplay.h"
#include "pdmvSavedTaskZoom.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <QDir>
#include <QTest>

#include <memory>

// QtTest calls init() and cleanup() around each data row, so each row gets its own fixture and a
// change made in one cannot reach the next.
class TstDisplayViewerCrossPlotPageState : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void userChangeComesBack_data();
    void userChangeComesBack();

private:
    std::unique_ptr<DisplayViewerMultiCrossPlotWidget> open(const QVariantMap &state);

    // Supplies the curves, the root and the data manager handed to the pages. The pages are locals
    // of the test, so they are gone when cleanup() resets this.
    std::unique_ptr<CrossPlotViewerFixture> m_f;
};

void TstDisplayViewerCrossPlotPageState::initTestCase()
{
    PdmRegisterIdMetaType();
    QString error;
    // If either initialisation fails, its message is reported and no test is run.
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error), qPrintable(error));
    PdmStyleUtils::setDecimalSeparator('.');
}

void TstDisplayViewerCrossPlotPageState::init()
{
    m_f = std::make_unique<CrossPlotViewerFixture>();
}

void TstDisplayViewerCrossPlotPageState::cleanup()
{
    m_f.reset();
}

// RHOB against NPHI of W1 and W2, the organiser's data for a pair plot.
std::unique_ptr<DisplayViewerMultiCrossPlotWidget> TstDisplayViewerCrossPlotPageState::open(const QVariantMap &state)
{
    // The list is flat: the curves go in pairs, RHOB then NPHI, one well after the other.
    const QList<PdmSharedConstWorkCurve> curves = {m_f->work(0, QStringLiteral("RHOB")), m_f->work(0, QStringLiteral("NPHI")),
                                                   m_f->work(1, QStringLiteral("RHOB")), m_f->work(1, QStringLiteral("NPHI"))};
    // An empty state gives a page with its defaults; a saved one rebuilds the page it came from.
    auto viewer = std::make_unique<DisplayViewerMultiCrossPlotWidget>(0, curves, state, m_f->root, m_f->dm, nullptr,
                                                                      nullptr, nullptr, nullptr);
    // Both windows get the same size; without that their pictures could not be compared.
    viewer->resize(700, 500);
    viewer->show();
    return viewer;
}

void TstDisplayViewerCrossPlotPageState::userChangeComesBack_data()
{
    QTest::addColumn<QString>("change");
    // The baseline: an untouched page must also survive saving and restoring.
    QTest::newRow("nothing") << "nothing";
    QTest::newRow("zoomed") << "zoom";
    QTest::newRow("axes swapped") << "swap";
    // Matches both the startsWith and the endsWith test below, so the two changes are made one
    // after the other on the same page.
    QTest::newRow("zoomed, then axes swapped") << "zoom swap";
    QTest::newRow("regression line shown") << "regression";
    QTest::newRow("title typed") << "title";
}

void TstDisplayViewerCrossPlotPageState::userChangeComesBack()
{
    QFETCH(QString, change);
    // Made before the first page so that it covers both; the last check demands that no message
    // was recorded.
    ModalAnswerer answers;
    std::unique_ptr<DisplayViewerMultiCrossPlotWidget> page = open(QVariantMap());
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    PdmvMultiCrossPlotDisplay *display = page->display();
    QVERIFY(display && display->savedZoom());
    QApplication::processEvents();
    if (change.startsWith("zoom")) {
        display->savedZoom()->wheelZoomIn(display->plotArea(), true, true);
        display->savedZoom()->wheelZoomIn(display->plotArea(), true, true);
    }
    if (change.endsWith("swap"))
        page->swapAxes();
    if (change == "regression") {
        // "Desenhar reta" ticked in the display's configuration, then Ok.
        bool ticked = false;
        // openDisplayConfigDlg() returns once its dialog is closed, so the answer is queued
        // beforehand and the timer fires inside the dialog's event loop. Capturing ticked by
        // reference works because the variable outlives that call.
        QTimer::singleShot(0, this, [&ticked]() {
            QWidget *dialog = QApplication::activeModalWidget();
            auto *box = dialog ? dialog->findChild<QCheckBox *>(QStringLiteral("drawLineChk")) : nullptr;
            if (box) {
                box->setChecked(true);
                ticked = true;
            }
            // Ok is pressed even when the check box was not found, so the dialog closes and the
            // check on ticked fails instead of the test waiting for ever.
            for (QPushButton *button : dialog ? dialog->findChildren<QPushButton *>() : QList<QPushButton *>()) {
                if (button->text() == QStringLiteral("Ok"))
                    button->click();
            }
        });
        page->openDisplayConfigDlg();
        // Two separate failures: the check box was not there, or it was ticked and the display did
        // not take it over.
        QVERIFY(ticked);
        QVERIFY(display->isLinearRegressionVisible());
    }
    if (change == "title")
        display->setMainTitleMask(QStringLiteral("Densidade e porosidade"));
    // Lets pending layout and paint events run before the picture is taken.
    QApplication::processEvents();
    const QImage picture = page->grab().toImage();
    // Saved from the page just pictured, with nothing changed in between. Picture and state are
    // values and stay valid once the page is destroyed.
    const QVariantMap state = display->saveState();
    page.reset();

    std::unique_ptr<DisplayViewerMultiCrossPlotWidget> again = open(state);
    QVERIFY(QTest::qWaitForWindowExposed(again.get()));
    QVERIFY(again->display());
    QApplication::processEvents();
    const QImage picture2 = again->grab().toImage();
    // Saving the restored page must give the state it was opened with; the difference comes as
    // text, empty when there is none.
    const QString differ = pageStateDifference(state, again->display()->saveState());
    QVERIFY2(differ.isEmpty(), qPrintable(differ));
    QVERIFY(!picture.isNull());
    // States can agree while the drawing ignores part of them, so the pictures are compared too.
    const bool samePicture = pagePictureKept(picture, picture2, QStringLiteral("cross-"));
    QVERIFY2(samePicture, "the reopened page draws another picture");
    QVERIFY2(answers.texts.isEmpty(), qPrintable(answers.texts.join('\n')));
}

QTEST_MAIN(TstDisplayViewerCrossPlotPageState)
#include "tst_displayViewerCrossPlotPageState.moc"
