#ifndef BMIMAPRECORDFIXTURE_H
#define BMIMAPRECORDFIXTURE_H

#include "bmiMapConfigRecord.h"

// A temperature map at the base of L1 at 4 Myr over the models A, B and C, on a 20 x 21 grid.
inline BmiMapConfigRecord bmiTestMapRecord(const PdmSharedProject &project, const QString &name)
{
    BmiMapConfigSet c(project);
    c.data().name = name;
    c.data().dataType = 1;
    c.data().outputFormat = 3;
    c.data().boundingBoxKind = 1;
    c.data().rows = 20;
    c.data().columns = 21;
    c.setVerticalLocation(2);
    c.setModelNames({"A", "B", "C"});
    c.setLayerName("L1");
    c.setAge(4);
    return BmiMapConfigRecord(c, -1);
}

#endif
