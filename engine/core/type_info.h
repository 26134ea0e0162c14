#pragma once
// Fields and operations by name. Each component type lists, once and next to
// its members, the fields scene data may set and the operations buttons and
// animation events may call:
//
//   class Lamp : public engine::Component {
//       DH_COMPONENT(Lamp, engine::Component)
//   public:
//       bool isOn = false;
//       engine::Ref<engine::AudioSource> mySE;
//       void Toggle();
//       static void describe(engine::Describe<Lamp>& d) {
//           d.field("isOn", &Lamp::isOn);
//           d.field("mySE", &Lamp::mySE);
//           d.op("Toggle", &Lamp::Toggle);
//       }
//   };
//
// Loading, copying, validation and dumps all read this one declaration.
#include "engine/core/asset.h"
#include "engine/core/handle.h"
#include "engine/core/types.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class Collider;
class Component;
class GameObject;
class Template;
struct TypeInfo;

/// Names and values of an enumeration usable in scene data (by name or number).
struct EnumInfo {
    std::string typeName;
    std::vector<std::pair<std::string, int>> entries;
    /// Parses "A, B = 4, C" as written inside DH_ENUM.
    EnumInfo(const char* typeName, const char* declaration);
    const std::string* nameOf(int value) const;
    std::optional<int> valueOf(std::string_view name) const;
};

/// Declares a scoped 32-bit enumeration with names scene data can use. Works
/// inside a class body (as a friend found by argument lookup) and at namespace scope.
#define DH_ENUM(Name, ...)                                                                          \
    enum class Name : int { __VA_ARGS__ };                                                          \
    friend const ::engine::EnumInfo& dhEnumInfo(Name*) {                                            \
        static const ::engine::EnumInfo info(#Name, #__VA_ARGS__);                                  \
        return info;                                                                                \
    }
#define DH_ENUM_AT_NAMESPACE(Name, ...)                                                             \
    enum class Name : int { __VA_ARGS__ };                                                          \
    inline const ::engine::EnumInfo& dhEnumInfo(Name*) {                                            \
        static const ::engine::EnumInfo info(#Name, #__VA_ARGS__);                                  \
        return info;                                                                                \
    }

/// A reference to one of the pack's templates, set from scene data by template name.
struct TemplateRef {
    const Template* target = nullptr;
    explicit operator bool() const { return target != nullptr; }
    bool operator==(const TemplateRef&) const = default;
};

enum class FieldKind {
    Bool, Int, Float, String, Enum, Vec2, Vec3, Color,
    ObjectRef, ComponentRef, TemplateRef, Asset,
};

/// What a string field names, so the validator can check it against the pack.
enum class StringRole { Plain, DrawLayer, Tag };

/// The type of one field value (or of each element of a list field).
struct FieldType {
    FieldKind kind = FieldKind::Int;
    const EnumInfo* enumInfo = nullptr;
    const TypeInfo* (*componentType)() = nullptr; ///< target type of a component reference
    const AssetKind* assetKind = nullptr;
};

/// One field a component exposes to scene data.
struct FieldInfo {
    std::string name;
    FieldType type;
    bool isList = false;
    StringRole role = StringRole::Plain;
    std::optional<double> min, max;
    std::function<void*(Component&)> address;
    // For list fields: the std::vector at `address`.
    size_t (*listSize)(const void*) = nullptr;
    void (*listResize)(void*, size_t) = nullptr;
    void* (*listAt)(void*, size_t) = nullptr;     ///< null for lists of bools, whose elements have no address
    void (*listAssign)(void*, const void*) = nullptr; ///< copies a whole list
    bool (*listGetBool)(const void*, size_t) = nullptr;
    void (*listSetBool)(void*, size_t, bool) = nullptr;

    /// The string names a draw layer of the pack.
    FieldInfo& drawLayer() { role = StringRole::DrawLayer; return *this; }
    /// The string names a tag of the pack.
    FieldInfo& tag() { role = StringRole::Tag; return *this; }
    /// Numbers outside [lo, hi] are content errors.
    FieldInfo& range(double lo, double hi) { min = lo; max = hi; return *this; }
};

/// The argument of an operation called by name.
using OpArg = std::variant<std::monostate, int, bool, std::string, float>;
enum class OpArgKind { None, Int, Bool, String, Float };

struct OpInfo {
    std::string name;
    OpArgKind arg = OpArgKind::None;
    std::function<void(Component&, const OpArg&)> call;
};

/// Everything the engine knows about a component type.
struct TypeInfo {
    std::string name;
    const TypeInfo* base = nullptr;
    std::function<std::unique_ptr<Component>()> create; ///< empty for abstract types
    std::vector<FieldInfo> fields;                      ///< base fields first
    std::vector<OpInfo> ops;
    /// The type (or a base) overrides onContactStay: physics sends its objects
    /// the contacts that go on, which it leaves out where nobody listens.
    bool listensForStay = false;
    /// The type (or a base) overrides onFixedStep / onUpdate: only those the frame calls.
    bool hasFixedStep = false;
    bool hasUpdate = false;

    const FieldInfo* findField(std::string_view n) const;
    const OpInfo* findOp(std::string_view n) const;
    bool isA(const TypeInfo& other) const;

    static const TypeInfo* find(std::string_view name);
    static std::vector<const TypeInfo*> all();
};

namespace detail {
void registerTypeInfo(TypeInfo* info);

template <class> struct IsVector : std::false_type {};
template <class E> struct IsVector<std::vector<E>> : std::true_type { using Element = E; };
template <class> struct IsRef : std::false_type {};
template <class T> struct IsRef<Ref<T>> : std::true_type { using Target = T; };
template <class> struct IsAsset : std::false_type {};
template <class T> struct IsAsset<Asset<T>> : std::true_type { using Target = T; };

template <class T> const TypeInfo* typeOf() { return &T::staticType(); }

template <class V> FieldType fieldTypeOf() {
    FieldType t;
    // A wrapped value (a physics field) keeps the value at its own address.
    if constexpr (requires { typename V::FieldValue; }) t = fieldTypeOf<typename V::FieldValue>();
    else if constexpr (std::is_same_v<V, bool>) t.kind = FieldKind::Bool;
    else if constexpr (std::is_same_v<V, int>) t.kind = FieldKind::Int;
    else if constexpr (std::is_same_v<V, float>) t.kind = FieldKind::Float;
    else if constexpr (std::is_same_v<V, std::string>) t.kind = FieldKind::String;
    else if constexpr (std::is_same_v<V, Vec2>) t.kind = FieldKind::Vec2;
    else if constexpr (std::is_same_v<V, Vec3>) t.kind = FieldKind::Vec3;
    else if constexpr (std::is_same_v<V, Color>) t.kind = FieldKind::Color;
    else if constexpr (std::is_same_v<V, TemplateRef>) t.kind = FieldKind::TemplateRef;
    else if constexpr (std::is_enum_v<V>) {
        static_assert(sizeof(V) == sizeof(int), "scene-data enumerations are 32-bit");
        t.kind = FieldKind::Enum;
        t.enumInfo = &dhEnumInfo(static_cast<V*>(nullptr));
    } else if constexpr (IsRef<V>::value) {
        using Target = typename IsRef<V>::Target;
        if constexpr (std::is_same_v<Target, GameObject>) t.kind = FieldKind::ObjectRef;
        else {
            t.kind = FieldKind::ComponentRef;
            t.componentType = &typeOf<Target>;
        }
    } else if constexpr (IsAsset<V>::value) {
        t.kind = FieldKind::Asset;
        t.assetKind = &AssetKind::of<typename IsAsset<V>::Target>();
    } else {
        static_assert(sizeof(V) == 0, "this member type cannot be a scene-data field");
    }
    return t;
}

template <class A> constexpr OpArgKind opArgKindOf() {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, int>) return OpArgKind::Int;
    else if constexpr (std::is_same_v<D, bool>) return OpArgKind::Bool;
    else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) return OpArgKind::String;
    else if constexpr (std::is_same_v<D, float>) return OpArgKind::Float;
    else static_assert(sizeof(D) == 0, "operations take no argument or one int, bool, string or float");
}

template <class A> decltype(auto) opArgValue(const OpArg& arg) {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, std::string_view>) return std::string_view(std::get<std::string>(arg));
    else return std::get<D>(arg);
}
} // namespace detail

/// The builder handed to a component's `describe`.
template <class T> class Describe {
public:
    explicit Describe(TypeInfo& info) : info_(info) {}

    template <class M> FieldInfo& field(const char* name, M T::*member) {
        FieldInfo f;
        f.name = name;
        f.address = [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); };
        if constexpr (requires(M& m) { *m.settledAddress(); }) {
            // A value worked out when read (StepBackOrder): its plain form is the field.
            f.address = [member](Component& c) -> void* { return (static_cast<T&>(c).*member).settledAddress(); };
            f.type = detail::fieldTypeOf<std::remove_pointer_t<decltype(std::declval<M&>().settledAddress())>>();
        } else if constexpr (detail::IsVector<M>::value) {
            using E = typename detail::IsVector<M>::Element;
            f.isList = true;
            f.type = detail::fieldTypeOf<E>();
            f.listSize = [](const void* v) { return static_cast<const M*>(v)->size(); };
            f.listResize = [](void* v, size_t n) { static_cast<M*>(v)->resize(n); };
            f.listAssign = [](void* to, const void* from) { *static_cast<M*>(to) = *static_cast<const M*>(from); };
            if constexpr (std::is_same_v<E, bool>) {
                f.listGetBool = [](const void* v, size_t i) -> bool { return (*static_cast<const M*>(v))[i]; };
                f.listSetBool = [](void* v, size_t i, bool b) { (*static_cast<M*>(v))[i] = b; };
            } else {
                f.listAt = [](void* v, size_t i) -> void* { return &(*static_cast<M*>(v))[i]; };
            }
        } else {
            f.type = detail::fieldTypeOf<M>();
        }
        info_.fields.push_back(std::move(f));
        return info_.fields.back();
    }

    template <class R> Describe& op(const char* name, R (T::*fn)()) {
        info_.ops.push_back({name, OpArgKind::None, [fn](Component& c, const OpArg&) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }
    template <class R, class A> Describe& op(const char* name, R (T::*fn)(A)) {
        info_.ops.push_back({name, detail::opArgKindOf<A>(), [fn](Component& c, const OpArg& a) {
                                 (static_cast<T&>(c).*fn)(detail::opArgValue<A>(a));
                             }});
        return *this;
    }

private:
    TypeInfo& info_;
};

namespace detail {
template <class T, class Base> const TypeInfo& makeTypeInfo(const char* name) {
    auto* info = new TypeInfo; // lives for the whole run, like the type itself
    info->name = name;
    if constexpr (!std::is_same_v<T, Base>) {
        info->base = &Base::staticType();
        info->fields = info->base->fields;
        info->ops = info->base->ops;
    }
    // An override anywhere below Component shows as a member pointer of the
    // overriding class; one the type cannot name (a private override) counts too.
#define DH_OVERRIDES(flag, callback, Signature)                                                     \
    if constexpr (requires { &T::callback; })                                                       \
        info->flag = !std::is_same_v<decltype(&T::callback), Signature>;                            \
    else                                                                                            \
        info->flag = true;
    DH_OVERRIDES(listensForStay, onContactStay, void (Component::*)(Collider&))
    DH_OVERRIDES(hasFixedStep, onFixedStep, void (Component::*)())
    DH_OVERRIDES(hasUpdate, onUpdate, void (Component::*)())
#undef DH_OVERRIDES
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        info->create = [] { return std::unique_ptr<Component>(new T()); };
    if constexpr (requires(Describe<T>& d) { T::describe(d); }) {
        Describe<T> d(*info);
        T::describe(d);
    }
    registerTypeInfo(info);
    return *info;
}
} // namespace detail

/// Put at the top of every component class: its type information and its
/// registration under its name, so scene data can name it.
#define DH_COMPONENT(Type, Base)                                                                    \
public:                                                                                             \
    using Super = Base;                                                                             \
    static const ::engine::TypeInfo& staticType() {                                                 \
        static const ::engine::TypeInfo& info = ::engine::detail::makeTypeInfo<Type, Base>(#Type);  \
        return info;                                                                                \
    }                                                                                               \
    const ::engine::TypeInfo& typeInfo() const override { return staticType(); }                    \
                                                                                                    \
private:                                                                                            \
    inline static const ::engine::TypeInfo& dhRegistered_ = staticType();                           \
                                                                                                    \
public:

} // namespace engine
