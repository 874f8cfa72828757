#ifndef PETROPHYSICALANALYSISDLG_H
#define PETROPHYSICALANALYSISDLG_H

#include "dataopsguiExport.h"

#include "pdm.h"
#include "pdmHandle.h"
#include "ui_petroPhysicalAnalysisDlg.h"

#include <QColor>
#include <QDialog>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class LuaEnv;
class PdmDataManager;
class PdmSemanticManager;
class PetroPhysicalAnalysis;
class Project;
class QCheckBox;
class QComboBox;
class QTableWidget;
class QTableWidgetItem;
class QtBusyProgressBar;

// One row of the zone table: a check box (ticked) and the zone's name.
class DATAOPSGUI_EXPORT ZoneItem : public QObject
{
    Q_OBJECT

public:
    ZoneItem(const PdmSharedZone &zone, QTableWidget *table, int row);
    PdmSharedZone zone() const;
    QCheckBox *checkBox() const;

public slots:
    // The zone left the well: the row is hidden and no longer counts.
    void setDisable();

private:
    PdmSharedZone m_zone;
    QTableWidget *m_table;
    QTableWidgetItem *m_nameCell;
    QCheckBox *m_check;
    QWidget *m_checkHolder;
};

// One row of the data table: a check box, the semantic and the candidate curves ("group:curve").
class DATAOPSGUI_EXPORT DataItem : public QObject
{
    Q_OBJECT

public:
    DataItem(const PdmSharedSemantic &semantic, const PdmSharedWell &well, QTableWidget *table);
    void setData(const QList<PdmSharedNumericCurve> &curves);
    PdmSharedCurve selectedCurve() const;
    PdmSharedSemantic semantic() const;
    QCheckBox *checkBox() const;
    QComboBox *comboBox() const;

private:
    PdmSharedSemantic m_semantic;
    PdmSharedWell m_well;
    QMap<QString, PdmSharedCurve> m_curves;
    QTableWidget *m_table;
    int m_row;
    QTableWidgetItem *m_nameCell;
    QComboBox *m_combo;
    QCheckBox *m_check;
    QWidget *m_checkHolder;
};

// "Análise Petrofísica": the well, one input curve per semantic the analysis reads, the zones,
// and the run of the analysis scripts as one undo step. During a run the window takes no input.
class DATAOPSGUI_EXPORT PetroPhysicalAnalysisDlg : public QDialog, public Ui::PetroPhysicalAnalysisDlg
{
    Q_OBJECT

public:
    PetroPhysicalAnalysisDlg(Project *project, const QString &envScript, QtBusyProgressBar *bar,
                             QWidget *parent = nullptr);
    ~PetroPhysicalAnalysisDlg() override;

    // True when the analysis ran without a Lua error.
    bool execScript();
    bool isRunning() const;
    PetroPhysicalAnalysis *analysis() const;
    QList<ZoneItem *> zoneItems() const;
    QList<DataItem *> dataItems() const;
    // The chosen curves by semantic tag and the chosen zones, as the run takes them.
    QMap<QString, PdmSharedCurve> selectedCurves() const;
    QStringList selectedZoneNames() const;

    void reject() override;

signals:
    void wellListChanged();

private slots:
    void on_cancelBtn_clicked();
    void on_execBtn_clicked();
    void on_wellCmb_currentIndexChanged(int index);
    void setWellList();
    void updateInterface();
    void zoneRemoved(const PdmZoneHandle &zone);

protected:
    void closeEvent(QCloseEvent *event) override;
    // Called with the prepared environment just before the run (tests make a run fail midway).
    virtual void environmentPrepared(LuaEnv *env);

private:
    static void outputToTextEdit(void *userData, const QString &text);
    void write(const QString &text, const QColor &color);
    void setDataPanel();
    void setZonePanel();
    void clearTable();
    void clearTabs();
    void fixTableFields(QTableWidget *table);
    void setRunning(bool running);

    PetroPhysicalAnalysis *m_analysis = nullptr;
    Project *m_project;
    PdmSharedProject m_pdmProject;
    PdmDataManager *m_dataManager = nullptr;
    PdmSemanticManager *m_semanticManager = nullptr;
    QList<ZoneItem *> m_zoneItems;
    QList<DataItem *> m_dataItems;
    QString m_envScript;
    QtBusyProgressBar *m_bar;
    PdmSharedWell m_zoneWell;
    QColor m_textColor;
    bool m_running = false;
};

#endif
