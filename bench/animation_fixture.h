// A running animation on a screen that shows nothing: the program's own start-up and set-up
// of a run, every display switch on and a rim point traced, ready for timing its frames.
#pragma once

#include "motion/app.h"
#include "motion/kinematics.h"
#include "motion/page_flip.h"
#include "platform/null_host.h"
#include "scene/frame_composition.h"
#include "scene/guide.h"
#include "shell/graphics_modes.h"
#include "shell/title_menu.h"

namespace rotolamento {

struct AnimationFixture {
  AnimationFixture(double centre, double contact, double icr_offset, double point_angle) {
    SetStartUpConstants(m);
    OpenAnimationGraphics(app);
    m.DisplayOptions.SetAll(true);
    m.CentreVelocity = centre;
    m.ContactVelocity = contact;
    m.IcrOffset = icr_offset;
    DeriveMotion(m);
    BuildGuideImage(app);
    m.ActivePage = 1;
    m.VisualPage = 0;
    gfx.SetActivePage(m.ActivePage);
    gfx.SetVisualPage(m.VisualPage);
    m.Started = true;
    m.PointChosen = true;
    m.PointRadius = 60;
    m.PointAngle = point_angle;
  }

  // A frame as the loop draws and shows it, the disc then one step on.
  void Frame() {
    DrawAnimationFrame(app);
    m.DiscAngle += m.StepAngle;
    m.DiscX += m.StepX;
    FlipPages(app);
    if (m.DiscX < 0 || m.DiscX > 639) RestartMotion(m);
  }

  NullHost host;
  Graphics gfx{host};
  Console con{host, gfx};
  MotionState m;
  App app{m, gfx, con};
};

}  // namespace rotolamento
