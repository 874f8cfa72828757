/*
 * Checks that a curve moved by a script inside pcall, a coroutine or a plain function leaves the
 * model consistent when another change goes with it. The data method crosses eight scripts with
 * four earlier actions and two ways of opening, 64 rows. Each row works on its own copy of a
 * project, but the rows share one session, one project manager and the application's undo stack,
 * so a row has to close its project before the next one starts. The script and the probes go
 * through the same editor helper, and the validator's text is compared with empty after each
 * stage.
 */
#include "programSession.h"
#include "releasedChangeFixture.h"

#include "luaEditorDlg.h"
#include "mainDlg.h"
#include "modalAnswerer.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmValidate.h"
#include "pdmuUndoManager.h"
#include "project.h"
#include "projectManager.h"

#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <memory>

// Scripts run the way a user runs them: a stored project opened by the main window (lazily, as
// the program opens it, or read whole), the script typed into the window's script editor and
// executed there, its undo step on the application's stack. Right after each run, its undo, its
// redo and a save, the model's validation finds nothing: the data manager and the project's
// objects agree on whether anything is to save.
class TestScriptEditorFlags : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void protectedMoveThenAnotherChange_data();
    void protectedMoveThenAnotherChange();

private:
    // The console after the run; empty when the window has no editor.
    static QString run(MainDlg *window, const QString &script);
    static QString findings(Project *project);

    // Declared before the session, so the directories are destroyed after it.
    QTemporaryDir m_settings;
    QTemporaryDir m_dir;
    ProgramSession m_session;
    QString m_base;
};

void TestScriptEditorFlags::initTestCase()
{
    QVERIFY(m_settings.isValid() && m_dir.isValid());
    QVERIFY(m_session.start(m_settings.path()));
    QString message;
    m_base = releasedChangeBuild(*m_session.projectManager, QDir(m_dir.path()), &message);
    QVERIFY2(!m_base.isEmpty(), qPrintable(message));
}

void TestScriptEditorFlags::cleanupTestCase()
{
    // Deleted only after the last row, because the rows all open and close their projects through
    // this one manager.
    delete m_session.projectManager;
}

// Triggers the window's own action to get the editor, then fills its widgets by object name and
// clicks execute, so the script takes the user's path and not a direct call to the interpreter.
QString TestScriptEditorFlags::run(MainDlg *window, const QString &script)
{
    window->form().analysisExecScriptAct->trigger();
    LuaEditorDlg *editor = window->scriptEditor();
    if (!editor)
        return QString();
    editor->findChild<QRadioButton *>(QStringLiteral("modeReadWriteRdb"))->setChecked(true);
    auto *output = editor->findChild<QTextEdit *>(QStringLiteral("outputTed"));
    // Cleared first, so the returned text belongs to this run alone; an earlier "Erro" or
    // "presente: false" would otherwise satisfy or break a later check.
    output->clear();
    editor->findChild<QTextEdit *>(QStringLiteral("scriptTed"))->setPlainText(script);
    editor->findChild<QToolButton *>(QStringLiteral("scriptExecuteBtn"))->click();
    return output->toPlainText();
}

// An empty report means no disagreement was found, so callers test for empty and print the text
// when it is not.
QString TestScriptEditorFlags::findings(Project *project)
{
    QString report;
    PdmValidate(project->dataManager(), project->pdmProject(), false, &report);
    return report;
}

void TestScriptEditorFlags::protectedMoveThenAnotherChange_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("lazy");
// A stored curve moved into a group made by the script and never added to a well.
#define TST_SEF_MOVE(curve)                                                                                            \
    "local c = project:well(1):curveGroup('Corrida 1'):curve('" curve "') local g = createCurveGroup('X') "            \
    "local i = createIndex('D', 'numeric') for v = 1, c:size() do i:insert(1000 + v) end g:setIndex(i) g:addCurve(c)"
    // Two values are not scripts: an empty text skips the earlier run, and "save" is a marker that
    // the test turns into a rename followed by the save action.
    const QList<std::pair<const char *, const char *>> befores = {
        {"nothing first", ""},
        {"group read first", "local n = project:well(1):curveGroup('Corrida 1'):curve('GR'):size()"},
        {"saved first", "save"},
        {"curve edited first", "project:well(1):curveGroup('Corrida 1'):curve('GR'):replace(2, 55.5)"},
    };
    // pcall catches an error but takes back nothing done before it, so the move must stand even in
    // the rows with error('parou') or the refused setLimits(5, 1). In the coroutine row the unit
    // is set while the coroutine is suspended after its move. The macro's index gets one value for
    // each curve sample, 1001, 1002 and so on.
    const QList<std::pair<const char *, const char *>> scripts = {
        {"pcall move, then a zone's unit",
         "local ok = pcall(function() " TST_SEF_MOVE("GR") " end) project:well(1):zone(1):setUnit('m')"},
        {"a zone's unit, then pcall move",
         "project:well(1):zone(1):setUnit('m') local ok = pcall(function() " TST_SEF_MOVE("GR") " end)"},
        {"pcall move of the last curve, then a zone's unit",
         "local ok = pcall(function() " TST_SEF_MOVE("LITO") " end) project:well(1):zone(1):setUnit('m')"},
        {"pcall move, error caught, then a zone's unit",
         "local ok = pcall(function() " TST_SEF_MOVE("GR") " error('parou') end) project:well(1):zone(1):setUnit('m')"},
        {"pcall move and a refused setter, then a zone's unit",
         "local ok = pcall(function() " TST_SEF_MOVE("GR") " project:well(1):zone(1):setLimits(5, 1) end) "
         "project:well(1):zone(1):setUnit('m')"},
        {"nested pcall move, then a well's name",
         "pcall(function() pcall(function() " TST_SEF_MOVE("GR") " end) end) project:well(3):setName('3-BA-3A')"},
        {"coroutine move, then a zone's unit",
         "local co = coroutine.create(function() " TST_SEF_MOVE("GR") " coroutine.yield() end) coroutine.resume(co) "
         "project:well(1):zone(1):setUnit('m') coroutine.resume(co)"},
        {"plain function move, then a zone's unit",
         "local function f() " TST_SEF_MOVE("GR") " end f() project:well(1):zone(1):setUnit('m')"},
    };
#undef TST_SEF_MOVE
    for (const auto &before : befores) {
        for (const auto &script : scripts) {
            for (bool lazy : {true, false})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3")
                                             .arg(QLatin1String(script.first), QLatin1String(before.first),
                                                  lazy ? QStringLiteral("lazy") : QStringLiteral("read whole"))))
                    << QString::fromLatin1(before.second) << QString::fromLatin1(script.second) << lazy;
        }
    }
}

void TestScriptEditorFlags::protectedMoveThenAnotherChange()
{
    QFETCH(QString, before);
    QFETCH(QString, script);
    QFETCH(bool, lazy);
    // Drops what an earlier row's window may have stored under this key, so the rows do not depend
    // on their order.
    QSettings().remove(QStringLiteral("project_history"));
    ProjectManager *manager = m_session.projectManager;
    QString message;
    // Static, so it keeps counting across rows: they share one directory, and Copia1, Copia2 and
    // so on keep their files apart.
    static int copies = 0;
    const QString file = releasedChangeCopy(*manager, QDir(m_dir.path()), QStringLiteral("Copia%1").arg(++copies), lazy, &message);
    QVERIFY2(!file.isEmpty(), qPrintable(message));
    // Created before the window, so it outlives it and also catches messages shown during the
    // open; its texts must still be empty near the end.
    ModalAnswerer answerer;
    std::unique_ptr<MainDlg> window(new MainDlg(manager, m_session.folders, file, true, false, false));
    window->show();
    Project *project = manager->project();
    QVERIFY(project);
    QString found = findings(project);
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("after the open: ") + found));
    if (before == QLatin1String("save")) {
        // The rename gives the save something to write; without it the modified flag could be
        // clear for lack of any change.
        QVERIFY(!run(window.get(), QStringLiteral("project:well(2):setName('Poço São João-2A')")).contains(QStringLiteral("Erro")));
        window->form().projectSaveAct->trigger();
        QVERIFY(!project->dataManager()->isModified());
    } else if (!before.isEmpty()) {
        const QString console = run(window.get(), before);
        QVERIFY2(!console.contains(QStringLiteral("Erro")), qPrintable(console));
    }
    found = findings(project);
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("before the run: ") + found));
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    // Taken as a base because the earlier script may already have pushed steps of its own.
    const int index = stack->index();
    const QString console = run(window.get(), script);
    QVERIFY2(!console.contains(QStringLiteral("Erro")), qPrintable(console));
    // The whole script is one undo step, however many changes it makes.
    QCOMPARE(stack->index(), index + 1);
    found = findings(project);
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("after the run: ") + found));
    // The move took place: the curve left its group.
    const QString moved = script.contains(QLatin1String("'LITO'")) ? QStringLiteral("LITO") : QStringLiteral("GR");
    // Prints "presente: false" when curve() gives nil for the moved curve, which is LITO in the
    // row that names it and GR elsewhere.
    const QString probe = QStringLiteral("print('presente: ' .. tostring(project:well(1):curveGroup('Corrida 1'):curve('%1') ~= nil))").arg(moved);
    QVERIFY2(run(window.get(), probe).contains(QStringLiteral("presente: false")), qPrintable(moved));
    // The probe only reads and must push nothing. A step pushed here would be the one undone next,
    // and one pushed by the probe after the undo would discard the redo.
    QCOMPARE(stack->index(), index + 1);
    stack->undo();
    found = findings(project);
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("after undo: ") + found));
    QVERIFY(run(window.get(), probe).contains(QStringLiteral("presente: true")));
    stack->redo();
    found = findings(project);
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("after redo: ") + found));
    window->form().projectSaveAct->trigger();
    QVERIFY(!project->dataManager()->isModified());
    found = findings(project);
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("after the save: ") + found));
    QVERIFY2(answerer.texts.isEmpty(), qPrintable(answerer.texts.join(QLatin1Char('\n'))));
    // The manager is shared, so the project must be gone before the next row opens its copy.
    window->form().projectCloseAct->trigger();
    QVERIFY(!manager->project());
}

QTEST_MAIN(TestScriptEditorFlags)
#include "tst_scriptEditorFlags.moc"
