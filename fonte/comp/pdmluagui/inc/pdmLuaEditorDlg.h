#ifndef PDMLUAEDITORDLG_H
#define PDMLUAEDITORDLG_H

#include "pdmluaguiExport.h"

#include "pdm.h"

#include <QDialog>
#include <QString>

class LuaEnv;
class LuaSyntaxHighlighter;
class LuaSyntaxIdentBtn;
class LuaSyntaxMenu;
class PdmDataManager;
class PdmLuaBusyIndicator;
class PdmLuaUndo;
class QCheckBox;
class QLabel;
class QRadioButton;
class QTextEdit;
class QToolButton;

// "Editor de Scripts": write a Lua script and run it on the project in one of three modes, with
// a console for its output. Each run gets a fresh environment. While a script runs the window
// repaints and only the way out takes input: the Stop button, Escape and the window's close
// button end the script with an error (closing the window once the run is over).
// With recordUndo the run becomes one undo command.
class PDMLUAGUI_EXPORT PdmLuaEditorDlg : public QDialog
{
    Q_OBJECT

public:
    PdmLuaEditorDlg(const PdmSharedProject &project, PdmDataManager *dataManager, bool recordUndo,
                    const QString &envScript, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~PdmLuaEditorDlg() override;

    // 1 read only, 2 creation, 3 read and write.
    int executionMode() const;
    void setProgressBar(PdmLuaBusyIndicator *bar);
    bool isRunning() const;

protected:
    // After every run whose environment could be prepared, before it is destroyed. Here: the
    // run's record (when undo is recorded) becomes the undo command.
    virtual void scriptExecuted(LuaEnv *env, const QString &script, bool ok);
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void scriptOpen();
    void scriptSave();
    void execScript();
    void stopScript();
    void outputSave();
    void outputClear();
    void updateCursorPosition();

private:
    void buildForm();
    void saveTextEdit(QTextEdit *edit, const QString &caption, bool remember);
    void writeConsole(const QString &text, const QColor &colour);
    static void printToConsole(void *userData, const QString &text);

    PdmSharedProject m_project;
    PdmDataManager *m_dataManager;
    QString m_envScript;
    int m_undoMode;
    PdmLuaBusyIndicator *m_progressBar = nullptr;
    QString m_scriptFileName;
    LuaEnv *m_runningEnv = nullptr;
    PdmLuaUndo *m_pendingRecord = nullptr;
    bool m_closeRequested = false;

    QTextEdit *m_scriptTed = nullptr;
    QTextEdit *m_outputTed = nullptr;
    QToolButton *m_openBtn = nullptr;
    QToolButton *m_saveBtn = nullptr;
    QToolButton *m_commandBtn = nullptr;
    QToolButton *m_functionsBtn = nullptr;
    QToolButton *m_dataFunctionsBtn = nullptr;
    QToolButton *m_identBtn = nullptr;
    QToolButton *m_unidentBtn = nullptr;
    QToolButton *m_executeBtn = nullptr;
    QToolButton *m_stopBtn = nullptr;
    QToolButton *m_outputSaveBtn = nullptr;
    QToolButton *m_outputClearBtn = nullptr;
    QRadioButton *m_readOnlyRdb = nullptr;
    QRadioButton *m_createRdb = nullptr;
    QRadioButton *m_readWriteRdb = nullptr;
    QLabel *m_linColLbl = nullptr;
    QCheckBox *m_consoleCleanChk = nullptr;
    LuaSyntaxHighlighter *m_highlighter = nullptr;
    LuaSyntaxIdentBtn *m_ident = nullptr;
};

#endif
