/*
 * Formats a solve outcome as one line of text and the totals of a run as a closing line, returning
 * strings and leaving the printing to the caller.
 */
#include "solver/solve_report.h"

#include <cstdio>

namespace kratovan {
namespace {

std::string fixed(double value, int decimals) {
  char text[64];
  // snprintf cuts the text at 63 characters, so an enormous value is shortened and never overruns
  // the buffer.
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string effort(const SolveOutcome& outcome) {
  return "seconds=" + fixed(outcome.statistics.seconds, 2) +
         " expansions=" + std::to_string(outcome.statistics.expansions);
}

}  // namespace

std::string nameOfLimit(StopReason reason) {
  switch (reason) {
    case StopReason::Memory: return "memory";
    case StopReason::Cancelled: return "cancelled";
    // Time and None share this branch.
    default: return "time";
  }
}

std::string solveReportLine(int level, const SolveOutcome& outcome) {
  const std::string head = "level " + std::to_string(level) + ": ";
  switch (outcome.status) {
    case SolveStatus::Solved:
      return head + "solved moves=" + std::to_string(outcome.moves.size()) +
             " pushes=" + std::to_string(outcome.pushes) + " " + effort(outcome);
    case SolveStatus::Unsolvable:
      return head + "unsolvable " + effort(outcome);
    // Leaves the switch for the return below it, so a status outside the three cases also gets a
    // line.
    case SolveStatus::LimitReached:
      break;
  }
  return head + "unsolved: limit reached (" + nameOfLimit(outcome.limit) + ") " + effort(outcome);
}

std::string solveSummaryLine(int solved, int levels, double totalSeconds) {
  return "solved " + std::to_string(solved) + "/" + std::to_string(levels) + ", total " +
         fixed(totalSeconds, 1) + " s";
}

}  // namespace kratovan
