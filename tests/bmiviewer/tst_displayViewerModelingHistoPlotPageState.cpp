// What a burial-history page shows is what its state writes: each change a user makes in the
// side panel (the vertical reference, a curve or a layer base hidden, isobands or isolines
// shown, the layers' fill) or with the wheel is saved, restored into a new window of the same
// size, and gives the same state and the same picture.
#include "bmGeohistoryFixture.h"
#include "lithologyCatalogueFixture.h"
#include "modalAnswerer.h"
#include "pageStateDiff.h"
#include "zornaTestUnits.h"

#include "displayViewerModelingHistoPlotWidget.h"
#include "lithologyManagerBase.h"
#include "pdmCurveGroup.h"
#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvHistoControlWidget.h"
#include "pdmvHistoDisplay.h"
#include "pdmvInit.h"
#include "pdmvTaskZoomBase.h"
#include "sgGraphic.h"
#include "sgInteractionMode.h"
#include "sgPlotArea.h"
#include "sgtTaskManagerBase.h"

#include <QAction>
#include <QApplication>
#include <QStandardItemModel>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Used for both the page that is changed and the one reopened from its state. As the viewer is the
// last member, it is destroyed before the model and the catalogue it points to.
struct DvTstHistoPage
{
    BmTstGeohistory model = bmTstThreeLayerModel();
    LithologyManagerBase catalogue;
    std::unique_ptr<DisplayViewerModelingHistoPlotWidget> viewer;

    // The state goes in through the viewer's constructor, before the window gets its size and is
    // shown.
    explicit DvTstHistoPage(const QVariantMap &state = {})
    {
        lithologyFillCatalogue(&catalogue);
        viewer = std::make_unique<DisplayViewerModelingHistoPlotWidget>(PdmSharedProject(), model.dm.get(),
                                                                        &catalogue, QStringLiteral("modelo"),
                                                                        model.layerOutput, model.geohistory, state);
        // The fixed size makes the pictures of two pages comparable; another size would lay the
        // chart out differently.
        viewer->resize(900, 600);
        viewer->show();
    }
    // The chart alone: the side panel's current row is not part of the page.
    QImage chartPicture() const
    {
        auto *canvas = viewer->findChild<PdmvCanvas *>();
        // Without a canvas the result is a null image. Two null images compare equal, so the test
        // checks for this before it trusts a match.
        return canvas ? canvas->grab().toImage() : QImage();
    }
    // The first row of the side panel of the kind, past its "Sem" row.
    QStandardItem *panelItem(int kind, bool checked) const
    {
        QStandardItem *found = nullptr;
        // A std::function because the lambda calls itself. It walks depth first from the invisible
        // root, and testing found in the loop condition stops each level as soon as one row
        // matches.
        std::function<void(QStandardItem *)> walk = [&](QStandardItem *parent) {
            for (int row = 0; !found && row < parent->rowCount(); ++row) {
                QStandardItem *item = parent->child(row);
                // A partly checked row counts as not ticked. The valid payload is what tells a
                // real entry from the "Sem" row of the same kind.
                if (item->data(PdmvHistoControlWidget::KindRole).toInt() == kind && item->isCheckable()
                    && (item->checkState() == Qt::Checked) == checked
                    && item->data(PdmvHistoControlWidget::PayloadRole).isValid())
                    found = item;
                else
                    walk(item);
            }
        };
        walk(viewer->sidePanel()->model()->invisibleRootItem());
        return found;
    }
};

} // namespace

class TstDisplayViewerModelingHistoPlotPageState : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void userChangeComesBack_data();
    void userChangeComesBack();
};

void TstDisplayViewerModelingHistoPlotPageState::initTestCase()
{
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

void TstDisplayViewerModelingHistoPlotPageState::userChangeComesBack_data()
{
    // Either a branch name ("nothing", "zoom", "panel") or the name of a fill action in the side
    // panel.
    QTest::addColumn<QString>("change");
    // Only "panel" rows use the kind; the others carry -1.
    QTest::addColumn<int>("kind");
    // The tick the row has before the change, which the test then flips: true looks for a shown
    // item to hide, false for a hidden one to show.
    QTest::addColumn<bool>("ticked");
    QTest::newRow("nothing") << "nothing" << -1 << false;
    QTest::newRow("zoomed") << "zoom" << -1 << false;
    QTest::newRow("vertical reference chosen") << "panel" << int(PdmvHistoControlWidget::ReferenceKind) << false;
    QTest::newRow("bathymetry hidden") << "panel" << int(PdmvHistoControlWidget::BathymetryKind) << true;
    QTest::newRow("layer base hidden") << "panel" << int(PdmvHistoControlWidget::LayerBaseKind) << true;
    QTest::newRow("isobands shown") << "panel" << int(PdmvHistoControlWidget::IsobandsKind) << false;
    QTest::newRow("isolines shown") << "panel" << int(PdmvHistoControlWidget::IsolinesKind) << false;
    QTest::newRow("layers filled with the layer's colour") << "layerFillAct" << -1 << false;
    QTest::newRow("layers unfilled") << "noFillAct" << -1 << false;
}

void TstDisplayViewerModelingHistoPlotPageState::userChangeComesBack()
{
    QFETCH(QString, change);
    QFETCH(int, kind);
    QFETCH(bool, ticked);
    // Outlives both pages, so a message raised by either one is caught and reported at the end.
    ModalAnswerer answers;
    QVariantMap state;
    QImage picture;
    {
        DvTstHistoPage page;
        QVERIFY(QTest::qWaitForWindowExposed(page.viewer.get()));
        PdmvHistoDisplay *display = page.viewer->display().data();
        QVERIFY(display && page.viewer->sidePanel());
        // The side panel shown, as "Configuração" does.
        if (page.viewer->panelAction() && !page.viewer->panelAction()->isChecked())
            page.viewer->panelAction()->trigger();
        // Pending layout and drawing are finished before the reference state and picture are
        // taken, or they could pass for the user's change.
        QApplication::processEvents();
        QVariantMap untouched;
        page.viewer->writeState(untouched);
        const QImage untouchedPicture = page.chartPicture();
        if (change == "zoom") {
            SgGraphic *graphic = page.viewer->graphic()->graphic();
            auto *tasks = dynamic_cast<SgtTaskManagerBase *>(graphic->taskManager());
            // A missing task manager ends up as a null zoom as well, so the single check below
            // covers both casts.
            auto *zoom = tasks ? dynamic_cast<PdmvTaskZoomBase *>(tasks->taskFor(Sg::IM_ZOOM_IN)) : nullptr;
            QVERIFY(zoom && display->plotArea());
            zoom->wheelZoomIn(display->plotArea(), true, true);
            zoom->wheelZoomIn(display->plotArea(), true, true);
        }
        if (change == "panel") {
            QStandardItem *item = page.panelItem(kind, ticked);
            QVERIFY2(item, "no such row in the side panel");
            // Setting the item's state stands for the user's click on its box.
            item->setCheckState(ticked ? Qt::Unchecked : Qt::Checked);
        }
        // Matches "layerFillAct" and "noFillAct", where the change itself is the name to look up.
        if (change.endsWith("FillAct")) {
            QAction *fill = page.viewer->sidePanel()->action(change.toLatin1().constData());
            QVERIFY(fill);
            fill->trigger();
        }
        QApplication::processEvents();
        picture = page.chartPicture();
        page.viewer->writeState(state);
        // The change is one the state holds.
        QCOMPARE(state == untouched, change == "nothing");
        // The same test for the picture, so a change that is saved but not drawn fails too.
        QCOMPARE(picture == untouchedPicture, change == "nothing");
    }

    // The page hands its state to the new window as it is built.
    DvTstHistoPage again(state);
    QVERIFY(QTest::qWaitForWindowExposed(again.viewer.get()));
    QVERIFY(again.viewer->display());
    // The panel is opened again so that both pictures are taken under the same conditions.
    if (again.viewer->panelAction() && !again.viewer->panelAction()->isChecked())
        again.viewer->panelAction()->trigger();
    QApplication::processEvents();
    const QImage picture2 = again.chartPicture();
    QVariantMap written;
    again.viewer->writeState(written);
    // The text names what differs, so a failure tells more than a plain comparison of the maps.
    const QString differ = pageStateDifference(state, written);
    QVERIFY2(differ.isEmpty(), qPrintable(differ));
    QVERIFY(!picture.isNull());
    const bool samePicture = pagePictureKept(picture, picture2, QStringLiteral("burial-"));
    QVERIFY2(samePicture, "the reopened page draws another picture");
    // Reopening a page from its own state must not raise any message.
    QVERIFY2(answers.texts.isEmpty(), qPrintable(answers.texts.join('\n')));
}

QTEST_MAIN(TstDisplayViewerModelingHistoPlotPageState)
#include "tst_displayViewerModelingHistoPlotPageState.moc"
