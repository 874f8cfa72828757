#ifndef PDMVLITOTRACK_H
#define PDMVLITOTRACK_H

#include "pdmvTrack.h"

#include <functional>

class SglLitoArea;

// The wrapper of a lithology track: the well's lithology code curve (chosen by the user when
// the well has several) handed to the script as a lithology source.
class PDMV_EXPORT PdmvLitoTrack : public PdmvTrack
{
    Q_OBJECT

public:
    // Asks which of the candidates to show: true with the chosen curve's identity, false when
    // the user cancels.
    typedef std::function<bool(const QList<PdmSharedCurve> &candidates, PdmId *chosen)> CurveChooser;

    PdmvLitoTrack(PdmvDisplay *display, LuaRef *track);
    ~PdmvLitoTrack() override;

    void addData(PdmSharedWell well) override;
    void clearData() override;
    bool setLito(const PdmSharedNumericCurve &curve, QString &error);
    SglLitoArea *litoArea() const;
    // Clears the track when it shows the curve; whether it did.
    bool removeCurve(const PdmSharedCurve &curve);

    // The chooser asked when a well has several lithology curves; the lithology curve dialog
    // once pdmvgui is loaded. An empty one takes the first curve.
    static void setCurveChooser(const CurveChooser &chooser);
    static CurveChooser curveChooser();
};

#endif
