#ifndef PDMVTASKGEOTIP_H
#define PDMVTASKGEOTIP_H

#include "pdmvExport.h"
#include "sgtTipTask.h"

#include <QObject>

#include <string>

class SgObject;
class SgSeries;

// The map's tip: the name of the well or section under the pointer; the compass rose has none.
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

public slots:
    void tipModeChanged(int mode) { m_mapMode = mode; }

private:
    int m_mapMode = 0;
};

#endif
