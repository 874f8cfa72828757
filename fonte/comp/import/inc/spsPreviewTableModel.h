#ifndef SPSPREVIEWTABLEMODEL_H
#define SPSPREVIEWTABLEMODEL_H

#include "importExport.h"

#include <QAbstractTableModel>
#include <QCoreApplication>

class SpsTextFileReader;

// The rows of a delimited-text reader in a table: names and units in the header, an icon on
// index columns and, when marking, removed rows and ignored columns coloured. Never changes the
// reader, which its owner keeps alive for the model's life.
class IMPORT_EXPORT SpsPreviewTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    SpsPreviewTableModel(bool marking, const SpsTextFileReader *reader, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Another reader, or none (an empty table); the model is reset.
    void setReader(const SpsTextFileReader *reader);
    // After the reader read its file again.
    void reset();
    // After a column's name, unit or index mark changed.
    void refreshHeader();

private:
    qint32 m_marking;
    const SpsTextFileReader *m_reader;
};

#endif
