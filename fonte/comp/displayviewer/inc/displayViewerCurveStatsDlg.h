#ifndef DISPLAYVIEWERCURVESTATSDLG_H
#define DISPLAYVIEWERCURVESTATSDLG_H

#include "displayviewerExport.h"

#include "pdm.h"
#include "pdmWell.h"
#include "unit.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>

class DisplayViewerCurveStatsBaseData;
class PdmMarkerManager;
class QAction;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class QToolButton;
class QtTriCheckBox;
class UnitComboBox;

// "Curvas e Configurações de Cálculo": edits a private copy of a statistics list (curves,
// intervals, display units, dimension, invalid samples, duplicate treatment, outlier test) and
// writes it into the statistics data in one batch on OK or Apply. Several rows are edited at
// once; a field on which they disagree shows "(valores diferentes)" and is written only when
// changed.
class DISPLAYVIEWER_EXPORT DisplayViewerCurveStatsDlg : public QDialog
{
    Q_OBJECT

public:
    // One row of the curve table.
    struct Entry
    {
        int statsIndex = -1;
        PdmSharedCurve curve;
        int dimension = 0;
        int mode = 0;
        double firstValue = 0.0;
        double lastValue = 0.0;
        bool firstDefined = false;
        bool lastDefined = false;
        QString firstKey;
        QString lastKey;
        Unit indexDisplayUnit;
        bool useInvalid = false;
        Unit curveDisplayUnit;
    };

    // addAction: the viewer's select-data action, triggered to add curves (not owned).
    DisplayViewerCurveStatsDlg(DisplayViewerCurveStatsBaseData *data, PdmMarkerManager *markerManager,
                               QAction *addAction, bool hideOutliers, bool sameUnit,
                               const PdmDepthVisualizationMode &workDatum, QWidget *parent = nullptr,
                               Qt::WindowFlags flags = Qt::WindowFlags());
    ~DisplayViewerCurveStatsDlg() override;

    // The curves the viewer's data selection chose while the dialog is open; empty: none.
    void setPendingCurves(const QList<PdmSharedCurve> &curves);

    const QList<Entry> &entries() const { return m_entries; }
    const QList<int> &selectedRows() const { return m_selectedRows; }
    bool isModified() const { return m_modified; }

signals:
    void displayChanged();

private slots:
    void okRequested();
    void applyRequested();
    void dupModeChanged(bool checked);
    void outlierModeChanged(bool checked);
    void intervalModeChanged(int modeId);
    void intervalLayerChanged(int index);
    void intervalUnitChanged();
    void limitTextChanged(const QString &text);
    void dimensionChanged(int dim);
    void tableSelectedObjectsChanged();
    void addCurveRequested();
    void dupCurveRequested();
    void dupCurveLayersRequested();
    void removeCurveRequested();
    void moveCurveUpRequested();
    void moveCurveDownRequested();
    void changeVisibleColumnsRequested(bool checked);
    void setDisplayChanged();

private:
    // What the selected rows have in common.
    struct Summary
    {
        int mode = -1;
        bool sameIndexRange = false;
        bool sameIndexSemantic = false;
        PdmSharedSemantic semantic;
        QString layerKey;
        QString firstText;
        QString lastText;
        QString firstMarkerKey;
        QString lastMarkerKey;
        Unit indexDisplayUnit;
        int indexUnitCategory = 0;
        bool indexUnitsDiffer = false;
        Unit curveDisplayUnit;
        int curveUnitCategory = 0;
        bool curveUnitsDiffer = false;
        int dimension = -1;
        int dimensionLimit = 0;
        int dimensionState = 0;
        int invalidState = 0;
    };

    void buildForm();
    QWidget *buildCurvesTab();
    QWidget *buildDuplicatesTab();
    QWidget *buildOutliersTab();
    Entry entryFromStatistics(int position) const;
    Entry newEntry(const PdmSharedCurve &curve) const;
    void fillTable();
    void insertTableRow(int row);
    void refreshRowTexts(int row);
    void setIntervalCell(int row, int mode, const QString &key);
    void selectRow(int row);
    int checkedDuplicateMode() const;
    int checkedOutlierMode() const;
    QLineEdit *outlierBox(int mode) const;

    PdmSharedMarker boundaryMarker(const QString &key, bool layer, bool bottom) const;
    void reselectRows();
    bool markerDepth(const QString &key, const PdmSharedWell &well, const Unit &unit, bool layer, bool bottom,
                     double *depth) const;
    QString markerBoundaryName(const QString &key, bool layer, bool bottom) const;

    // Multi-selection editing.
    void storeSelectionEdits();
    void computeSelectionSummary();
    void fillLayerCombo();
    void fillMarkerCombos();
    void showIntervalSummary();
    void showCurveDataSummary();
    void showDiffering(QComboBox *combo, UnitComboBox *unit);
    void updateEnabledWidgets();
    void showWholeCurveLimits();
    void clearIntervalFields();
    void readSelection();

    // Validation and writing.
    bool validateForm();
    bool validateEntries(QString &errorText);
    bool checkOutlierParameter(QString &errorText);
    void applyEntries(bool reload);
    void storeOutlierSettings(bool remember);
    void writeAll(bool reload);
    QString curveLabelOf(const Entry &entry) const;

    QPointer<DisplayViewerCurveStatsBaseData> m_data;
    QPointer<PdmMarkerManager> m_markerManager;
    QPointer<QAction> m_addAction;
    bool m_hideOutliers;
    bool m_sameUnit;
    PdmDepthVisualizationMode m_workDatum;

    QList<Entry> m_entries;
    QList<int> m_selectedRows;
    QList<PdmSharedWell> m_selectedWells;
    QList<int> m_removedIndexes;
    QList<PdmSharedCurve> m_pendingCurves;
    Summary m_summary;
    int m_shownMode = -2;
    bool m_suppress = false;
    bool m_modified = false;
    int m_duplicateMode = 0;
    int m_outlierMode = 0;
    double m_outlierParameter = 0.0;

    QTabWidget *m_tabs = nullptr;
    QTableWidget *m_table = nullptr;
    QToolButton *m_addBtn = nullptr;
    QToolButton *m_dupBtn = nullptr;
    QToolButton *m_dupLayersBtn = nullptr;
    QToolButton *m_removeBtn = nullptr;
    QToolButton *m_upBtn = nullptr;
    QToolButton *m_downBtn = nullptr;
    QToolButton *m_columnsBtn = nullptr;
    QRadioButton *m_curAllRdb = nullptr;
    QRadioButton *m_curLayerRdb = nullptr;
    QRadioButton *m_curUserRdb = nullptr;
    QButtonGroup *m_intervalGroup = nullptr;
    QComboBox *m_layerCmb = nullptr;
    QComboBox *m_firstLimitCmb = nullptr;
    QComboBox *m_lastLimitCmb = nullptr;
    QLabel *m_firstUnitLbl = nullptr;
    QLabel *m_lastUnitLbl = nullptr;
    QComboBox *m_indexUnitCmb = nullptr;
    QComboBox *m_curUnitCmb = nullptr;
    UnitComboBox *m_indexUnit = nullptr;
    UnitComboBox *m_curveUnit = nullptr;
    QLabel *m_dimensionLbl = nullptr;
    QSpinBox *m_dimensionSpb = nullptr;
    QtTriCheckBox *m_invalidChk = nullptr;
    QList<QRadioButton *> m_dupButtons;
    QStackedWidget *m_dupStack = nullptr;
    QList<QRadioButton *> m_outlierButtons;
    QList<QLineEdit *> m_outlierBoxes;
    QList<QLabel *> m_outlierLabels;
    QPushButton *m_okBtn = nullptr;
    QPushButton *m_applyBtn = nullptr;
    QPushButton *m_cancelBtn = nullptr;
};

#endif
