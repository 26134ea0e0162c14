#pragma once
#include "engine/core/detail/scene_reader.h"
#include "engine/core/pack.h"

#include <map>
#include <memory>
#include <set>

namespace engine {

struct Pack::Impl {
    struct TemplateSource {
        std::string file;
        detail::Json doc;
        bool built = false;
        bool building = false;
        bool failed = false;
    };
    Pack* pack = nullptr;
    std::map<std::string, TemplateSource, std::less<>> templateSources;
    std::map<std::string, std::shared_ptr<const void>, std::less<>> assets; ///< by kind name + path
    /// Parsed scene files, shared with every other run that read the same file.
    std::map<int, std::shared_ptr<const detail::Json>> scenes;

    /// The prototype of a template, built on first use; null (with errors) when it is bad.
    const GameObject* templateRoot(std::string_view name, ContentErrors& errors);
    /// The holder a template reference points at, built or not.
    const Template* templateHolder(std::string_view name) const;
};

} // namespace engine
