#ifndef PDMVLOGCOLUMNCONFIGURATIONDLG_H
#define PDMVLOGCOLUMNCONFIGURATIONDLG_H

#include "pdmvguiExport.h"

#include "pdm.h"
#include "pdmvCurveDim.h"
#include "ui_pdmvLogColumnConfigurationDlg.h"

#include <QDialog>
#include <QList>
#include <QSharedPointer>
#include <QString>

#include <functional>

class PdmvDisplay;
class PdmvLogTrack;
class PdmvMultiWellDisplay;
class PdmvWellDisplay;
class QTableWidget;
class QTableWidgetItem;

typedef QSharedPointer<PdmvDisplay> PdmvSharedDisplay;

// "Gerenciar Perfis": the well's curves that one log track could draw ("Disponíveis", sorted)
// beside the ones it draws ("Selecionados", in the track's order). Every change goes to the
// track at once; with "Aplicar em todos os poços" it is then repeated on the compatible log
// tracks of the other wells. Each row's first item carries its candidate index and its own
// (curve, dimension).
class PDMVGUI_EXPORT PdmvLogColumnConfigurationDlg : public QDialog, public Ui::PdmvLogColumnConfigurationDlg
{
    Q_OBJECT

public:
    static constexpr int kCandidateRole = Qt::UserRole;
    static constexpr int kCurveDimRole = Qt::UserRole + 1;
    // Where the refusals of the tracks are shown; a warning box when none is set.
    typedef std::function<void(QWidget *parent, const QString &title, const QString &text)> MessageSink;
    static void setMessageSink(const MessageSink &sink);

    PdmvLogColumnConfigurationDlg(const QSharedPointer<PdmvWellDisplay> &display,
                                  const QSharedPointer<PdmvLogTrack> &track, QWidget *parent = nullptr,
                                  Qt::WindowFlags flags = Qt::WindowFlags());
    // On the multi-well display's current well.
    PdmvLogColumnConfigurationDlg(const QSharedPointer<PdmvMultiWellDisplay> &display,
                                  const QSharedPointer<PdmvLogTrack> &track, bool applyAll, QWidget *parent = nullptr,
                                  Qt::WindowFlags flags = Qt::WindowFlags());
    ~PdmvLogColumnConfigurationDlg() override;

    // The well's candidates in candidate-index order.
    const QList<PdmvCurveDim> &candidates() const { return candidateLogs; }
    // The well's curves a log track could draw, group by group, one per dimension: groups that
    // load, on a numeric index the track's display accepts, not made by a basin model; numeric,
    // scripted and multiple curves that are no lithology codes.
    static QList<PdmvCurveDim> candidatesOf(const PdmSharedWell &well, PdmvLogTrack *track);
    // Whether the track took a change since the dialog opened.
    bool trackChanged() const { return m_changed; }

signals:
    void dataChanged(PdmvSharedDisplay display, PdmSharedWell well);
    void graphChanged();

private slots:
    void logAvailableWidgetDoubleClicked(int row);
    void logSelectedWidgetDoubleClicked(int row);
    void selectLog();
    void deselectLog();
    void downLog();
    void upLog();
    void updateCurveInfo(QTableWidgetItem *item);
    void updateCurveInfo(int row);

private:
    void init(bool applyAll);
    void rowBecameCurrent(QTableWidget *table, int row);
    void fillLogTables();
    // Puts the curve item in column 0 and a new group item in column 1; -1 appends.
    void insertLogRow(QTableWidgetItem *item, QTableWidget *table, int position);
    QTableWidgetItem *makeItem(const PdmvCurveDim &dim, int candidate) const;
    static PdmvCurveDim rowCurve(QTableWidget *table, int row);
    bool applyAllInForce() const;
    int wellCount() const;
    PdmSharedWell currentWellObject() const;
    // The (well, track) pairs of the other wells compatible with the edited track.
    QList<QPair<int, int>> compatiblePairs() const;
    PdmSharedCurve matchingCurve(const PdmSharedWell &well, const PdmSharedCurve &curve) const;
    void changeCompatibleLogs(const PdmvCurveDim &dim, bool add);
    void addCompatibleLogs(const PdmvCurveDim &dim);
    void removeCompatibleLogs(const PdmvCurveDim &dim);
    void moveCompatibleLogs(const PdmvCurveDim &dim, int offset);
    void moveLog(int offset);
    void redrawDisplay();

    QWidget *parent;
    QSharedPointer<PdmvWellDisplay> wellDisplay;
    QSharedPointer<PdmvMultiWellDisplay> multiWellDisplay;
    QSharedPointer<PdmvLogTrack> track;
    QList<PdmvCurveDim> candidateLogs;
    int wellIndex = -1;
    bool m_changed = false;
};

#endif
