#ifndef IMPORTTEXTFILEFIRSTPAGE_H
#define IMPORTTEXTFILEFIRSTPAGE_H

#include "importExport.h"
#include "ui_importTextFileFirstPage.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QWidget>

class Project;
class QMenu;

// The first page of the import wizards: the chosen files and, per file, the well it goes to;
// where offered, the path of a script to run on the imported data (recorded only: the wizard
// runs it as a user script) and the option to unify with an existing curve group. Built
// disabled; the wizard enables it once files are chosen. It shows no message itself.
class IMPORT_EXPORT ImportTextFileFirstPage : public QWidget, public Ui::ImportTextFileFirstPage
{
    Q_OBJECT

public:
    ImportTextFileFirstPage(Project *project, bool showPostImportScript, bool showImportToOldCurveGroup,
                            QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // Rows of (file, well); the well is shown trimmed and kept as given in the user role. A
    // row's key (its file's full path), when given, is kept in the file cell's user role; a
    // proposal, when given and not empty, is shown in place of the well.
    void setFileWells(const QList<QPair<QString, QString>> &fileWells,
                      const QStringList &keys = QStringList(),
                      const QStringList &proposals = QStringList());
    // The table, the script group and the unify option together.
    void setWidgetsEnabled(bool enabled);
    // Target well by row key (the file's text when the row has none). False with "É necessário
    // definir um poço para cada arquivo selecionado." when a row lacks its file or its well.
    bool fileWellMap(QMap<QString, QString> *map, QString *error) const;
    // With the unify option on, every well of the table must be a well of the project.
    bool checkWellsExist(QString *error) const;
    bool importToOldCurveGroup() const;
    // Ignored while the script group is not offered.
    void setPostImportScript(const QString &path);
    QString postImportScript() const;

    QLineEdit *fileLineEdit() const;
    QToolButton *openButton() const;
    QStringList wellNames() const;

public slots:
    void showContextMenu(const QPoint &pos);
    void changeValues();
    void openPostImportScript();
    void cancelPostImport();
    void importToOldCGChanged(int state);

private:
    QString registeredFile(const char *key) const;

    Project *m_project;
    QStringList m_wellNames;
    QMenu *m_contextMenu;
    QString m_postImportScript;
};

#endif
