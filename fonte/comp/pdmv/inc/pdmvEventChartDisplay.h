#ifndef PDMVEVENTCHARTDISPLAY_H
#define PDMVEVENTCHARTDISPLAY_H

#include "pdmvExport.h"
#include "pdm.h"
#include "pdmvDisplay.h"
#include "pdmEventChartRow.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVariantMap>

class LithologyManagerBase;
class LuaRef;
class PdmvEventChartItem;
class PdmvGraphic;
class SgArea;
class SgAxe;
class SgAxeArea;
class SgAxeController;
class SgPlotArea;
class SgPointSeries;
class SgTextArea;

// The petroleum-system event chart of a basin model: one band per element, one bar per row of
// the model's event table. Every user change is written back to the table by one undo command;
// the bars are rebuilt from the table whenever the undo stack moves, and the table follows the
// model's stratigraphy (layers' names, elements, ages and styles) except where the user locked
// a field. After a commit the bars are new objects: pointers to earlier ones are dead.
class PDMV_EXPORT PdmvEventChartDisplay : public PdmvDisplay
{
    Q_OBJECT
public:
    static constexpr double kNull = -99999.0;

    PdmvEventChartDisplay(PdmvGraphic *host, LuaRef *displayTable, const QVariant &owner,
                          LithologyManagerBase *lithologyManager, const PdmSharedCurveGroup &eventTable,
                          const PdmSharedCurveGroup &stratigraphy);
    ~PdmvEventChartDisplay() override;

    // Fills an empty event table from the stratigraphy, else synchronises it; false with the
    // loader's message when a table cannot be loaded (nothing changed then).
    bool initialize(QString &error);
    PdmvEventChartItem *itemAt(double x, double y) const;
    void rebuildItems();
    void commitItems();
    void createFromStratigraphy();
    void applyStratigraphyStyles();
    static int elementIndex(const QString &element);
    // The lithology pattern style text of a lithology id (empty without a catalogue).
    QString lithologyStyleText(double lithology) const;

    const QList<PdmvEventChartItem *> &items() const { return m_items; }
    QList<SgArea *> chartAreas() const;
    bool importStyleFromStratigraphy() const { return m_importStyle; }
    const QVariant &owner() const { return m_owner; }
    SgAxe *hAxe() const { return m_hAxe; }
    SgAxe *vAxe() const { return m_vAxe; }
    SgPlotArea *plotArea() const { return m_plotArea; }
    SgTextArea *titleArea() const { return m_titleArea; }
    SgTextArea *subtitleArea() const { return m_subtitleArea; }
    const PdmSharedCurveGroup &eventTable() const { return m_events; }
    SgPointSeries *ageSeries() const { return m_ageSeries; }

    void saveState(const QString &prefix, QVariantMap &state) const;
    void restoreState(const QString &prefix, const QVariantMap &state);

public slots:
    bool stratiCurveDataChanged();
    bool userChangedData();
    bool userCreatedData(PdmvEventChartItem *item);
    bool userChangedStyle(bool isStyleSelected);
    bool userDeletedData(PdmvEventChartItem *item);
    bool userClickedUndoRedo();
    void userClickedReload();

private:
    bool loadTables(QString &error) const;
    void clearItems();
    void addItem(PdmvEventChartItem *item);
    void replaceAgeSeries(const std::vector<double> &ages);
    QString layerStyleText(const QString &style, double lithology) const;
    void refreshGraphic();

    QVariant m_owner;
    LithologyManagerBase *m_lithologyManager;
    PdmSharedCurveGroup m_events;
    PdmSharedCurveGroup m_strati;
    SgAxe *m_hAxe = nullptr;
    SgAxe *m_vAxe = nullptr;
    SgAxeArea *m_hAxeArea = nullptr;
    SgTextArea *m_titleArea = nullptr;
    SgTextArea *m_subtitleArea = nullptr;
    SgPlotArea *m_plotArea = nullptr;
    // Freed by the display session, not here.
    SgAxeController *m_hAxeController = nullptr;
    // The hidden series that spans the time axis over every shown age; the display's.
    SgPointSeries *m_ageSeries = nullptr;
    bool m_importStyle = true;
    // Owned by the plot area; the list only refers to them.
    QList<PdmvEventChartItem *> m_items;
    // The table's rows without a bar (negative element), each after the number of bars that
    // came before it: a commit writes them back where they were, so that a user edit does not
    // drop the events of layers outside the chart.
    QList<QPair<int, PdmEventChartRow>> m_hiddenRows;
};

#endif
