/*
 * Fills in the steps of the PropertiesDlg frame for curve groups: the general page is checked
 * first, then general data and attributes are applied under the frame's single change command.
 */
#ifndef CURVEGROUPPROPERTIESDLG_H
#define CURVEGROUPPROPERTIESDLG_H

#include "propsguiExport.h"

#include "pdm.h"
#include "propertiesDlg.h"
#include "propertiesUtils.h"

#include <QList>

class CurveGroupPropertiesWidget;
class Project;

// "Propriedades" of one or several curve groups: "Gerais", "Atributos", "Origem".
class PROPSGUI_EXPORT CurveGroupPropertiesDlg : public PropertiesDlg
{
    Q_OBJECT

public:
    CurveGroupPropertiesDlg(Project *project, const QList<PdmSharedCurveGroup> &curveGroups,
                            QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CurveGroupPropertiesDlg() override;

    CurveGroupPropertiesWidget *curveGroupPage() const;
    const QList<PdmSharedCurveGroup> &curveGroups() const { return m_curveGroups; }
    // Returns a reference to the member, so a caller that needs the list after the dialog is
    // destroyed must copy it.
    const QList<CurveGroupAttrGroupPair> &newAttrGroups() const { return m_newAttrGroups; }

protected:
    void applyGeneral() override;
    bool checkGeneral(QString &error) override;
    void applyAttributes() override;
    void afterApply() override;

private:
    Project *m_project;
    // Shared pointers keep the edited groups alive for as long as the dialog exists.
    QList<PdmSharedCurveGroup> m_curveGroups;
    QList<CurveGroupAttrGroupPair> m_newAttrGroups;
};

#endif
