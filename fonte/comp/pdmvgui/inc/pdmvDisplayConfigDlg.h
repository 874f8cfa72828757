#ifndef PDMVDISPLAYCONFIGDLG_H
#define PDMVDISPLAYCONFIGDLG_H

#include "pdmvguiExport.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class PdmvAxeMarkerList;
class PdmvAxeMarkerPage;
class PdmvDisplayConfigWgt;
class PdmvSgDisplaySet;
class QPushButton;

// "Configurar gráfico...": the chart configuration dialog. It owns the display sets it is given
// (the first is the one its pages edit), validates on "Ok" and "Aplicar", applies only what
// changed and then redraws the display once. Chart kinds add pages and override the two hooks.
class PDMVGUI_EXPORT PdmvDisplayConfigDlg : public QDialog
{
    Q_OBJECT

public:
    explicit PdmvDisplayConfigDlg(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~PdmvDisplayConfigDlg() override;

    void setup(const QList<PdmvSgDisplaySet *> &sets, const QStringList &tags, const QStringList &tagDescriptions,
               bool horInversion, bool verInversion, bool horLog, bool verLog);
    void addTab(QWidget *page, const QString &label);
    // False (and no page) when no chart provides the marker page.
    bool addMarkersTab(const QList<PdmvAxeMarkerList *> &lists, QObject *object, bool flag);

    PdmvDisplayConfigWgt *configWidget() const { return m_widget; }
    PdmvAxeMarkerPage *markerPage() const { return m_markerPage; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *applyButton() const { return m_apply; }
    QPushButton *cancelButton() const { return m_cancel; }
    bool isDataChanged() const { return m_changed; }

signals:
    void displayChanged();

public slots:
    virtual bool validateSettings();
    virtual void applyOwnSettings();
    void setDataChanged();
    void clearDataChanged();
    void okPressed();
    void applyPressed();
    void cancelPressed();

private:
    void apply();

    QList<PdmvSgDisplaySet *> m_sets;
    PdmvDisplayConfigWgt *m_widget = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_apply = nullptr;
    QPushButton *m_cancel = nullptr;
    PdmvAxeMarkerPage *m_markerPage = nullptr;
    bool m_changed = false;
};

#endif
