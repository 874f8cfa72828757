#include "geoData.h"

#include "callStack.h"

#include <QCoreApplication>

#include <cpl_conv.h>

OGRSpatialReference GeoData::buildProjection(int epsgDatum, int projection,
                                             const QList<QVariant> &parameters, QString *message)
{
    CALL_STACK_SCOPE("GeoData::buildProjection");
    auto fail = [message](const QString &text) {
        if (message)
            *message = text;
        return OGRSpatialReference();
    };
    OGRSpatialReference reference;
    reference.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    if (reference.importFromEPSG(epsgDatum) != OGRERR_NONE || !reference.IsGeographic())
        return fail(QCoreApplication::translate("GeoData", "Datum EPSG %1 inválido.").arg(epsgDatum));
    if (projection == 0 || projection == 24)
        return reference;
    if (projection != 40)
        return fail(QCoreApplication::translate("GeoData", "Projeção %1 não suportada.").arg(projection));
    bool zoneOk = false;
    bool northOk = false;
    const int zone = parameters.value(0).toInt(&zoneOk);
    const int north = parameters.value(1).toInt(&northOk);
    if (parameters.size() < 2 || !zoneOk || !northOk || zone < 1 || zone > 60)
        return fail(QCoreApplication::translate("GeoData", "Parâmetros da projeção UTM inválidos."));
    OGRSpatialReference utm;
    utm.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    utm.CopyGeogCSFrom(&reference);
    const QByteArray name = QStringLiteral("UTM zone %1%2").arg(zone).arg(north ? 'N' : 'S').toUtf8();
    utm.SetProjCS(name.constData());
    if (utm.SetUTM(zone, north != 0) != OGRERR_NONE)
        return fail(QCoreApplication::translate("GeoData", "Parâmetros da projeção UTM inválidos."));
    return utm;
}

QString spatialReferenceToWkt(const OGRSpatialReference &reference)
{
    CALL_STACK_SCOPE("spatialReferenceToWkt");
    if (reference.IsEmpty())
        return QString();
    char *wkt = nullptr;
    if (reference.exportToWkt(&wkt) != OGRERR_NONE || !wkt) {
        CPLFree(wkt);
        return QString();
    }
    const QString text = QString::fromUtf8(wkt);
    CPLFree(wkt);
    return text;
}
