#ifndef CREATETEMPLATEDLG_H
#define CREATETEMPLATEDLG_H

#include "dataopsguiExport.h"

#include "pdm.h"

#include <QDialog>
#include <QString>

class Project;
class QRadioButton;

// "Gerar template": writes the shape of a curve group (its index and curves, no data) as a new
// template file group_template.lua, group_template_1.lua... in the user's or the project's
// "Templates" folder and registers it in the project's files. Failures are shown.
class DATAOPSGUI_EXPORT createTemplateDlg : public QDialog
{
    Q_OBJECT

public:
    createTemplateDlg(const PdmSharedCurveGroup &group, Project *project, QWidget *parent = nullptr,
                      Qt::WindowFlags flags = Qt::WindowFlags());
    ~createTemplateDlg() override;

    // The template file's text for the group; what could not be written is added to errorText.
    static QString templateText(const PdmSharedCurveGroup &group, QString *errorText);
    // Writes text into folder under the first free name group_template[_n].lua, never replacing
    // a file; the path written, or empty with the reason in errorText.
    static QString writeNewFile(const QString &folder, const QString &text, QString *errorText);

    QRadioButton *userRadio() const { return m_userRadio; }
    QRadioButton *projectRadio() const { return m_projectRadio; }
    // The file the last create() wrote (empty when none).
    QString writtenFile() const { return m_writtenFile; }

public slots:
    void create();
    void cancel();

private:
    PdmSharedCurveGroup m_group;
    Project *m_project;
    QRadioButton *m_userRadio;
    QRadioButton *m_projectRadio;
    QString m_errorText;
    QString m_writtenFile;
};

#endif
