#ifndef LUASYNTAXMENU_H
#define LUASYNTAXMENU_H

#include "pdmluaguiExport.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

class QAction;
class QMenu;
class QTextEdit;
class QToolButton;

// A menu whose actions insert Lua text at an editor's cursor, built from two parallel lists:
// entry i is labels[i] with payloads[i]. The label "---" makes a separator, "_SUBMENU_" adds the
// QMenu that its payload holds (a QWidget pointer), any other label an action inserting its
// payload. Menus used only as submenus have no editor: the top menu inserts for them.
class PDMLUAGUI_EXPORT LuaSyntaxMenu : public QObject
{
    Q_OBJECT

public:
    LuaSyntaxMenu(QTextEdit *editor, QObject *parent);
    ~LuaSyntaxMenu() override;

    // Builds (and owns) the menu; null labels give an empty one.
    virtual QMenu *createMenu(const QString &title, const QStringList &labels, const QList<QVariant> &payloads);
    QMenu *menu() const;
    // The button opens the menu at once.
    void setupButton(QToolButton *button);

private slots:
    void addTextToField(QAction *act);

private:
    QMenu *m_menu = nullptr;
    QTextEdit *m_editor;
};

// Appends the statement templates of one kind (0 conditionals, 1 logical operators, 2 loops,
// 3 functions), after a separator when asked.
PDMLUAGUI_EXPORT void luaCommandSyntaxEntries(int kind, bool separator, QStringList &labels, QList<QVariant> &payloads);
// Appends the functions of one Lua library (0 string, 1 math, 2 table, 3 io and the file
// methods); with prefix the labels carry the library's name.
PDMLUAGUI_EXPORT void luaFunctionSyntaxEntries(int kind, bool separator, bool prefix, QStringList &labels,
                                               QList<QVariant> &payloads);

#endif
