#ifndef CURVEGROUPPROPERTIESWIDGET_H
#define CURVEGROUPPROPERTIESWIDGET_H

#include "propsguiExport.h"

#include "pdm.h"

#include <QList>
#include <QString>
#include <QWidget>

class PdmuUndoCommand;
class Project;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class UnitComboBox;

// "Gerais" of curve groups: the group name and the index's name, description, unit, semantic,
// measure datum and sea-level offset, with the index values shown. Unit and semantic choices go
// to working copies of the indexes; applying only builds commands under the dialog's command.
class PROPSGUI_EXPORT CurveGroupPropertiesWidget : public QWidget
{
    Q_OBJECT

public:
    CurveGroupPropertiesWidget(Project *project, const QList<PdmSharedCurveGroup> &groups, PdmuUndoCommand *command,
                               QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CurveGroupPropertiesWidget() override;

    bool checkProperties(QString &error);
    void applyProperties();
    // The datum kind of the current entry; 1 when this page hid the box or for the
    // different-values entry.
    int selectedMeasureDatum() const;
    const QList<PdmSharedIndex> &indexCopies() const { return m_copies; }

    QLineEdit *nameLed = nullptr;
    QLineEdit *indexNameLed = nullptr;
    QPlainTextEdit *indexDescriptionTed = nullptr;
    QLabel *multipleIndexTypesLbl = nullptr;
    QRadioButton *sequentialTypeRdb = nullptr;
    QRadioButton *numericTypeRdb = nullptr;
    QRadioButton *intervalTypeRdb = nullptr;
    QLabel *indexUnitLbl = nullptr;
    QComboBox *indexUnitCmb = nullptr;
    QLabel *indexSemanticLbl = nullptr;
    QLineEdit *indexSemanticLed = nullptr;
    QPushButton *indexSemanticBtn = nullptr;
    QLabel *datumComboLabel = nullptr;
    QComboBox *datumComboBox = nullptr;
    QLabel *offsetLabel = nullptr;
    QLineEdit *datumOffset = nullptr;
    QComboBox *datumOffsetUnit = nullptr;
    QLineEdit *indexFirstValueLed = nullptr;
    QLineEdit *indexLastValueLed = nullptr;
    QLineEdit *indexNumValuesLed = nullptr;
    QLabel *indexSpacingLbl = nullptr;
    QLineEdit *indexSpacingLed = nullptr;

public slots:
    void openSemanticDlg();
    void on__datumComboBox_currentIndexChanged(int index);

private:
    void loadProperties();
    void updateSemanticInfo();
    void applyUnitToIndexCopies();
    void updateUnitText();
    void setDatumShown(bool shown);
    void applyIndexOffset(const PdmSharedIndex &index);
    bool offsetEdited() const;

    Project *m_project;
    PdmuUndoCommand *m_command;
    QList<PdmSharedCurveGroup> m_groups;
    QList<PdmSharedIndex> m_copies;
    QString m_differentValues;
    QString m_shownName;
    QString m_shownIndexName;
    QString m_shownDescription;
    QString m_shownOffset;
    QString m_shownOffsetUnit;
    UnitComboBox *m_unitBox = nullptr;
    UnitComboBox *m_offsetUnitBox = nullptr;
    // Set by this page, whatever page of the dialog is on screen.
    bool m_datumHidden = false;
};

#endif
