#ifndef SGSTYLEEVALUATOR_H
#define SGSTYLEEVALUATOR_H

#include "sgExport.h"

#include <QString>

#include <memory>

class SandboxedLuaEnv;
class SgStyle;

// Evaluates style texts that come with projects ("local style = SgStyle:new(SgPen:new(black),
// SgBrush:new(white), SgFont:new('Helvetica', 12, black)) return style") in the sandbox's style
// profile: the chunk sees only the value constructors SgColor, SgPen, SgBrush, SgFont, SgStyle,
// the named colours and the LS_, FS_, TS_ and unit constants, in a fresh environment per text,
// under a small instruction budget and memory cap. Bytecode is refused.
class SG_EXPORT SgStyleEvaluator
{
public:
    SgStyleEvaluator();
    ~SgStyleEvaluator();
    SgStyleEvaluator(const SgStyleEvaluator &) = delete;
    SgStyleEvaluator &operator=(const SgStyleEvaluator &) = delete;

    static constexpr long long kInstructionLimit = 100000;
    static constexpr size_t kMemoryLimit = size_t(8) * 1024 * 1024;

    // A new style owned by the caller; null with the reason in error when the text does not
    // return a style.
    SgStyle *evaluate(const QString &text, QString *error = nullptr);

private:
    std::unique_ptr<SandboxedLuaEnv> m_env;
};

#endif
