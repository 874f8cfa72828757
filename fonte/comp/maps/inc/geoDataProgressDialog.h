#ifndef GEODATAPROGRESSDIALOG_H
#define GEODATAPROGRESSDIALOG_H

#include "mapsExport.h"

#include "geoDataMapLoader.h"

#include <QString>

#include <memory>

class QProgressDialog;

// The long passes of a map load (colouring, warping, overviews) behind a modal progress dialog
// that appears only when the pass lasts, with "Cancelar", which cancels the load. A load that
// runs while a display paints (event processing switched off) shows no dialog and processes no
// event: a modal dialog's progress would dispatch paints from inside the paint.
class MAPS_EXPORT GeoDataProgressDialog : public GeoDataProgressSink
{
public:
    GeoDataProgressDialog();
    ~GeoDataProgressDialog() override;
    void start(const QString &label) override;
    bool progress(double fraction) override;
    void stop() override;
    // The dialog of the running pass (null when none is shown: the tests press its button).
    QProgressDialog *dialog() const { return m_dialog.get(); }
    // How long a pass runs before its dialog shows (500 ms); a test's 0 shows it at once, so that
    // its press does not race the speed of the machine's load.
    void setMinimumDuration(int milliseconds) { m_minimumDuration = milliseconds; }

private:
    std::unique_ptr<QProgressDialog> m_dialog;
    int m_minimumDuration = 500;
};

#endif
