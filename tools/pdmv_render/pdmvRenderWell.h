#ifndef PDMVRENDERWELL_H
#define PDMVRENDERWELL_H
// The synthetic well of the tests in a single-well display: a depth track, and GR (with its
// 1500-1520 m gap), RHOB and NPHI (reversed) in one log track, drawn offscreen at 96 dpi. Needs a
// QApplication and a successful PdmvInit of the configuration folder.
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

struct PdmvRenderOptions
{
    QSize size{360, 560};
    // The visible window, in the work unit and datum, top first.
    double top = 1480;
    double bottom = 1560;
    QString unit = QStringLiteral("m");
    // A PdmDepthVisualizationMode kind: 1 as measured, 4 below sea level.
    int datum = 1;
    // GR is added, then removed again.
    bool removeGr = false;
    // The well's name after building; the display's title follows it.
    QString wellName;
};

struct PdmvRenderResult
{
    QImage image;
    // The log track's "Display" area in image pixels: its top row is the window's top.
    QRect plot;
};

bool pdmvRenderWell(const PdmvRenderOptions &options, PdmvRenderResult *result, QString *error);

#endif
