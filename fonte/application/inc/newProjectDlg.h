#ifndef NEWPROJECTDLG_H
#define NEWPROJECTDLG_H

#include "zornaappExport.h"

#include "ui_newProjectDlg.h"

#include <QByteArray>
#include <QDialog>
#include <QString>

class GeoDataCoordEditorWidget;
class PdmfmAppFolders;
class SecurityDefinerDlg;

// Describes a project before it is created; creates nothing itself.
class ZORNAAPP_EXPORT NewProjectDlg : public QDialog, public Ui::NewProjectDlg
{
    Q_OBJECT

public:
    NewProjectDlg(PdmfmAppFolders *appFolders, const QString &defaultDir, const QString &defaultFileName,
                  QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~NewProjectDlg() override;

    QString projectFile() const;
    QString dataDir() const;
    QString projectName() const;
    QString author() const;
    QString description() const;
    QString projection() const;
    bool isNorthHemisphere() const;
    QByteArray accessibility() const;
    bool readOnlyWithoutPassword() const;

    GeoDataCoordEditorWidget *coordEditor() const;
    SecurityDefinerDlg *protectionDialog() const;
    // The text the missing fields and the projection check give; empty when all is complete.
    QString validationMessage() const;
    // After the user chose the project file (the file dialog's answer).
    void projectFileChosen(const QString &fileName);
    // After the user chose the data folder by hand.
    void dataDirChosen(const QString &folder);
    // Where the file dialog starts.
    QString fileDialogStart() const;

private slots:
    void fileDialogRequested();
    void dirDialogRequested();
    void okRequested();
    void defineProtection();
    void projectFileTyped();

private:
    PdmfmAppFolders *m_appFolders;
    QString m_defaultDir;
    QString m_defaultFileName;
    QByteArray m_accessibility;
    bool m_dataDirByHand = false;
    bool m_readOnlyWithoutPassword = false;
    GeoDataCoordEditorWidget *m_coordEditor;
    SecurityDefinerDlg *m_protectionDlg;
};

// True when the folder may serve as a project's data folder; asks or reports otherwise.
ZORNAAPP_EXPORT bool checkDataDir(const QString &folder, QWidget *parent);

#endif
