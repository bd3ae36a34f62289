#pragma once
// Level 61: a dial of six positions, turned forwards by three or backwards by two. Each turn
// takes a second and flips the value of the position it lands on; the turn that leaves all
// six values set wins.
#include "levels/toolkit/toolkit.h"
#include <vector>

namespace qv {

class GS61 : public Component {
public:
    static constexpr int kPositions = 6;

    /// The dial, turned about its pivot.
    Handle<Object> mRT;
    /// The position selected now, 0 to 5, and the dial's angle in degrees; the template's
    /// pair keeps angle = (inValSel - 1) x 60.
    int inValSel = 1;
    float varAngle = 0;
    /// The angle the running turn ends at.
    float varAngleTarget = 0;
    /// Seconds left in the running turn; 0 when idle.
    float timeUpdate = 0;
    /// Degrees per second of the running turn.
    float mSpeed = 0;
    /// One value per position, and the image shown exactly when its value is set.
    std::vector<bool> arrValue;
    std::vector<Handle<Image>> arrImg;

    static void describe(TypeBuilder<GS61>& t);
    void start() override;

    void btnAdd();
    void btnSub();

    void update(float dt) override;

private:
    /// The template gives six values, six images and a start position among them.
    bool isWhole() const;
    void startTurn(float speed, int sel, float target);
    void showValue(std::size_t i);
};

} // namespace qv
