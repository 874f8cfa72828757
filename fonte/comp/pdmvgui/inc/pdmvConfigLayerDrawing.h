#ifndef PDMVCONFIGLAYERDRAWING_H
#define PDMVCONFIGLAYERDRAWING_H

#include "pdmvguiExport.h"

#include <QDialog>
#include <QStringList>

#include <memory>

class PdmLayerManager;
class QTableWidget;
class QToolButton;
class Ui_PdmvConfigLayerDrawing;

// "Apresentação das camadas": the marker and layer types shown over and between the wells of a
// multi-well display, and the transparency of the layer fills. Every change is sent at once.
class PDMVGUI_EXPORT PdmvConfigLayerDrawing : public QDialog
{
    Q_OBJECT

public:
    // The lists are read when the dialog is built, never written; transparency is an alpha.
    PdmvConfigLayerDrawing(PdmLayerManager *layerManager, const QStringList *layerOverTypes,
                           const QStringList *layerBetweenTypes, const QStringList *markerOverTypes,
                           const QStringList *markerBetweenTypes, int transparency, QWidget *parent = nullptr,
                           Qt::WindowFlags flags = Qt::WindowFlags());
    ~PdmvConfigLayerDrawing() override;

    QTableWidget *markerTable() const;
    QTableWidget *layerTable() const;

signals:
    void filterChanged(const QString &type, bool layer, bool over, bool checked);
    // The new alpha: 255 less the slider's position.
    void transparencyChanged(int level);

private slots:
    void filterWasChanged(int row, int col);
    void cellWasClicked(int row, int col);
    void cellWasEntered(int row, int col);
    void hideButtons();
    void checkBtnPressed();
    void uncheckBtnPressed();
    void transparencySliderChanged(int level);

private:
    void fillTypeTable(QTableWidget *table, QStringList types, const QStringList *overTypes,
                       const QStringList *betweenTypes);
    void createRowButtons(QTableWidget *table, QToolButton **checkButton, QToolButton **clearButton);
    void setRowTicks(Qt::CheckState state);

    std::unique_ptr<Ui_PdmvConfigLayerDrawing> m_ui;
    QToolButton *m_markerCheckButton = nullptr;
    QToolButton *m_markerClearButton = nullptr;
    QToolButton *m_layerCheckButton = nullptr;
    QToolButton *m_layerClearButton = nullptr;
    int m_hoveredRow = -1;
    bool m_hoveredMarkerTable = false;
    int m_buttonWidth = 0;
};

#endif
