#ifndef PDMXUGRADIENTEDITIONDELEGATE_H
#define PDMXUGRADIENTEDITIONDELEGATE_H

#include "pdmguiExport.h"

#include <QHash>
#include <QImage>
#include <QPointer>
#include <QStyledItemDelegate>

// A table cell holding a gradient's Lua text (under the delegate's role): drawn with the
// gradient's preview, edited in "Editar estilo de mapa". Each text is read once; its preview is
// kept, so painting runs no Lua.
class PDMGUI_EXPORT PdmxuGradientEditionDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    PdmxuGradientEditionDelegate(QWidget *parent, int role = Qt::UserRole, bool hideTransparency = false);
    ~PdmxuGradientEditionDelegate() override;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    // The dialog keeps its own place on the screen.
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    // One pixel per colour; a null image for a text that gives no gradient.
    QImage bands(const QString &text) const;

    QPointer<QWidget> m_parent;
    int m_role;
    bool m_hideTransparency;
    mutable QHash<QString, QImage> m_bands;
};

#endif
