#pragma once
#include "motion/state.h"
#include "platform/page.h"
