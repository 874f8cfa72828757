#ifndef PDMMARKERCREATIONDLG_H
#define PDMMARKERCREATIONDLG_H

#include "pdmguiExport.h"

#include <QDialog>
#include <QPointer>
#include <QString>

class PdmMarkerManagerBase;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Criar marcador" / "Criar camada": a name and a type for a new marker or layer, checked by the
// catalogue in okRequested() (refusals in an "Erro" warning, the dialog stays open). For layers
// the box "Marcadores automáticos" shows, its state kept in the user's settings.
class PDMGUI_EXPORT PdmMarkerCreationDlg : public QDialog
{
    Q_OBJECT

public:
    PdmMarkerCreationDlg(const QString &title, PdmMarkerManagerBase *manager, const QString &initialType,
                         QWidget *parent = nullptr);
    ~PdmMarkerCreationDlg() override;

    // Trimmed.
    QString name() const;
    QString type() const;
    // The settings key of the box.
    static QString autoMarkerKey();

    QLabel *label = nullptr;
    QLineEdit *nameLed = nullptr;
    QLabel *label_2 = nullptr;
    QComboBox *typeCmb = nullptr;
    QCheckBox *autoMarkerChk = nullptr;
    QLabel *label_4 = nullptr;
    QPushButton *okBtn = nullptr;
    QPushButton *cancelBtn = nullptr;

private slots:
    void okRequested();
    void changeAutoMarker(bool autoMarker);

private:
    QPointer<PdmMarkerManagerBase> m_manager;
    QString m_settingsKey;
};

#endif
