/*
 * Builds logical records out of the segments handed over by the dlisIo calls, and decodes the sets
 * that explicitly formatted records carry. A record can be read whole, skipped, walked while only
 * its first bytes are gathered, or peeked at for its set type; each of these first consumes orphan
 * segments at the current position. A record read whole carries a cursor, which the component
 * decoders move forward: the set component comes first, then the template and the objects. Record
 * data points into the reader's buffer or into the visible record, so it has to be used before the
 * next read.
 */
#include "dlisInternal.h"

#include <algorithm>
#include <cstring>

// On success the reader owns the IO object, and dlisReaderClose releases both. On failure *out
// stays null and the IO code is passed on unchanged.
int dlisReaderOpen(const char *name, int tape, DlisReader **out)
{
    *out = nullptr;
    DlisIO *io = nullptr;
    int rc = dlisIoOpen(name, tape, &io);
    if (rc)
        return rc;
    DlisReader *r = new (std::nothrow) DlisReader;
    if (!r) {
        // No reader exists to own the IO object yet, so it has to be closed here or it would leak.
        dlisIoClose(io);
        return DLIS_ERR_LR_MEMORY;
    }
    r->IO = io;
    // dlisReadLR divides by this when it grows the joined buffer, so it must not be zero.
    r->BlockSize = io->BufferSize;
    *out = r;
    return 0;
}

// Accepts null. Data pointers of records read through this reader are invalid afterwards.
void dlisReaderClose(DlisReader *r)
{
    if (!r)
        return;
    dlisIoClose(r->IO);
    delete r;
}

// Orphan continuation segments (predecessor bit on a record's first segment) are consumed
// together and cost one 0x403, unless they are the rest of a record already lost and counted.
static int skipOrphans(DlisReader *r)
{
    DlisIO *io = r->IO;
    // The flag is read and cleared together, so it excuses one run of orphans at most; a later run
    // is reported again.
    const bool counted = r->LostTail;
    r->LostTail = false;
    bool skipped = false;
    for (;;) {
        DlisLRSH h;
        const uint8_t *b;
        uint32_t n;
        int rc = dlisIoPeekSegment(io, &h, &b, &n);
        // An end of file right after uncounted orphans comes out as the attribute error, not as
        // the end of file.
        if (rc)
            return skipped && !counted ? DLIS_ERR_LRSH_ATTRIBUTES : rc;
        // A segment without the predecessor bit starts a record and is left unread for the caller.
        // After three uncounted orphans this call reports one error, and the next call finds the
        // new record at once and returns 0.
        if (!(h.Attributes & LRSH_PRED))
            return skipped && !counted ? DLIS_ERR_LRSH_ATTRIBUTES : 0;
        bool last;
        rc = dlisIoSkipSegment(io, &last);
        if (rc)
            return rc;
        skipped = true;
    }
}

// Reads one record and leaves the IO on the segment after it. Data and Size are set only at the
// end, so a failed read leaves them null and 0, although Segments may already have counted some
// segments.
int dlisReadLR(DlisReader *r, DlisLR &lr)
{
    lr.Structure = 0;
    lr.Type = 0;
    lr.Segments = 0;
    lr.Encrypted = 0;
    lr.Data = nullptr;
    lr.Size = 0;
    lr.Cursor = 0;
    // Counts attempts, so a call that fails or stops at the end of file is included.
    ++r->Read;
    int rc = skipOrphans(r);
    if (rc)
        return rc;
    DlisLRSH first;
    size_t joined = 0;
    const uint8_t *single = nullptr;
    uint32_t singleLen = 0;
    for (;;) {
        DlisLRSH h;
        const uint8_t *body;
        uint32_t len;
        // The error path below looks at these attributes even when the call failed before filling
        // the header; without the reset it would read an indeterminate value.
        h.Attributes = 0;
        rc = dlisIoNextSegment(r->IO, &h, &body, &len);
        if (rc) {
            // The segments that follow a segment lost with its successor bit are this record's.
            r->LostTail = (h.Attributes & LRSH_SUCC) != 0;
            // An end of file before the first segment is the normal end of input; after one or
            // more segments the record is cut short and gets its own code.
            return (rc == DLIS_ERR_EOF && lr.Segments) ? DLIS_ERR_LR_EOF : rc;
        }
        if (lr.Segments == 0) {
            first = h;
        } else {
            // These bits and the type have to be equal in all segments of a record. A plain
            // segment after an encrypted first one, for example, is refused.
            const uint8_t same = LRSH_EFLR | LRSH_ENCRYPT | LRSH_CHECKSUM;
            if (!(h.Attributes & LRSH_PRED) || (h.Attributes & same) != (first.Attributes & same) ||
                h.Type != first.Type)
                return DLIS_ERR_LRSH_ATTRIBUTES;
        }
        bool encrypted = first.Attributes & LRSH_ENCRYPT;
        // Encrypted bodies are not kept, but their segments are still consumed and counted so that
        // the reader ends at the next record.
        if (!encrypted) {
            if (lr.Segments == 0 && !(h.Attributes & LRSH_SUCC)) {
                // A record of one segment is used in place, in the visible record.
                single = body;
                singleLen = len;
            } else {
                // A record of several segments is joined into the reader's buffer, each body
                // copied before the next visible record overwrites it.
                if (joined + len > DLIS_MAX_LR_SIZE)
                    return DLIS_ERR_LR_MEMORY;
                // The buffer only grows and is kept from record to record, so later records reuse
                // its room.
                if (r->Joined.size() < joined + len) {
                    size_t need = joined + len;
                    // Rounds up to whole blocks, always past the need. With blocks of 8192, a need
                    // of 10000 gives (1 + 1) * 8192 = 16384, and so does a need of exactly 8192.
                    size_t cap = (need / r->BlockSize + 1) * size_t(r->BlockSize);
                    r->Joined.resize(cap);
                }
                // A body its padding takes whole has nothing to copy, and the buffer may have none.
                if (len) {
                    std::memcpy(r->Joined.data() + joined, body, len);
                    joined += len;
                }
            }
        }
        ++lr.Segments;
        // The count is held at 255, which therefore stands for 255 segments or more.
        if (lr.Segments > 255)
            lr.Segments = 255;
        if (!(h.Attributes & LRSH_SUCC))
            break;
    }
    lr.Structure = (first.Attributes & LRSH_EFLR) ? 1 : 0;
    lr.Type = first.Type;
    lr.Encrypted = (first.Attributes & LRSH_ENCRYPT) ? 1 : 0;
    // An encrypted record is a success without bytes; Encrypted has to be tested before Size 0 is
    // taken for an empty record.
    if (lr.Encrypted) {
        lr.Data = nullptr;
        lr.Size = 0;
    } else if (single) {
        lr.Data = single;
        lr.Size = singleLen;
    } else {
        // The next joined record overwrites or reallocates this buffer. The pointer may be null
        // when no body had bytes to copy, and Size is then 0.
        lr.Data = r->Joined.data();
        lr.Size = joined;
    }
    return 0;
}

// Passes over one record without comparing its segments with each other, so an inconsistent record
// that dlisReadLR would refuse is skipped without an error.
int dlisSkipLR(DlisReader *r)
{
    int rc = skipOrphans(r);
    if (rc)
        return rc;
    int n = 0;
    for (;;) {
        bool last;
        rc = dlisIoSkipSegment(r->IO, &last);
        if (rc)
            return (rc == DLIS_ERR_EOF && n) ? DLIS_ERR_LR_EOF : rc;
        ++n;
        if (last)
            return 0;
    }
}

// Passes over a whole record and judges it without joining it. Known, KnownSize and Want are
// inputs. A return of 0 does not mean the record is good, since the walk goes on to the last
// segment after a failed check; Sound tells. The return code comes first, because an error from
// the orphan step leaves Sound true.
int dlisWalkLR(DlisReader *r, DlisLRWalk &w)
{
    w.Sound = true;
    w.Starts = false;
    w.Head.clear();
    int rc = skipOrphans(r);
    if (rc)
        return rc;
    bool gather = false;
    size_t total = 0;
    for (int n = 0;; ++n) {
        DlisLRSH h;
        const uint8_t *body;
        uint32_t len;
        bool sound;
        rc = dlisIoWalkSegment(r->IO, &h, &body, &len, &sound);
        if (rc) {
            w.Sound = false;
            return (rc == DLIS_ERR_EOF && n) ? DLIS_ERR_LR_EOF : rc;
        }
        w.Sound = w.Sound && sound;
        if (n == 0) {
            w.First = h;
            const size_t k = w.KnownSize;
            // Only the first segment is compared, so a known prefix that runs on into the second
            // one does not match. A KnownSize of 0 matches any sound first segment.
            w.Starts = sound && len >= k && (k == 0 || std::memcmp(body, w.Known, k) == 0);
            // Bytes are gathered only when the prefix is unknown or different. If it matches, Head
            // stays empty.
            gather = w.Want && (k == 0 || !w.Starts);
        } else {
            // The checks of dlisReadLR on the segments that continue a record.
            const uint8_t same = LRSH_EFLR | LRSH_ENCRYPT | LRSH_CHECKSUM;
            if (!(h.Attributes & LRSH_PRED) || (h.Attributes & same) != (w.First.Attributes & same) ||
                h.Type != w.First.Type)
                w.Sound = false;
        }
        total += len;
        if (total > DLIS_MAX_LR_SIZE)
            w.Sound = false;
        if (gather && w.Sound && w.Head.size() < w.Want) {
            // Takes just what is still wanted: with Want 64, 50 bytes held and a body of 40, k is
            // 14.
            const size_t k = std::min(size_t(len), w.Want - w.Head.size());
            w.Head.insert(w.Head.end(), body, body + k);
        }
        if (!(h.Attributes & LRSH_SUCC))
            return 0;
    }
}

// Decodes the set's descriptor byte, its type and its optional name. *used is written only on
// success, so callers must not move a cursor after an error.
static int setComponent(const uint8_t *p, size_t n, DlisSetData &sd, size_t *used)
{
    if (n < 1)
        return DLIS_ERR_SET_TYPE;
    // The top three bits give the role and the lower ones say what follows. 0xF0 is role 7, a
    // normal set with a type and no name; 0xF8 has a name as well.
    int role = p[0] >> 5;
    if (role == 5)
        sd.Kind = REDUNDANT_SET;
    else if (role == 6)
        sd.Kind = REPLACEMENT_SET;
    else if (role == 7)
        sd.Kind = NORMAL_SET;
    else
        return DLIS_ERR_SET_TYPE;
    if (!(p[0] & 0x10))
        return DLIS_ERR_SET_TYPE;
    std::string type;
    int k = dlisIdent(p + 1, n - 1, type);
    if (k < 0)
        return DLIS_ERR_SET_TYPE;
    size_t pos = 1 + size_t(k);
    sd.Type = dlisSetTypeIndex(type);
    if (sd.Type < 0) {
        // Another vendor's set: its record is passed over, the rest of the file reads.
        dlisNoteSkippedSetType(type);
        return DLIS_ERR_SET_UNKNOWN;
    }
    // The structure may come from an earlier record, whose name must not survive into a set
    // without one.
    sd.Name.clear();
    if (p[0] & 0x08) {
        int m = dlisIdent(p + pos, n - pos, sd.Name);
        if (m < 0)
            return DLIS_ERR_SET_TYPE;
        pos += size_t(m);
    }
    *used = pos;
    return 0;
}

// Tells the set type while leaving the record unread, though orphans before it are consumed. A
// return of 0 with *setType at -1 means the record is encrypted or not an EFLR.
int dlisPeekSetType(DlisReader *r, int *setType, DlisLRSH *header)
{
    *setType = -1;
    int rc = skipOrphans(r);
    if (rc)
        return rc;
    DlisLRSH h;
    const uint8_t *body;
    uint32_t len;
    rc = dlisIoPeekSegment(r->IO, &h, &body, &len);
    if (rc)
        return rc;
    // Filled before the set is decoded, so the caller has the header even if that decoding fails.
    if (header)
        *header = h;
    if (!(h.Attributes & LRSH_EFLR) || (h.Attributes & LRSH_ENCRYPT))
        return 0;
    DlisSetData sd;
    size_t used;
    // The raw body of the first segment: its trailer is not removed, the component comes first.
    rc = setComponent(body, len, sd, &used);
    if (rc)
        return rc;
    *setType = sd.Type;
    return 0;
}

// Has to run before dlisDecodeSet, which expects the cursor on the first template attribute. The
// cursor stays put on failure.
int dlisReadSetComponent(DlisLR &lr)
{
    size_t used = 0;
    int rc = setComponent(lr.at(), lr.left(), lr.SetData, &used);
    if (rc)
        return rc;
    lr.Cursor += used;
    return 0;
}

int dlisReadDdr(DlisLR &lr)
{
    int k = dlisObname(lr.at(), lr.left(), lr.Ddr);
    if (k < 0)
        return DLIS_ERR_DDR;
    lr.Cursor += size_t(k);
    return 0;
}

// Skips the decoding when the record starts with the bytes in known. On that path lr.Ddr is not
// written, so it must still hold the name those bytes gave before.
int dlisReadDdrKnown(DlisLR &lr, std::vector<uint8_t> &known)
{
    // The same bytes decode to the same name (each part says its own length).
    const size_t n = known.size();
    if (n && lr.left() >= n && std::memcmp(lr.at(), known.data(), n) == 0) {
        lr.Cursor += n;
        return 0;
    }
    // dlisReadDdr moves the cursor, so the start is saved to copy exactly the bytes of the name.
    // After a failure known is emptied, which forces a full decode next time.
    const size_t before = lr.Cursor;
    int rc = dlisReadDdr(lr);
    if (rc)
        known.clear();
    else
        known.assign(lr.Data + before, lr.at());
    return rc;
}

enum { ROLE_ABSATR = 0, ROLE_ATTRIB = 1, ROLE_INVATR = 2, ROLE_OBJECT = 3 };
// Not an error: the next component is no attribute, and the cursor still stands on its descriptor.
enum { COMPONENT_END = -1 };
// Empty value cells a template may ask for without giving values.
enum { DLIS_MAX_EMPTY_CELLS = 4096 };

// With a null tmpl this decodes a template attribute, otherwise an object's attribute, whose
// missing parts come from tmpl. Parts are read in the order label, count, code, units, values.
// After an error the cursor may stand inside the attribute, so decoding cannot resume there.
static int decodeAttribute(DlisLR &lr, const DlisAttribute *tmpl, DlisAttribute &a, int *role)
{
    if (lr.left() < 1)
        return DLIS_ERR_ATTRIBUTE;
    // For example 0x35 is role 1 with label, code and value present, while 0x21 in an object
    // brings only a value.
    uint8_t d = lr.at()[0];
    *role = d >> 5;
    if (*role >= ROLE_OBJECT)
        return COMPONENT_END;
    if (*role == ROLE_ABSATR && (d & 0x1F))
        return DLIS_ERR_ATTRIBUTE;
    lr.Cursor += 1;
    if (!tmpl) {
        // A template attribute must bring its label. An object's attribute must not, since it is
        // matched to the template by position.
        if (!(d & 0x10))
            return DLIS_ERR_ATTRIBUTE;
        int k = dlisIdent(lr.at(), lr.left(), a.Label);
        if (k < 0)
            return DLIS_ERR_ATTRIBUTE_LABEL;
        lr.Cursor += size_t(k);
    } else {
        if (d & 0x10)
            return DLIS_ERR_ATTRIBUTE;
        a.Label = tmpl->Label;
    }
    if (d & 0x08) {
        int k = dlisUvari(lr.at(), lr.left(), &a.Count);
        if (k < 0)
            return DLIS_ERR_ATTRIBUTE_COUNT;
        lr.Cursor += size_t(k);
    } else {
        // Without a template to fall back on, an attribute has one value, code RC_IDENT and no
        // units.
        a.Count = tmpl ? tmpl->Count : 1;
    }
    if (d & 0x04) {
        if (lr.left() < 1)
            return DLIS_ERR_ATTRIBUTE_CODE;
        a.Code = lr.at()[0];
        lr.Cursor += 1;
    } else {
        a.Code = tmpl ? tmpl->Code : uint8_t(RC_IDENT);
    }
    if (d & 0x02) {
        int k = dlisIdent(lr.at(), lr.left(), a.Units);
        if (k < 0)
            return DLIS_ERR_ATTRIBUTE_UNITS;
        lr.Cursor += size_t(k);
    } else {
        a.Units = tmpl ? tmpl->Units : std::string();
    }
    a.Values.clear();
    if (*role != ROLE_ABSATR) {
        if (d & 0x01) {
            // Every value takes at least one byte: a count beyond the bytes left is refused
            // before anything is allocated.
            if (a.Count == 0 || a.Count > lr.left())
                return DLIS_ERR_ATTRIBUTE_COUNT;
            a.Values.resize(a.Count);
            for (uint32_t i = 0; i < a.Count; ++i) {
                int k = dlisDecodeValue(lr.at(), lr.left(), a.Code, a.Values[i]);
                // A value of zero length is refused too, so each pass of the loop moves the
                // cursor.
                if (k <= 0)
                    return DLIS_ERR_ATTRIBUTE_VALUE;
                lr.Cursor += size_t(k);
            }
        } else if (tmpl) {
            // Template values are inherited only if count and code agree with them. With a
            // template count of 1, an object that says 3 and gives no values is refused, while one
            // that says 0 simply has none.
            if (a.Count != 0) {
                if (a.Count != tmpl->Count || a.Code != tmpl->Code)
                    return DLIS_ERR_ATTRIBUTE_DEFAULT;
                a.Values = tmpl->Values;
            }
        } else {
            if (a.Count > DLIS_MAX_EMPTY_CELLS)
                return DLIS_ERR_ATTRIBUTE_COUNT;
            a.Values.resize(a.Count);
            for (DlisValue &v : a.Values)
                dlisEmptyValue(a.Code, v);
        }
    }
    // An absent attribute inherited the template's count, say 4, but holds no values, so the count
    // has to drop to 0.
    if (a.Values.empty())
        a.Count = 0;
    return 0;
}

static std::string valueDumpText(const DlisValue &v)
{
    char buf[128];
    if (DlisIsNumericCode(v.Code)) {
        std::snprintf(buf, sizeof buf, "%g", v.Num);
        return buf;
    }
    if (dlisIsTextCode(v.Code))
        return "'" + v.Text + "'";
    switch (v.Code) {
    case RC_CSINGL:
    case RC_CDOUBL: std::snprintf(buf, sizeof buf, "(r:%g,i:%g)", v.Num, v.Im); return buf;
    case RC_DTIME:
        std::snprintf(buf, sizeof buf, "%d/%d/%d %dh%dm%ds", v.Time.Day, v.Time.Month, v.Time.Year, v.Time.Hour,
                      v.Time.Minute, v.Time.Second);
        return buf;
    case RC_ORIGIN: return std::to_string(v.Int);
    case RC_OBNAME: return dlisNameText(v.Name);
    case RC_OBJREF: return "('" + v.Text + "'," + dlisNameText(v.Name) + ")";
    case RC_ATTREF: return "('" + v.Text + "'," + dlisNameText(v.Name) + ",'" + v.Label + "')";
    case RC_STATUS: return v.Int ? "TRUE" : "FALSE";
    }
    // The assertion only logs, so an unknown code yields empty text and the dump goes on.
    dlisAssert("Codigo de representacao invalido.", __FILE__, __LINE__);
    return "";
}

static void dumpAttribute(uint32_t level, const DlisAttribute &a, bool templ)
{
    std::string values;
    for (size_t i = 0; i < a.Values.size(); ++i) {
        if (i)
            values += ",";
        values += valueDumpText(a.Values[i]);
    }
    dlisDump(level, false, "  %-20s (%ld, %s, '%s') %s[%s]\n", a.Label.c_str(), (long)a.Count,
             DlisRepCodeName(a.Code), a.Units.empty() && !templ ? "NULL" : a.Units.c_str(),
             templ && a.Invariant ? "INV " : "", values.c_str());
}

void dlisDumpLR(const DlisLR &lr)
{
    if (!dlisLogWants(DLIS_LOG_EFLR))
        return;
    // Indexed by SetData.Kind, so the names must keep the order of the kind constants.
    static const char *const kinds[3] = {"NORMAL_SET", "REDUNDANT_SET", "REPLACEMENT_SET"};
    dlisDump(DLIS_LOG_EFLR, false, "EFLR - Tipo=%s Size=%ld %s#LRS=%d", dlisLrTypeName(1, lr.Type),
             (long)lr.Size, lr.Encrypted ? "ENCRIPTADO " : "", lr.Segments);
    dlisDump(DLIS_LOG_EFLR, true, " -- %s %s '%s'\n", DlisSetTypeName(lr.SetData.Type),
             kinds[lr.SetData.Kind % 3], lr.SetData.Name.c_str());
}

// Decodes the template, then the objects against it, from the cursor left by dlisReadSetComponent.
// If an object fails, the ones completed before it stay in objects.
int dlisDecodeSet(DlisLR &lr, std::vector<DlisRawObject> &objects)
{
    objects.clear();
    std::vector<DlisAttribute> tmpl;
    for (;;) {
        DlisAttribute a;
        int role = 0;
        // The end of the record closes the template as well, so a set with a template alone
        // succeeds with no objects.
        int rc = lr.left() ? decodeAttribute(lr, nullptr, a, &role) : int(COMPONENT_END);
        if (rc == COMPONENT_END)
            break;
        if (rc == 0 && role == ROLE_ABSATR)
            rc = DLIS_ERR_ATTRIBUTE;
        if (rc == 0 && tmpl.size() >= DLIS_MAX_TEMPLATE)
            rc = DLIS_ERR_TEMPLATE_SIZE;
        if (rc) {
            dlisErrorDetail("-- Erro decodificando template '%s'\n", lr.SetData.Name.c_str());
            return rc;
        }
        a.Invariant = role == ROLE_INVATR;
        tmpl.push_back(std::move(a));
    }
    if (dlisLogWants(DLIS_LOG_TEMPLATE)) {
        dlisDump(DLIS_LOG_TEMPLATE, false, "Template possui %d atributos:\n", int(tmpl.size()));
        for (const DlisAttribute &a : tmpl)
            dumpAttribute(DLIS_LOG_TEMPLATE, a, true);
    }
    int rc = 0;
    while (lr.left() > 0) {
        uint8_t d = lr.at()[0];
        if ((d >> 5) < ROLE_OBJECT || !(d & 0x10)) {
            rc = DLIS_ERR_OBJECT;
            break;
        }
        lr.Cursor += 1;
        DlisRawObject obj;
        int k = dlisObname(lr.at(), lr.left(), obj.Name);
        if (k < 0) {
            rc = DLIS_ERR_OBJECT_NAME;
            break;
        }
        lr.Cursor += size_t(k);
        // AttrList runs parallel to the template: the same index means the same attribute.
        obj.AttrList.resize(tmpl.size());
        bool ended = false;
        for (size_t i = 0; i < tmpl.size() && !rc; ++i) {
            // Invariant attributes take no bytes from the object. With a template A, B invariant,
            // C and an object that gives one attribute, A is decoded and B and C are copied from
            // the template.
            if (tmpl[i].Invariant || ended || lr.left() == 0) {
                obj.AttrList[i] = tmpl[i];
                continue;
            }
            int role = 0;
            int ac = decodeAttribute(lr, &tmpl[i], obj.AttrList[i], &role);
            if (ac == COMPONENT_END) {
                // The cursor is already on the next component, so the remaining attributes must
                // not try to decode it.
                ended = true;
                obj.AttrList[i] = tmpl[i];
            } else if (ac) {
                rc = ac;
            } else if (role == ROLE_INVATR) {
                rc = DLIS_ERR_ATTRIBUTE_ROLE;
            }
        }
        if (rc)
            break;
        if (dlisLogWants(DLIS_LOG_RAWOBJ)) {
            dlisDump(DLIS_LOG_RAWOBJ, false, "Nome do Objeto: %s\n", dlisNameText(obj.Name).c_str());
            for (const DlisAttribute &a : obj.AttrList)
                dumpAttribute(DLIS_LOG_RAWOBJ, a, false);
        }
        objects.push_back(std::move(obj));
    }
    if (rc) {
        dlisErrorDetail("-- Erro decodificando objeto\n");
        return rc;
    }
    return 0;
}
