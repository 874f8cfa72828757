/*
 * Represents one pie sector in a legend, as a filled box in the sector's colour followed by a
 * label. The label is built once, in the constructor, by expanding a printf-like format with the
 * entry's title and its percentage. The format text is parsed by hand and numeric conversions are
 * rebuilt from checked parts before they reach snprintf. Drawing borrows the style of the series
 * and recolours its brush for the box.
 */
#include "sgPieSeriesLegendItem.h"

#include "callStack.h"
#include "platformUtils.h"
#include "sgBrush.h"
#include "sgItemDataSrc.h"
#include "sgPainter.h"
#include "sgPieSeries.h"
#include "sgStyle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {
constexpr size_t kPieLabelMax = 255;
constexpr int kPieFieldMax = 50;

// Cuts text to at most n bytes without splitting a UTF-8 character.
void sgPieCutLabel(std::string *text, size_t n)
{
    if (text->size() <= n)
        return;
    // If the cut falls inside a character, the position moves back to that character's first byte
    // and the whole character is dropped. A three-byte character starting at byte 254 makes a
    // limit of 255 cut at 254.
    size_t end = n;
    while (end > 0 && (static_cast<unsigned char>((*text)[end]) & 0xC0) == 0x80)
        --end;
    text->resize(end);
}
} // namespace

SgPieSeriesLegendItem::SgPieSeriesLegendItem(SgPieSeries *series, int index, const std::string &format)
    : SgObjectLegendItem(series), m_series(series), m_index(index)
{
    CALL_STACK_SCOPE("SgPieSeriesLegendItem::SgPieSeriesLegendItem");
    double value = 0;
    std::string title;
    if (series) {
        // When the entry has no share the value stays 0, and the label is made with that.
        series->legendValue(index, &value);
        if (series->itemSource())
            title = series->itemSource()->title(index);
    }
    m_label = formatLabel(format, title, value);
}

SgPieSeriesLegendItem::~SgPieSeriesLegendItem() = default;

// Expands %s to the title, %% to a percent sign, and the f, e, g, d and i conversions to the
// value. The format "%s: %.1f%%" with title Rent and value 25 gives "Rent: 25.0%". A format in
// which no conversion took place yields an empty label, even if it contains other text.
std::string SgPieSeriesLegendItem::formatLabel(const std::string &format, const std::string &title, double value)
{
    CALL_STACK_SCOPE("SgPieSeriesLegendItem::formatLabel");
    std::string out;
    bool converted = false;
    const size_t n = format.size();
    size_t i = 0;
    while (i < n) {
        const char c = format[i];
        if (c != '%') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '%') {
            out += '%';
            i += 2;
            continue;
        }
        if (i + 1 < n && format[i + 1] == 's') {
            out += title;
            converted = true;
            i += 2;
            continue;
        }
        // A numeric conversion: flags, width, precision and a letter, each checked.
        size_t j = i + 1;
        std::string flags;
        while (j < n && std::strchr("-+ #0", format[j]) && flags.size() < 5)
            flags += format[j++];
        int width = 0, precision = -1;
        bool tooWide = false;
        while (j < n && format[j] >= '0' && format[j] <= '9') {
            width = width * 10 + (format[j++] - '0');
            tooWide |= width > kPieFieldMax;
        }
        if (j < n && format[j] == '.') {
            ++j;
            precision = 0;
            while (j < n && format[j] >= '0' && format[j] <= '9') {
                precision = precision * 10 + (format[j++] - '0');
                tooWide |= precision > kPieFieldMax;
            }
        }
        const char letter = j < n ? format[j] : '\0';
        const bool floating = letter && std::strchr("fFeEgG", letter);
        const bool integral = letter == 'd' || letter == 'i';
        // The percent sign and the characters read after it are copied as plain text; the letter
        // itself is handled in the next round. Thus %x stays %x, and %60d stays as written because
        // 60 exceeds the field limit.
        if (tooWide || (!floating && !integral) || !std::isfinite(value)) {
            // Not a conversion we make: the text stays as it is.
            out.append(format, i, j - i);
            i = j;
            continue;
        }
        std::string spec = "%" + flags;
        if (width > 0)
            spec += std::to_string(width);
        // The argument is a double, so an integer conversion is carried out as a floating one
        // without decimals: %d with 12.6 prints 13. A precision given with it is dropped.
        if (integral)
            spec += ".0f";
        else {
            if (precision >= 0)
                spec += "." + std::to_string(precision);
            spec += letter;
        }
        char buffer[160];
        const int written = std::snprintf(buffer, sizeof buffer, spec.c_str(), value);
        if (written > 0) {
            // snprintf returns the length the full text would have had, which can exceed the
            // buffer, so the count is limited to the 159 characters that fit beside the
            // terminator.
            std::string number(buffer, std::min(size_t(written), sizeof buffer - 1));
            makeShownNumber(number);
            out += number;
        }
        converted = true;
        i = j + 1;
    }
    if (!converted)
        return std::string();
    sgPieCutLabel(&out, kPieLabelMax);
    return out;
}

void SgPieSeriesLegendItem::draw(SgPainter *painter, int symbolWidth, int margin, int)
{
    CALL_STACK_SCOPE("SgPieSeriesLegendItem::draw");
    if (!painter || !m_series || !object())
        return;
    double box = 0, textX = 0;
    // Sizes arrive in pixels while drawing uses world units. With a symbol of 20 pixels and a
    // margin of 5, the box ends at 20 pixels and the text starts at 25.
    painter->pixelToWorldLength(symbolWidth, 0, &box, nullptr);
    painter->pixelToWorldLength(symbolWidth + margin, 0, &textX, nullptr);
    SgStyle *style = m_series->style();
    SgColor colour;
    // The brush belongs to the series and is shared by its legend items, so the colour is set
    // again at each draw, before the style goes to the painter.
    if (style && style->brush() && m_series->sectorColor(m_index, &colour))
        style->brush()->setFgColor(colour);
    painter->setStyle(style);
    painter->drawFilledRect(0, box, 0, 1);
    painter->setStyle(nullptr);
    drawText(painter, textX, m_label);
}
