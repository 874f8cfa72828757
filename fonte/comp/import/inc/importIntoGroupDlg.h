#ifndef IMPORTINTOGROUPDLG_H
#define IMPORTINTOGROUPDLG_H

#include "importExport.h"
#include "pdm.h"
#include "pdmCurveGroup.h"
#include "pdmWell.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStyledItemDelegate>

class PdmBaseObject;
class PdmDataManager;
class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;

// In: a file, its temporary well and the destination well. Out: a file, the imported group and
// the destination group.
struct IMPORT_EXPORT ImportIntoGroupItem
{
    QString text;
    QSharedPointer<PdmBaseObject> first;
    QSharedPointer<PdmBaseObject> second;
};

// How many included rows send their data to each destination group.
typedef QHash<PdmSharedCurveGroup, int> ImportIntoGroupCounts;

// A header row per file and a row per imported group with its chosen destination.
class IMPORT_EXPORT ImportIntoGroupModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    struct RowData
    {
        QString text;
        PdmSharedWell destWell;
        PdmSharedCurveGroup importedGroup;
        PdmSharedCurveGroup destGroup;
        bool header = false;
        bool checked = true;
        int childCount = -1;
    };

    ImportIntoGroupModel(const QList<RowData> &rows, PdmDataManager *dataManager, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const QList<RowData> &rows() const { return m_rows; }
    const ImportIntoGroupCounts &counts() const { return m_counts; }
    // The red mark of a destination chosen more than once.
    static QIcon duplicateIcon();
    static QPixmap duplicatePixmap();

signals:
    void headerChecked(int row, const ImportIntoGroupModel::RowData &data);
    void destGroupChanged(const ImportIntoGroupCounts &destGroupMap);

private:
    void count(const PdmSharedCurveGroup &group, int step);

    QList<RowData> m_rows;
    ImportIntoGroupCounts m_counts;
    PdmDataManager *m_dataManager;
};

// The destination column's editor: "Não importar" and the groups of the row's well.
class IMPORT_EXPORT DestGroupDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit DestGroupDelegate(PdmDataManager *dataManager, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

private:
    PdmDataManager *m_dataManager;
};

class IMPORT_EXPORT ImportIntoGroupDlg : public QDialog
{
    Q_OBJECT

public:
    ImportIntoGroupDlg(const QList<ImportIntoGroupItem> &items, PdmDataManager *dataManager,
                       QWidget *parent = nullptr);

    const QList<ImportIntoGroupItem> &selectedImports() const { return m_selected; }
    bool importMissingCurves() const { return m_importMissing; }
    ImportIntoGroupModel *model() const { return m_model; }

    QTableView *tableView;
    QCheckBox *createCurvesCb;
    QLabel *infoIcon;
    QLabel *infoText;
    QPushButton *okBtn;
    QPushButton *cancelBtn;

public slots:
    void importModeChanged(int mode);
    void visibilityChanged(int row, const ImportIntoGroupModel::RowData &data);
    void destGroupChanged(const ImportIntoGroupCounts &destGroupMap);
    void accept() override;

private:
    ImportIntoGroupModel *m_model;
    QList<ImportIntoGroupItem> m_selected;
    bool m_importMissing = false;
};

// Runs the dialog through the import prompts; true when accepted with at least one pair.
IMPORT_EXPORT bool runImportIntoGroupDlg(QWidget *parent, PdmDataManager *dataManager,
                                         const QList<ImportIntoGroupItem> &items, QList<ImportIntoGroupItem> *pairs,
                                         bool *importMissingCurves);

#endif
