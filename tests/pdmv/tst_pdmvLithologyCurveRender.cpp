// A lithology column of a well with two lithology curves draws the curve chosen in "Seleção de
// Curva de Litologia" (here answered by the chooser): the second curve's codes, not the first's.
#include "goldenImage.h"
#include "pdmvColumnDisplay.h"
#include "zornaTestUnits.h"

#include "lithologyManager.h"
#include "pdmvInit.h"
#include "pdmvLitoDataSrc.h"
#include "pdmvLitoTrack.h"
#include "sglInit.h"
#include "sglLitoArea.h"

#include <QTest>

// Builds a well with two lithology curves over the same 100 to 400 depths, answers the curve
// question with a lambda that picks the second one, and compares the rendered column with a stored
// image. The chooser has to be installed before the display is built, because the build is what
// asks it. The curve id is checked on the track's data source before the image, so a wrong pick is
// reported as such and not as a picture difference.
class TstPdmvLithologyCurveRender : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
        QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error), qPrintable(error));
        SglInit();
    }

    // The chooser is static and its lambda refers to locals of the test, so it is emptied after
    // the test function to leave no dangling references behind.
    void cleanup() { PdmvLitoTrack::setCurveChooser(PdmvLitoTrack::CurveChooser()); }

    void secondCurveDrawn()
    {
        PdmvColumnWell w;
        QVERIFY2(w.project.ok, qPrintable(w.project.message));
        LithologyManager lithology(&w.project.dm);
        lithology.setLithologies(pdmvColumnLithologies());
        lithology.updatePatterns();
        const PdmSharedCurveGroup first = w.intervalGroup("LITO_A", {100, 200, 300}, {200, 300, 400});
        // One constant code over three intervals: drawn by mistake, it could not pass for the four
        // codes 5, 3, 7, 2.
        w.numericCurve(first, "LITO_A", "LithologyInternalCode", {1, 1, 1});
        const PdmSharedCurveGroup second = w.intervalGroup("LITO_B", {100, 160, 250, 330}, {160, 250, 330, 400});
        const PdmSharedNumericCurve chosen = w.numericCurve(second, "LITO_B", "LithologyInternalCode", {5, 3, 7, 2});
        int asked = 0;
        PdmvLitoTrack::setCurveChooser([&](const QList<PdmSharedCurve> &found, PdmId *pick) {
            ++asked;
            *pick = chosen->id();
            return found.size() == 2;
        });
        PdmvColumnDisplay d;
        QString error;
        QVERIFY2(d.build(w, {"DepthTrack", "LitoTrack"}, 100, 400, QSize(240, 500), &error), qPrintable(error));
        // Building the display must ask exactly once, not once per curve or per repaint.
        QCOMPARE(asked, 1);
        const PdmvWellDisplay::SharedTrack held = d.display->track(1);
        auto *track = qobject_cast<PdmvLitoTrack *>(held.data());
        QVERIFY(track && track->litoArea());
        auto *source = dynamic_cast<PdmvLitoDataSrc *>(track->litoArea()->data());
        QVERIFY(source && source->litoCurve());
        QCOMPARE(source->litoCurve()->id(), chosen->id());
        QString message;
        QVERIFY2(ZornaTest::compareWithGolden(d.render(), QStringLiteral(ZORNA_TEST_DATA "/pdmv/lithologySecondCurve.png"),
                                              &message),
                 qPrintable(message));
    }
};

QTEST_MAIN(TstPdmvLithologyCurveRender)
#include "tst_pdmvLithologyCurveRender.moc"
