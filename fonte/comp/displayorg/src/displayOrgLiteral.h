#ifndef DISPLAYORGLITERAL_H
#define DISPLAYORGLITERAL_H

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

struct lua_State;

// A Lua value copied out of a state, or read from literal text: nil, boolean, number, string or
// a table of named fields and an array part. Nothing in it refers to a Lua state.
class DisplayOrgLiteral
{
public:
    enum Kind { Nil, Boolean, Number, String, Table };

    // The value at a stack index; functions, userdata and tables nested too deep read as nil.
    static DisplayOrgLiteral fromLua(lua_State *L, int index, int depth = 0);
    // "return <value>" or a bare value, made of strings, numbers, booleans, nil and tables only;
    // nothing runs. False with a message at the first thing that is not a literal.
    static bool parse(const QString &text, DisplayOrgLiteral *value, QString *error);

    bool isNil() const;
    bool isTable() const;
    bool isNumber() const;
    // The named field, nil when absent or not a table.
    DisplayOrgLiteral field(const QString &name) const;
    // Lua's text of a string, number or boolean; empty for the rest.
    QString toText() const;
    // A whole number; false for anything else.
    bool toInt(int *value) const;
    // A plain variant: text, double, bool, a list of the array part, or a map (array elements
    // under their index as text when the table has named fields too).
    QVariant toVariant() const;

    Kind kind = Nil;
    bool boolean = false;
    double number = 0.0;
    QString text;
    QMap<QString, DisplayOrgLiteral> fields;
    QList<DisplayOrgLiteral> items;
};

#endif
