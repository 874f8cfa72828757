/*
 * Fills the space between two line series with a brush chosen by the fill style: lithology
 * palette, element type colour, the layer's own colour or pattern, or a user colour. Changes of
 * style, layer properties or alpha go through applyFill, which sets up the brush, decides whether
 * the filler shows at all and emits fillStyleChanged. The element type colours sit in one table
 * shared by all fillers and filled on first use.
 */
#include "pdmvHistoDisplayLayerFiller.h"

#include "sgBrush.h"
#include "sgDefs.h"
#include "sgPalette.h"
#include "sgStyle.h"
#include "sglInit.h"

#include <QHash>

#include <algorithm>
#include <cstring>

namespace {

// The function-local static is created on the first call, so the table does not depend on the
// order in which static objects are initialised.
QHash<QString, SgColor> &pdmvHistoElementColors()
{
    static QHash<QString, SgColor> colors;
    return colors;
}

void pdmvHistoFillElementColors()
{
    QHash<QString, SgColor> &colors = pdmvHistoElementColors();
    if (!colors.isEmpty())
        return;
    colors.insert(QStringLiteral("generator"), SgColor(0, 255, 0));
    colors.insert(QStringLiteral("reservoir"), SgColor(255, 0, 0));
    colors.insert(QStringLiteral("seal"), SgColor(255, 255, 0));
    colors.insert(QStringLiteral("overburden"), SgColor(192, 192, 192));
    colors.insert(QStringLiteral("underburden"), SgColor(128, 128, 128));
}

} // namespace

PdmvHistoDisplayLayerFiller::PdmvHistoDisplayLayerFiller(const std::string &name, SgAxe *axe,
                                                         SgLineSeries *first, SgAxe *secondAxe,
                                                         SgLineSeries *second)
    : SgLineSeriesFiller(name, axe, first, secondAxe, second, secondAxe)
{
    pdmvHistoFillElementColors();
    applyFill();
}

const char *PdmvHistoDisplayLayerFiller::className() const
{
    return "PdmvHistoDisplayLayerFiller";
}

bool PdmvHistoDisplayLayerFiller::inherits(const char *name) const
{
    return (name && std::strcmp(name, className()) == 0) || SgLineSeriesFiller::inherits(name);
}

// The match is exact and case-sensitive. An unknown type returns false and leaves color as it was;
// a null color merely asks whether the type is known, as setVisible does.
bool PdmvHistoDisplayLayerFiller::elementTypeColor(const QString &type, SgColor *color)
{
    pdmvHistoFillElementColors();
    const auto it = pdmvHistoElementColors().constFind(type);
    if (it == pdmvHistoElementColors().cend())
        return false;
    if (color)
        *color = it.value();
    return true;
}

void PdmvHistoDisplayLayerFiller::setFillStyle(int style)
{
    if (style == m_fillStyle)
        return;
    m_fillStyle = style;
    applyFill();
}

void PdmvHistoDisplayLayerFiller::setLayerProperties(int lithologyCode,
                                                     const QString &elementType,
                                                     const SgColor &layerColor,
                                                     const std::string &patternTag)
{
    if (lithologyCode != m_lithologyCode || elementType != m_elementType
        || layerColor != m_layerColor || patternTag != m_patternTag) {
        m_lithologyCode = lithologyCode;
        m_elementType = elementType;
        m_layerColor = layerColor;
        m_patternTag = patternTag;
    }
    // NoFill and UserFill use none of these values, so the brush is left alone; the values wait
    // for a later setFillStyle.
    if (m_fillStyle != NoFill && m_fillStyle != UserFill)
        applyFill();
}

void PdmvHistoDisplayLayerFiller::setAlpha(int alpha)
{
    // Keeps the cast to unsigned char in applyFill exact: 300 becomes 255 instead of wrapping to
    // 44.
    alpha = std::clamp(alpha, 0, 255);
    if (alpha == m_alpha)
        return;
    m_alpha = alpha;
    applyFill();
}

// A request to show is ignored when the style gives nothing to paint, so an owner that shows its
// filler together with its series cannot bring up a leftover brush. Hiding always goes through.
void PdmvHistoDisplayLayerFiller::setVisible(bool on)
{
    if (on
        && (m_fillStyle == NoFill
            || (m_fillStyle == ElementTypeFill && !elementTypeColor(m_elementType, nullptr))))
        return;
    SgLineSeriesFiller::setVisible(on);
}

void PdmvHistoDisplayLayerFiller::applyFill()
{
    bool visible = true;
    SgBrush *brush = style() ? style()->brush() : nullptr;
    if (brush) {
        switch (m_fillStyle) {
        case LithologyFill:
        case LithologySymbolFill:
        case LithologyColorFill:
            if (sglLithologyPalette)
                sglLithologyPalette->prepareBrush(m_lithologyCode, brush,
                                                  m_fillStyle == LithologyColorFill);
            break;
        case ElementTypeFill: {
            SgColor color;
            if (elementTypeColor(m_elementType, &color)) {
                brush->setFillStyle(FS_SOLID);
                brush->setFgColor(color);
            } else {
                visible = false;
            }
            break;
        }
        case LayerFill:
            // A pattern tag wins over the layer colour, which serves only when the tag is empty.
            if (!m_patternTag.empty()) {
                brush->setFillStyle(FS_PATTERN);
                brush->setPatternTag(m_patternTag);
            } else {
                brush->setFillStyle(FS_SOLID);
                brush->setFgColor(m_layerColor);
            }
            break;
        case UserFill:
            brush->setFillStyle(FS_SOLID);
            brush->setFgColor(m_userColor);
            break;
        // NoFill ends here, as does any value without a case of its own, and hides the filler.
        default:
            visible = false;
            break;
        }
        brush->setAlpha((unsigned char)m_alpha);
    } else {
        visible = false;
    }
    // Calls the base class because the override filters requests by fill style, a question the
    // switch above has already settled.
    SgLineSeriesFiller::setVisible(visible);
    emit fillStyleChanged();
}
