#pragma once
// Handler tables: per component class, a map from method name to member function, so
// that buttons and templates can call handlers by name with typed arguments.
//
//   struct Popup : eng::Component {
//       void Close(std::int32_t code);
//       static void bind_handlers(eng::ui::Handlers<Popup>& t) { t.add<&Popup::Close>("Close"); }
//   };
//
// A class's table is built on first use of handlers<T>(), which calls T::bind_handlers
// when T declares it. A method of a base class may be registered on a derived table
// (handlers<ProcessButton>().add<&LobbyPart::Open>("Open")).

#include <concepts>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/arg.h"

namespace eng::ui {

template <class T>
class Handlers;
template <class T>
Handlers<T>& handlers();

struct HandlerInfo {
    std::string name;
    std::vector<ParamKind> params;
    void (*call)(void* self, std::span<const Arg> args) = nullptr;
};

class HandlerTable {
public:
    HandlerTable(const HandlerTable&) = delete;
    HandlerTable& operator=(const HandlerTable&) = delete;

    const std::string& class_name() const { return m_class; }

    // The handler of that name in this class or, failing that, its bases, nearest first;
    // null when there is none.
    const HandlerInfo* find(std::string_view name) const;

    // Empty when args fit the handler's parameters (empty slots past the last parameter are
    // ignored); otherwise a message naming the method, the argument and the kind expected.
    std::string check(const HandlerInfo& handler, std::span<const Arg> args) const;

    // Calls method on target (which must be of this table's class). Logs an error and
    // calls nothing for an unknown name, a wrong argument or a target of another class.
    bool invoke(Component& target, std::string_view method, std::span<const Arg> args) const;

    // The first component of this class on the object, or null.
    Component* find_on(Object& object) const { return m_find_on(object); }
    // Adds a component of this class to the object, for templates that carry behaviours;
    // null for a class that is not default-constructible.
    Component* create_on(Object& object) const { return m_create != nullptr ? m_create(object) : nullptr; }

    // The table registered for a class name ("ProcessButton"), or null.
    static const HandlerTable* by_name(std::string_view class_name);

protected:
    HandlerTable(std::string class_name, void* (*cast)(Component&), Component* (*find_on)(Object&),
                 Component* (*create)(Object&));

    bool add_handler(HandlerInfo info);

    std::string m_class;
    std::map<std::string, HandlerInfo, std::less<>> m_handlers;
    const HandlerTable* m_base = nullptr;
    void* (*m_to_base)(void*) = nullptr;
    void* (*m_cast)(Component&) = nullptr;
    Component* (*m_find_on)(Object&) = nullptr;
    Component* (*m_create)(Object&) = nullptr;
    bool m_bound = false;

    template <class T>
    friend class Handlers;
    template <class T>
    friend Handlers<T>& handlers();
};

namespace detail {

template <class C, class R, class... Ps>
struct MethodSig {};
template <class C, class R, class... Ps>
MethodSig<C, R, Ps...> method_sig(R (C::*)(Ps...));
template <class C, class R, class... Ps>
MethodSig<C, R, Ps...> method_sig(R (C::*)(Ps...) const);

// How a T reaches the class C that declares a handler: an upcast, or, for a class that
// declares `PartOf<C>(T&)` beside it (found by argument-dependent look-up), that function,
// so a table of a class assembled from parts can be filled where only the part is complete.
template <class T, class C>
concept UpcastByPartOf = !std::is_same_v<C, T> && requires(T& t) {
    { PartOf<C>(t) } -> std::same_as<C&>;
};
template <class T, class C>
concept ReachesHandlerClass = std::is_same_v<C, T> || UpcastByPartOf<T, C> || std::is_base_of_v<C, T>;

template <class C, class T>
C& upcast(T& self) {
    if constexpr (UpcastByPartOf<T, C>) {
        return PartOf<C>(self);
    } else {
        return self;
    }
}

template <class T, auto Method, class C, class... Ps>
void call_method(void* self, std::span<const Arg> args) {
    C& target = upcast<C>(*static_cast<T*>(self));
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (target.*Method)(ArgTraits<std::remove_cvref_t<Ps>>::get(I < args.size() ? args[I] : Arg{})...);
    }(std::index_sequence_for<Ps...>{});
}

template <class T, auto Method, class C, class R, class... Ps>
HandlerInfo make_handler(std::string name, MethodSig<C, R, Ps...>) {
    static_assert(std::is_void_v<R>, "a handler returns nothing");
    static_assert(ReachesHandlerClass<T, C>, "the method belongs to another class");
    static_assert((HandlerParam<Ps> && ...),
                  "handler parameters are bool, int32, int64, float, std::string, ObjectRef or an enum");
    return {std::move(name), {ArgTraits<std::remove_cvref_t<Ps>>::param()...}, &call_method<T, Method, C, Ps...>};
}

}  // namespace detail

template <class T>
class Handlers final : public HandlerTable {
public:
    // Registers Method under name. Registering the same method again is harmless; a
    // second method under one name is refused with an error log (names are unique).
    template <auto Method>
    Handlers& add(std::string name) {
        add_handler(detail::make_handler<T, Method>(std::move(name), decltype(detail::method_sig(Method)){}));
        return *this;
    }

    // Names not found here are looked up in Base's table.
    template <class Base>
        requires(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>)
    Handlers& inherit();

private:
    Handlers()
        : HandlerTable(
              std::string(type_name<T>()),
              [](Component& c) -> void* { return dynamic_cast<T*>(&c); },
              [](Object& o) -> Component* { return o.template get<T>(); }, creator()) {}

    static Component* (*creator())(Object&) {
        if constexpr (std::is_default_constructible_v<T>) {
            return [](Object& o) -> Component* { return &o.template add<T>(); };
        } else {
            return nullptr;
        }
    }

    template <class U>
    friend Handlers<U>& handlers();
};

// The table of class T, built on first use.
template <class T>
Handlers<T>& handlers() {
    static_assert(std::is_base_of_v<Component, T>, "handler tables are for component classes");
    static Handlers<T> table;
    if (!table.m_bound) {
        table.m_bound = true;
        if constexpr (requires { T::bind_handlers(table); }) T::bind_handlers(table);
    }
    return table;
}

template <class T>
template <class Base>
    requires(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>)
Handlers<T>& Handlers<T>::inherit() {
    m_base = &handlers<Base>();
    m_to_base = [](void* self) -> void* { return static_cast<Base*>(static_cast<T*>(self)); };
    return *this;
}

}  // namespace eng::ui
