#ifndef PDMORIGIN_H
#define PDMORIGIN_H

#include "pdmExport.h"

#include "pdm.h"
#include "pdmHandle.h"
#include "pdmObject.h"

#include <QDateTime>
#include <QString>

// Where a piece of data came from: the kind of source, who brought it in and when, whether it
// was modified since, and the origin it was derived from.
class PDM_EXPORT PdmOrigin : public PdmBaseObject
{
    Q_OBJECT

public:
    enum SourceType { Unknown = 0, Imported = 1, InsertedByUser = 2, Processed = 3 };

    // Below 0x10: an origin is a plain base object, not a PdmObject.
    enum OriginStateBit : quint32 {
        SrcTypeBit = 0x4,
        UserBit = 0x8,
        DateBit = 0x10,
        ModifiedBit = 0x20,
        FatherBit = 0x40
    };

    // Unknown source, the logged-on user, now, not modified, no father.
    explicit PdmOrigin(PdmId id = PdmId());
    // The form the storage layer loads; no father.
    PdmOrigin(PdmId id, int srcType, const QString &user, const QDateTime &date, bool modified);
    ~PdmOrigin() override;

    int srcType() const;
    QString user() const;
    QDateTime date() const;
    bool modified() const;
    // The origin's own handle: what it loads stays with the origin.
    const PdmHandle<PdmOrigin> &father() const;

    void setSrcType(int srcType);
    void setUser(const QString &user);
    void setDate(const QDateTime &date);
    void setModified(bool modified);
    // Nothing when the handle's id is the current father's, whatever object it holds.
    void setFather(const PdmHandle<PdmOrigin> &father);

private:
    int m_srcType = Unknown;
    QString m_user;
    QDateTime m_date;
    bool m_modified = false;
    PdmHandle<PdmOrigin> m_father;
};

#endif
