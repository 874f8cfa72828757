#ifndef DISPLAYVIEWERMARKERBASETREEMODEL_H
#define DISPLAYVIEWERMARKERBASETREEMODEL_H

#include "displayviewerExport.h"

#include "pdm.h"
#include "pdmMarkerTreeModel.h"
#include "pdmWell.h"
#include "qtBaseModel.h"
#include "unit.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <QString>

class PdmWellDatumWatcher;
class PdmuUndoCommand;
class QAbstractProxyModel;
class QClipboard;

// The type tree of a marker or layer catalogue with fixed columns and one column per project
// well, following the project's wells. Depths are shown in a work unit and work datum; cell
// edits become undo commands, grouped into one while an objects edition is open.
class DISPLAYVIEWER_EXPORT DisplayViewerMarkerBaseTreeModel : public PdmMarkerTreeModel, public QtBaseModel
{
    Q_OBJECT

public:
    // Qt's submit() stays callable beside the command submit below.
    using PdmMarkerTreeModel::submit;

    // The program clipboard formats of marker keys and of Lua style texts.
    static QString markerIdFormat();
    static QString styleFormat();

    DisplayViewerMarkerBaseTreeModel(PdmMarkerManagerBase *manager, const PdmSharedSemantic &depthSemantic,
                                     QObject *parent = nullptr);
    ~DisplayViewerMarkerBaseTreeModel() override;

    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    int firstWellColumn() const;
    Unit depthUnit() const;
    Unit workUnit() const;
    PdmDepthVisualizationMode workDatum() const;
    PdmSharedSemantic depthSemantic() const;
    PdmSharedWell wellOfColumn(int column) const;
    int columnOfWell(const PdmSharedWell &well) const;
    // The column of the shown well with that identity; -1 when none.
    int columnOfWellId(PdmId id) const;
    bool setWorkUnit(const Unit &unit);
    bool setWorkDatum(int datum, bool vertical);
    void beginObjectsEdition();
    void endObjectsEdition();
    bool isEditionOpen() const;

    // New rows of the start row's type, named "Novo Marcador" or "Nova Camada" made unique.
    bool canAddRows(QWidget *parent, const QModelIndex &index, int &count, QString &error) override;

    // The key of an object row (empty for type rows and invalid indexes).
    QString keyOf(const QModelIndex &index) const;
    bool isObjectRow(const QModelIndex &index) const;
    // An index of a view over this model (through proxies) as one of this model.
    QModelIndex toSource(const QModelIndex &index) const;

signals:
    void columnRemoved(int column);
    void columnAdded(int column);

public slots:
    void wellRemoved(const PdmWellHandle &well);
    void wellAdded(const PdmWellHandle &well);
    void updateHeader();

protected slots:
    void objectDepthChanged(const QString &id, const QString &wellId) override;

protected:
    // Pushes the command, or leaves it as a child of the open edition.
    void submit(PdmuUndoCommand *command);
    // The parent for a new command: the open edition, else none.
    PdmuUndoCommand *commandParent() const;
    QWidget *parentWidget() const;
    // dataChanged over columns first to last of every object row.
    void refreshColumns(int first, int last);
    // Name (column 0) and style (column 1) edits, shared by both tables; handled tells whether
    // the column was one of them.
    bool setFixedColumnData(const QModelIndex &index, const QString &newText, bool *handled);
    // Tells a refused value once the editor has closed (a multi-cell edition tells nothing); false.
    bool refuseValue(const QString &message);
    // The fixed column cells both tables give (size hint, the name column's texts, the style
    // column's Lua text); handled false for well columns and the layer's marker columns.
    QVariant fixedColumnData(const QModelIndex &index, int role, bool *handled) const;
    // The number text of a depth in the work unit, with the depth semantic's digits.
    QString depthText(double depth) const;
    // A style cell from the clipboard: only texts that the style sandbox reads as a style.
    static bool acceptableStyleText(const QString &text);
    // The base name, else "base_2", "base_3"... that is not in use; the name joins the names.
    static QString uniqueName(const QString &base, QSet<QString> &inUse);
    // The type of rows a paste adds at a view index: its parent row's text, else "Sem Tipo".
    QString pasteRowType(const QModelIndex &viewIndex) const;
    // The common part of the paste interface.
    bool supportClipboard(const QClipboard *clipboard, QString &error) const;
    // "unchanged": equal texts, or two numbers equal within tolerance.
    static bool sameCellText(const QString &oldText, const QString &newText, bool numbers);
    // The base name of new rows and the command that makes one.
    virtual QString newObjectName() const = 0;
    virtual PdmuUndoCommand *newObjectCommand(const QString &name, const QString &type) = 0;
    // The style column's clipboard value, and a pasted style cell.
    QVariant styleClipboardValue(const QModelIndex &index) const;
    bool pasteStyle(const QModelIndex &index, const QMap<QString, QByteArray> &internal);
    // A pasted name that failed: true when another object bears it (not for blank or same names).
    bool nameTaken(const QModelIndex &index, const QString &text) const;
    // Clipboard values of one format, and the one at that format's paste counter.
    bool nextClipboardValue(const QMap<QString, QByteArray> &internal, const QString &format, QString *value);

    int refreshFromColumn = -1;
    int m_firstWellColumn = -1;
    QString editionText;
    PdmuUndoCommand *currentEdition = nullptr;

private:
    void watchDatum(const PdmSharedWell &well);

    PdmSharedSemantic m_depthSemantic;
    PdmDepthVisualizationMode m_workDatum;
    Unit m_depthUnit;
    Unit m_workUnit;
    QList<PdmSharedWell> m_wells;
    // One per well, in the order of m_wells: its column follows the datum of its logs.
    QList<PdmWellDatumWatcher *> m_datumWatchers;
    QByteArray m_splitBytes;
    QString m_splitFormat;
    QStringList m_splitValues;
};

#endif
