#ifndef PDMVCONFIGLAYERTYPES_H
#define PDMVCONFIGLAYERTYPES_H

#include "pdmvguiExport.h"

#include "pdm.h"
#include "ui_pdmvConfigLayerTypes.h"

#include <QDialog>
#include <QList>
#include <QSharedPointer>
#include <QStringList>

class PdmvGraphic;
class PdmvTrack;
class SglDataSrc;
class SglMultiColArea;
class SgTextArea;
class SglMultiColTextArea;
class QListWidgetItem;
class QTableWidgetItem;

// "Configuração de camadas": the shown types, sub-columns, sub-column widths, vertical layer
// names and overlap columns of one layer or marker column of each well, written to the column's
// areas at once. With "Aplicar a todos os poços" every well's column is first made like the
// current one, then every edit goes to all of them. "Fechar" closes it; nothing is undone.
class PDMVGUI_EXPORT PdmvConfigLayerTypes : public QDialog, public Ui::PdmvConfigLayerTypes
{
    Q_OBJECT

public:
    static const char *const kInterOverlapKey;
    static const char *const kIntraOverlapKey;
    enum OverlapKind { Sit, Set };

    // tracks: one per well, null where the well has no such column (that well is left out).
    PdmvConfigLayerTypes(PdmvGraphic *graphic, const QList<PdmSharedWell> &wells, int currentWell,
                         const QList<QSharedPointer<PdmvTrack>> &tracks, const QStringList &types,
                         QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~PdmvConfigLayerTypes() override;

    // The column of a well, counted among the wells kept.
    SglMultiColArea *area(int well) const;
    int currentWell() const { return m_current; }
    int wellCount() const { return int(m_tracks.size()); }
    // 0 when the well's area has no overlap column of the kind, else -1 or -2.
    int overlapColumn(OverlapKind kind, int well = -1) const;
    // A type name as one entry of a filter: ":" and "\" escaped with "\".
    static QString filterEntry(const QString &type);
    static QStringList splitFilter(const QString &filter);

signals:
    void statusChanged();

private slots:
    void wellChanged(int index);
    void applyToAllChanged(bool on);
    void typeSelectionChanged(QListWidgetItem *item);
    void subColumnVisibilityChanged(bool on);
    void selectAllTypesRequested();
    void unselectAllTypesRequested();
    void globalTitleChanged();
    void globalTitleVerticalChanged(bool on);
    void globalTitleHeightChanged(int value);
    void globalTitleFontChangeRequested();
    void showSubColumnTitlesChanged(bool on);
    void subColumnTitleFontChangeRequested();
    void verticalTitlesSelectAllRequested();
    void verticalTitlesUnselectAllRequested();
    void columnSubTitleOrientationChanged(bool on);
    void subColumnMoveUpRequested();
    void subColumnMoveDownRequested();
    void columnItemChanged(QTableWidgetItem *item);
    void layerOverlapChanged(bool on);
    void layerVerticalNamesChanged(bool on);
    void layerOverlapColorChanged(const QColor &color);
    void columnTextOrientationChanged(bool on);

private:
    QList<int> targets() const;
    bool isLayer() const { return m_kind == 9; }
    bool subColumnMode(int well) const;
    SgTextArea *header(int well) const;
    SglMultiColTextArea *columnHeader(int well) const;
    // The font dialog on a font of the current header; the sizes go to every target header.
    void editFont(bool columnFont);
    QStringList checkedTypes() const;
    QString singleFilter(const QStringList &checked) const;
    QString overlapFilter(OverlapKind kind, const QStringList &checked) const;
    QString columnType(int well, int column) const;
    int columnOfType(const QString &type) const;
    void readWell(bool firstTime);
    void loadTypes();
    void loadTitles();
    void loadLayerSettings(bool firstTime);
    void fillColumnsTable();
    void fillVerticalNamesTable();
    void updateVisibility();
    // The column ops with the track told of the sources, in every target.
    void appendTypeColumn(const QString &type);
    void removeTypeColumn(int column);
    void announce(int well, SglDataSrc *source, bool added);
    SglDataSrc *cloneSource(int well, int column) const;
    void setSingleColumnFilter(const QStringList &checked);
    void updateOverlapFilters(const QStringList &checked);
    void splitIntoSubColumns(const QStringList &checked);
    void mergeIntoSingleColumn(const QStringList &checked);
    void swapColumns(int a, int b);
    void syncColumns(int well);
    void rewriteWidthCell(int row);
    void redraw();
    void moveRow(int offset);

    PdmvGraphic *m_graphic;
    int m_current = 0;
    QList<QSharedPointer<PdmvTrack>> m_tracks;
    QList<PdmSharedWell> m_wells;
    QStringList m_types;
    QStringList m_titles;
    QList<double> m_widths;
    QList<bool> m_verticals;
    QString m_kindWord;
    int m_kind = 9;
    bool m_updating = false;
};

#endif
