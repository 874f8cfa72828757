#ifndef PDMSTYLEDRAWSEMWIDGET_H
#define PDMSTYLEDRAWSEMWIDGET_H

#include "pdmstyleguiExport.h"

#include "pdm.h"
#include "pdmStyleBaseDrawWidget.h"

// The "Estilo" tab of the semantic catalogue editor: how curves of one semantic are drawn,
// written into the semantic's own attributes by applyStyle.
class PDMSTYLEGUI_EXPORT PdmStyleDrawSemWidget : public PdmStyleBaseDrawWidget
{
    Q_OBJECT

public:
    explicit PdmStyleDrawSemWidget(PdmSharedSemantic semantic, QWidget *parent = nullptr,
                                   Qt::WindowFlags f = Qt::WindowFlags());

    void setSemantic(PdmSharedSemantic semantic);
    void loadSemantic();
    void setNonNumeric(bool nonNumeric);
    void applyStyle();

    QString groupLevelStyleSheet(int level) override;
    QString levelStyleSheet(int level) override;

signals:
    void styleAttrChanged(PdmId id);

private:
    PdmSharedSemantic m_semantic;
};

#endif
