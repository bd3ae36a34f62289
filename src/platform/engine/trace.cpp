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
    if (listener) listener(fields);
    if (keepHistory_) history_.push_back(fields);
    if (out_) out_ << fields.dump() << '\n' << std::flush;
}

} // namespace qv
