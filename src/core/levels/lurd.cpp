#include "levels/lurd.h"

#include <algorithm>

#include "game/play_view.h"
#include "io/byte_order_mark.h"
#include "game/rules.h"

namespace kratovan {
namespace {

// Each open group holds a readItem and a readSequence frame on the call stack, so this bounds the
// recursion for a text such as a long run of '('. The 100th nested group is still read, the 101st
// is refused.
constexpr int kMaxGroupDepth = 100;

// 0 means "no move letter"; readItem relies on it to tell letters from unknown characters.
int keyOfLetter(char c) {
  switch (c) {
    case 'l': case 'L': return KeyLeft;
    case 'u': case 'U': return KeyUp;
    case 'r': case 'R': return KeyRight;
    case 'd': case 'D': return KeyDown;
    default: return 0;
  }
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string describeAt(std::size_t position) { return "at character " + std::to_string(position + 1); }

// A recursive-descent reader over the text with an explicit depth limit.
class LurdReader {
 public:
  LurdReader(std::string_view text, int maxMoves) : text_(text), maxMoves_(maxMoves) {}

  // readSequence stops at a ')' without taking it. At depth 0 no group is open, so text left over
  // here can only begin with an unmatched ')'.
  Result<std::vector<LurdMove>> read() {
    std::vector<LurdMove> moves;
    if (Status status = readSequence(moves, 0); !status.isOk()) return status;
    if (pos_ < text_.size()) return Status::refused("unmatched ')' " + describeAt(pos_));
    return moves;
  }

 private:
  void skipSpace() {
    while (pos_ < text_.size() && isSpace(text_[pos_])) ++pos_;
  }

  // Reads items until the end or a ')' (left unread).
  Status readSequence(std::vector<LurdMove>& out, int depth) {
    // White space is skipped before the first item and again after each one, so the condition
    // looks at a real character and trailing blanks end the loop instead of reaching readItem.
    for (skipSpace(); pos_ < text_.size() && text_[pos_] != ')'; skipSpace()) {
      if (Status status = readItem(out, depth); !status.isOk()) return status;
    }
    return Status::ok();
  }

  // A count of at most maxMoves_ + 1 (larger counts stop there), or 1 when
  // no digit comes next. White space between its digits is ignored.
  Result<long long> readCount() {
    if (pos_ >= text_.size() || !isDigit(text_[pos_])) return 1LL;
    const std::size_t start = pos_;
    long long count = 0;
    for (; pos_ < text_.size() && (isDigit(text_[pos_]) || isSpace(text_[pos_])); ++pos_) {
      // Capping at every digit keeps long numbers from overflowing, and the cap is still one too
      // many for append to accept. With a limit of 500, "99999" goes 9, 99, 501, 501, 501.
      if (isDigit(text_[pos_])) count = std::min<long long>(count * 10 + (text_[pos_] - '0'), maxMoves_ + 1LL);
    }
    if (count == 0) return Status::refused("count 0 " + describeAt(start));
    // Past this check a character other than ')' is at pos_, which readItem reads without a bounds
    // check of its own. When there was no count, readSequence has already made sure of the same.
    if (pos_ >= text_.size() || text_[pos_] == ')') {
      return Status::refused("count without a move after it " + describeAt(start));
    }
    return count;
  }

  Status readItem(std::vector<LurdMove>& out, int depth) {
    const auto count = readCount();
    if (!count.isOk()) return count.status();
    std::vector<LurdMove> item;
    // Taken after the count, so errors point at the letter or parenthesis: the 'x' of "3x" is
    // reported at character 2.
    const std::size_t start = pos_;
    const char c = text_[pos_];
    if (c == '(') {
      if (depth >= kMaxGroupDepth) return Status::refused("groups nested too deeply " + describeAt(start));
      ++pos_;
      if (Status status = readSequence(item, depth + 1); !status.isOk()) return status;
      // readSequence ends without an error either at the end of the text or at a ')', so when text
      // is left, the increment below steps over the closing parenthesis.
      if (pos_ >= text_.size()) return Status::refused("unmatched '(' " + describeAt(start));
      ++pos_;
    } else if (keyOfLetter(c) != 0) {
      item.push_back({keyOfLetter(c), c >= 'A' && c <= 'Z'});
      ++pos_;
    } else {
      return Status::refused("unknown character " + describeCharacter(c) + " " + describeAt(start));
    }
    return append(out, item, count.value(), start);
  }

  static std::string describeCharacter(char c) {
    // Where char is signed, bytes above 127 would be negative; unsigned, the first byte of a UTF-8
    // "é" is reported as byte 195.
    const auto byte = static_cast<unsigned char>(c);
    if (byte > 32 && byte < 127) return std::string("'") + c + "'";
    return "byte " + std::to_string(byte);
  }

  Status append(std::vector<LurdMove>& out, const std::vector<LurdMove>& item, long long count,
                std::size_t start) const {
    // The total is checked before anything is copied, so a huge count costs no memory. The product
    // fits in long long: count is at most maxMoves_ + 1, and item passed this same check while it
    // was built. With a limit of 500 and 498 moves in out, "2(dd)" gives 502 and is refused; "5()"
    // adds nothing.
    const long long total = static_cast<long long>(out.size()) + count * static_cast<long long>(item.size());
    if (total > maxMoves_) {
      return Status::refused("more than " + std::to_string(maxMoves_) + " moves " + describeAt(start));
    }
    for (long long i = 0; i < count; ++i) out.insert(out.end(), item.begin(), item.end());
    return Status::ok();
  }

  std::string_view text_;
  long long maxMoves_;
  std::size_t pos_ = 0;
};

// Why moveKeeper refused a move.
const char* refusalOf(MoveOutcome outcome) {
  switch (outcome) {
    case MoveOutcome::NotAnArrow: return "no direction";
    case MoveOutcome::OffBoard: return "the keeper would leave the board";
    case MoveOutcome::Wall: return "a wall is in the way";
    case MoveOutcome::Obstacle: return "an obstacle is in the way";
    case MoveOutcome::BoxOffBoard: return "the box would leave the board";
    case MoveOutcome::BoxBlocked: return "the box is blocked";
    case MoveOutcome::HistoryFull: return "the move history is full";
    case MoveOutcome::Walked:
    case MoveOutcome::Pushed: break;
  }
  return "the move was refused";
}

char letterOfKey(int key, bool upper) {
  // Any key other than the first three gives 'd', so callers must rule out key 0 beforehand.
  const char lower = key == KeyLeft ? 'l' : key == KeyUp ? 'u' : key == KeyRight ? 'r' : 'd';
  return upper ? static_cast<char>(lower - 'a' + 'A') : lower;
}

}  // namespace

Result<std::vector<LurdMove>> parseLurd(std::string_view text, int maxMoves) {
  return LurdReader(skipByteOrderMark(text), maxMoves).read();
}

// Changes state in place and undoes nothing on an error: the moves before the refused one stay
// made. An empty list reports solved as false, whatever the board looks like.
Result<ReplayResult> replayMoves(GameState& state, const std::vector<LurdMove>& moves, bool strict) {
  SilentView view;
  ReplayResult result;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const std::string number = "invalid move " + std::to_string(i + 1) + ": ";
    const MoveResult move = moveKeeper(state, moves[i].key, view);
    if (!isAccepted(move.outcome)) return Status::refused(number + refusalOf(move.outcome));
    const bool pushed = move.outcome == MoveOutcome::Pushed;
    if (strict && pushed != moves[i].upper) {
      const char letter = letterOfKey(moves[i].key, moves[i].upper);
      return Status::refused(number + "'" + letter + "' " +
                             (pushed ? "walks but the move pushes a box" : "pushes but the move only walks"));
    }
    if (move.solved) {
      result.solved = true;
      // With 10 moves and the solution at i = 6, 10 - 6 - 1 = 3 moves are left unused.
      result.unusedMoves = static_cast<int>(moves.size() - i - 1);
      break;
    }
  }
  // Read from the state, not counted in the loop, so the figures describe this replay only if the
  // state was freshly loaded.
  result.moves = state.stepCount;
  result.pushes = state.pushCount;
  return result;
}

Result<std::string> lurdOfMoveCodes(const std::vector<std::uint16_t>& codes) {
  std::string text;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const int key = keyOfMoveCode(codes[i]);
    if (key == 0) {
      return Status::refused("move " + std::to_string(i + 1) + " has code " +
                                        std::to_string(codes[i]) + ", which is no move");
    }
    // Codes 1 to 4 are walks and 5 to 8 pushes; the check above has already turned away codes
    // without a key.
    text += letterOfKey(key, codes[i] > 4);
  }
  return text;
}

std::vector<LurdMove> movesOfMoveCodes(const std::vector<std::uint16_t>& codes) {
  std::vector<LurdMove> moves;
  for (std::uint16_t code : codes) moves.push_back({keyOfMoveCode(code), code > 4});
  return moves;
}

Result<std::vector<std::uint16_t>> moveCodesOfLurd(std::string_view text, int maxMoves) {
  const auto moves = parseLurd(text, maxMoves);
  if (!moves.isOk()) return moves.status();
  std::vector<std::uint16_t> codes;
  codes.reserve(moves.value().size());
  for (const LurdMove& move : moves.value()) {
    const int direction = move.key == KeyUp ? 0 : move.key == KeyDown ? 1 : move.key == KeyRight ? 2 : 3;
    codes.push_back(static_cast<std::uint16_t>(direction + (move.upper ? 5 : 1)));
  }
  return codes;
}

}  // namespace kratovan
