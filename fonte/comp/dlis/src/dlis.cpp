#include "dlisInternal.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

enum { PROGRESS_STEP = 250 };

static double fractionRead(DlisHandle *h)
{
    DlisIO *io = h->Reader->IO;
    double size = io->TotalSize > 0 ? double(io->TotalSize) : 1.0;
    double f = double(dlisIoPosition(io)) / size;
    return f < 0 ? 0 : (f > 1 ? 1 : f);
}

static bool progressCall(DlisHandle *h, double fraction)
{
    return !h->Progress || h->Progress(fraction, h->User) != 0;
}

static bool progressAt(DlisHandle *h, uint64_t records)
{
    if (!h->Progress || records % PROGRESS_STEP)
        return true;
    return h->Progress(fractionRead(h), h->User) != 0;
}

static void resetErrors(DlisHandle *h)
{
    if (h->Log) {
        h->Log->Errors = 0;
        h->Log->FirstError.clear();
    }
}

static void logRecordError(int rc)
{
    dlisErrorLine(rc);
}

static int storeSetOfPass(DlisHandle *h, DlisLR &lr, int *counters, uint64_t recordIndex)
{
    int type = lr.SetData.Type;
    if (type == DLIS_FILE_HEADER) {
        h->LastFrame = nullptr;
        std::fill(counters, counters + DLIS_NUM_SET_TYPES, 0);
    }
    if (h->Store->LFilesCount == 0 && !(type == DLIS_FILE_HEADER && lr.SetData.Kind == NORMAL_SET)) {
        // Objects before any FILE-HEADER belong to no logical file: the record is lost.
        dlisAssert("num_files", __FILE__, __LINE__);
        return DLIS_ERR_SET_NOT_FOUND;
    }
    int before = h->Store->LFilesCount;
    int setNumber = counters[type]++;
    int rc = dlisStoreSet(h->Store, lr, setNumber);
    if (h->Store->LFilesCount > before)
        h->LfRecordIndex.push_back(recordIndex);
    if (rc && rc != DLIS_ERR_SET_NOT_FOUND)
        dlisRegisterFailedSet(h->Store, lr.SetData, setNumber);
    return rc;
}

static int wellListPass(DlisHandle *h)
{
    if (!progressCall(h, 0.0))
        return DLIS_CANCELLED;
    int counters[DLIS_NUM_SET_TYPES] = {0};
    DlisLR lr;
    for (uint64_t n = 0;; ++n) {
        if (!progressAt(h, n))
            return DLIS_CANCELLED;
        int type = -1;
        int rc = dlisPeekSetType(h->Reader, &type);
        if (rc == DLIS_ERR_EOF)
            break;
        if (rc) {
            logRecordError(rc);
            DLIS_ASSERT(type == -1);
            // The peeked segment may still be there: skip its record so the pass moves on.
            rc = dlisSkipLR(h->Reader);
            if (rc == DLIS_ERR_EOF)
                break;
            if (rc)
                logRecordError(rc);
            continue;
        }
        if (type != DLIS_FILE_HEADER && type != DLIS_ORIGIN) {
            rc = dlisSkipLR(h->Reader);
            if (rc == DLIS_ERR_EOF)
                break;
            if (rc)
                logRecordError(rc);
            continue;
        }
        rc = dlisReadLR(h->Reader, lr);
        if (rc == DLIS_ERR_EOF)
            break;
        if (!rc && lr.Encrypted)
            continue;
        if (!rc)
            rc = dlisReadSetComponent(lr);
        if (!rc)
            rc = storeSetOfPass(h, lr, counters, n);
        if (rc)
            logRecordError(rc);
    }
    if (!progressCall(h, 1.0))
        return DLIS_CANCELLED;
    return 0;
}

static void markUsedChannels(EflrHandle *s)
{
    for (DlisLogicalFile *lf : s->Files)
        for (DlisObjNode *n = lf->Lists[DLIS_FRAME].Head; n; n = n->Next)
            for (DlisObjectRef &r : n->Record->Fields[FR_CHANNELS].Refs) {
                DlisObjNode *c = DlisObjectRefGet(&r);
                if (c && c->SetType == DLIS_CHANNEL)
                    c->Record->UsedByFrame = 1;
            }
}

static void frameInfo(EflrHandle *s)
{
    if (!dlisLogWants(DLIS_LOG_FRAMEINFO | DLIS_LOG_FRAMEPROG))
        return;
    dlisMsg(DLIS_LOG_FRAMEINFO, "\n\n -- FRAME INFO -- \n\n");
    for (DlisLogicalFile *lf : s->Files) {
        for (DlisObjNode *n = lf->Lists[DLIS_FRAME].Head; n; n = n->Next) {
            dlisMsg(DLIS_LOG_FRAMEINFO, "Frame: %s - %ld linhas\n", dlisNameText(n->Name).c_str(), n->Record->FrameCount);
            dlisMsg(DLIS_LOG_FRAMEPROG, "Frame: %s - %ld linhas\n", dlisNameText(n->Name).c_str(), n->Record->FrameCount);
        }
        dlisMsg(DLIS_LOG_FRAMEINFO, "\n");
    }
}

static int structurePass(DlisHandle *h)
{
    if (!progressCall(h, 0.0))
        return DLIS_CANCELLED;
    int counters[DLIS_NUM_SET_TYPES] = {0};
    DlisLR lr;
    std::vector<uint8_t> ddrBytes;
    for (uint64_t n = 0;; ++n) {
        if (!progressAt(h, n))
            return DLIS_CANCELLED;
        int rc = dlisReadLR(h->Reader, lr);
        if (rc == DLIS_ERR_EOF)
            break;
        if (rc) {
            logRecordError(rc);
            continue;
        }
        if (lr.Encrypted) {
            dlisMsg(DLIS_LOG_WARNING, "-- Registro encriptado ignorado! (%s, Tipo=%d - '%s')\n",
                    lr.Structure ? "EFLR" : "IFLR", lr.Type, dlisLrTypeName(lr.Structure, lr.Type));
            continue;
        }
        if (lr.Structure) {
            rc = dlisReadSetComponent(lr);
            if (!rc) {
                dlisDumpLR(lr);
                rc = storeSetOfPass(h, lr, counters, n);
            }
        } else if (h->Store->ActiveFile >= 0) {
            rc = dlisReadDdrKnown(lr, ddrBytes);
            if (!rc)
                rc = dlisCountFData(h, lr);
        }
        if (rc)
            logRecordError(rc);
    }
    dlisComputeIndexRanges(h->Store);
    int active = h->Store->ActiveFile;
    markUsedChannels(h->Store);
    h->Store->ActiveFile = active;
    frameInfo(h->Store);
    if (!progressCall(h, 1.0))
        return DLIS_CANCELLED;
    return 0;
}

static int frameRecords(DlisHandle *h)
{
    EflrHandle *s = h->Store;
    h->LastFrame = nullptr;
    h->Plan = DlisFramePlan();
    const std::vector<uint64_t> &starts = h->LfRecordIndex;
    size_t nextStart = 0;
    int lf = -1;
    DlisLR lr;
    std::vector<uint8_t> ddrBytes;
    for (uint64_t n = 0;; ++n) {
        if (!progressAt(h, n))
            return DLIS_CANCELLED;
        int rc = dlisReadLR(h->Reader, lr);
        if (rc == DLIS_ERR_EOF)
            break;
        while (nextStart < starts.size() && starts[nextStart] <= n) {
            lf = int(nextStart++);
            h->LastFrame = nullptr;
        }
        if (rc) {
            logRecordError(rc);
            continue;
        }
        if (lr.Encrypted || lr.Structure || lf != s->ActiveFile)
            continue;
        rc = dlisReadDdrKnown(lr, ddrBytes);
        if (!rc)
            rc = dlisReadIflr(h, lr);
        if (rc == DLIS_ERR_IFLR_MEMORY)
            return rc;
        if (rc)
            logRecordError(rc);
    }
    return 0;
}

static int frameDataPass(DlisHandle *h, DlisFrameDoneFunc done, void *user)
{
    int rc = dlisIoReset(h->Reader->IO);
    if (rc)
        return rc;
    if (!progressCall(h, 0.0))
        return DLIS_CANCELLED;
    EflrHandle *s = h->Store;
    rc = frameRecords(h);
    // Whatever ended the pass, no array keeps rows that were never written.
    dlisCompleteFrameData(s);
    if (rc)
        return rc;
    if (!progressCall(h, 1.0))
        return DLIS_CANCELLED;
    dlisMsg(DLIS_LOG_FRAMEDUMP, "\n\n -- FRAME DATA -- \n\n");
    DlisObjList *lists = dlisActiveLists(s);
    if (!lists)
        return 0;
    for (DlisObjNode *n = lists[DLIS_FRAME].Head; n; n = n->Next) {
        DlisRecord *f = n->Record;
        if (!f->FrameData || !f->FrameData->LoadedCount)
            continue;
        int drc = done ? done(f, user) : dlisDumpFrameData(f, user);
        if (drc) {
            logRecordError(drc);
            return drc;
        }
        dlisMsg(DLIS_LOG_FRAMEDUMP, "\n");
    }
    return 0;
}

static void freeHandle(DlisHandle *h)
{
    if (!h)
        return;
    DlisSetCurrent(h);
    dlisStoreFree(h->Store);
    h->Store = nullptr;
    dlisReaderClose(h->Reader);
    h->Reader = nullptr;
    DlisLog *log = h->Log;
    h->Log = nullptr;
    dlisLogClose(log);
    DlisSetCurrent(nullptr);
    delete h;
}

static DlisHandle *makeHandle(const char *fileName, int tape, const char *logName, uint32_t logMask,
                              uint32_t consoleMask, DlisProgressFunc progress, void *user, int *error)
{
    int rc = 0;
    DlisLog *log = dlisLogOpen(logName, logMask, consoleMask, &rc);
    if (!log) {
        *error = rc;
        return nullptr;
    }
    DlisHandle *h = new (std::nothrow) DlisHandle;
    if (!h) {
        dlisLogClose(log);
        *error = DLIS_ERR_MEMORY;
        return nullptr;
    }
    h->Log = log;
    h->Progress = progress;
    h->User = user;
    DlisSetCurrent(h);
    rc = dlisReaderOpen(fileName, tape, &h->Reader);
    if (!rc) {
        h->Store = dlisStoreCreate();
        if (!h->Store)
            rc = DLIS_ERR_EFLR_MEMORY;
    }
    if (rc) {
        if (rc == DLIS_ERR_OPEN)
            dlisMsg(DLIS_LOG_ERROR, "Erro tentando abrir arquivo DLIS: '%s'\n%s\n", fileName ? fileName : "",
                    std::strerror(errno));
        else
            logRecordError(rc);
        freeHandle(h);
        *error = rc;
        return nullptr;
    }
    *error = 0;
    return h;
}

int DlisListWells(const char *fileName, const char *logName, uint32_t logMask, uint32_t consoleMask,
                  DlisProgressFunc progress, void *user, char ***wells, int *count)
{
    *wells = nullptr;
    *count = 0;
    int rc = 0;
    DlisHandle *h = makeHandle(fileName, 0, logName, logMask, consoleMask, progress, user, &rc);
    if (!h)
        return rc;
    rc = wellListPass(h);
    if (rc == DLIS_CANCELLED) {
        dlisMsg(DLIS_LOG_WARNING, "Execucao cancelada pelo usuario!\n");
        freeHandle(h);
        return rc;
    }
    std::vector<std::string> names;
    for (DlisLogicalFile *lf : h->Store->Files)
        for (DlisObjNode *n = lf->Lists[DLIS_ORIGIN].Head; n; n = n->Next) {
            const std::string &w = n->Record->Fields[OR_WELL_NAME].Text;
            auto it = std::lower_bound(names.begin(), names.end(), w);
            if (it == names.end() || *it != w)
                names.insert(it, w);
        }
    if (!names.empty()) {
        char **out = static_cast<char **>(std::malloc(names.size() * sizeof(char *)));
        if (!out) {
            freeHandle(h);
            return DLIS_ERR_MEMORY;
        }
        for (size_t i = 0; i < names.size(); ++i) {
            out[i] = static_cast<char *>(std::malloc(names[i].size() + 1));
            if (out[i])
                std::memcpy(out[i], names[i].c_str(), names[i].size() + 1);
        }
        *wells = out;
        *count = int(names.size());
    }
    freeHandle(h);
    return 0;
}

DlisHandle *DlisOpen(const char *fileName, int tapeImage, const char *logName, uint32_t logMask,
                     uint32_t consoleMask, int *error, DlisProgressFunc progress, void *user)
{
    int rc = 0;
    DlisHandle *h = makeHandle(fileName, tapeImage, logName, logMask, consoleMask, progress, user, &rc);
    if (!h) {
        *error = rc;
        return nullptr;
    }
    resetErrors(h);
    rc = structurePass(h);
    if (rc == DLIS_CANCELLED) {
        dlisMsg(DLIS_LOG_WARNING, "Execucao cancelada pelo usuario!\n");
        freeHandle(h);
        *error = DLIS_CANCELLED;
        return nullptr;
    }
    h->Store->ActiveFile = -1;
    if (h->Log && h->Log->File)
        std::fflush(h->Log->File);
    *error = rc;
    return h;
}

int DlisClose(DlisHandle *h)
{
    freeHandle(h);
    return 0;
}

int DlisSelectWell(DlisHandle *h, const char *wellName)
{
    DlisSetCurrent(h);
    std::string w = wellName ? wellName : "";
    for (DlisLogicalFile *lf : h->Store->Files)
        for (DlisObjNode *n = lf->Lists[DLIS_ORIGIN].Head; n; n = n->Next)
            n->Visible = n->Record->Fields[OR_WELL_NAME].Text == w;
    return 0;
}

int DlisListLogicalFiles(DlisHandle *h, const char ***fileIds, int *count)
{
    DlisSetCurrent(h);
    *fileIds = nullptr;
    *count = 0;
    std::vector<const char *> ids;
    for (DlisLogicalFile *lf : h->Store->Files)
        for (DlisObjNode *n = lf->Lists[DLIS_ORIGIN].Head; n; n = n->Next) {
            if (!n->Visible)
                continue;
            const char *id = n->Record->Fields[OR_FILE_ID].Text.c_str();
            bool seen = false;
            for (const char *x : ids)
                seen = seen || std::strcmp(x, id) == 0;
            if (!seen)
                ids.push_back(id);
        }
    if (ids.empty())
        return 0;
    const char **out = static_cast<const char **>(std::malloc(ids.size() * sizeof(char *)));
    if (!out)
        return DLIS_ERR_MEMORY;
    std::copy(ids.begin(), ids.end(), out);
    *fileIds = out;
    *count = int(ids.size());
    return 0;
}

DlisObjNode *DlisSelectLogicalFile(DlisHandle *h, const char *fileId)
{
    DlisSetCurrent(h);
    std::string id = fileId ? fileId : "";
    for (size_t i = 0; i < h->Store->Files.size(); ++i)
        for (DlisObjNode *n = h->Store->Files[i]->Lists[DLIS_ORIGIN].Head; n; n = n->Next)
            if (n->Visible && n->Record->Fields[OR_FILE_ID].Text == id) {
                h->Store->ActiveFile = int(i);
                h->LastFrame = nullptr;
                return n;
            }
    dlisAssert("0", __FILE__, __LINE__);
    return nullptr;
}

int DlisSetOriginFilter(DlisHandle *h, DlisObjNode **origins, int count)
{
    DlisSetCurrent(h);
    DlisObjList *lists = dlisActiveLists(h->Store);
    if (!lists)
        return 0;
    for (int t = 0; t < DLIS_NUM_SET_TYPES; ++t) {
        if (t == DLIS_ORIGIN)
            continue;
        for (DlisObjNode *n = lists[t].Head; n; n = n->Next) {
            bool visible = false;
            for (int i = 0; i < count && !visible; ++i)
                visible = origins[i] && origins[i]->Name.Origin == n->Name.Origin;
            n->Visible = visible;
        }
    }
    return 0;
}

int DlisShowAllObjects(DlisHandle *h)
{
    DlisSetCurrent(h);
    for (DlisLogicalFile *lf : h->Store->Files)
        for (DlisObjList &l : lf->Lists)
            for (DlisObjNode *n = l.Head; n; n = n->Next)
                n->Visible = 1;
    return 0;
}

int DlisResetIterator(DlisHandle *h, int setType)
{
    DlisSetCurrent(h);
    DlisObjList *lists = dlisActiveLists(h->Store);
    if (!lists || setType < 0 || setType >= DLIS_NUM_SET_TYPES)
        return 0;
    lists[setType].Iter = nullptr;
    lists[setType].IterStarted = false;
    return 0;
}

DlisObjNode *DlisNextObject(DlisHandle *h, int setType)
{
    DlisSetCurrent(h);
    DlisObjList *lists = dlisActiveLists(h->Store);
    if (!lists || setType < 0 || setType >= DLIS_NUM_SET_TYPES)
        return nullptr;
    DlisObjList &l = lists[setType];
    if (l.IterStarted && !l.Iter)
        return nullptr;
    DlisObjNode *n = l.IterStarted ? l.Iter->Next : l.Head;
    for (; n; n = n->Next) {
        if (!n->Visible)
            continue;
        if (setType == DLIS_CHANNEL && !n->Record->UsedByFrame)
            continue;
        break;
    }
    l.IterStarted = true;
    l.Iter = n;
    return n;
}

int DlisMarkChannel(DlisHandle *h, DlisRecord *channel)
{
    DlisSetCurrent(h);
    if (channel)
        channel->Marked = 1;
    return 0;
}

int DlisClearChannelMarks(DlisHandle *h)
{
    DlisSetCurrent(h);
    DlisObjList *lists = dlisActiveLists(h->Store);
    if (!lists)
        return 0;
    for (DlisObjNode *n = lists[DLIS_CHANNEL].Head; n; n = n->Next)
        n->Record->Marked = 0;
    return 0;
}

int DlisLoadFrameData(DlisHandle *h, int freeAfter, DlisFrameDoneFunc done, void *user)
{
    DlisSetCurrent(h);
    if (!dlisActiveLists(h->Store))
        return DLIS_ERR_SET_NOT_FOUND;
    resetErrors(h);
    int rc = frameDataPass(h, done, user);
    if (rc == DLIS_CANCELLED)
        dlisMsg(DLIS_LOG_WARNING, "Execução cancelada pelo usuário!\n");
    if (freeAfter)
        DlisFreeFrameData();
    return rc;
}

void DlisFreeFrameData()
{
    DlisHandle *h = dlisCurrent();
    if (!h || !h->Store || h->Store->ActiveFile < 0)
        return;
    DlisObjList *lists = dlisActiveLists(h->Store);
    for (DlisObjNode *n = lists[DLIS_FRAME].Head; n; n = n->Next)
        dlisFreeFrameDataOf(n->Record);
}

const char *DlisLongNameText(DlisLongName *ln)
{
    static const char empty[] = "";
    if (!ln)
        return empty;
    if (ln->HasText || ln->Composed)
        return ln->Text.c_str();
    if (!ln->HasRef)
        return empty;
    DlisObjNode *n = DlisObjectRefGet(&ln->Ref);
    if (!n || !n->Record) {
        dlisMsg(DLIS_LOG_WARNING, "  -- Objeto LongName (%s) nao encontrado\n", ln->Ref.Name.Identifier.c_str());
        return empty;
    }
    std::string text;
    for (const DlisField &f : n->Record->Fields) {
        if (!f.Present)
            continue;
        if (!f.Texts.empty()) {
            for (const std::string &s : f.Texts)
                text += (text.empty() ? "" : "_") + s;
        } else {
            text += (text.empty() ? "" : "_") + f.Text;
        }
    }
    ln->Text = text;
    ln->Composed = true;
    return ln->Text.c_str();
}

int DlisErrorCount(const DlisHandle *h)
{
    return h && h->Log ? h->Log->Errors : 0;
}

const char *DlisFirstError(const DlisHandle *h)
{
    return h && h->Log ? h->Log->FirstError.c_str() : "";
}

int DlisLogicalFileCount(const DlisHandle *h)
{
    return h && h->Store ? h->Store->LFilesCount : 0;
}

int DlisActiveLogicalFile(const DlisHandle *h)
{
    return h && h->Store ? h->Store->ActiveFile : -1;
}

int DlisSetActiveLogicalFile(DlisHandle *h, int index)
{
    DlisSetCurrent(h);
    if (index < 0 || index >= h->Store->LFilesCount)
        return DLIS_ERR_SET_NOT_FOUND;
    h->Store->ActiveFile = index;
    h->LastFrame = nullptr;
    return 0;
}

DlisObjNode *DlisFirstObject(DlisHandle *h, int setType)
{
    DlisSetCurrent(h);
    DlisObjList *lists = h->Store && h->Store->ActiveFile >= 0 ? dlisActiveLists(h->Store) : nullptr;
    if (!lists || setType < 0 || setType >= DLIS_NUM_SET_TYPES)
        return nullptr;
    return lists[setType].Head;
}
