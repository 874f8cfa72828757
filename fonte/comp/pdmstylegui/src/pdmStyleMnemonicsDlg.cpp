/*
 * Edits the mnemonics of a semantic and its Lua script for unit adjustment. Each mnemonic is
 * stored as one string, "name" or "group::name", wrapped in "re{...}" for a regular expression;
 * parseMnemOption() splits it into a table row and collectMnemOptions() builds it again. Ok checks
 * the table first and the script syntax second, and stores both only if both pass. The test button
 * runs the text now in the editor on a temporary semantic through the manager, without storing it.
 */
#include "pdmStyleMnemonicsDlg.h"

#include "checkBoxDelegate.h"
#include "luaSandbox.h"
#include "luaSyntaxHighlighter.h"
#include "luaSyntaxIdentBtn.h"
#include "luaSyntaxMenu.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmStyleGuiPrompts.h"
#include "unit.h"
#include "unitComboBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <lua.hpp>

namespace {
// A syntax check only compiles and evaluates one function expression: a small budget.
constexpr qint64 syntaxCheckInstructions = 100000;

QToolButton *toolButton(QWidget *parent, const char *name, const char *icon, const QString &tip)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setToolTip(tip);
    return button;
}

// The flags leave out ItemIsEditable, so the cell offers a check state but no text editing.
QTableWidgetItem *checkItem(bool checked)
{
    auto *item = new QTableWidgetItem(QString());
    item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return item;
}

// A cell that never got an item reads as empty, and one holding only spaces does too, so callers
// need a single isEmpty() test.
QString cellText(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text().trimmed() : QString();
}

// The snippets of the two script buttons.
class UnitScriptCommandSyntaxMenu : public LuaSyntaxMenu
{
public:
    using LuaSyntaxMenu::LuaSyntaxMenu;
    // Labels and payloads are parallel lists: the label at an index names the text at the same
    // index, so both must grow together. The first entry is a skeleton with the four parameters
    // that the editor also highlights.
    virtual QMenu *buildMenu()
    {
        QStringList labels{PdmStyleMnemonicsDlg::tr("function()")};
        QList<QVariant> payloads{PdmStyleMnemonicsDlg::tr("function(sem, mnem, mnemUnit, unitIsCompatible)\n\nend\n")};
        luaCommandSyntaxEntries(0, true, labels, payloads);
        luaCommandSyntaxEntries(1, true, labels, payloads);
        return createMenu(PdmStyleMnemonicsDlg::tr("Comandos"), labels, payloads);
    }
};

class UnitScriptFunctionsSyntaxMenu : public LuaSyntaxMenu
{
public:
    using LuaSyntaxMenu::LuaSyntaxMenu;
    // Builds the string submenu first, because the outer menu carries a pointer to it as a
    // payload.
    virtual QMenu *buildMenu()
    {
        QStringList stringLabels;
        QList<QVariant> stringPayloads;
        luaFunctionSyntaxEntries(0, false, false, stringLabels, stringPayloads);
        // Held in a member because the submenu must outlive this call. Another buildMenu() call
        // replaces the holder, so the outer menu has to be built again with it, as happens below.
        m_strings.reset(new LuaSyntaxMenu(nullptr, nullptr));
        QMenu *strings = m_strings->createMenu(QStringLiteral("strings"), stringLabels, stringPayloads);
        // Four labels pair with four payloads: the "---" entry has an empty one, and "_SUBMENU_"
        // has the submenu, stored as a QWidget pointer.
        QStringList labels{PdmStyleMnemonicsDlg::tr("compatible()"), QStringLiteral("---"), QStringLiteral("print()"),
                           QStringLiteral("_SUBMENU_")};
        QList<QVariant> payloads{PdmStyleMnemonicsDlg::tr("compatible(sem, _nova_unidade_)"), QVariant(),
                                 QStringLiteral("print(_lista_de_textos_)"),
                                 QVariant::fromValue(static_cast<QWidget *>(strings))};
        return createMenu(PdmStyleMnemonicsDlg::tr("Funções"), labels, payloads);
    }

private:
    std::unique_ptr<LuaSyntaxMenu> m_strings;
};
} // namespace

PdmStyleMnemonicsDlg::PdmStyleMnemonicsDlg(PdmSemanticManager *manager, QString tag, QStringList options,
                                           QString script, QString unitCategory, int associationType,
                                           QWidget *parent, Qt::WindowFlags f)
    : QDialog(parent, f), mnemOptions(options), m_manager(manager), m_tag(tag), m_script(script),
      m_unitCategory(unitCategory), m_associationType(associationType)
{
    // Must come first: the calls below use the widgets that it creates.
    buildForm();
    fillMnemonicTable();
    // Sizing follows the filling so that it takes the loaded mnemonics into account.
    mnemonicsTbl->resizeColumnsToContents();
    mnemonicsTbl->resizeRowsToContents();
    new LuaSyntaxHighlighter({QStringLiteral("sem"), QStringLiteral("mnem"), QStringLiteral("mnemUnit"),
                              QStringLiteral("unitIsCompatible")},
                             true, scriptTed);
    scriptTed->setPlainText(m_script);
    auto *commands = new UnitScriptCommandSyntaxMenu(scriptTed, this);
    // Each menu is built before its button is set up.
    commands->buildMenu();
    commands->setupButton(scriptCommandBtn);
    auto *functions = new UnitScriptFunctionsSyntaxMenu(scriptTed, this);
    functions->buildMenu();
    functions->setupButton(scriptFunctionsBtn);
    new LuaSyntaxIdentBtn(scriptTed, scriptIdentBtn, scriptUnidentBtn, this);
    connect(addBtn, &QToolButton::clicked, this, &PdmStyleMnemonicsDlg::addRowRequested);
    connect(removeBtn, &QToolButton::clicked, this, &PdmStyleMnemonicsDlg::removeRowRequested);
    connect(validateBtn, &QToolButton::clicked, this, &PdmStyleMnemonicsDlg::validateRequested);
    scriptResultLed->setReadOnly(true);
    connect(scriptCheckBtn, &QToolButton::clicked, this, &PdmStyleMnemonicsDlg::checkScriptRequested);
    connect(okBtn, &QPushButton::clicked, this, &PdmStyleMnemonicsDlg::okRequested);
    connect(cancelbtn, &QPushButton::clicked, this, &PdmStyleMnemonicsDlg::reject);
}

PdmStyleMnemonicsDlg::~PdmStyleMnemonicsDlg() = default;

// Creates the widgets and layouts but connects no signals and loads no data; the constructor does
// both afterwards. Parents passed here own the widgets, so the members are plain pointers that
// stay valid while the dialog lives.
void PdmStyleMnemonicsDlg::buildForm()
{
    setObjectName(QStringLiteral("PdmStyleMnemonicsDlg"));
    resize(520, 615);
    setSizeGripEnabled(true);
    setWindowTitle(tr("Mnemônicos"));
    auto *verticalLayout4 = new QVBoxLayout(this);
    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    verticalLayout4->addWidget(splitter);

    auto *groupBox = new QGroupBox(tr(" Mnemônicos associados à semântica: "), splitter);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    auto *horizontalLayout = new QHBoxLayout(groupBox);
    // Column 0 holds the name, 1 the regular expression check and 2 the group. appendRow(),
    // fillMnemonicTable() and collectMnemOptions() use these numbers directly, so a change of
    // order must be made there too.
    mnemonicsTbl = new QTableWidget(0, 3, groupBox);
    mnemonicsTbl->setObjectName(QStringLiteral("mnemonicsTbl"));
    mnemonicsTbl->setHorizontalHeaderLabels({tr("Nome"), tr("Expressão Regular"), tr("Grupo")});
    mnemonicsTbl->setWhatsThis(tr("Lista de mnemônicos, clique duplo para iniciar edição"));
    mnemonicsTbl->setSelectionMode(QAbstractItemView::SingleSelection);
    mnemonicsTbl->setAlternatingRowColors(true);
    // Sorting moves the rows themselves, and collectMnemOptions() walks them from top to bottom,
    // so the stored list follows the order on screen and not the order in which it was loaded.
    mnemonicsTbl->setSortingEnabled(true);
    mnemonicsTbl->setDragDropMode(QAbstractItemView::NoDragDrop);
    mnemonicsTbl->setDropIndicatorShown(false);
    mnemonicsTbl->setDragDropOverwriteMode(false);
    mnemonicsTbl->horizontalHeader()->setMinimumSectionSize(20);
    mnemonicsTbl->horizontalHeader()->setStretchLastSection(false);
    horizontalLayout->addWidget(mnemonicsTbl);
    auto *verticalLayout = new QVBoxLayout();
    addBtn = toolButton(groupBox, "addBtn", ":/global/pdmStyle_icons/globalAdd.png", tr("Adicionar mnemônico"));
    addBtn->setWhatsThis(tr("Adiciona um novo mnemônico à lista"));
    removeBtn = toolButton(groupBox, "removeBtn", ":/global/pdmStyle_icons/globalRemove.png", tr("Remover mnemônico"));
    removeBtn->setWhatsThis(tr("Remove o mnemônico selecionado da lista"));
    validateBtn = toolButton(groupBox, "validateBtn", ":/global/pdmStyle_icons/globalValidate.png",
                             tr("Validar mnemônicos"));
    validateBtn->setWhatsThis(tr("Valida os mnemônicos da lista"));
    verticalLayout->addWidget(addBtn);
    verticalLayout->addWidget(removeBtn);
    verticalLayout->addWidget(validateBtn);
    verticalLayout->addStretch();
    horizontalLayout->addLayout(verticalLayout);

    auto *groupBox2 = new QGroupBox(tr(" Script para ajuste de unidades durante a importação de dados: "), splitter);
    groupBox2->setObjectName(QStringLiteral("groupBox_2"));
    auto *verticalLayout3 = new QVBoxLayout(groupBox2);
    auto *horizontalLayout3 = new QHBoxLayout();
    scriptTed = new QTextEdit(groupBox2);
    scriptTed->setObjectName(QStringLiteral("scriptTed"));
    scriptTed->setFont(QFont(QStringLiteral("Courier New"), 10));
    scriptTed->setLineWrapMode(QTextEdit::NoWrap);
    horizontalLayout3->addWidget(scriptTed);
    auto *verticalLayout2 = new QVBoxLayout();
    scriptCommandBtn = toolButton(groupBox2, "scriptCommandBtn", ":/semantic/pdmStyle_icons/semanticLuaCommands.png",
                                  tr("Comandos Lua"));
    scriptFunctionsBtn = toolButton(groupBox2, "scriptFunctionsBtn",
                                    ":/semantic/pdmStyle_icons/semanticLuafunctions.png", tr("Funções disponíveis"));
    scriptIdentBtn = toolButton(groupBox2, "scriptIdentBtn", ":/semantic/pdmStyle_icons/semanticLuaIdent.png",
                                tr("Aumentar identação do texto selecionado"));
    scriptUnidentBtn = toolButton(groupBox2, "scriptUnidentBtn", ":/semantic/pdmStyle_icons/semanticLuaUnident.png",
                                  tr("Diminuir identação do texto selecionado"));
    verticalLayout2->addWidget(scriptCommandBtn);
    verticalLayout2->addWidget(scriptFunctionsBtn);
    verticalLayout2->addSpacing(15);
    verticalLayout2->addWidget(scriptIdentBtn);
    verticalLayout2->addWidget(scriptUnidentBtn);
    verticalLayout2->addStretch();
    horizontalLayout3->addLayout(verticalLayout2);
    verticalLayout3->addLayout(horizontalLayout3);
    auto *gridLayout = new QGridLayout();
    gridLayout->addWidget(new QLabel(tr("Parâmetros de teste para o script -  Mnemônico:"), groupBox2), 0, 0);
    scriptMnemLed = new QLineEdit(groupBox2);
    scriptMnemLed->setObjectName(QStringLiteral("scriptMnemLed"));
    gridLayout->addWidget(scriptMnemLed, 0, 1);
    gridLayout->addWidget(new QLabel(tr("Unidade: "), groupBox2), 0, 2);
    scriptUnitLed = new QLineEdit(groupBox2);
    scriptUnitLed->setObjectName(QStringLiteral("scriptUnitLed"));
    gridLayout->addWidget(scriptUnitLed, 0, 3);
    scriptCheckBtn = toolButton(groupBox2, "scriptCheckBtn", ":/semantic/pdmStyle_icons/semanticLuaCheck.png",
                                tr("Testar script"));
    gridLayout->addWidget(scriptCheckBtn, 0, 4);
    gridLayout->addWidget(new QLabel(tr("Resultado retornado pela execução do teste:"), groupBox2), 1, 0);
    scriptResultLed = new QLineEdit(groupBox2);
    scriptResultLed->setObjectName(QStringLiteral("scriptResultLed"));
    gridLayout->addWidget(scriptResultLed, 1, 1, 1, 3);
    verticalLayout3->addLayout(gridLayout);

    auto *horizontalLayout2 = new QHBoxLayout();
    horizontalLayout2->addStretch();
    okBtn = new QPushButton(tr("Ok"), this);
    okBtn->setObjectName(QStringLiteral("okBtn"));
    cancelbtn = new QPushButton(tr("Cancelar"), this);
    cancelbtn->setObjectName(QStringLiteral("cancelbtn"));
    horizontalLayout2->addWidget(okBtn);
    horizontalLayout2->addWidget(cancelbtn);
    verticalLayout4->addLayout(horizontalLayout2);

    QWidget *order[] = {mnemonicsTbl,   addBtn,         removeBtn,       validateBtn, scriptTed,
                        scriptCommandBtn, scriptFunctionsBtn, scriptMnemLed, scriptUnitLed, scriptCheckBtn,
                        scriptResultLed, okBtn,          cancelbtn};
    // setTabOrder() links two widgets at a time, so the loop starts at 1: 13 entries give 12
    // links. A widget added to the array is picked up without changing the loop.
    for (size_t i = 1; i < sizeof(order) / sizeof(order[0]); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Splits a stored option into the three table columns. "re{LITO::GR.*}" has 14 characters: mid(3,
// 10) leaves "LITO::GR.*", which gives group LITO, name GR.* and isRegex true. A plain "GR" gives
// an empty group and isRegex false.
void PdmStyleMnemonicsDlg::parseMnemOption(QString option, QString &name, bool &isRegex, QString &group)
{
    // Both the prefix and the closing brace are needed; "re{GR" is taken as a plain name. The
    // shortest wrapped form, "re{}", gives an empty body.
    isRegex = option.startsWith(QLatin1String("re{")) && option.endsWith(QLatin1Char('}')) && option.size() >= 4;
    const QString body = isRegex ? option.mid(3, option.size() - 4) : option;
    // Only the first "::" separates: "A::B::C" gives group A and name "B::C", which
    // collectMnemOptions() joins back into the same text.
    const qsizetype split = body.indexOf(QLatin1String("::"));
    if (split >= 0) {
        group = body.left(split);
        name = body.mid(split + 2);
    } else {
        group.clear();
        name = body;
    }
}

// Adds one row with all three items set, used both for loading and for the add button.
void PdmStyleMnemonicsDlg::appendRow(const QString &name, bool isRegex, const QString &group)
{
    // A sorted table moves a row as soon as its sort-column item is set: fill with sorting off.
    const bool sorting = mnemonicsTbl->isSortingEnabled();
    mnemonicsTbl->setSortingEnabled(false);
    const int row = mnemonicsTbl->rowCount();
    mnemonicsTbl->insertRow(row);
    mnemonicsTbl->setItem(row, 0, new QTableWidgetItem(name));
    mnemonicsTbl->setItem(row, 1, checkItem(isRegex));
    mnemonicsTbl->setItem(row, 2, new QTableWidgetItem(group));
    // Turning sorting back on may move the new row, so the row index must not be used after this
    // point.
    mnemonicsTbl->setSortingEnabled(sorting);
}

void PdmStyleMnemonicsDlg::fillMnemonicTable()
{
    mnemonicsTbl->clearContents();
    mnemonicsTbl->setRowCount(0);
    // The table does not take ownership of a delegate; the dialog, given as parent, deletes it.
    mnemonicsTbl->setItemDelegateForColumn(1, new CheckBoxDelegate(this));
    for (const QString &option : std::as_const(mnemOptions)) {
        QString name, group;
        bool isRegex = false;
        parseMnemOption(option, name, isRegex, group);
        appendRow(name, isRegex, group);
    }
}

// A row left blank does no harm: collectMnemOptions() skips it and does not count it as
// incomplete.
void PdmStyleMnemonicsDlg::addRowRequested()
{
    appendRow(QString(), false, QString());
}

void PdmStyleMnemonicsDlg::removeRowRequested()
{
    // currentRow() is -1 when no cell is current, for instance in an empty table; the click then
    // does nothing.
    const int row = mnemonicsTbl->currentRow();
    if (row >= 0)
        mnemonicsTbl->removeRow(row);
}

// Appends the options to out, so callers pass an empty list. False means that at least one row had
// a group or a check but no name; the complete rows are still in out and can be used.
bool PdmStyleMnemonicsDlg::collectMnemOptions(QStringList &out)
{
    bool complete = true;
    for (int row = 0; row < mnemonicsTbl->rowCount(); ++row) {
        const QString name = cellText(mnemonicsTbl, row, 0);
        const QString group = cellText(mnemonicsTbl, row, 2);
        const QTableWidgetItem *check = mnemonicsTbl->item(row, 1);
        const bool isRegex = check && check->checkState() == Qt::Checked;
        // A fully blank row is dropped quietly. A blank name with group LITO is dropped too, but
        // makes the result false so that the user can be told.
        if (name.isEmpty()) {
            if (isRegex || !group.isEmpty())
                complete = false;
            continue;
        }
        // The reverse of parseMnemOption(): name GR.* with group LITO becomes "LITO::GR.*", and
        // the check turns it into "re{LITO::GR.*}". The group has to be joined before wrapping,
        // since the parser removes the wrapper first.
        QString option = group.isEmpty() ? name : group + QLatin1String("::") + name;
        if (isRegex)
            option = QLatin1String("re{") + option + QLatin1Char('}');
        out.append(option);
    }
    return complete;
}

// Incomplete rows only cause a warning; duplicates and conflicts with other semantics give false.
// This method shows its own messages, so callers need not report a failure again.
bool PdmStyleMnemonicsDlg::validateMnemonics()
{
    PdmStyleGuiPrompts *prompts = PdmStyleGuiPrompts::instance();
    QStringList options;
    if (!collectMnemOptions(options))
        prompts->optionalWarning(this, QStringLiteral("PDMSTYLE_MNEM_DLG_EMPTY_ROWS"), tr("Aviso"),
                                 tr("Linhas da tabela de mnemônicos parcialmente preenchidas,\ncom mnemônico em "
                                    "branco, serão ignoradas."));
    // The catalogue matches mnemonics lower-cased: DT and dt are the same mnemonic there.
    QStringList duplicates;
    QStringList seen;
    for (const QString &option : std::as_const(options)) {
        // The key is the whole option, with group and wrapper: GR and gr collide, while GR and
        // LITO::GR do not.
        const QString key = option.toLower();
        if (seen.contains(key)) {
            if (!duplicates.contains(key, Qt::CaseInsensitive))
                duplicates.append(options.at(seen.indexOf(key)));
        } else {
            seen.append(key);
        }
    }
    // Duplicates end the check here, so the search for conflicts runs only on a list without
    // repeats.
    if (!duplicates.isEmpty()) {
        prompts->critical(this, tr("Erro:"),
                          tr("A tabela de mnemônicos não deve possuir entradas repetidas.\nMnemônicos duplicados:\n%1")
                              .arg(duplicates.join(QLatin1String(", "))));
        return false;
    }
    const QString conflicts = mnemonicConflicts(m_manager, options, m_tag, m_associationType);
    if (!conflicts.isEmpty()) {
        prompts->critical(this, tr("Erro:"),
                          tr("Foram encontrados conflitos entre os mnemônicos da tabela\ne mnemônicos associados com "
                             "outras semânticas.\nConflitos:\n%1")
                              .arg(conflicts));
        return false;
    }
    return true;
}

// Returns one line of text for each overlap with another semantic; an empty string means no
// conflict. Without a manager there is nothing to compare with, so the result is empty as well and
// the validation passes.
QString PdmStyleMnemonicsDlg::mnemonicConflicts(PdmSemanticManager *manager, QStringList options, QString tag,
                                                int associationType)
{
    if (!manager)
        return QString();
    // Compared below with tag() as it stands, so this relies on the manager's semantics having
    // trimmed, lower-case tags.
    const QString ownTag = tag.trimmed().toLower();
    QString text;
    for (const QString &option : std::as_const(options)) {
        PdmSemanticManager::OverlapList matches;
        manager->checkMnemonicOverlaps(option, tag, associationType, &matches);
        for (const auto &match : std::as_const(matches)) {
            // The semantic being edited may already be in the manager with these same mnemonics;
            // overlaps with itself are no conflict.
            if (!match.first || match.first->tag() == ownTag)
                continue;
            // One arg() call with three strings fills the places in a single pass, so a "%2" typed
            // inside a mnemonic is not replaced in turn.
            text += tr("'%1' -> conflito com '%2' pertencente à semântica '%3'\n")
                        .arg(option, match.second, match.first->name());
        }
    }
    return text;
}

// Only success needs a message here, as validateMnemonics() has already explained a failure.
void PdmStyleMnemonicsDlg::validateRequested()
{
    if (validateMnemonics())
        PdmStyleGuiPrompts::instance()->optionalInformation(this, QStringLiteral("PDMSTYLE_MNEM_DLG_VALIDATE"),
                                                            tr("Validação de mnemônicos"),
                                                            tr("A lista de mnemônicos foi validada com sucesso!"));
}

// The || stops at the first failure, so the user sees the table problem before any script problem.
// Nothing is stored until both checks pass, and cancelling leaves m_script and mnemOptions as they
// were.
void PdmStyleMnemonicsDlg::okRequested()
{
    if (!validateMnemonics() || !checkScriptSyntax())
        return;
    m_script = scriptTed->toPlainText().trimmed();
    QStringList options;
    // Collected again because validateMnemonics() keeps its list to itself. The result is ignored:
    // the check above has already handled incomplete rows.
    collectMnemOptions(options);
    mnemOptions = options;
    accept();
}

// Accepts an empty script, or text that is exactly one function expression. The function is built
// but not called, so a misspelt name inside its body passes here and can only show up in
// testScript().
bool PdmStyleMnemonicsDlg::checkScriptSyntax()
{
    const QString text = scriptTed->toPlainText().trimmed();
    if (text.isEmpty())
        return true;
    // The expression is compiled and evaluated in an empty environment under a small budget:
    // all a check may do is build the function, never call anything.
    SandboxedLuaEnv env(LuaSandboxProfile::Content);
    // The limit is set before the text is evaluated, since the text could be an expression that
    // does work at once.
    env.setInstructionLimit(syntaxCheckInstructions);
    lua_State *L = env.state();
    lua_newtable(L);
    lua_setglobal(L, "syntaxCheckEnv");
    // lua_setglobal() has popped the table, so this is the stack height before the script leaves
    // its values.
    const int top = lua_gettop(L);
    QString message;
    // Putting "return " in front makes the anonymous function a valid chunk that hands its value
    // back; alone it would be a syntax error in Lua.
    if (!env.doStringInEnv(QStringLiteral("return ") + text, QStringLiteral("syntaxCheckEnv"), QString(), &message)) {
        PdmStyleGuiPrompts::instance()->critical(nullptr, tr("Erro"),
                                                 tr("Erro de sintaxe ao validar o script:\n%1").arg(message));
        return false;
    }
    // Exactly one value, and a function, may be left. The text "function() end, 5" leaves two
    // values and "5" leaves one that is no function; both are refused. This must be tested before
    // lua_settop() drops the values.
    const bool isFunction = lua_gettop(L) == top + 1 && lua_isfunction(L, -1);
    lua_settop(L, top);
    if (!isFunction) {
        PdmStyleGuiPrompts::instance()->critical(
            nullptr, tr("Erro"),
            tr("Erro ao validar o script:\nScript deve conter apenas a definição de uma função anônima."));
        return false;
    }
    return true;
}

// Runs the editor's current text, not m_script, so edits can be tried before Ok. An empty script
// gives true and leaves result untouched; without a manager the answer is false with no message.
bool PdmStyleMnemonicsDlg::testScript(QString mnem, QString unit, QString unitCategory, QString &result)
{
    const QString text = scriptTed->toPlainText().trimmed();
    if (text.isEmpty())
        return true;
    if (!m_manager)
        return false;
    // A temporary semantic carries the script and category, so the test does not write the unsaved
    // text into the semantic being edited. The const applies to the shared pointer, not to the
    // object, which is why the setters below can be called.
    const PdmSharedSemantic semantic(
        new PdmSemantic(QStringLiteral("test"), 0, QStringLiteral("testTag"), false, true, 1, PdmId()));
    semantic->setUnitCategory(unitCategory);
    semantic->setUnitAdjustScript(text);
    QString error;
    const QString adjusted = m_manager->adjustUnit(semantic, mnem, unit, true, &error);
    // An empty error text is the sign of success; result is assigned only after this test, so a
    // failed run leaves it alone.
    if (!error.isEmpty()) {
        PdmStyleGuiPrompts::instance()->critical(nullptr, tr("Erro"), tr("Erro executando o script:\n%1").arg(error));
        return false;
    }
    result = adjusted;
    return true;
}

// Checks the syntax first, then runs the script if both test values are present.
void PdmStyleMnemonicsDlg::checkScriptRequested()
{
    // Text and style are cleared up front so that no earlier result stays visible when one of the
    // steps below returns early.
    scriptResultLed->clear();
    scriptResultLed->setStyleSheet(QString());
    if (!checkScriptSyntax())
        return;
    const QString mnem = scriptMnemLed->text().trimmed();
    const QString unit = scriptUnitLed->text().trimmed();
    // Reached only after the syntax check passed, which is what lets the message report that
    // success even though nothing is run.
    if (mnem.isEmpty() || unit.isEmpty()) {
        PdmStyleGuiPrompts::instance()->warning(
            nullptr, tr("Aviso"),
            tr("A sintaxe do script foi verificada com sucesso.\n\nPor favor forneça nos campos 'Mnemônico' e "
               "'Unidade' os\nvalores a serem utilizados para teste de execução do script"));
        return;
    }
    QString result;
    // With an empty script this is true and result stays empty, so the field simply shows nothing.
    if (testScript(mnem, unit, m_unitCategory, result)) {
        scriptResultLed->setText(result);
        setUnitTextStyle(scriptResultLed, result, Unit(m_unitCategory).category(), QString());
    }
}
