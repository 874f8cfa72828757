#ifndef DISPLAYORGPLACEHOLDER_H
#define DISPLAYORGPLACEHOLDER_H

#include "displayorgExport.h"

#include <QString>

class QWidget;

// Says that a part of the window is still to come, in the user's language.
DISPLAYORG_EXPORT QWidget *displayOrgPlaceholder(const QString &what, QWidget *parent);

#endif
