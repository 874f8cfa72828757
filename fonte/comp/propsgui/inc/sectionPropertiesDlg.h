#ifndef SECTIONPROPERTIESDLG_H
#define SECTIONPROPERTIESDLG_H

#include "propsguiExport.h"

#include "pdm.h"
#include "propertiesDlg.h"

#include <QList>

class Project;
class SectionWidget;

// "Propriedades" of one or several sections: "Gerais" (the section page) and "Origem"; every
// change is one step "Edição de seção".
class PROPSGUI_EXPORT SectionPropertiesDlg : public PropertiesDlg
{
    Q_OBJECT

public:
    SectionPropertiesDlg(Project *project, const QList<PdmSharedSection> &sections, QWidget *parent = nullptr,
                         Qt::WindowFlags flags = Qt::WindowFlags());
    ~SectionPropertiesDlg() override;

    SectionWidget *sectionPage() const;
    const QList<PdmSharedSection> &sections() const { return m_sections; }

protected:
    void applyGeneral() override;
    bool checkGeneral(QString &error) override;
    void applyAttributes() override;

private:
    QList<PdmSharedSection> m_sections;
};

#endif
