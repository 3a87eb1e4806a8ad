// The legend of every screen: the keys it takes and the lines of its status bar. A legend's
// "any other key" sends a letter that means nothing there.
#pragma once

#include "legends/legend.h"

namespace rotolamento::legends {

inline constexpr KeyStroke kEnter = KeyStroke::Plain(13);
inline constexpr KeyStroke kEsc = KeyStroke::Plain(27);
inline constexpr KeyStroke kSpace = KeyStroke::Plain(' ');
inline constexpr KeyStroke kOther = KeyStroke::Plain('x');
inline constexpr KeyStroke kUp = KeyStroke::Extended(72);
inline constexpr KeyStroke kDown = KeyStroke::Extended(80);
inline constexpr KeyStroke kLeft = KeyStroke::Extended(75);
inline constexpr KeyStroke kRight = KeyStroke::Extended(77);
inline constexpr KeyStroke kHome = KeyStroke::Extended(71);

inline constexpr KeyName kReturnName{TextId::kKeyReturn, {}};
inline constexpr KeyName kEscName{TextId::kKeyEsc, {}};
inline constexpr KeyName kSpaceName{TextId::kKeySpace, {}};
inline constexpr KeyName kHomeName{TextId::kKeyHome, {}};
inline constexpr KeyName kOtherName{TextId::kKeyAnyOther, {}};
constexpr KeyName Fixed(std::string_view name) { return {std::nullopt, name}; }

// Where the pieces go: the status bars' text lines and their edges.
inline constexpr int kBottomLeft = 63;
inline constexpr int kBottomRight = 635;

constexpr LegendPiece Key(int index, double x) { return {PieceKind::kKey, index, TextId{}, x}; }
constexpr LegendPiece Words(TextId words, double x) { return {PieceKind::kWords, 0, words, x}; }
constexpr LegendPiece Number(int index, double x) { return {PieceKind::kNumber, index, TextId{}, x}; }
constexpr LegendPiece Separator(std::string_view mark, double x) {
  return {PieceKind::kSeparator, 0, TextId{}, x, mark};
}

// The title menu and the introduction name their keys in their own texts.
inline constexpr LegendKey kTitleKeys[] = {{Fixed("I"), KeyStroke::Plain('I'), TextId::kPageKeyTitleIntro},
                                           {Fixed("E"), KeyStroke::Plain('E'), TextId::kPageKeyTitleRun},
                                           {Fixed("U"), KeyStroke::Plain('U'), TextId::kPageKeyTitleExit}};
inline constexpr Legend kTitle{kTitleKeys, {}};
inline constexpr LegendKey kIntroductionKeys[] = {{{TextId::kKeyAnyIntro, {}}, kOther, TextId::kPageKeyToTitle}};
inline constexpr Legend kIntroduction{kIntroductionKeys, {}};
inline constexpr LegendKey kVelocityEntryKeys[] = {{Fixed("O"), KeyStroke::Plain('O'), TextId::kPageKeyCentreLeft},
                                                   {Fixed("P"), KeyStroke::Plain('P'), TextId::kPageKeyCentreRight},
                                                   {Fixed("K"), KeyStroke::Plain('K'), TextId::kPageKeyContactLeft},
                                                   {Fixed("L"), KeyStroke::Plain('L'), TextId::kPageKeyContactRight},
                                                   {kReturnName, kEnter, TextId::kPageKeyConfirmVelocities}};
inline constexpr Legend kVelocityEntry{kVelocityEntryKeys, {}};

// The ESC box of every animation screen.
inline constexpr LegendKey kEscKeys[] = {{kEscName, kEsc, TextId::kPageKeyToTitle}};
inline constexpr LegendPiece kEscPieces[] = {Key(0, 9), Words(TextId::kStatusEscNew, 33)};
inline constexpr LegendLine kEscLines[] = {{327, 4, 57, kEscPieces}};
inline constexpr Legend kEscBox{kEscKeys, kEscLines};

// The animation: its speeds on the top bar (the numbers are the frame wait and the step), the
// other keys in two rows at the bottom.
inline constexpr LegendKey kAnimationKeys[] = {
    {Fixed("+"), KeyStroke::Plain('+'), TextId::kPageKeyMorePixels},
    {Fixed("-"), KeyStroke::Plain('-'), TextId::kPageKeyFewerPixels},
    {{TextId::kKeyPgup, {}}, KeyStroke::Extended(73), TextId::kPageKeyLongerWait},
    {{TextId::kKeyPgdn, {}}, KeyStroke::Extended(81), TextId::kPageKeyShorterWait},
    {kHomeName, kHome},
    {kSpaceName, kSpace},
    {kReturnName, kEnter},
    {Fixed("F1"), KeyStroke::Extended(59)},
    {Fixed("F3"), KeyStroke::Extended(61)},
    {Fixed("F5"), KeyStroke::Extended(63)},
    {Fixed("F7"), KeyStroke::Extended(65)},
    {kEscName, kEsc, TextId::kPageKeyToTitle},
    // The lesson's keys: on the page's buttons, not on the bars.
    {Fixed("V"), KeyStroke::Plain('V'), TextId::kPageKeyValues},
    {Fixed("W"), KeyStroke::Plain('W'), TextId::kPageKeyVectors},
    {Fixed("G"), KeyStroke::Plain('G'), TextId::kPageKeyGraphs},
    {Fixed("←"), kLeft, TextId::kPageKeyStepBack},
    {Fixed("→"), kRight, TextId::kPageKeyStepForward},
    {Fixed("Q"), KeyStroke::Plain('Q'), TextId::kPageExercises}};
inline constexpr LegendPiece kSpeedPieces[] = {Words(TextId::kStatusTopHeading, 5),
                                               Key(2, 296),
                                               Separator(",", 322.375),
                                               Key(3, 326),
                                               Words(TextId::kStatusTopDelay, 363.75),
                                               Number(0, 440),
                                               Key(0, 530),
                                               Separator(",", 535.625),
                                               Key(1, 542.375),
                                               Words(TextId::kStatusTopPixels, 553),
                                               Number(1, 620)};
inline constexpr LegendPiece kFirstRowPieces[] = {
    Key(5, 94),      Words(TextId::kStatusFreeze, 134),     Key(6, 272.625),  Words(TextId::kStatusPassage, 318.75),
    Key(4, 410.625), Words(TextId::kStatusRepeat, 442.625), Key(10, 519.125), Words(TextId::kStatusRolling, 535.625)};
inline constexpr LegendPiece kSecondRowPieces[] = {Key(7, 70),      Words(TextId::kStatusOptions, 85),
                                                   Key(8, 231.875), Words(TextId::kStatusVelocities, 247.75),
                                                   Key(9, 399.75),  Words(TextId::kStatusPoints, 417.625)};
inline constexpr LegendLine kAnimationLines[] = {{5, 4, 635, kSpeedPieces},
                                                 {320, kBottomLeft, kBottomRight, kFirstRowPieces},
                                                 {336, kBottomLeft, kBottomRight, kSecondRowPieces}};
inline constexpr Legend kAnimation{kAnimationKeys, kAnimationLines};

// Before its first key the animation asks for any key in words alone (a key only starts it).
inline constexpr LegendKey kStartPromptKeys[] = {{{TextId::kKeyAnyStart, {}}, kOther, TextId::kPageKeyStart}};
inline constexpr Legend kStartPrompt{kStartPromptKeys, {}};

inline constexpr LegendKey kStillPictureKeys[] = {{Fixed("F3"), KeyStroke::Extended(61)},
                                                  {kEscName, kEsc, TextId::kPageKeyToTitle},
                                                  {Fixed("V"), KeyStroke::Plain('V'), TextId::kPageKeyValues}};
inline constexpr LegendPiece kStillPicturePieces[] = {Key(0, 100), Words(TextId::kStillNewVelocities, 115)};
inline constexpr LegendLine kStillPictureLines[] = {{327, kBottomLeft, kBottomRight, kStillPicturePieces}};
inline constexpr Legend kStillPicture{kStillPictureKeys, kStillPictureLines};

// The options menu and the point chooser show their arrows beside the line, from the 8x8 font.
inline constexpr LegendKey kOptionsMenuKeys[] = {{Fixed("↑"), kUp, TextId::kOptionsLegendChoose},
                                                 {Fixed("↓"), kDown, TextId::kOptionsLegendChoose},
                                                 {kSpaceName, kSpace},
                                                 {kReturnName, kEnter},
                                                 {kEscName, kEsc, TextId::kPageKeyToTitle}};
inline constexpr LegendPiece kOptionsMenuPieces[] = {Words(TextId::kOptionsLegendChoose, 110), Key(2, 236),
                                                     Words(TextId::kOptionsLegendChange, 274.875), Key(3, 438.625),
                                                     Words(TextId::kOptionsLegendConfirm, 482.125)};
inline constexpr LegendLine kOptionsMenuLines[] = {{327, 110, kBottomRight, kOptionsMenuPieces}};
inline constexpr Legend kOptionsMenu{kOptionsMenuKeys, kOptionsMenuLines};

inline constexpr LegendKey kPointChooserKeys[] = {{Fixed("↑"), kUp, TextId::kChooserLegendChoose},
                                                  {Fixed("↓"), kDown, TextId::kChooserLegendChoose},
                                                  {Fixed("←"), kLeft, TextId::kChooserLegendChoose},
                                                  {Fixed("→"), kRight, TextId::kChooserLegendChoose},
                                                  {kReturnName, kEnter},
                                                  {Fixed("A"), KeyStroke::Plain('A')},
                                                  {Fixed("C"), KeyStroke::Plain('C')},
                                                  {kEscName, kEsc, TextId::kPageKeyToTitle}};
inline constexpr LegendPiece kPointChooserPieces[] = {Words(TextId::kChooserLegendChoose, 110),      Key(4, 200),
                                                      Words(TextId::kChooserLegendConfirm, 245.625), Key(5, 356),
                                                      Words(TextId::kChooserLegendCancel, 369.25),   Key(6, 499.875),
                                                      Words(TextId::kChooserLegendClear, 509.5)};
inline constexpr LegendLine kPointChooserLines[] = {{326, 110, kBottomRight, kPointChooserPieces}};
inline constexpr Legend kPointChooser{kPointChooserKeys, kPointChooserLines};

inline constexpr LegendKey kFreezeFrameKeys[] = {
    {kReturnName, kEnter}, {kOtherName, kOther}, {kEscName, kEsc, TextId::kPageKeyToTitle}};
inline constexpr LegendPiece kFreezeFramePieces[] = {Key(0, 173), Words(TextId::kFreezeLegendPassage, 215), Key(1, 329),
                                                     Words(TextId::kFreezeLegendResume, 458.875)};
inline constexpr LegendLine kFreezeFrameLines[] = {{327, kBottomLeft, kBottomRight, kFreezeFramePieces}};
inline constexpr Legend kFreezeFrame{kFreezeFrameKeys, kFreezeFrameLines};

// The passage's bar asks for any key in words alone.
inline constexpr LegendKey kFramePassageKeys[] = {{{TextId::kKeyAnyPassage, {}}, kOther, TextId::kPageKeyContinue},
                                                  {kEscName, kEsc, TextId::kPageKeyToTitle}};
inline constexpr Legend kFramePassage{kFramePassageKeys, {}};

inline constexpr LegendKey kCentrodeRollingKeys[] = {
    {kSpaceName, kSpace}, {kHomeName, kHome}, {kOtherName, kOther}, {kEscName, kEsc, TextId::kPageKeyToTitle}};
inline constexpr LegendPiece kCentrodeRollingPieces[] = {Key(0, 67),      Words(TextId::kRollingLegendFreeze, 109),
                                                         Key(1, 209.625), Words(TextId::kRollingLegendRepeat, 239.75),
                                                         Key(2, 306.125), Words(TextId::kRollingLegendBack, 434.75)};
inline constexpr LegendLine kCentrodeRollingLines[] = {{327, kBottomLeft, kBottomRight, kCentrodeRollingPieces}};
inline constexpr Legend kCentrodeRolling{kCentrodeRollingKeys, kCentrodeRollingLines};

inline constexpr LegendKey kCentrodeRollingPausedKeys[] = {
    {kSpaceName, kSpace}, {kOtherName, kOther}, {kEscName, kEsc, TextId::kPageKeyToTitle}};
inline constexpr LegendPiece kCentrodeRollingPausedPieces[] = {
    Key(0, 67), Words(TextId::kRollingPausedLegendResume, 109), Key(1, 209.625),
    Words(TextId::kRollingPausedLegendBack, 346.125)};
inline constexpr LegendLine kCentrodeRollingPausedLines[] = {
    {327, kBottomLeft, kBottomRight, kCentrodeRollingPausedPieces}};
inline constexpr Legend kCentrodeRollingPaused{kCentrodeRollingPausedKeys, kCentrodeRollingPausedLines};

// The stepping pause: a frame at a time either way, the first and the latest frame kept.
inline constexpr LegendKey kSteppingPauseKeys[] = {{Fixed("→"), kRight},
                                                   {Fixed("←"), kLeft},
                                                   {kHomeName, kHome},
                                                   {{TextId::kKeyEnd, {}}, KeyStroke::Extended(79)},
                                                   {kReturnName, kEnter},
                                                   {kOtherName, kOther},
                                                   {kEscName, kEsc, TextId::kPageKeyToTitle}};
inline constexpr LegendPiece kSteppingPausePieces[] = {
    Key(0, 67),  Words(TextId::kStepLegendForward, 79),  Key(1, 131), Words(TextId::kStepLegendBack, 143),
    Key(2, 203), Words(TextId::kStepLegendFirst, 233),   Key(3, 273), Words(TextId::kStepLegendLast, 303),
    Key(4, 349), Words(TextId::kStepLegendPassage, 391), Key(5, 433), Words(TextId::kStepLegendResume, 565)};
inline constexpr LegendLine kSteppingPauseLines[] = {{327, kBottomLeft, kBottomRight, kSteppingPausePieces}};
inline constexpr Legend kSteppingPause{kSteppingPauseKeys, kSteppingPauseLines};

// The exercises: the keys of each step of a question, with N and ESC on every step.
inline constexpr KeyStroke kExerciseNewSeries = KeyStroke::Plain('N');
inline constexpr LegendPiece kExerciseSeriesPieces[] = {Key(0, 10), Words(TextId::kExerciseLegendNew, 22), Key(1, 200),
                                                        Words(TextId::kExerciseLegendBack, 226)};

inline constexpr LegendKey kExerciseCrossKeys[] = {{Fixed("N"), kExerciseNewSeries},
                                                   {kEscName, kEsc},
                                                   {Fixed("↑"), kUp},
                                                   {Fixed("↓"), kDown},
                                                   {Fixed("←"), kLeft},
                                                   {Fixed("→"), kRight},
                                                   {kReturnName, kEnter}};
inline constexpr LegendPiece kExerciseCrossPieces[] = {Key(2, 10),
                                                       Key(3, 20),
                                                       Key(4, 30),
                                                       Key(5, 40),
                                                       Words(TextId::kExerciseLegendMove, 54),
                                                       Key(6, 200),
                                                       Words(TextId::kExerciseLegendConfirm, 244)};
inline constexpr LegendLine kExerciseCrossLines[] = {{320, 4, kBottomRight, kExerciseCrossPieces},
                                                     {336, 4, kBottomRight, kExerciseSeriesPieces}};
inline constexpr Legend kExerciseCross{kExerciseCrossKeys, kExerciseCrossLines};

inline constexpr LegendKey kExercisePathKeys[] = {{Fixed("N"), kExerciseNewSeries},
                                                  {kEscName, kEsc},
                                                  {Fixed("1"), KeyStroke::Plain('1')},
                                                  {Fixed("2"), KeyStroke::Plain('2')},
                                                  {Fixed("3"), KeyStroke::Plain('3')}};
inline constexpr LegendPiece kExercisePathPieces[] = {Key(2, 10), Separator(",", 16),
                                                      Key(3, 22), Separator(",", 28),
                                                      Key(4, 34), Words(TextId::kExerciseLegendChoose, 48)};
inline constexpr LegendLine kExercisePathLines[] = {{320, 4, kBottomRight, kExercisePathPieces},
                                                    {336, 4, kBottomRight, kExerciseSeriesPieces}};
inline constexpr Legend kExercisePath{kExercisePathKeys, kExercisePathLines};

inline constexpr LegendKey kExerciseAnswerKeys[] = {
    {Fixed("N"), kExerciseNewSeries}, {kEscName, kEsc}, {kOtherName, kOther}};
inline constexpr LegendPiece kExerciseAnswerPieces[] = {Key(2, 10), Words(TextId::kExerciseLegendNext, 146)};
inline constexpr LegendLine kExerciseAnswerLines[] = {{320, 4, kBottomRight, kExerciseAnswerPieces},
                                                      {336, 4, kBottomRight, kExerciseSeriesPieces}};
inline constexpr Legend kExerciseAnswer{kExerciseAnswerKeys, kExerciseAnswerLines};

// The review at the end: 1 to 9 and 0 open a question's answer again.
inline constexpr TextId kReviewWords = TextId::kExerciseLegendReview;
inline constexpr LegendKey kExerciseEndKeys[] = {{Fixed("N"), kExerciseNewSeries},
                                                 {kEscName, kEsc},
                                                 {Fixed("1"), KeyStroke::Plain('1'), kReviewWords},
                                                 {Fixed("2"), KeyStroke::Plain('2'), kReviewWords},
                                                 {Fixed("3"), KeyStroke::Plain('3'), kReviewWords},
                                                 {Fixed("4"), KeyStroke::Plain('4'), kReviewWords},
                                                 {Fixed("5"), KeyStroke::Plain('5'), kReviewWords},
                                                 {Fixed("6"), KeyStroke::Plain('6'), kReviewWords},
                                                 {Fixed("7"), KeyStroke::Plain('7'), kReviewWords},
                                                 {Fixed("8"), KeyStroke::Plain('8'), kReviewWords},
                                                 {Fixed("9"), KeyStroke::Plain('9'), kReviewWords},
                                                 {Fixed("0"), KeyStroke::Plain('0'), kReviewWords}};
inline constexpr LegendPiece kExerciseEndPieces[] = {Key(2, 10), Separator("-", 18), Key(11, 26),
                                                     Words(TextId::kExerciseLegendReview, 40)};
inline constexpr LegendLine kExerciseEndLines[] = {{320, 4, kBottomRight, kExerciseEndPieces},
                                                   {336, 4, kBottomRight, kExerciseSeriesPieces}};
inline constexpr Legend kExerciseEnd{kExerciseEndKeys, kExerciseEndLines};

// A question of the series seen again from the review: any key goes back to it.
inline constexpr LegendPiece kExerciseReviewAnswerPieces[] = {Key(2, 10), Words(TextId::kExerciseLegendToReview, 146)};
inline constexpr LegendLine kExerciseReviewAnswerLines[] = {{320, 4, kBottomRight, kExerciseReviewAnswerPieces},
                                                            {336, 4, kBottomRight, kExerciseSeriesPieces}};
inline constexpr Legend kExerciseReviewAnswer{kExerciseAnswerKeys, kExerciseReviewAnswerLines};
// The same for a series the program starts in (--exercise), where ESC leads to the title menu.
inline constexpr LegendPiece kExerciseSeriesToTitlePieces[] = {Key(0, 10), Words(TextId::kExerciseLegendNew, 22),
                                                               Key(1, 200), Words(TextId::kExerciseLegendToTitle, 226)};
inline constexpr LegendLine kExerciseCrossToTitleLines[] = {{320, 4, kBottomRight, kExerciseCrossPieces},
                                                            {336, 4, kBottomRight, kExerciseSeriesToTitlePieces}};
inline constexpr Legend kExerciseCrossToTitle{kExerciseCrossKeys, kExerciseCrossToTitleLines};
inline constexpr LegendLine kExercisePathToTitleLines[] = {{320, 4, kBottomRight, kExercisePathPieces},
                                                           {336, 4, kBottomRight, kExerciseSeriesToTitlePieces}};
inline constexpr Legend kExercisePathToTitle{kExercisePathKeys, kExercisePathToTitleLines};
inline constexpr LegendLine kExerciseAnswerToTitleLines[] = {{320, 4, kBottomRight, kExerciseAnswerPieces},
                                                             {336, 4, kBottomRight, kExerciseSeriesToTitlePieces}};
inline constexpr Legend kExerciseAnswerToTitle{kExerciseAnswerKeys, kExerciseAnswerToTitleLines};
inline constexpr LegendLine kExerciseEndToTitleLines[] = {{320, 4, kBottomRight, kExerciseEndPieces},
                                                          {336, 4, kBottomRight, kExerciseSeriesToTitlePieces}};
inline constexpr Legend kExerciseEndToTitle{kExerciseEndKeys, kExerciseEndToTitleLines};
inline constexpr LegendLine kExerciseReviewAnswerToTitleLines[] = {
    {320, 4, kBottomRight, kExerciseReviewAnswerPieces}, {336, 4, kBottomRight, kExerciseSeriesToTitlePieces}};
inline constexpr Legend kExerciseReviewAnswerToTitle{kExerciseAnswerKeys, kExerciseReviewAnswerToTitleLines};

// The legends of a series' screens, by where ESC leads.
struct ExerciseLegends {
  const Legend* cross;
  const Legend* path;
  const Legend* answer;
  const Legend* end;
  const Legend* review_answer;  // a question seen again from the review
};
inline constexpr ExerciseLegends kExercisesBackToMotion{&kExerciseCross, &kExercisePath, &kExerciseAnswer,
                                                        &kExerciseEnd, &kExerciseReviewAnswer};
inline constexpr ExerciseLegends kExercisesToTitle{&kExerciseCrossToTitle, &kExercisePathToTitle,
                                                   &kExerciseAnswerToTitle, &kExerciseEndToTitle,
                                                   &kExerciseReviewAnswerToTitle};

// Every legend, for the checks that go through them all.
inline constexpr const Legend* kEveryLegend[] = {&kTitle,
                                                 &kIntroduction,
                                                 &kVelocityEntry,
                                                 &kEscBox,
                                                 &kStartPrompt,
                                                 &kAnimation,
                                                 &kStillPicture,
                                                 &kOptionsMenu,
                                                 &kPointChooser,
                                                 &kFreezeFrame,
                                                 &kFramePassage,
                                                 &kCentrodeRolling,
                                                 &kCentrodeRollingPaused,
                                                 &kSteppingPause,
                                                 &kExerciseCross,
                                                 &kExercisePath,
                                                 &kExerciseAnswer,
                                                 &kExerciseEnd,
                                                 &kExerciseReviewAnswer,
                                                 &kExerciseCrossToTitle,
                                                 &kExercisePathToTitle,
                                                 &kExerciseAnswerToTitle,
                                                 &kExerciseEndToTitle,
                                                 &kExerciseReviewAnswerToTitle};

}  // namespace rotolamento::legends
