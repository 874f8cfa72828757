#ifndef PDMVMULTIWELLTEMPLATEWRITER_H
#define PDMVMULTIWELLTEMPLATEWRITER_H

#include "pdmvExport.h"
#include "pdmvTemplateWriter.h"

class PdmvMultiWellDisplay;
class QTextStream;

// The template of a multi-well display: the frame of PdmvTemplateWriter around the display
// fields and the tracks of one well, the base well, which the caller chose beforehand.
class PDMV_EXPORT PdmvMultiWellTemplateWriter
{
public:
    // A base well outside the display writes an empty track table.
    static void write(PdmvMultiWellDisplay *display, int baseWell, QTextStream &out,
                      const PdmvTemplateWriter::Header &header);
};

#endif
