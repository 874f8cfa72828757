#include "projectFileFiltersDlg.h"

#include "callStack.h"
#include "pdmfmAppFolders.h"

#include <QCheckBox>
#include <QMessageBox>

namespace {

void projectFileFiltersSetAll(QCheckBox *allBox, int checked, int total)
{
    allBox->setCheckState(checked == total ? Qt::Checked : (checked == 0 ? Qt::Unchecked : Qt::PartiallyChecked));
}

} // namespace

ProjectFileFiltersDlg::ProjectFileFiltersDlg(PdmfmAppFolders *folders, int locationSet,
                                             const QStringList &typeList, int state, QWidget *parent,
                                             Qt::WindowFlags flags)
    : QDialog(parent, flags), appFolders(folders), locations(locationSet), types(typeList), fileState(state)
{
    CALL_STACK_SCOPE("ProjectFileFiltersDlg::ProjectFileFiltersDlg");
    setupUi(this);
    int position = 0;
    const QStringList registered = appFolders ? appFolders->fileTypes : QStringList();
    for (const QString &name : registered) {
        auto *box = new QCheckBox(appFolders->fileTypeDescription(name), fileTypesGrp);
        box->setChecked(typeList.isEmpty() || typeList.contains(name));
        verticalLayout->insertWidget(position++, box);
        typeBoxes.append(qMakePair(box, name));
        connect(box, &QCheckBox::clicked, this, &ProjectFileFiltersDlg::setTypeAllState);
    }
    setTypeAllState();

    const int shown = locationSet == 0 ? 11 : locationSet;
    projectChk->setChecked(shown & 1);
    userChk->setChecked(shown & 2);
    linkedChk->setChecked(shown & 8);
    for (QCheckBox *box : {projectChk, userChk, linkedChk})
        connect(box, &QCheckBox::clicked, this, &ProjectFileFiltersDlg::setLocationAllState);
    setLocationAllState();

    if (state == 0)
        validStateRdb->setChecked(true);
    else if (state == 1)
        invalidStateRdb->setChecked(true);
    else if (state == 2)
        bothStateRdb->setChecked(true);

    connect(cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(okBtn, &QPushButton::clicked, this, &ProjectFileFiltersDlg::okRequested);
    connect(locationAllChk, &QCheckBox::clicked, this, &ProjectFileFiltersDlg::selectLocationsRequested);
    connect(typeAllChk, &QCheckBox::clicked, this, &ProjectFileFiltersDlg::selectTypesRequested);
}

ProjectFileFiltersDlg::~ProjectFileFiltersDlg()
{
    CALL_STACK_SCOPE("ProjectFileFiltersDlg::~ProjectFileFiltersDlg");
}

void ProjectFileFiltersDlg::okRequested()
{
    CALL_STACK_SCOPE("ProjectFileFiltersDlg::okRequested");
    types.clear();
    for (const auto &entry : typeBoxes)
        if (entry.first->isChecked())
            types.append(entry.second);
    locations = (projectChk->isChecked() ? 1 : 0) + (userChk->isChecked() ? 2 : 0) + (linkedChk->isChecked() ? 8 : 0);
    fileState = validStateRdb->isChecked() ? 0 : (invalidStateRdb->isChecked() ? 1 : 2);
    if (!types.isEmpty() && locations != 0) {
        accept();
        return;
    }
    QMessageBox::warning(this, tr("Erro..."),
                         tr("Por favor selecione ao menos um tipo de arquivo e uma localização."),
                         QMessageBox::Ok);
}

void ProjectFileFiltersDlg::selectTypesRequested(bool select)
{
    CALL_STACK_SCOPE("ProjectFileFiltersDlg::selectTypesRequested");
    for (const auto &entry : typeBoxes)
        entry.first->setChecked(select);
    setTypeAllState();
}

void ProjectFileFiltersDlg::selectLocationsRequested(bool select)
{
    CALL_STACK_SCOPE("ProjectFileFiltersDlg::selectLocationsRequested");
    for (QCheckBox *box : {projectChk, userChk, linkedChk})
        box->setChecked(select);
    setLocationAllState();
}

void ProjectFileFiltersDlg::setTypeAllState()
{
    CALL_STACK_SCOPE("ProjectFileFiltersDlg::setTypeAllState");
    int checked = 0;
    for (const auto &entry : typeBoxes)
        checked += entry.first->isChecked() ? 1 : 0;
    projectFileFiltersSetAll(typeAllChk, checked, typeBoxes.size());
}

void ProjectFileFiltersDlg::setLocationAllState()
{
    CALL_STACK_SCOPE("ProjectFileFiltersDlg::setLocationAllState");
    int checked = 0;
    for (QCheckBox *box : {projectChk, userChk, linkedChk})
        checked += box->isChecked() ? 1 : 0;
    projectFileFiltersSetAll(locationAllChk, checked, 3);
}
