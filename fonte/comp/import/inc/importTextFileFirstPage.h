#ifndef IMPORTTEXTFILEFIRSTPAGE_H
#define IMPORTTEXTFILEFIRSTPAGE_H

#include "importExport.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QWidget>

class Project;
class QLineEdit;
class QMenu;
class QTableWidget;
class QToolButton;

// The first page of the import wizards: the chosen files and, per file, the well it goes to.
// Built disabled; the wizard enables it once files are chosen. It shows no message itself.
class IMPORT_EXPORT ImportTextFileFirstPage : public QWidget
{
    Q_OBJECT

public:
    ImportTextFileFirstPage(Project *project, bool showPostImportScript,
                            bool showImportToOldCurveGroup, QWidget *parent = nullptr);

    // Rows of (file, well); the well is shown trimmed and kept as given in the user role. A
    // row's key (its file's full path), when given, is kept in the file cell's user role; a
    // proposal, when given and not empty, is shown in place of the well.
    void setFileWells(const QList<QPair<QString, QString>> &fileWells,
                      const QStringList &keys = QStringList(),
                      const QStringList &proposals = QStringList());
    void setWidgetsEnabled(bool enabled);
    // Target well by row key (the file's text when the row has none). False with "É necessário
    // definir um poço para cada arquivo selecionado." when a row lacks its file or its well.
    bool fileWellMap(QMap<QString, QString> *map, QString *error) const;

    QLineEdit *fileLineEdit() const;
    QToolButton *openButton() const;
    QTableWidget *wellTable() const;
    QStringList wellNames() const;

public slots:
    void showContextMenu(const QPoint &pos);
    void changeValues();

private:
    QLineEdit *m_fileLed;
    QToolButton *m_openBtn;
    QTableWidget *m_wellTable;
    QMenu *m_contextMenu;
    QStringList m_wellNames;
};

#endif
