#ifndef DISPLAYDELEGATE_H
#define DISPLAYDELEGATE_H

#include "displayviewerExport.h"

#include "pdmCurve.h"
#include "pdmIndex.h"
#include "pdmStyleObject.h"

#include <QSharedPointer>
#include <QStyledItemDelegate>
#include <QWeakPointer>

// The editor and cell text of a numeric column of the table viewer (T = PdmIndex or PdmCurve).
// The editor is a line edit opened on the cell's shown text; what the user typed goes to the
// model as text, which reads the decimal point and the decimal comma alike and refuses any
// other text, so "12,5" is twelve and a half and never becomes an empty value. An editor left
// with the text it opened on writes nothing: the shown text may hold fewer digits than the value.
template <class T>
class DisplayDelegate : public QStyledItemDelegate
{
public:
    DisplayDelegate(QObject *parent, PdmStyleObject<T> *style, const QSharedPointer<T> &object, int dimension);
    ~DisplayDelegate() override;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    // A number with the style's decimals (int attribute 0), else a plain number in the locale.
    QString displayText(const QVariant &value, const QLocale &locale) const override;
    // The style the texts and the editor read from now on (the view's own styles made again).
    void setStyle(PdmStyleObject<T> *style) { m_style = style; }

private:
    PdmStyleObject<T> *m_style;
    QWeakPointer<T> m_object;
    int m_dimension;
};

extern template class DISPLAYVIEWER_EXPORT DisplayDelegate<PdmIndex>;
extern template class DISPLAYVIEWER_EXPORT DisplayDelegate<PdmCurve>;

#endif
