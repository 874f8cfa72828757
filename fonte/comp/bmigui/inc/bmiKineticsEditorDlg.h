#ifndef BMIKINETICSEDITORDLG_H
#define BMIKINETICSEDITORDLG_H

#include "bmiguiExport.h"

#include "bmiKinetics.h"
#include "pdm.h"
#include "ui_bmiKineticsEditorDlg.h"
#include "unit.h"
#include "platformOwnedPtr.h"

#include <QDialog>
#include <QPointer>

#include <memory>

class BmiKineticsEditorCompModel;
class BmiKineticsHistoDisplay;
class BmiKineticsPlotDisplayFuncDF;
class BmiKineticsPlotDisplayFuncF;
class BmiKineticsEditorDataModel;
class DisplayOrgClipboardManager;
class PdmDataManager;
class QAction;
class QMenu;
class QMenuBar;
class UnitMenu;

// One kinetic model of the library edited in a modal form: properties, hydrogen index,
// frequency-factor mode, components and activation-energy tables, composition templates and
// the model's graphs. Nothing is stored before Ok, which pushes one undo step.
class BMIGUI_EXPORT BmiKineticsEditorDlg : public QDialog, public Ui::BmiKineticsEditorDlg
{
    Q_OBJECT

public:
    BmiKineticsEditorDlg(const BmiKineticsModelPtr &model, const PdmSharedProject &project,
                         PdmDataManager *dataManager, DisplayOrgClipboardManager *clipboard,
                         QWidget *parent = nullptr);
    ~BmiKineticsEditorDlg() override;

    // The body whole, as if it did not scroll: the opening size where the screen has the room.
    QSize sizeHint() const override;
    void setVisible(bool visible) override;

    BmiKineticsEditorCompModel *compModel() const { return m_compModel; }
    BmiKineticsEditorDataModel *dataModel() const { return m_dataModel; }
    QAction *cutAction() const { return m_cutAction; }
    QAction *copyAction() const { return m_copyAction; }
    QAction *pasteAction() const { return m_pasteAction; }
    QString warningText() const { return m_warning; }
    BmiKineticsHistoDisplay *histoGraph() const { return m_histo.get(); }
    BmiKineticsPlotDisplayFuncF *plotGraphF() const { return m_plotF.get(); }
    BmiKineticsPlotDisplayFuncDF *plotGraphDF() const { return m_plotDF.get(); }

    // Graph settings (those of the graphs settings dialog).
    double initialTemperature() const { return m_tempInit; }
    double finalTemperature() const { return m_tempFinal; }
    double heatRate() const { return m_heatRate; }
    int numberOfPoints() const { return m_nPoints; }
    bool percentage() const { return m_percentage; }
    void setGraphSettings(double tempInit, double tempFinal, double heatRate, int nPoints, bool percentage);

    bool canCut() const;
    bool canCopy() const;
    bool canPaste() const;
    void cutHandler();
    void copyHandler();
    void pasteHandler();

public slots:
    void showGraph(bool show);
    void addComp();
    void addActEn();
    void accept() override;

private slots:
    void showProps(bool show);
    void compRadioToggled(bool perComponent);
    void compTableSelectionChanged();
    void removeComp();
    void moveCompLeft();
    void moveCompRight();
    void saveTemplateDlg();
    void selectTemplateDlg();
    void editTemplateDlg();
    void removeActEn();
    void updateGraph();
    void updatePlotGraph();
    void showHist();
    void showGraph_F();
    void showGraph_dF();
    void viewGraphsEdition();
    void hiChanged();

protected slots:
    void popupColumn(const QPoint &pos);
    void popupRow(const QPoint &pos);
    void rowUnit(const Unit &unit);
    void columnUnit(const Unit &unit);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What the models call to make room for a paste.
    Q_INVOKABLE void addComponents(int count);
    Q_INVOKABLE void addRows(int count);

    void applyFreqFactorMode(bool perComponent);
    void fitCompTable();
    // The body scrolls up and down only: never narrower than its parts.
    void fitBodyWidth();
    QList<int> selectedCompColumns() const;
    void moveComponents(int step);
    void showWarningText();
    // A graph's drawing cut by its script's draw budget: told with the warnings, once.
    void showDrawLimit(const QString &text);
    // The hydrogen index of the form; false when the text is no number (an empty text is none).
    bool readHydrogenIndex(QVariant *value) const;

    BmiKineticsModelPtr m_model;
    PdmSharedProject m_project;
    QPointer<PdmDataManager> m_dataManager;
    QPointer<DisplayOrgClipboardManager> m_clipboard;
    PdmSharedCurveGroup m_group;
    BmiKineticsEditorCompModel *m_compModel = nullptr;
    BmiKineticsEditorDataModel *m_dataModel = nullptr;
    OwnedPtr<BmiKineticsHistoDisplay> m_histo;
    OwnedPtr<BmiKineticsPlotDisplayFuncF> m_plotF;
    OwnedPtr<BmiKineticsPlotDisplayFuncDF> m_plotDF;
    QString m_histoWarning;
    QMenu *m_rowMenu = nullptr;
    QMenu *m_columnMenu = nullptr;
    QMenu *m_rowUnitMenu = nullptr;
    QMenu *m_columnUnitMenu = nullptr;
    UnitMenu *m_rowUnits = nullptr;
    UnitMenu *m_columnUnits = nullptr;
    int m_popupRow = -1;
    int m_popupColumn = -1;
    double m_tempInit = 0;
    double m_tempFinal = 300;
    double m_heatRate = 5;
    int m_nPoints = 100;
    bool m_percentage = true;
    bool m_perComponent = false;
    bool m_opened = false;
    QString m_warning;
    QAction *m_cutAction = nullptr;
    QAction *m_copyAction = nullptr;
    QAction *m_pasteAction = nullptr;
    QMenuBar *m_menuBar = nullptr;
};

#endif
