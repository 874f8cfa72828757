/*
 * Edits a table of mnemonics and a script side by side, with fields to try the script on one
 * mnemonic and unit. Each option is a single string that is split into name, regex mark and group
 * to make a table row, and the rows are gathered back into strings. The results stay in the dialog
 * until the caller fetches them.
 */
#ifndef PDMSTYLEMNEMONICSDLG_H
#define PDMSTYLEMNEMONICSDLG_H

#include "pdmstyleguiExport.h"

#include <QDialog>
#include <QStringList>

class PdmSemanticManager;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTextEdit;
class QToolButton;

// "Mnemônicos": the mnemonics and the unit adjustment script of one semantic. Changes nothing
// in the catalogue; after an accepted exec() the caller takes mnemOptions and script().
class PDMSTYLEGUI_EXPORT PdmStyleMnemonicsDlg : public QDialog
{
    Q_OBJECT

public:
    PdmStyleMnemonicsDlg(PdmSemanticManager *manager, QString tag, QStringList mnemOptions, QString script,
                         QString unitCategory, int associationType, QWidget *parent = nullptr,
                         Qt::WindowFlags f = Qt::WindowFlags());
    ~PdmStyleMnemonicsDlg() override;

    // Gives the stored script, not the text now in scriptTed; edits still in the box are not seen
    // here until they are stored.
    QString script() const { return m_script; }
    // The conflict lines of the options with the mnemonics of other semantics of the type.
    static QString mnemonicConflicts(PdmSemanticManager *manager, QStringList options, QString tag,
                                     int associationType);
    // Returns the three parts through the references, the same parts that appendRow takes for one
    // row. Being static, it can split an option without a dialog.
    static void parseMnemOption(QString option, QString &name, bool &isRegex, QString &group);

    QStringList mnemOptions;

    QTableWidget *mnemonicsTbl = nullptr;
    QToolButton *addBtn = nullptr;
    QToolButton *removeBtn = nullptr;
    QToolButton *validateBtn = nullptr;
    QTextEdit *scriptTed = nullptr;
    QToolButton *scriptCommandBtn = nullptr;
    QToolButton *scriptFunctionsBtn = nullptr;
    QToolButton *scriptIdentBtn = nullptr;
    QToolButton *scriptUnidentBtn = nullptr;
    QLineEdit *scriptMnemLed = nullptr;
    QLineEdit *scriptUnitLed = nullptr;
    QToolButton *scriptCheckBtn = nullptr;
    QLineEdit *scriptResultLed = nullptr;
    QPushButton *okBtn = nullptr;
    QPushButton *cancelbtn = nullptr;

private slots:
    void addRowRequested();
    void removeRowRequested();
    void validateRequested();
    void okRequested();
    void checkScriptRequested();

private:
    void buildForm();
    void fillMnemonicTable();
    void appendRow(const QString &name, bool isRegex, const QString &group);
    // Fills the list passed in, so the rows can be gathered and checked before mnemOptions is
    // replaced.
    bool collectMnemOptions(QStringList &out);
    bool validateMnemonics();
    bool checkScriptSyntax();
    // The mnemonic and the unit are parameters, so a trial needs no semantic that already has
    // them; result carries the outcome as text.
    bool testScript(QString mnem, QString unit, QString unitCategory, QString &result);

    // A plain pointer: the manager must outlive its use by the dialog.
    PdmSemanticManager *m_manager;
    QString m_tag;
    QString m_script;
    QString m_unitCategory;
    // Mnemonics are compared only among semantics of this type, so the same mnemonic may serve in
    // another type.
    int m_associationType;
};

#endif
