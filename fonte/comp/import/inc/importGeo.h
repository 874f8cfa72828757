#ifndef IMPORTGEO_H
#define IMPORTGEO_H

#include "importExport.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class PdmfmFileCopier;
class PdmuUndoCommand;
class Project;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

// Brings GIS files (shapes, maps) into the project: each picked file with its companions is
// copied (or linked), registered, and recorded as one GIS data set under one undo step.
class IMPORT_EXPORT ImportGeo : public QDialog
{
    Q_OBJECT

public:
    // Copy modes, the file registry's locations.
    enum CopyMode { CopyToProject = 1, CopyToUser = 2, KeepLink = 8 };

    ImportGeo(Project *project, const QString &fileType, QWidget *parent = nullptr,
              Qt::WindowFlags flags = Qt::WindowFlags());
    ~ImportGeo() override;

    QStringList files() const { return m_files; }
    void setFiles(const QStringList &files);
    void setName(const QString &name) { m_name = name; }
    int copyMode() const;
    void setCopyMode(int mode);
    // The import; nothing is recorded when preparation or copying fails. False when nothing
    // was recorded.
    bool importFiles(PdmuUndoCommand *parent = nullptr);

    virtual QStringList chooseFiles() = 0;
    // The picked file first, then the companions that exist.
    virtual QStringList relatedFiles(const QString &path) const;
    virtual bool importFile(const QString &name, const QString &path, const QString &mainTag,
                            const QStringList &otherTags, bool *noProjection, QString *error,
                            PdmuUndoCommand *parent) = 0;

    // The dialog's widgets.
    QLineEdit *fileLed = nullptr;
    QToolButton *fileBtn = nullptr;
    QRadioButton *projectRdb = nullptr;
    QRadioButton *userRdb = nullptr;
    QRadioButton *linkRdb = nullptr;
    QPushButton *okBtn = nullptr;
    QPushButton *cancelBtn = nullptr;

public slots:
    void okRequested();
    void fileRequested();
    void adjustJobTitle(PdmfmFileCopier *copier, int job);

protected:
    // The existing files folder/completeBaseName + each extension, in order.
    static QStringList existingCompanions(const QString &path, const QStringList &extensions);
    QString startFolder() const;
    // A file name typed in the file field (or several, separated by ";") replaces the chosen
    // files; the field as the choice left it keeps them.
    void takeTypedFiles();
    // The file as the user chose it, in messages about the copy at path (the copy's own path
    // and name mean nothing to the user).
    QString shownPath(const QString &path) const;
    // GDAL's last error, the copy at path named as the user chose it.
    QString gdalText(const QString &path) const;

    Project *m_project; // not owned: the open project outlives its import dialogs
    QString m_fileType;
    QStringList m_files;
    QString m_shownFiles;
    QString m_name;
    QString m_chosenPath; // the chosen file of the copy being imported, empty outside importFiles
    bool m_keepOpen = false;
};

class IMPORT_EXPORT ImportShape : public ImportGeo
{
    Q_OBJECT

public:
    explicit ImportShape(Project *project, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    QStringList chooseFiles() override;
    QStringList relatedFiles(const QString &path) const override;
    bool importFile(const QString &name, const QString &path, const QString &mainTag, const QStringList &otherTags,
                    bool *noProjection, QString *error, PdmuUndoCommand *parent) override;
    bool importShapeFile(const QString &name, const QString &path, const QString &mainTag,
                         const QStringList &otherTags, bool *noProjection, QString *error, PdmuUndoCommand *parent);
};

class IMPORT_EXPORT ImportMap : public ImportGeo
{
    Q_OBJECT

public:
    explicit ImportMap(Project *project, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    QStringList chooseFiles() override;
    QStringList relatedFiles(const QString &path) const override;
    bool importFile(const QString &name, const QString &path, const QString &mainTag, const QStringList &otherTags,
                    bool *noProjection, QString *error, PdmuUndoCommand *parent) override;
    bool importMapFile(const QString &name, const QString &path, const QString &mainTag, const QStringList &otherTags,
                       const QString &style, const QString &unit, const QString &projection, bool *noProjection,
                       QString *error, PdmuUndoCommand *parent);

    void setStyle(const QString &style) { m_style = style; }
    void setUnit(const QString &unit) { m_unit = unit; }
    void setProjection(const QString &projection) { m_projection = projection; }

private:
    QString m_style;
    QString m_unit;
    QString m_projection;
};

// A generated map file added to the project's GIS data without dialog; under parent when given,
// else as an undo step of its own. False when nothing was recorded.
IMPORT_EXPORT bool importGeneratedMapFile(Project *project, const QString &name, const QString &path, int copyMode,
                                          const QString &style, const QString &unit, const QString &projection,
                                          PdmuUndoCommand *parent = nullptr);

#endif
