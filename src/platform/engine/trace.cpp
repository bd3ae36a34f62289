#include "platform/engine/trace.h"
#include "platform/engine/clock.h"

namespace qv {

bool Trace::open(const std::string& path) {
    out_.open(path, std::ios::trunc);
    return bool(out_);
}

void Trace::emit(const std::string& kind, nlohmann::json fields) {
    if (!fields.is_object()) fields = nlohmann::json::object();
    fields["event"] = kind;
    fields["frame"] = clock_.frame();
    fields["time"] = std::round(clock_.time() * 1000.0) / 1000.0;
    // Texts reach the trace from outside (script lines, parser messages quoting a file's
    // bytes); a byte that is not UTF-8 becomes U+FFFD rather than ending the run, and the
    // history keeps the mended event so that whoever prints it later can.
    std::string line;
    try {
        line = fields.dump();
    } catch (const nlohmann::json::type_error&) {
        line = fields.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        fields = nlohmann::json::parse(line);
    }
    if (listener) listener(fields);
    if (keepHistory_) history_.push_back(fields);
    if (out_) out_ << line << '\n' << std::flush;
}

} // namespace qv
