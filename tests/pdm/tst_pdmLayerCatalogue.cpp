/*
 * Checks the layer catalogue, the finder that answers which layers lie at a depth, and the graph
 * that merges marker sequences into one order. Most catalogue and finder tests build a small
 * project of their own, give layers a top and bottom marker with depths per well, and then compare
 * query results or recorded signals with literal expectations. Where a fast path exists, such as
 * all wells at once or an indexed depth search, its result is held against a plain one-by-one
 * computation. The graph tests need no project and feed name sequences straight in. Units are set
 * up once before everything else, since the depth queries convert between metres and feet.
 */
#include "markerCatalogueFixture.h"

#include "pdmLayerFinder.h"
#include "pdmMarkerNoticeSink.h"
#include "pdmOrderGraph.h"
#include "pdmOrderGraphNode.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

#include <cfloat>

// The alias keeps the comma of the pair out of the macro below, which would otherwise read it as
// two arguments. The metatype lets the intervals travel as a test data column.
typedef QList<QPair<double, double>> TstIntervals;
Q_DECLARE_METATYPE(TstIntervals)

namespace {

// A null layer becomes "-", so "no layer found" can be compared as a name and stays distinct from
// an empty list.
QStringList tstLayerNames(const QList<PdmSharedLayer> &layers)
{
    QStringList names;
    for (const PdmSharedLayer &layer : layers)
        names << (layer ? layer->name() : QStringLiteral("-"));
    return names;
}

} // namespace

// Qt Test runs the private slots in the order of declaration, and a slot ending in _data fills the
// rows for the slot of the same name. A failed QVERIFY or QCOMPARE returns from the function it
// stands in, so later checks there may rely on earlier ones.
class TstPdmLayerCatalogue : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the other slots; if it fails, Qt Test runs none of them.
    void initTestCase()
    {
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    }

    // The steps build on one another: the keys, the numbered names and the style index all depend
    // on how many layers were created before.
    void creation()
    {
        MarkerTestProject p;
        MarkerSignalRecorder record(p.layers());
        bool created = false;
        // With everything left empty the catalogue fills in a key, a name, a type and a style
        // itself.
        const PdmSharedLayer first = p.layers()->createLayer("", "", "", {}, "", &created, true);
        QVERIFY(created);
        QCOMPARE(first->key(), QStringLiteral("1"));
        QCOMPARE(first->name(), QStringLiteral("Nova Camada"));
        QCOMPARE(first->types(), QStringList{"Sem Tipo"});
        QCOMPARE(first->styleText(), defaultStyleText(0));
        QCOMPARE(first->attributeMap().keys(), (QStringList{"_sys_quality", "_sys_visname"}));
        // The order of the signals is part of the check: the update and the new type are announced
        // before the list change, and the creation comes last.
        QCOMPARE(record.take(), (QStringList{"mmbObjectUpdated(1)", "mmbTypeAdded(Sem Tipo)",
                                             "mmbObjectListUpdated()", "mmbObjectCreated(1)"}));
        // The default name is taken by now, so a number in brackets is added to keep the names
        // apart.
        QCOMPARE(p.layers()->createLayer("", "", "", {}, "", &created, true)->name(), QStringLiteral("Nova Camada (1)"));
        // The third layer gets default style 2, as the first got style 0: the style index follows
        // the number of layers already there.
        QCOMPARE(p.layers()->createLayer("", "", "", {}, "", &created, true)->styleText(), defaultStyleText(2));
        // A namesake gets the type instead.
        const PdmSharedLayer same = p.layers()->createLayer(" Nova Camada ", "X", "", {}, "", &created, true);
        // The flag was true after the previous call, so this also shows that it is reset when an
        // existing layer is returned. The blanks around the name did not prevent the match.
        QVERIFY(!created);
        QCOMPARE(same->key(), QStringLiteral("1"));
        QCOMPARE(same->types(), (QStringList{"Sem Tipo", "X"}));
        // A given key comes back under it, without type when none is given.
        record.take();
        // The name is in use by layer 1, but an explicit key takes precedence over the name match
        // and yields a separate layer.
        const PdmSharedLayer back = p.layers()->createLayer("Nova Camada", "", "", {}, "9", &created, true);
        QCOMPARE(back->key(), QStringLiteral("9"));
        QVERIFY(back->types().isEmpty());
        // The first signal is skipped. No added type is announced, because none was given, and the
        // given key brings one more signal at the end.
        QCOMPARE(record.take().mid(1), (QStringList{"mmbObjectListUpdated()", "mmbObjectCreated(9)", "mmbObjectResurrected(9)"}));
    }

    // Index 15 starts the styles over at style 0. A negative index is not counted back from the
    // end but gives style 0 as well.
    void defaultStylesCycle()
    {
        QCOMPARE(defaultStyleText(15), defaultStyleText(0));
        QCOMPARE(defaultStyleText(-3), defaultStyleText(0));
        QVERIFY(defaultStyleText(1) != defaultStyleText(0));
        QVERIFY(defaultStyleText(0).startsWith("local style = SgStyle:new(SgPen:new(black), SgBrush:new(SgColor:new("));
        QVERIFY(defaultStyleText(0).endsWith(", true)) return style"));
    }

    // In the encoded text a colon separates the attributes and a bar separates name from value.
    // Both characters are therefore replaced by an underscore when the map is set, or the text
    // could not be split again.
    void attributeTextOfLayer()
    {
        MarkerTestProject p;
        const PdmSharedLayer layer = p.layers()->createLayer("L", "T", "", {}, "", nullptr, true);
        layer->setAttributeMap({{"a:b", "x|y"}});
        QCOMPARE(p.layers()->attribute(layer->key(), "a_b"), QStringLiteral("x_y"));
        // An empty value still keeps its bar, so the entry remains a name with a value.
        QCOMPARE(p.layers()->encodeAttributeMap({{"_sys_quality", ""}, {"_sys_visname", ""}, {"a_b", "x_y"}}),
                 QStringLiteral("_sys_quality|:_sys_visname|:a_b|x_y"));
    }

    // A layer counts as defined when its bottom is not above its top, with a small allowance for
    // rounding that has an absolute and a relative part.
    void definition_data()
    {
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("bottom");
        QTest::addColumn<bool>("defined");
        QTest::newRow("plain") << 100.0 << 200.0 << true;
        QTest::newRow("absolute tolerance") << 100.0 << 100.0 - 1e-13 << true;
        // The bottom lies 5e-7 m above the top here, far more than in the row before, and passes
        // because that is only five parts in a billion of the depth.
        QTest::newRow("relative tolerance") << 100.0 << 100.0 * (1 - 5e-9) << true;
        QTest::newRow("bottom above top") << 100.0 << 99.0 << false;
    }
    void definition()
    {
        QFETCH(double, top);
        QFETCH(double, bottom);
        QFETCH(bool, defined);
        MarkerTestProject p;
        // The two depths go to the first well only, which is why the second well has none further
        // down.
        const QString key = p.layer("L", "T", top, bottom);
        const PdmSharedLayer layer = p.layers()->layer(key);
        double t = 0.0;
        double b = 0.0;
        QCOMPARE(p.layers()->isDefinedInWell(layer, p.w1, &t, &b), defined);
        double depth = 0.0;
        // The result tells whether the layer is defined, but the top is written either way: with
        // 100 over 99 the call returns false and depth is still 100.
        QCOMPARE(layer->topDepth(p.w1, &depth, Unit("m"), PdmDepthVisualizationMode(4)), defined);
        QCOMPARE(depth, top);
        // Without an output the call only reports that there is a top depth, so it succeeds even
        // in the row where the call above returned false.
        QVERIFY(layer->topDepth(p.w1, nullptr, Unit("m"), PdmDepthVisualizationMode(4)));
        QCOMPARE(p.layers()->layersInWell(p.w1).size(), defined ? 1 : 0);
        QCOMPARE(p.layers()->layersInDepthOrder({}, p.w1).size(), defined ? 1 : 0);
        // The well is listed for its marker depths alone, even where the layer is upside down in
        // it.
        QCOMPARE(layer->wells(), QList<PdmSharedWell>{p.w1});
        // A well without a depth gives false and overwrites the output with DBL_MAX, so the top
        // read before does not linger.
        QVERIFY(!layer->topDepth(p.w2, &depth, Unit("m"), PdmDepthVisualizationMode(4)));
        QCOMPARE(depth, DBL_MAX);
    }

    // The ends of a well's layers in one pass give what layersInWell, topDepth and bottomDepth
    // give (to the bit), in key order: an end without a depth there, a bottom above its top, a
    // removed or missing marker, a datum the well lacks and a vertical depth beyond the
    // trajectory leave the layer out.
    void wellEndsOfEveryLayer_data() { markerTestWellReadRows({3, 3, 3, 3, 3, 1, 0, 2, 2, 0}); }
    void wellEndsOfEveryLayer()
    {
        MarkerTestWellRead read;
        QVERIFY2(read.ok(), qPrintable(read.p.message + read.survey.error));
        MarkerTestProject &p = read.p;
        const Unit metres("m");
        // Made out of key order. W1: B's base beyond the survey's 1500 m, C upside down, D
        // within the tolerance, E without a base; F loses its base marker, G has no markers.
        p.layer("D", "LT", 300.0, 300.0 - 1e-13);
        // 1480 m below sea level is 1510 m along a vertical well from a rotary table 30 m higher,
        // which is past the end of the survey.
        p.layer("B", "LT", 700.0, 1480.0);
        p.layer("E", "LT", 50.0, qQNaN(), 70.0, 90.0);
        p.layer("A", "LT", 100.0, 200.0, 30.0, 60.0);
        p.layer("C", "LT", 500.0, 499.0, 10.0, 20.0);
        const QString f = p.layer("F", "LT", 800.0, 900.0, 100.0, 110.0);
        // The layer keeps the key of the marker after its removal, so F has a bottom link that
        // leads nowhere.
        p.markers->removeObject(p.layers()->bottomMarkerKey(f));
        bool created = false;
        p.layers()->createLayer("G", "LT", QString(), {}, QString(), &created, true);
        // NaN means no depth, so H has both markers but no depth in the first two wells. The two
        // calls below give it depths in the third well only.
        const QString h = p.layer("H", "LT", qQNaN(), qQNaN());
        QVERIFY(p.markers->setWellDepth(p.layers()->topMarkerKey(h), p.w3, 40.0, metres, 4));
        QVERIFY(p.markers->setWellDepth(p.layers()->bottomMarkerKey(h), p.w3, 45.0, metres, 4));
        QStringList expectedKeys;
        std::vector<double> expectedTops, expectedBases;
        // The expected values come from asking layer by layer. Both ends must have a depth in the
        // requested unit and datum, or the layer is left out as a whole and the three lists stay
        // in step.
        for (const PdmSharedLayer &layer : p.layers()->layersInWell(read.w)) {
            double top = 0.0, base = 0.0;
            if (p.layers()->topDepth(layer->key(), read.w, &top, read.unit, read.mode())
                && p.layers()->bottomDepth(layer->key(), read.w, &base, read.unit, read.mode())) {
                expectedKeys << layer->key();
                expectedTops.push_back(top);
                expectedBases.push_back(base);
            }
        }
        // The outputs start with a stale value, so the size checks below fail if wellEnds appends
        // instead of replacing.
        std::vector<double> tops{-1.0}, bases{-1.0};
        const QList<PdmSharedLayer> found = p.layers()->wellEnds(read.w, read.unit, read.mode(), &tops, &bases);
        QStringList keys;
        for (const PdmSharedLayer &layer : found)
            keys << layer->key();
        QCOMPARE(keys, expectedKeys);
        // The row's own count guards against both ways agreeing on a wrong number, for instance on
        // no layers at all.
        QCOMPARE(int(found.size()), read.count);
        QCOMPARE(tops.size(), expectedTops.size());
        QCOMPARE(bases.size(), expectedBases.size());
        for (size_t i = 0; i < tops.size(); ++i) {
            // QCOMPARE on doubles allows a small relative difference, so the bits are compared
            // instead.
            QVERIFY2(markerTestSameBits(tops[i], expectedTops[i]), qPrintable(keys.at(int(i))));
            QVERIFY2(markerTestSameBits(bases[i], expectedBases[i]), qPrintable(keys.at(int(i))));
        }
    }

    // One layer is followed through a moved marker, a marker shared by both ends, a removed marker
    // and a cleared link. Each take() empties the record, so every check sees only the signals
    // since the last one.
    void followsMarkers()
    {
        MarkerTestProject p;
        const QString key = p.layer("L", "T", 100.0, 200.0);
        const PdmSharedLayer layer = p.layers()->layer(key);
        const QString topKey = layer->topMarkerKey();
        MarkerSignalRecorder record(p.layers());
        record.watch(layer.data());
        p.markers->setWellDepth(topKey, p.w1, 150.0, Unit("m"), 4);
        QCOMPARE(record.take(), (QStringList{QStringLiteral("mmbObjectUpdated(%1)").arg(key),
                                             QStringLiteral("mmbObjectDepthChanged(%1,)").arg(key),
                                             "mboObjectDepthChanged()"}));
        double depth = 0.0;
        QVERIFY(layer->topDepth(p.w1, &depth, Unit("ft"), PdmDepthVisualizationMode(8)));
        // 150 m below sea level is 180 m below the rotary table, or about 590.55 ft.
        QVERIFY(qAbs(depth - 180.0 / 0.3048) < 1e-9);
        // Same marker at both ends: announced once.
        layer->setBottomMarker(topKey);
        // Drops the signals of the relinking, so that only those of the depth change are counted.
        record.take();
        p.markers->setWellDepth(topKey, p.w1, 160.0, Unit("m"), 4);
        // Three signals, as for the change of a single end above; telling the layer once per end
        // would give more.
        QCOMPARE(record.take().size(), 3);
        // Removing the marker leaves the key in the row.
        p.markers->removeObject(topKey);
        QCOMPARE(record.take().size(), 3);
        QVERIFY(!layer->topMarker());
        QCOMPARE(layer->topMarkerKey(), topKey);
        // Even without an output a missing marker means failure, unlike the upside-down layer in
        // the definition test.
        QVERIFY(!layer->topDepth(p.w1, nullptr, Unit("m"), PdmDepthVisualizationMode(4)));
        layer->setTopMarker(QString());
        QCOMPARE(record.take().last(), QStringLiteral("layerTopSelected(%1)").arg(key));
        QVERIFY(layer->topMarkerKey().isEmpty());
    }

    void linkSignals()
    {
        MarkerTestProject p;
        const QString key = p.layer("L", "T", 100.0, 200.0);
        MarkerSignalRecorder record(p.layers());
        record.watch(p.layers()->layer(key).data());
        p.layers()->setBottomMarker(key, "5");
        QCOMPARE(record.take(), (QStringList{QStringLiteral("mmbObjectUpdated(%1)").arg(key),
                                             QStringLiteral("mmbObjectDepthChanged(%1,)").arg(key),
                                             "mboObjectDepthChanged()", QStringLiteral("layerBottomSelected(%1)").arg(key)}));
        // No layer has this key, so the call must pass without a signal.
        p.layers()->setTopMarker("404", "1");
        QVERIFY(record.names.isEmpty());
    }

    // The keys of all the wells at once are those asked well by well: ties by name, a layer
    // upside down, without a depth in a well or without its base, null and repeated wells.
    void objectKeysInWellsMatchPerWell_data()
    {
        QTest::addColumn<QStringList>("types");
        QTest::newRow("one type") << QStringList{"T"};
        QTest::newRow("two types") << QStringList{"T", "U"};
        // An empty list of types means no restriction.
        QTest::newRow("every type") << QStringList();
    }

    void objectKeysInWellsMatchPerWell()
    {
        QFETCH(QStringList, types);
        MarkerTestProject p;
        // The first two layers share a top of 100 in the first well, so their order there rests on
        // the tie rule. Only one of them has depths in the second well.
        p.layer("b lower case", "T", 100.0, 200.0, 30.0, 40.0);
        p.layer("B upper case", "T", 100.0, 150.0);
        p.layer("Inverted", "T", 300.0, 250.0, 10.0, 20.0);
        p.layer("C", "U", 50.0, 60.0, 5.0, 60.0);
        p.layer("Only W2", "U", qQNaN(), qQNaN(), 1.0, 2.0);
        const QString open = p.layer("No base", "T", 10.0, 20.0);
        p.layers()->setBottomMarker(open, QString());
        // The second well stands at both ends and a null one in between, so the result must hold
        // one list per position and not one per distinct well.
        const QList<PdmSharedWell> wells{p.w2, PdmSharedWell(), p.w1, p.w3, p.w2};
        QList<QStringList> expected;
        for (const PdmSharedWell &well : wells)
            expected.append(well ? p.layers()->objectKeys(types, well) : QStringList());
        QCOMPARE(p.layers()->objectKeysInWells(types, wells), expected);
        // Position 2 is the first well, which has layers in every row. Without this check two
        // empty answers would count as agreement.
        QVERIFY(!expected.at(2).isEmpty());
    }

    void depthOrderAndRemoval()
    {
        MarkerTestProject p;
        const QString upper = p.layer("b lower case", "T", 100.0, 200.0);
        const QString other = p.layer("B upper case", "T", 100.0, 150.0);
        p.layer("C", "U", 50.0, 60.0);
        // Both layers of type T start at 100, and "B upper case" comes first although it was
        // created second. Upper case sorts before lower case here; ignoring case would put "b
        // lower case" first.
        QCOMPARE(tstLayerNames(p.layers()->layersInDepthOrder({}, p.w1)), (QStringList{"C", "B upper case", "b lower case"}));
        QCOMPARE(p.layers()->objectKeys({"T"}, p.w1), (QStringList{other, upper}));
        MarkerSignalRecorder record(p.layers());
        p.layers()->removeObject(other);
        // The removed key is still reported, once as removed and once as updated, after the list
        // itself has changed.
        QCOMPARE(record.take(), (QStringList{"mmbObjectListUpdated()", QStringLiteral("mmbObjectRemoved(%1)").arg(other),
                                             QStringLiteral("mmbObjectUpdated(%1)").arg(other)}));
        // The remaining layer is still found under its own key after a neighbour has gone.
        QCOMPARE(p.layers()->name(upper), QStringLiteral("b lower case"));
        QCOMPARE(p.layers()->layerMarkerNames().value("C"), qMakePair(QStringLiteral("C_t"), QStringLiteral("C_b")));
    }

    void depthFromVariants_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("depth");
        QTest::newRow("number text") << QVariant("12.5") << true << 12.5;
        // Empty text is accepted as "no depth" and gives DBL_MAX, the same value topDepth writes
        // for a missing depth.
        QTest::newRow("empty") << QVariant("") << true << DBL_MAX;
        QTest::newRow("word") << QVariant("abc") << false << 0.0;
        QTest::newRow("integer") << QVariant(3) << true << 3.0;
        QTest::newRow("nan text") << QVariant("nan") << false << 0.0;
    }
    void depthFromVariants()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, ok);
        QFETCH(double, depth);
        // Starting from -1 shows that the output is written on failure too, namely with 0.
        double out = -1.0;
        QCOMPARE(depthFromVariant(value, &out), ok);
        QCOMPARE(out, depth);
    }

    // The layers are L1 from 100 to 200, L2 from 150 to 250 and L3 from 300 to 400. "at" asks for
    // a single layer, where "-" means none; "all" and "first" ask for a list, which is empty when
    // nothing fits. Only "range" uses the second depth.
    void finder_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<double>("depth");
        QTest::addColumn<double>("deep");
        QTest::addColumn<QStringList>("expected");
        // Both L1, ending at 200, and L2 reach this depth; L2 wins because its top at 150 is the
        // deeper one.
        QTest::newRow("deepest top that reaches") << "at" << 200.0 << 0.0 << QStringList{"L2"};
        QTest::newRow("base included") << "at" << 250.0 << 0.0 << QStringList{"L2"};
        // The single-layer query counts the base as inside, as the row above shows, while the list
        // query leaves it out.
        QTest::newRow("base excluded") << "all" << 250.0 << 0.0 << QStringList{};
        QTest::newRow("top included") << "at" << 100.0 << 0.0 << QStringList{"L1"};
        QTest::newRow("overlap, all") << "all" << 175.0 << 0.0 << QStringList{"L2", "L1"};
        QTest::newRow("overlap, first") << "first" << 175.0 << 0.0 << QStringList{"L2"};
        QTest::newRow("gap") << "at" << 270.0 << 0.0 << QStringList{"-"};
        QTest::newRow("above all") << "at" << 50.0 << 0.0 << QStringList{"-"};
        // L1 and L2 cross the range from 120 to 310 and L3 starts inside it at 300. The deepest
        // top comes first.
        QTest::newRow("range") << "range" << 120.0 << 310.0 << QStringList{"L3", "L2", "L1"};
    }
    void finder()
    {
        QFETCH(QString, query);
        QFETCH(double, depth);
        QFETCH(double, deep);
        QFETCH(QStringList, expected);
        MarkerTestProject p;
        p.layer("L1", "T", 100.0, 200.0);
        p.layer("L2", "T", 150.0, 250.0);
        p.layer("L3", "U", 300.0, 400.0);
        p.layer("Flat", "T", 330.0, 330.0);
        // No type is named, so T and U are both searched; the range row needs L3, the only layer
        // of type U.
        PdmLayerFinder finder(QString(), p.w1, p.layers());
        const Unit metres("m");
        const PdmDepthVisualizationMode seaLevel(4);
        // The same question in ft from the rotary table 30 m above sea level.
        const auto ft = [](double m) { return (m + 30.0) / 0.3048; };
        // The second pass asks the same in feet from the rotary table and must find the same
        // layers. A depth of 200 m becomes 230 / 0.3048, about 754.6 ft.
        for (int pass = 0; pass < 2; ++pass) {
            const Unit unit = pass == 0 ? metres : Unit("ft");
            const PdmDepthVisualizationMode datum = pass == 0 ? seaLevel : PdmDepthVisualizationMode(8);
            const double d = pass == 0 ? depth : ft(depth);
            QStringList names;
            if (query == "at")
                names = tstLayerNames({finder.layerAt(d, unit, datum)});
            else if (query == "range")
                names = tstLayerNames(finder.layersInRange(d, pass == 0 ? deep : ft(deep), unit, datum, false));
            else
                names = tstLayerNames(finder.layersAt(d, unit, datum, query == "first"));
            QCOMPARE(names, expected);
        }
        // Seconds are not a length, so there is no depth to search for and the answer is null.
        QVERIFY(!finder.layerAt(175.0, Unit("s"), seaLevel));
        PdmLayerFinder noDatum(QString(), p.w3, p.layers());
        QVERIFY(!noDatum.layerAt(175.0, metres, PdmDepthVisualizationMode(8)));
    }

    // Layers sharing a top are all indexed (F6); tops equal within the tolerance too.
    void sharedTops()
    {
        MarkerTestProject p;
        const QString top = p.marker("Top", "M", 100.0);
        const QString base1 = p.marker("B1", "M", 200.0);
        const QString base2 = p.marker("B2", "M", 300.0);
        // "Unit" is created first on purpose: the expected order with "Sub" in front cannot then
        // come from the order of creation.
        for (const auto &pair : {qMakePair(QStringLiteral("Unit"), base2), qMakePair(QStringLiteral("Sub"), base1)}) {
            const PdmSharedLayer layer = p.layers()->createLayer(pair.first, "T", "", {}, "", nullptr, true);
            layer->setTopMarker(top);
            layer->setBottomMarker(pair.second);
        }
        PdmLayerFinder finder(QString(), p.w1, p.layers());
        // An index keyed by the top depth alone would keep one of the two layers.
        QCOMPARE(finder.intervalCount(), 2);
        QCOMPARE(tstLayerNames(finder.layersAt(150.0, Unit("m"), PdmDepthVisualizationMode(4), false)),
                 (QStringList{"Sub", "Unit"}));
        QCOMPARE(finder.layerAt(150.0, Unit("m"), PdmDepthVisualizationMode(4))->name(), QStringLiteral("Sub"));
        // 250 is below the base of "Sub" at 200, so the search has to go on to the other layer
        // with the same top.
        QCOMPARE(finder.layerAt(250.0, Unit("m"), PdmDepthVisualizationMode(4))->name(), QStringLiteral("Unit"));
        // A top equal within the tolerance is indexed too, and the search starts from it.
        const PdmSharedLayer near = p.layers()->createLayer("Near", "T", "", {}, "", nullptr, true);
        near->setTopMarker(p.marker("Top2", "M", 100.0 + 1e-13));
        near->setBottomMarker(base2);
        // The finder was built before this layer existed, and the count shows that it picks up the
        // change without being told.
        QCOMPARE(finder.intervalCount(), 3);
        QCOMPARE(finder.layerAt(150.0, Unit("m"), PdmDepthVisualizationMode(4))->name(), QStringLiteral("Near"));
        // The depth is a hair above the top of "Near" at 100 + 1e-13 and still counts as inside
        // it.
        QCOMPARE(finder.layerAt(100.0, Unit("m"), PdmDepthVisualizationMode(4))->name(), QStringLiteral("Near"));
        // Just above the first of the tied tops, within the tolerance: reached, and the ties with it.
        QCOMPARE(finder.layerAt(100.0 - 1e-13, Unit("m"), PdmDepthVisualizationMode(4))->name(), QStringLiteral("Near"));
        // A millimetre above the tops is outside the tolerance, so nothing is found.
        QVERIFY(!finder.layerAt(100.0 - 1e-3, Unit("m"), PdmDepthVisualizationMode(4)));
    }

    // A long layer behind many short ones: a depth in a gap between the short ones is in the long
    // one; past every base (even by a hair beyond the tolerance) in none; at a base within the
    // tolerance still in it.
    void finderSearchesPastShortLayers_data()
    {
        QTest::addColumn<double>("depth");
        QTest::addColumn<QString>("expected");
        // S30 runs from 410 to 415 and S31 starts at 420, which puts 412 in a short layer and 417
        // in the gap of the next row.
        QTest::newRow("in a short layer") << 412.0 << "S30";
        QTest::newRow("in a gap, inside the long one") << 417.0 << "Long";
        QTest::newRow("at the long one's base") << 1000.0 << "Long";
        QTest::newRow("at its base within the tolerance") << 1000.0 + 1e-9 << "Long";
        // A tenth of a millimetre at 1000 m is one part in ten million, beyond the tolerance,
        // while 1e-9 m in the row above is within it.
        QTest::newRow("just past its base") << 1000.0 + 1e-4 << "-";
        QTest::newRow("past every base") << 1200.0 << "-";
    }
    void finderSearchesPastShortLayers()
    {
        QFETCH(double, depth);
        QFETCH(QString, expected);
        MarkerTestProject p;
        // "Long" has the shallowest top, so at its base all 60 short layers have tops nearer to
        // the depth. A search that gave up after the nearest few would miss it.
        p.layer("Long", "T", 100.0, 1000.0);
        for (int k = 0; k < 60; ++k)
            p.layer(QStringLiteral("S%1").arg(k), "T", 110.0 + 10.0 * k, 115.0 + 10.0 * k);
        PdmLayerFinder finder(QString(), p.w1, p.layers());
        const PdmDepthVisualizationMode seaLevel(4);
        QCOMPARE(tstLayerNames({finder.layerAt(depth, Unit("m"), seaLevel)}), QStringList{expected});
        // The list query leaves the base out, so from 1000 on it returns nothing, even where the
        // single-layer query above still finds "Long".
        QCOMPARE(tstLayerNames(finder.layersAt(depth, Unit("m"), seaLevel, true)),
                 expected == "-" || depth >= 1000.0 ? QStringList{} : QStringList{expected});
    }

    // Tops spread unevenly (clusters, above sea level, one far below the rest), layers short and
    // long: at every top and base, a centimetre either side and 401 depths across the whole
    // range, the layer found is the one with
    // the deepest top at or above the depth whose base reaches it, as a pass over every layer
    // finds it (no two values within the tolerance of each other).
    void finderUnevenTops()
    {
        MarkerTestProject p;
        struct Layer
        {
            QString name;
            double top, base;
        };
        std::vector<Layer> layers;
        // Each layer goes both into a local list and into the project, so the plain pass below
        // works on the same depths the finder indexes.
        const auto add = [&](double top, double base) {
            layers.push_back({QStringLiteral("L%1").arg(layers.size()), top, base});
            p.layer(layers.back().name, "T", top, base);
        };
        add(-50.0, -20.0);
        add(-45.5, 400.0);
        // Twenty layers 0.15 m thick, one every 0.3 m from 100 to 105.7, form a dense cluster with
        // gaps between them. The layer after the loop starts inside one of the gaps, at 101.1.
        for (int k = 0; k < 20; ++k)
            add(100.0 + 0.3 * k, 100.15 + 0.3 * k);
        add(101.1, 130.0);
        // The distances grow with the square of k: the tops are 200, 240, 360, 560, 840 and 1200.
        for (int k = 0; k < 6; ++k)
            add(200.0 + 40.0 * k * k, 210.0 + 40.0 * k * k);
        add(1500.0, 5200.0);
        add(5000.0, 5001.0);
        PdmLayerFinder finder(QString(), p.w1, p.layers());
        QCOMPARE(finder.intervalCount(), int(layers.size()));
        std::vector<double> depths{-1000.0, 6000.0};
        // The steps run from -60 to about 5305, past the highest top at -50 and the deepest base
        // at 5200. The two depths set above lie far outside on either side.
        for (int k = 0; k <= 400; ++k)
            depths.push_back(-60.0 + k * 13.4127);
        // A centimetre is well beyond the tolerance at these depths, so exact comparisons in the
        // pass below give the same answer as the finder.
        for (const Layer &layer : layers)
            for (double at : {layer.top, layer.base})
                for (double offset : {-0.01, 0.0, 0.01})
                    depths.push_back(at + offset);
        const Unit metres("m");
        const PdmDepthVisualizationMode seaLevel(4);
        for (double depth : depths) {
            QString expected = QStringLiteral("-");
            // Lies below every top used, including the negative ones, so the first layer that fits
            // is taken.
            double deepestTop = -1e300;
            for (const Layer &layer : layers) {
                if (layer.top <= depth && layer.base >= depth && layer.top > deepestTop) {
                    deepestTop = layer.top;
                    expected = layer.name;
                }
            }
            QCOMPARE(tstLayerNames({finder.layerAt(depth, metres, seaLevel)}), QStringList{expected});
        }
    }

    void finderRebuilds()
    {
        MarkerTestProject p;
        p.layer("L1", "T", 100.0, 200.0);
        p.layer("L2", "U", 300.0, 400.0);
        PdmLayerFinder finder(QStringList{"T"}, p.w1, p.layers());
        QSignalSpy updated(&finder, &PdmLayerFinder::finderUpdated);
        // The types are the same as before, so nothing is rebuilt for the listeners and no signal
        // is sent.
        finder.setLayerTypes({"T"});
        QCOMPARE(updated.count(), 0);
        // A real change of types is announced at once, without waiting for the event loop.
        finder.setLayerTypes({"U"});
        QCOMPARE(updated.count(), 1);
        QCOMPARE(finder.layerAt(350.0, Unit("m"), PdmDepthVisualizationMode(4))->name(), QStringLiteral("L2"));
        // Many changes, one announcement; queries in between see the new state.
        p.layer("L3", "U", 500.0, 600.0);
        p.layer("L4", "U", 700.0, 800.0);
        // The query brings the index up to date by itself. The announcement is still pending, so
        // the count stays at 1 until the event loop runs.
        QCOMPARE(finder.layerAt(750.0, Unit("m"), PdmDepthVisualizationMode(4))->name(), QStringLiteral("L4"));
        QCOMPARE(updated.count(), 1);
        QTRY_COMPARE(updated.count(), 2);
        // Gives a possible second announcement time to arrive before the count is checked again.
        QTest::qWait(20);
        QCOMPARE(updated.count(), 2);
    }

    // Each layer is written as type, top and base. "same" holds overlaps between layers of one
    // type, "any" those between layers of whatever type.
    void overlaps_data()
    {
        QTest::addColumn<QStringList>("layers");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<TstIntervals>("same");
        QTest::addColumn<TstIntervals>("any");
        // The U layer only touches the second T layer at 250, and a shared boundary is not an
        // overlap.
        QTest::newRow("same type") << QStringList{"T 100 200", "T 150 250", "U 250 300"} << QStringList{}
                                   << TstIntervals{{150, 200}} << TstIntervals{{150, 200}};
        QTest::newRow("other type") << QStringList{"T 100 200", "U 150 250", "U 250 300"} << QStringList{}
                                    << TstIntervals{} << TstIntervals{{150, 200}};
        // The overlaps 10 to 20 and 20 to 30 meet at 20 and come out as one interval.
        QTest::newRow("adjoining merge") << QStringList{"T 0 20", "T 10 30", "T 20 40"} << QStringList{}
                                         << TstIntervals{{10, 30}} << TstIntervals{{10, 30}};
        QTest::newRow("nothing selected") << QStringList{"T 0 20", "T 10 30"} << QStringList{"X"}
                                          << TstIntervals{} << TstIntervals{};
        // Taking each layer twice would make it overlap itself and give 0 to 30 instead of 10 to
        // 20.
        QTest::newRow("type listed twice") << QStringList{"T 0 20", "T 10 30"} << QStringList{"T", "T"}
                                           << TstIntervals{{10, 20}} << TstIntervals{{10, 20}};
    }
    void overlaps()
    {
        QFETCH(QStringList, layers);
        QFETCH(QStringList, selected);
        QFETCH(TstIntervals, same);
        QFETCH(TstIntervals, any);
        MarkerTestProject p;
        int n = 0;
        for (const QString &spec : layers) {
            const QStringList parts = spec.split(' ');
            p.layer(QStringLiteral("L%1").arg(++n), parts.at(0), parts.at(1).toDouble(), parts.at(2).toDouble());
        }
        // Both outputs start with an entry of their own, because overlapIntervals appends and must
        // leave what is already there.
        TstIntervals sameOut{{-1, -1}};
        TstIntervals anyOut{{-1, -1}};
        p.layers()->overlapIntervals(selected, p.w1, sameOut, anyOut);
        const TstIntervals sentinel{{-1, -1}};
        QCOMPARE(sameOut, sentinel + same);
        QCOMPARE(anyOut, sentinel + any);
    }

    // The second sequence puts M2 between M1 and M3, which the first had next to each other. M3
    // has to move behind M2 but stay ahead of M4, so it ends at 250, halfway between 200 and 300.
    void orderGraphExample()
    {
        PdmOrderGraph graph;
        QMap<QString, QSet<QString>> conflicts;
        graph.addSequence({"M1", "M3", "M4"}, conflicts);
        graph.addSequence({"M1", "M2", "M3"}, conflicts);
        QCOMPARE(graph.node("M1")->level(), 100);
        QCOMPARE(graph.node("M2")->level(), 200);
        QCOMPARE(graph.node("M3")->level(), 250);
        QCOMPARE(graph.node("M4")->level(), 300);
        QVERIFY(conflicts.isEmpty());
        // The levels leave gaps for later insertions; the order numbers the names from 0 without
        // gaps.
        QCOMPARE(graph.order(), (QMap<QString, int>{{"M1", 0}, {"M2", 1}, {"M3", 2}, {"M4", 3}}));
    }

    void orderGraphCases_data()
    {
        QTest::addColumn<QList<QStringList>>("lists");
        QTest::addColumn<QString>("conflicts");
        QTest::addColumn<QString>("order");
        // The second list wants M3 before M2, against the first. The earlier order stands, and the
        // conflict is noted under both names.
        QTest::newRow("disagreement") << QList<QStringList>{{"M1", "M2", "M3"}, {"M1", "M3", "M2"}}
                                      << "M2:M3 M3:M2" << "M1=0 M2=1 M3=2";
        // A name following itself is reported as a conflict with itself but still gets its place
        // in the order.
        QTest::newRow("self") << QList<QStringList>{{"X", "X"}} << "X:X" << "X=0";
        QTest::newRow("single") << QList<QStringList>{{"A"}} << "" << "A=0";
        QTest::newRow("unrelated in name order") << QList<QStringList>{{"b"}, {"a"}, {"c", "d"}} << ""
                                                 << "a=0 b=1 c=2 d=3";
        // The same pair given again agrees with the graph and is no conflict.
        QTest::newRow("repeated edge") << QList<QStringList>{{"A", "B"}, {"A", "B"}} << "" << "A=0 B=1";
    }
    void orderGraphCases()
    {
        QFETCH(QList<QStringList>, lists);
        QFETCH(QString, conflicts);
        QFETCH(QString, order);
        PdmOrderGraph graph;
        QMap<QString, QSet<QString>> found;
        for (const QStringList &list : lists)
            graph.addSequence(list, found);
        QStringList conflictTexts;
        for (auto it = found.cbegin(); it != found.cend(); ++it) {
            // A QSet has no fixed order, so the names are sorted before they are compared as text.
            // The map around it already goes by key.
            QStringList others(it.value().cbegin(), it.value().cend());
            others.sort();
            conflictTexts << it.key() + ':' + others.join(',');
        }
        QCOMPARE(conflictTexts.join(' '), conflicts);
        const QMap<QString, int> numbers = graph.order();
        QStringList orderTexts;
        for (auto it = numbers.cbegin(); it != numbers.cend(); ++it)
            orderTexts << it.key() + '=' + QString::number(it.value());
        QCOMPARE(orderTexts.join(' '), order);
    }

    // Random sequences: a permutation that respects every edge the graph took.
    void orderGraphRandom()
    {
        // The fixed seed gives the same sequences on each run, so a failure can be repeated.
        QRandomGenerator random(36);
        for (int round = 0; round < 50; ++round) {
            PdmOrderGraph graph;
            QMap<QString, QSet<QString>> conflicts;
            QList<QStringList> lists;
            for (int l = 0; l < 5; ++l) {
                QStringList list;
                // Six draws from twelve names let a list repeat names and contradict earlier
                // lists, so the graph has to turn down some of the pairs.
                for (int i = 0; i < 6; ++i)
                    list << QStringLiteral("N%1").arg(random.bounded(12));
                lists << list;
                graph.addSequence(list, conflicts);
            }
            // The edges are read back from the graph and not from the lists, since the pairs it
            // rejected need not hold in the order.
            QList<QPair<QString, QString>> edges;
            for (int n = 0; n < 12; ++n) {
                const QString name = QStringLiteral("N%1").arg(n);
                // A name that was not drawn in this round has no node.
                if (const PdmOrderGraphNode *node = graph.node(name)) {
                    for (const QString &next : node->successors().keys())
                        edges << qMakePair(name, next);
                }
            }
            const QMap<QString, int> numbers = graph.order();
            QList<int> values = numbers.values();
            // Once sorted, the numbers must read 0, 1, 2 and so on, which rules out both gaps and
            // duplicates.
            std::sort(values.begin(), values.end());
            for (int i = 0; i < values.size(); ++i)
                QCOMPARE(values.at(i), i);
            // Every accepted edge must lead to a higher number. If the accepted edges formed a
            // cycle, no numbering could pass this.
            for (const auto &edge : edges)
                QVERIFY(numbers.value(edge.first) < numbers.value(edge.second));
        }
    }
};

// Supplies main with an application object, whose event loop the finder's delayed announcement
// needs. The moc output is included below because the Q_OBJECT class is declared in a source file
// and not in a header.
QTEST_MAIN(TstPdmLayerCatalogue)
#include "tst_pdmLayerCatalogue.moc"
