/*
 * Reads typed settings from one JSON object and collects what is wrong with them as faults instead
 * of throwing. The typed readers go through Find, which notes each member it returns; Finish then
 * reports the members nobody asked for, so it must come after the last read. An absent key gives
 * an empty result without a fault, a wrong type gives an empty result with one.
 */
#include "engine/template/PropertyReader.h"

#include "engine/HexColor.h"

namespace engine {
namespace {

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view text) {
    if (text.empty() || text[0] != '#') return std::nullopt;
    return ColorFromHex(text.substr(1));
}

// One of 64 marks for a key, from its length and first letter.
std::uint64_t KeyMark(std::string_view key) {
    // The cast keeps a byte above 127 from turning negative. "color" has 5 letters and starts with
    // 99, so 5 * 7 + 99 = 134, and 134 & 63 picks bit 6. Keys may share a bit, so a set bit only
    // means that the key may be there.
    const unsigned first = key.empty() ? 0u : static_cast<unsigned char>(key[0]);
    return std::uint64_t{1} << ((key.size() * 7 + first) & 63);
}

}  // namespace

std::string FaultPlace(std::string_view source, std::string_view node, std::string_view what) {
    std::string place;
    place.append(source).append(" at ").append(node);
    if (!what.empty()) place.append(" (").append(what).append(")");
    return place;
}

PropertyReader::PropertyReader(const rapidjson::Value* settings, GameObject& object, std::string_view source,
                               std::string_view node, std::string_view what, std::vector<TemplateFault>& faults)
    : PropertyReader(settings, source, node, what, faults) {
    // Only this constructor gives the reader an object; Object depends on it.
    object_ = &object;
}

// Settings that are null or not a JSON object count as having no keys: reads come back empty and
// Finish reports nothing. The JSON is not copied and must outlive the reader.
PropertyReader::PropertyReader(const rapidjson::Value* settings, std::string_view source, std::string_view node,
                               std::string_view what, std::vector<TemplateFault>& faults)
    : settings_(settings && settings->IsObject() ? settings : nullptr), object_(nullptr), source_(source), node_(node),
      what_(what), faults_(faults) {
    if (!settings_) return;
    for (const auto& member : settings_->GetObject()) {
        keyMarks_ |= KeyMark({member.name.GetString(), member.name.GetStringLength()});
    }
}

const rapidjson::Value* PropertyReader::Find(std::string_view key) {
    if (!settings_) return nullptr;
    // Most keys asked for are not there: the marks tell at once for most of them.
    if ((keyMarks_ & KeyMark(key)) == 0) return nullptr;
    // The first member of that name, as a key given twice is read from its first place.
    const auto begin = settings_->MemberBegin();
    const auto end = settings_->MemberEnd();
    auto it = begin;
    while (it != end && std::string_view(it->name.GetString(), it->name.GetStringLength()) != key) ++it;
    if (it == end) return nullptr;
    // The position in the object identifies the member. Position 3 sets bit 3 of readFirst_;
    // position 70 does not fit the 64 bits and goes into the set. A member of the wrong type is
    // marked too, so it gets one fault and not a second as unknown.
    const auto member = static_cast<std::size_t>(it - begin);
    // Only keys that are there can be left unread.
    if (member < 64) {
        readFirst_ |= std::uint64_t{1} << member;
    } else {
        readLater_.insert(member);
    }
    return &it->value;
}

bool PropertyReader::WasRead(std::size_t member) const {
    return member < 64 ? (readFirst_ >> member & 1) != 0 : readLater_.count(member) != 0;
}

const std::string& PropertyReader::Where() {
    // Built at the first fault and kept, so a reader without faults never puts the text together.
    if (where_.empty()) where_ = FaultPlace(source_, node_, what_);
    return where_;
}

void PropertyReader::Fault(std::string message) {
    faults_.push_back({TemplateFaultKind::BadProperty, Where(), std::move(message)});
}

void PropertyReader::WrongType(std::string_view key, const char* expected) {
    Fault("'" + std::string(key) + "' should be " + expected);
}

std::optional<float> PropertyReader::Float(std::string_view key) {
    const rapidjson::Value* v = Find(key);
    if (!v) return std::nullopt;
    if (!v->IsNumber()) {
        WrongType(key, "a number");
        return std::nullopt;
    }
    return v->GetFloat();
}

std::optional<int> PropertyReader::Int(std::string_view key) {
    const rapidjson::Value* v = Find(key);
    if (!v) return std::nullopt;
    // A number written with a fraction, such as 2.5, or one beyond the range of int is a fault and
    // is not rounded.
    if (!v->IsInt()) {
        WrongType(key, "a whole number");
        return std::nullopt;
    }
    return v->GetInt();
}

std::optional<bool> PropertyReader::Bool(std::string_view key) {
    const rapidjson::Value* v = Find(key);
    if (!v) return std::nullopt;
    if (!v->IsBool()) {
        WrongType(key, "true or false");
        return std::nullopt;
    }
    return v->GetBool();
}

std::optional<std::string> PropertyReader::String(std::string_view key) {
    const std::optional<std::string_view> text = StringView(key);
    if (!text) return std::nullopt;
    return std::string(*text);
}

std::optional<std::string_view> PropertyReader::StringView(std::string_view key) {
    const rapidjson::Value* v = Find(key);
    if (!v) return std::nullopt;
    if (!v->IsString()) {
        WrongType(key, "a text");
        return std::nullopt;
    }
    // The view points into the JSON and is valid only as long as that is; String makes a copy.
    return std::string_view(v->GetString(), v->GetStringLength());
}

bool PropertyReader::ReadNumbers(std::string_view key, float* to, std::size_t count) {
    const rapidjson::Value* v = Find(key);
    if (!v) return false;
    // The size is checked before anything is written, so the loop stays within the caller's array.
    bool ok = v->IsArray() && v->Size() == count;
    if (ok) {
        std::size_t at = 0;
        for (const auto& n : v->GetArray()) {
            ok = ok && n.IsNumber();
            // Writing stops at the first entry that is not a number: [1, "x", 3] stores only the 1
            // and returns false. Callers must not use the array then.
            if (ok) to[at++] = n.GetFloat();
        }
    }
    if (!ok) Fault("'" + std::string(key) + "' should be a list of " + std::to_string(count) + " numbers");
    return ok;
}

std::optional<std::vector<float>> PropertyReader::Numbers(std::string_view key, std::size_t count) {
    std::vector<float> numbers(count);
    if (!ReadNumbers(key, numbers.data(), count)) return std::nullopt;
    return numbers;
}

std::optional<Vector2> PropertyReader::Vec2(std::string_view key) {
    float n[2];
    if (!ReadNumbers(key, n, 2)) return std::nullopt;
    return Vector2{n[0], n[1]};
}

std::optional<Vector3> PropertyReader::Vec3(std::string_view key) {
    float n[3];
    if (!ReadNumbers(key, n, 3)) return std::nullopt;
    return Vector3{n[0], n[1], n[2]};
}

std::optional<Color> PropertyReader::ColorValue(std::string_view key) {
    const rapidjson::Value* v = Find(key);
    if (!v) return std::nullopt;
    if (v->IsString()) {
        // A text that is no colour falls through to the fault below, as does a list of the wrong
        // length or content.
        if (auto color = ParseHexColor(v->GetString())) return color;
    } else if (v->IsArray() && v->Size() == 4) {
        bool ok = true;
        for (const auto& n : v->GetArray()) ok = ok && n.IsNumber();
        if (ok) return Color{(*v)[0].GetFloat(), (*v)[1].GetFloat(), (*v)[2].GetFloat(), (*v)[3].GetFloat()};
    }
    WrongType(key, "a colour, \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
    return std::nullopt;
}

GameObject* PropertyReader::Object(std::string_view key) {
    const std::optional<std::string_view> path = StringView(key);
    if (!path) return nullptr;
    // "." names the object itself, any other path is searched from it.
    GameObject* target = *path == "." ? object_ : object_->FindChild(*path);
    if (!target) Fault("'" + std::string(key) + "' names '" + std::string(*path) + "', which is not below this object");
    return target;
}

void PropertyReader::Finish() {
    if (!settings_) return;
    const auto members = settings_->GetObject();
    for (std::size_t at = 0; at < members.MemberCount(); ++at) {
        const rapidjson::Value& name = (members.begin() + static_cast<std::ptrdiff_t>(at))->name;
        const std::string_view key(name.GetString(), name.GetStringLength());
        // "type" is exempt, as it names the component and is not a setting.
        if (key == "type" || WasRead(at)) continue;
        // A key given twice was read when its first place was.
        bool read = false;
        for (std::size_t earlier = 0; earlier < at && !read; ++earlier) {
            // With "width" given twice and read once, the second place is unread but its name
            // matches the first, so no fault is added. If nobody read "width", both places are
            // reported.
            read = WasRead(earlier) && (members.begin() + static_cast<std::ptrdiff_t>(earlier))->name == name;
        }
        if (!read) Fault("unknown setting '" + std::string(key) + "'");
    }
}

}  // namespace engine
