#ifndef MAPCONFIGSET_H
#define MAPCONFIGSET_H

#include "mapgenExport.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QDataStream;
class SgColorGradient;

// The vertical location of a mapped value.
enum MapVerticalLocation {
    MapLocationUndefined = 0,
    MapLocationMarker = 1,
    MapLocationLayerBase = 2,
    MapLocationLayerMiddle = 3,
    MapLocationLayerTop = 4,
    MapLocationLayerInterval = 5
};
MAPGEN_EXPORT QString mapVerticalLocationName(int location);

// The part of a map's settings that is validated, stored and handed to the generator.
struct MapConfigData
{
    QString name;
    qint32 outputFormat = 0;
    qint32 dataType = 0;
    // Shared: the toolkit's default gradient is held without deleter.
    std::shared_ptr<const SgColorGradient> gradient;
    qint32 opacity = 255;
    qint32 boundingBoxKind = 0;
    qint32 margin = 0;
    qint32 rows = 0;
    qint32 columns = 0;
    qint32 solver = 0;
    qint32 initMode = 0;
    qint32 toleranceExponent = 3;
    qint32 maxIterations = 100;
};

MAPGEN_EXPORT bool operator==(const MapConfigData &a, const MapConfigData &b);
inline bool operator!=(const MapConfigData &a, const MapConfigData &b) { return !(a == b); }
// The stored form of the settings (Qt 4.6 stream layout); the caller's stream version is kept.
MAPGEN_EXPORT QDataStream &operator<<(QDataStream &out, const MapConfigData &data);
MAPGEN_EXPORT QDataStream &operator>>(QDataStream &in, MapConfigData &data);
// The toolkit's default gradient as a shared pointer that never deletes it.
MAPGEN_EXPORT std::shared_ptr<const SgColorGradient> mapDefaultGradient();

struct MapSamplePoint
{
    double x = 0.0;
    double y = 0.0;
    double value = 0.0;
    // Where the sample comes from (a well's name), for the messages; may be empty.
    QString name;
};

// The most rows or columns a map grid may have (as the settings offer).
constexpr int kMapMaxRowsColumns = 1000;
// The value that marks a missing number in the project's curves.
constexpr double kMapMissingValue = -99999.0;

// A regular grid of values; row 0 is the row of smallest y, values row-major.
class MAPGEN_EXPORT MapGrid
{
public:
    MapGrid(int ny, int nx, double xmin, double ymin, double dx, double dy);
    int rows() const { return m_ny; }
    int columns() const { return m_nx; }
    double xmin() const { return m_xmin; }
    double ymin() const { return m_ymin; }
    double dx() const { return m_dx; }
    double dy() const { return m_dy; }
    double xmax() const { return m_xmin + m_dx * m_nx; }
    double ymax() const { return m_ymin + m_dy * m_ny; }
    double value(int row, int column) const { return m_values[size_t(row) * size_t(m_nx) + size_t(column)]; }
    void setValues(const double *values);
    const std::vector<double> &values() const { return m_values; }
    void minMax(double *min, double *max) const;

private:
    int m_ny;
    int m_nx;
    std::vector<double> m_values;
    double m_xmin;
    double m_ymin;
    double m_dx;
    double m_dy;
};

// One map to interpolate: its settings and how to collect its samples.
class MAPGEN_EXPORT MapConfigSet
{
    Q_DECLARE_TR_FUNCTIONS(MapConfigSet)

public:
    MapConfigSet();
    virtual ~MapConfigSet();

    virtual bool validate(QString *message) const;
    virtual bool checkData(QString *message) const = 0;
    virtual void collectValues(QList<double> *x, QList<double> *y, QList<double> *values) const = 0;
    // collectValues with the name of the place of each sample (names may be null: none kept);
    // by default the names are left empty.
    virtual void collectNamedValues(QList<double> *x, QList<double> *y, QList<double> *values,
                                    QStringList *names) const;

    bool isReady(QString *message) const;
    static bool checkVerticalLocation(int dataType, int location, QString *message);
    QList<MapSamplePoint> collectSamples() const;
    // The grid over the samples' box widened by the margin; null for a bounding-box kind other
    // than 1, no samples, or rows or columns outside 1..kMapMaxRowsColumns. A box of no width or
    // no height (samples on one line) is widened by one cell of the other axis on each side.
    std::unique_ptr<MapGrid> makeGrid(const QList<MapSamplePoint> &samples) const;

    MapConfigData &data() { return m_data; }
    const MapConfigData &data() const { return m_data; }

protected:
    MapConfigData m_data;
};

// Smallest and largest x and y of the samples.
MAPGEN_EXPORT void samplesBoundingBox(const QList<MapSamplePoint> &samples, double *xmin, double *ymin, double *xmax,
                        double *ymax);

#endif
