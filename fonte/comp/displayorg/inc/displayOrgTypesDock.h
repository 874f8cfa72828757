#ifndef DISPLAYORGTYPESDOCK_H
#define DISPLAYORGTYPESDOCK_H

#include "displayorgExport.h"

#include <QDockWidget>

class DisplayOrgManager;
class DisplayOrgTypesList;
class QVBoxLayout;

// The display types the user may choose, as icons to drag onto the frames of a page.
class DISPLAYORG_EXPORT DisplayOrgTypesDock : public QDockWidget
{
    Q_OBJECT

public:
    explicit DisplayOrgTypesDock(DisplayOrgManager *manager, QWidget *parent = nullptr,
                                 Qt::WindowFlags flags = Qt::WindowFlags());

    DisplayOrgTypesList *typesList() const;

private:
    QWidget *m_dockWidgetContents;
    QVBoxLayout *m_verticalLayout;
    DisplayOrgTypesList *m_displayTypesLst;
};

#endif
