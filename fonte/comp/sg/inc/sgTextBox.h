#ifndef SGTEXTBOX_H
#define SGTEXTBOX_H

#include "sgClipRecord.h"
#include "sgExport.h"
#include "sgObserver.h"

#include <string>

class SgFontCacheEntry;
class SgPainter;
class SgStyle;

// A text laid out in a world-size box: its font size is fitted between a desired and a minimum
// size so that the text fits the box less its margins, from the slopes that the font cache
// keeps per text, family, style and resolution. In whole-text mode a text that does not fit is
// replaced by the alternative text, or not drawn. The layout is refitted when the text, room,
// sizes or style change and when the font cache is cleared.
class SG_EXPORT SgTextBox : public SgObserver
{
public:
    // The style is not owned: its pen and brush draw the box, its font the text.
    SgTextBox(const std::string &text, double width, double height, SgStyle *style);
    ~SgTextBox() override;

    void observedEvent(SgObserver *subject, int kind, void *data) override;
    // Draws the box and the text with its lower-left corner at (x, y), world units; through a
    // linear stand-in when the current transformation is logarithmic.
    virtual void draw(SgPainter *painter, double x, double y);
    virtual void drawLinear(SgPainter *painter, double x, double y);
    // True for an empty text; else whether the text or the alternative text fits once fitted.
    virtual bool textFits(SgPainter *painter);

    bool setText(const std::string &text);
    const std::string &text() const { return m_text; }
    void setAltText(const std::string &text);
    const std::string &altText() const { return m_altText; }
    void setSize(double width, double height);
    void sizeChanged();
    double width() const { return m_width; }
    double height() const { return m_height; }
    void setTextSize(int desired, int minimum);
    // Desired: the font's size, at least 6; minimum 6.
    void setTextSizeFromFont(const class SgFont *font);
    int desiredTextSize() const { return m_desiredTextSize; }
    int minimumTextSize() const { return m_minimumTextSize; }
    void setStyle(SgStyle *style);
    SgStyle *style() const { return m_style; }
    void setMargin(double margin, int unit);
    double margin() const { return m_margin; }
    int marginUnit() const { return m_marginUnit; }
    void setClip(bool clipToMargin, bool clipToArea);
    bool clipToMargin() const { return m_clipToMargin; }
    bool clipToArea() const { return m_clipToArea; }
    void setWholeText(bool on) { m_wholeText = on; }
    bool wholeText() const { return m_wholeText; }
    void setFitDirections(bool width, bool height);
    // Fits the font for the text in the box and returns the size chosen.
    int adjustFont(SgPainter *painter);
    // The world position of the text drawn last; (-1, -1) when none was.
    double drawnX() const { return m_drawnX; }
    double drawnY() const { return m_drawnY; }

private:
    void innerSize(SgPainter *painter, int *w, int *h) const;
    void fitFont(SgPainter *painter, const std::string &text, int w, int h);
    bool fits(SgPainter *painter, const std::string &text, int w, int h, bool partial);
    void place(SgPainter *painter, double x, double y, const std::string &text);
    void outOfDate();

    std::string m_text;
    std::string m_altText;
    double m_width, m_height;
    SgStyle *m_style; // host: kept for the box in Lua's registry or by its maker
    double m_margin = 1.0;
    int m_marginUnit = 1;
    SgClipRecord m_clip;
    bool m_clipToMargin = true;
    bool m_clipToArea = false;
    int m_desiredTextSize = 0;
    int m_minimumTextSize = 0;
    bool m_wholeText = false;
    bool m_fitWidth = false, m_fitHeight = false;
    bool m_layoutOutOfDate = true;
    bool m_sizeEstimateOutOfDate = true;
    // What the last fit was made for: text, room, resolution and font (compared part by part:
    // a key text built per draw cost a tip a tenth of its move, most of it formatting the angle).
    struct FitKey
    {
        std::string text, family;
        int width = 0, height = 0, dpi = 0, style = 0;
        double angle = 0;
        bool valid = false;
    };
    FitKey m_fitKey;
    double m_drawnX = -1, m_drawnY = -1;
};

#endif
