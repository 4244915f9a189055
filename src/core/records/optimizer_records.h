// The optimizer's solutions of a level, kept in the records beside the player's
// own bests and never mixed with them: one per metric (the fewest pushes, the
// fewest moves), with whether the optimizer proved it optimal. Stored by
// RecordsDatabase in a table of its own (see optimizer_records.cpp).
#pragma once

#include <string>

#include "records/level_record.h"

namespace kratovan {

enum class OptimizedMetric { Pushes, Moves };

struct OptimizedSolution {
  OptimizedMetric metric = OptimizedMetric::Pushes;
  SolutionRecord solution;
  bool proven = false;  // no solution has fewer pushes (Pushes) or moves (Moves)

  friend bool operator==(const OptimizedSolution&, const OptimizedSolution&) = default;
};

// "pushes" or "moves", as stored and as kratovan-tool records shows it.
const char* metricName(OptimizedMetric metric);

}  // namespace kratovan
