#ifndef DISPLAYORGTYPESDOCK_H
#define DISPLAYORGTYPESDOCK_H

#include "displayorgExport.h"

#include <QDockWidget>

class DisplayOrgManager;

class DISPLAYORG_EXPORT DisplayOrgTypesDock : public QDockWidget
{
    Q_OBJECT

public:
    explicit DisplayOrgTypesDock(DisplayOrgManager *manager, QWidget *parent = nullptr);
};

#endif
