#include "engine/template/TemplateReadAhead.h"

#include <set>
#include <utility>

#include "engine/template/Template.h"
#include "engine/template/TemplateLibrary.h"

namespace engine {
namespace {

// The nested templates of a node, depth first, as an instance is built.
void AddReferences(const TemplateNode& node, std::vector<std::string>& to) {
    if (!node.reference.empty()) to.push_back(node.reference);
    for (const TemplateNode& child : node.children) AddReferences(child, to);
}

}  // namespace

TemplateReadAhead::TemplateReadAhead(TemplateLibrary& library, std::vector<std::string> paths)
    : library_(library), worker_([this, paths = std::move(paths)]() mutable { Run(std::move(paths)); }) {}

TemplateReadAhead::~TemplateReadAhead() {
    stop_ = true;
    Wait();
}

void TemplateReadAhead::Wait() {
    if (worker_.joinable()) worker_.join();
}

void TemplateReadAhead::Run(std::vector<std::string> paths) {
    std::set<std::string, std::less<>> seen;
    // A stack, so that a template's nested ones come right after it.
    std::vector<std::string> next(paths.rbegin(), paths.rend());
    while (!next.empty() && !stop_) {
        std::string path = std::move(next.back());
        next.pop_back();
        if (!seen.insert(path).second) continue;
        const std::shared_ptr<const Template> parsed = library_.ReadAhead(path);
        if (!parsed) continue;
        std::vector<std::string> nested;
        AddReferences(parsed->root, nested);
        next.insert(next.end(), nested.rbegin(), nested.rend());
    }
}

}  // namespace engine
