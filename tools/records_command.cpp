#include "records_command.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "io/atomic_file.h"
#include "io/input_file.h"
#include "io/terminal_text.h"
#include "levels/pack_contents.h"
#include "levels/pack_listing.h"
#include "levels/playable_collection.h"
#include "levels/text_collection.h"
#include "record_levels.h"
#include "tool_failure.h"
#include "records/level_record.h"
#include "records/record_check.h"
#include "records/records_database.h"
#include "records/records_location.h"

namespace kratovan {
namespace {

struct RecordsArguments {
  std::optional<std::string> collection;
  bool exportCollection = false;
  std::optional<std::string> output;
};

// Parses argv[2..]; a message on bad usage.
std::optional<std::string> parseRecordsArguments(int argc, char** argv, RecordsArguments& args) {
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "-o") {
      // The next argument is taken whatever it looks like, so "-o --export" names an output file
      // "--export". A repeated -o keeps the last value.
      if (i + 1 >= argc) return "-o needs a value";
      args.output = argv[++i];
    } else if (arg == "--export") {
      args.exportCollection = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      // A lone "-" does not come here because of the length test; it counts as a collection name.
      return "unknown option \"" + arg + "\"";
    } else if (args.collection) {
      return "records takes one COLLECTION";
    } else {
      args.collection = arg;
    }
  }
  // Checked after the loop so that the options may come in any order. recordsCommand relies on
  // this when it dereferences the output.
  if (args.exportCollection && (!args.collection || !args.output)) {
    return "records --export needs COLLECTION and -o FILE.sok";
  }
  if (!args.exportCollection && args.output) return "-o goes with records --export";
  if (args.collection && args.collection->find('/') != std::string::npos) {
    return "COLLECTION is a file name in the working directory, not \"" + *args.collection + "\"";
  }
  return std::nullopt;
}

// The collection's file name: as given, with ".dat" added to a name without a dot.
std::string collectionFileName(const std::string& name) {
  // "classic" becomes "classic.dat" while "classic.sok" stays as it is. Any dot counts, so
  // "set1.2" gets nothing added.
  return name.find('.') == std::string::npos ? name + ".dat" : name;
}

// "moves/pushes", with " helped" for a solution the player finished from the
// solver's; "-" for none.
std::string countsOf(const std::optional<SolutionRecord>& solution) {
  if (!solution) return "-";
  return std::to_string(solution->moves) + "/" + std::to_string(solution->pushes) + (solution->helped ? " helped" : "");
}

// Reports each best that checkLevelRecord dropped from the record of key.
void reportDropped(const LevelKey& key, const std::vector<std::string>& problems) {
  for (const std::string& problem : problems) {
    std::cerr << "kratovan-tool: skipped: "
              << terminalText(key.collection + " level " + std::to_string(key.level) + ": " + problem) << "\n";
  }
}

// The records checked: against their levels in directory where these are
// still there as they were, else by their counts alone.
std::vector<LevelRecord> checkedRecords(const std::vector<LevelRecord>& records, const std::string& directory) {
  RecordLevels levels(directory);
  std::vector<LevelRecord> checked;
  for (const LevelRecord& record : records) {
    CheckedRecord result = checkLevelRecord(record, levels.levelOf(record.key));
    reportDropped(record.key, result.problems);
    checked.push_back(std::move(result.record));
  }
  return checked;
}

// The records, one level a line; the names the file holds are shown through
// terminalText.
void printRecords(const std::vector<LevelRecord>& records) {
  std::vector<std::string> names;
  int width = 10;
  for (const LevelRecord& record : records) {
    names.push_back(terminalText(record.key.collection));
    width = std::max(width, static_cast<int>(names.back().size()));
  }
  std::printf("%-*s  %5s  %-11s  %-11s  %s\n", width, "collection", "level", "by moves", "by pushes", "board");
  for (std::size_t i = 0; i < records.size(); ++i) {
    const LevelRecord& record = records[i];
    std::printf("%-*s  %5d  %-11s  %-11s  %s\n", width, names[i].c_str(), record.key.level,
                countsOf(record.bestByMoves).c_str(), countsOf(record.bestByPushes).c_str(),
                terminalText(record.key.boardHash).c_str());
  }
}

// The solution sections of a level: the best by moves, and the best by pushes
// when it is another solution.
std::vector<TextSolution> solutionSectionsOf(const LevelRecord& record) {
  std::vector<TextSolution> sections;
  auto add = [&sections](const SolutionRecord& solution) {
    sections.push_back({"Solution (moves " + std::to_string(solution.moves) + ", pushes " +
                            std::to_string(solution.pushes) + ")",
                        solution.lurd});
  };
  if (record.bestByMoves) add(*record.bestByMoves);
  if (record.bestByPushes && (!record.bestByMoves || record.bestByPushes->lurd != record.bestByMoves->lurd)) {
    add(*record.bestByPushes);
  }
  return sections;
}

// The solution sections of level number (1..) of collection from its record,
// each best checked on the level first; a best that fails is reported and
// left out. None without a records file or a record.
Result<std::vector<TextSolution>> sectionsOfLevel(RecordsDatabase* database, const std::string& collection,
                                                  int number, const PackLevel& level) {
  if (!database) return std::vector<TextSolution>();
  const LevelKey key = levelKeyOf(collection, number, level);
  auto found = database->record(key);
  if (!found.isOk()) return found.status();
  if (!found.value()) return std::vector<TextSolution>();
  const CheckedRecord checked = checkLevelRecord(*found.value(), &level);
  reportDropped(key, checked.problems);
  return solutionSectionsOf(checked.record);
}

// The pack at source with the records' best solutions, as a text collection.
Result<std::string> packWithSolutions(RecordsDatabase* database, const std::string& source,
                                      const std::string& collection) {
  const auto pack = readPackContents(source);
  if (!pack.isOk()) return Status::invalidArgument(pack.message());
  std::vector<std::vector<TextSolution>> solutions;
  for (std::size_t i = 0; i < pack.value().levels.size(); ++i) {
    auto sections = sectionsOfLevel(database, collection, static_cast<int>(i + 1), pack.value().levels[i]);
    if (!sections.isOk()) return Status::invalidArgument(sections.message());
    solutions.push_back(std::move(sections.value()));
  }
  const auto text = exportTextCollection(pack.value(), solutions);
  if (!text.isOk()) return Status::refused(source + ": " + text.message() + "; nothing written");
  return text;
}

// The text collection at source as it was read, each level the game plays with
// the records' best solutions after it, keyed as the game keys it.
Result<std::string> textWithSolutions(RecordsDatabase* database, const std::string& source,
                                      const std::string& collection) {
  const auto bytes = readInputFile(source, kMaxInputSize, InputKind::kRegularFile);
  if (!bytes.isOk()) return Status::invalidArgument(bytes.message());
  const TextCollection text = parseTextCollection(bytes.value());
  std::vector<std::vector<TextSolution>> solutions(text.levels.size());
  for (std::size_t i = 0; i < text.levels.size(); ++i) {
    const auto placed = placeCollectionLevel(text.levels[i]);
    if (!placed.isOk()) continue;  // a level the game cannot play has no records
    auto sections = sectionsOfLevel(database, collection, text.levels[i].number, placed.value());
    if (!sections.isOk()) return Status::invalidArgument(sections.message());
    solutions[i] = std::move(sections.value());
  }
  const auto written = textCollectionWithSolutions(text, solutions);
  if (!written.isOk()) return Status::refused(source + ": " + written.message() + "; nothing written");
  return written;
}

// The text is built completely before the output is touched, so a collection that cannot be read
// or expressed leaves an existing output file as it was.
int exportWithSolutions(RecordsDatabase* database, const std::string& directory, const std::string& collection,
                        const std::string& output) {
  const std::string source = (std::filesystem::path(directory) / collection).string();
  const auto text = isTextCollectionName(collection) ? textWithSolutions(database, source, collection)
                                                     : packWithSolutions(database, source, collection);
  // A refusal exits with 1 and every other failure with 2, which is why the two builders above
  // choose their status codes with care.
  if (!text.isOk()) return fail(text.code() == StatusCode::kRefused ? kExitRefused : kExitUsage, text.message());
  const Status written = writeFileAtomically(output, text.value());
  if (!written.isOk()) return fail(kExitUsage, written.message());
  return kExitOk;
}

// The optimizer's solutions of the records' levels, after the records, when
// there are any; false when they cannot be read.
bool printOptimized(RecordsDatabase& database, const std::vector<LevelRecord>& records) {
  bool header = false;
  for (const LevelRecord& record : records) {
    const auto found = database.optimizedSolutions(record.key);
    if (!found.isOk()) {
      std::cerr << "kratovan-tool: " << terminalText(found.message()) << "\n";
      return false;
    }
    for (const OptimizedSolution& solution : found.value()) {
      if (!header) std::printf("\noptimizer solutions:\n%-10s  %5s  %-6s  %-11s  %s\n", "collection", "level", "fewest",
                               "moves/push", "proven");
      header = true;
      const std::string counts =
          std::to_string(solution.solution.moves) + "/" + std::to_string(solution.solution.pushes);
      std::printf("%-10s  %5d  %-6s  %-11s  %s\n", terminalText(record.key.collection).c_str(), record.key.level,
                  metricName(solution.metric), counts.c_str(), solution.proven ? "yes" : "no");
    }
  }
  return true;
}

}  // namespace

int recordsCommand(int argc, char** argv) {
  RecordsArguments args;
  if (auto problem = parseRecordsArguments(argc, argv, args)) return usageFailure(*problem);
  const auto directory = playerDirectory();
  if (!directory.isOk()) return fail(kExitUsage, directory.message());
  const std::string path = recordsFileIn(directory.value());
  const std::string collection = args.collection ? collectionFileName(*args.collection) : "";
  // Only a file that is not there means no records; a link loop or a file
  // that cannot be looked at is an error, as it is for the game.
  auto opened = RecordsDatabase::openExisting(path);
  if (!opened.isOk()) return fail(kExitUsage, opened.message());
  std::optional<RecordsDatabase> database = std::move(opened.value());
  if (!database) std::cerr << "kratovan-tool: no records yet: \"" << terminalText(path) << "\" does not exist\n";
  if (args.exportCollection) {
    return exportWithSolutions(database ? &*database : nullptr, directory.value(), collection, *args.output);
  }
  if (!database) return kExitOk;
  const auto records = database->records(collection);
  if (!records.isOk()) return fail(kExitUsage, records.message());
  const std::vector<LevelRecord> checked = checkedRecords(records.value(), directory.value());
  printRecords(checked);
  return printOptimized(*database, checked) ? kExitOk : kExitUsage;
}

}  // namespace kratovan
