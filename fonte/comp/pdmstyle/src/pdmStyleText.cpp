/*
 * Converts pens, brushes, fonts and colours between Qt objects, stored byte arrays and Lua calls
 * such as pen({r, g, b}, style, width). StyleTextGen writes a value as the text of such a call,
 * and the functions that LuaEnvSetup registers turn the call back into a proxy holding the stored
 * bytes. Decoding first walks the bytes with PdmStyleTextLayout and only then lets QDataStream
 * read them. Writer, reader and layout walk rely on one stream version, so they have to change
 * together.
 */
#include "pdmStyleText.h"

#include "callStack.h"
#include "luaEnv.h"
#include "luaProxy.h"
#include "luaQuote.h"

#include <QBrush>
#include <QColor>
#include <QDataStream>
#include <QFont>
#include <QIODevice>
#include <QPen>

#include <cmath>

namespace {

// Qt::SolidLine .. Qt::DashDotDotLine by position, then Qt::NoPen.
const Qt::PenStyle pdmStyleTextPenStyles[] = {Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                              Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen};
// Entry i names the style at entry i of pdmStyleTextPenStyles, and the count below bounds the
// loops over both, so a new style has to be added to all three at the same position.
const char *const pdmStyleTextPenStyleNames[] = {"solid",   "dash",       "dot",
                                                 "dashdot", "dashdotdot", "none"};
const int pdmStyleTextPenStyleCount = 6;

template <class T>
QByteArray pdmStyleTextToBytes(const T &value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // Set before the first write: the layout depends on the version, and the default of the
    // running Qt would give bytes that PdmStyleTextLayout does not describe.
    stream.setVersion(PdmStyleUtils::styleStreamVersion());
    stream << value;
    return bytes;
}

// Walks the stored Qt 4.8 layout of a value without building it. QDataStream reserves room for
// a list from the count it reads, so a damaged count would ask for gigabytes: every count and
// length is checked against the bytes left before QDataStream sees them.
class PdmStyleTextLayout
{
public:
    explicit PdmStyleTextLayout(const QByteArray &bytes) : m_bytes(bytes) {}

    // The pointer only selects the overload for the type and is not dereferenced, so the target
    // may hold any value.
    bool fits(const QPen *) { return pen(); }
    bool fits(const QBrush *) { return brush(); }
    bool fits(const QFont *) { return font(); }
    bool fits(const QColor *) { return color(); }

private:
    // Stays at zero or above, because skip() does not move the position past the end.
    qint64 left() const { return m_bytes.size() - m_pos; }

    // A failure sticks: once m_ok is false, later skips fail too and the position stays put.
    // Callers can therefore run several steps and test only the last one.
    bool skip(qint64 count)
    {
        if (!m_ok || count < 0 || count > left())
            return m_ok = false;
        m_pos += count;
        return true;
    }

    // Reads a big-endian unsigned number, the default byte order of QDataStream. The position has
    // already moved past it, hence the offsets back from m_pos: bytes 00 00 01 02 give 258.
    // Returns 0 when too few bytes are left, with m_ok recording the failure.
    quint32 number(int size)
    {
        quint32 value = 0;
        if (!skip(size))
            return 0;
        for (int i = size; i > 0; --i)
            value = (value << 8) | quint8(m_bytes.at(m_pos - i));
        return value;
    }

    // A count of items of itemSize bytes each, then the items.
    bool items(qint64 itemSize)
    {
        const quint32 count = number(4);
        // With 40 bytes left and items of 8 bytes, 5 items pass and 6 fail. A count that could not
        // be read arrives as 0 and passes here, but the skip below still fails through m_ok.
        if (qint64(count) > left() / itemSize)
            return m_ok = false;
        return skip(qint64(count) * itemSize);
    }

    // Spec, alpha, red, green, blue, padding.
    bool color() { return skip(1 + 5 * 2); }

    // Style, colour, gradient data if the style has any, then the transform. A solid brush takes 1
    // + 11 + 72 = 84 bytes.
    bool brush()
    {
        const quint32 style = number(1);
        if (!color())
            return false;
        if (style == Qt::TexturePattern) {
            // A texture is a picture whose size no byte count bounds: a style value never
            // holds one, and reading a pixmap needs a GUI application.
            return m_ok = false;
        }
        if (style == Qt::LinearGradientPattern || style == Qt::RadialGradientPattern
            || style == Qt::ConicalGradientPattern) {
            // The type stored in the stream, not the brush style, decides which geometry follows.
            // The results of these steps are not tested, since the final skip reports an earlier
            // failure.
            const quint32 type = number(4);
            skip(3 * 4); // spread, coordinate mode, interpolation mode
            items(8 + 11); // stops: position and colour
            // Linear has two points, radial two points and a radius, conical one point and an
            // angle; a point is two doubles, 16 bytes.
            if (type == QGradient::LinearGradient)
                skip(2 * 16);
            else if (type == QGradient::RadialGradient)
                skip(2 * 16 + 8);
            else
                skip(16 + 8);
        }
        return skip(9 * 8); // transform
    }

    // With a solid brush and an empty dash pattern the walk covers 11 + 84 + 8 + 4 + 8 = 115
    // bytes.
    bool pen()
    {
        skip(2 + 1 + 8); // style bits, cosmetic, width
        if (!brush())
            return false;
        skip(8); // miter limit
        items(8); // dash pattern
        return skip(8); // dash offset
    }

    // A family of five letters takes 4 + 10 bytes and the fixed part 28, so 42 in all.
    bool font()
    {
        const quint32 familyBytes = number(4);
        // A null string has no bytes; UTF-16 text has an even count.
        if (m_ok && familyBytes != 0xffffffffu && (familyBytes % 2 != 0 || !skip(familyBytes)))
            return m_ok = false;
        // Point size, pixel size, hint, strategy, char set, weight, bits, stretch, extended
        // bits, letter and word spacing.
        return skip(8 + 4 + 5 * 1 + 2 + 1 + 2 * 4);
    }

    // A reference, not a copy: the byte array must outlive this object.
    const QByteArray &m_bytes;
    qint64 m_pos = 0;
    bool m_ok = true;
};

// Decodes into a local value and assigns it only at the end, so on failure *out keeps what it had.
// A null target or empty bytes count as failure.
template <class T>
bool pdmStyleTextFromBytes(const QByteArray &bytes, T *out)
{
    if (!out || bytes.isEmpty())
        return false;
    // The layout walk counts 8 bytes for each real number and follows the Qt 4.8 format; these two
    // checks tie it to the build and to the stream version.
    static_assert(sizeof(qreal) == sizeof(double), "the stored layout holds doubles");
    Q_ASSERT(PdmStyleUtils::styleStreamVersion() == QDataStream::Qt_4_8);
    if (!PdmStyleTextLayout(bytes).fits(out))
        return false;
    QDataStream stream(bytes);
    stream.setVersion(PdmStyleUtils::styleStreamVersion());
    T value;
    stream >> value;
    if (stream.status() != QDataStream::Ok)
        return false;
    *out = value;
    return true;
}

// The value as T: the object itself, or the stored byte array decoded.
template <class T>
bool pdmStyleTextValue(const QVariant &value, T *out)
{
    // The type must match exactly, without QVariant's conversions: a string holding a colour name,
    // for instance, is not taken as a QColor.
    if (value.metaType() == QMetaType::fromType<T>()) {
        *out = value.value<T>();
        return true;
    }
    if (value.metaType() == QMetaType::fromType<QByteArray>())
        return pdmStyleTextFromBytes(value.toByteArray(), out);
    return false;
}

// Reads one colour component and leaves the Lua stack as it was. An element that is not a number
// gives the fallback; 127.9 becomes 127, 300 becomes 255 and -5 becomes 0.
int pdmStyleTextColorComponent(lua_State *L, int table, int element, int fallback)
{
    // Raw access runs no metamethod, so no script error can jump out of here while the callers
    // hold C++ objects.
    lua_rawgeti(L, table, element);
    int component = fallback;
    if (lua_isnumber(L, -1)) {
        const double number = lua_tonumber(L, -1);
        // Components outside 0..255 would make QColor invalid.
        component = std::isnan(number) ? 0 : int(qBound(0.0, std::trunc(number), 255.0));
    }
    lua_pop(L, 1);
    return component;
}

// The colour argument at index: a table {r, g, b [, a]} or a colour name; black for a name
// QColor does not know. False for any other Lua type.
bool pdmStyleTextReadColor(lua_State *L, int index, QColor *color)
{
    *color = QColor(Qt::black);
    // lua_type tells numbers from strings, whereas lua_isstring would accept a number as a colour
    // name.
    const int type = lua_type(L, index);
    if (type == LUA_TTABLE) {
        // Missing colour components count as 0 and a missing alpha as opaque: {255, 0} reads as
        // 255, 0, 0, 255.
        color->setRgb(pdmStyleTextColorComponent(L, index, 1, 0),
                      pdmStyleTextColorComponent(L, index, 2, 0),
                      pdmStyleTextColorComponent(L, index, 3, 0),
                      pdmStyleTextColorComponent(L, index, 4, 255));
        return true;
    }
    if (type == LUA_TSTRING) {
        size_t length = 0;
        const char *text = lua_tolstring(L, index, &length);
        // The explicit length keeps text after an embedded zero byte, so such a name is compared
        // whole.
        const QString name = QString::fromUtf8(text, qsizetype(length));
        // Case-sensitive against QColor's own (lower-case) names.
        if (QColor::colorNames().contains(name))
            *color = QColor::fromString(name);
        return true;
    }
    return false;
}

// A new byte-array proxy, pushed by the caller outside its call-stack scope.
LuaProxy::Base *pdmStyleTextProxy(const QByteArray &bytes)
{
    return new LuaSimpleProxy<QByteArray>(bytes);
}

// Registers through the LuaEnv that belongs to the state if there is one; a plain Lua state gets
// an ordinary global.
void pdmStyleTextRegister(lua_State *L, const char *name, lua_CFunction function)
{
    if (LuaEnv *env = LuaEnv::fromState(L)) {
        env->setGlobalFunction(name, function);
        return;
    }
    lua_pushcfunction(L, function);
    lua_setglobal(L, name);
}

} // namespace

// Fixed regardless of the Qt in use, so that stored values stay readable. Another version would
// also need a new PdmStyleTextLayout.
int PdmStyleUtils::styleStreamVersion()
{
    CALL_STACK_SCOPE("PdmStyleUtils::styleStreamVersion");
    return QDataStream::Qt_4_8;
}

QByteArray PdmStyleUtils::penToBytes(const QPen &pen)
{
    CALL_STACK_SCOPE("PdmStyleUtils::penToBytes");
    return pdmStyleTextToBytes(pen);
}

QByteArray PdmStyleUtils::brushToBytes(const QBrush &brush)
{
    CALL_STACK_SCOPE("PdmStyleUtils::brushToBytes");
    return pdmStyleTextToBytes(brush);
}

QByteArray PdmStyleUtils::fontToBytes(const QFont &font)
{
    CALL_STACK_SCOPE("PdmStyleUtils::fontToBytes");
    return pdmStyleTextToBytes(font);
}

QByteArray PdmStyleUtils::colorToBytes(const QColor &color)
{
    CALL_STACK_SCOPE("PdmStyleUtils::colorToBytes");
    return pdmStyleTextToBytes(color);
}

bool PdmStyleUtils::penFromBytes(const QByteArray &bytes, QPen *pen)
{
    CALL_STACK_SCOPE("PdmStyleUtils::penFromBytes");
    return pdmStyleTextFromBytes(bytes, pen);
}

bool PdmStyleUtils::brushFromBytes(const QByteArray &bytes, QBrush *brush)
{
    CALL_STACK_SCOPE("PdmStyleUtils::brushFromBytes");
    return pdmStyleTextFromBytes(bytes, brush);
}

bool PdmStyleUtils::fontFromBytes(const QByteArray &bytes, QFont *font)
{
    CALL_STACK_SCOPE("PdmStyleUtils::fontFromBytes");
    return pdmStyleTextFromBytes(bytes, font);
}

bool PdmStyleUtils::colorFromBytes(const QByteArray &bytes, QColor *color)
{
    CALL_STACK_SCOPE("PdmStyleUtils::colorFromBytes");
    return pdmStyleTextFromBytes(bytes, color);
}

// Built in table order, so a position in this list is also the position of the style in
// pdmStyleTextPenStyles.
QStringList PdmStyleUtils::penStyleNames()
{
    CALL_STACK_SCOPE("PdmStyleUtils::penStyleNames");
    QStringList names;
    for (int i = 0; i < pdmStyleTextPenStyleCount; ++i)
        names.append(QString::fromLatin1(pdmStyleTextPenStyleNames[i]));
    return names;
}

QString PdmStyleUtils::colorText(const QColor &color)
{
    CALL_STACK_SCOPE("PdmStyleUtils::colorText");
    // Converted first because the colour may be held in another model, such as HSV or CMYK.
    const QColor rgb = color.toRgb();
    QString text = QLatin1Char('{') + LuaQuote::integer(rgb.red()) + QLatin1String(", ")
                   + LuaQuote::integer(rgb.green()) + QLatin1String(", ")
                   + LuaQuote::integer(rgb.blue());
    // Opaque alpha is left out because the reader fills in 255: opaque red gives {255, 0, 0}, and
    // with alpha 128 it gives {255, 0, 0, 128}.
    if (rgb.alpha() != 255)
        text += QLatin1String(", ") + LuaQuote::integer(rgb.alpha());
    return text + QLatin1Char('}');
}

QStringList PdmStyleUtils::StyleTextGen::defaultPenKeys()
{
    CALL_STACK_SCOPE("PdmStyleUtils::StyleTextGen::defaultPenKeys");
    return {QStringLiteral("pdmSStyleLinePen"), QStringLiteral("pdmSStyleMarkPen")};
}

QStringList PdmStyleUtils::StyleTextGen::defaultBrushKeys()
{
    CALL_STACK_SCOPE("PdmStyleUtils::StyleTextGen::defaultBrushKeys");
    return {QStringLiteral("pdmSStyleMarkBrush")};
}

QStringList PdmStyleUtils::StyleTextGen::defaultFontKeys()
{
    CALL_STACK_SCOPE("PdmStyleUtils::StyleTextGen::defaultFontKeys");
    return {QStringLiteral("pdmSStyleTextFont")};
}

QStringList PdmStyleUtils::StyleTextGen::defaultColorKeys()
{
    CALL_STACK_SCOPE("PdmStyleUtils::StyleTextGen::defaultColorKeys");
    return {QStringLiteral("pdmSStyleTextColor")};
}

// Each generator starts with its own copy of the default keys, so changing one does not affect
// another.
PdmStyleUtils::StyleTextGen::StyleTextGen()
    : m_penKeys(defaultPenKeys()), m_brushKeys(defaultBrushKeys()),
      m_fontKeys(defaultFontKeys()), m_colorKeys(defaultColorKeys())
{
    CALL_STACK_SCOPE("PdmStyleUtils::StyleTextGen::StyleTextGen");
}

PdmStyleUtils::StyleTextGen::~StyleTextGen()
{
    CALL_STACK_SCOPE("PdmStyleUtils::StyleTextGen::~StyleTextGen");
}

QStringList PdmStyleUtils::StyleTextGen::penKeys() const
{
    CALL_STACK_SCOPE("PdmStyleUtils::StyleTextGen::penKeys");
    return m_penKeys;
}

QStringList PdmStyleUtils::StyleTextGen::brushKeys() const
{
    CALL_STACK_SCOPE("PdmStyleUtils::StyleTextGen::brushKeys");
    return m_brushKeys;
}

QStringList PdmStyleUtils::StyleTextGen::fontKeys() const
{
    CALL_STACK_SCOPE("PdmStyleUtils::StyleTextGen::fontKeys");
    return m_fontKeys;
}

QStringList PdmStyleUtils::StyleTextGen::colorKeys() const
{
    CALL_STACK_SCOPE("PdmStyleUtils::StyleTextGen::colorKeys");
    return m_colorKeys;
}

// Replaces the whole list: default keys remain only if the caller includes them. The other key
// setters work the same way.
void PdmStyleUtils::StyleTextGen::setPenKeys(const QStringList &keys)
{
    CALL_STACK_SCOPE("PdmStyleUtils::StyleTextGen::setPenKeys");
    m_penKeys = keys;
}

void PdmStyleUtils::StyleTextGen::setBrushKeys(const QStringList &keys)
{
    CALL_STACK_SCOPE("PdmStyleUtils::StyleTextGen::setBrushKeys");
    m_brushKeys = keys;
}

void PdmStyleUtils::StyleTextGen::setFontKeys(const QStringList &keys)
{
    CALL_STACK_SCOPE("PdmStyleUtils::StyleTextGen::setFontKeys");
    m_fontKeys = keys;
}

void PdmStyleUtils::StyleTextGen::setColorKeys(const QStringList &keys)
{
    CALL_STACK_SCOPE("PdmStyleUtils::StyleTextGen::setColorKeys");
    m_colorKeys = keys;
}

// The key, not the type of the value, selects the call to write. Lists are tried in the order pen,
// brush, font, colour, and a key found in two of them uses the first. For an unknown key or a
// value that does not decode, the result is false and text is unchanged.
bool PdmStyleUtils::StyleTextGen::generate(const QString &key, const QVariant &value,
                                           QString &text)
{
    CALL_STACK_SCOPE("PdmStyleUtils::StyleTextGen::generate");
    if (m_penKeys.contains(key)) {
        QPen pen;
        if (!pdmStyleTextValue(value, &pen))
            return false;
        // A custom dash pattern has no name: it is written as a solid line.
        QString style = QString::fromLatin1(pdmStyleTextPenStyleNames[0]);
        for (int i = 0; i < pdmStyleTextPenStyleCount; ++i) {
            if (pen.style() == pdmStyleTextPenStyles[i])
                style = QString::fromLatin1(pdmStyleTextPenStyleNames[i]);
        }
        // The argument order must match LuaEnvSetup::pen. Cap and join are not written; that
        // function sets fixed ones.
        text = QStringLiteral("%1(%2, %3, %4)")
                   .arg(QLatin1String("pen"), colorText(pen.color()), LuaQuote::string(style),
                        LuaQuote::number(pen.widthF()));
        return true;
    }
    if (m_brushKeys.contains(key)) {
        QBrush brush;
        if (!pdmStyleTextValue(value, &brush))
            return false;
        // Only the colour is written, and LuaEnvSetup::brush builds a solid brush from it.
        text = QStringLiteral("%1(%2)").arg(QLatin1String("brush"), colorText(brush.color()));
        return true;
    }
    if (m_fontKeys.contains(key)) {
        QFont font;
        if (!pdmStyleTextValue(value, &font))
            return false;
        // Qt reports -1 for a font sized in pixels. It is written as -1, which LuaEnvSetup::font
        // takes as no size given.
        const double size = font.pointSizeF();
        // One arg() call with all the values replaces the markers in a single pass, so a family
        // name that contains "%3" is not itself expanded.
        text = QStringLiteral("%1(%2, %3)")
                   .arg(QLatin1String("font"), LuaQuote::string(font.family()),
                        size > 0 ? LuaQuote::number(size) : LuaQuote::integer(-1));
        return true;
    }
    if (m_colorKeys.contains(key)) {
        QColor color;
        if (!pdmStyleTextValue(value, &color))
            return false;
        text = QStringLiteral("%1(%2)").arg(QLatin1String("color"), colorText(color));
        return true;
    }
    return false;
}

PdmStyleUtils::LuaEnvSetup::LuaEnvSetup()
{
    CALL_STACK_SCOPE("PdmStyleUtils::LuaEnvSetup::LuaEnvSetup");
}

PdmStyleUtils::LuaEnvSetup::~LuaEnvSetup()
{
    CALL_STACK_SCOPE("PdmStyleUtils::LuaEnvSetup::~LuaEnvSetup");
}

// Must run before generated text is evaluated in this state, since the names here are the ones
// generate() writes. A null state is ignored.
void PdmStyleUtils::LuaEnvSetup::setup(lua_State *L)
{
    CALL_STACK_SCOPE("PdmStyleUtils::LuaEnvSetup::setup");
    if (!L)
        return;
    pdmStyleTextRegister(L, "pen", &LuaEnvSetup::pen);
    pdmStyleTextRegister(L, "brush", &LuaEnvSetup::brush);
    pdmStyleTextRegister(L, "font", &LuaEnvSetup::font);
    pdmStyleTextRegister(L, "color", &LuaEnvSetup::color);
}

// The Lua functions build their value inside a block and push it or raise the error after it:
// a Lua error jumps over C++ frames, which must hold nothing with a destructor by then.

int PdmStyleUtils::LuaEnvSetup::pen(lua_State *L)
{
    LuaProxy::Base *result = nullptr;
    {
        CALL_STACK_SCOPE("PdmStyleUtils::LuaEnvSetup::pen");
        QColor color;
        if (pdmStyleTextReadColor(L, 1, &color)) {
            // Stays solid when argument 2 is missing, is not a string or names no known style.
            Qt::PenStyle style = Qt::SolidLine;
            if (lua_type(L, 2) == LUA_TSTRING) {
                const QString name = QString::fromUtf8(lua_tostring(L, 2));
                for (int i = 0; i < pdmStyleTextPenStyleCount; ++i) {
                    if (name == QLatin1String(pdmStyleTextPenStyleNames[i]))
                        style = pdmStyleTextPenStyles[i];
                }
            }
            // A missing width becomes 0, which QPen draws one pixel wide at any scale.
            double width = lua_isnumber(L, 3) ? double(lua_tonumber(L, 3)) : 0.0;
            // QPen ignores a negative width with a warning; an endless one cannot be drawn.
            if (!std::isfinite(width) || width < 0)
                width = 0.0;
            const QPen pen(QBrush(color, Qt::SolidPattern), width, style, Qt::SquareCap,
                           Qt::BevelJoin);
            // Lua receives the stored byte form, which generate() can decode again, and not a
            // QPen.
            result = pdmStyleTextProxy(penToBytes(pen));
        }
    }
    // Still null only if argument 1 was neither a table nor a string. luaL_typerror does not
    // return, so the push below always has a proxy.
    if (!result)
        return luaL_typerror(L, 1, "table or string");
    LuaProxy::push(L, result);
    return 1;
}

int PdmStyleUtils::LuaEnvSetup::brush(lua_State *L)
{
    LuaProxy::Base *result = nullptr;
    {
        CALL_STACK_SCOPE("PdmStyleUtils::LuaEnvSetup::brush");
        QColor color;
        if (pdmStyleTextReadColor(L, 1, &color))
            result = pdmStyleTextProxy(brushToBytes(QBrush(color, Qt::SolidPattern)));
    }
    if (!result)
        return luaL_typerror(L, 1, "table or string");
    LuaProxy::push(L, result);
    return 1;
}

// The family must be a real Lua string; a number raises the error. font("Arial", 12) sets 12
// points, while a missing, zero, negative or non-finite size leaves the size QFont chose.
int PdmStyleUtils::LuaEnvSetup::font(lua_State *L)
{
    LuaProxy::Base *result = nullptr;
    {
        CALL_STACK_SCOPE("PdmStyleUtils::LuaEnvSetup::font");
        if (lua_type(L, 1) == LUA_TSTRING) {
            size_t length = 0;
            const char *family = lua_tolstring(L, 1, &length);
            const double size = lua_isnumber(L, 2) ? double(lua_tonumber(L, 2)) : -1.0;
            QFont font(QString::fromUtf8(family, qsizetype(length)));
            if (std::isfinite(size) && size > 0)
                font.setPointSizeF(size);
            result = pdmStyleTextProxy(fontToBytes(font));
        }
    }
    if (!result)
        return luaL_typerror(L, 1, "string");
    LuaProxy::push(L, result);
    return 1;
}

// An unknown name is not an error: it gives black, while a number or nil as argument raises one.
int PdmStyleUtils::LuaEnvSetup::color(lua_State *L)
{
    LuaProxy::Base *result = nullptr;
    {
        CALL_STACK_SCOPE("PdmStyleUtils::LuaEnvSetup::color");
        QColor color;
        if (pdmStyleTextReadColor(L, 1, &color))
            result = pdmStyleTextProxy(colorToBytes(color));
    }
    if (!result)
        return luaL_typerror(L, 1, "table or string");
    LuaProxy::push(L, result);
    return 1;
}
