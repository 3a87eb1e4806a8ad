#pragma once
#include "velocity/entry.h"
#include "motion/state.h"
