#ifndef DISPLAYVIEWEREXPORTTABLEDLG_H
#define DISPLAYVIEWEREXPORTTABLEDLG_H

#include "displayviewerExport.h"

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QSet>

#include <functional>
#include <memory>

class QAbstractItemView;
namespace Ui {
class DisplayViewerExportTableDlg;
}

// "Exportação de dados": where (CSV file or clipboard), what (all or the selection, with
// column and row titles), the decimals and the separators of an export of a view.
class DISPLAYVIEWER_EXPORT DisplayViewerExportTableDlg : public QDialog
{
    Q_OBJECT

public:
    // Shows a warning; the default opens a message box.
    typedef std::function<void(QWidget *parent, const QString &title, const QString &text)> WarningSink;
    // Asks for the file name to save; the default opens the file dialog.
    typedef std::function<QString(QWidget *parent)> FileSink;

    DisplayViewerExportTableDlg(QAbstractItemView *view, const QSet<int> &excluded, QWidget *parent = nullptr,
                                Qt::WindowFlags flags = Qt::WindowFlags());
    ~DisplayViewerExportTableDlg() override;

    void setWarningSink(const WarningSink &sink);
    void setFileSink(const FileSink &sink);

public slots:
    void outputModeChanged(bool checked);
    void fileSelectionRequested();
    void okRequested();

private:
    void warn(const QString &text);

    std::unique_ptr<Ui::DisplayViewerExportTableDlg> m_ui;
    QPointer<QAbstractItemView> m_view;
    QSet<int> m_excluded;
    WarningSink m_warningSink;
    FileSink m_fileSink;
};

#endif
