#ifndef PDMVTASKGEOTIP_H
#define PDMVTASKGEOTIP_H

#include "pdmvExport.h"
#include "sgtTipTask.h"

#include <QObject>

#include <functional>
#include <string>

class SgObject;
class SgSeries;

// The map's tip: the name of the well or section under the pointer and, in map mode, the value
// of the map under it; the compass rose has none.
class PDMV_EXPORT PdmvTaskGeoTip : public QObject, public SgtTipTask
{
    Q_OBJECT

public:
    PdmvTaskGeoTip(SgGraphic *graphic, SgPainter *painter);
    ~PdmvTaskGeoTip() override;

    std::string pointText(SgPointDataSrc *source, int index, double x, double y) override;
    std::string imageText(int x, int y) override;

    // A well's name, or a section's name taken from its line series "<name> - Section Line
    // Serie"; empty for any other series.
    static std::string pointTitle(SgSeries *series, int index);
    // Whether the object under the pointer shows no tip (the compass rose).
    static bool silentObject(SgObject *object);

    int mapMode() const { return m_mapMode; }

    // Reads the value of a map object at a world point into text; false for an object that is no
    // map. The viewer installs it (the maps are not the toolkit's).
    using MapTextReader = std::function<bool(SgObject *object, double x, double y, std::string *text)>;
    void setMapTextReader(const MapTextReader &reader) { m_mapReader = reader; }
    // The text of the object under the pointer (device pixels, y upwards); empty for none.
    std::string objectText(int x, int y);

public slots:
    void tipModeChanged(int mode) { m_mapMode = mode; }

private:
    SgPainter *m_painter;
    int m_mapMode = 0;
    MapTextReader m_mapReader;
};

#endif
