/*
 * Holds the decoded objects of a DLIS file in memory: each logical file has one linked list per
 * set type and, beside it, a table of the sets read. dlisStoreSet drives the filling: it decodes a
 * set, opens a logical file on a normal FILE-HEADER, appends nodes to the active file's list and
 * ends in registerSet. That step ties redundant and replacement sets to the set they repeat, and
 * frees the objects a replacement supersedes. The store owns the files and nodes, and each node
 * owns its record. Lookups walk the lists from the head, so the first match wins.
 */
#include "dlisInternal.h"

// Gives null when the allocation fails; dlisStoreFree releases the result.
EflrHandle *dlisStoreCreate()
{
    return new (std::nothrow) EflrHandle;
}

static void freeNode(DlisObjNode *n)
{
    dlisFreeRecord(n->Record);
    delete n;
}

void dlisStoreFree(EflrHandle *s)
{
    if (!s)
        return;
    for (DlisLogicalFile *f : s->Files) {
        for (DlisObjList &l : f->Lists) {
            for (DlisObjNode *n = l.Head; n;) {
                // The link is read before the node is deleted.
                DlisObjNode *next = n->Next;
                freeNode(n);
                n = next;
            }
        }
        delete f;
    }
    delete s;
}

int dlisStoreNewLogicalFile(EflrHandle *s)
{
    // Logical files beyond the first hundred are kept too; a cap guards memory only.
    if (s->LFilesCount >= DLIS_MAX_LOGICAL_FILES)
        return DLIS_ERR_TOO_MANY_FILES;
    DlisLogicalFile *f = new (std::nothrow) DlisLogicalFile;
    if (!f)
        return DLIS_ERR_EFLR_MEMORY;
    s->Files.push_back(f);
    // The old count is the new file's place in Files: the first file gets index 0 and leaves the
    // count at 1.
    s->ActiveFile = s->LFilesCount++;
    return 0;
}

// The result is an array indexed by set type. It is null until a logical file has been opened.
DlisObjList *dlisActiveLists(EflrHandle *s)
{
    if (!s || !DLIS_ASSERT(s->ActiveFile >= 0) || !DLIS_ASSERT(s->ActiveFile < s->LFilesCount))
        return nullptr;
    return s->Files[size_t(s->ActiveFile)]->Lists;
}

static DlisObjList *listsOf(EflrHandle *s, int lf)
{
    if (!s || lf < 0 || lf >= s->LFilesCount)
        return nullptr;
    return s->Files[size_t(lf)]->Lists;
}

// A bad logical file quietly gives null, while a bad set type is also reported, since it would
// index past the lists.
DlisObjNode *dlisFindObject(EflrHandle *s, int lf, const DlisObName &name, int setType)
{
    if (setType < 0 || setType >= DLIS_NUM_SET_TYPES) {
        dlisAssert("set_type >= 0 && set_type < NUM_SET_TYPES", __FILE__, __LINE__);
        return nullptr;
    }
    DlisObjList *lists = listsOf(s, lf);
    if (!lists)
        return nullptr;
    for (DlisObjNode *n = lists[setType].Head; n; n = n->Next)
        if (dlisNameEquals(n->Name, name))
            return n;
    return nullptr;
}

// Compares only the origin number of the object's name; copy and identifier play no part.
DlisRecord *dlisFindOrigin(EflrHandle *s, int lf, uint32_t origin)
{
    DlisObjList *lists = listsOf(s, lf);
    if (!lists)
        return nullptr;
    for (DlisObjNode *n = lists[DLIS_ORIGIN].Head; n; n = n->Next)
        if (n->Name.Origin == origin)
            return n->Record;
    return nullptr;
}

DlisObjectRef dlisMakeRef(int setType, const DlisObName &name, int lf)
{
    DlisObjectRef r;
    r.SetType = setType;
    r.Name = name;
    r.LogicalFile = lf;
    return r;
}

// Looks the object up on first use and keeps the node in ObjectPtr. A failed search leaves it
// null, so the next call searches again.
DlisObjNode *DlisObjectRefGet(DlisObjectRef *ref)
{
    if (!ref)
        return nullptr;
    if (ref->ObjectPtr)
        return ref->ObjectPtr;
    DlisHandle *h = dlisCurrent();
    if (!h || !h->Store || ref->SetType < 0 || ref->SetType >= DLIS_NUM_SET_TYPES)
        return nullptr;
    // Resolved in the logical file the reference was read in, whichever file is active.
    int lf = ref->LogicalFile >= 0 ? ref->LogicalFile : h->Store->ActiveFile;
    ref->ObjectPtr = dlisFindObject(h->Store, lf, ref->Name, ref->SetType);
    return ref->ObjectPtr;
}

// Relies on the nodes of one set standing together in the list. With nodes A(0) B(1) C(1) D(2),
// removing set 1 stops with prev at A, frees B and C, then links A to D.
static void removeSetObjects(DlisObjList &l, SetInfo &set, int setNumber)
{
    if (!set.First)
        return;
    DlisObjNode *prev = nullptr;
    DlisObjNode *p = l.Head;
    while (p && p != set.First) {
        prev = p;
        p = p->Next;
    }
    if (!p || p->SetNumber != setNumber) {
        dlisAssert("p && p->SetNumber == set_num", __FILE__, __LINE__);
        return;
    }
    while (p && p->SetNumber == setNumber) {
        DlisObjNode *next = p->Next;
        // The iterator must not stay on a freed node; it moves to the node before the run, or to
        // null when the run opens the list.
        if (l.Iter == p)
            l.Iter = prev;
        freeNode(p);
        p = next;
    }
    if (prev)
        prev->Next = p;
    else
        l.Head = p;
    if (!p)
        l.Tail = prev;
    set.First = set.Last = nullptr;
}

static int registerSet(EflrHandle *s, const DlisSetData &sd, int setNumber, DlisObjNode *first,
                       DlisObjNode *last, bool valid)
{
    DlisObjList *lists = dlisActiveLists(s);
    if (!lists)
        return DLIS_ERR_EFLR_MEMORY;
    DlisObjList &l = lists[sd.Type];
    // Set numbers and places in Sets stay in step: a number beyond the list fills the gap.
    if (!DLIS_ASSERT(setNumber >= int(l.Sets.size()))) {
        return DLIS_ERR_EFLR_MEMORY;
    }
    // With 2 entries and set number 4, places 2 and 3 become invalid gaps and the new set lands at
    // 4.
    while (int(l.Sets.size()) < setNumber) {
        SetInfo gap;
        gap.SetType = sd.Type;
        gap.Valid = false;
        l.Sets.push_back(gap);
    }
    SetInfo info;
    info.SetKind = sd.Kind;
    info.SetType = sd.Type;
    info.Name = sd.Name;
    info.First = first;
    info.Last = last;
    info.Valid = valid;
    l.Sets.push_back(info);
    if (!valid || sd.Kind == NORMAL_SET)
        return 0;
    // Only earlier, valid, normal sets of the same name qualify, so gaps and failed sets are never
    // taken as the original.
    int original = -1;
    for (int i = 0; i < setNumber; ++i)
        if (l.Sets[size_t(i)].Valid && l.Sets[size_t(i)].SetKind == NORMAL_SET && l.Sets[size_t(i)].Name == sd.Name) {
            original = i;
            break;
        }
    if (original < 0)
        return DLIS_ERR_SET_NOT_FOUND;
    // The original's Link points straight at the latest replacement; a negative Link means it
    // still stands itself.
    int current = l.Sets[size_t(original)].Link >= 0 ? l.Sets[size_t(original)].Link : original;
    if (sd.Kind == REDUNDANT_SET) {
        l.Sets[size_t(setNumber)].Link = current;
        return 0;
    }
    // REPLACEMENT: the current version's objects go, the new ones already stand at the end.
    for (SetInfo &x : l.Sets)
        if (x.Link == current)
            x.Link = setNumber;
    // Every older version must point at the newest. With 0 normal, 1 redundant and 2 a
    // replacement, 0 and 1 link to 2; a further replacement 3 finds 2 as current, moves 0, 1 and 2
    // to 3 and frees the objects of set 2.
    l.Sets[size_t(original)].Link = setNumber;
    l.Sets[size_t(current)].Link = setNumber;
    removeSetObjects(l, l.Sets[size_t(current)], current);
    return 0;
}

// Records the number of a set that could not be stored, as an invalid entry without objects.
void dlisRegisterFailedSet(EflrHandle *s, const DlisSetData &sd, int setNumber)
{
    if (s && s->ActiveFile >= 0 && sd.Type >= 0)
        registerSet(s, sd, setNumber, nullptr, nullptr, false);
}

// An object that fails to decode is logged and skipped while the others are kept; one that merely
// lacks mandatory attributes is logged and stored.
int dlisStoreSet(EflrHandle *s, DlisLR &lr, int setNumber)
{
    std::vector<DlisRawObject> raw;
    int rc = dlisDecodeSet(lr, raw);
    if (rc)
        return rc;
    if (raw.empty())
        return DLIS_ERR_EMPTY_SET;
    const DlisSetData &sd = lr.SetData;
    dlisDump(DLIS_LOG_SET, false, "\n-------------------------------------------------------------------\n\n");
    dlisDump(DLIS_LOG_SET, true, "%s%s\n", DlisSetTypeName(sd.Type),
             sd.Kind == REDUNDANT_SET ? " - REDUNDANT" : sd.Kind == REPLACEMENT_SET ? " - REPLACEMENT" : "");
    // Must run before the active lists are fetched, so that the header object lands in the file it
    // opens.
    if (sd.Type == DLIS_FILE_HEADER && sd.Kind == NORMAL_SET) {
        rc = dlisStoreNewLogicalFile(s);
        if (rc)
            return rc;
    }
    DlisObjList *lists = dlisActiveLists(s);
    if (!lists)
        return DLIS_ERR_EFLR_MEMORY;
    DlisObjList &l = lists[sd.Type];
    DlisObjNode *first = nullptr;
    DlisObjNode *last = nullptr;
    // Objects of a redundant set are not stored again; the set is registered with no first or last
    // node.
    if (sd.Kind != REDUNDANT_SET) {
        for (const DlisRawObject &o : raw) {
            DlisRecord *rec = nullptr;
            std::string missing;
            int orc = dlisDecodeObject(o, sd.Type, s->ActiveFile, &rec, &missing);
            if (orc) {
                dlisMsg(DLIS_LOG_ERROR, "-- Erro %xh decodificando objeto %s de tipo %s : %s\n", orc,
                        o.Name.Identifier.c_str(), DlisSetTypeName(sd.Type), DlisErrorText(orc));
                continue;
            }
            if (!missing.empty()) {
                // The set type fills the part of the code above the low 256 values: type 4 adds
                // 1024.
                int mrc = DLIS_OBJECT_ERROR_BASE + sd.Type * 256 + DLIS_OBJ_MANDATORY;
                dlisMsg(DLIS_LOG_ERROR, "-- Erro %xh no objeto %s de tipo %s : %s (%s); objeto mantido\n", mrc,
                        o.Name.Identifier.c_str(), DlisSetTypeName(sd.Type), DlisErrorText(mrc), missing.c_str());
            }
            DlisObjNode *n = new (std::nothrow) DlisObjNode;
            if (!n) {
                // No node owns the record yet, so it is freed here.
                dlisFreeRecord(rec);
                return DLIS_ERR_EFLR_MEMORY;
            }
            // The counter runs across all logical files, and skipped objects take no number.
            n->Number = s->Counter++;
            n->Name = o.Name;
            n->SetType = sd.Type;
            n->SetNumber = setNumber;
            n->LogicalFile = s->ActiveFile;
            n->Record = rec;
            n->Visible = 1;
            if (l.Tail)
                l.Tail->Next = n;
            else
                l.Head = n;
            l.Tail = n;
            // First and last bound the run that a later replacement removes; both stay null when
            // no object decoded.
            if (!first)
                first = n;
            last = n;
            dlisDumpRecord(n);
        }
    }
    return registerSet(s, sd, setNumber, first, last, true);
}
