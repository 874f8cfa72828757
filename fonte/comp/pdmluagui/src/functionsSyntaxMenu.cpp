/*
 * Builds the menu of standard Lua functions: the base functions directly, then one submenu per
 * library after a separator. Labels and payloads grow in step, because createMenu pairs them by
 * index.
 */
#include "functionsSyntaxMenu.h"

#include "callStack.h"

#include <QMenu>
#include <QWidget>

QMenu *FunctionsSyntaxMenu::buildMenu()
{
    CALL_STACK_SCOPE("FunctionsSyntaxMenu::buildMenu");
    // Label first, then the text inserted, with its arguments as _placeholders_.
    static const char *const base[][2] = {
        {"assert()", "assert(_v_, _message_)"},  {"dofile()", "dofile(_filename_)"},
        {"error()", "error(_message_, _level_)"}, {"_G", "_G"},
        {"ipairs()", "ipairs(_t_)"},             {"next()", "next(_table_, _index_)"},
        {"pairs()", "pairs(_t_)"},               {"pcall()", "pcall(_f_, _arg1_, _..._)"},
        {"print()", "print(_..._)"},             {"select()", "select(_index_, _..._)"},
        {"tonumber()", "tonumber(_e_, _base_)"}, {"tostring()", "tostring(_e_)"},
        {"type()", "type(_v_)"},                 {"unpack()", "unpack(_list_, _i_, _j_)"}};
    QStringList labels;
    QList<QVariant> payloads;
    for (const auto &entry : base) {
        labels << QLatin1String(entry[0]);
        payloads << QVariant(QString::fromLatin1(entry[1]));
    }
    labels << QStringLiteral("---");
    payloads << QVariant(QString());
    const QString titles[] = {tr("Func. p/ strings"), tr("Func. p/ tabelas"), tr("Func. matemáticas"), tr("Func. I/O")};
    // Runs parallel to titles: strings are kind 0, tables 2, mathematics 1 and I/O 3, so both
    // arrays must be reordered together.
    const int kinds[] = {0, 2, 1, 3};
    for (int i = 0; i < 4; ++i) {
        QStringList subLabels;
        QList<QVariant> subPayloads;
        // Without the prefix the label is "byte()", while the inserted text is still
        // "string.byte(_s_, _i_, _j_)".
        luaFunctionSyntaxEntries(kinds[i], false, false, subLabels, subPayloads);
        auto *sub = new LuaSyntaxMenu(nullptr, this);
        QWidget *menu = sub->createMenu(titles[i], subLabels, subPayloads);
        labels << QStringLiteral("_SUBMENU_");
        payloads << QVariant::fromValue(menu);
    }
    return createMenu(tr("Funções"), labels, payloads);
}
