#ifndef SGBRUSHEDITIONWGT_H
#define SGBRUSHEDITIONWGT_H

#include "sgguiExport.h"

#include "sgStyleText.h"

#include <QWidget>

class QComboBox;
class QGridLayout;
class QLabel;
class QSlider;
class QtColorPicker;
class QtSgPatterComboBox;
class SgBrush;

// Fill mode (none, solid, hatch, pattern), hatch or pattern, colours and transparency of a
// brush. The controls keep the values; the brush changes only in updateBrushFromInterface().
// Neither the brush nor the pattern table is owned.
class SGGUI_EXPORT SgBrushEditionWgt : public QWidget
{
    Q_OBJECT

public:
    SgBrushEditionWgt(bool noTransparency, const SgPatternTable *patterns, QWidget *parent = nullptr);
    ~SgBrushEditionWgt() override;

    void setBrush(SgBrush *brush);
    SgBrush *brush() const { return m_brush; }
    const SgPatternTable *patternTable() const { return m_patterns; }
    bool noTransparency() const { return m_noTransparency; }

    QGridLayout *gridLayout() const { return m_grid; }
    QComboBox *fillModeComboBox() const { return m_fillMode; }
    QComboBox *hatchComboBox() const { return m_hatch; }
    QtSgPatterComboBox *patternComboBox() const { return m_pattern; }
    QLabel *hatchLabel() const { return m_hatchLabel; }
    QLabel *patternLabel() const { return m_patternLabel; }
    QLabel *colorLabel() const { return m_colorLabel; }
    QtColorPicker *colorPicker() const { return m_color; }
    QLabel *backgroundLabel() const { return m_bgLabel; }
    QtColorPicker *backgroundPicker() const { return m_bgColor; }
    // Null without transparency.
    QSlider *transparencySlider() const { return m_transparency; }

signals:
    void dataChanged();
    void heightChanged();

public slots:
    void updateInterfaceFromBrush();
    void updateBrushFromInterface();
    void enableBrushFields(int mode);
    void reloadBrushMappedPatternCmb();
    void reloadBrushHatchPatternCmb();

private:
    SgBrush *m_brush = nullptr;
    QGridLayout *m_grid;
    QComboBox *m_fillMode;
    QLabel *m_hatchLabel;
    QComboBox *m_hatch;
    QLabel *m_patternLabel;
    QtSgPatterComboBox *m_pattern;
    QLabel *m_colorLabel;
    QtColorPicker *m_color;
    QLabel *m_bgLabel;
    QtColorPicker *m_bgColor;
    QLabel *m_transparencyLabel = nullptr;
    QSlider *m_transparency = nullptr;
    QLabel *m_zeroLabel = nullptr;
    QLabel *m_hundredLabel = nullptr;
    bool m_noTransparency;
    const SgPatternTable *m_patterns;
    // A pattern brush loaded without a pattern table: the fill is kept until the user picks a
    // mode, since no entry can show it.
    bool m_keepPatternFill = false;
};

#endif
