#ifndef LITHOLOGYPICKERDIALOG_H
#define LITHOLOGYPICKERDIALOG_H

#include "lithologyExport.h"
#include "qtDialogDelegate.h"

#include <QModelIndex>
#include <QPoint>
#include <QPointer>

class LithologyManager;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

// A popup listing the catalogue's lithologies by name, with a filter line; a double click
// chooses one and ends the popup with 1, a click outside ends it with 0.
class LITHOLOGY_EXPORT LithologyPickerDialog : public QtDialogDelegate
{
    Q_OBJECT

public:
    LithologyPickerDialog(QWidget *parent, const QPoint &position, LithologyManager *catalogue,
                          bool showMixed = false);
    ~LithologyPickerDialog() override;

    // Selects the row of the code and keeps it as the choice.
    void setCurrentLithology(int code);
    // -1 until a lithology was chosen or set.
    int selectedLithology() const;
    // Chooses the lithology of a row as a double click does.
    void chooseRow(int row);

signals:
    void selectionDone(QWidget *editor);

private slots:
    void itemDoubleClicked(QListWidgetItem *item);
    void filterChanged(const QString &text);

private:
    QPointer<LithologyManager> m_catalogue;
    QListWidget *m_list = nullptr;
    QLineEdit *m_filter = nullptr;
    int m_selected = -1;
};

#endif
