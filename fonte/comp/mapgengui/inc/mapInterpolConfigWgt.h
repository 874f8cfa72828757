#ifndef MAPINTERPOLCONFIGWGT_H
#define MAPINTERPOLCONFIGWGT_H

#include "mapgenguiExport.h"

#include <QDialog>
#include <QWidget>

class MapConfigSet;
class QComboBox;
class QDialog;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The solver settings of the interpolation.
class MAPGENGUI_EXPORT MapDsiConfigurationWgt : public QWidget
{
    Q_OBJECT

public:
    explicit MapDsiConfigurationWgt(QWidget *parent = nullptr);
    MapDsiConfigurationWgt(const MapConfigSet *set, QWidget *parent = nullptr);

    QComboBox *_solverModeCbx = nullptr;
    QComboBox *_initModeCbx = nullptr;
    QSpinBox *_tolSpb = nullptr;
    QSpinBox *_maxIterSpb = nullptr;

private:
    void build();
};

// Mapped area, grid resolution and solver of a map. The box labelled "Linhas" carries the grid's
// columns (the raster width), "Colunas" its rows (the raster height).
class MAPGENGUI_EXPORT MapInterpolConfigWgt : public QWidget
{
    Q_OBJECT

public:
    explicit MapInterpolConfigWgt(QWidget *parent = nullptr);
    MapInterpolConfigWgt(const MapConfigSet *set, QWidget *parent = nullptr);

    int solverType() const;
    int initMode() const;
    double toleranceExponent() const;
    int maxIterations() const;
    // Writes the widget's values into the set (bounding-box kind 1).
    void writeTo(MapConfigSet *set) const;

    MapDsiConfigurationWgt *dsiWidget() const { return m_dsi; }
    QDialog *dsiDialog() const { return m_dsiDialog; }

    QRadioButton *_bboxRdb = nullptr;
    QSpinBox *_bboxSpb = nullptr;
    QSpinBox *_nbRowsSpb = nullptr;
    QSpinBox *_nbColumnsSpb = nullptr;
    QRadioButton *_dsiRdb = nullptr;
    QPushButton *_dsiConfigBtn = nullptr;
    QRadioButton *_regionRdb = nullptr;
    QPushButton *_regionBtn = nullptr;
    QRadioButton *_otherRdb = nullptr;

private:
    void build();

    MapDsiConfigurationWgt *m_dsi;
    QDialog *m_dsiDialog = nullptr;
};

// Edits the interpolation settings of an existing set; only "Ok" writes them.
class MAPGENGUI_EXPORT MapInterpolConfigDlg : public QDialog
{
    Q_OBJECT

public:
    explicit MapInterpolConfigDlg(MapConfigSet *set, QWidget *parent = nullptr);
    MapInterpolConfigWgt *settings() const { return m_widget; }

public slots:
    void accept() override;

private:
    MapInterpolConfigWgt *m_widget;
    MapConfigSet *m_set; // not owned: the caller's set outlives the dialog
};

#endif
