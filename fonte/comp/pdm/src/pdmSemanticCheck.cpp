/*
 * Verifies the loaded catalogue against itself and prints it for debugging. checkConsistency goes
 * through the tag map and compares each semantic with its father and children, the data manager
 * and the two mnemonic indexes, then compares totals to find entries that no semantic accounts
 * for. checkHierarchy covers the same ground from the other side, walking down from the top-level
 * list and counting. Problems are added as text to a report and nothing is repaired.
 */
#include "pdmSemanticManager.h"

#include "callStack.h"
#include "pdmDataManager.h"

#include <QtDebug>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// One entry of the plain-mnemonic index; the strings are the index's own keys.
struct IndexedMnemonic
{
    // Points into the index instead of copying texts, so an entry is valid only while
    // mnemonicIndex is not modified. In the search key used below, scope and text are null.
    const PdmSemantic *semantic;
    const QString *scope;
    const QString *text;
};

// Compares the semantic alone, so its entries form one equal range and the null strings of a
// search key are not read. std::less orders unrelated pointers reliably, which a plain < does not
// promise.
bool bySemantic(const IndexedMnemonic &a, const IndexedMnemonic &b)
{
    return std::less<const PdmSemantic *>()(a.semantic, b.semantic);
}

} // namespace

// Returns true when the report is empty at the end. Text is appended to *report, so the caller
// passes an empty string; leftovers from an earlier run would count as a failure. A null report is
// allowed.
bool PdmSemanticManager::checkConsistency(QString *report) const
{
    CALL_STACK_SCOPE("PdmSemanticManager::checkConsistency");
    QString local;
    QString &out = report ? *report : local;
    const Context *context = m_context;

    for (const PdmSharedSemantic &semantic : std::as_const(context->topLevel)) {
        if (semantic && semantic->father())
            out += tr("Semântica %1 possui pai mas foi encontrada na lista de 'topLevel'.\n")
                       .arg(semantic->tag());
    }

    // The plain-mnemonic index grouped by semantic: each mnemonic is then looked for among its
    // own semantic's few entries, not by ordered text comparisons through the whole index.
    std::vector<IndexedMnemonic> indexed;
    for (auto scope = context->mnemonicIndex.cbegin(); scope != context->mnemonicIndex.cend(); ++scope) {
        for (auto entry = scope->cbegin(); entry != scope->cend(); ++entry)
            indexed.push_back(IndexedMnemonic{entry.value().data(), &scope.key(), &entry.key()});
    }
    // Raw pointers: the unoptimised build pays for every iterator call.
    IndexedMnemonic *const first = indexed.data();
    // With no plain mnemonics first equals last, and the sort and the searches work on an empty
    // range.
    IndexedMnemonic *const last = first + indexed.size();
    std::sort(first, last, bySemantic);

    // Totals seen from the semantics. The lookups in the loop find missing index entries but not
    // surplus ones: with 2 mnemonics and 3 index entries each lookup may succeed, and only the
    // totals 2 x 3 show the leftover.
    int fatherless = 0;
    int expectedMnemonics = 0;
    int expectedPatterns = 0;
    for (auto entry = context->tagMap.cbegin(); entry != context->tagMap.cend(); ++entry) {
        const PdmSharedSemantic &semantic = entry.value();
        if (!semantic)
            continue;
        const QString tag = semantic->tag();
        const PdmSharedSemantic father = semantic->father();
        if (!father)
            ++fatherless;
        if (tag != entry.key())
            out += tr("Tags inconsistentes: '%1' x '%2'.\n").arg(tag, entry.key());
        // readTable lower-cases the father's tag before looking it up, so a key with capitals
        // would not be found.
        if (tag != tag.trimmed().toLower())
            out += tr("Tag inconsistente (com letras maiúsculas ou espaços): '%1'.\n").arg(tag);
        // A catalogue without data manager has no registry to compare with.
        if (m_dataManager && !m_dataManager->semantic(semantic->id()))
            out += tr("Semântica %1 (Id:%2) não cadastrada no DM\n")
                       .arg(tag, semantic->id().toString());
        if (!semantic->isRegistered())
            out += tr("Semântica %1 presente no gerenciador de semânticas mas marcada como não registrada\n")
                       .arg(tag);
        if (!semantic->origin().id().isNull())
            out += tr("Semântica %1 possui origem\n").arg(tag);
        if (father) {
            // Child to father is a weak link and father to child a list entry; the two are stored
            // apart, so each direction is checked on its own.
            bool listed = false;
            const QList<PdmSharedSemantic> siblings = father->children();
            for (const PdmSharedSemantic &child : siblings)
                listed = listed || child == semantic;
            if (!listed)
                out += tr("Pai '%1' não considera a semântica '%2' como filha\n").arg(father->tag(), tag);
        }
        const QList<PdmSharedSemantic> children = semantic->children();
        for (const PdmSharedSemantic &child : children) {
            if (child && child->father() != semantic)
                out += tr("Filha '%1' não considera a semântica '%2' como pai\n").arg(child->tag(), tag);
        }
        // Binary search for the entries of this semantic; the range is empty when it has none in
        // the index.
        const auto own =
            std::equal_range(first, last, IndexedMnemonic{semantic.data(), nullptr, nullptr}, bySemantic);
        const QStringList mnemonics = semantic->mnemOptions();
        for (const QString &m : mnemonics) {
            // The body of a regular expression keeps its case: \D is not \d.
            if (m != PdmSemantic::normalizeMnemonic(m))
                out += tr("Mnemônico inconsistente (com letras maiúsculas ou espaços): '%1'.\n").arg(m);
            bool isRegExp = false;
            QString scope;
            QString text;
            parseMnemonic(m, &isRegExp, &scope, &text);
            if (isRegExp) {
                ++expectedPatterns;
                // A missing scope and a scope without this exact pair of text and semantic both
                // count as not found.
                const auto index = context->regExpIndex.constFind(scope);
                const bool found = index != context->regExpIndex.cend()
                                   && index->contains(RegExpEntry{text, semantic});
                if (!found)
                    out += tr("RegExp %1 da semântica %2 não está cadastrado (%3, %4).\n")
                               .arg(m, tag, text, scope);
            } else {
                ++expectedMnemonics;
                bool found = false;
                // Text and scope must match together, since the same text may be filed under
                // another scope.
                for (auto entry = own.first; entry != own.second && !found; ++entry)
                    found = *entry->text == text && *entry->scope == scope;
                if (!found)
                    out += tr("Mnemônico %1 da semântica %2 não está cadastrado (%3, %4).\n")
                               .arg(m, tag, text, scope);
            }
        }
    }

    // Catches a fatherless semantic that is missing from topLevel, which the first loop cannot
    // see.
    if (fatherless != context->topLevel.size())
        out += tr("Numero inconsistente de semânticas sem pai: %1 x %2.\n")
                   .arg(fatherless)
                   .arg(context->topLevel.size());

    qsizetype indexedMnemonics = 0;
    for (const MnemonicMap &index : std::as_const(context->mnemonicIndex))
        indexedMnemonics += index.size();
    if (indexedMnemonics != expectedMnemonics)
        out += tr("Numero inconsistente de entradas no indice de mnemônicos: %1 x %2.\n")
                   .arg(expectedMnemonics)
                   .arg(indexedMnemonics);

    qsizetype indexedPatterns = 0;
    for (const QList<RegExpEntry> &index : std::as_const(context->regExpIndex))
        indexedPatterns += index.size();
    if (indexedPatterns != expectedPatterns)
        out += tr("Numero inconsistente de entradas no indice de expressões regulares: %1 x %2.\n")
                   .arg(expectedPatterns)
                   .arg(indexedPatterns);

    // The tree walk must reach as many semantics as there are tags. One that hangs below no
    // top-level semantic makes the sum smaller, one that is listed twice makes it larger.
    int walked = 0;
    for (const PdmSharedSemantic &semantic : std::as_const(context->topLevel)) {
        QString part;
        walked += checkHierarchy(semantic, &part);
        if (!part.isEmpty())
            out += part;
    }
    if (walked != context->tagMap.size())
        out += tr("Numero inconsistente de tags: indice = %1 x hierarquia = %2.\n")
                   .arg(context->tagMap.size())
                   .arg(walked);

    return out.isEmpty();
}

// Returns the size of the subtree including its root: a father with two leaves gives 1 + 1 + 1 =
// 3, null gives 0. The recursion has no visited set and relies on setFather refusing cycles.
int PdmSemanticManager::checkHierarchy(PdmSharedSemantic semantic, QString *report) const
{
    CALL_STACK_SCOPE("PdmSemanticManager::checkHierarchy");
    if (!semantic)
        return 0;
    QString local;
    QString &out = report ? *report : local;
    if (!m_context->tagMap.contains(semantic->tag()))
        out += tr("Semântica %1 não cadastrada no mapa de tags\n").arg(semantic->tag());
    int count = 1;
    const QList<PdmSharedSemantic> children = semantic->children();
    for (const PdmSharedSemantic &child : children) {
        QString part;
        count += checkHierarchy(child, &part);
        if (!part.isEmpty())
            out += part;
    }
    return count;
}

void PdmSemanticManager::dumpSemantics() const
{
    CALL_STACK_SCOPE("PdmSemanticManager::dumpSemantics");
    qDebug("Lista de semanticas:");
    qDebug("--------------------");
    for (const PdmSharedSemantic &semantic : std::as_const(m_context->topLevel))
        dumpSemantic(semantic, 0);
}

// Prints the semantic and then its children, each level indented by two more blanks.
void PdmSemanticManager::dumpSemantic(PdmSharedSemantic semantic, int depth) const
{
    CALL_STACK_SCOPE("PdmSemanticManager::dumpSemantic");
    if (!semantic)
        return;
    // One arg call fills all eight places at once, so a '%1' inside a name or description stays
    // text; chained calls would replace it.
    const QString line = QStringLiteral("%1%2 - '%3' : '%4' %5 [%6] %7 %8")
                             .arg(QString(2 * depth, QLatin1Char(' ')), semantic->tag(),
                                  semantic->name(), semantic->description(),
                                  QString::number(semantic->dataType()),
                                  semantic->defaultUnit().symbol(),
                                  QString::number(semantic->mnemOptions().size()),
                                  QString::number(semantic->objectAttributes().size()));
    // The line is passed as an argument and not as the format, because a percent sign in it would
    // otherwise be interpreted.
    qDebug("%s", line.toLocal8Bit().constData());
    const QList<PdmSharedSemantic> children = semantic->children();
    for (const PdmSharedSemantic &child : children)
        dumpSemantic(child, depth + 1);
}
