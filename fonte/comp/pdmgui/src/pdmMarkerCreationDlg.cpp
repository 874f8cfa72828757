/*
 * Asks for the name and type of a new marker or layer. The manager supplies the known types and
 * judges the input: okRequested closes the dialog only after validateNewObject agrees. For a layer
 * manager a check box for automatic markers is shown as well, and its state is remembered in
 * QSettings between uses. The dialog creates nothing itself; the caller reads name(), type() and
 * the check box after an accepted exec.
 */
#include "pdmMarkerCreationDlg.h"

#include "callStack.h"
#include "pdmMarkerDialogRows.h"
#include "pdmLayerManager.h"
#include "pdmMarkerManagerBase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpacerItem>

#include <algorithm>

namespace {

// The shared button row translates these in this dialog's context: marked here so that
// lupdate finds them.
[[maybe_unused]] const char *const kPdmMarkerCreationRowTexts[] = {
    QT_TRANSLATE_NOOP("PdmMarkerCreationDlg", "Campos obrigatórios"),
    QT_TRANSLATE_NOOP("PdmMarkerCreationDlg", "Ok"),
    QT_TRANSLATE_NOOP("PdmMarkerCreationDlg", "Cancelar"),
};

} // namespace

PdmMarkerCreationDlg::PdmMarkerCreationDlg(const QString &title, PdmMarkerManagerBase *manager,
                                           const QString &initialType, QWidget *parent)
    : QDialog(parent), m_manager(manager), m_settingsKey(autoMarkerKey())
{
    CALL_STACK_SCOPE("PdmMarkerCreationDlg::PdmMarkerCreationDlg");
    setObjectName(QStringLiteral("PdmMarkerCreationDlg"));
    resize(286, 118);
    auto *gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    label = new QLabel(tr("Nome: "), this);
    label->setObjectName(QStringLiteral("label"));
    label->setStyleSheet(pdmGuiRequiredStyle());
    gridLayout->addWidget(label, 0, 0);
    nameLed = new QLineEdit(this);
    nameLed->setObjectName(QStringLiteral("nameLed"));
    gridLayout->addWidget(nameLed, 0, 1);
    label_2 = new QLabel(tr("Tipo: "), this);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setStyleSheet(pdmGuiRequiredStyle());
    gridLayout->addWidget(label_2, 1, 0);
    typeCmb = new QComboBox(this);
    typeCmb->setObjectName(QStringLiteral("typeCmb"));
    typeCmb->setEditable(true);
    gridLayout->addWidget(typeCmb, 1, 1);
    autoMarkerChk = new QCheckBox(tr("Marcadores automáticos"), this);
    autoMarkerChk->setObjectName(QStringLiteral("autoMarkerChk"));
    gridLayout->addWidget(autoMarkerChk, 2, 0, 1, 2);
    QHBoxLayout *horizontalLayout = pdmGuiRequiredButtonRow(this, "PdmMarkerCreationDlg", &label_4, &okBtn, &cancelBtn);
    gridLayout->addLayout(horizontalLayout, 3, 0, 1, 2);
    setWindowTitle(title);

    QStringList types = manager ? manager->allTypes() : QStringList();
    std::sort(types.begin(), types.end());
    typeCmb->addItems(types);
    // A type outside the list is fine here because the box is editable. With no initial type the
    // first of the sorted types stays selected, as adding items to an empty box selects it.
    if (!initialType.isEmpty())
        typeCmb->setEditText(initialType);
    // The cast gives null for a null manager and for any that is not a layer manager. The box is
    // then hidden and stays unchecked.
    const bool layers = qobject_cast<PdmLayerManager *>(manager) != nullptr;
    autoMarkerChk->setVisible(layers);
    if (layers) {
        // A setting never written reads as an invalid QVariant, which converts to false.
        const bool on = QSettings().value(m_settingsKey, QVariant()).toBool();
        autoMarkerChk->setChecked(on);
        changeAutoMarker(on);
    }
    // The clicked signal comes from the user and not from setChecked. The setting is written at
    // the click, so it is kept even if the dialog is then cancelled.
    connect(autoMarkerChk, &QCheckBox::clicked, this, &PdmMarkerCreationDlg::changeAutoMarker);
    connect(okBtn, &QPushButton::clicked, this, &PdmMarkerCreationDlg::okRequested);
    connect(cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

PdmMarkerCreationDlg::~PdmMarkerCreationDlg()
{
    CALL_STACK_SCOPE("PdmMarkerCreationDlg::~PdmMarkerCreationDlg");
}

// The settings key under which the check box state is stored; changing it makes the program forget
// the users' saved choice.
QString PdmMarkerCreationDlg::autoMarkerKey()
{
    CALL_STACK_SCOPE("PdmMarkerCreationDlg::autoMarkerKey");
    return QStringLiteral("LAYER_CREATION::AUTO_CREATE_MARKER");
}

QString PdmMarkerCreationDlg::name() const
{
    CALL_STACK_SCOPE("PdmMarkerCreationDlg::name");
    return nameLed->text().trimmed();
}

QString PdmMarkerCreationDlg::type() const
{
    CALL_STACK_SCOPE("PdmMarkerCreationDlg::type");
    return typeCmb->currentText().trimmed();
}

void PdmMarkerCreationDlg::okRequested()
{
    CALL_STACK_SCOPE("PdmMarkerCreationDlg::okRequested");
    QString error;
    // Name and type are judged together, both trimmed. Without a manager no input is accepted.
    if (m_manager && m_manager->validateNewObject(name(), type(), error)) {
        accept();
        return;
    }
    QMessageBox::warning(this, tr("Erro"), error, QMessageBox::Ok);
}

void PdmMarkerCreationDlg::changeAutoMarker(bool autoMarker)
{
    CALL_STACK_SCOPE("PdmMarkerCreationDlg::changeAutoMarker");
    // A default-constructed QSettings uses the organisation and application names set on
    // QCoreApplication, so those must be set before the dialog opens.
    QSettings().setValue(m_settingsKey, autoMarker);
}
