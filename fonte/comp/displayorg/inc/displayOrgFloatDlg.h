#ifndef DISPLAYORGFLOATDLG_H
#define DISPLAYORGFLOATDLG_H

#include "displayorgExport.h"

#include <QMainWindow>
#include <QPointer>

class DisplayOrgManager;
class DisplayOrgPage;
class QToolBar;

// A page in a window of its own.
class DISPLAYORG_EXPORT DisplayOrgFloatDlg : public QMainWindow
{
    Q_OBJECT

public:
    // Takes a page over.
    DisplayOrgFloatDlg(DisplayOrgManager *manager, DisplayOrgPage *page, QWidget *parent = nullptr);
    // Makes a page around one display widget.
    DisplayOrgFloatDlg(DisplayOrgManager *manager, QWidget *widget, const QString &name, int displayId,
                       QWidget *parent = nullptr);

    DisplayOrgPage *page() const;
    // The page leaves the window without a parent; the manager records it back in its tab.
    DisplayOrgPage *takePage();
    void addWindowToolBar(QToolBar *bar);

private slots:
    void pageTitleChanged(const QString &title);

private:
    void adoptPage(DisplayOrgPage *page);

    // Guarded: at the window's end the manager may go before the pages.
    QPointer<DisplayOrgManager> m_manager;
    QPointer<DisplayOrgPage> m_page;
};

#endif
