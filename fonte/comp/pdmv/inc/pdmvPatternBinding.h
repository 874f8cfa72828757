#ifndef PDMVPATTERNBINDING_H
#define PDMVPATTERNBINDING_H

#include "pdmvExport.h"
#include "lithologyPatternBinding.h"
#include "sgPalette.h"

#include <QMap>

class PdmvPattern;

// Lithology codes to their fills, the palette every lithology column paints with. A code
// without an entry takes the default entry (the invalid pattern; white when solid).
class PDMV_EXPORT PdmvPatternBinding : public SgPalette, public LithologyPatternBinding
{
public:
    PdmvPatternBinding();
    ~PdmvPatternBinding() override;
    PdmvPatternBinding(const PdmvPatternBinding &) = delete;
    PdmvPatternBinding &operator=(const PdmvPatternBinding &) = delete;

    // Deletes the current entries and takes the new ones.
    void setPatterns(const QMap<int, PdmvPattern *> &patterns);
    const QMap<int, PdmvPattern *> &patterns() const { return m_patterns; }

    std::string name() const override;
    std::string itemName(int code) const override;
    bool preparePen(int item, SgPen *pen) override;
    bool prepareBrush(int code, SgBrush *brush, bool solidOnly) override;
    bool prepareFont(int item, SgFont *font) override;
    SgColor getBackColor(int code) const override;

    // One entry per lithology of the catalogue.
    void update(const LithologyManager &manager) override;
    SgPalette *palette() override;

    // Lithology managers made from now on take a binding of this kind.
    static void install();

private:
    const PdmvPattern *entry(int code) const;
    QMap<int, PdmvPattern *> m_patterns;
};

#endif
