// The undo steps that store a Multi-1D model's map configurations and its generated maps.
#include "bmiCommands.h"
#include "bmiMapCommands.h"
#include "bmiMapResultsFixture.h"
#include "pdmuUndoManager.h"

#include <QTest>

namespace {

// A project holding one Multi-1D model, "Multi", with handles to the two curves the commands
// write. Members are destroyed in reverse order, so both handles are released before the project
// they came from.
struct MultiTables
{
    BmiMapResultsProject p;
    PdmSharedCurve mapConfig;
    PdmSharedCurve mapId;

    MultiTables()
    {
        QString error;
        const QList<PdmSharedCurveGroup> tables = bmiCreateMultiModelTables(p.project, &p.dm, "Multi", error);
        // Run by hand instead of pushed on a stack: adding the model is setup, so an undo in a
        // test does not reach it. The lookups below find the tables through the project and so
        // must follow the redo.
        BmiCommandAddDelMultiModel add(false, &p.dm, p.project, "Multi", tables);
        add.redo();
        mapId = bmiMultiModelGroup(p.project, "Multi", 0)->curve("MapId");
        mapConfig = bmiMultiModelGroup(p.project, "Multi", 1)->curve("MapConfig");
    }
    QList<BmiMapConfigRecord> records(const QStringList &names)
    {
        QList<BmiMapConfigRecord> list;
        for (const QString &name : names) {
            BmiMapConfigSet c(p.project);
            c.data().name = name;
            list.append(BmiMapConfigRecord(c, -1));
        }
        return list;
    }
    QStringList storedNames()
    {
        QStringList names;
        for (const BmiMapConfigRecord &r : bmiMapConfigRecords(p.project, "Multi"))
            names.append(r.config.data().name);
        return names;
    }
    // Ids are stored as doubles in a numeric curve. The cast result is used directly, so mapId has
    // to be that kind of curve.
    QVector<double> ids() { return qobject_cast<PdmNumericCurve *>(mapId.data())->data(); }
};

} // namespace

class TstBmiMapCommands : public QObject
{
    Q_OBJECT

private slots:
    void configuration_data();
    void configuration();
    void generatedMaps();
};

void TstBmiMapCommands::configuration_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("first maps") << QStringList() << QStringList{"A", "B"};
    QTest::newRow("reordered") << QStringList{"A", "B", "C"} << QStringList{"C", "A"};
    QTest::newRow("all removed") << QStringList{"A"} << QStringList();
}

void TstBmiMapCommands::configuration()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    MultiTables t;
    PdmuUndoStack stack;
    // Never pushed or redone, yet the next check already expects its maps in the project:
    // constructing the command is what stores them.
    const BmiCommandSaveMapsConfiguration seed(t.mapConfig, {}, t.records(before));
    QCOMPARE(t.storedNames(), before);
    auto *command = new BmiCommandSaveMapsConfiguration(t.mapConfig, t.records(before), t.records(after));
    QCOMPARE(command->text(), QStringLiteral("- Configuração dos mapas do modelo Multi-1D"));
    stack.push(command);
    QCOMPARE(t.storedNames(), after);
    // The index has to follow the number of maps. In "reordered" it goes from 3 rows to 2, in "all
    // removed" from 1 to 0.
    QCOMPARE(t.mapConfig->group()->index().objectCast<PdmSequentialIndex>()->size(), after.size());
    stack.undo();
    QCOMPARE(t.storedNames(), before);
    stack.redo();
    QCOMPARE(t.storedNames(), after);
}

void TstBmiMapCommands::generatedMaps()
{
    // One generation step: three maps, undone last first.
    MultiTables t;
    PdmuUndoStack stack;
    auto *macro = new PdmuUndoCommand(QStringLiteral("Geração de mapas do modelo Multi-1D"));
    // Each command is a child of the macro, so one undo or redo of the macro covers all three
    // maps.
    for (int id : {4, 9, 2})
        new BmiCommandSaveGeneratedMap(t.mapId, id, macro);
    stack.push(macro);
    // Ids stay in generation order, neither sorted nor renumbered. The extra parentheses keep the
    // preprocessor from splitting the braced list at its commas.
    QCOMPARE(t.ids(), (QVector<double>{4, 9, 2}));
    stack.undo();
    QCOMPARE(t.ids(), QVector<double>());
    stack.redo();
    QCOMPARE(t.ids(), (QVector<double>{4, 9, 2}));
}

QTEST_GUILESS_MAIN(TstBmiMapCommands)
#include "tst_bmiMapCommands.moc"
