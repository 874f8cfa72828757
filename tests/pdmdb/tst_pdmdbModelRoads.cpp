/*
 * Drives a project file through the changes that Lua scripts and the application's undo commands
 * can make, and checks after the steps that model, file and change flags agree. A fixture project
 * is written once; the data rows open copies of it in a PdmdbScriptSession, eagerly or lazily, run
 * a script or push a command, then save, undo and redo. Three checks recur: findings(), which is
 * empty when validation has nothing to report, a read-back of the file as text lines, and a
 * snapshot of the model in memory. The rows share one undo manager, emptied before every test row,
 * so stack counts and undo loops concern the current row alone.
 */
#include "pdmdbScriptRun.h"

#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "semanticCatalogueFixture.h"

#include "pdmuAttributeCommands.h"
#include "pdmuAttributeGroupCommands.h"
#include "pdmuCurveGroupCommands.h"
#include "pdmuDataCommands.h"
#include "pdmuOriginControl.h"
#include "pdmuDeleteCommands.h"
#include "pdmuSectionCommands.h"
#include "pdmuSemanticCommands.h"
#include "pdmuSnapshot.h"
#include "pdmuUpdGeneralPropertiesCommand.h"
#include "pdmuWellCommands.h"
#include "pdmuZoneCommands.h"

#include <QMap>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <array>

// Roads through the model that scripts and the application's commands take on a project file:
// numbers of every kind handed to the model's setters, and section vertices following wells
// read lazily.
class TestPdmDbModelRoads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Units come before the fixture, whose values are built with them; a failure here stops
        // the whole class, as nothing later could be trusted to mean what it says.
        QString error;
        QVERIFY2(pdmdbTestInitUnits(error), qPrintable(error));
        // The same bytes read back again and again: read once (see pdmdbScriptReadBack).
        pdmdbScriptReadBackKeeps() = true;
        // The reset comes before the sink is installed, so the sink belongs to the library state
        // that the scripts then run in.
        pdmLuaLibReset();
        // Script warnings are collected in m_warnings instead of being shown, so that a row can
        // require that there were none. The sink captures this object, which is why
        // cleanupTestCase replaces it.
        pdmLuaSetWarningSink([this](const QString &title, const QString &text, const QString &) {
            m_warnings << title + QStringLiteral(": ") + text;
        });
        QVERIFY(m_dir.isValid());
        m_fixture = m_dir.filePath(QStringLiteral("fixture.zdb"));
        QVERIFY2(pdmdbScriptFixture(m_fixture, &error), qPrintable(error));
        // The fixture as it reads back, once: every road copies it and none writes it.
        m_fixtureLines = pdmdbScriptReadBack(m_fixture, false, &error);
        // Empty lines mean that the read-back failed. Stopping here keeps the later rows from
        // comparing against an empty reference.
        QVERIFY2(!m_fixtureLines.isEmpty(), qPrintable(error));
    }

    void cleanupTestCase()
    {
        // An empty sink takes the place of the one that captured this object, so no warning can
        // reach it after it is gone.
        pdmLuaSetWarningSink(PdmLuaWarningSink());
        PdmuUndoManager::destroyInstance();
    }

    // QTest calls this before every data row, not just once per test function.
    void init()
    {
        m_warnings.clear();
        // Commands left by the row before belong to a session that has ended. Clearing them also
        // gives the rows that check count() and those that undo until canUndo() is false a stack
        // starting at zero.
        PdmuUndoManager::instance()->clear();
    }

    // Every number a script hands the model, NaN, an infinity or a denormal among them: the
    // call is refused with a message naming the value and leaves the model as it was, or the
    // model keeps what it took, and a save reads back, eagerly and lazily, as exactly that.
    void nonFiniteNumbers_data()
    {
        // The row's call is Lua text with the number already in it, and the probe is a Lua
        // expression that reads the same field. The value's name serves the check of the error
        // message.
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("probe");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("lazy");
        // %1 the value; the probe reads back what the call set.
        const QList<std::array<QString, 3>> setters = {
            {"well's x", "project:well(1):setCoord(%1, 7399000, 'UTM 23S')", "select(1, project:well(1):coord())"},
            {"well's y", "project:well(1):setCoord(500000, %1)", "select(2, project:well(1):coord())"},
            {"well without section's x", "project:well(3):setCoord(%1, 7399000)", "select(1, project:well(3):coord())"},
            {"zone's first limit", "project:well(1):zone(1):setLimits(%1, 2010)", "select(1, project:well(1):zone(1):limits())"},
            {"zone's last limit", "project:well(1):zone(1):setLimits(-1, %1)", "select(2, project:well(1):zone(1):limits())"},
            {"attribute's value", "project:well(1):attributeGroup('petro'):attribute('rw'):setValue(%1)",
             "project:well(1):attributeGroup('petro'):attribute('rw'):value()"},
            {"attribute's value in a unit", "project:well(1):attributeGroup('petro'):attribute('rw'):setValue(%1, 'm')",
             "project:well(1):attributeGroup('petro'):attribute('rw'):value()"},
            {"new attribute's value",
             "project:well(1):attributeGroup('petro'):addAttribute(createAttribute('q', %1))",
             "project:well(1):attributeGroup('petro'):attribute('q'):value()"},
            {"object attribute", "project:well(1):setAttribute('rotaryTable', %1)",
             "project:well(1):attribute('rotaryTable')"},
            {"curve's NA value", "project:well(1):curveGroup('run1'):curve('b'):setNaValue(%1)",
             "project:well(1):curveGroup('run1'):curve('b'):naValue()"},
            {"curve value", "project:well(1):curveGroup('run1'):curve('b'):replace(2, %1)",
             "project:well(1):curveGroup('run1'):curve('b'):at(2)"},
            {"multiple curve value", "project:well(1):curveGroup('run1'):curve('c'):replace(2, 1, %1)",
             "project:well(1):curveGroup('run1'):curve('c'):at(2, 1)"},
            {"index value", "project:well(1):curveGroup('run1'):index():replace(6, %1)",
             "project:well(1):curveGroup('run1'):index():at(6)"},
            {"number of points", "project:curveGroup('MarkerData'):index():setNumPoints(%1)",
             "project:curveGroup('MarkerData'):index():size()"},
        };
        // Values a setter refuses by its own rules, or that leave what the validation finds: the
        // index's last value below the others, a sequential index of no points under its curves.
        const QSet<QString> skipped = {"index value, -inf", "index value, denormal", "number of points, denormal"};
        // The first part names the row, the second is the Lua expression put in for %1. Lua's
        // division of floats gives NaN for 0/0 and infinities for 1/0 and -1/0 without an error,
        // so the number reaches the setter.
        const QList<std::pair<const char *, const char *>> values = {
            {"NaN", "0/0"}, {"+inf", "1/0"}, {"-inf", "-1/0"}, {"denormal", "4.9e-324"}};
        // Fourteen setters with four values make 56 pairs; three are skipped and the rest run
        // eagerly and lazily, which gives 106 rows.
        for (const auto &setter : setters) {
            for (const auto &value : values) {
                // The key is the setter's name, a comma and a space, then the value's name, as in
                // "index value, -inf". An entry of the skip list has to be spelled exactly so, or
                // its row runs after all.
                if (skipped.contains(setter[0] + QStringLiteral(", ") + QLatin1String(value.first)))
                    continue;
                for (bool lazy : {false, true}) {
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3")
                                                 .arg(setter[0], QLatin1String(value.first),
                                                      lazy ? QStringLiteral("lazy") : QStringLiteral("eager"))))
                        << setter[1].arg(QLatin1String(value.second)) << setter[2] << QString::fromLatin1(value.first)
                        << lazy;
                }
            }
        }
    }

    // Both outcomes are allowed, refusal and acceptance, and the row follows the one that
    // happened. What is fixed is that the value probed after the call is the value every later
    // reading of the file has to give.
    void nonFiniteNumbers()
    {
        QFETCH(QString, call);
        QFETCH(QString, probe);
        QFETCH(QString, value);
        QFETCH(bool, lazy);
        // The value as text, every NaN alike, doubles to the last digit.
        const QString read = QStringLiteral(
            "(function(v) if type(v) ~= 'number' then return tostring(v) elseif v ~= v then return 'nan' end "
            "return string.format('%.17g', v) end)(%1)").arg(probe);
        PdmdbScriptSession s;
        QString error;
        QVERIFY2(s.open(m_fixture, m_dir.filePath(QStringLiteral("finite.zdb")), lazy, &error), qPrintable(error));
        // The probe runs inside a small Lua function that answers 'nan' when v ~= v, true of NaN
        // alone, because a printed NaN may carry a sign. Numbers use 17 digits, so two equal texts
        // mean the same double.
        const QString before = pdmdbScriptProbe(s, read);
        // Only the eager rows compare whole snapshots of the model; the lazy ones rely on the
        // probe, the findings and the file.
        const QStringList memoryBefore = lazy ? QStringList() : pdmuSnapshot(s.dm.get(), s.project);
        // The error text is empty when the script ran to its end, and that is what the branches
        // below test.
        const QString runError = s.run(call);
        const QString after = pdmdbScriptProbe(s, read);
        if (!runError.isEmpty()) {
            // Refused: the message names the value, and nothing changed.
            const QString shown = value == QLatin1String("NaN") ? QStringLiteral("nan")
                                  : value == QLatin1String("+inf") ? QStringLiteral("inf")
                                  : value == QLatin1String("-inf") ? QStringLiteral("-inf") : QStringLiteral("e-324");
            // For the denormal only the end "e-324" is looked for, so the number of digits the
            // message prints does not matter.
            QVERIFY2(runError.contains(shown), qPrintable(runError));
            QCOMPARE(after, before);
            // A refused call must not leave a step that the user could undo; init emptied the
            // stack, so the count has to be 0.
            QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
            if (!lazy)
                QVERIFY2(pdmuSnapshot(s.dm.get(), s.project) == memoryBefore, "the refused call changed the model");
        }
        QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join(QLatin1Char('\n'))));
        const QString findings = s.findings();
        QVERIFY2(findings.isEmpty(), qPrintable(findings));
        // Writes the change and gives back the lines of the stored project, empty on failure. They
        // come in sorted order, which is why the model's own lines are sorted before the
        // comparison below.
        const QStringList stored = s.saveAndReadBack(m_dir.filePath(QStringLiteral("finite-whole.zdb")), &error);
        QVERIFY2(!stored.isEmpty(), qPrintable(error));
        if (!lazy) {
            const QStringList memory = storedState(s.dm.get(), s.project);
            QStringList sorted = memory;
            std::sort(sorted.begin(), sorted.end());
            QVERIFY2(sorted == stored, qPrintable(pdmdbScriptDiff(stored, sorted)));
        }
        // Both ways of reading are tried whichever way the row itself was opened. The session
        // lives inside the loop, so the first has closed its copy before the second opens the same
        // path.
        for (bool lazyRead : {false, true}) {
            PdmdbScriptSession reopened;
            QVERIFY2(reopened.open(s.file, m_dir.filePath(QStringLiteral("finite-read.zdb")), lazyRead, &error),
                     qPrintable(error));
            QCOMPARE(pdmdbScriptProbe(reopened, read), after);
            const QString reopenedFindings = reopened.findings();
            QVERIFY2(reopenedFindings.isEmpty(), qPrintable(reopenedFindings));
        }
        // Undone, the model and the file are as before.
        if (runError.isEmpty()) {
            // Reached only when the call was accepted, since a refused one left no step. The undo
            // comes after a save, so the old value has to be marked as changed again to get back
            // into the file.
            PdmuUndoManager::instance()->undoStack()->undo();
            QCOMPARE(pdmdbScriptProbe(s, read), before);
            QVERIFY2(!s.saveAndReadBack(m_dir.filePath(QStringLiteral("finite-whole.zdb")), &error).isEmpty(),
                     qPrintable(error));
            const QString undoneFindings = s.findings();
            QVERIFY2(undoneFindings.isEmpty(), qPrintable(undoneFindings));
        }
    }

    // A section's vertices follow their wells as the application moves and renames them, on a
    // project read lazily as on one read whole: in memory (what the window shows and the
    // validation checks) as in the file.
    void vertexFollowsItsWell_data()
    {
        // A road is a list of steps separated by a comma and a space, and doubles as the row's
        // name. The numbers count wells from 1. Every road has a "read" somewhere, because the
        // checks at the end use the section that this step fetches.
        QTest::addColumn<bool>("lazy");
        QTest::addColumn<QString>("road");
        const QStringList roads = {"read, rename 1, move 2", "read, move 2", "read, rename 2, move 2",
                                   "read, rename 1, save, move 2", "read, move 1, rename 2, move 2",
                                   "rename 1, read, move 2", "rename 1, move 2, read", "move 2, read, rename 1, move 2",
                                   "rename 2, read, move 1, move 2", "read, script rename 1, script move 2",
                                   "script rename 1, read, script move 2", "read, script move 2",
                                   "read, script rename 2, script move 2", "script rename 1, script move 2, read",
                                   "read, script rename 1, move 2", "read, rename 1, script move 2",
                                   "read, peek 2, move 2", "read, peek 2, rename 1, move 2", "peek 2, read, move 2",
                                   "read, peek 2, script move 2", "read, peek 2, peek 2, move 2, move 2"};
        for (const QString &road : roads) {
            for (bool lazy : {false, true})
                QTest::newRow(qPrintable(road + (lazy ? QStringLiteral(", lazy") : QStringLiteral(", eager"))))
                    << lazy << road;
        }
    }

    // Builds a file with two vertices on wells, plays the road's steps on it, and then compares
    // the vertices with their wells twice: after the last step and after everything has been
    // undone.
    void vertexFollowsItsWell()
    {
        QFETCH(bool, lazy);
        QFETCH(QString, road);
        QString error;
        // The fixture with a second vertex, on 9-XYZ-2.
        const QString file = m_dir.filePath(QStringLiteral("vertices.zdb"));
        {
            // A session of its own prepares the base file and is closed at the end of the block,
            // before the session under test copies that file.
            PdmdbScriptSession s;
            QVERIFY2(s.open(m_fixture, file + QStringLiteral(".base"), false, &error), qPrintable(error));
            const PdmSharedSection section = s.project->sections().first().data();
            // Inserting at vertexCount() appends, so the section's own vertices keep their places.
            QVERIFY(section->insertVertex(section->vertexCount(), s.project->wells().at(1), &error));
            QVERIFY2(s.db->save(false, error), qPrintable(error));
        }
        PdmdbScriptSession s;
        QVERIFY2(s.open(file + QStringLiteral(".base"), file, lazy, &error), qPrintable(error));
        // Stays null until the "read" step. The steps before it therefore move or rename wells
        // while this test has not asked for the section.
        PdmSharedSection section;
        // What the window shows, a copy of the section's list.
        PdmSectionVertexList shown;
        // Roads count from 1 and the list from 0, so "move 2" takes wells().at(1). The handle is
        // fetched anew at every step.
        const auto wellAt = [&](int n) { return s.project->wells().at(n - 1).data(); };
        PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
        // Grows by 1000 before each move, so two moves in one road go to 601000 and 602000 and the
        // second cannot pass for a leftover of the first.
        double x = 600000.0;
        for (const QString &step : road.split(QStringLiteral(", "))) {
            // Takes the last word of the step: "script rename 1" gives 1. For "read" and "save"
            // the conversion gives 0, which those steps do not use.
            const int n = step.section(QLatin1Char(' '), -1).toInt();
            if (step.startsWith(QLatin1String("script rename"))) {
                const QString runError = s.run(QStringLiteral("local w = project:well(%1) w:setName(w:name() .. '-novo')").arg(n));
                QVERIFY2(runError.isEmpty(), qPrintable(runError));
            } else if (step.startsWith(QLatin1String("script move"))) {
                x += 1000.0;
                // The position is written with one decimal, such as 601000.0. The default format
                // would keep six significant digits, too few once a coordinate needs more.
                const QString runError = s.run(QStringLiteral("project:well(%1):setCoord(%2, 7390000)").arg(n).arg(x, 0, 'f', 1));
                QVERIFY2(runError.isEmpty(), qPrintable(runError));
            } else if (step.startsWith(QLatin1String("rename"))) {
                const PdmSharedWell well = wellAt(n);
                // The step goes through the undo stack, not a direct setter call, so that the loop
                // at the end can take it back.
                stack->push(new PdmuUpdGeneralPropertiesCommand::SetName<PdmSharedWell>(
                    QStringLiteral("Renomear"), well->name() + QStringLiteral("-novo"), well));
            } else if (step.startsWith(QLatin1String("move"))) {
                x += 1000.0;
                stack->push(new PdmuUpdWellPropertiesCommand::SetPos(wellAt(n), x, 7390000.0));
            } else if (step.startsWith(QLatin1String("peek"))) {
                // Read through a copy of its handle and let go, as a name check over the wells
                // does: the project's handle does not hold what the copy read.
                const PdmWellHandle copy = PdmWellHandle(s.project->wells().at(n - 1));
                QVERIFY(copy.data());
            } else if (step == QLatin1String("read")) {
                // The window opens the section.
                section = s.project->sections().first().data();
                QVERIFY(section);
                shown = section->vertices();
                // On every vertexChanged the copy is taken again, as a window that repaints its
                // table would do.
                QObject::connect(section.data(), &PdmSection::vertexChanged, section.data(),
                                 [&shown, &section](const PdmSectionVertex &) { shown = section->vertices(); });
            } else {
                // Whatever is none of the words above counts as "save". It is an incremental save
                // in the middle of the road, after which the next move has to be noticed as a new
                // change.
                QVERIFY2(s.db->save(false, error), qPrintable(error));
            }
        }
        // Each vertex on a well read holds the well's position and name.
        int onWells = 0;
        for (const PdmSectionVertex &vertex : section->vertices()) {
            // Asks the data manager for the well by id and does not load it through the vertex's
            // handle: on a lazy project, loading here could itself bring the vertex up to date and
            // hide a stale one.
            const PdmSharedWell well = s.dm->object(vertex.well.id()).objectCast<PdmWell>();
            if (!well)
                continue;
            ++onWells;
            QCOMPARE(vertex.x, well->x());
            QCOMPARE(vertex.y, well->y());
            QCOMPARE(vertex.name, well->name());
        }
        // Guards the loop above, which would pass without comparing anything if no vertex had a
        // well in memory.
        QVERIFY(onWells > 0);
        const QString findings = s.findings();
        QVERIFY2(findings.isEmpty(), qPrintable(findings));
        QVERIFY2(!s.saveAndReadBack(m_dir.filePath(QStringLiteral("vertices-whole.zdb")), &error).isEmpty(),
                 qPrintable(error));
        // Undone, the vertices are back where they were.
        while (stack->canUndo())
            stack->undo();
        // After the undo the wells are back at their old place and name, and the vertices must
        // have followed them there too.
        for (const PdmSectionVertex &vertex : section->vertices()) {
            if (const PdmSharedWell well = s.dm->object(vertex.well.id()).objectCast<PdmWell>()) {
                QCOMPARE(vertex.x, well->x());
                QCOMPARE(vertex.name, well->name());
            }
        }
        const QString undoneFindings = s.findings();
        QVERIFY2(undoneFindings.isEmpty(), qPrintable(undoneFindings));
    }

    // A lazily read project written whole (a save as that writes the model into a new file, a
    // full save into its own file, the save after a failed save as), saved, or saved as by copy,
    // after an object left it: undo brings the object
    // back with what it holds that nobody had read (object-attribute groups of the object and of
    // what is below it), and every later save keeps it.
    void wholeWriteAfterUndoneRemoval_data()
    {
        // Fifteen removals with five ways of writing, 75 rows. The project is opened lazily in all
        // of them, because the point is data that nobody had read when its object was removed.
        QTest::addColumn<QString>("removal");
        QTest::addColumn<QString>("write");
        for (const char *removal : removals) {
            for (const char *write : {"new file", "own file", "saved", "failed save as", "copy"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(removal), QLatin1String(write))))
                    << QString::fromLatin1(removal) << QString::fromLatin1(write);
        }
    }

    // Removes an object, writes the project, undoes the removal and saves; the file must then hold
    // all that it held at the start. A second round of redo, save, undo and save repeats this with
    // the removal itself saved incrementally.
    void wholeWriteAfterUndoneRemoval()
    {
        QFETCH(QString, removal);
        QFETCH(QString, write);
        QString error;
        // The fixture with object-attribute groups on the first well and on what it holds, made
        // by the first row: the rows open copies of it.
        const QString base = m_dir.filePath(QStringLiteral("holders.zdb"));
        // An empty list means the base file is not built yet, so the first row to run builds it,
        // also when a single row is run by its name. If the read-back fails the list stays empty
        // and the next row tries again.
        if (m_holdersLines.isEmpty()) {
            {
                PdmdbScriptSession s;
                QVERIFY2(s.open(m_fixture, base, false, &error), qPrintable(error));
                const PdmSharedWell well = s.project->wells().first().data();
                const PdmSharedAttributeGroup group = well->attributeGroups().first().data();
                const PdmSharedCurveGroup curves = well->curveGroups().first().data();
                // The group nothing uses, as the application deletes one, with an attribute.
                const PdmSharedAttributeGroup extra = well->attributeGroups().at(1).data();
                // The new attribute gives the well's second attribute group something to lose when
                // that group is deleted.
                const PdmSharedAttribute kept = s.dm->createShared(new PdmAttribute(QStringLiteral("k"), 3.0, Unit()));
                extra->addAttribute(kept);
                // One owner of each kind along the tree: the well, its attribute groups, their
                // attributes, a curve group, a curve and a zone. Removing the well must bring all
                // of these back on undo, removing the zone just its own.
                const QList<PdmSharedObject> owners = {well,   group, group->attributes().first(), curves, curves->curves().first(),
                                                       extra, kept,  well->zones().first().data()};
                for (const PdmSharedObject &owner : owners) {
                    // A fresh holder for every owner, so no two of them share one and the loss of
                    // a single holder shows up in the comparison.
                    const PdmSharedBaseObject holder = s.dm->createShared(new PdmBaseObject());
                    holder->addObjectAttribute(QStringLiteral("cor"), QStringLiteral("azul"));
                    QVERIFY(owner->addObjectAttributeGroup(QStringLiteral("exibição"), PdmBaseObjectHandle(holder)));
                }
                // Origins of their own, chained, read with their objects.
                for (const PdmSharedObject &owner : {PdmSharedObject(curves->curves().first()), PdmSharedObject(kept)}) {
                    // The origin "geo" points to "importação" as its father. A read that stopped
                    // at the first link would lose the second.
                    const PdmSharedOrigin father = s.dm->createShared(new PdmOrigin());
                    father->setUser(QStringLiteral("importação"));
                    const PdmSharedOrigin origin = s.dm->createShared(new PdmOrigin());
                    origin->setUser(QStringLiteral("geo"));
                    origin->setFather(PdmHandle<PdmOrigin>(father));
                    owner->setOrigin(PdmHandle<PdmOrigin>(origin));
                }
                QVERIFY2(s.db->save(false, error), qPrintable(error));
            }
            // Done after the block, when the session that wrote the file has closed it.
            m_holdersLines = pdmdbScriptReadBack(base, false, &error);
        }
        const QStringList before = m_holdersLines;
        QVERIFY2(!before.isEmpty(), qPrintable(error));
        PdmdbScriptSession s;
        // Opened lazily on purpose: apart from what the removal itself reads, the holders and
        // origins are still in the file alone when their owner goes.
        QVERIFY2(s.open(base, m_dir.filePath(QStringLiteral("holders-open.zdb")), true, &error), qPrintable(error));
        PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
        const QString removed = pushRemoval(s, removal);
        QVERIFY2(removed.isEmpty(), qPrintable(removed));
        // The whole removal has to be one step on the stack; the single undo below relies on it.
        QCOMPARE(stack->count(), 1);
        if (write == QLatin1String("new file") || write == QLatin1String("failed save as") || write == QLatin1String("copy")) {
            // As the project storage saves as when the file cannot be copied, by copy, or one
            // whose last step failed (the current file then gets the whole model next).
            QVERIFY2(s.saveAs(m_dir.filePath(QStringLiteral("holders-as.zdb")), write == QLatin1String("copy"),
                              write == QLatin1String("failed save as"), &error),
                     qPrintable(error));
        } else {
            // True writes the whole model into the session's own file; "saved" passes false and
            // writes just the changes.
            QVERIFY2(s.db->save(write == QLatin1String("own file"), error), qPrintable(error));
        }
        // By now the file has been written without the object. The undo therefore has to supply
        // the parts that were not read before, and the next save has to write them.
        stack->undo();
        // Goes through the session's save, which also knows when a whole write is due, as after
        // the failed save as; calling the database directly would bypass that.
        QVERIFY2(s.save(&error), qPrintable(error));
        // Read through s.file, the session's current file, in case the save as moved the session
        // to another one.
        QStringList now = pdmdbScriptReadBack(s.file, false, &error);
        QVERIFY2(now == before, qPrintable(error + pdmdbScriptDiff(now, before)));
        // Second round. The removal is now saved on its own, and the undo after it has to restore
        // rows that an incremental save has just deleted.
        stack->redo();
        QVERIFY2(s.save(&error), qPrintable(error));
        stack->undo();
        QVERIFY2(s.save(&error), qPrintable(error));
        now = pdmdbScriptReadBack(s.file, false, &error);
        QVERIFY2(now == before, qPrintable(error + pdmdbScriptDiff(now, before)));
        const QString endFindings = s.findings();
        QVERIFY2(endFindings.isEmpty(), qPrintable(endFindings));
    }

    // A script that changes the number of values of one curve or index of a stored group (or
    // gives a group an index of another length): refused with a script error naming it, the
    // group's vectors keep one length, and the file reads back as the model, eagerly and lazily.
    void vectorLengthOfAStoredGroup_data()
    {
        // The second column is the name of the index or curve that the refusal has to mention;
        // "DEPT" and "b", for instance, belong to the group run1.
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("named");
        QTest::addColumn<bool>("lazy");
        const QString run1 = QStringLiteral("project:well(1):curveGroup('run1')");
        // Every entry holds the row's name, the script and the vector's name. In a script %1
        // stands for the expression that reaches run1. The first script would make the lengths
        // agree again with addRows, but is expected to stop at the insert before it.
        const QList<std::array<QString, 3>> scripts = {
            {"index insert, then rows added", "local g = %1 g:index():insert(2000) g:addRows(8, 1)", "DEPT"},
            {"index insert of NaN in the second well", "project:well(2):curveGroup(1):index():insert(0/0)", "DEPT"},
            {"index remove", "%1:index():remove(1)", "DEPT"},
            {"index appendValues", "%1:index():appendValues({3000})", "DEPT"},
            {"index's vector insert", "%1:index():data():insert(3000)", "DEPT"},
            {"curve insert", "%1:curve('b'):insert(5)", "b"},
            {"curve insert at a position", "%1:curve('b'):insert(2, 5)", "b"},
            {"curve appendValues", "%1:curve('b'):appendValues({1, 2})", "b"},
            {"curve remove", "%1:curve('b'):remove(1)", "b"},
            {"curve's vector remove", "%1:curve('b'):data():remove()", "b"},
            {"text curve insert", "%1:curve('a'):insert('x')", "a"},
            {"text curve remove", "%1:curve('a'):remove(2)", "a"},
            {"multiple curve's dimension insert", "%1:curve('c'):insert(1, 5)", "c"},
            {"multiple curve's dimension remove", "%1:curve('c'):remove(2)", "c"},
            {"sequential index's points", "project:curveGroup(1):index():setNumPoints(5)", "ROW"},
            // The steps before the refused one stay, as after any script error.
            {"new curve of a stored group, then its insert",
             "local c = createCurve('k', 'numeric') %1:addCurve(c) c:insert(1)", "k"},
            {"index of another length for a new group's curve",
             "local g = createCurveGroup('G') local c = createCurve('k', 'numeric') c:appendValues({1, 2, 3}) "
             "g:addCurve(c) local i = createIndex('I', 'numeric') i:insert(1) g:setIndex(i) project:well(1):addCurveGroup(g)",
             "I"}};
        // The scripts that name their group themselves have no %1 and are passed as they are,
        // since QString::arg warns when it finds no place marker.
        for (const auto &script : scripts) {
            for (bool lazy : {false, true})
                QTest::newRow(qPrintable(script[0] + (lazy ? QStringLiteral(", lazy") : QStringLiteral(", eager"))))
                    << (script[1].contains(QLatin1String("%1")) ? script[1].arg(run1) : script[1]) << script[2] << lazy;
        }
    }

    // The refusal alone is not enough: the row also needs a model without findings, a file that
    // can be saved and read and, for most scripts, the same stored lines as the fixture.
    void vectorLengthOfAStoredGroup()
    {
        QFETCH(QString, script);
        QFETCH(QString, named);
        QFETCH(bool, lazy);
        QString error;
        const QStringList before = m_fixtureLines;
        QVERIFY2(!before.isEmpty(), qPrintable(error));
        PdmdbScriptSession s;
        QVERIFY2(s.open(m_fixture, m_dir.filePath(QStringLiteral("lengths.zdb")), lazy, &error), qPrintable(error));
        const QString runError = s.run(script);
        // The spaces around the name make it a word of its own: a bare "b" would be found in
        // nearly any message. An empty error, meaning the script ran to its end, fails here as
        // well.
        QVERIFY2(runError.contains(QStringLiteral(" %1 ").arg(named)), qPrintable(QStringLiteral("the script ran: ") + runError));
        const QString runFindings = s.findings();
        QVERIFY2(runFindings.isEmpty(), qPrintable(runFindings));
        const QStringList stored = s.saveAndReadBack(m_dir.filePath(QStringLiteral("lengths-whole.zdb")), &error);
        QVERIFY2(!stored.isEmpty(), qPrintable(error));
        // The two scripts with addCurve make valid changes before the refused step, and those
        // changes stay. Their file rightly differs from the fixture, so only the other scripts are
        // held to it.
        if (!script.contains(QLatin1String("addCurve")))
            QVERIFY2(stored == before, qPrintable(pdmdbScriptDiff(stored, before)));
    }

    // A group whose vectors got different lengths on a road that bypassed the group: the save,
    // incremental or whole, refuses it naming the group and the vector, and the file is kept.
    void saveRefusesUnequalVectors_data()
    {
        // Four kinds of damage, each with an incremental and a whole save, eager and lazy: 16
        // rows.
        QTest::addColumn<QString>("changed");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<bool>("lazy");
        for (const char *changed : {"longer curve", "shorter curve", "longer index", "shorter index"}) {
            for (bool whole : {false, true}) {
                for (bool lazy : {false, true})
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3")
                                                 .arg(QLatin1String(changed), whole ? "whole" : "incremental",
                                                      lazy ? "lazy" : "eager")))
                        << QString::fromLatin1(changed) << whole << lazy;
            }
        }
    }

    // Changes a vector through its pointer, behind the group's back, and expects the save to be
    // the place where this is caught.
    void saveRefusesUnequalVectors()
    {
        QFETCH(QString, changed);
        QFETCH(bool, whole);
        QFETCH(bool, lazy);
        QString error;
        const QStringList before = m_fixtureLines;
        QVERIFY2(!before.isEmpty(), qPrintable(error));
        PdmdbScriptSession s;
        QVERIFY2(s.open(m_fixture, m_dir.filePath(QStringLiteral("unequal.zdb")), lazy, &error), qPrintable(error));
        const PdmSharedCurveGroup group = s.project->wells().first().data()->curveGroups().first().data();
        // On a lazy project the group's values may not be in memory yet, and the vectors changed
        // below have to be the loaded ones.
        QVERIFY2(group->loadData(&error), qPrintable(error));
        auto *index = qobject_cast<PdmNumericIndex *>(group->index().data());
        auto *curve = qobject_cast<PdmNumericCurve *>(group->curve(QStringLiteral("b")).data());
        // Both casts give null if the fixture had an index or curve of another kind, so this check
        // protects the pointers used next.
        QVERIFY(index && curve);
        PdmNumericVector *vector = changed.endsWith(QLatin1String("index")) ? index->dataVector()
                                                                             : curve->dataHandle().loadedObject()->vector();
        // One value more or one less is the smallest difference there is. The other vectors of the
        // group keep their length.
        if (changed.startsWith(QLatin1String("longer")))
            vector->append(5000.0);
        else
            vector->remove(0, 1);
        QVERIFY(!s.db->save(whole, error));
        // The index is looked for as "DEPT" and the curve as " b " with its spaces, because a
        // single letter without them would match almost any text.
        QVERIFY2(error.contains(QStringLiteral("run1"))
                     && error.contains(changed.endsWith(QLatin1String("index")) ? QStringLiteral("DEPT") : QStringLiteral(" b ")),
                 qPrintable(error));
        // The failed save must not have written a part of the change: the file still reads back as
        // the fixture.
        const QStringList now = pdmdbScriptReadBack(s.file, false, &error);
        QVERIFY2(now == before, qPrintable(error + pdmdbScriptDiff(now, before)));
    }

    // A table commit that changes values in place (no change of length), as the curve table
    // builds it, on every group of the project, eager and lazy, with or without the group read
    // before: one instance of each object, bound to the parent the file names; the validation
    // after the step, its undo and a save finds nothing.
    void tableCommitKeepsHierarchy_data()
    {
        // The second column says whether the group's values are loaded before the commit begins or
        // only once its first command exists.
        QTest::addColumn<bool>("lazy");
        QTest::addColumn<bool>("readFirst");
        for (bool lazy : {false, true}) {
            for (bool readFirst : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1%2").arg(lazy ? "lazy" : "eager", readFirst ? ", read first" : "")))
                    << lazy << readFirst;
        }
    }
    // Builds one parent command for each group, the way the table editor does, pushes it, and
    // checks the findings after the commit and after its undo. The redo leaves the change in
    // place, so the save at the end writes the edits of all the groups together.
    void tableCommitKeepsHierarchy()
    {
        QFETCH(bool, lazy);
        QFETCH(bool, readFirst);
        QString error;
        PdmdbScriptSession s;
        QVERIFY2(s.open(m_fixture, m_dir.filePath(QStringLiteral("commit.zdb")), lazy, &error), qPrintable(error));
        // The project's own curve groups come first and those of the wells are added to them, so
        // both kinds of parent are covered.
        QList<PdmCurveGroupHandle> handles = s.project->curveGroups();
        for (const PdmWellHandle &well : s.project->wells())
            handles += well.data()->curveGroups();
        QVERIFY(handles.size() > 2);
        PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
        int committed = 0;
        for (const PdmCurveGroupHandle &handle : handles) {
            const PdmSharedCurveGroup source = handle.data();
            QVERIFY(source);
            const QString name = source->name();
            if (readFirst)
                QVERIFY2(source->loadData(&error), qPrintable(error));
            // Commands created with this parent belong to it and run as one step in the order of
            // their creation. That is why they are made with new and not kept in a variable.
            auto *parent = new PdmuUndoCommand(QStringLiteral("Edição do grupo de curvas"));
            // The begin command must be the first child and the end command the last, as the data
            // changes are to run between the two.
            new PdmuBeginCGUpdateCommand(source, parent, false);
            // Needed for the rows without the earlier load; here the values arrive after the begin
            // command was made, which is the order those rows are about.
            QVERIFY2(source->loadData(&error), qPrintable(error));
            int made = 0;
            for (const PdmSharedCurve &curve : source->curveList()) {
                if (auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data())) {
                    const PdmSharedNumericData data = numeric->dataHandle().data();
                    // A curve without data or without values has no first value to replace and is
                    // left out of the commit.
                    if (!data || data->vector()->isEmpty())
                        continue;
                    PdmNumericVector values(*data->vector());
                    // Picks a number that differs from the present one: a first value of 7.25
                    // becomes 8.5, anything else becomes 7.25. So the command changes something,
                    // while the length stays the same.
                    values.replace(0, values.value(0) == 7.25 ? 8.5 : 7.25);
                    new PdmuUpdNumDataCommand(data, values, parent);
                } else if (auto *text = qobject_cast<PdmTextCurve *>(curve.data())) {
                    const PdmSharedTextData data = text->dataHandle().data();
                    if (!data || data->vector()->isEmpty())
                        continue;
                    PdmVector<QString> values(*data->vector());
                    // Adding a letter makes the text differ from what it was, whatever it was, and
                    // the letter is outside ASCII.
                    values.replace(0, values.value(0) + QStringLiteral("ç"));
                    new PdmuUpdTextDataCommand(data, values, parent);
                } else {
                    continue;
                }
                ++made;
                // The origin change sits under the same parent as the value change, so one undo
                // takes back both.
                PdmuOriginControl::makeOriginCommand(s.dm.get(), curve, 2, 7, parent);
            }
            new PdmuEndCGUpdateCommand(source, parent, false);
            // Nothing was edited, so the step is not pushed. Deleting the parent also deletes the
            // begin and end commands it owns.
            if (made == 0) {
                delete parent;
                continue;
            }
            ++committed;
            QString refusal;
            // pushCommand can refuse a step and then gives the reason; with a plain push there
            // would be no reason to show here.
            QVERIFY2(PdmuUndoManager::instance()->pushCommand(parent, &refusal), qPrintable(name + QLatin1String(": ") + refusal));
            QString findings = s.findings();
            QVERIFY2(findings.isEmpty(), qPrintable(name + QLatin1String(" after the commit: ") + findings));
            stack->undo();
            findings = s.findings();
            QVERIFY2(findings.isEmpty(), qPrintable(name + QLatin1String(" after undo: ") + findings));
            // Redone so that the next group is committed on top of this one and the final save has
            // something to write.
            stack->redo();
        }
        // If every group had been skipped, the loop would have checked nothing.
        QVERIFY(committed > 0);
        // Taken before the save and compared with a snapshot after it: saving writes the model and
        // must not alter it.
        const QStringList held = pdmuSnapshot(s.dm.get(), s.project);
        QVERIFY2(s.save(&error), qPrintable(error));
        const QString findings = s.findings();
        QVERIFY2(findings.isEmpty(), qPrintable(QStringLiteral("after the save: ") + findings));
        const QStringList saved = pdmuSnapshot(s.dm.get(), s.project);
        QVERIFY2(saved == held, qPrintable(pdmuSnapshotDiff(saved, held)));
    }

    // The numbers the application's property commands hand the model (a dialog's field reads
    // "nan" and "inf" as numbers): what the model keeps reads back from the file as exactly that,
    // and the validation finds nothing, in memory or in the file.
    void commandNumbers_data()
    {
        // Seven commands with four values, 28 rows. The value travels as a double, unlike in the
        // script rows, because the commands take numbers.
        QTest::addColumn<QString>("command");
        QTest::addColumn<double>("value");
        const QList<std::pair<const char *, double>> values = {
            {"NaN", std::numeric_limits<double>::quiet_NaN()},
            {"+inf", std::numeric_limits<double>::infinity()},
            {"-inf", -std::numeric_limits<double>::infinity()},
            {"denormal", std::numeric_limits<double>::denorm_min()}};
        for (const char *command : {"well position", "zone limits", "attribute value", "rotary table", "ground level",
                                    "bathymetry", "section vertices"}) {
            for (const auto &value : values)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(command), QLatin1String(value.first))))
                    << QString::fromLatin1(command) << value.second;
        }
    }

    // Makes no claim on whether a command keeps the number or turns it down. It reads the field
    // after the push, and requires the file to give the same text, eagerly and lazily.
    void commandNumbers()
    {
        QFETCH(QString, command);
        QFETCH(double, value);
        QString error;
        PdmdbScriptSession s;
        QVERIFY2(s.open(m_fixture, m_dir.filePath(QStringLiteral("commands.zdb")), false, &error), qPrintable(error));
        // The field the command sets, as text (every NaN alike).
        const auto field = [&command](const PdmSharedProject &project) {
            // NaN differs from itself, so a comparison of doubles would fail on a value stored
            // correctly; as text, every NaN is "nan". The other values are printed with 17 digits.
            const auto text = [](double v) { return std::isnan(v) ? QStringLiteral("nan") : QString::number(v, 'g', 17); };
            const PdmSharedWell well = project->wells().first().data();
            double number = 0.0;
            // Both coordinates are returned although x alone gets the odd number, so an x that was
            // refused or lost and a disturbed y both show.
            if (command == QLatin1String("well position"))
                return text(well->x()) + QLatin1Char(' ') + text(well->y());
            if (command == QLatin1String("zone limits")) {
                const PdmSharedZone zone = well->zones().first().data();
                return text(zone->first()) + QLatin1Char(' ') + text(zone->last());
            }
            if (command == QLatin1String("attribute value")) {
                // The value is a variant. If it comes back as something other than a double, its
                // own text is compared, and a change of type would show.
                const QVariant v = well->attributeGroups().first().data()->attribute(QStringLiteral("rw"))->value();
                return v.typeId() == QMetaType::Double ? text(v.toDouble()) : v.toString();
            }
            // The getter's result tells whether the well has the datum at all, so "none" is a
            // legal answer; it just has to be the same in memory and in the file.
            if (command == QLatin1String("rotary table"))
                return well->rotaryTable(&number) ? text(number) : QStringLiteral("none");
            if (command == QLatin1String("ground level"))
                return well->groundElevation(&number) ? text(number) : QStringLiteral("none");
            if (command == QLatin1String("bathymetry"))
                return well->bathymetry(&number) ? text(number) : QStringLiteral("none");
            const PdmSectionVertex vertex = project->sections().first().data()->vertex(0);
            return text(vertex.x) + QLatin1Char(' ') + text(vertex.y);
        };
        const PdmSharedWell well = s.project->wells().first().data();
        PdmuUndoCommand *pushed = nullptr;
        if (command == QLatin1String("well position")) {
            pushed = new PdmuUpdWellPropertiesCommand::SetPos(well, value, 7390000.0);
        } else if (command == QLatin1String("zone limits")) {
            // Only the first limit gets the number; 2010 is an ordinary last limit.
            pushed = new PdmuUpdZonePropertiesCommand::SetLimits(well->zones().first().data(), value, 2010.0);
        } else if (command == QLatin1String("attribute value")) {
            pushed = new PdmuUpdAttrPropertiesCommand::SetValue(
                well->attributeGroups().first().data()->attribute(QStringLiteral("rw")), QVariant(value));
        } else if (command == QLatin1String("rotary table")) {
            pushed = new PdmuUpdWellDatum::rotaryTable(well, value);
        } else if (command == QLatin1String("ground level")) {
            pushed = new PdmuUpdWellDatum::groundLevel(well, value);
        } else if (command == QLatin1String("bathymetry")) {
            pushed = new PdmuUpdWellDatum::bathymetry(well, value);
        } else {
            // The command takes the whole list, so a copy is made, its first vertex changed and
            // the copy handed over. The model's own list is untouched until the push.
            PdmSectionVertexList vertices = s.project->sections().first().data()->vertices();
            vertices[0].x = value;
            pushed = new PdmuUpdSectionPropertiesCommand::SetSectionVertexList(s.project->sections().first().data(), vertices);
        }
        PdmuUndoManager::instance()->undoStack()->push(pushed);
        // Read after the push, so it is what the model really holds and not what was asked for.
        const QString held = field(s.project);
        const QString findings = s.findings();
        QVERIFY2(findings.isEmpty(), qPrintable(findings));
        QVERIFY2(!s.saveAndReadBack(m_dir.filePath(QStringLiteral("commands-whole.zdb")), &error).isEmpty(), qPrintable(error));
        for (bool lazy : {false, true}) {
            // A new data manager for each reading: nothing of the session's objects can stand in
            // for something the file lacks.
            PdmDataManager dm;
            PdmDbSQLite db(s.file, &dm);
            const PdmSharedProject read = db.loadDatabase(lazy, error);
            QVERIFY2(read, qPrintable(error));
            QCOMPARE(field(read), held);
        }
    }

    // A run that changes the model and takes the change back, or changes only what it made and
    // left out of the project, or stops on an error: right after it, and after its undo, redo and
    // a save, the data manager and the project's objects agree on whether anything is to save.
    void modifiedFlagsAgree_data()
    {
// Lua text joined into several scripts below. It makes a group X whose index gets 1001, 1002 and
// so on, as many values as the curve b has, so the lengths agree, then puts b into X. The stored
// curve thereby leaves run1 for a group that is not in the project.
#define TST_ROADS_MOVE                                                                                                 \
    "local c = project:well(1):curveGroup('run1'):curve('b') local g = createCurveGroup('X') "                          \
    "local i = createIndex('D', 'numeric') for v = 1, c:size() do i:insert(1000 + v) end g:setIndex(i) g:addCurve(c)"
        // Every script runs in four forms: eager and lazy, each on a project just opened and on
        // one that was changed and saved first.
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("lazy");
        QTest::addColumn<bool>("savedFirst");
        const QList<std::pair<const char *, const char *>> scripts = {
            {"well renamed and back", "local w = project:well(1) local n = w:name() w:setName('x') w:setName(n)"},
            {"well given its own name", "project:well(1):setName(project:well(1):name())"},
            {"well moved and back", "local w = project:well(3) local x, y = w:coord() w:setCoord(1, 2) w:setCoord(x, y)"},
            {"value NaN and back", "local a = project:well(1):attributeGroup('petro'):attribute('rw') local v = a:value() "
                                   "a:setValue(0/0) a:setValue(v)"},
            {"value set to itself", "local a = project:well(1):attributeGroup('petro'):attribute('rw') a:setValue(a:value())"},
            {"object attribute set and back", "local w = project:well(1) local v = w:attribute('rotaryTable') "
                                              "w:setAttribute('rotaryTable', 0/0) w:setAttribute('rotaryTable', v)"},
            {"zone limits and back", "local z = project:well(1):zone(1) local a, b = z:limits() z:setLimits(1, 2) z:setLimits(a, b)"},
            {"curve group made, added, removed", "local w = project:well(1) local g = createCurveGroup('t') w:addCurveGroup(g) "
                                                 "w:removeCurveGroup(g)"},
            {"attribute group made, added, removed", "local w = project:well(2) local g = createAttributeGroup('t') "
                                                     "w:addAttributeGroup(g) w:removeAttributeGroup(g)"},
            {"well made, added, removed", "local w = createWell('t') project:addWell(w) project:removeWell(w)"},
            {"well removed and put back", "local w = project:well(3) project:removeWell(w) project:addWell(w)"},
            {"attribute removed and put back", "local g = project:well(2):attributeGroup('info') local a = g:attribute('sonda') "
                                               "g:removeAttribute(a) g:addAttribute(a)"},
            {"well made only", "createWell('solto')"},
            {"well made and renamed, never added", "local w = createWell('solto') w:setName('outro')"},
            {"well made and moved, never added", "local w = createWell('solto') w:setCoord(1, 2)"},
            {"attribute group made and filled, never added",
             "local g = createAttributeGroup('solto') g:addAttribute(createAttribute('a', 1))"},
            {"curve made and filled, never added", "local c = createCurve('c', 'numeric') c:insert(1) c:insert(2)"},
            {"curve group made and filled, never added",
             "local g = createCurveGroup('solto') local i = createIndex('D', 'numeric') i:insert(1) g:setIndex(i) "
             "local c = createCurve('x', 'numeric') c:insert(2) g:addCurve(c)"},
            {"zone made and set, never added", "local z = createZone('solto') z:setLimits(1, 2) z:setName('z')"},
            {"well made, added, changed, removed",
             "local w = createWell('t') project:addWell(w) w:setCoord(1, 2) project:removeWell(w)"},
            {"renamed, then an error", "project:well(1):setName('x') error('parada')"},
            {"renamed and back, then an error",
             "local w = project:well(1) local n = w:name() w:setName('x') w:setName(n) error('parada')"},
            {"well made, then an error", "createWell('solto') error('parada')"},
            {"a refused call only", "project:well(1):zone(1):setLimits(0/0, 1)"},
            {"read only", "local n = 0 for i = 1, project:numWells() do n = n + project:well(i):numCurveGroups() end"},
            // With a semantic on the attribute rw and the curve b (its count of users kept by the
            // semantic, stored with it).
            {"semantic: attribute's semantic off and back",
             "local a = project:well(1):attributeGroup('petro'):attribute('rw') a:setSemanticByTag('') a:setSemanticByTag('gr')"},
            {"semantic: curve's semantic off and back",
             "local c = project:well(1):curveGroup('run1'):curve('b') c:setSemanticByTag('') c:setSemanticByTag('gr')"},
            {"semantic: given to an attribute and taken back",
             "local a = project:well(2):attributeGroup('info'):attribute('sonda') a:setSemanticByTag('gr') a:setSemanticByTag('')"},
            {"semantic: attribute removed and put back",
             "local g = project:well(1):attributeGroup('petro') local a = g:attribute('rw') g:removeAttribute(a) g:addAttribute(a)"},
            {"semantic: attribute removed", "local g = project:well(1):attributeGroup('petro') g:removeAttribute(g:attribute('rw'))"},
            {"semantic: its well removed", "project:removeWell(project:well(1))"},
            {"semantic: its well removed and put back", "local w = project:well(1) project:removeWell(w) project:addWell(w)"},
            {"semantic: given to an attribute made and never added",
             "local a = createAttribute('x', 1) a:setSemanticByTag('gr')"},
            {"semantic: given to a curve made and never added",
             "local c = createCurve('x', 'numeric') c:insert(1) c:setSemanticByTag('gr')"},
            {"semantic: given to an attribute made, added, removed",
             "local g = project:well(2):attributeGroup('info') local a = createAttribute('x', 1) a:setSemanticByTag('gr') "
             "g:addAttribute(a) g:removeAttribute(a)"},
            {"semantic: curve group removed and put back",
             "local w = project:well(1) local g = w:curveGroup('run1') w:removeCurveGroup(g) w:addCurveGroup(g)"},
            // A stored curve moved into a group the script never adds, inside a protected call,
            // with another change before or after it.
            {"pcall: move, then a zone's unit",
             "local ok = pcall(function() " TST_ROADS_MOVE " end) project:well(1):zone(1):setUnit('ft')"},
            {"pcall: a zone's unit, then the move",
             "project:well(1):zone(1):setUnit('ft') local ok = pcall(function() " TST_ROADS_MOVE " end)"},
            {"pcall: the move alone", "local ok = pcall(function() " TST_ROADS_MOVE " end)"},
            {"plain function: move, then a zone's unit",
             "local function f() " TST_ROADS_MOVE " end f() project:well(1):zone(1):setUnit('ft')"},
            {"pcall: move, error caught, then a well's name",
             "local ok = pcall(function() " TST_ROADS_MOVE " error('parou') end) project:well(2):setName('9-XYZ-2A')"},
            {"pcall: refused setter inside, then a zone's unit",
             "local ok = pcall(function() " TST_ROADS_MOVE " project:well(1):zone(1):setLimits(5, 1) end) "
             "project:well(1):zone(1):setUnit('ft')"},
            {"pcall nested: move, then a well's name",
             "pcall(function() pcall(function() " TST_ROADS_MOVE " end) end) project:well(3):setName('n')"},
            {"coroutine: move, then a zone's unit",
             "local co = coroutine.create(function() " TST_ROADS_MOVE " coroutine.yield() end) coroutine.resume(co) "
             "project:well(1):zone(1):setUnit('ft') coroutine.resume(co)"},
        };
        for (const auto &script : scripts) {
            for (bool lazy : {false, true}) {
                for (bool savedFirst : {false, true})
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2%3").arg(QLatin1String(script.first), lazy ? "lazy" : "eager",
                                                                          savedFirst ? ", after a save" : "")))
                        << QString::fromLatin1(script.second) << lazy << savedFirst;
            }
        }
    }

    // The run's own result matters little here, as several scripts stop on an error by design. The
    // row asks for empty findings after the run, its undo, its redo and a save.
    void modifiedFlagsAgree()
    {
        QFETCH(QString, script);
        QFETCH(bool, lazy);
        QFETCH(bool, savedFirst);
        QString error;
        PdmdbScriptSession s;
        // Opened eagerly whatever the row says, since the semantic may have to be added and saved
        // first; the reopen below then applies the row's own mode.
        QVERIFY2(s.open(m_fixture, m_dir.filePath(QStringLiteral("flags.zdb")), false, &error), qPrintable(error));
        // The row's name decides: rows that begin with "semantic" need the tag gr in the project
        // and two users of it, so a new row of that kind has to keep the prefix.
        if (QTest::currentDataTag() && QByteArray(QTest::currentDataTag()).startsWith("semantic")) {
            const PdmSharedSemantic gr =
                s.dm->addSemantic(new PdmSemantic(QStringLiteral("Raio gama"), 2, QStringLiteral("gr"), false, false, 1, PdmId()));
            QVERIFY(gr);
            const PdmSharedWell well = s.project->wells().first().data();
            // The attribute and the curve both use the semantic, so removing just one of them
            // leaves it in use by the other.
            well->attributeGroups().first().data()->attribute(QStringLiteral("rw"))->setSemantic(gr);
            well->curveGroups().first().data()->curve(QStringLiteral("b"))->setSemantic(gr);
            QVERIFY2(s.save(&error), qPrintable(error));
        }
        QVERIFY2(s.reopen(lazy, &error), qPrintable(error));
        if (QTest::currentDataTag() && QByteArray(QTest::currentDataTag()).startsWith("semantic")) {
            // Makes sure that the semantic came back from the file. Without it the scripts would
            // start from an attribute that has none, and the rows would test something else.
            QCOMPARE(pdmdbScriptProbe(s, QStringLiteral("project:well(1):attributeGroup('petro'):attribute('rw'):semantic()")),
                     QStringLiteral("gr"));
        }
        // A change and a save beforehand put the flags in the state a save leaves, which can
        // differ from that of a project just read. The rename stays on the undo stack.
        if (savedFirst) {
            QVERIFY2(s.run(QStringLiteral("project:well(2):setName('9-XYZ-2A')")).isEmpty(), "first run");
            QVERIFY2(s.save(&error), qPrintable(error));
        }
        PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
        // The stack may already hold the step of the first run, so the test compares positions and
        // does not ask whether the stack is empty.
        const int before = stack->index();
        const QString runError = s.run(QString::fromUtf8(script.toUtf8()));
        // The protected calls' runs end well: what they catch stays inside.
        const QByteArray tag(QTest::currentDataTag());
        // These scripts catch their errors with pcall or raise none, so an error that comes out
        // means the script did not do what its row says.
        if (tag.startsWith("pcall") || tag.startsWith("plain") || tag.startsWith("coroutine"))
            QVERIFY2(runError.isEmpty(), qPrintable(runError));
        QString findings = s.findings();
        QVERIFY2(findings.isEmpty(), qPrintable(QStringLiteral("after the run: ") + findings));
        // A run that changed nothing adds no step. Undoing all the same would take back the rename
        // of the first run, or find nothing to undo.
        if (stack->index() > before) {
            stack->undo();
            findings = s.findings();
            QVERIFY2(findings.isEmpty(), qPrintable(QStringLiteral("after undo: ") + findings));
            stack->redo();
            findings = s.findings();
            QVERIFY2(findings.isEmpty(), qPrintable(QStringLiteral("after redo: ") + findings));
        }
        // The save comes after the redo, so what it writes is the run's change, and the flags have
        // to be down again afterwards.
        QVERIFY2(s.save(&error), qPrintable(error));
        findings = s.findings();
        QVERIFY2(findings.isEmpty(), qPrintable(QStringLiteral("after the save: ") + findings));
    }

    // The application's property and delete commands that change nothing (a value set to
    // what it is, a number the model refuses) or that are undone, and a script run between a
    // command and its undo: after each step and a save the data manager and the project's
    // objects agree on whether anything is to save.
    void commandFlagsAgree_data()
    {
        // Thirteen commands, eager and lazy. The first eight set something to what it already is
        // or to NaN; the other five are real deletions.
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("lazy");
        for (const char *command : {"well renamed to its name", "well moved to its place", "well moved to NaN",
                                    "zone limits to their values", "zone limits to NaN", "attribute value to itself",
                                    "attribute renamed to its name", "rotary table to its value", "well deleted",
                                    "attribute group deleted", "attribute deleted", "curve group deleted", "zone deleted"}) {
            for (bool lazy : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(command), lazy ? "lazy" : "eager")))
                    << QString::fromLatin1(command) << lazy;
        }
    }

    // The command is pushed, undone, redone with a save in between, joined by a script run and
    // undone again, with the flags checked along the way.
    void commandFlagsAgree()
    {
        QFETCH(QString, command);
        QFETCH(bool, lazy);
        QString error;
        PdmdbScriptSession s;
        QVERIFY2(s.open(m_fixture, m_dir.filePath(QStringLiteral("commandFlags.zdb")), lazy, &error), qPrintable(error));
        // Starts from a project that was changed and saved, so the flags have been raised and
        // lowered once before the command arrives.
        QVERIFY2(s.run(QStringLiteral("project:well(2):setName('9-XYZ-2A')")).isEmpty(), "first run");
        QVERIFY2(s.save(&error), qPrintable(error));
        const PdmSharedWell well = s.project->wells().first().data();
        const PdmSharedZone zone = well->zones().first().data();
        const PdmSharedAttributeGroup group = well->attributeGroups().first().data();
        const PdmSharedAttribute attribute = group->attribute(QStringLiteral("rw"));
        const double nan = std::numeric_limits<double>::quiet_NaN();
        double rotary = 0.0;
        well->rotaryTable(&rotary);
        // The chain below has to know every name in the data function: a name it does not
        // recognise ends in its last branch and deletes a zone.
        PdmuUndoCommand *pushed = nullptr;
        if (command == QLatin1String("well renamed to its name"))
            pushed = new PdmuUpdGeneralPropertiesCommand::SetName<PdmSharedWell>(QStringLiteral("Nome"), well->name(), well);
        else if (command == QLatin1String("well moved to its place"))
            pushed = new PdmuUpdWellPropertiesCommand::SetPos(well, well->x(), well->y());
        else if (command == QLatin1String("well moved to NaN"))
            pushed = new PdmuUpdWellPropertiesCommand::SetPos(well, nan, well->y());
        else if (command == QLatin1String("zone limits to their values"))
            pushed = new PdmuUpdZonePropertiesCommand::SetLimits(zone, zone->first(), zone->last());
        else if (command == QLatin1String("zone limits to NaN"))
            pushed = new PdmuUpdZonePropertiesCommand::SetLimits(zone, nan, zone->last());
        else if (command == QLatin1String("attribute value to itself"))
            pushed = new PdmuUpdAttrPropertiesCommand::SetValue(attribute, attribute->value());
        else if (command == QLatin1String("attribute renamed to its name"))
            pushed = new PdmuUpdAttrPropertiesCommand::SetName(attribute, attribute->name());
        else if (command == QLatin1String("rotary table to its value"))
            pushed = new PdmuUpdWellDatum::rotaryTable(well, rotary);
        else if (command == QLatin1String("well deleted"))
            pushed = new PdmuDelWellCommand(s.dm.get(), s.project, s.project->wells().at(2).data());
        else if (command == QLatin1String("attribute group deleted"))
            pushed = new PdmuDelAttrGroupCommand(s.dm.get(), well, well->attributeGroups().at(1).data());
        else if (command == QLatin1String("attribute deleted"))
            pushed = new PdmuDelAttributeCommand(s.dm.get(), group, attribute);
        else if (command == QLatin1String("curve group deleted"))
            pushed = new PdmuDelCurveGroupCommand(s.dm.get(), well->curveGroups().first().data());
        else
            pushed = new PdmuDelZoneCommand(s.dm.get(), well->zones().last().data());
        PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
        // Puts the name of the step before the findings, so that a failure tells at which of the
        // five checks the flags came apart.
        const auto agree = [&s](const char *where) {
            const QString findings = s.findings();
            return findings.isEmpty() ? QString() : QStringLiteral("%1: %2").arg(QLatin1String(where), findings);
        };
        stack->push(pushed);
        QString found = agree("after the command");
        QVERIFY2(found.isEmpty(), qPrintable(found));
        stack->undo();
        found = agree("after its undo");
        QVERIFY2(found.isEmpty(), qPrintable(found));
        // Saving between undo and redo moves the clean state: the redo now leads away from what
        // the file holds, and a deletion has to raise the flags anew.
        QVERIFY2(s.save(&error), qPrintable(error));
        stack->redo();
        // A run that changes a value and gives it back, with the command's change on the stack.
        s.run(QStringLiteral("local w = project:well(2) local n = w:name() w:setName('x') w:setName(n)"));
        found = agree("after a run beside the command");
        QVERIFY2(found.isEmpty(), qPrintable(found));
        // Two undos in a row, the later step first, so the flags have to follow the way back past
        // both the script's run and the command.
        stack->undo();
        stack->undo();
        found = agree("after both undos");
        QVERIFY2(found.isEmpty(), qPrintable(found));
        QVERIFY2(s.save(&error), qPrintable(error));
        found = agree("after the save");
        QVERIFY2(found.isEmpty(), qPrintable(found));
    }

    // The semantic catalogue's commands (as its editor's OK pushes them) and a script's moves,
    // across saves, undo and redo: after every step the data manager and the model agree on
    // whether anything is to save; when something is, the data manager says so (the document
    // hears it and a close asks for a save), and the save writes it.
    void catalogueCommandFlagsAgree_data()
    {
        // The script column is the same on every row and is used by the "run" step alone.
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("lazy");
        // Makes a second run1 with a copy of the index, moves the curve b into it and exchanges
        // the groups. The last call is refused because of the NaN, so the run ends in an error
        // with its changes already made. The extra parentheses around at(n) cut its results to
        // one, as insert with two arguments would take the first for a position.
        const char *const moved =
            "local w = project:well(1) local old = w:curveGroup('run1') local c = old:curve('b') "
            "local new = createCurveGroup('run1') local i = createIndex('DEPT', 'numeric') "
            "for n = 1, old:index():size() do i:insert((old:index():at(n))) end new:setIndex(i) "
            "old:removeCurve(c) new:addCurve(c) w:removeCurveGroup(old) w:addCurveGroup(new) "
            "w:zone(1):setLimits(0/0, 1)";
        // The roads are words separated by spaces: delete, add, run, save, undo and redo. All but
        // the two that end in "run" or "undo" after a run concern the catalogue of semantics.
        const QList<std::pair<const char *, const char *>> roads = {
            {"deleted, saved, undone", "delete save undo"},
            {"deleted, undone, saved, redone", "delete undo save redo"},
            {"deleted, saved, undone, saved, redone", "delete save undo save redo"},
            {"added, undone, saved, redone", "add undo save redo"},
            {"added, saved, undone", "add save undo"},
            {"added, saved, undone, saved, redone", "add save undo save redo"},
            {"added and deleted, undone, saved, redone", "add delete undo undo save redo redo"},
            {"curve moved into a new group of its group's name, zone's limits refused", "run"},
            {"curve moved into a new group of its group's name, zone's limits refused, saved, undone", "run save undo"},
            {"curve moved into a new group of its group's name, zone's limits refused, undone, saved, redone",
             "run undo save redo"},
        };
        for (const auto &road : roads) {
            for (bool lazy : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(road.first), lazy ? "lazy" : "eager")))
                    << QString::fromLatin1(road.second) << QString::fromLatin1(moved) << lazy;
        }
    }

    // Plays the road with a check of the findings after every step, then asks whether the data
    // manager reports unsaved changes, whether it told its listeners once, and whether a last save
    // brings the file level with the model.
    void catalogueCommandFlagsAgree()
    {
        QFETCH(QString, road);
        QFETCH(QString, script);
        QFETCH(bool, lazy);
        QString error;
        PdmdbScriptSession s;
        QVERIFY2(s.open(m_fixture, m_dir.filePath(QStringLiteral("catalogue.zdb")), false, &error), qPrintable(error));
        buildSemanticCatalogueFixture(s.dm.get());
        // Saved and reopened, so that the catalogue the road works on has come from the file, in
        // the row's reading mode.
        QVERIFY2(s.save(&error), qPrintable(error));
        QVERIFY2(s.reopen(lazy, &error), qPrintable(error));
        PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
        // Attached after the reopen, so the signals of setting up the catalogue are not counted.
        QSignalSpy told(s.dm.get(), &PdmDataManager::globalStateChanged);
        const auto tags = [](PdmDataManager *dm) {
            QStringList out = dm->semanticManager()->semanticMap().keys();
            out.sort();
            return out;
        };
        const QStringList stored = tags(s.dm.get());
        // The "delete" step looks this tag up, so a fixture without it would make that step
        // meaningless.
        QVERIFY(stored.contains(QStringLiteral("datetime")));
        for (const QString &step : road.split(QLatin1Char(' '))) {
            if (step == QLatin1String("delete")) {
                // An editor's OK may hold several changes, so the command is a child of an outer
                // one and the outer one is pushed.
                auto *command = new PdmuUndoCommand(QStringLiteral("Edição no gerenciador de semânticas"));
                new PdmuDelSemanticCommand(s.dm.get(), s.dm->semanticManager()->semanticByTag(QStringLiteral("datetime")),
                                           command);
                stack->push(command);
            } else if (step == QLatin1String("add")) {
                auto *command = new PdmuUndoCommand(QStringLiteral("Edição no gerenciador de semânticas"));
                // The semantic is added to the data manager first and the command is then made for
                // the one that exists already; its undo and redo are what the roads exercise.
                const PdmSharedSemantic made = s.dm->addSemantic(new PdmSemantic(
                    QStringLiteral("Porosidade"), PdmSemantic::Number, QStringLiteral("phi"), false, true, 1, PdmId()));
                QVERIFY(made);
                new PdmuAddSemanticCommand(s.dm.get(), made, command);
                stack->push(command);
            } else if (step == QLatin1String("run")) {
                s.run(script);
            } else if (step == QLatin1String("undo")) {
                stack->undo();
            } else if (step == QLatin1String("redo")) {
                stack->redo();
            } else {
                QVERIFY2(s.save(&error), qPrintable(error));
                // Forgets the signals up to this save, so the count at the end covers the steps
                // after the last one.
                told.clear();
            }
            const QString findings = s.findings();
            QVERIFY2(findings.isEmpty(), qPrintable(QStringLiteral("after %1: %2").arg(step, findings)));
        }
        // What the road left differs from the file: the data manager says so, and told the
        // document once.
        const QStringList now = tags(s.dm.get());
        // The count has to be one, not one for each step: in "add delete undo undo save redo redo"
        // the first redo takes the data manager from saved to modified and the second finds it
        // modified already. The road that is just "run" is left out of this check.
        if (road != QLatin1String("run")) {
            QVERIFY2(s.dm->isModified(), "the data manager holds nothing to save");
            QCOMPARE(told.count(), 1);
        }
        QVERIFY2(s.save(&error), qPrintable(error));
        for (bool lazyRead : {false, true}) {
            // New objects for each reading, so the tags compared are those in the file.
            PdmDataManager dm;
            PdmDbSQLite db(s.file, &dm);
            QVERIFY2(db.loadDatabase(lazyRead, error), qPrintable(error));
            QCOMPARE(tags(&dm), now);
        }
    }

    // A removal saved, then undone, the whole model written (into its own file, as after a
    // failed save as, or into a new one), the removal redone and undone again: the object comes
    // back as the file holds it (rows the whole write wrote again are not deleted ones), and the
    // save writes it without a clash, eagerly and lazily.
    void savedRemovalUndoneAcrossAWholeWrite_data()
    {
        // Fifteen removals, three ways of writing and two of reading make 90 rows.
        QTest::addColumn<QString>("removal");
        QTest::addColumn<QString>("write");
        QTest::addColumn<bool>("lazy");
        for (const char *removal : removals) {
            for (const char *write : {"own file", "failed save as", "new file"}) {
                for (bool lazy : {false, true})
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3")
                                                 .arg(QLatin1String(removal), QLatin1String(write), lazy ? "lazy" : "eager")))
                        << QString::fromLatin1(removal) << QString::fromLatin1(write) << lazy;
            }
        }
    }

    // Two reference states are kept: before, the fixture, and without, the file after the removal
    // was saved. After the whole write the row goes back and forth between them and the file has
    // to match the one it is at.
    void savedRemovalUndoneAcrossAWholeWrite()
    {
        QFETCH(QString, removal);
        QFETCH(QString, write);
        QFETCH(bool, lazy);
        QString error;
        const QStringList before = m_fixtureLines;
        QVERIFY2(!before.isEmpty(), qPrintable(error));
        PdmdbScriptSession s;
        QVERIFY2(s.open(m_fixture, m_dir.filePath(QStringLiteral("across.zdb")), lazy, &error), qPrintable(error));
        PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
        const QString removed = pushRemoval(s, removal);
        QVERIFY2(removed.isEmpty(), qPrintable(removed));
        QCOMPARE(stack->count(), 1);
        QVERIFY2(s.save(&error), qPrintable(error));
        const QStringList without = pdmdbScriptReadBack(s.file, false, &error);
        // If the removal had changed nothing in the file, both references would be equal and the
        // comparisons below would prove nothing.
        QVERIFY2(!without.isEmpty() && without != before, qPrintable(error));
        // The object returns to the model while the file no longer has it, so the whole write that
        // follows has to store it again.
        stack->undo();
        if (write == QLatin1String("own file")) {
            // Tells the session that its next save must write the whole model, the state it is in
            // after a failed save as.
            s.fullSaveNeeded = true;
            QVERIFY2(s.save(&error), qPrintable(error));
        } else {
            QVERIFY2(s.saveAs(m_dir.filePath(QStringLiteral("across-as.zdb")), false, write == QLatin1String("failed save as"),
                              &error),
                     qPrintable(error));
            // After the failed save as this is the save that writes the whole model into the
            // current file; after a good one it follows a write that already holds everything.
            QVERIFY2(s.save(&error), qPrintable(error));
        }
        // Redo and undo without a save between them cancel out in the model. The save must then
        // leave the object's rows in place, neither deleting them nor inserting them a second
        // time.
        stack->redo();
        stack->undo();
        QVERIFY2(s.save(&error), qPrintable(error));
        QStringList now = pdmdbScriptReadBack(s.file, false, &error);
        QVERIFY2(now == before, qPrintable(error + pdmdbScriptDiff(now, before)));
        // Now the removal is saved for good, and the file has to be the same as after the first
        // time, with nothing left over from the rows written in between.
        stack->redo();
        QVERIFY2(s.save(&error), qPrintable(error));
        now = pdmdbScriptReadBack(s.file, false, &error);
        QVERIFY2(now == without, qPrintable(error + pdmdbScriptDiff(now, without)));
        const QString endFindings = s.findings();
        QVERIFY2(endFindings.isEmpty(), qPrintable(endFindings));
    }

private:
    // The removals pushRemoval makes: each removing method of the Lua API (rows, curves, object-attribute
    // groups and the project's groups among them) and the application's delete commands.
    static constexpr const char *removals[] = {"script well",      "command well",      "script attribute group",
                                               "command attribute group", "script zone",  "command zone",
                                               "script attribute", "command attribute", "script curve group",
                                               "command curve group", "script curve", "script project curve group",
                                               "script object attribute group", "script rows", "script all rows"};

    // Pushes the removal of a row ("script well", "command attribute group", ...) on the
    // application's undo stack: a script's, or the application's command on what the window
    // read; empty when done, else why not.
    static QString pushRemoval(PdmdbScriptSession &s, const QString &removal)
    {
        // The keys are the removal's name without its first word. The last five have no command of
        // their own in the list of removals.
        const QMap<QString, QString> scripts = {
            {"well", "project:removeWell(project:well(1))"},
            {"attribute group", "local w = project:well(1) w:removeAttributeGroup(w:attributeGroup('petro'))"},
            {"zone", "local w = project:well(1) w:removeZone(w:zone(1))"},
            {"attribute", "local g = project:well(1):attributeGroup('petro') g:removeAttribute(g:attribute('rw'))"},
            {"curve group", "local w = project:well(1) w:removeCurveGroup(w:curveGroup('run1'))"},
            {"curve", "local g = project:well(1):curveGroup('run1') g:removeCurve(g:curve('a'))"},
            {"project curve group", "project:removeCurveGroup(project:curveGroup(1))"},
            {"object attribute group", "project:well(1):removeObjAttributeGroup('display')"},
            {"rows", "project:well(1):curveGroup('run1'):removeRows(2, 3)"},
            {"all rows", "project:well(1):curveGroup('run1'):clearRows()"}};
        // Drops the first word and keeps the rest: "command attribute group" gives "attribute
        // group".
        const QString what = removal.section(QLatin1Char(' '), 1);
        // The run's error text is returned as it is, so an empty string means success here as it
        // does for a command.
        if (removal.startsWith(QLatin1String("script")))
            return s.run(scripts.value(what));
        const PdmSharedWell well = s.project->wells().first().data();
        const PdmSharedAttributeGroup group = well->attributeGroups().first().data();
        // The script removes the group petro, but the command is given the second group, which
        // nothing uses.
        const PdmSharedAttributeGroup unused = well->attributeGroups().at(1).data();
        // Deleting by position would quietly hit another group if the fixture's order changed;
        // this returns a reason instead, and the caller's check shows it.
        if (unused->name() != QLatin1String("extra"))
            return QStringLiteral("the well's second attribute group is %1").arg(unused->name());
        PdmuUndoCommand *command = nullptr;
        if (what == QLatin1String("well"))
            command = new PdmuDelWellCommand(s.dm.get(), s.project, well);
        else if (what == QLatin1String("attribute group"))
            command = new PdmuDelAttrGroupCommand(s.dm.get(), well, unused);
        else if (what == QLatin1String("zone"))
            command = new PdmuDelZoneCommand(s.dm.get(), well->zones().first().data());
        else if (what == QLatin1String("attribute"))
            command = new PdmuDelAttributeCommand(s.dm.get(), group, group->attributes().first());
        else
            command = new PdmuDelCurveGroupCommand(s.dm.get(), well->curveGroups().first().data());
        // The stack takes ownership of the command and carries it out on the push.
        PdmuUndoManager::instance()->undoStack()->push(command);
        return QString();
    }

    // Holds every file of the run and is removed with its contents when the test object goes. Most
    // rows reuse the same names, one row after the other.
    QTemporaryDir m_dir;
    QString m_fixture;
    // How the fixture, and the one with object-attribute groups, read back.
    QStringList m_fixtureLines;
    // Filled by the first row of wholeWriteAfterUndoneRemoval and reused by the others, which
    // saves building and reading the base file again.
    QStringList m_holdersLines;
    // Written by the sink that initTestCase installs and emptied by init, so it holds the current
    // row's warnings.
    QStringList m_warnings;
};

QTEST_MAIN(TestPdmDbModelRoads)
#include "tst_pdmdbModelRoads.moc"
