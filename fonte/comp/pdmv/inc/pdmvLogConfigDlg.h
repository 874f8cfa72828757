#ifndef PDMVLOGCONFIGDLG_H
#define PDMVLOGCONFIGDLG_H

#include "pdmvExport.h"

#include "pdm.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class LithologyManager;
class PdmvLogTrack;
class PdmvMultiWellDisplay;
class PdmvWellDisplay;
class PdmvWellDisplayBase;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class SgAxe;

// The scale of each log of the display's log tracks: automatic or fixed limits, inverted and
// logarithmic. "Aplicar" and "Ok" apply the chosen log's settings and signal; limits that are
// no numbers are refused with a warning and change nothing.
class PDMV_EXPORT PdmvLogConfigDlg : public QDialog
{
    Q_OBJECT

public:
    // column: the track whose first log is chosen first (any other: the first log).
    PdmvLogConfigDlg(PdmvWellDisplay *display, const PdmSharedWell &well, LithologyManager *lithologyManager,
                     int column, const QStringList &layerTypes, QWidget *parent = nullptr);
    // The logs of one well (its position in the display) of a multi-well display.
    PdmvLogConfigDlg(PdmvMultiWellDisplay *display, int well, LithologyManager *lithologyManager, int column,
                     const QStringList &layerTypes, QWidget *parent = nullptr);
    ~PdmvLogConfigDlg() override;

    QComboBox *logCombo() const;
    QCheckBox *autoCheck() const;
    QCheckBox *invertedCheck() const;
    QCheckBox *logarithmicCheck() const;
    QLineEdit *firstEdit() const;
    QLineEdit *lastEdit() const;

signals:
    void applySelected();

public slots:
    // False (with the warning shown) when the limits cannot be read.
    bool apply();
    void accept() override;

private slots:
    void showLog(int row);

private:
    PdmvLogConfigDlg(PdmvWellDisplayBase *base, int baseWell, const PdmSharedWell &well,
                     LithologyManager *lithologyManager, int column, const QStringList &layerTypes, QWidget *parent);

    struct Entry
    {
        PdmvLogTrack *track;
        int position;
    };
    SgAxe *axeOf(int row) const;

    PdmvWellDisplayBase *m_base;
    int m_baseWell;
    PdmSharedWell m_well;
    LithologyManager *m_lithologyManager;
    QStringList m_layerTypes;
    QList<Entry> m_entries;
    QList<QSharedPointer<PdmvLogTrack>> m_tracks;
    QComboBox *m_logs;
    QCheckBox *m_auto;
    QCheckBox *m_inverted;
    QCheckBox *m_logarithmic;
    QLineEdit *m_first;
    QLineEdit *m_last;
};

#endif
