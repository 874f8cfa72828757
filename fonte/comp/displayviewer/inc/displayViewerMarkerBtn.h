#ifndef DISPLAYVIEWERMARKERBTN_H
#define DISPLAYVIEWERMARKERBTN_H

#include "displayviewerExport.h"

#include "pdm.h"

#include <QPointer>
#include <QPushButton>

class DisplayViewerMarkerBtnTree;
class PdmMarkerManager;

// "Marcadores": opens a popup of the catalogue's markers at the button's top-right corner; a
// double click on a marker closes it and reports the marker.
class DISPLAYVIEWER_EXPORT DisplayViewerMarkerBtn : public QPushButton
{
    Q_OBJECT

public:
    DisplayViewerMarkerBtn(PdmMarkerManager *manager, QWidget *parent = nullptr);
    ~DisplayViewerMarkerBtn() override;

    // Markers without a depth in this well cannot be picked; a null well allows all.
    void setWell(const PdmSharedWell &well);
    DisplayViewerMarkerBtnTree *tree() const;

signals:
    void markerSelected(PdmSharedMarkerBaseObject obj);

private slots:
    void btnClicked();
    void objSelected(PdmSharedMarkerBaseObject obj);

private:
    QPointer<PdmMarkerManager> m_manager;
    DisplayViewerMarkerBtnTree *m_tree;
};

#endif
