#ifndef DISPLAYORGFLOATDLG_H
#define DISPLAYORGFLOATDLG_H

#include "displayorgExport.h"

#include <QMainWindow>
#include <QPointer>

class DisplayOrgManager;
class DisplayOrgPage;
class QCloseEvent;
class QLabel;
class QMenu;
class QMenuBar;
class QToolBar;

// A page in a window of its own: the page's organiser bar (hidden, on the right), the selected
// display's tool bar and menu, and the page's status strings in the status bar.
class DISPLAYORG_EXPORT DisplayOrgFloatDlg : public QMainWindow
{
    Q_OBJECT

public:
    // Takes a page over.
    DisplayOrgFloatDlg(DisplayOrgPage *page, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    // Makes a page around one display widget.
    DisplayOrgFloatDlg(DisplayOrgManager *manager, QWidget *widget, const QString &typeName, int displayId,
                       QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~DisplayOrgFloatDlg() override;

    DisplayOrgPage *page() const;
    // The page leaves the window without a parent; the manager records it back in its tab.
    DisplayOrgPage *takePage();
    void addWindowToolBar(QToolBar *bar);
    QMenu *viewMenu() const;
    QMenu *toolBarsMenu() const;
    QToolBar *organiserToolBar() const;
    QToolBar *displayToolBar() const;
    QLabel *warningIcon() const;
    QLabel *errorIcon() const;
    QLabel *datumLabel() const;
    QLabel *positionLabel() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void toolBarChanged(QToolBar *toolbar);
    void menuChanged(QMenu *menu);
    void statusChangedReceived();

private:
    void setup();

    QMenuBar *m_menuBar = nullptr;
    QMenu *m_viewMenu = nullptr;
    QMenu *m_toolBarsMenu = nullptr;
    // Guarded: at the window's end the manager may go before the pages.
    QPointer<DisplayOrgManager> m_manager;
    QPointer<DisplayOrgPage> m_page;
    QPointer<QToolBar> m_organiserToolBar;
    // The kind's; not owned.
    QPointer<QToolBar> m_displayToolBar;
    QPointer<QAction> m_displayMenuAction;
    QLabel *m_warningIcon = nullptr;
    QLabel *m_errorIcon = nullptr;
    QLabel *m_datumLabel = nullptr;
    QLabel *m_positionLabel = nullptr;
};

#endif
