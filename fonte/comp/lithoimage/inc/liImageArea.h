#ifndef LIIMAGEAREA_H
#define LIIMAGEAREA_H

#include "lithoimageExport.h"
#include "liTypes.h"

#include <QBrush>
#include <QLabel>
#include <QPen>
#include <QPixmap>

// The track view: shows the classification picture (a 10-pixel margin above the track) and
// selects the segment whose rows a click hits.
class LITHOIMAGE_EXPORT LiImageArea : public QLabel
{
    Q_OBJECT

public:
    explicit LiImageArea(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    virtual void setImage(const QPixmap &pixmap, const LiSegmentList &segments);
    void selectSegment(LiSegment *segment);
    LiSegment *selectedSegment() const { return m_selected.data(); }

signals:
    void segmentSelected(LiSegment *segment);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void showSelection(const LiSharedSegment &segment);

    QBrush m_highlightBrush;
    QPen m_highlightPen;
    QPixmap m_base;
    LiSegmentList m_segments;
    LiSharedSegment m_selected;
};

#endif
