#ifndef DISPLAYVIEWERDUPSAMPLESTABLECONFIGDLG_H
#define DISPLAYVIEWERDUPSAMPLESTABLECONFIGDLG_H

#include "displayviewerExport.h"

#include <QDialog>

#include <memory>

namespace Ui {
class DisplayViewerDupSamplesTableConfigDlg;
}

// "Configurações da tabela de duplicatas": whether the difference columns show a percentage
// or an absolute value, and whether invalid samples take part.
class DISPLAYVIEWER_EXPORT DisplayViewerDupSamplesTableConfigDlg : public QDialog
{
    Q_OBJECT

public:
    DisplayViewerDupSamplesTableConfigDlg(bool absoluteDifference, bool useInvalidValues,
                                          QWidget *parent = nullptr,
                                          Qt::WindowFlags flags = Qt::WindowFlags());
    ~DisplayViewerDupSamplesTableConfigDlg() override;

    bool absoluteDifferenceChecked() const;
    bool useInvalidValuesChecked() const;

private:
    std::unique_ptr<Ui::DisplayViewerDupSamplesTableConfigDlg> m_ui;
};

#endif
