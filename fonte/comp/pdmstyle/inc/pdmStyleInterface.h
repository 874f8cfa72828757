#ifndef PDMSTYLEINTERFACE_H
#define PDMSTYLEINTERFACE_H

#include "pdmstyleExport.h"

#include "pdmStyle.h"

#include <QVariant>

// What a reader needs of a style without knowing the kind of its object.
class PDMSTYLE_EXPORT PdmStyleInterface
{
public:
    virtual ~PdmStyleInterface();

    // The resolved value of the attribute at the dimension; level, when given, receives the
    // level it came from (0 to 4).
    virtual QVariant indexedAttributeValue(PdmStyle::Style attribute, int *level = nullptr,
                                           int dimension = 0) = 0;
    virtual void setIndexedAttributeValue(PdmStyle::Style attribute, const QVariant &value,
                                          PdmStyle::Level level, int dimension) = 0;
    virtual void removeIndexedAttributeValue(PdmStyle::Style attribute, PdmStyle::Level level,
                                             int dimension) = 0;
    // Writes the unsaved context values (and with withDefaults the context defaults) into the
    // object's attribute groups.
    virtual void saveStyle(bool withDefaults) = 0;
    virtual int dimensionCount() const = 0;
};

#endif
