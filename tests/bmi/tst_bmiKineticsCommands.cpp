// The kinetics library's undo commands: each applies in its first redo, undo and redo bring back
// the same groups, and every command acts on the group it created or took out, never on another
// model's group or on whatever bears a name later.
#include "bmiKinetics.h"
#include "bmiKineticsCommands.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmuUndoManager.h"
#include "zornaTestUnits.h"

#include <QSignalSpy>
#include <QTest>

namespace {

struct TstLib
{
    PdmDataManager dm;
    PdmSharedProject project = dm.createShared(new PdmProject());
    PdmuUndoStack stack;

    // A model with components and tables, built through the commands themselves.
    BmiKineticsModelPtr model(const QString &name, const BmiKineticsDataTables &tables)
    {
        stack.push(new BmiCommandKineticsAddDel(false, name, &dm, project));
        const BmiKineticsModelPtr m = BmiKinetics::openKinetics(project, name);
        QList<BmiKineticsCompInfo> comps;
        for (auto it = tables.cbegin(); it != tables.cend(); ++it)
            comps.append({it.key(), QStringLiteral("#ff0000"), 100.0 / tables.size(), -99999});
        auto *step = new PdmuUndoCommand(QStringLiteral("fill"));
        new BmiCommandKineticsUpdateComp(m, comps, step);
        new BmiCommandKineticsUpdateData(&dm, project, m, tables, step);
        stack.push(step);
        return m;
    }

    BmiKineticsTemplatePtr makeTemplate(const QString &name)
    {
        stack.push(new BmiCommandKineticsTemplateAddDel(false, name, &dm, project, {{0, name}},
                                                         {{"HC", "#008000", -99999, -99999}}));
        return BmiKinetics::openTemplate(project, name);
    }
};

const BmiKineticsDataTables kTables{{"A", {{200, {40, 1e14}}, {210, {60, 1e14}}}}, {"B", {{190, {100, 2e13}}}}};

} // namespace

class TstBmiKineticsCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    }
    void texts_data();
    void texts();
    void creation();
    void groupedRemoval();
    void fieldsUndo();
    void refusedRenameIsReported();
    void dataUndoRedo();
    void droppedComponentStaysWithItsModel();
    void removalKeepsItsGroup();
    void refusedCreationIsInert();
    void templateComponents();
};

void TstBmiKineticsCommands::texts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("creation") << 0 << "Criação de cinética";
    QTest::newRow("removal") << 1 << "Remoção de cinética";
    QTest::newRow("template creation") << 2 << "Criação de cinética";
    QTest::newRow("description") << 3 << "Atualização de descrição de cinética";
    QTest::newRow("other fields") << 4 << "Atualização de descrição de cinética";
    QTest::newRow("template fields") << 5 << "Atualização de descrição de composição de cinética";
    QTest::newRow("components") << 6 << "Atualização de componentes de cinética";
    QTest::newRow("data") << 7 << "Atualização de dados de cinética";
}

void TstBmiKineticsCommands::texts()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    TstLib lib;
    const BmiKineticsModelPtr m;
    const BmiKineticsTemplatePtr t;
    QScopedPointer<QUndoCommand> command;
    switch (kind) {
    case 0: command.reset(new BmiCommandKineticsAddDel(false, "K", &lib.dm, lib.project)); break;
    case 1: command.reset(new BmiCommandKineticsAddDel(true, "K", &lib.dm, lib.project)); break;
    case 2: command.reset(new BmiCommandKineticsTemplateAddDel(false, "T", &lib.dm, lib.project, {}, {})); break;
    case 3: command.reset(new BmiCommandKineticsUpdateDescFields(m, {})); break;
    case 4: command.reset(new BmiCommandKineticsUpdateOtherFields(m, {})); break;
    case 5: command.reset(new BmiCommandKineticsUpdateTemplateFields(t, {})); break;
    case 6: command.reset(new BmiCommandKineticsUpdateComp(m, {})); break;
    default: command.reset(new BmiCommandKineticsUpdateData(&lib.dm, lib.project, m, {})); break;
    }
    QCOMPARE(command->text(), QStringLiteral("- ") + text);
    // Built, not applied.
    QVERIFY(BmiKinetics::kineticsNames(lib.project).isEmpty());
}

void TstBmiKineticsCommands::creation()
{
    TstLib lib;
    auto *add = new BmiCommandKineticsAddDel(false, "K", &lib.dm, lib.project);
    QSignalSpy done(add, &CommandBase::actionDone);
    QVERIFY(!BmiKinetics::findKineticsGroup(lib.project, "K"));
    lib.stack.push(add);
    const PdmSharedCurveGroup group = BmiKinetics::findKineticsGroup(lib.project, "K");
    QVERIFY(group);
    QCOMPARE(done.count(), 2);
    const PdmId id = group->id();
    lib.stack.undo();
    QCOMPARE(done.count(), 3);
    QVERIFY(!BmiKinetics::findKineticsGroup(lib.project, "K"));
    QVERIFY(!lib.project->curveGroup(id));
    lib.stack.redo();
    QCOMPARE(done.count(), 5);
    const PdmSharedCurveGroup again = BmiKinetics::findKineticsGroup(lib.project, "K");
    QCOMPARE(again, group);
    QCOMPARE(again->id(), id);
    QCOMPARE(lib.dm.object(id), PdmSharedBaseObject(group));
}

void TstBmiKineticsCommands::groupedRemoval()
{
    TstLib lib;
    for (const QString &name : {"K1", "K2", "K3"})
        lib.model(name, kTables);
    const QString before = [&] { QString t, e; BmiKinetics::exportText(lib.project, &t, &e); return t; }();
    const int entries = lib.stack.count();
    auto *group = new CommandBase(QStringLiteral("Remoção de cinéticas"));
    for (const QString &name : {"K3", "K2", "K1"})
        new BmiCommandKineticsAddDel(true, name, &lib.dm, lib.project, group);
    QSignalSpy done(group, &CommandBase::actionDone);
    lib.stack.push(group);
    QCOMPARE(lib.stack.count(), entries + 1);
    QCOMPARE(done.count(), 1);
    QVERIFY(BmiKinetics::kineticsNames(lib.project).isEmpty());
    // Only the project-level groups of nothing at all remain.
    QVERIFY(lib.project->curveGroups().isEmpty());
    lib.stack.undo();
    QCOMPARE(done.count(), 2);
    QString after, error;
    QVERIFY(BmiKinetics::exportText(lib.project, &after, &error));
    // The models come back in the reverse order of their removal; each with its components,
    // in their former order, and their tables.
    QCOMPARE(BmiKinetics::kineticsNames(lib.project), (QStringList{"K1", "K2", "K3"}));
    QCOMPARE(after, before);
    lib.stack.redo();
    QCOMPARE(done.count(), 3);
    QVERIFY(lib.project->curveGroups().isEmpty());
}

void TstBmiKineticsCommands::fieldsUndo()
{
    TstLib lib;
    lib.model("A", kTables);
    lib.model("B", kTables);
    const BmiKineticsModelPtr m = BmiKinetics::openKinetics(lib.project, "A");
    m->setDescField(BmiKinetics::Basin, "Campos");
    BmiKineticsFieldValues values;
    for (int f = 0; f < BmiKinetics::DescFieldCount; ++f)
        values.insert(f, m->descField(f));
    values[BmiKinetics::Name] = "A2";
    values[BmiKinetics::Basin] = "Santos";
    lib.stack.push(new BmiCommandKineticsUpdateDescFields(m, values));
    lib.stack.push(new BmiCommandKineticsUpdateOtherFields(m, {{0, 550.0}, {1, true}}));
    QCOMPARE(BmiKinetics::kineticsNames(lib.project), (QStringList{"A2", "B"}));
    QCOMPARE(m->descField(BmiKinetics::Basin).toString(), QStringLiteral("Santos"));
    QCOMPARE(m->otherField(BmiKinetics::HydrogenIndex).toDouble(), 550.0);
    lib.stack.undo();
    QVERIFY(!m->otherField(BmiKinetics::HydrogenIndex).isValid());
    lib.stack.undo();
    QCOMPARE(BmiKinetics::kineticsNames(lib.project), (QStringList{"A", "B"}));
    QCOMPARE(m->group->name(), QStringLiteral("Kinetics::A"));
    QCOMPARE(m->descField(BmiKinetics::Basin).toString(), QStringLiteral("Campos"));
}

// A name that the store refuses leaves the model's name and says why; the other fields are stored.
void TstBmiKineticsCommands::refusedRenameIsReported()
{
    TstLib lib;
    lib.model("A", kTables);
    const BmiKineticsModelPtr m = BmiKinetics::openKinetics(lib.project, "A");
    QString message;
    QVERIFY(!m->rename(QStringLiteral("A;B"), &message));
    QCOMPARE(message, QStringLiteral("O nome \"A;B\" não pode conter ';'."));
    BmiKineticsFieldValues values;
    for (int f = 0; f < BmiKinetics::DescFieldCount; ++f)
        values.insert(f, m->descField(f));
    values[BmiKinetics::Name] = "A;B";
    values[BmiKinetics::Basin] = "Santos";
    auto *command = new BmiCommandKineticsUpdateDescFields(m, values);
    lib.stack.push(command);
    QCOMPARE(command->errorText(), QStringLiteral("O nome \"A;B\" não pode conter ';'."));
    QCOMPARE(BmiKinetics::kineticsNames(lib.project), QStringList{"A"});
    QCOMPARE(m->descField(BmiKinetics::Basin).toString(), QStringLiteral("Santos"));
    lib.stack.undo();
    QVERIFY(command->errorText().isEmpty());
}

void TstBmiKineticsCommands::dataUndoRedo()
{
    TstLib lib;
    const BmiKineticsModelPtr m = lib.model("K", kTables);
    QCOMPARE(BmiKinetics::dataTables(m), kTables);
    const PdmSharedCurveGroup a = m->component("A")->group;
    BmiKineticsDataTables changed = kTables;
    changed.remove("A");
    changed["B"].insert(195, {5, 2e13});
    changed["C"] = {{220, {100, 1e15}}};
    // As the editor does: both built on the stored model, then pushed as one step.
    auto *step = new PdmuUndoCommand(QStringLiteral("Atualização de cinética"));
    new BmiCommandKineticsUpdateComp(m, {{"B", "#00ff00", 50, -99999}, {"C", "#0000ff", 50, -99999}}, step);
    new BmiCommandKineticsUpdateData(&lib.dm, lib.project, m, changed, step);
    lib.stack.push(step);
    QCOMPARE(BmiKinetics::dataTables(m), changed);
    QVERIFY(!lib.project->curveGroup(a->id()));
    lib.stack.undo();
    QCOMPARE(BmiKinetics::dataTables(m), kTables);
    // The dropped component's group comes back itself, with its identity.
    QCOMPARE(m->component("A")->group, a);
    QCOMPARE(lib.project->curveGroup(a->id()), a);
    lib.stack.redo();
    QCOMPARE(BmiKinetics::dataTables(m), changed);
}

// A component dropped from model X and a component of the same name added to model Y: Y gets
// a group of its own, never X's.
void TstBmiKineticsCommands::droppedComponentStaysWithItsModel()
{
    TstLib lib;
    const BmiKineticsModelPtr x = lib.model("X", kTables);
    const BmiKineticsModelPtr y = lib.model("Y", {{"B", {{190, {100, 2e13}}}}});
    const PdmSharedCurveGroup xa = x->component("A")->group;
    BmiKineticsDataTables xTables = kTables;
    xTables.remove("A");
    auto *xStep = new PdmuUndoCommand(QStringLiteral("x"));
    new BmiCommandKineticsUpdateComp(x, {{"B", "#ff0000", 100, -99999}}, xStep);
    new BmiCommandKineticsUpdateData(&lib.dm, lib.project, x, xTables, xStep);
    lib.stack.push(xStep);
    QVERIFY(!x->component("A"));
    auto *yStep = new PdmuUndoCommand(QStringLiteral("y"));
    new BmiCommandKineticsUpdateComp(y, {{"A", "#ff0000", 50, -99999}, {"B", "#ff0000", 50, -99999}}, yStep);
    new BmiCommandKineticsUpdateData(&lib.dm, lib.project, y, kTables, yStep);
    lib.stack.push(yStep);
    const PdmSharedCurveGroup ya = y->component("A")->group;
    QVERIFY(ya);
    QVERIFY(ya != xa);
    QCOMPARE(ya->objectAttribute("Kinetics::Name").toString(), QStringLiteral("Y"));
    QCOMPARE(ya->name(), QStringLiteral("Kinetics::Y::Component::A"));
    // Undoing both gives X its own group back.
    lib.stack.undo();
    lib.stack.undo();
    QCOMPARE(x->component("A")->group, xa);
    QVERIFY(!y->component("A"));
}

// Renaming template A to B and removing B in one step: the removal takes the template that was
// B when it was built, and A's group and data survive under the new name.
void TstBmiKineticsCommands::removalKeepsItsGroup()
{
    TstLib lib;
    const BmiKineticsTemplatePtr a = lib.makeTemplate("A");
    const BmiKineticsTemplatePtr b = lib.makeTemplate("B");
    auto *step = new PdmuUndoCommand(QStringLiteral("Atualização da biblioteca de composições de cinéticas"));
    new BmiCommandKineticsTemplateAddDel(true, "B", &lib.dm, lib.project, {}, {}, step);
    new BmiCommandKineticsUpdateTemplateFields(a, {{0, "B"}}, step);
    lib.stack.push(step);
    QCOMPARE(BmiKinetics::templateNames(lib.project), QStringList{"B"});
    QCOMPARE(BmiKinetics::findTemplateGroup(lib.project, "B"), a->group);
    QVERIFY(!lib.project->curveGroup(b->group->id()));
    lib.stack.undo();
    QCOMPARE(BmiKinetics::templateNames(lib.project), (QStringList{"A", "B"}));
    QCOMPARE(BmiKinetics::findTemplateGroup(lib.project, "B"), b->group);
    // A creation's undo takes out the group it created, whatever its name has become.
    lib.stack.push(new BmiCommandKineticsAddDel(false, "N", &lib.dm, lib.project));
    BmiKinetics::openKinetics(lib.project, "N")->rename("M");
    lib.stack.undo();
    QCOMPARE(BmiKinetics::kineticsNames(lib.project), QStringList());
}

// A creation whose builder refuses (a name with the list separator) changes nothing, now or on
// undo and redo, and keeps the builder's text for its caller's "Erro na criação".
void TstBmiKineticsCommands::refusedCreationIsInert()
{
    TstLib lib;
    auto *add = new BmiCommandKineticsAddDel(false, "a;b", &lib.dm, lib.project);
    lib.stack.push(add);
    QVERIFY(add->isInert());
    QVERIFY2(add->errorText().contains(QStringLiteral("não pode conter ';'")), qPrintable(add->errorText()));
    QVERIFY(lib.project->curveGroups().isEmpty());
    QVERIFY(BmiKinetics::kineticsNames(lib.project).isEmpty());
    lib.stack.undo();
    lib.stack.redo();
    QVERIFY(lib.project->curveGroups().isEmpty());
    auto *t = new BmiCommandKineticsTemplateAddDel(false, " ", &lib.dm, lib.project, {}, {});
    lib.stack.push(t);
    QVERIFY(t->isInert());
    QVERIFY(lib.project->curveGroups().isEmpty());
}

void TstBmiKineticsCommands::templateComponents()
{
    TstLib lib;
    const BmiKineticsTemplatePtr t = lib.makeTemplate("T");
    const QList<BmiKineticsCompInfo> first{{"HC", "#008000", -99999, -99999}};
    QCOMPARE(BmiKinetics::components(t), first);
    lib.stack.push(new BmiCommandKineticsUpdateComp(t, {}));
    QVERIFY(BmiKinetics::components(t).isEmpty());
    lib.stack.undo();
    QCOMPARE(BmiKinetics::components(t), first);
    lib.stack.undo();
    QVERIFY(!BmiKinetics::openTemplate(lib.project, "T"));
}

QTEST_GUILESS_MAIN(TstBmiKineticsCommands)
#include "tst_bmiKineticsCommands.moc"
