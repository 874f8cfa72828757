#ifndef PDMVSTYLEINDEXSTYLE_H
#define PDMVSTYLEINDEXSTYLE_H

#include "pdmvExport.h"

#include "pdmStyleObject.h"
#include "pdmWell.h"
#include "unit.h"

#include <QMap>
#include <QString>
#include <QVariant>

class PdmvMultiWellDisplay;
class PdmvStyleManager;
class PdmvWellDisplay;

// The style of one index in one well-log display (binding key "TRACK_INDEX"): its work unit,
// work datum and vertical-depth flag drive every source on the display's index axis, the limits
// of the images of the image tracks and the depth tracks' titles. It follows the index's own
// unit too: a unit the display cannot show takes the index's curves out of the display.
class PDMV_EXPORT PdmvStyleIndexStyle : public PdmStyleObject<PdmIndex>
{
    Q_OBJECT

public:
    PdmvStyleIndexStyle(PdmvStyleManager *manager, const PdmSharedIndex &index, const QString &displayKey,
                        const QString &bindingKey);
    ~PdmvStyleIndexStyle() override;

    void applyValues(const QMap<int, QVariant> &values);

    QString workUnitText(bool *found);
    void setWorkUnit(const QString &text);
    void clearWorkUnit();
    PdmDepthVisualizationMode workDatum(bool *found);
    void setWorkDatum(const PdmDepthVisualizationMode &datum);

    PdmvStyleManager *manager() const { return m_manager; }
    // Out of its manager: every slot does nothing from now on.
    void detach() { m_manager = nullptr; }

public slots:
    void updateStyle(PdmStyle::Style attribute, bool firstTime);
    void updateStyle(PdmStyle::Style attribute);
    void firstIndexUpdate();

private slots:
    void checkIndexUnit();
    void updateAllDataSrc();

private:
    void applyToIndexAxis(int attribute, const PdmDepthVisualizationMode &datum, const Unit &unit, bool unitFound,
                          bool datumFound);
    void updateImageLimits(const Unit &unit, const PdmDepthVisualizationMode &datum);
    void announce(const Unit &unitBefore, const PdmDepthVisualizationMode &datumBefore);

    PdmvStyleManager *m_manager;
    PdmvWellDisplay *m_wellDisplay;
    PdmvMultiWellDisplay *m_multiWellDisplay;
};

#endif
