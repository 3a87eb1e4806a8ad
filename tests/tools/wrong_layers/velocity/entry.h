#pragma once
#include "hosts/sdl/window.h"
