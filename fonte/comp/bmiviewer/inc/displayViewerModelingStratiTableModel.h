#ifndef DISPLAYVIEWERMODELINGSTRATITABLEMODEL_H
#define DISPLAYVIEWERMODELINGSTRATITABLEMODEL_H

#include "bmiviewerExport.h"

#include "displayViewerModelingTableBase.h"
#include "pdm.h"
#include "unit.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QStringList>

class CommandStratiTable;
class LithologyManagerBase;
class PdmDataManager;

// The layers of a model's stratigraphy group as an editable table. Edits change a working
// copy of cells through undo commands; pdmWrite rewrites the group from the cells. Numbers
// are kept in their shortest exact text so an untouched value goes back bit-exact; only the
// display rounds to 6 digits.
class BMIVIEWER_EXPORT DisplayViewerModelingStratiTableModel : public DisplayViewerModelingTableBaseModel
{
    Q_OBJECT

public:
    enum Column {
        NameColumn = 0,
        StyleColumn = 1,
        TopColumn = 2,
        BaseColumn = 3,
        ThicknessColumn = 4,
        ErodedColumn = 5,
        DepositionBeginColumn = 6,
        DepositionEndColumn = 7,
        ErosionBeginColumn = 8,
        ErosionEndColumn = 9,
        LithologyColumn = 10,
        ElementColumn = 11,
        KineticsColumn = 12,
        IdColumn = 13
    };

    DisplayViewerModelingStratiTableModel(PdmDataManager *dataManager, LithologyManagerBase *lithologyManager,
                                          const PdmSharedCurveGroup &group, QWidget *parent);
    ~DisplayViewerModelingStratiTableModel() override;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    bool canAddRows(QWidget *parent, const QModelIndex &index, int &count, QString &error) override;
    bool internalDataType(const QModelIndex &index, QString &mimeType, QVariant &value) override;
    bool setDataBaseModel(const QModelIndex &index, const QString &value,
                          const QMap<QString, QByteArray> &internalData, QString &error) override;
    bool nextColumn(QModelIndex &index, QAbstractItemModel *model) override;
    bool nextRow(QModelIndex &index, int column, QAbstractItemModel *model) override;
    bool supportDataType(const QClipboard *clipboard, QString &error) override;

    void beginTableEdition() override;
    bool loadData();
    void setColumnUnit(int column, const Unit &from, const Unit &to);
    bool validateTable(QString &message, bool recompute) override;
    bool checkCompleteness(QString &message, bool recompute) override;
    bool checkConsistency(QString &message, bool recompute) override;

    // The commands' access to the working state.
    QStringList columnCells(int column) const;
    void setColumnCells(int column, const QStringList &cells);
    void setUnitOnly(int column, const Unit &unit);
    LithologyManagerBase *lithologyManager() const;
    PdmSharedCurveGroup group() const;
    // True when the lithology manager knows the code or it is a mixed one.
    bool isKnownLithology(int code) const;

    static QString numberText(double value);
    static bool readNumber(const QString &text, double *value);
    static const QString &sourceRockElement();
    // The six petroleum-system elements as stored (Portuguese), in code order; each is shown in the
    // interface language. storedElement gives the stored element a shown or stored text names, or
    // the text itself.
    static const QStringList &elementNames();
    static QString shownElement(const QString &stored);
    static QString storedElement(const QString &text);
    // Why a number typed for the column is refused (its sign, not a number), empty when fine.
    QString typedRefusal(int column, const QString &text, int role) const;

public slots:
    void pdmWrite() override;
    void sortTableAscending();

private:
    // Whether a layer other than row holds the name, as stored or as shown.
    bool nameTaken(int row, const QString &name) const;
    // Why a pasted value did not enter the cell, naming the cell; empty when the cell holds it.
    QString pasteRefusal(const QModelIndex &index, const QString &value) const;
    bool loadCurve(int column, const QString &name, bool numeric);
    void fillCells();
    QString cellText(int row, int column, bool edit) const;
    QBrush cellBackground(int row, int column) const;
    QVariant cellDecoration(int row) const;
    QString idKey() const;

    LithologyManagerBase *m_lithologyManager;
    QMap<int, PdmSharedCurve> m_curves;
    // The cells and units of the last write, to leave columns that did not change.
    QMap<int, QStringList> m_written;
    QMap<int, Unit> m_writtenUnits;
    QMap<QString, int> m_pasteCounters;
};

#endif
