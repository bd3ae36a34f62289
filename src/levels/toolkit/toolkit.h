#pragma once
// Everything a level script needs from the toolkit, in one include (see docs/levels.md):
// the conventions, and the platform and presentation types level classes hold.
#include "levels/toolkit/board_pointer.h"
#include "levels/toolkit/chase.h"
#include "levels/toolkit/dials.h"
#include "levels/toolkit/drag.h"
#include "levels/toolkit/gs_destroy.h"
#include "levels/toolkit/level_random.h"
#include "levels/toolkit/level_rules.h"
#include "levels/toolkit/level_tweens.h"
#include "levels/toolkit/obj_pass.h"
#include "levels/toolkit/tutorial.h"
#include "platform/engine/registry.h"
#include "platform/physics/body.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/game_hand_move.h"
