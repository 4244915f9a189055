/*
 * Maps errno values to the few codes callers branch on, keeping the system's own wording in the
 * message.
 */
#include "io/status.h"

#include <cerrno>
#include <cstring>

namespace kratovan {
namespace {

StatusCode codeOfErrno(int errorNumber) {
  switch (errorNumber) {
    case ENOENT:
    // ENOTDIR means a file stands where the path needs a folder, so the target cannot exist.
    case ENOTDIR:
      return StatusCode::kNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
      return StatusCode::kPermissionDenied;
    case ENAMETOOLONG:
      return StatusCode::kInvalidArgument;
    default:
      return StatusCode::kIoError;
  }
}

}  // namespace

Status Status::fromErrno(int errorNumber, const std::string& message) {
  return error(codeOfErrno(errorNumber), message + ": " + std::strerror(errorNumber));
}

}  // namespace kratovan
