#ifndef LUASYNTAXMENU_H
#define LUASYNTAXMENU_H

#include "pdmluaguiExport.h"

#include "pdm.h"

#include <QList>
#include <QMenu>
#include <QPair>
#include <QString>

class PdmDataManager;
class QTextEdit;
class QToolButton;

// A menu whose actions insert a text into an editor at its cursor. Entries are (label, text);
// the label "---" makes a separator and "_SUBMENU_" opens a sub-menu named by the text, closed
// by an entry with an empty label.
class PDMLUAGUI_EXPORT LuaSyntaxMenu : public QMenu
{
    Q_OBJECT

public:
    typedef QList<QPair<QString, QString>> Entries;

    LuaSyntaxMenu(QTextEdit *editor, QWidget *parent);
    ~LuaSyntaxMenu() override;

    void createMenu(const Entries &entries);
    // The button opens the menu at once.
    void setupButton(QToolButton *button);
    // Inserts the action's text (property "added_text") at the cursor.
    void addTextToField(QAction *action);

private:
    QTextEdit *m_editor;
};

// Lua statements.
PDMLUAGUI_EXPORT LuaSyntaxMenu::Entries luaCommandSyntaxEntries();
// Functions of the Lua libraries an editor script has.
PDMLUAGUI_EXPORT LuaSyntaxMenu::Entries luaFunctionSyntaxEntries();
// The data-access functions, from the help topics of a data-model environment (empty when the
// environment cannot be prepared).
PDMLUAGUI_EXPORT LuaSyntaxMenu::Entries luaEnvFunctionSyntaxEntries(const PdmSharedProject &project, PdmDataManager *dm,
                                                   const QString &envScript);

#endif
