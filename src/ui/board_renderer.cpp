/*
 * Hands the graphics, the board image and the game state to the renderer's members, and moves the
 * push target callback in, which spares a second copy of the std::function.
 */
#include "ui/board_renderer.h"

namespace kratovan {
BoardRenderer::BoardRenderer(Graphics& graphics, ImageView& boardImage, const GameState& state,
                             std::function<bool(int, int)> isPushTarget)
    : graphics_(graphics), boardImage_(boardImage), state_(state), isPushTarget_(std::move(isPushTarget)) {}
void BoardRenderer::redrawBoard(bool) {}
void BoardRenderer::drawSprite(int, int, const SpritePair&) {}
void BoardRenderer::showBoardArea(int, int, int, int) {}
void BoardRenderer::zwinkernTimer(GameState&, const std::function<int()>&) {}
}  // namespace kratovan
