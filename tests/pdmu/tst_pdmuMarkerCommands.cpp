/*
 * Runs the marker and layer undo commands, along with the delete and rename steps of curves,
 * against a project built anew for each test run, and reads the catalogue back after push, undo
 * and redo. Commands go onto a plain QUndoStack, except in the refusal test, where
 * PdmuUndoManager::pushCommand reports a refusal by its return value and a text. Some commands
 * write to the catalogue while they are constructed, so a test may read keys or an error from the
 * command before any push. The stack takes ownership at the push.
 */
#include "markerCatalogueFixture.h"

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmQuery.h"
#include "pdmuDeleteCommands.h"
#include "pdmuLayerCommand.h"
#include "pdmuUndoManager.h"
#include "pdmuUpdGeneralPropertiesCommand.h"
#include "pdmuUpdMarker.h"

#include <QTest>
#include <QUndoStack>

#include <cfloat>

// The slots share no state: each builds its own MarkerTestProject, and QTest calls a slot with a
// _data partner once per row, so rows and slots can be run alone or in another order.
class TstPdmuMarkerCommands : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this before the other slots and skips them if it fails. The units come first
    // because the depths below are given in Unit("m") and Unit("ft").
    void initTestCase()
    {
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    }

    // A column of a catalogue's own groups never leaves it by a command: the step that takes it
    // is refused naming the catalogue; a curve of the user's in the same group may go.
    void catalogueColumnsStay_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("column");
        QTest::addColumn<bool>("refused");
        QTest::newRow("MarkerDepth depthMarkerId") << "MarkerDepth" << "depthMarkerId" << true;
        QTest::newRow("MarkerDepth depthInWell") << "MarkerDepth" << "depthInWell" << true;
        QTest::newRow("MarkerData markerName") << "MarkerData" << "markerName" << true;
        QTest::newRow("LayerData bottomMarkerId") << "LayerData" << "bottomMarkerId" << true;
        // "nota" is no column of the catalogue; the test adds it to the group itself, so this row
        // shows that the refusal goes by column and not by group.
        QTest::newRow("LayerData, a curve of the user's") << "LayerData" << "nota" << false;
    }
    void catalogueColumnsStay()
    {
        QFETCH(QString, group);
        QFETCH(QString, column);
        QFETCH(bool, refused);
        MarkerTestProject p;
        QVERIFY(p.ok);
        p.layer(QStringLiteral("L1"), QStringLiteral("Z"), 100.0, 200.0, 110.0, 220.0);
        QString error;
        const PdmSharedCurveGroup owner = PdmQuery::findProjectCurveGroup(p.project, &p.dm, group, &error);
        QVERIFY(owner);
        // A column the group lacks, such as "nota", is created here. It is padded to the number of
        // values in the group's index before it is added, so that it has as many rows as the
        // group.
        if (!owner->curve(column)) {
            const PdmSharedTextCurve extra = p.dm.createShared(new PdmTextCurve(column, &p.dm));
            extra->loadData();
            PdmCurveGroup::appendCurveRows(extra.data(), owner->index()->numValues(), 0.0, QString());
            QVERIFY(owner->addCurve(extra, owner));
        }
        const PdmSharedCurve curve = owner->curve(column);
        PdmuUndoManager undo;
        QString refusal;
        // The delete command is a child of this step, and the step as a whole is what pushCommand
        // accepts or refuses.
        auto *step = new PdmuUndoCommand(QStringLiteral("Movimentação de curva(s)"));
        new PdmuDelCurveCommand(&p.dm, curve, step);
        QCOMPARE(undo.pushCommand(step, &refusal), !refused);
        // The shared pointer taken above keeps the curve alive, so the comparison holds in both
        // cases: the same curve is found after a refusal, another result after a deletion.
        QCOMPARE(owner->curve(column) == curve, refused);
        if (refused) {
            QVERIFY2(refusal.contains(QStringLiteral("catálogo de")) && refusal.contains(column), qPrintable(refusal));
            QCOMPARE(curve->group(), owner);
            // Nor is it renamed away from the name the catalogue finds it by.
            QVERIFY(!curve->setName(column + QStringLiteral("_2")));
            QCOMPARE(owner->curve(column), curve);
            // Nor by the rename steps of the tree and the properties dialog, the column's or
            // its group's: each is refused naming the catalogue, none recorded.
            refusal.clear();
            QVERIFY(!undo.pushCommand(new PdmuUpdGeneralPropertiesCommand::SetName<PdmSharedCurve>(
                                          QStringLiteral("Renomeação de curva"), column + QStringLiteral("_2"), curve),
                                      &refusal));
            QVERIFY2(refusal.contains(column) && refusal.contains(QStringLiteral("catálogo de")), qPrintable(refusal));
            // Cleared between attempts, so that the text of an earlier refusal cannot satisfy the
            // next check.
            refusal.clear();
            QVERIFY(!undo.pushCommand(new PdmuUpdGeneralPropertiesCommand::SetName<PdmSharedCurveGroup>(
                                          QStringLiteral("Renomeação de grupo de curvas"), QStringLiteral("Outro"), owner),
                                      &refusal));
            QVERIFY2(refusal.contains(group) && refusal.contains(QStringLiteral("catálogo de")), qPrintable(refusal));
            // The direct call, with no command around it, must leave the group's name as it was
            // too.
            owner->setName(QStringLiteral("Outro"));
            QCOMPARE(owner->name(), group);
            // Covers the three refused steps together: the deletion, the curve's rename and the
            // group's rename.
            QCOMPARE(undo.undoStack()->count(), 0);
        }
    }

    // Pushes one command of each kind and reads the texts from the stack. The order matters:
    // marker "A" must exist before its type and depth are set, and layer "L" before it is linked
    // to "A".
    void texts()
    {
        MarkerTestProject p;
        // Declared after the project, so it is destroyed first, while the managers its commands
        // point to still exist.
        QUndoStack stack;
        stack.push(new PdmuUpdMarker::createNewMarkers(p.markers.get(), "T", {"A"}, p.w1, {1.0}, Unit("m"), 4, {}));
        stack.push(new PdmuUpdMarker::addTypeByName(p.markers.get(), "A", {"U"}));
        stack.push(new PdmuUpdMarker::setWellDepth(p.markers.get(), p.markers->markerByName("A")->key(), p.w1, 2.0,
                                                   Unit("m"), PdmDepthVisualizationMode(4)));
        stack.push(new PdmuLayerCommand::createLayer(p.layers(), "L", "T", {}));
        stack.push(new PdmuLayerCommand::SetMarkerByName(p.layers(), true, "L", "A"));
        stack.push(new PdmuLayerCommand::addTypeByName(p.layers(), "L", {"U"}));
        QStringList texts;
        for (int i = 0; i < stack.count(); ++i)
            texts << stack.text(i);
        QCOMPARE(texts, (QStringList{"- Criação de novos marcadores", "- Inclusão de tipos a um marcador",
                                     "- Alteração da profundidade de um marcador", "- Criação de uma camada",
                                     "- Definição de marcador associado a uma camada",
                                     "- Inclusão de tipos a uma camada"}));
        // Under a parent the same command gives up its own text and keeps just the "- " prefix.
        // The parent is a local object and deletes the child.
        PdmuUndoCommand parent(QStringLiteral("macro"));
        auto *child = new PdmuLayerCommand::SetMarkerByName(p.layers(), true, "L", "A", &parent);
        QCOMPARE(child->text(), QStringLiteral("- "));
    }

    // The constructor already creates the markers, so their keys can be read before the push. Redo
    // must bring them back under the same keys, or later steps that name a marker by key would
    // miss it.
    void newMarkersKeepTheirKeys()
    {
        MarkerTestProject p;
        QUndoStack stack;
        // The last argument holds one attribute map per marker: "A" gets "_sys_quality", "B" an
        // empty map.
        auto *command = new PdmuUpdMarker::createNewMarkers(p.markers.get(), "T", {"A", "B"}, p.w1, {1000.0, 1100.0},
                                                            Unit("ft"), 8, {{{"_sys_quality", "good"}}, {}});
        const QStringList keys = command->keys();
        QCOMPARE(p.markers->keys(), keys);
        stack.push(command);
        QCOMPARE(p.markers->keys(), keys);
        stack.undo();
        QVERIFY(p.markers->keys().isEmpty());
        stack.redo();
        QCOMPARE(p.markers->keys(), keys);
        QCOMPARE(p.markers->attribute(keys.first(), "_sys_quality"), QStringLiteral("good"));
        double depth = 0.0;
        QVERIFY(p.markers->wellDepth(keys.at(1), p.w1, &depth, Unit("ft"), PdmDepthVisualizationMode(8)));
        QVERIFY(qAbs(depth - 1100.0) < 1e-9);
    }

    // "Had no depth" is a flag: undo clears the depth even with an NA value on the curve (F12).
    void depthUndo_data()
    {
        QTest::addColumn<bool>("hadDepth");
        QTest::addColumn<bool>("curveNa");
        QTest::newRow("had none") << false << false;
        QTest::newRow("had none, curve with NA") << false << true;
        QTest::newRow("had one") << true << false;
    }
    // Each row goes through push, undo and redo, with the depth read after each step. In the rows
    // without a depth, NaN tells the fixture to give the marker none.
    void depthUndo()
    {
        QFETCH(bool, hadDepth);
        QFETCH(bool, curveNa);
        MarkerTestProject p;
        const QString key = p.marker("A", "T", hadDepth ? 50.0 : qQNaN());
        if (curveNa) {
            QString error;
            const PdmSharedCurveGroup depths = PdmQuery::findProjectCurveGroup(p.project, &p.dm, "MarkerDepth", &error);
            // Set before the command is built, so that the command meets a curve with an NA value
            // when it records what was there.
            pdmCast<PdmNumericCurve>(depths->curve("depthInWell"))->setNaValue(true, -999.25);
        }
        QUndoStack stack;
        stack.push(new PdmuUpdMarker::setWellDepth(p.markers.get(), key, p.w1->id(), 100.0, Unit("m"), 4));
        double depth = 0.0;
        QVERIFY(p.markers->wellDepth(key, p.w1, &depth, Unit("m"), PdmDepthVisualizationMode(4)));
        QCOMPARE(depth, 100.0);
        stack.undo();
        QCOMPARE(p.markers->wellDepth(key, p.w1, &depth, Unit("m"), PdmDepthVisualizationMode(4)), hadDepth);
        // wellDepth overwrites its output even when it finds nothing: the variable held 100.0 from
        // the read above and must now be DBL_MAX.
        QCOMPARE(depth, hadDepth ? 50.0 : DBL_MAX);
        stack.redo();
        QVERIFY(p.markers->wellDepth(key, p.w1, &depth, Unit("m"), PdmDepthVisualizationMode(4)));
        QCOMPARE(depth, 100.0);
    }

    // A depth set as vertical in a deviated well (a display of vertical depths) is kept as the
    // measured depth the trajectory gives it, and so again on redo.
    void verticalDepthAlongTheTrajectory()
    {
        MarkerTestProject p;
        const MarkerTestSurvey survey = markerTestDeviate(p);
        QVERIFY2(survey.error.isEmpty(), qPrintable(survey.error));
        const QString key = p.marker("A", "T", 500.0);
        QUndoStack stack;
        // survey.tvd(1000.0) is the vertical depth at 1000 m along the well. The command must turn
        // it back into 1000 m measured, which seaLevelDepth gives as 970, 30 less. The tolerance
        // leaves room for the conversion along the trajectory.
        stack.push(new PdmuUpdMarker::setWellDepth(p.markers.get(), key, p.w1, survey.tvd(1000.0), Unit("m"),
                                                   PdmDepthVisualizationMode(8, true)));
        const QString well = p.w1->id().toString();
        double stored = 0.0;
        QVERIFY(p.markers->seaLevelDepth(key, well, &stored));
        QVERIFY2(qAbs(stored - 970.0) < 1e-4, qPrintable(QString::number(stored, 'g', 17)));
        stack.undo();
        QVERIFY(p.markers->seaLevelDepth(key, well, &stored));
        QCOMPARE(stored, 500.0);
        stack.redo();
        QVERIFY(p.markers->seaLevelDepth(key, well, &stored));
        QVERIFY2(qAbs(stored - 970.0) < 1e-4, qPrintable(QString::number(stored, 'g', 17)));
    }

    void refusedDepthIsReported()
    {
        MarkerTestProject p;
        const QString key = p.marker("A", "T", qQNaN());
        // The depth is tried in the constructor, so applied() and message() answer without a push.
        // As no stack takes the command, the test deletes it.
        auto *command = new PdmuUpdMarker::setWellDepth(p.markers.get(), key, p.w3, 100.0, Unit("m"),
                                                        PdmDepthVisualizationMode(8));
        QVERIFY(!command->applied());
        QCOMPARE(command->message(), QStringLiteral("datum do poço incompleto"));
        delete command;
        QVERIFY(!p.markers->wellDepth(key, p.w3, nullptr, Unit("m"), PdmDepthVisualizationMode(4)));
    }

    // Undo removes only the types the command added (F3).
    void typeAdditionUndo()
    {
        MarkerTestProject p;
        const QString key = p.marker("A", "T", 1.0);
        QUndoStack stack;
        // "A" has "T" already, so the command adds just "U", and undo must leave {"T"} instead of
        // emptying the list.
        stack.push(new PdmuUpdMarker::addTypeByName(p.markers.get(), "A", {"T", "U"}));
        QCOMPARE(p.markers->types(key), (QStringList{"T", "U"}));
        stack.undo();
        QCOMPARE(p.markers->types(key), QStringList{"T"});
        stack.redo();
        QCOMPARE(p.markers->types(key), (QStringList{"T", "U"}));
        const QString layer = p.layer("L", "X", 1.0, 2.0);
        stack.push(new PdmuLayerCommand::addTypeByName(p.layers(), "L", {"X", "Y"}));
        stack.undo();
        QCOMPARE(p.layers()->types(layer), QStringList{"X"});
    }

    void layerCreationUndo_data()
    {
        QTest::addColumn<QString>("existingType");
        QTest::addColumn<QStringList>("afterUndo");
        QTest::newRow("new layer") << "" << QStringList{};
        QTest::newRow("namesake lacking the type") << "A" << QStringList{"A"};
        QTest::newRow("namesake with the type") << "T" << QStringList{"T"};
    }
    void layerCreationUndo()
    {
        QFETCH(QString, existingType);
        QFETCH(QStringList, afterUndo);
        MarkerTestProject p;
        QString existing;
        if (!existingType.isEmpty())
            existing = p.layers()->createLayer("L", existingType, "", {}, "", nullptr, true)->key();
        QUndoStack stack;
        // Key and style are read before the push because the constructor has already created the
        // layer, or found the namesake and added the type.
        auto *command = new PdmuLayerCommand::createLayer(p.layers(), "L", "T", {{"a", "1"}});
        const QString key = command->key();
        const QString style = p.layers()->styleText(key);
        stack.push(command);
        QVERIFY(p.layers()->hasType(key, "T"));
        stack.undo();
        // For a layer the command created, undo removes the key and the list is empty. A namesake
        // stays with the types it had: "A" alone loses the added "T", while "T" is kept.
        QCOMPARE(p.layers()->types(key), afterUndo);
        QCOMPARE(p.layers()->contains(key), !existingType.isEmpty());
        stack.redo();
        QVERIFY(p.layers()->contains(key));
        QVERIFY(p.layers()->hasType(key, "T"));
        QCOMPARE(p.layers()->styleText(key), style);
        // The attributes go to a newly created layer only; a namesake that merely gains a type
        // does not receive "a".
        QCOMPARE(p.layers()->attribute(key, "a"), existingType.isEmpty() ? QStringLiteral("1") : QString());
    }

    // The flag chooses the side, true for the top marker and false for the bottom one. An empty
    // marker name removes the link, and undo restores whichever marker was linked before.
    void markerLinkByName()
    {
        MarkerTestProject p;
        const QString key = p.layer("L", "T", 1.0, 2.0);
        const QString previous = p.layers()->topMarkerKey(key);
        const QString other = p.marker("Other", "M", 0.5);
        QUndoStack stack;
        stack.push(new PdmuLayerCommand::SetMarkerByName(p.layers(), true, "L", "Other"));
        QCOMPARE(p.layers()->topMarkerKey(key), other);
        stack.push(new PdmuLayerCommand::SetMarkerByName(p.layers(), false, "L", ""));
        QVERIFY(p.layers()->bottomMarkerKey(key).isEmpty());
        stack.undo();
        QVERIFY(!p.layers()->bottomMarkerKey(key).isEmpty());
        stack.undo();
        QCOMPARE(p.layers()->topMarkerKey(key), previous);
        stack.redo();
        QCOMPARE(p.layers()->topMarkerKey(key), other);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included here,
// after the class.
QTEST_MAIN(TstPdmuMarkerCommands)
#include "tst_pdmuMarkerCommands.moc"
