/*
 * Checks the menus that offer Lua snippets and insert the chosen one into a text editor. The test
 * slots build a menu, flatten it into strings with the helpers and compare those with literal
 * expectations, so labels, inserted text, order and separators are pinned together. Where
 * insertion matters, tstChoose drives the real popup by keyboard and the test then reads the
 * editor's text. Two data-driven tests skip the menus and call the entry and template builders
 * directly. The Lua units are set up once before the tests and reset after them.
 */
#include "pdmLuaTestModel.h"

#include "commandsSyntaxMenu.h"
#include "envFunctionsSyntaxMenu.h"
#include "functionsSyntaxMenu.h"
#include "pdmLuaUndo.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

namespace {

// "label=inserted text" of every entry, "---" for separators, "[title]" for submenus.
QStringList tstMenuEntries(const QMenu *menu)
{
    // The inserted text is read from the action's "added_text" property, the key the tests rely on
    // throughout. An action without it would show as "label=", since an invalid QVariant converts
    // to an empty string.
    QStringList out;
    for (QAction *action : menu->actions()) {
        // Separators and submenu actions are sorted out first, because only the remaining entries
        // are expected to carry text to insert.
        if (action->isSeparator())
            out << QStringLiteral("---");
        else if (action->menu())
            out << QLatin1Char('[') + action->menu()->title() + QLatin1Char(']');
        else
            out << action->text() + QLatin1Char('=') + action->property("added_text").toString();
    }
    return out;
}

// Chooses the entry as a user does: the menu pops up, the keyboard walks to the entry (through
// its submenu) and Return activates it.
void tstChoose(QMenu *menu, const QString &submenu, const QString &label)
{
    // popup() returns at once, unlike exec(), which would block here and leave no chance to send
    // the key presses below. The function returns void because QVERIFY leaves it with a plain
    // return.
    menu->popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    // With an empty submenu name the target stays the top menu, and the entry is looked up there
    // directly.
    QMenu *target = menu;
    if (!submenu.isEmpty()) {
        for (QAction *action : menu->actions()) {
            if (action->menu() && action->menu()->title() == submenu) {
                menu->setActiveAction(action);
                target = action->menu();
            }
        }
        // The right arrow opens the submenu of the highlighted action. The submenu has to be on
        // screen before its own entry can be highlighted and activated.
        QTest::keyClick(menu, Qt::Key_Right);
        QVERIFY(QTest::qWaitForWindowExposed(target));
    }
    for (QAction *action : target->actions()) {
        if (action->text() == label)
            target->setActiveAction(action);
    }
    // Return triggers whatever is highlighted, so this makes sure it is the requested entry. The
    // null test comes first because nothing is highlighted when no label matched.
    QVERIFY(target->activeAction() && target->activeAction()->text() == label);
    QTest::keyClick(target, Qt::Key_Return);
    // Closing may need the event loop, so the check is retried until the top menu has gone, not
    // just the submenu.
    QTRY_VERIFY(!menu->isVisible());
}

// Looks only at the direct children of the menu and gives null when no title matches; callers
// verify the result before using it.
QMenu *tstSubmenu(const QMenu *menu, const QString &title)
{
    for (QAction *action : menu->actions()) {
        if (action->menu() && action->menu()->title() == title)
            return action->menu();
    }
    return nullptr;
}

// Matches the complete visible label, parentheses and parameters included: "max()" or "at(pos)",
// not "max" or "at". The first match wins.
QAction *tstAction(const QMenu *menu, const QString &label)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == label)
            return action;
    }
    return nullptr;
}

} // namespace

// Qt Test runs the private slots in declaration order, with initTestCase first and cleanupTestCase
// last. A slot ending in _data is not a test itself: it fills the table whose rows are fed to the
// slot of the same name without the suffix.
class tst_LuaSyntaxMenus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void commandsMenu();
    void choosingInsertsAtCursor();
    void functionsMenu();
    void libraryEntries_data();
    void libraryEntries();
    void helpTemplates_data();
    void helpTemplates();
    void envFunctionsMenu();
    void envFunctionsMenuWithoutEnvironment();
};

void tst_LuaSyntaxMenus::initTestCase()
{
    QString error;
    // When this check fails, Qt Test runs none of the tests, and the message filled in by the call
    // is what gets reported.
    QVERIFY2(pdmLuaTstInitUnits(&error), qPrintable(error));
    pdmLuaLibReset();
    // Swallows warnings for the whole run. The sink is global state, which is why cleanupTestCase
    // replaces it again.
    pdmLuaSetWarningSink([](const QString &, const QString &, const QString &) {});
}

void tst_LuaSyntaxMenus::cleanupTestCase()
{
    pdmLuaSetWarningSink(PdmLuaWarningSink());
    UnitManager::instance().reset();
}

void tst_LuaSyntaxMenus::commandsMenu()
{
    // The editor is declared before the menu object that holds a pointer to it, so it is destroyed
    // after it.
    QTextEdit edit;
    CommandsSyntaxMenu commands(&edit, nullptr);
    QMenu *menu = commands.buildMenu();
    QVERIFY(menu);
    QCOMPARE(menu, commands.menu());
    QCOMPARE(menu->title(), QStringLiteral("Comandos"));
    // The order is part of the expectation. Separators divide the entries into conditionals,
    // logical operators, loops and function statements. The elseif entry is two adjacent literals
    // that the compiler joins; a comma between them would make two entries. The accented text
    // needs this source to stay UTF-8.
    const QStringList expected = {
        "if then end=if _condicao_ then\n  _comandos_\nend\n",
        "if then else end=if _condicao_ then\n  _comandos_\nelse\n  _comandos_\nend\n",
        "if then elseif then else end=if _condicao_ then\n  _comandos_\nelseif _condicao_ then\n  _comandos_\n"
        "else\n  _comandos_\nend\n",
        "---",
        "and=(_condicao_ and _condicao_)",
        "or=(_condicao_ or _condicao_)",
        "not=not(_condicao_)",
        "---",
        "for numérico=for _var_ = _valorInicial_, _valorFinal_, _passo_ do\n  _comandos_\nend\n",
        "for ipairs=for i, v in ipairs(_tabela_) do\n  _comandos_\nend\n",
        "for pairs=for i, v in pairs(_tabela_) do\n  _comandos_\nend\n",
        "while=while _condicao_ do\n  _comandos_\nend\n",
        "repeat until=repeat\n  _comandos_\nuntil _condicao_\n",
        "---",
        "function()=function _nome_ (_parametros_)\n\nend\n",
        "local function()=local function _nome_ (_parametros_)\n\nend\n",
        "return=return _valores_\n"};
    QCOMPARE(tstMenuEntries(menu), expected);
    // The button opens the menu at once.
    QToolButton button;
    commands.setupButton(&button);
    QCOMPARE(button.menu(), menu);
    QCOMPARE(button.popupMode(), QToolButton::InstantPopup);
}

void tst_LuaSyntaxMenus::choosingInsertsAtCursor()
{
    // The window must be declared before its children. They are then destroyed first and detach
    // themselves; in the reverse order the window would try to delete objects that live on the
    // stack.
    QWidget window;
    QTextEdit edit(&window);
    QLineEdit other(&window);
    edit.setPlainText(QStringLiteral("local t = {}\n\nprint(t)"));
    QTextCursor cursor = edit.textCursor();
    // "local t = {}" has 12 characters, so position 12 is the end of the first line and 13 is the
    // start of the empty second line. The snippet should land there with both line breaks kept.
    cursor.setPosition(13);
    edit.setTextCursor(cursor);
    FunctionsSyntaxMenu functions(&edit, nullptr);
    QMenu *menu = functions.buildMenu();
    QVERIFY(menu);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Takes the focus away from the editor, so that the later hasFocus() check shows the menu gave
    // it back.
    other.setFocus();
    // An entry of a submenu inserts through the top menu, and the editor gets the focus.
    tstChoose(menu, QStringLiteral("Func. p/ tabelas"), QStringLiteral("insert()"));
    QCOMPARE(edit.toPlainText(), QStringLiteral("local t = {}\ntable.insert(_table_, _pos_, _value_)\nprint(t)"));
    QTRY_VERIFY(edit.hasFocus());

    CommandsSyntaxMenu commands(&edit, nullptr);
    QMenu *statements = commands.buildMenu();
    // The text ends without a line break, and the expected result "print(t)for i, v" shows that
    // the snippet goes in exactly at the cursor, with no break added in front.
    edit.moveCursor(QTextCursor::End);
    tstChoose(statements, QString(), QStringLiteral("for ipairs"));
    QVERIFY(edit.toPlainText().endsWith(QStringLiteral("print(t)for i, v in ipairs(_tabela_) do\n  _comandos_\nend\n")));
}

void tst_LuaSyntaxMenus::functionsMenu()
{
    // Building the menu needs no editor; nothing is chosen in this test.
    FunctionsSyntaxMenu functions(nullptr, nullptr);
    QMenu *menu = functions.buildMenu();
    QVERIFY(menu);
    QCOMPARE(menu->title(), QStringLiteral("Funções"));
    const QStringList expected = {"assert()=assert(_v_, _message_)",
                                  "dofile()=dofile(_filename_)",
                                  "error()=error(_message_, _level_)",
                                  "_G=_G",
                                  "ipairs()=ipairs(_t_)",
                                  "next()=next(_table_, _index_)",
                                  "pairs()=pairs(_t_)",
                                  "pcall()=pcall(_f_, _arg1_, _..._)",
                                  "print()=print(_..._)",
                                  "select()=select(_index_, _..._)",
                                  "tonumber()=tonumber(_e_, _base_)",
                                  "tostring()=tostring(_e_)",
                                  "type()=type(_v_)",
                                  "unpack()=unpack(_list_, _i_, _j_)",
                                  "---",
                                  "[Func. p/ strings]",
                                  "[Func. p/ tabelas]",
                                  "[Func. matemáticas]",
                                  "[Func. I/O]"};
    QCOMPARE(tstMenuEntries(menu), expected);
    const QMenu *math = tstSubmenu(menu, QStringLiteral("Func. matemáticas"));
    QVERIFY(math);
    QCOMPARE(tstAction(math, QStringLiteral("huge"))->property("added_text").toString(), QStringLiteral("math.huge"));
    QCOMPARE(tstAction(math, QStringLiteral("max()"))->property("added_text").toString(),
             QStringLiteral("math.max(x, _..._)"));
    // The count matches the 30 of the "math with prefix" row below, with no separator added inside
    // the submenu.
    QCOMPARE(math->actions().size(), 30);
}

// "kind" selects the library and "prefix" affects only labels: "abs()" would become "math.abs()",
// while the inserted text is qualified either way. File methods keep their "file:" label in both
// io rows. "count" leaves out the leading separator, and "some" is a sample, not the full list.
void tst_LuaSyntaxMenus::libraryEntries_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("prefix");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("some");

    QTest::newRow("string") << 0 << false << 13
                            << QStringList{"byte()=string.byte(_s_, _i_, _j_)",
                                           "find()=string.find(_s_, _pattern_, _init_, _plain_)",
                                           "format()=string.format(_formatstring_, _..._)",
                                           "upper()=string.upper(_s_)"};
    QTest::newRow("math with prefix") << 1 << true << 30
                                      << QStringList{"math.abs()=math.abs(_x_)", "math.pi=math.pi",
                                                     "math.random()=math.random(_m_, _n_)",
                                                     "math.min()=math.min(x, _..._)", "math.tanh()=math.tanh(_x_)"};
    QTest::newRow("table") << 2 << false << 5
                           << QStringList{"concat()=table.concat(_table_, _sep_, _i_, _j_)",
                                          "insert()=table.insert(_table_, _pos_, _value_)",
                                          "sort()=table.sort(_table_, _comp_)"};
    QTest::newRow("io") << 3 << false << 15
                        << QStringList{"flush()=io.flush()", "open()=io.open(_filename_, _mode_)",
                                       "file:close()=_file_:close()", "file:read()=_file_:read(_..._)",
                                       "file:seek()=_file_:seek(_whence_, _offset_)"};
    QTest::newRow("io with prefix") << 3 << true << 15
                                    << QStringList{"io.write()=io.write(_..._)", "file:write()=_file_:write(_..._)"};
}

void tst_LuaSyntaxMenus::libraryEntries()
{
    QFETCH(int, kind);
    QFETCH(bool, prefix);
    QFETCH(int, count);
    QFETCH(QStringList, some);
    QStringList labels;
    QList<QVariant> payloads;
    // Fills two parallel lists: the payload at an index belongs to the label at the same index.
    // Index 0 is the "---" separator, so the string row, with 13 functions, gives 14 labels, and
    // the loop below starts at 1.
    luaFunctionSyntaxEntries(kind, true, prefix, labels, payloads);
    QCOMPARE(labels.size(), count + 1);
    QCOMPARE(payloads.size(), labels.size());
    QCOMPARE(labels.first(), QStringLiteral("---"));
    QStringList entries;
    for (int i = 1; i < labels.size(); ++i)
        entries << labels.at(i) + QLatin1Char('=') + payloads.at(i).toString();
    for (const QString &entry : some)
        QVERIFY2(entries.contains(entry), qPrintable(entry));
    // In the order of the manual: alphabetical, the file methods after the io functions.
    QStringList names;
    // File methods are left out of the sort check because they form a block of their own after the
    // io functions; "file:close()" would otherwise sort before "flush()".
    for (const QString &label : std::as_const(labels).mid(1)) {
        if (!label.startsWith(QLatin1String("file:")))
            names << label;
    }
    QStringList sorted = names;
    sorted.sort();
    QCOMPARE(names, sorted);
}

// The label drops everything up to the colon, and the template wraps the object and each parameter
// in underscores: "c:at(pos)" gives "at(pos)" and "_c_:at(_pos_)". Only "project" stays bare as an
// object.
void tst_LuaSyntaxMenus::helpTemplates_data()
{
    QTest::addColumn<QString>("signature");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("inserted");

    QTest::newRow("method") << "c:at(pos)" << "at(pos)" << "_c_:at(_pos_)";
    QTest::newRow("two parameters") << "c:replace(pos, val)" << "replace(pos, val)" << "_c_:replace(_pos_, _val_)";
    QTest::newRow("project keeps its name") << "project:wellByName(name)" << "wellByName(name)"
                                            << "project:wellByName(_name_)";
    QTest::newRow("no parameters") << "c:size()" << "size()" << "_c_:size()";
    QTest::newRow("function") << "createCurve(name, type, ndim)" << "createCurve(name, type, ndim)"
                              << "createCurve(_name_, _type_, _ndim_)";
    QTest::newRow("no parentheses") << "o:field" << "field" << "_o_:field";
    // Parameters are trimmed and rejoined with a comma and a space, so "( a ,b )" becomes "(_a_,
    // _b_)". The label keeps the signature as written, trailing text included.
    QTest::newRow("text after the parameters dropped") << "f( a ,b ) -- x" << "f( a ,b ) -- x" << "f(_a_, _b_)";
    // A ")" ahead of the "(" does not delimit a parameter list, so the text passes through
    // unchanged.
    QTest::newRow("closing before opening") << "f)x(" << "f)x(" << "f)x(";
}

void tst_LuaSyntaxMenus::helpTemplates()
{
    QFETCH(QString, signature);
    QFETCH(QString, label);
    QFETCH(QString, inserted);
    QCOMPARE(EnvFunctionsSyntaxMenu::helpLabel(signature), label);
    QCOMPARE(EnvFunctionsSyntaxMenu::helpTemplate(signature), inserted);
}

void tst_LuaSyntaxMenus::envFunctionsMenu()
{
    // Declared first so that the project and data manager handed to buildMenu outlive the menu
    // object.
    PdmLuaTstModel model;
    QTextEdit edit;
    EnvFunctionsSyntaxMenu data(&edit, nullptr);
    QMenu *menu = data.buildMenu(model.project, model.dm.get(), QString());
    QVERIFY(menu);
    QCOMPARE(menu->title(), QStringLiteral("Funções"));
    const QStringList entries = tstMenuEntries(menu);
    const QStringList expected = {"help()=help()", "---",         "[common]",    "[project]",   "[well]",
                                  "[curveGroup]",  "[curve]",     "[index]",     "[attributeGroup]",
                                  "[attribute]",   "[zone]",      "[semantic]",  "[compare]",   "[math]"};
    QCOMPARE(entries, expected);
    const QMenu *curve = tstSubmenu(menu, QStringLiteral("curve"));
    QVERIFY(curve);
    QCOMPARE(tstAction(curve, QStringLiteral("at(pos)"))->property("added_text").toString(),
             QStringLiteral("_c_:at(_pos_)"));
    QCOMPARE(tstMenuEntries(curve).first(), QStringLiteral("name()=_c_:name()"));
    const QMenu *index = tstSubmenu(menu, QStringLiteral("index"));
    QVERIFY(tstMenuEntries(index).contains(QStringLiteral("find(value, mode, validOnly)=_i_:find(_value_, _mode_, _validOnly_)")));
    // Its entries insert into the editor.
    tstChoose(menu, QStringLiteral("index"), QStringLiteral("workDatum()"));
    // The editor started empty, so its whole content is the inserted template.
    QCOMPARE(edit.toPlainText(), QStringLiteral("_i_:workDatum()"));
}

void tst_LuaSyntaxMenus::envFunctionsMenuWithoutEnvironment()
{
    PdmLuaTstModel model;
    EnvFunctionsSyntaxMenu data(nullptr, nullptr);
    // With this script name buildMenu returns null, and menu() must be null as well, so no
    // half-built menu is left behind.
    QVERIFY(!data.buildMenu(model.project, model.dm.get(), QStringLiteral("naoExiste.lua")));
    QVERIFY(!data.menu());
}

// Supplies main() with the QApplication that widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(tst_LuaSyntaxMenus)
#include "tst_luaSyntaxMenus.moc"
