#ifndef IMPORTTABLEMODEL_H
#define IMPORTTABLEMODEL_H

#include "importExport.h"
#include "pdm.h"

#include <QAbstractTableModel>
#include <QString>

class ImportFileBase;

// The curve table of the import wizards: the curves of one group of one importable file in
// five columns (import flag, name, unit, type, semantic). Every cell is read from and written
// to the file; the model holds no curve data.
class IMPORT_EXPORT ImportTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ImportTableModel(QObject *parent = nullptr);

    void setImportFile(ImportFileBase *file);
    ImportFileBase *importFile() const;
    void setCurveGroup(const QString &name);
    QString curveGroup() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    bool toggleDiscard(const QModelIndex &index);
    void associateSemantic(const QModelIndex &index, const PdmSharedSemantic &semantic,
                           bool setUnit);
    void disassociateSemantic(const QModelIndex &index);

signals:
    // After every attempt to change a unit: whether it was accepted.
    void unitChanged(bool accepted);
    // A typed value refused or changed by the file's rules, and what was done.
    void editRefused(const QString &message);

private:
    // The name the row's curve will be imported under when an earlier curve of the group to
    // import has its name (the import makes it unique); empty when its own name is kept.
    QString renamedAtImport(int row) const;

    ImportFileBase *m_file = nullptr;
    QString m_group;
};

#endif
