#pragma once
// The rate-the-app prompt: moves its own threshold further out each time it is shown,
// and opens the store page when the player agrees.
#include "platform/engine/component.h"
#include "platform/engine/registry.h"
#include <string>

namespace qv {

class World;

class RateScene : public Component {
public:
    /// The level at which the next press of the level-complete next button leads here.
    static inline int inRateLevel = 6;

    static constexpr const char* SAVE_RATE = "rate";
    static constexpr int kDefaultRate = 6;
    /// Stored once the player agreed to rate; no level number reaches it.
    static constexpr int kRated = 26000;

    static void describe(TypeBuilder<RateScene>& t);
    void start() override;

    /// inRateLevel from the store ("rate", 6 when absent).
    static void getRate(World& world);
    /// Threshold to 26000, in memory and in the store, and saves.
    void setRate();
    /// The rate button: agrees, opens the store page and goes on to the level. No sound.
    void sendRate();
    /// Button sound, then the level; the threshold raised at start-up stays.
    void btnCancel();

    /// The store page address from the settings file; empty when it can't be read.
    static std::string storeUrl(World& world);
};

} // namespace qv
