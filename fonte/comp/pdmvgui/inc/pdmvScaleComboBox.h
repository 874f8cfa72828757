#ifndef PDMVSCALECOMBOBOX_H
#define PDMVSCALECOMBOBOX_H

#include "pdmvguiExport.h"

#include <QList>
#include <QObject>

class QComboBox;
class QWidget;

// The scale chooser of the chart and map displays: a prompt, a separator, one "1:N" item per
// scale in increasing order of insertion, and "Adicionar escala", which asks for a new one.
class PDMVGUI_EXPORT PdmvScaleComboBox : public QObject
{
    Q_OBJECT

public:
    PdmvScaleComboBox(QWidget *parent, const QList<int> &scales);
    ~PdmvScaleComboBox() override;

    QComboBox *comboBox() const { return m_combo; }
    // The text of a scale item, in the user's locale.
    static QString scaleText(int scale);

signals:
    void scaleChanged(int scale);

public slots:
    // Shows the scale without emitting: its item, else the prompt showing it; 0 shows the prompt.
    void setCurrentScale(int scale);
    void setCurrentScale() { setCurrentScale(0); }
    void comboActivated(int index);

private:
    void resetPrompt();
    void addScale();

    QComboBox *m_combo;
};

#endif
