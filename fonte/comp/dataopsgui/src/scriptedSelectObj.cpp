/*
 * Lets the user pick a curve or attribute for a table cell from a popup tree. The view asks the
 * delegate for an editor and gets a dialog built for the delegate's curve group; the call that
 * would fill the editor is what shows it. A double-click on an entry with an id stores that id and
 * accepts the dialog, upon which the delegate has it committed to the model and then closed.
 */
#include "scriptedSelectObj.h"

#include "callStack.h"
#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmSemantic.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The id rides in the UserRole of column 0, where itemSelected reads it back whichever column was
// clicked.
QTreeWidgetItem *ssoItem(QTreeWidgetItem *parent, const QString &name, const Unit &unit,
                         const PdmSharedSemantic &semantic, PdmId id)
{
    auto *item = new QTreeWidgetItem(parent, {name, unit.symbol(), semantic ? semantic->displayName() : QString()});
    item->setData(0, Qt::UserRole, QVariant::fromValue(id));
    return item;
}
} // namespace

ScriptedSelectObjDialog::ScriptedSelectObjDialog(const PdmSharedCurveGroup &group, const QPoint &anchor,
                                                 QWidget *parent)
    : QDialog(parent, Qt::Popup | Qt::FramelessWindowHint), m_anchor(anchor)
{
    CALL_STACK_SCOPE("ScriptedSelectObjDialog::ScriptedSelectObjDialog");
    resize(400, 300);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tree = new QTreeWidget(this);
    m_tree->setColumnCount(3);
    m_tree->setHeaderLabels({tr("Curva/Atributo"), tr("Unidade"), tr("Semântica")});
    m_tree->setColumnWidth(0, 180);
    layout->addWidget(m_tree);
    if (group) {
        // Heading items get no id, which is how itemSelected tells them from entries. A null group
        // leaves the tree empty.
        auto *curves = new QTreeWidgetItem(m_tree, {tr("Curvas")});
        auto *numeric = new QTreeWidgetItem(curves, {tr("Numéricas")});
        auto *scripted = new QTreeWidgetItem(curves, {tr("Calculadas")});
        // Curves of other kinds are left out, as the widget's validate refuses them. Circular
        // references are not tested here; validate does that as well.
        for (const PdmSharedCurve &curve : group->curves()) {
            if (const auto n = pdmCast<PdmNumericCurve>(curve))
                ssoItem(numeric, curve->name(), n->unit(), curve->semantic(), curve->id());
            else if (const auto s = pdmCast<PdmScriptedNumericCurve>(curve))
                ssoItem(scripted, curve->name(), s->unit(), curve->semantic(), curve->id());
        }
        auto *attributes = new QTreeWidgetItem(m_tree, {tr("Atributos")});
        if (const PdmSharedAttributeGroup attributeGroup = group->attributeGroup().data()) {
            for (const PdmSharedAttribute &attribute : attributeGroup->attributes()) {
                if (isNumericAttribute(attribute))
                    ssoItem(attributes, attribute->name(), attribute->unit(), attribute->semantic(), attribute->id());
            }
        }
    }
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, &ScriptedSelectObjDialog::itemSelected);
}

// Puts the top left corner at the anchor, then pushes the popup back inside the screen's free
// area. For 400 x 300 at (1800, 900) on a free area of 1920 x 1080 from (0, 0), right 2199 becomes
// 1919 and bottom 1199 becomes 1079, so it opens at (1520, 780).
void ScriptedSelectObjDialog::popup()
{
    CALL_STACK_SCOPE("ScriptedSelectObjDialog::popup");
    QScreen *screen = QGuiApplication::screenAt(m_anchor);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    QRect place(m_anchor, size());
    if (screen) {
        const QRect available = screen->availableGeometry();
        place.moveRight(qMin(place.right(), available.right()));
        place.moveBottom(qMin(place.bottom(), available.bottom()));
        // Left and top are corrected last, so a popup larger than the screen loses its far edges
        // and not its top left corner.
        place.moveLeft(qMax(place.left(), available.left()));
        place.moveTop(qMax(place.top(), available.top()));
    }
    setGeometry(place);
    show();
}

void ScriptedSelectObjDialog::itemSelected(QTreeWidgetItem *item)
{
    CALL_STACK_SCOPE("ScriptedSelectObjDialog::itemSelected");
    if (!item)
        return;
    const QVariant id = item->data(0, Qt::UserRole);
    // A double-click on a heading ends here and the popup stays open.
    if (!id.isValid() || !id.canConvert<PdmId>())
        return;
    m_value = id;
    accept();
}

ScriptedSelectObjDelegate::ScriptedSelectObjDelegate(const PdmSharedCurveGroup &group, QObject *parent)
    : QStyledItemDelegate(parent), m_group(group)
{
    CALL_STACK_SCOPE("ScriptedSelectObjDelegate::ScriptedSelectObjDelegate");
}

QWidget *ScriptedSelectObjDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                                 const QModelIndex &) const
{
    CALL_STACK_SCOPE("ScriptedSelectObjDelegate::createEditor");
    // The cell's rectangle is in the coordinates of parent, while a popup is placed in screen
    // coordinates.
    const QPoint anchor = parent ? parent->mapToGlobal(option.rect.center()) : option.rect.center();
    auto *dialog = new ScriptedSelectObjDialog(m_group, anchor, parent);
    // The view commits the choice when the popup closes.
    connect(dialog, &QDialog::accepted, this, [this, dialog]() {
        // Commit comes first: it makes the view call setModelData, which still needs the dialog,
        // and closeEditor then lets the view dispose of it. The casts are needed because this
        // function is const and the signals are not.
        emit const_cast<ScriptedSelectObjDelegate *>(this)->commitData(dialog);
        emit const_cast<ScriptedSelectObjDelegate *>(this)->closeEditor(dialog);
    });
    return dialog;
}

// The view calls this after createEditor, which makes it the place to show the popup. The index is
// not read, so the present object is not preselected.
void ScriptedSelectObjDelegate::setEditorData(QWidget *editor, const QModelIndex &) const
{
    CALL_STACK_SCOPE("ScriptedSelectObjDelegate::setEditorData");
    if (auto *dialog = qobject_cast<ScriptedSelectObjDialog *>(editor))
        dialog->popup();
}

// Passes on just the id; the model looks up the object and may refuse it.
void ScriptedSelectObjDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                             const QModelIndex &index) const
{
    CALL_STACK_SCOPE("ScriptedSelectObjDelegate::setModelData");
    if (auto *dialog = qobject_cast<ScriptedSelectObjDialog *>(editor))
        model->setData(index, dialog->value(), Qt::EditRole);
}

// Without this override the base class would force the dialog into the cell's rectangle.
void ScriptedSelectObjDelegate::updateEditorGeometry(QWidget *, const QStyleOptionViewItem &,
                                                     const QModelIndex &) const
{
    // The popup places itself beside its anchor.
}
