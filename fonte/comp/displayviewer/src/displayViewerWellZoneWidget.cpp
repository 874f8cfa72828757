#include "displayViewerWellZoneWidget.h"

#include "displayViewerMarkerBtn.h"
#include "qtNumberText.h"
#include "importCurveGroupAttributesDlg.h"

#include "callStack.h"
#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmMarker.h"
#include "pdmMarkerManager.h"
#include "pdmMath.h"
#include "pdmProject.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmStyle.h"
#include "pdmStyleUtils.h"
#include "pdmWell.h"
#include "pdmZone.h"
#include "pdmuAttributeCommands.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "pdmuZoneCommands.h"
#include "pdmxuAttributeLayout.h"
#include "qtAttributeItem.h"
#include "qtComboEdit.h"
#include "qtFocusEdit.h"
#include "qtOptionalMessageBox.h"

#include <QAction>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

#include <limits>

namespace {

// A limit as typed, read as the tables read numbers; anything that is no number is NaN, so that
// it is judged invalid rather than read as depth 0.
double wellZoneLimitValue(const QLineEdit *edit)
{
    double value = std::numeric_limits<double>::quiet_NaN();
    if (edit)
        qtReadNumber(edit->text(), &value);
    return value;
}

bool wellZoneLimitsDiffer(double a, double b)
{
    return !isGreaterOrAlmostEqual(a, b, 1e-8, 1e-12) || !isGreaterOrAlmostEqual(b, a, 1e-8, 1e-12);
}

} // namespace

DisplayViewerWellZoneWidget::DisplayViewerWellZoneWidget(const QSharedPointer<PdmZone> &zone,
                                                         PdmMarkerManager *markerManager,
                                                         const PdmSharedProject &project,
                                                         PdmDataManager *dataManager, QWidget *parent)
    : DisplayViewerWidget(parent)
    , m_zone(zone)
    , m_markerManager(markerManager)
    , m_project(project)
    , m_dataManager(dataManager)
{
    CALL_STACK_SCOPE("DisplayViewerWellZoneWidget::DisplayViewerWellZoneWidget");
    const PdmSharedSemantic depth = m_dataManager && m_dataManager->semanticManager()
                                        ? m_dataManager->semanticManager()->semanticByTag(QStringLiteral("depth"))
                                        : PdmSharedSemantic();
    if (m_zone && depth && m_zone->unit().canConvertTo(Unit(QStringLiteral("m"))))
        m_decimals = semanticDecimals(depth);
    updateDisplayProperties();
    if (!m_zone)
        return;
    m_well = m_zone->well().data();
    m_limitsArea = new QScrollArea(this);
    m_parametersArea = new QScrollArea(this);
    setToolBar(new QToolBar(tr("Visualizador")));
    toolBar()->setObjectName(QStringLiteral("zoneViewerDisplayToolBar"));
    auto *layout = new QVBoxLayout(this);

    auto *limits = new QWidget(m_limitsArea);
    m_limitsArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_limitsArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_limitsArea->setWidgetResizable(true);
    layout->addWidget(m_limitsArea);
    buildLimitsPanel(limits);

    auto *parameters = new QWidget(m_parametersArea);
    m_parametersArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_parametersArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_parametersArea->setWidgetResizable(true);
    layout->addWidget(m_parametersArea);
    buildParametersPanel(parameters);

    connectZone(true);

    auto *import = new QAction(QIcon(QStringLiteral(":/WellZone/displayViewer_icons/displayViewerImportZoneAttrs.png")),
                               tr("Importar atributos de grupo de curvas..."), this);
    connect(import, &QAction::triggered, this, &DisplayViewerWellZoneWidget::importData);
    addViewerAction(import);
}

DisplayViewerWellZoneWidget::~DisplayViewerWellZoneWidget()
{
    CALL_STACK_SCOPE("DisplayViewerWellZoneWidget::~DisplayViewerWellZoneWidget");
}

QSharedPointer<PdmZone> DisplayViewerWellZoneWidget::zone() const
{
    CALL_STACK_SCOPE("DisplayViewerWellZoneWidget::zone");
    return m_zone;
}

int DisplayViewerWellZoneWidget::decimals() const
{
    CALL_STACK_SCOPE("DisplayViewerWellZoneWidget::decimals");
    return m_decimals;
}

QtAttributeItem *DisplayViewerWellZoneWidget::limitItem(const QString &key) const
{
    CALL_STACK_SCOPE("DisplayViewerWellZoneWidget::limitItem");
    return m_limitItems.value(key);
}

QLineEdit *DisplayViewerWellZoneWidget::limitEdit(const QString &key) const
{
    CALL_STACK_SCOPE("DisplayViewerWellZoneWidget::limitEdit");
    if (key == QLatin1String("S"))
        return m_upperEdit;
    if (key == QLatin1String("I"))
        return m_lowerEdit;
    return nullptr;
}

QtAttributeItem *DisplayViewerWellZoneWidget::parameterItem(const PdmSharedAttribute &attribute) const
{
    CALL_STACK_SCOPE("DisplayViewerWellZoneWidget::parameterItem");
    return m_parameterItems.value(attribute);
}

void DisplayViewerWellZoneWidget::enterEventSlot()
{
    CALL_STACK_SCOPE("DisplayViewerWellZoneWidget::enterEventSlot");
    setDisplayErrorProperty(QString());
    setDisplayWarningProperty(QString());
    emit updateDisplayStatus(this);
}

void DisplayViewerWellZoneWidget::updateDisplayProperties()
{
    CALL_STACK_SCOPE("DisplayViewerWellZoneWidget::updateDisplayProperties");
    setClassNameProperty(QStringLiteral("DisplayViewerWellZoneWidget"));
    const PdmSharedWell well = m_zone ? m_zone->well() : PdmSharedWell();
    if (well) {
        setSoloProperty(well->name());
        setSharedProperty(well->name());
        setTipProperty(tr("Lista de parâmetros da zona %1 do poço: %2.").arg(m_zone->name(), well->name()));
    } else {
        setSoloProperty(tr("Parâmetros de zona"));
        setSharedProperty(tr("Parâmetros de zona"));
        setTipProperty(tr("Lista de parâmetros de zona."));
    }
    emit updateDisplayName(this);
}

void DisplayViewerWellZoneWidget::buildLimitsPanel(QWidget *container)
{
    CALL_STACK_SCOPE("DisplayViewerWellZoneWidget::buildLimitsPanel");
    auto *layout = new QtAttributeLayout(false);
    layout->setTitle(m_zone->name(), 75, 2);
    m_titleLabel = layout->titleLabel();
    m_titleLabel->setToolTip(m_zone->name());

    struct Limit
    {
        QString key;
        QString label;
        double value;
    };
    const Limit limits[] = {{QStringLiteral("S"), tr("Limite superior: "), m_zone->first()},
                            {QStringLiteral("I"), tr("Limite inferior: "), m_zone->last()}};
    for (const Limit &limit : limits) {
        auto *item = new QtAttributeItem(limit.label, m_zone->unit(), QVariant(limit.value), m_decimals, this);
        const int row = layout->addItem(item);
        QLineEdit *edit = item->editor()->lineEdit();
        (limit.key == QLatin1String("S") ? m_upperEdit : m_lowerEdit) = edit;
        createMarkerButton(item, limit.key, container, row, layout);
        m_limitItems.insert(limit.key, item);
    }
    limitsChanged();
    for (QtAttributeItem *item : std::as_const(m_limitItems))
        connect(item, qOverload<const Unit &>(&QtAttributeItem::unitChanged), this, &DisplayViewerWellZoneWidget::comboUnitChanged);
    container->setLayout(layout);
    m_limitsArea->setWidget(container);
    m_limitsArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

void DisplayViewerWellZoneWidget::createMarkerButton(QtAttributeItem *item, const QString &name,
                                                     QWidget *container, int row, QtAttributeLayout *layout)
{
    CALL_STACK_SCOPE("DisplayViewerWellZoneWidget::createMarkerButton");
    auto *button = new DisplayViewerMarkerBtn(m_markerManager, container);
    if (const PdmSharedWell well = m_zone->well())
        button->setWell(well);
    button->setObjectName(name);
    layout->appendToRow(button, row);
    connect(button, &DisplayViewerMarkerBtn::markerSelected, this, &DisplayViewerWellZoneWidget::markerChanged);
    if (auto *edit = qobject_cast<QtFocusLineEdit *>(item->editor()->lineEdit()))
        connect(edit, &QtFocusLineEdit::focusOut, this, qOverload<>(&DisplayViewerWellZoneWidget::limitsChanged));
}

void DisplayViewerWellZoneWidget::buildParametersPanel(QWidget *container)
{
    CALL_STACK_SCOPE("DisplayViewerWellZoneWidget::buildParametersPanel");
    auto *layout = new PdmxuAttributeLayout(PdmxuAttributeLayout::Grouped);
    const PdmSharedAttributeGroup group = m_zone->attributeGroup().data();
    QMap<QString, QList<PdmSharedAttribute>> categories;
    if (group) {
        for (const PdmSharedAttribute &attribute : group->attributeList()) {
            const PdmSharedSemantic semantic = attribute ? attribute->semantic() : PdmSharedSemantic();
            const PdmSharedSemantic father = semantic ? semantic->father() : PdmSharedSemantic();
            if (father)
                categories[father->name()].prepend(attribute);
        }
    }
    for (auto it = categories.cbegin(); it != categories.cend(); ++it) {
        for (const PdmSharedAttribute &attribute : it.value()) {
            if (QtAttributeItem *item = layout->createItem(attribute))
                m_parameterItems.insert(attribute, item);
        }
    }
    layout->setRowStretch(layout->rowCount(), 1);
    container->setLayout(layout);
    m_parametersArea->setWidget(container);
}

void DisplayViewerWellZoneWidget::connectZone(bool connect)
{
    CALL_STACK_SCOPE("DisplayViewerWellZoneWidget::connectZone");
    if (!m_zone)
        return;
    if (!connect) {
        if (m_project)
            m_project->disconnect(this);
        if (m_well)
            m_well->disconnect(this);
        m_zone->disconnect(this);
        return;
    }
    if (m_project)
        QObject::connect(m_project.data(), &PdmProject::wellRemoved, this, &DisplayViewerWellZoneWidget::wellRemoved);
    if (m_well)
        QObject::connect(m_well.data(), &PdmWell::zoneRemoved, this, &DisplayViewerWellZoneWidget::zoneRemoved);
    QObject::connect(m_zone.data(), &PdmZone::nameChanged, this, &DisplayViewerWellZoneWidget::nameChanged);
    QObject::connect(m_zone.data(), &PdmZone::limitsChanged, this,
                     qOverload<double, double>(&DisplayViewerWellZoneWidget::limitsChanged));
    QObject::connect(m_zone.data(), &PdmZone::unitChanged, this, &DisplayViewerWellZoneWidget::zoneUnitChanged);
}

void DisplayViewerWellZoneWidget::setLimitsStyle(bool valid)
{
    CALL_STACK_SCOPE("DisplayViewerWellZoneWidget::setLimitsStyle");
    const QString sheet = valid ? QString() : QStringLiteral("color:red");
    for (QLineEdit *edit : {m_upperEdit.data(), m_lowerEdit.data()}) {
        if (edit)
            edit->setStyleSheet(sheet);
    }
}

void DisplayViewerWellZoneWidget::limitsChanged()
{
    CALL_STACK_SCOPE("DisplayViewerWellZoneWidget::limitsChanged");
    if (!m_zone)
        return;
    const double upper = wellZoneLimitValue(m_upperEdit);
    const double lower = wellZoneLimitValue(m_lowerEdit);
    if (wellZoneLimitsDiffer(upper, m_zone->first()) || wellZoneLimitsDiffer(lower, m_zone->last())) {
        setZoneLimits(upper, lower);
        return;
    }
    // Typed back to the stored limits: the mark follows them.
    setLimitsStyle(m_zone->last() >= m_zone->first());
}

void DisplayViewerWellZoneWidget::setZoneLimits(double first, double last)
{
    CALL_STACK_SCOPE("DisplayViewerWellZoneWidget::setZoneLimits");
    // Also false for a NaN: a text that is no number is never stored.
    if (!(last >= first)) {
        setLimitsStyle(false);
        return;
    }
    m_updating = true;
    // Limits the zone refuses (an infinite one) change nothing and stay marked.
    QString refusal;
    const bool taken = PdmuUndoManager::instance()->pushCommand(
        new PdmuUpdZonePropertiesCommand::SetLimits(m_zone, first, last, nullptr, this), &refusal);
    m_updating = false;
    setLimitsStyle(taken);
}

void DisplayViewerWellZoneWidget::limitsChanged(double firstLimit, double lastLimit)
{
    CALL_STACK_SCOPE("DisplayViewerWellZoneWidget::limitsChanged");
    if (!m_zone || m_updating)
        return;
    setLimitsStyle(lastLimit >= firstLimit);
    if (QtAttributeItem *upper = m_limitItems.value(QStringLiteral("S")))
        upper->setValue(QString::number(firstLimit, 'f', m_decimals));
    if (QtAttributeItem *lower = m_limitItems.value(QStringLiteral("I")))
        lower->setValue(QString::number(lastLimit, 'f', m_decimals));
}

void DisplayViewerWellZoneWidget::zoneUnitChanged()
{
    CALL_STACK_SCOPE("DisplayViewerWellZoneWidget::zoneUnitChanged");
    if (!m_zone)
        return;
    for (QtAttributeItem *item : std::as_const(m_limitItems))
        item->setUnit(m_zone->unit());
}

void DisplayViewerWellZoneWidget::nameChanged(QString)
{
    CALL_STACK_SCOPE("DisplayViewerWellZoneWidget::nameChanged");
    if (!m_zone)
        return;
    if (m_titleLabel) {
        m_titleLabel->setText(m_zone->name());
        m_titleLabel->setToolTip(m_zone->name());
    }
    updateDisplayProperties();
}

void DisplayViewerWellZoneWidget::comboUnitChanged(Unit unit)
{
    CALL_STACK_SCOPE("DisplayViewerWellZoneWidget::comboUnitChanged");
    if (!m_zone || unit.symbol() == m_zone->unit().symbol())
        return;
    PdmuUndoManager::instance()->pushCommand(new PdmuUpdZonePropertiesCommand::SetUnit(m_zone, unit, nullptr, this));
}

void DisplayViewerWellZoneWidget::markerChanged(PdmSharedMarkerBaseObject obj)
{
    CALL_STACK_SCOPE("DisplayViewerWellZoneWidget::markerChanged");
    if (!m_zone)
        return;
    const PdmSharedMarker marker = obj.objectCast<PdmMarker>();
    QtAttributeItem *item = sender() ? m_limitItems.value(sender()->objectName()) : nullptr;
    if (!marker || !item)
        return;
    double depth = 0.0;
    if (!marker->depth(m_zone->well(), &depth, item->unit(),
                       PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel, false)))
        return;
    item->setValue(QString::number(depth, 'f', m_decimals));
    limitsChanged();
}

void DisplayViewerWellZoneWidget::zoneRemoved(PdmZoneHandle zone)
{
    CALL_STACK_SCOPE("DisplayViewerWellZoneWidget::zoneRemoved");
    if (m_zone && zone.id() == m_zone->id())
        clear();
}

void DisplayViewerWellZoneWidget::wellRemoved(PdmWellHandle well)
{
    CALL_STACK_SCOPE("DisplayViewerWellZoneWidget::wellRemoved");
    if (!m_zone)
        return;
    const PdmSharedWell own = m_zone->well();
    if (!own || well.id() == own->id())
        clear();
}

void DisplayViewerWellZoneWidget::clear()
{
    CALL_STACK_SCOPE("DisplayViewerWellZoneWidget::clear");
    connectZone(false);
    if (QLayout *own = layout()) {
        own->removeWidget(m_limitsArea);
        own->removeWidget(m_parametersArea);
    }
    delete m_limitsArea;
    delete m_parametersArea;
    qDeleteAll(m_limitItems);
    m_limitItems.clear();
    m_parameterItems.clear();
    if (toolBar())
        toolBar()->setEnabled(false);
    menu()->setEnabled(false);
    m_zone.clear();
    m_well.clear();
    updateDisplayProperties();
}

bool DisplayViewerWellZoneWidget::canClose()
{
    CALL_STACK_SCOPE("DisplayViewerWellZoneWidget::canClose");
    if (!m_zone || !(m_zone->first() > m_zone->last()))
        return true;
    QString text = tr("Limites de zona incorretos.\n");
    text += tr("Os valores incorretos não serão salvos.\n");
    text += tr("\nDeseja fechar mesmo assim?\n");
    // Cancel is the box's answer that is never remembered: a remembered Cancel would keep the
    // display, its page and the project from ever closing.
    QtOptionalMessageBox box(QStringLiteral("DISPLAYVIEWERWELLZONEWIDGET_CANCLOSE"), this);
    box.setIcon(QMessageBox::Warning);
    box.setText(tr("Valores inválidos"));
    box.setInformativeText(text);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

bool DisplayViewerWellZoneWidget::importAttributes(const PdmSharedCurveGroup &group)
{
    CALL_STACK_SCOPE("DisplayViewerWellZoneWidget::importAttributes");
    if (!m_zone || !group)
        return false;
    const PdmSharedAttributeGroup zoneAttributes = m_zone->attributeGroup().data();
    const PdmSharedAttributeGroup groupAttributes = group->attributeGroup().data();
    if (!zoneAttributes || !groupAttributes)
        return false;
    auto *parent = new PdmuUndoCommand(tr("Importação de atributos de grupo %1").arg(group->name()), nullptr, this, 0);
    for (const PdmSharedAttribute &target : zoneAttributes->attributeList()) {
        if (!target || target->name() == QLatin1String("SatEq"))
            continue;
        const PdmSharedAttribute source = groupAttributes->attribute(target->name());
        if (!source || !m_parameterItems.contains(target))
            continue;
        bool isNumber = false;
        source->value().toDouble(&isNumber);
        // Into the parameter's own unit: the row may show another one.
        if (!isNumber || !source->canConvertTo(target->unit()))
            continue;
        bool ok = false;
        const double value = source->toConvertedDouble(target->unit(), &ok);
        if (ok)
            new PdmuUpdAttrPropertiesCommand::SetValue(target, QVariant(value), parent);
    }
    if (parent->childCount() == 0) {
        delete parent;
        return false;
    }
    PdmuUndoManager::instance()->pushCommand(parent);
    return true;
}

void DisplayViewerWellZoneWidget::importData()
{
    CALL_STACK_SCOPE("DisplayViewerWellZoneWidget::importData");
    if (!m_zone)
        return;
    ImportCurveGroupAttributesDlg dialog(m_zone->well());
    if (dialog.exec() != QDialog::Accepted)
        return;
    importAttributes(dialog.currentGroup());
}
