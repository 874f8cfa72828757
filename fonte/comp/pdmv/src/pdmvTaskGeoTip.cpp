#include "pdmvTaskGeoTip.h"

#include "callStack.h"
#include "pdmvCompassRoseImage.h"
#include "pdmvWellGeoSeries.h"
#include "sgPlotArea.h"
#include "sgSeries.h"

#include <QString>
#include <QStringList>

#include <vector>

PdmvTaskGeoTip::PdmvTaskGeoTip(SgGraphic *graphic, SgPainter *painter)
    : SgtTipTask(graphic, painter), m_painter(painter)
{
    CALL_STACK_SCOPE("PdmvTaskGeoTip::PdmvTaskGeoTip");
}

PdmvTaskGeoTip::~PdmvTaskGeoTip() = default;

std::string PdmvTaskGeoTip::pointTitle(SgSeries *series, int index)
{
    if (!series)
        return std::string();
    if (SgObject::sameClassName(series->className(), "PdmvWellGeoSeries")) {
        const auto *wells = static_cast<PdmvWellGeoSeries *>(series);
        return index >= 0 && index < wells->names.size() ? wells->names.at(index).toStdString() : std::string();
    }
    const QStringList fields = QString::fromStdString(series->name()).split(QLatin1Char('-'), Qt::SkipEmptyParts);
    if (fields.size() > 1 && fields.at(1).trimmed() == QLatin1String("Section Line Serie"))
        return fields.at(0).trimmed().toStdString();
    return std::string();
}

bool PdmvTaskGeoTip::silentObject(SgObject *object)
{
    return dynamic_cast<PdmvCompassRoseImage *>(object) != nullptr;
}

std::string PdmvTaskGeoTip::pointText(SgPointDataSrc *, int index, double, double)
{
    return pointTitle(series(), index);
}

std::string PdmvTaskGeoTip::imageText(int x, int y)
{
    return objectText(x, y);
}

std::string PdmvTaskGeoTip::objectText(int x, int y)
{
    CALL_STACK_SCOPE("PdmvTaskGeoTip::objectText");
    if (silentObject(image()))
        return std::string();
    double wx = 0;
    std::vector<double> wy;
    // The pointer in the map's coordinates, through the area's axes.
    if (m_mapMode != 0 && m_mapReader && area() && image() && area()->processEvent(x, y, &wx, &wy, m_painter)
        && !wy.empty()) {
        std::string text;
        if (m_mapReader(image(), wx, wy.front(), &text))
            return text;
    }
    return SgtTipTask::imageText(x, y);
}
