#include "liImageArea.h"

#include "liSegment.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

LiImageArea::LiImageArea(QWidget *parent, Qt::WindowFlags flags)
    : QLabel(parent, flags)
    , m_highlightBrush(QColor(0, 0, 255, 100), Qt::SolidPattern)
    , m_highlightPen(m_highlightBrush, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin)
{
    // Rows of the picture are rows of the widget: centred across, never down.
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void LiImageArea::setImage(const QPixmap &pixmap, const LiSegmentList &segments)
{
    m_base = pixmap;
    m_segments = segments;
    setPixmap(pixmap);
}

void LiImageArea::showSelection(const LiSharedSegment &segment)
{
    QImage marked = m_base.toImage().convertToFormat(QImage::Format_RGB32);
    if (segment) {
        QPainter painter(&marked);
        painter.setPen(m_highlightPen);
        painter.setBrush(m_highlightBrush);
        painter.drawRect(QRect(QPoint(0, segment->firstRow + 10), QPoint(m_base.width() - 1, segment->lastRow + 9)));
    }
    m_selected = segment;
    emit segmentSelected(segment.data());
    setPixmap(QPixmap::fromImage(marked));
}

void LiImageArea::mousePressEvent(QMouseEvent *event)
{
    if (m_base.isNull())
        return;
    const int y = event->position().toPoint().y();
    LiSharedSegment found;
    for (const LiSharedSegment &segment : m_segments) {
        if (segment->firstRow + 10 <= y && y <= segment->lastRow + 10) {
            found = segment;
            break;
        }
    }
    showSelection(found);
}

void LiImageArea::selectSegment(LiSegment *segment)
{
    if (!segment)
        return;
    LiSharedSegment shared;
    for (const LiSharedSegment &s : m_segments) {
        if (s.data() == segment)
            shared = s;
    }
    // Only the segments shown can be selected: a pointer is never kept beyond its list.
    if (!shared || m_base.isNull())
        return;
    showSelection(shared);
}
