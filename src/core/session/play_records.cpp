#include "session/play_records.h"

#include <utility>

namespace kratovan {

PlayRecords::PlayRecords(std::string path, RecordsOptions options)
    : path_(std::move(path)), options_(options) {}

// Dropping the database also ends the life of the object that pointers from database() refer to,
// so none may be used after this.
Status PlayRecords::fail(const Status& failure) {
  failed_ = true;
  database_.reset();
  return failure;
}

Result<RecordsDatabase*> PlayRecords::database() {
  // A null pointer inside an ok Result means "off", which keeps it apart from a failure still to
  // be shown.
  if (failed_) return static_cast<RecordsDatabase*>(nullptr);
  if (!database_) {
    auto opened = RecordsDatabase::open(path_, options_);
    if (!opened.isOk()) return fail(opened.status());
    database_.emplace(std::move(opened.value()));
  }
  return &*database_;
}

template <typename T, typename Call>
Result<std::optional<T>> PlayRecords::ask(Call call) {
  const Result<RecordsDatabase*> db = database();
  // A failure to open has already been through fail, so it is only passed on.
  if (!db.isOk()) return db.status();
  if (!db.value()) return std::optional<T>();
  auto answer = call(*db.value());
  if (!answer.isOk()) return fail(answer.status());
  return std::optional<T>(std::move(answer.value()));
}

template <typename Call>
Status PlayRecords::write(Call call) {
  const Result<RecordsDatabase*> db = database();
  if (!db.isOk()) return db.status();
  if (!db.value()) return Status::ok();
  const Status status = call(*db.value());
  return status.isOk() ? status : fail(status);
}

Status PlayRecords::recordSolution(const LevelKey& key, const SolutionRecord& solution) {
  return write([&](RecordsDatabase& db) {
    // The value of a successful call is dropped, since write deals in a plain Status.
    const auto improved = db.recordSolution(key, solution);
    return improved.isOk() ? Status::ok() : improved.status();
  });
}

Status PlayRecords::saveAttempt(const LevelKey& key, const std::string& lurd, const AttemptMarks& marks) {
  return write([&](RecordsDatabase& db) { return db.saveAttempt(key, lurd, marks); });
}

Status PlayRecords::setLastPlayed(const std::string& collection, int level) {
  return write([&](RecordsDatabase& db) { return db.setLastPlayed(collection, level); });
}

Result<std::optional<LevelRecord>> PlayRecords::record(const LevelKey& key) {
  auto answer = ask<std::optional<LevelRecord>>([&](RecordsDatabase& db) { return db.record(key); });
  if (!answer.isOk()) return answer.status();
  // The outer optional is empty when the records are off, the inner one when the database gives no
  // value; both reach the caller as nothing.
  return answer.value().value_or(std::nullopt);
}

Result<std::optional<std::string>> PlayRecords::attempt(const LevelKey& key) {
  auto answer = ask<std::optional<std::string>>([&](RecordsDatabase& db) { return db.attempt(key); });
  if (!answer.isOk()) return answer.status();
  return answer.value().value_or(std::nullopt);
}

Result<std::optional<std::string>> PlayRecords::lastCollection() {
  auto answer = ask<std::optional<std::string>>([](RecordsDatabase& db) { return db.lastCollection(); });
  if (!answer.isOk()) return answer.status();
  return answer.value().value_or(std::nullopt);
}

Result<std::optional<int>> PlayRecords::lastLevel(const std::string& collection) {
  auto answer = ask<std::optional<int>>([&](RecordsDatabase& db) { return db.lastLevel(collection); });
  if (!answer.isOk()) return answer.status();
  return answer.value().value_or(std::nullopt);
}

Result<std::vector<LevelRecord>> PlayRecords::records(const std::string& collection) {
  auto answer = ask<std::vector<LevelRecord>>([&](RecordsDatabase& db) { return db.records(collection); });
  if (!answer.isOk()) return answer.status();
  return answer.value().value_or(std::vector<LevelRecord>());
}

Result<std::vector<IndexedFile>> PlayRecords::indexedFiles() {
  auto answer = ask<std::vector<IndexedFile>>([](RecordsDatabase& db) { return db.indexedFiles(); });
  if (!answer.isOk()) return answer.status();
  return answer.value().value_or(std::vector<IndexedFile>());
}

Status PlayRecords::storeIndex(const std::vector<IndexedCollection>& collections) {
  return write([&](RecordsDatabase& db) { return db.storeIndex(collections); });
}

Status PlayRecords::forgetIndex(const std::string& collection) {
  return write([&](RecordsDatabase& db) { return db.forgetIndex(collection); });
}

Result<std::vector<IndexedLevel>> PlayRecords::indexedLevels(const std::string& collection, bool pictures) {
  auto answer =
      ask<std::vector<IndexedLevel>>([&](RecordsDatabase& db) { return db.indexedLevels(collection, pictures); });
  if (!answer.isOk()) return answer.status();
  return answer.value().value_or(std::vector<IndexedLevel>());
}

Result<std::optional<IndexedLevel>> PlayRecords::indexedLevel(const std::string& collection, int number) {
  auto answer =
      ask<std::optional<IndexedLevel>>([&](RecordsDatabase& db) { return db.indexedLevel(collection, number); });
  if (!answer.isOk()) return answer.status();
  return answer.value().value_or(std::nullopt);
}

Result<std::vector<std::pair<std::string, int>>> PlayRecords::indexedSolvedCounts() {
  using Counts = std::vector<std::pair<std::string, int>>;
  auto answer = ask<Counts>([](RecordsDatabase& db) { return db.indexedSolvedCounts(); });
  if (!answer.isOk()) return answer.status();
  return answer.value().value_or(Counts());
}

Result<bool> PlayRecords::recordOptimizedSolution(const LevelKey& key, const OptimizedSolution& solution) {
  auto answer = ask<bool>([&](RecordsDatabase& db) { return db.recordOptimizedSolution(key, solution); });
  if (!answer.isOk()) return answer.status();
  return answer.value().value_or(false);
}

Result<std::vector<OptimizedSolution>> PlayRecords::optimizedSolutions(const LevelKey& key) {
  auto answer = ask<std::vector<OptimizedSolution>>([&](RecordsDatabase& db) { return db.optimizedSolutions(key); });
  if (!answer.isOk()) return answer.status();
  return answer.value().value_or(std::vector<OptimizedSolution>());
}

}  // namespace kratovan
