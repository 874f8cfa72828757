#ifndef DOCMANAGER_H
#define DOCMANAGER_H

#include "zornaappExport.h"

#include "qtDocumentManager.h"

#include <QMap>
#include <QString>


class MainDlg;
class NewProjectDlg;
class ProjectManager;

// The document manager of projects: New, Open, Save, Save as and Close through the project
// manager, with the new-project dialog and the display pages' vetoes.
class ZORNAAPP_EXPORT DocManager : public QtDocumentManager
{
    Q_OBJECT

public:
    DocManager(ProjectManager *projectManager, MainDlg *window, const QList<QAction *> &actions,
               QMenu *recentMenu, QObject *parent = nullptr);
    ~DocManager() override;

    virtual bool isReadOnlyProjectFile(const QString &fileName);
    // The storage parameters of a new project's file and data folder.
    static QMap<QString, QString> newProjectParameters(const QString &projectFile, const QString &dataDir);
    // The storage parameters of a save under a new file name.
    static QMap<QString, QString> saveAsParameters(const QString &projectFile);
    NewProjectDlg *pendingDialog() const;

protected:
    bool doNew(QString &fileName, QString &errorMessage) override;
    bool doOpen(const QString &fileName, QString &errorMessage) override;
    bool doSave(const QString &fileName, bool asNewFile, QString &errorMessage) override;
    void doClose() override;
    bool canCloseDocument() override;
    bool canSaveDocument() override;
    bool skipSaveQuestion(const QString &fileName) override;
    QString documentTypeName(bool capitalized) override;
    QString defaultDocumentName() override;
    QString fileFilter(bool forOpen) override;
    QString defaultFileFilter(bool forOpen) override;
    QString defaultOpenDir() override;
    QString defaultSaveDir() override;
    QString defaultSuffix() override;

protected slots:
    void newDocument() override;

private:
    NewProjectDlg *newProjectDialog = nullptr;
    ProjectManager *projectManager;
    MainDlg *m_mainWindow;
    // While New closes a project whose close was already answered before its dialog.
    bool m_closeAnswered = false;
};

#endif
