/*
 * Holds the fields, change flags and conversions of a drawing page, and leaves to the derived page
 * where values come from and where they go. The load functions take stored values and fill the
 * fields; the functions ending in Bytes turn the fields back into stored form. Between the two,
 * the flags record which groups were edited, and m_loading marks the time when the page itself
 * fills the fields.
 */
#ifndef PDMSTYLEBASEDRAWWIDGET_H
#define PDMSTYLEBASEDRAWWIDGET_H

#include "pdmstyleguiExport.h"

#include <QVariant>
#include <QWidget>

class QComboBox;
class QFontComboBox;
class QGroupBox;
class QLabel;
class QSpinBox;
class QtColorPicker;
class QtLineComponent;
class QtMarkerComponent;

// The combo's rows and the two conversions below depend on each other: a change in the order of
// the rows must be made in all three functions.
PDMSTYLEGUI_EXPORT void fillPlotTypeCombo(QComboBox *combo);
PDMSTYLEGUI_EXPORT int plotTypeToIndex(int code);
PDMSTYLEGUI_EXPORT int indexToPlotType(int index);

// The drawing page shared by curves and semantics: plot type, line, marker and text. Only the
// groups the user touched count as edited, and they count whole.
class PDMSTYLEGUI_EXPORT PdmStyleBaseDrawWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PdmStyleBaseDrawWidget(QWidget *parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ~PdmStyleBaseDrawWidget() override;

    // Virtual so that a page can show levels in its own way; the semantic page overrides both
    // functions, the curve page neither.
    virtual QString groupLevelStyleSheet(int level);
    virtual QString levelStyleSheet(int level);

    QLabel *typeLbl = nullptr;
    QComboBox *typeCmb = nullptr;
    QGroupBox *lineStyleGrb = nullptr;
    QComboBox *lineStyleCmb = nullptr;
    QSpinBox *lineWidthSpb = nullptr;
    QtColorPicker *lineColorPicker = nullptr;
    QGroupBox *markStyleGrb = nullptr;
    QComboBox *markStyleCmb = nullptr;
    QSpinBox *markSizeSpb = nullptr;
    QtColorPicker *markBorderColorPicker = nullptr;
    QtColorPicker *markFillColorPicker = nullptr;
    QGroupBox *fontStyleGrb = nullptr;
    QFontComboBox *fontCmb = nullptr;
    QSpinBox *fontSizeSpb = nullptr;
    QtColorPicker *fontColorPicker = nullptr;

protected slots:
    void setStyleChanged();

protected:
    void connectStyleSignals();
    // Stores the flag with no nesting count, so an inner setLoading(false) also ends an outer
    // load.
    void setLoading(bool loading) { m_loading = loading; }
    void clearFields();
    void loadPlotType(const QVariant &value);
    void loadLinePen(const QVariant &value);
    // A mark is spread over four stored values, whereas a line comes from a single pen value.
    void loadMark(const QVariant &style, const QVariant &size, const QVariant &pen, const QVariant &brush);
    void loadText(const QVariant &font, const QVariant &color);
    void clearSpinBox(QSpinBox *box);
    void fillSpinBox(QSpinBox *box, int defaultValue);
    void selectFontFamily(const QString &family);
    // The stored bytes of the fields' values, in the layout every style reader expects.
    QByteArray linePenBytes() const;
    QByteArray markPenBytes() const;
    QByteArray markBrushBytes() const;
    QByteArray textFontBytes() const;
    QByteArray textColorBytes() const;

    bool m_loading = false;
    // There is one flag for each group, not for each field: a new line width alone marks the line,
    // whose style, width and colour then count as edited together.
    bool m_typeChanged = false;
    bool m_lineChanged = false;
    bool m_markChanged = false;
    bool m_textChanged = false;
    QtLineComponent *m_lineComponent = nullptr;
    QtMarkerComponent *m_markerComponent = nullptr;
};

#endif
