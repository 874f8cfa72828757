#ifndef LIINPUTCONFIG_H
#define LIINPUTCONFIG_H

#include "lithoimageExport.h"

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;
class QSpinBox;

// The settings of the legend segmentation and of the profiles ("Conversão").
class LITHOIMAGE_EXPORT LiInputConfig : public QDialog
{
    Q_OBJECT

public:
    // Only the border and the two minima go into the form here; setValues gives the rest.
    LiInputConfig(double threshold, bool laplaceFilter, bool showLegend, bool showBinaryImage, int border,
                  int minimumWidth, int minimumHeight, QWidget *parent = nullptr);

    void setValues(double threshold, bool laplaceFilter, bool showLegend, bool showBinaryImage);
    double threshold() const;
    bool laplaceFilter() const;
    bool showLegend() const;
    bool showBinaryImage() const;
    int minimumWidth() const;
    int minimumHeight() const;
    int searchBorder() const;

private slots:
    // Keeps both minima at least 2 x border + 1, so that a cut-out is never empty.
    void searchSizeLimit(int borderValue);

private:
    QCheckBox *m_legendChk;
    QCheckBox *m_maskChk;
    QCheckBox *m_laplaceChk;
    QDoubleSpinBox *m_threshold;
    QSpinBox *m_minWidth;
    QSpinBox *m_minHeight;
    QSpinBox *m_border;
};

#endif
