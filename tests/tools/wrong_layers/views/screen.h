#pragma once
#include "motion/state.h"
#include "velocity/entry.h"
