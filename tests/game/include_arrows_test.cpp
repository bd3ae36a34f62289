// The layers of src/ include downwards only: levels -> toolkit -> screens -> presentation ->
// services -> core -> platform. A few calls go up because the game's rules put them there;
// they are the list below, and docs/architecture.md names each one. Any other upward
// #include, and any include of game code from platform/, fails here.
#include "support/test_support.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace qv::test {
namespace {

namespace fs = std::filesystem;

const fs::path kProject = QV_PROJECT;

struct Upward {
    const char* from;
    const char* to;
};

// Why each is needed is in docs/architecture.md ("Calls that go up").
const std::vector<Upward> kUpward = {
    {"core/control_data.cpp", "screens/end_scene.h"},
    {"core/control_data.cpp", "services/analytic_manager.h"},
    {"core/control_games.cpp", "presentation/control_audio.h"},
    {"services/ads_manager.cpp", "screens/control_notify.h"},
    {"services/ads_manager.cpp", "screens/game_free_coins.h"},
    {"services/ads_manager.cpp", "screens/game_hint.h"},
};

/// How high a file of src/ stands; platform is 0, the program and the type list on top.
int height(const std::string& path) {
    const std::vector<std::string> layers = {"platform/", "core/", "services/", "presentation/", "screens/",
                                             "levels/toolkit/", "levels/"};
    for (size_t i = 0; i < layers.size(); ++i)
        if (path.rfind(layers[i], 0) == 0) return static_cast<int>(i);
    return static_cast<int>(layers.size());
}

bool inPlatform(const std::string& path) { return path.rfind("platform/", 0) == 0; }

bool listed(const std::string& from, const std::string& to) {
    for (const auto& u : kUpward)
        if (from == u.from && to == u.to) return true;
    return false;
}

struct Include {
    std::string from;  ///< relative to src/
    std::string to;    ///< as written, relative to src/
};

std::vector<Include> includesUnder(const fs::path& src) {
    const std::regex line(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<Include> found;
    for (const auto& e : fs::recursive_directory_iterator(src)) {
        const auto ext = e.path().extension();
        if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        std::ifstream in(e.path());
        std::string text;
        std::smatch m;
        while (std::getline(in, text))
            if (std::regex_search(text, m, line)) found.push_back({fs::relative(e.path(), src).generic_string(), m[1]});
    }
    return found;
}

/// Every include of `src` that breaks the arrows, one line each. game_types.h declares each
/// layer's registration function, so any game layer may include it.
std::vector<std::string> arrowFaults(const fs::path& src) {
    std::vector<std::string> faults;
    for (const auto& i : includesUnder(src)) {
        if (inPlatform(i.from)) {
            if (!inPlatform(i.to)) faults.push_back(i.from + " includes game code " + i.to);
        } else if (i.to != "game_types.h" && height(i.to) > height(i.from) && !listed(i.from, i.to)) {
            faults.push_back(i.from + " includes " + i.to + ", a layer above it");
        }
    }
    return faults;
}

TEST(IncludeArrows, SourcesIncludeDownwardsOnlyButForTheNamedCalls) {
    EXPECT_EQ(arrowFaults(kProject / "src"), std::vector<std::string>{});
}

// The list holds only what is still there, and the architecture document explains each entry.
TEST(IncludeArrows, EveryNamedUpwardCallExistsAndIsDocumented) {
    std::vector<Include> all = includesUnder(kProject / "src");
    std::ifstream in(kProject / "docs" / "architecture.md");
    std::vector<std::string> doc;
    for (std::string text; std::getline(in, text);) doc.push_back(text);
    for (const auto& u : kUpward) {
        SCOPED_TRACE(std::string(u.from) + " -> " + u.to);
        bool present = false, documented = false;
        for (const auto& i : all) present = present || (i.from == u.from && i.to == u.to);
        for (const auto& text : doc)
            documented = documented || (text.find(u.from) != std::string::npos && text.find(u.to) != std::string::npos);
        EXPECT_TRUE(present) << "no longer included: drop it from the list and the document";
        EXPECT_TRUE(documented) << "docs/architecture.md names it on no line";
    }
}

// The check itself, on a small tree: each case is one file with one include.
TEST(IncludeArrows, FindsUpwardAndPlatformToGameIncludes) {
    struct Case {
        const char* file;
        const char* include;
        bool fault;
    };
    const Case cases[] = {
        {"core/board.cpp", "platform/engine/world.h", false},
        {"screens/menu.cpp", "core/control_data.h", false},
        {"levels/logic/dials/gs8.cpp", "levels/toolkit/toolkit.h", false},
        {"levels/logic/press_order/gs20.cpp", "levels/logic/dials/gs8.h", false},  // one family to another
        {"screens/screens_types.cpp", "game_types.h", false},
        {"core/control_data.cpp", "screens/end_scene.h", false},  // named upward call
        {"core/control_scene.cpp", "screens/end_scene.h", true},
        {"services/ads_manager.h", "screens/game_hint.h", true},  // named for the .cpp only
        {"levels/toolkit/dials.cpp", "levels/logic/dials/gs8.h", true},
        {"core/board.cpp", "main.cpp", true},
        {"platform/engine/world.cpp", "core/control_data.h", true},
        {"platform/app/runtime.cpp", "game_types.h", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " includes " + c.include);
        TempDir src("qv-arrows-");
        src.write(c.file, std::string("#pragma once\n  #  include \"") + c.include + "\"\n#include <vector>\n");
        EXPECT_EQ(arrowFaults(src.path).size(), c.fault ? 1u : 0u);
    }
}

} // namespace
} // namespace qv::test
