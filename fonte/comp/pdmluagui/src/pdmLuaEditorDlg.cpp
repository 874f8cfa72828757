/*
 * Script editor dialog that runs Lua against a project and shows the output in a console.
 * execScript creates a fresh environment in its own frame, prepares it with the chosen rights,
 * runs the selected or whole text and hands the finished run to scriptExecuted. m_runningEnv
 * points to that environment during the run and marks the dialog as busy. Meanwhile an
 * application-wide event filter holds back user input except the ways to stop, and a close request
 * is carried out after the run.
 */
#include "pdmLuaEditorDlg.h"
#include "qtCachedIcon.h"
#include "qtTextTabs.h"

#include "callStack.h"
#include "platformSaveFile.h"
#include "luaEnv.h"
#include "luaEventSwitch.h"
#include "commandsSyntaxMenu.h"
#include "envFunctionsSyntaxMenu.h"
#include "functionsSyntaxMenu.h"
#include "luaSyntaxHighlighter.h"
#include "luaSyntaxIdentBtn.h"
#include "pdmLuaLib.h"
#include "pdmLuaObject.h"
#include "pdmLuaUndo.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QSaveFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpacerItem>
#include <QSplitter>
#include <QTextEdit>
#include <QTextStream>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The tip is used as given, so callers wrap it in HTML themselves where they want it.
QToolButton *pdmLuaEditorButton(QWidget *parent, const char *name, const char *icon, const QString &tip,
                                const QString &text)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(qtCachedIcon(QStringLiteral(":/editor/pdmLuaIcons/") + QString::fromLatin1(icon)));
    button->setToolTip(tip);
    button->setText(text);
    return button;
}

// Qt wraps rich text in a tool tip, while plain text stays on one line.
QString pdmLuaEditorHtml(const QString &text)
{
    return QStringLiteral("<html><head/><body><p>%1</p></body></html>").arg(text);
}

// Shows the busy state of a run on the dialog itself when nobody gave a bar.
class PdmLuaEditorBusy : public PdmLuaBusyIndicator
{
public:
    PdmLuaEditorBusy() = default;
    // Calls may be nested; just the outermost one changes the cursor, because Qt stacks override
    // cursors and each needs its own restore.
    void start(const QString &) override
    {
        if (m_nesting++ == 0)
            QApplication::setOverrideCursor(Qt::BusyCursor);
    }
    void stop() override
    {
        // The test for a positive count makes a stop without a start harmless to the cursors of
        // others.
        if (m_nesting > 0 && --m_nesting == 0)
            QApplication::restoreOverrideCursor();
    }

private:
    // Number of starts not yet stopped.
    int m_nesting = 0;
};

// What a user does to the program: held back during a run unless it is the way to stop it.
bool pdmLuaEditorIsUserInput(const QEvent *event)
{
    if (event->isInputEvent())
        return true; // mouse, key, wheel, touch, tablet, hover, context menu, shortcut override
    // These act on the program too, but are not input events for Qt, so the test above does not
    // catch them.
    switch (event->type()) {
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

// Builds the form first, because the highlighter, menus and connections need its widgets.
// recordUndo is fixed here for the dialog's lifetime.
PdmLuaEditorDlg::PdmLuaEditorDlg(const PdmSharedProject &project, PdmDataManager *dataManager, bool recordUndo,
                                 const QString &envScript, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_project(project), m_dataManager(dataManager), m_envScript(envScript),
      m_undoMode(recordUndo ? PDML_UNDO_RECORD : PDML_NO_UNDO)
{
    CALL_STACK_SCOPE("PdmLuaEditorDlg::PdmLuaEditorDlg");
    buildForm();
    // The editor is its parent and deletes it; the empty word list leaves just the Lua rules and
    // the placeholders.
    m_highlighter = new LuaSyntaxHighlighter(QStringList(), true, m_scriptTed);
    auto *commands = new CommandsSyntaxMenu(m_scriptTed, this);
    if (commands->buildMenu())
        commands->setupButton(m_commandBtn);
    auto *functions = new FunctionsSyntaxMenu(m_scriptTed, this);
    if (functions->buildMenu())
        functions->setupButton(m_functionsBtn);
    auto *data = new EnvFunctionsSyntaxMenu(m_scriptTed, this);
    // Sets up a temporary environment once, so the menu shows the functions known when the dialog
    // opens. If that fails, the button stays without a menu and the dialog still works.
    if (data->buildMenu(m_project, m_dataManager, m_envScript))
        data->setupButton(m_dataFunctionsBtn);
    m_ident = new LuaSyntaxIdentBtn(m_scriptTed, m_identBtn, m_unidentBtn, this);
    connect(m_openBtn, &QToolButton::clicked, this, &PdmLuaEditorDlg::scriptOpen);
    connect(m_saveBtn, &QToolButton::clicked, this, &PdmLuaEditorDlg::scriptSave);
    connect(m_executeBtn, &QToolButton::clicked, this, &PdmLuaEditorDlg::execScript);
    connect(m_stopBtn, &QToolButton::clicked, this, &PdmLuaEditorDlg::stopScript);
    connect(m_outputSaveBtn, &QToolButton::clicked, this, &PdmLuaEditorDlg::outputSave);
    connect(m_outputClearBtn, &QToolButton::clicked, this, &PdmLuaEditorDlg::outputClear);
    connect(m_scriptTed, &QTextEdit::cursorPositionChanged, this, &PdmLuaEditorDlg::updateCursorPosition);
    // The signal comes only when the cursor moves, so the label is filled once by hand.
    updateCursorPosition();
    m_stopBtn->setEnabled(false);
}

PdmLuaEditorDlg::~PdmLuaEditorDlg()
{
    CALL_STACK_SCOPE("PdmLuaEditorDlg::~PdmLuaEditorDlg");
    // Set only if a record was made and not yet handed over by scriptExecuted.
    delete m_pendingRecord;
}

// Creates the widgets and layouts; the connections are made in the constructor. The outer splitter
// holds the inner one, with the script box, above the console box.
void PdmLuaEditorDlg::buildForm()
{
    CALL_STACK_SCOPE("PdmLuaEditorDlg::buildForm");
    setObjectName(QStringLiteral("PdmLuaEditorDlg"));
    setWindowTitle(tr("Editor de Scripts"));
    resize(574, 703);
    setSizeGripEnabled(true);
    auto *top = new QVBoxLayout(this);
    top->setObjectName(QStringLiteral("verticalLayout_3"));
    auto *outer = new QSplitter(Qt::Vertical, this);
    outer->setObjectName(QStringLiteral("splitter_2"));
    auto *inner = new QSplitter(Qt::Vertical, outer);
    inner->setObjectName(QStringLiteral("splitter"));
    top->addWidget(outer);

    auto *scriptBox = new QGroupBox(tr(" Script: "), inner);
    scriptBox->setObjectName(QStringLiteral("groupBox_2"));
    auto *grid2 = new QGridLayout(scriptBox);
    grid2->setObjectName(QStringLiteral("gridLayout_2"));
    QFont mono(QStringLiteral("Courier New"), 10);
    m_scriptTed = new QTextEdit(scriptBox);
    m_scriptTed->setObjectName(QStringLiteral("scriptTed"));
    m_scriptTed->setFont(mono);
    m_scriptTed->setLineWrapMode(QTextEdit::NoWrap);
    // Pasted text arrives without formatting, which leaves the colours to the highlighter.
    m_scriptTed->setAcceptRichText(false);
    grid2->addWidget(m_scriptTed, 0, 0);
    auto *buttons = new QVBoxLayout();
    buttons->setObjectName(QStringLiteral("verticalLayout_2"));
    m_openBtn = pdmLuaEditorButton(scriptBox, "scriptOpenBtn", "editorOpen.png", pdmLuaEditorHtml(tr("Abrir script")),
                                   QStringLiteral("..."));
    m_saveBtn = pdmLuaEditorButton(scriptBox, "scriptSaveBtn", "editorSave.png", pdmLuaEditorHtml(tr("Salvar script")),
                                   QStringLiteral("..."));
    m_commandBtn = pdmLuaEditorButton(scriptBox, "scriptCommandBtn", "editorLuaCommands.png", tr("Comandos Lua"), QString());
    m_functionsBtn = pdmLuaEditorButton(scriptBox, "scriptFunctionsBtn", "editorLuafunctions.png",
                                        pdmLuaEditorHtml(tr("Funções Lua disponíveis")), QString());
    m_dataFunctionsBtn = pdmLuaEditorButton(scriptBox, "scriptDataFunctionsBtn", "editorFunctions.png",
                                            pdmLuaEditorHtml(tr("Funções de acesso a dados disponíveis")),
                                            QStringLiteral("..."));
    m_identBtn = pdmLuaEditorButton(scriptBox, "scriptIdentBtn", "editorIdent.png",
                                    tr("Aumentar indentação do texto selecionado"), QString());
    m_unidentBtn = pdmLuaEditorButton(scriptBox, "scriptUnidentBtn", "editorUnident.png",
                                      tr("Diminuir identação do texto selecionado"), QString());
    m_executeBtn = pdmLuaEditorButton(scriptBox, "scriptExecuteBtn", "scriptPlay.png",
                                      pdmLuaEditorHtml(tr("Executar o script (F5)")), QStringLiteral("..."));
    // Must follow setText, which replaces a button's shortcut. While the button is disabled during
    // a run, F5 does not trigger it.
    m_executeBtn->setShortcut(QKeySequence(Qt::Key_F5));
    m_stopBtn = pdmLuaEditorButton(scriptBox, "scriptStopBtn", "scriptStop.png",
                                   pdmLuaEditorHtml(tr("Cancelar a execução do script")), QStringLiteral("..."));
    buttons->addWidget(m_openBtn);
    buttons->addWidget(m_saveBtn);
    buttons->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
    buttons->addWidget(m_commandBtn);
    buttons->addWidget(m_functionsBtn);
    buttons->addWidget(m_dataFunctionsBtn);
    buttons->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
    buttons->addWidget(m_identBtn);
    buttons->addWidget(m_unidentBtn);
    buttons->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
    buttons->addWidget(m_executeBtn);
    buttons->addWidget(m_stopBtn);
    buttons->addItem(new QSpacerItem(20, 18, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // Spans both rows, so the buttons stand beside the editor and the line of modes.
    grid2->addLayout(buttons, 0, 1, 2, 1);
    auto *modes = new QHBoxLayout();
    modes->setObjectName(QStringLiteral("horizontalLayout"));
    auto *modeLabel = new QLabel(tr("Modo de execução:"), scriptBox);
    modeLabel->setObjectName(QStringLiteral("label"));
    // The three radio buttons share scriptBox as parent, which makes them exclusive without a
    // button group.
    m_readOnlyRdb = new QRadioButton(tr("Apenas leitura"), scriptBox);
    m_readOnlyRdb->setObjectName(QStringLiteral("modeReadOnlyRdb"));
    m_readOnlyRdb->setToolTip(pdmLuaEditorHtml(tr("Neste modo de execução o script não pode efetuar nenhuma alteração nos dados.")));
    // The default is the mode with the fewest rights; writing has to be chosen.
    m_readOnlyRdb->setChecked(true);
    m_createRdb = new QRadioButton(tr("Criação"), scriptBox);
    m_createRdb->setObjectName(QStringLiteral("modeCreateRdb"));
    m_createRdb->setToolTip(pdmLuaEditorHtml(tr("Neste modo, podem ser criados novos objetos de dados.  Apenas objetos "
                                                "criados no script podem ser alterados.  Estes novos objetos criados "
                                                "podem ser cadastrados no projeto.")));
    m_readWriteRdb = new QRadioButton(tr("Leitura e escrita"), scriptBox);
    m_readWriteRdb->setObjectName(QStringLiteral("modeReadWriteRdb"));
    m_readWriteRdb->setToolTip(pdmLuaEditorHtml(tr("Neste modo, quaisquer objetos de dados do projeto podem ser alterados.")));
    m_linColLbl = new QLabel(tr("(Lin x Col: L x C)"), scriptBox);
    m_linColLbl->setObjectName(QStringLiteral("LinColLbl"));
    m_linColLbl->setStyleSheet(QStringLiteral(" QLabel { color: blue }"));
    modes->addWidget(modeLabel);
    modes->addWidget(m_readOnlyRdb);
    modes->addWidget(m_createRdb);
    modes->addWidget(m_readWriteRdb);
    modes->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    modes->addWidget(m_linColLbl);
    grid2->addLayout(modes, 1, 0);

    auto *consoleBox = new QGroupBox(tr(" Console: "), outer);
    consoleBox->setObjectName(QStringLiteral("groupBox"));
    auto *grid = new QGridLayout(consoleBox);
    grid->setObjectName(QStringLiteral("gridLayout"));
    m_outputTed = new QTextEdit(consoleBox);
    m_outputTed->setObjectName(QStringLiteral("outputTed"));
    m_outputTed->setFont(mono);
    qtSetTerminalTabStops(m_outputTed);
    m_outputTed->setLineWrapMode(QTextEdit::NoWrap);
    m_outputTed->setReadOnly(true);
    grid->addWidget(m_outputTed, 0, 0);
    auto *outButtons = new QVBoxLayout();
    outButtons->setObjectName(QStringLiteral("verticalLayout"));
    m_outputSaveBtn = pdmLuaEditorButton(consoleBox, "outputSaveBtn", "outputSave.png",
                                         pdmLuaEditorHtml(tr("Salvar resultados")), QStringLiteral("..."));
    m_outputClearBtn = pdmLuaEditorButton(consoleBox, "outputClearBtn", "outputClear.png",
                                          pdmLuaEditorHtml(tr("Limpar o console de resultados")), QStringLiteral("..."));
    outButtons->addWidget(m_outputSaveBtn);
    outButtons->addWidget(m_outputClearBtn);
    outButtons->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    grid->addLayout(outButtons, 0, 1);
    m_consoleCleanChk = new QCheckBox(tr("Limpar o console antes de executar o script"), consoleBox);
    m_consoleCleanChk->setObjectName(QStringLiteral("consoleCleanChk"));
    m_consoleCleanChk->setChecked(true);
    grid->addWidget(m_consoleCleanChk, 1, 0);

    QWidget::setTabOrder(m_scriptTed, m_openBtn);
    // Keyboard order from here on; a new control has to be put in at its place.
    QWidget *order[] = {m_openBtn,     m_saveBtn,       m_commandBtn,    m_functionsBtn,  m_dataFunctionsBtn,
                        m_identBtn,    m_unidentBtn,    m_executeBtn,    m_stopBtn,       m_readOnlyRdb,
                        m_createRdb,   m_readWriteRdb,  m_outputTed,     m_outputSaveBtn, m_outputClearBtn,
                        m_consoleCleanChk};
    // Links neighbours, so 16 widgets give 15 calls; i + 1 keeps the last pair inside the array.
    for (size_t i = 0; i + 1 < sizeof(order) / sizeof(order[0]); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

// Maps the radio buttons to the rights given to the environment; with neither writing mode checked
// it falls back to read-only.
int PdmLuaEditorDlg::executionMode() const
{
    CALL_STACK_SCOPE("PdmLuaEditorDlg::executionMode");
    if (m_readWriteRdb->isChecked())
        return PDML_WRITE_ALL;
    if (m_createRdb->isChecked())
        return PDML_WRITE_OWN;
    return PDML_READ_ONLY;
}

// The bar is not deleted here and must outlive the runs that use it. With null, execScript shows
// its own busy cursor.
void PdmLuaEditorDlg::setProgressBar(PdmLuaBusyIndicator *bar)
{
    CALL_STACK_SCOPE("PdmLuaEditorDlg::setProgressBar");
    m_progressBar = bar;
}

// True from just before the script starts until it has returned, but not during the setup or in
// scriptExecuted.
bool PdmLuaEditorDlg::isRunning() const
{
    CALL_STACK_SCOPE("PdmLuaEditorDlg::isRunning");
    return m_runningEnv != nullptr;
}

// Appends coloured text. The cursor is moved to the end first, since the user may have clicked
// elsewhere in the console.
void PdmLuaEditorDlg::writeConsole(const QString &text, const QColor &colour)
{
    CALL_STACK_SCOPE("PdmLuaEditorDlg::writeConsole");
    m_outputTed->moveCursor(QTextCursor::End);
    m_outputTed->setTextColor(colour);
    m_outputTed->insertPlainText(text);
    // Puts back the normal colour, so text inserted later does not inherit that of a banner.
    m_outputTed->setTextColor(m_outputTed->palette().color(QPalette::Text));
    m_outputTed->ensureCursorVisible();
}

// Callback for the script's print. It is static, so the console comes in through userData, which
// must be the QTextEdit given to redirectPrint.
void PdmLuaEditorDlg::printToConsole(void *userData, const QString &text)
{
    auto *console = static_cast<QTextEdit *>(userData);
    console->moveCursor(QTextCursor::End);
    // The banners are coloured; what the script prints is in the console's own colour.
    console->setTextColor(console->palette().color(QPalette::Text));
    console->insertPlainText(text);
    console->ensureCursorVisible();
    // Lets events through after each output, so execScript and the event filter must be ready for
    // events in the middle of a run.
    luaProcessPendingEvents();
}

// Runs the selection, or the whole script when the selection is blank. The order matters: create
// the state, clear names, set up, redirect print, attach the undo record, then run.
void PdmLuaEditorDlg::execScript()
{
    CALL_STACK_SCOPE("PdmLuaEditorDlg::execScript");
    // Events are handled during a run, so this slot could be entered again; a second run would
    // overwrite m_runningEnv.
    if (m_runningEnv)
        return;
    // Qt separates the lines of a selection with U+2029, which Lua does not take as a line break;
    // "a = 1" and "print(a)" would otherwise run together.
    QString script = m_scriptTed->textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')).trimmed();
    if (script.isEmpty())
        script = m_scriptTed->toPlainText().trimmed();
    if (script.isEmpty())
        return;
    // Each return below has to restore this cursor, or the wait cursor stays on the whole
    // application.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Made in two steps: a state that cannot be created is reported here, never thrown
    // through the event loop.
    LuaEnv env;
    if (!env.newState(0x13f)) {
        writeConsole(tr("Erro preparando ambiente Lua:\n%1\n").arg(LuaEnv::outOfMemoryText()), Qt::darkRed);
        QApplication::restoreOverrideCursor();
        return;
    }
    // Done before the user's script runs, so it finds no functions here to start programs, remove
    // or rename files, or end the host process.
    env.clearNames({QStringLiteral("os.execute"), QStringLiteral("os.exit"), QStringLiteral("os.remove"),
                    QStringLiteral("os.rename"), QStringLiteral("io.popen")});
    QString error;
    // Read once, so the setup and the undo record get the same rights.
    const int rights = executionMode();
    {
        LuaStackGuard guard(&env);
        // On failure the error is added to the old console text, because the console is cleared
        // only further down.
        if (!PdmLuaSetupEnvironment(&env, m_project, m_dataManager, rights, m_envScript, m_undoMode, &error)) {
            writeConsole(tr("Erro preparando ambiente Lua:\n%1\n").arg(error), Qt::darkRed);
            QApplication::restoreOverrideCursor();
            return;
        }
    }
    env.redirectPrint(&PdmLuaEditorDlg::printToConsole, m_outputTed, QStringLiteral("print"));
    if (m_consoleCleanChk->isChecked())
        m_outputTed->clear();
    writeConsole(tr("--- Iniciando execução do script em '%1' ---\n")
                     .arg(QDateTime::currentDateTime().toString(Qt::TextDate)),
                 Qt::darkGreen);
    // The record is made from the exact text and rights of this run and attached before the script
    // starts, so that it is in place for the first change.
    if (m_undoMode == PDML_UNDO_RECORD) {
        // Frees a record that was never handed over; normally the pointer is already null.
        delete m_pendingRecord;
        m_pendingRecord = new PdmLuaUndo(m_project, m_dataManager, m_envScript, rights, script);
        m_pendingRecord->attach(&env);
    }
    // Lives in this frame and is used only when no bar was set.
    PdmLuaEditorBusy ownBusy;
    // Points to a local object, so it must be reset before this function returns.
    m_runningEnv = &env;
    m_stopBtn->setEnabled(true);
    m_executeBtn->setEnabled(false);
    // The count hook delivers all events during the run; this filter lets only Stop, Escape
    // and the window's close request act.
    m_closeRequested = false;
    // Kept so that a run started while another filter is in place gives that filter back
    // afterwards.
    QObject *previousFilter = luaRunInputFilter();
    // Installed on the application, because input for other windows could also change the project
    // during the run.
    qApp->installEventFilter(this);
    luaSetRunInputFilter(this);
    // Measures the run alone; creating and preparing the environment is not counted.
    QElapsedTimer clock;
    clock.start();
    bool ok = false;
    {
        LuaStackGuard guard(&env);
        ok = runLuaScriptWithProgress(&env, script, QString(), tr("Script do usuário"),
                                      m_progressBar ? m_progressBar : &ownBusy, &error);
    }
    // The filter comes off before the results are handled, so the user's input works normally
    // again.
    luaSetRunInputFilter(previousFilter);
    qApp->removeEventFilter(this);
    // From here on stopScript does nothing and closeEvent no longer refuses.
    m_runningEnv = nullptr;
    m_stopBtn->setEnabled(false);
    m_executeBtn->setEnabled(true);
    if (!ok)
        writeConsole(tr("Erro executando o script:\n%1\n").arg(error), Qt::darkRed);
    // Written after a failed or stopped run too, below any error message.
    writeConsole(tr("--- Execução finalizada. Tempo de execução: %1 ms ---\n").arg(clock.elapsed()), Qt::darkGreen);
    // Called while env still exists, since the undo step is given its address.
    scriptExecuted(&env, script, ok);
    QApplication::restoreOverrideCursor();
    // Queued, so the close runs from the event loop after this frame and its environment are gone.
    // A direct call would close the dialog while its own slot is still running.
    if (m_closeRequested)
        QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
}

// Hands the finished run to the undo machinery. Without a record, as when undo is off, it does
// nothing.
void PdmLuaEditorDlg::scriptExecuted(LuaEnv *env, const QString &, bool ok)
{
    CALL_STACK_SCOPE("PdmLuaEditorDlg::scriptExecuted");
    PdmLuaUndo *record = m_pendingRecord;
    // Cleared before the hand-over, so that neither the destructor nor the next run deletes the
    // record again.
    m_pendingRecord = nullptr;
    // Also called for a failed run, with ok telling it so, since a script may have changed data
    // before its error.
    if (record)
        runScriptAsUndoCommand(env, ok, m_progressBar, tr("Execução de script do usuário"), nullptr,
                               QStringLiteral("LUA_EDITOR_DLG_UNDO_KEY"), record);
}

// Returning true drops the event, false lets it reach its target. Outside a run the default
// handling applies.
bool PdmLuaEditorDlg::eventFilter(QObject *watched, QEvent *event)
{
    // No call-stack scope: the filter sees every event of the application during a run.
    if (!m_runningEnv)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::Close && watched == this) {
        // The window's close button: end the run, then close.
        m_closeRequested = true;
        stopScript();
        // The close is refused for now; execScript reads m_closeRequested after the run and closes
        // then.
        event->ignore();
        return true;
    }
    // Painting, timers and other events that are not user input pass, so the window keeps
    // redrawing.
    if (!pdmLuaEditorIsUserInput(event))
        return false;
    // A window (not a widget) hands its input on to the widget under it, which comes back here.
    if (watched->isWindowType())
        return false;
    // Swallowed after the stop request, because a QDialog would otherwise take Escape as a wish to
    // close.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        stopScript();
        return true;
    }
    QWidget *target = qobject_cast<QWidget *>(watched);
    // A child widget of the Stop button counts as the button itself.
    const bool onStop = target && (target == m_stopBtn || m_stopBtn->isAncestorOf(target));
    // Keyboard events are shut out even on Stop, so Space on the focused button does nothing;
    // Escape was handled above.
    const bool pointer = event->type() != QEvent::Shortcut && event->type() != QEvent::ShortcutOverride
                         && event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease;
    // A mouse press on Stop gives false and goes through; the same press on the editor gives true
    // and is dropped.
    return !(onStop && pointer);
}

void PdmLuaEditorDlg::closeEvent(QCloseEvent *event)
{
    CALL_STACK_SCOPE("PdmLuaEditorDlg::closeEvent");
    // The run's environment lives in execScript's frame: the dialog stays until it ends.
    if (m_runningEnv) {
        // No close is remembered here; that is done in eventFilter, which normally takes the
        // request first.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Only asks the environment to stop; the run ends later, when control returns to execScript.
// Reached from the button, Escape and the close request, and without a run it does nothing.
void PdmLuaEditorDlg::stopScript()
{
    CALL_STACK_SCOPE("PdmLuaEditorDlg::stopScript");
    if (m_runningEnv)
        m_runningEnv->requestStop();
}

// Replaces the editor's text with a chosen file. Cancelling or a file that cannot be opened leaves
// the text and the remembered name as they were.
void PdmLuaEditorDlg::scriptOpen()
{
    CALL_STACK_SCOPE("PdmLuaEditorDlg::scriptOpen");
    const QString path = QFileDialog::getOpenFileName(this, tr("Abrir script"), QDir::homePath(),
                                                      tr("Arquivos de script (*.txt *.lua);;Todos os arquivos (*.*)"));
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QMessageBox::warning(this, tr("Erro..."), tr("Erro abrindo arquivo %1").arg(QDir::toNativeSeparators(path)));
        return;
    }
    QTextStream in(&file);
    const QString text = in.readAll();
    file.close();
    // Also empties the undo history, so undo cannot bring back the previous script.
    m_scriptTed->clear();
    m_scriptTed->insertPlainText(text);
    // Inserting leaves the cursor at the end; the user should see the beginning of the script.
    m_scriptTed->moveCursor(QTextCursor::Start);
    // Becomes the suggestion of the next save dialog.
    m_scriptFileName = path;
}

// Shared by script and console. With remember set, the dialog starts at the last script file and a
// successful save updates that name; otherwise it starts in the home directory.
void PdmLuaEditorDlg::saveTextEdit(QTextEdit *edit, const QString &caption, bool remember)
{
    CALL_STACK_SCOPE("PdmLuaEditorDlg::saveTextEdit");
    // Blank lines and spaces at both ends are not written, and a text of nothing else opens no
    // dialog.
    const QString text = edit->toPlainText().trimmed();
    if (text.isEmpty())
        return;
    const QString start = remember && !m_scriptFileName.isEmpty() ? m_scriptFileName : QDir::homePath();
    const QString path = QFileDialog::getSaveFileName(this, caption, start, tr("Arquivos de script (*.txt *.lua)"));
    if (path.isEmpty())
        return;
    // Written whole or not at all: a failed write leaves the old file.
    QString reason;
    const bool written = platformWriteFile(path, [&text](QIODevice *file) {
        QTextStream out(file);
        out << text;
        // The stream buffers its text, so it is flushed before the status is read; otherwise a
        // failed write could still look successful.
        out.flush();
        return out.status() == QTextStream::Ok;
    }, &reason);
    if (!written) {
        QMessageBox::warning(this, tr("Erro..."),
                             tr("Erro criando arquivo %1").arg(QDir::toNativeSeparators(path)) + QLatin1Char('\n') + reason);
        return;
    }
    // Reached only after a successful write, so a failure keeps the previous name.
    if (remember)
        m_scriptFileName = path;
}

void PdmLuaEditorDlg::scriptSave()
{
    CALL_STACK_SCOPE("PdmLuaEditorDlg::scriptSave");
    saveTextEdit(m_scriptTed, tr("Salvar script"), true);
}

void PdmLuaEditorDlg::outputSave()
{
    CALL_STACK_SCOPE("PdmLuaEditorDlg::outputSave");
    // Does not remember the path, so saving results never changes where the script is saved next.
    saveTextEdit(m_outputTed, tr("Salvar resultados"), false);
}

void PdmLuaEditorDlg::outputClear()
{
    CALL_STACK_SCOPE("PdmLuaEditorDlg::outputClear");
    m_outputTed->clear();
}

void PdmLuaEditorDlg::updateCursorPosition()
{
    CALL_STACK_SCOPE("PdmLuaEditorDlg::updateCursorPosition");
    const QTextCursor cursor = m_scriptTed->textCursor();
    // Qt counts from zero and the label from one: the start of the text is shown as 1 x 1. Without
    // line wrapping, a block is one visible line.
    m_linColLbl->setText(tr("(Lin x Col: %1 x %2)").arg(cursor.blockNumber() + 1).arg(cursor.columnNumber() + 1));
}
