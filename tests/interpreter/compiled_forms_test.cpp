// Compiled forms against the reading evaluator: every program runs once with the forms off
// (every expression and block read from the text, which defines the language) and once with
// them on, and the two runs must agree on everything a caller sees: the value and its type,
// the error code and detail, the console output and what the run leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "interpreter/console_pipe.h"
#include "tests/interpreter/run_helpers.h"
#include "text/utf8_text.h"

namespace numiko {
namespace {

using testing::RunOptions;

// Far beyond what any program here needs, even under the sanitizers; a run stopped by it
// is not compared, its output depending on where the stop fell.
constexpr std::chrono::milliseconds kRunGuard{3000};
// The corpus holds programs that loop for ever or run long.
constexpr std::chrono::milliseconds kCorpusRunGuard{250};

// One thread watches every run here and asks a run still going after its guard time to
// stop; a thread for each run would take longer than the small runs themselves.
class RunGuard {
  public:
    // Function-local static: the guard and its watcher thread are made on the first call, from
    // record(), and destroyed when the program exits. Every test in this binary therefore shares
    // one watcher thread, and the thread is started only by a test that actually runs a program.
    static RunGuard& instance() {
        static RunGuard guard;
        return guard;
    }
    // The watcher thread captures this, so the object must stay at one address for its whole life;
    // copying and assigning are deleted.
    RunGuard(const RunGuard&) = delete;
    RunGuard& operator=(const RunGuard&) = delete;
    // Runs at program exit for the static in instance(). It sets quit_, wakes the watcher and
    // waits for it to leave watch(), so the thread never outlives the mutex and condition variable
    // it waits on.
    ~RunGuard() {
        {
            // quit_ is written under the same mutex the watcher holds while it checks quit_ and
            // starts waiting, so the write cannot fall between that check and the wait and be
            // missed. The lock is released before notifying, so the woken thread can take it at
            // once.
            std::lock_guard lock(mutex_);
            quit_ = true;
        }
        changed_.notify_one();
        // A std::thread that is still joinable when destroyed ends the program with
        // std::terminate. thread_, declared last, is destroyed first among the members, so it has
        // to be joined here in the destructor body.
        thread_.join();
    }

    // Watches the run of the interpreter from now until end().
    void begin(ScriptInterpreter& interpreter, std::chrono::milliseconds limit) {
        // Each call replaces whatever run was watched, so only one interpreter is watched at a
        // time. The deadline is counted on the steady clock, which changes to the wall clock do
        // not move.
        std::lock_guard lock(mutex_);
        running_ = &interpreter;
        // Example: with the default kRunGuard of 3000 ms, a run begun at time T is asked to stop
        // at T + 3000 ms; the corpus test passes kCorpusRunGuard, 250 ms, instead.
        deadline_ = std::chrono::steady_clock::now() + limit;
        // The wake-up is needed when the watcher sleeps in its untimed wait because no run was
        // watched: without it, that wait would never end and the new run would go unwatched. When
        // the watcher sleeps until an earlier deadline instead, it wakes and rechecks against the
        // new one.
        changed_.notify_one();
    }
    // Clears the watched run without waking the watcher. If the watcher sleeps until the old
    // deadline, it wakes then, finds no run and returns to the untimed wait. record() calls this
    // before its interpreter goes out of scope, so the watcher never keeps a pointer to an
    // interpreter that is gone.
    void end() {
        std::lock_guard lock(mutex_);
        running_ = nullptr;
    }

  private:
    // Private, so only instance() makes the one guard. The thread starts in the member initialiser
    // and runs watch() until the destructor sets quit_.
    RunGuard() : thread_([this] { watch(); }) {}

    // Holds the mutex except while waiting, so running_, deadline_ and quit_ are only read under
    // it. Each round takes one of three steps and then rechecks everything, which also absorbs
    // spurious wake-ups. Example: begin() at T with 3000 ms wakes the untimed wait; now is before
    // T + 3000, so the watcher sleeps until T + 3000. If end() came at T + 40, it then finds
    // running_ null and waits untimed again; if the run is still going, it asks it to stop.
    void watch() {
        std::unique_lock lock(mutex_);
        while (!quit_) {
            if (running_ == nullptr) {
                changed_.wait(lock);
            } else if (std::chrono::steady_clock::now() >= deadline_) {
                // The request is made while the mutex is held, so end() cannot clear running_
                // during the call. The interpreter stays in record()'s scope until end() has taken
                // the mutex and returned, so it still exists when the request reaches it.
                running_->requestStop();
                // Clearing the pointer limits each run to one request. Otherwise every later round
                // would find the deadline passed and call requestStop again in a busy loop.
                running_ = nullptr;
            } else {
                // Sleeps until the watched run's deadline, or until begin() or the destructor
                // notifies; either way the loop rechecks from the top.
                changed_.wait_until(lock, deadline_);
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    // The interpreter of the run now watched, or null when none is. begin() sets it, and end() or
    // a stop request clears it. The guard does not own it.
    ScriptInterpreter* running_ = nullptr;
    // Only meaningful while running_ is set; a new begin() overwrites it.
    std::chrono::steady_clock::time_point deadline_;
    // Set once, by the destructor. The watcher leaves its loop the next time it checks this.
    bool quit_ = false;
    std::thread thread_;  // last: starts once everything it reads is made
};

// Everything a caller can see after one run, as gathered by record(). Two runs agree when all
// seven fields are equal; the defaulted == below checks them member by member.
struct RunRecord {
    std::string outcome;  // value and type, or error code and detail
    // The result's message text, compared alongside the code and detail in outcome.
    std::string message;
    long errorAt = -1;   // where the statement that failed begins
    std::string output;  // what printf and puts wrote
    // interpreter.valueStackSize() after the run. A form that leaves more or fewer values on the
    // value stack than the reading does shows up here, even when the returned value matches.
    std::size_t valuesLeft = 0;
    // interpreter.variableCount() after the run, so a declaration made in one run and skipped in
    // the other is seen.
    std::size_t variablesLeft = 0;
    // interpreter.scopePathText() after the run, compared as text.
    std::string scopeLeft;

    // A prefix test: rfind at position 0 matches only an outcome that begins with "error 21 ".
    // Comparison::agrees and the tests treat such runs as ended by the guard and compare them no
    // further. Example: "error 21 ..." gives true, while "error 210 ..." gives false because of
    // the space after 21.
    bool stopped() const { return outcome.rfind("error 21 ", 0) == 0; }
    // Defaulted: true only when all seven fields are equal, errorAt and every text field included.
    bool operator==(const RunRecord&) const = default;
};

// Lets gtest print a whole record in failure messages, on one line, as: outcome [message at
// errorAt] output "text" left N values, M variables, scope "path". An errorAt of -1 means the
// result carried no offset.
std::ostream& operator<<(std::ostream& out, const RunRecord& r) {
    return out << r.outcome << " [" << r.message << " at " << r.errorAt << "] output \"" << r.output
               << "\" left " << r.valuesLeft << " values, " << r.variablesLeft
               << " variables, scope \"" << r.scopeLeft << "\"";
}

// Runs one program in a fresh interpreter with the standard built-ins and returns what it left
// behind. A fresh interpreter for each run keeps state from the reading run out of the compiled
// one. When textReadings is given, it receives the interpreter's count of text readings; compare()
// asks for this only for the compiled run.
RunRecord record(std::string_view program, RunOptions options,
                 std::chrono::milliseconds guard = kRunGuard,
                 std::size_t* textReadings = nullptr) {
    ScriptInterpreter interpreter(standardBuiltins());
    // Applies radix, decimal literals and compiled forms before anything runs; the function to run
    // is handed separately to runProgram below.
    testing::configure(interpreter, options);
    // The pipe is made before the run, so everything the program writes during it is kept and can
    // be taken out afterwards.
    std::shared_ptr<ConsolePipe> pipe = interpreter.console().createPipe();
    pipe->endInput();  // scanf and getchar find the input ended
    ScriptRunResult r;
    // begin() right before runProgram and end() right after limit the guard's clock to the run
    // itself; making the interpreter and the pipe is not timed.
    RunGuard::instance().begin(interpreter, guard);
    r = interpreter.runProgram(program, options.function);
    // end() must come before the interpreter leaves scope at the return, so the watcher thread
    // cannot ask a destroyed interpreter to stop.
    RunGuard::instance().end();
    // Read after the run has finished, so the count covers all of it.
    if (textReadings != nullptr) *textReadings = interpreter.textReadings();
    std::u32string written;
    // Drains the pipe: each call is given a limit of 1 << 20 (1,048,576) and the loop repeats
    // while the call returns more than 0. Output longer than one call's limit is therefore still
    // collected whole into written.
    while (pipe->takeOutput(written, 1 << 20) > 0) {
    }
    // Aggregate initialisation in field order: outcome, message, errorAt, output, valuesLeft,
    // variablesLeft, scopeLeft. errorAt becomes -1 when the result has no error offset. The UTF-32
    // output is encoded as UTF-8, so it compares and prints as a std::string.
    return {testing::describe(r),
            r.message,
            r.errorOffset ? static_cast<long>(*r.errorOffset) : -1,
            encodeUtf8(written),
            interpreter.valueStackSize(),
            interpreter.variableCount(),
            interpreter.scopePathText()};
}

// The two records of one program, and how often the compiled run still read from the text.
struct Comparison {
    RunRecord read;      // forms off
    RunRecord compiled;  // forms on
    std::size_t textReadings = 0;  // what the compiled run still read from the text

    // A run stopped by the guard is compared no further.
    bool agrees() const { return read == compiled || (read.stopped() && compiled.stopped()); }
};

// Runs the program with compiled forms off and then on, under otherwise identical options. options
// is taken by value, so the caller's copy keeps its own compiledForms. Only the second run reports
// textReadings.
Comparison compare(std::string_view program, RunOptions options = {},
                   std::chrono::milliseconds guard = kRunGuard) {
    // The reading run comes first; its record is what the compiled run must reproduce.
    options.compiledForms = false;
    Comparison c;
    c.read = record(program, options, guard);
    options.compiledForms = true;
    c.compiled = record(program, options, guard, &c.textReadings);
    return c;
}

// An empty text when the two runs agree, else the program and both records.
std::string differenceIn(std::string_view program, const Comparison& c) {
    // Agreement also covers two runs that were both stopped by the guard, whose records may
    // differ. An empty result lets EXPECT_EQ(..., "") print the whole report when it fails.
    if (c.agrees()) return {};
    std::ostringstream out;
    // Example report: program:, the text, then read: and compiled: followed by the two records.
    // The labels are padded to the same width so the two records line up.
    out << "program:\n" << program << "\nread:     " << c.read << "\ncompiled: " << c.compiled;
    return out.str();
}

// Compares with the given options and reports in one step. Each call runs the program twice.
std::string difference(std::string_view program, RunOptions options = {}) {
    return differenceIn(program, compare(program, options));
}

// ---- a. one program for each path where the forms could part from the text ----

struct FormCase {
    // Becomes the test's name through caseName. It must therefore be unique within its suite and
    // hold only letters, digits and underscores, as gtest requires of parameter names.
    const char* name;
    // A plain pointer, so the text must outlive the test run: string literals here, and static
    // strings in longAndDeepCases.
    const char* program;
};

// gtest finds this by argument-dependent lookup and prints only the case's name for the parameter,
// not its long program.
void PrintTo(const FormCase& c, std::ostream* out) {
    *out << c.name;
}

// Cases of this fixture run under each of kSettings and only need to agree; their compiled run may
// still read from the text.
class CompiledFormsCase : public ::testing::TestWithParam<FormCase> {};

// Decimal literals and radix 16 read the same text as other values.
const RunOptions kSettings[] = {{}, {.decimal = true}, {.radix = 16}};

// Each case runs once for each of the three entries of kSettings, and each of those is a pair of
// runs, so one program runs six times.
TEST_P(CompiledFormsCase, AgreesWithTheReadingEvaluator) {
    for (const RunOptions& settings : kSettings) {
        // EXPECT rather than ASSERT, so a disagreement under one setting does not hide the others.
        // The message names the setting by its radix and decimal-literal flag.
        EXPECT_EQ(difference(GetParam().program, settings), "")
            << "radix " << settings.radix << ", decimal literals " << settings.decimal;
    }
}

// Names each test after FormCase::name. Example: the Constants case becomes
// Operands/CompiledFormsCase.AgreesWithTheReadingEvaluator/Constants.
std::string caseName(const ::testing::TestParamInfo<FormCase>& info) {
    return info.param.name;
}

// Programs whose every statement and expression runs from forms, built-in calls, faults and
// second readings among them: the compiled run agrees with the reading one and reads
// nothing from the text.
class FormsOnlyCase : public ::testing::TestWithParam<FormCase> {};

// Like CompiledFormsCase, with one more rule: under each setting the compiled run reads nothing
// from the text.
TEST_P(FormsOnlyCase, AgreesAndReadsNoText) {
    for (const RunOptions& settings : kSettings) {
        // One comparison is kept and checked twice, so agreement and the text-reading count come
        // from the same pair of runs.
        const Comparison c = compare(GetParam().program, settings);
        EXPECT_EQ(differenceIn(GetParam().program, c), "")
            << "radix " << settings.radix << ", decimal literals " << settings.decimal;
        // Only the compiled run's count is checked; the reading run reads the text by definition.
        EXPECT_EQ(c.textReadings, 0u)
            << "radix " << settings.radix << ", decimal literals " << settings.decimal;
    }
}

// Loops run at least twice, so that the second round runs the compiled forms.
INSTANTIATE_TEST_SUITE_P(
    Operands, CompiledFormsCase,
    ::testing::Values(
        FormCase{"Constants",
                 "int main() { int i; string s; for (i = 0; i < 3; i++) { s = s + 1 + 2.5 + 'c' + "
                 "\"x\"; } return s; }"},
        // A negated int, char, double or whole constant is compiled as its value.
        FormCase{"NegatedConstants",
                 "int main() { int i; double d; float f; char c; bigint b; string s; for (i = 0; "
                 "i < 3; i++) { d = d + -1.5 * i - -2 + -1; f = f + -0 + -0.25 - -2147483648 * i + "
                 "-99999999999999999999; c = -'a' + i; b = b + -3 - -i; s = s + -1 + "
                 "-'b' + - 2; i = i + -1 + 1; } return s + d + f + c + b + -1e3 + -.5; }"},
        FormCase{"GlobalsAndLocals",
                 "int g = 3; float h = 1.5; int main() { int i; int g = 10; float t; "
                 "for (i = 0; i < 3; i++) { t = t + g * h; } return t; }"},
        FormCase{"Elements1D2D3D",
                 "int a[4]; int main() { int m[2][3]; int c[2][2][2]; int i; int j; float t; "
                 "for (i = 0; i < 2; i++) { for (j = 0; j < 2; j++) { a[i + j] = i * 3 + j; "
                 "m[i][j + 1] = a[i + j] * 2; c[i][j][1 - j] = m[i][j + 1] + 1; t = t + a[i] + "
                 "m[i][j] + c[i][j][0]; } } return t; }"},
        FormCase{"PostIncrementVariablesAndElements",
                 "int main() { int a[3]; int i; int k; char c = 'a'; double d = 0.5; "
                 "for (i = 0; i < 3; i++) { a[i]++; a[i++]++; i--; k = k++ + c++ + d--; } "
                 "return \"\" + k + c + d + a[0] + a[2]; }"},
        FormCase{"PreIncrementStoresIntoTheWordAfter",
                 "int main() { int i; int x = 1; int y = 5; int a[3]; for (i = 0; i < 3; i++) "
                 "{ y = ++x; ++a[i]; --a[0]; x = ++x < 3; y = --(y); ++5; } "
                 "return \"\" + x + y + a[0] + a[1]; }"},
        FormCase{"PreIncrementOnUndeclaredWord",
                 "int main() { int i; int r; for (i = 0; i < 2; i++) { r = ++q; } return r; }"},
        FormCase{"NegateNotComplement",
                 "int main() { int i; float t; int x = 6; for (i = 0; i < 3; i++) { t = t + -x + "
                 "!x + ~x + !0 + ~i + -(x - i) + - 2.5 + !\"\" + !'a'; } return t; }"},
        FormCase{"ConditionalEvaluatesBothBranches",
                 "int main() { int i; int a; int b; int r; for (i = 0; i < 3; i++) { r = r + (i "
                 "== 1 ? a++ : b++); r = i ? 1 : 2 ? 3 : 4; } return \"\" + a + b + r; }"},
        FormCase{"ConditionalWithStringCondition",
                 "int main() { int i; string s; float r; for (i = 0; i < 3; i++) { r = r + (s ? "
                 "1 : 2); s = s + i; } return r; }"}),
    caseName);

// Binary operators by precedence level and grouping, mixed operand types, shifts, string
// comparisons, int overflow and division. It also covers statements that compute a subscripted
// expression without assigning it.
INSTANTIATE_TEST_SUITE_P(
    BinaryLevels, CompiledFormsCase,
    ::testing::Values(
        FormCase{"RightOperandTakesEverything",
                 "int main() { int i; float r; int a = 2; int b = 3; for (i = 0; i < 3; i++) "
                 "{ r = r + a + b < i * 4; r = r - a * b == 6 || 0; r = i << 1 + 1; } return r; }"},
        FormCase{"LogicalAndBitLevels",
                 "int main() { int i; string s; for (i = 0; i < 4; i++) { s = s + (i || 0) + (i "
                 "&& 1) + (i | 4) + (i ^ 3) + (i & 1) + (i != 2) + (i >= 2) + (i <= 1) + (i > "
                 "0) + (i < 3) + (i >> 1) + (i % 3) + \",\"; } return s; }"},
        FormCase{"AdditiveAndMultiplicativeGroupLeft",
                 "int main() { int i; float r; for (i = 1; i < 4; i++) { r = 100 - i - 2 + r / "
                 "i / 2 * 3 % 7; } return r; }"},
        FormCase{"MixedTypes",
                 "int main() { int i; int n = 7; char c = 'A'; double d = 1.25; float f = 2.5; "
                 "bigint b = 12345678901; string s = \"s\"; string t; for (i = 0; i < 2; i++) "
                 "{ t = t + (n + c) + (c * d) + (d - f) + (b * n) + (b + f) + (s + c) + (c + s) "
                 "+ (n << 2) + (c << 1) + (b >> 3) + (d * b) + (s + d) + \"|\"; } return t; }"},
        FormCase{"ShiftTakesTheLeftType",
                 "int main() { int i; char c = 'a'; bigint b = 3; string t; for (i = 0; i < 2; "
                 "i++) { t = t + (c << 1) + (b << 70) + (i << 3) + \"|\"; } return t; }"},
        FormCase{"StringComparisons",
                 "int main() { int i; string a = \"ab\"; string b = \"b\"; string t; for (i = 0; "
                 "i < 2; i++) { t = t + (a < b) + (a == b) + (a != b) + (a + b); a = b; } return "
                 "t; }"},
        FormCase{"IntOverflowAndDivision",
                 "int main() { int i; int a = 2147483647; int r; for (i = 0; i < 2; i++) { r = a "
                 "+ 1; r = a * 2; r /= 3; r %= 5; } return r; }"},
        FormCase{"StatementThatIsNoAssignmentReadsSubscriptsTwice",
                 "int main() { int a[8]; int i; int k; for (k = 0; k < 2; k++) { a[i++] + 1; } "
                 "return i; }"},
        FormCase{"PureSubscriptsInStatementNoAssignment",
                 "int main() { int a[3]; int i; int k; for (k = 0; k < 3; k++) { a[k] + 1; a[k] "
                 "< 2; } return k; }"}),
    caseName);

// Plain, compound and chained assignments to variables and elements, strings appended to
// themselves, and stores into undeclared names and into elements past an array's end.
INSTANTIATE_TEST_SUITE_P(
    Assignments, CompiledFormsCase,
    ::testing::Values(
        FormCase{"PlainAndCompoundOnVariables",
                 "int main() { int i; int n = 1; float f = 1; char c = 'a'; double d = 2; bigint "
                 "b = 5; for (i = 0; i < 3; i++) { n += 2; n *= 3; n -= 1; n /= 2; n %= 100; f "
                 "/= 3; c += 1; d *= 1.5; b *= b; n = f = 2.5; } return \"\" + n + f + c + d + b; "
                 "}"},
        FormCase{"CompoundOnElements",
                 "int main() { int a[3]; string s[2]; int i; for (i = 0; i < 3; i++) { a[i] += i "
                 "+ 1; a[i % 2] *= 2; s[i % 2] += i; s[1] = s[1] + s[0]; } return \"\" + a[0] + "
                 "a[1] + a[2] + s[0] + s[1]; }"},
        FormCase{"StringAppendsToItself",
                 "int main() { int i; string s = \"a\"; string t; char c = 'z'; for (i = 0; i < "
                 "3; i++) { s = s + i; s = s + s; s = s + c; s = s + 1.5; t = t + s; s += t; "
                 "t = \"\"; } return s; }"},
        FormCase{"AppendToItselfOnNonStrings",
                 "int main() { int i; int n = 1; float f; char c = 'a'; for (i = 0; i < 3; i++) "
                 "{ n = n + n; f = f + i; c = c + 1; n = n + 1 * 2; } return \"\" + n + f + c; }"},
        FormCase{"AppendLongerRightSide",
                 "int main() { int i; string s = \"x\"; for (i = 0; i < 3; i++) { s = s + i + "
                 "\"-\"; s = s + (i); s = s + i * 2; } return s; }"},
        FormCase{"AssignmentToUndeclaredIsIgnored",
                 "int main() { int i; int a[2]; for (i = 0; i < 3; i++) { y = i; a[i] = 5; zz = "
                 "zz2 = 3; } return a[1]; }"},
        FormCase{"ChainedAssignmentConverts",
                 "int main() { int i; int n; float f; string s; char c; for (i = 0; i < 2; i++) "
                 "{ s = n = f = 7.75; c = n = 66; } return \"\" + s + n + f + c; }"},
        FormCase{"CompoundOnUndeclaredVariable",
                 "int main() { int i; for (i = 0; i < 3; i++) { if (i == 2) { q += 1; } } return "
                 "1; }"},
        FormCase{"CompoundOnUndeclaredElement",
                 "int main() { int a[2]; int i; for (i = 0; i < 3; i++) { a[i] += 1; } return "
                 "1; }"},
        FormCase{"CompoundStringMinus",
                 "int main() { int i; string s = \"5\"; for (i = 0; i < 2; i++) { s -= 1; } "
                 "return s; }"}),
    caseName);

// Empty subscripts (a[]) on whole arrays. Rows of two-dimensional arrays take scalars, rows, and
// the results of calls and built-ins. Elements and rows are returned from functions, some with
// subscripts that change a variable.
INSTANTIATE_TEST_SUITE_P(
    WholeArrays, CompiledFormsCase,
    ::testing::Values(
        FormCase{"FillAndCopyWithEmptySubscripts",
                 "int main() { int a[3]; int b[3]; int i; float t; for (i = 0; i < 3; i++) { "
                 "a[] = i; b[] = a[]; a[i] = 9; t = t * 10 + b[0] + a[i]; } return t; }"},
        FormCase{"RowTakesAMatrixResult",
                 "int main() { int a[4]; int b[4]; float c[3][4]; int i; float t; for (i = 0; "
                 "i < 4; i++) { a[i] = i + 1; b[i] = 10 * (i + 1); } for (i = 0; i < 3; i++) { "
                 "c[i] = matrix_add(2, 2, a[], b[]); a[0] = a[0] + c[i][3]; t = t + "
                 "matrix_sub(2, 2, a[], b[]) + c[i][0]; matrix_mul(2, 2, a[], 2, 2, b[]); } "
                 "return t * 1000 + c[2][0]; }"},
        FormCase{"FillThroughARow",
                 "int main() { int m[3][2]; int i; float t; for (i = 0; i < 3; i++) { m[i] = i + "
                 "1; } for (i = 0; i < 3; i++) { t = t * 10 + m[i][0] + m[i][1]; } return t; }"},
        FormCase{"CopyRowToRow",
                 "int main() { int m[3][2]; int n[3][2]; int i; m[0][0] = 4; m[0][1] = 5; for (i "
                 "= 1; i < 3; i++) { m[i] = m[i - 1]; n[i] = m[0]; } return m[2][1] * 10 + "
                 "n[2][0]; }"},
        FormCase{"CopyElementToElement",
                 "int main() { int a[3]; int b[3]; int i; for (i = 0; i < 3; i++) { a[i] = i + "
                 "7; b[i] = a[i]; } return b[2]; }"},
        FormCase{"CopyWholeArray",
                 "int main() { int a[3]; int b[3]; int i; for (i = 0; i < 3; i++) { a[i] = i; "
                 "b[] = a[]; } return b[2]; }"},
        FormCase{"RowTakesACallResult",
                 "int row(int k) { int r[2]; r[0] = k; r[1] = k * 2; return r[]; } int main() { "
                 "int m[3][2]; int i; for (i = 0; i < 3; i++) { m[i] = row(i + 1); } return "
                 "m[2][1] * 10 + m[1][0]; }"},
        FormCase{"ElementTakesACallResult",
                 "int one(int k) { return k + 1; } int main() { int a[3]; int i; for (i = 0; i < "
                 "3; i++) { a[i] = one(i); } return a[2]; }"},
        FormCase{"RowTakesABuiltinResult",
                 "int main() { int m[2][2]; int i; for (i = 0; i < 2; i++) { m[i] = sqrt(16 + "
                 "i); } return m[1][1]; }"},
        FormCase{"RowFromRowWithSideEffectSubscript",
                 "int main() { int m[3][2]; int n[3][2]; int i; int k; m[1][1] = 3; for (k = 0; "
                 "k < 2; k++) { n[k] = m[i++]; } return n[1][1] * 10 + i; }"},
        FormCase{"ArrayNamedByAScalarLater",
                 "int main() { int m[2][2]; int i; for (i = 0; i < 3; i++) { m[i] = 4; } return "
                 "m[1][1]; }"},
        FormCase{"ReturnedRowAndElement",
                 "int m[2][2]; int pick(int k) { return m[k]; } int main() { int r[2]; int i; "
                 "m[1][0] = 8; for (i = 0; i < 2; i++) { r[] = pick(1); } return r[0] + pick(0) "
                 "; }"},
        FormCase{"ReturnedElementWithSubscript",
                 "int a[3]; int at(int k) { int j; for (j = 0; j < 2; j++) { a[j] = j + 5; } "
                 "return a[k + 1]; } int main() { int i; float t; for (i = 0; i < 2; i++) { t = t "
                 "* 10 + at(i); } return t; }"},
        FormCase{"ReturnedElementWithSideEffectSubscript",
                 "int a[8]; int k; int at() { return a[k++]; } int main() { int i; float t; a[1] = "
                 "3; for (i = 0; i < 3; i++) { t = t * 10 + at(); } return t * 10 + k; }"},
        FormCase{"RowCopyFollowedByMore",
                 "int main() { int m[3][2]; int i; float t; m[0][1] = 2; for (i = 1; i < 3; i++) "
                 "{ t = t + (m[i] = m[0] + 1); t = t + (m[i] = m[0] * 3); } return t * 10 + "
                 "m[2][1]; }"},
        FormCase{"RowFromCallFollowedByMore",
                 "int row(int k) { int r[2]; r[1] = k; return r[]; } int main() { int m[3][2]; "
                 "int i; float t; for (i = 0; i < 3; i++) { t = t + (m[i] = row(i) + 5); } return "
                 "t * 10 + m[2][1]; }"},
        FormCase{"ReturnedWholeArray",
                 "int make() { int m[2][3]; int i; int j; for (i = 0; i < 2; i++) { for (j = 0; j "
                 "< 3; j++) { m[i][j] = i * 10 + j; } } return m[]; } int main() { int r[2][3]; "
                 "r[] = make(); return r[1][2] * 100 + r[0][1]; }"}),
    caseName);

// Statements that store into ints, comparisons of int operations and element rows take
// shortcuts; each case pairs them with values where the shortcut must give way.
INSTANTIATE_TEST_SUITE_P(
    Shortcuts, CompiledFormsCase,
    ::testing::Values(
        FormCase{"IntTargetsTakeEveryType",
                 "int main() { int i; int n; int a[3]; char c = 'x'; double d = -2.75; bigint b = "
                 "4294967301; float f = -3.5; string s = \"12\"; string t; for (i = 0; i < 3; "
                 "i++) { n = c; t = t + n; n = d; t = t + n; n = b; t = t + n; n = f * i; t = t + "
                 "n; n = s; t = t + n; n = i + 0.5; t = t + n; n = 2147483647 + i; t = t + n; "
                 "a[i] = f * i; a[0] = s; a[1] = b + i; a[2] = a[1] * 65536; t = t + a[0] + a[1] "
                 "+ a[2] + \",\"; } return t; }"},
        FormCase{"NonIntTargetsOfStatements",
                 "int main() { int i; float f; char c; double d; string s; float m[2][2]; for (i "
                 "= 0; i < 3; i++) { f = i / 3.0; c = 66 + i; d = i / 4; s = f; m[1][i % 2] = f + "
                 "m[1][0]; } return \"\" + f + c + d + s + m[1][0] + m[1][1]; }"},
        FormCase{"IntStoreWithDivisionByZero",
                 "int main() { int i; int n = 5; int a[3]; for (i = 0; i < 3; i++) { a[i] = 4 / "
                 "(2 - i); n = a[i] % (1 - i); } return n; }"},
        FormCase{"IntStoreWithUndeclaredRightSide",
                 "int main() { int i; int n; for (i = 0; i < 3; i++) { if (i == 2) { n = q + 1; "
                 "} n = i; } return n; }"},
        FormCase{"CompoundOnIntsWithOtherTypes",
                 "int main() { int i; int n = 1; int a[2]; char c = 'a'; float f = 0.5; string t; "
                 "for (i = 0; i < 4; i++) { n += c; n -= i; n *= 70000; n += f; a[i % 2] += n; "
                 "n %= 1000; n <<= 1; n >>= i; t = t + n + \",\"; } return t + a[0] + a[1]; }"},
        FormCase{"CompoundWithDivisionByZero",
                 "int main() { int i; int n = 100; for (i = 3; i > -2; i--) { n /= i; } return "
                 "n; }"},
        FormCase{"PostIncrementStatementsOnOtherTypes",
                 "int main() { int i; char c = 'a'; float f = 0.5; double d = 1; bigint b = 1; "
                 "string s = \"s\"; for (i = 0; i < 3; i++) { c++; f++; d--; b++; s++; } return "
                 "\"\" + c + f + d + b + s; }"},
        FormCase{"ComparisonsOfIntOperations",
                 "int main() { int i; int n = 2147483647; int k = 3; string t; for (i = -1; i < "
                 "4; i++) { t = t + (i < k - 1) + (i <= k / 2) + (i == k % 2) + (n + i < 0) + (i "
                 "> n * 2) + (i != k << 1) + (i >= k & 1) + (k - i == i + 1); if (i < k - 1) { t "
                 "= t + \"a\"; } while (k < i + 2) { k++; } } return t + k; }"},
        FormCase{"ComparisonsThatMustGiveWay",
                 "int main() { int i; char c = 'a'; float f = 2.5; string s = \"b\"; string t; "
                 "for (i = 0; i < 3; i++) { if (c < c + i) { t = t + \"c\"; } if (i < f - 1) { "
                 "t = t + \"f\"; } if (s < s + i) { t = t + \"s\"; } if (i < 7 / 2) { t = t + "
                 "\"d\"; } if (i && i - 1) { t = t + \"l\"; } } return t; }"},
        FormCase{"ComparisonWithDivisionByZero",
                 "int main() { int i; int n; for (i = 2; i > -1; i--) { if (n < 6 / i) { n++; } } "
                 "return n; }"},
        FormCase{"ElementRowsAfterScalarAndElementDeclarations",
                 "int a[3]; int main() { int i; string t; a[0] = 1; a[1] = 2; for (i = 0; i < 3; "
                 "i++) { t = t + a[i % 2]; int k = i; t = t + a[1] + k; if (i == 1) { int a[3]; "
                 "a[1] = 9; } t = t + a[1] + \";\"; } return t; }"},
        FormCase{"RowsOfTwoDimensionalArraysAcrossCalls",
                 "int m[3][3]; int f(int k) { int i; float t; for (i = 0; i < 3; i++) { t = t * "
                 "10 + m[k][i]; } return t; } int g() { int m[3][3]; int i; for (i = 0; i < 3; "
                 "i++) { m[1][i] = 7; } return f(1) + m[1][2]; } int main() { int i; int j; for (i "
                 "= 0; i < 3; i++) { for (j = 0; j < 3; j++) { m[i][j] = i * 3 + j; } } return "
                 "\"\" + f(1) + \",\" + g() + \",\" + f(2) + f(0); }"},
        FormCase{"IntSumsOfIntOperations",
                 "int main() { int i; int s = 2147483000; int n; char c = 'a'; float f = 7.5; "
                 "string t; for (i = 0; i < 4; i++) { s = s + i * 300; n = n - i % 3; n = n + i / "
                 "2; n = n + f % 2; n = n - (i < 2); n = n + i << 2; c = c + i % 3; t = t + s + "
                 "\",\" + n + c + \";\"; } return t; }"},
        FormCase{"IntSumWithDivisionByZero",
                 "int main() { int i; int s; for (i = 3; i > -2; i--) { s = s + 12 % i; } return "
                 "s; }"},
        FormCase{"SubscriptsOfVariablesAndConstants",
                 "int main() { int a[5]; int i; float f = 1.5; char c = 1; string t; for (i = 0; "
                 "i < 3; i++) { a[i + 1] = a[i] + 2; a[f + 1] = a[c + 1] + a[f - 1]; a[i - 0] += "
                 "a[2 + i]; t = t + a[i] + a[i + 1] + \",\"; f = f + 0.5; } return t; }"},
        FormCase{"SubscriptThatWrapsAround",
                 "int main() { int a[3]; int i = 2147483645; int k; string t; for (k = 0; k < 3; "
                 "k++) { i++; t = t + a[i - 2147483646]; if (k == 1) { t = t + a[i + 1]; } } "
                 "return t; }"},
        FormCase{"TwoDimensionalReadsWritesAndUpdates",
                 "int main() { int m[3][3]; float f[2][2]; int i; int j; string t; for (i = 0; i "
                 "< 3; i++) { for (j = 0; j < 3; j++) { m[i][j] = i * 3 + j; m[i][j]++; m[j][i] "
                 "+= m[i][j]; f[i % 2][j % 2] = f[i % 2][j % 2] + m[i][j] / 2.0; } t = t + m[i][0] "
                 "+ m[i][2] + \",\"; } return t + f[1][1]; }"},
        FormCase{"TwoDimensionalPastTheEdge",
                 "int main() { int m[2][2]; int i; int j; float t; for (i = 0; i < 3; i++) { for "
                 "(j = 0; j < 2; j++) { t = t + m[i][j]; } } return t; }"},
        FormCase{"TwoDimensionalNegativeFirstSubscript",
                 "int main() { int m[2][2]; int i; float t; for (i = 1; i > -2; i--) { t = t + "
                 "m[i][1]; } return t; }"},
        FormCase{"TwoDimensionalNegativeLastSubscript",
                 "int main() { int m[2][2]; int i; float t; for (i = 1; i > -2; i--) { t = t + "
                 "m[1][i]; } return t; }"},
        FormCase{"WholeArraysOfDifferentShapes",
                 "int main() { int a[4]; int b[2]; float m[2][3]; float n[3][2]; int i; float t; "
                 "for (i = 0; i < 4; i++) { a[i] = i + 1; } for (i = 0; i < 2; i++) { b[] = a[]; "
                 "m[] = 2.5; m[1] = a[]; n[] = m[]; n[2] = b[]; t = t + b[1] + m[0][2] + m[1][2] + "
                 "n[1][1] + n[2][0]; a[] = b[]; } return t; }"}),
    caseName);

// Double assignments and conditions of pure operands take the float arithmetic's value
// through an enclosure of it, and give way to the decimals where it cannot tell.
INSTANTIATE_TEST_SUITE_P(
    Doubles, CompiledFormsCase,
    ::testing::Values(
        FormCase{"SeriesWithQuotientsOfWholes",
                 "double main() { double s = 0; double k; for (k = 1; k <= 300; k++) { s = s + 1 "
                 "/ (k * k) - s / (k + 7); } return s; }"},
        FormCase{"DoublesWithFloatsCharsAndInts",
                 "double main() { double d = 0.1; float f = 1.5; char c = 'b'; int i; for (i = 0; "
                 "i < 60; i++) { d = d * 1.0001 + f / (i + 3) - i % 7; if ((d * 3) > (i / 7)) { "
                 "d = -d / 3 + 0.3; } d = d + c / 7 - -c; f = f + d; } return d + f; }"},
        FormCase{"ComparisonsAndRemaindersOfDoubles",
                 "int main() { double n; int steps = 0; float f = 27; for (n = 27; n != 1; "
                 "steps++) { if ((n % 2) == 0) { n = n / 2; } else { n = n * 3 + 1; } if ((n / 3) "
                 "< (f % 5) + 0.5) { f = f + 1; } } return steps * 1000 + f; }"},
        FormCase{"TiesAndTinyAndHugeDoubles",
                 "double main() { double t = 0.000000000000000000001; double h = 9007199254740992; "
                 "double u; int i; for (i = 0; i < 40; i++) { u = h + 1; t = t * 3 + u / 7; h = h "
                 "* 2 + 1; if ((t * 0.0000001) == (t / 10000000)) { t = t + 1; } } return t + h; "
                 "}"},
        FormCase{"DoublesPastTheirRange",
                 "double main() { double h = 10; int i; for (i = 0; i < 20; i++) { h = h * h * "
                 "h; } return h; }"},
        FormCase{"DoubleDivisionByZero",
                 "double main() { double d = 1; int i; for (i = 3; i > -2; i--) { d = d + 1 / "
                 "(i * 0.5); } return d; }"},
        FormCase{"BigIntsAndWholeFloatsStoredInPlace",
                 "string main() { bigint n; bigint s = 1; float f = 7; int i; string t; for (i = "
                 "0; i < 90; i++) { n = i; s = s * 3 + n; if ((s % 2) == 0) { s = s / 2; } f = f "
                 "* 3 - i; if (f % 4 > 1) { f = f / 4; } n = s - 5; t = t + (s > f) + (n != i); } "
                 "return t + \",\" + s + \",\" + f + \",\" + n; }"},
        FormCase{"BigIntsBelowZeroAndPastTheirRange",
                 "string main() { bigint b = 3; bigint c; int k = -2; float f = -7.5; string t; "
                 "int i; for (i = 0; i < 4; i++) { c = k; t = t + c + \",\"; c = b - 5; t = t + c "
                 "+ \",\"; c = f; t = t + c + \",\"; c = b * 340282366920938463463374607431768211"
                 "456 + i; t = t + c + \",\"; c = -b + i; t = t + c + (k < b) + (b < k) + \";\"; } "
                 "return t; }"},
        FormCase{"WholeFloatsPastSixtyFourBits",
                 "float main() { float f = 3; float g; int i; for (i = 0; i < 100; i++) { f = f * "
                 "f % 1000000000000000000000000000000000000007 + i; g = f / 7 - f % 7 / 7; if "
                 "((g * 7) != (f - f % 7)) { return -1; } } return f + g; }"},
        FormCase{"WholeFloatsAndBigIntsAtTheEdgesOfSixtyTwoBits",
                 "string main() { float f = 1; float g; bigint b = 5; int k = -2147483647; int "
                 "i; string t; for (i = 0; i < 70; i++) { f = f * 2 + 1; g = -f % 8 - f / 4; if "
                 "((g % 2) == 0) { g = g / 2; } else { g = g * 3 - 1; } t = t + (f % 16) + (-f % "
                 "-4) + (g < f) + (f != g) + (g % -8) + \",\"; b = b * 2 + i % 3; if ((b - 7) > "
                 "(k - 1)) { t = t + \"+\"; } if (b > k) { t = t + \"<\"; } g = k - 1; t = t + "
                 "g; g = k * 3 / -1; t = t + g; g = i * 100000 * 100000; t = t + g + \";\"; } "
                 "return t + f + \",\" + g + \",\" + b; }"},
        FormCase{"BigIntsWrappingBelowZeroInWholeForms",
                 "string main() { bigint b = 12; bigint c; int i; string t; for (i = 0; i < 6; "
                 "i++) { b = b - 5; c = b % 4 + b / 3; t = t + b + \",\" + c + (b != 2) + (c == "
                 "-1) + \";\"; if (i == 3) { b = i - 7; } } return t; }"},
        FormCase{"FloatsTurningWholeAndBackAcrossManyRounds",
                 "string main() { float f = 1; float h = 0.5; int i; string t; for (i = 0; i < "
                 "600; i++) { f = f + h; if ((f % 3) == 1) { t = t + i + \",\"; } if (i % 200 == "
                 "7) { h = 1.5 - h; } } return t + f; }"},
        FormCase{"WholeFormsRaisingErrors",
                 "float main() { float f = 12; bigint b = 9; int i; for (i = 2; i > -2; i--) { "
                 "b = b * 3 + b / (i + 1); f = f * 3 + f % i; } return f + b; }"},
        FormCase{"WholeFormsReadingAnUndeclaredName",
                 "float main() { float f = 12; int i; for (i = 0; i < 3; i++) { f = f * 3 + 1; if "
                 "((f % 2) == i) { f = f / 2 + q; } } return f; }"},
        FormCase{"DoublesFromUndeclaredAndWrongElements",
                 "double main() { double d; double a[3]; int i; for (i = 0; i < 5; i++) { d = d "
                 "+ a[i] / 3; if (i == 3) { d = q / 2; } } return d; }"}),
    caseName);

// Calls of user functions: recursion with local arrays, array parameters and their lengths, void
// functions and functions that return no value, odd argument lists, a function defined after its
// use, and recursion with no end.
INSTANTIATE_TEST_SUITE_P(
    Calls, CompiledFormsCase,
    ::testing::Values(
        FormCase{"RecursionWithLocalArraysInLoops",
                 "int walk(int n) { int a[3]; int i; float t; for (i = 0; i < 3; i++) { a[i] = "
                 "n * 10 + i; if (n > 0 && i == 1) { t = t + walk(n - 1); } t = t + a[i]; } "
                 "return t; } int main() { int k; float r; for (k = 0; k < 3; k++) { r = r * "
                 "1000 + walk(k); } return r; }"},
        FormCase{"ReturnedRowInExpression",
                 "int m[2][2]; int row() { return m[1]; } int main() { int r[2]; int i; float "
                 "t; m[1][1] = 7; for (i = 0; i < 2; i++) { t = t + row(); r[] = row(); } "
                 "return t * 10 + r[1]; }"},
        FormCase{"TwoDimensionalArrayParameter",
                 "int sum(int v[][]) { int i; int j; int s; for (i = 0; i < v.length; i++) { "
                 "for (j = 0; j < v[i].length; j++) { s += v[i][j]; } } return s; } int main() "
                 "{ int m[2][3]; int i; float t; for (i = 0; i < 3; i++) { m[1][i] = i + 1; "
                 "m[0] = i; t = t * 100 + sum(m[]); } return t; }"},
        FormCase{"VoidFunctionLeavingAValue",
                 "void f() { return 5; } int g() { } int main() { int i; string t; while (i++ "
                 "< 2) { f(); t = t + g() + \",\" + f() + g() + \";\"; } return t; }"},
        FormCase{"PlainArguments",
                 "float add(int a, float b, string s) { return s + a + b; } int main() { int i; "
                 "string t; for (i = 0; i < 3; i++) { t = t + add(i, i / 2, \"<\") + add(i,, 1 "
                 "2 \"s\"); } return t; }"},
        FormCase{
            "ElementArguments",
            "int twice(int v) { return v * 2; } int main() { int a[3]; int m[2][2]; int i; "
            "float t; for (i = 0; i < 2; i++) { a[i] = i + 1; m[i][i] = 5; t = t + twice(a[i]) "
            "+ twice(m[i][i]) + twice(a[i + 1]); } return t; }"},
        FormCase{"RowArgumentPassesTheLayout",
                 "int sum(int v[]) { int i; int s; for (i = 0; i < v.length; i++) { s += v[i]; } "
                 "return s; } int main() { int m[2][3]; int i; float t; m[1][2] = 4; m[0][0] = 1; "
                 "for (i = 0; i < 2; i++) { t = t * 10 + sum(m[i]); } return t; }"},
        FormCase{"WholeArrayArgument",
                 "int sum(int v[]) { int i; int s; for (i = 0; i < v.length; i++) { s += v[i]; } "
                 "return s; } int main() { int a[3]; int i; float t; for (i = 0; i < 3; i++) { "
                 "a[i] = i; t = t + sum(a[]); } return t; }"},
        FormCase{"ElementArgumentWithSideEffect",
                 "int id(int v) { return v; } int main() { int a[4]; int i; int k; float t; a[1] "
                 "= 5; for (k = 0; k < 3; k++) { t = t + id(a[i++]) + id(a[i] + 1); } return t * "
                 "10 + i; }"},
        FormCase{"UndeclaredElementArgument",
                 "int id(int v) { return v; } int main() { int a[2]; int i; for (i = 0; i < 3; "
                 "i++) { id(a[i]); } return 1; }"},
        FormCase{"VoidFunctions",
                 "int g; void bump(int k) { g = g + k; return; } void none() { } int main() { int "
                 "i; float t; for (i = 0; i < 3; i++) { bump(i); t = t + bump(1) + none(); } "
                 "return t * 100 + g; }"},
        FormCase{"Recursion",
                 "int fib(int n) { if (n < 2) { return n; } return fib(n - 1) + fib(n - 2); } int "
                 "factorial(int n) { if (n < 2) { return 1; } return n * factorial(n - 1); } int "
                 "main() { return fib(12) + factorial(8); }"},
        FormCase{"CallStatementWithTrailingTokens",
                 "int one() { return 1; } int main() { int i; for (i = 0; i < 2; i++) { one() + "
                 "2; one() one(); } return i; }"},
        FormCase{"NoReturnValue",
                 "int f(int k) { if (k) { return k; } } int main() { int i; string t; for (i = 0; "
                 "i < 3; i++) { t = t + f(i) + \",\"; } return t; }"},
        FormCase{"RunawayRecursion",
                 "int f(int n) { return f(n + 1); } int main() { return f(0); }"},
        FormCase{"FunctionDefinedAfterUse",
                 "int main() { int i; float t; for (i = 0; i < 3; i++) { t = t + later(i); } "
                 "return t; } int later(int k) { return k * k; }"}),
    caseName);

// Calls of functions of scalar parameters bind their arguments from the call's own frame
// once the function was met; the first call of each loop binds through the argument stack.
INSTANTIATE_TEST_SUITE_P(
    PlainCalls, CompiledFormsCase,
    ::testing::Values(
        // Branches that only return a value: the value, an error raised in it (reported at
        // the return), and recursion running out of stack through them.
        FormCase{"BranchesThatOnlyReturn",
                 "int f(int n) { if (n < 2) { return n; } else { return f(n - 1) + f(n - 2); } } "
                 "int g(int n) { if (n == 3) { return 10 / (n - 3); } return n; } int main() { "
                 "int i; int t; for (i = 0; i < 5; i++) { t = t * 10 + f(i) + g(i); } return t; }"},
        FormCase{"RecursionThroughReturningBranches",
                 "int f(int n) { if (n >= 0) { return f(n + 1) + 1; } return 0; } int main() { "
                 "return f(0); }"},
        FormCase{"MissingAndExtraArguments",
                 "string f(int a, float b, string c) { return a + \":\" + b + \":\" + c; } int "
                 "main() { int i; string t; for (i = 0; i < 3; i++) { t = t + f(i) + f(i, 2.5, "
                 "\"x\", i * 2, \"y\") + \",\"; } return t; }"},
        FormCase{"ArgumentsConvertedToTheirParameters",
                 "string f(int a, char c, double d, bigint b, float x) { return a + \"|\" + c + "
                 "\"|\" + d + \"|\" + b + \"|\" + x; } int main() { int i; string t; for (i = "
                 "0; i < 3; i++) { t = t + f(7.9 + i, 66 + i, i / 3, 12345678901 * i, 2147483647 "
                 "+ i) + f(\"12\", \"A\", \"2.5\", 3.5, 'c') + f(4294967296 + i, 321, -i, "
                 "-7, 1500.25) + \",\"; } return t; }"},
        FormCase{"SameFunctionInsideItsArguments",
                 "int f(int a, int b) { int c = a * 10 + b; return c; } int main() { int i; float "
                 "t; for (i = 0; i < 3; i++) { t = t + f(i, f(2, f(3, i))) + f(f(i, 1), 5); } "
                 "return t; }"},
        FormCase{"MoreArgumentsThanAFrameHolds",
                 "int f(int a, int b, int c, int d, int e, int g, int h) { return a + b * 2 + c * "
                 "3 + d * 4 + e * 5 + g * 6 + h * 7; } int main() { int i; float t; for (i = 0; "
                 "i < 3; i++) { t = t + f(i, 1, 2, 3, 4, 5, 6) + f(i, 1, 2, 3, 4, 5) + f(1, 2, 3, "
                 "4, 5, 6, 7, i, i); } return t; }"},
        FormCase{"ErrorInALaterArgument",
                 "int f(int a, int b) { return a + b; } int main() { int i; for (i = 0; i < 3; "
                 "i++) { printf(\"%d,\", f(i, 1)); f(printf(\"a\"), 10 / (2 - i)); } return "
                 "i; }"},
        FormCase{"ErrorInTheBody",
                 "int f(int a, int b) { printf(\"%d,\", a); return b / a; } int main() { int i; "
                 "float t; for (i = 3; i >= 0; i--) { t = t + f(i, 6); } return t; }"},
        FormCase{"ParametersShadowGlobals",
                 "int a = 5; float b = 0.5; int g() { return a * 100 + b; } int f(int a, int b) "
                 "{ return a + b + g(); } int main() { int i; float t; for (i = 0; i < 3; i++) { "
                 "t = t + f(i, i * 2) + a + b; } return t; }"},
        FormCase{"RepeatedParameterName",
                 "int f(int a, int a) { return a; } int main() { int i; float t; for (i = 0; i < "
                 "3; i++) { t = t * 10 + f(i, i + 5) + f(i); } return t; }"},
        FormCase{"LocalsInBlocksAcrossDepths",
                 "int f(int n) { if (n > 0) { int k = n * 2; return k + f(n - 1); } return "
                 "0; } int main() { int i; float t; for (i = 0; i < 4; i++) { t = t * 7 + f(i); "
                 "} return t; }"},
        FormCase{"RunawayRecursionWithTwoArguments",
                 "int f(int n, string s) { return f(n + 1, s); } int main() { int i; for (i = 0; i "
                 "< 2; i++) { f(i, \"x\"); } return 1; }"},
        FormCase{"IntOperationsAsArguments",
                 "string f(float x, double d, string s, char c, int k) { return x + \"|\" + d + "
                 "\"|\" + s + \"|\" + c + \"|\" + k; } int main() { int i; int big = "
                 "2147483647; float h = 0.5; string t; for (i = 0; i < 3; i++) { t = t + f(i - 1, "
                 "i * 3, i < 2, 64 + i, big + i) + f(1 << i, i / 2, i % 2, i >> 1, i == 1) + f(h "
                 "- 1, big * i, h + i, i - h, big - h) + \",\"; } t = t + f(i % (i - 3)); return "
                 "t; }"},
        FormCase{"StringArguments",
                 "string f(string s, int n) { return s + n; } int main() { int i; string t; for "
                 "(i = 0; i < 4; i++) { t = f(t, i) + f(\"\", i); } return t; }"}),
    caseName);

// Arrays and initial values stand outside main: a declaration is still read from the text.
INSTANTIATE_TEST_SUITE_P(
    Builtins, FormsOnlyCase,
    ::testing::Values(
        FormCase{"PrintfFormats",
                 "int main() { int i; int x; x = 10; for (i = 0; i < 3; i++) { printf(\"%x %c "
                 "%s %f %d|\", x * i, 65 + i, \"s\" + i, i / 4.0, 'a'); x = x << 1; } "
                 "puts(\"end\"); return x; }"},
        FormCase{"InExpressions",
                 "int main() { int i; float t; for (i = 0; i < 3; i++) { t = t + sqrt(i * 4) + "
                 "pow(2, i) + fact(i + 1) + log10(100 * (i + 1)); } return t; }"},
        FormCase{"AsStatementsAndOutput",
                 "int main() { int i; string s; s = \"ab\"; for (i = 0; i < 3; i++) { "
                 "printf(\"%d %s %c|\", i, s, 'a' + i); puts(s); strncat(s, \"xy\", i); } "
                 "return s; }"},
        FormCase{"ReadingTheirArguments",
                 "int main() { int i; string d; for (i = 0; i < 2; i++) { strcpy(d, \"k\" + i); "
                 "printf(\"%d\", strcmp(d, \"k1\")); } return toupper('a' + i); }"},
        FormCase{"InputAtItsEnd",
                 "int main() { int i; int c; int n; for (i = 0; i < 2; i++) { c = c + getchar(); "
                 "scanf(\"%d\", n); } return c * 10 + n; }"},
        FormCase{"WrongArguments",
                 "int main() { int i; for (i = 0; i < 3; i++) { if (i == 1) { printf(5); } } "
                 "return 1; }"},
        FormCase{"BuiltinInConditionAndSubscript",
                 "int a[5]; int main() { int i; for (i = 0; i < 3; i++) { if (sqrt(i)) { "
                 "a[sqrt(i * i)] = i; } } return a[2]; }"},
        FormCase{"ScanfAndPrintfInLoops",
                 "int main() { int i; int n; char c; string s; float f; for (i = 0; i < 3; i++) "
                 "{ scanf(\"%d %c %s %f %q\", n, c, s, f); printf(\"%d %%|\\t%s\\101\\n\", "
                 "n + i, s + i); printf(\"%d %d\", i); } return n; }"},
        FormCase{"StringBuiltinsInLoops",
                 "int main() { int i; string t; string r; string h; for (i = 0; i < 4; i++) { "
                 "strcpy(r, \"<\" + i); strncat(r, \"xyz\", i - 1); strncpy(h, r, 2); "
                 "strncat(t, h, -1); strncat(t, r, 9); t = t + strncmp(r, h, 2) + "
                 "strcmp(h, \"<\" + i); } return t; }"},
        FormCase{"CharacterBuiltins",
                 "int main() { int i; string t; for (i = 60; i < 70; i++) { t = t + tolower(i) + "
                 "toupper(i + 32) + isalpha(i) + isdigit(i - 12) + isalnum(i) + isascii(i * 3) "
                 "+ iscntrl(i - 60); } return t; }"},
        FormCase{"NestedBuiltinsAndCalls",
                 "float f(float x) { return sqrt(x) + pow(x, 2); } int main() { int i; float t; "
                 "for (i = 0; i < 3; i++) { t = t + f(sqrt(pow(2, i * 2))) + fact(sqrt(9)); } "
                 "return t + getpi() * 0 + gete() * 0; }"},
        FormCase{"ElementArguments",
                 "int a[4]; int main() { int i; float t; for (i = 0; i < 4; i++) { a[i] = i * i; "
                 "} for (i = 0; i < 4; i++) { t = t + sqrt(a[i]) + pow(a[i % 2], a[1]); } "
                 "return t; }"},
        // A call's site is still learning its list when the same call runs again inside
        // one of its arguments.
        FormCase{"SameCallInsideItsOwnArguments",
                 "float f(int n) { if (n == 0) { return 1; } printf(\"%d,%d|\", n, f(n - 1)); "
                 "return sqrt(f(n - 1) * 4) + pow(2, f(n - 1)); } int main() { return f(3); }"},
        // What they return is left on the value stack and dropped with the statement.
        FormCase{"MatrixBuiltinsInLoops",
                 "float a[4]; float b[4]; float m[2][2]; int main() { int i; int n; for (i = 0; i "
                 "< 4; i++) { a[i] = i + 1; b[i] = 10 * i; m[i / 2][i % 2] = i; } for (i = 0; i < "
                 "3; i++) { matrix_add(2, 2, a[], b[]); matrix_sub(1, 2, m[1][], m[0][]); n = n "
                 "+ matrix_mul(2, 2, a[], 2, 2, m[][]) + matrix_div(1, 1, a[i], 1, 1, b[]); } "
                 "return n; }"}),
    caseName);

// Each error of a built-in's argument list, raised by the compiled form at the moment the
// reading raises it: after the same output, reported at the same statement.
INSTANTIATE_TEST_SUITE_P(
    BuiltinErrors, FormsOnlyCase,
    ::testing::Values(
        FormCase{"MissingOpenParenInExpression",
                 "int main() { int i; float n; for (i = 0; i < 3; i++) { printf(\"%d,\", i); if "
                 "(i == 1) { n = n + getpi; } } return n; }"},
        FormCase{"MissingOpenParenAsStatement",
                 "int main() { int i; for (i = 0; i < 3; i++) { printf(\"%d,\", i); if (i == 1) "
                 "{ puts; } } return i; }"},
        FormCase{"MissingOpenParenBeforeAWord",
                 "int main() { int i; float n; for (i = 0; i < 3; i++) { if (i == 2) { n = sqrt "
                 "i; } } return n; }"},
        FormCase{"MissingComma",
                 "int main() { int i; float n; for (i = 0; i < 3; i++) { if (i == 1) { n = pow(2 "
                 "3); } } return n; }"},
        FormCase{"MissingCommaAfterPrintedValues",
                 "int main() { int i; for (i = 0; i < 3; i++) { printf(\"%d %d;\", i i); } "
                 "return i; }"},
        FormCase{"MissingCloseParen",
                 "int main() { int i; float n; for (i = 0; i < 3; i++) { if (i == 1) { n = "
                 "sqrt(4 5); } } return n; }"},
        FormCase{"MoreArgumentsThanConversions",
                 "int main() { int i; for (i = 0; i < 3; i++) { printf(\"%d|\", i, i); } return "
                 "i; }"},
        FormCase{"UnclosedList",
                 "int main() { int i; float n; for (i = 0; i < 3; i++) { if (i == 1) { n = n + "
                 "sqrt(4; } } return n; }"},
        FormCase{"UnclosedListAsStatement",
                 "int main() { int i; for (i = 0; i < 3; i++) { printf(\"%d,\", i); if (i == 2) "
                 "{ printf(\"x\"; } } return i; }"},
        FormCase{"BadArguments",
                 "int main() { int i; float n; for (i = 0; i < 4; i++) { if (i == 1) { n = "
                 "sqrt(\"a\"); } n = n + pow(2, ); } return n; }"},
        FormCase{"LeftOutArgument",
                 "int main() { int i; float n; for (i = 0; i < 3; i++) { if (i == 2) { n = pow(2, "
                 "); } n = n + sqrt(i); } return n; }"},
        FormCase{"DebugNamesItselfBare",
                 "int main() { int i; for (i = 0; i < 3; i++) { if (i == 1) { debug(5, 1); } } "
                 "return i; }"},
        FormCase{"DestinationNotAWord",
                 "int main() { int i; string s; for (i = 0; i < 3; i++) { strcpy(s, \"a\"); if "
                 "(i == 1) { strcpy(5, s); } } return s; }"},
        FormCase{"DestinationUndeclared",
                 "int main() { int i; string s; for (i = 0; i < 3; i++) { strcpy(s, \"a\" + i); "
                 "if (i == 1) { strncat(nope, s, 1); } } return s; }"},
        FormCase{"ScanfIntoTheWrongType",
                 "int main() { int i; string s; for (i = 0; i < 3; i++) { if (i == 1) { "
                 "scanf(\"%d\", s); } } return i; }"},
        FormCase{"NotAnArray",
                 "float a[4]; float b[4]; int main() { int i; float x; for (i = 0; i < 3; i++) { "
                 "matrix_add(2, 2, a[], b[]); if (i == 1) { matrix_add(2, 2, x, b[]); } } return "
                 "i; }"},
        FormCase{"ErrorInAnArgumentAfterOutput",
                 "int main() { int i; for (i = 0; i < 3; i++) { printf(\"%d %d|\", i, 6 / (1 - "
                 "i)); } return i; }"},
        FormCase{"SubscriptErrorsInAReference",
                 "float a[4]; float b[2][2]; int main() { int i; for (i = 1; i > -2; i--) { "
                 "matrix_add(1, 2, b[i][], a[]); } return i; }"},
        FormCase{"UnclosedSubscriptInAReference",
                 "float a[4]; int main() { int i; for (i = 0; i < 3; i++) { if (i == 1) { "
                 "matrix_add(1, 2, a[1, a[]); } } return i; }"}),
    caseName);

// A call that read its whole list once is handed its arguments by index; where a later run
// reads the list otherwise (fewer or more arguments, a refusal, a value changed on the way)
// it goes on from the list's text as the first run did.
INSTANTIATE_TEST_SUITE_P(
    FixedLists, FormsOnlyCase,
    ::testing::Values(
        FormCase{"FewerConversionsLater",
                 "int main() { int i; string f; f = \"%d %d|\"; for (i = 0; i < 3; i++) { "
                 "printf(f, i, i * 2); f = \"%d|\"; } return i; }"},
        FormCase{"MoreConversionsLater",
                 "int main() { int i; string f; f = \"%d|\"; for (i = 0; i < 3; i++) { "
                 "printf(f, i); f = \"%d %d|\"; } return i; }"},
        FormCase{"RefusedAfterRuns",
                 "int main() { int i; string s; string h; s = \"abc\"; for (i = 0; i < 4; i++) "
                 "{ strncpy(h, s, 2); strncat(h, s, i - 1); if (i == 2) { s = \"\"; } } "
                 "return h; }"},
        FormCase{"ArgumentChangesTheDestination",
                 "string s; string g(int i) { s = \"n\" + i; return \"xy\"; } int main() { int i; "
                 "for (i = 0; i < 3; i++) { strncat(s, g(i), 1 + i); strncat(s, s, -1); "
                 "strcpy(s, s + i); } return s; }"},
        FormCase{"ElementsAndExpressions",
                 "string d[3]; int main() { int i; string t; for (i = 0; i < 6; i++) { "
                 "strcpy(d[i % 3], \"v\" + i); strncat(d[i % 3], d[(i + 1) % 3], (i % 2) * 2 "
                 "- 1); strncpy(t, d[i % 3], i); t = t + strncmp(t, d[0], i); } return t + "
                 "d[0] + d[1] + d[2]; }"},
        FormCase{"CountsOfEveryType",
                 "int c[3]; int main() { int i; double d; char ch; bigint b; string s; string h; "
                 "s = \"abcdefgh\"; d = 2.7; ch = 3; b = 4; for (i = 0; i < 4; i++) { c[i % 3] = "
                 "i - 1; strncpy(h, s, d); strncat(h, s, ch); strncat(h, s, c[i % 3]); "
                 "strncat(h, s, b); strncpy(s, h, 6 + i); } return h + s; }"},
        // A list whose arguments were read at once gives way to the reading piece by piece
        // when one of them is no longer of the kind read at once.
        FormCase{"ArgumentRedeclaredAfterRuns",
                 "string s = \"ab\"; int main() { int i; string h; for (i = 0; i < 4; i++) { "
                 "strncat(h, s, 1); strcpy(h, s); strncpy(h, s, 1); if (i == 1) { int s; s = "
                 "7; } } return h; }"},
        FormCase{"CountRedeclaredAfterRuns",
                 "int n = 1; int main() { int i; string h; for (i = 0; i < 4; i++) { "
                 "strncat(h, \"xyz\", n); strncpy(h, \"abc\", n); if (i == 1) { string n; n = "
                 "\"2\"; } } return h; }"},
        FormCase{"DestinationRedeclaredAfterRuns",
                 "string h; int main() { int i; for (i = 0; i < 4; i++) { strncat(h, \"xy\", "
                 "-1); strcpy(h, \"ab\"); if (i == 1) { int h; } } return h; }"},
        FormCase{"CountsBeyondInt",
                 "int main() { int i; int n; string h; for (i = 0; i < 3; i++) { strncpy(h, "
                 "\"abcdef\", 1000000000000); strncat(h, \"xyz\", 4294967298); strncat(h, "
                 "\"q\", 2.5); strcpy(n, \"12\"); } return h + n; }"},
        FormCase{"RecursionReadingAtOnce",
                 "string g; int f(int n) { strncat(g, \"x\", 1); strcpy(g, g); return f(n + 1); "
                 "} int main() { return f(0); }"},
        FormCase{"CopiedInPlace",
                 "int main() { int i; int n; string s; string h; string t; s = "
                 "\"abcdefghijklmnopqrstuvwxyz\"; for (i = 0; i < 5; i++) { strncpy(h, s, 2 + i); "
                 "strncpy(h, s, 20); strncpy(h, s, 20); strncpy(h, h, 3); t = h; strncpy(h, s, "
                 "1); strncpy(n, s, 2); strncpy(h, s, i - 1); t = t + strncpy(h, s, 4) + h; } "
                 "return t + h + n; }"},
        FormCase{"AppendedToItself",
                 "int main() { int i; string s; string c; c = \"ab\"; s = \"-\"; for (i = 0; i < "
                 "4; i++) { s = s + c; s = s + s; s = s + \"x\"; s = s + i; c = s; } return "
                 "s; }"}),
    caseName);

// Declarations inside loops and shadowing, if/else, while and for with empty parts, break and
// continue in nested loops, break outside any loop, inner braces that only group, and stray tokens
// between statements.
INSTANTIATE_TEST_SUITE_P(
    Statements, CompiledFormsCase,
    ::testing::Values(
        FormCase{"LocalDeclaredLaterShadowsGlobal",
                 "int g = 5; int main() { int i; string t; for (i = 0; i < 3; i++) { t = t + g "
                 "+ \",\"; int g = 10 + i; t = t + g + \";\"; } return t; }"},
        FormCase{"LocalArrayDeclaredLaterShadowsGlobalElements",
                 "int g[3]; int main() { int i; string t; g[1] = 7; for (i = 0; i < 3; i++) { "
                 "t = t + g[1] + \",\"; int g[3]; g[1] = 20 + i; t = t + g[1] + \";\"; } "
                 "return t; }"},
        FormCase{"ElementsOfEachRecursiveCall",
                 "int f(int n) { int a[2]; int i; a[0] = n; for (i = 0; i < 2; i++) { if (n > 0) "
                 "{ a[1] = a[1] + f(n - 1); } } return a[0] + a[1]; } int main() { return f(4); }"},
        FormCase{"LengthsOfArraysAndRows",
                 "int main() { int m[2][3]; int i; int j; string t; for (i = 0; i < m.length; "
                 "i++) { for (j = 0; j < m[i].length; j++) { m[i][j] = i + j; t = t + "
                 "m[i].length + m.length; } } return t; }"},
        FormCase{"DeclarationsInsideLoops",
                 "int main() { int i; float t; for (i = 0; i < 3; i++) { int k = i * 2; float "
                 "h; h = h + k; string s = \"v\" + i; int a[2]; a[1] = a[1] + i; t = t + h + "
                 "a[1]; } return t; }"},
        FormCase{"PlainDeclarationListsOfEveryType",
                 "int g = 5; string f(int n) { int i, j; string s; float x; char c; double d; "
                 "bigint b; g = g + i + j + n; s = s + n; return s + x + c + d + b + g; } int "
                 "main() { int k; string t; for (k = 0; k < 3; k++) { int g, e; int h; g = g + "
                 "k; t = t + f(k) + g + h + e + \",\"; h = 4; } return t + g; }"},
        FormCase{"DeclarationOfABuiltinsName",
                 "int main() { int k; for (k = 0; k < 3; k++) { int g, sqrt; } return 1; }"},
        FormCase{"IfElse",
                 "int main() { int i; string t; for (i = 0; i < 4; i++) { if (i % 2) { t = t + "
                 "\"o\"; } else { t = t + \"e\"; } if (i == 3) { t = t + \"!\"; } } return t; }"},
        FormCase{"WhileConditionEndsAtTheFirstParenthesis",
                 "int main() { int i; int n; while (i < 3) { i++; n = n + i; } while (n > 0) { n "
                 "= n - 4; } return n * 10 + i; }"},
        FormCase{"ForWithEmptyParts",
                 "int main() { int i; int n; for (; i < 3; i++) { n++; } for (i = 0;; i++) { n++; "
                 "} for (i = 0; i < 2; n++) { i++; } return n * 10 + i; }"},
        FormCase{"BreakContinueInNestedLoops",
                 "int main() { int i; int j; string t; for (i = 0; i < 4; i++) { if (i == 1) { "
                 "continue; } for (j = 0; j < 4; j++) { if (j == 2) { break; } t = t + i + j + "
                 "\",\"; } if (i == 3) { break; } } return t; }"},
        FormCase{"ReturnInsideNestedLoops",
                 "int find(int k) { int i; int j; for (i = 0; i < 5; i++) { j = 0; while (j < 5) "
                 "{ if (i * j == k) { return i * 10 + j; } j++; } } return -1; } int main() { "
                 "int i; float t; for (i = 0; i < 3; i++) { t = t * 100 + find(i + 5); } return t; "
                 "}"},
        FormCase{"BreakOutsideLoopEndsTheFunction",
                 "int f() { int i; i = 4; break; i = 5; return i; } int main() { int i; string "
                 "t; for (i = 0; i < 2; i++) { t = t + f(); } return t; }"},
        FormCase{"InnerBracesOnlyGroup",
                 "int main() { int i; int n; for (i = 0; i < 3; i++) { { n++; { n = n + 2; } } } "
                 "return n; }"},
        FormCase{"StrayTokensArePassedOver",
                 "int main() { int i; int n; for (i = 0; i < 3; i++) { 5; ; \"x\"; - n; + 2; n++; "
                 ") ] , ? : ; n = n + 1; } return n; }"},
        FormCase{"ContinueRunsTheStep",
                 "int main() { int i; int n; for (i = 0; i < 6; i++) { if (i % 2) { continue; } "
                 "n = n + i; } return n; }"}),
    caseName);

// Error paths, most reached only on a later loop round, after the loop body has already run once.
// They include bad syntax, undeclared names and elements, negative subscripts, division by zero,
// wrong types, bodies without braces and unclosed blocks.
INSTANTIATE_TEST_SUITE_P(
    Errors, CompiledFormsCase,
    ::testing::Values(
        // The reading evaluator passes over a body by counting braces, also those of a
        // following loop header it jumped over when running the body.
        FormCase{"BraceInLoopHeaderAfterLoop",
                 "int main() { int i; int j; string t; for (i = 0; i < 3; i++) { for (j = 0; j "
                 "< 3; j++ { if (j == 1) { break; } t = t + j; } } return t; }"},
        FormCase{"BraceInWhileConditionInsideIf",
                 "int main() { int i; int n; for (i = 0; i < 3; i++) { if (i == 1) { while (n < "
                 "2 { if (n) { n++; } n++; } } else { n = n + 10; } } return n; }"},
        FormCase{"SubscriptOnAString",
                 "int main() { int i; string s = \"ab\"; string t; for (i = 0; i < 3; i++) { t "
                 "= t + s[0] + \",\"; } return t; }"},
        FormCase{"StrcpyIntoAnElement",
                 "int main() { string d[3]; int i; string t; for (i = 0; i < 3; i++) { "
                 "strcpy(d[i], \"v\" + i); strncat(d[i], \"xyz\", i); t = t + d[i] + "
                 "strlen(d[i]); } return t; }"},
        FormCase{"UndeclaredVariableOnSecondRound",
                 "int main() { int i; int n; for (i = 0; i < 3; i++) { if (i == 1) { n = n + "
                 "nope; } } return n; }"},
        FormCase{"UndeclaredElement",
                 "int main() { int a[2]; int i; float t; for (i = 0; i < 3; i++) { t = t + a[i]; "
                 "} return t; }"},
        FormCase{"UndeclaredElement2D",
                 "int main() { int m[2][2]; int i; float t; for (i = 0; i < 3; i++) { t = t + "
                 "m[1][i]; } return t; }"},
        FormCase{"NegativeSubscript",
                 "int main() { int a[2]; int i; float t; for (i = 1; i > -2; i--) { t = t + a[i]; "
                 "} return t; }"},
        FormCase{"NegativeSubscriptInTarget",
                 "int main() { int a[2]; int i; for (i = 1; i > -2; i--) { a[i] = 1; } return "
                 "1; }"},
        FormCase{"DivisionByZero",
                 "int main() { int i; float t; for (i = 2; i > -1; i--) { t = t + 6 / i; } return "
                 "t; }"},
        FormCase{"RemainderByZeroCompound",
                 "int main() { int i; int n = 7; for (i = 2; i > -1; i--) { n %= i; } return n; }"},
        FormCase{"WrongTypes",
                 "int main() { int i; string s = \"a\"; float t; for (i = 0; i < 2; i++) { t = t "
                 "+ i; if (i == 1) { t = s * 2; } } return t; }"},
        FormCase{"StringIncrement",
                 "int main() { int i; string s = \"a\"; for (i = 0; i < 2; i++) { s++; } return "
                 "s; }"},
        FormCase{"SyntaxErrorNeverReached",
                 "int main() { int i; int n; for (i = 0; i < 3; i++) { if (i > 5) { n = ( 1 + ; "
                 "} n++; } return n; }"},
        FormCase{"SyntaxErrorReachedOnSecondRound",
                 "int main() { int i; int n; for (i = 0; i < 3; i++) { if (i == 1) { n = n + * 2; "
                 "} n++; } return n; }"},
        FormCase{"MissingColon",
                 "int main() { int i; int n; for (i = 0; i < 3; i++) { if (i == 1) { n = i ? 1; "
                 "} } return n; }"},
        FormCase{"MissingCloseParenInLoopBody",
                 "int main() { int i; int n; for (i = 0; i < 3; i++) { if (i == 2) { n = (1 + 2; "
                 "} } return n; }"},
        FormCase{"UnclosedSubscriptInLoopBody",
                 "int main() { int a[3]; int i; int n; for (i = 0; i < 3; i++) { if (i == 2) { n "
                 "= a[1; } } return n; }"},
        FormCase{"IfWithoutBraces",
                 "int main() { int i; int n; for (i = 0; i < 3; i++) { if (i == 2) n = 5; n++; } "
                 "return n; }"},
        FormCase{"LoopBodyWithoutBraces",
                 "int main() { int i; int n; for (i = 0; i < 3; i++) n++; return n; }"},
        FormCase{"ElseIf",
                 "int main() { int i; int n; for (i = 0; i < 3; i++) { if (i == 0) { n++; } else "
                 "if (i == 1) { n = n + 10; } else { n = n + 100; } } return n; }"},
        FormCase{"ElseWithoutIf",
                 "int main() { int i; int n; for (i = 0; i < 3; i++) { if (i == 2) { else { } } "
                 "n++; } return n; }"},
        FormCase{"VoidInsideLoop",
                 "int main() { int i; for (i = 0; i < 3; i++) { if (i == 1) { void x; } } return "
                 "i; }"},
        FormCase{"UnclosedLoopBody",
                 "int main() { int i; int n; for (i = 0; i < 3; i++) { n++; return n; "},
        FormCase{"UnclosedInnerBlock",
                 "int main() { int i; int n; for (i = 0; i < 3; i++) { n++; if (i == 2) { n = n "
                 "+ 5; } return n; }"},
        FormCase{"BadDeclarationInLoop",
                 "int main() { int i; for (i = 0; i < 3; i++) { if (i == 1) { int 5; } } return "
                 "i; }"},
        FormCase{"DeclarationWithJunk",
                 "int main() { int i; for (i = 0; i < 3; i++) { int k = i 2; } return i; }"},
        FormCase{"BadLiteralInLoop",
                 "int main() { int i; float t; for (i = 0; i < 3; i++) { if (i == 1) { t = 1.2.3; "
                 "} } return t; }"},
        FormCase{"UnknownFunction",
                 "int main() { int i; for (i = 0; i < 3; i++) { if (i == 1) { nothing(2); } } "
                 "return i; }"},
        FormCase{"ForWithoutSemicolons", "int main() { int i; for (i = 0) { i++; } return i; }"},
        FormCase{"WhileWithoutCloseParen", "int main() { int i; while (i < 3 { i++; } return i; }"},
        // A whole array assigned from a matrix built-in ("r[]" is still read from the text).
        FormCase{"MatrixResultsAssignedInLoops",
                 "float a[4]; float b[4]; float r[4]; float m[2][2]; int main() { int i; string "
                 "t; for (i = 0; i < 4; i++) { a[i] = i + 1; b[i] = 10 * i; m[i / 2][i % 2] = i; "
                 "} for (i = 0; i < 3; i++) { r[] = matrix_add(2, 2, a[], b[]); t = t + r[i] + "
                 "\",\"; r[] = matrix_mul(2, 2, a[], 2, 2, m[][]); t = t + r[3] + \",\"; } "
                 "return t; }"},
        // The call's list is closed by a stray ")" past the block's "}".
        FormCase{"BuiltinListClosedPastItsBlock",
                 "int main() { int i; int n; for (i = 0; i < 3; i++) { if (i == 1) { n = "
                 "sqrt(4; } n++; ) n++; } return n; }"},
        FormCase{"OutputBeforeAnError",
                 "int main() { int i; for (i = 0; i < 4; i++) { printf(\"%d,\", i); if (i == 2) "
                 "{ i = i / 0; } } return i; }"}),
    caseName);

// Each fault comes after what the reader reads before it: an undeclared operand read
// before the fault's place raises its own error first.
INSTANTIATE_TEST_SUITE_P(
    Faults, FormsOnlyCase,
    ::testing::Values(
        FormCase{"MissingColonAfterBothBranches",
                 "int g; int main() { int i; for (i = 0; i < 3; i++) { g = i ? g + 1 : 2; if (i "
                 "== 1) { g = g ? g++ ; } } return g; }"},
        FormCase{"MissingColonAfterAnUndeclaredBranch",
                 "int g; int main() { int i; for (i = 0; i < 3; i++) { if (i == 1) { g = g ? q "
                 "; } } return g; }"},
        FormCase{"MissingCloseParen",
                 "int g; int main() { int i; for (i = 0; i < 3; i++) { g = (g + 1); if (i == 1) "
                 "{ g = (g + 1 ; } } return g; }"},
        FormCase{"MissingCloseParenAfterAnUndeclared",
                 "int g; int main() { int i; for (i = 0; i < 3; i++) { if (i == 1) { g = (g + q "
                 "; } } return g; }"},
        FormCase{"CloseParenMissingBeforeABrace",
                 "int g; int main() { int i; for (i = 0; i < 3; i++) { if (i == 2) { g = (1 + 2 "
                 "} g++; } return g; }"},
        FormCase{"MissingCloseBracketBeforeANegativeSubscript",
                 "int a[3]; int g; int main() { int i; for (i = 0; i < 3; i++) { g = g + a[i]; "
                 "if (i == 2) { g = a[i - 5 ; } } return g; }"},
        FormCase{"MissingCloseBracketAfterAnUndeclared",
                 "int a[3]; int g; int main() { int i; for (i = 0; i < 3; i++) { if (i == 1) { g "
                 "= a[q ; } } return g; }"},
        FormCase{"BracketClosedByABraceInATarget",
                 "int m[2][2]; int g; int main() { int i; for (i = 0; i < 3; i++) { m[1][i % 2] = "
                 "i; if (i == 2) { m[g++][1 } = 4; } } return g; }"},
        FormCase{"BadLiterals",
                 "int g; float f; int main() { int i; for (i = 0; i < 3; i++) { f = f + 1.5; if "
                 "(i == 1) { f = g + 1.2.3; } } return f; }"},
        FormCase{"BadLiteralAfterAnUndeclared",
                 "float f; int main() { int i; for (i = 0; i < 3; i++) { if (i == 1) { f = q + "
                 "1.2.3; } } return f; }"},
        FormCase{"OperatorWhereAnOperandStands",
                 "int g; int main() { int i; for (i = 0; i < 3; i++) { g = g + 1; if (i == 2) { "
                 "g = g * ) ; } } return g; }"},
        FormCase{"ElseAndVoidAsStatements",
                 "int g; int main() { int i; for (i = 0; i < 3; i++) { g++; if (i == 1) { else { "
                 "g++; } } if (i == 2) { void v; } } return g; }"},
        FormCase{"CallWithoutItsParenthesis",
                 "int g; int f(int k) { return k + 1; } int main() { int i; for (i = 0; i < 3; "
                 "i++) { g = g + f(i); if (i == 1) { g = f + 1; } } return g; }"},
        FormCase{"ArgumentListNotClosed",
                 "int g; int f(int k, int j) { return k + j; } int main() { int i; for (i = 0; i "
                 "< 3; i++) { f(i, 2); if (i == 1) { g = f(g, (2 ; } } return g; }"},
        FormCase{"CallStatementNotClosed",
                 "int g; void f(int k, int j) { g = g + k; } int main() { int i; for (i = 0; i < "
                 "3; i++) { f(i, 2); if (i == 1) { f(g, (2 ; } } return g; }"},
        FormCase{"ElementArgumentNotClosed",
                 "int a[4]; int g; int f(int k) { return k; } int main() { int i; for (i = 0; i "
                 "< 3; i++) { g = g + f(a[i]); if (i == 1) { g = f(a[i ; } } return g; }"}),
    caseName);

// Where the reader reads the same text twice, the forms read it twice.
INSTANTIATE_TEST_SUITE_P(
    SecondReadings, FormsOnlyCase,
    ::testing::Values(
        FormCase{"ElementStatementsThatAreNoAssignment",
                 "int a[8]; int i; int main() { int k; for (k = 0; k < 2; k++) { a[i++] + 1; "
                 "a[i++] < 2; a[i++] ? 1 : 2; } return i; }"},
        FormCase{"ElementArgumentWithSideEffects",
                 "int a[8]; int i; int id(int v) { return v; } int main() { int k; float t; a[3] "
                 "= 5; a[6] = 7; for (k = 0; k < 3; k++) { t = t * 10 + id(a[i++]); } return t * "
                 "10 + i; }"},
        FormCase{"ReturnedElementWithSideEffects",
                 "int a[8]; int k; int at() { return a[k++]; } int main() { int i; float t; a[1] "
                 "= 3; for (i = 0; i < 3; i++) { t = t * 10 + at(); } return t * 10 + k; }"},
        FormCase{"RowCopyFollowedByMore",
                 "int m[3][2]; int main() { int i; float t; m[0][1] = 2; for (i = 1; i < 4; i++) "
                 "{ t = t + (m[i] = m[0] + 1); m[i] = m[0] * 3 - 1; t = t * 10 + m[i][1]; } "
                 "return t; }"},
        FormCase{"RowFromACallFollowedByMore",
                 "int m[3][2]; int r[2]; int row() { r[1] = r[1] + 1; return r[]; } int main() { "
                 "int i; float t; for (i = 0; i < 3; i++) { t = t + (m[i] = row() + 5); m[i] = "
                 "row() * 2; t = t * 10 + m[i][1]; } return t; }"},
        FormCase{"ElementArgumentsPartingFromTheirReference",
                 "int m[3][2]; int a[4]; int f(int x, int y) { return x * 100 + y; } int main() { "
                 "int i; float t; for (i = 0; i < 3; i++) { t = t * 1000 + f(m[i] + 1, 7) + f(a[i] "
                 "* 2, 5) + f(a[i] < 2, 3); } return t; }"},
        FormCase{"ElementArgumentWithAFaultOnlyAfterItsReference",
                 "int m[3][2]; int f(int x, int y) { return x * 100 + y; } int main() { int i; "
                 "float t; for (i = 0; i < 3; i++) { t = t + f(m[1][i % 2] < 2, 7); if (i == 2) "
                 "{ t = f(m[i] < (2, 7); } } return t; }"},
        FormCase{"RowTakesAnElementOfAnotherArray",
                 "int gm[2][3]; int ga[3]; int main() { int i; ga[1] = 2; for (i = 0; i < 2; i++) "
                 "{ gm[1] = ga[0]; gm[0] = ga[i]; } return gm[1][1] * 10 + gm[0][1]; }"},
        FormCase{"RowCopyWithAFaultOnlyInTheValue",
                 "int m[3][2]; int main() { int i; for (i = 0; i < 3; i++) { m[i] = m[0] ? 1 ; "
                 "m[i][0] = i; } m[1][1] = m[0][1] ? 1 ; return m[2][0]; }"}),
    caseName);

// Statements read two ways that end in two places: the statement ends where the way the run
// takes ends, and the block goes on from there; read inside "(", the whole array's way meets
// the missing ")".
INSTANTIATE_TEST_SUITE_P(
    StatementsEndingWhereTheRunSays, FormsOnlyCase,
    ::testing::Values(
        FormCase{"RowCopyEndingBeforeItsValue",
                 "int m[3][2]; int out; int main() { int i; m[0][1] = 4; for (i = 1; i < 3; i++) "
                 "{ m[i] = m[0] || out++; out = out + 10; } return m[2][1] * 100 + out; }"},
        FormCase{"RowFromACallEndingBeforeItsValue",
                 "int m[3][2]; int r[2]; int k; int row() { r[1] = r[1] + 1; return r[]; } int "
                 "main() { int i; for (i = 0; i < 3; i++) { m[i] = row() && k++; k += 10; } "
                 "return m[2][1] * 100 + k; }"},
        FormCase{"ElementAssignmentTakingItsValue",
                 "int a[3]; int main() { int i; float t; for (i = 0; i < 3; i++) { a[i] = a[0] "
                 "|| i; t = t * 10 + a[i]; } return t; }"},
        FormCase{"RestOfTheBlockFaulting",
                 "int m[3][2]; int main() { int i; for (i = 0; i < 3; i++) { printf(\"%d,\", i); "
                 "m[i] = m[0] || zz; } return 1; }"},
        FormCase{"RowCopyInParenthesesMeetsNoCloseParen",
                 "int m[3][2]; int k; int main() { int i; float t; for (i = 0; i < 3; i++) { t = "
                 "i; printf(\"%d,\", i); t = (m[i] = m[0] || k++); } return t * 10 + k; }"},
        FormCase{"RowFromACallInParenthesesMeetsNoCloseParen",
                 "int m[3][2]; int r[2]; int k; int row() { k++; return r[]; } int main() { int "
                 "i; float t; for (i = 0; i < 3; i++) { t = (m[i] = row() < 2) + 1; } return t; "
                 "}"},
        FormCase{"ElementInParenthesesTakingItsValue",
                 "int a[3]; int main() { int i; float t; for (i = 0; i < 3; i++) { t = t * 10 + "
                 "(a[i] = a[0] || i); } return t; }"}),
    caseName);

// The same with array parameters and whole-array targets, which still read text.
INSTANTIATE_TEST_SUITE_P(
    SecondReadingsOfRows, CompiledFormsCase,
    ::testing::Values(
        FormCase{"RowArgumentWithSideEffects",
                 "int m[3][2]; int i; int sum(int v[]) { return v.length; } int main() { int k; "
                 "float t; for (k = 0; k < 2; k++) { t = t * 10 + sum(m[i++]); } return t * 10 + "
                 "i; }"},
        FormCase{"ReturnedRowWithSideEffects",
                 "int m[3][2]; int k; int row() { return m[k++]; } int main() { int r[2]; int i; "
                 "m[1][1] = 4; for (i = 0; i < 2; i++) { r[] = row(); } return r[1] * 10 + k; }"}),
    caseName);

// Bodies that fault or end in other places than when passed over.
INSTANTIATE_TEST_SUITE_P(
    Blocks, FormsOnlyCase,
    ::testing::Values(
        FormCase{"ElseWithoutBracesPassedOver",
                 "int g; int main() { int i; for (i = 0; i < 3; i++) { if (i == 0) { g++; } else "
                 "g = 5; } return g; }"},
        FormCase{"ElseWithoutBracesRun",
                 "int g; int main() { int i; for (i = 0; i < 3; i++) { if (i == 1) { g++; } else "
                 "g = 5; } return g; }"},
        FormCase{"WhileWithoutOpenParen",
                 "int g; int main() { while g < 3) { g++; } return g; }"},
        FormCase{"ForWithoutCloseParen",
                 "int g; int main() { for (g = 0; g < 3; g++ { g++; } return g; }"},
        FormCase{"LoopBodyFaultingOnlyWhenRun",
                 "int g; int main() { int i; for (i = 0; i < 3; i++) { while (i == 1) { g = (1; "
                 "} g++; } return g; }"},
        FormCase{"BraceInWhileConditionInsideIf",
                 "int n; int main() { int i; for (i = 0; i < 3; i++) { if (i == 1) { while (n < "
                 "2 { if (n) { n++; } n++; } } else { n = n + 10; } } return n; }"},
        FormCase{"BraceInLoopHeaderInsideIfWithoutElse",
                 "int n; int t; int main() { int i; for (i = 0; i < 4; i++) { if (i % 2) { while "
                 "(n < 3 { n++; } t = t + 100; } t = t + n; } return t; }"},
        FormCase{"BranchEndingElsewhereInsideABranch",
                 "int n; int t; int main() { int i; for (i = 0; i < 3; i++) { if (i < 2) { if (i "
                 "== 1) { while (n < 2 { n++; } } t = t + 10; } else { t = t + 1000; } t = t + "
                 "n; } return t; }"}),
    caseName);

// References with an empty "[]", a member or more subscripts than a reference takes.
INSTANTIATE_TEST_SUITE_P(
    References, FormsOnlyCase,
    ::testing::Values(
        FormCase{"LengthsOfRows",
                 "int m[3][2]; int main() { int i; int t; for (i = 0; i < m.length; i++) { t = t "
                 "* 10 + m[i].length + m[1].length; } return t; }"},
        FormCase{"LengthsStoredInto",
                 "int m[3][2]; int main() { int i; string t; for (i = 0; i < 2; i++) { t = t + "
                 "m[0].length++; m[1].length = 5 + i; m[2].length += 1; ++m[2].length; t = t + "
                 "m[1].length + m[2].length + \",\"; } return t; }"},
        FormCase{"MemberOtherThanLength",
                 "int m[3][2]; int main() { int i; int t; for (i = 0; i < 3; i++) { t = t + "
                 "m[i].length; if (i == 1) { t = m[i].size; } } return t; }"},
        FormCase{"EmptySubscriptsFillAndCopy",
                 "int a[3]; int b[3]; int m[2][3]; int main() { int i; float t; for (i = 0; i < "
                 "3; i++) { a[] = i; b[] = a[]; m[1] = b[]; m[0][] = 7; t = t * 10 + b[2] + m[1][i] "
                 "+ m[0][1]; } return t; }"},
        FormCase{"EmptySubscriptAsAValue",
                 "int a[3]; int main() { int i; int t; for (i = 0; i < 3; i++) { t = t + a[i]; if "
                 "(i == 1) { t = a[] + 1; } } return t; }"},
        FormCase{"EmptySubscriptUpdated",
                 "int a[3]; int main() { int i; for (i = 0; i < 3; i++) { a[i] = i; if (i == 1) { "
                 "a[] += 1; } } return a[1]; }"},
        FormCase{"EmptySubscriptIncremented",
                 "int a[3]; int main() { int i; for (i = 0; i < 3; i++) { a[i]++; if (i == 2) { "
                 "++a[]; } } return a[1]; }"},
        FormCase{"MoreSubscriptsThanAReferenceTakes",
                 "int a[3]; int main() { int i; int t; for (i = 0; i < 2; i++) { t = t + a[0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0]; } return t; }"}),
    caseName);

// Long chains and deep nesting: compiled whole, run as the reader runs them.
std::string repeated(std::string_view piece, int times) {
    // Joins piece times over. Example: repeated(" + i - 1", 3) gives " + i - 1 + i - 1 + i - 1"; a
    // count of zero or less gives an empty string.
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Builds the long and deep cases at run time, since their texts come from repeated() and cannot be
// written as literals.
std::vector<FormCase> longAndDeepCases() {
    // Static, so the strings live until the program ends. Each FormCase keeps only c_str()
    // pointers, which stay valid while these strings are neither changed nor destroyed. Example
    // sizes: the first program's sum carries 3000 copies of the eight-character " + i - 1", 24,000
    // characters; the nested sums open 600 parentheses and close 600.
    static const std::vector<std::string> programs = {
        "int main() { int i; float t; for (i = 0; i < 2; i++) { t = t + 1" +
            repeated(" + i - 1", 3000) + "; } return t; }",
        "int main() { int i; string s; for (i = 0; i < 2; i++) { s = \"\"" +
            repeated(" + i + \"a\" - 0", 200) + "; } return s; }",
        "int main() { int i; float t; for (i = 0; i < 2; i++) { t = 3" +
            repeated(" * 2 / 2 % 7", 2000) + "; } return t; }",
        "int g; int main() { int i; float t; for (i = 0; i < 2; i++) { t = t + " +
            repeated("(g++ + ", 600) + "1" + repeated(")", 600) + "; } return t * 1000 + g; }",
        "int main() { int i; int x; for (i = 0; i < 2; i++) { x = " + repeated("-(", 500) +
            "x + 1" + repeated(")", 500) + "; } return x; }",
        "int g; int main() { int i; for (i = 0; i < 3; i++) { g = g + " + repeated("(", 400) +
            "g ? 1 : (2" + repeated(")", 400) + "; } return g; }",
        "int g; int main() { int i; for (i = 0; i < 2; i++) { " + repeated("if (g < 1000) { ", 300) +
            "g = g + i + 1; " + repeated("}", 300) + " } return g; }",
        // Each level's subscripts are read as a reference, then again as a value.
        "int a[4]; int k; int main() { int i; int t; for (i = 0; i < 3; i++) { a[i] = 3 - i; t = "
        "t * 10 + " + repeated("a[", 12) + "i" + repeated("]", 12) + " + " + repeated("a[", 10) +
            "k++ % 4" + repeated("]", 10) + "; } return t * 1000 + k; }",
    };
    // Names in the same order as programs. The loop below indexes both with the same i, so a
    // program added above needs its name added here in the same place.
    static const char* const names[] = {"SumOfThousands",      "StringChain",
                                        "ProductChain",        "NestedSumsWithSideEffects",
                                        "NestedNegations",     "DeepFaultAfterNesting",
                                        "DeeplyNestedIfs",     "NestedSubscripts"};
    std::vector<FormCase> cases;
    // i runs over programs.size(), eight here, matching the eight names.
    for (std::size_t i = 0; i < programs.size(); ++i)
        cases.push_back({names[i], programs[i].c_str()});
    return cases;
}

// ValuesIn copies the vector of cases; the pointers inside them still point into the static
// strings above.
INSTANTIATE_TEST_SUITE_P(LongAndDeep, FormsOnlyCase, ::testing::ValuesIn(longAndDeepCases()),
                         caseName);

// Declarations and parameter lists run from their forms alone: the compiled run reads no code
// from the text, also where the reading refuses it.
INSTANTIATE_TEST_SUITE_P(
    Declarations, FormsOnlyCase,
    ::testing::Values(
        FormCase{"ScalarsWithInitialValues",
                 "int main() { int i; string t; for (i = 0; i < 3; i++) { int a = i * 2, b, c = "
                 "a + 1; float f = a / 4; char ch = 65 + i; double d = i / 4.0; bigint g = "
                 "4294967301 * (i + 1); string s = \"v\" + i, u = c; t = t + a + b + c + f + ch + "
                 "d + g + s + u + \";\"; } return t; }"},
        FormCase{"ValuesConvertedToTheDeclaredType",
                 "int main() { int i; string t; for (i = 0; i < 3; i++) { int n = 2.75 * (i + 1); "
                 "char c = \"xyz\"; int k = \"12\"; string s = 1.5 + i; double d = 'a' + i; float "
                 "f = 7 / 2; bigint b = -3.5 * i; t = t + n + c + k + s + d + f + b + \";\"; } "
                 "return t; }"},
        FormCase{"ArraySizesFromExpressions",
                 "int main() { int i; string t; for (i = 0; i < 3; i++) { int a[i + 1]; float "
                 "m[2][i + 2]; string s[]; int e[][2]; a[i] = i; m[1][i + 1] = 0.5; t = t + "
                 "a.length + a[i] + m.length + m[1][i + 1] + s.length + e.length + \";\"; } "
                 "return t; }"},
        FormCase{"ArraysWithInitialValues",
                 "int main() { int i; string t; for (i = 0; i < 3; i++) { int a[3] = i + 1, "
                 "b[2][2] = a[1] * 2; string s[2] = \"s\" + i; char c[2] = 66; t = t + a[0] + "
                 "a[2] + b[1][1] + s[1] + c[0] + \";\"; } return t; }"},
        FormCase{"SizesBeforeValuesInTheOrderWritten",
                 "int n; int next() { n = n + 1; return n; } int main() { int i; string t; for (i "
                 "= 0; i < 3; i++) { int a[next()] = next(), b = next(), c[next()][next()]; t = t "
                 "+ a.length + a[0] + b + c.length + c[0][1] + \";\"; } return t + n; }"},
        FormCase{"ValuesFromVariablesElementsAndCalls",
                 "int g[3]; int twice(int k) { return k * 2; } int main() { int i; string t; g[1] "
                 "= 7; for (i = 0; i < 3; i++) { int k = twice(i); int e = g[1] + k; int h = e; "
                 "float r[2] = g[1]; t = t + k + e + h + r[1] + \";\"; } return t; }"},
        FormCase{"DeclaredAgainInTheSameScope",
                 "int main() { int i; string t; for (i = 0; i < 3; i++) { int a = i; int a = a + "
                 "10; int b[2]; b[0] = a + b[0]; int b[2]; int b[3] = 4; t = t + a + b[0] + "
                 "b.length + \";\"; } return t; }"},
        FormCase{"MemberAfterTheSizes",
                 "int main() { int i; string t; for (i = 0; i < 3; i++) { int a[3].length = i, "
                 "b[2]; t = t + a[2] + a.length + b.length + \";\"; } return t; }"},
        FormCase{"DeclarationsInRecursiveCalls",
                 "int f(int n) { int a[n + 1] = n, k = n * 2; if (n > 0) { k = k + f(n - 1); } "
                 "return k + a[n]; } int main() { int i; float t; for (i = 0; i < 3; i++) { t = "
                 "t * 100 + f(i + 2); } return t; }"},
        FormCase{"NotAName",
                 "int main() { int i; for (i = 0; i < 3; i++) { if (i == 1) { int 5; } } return "
                 "i; }"},
        FormCase{"NoNameAfterAComma",
                 "int main() { int i; for (i = 0; i < 3; i++) { if (i == 1) { int a, ; } } return "
                 "i; }"},
        FormCase{"JunkAfterAValue",
                 "int main() { int i; for (i = 0; i < 3; i++) { if (i == 1) { int a = 1 2; } } "
                 "return i; }"},
        FormCase{"BraceBeforeTheSemicolon",
                 "int main() { int i; for (i = 0; i < 3; i++) { if (i == 1) { int a = 1 } } "
                 "return i; }"},
        FormCase{"UnclosedSize",
                 "int main() { int i; for (i = 0; i < 3; i++) { if (i == 1) { int a[2; } } return "
                 "i; }"},
        FormCase{"UnclosedSizeBelowZero",
                 "int main() { int i; for (i = 0; i < 3; i++) { if (i == 1) { int a[i - 5 ; } } "
                 "return i; }"},
        FormCase{"SizeBelowZero",
                 "int main() { int i; for (i = 0; i < 3; i++) { int a[1 - i]; } return i; }"},
        FormCase{"SecondSizeBelowZero",
                 "int main() { int i; for (i = 0; i < 3; i++) { int m[2][1 - i]; } return i; }"},
        FormCase{"SizeFailsBeforeTheValue",
                 "int main() { int i; for (i = 0; i < 3; i++) { if (i == 1) { int a[i - 2] = q; "
                 "} } return i; }"},
        FormCase{"UndeclaredInTheValue",
                 "int main() { int i; for (i = 0; i < 3; i++) { if (i == 1) { int a = 1, b = q; "
                 "} } return i; }"},
        FormCase{"DivisionByZeroInTheValue",
                 "int main() { int i; for (i = 0; i < 3; i++) { int a = 6 / (1 - i); } return i; "
                 "}"},
        FormCase{"MoreSizesThanAReferenceTakes",
                 "int main() { int i; for (i = 0; i < 3; i++) { if (i == 1) { int z[1][1][1][1]"
                 "[1][1][1][1][1][1][1][1][1][1][1][1][1][1][1][1][1]; } } return i; }"}),
    caseName);

// Whole arrays are passed here as rows of larger ones (m[i]), which the forms pass as they are.
INSTANTIATE_TEST_SUITE_P(
    ParameterLists, FormsOnlyCase,
    ::testing::Values(
        FormCase{"ArrayParameterCalledRecursively",
                 "int g[6][6]; int sum(int v[], int n) { if (n == 0) { return 0; } return v[n - "
                 "1] + sum(g[n - 1], n - 1); } int main() { int i; int j; string t; for (i = 0; "
                 "i < 6; i++) { for (j = 0; j < 6; j++) { g[i][j] = i * 10 + j; } } for (i = 1; i "
                 "< 6; i++) { t = t + sum(g[i], i) + \",\"; } return t; }"},
        FormCase{"MatrixAndRowParameters",
                 "float total(int m[2][3], float w) { int i; int j; float s; for (i = 0; i < "
                 "m.length; i++) { for (j = 0; j < 3; j++) { s = s + m[i][j] * w; } } return s; } "
                 "int row(int v[]) { return v.length * 100 + v[1]; } int main() { int c[2][2][3]; "
                 "int i; float t; for (i = 0; i < 3; i++) { c[1][1][i] = i + 1; t = t + "
                 "total(c[1], 0.5) + row(c[1][1]); } return t; }"},
        FormCase{"SizesReadAtEveryCallAfterTheParametersBefore",
                 "int k; int f(int n, int v[n + k++]) { return v.length * 100 + n * 10 + k; } int "
                 "main() { int m[2][3]; int i; float t; for (i = 0; i < 3; i++) { t = t * 1000 + "
                 "f(i, m[1]); } return t; }"},
        FormCase{"StrayTokensArePassedOver",
                 "string f(int a, 5 \"x\" float b; c, , char d) { return \"\" + a + b + d; } int "
                 "main() { int i; string t; for (i = 0; i < 3; i++) { t = t + f(i, 2.5, 67 + i) + "
                 "f(i) + \";\"; } return t; }"},
        FormCase{"MemberAfterParameterSizes",
                 "int f(int v[].length, int n) { return v.length * 10 + n; } int main() { int "
                 "m[2][4]; int i; float t; for (i = 0; i < 3; i++) { t = t * 100 + f(m[0], i); } "
                 "return t; }"},
        FormCase{"ElementsConvertedToTheParameterType",
                 "string f(char v[], string w[]) { return \"\" + v[0] + v[1] + w[0] + w.length; } "
                 "int main() { int a[2][2]; float b[2][3]; int i; string t; for (i = 0; i < 3; "
                 "i++) { a[1][0] = 65 + i; a[1][1] = 66; b[0][0] = i / 2; t = t + f(a[1], b[0]) + "
                 "\";\"; } return t; }"},
        FormCase{"KeywordInTheList",
                 "int f(int a, if) { return a; } int main() { int i; for (i = 0; i < 2; i++) { "
                 "f(i); } return i; }"},
        FormCase{"VoidParameter",
                 "int f(void) { return 1; } int main() { int i; float t; for (i = 0; i < 2; i++) "
                 "{ t = t + f(); } return t; }"},
        FormCase{"NotAParameterName",
                 "int f(int a, float 5) { return a; } int main() { return f(1, 2); }"},
        FormCase{"UnclosedParameterSize",
                 "int f(int n, int v[n) { return n; } int main() { int m[2][2]; return f(2, "
                 "m[1]); }"},
        FormCase{"ParameterSizeBelowZero",
                 "int f(int n, int v[n - 2]) { return n; } int main() { int m[2][2]; int i; float "
                 "t; for (i = 3; i > 0; i--) { t = t + f(i, m[0]); } return t; }"},
        FormCase{"ScalarForAnArrayParameter",
                 "int f(int v[]) { return v.length; } int main() { int m[2][2]; int i; float t; "
                 "for (i = 0; i < 3; i++) { if (i < 2) { t = t + f(m[i]); } else { t = t + f(5); "
                 "} } return t; }"},
        FormCase{"MoreDimensionsThanTheParameterHas",
                 "int f(int v[]) { return v.length; } int main() { int c[2][2][2]; return "
                 "f(c[1]); }"},
        FormCase{"ArrayParameterPastTheArguments",
                 "int f(int n, int v[]) { return n; } int main() { int i; float t; for (i = 0; i "
                 "< 2; i++) { t = t + f(i); } return t; }"},
        FormCase{"ListRunningToTheEnd",
                 "int main() { int i; float t; for (i = 0; i < 2; i++) { t = t + f(i); } return "
                 "t; } int f(int a { }"}),
    caseName);

// Where the forms still give a declaration or a parameter list back to the text (sizes that
// name a whole array, a body that does not follow the list): the text decides.
INSTANTIATE_TEST_SUITE_P(
    DeclarationsAndParametersBackToTheText, CompiledFormsCase,
    ::testing::Values(
        FormCase{"ParameterSizesNamingAWholeArray",
                 "int a[3]; int f(int n, int v[a[]]) { return n + v.length; } int main() { int "
                 "m[2][4]; int i; float t; for (i = 0; i < 3; i++) { t = t * 10 + f(i, m[1]); } "
                 "return t; }"},
        FormCase{"BodyNotRightAfterTheList",
                 "int f(int a, (int b) int c) { return a + b + c; } int main() { int i; float t; "
                 "for (i = 0; i < 2; i++) { t = t + f(i, 2, 3); } return t; }"},
        FormCase{"DeclarationValueReadingARowsLength",
                 "int main() { int m[2][3]; int i; float t; for (i = 0; i < 3; i++) { int k = "
                 "m[1].length + i, r[m[0].length]; t = t * 10 + k + r.length; } return t; }"}),
    caseName);

// ---- b. small programs over a grammar of the language's features ----

// A program from a seed: globals and locals of every type, 1-D and 2-D arrays, loops with
// small bounds, ifs, calls of two generated functions and expressions with every operator.
// Loop counters (i0, i1, ...) are only read by the generated code, so loops end.
class ProgramGenerator {
  public:
    // bodiesWithoutBraces: ifs, elses and loops whose body is one statement without braces
    // appear too (the language refuses them wherever they stand).
    explicit ProgramGenerator(std::uint64_t seed, bool bodiesWithoutBraces = false)
        : state_(seed * 0x9E3779B97F4A7C15ull + 1), braceless_(bodiesWithoutBraces) {}

    // mainInCalledFunction: main's statements stand in a function of their own that main
    // calls, with another function after it, and must give the same outcome there.
    std::string program(bool mainInCalledFunction = false) {
        // Globals of every scalar type plus one 1-D and one 2-D array. Generated expressions name
        // these (g, h, gs, gc, gd, gb, ga, gm) alongside the locals that locals() declares in
        // every function.
        std::string text =
            "int g = 3; float h = 1.5; string gs = \"ab\"; char gc = 'c'; double gd; bigint gb; "
            "int ga[3]; int gm[2][3];\n";
        // f1 is generated first: one to five statements, with at most one level of ifs or loops
        // (depth 1), then a return of a two-level expression. functions_ is still false here, so
        // its body calls sqrt and puts rather than f1 or f2.
        text += "int f1(int p, float q) {" + locals() + block(1, 0) + " return " + expression(2) +
                "; }\n";
        // f2 takes an array. The calls made from main pass a[], m[1] or ga[], so v.length is 4, 3
        // or 3.
        text += "void f2(int v[]) { int n = v.length; " + locals() + block(2, 0) + " }\n";
        // Fixed recursion: f3(r) = r + f3(r - 1), ending with 1 once r is below 1. So f3(0) = 1,
        // f3(1) = 2, f3(2) = 4 and f3(3) = 7; generated calls pass only 0 to 3.
        text += "int f3(int r) { if (r < 1) { return 1; } return r + f3(r - 1); }\n";
        // From here on, expressions and statements may call f1, f2 and f3, all of which stand
        // above the code that calls them.
        functions_ = true;
        // main (or body) sets gd and gb, then runs one to five statements of depth 2. It returns
        // one string joining every local and global scalar with a few elements, so each final
        // value shows in the outcome compare() checks. a[3] and m[1][2] are the last elements of
        // a[4] and m[2][3].
        text += std::string(mainInCalledFunction ? "int body() {" : "int main() {") + locals() +
                " gd = 0.25; gb = 7;" + block(2, 0) +
                " return \"\" + x + \",\" + y + \",\" + s + \",\" + c + \",\" + d + \",\" + b + "
                "\",\" + g + "
                "\",\" + h + \",\" + gs + \",\" + gc + \",\" + gd + \",\" + gb + \",\" + a[0] + "
                "a[3] + m[1][2] + "
                "ga[1] + gm[1][1] + \",\" + " +
                expression(2) + "; }\n";
        // For the placement test: main only calls body(), and tail() follows it. No random numbers
        // are drawn here, so everything before this text is the same as program(false) gives for
        // the same seed.
        if (mainInCalledFunction) {
            text += "int main() { return body(); }\nint tail() { int k = 5; return k; }\n";
        }
        // functions_ goes back to false. doubled_ and the random state are not reset, so a second
        // program from the same object would differ from the first.
        functions_ = false;
        return text;
    }

  private:
    // A 64-bit xorshift step: shift left 13, right 7 and left 17, xoring each shift into the
    // state, then return the new state. The sequence depends only on the seed, so a failing seed
    // that a test prints rebuilds the same program.
    std::uint64_t nextRandom() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return state_;
    }
    // A number from 0 to n - 1 by remainder, so n must be positive. Example: if the next state is
    // 23, below(8) gives 7 and below(100) gives 23.
    int below(int n) { return static_cast<int>(nextRandom() % static_cast<std::uint64_t>(n)); }
    // True about percent times in 100. Example: chance(35) holds when below(100) is 0 to 34.
    bool chance(int percent) { return below(100) < percent; }
    // Picks one entry of a fixed array. The size is deduced from the array type, so every entry
    // can be drawn.
    template <std::size_t N>
    const char* pick(const char* const (&choices)[N]) {
        return choices[below(static_cast<int>(N))];
    }

    // The same locals in every function: the names the generator uses (x, y, s, c, d, b, a, m) and
    // the three loop counters i0 to i2, one for each nesting level loop() allows.
    static std::string locals() {
        return " int x = 2; float y; string s = \"q\"; char c = 'a'; double d = 1.5; bigint b = "
               "3; int a[4]; int m[2][3]; int i0; int i1; int i2;";
    }

    // Inside loops, this is the counter of one of the enclosing loops: i0 when one loop is open,
    // i0 or i1 when two are. Outside any loop, it is a constant 0, 1 or 2.
    std::string counter() {
        return loopDepth_ > 0 ? "i" + std::to_string(below(loopDepth_)) : std::to_string(below(3));
    }

    // A subscript for a dimension of limit elements. Most draws stay in range, but some reach past
    // it: case 2 now and then, case 3's counter + 1, and bare counters. Loop bodies see counters
    // up to 3 (the while form runs from 1 to its bound), which is past a dimension of 2 or 3. x %
    // limit follows whatever value x holds.
    std::string subscript(int limit) {
        switch (below(8)) {
            case 0:
                return counter() + " % " + std::to_string(limit);
            case 1:
                return "x % " + std::to_string(limit);
            case 2:
                // One time in ten: "0 - 1" (30% of those), or else limit itself, one past the last
                // element. Example: limit 4 gives a[4] for int a[4].
                if (chance(10)) return chance(30) ? "0 - 1" : std::to_string(limit);  // no element
                return std::to_string(below(limit));
            case 3:
                // A counter and a constant, one past the end now and then.
                if (loopDepth_ > 0) return counter() + (chance(50) ? " + 1" : " - 0");
                return std::to_string(below(limit));
            default:
                return loopDepth_ > 0 && chance(50) ? counter() : std::to_string(below(limit));
        }
    }

    // An element of one of the four arrays, each subscript drawn for that array's own dimension: a
    // has 4, ga has 3, m and gm are 2 by 3.
    std::string element() {
        switch (below(4)) {
            case 0:
                return "a[" + subscript(4) + "]";
            case 1:
                return "ga[" + subscript(3) + "]";
            case 2:
                return "m[" + subscript(2) + "][" + subscript(3) + "]";
            default:
                return "gm[" + subscript(2) + "][" + subscript(3) + "]";
        }
    }

    // Any of the twelve scalars, local or global. Two times in 100 it is the undeclared name zz
    // instead, so reads and stores of undeclared names are covered.
    std::string variable() {
        static const char* const names[] = {"x", "y", "s",  "c",  "d",  "b",
                                            "g", "h", "gs", "gc", "gd", "gb"};
        if (chance(2)) return "zz";  // undeclared
        return pick(names);
    }

    // Where a value is stored: an element 35% of the time, otherwise a scalar (or zz). Loop
    // counters are never among the targets, which keeps every loop bounded.
    std::string target() { return chance(35) ? element() : variable(); }

    // The leaves of expressions. Of the nine cases, two give a literal, two an element, one a
    // counter and four a variable. The literals cover each type, the empty string and the int
    // maximum 2147483647, so sums overflow now and then.
    std::string operand() {
        static const char* const literals[] = {"0",     "1",    "2",      "7",
                                               "1.5",   "0.25", "'a'",    "'z'",
                                               "\"t\"", "\"\"", "100000", "2147483647"};
        switch (below(9)) {
            case 0:
            case 1:
                return pick(literals);
            case 2:
            case 3:
                return element();
            case 4:
                return counter();
            default:
                return variable();
        }
    }

    // A random expression at most depth levels deep; depth 0 gives a single operand. Of sixteen
    // cases, four build a binary operation and four (12 to 15) give a bare operand. The rest cover
    // parentheses, unary operators, both kinds of increment, the conditional, a parenthesised
    // assignment and calls.
    std::string expression(int depth) {
        // +, - and * appear twice among the 21 entries, so each is drawn twice as often as any
        // other operator.
        static const char* const binary[] = {"||", "&&", "|",  "^",  "&",  "==", "!=",
                                             "<",  ">",  "<=", ">=", "<<", ">>", "+",
                                             "-",  "*",  "/",  "%",  "+",  "-",  "*"};
        static const char* const compound[] = {"=", "+=", "-=", "*=", "/=", "%="};
        if (depth <= 0) return operand();
        switch (below(16)) {
            case 0:
            case 1:
            case 2:
            case 3:
                return expression(depth - 1) + " " + pick(binary) + " " + expression(depth - 1);
            case 4:
                return "(" + expression(depth - 1) + ")";
            case 5:
                // A unary operator applies to a single operand, never to a whole binary
                // expression.
                return std::string(pick({"-", "!", "~"})) + operand();
            case 6:
                // Pre-increment of a target, or, 20% of the time, of the constant 5, which has no
                // place to store into.
                return std::string(pick({"++", "--"})) + (chance(80) ? target() : "5");
            case 7:
                return target() + pick({"++", "--"});
            case 8:
                // All three parts of the conditional are generated one level less deep.
                return expression(depth - 1) + " ? " + expression(depth - 1) + " : " +
                       expression(depth - 1);
            case 9:
                // Parenthesised, so the assignment sits inside a larger expression as one operand.
                return "(" + target() + " " + pick(compound) + " " + expression(depth - 1) + ")";
            case 10:
                // Calls of user functions happen only once functions_ is set. f3 gets a constant
                // from 0 to 3, so its recursion stays at most four calls deep.
                if (functions_) {
                    return chance(70) ? "f1(" + expression(depth - 1) + ", " + operand() + ")"
                                      : "f3(" + std::to_string(below(4)) + ")";
                }
                // In f1 and f2, a built-in takes the place of the user calls.
                return "sqrt(" + expression(depth - 1) + ")";
            case 11:
                // pow(2, k) or fact(k), with k from 0 to 3, plus an operand. Example: "fact(3) +
                // 'a'".
                return std::string(pick({"pow(2, ", "fact("})) + std::to_string(below(4)) + ") + " +
                       operand();
            default:
                return operand();
        }
    }

    // One statement. depth limits how many more ifs and loops may nest inside it, and loopDepth_
    // decides whether counters, break and continue are available. Of the fourteen cases, only case
    // 13 falls to the default, which copies one target into another.
    std::string statement(int depth) {
        switch (below(14)) {
            case 0:
            case 1:
            case 2:
                // Three of the fourteen draws give a plain assignment from a two-level expression.
                return target() + " = " + expression(2) + ";";
            case 3:
                return target() + " " + pick({"+=", "-=", "*=", "/=", "%="}) + " " + expression(1) +
                       ";";
            case 4:
                // doubled_ stays set once the first doubling is made, so later draws of this case,
                // in any loop, append an operand instead.
                if (loopDepth_ == 1 && !doubled_) {
                    doubled_ = true;  // once: a text doubling in nested loops grows too fast
                    return "s = s + s;";
                }
                return std::string(pick({"s = s + ", "gs = gs + ", "s += "})) + operand() + ";";
            case 5:
                // Prints one value each time it runs, so the two runs must agree on both the order
                // and the number of printed values.
                return "printf(\"%d,\", " + expression(2) + ");";
            case 6:
                // Only when braceless_ is set, and then on 40% of these draws.
                if (braceless_ && chance(40)) return withoutBraces();
                // With depth left, an if whose branches hold one to three statements each, with an
                // else half the time. At depth 0, an expression statement stands in its place, so
                // nesting ends.
                return depth > 0 ? "if (" + expression(2) + ") {" + block(depth - 1, 3) +
                                       (chance(50) ? " } else {" + block(depth - 1, 3) : "") + " }"
                                 : expression(1) + ";";
            case 7:
                // A loop while depth remains and fewer than three loops are open, so counters stay
                // among the i0, i1 and i2 that locals() declares; otherwise an increment.
                return depth > 0 && loopDepth_ < 3 ? loop(depth) : target() + "++;";
            case 8:
                // break and continue appear only inside a loop, on 70% of these draws there. 30%
                // of those are bare; the rest sit under an if comparing a counter with 0, 1 or 2.
                if (loopDepth_ > 0 && chance(70)) {
                    std::string leave = pick({"break;", "continue;"});
                    return chance(30) ? leave
                                      : "if (" + counter() + " == " + std::to_string(below(3)) +
                                            ") { " + leave + " }";
                }
                // Outside loops, or on the other 30% of draws inside them: one time in five a
                // return of a one-level expression, which can end main or a function early;
                // otherwise an expression statement.
                return chance(20) ? "return " + expression(1) + ";" : expression(1) + ";";
            case 9:
                // A local named t0 or t1, declared with a value. When drawn again in the same
                // block, or on another loop round, it declares the same name anew.
                return std::string(pick({"int", "float", "string", "char"})) + " t" +
                       std::to_string(below(2)) + " = " + expression(1) + ";";
            case 10:
                // f1 as a statement with its value dropped, or f2 with a whole array or a row.
                // Before functions_ is set, puts(s) takes their place.
                if (functions_) {
                    return chance(50) ? "f1(" + expression(1) + ", " + operand() + ");"
                                      : std::string(pick({"f2(a[]);", "f2(m[1]);", "f2(ga[]);"}));
                }
                return "puts(s);";
            case 11:
                // Assigns to a whole row of m or gm: half the time from a row of either array,
                // half from a scalar expression. Example: "gm[1] = m[0];". The row subscripts may
                // fall outside the array.
                return std::string(pick({"m[", "gm["})) + subscript(2) + "] = " +
                       (chance(50) ? std::string(pick({"m[", "gm["})) + subscript(2) + "]"
                                   : expression(1)) +
                       ";";
            case 12:
                // One time in ten, one of five statements the language refuses: an unbalanced
                // parenthesis, else without if, a number with two points, an unclosed subscript,
                // or a void declaration. Otherwise, a pre-increment statement.
                return chance(10) ? std::string(pick({"x = (1 + ;", "else { }", "y = 1.2.3;",
                                                      "a[1 = 2;", "void q;"}))
                                  : "++" + target() + ";";
            default:
                // Copies one target into another, which may mix types or reach elements past an
                // end.
                return target() + " = " + target() + ";";
        }
    }

    // A statement whose branch or body is one statement without braces: the language
    // refuses it (code 10) whether the condition holds or not.
    std::string withoutBraces() {
        // The one statement used as every braceless body below.
        std::string single = target() + " = " + expression(1) + ";";
        switch (below(4)) {
            case 0:
                return "if (" + expression(2) + ") " + single;
            case 1:
                // A braced if followed by a braceless else.
                return "if (" + expression(2) + ") { " + single + " } else " + single;
            case 2:
                // && 0 makes the condition false, so the body can never run and the loop never
                // repeats; only the missing braces are at stake.
                return "while (" + expression(1) + " && 0) " + single;
            default:
                // A braceless if followed by a braced else.
                return "if (" + expression(2) + ") " + single + " else { " + single + " }";
        }
    }

    // A for loop (60%) or a while loop, with counter i<loopDepth_> starting from 0 and a bound of
    // 2 or 3. Example at loopDepth_ 0 with bound 2: "i0 = 0; while (i0++ < 2) {...}" runs its body
    // with i0 at 1 and then 2.
    std::string loop(int depth) {
        // The name is taken before loopDepth_ grows, so the outermost loop uses i0 and a loop
        // inside it uses i1.
        std::string i = "i" + std::to_string(loopDepth_);
        std::string bound = std::to_string(2 + below(2));
        // Raised while the body is built, so counter() inside the body may name this loop's
        // counter; lowered afterwards, so later statements outside this loop cannot.
        ++loopDepth_;
        // One to four statements, with one level less of nesting left.
        std::string body = block(depth - 1, 4);
        --loopDepth_;
        // Example: "for (i0 = 0; i0 < 2; i0++)" runs its body with i0 at 0 and then 1.
        if (chance(60)) {
            return "for (" + i + " = 0; " + i + " < " + bound + "; " + i + "++) {" + body + " }";
        }
        return i + " = 0; while (" + i + "++ < " + bound + ") {" + body + " }";
    }

    // Between one and most statements, or one and five when most is 0, each preceded by a space.
    // Example: most 3 draws below(3), 0 to 2, giving one to three statements.
    std::string block(int depth, int most) {
        std::string text;
        int count = 1 + below(most > 0 ? most : 5);
        for (int k = 0; k < count; ++k)
            text += " " + statement(depth);
        return text;
    }

    // Advanced by each nextRandom() call; everything the generator produces follows from it.
    std::uint64_t state_;
    // Whether statement() may produce braceless bodies through withoutBraces().
    bool braceless_ = false;
    // The number of loops open around the statement being generated, 0 to 3. loop() raises it
    // while building a body.
    int loopDepth_ = 0;
    // True only while main's (or body's) statements are generated, so only that code calls f1, f2
    // and f3.
    bool functions_ = false;
    // Set by the first "s = s + s;" and never cleared.
    bool doubled_ = false;
};

// Generated programs under default options. For each seed, the two runs must agree, and the
// compiled run must read nothing from the text.
TEST(CompiledFormsGeneratedTest, GeneratedProgramsAgree) {
    constexpr std::uint64_t kSeeds = 3000;
    int stopped = 0;
    int failures = 0;
    // Seeds 1 to 3000, stopping after five failures, so a broken build prints a few reports rather
    // than thousands.
    for (std::uint64_t seed = 1; seed <= kSeeds && failures < 5; ++seed) {
        std::string program = ProgramGenerator(seed).program();
        Comparison c = compare(program);
        if (!c.agrees()) {
            ++failures;
            // difference() builds the report by running the program twice more.
            ADD_FAILURE() << "seed " << seed << "\n" << difference(program);
        }
        // Checked even when the runs disagree, so one seed can count as two failures.
        if (c.textReadings != 0) {
            ++failures;
            ADD_FAILURE() << "seed " << seed << " read " << c.textReadings
                          << " times from the text\n" << program;
        }
        // Counts seeds whose reading run the guard stopped; their records were compared no
        // further.
        if (c.read.stopped()) ++stopped;
    }
    // Nearly every generated program ends by itself, so nearly every one was compared.
    EXPECT_LT(stopped, 5);
}

// The same programs with bodies without braces, also in the called functions (f1, f2),
// which other functions follow in the text.
TEST(CompiledFormsGeneratedTest, ProgramsWithBodiesWithoutBracesAgree) {
    // 1000 seeds with braceless bodies allowed. Unlike the test above, the report comes from the
    // comparison already made, without new runs.
    constexpr std::uint64_t kSeeds = 1000;
    int failures = 0;
    for (std::uint64_t seed = 1; seed <= kSeeds && failures < 5; ++seed) {
        std::string program = ProgramGenerator(seed, true).program();
        const Comparison c = compare(program);
        // The if with an initialiser keeps d scoped to this check.
        if (std::string d = differenceIn(program, c); !d.empty()) {
            ++failures;
            ADD_FAILURE() << "seed " << seed << "\n" << d;
        }
        if (c.textReadings != 0) {
            ++failures;
            ADD_FAILURE() << "seed " << seed << " read " << c.textReadings
                          << " times from the text\n" << program;
        }
    }
}

// ---- c. where a statement stands: main's statements moved into a called function ----

// Statements behave the same wherever they stand: main's statements, run as the body of a
// function that main calls and that other functions follow in the text, give the same
// value or error and the same output. Both runs read the text, which defines the language.
TEST(StatementPlacementTest, MainsStatementsAgreeInACalledFunction) {
    // Seeds 1 to 1000, stopping after five failures. Both programs come from the same seed, with
    // braceless bodies allowed.
    constexpr std::uint64_t kSeeds = 1000;
    int failures = 0;
    int refused = 0;
    for (std::uint64_t seed = 1; seed <= kSeeds && failures < 5; ++seed) {
        // Two generators with the same seed draw the same numbers in the same order, and
        // program(true) draws nothing extra. The two texts therefore hold the same statements and
        // differ only in main's name and the lines after it.
        ProgramGenerator inMain(seed, true);
        ProgramGenerator inCalled(seed, true);
        const std::string mainProgram = inMain.program();
        const std::string calledProgram = inCalled.program(true);
        // Both runs read from the text; neither uses compiled forms.
        RunRecord a = record(mainProgram, {.compiledForms = false});
        RunRecord b = record(calledProgram, {.compiledForms = false});
        // A run the guard stopped in either placement is skipped, since where the stop fell
        // decides its outcome.
        if (a.stopped() || b.stopped()) continue;
        // Counts refusals with code 10, which the braceless statements from withoutBraces() give.
        // The check below uses this to show such statements were actually met.
        if (a.outcome.rfind("error 10 ", 0) == 0) ++refused;
        // Only the outcome and the console output are compared; the rest of the record, such as
        // errorAt and scopeLeft, is not.
        if (a.outcome != b.outcome || a.output != b.output) {
            ++failures;
            ADD_FAILURE() << "seed " << seed << "\n"
                          << calledProgram << "\nin main:   " << a << "\nin body(): " << b;
        }
    }
    // Enough programs meet a body without braces for the comparison to say something.
    EXPECT_GT(refused, 50);
}

// ---- d. the fuzz corpus of whole programs ----

TEST(CompiledFormsCorpusTest, CorpusProgramsAgree) {
    // Every regular file in the corpus folder is one program; subfolders are passed over.
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(NUMIKO_RUN_PROGRAM_CORPUS)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // Sorted, so the order of runs and of failure messages does not depend on the order of the
    // directory listing.
    std::sort(files.begin(), files.end());
    // ASSERT ends the test at once if the folder holds ten files or fewer, so an empty or wrong
    // folder fails instead of passing with nothing compared.
    ASSERT_GT(files.size(), 10u);
    int runs = 0;
    int stopped = 0;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        // Reads the file whole, bytes as they are. The extra parentheses around the first iterator
        // keep this line a variable definition rather than a function declaration.
        std::string program((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Each program runs with decimal literals off and then on, so every file gives two
        // comparisons and four runs.
        for (bool decimal : {false, true}) {
            ++runs;
            // Uses kCorpusRunGuard's 250 ms rather than the default 3000 ms, so each corpus
            // program that never ends costs a quarter of a second instead of three.
            Comparison c = compare(program, {.decimal = decimal}, kCorpusRunGuard);
            // A program stopped in either run (one that loops for ever, or a long one on a
            // busy machine) is not compared: where its stop fell decides its outcome.
            if (c.read.stopped() || c.compiled.stopped()) {
                ++stopped;
                continue;
            }
            // Here the records must be equal outright, since stopped runs were already skipped
            // above. The text-reading check below applies to every program that ended.
            EXPECT_EQ(c.read, c.compiled) << file.filename() << " decimal literals: " << decimal;
            EXPECT_EQ(c.textReadings, 0u) << file.filename() << " decimal literals: " << decimal;
        }
    }
    // Fewer than one run in five may have been stopped. Example: 40 files give 80 runs; 15 stopped
    // passes (75 < 80), but 16 fails (80 is not below 80).
    EXPECT_LT(stopped * 5, runs) << "too few corpus programs ended to be compared";
}

}  // namespace
}  // namespace numiko
