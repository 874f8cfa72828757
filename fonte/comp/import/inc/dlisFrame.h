#ifndef DLISFRAME_H
#define DLISFRAME_H

#include "dlisChannel.h"
#include "importExport.h"
#include "pdm.h"

#include <QList>
#include <QString>

#include <vector>

struct DlisObjNode;

// One FRAME of a DLIS logical file: a curve group of the import. When it has an index, its
// first channel is the index and cannot be left out.
class IMPORT_EXPORT DlisFrame
{
public:
    DlisFrame(DlisObjNode *frame, std::vector<DlisChannel> channels, bool hasIndex);

    DlisObjNode *object() const;
    QString name() const;
    std::vector<DlisChannel> &channels();
    const std::vector<DlisChannel> &channels() const;
    bool hasIndex() const;
    bool discarded() const;
    void setDiscarded(bool discard);
    int sampleCount() const;
    void setSampleCount(int count);
    // The rows of the last load left out for having no depth (their index the null or missing).
    int rowsWithoutDepth() const { return m_rowsWithoutDepth; }
    void setRowsWithoutDepth(int count) { m_rowsWithoutDepth = count; }
    // No row of the last load has a depth: all kept, under a sequential index.
    bool noDepth() const { return m_noDepth; }
    void setNoDepth(bool none) { m_noDepth = none; }

    void setFrameAttrList(const QList<PdmSharedAttribute> &attributes);
    QList<PdmSharedAttribute> getFrameAttrList() const;

private:
    DlisObjNode *m_object;
    QString m_name;
    std::vector<DlisChannel> m_channels;
    bool m_hasIndex;
    bool m_discard = false;
    int m_sampleCount = 0;
    int m_rowsWithoutDepth = 0;
    bool m_noDepth = false;
    QList<PdmSharedAttribute> m_attributes;
};

#endif
