#ifndef PDMMARKERADDTYPEDLG_H
#define PDMMARKERADDTYPEDLG_H

#include "pdmguiExport.h"

#include <QDialog>
#include <QString>

class PdmMarkerManagerBase;
class QComboBox;
class QLabel;
class QPushButton;

// "Adicionar tipo": picks a type the catalogue knows, or a new one typed in; it only checks the
// name (refusals in an "Erro" warning, the dialog stays open) and creates nothing.
class PDMGUI_EXPORT PdmMarkerAddTypeDlg : public QDialog
{
    Q_OBJECT

public:
    PdmMarkerAddTypeDlg(PdmMarkerManagerBase *manager, QWidget *parent = nullptr);
    ~PdmMarkerAddTypeDlg() override;

    // The chosen type, trimmed.
    QString type() const;

    QLabel *label = nullptr;
    QLabel *label_2 = nullptr;
    QComboBox *typeCmb = nullptr;
    QLabel *label_4 = nullptr;
    QPushButton *okBtn = nullptr;
    QPushButton *cancelBtn = nullptr;

private slots:
    void okRequested();
};

#endif
