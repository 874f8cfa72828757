#ifndef PROPERTIESDLG_H
#define PROPERTIESDLG_H

#include "propsguiExport.h"

#include "pdm.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class AttributeEditorWidget;
class DatumReferenceWidget;
class OriginWidget;
class PdmuUndoCommand;
class Project;
class QLabel;
class QPushButton;
class QTabWidget;

// "Propriedades": the frame of the properties dialogs of the project's data items. Subclasses
// build their pages in their constructors; on OK the pages are checked, then applied as children
// of one change command, which is pushed (one undo step) only when something changed.
class PROPSGUI_EXPORT PropertiesDlg : public QDialog
{
    Q_OBJECT

public:
    explicit PropertiesDlg(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~PropertiesDlg() override;

    // False, after a critical box, when the objects could not be loaded (no general page).
    bool init();
    PdmuUndoCommand *changeCommand() const { return command; }

    // The folder of the project's data files, where the attributes page finds the icons the
    // project keeps; the project's storage (above this component) is registered by the
    // application. Without it the page shows the built-in icons only.
    using DataFolderSource = std::function<QString(Project *)>;
    static void setDataFolderSource(const DataFolderSource &source);

    QTabWidget *propertiesTab = nullptr;
    QLabel *label = nullptr;
    QPushButton *okBtn = nullptr;
    QPushButton *cancelBtn = nullptr;

public slots:
    void okRequested();

protected:
    virtual void applyGeneral() = 0;
    virtual bool checkGeneral(QString &error) = 0;
    virtual void applyAttributes() = 0;
    virtual void applyExtra();
    virtual bool checkExtra(QString &error);
    virtual bool checkData(QString &error);
    virtual void addPages();
    virtual void addExtraPages();
    virtual void applyData();
    virtual void afterApply();

    void addGeneralPage();
    void addDatumPage();
    void addOriginPage();
    // The attributes page's apply, when there is one.
    void applyAttributesPage();
    // The attributes page over the groups, named after their owners.
    void buildAttributesPage(Project *project, const QList<PdmSharedAttributeGroup> &groups,
                             const QStringList &names);

    QWidget *generalPage = nullptr;
    DatumReferenceWidget *datumPage = nullptr;
    AttributeEditorWidget *attributesPage = nullptr;
    QString attributesTitle;
    OriginWidget *originPage = nullptr;
    PdmuUndoCommand *command = nullptr;
    bool ownsCommand = true;
};

#endif
