/*
 * Asks for a type name, either picked from the manager's list or typed in. The constructor builds
 * the form by hand and fills the combo box; Ok goes through okRequested, which closes the dialog
 * only when the name passes validation. After an accepted exec the caller reads the choice with
 * type().
 */
#include "pdmMarkerAddTypeDlg.h"

#include "callStack.h"
#include "pdmMarkerDialogRows.h"
#include "pdmMarkerManagerBase.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace {

// The shared button row translates these in this dialog's context: marked here so that
// lupdate finds them.
[[maybe_unused]] const char *const kPdmMarkerAddTypeRowTexts[] = {
    QT_TRANSLATE_NOOP("PdmMarkerAddTypeDlg", "Campos obrigatórios"),
    QT_TRANSLATE_NOOP("PdmMarkerAddTypeDlg", "Ok"),
    QT_TRANSLATE_NOOP("PdmMarkerAddTypeDlg", "Cancelar"),
};

} // namespace

// The manager is used only here, to fill the list. With a null one the list is empty, and a typed
// name can still be accepted.
PdmMarkerAddTypeDlg::PdmMarkerAddTypeDlg(PdmMarkerManagerBase *manager, QWidget *parent) : QDialog(parent)
{
    CALL_STACK_SCOPE("PdmMarkerAddTypeDlg::PdmMarkerAddTypeDlg");
    setObjectName(QStringLiteral("PdmMarkerAddTypeDlg"));
    resize(286, 88);
    auto *formLayout = new QFormLayout(this);
    formLayout->setObjectName(QStringLiteral("formLayout"));
    formLayout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    label = new QLabel(tr("Selecione o tipo desejado ou insira um novo tipo."), this);
    label->setObjectName(QStringLiteral("label"));
    formLayout->setWidget(0, QFormLayout::SpanningRole, label);
    label_2 = new QLabel(tr("Tipo: "), this);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setStyleSheet(pdmGuiRequiredStyle());
    formLayout->setWidget(1, QFormLayout::LabelRole, label_2);
    typeCmb = new QComboBox(this);
    typeCmb->setObjectName(QStringLiteral("typeCmb"));
    typeCmb->setEditable(true);
    formLayout->setWidget(1, QFormLayout::FieldRole, typeCmb);
    // Creates okBtn and cancelBtn, so it has to run before the tab order and the connections below
    // use them.
    QHBoxLayout *horizontalLayout = pdmGuiRequiredButtonRow(this, "PdmMarkerAddTypeDlg", &label_4, &okBtn, &cancelBtn);
    formLayout->setLayout(2, QFormLayout::SpanningRole, horizontalLayout);
    setWindowTitle(tr("Adicionar tipo"));
    setTabOrder(typeCmb, okBtn);
    setTabOrder(okBtn, cancelBtn);
    // The catalogue's order, which is sorted and so the same at every run.
    if (manager)
        typeCmb->addItems(manager->allTypes());
    // Adding items to an empty combo box selects the first one. Clearing the text makes the user
    // choose deliberately instead of confirming that first type by accident.
    typeCmb->setEditText(QString());
    connect(okBtn, &QPushButton::clicked, this, &PdmMarkerAddTypeDlg::okRequested);
    connect(cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

PdmMarkerAddTypeDlg::~PdmMarkerAddTypeDlg()
{
    CALL_STACK_SCOPE("PdmMarkerAddTypeDlg::~PdmMarkerAddTypeDlg");
}

// Validation and the caller both read the name through here, so the text that was checked is the
// text that is returned, without surrounding blanks.
QString PdmMarkerAddTypeDlg::type() const
{
    CALL_STACK_SCOPE("PdmMarkerAddTypeDlg::type");
    return typeCmb->currentText().trimmed();
}

void PdmMarkerAddTypeDlg::okRequested()
{
    CALL_STACK_SCOPE("PdmMarkerAddTypeDlg::okRequested");
    QString error;
    // On failure the dialog stays open with the typed text intact, and the message filled in by
    // the validation is shown.
    if (PdmMarkerManagerBase::validateTypeName(type(), error)) {
        accept();
        return;
    }
    QMessageBox::warning(this, tr("Erro"), error, QMessageBox::Ok, QMessageBox::NoButton);
}
