#ifndef CREATECURVESDLG_H
#define CREATECURVESDLG_H

#include "dataopsguiExport.h"

#include "pdm.h"

#include <QDialog>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class PdmDataManager;
class PdmuUndoCommand;
class Project;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTableWidgetItem;
class ScriptedCurveDefWidget;
class UnitComboBox;

// "Assistente de criação de Curvas": one new curve under one name in each selected curve group
// (numeric, text, multiple or lithology), empty but for its fill, as one undo step. Page 0 takes
// the name, kind, semantic and description; page 1 the null value, fill and unit; page 2 the
// dimensions of a multiple curve; page 3 explains the lithology curves; page 4 holds the
// equation of a calculated curve (one group only). Boxes go through DataActionDialogs.
class DATAOPSGUI_EXPORT CreateCurvesDlg : public QDialog
{
    Q_OBJECT

public:
    // The kinds of the type list, by index.
    enum Kind { NumericKind = 0, TextKind = 1, MultipleKind = 2, LithologyKind = 3, ScriptedKind = 4 };

    // groups: every one has an index (groupsWithoutIndex tells those that have none).
    CreateCurvesDlg(Project *project, QWidget *parent, const QList<PdmSharedCurveGroup> &groups);
    ~CreateCurvesDlg() override;

    // The names of the groups that have no index, in order: no curve can be made in them.
    static QStringList groupsWithoutIndex(const QList<PdmSharedCurveGroup> &groups);

    QStackedWidget *stack() const { return m_stack; }
    QLineEdit *nameEdit() const { return m_nameEdt; }
    QComboBox *typeCombo() const { return m_typeCmb; }
    QLineEdit *semanticEdit() const { return m_semanticLed; }
    QPlainTextEdit *descriptionEdit() const { return m_descriptionTed; }
    QLineEdit *naValueEdit() const { return m_naValueEdt; }
    QLineEdit *fillEdit() const { return m_fillEdt; }
    UnitComboBox *unitChooser() const { return m_unitChooser; }
    QTableWidget *dimensionTable() const { return m_table; }
    QPushButton *nextButton() const { return m_nextBtn; }
    QPushButton *previousButton() const { return m_previousBtn; }
    PdmSharedSemantic semantic() const { return m_semantic; }
    // The equation page's editor, null until that page was reached.
    ScriptedCurveDefWidget *equationWidget() const { return m_equationWidget; }

public slots:
    void next();
    void previus();
    void cancel();
    void addMultipleLine();
    void removeLine();
    void multNumCurveChanged(QTableWidgetItem *item);
    void openSemanticDlg();
    void curveTypeChanged(int index);

private:
    QWidget *buildNamePage();
    QWidget *buildDataPage();
    QWidget *buildDimensionsPage();
    QWidget *buildLithologyPage();
    bool checkNamePage();
    void enterDataPage();
    // The null value and fill typed on page 1, refusing texts that are no numbers.
    bool readNumbers(double *naValue, bool *hasNa, double *fill, bool *hasFill, QString *error) const;
    void createNumericCurve();
    void createTextCurve();
    void createMultipleNumericCurve();
    void createLithologyCurve(bool asText);
    bool createScriptedCurve(QString *error);
    void pushCreation(PdmuUndoCommand *parent);
    QString cellText(int row, int column) const;

    QList<PdmSharedCurveGroup> m_groups;
    PdmSharedProject m_root;
    PdmDataManager *m_dataManager;
    QSet<QString> m_existingNames;
    PdmSharedSemantic m_semantic;
    QString m_defaultUnit;
    QString m_dimensionPattern;
    bool m_guard = false;

    QStackedWidget *m_stack;
    QLineEdit *m_nameEdt = nullptr;
    QComboBox *m_typeCmb = nullptr;
    QLineEdit *m_semanticLed = nullptr;
    QPushButton *m_semanticBtn = nullptr;
    QPlainTextEdit *m_descriptionTed = nullptr;
    QLabel *m_naValueLbl = nullptr;
    QLineEdit *m_naValueEdt = nullptr;
    QLabel *m_fillLbl = nullptr;
    QLineEdit *m_fillEdt = nullptr;
    QLabel *m_unitLbl = nullptr;
    QComboBox *m_unitCmb = nullptr;
    UnitComboBox *m_unitChooser = nullptr;
    QTableWidget *m_table = nullptr;
    QWidget *m_equationPage = nullptr;
    ScriptedCurveDefWidget *m_equationWidget = nullptr;
    QPushButton *m_cancelBtn;
    QPushButton *m_previousBtn;
    QPushButton *m_nextBtn;
};

#endif
