#ifndef SECURITYDEFINERDLG_H
#define SECURITYDEFINERDLG_H

#include "zornaappExport.h"

#include <QByteArray>
#include <QDialog>

#include "ui_securityDefinerDlg.h"

class Project;

// "Proteção": switches a project's password protection on or off, takes a new password with its
// confirmation and whether read-only access is allowed without it. The readers give what the
// last accepted validation decided.
class ZORNAAPP_EXPORT SecurityDefinerDlg : public QDialog, protected Ui::SecurityDefinerDlg
{
    Q_OBJECT

public:
    explicit SecurityDefinerDlg(QWidget *parent = nullptr);
    ~SecurityDefinerDlg() override;

    // The digest to store; empty when protection is off.
    QByteArray accessibility() const;
    bool readOnlyWithoutPassword() const;
    // Checks the boxes a protected project had; never fills a password (none can be read back).
    void setupFromProject(Project *project);

private slots:
    void enable(int state);
    void validate();

private:
    QByteArray m_digest;
    bool m_readOnlyWithoutPassword = false;
};

#endif
