#ifndef PDMVLOGCOLUMNCONFIGURATIONDLG_H
#define PDMVLOGCOLUMNCONFIGURATIONDLG_H

#include "pdmvExport.h"

#include "pdm.h"
#include "pdmvCurveDim.h"

#include <QDialog>
#include <QList>

class PdmvLogTrack;
class PdmvMultiWellDisplay;
class PdmvWellDisplay;
class QListWidget;
class QPushButton;

// The logs of one log track: the well's curves that a log track can draw on one side, the
// track's logs on the other. Every button changes the track at once and signals.
class PDMV_EXPORT PdmvLogColumnConfigurationDlg : public QDialog
{
    Q_OBJECT

public:
    PdmvLogColumnConfigurationDlg(PdmvWellDisplay *display, PdmvLogTrack *track, QWidget *parent = nullptr);
    // A log track of one well (its position in the display) of a multi-well display.
    PdmvLogColumnConfigurationDlg(PdmvMultiWellDisplay *display, int well, PdmvLogTrack *track,
                                  QWidget *parent = nullptr);
    ~PdmvLogColumnConfigurationDlg() override;

    QListWidget *availableList() const;
    QListWidget *trackList() const;

signals:
    void graphChanged();

public slots:
    // The selected available rows (one per dimension of a multiple curve) become logs of the
    // track; a curve the track refuses is named in one warning.
    void addSelected();
    void removeSelected();
    void moveUp();
    void moveDown();

private:
    // Without a well, the display's own curves are offered.
    PdmvLogColumnConfigurationDlg(const PdmSharedWell &well, const QList<PdmSharedCurve> &displayCurves,
                                  PdmvLogTrack *track, QWidget *parent);
    void fillLists();
    void moveSelected(int offset);

    PdmvLogTrack *m_track;
    QListWidget *m_available;
    QListWidget *m_logs;
    QList<PdmvCurveDim> m_candidates;
    QList<PdmvCurveDim> m_shown;
};

#endif
