#ifndef QTFIELDENTER_H
#define QTFIELDENTER_H

#include "qtutilExport.h"

#include <QObject>

class QDialog;

// Enter in a field of a dialog's page (a line edit, a spin box, a combo box, a table's editor)
// commits that field and goes no further: without this the dialog takes the key for its default
// button, and a wizard whose default is "Concluir" runs the whole import.
class QTUTIL_EXPORT QtFieldEnter : public QObject
{
    Q_OBJECT

public:
    // The filter lives as long as the dialog (its child).
    static void install(QDialog *dialog);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit QtFieldEnter(QDialog *dialog);
    QDialog *m_dialog; // owner: the filter is its child
};

#endif
