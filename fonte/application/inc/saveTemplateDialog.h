#ifndef SAVETEMPLATEDIALOG_H
#define SAVETEMPLATEDIALOG_H

#include "zornaappExport.h"

#include <QDialog>
#include <QSet>
#include <QString>

#include "ui_saveTemplateDialog.h"

class PdmfmAppFolders;
class PdmfmFileManager;

// Asks for what a new display template needs: name, description, thumbnail (a screenshot of the
// display or an image file), display groups and the location of its file. It writes nothing.
class ZORNAAPP_EXPORT SaveTemplateDialog : public QDialog, public Ui::SaveTemplateDialog
{
    Q_OBJECT

public:
    // allowedLocations: a sum of 1 project, 2 user, 4 system.
    SaveTemplateDialog(const QString &fileKind, PdmfmFileManager *fileManager, PdmfmAppFolders *appFolders,
                       int allowedLocations, bool showThumbnailChoice, QWidget *parent = nullptr);
    ~SaveTemplateDialog() override;

    QString templateName() const { return m_templateName; }
    QString folder() const { return m_folder; }
    QString filePath() const { return m_filePath; }
    QString description() const { return m_description; }
    QString imagePath() const { return m_imagePath; }
    QSet<QString> templateGroups() const { return m_selectedGroups; }
    bool useScreenshot() const { return m_useScreenshot; }

    // Runs the dialog and hands its answers back; the file path, empty with an empty folder when
    // the user cancelled or the location's folder cannot be made.
    static QString saveDisplayAsTemplate(PdmfmFileManager *fileManager, PdmfmAppFolders *appFolders,
                                         const QString &fileKind, QSet<QString> *groups, QWidget *parent,
                                         int allowedLocations, bool showThumbnailChoice, QString *folder,
                                         QString *name, QString *description, QString *imagePath,
                                         bool *useScreenshot = nullptr);

    // The groups chooser; tests install their own (true when accepted).
    typedef bool (*GroupsChooser)(QWidget *parent, const QString &title, const QStringList &groups,
                                  QSet<QString> *selected);
    static void setGroupsChooser(GroupsChooser chooser);
    // Shows a warning (parent, title, text); tests install their own.
    typedef void (*WarningSink)(QWidget *parent, const QString &title, const QString &text);
    static void setWarningSink(WarningSink sink);

public slots:
    void accept() override;
    void reject() override;

private slots:
    void enableOkBtn();
    void setImage(int state);
    void imageFromFile(bool checked);
    void openFileInputDialog();
    void templatesFilterRequested();

private:
    QString m_fileKind;
    PdmfmFileManager *m_fileManager;
    PdmfmAppFolders *m_appFolders;
    QString m_templateName;
    QString m_folder;
    QString m_filePath;
    QString m_description;
    QString m_imagePath;
    bool m_useScreenshot = false;
    QSet<QString> m_selectedGroups;
    QSet<QString> m_allGroups;
};

#endif
