// Every marker and layer command against canonical dumps of the three catalogue groups: undo
// gives back the groups as they were, redo the groups as the command left them, and the id
// counters do not move after the first application.
#include "markerCatalogueDump.h"
#include "markerCatalogueFixture.h"

#include "pdmMarkerNoticeSink.h"
#include "pdmMarkerUpdBaseObjectCommand.h"
#include "pdmuLayerCommand.h"
#include "pdmuLayerGeneration.h"
#include "pdmuUndoManager.h"
#include "pdmuUpdMarker.h"

#include <QTest>
#include <QUndoStack>

#include <tuple>

namespace {

// Keeps the identifiers of the notices in the order they arrive and ignores their texts, so a test
// can tell which notices were shown and how often.
class ExactnessNotices : public PdmMarkerNoticeSink
{
public:
    void information(const QString &identifier, const QString &, const QString &) override { ids << identifier; }
    QStringList ids;
};

// The scene: markers A (W1 1000, W2 1100), B (W1 1200) and a second "A" of another type (a
// namesake, as batch creation makes them), layer L between A and B, layer M on its own.
struct ExactnessScene
{
    // Fills the catalogue directly, without commands, so the dump taken before a command holds a
    // complete starting state and no undo step refers to it.
    ExactnessScene()
    {
        a = p.marker("A", "Topo", 1000.0, 1100.0);
        b = p.marker("B", "Topo", 1200.0);
        QStringList keys{QString()};
        // The namesake has a depth in W1 only, while the first "A" has one in W2 too. Tests use
        // this difference to tell the two markers apart after an undo.
        p.markers->createMarkers({"A"}, p.w1, {1300.0}, Unit("m"), 4, "Base", {}, &keys);
        a2 = keys.value(0);
        bool created = false;
        l = p.layers()->createLayer("L", "Zonas", QString(), {{"k", "v"}}, QString(), &created, true)->key();
        // With both links in place, removing marker a or b also affects a layer, and the undo has
        // to bind it again.
        p.layers()->setTopMarker(l, a);
        p.layers()->setBottomMarker(l, b);
        p.layers()->setDescription(l, "camada L");
        // With a second type on L, "Zonas" can be removed; an object's only type cannot.
        p.layers()->addType(l, "Outra");
        m = p.layers()->createLayer("M", "Zonas", QString(), {}, QString(), &created, true)->key();
        // Description and style are set on a but not on its namesake, so a restore that went to
        // the wrong "A" would show.
        p.markers->setDescription(a, "topo A");
        p.markers->setStyle(a, "local style = SgStyle:new() return style");
    }

    // Builds the command that a row names; the caller owns it until it is pushed. Many of these
    // commands write to the catalogue in their constructor, so calling this is already a change.
    // An unknown name gives null.
    PdmuUndoCommand *command(const QString &name)
    {
        PdmMarkerManager *mm = p.markers.get();
        PdmLayerManager *lm = p.layers();
        typedef QMap<QString, QString> Map;
        if (name == "createMarker")
            return new PdmuUpdMarker::createMarker(mm, "N", "Topo", Map{{"x", "1"}});
        // "B" exists with the type "Topo", so the command adds "Novo" to that marker instead of
        // creating another.
        if (name == "createMarker on a namesake")
            return new PdmuUpdMarker::createMarker(mm, "B", "Novo", Map());
        // "B" has this type already: there is nothing to do, and the undo must not remove the
        // marker or its type.
        if (name == "createMarker on a namesake with the type")
            return new PdmuUpdMarker::createMarker(mm, "B", "Topo", Map());
        if (name == "removeMarker")
            return new PdmuUpdMarker::removeMarker(mm, a, nullptr);
        if (name == "removeMarker beside a namesake")
            return new PdmuUpdMarker::removeMarker(mm, a2, nullptr);
        // Marker b is the bottom of layer L, so the link goes with the marker and has to return
        // with it.
        if (name == "removeMarker of a layer's bottom")
            return new PdmuUpdMarker::removeMarker(mm, b, nullptr);
        // Mixes a type the marker has with a new one; undo may take back "Novo" only.
        if (name == "addTypeByName")
            return new PdmuUpdMarker::addTypeByName(mm, "B", {"Topo", "Novo"});
        // Marker b has a depth in W1 alone, so undo must clear the one set in W2.
        if (name == "setWellDepth, none before")
            return new PdmuUpdMarker::setWellDepth(mm, b, p.w2, 1250.0, Unit("m"), PdmDepthVisualizationMode(4));
        // Marker a stands at 1000 m in this well. The new depth is given in feet, yet undo has to
        // restore the earlier value exactly as the dump shows it.
        if (name == "setWellDepth, one before")
            return new PdmuUpdMarker::setWellDepth(mm, a, p.w1->id(), 3000.0, Unit("ft"), 4);
        if (name == "createNewMarkers")
            return new PdmuUpdMarker::createNewMarkers(mm, "Topo", {"C", "A"}, p.w1, {1500.0, 1600.0}, Unit("m"), 4,
                                                       {});
        if (name == "createLayer")
            return new PdmuLayerCommand::createLayer(lm, "N", "Zonas", Map{{"x", "1"}});
        if (name == "createLayer on a namesake with the type")
            return new PdmuLayerCommand::createLayer(lm, "L", "Outra", Map());
        if (name == "removeLayer")
            return new PdmuLayerCommand::removeLayer(lm, l);
        // The one branch that changes the catalogue before its command is built. The explicit new
        // key yields a second "L"; with an empty key createLayer would find the layer that exists.
        // undoRedo takes its dump again for this name.
        if (name == "removeLayer beside a namesake") {
            bool created = false;
            // A second "L" under its own key, as a store might hold.
            lm->createLayer("L", "Zonas", QString(), {}, lm->newObjectKey(), &created, true);
            return new PdmuLayerCommand::removeLayer(lm, l);
        }
        if (name == "layer addTypeByName")
            return new PdmuLayerCommand::addTypeByName(lm, "L", {"Zonas", "Nova"});
        // Layer M has no markers, so the undo goes back to an empty link.
        if (name == "SetMarkerByName")
            return new PdmuLayerCommand::SetMarkerByName(lm, true, "M", "B");
        if (name == "SetMarkerByName empty")
            return new PdmuLayerCommand::SetMarkerByName(lm, false, "L", "");
        // Moves the top of L from one "A" to the other. The names are equal, so the link can be
        // told apart by key only.
        if (name == "setTopMarker")
            return new PdmuLayerCommand::setTopMarker(lm->layer(l), mm->marker(a2));
        if (name == "setBottomMarker null")
            return new PdmuLayerCommand::setBottomMarker(lm->layer(l), PdmSharedMarker());
        if (name == "AddType")
            return new PdmMarkerUpdBaseObjectCommand::AddType(mm, a, "Novo");
        if (name == "AddType already there")
            return new PdmMarkerUpdBaseObjectCommand::AddType(mm, a, "Topo");
        if (name == "RemoveType")
            return new PdmMarkerUpdBaseObjectCommand::RemoveType(lm, l, "Zonas");
        // Refused, as "Topo" is the only type of b; the command is there but changes nothing.
        if (name == "RemoveType of the only type")
            return new PdmMarkerUpdBaseObjectCommand::RemoveType(mm, b, "Topo");
        if (name == "SetName")
            return new PdmMarkerUpdBaseObjectCommand::SetName(mm, b, " Bravo ");
        // Undo returns a to the name "A", which its namesake still has.
        if (name == "SetName away from a namesake")
            return new PdmMarkerUpdBaseObjectCommand::SetName(mm, a, "Y");
        if (name == "SetDescription")
            return new PdmMarkerUpdBaseObjectCommand::SetDescription(lm, l, "outra descrição");
        if (name == "SetStyle")
            return new PdmMarkerUpdBaseObjectCommand::SetStyle(mm, a, "local style = SgStyle:new(SgPen:new(red)) return style");
        if (name == "SetStyleByName")
            return new PdmMarkerUpdBaseObjectCommand::SetStyleByName(lm, "M", "local s = SgStyle:new() return s");
        if (name == "SetDescriptionByName")
            return new PdmMarkerUpdBaseObjectCommand::SetDescriptionByName(mm, "B", "base B");
        if (name == "DefineDataMap")
            return new PdmMarkerUpdBaseObjectCommand::DefineDataMap(mm->marker(b), Map{{"y", "2"}});
        // Mixes children that write while built, the rename and the description, with a removal
        // that waits for the redo. The push therefore has to apply the removal without disturbing
        // what is already done.
        if (name == "batch") {
            auto *macro = new PdmuUndoCommand(QStringLiteral("lote"));
            new PdmMarkerUpdBaseObjectCommand::BeginObjectsEdition(mm, macro);
            new PdmMarkerUpdBaseObjectCommand::SetName(mm, b, "B2", macro);
            new PdmMarkerUpdBaseObjectCommand::SetDescription(mm, b, "d", macro);
            new PdmuUpdMarker::removeMarker(mm, a, macro);
            new PdmMarkerUpdBaseObjectCommand::EndObjectsEdition(mm, macro);
            return macro;
        }
        // undoRedo asks for the name "none" to confirm that a name without a branch ends here, so
        // a misspelt row fails instead of passing with no command.
        return nullptr;
    }

    MarkerTestProject p;
    // The scene keeps keys, not objects: a marker or layer that is removed and restored comes back
    // under the same key.
    QString a;
    QString a2;
    QString b;
    QString l;
    QString m;
};

} // namespace

// Each row gets its own ExactnessScene, so a command that has altered the catalogue cannot affect
// the next one.
class TstPdmuMarkerUndoExactness : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    }

    // "changes" tells whether the dump differs after the push. The rows with false matter as much
    // as the others: a command that did nothing must also undo nothing.
    void undoRedo_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("changes");
        // Each string is both the row's name and the name that ExactnessScene::command() compares
        // with, so the two lists must agree to the letter.
        const QList<QPair<const char *, bool>> rows{
            {"createMarker", true},
            {"createMarker on a namesake", true},
            {"createMarker on a namesake with the type", false},
            {"removeMarker", true},
            {"removeMarker beside a namesake", true},
            {"removeMarker of a layer's bottom", true},
            {"addTypeByName", true},
            {"setWellDepth, none before", true},
            {"setWellDepth, one before", true},
            {"createNewMarkers", true},
            {"createLayer", true},
            {"createLayer on a namesake with the type", false},
            {"removeLayer", true},
            {"removeLayer beside a namesake", true},
            {"layer addTypeByName", true},
            {"SetMarkerByName", true},
            {"SetMarkerByName empty", true},
            {"setTopMarker", true},
            {"setBottomMarker null", true},
            {"AddType", true},
            {"AddType already there", false},
            {"RemoveType", true},
            {"RemoveType of the only type", false},
            {"SetName", true},
            {"SetName away from a namesake", true},
            {"SetDescription", true},
            {"SetStyle", true},
            {"SetStyleByName", true},
            {"SetDescriptionByName", true},
            {"DefineDataMap", true},
            {"batch", true},
        };
        for (const auto &row : rows)
            QTest::newRow(row.first) << QString::fromLatin1(row.first) << row.second;
    }

    // Takes the command through push, undo and redo, then through undo and redo once more, and
    // compares dumps of the whole catalogue. A side effect on another object therefore shows up
    // just like a wrong value.
    void undoRedo()
    {
        QFETCH(QString, name);
        QFETCH(bool, changes);
        ExactnessScene scene;
        QVERIFY2(scene.p.ok, qPrintable(scene.p.message));
        PdmuUndoCommand *probe = scene.command(QStringLiteral("none"));
        QVERIFY(!probe);
        QUndoStack stack;
        // Scenes that add to the catalogue before building the command take their dump after.
        QStringList before = markerCatalogueDump(scene.p.project, &scene.p.dm);
        // Built after the first dump on purpose: a command that writes in its constructor would
        // otherwise have its change counted as part of the starting state.
        PdmuUndoCommand *command = scene.command(name);
        QVERIFY(command);
        // Deleting the command leaves no trace, since removeLayer does not write until its redo.
        // The second "L" stays, and the command is built again directly so that no third one is
        // added.
        if (name == "removeLayer beside a namesake") {
            // The namesake came in while the command was built: take the dump without the command.
            delete command;
            before = markerCatalogueDump(scene.p.project, &scene.p.dm);
            command = new PdmuLayerCommand::removeLayer(scene.p.layers(), scene.l);
        }
        stack.push(command);
        const QStringList after = markerCatalogueDump(scene.p.project, &scene.p.dm);
        // Taken after the push because the first application may use up new ids. From then on redo
        // must reuse the recorded keys; drawing new ones would move the counters.
        const QString counters = markerCatalogueCounters(&scene.p.dm);
        QCOMPARE(after != before, changes);
        stack.undo();
        QCOMPARE(markerCatalogueDump(scene.p.project, &scene.p.dm), before);
        stack.redo();
        QCOMPARE(markerCatalogueDump(scene.p.project, &scene.p.dm), after);
        // The second round finds commands that restore well once but spoil their recorded state
        // while undoing or redoing.
        stack.undo();
        stack.redo();
        QCOMPARE(markerCatalogueDump(scene.p.project, &scene.p.dm), after);
        QCOMPARE(markerCatalogueCounters(&scene.p.dm), counters);
    }

    // When each command writes: while built (the push's redo then adds nothing) or at each redo,
    // the push's included. Every later undo and redo tells the listeners the same again.
    void signalsByStep_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("atBuild");
        QTest::addColumn<bool>("atPush");
        // The rows of undoRedo that change nothing are left out, because the test expects signals
        // at every undo and redo. "batch" has true twice: its rename signals while it is built,
        // its removal at the push.
        const QList<std::tuple<const char *, bool, bool>> rows{
            {"createMarker", true, false},
            {"createMarker on a namesake", true, false},
            {"removeMarker", false, true},
            {"addTypeByName", false, true},
            {"setWellDepth, none before", true, false},
            {"createNewMarkers", true, false},
            {"createLayer", true, false},
            {"removeLayer", false, true},
            {"layer addTypeByName", false, true},
            {"SetMarkerByName", false, true},
            {"SetMarkerByName empty", false, true},
            {"setTopMarker", false, true},
            {"setBottomMarker null", false, true},
            {"AddType", true, false},
            {"RemoveType", true, false},
            {"SetName", true, false},
            {"SetDescription", true, false},
            {"SetStyle", true, false},
            {"SetStyleByName", false, true},
            {"SetDescriptionByName", false, true},
            {"DefineDataMap", true, false},
            {"batch", true, true},
        };
        for (const auto &row : rows)
            QTest::newRow(std::get<0>(row)) << QString::fromLatin1(std::get<0>(row)) << std::get<1>(row)
                                            << std::get<2>(row);
    }

    // Records the signals of both managers and empties the records after each step, so that each
    // check sees the signals of one step alone.
    void signalsByStep()
    {
        QFETCH(QString, name);
        QFETCH(bool, atBuild);
        QFETCH(bool, atPush);
        ExactnessScene scene;
        QVERIFY2(scene.p.ok, qPrintable(scene.p.message));
        // Attached once the scene is complete, so the signals of its construction are not counted.
        MarkerSignalRecorder markers(scene.p.markers.get());
        MarkerSignalRecorder layers(scene.p.layers());
        // The "|" separates the signals of the markers from those of the layers: the same signal
        // from the other manager gives a different list. When neither has emitted anything, "|" is
        // all that remains.
        const auto take = [&] { return markers.take() + QStringList{"|"} + layers.take(); };
        const QStringList silent{"|"};
        QUndoStack stack;
        PdmuUndoCommand *command = scene.command(name);
        QVERIFY(command);
        QCOMPARE(take() != silent, atBuild);
        stack.push(command);
        QCOMPARE(take() != silent, atPush);
        stack.undo();
        // The signals of the first undo and the first redo serve as the reference for the second
        // round; which signals they are is not fixed here, only that there are some and that they
        // repeat.
        const QStringList undone = take();
        QVERIFY(undone != silent);
        stack.redo();
        const QStringList redone = take();
        QVERIFY(redone != silent);
        stack.undo();
        QCOMPARE(take(), undone);
        stack.redo();
        QCOMPARE(take(), redone);
    }

    // Without a catalogue (or without the layer) a command keeps its text and changes nothing,
    // built, pushed, undone or redone.
    void withoutCatalogue_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        // The position of a text is the case number in withoutCatalogue(), so a text inserted here
        // shifts the rows after it. Rows 0 to 6 expect the layer wording although they are given a
        // marker's key: without a manager the commands fall back to it.
        const QStringList texts{
            "Adição de tipo em uma camada", "Remoção de tipo em uma camada", "Alteração do nome de uma camada",
            "Alteração da descrição de uma camada", "Alteração do estilo de uma camada",
            "Alteração do estilo de uma camada", "Alteração da descrição de uma camada", "",
            "Começo de uma edição de vários objetos", "Término de uma ediçao de vários objetos",
            "Definição de marcador associado a uma camada", "Definição de marcador associado a uma camada",
            "Definição de marcador associado a uma camada", "Inclusão de tipos a uma camada",
            "Inclusão de tipos a um marcador", "Criação de um marcador", "Remoção de um marcador",
            "Criação de uma camada", "Remoção de uma camada", "Alteração da profundidade de um marcador",
            "Criação de novos marcadores", "Adição de tipo em um marcador", "Remoção de tipo em uma camada",
            "Alteração do nome de um marcador", "Alteração da descrição de uma camada",
            "Alteração do estilo de um marcador"};
        for (int i = 0; i < texts.size(); ++i)
            QTest::addRow("%d %s", i, qPrintable(texts.at(i))) << i << texts.at(i);
    }

    // Checks the dump after the construction as well as after the push, undo and redo, since some
    // commands write as early as their constructor.
    void withoutCatalogue()
    {
        QFETCH(int, row);
        QFETCH(QString, text);
        ExactnessScene scene;
        QVERIFY2(scene.p.ok, qPrintable(scene.p.message));
        PdmMarkerManager *mm = scene.p.markers.get();
        PdmLayerManager *lm = scene.p.layers();
        PdmMarkerManagerBase *none = nullptr;
        const QString unknown = QStringLiteral("999");
        // Must come before the switch, so that a write made by a constructor would show in the
        // first comparison.
        const QStringList before = markerCatalogueDump(scene.p.project, &scene.p.dm);
        PdmuUndoCommand *command = nullptr;
        switch (row) {
        case 0: command = new PdmMarkerUpdBaseObjectCommand::AddType(none, scene.a, "Novo"); break;
        case 1: command = new PdmMarkerUpdBaseObjectCommand::RemoveType(none, scene.a, "Topo"); break;
        case 2: command = new PdmMarkerUpdBaseObjectCommand::SetName(none, scene.a, "Z"); break;
        case 3: command = new PdmMarkerUpdBaseObjectCommand::SetDescription(none, scene.a, "d"); break;
        case 4: command = new PdmMarkerUpdBaseObjectCommand::SetStyle(none, scene.a, "s"); break;
        case 5: command = new PdmMarkerUpdBaseObjectCommand::SetStyleByName(none, "A", "s"); break;
        case 6: command = new PdmMarkerUpdBaseObjectCommand::SetDescriptionByName(none, "A", "d"); break;
        case 7:
            // This command takes the object itself and no manager, so its missing catalogue is a
            // null shared pointer. It has no text of its own, hence the empty string in row 7.
            command = new PdmMarkerUpdBaseObjectCommand::DefineDataMap(PdmSharedMarkerBaseObject(), {{"y", "2"}});
            break;
        case 8: command = new PdmMarkerUpdBaseObjectCommand::BeginObjectsEdition(none); break;
        case 9: command = new PdmMarkerUpdBaseObjectCommand::EndObjectsEdition(none); break;
        // The marker is real and just the layer is null, so nothing but the missing layer keeps
        // the command from acting.
        case 10: command = new PdmuLayerCommand::setTopMarker(PdmSharedLayer(), mm->marker(scene.b)); break;
        case 11: command = new PdmuLayerCommand::setBottomMarker(PdmSharedLayer(), mm->marker(scene.b)); break;
        case 12: command = new PdmuLayerCommand::SetMarkerByName(nullptr, true, "L", "B"); break;
        case 13: command = new PdmuLayerCommand::addTypeByName(nullptr, "L", {"Nova"}); break;
        case 14: command = new PdmuUpdMarker::addTypeByName(nullptr, "A", {"Novo"}); break;
        case 15: command = new PdmuUpdMarker::createMarker(nullptr, "N", "Topo", {}); break;
        case 16: command = new PdmuUpdMarker::removeMarker(nullptr, scene.a); break;
        case 17: command = new PdmuLayerCommand::createLayer(nullptr, "N", "Zonas", {}); break;
        case 18: command = new PdmuLayerCommand::removeLayer(nullptr, scene.l); break;
        case 19:
            command = new PdmuUpdMarker::setWellDepth(nullptr, scene.a, scene.p.w1->id(), 5.0, Unit("m"), 4);
            break;
        case 20:
            command = new PdmuUpdMarker::createNewMarkers(nullptr, "Topo", {"C"}, scene.p.w1, {1500.0}, Unit("m"), 4,
                                                          {});
            break;
        // A key of no object in a real catalogue.
        case 21: command = new PdmMarkerUpdBaseObjectCommand::AddType(mm, unknown, "Novo"); break;
        case 22: command = new PdmMarkerUpdBaseObjectCommand::RemoveType(lm, unknown, "Zonas"); break;
        case 23: command = new PdmMarkerUpdBaseObjectCommand::SetName(mm, unknown, "Z"); break;
        case 24: command = new PdmMarkerUpdBaseObjectCommand::SetDescription(lm, unknown, "d"); break;
        // Row 25, the last of the table. In rows 21 to 25 the manager is real, so the wording
        // follows its kind: marker for mm, layer for lm.
        default: command = new PdmMarkerUpdBaseObjectCommand::SetStyle(mm, unknown, "s"); break;
        }
        QCOMPARE(command->text(), QStringLiteral("- ") + text);
        QCOMPARE(markerCatalogueDump(scene.p.project, &scene.p.dm), before);
        QUndoStack stack;
        // A command with nothing to do is still recorded, so its undo and redo run as well and
        // must cope with the missing object.
        stack.push(command);
        QCOMPARE(markerCatalogueDump(scene.p.project, &scene.p.dm), before);
        stack.undo();
        QCOMPARE(markerCatalogueDump(scene.p.project, &scene.p.dm), before);
        stack.redo();
        QCOMPARE(markerCatalogueDump(scene.p.project, &scene.p.dm), before);
    }

    // Undoing a removal beside a namesake brings the removed marker back under its key and leaves
    // the namesake as it was; the layer that used it is bound again.
    void removalBesideANamesake()
    {
        ExactnessScene scene;
        PdmMarkerManager *mm = scene.p.markers.get();
        // Read before the removal to be compared after the undo. The namesake has the type "Base"
        // where the removed marker has "Topo".
        const QStringList namesakeTypes = mm->types(scene.a2);
        const QString namesakeStyle = mm->styleText(scene.a2);
        QUndoStack stack;
        stack.push(new PdmuUpdMarker::removeMarker(mm, scene.a));
        QVERIFY(!mm->contains(scene.a));
        // Removing the marker also clears the link of the layer that had it as its top.
        QVERIFY(!scene.p.layers()->topMarker(scene.l));
        stack.undo();
        QVERIFY(mm->contains(scene.a));
        QCOMPARE(mm->name(scene.a), QStringLiteral("A"));
        QCOMPARE(mm->description(scene.a), QStringLiteral("topo A"));
        QCOMPARE(mm->types(scene.a2), namesakeTypes);
        QCOMPARE(mm->styleText(scene.a2), namesakeStyle);
        // If undo looked for the marker by its name, "topo A" could end up on the namesake, which
        // has no description.
        QCOMPARE(mm->description(scene.a2), QString());
        double depth = 0.0;
        // The depth in W2 belonged to the removed marker alone: 1100 must return to it, and the
        // namesake must still have none.
        QVERIFY(!mm->wellDepth(scene.a2, scene.p.w2, &depth, Unit("m"), PdmDepthVisualizationMode(4)));
        QVERIFY(mm->wellDepth(scene.a, scene.p.w2, &depth, Unit("m"), PdmDepthVisualizationMode(4)));
        QCOMPARE(depth, 1100.0);
        QCOMPARE(scene.p.layers()->topMarker(scene.l)->key(), scene.a);
    }

    // A re-created marker gets the default style again; a re-created layer keeps its style.
    void recreationKeepsTheKey()
    {
        ExactnessScene scene;
        QUndoStack stack;
        auto *marker = new PdmuUpdMarker::createMarker(scene.p.markers.get(), "N", "Topo", {});
        // The key is read before the push, while the test still owns the command; the marker
        // exists already, as it is created during construction.
        const QString key = marker->key();
        QVERIFY(marker->created());
        stack.push(marker);
        // Set directly and not by a command, so no step on the stack knows this style, and
        // re-creating the marker does not bring it back.
        scene.p.markers->setStyle(key, "local s = SgStyle:new() return s");
        auto *layer = new PdmuLayerCommand::createLayer(scene.p.layers(), "N", "Zonas", {});
        const QString layerKey = layer->key();
        const QString layerStyle = scene.p.layers()->styleText(layerKey);
        stack.push(layer);
        // The first undo removes the layer, the second the marker.
        stack.undo();
        stack.undo();
        QVERIFY(!scene.p.markers->contains(key));
        stack.redo();
        stack.redo();
        QCOMPARE(scene.p.markers->name(key), QStringLiteral("N"));
        QCOMPARE(scene.p.markers->styleText(key), defaultEditorStyleText());
        QCOMPARE(scene.p.layers()->styleText(layerKey), layerStyle);
    }

    // A working session on one well: layers generated from 10 tops, automatic markers for one
    // layer, two renames, a top removed, a type added by name. Undoing everything gives back the
    // groups as they were; redoing everything gives the groups of the session's end.
    void sessionUndoneAndRedone()
    {
        MarkerTestProject p;
        QStringList keys;
        QStringList names;
        QList<double> depths;
        for (int i = 0; i < 10; ++i) {
            names << QStringLiteral("T%1").arg(i);
            // Since 7 and 10 have no common factor, the ten depths are all different but out of
            // order with the names: T1 lies at 1000 + 37 * 7 = 1259, T2 at 1148 and T3 at 1037.
            depths << 1000.0 + 37.0 * ((i * 7) % 10);
            keys << QString();
        }
        QVERIFY(p.markers->createMarkers(names, p.w1, depths, Unit("m"), 4, "Topo", {}, &keys));
        // Taken after the tops are created, because they are not part of the session and no undo
        // removes them.
        const QStringList start = markerCatalogueDump(p.project, &p.dm);
        // The shared instance is used because createLayersFromMarkers puts its step on this stack
        // by itself; it is the first of the texts compared below, although the test does not push
        // it.
        PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
        QVERIFY(PdmuLayerGeneration::createLayersFromMarkers(p.layers(), "Topo", p.w1));
        auto *automatic = new PdmuUndoCommand(QString::fromUtf8("Criação de camada"));
        PdmuLayerGeneration::DepthTable table;
        table.insert(p.w1->id(), qMakePair(900.0, 950.0));
        // Adds its commands under the parent it is given and leaves the push to the caller, so
        // layer and markers form one undo step.
        PdmuLayerGeneration::createLayerWithMarkers(p.layers(), "Nova", "Zonas", table, Unit("m"),
                                                    PdmDepthVisualizationMode(4), automatic);
        PdmuUndoManager::instance()->pushCommand(automatic);
        PdmuUndoManager::instance()->pushCommand(new PdmMarkerUpdBaseObjectCommand::SetName(p.markers.get(), keys.at(1), "Um"));
        PdmuUndoManager::instance()->pushCommand(new PdmMarkerUpdBaseObjectCommand::SetName(p.markers.get(), keys.at(2), "Dois"));
        // T3 is one of the tops the layers were generated from, so its removal and return have to
        // work together with those layers.
        PdmuUndoManager::instance()->pushCommand(new PdmuUpdMarker::removeMarker(p.markers.get(), keys.at(3)));
        // Finds the marker by its name, which the two renames above, of T1 and T2, have left
        // alone.
        PdmuUndoManager::instance()->pushCommand(new PdmuUpdMarker::addTypeByName(p.markers.get(), "T4", {"Outro"}));
        QStringList texts;
        for (int i = 0; i < stack->count(); ++i)
            texts << stack->command(i)->text();
        QCOMPARE(texts, (QStringList{QString::fromUtf8("- Geração de camadas"), QString::fromUtf8("- Criação de camada"),
                                     QString::fromUtf8("- Alteração do nome de um marcador"),
                                     QString::fromUtf8("- Alteração do nome de um marcador"),
                                     QString::fromUtf8("- Remoção de um marcador"),
                                     QString::fromUtf8("- Inclusão de tipos a um marcador")}));
        const QStringList end = markerCatalogueDump(p.project, &p.dm);
        // Taken at the end of the session: undoing and redoing all six steps may not use up
        // another id.
        const QString counters = markerCatalogueCounters(&p.dm);
        while (stack->canUndo())
            stack->undo();
        QCOMPARE(markerCatalogueDump(p.project, &p.dm), start);
        while (stack->canRedo())
            stack->redo();
        QCOMPARE(markerCatalogueDump(p.project, &p.dm), end);
        QCOMPARE(markerCatalogueCounters(&p.dm), counters);
        // The shared stack would outlive this test, while its commands refer to the managers of
        // the local project. It has to go before that project does.
        PdmuUndoManager::destroyInstance();
    }

    // The namesake notice shows at the first application only, never in undo or redo.
    void noticeOnlyAtFirstApplication()
    {
        ExactnessScene scene;
        ExactnessNotices sink;
        PdmMarkerNoticeSink::install(&sink);
        // A reference, so the later checks see notices that arrive after this line.
        const QStringList &notices = sink.ids;
        QUndoStack stack;
        // "B" has no type "Novo", and "L" below has no type "Nova". Both commands therefore add a
        // type to an existing object, which is the case that gives a notice.
        stack.push(new PdmuUpdMarker::createMarker(scene.p.markers.get(), "B", "Novo", {}));
        stack.push(new PdmuLayerCommand::createLayer(scene.p.layers(), "L", "Nova", {}));
        QCOMPARE(notices, (QStringList{"markerAddType", "layerAddType"}));
        stack.undo();
        stack.undo();
        stack.redo();
        stack.redo();
        // Undoing a removal puts a marker back beside its namesake "A", which must not raise a
        // notice either: the count stays at 2.
        stack.push(new PdmuUpdMarker::removeMarker(scene.p.markers.get(), scene.a));
        stack.undo();
        QCOMPARE(notices.size(), 2);
        // The sink is a local object, so it must be uninstalled before the function returns and
        // leaves the pointer dangling.
        PdmMarkerNoticeSink::install(nullptr);
    }
};

QTEST_MAIN(TstPdmuMarkerUndoExactness)
#include "tst_pdmuMarkerUndoExactness.moc"
