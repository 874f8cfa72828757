#ifndef LITHOLOGYCREATORDLG_H
#define LITHOLOGYCREATORDLG_H

#include "lithologyExport.h"

#include <QDialog>

class LithologyManagerBase;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QtColorComboBox;

// "Criação de litologia": one new top-level lithology with its name, abbreviation, pattern,
// colour and physical properties, typed or computed from a mixture.
class LITHOLOGY_EXPORT LithologyCreatorDlg : public QDialog
{
    Q_OBJECT

public:
    LithologyCreatorDlg(LithologyManagerBase *catalogue, QWidget *parent = nullptr);

    void fillPatterns();
    QLineEdit *nameEdit() const { return m_name; }
    QLineEdit *abbreviationEdit() const { return m_abbreviation; }
    QComboBox *patternCombo() const { return m_pattern; }
    QtColorComboBox *colorCombo() const { return m_color; }
    QTableWidget *propertyTable() const { return m_properties; }
    QPushButton *okButton() const { return m_ok; }

public slots:
    void accept() override;
    void getColorClicked();

private slots:
    void nameChanged(const QString &text);
    void getEditorClicked();
    void createMixClicked();
    void propertyChanged(QTableWidgetItem *item);

private:
    LithologyManagerBase *m_catalogue;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_abbreviation = nullptr;
    QComboBox *m_pattern = nullptr;
    QtColorComboBox *m_color = nullptr;
    QTableWidget *m_properties = nullptr;
    QPushButton *m_ok = nullptr;
};

#endif
