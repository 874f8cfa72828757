#ifndef PDMSTYLETEXT_H
#define PDMSTYLETEXT_H

#include "pdmstyleExport.h"

#include "pdmSemanticManager.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

class QBrush;
class QColor;
class QFont;
class QPen;
struct lua_State;

// The Lua form of the style values that semantics keep among their free attributes. A pen,
// brush, font or colour attribute holds its Qt object serialised with QDataStream in a
// QByteArray (the stored form of style attributes); in a catalogue file it is written as a
// call of the Lua function "pen", "brush", "font" or "color", which rebuilds the same bytes:
//   pen({255, 0, 0}, "solid", 2)   brush({0, 0, 255})   font("Arial", 10)   color({0, 128, 0})
// A colour is {red, green, blue}, with a fourth element for alpha when it is not opaque.
// A pen keeps its colour, its line style (the five named ones, or none) and its width;
// cap and join come back as square and bevel. A brush keeps its colour (solid pattern), a font
// its family and point size.
namespace PdmStyleUtils {

// The version of every style byte array: the layout that projects have always stored.
PDMSTYLE_EXPORT int styleStreamVersion();

PDMSTYLE_EXPORT QByteArray penToBytes(const QPen &pen);
PDMSTYLE_EXPORT QByteArray brushToBytes(const QBrush &brush);
PDMSTYLE_EXPORT QByteArray fontToBytes(const QFont &font);
PDMSTYLE_EXPORT QByteArray colorToBytes(const QColor &color);
// False (out untouched) when the bytes do not hold a value of the kind.
PDMSTYLE_EXPORT bool penFromBytes(const QByteArray &bytes, QPen *pen);
PDMSTYLE_EXPORT bool brushFromBytes(const QByteArray &bytes, QBrush *brush);
PDMSTYLE_EXPORT bool fontFromBytes(const QByteArray &bytes, QFont *font);
PDMSTYLE_EXPORT bool colorFromBytes(const QByteArray &bytes, QColor *color);

// The Lua names of the pen line styles: "solid", "dash", "dot", "dashdot", "dashdotdot"
// (Qt::SolidLine to Qt::DashDotDotLine), then "none" (Qt::NoPen).
PDMSTYLE_EXPORT QStringList penStyleNames();
// "{r, g, b}", or "{r, g, b, a}" when the colour is not opaque.
PDMSTYLE_EXPORT QString colorText(const QColor &color);

// Writes the pen, brush, font and colour attributes of a semantic as Lua calls. The value may
// be the stored byte array or the Qt object itself.
class PDMSTYLE_EXPORT StyleTextGen : public PdmSemanticManager::AttrTextGen
{
public:
    // The keys of the style attributes of that kind.
    static QStringList defaultPenKeys();
    static QStringList defaultBrushKeys();
    static QStringList defaultFontKeys();
    static QStringList defaultColorKeys();

    StyleTextGen();
    ~StyleTextGen() override;

    QStringList penKeys() const;
    QStringList brushKeys() const;
    QStringList fontKeys() const;
    QStringList colorKeys() const;
    void setPenKeys(const QStringList &keys);
    void setBrushKeys(const QStringList &keys);
    void setFontKeys(const QStringList &keys);
    void setColorKeys(const QStringList &keys);

    // By the first list that holds the key (exact comparison): true with the call in text.
    // False for any other key, or for a value that is not of the list's kind.
    bool generate(const QString &key, const QVariant &value, QString &text) override;

private:
    QStringList m_penKeys;
    QStringList m_brushKeys;
    QStringList m_fontKeys;
    QStringList m_colorKeys;
};

// Registers "pen", "brush", "font" and "color" in a Lua state; each returns the value's byte
// array (carried as luaenv's byte-array user data). Needs no state of its own: one object
// serves the whole process.
class PDMSTYLE_EXPORT LuaEnvSetup : public PdmSemanticManager::LuaEnvSetup
{
public:
    LuaEnvSetup();
    ~LuaEnvSetup() override;

    void setup(lua_State *L) override;

    // pen(colour [, style [, width]]), brush(colour), font(family [, size]), color(colour).
    // colour: {r, g, b [, a]} or a colour name that QColor knows (lower case).
    static int pen(lua_State *L);
    static int brush(lua_State *L);
    static int font(lua_State *L);
    static int color(lua_State *L);
};

} // namespace PdmStyleUtils

#endif
