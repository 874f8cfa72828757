/*
 * Keeps column titles apart from the columns: the texts and their vertical flags are stored here
 * in two lists, while the multi-column area is only pointed to. The observer overrides receive the
 * column changes and the area's destruction. The global title and the column titles are switched
 * separately.
 */
#ifndef SGLMULTICOLTEXTAREA_H
#define SGLMULTICOLTEXTAREA_H

#include "sgExport.h"
#include "sgStyle.h"
#include "sgTextArea.h"

#include <string>
#include <vector>

class SgFont;
class SglMultiColArea;

// The title area above a multi-column area: a global title and one title per column. It follows
// the columns added to and removed from its area.
class SG_EXPORT SglMultiColTextArea : public SgTextArea
{
public:
    SglMultiColTextArea(SgGraphic *graphic, const std::string &name, SgGuideline *left, SgGuideline *right,
                        SgGuideline *bottom, SgGuideline *top, const std::string &text, SglMultiColArea *area);
    ~SglMultiColTextArea() override;

    const char *className() const override;
    bool inherits(const char *name) const override;
    void draw(SgPainter *painter) override;
    void observedChanged(SgObserver *subject, int kind, int value) override;
    void observedDestroyed(SgObserver *subject) override;

    SglMultiColArea *area() const { return m_area; }
    SgFont *columnFont() const;
    void setColumTextFont(const SgFont &font);
    bool setColumnTextSize(int desired, int minimum);
    int columnDesiredTextSize() const { return m_columnDesired; }
    int columnMinimumTextSize() const { return m_columnMinimum; }
    void setColumnTitle(int index, const std::string &title);
    std::string columnTitle(int index) const;
    void setColumnVerticalTitle(int index, bool on);
    bool columnVerticalTitle(int index) const;
    void setShowColumnTitles(bool on);
    void setShowGlobalTitle(bool on);
    bool showColumnTitles() const { return m_showColumnTitles; }
    bool showGlobalTitle() const { return m_showGlobalTitle; }
    double globalTitleHeight() const { return m_globalTitleHeight; }
    void setGlobalTitleHeight(double height);
    // Counts the stored titles, shown or not, without asking the area for its columns.
    int titleCount() const { return int(m_titles.size()); }

private:
    int position(int index) const;

    // A plain pointer does not turn null when the area is deleted; that news arrives through
    // observedDestroyed.
    SglMultiColArea *m_area;
    std::vector<std::string> m_titles;
    // Parallel to m_titles: erasing entry 1 from the titles alone would leave old title 2 at index
    // 1, reading the erased title's flag.
    std::vector<bool> m_verticalTitles;
    bool m_showColumnTitles = false;
    bool m_showGlobalTitle = true;
    double m_globalTitleHeight = 0.35;
    // Held by value, so sgStyle.h must be included; a forward declaration would not do.
    SgStyle m_columnStyle;
    int m_columnDesired = 0;
    int m_columnMinimum = 0;
};

#endif
