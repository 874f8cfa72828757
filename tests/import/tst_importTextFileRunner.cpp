// The import of converted text files into wells: names of groups, indexes and curves, the row
// order, the kinds of curve, the wells it cannot load, and one undo step.

#include "importTestFixture.h"
#include "importTextFileRunner.h"
#include "importUtils.h"
#include "lithologyManager.h"
#include "pdmInit.h"
#include "pdmSemanticManager.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmuAddCommands.h"
#include "pdmuSnapshot.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"

#include <QDateTime>
#include <QScopeGuard>
#include <QTest>

#include <limits>
#include <memory>

namespace {

// One column from "name:kind" (i index, n number, t text, d date and time) with its values.
SpsConvertedField tstColumn(const QString &spec, const QStringList &values)
{
    // The spec must hold a colon with at least one letter after it, since at(0) reads that letter
    // without a check. "GR:n" gives the name GR and the kind n.
    const QString name = spec.section(QLatin1Char(':'), 0, 0);
    const QChar kind = spec.section(QLatin1Char(':'), 1, 1).at(0);
    // The metadata starts as text and gets its real type just below. The kind i sets the index
    // flag and the number type together, so an index column is numeric as well.
    SpsFieldMetadata meta(name, false, kind == QLatin1Char('i'), SpsFieldText, QString(), QString());
    if (kind == QLatin1Char('i') || kind == QLatin1Char('n'))
        meta.type = SpsFieldNumber;
    else if (kind == QLatin1Char('d'))
        meta.type = SpsFieldDateTime;
    SpsConvertedField field(meta);
    for (const QString &v : values) {
        // An index value is "top/base". Without a slash both sections return the whole text, so
        // "10" becomes the interval 10 to 10, while "1000/1010" gives 1000 and 1010.
        if (kind == QLatin1Char('i'))
            field.appendInterval(v.section(QLatin1Char('/'), 0, 0).toDouble(),
                                 v.section(QLatin1Char('/'), -1).toDouble());
        else if (kind == QLatin1Char('n'))
            field.appendNumber(v.toDouble());
        else if (kind == QLatin1Char('d'))
            field.appendDateTime(QDateTime::fromString(v, Qt::ISODate));
        else
            field.appendText(v);
    }
    return field;
}

// columns: "name:kind=v1;v2;...", one per column.
SpsConvertedContent tstContent(const QString &file, const QStringList &columns)
{
    // Only the first '=' parts the spec from the values, so a value may itself hold '='. Values
    // are split at ';', and an empty list still yields one row with an empty text.
    SpsConvertedContent content(file);
    for (const QString &column : columns)
        content.addField(tstColumn(column.section(QLatin1Char('='), 0, 0),
                                   column.section(QLatin1Char('='), 1).split(QLatin1Char(';'))));
    QString warnings;
    // The index check runs here so that the tests hand the runner a content that has been through
    // it. Its warnings are dropped, as no test here looks at them.
    content.checkIndex(false, &warnings);
    return content;
}

// Works for any vector with size() and value(i). QVariant writes a whole double without decimals,
// so 10.0 appears as "10" in the expected texts.
template <class V>
QString tstValues(const V &vector)
{
    QStringList out;
    for (qsizetype i = 0; i < vector.size(); ++i)
        out << QVariant(vector.value(i)).toString();
    return out.join(QLatin1Char(','));
}

// The index as "Class name values" and each curve as "name values", in name order.
QStringList tstDescribe(const PdmSharedCurveGroup &group)
{
    QStringList out;
    const PdmSharedIndex index = group->index();
    // Stays empty if the index is none of the three kinds below, so the line then ends after the
    // name. Intervals give "tops|bases", as in "1,2|2,3", and a sequential index gives just its
    // number of rows.
    QString values;
    if (auto *interval = dynamic_cast<PdmIntervalIndex *>(index.data()))
        values = tstValues(*interval->topsHandle().data()->vector()) + QLatin1Char('|')
                 + tstValues(*interval->basesHandle().data()->vector());
    else if (auto *numeric = dynamic_cast<PdmNumericIndex *>(index.data()))
        values = tstValues(*numeric);
    else if (auto *sequential = dynamic_cast<PdmSequentialIndex *>(index.data()))
        values = QString::number(sequential->size());
    out << QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(index->metaObject()->className()), index->name(), values);
    // A curve that is neither numeric nor text adds no line, so the list comes out shorter than
    // expected and the comparison fails. Text no-values are quoted to make an empty one visible as
    // ''.
    for (const PdmSharedCurve &curve : group->curveList()) {
        if (auto *numeric = dynamic_cast<PdmNumericCurve *>(curve.data()))
            out << QStringLiteral("%1 %2 na %3").arg(curve->name(), tstValues(*numeric->dataHandle().data()->vector())).arg(numeric->naValue());
        else if (auto *text = dynamic_cast<PdmTextCurve *>(curve.data()))
            out << QStringLiteral("%1 %2 na '%3'").arg(curve->name(), tstValues(*text->dataHandle().data()->vector()), text->naValue());
    }
    return out;
}

} // namespace

// Qt Test calls init() and cleanup() around each data row, so a row starts from a new model and
// group names or wells from one row cannot change the numbering in the next. The process itself is
// set up and closed once.
class TestImportTextFileRunner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void groupName_data();
    void groupName();
    void columns_data();
    void columns();
    void numberLimits_data();
    void numberLimits();
    void wellNotLoaded();
    void undoRedo();
    void cancel_data();
    void cancel();
    void lithologyToldAfterTheRun();

private:
    PdmSharedWell addWell(const QString &name, const QStringList &groups);
    QList<PdmSharedCurveGroup> run(const QList<SpsConvertedContent> &contents, const QString &well,
                                   PdmuUndoCommand *macro, TextFileImportRunner *runner = nullptr);

    // The project belongs to this data manager, so the two are made together in init() and closed
    // together in cleanup().
    std::unique_ptr<PdmDataManager> m_dm;
    PdmSharedProject m_project;
};

void TestImportTextFileRunner::initTestCase()
{
    QString message;
    QVERIFY2(importTestInitProcess(&message), qPrintable(message));
}

void TestImportTextFileRunner::init()
{
    QString error;
    QVERIFY2(importTestNewModel(m_dm, m_project, &error), qPrintable(error));
}

void TestImportTextFileRunner::cleanup()
{
    importTestCloseModel(m_dm, m_project);
}

void TestImportTextFileRunner::cleanupTestCase()
{
    PdmClose();
}

// Adds a well holding empty groups of the given names, each with a two-row sequential index,
// through the same kind of undo commands as the application data. The setup is pushed as its own
// step, so undoing an import afterwards leaves it in place.
PdmSharedWell TestImportTextFileRunner::addWell(const QString &name, const QStringList &groups)
{
    const PdmSharedWell well = m_dm->createShared(new PdmWell(name));
    auto *macro = new PdmuUndoCommand(QStringLiteral("setup"));
    // The command is not kept in a variable because it is handed macro as its parent, and macro is
    // what reaches the undo stack.
    new PdmuAddWellCommand(m_dm.get(), m_project, well, macro);
    for (const QString &groupName : groups) {
        const PdmSharedCurveGroup group = m_dm->createShared(new PdmCurveGroup(groupName));
        auto *raw = new PdmSequentialIndex(QStringLiteral("Indice"), PdmId());
        raw->setNumPoints(2);
        // The template argument makes the shared pointer one to the base class PdmIndex, although
        // raw is a sequential index. The size is set first, while the concrete type is still at
        // hand.
        group->setIndex(m_dm->createShared<PdmIndex>(raw), group);
        new PdmuAddCurveGroupCommand(m_dm.get(), well, group, macro);
    }
    PdmuUndoManager::instance()->pushCommand(macro);
    return well;
}

// Imports all the contents into one well. The runner finds the well of a file through its key, so
// the same "/d/name" text goes both into keys, in the order of contents, and into wellByFile. The
// caller keeps macro and has to push it.
QList<PdmSharedCurveGroup> TestImportTextFileRunner::run(const QList<SpsConvertedContent> &contents,
                                                         const QString &well, PdmuUndoCommand *macro,
                                                         TextFileImportRunner *runner)
{
    TextFileImportOptions options;
    QStringList keys;
    for (const SpsConvertedContent &content : contents) {
        keys << QStringLiteral("/d/") + content.fileName();
        options.wellByFile.insert(keys.last(), well);
    }
    // These two no-values are the ones seen in the expected texts of columns(), as "na -999.25"
    // and "na 'NA'".
    options.numberNull = -999.25;
    options.textNull = QStringLiteral("NA");
    TextFileImportRunner local(m_dm.get(), m_project);
    return (runner ? runner : &local)->run(contents, keys, options, macro);
}

void TestImportTextFileRunner::groupName_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("expected");
    QTest::newRow("new well") << QStringList() << "Grupo01";
    // The largest number among names made of the prefix and digits alone is 7, so the next is 8,
    // padded to two digits. "Grupo7a" is skipped, and so is a bare "Grupo" in the row below, which
    // leaves the count to start at 01.
    QTest::newRow("after the largest, a letter after the number does not count")
        << QStringList{"Grupo01", "Grupo07", "Grupo7a"} << "Grupo08";
    QTest::newRow("other prefixes") << QStringList{"Perfis", "Grupo"} << "Grupo01";
}

void TestImportTextFileRunner::groupName()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, expected);
    // With no existing groups the well is not created here, so that row also covers the runner
    // making the well W itself.
    if (!existing.isEmpty())
        addWell(QStringLiteral("W"), existing);
    auto *macro = new PdmuUndoCommand(QStringLiteral("import"));
    const QList<PdmSharedCurveGroup> groups =
        run({tstContent(QStringLiteral("a.csv"), {QStringLiteral("GR:n=1;2")})}, QStringLiteral("W"), macro);
    QCOMPARE(groups.size(), 1);
    QCOMPARE(groups.first()->name(), expected);
    QString error;
    // Checked before the push: the run has already changed the project by the time it returns, and
    // the push only hands the step to the undo stack. Three existing groups must become four.
    QCOMPARE(m_project->wellByName(QStringLiteral("W"), &error)->curveGroups().size(), existing.size() + 1);
    PdmuUndoManager::instance()->pushCommand(macro);
}

void TestImportTextFileRunner::columns_data()
{
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("no index: sequential, same names numbered")
        << QStringList{"X:n=1;2;3", "X:n=4;5;6"}
        << QStringList{"PdmSequentialIndex Indice 3", "X 1,2,3 na -999.25", "X_2 4,5,6 na -999.25"};
    // The default index name gives way to a column of the file: the text column stays Indice and
    // the index becomes Indice_2. An index that comes from a file column behaves the other way
    // round, as the last row shows.
    QTest::newRow("a column named Indice keeps its name, the index is numbered")
        << QStringList{"Indice:t=a;b"}
        << QStringList{"PdmSequentialIndex Indice_2 2", "Indice a,b na 'NA'"};
    QTest::newRow("numeric index, increasing")
        << QStringList{"DEPT:i=10;20;30", "GR:n=1;2;3"}
        << QStringList{"PdmNumericIndex DEPT 10,20,30", "GR 1,2,3 na -999.25"};
    QTest::newRow("decreasing rows stored increasing")
        << QStringList{"DEPT:i=30;20;10", "GR:n=3;2;1", "NAME:t=c;b;a"}
        << QStringList{"PdmNumericIndex DEPT 10,20,30", "GR 1,2,3 na -999.25", "NAME a,b,c na 'NA'"};
    // GR holds the rank of its own DEPT value, so 20;10;30 with 2;1;3 must come out as 10,20,30
    // with 1,2,3. A curve left in file order would show as 2,1,3.
    QTest::newRow("unordered rows sorted by the index")
        << QStringList{"DEPT:i=20;10;30", "GR:n=2;1;3"}
        << QStringList{"PdmNumericIndex DEPT 10,20,30", "GR 1,2,3 na -999.25"};
    // The second index column becomes the bases, so rows 1;2 and 2;3 form the intervals 1 to 2 and
    // 2 to 3. The index takes the name of the first column, and BASE must not appear as a curve.
    QTest::newRow("two index columns united as intervals")
        << QStringList{"TOP:i=1;2", "BASE:i=2;3", "GR:n=5;6"}
        << QStringList{"PdmIntervalIndex TOP 1,2|2,3", "GR 5,6 na -999.25"};
    // The no-value of a date column is empty even though the text no-value chosen in run() is
    // "NA".
    QTest::newRow("dates as ISO texts with an empty NA")
        << QStringList{"WHEN:d=2020-01-02T03:04:05;2021-05-06T07:08:09"}
        << QStringList{"PdmSequentialIndex Indice 2", "WHEN 2020-01-02T03:04:05,2021-05-06T07:08:09 na ''"};
    QTest::newRow("decreasing intervals stored increasing")
        << QStringList{"TOP:i=3;2;1", "BASE:i=4;3;2", "NAME:t=c;b;a"}
        << QStringList{"PdmIntervalIndex TOP 1,2,3|2,3,4", "NAME a,b,c na 'NA'"};
    QTest::newRow("unordered rows: texts and dates follow the index")
        << QStringList{"DEPT:i=20;10;30", "NAME:t=b;a;c", "WHEN:d=2021-01-01T00:00:00;2020-01-01T00:00:00;2022-01-01T00:00:00"}
        << QStringList{"PdmNumericIndex DEPT 10,20,30", "NAME a,b,c na 'NA'",
                       "WHEN 2020-01-01T00:00:00,2021-01-01T00:00:00,2022-01-01T00:00:00 na ''"};
    // The index keeps X and the curve is the one numbered, since both names come from the file.
    QTest::newRow("index named like a curve") << QStringList{"X:i=1;2", "X:n=3;4"}
                                              << QStringList{"PdmNumericIndex X 1,2", "X_2 3,4 na -999.25"};
}

void TestImportTextFileRunner::columns()
{
    QFETCH(QStringList, columns);
    QFETCH(QStringList, expected);
    auto *macro = new PdmuUndoCommand(QStringLiteral("import"));
    const QList<PdmSharedCurveGroup> groups = run({tstContent(QStringLiteral("a.csv"), columns)}, QStringLiteral("W"), macro);
    QCOMPARE(groups.size(), 1);
    // The whole description is compared at once, so an extra, missing, renamed or reordered curve
    // fails as surely as a wrong value.
    QCOMPARE(tstDescribe(groups.first()), expected);
    PdmuUndoManager::instance()->pushCommand(macro);
}

void TestImportTextFileRunner::numberLimits_data()
{
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    // The no-value the user chose is left out, the import's own marker is a value like any other.
    QTest::newRow("in the file's order") << QStringList{"GR:n=5;-999.25;1;-99999"} << -99999.0 << 5.0;
    // The rows are turned round on import, giving 2, 7 and the no-value, and the limits must still
    // be those of 2 and 7.
    QTest::newRow("decreasing rows") << QStringList{"DEPT:i=3;2;1", "GR:n=-999.25;7;2"} << 2.0 << 7.0;
    // With no value to count, the minimum is the largest double and the maximum its negative. A
    // minimum above the maximum is thus the mark of an empty range.
    QTest::newRow("only no-values") << QStringList{"GR:n=-999.25;-999.25"} << std::numeric_limits<double>::max() << -std::numeric_limits<double>::max();
}

// The curve's carrier: the user's no-value and the limits of the other values.
void TestImportTextFileRunner::numberLimits()
{
    QFETCH(QStringList, columns);
    QFETCH(double, min);
    QFETCH(double, max);
    auto *macro = new PdmuUndoCommand(QStringLiteral("import"));
    const QList<PdmSharedCurveGroup> groups = run({tstContent(QStringLiteral("a.csv"), columns)}, QStringLiteral("W"), macro);
    QCOMPARE(groups.size(), 1);
    auto *curve = qobject_cast<PdmNumericCurve *>(groups.first()->curve(QStringLiteral("GR")).data());
    // The cast gives null if GR is missing or not numeric, and the && then stops before the call.
    // The data are loaded before the vector is read.
    QVERIFY(curve && curve->loadData(nullptr));
    const PdmNumericVector *vector = curve->dataHandle().data()->vector();
    QVERIFY(vector->hasNa());
    QCOMPARE(vector->naValue(), -999.25);
    QCOMPARE(vector->min(), min);
    QCOMPARE(vector->max(), max);
    // The curve reports its own limits, which must agree with those of its vector.
    QCOMPARE(curve->min(), min);
    QCOMPARE(curve->max(), max);
    PdmuUndoManager::instance()->pushCommand(macro);
}

void TestImportTextFileRunner::wellNotLoaded()
{
    auto *macro = new PdmuUndoCommand(QStringLiteral("import"));
    TextFileImportRunner runner(m_dm.get(), m_project);
    TextFileImportOptions options;
    // Only b.csv gets a well. The file a.csv has no entry, so it must be listed as failed, by name
    // without folder, while b.csv is still imported.
    options.wellByFile.insert(QStringLiteral("/d/b.csv"), QStringLiteral("W"));
    const QList<SpsConvertedContent> contents{tstContent(QStringLiteral("a.csv"), {QStringLiteral("GR:n=1")}),
                                              tstContent(QStringLiteral("b.csv"), {QStringLiteral("GR:n=1")})};
    const QList<PdmSharedCurveGroup> groups =
        runner.run(contents, {QStringLiteral("/d/a.csv"), QStringLiteral("/d/b.csv")}, options, macro);
    QCOMPARE(runner.failedFiles(), QStringList{"a.csv"});
    QCOMPARE(groups.size(), 1);
    QString error;
    QVERIFY(m_project->wellByName(QStringLiteral("W"), &error));
    PdmuUndoManager::instance()->pushCommand(macro);
}

// Two files of one name from two folders go to their own wells; one undo gives the project
// back, existing wells included, and redo the import.
void TestImportTextFileRunner::undoRedo()
{
    addWell(QStringLiteral("OLD"), {QStringLiteral("Grupo03")});
    // Taken after the setup step, so it includes OLD with Grupo03. The later snapshots use the
    // same flag, otherwise they could not be compared with this one.
    const QStringList before = pdmuSnapshot(m_dm.get(), m_project, false);
    auto *macro = new PdmuUndoCommand(QStringLiteral("import"));
    TextFileImportRunner runner(m_dm.get(), m_project);
    TextFileImportOptions options;
    // The file name is the same in both entries, so only the full path tells the wells apart. OLD
    // goes from one group to two, and NEW is created with one.
    options.wellByFile.insert(QStringLiteral("/a/poco.csv"), QStringLiteral("OLD"));
    options.wellByFile.insert(QStringLiteral("/b/poco.csv"), QStringLiteral("NEW"));
    const SpsConvertedContent content =
        tstContent(QStringLiteral("poco.csv"), {QStringLiteral("DEPT:i=1;2"), QStringLiteral("GR:n=3;4")});
    runner.run({content, content}, {QStringLiteral("/a/poco.csv"), QStringLiteral("/b/poco.csv")}, options, macro);
    QString error;
    QCOMPARE(m_project->wellByName(QStringLiteral("OLD"), &error)->curveGroups().size(), 2);
    QCOMPARE(m_project->wellByName(QStringLiteral("NEW"), &error)->curveGroups().size(), 1);
    PdmuUndoManager *undo = PdmuUndoManager::instance();
    undo->pushCommand(macro);
    const QStringList imported = pdmuSnapshot(m_dm.get(), m_project, false);
    // Without this check, an import that changed nothing would pass the undo and redo comparisons
    // below.
    QVERIFY(imported != before);
    // A single undo has to take back both files, as both runs of changes hang on one macro. The
    // setup step lies beneath it on the stack and stays.
    undo->undoStack()->undo();
    QCOMPARE(pdmuSnapshot(m_dm.get(), m_project, false), before);
    undo->undoStack()->redo();
    QCOMPARE(pdmuSnapshot(m_dm.get(), m_project, false), imported);
}

void TestImportTextFileRunner::cancel_data()
{
    QTest::addColumn<int>("stopAt");
    // With 1 the first file has already been imported when the stop comes. With 2 both have, and
    // the run must still count as cancelled.
    QTest::newRow("before the second file") << 1;
    QTest::newRow("after the last file") << 2;
}

// A stop asked by the progress: undoing the command gives the project and the registry back.
void TestImportTextFileRunner::cancel()
{
    QFETCH(int, stopAt);
    addWell(QStringLiteral("OLD"), {QStringLiteral("Grupo01")});
    const QStringList before = pdmuSnapshot(m_dm.get(), m_project, true);
    auto *macro = new PdmuUndoCommand(QStringLiteral("import"));
    TextFileImportRunner runner(m_dm.get(), m_project);
    TextFileImportOptions options;
    options.wellByFile.insert(QStringLiteral("/a/x.csv"), QStringLiteral("OLD"));
    options.wellByFile.insert(QStringLiteral("/b/x.csv"), QStringLiteral("NEW"));
    QList<int> calls;
    options.progress = [&](int done, int total) {
        calls << done;
        // Returning false asks for the stop. The total is part of the condition, so a total other
        // than two stops the run early.
        return total == 2 && done < stopAt;
    };
    const SpsConvertedContent content = tstContent(QStringLiteral("x.csv"), {QStringLiteral("GR:n=3;4")});
    QVERIFY(runner.run({content, content}, {QStringLiteral("/a/x.csv"), QStringLiteral("/b/x.csv")}, options, macro)
                .isEmpty());
    QVERIFY(runner.cancelled());
    // The call that asked for the stop must be the last one, so no further progress is told after
    // it.
    QCOMPARE(calls.last(), stopAt);
    // The macro was not pushed, so the test owns it: it undoes the changes by hand and then
    // deletes it. Deleting alone would leave the first file's changes in the project.
    macro->undo();
    delete macro;
    QCOMPARE(pdmuSnapshot(m_dm.get(), m_project, true), before);
}

// The values a lithology mapping does not know are told by the wizard once its progress box is
// closed, not during the run (the box was painted over the warning).
void TestImportTextFileRunner::lithologyToldAfterTheRun()
{
    QStringList warned;
    ImportUtils::setWarningSink([&warned](const QString &title, const QString &text) { warned << title + '|' + text; });
    // The sink is global and writes to a local list. QVERIFY and QCOMPARE leave the function on
    // failure, so a guard puts the default back on each way out, before warned is destroyed.
    const auto restore = qScopeGuard([] { ImportUtils::setWarningSink(ImportUtils::WarningSink()); });
    LithologyManager lithology(m_dm.get());
    lithology.setMapping(QStringLiteral("map"), {{QStringLiteral("SS"), 10}});
    TextFileImportRunner runner(m_dm.get(), m_project, &lithology);
    TextFileImportOptions options;
    options.wellByFile.insert(QStringLiteral("/d/lito.csv"), QStringLiteral("Poço 1"));
    options.useSemanticTable = true;
    // One entry per column, in column order: none for the index TOPO, the lithology semantic for
    // LITO.
    options.semantics = {PdmSharedSemantic(), m_dm->semanticManager()->semanticByTag(lithologyExternalDataTag())};
    QVERIFY(options.semantics.last());
    options.lithologyMapping = QStringLiteral("map");
    int progressCalls = 0;
    options.progress = [&](int, int) {
        ++progressCalls;
        // Nothing told while the progress box may show.
        return warned.isEmpty();
    };
    auto *macro = new PdmuUndoCommand(QStringLiteral("import"));
    const QList<PdmSharedCurveGroup> groups = runner.run(
        {tstContent(QStringLiteral("lito.csv"),
                    {QStringLiteral("TOPO:i=1000/1010;1010/1020;1020/1030"), QString::fromUtf8("LITO:t=SS;Arenito;Arenito")})},
        {QStringLiteral("/d/lito.csv")}, options, macro);
    PdmuUndoManager::instance()->pushCommand(macro);
    QVERIFY(!runner.cancelled());
    QCOMPARE(groups.size(), 1);
    QVERIFY(progressCalls > 0);
    QCOMPARE(warned, QStringList());
    // The mapping knows only SS, so Arenito is reported. It fills two rows but is named once.
    QCOMPARE(runner.lithologyReports(),
             QStringList{QString::fromUtf8("O mapeamento 'map' não conhece os valores da curva 'LITO' abaixo, importados "
                                           "como a litologia padrão:\nArenito")});
}

QTEST_MAIN(TestImportTextFileRunner)
#include "tst_importTextFileRunner.moc"
