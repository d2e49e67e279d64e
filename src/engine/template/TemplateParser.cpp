/*
 * Turns the JSON text of one template into a Template tree, recording faults as it goes instead of
 * stopping at the first. Parse names the result after the last part of its path, parses the text
 * into a document that the result keeps, and hands the root to a Reader, which walks the nodes
 * recursively. A node settles its name and path early, because later faults are located by them,
 * then reads its placement, components, clips and children. Text that fails to parse, or whose top
 * value is not an object, ends the work early with readable set to false.
 */
#include "engine/template/TemplateParser.h"

#include <algorithm>
#include <array>
#include <set>

#include <rapidjson/error/en.h>

#include "engine/template/EngineComponents.h"
#include "engine/template/PropertyReader.h"

namespace engine {
namespace {

using rapidjson::Value;

// "template" is here although a reference is checked against kReferenceKeys: a node whose
// "template" was rejected falls back to this list, and its fault is already recorded. "poolable"
// passes on the root alone, by the extra test in Node.
constexpr std::array<std::string_view, 10> kNodeKeys{"name", "active", "layer", "rect", "transform",
                                                     "components", "clips", "children", "template", "poolable"};
// Leaves out components, clips and children, since Node returns before reading them on a
// reference.
constexpr std::array<std::string_view, 6> kReferenceKeys{"template", "name", "active", "layer", "rect", "transform"};
constexpr std::array<std::string_view, 4> kClipKeys{"name", "length", "loop", "events"};
constexpr std::array<std::string_view, 5> kEventKeys{"time", "function", "int", "float", "string"};

// "Prefabs/Fonts/PlayerAttack" gives "PlayerAttack"; a path without a slash is returned whole.
std::string LastPart(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

template <std::size_t N>
bool Allowed(const std::array<std::string_view, N>& keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

class Reader {
public:
    explicit Reader(Template& result) : result_(result) {}

    void Node(const Value& json, TemplateNode& node, const std::string& parentPath, bool isRoot);

private:
    void Fault(TemplateFaultKind kind, const std::string& where, std::string message) {
        // Joins the template's path and the place inside it, as in "Prefabs/Box at Box/Lid". An
        // empty place leaves the path alone.
        result_.faults.push_back({kind, result_.path + (where.empty() ? "" : " at " + where), std::move(message)});
    }
    const Value* Member(const Value& json, const char* key, bool (Value::*is)() const, const char* type,
                        const std::string& where);
    void Placement(const Value* transform, const Value* rect, TemplateNode& node);
    void Components(const Value& list, TemplateNode& node);
    void Clips(const Value& list, TemplateNode& node);
    void Clip(const Value& json, ClipDescriptor& clip, const std::string& where);

    Template& result_;
};

// Looks up an optional key and tests its type through the given rapidjson predicate. Null means
// either absent, which is no fault, or of the wrong type, which is recorded here, so callers just
// skip a null. json must be an object, as FindMember requires.
const Value* Reader::Member(const Value& json, const char* key, bool (Value::*is)() const, const char* type,
                            const std::string& where) {
    auto it = json.FindMember(key);
    if (it == json.MemberEnd()) return nullptr;
    if (!(it->value.*is)()) {
        Fault(TemplateFaultKind::Structure, where, std::string("'") + key + "' should be " + type);
        return nullptr;
    }
    return &it->value;
}

void Reader::Node(const Value& json, TemplateNode& node, const std::string& parentPath, bool isRoot) {
    // The node's own name is not known yet, so faults found before it is are placed at "Parent/?".
    const std::string provisional = parentPath.empty() ? result_.name : parentPath + "/?";
    const Value* reference = Member(json, "template", &Value::IsString, "a template path", provisional);
    if (reference && isRoot) {
        // The reference is left empty, so the root is still read as an ordinary node and its other
        // faults are found too.
        Fault(TemplateFaultKind::Structure, result_.name, "the root cannot be a template reference");
    } else if (reference) {
        node.reference = reference->GetString();
    }
    const Value* name = Member(json, "name", &Value::IsString, "a text", provisional);
    if (isRoot) {
        // The root takes the file's name whatever the JSON says, so every path in the tree starts
        // with it. A differing "name" is only reported.
        node.name = result_.name;
        if (name && name->GetString() != result_.name) {
            Fault(TemplateFaultKind::RootName, result_.name,
                  std::string("the root is named '") + name->GetString() + "', the file '" + result_.name + "'");
        }
    } else if (name) {
        node.name = name->GetString();
    } else if (!node.reference.empty()) {
        // An unnamed reference takes the last part of the path it refers to: "Prefabs/UI/Button"
        // becomes "Button".
        node.name = LastPart(node.reference);
    } else {
        Fault(TemplateFaultKind::Structure, provisional, "a child has no name");
        node.name = "?";
    }
    // Must be set before the children are read, as it becomes their parentPath. A child "Lid" of
    // the root "Box" gets "Box/Lid".
    node.path = parentPath.empty() ? node.name : parentPath + "/" + node.name;

    for (const auto& member : json.GetObject()) {
        const std::string_view key = member.name.GetString();
        // The choice depends on node.reference, so this check has to follow the reading of
        // "template". An unknown key is reported and otherwise ignored.
        const bool allowed = node.reference.empty() ? Allowed(kNodeKeys, key) && (isRoot || key != "poolable")
                                                    : Allowed(kReferenceKeys, key);
        if (!allowed) {
            Fault(TemplateFaultKind::Structure, node.path,
                  "unknown key '" + std::string(key) + "'" + (node.reference.empty() ? "" : " on a template reference"));
        }
    }
    if (const Value* active = Member(json, "active", &Value::IsBool, "true or false", node.path)) {
        node.active = active->GetBool();
        // Tells an "active" written in the JSON from the field's default, which the value alone
        // cannot show.
        node.activeGiven = true;
    }
    if (const Value* layer = Member(json, "layer", &Value::IsString, "a layer name", node.path)) node.layer = layer->GetString();
    const Value* rect = Member(json, "rect", &Value::IsObject, "an object", node.path);
    const Value* transform = Member(json, "transform", &Value::IsObject, "an object", node.path);
    Placement(transform, rect, node);
    if (isRoot) {
        if (const Value* poolable = Member(json, "poolable", &Value::IsBool, "true or false", node.path)) {
            result_.poolable = poolable->GetBool();
        }
    }
    // The lists below do not apply to a reference; if present, the key check above has already
    // reported them.
    if (!node.reference.empty()) return;
    if (const Value* components = Member(json, "components", &Value::IsArray, "a list", node.path)) Components(*components, node);
    if (const Value* clips = Member(json, "clips", &Value::IsArray, "a list", node.path)) Clips(*clips, node);
    if (const Value* children = Member(json, "children", &Value::IsArray, "a list", node.path)) {
        for (const Value& child : children->GetArray()) {
            if (!child.IsObject()) {
                Fault(TemplateFaultKind::Structure, node.path, "a child is not an object");
                continue;
            }
            // The child is built in place. The reference from back() stays valid during the
            // recursion because that call appends to the child's own list, never to this one.
            node.children.emplace_back();
            Node(child, node.children.back(), node.path, false);
        }
    }
}

// Null stands for a block that is absent or not an object and leaves that part of the node as it
// was. Faults inside a block go to node.placementFaults, not to the template's list.
void Reader::Placement(const Value* transform, const Value* rect, TemplateNode& node) {
    if (transform) {
        PropertyReader settings(transform, result_.path, node.path, "transform", node.placementFaults);
        node.transform = ReadTransformSettings(settings);
    }
    if (rect) {
        PropertyReader settings(rect, result_.path, node.path, "rect", node.placementFaults);
        node.rect = ReadRectSettings(settings);
    }
}

void Reader::Components(const Value& list, TemplateNode& node) {
    for (const Value& entry : list.GetArray()) {
        // The IsObject test comes first because Member may only search an object. A "type" that is
        // not a text gives two faults, one from Member and the one below.
        const Value* type = entry.IsObject() ? Member(entry, "type", &Value::IsString, "a type name", node.path) : nullptr;
        if (!type) {
            Fault(TemplateFaultKind::Structure, node.path, "a component has no type");
            continue;
        }
        // Stores a pointer to the JSON entry, not a copy, so the settings can be read later. It is
        // valid only while the template's document lives and is not changed.
        node.components.push_back({type->GetString(), &entry});
    }
}

void Reader::Clips(const Value& list, TemplateNode& node) {
    std::set<std::string> names;
    for (const Value& entry : list.GetArray()) {
        if (!entry.IsObject()) {
            Fault(TemplateFaultKind::BadClip, node.path, "a clip is not an object");
            continue;
        }
        ClipDescriptor clip;
        Clip(entry, clip, node.path);
        // Nameless clips stay out of the set, since Clip has already reported them. A duplicate is
        // reported but still added to the node.
        if (!clip.name.empty() && !names.insert(clip.name).second) {
            Fault(TemplateFaultKind::BadClip, node.path, "two clips are named '" + clip.name + "'");
        }
        node.clips.push_back(std::move(clip));
    }
}

// Searches the keys directly instead of through Member, because Member would file its faults as
// Structure rather than BadClip. A bad field keeps its default and the reading goes on.
void Reader::Clip(const Value& json, ClipDescriptor& clip, const std::string& where) {
    for (const auto& member : json.GetObject()) {
        if (!Allowed(kClipKeys, member.name.GetString())) {
            Fault(TemplateFaultKind::BadClip, where, std::string("unknown clip key '") + member.name.GetString() + "'");
        }
    }
    auto name = json.FindMember("name");
    auto length = json.FindMember("length");
    if (name == json.MemberEnd() || !name->value.IsString() || name->value.GetStringLength() == 0) {
        Fault(TemplateFaultKind::BadClip, where, "a clip has no name");
    } else {
        clip.name = name->value.GetString();
    }
    // Built after the name is read so that later faults can say which clip they mean; a nameless
    // one shows as clip ''.
    const std::string at = where + " clip '" + clip.name + "'";
    if (length == json.MemberEnd() || !length->value.IsNumber() || length->value.GetFloat() < 0) {
        Fault(TemplateFaultKind::BadClip, at, "the length should be a number of seconds, 0 or more");
    } else {
        clip.length = length->value.GetFloat();
    }
    if (auto loop = json.FindMember("loop"); loop != json.MemberEnd()) {
        if (loop->value.IsBool()) {
            clip.loop = loop->value.GetBool();
        } else {
            Fault(TemplateFaultKind::BadClip, at, "'loop' should be true or false");
        }
    }
    auto events = json.FindMember("events");
    if (events == json.MemberEnd()) return;
    if (!events->value.IsArray()) return Fault(TemplateFaultKind::BadClip, at, "'events' should be a list");
    for (const Value& e : events->value.GetArray()) {
        ClipEvent event;
        // A non-object has no members to search, so it gets empty iterators. The test below checks
        // IsObject first and never compares or follows them.
        auto time = e.IsObject() ? e.FindMember("time") : Value::ConstMemberIterator();
        auto function = e.IsObject() ? e.FindMember("function") : Value::ConstMemberIterator();
        if (!e.IsObject() || function == e.MemberEnd() || !function->value.IsString()) {
            Fault(TemplateFaultKind::BadClip, at, "an event names no function");
            continue;
        }
        event.function = function->value.GetString();
        for (const auto& member : e.GetObject()) {
            if (!Allowed(kEventKeys, member.name.GetString())) {
                Fault(TemplateFaultKind::BadClip, at, std::string("unknown event key '") + member.name.GetString() + "'");
            }
        }
        // Both ends are allowed: in a clip of length 2, an event at 2 passes and one at 2.1 is
        // reported. This relies on clip.length being read first. A badly timed event is still
        // kept, with its default time.
        if (time == e.MemberEnd() || !time->value.IsNumber() || time->value.GetFloat() < 0 ||
            time->value.GetFloat() > clip.length) {
            Fault(TemplateFaultKind::BadClip, at, "event " + event.function + " is not timed inside the clip");
        } else {
            event.time = time->value.GetFloat();
        }
        // The parameters are optional, and one of another type leaves its default without a fault.
        // "int" takes whole numbers that fit an int, while "float" takes any number.
        if (auto v = e.FindMember("int"); v != e.MemberEnd() && v->value.IsInt()) event.intParameter = v->value.GetInt();
        if (auto v = e.FindMember("float"); v != e.MemberEnd() && v->value.IsNumber()) event.floatParameter = v->value.GetFloat();
        if (auto v = e.FindMember("string"); v != e.MemberEnd() && v->value.IsString()) event.stringParameter = v->value.GetString();
        clip.events.push_back(std::move(event));
    }
    // Events may be written in any order but are stored by time. The sort is stable, so two events
    // at 0.5 keep their order from the file.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
}

int LineOf(std::string_view text, std::size_t offset) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(std::min(offset, text.size())), '\n'));
}

}  // namespace

std::shared_ptr<Template> TemplateParser::Parse(std::string_view text, std::string path) {
    auto result = std::make_shared<Template>();
    result->name = LastPart(path);
    result->path = std::move(path);
    // Set before parsing, so that even an unreadable template has a named root.
    result->root.name = result->root.path = result->name;
    // Kept in the result because the component entries point into it.
    result->document = std::make_shared<rapidjson::Document>();
    rapidjson::Document& doc = *result->document;
    // The length is passed because a string_view need not end in a null character.
    doc.Parse(text.data(), text.size());
    if (doc.HasParseError()) {
        result->faults.push_back({TemplateFaultKind::Syntax, result->path + " line " + std::to_string(LineOf(text, doc.GetErrorOffset())),
                                  rapidjson::GetParseError_En(doc.GetParseError())});
        result->readable = false;
        return result;
    }
    if (!doc.IsObject()) {
        result->faults.push_back({TemplateFaultKind::Structure, result->path, "the template is not an object"});
        result->readable = false;
        return result;
    }
    Reader(*result).Node(doc, result->root, "", true);
    return result;
}

}  // namespace engine
