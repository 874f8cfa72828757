#include "sgLabelFormat.h"

#include "callStack.h"
#include "platformUtils.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// One parsed template: text before and after the directive, and the directive itself.
struct SgLabelFormatParts
{
    std::string before;   // literal text, "%%" already turned into "%"
    std::string after;
    bool hasDirective = false;
    char letter = 0;      // M, P, p, v (toolkit) or f, e, E, g, G (plain conversion)
    int width = 0;        // toolkit: the digits after "%"; plain: field width (-1 none)
    std::string flags;    // plain conversion only
    int precision = -1;   // plain: -1 none, -2 "*"
    size_t begin = 0, end = 0; // position of the directive in the template
};

constexpr int kSgLabelMaxWidth = 50;

bool sgLabelIsFlag(char c)
{
    return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0';
}

// Reads a plain conversion at s[i] (just after '%'); false when it is none.
bool sgLabelReadPlain(const std::string &s, size_t i, SgLabelFormatParts &p)
{
    size_t j = i;
    std::string flags;
    while (j < s.size() && sgLabelIsFlag(s[j]) && flags.size() < 5)
        flags += s[j++];
    int width = -1;
    if (j < s.size() && std::isdigit((unsigned char)s[j])) {
        width = 0;
        while (j < s.size() && std::isdigit((unsigned char)s[j]) && width <= kSgLabelMaxWidth)
            width = width * 10 + (s[j++] - '0');
        if (width > kSgLabelMaxWidth)
            return false;
    }
    int precision = -1;
    if (j < s.size() && s[j] == '.') {
        ++j;
        if (j < s.size() && s[j] == '*') {
            precision = -2;
            ++j;
        } else {
            precision = 0;
            while (j < s.size() && std::isdigit((unsigned char)s[j]) && precision <= kSgLabelMaxWidth)
                precision = precision * 10 + (s[j++] - '0');
            if (precision > kSgLabelMaxWidth)
                return false;
        }
    }
    if (j >= s.size())
        return false;
    const char c = s[j];
    if (c != 'f' && c != 'e' && c != 'E' && c != 'g' && c != 'G')
        return false;
    p.letter = c;
    p.flags = flags;
    p.width = width;
    p.precision = precision;
    p.end = j + 1;
    return true;
}

// Splits a template. A toolkit directive or a plain conversion ends the scan; every other "%"
// is kept as text.
SgLabelFormatParts sgLabelParse(const std::string &s)
{
    SgLabelFormatParts p;
    std::string lit;
    size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (c != '%') {
            lit += c;
            ++i;
            continue;
        }
        if (i + 1 < s.size() && s[i + 1] == '%') {
            lit += '%';
            i += 2;
            continue;
        }
        // Toolkit directive: up to two digits and a letter.
        size_t j = i + 1;
        int w = 0, digits = 0;
        while (j < s.size() && digits < 2 && std::isdigit((unsigned char)s[j])) {
            w = w * 10 + (s[j] - '0');
            ++j;
            ++digits;
        }
        if (j < s.size() && (s[j] == 'M' || s[j] == 'P' || s[j] == 'p' || s[j] == 'v')) {
            p.hasDirective = true;
            p.letter = s[j];
            p.width = w;
            p.begin = i;
            p.end = j + 1;
            break;
        }
        SgLabelFormatParts plain;
        if (sgLabelReadPlain(s, i + 1, plain)) {
            p.hasDirective = true;
            p.letter = plain.letter;
            p.flags = plain.flags;
            p.width = plain.width;
            p.precision = plain.precision;
            p.begin = i;
            p.end = plain.end;
            break;
        }
        lit += '%';
        ++i;
    }
    p.before = lit;
    if (p.hasDirective) {
        // The rest is literal text.
        std::string rest;
        for (size_t k = p.end; k < s.size(); ++k) {
            if (s[k] == '%' && k + 1 < s.size() && s[k + 1] == '%')
                ++k;
            rest += s[k];
        }
        p.after = rest;
    }
    return p;
}

// Decimals needed to write v exactly, 0 to 7.
int sgLabelExactDecimals(double v)
{
    double a = std::fabs(v);
    if (!std::isfinite(a))
        return 0;
    for (int j = 0; j < 7; ++j) {
        if (std::fabs(a - std::floor(a + 0.5)) < 1e-6)
            return j;
        a *= 10.0;
    }
    return 7;
}

int sgLabelClamp(int v)
{
    return v < 0 ? 0 : (v > kSgLabelMaxWidth ? kSgLabelMaxWidth : v);
}

// Literal text as a format holds it: every "%" doubled.
std::string sgLabelEscape(const std::string &text)
{
    std::string out;
    for (char c : text) {
        out += c;
        if (c == '%')
            out += '%';
    }
    return out;
}

// The decimals a fixed conversion prints: -1 when it is no fixed conversion.
int sgLabelFixedDecimals(const SgLabelFormatParts &p, int precision)
{
    if (!p.hasDirective || p.letter != 'f')
        return -1;
    if (p.precision == -2)
        return sgLabelClamp(precision);
    return p.precision < 0 ? 6 : p.precision;
}

// The same fixed conversion with other decimals.
std::string sgLabelWithDecimals(const SgLabelFormatParts &p, int decimals)
{
    std::string f = sgLabelEscape(p.before) + "%";
    for (char c : p.flags)
        f += c;
    if (p.width >= 0)
        f += std::to_string(sgLabelClamp(p.width));
    f += "." + std::to_string(sgLabelClamp(decimals)) + "f";
    return f + sgLabelEscape(p.after);
}

// Decimals that tell neighbouring multiples of a step apart.
int sgLabelStepDecimals(double step)
{
    const double a = std::fabs(step);
    if (!(a > 0) || !std::isfinite(a))
        return 0;
    int j = sgLabelExactDecimals(a);
    if (j == 7) // no short exact form (a third): one decimal below the step's first digit
        j = std::max(0, int(std::ceil(-std::log10(a)))) + 1;
    return std::min(j, 7);
}

} // namespace

int sgSignificantDecimals(double x, int n)
{
    CALL_STACK_SCOPE("sgSignificantDecimals");
    const double a = std::fabs(x);
    if (a > 0.999999 && a < 1.000001)
        return n - 1;
    if (a < 1)
        return n;
    if (!std::isfinite(a))
        return 0;
    const int k = n - (int(std::floor(std::log10(a))) + 1);
    return k < 0 ? 0 : k;
}

int sgValueDecimals(const std::string &templ, double x)
{
    CALL_STACK_SCOPE("sgValueDecimals");
    const SgLabelFormatParts p = sgLabelParse(templ);
    const int w = (p.hasDirective && (p.letter == 'M' || p.letter == 'P' || p.letter == 'p' || p.letter == 'v'))
        ? p.width : 0;
    const int j = sgLabelExactDecimals(x);
    if (j == 0 && std::fabs(x) >= 100000)
        return w + 2;
    return w + j;
}

void sgAutoFormat(const std::string &templ, double low, double high, double step,
                  std::string &effective, int &precision)
{
    CALL_STACK_SCOPE("sgAutoFormat");
    precision = 0;
    const SgLabelFormatParts p = sgLabelParse(templ);
    const bool toolkit = p.hasDirective
        && (p.letter == 'M' || p.letter == 'P' || p.letter == 'p' || p.letter == 'v');
    if (!toolkit) {
        effective = templ;
        sgWidenForStep(effective, precision, step);
        return;
    }
    std::string conv;
    switch (p.letter) {
    case 'M': {
        const int j = sgLabelExactDecimals(step);
        if (j == 0 && std::fabs(step) >= 100000)
            conv = "%." + std::to_string(sgLabelClamp(p.width + 2)) + "e";
        else
            conv = "%." + std::to_string(sgLabelClamp(p.width + j)) + "f";
        break;
    }
    case 'P':
        conv = "%." + std::to_string(sgLabelClamp(sgSignificantDecimals(high, p.width))) + "f";
        break;
    case 'p':
        conv = "%." + std::to_string(sgLabelClamp(sgSignificantDecimals(low, p.width))) + "f";
        break;
    default: // 'v'
        if (p.width == 0) {
            conv = "%.0f";
        } else {
            conv = "%.*f";
            precision = p.width;
        }
        break;
    }
    effective = templ.substr(0, p.begin) + conv + templ.substr(p.end);
    sgWidenForStep(effective, precision, step);
}

namespace {
thread_local bool sgLabelPointNumbers = false;
}

SgPointNumbersScope::SgPointNumbersScope() : m_old(sgLabelPointNumbers)
{
    sgLabelPointNumbers = true;
}

SgPointNumbersScope::~SgPointNumbersScope()
{
    sgLabelPointNumbers = m_old;
}

void sgFormatNumber(double value, const std::string &effective, int precision, std::string &out)
{
    CALL_STACK_SCOPE("sgFormatNumber");
    // Labels of one axis share one format: parse it once per change.
    static thread_local std::string lastEffective;
    static thread_local SgLabelFormatParts lastParts;
    static thread_local bool parsed = false;
    if (!parsed || effective != lastEffective) {
        lastParts = sgLabelParse(effective);
        lastEffective = effective;
        parsed = true;
    }
    const SgLabelFormatParts &p = lastParts;
    out = p.before;
    if (!p.hasDirective)
        return;
    // A toolkit directive that was not resolved prints like %g.
    char conv = p.letter;
    std::string fmt = "%";
    int prec = p.precision;
    bool plain = true;
    if (conv == 'M' || conv == 'P' || conv == 'p' || conv == 'v') {
        conv = 'g';
        prec = -1;
    } else {
        for (char f : p.flags)
            if (sgLabelIsFlag(f)) {
                fmt += f;
                plain = false;
            }
        if (p.width >= 0) {
            fmt += std::to_string(sgLabelClamp(p.width));
            plain = false;
        }
    }
    if (prec == -2)
        prec = sgLabelClamp(precision);
    char buf[200];
    int n = -1;
    // Without flags or width a finite number is written by to_chars, whose text is printf's in
    // the C locale by definition, without building and parsing a format for each label.
    if (plain && std::isfinite(value) && (conv == 'f' || conv == 'e' || conv == 'g')) {
        const std::chars_format kind = conv == 'f'   ? std::chars_format::fixed
                                       : conv == 'e' ? std::chars_format::scientific
                                                     : std::chars_format::general;
        const std::to_chars_result written =
            std::to_chars(buf, buf + sizeof buf - 1, value, kind, prec >= 0 ? sgLabelClamp(prec) : 6);
        if (written.ec == std::errc())
            n = int(written.ptr - buf);
    }
    if (n < 0) {
        if (prec >= 0)
            fmt += "." + std::to_string(sgLabelClamp(prec));
        fmt += conv;
        // The format holds one conversion built here from parsed numbers.
        n = std::snprintf(buf, sizeof buf, fmt.c_str(), value);
    }
    if (n > 0) {
        // Only the number takes the interface's separator, never the template's own text.
        std::string number(buf, size_t(n) < sizeof buf ? size_t(n) : sizeof buf - 1);
        if (!sgLabelPointNumbers)
            makeShownNumber(number);
        out += number;
    }
    out += p.after;
}

void sgWidenForStep(std::string &effective, int &precision, double step)
{
    CALL_STACK_SCOPE("sgWidenForStep");
    const SgLabelFormatParts p = sgLabelParse(effective);
    const int have = sgLabelFixedDecimals(p, precision);
    const int need = sgLabelStepDecimals(step);
    if (have < 0 || have >= need)
        return;
    if (p.precision == -2)
        precision = need;
    else
        effective = sgLabelWithDecimals(p, need);
}

void sgFormatDistinct(double value, double neighbour, const std::string &effective, int precision,
                      std::string &out)
{
    CALL_STACK_SCOPE("sgFormatDistinct");
    sgFormatNumber(value, effective, precision, out);
    if (value == neighbour || !std::isfinite(value) || !std::isfinite(neighbour))
        return;
    std::string other;
    sgFormatNumber(neighbour, effective, precision, other);
    if (other != out)
        return;
    const SgLabelFormatParts p = sgLabelParse(effective);
    const int have = sgLabelFixedDecimals(p, precision);
    if (have < 0)
        return;
    for (int d = have + 1; d <= std::min(have + 7, kSgLabelMaxWidth); ++d) {
        const std::string wider = sgLabelWithDecimals(p, d);
        sgFormatNumber(value, wider, 0, out);
        sgFormatNumber(neighbour, wider, 0, other);
        if (other != out)
            return;
    }
}

int sgLabelStride(double step, double extent)
{
    CALL_STACK_SCOPE("sgLabelStride");
    const double a = std::fabs(step);
    if (!(a > 0) || !std::isfinite(a) || !(extent > a) || !std::isfinite(extent))
        return 1;
    // 1, 2, 5, 10, 20, 50...: labelled marks stay on round multiples of the step.
    static const int kSteps[3] = {1, 2, 5};
    for (long long decade = 1; decade <= 100000000LL; decade *= 10)
        for (int k : kSteps)
            if (double(k * decade) * a >= extent)
                return int(k * decade);
    return 1000000000;
}

bool sgLabelOnStride(double value, double origin, double step, int stride)
{
    if (stride <= 1 || step == 0 || !std::isfinite(step))
        return true;
    // Marks on multiples of the step are counted from 0, others from the first mark.
    const double o = origin / step;
    const double base = std::fabs(o - std::round(o)) < 1e-6 ? 0.0 : origin;
    const double n = std::round((value - base) / step);
    if (!(std::fabs(n) < 9e15))
        return true;
    return (long long)n % stride == 0;
}
