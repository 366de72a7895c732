#pragma once
// Describing a class to outside programs, the counterpart of a type
// library: its methods with their in and out arguments, its properties
// with get and (optionally) set, its events, and how an instance is made.
// A program describes its automation class once; the bus bridge
// (automation_bus.h) serves any class described here. Nothing in here
// knows a transport.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace automation {

// The classic automation types a class may use.
enum class Type { Long, Double, String, Boolean };

// One value of those types (monostate: no value, a method without result).
using Value = std::variant<std::monostate, std::int32_t, double, std::string, bool>;
using Args = std::vector<Value>;

struct Param {
  std::string name;
  Type type;
};

// The bus type code of a type ("i", "d", "s", "b") and the signature of a
// parameter list.
std::string Signature(Type t);
std::string Signature(const std::vector<Param>& params);
// True when the value holds the type.
bool Holds(const Value& v, Type t);

// What an instance's events go through: the bridge hands one to each
// instance it makes, and the class's event callbacks raise through it.
class EventSink {
 public:
  using Raiser = std::function<void(const std::string& event, const Args& args)>;
  EventSink() = default;
  explicit EventSink(Raiser raise) : raise_(std::move(raise)) {}
  void Raise(const std::string& event, const Args& args) const {
    if (raise_) raise_(event, args);
  }

 private:
  Raiser raise_;
};

struct MethodInfo {
  std::string name;
  std::vector<Param> in;
  std::optional<Param> out;
  std::function<Value(void* object, const Args& args)> call;
};

struct PropertyInfo {
  std::string name;
  Type type;
  std::function<Value(void* object)> get;
  std::function<void(void* object, const Value& value)> set;  // empty: read-only
};

struct EventInfo {
  std::string name;
  std::vector<Param> params;
};

struct ClassDescription {
  std::string program;    // the program's executable name: "ARX_DIM"
  std::string className;  // "clsInterOp"
  // Makes an instance whose events go through the sink.
  std::function<std::shared_ptr<void>(const EventSink& events)> create;
  std::vector<MethodInfo> methods;
  std::vector<PropertyInfo> properties;
  std::vector<EventInfo> events;
};

// Checks a description: names that a bus accepts, no member twice, every
// member with its callbacks. Throws std::invalid_argument saying what is
// wrong.
void Validate(const ClassDescription& d);

// ---- Describing a C++ class with its member functions ---------------------------

namespace detail {
// The automation type of a C++ type: int32, double, string and bool only.
template <class T>
constexpr Type TypeOfValue() {
  if constexpr (std::is_same_v<T, std::int32_t>)
    return Type::Long;
  else if constexpr (std::is_same_v<T, double>)
    return Type::Double;
  else if constexpr (std::is_same_v<T, std::string>)
    return Type::String;
  else {
    static_assert(std::is_same_v<T, bool>, "an automation value is a Long, Double, String or Boolean");
    return Type::Boolean;
  }
}
template <class T>
using Plain = std::remove_cvref_t<T>;

template <class A>
Plain<A> Take(const Value& v) {
  if (const auto* p = std::get_if<Plain<A>>(&v)) return *p;
  throw std::invalid_argument("argument of the wrong type");
}
}  // namespace detail

// Builds the description of class T from its member functions:
//
//   ClassBuilder<Foo> b("PROG", "clsFoo");
//   b.Creates([](const EventSink& ev) { ... return std::make_shared<Foo>(); })
//    .Method("Open", &Foo::Open, {"FileName"})
//    .Property("Width", &Foo::GetWidth, &Foo::SetWidth)
//    .Event("Saved", {{"Position", Type::String}});
template <class T>
class ClassBuilder {
 public:
  ClassBuilder(std::string program, std::string className) {
    d_.program = std::move(program);
    d_.className = std::move(className);
  }

  ClassBuilder& Creates(std::function<std::shared_ptr<T>(const EventSink&)> make) {
    d_.create = [make = std::move(make)](const EventSink& ev) -> std::shared_ptr<void> { return make(ev); };
    return *this;
  }

  template <class R, class... A>
  ClassBuilder& Method(std::string name, R (T::*fn)(A...), std::vector<std::string> argNames,
                       std::string resultName = "result") {
    return Add(std::move(name), std::move(argNames), std::move(resultName),
               [fn](T& o, auto&&... a) { return (o.*fn)(std::forward<decltype(a)>(a)...); },
               static_cast<R*>(nullptr), static_cast<std::tuple<A...>*>(nullptr));
  }
  template <class R, class... A>
  ClassBuilder& Method(std::string name, R (T::*fn)(A...) const, std::vector<std::string> argNames,
                       std::string resultName = "result") {
    return Add(std::move(name), std::move(argNames), std::move(resultName),
               [fn](T& o, auto&&... a) { return (o.*fn)(std::forward<decltype(a)>(a)...); },
               static_cast<R*>(nullptr), static_cast<std::tuple<A...>*>(nullptr));
  }

  // A property read through `get` (a member without arguments) and
  // written through `set`.
  template <class G, class S>
  ClassBuilder& Property(std::string name, G get, void (T::*set)(S)) {
    using V = detail::Plain<decltype((std::declval<T&>().*get)())>;
    static_assert(std::is_same_v<V, detail::Plain<S>>, "get and set of a property take one type");
    return AddProperty<V>(std::move(name), get, [set](void* o, const Value& v) {
      (static_cast<T*>(o)->*set)(detail::Take<V>(v));
    });
  }
  template <class G>
  ClassBuilder& ReadOnlyProperty(std::string name, G get) {
    using V = detail::Plain<decltype((std::declval<T&>().*get)())>;
    return AddProperty<V>(std::move(name), get, nullptr);
  }

  ClassBuilder& Event(std::string name, std::vector<Param> params) {
    d_.events.push_back({std::move(name), std::move(params)});
    return *this;
  }

  ClassDescription Build() const {
    Validate(d_);
    return d_;
  }

 private:
  template <class V, class G>
  ClassBuilder& AddProperty(std::string name, G get, std::function<void(void*, const Value&)> set) {
    PropertyInfo p{std::move(name), detail::TypeOfValue<V>(), nullptr, std::move(set)};
    p.get = [get](void* o) -> Value { return Value{V((static_cast<T*>(o)->*get)())}; };
    d_.properties.push_back(std::move(p));
    return *this;
  }

  template <class F, class R, class... A>
  ClassBuilder& Add(std::string name, std::vector<std::string> argNames, std::string resultName, F f, R*,
                    std::tuple<A...>*) {
    if (argNames.size() != sizeof...(A))
      throw std::invalid_argument(name + ": " + std::to_string(sizeof...(A)) + " arguments but " +
                                  std::to_string(argNames.size()) + " names");
    MethodInfo m;
    m.name = std::move(name);
    const Type types[] = {detail::TypeOfValue<detail::Plain<A>>()..., Type::Long};
    for (size_t i = 0; i < sizeof...(A); ++i) m.in.push_back({argNames[i], types[i]});
    if constexpr (!std::is_void_v<R>) m.out = Param{std::move(resultName), detail::TypeOfValue<detail::Plain<R>>()};
    m.call = [f](void* o, const Args& args) -> Value {
      if (args.size() != sizeof...(A)) throw std::invalid_argument("wrong number of arguments");
      return Invoke(f, *static_cast<T*>(o), args, std::index_sequence_for<A...>{}, static_cast<R*>(nullptr),
                    static_cast<std::tuple<A...>*>(nullptr));
    };
    d_.methods.push_back(std::move(m));
    return *this;
  }

  template <class F, size_t... I, class R, class... A>
  static Value Invoke(const F& f, T& o, const Args& args, std::index_sequence<I...>, R*, std::tuple<A...>*) {
    if constexpr (std::is_void_v<R>) {
      f(o, detail::Take<A>(args[I])...);
      return Value{};
    } else {
      return Value{detail::Plain<R>(f(o, detail::Take<A>(args[I])...))};
    }
  }

  ClassDescription d_;
};

// ---- Registration --------------------------------------------------------------------

// The well-known bus name of a program ("de.veltram.ARX_DIM"), the object
// path of its class ("/clsInterOp"), of the n-th instance
// ("/clsInterOp/1") and the interface of the class
// ("de.veltram.ARX_DIM.clsInterOp").
std::string BusName(const ClassDescription& d);
std::string ClassPath(const ClassDescription& d);
std::string InstancePath(const ClassDescription& d, int n);
std::string ClassInterface(const ClassDescription& d);
// The interface of creating and releasing instances (Create on the class
// object, Release on each instance) and the error name of a method that
// raised a runtime error.
inline constexpr const char* kLifeInterface = "de.veltram.Automation";
inline constexpr const char* kErrorName = "de.veltram.Error";

// The service file that lets the bus start the program for a client:
// `exec` is the program's full path; it is started as an automation
// server (" --automation").
std::string ServiceFileText(const ClassDescription& d, const std::string& exec);
// Where the service file of the program goes: the user's
// $XDG_DATA_HOME/dbus-1/services (default ~/.local/share/...).
std::string ServiceFilePath(const ClassDescription& d);
// Writes the service file for the running executable and returns its
// path. Throws vb::Error when it cannot be written.
std::string Register(const ClassDescription& d);

// The program's own switches: "--automation" (started by the bus) and
// "--register" (write the service file and end).
bool IsAutomationStart(int argc, char** argv);
bool IsRegisterRequest(int argc, char** argv);

// The session bus address is accepted only when every address in it is a
// local socket ("unix:..."): no TCP, never another machine. Empty: the
// default ($XDG_RUNTIME_DIR/bus). Returns the reason of a refusal, empty
// when accepted.
std::string RefusedBusAddress(const std::string& address);

}  // namespace automation
