#ifndef IMPORTCURVEBASE_H
#define IMPORTCURVEBASE_H

#include "importExport.h"
#include "pdm.h"

#include <QString>

class PdmSemanticManager;
class QVariant;

// A value standing for a curve of the kind: 1 the integer 10, 2 today's date, else "---".
IMPORT_EXPORT QVariant sampleValueOfType(int type);

// An importable curve of a reader: name, type, unit and the semantic the user or the catalogue
// gave it. Type: 1 number, 2 date and time, 0 text.
class IMPORT_EXPORT ImportCurveBase
{
public:
    ImportCurveBase() = default;
    ImportCurveBase(const ImportCurveBase &) = default;
    ImportCurveBase &operator=(const ImportCurveBase &) = default;
    virtual ~ImportCurveBase();

    virtual QString getName() const = 0;
    virtual int getType() const = 0;
    virtual QString getUnit() const = 0;
    virtual void setUnit(const QString &unit) = 0;

    PdmSharedSemantic semantic() const;
    void setSemantic(const PdmSharedSemantic &semantic);

    // Whether the semantic's data type takes a value of this curve's type and its default unit
    // takes this curve's unit; a null semantic never fits.
    bool checkCompatibility(const PdmSharedSemantic &semantic) const;
    // Gives the curve the one semantic whose mnemonics match its name, with the unit the
    // catalogue adjusts; nothing changes when no single semantic matches.
    void associateAutoSemantic(bool fillUnit, PdmSemanticManager *catalogue);

private:
    PdmSharedSemantic m_semantic;
};

#endif
