/*
 * Writes messages to a log file and to stderr, and turns numeric error codes into text. Message
 * calls take no log argument: they find it through thread-local state, first in the current handle
 * and then in the pending log. One routine applies the masks, records errors and writes, and the
 * variadic functions around it choose only whether to flush and whether to count. Error texts come
 * from static tables and are formatted into a buffer that each thread reuses.
 */
#include "dlisInternal.h"

#include <cerrno>
#include <cstring>

// The handle of the last entry point used; its log, store and frame cache are the current ones.
static thread_local DlisHandle *g_current = nullptr;
// A log not yet attached to a handle (during DlisOpen and DlisListWells).
static thread_local DlisLog *g_pendingLog = nullptr;

DlisHandle *dlisCurrent() { return g_current; }
// Only the pointer is stored, so a handle must not be destroyed while a thread that goes on
// logging has it as current.
void DlisSetCurrent(DlisHandle *h) { g_current = h; }

// The result may be null, and callers have to test it. A current handle without a log falls back
// to the pending one too.
DlisLog *dlisCurrentLog()
{
    if (g_current && g_current->Log)
        return g_current->Log;
    return g_pendingLog;
}

// A null or empty name gives a log without a file, which can still write to the console. The new
// log becomes this thread's pending log and lives until dlisLogClose. *code is set on success and
// on failure.
DlisLog *dlisLogOpen(const char *name, uint32_t fileMask, uint32_t consoleMask, int *code)
{
    DlisLog *log = new (std::nothrow) DlisLog;
    if (!log) {
        *code = DLIS_ERR_LOG_MEMORY;
        return nullptr;
    }
    log->FileMask = fileMask;
    log->ConsoleMask = consoleMask;
    if (name && *name) {
        // Mode "w" empties an existing file of that name.
        log->File = std::fopen(name, "w");
        if (!log->File) {
            delete log;
            *code = DLIS_ERR_LOG_OPEN;
            return nullptr;
        }
    }
    // Set even without a file; dlisLogClose measures the processing time from here.
    log->Opened = std::time(nullptr);
    if (log->File) {
        char when[32];
        std::strftime(when, sizeof when, "%a %b %d %H:%M:%S %Y", std::localtime(&log->Opened));
        std::fprintf(log->File, "-- ReveZov v0.1\n--   Arquivo de log gerado em %s\n\n\n\n", when);
        std::fflush(log->File);
    }
    g_pendingLog = log;
    *code = 0;
    return log;
}

void dlisLogClose(DlisLog *log)
{
    if (!log)
        return;
    if (log->File) {
        time_t now = std::time(nullptr);
        char when[32];
        std::strftime(when, sizeof when, "%a %b %d %H:%M:%S %Y\n", std::localtime(&now));
        std::fprintf(log->File,
                     "\n\n-- ReveZov v0.1\n--   Arquivo de log fechado em %s--   Tempo de processamento: %g "
                     "segundos\n\n\n\n",
                     when, std::difftime(now, log->Opened));
        std::fclose(log->File);
    }
    // Both references have to go before the delete, or dlisCurrentLog would return freed memory.
    // Only the calling thread's pointers are reached here.
    if (g_pendingLog == log)
        g_pendingLog = nullptr;
    if (g_current && g_current->Log == log)
        g_current->Log = nullptr;
    delete log;
}

// Lets callers avoid building text that would go nowhere. The file mask counts only while a file
// is open, the console mask on its own.
bool dlisLogWants(uint32_t level)
{
    DlisLog *log = dlisCurrentLog();
    return log && (((level & log->FileMask) && log->File) || (level & log->ConsoleMask));
}

// Uses up the argument list, so the caller passes a copy. Each counted error raises Errors, but
// only the first text is kept.
static void noteError(DlisLog *log, bool count, const char *fmt, va_list ap)
{
    if (count)
        ++log->Errors;
    if (!log->FirstError.empty())
        return;
    char buf[512];
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    std::string s = buf;
    // Removes the layout around the text: "-- Erro 301h: Final de arquivo encontrado." with its
    // line break is stored from "Erro" up to the full stop.
    while (!s.empty() && (s.back() == '\n' || s.back() == ' '))
        s.pop_back();
    size_t start = s.find_first_not_of("\n -");
    // A text made only of dashes has no start to find and is kept as it is.
    log->FirstError = start == std::string::npos ? s : s.substr(start);
}

static void vmsg(uint32_t level, bool flush, const char *fmt, va_list ap, bool count = true)
{
    // Without a log the library stays silent: it never prints to the caller's stdout.
    DlisLog *log = dlisCurrentLog();
    if (!log)
        return;
    // This and the error note below do not depend on the masks, so an error is recorded even when
    // no output shows it.
    if (level & (DLIS_LOG_ERROR | DLIS_LOG_ASSERT))
        log->Troubled = true;
    if (level & DLIS_LOG_ERROR) {
        va_list c;
        // A va_list cannot be read again after a v-printf call. Up to three of them run here, so
        // each works on its own copy.
        va_copy(c, ap);
        noteError(log, count, fmt, c);
        va_end(c);
    }
    if ((level & log->FileMask) && log->File) {
        va_list c;
        va_copy(c, ap);
        std::vfprintf(log->File, fmt, c);
        va_end(c);
        if (flush)
            std::fflush(log->File);
    }
    if (level & log->ConsoleMask) {
        va_list c;
        va_copy(c, ap);
        std::vfprintf(stderr, fmt, c);
        va_end(c);
    }
}

void dlisMsg(uint32_t level, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    vmsg(level, true, fmt, ap);
    va_end(ap);
}

// Leaves the flush to the caller, so a long dump need not flush at each line as dlisMsg does.
void dlisDump(uint32_t level, bool flush, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    vmsg(level, flush, fmt, ap);
    va_end(ap);
}

// Logs at error level and may supply FirstError, but does not raise Errors. A detail followed by
// dlisErrorLine therefore counts as one error.
void dlisErrorDetail(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    vmsg(DLIS_LOG_ERROR, true, fmt, ap, false);
    va_end(ap);
}

// Warns at each occurrence, while SkippedSetTypes lists each type once.
void dlisNoteSkippedSetType(const std::string &type)
{
    dlisMsg(DLIS_LOG_WARNING, "-- Set type '%s' desconhecido ignorado.\n", type.c_str());
    DlisLog *log = dlisCurrentLog();
    if (!log)
        return;
    std::string &seen = log->SkippedSetTypes;
    // Both sides are wrapped in separators so that only whole names match: with "ABCD" in the
    // list, "ABC" is still new.
    if (!seen.empty() && (", " + seen + ", ").find(", " + type + ", ") != std::string::npos)
        return;
    seen += (seen.empty() ? "" : ", ") + type;
}

// Prints the code in hexadecimal, so 0x301 appears as "301h", and counts as one error.
void dlisErrorLine(int code)
{
    dlisMsg(DLIS_LOG_ERROR, "-- Erro %xh: %s\n", code, DlisErrorText(code));
}

// Only logs and returns, so callers must be able to go on after it. The path is cut to the part
// after the last slash.
void dlisAssert(const char *expr, const char *file, int line, const char *detail)
{
    const char *base = std::strrchr(file, '/');
    base = base ? base + 1 : file;
    if (detail)
        dlisMsg(DLIS_LOG_ASSERT, "Assertion failed (file %s, line %d): %s '%s'\n", base, line, expr, detail);
    else
        dlisMsg(DLIS_LOG_ASSERT, "Assertion failed (file %s, line %d): %s\n", base, line, expr);
}

// Prints the items separated by commas, in lines of at most 80 characters unless a single item is
// longer.
void dlisDumpList(uint32_t level, const char *name, const std::vector<std::string> &items)
{
    if (!dlisLogWants(level))
        return;
    // Widths come from the lengths we print, never from a counting conversion.
    std::string line = std::string(name) + " = " + std::to_string(items.size()) + "[";
    // Later lines start under the first item: "Sets = 3[" has 9 characters, so they begin with 9
    // spaces.
    size_t indent = line.size();
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) {
        std::string item = items[i] + (i + 1 < items.size() ? "," : "]");
        // An item that would bring a line of 70 to 81 characters moves to a new line, while one
        // that brings it to 80 stays. The second test keeps an overlong item from leaving a line
        // with only the indent.
        if (line.size() + item.size() >= 81 && line.size() > indent) {
            out += line + "\n";
            line.assign(indent, ' ');
        }
        line += item;
    }
    // The closing bracket normally comes with the last item, so an empty list needs it here and
    // ends as "0[]".
    if (items.empty())
        line += "]";
    out += line + "\n";
    // The text goes through "%s" because an item may contain percent signs.
    dlisDump(level, false, "%s", out.c_str());
}

// ---- error texts (untranslated; the caller translates them in the context "dlisContext")

struct DlisMessage {
    int Code;
    const char *Text;
};

// Searched from the top by DlisMessageText, so the order is free, but a code entered twice would
// show only its first text.
static const DlisMessage MessageTable[] = {
    {0x001, "Operação cancelada pelo uauário."},
    {0x101, "Erro abrindo arquivo de log."},
    {0x102, "Falta de memoria no modulo MSG."},
    {0x201, "Erro decodificando valor: Buffer com tamanho insuficiente."},
    {0x301, "Final de arquivo encontrado."},
    {0x302, "Erro abrindo arquivo DLIS."},
    {0x303, "Arquivo com tipo invalido de estrutura do VR."},
    {0x304, "Erro lendo SUL."},
    {0x305, "VR com versao invalida."},
    {0x306, "VR com tamanho invalido."},
    {0x307, "VR com FV invalido."},
    {0x308, "Final de arquivo inesperado durante a leitura do VR."},
    {0x309, "Falta de memoria no modulo IO."},
    {0x30A, "LRSH ultrapassa limites do VR."},
    {0x30B, "LRS com tamanho invalido."},
    {0x30C, "Tamanho indicado no LRST diferente do indicado no LRSH."},
    {0x30D, "CRC invalido."},
    {0x30E, "Erro efetuando operacao de SEEK."},
    {0x30F, "Erro ao escrever no arquivo."},
    {0x310, "Erro ao escrever SUL."},
    {0x311, "Tape Mark nao encontrado."},
    {0x312, "Erro lendo do dispositivo."},
    {0x401, "Falta de memoria no modulo LR."},
    {0x402, "Final de arquivo inseperado."},
    {0x403, "LRSH com atributos invalidos."},
    {0x404, "Erro decodificando o 'Set type' de um EFLR."},
    {0x405, "Erro decodificando o 'Ddr' de um IFLR."},
    {0x406, "'Set type' desconhecido ao decodificar EFLR."},
    {0x501, "Erro decodificando atributo."},
    {0x502, "Tipo de atributo invalido."},
    {0x503, "Erro decodificando o nome de um atributo."},
    {0x504, "Erro decodificando o numero de valores do atributo ou numero invalido."},
    {0x505, "Erro decodificando o codigo de representacao do atributo."},
    {0x506, "Erro decodificando a unidade do atributo."},
    {0x507, "Erro decodificando valor(es) do atributo."},
    {0x508, "Valor default incompativel com numero de valores e codigo de representacao do atributo."},
    {0x509, "Falta de memoria no modulo OBJ."},
    {0x50A, "Numero de atributos do objeto maior do que o maximo permitido pela implementacao."},
    {0x50B, "Erro decodificando objeto."},
    {0x50C, "Erro decodificando o nome do objeto."},
    {0x50D, "Erro codificando atributo."},
    {0x50E, "Erro codificando o template."},
    {0x50F, "Erro codificando o objeto."},
    {0x601, "Falta de memoria no modulo EFLR"},
    {0x602, "EFLR set vazio"},
    {0x603, "Decodificacao de EFLR nao implementada."},
    {0x604, "FILE_HEDAER_SET ausente no arquivo exportado."},
    {0x605, "FILE_HEDAER_SET duplicado no arquivo exportado."},
    {0x606, "ORIGIN_SET ausente no arquivo exportado."},
    {0x607, "Nao foi possivel codificar dados do frame."},
    {0x608, "Numero de Logical Files no arquivo maior do que o maximo suportado."},
    {0x609, "Numero do set não encontrado."},
    {0x60A, "Objeto não encontrado."},
    {0x60B, "Set referenciado por um REDUNDANT_SET ou REPLACEMENT_SET nao encontrado."},
    {0x60C, "Registro antes de qualquer FILE-HEADER: nao pertence a nenhum Logical File e foi ignorado."},
    {0x701, "Tipo desconhecido de IFLR."},
    {0x702, "Falta de memoria no modulo IFLR"},
    {0x703, "Objeto referenciado pelo DDR nao encontrado."},
    {0x704, "Canal referenciado pelo frame nao encontrado."},
    {0x705, "Indice do frame nao encontrado."},
    {0x706, "Valor nao encontrado."},
    {0x707, "IFLR contem mais dados do que o esperado."},
    {0x708, "Erro decodificando EOD."},
    {0x709, "Tipo invalido de EOD."},
    {0x70A, "EOD duplicado."},
    {0x70B, "Dados recebidos para um canal fechado."},
    {0x70C, "Dimensao maior que o limite."},
    {0x70D, "Curva de indice multidimensional encontrada."},
    {0x801, "Falta de memoria no modulo de interface."},
    {0x802, "Canal possui numero de pontos diferente do restante das curvas do frame."},
    {0x803, "Erro executando seteuid."},
    {0x901, "Falta de memoria no modulo DEP."},
    {0xA01, "Falta de memoria no modulo SPLIT."},
};

// The index is the detail number; entry 0 also serves numbers outside 1 to 9.
static const char *const ObjectDetails[10] = {
    "Erro desconhecido.",
    "Numero invalido de atributos.",
    "Restricao violada.",
    "Atributo desconhecido.",
    "Atributo obrigatorio ausente.",
    "Falta de memoria.",
    "Valor invalido.",
    "Atributo duplicado.",
    "Atributo se refere a um objeto nao encontrado.",
    "Erro convertendo de string para numero.",
};

// Returns null for a code that is not in the table, so callers need their own fallback.
const char *DlisMessageText(int code)
{
    for (const DlisMessage &m : MessageTable)
        if (m.Code == code)
            return m.Text;
    return nullptr;
}

const char *DlisObjectDetailText(int detail)
{
    return (detail >= 1 && detail <= 9) ? ObjectDetails[detail] : ObjectDetails[0];
}

// The result points to a buffer of the calling thread and holds until that thread's next call.
// Copy the text to keep it, for example when two codes are shown together.
const char *DlisErrorText(int code)
{
    static thread_local char buffer[200];
    char text[400];
    // The ranges are tested from the top down, so the external base has to lie above the object
    // base for the next branch to be reached.
    if (code >= DLIS_EXTERNAL_ERROR_BASE) {
        std::snprintf(text, sizeof text, "Erro externo : %d.", code & 0xFF);
    } else if (code >= DLIS_OBJECT_ERROR_BASE) {
        // Splits the code into set type and detail. For a base whose low byte is zero, base +
        // 0x203 gives type 2 and detail 3, "Atributo desconhecido.".
        int high = code & ~0xFF;
        int type = (high - DLIS_OBJECT_ERROR_BASE) / 0x100;
        // The type comes from the code itself, so it is checked against the table's range before
        // it is used as an index.
        const char *name = (type >= 0 && type < DLIS_NUM_SET_TYPES) ? EflrSetNames[type] : "UNKNOWN";
        int detail = code & 0xFF;
        std::snprintf(text, sizeof text, "Erro decodificando objeto de tipo %s: %s", name,
                      DlisObjectDetailText(detail));
    } else {
        const char *found = DlisMessageText(code);
        std::snprintf(text, sizeof text, "%s", found ? found : "Erro desconhecido!");
    }
    // Cut to 199 characters; copied as text, never used as a format.
    size_t n = std::strlen(text);
    if (n > sizeof buffer - 1)
        n = sizeof buffer - 1;
    std::memcpy(buffer, text, n);
    buffer[n] = 0;
    return buffer;
}
