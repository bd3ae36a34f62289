#pragma once
// The forms of the script's `expect` line. Each form is named by its first word
// ("expect scene Menu" is the form "scene") and checks its words twice: when the
// script is read (syntax) and when the line runs (the state of the game). The
// platform adds its forms; the game built on it adds more ("expect coins 40").
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace qv {

class ScriptHost;

struct ExpectForm {
    std::string usage;   ///< the words after "expect", for messages: "scene NAME"
    int minArgs = 0;     ///< words after the form's name
    int maxArgs = 0;
    /// Checks the words when the script is read; returns an error message, empty when fine.
    /// May be empty when the word count is all there is to check.
    std::function<std::string(const std::vector<std::string>& args)> parse;
    /// Checks the game when the line runs; returns empty when the expectation holds, or what
    /// was found instead ("the scene is Sandbox").
    std::function<std::string(ScriptHost& host, const std::vector<std::string>& args)> check;
};

/// A line of the script language added by the game built on the platform ("level 12"): it
/// does something to the game, then one frame runs so that the next line sees the effect.
struct ScriptCommand {
    std::string usage;   ///< the whole line, for messages: "level N"
    int minArgs = 0;     ///< words after the command's name
    int maxArgs = 0;
    /// Checks the words when the script is read; returns an error message, empty when fine.
    std::function<std::string(const std::vector<std::string>& args)> parse;
    /// Runs the line; returns an error message, empty when it went well.
    std::function<std::string(ScriptHost& host, const std::vector<std::string>& args)> run;
};

/// The script language's extension points: `expect` forms and extra commands.
class Expectations {
public:
    /// Adds (or replaces) the form `name`.
    void add(const std::string& name, ExpectForm form) { forms_[name] = std::move(form); }
    const ExpectForm* find(const std::string& name) const {
        auto it = forms_.find(name);
        return it == forms_.end() ? nullptr : &it->second;
    }
    const std::map<std::string, ExpectForm>& forms() const { return forms_; }

    /// Adds (or replaces) the command `name`; the built-in commands can't be replaced.
    void addCommand(const std::string& name, ScriptCommand command) { commands_[name] = std::move(command); }
    const ScriptCommand* findCommand(const std::string& name) const {
        auto it = commands_.find(name);
        return it == commands_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, ExpectForm> forms_;
    std::map<std::string, ScriptCommand> commands_;
};

/// The platform's forms: scene, active, inactive, exists, missing, near, anchored, text.
void addPlatformExpectations(Expectations& expectations);
/// The forms that need the whole runtime: pref (the preferences store, in memory).
void addRuntimeExpectations(Expectations& expectations);

} // namespace qv
