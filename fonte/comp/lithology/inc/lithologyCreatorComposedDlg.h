#ifndef LITHOLOGYCREATORCOMPOSEDDLG_H
#define LITHOLOGYCREATORCOMPOSEDDLG_H

#include "lithologyExport.h"

#include <QDialog>
#include <QList>
#include <QPersistentModelIndex>

class LithologyManagerBase;
class LithologyTree;
class LithologyTreeProxyModel;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTableWidgetItem;

// "Mistura de litologias": lithologies of the catalogue with a weight (homogeneous) or a
// thickness (stratified) each, and their shares in percent.
class LITHOLOGY_EXPORT LithologyCreatorComposedDlg : public QDialog
{
    Q_OBJECT

public:
    LithologyCreatorComposedDlg(LithologyManagerBase *catalogue, QWidget *parent = nullptr);
    ~LithologyCreatorComposedDlg() override;

    // Runs the dialog; on acceptance the kind (true stratified), the ids in table order and
    // their values over the sum. False when cancelled, empty or summing to 0.
    static bool chooseMix(LithologyManagerBase *catalogue, bool &layered, QList<int> &ids, QList<double> &fractions,
                          QWidget *parent = nullptr);
    // The same read of an accepted table.
    bool result(bool &layered, QList<int> &ids, QList<double> &fractions) const;

    LithologyTree *tree() const { return m_tree; }
    QTableWidget *table() const { return m_table; }

private slots:
    void addLithoClicked();
    void removeLithoClicked();
    void radioToggled(bool checked);
    void composedChanged(QTableWidgetItem *item);

private:
    double valueOf(int row) const;
    double sum() const;
    void updatePercentages();
    void setKind(bool layered);

    LithologyManagerBase *m_catalogue;
    LithologyTreeProxyModel *m_proxy = nullptr;
    bool m_layered = false;
    QList<QPersistentModelIndex> m_hidden;
    LithologyTree *m_tree = nullptr;
    QTableWidget *m_table = nullptr;
    QRadioButton *m_homogeneous = nullptr;
    QRadioButton *m_layeredRb = nullptr;
    QPushButton *m_ok = nullptr;
};

#endif
