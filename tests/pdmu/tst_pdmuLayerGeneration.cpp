// Layers made from markers: generation between consecutive tops of a type in a well, and layers
// with automatic top and base markers; each one undo step, linked by key.
#include "markerCatalogueDump.h"
#include "markerCatalogueFixture.h"

#include "pdmuLayerGeneration.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"

#include <QUndoCommand>

#include <QTest>

#include <cmath>

class TstPdmuLayerGeneration : public QObject
{
    Q_OBJECT

private:
    // Asks for the instance on each call. cleanup destroys it after every test, so a pointer kept
    // from one test to the next would dangle.
    static PdmuUndoStack *stack() { return PdmuUndoManager::instance()->undoStack(); }

    // "name(top name,bottom name)" of every layer of the type, in name order.
    static QStringList layerLinks(MarkerTestProject &p, const QString &type)
    {
        // The links show marker keys, which tell two markers of the same name apart. A layer
        // without markers reads "L(,)".
        QStringList list;
        for (const PdmSharedLayer &layer : p.layers()->layersOfType(type, PdmSharedWell())) {
            const PdmSharedMarker top = layer->topMarker();
            const PdmSharedMarker bottom = layer->bottomMarker();
            list << QStringLiteral("%1(%2,%3)").arg(layer->name(), top ? top->key() : QString(),
                                                   bottom ? bottom->key() : QString());
        }
        // Makes the result independent of the order in which the layers are returned.
        list.sort();
        return list;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    }
    // Gives the next test or data row an empty stack; the checks that count() is 0 or 1 rely on
    // it.
    void cleanup() { PdmuUndoManager::destroyInstance(); }

    void generation_data()
    {
        QTest::addColumn<QStringList>("existingTypes");
        QTest::addColumn<QStringList>("existingLayers");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("names");
        // Names follow depth, not creation: M1 at 1000, M3 at 1100 and M2 at 1200 give M1-M3 and
        // M3-M2.
        QTest::newRow("plain") << QStringList() << QStringList() << "Camadas geradas"
                               << QStringList{"M1-M3", "M3-M2"};
        // The suffix counts up until the type is free: with the plain name and "(1)" in use, "(2)"
        // is taken.
        QTest::newRow("type taken twice") << QStringList{"Camadas geradas", "Camadas geradas (1)"} << QStringList()
                                          << "Camadas geradas (2)" << QStringList{"M1-M3", "M3-M2"};
        // The existing M1-M3 belongs to the type "Outras", so a layer name has to be unique across
        // types. Only the clashing name gets a suffix.
        QTest::newRow("name taken") << QStringList() << QStringList{"M1-M3"} << "Camadas geradas"
                                    << QStringList{"M1-M3 (1)", "M3-M2"};
    }
    void generation()
    {
        QFETCH(QStringList, existingTypes);
        QFETCH(QStringList, existingLayers);
        QFETCH(QString, type);
        QFETCH(QStringList, names);
        MarkerTestProject p;
        const QString m1 = p.marker("M1", "Topo", 1000.0);
        const QString m2 = p.marker("M2", "Topo", 1200.0);
        const QString m3 = p.marker("M3", "Topo", 1100.0);
        // Has no depth in the well used below; its other depth, 1050, would put it between M1 and
        // M3 if it were wrongly counted.
        p.marker("Sem profundidade", "Topo", qQNaN(), 1050.0);
        // Lies between M3 and M2 in the same well, but has another type and so must not split that
        // pair.
        p.marker("Outro tipo", "Base", 1150.0);
        bool created = false;
        for (const QString &t : existingTypes)
            p.layers()->createLayer("Z " + t, t, QString(), {}, QString(), &created, true);
        for (const QString &n : existingLayers)
            p.layers()->createLayer(n, "Outras", QString(), {}, QString(), &created, true);
        // Taken after the existing layers have been made, so undo must stop at them and not go
        // back to an empty project.
        const QStringList before = markerCatalogueDump(p.project, &p.dm);
        // The call pushes its own command, unlike createLayerWithMarkers below, which is given a
        // parent.
        QVERIFY(PdmuLayerGeneration::createLayersFromMarkers(p.layers(), "Topo", p.w1));
        QCOMPARE(stack()->count(), 1);
        QCOMPARE(stack()->command(0)->text(), QString::fromUtf8("- Geração de camadas"));
        // Neighbouring layers share a marker: m3 is the bottom of the first and the top of the
        // second.
        QCOMPARE(layerLinks(p, type), (QStringList{names.at(0) + "(" + m1 + "," + m3 + ")",
                                                   names.at(1) + "(" + m3 + "," + m2 + ")"}));
        const QStringList after = markerCatalogueDump(p.project, &p.dm);
        stack()->undo();
        QCOMPARE(markerCatalogueDump(p.project, &p.dm), before);
        stack()->redo();
        QCOMPARE(markerCatalogueDump(p.project, &p.dm), after);
    }

    void nothingToGenerate_data()
    {
        QTest::addColumn<int>("markers");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
    }
    void nothingToGenerate()
    {
        QFETCH(int, markers);
        MarkerTestProject p;
        if (markers > 0)
            p.marker("M1", "Topo", 1000.0);
        // Has a depth only outside the well asked for. In the row "one" this leaves a single
        // usable marker, and a layer needs two.
        p.marker("M2", "Topo", qQNaN(), 1200.0);
        QVERIFY(!PdmuLayerGeneration::createLayersFromMarkers(p.layers(), "Topo", p.w1));
        // A refused generation must not leave an empty step on the undo stack.
        QCOMPARE(stack()->count(), 0);
        QVERIFY(p.layers()->keys().isEmpty());
    }

    // Equal depths go in name order; a namesake of a paired marker does not take its place.
    void linksByKey()
    {
        MarkerTestProject p;
        // A namesake first in key order, of another type, with no depth in W1.
        QStringList keys{QString()};
        QVERIFY(p.markers->createMarkers({"B"}, p.w2, {900.0}, Unit("m"), 4, "Outro", {}, &keys));
        QStringList paired{QString()};
        QVERIFY(p.markers->createMarkers({"B"}, p.w1, {1000.0}, Unit("m"), 4, "Topo", {}, &paired));
        const QString b = paired.first();
        // Makes sure the test can fail: a lookup by name finds the namesake, so linking by name
        // would attach the wrong marker.
        QVERIFY(p.markers->markerByName("B")->key() != b);
        // Created after B at the same depth of 1000, so only the name order can put it first.
        const QString a = p.marker("A", "Topo", 1000.0);
        const QString c = p.marker("C", "Topo", 1100.0);
        QVERIFY(PdmuLayerGeneration::createLayersFromMarkers(p.layers(), "Topo", p.w1));
        QCOMPARE(layerLinks(p, "Camadas geradas"),
                 (QStringList{"A-B(" + a + "," + b + ")", "B-C(" + b + "," + c + ")"}));
    }

    void autoMarkers_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QStringList>("markerNames");
        // Expected names are sorted. In the first scene the foreign L_Topo stays and the new top
        // becomes "L_Topo (1)"; in the second Fundo remains the bottom and no L_Base is made.
        QTest::newRow("new layer, name taken") << "taken" << QStringList{"L_Base", "L_Topo", "L_Topo (1)"};
        QTest::newRow("existing layer with a bottom") << "bottom" << QStringList{"Fundo", "L_Topo"};
    }
    void autoMarkers()
    {
        QFETCH(QString, scene);
        QFETCH(QStringList, markerNames);
        MarkerTestProject p;
        QString bottom;
        if (scene == "taken") {
            p.marker("L_Topo", "Outro", qQNaN());
        } else {
            bool created = false;
            // The layer exists under another type; the call below must reuse it and give it the
            // type "Nova" instead of making a second "L".
            const QString layer = p.layers()->createLayer("L", "Antiga", QString(), {}, QString(), &created, true)->key();
            bottom = p.marker("Fundo", "Outro", qQNaN());
            p.layers()->setBottomMarker(layer, bottom);
        }
        // Taken before the command is built, so undo has to revert everything, whether it was
        // changed while building or at the push.
        const QStringList before = markerCatalogueDump(p.project, &p.dm);
        auto *parent = new PdmuUndoCommand(QString::fromUtf8("Criação de camada"));
        PdmuLayerGeneration::createLayerWithMarkers(p.layers(), "L", "Nova", {}, Unit("m"),
                                                    PdmDepthVisualizationMode(1), parent);
        PdmuUndoManager::instance()->pushCommand(parent);
        QStringList names;
        for (const QString &key : p.markers->keys())
            names << p.markers->name(key);
        names.sort();
        QCOMPARE(names, markerNames);
        const PdmSharedLayer layer = p.layers()->layerByName("L");
        QVERIFY(layer);
        QVERIFY(layer->hasType("Nova"));
        QVERIFY(layer->topMarker());
        QCOMPARE(layer->topMarker()->types(), QStringList{QString::fromUtf8("Marcadores automáticos")});
        QCOMPARE(layer->topMarker()->name(), scene == "taken" ? QString("L_Topo (1)") : QString("L_Topo"));
        QVERIFY(layer->bottomMarker());
        // Empty in the "taken" scene, where it is enough that the layer has some bottom marker.
        if (!bottom.isEmpty())
            QCOMPARE(layer->bottomMarker()->key(), bottom);
        QCOMPARE(stack()->count(), 1);
        const QStringList after = markerCatalogueDump(p.project, &p.dm);
        stack()->undo();
        QCOMPARE(markerCatalogueDump(p.project, &p.dm), before);
        stack()->redo();
        QCOMPARE(markerCatalogueDump(p.project, &p.dm), after);
    }

    // A depth equal to the current one gives no command; one that is not a number none either,
    // and nothing not finite is stored.
    void autoMarkerDepths_data()
    {
        QTest::addColumn<double>("wanted");
        QTest::addColumn<int>("commands");
        QTest::newRow("same depth") << 1000.0 << 0;
        QTest::newRow("other depth") << 1010.0 << 1;
        QTest::newRow("not a number") << qQNaN() << 0;
        QTest::newRow("infinite") << qInf() << 0;
        QTest::newRow("no depth clears") << PdmMarkerManager::noDepth() << 1;
    }
    void autoMarkerDepths()
    {
        QFETCH(double, wanted);
        QFETCH(int, commands);
        MarkerTestProject p;
        const QString key = p.marker("L_Topo", "Outro", 1000.0);
        // A parent on the stack that is never pushed; it only collects the commands, so that they
        // can be counted.
        PdmuUndoCommand parent(QStringLiteral("lote"));
        PdmuLayerGeneration::DepthTable table;
        // Each well has a pair of depths. The call below passes true and must take the first;
        // 2000.0 would reveal a mix-up.
        table.insert(p.w1->id(), qMakePair(wanted, 2000.0));
        PdmuLayerGeneration::setAutoMarkerDepths(p.layers(), key, true, table, Unit("m"),
                                                 PdmDepthVisualizationMode(4), &parent);
        QCOMPARE(parent.childCount(), commands);
        // Read back without any redo: a command made by the call has already set the depth.
        double depth = 0.0;
        const bool has = p.markers->wellDepth(key, p.w1, &depth, Unit("m"), PdmDepthVisualizationMode(4));
        QVERIFY(!has || std::isfinite(depth));
        if (commands && wanted != PdmMarkerManager::noDepth())
            QCOMPARE(depth, wanted);
        // NaN is unequal to everything, so for NaN and infinity a depth is still expected: the
        // marker keeps its old one. Only noDepth() removes it.
        QCOMPARE(has, wanted != PdmMarkerManager::noDepth());
        // Takes back what the call applied, while the project is still alive.
        parent.undo();
    }
};

QTEST_MAIN(TstPdmuLayerGeneration)
#include "tst_pdmuLayerGeneration.moc"
