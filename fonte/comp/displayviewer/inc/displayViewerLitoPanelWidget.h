#ifndef DISPLAYVIEWERLITOPANELWIDGET_H
#define DISPLAYVIEWERLITOPANELWIDGET_H

#include "displayviewerExport.h"
#include "pdm.h"
#include "sgObserver.h"

#include <QDialog>
#include <QPointer>
#include <QSet>

#include <memory>
#include <string>

class LithologyManagerBase;
class PdmSemanticManager;
class PdmvDisplayOverlay;
class PdmvMultiWellDisplay;
class SgAxe;
class SgPlotArea;
class SgPolygon;
class SglLitoArea;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

// "Editor de litologias": paints and edits the intervals of a well's lithology profile from
// clicks on the multi-well display's lithology tracks. Each change is one undo entry.
class DISPLAYVIEWER_EXPORT DisplayViewerLitoPanelWidget : public QDialog
{
    Q_OBJECT

public:
    DisplayViewerLitoPanelWidget(const QSet<int> &ids, LithologyManagerBase *lithologies, PdmSemanticManager *semantics,
                                 PdmvMultiWellDisplay *display, QWidget *parent = nullptr);
    ~DisplayViewerLitoPanelWidget() override;

    // A click at depth (the display's work unit and datum) on a lithology track of well; lito is
    // that track's column, which binds the panel to the curve it draws (null: the well's first).
    void depthPicked(double depth, const PdmSharedWell &well, SgPlotArea *area = nullptr, SglLitoArea *lito = nullptr);
    // The highlight of the selected interval over the tracks area (brush (0,0,255,50), pen
    // (0,255,100)); null when none is shown.
    SgPolygon *selectionFeedback() const { return m_polygon; }
    void showSelectionFeedback(SgPlotArea *area);
    void removeSelectionFeedback();
    void addLithologyItem(int id);
    bool hasLithologyItem(int id) const;
    int currentLithologyId() const;
    // The profile of a well: its first lithology-code curve over an interval index drawn by one
    // of the well's lithology tracks, by the bound column's track once a click bound one.
    bool findLithologyProfile(const PdmSharedWell &well, PdmSharedCurveGroup *group, PdmSharedNumericCurve *curve) const;
    // The selected interval's row; -1 without one.
    int selectedRow() const;
    QListWidget *list() const { return m_list; }
    QLineEdit *topEdit() const { return m_top; }
    QLineEdit *baseEdit() const { return m_base; }
    QRadioButton *modeButton(int mode) const;

public slots:
    void clearLEDs();

private slots:
    void on_addLitoBtn_clicked();
    void on_removeLitoBtn_clicked();
    void litologyChanged();
    void setRemoveLitoCurveVisible();
    void updateLitology();
    void on_litoList_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void on_removeLitoCurveBtn_clicked();
    void styleChanged();

private:
    void buildForm();
    void showDepths();
    void selectIntervalAt(double depth);
    void createInterval(double depth, bool continuous);
    void select(int row);
    double toStored(double work) const;
    double toWork(double stored) const;
    QString formatDepth(double value) const;
    void error(const QString &text);

    LithologyManagerBase *m_lithologies;
    PdmSemanticManager *m_semantics;
    QPointer<PdmvMultiWellDisplay> m_display;
    PdmSharedWell m_well;
    PdmSharedCurveGroup m_group;
    PdmSharedNumericCurve m_curve;
    // The selected interval, by the stored top it had when chosen; -1 without one.
    int m_selected = -1;
    double m_topValue;
    double m_baseValue;
    double m_anchor = 0;
    bool m_busy = false;
    // Owned by the display's overlay manager from the constructor until the destructor takes it off.
    PdmvDisplayOverlay *m_overlay = nullptr;
    // Owned by the panel, drawn in the overlay.
    SgPlotArea *m_feedbackArea = nullptr;
    SgPolygon *m_polygon = nullptr;
    // The tracks area clicked last, by name: the display may rebuild its areas.
    std::string m_pickArea;
    std::unique_ptr<SgAxe> m_feedbackAxe;
    // The lithology column clicked last, observed: it goes with its track.
    struct BoundLito : SgObserver
    {
        SglLitoArea *area = nullptr;
        void bind(SglLitoArea *lito);
        void observedDestroyed(SgObserver *subject) override;
    } m_bound;
    QListWidget *m_list = nullptr;
    QRadioButton *m_modes[3] = {nullptr, nullptr, nullptr};
    QLineEdit *m_top = nullptr;
    QLineEdit *m_base = nullptr;
    QPushButton *m_removeCurve = nullptr;
};

#endif
