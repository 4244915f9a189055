// Status and Result: codes of each failure, the code and text of a system call's
// errno, and the contracts that end the program (a Result from an OK status, the
// value of a failure).
#include "io/status.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace kratovan {
namespace {

// Walks one table of named makers plus the general error() call. Each row builds its failure with
// the text "m", so a maker that swaps its code or drops its message fails on its own row.
TEST(Status, EachFailureCarriesItsCodeAndMessage) {
  EXPECT_TRUE(Status::ok().isOk());
  EXPECT_EQ(Status::ok().code(), StatusCode::kOk);
  EXPECT_EQ(Status::ok().message(), "");
  const struct {
    Status status;
    StatusCode code;
  } cases[] = {
      {Status::notFound("m"), StatusCode::kNotFound},
      {Status::ioError("m"), StatusCode::kIoError},
      {Status::corrupt("m"), StatusCode::kCorrupt},
      {Status::invalidArgument("m"), StatusCode::kInvalidArgument},
      {Status::refused("m"), StatusCode::kRefused},
      {Status::error(StatusCode::kNotRegularFile, "m"), StatusCode::kNotRegularFile},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(c.status.isOk());
    EXPECT_EQ(c.status.code(), c.code);
    EXPECT_EQ(c.status.message(), "m");
  }
}

// The message is the caller's context, a colon and a space, then the system's text for that errno.
// Several errnos share one code: EACCES, EPERM and EROFS all give kPermissionDenied.
TEST(Status, FromErrnoTakesTheCodeAndTextOfThatErrno) {
  const struct {
    int errorNumber;
    StatusCode code;
  } cases[] = {
      {ENOENT, StatusCode::kNotFound},          {ENOTDIR, StatusCode::kNotFound},
      {EACCES, StatusCode::kPermissionDenied},  {EPERM, StatusCode::kPermissionDenied},
      {EROFS, StatusCode::kPermissionDenied},   {ENOSPC, StatusCode::kIoError},
      {EIO, StatusCode::kIoError},              {EFBIG, StatusCode::kIoError},
      {ENAMETOOLONG, StatusCode::kInvalidArgument},
  };
  for (const auto& c : cases) {
    const Status status = Status::fromErrno(c.errorNumber, "Cannot write file \"x\"");
    EXPECT_EQ(status.code(), c.code) << c.errorNumber;
    // The expected text comes from strerror at run time because its wording differs between
    // systems.
    EXPECT_EQ(status.message(), std::string("Cannot write file \"x\": ") + std::strerror(c.errorNumber));
  }
}

TEST(Result, HoldsAValueOrAFailure) {
  const Result<int> value = 7;
  // This has to be an ASSERT: value() of a failure ends the program, so going on would take down
  // the whole test run.
  ASSERT_TRUE(value.isOk());
  EXPECT_EQ(value.value(), 7);
  EXPECT_EQ(value.code(), StatusCode::kOk);
  const Result<int> failure = Status::corrupt("damaged");
  EXPECT_FALSE(failure.isOk());
  EXPECT_EQ(failure.code(), StatusCode::kCorrupt);
  EXPECT_EQ(failure.message(), "damaged");
}

// GoogleTest runs suites whose names end in DeathTest before the others, ahead of tests that might
// start threads.
TEST(ResultDeathTest, BrokenContractsEndTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH({ Result<int> r = Status::ok(); (void)r; }, "Result made from an OK status");
  // The expected text is a regular expression, so the parentheses of value() are escaped.
  EXPECT_DEATH({
    const Result<int> r = Status::ioError("x");
    (void)r.value();
  }, "value\\(\\) of a failure");
  EXPECT_DEATH({ (void)Status::error(StatusCode::kOk, "x"); }, "kOk");
}

}  // namespace
}  // namespace kratovan
