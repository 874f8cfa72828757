#ifndef DLISTREEMODEL_H
#define DLISTREEMODEL_H

#include "importExport.h"

#include <QAbstractItemModel>
#include <QModelIndex>
#include <QString>

#include <memory>

class DlisFile;

// The wells, logical files ("File") and frames ("Frame") of one DLIS file as a checkable tree.
// Check states are read from the file on every request; the file is not owned.
class IMPORT_EXPORT DlisTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit DlisTreeModel(QObject *parent = nullptr);
    ~DlisTreeModel() override;

    void setDlisFile(DlisFile *file);
    DlisFile *dlisFile() const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Includes or leaves out the item; a state equal to the current one changes nothing.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    bool getFrameName(const QModelIndex &index, QString *name) const;
    // Makes the frame's well and logical file current in the file.
    bool selectFrame(const QModelIndex &index, QString *name);
    QModelIndex firstFrameIndex(const QModelIndex &index) const;
    QModelIndex firstFrame() const;

private:
    struct Item;
    Item *itemOf(const QModelIndex &index) const;
    bool itemDiscarded(const Item *item) const;
    void announceChildren(const QModelIndex &index);

    std::unique_ptr<Item> m_root;
    DlisFile *m_file = nullptr;
};

#endif
