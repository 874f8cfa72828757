#ifndef LIINPUTLEGEND_H
#define LIINPUTLEGEND_H

#include "lithoimageExport.h"
#include "liTypes.h"

#include <QDialog>

class LiImageArea;
class QPushButton;
class QScrollArea;

// The legend viewer: the legend picture with zoom steps of 0.2 between 0.2 and 1.8.
class LITHOIMAGE_EXPORT LiInputLegend : public QDialog
{
    Q_OBJECT

public:
    LiInputLegend(const QString &text, const QString &toolTip, const LiSharedImage &legend,
                  QWidget *parent = nullptr);

    void zoom(double step);
    double scale() const { return m_scale; }

private slots:
    void zoomIn_clicked();
    void zoomOut_clicked();
    void close_clicked();

private:
    double m_scale = 1.0;
    LiSharedImage m_legend;
    QScrollArea *m_scroll;
    LiImageArea *m_area;
    QPushButton *m_zoomIn;
    QPushButton *m_zoomOut;
};

#endif
