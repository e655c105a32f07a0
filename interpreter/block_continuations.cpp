// Blocks going on from a place only the run knows: after a statement whose reading ends
// where the run says, and after an if whose branch ends elsewhere than its forms'. Each goes
// on with the forms of the rest of its block compiled from that place.
#include <optional>

#include "interpreter/compiled_forms.h"
#include "interpreter/script_interpreter.h"

namespace numiko {

// The rest of a block from a place only the run knows, run from its forms (compiled on first
// use); with ifStart set, the place ends the then branch of that if. Read from the text
// only where the forms were declined.
BlockResult ScriptInterpreter::runRest(std::size_t position, int depth, std::size_t ifStart,
                                       std::size_t& cursor) {
    if (const Block* rest = restFormAt(position, depth, ifStart)) return runBlock(*rest, cursor);
    ++textReadings_;
    cursor = position;
    if (ifStart != kNowhere) {
        try {
            Token t = nextToken(cursor);
            if (t.is(TokenKind::Keyword) && t.keyword() == Keyword::Else) {
                skipBody(cursor);
            } else {
                putBack(t, cursor);
            }
        } catch (...) {
            noteErrorAt(ifStart);
            throw;
        }
    }
    return blockRest(cursor, depth);
}

// An if's branch ran to another end than its forms' (a place only the run knew inside it):
// the block goes on from there.
BlockResult ScriptInterpreter::branchEnded(const Step& s, const Block& branch, std::size_t at,
                                           std::size_t& cursor) {
    return runRest(at, s.depth, &branch == s.body ? s.start : kNowhere, cursor);
}

// An if whose then branch, run, ends elsewhere than passed over: the forms after it follow
// the run branch, and the block goes on from s.end when the condition is false.
std::optional<BlockResult> ScriptInterpreter::partingIf(const Step& s, std::size_t& cursor) {
    const bool truth = formTruth(*s.form);
    const Block* branch = truth ? s.body : s.orElse;
    if (branch != nullptr) {
        std::size_t at = 0;
        BlockResult r = runBlock(*branch, at);
        if (r != BlockResult::Normal) return r;
        if (at != branch->end) return branchEnded(s, *branch, at, cursor);
    }
    if (truth) return std::nullopt;
    return runRest(s.end, s.depth, kNowhere, cursor);
}

// An expression or call statement whose reading ends where the run says: the way taken (the
// whole-array reading of an element assignment, the list a call read last) gives the end,
// and where that is not the forms' end the block goes on from there.
std::optional<BlockResult> ScriptInterpreter::partingStep(const Step& s, std::size_t& cursor) {
    const std::size_t mark = valueStack_.size();
    std::size_t at = kNowhere;
    if (s.kind == StepKind::CallParting) {
        ArgumentSpan span{arguments_.size(), 0};
        const Form& list = pushArgumentList(*s.form);
        span.end = arguments_.size();
        callFunction(*s.form->function, s.form->token.nameId(), s.form->text, span);
        if (list.end != s.form->end) at = list.end;
    } else {
        partedAt_ = kNowhere;
        execForm(*s.form);
        at = std::exchange(partedAt_, kNowhere);
    }
    dropValuesAbove(mark);
    if (at == kNowhere) return std::nullopt;
    return runRest(at, s.depth, kNowhere, cursor);
}

}  // namespace numiko
