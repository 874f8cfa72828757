#include "pdmvTrackState.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmvLogTrack.h"
#include "pdmvTrack.h"
#include "sgArea.h"
#include "sgFont.h"
#include "sgGrid.h"
#include "sgPen.h"
#include "sgStyle.h"

#include <QColor>
#include <QDataStream>
#include <QFont>
#include <QIODevice>
#include <QPen>

namespace {
// A value in the stored byte form of the display states (Qt 4's streams).
template <class T>
QByteArray pdmvTsEncode(const T &value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_8);
    stream << value;
    return bytes;
}

QColor pdmvTsColor(const SgColor &color)
{
    return QColor(color.r(), color.g(), color.b());
}

// The header's title font and colour, as the state reader takes them back.
void pdmvTsWriteTitleFont(QVariantMap &state, const QString &prefix, SgArea *header)
{
    CALL_STACK_SCOPE("pdmvTsWriteTitleFont");
    const SgFont *font = header && header->style() ? header->style()->font() : nullptr;
    if (!font)
        return;
    QFont qfont(QString::fromStdString(font->family()), font->size());
    qfont.setBold(font->style() == TS_BOLD || font->style() == TS_BOLD_ITALIC);
    qfont.setItalic(font->style() == TS_ITALIC || font->style() == TS_BOLD_ITALIC);
    state.insert(prefix + QStringLiteral("titleFont"), pdmvTsEncode(qfont));
    state.insert(prefix + QStringLiteral("titleFontColor"), pdmvTsEncode(pdmvTsColor(font->color())));
    state.insert(prefix + QStringLiteral("titleAngle"), font->angle());
}

// A log track's grid of one side ("h" or "v"): shown, its pens and a regular step.
void pdmvTsWriteGrid(QVariantMap &state, const QString &prefix, SgGrid *grid)
{
    CALL_STACK_SCOPE("pdmvTsWriteGrid");
    state.insert(prefix + QStringLiteral("GridVisible"), grid && grid->visible());
    // The grids follow their axes' own steps.
    state.insert(prefix + QStringLiteral("RegularGrid"), false);
    if (!grid)
        return;
    auto pen = [](SgStyle *style) {
        const SgPen *sg = style ? style->pen() : nullptr;
        QPen qpen(sg ? pdmvTsColor(sg->color()) : QColor(Qt::black));
        qpen.setStyle(sg ? Qt::PenStyle(sg->lineStyle()) : Qt::SolidLine);
        qpen.setWidth(sg ? qRound(sg->width()) : 0);
        return pdmvTsEncode(qpen);
    };
    state.insert(prefix + QStringLiteral("GridMajorPen"), pen(grid->style()));
    state.insert(prefix + QStringLiteral("GridMinorPen"), pen(grid->minorStyle()));
}

} // namespace

void pdmvWriteTrackState(QVariantMap &state, const QString &prefix, PdmvTrack *track, double size)
{
    CALL_STACK_SCOPE("pdmvWriteTrackState");
    if (!track)
        return;
    pdmvTsWriteTitleFont(state, prefix, track->headerArea());
    state.insert(prefix + QStringLiteral("type"), track->type());
    state.insert(prefix + QStringLiteral("template"), track->templateName());
    state.insert(prefix + QStringLiteral("size"), size);
    state.insert(prefix + QStringLiteral("id"), track->oid());
    if (track->type() == 0)
        state.insert(prefix + QStringLiteral("autoMode"), true);
    if (auto *log = qobject_cast<PdmvLogTrack *>(track)) {
        PdmIdList ids;
        for (const PdmvCurveDim &dim : log->curveList()) {
            if (dim.curve && !ids.contains(dim.curve->id()))
                ids.append(dim.curve->id());
        }
        state.insert(prefix + QStringLiteral("curves"), PdmIdListToString(ids));
        pdmvTsWriteGrid(state, prefix + QStringLiteral("h"), log->hGrid());
        pdmvTsWriteGrid(state, prefix + QStringLiteral("v"), log->vGrid());
    }
}
