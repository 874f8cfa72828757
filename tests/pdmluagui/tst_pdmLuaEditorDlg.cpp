/*
 * Drives the Lua script editor dialog through its own widgets, found by object name, and judges
 * the result by the console text, the test model and the undo stack. A click on the run button
 * returns after the script has ended, so a test that must act during a run queues its action with
 * a timer before the click. Tests that use the dialog build a model first and hand its project and
 * data manager to the dialog, which is therefore destroyed before them. The indentation and
 * highlighting tests work on a bare QTextEdit without a dialog.
 */
#include "pdmLuaTestModel.h"

#include "luaSyntaxHighlighter.h"
#include "luaSyntaxIdentBtn.h"
#include "pdmLuaEditorDlg.h"
#include "pdmLuaUndo.h"
#include "pdmuUndoManager.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include "hangGuard.h"
#include "textTabGap.h"

// Qt Test runs the private slots as tests. A slot ending in _data fills the table from which the
// slot of the same name fetches its row, so the column names and types must agree in both.
class tst_PdmLuaEditorDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void form();
    void runs_data();
    void runs();
    void selectionOnly();
    void tabsShowAsGaps_data();
    void tabsShowAsGaps();
    void consoleKeptWhenAsked();
    void stopEndsLoopingScript();
    void postedInputDuringRun_data();
    void postedInputDuringRun();
    void readWriteRunIsOneCommand();
    void indentation();
    void indentationOfSelections_data();
    void indentationOfSelections();
    void highlighting_data();
    void highlighting();
    void showForScreenshot();

private:
    // Borrowed pointers to the widgets that most tests touch. The dialog owns them, so a Ui must
    // not be used after its dialog is gone.
    struct Ui
    {
        QTextEdit *script;
        QTextEdit *console;
        QToolButton *run;
        QToolButton *stop;
    };
    static Ui ui(PdmLuaEditorDlg &dlg);
};

// Looks the widgets up by object name. findChild gives null for a name or type that does not
// match, so renaming a widget in the dialog makes the tests dereference null.
tst_PdmLuaEditorDlg::Ui tst_PdmLuaEditorDlg::ui(PdmLuaEditorDlg &dlg)
{
    return {dlg.findChild<QTextEdit *>("scriptTed"), dlg.findChild<QTextEdit *>("outputTed"),
            dlg.findChild<QToolButton *>("scriptExecuteBtn"), dlg.findChild<QToolButton *>("scriptStopBtn")};
}

void tst_PdmLuaEditorDlg::initTestCase()
{
    QString error;
    // A failure here makes Qt Test skip all the test functions, since the scripts and the model
    // are set up on the assumption that the units are loaded.
    QVERIFY2(pdmLuaTstInitUnits(&error), qPrintable(error));
    pdmLuaLibReset();
    // Swallows the warnings for the whole test run. cleanupTestCase() puts an empty sink back in
    // its place.
    pdmLuaSetWarningSink([](const QString &, const QString &, const QString &) {});
}

void tst_PdmLuaEditorDlg::cleanupTestCase()
{
    pdmLuaSetWarningSink(PdmLuaWarningSink());
    PdmuUndoManager::destroyInstance();
    UnitManager::instance().reset();
}

void tst_PdmLuaEditorDlg::form()
{
    // The model is declared before the dialog because locals are destroyed in reverse order: the
    // dialog holds a raw pointer to the model's data manager.
    PdmLuaTstModel model;
    PdmLuaEditorDlg dlg(model.project, model.dm.get(), false, QString());
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Editor de Scripts"));
    // The loop passes the name as the failure message, so a missing button is reported by name.
    // The lines after it dereference some of these buttons without a check.
    for (const char *name : {"scriptOpenBtn", "scriptSaveBtn", "scriptCommandBtn", "scriptFunctionsBtn",
                             "scriptDataFunctionsBtn", "scriptIdentBtn", "scriptUnidentBtn", "scriptExecuteBtn",
                             "scriptStopBtn", "outputSaveBtn", "outputClearBtn"})
        QVERIFY2(dlg.findChild<QToolButton *>(name), name);
    QVERIFY(dlg.findChild<QToolButton *>("scriptDataFunctionsBtn")->menu());
    QVERIFY(!dlg.findChild<QToolButton *>("scriptStopBtn")->isEnabled());
    // Mode 1 is the one a new dialog starts in. Checking the other two radio buttons gives 2 and
    // 3, so the number follows the checked button.
    QCOMPARE(dlg.executionMode(), 1);
    dlg.findChild<QRadioButton *>("modeCreateRdb")->setChecked(true);
    QCOMPARE(dlg.executionMode(), 2);
    dlg.findChild<QRadioButton *>("modeReadWriteRdb")->setChecked(true);
    QCOMPARE(dlg.executionMode(), 3);
    // Line and column are shown counting from one: an empty script has its cursor at 1 x 1, not 0
    // x 0.
    QCOMPARE(dlg.findChild<QLabel *>("LinColLbl")->text(), QStringLiteral("(Lin x Col: 1 x 1)"));
    // Cleaning the console before a run is on at the start; consoleKeptWhenAsked() relies on
    // having to switch it off.
    QVERIFY(dlg.findChild<QCheckBox *>("consoleCleanChk")->isChecked());
}

void tst_PdmLuaEditorDlg::runs_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("consoleParts");

    // The console gets the tab itself, not spaces, and print ends the line: 'a' and 1 come out as
    // "a\t1\n".
    QTest::newRow("print joins with a tab") << "print('a', 1)" << QStringList{"a\t1\n"};
    // The faulty statement is the third line of the chunk, and the message must carry the chunk's
    // name and that line number, so that the user can find it.
    QTest::newRow("syntax error on line 3")
        << "local a = 1\nlocal b = 2\nlocal = 3" << QStringList{"Erro executando o script:\n[string \"Script do usuário\"]:3:"};
    // Runs in the mode a new dialog starts in. Both parts are needed: the refusal is reported, and
    // the run still reaches its closing line.
    QTest::newRow("read only refuses replace")
        << "project:well(1):curveGroup(1):curve('b'):data():replace(1, 2)"
        << QStringList{"replace() altera dados e não pode ser chamada no modo de execução \"Apenas leitura\".",
                       "--- Execução finalizada. Tempo de execução: "};
}

void tst_PdmLuaEditorDlg::runs()
{
    QFETCH(QString, script);
    QFETCH(QStringList, consoleParts);
    PdmLuaTstModel model;
    PdmLuaEditorDlg dlg(model.project, model.dm.get(), false, QString());
    Ui u = ui(dlg);
    u.script->setPlainText(script);
    // The script runs inside this click, so the console can be read on the next line without
    // waiting for events.
    QTest::mouseClick(u.run, Qt::LeftButton);
    const QString console = u.console->toPlainText();
    // The header is checked just up to the opening quote, because what follows it varies from run
    // to run.
    QVERIFY2(console.startsWith(QStringLiteral("--- Iniciando execução do script em '")), qPrintable(console));
    for (const QString &part : consoleParts)
        QVERIFY2(console.contains(part), qPrintable(console));
    // The closing line is expected after an error as well as after a normal end, so this check
    // stands outside the row's own parts.
    QVERIFY(console.contains(QStringLiteral("--- Execução finalizada. Tempo de execução: ")));
    // The curve must still be found under its own name after the run, whatever the script tried to
    // do to it.
    QCOMPARE(model.run1->curve(QStringLiteral("b"))->name(), QStringLiteral("b"));
}

void tst_PdmLuaEditorDlg::tabsShowAsGaps_data()
{
    QTest::addColumn<QString>("first");
    // A tab advances to the next tab stop, so the gap it leaves depends on where the first word
    // ends. Lengths from 1 to 24 shift that end step by step, to catch the lengths at which it
    // lands just before a stop.
    for (int n = 1; n <= 24; ++n)
        QTest::newRow(qPrintable(QStringLiteral("%1 characters").arg(n))) << QString(n, QLatin1Char('x'));
}

// What print joins with a tab reads as two words on the console whatever the first one's length:
// the second starts at least a space's width (to a pixel) after the first ends.
void tst_PdmLuaEditorDlg::tabsShowAsGaps()
{
    QFETCH(QString, first);
    PdmLuaTstModel model;
    PdmLuaEditorDlg dlg(model.project, model.dm.get(), false, QString());
    Ui u = ui(dlg);
    dlg.resize(900, 700);
    dlg.show();
    // The gap is measured in pixels, so the window has to be on screen with its final size and
    // layout before the script prints.
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    u.script->setPlainText(QStringLiteral("print('%1', 'y')").arg(first));
    QTest::mouseClick(u.run, Qt::LeftButton);
    // The text passed ends with the tab, which marks the place on the console whose gap is
    // measured.
    const int gap = textTabGap(u.console, first + QLatin1Char('\t'));
    const int space = QFontMetrics(u.console->font()).horizontalAdvance(QLatin1Char(' '));
    QVERIFY2(gap >= space - 1, qPrintable(QStringLiteral("gap %1, space %2").arg(gap).arg(space)));
}

void tst_PdmLuaEditorDlg::selectionOnly()
{
    PdmLuaTstModel model;
    PdmLuaEditorDlg dlg(model.project, model.dm.get(), false, QString());
    Ui u = ui(dlg);
    u.script->setPlainText(QStringLiteral("print('primeira')\nprint('segunda')"));
    QTextCursor cursor = u.script->textCursor();
    // Selects the first line without its line break: the anchor stays at 0 and the position moves
    // to 17, the length of print('primeira').
    cursor.setPosition(0);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    u.script->setTextCursor(cursor);
    QTest::keyClick(u.run, Qt::Key_F5);
    QTest::mouseClick(u.run, Qt::LeftButton);
    const QString console = u.console->toPlainText();
    QVERIFY(console.contains(QStringLiteral("primeira")));
    // If the whole script ran in spite of the selection, the second word would be on the console
    // too.
    QVERIFY(!console.contains(QStringLiteral("segunda")));
}

void tst_PdmLuaEditorDlg::consoleKeptWhenAsked()
{
    PdmLuaTstModel model;
    PdmLuaEditorDlg dlg(model.project, model.dm.get(), false, QString());
    Ui u = ui(dlg);
    // With the box left checked, the second run would wipe the first one's header and the count
    // below would be 1 instead of 2.
    dlg.findChild<QCheckBox *>("consoleCleanChk")->setChecked(false);
    u.script->setPlainText(QStringLiteral("print('x')"));
    QTest::mouseClick(u.run, Qt::LeftButton);
    QTest::mouseClick(u.run, Qt::LeftButton);
    QCOMPARE(u.console->toPlainText().count(QStringLiteral("--- Iniciando execução")), 2);
}

namespace {

// Calls f once the dialog's run is under way (its event processing between instructions),
// rather than after a fixed time.
void tstPdmLuaWhenRunning(PdmLuaEditorDlg *dlg, const std::function<void()> &f)
{
    // A zero timer fires when events are next processed. Nothing processes them between this call
    // and the click on run, so the first shot normally lands inside the run; if it comes too early
    // it queues itself again. The dialog is the timer's context, so its destruction cancels a
    // pending shot. What f captures by reference must live until then.
    QTimer::singleShot(0, dlg, [dlg, f]() {
        if (dlg->isRunning())
            f();
        else
            tstPdmLuaWhenRunning(dlg, f);
    });
}

} // namespace

void tst_PdmLuaEditorDlg::stopEndsLoopingScript()
{
    PdmLuaTstModel model;
    PdmLuaEditorDlg dlg(model.project, model.dm.get(), false, QString());
    dlg.show();
    Ui u = ui(dlg);
    // This loop has no end of its own, so the return of the click on run already shows that
    // something stopped it.
    u.script->setPlainText(QStringLiteral("local n = 0\nwhile true do n = n + 1 end"));
    bool stopWasEnabled = false;
    // Queued before the click on run, because that click does not return while the script loops.
    tstPdmLuaWhenRunning(&dlg, [&]() {
        // Noted during the run: once it is over the button is disabled again, as the checks below
        // require.
        stopWasEnabled = u.stop->isEnabled();
        QTest::mouseClick(u.stop, Qt::LeftButton);
    });
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(u.run, Qt::LeftButton);
    QVERIFY(clock.elapsed() < kTstHangGuardMs);
    QVERIFY(stopWasEnabled);
    QVERIFY(!dlg.isRunning());
    QVERIFY(!u.stop->isEnabled());
    const QString console = u.console->toPlainText();
    QVERIFY2(console.contains(QStringLiteral("Erro executando o script:\nScript interrompido pelo usuário.")),
             qPrintable(console));
    QVERIFY(console.contains(QStringLiteral("--- Execução finalizada.")));
}

namespace {

// Posts a left click to the window at the centre of a widget, as a window system does: the
// events wait in the queue until someone processes events (here only the count hook).
void tstPdmLuaPostClick(QWidget *widget)
{
    // A widget has a window handle once its native window exists, so the dialog must have been
    // shown before this is called.
    QWindow *window = widget->window()->windowHandle();
    // The event goes to the window and not to the widget, so the position is given in window
    // coordinates and Qt finds the widget under it.
    const QPointF local = QPointF(widget->mapTo(widget->window(), widget->rect().center()));
    const QPointF global = QPointF(widget->mapToGlobal(widget->rect().center()));
    // postEvent takes ownership of the event, which is why it is made with new and not deleted
    // here.
    QCoreApplication::postEvent(window, new QMouseEvent(QEvent::MouseButtonPress, local, local, global, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    // In a release the left button is the one that changed, while the set of buttons still held is
    // already empty.
    QCoreApplication::postEvent(window, new QMouseEvent(QEvent::MouseButtonRelease, local, local, global,
                                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

// The keys go to the window, from which Qt passes them to the widget with the focus. The text is
// what a text editor would insert; Escape has none.
void tstPdmLuaPostKey(QWidget *window, int key, const QString &text)
{
    QCoreApplication::postEvent(window->windowHandle(), new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    QCoreApplication::postEvent(window->windowHandle(), new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
}

} // namespace

void tst_PdmLuaEditorDlg::postedInputDuringRun_data()
{
    // The words are compared in postedInputDuringRun(), where anything other than "stop" and
    // "escape" closes the window.
    QTest::addColumn<QString>("way");
    QTest::newRow("Stop clicked") << "stop";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("window closed") << "close";
}

// A runaway script ends within a second of the way out, with every event posted to the queue
// as a window system posts it. Clicks and keys aimed elsewhere before it change nothing.
void tst_PdmLuaEditorDlg::postedInputDuringRun()
{
    QFETCH(QString, way);
    PdmLuaTstModel model;
    PdmLuaEditorDlg dlg(model.project, model.dm.get(), false, QString());
    Ui u = ui(dlg);
    auto *readWrite = dlg.findChild<QRadioButton *>("modeReadWriteRdb");
    auto *readOnly = dlg.findChild<QRadioButton *>("modeReadOnlyRdb");
    // Starts from a mode other than read only, so that the click posted on the read-only button
    // would show if it took effect.
    readWrite->setChecked(true);
    const QString script = QStringLiteral("while true do end");
    u.script->setPlainText(script);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    dlg.activateWindow();
    // A window that is not active does not pass keys to its focus widget, so without this wait the
    // posted X could be ignored for the wrong reason.
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    // With the focus in the script, an X that got through would be typed into it and the
    // comparison with the original text would fail.
    u.script->setFocus();
    QElapsedTimer sinceWayOut;
    bool stopWasEnabled = false;
    const auto wayOut = [&]() {
        // Starting the clock also leaves a trace that this lambda ran, which isValid() checks
        // after the run.
        sinceWayOut.start();
        if (way == QLatin1String("stop"))
            tstPdmLuaPostClick(u.stop);
        else if (way == QLatin1String("escape"))
            tstPdmLuaPostKey(&dlg, Qt::Key_Escape, QString());
        else
            QCoreApplication::postEvent(dlg.windowHandle(), new QCloseEvent);
    };
    // The way out is posted at the next round of the run's event processing, after the input
    // aimed elsewhere (the queue keeps their order).
    tstPdmLuaWhenRunning(&dlg, [&]() {
        stopWasEnabled = u.stop->isEnabled();
        tstPdmLuaPostClick(readOnly);
        tstPdmLuaPostKey(&dlg, Qt::Key_X, QStringLiteral("x"));
        // A click on run that got through would start a second run, and the console would then
        // hold two headers instead of one.
        tstPdmLuaPostClick(u.run);
        QTimer::singleShot(0, &dlg, wayOut);
    });
    // Ends a run that the way out did not end, so that a failure does not hang the test: the way
    // out ended the run when this never had to.
    bool rescued = false;
    QTimer::singleShot(int(kTstHangGuardMs), &dlg, [&]() {
        rescued = dlg.isRunning();
        u.stop->click();
    });
    QTest::mouseClick(u.run, Qt::LeftButton);
    // Without this check, a run that ended for another reason before the way out was posted could
    // pass.
    QVERIFY(sinceWayOut.isValid());
    QVERIFY(!rescued);
    QVERIFY(stopWasEnabled);
    QVERIFY(!dlg.isRunning());
    const QString console = u.console->toPlainText();
    QVERIFY2(console.contains(QStringLiteral("Erro executando o script:\nScript interrompido pelo usuário.")),
             qPrintable(console));
    QCOMPARE(console.count(QStringLiteral("--- Iniciando execução")), 1);
    QVERIFY(readWrite->isChecked());
    QCOMPARE(u.script->toPlainText(), script);
    // The close is waited for with event processing, since the window may disappear after the
    // click has returned. Stop and Escape end the run and leave the dialog open.
    if (way == QLatin1String("close"))
        QTRY_VERIFY(!dlg.isVisible());
    else
        QVERIFY(dlg.isVisible());
}

void tst_PdmLuaEditorDlg::readWriteRunIsOneCommand()
{
    // The undo manager is one instance for the whole process. Emptying it lets the count below
    // start from zero whatever ran before.
    PdmuUndoManager::instance()->clear();
    PdmLuaTstModel model;
    PdmLuaEditorDlg dlg(model.project, model.dm.get(), true, QString());
    Ui u = ui(dlg);
    dlg.findChild<QRadioButton *>("modeReadWriteRdb")->setChecked(true);
    // Two separate setters in one script: the run has to gather both into a single command.
    u.script->setPlainText(QStringLiteral("local w = project:well(1) w:setName('novo') w:setCoord(1, 2)"));
    QTest::mouseClick(u.run, Qt::LeftButton);
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    QCOMPARE(stack->count(), 1);
    QCOMPARE(model.w1->name(), QStringLiteral("novo"));
    // One undo must take back both changes: the name returns to W1 and x from 1 to 10.
    stack->undo();
    QCOMPARE(model.w1->name(), QStringLiteral("W1"));
    QCOMPARE(model.w1->x(), 10.0);
    // A read-only run makes no command.
    dlg.findChild<QRadioButton *>("modeReadOnlyRdb")->setChecked(true);
    u.script->setPlainText(QStringLiteral("print(project:name())"));
    QTest::mouseClick(u.run, Qt::LeftButton);
    QCOMPARE(stack->count(), 1);
}

void tst_PdmLuaEditorDlg::indentation()
{
    QTextEdit edit;
    QToolButton in;
    QToolButton out;
    LuaSyntaxIdentBtn ident(&edit, &in, &out, nullptr);
    edit.setPlainText(QStringLiteral("a\n b\nc"));
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(0);
    // Position 4 is the end of the second line: a, line break, space and b take 0 to 3. The
    // selection covers two lines and leaves c alone.
    cursor.setPosition(4, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
    in.click();
    QCOMPARE(edit.toPlainText(), QStringLiteral("  a\n   b\nc"));
    // The first click takes two spaces from both lines and gives back the original text. The
    // second finds no space before a and one before b, and removes just what is there.
    out.click();
    out.click();
    QCOMPARE(edit.toPlainText(), QStringLiteral("a\nb\nc"));
}

void tst_PdmLuaEditorDlg::indentationOfSelections_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("indent");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("selected");

    // Positions 4 to 5 hold only the d. The whole line is indented, and the selection grows to
    // cover it with its new spaces.
    QTest::newRow("part of one line") << "ab\ncd\nef" << 4 << 5 << true << "ab\n  cd\nef" << "  cd";
    // Position 6 is the start of the fourth line, so no character of it is selected: it is neither
    // indented nor kept in the selection.
    QTest::newRow("three lines dragged to the start of the fourth")
        << "a\nb\nc\nd" << 0 << 6 << true << "  a\n  b\n  c\nd" << "  a\n  b\n  c";
    // Position 1 is after the a, so the first line gives just its line break to the selection and
    // is left as it is.
    QTest::newRow("from the end of a line") << "a\nb\nc" << 1 << 3 << true << "a\n  b\nc" << "  b";
    // Removing an indent takes one space when there is just one, and leaves a leading tab alone.
    QTest::newRow("one space and a tab") << " a\n\tb" << 0 << 5 << false << "a\n\tb" << "a\n\tb";
    QTest::newRow("empty selection") << "a\nb" << 2 << 2 << true << "a\nb" << "";
}

void tst_PdmLuaEditorDlg::indentationOfSelections()
{
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, indent);
    QFETCH(QString, expected);
    QFETCH(QString, selected);
    QTextEdit edit;
    // No buttons are given here: the shift is called directly, so the cases do not depend on
    // clicks.
    LuaSyntaxIdentBtn ident(&edit, nullptr, nullptr, nullptr);
    edit.setPlainText(text);
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
    ident.shiftSelectedLines(indent);
    QCOMPARE(edit.toPlainText(), expected);
    // selectedText() separates lines with the Unicode paragraph separator, which is turned into a
    // line feed to match the table.
    QCOMPARE(edit.textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')), selected);
    // One edit: one undo step gives the text back.
    if (expected != text) {
        edit.undo();
        QCOMPARE(edit.toPlainText(), text);
    }
}

void tst_PdmLuaEditorDlg::highlighting_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QColor>("foreground");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("yellow");

    // An invalid colour stands for "no foreground set", which differs from black.
    const QColor none;
    QTest::newRow("keyword") << "elseif x then" << "elseif" << QColor(Qt::blue) << true << false;
    // The word begins with a keyword. Keywords must match as whole words, or the first three
    // letters would turn blue.
    QTest::newRow("no keyword inside a word") << "local ending = 1" << "ending" << none << false << false;
    QTest::newRow("braces") << "t = { 1 }" << "{" << QColor(Qt::blue) << true << false;
    QTest::newRow("keyword in a string") << "x = \"end\" -- end" << "\"end\"" << QColor(Qt::magenta) << false << false;
    QTest::newRow("keyword in a comment") << "x = \"end\" -- end" << "-- end" << QColor(Qt::darkGreen) << false
                                          << false;
    QTest::newRow("single quotes") << "s = 'do'" << "'do'" << QColor(Qt::magenta) << false << false;
    QTest::newRow("placeholder") << "if _condicao_ then" << "_condicao_" << none << false << true;
    QTest::newRow("word without underscores") << "if condicao then" << "condicao" << none << false << false;
    QTest::newRow("ellipsis placeholder") << "print(_..._)" << "_..._" << none << false << true;
    // Inside a comment the placeholder's format wins: yellow background, and not even the
    // comment's green is left on the word.
    QTest::newRow("placeholder in a comment") << "-- _nome_" << "_nome_" << none << false << true;
    // PHIE is no Lua keyword: it is coloured because highlighting() passes it to the highlighter
    // as an extra word.
    QTest::newRow("extra word") << "x = PHIE + 1" << "PHIE" << QColor(Qt::darkRed) << true << false;
    QTest::newRow("long comment's first line") << "--[[ bloco" << "--[[ bloco" << QColor(Qt::darkGreen) << false
                                               << false;
    // The comment's colour is not carried over to the next line, so the word there is expected
    // plain.
    QTest::newRow("long comment's next line") << "--[[ bloco\ncontinua ]]" << "continua" << none << false << false;
}

void tst_PdmLuaEditorDlg::highlighting()
{
    QFETCH(QString, line);
    QFETCH(QString, word);
    QFETCH(QColor, foreground);
    QFETCH(bool, bold);
    QFETCH(bool, yellow);
    QTextEdit edit;
    // The highlighter is attached before the text is set, so the formats are in the layout when
    // the loop below reads them.
    LuaSyntaxHighlighter highlighter(QStringList{QStringLiteral("PHIE"), QString()}, true, &edit);
    edit.setPlainText(line);
    // The last line is searched first, which is where the two-line row has its word. Rows of one
    // line have the same block as first and last.
    QTextBlock block = edit.document()->lastBlock();
    int at = int(block.text().indexOf(word));
    if (at < 0) {
        block = edit.document()->firstBlock();
        at = int(block.text().indexOf(word));
    }
    QVERIFY(at >= 0);
    // Every character of the word has the same format.
    for (int i = at; i < at + word.size(); ++i) {
        // Stays without properties if no range covers the character. When ranges overlap, the last
        // one in the list counts.
        QTextCharFormat format;
        for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
            if (i >= range.start && i < range.start + range.length)
                format = range.format;
        }
        // The property is asked for first, because the default brush has a black colour and would
        // not equal the invalid colour of the table.
        QCOMPARE(format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : QColor(), foreground);
        QCOMPARE(format.fontWeight() == QFont::Bold, bold);
        QCOMPARE(format.background().color() == QColor(Qt::yellow), yellow);
    }
}

// ZORNA_SHOW_EDITOR=seconds keeps the dialog on screen after a run (for a screenshot).
void tst_PdmLuaEditorDlg::showForScreenshot()
{
    // Gives 0 when the variable is unset or not a number, and the test is then skipped, as in an
    // ordinary run.
    const int seconds = qEnvironmentVariableIntValue("ZORNA_SHOW_EDITOR");
    if (seconds <= 0)
        QSKIP("only for screenshots");
    PdmLuaTstModel model;
    PdmLuaEditorDlg dlg(model.project, model.dm.get(), true, QString());
    Ui u = ui(dlg);
    // The script replaces curve values, which the read-only mode refuses.
    dlg.findChild<QRadioButton *>("modeReadWriteRdb")->setChecked(true);
    u.script->setPlainText(QStringLiteral(
        "-- Dobra os valores da curva b de cada grupo\n"
        "for i, w in project:wells() do\n"
        "  for j, g in w:curveGroups() do\n"
        "    local c = g:curve('b')\n"
        "    if c then\n"
        "      for k, v in c:values('valid_not_na') do c:replace(k, v * 2) end\n"
        "      print(w:name(), g:name(), c:min(), c:max())\n"
        "    end\n"
        "  end\n"
        "end\n"));
    dlg.show();
    dlg.move(40, 30);
    QTest::mouseClick(u.run, Qt::LeftButton);
    // The data-access menu open on the topic of curves.
    auto *button = dlg.findChild<QToolButton *>(QStringLiteral("scriptDataFunctionsBtn"));
    // Everything to be done with the open menu is queued beforehand, because showMenu() returns
    // only after the menu has closed.
    QTimer::singleShot(300, button, [button, seconds]() {
        QMenu *menu = button->menu();
        // The menu runs its own event loop: it closes before the wait ends.
        QTimer::singleShot(qMax(1000, seconds * 1000 - 1000), menu, &QMenu::close);
        // Waits again so that the menu is open when the entry is made active. The Right key then
        // opens that entry's submenu.
        QTimer::singleShot(300, menu, [menu]() {
            for (QAction *action : menu->actions()) {
                if (action->menu() && action->menu()->title() == QLatin1String("curve"))
                    menu->setActiveAction(action);
            }
            QTest::keyClick(menu, Qt::Key_Right);
        });
        button->showMenu();
    });
    // Keeps processing events while it waits, so the timers above can fire.
    QTest::qWait(seconds * 1000);
}

// The test class is declared in a source file, so the moc output has to be included here, after
// the class.
QTEST_MAIN(tst_PdmLuaEditorDlg)
#include "tst_pdmLuaEditorDlg.moc"
