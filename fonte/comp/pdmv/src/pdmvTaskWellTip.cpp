/*
 * Shows a text tip for whatever lies under the mouse in a well display. Over an interactive plot
 * area the base tip task does the tracking and pointText supplies depth, curve name and value;
 * over marker, lithology and class columns this class draws its own tip with the text found at
 * that pixel. mouseMoveEvent picks between the two and takes down one kind before it shows the
 * other. The column tip's state lives in m_textShown and m_columnText, which showTextTip and
 * hideTextTip keep in step.
 */
#include "pdmvTaskWellTip.h"

#include "callStack.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvStyleManager.h"
#include "pdmvTrack.h"
#include "pdmvWellDisplay.h"
#include "sgArea.h"
#include "sgAxe.h"
#include "sgDefs.h"
#include "sgGraphic.h"
#include "sgLabelFormat.h"
#include "sgPlotArea.h"
#include "sgPointDataSrc.h"
#include "sgScale.h"
#include "sgSeries.h"
#include "sgTip.h"
#include "sgTransformation.h"
#include "sglClassArea.h"
#include "sglLitoArea.h"
#include "sglMarkerArea.h"

#include <cstring>
#include <list>

namespace {
const int kPdmvTipFormatAttribute = 21;

// A missing axis or scale gives step 0, which is then passed on to the automatic format.
double pdmvTipStep(SgAxe *axe)
{
    return axe && axe->scale() ? axe->scale()->majorStep() : 0.0;
}

// Works in two stages: sgAutoFormat derives the effective format and precision from the requested
// format and the axis step, and sgFormatNumber then applies both to the value.
QString pdmvTipNumber(const QString &format, double step, double value)
{
    std::string effective, out;
    int precision = 0;
    sgAutoFormat(format.toStdString(), 0, 0, step, effective, precision);
    sgFormatNumber(value, effective, precision, out);
    return QString::fromStdString(out);
}
} // namespace

pdmvTaskWellTip::pdmvTaskWellTip(SgGraphic *graphic, SgPainter *painter, PdmvStyleManager *styles,
                                 PdmvWellDisplay *display)
    : SgtTipTask(graphic, painter), m_graphic(graphic), m_painter(painter), m_styles(styles), m_wellDisplay(display)
{
    CALL_STACK_SCOPE("pdmvTaskWellTip::pdmvTaskWellTip");
}

pdmvTaskWellTip::pdmvTaskWellTip(SgGraphic *graphic, SgPainter *painter, PdmvStyleManager *styles,
                                 PdmvMultiWellDisplay *display)
    : SgtTipTask(graphic, painter), m_graphic(graphic), m_painter(painter), m_styles(styles),
      m_multiWellDisplay(display)
{
    CALL_STACK_SCOPE("pdmvTaskWellTip::pdmvTaskWellTip");
}

pdmvTaskWellTip::~pdmvTaskWellTip()
{
    CALL_STACK_SCOPE("pdmvTaskWellTip::~pdmvTaskWellTip");
}

// The depth is formatted with valueFormat, while the value prefers curveFormat and falls back to
// valueFormat when that is empty. A depth formatted as 1500, the name GR and a value formatted as
// 85.2 give "Prof: 1500 GR: 85.2".
QString pdmvTaskWellTip::tipText(const QString &valueFormat, double depthStep, double depth, const QString &name,
                                 const QString &curveFormat, double valueStep, double value)
{
    CALL_STACK_SCOPE("pdmvTaskWellTip::tipText");
    const QString format = curveFormat.isEmpty() ? valueFormat : curveFormat;
    return QStringLiteral("Prof: ") + pdmvTipNumber(valueFormat, depthStep, depth) + QLatin1Char(' ') + name
           + QStringLiteral(": ") + pdmvTipNumber(format, valueStep, value);
}

// An empty result covers a null argument and any other kind of area; mouseMoveEvent takes it as a
// sign to hide the column tip.
QString pdmvTaskWellTip::columnText(SgArea *area, SgPainter *painter, int x, int y)
{
    CALL_STACK_SCOPE("pdmvTaskWellTip::columnText");
    if (!area || !painter)
        return QString();
    if (auto *marker = dynamic_cast<SglMarkerArea *>(area))
        return QString::fromStdString(marker->nameAt(painter, x, y));
    if (auto *lito = dynamic_cast<SglLitoArea *>(area))
        return QString::fromStdString(lito->lithologyAt(painter, x, y));
    if (auto *classes = dynamic_cast<SglClassArea *>(area))
        return QString::fromStdString(classes->namesAt(painter, x, y));
    return QString();
}

// Finds the track that owns the plot area, since the style lookup needs the track's id. With a
// multi-well display the tracks of all its wells are gathered first. An empty result, when there
// is no style manager, area or matching track, makes tipText use the general format.
QString pdmvTaskWellTip::curveFormat(SgPlotArea *area, SgSeries *series) const
{
    CALL_STACK_SCOPE("pdmvTaskWellTip::curveFormat");
    if (!m_styles || !area)
        return QString();
    QList<QSharedPointer<PdmvTrack>> tracks;
    if (m_wellDisplay)
        tracks = m_wellDisplay->trackListByTemplate(QString());
    else if (m_multiWellDisplay)
        for (int w = 0; w < m_multiWellDisplay->numWells(); ++w)
            tracks += m_multiWellDisplay->trackListByTemplate(w, QString());
    for (const QSharedPointer<PdmvTrack> &track : tracks) {
        if (track && track->plotArea() == area)
            return m_styles->seriesStyleValue(kPdmvTipFormatAttribute, track->id(), series).toString();
    }
    return QString();
}

std::string pdmvTaskWellTip::pointText(SgPointDataSrc *source, int index, double x, double y)
{
    CALL_STACK_SCOPE("pdmvTaskWellTip::pointText");
    // Without a real point or a source there is no name to show, so the base text is used.
    if (index == -1 || !source)
        return SgtTipTask::pointText(source, index, x, y);
    SgPlotArea *tipArea = area();
    // Here x is the depth and y the curve value, so the depth step comes from the area's x axis
    // and the value step from the task's current axis.
    return tipText(m_valueFormat, pdmvTipStep(tipArea ? tipArea->xAxe() : nullptr), x,
                   QString::fromStdString(source->name()), curveFormat(tipArea, series()), pdmvTipStep(axis()), y)
        .toStdString();
}

void pdmvTaskWellTip::mouseMoveEvent(int x, int y, bool shift, bool ctrl, bool alt)
{
    CALL_STACK_SCOPE("pdmvTaskWellTip::mouseMoveEvent");
    if (!m_graphic)
        return;
    // A copy: painting may change the graphic's list.
    const std::list<SgArea *> areas = m_graphic->areas();
    SgArea *found = nullptr;
    // The first matching area in list order wins. Plot areas must have interaction enabled, while
    // columns qualify without it.
    for (SgArea *area : areas) {
        const char *name = area->className();
        const bool plot = std::strcmp(name, "SgPlotArea") == 0;
        const bool column = std::strcmp(name, "SglMarkerArea") == 0 || std::strcmp(name, "SglLitoArea") == 0
                            || std::strcmp(name, "SglClassArea") == 0;
        if ((plot && area->hasInteraction()) || column) {
            if (area->transformation()->containsDevice(x, y)) {
                found = area;
                break;
            }
        }
    }
    if (!found) {
        stop();
        return;
    }
    if (std::strcmp(found->className(), "SgPlotArea") != 0) {
        // The base stop is called by qualified name on purpose: this class's own stop would also
        // hide the column tip and clear its text, so the unchanged-text shortcut in showTextTip
        // would never apply and the tip would be redrawn on each move.
        SgtTipTask::stop();
        const QString text = columnText(found, m_painter, x, y);
        if (text.isEmpty()) {
            hideTextTip();
            return;
        }
        showTextTip(found, text, x, y);
        return;
    }
    hideTextTip();
    SgtTipTask::mouseMoveEvent(x, y, shift, ctrl, alt);
}

void pdmvTaskWellTip::showTextTip(SgArea *area, const QString &text, int x, int y)
{
    CALL_STACK_SCOPE("pdmvTaskWellTip::showTextTip");
    if (!m_textTip) {
        m_textTip = std::make_unique<SgTip>("WellTipTask", 100, 7, MM, true);
        m_textTip->setFixedSize(false);
        m_textTip->setAutoAlign(true);
        // The tip gets a raw pointer to this transformation, so the member must live as long as
        // the tip uses it. The 0 to 1 world window lets positions be given as fractions of the
        // area.
        m_textTransformation = std::make_unique<SgTransformation>();
        m_textTransformation->setClip(false);
        m_textTransformation->setWorldWindow(0, 1, 0, 1);
        m_textTip->setTransformation(m_textTransformation.get());
        m_textTip->setMargin(1, MM);
        m_textTip->setTextSize(10, 6);
    }
    // While the text stays the same the tip is left where it was first drawn, even though the
    // mouse has moved.
    if (text == m_columnText && m_textShown)
        return;
    // The old tip has to come off the screen before its text, rectangle and position change below.
    if (m_textShown)
        m_textTip->restoreBackground(m_painter);
    m_columnText = text;
    m_textTip->setValue(text.toStdString());
    m_textTransformation->copyDeviceRect(*area->transformation());
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    area->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    // A zero extent is replaced by 1 to avoid dividing by zero. The extents keep their sign, so a
    // reversed rectangle still gives a proper fraction: y1 = 400, y2 = 0 and y = 100 give -300 /
    // -400 = 0.75.
    const double w = x2 != x1 ? double(x2 - x1) : 1.0;
    const double h = y2 != y1 ? double(y2 - y1) : 1.0;
    m_textTip->setPos((x - x1) / w, (y - y1) / h);
    m_textTip->draw(m_painter);
    m_textShown = true;
}

void pdmvTaskWellTip::hideTextTip()
{
    CALL_STACK_SCOPE("pdmvTaskWellTip::hideTextTip");
    if (m_textShown && m_textTip)
        m_textTip->restoreBackground(m_painter);
    // Both fields are reset even if nothing was drawn, so repeated calls do no harm and the same
    // text is drawn again when the mouse returns to it.
    m_textShown = false;
    m_columnText.clear();
}

void pdmvTaskWellTip::stop()
{
    CALL_STACK_SCOPE("pdmvTaskWellTip::stop");
    hideTextTip();
    SgtTipTask::stop();
}
