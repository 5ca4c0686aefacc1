/*
 * Checks receivers that are told how an asynchronous operation ended: completed, failed, threw or
 * was cancelled. A receiver can run its own callbacks, held in one list per outcome, or pass
 * outcomes on to another receiver. The two helper types record what reaches them, so the tests can
 * tell an outcome that was forwarded from one that was logged or dropped.
 */
#include "core/execution/AsynchronousOperation.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Torvane::DefaultAsynchronousOperation;
using Torvane::DefaultAsynchronousOperationOf;

/// An error that counts its `Log` calls.
struct CountingError final : Torvane::IError {
    // Mutable because Log is const and still has to count.
    mutable int logged = 0;
    void Log() const override { ++logged; }
};

/// A receiver that writes each outcome it gets.
struct Journal final : Torvane::IAsynchronousOperationOf<int> {
    std::vector<std::string> seen;
    void OnComplete(int data) override { seen.push_back("complete " + std::to_string(data)); }
    void OnFailed(const Torvane::IError&) override { seen.push_back("failed"); }
    void OnException(std::exception_ptr) override { seen.push_back("exception"); }
    void OnCancel() override { seen.push_back("cancel"); }
};

} // namespace

TEST(AsynchronousOperation, CompletionOnlyReceiverLogsFailuresAndDropsTheRest) {
    int completed = 0;
    DefaultAsynchronousOperation operation([&] { ++completed; });
    CountingError error;
    // With nothing but a completion callback, a failure is logged through the error itself, while
    // the exception and the cancellation leave no trace.
    operation.OnFailed(error);
    operation.OnException(std::make_exception_ptr(std::runtime_error("x")));
    operation.OnCancel();
    EXPECT_EQ(error.logged, 1);
    EXPECT_EQ(completed, 0);
    operation.OnComplete();
    operation.OnComplete();
    EXPECT_EQ(completed, 2); // a receiver remembers no outcome
}

TEST(AsynchronousOperation, CallbacksRunInOrderAndAnErrorStopsTheRest) {
    std::vector<std::string> order;
    DefaultAsynchronousOperation operation;
    operation.completionAction.Add([&] { order.push_back("A"); });
    operation.completionAction.Add([&] { order.push_back("B"); });
    operation.OnComplete();
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B"}));

    DefaultAsynchronousOperation failing;
    failing.completionAction.Add([] { throw std::runtime_error("A failed"); });
    failing.completionAction.Add([&] { order.push_back("never"); });
    // The callback's error reaches the caller of OnComplete, and the second callback is skipped. A
    // throwing exception handler behaves the same way, so order keeps its two entries from above.
    EXPECT_THROW(failing.OnComplete(), std::runtime_error);
    failing.exceptionAction.Add([](std::exception_ptr) { throw std::logic_error("handler failed"); });
    EXPECT_THROW(failing.OnException(nullptr), std::logic_error);
    EXPECT_EQ(order.size(), 2u);
}

TEST(AsynchronousOperation, ACopyKeepsTheListsAsTheyWereWhenCopied) {
    std::vector<std::string> order;
    DefaultAsynchronousOperation original;
    original.completionAction.Add([&] { order.push_back("A"); });
    DefaultAsynchronousOperation copy = original;
    // Added after the copy was taken, so the copy runs A alone. The returned handle then takes B
    // out of the original again, which is why B never appears.
    const auto b = original.completionAction.Add([&] { order.push_back("B"); });
    copy.OnComplete();
    EXPECT_EQ(order, (std::vector<std::string>{"A"}));
    original.completionAction.Remove(b);
    original.OnComplete();
    EXPECT_EQ(order, (std::vector<std::string>{"A", "A"}));
}

TEST(AsynchronousOperation, ForwardingReceiversPassEveryOutcomeOn) {
    Journal journal;
    // Outcomes are written into this very journal, so it has to outlive the receivers that forward
    // to it.
    DefaultAsynchronousOperationOf<int> forward(journal);
    CountingError error;
    forward.OnComplete(7);
    forward.OnFailed(error);
    forward.OnException(nullptr);
    forward.OnCancel();
    // The callback replaces the journal for completion, so 3 arrives as "own 3" without a
    // "complete 3"; the remaining outcomes still go to the journal.
    DefaultAsynchronousOperationOf<int> mixed(
        [&](int data) { journal.seen.push_back("own " + std::to_string(data)); }, journal);
    mixed.OnComplete(3);
    mixed.OnCancel();
    EXPECT_EQ(journal.seen,
              (std::vector<std::string>{"complete 7", "failed", "exception", "cancel", "own 3", "cancel"}));
    // Forwarding a failure leaves the logging to the target, and Journal does not log.
    EXPECT_EQ(error.logged, 0);
}

TEST(AsynchronousOperation, LogErrorTakesTheCategoryOfItsObjectsClass) {
    const Journal journal;
    // The text follows the way GCC and Clang spell an unnamed namespace, with a dot before the
    // class name. An instance of a class template gets the fallback category.
    EXPECT_EQ(Torvane::LogError::For(journal, "m").logCategory, "(anonymous namespace).Journal");
    const DefaultAsynchronousOperationOf<int> generic;
    EXPECT_EQ(Torvane::LogError::For(generic, "m").logCategory, "<Uncategorised>");
}
