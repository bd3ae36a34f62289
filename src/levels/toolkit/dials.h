#pragma once
// Wheels, dials and hats: a row of pieces that each turn through a fixed list of faces on a
// press, solved when every one shows the face of the answer. DialRow is the whole mechanism;
// a level says only what a face is (a sprite, a word, a digit, a hat) and picks its settings:
//
//   class GS8 : public DialRow {
//       GS8() : DialRow({.drawnAtStart = true, .sound = DialSound::UnlessWon}) {}
//       int faceCount() const override { return int(arrS.size()); }
//       bool showFace(std::size_t i) override { return showSprite(*this, "arrS", arrS, arrValue[i], "arrImg", arrImg, i); }
//       ...
//   };
//
// The template gives `arrValue` (the start face of each dial, one entry per dial) and
// `arrAnswer`, and binds dial i's button to `btnGames` with i.
#include "platform/engine/component.h"
#include "platform/engine/field_parse.h"
#include "platform/engine/handle.h"
#include "platform/engine/registry.h"
#include <cstddef>
#include <string>
#include <vector>

namespace qv {

class Image;
class Text;

/// The face after `value` on a dial of `faces` faces: one on, and back to 0 after the last
/// (or from any value that is not a face of the dial).
int nextFace(int value, int faces);

/// True when each of the first values.size() entries of `answer` equals the value at its
/// index; an answer shorter than the values never matches.
bool showsAnswer(const std::vector<int>& values, const std::vector<int>& answer);

/// When a press of a dial row plays its sound.
enum class DialSound {
    UnlessWon,    ///< the button sound after the test, on every press that does not win
    ButtonFirst,  ///< the button sound right after the gate, on every press, the winning one too
    Level0First,  ///< level sound 0 right after the gate, on every press (the keypad's click)
};

struct DialRowSettings {
    /// Every dial shows its start face once start-up has run; otherwise each keeps the look
    /// the template gives it until it is first turned.
    bool drawnAtStart = true;
    DialSound sound = DialSound::UnlessWon;
};

class DialRow : public Component {
public:
    /// The face each dial shows; the template gives the start faces.
    std::vector<int> arrValue;
    /// The face each dial must show; at least as many entries as arrValue.
    std::vector<int> arrAnswer;

    /// Checks the template: what the win test needs, the level's own lists, and every
    /// start value a face of the dial. A start value that is not a face refuses the row (it
    /// takes no presses from then on), so no press works from a value it cannot turn or show.
    /// Then draws every dial when the settings say so.
    void start() override;
    /// Bound to dial inB's press; gated. Plays the sound the settings name, turns the dial on
    /// one face, shows it and tests the row; the press that solves the row reports the win.
    void btnGames(int inB);
    /// The template failed its start-up checks: every press is ignored.
    bool refused() const { return mRefused; }

    void onDestroy() override;

protected:
    explicit DialRow(DialRowSettings settings) : mSettings(settings) {}

    /// The template fields every dial row has (arrValue, arrAnswer) and its press handler.
    template <class Row>
    static void describeRow(TypeBuilder<Row>& t) {
        t.template field<std::vector<int>>("arrValue", &Row::arrValue)
            .template field<std::vector<int>>("arrAnswer", &Row::arrAnswer);
        t.handler("btnGames", &Row::btnGames);
    }

    /// How many faces each dial turns through; its value goes back to 0 at this count.
    virtual int faceCount() const = 0;
    /// Shows dial i's face (arrValue[i], a face of the dial); false when a template fault
    /// stops it (logged by the toolkit's checked access).
    virtual bool showFace(std::size_t i) = 0;
    /// Start-up checks of the level's own lists (faces, pictures, texts); each fault logged.
    virtual void checkFaces() const {}
    /// Whether the row is solved, tested after each press that turned a dial.
    virtual bool solved() const { return showsAnswer(arrValue, arrAnswer); }
    /// Start-up check of what `solved` needs: arrAnswer as long as the row. A level with a
    /// rule of its own (the digit cells' arithmetic) overrides both.
    virtual void checkSolution() const;
    /// Refuses the row for a fault the level found itself.
    void refuse(const std::string& why);
    /// Draws every dial.
    void drawRow();

private:
    DialRowSettings mSettings;
    bool mRefused = false;
};

/// Puts face `value` of the sprites `faces` on the image entry i of `images` (each list named
/// for the log); false with one template fault when either list lacks the entry.
bool showSprite(const Component& owner, const char* faceList, const std::vector<Sprite>& faces, int value,
                const char* imageList, const std::vector<Handle<Image>>& images, std::size_t i);
/// Writes `face` into the text entry i of `texts`; false with one template fault when the
/// list has no such text.
bool showText(const Component& owner, const char* list, const std::vector<Handle<Text>>& texts, std::size_t i,
              const std::string& face);
/// Writes face `value` of the words `faces` into the text entry i of `texts`; false with one
/// template fault when either list lacks the entry.
bool showWord(const Component& owner, const char* faceList, const std::vector<std::string>& faces, int value,
              const char* textList, const std::vector<Handle<Text>>& texts, std::size_t i);

} // namespace qv
