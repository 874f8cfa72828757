// The edit commands shared by markers and layers: texts, the name check, renames beside
// namesakes, type changes that undo only what they did, edition brackets and the by-name edits.
#include "markerCatalogueFixture.h"

#include "pdmMarkerUpdBaseObjectCommand.h"
#include "pdmuLayerCommand.h"
#include "pdmuUpdMarker.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <QUndoStack>

using namespace PdmMarkerUpdBaseObjectCommand;

// The commands tested here take a PdmMarkerManagerBase, which both the marker and the layer
// manager convert to. Tests with a "layer" column therefore run the same code on either catalogue.
class TstPdmuMarkerEditCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    }

    // The "command" number is the case label in texts(). Each text exists in a marker and a layer
    // wording, and the command must choose by the manager it is given.
    void texts_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("layer");
        QTest::addColumn<QString>("text");
        const char *const marker[5] = {"Adição de tipo em um marcador", "Remoção de tipo em um marcador",
                                       "Alteração do nome de um marcador", "Alteração da descrição de um marcador",
                                       "Alteração do estilo de um marcador"};
        const char *const layer[5] = {"Adição de tipo em uma camada", "Remoção de tipo em uma camada",
                                      "Alteração do nome de uma camada", "Alteração da descrição de uma camada",
                                      "Alteração do estilo de uma camada"};
        // Gives ten rows: i = 2, for instance, yields the rename of a marker and the rename of a
        // layer.
        for (int i = 0; i < 5; ++i) {
            QTest::addRow("%s", marker[i]) << i << false << QString::fromUtf8(marker[i]);
            QTest::addRow("%s", layer[i]) << i << true << QString::fromUtf8(layer[i]);
        }
        // The by-name edits, numbers 5 and 6, have no wording of their own: they must show the
        // texts of the edits by key.
        QTest::newRow("style by name") << 5 << false << QString::fromUtf8(marker[4]);
        QTest::newRow("description by name") << 6 << true << QString::fromUtf8(layer[3]);
    }
    void texts()
    {
        QFETCH(int, command);
        QFETCH(bool, layer);
        QFETCH(QString, text);
        MarkerTestProject p;
        // The cast gives both branches of the conditional a common type, since the two managers
        // are different classes.
        PdmMarkerManagerBase *manager = layer ? static_cast<PdmMarkerManagerBase *>(p.layers()) : p.markers.get();
        const QString key = layer ? p.layer("L", "T", 1.0, 2.0) : p.marker("A", "T", 1.0);
        const QString name = layer ? QStringLiteral("L") : QStringLiteral("A");
        // Builds a new command at each call. With a null parent the caller owns the result; with a
        // parent the parent does.
        const auto make = [&](PdmuUndoCommand *under) -> PdmuUndoCommand * {
            switch (command) {
            case 0: return new AddType(manager, key, "U", under);
            case 1: return new RemoveType(manager, key, "U", under);
            case 2: return new SetName(manager, key, "Z", under);
            case 3: return new SetDescription(manager, key, "d", under);
            case 4: return new SetStyle(manager, key, "s", under);
            case 5: return new SetStyleByName(manager, name, "s", under);
            default: return new SetDescriptionByName(manager, name, "d", under);
            }
        };
        // This command is never pushed, so the unique_ptr has to delete it.
        std::unique_ptr<PdmuUndoCommand> alone(make(nullptr));
        QCOMPARE(alone->text(), QStringLiteral("- ") + text);
        // Children belong to their parent, which deletes them.
        auto parent = std::make_unique<PdmuUndoCommand>(QStringLiteral("lote"));
        QCOMPARE(make(parent.get())->text(), QStringLiteral("- "));
        // Unlike the edits, the edition brackets keep their full text even under a parent.
        QCOMPARE((new BeginObjectsEdition(manager, parent.get()))->text(),
                 QString::fromUtf8("- Começo de uma edição de vários objetos"));
        QCOMPARE((new EndObjectsEdition(manager, parent.get()))->text(),
                 QString::fromUtf8("- Término de uma ediçao de vários objetos"));
    }

    // An empty key stands for the object "X", whose real key is known only once the test has
    // created it. An empty message means that the check must not write to the text at all.
    void checkNewName_data()
    {
        QTest::addColumn<bool>("layer");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("message");
        for (bool layer : {false, true}) {
            const char *side = layer ? "layer: " : "marker: ";
            // The blanks around the name are dropped before the comparison, so " X " is the name
            // the object already has and there is nothing to rename.
            QTest::addRow("%s%s", side, "unchanged") << layer << "" << " X " << false << "";
            QTest::addRow("%s%s", side, "blank") << layer << "" << "  " << false << "";
            QTest::addRow("%s%s", side, "unknown key") << layer << "999" << "Q" << false << "";
            // Of the refusals in this table, this is the one that explains itself; the others
            // return false silently.
            QTest::addRow("%s%s", side, "another's name")
                << layer << "" << "Y" << false
                << QString::fromUtf8(layer ? "Já existe outra camada com o mesmo nome."
                                           : "Já existe outro marcador com o mesmo nome.");
            // Names are compared with regard to letter case, so "y" is free although "Y" is taken.
            QTest::addRow("%s%s", side, "other letter case") << layer << "" << "y" << true << "";
            QTest::addRow("%s%s", side, "free") << layer << "" << " Z " << true << "";
        }
    }
    void checkNewName()
    {
        QFETCH(bool, layer);
        QFETCH(QString, key);
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        QFETCH(QString, message);
        MarkerTestProject p;
        PdmMarkerManagerBase *manager = layer ? static_cast<PdmMarkerManagerBase *>(p.layers()) : p.markers.get();
        const QString x = layer ? p.layer("X", "T", 1.0, 2.0) : p.marker("X", "T", 1.0);
        if (layer)
            p.layer("Y", "T", 1.0, 2.0);
        else
            p.marker("Y", "T", 1.0);
        // A starting value that no message equals shows the difference between a text left alone
        // and one set to empty.
        QString text = QStringLiteral("untouched");
        QCOMPARE(PdmMarkerManagerBase::checkNewName(manager, key.isEmpty() ? x : key, name, &text), accepted);
        QCOMPARE(text, message.isEmpty() ? QStringLiteral("untouched") : message);
        // Without a manager the answer is false, and this call may pass a null pointer for the
        // message.
        QVERIFY(!PdmMarkerManagerBase::checkNewName(nullptr, x, "Z", nullptr));
    }

    // Undo and redo of a rename put the recorded names back even when a namesake has the name.
    void renameBesideANamesake()
    {
        MarkerTestProject p;
        const QString a = p.marker("X", "T", 1.0);
        QStringList keys{QString()};
        // createMarkers gives a second marker the name "X" even though it is taken. The list goes
        // in with one empty key for the one name and is read back for the key of the new marker.
        QVERIFY(p.markers->createMarkers({"X"}, p.w1, {2.0}, Unit("m"), 4, "T", {}, &keys));
        const QString b = keys.first();
        QCOMPARE(p.markers->name(b), QStringLiteral("X"));
        QUndoStack stack;
        // The command trims the name, so "  Y  " is stored as "Y".
        stack.push(new SetName(p.markers.get(), a, "  Y  "));
        QCOMPARE(p.markers->name(a), QStringLiteral("Y"));
        // Here checkNewName would refuse "X", because the other marker has it. Undo must not go
        // through that check, or the rename could not be taken back.
        stack.undo();
        QCOMPARE(p.markers->name(a), QStringLiteral("X"));
        QCOMPARE(p.markers->name(b), QStringLiteral("X"));
        // Another object takes "Y" meanwhile: the redo still gives a its recorded name.
        p.markers->setName(b, "Y");
        stack.redo();
        QCOMPARE(p.markers->name(a), QStringLiteral("Y"));
    }

    // Undo takes back only what the command did: a type the object had stays, a refused removal
    // adds nothing.
    void typesUndoOnlyTheirOwnChange_data()
    {
        // "applied" is the list expected after the push and again after the redo. After the undo
        // every row must be back at {"T", "V"}.
        QTest::addColumn<bool>("add");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("applied");
        QTest::newRow("add a new type") << true << "U" << QStringList{"T", "V", "U"};
        QTest::newRow("add a type it had") << true << "V" << QStringList{"T", "V"};
        QTest::newRow("remove a type") << false << "V" << QStringList{"T"};
        QTest::newRow("remove a type it lacked") << false << "U" << QStringList{"T", "V"};
    }
    void typesUndoOnlyTheirOwnChange()
    {
        QFETCH(bool, add);
        QFETCH(QString, type);
        QFETCH(QStringList, applied);
        MarkerTestProject p;
        const QString key = p.marker("A", "T", 1.0);
        // Added directly and not through the stack, so "V" belongs to the starting state and no
        // undo may take it away.
        p.markers->addType(key, "V");
        QUndoStack stack;
        if (add)
            stack.push(new AddType(p.markers.get(), key, type));
        else
            stack.push(new RemoveType(p.markers.get(), key, type));
        QCOMPARE(p.markers->types(key), applied);
        stack.undo();
        // Comparing whole lists checks the order as well: the removed "V" has to return after "T".
        QCOMPARE(p.markers->types(key), (QStringList{"T", "V"}));
        stack.redo();
        QCOMPARE(p.markers->types(key), applied);
    }

    // An object must keep at least one type. The refused command still goes onto the stack, so its
    // undo must not add "T" a second time.
    void removingTheOnlyTypeIsRefused()
    {
        MarkerTestProject p;
        const QString key = p.marker("A", "T", 1.0);
        QUndoStack stack;
        stack.push(new RemoveType(p.markers.get(), key, "T"));
        QCOMPARE(p.markers->types(key), QStringList{"T"});
        stack.undo();
        QCOMPARE(p.markers->types(key), QStringList{"T"});
    }

    // One begin and one end reach the listeners when the batch runs, is undone and is redone.
    void editionBrackets()
    {
        MarkerTestProject p;
        const QString key = p.marker("A", "T", 1.0);
        // The spies are attached before the macro is built, because the brackets already emit
        // while they are constructed.
        QSignalSpy begins(p.markers.get(), &PdmMarkerManagerBase::beginMultipleObjectsEdition);
        QSignalSpy ends(p.markers.get(), &PdmMarkerManagerBase::endMultipleObjectsEdition);
        QUndoStack stack;
        auto *macro = new PdmuUndoCommand(QStringLiteral("lote"));
        new BeginObjectsEdition(p.markers.get(), macro);
        // The second begin is nested in the first. Listeners must hear just the outermost pair,
        // hence the counts of 1 with two begins and two ends.
        new BeginObjectsEdition(p.markers.get(), macro);
        new SetName(p.markers.get(), key, "B", macro);
        new SetDescription(p.markers.get(), key, "d", macro);
        new EndObjectsEdition(p.markers.get(), macro);
        new EndObjectsEdition(p.markers.get(), macro);
        QCOMPARE(begins.count(), 1);
        QCOMPARE(ends.count(), 1);
        // The edits were made while the macro was being built, so the redo that comes with the
        // push must not announce another edition.
        stack.push(macro);
        QCOMPARE(begins.count(), 1);
        // QUndoCommand undoes children from last to first, so the end brackets are reached before
        // the begin brackets. Each signal must still be emitted once more, not twice.
        stack.undo();
        QCOMPARE(p.markers->name(key), QStringLiteral("A"));
        QCOMPARE(begins.count(), 2);
        QCOMPARE(ends.count(), 2);
        stack.redo();
        QCOMPARE(p.markers->name(key), QStringLiteral("B"));
        QCOMPARE(begins.count(), 3);
        QCOMPARE(ends.count(), 3);
    }

    // Built before the object exists, the by-name style edit takes the editor's default style as
    // the previous one; without any object of the name it does nothing.
    void styleByNameBeforeTheObject()
    {
        MarkerTestProject p;
        QUndoStack stack;
        auto *command = new SetStyleByName(p.layers(), "L", "local s = SgStyle:new() return s");
        // Created outside the stack after the command, so the layer is looked up by name when the
        // push runs the redo.
        const QString key = p.layer("L", "T", 1.0, 2.0);
        stack.push(command);
        QCOMPARE(p.layers()->styleText(key), QStringLiteral("local s = SgStyle:new() return s"));
        stack.undo();
        // Undo sets the default style recorded when the command was built, as no layer "L" existed
        // then to take one from.
        QCOMPARE(p.layers()->styleText(key), defaultEditorStyleText());
        // Both steps are pushed and undone with no object of that name; neither may fail or create
        // one.
        stack.push(new SetStyleByName(p.layers(), "nobody", "x"));
        stack.push(new SetDescriptionByName(p.layers(), "nobody", "x"));
        stack.undo();
        stack.undo();
        QVERIFY(!p.layers()->objectByName("nobody"));
    }

    // DefineDataMap replaces the whole map instead of merging into it: {"a": "1"} becomes {"b":
    // "2"}, and "a" must be gone after the redo.
    void attributeMap()
    {
        MarkerTestProject p;
        const QString key = p.marker("A", "T", 1.0);
        p.markers->setAttributeMap(key, {{"a", "1"}});
        // Read back from the catalogue instead of repeating the literal, so the undo is held to
        // whatever the map really contained.
        const QMap<QString, QString> before = p.markers->attributeMap(key);
        PdmuUndoCommand macro(QStringLiteral("propriedades"));
        // The new map is written by the constructor, as the check of "b" before any redo shows.
        // The macro owns the command.
        auto *command = new DefineDataMap(p.markers->marker(key), {{"b", "2"}}, &macro);
        QVERIFY(command->text() == QStringLiteral("- "));
        QCOMPARE(p.markers->attribute(key, "b"), QStringLiteral("2"));
        // The first redo (the push) finds the map set already.
        macro.redo();
        QCOMPARE(p.markers->attribute(key, "b"), QStringLiteral("2"));
        macro.undo();
        QCOMPARE(p.markers->attributeMap(key), before);
        macro.redo();
        QCOMPARE(p.markers->attribute(key, "b"), QStringLiteral("2"));
        QVERIFY(p.markers->attribute(key, "a").isEmpty());
    }
};

QTEST_MAIN(TstPdmuMarkerEditCommands)
#include "tst_pdmuMarkerEditCommands.moc"
