#ifndef CURVEPROPERTIESDLG_H
#define CURVEPROPERTIESDLG_H

#include "propsguiExport.h"

#include "curvePropertiesWidget.h"
#include "pdm.h"
#include "propertiesDlg.h"
#include "propertiesUtils.h"

#include <QList>

class Project;
class ScriptedCurveDefWidget;

// "Propriedades" of one or several curves: "Gerais", "Atributos do grupo de curvas" (the
// attribute groups of the curves' groups), "Origem" and, for one scripted curve, "Editor de modelo".
class PROPSGUI_EXPORT CurvePropertiesDlg : public PropertiesDlg
{
    Q_OBJECT

public:
    CurvePropertiesDlg(Project *project, const QList<PdmSharedCurve> &curves, QWidget *parent = nullptr,
                       Qt::WindowFlags flags = Qt::WindowFlags());
    ~CurvePropertiesDlg() override;

    CurvePropertiesWidget *curvePage() const;
    // The equation editor of a single scripted curve, else null.
    ScriptedCurveDefWidget *modelEditorPage() const { return m_modelEditorPage; }
    const QList<PdmSharedCurve> &curves() const { return m_curves; }
    const QList<CurveGroupAttrGroupPair> &newAttrGroups() const { return m_newAttrGroups; }
    // The question a change from text to numeric asks for the number separators.
    void setSeparatorQuestion(const CurvePropertiesWidget::SeparatorQuestion &question);

protected:
    void applyGeneral() override;
    bool checkGeneral(QString &error) override;
    void applyAttributes() override;
    bool checkExtra(QString &error) override;
    void applyExtra() override;
    void addExtraPages() override;
    void afterApply() override;

private:
    Project *m_project;
    QList<PdmSharedCurve> m_curves;
    QList<CurveGroupAttrGroupPair> m_newAttrGroups;
    ScriptedCurveDefWidget *m_modelEditorPage = nullptr;
};

#endif
