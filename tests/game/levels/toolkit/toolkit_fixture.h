#pragma once
// A board to try the level toolkit on: the long-lived game status owner, an audio owner and
// a board rectangle (GameBroad) placed as in the "Games" scene, plus small level-like
// components that use the toolkit the way level classes do. Pieces are test templates under
// tests/game/data/toolkit/, placed on the board.
#include "core/control_games.h"
#include "core/game_broad.h"
#include "levels/toolkit/toolkit.h"
#include "platform/physics/body.h"
#include "platform/ui/image.h"
#include "presentation/game_hand_move.h"
#include "game/levels/board_touch.h"
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace qv::test {

/// A button whose press carries the status gate and the button sound.
class ProbeButton : public Component {
public:
    int inPress = 0;
    static void describe(TypeBuilder<ProbeButton>& t) { t.handler("btnGames", &ProbeButton::btnGames); }
    void btnGames() {
        if (!playing()) return;
        buttonSound();
        ++inPress;
    }
};

/// A dragged piece, in the variant the template names.
class ProbeDrag : public Component, public Drag {
public:
    std::string mVariant = "free";  // free, clamp, inside, chase, static
    float xMin = 0, xMax = 0;
    AxisLock mLock;
    Body* mRB = nullptr;
    Vec2 mPosEnd;

    static void describe(TypeBuilder<ProbeDrag>& t) {
        t.field("mVariant", &ProbeDrag::mVariant).field("xMin", &ProbeDrag::xMin).field("xMax", &ProbeDrag::xMax);
        t.handler("mTouchBegan", &ProbeDrag::mTouchBegan).handler("mTouchEnd", &ProbeDrag::mTouchEnd);
    }
    void start() override {
        mRB = object().getComponent<Body>();
        AxisLock along = AxisLock::alongX(object().anchoredPosition());
        mLock = mVariant == "clamp" ? along.clamped(xMin, xMax) : along.inside(xMin, xMax);
    }
    void mTouchBegan() {
        if (!playing()) return;
        if (mVariant == "chase") chaseGrab(object(), mRB);
        else if (mVariant == "static") staticGrab(object(), mRB);
        else grab(object());
    }
    void mTouchEnd() {
        if (mVariant == "chase") chaseRelease(mRB);
        else if (mVariant == "static") staticRelease(mRB);
        else release();
    }
    void update(float) override {
        if (mVariant == "chase") {
            if (auto target = dragChase(object(), mRB)) mPosEnd = *target;
        } else if (mVariant == "clamp" || mVariant == "inside") {
            dragAxis(object(), mLock);
        } else {
            dragFree(object());
        }
    }
};

/// A body that follows the pointer from above with the chase rule until the pointer is let go.
class ProbeHover : public Component {
public:
    bool isChase = false;
    static void describe(TypeBuilder<ProbeHover>& t) { t.handler("callTouchBegan", &ProbeHover::callTouchBegan); }
    void callTouchBegan() {
        if (!playing()) return;
        isChase = true;
        if (Body* b = object().getComponent<Body>()) b->setGravityScale(0);
    }
    void update(float) override { pointerChase(isChase, object(), object().getComponent<Body>(), {0, 160}); }
};

/// A piece that glides and fades by the toolkit's tweens.
class ProbeTween : public Component {
public:
    Image* mImg = nullptr;
    int inDone = 0;
    static void describe(TypeBuilder<ProbeTween>&) {}
    void start() override { mImg = object().getComponent<Image>(); }
    void moveTo(Vec2 to, float speed) { moveTween(*this, {object().anchoredPosition(), to, speed}, &ProbeTween::moveEnd); }
    void fadeTo(Color to, float seconds) { fadeColor(*this, mImg->color, to, seconds); }
    void MoveRectTranform(Vec2 p) { object().setAnchoredPosition(p); }
    void UpdateColor(Color c) { mImg->color = c; }
    void moveEnd() { ++inDone; }
};

/// A level that calls one of its methods by name after a delay.
class ProbeDelay : public Component {
public:
    static inline int inCalls = 0;
    float mDelay = 0.5f;
    static void describe(TypeBuilder<ProbeDelay>& t) {
        t.field("mDelay", &ProbeDelay::mDelay).handler("callLater", &ProbeDelay::callLater);
    }
    void start() override { invoke("callLater", mDelay); }
    void callLater() { ++inCalls; }
};

/// A falling piece that decides the level by what it lands on, with the status gate.
class ProbeContact : public Component {
public:
    static void describe(TypeBuilder<ProbeContact>&) {}
    void onContact(const Contact& contact) override {
        if (playing()) reportContact(contact);
    }
};

/// A guided level in miniature: step 0 after 0.6 s shows the hand along the piece's way;
/// moving the piece more than 0.3 world units from where it was starts step 1.
class ProbeSteps : public Component {
public:
    int mStep = -1;
    Handle<Object> mPiece;
    Handle<GameHandMove> mGHM;
    Vec2 mPosBegin;
    int inStep0 = 0;
    static void describe(TypeBuilder<ProbeSteps>& t) {
        t.field("mPiece", &ProbeSteps::mPiece).field("mGHM", &ProbeSteps::mGHM);
        t.handler("sendStep0", &ProbeSteps::sendStep0).handler("sendStep1", &ProbeSteps::sendStep1);
    }
    void start() override {
        setShown(mGHM.get(), false);
        setReceptive(mPiece.get(), false);
        scheduleFirstStep(*this, "sendStep0", 0.6f);
    }
    void sendStep0() {
        if (!enterStep(mStep, 0)) return;
        ++inStep0;
        mPosBegin = worldOf(mPiece.get());
        setReceptive(mPiece.get(), true);
        handMove2(mGHM.get(), mPosBegin, mPosBegin + Vec2{2, 0});
    }
    void sendStep1() {
        if (!enterStep(mStep, 1)) return;
        setShown(mGHM.get(), false);
    }
    void update(float) override {
        if (mStep == 0 && movedFrom(mPosBegin, mPiece.get(), 0.3f)) sendStep1();
    }
};

struct ToolkitBoard : ::testing::Test, BoardTouch {
    ToolkitBoard() : BoardTouch("toolkit") {}
    Object* board = nullptr;
    std::vector<std::string> sounds;  // clips played, in order

    void SetUp() override {
        Registry& r = f.world().registry();
        r.add<ProbeButton>("ProbeButton");
        r.add<ProbeDrag>("ProbeDrag");
        r.add<ProbeHover>("ProbeHover");
        r.add<ProbeTween>("ProbeTween");
        r.add<ProbeDelay>("ProbeDelay");
        r.add<ProbeContact>("ProbeContact");
        r.add<ProbeSteps>("ProbeSteps");
        f.world().trace().listener = [this](const nlohmann::json& e) {
            if (e["event"] == "sound_played") sounds.push_back(e.value("clip", ""));
        };
        ASSERT_NE(f.world().instantiate("toolkit/board", nullptr), nullptr);
        f.world().runStarts();
        board = f.world().find("Canvas/Board");
        ASSERT_NE(board, nullptr);
        // The board stays the frame of board space but never loads a level of its own.
        board->getComponent<GameBroad>()->setEnabled(false);
        ControlGames::inS = ControlGames::GAMES_PLAY;
        ASSERT_EQ(boardRect(), board);
        ASSERT_NE(ControlGames::mGames.get(), nullptr);
    }

    /// Places the test template "toolkit/<name>" on the board and runs its start-ups.
    Object* place(const std::string& name) {
        Object* o = f.world().instantiate("toolkit/" + name, board);
        EXPECT_NE(o, nullptr) << name;
        f.world().runStarts();
        return o;
    }
    Object* find(const std::string& path) { return f.world().find("Canvas/Board/" + path); }
};

} // namespace qv::test
