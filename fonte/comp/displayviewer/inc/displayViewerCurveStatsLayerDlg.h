#ifndef DISPLAYVIEWERCURVESTATSLAYERDLG_H
#define DISPLAYVIEWERCURVESTATSLAYERDLG_H

#include "displayviewerExport.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QListWidget;

// "Seleção de camadas": the layers over which the statistics settings dialog replicates the
// selected curves. Layers without depths in every selected well are shown in red and can still
// be chosen.
class DISPLAYVIEWER_EXPORT DisplayViewerCurveStatsLayerDlg : public QDialog
{
    Q_OBJECT

public:
    DisplayViewerCurveStatsLayerDlg(const QStringList &names, const QStringList &keys, const QList<bool> &hasDepths,
                                    QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // The keys of the selected rows, in selection order.
    QStringList selectedLayers() const;
    QListWidget *layerList() const { return m_list; }

private slots:
    void okRequested();

private:
    QListWidget *m_list = nullptr;
};

#endif
