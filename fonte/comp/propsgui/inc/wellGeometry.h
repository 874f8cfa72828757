#ifndef WELLGEOMETRY_H
#define WELLGEOMETRY_H

#include "propsguiExport.h"

#include "pdm.h"
#include "pdmWell.h"
#include "pdmuUndoCommand.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QWidget>

#include <functional>

class PdmDataManager;
class Project;
class QLineEdit;
class QPushButton;

// "Geometria" of the well properties: the well's trajectory (measured depth, azimuth,
// inclination) and vertical geometry (TVD, north, east), each chosen in the data chooser or
// generated from the survey. Nothing changes before the dialog's OK: apply() then adds the
// generated curves to their group and sets the well's six references, as children of the
// dialog's command.
class PROPSGUI_EXPORT WellGeometry : public QWidget
{
    Q_OBJECT

public:
    enum Row { MeasuredDepthRow, AzimuthRow, InclinationRow, VerticalDepthRow, NorthingRow, EastingRow, RowCount };

    // The data chooser's free form: title, description, restriction texts; the chooser's
    // result (type name, type bits, ids), empty when cancelled.
    using DataChooser = std::function<QVariantList(QWidget *parent, const QString &title, const QString &description,
                                                   const QStringList &restrictions)>;

    // Sets the well's six geometry references; undo gives back the stored texts.
    class PROPSGUI_EXPORT SetGeometryCommand : public PdmuUndoCommand
    {
    public:
        SetGeometryCommand(const PdmSharedWell &well, const PdmWell::GeometryCurves &trajectory,
                           const PdmWell::GeometryCurvesNamed &vertical, PdmuUndoCommand *parent);
        void undo() override;
        void doRedo(bool firstTime) override;

    private:
        PdmSharedWell m_well;
        PdmWell::GeometryCurves m_trajectory;
        PdmWell::GeometryCurvesNamed m_vertical;
        QList<QVariant> m_oldValues;
    };

    WellGeometry(Project *project, const PdmSharedWell &well, QWidget *parent = nullptr);
    ~WellGeometry() override;

    void apply(PdmuUndoCommand *parent);
    bool isChanged() const { return m_changed; }
    PdmWell::GeometryCurves trajectory() const { return m_trajectory; }
    PdmWell::GeometryCurvesNamed verticalGeometry() const { return m_vertical; }

    // Null puts the data chooser dialog back (tests answer without a modal run).
    static void setDataChooser(const DataChooser &chooser);
    // The data chooser dialog over the project's tree, which the application registers: it
    // lives above this component.
    using DialogChooser = std::function<QVariantList(Project *project, QWidget *parent, const QString &title,
                                                     const QString &description, const QStringList &restrictions)>;
    static void setDialogChooser(const DialogChooser &chooser);

    QLineEdit *fields[RowCount] = {};
    QPushButton *chooseButtons[RowCount] = {};
    QPushButton *generateBtn = nullptr;

public slots:
    void generate();
    void chooseCurve(int row);

private:
    void refreshFields();
    void dropGenerated();
    static QString objectText(const PdmSharedNumericCurve &curve, const PdmSharedNumericIndex &index);

    Project *m_project;
    PdmSharedWell m_well;
    PdmDataManager *m_dataManager;
    PdmWell::GeometryCurves m_trajectory;
    PdmWell::GeometryCurvesNamed m_vertical;
    // The curves of the last generation and the group they join on apply.
    QList<PdmSharedNumericCurve> m_generated;
    PdmSharedCurveGroup m_group;
    bool m_changed = false;
};

#endif
