#ifndef PDMXUUNSETVECTOR_H
#define PDMXUUNSETVECTOR_H

#include <QVector>

// A vector of n doubles left unset, for a caller that writes every one (a zero fill first is
// one more pass over the memory).
inline QVector<double> pdmxuUnsetVector(qsizetype n)
{
    QArrayDataPointer<double> data(QTypedArrayData<double>::allocate(n), n);
    if (n > 0 && !data.data())
        qBadAlloc();
    return QVector<double>(std::move(data));
}

#endif
