// The exercises: a series of questions on motions of their own, each answered with the pointer or
// the keys and judged at once. The motion of the animation they are opened from is left as it was.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "exercise/exercise_judge.h"
#include "legends/screen_legends.h"
#include "motion/app.h"

namespace rotolamento {

// Where the cross of a guess starts, and how far an arrow key moves it. The centre's cross starts
// under the rows the verdict and its reason take, so a guess confirmed where it stands hides no text.
inline constexpr PicturePoint kIcrCrossStart{320, 82};
inline constexpr PicturePoint kPointCrossStart{296, 150};
inline constexpr int kCrossStep = 4;
// A finger's reach in px of the 640x480 picture the window and the page show: a tap this near the
// cross placed by the tap before confirms it (6.2 mm on a 10-inch tablet, the picture 181 mm wide).
inline constexpr double kConfirmReachPx = 22.0;

// The places a cross can take: a step of the keys apart from its start. A click goes to the
// nearest, so the pointer and the keys give the same guesses.
PicturePoint NearestCrossPlace(int x, int y);
// True when the press at (x, y) of the 640x350 scene is within reach of the cross, measured on the
// 640x480 picture shown.
bool WithinReach(PicturePoint cross, int x, int y);
// Where a press at (x, y) puts the cross: the nearest place it may take, on the disc for a point
// of it; none for a press off the disc (or off the scene), which the cross cannot take.
std::optional<PicturePoint> CrossPlaceOfPress(int x, int y, bool on_disc, double aspect);
// The cross after an arrow key (Command), held inside the scene, or the disc for a point of it.
PicturePoint MoveCross(PicturePoint cross, int command, bool on_disc, double aspect);
// A place a cross of a point question may take: on the disc, a pixel of slack at its rim.
bool OnDisc(PicturePoint p, double aspect);
// A place a cross for the centre of rotation may take: inside the scene, between the bars.
bool InScene(PicturePoint p);

// Runs series from `seed` until ESC, and leaves `app.m` and its pages as they were: the questions
// have a state of their own. `shown`: the legends, which name where ESC leads. A series begun
// earlier of the same seed (`resume`, as a learning platform keeps it: ResumeText) goes on where
// it was left; the code of each series finished is shown at its end and printed once.
void RunExercises(App& app, std::uint32_t seed, const legends::ExerciseLegends& shown,
                  const std::string* resume = nullptr);

}  // namespace rotolamento
