/*
 * Turns a NotificationBook into JSON text and back. Reading is all or nothing: readChannel() and
 * readScheduled() throw Bad at the first fault they find and readNotificationBook() catches it, so
 * one bad entry makes the whole file unreadable and `out` stays empty. The file is then moved
 * aside if the caller allows it, and the result tells the caller whether the path may be written
 * again. Writing builds the full text first and hands it to writeFileDurably() in one piece.
 */
#include "platform/sdk/desktop/notification_file.h"
#include "platform/store/durable_file.h"
#include "platform/sdk/service_settings.h"
#include "platform/sdk/wall_clock.h"
#include <nlohmann/json.hpp>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace qv {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// 16 << 20 is 16,777,216 bytes; a file of exactly that size is still read.
constexpr std::uintmax_t kMaxFileBytes = 16u << 20;

// Thrown by the readers below and caught in readNotificationBook(), so it does not leave this
// file; `why` becomes the reason given to the caller.
struct Bad {
    std::string why;
};

// An optional key that is absent reads as empty, but one present with another type, null included,
// is refused even when optional.
std::string textField(const json& j, const char* key, bool required) {
    auto it = j.find(key);
    if (it == j.end()) {
        if (required) throw Bad{std::string("\"") + key + "\" is missing"};
        return {};
    }
    if (!it->is_string()) throw Bad{std::string("\"") + key + "\" is not a text"};
    return it->get<std::string>();
}

NotificationChannel readChannel(const json& j) {
    if (!j.is_object()) throw Bad{"a channel is not an object"};
    NotificationChannel c;
    c.id = textField(j, "id", true);
    c.name = textField(j, "name", false);
    c.description = textField(j, "description", false);
    std::string importance = textField(j, "importance", false);
    // An absent or empty importance leaves the channel at Default; an unknown name is an error
    // rather than a silent Default.
    if (!importance.empty()) {
        auto imp = parseImportance(importance);
        if (!imp) throw Bad{"channel '" + c.id + "' has an unknown importance '" + importance + "'"};
        c.importance = *imp;
    }
    return c;
}

ScheduledNotification readScheduled(const json& j) {
    if (!j.is_object()) throw Bad{"a scheduled notification is not an object"};
    ScheduledNotification s;
    s.channel = textField(j, "channel", true);
    Notification& n = s.notification;
    n.title = textField(j, "title", true);
    n.text = textField(j, "text", false);
    n.smallIcon = textField(j, "smallIcon", false);
    n.largeIcon = textField(j, "largeIcon", false);
    std::string fire = textField(j, "fire", true);
    auto when = parseIsoTime(fire);
    if (!when)
        throw Bad{"fire time '" + fire + "' is not a date and time from " + std::to_string(kEarliestYear) + " to " +
                  std::to_string(kLatestYear)};
    n.fireTime = *when;
    // Without a color the notification keeps 1, 1, 1, 1. Whole numbers pass too, so [1, 0, 0, 1]
    // is valid while [255, 0, 0, 1] is refused.
    if (auto it = j.find("color"); it != j.end()) {
        if (!it->is_array() || it->size() != 4) throw Bad{"\"color\" is not four numbers"};
        float* parts[] = {&n.color.r, &n.color.g, &n.color.b, &n.color.a};
        for (size_t i = 0; i < 4; ++i) {
            const json& part = (*it)[i];
            if (!part.is_number() || !(part.get<double>() >= 0 && part.get<double>() <= 1))
                throw Bad{"\"color\" is not four numbers from 0 to 1"};
            *parts[i] = part.get<float>();
        }
    }
    return s;
}

} // namespace

BookRead readNotificationBook(const std::string& path, NotificationBook& out, std::string& why,
                              std::string& setAsidePath, bool setAside) {
    out = {};
    std::error_code ec;
    // symlink_status looks at the link itself, so a link whose target is gone counts as present
    // and fails at the size check instead of passing for a first run.
    if (!fs::exists(fs::symlink_status(path, ec))) return BookRead::Missing;
    try {
        if (auto size = fs::file_size(path, ec); ec || size > kMaxFileBytes)
            throw Bad{ec ? "can't read it: " + ec.message() : "larger than 16 MiB"};
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        if (!in) throw Bad{"can't read it"};
        // The last argument, false, makes a syntax error come back as a discarded value instead of
        // an exception.
        json j = json::parse(text.str(), nullptr, false);
        if (j.is_discarded()) throw Bad{text.str().empty() ? "the file is empty" : "not valid JSON"};
        if (!j.is_object()) throw Bad{"not a JSON object"};
        // A save writes these two lists and nothing else, so any other top-level key would be lost
        // by it; refusing the file here keeps its contents whole.
        for (const auto& [key, value] : j.items()) {
            if (key != "channels" && key != "scheduled") throw Bad{"unknown key '" + key + "'"};
            if (!value.is_array()) throw Bad{"\"" + key + "\" is not a list"};
        }
        NotificationBook book;
        for (const auto& c : j.value("channels", json::array())) book.channels.push_back(readChannel(c));
        for (const auto& s : j.value("scheduled", json::array())) book.scheduled.push_back(readScheduled(s));
        out = std::move(book);
        return BookRead::Ok;
    } catch (const Bad& bad) {
        why = bad.why;
    } catch (const json::exception& e) {
        why = e.what();
    }
    if (!setAside) return BookRead::Unreadable;
    std::string moveError;
    auto aside = setFileAside(path, moveError);
    if (!aside) {
        why += "; it can't be set aside either (" + moveError + ")";
        return BookRead::Unreadable;
    }
    setAsidePath = *aside;
    return BookRead::SetAside;
}

bool writeNotificationBook(const std::string& path, const NotificationBook& book, std::string& why) {
    json channels = json::array(), scheduled = json::array();
    for (const auto& c : book.channels)
        channels.push_back({{"id", c.id}, {"name", c.name}, {"description", c.description},
                            {"importance", importanceName(c.importance)}});
    for (const auto& s : book.scheduled) {
        const Notification& n = s.notification;
        scheduled.push_back({{"channel", s.channel}, {"title", n.title}, {"text", n.text},
                             {"smallIcon", n.smallIcon}, {"largeIcon", n.largeIcon},
                             {"color", {n.color.r, n.color.g, n.color.b, n.color.a}},
                             {"fire", isoLocal(n.fireTime)}});
    }
    std::string text;
    // dump() throws when a string is not valid UTF-8; the old file has not been touched at that
    // point.
    try {
        text = json{{"channels", channels}, {"scheduled", scheduled}}.dump(2) + "\n";
    } catch (const json::exception& e) {
        why = e.what();
        return false;
    }
    return writeFileDurably(path, text, why);
}

} // namespace qv
