/*
 * Turns parallel lists of labels and payloads into a QMenu whose actions insert Lua text into an
 * editor, and supplies the entries for Lua's commands and libraries. The entry functions append to
 * the caller's lists, createMenu builds the menu from them, and setupButton hangs it on a tool
 * button. The inserted text travels as a property of the action and is read back in
 * addTextToField. Inserted arguments are mostly written as _name_, the form that the syntax
 * highlighter marks.
 */
#include "luaSyntaxMenu.h"

#include "callStack.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>

namespace {

// Label, then inserted text; kinds 0 to 3 of luaCommandSyntaxEntries.
struct LuaCommandSyntaxItem
{
    // Group of the entry: 0 for the if forms, 1 for logical operators, 2 for loops, 3 for
    // functions and return.
    int kind;
    // Text shown in the menu; just one of them is translated.
    const char *label;
    // Text inserted; it is also the key for its translation, so changing it detaches existing
    // translations.
    const char *text;
};

// Within a kind the menu follows the order of this table. The context given to QT_TRANSLATE_NOOP
// must stay the same as in luaCommandSyntaxEntries, or the translation is not found.
const LuaCommandSyntaxItem luaCommandSyntaxItems[] = {
    {0, "if then end", QT_TRANSLATE_NOOP("LuaCommandSyntaxMenuItems", "if _condicao_ then\n  _comandos_\nend\n")},
    {0, "if then else end",
     QT_TRANSLATE_NOOP("LuaCommandSyntaxMenuItems", "if _condicao_ then\n  _comandos_\nelse\n  _comandos_\nend\n")},
    {0, "if then elseif then else end",
     QT_TRANSLATE_NOOP("LuaCommandSyntaxMenuItems",
                       "if _condicao_ then\n  _comandos_\nelseif _condicao_ then\n  _comandos_\nelse\n  _comandos_\nend\n")},
    {1, "and", QT_TRANSLATE_NOOP("LuaCommandSyntaxMenuItems", "(_condicao_ and _condicao_)")},
    {1, "or", QT_TRANSLATE_NOOP("LuaCommandSyntaxMenuItems", "(_condicao_ or _condicao_)")},
    {1, "not", QT_TRANSLATE_NOOP("LuaCommandSyntaxMenuItems", "not(_condicao_)")},
    {2, QT_TRANSLATE_NOOP("LuaCommandSyntaxMenuItems", "for numérico"),
     QT_TRANSLATE_NOOP("LuaCommandSyntaxMenuItems",
                       "for _var_ = _valorInicial_, _valorFinal_, _passo_ do\n  _comandos_\nend\n")},
    {2, "for ipairs", QT_TRANSLATE_NOOP("LuaCommandSyntaxMenuItems", "for i, v in ipairs(_tabela_) do\n  _comandos_\nend\n")},
    {2, "for pairs", QT_TRANSLATE_NOOP("LuaCommandSyntaxMenuItems", "for i, v in pairs(_tabela_) do\n  _comandos_\nend\n")},
    {2, "while", QT_TRANSLATE_NOOP("LuaCommandSyntaxMenuItems", "while _condicao_ do\n  _comandos_\nend\n")},
    {2, "repeat until", QT_TRANSLATE_NOOP("LuaCommandSyntaxMenuItems", "repeat\n  _comandos_\nuntil _condicao_\n")},
    {3, "function()", QT_TRANSLATE_NOOP("LuaCommandSyntaxMenuItems", "function _nome_ (_parametros_)\n\nend\n")},
    {3, "local function()",
     QT_TRANSLATE_NOOP("LuaCommandSyntaxMenuItems", "local function _nome_ (_parametros_)\n\nend\n")},
    {3, "return", QT_TRANSLATE_NOOP("LuaCommandSyntaxMenuItems", "return _valores_\n")}};

// Name, then the parameter list as inserted ("" for a value without one).
struct LuaFunctionSyntaxItem
{
    const char *name;
    // "" and "()" differ: "pi" with "" is a plain value, "flush" with "()" is a call without
    // arguments.
    const char *parameters;
};

const LuaFunctionSyntaxItem luaStringSyntaxItems[] = {
    {"byte", "(_s_, _i_, _j_)"},        {"char", "(_..._)"},
    {"find", "(_s_, _pattern_, _init_, _plain_)"},
    {"format", "(_formatstring_, _..._)"}, {"gmatch", "(_s_, _pattern_)"},
    {"gsub", "(_s_, _pattern_, _repl_, _n_)"},
    {"len", "(_s_)"},                   {"lower", "(_s_)"},
    {"match", "(_s_, _pattern_, _init_)"}, {"rep", "(_s_, _n_)"},
    {"reverse", "(_s_)"},               {"sub", "(_s_, _i_, _j_)"},
    {"upper", "(_s_)"}};

const LuaFunctionSyntaxItem luaMathSyntaxItems[] = {
    {"abs", "(_x_)"},       {"acos", "(_x_)"},        {"asin", "(_x_)"},      {"atan", "(_x_)"},
    {"atan2", "(_y_, _x_)"}, {"ceil", "(_x_)"},       {"cos", "(_x_)"},       {"cosh", "(_x_)"},
    {"deg", "(_x_)"},       {"exp", "(_x_)"},         {"floor", "(_x_)"},     {"fmod", "(_x_, _y_)"},
    {"frexp", "(_x_)"},     {"huge", ""},             {"ldexp", "(_m_, _e_)"}, {"log", "(_x_)"},
    {"log10", "(_x_)"},     {"max", "(x, _..._)"},    {"min", "(x, _..._)"},  {"modf", "(_x_)"},
    {"pi", ""},             {"pow", "(_x_, _y_)"},    {"rad", "(_x_)"},       {"random", "(_m_, _n_)"},
    {"randomseed", "(_x_)"}, {"sin", "(_x_)"},        {"sinh", "(_x_)"},      {"sqrt", "(_x_)"},
    {"tan", "(_x_)"},       {"tanh", "(_x_)"}};

const LuaFunctionSyntaxItem luaTableSyntaxItems[] = {{"concat", "(_table_, _sep_, _i_, _j_)"},
                                                     {"insert", "(_table_, _pos_, _value_)"},
                                                     {"maxn", "(_table_)"},
                                                     {"remove", "(_table_, _pos_)"},
                                                     {"sort", "(_table_, _comp_)"}};

const LuaFunctionSyntaxItem luaIoSyntaxItems[] = {
    {"close", "(_file_)"}, {"flush", "()"},         {"input", "(_file_)"}, {"lines", "(_filename_)"},
    {"open", "(_filename_, _mode_)"},               {"output", "(_file_)"}, {"read", "(_..._)"},
    {"tmpfile", "()"},     {"write", "(_..._)"}};

const LuaFunctionSyntaxItem luaFileSyntaxItems[] = {{"close", "()"}, {"flush", "()"},   {"lines", "()"},
                                                    {"read", "(_..._)"}, {"seek", "(_whence_, _offset_)"},
                                                    {"write", "(_..._)"}};

// Appends one label and one payload per item; N is taken from the array, so a table can grow
// without a count to update.
template <size_t N>
void luaSyntaxAppendLibrary(const char *library, const LuaFunctionSyntaxItem (&items)[N], bool prefix,
                            QStringList &labels, QList<QVariant> &payloads)
{
    CALL_STACK_SCOPE("luaSyntaxAppendLibrary");
    const QString name = QLatin1String(library);
    for (const LuaFunctionSyntaxItem &item : items) {
        const QString parameters = QLatin1String(item.parameters);
        const QString function = QLatin1String(item.name);
        // The prefix changes the label alone: "byte" is shown as "string.byte()" or "byte()". An
        // item without parameters, such as "pi", gets no parentheses.
        labels << (prefix ? name + QLatin1Char('.') : QString()) + function +
                      (parameters.isEmpty() ? QString() : QStringLiteral("()"));
        // The library name is part of the inserted text in both cases, as in "math.fmod(_x_,
        // _y_)".
        payloads << QVariant(name + QLatin1Char('.') + function + parameters);
    }
}

} // namespace

// The editor may be null, which is how submenus are made: their menu is built but not connected to
// addTextToField.
LuaSyntaxMenu::LuaSyntaxMenu(QTextEdit *editor, QObject *parent) : QObject(parent), m_editor(editor)
{
    CALL_STACK_SCOPE("LuaSyntaxMenu::LuaSyntaxMenu");
}

// The menu is created without a parent widget, so nothing else here deletes it.
LuaSyntaxMenu::~LuaSyntaxMenu()
{
    CALL_STACK_SCOPE("LuaSyntaxMenu::~LuaSyntaxMenu");
    delete m_menu;
}

// Builds the menu anew from labels and payloads paired by index. "---" makes a separator,
// "_SUBMENU_" adds the menu held in the payload, and other labels become actions. The result
// belongs to this object.
QMenu *LuaSyntaxMenu::createMenu(const QString &title, const QStringList &labels, const QList<QVariant> &payloads)
{
    CALL_STACK_SCOPE("LuaSyntaxMenu::createMenu");
    // Deletes the menu of an earlier call, so pointers to it end here and a button needs
    // setupButton again.
    delete m_menu;
    m_menu = new QMenu(title);
    for (int i = 0; i < labels.size(); ++i) {
        const QString &label = labels.at(i);
        // A label beyond the end of the payloads gets an empty one, and its action inserts
        // nothing.
        const QVariant payload = i < payloads.size() ? payloads.at(i) : QVariant();
        if (label == QLatin1String("---")) {
            m_menu->addSeparator();
        } else if (label == QLatin1String("_SUBMENU_")) {
            // The payload must have been stored as QWidget *, because the cast looks for that
            // type; a QMenu * stored directly would not be found. A payload that holds no menu is
            // skipped. addMenu does not take ownership, so the submenu's own LuaSyntaxMenu must
            // stay alive.
            if (auto *submenu = qobject_cast<QMenu *>(qvariant_cast<QWidget *>(payload)))
                m_menu->addMenu(submenu);
        } else {
            QAction *action = m_menu->addAction(label);
            // Read back by addTextToField under the same property name.
            action->setProperty("added_text", payload.toString());
        }
    }
    // Qt reports the actions of submenus through the top menu too.
    if (m_editor)
        connect(m_menu, &QMenu::triggered, this, &LuaSyntaxMenu::addTextToField);
    return m_menu;
}

QMenu *LuaSyntaxMenu::menu() const
{
    CALL_STACK_SCOPE("LuaSyntaxMenu::menu");
    return m_menu;
}

// Call it after createMenu. The button does not take ownership of the menu.
void LuaSyntaxMenu::setupButton(QToolButton *button)
{
    CALL_STACK_SCOPE("LuaSyntaxMenu::setupButton");
    button->setMenu(m_menu);
    button->setPopupMode(QToolButton::InstantPopup);
}

// Runs only when there is an editor, since createMenu connects it on that condition. The text goes
// in at the cursor and replaces a selection.
void LuaSyntaxMenu::addTextToField(QAction *act)
{
    CALL_STACK_SCOPE("LuaSyntaxMenu::addTextToField");
    m_editor->insertPlainText(act->property("added_text").toString());
    // Choosing from the menu may take the focus away; this lets the user go on typing in the
    // editor.
    m_editor->setFocus(Qt::OtherFocusReason);
}

// Appends the entries of one kind and leaves what the lists already hold. A kind outside 0 to 3
// adds no entries beyond the requested separator.
void luaCommandSyntaxEntries(int kind, bool separator, QStringList &labels, QList<QVariant> &payloads)
{
    CALL_STACK_SCOPE("luaCommandSyntaxEntries");
    if (separator) {
        labels << QStringLiteral("---");
        // The empty payload keeps both lists the same length, so later labels still meet their own
        // text.
        payloads << QVariant(QString());
    }
    for (const LuaCommandSyntaxItem &item : luaCommandSyntaxItems) {
        if (item.kind != kind)
            continue;
        // Of the labels only the numeric loop's is a word to translate.
        const bool translated = item.kind == 2 && qstrcmp(item.label, "for numérico") == 0;
        labels << (translated ? QCoreApplication::translate("LuaCommandSyntaxMenuItems", item.label)
                              : QString::fromUtf8(item.label));
        payloads << QVariant(QCoreApplication::translate("LuaCommandSyntaxMenuItems", item.text));
    }
}

// Appends the functions of one library: 0 string, 1 math, 2 table, 3 io. FunctionsSyntaxMenu
// relies on these numbers for its titles.
void luaFunctionSyntaxEntries(int kind, bool separator, bool prefix, QStringList &labels, QList<QVariant> &payloads)
{
    CALL_STACK_SCOPE("luaFunctionSyntaxEntries");
    if (separator) {
        labels << QStringLiteral("---");
        payloads << QVariant(QString());
    }
    switch (kind) {
    case 0:
        luaSyntaxAppendLibrary("string", luaStringSyntaxItems, prefix, labels, payloads);
        break;
    case 1:
        luaSyntaxAppendLibrary("math", luaMathSyntaxItems, prefix, labels, payloads);
        break;
    case 2:
        luaSyntaxAppendLibrary("table", luaTableSyntaxItems, prefix, labels, payloads);
        break;
    case 3:
        luaSyntaxAppendLibrary("io", luaIoSyntaxItems, prefix, labels, payloads);
        // The methods of an open file, labelled and inserted on a file placeholder.
        for (const LuaFunctionSyntaxItem &item : luaFileSyntaxItems) {
            // The prefix flag has no effect here: "file:seek()" inserts "_file_:seek(_whence_,
            // _offset_)".
            labels << QStringLiteral("file:") + QLatin1String(item.name) + QStringLiteral("()");
            payloads << QVariant(QStringLiteral("_file_:") + QLatin1String(item.name) + QLatin1String(item.parameters));
        }
        break;
    default:
        break;
    }
}
