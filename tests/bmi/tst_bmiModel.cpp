// Basin models in the project: names and id lists, the fourteen tables of a new model, the
// model operations and the undo commands that add, remove, rename and attach models, and the
// round trip through the project file.
#include "bmiCommands.h"
#include "bmiLithology.h"
#include "bmiModel.h"
#include "lithologyManagerBase.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "unit.h"
#include "pdmdbSQLite.h"
#include "pdmdbTestProject.h"
#include "pdmuSnapshot.h"
#include "pdmuUndoManager.h"
#include "zornaTestUnits.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// An empty project with the manager that creates its objects and a lithology catalogue. The
// manager is declared first and so outlives the project handle that it made.
struct TstProject
{
    PdmDataManager dm;
    PdmSharedProject project = dm.createShared(new PdmProject());
    LithologyManagerBase catalogue;

    // The name is part of the message that refuses a model already in the project.
    TstProject() { project->setName(QStringLiteral("Bacia")); }

    // A snapshot of the whole project as text. Taken before and after a call, it shows that a
    // refused operation changed nothing.
    QStringList state() { return pdmuSnapshot(&dm, project); }

    // A model made as the tree makes one; its command on the stack.
    QList<PdmSharedCurveGroup> addModel(const QString &name, PdmuUndoStack *stack = nullptr)
    {
        QString error;
        // Only creates the tables; the project is changed by the command below. A refused name
        // gives an empty list, which is handed back without making a command.
        const QList<PdmSharedCurveGroup> tables = bmiCreateModelGroups(project, &dm, &catalogue, name, error);
        if (tables.isEmpty())
            return tables;
        // The constructor already adds the model, so it stays in the project even when there is no
        // stack and the command is deleted at once.
        auto *command = new BmiCommandAddDelModel(false, &dm, &catalogue, project, name, tables);
        if (stack)
            stack->push(command);
        else
            delete command;
        return tables;
    }

    PdmSharedWell addWell(const QString &name)
    {
        PdmSharedWell well = dm.createShared(new PdmWell());
        well->setName(name);
        project->addWell(PdmWellHandle(well));
        return well;
    }

    // Makes a Multi-1D model without an undo stack. Unlike the 1-D command, the constructor of
    // this one changes nothing, so redo() is called by hand; the members can be set only once the
    // model exists.
    void addMulti(const QString &name, const QStringList &members)
    {
        QString error;
        const QList<PdmSharedCurveGroup> tables = bmiCreateMultiModelTables(project, &dm, name, error);
        BmiCommandAddDelMultiModel add(false, &dm, project, name, tables);
        add.redo();
        bmiSetModelNamesOf(project, name, members);
    }
};

QStringList tstColumns(const PdmSharedCurveGroup &group)
{
    QStringList names;
    for (const PdmSharedCurve &curve : group->curveList())
        names << curve->name();
    return names;
}

} // namespace

class TstBmiModel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void nameLists_data();
    void nameLists();
    void modelNames_data();
    void modelNames();
    void newModelTables();
    void newModelRefused_data();
    void newModelRefused();
    void registerAndRename();
    void renameRefused_data();
    void renameRefused();
    void wellAndLookups();
    void addDelModelCommand_data();
    void addDelModelCommand();
    void removedModelComesBack();
    void reportCommand_data();
    void reportCommand();
    void multiModelCommands();
    void associateAndRenameCommands_data();
    void associateAndRenameCommands();
    void fileRoundTrip();
    void unitSymbols_data();
    void unitSymbols();
};

// The unit definitions are loaded once for all tests, because the tables carry units and
// unitSymbols() looks symbols up.
void TstBmiModel::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

// The counter of composite lithology ids is shared by the whole process. Setting it back before
// every test and data row keeps the ids independent of what ran earlier.
void TstBmiModel::init()
{
    Lithology::nextCalcId(10000);
}

void TstBmiModel::nameLists_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    // Two separators in a row and one at the end each leave an empty part, and 'A;;B;' still reads
    // as two names.
    QTest::newRow("empty parts dropped") << QStringLiteral("A;;B;") << QStringList{"A", "B"};
    QTest::newRow("leading separator") << QStringLiteral(";A") << QStringList{"A"};
    QTest::newRow("nothing") << QString() << QStringList();
    QTest::newRow("case kept") << QStringLiteral("a;A") << QStringList{"a", "A"};
}

void TstBmiModel::nameLists()
{
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    QCOMPARE(bmiNameListFromText(text), names);
    TstProject p;
    // Written straight into the attribute, as an older or hand-edited list might be, and read back
    // through the model functions.
    p.project->addObjectAttribute(QStringLiteral("Modeling::ModelNames"), text);
    QCOMPARE(bmiModelNames(p.project), names);
    // Adding writes the list back without empty parts or a final separator.
    p.addModel(QStringLiteral("C"));
    // From 'A;;B;' the list becomes 'A;B;C': adding one name also tidies those already there.
    QCOMPARE(p.project->objectAttribute(QStringLiteral("Modeling::ModelNames")).toString(),
             (names + QStringList{"C"}).join(QLatin1Char(';')));
    // Id lists follow another form than name lists: every id is followed by a separator, the last
    // one included, and reading must not turn that final separator into an extra id.
    QCOMPARE(bmiIdListText({5, 6, 18}), QStringLiteral("5;6;18;"));
    QCOMPARE(bmiIdListFromText(QStringLiteral("5;6;18;")), (QList<PdmId>{5, 6, 18}));
}

// The semicolon separates the names in the stored list, so it is the one character of these cases
// that a name may not hold. Quotes, backslash and line break are allowed.
void TstBmiModel::modelNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("plain") << QStringLiteral("Poço A") << true;
    QTest::newRow("quotes, backslash, line break") << QStringLiteral("a\"b\\c\nd") << true;
    QTest::newRow("separator") << QStringLiteral("a;b") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("blank") << QStringLiteral("  \t") << false;
}

void TstBmiModel::modelNames()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QString message;
    QCOMPARE(bmiCheckModelName(name, &message), accepted);
    // A message is given exactly when the name is refused.
    QCOMPARE(message.isEmpty(), accepted);
    TstProject p;
    // Taken before the creation attempt so that the refused cases can compare the whole project
    // and not only its list of names.
    const QStringList before = p.state();
    QString error;
    const QList<PdmSharedCurveGroup> tables = bmiCreateModelGroups(p.project, &p.dm, &p.catalogue, name, error);
    QCOMPARE(tables.isEmpty(), !accepted);
    // Creating the tables reports the very message of the name check, so the user reads one
    // wording wherever the name is stopped.
    QCOMPARE(error, accepted ? QString() : message);
    if (!accepted) {
        // Nothing may reach the lists through the lower routines either.
        QVERIFY(!bmiRegisterModel(p.project, name, {}, &p.dm));
        QCOMPARE(p.state(), before);
        return;
    }
    PdmuUndoStack stack;
    stack.push(new BmiCommandAddDelModel(false, &p.dm, &p.catalogue, p.project, name, tables));
    QCOMPARE(bmiModelNames(p.project), QStringList{name});
    QCOMPARE(bmiModelGroup(p.project, name, BmiStratigraphy), tables.first());
    // The name is also read back from the table itself, through the model name attribute it
    // carries.
    QCOMPARE(bmiModelName(tables.first().data()), name);
}

void TstBmiModel::newModelTables()
{
    TstProject p;
    QString error;
    const QList<PdmSharedCurveGroup> t = bmiCreateModelGroups(p.project, &p.dm, &p.catalogue, QStringLiteral("A"), error);
    // The size is tested first, since every check below indexes the list by table kind.
    QVERIFY2(t.size() == BmiTableKindCount, qPrintable(error));
    for (int kind = 0; kind < BmiTableKindCount; ++kind) {
        QCOMPARE(t.at(kind)->name(), bmiKindName(kind) + QStringLiteral("_A"));
        QCOMPARE(t.at(kind)->objectAttribute(QStringLiteral("Modeling::ModelName")).toString(), QStringLiteral("A"));
        // The ids are given at creation, before the tables belong to a project, so the command can
        // record them.
        QVERIFY(!t.at(kind)->id().isNull());
        QCOMPARE(t.at(kind)->index()->numValues(), 0);
    }
    // In no project until the command adds them.
    QVERIFY(p.project->curveGroups().isEmpty());
    // Kinds 2 and 3 are written as numbers to pin the positions in the list, which the stored list
    // of table ids follows.
    QCOMPARE(t.at(2)->name(), QStringLiteral("Modeling_HF_Data_A"));
    QCOMPARE(t.at(3)->name(), QStringLiteral("Modeling_SWIT_Data_A"));
    // Built surface temperature first: its ids come before heat flow's.
    QVERIFY(t.at(3)->id() < t.at(2)->id());
    const PdmSharedCurveGroup strati = t.at(BmiStratigraphy);
    QCOMPARE(strati->index()->name(), QStringLiteral("Top"));
    QCOMPARE(strati->curveCount(), 11);
    // The cast doubles as a type check: a missing or non-numeric curve gives null and the next
    // line fails. Null values differ by table and column: -99999.0 here, -999999.999999 for phi0
    // in the lithologies and 0.0 for Config in the event chart.
    auto *lithology = qobject_cast<PdmNumericCurve *>(strati->curve(QStringLiteral("Lithology")).data());
    QVERIFY(lithology && lithology->hasNa() && lithology->naValue() == -99999.0);
    QVERIFY(qobject_cast<PdmTextCurve *>(strati->curve(QStringLiteral("Element")).data()));
    // A new model has no results, so the geohistory table starts with its index alone.
    QCOMPARE(t.at(BmiGeohistoryOutput)->curveCount(), 0);
    QCOMPARE(t.at(BmiGeohistoryOutput)->index()->name(), QStringLiteral("Tempo"));
    QVERIFY(qobject_cast<PdmSequentialIndex *>(t.at(BmiLayerOutput)->index().data()));
    const PdmSharedCurveGroup litho = t.at(BmiLithologies);
    QCOMPARE(litho->curveCount(), 12);
    auto *phi0 = qobject_cast<PdmNumericCurve *>(litho->curve(QStringLiteral("phi0")).data());
    QVERIFY(phi0 && phi0->naValue() == -999999.999999);
    // The title is taken from the catalogue and not written out, so the table and the catalogue
    // have to agree on the property.
    QCOMPARE(phi0->objectAttribute(QStringLiteral("pdmSLimitsTitle")).toString(), p.catalogue.propertyUnitGetTitle(0));
    QCOMPARE(tstColumns(t.at(BmiPatterns)), (QStringList{"Background", "Foreground", "Name", "Style"}));
    auto *config = qobject_cast<PdmNumericCurve *>(t.at(BmiEventChart)->curve(QStringLiteral("Config")).data());
    QVERIFY(config && config->hasNa() && config->naValue() == 0.0);
    // Element is numeric in the event chart but text in the stratigraphy, so code that reads the
    // column has to know the table.
    QVERIFY(qobject_cast<PdmNumericCurve *>(t.at(BmiEventChart)->curve(QStringLiteral("Element")).data()));
    QCOMPARE(t.at(BmiEventChart)->curve(QStringLiteral("Id"))->name(), QStringLiteral("Id"));
    auto *pwd = qobject_cast<PdmNumericCurve *>(t.at(BmiPaleoBathymetry)->curve(QStringLiteral("PWD")).data());
    QCOMPARE(pwd->unit().symbol(), QStringLiteral("m"));
    QCOMPARE(pwd->objectAttribute(QStringLiteral("pdmSLimitsTitle")).toString(), QStringLiteral("PWD"));
    QCOMPARE(t.at(BmiPaleoBathymetry)->index()->objectAttribute(QStringLiteral("pdmSLimitsTitle")).toString(),
             QStringLiteral("Idade"));
    // The title is found from the start of the table name; the model name after it does not
    // matter. The last of these cases shows that the match keeps case.
    QCOMPARE(bmiGroupKindTitle(QStringLiteral("Modeling_SWIT_Data_x")), QStringLiteral("Temperatura na superfície"));
    QCOMPARE(bmiGroupKindTitle(QStringLiteral("Modeling_LayerOutput_Data_x")), QStringLiteral("Internal use only"));
    QCOMPARE(bmiGroupKindTitle(QStringLiteral("modeling_swit_data_x")), QStringLiteral("Desconhecido"));
}

void TstBmiModel::newModelRefused_data()
{
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QString>("orphanGroup");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("listed name") << "A" << QString() << "A" << false;
    // Names that differ only in case are two different models.
    QTest::newRow("other case") << "A" << QString() << "a" << true;
    // An attribute group left in the project without its name in the list still blocks that name,
    // because a second group of the same name could not be told from the first.
    QTest::newRow("orphan attribute group") << QString() << "A" << "A" << false;
}

void TstBmiModel::newModelRefused()
{
    QFETCH(QString, listed);
    QFETCH(QString, orphanGroup);
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    TstProject p;
    if (!listed.isEmpty())
        p.addModel(listed);
    if (!orphanGroup.isEmpty())
        QVERIFY(bmiAddModelAttributeGroup(p.project, &p.dm, orphanGroup));
    const QStringList before = p.state();
    QString error;
    const QList<PdmSharedCurveGroup> tables = bmiCreateModelGroups(p.project, &p.dm, &p.catalogue, name, error);
    // All fourteen tables or none: a refusal does not return a partial list.
    QCOMPARE(tables.size(), accepted ? 14 : 0);
    QCOMPARE(error, accepted ? QString() : QStringLiteral("\nO modelo %1 já existe no projeto Bacia\n").arg(name));
    if (!accepted)
        QCOMPARE(p.state(), before);
}

// Follows the names through the three places that hold them, the lists of the project, the
// attribute groups and the tables, since a rename that missed one would leave a model that cannot
// be found.
void TstBmiModel::registerAndRename()
{
    TstProject p;
    const QList<PdmSharedCurveGroup> a = p.addModel(QStringLiteral("A"));
    p.addModel(QStringLiteral("B"));
    QList<PdmId> ids;
    for (const PdmSharedCurveGroup &t : a)
        ids << t->id();
    // GroupIds holds the ids of the tables in order of kind, so the position of an id gives its
    // kind: 13 is the last table.
    QCOMPARE(bmiModelAttribute(p.project, "A", "GroupIds").toString(), bmiIdListText(ids));
    QCOMPARE(bmiModelGroupMap(p.project, "A").value(13), ids.at(13));
    // A new model has no WellId attribute at all, rather than an empty one.
    QVERIFY(!bmiModelAttribute(p.project, "A", "WellId").isValid());
    QVERIFY(!bmiModelSimulated(p.project, "A"));
    // A 1-D and a Multi-1D model may share a name; renaming reaches every member list.
    p.addMulti(QStringLiteral("A"), {"A", "B"});
    p.addMulti(QStringLiteral("M2"), {"B", "A"});
    // Renames the 1-D model only. The Multi-1D model A keeps its own name while its member A
    // becomes N, and each member list keeps its order.
    QVERIFY(bmiRenameModel(p.project, "A", "N"));
    QCOMPARE(bmiModelNames(p.project), (QStringList{"N", "B"}));
    QCOMPARE(bmiModelNamesOf(p.project, "A"), (QStringList{"N", "B"}));
    QCOMPARE(bmiModelNamesOf(p.project, "M2"), (QStringList{"B", "N"}));
    for (int kind = 0; kind < BmiTableKindCount; ++kind) {
        QCOMPARE(a.at(kind)->name(), bmiTableName(kind, "N"));
        QCOMPARE(bmiModelName(a.at(kind).data()), QStringLiteral("N"));
    }
    // The attribute group moves with the name, so nothing is left under the old one to block a
    // later model A.
    QVERIFY(!bmiModelAttributeGroup(p.project, "A"));
    QCOMPARE(bmiModelGroup(p.project, "N", 0), a.first());
    // Multi-1D tables cross prefix and column over.
    const PdmSharedCurveGroup t0 = bmiMultiModelGroup(p.project, "M2", 0);
    QCOMPARE(t0->name(), QStringLiteral("Modeling_MapConfig_Data_M2"));
    QVERIFY(t0->curve(QStringLiteral("MapId")));
    QCOMPARE(bmiMultiModelGroup(p.project, "M2", 1)->name(), QStringLiteral("Modeling_MapId_Data_M2"));
    // The tables keep their identity through the rename: t0, fetched before it, shows the new
    // name.
    QVERIFY(bmiRenameMultiModel(p.project, "M2", "Norte"));
    QCOMPARE(t0->name(), QStringLiteral("Modeling_MapConfig_Data_Norte"));
    QCOMPARE(bmiMultiModelNames(p.project), (QStringList{"A", "Norte"}));
    // A name listed twice by hand: only the first goes.
    p.project->addObjectAttribute("Modeling::ModelNames", "N;B;N");
    // From 'N;B;N' the first N goes and 'B;N' stays. The second call returns false although the
    // name is still listed.
    QVERIFY(bmiUnregisterModel(p.project, "N", {}, &p.dm));
    QCOMPARE(bmiModelNames(p.project), (QStringList{"B", "N"}));
    QVERIFY(!bmiUnregisterModel(p.project, "N", {}, &p.dm));
}

void TstBmiModel::renameRefused_data()
{
    QTest::addColumn<QString>("to");
    QTest::newRow("taken") << "B";
    QTest::newRow("orphan group") << "Orfao";
    QTest::newRow("separator") << "x;y";
    QTest::newRow("blank") << " ";
    // A marker and not a target name: it makes the test rename Z, a model that does not exist, to
    // the free name C.
    QTest::newRow("unknown source") << "?";
}

void TstBmiModel::renameRefused()
{
    QFETCH(QString, to);
    TstProject p;
    p.addModel(QStringLiteral("A"));
    p.addModel(QStringLiteral("B"));
    // Only a group with no listed name, for the case in which the new name looks free in the list
    // but is not.
    QVERIFY(bmiAddModelAttributeGroup(p.project, &p.dm, QStringLiteral("Orfao")));
    const QStringList before = p.state();
    const QString from = to == QLatin1String("?") ? QStringLiteral("Z") : QStringLiteral("A");
    QVERIFY(!bmiRenameModel(p.project, from, to == QLatin1String("?") ? QStringLiteral("C") : to));
    QCOMPARE(p.state(), before);
    // The command on the stack changes nothing either way.
    BmiCommandRenameModel command(p.project, from, to);
    command.redo();
    // Undo after a refused redo must not rename backwards. With the target B already taken, a
    // blind undo would turn the real B into A.
    command.undo();
    command.redo();
    QCOMPARE(p.state(), before);
}

void TstBmiModel::wellAndLookups()
{
    TstProject p;
    const PdmSharedWell w = p.addWell(QStringLiteral("W1"));
    const QList<PdmSharedCurveGroup> a = p.addModel(QStringLiteral("A"));
    p.addModel(QStringLiteral("B"));
    p.addModel(QStringLiteral("C"));
    // C is attached before A, yet the lookup gives A first: the result follows the list of the
    // project, not the order of attachment.
    bmiSetModelWell(p.project, "C", w);
    bmiSetModelWell(p.project, "A", w);
    QCOMPARE(bmiModelNamesOfWell(p.project, w), (QStringList{"A", "C"}));
    QCOMPARE(bmiModelWell(p.project, "A"), w);
    // A null well detaches the model by removing the attribute.
    bmiSetModelWell(p.project, "A", PdmSharedWell());
    QVERIFY(!bmiModelAttribute(p.project, "A", "WellId").isValid());
    const QSharedPointer<PdmBaseObject> group = bmiModelAttributeGroup(p.project, "B");
    // An empty text and one that is not a number both read as the null id, so the lookup finds no
    // well instead of a wrong one.
    for (const QString &text : {QString(), QStringLiteral("x12")}) {
        group->addObjectAttribute("WellId", text);
        QCOMPARE(bmiModelWellId(p.project, "B"), PdmId());
        QVERIFY(!bmiModelWell(p.project, "B"));
    }
    QVERIFY(bmiModelLayerNames(p.project, "A").isEmpty());
    QCOMPARE(bmiModelGroups(p.project, "A"), a);
    // Kinds run from 0 to 13, and a number on either side gives a null table.
    QVERIFY(!bmiModelGroup(p.project, "A", 14));
    QVERIFY(!bmiModelGroup(p.project, "A", -1));
    // Master links: one id a project table, three a well curve; empty parts dropped.
    const PdmSharedCurveGroup table = a.at(BmiPaleoBathymetry);
    // With a single id the master is another table of the project, found directly by that id.
    table->addObjectAttribute("Modeling::MasterId", a.at(BmiHeatFlow)->id().toString());
    QCOMPARE(bmiMasterCurveGroup(p.project, table.data()), a.at(BmiHeatFlow));
    QVERIFY(bmiHasMaster(p.project, table.data()));
    // The empty part between the two separators is dropped, which leaves three: the id of the
    // well, 77 and the unreadable x. They still count as three ids, but lead to no master.
    table->addObjectAttribute("Modeling::MasterId", QStringLiteral("%1;;77;x").arg(w->id().toString()));
    QCOMPARE(bmiMasterIds(table.data()).size(), 3);
    QVERIFY(!bmiHasMaster(p.project, table.data()));
    QVERIFY(!bmiIsModelTable(w.data()));
    QVERIFY(bmiIsModelTable(table.data()));
}

void TstBmiModel::addDelModelCommand_data()
{
    QTest::addColumn<bool>("remove");
    QTest::newRow("add") << false;
    QTest::newRow("remove") << true;
}

// Construct, first redo, undo, later redo: the model is there exactly when it should be, and
// every undo and redo lands on the same project, three times over.
void TstBmiModel::addDelModelCommand()
{
    QFETCH(bool, remove);
    TstProject p;
    PdmuUndoStack stack;
    QList<PdmSharedCurveGroup> tables;
    QString error;
    if (remove) {
        tables = p.addModel(QStringLiteral("A"), &stack);
        // Clearing forgets the command that added the model without undoing it, so the model stays
        // and the removal will be the only step on the stack.
        stack.clear();
    } else {
        tables = bmiCreateModelGroups(p.project, &p.dm, &p.catalogue, QStringLiteral("A"), error);
    }
    auto *command = new BmiCommandAddDelModel(remove, &p.dm, &p.catalogue, p.project, QStringLiteral("A"), tables);
    QCOMPARE(command->text(), remove ? QStringLiteral("- Remoção de Modelo no Projeto")
                                     : QStringLiteral("- Criação de Modelo no Projeto"));
    // The constructor made the change; the push's redo adds nothing.
    QCOMPARE(bmiModelNames(p.project).isEmpty(), remove);
    // The state after the constructor alone. Pushing calls redo(), which on this first time has to
    // leave everything as it is.
    const QStringList done = p.state();
    stack.push(command);
    QCOMPARE(p.state(), done);
    for (int round = 0; round < 3; ++round) {
        stack.undo();
        QCOMPARE(bmiModelNames(p.project).isEmpty(), !remove);
        // With the names gone the fourteen tables must be gone too, and come back with them.
        QCOMPARE(p.project->curveGroups().size(), remove ? 14 : 0);
        stack.redo();
        QCOMPARE(bmiModelNames(p.project).isEmpty(), remove);
        QCOMPARE(p.project->curveGroups().size(), remove ? 0 : 14);
    }
    // The same table objects come back, with their identities.
    if (remove)
        stack.undo();
    // Compares the pointers themselves: undo and redo put back the tables given to the command and
    // do not build copies, so links by id still hold.
    for (int kind = 0; kind < BmiTableKindCount; ++kind)
        QCOMPARE(bmiModelGroup(p.project, "A", kind), tables.at(kind));
}

// Gives a model everything that hangs on it, a well, run flags, a report, two Multi-1D lists and a
// composite lithology, then removes it and checks what the undo restores.
void TstBmiModel::removedModelComesBack()
{
    TstProject p;
    PdmuUndoStack stack;
    const PdmSharedWell w = p.addWell(QStringLiteral("W1"));
    const QList<PdmSharedCurveGroup> tables = p.addModel(QStringLiteral("A"), &stack);
    p.addModel(QStringLiteral("B"), &stack);
    bmiSetModelWell(p.project, "A", w);
    // Kept to compare at the end: the undo makes a new attribute group and copies the values, so a
    // pointer held across a removal no longer belongs to the model.
    const QSharedPointer<PdmBaseObject> group = bmiModelAttributeGroup(p.project, "A");
    group->addObjectAttribute("ModelSimulationExecuted", true);
    group->addObjectAttribute("ModelSimulationReport", QStringLiteral("relatório"));
    p.addMulti(QStringLiteral("M1"), {"A", "B"});
    p.addMulti(QStringLiteral("M2"), {"A"});
    // A composite lithology of A enters and leaves the catalogue with the model.
    PdmSharedCurveGroup litho = tables.at(BmiLithologies);
    QVERIFY(litho->appendRows(1, -999999.999999, QString()));
    // The appended row is all nulls until its index gets the id 10003. The catalogue entry below
    // carries the same id, which is what ties the two together.
    qobject_cast<PdmNumericIndex *>(litho->index().data())->replace(0, 10003.0);
    p.catalogue.addLithology(Lithology(10003, -1, "X", "", "", Qt::gray), true);
    stack.push(new BmiCommandAddDelModel(true, &p.dm, &p.catalogue, p.project, "A", tables));
    QCOMPARE(bmiModelNames(p.project), QStringList{"B"});
    QCOMPARE(bmiModelNamesOf(p.project, "M1"), QStringList{"B"});
    // M2 loses its only member but remains in the project with an empty list, ready for the undo
    // to fill.
    QVERIFY(bmiModelNamesOf(p.project, "M2").isEmpty());
    QVERIFY(!p.catalogue.lithologyMap().contains(10003));
    stack.undo();
    QVERIFY(p.catalogue.lithologyMap().contains(10003));
    // Back at the end of every member list, with its well, flags and report; a new group.
    QCOMPARE(bmiModelNames(p.project), (QStringList{"B", "A"}));
    // M1 was A, B and comes back as B, A: the undo appends the name and does not restore its old
    // place.
    QCOMPARE(bmiModelNamesOf(p.project, "M1"), (QStringList{"B", "A"}));
    QCOMPARE(bmiModelNamesOf(p.project, "M2"), QStringList{"A"});
    QCOMPARE(bmiModelWell(p.project, "A"), w);
    QVERIFY(bmiModelSimulated(p.project, "A"));
    QCOMPARE(bmiModelAttribute(p.project, "A", "ModelSimulationReport").toString(), QStringLiteral("relatório"));
    QVERIFY(bmiModelAttributeGroup(p.project, "A") != group);
    QCOMPARE(bmiModelGroup(p.project, "A", BmiLithologies), litho);
}

// The two cases differ in what the undo has to write back: the values of an earlier run, or
// defaults where there were none.
void TstBmiModel::reportCommand_data()
{
    QTest::addColumn<bool>("runBefore");
    QTest::newRow("first run") << false;
    QTest::newRow("second run") << true;
}

void TstBmiModel::reportCommand()
{
    QFETCH(bool, runBefore);
    TstProject p;
    p.addModel(QStringLiteral("A"));
    const QSharedPointer<PdmBaseObject> model = bmiModelAttributeGroup(p.project, "A");
    if (runBefore) {
        model->addObjectAttribute("ModelSimulationExecuted", true);
        model->addObjectAttribute("ModelGenerationEventProcessed", true);
        model->addObjectAttribute("ModelSimulationReport", QStringLiteral("antes"));
    }
    PdmuUndoStack stack;
    // The flags are executed = true and events processed = false. In the second case the old value
    // of the latter is true, so redo and undo both have a change to show.
    auto *command = new CommandModelingReportWrite(p.project, "A", true, false, QStringLiteral("novo\n"));
    QCOMPARE(command->text(), QStringLiteral("- Escritura do relatório de simulação"));
    // Nothing at construction; every redo writes, the first included.
    QCOMPARE(model->objectAttribute("ModelSimulationExecuted").isValid(), runBefore);
    stack.push(command);
    for (int round = 0; round < 3; ++round) {
        QCOMPARE(model->objectAttribute("ModelSimulationExecuted"), QVariant(true));
        QCOMPARE(model->objectAttribute("ModelGenerationEventProcessed"), QVariant(false));
        QCOMPARE(model->objectAttribute("ModelSimulationReport").toString(), QStringLiteral("novo\n"));
        stack.undo();
        // Present afterwards even when absent before the run.
        QCOMPARE(model->objectAttribute("ModelSimulationExecuted"), QVariant(runBefore));
        QCOMPARE(model->objectAttribute("ModelGenerationEventProcessed"), QVariant(runBefore));
        QCOMPARE(model->objectAttribute("ModelSimulationReport").toString(),
                 runBefore ? QStringLiteral("antes") : QString());
        stack.redo();
    }
}

// Mixes two habits on one stack: the command that adds a Multi-1D model acts on its first redo,
// while the one that selects members acts in its constructor and needs the model to be there
// already.
void TstBmiModel::multiModelCommands()
{
    TstProject p;
    p.addModel("A");
    p.addModel("B");
    p.addModel("C");
    PdmuUndoStack stack;
    QString error;
    const QList<PdmSharedCurveGroup> tables = bmiCreateMultiModelTables(p.project, &p.dm, "Norte", error);
    QCOMPARE(tables.size(), 2);
    auto *add = new BmiCommandAddDelMultiModel(false, &p.dm, p.project, "Norte", tables);
    QCOMPARE(add->text(), QStringLiteral("- Criação de Modelo Multi-1D"));
    // Made by the first redo.
    QVERIFY(bmiMultiModelNames(p.project).isEmpty());
    stack.push(add);
    QCOMPARE(bmiMultiModelNames(p.project), QStringList{"Norte"});
    auto *select = new BmiCommandSelectMultiModels(p.project, "Norte", {"A", "B", "C"});
    // Set before the push, so the redo made by the push has to be harmless.
    QCOMPARE(bmiModelNamesOf(p.project, "Norte"), (QStringList{"A", "B", "C"}));
    stack.push(select);
    stack.undo();
    QVERIFY(bmiModelNamesOf(p.project, "Norte").isEmpty());
    stack.undo();
    QVERIFY(bmiMultiModelNames(p.project).isEmpty());
    // Three 1-D models of fourteen tables make 42; the two tables of the Multi-1D model have left
    // with it.
    QVERIFY(p.project->curveGroups().size() == 42);
    // The first redo brings back the model and the second its members. They depend on each other
    // in that order.
    stack.redo();
    stack.redo();
    QCOMPARE(bmiModelNamesOf(p.project, "Norte"), (QStringList{"A", "B", "C"}));
    QCOMPARE(bmiMultiModelGroup(p.project, "Norte", 0), tables.at(0));
    // Removal keeps the member list for its undo.
    stack.push(new BmiCommandAddDelMultiModel(true, &p.dm, p.project, "Norte", tables));
    QVERIFY(bmiMultiModelNames(p.project).isEmpty());
    for (int round = 0; round < 3; ++round) {
        // The removed model comes back with its members in their order and with the same two table
        // objects.
        stack.undo();
        QCOMPARE(bmiModelNamesOf(p.project, "Norte"), (QStringList{"A", "B", "C"}));
        QCOMPARE(bmiMultiModelGroups(p.project, "Norte"), tables);
        stack.redo();
        QVERIFY(bmiMultiModelNames(p.project).isEmpty());
    }
}

void TstBmiModel::associateAndRenameCommands_data()
{
    QTest::addColumn<bool>("hadWell");
    QTest::newRow("no well before") << false;
    QTest::newRow("another well before") << true;
}

void TstBmiModel::associateAndRenameCommands()
{
    QFETCH(bool, hadWell);
    TstProject p;
    const PdmSharedWell w1 = p.addWell("W1");
    const PdmSharedWell w2 = p.addWell("W2");
    p.addModel("A");
    if (hadWell)
        bmiSetModelWell(p.project, "A", w1);
    PdmuUndoStack stack;
    // Takes the old and the new well id. With no well before, the old one is the null id, and the
    // undo then has to remove the attribute.
    auto *associate = new BmiCommandAssociateWellModel(p.project, "A", bmiModelWellId(p.project, "A"), w2->id());
    QCOMPARE(associate->text(), QStringLiteral("- Associação de Modelo no Poço"));
    // Nothing at construction; every redo sets the well.
    QCOMPARE(bmiModelWell(p.project, "A"), hadWell ? w1 : PdmSharedWell());
    stack.push(associate);
    QCOMPARE(bmiModelWell(p.project, "A"), w2);
    auto *rename = new BmiCommandRenameModel(p.project, "A", "B");
    // The rename too waits for its first redo.
    QCOMPARE(bmiModelNames(p.project), QStringList{"A"});
    stack.push(rename);
    QCOMPARE(bmiModelNames(p.project), QStringList{"B"});
    QCOMPARE(bmiModelWell(p.project, "B"), w2);
    for (int round = 0; round < 3; ++round) {
        // The rename is undone first, because the association was recorded for the name A and
        // would not find the model while it is called B.
        stack.undo();
        QCOMPARE(bmiModelNames(p.project), QStringList{"A"});
        stack.undo();
        QCOMPARE(bmiModelWell(p.project, "A"), hadWell ? w1 : PdmSharedWell());
        // Back to no attribute at all when there was none, which a stored null id would not give.
        QCOMPARE(bmiModelAttribute(p.project, "A", "WellId").isValid(), hadWell);
        stack.redo();
        stack.redo();
        QCOMPARE(bmiModelWell(p.project, "B"), w2);
    }
}

void TstBmiModel::fileRoundTrip()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("modelos.zdb");
    QMap<PdmId, QStringList> before;
    QMap<QString, QVariant> attributes;
    QList<PdmId> ids;
    {
        // Everything that wrote the file is destroyed at the end of this block, so what is
        // compared later can only have been read from the file.
        TstProject p;
        // A name with a quote, a backslash and a line break, to test how the text of the
        // attributes is stored and read.
        p.addModel(QStringLiteral("a\"b\\c\nd"));
        p.addModel(QStringLiteral("B"));
        p.addMulti(QStringLiteral("M"), {"B"});
        const PdmSharedCurveGroup strati = bmiModelGroup(p.project, "B", BmiStratigraphy);
        QVERIFY(strati->appendRows(2, -99999.0, QString()));
        qobject_cast<PdmNumericIndex *>(strati->index().data())->setData(QVector<double>{0.0, 1200.5});
        qobject_cast<PdmTextCurve *>(strati->curve("Name").data())->replace(0, QStringLiteral("Camada 1"));
        qobject_cast<PdmNumericCurve *>(strati->curve("Lithology").data())->replace(0, 10002.0);
        ids = bmiModelGroupIds(p.project, "B");
        // The state of each table is kept under its id, the key that stays the same across saving
        // and loading.
        for (const PdmCurveGroupHandle &handle : p.project->curveGroups())
            before.insert(handle.id(), storedState(&p.dm, handle.data(), false));
        attributes = p.project->objectAttributes();
        PdmDbSQLite db(file, &p.dm);
        QString error;
        QVERIFY2(pdmdbSaveNew(db, p.project, error), qPrintable(error));
    }
    // A manager with no objects of its own, so nothing can be found in memory by id and mistaken
    // for loaded data.
    PdmDataManager loaded;
    PdmDbSQLite db(file, &loaded);
    QString error;
    const PdmSharedProject read = db.loadDatabase(false, error);
    QVERIFY2(read, qPrintable(error));
    // The file lists the project's tables in its own order: compare table by table.
    QCOMPARE(read->objectAttributes(), attributes);
    // Checked beside the loop, which only looks for the saved tables and would not notice an extra
    // one.
    QCOMPARE(read->curveGroups().size(), int(before.size()));
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const PdmSharedCurveGroup group = read->curveGroupById(it.key(), &error);
        QVERIFY2(group, qPrintable(error));
        QCOMPARE(storedState(&loaded, group, false), it.value());
    }
    QCOMPARE(bmiModelNames(read), (QStringList{"a\"b\\c\nd", "B"}));
    QCOMPARE(bmiModelGroupIds(read, "B"), ids);
    const PdmSharedCurveGroup strati = bmiModelGroup(read, "B", BmiStratigraphy);
    // The values are loaded here, before the index is read below.
    QVERIFY(strati && strati->loadData(&error));
    QCOMPARE(qobject_cast<PdmNumericIndex *>(strati->index().data())->value(1), 1200.5);
    QCOMPARE(bmiModelNamesOf(read, "M"), QStringList{"B"});
    // The stored composite id counts when the counter is set again.
    LithologyManagerBase catalogue;
    QVERIFY(bmiRegisterAllModelLithologies(read, &catalogue, true, error));
    QCOMPARE(Lithology::nextCalcId(-1), 10001);
    // The largest id is 0 because no lithologies table has a row; the 10002 written above is in
    // the stratigraphy's Lithology column.
    QCOMPARE(bmiLargestStoredLithologyId(read), 0);
}

// Each symbol is paired with an equal definition in basic units, so the scale is tested and not
// just the spelling: mg per g must equal 1e-3, and a rate per million years 1/(1e6 a).
void TstBmiModel::unitSymbols_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("same");
    QTest::newRow("activation energy") << "kJ/mole" << "kJ/mol";
    QTest::newRow("conversion rate") << "V/V/M.yr" << "1/(1e6 a)";
    QTest::newRow("hydrocarbon mass per carbon") << "mgHC/gTOC" << "1e-3";
    QTest::newRow("conductivity") << "W/(m.K)" << "W.m-1.K-1";
    QTest::newRow("radiogenic heat") << "uW/m3" << "1e-6 W/m3";
    QTest::newRow("heat flow") << "mW/m2" << "1e-3 W/m2";
}

// The symbols the model tables and the engine's output name are known to the unit database.
void TstBmiModel::unitSymbols()
{
    QFETCH(QString, symbol);
    QFETCH(QString, same);
    const Unit unit(symbol, false);
    // Tested before the comparison, so that an unknown symbol is reported as such and not as a
    // wrong scale.
    QVERIFY2(unit.isKnown(), qPrintable(symbol));
    QVERIFY2(unit == Unit(same, false), qPrintable(unit.definition() + " / " + Unit(same, false).definition()));
}

QTEST_MAIN(TstBmiModel)
#include "tst_bmiModel.moc"
