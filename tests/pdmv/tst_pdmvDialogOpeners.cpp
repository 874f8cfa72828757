// The engine alone has no dialog: with no opener registered, what would ask the user takes its
// default answer and opens nothing.
#include "modalAnswerer.h"

#include "pdmvDialogOpeners.h"
#include "pdmvGraphic.h"
#include "pdmvLitoTrack.h"

#include <QDialog>
#include <QTest>

class TstPdmvDialogOpeners : public QObject
{
    Q_OBJECT

private slots:
    void noneRegistered();
    void wellOrderKept();
};

void TstPdmvDialogOpeners::noneRegistered()
{
    const PdmvDialogOpeners &o = pdmvDialogOpeners();
    QVERIFY(!o.histoConfig && !o.plotConfig && !o.layerDrawing && !o.wellOrder && !o.baseWell && !o.saveImage);
    QVERIFY(!PdmvLitoTrack::curveChooser());
}

void TstPdmvDialogOpeners::wellOrderKept()
{
    // A new multi-well display without the dialog keeps its wells as they came.
    PdmvGraphic::setWellOrderChooser({});
    ModalAnswerer answerer;
    int shown = 0;
    answerer.dialogHandler = [&](QDialog *dialog) {
        ++shown;
        dialog->reject();
    };
    QList<PdmSharedWell> wells;
    QVERIFY(PdmvGraphic::chooseWellOrder(&wells));
    QCOMPARE(shown, 0);
}

QTEST_MAIN(TstPdmvDialogOpeners)
#include "tst_pdmvDialogOpeners.moc"
