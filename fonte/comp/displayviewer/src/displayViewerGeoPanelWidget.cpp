#include "displayViewerGeoPanelWidget.h"

#include "callStack.h"
#include "displayViewerGeoWidget.h"
#include "geoData.h"
#include "lithologyManagerBase.h"
#include "pdmProject.h"
#include "pdmSection.h"
#include "pdmxuGradientListManager.h"
#include "qtCachedIcon.h"
#include "sgColorGradient.h"
#include "sgStyle.h"
#include "sgStyleText.h"

#include <QAction>
#include <QCursor>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <memory>

namespace {
constexpr int kGeoPanelIconWidth = 30;
constexpr int kGeoPanelIconHeight = 20;
// The legend moves rows at once but tells the map once, this long after the last click.
constexpr int kGeoPanelRowDelayMs = 500;
} // namespace

void drawStylePreviewFromLua(const QString &text, bool fill, QPixmap &pixmap,
                             const std::map<std::string, SgPattern *> *patterns, bool margins)
{
    CALL_STACK_SCOPE("drawStylePreviewFromLua");
    // The toolkit's sandboxed reader, as the map reads the same texts.
    const std::unique_ptr<SgStyle> style(text.isEmpty() ? nullptr : sgStyleFromLua(text));
    if (style)
        drawSgStylePreview(style.get(), fill, pixmap, patterns, margins);
}

DisplayViewerGeoPanelListWidget::DisplayViewerGeoPanelListWidget(QWidget *parent) : QListWidget(parent) {}

void DisplayViewerGeoPanelListWidget::dropEvent(QDropEvent *event)
{
    CALL_STACK_SCOPE("DisplayViewerGeoPanelListWidget::dropEvent");
    QListWidget::dropEvent(event);
    emit geoItensDropped();
}

DisplayViewerGeoPanelWidget::DisplayViewerGeoPanelWidget(GeoData *geoData, const PdmSharedProject &project,
                                                         LithologyManagerBase *lithologyManager,
                                                         const QList<PdmSharedSection> &ticked,
                                                         DisplayViewerGeoWidget *viewer, Qt::WindowFlags flags)
    : QWidget(viewer, flags), m_geoData(geoData), m_project(project), m_lithologyManager(lithologyManager),
      m_viewer(viewer)
{
    CALL_STACK_SCOPE("DisplayViewerGeoPanelWidget::DisplayViewerGeoPanelWidget");
    setObjectName(QStringLiteral("DisplayViewerGeoPanelWidget"));
    m_rowTimer = new QTimer(this);
    m_rowTimer->setSingleShot(true);
    m_rowTimer->setInterval(kGeoPanelRowDelayMs);

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_mapLegendBtn = new QPushButton(this);
    m_mapLegendBtn->setObjectName(QStringLiteral("mapLegendBtn"));
    m_mapLegendBtn->setCheckable(true);
    m_mapLegendBtn->setIcon(qtCachedIcon(QStringLiteral(":/GeoViewer/displayViewer_icons/displayViewerMapLegendPanel.png")));
    m_mapLegendBtn->setToolTip(tr("Legenda de mapa"));
    m_upBtn = new QPushButton(this);
    m_upBtn->setObjectName(QStringLiteral("geoUpBtn"));
    m_upBtn->setIcon(qtCachedIcon(QStringLiteral(":/GeoViewer/displayViewer_icons/displayViewerGeoPanelUp.png")));
    m_upBtn->setToolTip(tr("Desenhar dado selecionado um nível acima"));
    m_downBtn = new QPushButton(this);
    m_downBtn->setObjectName(QStringLiteral("geoDownBtn"));
    m_downBtn->setIcon(qtCachedIcon(QStringLiteral(":/GeoViewer/displayViewer_icons/displayViewerGeoPanelDown.png")));
    m_downBtn->setToolTip(tr("Desenhar dado selecionado um nível abaixo"));
    horizontalLayout->addWidget(m_mapLegendBtn);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    horizontalLayout->addWidget(m_upBtn);
    horizontalLayout->addWidget(m_downBtn);
    verticalLayout->addLayout(horizontalLayout);
    m_label = new QLabel(tr("Dados geográficos disponíveis:"), this);
    m_label->setObjectName(QStringLiteral("label"));
    verticalLayout->addWidget(m_label);
    m_list = new DisplayViewerGeoPanelListWidget(this);
    m_list->setObjectName(QStringLiteral("geoDataLst"));
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->setDragDropMode(QAbstractItemView::InternalMove);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setIconSize(QSize(kGeoPanelIconWidth, kGeoPanelIconHeight));
    verticalLayout->addWidget(m_list);
    setTabOrder(m_upBtn, m_downBtn);
    setTabOrder(m_downBtn, m_list);
    m_menu = new QMenu(this);

    if (m_geoData)
        for (const PdmSharedGroupIndexRef &ref : m_geoData->groupRefs())
            if (ref)
                addGeoDataItem(ref);
    if (m_project)
        for (const PdmSectionHandle &handle : m_project->sections())
            if (const PdmSharedSection section = handle.data())
                addSectionItem(handle, ticked.contains(section) ? Qt::Checked : Qt::Unchecked);

    connect(m_list, &QListWidget::itemChanged, this, &DisplayViewerGeoPanelWidget::itemChanged);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &DisplayViewerGeoPanelWidget::itemSelectionChanged);
    connect(m_list, &QWidget::customContextMenuRequested, this, &DisplayViewerGeoPanelWidget::geoListMenuRequested);
    if (m_geoData) {
        GeoData *geo = m_geoData.data();
        connect(geo, &GeoData::geoDataAdded, this, &DisplayViewerGeoPanelWidget::geoDataAdded);
        connect(geo, &GeoData::geoDataRemoved, this, &DisplayViewerGeoPanelWidget::geoDataRemoved);
        connect(geo, qOverload<int, const QString &>(&GeoData::geoNameChanged), this,
                &DisplayViewerGeoPanelWidget::updateItemName);
        connect(geo, qOverload<const QString &, const QString &>(&GeoData::geoStyleChanged), this,
                [this](const QString &tag, const QString &) { updateItemIcon(tag); });
    }
    if (m_project) {
        connect(m_project.data(), &PdmProject::sectionAdded, this,
                qOverload<const PdmSectionHandle &>(&DisplayViewerGeoPanelWidget::addSectionItem));
        connect(m_project.data(), &PdmProject::sectionRemoved, this, &DisplayViewerGeoPanelWidget::sectionRemoved);
    }
    connect(m_upBtn, &QPushButton::clicked, this, &DisplayViewerGeoPanelWidget::moveSelectedItensUp);
    connect(m_downBtn, &QPushButton::clicked, this, &DisplayViewerGeoPanelWidget::moveSelectedItensDown);
    connect(m_list, &DisplayViewerGeoPanelListWidget::geoItensDropped, this,
            &DisplayViewerGeoPanelWidget::geoDataRowChanged);
    connect(m_rowTimer, &QTimer::timeout, this, &DisplayViewerGeoPanelWidget::geoDataRowChanged);
}

DisplayViewerGeoPanelWidget::~DisplayViewerGeoPanelWidget() = default;

void DisplayViewerGeoPanelWidget::setContextAction(QAction *action)
{
    CALL_STACK_SCOPE("DisplayViewerGeoPanelWidget::setContextAction");
    if (m_contextAction)
        m_menu->removeAction(m_contextAction);
    m_contextAction = action;
    if (action)
        m_menu->addAction(action);
}

bool DisplayViewerGeoPanelWidget::tagShown(const QString &tag) const
{
    return m_viewer && m_viewer->isTagShown(tag);
}

int DisplayViewerGeoPanelWidget::geoRowOf(const PdmSharedGroupIndexRef &ref) const
{
    return m_geoData && ref ? int(m_geoData->groupRefs().indexOf(ref)) : -1;
}

const std::map<std::string, SgPattern *> *DisplayViewerGeoPanelWidget::patterns() const
{
    return m_lithologyManager ? m_lithologyManager->patternTable() : nullptr;
}

void DisplayViewerGeoPanelWidget::addGeoDataItem(const PdmSharedGroupIndexRef &ref, bool onTop)
{
    CALL_STACK_SCOPE("DisplayViewerGeoPanelWidget::addGeoDataItem");
    const int row = geoRowOf(ref);
    if (row < 0)
        return;
    const QSignalBlocker blocker(m_list);
    auto *item = new QListWidgetItem(m_geoData->getNameAt(row));
    item->setData(Qt::UserRole, m_geoData->getTagAt(row));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    if (onTop)
        m_list->insertItem(0, item);
    else
        m_list->addItem(item);
    refreshItemIcon(item);
}

void DisplayViewerGeoPanelWidget::addSectionItem(const PdmSectionHandle &handle, Qt::CheckState state)
{
    CALL_STACK_SCOPE("DisplayViewerGeoPanelWidget::addSectionItem");
    const PdmSharedSection section = handle.data();
    if (!section)
        return;
    PdmSection *sender = section.data();
    connect(sender, &PdmSection::nameChanged, this, &DisplayViewerGeoPanelWidget::updateSectionItemName,
            Qt::UniqueConnection);
    connect(sender, &PdmObject::objectAttributeAdded, this, &DisplayViewerGeoPanelWidget::sectionStyleChanged,
            Qt::UniqueConnection);
    connect(sender, &PdmObject::objectAttributeRemoved, this, &DisplayViewerGeoPanelWidget::sectionStyleRemoved,
            Qt::UniqueConnection);
    const QString tag = DisplayViewerGeoWidget::sectionTag(section->id());
    if (itemOfTag(tag))
        return;
    auto *item = new QListWidgetItem(section->name());
    {
        const QSignalBlocker blocker(m_list);
        item->setData(Qt::UserRole, tag);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(state);
        m_list->addItem(item);
    }
    refreshItemIcon(item);
    emit geoDataVisibilityChanged(tag, state == Qt::Checked);
}

void DisplayViewerGeoPanelWidget::addSectionItem(const PdmSectionHandle &section)
{
    // A new section is shown at once.
    addSectionItem(section, Qt::Checked);
}

void DisplayViewerGeoPanelWidget::setItemIcon(QListWidgetItem *item, const QPixmap &pixmap)
{
    // The list reports an icon change as an item change, which would read the row's tick box
    // while a layer is being shown or restyled.
    const QSignalBlocker blocker(m_list);
    item->setIcon(QIcon(pixmap));
}

void DisplayViewerGeoPanelWidget::refreshItemIcon(QListWidgetItem *item)
{
    CALL_STACK_SCOPE("DisplayViewerGeoPanelWidget::refreshItemIcon");
    if (!item)
        return;
    const QString tag = item->data(Qt::UserRole).toString();
    QPixmap pixmap(kGeoPanelIconWidth, kGeoPanelIconHeight);
    pixmap.fill(Qt::transparent);
    if (DisplayViewerGeoWidget::isSectionTag(tag)) {
        const PdmSharedSection section =
            m_project ? m_project->sectionById(DisplayViewerGeoWidget::sectionIdOfTag(tag)) : PdmSharedSection();
        const QString style = section ? section->objectAttribute(QStringLiteral("style")).toString() : QString();
        drawStylePreviewFromLua(style, false, pixmap, patterns(), false);
        setItemIcon(item, pixmap);
        emit sectionItemStyleChanged(tag, style);
        return;
    }
    const int row = m_geoData ? m_geoData->getPosInGeoDataGroupByTag(tag) : -1;
    if (row < 0)
        return;
    const QString style = m_geoData->getDrawingStyleAt(row);
    switch (m_geoData->getGeomTypeAt(row)) {
    case 4: {
        const std::unique_ptr<SgColorGradient> gradient(gradientFromLuaScript(style));
        if (gradient && gradient->numColors() > 0) {
            QImage strip(gradient->numColors(), 1, QImage::Format_RGB32);
            for (int i = 0; i < gradient->numColors(); ++i) {
                const SgColor &c = gradient->colorAt(i);
                strip.setPixel(i, 0, qRgb(c.r(), c.g(), c.b()));
            }
            QPainter painter(&pixmap);
            painter.drawImage(pixmap.rect(), strip);
        } else {
            const QPixmap picture(style);
            if (!picture.isNull())
                pixmap = picture.scaled(kGeoPanelIconWidth, kGeoPanelIconHeight, Qt::IgnoreAspectRatio);
        }
        break;
    }
    case 2:
        drawStylePreviewFromLua(style, false, pixmap, patterns(), false);
        break;
    default:
        drawStylePreviewFromLua(style, true, pixmap, patterns(), false);
        break;
    }
    setItemIcon(item, pixmap);
}

QListWidgetItem *DisplayViewerGeoPanelWidget::itemOfTag(const QString &tag) const
{
    for (int i = 0; i < m_list->count(); ++i)
        if (m_list->item(i)->data(Qt::UserRole).toString() == tag)
            return m_list->item(i);
    return nullptr;
}

int DisplayViewerGeoPanelWidget::rowOfTag(const QString &tag) const
{
    QListWidgetItem *item = itemOfTag(tag);
    return item ? m_list->row(item) : -1;
}

void DisplayViewerGeoPanelWidget::setItemChecked(const QString &tag, bool checked)
{
    if (QListWidgetItem *item = itemOfTag(tag))
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void DisplayViewerGeoPanelWidget::setCheckStates(const QSet<QString> &tags)
{
    CALL_STACK_SCOPE("DisplayViewerGeoPanelWidget::setCheckStates");
    const QSignalBlocker blocker(m_list);
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem *item = m_list->item(i);
        item->setCheckState(tags.contains(item->data(Qt::UserRole).toString()) ? Qt::Checked : Qt::Unchecked);
    }
}

QStringList DisplayViewerGeoPanelWidget::tags() const
{
    QStringList list;
    for (int i = 0; i < m_list->count(); ++i)
        list << m_list->item(i)->data(Qt::UserRole).toString();
    return list;
}

void DisplayViewerGeoPanelWidget::moveTagsToTop(const QStringList &tags)
{
    CALL_STACK_SCOPE("DisplayViewerGeoPanelWidget::moveTagsToTop");
    const QSignalBlocker blocker(m_list);
    QList<QListWidgetItem *> taken;
    for (const QString &tag : tags)
        if (QListWidgetItem *item = itemOfTag(tag))
            if (!taken.contains(item))
                taken << m_list->takeItem(m_list->row(item));
    for (int i = 0; i < taken.size(); ++i)
        m_list->insertItem(i, taken.at(i));
}

QString DisplayViewerGeoPanelWidget::tagOfId(const QString &id) const
{
    bool ok = false;
    const qlonglong number = id.toLongLong(&ok, 10);
    if (!ok || number < 0)
        return QString();
    if (m_project && m_project->sectionById(PdmId::fromString(id)))
        return DisplayViewerGeoWidget::sectionTag(PdmId::fromString(id));
    if (m_geoData && number <= std::numeric_limits<int>::max()) {
        const int row = m_geoData->getPosInGeoDataGroupByID(int(number));
        if (row >= 0)
            return m_geoData->getTagAt(row);
    }
    return QString();
}

void DisplayViewerGeoPanelWidget::appendIdOfTag(const QString &tag, QStringList *ids) const
{
    if (!ids)
        return;
    if (DisplayViewerGeoWidget::isSectionTag(tag)) {
        const QStringList fields = tag.split(QLatin1Char('-'));
        if (fields.size() > 1)
            *ids << fields.at(1).trimmed();
        return;
    }
    const int row = m_geoData ? m_geoData->getPosInGeoDataGroupByTag(tag) : -1;
    if (row >= 0)
        *ids << QString::number(m_geoData->getIdAt(row));
}

QStringList DisplayViewerGeoPanelWidget::panelOrderIds() const
{
    QStringList ids;
    for (const QString &tag : tags())
        appendIdOfTag(tag, &ids);
    return ids;
}

void DisplayViewerGeoPanelWidget::applyPanelOrder(const QStringList &ids)
{
    CALL_STACK_SCOPE("DisplayViewerGeoPanelWidget::applyPanelOrder");
    if (ids.isEmpty())
        return;
    QStringList order;
    for (const QString &id : ids) {
        const QString tag = tagOfId(id);
        if (!tag.isEmpty())
            order << tag;
    }
    moveTagsToTop(order);
}

QList<PdmSharedGroupIndexRef> DisplayViewerGeoPanelWidget::selectedGeoData() const
{
    QList<PdmSharedGroupIndexRef> refs;
    if (!m_geoData)
        return refs;
    for (QListWidgetItem *item : m_list->selectedItems()) {
        const QString tag = item->data(Qt::UserRole).toString();
        if (DisplayViewerGeoWidget::isSectionTag(tag))
            continue;
        const int row = m_geoData->getPosInGeoDataGroupByTag(tag);
        const PdmSharedGroupIndexRef ref = row < 0 ? PdmSharedGroupIndexRef() : m_geoData->getGroupRefAt(row);
        if (ref)
            refs << ref;
    }
    return refs;
}

QList<PdmSharedSection> DisplayViewerGeoPanelWidget::selectedSections() const
{
    QList<PdmSharedSection> sections;
    if (!m_project)
        return sections;
    for (QListWidgetItem *item : m_list->selectedItems()) {
        const QString tag = item->data(Qt::UserRole).toString();
        if (!DisplayViewerGeoWidget::isSectionTag(tag))
            continue;
        if (const PdmSharedSection section = m_project->sectionById(DisplayViewerGeoWidget::sectionIdOfTag(tag)))
            sections << section;
    }
    return sections;
}

void DisplayViewerGeoPanelWidget::itemChanged(QListWidgetItem *item)
{
    CALL_STACK_SCOPE("DisplayViewerGeoPanelWidget::itemChanged");
    if (!item)
        return;
    const QString tag = item->data(Qt::UserRole).toString();
    const bool ticked = item->checkState() == Qt::Checked;
    if (ticked == tagShown(tag))
        return;
    emit geoDataVisibilityChanged(tag, ticked);
    emit geoDataVisibilityChanged(tag);
}

void DisplayViewerGeoPanelWidget::itemSelectionChanged()
{
    QStringList selected;
    for (QListWidgetItem *item : m_list->selectedItems())
        selected << item->data(Qt::UserRole).toString();
    emit geoDataSelectionChanged(selected);
}

void DisplayViewerGeoPanelWidget::geoListMenuRequested(const QPoint &)
{
    CALL_STACK_SCOPE("DisplayViewerGeoPanelWidget::geoListMenuRequested");
    const int selected = int(m_list->selectedItems().size());
    if (selected == 0)
        return;
    if (m_contextAction)
        m_contextAction->setEnabled(selected == 1);
    m_menu->popup(QCursor::pos());
}

void DisplayViewerGeoPanelWidget::geoDataAdded(const PdmSharedGroupIndexRef &ref)
{
    if (!ref)
        return;
    // A new data set draws over the others (under an opaque map it would not be seen); the
    // layers below take their new levels at once.
    addGeoDataItem(ref, true);
    m_rowTimer->stop();
    emit geoDataRowChanged();
}

void DisplayViewerGeoPanelWidget::geoDataRemoved(const PdmSharedGroupIndexRef &ref)
{
    CALL_STACK_SCOPE("DisplayViewerGeoPanelWidget::geoDataRemoved");
    const int row = geoRowOf(ref);
    if (row < 0)
        return;
    delete itemOfTag(m_geoData->getTagAt(row));
}

void DisplayViewerGeoPanelWidget::updateItemName(int row, const QString &name)
{
    if (!m_geoData)
        return;
    if (QListWidgetItem *item = itemOfTag(m_geoData->getTagAt(row))) {
        const QSignalBlocker blocker(m_list);
        item->setText(name);
    }
}

void DisplayViewerGeoPanelWidget::updateItemIcon(const QString &tag)
{
    refreshItemIcon(itemOfTag(tag));
}

void DisplayViewerGeoPanelWidget::moveSelectedItensUp()
{
    moveSelected(-1);
}

void DisplayViewerGeoPanelWidget::moveSelectedItensDown()
{
    moveSelected(1);
}

void DisplayViewerGeoPanelWidget::moveSelected(int step)
{
    CALL_STACK_SCOPE("DisplayViewerGeoPanelWidget::moveSelected");
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    if (selected.isEmpty()) {
        QMessageBox::warning(this, tr("Aviso"),
                             tr("Para modificar a ordem de desenho, um dado geográfico deve estar selecionado no "
                                "painel."),
                             QMessageBox::Ok);
        return;
    }
    QList<int> rows;
    for (QListWidgetItem *item : selected)
        rows << m_list->row(item);
    if (step < 0)
        std::sort(rows.begin(), rows.end());
    else
        std::sort(rows.begin(), rows.end(), std::greater<int>());
    // A selection that touches the end it moves towards stays where it is.
    if (rows.first() == (step < 0 ? 0 : m_list->count() - 1))
        return;
    m_rowTimer->stop();
    {
        const QSignalBlocker blocker(m_list);
        for (int row : rows) {
            QListWidgetItem *item = m_list->takeItem(row);
            m_list->insertItem(row + step, item);
            item->setSelected(true);
            m_list->setCurrentRow(row + step, QItemSelectionModel::Select);
        }
    }
    m_rowTimer->start();
}

void DisplayViewerGeoPanelWidget::updateSectionItemName()
{
    auto *section = qobject_cast<PdmSection *>(sender());
    if (!section)
        return;
    if (QListWidgetItem *item = itemOfTag(DisplayViewerGeoWidget::sectionTag(section->id()))) {
        const QSignalBlocker blocker(m_list);
        item->setText(section->name());
    }
}

void DisplayViewerGeoPanelWidget::sectionRemoved(const PdmSectionHandle &handle)
{
    if (const PdmSharedSection section = handle.data())
        delete itemOfTag(DisplayViewerGeoWidget::sectionTag(section->id()));
}

void DisplayViewerGeoPanelWidget::sectionStyleChanged(const QString &, const QVariant &)
{
    auto *section = qobject_cast<PdmSection *>(sender());
    if (section)
        refreshItemIcon(itemOfTag(DisplayViewerGeoWidget::sectionTag(section->id())));
}

void DisplayViewerGeoPanelWidget::sectionStyleRemoved(const QString &key)
{
    auto *section = qobject_cast<PdmSection *>(sender());
    if (section && key == QLatin1String("style"))
        refreshItemIcon(itemOfTag(DisplayViewerGeoWidget::sectionTag(section->id())));
}
