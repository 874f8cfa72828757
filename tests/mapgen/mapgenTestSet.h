#ifndef MAPGENTESTSET_H
#define MAPGENTESTSET_H

#include "mapConfigSet.h"

// A map configuration over fixed sample lists.
class MapgenTestSet : public MapConfigSet
{
public:
    MapgenTestSet()
    {
        m_data.name = QStringLiteral("Topo");
        m_data.dataType = 8;
        m_data.outputFormat = 3;
        m_data.boundingBoxKind = 1;
        m_data.margin = 5;
        m_data.rows = 30;
        m_data.columns = 30;
        m_data.initMode = 3;
    }
    bool checkData(QString *message) const override
    {
        message->clear();
        return true;
    }
    void collectValues(QList<double> *x, QList<double> *y, QList<double> *values) const override
    {
        *x += xs;
        *y += ys;
        *values += vs;
    }
    void collectNamedValues(QList<double> *x, QList<double> *y, QList<double> *values,
                            QStringList *names) const override
    {
        collectValues(x, y, values);
        if (names)
            *names += ns;
    }
    void add(double x, double y, double v, const QString &name = QString())
    {
        xs.append(x);
        ys.append(y);
        vs.append(v);
        ns.append(name);
    }
    QList<double> xs, ys, vs;
    QStringList ns;
};

#endif
