// The catch-all error report that every operation of the system runs its body in.
//
// On an exception the operation shows the error box with the text
// "[" + signature + "] *** error  異常発生\n" and returns its neutral result; the run goes on
// as if it had returned normally. The signature is fixed per operation and does not always
// name the operation that shows it: those texts are kept as the original tools showed them.
//
// Running out of memory is the one failure that is not caught: a neutral result in its place
// (an empty section, a lost datum) would be saved over the data file as if it were the design.
// std::bad_alloc passes to the frame, which ends the run without saving.
#ifndef CORVANE_MODEL_GUARD_H
#define CORVANE_MODEL_GUARD_H

#include <new>
#include <type_traits>
#include <utility>

// Shows the error box of a failed operation.
void ReportFailure(const char* signature);

// How many failures have been reported so far in this process. A writer compares it before
// and after rendering, so that a section whose text was cut short by a failure is never
// saved as if it were whole.
int ReportedFailures();

// Runs `body` and returns its result; when it throws, reports `signature` and returns
// `neutral`, or what `neutral()` makes when it is a callable (for "a new empty object").
template <typename Neutral, typename Body>
auto Guarded(const char* signature, Neutral&& neutral, Body&& body) -> decltype(body()) {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    throw;
  } catch (...) {
    ReportFailure(signature);
    if constexpr (std::is_invocable_v<Neutral>)
      return neutral();
    else
      return std::forward<Neutral>(neutral);
  }
}

// The same for an operation without a result.
template <typename Body>
void Guarded(const char* signature, Body&& body) {
  try {
    body();
  } catch (const std::bad_alloc&) {
    throw;
  } catch (...) {
    ReportFailure(signature);
  }
}

#endif
