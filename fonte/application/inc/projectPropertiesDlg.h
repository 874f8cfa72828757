#ifndef PROJECTPROPERTIESDLG_H
#define PROJECTPROPERTIESDLG_H

#include "zornaappExport.h"

#include <QByteArray>
#include <QDialog>
#include <QMap>
#include <QString>

#include "ui_projectPropertiesDlg.h"

class AttributeEditorWidget;
class GeoDataCoordEditorWidget;
class PdmuUndoCommand;
class Project;
class ProjectFileViewer;
class QButtonGroup;
class QPlainTextEdit;
class SecurityDefinerDlg;

// Where and how the open project is stored, as the properties show it.
struct ZORNAAPP_EXPORT ProjectStorageInfo
{
    QString projectFile;
    QString dataDir;
    QMap<QString, QString> parameters;
    QMap<QString, QString> versionAttributes;
};

// "Propriedades": reads and changes the open project's identification, default hemisphere,
// projection, password protection and global attributes, shows its storage and its files. Every change confirmed
// with "Ok" is a child of one undoable command; nothing is pushed when nothing changed.
class ZORNAAPP_EXPORT ProjectPropertiesDlg : public QDialog, protected Ui::ProjectPropertiesDlg
{
    Q_OBJECT

public:
    ProjectPropertiesDlg(Project *project, const ProjectStorageInfo &storage, QWidget *parent = nullptr,
                         Qt::WindowFlags flags = Qt::WindowFlags());
    ~ProjectPropertiesDlg() override;

    // Fills every tab; false, after telling the user, when the project's data cannot be loaded.
    bool loadProjectData();

    static QString protectionText(const QByteArray &digest, bool readOnlyWithoutPassword);
    // The "Atributos" page; null until the data are loaded.
    AttributeEditorWidget *attributeEditor() const { return m_attributeEditor; }

private slots:
    void okRequested();
    void redefineProtection();
    void projectInfoRequested();

private:
    Project *m_project;
    ProjectStorageInfo m_storage;
    PdmuUndoCommand *m_changeCommand;
    bool m_ownsChangeCommand = true;
    // The projection's WKT text; empty means none.
    GeoDataCoordEditorWidget *m_coordEditor = nullptr;
    SecurityDefinerDlg *m_protectionDlg;
    QButtonGroup *m_hemisphereGroup;
    ProjectFileViewer *m_fileViewer = nullptr;
    AttributeEditorWidget *m_attributeEditor = nullptr;
    QByteArray m_pendingDigest;
    bool m_pendingReadOnly = false;
};

#endif
