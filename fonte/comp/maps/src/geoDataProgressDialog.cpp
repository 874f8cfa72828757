/*
 * Shows a cancellable modal progress dialog between start() and stop(), with progress() called in
 * between to move the bar and ask whether to go on.
 */
#include "geoDataProgressDialog.h"

#include "callStack.h"
#include "luaEventSwitch.h"

#include <QCoreApplication>
#include <QProgressDialog>

GeoDataProgressDialog::GeoDataProgressDialog() = default;

GeoDataProgressDialog::~GeoDataProgressDialog() = default;

void GeoDataProgressDialog::start(const QString &label)
{
    CALL_STACK_SCOPE("GeoDataProgressDialog::start");
    m_dialog.reset();
    // With no dialog, progress() keeps returning true, so the work runs without a way to cancel.
    if (!luaAllowEventProcessing())
        return;
    m_dialog = std::make_unique<QProgressDialog>(label, QCoreApplication::translate("GeoDataProgressDialog", "Cancelar"),
                                                 0, 1000);
    m_dialog->setWindowModality(Qt::ApplicationModal);
    m_dialog->setMinimumDuration(m_minimumDuration);
    // Otherwise reaching 1000 would reset and hide the dialog before stop().
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->setValue(0);
}

// False means cancelled; a fraction of 0.2537 sets the bar to 253.
bool GeoDataProgressDialog::progress(double fraction)
{
    if (!m_dialog)
        return true;
    // A modal dialog's progress processes events: not while a display paints.
    if (luaAllowEventProcessing())
        m_dialog->setValue(qBound(0, int(fraction * 1000), 1000));
    return !m_dialog->wasCanceled();
}

void GeoDataProgressDialog::stop()
{
    m_dialog.reset();
}
