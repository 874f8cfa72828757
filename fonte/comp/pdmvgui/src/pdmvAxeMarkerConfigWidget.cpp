/*
 * Edits the markers of several chart axes on working copies, which reach the lists only through
 * applyChanges. The tree has one branch per list and one leaf per marker; a leaf stores its
 * record's position in m_records, a branch stores -1, and m_current holds the same number for the
 * marker on show. When the selection moves, selectionChanged checks the fields, stores them in the
 * old record and shows the new one. The pen and brush editors work on the style of the record
 * itself, so a style has to outlive its time in an editor.
 */
#include "pdmvAxeMarkerConfigWidget.h"

#include "pdmvAxeMarkerList.h"

#include "callStack.h"
#include "lithologyManagerBase.h"
#include "qtNumberText.h"
#include "qtOptionalMessageBox.h"
#include "sgAxe.h"
#include "sgAxeMarker.h"
#include "sgBrush.h"
#include "sgDefs.h"
#include "sgPen.h"
#include "sgStyle.h"
#include "sgStyleEditionWgt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>
#include <map>

// Working copy of one marker. Records are held by pointer, so a record and its style keep their
// address while m_records grows or is rebuilt, which the editors and applyChanges rely on.
struct PdmvAxeMarkerConfigWidget::Record
{
    // Removal sets this flag and leaves the record in place, since the leaves hold positions in
    // m_records and applyChanges still has to take the marker out of its list.
    bool deleted = false;
    int list = 0;
    // Position in the list, or -1 for a marker added here that the list does not have until
    // applyChanges.
    int index = -1;
    // False for a chart's own marker, of which only the pen and brush can be changed here.
    bool user = true;
    // Kept as the list has it: the chart's own markers are matched in the state by this name.
    QString name;
    // A chart's own marker shows in the interface language.
    QString scriptShown;
    // Doubles as the row in the type combo box: 0 is a line and uses m_lineEditor, the other
    // values use m_areaEditor.
    int kind = 0;
    bool visible = true;
    bool inLegend = true;
    // Positions stay as text, so coming back to a marker shows what was typed; applyChanges turns
    // them into numbers.
    QString value1;
    QString value2;
    std::unique_ptr<SgStyle> style;

    QString shown() const { return user ? name : scriptShown; }
};

namespace {

// Copies the pen and brush, so edits do not touch the chart before applyChanges. A null style, pen
// or brush gives a default one, so each record has both to edit.
std::unique_ptr<SgStyle> markerConfigStyle(SgStyle *from)
{
    SgPen *pen = from && from->pen() ? new SgPen(*from->pen()) : new SgPen();
    SgBrush *brush = from && from->brush() ? new SgBrush(*from->brush()) : new SgBrush();
    return std::make_unique<SgStyle>(pen, brush, nullptr);
}

// Text that cannot be read counts as 0.0, so "1e" and a true "0" look the same here;
// checkCurrentMarker therefore calls qtReadNumber itself before it relies on this.
double markerConfigNumber(const QString &text)
{
    double value = 0.0;
    return qtReadNumber(text, &value) ? value : 0.0;
}

} // namespace

PdmvAxeMarkerConfigWidget::PdmvAxeMarkerConfigWidget(const QList<PdmvAxeMarkerList *> &lists,
                                                     const Patterns *patterns, bool highlight, QWidget *parent)
    : PdmvAxeMarkerPage(parent), m_lists(lists), m_highlight(highlight)
{
    CALL_STACK_SCOPE("PdmvAxeMarkerConfigWidget::PdmvAxeMarkerConfigWidget");
    setObjectName(QStringLiteral("PdmvAxeMarkerConfigWidget"));
    resize(531, 331);
    auto *layout = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("markerTree"));
    m_tree->setColumnCount(1);
    m_tree->setHeaderHidden(true);
    m_tree->setItemsExpandable(false);
    m_tree->setRootIsDecorated(false);
    left->addWidget(m_tree);
    auto *buttons = new QHBoxLayout;
    m_add = new QToolButton(this);
    m_add->setObjectName(QStringLiteral("addUserMarkerBtn"));
    m_add->setIcon(QIcon(QStringLiteral(":/Pdmv/globals/images/add.png")));
    m_add->setText(QStringLiteral("..."));
    m_add->setToolTip(tr("Adiciona novo marcador ao eixo selecionado"));
    m_remove = new QToolButton(this);
    m_remove->setObjectName(QStringLiteral("removeUserMarkerBtn"));
    m_remove->setIcon(QIcon(QStringLiteral(":/Pdmv/globals/images/remove.png")));
    m_remove->setText(QStringLiteral("..."));
    m_remove->setToolTip(tr("Remove marcador selecionado"));
    buttons->addWidget(m_add);
    buttons->addWidget(m_remove);
    buttons->addStretch();
    left->addLayout(buttons);
    layout->addLayout(left, 1);

    auto *right = new QVBoxLayout;
    auto *box = new QGroupBox(tr(" Marcador: "), this);
    box->setObjectName(QStringLiteral("groupBox"));
    auto *grid = new QGridLayout(box);
    auto *nameLabel = new QLabel(tr("Nome:"), box);
    nameLabel->setObjectName(QStringLiteral("label"));
    m_name = new QLineEdit(box);
    m_name->setObjectName(QStringLiteral("markerNameLed"));
    auto *kindLabel = new QLabel(tr("Tipo:"), box);
    kindLabel->setObjectName(QStringLiteral("label_3"));
    m_kind = new QComboBox(box);
    m_kind->setObjectName(QStringLiteral("markerTypeCmb"));
    m_kind->addItems({tr("Linha"), tr("Área"), tr("Área até esquerda/base"), tr("Área até direita/topo")});
    auto *positionLabel = new QLabel(tr("Posição: "), box);
    positionLabel->setObjectName(QStringLiteral("label_2"));
    m_start = new QLineEdit(box);
    m_start->setObjectName(QStringLiteral("markerStartPosLed"));
    m_start->setValidator(new QtNumberValidator(m_start));
    m_middle = new QLabel(tr("a"), box);
    m_middle->setObjectName(QStringLiteral("markerPosMiddleLbl"));
    m_end = new QLineEdit(box);
    m_end->setObjectName(QStringLiteral("markerEndPosLed"));
    m_end->setValidator(new QtNumberValidator(m_end));
    m_visible = new QCheckBox(tr("Visível no gráfico"), box);
    m_visible->setObjectName(QStringLiteral("markerVisibleChk"));
    m_legend = new QCheckBox(tr("Visível na legenda"), box);
    m_legend->setObjectName(QStringLiteral("markerLegendChk"));
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(m_name, 0, 1, 1, 3);
    grid->addWidget(kindLabel, 1, 0);
    grid->addWidget(m_kind, 1, 1, 1, 3);
    grid->addWidget(positionLabel, 2, 0);
    grid->addWidget(m_start, 2, 1);
    grid->addWidget(m_middle, 2, 2);
    grid->addWidget(m_end, 2, 3);
    grid->addWidget(m_visible, 3, 0, 1, 2);
    grid->addWidget(m_legend, 3, 2, 1, 2);
    right->addWidget(box);
    m_styles = new QStackedWidget(this);
    m_styles->setObjectName(QStringLiteral("styleStack"));
    m_lineEditor = new SgStyleEditionWgt(QString(), false, true, false, false, nullptr, nullptr, m_styles);
    m_areaEditor = new SgStyleEditionWgt(QString(), false, true, true, false, nullptr, patterns, m_styles);
    for (SgStyleEditionWgt *editor : {m_lineEditor, m_areaEditor}) {
        auto *page = new QWidget(m_styles);
        auto *pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        pageLayout->addWidget(editor);
        pageLayout->addStretch();
        m_styles->addWidget(page);
    }
    right->addWidget(m_styles, 1);
    layout->addLayout(right, 2);

    // A null list still gets a branch, with an empty title, because a branch's position in the
    // tree has to equal its list's position in m_lists.
    for (int list = 0; list < m_lists.size(); ++list) {
        PdmvAxeMarkerList *markers = m_lists.at(list);
        auto *item = new QTreeWidgetItem(m_tree, QStringList(markers ? markers->title() : QString()));
        // The -1 marks a branch, which has no record; leaves carry 0 or more.
        item->setData(0, Qt::UserRole, -1);
        for (int i = 0; markers && i < markers->count(); ++i) {
            auto record = std::make_unique<Record>();
            record->list = list;
            record->index = i;
            record->user = markers->isUserDefined(i);
            record->name = markers->markerName(i);
            record->scriptShown = markers->shownMarkerName(i);
            record->kind = markers->markerType(i);
            record->visible = markers->isVisible(i);
            record->inLegend = markers->isInLegend(i);
            record->value1 = markers->markerValueText(i, false);
            // Just a band has two ends; for the other types the second text stays empty.
            if (record->kind == PdmvAxeMarkerList::Band)
                record->value2 = markers->markerValueText(i, true);
            record->style = markerConfigStyle(markers->marker(i) ? markers->marker(i)->style() : nullptr);
            m_records.push_back(std::move(record));
            // The record has to be in m_records first, as addLeaf reads it from there.
            addLeaf(list, int(m_records.size()) - 1);
        }
    }
    m_tree->expandAll();

    connect(m_tree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PdmvAxeMarkerConfigWidget::selectionChanged);
    // Connected ahead of markerChanged below: direct connections run in the order they were made,
    // so the record already has its new type when markerChanged goes out. The add and remove
    // buttons follow the same order.
    connect(m_kind, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &PdmvAxeMarkerConfigWidget::markerTypeChanged);
    connect(m_add, &QToolButton::clicked, this, &PdmvAxeMarkerConfigWidget::addMarkerRequested);
    connect(m_remove, &QToolButton::clicked, this, &PdmvAxeMarkerConfigWidget::removeMarkerRequested);
    connect(m_name, &QLineEdit::textEdited, this, &PdmvAxeMarkerConfigWidget::markerNameChanged);
    for (SgStyleEditionWgt *editor : {m_lineEditor, m_areaEditor})
        connect(editor, &SgStyleEditionWgt::styleChanged, this, &PdmvAxeMarkerPage::markerChanged);
    for (QToolButton *button : {m_add, m_remove})
        connect(button, &QToolButton::clicked, this, &PdmvAxeMarkerPage::markerChanged);
    connect(m_kind, qOverload<int>(&QComboBox::currentIndexChanged), this, &PdmvAxeMarkerPage::markerChanged);
    // textEdited fires for typing but not for setText, so filling the fields in showRecord does
    // not count as a change.
    for (QLineEdit *edit : {m_name, m_start, m_end})
        connect(edit, &QLineEdit::textEdited, this, &PdmvAxeMarkerPage::markerChanged);
    for (QCheckBox *check : {m_visible, m_legend})
        connect(check, &QCheckBox::stateChanged, this, &PdmvAxeMarkerPage::markerChanged);

    // Starts on the first marker of the first branch that has one, otherwise on the first branch.
    // The signals are connected by now, so selecting a leaf fills the fields through
    // selectionChanged; with no branch at all, showRecord blanks them.
    QTreeWidgetItem *first = nullptr;
    for (int list = 0; list < m_tree->topLevelItemCount() && !first; ++list)
        if (m_tree->topLevelItem(list)->childCount() > 0)
            first = m_tree->topLevelItem(list)->child(0);
    if (!first && m_tree->topLevelItemCount() > 0)
        first = m_tree->topLevelItem(0);
    if (first)
        select(first);
    else
        showRecord();
}

PdmvAxeMarkerConfigWidget::~PdmvAxeMarkerConfigWidget()
{
    CALL_STACK_SCOPE("PdmvAxeMarkerConfigWidget::~PdmvAxeMarkerConfigWidget");
    // The editors must not keep the records' styles once the records go.
    m_lineEditor->setStyle(nullptr);
    m_areaEditor->setStyle(nullptr);
}

// Registers this class as the page that PdmvAxeMarkerPage::create builds. The object is used just
// for its pattern table; if it is null or not a lithology manager, the area editor gets no
// patterns.
void PdmvAxeMarkerConfigWidget::install()
{
    PdmvAxeMarkerPage::setFactory([](const QList<PdmvAxeMarkerList *> &lists, QObject *object, bool highlight,
                                     QWidget *parent) -> PdmvAxeMarkerPage * {
        auto *lithology = qobject_cast<LithologyManagerBase *>(object);
        return new PdmvAxeMarkerConfigWidget(lists, lithology ? lithology->patternTable() : nullptr, highlight,
                                             parent);
    });
}

// Gives null for a position outside the tree, including the -1 that listOfSelection returns when
// nothing is selected.
QTreeWidgetItem *PdmvAxeMarkerConfigWidget::branch(int list) const
{
    return list >= 0 && list < m_tree->topLevelItemCount() ? m_tree->topLevelItem(list) : nullptr;
}

// Searches by stored number because a leaf's row is its place within one branch, while the record
// number runs over all lists. Passing -1 finds nothing, since no leaf stores it.
QTreeWidgetItem *PdmvAxeMarkerConfigWidget::leafOf(int record) const
{
    for (int list = 0; list < m_tree->topLevelItemCount(); ++list) {
        QTreeWidgetItem *item = m_tree->topLevelItem(list);
        for (int i = 0; i < item->childCount(); ++i)
            if (item->child(i)->data(0, Qt::UserRole).toInt() == record)
                return item->child(i);
    }
    return nullptr;
}

// Expects record to be a valid position in m_records. The leaf goes to the end of its branch,
// which keeps the leaves in the order of the list; applyChanges depends on that when it renumbers
// them.
QTreeWidgetItem *PdmvAxeMarkerConfigWidget::addLeaf(int list, int record)
{
    QTreeWidgetItem *parent = branch(list);
    if (!parent)
        return nullptr;
    const Record &entry = *m_records[size_t(record)];
    auto *leaf = new QTreeWidgetItem(parent, QStringList(entry.shown()));
    leaf->setData(0, Qt::UserRole, record);
    if (m_highlight && entry.user)
        leaf->setForeground(0, QBrush(Qt::blue));
    return leaf;
}

void PdmvAxeMarkerConfigWidget::select(QTreeWidgetItem *item)
{
    m_tree->setCurrentItem(item);
    item->setSelected(true);
}

// With a marker on show, its record gives the list. Otherwise the selected branch does, so a
// marker can be added to an axis that has none yet. Returns -1 if nothing is selected.
int PdmvAxeMarkerConfigWidget::listOfSelection() const
{
    if (m_current >= 0)
        return m_records[size_t(m_current)]->list;
    const QList<QTreeWidgetItem *> selected = m_tree->selectedItems();
    QTreeWidgetItem *item = selected.isEmpty() ? nullptr : selected.first();
    if (item && item->parent())
        item = item->parent();
    return item ? m_tree->indexOfTopLevelItem(item) : -1;
}

// Fills the fields from the current record, or blanks them when m_current is -1. It does not save
// what was in them, so callers run storeEditors first if that still matters.
void PdmvAxeMarkerConfigWidget::showRecord()
{
    const Record *record = m_current >= 0 ? m_records[size_t(m_current)].get() : nullptr;
    {
        // Without these blockers, loading a marker would call markerTypeChanged and send
        // markerChanged as if the user had edited something.
        const QSignalBlocker kindBlocker(m_kind), visibleBlocker(m_visible), legendBlocker(m_legend);
        const QSignalBlocker lineBlocker(m_lineEditor), areaBlocker(m_areaEditor);
        m_name->setText(record ? record->shown() : QString());
        m_kind->setCurrentIndex(record ? record->kind : -1);
        m_visible->setChecked(record && record->visible);
        m_legend->setChecked(record && record->inLegend);
        m_start->setText(record ? record->value1 : QString());
        m_end->setText(record ? record->value2 : QString());
        // The editor receives the record's own style, not a copy, so storeEditors only has to make
        // it write its values back.
        if (record)
            (record->kind == 0 ? m_lineEditor : m_areaEditor)->setStyle(record->style.get());
    }
    enableFields();
}

// Sets what can be seen and edited from the current record and the selected list. It also runs
// when the selection moves between branches, as the add button and the legend box depend on the
// list alone.
void PdmvAxeMarkerConfigWidget::enableFields()
{
    const Record *record = m_current >= 0 ? m_records[size_t(m_current)].get() : nullptr;
    const int list = listOfSelection();
    PdmvAxeMarkerList *markers = list >= 0 && list < m_lists.size() ? m_lists.at(list) : nullptr;
    m_styles->setVisible(record != nullptr);
    m_styles->setCurrentIndex(record && record->kind != 0 ? 1 : 0);
    // A new marker needs an axis and a plot area to go to.
    m_add->setEnabled(markers && markers->plotArea() && markers->axe());
    // The style editors are left out of this, so the pen and brush of a chart's own marker stay
    // editable while its name, type and positions are locked.
    const bool editable = record && record->user;
    for (QWidget *widget : {static_cast<QWidget *>(m_remove), static_cast<QWidget *>(m_name),
                            static_cast<QWidget *>(m_kind), static_cast<QWidget *>(m_visible),
                            static_cast<QWidget *>(m_legend), static_cast<QWidget *>(m_start)})
        widget->setEnabled(editable);
    m_legend->setVisible(markers && markers->legendArea());
    const bool band = record && record->kind == PdmvAxeMarkerList::Band;
    // checkCurrentMarker asks whether m_end is visible to learn if a second position is required,
    // so this visibility is part of the logic and not just looks.
    m_middle->setVisible(band);
    m_end->setVisible(band);
    m_end->setEnabled(editable);
}

// Moves the fields into the current record. They are otherwise the only place where the latest
// edits live, so this has to run before another marker is shown or the changes are applied.
void PdmvAxeMarkerConfigWidget::storeEditors()
{
    if (m_current < 0)
        return;
    Record &record = *m_records[size_t(m_current)];
    if (record.deleted)
        return;
    // The style is written back ahead of the user test below, because a chart's own marker can
    // have its style changed too.
    if (m_kind->currentIndex() == 0) {
        m_lineEditor->updatePenFromInterface();
    } else {
        m_areaEditor->updatePenFromInterface();
        m_areaEditor->updateBrushFromInterface();
    }
    if (!record.user)
        return;
    record.name = m_name->text().trimmed();
    record.kind = std::max(0, m_kind->currentIndex());
    record.visible = m_visible->isChecked();
    record.inLegend = m_legend->isChecked();
    record.value1 = m_start->text().trimmed();
    // For other types the old second text is kept: a band from 10 to 20 turned into a line still
    // has "20" in its record and shows it again if it becomes a band.
    if (record.kind == PdmvAxeMarkerList::Band)
        record.value2 = m_end->text().trimmed();
}

// Tests the fields, not the record, so it has to run before storeEditors. False means the user has
// been told, or chose not to go on, and the caller must stay on this marker.
bool PdmvAxeMarkerConfigWidget::checkCurrentMarker()
{
    CALL_STACK_SCOPE("PdmvAxeMarkerConfigWidget::checkCurrentMarker");
    if (m_current < 0)
        return true;
    const Record &record = *m_records[size_t(m_current)];
    PdmvAxeMarkerList *list = m_lists.value(record.list);
    SgAxe *axe = nullptr;
    // A marker not yet in the list has no axis of its own, so the list's axis stands in for it.
    if (list)
        axe = record.index < 0 ? list->axe() : (list->marker(record.index) ? list->marker(record.index)->axe() : nullptr);
    // isVisibleTo ignores whether the page itself is on screen, so the answer holds even while the
    // page is hidden.
    const bool second = m_end->isVisibleTo(this);
    if (m_start->text().trimmed().isEmpty() || (second && m_end->text().trimmed().isEmpty())) {
        QMessageBox::warning(this, tr("Erro"), tr("Posição do marcador não foi preenchida."), QMessageBox::Ok);
        return false;
    }
    // The field lets through the beginning of a number ("-", "1e"), which would be taken as 0.
    for (QLineEdit *edit : {m_start, m_end}) {
        double value = 0.0;
        const QString text = edit->text().trimmed();
        if ((edit == m_start || second) && (!qtReadNumber(text, &value) || !std::isfinite(value))) {
            QMessageBox::warning(this, tr("Erro"), tr("A posição do marcador \"%1\" não é um número.").arg(text),
                                 QMessageBox::Ok);
            return false;
        }
    }
    // A logarithmic axis cannot place zero or less, but the user may keep such a value. A band
    // from -5 to 100 brings up the question: Yes accepts the marker, and any other answer returns
    // false.
    if (axe && axe->log() &&
        (markerConfigNumber(m_start->text()) <= 0.0 || (second && markerConfigNumber(m_end->text()) <= 0.0))) {
        const QString text = tr("A posição do marcador contém valor <= 0.0, incompatível\ncom a escala logarítmica de "
                                "seu eixo.  O marcador não será\nmostrado no gráfico.\n\nDeseja continuar?");
        if (QtOptionalMessageBox::question(this, QStringLiteral("AXE_MARKERCONFIG_CHECKLOG"), tr("Atenção"), text,
                                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
                                           QMessageBox::No) != QMessageBox::Yes)
            return false;
    }
    return true;
}

void PdmvAxeMarkerConfigWidget::selectionChanged(const QItemSelection &, const QItemSelection &deselected)
{
    CALL_STACK_SCOPE("PdmvAxeMarkerConfigWidget::selectionChanged");
    // Going back to a refused marker changes the selection again; the flag stops those inner calls
    // from checking the same fields a second time.
    if (m_selecting)
        return;
    const QList<QTreeWidgetItem *> selected = m_tree->selectedItems();
    // Nothing selected (the leaf shown was removed): nothing to read.
    if (selected.isEmpty())
        return;
    const int index = selected.first()->data(0, Qt::UserRole).toInt();
    // Two branches both store -1, so moving between them lands here, and the fields must still be
    // set for the newly selected list.
    if (index == m_current) {
        if (index == -1)
            enableFields();
        return;
    }
    if (m_current >= 0 && !m_records[size_t(m_current)]->deleted) {
        if (!checkCurrentMarker()) {
            // Back to the marker being edited.
            m_selecting = true;
            QTreeWidgetItem *back = leafOf(m_current);
            m_tree->clearSelection();
            if (back)
                select(back);
            m_selecting = false;
            Q_UNUSED(deselected);
            return;
        }
        storeEditors();
    }
    m_current = index;
    showRecord();
}

// Appends a line marker with a default style and blank positions to the selected list. Because the
// position starts empty, checkCurrentMarker will not let the user leave the new marker until it is
// filled in.
void PdmvAxeMarkerConfigWidget::addMarkerRequested()
{
    CALL_STACK_SCOPE("PdmvAxeMarkerConfigWidget::addMarkerRequested");
    if (m_current >= 0 && !checkCurrentMarker())
        return;
    const int list = listOfSelection();
    PdmvAxeMarkerList *markers = m_lists.value(list);
    if (!markers)
        return;
    auto record = std::make_unique<Record>();
    record->list = list;
    record->name = tr("Marcador");
    record->inLegend = markers->legendArea() != nullptr;
    record->style = markerConfigStyle(nullptr);
    m_records.push_back(std::move(record));
    QTreeWidgetItem *leaf = addLeaf(list, int(m_records.size()) - 1);
    if (leaf) {
        m_tree->clearSelection();
        // m_current still points at the old marker here, so selectionChanged stores its fields
        // before it shows the new one.
        select(leaf);
    }
}

// Takes the leaf away at once but leaves the list untouched until applyChanges. A chart's own
// marker cannot be removed.
void PdmvAxeMarkerConfigWidget::removeMarkerRequested()
{
    CALL_STACK_SCOPE("PdmvAxeMarkerConfigWidget::removeMarkerRequested");
    if (m_current < 0 || !m_records[size_t(m_current)]->user)
        return;
    Record &record = *m_records[size_t(m_current)];
    record.deleted = true;
    QTreeWidgetItem *leaf = leafOf(m_current);
    // Cleared before the leaf is deleted, because the deletion can change the selection, and
    // selectionChanged would otherwise take the removed marker as the one being edited.
    m_current = -1;
    // Both editors let go of their styles, so neither points into this record when applyChanges
    // destroys it.
    m_lineEditor->setStyle(nullptr);
    m_areaEditor->setStyle(nullptr);
    delete leaf;
    const QList<QTreeWidgetItem *> selected = m_tree->selectedItems();
    if (!selected.isEmpty()) {
        // The tree may have moved the selection to another leaf or to a branch; a branch gives -1
        // and so blank fields.
        m_current = selected.first()->data(0, Qt::UserRole).toInt();
    }
    showRecord();
}

// Hands the same style from one editor to the other, so a pen set for a line carries over when the
// marker becomes an area. The old editor must write back first, or edits not yet stored would be
// lost. Between two area types the editor stays the same and only the fields change.
void PdmvAxeMarkerConfigWidget::markerTypeChanged(int kind)
{
    if (kind < 0 || m_current < 0)
        return;
    Record &record = *m_records[size_t(m_current)];
    if (kind == record.kind)
        return;
    const int old = record.kind;
    record.kind = kind;
    // Keeps the handover from sending its own markerChanged; the combo box already announces the
    // change.
    const QSignalBlocker lineBlocker(m_lineEditor), areaBlocker(m_areaEditor);
    if (old != 0) {
        m_areaEditor->updatePenFromInterface();
        m_areaEditor->updateBrushFromInterface();
        if (kind == 0)
            m_lineEditor->setStyle(record.style.get());
    } else {
        m_lineEditor->updatePenFromInterface();
        m_areaEditor->setStyle(record.style.get());
    }
    enableFields();
}

// Only the leaf's text follows the typing; the record gets its name in storeEditors. With no
// marker on show, leafOf(-1) returns null and nothing happens.
void PdmvAxeMarkerConfigWidget::markerNameChanged(const QString &text)
{
    if (QTreeWidgetItem *leaf = leafOf(m_current))
        leaf->setText(0, text.trimmed());
}

// Writes the records to their lists in two passes, additions and updates first and removals after,
// then rebuilds m_records and the numbers in the leaves. It runs no check of its own and reads a
// blank position as 0.0, so checkCurrentMarker belongs before it.
void PdmvAxeMarkerConfigWidget::applyChanges()
{
    CALL_STACK_SCOPE("PdmvAxeMarkerConfigWidget::applyChanges");
    storeEditors();
    for (const std::unique_ptr<Record> &record : m_records) {
        PdmvAxeMarkerList *list = m_lists.value(record->list);
        if (record->deleted || !list)
            continue;
        const double first = markerConfigNumber(record->value1);
        const double second = markerConfigNumber(record->value2);
        if (record->index < 0) {
            // Keeping the returned position makes the next call update this marker instead of
            // adding it again.
            record->index = list->addMarker(record->name, record->kind, true, record->visible, record->inLegend,
                                            first, second);
        } else if (record->user) {
            list->setMarkerName(record->index, record->name);
            list->setMarkerType(record->index, record->kind);
            // A type with one position passes it twice, so a second value left over from an
            // earlier band, such as 20 beside 10, goes out as 10 and 10.
            list->setMarkerValues(record->index, first, record->kind == PdmvAxeMarkerList::Band ? second : first);
            list->setVisible(record->index, record->visible);
            list->setInLegend(record->index, record->inLegend);
        }
        SgAxeMarker *marker = list->marker(record->index);
        SgStyle *style = marker ? marker->style() : nullptr;
        if (style && style->pen() && record->style->pen())
            style->pen()->update(*record->style->pen(), true);
        if (style && style->brush() && record->style->brush()) {
            style->brush()->update(*record->style->brush(), true);
            // Turns the fill off in the chart's marker only. The record keeps its brush, so the
            // fill comes back if the line is made an area again.
            if (record->kind == PdmvAxeMarkerList::Line)
                style->brush()->setFillStyle(FS_NOFILL);
        }
    }
    // Removals last, each list counting its own so that later positions move down.
    Record *current = m_current >= 0 ? m_records[size_t(m_current)].get() : nullptr;
    std::map<int, int> removed;
    std::vector<std::unique_ptr<Record>> kept;
    for (std::unique_ptr<Record> &record : m_records) {
        // Relies on each list's records standing in rising order of index. With markers 0 to 4 and
        // 1 and 3 deleted, 1 is removed as 1, 2 becomes 1, 3 is removed as 2, and 4 becomes 2.
        int &count = removed[record->list];
        if (record->deleted) {
            // A marker that was added and removed between two calls never reached the list, so its
            // record is just dropped.
            if (record->index >= 0 && m_lists.value(record->list)) {
                m_lists.at(record->list)->removeMarker(record->index - count);
                ++count;
            }
            continue;
        }
        record->index -= count;
        kept.push_back(std::move(record));
    }
    m_records = std::move(kept);
    m_current = -1;
    // The leaves follow their records' new positions.
    for (int i = 0; i < int(m_records.size()); ++i) {
        const Record &record = *m_records[size_t(i)];
        if (QTreeWidgetItem *parent = branch(record.list))
            if (record.index >= 0 && record.index < parent->childCount())
                parent->child(record.index)->setData(0, Qt::UserRole, i);
        // Compares addresses, since the position of the marker on show may have changed while its
        // record stayed where it was in memory.
        if (&record == current)
            m_current = i;
    }
    showRecord();
}
