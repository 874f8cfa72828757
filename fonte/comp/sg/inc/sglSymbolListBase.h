#ifndef SGLSYMBOLLISTBASE_H
#define SGLSYMBOLLISTBASE_H

#include "sgExport.h"
#include "sgSymbolList.h"

#include <string>

class SgStyle;

// What the two well-log symbol lists share: name, size and the style they draw with (black pen
// of 0.1 mm, black solid brush, Arial 8 aligned south).
class SG_EXPORT SglSymbolListBase : public SgSymbolList
{
public:
    explicit SglSymbolListBase(const std::string &name);
    ~SglSymbolListBase() override;
    SglSymbolListBase(const SglSymbolListBase &) = delete;
    SglSymbolListBase &operator=(const SglSymbolListBase &) = delete;

    std::string name() const override;
    void setSize(double size, int unit) override;
    // Takes the colours of the point series' mark style.
    void setStyle(SgMarkStyle *style) override;
    // Pen colour to pen and font, brush colour to brush.
    void setColors(const SgStyle *style);

    double size() const { return m_size; }
    int sizeUnit() const { return m_sizeUnit; }
    SgStyle *style() const { return m_style; }

protected:
    // The code of a symbol value, truncated toward zero; -2 for values no int holds.
    static int codeOf(double z);

private:
    std::string m_name;
    double m_size = 3.0;
    int m_sizeUnit = 1;
    SgStyle *m_style;
};

#endif
