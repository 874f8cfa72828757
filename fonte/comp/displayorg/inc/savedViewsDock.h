#ifndef SAVEDVIEWSDOCK_H
#define SAVEDVIEWSDOCK_H

#include "displayorgExport.h"

#include <QDockWidget>

class QObject;
class SavedViewsManager;

class DISPLAYORG_EXPORT SavedViewsDock : public QDockWidget
{
    Q_OBJECT

public:
    explicit SavedViewsDock(SavedViewsManager *manager, QWidget *parent = nullptr);
    void setProject(QObject *project);
};

#endif
