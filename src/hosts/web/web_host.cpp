#include "hosts/web/web_host.h"

#include <emscripten.h>
#include <unistd.h>

#include <algorithm>
#include <deque>
#include <string>
#include <utility>

#include "hosts/web/dom_keys.h"
#include "platform/frame_convert.h"
#include "platform/picture_fit.h"
#include "text/text_table.h"
#include "text/utf8.h"

// What the page does for the host (web_host.js).
extern "C" {
// `rects` holds `count` rectangles of the canvas, x, y, width and height each, that changed.
void rotolamento_show_picture(const std::uint32_t* rgba, int width, int height, const int* rects, int count);
void rotolamento_show_text_mode();
void rotolamento_sleep(double ms, int wake_on_key);
void rotolamento_set_waiting(int what);
void rotolamento_tone_start(int hz);
void rotolamento_tone_stop();
void rotolamento_console_line(const char* text);
void rotolamento_report_progress(const char* json);
void rotolamento_program_ended();
int rotolamento_restart_wanted();
int rotolamento_projector_palette();
void rotolamento_keys_taken(int count);
void rotolamento_pointer_taken(int count);
void rotolamento_offer_keys(const char* labels);
int rotolamento_frame_ready();
void rotolamento_page_texts(const char* texts);
void rotolamento_longest_keys(const char* labels);
void rotolamento_offer_help(const char* lines);
void rotolamento_read_aloud(const char* line);
void rotolamento_show_cursor(int x, int y, int width, int height);
void rotolamento_time_controls(int shown);
void rotolamento_exercise_series(int seed);
}

namespace rotolamento {
namespace {

constexpr int kCanvasHeight = 480;  // both modes are shown at 4:3, as a monitor shows them

// The first canvas row that shows picture row `row` or one below it (kCanvasHeight past the last).
int CanvasRowShowing(int row, int picture_height) {
  return (row * kCanvasHeight + picture_height - 1) / picture_height;
}

// What the page tells rotolamento_set_waiting; the page's tests watch it.
enum Waiting { kRunning = 0, kForKey = 1, kForTime = 2, kEnded = 3 };

// Keys typed since the program last looked, in order.
std::deque<KeyStroke>& TypedKeys() {
  static std::deque<KeyStroke> typed;
  return typed;
}

void TakeTypedKeys(KeyboardBuffer& keys) {
  auto& typed = TypedKeys();
  if (typed.empty()) return;
  rotolamento_keys_taken(static_cast<int>(typed.size()));
  while (!typed.empty()) {
    keys.Push(typed.front());
    typed.pop_front();
  }
}

// Pointer events the page heard during the program's present wait when that wait takes them,
// or while it polls for a screen that takes them; the page drops them at every other wait.
struct PointerInput {
  bool taken = false;
  int picture_height = kCanvasHeight;  // of the picture on the canvas
  std::deque<PointerEvent> events;
};
PointerInput& Pointer() {
  static PointerInput pointer;
  return pointer;
}

void TakePointer(PointerQueue& queue) {
  auto& events = Pointer().events;
  if (events.empty()) return;
  rotolamento_pointer_taken(static_cast<int>(events.size()));
  for (const PointerEvent& e : events) queue.Push(e);
  events.clear();
}

// The keys the screen on view takes, for the page's buttons.
OfferedKeys& Offered() {
  static OfferedKeys offered;
  return offered;
}

// The screens with time buttons, and the one on view (none: the buttons are hidden).
struct TimeButtons {
  std::vector<TimeControls> screens;
  std::optional<TimeControls> on_view;
};
TimeButtons& Time() {
  static TimeButtons time;
  return time;
}

// What the page's time buttons show, as rotolamento_time_controls tells it.
enum TimeShown { kNoTimeButtons = 0, kRunningTime = 1, kPausedTime = 2, kPausedWithoutSteps = 3 };

void ShowTimeButtons(OfferedKeys keys) {
  TimeButtons& time = Time();
  time.on_view.reset();
  for (const TimeControls& t : time.screens) {
    const bool same =
        std::equal(keys.begin(), keys.end(), t.screen.begin(), t.screen.end(),
                   [](const OfferedKey& a, const OfferedKey& b) { return a.label == b.label && a.key == b.key; });
    if (same) time.on_view = t;
  }
  int shown = kNoTimeButtons;
  if (time.on_view) {
    shown = time.on_view->running ? kRunningTime : time.on_view->forward ? kPausedTime : kPausedWithoutSteps;
  }
  rotolamento_time_controls(shown);
}

// A wait this close behind the end of the one before it is the next frame of the same rhythm:
// it is measured from that end, so neither the drawing in between nor a late timer lengthens
// the frame, and a frame the browser held up is made good by the next ones. So a timer firing
// a millisecond late costs the next frame that millisecond, and the pace holds on average
// without spinning to the deadline: the page shows at most one picture a refresh anyway.
constexpr double kSameRhythmMs = 25.0;

// Whether the page has chosen another language for the program.
bool& SwitchWanted() {
  static bool wanted = false;
  return wanted;
}

// Ends the run when the page wants another language: the program starts anew in it.
void EndIfLanguageSwitched() {
  if (SwitchWanted()) throw ProgramEnd{0};
}

// The host whose latest picture the page asks for a moment after a frame it did not take.
WebHost*& ShownHost() {
  static WebHost* host = nullptr;
  return host;
}

}  // namespace

WebHost::WebHost() : rgba_(640u * kCanvasHeight) { ShownHost() = this; }

WebHost::~WebHost() {
  if (ShownHost() == this) ShownHost() = nullptr;
}

bool WebHost::OpenDisplay(int /*width*/, int /*height*/) { return true; }

void WebHost::CloseDisplay() { latest_ = FrameView{}; }

void WebHost::Present(const FrameView& frame) { latest_ = frame; }

void WebHost::ShowIfChanged() {
  if (latest_.pixels == nullptr) {
    if (!text_mode_shown_) rotolamento_show_text_mode();
    text_mode_shown_ = true;
    shown_version_ = ~std::uint64_t{0};  // the next picture is shown whatever its version
    changes_.Forget();                   // and whole: the text mode cleared the canvas
    return;
  }
  const PaletteChoice palette =
      rotolamento_projector_palette() != 0 ? PaletteChoice::kProjector : PaletteChoice::kDefault;
  if (latest_.version == shown_version_ && palette == shown_palette_) return;
  if (palette != shown_palette_) changes_.Forget();
  const PictureChange change = changes_.Take(latest_);
  const auto width = static_cast<std::size_t>(latest_.width);
  if (change.whole) {
    rgba_.resize(width * kCanvasHeight);
    // Palette words laid out R, G, B, A in memory, as canvas pixels are.
    const Palette colours = ShownPalette(latest_.palette, palette);
    for (std::size_t i = 0; i < words_.size(); ++i) {
      const Rgb c = colours[i];
      words_[i] = 0xFF000000u | (std::uint32_t{c.b} << 16) | (std::uint32_t{c.g} << 8) | std::uint32_t{c.r};
    }
  }
  // The canvas rows that show each changed band of picture rows, in the band's columns only.
  std::vector<RowBand> bands = change.bands;
  if (change.whole) bands.assign(1, RowBand{0, latest_.height, 0, latest_.width});
  rects_.clear();
  for (const RowBand& band : bands) {
    const int top = CanvasRowShowing(band.first, latest_.height);
    const int bottom = CanvasRowShowing(band.end, latest_.height);
    const auto left = static_cast<std::size_t>(band.left);
    const auto columns = static_cast<std::size_t>(band.right - band.left);
    int converted_row = -1;
    for (int y = top; y < bottom; ++y) {
      // Each canvas row shows the source row that falls on it.
      const int source_row = SourceRowShownAt(y, latest_.height, kCanvasHeight);
      std::uint32_t* out = rgba_.data() + static_cast<std::size_t>(y) * width + left;
      if (source_row == converted_row) {
        std::copy(out - width, out - width + columns, out);
      } else {
        IndicesToArgb(latest_.pixels + static_cast<std::size_t>(source_row) * width + left, columns, words_, out);
        converted_row = source_row;
      }
    }
    rects_.insert(rects_.end(), {band.left, top, band.right - band.left, bottom - top});
  }
  rotolamento_show_picture(rgba_.data(), latest_.width, kCanvasHeight, rects_.data(),
                           static_cast<int>(rects_.size() / 4));
  Pointer().picture_height = latest_.height;
  shown_version_ = latest_.version;
  shown_palette_ = palette;
  text_mode_shown_ = false;
}

void WebHost::PollKeys(KeyboardBuffer& keys) {
  TakeTypedKeys(keys);
  if (polled_pointer_ != nullptr) TakePointer(*polled_pointer_);
}

void WebHost::TakePointerWhilePolling(PointerQueue* pointer) {
  polled_pointer_ = pointer;
  Pointer().taken = pointer != nullptr;
  Pointer().events.clear();
}

void WebHost::WaitForKey(KeyboardBuffer& keys) {
  Pointer().taken = false;  // a wait for a key alone
  for (;;) {
    ShowIfChanged();  // again after every wake-up: the page may have switched the palette
    TakeTypedKeys(keys);
    if (keys.CharacterWaiting()) break;
    rotolamento_set_waiting(kForKey);
    rotolamento_sleep(1000, 1);
    EndIfLanguageSwitched();
  }
  rotolamento_set_waiting(kRunning);
  last_deadline_ = -1e9;
  Pointer().taken = polled_pointer_ != nullptr;
}

void WebHost::WaitForKeyOrPointer(KeyboardBuffer& keys, PointerQueue& pointer) {
  Pointer().taken = true;
  for (;;) {
    ShowIfChanged();  // again after every wake-up, as WaitForKey does
    TakeTypedKeys(keys);
    TakePointer(pointer);
    if (keys.CharacterWaiting() || !pointer.Empty()) break;
    rotolamento_set_waiting(kForKey);
    rotolamento_sleep(1000, 1);
    if (WebHost::LanguageSwitchWanted()) {
      Pointer().taken = false;
      throw ProgramEnd{0};
    }
  }
  Pointer().taken = polled_pointer_ != nullptr;
  rotolamento_set_waiting(kRunning);
  last_deadline_ = -1e9;
}

namespace {

// One label a line, as the page reads them.
std::string LabelLines(OfferedKeys keys) {
  std::string labels;
  for (const OfferedKey& k : keys) {
    if (!labels.empty()) labels += '\n';
    labels += k.label;
  }
  return labels;
}

// The texts the page shows itself, by the names page.js gives them.
struct PageText {
  const char* name;
  TextId id;
};
constexpr PageText kPageTexts[] = {
    {"htmlLang", TextId::kPageHtmlLang},
    {"fullscreen", TextId::kPageFullscreen},
    {"leaveFullscreen", TextId::kPageLeaveFullscreen},
    {"save", TextId::kPageSavePicture},
    {"projector", TextId::kPageProjector},
    {"projectorHint", TextId::kPageProjectorHint},
    {"restart", TextId::kPageRestart},
    {"keys", TextId::kPageKeys},
    {"keysLabel", TextId::kPageKeysLabel},
    {"dimmed", TextId::kPageClickToContinue},
    {"ended", TextId::kPageProgramEnded},
    {"language", TextId::kPageLanguage},
    {"languageOther", TextId::kPageLanguageOther},
    {"fileRefused", TextId::kPageLanguageFileRefused},
    {"unknownLanguage", TextId::kPageLanguageUnknown},
    {"close", TextId::kPageClose},
    {"more", TextId::kPageMore},
    {"help", TextId::kPageHelp},
    {"helpHeading", TextId::kPageHelpHeading},
    {"helpAllKeys", TextId::kPageHelpAllKeys},
    {"helpClosedKeys", TextId::kPageHelpClosedKeys},
    {"play", TextId::kPageTimePlay},
    {"pause", TextId::kPageTimePause},
    {"stepBack", TextId::kPageStepBack},
    {"stepForward", TextId::kPageStepForward},
    {"downloadData", TextId::kPageDownloadData},
    {"dataFile", TextId::kPageDataFile},
    {"downloadSheet", TextId::kPageDownloadSheet},
    {"sheetFile", TextId::kPageSheetFile},
    {"examples", TextId::kPageExamples},
    {"copyLink", TextId::kPageCopyLink},
    {"copySetup", TextId::kPageCopySetup},
    {"copied", TextId::kPageCopied},
    {"copyByHand", TextId::kPageCopyByHand},
    {"linkNeedsServer", TextId::kPageLinkNeedsServer},
    {"setupRefused", TextId::kPageSetupRefused},
    {"exercises", TextId::kPageExercises},
    {"exerciseRefused", TextId::kPageExerciseRefused},
    {"scormRefused", TextId::kPageScormRefused},
    {"scormNoStart", TextId::kPageScormNoStart},
    {"resultCode", TextId::kExerciseEndCode},
    {"results", TextId::kPageResults},
    {"resultsPaste", TextId::kPageResultsPaste},
    {"resultsShow", TextId::kPageResultsShow},
};

// The languages of the menu, each named in its own language.
struct LanguageName {
  Language language;
  TextId name;
};
constexpr LanguageName kLanguageNames[] = {{Language::kItalian, TextId::kLanguageNameIt},
                                           {Language::kEnglish, TextId::kLanguageNameEn},
                                           {Language::kSpanish, TextId::kLanguageNameEs},
                                           {Language::kFrench, TextId::kLanguageNameFr},
                                           {Language::kGerman, TextId::kLanguageNameDe}};

}  // namespace

void WebHost::OfferKeys(OfferedKeys keys) {
  Offered() = keys;
  rotolamento_offer_keys(LabelLines(keys).c_str());
  ShowTimeButtons(keys);
  // LABEL<tab>WHAT IT DOES a line, for the page's help panel.
  std::string help;
  for (const OfferedKey& k : keys) {
    if (!help.empty()) help += '\n';
    help += std::string(k.label) + '\t' + std::string(k.description);
  }
  rotolamento_offer_help(help.c_str());
}

void WebHost::ReadAloud(std::string_view line) { rotolamento_read_aloud(std::string(line).c_str()); }

// The seed, or -1 for none: seeds go up to 999999.
void WebHost::ShowExerciseSeries(std::optional<std::uint32_t> seed) {
  rotolamento_exercise_series(seed ? static_cast<int>(*seed) : -1);
}

// In canvas pixels (the canvas is 480 rows high in both modes), or a width of 0 for none.
void WebHost::ShowCursor(std::optional<CursorSpot> spot) {
  if (!spot || spot->picture_height <= 0) {
    rotolamento_show_cursor(0, 0, 0, 0);
    return;
  }
  const int top = spot->y * kCanvasHeight / spot->picture_height;
  const int bottom = (spot->y + spot->height) * kCanvasHeight / spot->picture_height;
  rotolamento_show_cursor(spot->x, top, spot->width, bottom - top);
}

void WebHost::UseTimeControls(std::vector<TimeControls> screens) { Time().screens = std::move(screens); }

void WebHost::KeepRoomForKeys(OfferedKeys keys) { rotolamento_longest_keys(LabelLines(keys).c_str()); }

bool WebHost::LanguageSwitchWanted() { return SwitchWanted(); }

bool WebHost::TakeLanguageSwitch() { return std::exchange(SwitchWanted(), false); }

// NAME=TEXT a line: the page's own texts, then the name of every language the page carries
// (name.CODE).
void WebHost::UseTexts(const TextTable& texts) {
  std::string lines = "code=" + texts.Code();
  for (const PageText& t : kPageTexts) lines += std::string("\n") + t.name + "=" + texts.Utf8(t.id);
  for (const LanguageName& l : kLanguageNames) {
    lines += std::string("\nname.") + std::string(CodeOf(l.language)) + "=" + texts.Utf8(l.name);
  }
  rotolamento_page_texts(lines.c_str());
}

void WebHost::Delay(int ms, KeyboardBuffer& keys) {
  if (rotolamento_frame_ready() != 0) ShowIfChanged();  // otherwise the page shows it in a moment
  double start = emscripten_get_now();
  if (start >= last_deadline_ && start - last_deadline_ < kSameRhythmMs) start = last_deadline_;
  const double deadline = start + ms;
  rotolamento_set_waiting(kForTime);
  for (;;) {
    const double left = deadline - emscripten_get_now();
    if (left <= 0) break;
    rotolamento_sleep(left, 0);
    EndIfLanguageSwitched();
  }
  rotolamento_set_waiting(kRunning);
  TakeTypedKeys(keys);
  if (polled_pointer_ != nullptr) TakePointer(*polled_pointer_);
  last_deadline_ = deadline;
}

void WebHost::StartTone(int hz) { rotolamento_tone_start(hz); }

void WebHost::StopTone() { rotolamento_tone_stop(); }

void WebHost::WriteLine(std::string_view text) { rotolamento_console_line(Cp437ToUtf8(text).c_str()); }

void WebHost::ReportProgress(std::string_view json) { rotolamento_report_progress(std::string(json).c_str()); }

// From the browser's own source of chance: a random device would bring a whole file system in.
std::uint32_t WebHost::Chance() {
  std::uint32_t chance = 0;
  if (getentropy(&chance, sizeof chance) != 0) return 0;
  return chance;
}

void WebHost::WaitForRestart() {
  ShowIfChanged();
  TypedKeys().clear();
  ShowTimeButtons({});
  rotolamento_program_ended();
  rotolamento_set_waiting(kEnded);
  while (rotolamento_restart_wanted() == 0 && !LanguageSwitchWanted()) {
    rotolamento_sleep(1000, 1);
    ShowIfChanged();
  }
  Reset();
}

void WebHost::Reset() {
  rotolamento_set_waiting(kRunning);
  ShowTimeButtons({});
  TypedKeys().clear();
  Pointer().events.clear();
  Pointer().taken = false;
  polled_pointer_ = nullptr;
  latest_ = FrameView{};
  shown_version_ = ~std::uint64_t{0};
  changes_.Forget();
  text_mode_shown_ = false;
  last_deadline_ = -1e9;
}

}  // namespace rotolamento

// Called by the page for every keydown it hears, while the program sleeps: 0 when the press
// is nothing to the program (the browser may have it), 1 when the program received it, 2
// for the fullscreen keys, 3 for the screenshot and recording keys (F12: the page leaves them
// to the browser), 4 for the palette key, 5 for the set-up key (Shift+F9: the page copies it).
extern "C" EMSCRIPTEN_KEEPALIVE int rotolamento_key_down(const char* code, const char* key, int shift, int ctrl,
                                                         int alt) {
  using namespace rotolamento;
  const DomKeyDown down = MapDomKeyDown(code, key, KeyModifiers{shift != 0, ctrl != 0, alt != 0, false});
  switch (down.host_key) {
    case HostKey::kToggleFullscreen: return 2;
    case HostKey::kTogglePalette: return 4;
    case HostKey::kScreenshot:
    case HostKey::kRecord: return 3;
    case HostKey::kPrintSetup: return 5;
    case HostKey::kNone: break;
  }
  for (KeyStroke k : down.strokes) TypedKeys().push_back(k);
  return down.strokes.empty() ? 0 : 1;
}

// Where the page writes a key's KeyboardEvent.code and .key for rotolamento_key_down.
extern "C" EMSCRIPTEN_KEEPALIVE char* rotolamento_key_buffer() {
  static char buffer[128];
  return buffer;
}

// Called by the page for a press (0), move (1) or release (2) over the picture, at a point in
// canvas pixels (640x480 in both modes): 1 when the program's present wait takes the pointer.
extern "C" EMSCRIPTEN_KEEPALIVE int rotolamento_pointer(int action, int x, int y) {
  using namespace rotolamento;
  PointerInput& pointer = Pointer();
  if (!pointer.taken || action < 0 || action > 2) return 0;
  // Each canvas row shows the picture row that falls on it.
  pointer.events.push_back({static_cast<PointerAction>(action), x, y * pointer.picture_height / kCanvasHeight});
  return 1;
}

// Called by the page once it has chosen another language for the program: the run on view
// ends at its next wait and the program starts anew.
extern "C" EMSCRIPTEN_KEEPALIVE void rotolamento_switch_language() { rotolamento::SwitchWanted() = true; }

// Called by the page for a press of the on-screen key `index` of the present list: 1 when
// there is such a key, which the program then receives as if typed.
extern "C" EMSCRIPTEN_KEEPALIVE int rotolamento_press_offered(int index) {
  using namespace rotolamento;
  const OfferedKeys keys = Offered();
  if (index < 0 || static_cast<std::size_t>(index) >= keys.size()) return 0;
  TypedKeys().push_back(keys[static_cast<std::size_t>(index)].key);
  return 1;
}

// Called by the page for a press of its time buttons: play/pause (0), step back (1), step forward
// (2). 1 when the screen on view has that button, and then the program receives its key as if
// typed.
extern "C" EMSCRIPTEN_KEEPALIVE int rotolamento_time_control(int button) {
  using namespace rotolamento;
  const std::optional<TimeControls>& t = Time().on_view;
  if (!t) return 0;
  std::optional<KeyStroke> key;
  if (button == 0) key = t->play_pause;
  if (button == 1) key = t->back;
  if (button == 2) key = t->forward;
  if (!key) return 0;
  TypedKeys().push_back(*key);
  return 1;
}

// Called by the page a moment after a frame it did not take at once (rotolamento_frame_ready):
// the latest picture on the canvas, unless it is there already.
extern "C" EMSCRIPTEN_KEEPALIVE void rotolamento_draw_latest() {
  if (rotolamento::ShownHost() != nullptr) rotolamento::ShownHost()->ShowIfChanged();
}

// The picture's place in an area of the page, in device pixels, by the rule the window follows:
// x, y, width and height.
extern "C" EMSCRIPTEN_KEEPALIVE const int* rotolamento_fit_picture(int area_width, int area_height) {
  static int box[4];
  const rotolamento::PictureBox fit = rotolamento::FitPicture(area_width, area_height);
  box[0] = fit.x;
  box[1] = fit.y;
  box[2] = fit.width;
  box[3] = fit.height;
  return box;
}
