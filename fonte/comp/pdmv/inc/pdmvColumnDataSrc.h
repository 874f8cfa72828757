#ifndef PDMVCOLUMNDATASRC_H
#define PDMVCOLUMNDATASRC_H

#include "pdmvExport.h"
#include "pdmvDataSrcInterface.h"
#include "sglDataSrc.h"

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

#include <string>
#include <vector>

class PdmvGraphic;
class SgPalette;

// What the class and marker sources of the well-log columns share: rows (intervals, or points
// whose base is their top) kept in the work unit and datum, ordered by top, an optional filter
// deciding which rows are drawn, and one refresh per model update block. The rows are read
// again from the model on every update, so drawing never converts.
class PDMV_EXPORT PdmvColumnDataSrc : public QObject, public SglDataSrc, public PdmvDataSrcInterface
{
    Q_OBJECT

public:
    ~PdmvColumnDataSrc() override;

    std::string name() const override;
    void setCurrentDomain(double low, double high) override;
    bool currentDomainLimits(int *first, int *last) override;
    SgPalette *palette() override;
    bool item(int index, double *begin, double *end, std::string *name) override;
    void setFilter(const std::string &filter) override;
    std::string filter() const override;

    // An unchanged text does nothing; otherwise stored, then dataUpdated.
    virtual void setFilter(const QString &text);
    QString filterText() const { return m_filter; }
    // All rows.
    void setCurrentDomain();
    // Extent of the drawn rows (of the passing ones under a filter); false without rows.
    bool domain(double *min, double *max) const;
    // 0 and 1; whether any row is drawn.
    bool range(double *min, double *max) const;
    bool enabled() const { return m_enabled; }
    void setEnabled(bool on) { m_enabled = on; }
    int rowCount() const { return int(m_tops.size()); }
    // Top and base in work unit and datum; false for a row not to be drawn.
    bool values(int row, double *top, double *base) const;
    // As values, plus the row's text; false also for an NA or invalid text.
    bool values(int row, double *top, double *base, QString *text) const;
    QSharedPointer<SgPalette> styler() const { return m_styler; }
    PdmvGraphic *graphic() const;
    // How many times the source told its observers (tests and benchmarks).
    int updateCount() const { return m_updates; }

public slots:
    // Reads the rows again, tells the toolkit's observers and asks the host for a full redraw;
    // held while the curve group is inside an update block.
    void dataUpdated();

protected slots:
    void beginUpdate();
    void endUpdate();

protected:
    // One row as the model gives it, in the work unit and datum.
    struct Row
    {
        double top = 0;
        double base = 0;
        bool valid = true;
        std::string text;
        bool textValid = true;
    };

    PdmvColumnDataSrc(const char *sourceName, bool points, PdmvGraphic *graphic, const QSharedPointer<SgPalette> &styler,
                      const PdmSharedCurve &curve, const Unit &unitX, const Unit &unitY,
                      const PdmDepthVisualizationMode &mode);
    // The rows of the model in drawing order.
    virtual void readRows(std::vector<Row> *rows) = 0;
    // Whether a row passes a non-empty filter; every row by default.
    virtual bool passesFilter(int row) const;
    void updateVisibility();
    void workUnitsChanged() override;
    void workDatumChanged() override;
    // Reads the rows now, without telling anyone (construction).
    void reload();
    bool inUpdateBlock() const { return m_inUpdateBlock; }
    void setInUpdateBlock(bool on) { m_inUpdateBlock = on; }
    void setStyler(const QSharedPointer<SgPalette> &styler) { m_styler = styler; }
    QString m_filter;

private:
    std::string m_name;
    bool m_points;
    QPointer<PdmvGraphic> m_graphic;
    QSharedPointer<SgPalette> m_styler;
    std::vector<double> m_tops;
    std::vector<double> m_bases;
    // Running maximum of the bases: rows are ordered by top, bases need not be.
    std::vector<double> m_reach;
    std::vector<char> m_valid;
    std::vector<std::string> m_texts;
    std::vector<char> m_textValid;
    std::vector<bool> m_visible;
    bool m_hasVisibleItems = false;
    bool m_enabled = false;
    bool m_inUpdateBlock = false;
    int m_first = -1;
    int m_last = -1;
    int m_updates = 0;
};

#endif
