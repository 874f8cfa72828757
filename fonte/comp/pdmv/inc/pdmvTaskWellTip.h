#ifndef PDMVTASKWELLTIP_H
#define PDMVTASKWELLTIP_H

#include "pdmvExport.h"
#include "sgtTipTask.h"
#include "platformOwnedPtr.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class PdmvMultiWellDisplay;
class PdmvStyleManager;
class PdmvWellDisplay;
class SgTransformation;

// The point identifier of the well displays (mode 1): over a curve "Prof: " with the depth, the
// curve's name and its value; over a marker, lithology or class column that column's own text.
class PDMV_EXPORT pdmvTaskWellTip : public QObject, public SgtTipTask
{
    Q_OBJECT

public:
    pdmvTaskWellTip(SgGraphic *graphic, SgPainter *painter, PdmvStyleManager *styles, PdmvWellDisplay *display);
    pdmvTaskWellTip(SgGraphic *graphic, SgPainter *painter, PdmvStyleManager *styles, PdmvMultiWellDisplay *display);
    ~pdmvTaskWellTip() override;

    void mouseMoveEvent(int x, int y, bool shift, bool ctrl, bool alt) override;
    std::string pointText(SgPointDataSrc *source, int index, double x, double y) override;
    void stop() override;

    // "Prof: " + depth in the value format for the depth axis's step + " " + name + ": " +
    // value in the curve format (the value format when empty) for the value axis's step.
    static QString tipText(const QString &valueFormat, double depthStep, double depth, const QString &name,
                           const QString &curveFormat, double valueStep, double value);
    // The text of a marker, lithology or class column at a device point; empty otherwise.
    static QString columnText(SgArea *area, SgPainter *painter, int x, int y);
    // The format of the depth value ("%M" at first).
    void setValueFormat(const QString &format) { m_valueFormat = format; }
    QString valueFormat() const { return m_valueFormat; }
    // The text shown now over a column (empty over curves or nothing).
    QString columnTipText() const { return m_columnText; }

private:
    QString curveFormat(SgPlotArea *area, SgSeries *series) const;
    void showTextTip(SgArea *area, const QString &text, int x, int y);
    void hideTextTip();

    SgGraphic *m_graphic;
    SgPainter *m_painter;
    QPointer<PdmvStyleManager> m_styles;
    PdmvWellDisplay *m_wellDisplay = nullptr;
    PdmvMultiWellDisplay *m_multiWellDisplay = nullptr;
    QString m_valueFormat = QStringLiteral("%M");
    OwnedPtr<SgTip> m_textTip;
    OwnedPtr<SgTransformation> m_textTransformation;
    QString m_columnText;
    bool m_textShown = false;
};

#endif
