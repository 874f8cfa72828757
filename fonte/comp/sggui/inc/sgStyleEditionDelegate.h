#ifndef SGSTYLEEDITIONDELEGATE_H
#define SGSTYLEEDITIONDELEGATE_H

#include "sgguiExport.h"

#include "sgStyleText.h"

#include <QPointer>
#include <QStyledItemDelegate>

// A column whose model keeps a style as Lua text under one role: the cell shows the style's
// preview and is edited in a "Editar estilo" dialog opened next to it. The model receives the
// new text under Qt::EditRole, and only when Ok changed the style.
class SGGUI_EXPORT SgStyleEditionDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    SgStyleEditionDelegate(QWidget *parentWidget, bool pen, bool brush, bool font,
                           bool noTransparency, bool automaticColour, int role = Qt::UserRole,
                           const SgPatternTable *patterns = nullptr);
    ~SgStyleEditionDelegate() override;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

    int role() const { return m_role; }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    QPointer<QWidget> m_parentWidget;
    bool m_pen;
    bool m_brush;
    bool m_font;
    bool m_noTransparency;
    bool m_automaticColour;
    int m_role;
    const SgPatternTable *m_patterns;
};

#endif
