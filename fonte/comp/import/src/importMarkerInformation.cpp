#include "importMarkerInformation.h"

#include "callStack.h"
#include "importPrompts.h"
#include "importUtils.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmMarkerManager.h"
#include "pdmWell.h"
#include "pdmxuSampleSource.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

ImportMarkerInformation::ImportMarkerInformation(PdmMarkerManager *manager, const PdmSharedWell &well,
                                                 const QString &defaultType, QWidget *parent)
    : QDialog(parent), m_manager(manager), m_well(well)
{
    CALL_STACK_SCOPE("ImportMarkerInformation::ImportMarkerInformation");
    buildForm();
    setSelectionColour(depthCurveListWidget);
    setSelectionColour(nameCurveListWidget);
    fillTypeCombo(typeCmb, m_manager ? m_manager->allTypes() : QStringList(), defaultType);
    fillCurveGroupCombo(groupCmb, m_groups, m_well);
    if (groupCmb->count() > 0)
        groupChanged(0);
    connect(okBtn, &QPushButton::clicked, this, &ImportMarkerInformation::accept);
    connect(cancelBtn, &QPushButton::clicked, this, &ImportMarkerInformation::reject);
    connect(groupCmb, &QComboBox::currentIndexChanged, this, &ImportMarkerInformation::groupChanged);
}

void ImportMarkerInformation::buildForm()
{
    setObjectName(QStringLiteral("ImportMarkerInformation"));
    resize(498, 426);
    setWindowTitle(tr("Importação de marcadores"));
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    auto *groupRow = new QGroupBox(tr("Grupo de curvas que contém os dados de marcadores:"), this);
    groupRow->setObjectName(QStringLiteral("horizontalGroupBox"));
    auto *horizontalLayout2 = new QHBoxLayout(groupRow);
    horizontalLayout2->setObjectName(QStringLiteral("horizontalLayout_2"));
    groupCmb = new QComboBox(groupRow);
    groupCmb->setObjectName(QStringLiteral("groupCmb"));
    groupCmb->setMinimumWidth(100);
    horizontalLayout2->addWidget(groupCmb);
    horizontalLayout2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addWidget(groupRow);

    auto *curvesBox = new QGroupBox(tr("Selecione as curvas que devem ser importadas:"), this);
    curvesBox->setObjectName(QStringLiteral("groupBox"));
    auto *gridLayout = new QGridLayout(curvesBox);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    auto *depthLabel = new QLabel(tr("Curva de profundidades:"), curvesBox);
    depthLabel->setObjectName(QStringLiteral("label_3"));
    auto *nameLabel = new QLabel(tr("Curva de nomes:"), curvesBox);
    nameLabel->setObjectName(QStringLiteral("label_2"));
    depthCurveListWidget = new QListWidget(curvesBox);
    depthCurveListWidget->setObjectName(QStringLiteral("depthCurveListWidget"));
    nameCurveListWidget = new QListWidget(curvesBox);
    nameCurveListWidget->setObjectName(QStringLiteral("nameCurveListWidget"));
    gridLayout->addWidget(depthLabel, 0, 0);
    gridLayout->addWidget(nameLabel, 0, 2);
    gridLayout->addWidget(depthCurveListWidget, 1, 0, 1, 2);
    gridLayout->addWidget(nameCurveListWidget, 1, 2);
    verticalLayout->addWidget(curvesBox);

    auto *typeBox = new QGroupBox(tr("Tipo dos marcadores que serão criados:"), this);
    typeBox->setObjectName(QStringLiteral("groupBox_2"));
    auto *gridLayout2 = new QGridLayout(typeBox);
    gridLayout2->setObjectName(QStringLiteral("gridLayout_2"));
    typeCmb = new QComboBox(typeBox);
    typeCmb->setObjectName(QStringLiteral("typeCmb"));
    typeCmb->setEditable(true);
    typeCmb->setMinimumWidth(100);
    gridLayout2->addWidget(typeCmb, 0, 1);
    gridLayout2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    updateMarkerCb = new QCheckBox(tr("Atualizar marcadores existentes"), typeBox);
    updateMarkerCb->setObjectName(QStringLiteral("updateMarkerCb"));
    updateMarkerCb->setChecked(true);
    gridLayout2->addWidget(updateMarkerCb, 1, 1);
    verticalLayout->addWidget(typeBox);

    auto *horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->addItem(new QSpacerItem(303, 28, QSizePolicy::Expanding, QSizePolicy::Minimum));
    okBtn = new QPushButton(tr("Ok"), this);
    okBtn->setObjectName(QStringLiteral("okBtn"));
    // English in this form, as the program has it.
    cancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    horizontalLayout->addWidget(okBtn);
    horizontalLayout->addWidget(cancelBtn);
    verticalLayout->addLayout(horizontalLayout);

    setTabOrder(groupCmb, depthCurveListWidget);
    setTabOrder(depthCurveListWidget, nameCurveListWidget);
    setTabOrder(nameCurveListWidget, typeCmb);
    setTabOrder(typeCmb, okBtn);
    setTabOrder(okBtn, cancelBtn);
}

void ImportMarkerInformation::groupChanged(int index)
{
    CALL_STACK_SCOPE("ImportMarkerInformation::groupChanged");
    PdmSharedCurveGroup group;
    if (index >= 0)
        group = m_groups.value(PdmId(groupCmb->itemData(index).value<quint32>()));
    fillCurveChoiceLists({depthCurveListWidget}, {nameCurveListWidget}, group);
}

void ImportMarkerInformation::accept()
{
    CALL_STACK_SCOPE("ImportMarkerInformation::accept");
    ImportPrompts *prompts = ImportPrompts::current();
    QString error;
    if (!checkCurveChoices({depthCurveListWidget}, nameCurveListWidget, groupCmb, typeCmb, error)) {
        prompts->warning(this, tr("Informação incompleta"), error);
        return;
    }
    QListWidgetItem *nameItem = nameCurveListWidget->currentItem();
    QListWidgetItem *depthItem = depthCurveListWidget->currentItem();
    const QString type = typeCmb->currentText().trimmed();
    const PdmSharedCurveGroup group =
        m_groups.value(PdmId(groupCmb->currentData().value<quint32>()));
    const int rows = group && group->index() ? group->index()->numValues() : 0;
    if (rows > markerLimit
        && !prompts->question(this, QString(), tr("Aviso"),
                              tr("Há informações suficientes para gerar até %1 marcadores, mas o valor "
                                 "limite é %2.\nDeseja importar os %2 primeiros elementos?")
                                  .arg(rows)
                                  .arg(markerLimit)))
        return;
    const PdmSharedTextCurve nameCurve = curveFromItem(nameItem, group);
    PdmxuSampleSource depth;
    if (!nameCurve
        || !ImportUtils::setColumnFromItem(depth, depthCurveListWidget->indexFromItem(depthItem), group)
        || !nameCurve->loadData(nullptr)) {
        prompts->warning(this, tr("Erro"), tr("Erro ao carregar dados."));
        return;
    }
    QSet<QString> existing = m_manager->objectsByName();
    QString message;
    if (!ImportUtils::createMarkersFromColumns(m_manager, m_well, type, markerLimit, depth, nameCurve,
                                               PdmSharedTextCurve(), existing,
                                               updateMarkerCb->isChecked(), nullptr, &message)) {
        if (!message.isEmpty())
            prompts->warning(this, tr("Erro"), message);
        return;
    }
    QDialog::accept();
}
