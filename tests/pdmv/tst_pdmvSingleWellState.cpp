// The state of a single-well display over the real display scripts: the keys each kind of track
// and fill writes (a key the table leaves out must stay out), the stored byte forms, and the
// round trip saveState -> restore -> "SingleDisplay" -> saveState giving back the same map.
#include "pdmvSyntheticWell.h"
#include "pdmvTrackHeaderFixture.h"
#include "zornaTestUnits.h"

#include "luaEnv.h"
#include "pdmvCanvas.h"
#include "pdmvFillInfo.h"
#include "pdmxuGradientListManager.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvLitoTrack.h"
#include "pdmvLogTrack.h"
#include "pdmvStateBlob.h"
#include "pdmvWellDisplay.h"
#include "sgAxe.h"
#include "sgBrush.h"
#include "sgColorGradient.h"
#include "sgFont.h"
#include "sgLineSeries.h"
#include "sgLineSeriesFillObject.h"
#include "sgPen.h"

#include <QFont>
#include <QPen>
#include <QTest>

#include <memory>

namespace {
QString tstText(const QVariant &value)
{
    return value.typeId() == QMetaType::QByteArray ? QString::fromLatin1(value.toByteArray().toHex())
                                                   : value.toString();
}

// Keys only in one map and values that differ, one per line; empty when the maps are equal.
QString tstMapDiff(const QVariantMap &a, const QVariantMap &b)
{
    QStringList lines;
    for (auto it = a.cbegin(); it != a.cend(); ++it) {
        if (!b.contains(it.key()))
            lines << QStringLiteral("only before: %1 = %2").arg(it.key(), tstText(it.value()));
        else if (b.value(it.key()) != it.value())
            lines << QStringLiteral("changed: %1: %2 -> %3")
                         .arg(it.key(), tstText(it.value()), tstText(b.value(it.key())));
    }
    for (auto it = b.cbegin(); it != b.cend(); ++it) {
        if (!a.contains(it.key()))
            lines << QStringLiteral("only after: %1 = %2").arg(it.key(), tstText(it.value()));
    }
    return lines.join(QLatin1Char('\n'));
}

// The names after the prefix of the keys that begin with it, sorted.
QString tstKeyNames(const QVariantMap &state, const QString &prefix)
{
    QStringList names;
    for (auto it = state.cbegin(); it != state.cend(); ++it) {
        if (it.key().startsWith(prefix))
            names << it.key().mid(prefix.size());
    }
    return names.join(QLatin1Char(' '));
}
} // namespace

class TstPdmvSingleWellState : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void trackKeys();
    void fillKeys_data();
    void fillKeys();
    void titleFont_data();
    void titleFont();
    void gridPen();
    void roundTrip_data();
    void roundTrip();
    void olderGradientPositions_data();
    void olderGradientPositions();
    void shownDimensionsOnly();
    void otherLithologySourceNotFound_data();
    void otherLithologySourceNotFound();
    void fixedCurveLimitsReturn_data();
    void fixedCurveLimitsReturn();

private:
    QSharedPointer<PdmvWellDisplay> create(const QVariantMap &state);
    // The log track whose first log is the curve; the wrapper lives until the next init.
    PdmvLogTrack *logTrack(const QSharedPointer<PdmvWellDisplay> &display, const PdmSharedCurve &curve);
    SgSeries *series(PdmvLogTrack *track, int position);
    void edit(const QSharedPointer<PdmvWellDisplay> &display, const QString &fixture);

    PdmvTstWell m_well;
    std::unique_ptr<PdmvCanvas> m_canvas;
    std::unique_ptr<PdmvGraphic> m_host;
    QString m_message;
    int m_secondGradient = -1;
    QList<PdmvWellDisplay::SharedTrack> m_tracks;
    PdmSharedNumericCurve m_lithology;
};

void TstPdmvSingleWellState::initTestCase()
{
    QVERIFY2(zornaTestInitUnits(&m_message), qPrintable(m_message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &m_message), qPrintable(m_message));
    // Colour-scale fills name their gradient by its place in the list: the second one here.
    PdmxuGradientListManager *gradients = PdmxuGradientListManager::instance();
    gradients->addGradient(new SgColorGradient("tstFirst"));
    gradients->addGradient(new SgColorGradient("tstSecond"));
    m_secondGradient = gradients->count() - 1;
    QVERIFY(m_secondGradient >= 1);
}

void TstPdmvSingleWellState::init()
{
    PdmvTstWellOptions options;
    options.rows = 40;
    options.top = 1000.0;
    options.step = 5.0;
    m_well = pdmvTstMakeWell(options);
    m_lithology = pdmvTstAddNumeric(&m_well, QStringLiteral("LITHCODE"), QString(), QStringLiteral("lithologyinternalcode"),
                                    [](double depth) { return depth < 1100 ? 3.0 : 5.0; });
    m_canvas.reset(new PdmvCanvas);
    m_canvas->resize(400, 500);
    m_host.reset(new PdmvGraphic(m_canvas.get()));
}

void TstPdmvSingleWellState::cleanup()
{
    m_tracks.clear();
    m_lithology.reset();
    m_host.reset();
    m_canvas.reset();
    m_well = PdmvTstWell();
}

QSharedPointer<PdmvWellDisplay> TstPdmvSingleWellState::create(const QVariantMap &state)
{
    const QList<PdmSharedCurve> curves{m_well.gr, m_well.res, m_well.nphi, m_lithology};
    return m_host->createWellDisplay(m_well.well, curves, state, PdmSharedProject(), m_well.dm.get(), nullptr,
                                     nullptr, QString(), &m_message);
}

PdmvLogTrack *TstPdmvSingleWellState::logTrack(const QSharedPointer<PdmvWellDisplay> &display,
                                               const PdmSharedCurve &curve)
{
    for (int i = 0; i < display->numTracks(); ++i) {
        const PdmvWellDisplay::SharedTrack track = display->track(i);
        auto *log = qobject_cast<PdmvLogTrack *>(track.data());
        if (log && !log->curveList().isEmpty() && log->curveList().first().curve == curve) {
            m_tracks << track;
            return log;
        }
    }
    return nullptr;
}

SgSeries *TstPdmvSingleWellState::series(PdmvLogTrack *track, int position)
{
    for (int j = 0; j < track->numYAxes(); ++j) {
        for (SgSeries *s : track->yAxe(j)->series()) {
            if (track->seriesIndex(s) == position)
                return s;
        }
    }
    return nullptr;
}

// The user's changes of a fixture display.
void TstPdmvSingleWellState::edit(const QSharedPointer<PdmvWellDisplay> &display, const QString &fixture)
{
    PdmvLogTrack *gr = logTrack(display, m_well.gr);
    PdmvLogTrack *res = logTrack(display, m_well.res);
    QVERIFY(gr && res);
    if (fixture.contains(QLatin1String("fills"))) {
        PdmvFillInfo user;
        user.mode = 3;
        user.userAxe = 75;
        user.rangeMin = 1010;
        user.rangeMax = 1100;
        user.filter = SgLineSeriesFillObject::FILTER_BETWEEN;
        user.filterValue1 = 20;
        user.filterValue2 = 80;
        delete user.brush;
        user.brush = new SgBrush(FS_CROSS, SgColor(200, 10, 20), SgColor(1, 2, 3));
        user.brush->setTransparent(true);
        user.brush->setAlpha(128);
        gr->setLogFillStyle(series(gr, 0), user, false);
        PdmvFillInfo between;
        between.mode = SgLineSeriesFillObject::FILL_CUR;
        between.cur = static_cast<SgLineSeries *>(series(res, 2));
        between.filter = SgLineSeriesFillObject::FILTER_GT;
        between.filterValue1 = 5;
        delete between.brush;
        between.brush = new SgBrush(SgColor(0, 128, 255));
        res->setLogFillStyle(series(res, 0), between, false);
    }
    if (fixture.contains(QLatin1String("styled"))) {
        // A colour scale driven by a curve of another track, filtered by the filled curve itself.
        PdmvFillInfo scale;
        scale.mode = SgLineSeries::FILL_LEFT;
        scale.filter = SgLineSeriesFillObject::FILTER_LTE;
        scale.filterValue1 = 100;
        scale.filterCurve = m_well.gr;
        scale.styleMode = PdmvFillInfo::ColorScaleStyle;
        scale.gradientIndex = m_secondGradient;
        scale.stylerCurve = m_well.nphi;
        scale.stylerMin = 0.1;
        scale.stylerMax = 0.45;
        delete scale.brush;
        scale.brush = new SgBrush(SgColor(10, 20, 30));
        scale.brush->setAlpha(200);
        gr->setLogFillStyle(series(gr, 0), scale, false);
        // Lithology on one dimension, filtered by another of the same curve.
        PdmvFillInfo lithology;
        lithology.mode = SgLineSeries::FILL_RIGHT;
        lithology.rangeMin = 1020;
        lithology.rangeMax = 1150;
        lithology.filter = SgLineSeriesFillObject::FILTER_BETWEEN;
        lithology.filterValue1 = 1;
        lithology.filterValue2 = 10;
        lithology.filterCurve = m_well.res;
        lithology.filterDim = 0;
        lithology.styleMode = PdmvFillInfo::LithologyStyle;
        delete lithology.brush;
        lithology.brush = new SgBrush(SgColor(90, 60, 30));
        lithology.brush->setTransparent(true);
        res->setLogFillStyle(series(res, 2), lithology, false);
        // A pattern of the lithology catalogue, by its tag.
        PdmvLogTrack *nphi = logTrack(display, m_well.nphi);
        QVERIFY(nphi);
        PdmvFillInfo pattern;
        pattern.brush->setFillStyle(FS_PATTERN);
        pattern.brush->setPatternTag("tstSandstone");
        pattern.brush->setFgColor(SgColor(200, 180, 20));
        nphi->setLogFillStyle(series(nphi, 0), pattern, false);
    }
    if (fixture.contains(QLatin1String("other lithology"))) {
        // The lithology codes read through a curve's own source, not a lithology source.
        PdmvLogTrack *nphi = logTrack(display, m_well.nphi);
        QVERIFY(nphi);
        QString error;
        QVERIFY2(pdmvTstTrackScript(nphi,
                                    QStringLiteral("local s = track:dataSrc('%1', 0) assert(s) DisplayOwns(s) "
                                                   "track:setLogFillStyle(1, {fillMode = FILL_LEFT, styleMode = 5, "
                                                   "styleDataSrc = s})")
                                        .arg(m_lithology->id().toString()),
                                    &error),
                 qPrintable(error));
    }
    if (fixture.contains(QLatin1String("layout"))) {
        // Sizes come back as whole numbers.
        display->setTrackSize(1, 60);
        gr->setGridVisible(true, false);
        SgPen pen(SgColor(9, 8, 7), LS_DASHED, 2.0, PIXELS);
        gr->setGridMajorLineStyle(false, &pen, false);
        SgFont font("DejaVu Sans", 11, SgColor(30, 40, 50), TS_BOLD_ITALIC, CENTER, 90);
        res->setHeaderTitleFont(&font, false);
        SgFont depthFont("DejaVu Sans", 8, SgColor(0, 0, 90), TS_ITALIC, CENTER, 45);
        display->track(0)->setHeaderTitleFont(&depthFont, false);
        res->setHeaderTitleSize(12, 7);
    }
    if (fixture.contains(QLatin1String("dims")))
        QVERIFY(res->removeLog(m_well.res, 1));
    if (fixture.contains(QLatin1String("automatic"))) {
        const PdmvWellDisplay::SharedTrack depth = display->track(0);
        depth->setLogAxeAutoLimits(depth->xAxe(), true);
        depth->setLogAxeInv(depth->xAxe(), true);
        depth->setLogAxeShowMinor(depth->xAxe(), true);
    }
}

void TstPdmvSingleWellState::trackKeys()
{
    const QSharedPointer<PdmvWellDisplay> display = create({});
    QVERIFY2(display, qPrintable(m_message));
    QVariantMap state{{QStringLiteral("other"), 1}};
    display->saveState(state);
    // The viewer's own keys stay; the kinds of track write their own sets.
    QCOMPARE(state.value(QStringLiteral("other")).toInt(), 1);
    QCOMPARE(state.value(QStringLiteral("nTrack")).toInt(), display->numTracks());
    QCOMPARE(state.value(QStringLiteral("tagId")).typeId(), int(QMetaType::UInt));
    QCOMPARE(tstKeyNames(state, QStringLiteral("track1_")),
             QStringLiteral("autoMode first headerMinTextSize headerTextSize id last log major minor showMinor size "
                            "template titleAngle titleFont titleFontColor type"));
    QCOMPARE(state.value(QStringLiteral("track1_autoMode")).toBool(), false);
    // In automatic mode the direction is kept instead of the limits and steps.
    edit(display, QStringLiteral("automatic"));
    QVariantMap automatic;
    display->saveState(automatic);
    QCOMPARE(tstKeyNames(automatic, QStringLiteral("track1_")),
             QStringLiteral("autoMode headerMinTextSize headerTextSize id inv log showMinor size template titleAngle "
                            "titleFont titleFontColor type"));
    QCOMPARE(automatic.value(QStringLiteral("track1_inv")).toBool(), true);
    QCOMPARE(automatic.value(QStringLiteral("track1_showMinor")).toBool(), true);
    const QString gr = QStringLiteral("track2_curve%1_").arg(m_well.gr->id().toString());
    QCOMPARE(tstKeyNames(state, QStringLiteral("track2_")),
             QStringLiteral("curveDims curves hGridMajorPen hGridMinorPen hGridVisible hRegularGrid "
                            "headerMinTextSize headerTextSize id size template titleAngle titleFont titleFontColor type "
                            "vGridMajorPen vGridMinorPen vGridVisible vRegularGrid"));
    QCOMPARE(tstKeyNames(state, gr), QString());
    QCOMPARE(state.value(QStringLiteral("track2_curves")).toString(), m_well.gr->id().toString() + QLatin1Char(';'));
    // A multiple curve: one identity, every dimension shown.
    const QString res = m_well.res->id().toString();
    QCOMPARE(state.value(QStringLiteral("track3_curves")).toString(), res + QLatin1Char(';'));
    QCOMPARE(state.value(QStringLiteral("track3_curveDims")).toString(),
             QStringLiteral("%1:0;%1:1;%1:2;").arg(res));
    // A lithology track: its code curve alone, without a separator; without a curve, only the
    // keys of every track.
    QCOMPARE(state.value(QStringLiteral("track5_type")).toInt(), 2);
    QCOMPARE(state.value(QStringLiteral("track5_curves")).toString(), m_lithology->id().toString());
    const PdmvWellDisplay::SharedTrack lithology = display->track(4);
    auto *lito = qobject_cast<PdmvLitoTrack *>(lithology.data());
    QVERIFY(lito);
    lito->clearData();
    QVariantMap cleared;
    display->saveState(cleared);
    QCOMPARE(tstKeyNames(cleared, QStringLiteral("track5_")),
             QStringLiteral("headerMinTextSize headerTextSize id size template titleAngle titleFont titleFontColor type"));
}

void TstPdmvSingleWellState::fillKeys_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("curve");
    QTest::addColumn<QString>("keys");
    QTest::newRow("user axis, range, between, hatch")
        << "fills" << "GR0"
        << "fillAxe fillMode rangeFilter rangeFirst rangeLast rangeVal1 rangeVal2 styleBrushAlpha styleBrushBg "
           "styleBrushFg styleBrushFillStyle styleBrushTransparent styleMode";
    QTest::newRow("to another dimension, greater than, solid")
        << "fills" << "RES0"
        << "fillCurDim fillCurId fillMode rangeFilter rangeVal1 styleBrushAlpha styleBrushFg "
           "styleBrushTransparent styleMode";
    QTest::newRow("no fill") << "fills" << "RES2" << "";
}

void TstPdmvSingleWellState::fillKeys()
{
    QFETCH(QString, fixture);
    QFETCH(QString, curve);
    QFETCH(QString, keys);
    const QSharedPointer<PdmvWellDisplay> display = create({});
    QVERIFY2(display, qPrintable(m_message));
    edit(display, fixture);
    QVariantMap state;
    display->saveState(state);
    const PdmSharedCurve shown = curve.startsWith(QLatin1String("GR")) ? PdmSharedCurve(m_well.gr) : m_well.res;
    const int track = shown == PdmSharedCurve(m_well.gr) ? 2 : 3;
    const QString prefix =
        QStringLiteral("track%1_curve%2_%3_").arg(track).arg(shown->id().toString(), curve.right(1));
    QCOMPARE(tstKeyNames(state, prefix), keys);
    if (curve == QLatin1String("RES0")) {
        QCOMPARE(state.value(prefix + QStringLiteral("fillCurId")).toString(), m_well.res->id().toString());
        QCOMPARE(state.value(prefix + QStringLiteral("fillCurDim")).toInt(), 2);
        QBrush foreground;
        QVERIFY(pdmvStateUnblob(state.value(prefix + QStringLiteral("styleBrushFg")), &foreground));
        QCOMPARE(foreground.color(), QColor(0, 128, 255, 255));
        QCOMPARE(foreground.style(), Qt::SolidPattern);
    }
    if (curve == QLatin1String("GR0")) {
        QCOMPARE(state.value(prefix + QStringLiteral("styleMode")).toInt(), 1);
        QCOMPARE(state.value(prefix + QStringLiteral("styleBrushFillStyle")).toInt(), int(FS_CROSS));
        QCOMPARE(state.value(prefix + QStringLiteral("styleBrushAlpha")).toInt(), 128);
        QBrush background;
        QVERIFY(pdmvStateUnblob(state.value(prefix + QStringLiteral("styleBrushBg")), &background));
        QCOMPARE(background.color(), QColor(1, 2, 3));
        QCOMPARE(background.style(), Qt::SolidPattern);
    }
}

void TstPdmvSingleWellState::titleFont_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::newRow("plain") << int(TS_PLAIN) << false << false;
    QTest::newRow("bold") << int(TS_BOLD) << true << false;
    QTest::newRow("italic") << int(TS_ITALIC) << false << true;
    QTest::newRow("bold italic") << int(TS_BOLD_ITALIC) << true << true;
}

void TstPdmvSingleWellState::titleFont()
{
    QFETCH(int, style);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    const QSharedPointer<PdmvWellDisplay> display = create({});
    QVERIFY2(display, qPrintable(m_message));
    SgFont font("DejaVu Sans", 13, SgColor(30, 40, 50), style, CENTER);
    display->track(1)->setHeaderTitleFont(&font, false);
    QVariantMap state;
    display->saveState(state);
    QFont stored;
    QVERIFY(pdmvStateUnblob(state.value(QStringLiteral("track2_titleFont")), &stored));
    QCOMPARE(stored.family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(stored.pointSize(), 13);
    QCOMPARE(stored.bold(), bold);
    QCOMPARE(stored.italic(), italic);
    QColor colour;
    QVERIFY(pdmvStateUnblob(state.value(QStringLiteral("track2_titleFontColor")), &colour));
    QCOMPARE(colour, QColor(30, 40, 50, 255));
}

void TstPdmvSingleWellState::gridPen()
{
    const QSharedPointer<PdmvWellDisplay> display = create({});
    QVERIFY2(display, qPrintable(m_message));
    PdmvLogTrack *gr = logTrack(display, m_well.gr);
    QVERIFY(gr);
    SgPen pen(SgColor(9, 8, 7), LS_DASH_DOT, 2.5, PIXELS);
    gr->setGridMinorLineStyle(true, &pen, false);
    QVariantMap state;
    display->saveState(state);
    QPen stored;
    QVERIFY(pdmvStateUnblob(state.value(QStringLiteral("track2_vGridMinorPen")), &stored));
    QCOMPARE(stored.color(), QColor(9, 8, 7, 255));
    QCOMPARE(stored.style(), Qt::DashDotLine);
    QCOMPARE(stored.widthF(), 2.5);
    QCOMPARE(stored.capStyle(), Qt::SquareCap);
    QCOMPARE(stored.joinStyle(), Qt::BevelJoin);
    QCOMPARE(stored.brush().style(), Qt::SolidPattern);
}

void TstPdmvSingleWellState::roundTrip_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("as built from the data") << "";
    QTest::newRow("fills") << "fills";
    QTest::newRow("sizes, grids and fonts") << "layout";
    QTest::newRow("a multiple curve in two of its dimensions, filled") << "fills dims";
    QTest::newRow("automatic index axis, inverted, minor marks") << "automatic";
    QTest::newRow("colour scale and lithology fills with their filter curves") << "styled";
    QTest::newRow("styled fills, a multiple curve in two of its dimensions") << "styled dims";
    QTest::newRow("a lithology fill over another source") << "other lithology";
}

void TstPdmvSingleWellState::roundTrip()
{
    QFETCH(QString, fixture);
    const QSharedPointer<PdmvWellDisplay> display = create({});
    QVERIFY2(display, qPrintable(m_message));
    edit(display, fixture);
    QVariantMap saved;
    display->saveState(saved);
    if (fixture.contains(QLatin1String("layout"))) {
        QCOMPARE(saved.value(QStringLiteral("track1_titleAngle")).toDouble(), 45.0);
        QCOMPARE(saved.value(QStringLiteral("track3_titleAngle")).toDouble(), 90.0);
        QCOMPARE(saved.value(QStringLiteral("track3_headerTextSize")).toInt(), 12);
    }
    if (fixture.contains(QLatin1String("styled"))) {
        // The fills took: each with its styler and its filter curve.
        const QString gr = QStringLiteral("track2_curve%1_0_").arg(m_well.gr->id().toString());
        QCOMPARE(saved.value(gr + QStringLiteral("styleMode")).toInt(), int(PdmvFillInfo::ColorScaleStyle));
        QCOMPARE(saved.value(gr + QStringLiteral("styleGradient")).toInt(),
                 m_secondGradient);
        QCOMPARE(saved.value(gr + QStringLiteral("styleMax")).toDouble(), 0.45);
        QCOMPARE(saved.value(gr + QStringLiteral("styleCurId")).toString(), m_well.nphi->id().toString());
        QCOMPARE(saved.value(gr + QStringLiteral("rangeCurId")).toString(), m_well.gr->id().toString());
        const QString res = QStringLiteral("track3_curve%1_2_").arg(m_well.res->id().toString());
        QCOMPARE(saved.value(res + QStringLiteral("styleMode")).toInt(), int(PdmvFillInfo::LithologyStyle));
        QCOMPARE(saved.value(res + QStringLiteral("rangeCurId")).toString(), m_well.res->id().toString());
        QCOMPARE(saved.value(res + QStringLiteral("rangeCurDim")).toInt(), 0);
        QCOMPARE(saved.value(res + QStringLiteral("styleBrushTransparent")).toBool(), true);
        const QString nphi = QStringLiteral("track4_curve%1_0_").arg(m_well.nphi->id().toString());
        QCOMPARE(saved.value(nphi + QStringLiteral("styleMode")).toInt(), int(PdmvFillInfo::PatternStyle));
        QCOMPARE(saved.value(nphi + QStringLiteral("patternTag")).toString(), QStringLiteral("tstSandstone"));
    }
    if (fixture.contains(QLatin1String("other lithology"))) {
        // The styler's source by its curve and dimension, as the curve list keeps them.
        const QString nphi = QStringLiteral("track4_curve%1_0_").arg(m_well.nphi->id().toString());
        QCOMPARE(saved.value(nphi + QStringLiteral("styleMode")).toInt(), int(PdmvFillInfo::OtherLithologyStyle));
        QCOMPARE(saved.value(nphi + QStringLiteral("styleLitoSrc")).toString(), m_lithology->id().toString() + ":0");
    }
    const QSharedPointer<PdmvWellDisplay> restored = create(saved);
    QVERIFY2(restored, qPrintable(m_message));
    QVariantMap again;
    restored->saveState(again);
    const QString diff = tstMapDiff(saved, again);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

void TstPdmvSingleWellState::olderGradientPositions_data()
{
    // Stored position, whether the state carries the mark of the current form, and the list
    // position the restored fill must take.
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<int>("expected");
    // States written when positions counted from the first saved gradient.
    QTest::newRow("older state, second saved gradient") << 1 << false << 3;
    QTest::newRow("older state, first saved gradient") << 0 << false << 2;
    // None lent: the colour scale takes the toolkit's default gradient, as it always did.
    QTest::newRow("older state, no listed gradient") << -1 << false << 0;
    QTest::newRow("current state") << 3 << true << 3;
}

// A state written before the toolkit's gradients led the list comes back with the gradient it
// meant, and is written again in the current form.
void TstPdmvSingleWellState::olderGradientPositions()
{
    QFETCH(int, stored);
    QFETCH(bool, marked);
    QFETCH(int, expected);
    QCOMPARE(m_secondGradient, 3);
    const QSharedPointer<PdmvWellDisplay> display = create({});
    QVERIFY2(display, qPrintable(m_message));
    edit(display, QStringLiteral("styled"));
    QVariantMap saved;
    display->saveState(saved);
    QVERIFY(saved.value(QStringLiteral("toolkitGradientsFirst")).toBool());
    if (!marked)
        saved.remove(QStringLiteral("toolkitGradientsFirst"));
    const QString gr = QStringLiteral("track2_curve%1_0_").arg(m_well.gr->id().toString());
    QVERIFY(saved.contains(gr + QStringLiteral("styleGradient")));
    saved.insert(gr + QStringLiteral("styleGradient"), stored);
    const QSharedPointer<PdmvWellDisplay> restored = create(saved);
    QVERIFY2(restored, qPrintable(m_message));
    QVariantMap again;
    restored->saveState(again);
    QCOMPARE(again.value(gr + QStringLiteral("styleGradient")).toInt(), expected);
    QVERIFY(again.value(QStringLiteral("toolkitGradientsFirst")).toBool());
}

void TstPdmvSingleWellState::fixedCurveLimitsReturn_data()
{
    QTest::addColumn<bool>("inverted");
    QTest::newRow("left to right") << false;
    QTest::newRow("inverted") << true;
}

// Limits fixed in the curves' configuration (as the dialog sets them) come back with the state.
void TstPdmvSingleWellState::fixedCurveLimitsReturn()
{
    QFETCH(bool, inverted);
    // A curve as a project keeps it, so that its styles are stored.
    const PdmSharedNumericCurve ild = pdmvTstAddStoredNumeric(&m_well, QStringLiteral("ILD"), QStringLiteral("ohm.m"),
                                                              [](double depth) { return 20.0 + std::sin(depth); });
    const auto make = [&](const QVariantMap &state) {
        return m_host->createWellDisplay(m_well.well, {ild}, state, PdmSharedProject(), m_well.dm.get(), nullptr,
                                         nullptr, QString(), &m_message);
    };
    const QSharedPointer<PdmvWellDisplay> display = make({});
    QVERIFY2(display, qPrintable(m_message));
    PdmvLogTrack *gr = logTrack(display, ild);
    QVERIFY(gr);
    SgAxe *axe = gr->yAxe(0);
    gr->setLogAxeAutoLimits(axe, false);
    gr->setLogAxeInv(axe, inverted);
    gr->setLogAxeManualLimits(axe, inverted ? 120 : 15, inverted ? 15 : 120);
    QVariantMap saved;
    display->saveState(saved);
    const QSharedPointer<PdmvWellDisplay> restored = make(saved);
    QVERIFY2(restored, qPrintable(m_message));
    PdmvLogTrack *again = logTrack(restored, ild);
    QVERIFY(again);
    double first = 0, last = 0;
    again->yAxe(0)->limits(&first, &last);
    QVERIFY(!again->yAxe(0)->autoMode());
    QCOMPARE(first, inverted ? 120.0 : 15.0);
    QCOMPARE(last, inverted ? 15.0 : 120.0);
}

void TstPdmvSingleWellState::shownDimensionsOnly()
{
    const QSharedPointer<PdmvWellDisplay> display = create({});
    QVERIFY2(display, qPrintable(m_message));
    edit(display, QStringLiteral("dims"));
    QVariantMap saved;
    display->saveState(saved);
    const QSharedPointer<PdmvWellDisplay> restored = create(saved);
    QVERIFY2(restored, qPrintable(m_message));
    PdmvLogTrack *res = logTrack(restored, m_well.res);
    QVERIFY(res);
    QCOMPARE(res->curveList(), (QList<PdmvCurveDim>{{m_well.res, 0}, {m_well.res, 2}}));
    // A state without the dimensions shown brings every dimension back.
    saved.remove(QStringLiteral("track3_curveDims"));
    const QSharedPointer<PdmvWellDisplay> old = create(saved);
    QVERIFY2(old, qPrintable(m_message));
    QCOMPARE(logTrack(old, m_well.res)->curveList().size(), 3);
}

void TstPdmvSingleWellState::otherLithologySourceNotFound_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("a curve the project no longer has") << QStringLiteral("99999:0");
    QTest::newRow("no dimension") << QStringLiteral("%1");
    QTest::newRow("a dimension past the curve's") << QStringLiteral("%1:3");
    QTest::newRow("a negative dimension") << QStringLiteral("%1:-1");
    QTest::newRow("no number") << QStringLiteral("x:y");
}

// A lithology fill whose other source cannot be read again comes back over the well's
// lithology, as one saved without its source does.
void TstPdmvSingleWellState::otherLithologySourceNotFound()
{
    QFETCH(QString, source);
    const QSharedPointer<PdmvWellDisplay> display = create({});
    QVERIFY2(display, qPrintable(m_message));
    edit(display, QStringLiteral("other lithology"));
    QVariantMap saved;
    display->saveState(saved);
    const QString nphi = QStringLiteral("track4_curve%1_0_").arg(m_well.nphi->id().toString());
    QVERIFY(saved.contains(nphi + QStringLiteral("styleLitoSrc")));
    saved.insert(nphi + QStringLiteral("styleLitoSrc"), source.contains(QLatin1String("%1"))
                                                            ? source.arg(m_lithology->id().toString())
                                                            : source);
    const QSharedPointer<PdmvWellDisplay> restored = create(saved);
    QVERIFY2(restored, qPrintable(m_message));
    QVariantMap again;
    restored->saveState(again);
    QCOMPARE(again.value(nphi + QStringLiteral("styleMode")).toInt(), int(PdmvFillInfo::LithologyStyle));
    QVERIFY(!again.contains(nphi + QStringLiteral("styleLitoSrc")));
}

QTEST_MAIN(TstPdmvSingleWellState)
#include "tst_pdmvSingleWellState.moc"
