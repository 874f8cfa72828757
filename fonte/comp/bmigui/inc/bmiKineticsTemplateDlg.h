#ifndef BMIKINETICSTEMPLATEDLG_H
#define BMIKINETICSTEMPLATEDLG_H

#include "bmiguiExport.h"

#include "bmiKinetics.h"
#include "pdm.h"
#include "ui_bmiKineticsTemplateDlg.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPointer>

class BmiKineticsEditorCompModel;
class PdmDataManager;

// The project's composition templates: picked (selector) or renamed, recoloured and removed
// (editor), the editor's changes stored as one undo step on Ok.
class BMIGUI_EXPORT BmiKineticsTemplateDlg : public QDialog, public Ui::BmiKineticsTemplateDlg
{
    Q_OBJECT

public:
    enum Mode { Selector = 0, Editor = 1 };

    BmiKineticsTemplateDlg(const PdmSharedProject &project, PdmDataManager *dataManager, int mode,
                           QWidget *parent = nullptr);

    static BmiKineticsTemplatePtr chooseTemplate(const PdmSharedProject &project, PdmDataManager *dataManager,
                                                 QWidget *parent);
    BmiKineticsTemplatePtr selectedTemplate() const;
    void updateModifiedMarks(int index);
    // The model shown for a template; null before it was shown.

public slots:
    void accept() override;

private slots:
    void removeCurrent();
    void nameEdited(const QString &name);
    void templateChanged(int index);
    void currentModelChanged();

private:
    bool isChanged(int index) const;
    void markTitle(bool changed);
    // Empty when every new name can enter the list, else the message naming the first that cannot.
    QString namesProblem() const;

    PdmSharedProject m_project;
    QPointer<PdmDataManager> m_dataManager;
    int m_mode;
    QList<BmiKineticsTemplatePtr> m_initial;
    QList<BmiKineticsTemplatePtr> m_current;
    QHash<BmiKineticsTemplate *, BmiKineticsEditorCompModel *> m_models;
    QString m_baseTitle;
};

#endif
