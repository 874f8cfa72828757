#ifndef SPSIMPORTTEXTFILEDLG_H
#define SPSIMPORTTEXTFILEDLG_H

#include "importExport.h"
#include "spsConvertedContent.h"
#include "spsTextFileReader.h"
#include "ui_spsImportTextFileDlg.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QAction;
class QLineEdit;
class QMenu;
class QModelIndex;
class SpsPreviewTableModel;

// The wizard of the delimited-text import: the file page (files, line range, names and units
// lines), the fixed-width and the character-separator pages with live previews, and the column
// page; "Concluir" converts every chosen file with the same settings. Every choice goes at once
// into the one reader the dialog owns. Derived wizards insert pages of their own and replace the
// two navigation slots.
class IMPORT_EXPORT SpsImportTextFileDlg : public QDialog, public Ui::SpsImportTextFileDlg
{
    Q_OBJECT

public:
    explicit SpsImportTextFileDlg(const QString &importDir, QWidget *parent = nullptr,
                                  Qt::WindowFlags flags = Qt::WindowFlags());
    ~SpsImportTextFileDlg() override;

    // What an accepted dialog hands on: the first file's result first, then the others in the
    // order chosen.
    const QList<SpsConvertedContent> &contents() const { return convertedContents; }
    // The full path of each element of contents(): two files of one name stay apart.
    const QStringList &contentPaths() const { return convertedPaths; }
    const SpsTextFileReader &textReader() const { return reader; }
    const QStringList &furtherFiles() const { return otherFiles; }
    int currentPageIndex() const { return currentPage; }

protected slots:
    virtual void nextPageRequested();
    virtual void previousPageRequested();

private slots:
    void openTextFileRequested();
    void updateLineCount();
    void updateColumnCount();
    void generateCharSeparatorPreview();
    void generateSpaceSeparatorPreview();
    void addCurrentSpaceSeparator();
    void reloadFieldMetadata(const QModelIndex &current, const QModelIndex &previous);
    void menuMaskClicked(QAction *action);
    void finishSlot();
    void firstLineChanged();
    void lastLineChanged();
    void changeUnitConfig(bool namesInFirstLine);
    void openAdvancedConfigsDlg();
    void initRowSelection();
    void finishRowSelection();
    void removeLines();
    void cancelRemoveLines();
    void initColumnSelection();
    void finishColumnSelection();
    void removeColumns();
    void cancelRemoveColumns();
    void ignoreColumn(int state);
    void columnIndexDefined(int state);
    void columnNameChanged();
    void columnUnitChanged();
    void textTypeClicked();
    void numberTypeClicked();
    void dateTimeTypeClicked();
    void dateTimeMaskChanged();
    void updateFileTextColor();

protected:
    // The file chooser and the loading of the first file; nameEdit receives the chosen names.
    bool openTextFiles(QLineEdit *nameEdit);
    // The loading of the first of files chosen or typed; false, told, when it cannot be read.
    bool loadTextFiles(const QStringList &files, QLineEdit *nameEdit);
    // Leaves the file page: currentPage advances by 1 (fixed width) or 2 (separator characters).
    bool applyFilePage();
    // page: the column page's index in the calling wizard's stack.
    bool enterColumnPage(int page);
    void loadColumnMetadata(int column);
    bool confirmFieldMetadata();

    SpsPreviewTableModel *finalPreviewModel;
    int currentPage;
    SpsTextFileReader reader;
    QStringList otherFiles;
    QList<SpsConvertedContent> convertedContents;
    QStringList convertedPaths;
    QString firstFilePath;
    QString importDir;
    SpsPreviewTableModel *spacePreviewModel;
    SpsPreviewTableModel *charPreviewModel;
    QString lineLabelTemplate;
    QString columnLabelTemplate;
    int currentColumn;

private:
    void setFileControlsEnabled(bool on);
    void loadCharSeparatorsConfig();
    void blockColumnEditSignals(bool block);
    void removeLines(bool remove);
    void removeColumns(bool remove);
    void changeColumnsType(int type);
    QList<int> selectedColumns() const;
    // Column editing (0), line removal (1) or column removal (2).
    void setPreviewMode(int mode);
    void warn(const QString &text);

    QMenu *m_maskMenu;
};

#endif
