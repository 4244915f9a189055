#include "editor/level_editor_window.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/editor_board_view.h"
#include "editor/level_file.h"
#include "editor/level_shape_edits.h"
#include "editor/tool_palette.h"
#include "game/key_codes.h"
#include "game/key_translation.h"
#include "game/rules.h"
#include "image_button.h"
#include "levels/pack_contents.h"
#include "ui/button_art.h"
#include "ui/core_messages.h"
#include "ui/design_fonts.h"
#include "ui/error_box.h"
#include "ui/image_view.h"
#include "ui/palette.h"

namespace kratovan {
namespace {

using namespace palette;

constexpr int kPanelWidth = 300;
constexpr int kPauseMs = 400;        // the pause in editing after which the solver starts
constexpr int kSolverPollMs = 100;
constexpr int kMovieStepMs = 120;
constexpr QSize kWordButton(130, 18);

QLabel* panelLabel(QWidget* parent, const char* name, const QColor& colour, int pixelHeight) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setFont(arialBold(pixelHeight));
  label->setWordWrap(true);
  QPalette colours = label->palette();
  colours.setColor(QPalette::WindowText, colour);
  label->setPalette(colours);
  return label;
}

void colourLabel(QLabel* label, const QColor& colour) {
  QPalette colours = label->palette();
  colours.setColor(QPalette::WindowText, colour);
  label->setPalette(colours);
}

QLineEdit* captionEdit(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setFont(arialBold(14));
  edit->setFrame(false);
  QPalette colours = edit->palette();
  colours.setColor(QPalette::Base, kButtonNavy);
  colours.setColor(QPalette::Text, kYellow);
  colours.setColor(QPalette::Highlight, kTeal);
  colours.setColor(QPalette::HighlightedText, kYellow);
  edit->setPalette(colours);
  return edit;
}

const QColor& colourOf(CheckState state) {
  switch (state) {
    case CheckState::Ok: return kHighlightGreen;
    case CheckState::Warning: return kYellow;
    case CheckState::Problem: break;
  }
  return kLightRed;
}

QString markOf(CheckState state) {
  switch (state) {
    case CheckState::Ok: return QStringLiteral("\u2714 ");
    case CheckState::Warning: return QStringLiteral("! ");
    case CheckState::Problem: break;
  }
  return QStringLiteral("\u2718 ");
}

std::string oneLineUtf8(const QString& text) { return text.simplified().toUtf8().toStdString(); }

}  // namespace

LevelEditorWindow::LevelEditorWindow(const Graphics& graphics, QWidget* parent)
    : QWidget(parent, Qt::Window),
      graphics_(graphics),
      live_(std::make_unique<LiveSolver>()),
      collectionFile_(kOwnCollectionFile) {
  setObjectName("leveleditor");
  setWindowTitle(tr("KRATOVAN level editor"));
  setAutoFillBackground(true);
  QPalette navy = palette();
  navy.setColor(QPalette::Window, kPanelNavy);
  setPalette(navy);
  resize(1000, 700);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setSpacing(10);
  board_ = new EditorBoardView(graphics_, this);
  board_->setFocusPolicy(Qt::ClickFocus);
  layout->addWidget(board_, 1);
  auto* panel = new QWidget(this);
  panel->setObjectName("editorfeld");
  panel->setFixedWidth(kPanelWidth);
  layout->addWidget(panel);
  buildPanel(panel);

  auto timer = [this](const char* name, int interval, bool single) {
    auto* t = new QTimer(this);
    t->setObjectName(name);
    t->setInterval(interval);
    t->setSingleShot(single);
    return t;
  };
  pause_ = timer("editorpause", kPauseMs, true);
  solverTimer_ = timer("editorsolver", kSolverPollMs, false);
  movieTimer_ = timer("editormovie", kMovieStepMs, false);
  connect(pause_, &QTimer::timeout, this, &LevelEditorWindow::pauseTimer);
  connect(solverTimer_, &QTimer::timeout, this, &LevelEditorWindow::solverTimer);
  connect(movieTimer_, &QTimer::timeout, this, &LevelEditorWindow::movieTimer);
  connect(board_, &EditorBoardView::strokeBegan, this, &LevelEditorWindow::strokeBegan);
  connect(board_, &EditorBoardView::strokeMoved, this, &LevelEditorWindow::strokeMoved);
  connect(board_, &EditorBoardView::strokeEnded, this, &LevelEditorWindow::strokeEnded);
  levelEdited();
}

LevelEditorWindow::~LevelEditorWindow() = default;

TImageButton* LevelEditorWindow::wordButton(QWidget* parent, const char* name, const QString& word,
                                            const QColor& highlight) {
  auto* button = new TImageButton(parent);
  button->setObjectName(name);
  // A longer word (another language's) widens its button; two still fit side by side.
  const QSize size(std::min(wordButtonWidth(word, kWordButton), (kPanelWidth - 8) / 2), kWordButton.height());
  const WordButtonPictures pictures = wordButtonPictures(word, size, highlight, highlight, highlight);
  button->setBrushColor(kPanelNavy);
  button->setFixedSize(size);
  button->setBitmap(pictures.normal);
  button->setBitmapOver(pictures.over);
  button->setBitmapDown(pictures.down);
  button->setBitmapUp(pictures.up);
  button->setBitmapDisabled(wordButtonPictures(word, size, kButtonNavy, kButtonNavy, kButtonNavy).over);
  return button;
}

void LevelEditorWindow::buildPanel(QWidget* panel) {
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(6);
  auto* title = new ImageView(panel);
  title->setObjectName("editortitel");
  title->setFixedSize(150, 25);
  title->setPicture(panelTitlePicture(tr("EDITOR"), QSize(150, 25)));
  column->addWidget(title, 0, Qt::AlignHCenter);
  sourceLabel_ = panelLabel(panel, "editorsource", kTeal, 12);
  column->addWidget(sourceLabel_);

  tools_ = new ToolPalette(graphics_, panel);
  column->addWidget(tools_, 0, Qt::AlignHCenter);
  sizeLabel_ = panelLabel(panel, "editorsize", kTeal, 12);
  sizeLabel_->setAlignment(Qt::AlignHCenter);
  column->addWidget(sizeLabel_);

  auto* captions = new QGridLayout;
  captions->setSpacing(4);
  captions->addWidget(panelLabel(panel, "editortitlecaption", kAqua, 13), 0, 0);
  captions->addWidget(panelLabel(panel, "editorauthorcaption", kAqua, 13), 1, 0);
  panel->findChild<QLabel*>("editortitlecaption")->setText(tr("Title"));
  panel->findChild<QLabel*>("editorauthorcaption")->setText(tr("Author"));
  title_ = captionEdit(panel, "editortitle");
  author_ = captionEdit(panel, "editorauthor");
  captions->addWidget(title_, 0, 1);
  captions->addWidget(author_, 1, 1);
  column->addLayout(captions);
  connect(title_, &QLineEdit::editingFinished, this, [this] { commitCaptions(); });
  connect(author_, &QLineEdit::editingFinished, this, [this] { commitCaptions(); });

  auto* checksCaption = panelLabel(panel, "editorcheckscaption", kAqua, 13);
  checksCaption->setText(tr("Checks"));
  column->addSpacing(4);
  column->addWidget(checksCaption);
  for (std::size_t i = 0; i < checkLabels_.size(); ++i) {
    const std::string name = "editorcheck" + std::to_string(i + 1);
    checkLabels_[i] = panelLabel(panel, name.c_str(), kHighlightGreen, 13);
    column->addWidget(checkLabels_[i]);
  }
  auto* solverCaption = panelLabel(panel, "editorsolvercaption", kAqua, 13);
  solverCaption->setText(tr("Solver"));
  column->addSpacing(4);
  column->addWidget(solverCaption);
  answer_ = panelLabel(panel, "editoranswer", kYellow, 14);
  column->addWidget(answer_);

  auto* buttons = new QGridLayout;
  buttons->setSpacing(8);
  play_ = wordButton(panel, "editorplay", tr("PLAY"), kHighlightYellow);
  solution_ = wordButton(panel, "editorsolution", tr("SOLUTION"), kLightRed);
  auto* save = wordButton(panel, "editorsave", tr("SAVE"), kHighlightGreen);
  auto* copy = wordButton(panel, "editorcopy", tr("COPY"), kHighlightGreen);
  auto* normalise = wordButton(panel, "editornormalise", tr("NORMALISE"), kHighlightYellow);
  auto* fresh = wordButton(panel, "editornew", tr("NEW"), kHighlightYellow);
  undo_ = wordButton(panel, "editorundo", tr("UNDO"), kHighlightGreen);
  redo_ = wordButton(panel, "editorredo", tr("REDO"), kHighlightGreen);
  auto* close = wordButton(panel, "editorclose", tr("CLOSE"), kLightRed);
  const std::pair<TImageButton*, void (LevelEditorWindow::*)()> handlers[] = {
      {play_, &LevelEditorWindow::playClick},       {solution_, &LevelEditorWindow::solutionClick},
      {save, &LevelEditorWindow::saveClick},        {copy, &LevelEditorWindow::copyClick},
      {normalise, &LevelEditorWindow::normaliseClick}, {fresh, &LevelEditorWindow::newClick},
      {undo_, &LevelEditorWindow::undoClick},       {redo_, &LevelEditorWindow::redoClick},
  };
  int slot = 0;
  for (const auto& [button, handler] : handlers) {
    connect(button, &TImageButton::clicked, this, [this, handler = handler] { (this->*handler)(); });
    buttons->addWidget(button, slot / 2, slot % 2, Qt::AlignHCenter);
    ++slot;
  }
  connect(close, &TImageButton::clicked, this, [this] { this->close(); });
  buttons->addWidget(close, slot / 2, 0, 1, 2, Qt::AlignHCenter);
  column->addSpacing(6);
  column->addLayout(buttons);
  result_ = panelLabel(panel, "editorresult", kTeal, 12);
  column->addWidget(result_);
  column->addStretch(1);
}

// --- the entry point

void LevelEditorWindow::edit(std::optional<EditedLevel> start, const std::string& sourceCollection) {
  stopMovie();
  EditedLevel level = start ? *start : EditedLevel{};
  if (!opened_) editor_ = LevelEditor(level);
  else editor_.replace(level);
  opened_ = true;
  source_ = sourceCollection;
  sourceLabel_->setText(source_.empty() ? tr("A new level, saved to %1").arg(QString::fromStdString(collectionFile_))
                                        : tr("A copy of a level of %1, saved to %2")
                                              .arg(QString::fromStdString(source_), QString::fromStdString(collectionFile_)));
  result_->clear();
  levelEdited();
  show();
  raise();
  activateWindow();
}

void LevelEditorWindow::setSolverLimits(const SolverLimits& limits) {
  live_ = std::make_unique<LiveSolver>(limits);
  levelEdited();
}

// --- edits

void LevelEditorWindow::strokeBegan(int x, int y, bool erase) {
  stopMovie();
  editor_.beginStroke(erase ? EditorTool::Erase : tools_->tool());
  strokeMoved(x, y);
}

void LevelEditorWindow::strokeMoved(int x, int y) {
  if (editor_.paint(x, y)) levelEdited();
}

void LevelEditorWindow::strokeEnded() {
  editor_.endStroke();
  updateButtons();
}

void LevelEditorWindow::undoClick() {
  stopMovie();
  if (editor_.undo()) levelEdited();
}

void LevelEditorWindow::redoClick() {
  stopMovie();
  if (editor_.redo()) levelEdited();
}

void LevelEditorWindow::newClick() {
  stopMovie();
  if (editor_.replace(EditedLevel{})) levelEdited();
}

void LevelEditorWindow::normaliseClick() {
  stopMovie();
  commitCaptions();
  if (editor_.replace(normalisedLevel(editor_.level()))) {
    levelEdited();
    tellResult(tr("Normalised."), true);
  } else {
    tellResult(tr("The level is in the standard form already."), true);
  }
}

void LevelEditorWindow::commitCaptions() {
  const std::string title = oneLineUtf8(title_->text()), author = oneLineUtf8(author_->text());
  bool changed = false;
  if (title != editor_.level().title) changed = editor_.setTitle(title) || changed;
  if (author != editor_.level().author) changed = editor_.setAuthor(author) || changed;
  if (changed) updateButtons();
}

void LevelEditorWindow::levelEdited() {
  const EditedLevel& level = editor_.level();
  checks_ = checkLevel(level);
  area_ = keeperArea(level);
  if (title_->text().simplified().toUtf8().toStdString() != level.title) title_->setText(QString::fromStdString(level.title));
  if (author_->text().simplified().toUtf8().toStdString() != level.author) author_->setText(QString::fromStdString(level.author));
  showLevel();
  showChecks();
  live_->levelChanged();
  pause_->start();
  solverTimer_->start();
  showAnswer();
  updateButtons();
}

// --- what the window shows

void LevelEditorWindow::showLevel() {
  const EditedLevel& level = editor_.level();
  if (movie_) {
    const std::vector<std::uint8_t> all(static_cast<std::size_t>(movie_->board.cellCount()), 1);
    board_->showScene(movie_->board, movie_->playerX, movie_->playerY, movie_->facing, all, {}, false);
  } else {
    board_->showScene(level.board, level.keeperX, level.keeperY, 3, area_, checks_.dead, true);
  }
  sizeLabel_->setText(tr("%1 x %2 cells: paint round the edge to grow")
                          .arg(level.board.width())
                          .arg(level.board.height()));
}

void LevelEditorWindow::showChecks() {
  const std::vector<LevelCheck> list = checks_.list();
  for (std::size_t i = 0; i < checkLabels_.size() && i < list.size(); ++i) {
    checkLabels_[i]->setText(markOf(list[i].state) + translatedCoreMessage(list[i].text));
    colourLabel(checkLabels_[i], colourOf(list[i].state));
  }
}

void LevelEditorWindow::showAnswer() {
  QString text = translatedCoreMessage(live_->text());
  if (live_->answer() == LiveAnswer::Searching) {
    const SolverProgress progress = live_->progress();
    text = tr("%1 (%2 s, %3 positions)").arg(text).arg(static_cast<int>(progress.seconds)).arg(progress.expansions);
  }
  answer_->setText(text);
  const LiveAnswer answer = live_->answer();
  colourLabel(answer_, answer == LiveAnswer::Solvable     ? kHighlightGreen
                       : answer == LiveAnswer::Unsolvable ? kLightRed
                                                          : kYellow);
  updateButtons();
}

void LevelEditorWindow::updateButtons() {
  play_->setEnabled(checks_.playable);
  solution_->setEnabled(live_->answer() == LiveAnswer::Solvable);
  undo_->setEnabled(editor_.canUndo());
  redo_->setEnabled(editor_.canRedo());
}

void LevelEditorWindow::tellResult(const QString& text, bool good) {
  result_->setText(text);
  colourLabel(result_, good ? kTeal : kLightRed);
}

// --- the live search

void LevelEditorWindow::pauseTimer() {
  pause_->stop();
  live_->start(editor_.level(), checks_.playable);
  showAnswer();
  if (live_->searching()) solverTimer_->start();
}

void LevelEditorWindow::solverTimer() {
  const bool changed = live_->tick();
  if (changed || live_->searching()) showAnswer();
  if (!live_->searching() && live_->retiring() == 0 && !pause_->isActive()) solverTimer_->stop();
}

// --- the solution's movie

void LevelEditorWindow::solutionClick() {
  if (movie_) return stopMovie();
  if (live_->answer() != LiveAnswer::Solvable) return;
  movie_ = gameStateOf(packLevelOf(editor_.level()));
  movieStep_ = 0;
  showLevel();
  movieTimer_->start();
  tellResult(tr("The solver's solution plays: SOLUTION or any edit stops it."), true);
}

void LevelEditorWindow::movieTimer() {
  if (!movie_) return movieTimer_->stop();
  const std::vector<std::uint16_t>& moves = live_->solution();
  if (movieStep_ >= moves.size()) {
    movieTimer_->stop();
    tellResult(tr("The solution is played: SOLUTION shows the level again."), true);
    return;
  }
  SilentView view;
  moveKeeper(*movie_, keyOfMoveCode(moves[movieStep_++]), view);
  showLevel();
}

void LevelEditorWindow::stopMovie() {
  movieTimer_->stop();
  if (!movie_) return;
  movie_.reset();
  showLevel();
}

// --- Play, Save, Copy

void LevelEditorWindow::playClick() {
  commitCaptions();
  if (!checks_.playable) return tellResult(tr("Mend the problems the checks name first."), false);
  const auto text = levelText(editor_.level());
  if (!text.isOk()) return tellResult(translatedCoreMessage(text.message()), false);
  stopMovie();
  emit playRequested(QString::fromStdString(text.value()));
}

void LevelEditorWindow::saveClick() {
  commitCaptions();
  const auto saved = saveLevelToCollection(collectionFile_, editor_.level());
  if (!saved.isOk()) {
    tellResult(tr("Not saved."), false);
    showErrorBox(this, translatedCoreMessage(saved.message()));
    return;
  }
  tellResult(tr("Saved as level %1 of %2.").arg(saved.value().number).arg(QString::fromStdString(saved.value().file)),
             true);
  emit levelSaved(QString::fromStdString(saved.value().file), saved.value().number);
}

void LevelEditorWindow::copyClick() {
  commitCaptions();
  const auto text = levelText(editor_.level());
  if (!text.isOk()) return tellResult(translatedCoreMessage(text.message()), false);
  QGuiApplication::clipboard()->setText(QString::fromStdString(text.value()));
  tellResult(tr("Copied as XSB."), true);
}

// --- keys

void LevelEditorWindow::keyPressEvent(QKeyEvent* event) {
  const int key = virtualKeyOf(*event);
  for (std::size_t i = 0; i < kEditorTools.size(); ++i) {
    if (key == kEditorTools[i].key || key == static_cast<int>('1' + i)) {
      tools_->choose(kEditorTools[i].tool);
      return;
    }
  }
  switch (key) {
    case KeyBackspace: return undoClick();
    case KeyRedo: return redoClick();
    case KeyCopy: return copyClick();
    case 'P': return playClick();
    case 'M': return solutionClick();
    case 'N': return normaliseClick();
    case KeyEscape: close(); return;
    default: QWidget::keyPressEvent(event);
  }
}

void LevelEditorWindow::closeEvent(QCloseEvent* event) {
  commitCaptions();
  stopMovie();
  QWidget::closeEvent(event);
}

}  // namespace kratovan
