#ifndef DISPLAYORG_H
#define DISPLAYORG_H

#include "displayorgExport.h"

#include "displayOrgKindRegistry.h"

// The display organiser as the main window reaches it. The displays themselves are not built
// yet: pages of any display type show what they will hold.

#include <QDockWidget>
#include <functional>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTabWidget>
#include <QVariantList>
#include <QVariantMap>

class DisplayOrgClipboardManager;
class QAction;
class QToolBar;
class QWidget;

// A page of displays in the tab widget.
class DISPLAYORG_EXPORT DisplayOrgPage : public QWidget
{
    Q_OBJECT

public:
    explicit DisplayOrgPage(QWidget *parent = nullptr);
};

// One display on a page, with its viewer widget.
class DISPLAYORG_EXPORT DisplayOrgDisplay : public QObject
{
    Q_OBJECT

public:
    explicit DisplayOrgDisplay(QObject *parent = nullptr);
    QWidget *widget() const;

private:
    QPointer<QWidget> m_widget;
};

// A page taken out of the tab widget into a window of its own.
class DISPLAYORG_EXPORT DisplayOrgFloatDlg : public QWidget
{
    Q_OBJECT

public:
    explicit DisplayOrgFloatDlg(QWidget *parent = nullptr);
};

class DISPLAYORG_EXPORT DisplayOrgManager : public QObject
{
    Q_OBJECT

public:
    explicit DisplayOrgManager(QObject *parent = nullptr);
    ~DisplayOrgManager() override;

    void setupClipboard(QAction *cut, QAction *copy, QAction *paste);
    // Null before setupClipboard.
    DisplayOrgClipboardManager *clipboardManager() const;
    // Reads the page templates; true when every file that exists was read.
    bool loadTemplates(const QStringList &files, QString &message);
    QStringList templateFiles() const;
    // The display kinds the template files declare, in file order.
    DisplayOrgKindRegistry *kindRegistry();
    QToolBar *pageToolBar(QWidget *parent);
    bool canCloseAllPages();
    bool canSaveAllPages();
    void closeAllPages();
    void setToolBarsEnabled(bool enabled);
    void setTab(QTabWidget *tab);
    QTabWidget *tab() const;

public slots:
    void selectDisplay(QWidget *widget);

signals:
    void newFloatDialog(DisplayOrgFloatDlg *dlg);
    void displayWidgetUpdated(DisplayOrgPage *page, DisplayOrgDisplay *display);

private:
    QPointer<QTabWidget> m_tab;
    QPointer<QToolBar> m_pageToolBar;
    DisplayOrgClipboardManager *m_clipboardManager = nullptr;
    QStringList m_templateFiles;
    DisplayOrgKindRegistry m_kindRegistry;
};

class DISPLAYORG_EXPORT DisplayOrgTab : public QTabWidget
{
    Q_OBJECT

public:
    explicit DisplayOrgTab(DisplayOrgManager *manager, QWidget *parent = nullptr);

    // The picture of the page shown while no project is open.
    void setAboutPixmap(const QPixmap &pixmap);
    // The page's display type, kept on the page widget.
    static QString displayType(QWidget *page);
    DisplayOrgManager *manager() const;

public slots:
    void addDisplayTab(const QString &displayType, const QVariantList &data, const QString &title,
                       bool floating);
    void setActionsEnabled(bool enabled);

signals:
    void toolBarChanged(QToolBar *toolbar);
    void menuChanged(QMenu *newMenu);
    void statusChanged(DisplayOrgPage *displayPage);

private:
    DisplayOrgManager *m_manager;
    QPixmap m_aboutPixmap;
};

class DISPLAYORG_EXPORT DisplayOrgTypesDock : public QDockWidget
{
    Q_OBJECT

public:
    explicit DisplayOrgTypesDock(DisplayOrgManager *manager, QWidget *parent = nullptr);
};

// Keeps the project's display state (pages and the window's layout) in "projectState.dat" of
// the project's folder between sessions.
class DISPLAYORG_EXPORT SavedViewsManager : public QObject
{
    Q_OBJECT

public:
    using WindowStateReader = std::function<QVariantMap()>;
    using WindowStateWriter = std::function<void(const QVariantMap &)>;

    SavedViewsManager(DisplayOrgManager *manager, bool loadSavedState, bool clearSavedState,
                      QObject *parent = nullptr);

    // The window whose layout goes into the state and comes back from it.
    void setWindowState(const WindowStateReader &reader, const WindowStateWriter &writer);
    // project: null when none; stateFolder: where the project keeps its state file.
    bool setProject(QObject *project, const QString &stateFolder, QString &error);
    bool setProject(QObject *project, QString &error);
    // False without a text when loading of saved state is off or there is nothing to restore.
    bool restoreProjectState(QString &error);
    bool loadSavedState() const;
    bool clearSavedState() const;
    QString stateFile() const;

public slots:
    void saveProjectState();

private:
    DisplayOrgManager *m_manager;
    QPointer<QObject> m_project;
    QString m_stateFolder;
    bool m_loadSavedState;
    bool m_clearSavedState;
    WindowStateReader m_readWindow;
    WindowStateWriter m_writeWindow;
};

class DISPLAYORG_EXPORT SavedViewsDock : public QDockWidget
{
    Q_OBJECT

public:
    explicit SavedViewsDock(SavedViewsManager *manager, QWidget *parent = nullptr);
    void setProject(QObject *project);
};

// Says that a part of the window is still to come, in the user's language.
DISPLAYORG_EXPORT QWidget *displayOrgPlaceholder(const QString &what, QWidget *parent);

#endif
