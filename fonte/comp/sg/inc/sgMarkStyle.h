/*
 * Adds a mark's type and size to a style, and overrides comparison and change tracking so that
 * callers holding only an SgStyle reach them too.
 */
#ifndef SGMARKSTYLE_H
#define SGMARKSTYLE_H

#include "sgDefs.h"
#include "sgStyle.h"

// A style with the shape and size of a point mark.
class SG_EXPORT SgMarkStyle : public SgStyle
{
public:
    // Separate bits, so one int can hold both changes: 0x1 | 0x2 gives 3.
    enum ChangeBit { TypeBit = 0x1, SizeBit = 0x2 };

    SgMarkStyle(int type, double size, int sizeUnit = MM, SgPen *pen = nullptr,
                SgBrush *brush = nullptr, SgFont *font = nullptr);
    explicit SgMarkStyle(int presence);
    ~SgMarkStyle() override;

    void writeChanges(const std::string &prefix, std::ostream &out) const override;
    void clearChanges() override;
    bool equals(const SgStyle &other) const override;
    bool hasChanges() const override;

    int type() const { return m_type; }
    void setType(int type);
    double size() const { return m_size; }
    int sizeUnit() const { return m_sizeUnit; }
    // Number and unit are set together, since neither gives a size alone.
    void setSize(double size, int unit);
    int markChangeBits() const { return m_markChangeBits; }

private:
    int m_type;
    double m_size;
    int m_sizeUnit;
    int m_markChangeBits = 0;
};

#endif
