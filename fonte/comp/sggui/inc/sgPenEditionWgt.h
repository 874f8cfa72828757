#ifndef SGPENEDITIONWGT_H
#define SGPENEDITIONWGT_H

#include "sgguiExport.h"

#include <QWidget>

class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QtColorPicker;
class SgPen;

// Line style, width and colour of a pen. The controls keep the values; the pen changes only in
// updatePenFromInterface(). The pen is not owned.
class SGGUI_EXPORT SgPenEditionWgt : public QWidget
{
    Q_OBJECT

public:
    // The width is shown in millimetres or in pixels, whatever the pen's own unit.
    explicit SgPenEditionWgt(bool widthInMillimetres, QWidget *parent = nullptr);
    ~SgPenEditionWgt() override;

    void setPen(SgPen *pen);
    SgPen *pen() const { return m_pen; }
    bool widthInMillimetres() const { return m_widthInMm; }
    QGridLayout *gridLayout() const { return m_grid; }
    QComboBox *lineStyleComboBox() const { return m_lineStyle; }
    QDoubleSpinBox *widthSpinBox() const { return m_width; }
    QtColorPicker *colorPicker() const { return m_color; }
    bool widthChanged() const { return m_widthChanged; }

signals:
    void dataChanged();

public slots:
    void updateInterfaceFromPen();
    void updatePenFromInterface();
    void reloadPenStyleCmb();
    void penWidthHasChanged();

private:
    SgPen *m_pen = nullptr;
    bool m_widthInMm;
    QGridLayout *m_grid;
    QComboBox *m_lineStyle;
    QDoubleSpinBox *m_width;
    QtColorPicker *m_color;
    bool m_widthChanged = false;
};

#endif
