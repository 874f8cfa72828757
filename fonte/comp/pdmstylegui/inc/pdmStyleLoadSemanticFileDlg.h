/*
 * Lets the user name a file and choose, with three separate check boxes, whether the import adds,
 * removes or updates semantics. The merger and the target catalogue are supplied by the caller,
 * along with the texts needed to find and read the file.
 */
#ifndef PDMSTYLELOADSEMANTICFILEDLG_H
#define PDMSTYLELOADSEMANTICFILEDLG_H

#include "pdmstyleguiExport.h"

#include <QDialog>

class PdmDataManager;
class PdmuMergeSemanticManagers;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

// "Importação de semânticas": reads a semantic tree file in the catalogue's restricted reader
// and merges it into the editor's working catalogue with the options chosen.
class PDMSTYLEGUI_EXPORT PdmStyleLoadSemanticFileDlg : public QDialog
{
    Q_OBJECT

public:
    // The merger and the target are kept as plain pointers, so both must stay alive for as long as
    // the dialog may use them.
    PdmStyleLoadSemanticFileDlg(PdmuMergeSemanticManagers *merger, PdmDataManager *target, QString startFolder,
                                QString versionHeader, QString fileFilter, QWidget *parent = nullptr,
                                Qt::WindowFlags f = Qt::WindowFlags());
    ~PdmStyleLoadSemanticFileDlg() override;

    QLineEdit *fileNameLed = nullptr;
    QPushButton *openFileBtn = nullptr;
    QGroupBox *importOptionsGrb = nullptr;
    QCheckBox *addNewSemanticsChk = nullptr;
    QCheckBox *removeOldSemanticsChk = nullptr;
    QCheckBox *updateSemanticsChk = nullptr;
    QPushButton *okBtn = nullptr;
    QPushButton *cancelBtn = nullptr;

public slots:
    // Both steps are public slots, so they can be started from code as well as by the buttons.
    void openSemanticFile();
    void okRequested();

private:
    PdmuMergeSemanticManagers *m_merger;
    PdmDataManager *m_target;
    QString m_startFolder;
    QString m_versionHeader;
    QString m_fileFilter;
};

#endif
