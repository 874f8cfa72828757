#include "qtTriCheckBox.h"

QtTriCheckBox::QtTriCheckBox(QWidget *parent) : QCheckBox(parent)
{
    setTristate(true);
}

void QtTriCheckBox::nextCheckState()
{
    // The checked flag toggles; the check state follows it (partial counts as checked).
    QAbstractButton::nextCheckState();
    QCheckBox::checkStateSet();
}
