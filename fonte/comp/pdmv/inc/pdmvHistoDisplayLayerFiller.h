#ifndef PDMVHISTODISPLAYLAYERFILLER_H
#define PDMVHISTODISPLAYLAYERFILLER_H

#include "pdmvExport.h"
#include "sgColor.h"
#include "sgLineSeriesFiller.h"

#include <QObject>
#include <QString>

#include <string>

// The fill of one layer of the burial-history chart between its top and base lines: none,
// the lithology's pattern or colour, the colour of the layer's petroleum-system element, the
// layer's own colour or pattern, or a user colour, with an alpha.
class PDMV_EXPORT PdmvHistoDisplayLayerFiller : public QObject, public SgLineSeriesFiller
{
    Q_OBJECT

public:
    enum FillStyle {
        NoFill = 0,
        LithologyFill = 1,
        LithologyColorFill = 2,
        LithologySymbolFill = 3,
        ElementTypeFill = 4,
        LayerFill = 5,
        UserFill = 6
    };

    PdmvHistoDisplayLayerFiller(const std::string &name, SgAxe *axe, SgLineSeries *first,
                                SgAxe *secondAxe, SgLineSeries *second);

    const char *className() const override;
    bool inherits(const char *name) const override;

    int fillStyle() const { return m_fillStyle; }
    void setFillStyle(int style);
    void setLayerProperties(int lithologyCode, const QString &elementType,
                            const SgColor &layerColor, const std::string &patternTag);
    int lithologyCode() const { return m_lithologyCode; }
    const QString &elementType() const { return m_elementType; }
    const SgColor &layerColor() const { return m_layerColor; }
    const std::string &patternTag() const { return m_patternTag; }
    const SgColor &userColor() const { return m_userColor; }
    int alpha() const { return m_alpha; }
    void setAlpha(int alpha);

    // Showing is refused while the style has nothing to draw.
    void setVisible(bool on) override;

    // The colours of the petroleum-system element types.
    static bool elementTypeColor(const QString &type, SgColor *color);

signals:
    void fillStyleChanged();

private:
    void applyFill();

    int m_fillStyle = NoFill;
    int m_lithologyCode = -1;
    QString m_elementType;
    SgColor m_layerColor = SgColor(255, 255, 255);
    SgColor m_userColor = SgColor(192, 192, 192);
    int m_alpha = 255;
    std::string m_patternTag;
};

#endif
