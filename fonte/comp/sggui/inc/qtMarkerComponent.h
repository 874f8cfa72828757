#ifndef QTMARKERCOMPONENT_H
#define QTMARKERCOMPONENT_H

#include "sgguiExport.h"

#include <QColor>
#include <QObject>
#include <QPointer>

class QComboBox;
class QSpinBox;
class QtColorPicker;
class SgBrush;
class SgPen;

// Binds a form's mark-symbol combo box, size spin box and outline and fill pickers into one
// editor of a mark. The controls stay the form's; each may be null.
class SGGUI_EXPORT QtMarkerComponent : public QObject
{
    Q_OBJECT

public:
    QtMarkerComponent(QComboBox *symbols, QSpinBox *size, QtColorPicker *outlineColor,
                      QtColorPicker *fillColor);
    ~QtMarkerComponent() override;

    // The pen's colour is the outline colour, the brush's foreground colour the fill colour.
    void setMark(const SgPen *outline, const SgBrush *fill, int type, int size);
    // Writes what the present controls show.
    void getMark(SgPen *outline, SgBrush *fill, int *type, int *size) const;

private slots:
    void colorChanged(QColor c);

private:
    void fillSymbols();

    QPointer<QComboBox> m_symbols;
    QPointer<QSpinBox> m_size;
    QPointer<QtColorPicker> m_outlinePicker;
    QPointer<QtColorPicker> m_fillPicker;
    QColor m_outline;
    QColor m_fill;
    // While setMark sets the pickers: their colour changes draw no symbols.
    bool m_settingMark = false;
};

#endif
