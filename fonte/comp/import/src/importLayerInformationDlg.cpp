/*
 * Lets the user create layers in a well from curves of one of its curve groups: tops, bases and
 * names, with optional quality curves. The constructor builds the form in code, fills the type and
 * group lists and then lets groupChanged() fill the curve lists, which depend on the chosen group.
 * okRequested() checks the choices, asks before cutting the rows to layerLimit, loads the curves
 * and passes them to ImportUtils::createLayersFromColumns(). The dialog closes as accepted only if
 * that call succeeds; any failure or refusal on the way leaves it open with the choices intact.
 */
#include "importLayerInformationDlg.h"

#include "callStack.h"
#include "importPrompts.h"
#include "importUtils.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmLayerManager.h"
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

namespace {

// The markup makes Qt treat a tooltip as rich text, which it wraps, while plain text stays on one
// line. The text goes in unescaped, so characters such as "<" or "&" would be read as markup.
QString richParagraph(const QString &text)
{
    return QStringLiteral("<html><head/><body><p>%1</p></body></html>").arg(text);
}

// Puts a title in row 0 and its list in row 1 of the given column. Both widgets belong to box,
// which deletes them; the caller only keeps the list pointer.
QListWidget *addListColumn(QGridLayout *grid, QWidget *box, int column, const QString &label,
                           const char *labelName, const char *listName)
{
    auto *title = new QLabel(label, box);
    title->setObjectName(QLatin1String(labelName));
    auto *list = new QListWidget(box);
    list->setObjectName(QLatin1String(listName));
    grid->addWidget(title, 0, column);
    grid->addWidget(list, 1, column);
    return list;
}

} // namespace

// The form comes first, since everything after it uses its widgets. The signals are connected
// last, so filling the group combo doesn't trigger groupChanged().
ImportLayerInformationDlg::ImportLayerInformationDlg(PdmMarkerManager *manager, const PdmSharedWell &well,
                                                     const QString &defaultType, QWidget *parent)
    : QDialog(parent), m_markers(manager), m_layers(manager ? manager->layerManager() : nullptr),
      m_well(well)
{
    CALL_STACK_SCOPE("ImportLayerInformationDlg::ImportLayerInformationDlg");
    buildForm();
    for (QListWidget *list : {topDepthCurveLst, bottomDepthCurveLst, nameCurveLst, topQualityCurveLst,
                              bottomQualityCurveLst, layerQualityCurveLst})
        setSelectionColour(list);
    fillTypeCombo(typeCmb, m_layers ? m_layers->allTypes() : QStringList(), defaultType);
    fillCurveGroupCombo(curveGroupCmb, m_groups, m_well);
    // The signal isn't connected yet, so the curve lists for the first group are filled by a
    // direct call. Without groups they stay as built.
    if (curveGroupCmb->count() > 0)
        groupChanged(0);
    connect(okBtn, &QPushButton::clicked, this, &ImportLayerInformationDlg::okRequested);
    connect(cancelBtn, &QPushButton::clicked, this, &ImportLayerInformationDlg::reject);
    connect(curveGroupCmb, &QComboBox::currentIndexChanged, this, &ImportLayerInformationDlg::groupChanged);
}

// Creates the widgets from top to bottom. Parents or layouts own them, so none needs deleting by
// hand.
void ImportLayerInformationDlg::buildForm()
{
    setObjectName(QStringLiteral("ImportLayerInformationDlg"));
    resize(593, 470);
    setWindowTitle(tr("Importação de camadas"));
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    auto *groupRow = new QGroupBox(tr("Grupo de curvas que contém os dados de camadas:"), this);
    groupRow->setObjectName(QStringLiteral("groupBox"));
    auto *horizontalLayout2 = new QHBoxLayout(groupRow);
    horizontalLayout2->setObjectName(QStringLiteral("horizontalLayout_2"));
    curveGroupCmb = new QComboBox(groupRow);
    curveGroupCmb->setObjectName(QStringLiteral("curveGroupCmb"));
    horizontalLayout2->addWidget(curveGroupCmb);
    horizontalLayout2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addWidget(groupRow);

    auto *curvesBox = new QGroupBox(tr("Selecione as curvas que devem ser importadas:"), this);
    curvesBox->setObjectName(QStringLiteral("groupBox_2"));
    auto *gridLayout = new QGridLayout(curvesBox);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    topDepthCurveLst = addListColumn(gridLayout, curvesBox, 0, tr("Curva de topos:"), "label", "topDepthCurveLst");
    bottomDepthCurveLst =
        addListColumn(gridLayout, curvesBox, 1, tr("Curva de bases:"), "label_2", "bottomDepthCurveLst");
    nameCurveLst = addListColumn(gridLayout, curvesBox, 2, tr("Curva de nomes:"), "label_3", "nameCurveLst");
    topDepthCurveLst->setWhatsThis(tr("Selecione a curva que contém o topo de cada camada a ser criada."));
    bottomDepthCurveLst->setWhatsThis(tr("Selecione a curva que contém a base de cada camada a ser criada."));
    nameCurveLst->setWhatsThis(tr("Selecione a curva que contém o nome de cada camada a ser criada."));
    verticalLayout->addWidget(curvesBox);

    qualityGrb = new QGroupBox(tr("Importar também informações sobre a qualidade dos dados (opcional)"), this);
    qualityGrb->setObjectName(QStringLiteral("qualityGrb"));
    // A checkable group box disables its contents while unticked, so the quality lists can't be
    // used until the user ticks it.
    qualityGrb->setCheckable(true);
    qualityGrb->setChecked(false);
    qualityGrb->setWhatsThis(tr("Selecione a curva que contém informações sobre a qualidade dos dados "
                                "utilizados na criação de camadas."));
    auto *gridLayout2 = new QGridLayout(qualityGrb);
    gridLayout2->setObjectName(QStringLiteral("gridLayout_2"));
    topQualityCurveLst = addListColumn(gridLayout2, qualityGrb, 0, tr("Curva de qualidade (topos):"), "label_4",
                                       "topQualityCurveLst");
    bottomQualityCurveLst = addListColumn(gridLayout2, qualityGrb, 1, tr("Curva de qualidade (bases):"),
                                          "label_5", "bottomQualityCurveLst");
    layerQualityCurveLst = addListColumn(gridLayout2, qualityGrb, 2, tr("Curva de qualidade (camadas):"),
                                         "label_6", "layerQualityCurveLst");
    verticalLayout->addWidget(qualityGrb);

    auto *typeBox = new QGroupBox(this);
    typeBox->setObjectName(QStringLiteral("groupBox_3"));
    typeBox->setToolTip(richParagraph(
        tr("Quando marcado, ao importar uma camada já existente, criar uma nova camada com um novo nome, p. ex: "
           "Camada (1). Quando, não marcado, atualizar a profundidade da camada existente.")));
    auto *gridLayout3 = new QGridLayout(typeBox);
    gridLayout3->setObjectName(QStringLiteral("gridLayout_3"));
    auto *typeLabel = new QLabel(tr("Tipo das camadas que serão criadas:"), typeBox);
    typeLabel->setObjectName(QStringLiteral("label_7"));
    gridLayout3->addWidget(typeLabel, 0, 0);
    typeCmb = new QComboBox(typeBox);
    typeCmb->setObjectName(QStringLiteral("typeCmb"));
    // Editable, so the user can type a new type name as well as pick an existing one.
    typeCmb->setEditable(true);
    typeCmb->setMinimumWidth(100);
    gridLayout3->addWidget(typeCmb, 0, 1);
    gridLayout3->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    updateLayerCb = new QCheckBox(tr("Atualizar camadas existentes"), typeBox);
    updateLayerCb->setObjectName(QStringLiteral("updateLayerCb"));
    // Ticked by default; okRequested() passes the state on as the choice between updating existing
    // layers and creating new ones.
    updateLayerCb->setChecked(true);
    updateLayerCb->setToolTip(richParagraph(
        tr("Quando marcado, ao importar uma camada já existente, atualize os valores da camada existente. "
           "Quando não marcado, força a criação de uma nova camada, com um novo nome, como por exemplo: "
           "Camada (1).")));
    gridLayout3->addWidget(updateLayerCb, 1, 0);
    verticalLayout->addWidget(typeBox);

    // Created without a parent; addLayout() below gives it to the main layout.
    auto *horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    okBtn = new QPushButton(tr("Ok"), this);
    okBtn->setObjectName(QStringLiteral("okBtn"));
    cancelBtn = new QPushButton(tr("Cancelar"), this);
    cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    horizontalLayout->addWidget(okBtn);
    horizontalLayout->addWidget(cancelBtn);
    verticalLayout->addLayout(horizontalLayout);

    // Keyboard order, set in neighbouring pairs once the widgets exist and share this window: the
    // group combo leads to the tops list, that to the bases list, and so on to the cancel button.
    const QList<QWidget *> order{curveGroupCmb,         topDepthCurveLst,     bottomDepthCurveLst,
                                 nameCurveLst,          qualityGrb,           topQualityCurveLst,
                                 bottomQualityCurveLst, layerQualityCurveLst, typeCmb,
                                 okBtn,                 cancelBtn};
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}

// Refills the curve lists for the group at this index. An index of -1, which the combo sends when
// nothing is selected, leaves group null.
void ImportLayerInformationDlg::groupChanged(int index)
{
    CALL_STACK_SCOPE("ImportLayerInformationDlg::groupChanged");
    PdmSharedCurveGroup group;
    if (index >= 0)
        group = m_groups.value(PdmId(curveGroupCmb->itemData(index).value<quint32>()));
    const QList<QListWidget *> qualities{topQualityCurveLst, bottomQualityCurveLst, layerQualityCurveLst};
    // Lists go in two sets: depth lists, later loaded as sample columns, and name and quality
    // lists, later read as text curves.
    fillCurveChoiceLists({topDepthCurveLst, bottomDepthCurveLst}, QList<QListWidget *>{nameCurveLst} + qualities,
                         group);
    // Only the quality lists get this entry, as quality is optional while tops, bases and names
    // are required.
    addNoCurveItems(qualities);
}

// Goes from the cheap checks to the loading and then to the creation, so that a refusal or an
// incomplete choice costs no reading of data.
void ImportLayerInformationDlg::okRequested()
{
    CALL_STACK_SCOPE("ImportLayerInformationDlg::okRequested");
    ImportPrompts *prompts = ImportPrompts::current();
    QString error;
    if (!checkCurveChoices({topDepthCurveLst, bottomDepthCurveLst}, nameCurveLst, curveGroupCmb, typeCmb,
                           error)) {
        prompts->warning(this, tr("Informação incompleta"), error);
        return;
    }
    // Trimmed, so " Zona " and "Zona" name the same type.
    const QString type = typeCmb->currentText().trimmed();
    const PdmSharedCurveGroup group =
        m_groups.value(PdmId(curveGroupCmb->currentData().value<quint32>()));
    // Without a group or an index the count is 0, and the question below is skipped.
    const int rows = group && group->index() ? group->index()->numValues() : 0;
    // Exactly layerLimit rows pass without a question; one more asks. Refusing returns to the
    // form, accepting goes on with the limit passed to the creation step.
    if (rows > layerLimit
        && !prompts->question(this, QString(), tr("Aviso"),
                              tr("Há informações suficientes para gerar até %1 camadas, mas o valor "
                                 "limite é %2.\nDeseja importar os %2 primeiros elementos?")
                                  .arg(rows)
                                  .arg(layerLimit)))
        return;
    const PdmSharedTextCurve nameCurve = curveFromItem(nameCurveLst->currentItem(), group);
    // These stay null unless set below, and a null curve means that no such quality is imported.
    PdmSharedTextCurve topQuality, baseQuality, layerQuality;
    // Choices in the quality lists count only while their box is ticked.
    if (qualityGrb->isChecked()) {
        topQuality = curveFromItem(topQualityCurveLst->currentItem(), group);
        baseQuality = curveFromItem(bottomQualityCurveLst->currentItem(), group);
        layerQuality = curveFromItem(layerQualityCurveLst->currentItem(), group);
    }
    PdmxuSampleSource top, base;
    // The && chain stops at the first failure, so nothing more is loaded after it. A name item
    // that yields no curve also ends here, before nameCurve is used.
    bool loaded = nameCurve
        && ImportUtils::setColumnFromItem(top, topDepthCurveLst->indexFromItem(topDepthCurveLst->currentItem()),
                                          group)
        && ImportUtils::setColumnFromItem(
            base, bottomDepthCurveLst->indexFromItem(bottomDepthCurveLst->currentItem()), group)
        && nameCurve->loadData(nullptr);
    // The loop goes over copies of the shared pointers, but loadData() acts on the curves they
    // share. Missing qualities are skipped and don't count as failures; after a failed load the
    // rest are left alone.
    for (const PdmSharedTextCurve &quality : {topQuality, baseQuality, layerQuality}) {
        if (loaded && quality)
            loaded = quality->loadData(nullptr);
    }
    if (!loaded) {
        prompts->warning(this, tr("Erro"), tr("Erro ao carregar dados."));
        return;
    }
    // A local copy of the names already in use, which the creation step needs to recognise
    // existing layers.
    QMap<QString, QPair<QString, QString>> existing = m_layers->layerMarkerNames();
    QString message;
    if (!ImportUtils::createLayersFromColumns(m_markers, m_well, type, layerLimit, top, base, nameCurve,
                                              topQuality, baseQuality, layerQuality, existing,
                                              updateLayerCb->isChecked(), nullptr, &message)) {
        // A failure that brings no message is silent: the dialog just stays open.
        if (!message.isEmpty())
            prompts->warning(this, tr("Erro"), message);
        return;
    }
    // Reached only after the layers were created, so an accepted result tells the caller that the
    // import took place.
    QDialog::accept();
}
