#ifndef PDMVCROSSPLOTTEMPLATE_H
#define PDMVCROSSPLOTTEMPLATE_H

#include "pdmvExport.h"

#include "pdm.h"
#include "unit.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class PdmSemanticManager;

// One axis of a chart template: its limits in its unit (second below first reverses the axis),
// its scale, whether the limits may be converted into another unit, and the semantic it shows.
struct PDMV_EXPORT PdmvCrossPlotTemplateAxis
{
    double first = 0;
    double second = 0;
    bool logScale = false;
    Unit unit;
    bool convertible = false;
    PdmSharedSemantic semantic;
};

// A published interpretation chart drawn behind a cross plot's points; id -1 is no template.
struct PDMV_EXPORT PdmvCrossPlotTemplate
{
    enum Category { Geochemistry = 1, Petrophysics = 2, Lithology = 4 };

    int id = -1;
    int categories = 0;
    int dataKind = 0;
    QString imagePath;
    QString iconPath;
    QString name;
    QString description;
    PdmvCrossPlotTemplateAxis xAxis;
    PdmvCrossPlotTemplateAxis yAxis;

    // The eight built-in templates, ids 0 to 7, with their semantics from the catalogue (null
    // for a tag it lacks, or without catalogue).
    static QList<std::shared_ptr<PdmvCrossPlotTemplate>> builtInTemplates(const PdmSemanticManager *catalogue);
    // "\n\nReferências:\n" and "- reference\n" each; empty for no reference.
    static QString referencesText(const QStringList &references);
    // One limit of one axis in the target unit; ok false when the axis's unit differs and its
    // limits may not be converted.
    double axisLimit(bool horizontal, bool first, const Unit &target, bool *ok) const;
};

#endif
