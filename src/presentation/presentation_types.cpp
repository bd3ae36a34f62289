/*
 * Registers the audio, touch, effect and tutorial-hand components, each under a string equal to
 * its class name. A new component of this group needs its own line here, and renaming a string
 * changes the name the registry knows the type by.
 */
#include "game_types.h"
#include "platform/engine/registry.h"
#include "presentation/control_audio.h"
#include "presentation/control_touch.h"
#include "presentation/eff_button.h"
#include "presentation/eff_dialog.h"
#include "presentation/eff_loading.h"
#include "presentation/eff_ripple.h"
#include "presentation/eff_twink.h"
#include "presentation/game_hand_move.h"

namespace qv {

void registerPresentationTypes(Registry& registry) {
    registry.add<ControlAudio>("ControlAudio");
    registry.add<ControlAudioS>("ControlAudioS");
    registry.add<EffButton>("EffButton");
    registry.add<EffDialog>("EffDialog");
    registry.add<EffLoading>("EffLoading");
    registry.add<EffTwink>("EffTwink");
    registry.add<EffRipple>("EffRipple");
    registry.add<ControlTouch>("ControlTouch");
    registry.add<GameHandMove>("GameHandMove");
}

} // namespace qv
