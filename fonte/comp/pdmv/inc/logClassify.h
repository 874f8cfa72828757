#ifndef LOGCLASSIFY_H
#define LOGCLASSIFY_H

#include "pdmvExport.h"

#include "pdmStyleTextEvaluator.h"
#include "sgColor.h"
#include "sgPalette.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <vector>

class PdmLayer;
class PdmLayerFinder;
class PdmLayerManager;
class PdmvLogDataSrc;
class SgBrush;

// The palette that colours each sample of a curve by the layer its depth lies in: the layer's
// fill, or for a patterned layer asked for a plain colour, the pattern's dominant colour. Items
// are sample indexes of the source. A sample outside every layer keeps the series' own brush.
class PDMV_EXPORT LogClassify : public QObject, public SgPalette
{
    Q_OBJECT

public:
    // The source is not owned; the layer finder over the source's well and the filter's layer
    // group is.
    LogClassify(PdmvLogDataSrc *source, const QString &filter, PdmLayerManager *layerManager);
    ~LogClassify() override;

    std::string name() const override;
    bool prepareBrush(int item, SgBrush *brush, bool plainColor) override;
    SgColor getBackColor(int item) const override;

    QString filter() const { return m_filter; }
    PdmLayerFinder *finder() const { return m_finder; }

    // The most frequent pixel of the pattern, pixels counted as signed 32-bit values, ties to
    // the smallest; false for a pattern without pixels.
    static bool dominantColor(const quint32 *pixels, int count, SgColor *color);

private slots:
    void cacheReset();

private:
    struct Entry
    {
        // Into a style that the layer fills keep alive until the next reset.
        const SgBrush *brush = nullptr;
        SgColor color;
    };
    // The entry of the item, filled on first use; null outside the cache.
    const Entry *entry(int item) const;

    // The fill of each layer met since the last reset: its style and colour are read once.
    struct LayerFill
    {
        const SgBrush *brush = nullptr;
        SgColor color;
        PdmSharedSgStyle style;
    };
    const LayerFill &layerFill(const PdmLayer *layer) const;

    PdmvLogDataSrc *m_source;
    PdmLayerFinder *m_finder;
    QString m_filter;
    std::string m_name;
    int m_first = 0;
    mutable std::vector<Entry> m_cache;
    mutable QHash<const PdmLayer *, LayerFill> m_layerFills;
};

#endif
