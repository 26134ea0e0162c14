#pragma once
// Assets: files of the pack (sprites, sounds, animation controllers, ...)
// that components name in scene data by their path inside the pack. Each
// engine area registers a loader for the asset type it owns; loaded assets
// are cached per pack and shared.
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Pack;

/// One asset type: its name in messages and its loader.
struct AssetKind {
    std::string name;
    /// Loads the file at `absolutePath` (already checked to lie inside the pack).
    /// Returns null and fills `error` when the file is unusable.
    std::function<std::shared_ptr<const void>(const Pack& pack, const std::string& absolutePath,
                                              std::string& error)>
        load;

    /// The kind for asset type T (which may still be incomplete where a field
    /// names it); its loader is set by the area that owns T.
    template <class T> static AssetKind& of() {
        static AssetKind kind;
        return kind;
    }
};

/// Registers the loader for asset type T.
template <class T>
void registerAssetLoader(std::string name,
                         std::function<std::shared_ptr<const T>(const Pack&, const std::string&, std::string&)> load) {
    AssetKind& kind = AssetKind::of<T>();
    kind.name = std::move(name);
    kind.load = [load](const Pack& p, const std::string& path, std::string& err) -> std::shared_ptr<const void> {
        return load(p, path, err);
    };
}

/// The untyped part of an asset field: the loaded data and its path in the pack.
/// Copies share one record of the two, so a field costs a pointer in every
/// copy of a template however long its path is.
class AssetBase {
public:
    const std::string& path() const { return entry_ ? entry_->path : noPath(); }
    explicit operator bool() const { return data() != nullptr; }
    void assign(std::shared_ptr<const void> data, std::string path) {
        entry_ = std::make_shared<const Entry>(Entry{std::move(data), std::move(path)});
    }
    bool operator==(const AssetBase& o) const { return data() == o.data(); }

protected:
    const void* data() const { return entry_ ? entry_->data.get() : nullptr; }

private:
    struct Entry {
        std::shared_ptr<const void> data;
        std::string path;
    };
    static const std::string& noPath() {
        static const std::string none;
        return none;
    }
    std::shared_ptr<const Entry> entry_;
};

/// A field holding an asset of type T (a sprite, an audio clip, ...).
template <class T> class Asset : public AssetBase {
public:
    Asset() = default;
    Asset(std::shared_ptr<const T> data, std::string path) { assign(std::move(data), std::move(path)); }
    const T* get() const { return static_cast<const T*>(data()); }
    const T* operator->() const { return get(); }
    const T& operator*() const { return *get(); }
};

} // namespace engine
