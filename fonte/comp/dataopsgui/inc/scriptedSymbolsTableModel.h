#ifndef SCRIPTEDSYMBOLSTABLEMODEL_H
#define SCRIPTEDSYMBOLSTABLEMODEL_H

#include "dataopsguiExport.h"

#include "pdm.h"
#include "pdmCurve.h"
#include "unit.h"

#include <QAbstractTableModel>
#include <QList>
#include <QMap>
#include <QStringList>

class PdmDataManager;

// One row of the symbol table: a name of the equation, the object it reads, its unit and the
// value it takes when the equation is tested (never stored).
struct DATAOPSGUI_EXPORT ScriptedSymbol
{
    QString name;
    Unit unit;
    PdmId objectId = PdmId(0xFFFFFFFF);
    PdmSharedObject object;
    double testValue = 0.0;
};

// The symbols of an equation: "Variável", "Objeto", "Unidade", "Teste". Names are Lua names
// that are neither keywords nor globals of the equation's environment; objects are numeric or
// scripted curves or numeric attributes, whose unit the row takes; a unit must pass the unit
// check against the object. Cells whose object or unit does not fit are marked.
class DATAOPSGUI_EXPORT ScriptedSymbolsTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    ScriptedSymbolsTableModel(const PdmSharedScriptedNumericCurve &curve, PdmDataManager *dataManager,
                              QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void appendSymbol();
    void removeSymbols(QList<int> rows);
    PdmScriptSymbolMap symbols() const;
    QMap<QString, double> testValues() const;
    // The 1-based rows whose scripted curve is the edited curve or reaches it.
    QStringList circularRows() const;

    // Why a name cannot be a symbol (empty when it can).
    static QString nameProblem(const QString &name);
    // The names the equation's environment defines (libraries and the computation's own).
    static const QSet<QString> &reservedNames();

signals:
    void symbolsTableChangedSignal();
    void setDataWarningSignal(const QString &message);

private:
    QString objectProblem(const ScriptedSymbol &symbol) const;
    // False with the message when the unit may not read the object.
    bool unitFits(const ScriptedSymbol &symbol, const Unit &unit, QString *message) const;

    PdmSharedScriptedNumericCurve m_curve;
    PdmDataManager *m_dataManager;
    QList<ScriptedSymbol> m_rows;
};

#endif
