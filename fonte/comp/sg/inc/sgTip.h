#ifndef SGTIP_H
#define SGTIP_H

#include "sgExport.h"
#include "sgDefs.h"
#include "sgObject.h"
#include "platformOwnedPtr.h"

#include <memory>
#include <string>

class QPixmap;
class SgTextBox;
class SgTransformation;

// A small box with a formatted value next to a world position. With saveBackground it keeps
// the pixels under it so that restoreBackground erases it without a redraw.
class SG_EXPORT SgTip : public SgObject
{
public:
    enum TipChangeBits {
        CH_FORMAT = 0x10, CH_ALIGN = 0x20, CH_SIZE = 0x40, CH_POS = 0x80, CH_FIXED_SIZE = 0x100,
        CH_AUTO_ALIGN = 0x200
    };

    SgTip(const std::string &name, double width, double height, int sizeUnit, bool saveBackground);
    ~SgTip() override;

    const char *className() const override;
    bool inherits(const char *name) const override;
    void draw(SgPainter *painter) override;
    SgStyle *style() override;
    virtual void restoreBackground(SgPainter *painter);
    virtual void setPos(double x, double y, bool fixedX = false, bool fixedY = false);

    // The value printed with the tip's format through the toolkit's label formatter.
    void setValue(double value);
    void setValue(const std::string &text);
    // Resolves a label template for the limits and step into the tip's format.
    void setFormat(const std::string &templ, double low, double high, double step);
    void setX(double x);
    void setY(double y);
    void setAlign(int alignment);
    void setAutoAlign(bool on);
    void setSize(double width, double height, int unit);
    void setFixedSize(bool on);
    void setTextSize(int desired, int minimum);
    void setMargin(double margin, int unit);
    // Pushed on the painter while the tip draws; not owned.
    void setTransformation(SgTransformation *t) { m_transformation = t; }

    SgTextBox *textBox() const { return m_textBox.get(); }
    const std::string &format() const { return m_format; }
    int alignment() const { return m_alignment; }
    // The alignment used at the last draw (the chosen one with auto alignment).
    int drawnAlignment() const { return m_drawnAlignment; }
    int boxWidth() const { return m_boxWidth; }
    int boxHeight() const { return m_boxHeight; }
    double x() const { return m_x; }
    double y() const { return m_y; }
    bool fixedX() const { return m_fixedX; }
    bool fixedY() const { return m_fixedY; }
    double width() const { return m_width; }
    double height() const { return m_height; }
    int sizeUnit() const { return m_sizeUnit; }

private:
    void record(int bit);

    OwnedPtr<SgStyle> m_style;
    OwnedPtr<SgTextBox> m_textBox;
    std::string m_format = "%.1f";
    int m_precision = 0;
    bool m_saveBackground;
    double m_x = 0, m_y = 0;
    bool m_fixedX = false, m_fixedY = false;
    int m_alignment = SOUTH_WEST;
    int m_drawnAlignment = SOUTH_WEST;
    bool m_autoAlign = false;
    double m_width, m_height;
    int m_sizeUnit;
    int m_boxWidth = 0, m_boxHeight = 0;
    bool m_sizeOutOfDate = true;
    bool m_fixedSize = true;
    OwnedPtr<QPixmap> m_saved;
    int m_savedX = 0, m_savedY = 0;
    SgTransformation *m_transformation = nullptr; // value: set by the task for each drawing
};

#endif
