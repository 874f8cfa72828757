#ifndef DISPLAYORGTAB_H
#define DISPLAYORGTAB_H

#include "displayorgExport.h"

#include <QList>
#include <QTabWidget>
#include <QVariantList>

class DisplayOrgManager;
class DisplayOrgPage;
class QAction;
class QMenu;
class QToolBar;

// The tab widget of pages in the centre of the main window.
class DISPLAYORG_EXPORT DisplayOrgTab : public QTabWidget
{
    Q_OBJECT

public:
    enum ActionKind { AddAction, CloseAction, FloatAction, RenameAction, UnfloatAction };

    explicit DisplayOrgTab(DisplayOrgManager *manager, QWidget *parent = nullptr);

    DisplayOrgManager *manager() const;
    // Kinds 0 to 3 are made once; kind 4 anew on every call.
    QAction *action(int kind);
    DisplayOrgPage *addPage(QWidget *container, DisplayOrgPage *page, const QString &title, bool fixed,
                            const QString &tip, bool select);
    DisplayOrgPage *currentPage() const;
    DisplayOrgPage *pageAt(int index) const;
    void showPage(DisplayOrgPage *page);
    void updateActions();
    void closeAllPages();
    // The display type a page was opened with (empty for a template page).
    static QString displayType(QWidget *container);

public slots:
    DisplayOrgPage *addDisplayTab(int templateId, const QList<QVariantList> &data = QList<QVariantList>(),
                                  const QString &title = QString(), bool fixed = false);
    DisplayOrgPage *addDisplayTab(const QString &displayType, const QVariantList &data,
                                  const QString &title = QString(), bool fixed = false);
    void setActionsEnabled(bool enabled);

signals:
    void toolBarChanged(QToolBar *bar);
    void menuChanged(QMenu *menu);
    void statusChanged(DisplayOrgPage *page);

private slots:
    void addDisplayTab();
    void closeCurrentTab();
    void closeTab(int index);
    void floatCurrentTab();
    void renameCurrentTab();
    void unfloatWindow();
    void currentTabChanged(int index);
    void showTabMenu(const QPoint &pos);
    void displayTitleChanged(const QString &title);
    void displayTipChanged(const QString &tip);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void updateFirstCloseButton();
    void setCloseButtonVisible(int index, bool visible);
    int indexOfPage(QObject *page) const;

    DisplayOrgManager *m_manager;
    QList<QAction *> m_actions;
    bool m_actionsEnabled = true;
};

#endif
