// content/levels.json is the one list of the game's levels. These tests hold it to what the
// repository holds: the registered classes, the templates under content/, the source folders
// and the solution scripts, so none of them can gain or lose a level without the list.
#include "game_types.h"
#include "platform/app/runtime.h"
#include "platform/engine/registry.h"
#include "platform/engine/template_loader.h"
#include "platform/ui/text.h"
#include "support/test_support.h"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <SDL_ttf.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace qv::test {
namespace {

namespace fs = std::filesystem;

const fs::path kProject = QV_PROJECT;
const fs::path kContent = kProject / "content";
const fs::path kSolutions = kProject / "tests" / "solutions";
const fs::path kLevelSources = kProject / "src" / "levels";
constexpr int kLevels = 62;

struct Row {
    int level = 0;
    std::string folder;
    std::vector<std::string> classes;
    bool built = false;
};

std::vector<Row> readRows() {
    std::ifstream in(kContent / "levels.json");
    nlohmann::json doc = nlohmann::json::parse(in);
    std::vector<Row> rows;
    for (const auto& r : doc.at("levels"))
        rows.push_back({r.at("level").get<int>(), r.at("folder").get<std::string>(),
                        r.at("classes").get<std::vector<std::string>>(), r.at("built").get<bool>()});
    return rows;
}

const std::vector<Row>& rows() {
    static const std::vector<Row> all = readRows();
    return all;
}

std::string gs(int n) { return "GS" + std::to_string(n); }

/// Every component type a JSON tree names.
void collectTypes(const nlohmann::json& j, std::set<std::string>& out) {
    if (j.is_object()) {
        for (const auto& [key, value] : j.items()) {
            if (key == "type" && value.is_string()) out.insert(value.get<std::string>());
            collectTypes(value, out);
        }
    } else if (j.is_array()) {
        for (const auto& value : j) collectTypes(value, out);
    }
}

/// The component types of a level's own templates: Prefabs/GS<n>.json, the Prefabs/GS<n><Piece>.json
/// beside it and every template in its folder content/levels/gs<n>/.
std::set<std::string> typesOfLevel(int n) {
    std::vector<fs::path> files;
    const std::regex own(gs(n) + "([A-Za-z][A-Za-z0-9]*)?\\.json");
    for (const auto& e : fs::directory_iterator(kContent / "Prefabs"))
        if (std::regex_match(e.path().filename().string(), own)) files.push_back(e.path());
    fs::path folder = kContent / "levels" / ("gs" + std::to_string(n));
    if (fs::is_directory(folder))
        for (const auto& e : fs::recursive_directory_iterator(folder))
            if (e.path().extension() == ".json") files.push_back(e.path());
    std::set<std::string> types;
    for (const auto& f : files) {
        std::ifstream in(f);
        collectTypes(nlohmann::json::parse(in), types);
    }
    return types;
}

/// The level numbers of the files in `dir` whose names match `pattern` (group 1 is the number).
std::set<int> numbersIn(const fs::path& dir, const std::regex& pattern) {
    std::set<int> found;
    for (const auto& e : fs::directory_iterator(dir)) {
        std::smatch m;
        std::string name = e.path().filename().string();
        if (std::regex_match(name, m, pattern)) found.insert(std::stoi(m[1]));
    }
    return found;
}

TEST(LevelList, HasOneRowPerLevelInOrderEachInAFamilyFolder) {
    ASSERT_EQ(rows().size(), static_cast<size_t>(kLevels));
    const std::set<std::string> families = {"guided", "tweened", "drag_physics", "logic", "timed"};
    for (int i = 0; i < kLevels; ++i) {
        const Row& r = rows()[i];
        EXPECT_EQ(r.level, i + 1);
        std::string family = r.folder.substr(0, r.folder.find('/'));
        EXPECT_TRUE(families.count(family)) << "level " << r.level << ": no family folder " << r.folder;
        // A built level's unit lives in its folder; guided levels sit in the family folder itself.
        if (r.built) {
            EXPECT_TRUE(fs::is_directory(kLevelSources / r.folder)) << "level " << r.level << ": no src/levels/" << r.folder;
        }
    }
}

TEST(LevelList, BuiltLevelsNameRegisteredClassesThatTheirTemplatesUse) {
    Registry game;
    registerGameTypes(game);
    for (const Row& r : rows()) {
        if (!r.built) continue;
        SCOPED_TRACE("level " + std::to_string(r.level));
        std::set<std::string> used = typesOfLevel(r.level);
        EXPECT_FALSE(r.classes.empty());
        for (const auto& c : r.classes) {
            EXPECT_NE(game.find(c), nullptr) << c << " is not registered";
            EXPECT_TRUE(used.count(c)) << c << " is in no template of the level";
        }
    }
}

// level_types.cpp and the list agree: a level class registered but named in no row is a
// level the list does not know.
TEST(LevelList, EveryRegisteredLevelClassIsNamedInARow) {
    Registry levels;
    registerLevelTypes(levels);
    std::set<std::string> named;
    for (const Row& r : rows()) named.insert(r.classes.begin(), r.classes.end());
    for (const auto& c : levels.names()) EXPECT_TRUE(named.count(c)) << c << " is registered but named in no row";
}

// A level is built exactly when its template is in content/, and a built level has its
// solution script; no template or script is left without a row.
TEST(LevelList, TemplatesAndSolutionScriptsMatchTheBuiltRows) {
    std::set<int> built;
    for (const Row& r : rows())
        if (r.built) built.insert(r.level);
    EXPECT_EQ(numbersIn(kContent / "Prefabs", std::regex("GS([0-9]+)\\.json")), built);
    EXPECT_EQ(numbersIn(kSolutions, std::regex("gs([0-9]+)\\.script")), built);
}

// The three templates a level is played with load from the real content/ alone and pass
// the loader's full check, hint picture included.
TEST(LevelList, BuiltLevelsLoadTheirLevelQuestionAndHintTemplates) {
    TempDir data("qv-level-list-");
    RuntimeOptions o;
    o.headless = true;
    o.draw = false;
    o.dataDir = data.path.string();
    o.contentDirs = {kContent.string()};
    o.registerTypes = registerGameTypes;
    Runtime rt(o);
    TemplateLoader& loader = rt.world().templates();
    for (const Row& r : rows()) {
        if (!r.built) continue;
        const std::string n = std::to_string(r.level);
        for (const std::string& resource : {"Prefabs/GS" + n, "Prefabs/GQ" + n, "h/GH" + n}) {
            SCOPED_TRACE(resource);
            LogCapture log;
            std::string error;
            auto t = loader.load(resource, &error);
            ASSERT_NE(t, nullptr) << error;
            EXPECT_TRUE(loader.validate(*t, &error)) << error;
            EXPECT_EQ(log.lines, std::vector<std::string>{});
        }
    }
}

// Every question fits inside its banner's text box, laid out as the renderer lays it out (the
// font at the pixel size the screen gives it, wrapped at the box's width): on a big phone, on
// the 540 x 960 window and on a landscape 960 x 540 one, where the canvas is drawn smallest and
// rounding to whole pixels makes the lines a little taller.
TEST(LevelList, EveryQuestionFitsItsBannerAtEveryScreenShape) {
    ASSERT_TRUE(TTF_WasInit() || TTF_Init() == 0) << TTF_GetError();
    TempDir data("qv-level-list-");
    RuntimeOptions o;
    o.headless = true;
    o.draw = false;
    o.dataDir = data.path.string();
    o.contentDirs = {kContent.string()};
    o.registerTypes = registerGameTypes;
    Runtime rt(o);
    // Canvas scales: 1080 x 1920 drawn at 1080 x 1920, at 540 x 960, and at 960 x 540.
    const float scales[] = {1.0f, 0.5f, 540.0f / 1920.0f};
    for (const Row& r : rows()) {
        if (!r.built) continue;
        const std::string resource = "Prefabs/GQ" + std::to_string(r.level);
        SCOPED_TRACE(resource);
        Object* banner = rt.world().instantiate(resource, nullptr);
        ASSERT_NE(banner, nullptr);
        Object* line = banner->find("Text");
        ASSERT_NE(line, nullptr);
        const Text* text = line->getComponent<Text>();
        ASSERT_NE(text, nullptr);
        const Vec2 box = line->size();
        const std::string font = (kContent / (text->font + ".ttf")).string();
        for (float scale : scales) {
            const int pixels = int(std::lround(float(text->fontSize) * scale));
            const float ratio = float(pixels) / float(text->fontSize);
            TTF_Font* f = TTF_OpenFont(font.c_str(), pixels);
            ASSERT_NE(f, nullptr) << TTF_GetError();
            SDL_Surface* laid = TTF_RenderUTF8_Blended_Wrapped(f, text->text.c_str(), {0, 0, 0, 255},
                                                               Uint32(std::lround(box.x * ratio)));
            ASSERT_NE(laid, nullptr) << TTF_GetError();
            EXPECT_LE(float(laid->h) / ratio, box.y) << "\"" << text->text << "\" at canvas scale " << scale;
            SDL_FreeSurface(laid);
            TTF_CloseFont(f);
        }
        rt.world().destroy(*banner);
    }
}

} // namespace
} // namespace qv::test
