#include "displayViewerCurveStatsLayerDlg.h"

#include "callStack.h"

#include <QBrush>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

DisplayViewerCurveStatsLayerDlg::DisplayViewerCurveStatsLayerDlg(const QStringList &names, const QStringList &keys,
                                                                 const QList<bool> &hasDepths, QWidget *parent,
                                                                 Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsLayerDlg::DisplayViewerCurveStatsLayerDlg");
    setObjectName(QStringLiteral("DisplayViewerCurveStatsLayerDlg"));
    setWindowTitle(tr("Seleção de camadas"));
    resize(287, 476);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    auto *label = new QLabel(this);
    label->setObjectName(QStringLiteral("label_2"));
    label->setWordWrap(true);
    label->setText(tr("<html><head/><body><p align=\"justify\">Selecione abaixo um conjunto de <span style=\" "
                      "font-weight:600;\">camadas</span>. Cada curva selecionada no diálogo anterior será replicada "
                      "diversas vezes, com cada uma das réplicas configurada com um intervalo de cálculo igual a uma "
                      "das camadas selecionadas abaixo.</p><p align=\"justify\">Camadas em <span style=\" "
                      "color:#ff0000;\">vermelho</span> não tem suas profundidades definidas em todas as curvas "
                      "selecionadas no diálogo anterior.</p></body></html>"));
    layout->addWidget(label);
    auto *group = new QGroupBox(tr(" Camadas: "), this);
    group->setObjectName(QStringLiteral("groupBox"));
    auto *groupLayout = new QHBoxLayout(group);
    groupLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_list = new QListWidget(group);
    m_list->setObjectName(QStringLiteral("layerLst"));
    m_list->setAlternatingRowColors(true);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    groupLayout->addWidget(m_list);
    layout->addWidget(group);
    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttons->addStretch();
    auto *ok = new QPushButton(tr("Ok"), this);
    ok->setObjectName(QStringLiteral("okBtn"));
    ok->setAutoDefault(false);
    auto *cancel = new QPushButton(tr("Cancelar"), this);
    cancel->setObjectName(QStringLiteral("cancelBtn"));
    cancel->setAutoDefault(false);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    for (int i = 0; i < names.size() && i < keys.size(); ++i) {
        auto *item = new QListWidgetItem(names.at(i), m_list);
        item->setData(Qt::UserRole, keys.at(i));
        if (i < hasDepths.size() && !hasDepths.at(i))
            item->setForeground(QBrush(Qt::red));
    }
    connect(ok, &QPushButton::clicked, this, &DisplayViewerCurveStatsLayerDlg::okRequested);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QStringList DisplayViewerCurveStatsLayerDlg::selectedLayers() const
{
    QStringList keys;
    for (QListWidgetItem *item : m_list->selectedItems())
        keys << item->data(Qt::UserRole).toString();
    return keys;
}

void DisplayViewerCurveStatsLayerDlg::okRequested()
{
    CALL_STACK_SCOPE("DisplayViewerCurveStatsLayerDlg::okRequested");
    if (m_list->selectedItems().isEmpty()) {
        QMessageBox::warning(this, tr("Erro:"), tr("Selecione ao menos uma camada."), QMessageBox::Ok);
        return;
    }
    accept();
}
