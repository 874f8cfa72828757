// What a model's x-y plot page shows is what its state writes: each change a user makes (a
// wheel zoom, a title, subtitle or axis name typed, the plot restyled) is saved, restored into a
// new window of the same size, and gives the same state and the same picture.
#include "bmGeohistoryFixture.h"
#include "modalAnswerer.h"
#include "pageStateDiff.h"
#include "zornaTestUnits.h"

#include "displayViewerModelingPlotWidget.h"
#include "pdmCurveGroup.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvPlotDisplay.h"
#include "pdmvTaskZoomBase.h"
#include "sgAxe.h"
#include "sgBrush.h"
#include "sgGraphic.h"
#include "sgInteractionMode.h"
#include "sgPlotArea.h"
#include "sgStyle.h"
#include "sgTextArea.h"
#include "sgtTaskManagerBase.h"

#include <QApplication>
#include <QTest>

#include <memory>

namespace {

// A page shown on screen at a fixed size, built once to be changed and once more from the saved
// state. Both windows are 700 by 500, because their pictures are compared and a different size
// would change the drawing. The viewer is declared after the model so that it is destroyed first.
struct DvTstPlotPage
{
    BmTstGeohistory model = bmTstThreeLayerModel();
    std::unique_ptr<DisplayViewerModelingPlotWidget> viewer;

    explicit DvTstPlotPage(const QVariantMap &state = {})
    {
        viewer = std::make_unique<DisplayViewerModelingPlotWidget>(
            PdmSharedProject(), model.dm.get(), QStringLiteral("Paleobatimetria"), QStringLiteral("modelo"),
            model.geohistory, QStringList{QStringLiteral("Bathymetry")}, state);
        viewer->resize(700, 500);
        viewer->show();
    }
    // Null when the viewer has no plot, so check it before calling `plotArea()`, which uses the
    // result unchecked.
    PdmvPlotDisplay *display() const { return viewer->display().data(); }
    SgPlotArea *plotArea() const
    {
        // Takes the first area that is a plot area and skips the others, such as titles and axes;
        // null if there is none.
        for (SgArea *area : display()->displayAreas())
            if (auto *plot = dynamic_cast<SgPlotArea *>(area))
                return plot;
        return nullptr;
    }
};

} // namespace

class TstDisplayViewerModelingPlotPageState : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void userChangeComesBack_data();
    void userChangeComesBack();
};

void TstDisplayViewerModelingPlotPageState::initTestCase()
{
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

// `change` holds one or more words separated by spaces, so one row can combine changes: "zoom
// title" does both.
void TstDisplayViewerModelingPlotPageState::userChangeComesBack_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("nothing") << "nothing";
    QTest::newRow("zoomed") << "zoom";
    QTest::newRow("title typed") << "title";
    QTest::newRow("subtitle typed") << "subtitle";
    QTest::newRow("age axis name typed") << "xname";
    QTest::newRow("value axis name typed") << "yname";
    QTest::newRow("plot restyled") << "restyle";
    QTest::newRow("zoomed and retitled") << "zoom title";
}

void TstDisplayViewerModelingPlotPageState::userChangeComesBack()
{
    QFETCH(QString, change);
    // Lives through both pages, so the check at the end covers message boxes raised while either
    // one is built, changed or saved.
    ModalAnswerer answers;
    // Declared outside the block because they must outlast the first page, which is closed before
    // the second is opened.
    QVariantMap state;
    QImage picture;
    {
        DvTstPlotPage page;
        QVERIFY(QTest::qWaitForWindowExposed(page.viewer.get()));
        PdmvPlotDisplay *display = page.display();
        // The order matters: `display` is tested first, and `&&` stops there if it is null, before
        // `plotArea()` would use it.
        QVERIFY(display && page.plotArea() && display->titleArea() && display->subtitleArea() && display->xAxe()
                && display->yAxe());
        QApplication::processEvents();
        // The state before the change but after pending events have run, so that a later
        // difference comes from the change and not from the first layout.
        QVariantMap untouched;
        page.viewer->writeState(untouched, QString());
        // Whole words are compared, not parts of the string. "subtitle" splits into the single
        // word "subtitle", which does not match "title", so that row leaves the main title alone.
        if (change.split(QLatin1Char(' ')).contains(QStringLiteral("zoom"))) {
            // The wheel over the plot, through the window's own zoom tool.
            SgGraphic *graphic = page.viewer->graphic()->graphic();
            // Either cast may give null; the check on `zoom` then fails the row instead of letting
            // the wheel calls run on a null pointer.
            auto *tasks = dynamic_cast<SgtTaskManagerBase *>(graphic->taskManager());
            auto *zoom = tasks ? dynamic_cast<PdmvTaskZoomBase *>(tasks->taskFor(Sg::IM_ZOOM_IN)) : nullptr;
            QVERIFY(zoom);
            zoom->wheelZoomIn(page.plotArea(), true, true);
            zoom->wheelZoomIn(page.plotArea(), true, true);
        }
        if (change.split(QLatin1Char(' ')).contains(QStringLiteral("title")))
            display->titleArea()->setText("Paleobatimetria do campo");
        if (change == "subtitle")
            display->subtitleArea()->setText("Poço 1");
        if (change == "xname")
            display->xAxe()->setNameExt("Idade (M.a)");
        if (change == "yname")
            display->yAxe()->setNameExt("Lâmina d'água (m)");
        if (change == "restyle") {
            page.plotArea()->style()->brush()->setFgColor(SgColor(250, 240, 200));
            page.plotArea()->style()->brush()->setBgColor(SgColor(250, 240, 200));
        }
        // What the plot's dialog does after a change it applies.
        display->layoutTitles();
        page.viewer->graphic()->refresh(true);
        page.viewer->update();
        // Lets the pending repaint and layout events run before the picture and the state are
        // taken.
        QApplication::processEvents();
        picture = page.viewer->grab().toImage();
        // Compared with `untouched` next: equal for the "nothing" row, different for the others.
        // Otherwise a change that is not saved could pass, as both pages would simply write the
        // default state.
        page.viewer->writeState(state, QString());
        // The change is one the state holds.
        QCOMPARE(state == untouched, change == "nothing");
    }

    // The page hands its state to the new window as it is built.
    DvTstPlotPage again(state);
    QVERIFY(QTest::qWaitForWindowExposed(again.viewer.get()));
    QVERIFY(again.display());
    QApplication::processEvents();
    const QImage picture2 = again.viewer->grab().toImage();
    // Written by the restored page with no further change, so a value that is lost or altered
    // while being read back shows up as a difference. An empty `differ` means the two states
    // agree.
    QVariantMap written;
    again.viewer->writeState(written, QString());
    const QString differ = pageStateDifference(state, written);
    QVERIFY2(differ.isEmpty(), qPrintable(differ));
    // Makes sure there is a real picture to compare against.
    QVERIFY(!picture.isNull());
    const bool samePicture = pagePictureKept(picture, picture2, QStringLiteral("modelplot-"));
    QVERIFY2(samePicture, "the reopened page draws another picture");
    QVERIFY2(answers.texts.isEmpty(), qPrintable(answers.texts.join('\n')));
}

QTEST_MAIN(TstDisplayViewerModelingPlotPageState)
#include "tst_displayViewerModelingPlotPageState.moc"
