#ifndef CURVEGROUPTEMPLATE_H
#define CURVEGROUPTEMPLATE_H

#include "dataopsguiExport.h"

#include "pdm.h"

#include <QCoreApplication>
#include <QMap>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class LuaRef;
class PdmDataManager;
class PdmuUndoCommand;
class Project;
class QComboBox;

// One template, one of its fields (a curve) or one dimension of a multiple curve. kind is the
// template's indexType or the field's curveType; children are the fields of a template or the
// dimensions of a field, by name.
struct DATAOPSGUI_EXPORT CurveGroupTemplateItem
{
    QString name;
    QString description;
    QString kind;
    QString indexName;
    QString unit;
    QString naValue;
    QString semanticTag;
    QMap<QString, QSharedPointer<CurveGroupTemplateItem>> children;
};

// The curve-group templates of the open project: the installed file, then the ".lua" files of the
// project's and of the user's "Templates" folders (a later shortTitle replaces an earlier one).
// Each file runs in the content sandbox with tr, under a budget, a memory cap and a size cap.
class DATAOPSGUI_EXPORT curveGroupTemplate
{
    Q_DECLARE_TR_FUNCTIONS(curveGroupTemplate)

public:
    // Files larger than this are not read.
    static constexpr qint64 kFileSizeLimit = 1024 * 1024;
    static constexpr qint64 kInstructionLimit = 5000000;
    static constexpr size_t kMemoryLimit = size_t(32) * 1024 * 1024;

    curveGroupTemplate();
    ~curveGroupTemplate();

    void populate(Project *project);
    // The installed file, then the files of the project's and the user's template folders.
    static QStringList templateFiles(Project *project);
    // Reads the files in order into the templates (also for tests, with dm for the building).
    void readFiles(const QStringList &paths, PdmDataManager *dataManager);
    void fillComboBox(QComboBox *combo) const;
    QStringList names() const;
    QSharedPointer<CurveGroupTemplateItem> item(const QString &templateName) const;

    // A new group named name with the template's index and curves, registered, its origin made
    // under parent; null when the template's index kind is unknown.
    PdmSharedCurveGroup createCurveGroup(const QString &name, const QString &templateName,
                                         PdmuUndoCommand *parent);
    PdmSharedCurve createPdmCurve(const QSharedPointer<CurveGroupTemplateItem> &field);

    // What the last operations had to say (Lua errors of files, refused curves, unknown kinds).
    QString errorText() const { return m_errorText; }

private:
    void readFile(const QString &path);
    QSharedPointer<CurveGroupTemplateItem> readField(const LuaRef &table) const;
    PdmSharedSemantic semanticOf(const QString &tag, const QString &message) const;

    Project *m_project = nullptr;
    PdmDataManager *m_dataManager = nullptr;
    QMap<QString, QSharedPointer<CurveGroupTemplateItem>> m_templates;
    QString m_errorText;
};

#endif
