#ifndef COUNTEDSEMANTIC_H
#define COUNTEDSEMANTIC_H

// A number semantic that tells how many connections its change signals have: those of its own
// changes (objectChanged) and those of its free attributes, which styles follow.

#include "pdmSemantic.h"

#include <QString>

class CountedSemantic : public PdmSemantic
{
public:
    CountedSemantic(const QString &name, const QString &tag) : PdmSemantic(name, 2, tag, false, false, 1, PdmId()) {}
    int objectChangedReceivers() const { return receivers(SIGNAL(objectChanged())); }
    int attributeReceivers() const
    {
        return receivers(SIGNAL(objectAttributeAdded(QString, QVariant)))
               + receivers(SIGNAL(objectAttributeRemoved(QString))) + receivers(SIGNAL(objectAttributeCleared()));
    }
    int allReceivers() const { return objectChangedReceivers() + attributeReceivers(); }
};

#endif
