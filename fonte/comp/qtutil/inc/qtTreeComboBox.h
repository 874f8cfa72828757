#ifndef QTTREECOMBOBOX_H
#define QTTREECOMBOBOX_H

#include "qtutilExport.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QAbstractItemModel;
class QComboBox;

// Turns a QComboBox into a combo over a tree model with a tree popup; entries of the second
// and deeper levels are chosen, top-level entries only group them.
class QTUTIL_EXPORT QtTreeComboBox : public QObject
{
    Q_OBJECT

public:
    QtTreeComboBox(QComboBox *combo, QAbstractItemModel *model, bool editable, QObject *parent = nullptr);

    QString currentText() const;
    void setCurrentText(const QString &text);

private:
    QPointer<QComboBox> m_combo;
};

#endif
