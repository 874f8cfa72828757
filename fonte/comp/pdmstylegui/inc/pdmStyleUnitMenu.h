#ifndef PDMSTYLEUNITMENU_H
#define PDMSTYLEUNITMENU_H

#include "pdmstyleguiExport.h"

#include "pdmCurve.h"
#include "pdmStyleObject.h"
#include "unitMenu.h"

#include <QPointer>

class QMenu;

// The units one dimension of a curve can be shown in; the unit chosen becomes the curve's work
// unit in the display's style context (the curve's own style and its semantic stay as they are).
class PDMSTYLEGUI_EXPORT PdmStyleUnitMenu : public UnitMenu
{
    Q_OBJECT

public:
    explicit PdmStyleUnitMenu(QMenu *menu);

    // Fills the menu for the dimension of the style's curve. The style is observed, not owned.
    void setCurveStyle(PdmStyleObject<PdmCurve> *style, int dimension);

private slots:
    void unitWasChanged(const Unit &unit);

private:
    QPointer<PdmStyle> m_style;
    PdmStyleInterface *m_interface = nullptr;
    int m_dimension = 0;
};

#endif
