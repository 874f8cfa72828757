/*
 * Holds what an import needs to know of one frame: its source object, its full name taken once at
 * construction, its channels, attributes, sample count and whether it has an index. Nothing is
 * checked or derived after construction; the setters just store what they are given. The samples
 * are reached through the channels, which callers may change in place.
 */
#include "dlisFrame.h"

#include "callStack.h"
#include "dlisFile.h"

DlisFrame::DlisFrame(DlisObjNode *frame, std::vector<DlisChannel> channels, bool hasIndex)
    : m_object(frame), m_name(DlisFile::getFullObjName(frame)), m_channels(std::move(channels)),
      m_hasIndex(hasIndex)
{
    CALL_STACK_SCOPE("DlisFrame::DlisFrame");
}

DlisObjNode *DlisFrame::object() const
{
    CALL_STACK_SCOPE("DlisFrame::object");
    return m_object;
}

QString DlisFrame::name() const
{
    CALL_STACK_SCOPE("DlisFrame::name");
    return m_name;
}

// Hands out the frame's own vector, not a copy: the importer moves the sample values out of these
// channels, so they can be empty afterwards.
std::vector<DlisChannel> &DlisFrame::channels()
{
    CALL_STACK_SCOPE("DlisFrame::channels");
    return m_channels;
}

const std::vector<DlisChannel> &DlisFrame::channels() const
{
    CALL_STACK_SCOPE("DlisFrame::channels");
    return m_channels;
}

bool DlisFrame::hasIndex() const
{
    CALL_STACK_SCOPE("DlisFrame::hasIndex");
    return m_hasIndex;
}

bool DlisFrame::discarded() const
{
    CALL_STACK_SCOPE("DlisFrame::discarded");
    return m_discard;
}

void DlisFrame::setDiscarded(bool discard)
{
    CALL_STACK_SCOPE("DlisFrame::setDiscarded");
    m_discard = discard;
}

int DlisFrame::sampleCount() const
{
    CALL_STACK_SCOPE("DlisFrame::sampleCount");
    return m_sampleCount;
}

void DlisFrame::setSampleCount(int count)
{
    CALL_STACK_SCOPE("DlisFrame::setSampleCount");
    m_sampleCount = count;
}

void DlisFrame::setFrameAttrList(const QList<PdmSharedAttribute> &attributes)
{
    CALL_STACK_SCOPE("DlisFrame::setFrameAttrList");
    m_attributes = attributes;
}

QList<PdmSharedAttribute> DlisFrame::getFrameAttrList() const
{
    CALL_STACK_SCOPE("DlisFrame::getFrameAttrList");
    return m_attributes;
}
