#ifndef PDMVTRACKCOLUMNSCONFIGURATIONDLG_H
#define PDMVTRACKCOLUMNSCONFIGURATIONDLG_H

#include "pdmvguiExport.h"

#include "pdm.h"
#include "pdmvMultiWellDisplay.h"
#include "ui_pdmvTrackColumnsConfigurationDlg.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QSharedPointer>
#include <QString>

class PdmvDisplay;
class PdmvTrack;
class PdmvWellDisplay;
class QAction;

typedef QSharedPointer<PdmvDisplay> PdmvSharedDisplay;

// "Gerenciar colunas": the tracks of one well of a well display, inserted, removed, moved and
// sized at once on the display; with "Aplicar em todos os poços" every operation is repeated on
// the compatible tracks of the other wells. "Ok" only closes it.
class PDMVGUI_EXPORT PdmvTrackColumnsConfigurationDlg : public QDialog, public Ui::PdmvTrackColumnsconfigurationDlg
{
    Q_OBJECT

public:
    PdmvTrackColumnsConfigurationDlg(const QSharedPointer<PdmvWellDisplay> &display, QWidget *parent = nullptr,
                                     Qt::WindowFlags flags = Qt::WindowFlags());
    PdmvTrackColumnsConfigurationDlg(const QSharedPointer<PdmvMultiWellDisplay> &display, QWidget *parent = nullptr,
                                     Qt::WindowFlags flags = Qt::WindowFlags());
    ~PdmvTrackColumnsConfigurationDlg() override;

    // The label of a track in the list: its kind, and for a log track its first four curves.
    static QString trackLabel(PdmvTrack *track);
    // The menu action that inserts the kind ("LogTrack"...); null for another kind.
    QAction *insertAction(const QString &kind) const;
    int currentWell() const { return currentWellIndex; }
    // Two widths are the same within 1e-12, or within 1e-8 of the greater one.
    static bool sameWidth(double a, double b);

signals:
    void dataChanged(PdmvSharedDisplay display, PdmSharedWell well);
    void statusChanged();

public slots:
    void insertTrackOfKind(const QString &kind);

private slots:
    void wellChanged(int index);
    void insertTrack();
    void removeTrack();
    void editTrack();
    void selectTrack(int column);
    void moveTrackRight();
    void moveTrackLeft();
    void setTrackSize();
    void setTrackAutoSize();
    void selectionChanged();

private:
    void init();
    void fillWellCombo();
    void fillTrackList(int well);
    bool applyAllInForce() const;
    int wellCount() const;
    PdmSharedWell wellAt(int well) const;
    PdmvDisplay *display() const;
    // The display's track operations for one well (the single display ignores the well).
    int tracksCount(int well) const;
    QList<QSharedPointer<PdmvTrack>> wellTracks(int well) const;
    QSharedPointer<PdmvTrack> trackAt(int well, int position) const;
    double widthOf(int well, int position) const;
    void setWidthOf(int well, int position, double width);
    bool addWellTrack(int well, const QString &kind, int position);
    void removeWellTrack(int well, int position, bool updateDepth);
    // Moves one track; only the current well's move refills the list and sets its current row.
    void moveWellTrack(int well, int position, int offset);
    void updateDepthTrackTemplate(int well);
    QSet<PdmvMultiWellDisplay::TrackRef> compatibleOf(int position);
    void updateCompatibleTracks();
    void moveCurrentTrack(int offset);
    void relayout();
    void emitDataChanged();
    void showCommonWidth();
    void updateInsertDepthAction();

    QSharedPointer<PdmvWellDisplay> wellDisplay;
    QSharedPointer<PdmvMultiWellDisplay> multiWellDisplay;
    int currentWellIndex = 0;
    QList<bool> wellHasDepthTrack;
    QAction *insertDepthAct = nullptr;
    QAction *insertLogAct = nullptr;
    QAction *insertLitoAct = nullptr;
    QAction *insertMarkerAct = nullptr;
    QAction *insertImageAct = nullptr;
    QAction *insertIhcAct = nullptr;
    QAction *insertBioStratAct = nullptr;
    QAction *insertLayerAct = nullptr;
    static QMap<int, QString> trackTypeNames;
};

#endif
