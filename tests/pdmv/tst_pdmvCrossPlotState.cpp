// The cross-plot display's saved state: the streamed lists of display states (capped by the
// bytes present), a round trip of a display with items, template, regression line, zoomed axes
// and styles by well, the states that restore nothing, the per-item styles matched by saved
// position, and a state without a template key applying none.
#include "zornaTestUnits.h"

#include "pdmvCrossPlotHost.h"

#include "pdmvAxeController.h"
#include "pdmvInit.h"
#include "pdmvStateList.h"

#include "lithology.h"
#include "pdmInit.h"
#include "sgAxe.h"
#include "sgBrush.h"
#include "sgStyleText.h"
#include "sgColor.h"
#include "sgMarkStyle.h"
#include "sgPen.h"
#include "sgPointSeries.h"
#include "sgTextArea.h"

#include <QDataStream>
#include <QFile>
#include <QTest>

// Qt Test runs the private slots in the order declared here, after initTestCase. A slot with the
// suffix _data supplies the rows for the slot of the same name. Tests that need a display build
// their own fixture, so no state passes from one to the next.
class TstPdmvCrossPlotState : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stateLists();
    void roundTrip();
    void mismatchedListsRestoreNothing_data();
    void mismatchedListsRestoreNothing();
    void missingTemplateKeyAppliesNone();
    void itemStylesFollowSavedPositions();
    void userStylesRoundTrip_data();
    void userStylesRoundTrip();
    void savedStyleMapsDropUnknownKeys();
    void lithologyCurveChoiceRoundTrip();
    void hostileStyleTextsChangeNothing_data();
    void hostileStyleTextsChangeNothing();
};

namespace {

// Two wells of sonic and density pairs on a pair display.
struct StateFixture
{
    // Declared first and so destroyed last, after the lists of wells and curves taken from its
    // model.
    PdmvTstCrossPlotHost h;
    // The curves again as plain objects, in the order of the curves list. Tests hand this to
    // restoreState as the objects a saved id may resolve to, or a part of it to stand for curves
    // that are gone.
    QList<PdmSharedObject> objects;
    QList<PdmSharedWell> wells;
    // Sonic and density alternate well by well: 0 is DT of W1, 1 its RHOB, 2 is DT of W2, 3 its
    // RHOB. Tests rely on these positions, and each neighbouring pair makes one item.
    QList<PdmSharedConstWorkCurve> curves;

    // Fills the model only. The display stays without items until a test calls addCurves or
    // restoreState, so the same fixture serves for saving and for restoring.
    bool build(QString *error)
    {
        if (!h.build(PdmvMultiCrossPlotDisplay::CurvePair, error))
            return false;
        PdmvTstCrossPlotModel &m = h.model;
        // Semantics with identities, so that maps keyed by them can be saved.
        for (const QString &tag : {QStringLiteral("sonic"), QStringLiteral("density")})
            m.dm->semanticManager()->addSemantic(PdmSharedSemantic(
                new PdmSemantic(tag.toUpper(), PdmSemantic::Number, tag, false, false, 1, PdmTakeTemporaryId())));
        for (int w = 0; w < 2; ++w) {
            wells << m.well(QStringLiteral("W%1").arg(w + 1));
            const PdmSharedCurveGroup group = m.group(wells.last(), QStringLiteral("RUN1"), {1000, 1001, 1002});
            // The wells differ in one sample per curve: DT begins at 60 in W1 and 70 in W2, and
            // the middle RHOB value is 2.4 in W1 and 2.3 in W2.
            curves << m.curve(group, QStringLiteral("DT"), QStringLiteral("us/ft"), {60.0 + 10 * w, 70, 80},
                              QStringLiteral("sonic"));
            curves << m.curve(group, QStringLiteral("RHOB"), QStringLiteral("g/cm3"), {2.5, 2.4 - 0.1 * w, 2.2},
                              QStringLiteral("density"));
        }
        for (const auto &curve : curves)
            objects << curve->curve();
        return true;
    }

    // A second display over the same model, so that wells and semantics of a state resolve.
    std::unique_ptr<PdmvMultiCrossPlotDisplay> sameModelDisplay(PdmvTstHost *host, QString *error)
    {
        // The display is created from the graphic of the host passed in, not from the fixture's
        // own. Callers declare that host before the returned pointer, so the display is destroyed
        // before it.
        return std::unique_ptr<PdmvMultiCrossPlotDisplay>(host->graphic.createMultiCrossPlotDisplay(
            PdmvMultiCrossPlotDisplay::CurvePair, h.model.dm.get(), nullptr, &h.model.lithologies, h.project, error));
    }
};

} // namespace

void TstPdmvCrossPlotState::initTestCase()
{
    QString message;
    // When a check fails here, Qt Test runs none of the test functions, so they may take units and
    // configuration as loaded.
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

void TstPdmvCrossPlotState::stateLists()
{
    QVariantMap map;
    // The empty entry has to keep its place, since lists of a state are matched by position, and
    // the accented one shows that text outside ASCII survives.
    setStateListValue(map, QStringLiteral("l"), {QStringLiteral("a"), QString(), QStringLiteral("çã")});
    QCOMPARE(stateListValue(map, QStringLiteral("l")), (QStringList{"a", "", "çã"}));
    QVERIFY(stateListValue(map, QStringLiteral("missing")).isEmpty());
    // 4294967295 is the largest 32-bit value, the id that stands for no object elsewhere in these
    // tests. It must come back whole, not clipped or dropped.
    setStateCurveListValue(map, QStringLiteral("c"), {{PdmId(7), 0}, {PdmId(4294967295u), 2}});
    const QList<QPair<PdmId, int>> curves = stateCurveListValue(map, QStringLiteral("c"));
    QCOMPARE(curves.size(), 2);
    QCOMPARE(quint32(curves.at(1).first), 4294967295u);
    QCOMPARE(curves.at(1).second, 2);
    // A count far beyond the bytes present, and a stream cut short, read as nothing.
    QByteArray huge;
    {
        // Ten bytes in all: four for the count, four for the length of the string and two for its
        // one UTF-16 character. The count promises a billion entries, so a reader that reserved
        // room from it would ask for gigabytes.
        QDataStream stream(&huge, QIODevice::WriteOnly);
        stream.setVersion(kPdmvStateStreamVersion);
        stream << quint32(1000000000) << QStringLiteral("x");
    }
    map.insert(QStringLiteral("huge"), huge);
    QVERIFY(stateListValue(map, QStringLiteral("huge")).isEmpty());
    QVERIFY(stateCurveListValue(map, QStringLiteral("huge")).isEmpty());
    // In the layout written above, the count takes 4 bytes and the entry "a" 6 more, so 9 bytes
    // end inside the first string. The entries must not come back in part.
    map.insert(QStringLiteral("cut"), map.value(QStringLiteral("l")).toByteArray().left(9));
    QVERIFY(stateListValue(map, QStringLiteral("cut")).isEmpty());
    // QVariant converts a string to its UTF-8 bytes instead of refusing, so this value could pass
    // for a stream. Its first four bytes, "not ", would read as the count 0x6E6F7420.
    map.insert(QStringLiteral("text"), QStringLiteral("not bytes"));
    QVERIFY(stateListValue(map, QStringLiteral("text")).isEmpty());
    // The datum record.
    saveDepthVisualizationMode(map, QStringLiteral("d"), PdmDepthVisualizationMode(4, true));
    const PdmDepthVisualizationMode datum = loadDepthVisualizationMode(map, QStringLiteral("d"));
    QCOMPARE(datum.datum(), 4);
    QVERIFY(datum.isVertical());
    // A missing record gives datum 1, not the 0 that an absent number would read as.
    QCOMPARE(loadDepthVisualizationMode(map, QStringLiteral("none")).datum(), 1);
}

void TstPdmvCrossPlotState::roundTrip()
{
    StateFixture a;
    QString error;
    QVERIFY2(a.build(&error), qPrintable(error));
    QStringList messages;
    // The first two arguments come back below as the geometry and fill style types, and the set as
    // the layer type filter.
    a.h.display->setPointStyling(1, 1, 0, 0, {QStringLiteral("FM")});
    QVERIFY(a.h.display->addCurves(a.curves, &messages, true));
    const auto templates = PdmvCrossPlotTemplate::builtInTemplates(a.h.model.dm->semanticManager());
    // The position in the built-in list and the template's id agree here: the saved state below
    // holds 4 as well.
    QVERIFY2(a.h.display->applyTemplate(*templates.at(4), &error), qPrintable(error));
    a.h.display->setLinearRegressionVisible(true);
    a.h.display->setMainTitleMask(QStringLiteral("Poços: %well%"));
    a.h.display->setAxisTitleMask(false, QStringLiteral("%name%"));
    SgAxeController *zoom = a.h.display->xAxeController();
    // The zoom follows the template, which brings axis limits of its own, so the state has to
    // carry 50 to 90 instead of the chart's limits.
    zoom->setLimits(50, 90);
    a.h.display->xAxeController()->apply();
    const QVariantMap state = a.h.display->saveState();
    QCOMPARE(state.value(QStringLiteral("templateType")).toInt(), 4);

    PdmvTstCrossPlotHost c;
    QVERIFY2(c.build(PdmvMultiCrossPlotDisplay::CurvePair, &error), qPrintable(error));
    // This display has a model of its own. The items can still come back because the curves are
    // handed in as objects, and the next checks compare them with those of the first display.
    c.display->restoreState(a.objects, state);
    QCOMPARE(c.display->currentTemplate().id, 4);
    QCOMPARE(c.display->dataSources().size(), 2);
    QVERIFY(c.display->dataSources().at(1)->hasSameCurves({a.curves.at(2), a.curves.at(3)}));
    QCOMPARE(c.display->geometryStyleType(), 1);
    QCOMPARE(c.display->fillStyleType(), 1);
    QCOMPARE(c.display->layerTypeFilter(), QSet<QString>{QStringLiteral("FM")});
    QVERIFY(c.display->isLinearRegressionVisible());
    QCOMPARE(c.display->linearTitleArea()->text(), a.h.display->linearTitleArea()->text());
    QCOMPARE(c.display->mainTitleMask(), QStringLiteral("Poços: %well%"));
    QCOMPARE(c.display->axisTitleMask(false), QStringLiteral("%name%"));
    // This mask was never set, so it must still read as the default. That also shows that the two
    // axes keep their masks apart.
    QCOMPARE(c.display->axisTitleMask(true), QStringLiteral("%default%"));
    QCOMPARE(c.display->titleArea()->text(), a.h.display->titleArea()->text());
    // The mask %name% set on the vertical axis expands to the curve name that both items share.
    QCOMPARE(c.display->vAxeTitleArea()->text(), std::string("RHOB"));
    QCOMPARE(c.display->workUnitX().symbol(), a.h.display->workUnitX().symbol());
    QCOMPARE(c.display->workUnitY().symbol(), a.h.display->workUnitY().symbol());
    double low = 0, high = 0;
    c.display->hAxe()->limits(&low, &high);
    QCOMPARE(low, 50.0);
    QCOMPARE(high, 90.0);
    c.display->vAxe()->limits(&low, &high);
    // The test never sets the vertical limits; they come with the template. The low end is the
    // larger number because the axis runs from 3.0 down to 1.8, and a restore that sorted the pair
    // would turn the chart over.
    QCOMPARE(low, 3.0);
    QCOMPARE(high, 1.8);
}

void TstPdmvCrossPlotState::mismatchedListsRestoreNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("secondCount");
    // Two first curves against one second curve: the last item would have no partner.
    QTest::newRow("pair state with a second list one shorter") << int(PdmvMultiCrossPlotDisplay::CurvePair) << 1;
    // Here both lists have two entries, so the lengths agree. The state is refused because this
    // kind of display takes no second curve.
    QTest::newRow("curve-index state with a second list") << int(PdmvMultiCrossPlotDisplay::CurveIndex) << 2;
}

void TstPdmvCrossPlotState::mismatchedListsRestoreNothing()
{
    QFETCH(int, kind);
    QFETCH(int, secondCount);
    StateFixture f;
    QString error;
    QVERIFY2(f.build(&error), qPrintable(error));
    QVariantMap state;
    setStateCurveListValue(state, QStringLiteral("dataSrcFirstCurveList"),
                           {{f.curves.at(0)->curve()->id(), 0}, {f.curves.at(2)->curve()->id(), 0}});
    QList<QPair<PdmId, int>> second{{f.curves.at(1)->curve()->id(), 0}, {f.curves.at(3)->curve()->id(), 0}};
    // A count of 1 keeps the first density curve only, and 2 keeps both.
    setStateCurveListValue(state, QStringLiteral("dataSrcSecondCurveList"), second.mid(0, secondCount));
    // This setting and the template are valid by themselves. They are here to show that a mismatch
    // rejects the whole state and not just its items.
    state.insert(QStringLiteral("geometryStyleType"), 2);
    state.insert(QStringLiteral("templateType"), 4);
    PdmvTstCrossPlotHost other;
    QVERIFY2(other.build(kind, &error), qPrintable(error));
    other.display->restoreState(f.objects, state);
    QVERIFY(other.display->dataSources().isEmpty());
    // 0 and -1 are the values of a display on which nothing was set, so the 2 and the 4 of the
    // state were not applied.
    QCOMPARE(other.display->geometryStyleType(), 0);
    QCOMPARE(other.display->currentTemplate().id, -1);
}

// A state lacking the template key is older or partial: it applies no chart (reading it as 0
// would force the geochemistry chart's limits and units on sonic and density data).
void TstPdmvCrossPlotState::missingTemplateKeyAppliesNone()
{
    StateFixture f;
    QString error;
    QVERIFY2(f.build(&error), qPrintable(error));
    QVariantMap state;
    state.insert(QStringLiteral("workUnitX"), QStringLiteral("us/ft"));
    state.insert(QStringLiteral("workUnitY"), QStringLiteral("g/cm3"));
    state.insert(QStringLiteral("isLinearRegressionVisible"), true);
    // Settings only: no items, and no chart.
    f.h.display->restoreState(f.objects, state);
    QVERIFY(f.h.display->isLinearRegressionVisible());
    QCOMPARE(f.h.display->currentTemplate().id, -1);
    // With no chart applied, nothing fixes the limits and the axis goes on finding its own range.
    QVERIFY(f.h.display->xAxeController()->autoMode());
    // The expected symbol is taken from a Unit built from the same text, so the check does not
    // depend on how the unit writes its symbol.
    QCOMPARE(f.h.display->workUnitX().symbol(), Unit(QStringLiteral("us/ft")).symbol());
    setStateCurveListValue(state, QStringLiteral("dataSrcFirstCurveList"), {{f.curves.at(0)->curve()->id(), 0}});
    setStateCurveListValue(state, QStringLiteral("dataSrcSecondCurveList"), {{f.curves.at(1)->curve()->id(), 0}});
    // The key itself is read: 4 applies the density-sonic chart.
    PdmvTstCrossPlotHost other;
    // A fresh display, because the first one already holds the settings restored above.
    QVERIFY2(other.build(PdmvMultiCrossPlotDisplay::CurvePair, &error), qPrintable(error));
    state.insert(QStringLiteral("templateType"), 4);
    other.display->restoreState(f.objects, state);
    QCOMPARE(other.display->currentTemplate().id, 4);
}

// Marks per item: when the first saved item's curve is gone, the second keeps its own marks.
void TstPdmvCrossPlotState::itemStylesFollowSavedPositions()
{
    StateFixture f;
    QString error;
    QVERIFY2(f.build(&error), qPrintable(error));
    QStringList messages;
    QVERIFY(f.h.display->addCurves(f.curves, &messages, true));
    const QVariantMap state = f.h.display->saveState();
    QCOMPARE(stateListValue(state, QStringLiteral("dataSrcStyleStrList")).size(), 2);
    // The pointer is into the first display, which lives until the end of the test, so it can
    // still be compared after the restore.
    const SgMarkStyle *saved = f.h.display->series(f.h.display->dataSources().at(1))->markerStyle();
    PdmvTstCrossPlotHost other;
    QVERIFY2(other.build(PdmvMultiCrossPlotDisplay::CurvePair, &error), qPrintable(error));
    // Leaving out the first two objects removes both curves of W1. The item of W2 moves from
    // position 1 to position 0, and a style looked up by the new position would give it the marks
    // of W1.
    other.display->restoreState(f.objects.mid(2), state);
    QCOMPARE(other.display->dataSources().size(), 1);
    const SgMarkStyle *restored = other.display->series(other.display->dataSources().first())->markerStyle();
    QCOMPARE(restored->type(), saved->type());
    QCOMPARE(restored->pen()->color().r(), saved->pen()->color().r());
    QCOMPARE(restored->pen()->color().b(), saved->pen()->color().b());
}

void TstPdmvCrossPlotState::hostileStyleTextsChangeNothing_data()
{
    QTest::addColumn<QString>("text");
    // The first two rows would create a file, the third never returns by itself, so the test ends
    // only if its evaluation is cut short, and the last runs properly but yields a number where a
    // style is expected.
    QTest::newRow("os.execute") << QStringLiteral("os.execute('touch /tmp/zorna_cp_hostile') return nil");
    QTest::newRow("io") << QStringLiteral("local f = io.open('/tmp/zorna_cp_hostile', 'w') return f");
    QTest::newRow("endless loop") << QStringLiteral("while true do end");
    QTest::newRow("not a style") << QStringLiteral("return 42");
}

// Style texts of a state are project data: read in the sandboxed style profile, a text that does
// anything else leaves the item its default marks and the regression line its pen.
void TstPdmvCrossPlotState::hostileStyleTextsChangeNothing()
{
    QFETCH(QString, text);
    // Removes a file left by an earlier run, so that the check at the end speaks for this run
    // alone.
    QFile::remove(QStringLiteral("/tmp/zorna_cp_hostile"));
    StateFixture f;
    QString error;
    QVERIFY2(f.build(&error), qPrintable(error));
    QVariantMap state;
    setStateCurveListValue(state, QStringLiteral("dataSrcFirstCurveList"), {{f.curves.at(0)->curve()->id(), 0}});
    setStateCurveListValue(state, QStringLiteral("dataSrcSecondCurveList"), {{f.curves.at(1)->curve()->id(), 0}});
    setStateListValue(state, QStringLiteral("dataSrcStyleStrList"), {text});
    state.insert(QStringLiteral("workUnitX"), QStringLiteral("us/ft"));
    state.insert(QStringLiteral("workUnitY"), QStringLiteral("g/cm3"));
    state.insert(QStringLiteral("linearRegressionStyle"), text);
    // A count of 1 goes with the keys numbered 0 below. The same text thus reaches the state in
    // three places: the item's style, the regression line and an axis marker.
    state.insert(QStringLiteral("hAxeMarkerListNumMarkers"), 1);
    state.insert(QStringLiteral("hAxeMarkerList_0_Name"), QStringLiteral("m"));
    state.insert(QStringLiteral("hAxeMarkerList_0_Type"), 0);
    state.insert(QStringLiteral("hAxeMarkerList_0_Style"), text);
    f.h.display->restoreState(f.objects, state);
    // A text that gives no style costs the item its saved marks only; the item itself is restored.
    QCOMPARE(f.h.display->dataSources().size(), 1);
    const SgMarkStyle *mark = f.h.display->series(f.h.display->dataSources().first())->markerStyle();
    QCOMPARE(mark->type(), PdmvMultiCrossPlotDisplay::defaultMarkType(0));
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/zorna_cp_hostile")));
}

namespace {

// The size is the same for every style made here, so two of them differ only in mark type and
// colours.
PdmSharedSgStyle markStyleOf(int type, const SgColor &pen, const SgColor &brush)
{
    return PdmSharedSgStyle(new SgMarkStyle(type, 3.0, MM, new SgPen(pen), new SgBrush(brush)));
}

} // namespace

void TstPdmvCrossPlotState::userStylesRoundTrip_data()
{
    // True puts the edited style in the geometry maps, false in the fill maps. The type says which
    // key is used: 1 the well, 2 the semantic.
    QTest::addColumn<bool>("geometry");
    QTest::addColumn<int>("type");
    QTest::newRow("marks by well") << true << 1;
    QTest::newRow("marks by semantic") << true << 2;
    QTest::newRow("fill by well") << false << 1;
    QTest::newRow("fill by semantic") << false << 2;
}

// A style the user gave the first well (or the horizontal semantic) comes back from the state
// under the same object, and the restored items are drawn with it.
void TstPdmvCrossPlotState::userStylesRoundTrip()
{
    QFETCH(bool, geometry);
    QFETCH(int, type);
    StateFixture f;
    QString error;
    QVERIFY2(f.build(&error), qPrintable(error));
    // The pen has green 160 and the brush green 128, so the checks at the end can tell which of
    // the two reached the drawn mark.
    const PdmSharedSgStyle edited = markStyleOf(0x808, SgColor(0, 160, 0), SgColor(255, 128, 0));
    PdmvMultiCrossPlotDisplay::WellStyleMap wells;
    PdmvMultiCrossPlotDisplay::SemanticStyleMap semantics;
    if (type == 1)
        wells << qMakePair(f.wells.first(), edited);
    else
        semantics << qMakePair(f.curves.first()->semantic(), edited);
    // Without a semantic, the rows by semantic would store and look up the style under the null
    // key and prove nothing about real ones.
    QVERIFY(f.curves.first()->semantic());
    // The second and third arguments are the geometry maps by well and by semantic, the fifth and
    // sixth the fill maps. The ninth and tenth are the geometry and fill types. Only the side
    // under test gets a map and a type other than 0.
    f.h.display->setSeriesStyleConfig({}, geometry ? wells : PdmvMultiCrossPlotDisplay::WellStyleMap(),
                                      geometry ? semantics : PdmvMultiCrossPlotDisplay::SemanticStyleMap(), {},
                                      geometry ? PdmvMultiCrossPlotDisplay::WellStyleMap() : wells,
                                      geometry ? PdmvMultiCrossPlotDisplay::SemanticStyleMap() : semantics, {}, {},
                                      geometry ? type : 0, geometry ? 0 : type, 0, 0);
    QStringList messages;
    QVERIFY(f.h.display->addCurves(f.curves, &messages, true));
    const QVariantMap state = f.h.display->saveState();

    PdmvTstHost host;
    // The maps are keyed by shared wells and semantics and compared by identity below, so the
    // restored display has to work on the same model.
    std::unique_ptr<PdmvMultiCrossPlotDisplay> other = f.sameModelDisplay(&host, &error);
    QVERIFY2(other, qPrintable(error));
    other->restoreState(f.objects, state);
    QCOMPARE(other->dataSources().size(), 2);
    const auto wellMap = geometry ? other->geoStyleWellMap() : other->fillStyleWellMap();
    const auto semanticMap = geometry ? other->geoStyleSemanticMap() : other->fillStyleSemanticMap();
    // The other well (semantic) takes a default style of its own when the items come back.
    PdmSharedSgStyle restored;
    // The entry is found by its key, as the map may hold others. The test on the type lets only
    // one of the two loops set the result.
    for (const auto &entry : wellMap)
        if (type == 1 && entry.first == f.wells.first())
            restored = entry.second;
    for (const auto &entry : semanticMap)
        if (type == 2 && entry.first == f.curves.first()->semantic())
            restored = entry.second;
    QVERIFY(restored);
    // Compared as style text, because the restored style is an object of its own and comparing
    // pointers would fail.
    QCOMPARE(sgStyleToLua(restored.data(), 255), sgStyleToLua(edited.data(), 255));
    // The first item is the pair of W1 with the sonic curve horizontal, so the edited style
    // applies to it in the rows by well and by semantic alike.
    const SgMarkStyle *mark = other->series(other->dataSources().first())->markerStyle();
    if (geometry) {
        QCOMPARE(mark->type(), 0x808);
        QCOMPARE(mark->pen()->color().g(), uchar(160));
    } else {
        QCOMPARE(mark->brush()->fgColor().g(), uchar(128));
    }
}

// Entries of objects that are gone, and texts that give no style, are dropped; the entry of
// no object (-1) stays as the null key's. The map is written as Qt writes one, pinned.
void TstPdmvCrossPlotState::savedStyleMapsDropUnknownKeys()
{
    StateFixture f;
    QString error;
    QVERIFY2(f.build(&error), qPrintable(error));
    const QString style = sgStyleToLua(markStyleOf(0x404, SgColor(0, 0, 255), SgColor(0, 0, 0)).data(), 255);
    QVariantMap state;
    // Of these four entries two survive the restore: W2 with a good style, and the no-object id.
    // The id 123456 matches no well, and the text for W1 yields a number.
    setStateIdTextMapValue(state, QStringLiteral("geoStyleWellMap"),
                           {{f.wells.at(1)->id(), style},
                            {PdmId(123456u), style},
                            {PdmId(4294967295u), style},
                            {f.wells.at(0)->id(), QStringLiteral("return 42")}});
    QMap<PdmId, QString> read;
    // Read with Qt's own map operator instead of the matching helper, so a change of the byte
    // layout shows even if writer and reader change together. The stream version has to be the one
    // used for writing.
    QDataStream stream(state.value(QStringLiteral("geoStyleWellMap")).toByteArray());
    stream.setVersion(kPdmvStateStreamVersion);
    stream >> read;
    // All four entries are written; the unusable ones are dropped on restore, not on saving.
    QCOMPARE(read.size(), 4);
    QCOMPARE(read.value(PdmId(4294967295u)), style);
    f.h.display->restoreState(f.objects, state);
    const PdmvMultiCrossPlotDisplay::WellStyleMap map = f.h.display->geoStyleWellMap();
    QCOMPARE(map.size(), 2);
    QList<PdmSharedWell> keys;
    for (const auto &entry : map)
        keys << entry.first;
    QVERIFY(keys.contains(f.wells.at(1)));
    QVERIFY(keys.contains(PdmSharedWell()));
    // A count beyond the bytes present reads as no map.
    QByteArray huge;
    QDataStream out(&huge, QIODevice::WriteOnly);
    out.setVersion(kPdmvStateStreamVersion);
    // The count is followed by a single whole entry, so the reader must refuse the map and not
    // return that one entry.
    out << quint32(100000000) << PdmId(1) << style;
    state.insert(QStringLiteral("geoStyleWellMap"), huge);
    QVERIFY(stateIdTextMapValue(state, QStringLiteral("geoStyleWellMap")).isEmpty());
}

// The lithology curve chosen for a well survives the state while it is one of the well's
// lithology curves; a saved curve that is not gives the well none.
void TstPdmvCrossPlotState::lithologyCurveChoiceRoundTrip()
{
    StateFixture f;
    QString error;
    QVERIFY2(f.build(&error), qPrintable(error));
    PdmvTstCrossPlotModel &m = f.h.model;
    const PdmSharedWell well = f.wells.first();
    m.curve(m.intervals(well, {999}, {1001.5}), QStringLiteral("LITO1"), QString(), {7}, lithologyInternalCodeTag());
    // A second lithology curve on the same well and interval. Choosing this one shows that the
    // saved choice counts, and not simply the first curve found.
    const auto second =
        m.curve(m.intervals(well, {999}, {1001.5}), QStringLiteral("LITO2"), QString(), {8}, lithologyInternalCodeTag());
    // The eighth argument maps wells to their chosen lithology curve, and the fill type 4 makes
    // the items use it, as the fill curve checked below shows.
    f.h.display->setSeriesStyleConfig({}, {}, {}, {}, {}, {}, {}, {{well, second->curve()}}, 0, 4, 0, 0);
    QStringList messages;
    QVERIFY(f.h.display->addCurves(f.curves, &messages, true));
    QCOMPARE(f.h.display->dataSources().first()->fillCurve()->curve(), second->curve());
    QVariantMap state = f.h.display->saveState();
    const QMap<PdmId, PdmId> saved = stateIdMapValue(state, QStringLiteral("wellToLithoCurveMap"));
    QCOMPARE(saved.value(well->id()), second->curve()->id());
    // The second well has no lithology curve, and its choice reads as the no-object id.
    QCOMPARE(saved.value(f.wells.at(1)->id()), PdmId(4294967295u));

    PdmvTstHost host;
    std::unique_ptr<PdmvMultiCrossPlotDisplay> other = f.sameModelDisplay(&host, &error);
    QVERIFY2(other, qPrintable(error));
    other->restoreState(f.objects, state);
    QCOMPARE(other->fillStyleType(), 4);
    QCOMPARE(other->dataSources().first()->fillCurve()->curve(), second->curve());
    // A saved curve that is not a lithology curve of the well: the well gets none.
    setStateIdMapValue(state, QStringLiteral("wellToLithoCurveMap"), {{well->id(), f.curves.first()->curve()->id()}});
    // The state now names the DT curve of the same well: the id resolves to a curve that exists,
    // so only the check against the well's lithology curves can turn it away.
    PdmvTstHost thirdHost;
    std::unique_ptr<PdmvMultiCrossPlotDisplay> third = f.sameModelDisplay(&thirdHost, &error);
    QVERIFY2(third, qPrintable(error));
    third->restoreState(f.objects, state);
    const auto choice = third->wellToLithoCurveMap();
    // The entry of the well must be there with a null curve; an entry that is simply missing would
    // not pass.
    QVERIFY(std::any_of(choice.cbegin(), choice.cend(),
                        [&well](const auto &entry) { return entry.first == well && !entry.second; }));
    // Neither LITO1 nor LITO2 steps in for the rejected choice, although both belong to the well.
    QVERIFY(!third->dataSources().first()->fillCurve());
}

// The class with Q_OBJECT is defined in this source and not in a header, so the moc output has to
// be included here, after the definition, for the program to link.
QTEST_MAIN(TstPdmvCrossPlotState)
#include "tst_pdmvCrossPlotState.moc"
