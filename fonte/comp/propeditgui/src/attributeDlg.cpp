#include "attributeDlg.h"

#include "attributeEditorRows.h"
#include "callStack.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "unitComboBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpacerItem>

namespace {

const char *const kRequiredStyle = "color: rgb(0, 0, 255);";

} // namespace

AttributeDlg::AttributeDlg(const QSet<QString> &reservedNames, const QSet<QString> &namesInUse, QWidget *parent,
                           Qt::WindowFlags flags)
    : QDialog(parent, flags), m_reservedNames(reservedNames), m_namesInUse(namesInUse)
{
    CALL_STACK_SCOPE("AttributeDlg::AttributeDlg");
    setWindowTitle(tr("Atributo"));
    resize(338, 221);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    auto *nameLabel = new QLabel(tr("Nome:"), this);
    nameLabel->setObjectName(QStringLiteral("label"));
    nameLabel->setStyleSheet(QString::fromLatin1(kRequiredStyle));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("nameLed"));
    auto *valueLabel = new QLabel(tr("Valor:"), this);
    valueLabel->setObjectName(QStringLiteral("label_2"));
    m_value = new QLineEdit(this);
    m_value->setObjectName(QStringLiteral("valueLed"));
    auto *unitLabel = new QLabel(tr("Unidade:"), this);
    unitLabel->setObjectName(QStringLiteral("label_3"));
    m_unitCombo = new QComboBox(this);
    m_unitCombo->setObjectName(QStringLiteral("unitCmb"));
    m_unitCombo->setEditable(true);
    m_unitCombo->setInsertPolicy(QComboBox::NoInsert);
    auto *descriptionLabel = new QLabel(tr("Descrição:"), this);
    descriptionLabel->setObjectName(QStringLiteral("label_4"));
    m_description = new QPlainTextEdit(this);
    m_description->setObjectName(QStringLiteral("descriptionTed"));
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(m_name, 0, 1);
    grid->addWidget(valueLabel, 2, 0);
    grid->addWidget(m_value, 2, 1);
    grid->addWidget(unitLabel, 3, 0);
    grid->addWidget(m_unitCombo, 3, 1);
    grid->addWidget(descriptionLabel, 4, 0);
    grid->addWidget(m_description, 4, 1);
    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    auto *required = new QLabel(tr("Campos obrigatórios"), this);
    required->setObjectName(QStringLiteral("label_5"));
    required->setStyleSheet(QString::fromLatin1(kRequiredStyle));
    buttons->addWidget(required);
    buttons->addItem(new QSpacerItem(18, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_ok = new QPushButton(tr("Ok"), this);
    m_ok->setObjectName(QStringLiteral("okBtn"));
    m_cancel = new QPushButton(tr("Cancelar"), this);
    m_cancel->setObjectName(QStringLiteral("cancelBtn"));
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    grid->addLayout(buttons, 5, 0, 1, 2);
    setTabOrder(m_name, m_value);
    setTabOrder(m_value, m_unitCombo);
    setTabOrder(m_unitCombo, m_description);
    setTabOrder(m_description, m_ok);
    setTabOrder(m_ok, m_cancel);

    m_unit = new UnitComboBox(m_unitCombo, this, true, 0);
    m_unit->setText(QString());
    connect(m_ok, &QPushButton::clicked, this, &AttributeDlg::okRequested);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

AttributeDlg::~AttributeDlg()
{
    CALL_STACK_SCOPE("AttributeDlg::~AttributeDlg");
}

void AttributeDlg::setAttribute(bool nameReadOnly, const QString &name, const QString &description,
                                const QString &value, const QString &unit)
{
    CALL_STACK_SCOPE("AttributeDlg::setAttribute");
    m_editMode = true;
    m_name->setReadOnly(nameReadOnly);
    m_name->setText(name);
    m_description->setPlainText(description);
    m_value->setText(value);
    m_unit->setText(unit);
    m_initialName = name;
    m_initialValue = value;
    m_initialUnit = unit;
}

void AttributeDlg::setSemanticContext(const QVariantList &semanticTags, PdmSemanticManager *semantics)
{
    CALL_STACK_SCOPE("AttributeDlg::setSemanticContext");
    m_semanticTags = semanticTags;
    m_semantics = semantics;
}

QString AttributeDlg::name() const
{
    return m_name->text().trimmed();
}

QString AttributeDlg::value() const
{
    return m_value->text().trimmed();
}

QString AttributeDlg::unit() const
{
    return m_unit->text().trimmed();
}

QString AttributeDlg::description() const
{
    return m_description->toPlainText().trimmed();
}

bool AttributeDlg::validate(QString &message) const
{
    CALL_STACK_SCOPE("AttributeDlg::validate");
    message.clear();
    const QString newName = name();
    const QString newValue = value();
    const QString newUnit = unit();
    if (newName.isEmpty()) {
        message = tr("Campo obrigatório não preenchido:\n  Nome");
        return false;
    }
    if (!(m_editMode && newName == m_initialName) && m_namesInUse.contains(newName)) {
        message = tr("Já existe atributo com este nome: %1. Por favor, defina outro nome.")
                      .arg(newName, 0, QLatin1Char(' '));
        return false;
    }
    if (m_reservedNames.contains(newName)) {
        message = tr("O nome escolhido (%1) está reservado para outro propósito. Por favor, defina outro nome.")
                      .arg(newName, 0, QLatin1Char(' '));
        return false;
    }
    if (!m_editMode)
        return true;
    if (!m_semantics) {
        message = tr("Erro ao validar edições.");
        return false;
    }
    if (newValue != m_initialValue) {
        for (const QVariant &tag : m_semanticTags) {
            const PdmSharedSemantic semantic = m_semantics->semanticByTag(tag.toString());
            if (semantic && !AttributeEditorRows::typedValueFits(semantic->dataType(), QVariant(newValue))) {
                message = tr("O valor definido é incompatível com o tipo de dados da semântica (%1) associada ao "
                             "atributo.")
                              .arg(semantic->displayName(), 0, QLatin1Char(' '));
                return false;
            }
        }
    }
    if (newUnit != m_initialUnit) {
        for (const QVariant &tag : m_semanticTags) {
            const PdmSharedSemantic semantic = m_semantics->semanticByTag(tag.toString());
            if (semantic && !PdmSemanticFitsUnit(semantic, newUnit)) {
                message = tr("A unidade definida é incompatível com a semântica (%1) associada ao atributo.")
                              .arg(semantic->displayName(), 0, QLatin1Char(' '));
                return false;
            }
        }
    }
    return true;
}

void AttributeDlg::okRequested()
{
    CALL_STACK_SCOPE("AttributeDlg::okRequested");
    QString message;
    if (validate(message)) {
        accept();
        return;
    }
    QMessageBox::information(this, tr("Erro validando dados."), message, QMessageBox::Ok);
}
