/*
 * Builds the form for a style's unit, decimal places, axis limits, backup limits, scale and
 * validation limits. Each section is a group box stacked in one vertical layout, so that a form
 * using it can hide or disable a whole section at once. Widgets that are needed later are kept in
 * members, while plain captions stay local. Nothing is connected, checked or filled here:
 * PdmStyleCurveLimitsWidget calls setupUi first and then does that work on the members. The tab
 * order is set last, when the widgets exist.
 */
#include "pdmStyleBaseLimitsForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
template <class T>
QLabel *labelled(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// Gives the widget its parent, which will delete it, and an object name by which it can be found
// or styled.
template <class T>
T *named(QWidget *parent, const QString &name)
{
    auto *widget = new T(parent);
    widget->setObjectName(name);
    return widget;
}
} // namespace

// Has to run before a member widget is used, because this is where they are created. They become
// descendants of the form and are deleted with it.
void Ui::PdmStyleBaseLimitsWidget::setupUi(QWidget *form)
{
    form->setObjectName(QStringLiteral("PdmStyleBaseLimitsWidget"));
    form->resize(322, 502);
    auto *verticalLayout = new QVBoxLayout(form);

    unitGrb = new QGroupBox(tr("Unidade de Visualização"), form);
    unitGrb->setObjectName(QStringLiteral("unitGrb"));
    unitGrb->setWhatsThis(tr("<p>Unidade padrão para visualização de dados.</p>"));
    auto *formLayout = new QFormLayout(unitGrb);
    workUnitCmb = named<QComboBox>(unitGrb, QStringLiteral("workUnitCmb"));
    // Being editable gives the combo a line edit, whose editingFinished signal
    // PdmStyleCurveLimitsWidget uses to notice a new unit. NoInsert keeps text typed there from
    // being added to the list.
    workUnitCmb->setEditable(true);
    workUnitCmb->setInsertPolicy(QComboBox::NoInsert);
    formLayout->setWidget(0, QFormLayout::FieldRole, workUnitCmb);
    verticalLayout->addWidget(unitGrb);

    decimalGrb = new QGroupBox(tr("Casas Decimais"), form);
    decimalGrb->setObjectName(QStringLiteral("decimalGrb"));
    auto *horizontalLayout = new QHBoxLayout(decimalGrb);
    horizontalLayout->addWidget(labelled<QLabel>(decimalGrb, QStringLiteral("label"), tr("# Dígitos após a vírgula:")));
    // A plain field with no validator: text such as "abc" or "-1" can be typed and is turned down
    // later, when PdmStyleCurveLimitsWidget reads the digits.
    digitsLed = named<QLineEdit>(decimalGrb, QStringLiteral("digitsLed"));
    horizontalLayout->addWidget(digitsLed);
    verticalLayout->addWidget(decimalGrb);

    limitsGrb = new QGroupBox(tr("Limites"), form);
    limitsGrb->setObjectName(QStringLiteral("limitsGrb"));
    limitsGrb->setWhatsThis(tr("<p>No modo automático, os limites são calculados de acordo com os dados do poço.</p>"));
    auto *gridLayout = new QGridLayout(limitsGrb);
    gridLayout->addWidget(labelled<QLabel>(limitsGrb, QStringLiteral("label_2"), tr("Modo:")), 1, 0);
    // The two radio buttons share limitsGrb as parent, so Qt makes them exclusive and checking one
    // unchecks the other. Neither is checked yet.
    manualRdb = new QRadioButton(tr("Manual"), limitsGrb);
    manualRdb->setObjectName(QStringLiteral("manualRdb"));
    gridLayout->addWidget(manualRdb, 1, 1);
    autoRdb = new QRadioButton(tr("Automático"), limitsGrb);
    autoRdb->setObjectName(QStringLiteral("autoRdb"));
    gridLayout->addWidget(autoRdb, 1, 3);
    // This caption and that of the last limit are members because they change with the axis: the
    // texts here suit a curve, and the index form replaces them with "Topo:" and "Base:".
    limitFirstLbl = labelled<QLabel>(limitsGrb, QStringLiteral("limitFirstLbl"), tr("Esquerda:"));
    gridLayout->addWidget(limitFirstLbl, 2, 0);
    limitFirstLed = named<QLineEdit>(limitsGrb, QStringLiteral("limitFirstLed"));
    gridLayout->addWidget(limitFirstLed, 2, 1);
    // Placed beside the limits but used only in automatic mode; enableLimitFields disables it when
    // the limits are manual.
    invChk = new QCheckBox(tr("Eixo invertido"), limitsGrb);
    invChk->setObjectName(QStringLiteral("invChk"));
    gridLayout->addWidget(invChk, 2, 3);
    limitLastLbl = labelled<QLabel>(limitsGrb, QStringLiteral("limitLastLbl"), tr("Direita:"));
    gridLayout->addWidget(limitLastLbl, 3, 0);
    limitLastLed = named<QLineEdit>(limitsGrb, QStringLiteral("limitLastLed"));
    gridLayout->addWidget(limitLastLed, 3, 1);
    verticalLayout->addWidget(limitsGrb);

    // A backup needs both of its limits or neither, which validateData checks; the form itself
    // accepts one alone. The index form hides this group.
    backupGrb = new QGroupBox(tr("Backup"), form);
    backupGrb->setObjectName(QStringLiteral("backupGrb"));
    auto *horizontalLayout2 = new QHBoxLayout(backupGrb);
    horizontalLayout2->addWidget(labelled<QLabel>(backupGrb, QStringLiteral("label_5"), tr("Esquerda:")));
    backupLeftLed = named<QLineEdit>(backupGrb, QStringLiteral("backupLeftLed"));
    horizontalLayout2->addWidget(backupLeftLed);
    horizontalLayout2->addWidget(labelled<QLabel>(backupGrb, QStringLiteral("label_6"), tr("Direita:")));
    backupRightLed = named<QLineEdit>(backupGrb, QStringLiteral("backupRightLed"));
    horizontalLayout2->addWidget(backupRightLed);
    verticalLayout->addWidget(backupGrb);

    // The index form hides the whole group, and the curve form hides only the button in it.
    scaleGrb = new QGroupBox(tr("Escala"), form);
    scaleGrb->setObjectName(QStringLiteral("scaleGrb"));
    auto *horizontalLayout3 = new QHBoxLayout(scaleGrb);
    logChk = new QCheckBox(tr("Logarítmica"), scaleGrb);
    logChk->setObjectName(QStringLiteral("logChk"));
    horizontalLayout3->addWidget(logChk);
    scaleAdvancedConfigBtn = new QPushButton(tr("Configuração Avançada..."), scaleGrb);
    scaleAdvancedConfigBtn->setObjectName(QStringLiteral("scaleAdvancedConfigBtn"));
    horizontalLayout3->addWidget(scaleAdvancedConfigBtn);
    verticalLayout->addWidget(scaleGrb);

    // The limits form hides this group as soon as its style is set up, so its two fields take no
    // part in loading or saving there.
    sampleGrb = new QGroupBox(tr("Amostras"), form);
    sampleGrb->setObjectName(QStringLiteral("sampleGrb"));
    sampleGrb->setWhatsThis(tr("<p>Estes limites permitem invalidar automaticamente amostras de uma curva. Estão "
                               "definidos com base na Unidade de Visualização.</p>"));
    auto *gridLayout2 = new QGridLayout(sampleGrb);
    gridLayout2->addWidget(labelled<QLabel>(sampleGrb, QStringLiteral("label_8"), tr("Limites de validação:")), 0, 0);
    // An inner box without a title keeps the minimum and maximum together beside their common
    // caption.
    auto *groupBox2 = named<QGroupBox>(sampleGrb, QStringLiteral("groupBox_2"));
    auto *gridLayout3 = new QGridLayout(groupBox2);
    gridLayout3->addWidget(labelled<QLabel>(groupBox2, QStringLiteral("label_4"), tr("Mínimo:")), 0, 0);
    sampleValidMinLed = named<QLineEdit>(groupBox2, QStringLiteral("sampleValidMinLed"));
    gridLayout3->addWidget(sampleValidMinLed, 0, 1);
    gridLayout3->addWidget(labelled<QLabel>(groupBox2, QStringLiteral("label_7"), tr("Máximo:")), 1, 0);
    sampleValidMaxLed = named<QLineEdit>(groupBox2, QStringLiteral("sampleValidMaxLed"));
    gridLayout3->addWidget(sampleValidMaxLed, 1, 1);
    gridLayout2->addWidget(groupBox2, 0, 1);
    verticalLayout->addWidget(sampleGrb);
    // The stretch takes the spare height, so the groups stay at the top when the form is taller
    // than they need.
    verticalLayout->addStretch();

    // Each call places the second widget right after the first, so the calls form one chain and
    // must stay in this order. The chain starts at the unit and ends at the logarithmic check box.
    QWidget::setTabOrder(workUnitCmb, digitsLed);
    QWidget::setTabOrder(digitsLed, manualRdb);
    QWidget::setTabOrder(manualRdb, autoRdb);
    QWidget::setTabOrder(autoRdb, limitFirstLed);
    QWidget::setTabOrder(limitFirstLed, invChk);
    QWidget::setTabOrder(invChk, limitLastLed);
    QWidget::setTabOrder(limitLastLed, backupLeftLed);
    QWidget::setTabOrder(backupLeftLed, backupRightLed);
    QWidget::setTabOrder(backupRightLed, logChk);
}

