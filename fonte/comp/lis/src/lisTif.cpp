#include "lis.h"

#include <cctype>
#include <cstring>

static inline uint32_t tifLe32(const uint8_t *p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// The error file holds only the last error, as the unwrap's log always did; nothing goes to stdout.
static bool tifError(const char *errorPath, std::string *error, unsigned long where, const char *text)
{
    char buf[160];
    std::snprintf(buf, sizeof buf, " Erro ( %lu ) : %s \n", where, text);
    if (error)
        *error = buf;
    if (errorPath && *errorPath) {
        if (FILE *f = std::fopen(errorPath, "w")) {
            std::fputs(buf, f);
            std::fclose(f);
        }
    }
    return false;
}

enum { TIF_MAX_PAYLOAD = 65535 };

bool lisUnwrapTifTo(const char *tifPath, FILE *out, const char *errorPath, std::string *error, bool *endedEarly)
{
    if (endedEarly)
        *endedEarly = false;
    FILE *in = tifPath ? std::fopen(tifPath, "rb") : nullptr;
    if (!in || !out) {
        if (in)
            std::fclose(in);
        return false;
    }
    int64_t size = 0;
    if (fseeko(in, 0, SEEK_END) == 0)
        size = ftello(in);
    fseeko(in, 0, SEEK_SET);
    std::vector<uint8_t> payload;
    int64_t here = 0;
    uint32_t prevHere = 0, prevNext = 0;
    bool first = true, prevMark = false, ok = true;
    for (;;) {
        if (fseeko(in, here, SEEK_SET) != 0) {
            ok = tifError(errorPath, error, (unsigned long)here, "Fim de arquivo inesperado . Leitura do Record");
            break;
        }
        uint8_t h[12];
        if (std::fread(h, 1, 12, in) != 12) {
            // The chain ends with the file, before its closing tape marks: every record read so
            // far is whole, so they are kept and the caller warns.
            if (!first) {
                if (endedEarly)
                    *endedEarly = true;
                break;
            }
            ok = tifError(errorPath, error, (unsigned long)here, "Fim de arquivo inesperado . Leitura do Record");
            break;
        }
        uint32_t type = tifLe32(h), prev = tifLe32(h + 4), next = tifLe32(h + 8);
        if (type != 0 && type != 1) {
            ok = tifError(errorPath, error, (unsigned long)here, "Record Invalido");
            break;
        }
        if (!first && (prevNext != uint32_t(here) || prev != prevHere)) {
            ok = tifError(errorPath, error, (unsigned long)here, "Encadeamento inconsistente de registros");
            break;
        }
        // The chain only goes forward, inside the file, with a payload a physical record can fill.
        if (next < uint64_t(here) + 12 || int64_t(next) > size || next - here - 12 > TIF_MAX_PAYLOAD) {
            ok = tifError(errorPath, error, (unsigned long)here, "Encadeamento inconsistente de registros");
            break;
        }
        bool mark = type == 1;
        if (mark && prevMark)
            break;
        size_t len = size_t(next - here - 12);
        payload.resize(len);
        if (len) {
            if (std::fread(payload.data(), 1, len, in) != len) {
                ok = tifError(errorPath, error, 0, "Fim de arquivo inesperado . Leitura dos Dados");
                break;
            }
            if (!mark && len >= 2) {
                size_t n = size_t((payload[0] << 8) | payload[1]);
                if (n > len)
                    n = len; // the copy stops at the payload
                std::fwrite(payload.data(), 1, n, out);
            }
        }
        prevMark = mark;
        prevHere = uint32_t(here);
        prevNext = next;
        first = false;
        here = next;
    }
    std::fclose(in);
    std::fflush(out);
    return ok;
}

bool lisUnwrapTif(const char *tifPath, const char *lisPath, const char *errorPath)
{
    FILE *out = lisPath ? std::fopen(lisPath, "wb") : nullptr;
    if (!out)
        return false;
    bool ok = lisUnwrapTifTo(tifPath, out, errorPath, nullptr);
    return std::fclose(out) == 0 && ok;
}

bool lisLooksLikeTif(const char *path)
{
    FILE *f = path ? std::fopen(path, "rb") : nullptr;
    if (!f)
        return false;
    uint8_t h[16];
    size_t got = std::fread(h, 1, sizeof h, f);
    int64_t size = 0;
    if (fseeko(f, 0, SEEK_END) == 0)
        size = ftello(f);
    std::fclose(f);
    if (got < 12)
        return false;
    uint32_t type = tifLe32(h), prev = tifLe32(h + 4), next = tifLe32(h + 8);
    if ((type != 0 && type != 1) || prev != 0 || next < 12 || int64_t(next) > size)
        return false;
    if (type == 1)
        return next == 12;
    // A data record holds one physical record: its length fits the payload.
    if (next < 16 || got < 16)
        return false;
    uint32_t prLen = uint32_t((h[12] << 8) | h[13]);
    return prLen >= 4 && prLen <= next - 12;
}

static bool endsWithTif(const char *path)
{
    size_t n = std::strlen(path);
    if (n < 4)
        return false;
    const char *e = path + n - 4;
    return e[0] == '.' && std::tolower(static_cast<unsigned char>(e[1])) == 't' &&
           std::tolower(static_cast<unsigned char>(e[2])) == 'i' && std::tolower(static_cast<unsigned char>(e[3])) == 'f';
}

bool lisReadFile(const char *path, const char *workDir, LisReadResult &r)
{
    r = LisReadResult();
    if (!path)
        return false;
    std::string dir = workDir ? workDir : "";
    std::string logPath = dir.empty() ? std::string() : dir + "/lislog.txt";
    std::string tifLog = dir.empty() ? std::string() : dir + "/tiflog.txt";
    r.LogPath = logPath;
    r.TapeImage = endsWithTif(path) || lisLooksLikeTif(path);
    LisDecoderHandle *h = nullptr;
    if (r.TapeImage) {
        // The unwrapped data live in an anonymous file that the system removes on close.
        FILE *tmp = std::tmpfile();
        std::string err;
        if (!tmp || !lisUnwrapTifTo(path, tmp, tifLog.c_str(), &err, &r.TapeEndedEarly)) {
            if (tmp)
                std::fclose(tmp);
            r.Errors = 1;
            r.FirstError = err.empty() ? "Falha ao abrir a imagem de fita" : err;
            return false;
        }
        h = lisOpenStream(tmp, path, logPath.c_str());
    } else {
        h = lisOpen(path, logPath.c_str());
    }
    if (!h) {
        r.Errors = 1;
        r.FirstError = "Arquivo LIS nao pode ser aberto";
        return false;
    }
    LisFileCatalogue cat;
    bool ok = lisScanFiles(h, cat);
    if (ok) {
        for (const LisFileEntry &e : cat.Entries) {
            LisLogicalFile lf;
            lf.Name = e.Name;
            if (lisSeekFile(h, e.HeaderPosition))
                lisLoadFile(h, lf.Data);
            r.Files.push_back(std::move(lf));
        }
    }
    r.Errors = h->Errors;
    r.FirstError = h->FirstError;
    lisClose(h);
    r.Ok = ok;
    return ok;
}
