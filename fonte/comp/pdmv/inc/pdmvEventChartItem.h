#ifndef PDMVEVENTCHARTITEM_H
#define PDMVEVENTCHARTITEM_H

#include "pdmvExport.h"

#include "pdmEventChartRow.h"
#include "sgObject.h"
#include "platformOwnedPtr.h"

#include <QString>

#include <memory>

class SgStyle;
class SgTextBox;

// One bar of the petroleum-system event chart: a box from the end age to the begin age in the
// band of its element (eight bands of 0.125 over 0..1), its name inside or beside it. The
// configuration records which fields the user set (1 name, 2 element, 4 ages, 8 style) and
// where the name goes (16 above, 32 below, 64 left, 128 right, 256 none).
class PDMV_EXPORT PdmvEventChartItem : public SgObject
{
public:
    enum ConfigBits {
        NameSet = 1, ElementSet = 2, AgesSet = 4, StyleSet = 8,
        TextAbove = 16, TextBelow = 32, TextLeft = 64, TextRight = 128, TextHidden = 256,
        LockBits = NameSet | ElementSet | AgesSet | StyleSet
    };
    static constexpr int kNoId = -99999;
    static constexpr double kBandHeight = 0.125;
    static constexpr int kMaxNameWidth = 1000;

    PdmvEventChartItem();
    // From a table row: the last text position is the whole configuration.
    PdmvEventChartItem(int id, const QString &name, int element, double ageBegin, double ageEnd,
                       const QString &styleText, int config, bool shown);
    // A new event of the user.
    PdmvEventChartItem(const QString &name, int element, double ageBegin, double ageEnd,
                       const QString &styleText, bool shown);
    // The copy receives the style text through its setter, so it always carries bit 8.
    PdmvEventChartItem(const PdmvEventChartItem &other);
    PdmvEventChartItem &operator=(const PdmvEventChartItem &) = delete;
    ~PdmvEventChartItem() override;

    int id() const { return m_id; }
    QString name() const { return m_name; }
    int element() const { return m_element; }
    double ageBegin() const { return m_ageBegin; }
    double ageEnd() const { return m_ageEnd; }
    QString styleText() const { return m_styleText; }
    int lastTextPosition() const { return m_lastTextPosition; }
    int config() const { return m_config; }
    bool shown() const { return m_shown; }
    SgStyle *textStyle() const { return m_textStyle.get(); }

    // Each does nothing when the value is the current one.
    void setName(const QString &name);
    void setElement(int element);
    void setAgeBegin(double age);
    void setAgeEnd(double age);
    void setStyleText(const QString &text);
    void setTextPosition(int position);

    bool contains(double x, int row) const;
    // The row the undo command writes: the fields of a copy of this item.
    PdmEventChartRow tableRow() const;
    // The width (world units, 1..1000) of the box that holds the name outside the bar at the
    // painter's current scale, from one measurement of the text.
    int nameBoxWidth(SgPainter *painter);

    const char *className() const override;
    bool inherits(const char *name) const override;
    void draw(SgPainter *painter) override;
    SgStyle *style() override;

private:
    void copyFrom(const PdmvEventChartItem &other);
    void buildStyles();

    int m_id = kNoId;
    QString m_name;
    int m_element = 0;
    double m_ageBegin = 0.0;
    double m_ageEnd = 0.0;
    QString m_styleText;
    int m_lastTextPosition = 0;
    int m_config = 0;
    bool m_shown = false;
    OwnedPtr<SgStyle> m_textStyle;
    OwnedPtr<SgStyle> m_barStyle;
    OwnedPtr<SgTextBox> m_barBox;
    OwnedPtr<SgTextBox> m_nameBox;
    // The last measured name width and the scale it was measured at.
    double m_widthScale = 0.0;
    int m_widthFont = -1;
    int m_nameWidth = 1;
};

#endif
