#ifndef DISPLAYORGDRAGMODEFEEDBACK_H
#define DISPLAYORGDRAGMODEFEEDBACK_H

#include "displayorgExport.h"

#include <QWidget>

// The tint over a page in drag mode; clicks pass through to the frames beneath.
class DISPLAYORG_EXPORT DisplayOrgDragModeFeedback : public QWidget
{
public:
    explicit DisplayOrgDragModeFeedback(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

#endif
