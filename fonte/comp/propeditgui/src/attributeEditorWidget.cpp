/*
 * Shows the attributes of one or more groups as table rows and lets the user add, edit, remove,
 * replicate and template them. The data lives in m_rows; each action changes m_rows first and then
 * redraws the rows concerned, so table row n and model row n must stay the same attribute. Cells
 * are display text built by showRow, while paintRow refreshes just the background and the
 * replicate mark. Edits stay in m_rows until apply passes it the undo command received at
 * construction. The semantic button works once the host has supplied a chooser through
 * setSemanticChooser.
 */
#include "attributeEditorWidget.h"

#include "attributeTemplate.h"
#include "attributeValuesDlg.h"
#include "pdmfmAppFolders.h"
#include "platformSaveFile.h"

#include <QFile>
#include <QFileDialog>
#include <QSaveFile>

#include "attributeDlg.h"
#include "callStack.h"
#include "qtCachedIcon.h"
#include "qtNumberText.h"
#include "pdmAttribute.h"
#include "pdmDataManager.h"
#include "pdmSemantic.h"
#include "pdmSemanticIconInfo.h"
#include "pdmSemanticManager.h"
#include "pdmStyleUtils.h"
#include "pdmuTexts.h"
#include "qtOptionalMessageBox.h"
#include "unit.h"

#include <QBrush>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QAbstractItemModel>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QImageReader>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Large enough for any icon, small enough that a hostile file cannot exhaust memory (MB).
constexpr int kSemanticIconAllocationLimit = 4;

// The several flag wins over dataType, so callers that set it may pass 0 as the type. A type
// outside the three cases gives an empty path, which showRow treats as having no icon.
QString typeIconPath(int dataType, bool several)
{
    if (several)
        return QStringLiteral(":/attribute/icons/attributeTypeDifferent.png");
    switch (dataType) {
    case PdmSemantic::Text:
        return QStringLiteral(":/attribute/icons/attributeTypeText.png");
    case PdmSemantic::Number:
        return QStringLiteral(":/attribute/icons/attributeTypeFormula.png");
    case PdmSemantic::Date:
        return QStringLiteral(":/attribute/icons/attributeTypeDate.png");
    default:
        return QString();
    }
}

QLabel *iconLabel(const QString &path, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(QPixmap(path));
    return label;
}

// QColor::name() yields the #rrggbb form a style sheet accepts, so the partial-row colour 193,
// 205, 205 becomes #c1cdcd. That form carries no alpha.
QLabel *colourSquare(const QColor &colour, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setFixedSize(20, 20);
    label->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;").arg(colour.name()));
    return label;
}

// The html wrapper makes Qt treat the tip as rich text, which wraps long lines. Escaping comes
// first so that a < or & in a translated text shows as typed instead of being read as markup.
QString richTip(const QString &text)
{
    return QStringLiteral("<html><head/><body><p>%1</p></body></html>").arg(text.toHtmlEscaped());
}

} // namespace

// Shared by paintItems and the legend, so the colour explained there is the one the rows get.
QColor attributePartialRowColor()
{
    return QColor(193, 205, 205);
}

// Works on the text already in the cell: it must hold the raw value when this is called, because
// the text is parsed, formatted and written back. Text that does not parse as a number stays
// unchanged.
void formatValueCell(QTableWidgetItem *cell, const Unit &unit, const PdmSharedSemantic &semantic, bool storedAsNumber)
{
    CALL_STACK_SCOPE("formatValueCell");
    if (!cell)
        return;
    const bool numeric = storedAsNumber || (semantic && semantic->dataType() == PdmSemantic::Number);
    double number = 0.0;
    // The parse runs just for numeric cells. A value "12" stored as text, with no number semantic,
    // therefore keeps its exact spelling and goes to the left.
    const bool ok = numeric && qtReadNumber(cell->text(), &number);
    if (ok) {
        cell->setText(PdmStyleUtils::formatValue(number, unit, semantic));
        cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    } else {
        // Set explicitly because the cell may be a reused one, still right-aligned from an earlier
        // numeric value.
        cell->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
}

// Loads the icon file a semantic names from the given folder. Each failure, from a missing
// semantic to an undecodable image, ends in a null QIcon, so callers need a single isNull check.
QIcon semanticIcon(const QString &iconFolder, const PdmSharedSemantic &semantic)
{
    CALL_STACK_SCOPE("semanticIcon");
    if (!semantic || iconFolder.isEmpty())
        return QIcon();
    const PdmStyleUtils::SemanticIconInfo info(semantic);
    const QString value = info.icon();
    // The value has to be a bare file name. Something like "a/b.png" or "..\x.png" is refused
    // here, before a path is built from it; a name with two dots in a row is refused too.
    if (!info.hasIcon() || value.isEmpty() || value.contains(QLatin1Char('/')) || value.contains(QLatin1Char('\\'))
        || value.contains(QStringLiteral("..")))
        return QIcon();
    const QString name = QFileInfo(value).fileName();
    const QDir folder(iconFolder);
    const QFileInfo file(folder.filePath(name));
    // canonicalPath resolves symbolic links, so a link in the folder that points to a file
    // elsewhere has another parent directory and gives no icon. The folder side is made canonical
    // as well; otherwise a folder reached through a link would fail to match its own files.
    if (!file.exists() || file.canonicalPath() != QFileInfo(folder.absolutePath()).canonicalFilePath())
        return QIcon();
    QImageReader reader(file.filePath());
    reader.setAllocationLimit(kSemanticIconAllocationLimit);
    const QImage image = reader.read();
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

// buildForm must come first because everything after it uses the widgets it makes. The rows are
// filled next and the signals connected last.
AttributeEditorWidget::AttributeEditorWidget(PdmDataManager *dataManager, PdmfmAppFolders *appFolders,
                                             const QString &semanticIconFolder, PdmuUndoCommand *parentCommand,
                                             const QList<PdmSharedAttributeGroup> &groups, const QStringList &labels,
                                             const QSet<QString> &reservedNames, QWidget *parent,
                                             Qt::WindowFlags flags)
    : QWidget(parent, flags), m_rows(dataManager, groups, labels, reservedNames), m_appFolders(appFolders),
      m_semanticIconFolder(semanticIconFolder), m_parentCommand(parentCommand)
{
    CALL_STACK_SCOPE("AttributeEditorWidget::AttributeEditorWidget");
    buildForm();
    m_legend->hide();
    m_dontReplicateBtn->hide();
    // The semantic button waits for the host's chooser.
    m_semanticBtn->setEnabled(false);
    // With a disabled row model the constructor stops here: the table stays empty and no signal is
    // connected, so a double click does nothing either.
    if (!m_rows.isEnabled()) {
        for (QAbstractButton *button : {m_legendBtn, m_newBtn, m_editBtn, m_removeBtn, m_saveTemplateBtn,
                                        m_loadTemplateBtn, m_showValuesBtn})
            button->setEnabled(false);
        for (QAbstractButton *button : {m_replicateBtn, m_dontReplicateBtn, m_showValuesBtn})
            button->hide();
        return;
    }
    m_table->setUpdatesEnabled(false);
    const int rowCount = m_rows.rowCount();
    // Has to stay outside the blocked section below: the views need the row insertion signal to
    // know the rows exist, and showRow needs the rows to place its items in.
    m_table->setRowCount(rowCount);
    QAbstractItemModel *model = m_table->model();
    {
        // The views hear of the whole fill once, not of every cell and header on its own.
        const QSignalBlocker blocker(model);
        for (int r = 0; r < rowCount; ++r)
            showRow(r);
    }
    // Replaces the notifications the blocker held back; without them the views could keep showing
    // the state before the fill. With three rows the ranges are 0 to 2. An empty table is skipped
    // because there is no valid index to announce.
    if (rowCount > 0) {
        emit model->headerDataChanged(Qt::Vertical, 0, rowCount - 1);
        emit model->dataChanged(model->index(0, 0), model->index(rowCount - 1, AttributeColumnCount - 1));
    }
    m_table->setUpdatesEnabled(true);
    // Replication and per-group values compare groups, so their buttons make sense from two groups
    // up. Saving a template is offered in the other case, with fewer than two groups.
    if (m_rows.groupCount() < 2) {
        for (QAbstractButton *button : {m_replicateBtn, m_dontReplicateBtn, m_showValuesBtn})
            button->hide();
    } else {
        m_saveTemplateBtn->hide();
    }
    connect(m_legendBtn, &QAbstractButton::clicked, this, &AttributeEditorWidget::showLegend);
    connect(m_replicateBtn, &QAbstractButton::clicked, this, &AttributeEditorWidget::replicateAttribute);
    connect(m_dontReplicateBtn, &QAbstractButton::clicked, this, &AttributeEditorWidget::dontReplicateAttribute);
    connect(m_newBtn, &QAbstractButton::clicked, this, &AttributeEditorWidget::addAttribute);
    connect(m_editBtn, &QAbstractButton::clicked, this, &AttributeEditorWidget::updateAttributes);
    connect(m_removeBtn, &QAbstractButton::clicked, this, &AttributeEditorWidget::removeAttributes);
    connect(m_table, &QTableWidget::itemDoubleClicked, this, &AttributeEditorWidget::updateAttribute);
    connect(m_saveTemplateBtn, &QAbstractButton::clicked, this, &AttributeEditorWidget::saveTemplate);
    connect(m_loadTemplateBtn, &QAbstractButton::clicked, this, &AttributeEditorWidget::loadTemplate);
    connect(m_showValuesBtn, &QAbstractButton::clicked, this, &AttributeEditorWidget::showAttrValues);
    connect(m_semanticBtn, &QAbstractButton::clicked, this, &AttributeEditorWidget::associateSemantic);
}

// May be called again at a later time; an empty chooser disables the button. A chooser alone is
// not enough, since a disabled row model keeps the button off.
void AttributeEditorWidget::setSemanticChooser(const SemanticChooser &chooser)
{
    CALL_STACK_SCOPE("AttributeEditorWidget::setSemanticChooser");
    m_semanticChooser = chooser;
    m_semanticBtn->setEnabled(m_rows.isEnabled() && bool(chooser));
}

AttributeEditorWidget::~AttributeEditorWidget()
{
    CALL_STACK_SCOPE("AttributeEditorWidget::~AttributeEditorWidget");
}

// Identifies the question asked in defineRowReplication. It is a fixed key and not display text,
// hence no tr().
QString AttributeEditorWidget::replicationQuestionKey()
{
    return QStringLiteral("ATTRIBUTEEDITORWIDGET_DEFINEROWREPLICATION");
}

// Creates the widgets and layouts; Qt's parent ownership deletes them with this widget. The object
// names are what findChild and style sheets look up, so renaming one breaks such lookups.
void AttributeEditorWidget::buildForm()
{
    CALL_STACK_SCOPE("AttributeEditorWidget::buildForm");
    setWindowTitle(tr("Form"));
    resize(537, 483);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    m_table = new QTableWidget(0, AttributeColumnCount, this);
    m_table->setObjectName(QStringLiteral("attributeTable"));
    m_table->setHorizontalHeaderLabels({tr("Atributo"), tr("Valor"), tr("Unidade"), tr("Semântica"), tr("Descrição")});
    // No editing in place: a typed cell would change the table without changing m_rows. Edits go
    // through the dialogs instead.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Actions work on whole attributes, so a click on one cell selects its row. This is why
    // selectedItems yields several items per row.
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_table);

    m_legend = new QGroupBox(tr("Legenda"), this);
    m_legend->setObjectName(QStringLiteral("legendGrb"));
    auto *legendLayout = new QHBoxLayout(m_legend);
    auto *types = new QGroupBox(tr("Tipos de atributos"), m_legend);
    types->setObjectName(QStringLiteral("groupBox"));
    auto *typesLayout = new QHBoxLayout(types);
    typesLayout->addWidget(iconLabel(typeIconPath(PdmSemantic::Text, false), types));
    typesLayout->addWidget(new QLabel(tr("Texto"), types));
    typesLayout->addWidget(iconLabel(typeIconPath(PdmSemantic::Number, false), types));
    typesLayout->addWidget(new QLabel(tr("Número"), types));
    typesLayout->addWidget(iconLabel(typeIconPath(PdmSemantic::Date, false), types));
    typesLayout->addWidget(new QLabel(tr("Data"), types));
    // Kept as a member, like its text and the colour box, because showLegend hides these parts
    // when there is a single group. The type 0 is ignored here, as the flag decides the icon.
    m_manyTypesIcon = iconLabel(typeIconPath(0, true), types);
    m_manyTypesIcon->setObjectName(QStringLiteral("manyAttrTypesIconLbl"));
    m_manyTypesText = new QLabel(tr("Vários"), types);
    m_manyTypesText->setObjectName(QStringLiteral("manyAttrTypesLbl"));
    typesLayout->addWidget(m_manyTypesIcon);
    typesLayout->addWidget(m_manyTypesText);
    legendLayout->addWidget(types);
    m_legendColours = new QGroupBox(tr("Cores de fundo"), m_legend);
    m_legendColours->setObjectName(QStringLiteral("legendBackgroundColorGrb"));
    auto *coloursLayout = new QGridLayout(m_legendColours);
    coloursLayout->addWidget(colourSquare(Qt::white, m_legendColours), 0, 0);
    coloursLayout->addWidget(new QLabel(tr("Atributos presentes em todos os grupos de atributos"), m_legendColours), 0, 1);
    coloursLayout->addWidget(colourSquare(attributePartialRowColor(), m_legendColours), 1, 0);
    coloursLayout->addWidget(new QLabel(tr("Atributos presentes apenas alguns grupos de atributos"), m_legendColours),
                             1, 1);
    legendLayout->addWidget(m_legendColours);
    layout->addWidget(m_legend);

    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_4"));
    // Builds either button kind behind the common QAbstractButton type; the casts give both
    // branches of the conditional the same type. The "..." is a fallback, since a tool button by
    // default shows its text when it has no icon.
    auto makeButton = [this](bool tool, const char *name, const QString &icon, const QString &tip) {
        QAbstractButton *button = tool ? static_cast<QAbstractButton *>(new QToolButton(this))
                                       : static_cast<QAbstractButton *>(new QPushButton(this));
        if (tool)
            button->setText(QStringLiteral("..."));
        button->setObjectName(QString::fromLatin1(name));
        button->setIcon(qtCachedIcon(icon));
        button->setToolTip(richTip(tip));
        return button;
    };
    m_legendBtn = makeButton(false, "attributeLegendBtn", QStringLiteral(":/attribute/icons/attributeLegend.png"),
                             tr("Mostrar/ocultar legenda"));
    m_semanticBtn = makeButton(true, "associateSemanticBtn", QStringLiteral(":/globalData/icons/globalDataSemantic.png"),
                               tr("Associar semântica aos atributos selecionados"));
    m_showValuesBtn = makeButton(false, "showAttrValuesBtn", QStringLiteral(":/attribute/icons/attributeShowValues.png"),
                                 tr("Para cada grupo, mostrar os valores do atributo selecionado"));
    m_replicateBtn = makeButton(false, "replicateAttributeBtn", QStringLiteral(":/attribute/icons/attributeReplicate.png"),
                                tr("Replicar atributos que não estão presentes em todos os grupos de atributos"));
    m_dontReplicateBtn =
        makeButton(false, "dontReplicateAttributeBtn", QStringLiteral(":/attribute/icons/attributeDontReplicate.png"),
                   tr("Não replicar atributos que não estão presentes em todos os grupos de atributos"));
    m_newBtn = makeButton(true, "newAttributeBtn", QStringLiteral(":/attribute/icons/attributeAdd.png"),
                          tr("Criar novo atributo"));
    m_editBtn = makeButton(false, "editAttributeBtn", QStringLiteral(":/attribute/icons/attributeEdit.png"),
                           tr("Editar atributos selecionados"));
    m_removeBtn = makeButton(true, "removeAttributeBtn", QStringLiteral(":/attribute/icons/attributeRemove.png"),
                             tr("Remover atributos selecionados"));
    m_saveTemplateBtn = makeButton(true, "saveTemplateBtn", QStringLiteral(":/attribute/icons/attributeSave.png"),
                                   tr("Salvar conjunto de atributos como template"));
    m_loadTemplateBtn = makeButton(true, "loadTemplateBtn", QStringLiteral(":/attribute/icons/attributeOpen.png"),
                                   tr("Carregar template de atributos"));
    buttons->addWidget(m_legendBtn);
    // The expanding spacer keeps the legend button at the left edge and pushes the others to the
    // right as the widget grows.
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    for (QAbstractButton *button :
         {m_semanticBtn, m_showValuesBtn, m_replicateBtn, m_dontReplicateBtn, m_newBtn, m_editBtn, m_removeBtn})
        buttons->addWidget(button);
    buttons->addItem(new QSpacerItem(15, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    buttons->addWidget(m_saveTemplateBtn);
    buttons->addWidget(m_loadTemplateBtn);
    layout->addLayout(buttons);
}

// A row built from groups keeps the stored values until an edit puts texts in; then the
// attribute itself tells.
bool AttributeEditorWidget::storedAsNumber(int row) const
{
    const AttributeEditorRow &r = m_rows.row(row);
    // The first value speaks for the whole row. A text here does not settle the matter, because an
    // edit may have put it in place of a stored number, so the lookup below follows.
    if (!r.values.isEmpty() && AttributeEditorRows::isNumber(r.values.first()))
        return true;
    // Without ids there is no stored attribute to ask, so the row counts as text.
    PdmDataManager *dm = m_rows.dataManager();
    if (r.ids.isEmpty() || !dm)
        return false;
    // An id that no longer resolves gives a null attribute and therefore false.
    const PdmSharedAttribute attribute = dm->typedObject<PdmAttribute>(r.ids.first());
    return attribute && AttributeEditorRows::isNumber(attribute->value());
}

// Makes or refreshes the cells of a row from its data: first elements, or the different-values
// text; the type icon and the replicate mark in the vertical header. New items are filled before
// they join the table, so that each costs the table one insertion.
void AttributeEditorWidget::showRow(int row)
{
    const AttributeEditorRow &r = m_rows.row(row);
    PdmDataManager *dm = m_rows.dataManager();
    PdmSemanticManager *semantics = dm ? dm->semanticManager() : nullptr;
    QTableWidgetItem *items[AttributeColumnCount];
    // Marks the items made here. They belong to no one until setItem at the end hands them to the
    // table, so an early return in between would leak them. Items already in the table are changed
    // in place.
    bool fresh[AttributeColumnCount];
    for (int column = 0; column < AttributeColumnCount; ++column) {
        items[column] = m_table->item(row, column);
        fresh[column] = !items[column];
        if (fresh[column])
            items[column] = new QTableWidgetItem;
    }
    items[AttributeNameColumn]->setText(r.name);
    // Used for the semantic's name and for formatting the value. If the groups agree on the value
    // but not on the semantic, the value is still formatted with the first semantic and the first
    // unit.
    const PdmSharedSemantic firstSemantic =
        semantics && !r.semanticTags.isEmpty() && !r.semanticTags.first().isEmpty()
            ? semantics->semanticByTag(r.semanticTags.first())
            : PdmSharedSemantic();
    for (int column : {AttributeDescriptionColumn, AttributeValueColumn, AttributeUnitColumn, AttributeSemanticColumn}) {
        QTableWidgetItem *item = items[column];
        // A column whose groups disagree shows a fixed text in place of a value. Its alignment is
        // reset because a reused cell may have held a right-aligned number.
        if (m_rows.hasDifferentValues(row, column)) {
            item->setText(PdmuDifferentValuesText());
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            continue;
        }
        switch (column) {
        case AttributeDescriptionColumn:
            // value(0) yields a default value for an empty list, so a row without data gives an
            // empty cell where first() would fail.
            item->setText(r.descriptions.value(0));
            break;
        case AttributeUnitColumn:
            item->setText(r.units.value(0));
            break;
        case AttributeSemanticColumn:
            item->setText(firstSemantic ? firstSemantic->displayName() : QString());
            break;
        default:
            // The raw text has to be in place before the next call, which reads the number back
            // from the cell.
            item->setText(r.values.value(0).toString());
            formatValueCell(item, Unit(r.units.value(0)), firstSemantic, storedAsNumber(row));
            break;
        }
    }

    // Type icon from the distinct semantics of the row (a tag that does not resolve counts as none).
    // A row has a few tags (one per group): compared in place, no sets made per row.
    bool anySemantic = false;
    // anySemantic means that a tag has been visited, not that it resolved. Two different Number
    // semantics set severalSemantics alone: the header shows the number icon and the cell gets no
    // semantic icon. A Number and a Date set both flags, which selects the icon for several types.
    bool severalSemantics = false;
    bool severalTypes = false;
    int firstType = 0;
    PdmSharedSemantic only;
    for (qsizetype i = 0; i < r.semanticTags.size(); ++i) {
        const QString &tag = r.semanticTags.at(i);
        const PdmSharedSemantic semantic =
            semantics && !tag.isEmpty() ? semantics->semanticByTag(tag) : PdmSharedSemantic();
        const int type = semantic ? semantic->dataType() : 0;
        if (!anySemantic) {
            firstType = type;
            only = semantic;
            anySemantic = true;
            continue;
        }
        severalTypes = severalTypes || type != firstType;
        // Compares with the previous semantic, as only moves along with the loop. That is enough:
        // a list that is not uniform has at least one pair of unequal neighbours, and the flag
        // stays set once raised. Identity is the object's address, not its tag.
        severalSemantics = severalSemantics || semantic.data() != only.data();
        only = semantic;
    }
    QTableWidgetItem *header = m_table->verticalHeaderItem(row);
    const bool freshHeader = !header;
    if (freshHeader)
        header = new QTableWidgetItem;
    QString headerText;
    QIcon headerIcon;
    // A row with no tags at all gets an empty header. One that has tags but whose type has no icon
    // gets blanks.
    if (anySemantic) {
        const QString path = typeIconPath(firstType, severalTypes);
        if (path.isEmpty())
            headerText = QStringLiteral("    ");
        else
            headerIcon = qtCachedIcon(path);
    }
    // Both are written even when empty, so that a reused header loses the icon of its former type.
    header->setText(headerText);
    header->setIcon(headerIcon);
    const QIcon decoration = anySemantic && !severalSemantics && only ? semanticIcon(m_semanticIconFolder, only) : QIcon();
    // A null icon still has to be written to an existing cell, or the icon of a removed semantic
    // would stay. A fresh cell has nothing to clear.
    if (!decoration.isNull() || !fresh[AttributeSemanticColumn])
        items[AttributeSemanticColumn]->setData(Qt::DecorationRole, decoration);
    // Called before the fresh items join the table, with the pointers at hand; paintRow would not
    // find them there yet.
    paintItems(row, items, header);
    if (freshHeader)
        m_table->setVerticalHeaderItem(row, header);
    // setItem passes ownership to the table. Reused items are already in it and must not be set
    // again.
    for (int column = 0; column < AttributeColumnCount; ++column) {
        if (fresh[column])
            m_table->setItem(row, column, items[column]);
    }
}

// Takes the items as arguments so that it serves both showRow, whose new items are not in the
// table yet, and paintRow, which looks them up. Null entries are skipped.
void AttributeEditorWidget::paintItems(int row, QTableWidgetItem *const *items, QTableWidgetItem *header)
{
    const AttributeEditorRow &r = m_rows.row(row);
    // The replicate flag is kept on the header item under UserRole, for partial and complete rows
    // alike.
    if (header)
        header->setData(Qt::UserRole, r.replicate);
    // Rows that are not partial keep the background they have.
    if (!m_rows.isPartial(row))
        return;
    // A partial row marked for replication turns white, the legend's colour for attributes present
    // in every group; otherwise it takes the partial colour.
    const QBrush brush(r.replicate ? QColor(255, 255, 255) : attributePartialRowColor());
    for (int column = 0; column < AttributeColumnCount; ++column) {
        if (items[column])
            items[column]->setBackground(brush);
    }
}

// Enough after a change of the replicate flag, which leaves the cell texts and icons as they were.
void AttributeEditorWidget::paintRow(int row)
{
    QTableWidgetItem *items[AttributeColumnCount];
    for (int column = 0; column < AttributeColumnCount; ++column)
        items[column] = m_table->item(row, column);
    paintItems(row, items, m_table->verticalHeaderItem(row));
}

// The destructor does not call this, so edits still held in m_rows are lost with the widget unless
// apply ran first.
void AttributeEditorWidget::apply()
{
    CALL_STACK_SCOPE("AttributeEditorWidget::apply");
    m_rows.apply(m_parentCommand);
}

// Hides the buttons that change attributes or handle templates, and leaves the legend and the
// per-group values usable. The message appears on a double click; an empty one makes the double
// click do nothing. Nothing in this class switches editing back on.
void AttributeEditorWidget::setReadOnly(const QString &message)
{
    CALL_STACK_SCOPE("AttributeEditorWidget::setReadOnly");
    m_editable = false;
    m_readOnlyMessage = message;
    for (QAbstractButton *button : {m_semanticBtn, m_replicateBtn, m_dontReplicateBtn, m_newBtn, m_editBtn,
                                    m_removeBtn, m_saveTemplateBtn, m_loadTemplateBtn})
        button->hide();
}

void AttributeEditorWidget::showLegend()
{
    CALL_STACK_SCOPE("AttributeEditorWidget::showLegend");
    // isHidden reports the legend's own state. isVisible would also be false while a parent is not
    // shown, and the toggle would then go wrong.
    const bool show = m_legend->isHidden();
    m_legend->setVisible(show);
    // The background colours and the mixed-type icon explain differences between groups, so with
    // one group the legend is reduced to the plain types.
    const bool several = show && m_rows.groupCount() > 1;
    for (QWidget *widget : {static_cast<QWidget *>(m_legendColours), static_cast<QWidget *>(m_manyTypesIcon),
                            static_cast<QWidget *>(m_manyTypesText)})
        widget->setVisible(several);
}

// Gives each selected row once, although selectedItems returns an item per cell. The order is that
// of the selection and not sorted: it may be 4, 1. Callers that depend on order must sort, as
// removeAttributes does.
QList<int> AttributeEditorWidget::selectedRows() const
{
    QList<int> rows;
    QSet<int> seen;
    for (const QTableWidgetItem *item : m_table->selectedItems()) {
        if (!seen.contains(item->row())) {
            seen.insert(item->row());
            rows.append(item->row());
        }
    }
    return rows;
}

void AttributeEditorWidget::addAttribute()
{
    CALL_STACK_SCOPE("AttributeEditorWidget::addAttribute");
    AttributeDlg dialog(m_rows.reservedNames(), m_rows.attributeNames(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // When the model takes no row, the table must not grow either, or the two would no longer
    // match.
    if (!m_rows.addRow(dialog.name(), dialog.description(), QVariant(dialog.value()), dialog.unit(), QString()))
        return;
    // The new row is the last one in the model. The table has to grow before showRow, since items
    // cannot be placed in a row that does not exist.
    const int row = m_rows.rowCount() - 1;
    m_table->setRowCount(m_rows.rowCount());
    showRow(row);
}

// With no folder service the path is empty, and the file dialogs then start in the current
// directory.
QString AttributeEditorWidget::templateFolder() const
{
    return m_appFolders ? m_appFolders->path(QStringLiteral("defaultTemplatePath")) : QString();
}

void AttributeEditorWidget::saveTemplate()
{
    CALL_STACK_SCOPE("AttributeEditorWidget::saveTemplate");
    const QString fileName = QFileDialog::getSaveFileName(this, tr("Salvar template"), templateFolder(),
                                                          tr("Template de atributos (*.att)"));
    if (fileName.isEmpty())
        return;
    // Written whole or not at all: a full disk leaves no truncated template.
    const QByteArray bytes = attributeTemplateBytes(m_rows);
    QString reason;
    // A short write counts as a failure, because the callback compares the bytes written with the
    // full size. trimmed() drops the line break left at the end when no reason was given.
    if (!platformWriteFile(fileName, [&bytes](QIODevice *out) { return out->write(bytes) == bytes.size(); }, &reason))
        QMessageBox::warning(this, tr("Erro"), (tr("Não foi possível criar o arquivo.") + QLatin1Char('\n') + reason).trimmed(),
                             QMessageBox::Ok);
}

void AttributeEditorWidget::loadTemplate()
{
    CALL_STACK_SCOPE("AttributeEditorWidget::loadTemplate");
    const QString fileName = QFileDialog::getOpenFileName(this, tr("Abrir arquivo"), templateFolder(),
                                                          tr("Template de atributos (*.att)"));
    if (fileName.isEmpty())
        return;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        QMessageBox::warning(this, tr("Erro"), tr("Não foi possível abrir o arquivo."), QMessageBox::Ok);
        return;
    }
    QList<AttributeTemplateLine> lines;
    // The size is checked before anything is read. The read then asks for one byte more than the
    // limit, so a file that grew after the check is not cut down to a length that looks
    // acceptable.
    const AttributeTemplateRead read = file.size() > attributeTemplateMaxBytes
                                           ? AttributeTemplateRead::TooLarge
                                           : readAttributeTemplate(file.read(attributeTemplateMaxBytes + 1), &lines);
    if (read == AttributeTemplateRead::TooLarge) {
        QMessageBox::warning(this, tr("Erro"),
                             tr("O arquivo é grande demais para um template de atributos (mais de 1 MB ou de %1 "
                                "linhas).")
                                 .arg(attributeTemplateMaxLines),
                             QMessageBox::Ok);
        return;
    }
    // Other results end here, before the merge, so the table and m_rows stay as they were.
    if (read != AttributeTemplateRead::Read)
        return;
    // The merge works on the whole model, so each row is shown again and not just those at the
    // end. The names returned are reported after the table has been brought up to date.
    const QStringList incompatible = m_rows.mergeTemplate(lines);
    m_table->setRowCount(m_rows.rowCount());
    for (int row = 0; row < m_rows.rowCount(); ++row)
        showRow(row);
    if (!incompatible.isEmpty())
        QMessageBox::information(this, tr("Aviso"),
                                 tr("Os seguintes atributos do template não estavam completamente compatíveis com os "
                                    "atributos da tabela: %1")
                                     .arg(incompatible.join(QStringLiteral(", "))),
                                 QMessageBox::Ok);
}

// Returns rows in the order they first appear in selectedItems, not sorted by number.
// associateSemantic depends on this list staying unchanged while it runs, as position i in it
// matches position i in the lists it builds.
QList<int> AttributeEditorWidget::selectedRowsInOrder() const
{
    QList<int> rows;
    for (const QTableWidgetItem *item : m_table->selectedItems()) {
        if (item && !rows.contains(item->row()))
            rows.append(item->row());
    }
    return rows;
}

void AttributeEditorWidget::showAttrValues()
{
    CALL_STACK_SCOPE("AttributeEditorWidget::showAttrValues");
    const QList<int> rows = selectedRowsInOrder();
    // Several rows and no row get different messages, so the two cases are tested apart.
    if (rows.size() > 1) {
        QMessageBox::warning(this, tr("Aviso"), tr("Selecione apenas um atributo da tabela."), QMessageBox::Ok);
        return;
    }
    if (rows.isEmpty() || rows.first() >= m_rows.rowCount()) {
        QMessageBox::warning(this, tr("Aviso"), tr("Selecione um atributo da tabela."), QMessageBox::Ok);
        return;
    }
    const AttributeEditorRow &row = m_rows.row(rows.first());
    PdmDataManager *dm = m_rows.dataManager();
    // The dialog takes each column as a list of QVariant, the form row.values already has, so the
    // text columns are converted to match.
    const auto variants = [](const QStringList &texts) {
        QVariantList list;
        for (const QString &text : texts)
            list.append(text);
        return list;
    };
    AttributeValuesDlg dialog(tr("Valores do atributo %1, por grupo").arg(row.name), m_semanticIconFolder, this);
    dialog.setValues(row.ids, variants(row.descriptions), row.values, variants(row.units), variants(row.semanticTags),
                     row.replicate, m_rows.groupOfAttribute(), m_rows.groupLabels(),
                     dm ? dm->semanticManager() : nullptr);
    // The result is ignored: the dialog serves for viewing and nothing is read back from it.
    dialog.exec();
}

// Runs in three steps: collect the data of the selected rows, let the chooser work on it, then
// write the semantics and units it leaves back to m_rows. Until the chooser accepts, no row is
// touched.
void AttributeEditorWidget::associateSemantic()
{
    CALL_STACK_SCOPE("AttributeEditorWidget::associateSemantic");
    PdmDataManager *dm = m_rows.dataManager();
    PdmSemanticManager *catalogue = dm ? dm->semanticManager() : nullptr;
    if (!catalogue || !m_semanticChooser)
        return;
    const QList<int> rows = selectedRowsInOrder();
    if (rows.isEmpty()) {
        QMessageBox::warning(this, tr("Aviso"), tr("Selecione ao menos um atributo da tabela."), QMessageBox::Ok);
        return;
    }
    QStringList names;
    QList<QVariantList> values, units;
    QList<PdmSharedSemantic> semantics;
    for (int index : rows) {
        if (index >= m_rows.rowCount())
            return;
        const AttributeEditorRow &row = m_rows.row(index);
        PdmSharedSemantic common;
        bool differ = false;
        // Finds the semantic the row's groups share. Tags resolving to A, A, B set differ, and the
        // chooser then receives a null semantic for that row; an empty or unresolved tag counts as
        // null in the comparison.
        for (int i = 0; i < row.semanticTags.size(); ++i) {
            const QString &tag = row.semanticTags.at(i);
            const PdmSharedSemantic semantic = tag.isEmpty() ? PdmSharedSemantic() : catalogue->semanticByTag(tag);
            // One semantic reserved for the system, in whichever group of whichever selected row,
            // stops the whole operation and not just that row.
            if (semantic && semantic->systemUseOnly()) {
                QMessageBox::warning(this, tr("Aviso"),
                                     tr("Ao menos um atributo está associado a uma semântica de uso exclusivo do "
                                        "sistema. Essa associação não pode ser desfeita."),
                                     QMessageBox::Ok);
                return;
            }
            if (i == 0)
                common = semantic;
            else if (semantic != common)
                differ = true;
        }
        names.append(row.name);
        values.append(row.values);
        QVariantList rowUnits;
        for (const QString &unit : row.units)
            rowUnits.append(unit);
        units.append(rowUnits);
        semantics.append(differ ? PdmSharedSemantic() : common);
    }
    if (!m_semanticChooser(this, catalogue, names, values, units, semantics))
        return;
    // The chooser may have changed the length of the lists, so the loop stops at the shortest of
    // them.
    for (int i = 0; i < rows.size() && i < semantics.size() && i < units.size(); ++i) {
        const AttributeEditorRow &row = m_rows.row(rows.at(i));
        const QString tag = semantics.at(i) ? semantics.at(i)->tag() : QString();
        QStringList tags, newUnits;
        // The chosen tag goes to every group of the row: T over three groups gives T, T, T. A null
        // semantic gives empty tags.
        for (int j = 0; j < row.semanticTags.size(); ++j)
            tags.append(tag);
        for (const QVariant &unit : units.at(i))
            newUnits.append(unit.toString());
        // The same semantic again changes nothing, whatever unit the chooser filled in.
        if (tags == row.semanticTags || !m_rows.setSemantics(rows.at(i), tags, newUnits))
            continue;
        showRow(rows.at(i));
    }
}

// Removes the selected rows without asking. An empty selection is ignored silently, unlike in the
// other actions on selected rows.
void AttributeEditorWidget::removeAttributes()
{
    CALL_STACK_SCOPE("AttributeEditorWidget::removeAttributes");
    QList<int> rows = selectedRows();
    if (rows.isEmpty())
        return;
    m_rows.removeRows(rows);
    std::sort(rows.begin(), rows.end());
    // Rows go from the highest number down because removing one shifts those below it. For rows 1
    // and 3, taking out 1 first would turn 3 into 2 and the wrong attribute would vanish.
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        m_table->removeRow(*it);
}

// The clicked item serves just as a trigger; what gets edited is the current selection, which may
// span several rows.
void AttributeEditorWidget::updateAttribute(QTableWidgetItem *item)
{
    CALL_STACK_SCOPE("AttributeEditorWidget::updateAttribute");
    if (!item)
        return;
    if (m_editable)
        updateAttributes();
    else if (!m_readOnlyMessage.isEmpty())
        QMessageBox::warning(this, tr("Aviso"), m_readOnlyMessage, QMessageBox::Ok);
}

// Edits one or several rows through a single dialog. The fields start with the texts on display,
// and just those the user altered are passed to the model.
void AttributeEditorWidget::updateAttributes()
{
    CALL_STACK_SCOPE("AttributeEditorWidget::updateAttributes");
    const QList<int> rows = selectedRows();
    if (rows.isEmpty()) {
        QMessageBox::warning(this, tr("Aviso"), tr("Selecione ao menos um atributo da tabela."), QMessageBox::Ok);
        return;
    }
    const QString different = PdmuDifferentValuesText();
    QString shown[4];
    QVariantList tags;
    // This order fixes the meaning of the index in shown: 0 name, 1 description, 2 value, 3 unit.
    // The calls below rely on it.
    const int columns[4] = {AttributeNameColumn, AttributeDescriptionColumn, AttributeValueColumn,
                            AttributeUnitColumn};
    for (int i = 0; i < rows.size(); ++i) {
        for (int column = 0; column < AttributeColumnCount; ++column) {
            if (!m_table->item(rows.at(i), column))
                return;
        }
        // Merges each field over the selected rows. Units mm, mm stay mm, while mm, cm, mm become
        // the different-values text and remain so. Names become that text as soon as a second row
        // is selected, without being compared.
        for (int f = 0; f < 4; ++f) {
            const QString text = m_table->item(rows.at(i), columns[f])->text();
            if (i == 0)
                shown[f] = text;
            else if (f == 0)
                shown[f] = different;
            else if (shown[f] != different && shown[f] != text)
                shown[f] = different;
        }
        // Tags are gathered flat over rows and groups, so three rows with two tags each give six
        // entries.
        for (const QString &tag : m_rows.row(rows.at(i)).semanticTags)
            tags.append(tag);
    }
    AttributeDlg dialog(m_rows.reservedNames(), m_rows.attributeNames(), this);
    dialog.setAttribute(rows.size() > 1, shown[0], shown[1], shown[2], shown[3]);
    PdmDataManager *dm = m_rows.dataManager();
    dialog.setSemanticContext(tags, dm ? dm->semanticManager() : nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // An empty optional means that the field was left alone. A unit changed from mm to nothing
    // counts as an edit to an empty text; a field still showing the different-values text does
    // not. Comparing with the displayed text also keeps a value that was merely formatted for
    // display from being written back.
    auto changed = [&different](const QString &now, const QString &before) {
        return now != different && now != before ? std::optional<QString>(now) : std::nullopt;
    };
    AttributeEditorEdit edit;
    edit.name = changed(dialog.name(), shown[0]);
    edit.description = changed(dialog.description(), shown[1]);
    edit.value = changed(dialog.value(), shown[2]);
    edit.unit = changed(dialog.unit(), shown[3]);
    m_rows.editRows(rows, edit);
    for (int row : rows)
        showRow(row);
}

void AttributeEditorWidget::replicateAttribute()
{
    CALL_STACK_SCOPE("AttributeEditorWidget::replicateAttribute");
    setSelectedReplication(true);
}

void AttributeEditorWidget::dontReplicateAttribute()
{
    CALL_STACK_SCOPE("AttributeEditorWidget::dontReplicateAttribute");
    setSelectedReplication(false);
}

// Applies the choice row by row and gathers the names of the rows it does not apply to, so that
// the user gets one message at the end instead of one per row.
void AttributeEditorWidget::setSelectedReplication(bool replicate)
{
    CALL_STACK_SCOPE("AttributeEditorWidget::setSelectedReplication");
    const QList<int> rows = selectedRows();
    if (rows.isEmpty()) {
        QMessageBox::warning(this, tr("Aviso"), tr("Selecione ao menos um atributo da tabela."), QMessageBox::Ok);
        return;
    }
    QStringList left;
    for (int row : rows) {
        if (!defineRowReplication(replicate, row))
            left.append(m_rows.row(row).name);
    }
    if (!left.isEmpty())
        QMessageBox::warning(this, tr("Aviso"),
                             tr("Os atributos já estão presentes em todos os grupos: %1").arg(left.join(QStringLiteral(", "))),
                             QMessageBox::Ok);
}

// Returns false when replication does not apply to the row, and true when the row was handled.
// Declining the question counts as handled, which keeps the row out of the caller's message.
bool AttributeEditorWidget::defineRowReplication(bool replicate, int row)
{
    CALL_STACK_SCOPE("AttributeEditorWidget::defineRowReplication");
    if (row < 0 || row >= m_rows.rowCount())
        return false;
    const AttributeEditorRow &r = m_rows.row(row);
    // With three groups, a row with two ids goes on, while one with three is already in every
    // group. A row with no ids stops here too.
    if (r.ids.isEmpty() || r.ids.size() == m_rows.groupCount())
        return false;
    // The question is asked just when switching replication on, since a copy needs a single value
    // per column and the first one found would be taken. No is the default answer, so an
    // accidental confirmation changes nothing.
    if (replicate && m_rows.firstDifferentColumn(row) >= 0) {
        const QString text = tr("Foram encontrados valores diferentes em pelo menos uma coluna do atributo \"%1\".\n"
                                "Deseja prosseguir e utilizar o primeiro valor encontrado em cada coluna neste caso?")
                                 .arg(r.name);
        if (QtOptionalMessageBox::question(this, replicationQuestionKey(), tr("Aviso"), text,
                                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes)
            return true;
    }
    // The flag must be set before painting, as paintRow takes the colour from the model.
    m_rows.setReplication(row, replicate);
    paintRow(row);
    return true;
}
