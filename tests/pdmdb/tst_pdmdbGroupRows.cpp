/*
 * Builds undo macros by hand, pushes them through the undo manager and compares the saved project,
 * as lines of text, with what it held before. The fixture is written and read back once; then each
 * data row opens a fresh copy, finds its group, lets buildRoad fill a macro and pushes it. A
 * refused push must leave both the stack and the file unchanged, while an accepted one is also
 * undone and redone with a save after each step. The undo manager is shared by the whole process,
 * so it is emptied before each row.
 */
#include "pdmdbScriptRun.h"
#include "pdmuRowCommands.h"

#include "pdmuAddCommands.h"
#include "pdmuCurveCommands.h"
#include "pdmuCurveGroupCommands.h"
#include "pdmuDataCommands.h"

#include <QTemporaryDir>
#include <QTest>

#include <tuple>

// The application's commands that replace a whole vector of a stored group (a curve's values,
// an index's values or rows) or add a curve to it, built by hand as the table editors, the
// combination and the add-curve dialogs build them: a step that leaves the group's vectors of
// different lengths is refused as a whole and the project stays as it was; a step that changes
// every vector together is taken, and undo, redo, the save and both reopens agree.
class TestPdmDbGroupRows : public QObject
{
    Q_OBJECT

private slots:
    // If a check fails here, Qt Test runs none of the test functions, so they can rely on the
    // fixture being there.
    void initTestCase()
    {
        QString error;
        QVERIFY2(pdmdbTestInitUnits(error), qPrintable(error));
        // The same bytes read back again and again: read once (see pdmdbScriptReadBack).
        pdmdbScriptReadBackKeeps() = true;
        QVERIFY(m_dir.isValid());
        m_fixture = m_dir.filePath(QStringLiteral("fixture.zdb"));
        QVERIFY2(pdmdbScriptFixture(m_fixture, &error), qPrintable(error));
        // The fixture as it reads back, once: every row copies it and none writes it.
        m_fixtureLines = pdmdbScriptReadBack(m_fixture, false, &error);
        QVERIFY2(!m_fixtureLines.isEmpty(), qPrintable(error));
    }

    void cleanupTestCase() { PdmuUndoManager::destroyInstance(); }

    // Qt Test calls this before each data row, not just once per function, which is what lets the
    // test expect exactly 0 or 1 entries on the stack.
    void init() { PdmuUndoManager::instance()->clear(); }

    // Crosses 20 roads, 12 refused and 8 accepted, with two ways of opening the project, which
    // makes 40 rows.
    void wholeVectorCommands_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("lazy");
        // The road text is more than a label: buildRoad picks the commands by whole texts and by
        // words in them such as "alone", "longer" or "applied when built". Rewording an entry can
        // therefore change or lose its commands.
        const QList<std::tuple<const char *, const char *, bool>> roads = {
            {"numeric curve longer", "run1", true},
            {"numeric curve shorter", "run1", true},
            {"text curve longer", "run1", true},
            {"multiple curve's second dimension shorter", "run1", true},
            {"numeric index longer alone", "run1", true},
            {"numeric index shorter alone, applied when built", "run1", true},
            {"interval index shorter alone", "tops", true},
            {"sequential index longer alone", "MarkerData", true},
            {"sequential index longer alone, applied when built", "MarkerData", true},
            {"index and all but one curve longer", "run1", true},
            {"new curve of another length", "run1", true},
            {"curve made text of another length", "run1", true},
            {"numeric curve of the same length", "run1", false},
            {"numeric index and every curve longer", "run1", false},
            {"numeric index and every curve shorter, applied when built", "run1", false},
            {"interval index and every curve longer", "tops", false},
            {"sequential index and every curve longer", "MarkerData", false},
            {"new curve empty, then filled to the group's rows", "run1", false},
            {"new curve of the group's rows", "tops", false},
            {"curve made text of the group's rows", "MarkerData", false}};
        for (const auto &[road, group, refused] : roads) {
            // Lazy opening leaves the vectors on file until they are asked for, so the length
            // check must also hold for data that was not in memory when the step was pushed.
            for (bool lazy : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(road), lazy ? "lazy" : "eager")))
                    << QString::fromLatin1(road) << QString::fromLatin1(group) << refused << lazy;
        }
    }

    // One road from push to redo. The early return for refused roads means that undo and redo are
    // only tried where a command is on the stack.
    void wholeVectorCommands()
    {
        QFETCH(QString, road);
        QFETCH(QString, group);
        QFETCH(bool, refused);
        QFETCH(bool, lazy);
        QString error;
        const QStringList before = m_fixtureLines;
        QVERIFY2(!before.isEmpty(), qPrintable(error));
        PdmdbScriptSession s;
        // The session works on a copy under a fixed name; the fixture itself is only a source, so
        // what one row saves cannot reach the next.
        QVERIFY2(s.open(m_fixture, m_dir.filePath(QStringLiteral("rows.zdb")), lazy, &error), qPrintable(error));
        const PdmSharedCurveGroup target = findGroup(s, group);
        QVERIFY(target);
        PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
        auto *macro = new PdmuUndoCommand(QStringLiteral("Edição de grupo de curvas"));
        QVERIFY2(buildRoad(s, target, road, macro), qPrintable(road));
        QString refusal;
        const bool pushed = PdmuUndoManager::instance()->pushCommand(macro, &refusal);
        // Exactly one of the two must be true: a refused road that is pushed fails, and so does an
        // accepted one that is turned away.
        QVERIFY2(pushed != refused, qPrintable(refusal));
        // The message has to name the group; the spaces on both sides make it match as a whole
        // word, so "run1" is not found inside a longer name.
        if (refused)
            QVERIFY2(refusal.contains(QStringLiteral(" %1 ").arg(group)), qPrintable(refusal));
        // Loads what a lazy session still has on file, since comparing the lengths needs all the
        // vectors. An empty rowMismatch means they agree, and that must hold after a refusal too.
        QVERIFY2(target->loadData(&error), qPrintable(error));
        QVERIFY2(target->rowMismatch().isEmpty(), qPrintable(target->rowMismatch()));
        const QString stepFindings = s.findings();
        QVERIFY2(stepFindings.isEmpty(), qPrintable(stepFindings));
        // Saved after the step, after its undo and after its redo: the file, read back eagerly
        // and lazily, follows each as the model does.
        const QString reference = m_dir.filePath(QStringLiteral("rows-whole.zdb"));
        // The state right after the push: for a refused road it must equal the fixture, for an
        // accepted one it is what redo has to bring back.
        const QStringList now = s.saveAndReadBack(reference, &error);
        QVERIFY2(!now.isEmpty(), qPrintable(error));
        if (refused) {
            QCOMPARE(stack->count(), 0);
            QVERIFY2(now == before, qPrintable(pdmdbScriptDiff(now, before)));
            return;
        }
        // However many commands the macro has as children, the user sees one step, so a single
        // undo takes all of it back.
        QCOMPARE(stack->count(), 1);
        // Guards against a road that is accepted but does nothing, which would make the undo and
        // redo comparisons below pass without proving anything.
        QVERIFY(now != before);
        stack->undo();
        const QString undoneFindings = s.findings();
        QVERIFY2(undoneFindings.isEmpty(), qPrintable(undoneFindings));
        QStringList stored = s.saveAndReadBack(reference, &error);
        QVERIFY2(stored == before, qPrintable(error + pdmdbScriptDiff(stored, before)));
        stack->redo();
        QVERIFY2(target->rowMismatch().isEmpty(), qPrintable(target->rowMismatch()));
        const QString redoneFindings = s.findings();
        QVERIFY2(redoneFindings.isEmpty(), qPrintable(redoneFindings));
        stored = s.saveAndReadBack(reference, &error);
        QVERIFY2(stored == now, qPrintable(error + pdmdbScriptDiff(stored, now)));
    }

private:
    // Read in place, as a window reads them: a handle loads into its owner's list, which a
    // detached copy would not.
    static PdmSharedCurveGroup findGroup(PdmdbScriptSession &s, const QString &name)
    {
        // Both lists are kept in locals because the loop below takes their addresses. The well
        // list comes from the first well, so the fixture must have at least one.
        const QList<PdmCurveGroupHandle> projectGroups = s.project->curveGroups();
        const QList<PdmCurveGroupHandle> wellGroups = s.project->wells().constFirst().data()->curveGroups();
        // Project groups are searched first, so they win if a well group has the same name.
        for (const QList<PdmCurveGroupHandle> *list : {&projectGroups, &wellGroups}) {
            for (const PdmCurveGroupHandle &handle : *list) {
                if (handle.data() && handle.data()->name() == name)
                    return handle.data();
            }
        }
        // A null pointer tells the caller that the name was not found, and the test stops there.
        return PdmSharedCurveGroup();
    }

    // The commands of a road, children of macro between the group's update-block commands;
    // only what a road reads is loaded (a lazily opened group keeps the rest on file).
    static bool buildRoad(PdmdbScriptSession &s, const PdmSharedCurveGroup &group, const QString &road,
                          PdmuUndoCommand *macro)
    {
        // The index gives the reference length; the sizes below are this number plus or minus a
        // few rows.
        const int rows = group->index()->numValues();
        const bool applyNow = road.endsWith(QLatin1String("applied when built"));
        // The macro is passed as parent and takes the command in, so the result of new is not
        // kept. Children run in the order they are built, so this one has to come first and the
        // matching end command last.
        new PdmuBeginCGUpdateCommand(group, macro, false);
        // Replaces the values of a numeric curve by a vector of the given size. The first value
        // becomes 7.5 so that the road keeping the length still changes the file; size must be at
        // least 1 for that.
        const auto numericCurve = [&](int size) {
            PdmNumericCurve *curve = pdmuTstNumeric(group);
            curve->loadData();
            PdmNumericVector values = pdmuTstResized(*curve->dataHandle().data()->vector(), size);
            values.replace(0, 7.5);
            new PdmuUpdNumDataCommand(curve->dataHandle().data(), values, macro);
        };
        // Adds a curve of size values, all 2.5, and returns the bare pointer. The shared pointer
        // made here ends with the lambda, so the result can be used only while something else
        // still holds the curve.
        const auto newCurve = [&](int size) {
            auto *raw = new PdmNumericCurve(QStringLiteral("novo"), s.dm.get());
            const PdmSharedCurve curve = s.dm->createShared<PdmCurve>(raw);
            curve->loadData();
            raw->setData(QVector<double>(size, 2.5));
            new PdmuAddCurveCommand(s.dm.get(), group, curve, macro);
            return raw;
        };
        if (road == QLatin1String("numeric curve longer")) {
            numericCurve(rows + 1);
        } else if (road == QLatin1String("numeric curve shorter")) {
            numericCurve(rows - 1);
        } else if (road == QLatin1String("numeric curve of the same length")) {
            numericCurve(rows);
        } else if (road == QLatin1String("text curve longer")) {
            pdmuTstText(group)->loadData();
            const PdmSharedTextData data = pdmuTstText(group)->dataHandle().data();
            new PdmuUpdTextDataCommand(data, pdmuTstResized(*data->vector(), rows + 1), macro);
        } else if (road == QLatin1String("multiple curve's second dimension shorter")) {
            pdmuTstMultiple(group)->loadData();
            // Handle 1 is the second dimension; the first keeps its length, so the curve disagrees
            // with itself as well as with the index.
            const PdmSharedNumericData data = pdmuTstMultiple(group)->dataHandle(1).data();
            new PdmuUpdNumDataCommand(data, pdmuTstResized(*data->vector(), rows - 1), macro);
        } else if (road.contains(QLatin1String("index")) && road.contains(QLatin1String("alone"))) {
            // Serves the five roads that change the index and no curve: with 10 rows the new size
            // is 12 or 8. "All but one" does not contain "alone", so that road goes on to the next
            // branch.
            pdmuTstIndexRowCommand(group, road.contains(QLatin1String("longer")) ? rows + 2 : rows - 2, macro, applyNow);
        } else if (road == QLatin1String("index and all but one curve longer")) {
            QString error;
            if (!group->loadData(&error))
                return false;
            // Index and curves go to rows + 1 while curve b stays at rows; a single curve left
            // behind is enough for a refusal.
            pdmuTstIndexRowCommand(group, rows + 1, macro, false);
            pdmuTstCurveRowCommands(group, rows + 1, macro, QStringLiteral("b"));
        } else if (road.contains(QLatin1String("index and every curve"))) {
            QString error;
            if (!group->loadData(&error))
                return false;
            // One size for the index and all curves, for instance 10 rows becoming 13 or 7, so the
            // lengths agree again once the last command has run, though not in between.
            const int size = road.contains(QLatin1String("longer")) ? rows + 3 : rows - 3;
            pdmuTstIndexRowCommand(group, size, macro, applyNow);
            pdmuTstCurveRowCommands(group, size, macro);
        } else if (road.startsWith(QLatin1String("curve made text"))) {
            // As the curve properties convert it: a text curve of the same name in its place.
            auto *raw = new PdmTextCurve(QStringLiteral("b"), s.dm.get());
            const PdmSharedCurve text = s.dm->createShared<PdmCurve>(raw);
            text->loadData();
            // Tells the two roads apart by their last word: "rows" gives the group's length, the
            // other ending gives one value too many.
            raw->setData(QVector<QString>(road.endsWith(QLatin1String("rows")) ? rows : rows + 1, QStringLiteral("x")));
            new PdmuUpdCurveTypeCommand(s.dm.get(), group->curve(QStringLiteral("b")), text, macro);
        } else if (road == QLatin1String("new curve of another length")) {
            newCurve(rows + 4);
        } else if (road == QLatin1String("new curve of the group's rows")) {
            newCurve(rows);
        } else if (road == QLatin1String("new curve empty, then filled to the group's rows")) {
            // The add command brings in an empty curve and the next one fills it, so the group is
            // uneven between the two. The road is accepted, which shows that lengths are judged
            // after the whole macro and not after each command.
            PdmNumericCurve *curve = newCurve(0);
            const PdmSharedNumericData data = curve->dataHandle().data();
            new PdmuUpdNumDataCommand(data, pdmuTstResized(*data->vector(), rows), macro);
        } else {
            // An unknown road fails the test instead of pushing an empty macro.
            return false;
        }
        new PdmuEndCGUpdateCommand(group, macro, false);
        return true;
    }

    QTemporaryDir m_dir;
    // Path of the project that each row copies; written once in initTestCase.
    QString m_fixture;
    // The fixture read back as text, the state that refused and undone steps are compared with.
    QStringList m_fixtureLines;
};

// Unlike the guiless variant, this creates a GUI or widgets application, depending on the Qt
// modules linked.
QTEST_MAIN(TestPdmDbGroupRows)
#include "tst_pdmdbGroupRows.moc"
