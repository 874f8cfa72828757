#ifndef IMPORTFILEBASE_H
#define IMPORTFILEBASE_H

#include "importExport.h"
#include "pdm.h"

#include <QString>

// An importable file of the import wizards. Curves are addressed by curve-group name and
// position within the group. State: 0 no remark, 1 warnings, 2 error (nothing is imported).
class IMPORT_EXPORT ImportFileBase
{
public:
    explicit ImportFileBase(const QString &path);
    ImportFileBase(const ImportFileBase &) = default;
    ImportFileBase &operator=(const ImportFileBase &) = default;
    virtual ~ImportFileBase();

    virtual int getCurvesCount(const QString &group) const = 0;
    virtual bool setDiscardCurve(const QString &group, int position, bool discard) = 0;
    virtual bool getDiscardCurve(const QString &group, int position) const = 0;
    virtual QString getCurveName(const QString &group, int position) const = 0;
    virtual QString getCurveUnit(const QString &group, int position) const = 0;
    virtual PdmSharedSemantic getCurveSemantic(const QString &group, int position) const = 0;
    virtual int getCurveType(const QString &group, int position) const = 0;
    virtual void setCurveName(const QString &name, const QString &group, int position) = 0;
    virtual void setCurveUnit(const QString &unit, const QString &group, int position) = 0;
    virtual void setCurveSemantic(const PdmSharedSemantic &semantic, const QString &group,
                                  int position) = 0;

    QString path() const;
    // The last component of the path: the name messages show.
    QString fileName() const;
    int state() const;
    QString message() const;
    QString dataMessages() const;
    // The message followed by the data messages.
    QString fullMessage() const;
    // Replaces the message and sets the state 2.
    void setError(const QString &text);
    // Adds a line to the message and sets the state 1, unless the file is in error.
    void addWarning(const QString &text);

protected:
    QString m_path;
    QString m_fileName;
    int m_state = 0;
    QString m_message;
    QString m_dataMessages;
};

#endif
