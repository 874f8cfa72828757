#include "sgStyleEditionDelegate.h"

#include "sgStyleEditionDlg.h"

#include "sgStyle.h"

#include <callStack.h>
#include <qtDialogDelegate.h>

#include <QPixmap>
#include <QScreen>

#include <memory>

SgStyleEditionDelegate::SgStyleEditionDelegate(QWidget *parentWidget, bool pen, bool brush, bool font,
                                               bool noTransparency, bool automaticColour, int role,
                                               const SgPatternTable *patterns)
    : QStyledItemDelegate(parentWidget), m_parentWidget(parentWidget), m_pen(pen), m_brush(brush),
      m_font(font), m_noTransparency(noTransparency), m_automaticColour(automaticColour), m_role(role),
      m_patterns(patterns)
{
    CALL_STACK_SCOPE("SgStyleEditionDelegate::SgStyleEditionDelegate");
}

SgStyleEditionDelegate::~SgStyleEditionDelegate()
{
    CALL_STACK_SCOPE("SgStyleEditionDelegate::~SgStyleEditionDelegate");
}

QWidget *SgStyleEditionDelegate::createEditor(QWidget *, const QStyleOptionViewItem &,
                                              const QModelIndex &index) const
{
    CALL_STACK_SCOPE("SgStyleEditionDelegate::createEditor");
    // A window of its own: the view commits and closes it when it hides (Ok or Cancel).
    auto *dialog = new SgStyleEditionDlg(index.data(m_role).toString(), false, m_pen, m_brush, m_font,
                                         m_noTransparency, m_automaticColour, m_patterns,
                                         m_parentWidget);
    dialog->setModal(true);
    return dialog;
}

void SgStyleEditionDelegate::setEditorData(QWidget *, const QModelIndex &) const
{
    CALL_STACK_SCOPE("SgStyleEditionDelegate::setEditorData");
}

void SgStyleEditionDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                          const QModelIndex &index) const
{
    CALL_STACK_SCOPE("SgStyleEditionDelegate::setModelData");
    auto *dialog = qobject_cast<SgStyleEditionDlg *>(editor);
    if (!dialog || !model || dialog->unchanged())
        return;
    model->setData(index, QVariant(dialog->styleText()), Qt::EditRole);
}

void SgStyleEditionDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                  const QModelIndex &) const
{
    CALL_STACK_SCOPE("SgStyleEditionDelegate::updateEditorGeometry");
    if (!m_parentWidget || !editor)
        return;
    const QScreen *screen = m_parentWidget->screen();
    QRect available = screen ? screen->geometry() : QRect();
    // The bottom of the screen counts as outside (task bars).
    available.setBottom(available.bottom() - 50);
    const QRect &r = option.rect;
    const QPoint anchor = m_parentWidget->mapToGlobal(QPoint((r.left() + r.right()) / 2,
                                                             (r.top() + r.bottom()) / 2));
    editor->adjustSize();
    placePopup(editor, available, anchor, editor->size());
}

void SgStyleEditionDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    CALL_STACK_SCOPE("SgStyleEditionDelegate::initStyleOption");
    QStyledItemDelegate::initStyleOption(option, index);
    const QString text = index.data(m_role).toString();
    if (text.isEmpty())
        return;
    const int w = option->rect.width() - 8, h = option->rect.height() - 6;
    if (w <= 0 || h <= 0)
        return;
    option->features |= QStyleOptionViewItem::HasDecoration;
    QPixmap pixmap(w, h);
    const std::unique_ptr<SgStyle> style(sgStyleFromLua(text));
    drawSgStylePreview(style.get(), m_brush, pixmap, m_patterns, true);
    option->icon = QIcon(pixmap);
    option->decorationSize = pixmap.size();
}
