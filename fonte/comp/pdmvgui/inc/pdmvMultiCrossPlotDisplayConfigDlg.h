#ifndef PDMVMULTICROSSPLOTDISPLAYCONFIGDLG_H
#define PDMVMULTICROSSPLOTDISPLAYCONFIGDLG_H

#include "pdmvguiExport.h"

#include "pdmvDisplayConfigDlg.h"
#include "pdmvMultiCrossPlotDisplay.h"
#include "pdmvSgDisplaySet.h"

#include <QPointer>
#include <QSet>

#include <functional>
#include <QString>
#include <QWidget>

class PdmLayerManager;
class PdmvMultiCrossPlotDisplay;
class PdmvMultiCrossPlotStyleBaseTableModel;
class PdmvMultiCrossPlotStyleBorderTableModel;
class PdmvMultiCrossPlotStyleFillTableModel;
class PdmvMultiCrossPlotStyleLithoTableModel;
class QTableView;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SgStyleEditionWgt;

// The cross plot's titles, axis titles and grids as the generic pages read them.
class PDMVGUI_EXPORT MultiCrossPlotDisplaySet : public PdmvSgDisplaySet
{
public:
    explicit MultiCrossPlotDisplaySet(PdmvMultiCrossPlotDisplay *display);
    PdmvMultiCrossPlotDisplay *display;
};

// A page of the cross plot's own settings: it edits copies and writes the display only in
// apply(), once per Ok or Aplicar that follows a change.
class PDMVGUI_EXPORT PdmvMultiCrossPlotDisplayConfigWidget : public QWidget
{
    Q_OBJECT

public:
    PdmvMultiCrossPlotDisplayConfigWidget(PdmvMultiCrossPlotDisplay *display, QWidget *parent);
    virtual void apply() = 0;
    // apply() when something changed since the last one; true then.
    bool applyIfChanged();
    bool isChanged() const { return m_changed; }

signals:
    void fieldChanged();

public slots:
    void emitFieldChanged();

protected:
    QPointer<PdmvMultiCrossPlotDisplay> m_display;
    bool m_initialised = false;
    bool m_changed = false;
};

// "Regressão linear": the line on or off, its pen and the font of its equation.
class PDMVGUI_EXPORT PdmvMultiCrossPlotLinearRegressionWidget : public PdmvMultiCrossPlotDisplayConfigWidget
{
    Q_OBJECT

public:
    PdmvMultiCrossPlotLinearRegressionWidget(PdmvMultiCrossPlotDisplay *display, QWidget *parent);
    void apply() override;
    QCheckBox *drawLineCheck() const { return m_drawLineChk; }
    SgStyleEditionWgt *styleEditor() const { return m_styleEditor; }

private:
    QCheckBox *m_drawLineChk;
    SgStyleEditionWgt *m_styleEditor;
};

// "Estilo": how the points are grouped for their marks and their fill, and for a pair of two
// wells or semantics which axis decides.
class PDMVGUI_EXPORT PdmvMultiCrossPlotStyleWidget : public PdmvMultiCrossPlotDisplayConfigWidget
{
    Q_OBJECT

public:
    // Lets the user choose among the catalogue's layer types (initial checked); true with the
    // choice when accepted. The program installs the catalogue's type dialog.
    using TypeChooser = std::function<bool(QWidget *parent, PdmLayerManager *layers, const QSet<QString> &initial,
                                           QSet<QString> *chosen)>;
    static void setTypeChooser(const TypeChooser &chooser);

    PdmvMultiCrossPlotStyleWidget(PdmvMultiCrossPlotDisplay *display, QWidget *parent);
    void apply() override;
    QRadioButton *geometryButton(int type) const;
    QRadioButton *fillButton(int type) const;
    QComboBox *geometryAxisCombo(int type) const;
    QComboBox *fillAxisCombo(int type) const;
    QLineEdit *layerFilterEdit() const { return m_fillLayerLed; }
    QPushButton *layerFilterButton() const { return m_fillLayerBtn; }
    QLabel *warningLabel() const { return m_warningLbl; }
    QSet<QString> layerFilter() const { return m_layerFilter; }
    PdmvMultiCrossPlotStyleBorderTableModel *borderModel() const { return m_borderModel; }
    PdmvMultiCrossPlotStyleFillTableModel *fillModel() const { return m_fillModel; }
    PdmvMultiCrossPlotStyleLithoTableModel *lithoModel() const { return m_lithoModel; }
    QTableView *lithoTable() const { return m_lithoTable; }
    QTableView *geometryTable() const { return m_geometryTable; }
    QTableView *fillTable() const { return m_fillTable; }
    void setLayerFilter(const QSet<QString> &types);

private slots:
    void geoRadioToggled(bool checked);
    void fillRadioToggled(bool checked);
    void axisComboIndexChanged(int index);
    void editLayerFilter();

private:
    // The table's rows for the grouping; true when some item has two keys for it.
    bool regroup(PdmvMultiCrossPlotStyleBaseTableModel *model, int type, int displayType, int axis);
    // The table's readable styles; only the map of its grouping gets entries.
    static void collectTableStyles(const PdmvMultiCrossPlotStyleBaseTableModel *model,
                                   PdmvMultiCrossPlotDisplay::ItemStyleMap *perItem,
                                   PdmvMultiCrossPlotDisplay::WellStyleMap *perWell,
                                   PdmvMultiCrossPlotDisplay::SemanticStyleMap *perSemantic);
    void updateLayerFilterText();
    void updateFillWarning();

    QList<QRadioButton *> m_geo;
    QList<QRadioButton *> m_fill;
    QComboBox *m_geoAxis[2];
    QLabel *m_geoAxisLbl[2];
    QComboBox *m_fillAxis[2];
    QLabel *m_fillAxisLbl[2];
    QLineEdit *m_fillLayerLed;
    QPushButton *m_fillLayerBtn;
    PdmvMultiCrossPlotStyleBorderTableModel *m_borderModel;
    PdmvMultiCrossPlotStyleFillTableModel *m_fillModel;
    PdmvMultiCrossPlotStyleLithoTableModel *m_lithoModel;
    QTableView *m_lithoTable;
    QTableView *m_geometryTable;
    QTableView *m_fillTable;
    QLabel *m_warningLbl;
    QSet<QString> m_layerFilter;
};

// "Configurar gráfico..." of a cross plot: the chart pages, "Estilo", "Regressão linear" and
// "Marcadores".
class PDMVGUI_EXPORT PdmvMultiCrossPlotDisplayConfigDlg : public PdmvDisplayConfigDlg
{
    Q_OBJECT

public:
    explicit PdmvMultiCrossPlotDisplayConfigDlg(PdmvMultiCrossPlotDisplay *display, QWidget *parent = nullptr);
    PdmvMultiCrossPlotStyleWidget *stylePage() const { return m_stylePage; }
    PdmvMultiCrossPlotLinearRegressionWidget *regressionPage() const { return m_regressionPage; }

public slots:
    bool validateSettings() override;
    void applyOwnSettings() override;

private:
    PdmvMultiCrossPlotStyleWidget *m_stylePage;
    PdmvMultiCrossPlotLinearRegressionWidget *m_regressionPage;
};

#endif
