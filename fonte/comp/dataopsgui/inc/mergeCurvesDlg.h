#ifndef MERGECURVESDLG_H
#define MERGECURVESDLG_H

#include "dataopsguiExport.h"

#include "pdm.h"
#include "pdmxuCurveOperations.h"

#include <QBitArray>
#include <QDialog>
#include <QSet>
#include <QString>
#include <QVector>

class Project;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Unir duas curvas": two curves of two groups become one new curve, in a new group of a chosen
// well or in an existing group, as one undo step.
class DATAOPSGUI_EXPORT MergeCurvesDlg : public QDialog
{
    Q_OBJECT

public:
    // One curve's samples as the merge reads them: depths in the main index's unit and depth
    // reference, values in the main curve's unit; invalid marks count as NA.
    struct Samples
    {
        QVector<double> depths;
        QVector<double> values;
        QBitArray invalid;
        bool hasNa = false;
        double na = -99999.0;
    };

    MergeCurvesDlg(Project *project, const PdmSharedCurve &first, const PdmSharedCurve &second,
                   QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~MergeCurvesDlg() override;

    // The two-way merge of two increasing indexes: a depth both hold (within isAlmostEqual)
    // keeps the main depth and the main value unless it is NA, then the secondary value.
    static Samples mergeVectors(const Samples &main, const Samples &secondary);
    // Brings samples to increasing depths: a strictly decreasing index is read in reverse;
    // false for any other unsorted one.
    static bool sortSamples(Samples *samples);

    QComboBox *wellCombo() const { return m_wellCmb; }
    QRadioButton *newGroupRadio() const { return m_newCurveGroupRdb; }
    QLineEdit *newGroupEdit() const { return m_newCurveGroupLed; }
    QRadioButton *oldGroupRadio() const { return m_oldCurveGroupRdb; }
    QComboBox *oldGroupCombo() const { return m_oldCurveGroupCmb; }
    QRadioButton *firstRadio() const { return m_firstCurveRdb; }
    QRadioButton *secondRadio() const { return m_secondCurveRdb; }

public slots:
    void okRequested();

private slots:
    bool validateFields(QString &err, PdmxuCurveOperations::PrepareWorkWarnings &warningSet);
    PdmSharedCurveGroup getSelectedCurveGroup();
    void newCurveGroupRdbToggled(bool checked);
    void oldCurveGroupRdbToggled(bool checked);
    void wellChanged(const QString &wellName);

private:
    QWidget *buildInfoBox(const QString &prefix, const PdmSharedCurve &curve);
    bool validIndexRange(const PdmSharedCurve &curve, double *first, double *last) const;
    bool mergeCurves(const PdmSharedCurve &main, const PdmSharedCurve &secondary);
    // Unit, description, semantic and datum of an index holding merged depths, which are in
    // the main view's reference (mode).
    void configureMergedIndex(PdmNumericIndex *index, const PdmSharedNumericIndex &mainIndex,
                              const PdmSharedNumericIndex &secondaryIndex,
                              const PdmDepthVisualizationMode &mode) const;
    // The merged depths in an index of their own, never registered, read in the main well.
    PdmSharedNumericIndex createTemporaryIndex(const QVector<double> &depths, const PdmSharedNumericIndex &mainIndex,
                                               const PdmSharedNumericIndex &secondaryIndex,
                                               const PdmDepthVisualizationMode &mode) const;

    Project *m_project = nullptr;
    PdmSharedCurve m_first;
    PdmSharedCurve m_second;
    PdmSharedSemantic m_verticalDepth;
    PdmSharedSemantic m_depth;
    QComboBox *m_wellCmb = nullptr;
    QRadioButton *m_newCurveGroupRdb = nullptr;
    QLineEdit *m_newCurveGroupLed = nullptr;
    QRadioButton *m_oldCurveGroupRdb = nullptr;
    QComboBox *m_oldCurveGroupCmb = nullptr;
    QRadioButton *m_firstCurveRdb = nullptr;
    QRadioButton *m_secondCurveRdb = nullptr;
    QPushButton *m_okBtn = nullptr;
    QPushButton *m_cancelBtn = nullptr;
};

#endif
