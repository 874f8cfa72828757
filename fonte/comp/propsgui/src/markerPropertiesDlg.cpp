/*
 * Edits the name, description, types, attributes and style of markers and layers through one
 * shared dialog base. The two dialogs at the end convert their lists to base objects and call
 * buildPages, which creates the pages; addPages then puts them in tabs. Pages remember what they
 * showed at the start, and applying compares against that, so untouched values produce no
 * commands. Changes are queued as steps on the shared undo command rather than written to the
 * objects directly. The pages may be absent, so the methods that use them test for null first.
 */
#include "markerPropertiesDlg.h"

#include "callStack.h"
#include "pdmLayer.h"
#include "pdmLayerManager.h"
#include "pdmMarker.h"
#include "pdmMarkerAddTypeDlg.h"
#include "pdmMarkerManager.h"
#include "pdmMarkerManagerBase.h"
#include "pdmMarkerUpdBaseObjectCommand.h"
#include "pdmuTexts.h"
#include "pdmuUndoCommand.h"
#include "qtKeyValueTableWidget.h"
#include "sgStyle.h"
#include "sgStyleEditionWgt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QSpacerItem>
#include <QTabWidget>
#include <QTextEdit>

namespace {
// Blue while enabled, grey when disabled: the colour of the mandatory fields.
void markMandatory(QLabel *label)
{
    // This is a copy of the label's palette; the colours take effect when it is set back at the
    // end.
    QPalette palette = label->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, QColor(0, 0, 255));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(118, 118, 117));
    label->setPalette(palette);
}

// Turns the list into a set so that order and repeats do not matter when types are compared: "A,
// B" and "B, A, A" give equal sets.
QSet<QString> typeSet(const QStringList &types)
{
    return QSet<QString>(types.cbegin(), types.cend());
}

// A list of pointers to a derived class does not convert to a list of base pointers, although each
// element does, hence the copy one by one. The order is kept, ownership is shared, and a null
// entry stays null for buildPages to find.
template <class T>
QList<PdmSharedMarkerBaseObject> baseObjects(const QList<QSharedPointer<T>> &objects)
{
    QList<PdmSharedMarkerBaseObject> base;
    for (const QSharedPointer<T> &object : objects)
        base.append(object);
    return base;
}
} // namespace

// Builds the form and fills it with the values the objects have in common. The objects must not be
// null, as they are read without a test; buildPages checks this before creating the widget. The
// command is the parent for the steps that applyProperties adds later.
MarkerBaseObjPropertiesWidget::MarkerBaseObjPropertiesWidget(PdmMarkerManagerBase *manager,
                                                             const QList<PdmSharedMarkerBaseObject> &objects,
                                                             PdmuUndoCommand *command, QWidget *parent,
                                                             Qt::WindowFlags flags)
    : QWidget(parent, flags), m_manager(manager), m_objects(objects), m_command(command)
{
    CALL_STACK_SCOPE("MarkerBaseObjPropertiesWidget::MarkerBaseObjPropertiesWidget");
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MarkerBaseObjPropertiesWidget"));
    resize(331, 463);
    setWindowTitle(QStringLiteral("Form"));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    auto *label = new QLabel(tr("Nome:"), this);
    label->setObjectName(QStringLiteral("label"));
    markMandatory(label);
    nameLed = new QLineEdit(this);
    nameLed->setObjectName(QStringLiteral("nameLed"));
    auto *label3 = new QLabel(tr("Descrição:"), this);
    label3->setObjectName(QStringLiteral("label_3"));
    descriptionTed = new QTextEdit(this);
    descriptionTed->setObjectName(QStringLiteral("descriptionTed"));
    descriptionTed->setAcceptRichText(false);
    auto *label2 = new QLabel(tr("Tipos:"), this);
    label2->setObjectName(QStringLiteral("label_2"));
    markMandatory(label2);
    typeLst = new QListWidget(this);
    typeLst->setObjectName(QStringLiteral("typeLst"));
    auto *buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    addTypeBtn = new QPushButton(this);
    addTypeBtn->setObjectName(QStringLiteral("addTypeBtn"));
    addTypeBtn->setIcon(QIcon(QStringLiteral(":/attribute/icons/attributeAdd.png")));
    addTypeBtn->setToolTip(tr("Adicionar tipo"));
    removeTypeBtn = new QPushButton(this);
    removeTypeBtn->setObjectName(QStringLiteral("removeTypeBtn"));
    removeTypeBtn->setIcon(QIcon(QStringLiteral(":/attribute/icons/attributeRemove.png")));
    removeTypeBtn->setToolTip(tr("Remover tipo"));
    buttons->addWidget(addTypeBtn);
    buttons->addWidget(removeTypeBtn);
    grid->addWidget(label, 0, 0);
    grid->addWidget(nameLed, 0, 1);
    grid->addWidget(label3, 1, 0);
    grid->addWidget(descriptionTed, 2, 0, 1, 2);
    grid->addWidget(label2, 3, 0);
    grid->addWidget(typeLst, 4, 0, 1, 2);
    grid->addLayout(buttons, 5, 0, 1, 2);

    m_differentValuesText = PdmuDifferentValuesText();
    typeLst->setSortingEnabled(true);
    // The first object is the reference and the loop compares the others with it. With a single
    // object the loop does not run, so both flags stay true and its own values are shown.
    bool sameDescription = true, sameTypes = true;
    const QString description = m_objects.isEmpty() ? QString() : m_objects.first()->description();
    const QSet<QString> types = m_objects.isEmpty() ? QSet<QString>() : typeSet(m_objects.first()->types());
    for (int i = 1; i < m_objects.size(); ++i) {
        sameDescription = sameDescription && m_objects.at(i)->description() == description;
        sameTypes = sameTypes && typeSet(m_objects.at(i)->types()) == types;
    }
    if (m_objects.size() == 1) {
        nameLed->setText(m_objects.first()->name());
    } else {
        nameLed->setText(m_differentValuesText);
        nameLed->setReadOnly(true);
    }
    descriptionTed->setPlainText(sameDescription ? description : m_differentValuesText);
    // Equal sets fill the list and become the baseline for applyProperties. Otherwise the list
    // holds just the placeholder text, m_commonTypes stays empty and both buttons are disabled,
    // which also tells applyProperties to leave the types alone.
    if (sameTypes) {
        for (const QString &type : types)
            typeLst->addItem(type);
        m_commonTypes = types;
    } else {
        typeLst->addItem(m_differentValuesText);
        const QString tip = tr("A edição de tipos só permanece habilitada quando todos objetos selecionados possuem o "
                               "mesmo conjunto de tipos");
        for (QPushButton *button : {addTypeBtn, removeTypeBtn}) {
            button->setEnabled(false);
            button->setToolTip(tip);
        }
    }
    // Read back from the widgets, not taken from the objects, because QTextEdit can alter a text,
    // for example its line ends. Comparing with the stored text could make an untouched
    // description look edited.
    m_shownName = nameLed->text();
    m_shownDescription = descriptionTed->toPlainText();
    connect(addTypeBtn, &QPushButton::clicked, this, &MarkerBaseObjPropertiesWidget::addType);
    connect(removeTypeBtn, &QPushButton::clicked, this, &MarkerBaseObjPropertiesWidget::removeSelectedType);
}

MarkerBaseObjPropertiesWidget::~MarkerBaseObjPropertiesWidget()
{
    CALL_STACK_SCOPE("MarkerBaseObjPropertiesWidget::~MarkerBaseObjPropertiesWidget");
}

// Adds the type to the list widget alone; the objects get it in applyProperties. An empty type,
// the placeholder text and a type already listed are dropped without a message. Case is ignored,
// so "areia" is not added next to "Areia".
void MarkerBaseObjPropertiesWidget::addType()
{
    CALL_STACK_SCOPE("MarkerBaseObjPropertiesWidget::addType");
    PdmMarkerAddTypeDlg dialog(m_manager, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString type = dialog.type().trimmed();
    if (type.isEmpty() || type == m_differentValuesText)
        return;
    for (int i = 0; i < typeLst->count(); ++i) {
        if (typeLst->item(i)->text().compare(type, Qt::CaseInsensitive) == 0)
            return;
    }
    typeLst->addItem(type);
}

void MarkerBaseObjPropertiesWidget::removeSelectedType()
{
    CALL_STACK_SCOPE("MarkerBaseObjPropertiesWidget::removeSelectedType");
    const QList<QListWidgetItem *> selected = typeLst->selectedItems();
    // Deleting a QListWidgetItem also takes it out of its list, so no separate removal is needed.
    if (!selected.isEmpty())
        delete selected.first();
}

// Appends its messages to error, so text already there is kept. Missing mandatory fields are
// collected first and reported together; the name lookup runs when none is missing.
bool MarkerBaseObjPropertiesWidget::checkProperties(QString &error)
{
    CALL_STACK_SCOPE("MarkerBaseObjPropertiesWidget::checkProperties");
    const QString header = tr("Falha ao validar propriedades gerais.\n");
    const QString name = nameLed->text().trimmed();
    QString missing;
    if (name.isEmpty())
        missing += tr("   Nome\n");
    if (typeLst->count() == 0)
        missing += tr("   Tipo\n");
    if (!missing.isEmpty()) {
        error += header + tr("Campos obrigatórios não preenchidos:\n") + missing;
        return false;
    }
    // An unchanged name belongs to the object itself, and the lookup below would report it as
    // taken. This also lets a multiple selection pass, where the read-only field still holds the
    // placeholder.
    if (name == m_shownName)
        return true;
    if (m_manager && m_manager->objectByName(name)) {
        error += header + tr("O nome escolhido já está sendo usado. Por favor, defina outro nome.");
        return false;
    }
    return true;
}

// Queues the differences between the form and the objects as steps on m_command. The name applies
// to a single object, while description and type changes go to each selected one. Call
// checkProperties first: a name refused by checkNewName is skipped here without a message.
void MarkerBaseObjPropertiesWidget::applyProperties()
{
    CALL_STACK_SCOPE("MarkerBaseObjPropertiesWidget::applyProperties");
    if (!m_manager)
        return;
    const QString name = nameLed->text().trimmed();
    if (m_objects.size() == 1 && name != m_differentValuesText &&
        PdmMarkerManagerBase::checkNewName(m_manager, m_objects.first()->key(), name, nullptr))
        new PdmMarkerUpdBaseObjectCommand::SetName(m_manager, m_objects.first()->key(), name, m_command);
    const QString description = descriptionTed->toPlainText().trimmed();
    // Left as shown (also the different-values text), each object keeps its own description.
    const bool descriptionEdited = descriptionTed->toPlainText() != m_shownDescription;
    // The button state records whether all objects had the same types. Without this test the
    // placeholder in the list would be read as a type and added to each object, since
    // m_commonTypes is empty in that case.
    const bool typesEditable = addTypeBtn->isEnabled();
    QSet<QString> added, removed;
    if (typesEditable) {
        QSet<QString> types;
        for (int i = 0; i < typeLst->count(); ++i)
            types.insert(typeLst->item(i)->text().trimmed());
        // Set differences against the types shown at the start. With common types A and B and a
        // list of B and C, added is C and removed is A, while B gives no step.
        added = types - m_commonTypes;
        removed = m_commonTypes - types;
    }
    QStringList addedTypes(added.cbegin(), added.cend()), removedTypes(removed.cbegin(), removed.cend());
    // A QSet has no fixed order, so sorting makes the sequence of undo steps the same on each run.
    addedTypes.sort();
    removedTypes.sort();
    for (const PdmSharedMarkerBaseObject &object : std::as_const(m_objects)) {
        // The edited flag compares untrimmed text and the saved text is trimmed. Objects that
        // already have the new description get no step.
        if (descriptionEdited && description != m_differentValuesText && description != object->description())
            new PdmMarkerUpdBaseObjectCommand::SetDescription(m_manager, object->key(), description, m_command);
        for (const QString &type : std::as_const(addedTypes))
            new PdmMarkerUpdBaseObjectCommand::AddType(m_manager, object->key(), type, m_command);
        for (const QString &type : std::as_const(removedTypes))
            new PdmMarkerUpdBaseObjectCommand::RemoveType(m_manager, object->key(), type, m_command);
    }
}

// Stores the arguments and creates no page. The derived constructors call buildPages, as they know
// whether layers or markers are edited.
MarkerBaseObjPropertiesDlg::MarkerBaseObjPropertiesDlg(PdmMarkerManagerBase *manager,
                                                       const QList<PdmSharedMarkerBaseObject> &objects,
                                                       QWidget *parent, Qt::WindowFlags flags)
    : PropertiesDlg(parent, flags), m_manager(manager), m_objects(objects)
{
    CALL_STACK_SCOPE("MarkerBaseObjPropertiesDlg::MarkerBaseObjPropertiesDlg");
}

MarkerBaseObjPropertiesDlg::~MarkerBaseObjPropertiesDlg()
{
    CALL_STACK_SCOPE("MarkerBaseObjPropertiesDlg::~MarkerBaseObjPropertiesDlg");
}

// Creates the pages as children of the dialog, so Qt deletes them with it. Without a manager, with
// no objects or with a null object it returns early and no page is built. The layers flag switches
// options of the style editor: its six flags are true, true, false, true, false, false for markers
// and true, false, true, true, false, true for layers.
void MarkerBaseObjPropertiesDlg::buildPages(bool layers, const SgPatternTable *patterns)
{
    CALL_STACK_SCOPE("MarkerBaseObjPropertiesDlg::buildPages");
    if (!m_manager || m_objects.isEmpty() || m_objects.contains(PdmSharedMarkerBaseObject()))
        return;
    generalPage = new MarkerBaseObjPropertiesWidget(m_manager, m_objects, command, this);
    // One map per object, in the order of m_objects. applyDataMaps relies on this to compare old
    // and new maps by index.
    for (const PdmSharedMarkerBaseObject &object : std::as_const(m_objects))
        initialDataMaps.append(object->attributeMap());
    const QSet<QString> reserved = m_manager->forbiddenAttributeChars();
    QSet<QChar> reservedChars;
    // The manager gives the reserved characters as strings, which are split into single
    // characters: "ab" and "c" become a, b and c.
    for (const QString &text : reserved) {
        for (QChar c : text)
            reservedChars.insert(c);
    }
    dataMapPage = new QtKeyValueTableWidget(initialDataMaps, PdmuDifferentValuesText(), reservedChars,
                                            m_manager->systemAttributeLabels(), this);
    dataMapPage->setObjectName(QStringLiteral("dataMapPage"));
    // A style can be edited for a single object; with more, stylePage stays unset, and
    // addStylePage and applyStyle skip it.
    if (m_objects.size() != 1)
        return;
    // The stored text is read in the style sandbox; a text that gives no style starts the
    // editor from its default style.
    stylePage = new SgStyleEditionWgt(m_objects.first()->styleText(), true, !layers, layers, true, false, layers,
                                      nullptr, patterns, this);
    stylePage->setObjectName(QStringLiteral("stylePage"));
    // Connected after the editor is constructed, so signals sent while it loads the stored style
    // do not count as an edit by the user.
    connect(stylePage, &SgStyleEditionWgt::styleChanged, this, [this] { m_styleTouched = true; });
}

MarkerBaseObjPropertiesWidget *MarkerBaseObjPropertiesDlg::generalWidget() const
{
    CALL_STACK_SCOPE("MarkerBaseObjPropertiesDlg::generalWidget");
    return qobject_cast<MarkerBaseObjPropertiesWidget *>(generalPage);
}

void MarkerBaseObjPropertiesDlg::applyGeneral()
{
    CALL_STACK_SCOPE("MarkerBaseObjPropertiesDlg::applyGeneral");
    if (MarkerBaseObjPropertiesWidget *page = generalWidget())
        page->applyProperties();
}

// A dialog without a general page passes the check, since it has nothing to validate.
bool MarkerBaseObjPropertiesDlg::checkGeneral(QString &error)
{
    CALL_STACK_SCOPE("MarkerBaseObjPropertiesDlg::checkGeneral");
    MarkerBaseObjPropertiesWidget *page = generalWidget();
    return !page || page->checkProperties(error);
}

// Does nothing, as the attribute maps are written by applyDataMaps, which applyData calls.
void MarkerBaseObjPropertiesDlg::applyAttributes()
{
    CALL_STACK_SCOPE("MarkerBaseObjPropertiesDlg::applyAttributes");
}

// The call order sets the tab order: the base class tabs, then attributes, then style.
void MarkerBaseObjPropertiesDlg::addPages()
{
    CALL_STACK_SCOPE("MarkerBaseObjPropertiesDlg::addPages");
    PropertiesDlg::addPages();
    addDataMapPage();
    addStylePage();
}

void MarkerBaseObjPropertiesDlg::addDataMapPage()
{
    CALL_STACK_SCOPE("MarkerBaseObjPropertiesDlg::addDataMapPage");
    if (dataMapPage)
        propertiesTab->addTab(dataMapPage, tr("Atributos"));
}

void MarkerBaseObjPropertiesDlg::addStylePage()
{
    CALL_STACK_SCOPE("MarkerBaseObjPropertiesDlg::addStylePage");
    if (stylePage)
        propertiesTab->addTab(stylePage, tr("Estilo"));
}

// The base class part runs first, so its steps come before those for attributes and style in the
// shared command.
void MarkerBaseObjPropertiesDlg::applyData()
{
    CALL_STACK_SCOPE("MarkerBaseObjPropertiesDlg::applyData");
    PropertiesDlg::applyData();
    applyDataMaps();
    applyStyle();
}

void MarkerBaseObjPropertiesDlg::applyDataMaps()
{
    CALL_STACK_SCOPE("MarkerBaseObjPropertiesDlg::applyDataMaps");
    if (!dataMapPage)
        return;
    const QList<QtKeyValueMap> &maps = dataMapPage->keyValues();
    // The loop below uses one index for three lists, so nothing is written unless their lengths
    // agree.
    if (initialDataMaps.size() != m_objects.size() || maps.size() != m_objects.size() || maps.isEmpty())
        return;
    for (int i = 0; i < maps.size(); ++i) {
        // Each map is compared with the one loaded at the start, so with three objects and one
        // edited map a single step is queued.
        if (maps.at(i) != initialDataMaps.at(i))
            new PdmMarkerUpdBaseObjectCommand::DefineDataMap(m_objects.at(i), maps.at(i), command);
    }
}

void MarkerBaseObjPropertiesDlg::applyStyle()
{
    CALL_STACK_SCOPE("MarkerBaseObjPropertiesDlg::applyStyle");
    // An untouched page leaves the stored text alone, also one that gives no style.
    if (!stylePage || !m_styleTouched || !m_manager)
        return;
    // The pen, brush and font controls are taken over before style() is read, so the text built
    // below has their current values.
    stylePage->updatePenFromInterface();
    stylePage->updateBrushFromInterface();
    stylePage->updateFontFromInterface();
    const SgStyle *edited = stylePage->style();
    if (!edited)
        return;
    const QString text = sgStyleToLua(edited, 255);
    for (const PdmSharedMarkerBaseObject &object : std::as_const(m_objects)) {
        // An object whose style already equals the edited one is skipped. One without a usable
        // style gets the new text in any case.
        const PdmSharedSgStyle stored = object->style();
        if (stored && stored->equals(*edited))
            continue;
        new PdmMarkerUpdBaseObjectCommand::SetStyle(m_manager, object->key(), text, command);
    }
}

// Passes false for layers and no pattern table, which gives the style page its marker options.
MarkerPropertiesDlg::MarkerPropertiesDlg(PdmMarkerManager *manager, const QList<PdmSharedMarker> &markers,
                                         QWidget *parent, Qt::WindowFlags flags)
    : MarkerBaseObjPropertiesDlg(manager, baseObjects(markers), parent, flags)
{
    CALL_STACK_SCOPE("MarkerPropertiesDlg::MarkerPropertiesDlg");
    buildPages(false, nullptr);
}

MarkerPropertiesDlg::~MarkerPropertiesDlg()
{
    CALL_STACK_SCOPE("MarkerPropertiesDlg::~MarkerPropertiesDlg");
}

// Passes true for layers and hands the pattern table on to the style page.
LayerPropertiesDlg::LayerPropertiesDlg(PdmLayerManager *manager, const SgPatternTable *patterns,
                                       const QList<PdmSharedLayer> &layers, QWidget *parent, Qt::WindowFlags flags)
    : MarkerBaseObjPropertiesDlg(manager, baseObjects(layers), parent, flags)
{
    CALL_STACK_SCOPE("LayerPropertiesDlg::LayerPropertiesDlg");
    buildPages(true, patterns);
}

LayerPropertiesDlg::~LayerPropertiesDlg()
{
    CALL_STACK_SCOPE("LayerPropertiesDlg::~LayerPropertiesDlg");
}
