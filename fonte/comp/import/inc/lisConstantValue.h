#ifndef LISCONSTANTVALUE_H
#define LISCONSTANTVALUE_H

#include <QString>
#include <QVariant>

// A constant of a LIS logical file: its unit text and its value text.
struct LisConstantValue {
    QString unit;
    QVariant value;
};

#endif
