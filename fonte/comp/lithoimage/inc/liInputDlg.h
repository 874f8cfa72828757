#ifndef LIINPUTDLG_H
#define LIINPUTDLG_H

#include "lithoimageExport.h"
#include "liClassifier.h"
#include "liTypes.h"

#include "pdm.h"
#include "unit.h"

#include <QDialog>
#include <QPointer>

class LiImageArea;
class LiPixeltool;
class PdmfmEditImageWdg;
class QFrame;
class QCheckBox;
class LiLegendListWidget;
class LithologyManagerBase;
class LithologyTree;
class PdmDataManager;
class PdmSemanticManager;
class PdmfmAppFolders;
class PdmfmImageManager;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QToolButton;
class QtBusyProgressBar;
class UnitComboBox;

// The lithology image interpreter: cuts a legend picture into items that the user ties to
// catalogue lithologies, classifies the rows of a track picture by them, lets the user review
// the segments, and builds a lithology curve group over the track's depth limits. The caller
// adds the group to a well.
class LITHOIMAGE_EXPORT LiInputDlg : public QDialog
{
    Q_OBJECT

public:
    // None is owned; all must outlive the dialog.
    LiInputDlg(PdmDataManager *dataManager, PdmfmImageManager *imageManager, LithologyManagerBase *lithologyManager,
               PdmSemanticManager *semanticManager, QWidget *parent = nullptr);
    ~LiInputDlg() override;

    // Where the mapping files' dialogs start (the folder of "defaultTemplatePath"); the home
    // folder without one. Not owned.
    void setAppFolders(PdmfmAppFolders *folders) { m_appFolders = folders; }

    // Built by the last "Finalizar" that passed its checks; registered, in no well.
    PdmSharedCurveGroup curveGroup() const { return m_curveGroup; }

    // What the dialog holds (for the tests and the tools).
    const LiLegend &legend() const { return m_legend; }
    const LiSegmentList &segments() const { return m_segments; }
    const LiRowClasses &rowClasses() const { return m_rowClasses; }

private slots:
    void selectLegend_clicked();
    void selectTrack_clicked();
    void classify_clicked();
    void next_clicked();
    void createCurve_clicked();
    void saveMapping_clicked();
    void loadMapping_clicked();
    void whenSegmentSelected(LiSegment *segment);
    void editLitoCode_editingFinished();
    void drawClassification();
    void zoomCheck_clicked();
    void whenGrabFailed();
    void showLegend_clicked();
    void configBtn_clicked();
    void editTrack_clicked(bool checked);
    void setTrackAreaVisible();
    void changeTrackAreaImage(QSharedPointer<QImage> img);

private:
    void updateLegend();
    bool findUnclassified(bool fromNext);
    LiSharedImage loadPicture(const QString &path, const QString &failure);
    void showTrack();
    QString startFolder() const;
    bool depthData(double *upper, double *lower, Unit *unit) const;
    void buildRows(double upper, double lower);

    // Observed: the project's managers outlive the dialog, and a null one is never used.
    QPointer<PdmDataManager> m_dataManager;
    QPointer<PdmfmImageManager> m_imageManager;
    QPointer<LithologyManagerBase> m_lithologyManager;
    QPointer<PdmSemanticManager> m_semanticManager;
    PdmfmAppFolders *m_appFolders = nullptr;
    LiParameters m_parameters;
    LiClassifier m_classifier;
    LiLegend m_legend;
    LiSegmentList m_segments;
    int m_searchCursor = 0;
    int m_minSearchWidth = 24;
    int m_minSearchHeight = 24;
    int m_searchBorder = 2;
    bool m_showLegend = true;
    bool m_showBinaryImage = true;
    LiRowClasses m_rowClasses;
    LiSharedImage m_legendPicture;
    LiSharedImage m_trackPicture;
    LiSharedSegment m_currentSegment;
    double m_upperLimit = -999;
    double m_lowerLimit = -999;
    Unit m_depthUnit;
    PdmSharedCurveGroup m_curveGroup;

    QGroupBox *m_legendGroup;
    QPushButton *m_selectLegend;
    QLabel *m_legendName;
    QPushButton *m_configBtn;
    QPushButton *m_showLegendBtn;
    QPushButton *m_editTrack;
    PdmfmEditImageWdg *m_editTrackArea;
    QFrame *m_editLitoFrame;
    QGroupBox *m_trackGroup;
    QPushButton *m_selectTrack;
    QLabel *m_trackName;
    QComboBox *m_unitCmb;
    UnitComboBox *m_unitCombo;
    QLineEdit *m_upperLimitLed;
    QLineEdit *m_lowerLimitLed;
    QPushButton *m_classify;
    QPushButton *m_next;
    QProgressBar *m_classifyPgb;
    QCheckBox *m_zoomCheck;
    QGroupBox *m_zoomGroupBox;
    LiPixeltool *m_zoomArea;
    QtBusyProgressBar *m_progress;
    QScrollArea *m_trackScrollArea;
    LiImageArea *m_trackImgArea;
    QLineEdit *m_editLitoCode;
    QLabel *m_editLitoPatternArea;
    LiLegendListWidget *m_legendListWidget;
    LithologyTree *m_lithoTree;
    QToolButton *m_loadLegendMapping;
    QToolButton *m_saveLegendMapping;
    QPushButton *m_createCurve;
    QPushButton *m_cancel;
};

#endif
