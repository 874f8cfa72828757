#ifndef QTTRICHECKBOX_H
#define QTTRICHECKBOX_H

#include "qtutilExport.h"

#include <QCheckBox>

// A three-state check box that a click only toggles between checked and unchecked; the
// partial state is set by the program (a check-all box over a mixed list).
class QTUTIL_EXPORT QtTriCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit QtTriCheckBox(QWidget *parent = nullptr);

protected:
    void nextCheckState() override;
};

#endif
