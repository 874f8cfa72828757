#ifndef PDMVRENDERWELL_H
#define PDMVRENDERWELL_H
// The synthetic well of the tests in a single-well display: a depth track, and GR (with its
// 1500-1520 m gap), RHOB and NPHI (reversed) in one log track, drawn offscreen at 96 dpi. Needs a
// QApplication and a successful PdmvInit of the configuration folder.
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <limits>

class PdmvGraphic;

struct PdmvRenderOptions
{
    QSize size{360, 560};
    // The curves of each log track, right of the depth track: GR, RHOB, NPHI (reversed) or RES.
    QList<QStringList> tracks{{QStringLiteral("GR"), QStringLiteral("RHOB"), QStringLiteral("NPHI")}};
    // The visible window, in the work unit and datum, top first; unset, 1480-1560 m as measured
    // taken to the work unit and datum.
    double top = std::numeric_limits<double>::quiet_NaN();
    double bottom = std::numeric_limits<double>::quiet_NaN();
    QString unit = QStringLiteral("m");
    // A PdmDepthVisualizationMode kind: 1 as measured, 4 below sea level.
    int datum = 1;
    // A curve added, then removed again.
    QString removeCurve;
    // The well's name after building; the display's title follows it.
    QString wellName;
    // Runs on the host once the screen picture is taken, while the display still exists.
    std::function<void(PdmvGraphic *host)> afterRender;
};

struct PdmvRenderResult
{
    QImage image;
    // The log tracks' "Display" areas in image pixels, left to right: their top row is the
    // window's top. plot spans them all.
    QList<QRect> plots;
    QRect plot;
    double top = 0;
    double bottom = 0;
};

bool pdmvRenderWell(const PdmvRenderOptions &options, PdmvRenderResult *result, QString *error);

struct PdmvTstWell;
// The synthetic well as pdmv_render draws it: 1400-1650 m at 0.25 m, no scripted curve.
PdmvTstWell pdmvRenderMakeWell();

#endif
