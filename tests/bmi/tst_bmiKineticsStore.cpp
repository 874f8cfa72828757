// The kinetics library store: list texts, lookups, builders, renames and removals, names that
// would break the lists, and a library that survives the project database.
#include "bmiKinetics.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "bmiKineticsCommands.h"
#include "pdmdbSQLite.h"
#include "pdmdbTestProject.h"
#include "unit.h"
#include "zornaTestUnits.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Each test builds its own instance, so no library state passes from one test to the next. The
// helpers create a group and then add it in two separate calls, because the builders only return a
// group and do not list it in the project.
struct TstLibrary
{
    // Stays declared before the project, whose initializer calls createShared on it. Members are
    // destroyed in reverse order, so the project handle is released while the manager still
    // exists.
    PdmDataManager dm;
    PdmSharedProject project = dm.createShared(new PdmProject());

    // For names the builder accepts: the error text is dropped and the group is added without a
    // check. Call order decides list order, which the tests rely on when they compare the stored
    // lists.
    PdmSharedCurveGroup addModel(const QString &name)
    {
        QString error;
        const PdmSharedCurveGroup group = BmiKinetics::createKineticsGroup(&dm, name, &error);
        BmiKinetics::addKineticsGroup(project, group);
        return group;
    }

    PdmSharedCurveGroup addComponent(const PdmSharedCurveGroup &model, const QString &name)
    {
        // The model's short name comes from its Kinetics::Name attribute, because the group's own
        // name carries a prefix: "Kinetics::K" for model "K".
        QString error;
        const PdmSharedCurveGroup group = BmiKinetics::createComponentGroup(
            &dm, model->objectAttribute(QStringLiteral("Kinetics::Name")).toString(), name, &error);
        // The model is passed along with the project because the component is listed on the model,
        // while the project's own name list stays as it was.
        BmiKinetics::addComponentGroup(project, model, group);
        return group;
    }

    // Gives the raw stored text, so a test can check separators and order that kineticsNames()
    // would hide by splitting.
    QString attr(const QString &key) const { return project->objectAttribute(key).toString(); }
};

// A null object gives an empty title, so a missing curve or index fails the comparison instead of
// being dereferenced.
QString titleOf(const PdmSharedBaseObject &object)
{
    return object ? object->objectAttribute(QStringLiteral("pdmSLimitsTitle")).toString() : QString();
}

} // namespace

class TstBmiKineticsStore : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the first test. The builder tests compare Unit objects made from text such
    // as "1/s" and "kJ/mole", so the units have to be set up by then.
    void initTestCase() { QString error; QVERIFY2(zornaTestInitUnits(&error), qPrintable(error)); }
    void emptyProject();
    void nameListText_data();
    void nameListText();
    void addKeepsListsInStep();
    void modelBuilder();
    void componentBuilder();
    void templateBuilder();
    void refusedNames_data();
    void refusedNames();
    void renameModel();
    void renameTemplate();
    void removeUnlistedName();
    void disagreeingLists();
    void columnUnits_data();
    void columnUnits();
    void savedAndReopened();
};

// With no list attributes written at all, the list readers are expected to return empty lists and
// the lookups null, also when the name asked for is itself empty.
void TstBmiKineticsStore::emptyProject()
{
    TstLibrary lib;
    QVERIFY(BmiKinetics::kineticsNames(lib.project).isEmpty());
    QVERIFY(BmiKinetics::kineticsIds(lib.project).isEmpty());
    QVERIFY(BmiKinetics::templateNames(lib.project).isEmpty());
    QVERIFY(!BmiKinetics::findKineticsGroup(lib.project, QStringLiteral("A")));
    QVERIFY(!BmiKinetics::openKinetics(lib.project, QString()));
    QVERIFY(!BmiKinetics::openTemplate(lib.project, QStringLiteral("A")));
    QVERIFY(BmiKinetics::allKinetics(lib.project).isEmpty());
}

void TstBmiKineticsStore::nameListText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("plain") << "B;A" << QStringList{"B", "A"};
    // Splitting "B;;A;" gives B, an empty part, A and another empty part. The empty parts are
    // dropped and the stored order is kept, so B stays ahead of A.
    QTest::newRow("repeated and trailing separators") << "B;;A;" << QStringList{"B", "A"};
    // A plain split of an empty text would give one empty name; the expected result is no names at
    // all.
    QTest::newRow("empty") << "" << QStringList();
}

void TstBmiKineticsStore::nameListText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    TstLibrary lib;
    // Only the name list is written, with no id list beside it. kineticsNames() must still return
    // the names, so it reports what is stored and leaves the check against the ids to listsAgree()
    // and the lookups.
    lib.project->addObjectAttribute(QStringLiteral("Kinetics::NameList"), text);
    QCOMPARE(BmiKinetics::kineticsNames(lib.project), names);
}

void TstBmiKineticsStore::addKeepsListsInStep()
{
    TstLibrary lib;
    // B is added ahead of A so that a list sorted by name would be told apart from one in order of
    // addition.
    const PdmSharedCurveGroup b = lib.addModel(QStringLiteral("B"));
    const PdmSharedCurveGroup a = lib.addModel(QStringLiteral("A"));
    // The two lists are written differently: names have a separator between them, "B;A", while the
    // ids also have one after the last. They are paired by position, so both must grow in the same
    // order.
    QCOMPARE(lib.attr(QStringLiteral("Kinetics::NameList")), QStringLiteral("B;A"));
    QCOMPARE(lib.attr(QStringLiteral("Kinetics::IdList")),
             QStringLiteral("%1;%2;").arg(b->id().toString(), a->id().toString()));
    QCOMPARE(BmiKinetics::findKineticsGroup(lib.project, QStringLiteral("A")), a);
    // Listing a group also has to make it one of the project's curve groups, reachable by id.
    QCOMPARE(lib.project->curveGroup(a->id()), a);
    // The opened record gives the short name from the library, not the group's prefixed
    // "Kinetics::B".
    QCOMPARE(BmiKinetics::openKinetics(lib.project, QStringLiteral("B"))->name(), QStringLiteral("B"));
}

void TstBmiKineticsStore::modelBuilder()
{
    TstLibrary lib;
    // The text is preset to show that a successful build leaves it alone. A refused name appends
    // to it instead, as refusedNames() checks.
    QString error = QStringLiteral("before");
    const PdmSharedCurveGroup group = BmiKinetics::createKineticsGroup(&lib.dm, QStringLiteral("K"), &error);
    QVERIFY(group);
    QCOMPARE(error, QStringLiteral("before"));
    QCOMPARE(group->name(), QStringLiteral("Kinetics::K"));
    QCOMPARE(group->objectAttribute(QStringLiteral("Kinetics::Name")).toString(), QStringLiteral("K"));
    // The rows of a model are numbered by a sequential index; a component's table is instead
    // indexed by energy.
    QVERIFY(qobject_cast<PdmSequentialIndex *>(group->index().data()));
    QCOMPARE(group->index()->name(), QStringLiteral("Index"));
    // The keys, titles and units lists are read in parallel by position, so a new column needs an
    // entry in all three.
    const QStringList keys{"Kinetics::CompNameCur", "Kinetics::CompProportionCur", "Kinetics::CompFreqFactCur",
                           "Kinetics::CompColorCur"};
    const QStringList titles{"Nome de componentes", "Proporção", "Fator de frequência", "Cor"};
    // An empty unit also states the column's type: it marks a column that must not be a numeric
    // curve. So the name and colour columns are expected to be non-numeric, and "%" and "1/s"
    // numeric.
    const QStringList units{"", "%", "1/s", ""};
    for (int c = 0; c < keys.size(); ++c) {
        const PdmSharedCurve curve = group->curve(keys.at(c));
        QVERIFY2(curve, qPrintable(keys.at(c)));
        QCOMPARE(titleOf(curve), titles.at(c));
        auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data());
        // Checks the type in both directions, so a text column that turned numeric fails as well
        // as the reverse. Only numeric columns go on to the unit and no-value checks.
        QCOMPARE(bool(numeric), !units.at(c).isEmpty());
        if (numeric) {
            QCOMPARE(numeric->unit(), Unit(units.at(c)));
            // savedAndReopened() passes this same number for values a component does not have, so
            // the two must stay equal.
            QCOMPARE(numeric->naValue(), -99999.0);
        }
    }
    // Not in the project until it is added.
    QVERIFY(!lib.project->curveGroup(group->id()));
}

void TstBmiKineticsStore::componentBuilder()
{
    TstLibrary lib;
    const PdmSharedCurveGroup model = lib.addModel(QStringLiteral("K"));
    const PdmSharedCurveGroup c = lib.addComponent(model, QStringLiteral("C1"));
    QVERIFY(c);
    // The group name is built from the model's name and the component's, which lets two models
    // each have a component "C1" without sharing a group name.
    QCOMPARE(c->name(), QStringLiteral("Kinetics::K::Component::C1"));
    QCOMPARE(c->objectAttribute(QStringLiteral("Kinetics::Component::Name")).toString(), QStringLiteral("C1"));
    // The cast fails for any index that is not numeric. Activation energy is the index here, and
    // the proportion and frequency factor are curves against it.
    auto *index = qobject_cast<PdmNumericIndex *>(c->index().data());
    QVERIFY(index);
    QCOMPARE(index->name(), QStringLiteral("EnergyActivation"));
    QCOMPARE(index->unit(), Unit(QStringLiteral("kJ/mole")));
    QCOMPARE(titleOf(c->index()), QStringLiteral("Energia de ativação"));
    QVERIFY(c->curve(QStringLiteral("Kinetics::DataProportionCur")));
    QVERIFY(c->curve(QStringLiteral("Kinetics::DataFreqFactCur")));
    // The key is the same one the project uses for its models. The object that carries the
    // attribute decides whether the names are models or components.
    QCOMPARE(model->objectAttribute(QStringLiteral("Kinetics::NameList")).toString(), QStringLiteral("C1"));
    QCOMPARE(BmiKinetics::componentGroups(lib.project, model), QList<PdmSharedCurveGroup>{c});
    // The model's list holds the component, not the project's.
    QCOMPARE(BmiKinetics::kineticsNames(lib.project), QStringList{"K"});
}

void TstBmiKineticsStore::templateBuilder()
{
    TstLibrary lib;
    QString error;
    const PdmSharedCurveGroup t = BmiKinetics::createTemplateGroup(&lib.dm, QStringLiteral("T"), &error);
    QVERIFY(t);
    // Templates have names and ids of their own, read through templateNames() and templateIds(),
    // and go through a separate add call.
    BmiKinetics::addTemplateGroup(lib.project, t);
    QCOMPARE(t->name(), QStringLiteral("KineticsTemplate::T"));
    QCOMPARE(BmiKinetics::templateNames(lib.project), QStringList{"T"});
    QCOMPARE(BmiKinetics::templateIds(lib.project), QList<PdmId>{t->id()});
    QCOMPARE(BmiKinetics::openTemplate(lib.project, QStringLiteral("T"))->name(), QStringLiteral("T"));
    QVERIFY(t->curve(QStringLiteral("Kinetics::CompNameCur")));
    QVERIFY(t->curve(QStringLiteral("Kinetics::CompColorCur")));
    // With the two curves checked above, a count of 2 shows that a template has names and colours
    // only, and none of the model's proportion and frequency factor columns.
    QCOMPARE(t->curves().size(), 2);
}

void TstBmiKineticsStore::refusedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << "" << "O nome não pode ser vazio.";
    // A name of spaces alone gets the same message as an empty one, so testing for zero length is
    // not enough.
    QTest::newRow("blank") << "  " << "O nome não pode ser vazio.";
    // The message quotes the refused name in full, separator included.
    QTest::newRow("separator") << "A;B" << "O nome \"A;B\" não pode conter ';'.";
}

// A name with the separator would split into two entries and pair later names with the wrong
// ids: every builder refuses it, the caller's text gaining the reason.
void TstBmiKineticsStore::refusedNames()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    TstLibrary lib;
    QCOMPARE(BmiKinetics::nameProblem(name), message);
    // Existing text shows that the reason is appended on a new line: "x" becomes "x", a line break
    // and the message.
    QString error = QStringLiteral("x");
    QVERIFY(!BmiKinetics::createKineticsGroup(&lib.dm, name, &error));
    QCOMPARE(error, QStringLiteral("x\n") + message);
    // The line break is added even to an empty text, so the expected result here begins with one.
    // Code that shows this text has to allow for that.
    error.clear();
    QVERIFY(!BmiKinetics::createTemplateGroup(&lib.dm, name, &error));
    QCOMPARE(error, QStringLiteral("\n") + message);
    error.clear();
    // The model name "K" is valid, so the refusal can only come from the component's name.
    QVERIFY(!BmiKinetics::createComponentGroup(&lib.dm, QStringLiteral("K"), name, &error));
    QCOMPARE(error, QStringLiteral("\n") + message);
    // Spaces, an ampersand, parentheses and digits are all allowed in a name.
    QVERIFY(BmiKinetics::nameProblem(QStringLiteral("Pepper & Corvi (1995) A")).isEmpty());
}

void TstBmiKineticsStore::renameModel()
{
    TstLibrary lib;
    const PdmSharedCurveGroup a = lib.addModel(QStringLiteral("A"));
    lib.addModel(QStringLiteral("B"));
    const PdmSharedCurveGroup c = lib.addComponent(a, QStringLiteral("C1"));
    // Kept as raw text, so that any change in the order or format of the ids after the rename
    // would show.
    const QString ids = lib.attr(QStringLiteral("Kinetics::IdList"));
    // Setting the Name field has to do a full rename, not just store a text. The new name takes
    // the old one's place, turning "A;B" into "Cx;B"; were it appended at the end, B would move to
    // the first place and pair with A's id.
    BmiKinetics::openKinetics(lib.project, QStringLiteral("A"))->setDescField(BmiKinetics::Name, QStringLiteral("Cx"));
    QCOMPARE(BmiKinetics::kineticsNames(lib.project), (QStringList{"Cx", "B"}));
    QCOMPARE(lib.attr(QStringLiteral("Kinetics::IdList")), ids);
    QCOMPARE(a->name(), QStringLiteral("Kinetics::Cx"));
    const BmiKineticsModelPtr renamed = BmiKinetics::openKinetics(lib.project, QStringLiteral("Cx"));
    QVERIFY(renamed);
    // The renamed model is the same group object, so handles taken before the rename remain
    // usable.
    QCOMPARE(renamed->group, a);
    // The component's group keeps the old model name, and the model still finds it by "C1". The
    // model part of a component's group name therefore can't be relied on to tell which model owns
    // it.
    QCOMPARE(c->name(), QStringLiteral("Kinetics::A::Component::C1"));
    QCOMPARE(renamed->component(QStringLiteral("C1"))->group, c);
    // A name that would split the list, or an empty one, leaves everything as it was.
    QVERIFY(!renamed->rename(QStringLiteral("X;Y")));
    // No result of the setter is looked at here, so the refusal is seen from the list, the group
    // name and the record's name all staying the same.
    renamed->setDescField(BmiKinetics::Name, QString());
    QCOMPARE(BmiKinetics::kineticsNames(lib.project), (QStringList{"Cx", "B"}));
    QCOMPARE(a->name(), QStringLiteral("Kinetics::Cx"));
    QCOMPARE(renamed->name(), QStringLiteral("Cx"));
}

void TstBmiKineticsStore::renameTemplate()
{
    TstLibrary lib;
    QString error;
    const PdmSharedCurveGroup t = BmiKinetics::createTemplateGroup(&lib.dm, QStringLiteral("T"), &error);
    BmiKinetics::addTemplateGroup(lib.project, t);
    const BmiKineticsTemplatePtr item = BmiKinetics::openTemplate(lib.project, QStringLiteral("T"));
    // The spies count attribute writes on the group and on the project. The signal is given as
    // text and matched at run time, so it has to be kept in step with the declared signature for
    // the counts to mean anything.
    QSignalSpy groupSpy(t.data(), SIGNAL(objectAttributeAdded(QString, QVariant)));
    QSignalSpy projectSpy(lib.project.data(), SIGNAL(objectAttributeAdded(QString, QVariant)));
    // Renaming to the current name must write nothing, so that listeners are not told of a change
    // that did not happen.
    item->rename(QStringLiteral("T"));
    QCOMPARE(groupSpy.count(), 0);
    QCOMPARE(projectSpy.count(), 0);
    item->setField(BmiKinetics::TemplateName, QStringLiteral("U"));
    QCOMPARE(BmiKinetics::templateNames(lib.project), QStringList{"U"});
    QCOMPARE(t->name(), QStringLiteral("KineticsTemplate::U"));
    // A name made only of the separator is refused just like one that contains it, and the list
    // keeps "U".
    QVERIFY(!item->rename(QStringLiteral(";")));
    QCOMPARE(BmiKinetics::templateNames(lib.project), QStringList{"U"});
}

void TstBmiKineticsStore::removeUnlistedName()
{
    TstLibrary lib;
    const PdmSharedCurveGroup a = lib.addModel(QStringLiteral("A"));
    const PdmSharedCurveGroup b = lib.addModel(QStringLiteral("B"));
    // Writes the name attribute directly instead of renaming, so the group calls itself Z while
    // the project's list still says A.
    a->addObjectAttribute(QStringLiteral("Kinetics::Name"), QStringLiteral("Z"));
    BmiKinetics::removeKineticsGroup(lib.project, &lib.dm, a);
    // The id is found and removed, independently of the failed search by name, and the group
    // leaves the project.
    QCOMPARE(BmiKinetics::kineticsIds(lib.project), QList<PdmId>{b->id()});
    QVERIFY(!lib.project->curveGroup(a->id()));
    // The name stays (it was not found), so the lists now disagree and lookups find nothing.
    QCOMPARE(BmiKinetics::kineticsNames(lib.project), (QStringList{"A", "B"}));
    // B is still listed, but as the second of two names against a single id. The lookup gives up
    // rather than trust the position.
    QVERIFY(!BmiKinetics::findKineticsGroup(lib.project, QStringLiteral("B")));
}

void TstBmiKineticsStore::disagreeingLists()
{
    TstLibrary lib;
    const PdmSharedCurveGroup a = lib.addModel(QStringLiteral("A"));
    const PdmSharedCurveGroup b = lib.addModel(QStringLiteral("B"));
    // The message argument is optional; this call leaves it out. The second argument selects the
    // pair of lists by the prefix of their keys.
    QVERIFY(BmiKinetics::listsAgree(lib.project, QStringLiteral("Kinetics")));
    // One name too few: B would pair with A's id.
    lib.project->addObjectAttribute(QStringLiteral("Kinetics::NameList"), QStringLiteral("B"));
    QString message;
    // One name now stands against two ids. A lookup by position alone would find B first and
    // return the group of A.
    QVERIFY(!BmiKinetics::listsAgree(lib.project, QStringLiteral("Kinetics"), &message));
    QVERIFY2(message.contains(QStringLiteral("não têm o mesmo tamanho")), qPrintable(message));
    QVERIFY(!BmiKinetics::findKineticsGroup(lib.project, QStringLiteral("B")));
    QVERIFY(!BmiKinetics::openKinetics(lib.project, QStringLiteral("B")));
}

void TstBmiKineticsStore::columnUnits_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("unit");
    QTest::newRow("0") << 0 << "";
    QTest::newRow("1") << 1 << "%";
    QTest::newRow("2") << 2 << "1/s";
    // Column 7 lies past the model's four columns, and an out-of-range column is expected to give
    // an empty unit rather than fail.
    QTest::newRow("7") << 7 << "";
}

void TstBmiKineticsStore::columnUnits()
{
    QFETCH(int, column);
    QFETCH(QString, unit);
    QCOMPARE(BmiKinetics::columnUnit(column), unit);
}

// Three models with components and their tables and a template, written to the project
// database and read back: the same names, ids and library text.
void TstBmiKineticsStore::savedAndReopened()
{
    // Declared first and so destroyed last, after the database below that uses a file in it.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("k.zproj"));
    QString before;
    QList<PdmId> ids;
    QString error;
    {
        // The inner scope destroys the first project, manager and database before the file is
        // opened again, so the data read back can only come from the file.
        TstLibrary lib;
        // The apostrophe in K'2 is the character that delimits text in SQL, so the name only
        // survives if it is stored correctly.
        for (const QString &name : {QStringLiteral("K1"), QStringLiteral("K'2"), QStringLiteral("K3")}) {
            const PdmSharedCurveGroup model = lib.addModel(name);
            const BmiKineticsModelPtr record = BmiKinetics::openKinetics(lib.project, name);
            record->setDescField(BmiKinetics::Basin, QStringLiteral("Campos"));
            record->setOtherField(BmiKinetics::HydrogenIndex, 600.5);
            // The writer takes a model or a template and the other is passed as null; the
            // template's row below does the reverse. The proportions 40 and 60 add up to 100.
            bmiKineticsWriteComponents(record, BmiKineticsTemplatePtr(),
                                       {{"C1", "#ff0000", 40, -99999}, {"C2", "#00ff00", 60, -99999}});
            // The rows begin with the activation energy. 210.25 has a fraction so that a loss of
            // decimals would show in the exported text.
            bmiKineticsWriteTable(lib.addComponent(model, "C1"), {{200, {50, 1e14}}, {210.25, {50, 2e14}}});
            bmiKineticsWriteTable(lib.addComponent(model, "C2"), {{190, {100, 3e13}}});
            // Collected in order of addition, to be compared with the stored id list after
            // reopening.
            ids << model->id();
        }
        BmiKinetics::addTemplateGroup(lib.project, BmiKinetics::createTemplateGroup(&lib.dm, "T", &error));
        bmiKineticsWriteComponents(BmiKineticsModelPtr(), BmiKinetics::openTemplate(lib.project, "T"),
                                   {{"HC", "#008000", -99999, -99999}});
        // Taken before saving, as the reference for the text exported from the reopened project.
        QVERIFY2(BmiKinetics::exportText(lib.project, &before, &error), qPrintable(error));
        PdmDbSQLite db(file, &lib.dm);
        QVERIFY2(pdmdbSaveNew(db, lib.project, error), qPrintable(error));
    }
    // A fresh manager, so no object of the first project can be handed back in place of one read
    // from the file.
    PdmDataManager loaded;
    PdmDbSQLite db(file, &loaded);
    const PdmSharedProject read = db.loadDatabase(false, error);
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(BmiKinetics::kineticsNames(read), (QStringList{"K1", "K'2", "K3"}));
    QCOMPARE(BmiKinetics::kineticsIds(read), ids);
    QString after;
    QVERIFY2(BmiKinetics::exportText(read, &after, &error), qPrintable(error));
    // Comparing the whole text covers the descriptions, components and tables without checking
    // them field by field.
    QCOMPARE(after, before);
    // Makes sure the exported text really includes the component tables; otherwise the comparison
    // above would say nothing about them.
    QVERIFY(before.contains(QStringLiteral("210.25")));
    QCOMPARE(BmiKinetics::templateNames(read), QStringList{"T"});
}

QTEST_GUILESS_MAIN(TstBmiKineticsStore)
#include "tst_bmiKineticsStore.moc"
