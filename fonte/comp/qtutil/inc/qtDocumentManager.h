#ifndef QTDOCUMENTMANAGER_H
#define QTDOCUMENTMANAGER_H

#include "qtutilExport.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QAction;
class QMenu;
class QWidget;

// The save-file dialog with a default suffix: a name typed without one gets "." + suffix (also
// where a platform dialog ignores the default). Empty means cancelled.
QTUTIL_EXPORT QString qtSaveFileName(QWidget *parent, const QString &caption, const QString &proposed,
                                     const QString &filter, QString *selectedFilter, const QString &suffix);

// Controls the one open document of a main window: the New, Open, Save, Save as and Close
// commands, the save question, the file dialogs and error boxes, the window title and the
// enabled actions, and a list of recent documents kept in the settings when a menu shows it.
// A subclass says what a document is through doNew, doOpen, doSave and doClose.
class QTUTIL_EXPORT QtDocumentManager : public QObject
{
    Q_OBJECT

public:
    enum ActionTypes {
        NewDocumentAction = 0,
        OpenDocumentAction = 1,
        SaveDocumentAction = 2,
        SaveDocumentAsAction = 3,
        CloseDocumentAction = 4
    };
    Q_ENUM(ActionTypes)

    // actions: New, Open, Save, Save as, Close (entries may be null); recentMenu may be null.
    QtDocumentManager(QWidget *window, const QList<QAction *> &actions, QMenu *recentMenu,
                      QObject *parent = nullptr);
    ~QtDocumentManager() override;

    // Builds the recent menu and opens fileName, or the last document when asked to.
    void start(const QString &fileName);
    // False when the user cancelled closing the current document.
    bool closeForExit();
    void setAutoLoad(bool autoLoad);
    QString currentFileName() const;
    bool isModified() const;
    bool isUntitled() const;
    QStringList history() const;

    static void setSettingsGroup(const QString &group);
    static QString settingsGroup();

signals:
    void eventFinnished(QtDocumentManager::ActionTypes action);

public slots:
    void setDocumentChanged();
    // Back to the saved state (undo to the stack's clean index).
    void setDocumentUnchanged();
    void clearHistoryList();

protected:
    virtual bool doNew(QString &fileName, QString &errorMessage) = 0;
    virtual bool doOpen(const QString &fileName, QString &errorMessage) = 0;
    virtual bool doSave(const QString &fileName, bool asNewFile, QString &errorMessage) = 0;
    virtual void doClose() = 0;
    virtual void actionFinished(QtDocumentManager::ActionTypes action);
    virtual bool canCloseDocument();
    virtual bool canSaveDocument();
    virtual bool skipSaveQuestion(const QString &fileName);
    virtual QString documentTypeName(bool capitalized);
    virtual QString defaultDocumentName();
    virtual QString fileFilter(bool forOpen);
    virtual QString defaultFileFilter(bool forOpen);
    virtual QString defaultOpenDir();
    virtual QString defaultSaveDir();
    // Added by the save dialog to a name typed without a suffix; empty adds nothing.
    virtual QString defaultSuffix();
    // The file dialogs; tests and subclasses may answer them otherwise. Empty means cancelled.
    virtual QString askSaveFileName(const QString &caption, const QString &proposed,
                                    const QString &filter, QString *selectedFilter);
    virtual QString askOpenFileName(const QString &caption, const QString &dir,
                                    const QString &filter, QString *selectedFilter);

    QWidget *window() const;
    void updateState(bool withRecentMenu);
    bool saveCurrent(bool askFirst, bool chooseName);
    bool openFile(const QString &fileName);
    bool closeCurrent();

protected slots:
    virtual void newDocument();
    virtual void openDocument();
    virtual void saveDocument();
    virtual void saveDocumentAs();
    virtual void closeDocument();
    virtual void openRecentDocument();

private:
    void updateRecentMenu();
    void createRecentMenu();
    void addToHistory();
    void openLastDocument();
    void loadSettings();
    void saveSettings();

    QWidget *m_window;
    QMenu *m_recentMenu;
    bool m_modified = false;
    QString m_currentFile;
    bool m_untitled = false;
    qint32 m_newNameCounter = 1;
    qint32 m_maxItems = 5;
    bool m_autoLoad = false;
    bool m_lastOpened = false;
    QList<QAction *> m_actions;
    QStringList m_history;
    QList<QAction *> m_recentActions;
};

#endif
