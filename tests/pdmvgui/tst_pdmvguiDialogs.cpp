// The engine's dialogs come from pdmvgui: registered when the library loads, registered again by
// the application's call, and shown when the engine asks.
#include "modalAnswerer.h"

#include "pdmvAxeMarkerPage.h"
#include "pdmvDialogOpeners.h"
#include "pdmvGraphic.h"
#include "pdmvLitoTrack.h"
#include "pdmvWellOrderDlg.h"
#include "pdmvguiDialogs.h"

#include <QDialog>
#include <QTest>

#include <functional>
#include <memory>

namespace {
// Whether the opener of the row's name is set.
bool pdmvTstOpenerSet(const QString &name)
{
    // Seven of the names are members of this shared struct; the lithology chooser and the marker
    // page are kept by their own classes and are asked there.
    const PdmvDialogOpeners &o = pdmvDialogOpeners();
    if (name == QLatin1String("histoConfig"))
        return bool(o.histoConfig);
    if (name == QLatin1String("plotConfig"))
        return bool(o.plotConfig);
    if (name == QLatin1String("layerDrawing"))
        return bool(o.layerDrawing);
    if (name == QLatin1String("wellOrder"))
        return bool(o.wellOrder);
    if (name == QLatin1String("baseWell"))
        return bool(o.baseWell);
    if (name == QLatin1String("saveImage"))
        return bool(o.saveImage);
    if (name == QLatin1String("warning"))
        return bool(o.warning);
    if (name == QLatin1String("lithologyCurve"))
        return bool(PdmvLitoTrack::curveChooser());
    if (name == QLatin1String("markerPage")) {
        // The factory is tested by making a page: create gives null while no factory is set, as
        // installedAgain confirms after clearing it. The unique_ptr deletes the page at once.
        std::unique_ptr<PdmvAxeMarkerPage> page(PdmvAxeMarkerPage::create({}, nullptr, false, nullptr));
        return page != nullptr;
    }
    // An unknown name counts as not set, so a misspelt data row fails instead of passing
    // unnoticed.
    return false;
}
} // namespace

// Checks the registration, then one opener in use. The order of the slots matters: Qt Test runs
// them as declared, and installed must come before installedAgain, whose explicit call would hide
// a library that failed to register itself on loading.
class TstPdmvguiDialogs : public QObject
{
    Q_OBJECT

private slots:
    void installed_data();
    void installed();
    void installedAgain_data() { installed_data(); }
    void installedAgain();
    void wellOrderAsked_data();
    void wellOrderAsked();
};

void TstPdmvguiDialogs::installed_data()
{
    QTest::addColumn<QString>("opener");
    for (const char *name : {"histoConfig", "plotConfig", "layerDrawing", "wellOrder", "baseWell", "saveImage",
                             "warning", "lithologyCurve", "markerPage"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TstPdmvguiDialogs::installed()
{
    // Nothing called pdmvguiInstallDialogs yet: linking the library was enough.
    QFETCH(QString, opener);
    QVERIFY(pdmvTstOpenerSet(opener));
}

void TstPdmvguiDialogs::installedAgain()
{
    QFETCH(QString, opener);
    // Clears the seven struct members in one assignment; the other two hooks need their own
    // setters.
    pdmvDialogOpeners() = PdmvDialogOpeners();
    PdmvLitoTrack::setCurveChooser({});
    PdmvAxeMarkerPage::setFactory({});
    // Proves the clearing worked, so the last check can pass only through the install call.
    QVERIFY(!pdmvTstOpenerSet(opener));
    pdmvguiInstallDialogs();
    QVERIFY(pdmvTstOpenerSet(opener));
}

void TstPdmvguiDialogs::wellOrderAsked_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

void TstPdmvguiDialogs::wellOrderAsked()
{
    // The engine's question, with no chooser of a test's own, is the well order dialog.
    QFETCH(bool, accept);
    // An empty chooser makes the engine fall back on the registered opener.
    PdmvGraphic::setWellOrderChooser({});
    ModalAnswerer answerer;
    QStringList shown;
    // Set before the question is asked, since chooseWellOrder returns only after the dialog is
    // answered. The class name is noted first, then the dialog is closed as the data row says.
    answerer.dialogHandler = [&](QDialog *dialog) {
        shown << QString::fromLatin1(dialog->metaObject()->className());
        accept ? dialog->accept() : dialog->reject();
    };
    QList<PdmSharedWell> wells;
    QCOMPARE(PdmvGraphic::chooseWellOrder(&wells), accept);
    // Exactly one entry: the dialog appeared once, even for an empty list of wells, and no other
    // dialog was answered.
    QCOMPARE(shown, QStringList({QStringLiteral("PdmvWellOrderDlg")}));
}

QTEST_MAIN(TstPdmvguiDialogs)
#include "tst_pdmvguiDialogs.moc"
