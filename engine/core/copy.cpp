/*
 * Deep-copies an object tree in two passes that share a table from each source object or component
 * to its copy. copyTree() builds the objects and components and fills the table; copyFields() then
 * copies the declared fields and uses the table to redirect references. The order matters because
 * a field may refer to an object that comes later in the tree.
 */
#include "engine/core/detail/copy.h"

#include "engine/core/log.h"

namespace engine::detail {

namespace {

// Copies are made in passes: the tree first, then the fields, so that every
// reference into the tree can be remapped to an object that already exists.
std::unique_ptr<GameObject> copyTree(const GameObject& src, CopyTable& table,
                                     std::vector<std::pair<const Component*, Component*>>& pairs) {
    auto dst = std::make_unique<GameObject>(src.name());
    dst->setTag(src.tag());
    dst->setLayer(src.layer());
    dst->setActive(src.activeSelf());
    dst->setLocalPosition(src.localPosition());
    dst->setLocalRotation(src.localRotation());
    dst->setLocalScale(src.localScale());
    table[&src] = dst.get();
    for (auto& c : src.components()) {
        const TypeInfo& type = c->typeInfo();
        // A type without a create function cannot be copied; its component gets no table entry, so
        // references to it keep pointing at the original.
        Component* copy = type.create ? dst->addComponent(type) : nullptr;
        if (!copy) continue;
        copy->setEnabled(c->enabled());
        table[c.get()] = copy;
        pairs.emplace_back(c.get(), copy);
    }
    for (GameObject* child : src.children()) {
        auto copy = copyTree(*child, table, pairs);
        // The child gives up its unique_ptr here and lives on under its new parent.
        copy.release()->setParent(dst.get(), false);
    }
    return dst;
}

void copyValue(const FieldType& type, const void* from, void* to, const CopyTable& table) {
    switch (type.kind) {
    case FieldKind::Bool: *static_cast<bool*>(to) = *static_cast<const bool*>(from); break;
    case FieldKind::Int:
    case FieldKind::Enum: *static_cast<int*>(to) = *static_cast<const int*>(from); break;
    case FieldKind::Float: *static_cast<float*>(to) = *static_cast<const float*>(from); break;
    case FieldKind::String: *static_cast<std::string*>(to) = *static_cast<const std::string*>(from); break;
    case FieldKind::Vec2: *static_cast<Vec2*>(to) = *static_cast<const Vec2*>(from); break;
    case FieldKind::Vec3: *static_cast<Vec3*>(to) = *static_cast<const Vec3*>(from); break;
    case FieldKind::Color: *static_cast<Color*>(to) = *static_cast<const Color*>(from); break;
    case FieldKind::TemplateRef:
        *static_cast<TemplateRef*>(to) = *static_cast<const TemplateRef*>(from);
        break;
    case FieldKind::Asset: *static_cast<AssetBase*>(to) = *static_cast<const AssetBase*>(from); break;
    case FieldKind::ObjectRef:
    case FieldKind::ComponentRef: {
        // Ref<T> is a single Handle, so every reference field can be handled as one.
        const Handle& h = *static_cast<const Handle*>(from);
        // A target found in the table was copied too, so the reference moves to its copy: a lamp
        // pointing at a switch in the same copied house gets the new switch. Targets outside the
        // tree and handles that no longer resolve keep the original handle.
        Object* target = HandleTable::instance().resolve(h);
        auto it = target ? table.find(target) : table.end();
        *static_cast<Handle*>(to) = it != table.end() ? it->second->handle() : h;
        break;
    }
    }
}

} // namespace

void copyFields(const Component& from, Component& to, const CopyTable& table) {
    // Field addresses are taken from a non-const component; the source is only read through them.
    Component& src = const_cast<Component&>(from);
    for (const FieldInfo& f : from.typeInfo().fields) {
        void* a = f.address(src);
        void* b = f.address(to);
        if (!f.isList) {
            copyValue(f.type, a, b, table);
            continue;
        }
        // Lists without references hold nothing to remap and are assigned whole.
        if (f.type.kind != FieldKind::ObjectRef && f.type.kind != FieldKind::ComponentRef) {
            f.listAssign(b, a);
            continue;
        }
        size_t n = f.listSize(a);
        // The target needs its final size before listAt() can give an address for each element.
        f.listResize(b, n);
        for (size_t i = 0; i < n; ++i) copyValue(f.type, f.listAt(a, i), f.listAt(b, i), table);
    }
}

std::unique_ptr<GameObject> deepCopy(const GameObject& original) {
    CopyTable table;
    std::vector<std::pair<const Component*, Component*>> pairs;
    auto copy = copyTree(original, table, pairs);
    // Runs after the entire tree exists, so the table is complete for every lookup.
    for (auto& [from, to] : pairs) copyFields(*from, *to, table);
    return copy;
}

} // namespace engine::detail
