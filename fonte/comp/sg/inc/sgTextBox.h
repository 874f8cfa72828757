#ifndef SGTEXTBOX_H
#define SGTEXTBOX_H

#include "sgExport.h"
#include "sgObserver.h"

#include <string>

class SgPainter;
class SgStyle;

// A text laid out in a world-size box: its font size is fitted between a desired and a minimum
// size so that the text fits the box less its margins.
class SG_EXPORT SgTextBox : public SgObserver
{
public:
    // The style is not owned: its font is the one whose size is fitted.
    SgTextBox(const std::string &text, double width, double height, SgStyle *style);
    ~SgTextBox() override;

    void observedEvent(SgObserver *subject, int kind, void *data) override;
    // Draws the box and the text with its lower-left corner at (x, y), world units.
    virtual void draw(SgPainter *painter, double x, double y);
    virtual bool textFits(SgPainter *painter);

    bool setText(const std::string &text);
    const std::string &text() const { return m_text; }
    void setSize(double width, double height);
    double width() const { return m_width; }
    double height() const { return m_height; }
    void setTextSize(int desired, int minimum);
    int desiredTextSize() const { return m_desiredTextSize; }
    int minimumTextSize() const { return m_minimumTextSize; }
    void setStyle(SgStyle *style);
    SgStyle *style() const { return m_style; }
    void setMargin(double margin, int unit);
    double margin() const { return m_margin; }
    int marginUnit() const { return m_marginUnit; }
    // Fits the font to the box and returns the size chosen.
    int adjustFont(SgPainter *painter);

private:
    void innerSize(SgPainter *painter, int *w, int *h) const;
    bool fitsAt(SgPainter *painter, int size, int w, int h);

    std::string m_text;
    double m_width, m_height;
    SgStyle *m_style;
    double m_margin = 1.0;
    int m_marginUnit = 1;
    int m_desiredTextSize = 0;
    int m_minimumTextSize = 0;
    bool m_layoutOutOfDate = true;
    // The room and font the last fit was made for.
    int m_fitWidth = -1, m_fitHeight = -1, m_fitSize = 0;
    std::string m_fitKey;
};

#endif
