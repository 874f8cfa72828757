#ifndef SGTEXTAREA_H
#define SGTEXTAREA_H

#include "sgArea.h"
#include "sgExport.h"

class SgTextBox;

// An area that shows one text box, such as a title or a track header; the box may be limited
// to the part of the area between a guideline and one of its edges.
class SG_EXPORT SgTextArea : public SgArea
{
public:
    enum TextChangeBits {
        CH_ANGLE = 0x20,
        CH_MARGIN = 0x40,
        CH_CLIP_TO_MARGIN = 0x80,
        CH_TEXT = 0x100,
        CH_LIMIT_SIZE = 0x200
    };

    SgTextArea(SgGraphic *graphic, const std::string &name, SgGuideline *left, SgGuideline *right,
               SgGuideline *bottom, SgGuideline *top, const std::string &text, double angle = 0);
    ~SgTextArea() override;

    const char *className() const override;
    bool inherits(const char *name) const override;
    void draw(SgPainter *painter) override;
    void writeChanges(std::ostream &out) override;
    void updateTransformation(SgPainter *painter) override;
    bool setTextSize(int desired, int minimum) override;
    // The text box draws with the area's style: it follows a new one.
    void changeStyle(SgStyle *style) override;

    const std::string &text() const;
    // False when the text is unchanged.
    bool setText(const std::string &text);
    SgTextBox *textBox() const { return m_textBox; }
    double angle();
    void setAngle(double angle);
    double margin() const;
    int marginUnit() const;
    void setMargin(double margin, int unit);
    bool clipToMargin() const;
    void setClipToMargin(bool on);
    bool textBoxLimitEnabled() const { return m_limitEnabled; }
    void setTextBoxLimitEnabled(bool on) { m_limitEnabled = on; }
    bool textBoxTitleEnabled() const { return m_titleEnabled; }
    void setTextBoxTitleEnabled(bool on) { m_titleEnabled = on; }
    // Whether the text goes to the part of the area in view when the area reaches past the
    // canvas (a well's header over its tracks, scrolled across).
    bool keepTextInView() const { return m_keepInView; }
    void setKeepTextInView(bool on) { m_keepInView = on; }
    double textBoxLimitSize() const { return m_limitSize; }
    void setTextBoxLimitSize(double fraction);
    int textBoxLimitDir() const { return m_limitDirection; }
    bool textBoxLimitIsBottomRight() const { return m_limitBottomRight; }
    void setTextBoxLimitType(int direction, bool isBottomRight);
    SgGuideline *textBoxLimitGuideline() const { return m_limitGuideline; }
    void setTextBoxLimitGuideline(SgGuideline *guideline);
    void observedDestroyed(SgObserver *subject) override;
    double height() const;
    // False (nothing changes) for a height that is not positive.
    bool setHeight(double height);
    // The fraction of the area that the text box gets across the limit direction.
    double limitFraction() const;
    // The text box's relative size and offset in the area, from the limit.
    void textBoxExtent(double *width, double *height, double *x, double *y) const;
    // Moves the text box (fractions of the area's width) to the middle of the columns the
    // painter's device shows, when the area reaches past them and some of the box is in view.
    void keepInView(SgPainter *painter, double *width, double *x);

private:
    SgTextBox *m_textBox;
    bool m_limitEnabled = false;
    bool m_titleEnabled = true;
    bool m_keepInView = false;
    double m_limitSize = 1.0;
    SgGuideline *m_limitGuideline = nullptr;
    int m_limitDirection = 0;
    bool m_limitBottomRight = true;
    double m_height = -1.0;
};

#endif
