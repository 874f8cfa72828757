#ifndef BMIMAPCREATIONDLG_H
#define BMIMAPCREATIONDLG_H

#include "bmiExport.h"

#include "bmiMapConfigRecord.h"
#include "bmiMapCreationModel.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QList>
#include <QStringList>

#include <memory>

namespace Ui {
class BmiMapCreationDlg;
}

// "Geração de mapas": the maps of one Multi-1D model, edited on copies; nothing is written to
// the project here.
class BMI_EXPORT BmiMapCreationDlg : public QDialog
{
    Q_OBJECT

public:
    BmiMapCreationDlg(const BmiMapConfigRecord &templateRecord, const QList<BmiMapConfigRecord> &records,
                      const QStringList &layerNames, QWidget *parent = nullptr);
    ~BmiMapCreationDlg() override;

    QList<BmiMapConfigRecord> records() const { return m_model->records(); }
    BmiMapCreationModel *model() const { return m_model; }
    QAbstractItemView *tableView() const;

public slots:
    void insertRows();
    void removeSelectedRows();
    void setProperties();

private:
    QList<int> selectedRows() const;

    std::unique_ptr<Ui::BmiMapCreationDlg> m_ui;
    BmiMapConfigRecord m_template;
    BmiMapCreationModel *m_model; // child of the dialog
};

#endif
