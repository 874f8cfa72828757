#ifndef DISPLAYVIEWERMODELINGPLOTVISIBLECURVESDLG_H
#define DISPLAYVIEWERMODELINGPLOTVISIBLECURVESDLG_H

#include "bmiviewerExport.h"

#include <QDialog>
#include <QMap>
#include <QString>

#include <memory>

namespace Ui {
class DisplayViewerModelingPlotVisibleCurvesDlg;
}

// Which curves of a basin-modelling plot are shown: one row per curve name (in name order)
// with a check box; the map changes only on Ok.
class BMIVIEWER_EXPORT DisplayViewerModelingPlotVisibleCurvesDlg : public QDialog
{
    Q_OBJECT

public:
    DisplayViewerModelingPlotVisibleCurvesDlg(const QMap<QString, bool> &statusMap, QWidget *parent = nullptr,
                                              Qt::WindowFlags flags = Qt::WindowFlags());
    ~DisplayViewerModelingPlotVisibleCurvesDlg() override;

    QMap<QString, bool> statusMap() const { return m_statusMap; }

private slots:
    void cellWasClicked(int row, int column);
    void okRequested();

private:
    std::unique_ptr<Ui::DisplayViewerModelingPlotVisibleCurvesDlg> m_ui;
    QMap<QString, bool> m_statusMap;
};

#endif
