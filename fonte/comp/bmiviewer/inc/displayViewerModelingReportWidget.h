#ifndef DISPLAYVIEWERMODELINGREPORTWIDGET_H
#define DISPLAYVIEWERMODELINGREPORTWIDGET_H

#include "bmiviewerExport.h"

#include "displayViewerWidget.h"
#include "pdm.h"
#include "pdmHandle.h"

class QTextEdit;

// The simulation report of a basin model, read-only in a fixed-pitch font; it follows new
// reports of the model and saves the text to a file.
class BMIVIEWER_EXPORT DisplayViewerModelingReportWidget : public DisplayViewerWidget
{
    Q_OBJECT

public:
    DisplayViewerModelingReportWidget(const PdmSharedProject &project, const PdmSharedCurveGroup &group,
                                      const QString &modelNameKey, const QString &reportGroupPrefix,
                                      const QString &reportKey, QWidget *parent = nullptr);
    ~DisplayViewerModelingReportWidget() override;

    QTextEdit *textView() const;
    // The model group the report belongs to; null once it left the project.
    const PdmSharedCurveGroup &group() const { return m_group; }
    // Writes the trimmed report to the file; false (after the warning) when it cannot be written.
    bool saveReportTo(const QString &fileName);

public slots:
    void reloadReport(const QString &attr, const QVariant &value);
    void groupRemovedFromProject(const PdmCurveGroupHandle &group);
    void saveReport();

private:
    void showText(const QString &text);
    void updateTitle();

    QString m_modelNameKey;
    QString m_reportKey;
    PdmSharedCurveGroup m_group;
    QTextEdit *m_text = nullptr;
};

#endif
