// Ctrl+C in numiko-calc's terminal session: it cancels the line being edited, or stops the
// evaluation that is running, and the session goes on at a new prompt.
#pragma once

namespace numiko {

class ScriptEvaluator;

class InterruptWatch {
  public:
    // Takes SIGINT for the process while it lives (on the thread that does not block it).
    InterruptWatch();
    // Gives SIGINT its default action back.
    ~InterruptWatch();
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;

    // Readable once Ctrl+C has been pressed, until take.
    int descriptor() const;
    // True when Ctrl+C was pressed since the last take.
    bool take() const;

    // While one lives, Ctrl+C also asks the evaluator to stop (its run ends with code 21).
    class Evaluating {
      public:
        explicit Evaluating(ScriptEvaluator& evaluator);
        ~Evaluating();
        Evaluating(const Evaluating&) = delete;
        Evaluating& operator=(const Evaluating&) = delete;
    };
};

}  // namespace numiko
