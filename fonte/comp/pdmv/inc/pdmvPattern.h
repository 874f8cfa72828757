#ifndef PDMVPATTERN_H
#define PDMVPATTERN_H

#include "pdmvExport.h"
#include "sgColor.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <string>

class SgPattern;

// One lithology's fill: its code, short name, pattern (null without a picture) and colour.
class PDMV_EXPORT PdmvPattern
{
public:
    // The picture becomes a toolkit pattern whose first row is the picture's bottom row.
    PdmvPattern(int code, const QString &name, const QImage &picture, const QColor &color);
    virtual ~PdmvPattern();
    PdmvPattern(const PdmvPattern &) = delete;
    PdmvPattern &operator=(const PdmvPattern &) = delete;

    // The entry of codes without a lithology: code -1, no name, white, the invalid pattern.
    static PdmvPattern *defaultEntry();
    // The pattern of unknown codes: grey crosses on white.
    static SgPattern *invalidPattern();
    // Entries alive (tests follow the ownership with it).
    static int liveCount();

    int code() const { return m_code; }
    const std::string &name() const { return m_name; }
    SgPattern *pattern() const { return m_pattern; }
    const SgColor &color() const { return m_color; }

private:
    PdmvPattern();
    int m_code;
    std::string m_name;
    SgPattern *m_pattern;
    bool m_ownsPattern;
    SgColor m_color;
};

#endif
