#ifndef GEODATAMAPLOADER_H
#define GEODATAMAPLOADER_H

#include "mapsExport.h"
#include "platformOwnedPtr.h"

#include <QByteArray>
#include <QColor>
#include <QEnableSharedFromThis>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class GDALDataset;
class GeoDataGridCells;
class PdmDataManager;
class QtBusyProgressBar;
class SgColorGradient;
class SgColor;
class SgColorScale;

// Where the GIS code shows its warnings ("Erro..." boxes): a message box with no parent unless
// another sink was installed (the tests record them).
using GeoDataWarningSink = std::function<void(const QString &title, const QString &text)>;
MAPS_EXPORT void setGeoDataWarningSink(const GeoDataWarningSink &sink);
MAPS_EXPORT void geoDataWarning(const QString &text);

// Where a map load tells how far its long passes (colouring, warping, overviews) are: progress
// answering false cancels the load, which then keeps nothing and warns of nothing. Installed by
// the program (not owned); without one the busy bar, if any, shows the progress and nothing
// cancels.
class MAPS_EXPORT GeoDataProgressSink
{
public:
    virtual ~GeoDataProgressSink();
    virtual void start(const QString &label) = 0;
    virtual bool progress(double fraction) = 0;
    virtual void stop() = 0;
};
MAPS_EXPORT void setGeoDataProgressSink(GeoDataProgressSink *sink);

// Turns a map's drawing style text into a colour gradient (owned by the caller) and its alpha;
// installed by the program (gradient scripts run in its sandbox). Without it every map uses the
// toolkit's default gradient.
using GeoDataGradientEvaluator = std::function<SgColorGradient *(const QString &style, int *alpha)>;
MAPS_EXPORT void setGeoDataGradientEvaluator(const GeoDataGradientEvaluator &evaluator);

// Makes one raster map (GeoTIFF or a grid GDAL reads) displayable: in the project's projection,
// north-up, three bands of colour (four when a colour map's alpha or no-data must survive a
// warp). When the map must be reprojected, turned north-up (rotated or sheared) or coloured, a
// GeoTIFF copy of at most maxCopyPixels is written into the folder given and lives as long as the
// loader; a failed read, write or warp keeps no copy and fails the load. The load runs in the
// constructor.
class MapImage;

class MAPS_EXPORT GeoDataMapLoader : public QEnableSharedFromThis<GeoDataMapLoader>
{
public:
    GeoDataMapLoader(const QString &name, const QString &sourcePath, const QString &sourceWkt,
                     const QString &projectWkt, const QString &style, PdmDataManager *dataManager,
                     const QString &mapFolder, QtBusyProgressBar *progressBar, bool *ok);
    ~GeoDataMapLoader();
    GeoDataMapLoader(const GeoDataMapLoader &) = delete;
    GeoDataMapLoader &operator=(const GeoDataMapLoader &) = delete;

    // A new image of the displayed file (the caller owns it), sharing this loader; null for a
    // loader that is not held by a GeoDataMapLoaderPtr or whose load failed.
    MapImage *createMapImage();

    QString name() const { return m_name; }
    QString sourcePath() const { return m_sourcePath; }
    // The source or the cached copy; empty until a load succeeded.
    QString displayedPath() const { return m_displayedPath; }
    int alpha() const { return m_alpha; }
    bool reprojected() const { return m_reproject; }
    // Reprojected, or rotated or sheared into a north-up copy.
    bool warped() const { return m_warp; }
    bool coloured() const { return m_colour; }
    // The map's pixels are categories (palette indexes, 1-bit cells): drawn and warped by the
    // nearest pixel, never blended.
    bool categorical() const { return m_categorical; }
    // The load was cancelled through the progress sink (no warning was shown).
    bool cancelled() const { return m_cancelled; }
    // The colour classes of a map coloured from one band; null for a map of its own colours.
    SgColorScale *colorScale() const { return m_colour ? m_scale.get() : nullptr; }
    // The text of the colour scale's mark i (a bound of its classes) in the map's values: a
    // 64-bit integer grid's exact beyond 2^53 too, where the scale's own doubles are one number.
    QString colorScaleText(int mark) const;

    bool isSingleBand() const;
    // Drawn as colour: red, green and blue bands by GDAL's colour interpretation (an alpha band
    // as transparency), or three bands not interpreted otherwise.
    bool isRgb() const;
    // Band 1 of a map that is not drawn as colour, in the file's units (signed bytes signed, the
    // band's scale and offset applied); transparent where nothing is drawn (its alpha band is 0,
    // the cell holds the no-data value or NaN); text: the value with the digits of the band's type.
    bool valueAt(int column, int line, double *value, bool *transparent = nullptr, QString *text = nullptr) const;
    // A colour map's pixel as the file holds it: the colour bands' own values (those of the
    // palette entry for a palette map, with its index), and whether nothing is drawn there
    // (the colour bands hold their no-data values, or it is fully transparent).
    struct Pixel
    {
        double red = 0, green = 0, blue = 0, alpha = 255;
        int index = -1;
        bool noData = false;
        // Red, green and blue with the digits of their bands' type.
        QString texts[3];
    };
    bool pixelAt(int column, int line, Pixel *pixel) const;
    // The colour bands of a colour map clamped to bytes; alpha from its alpha band (255 without
    // one), 0 with noData set when nothing is drawn there.
    bool colorAt(int column, int line, QColor *color, bool *noData = nullptr) const;
    bool noDataValue(int band, double *value) const;
    bool isTextGrid() const;
    // Columns and rows of the source file.
    bool sourceSize(int *columns, int *rows) const;
    QString sourceWkt() const { return m_sourceWkt; }
    QString projectWkt() const { return m_projectWkt; }
    bool sourceExtent(double *minX, double *maxX, double *minY, double *maxY) const;
    // The source file's pixel under a point of the source's projection (rows in the file's own
    // order, whatever its orientation or rotation), kept inside the file; for a rotated or
    // reprojected map false beyond its pixels by more than half a pixel (the corners of its box).
    bool sourcePixel(double x, double y, int *column, int *line) const;
    bool displayedExtent(double *minX, double *maxX, double *minY, double *maxY) const;

    // The largest raster a map may have (pixels, per side and in all); larger ones are refused.
    static constexpr int maxSide = 100000;
    static constexpr qint64 maxPixels = qint64(1) << 31;
    static bool withinBounds(int width, int height);
    // The largest copy a load writes (pixels): a larger map is coloured or warped from a
    // decimated read, and its tip still reads the source's own pixels.
    static constexpr qint64 maxCopyPixels = qint64(1) << 24;
    // For tests: a smaller copy (0: maxCopyPixels), so that a map larger than its copy is not
    // warped at the product's size in every test that needs one.
    static void setCopyPixels(qint64 pixels);
    static qint64 copyPixels();
    // The file name of a copy: the map's name reduced to letters, digits, "_" and "-".
    static QString copyBaseName(const QString &name);

    // The copy holds fewer pixels than the source (a large map): a view closer than the copy is
    // read from the source (viewFromSource).
    bool copyDecimated() const { return m_copyDecimated; }
    // The world window (x1..x2, y1..y2, the projection the map is drawn in) of the source at
    // w × h pixels: red, green, blue and alpha planes, bottom row first, transparent where the
    // file is not; coloured, expanded and stretched as the copy is, warped when the copy is.
    // False with GDAL's reason when the file cannot be read.
    bool viewFromSource(double x1, double x2, double y1, double y2, int w, int h, std::vector<unsigned char> planes[4],
                        QString *reason);

    // The progress of a long pass on the progress sink or the busy bar; false when cancelled.
    bool reportProgress(double fraction);
    // True once per loader: the first failure to read its pixels for a draw is told, not the
    // following ones.
    bool takeDrawFailureNotice();
    // The caption of the progress while the list reloads all maps; empty: "Carregando dados:".
    static void setMapLoadingCaption(const QString &caption);
    static QString mapLoadingCaption();
    // Where the program writes the copies: the user's cache folder, never a project's (one
    // opened read-only has no place for them).
    static QString cacheFolder();

private:
    bool load();
    bool loadFile();
    // The refusal of a map larger than the bounds, with its size and the bounds.
    QString tooLargeText(int width, int height) const;
    bool writeCopy(GDALDataset *source, const double *sourceTransform, int width, int height,
                   const double *transform, const QByteArray &fromWkt, const QByteArray &toWkt);
    bool colourBand(GDALDataset *source, const double *sourceTransform, GDALDataset *target,
                    double *targetTransform, QString *reason);
    GDALDataset *decimatedColours(GDALDataset *source, const double *sourceTransform, QString *reason);
    // The window (x0, y0, W × H pixels) of the source read at w × h into red, green, blue (and
    // alpha) bytes in memory, with the window's geotransform: palettes expanded, deep bands
    // stretched, a grid coloured through the colour scale. Owned by the caller; null on failure
    // (told only withProgress, which also reports the progress).
    GDALDataset *windowColours(GDALDataset *source, const double *sourceTransform, int x0, int y0, int W, int H, int w,
                               int h, bool withProgress, QString *reason);
    void fail(const QString &text, const QString &reason = QString());
    QString nextCopyPath() const;
    bool extentOf(const QString &path, double *minX, double *maxX, double *minY, double *maxY) const;

    QString m_name;
    QString m_sourcePath;
    QString m_sourceWkt;
    QString m_projectWkt;
    QString m_displayedPath;
    QString m_mapFolder;
    // What the load has to tell, told when it is over.
    QStringList m_failures;
    PdmDataManager *m_dataManager;
    QtBusyProgressBar *m_progressBar;
    OwnedPtr<SgColorScale> m_scale;
    // A 64-bit integer grid whose values reach beyond 2^53 is coloured by each cell's distance
    // from its smallest stored integer, on a scale of those distances with the map's gradient
    // (m_scale, in doubles, would draw neighbouring values alike); null for any other map.
    OwnedPtr<SgColorScale> m_wideScale;
    OwnedPtr<GeoDataGridCells> m_wideBand;
    uint64_t m_wideOrigin = 0;
    int m_alpha = 255;
    bool m_reproject = false;
    bool m_warp = false;
    bool m_colour = false;
    bool m_loaded = false;
    bool m_cancelled = false;
    bool m_drawFailureTold = false;
    bool m_copyDecimated = false;
    bool m_categorical = false;
    // GDAL's reports while the load's copy read the source's pixels.
    qsizetype m_pixelReports = 0;
    // The part of the progress the running pass fills: [m_phaseStart, m_phaseStart + m_phaseSpan].
    double m_phaseStart = 0, m_phaseSpan = 1;
};

// Loaders are shared by the cache, the viewers and the map images, so none keeps a deleted one.
using GeoDataMapLoaderPtr = QSharedPointer<GeoDataMapLoader>;

#endif
