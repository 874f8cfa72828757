#ifndef QTLINECOMPONENT_H
#define QTLINECOMPONENT_H

#include "sgguiExport.h"

#include <QColor>
#include <QObject>
#include <QPointer>

class QComboBox;
class QSpinBox;
class QtColorPicker;
class SgPen;

// Binds a form's line-style combo box, width spin box, colour picker and the combo and spin
// boxes of both line ends into one editor of a pen. The controls stay the form's; each may be
// null.
class SGGUI_EXPORT QtLineComponent : public QObject
{
    Q_OBJECT

public:
    QtLineComponent(QComboBox *lineStyle, QSpinBox *width, QtColorPicker *color,
                    QComboBox *beginStyle, QSpinBox *beginSize, QComboBox *endStyle,
                    QSpinBox *endSize);
    ~QtLineComponent() override;

    void setPen(const SgPen &pen);
    // Writes only the values that differ from the pen's.
    void applyToPen(SgPen *pen) const;
    void setEnabled(bool enabled);

private slots:
    void colorChanged(QColor c);
    void styleChanged(int s);

private:
    void fillLineStyles(const QColor &color);
    void fillLineEnds(QComboBox *combo, const QColor &color, int lineStyle, bool begin);
    int iconWidth(QComboBox *combo) const;
    QColor currentColor() const;

    QPointer<QComboBox> m_lineStyle;
    QPointer<QSpinBox> m_width;
    QPointer<QtColorPicker> m_color;
    QPointer<QComboBox> m_beginStyle;
    QPointer<QSpinBox> m_beginSize;
    QPointer<QComboBox> m_endStyle;
    QPointer<QSpinBox> m_endSize;
    // While setPen sets the widgets: their changes redraw no list.
    bool m_settingPen = false;
};

#endif
