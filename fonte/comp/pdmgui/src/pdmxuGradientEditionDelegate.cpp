#include "pdmxuGradientEditionDelegate.h"

#include "callStack.h"
#include "pdmxuGradientEditionDlg.h"
#include "pdmxuGradientListManager.h"
#include "sgColorGradient.h"

#include <QPixmap>

#include <memory>

namespace {
// Enough for every gradient a table shows; a flood of texts cannot grow it without bound.
constexpr int gradientDelegateCacheLimit = 512;
}

PdmxuGradientEditionDelegate::PdmxuGradientEditionDelegate(QWidget *parent, int role, bool hideTransparency)
    : QStyledItemDelegate(parent), m_parent(parent), m_role(role), m_hideTransparency(hideTransparency)
{
    CALL_STACK_SCOPE("PdmxuGradientEditionDelegate::PdmxuGradientEditionDelegate");
}

PdmxuGradientEditionDelegate::~PdmxuGradientEditionDelegate()
{
    CALL_STACK_SCOPE("PdmxuGradientEditionDelegate::~PdmxuGradientEditionDelegate");
}

QWidget *PdmxuGradientEditionDelegate::createEditor(QWidget *, const QStyleOptionViewItem &,
                                                    const QModelIndex &index) const
{
    CALL_STACK_SCOPE("PdmxuGradientEditionDelegate::createEditor");
    auto *dialog = new PdmxuGradientEditionDlg(index.data(m_role).toString(), m_hideTransparency, m_parent);
    dialog->setModal(true);
    // The view commits and closes the editor when the dialog ends, whichever button ended it.
    auto *self = const_cast<PdmxuGradientEditionDelegate *>(this);
    connect(dialog, &QDialog::finished, self, [self, dialog](int) {
        emit self->commitData(dialog);
        emit self->closeEditor(dialog);
    });
    return dialog;
}

void PdmxuGradientEditionDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                                const QModelIndex &index) const
{
    CALL_STACK_SCOPE("PdmxuGradientEditionDelegate::setModelData");
    auto *dialog = qobject_cast<PdmxuGradientEditionDlg *>(editor);
    if (!dialog || dialog->notAccepted() || !model)
        return;
    model->setData(index, dialog->luaText(), Qt::EditRole);
}

void PdmxuGradientEditionDelegate::updateEditorGeometry(QWidget *, const QStyleOptionViewItem &,
                                                        const QModelIndex &) const
{
}

QImage PdmxuGradientEditionDelegate::bands(const QString &text) const
{
    CALL_STACK_SCOPE("PdmxuGradientEditionDelegate::bands");
    const auto known = m_bands.constFind(text);
    if (known != m_bands.constEnd())
        return known.value();
    const std::unique_ptr<SgColorGradient> gradient(gradientFromLuaScript(text));
    const QImage image = gradientBandsImage(gradient.get());
    if (m_bands.size() >= gradientDelegateCacheLimit)
        m_bands.clear();
    m_bands.insert(text, image);
    return image;
}

void PdmxuGradientEditionDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    CALL_STACK_SCOPE("PdmxuGradientEditionDelegate::initStyleOption");
    QStyledItemDelegate::initStyleOption(option, index);
    const QString text = index.data(m_role).toString();
    if (text.isEmpty())
        return;
    const QImage image = bands(text);
    const QSize size(option->rect.width() - 8, option->rect.height() - 6);
    if (image.isNull() || size.width() <= 0 || size.height() <= 0)
        return;
    const QPixmap preview =
        QPixmap::fromImage(image.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    option->features |= QStyleOptionViewItem::HasDecoration;
    option->icon = QIcon(preview);
    option->decorationSize = preview.size();
}
