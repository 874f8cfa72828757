#ifndef PDMVSTYLECURVESTYLE_H
#define PDMVSTYLECURVESTYLE_H

#include "pdmvExport.h"

#include "pdmStyleObject.h"
#include "platformOwnedPtr.h"

#include <QMap>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

#include <memory>

class PdmvStyleManager;
class PdmvTrack;
class SgAxe;
class SgBrush;
class SgFont;
class SgPen;
class SgSeries;

// The style of one curve in one track of a well-log display: the curve's style object under the
// display's key and the track's id, which keeps the curve's line series (one per dimension) in
// step with every change of the style, of the curve's unit and of its name.
class PDMV_EXPORT PdmvStyleCurveStyle : public PdmStyleObject<PdmCurve>
{
    Q_OBJECT

public:
    typedef QSharedPointer<PdmvTrack> SharedTrack;

    PdmvStyleCurveStyle(PdmvStyleManager *manager, const PdmSharedCurve &curve, const QString &displayKey,
                        const QString &bindingKey, int dimensions);
    ~PdmvStyleCurveStyle() override;

    // The log track whose id is the binding key, among those of the curve's own well in a
    // multi-well display; null when there is none.
    SharedTrack track();
    // The series of the dimension on the track's value axes; null (axe index -1) when none.
    SgSeries *series(int dimension, const SharedTrack &track = SharedTrack(), int *axeIndex = nullptr);
    // The script's pen becomes the display default of the line pen; the values are stored at
    // the display level, for valuesDimension (a template entry's own dimension; 0 otherwise).
    void applyInitialStyle(int dimension, const QMap<int, QVariant> &values, int valuesDimension = 0);
    // What the dimension's axis shows of its own when the binding comes after the display was
    // built from a state or a template that set it (fixed limits, a backup axis) becomes this
    // display's values where the display holds none, so that the binding's first update keeps it
    // (the automatic mode of a semantic would give the scale automatic steps again, a missing
    // backup flag would take the backup axis away). Tells nothing.
    void keepShownAxe(int dimension);

    // The stored forms of toolkit values; a null value clears the attribute(s) at the display level.
    void setLinePen(const SgPen *pen, int dimension);
    void setMarkPen(const SgPen *pen, int dimension);
    void setMarkBrush(const SgBrush *brush, int dimension);
    void setTextFont(const SgFont *font, int dimension);
    // The display-level value of the attribute, or its removal for an invalid value.
    void setDisplayValue(PdmStyle::Style attribute, const QVariant &value, int dimension);

    PdmvStyleManager *manager() const { return m_manager; }
    // The working copies of the last applied values; null before their first update.
    const SgPen *linePen() const { return m_linePen.get(); }
    const SgPen *markPen() const { return m_markPen.get(); }
    const SgBrush *markBrush() const { return m_markBrush.get(); }
    const SgFont *textFont() const { return m_textFont.get(); }

    // Every attribute of the first dimensions applied, attribute by attribute, as updateStyle
    // would: the series is looked for once, and again after an update that may move it.
    void updateAllStyles(int dimensions);

public slots:
    void updateStyle(PdmStyle::Style attribute, int dimension);

private slots:
    void checkCurveUnit();
    void updateName();

private:
    // Where a dimension's series is drawn, as updateStyle looks for it.
    struct Shown
    {
        SharedTrack track;
        SgSeries *series = nullptr;
        int axeIndex = -1;
        SgAxe *axe = nullptr;
    };
    Shown shown(int dimension);
    void applyStyle(PdmStyle::Style attribute, int dimension, const Shown &where);
    void setPen(PdmStyle::Style attribute, const SgPen *pen, int dimension);
    void updatePen(PdmStyle::Style attribute, int dimension, SgSeries *series);
    void updateLimits(int dimension, SgSeries *series, const SharedTrack &track, int axeIndex);
    void updateClassification(int dimension, SgSeries *series);
    void updateFont(int dimension);
    void updateWorkUnit(int dimension, SgSeries *series, const SharedTrack &track, int axeIndex);
    void refreshDisplay();

    PdmvStyleManager *m_manager;
    OwnedPtr<SgPen> m_linePen;
    OwnedPtr<SgPen> m_markPen;
    OwnedPtr<SgBrush> m_markBrush;
    OwnedPtr<SgFont> m_textFont;
    QMap<QString, SharedTrack> m_tracks;
};

#endif
