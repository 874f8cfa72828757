/*
 * Makes an existing combo box choose a marker from a two-level tree, types above their markers.
 * The chosen key is kept in m_key, but the displayed text decides: shownKey accepts the kept key
 * only while its marker's name matches the text, and otherwise searches the tree by name. Changes
 * reported by the manager rebuild the whole tree through updateModel, which then restores the
 * choice by key. User choices and calls to setCurrentMarkerKey end in markerChanged.
 */
#include "pdmMarkerComboBox.h"

#include "callStack.h"
#include "pdmMarker.h"
#include "pdmMarkerManager.h"

#include <QComboBox>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTreeView>

PdmMarkerComboBox::PdmMarkerComboBox(QComboBox *comboBox, PdmMarkerManager *manager, QObject *parent,
                                     bool editable, const QStringList &types, const QList<PdmSharedWell> &wells)
    : QObject(parent), m_manager(manager), m_comboBox(comboBox), m_types(types), m_wells(wells)
{
    CALL_STACK_SCOPE("PdmMarkerComboBox::PdmMarkerComboBox");
    // Without a combo box or a manager no model is built and nothing is connected.
    if (!comboBox || !manager)
        return;
    m_model = manager->createMarkerModel(m_wells, m_types, comboBox);
    m_view = new QTreeView(comboBox);
    m_view->setModel(m_model);
    m_view->header()->hide();
    m_view->expandAll();
    comboBox->setModel(m_model);
    comboBox->setView(m_view);
    comboBox->setEditable(editable);
    m_view->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    connect(comboBox, QOverload<int>::of(&QComboBox::activated), this, &PdmMarkerComboBox::userActivated,
            Qt::UniqueConnection);
    connect(manager, &PdmMarkerManagerBase::mmbObjectNameChanged, this, &PdmMarkerComboBox::updateModel,
            Qt::UniqueConnection);
    connect(manager, &PdmMarkerManagerBase::mmbObjectRemoved, this, &PdmMarkerComboBox::updateModel,
            Qt::UniqueConnection);
    connect(manager, &PdmMarkerManagerBase::mmbObjectCreated, this, &PdmMarkerComboBox::updateModel,
            Qt::UniqueConnection);
    connect(manager, &PdmMarkerManagerBase::mmbObjectTypeAdded, this, &PdmMarkerComboBox::updateModel,
            Qt::UniqueConnection);
    connect(manager, &PdmMarkerManagerBase::mmbObjectTypeRemoved, this, &PdmMarkerComboBox::updateModel,
            Qt::UniqueConnection);
    // The first marker of the first type that has one becomes the initial choice; types without
    // markers are passed over. The markerChanged sent from here comes before a caller can connect,
    // so the start value has to be read with currentMarker().
    for (int row = 0; row < m_model->rowCount(); ++row) {
        QStandardItem *type = m_model->item(row);
        if (type && type->rowCount() > 0) {
            setCurrentMarkerKey(type->child(0)->data(Qt::UserRole + 1).toString());
            break;
        }
    }
}

PdmMarkerComboBox::~PdmMarkerComboBox()
{
    CALL_STACK_SCOPE("PdmMarkerComboBox::~PdmMarkerComboBox");
}

QStandardItemModel *PdmMarkerComboBox::model() const
{
    CALL_STACK_SCOPE("PdmMarkerComboBox::model");
    return m_model;
}

// Also resolves text typed into an editable box: an exact, case-sensitive match with a marker name
// gives its key, anything else an empty string. Among equal names that are not the kept one, the
// first in tree order wins.
QString PdmMarkerComboBox::shownKey() const
{
    CALL_STACK_SCOPE("PdmMarkerComboBox::shownKey");
    if (!m_manager || !m_model || !m_comboBox)
        return QString();
    const QString text = m_comboBox->currentText();
    // The kept key first: of two markers of one name, the chosen one stays chosen.
    if (const PdmSharedMarker kept = m_manager->marker(m_key)) {
        if (kept->name() == text)
            return m_key;
    }
    for (int row = 0; row < m_model->rowCount(); ++row) {
        QStandardItem *type = m_model->item(row);
        for (int child = 0; type && child < type->rowCount(); ++child) {
            if (type->child(child)->text() == text)
                return type->child(child)->data(Qt::UserRole + 1).toString();
        }
    }
    return QString();
}

PdmSharedMarker PdmMarkerComboBox::currentMarker() const
{
    CALL_STACK_SCOPE("PdmMarkerComboBox::currentMarker");
    const QString key = shownKey();
    return m_manager && !key.isEmpty() ? m_manager->marker(key) : PdmSharedMarker();
}

void PdmMarkerComboBox::setCurrentMarker(const PdmSharedMarker &marker)
{
    CALL_STACK_SCOPE("PdmMarkerComboBox::setCurrentMarker");
    setCurrentMarkerKey(marker ? marker->key() : QString());
}

void PdmMarkerComboBox::setCurrentMarkerKey(const QString &key)
{
    CALL_STACK_SCOPE("PdmMarkerComboBox::setCurrentMarkerKey");
    if (!m_comboBox || !m_model)
        return;
    // A blank key means no choice, and is announced like any other change.
    if (key.trimmed().isEmpty()) {
        m_key.clear();
        m_comboBox->setCurrentIndex(-1);
        if (m_comboBox->isEditable())
            m_comboBox->setEditText(QString());
        emit markerChanged();
        return;
    }
    // A key that is not in the tree leaves the box and m_key as they are and sends no signal.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        QStandardItem *type = m_model->item(row);
        for (int child = 0; type && child < type->rowCount(); ++child) {
            QStandardItem *item = type->child(child);
            if (item->data(Qt::UserRole + 1).toString() != key)
                continue;
            m_key = key;
            // setCurrentIndex takes a row below the root index, so a marker can be selected only
            // while its type is the root. For the third marker of the second type the root becomes
            // row 1, the index 2, and then the root is reset so that the popup shows the whole
            // tree again.
            m_comboBox->setRootModelIndex(type->index());
            m_comboBox->setCurrentIndex(child);
            m_comboBox->setRootModelIndex(QModelIndex());
            if (m_comboBox->isEditable())
                m_comboBox->setEditText(item->text());
            emit markerChanged();
            return;
        }
    }
}

// The row passed by the signal is ignored because it counts within one type and does not say
// which; the view's current index identifies the item itself.
void PdmMarkerComboBox::userActivated(int)
{
    CALL_STACK_SCOPE("PdmMarkerComboBox::userActivated");
    if (m_view && m_view->currentIndex().isValid())
        m_key = m_view->currentIndex().data(Qt::UserRole + 1).toString();
    emit markerChanged();
}

void PdmMarkerComboBox::updateModel()
{
    CALL_STACK_SCOPE("PdmMarkerComboBox::updateModel");
    if (!m_manager || !m_comboBox)
        return;
    // Clearing and restoring the choice below would send markerChanged. The blocker keeps a
    // rebuild silent, also when the shown marker is gone and the box ends up empty.
    const QSignalBlocker blocker(this);
    // Has to be read before the models are swapped, since it compares the displayed text with the
    // rows of the old model.
    const QString key = shownKey();
    // Becomes null if setModel below already deletes the old model, which prevents a second
    // deletion.
    const QPointer<QStandardItemModel> old = m_model;
    m_model = m_manager->createMarkerModel(m_wells, m_types, m_comboBox);
    m_view->setModel(m_model);
    // The view starts a new model with its branches collapsed.
    m_view->expandAll();
    m_comboBox->setModel(m_model);
    // The combo box deletes a model it owns when it gets another; one it does not goes later.
    if (old)
        old->deleteLater();
    // Cleared first, so that a key missing from the new tree leaves no choice behind.
    m_key.clear();
    m_comboBox->setCurrentIndex(-1);
    if (m_comboBox->isEditable())
        m_comboBox->setEditText(QString());
    if (!key.isEmpty())
        setCurrentMarkerKey(key);
}
