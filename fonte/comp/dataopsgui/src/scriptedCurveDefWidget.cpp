/*
 * Edits the definition of a calculated curve: one Lua expression plus a table that ties the names
 * in it to curves and attributes. The controller takes the editor's text when focus leaves it and
 * signals a change; that signal and the table's own both lead to a trial run of the expression in
 * a separate sandbox, whose outcome goes to the label under the editor. The check button runs it
 * again with the table's test values. Before storing, validate refuses what could not be computed,
 * and apply turns the differences from the curve into undo commands.
 */
#include "scriptedCurveDefWidget.h"

#include "callStack.h"
#include "dataActionDialogs.h"
#include "luaSandbox.h"
#include "luaSyntaxHighlighter.h"
#include "pdmAttribute.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmuCurveCommands.h"
#include "pdmuUndoCommand.h"
#include "qtItemViewUtils.h"
#include "scriptedSelectObj.h"
#include "scriptedSymbolsTableModel.h"
#include "unitDelegate.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <lua.hpp>

#include <algorithm>
#include <cmath>

namespace {

// __index of the globals while undefined names are recorded: the name goes into the table of
// upvalue 1 and reads as 1. Called from Lua: nothing here has a destructor.
int scdRecordUndefined(lua_State *L)
{
    // Index 2 is the key that was not found. lua_rawseti pops the copy pushed here, so the stack
    // is back to its two arguments before the result goes on it.
    if (lua_type(L, 2) == LUA_TSTRING) {
        lua_pushvalue(L, 2);
        // Appends at length + 1: the first name goes to slot 1, the second to slot 2, with no gap,
        // which lets runEquation read the table up to the first nil.
        lua_rawseti(L, lua_upvalueindex(1), int(lua_objlen(L, lua_upvalueindex(1))) + 1);
    }
    // A number lets the arithmetic go on to the next unknown name. With nil, "a * 2 + b" would
    // stop at the product and b would not be recorded.
    lua_pushnumber(L, 1);
    return 1;
}

// Lua's message without its chunk name and line: the parts after the second ":".
QString scdTrimmedError(const QString &error, int dropped)
{
    // With dropped = 2, "x:1: bad value: y" splits into four parts and gives "bad value: y"; the
    // join puts the later colons back.
    QStringList parts = error.split(QLatin1Char(':'));
    // Too few colons for a prefix: the message is kept whole rather than cut to nothing.
    if (parts.size() <= dropped)
        return error.trimmed();
    return parts.mid(dropped).join(QLatin1Char(':')).trimmed();
}

} // namespace

// Runs the expression once in a Lua state local to this call, so no run sees globals left by
// another. With recordUndefined, unknown globals are collected and read as 1, and values is
// ignored; otherwise values become globals and an unknown name stays nil. In the first mode "a * 2
// + b" gives result 3 and undefined {a, b}. Names read before an error are returned too, with ok
// false.
EquationRun runEquation(const QString &equation, bool recordUndefined, const QMap<QString, double> &values)
{
    CALL_STACK_SCOPE("runEquation");
    EquationRun run;
    SandboxedLuaEnv env;
    if (!env.newState(LuaSandboxProfile::Content)) {
        run.error = LuaEnv::outOfMemoryText();
        return run;
    }
    // Both limits are set before any equation text runs, so that they cover the equation itself.
    env.setInstructionLimit(ScriptedCurveDefWidget::kInstructionLimit);
    env.setMemoryLimit(ScriptedCurveDefWidget::kMemoryLimit);
    lua_State *L = env.state();
    int undefined = 0;
    if (recordUndefined) {
        lua_newtable(L);
        // luaL_ref pops the table and keeps it in the registry, out of reach of garbage collection
        // and of the setTop(0) below, so it can be fetched again after the run.
        undefined = luaL_ref(L, LUA_REGISTRYINDEX);
        lua_newtable(L);
        lua_rawgeti(L, LUA_REGISTRYINDEX, undefined);
        lua_pushcclosure(L, &scdRecordUndefined, 1);
        lua_setfield(L, -2, "__index");
        // The metatable sits on the globals table, so __index is called just for names the sandbox
        // does not define: math.sqrt(x) records x but not math. A field missing inside a library
        // table is not recorded either.
        lua_setmetatable(L, LUA_GLOBALSINDEX);
    } else {
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            env.setGlobal(it.key(), QVariant(it.value()));
    }
    QString error;
    // The equation alone: nothing may follow the expression.
    const QString code =
        equation.trimmed().isEmpty() ? QStringLiteral("return") : QStringLiteral("return (%1\n)").arg(equation);
    // The line break before the closing parenthesis in code keeps a trailing "-- note" in the
    // equation from commenting the parenthesis out. The parentheses also cut a call with several
    // results down to one value. A blank text becomes a bare "return", which succeeds and leaves
    // nothing on the stack.
    run.ok = env.doString(code, QStringLiteral("CheckEquation"), &error);
    if (!run.ok) {
        run.error = scdTrimmedError(error, 2);
    } else {
        const QVariant result = env.top() > 0 ? env.toVariant(LuaEnv::PopValue) : QVariant();
        run.nilResult = !result.isValid();
        run.result = result.toDouble();
    }
    env.setTop(0);
    if (recordUndefined) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, undefined);
        // The table is at -1 on each turn, because the value read from it is popped before the
        // next one. The first nil ends the list, and the pop after the loop removes the table
        // itself.
        for (int i = 1;; ++i) {
            lua_rawgeti(L, -1, i);
            if (lua_isnil(L, -1)) {
                lua_pop(L, 1);
                break;
            }
            const QString name = QString::fromUtf8(lua_tostring(L, -1));
            lua_pop(L, 1);
            // The set merges repeats: "a * a" records a twice in the Lua table but gives one entry
            // here.
            if (!name.isEmpty())
                run.undefined.insert(name);
        }
        lua_pop(L, 1);
        luaL_unref(L, LUA_REGISTRYINDEX, undefined);
    }
    return run;
}

EquationControler::EquationControler(QObject *parent) : QObject(parent)
{
    CALL_STACK_SCOPE("EquationControler::EquationControler");
}

// Takes the present text as the starting point, so the stored script has to be in the editor
// before this call; otherwise the first loss of focus would count it as a change. The connection
// is made for a QtFocusTextEdit alone, as a plain QTextEdit has no focusOut signal. A null editor
// leaves the equation empty.
void EquationControler::setTextEdit(QTextEdit *editor)
{
    CALL_STACK_SCOPE("EquationControler::setTextEdit");
    m_editor = editor;
    m_equation = editor ? editor->toPlainText() : QString();
    if (auto *focus = qobject_cast<QtFocusTextEdit *>(editor))
        connect(focus, &QtFocusTextEdit::focusOut, this, &EquationControler::changeEquation);
}

void EquationControler::setLabel(QLabel *label)
{
    CALL_STACK_SCOPE("EquationControler::setLabel");
    m_label = label;
}

// Compares with the last text taken, so leaving the editor without an edit emits nothing and the
// equation is not run again. m_equation is updated before the signal so that it is already current
// when the slots run.
void EquationControler::changeEquation()
{
    CALL_STACK_SCOPE("EquationControler::changeEquation");
    if (!m_editor || m_editor->toPlainText() == m_equation)
        return;
    m_equation = m_editor->toPlainText();
    emit equationChanged();
}

// Writes in red to the label that showTestResult and showSymbolProblems use as well, so the latest
// call replaces what was there. Without a label it does nothing.
void EquationControler::showError(const QString &message)
{
    CALL_STACK_SCOPE("EquationControler::showError");
    if (!m_label)
        return;
    m_label->clear();
    m_label->setStyleSheet(QStringLiteral("color : red"));
    m_label->setText(tr("Erro verificando definições:\n\n") + message);
}

// Lists the values used and then the result. QMap keeps its keys sorted, so the names come in
// order. Numbers have six significant digits: 1234567.8 shows as 1.23457e+06.
void EquationControler::showTestResult(const QMap<QString, double> &values, double result)
{
    CALL_STACK_SCOPE("EquationControler::showTestResult");
    if (!m_label)
        return;
    QString text = tr("Verificação realizada com os valores: ");
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        text += QStringLiteral("\n %1 : %2").arg(it.key(), QString::number(it.value(), 'g', 6));
    text += tr("\nValor retornado: %1").arg(QString::number(result, 'g', 6));
    m_label->clear();
    m_label->setStyleSheet(QStringLiteral("color : green"));
    m_label->setText(text);
}

// Undefined names come first, one line each, then the unbound ones. With both sets empty the text
// is empty too, so a check that finds no problem wipes the earlier message.
void EquationControler::showSymbolProblems(const QSet<QString> &undefined, const QSet<QString> &unbound)
{
    CALL_STACK_SCOPE("EquationControler::showSymbolProblems");
    if (!m_label)
        return;
    QStringList undefinedNames(undefined.cbegin(), undefined.cend());
    QStringList unboundNames(unbound.cbegin(), unbound.cend());
    // Name order: the set's own order changes from run to run.
    undefinedNames.sort();
    unboundNames.sort();
    QString text;
    for (const QString &name : std::as_const(undefinedNames))
        text += tr("Símbolo '%1' não definido! Favor fazê-lo no painel abaixo.\n").arg(name);
    for (const QString &name : std::as_const(unboundNames))
        text += tr("Símbolo '%1' não está associado a um objeto! Favor fazê-lo no painel abaixo.\n").arg(name);
    m_label->setStyleSheet(QStringLiteral("color : red"));
    m_label->setText(text);
}

// For a curve yet to be created: m_curve stays null, so the table starts empty and apply does
// nothing. The definition is then read through equation and symbols.
ScriptedCurveDefWidget::ScriptedCurveDefWidget(const PdmSharedCurveGroup &group, const PdmSharedProject &project,
                                               PdmDataManager *dataManager, QWidget *parent)
    : QWidget(parent), m_group(group), m_project(project), m_dataManager(dataManager)
{
    CALL_STACK_SCOPE("ScriptedCurveDefWidget::ScriptedCurveDefWidget");
    build();
}

// For an existing curve: m_curve has to be set before build, which loads the script and the
// symbols from it.
ScriptedCurveDefWidget::ScriptedCurveDefWidget(const PdmSharedScriptedNumericCurve &curve,
                                               const PdmSharedCurveGroup &group, const PdmSharedProject &project,
                                               PdmDataManager *dataManager, QWidget *parent)
    : QWidget(parent), m_group(group), m_project(project), m_dataManager(dataManager), m_curve(curve)
{
    CALL_STACK_SCOPE("ScriptedCurveDefWidget::ScriptedCurveDefWidget");
    build();
}

ScriptedCurveDefWidget::~ScriptedCurveDefWidget()
{
    CALL_STACK_SCOPE("ScriptedCurveDefWidget::~ScriptedCurveDefWidget");
}

// The order of steps matters: the script goes into the editor before the controller is attached,
// and the table is filled before its signals are connected, so opening a stored curve does not
// count as an edit and starts no check.
void ScriptedCurveDefWidget::build()
{
    CALL_STACK_SCOPE("ScriptedCurveDefWidget::build");
    setObjectName(QStringLiteral("ScriptedCurveDefWidget"));
    resize(439, 319);
    auto *layout = new QVBoxLayout(this);
    auto *equationBox = new QGroupBox(tr("Equação"), this);
    equationBox->setObjectName(QStringLiteral("groupBox"));
    auto *equationLayout = new QGridLayout(equationBox);
    m_equationTed = new QtFocusTextEdit(equationBox);
    m_equationTed->setAcceptRichText(false);
    m_equationTed->setObjectName(QStringLiteral("equationTed"));
    // The label starts with this hint and later carries the controller's messages, so the hint is
    // gone after the first check.
    m_equationLbl = new QLabel(tr("Edite sua equação no campo acima e utilize o quadro abaixo para definir \nos "
                                  "símbolos (variáveis) do modelo, com atributos e curvas do grupo."),
                               equationBox);
    m_equationLbl->setObjectName(QStringLiteral("equationLbl"));
    m_equationLbl->setAlignment(Qt::AlignCenter);
    m_equationLbl->setMargin(10);
    m_equationLbl->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_functionBtn = new QToolButton(equationBox);
    m_functionBtn->setObjectName(QStringLiteral("functionBtn"));
    m_functionBtn->setText(QStringLiteral("..."));
    m_functionBtn->setIcon(QIcon(QStringLiteral(":/semantic/pdmStyle_icons/semanticLuafunctions.png")));
    m_functionBtn->setToolTip(tr("<html><head/><body><p>Funções disponíveis</p></body></html>"));
    m_functionBtn->setWhatsThis(tr("Adiciona uma função á equação"));
    equationLayout->addWidget(m_equationTed, 0, 0, 1, 2);
    equationLayout->addWidget(m_equationLbl, 1, 0);
    equationLayout->addWidget(m_functionBtn, 1, 1);
    // The symbol table takes the room the equation does not need.
    layout->addWidget(equationBox, 1);

    auto *symbolsBox = new QGroupBox(tr("Símbolos"), this);
    symbolsBox->setObjectName(QStringLiteral("symbolsLayout"));
    symbolsBox->setMinimumWidth(300);
    auto *symbolsLayout = new QVBoxLayout(symbolsBox);
    auto *buttons = new QHBoxLayout;
    auto *add = new QToolButton(symbolsBox);
    add->setObjectName(QStringLiteral("symbolAddBtn"));
    add->setText(QStringLiteral("+"));
    auto *remove = new QToolButton(symbolsBox);
    remove->setObjectName(QStringLiteral("symbolDelBtn"));
    remove->setText(QStringLiteral("-"));
    m_checkBtn = new QPushButton(tr("Verificar"), symbolsBox);
    m_checkBtn->setObjectName(QStringLiteral("checkBtn"));
    m_checkBtn->setToolTip(tr("Utiliza valores aleatórios para cada símbolo definido para avaliação da expressão."));
    m_checkBtn->setWhatsThis(tr("Verifica se a equação e os símbolos definidos produzem um resultado válido."));
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();
    buttons->addWidget(m_checkBtn);
    symbolsLayout->addLayout(buttons);
    m_symbolsTable = new QTableView(symbolsBox);
    m_symbolsTable->setObjectName(QStringLiteral("symbolsTable"));
    m_symbolsTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_symbolsTable->horizontalHeader()->setStretchLastSection(true);
    symbolsLayout->addWidget(m_symbolsTable);
    // Stretch factors 2 and 1 share the height about two to one, 200 and 100 of 300 pixels, as far
    // as the minimum heights allow.
    layout->addWidget(symbolsBox, 2);

    m_highlighter = new LuaSyntaxHighlighter(QStringList(), false, m_equationTed);
    // The math functions of the equations' sandbox, inserted with their placeholders.
    auto *menu = new QMenu(tr("Math Functions"), this);
    // The placeholders _x_ and _y_ are themselves legal Lua names, so one left in place reads as 1
    // and checkSymbols reports it as an undefined symbol.
    for (const char *snippet : {"math.abs(_x_)", "math.exp(_x_)", "math.log(_x_)", "math.log10(_x_)",
                                "math.sqrt(_x_)", "math.pow(_x_, _y_)", "math.max(_x_, _y_)", "math.min(_x_, _y_)",
                                "math.floor(_x_)", "math.ceil(_x_)", "math.sin(_x_)", "math.cos(_x_)",
                                "math.tan(_x_)", "math.atan(_x_)", "math.rad(_x_)", "math.deg(_x_)", "math.pi"}) {
        const QString text = QLatin1String(snippet);
        // text is captured by value because the loop's variable is gone when the action fires.
        // insertPlainText puts it at the cursor and replaces a selection.
        menu->addAction(text, this, [this, text]() { m_equationTed->insertPlainText(text); });
    }
    m_functionBtn->setMenu(menu);
    m_functionBtn->setPopupMode(QToolButton::InstantPopup);
    if (m_curve)
        m_equationTed->setPlainText(m_curve->script());

    m_controler = new EquationControler(this);
    m_controler->setTextEdit(m_equationTed);
    m_controler->setLabel(m_equationLbl);
    connect(m_controler, &EquationControler::equationChanged, this, &ScriptedCurveDefWidget::checkSymbols);

    m_model = new ScriptedSymbolsTableModel(m_curve, m_dataManager, this);
    m_symbolsTable->setModel(m_model);
    m_symbolsTable->resizeColumnToContents(0);
    m_symbolsTable->resizeRowsToContents();
    // At least five rows show without scrolling, whatever the dialog's first size.
    const int rowHeight = std::max(m_symbolsTable->verticalHeader()->defaultSectionSize(),
                                   m_symbolsTable->verticalHeader()->sectionSizeHint(0));
    // With a header of 25 pixels, rows of 30 and a frame of 1 this gives 25 + 150 + 2 = 177.
    m_symbolsTable->setMinimumHeight(m_symbolsTable->horizontalHeader()->sizeHint().height() + 5 * rowHeight
                                     + 2 * m_symbolsTable->frameWidth());
    // Object and unit have delegates of their own; the name and the test value keep the view's
    // default editor. The view does not own these delegates, so the widget is made their parent.
    m_symbolsTable->setItemDelegateForColumn(1, new ScriptedSelectObjDelegate(m_group, this));
    m_symbolsTable->setItemDelegateForColumn(2, new UnitDelegate(this));
    // The same signal also goes to setHighlightedSymbols below. Slots run in the order of
    // connection, so the check comes before the highlighter is replaced.
    connect(m_model, &ScriptedSymbolsTableModel::symbolsTableChangedSignal, this,
            &ScriptedCurveDefWidget::checkSymbols);
    connect(m_model, &ScriptedSymbolsTableModel::setDataWarningSignal, this, &ScriptedCurveDefWidget::showWarningMsg);
    connect(add, &QToolButton::clicked, this, &ScriptedCurveDefWidget::addSymbol);
    connect(remove, &QToolButton::clicked, this, &ScriptedCurveDefWidget::delSymbol);
    connect(m_checkBtn, &QPushButton::clicked, this, &ScriptedCurveDefWidget::testEquation);
    connect(m_model, &ScriptedSymbolsTableModel::symbolsTableChangedSignal, this,
            &ScriptedCurveDefWidget::setHighlightedSymbols);
}

QString ScriptedCurveDefWidget::equation() const
{
    CALL_STACK_SCOPE("ScriptedCurveDefWidget::equation");
    return m_controler->equation();
}

PdmScriptSymbolMap ScriptedCurveDefWidget::symbols() const
{
    CALL_STACK_SCOPE("ScriptedCurveDefWidget::symbols");
    return m_model->symbols();
}

// The new row is blank, so no check follows. Its height is set here because build sized only the
// rows that existed then.
void ScriptedCurveDefWidget::addSymbol()
{
    CALL_STACK_SCOPE("ScriptedCurveDefWidget::addSymbol");
    m_model->appendSymbol();
    m_symbolsTable->resizeRowToContents(m_model->rowCount() - 1);
}

// Collects the row numbers first and hands them over in one call, since the selection changes as
// rows go away.
void ScriptedCurveDefWidget::delSymbol()
{
    CALL_STACK_SCOPE("ScriptedCurveDefWidget::delSymbol");
    QList<int> rows;
    for (const QModelIndex &index : m_symbolsTable->selectionModel()->selectedRows(0))
        rows << index.row();
    if (rows.isEmpty()) {
        DataActionDialogs::instance()->warning(tr("Atenção"), tr("Selecione um ou mais símbolos da tabela."));
        return;
    }
    m_model->removeSymbols(rows);
}

// The model emits its warnings from inside setData, while the view is still committing an edit, so
// the dialog goes through showAfterEdit and is not opened directly. msg is copied into the lambda
// because the reference may not outlast this call.
void ScriptedCurveDefWidget::showWarningMsg(const QString &msg)
{
    CALL_STACK_SCOPE("ScriptedCurveDefWidget::showWarningMsg");
    if (!msg.isEmpty())
        showAfterEdit(this, [msg]() { DataActionDialogs::instance()->warning(tr("Atenção"), msg); });
}

// Replaces the highlighter instead of updating it; deleting the old one first keeps two from
// formatting the same document.
void ScriptedCurveDefWidget::setHighlightedSymbols()
{
    CALL_STACK_SCOPE("ScriptedCurveDefWidget::setHighlightedSymbols");
    delete m_highlighter;
    m_highlighter = new LuaSyntaxHighlighter(m_model->symbols().keys(), false, m_equationTed);
}

// Tells the user what is still to be defined. A symbol with an object is settled; without one, a
// test value other than 0 counts as a definition for testing, and the symbol is listed as unbound.
// For "a + b + c" with a bound, b unbound with test value 2.5 and c unbound with 0, c is reported
// as undefined and b as unbound. True means that the equation ran, not that no problem was found.
bool ScriptedCurveDefWidget::checkSymbols()
{
    CALL_STACK_SCOPE("ScriptedCurveDefWidget::checkSymbols");
    // Symbols read as 1 in this run, so its numeric result has no meaning and is not looked at.
    const EquationRun run = runEquation(m_equationTed->toPlainText(), true, {});
    if (!run.ok) {
        m_controler->showError(run.error);
        return false;
    }
    QSet<QString> undefined = run.undefined;
    QSet<QString> unbound;
    const PdmScriptSymbolMap symbols = m_model->symbols();
    const QMap<QString, double> tests = m_model->testValues();
    for (auto it = symbols.cbegin(); it != symbols.cend(); ++it) {
        // The id is looked up in the data manager on each check. Without a data manager, all
        // symbols fall to the test value branch.
        if (m_dataManager && m_dataManager->typedObject<PdmObject>(it->id)) {
            undefined.remove(it.key());
        } else if (tests.value(it.key()) != 0.0 || std::isnan(tests.value(it.key()))) {
            undefined.remove(it.key());
            // Listed even if the equation does not use the symbol; the remove above does nothing
            // for a name that is not in the set.
            unbound.insert(it.key());
        }
    }
    m_controler->showSymbolProblems(undefined, unbound);
    return true;
}

// Evaluates the equation with the numbers of the table's test column. Names are not recorded in
// this run, so one missing from the table stays nil, and arithmetic on it comes back as Lua's
// error.
bool ScriptedCurveDefWidget::testEquation()
{
    CALL_STACK_SCOPE("ScriptedCurveDefWidget::testEquation");
    const QString text = m_controler->equation();
    if (text.isEmpty()) {
        m_controler->showError(tr("Equação não definida."));
        return false;
    }
    const QMap<QString, double> values = m_model->testValues();
    const EquationRun run = runEquation(text, false, values);
    if (!run.ok) {
        m_controler->showError(run.error);
        return false;
    }
    // A text of blanks also ends here: it passes the isEmpty test above but runs as a bare return.
    if (run.nilResult) {
        m_controler->showError(tr("Valor NULO retornado."));
        return false;
    }
    m_controler->showTestResult(values, run.result);
    return true;
}

// Stops at the first check that fails and appends one explanation to message, which is not cleared
// first. The order is circular references, missing equation, no symbols, units, unbound names,
// objects without a numeric value, and last a run of the equation. Later checks rely on earlier
// ones: by the time undefined names are looked for, all symbols have been found bound, so
// comparing names is enough.
bool ScriptedCurveDefWidget::validate(QString &message)
{
    CALL_STACK_SCOPE("ScriptedCurveDefWidget::validate");
    const QString header = tr("Falha ao validar modelo.\n");
    const QStringList circular = m_model->circularRows();
    if (!circular.isEmpty()) {
        message += header + tr("Os símbolos utilizados contém referência circular.\n")
                   + tr("Verifique as dependências nos símbolos definidos nestas linhas da tabela de símbolos: %1.")
                         .arg(circular.join(QLatin1String(", ")));
        return false;
    }
    const QString text = m_controler->equation();
    if (text.isEmpty()) {
        message += header + tr("Equação não definida. Defina uma equação e os símbolos nela utilizados.");
        return false;
    }
    const PdmScriptSymbolMap symbols = m_model->symbols();
    if (symbols.isEmpty()) {
        message += header + tr("Símbolos não definidos. Defina os símbolos (variáveis:dados) utilizados na equação.");
        return false;
    }
    // Names are gathered over the whole table so that one message can list them together. A unit
    // mismatch returns from inside the loop and so comes before these lists.
    QStringList unbound, textCurves, textAttributes;
    for (auto it = symbols.cbegin(); it != symbols.cend(); ++it) {
        const PdmSharedObject object =
            m_dataManager ? m_dataManager->typedObject<PdmObject>(it->id) : PdmSharedObject();
        QString unitMessage;
        bool unitOk = true;
        if (!object) {
            unbound << it.key();
        } else if (const auto curve = object.dynamicCast<PdmCurve>()) {
            // Each of the two curve kinds is cast to its own class to reach its unit. A curve that
            // is neither goes to textCurves, with unitOk still true.
            if (const auto numeric = pdmCast<PdmNumericCurve>(curve))
                unitOk = checkSymbolUnit(it->unit, numeric->unit(), &unitMessage);
            else if (const auto scripted = pdmCast<PdmScriptedNumericCurve>(curve))
                unitOk = checkSymbolUnit(it->unit, scripted->unit(), &unitMessage);
            else
                textCurves << it.key();
        } else if (const auto attribute = object.dynamicCast<PdmAttribute>()) {
            if (isNumericAttribute(attribute))
                unitOk = checkSymbolUnit(it->unit, attribute->unit(), &unitMessage);
            else
                textAttributes << it.key();
        }
        if (!unitOk) {
            message += header + tr("Falha ao validar símbolo \"%1\". %2").arg(it.key(), unitMessage);
            return false;
        }
    }
    const QString separator = QStringLiteral(", ");
    if (!unbound.isEmpty()) {
        message += header + tr("Os seguintes símbolos não estão associados a um objeto: %1").arg(unbound.join(separator));
        return false;
    }
    if (!textCurves.isEmpty()) {
        message += header + tr("Os seguintes símbolos referenciam curvas que não são numéricas ou calculadas: %1")
                                .arg(textCurves.join(separator));
        return false;
    }
    if (!textAttributes.isEmpty()) {
        message += header + tr("Os seguintes símbolos referenciam atributos que não possuem valor numérico: %1")
                                .arg(textAttributes.join(separator));
        return false;
    }
    // A definition the computation cannot run is refused here, not stored to give only NA.
    const EquationRun run = runEquation(text, true, {});
    if (!run.ok) {
        message += header + tr("Erro verificando definições:\n\n") + run.error;
        return false;
    }
    // run.undefined holds the symbols too, since none was set as a global for this run. With
    // symbols {a, b}, the equation "a + b * k" records a, b and k, and k is the one left to
    // refuse.
    QStringList undefined;
    for (const QString &name : run.undefined) {
        if (!symbols.contains(name))
            undefined << name;
    }
    undefined.sort();
    if (!undefined.isEmpty()) {
        message += header + tr("Os seguintes nomes da equação não são símbolos definidos: %1")
                                .arg(undefined.join(separator));
        return false;
    }
    return true;
}

// Creates a command under parent for each part that differs from the stored curve, script and
// symbols apart, so an unchanged definition adds no command.
void ScriptedCurveDefWidget::apply(PdmuUndoCommand *parent)
{
    CALL_STACK_SCOPE("ScriptedCurveDefWidget::apply");
    if (!m_curve)
        return;
    const QString text = m_controler->equation();
    if (text != m_curve->script())
        new PdmuUpdCurvePropertiesCommand::SetScrCurveScript(m_curve, text, parent);
    const PdmScriptSymbolMap now = m_model->symbols();
    const PdmScriptSymbolMap stored = m_curve->symbols();
    // The key lists are compared first, so inside the loop stored.value finds each name and does
    // not fall back to a default symbol. !differs in the loop condition skips the loop when the
    // names differ and ends it at the first difference.
    bool differs = now.keys() != stored.keys();
    for (auto it = now.cbegin(); !differs && it != now.cend(); ++it) {
        // Units are compared by their symbol text. Test values are not in this map, so changing
        // just those creates no command.
        const PdmScriptSymbol &old = stored.value(it.key());
        differs = it->id != old.id || it->unit.symbol() != old.unit.symbol();
    }
    if (differs)
        new PdmuUpdCurvePropertiesCommand::SetScrCurveSymbols(m_curve, m_dataManager, now, parent);
}
