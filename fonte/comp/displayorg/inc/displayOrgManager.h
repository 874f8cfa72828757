#ifndef DISPLAYORGMANAGER_H
#define DISPLAYORGMANAGER_H

#include "displayorgExport.h"

#include "displayOrgRegistry.h"

#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class DisplayOrgClipboardManager;
class DisplayOrgDisplay;
class DisplayOrgEventManager;
class DisplayOrgFloatDlg;
class DisplayOrgPage;
class DisplayOrgPrompter;
class DisplayOrgTab;
class DisplayOrgTemplateInterface;
class DisplayOrgTypeInterface;
class QAction;
class QToolBar;
class QWidget;

// Holds the display area together: the registry, every page (in the tab or floating), the ten
// organiser actions and their tool bars, and the one selected display.
class DISPLAYORG_EXPORT DisplayOrgManager : public QObject
{
    Q_OBJECT

public:
    // Rows of the organiser action table.
    enum ActionRow {
        ChooseTemplateAction,
        ChooseDisplayTypeAction,
        SplitLeftAction,
        SplitRightAction,
        SplitUpAction,
        SplitDownAction,
        RemoveAction,
        FloatAction,
        DragModeAction,
        SaveLayoutAction,
        ActionRowCount
    };

    explicit DisplayOrgManager(QObject *parent = nullptr);
    ~DisplayOrgManager() override;

    void setupClipboard(QAction *cut, QAction *copy, QAction *paste);
    // Null before setupClipboard.
    DisplayOrgClipboardManager *clipboardManager() const;
    // Not owned; null answers nothing (warnings dropped, questions yes, choices cancelled).
    void setPrompter(DisplayOrgPrompter *prompter);
    DisplayOrgPrompter *prompter() const;
    // The one widget from which data items may be dropped on displays (the project tree).
    void setDataDragSource(QObject *source);
    QObject *dataDragSource() const;

    void setTab(DisplayOrgTab *tab);
    DisplayOrgTab *tab() const;
    void registerType(const QString &className, DisplayOrgTypeInterface *kind);
    void registerTemplateInterface(const QString &className, DisplayOrgTemplateInterface *templateClass);
    // Registers the default kind first, then reads the files.
    bool loadTemplates(const QStringList &files, QString &message);
    DisplayOrgRegistry *registry();

    virtual DisplayOrgPage *createPage(DisplayOrgTab *tab, QWidget *parent, Qt::WindowFlags flags = Qt::WindowFlags());
    void registerPage(DisplayOrgPage *page, DisplayOrgTab *tab);
    void floatDialogCreated(DisplayOrgFloatDlg *dlg);
    void floatDialogClosed(DisplayOrgFloatDlg *dlg);
    QToolBar *floatToolBar(DisplayOrgPage *page, QWidget *window);
    QToolBar *tabToolBar(DisplayOrgTab *tab);
    QAction *createAction(int row, QObject *target, QObject *parent);
    QToolBar *createToolBar(QObject *target, QObject *parent);
    bool isFloating(DisplayOrgPage *page) const;
    void bringPageToFront(DisplayOrgPage *page);
    QList<DisplayOrgPage *> pages() const;
    DisplayOrgPage *selectedPage() const;
    DisplayOrgDisplay *selectedDisplay() const;
    QWidget *selectedDisplayWidget() const;
    void updateActions(bool enable);
    void setActionsEnabled(bool enable);
    bool actionsEnabled() const;
    void closeAll();
    bool canCloseAllPages();
    bool canSaveAllPages();
    // The layout state of every page: tab pages first, in tab order, then the floating ones.
    QVariantMap saveState() const;
    // One page as page 1, floating or not, without its window's geometry.
    QVariantMap savePageState(DisplayOrgPage *page) const;
    // Adds the pages of a state to the display area; error is always written (empty on full
    // success, the failed pages' messages when some came back).
    bool restoreState(const QVariantMap &state, QString *error, const QString &displayName = QString());
    DisplayOrgEventManager *eventManager() const;

    // A picture of the page without the selection border; -1 keeps the page's size.
    QPixmap pagePixmap(DisplayOrgPage *page, int width = -1, int height = -1, bool frame = false);

public slots:
    void selectDisplay(QWidget *widget);

signals:
    void newFloatDialog(DisplayOrgFloatDlg *dlg);
    void newDisplayCreated(DisplayOrgPage *page);
    void displaySelected(DisplayOrgDisplay *display);
    void displayWidgetUpdated(DisplayOrgPage *page, DisplayOrgDisplay *display);
    void savePageRequested(DisplayOrgPage *page);
    void pageOnClosing(const QString &displayName);
    void displayNameChanged(const QString &oldName, const QString &newName, DisplayOrgPage *page);
    void displayPageChanged(const QString &displayName);

private slots:
    void displayPageDestroyed(QObject *object);
    void tabDestroyed(QObject *object);
    void selectedDisplayChanged(DisplayOrgDisplay *display, bool selected);
    void chooseTemplateStub();
    void chooseDisplayTypeStub();
    void splitSelectedDisplayLeftStub();
    void splitSelectedDisplayRightStub();
    void splitSelectedDisplayUpStub();
    void splitSelectedDisplayDownStub();
    void removeSelectedDisplayStub();
    void floatSelectedDisplayStub();
    void setDragModeStub(bool mode);
    void saveLayout();

private:
    struct PageEntry
    {
        QPointer<DisplayOrgFloatDlg> floatingWindow;
        QPointer<DisplayOrgTab> tab;
        QPointer<QToolBar> toolBar;
    };

    DisplayOrgPage *actionTarget() const;

    DisplayOrgRegistry m_registry;
    DisplayOrgClipboardManager *m_clipboardManager = nullptr;
    DisplayOrgEventManager *m_eventManager = nullptr;
    QMap<QObject *, PageEntry> m_pages;
    QMap<QObject *, QPointer<QToolBar>> m_tabToolBars;
    // Held as a plain object: it is compared while the page is being destroyed.
    QPointer<QObject> m_selectedPage;
    QPointer<DisplayOrgDisplay> m_selectedDisplay;
    QPointer<DisplayOrgTab> m_tab;
    DisplayOrgPrompter *m_prompter = nullptr;
    QPointer<QObject> m_dataDragSource;
    bool m_actionsEnabled = true;
};

#endif
