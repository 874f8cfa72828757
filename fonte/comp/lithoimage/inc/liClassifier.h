#ifndef LICLASSIFIER_H
#define LICLASSIFIER_H

#include "lithoimageExport.h"
#include "liParameters.h"
#include "liSegment.h"
#include "liTypes.h"

#include <QCoreApplication>
#include <QString>

class LithologyManagerBase;
class QtBusyProgressBar;

// The engine of the lithology image interpreter: cuts a legend picture into items, classifies
// the rows of a track picture by them and draws the classification for review.
class LITHOIMAGE_EXPORT LiClassifier
{
    Q_DECLARE_TR_FUNCTIONS(LiClassifier)

public:
    explicit LiClassifier(const LiParameters &parameters = LiParameters());

    const LiParameters &parameters() const { return m_parameters; }
    void setParameters(const LiParameters &parameters) { m_parameters = parameters; }

    LiLegend segmentLegend(const LiSharedImage &legend, QRgb background, int minWidth, int minHeight, int border) const;
    // Width and height of the rectangle grown from (column, row) over non-background pixels.
    static void growRegion(const QImage &picture, int row, int column, QRgb background, int *width, int *height);
    void prepareLegend(const LiLegend &legend) const;
    static void assignColours(const LiLegend &legend);

    // Fills the row classes and the segments (each only when given). The progress may be null.
    void classify(const LiSharedImage &track, const LiLegend &legend, QtBusyProgressBar *progress,
                  LiRowClasses *rowClasses = nullptr, LiSegmentList *segments = nullptr,
                  LiSearchStats *stats = nullptr) const;
    void markSeparatorRows(const QImage &track, LiRowClasses &rowClasses) const;
    static LiSegmentList buildSegments(const LiSharedImage &track, const LiRowClasses &rowClasses,
                                       const LiLegend &legend);
    static void bridgeSeparatorRows(LiRowClasses &rowClasses);

    // The (W + 110) x (H + 20) review picture; null with *message when it cannot be made. The
    // catalogue may be null (tied items are then drawn in their colour).
    static QImage drawClassification(const LiSharedImage &track, const LiSegmentList &segments,
                                     const LiRowClasses &rowClasses, const LiLegend &legend,
                                     LithologyManagerBase *catalogue, QString *message = nullptr);

    // The pattern picture of a catalogue lithology; null without a catalogue, lithology or pattern.
    static QImage patternImage(LithologyManagerBase *catalogue, int lithologyId);

    // The 26 display colours, in order.
    static const QStringList &paletteNames();

private:
    LiParameters m_parameters;
};

#endif
