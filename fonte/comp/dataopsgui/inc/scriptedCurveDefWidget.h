#ifndef SCRIPTEDCURVEDEFWIDGET_H
#define SCRIPTEDCURVEDEFWIDGET_H

#include "dataopsguiExport.h"

#include "pdm.h"
#include "pdmCurve.h"
#include "qtFocusEdit.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTextEdit>
#include <QWidget>

class LuaSyntaxHighlighter;
class PdmDataManager;
class PdmuUndoCommand;
class QLabel;
class QPushButton;
class QTableView;
class QToolButton;
class ScriptedSymbolsTableModel;

// Keeps the committed equation (the editor's text when it last lost the focus with a change)
// and writes the message label: errors and problems in red, a test's result in green.
class DATAOPSGUI_EXPORT EquationControler : public QObject
{
    Q_OBJECT

public:
    explicit EquationControler(QObject *parent = nullptr);

    void setTextEdit(QTextEdit *editor);
    void setLabel(QLabel *label);
    QString equation() const { return m_equation; }
    void showError(const QString &message);
    void showTestResult(const QMap<QString, double> &values, double result);
    void showSymbolProblems(const QSet<QString> &undefined, const QSet<QString> &unbound);

signals:
    void equationChanged();

public slots:
    void changeEquation();

private:
    QString m_equation;
    QPointer<QTextEdit> m_editor;
    QPointer<QLabel> m_label;
};

// What one run of an equation in the equations' sandbox gave.
struct DATAOPSGUI_EXPORT EquationRun
{
    bool ok = false;
    // The Lua error without its chunk name and line.
    QString error;
    // The names the equation read that nothing defines (recorded runs only).
    QSet<QString> undefined;
    bool nilResult = false;
    double result = 0.0;
};

// Runs "return <equation>" in the sandbox of scripted curves (base without loaders, math,
// string and table; an instruction budget and a memory cap): with recordUndefined every name
// that nothing defines reads as 1 and is noted; otherwise the values are globals first.
DATAOPSGUI_EXPORT EquationRun runEquation(const QString &equation, bool recordUndefined,
                                        const QMap<QString, double> &values);

// The equation of a scripted curve and the table of its symbols ("Variável", "Objeto",
// "Unidade", "Teste"), checked in the sandbox when the editor loses the focus or the table
// changes, tested with "Verificar", validated before it is stored.
class DATAOPSGUI_EXPORT ScriptedCurveDefWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr qint64 kInstructionLimit = 1000000;
    static constexpr size_t kMemoryLimit = size_t(16) * 1024 * 1024;

    ScriptedCurveDefWidget(const PdmSharedCurveGroup &group, const PdmSharedProject &project,
                           PdmDataManager *dataManager, QWidget *parent = nullptr);
    ScriptedCurveDefWidget(const PdmSharedScriptedNumericCurve &curve, const PdmSharedCurveGroup &group,
                           const PdmSharedProject &project, PdmDataManager *dataManager, QWidget *parent = nullptr);
    ~ScriptedCurveDefWidget() override;

    // False with the reason appended to message.
    bool validate(QString &message);
    QString equation() const;
    PdmScriptSymbolMap symbols() const;
    // The commands of the changes of an existing curve, as children of parent.
    void apply(PdmuUndoCommand *parent);

    QtFocusTextEdit *editor() const { return m_equationTed; }
    QLabel *label() const { return m_equationLbl; }
    QTableView *table() const { return m_symbolsTable; }
    ScriptedSymbolsTableModel *model() const { return m_model; }
    EquationControler *controler() const { return m_controler; }

public slots:
    void addSymbol();
    void delSymbol();
    bool testEquation();
    bool checkSymbols();
    void showWarningMsg(const QString &msg);
    void setHighlightedSymbols();

private:
    void build();

    PdmSharedCurveGroup m_group;
    PdmSharedProject m_project;
    PdmDataManager *m_dataManager;
    PdmSharedScriptedNumericCurve m_curve;
    QtFocusTextEdit *m_equationTed = nullptr;
    QLabel *m_equationLbl = nullptr;
    QToolButton *m_functionBtn = nullptr;
    QPushButton *m_checkBtn = nullptr;
    QTableView *m_symbolsTable = nullptr;
    EquationControler *m_controler = nullptr;
    ScriptedSymbolsTableModel *m_model = nullptr;
    LuaSyntaxHighlighter *m_highlighter = nullptr;
};

#endif
