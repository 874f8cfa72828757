#ifndef CREATECURVEGROUPDLG_H
#define CREATECURVEGROUPDLG_H

#include "dataopsguiExport.h"

#include "curveGroupTemplate.h"

#include "pdm.h"

#include <QDialog>
#include <QList>
#include <QSet>
#include <QString>
#include <QVector>

#include <memory>

class PdmDataManager;
class Project;
class UnitComboBox;

namespace Ui {
class createCurveGroup;
}

// More rows than this are refused: a regular index of that size cannot be filled with curves.
constexpr qint64 regularIndexRowLimit = 10000000;

// The regular values first + k * spacing up to last; the value within isAlmostEqual of last
// becomes last, and last is appended when the steps miss it. False with the reason when the
// spacing is not positive or does not advance, last is below first, or the count passes
// regularIndexRowLimit.
DATAOPSGUI_EXPORT bool regularIndexValues(double first, double last, double spacing, QVector<double> *values,
                                        QString *message);
// The intervals (top, top + spacing) from first, the last base clipped to last; first equal
// to last gives one interval of length zero. Refusals as regularIndexValues.
DATAOPSGUI_EXPORT bool regularIndexIntervals(double first, double last, double spacing, QVector<double> *tops,
                                           QVector<double> *bases, QString *message);

// "Criar grupo de curvas": one new empty curve group per given well, with a sequential,
// numeric or interval index, as one undo step. Its boxes go through DataActionDialogs.
class DATAOPSGUI_EXPORT CreateCurveGroupDlg : public QDialog
{
    Q_OBJECT

public:
    CreateCurveGroupDlg(Project *project, QWidget *parent, const QList<PdmSharedWell> &wells);
    ~CreateCurveGroupDlg() override;

    // The index name typed, "Indice" when empty.
    QString indexName() const;
    PdmSharedSemantic indexSemantic() const { return m_indexSemantic; }
    UnitComboBox *unitChooser() const { return m_unitChooser; }
    const curveGroupTemplate &templates() const { return m_templates; }
    // The form, for tests and screenshots.
    Ui::createCurveGroup *form() const { return m_ui.get(); }

public slots:
    void create();
    void cancel();
    void useTemplate(int state);
    void sequentialTypeToggled(bool checked);
    void openSemanticDlg();

private:
    // The three values of the "Valores" section; false with the box shown when they are refused.
    bool readValues(QVector<double> *values, QVector<double> *bases);
    bool readSequentialCount(int *count);
    PdmSharedCurveGroup buildGroup(const QString &name, const QVector<double> &values,
                                   const QVector<double> &bases, int count) const;
    QString defaultName() const;

    std::unique_ptr<Ui::createCurveGroup> m_ui;
    PdmDataManager *m_dataManager;
    QList<PdmSharedWell> m_wells;
    curveGroupTemplate m_templates;
    QSet<QString> m_existingNames;
    UnitComboBox *m_unitChooser;
    PdmSharedSemantic m_indexSemantic;
};

#endif
