#pragma once
#include "platform/page.h"
#include "views/screen.h"
