/// The members that a class lists in its BOOST_DESCRIBE description: visited with their types, or reached by name at
/// run time. A heavy header: include it from .cpp files only.
#pragma once

#include <any>
#include <functional>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

namespace vantrel {

template <class T>
concept Described = boost::describe::has_describe_members<std::remove_const_t<T>>::value;

/// Calls `visit(descriptor)` for the members that Describe's `Modifiers` admit: inherited ones first, then in order.
template <Described T, unsigned Modifiers, class Visit>
void ForEachDescriptor(Visit&& visit) {
    namespace describe = boost::describe;
    boost::mp11::mp_for_each<describe::describe_members<std::remove_const_t<T>, Modifiers | describe::mod_inherited>>(
        visit);
}

/// Calls `visit(name, field)` for every public field of a record, in order.
template <Described Record, class Visit>
void ForEachField(Record& record, Visit&& visit) {
    ForEachDescriptor<Record, boost::describe::mod_public>(
        [&](auto field) { visit(field.name, record.*field.pointer); });
}

/// A selection of members. It admits those of which it names both the access and the storage.
enum class BindingFlags : unsigned { Public = 1, NonPublic = 2, Instance = 4, Static = 8 };

constexpr BindingFlags operator|(BindingFlags a, BindingFlags b) {
    return static_cast<BindingFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

/// A field, or a property: a getter `Foo()` or `foo()`, whose name it has, and a setter `SetFoo(value)`.
struct Member {
    enum class Kind { Field, Property };

    std::string_view name;
    Kind kind = Kind::Field;
    BindingFlags flags{};  ///< its access and its storage
    const std::type_info* type = nullptr;
    std::function<std::any(const void* object)> get;               ///< empty where it cannot be read
    std::function<void(void* object, const std::any& value)> set;  ///< empty where it cannot be written

    bool Is(Kind wanted, BindingFlags selection) const { return kind == wanted && (selection | flags) == selection; }
    /// Throws std::invalid_argument for a value of another type than the member's.
    void Write(void* object, const std::any& value) const;
};

/// The described members of one class. Fields whose values cannot be copied are left out.
class MemberTable {
public:
    template <class T>
    static const MemberTable& Of() {
        static const MemberTable table = Build<T>();
        return table;
    }

    /// The table of a class that has been declared as an `ExposedType`, or null.
    static const MemberTable* Find(const std::type_info& type);
    static void Expose(const std::type_info& type, const MemberTable& table);

    const std::vector<Member>& Members() const { return members; }

private:
    template <class T>
    static MemberTable Build() {
        namespace describe = boost::describe;
        MemberTable table;
        if constexpr (Described<T>) {
            ForEachDescriptor<T, describe::mod_any_access | describe::mod_any_member>([&](auto descriptor) {
                const bool isPublic = (descriptor.modifiers & describe::mod_public) != 0;
                const bool isStatic = (descriptor.modifiers & describe::mod_static) != 0;
                const BindingFlags flags = (isPublic ? BindingFlags::Public : BindingFlags::NonPublic) |
                                           (isStatic ? BindingFlags::Static : BindingFlags::Instance);
                table.Add<T>({.name = descriptor.name, .flags = flags}, descriptor.pointer);
            });
        }
        table.PairAccessors();
        return table;
    }

    template <class T, class Pointer>
    void Add(Member member, Pointer pointer) {
        if constexpr (std::is_member_object_pointer_v<Pointer>) {
            AddField<T>(
                std::move(member), [pointer](auto& object) -> auto& { return object.*pointer; });
        } else if constexpr (std::is_member_function_pointer_v<Pointer>) {
            AddAccessor<T>(std::move(member), pointer);
        } else if constexpr (std::is_object_v<std::remove_pointer_t<Pointer>>) {
            AddField<T>(
                std::move(member), [pointer](auto&) -> auto& { return *pointer; });
        }
    }

    template <class T, class Reach>
    void AddField(Member member, Reach reach) {
        using Field = std::remove_reference_t<std::invoke_result_t<Reach, T&>>;
        if constexpr (std::is_copy_constructible_v<Field>) {
            member.type = &typeid(Field);
            member.get = [reach](const void* object) { return std::any(reach(*static_cast<const T*>(object))); };
            if constexpr (std::is_copy_assignable_v<Field>) {
                member.set = [reach](void* object, const std::any& value) {
                    reach(*static_cast<T*>(object)) = std::any_cast<const Field&>(value);
                };
            }
            members.push_back(std::move(member));
        }
    }

    template <class Result, class Class, class Value>
    static std::decay_t<Value> ParameterOf(Result (Class::*)(Value));

    template <class T, class Method>
    void AddAccessor(Member member, Method method) {
        member.kind = Member::Kind::Property;
        if constexpr (requires(const T& object) { std::any((object.*method)()); }) {
            member.type = &typeid(std::invoke_result_t<Method, const T&>);
            member.get = [method](const void* object) { return std::any((static_cast<const T*>(object)->*method)()); };
            members.push_back(std::move(member));
        } else if constexpr (requires(T & object) { (object.*method)(ParameterOf(method)); }) {
            using Value = decltype(ParameterOf(method));
            member.type = &typeid(Value);
            member.set = [method](void* object, const std::any& value) {
                (static_cast<T*>(object)->*method)(std::any_cast<const Value&>(value));
            };
            members.push_back(std::move(member));
        }
    }

    /// Joins each setter to its getter, and drops the functions that only look like setters.
    void PairAccessors();

    std::vector<Member> members;
};

/// Lets the members of a T be found through a reference to one of its bases. Declared at namespace scope:
///
///     const ExposedType<Lamp> exposeLamp;
template <Described T>
struct ExposedType {
    ExposedType() { MemberTable::Expose(typeid(T), MemberTable::Of<T>()); }
};

/// An object as the accessors of its members take it.
template <class Void>
struct Inspection {
    Void* address;
    const std::vector<Member>& members;
};

/// The members of the object's actual type if that is exposed, else those that T describes.
template <class T>
auto Inspect(T& object) {
    using Void = std::conditional_t<std::is_const_v<T>, const void, void>;
    if constexpr (std::is_polymorphic_v<T>) {
        if (const MemberTable* actual = MemberTable::Find(typeid(object)))
            return Inspection<Void>{dynamic_cast<Void*>(&object), actual->Members()};
    }
    return Inspection<Void>{&object, MemberTable::Of<std::remove_const_t<T>>().Members()};
}

}  // namespace vantrel
