#pragma once

// Every action wrapper of the kit.
#include "kit/VynBasicActions.h"
#include "kit/VynCompositeActions.h"
#include "kit/VynEase.h"
#include "kit/VynGridActions.h"
