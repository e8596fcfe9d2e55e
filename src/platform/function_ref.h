#pragma once
// A non-owning reference to a callable, for objective functions handed to the numerical routines.
// It never allocates: it keeps a pointer to the callable and one to a call thunk. The callable must
// outlive the reference (pass a lambda directly as the argument of the routine that uses it).
#include <memory>
#include <type_traits>
#include <utility>

namespace quelt {

template <class Signature>
class FunctionRef;

template <class R, class... Args>
class FunctionRef<R(Args...)> {
 public:
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, FunctionRef> &&
                                              std::is_invocable_r_v<R, F&, Args...>>>
  FunctionRef(F&& f) noexcept  // NOLINT(google-explicit-constructor): meant to convert implicitly
      : object_(const_cast<void*>(static_cast<const void*>(std::addressof(f)))),
        thunk_([](void* object, Args... args) -> R {
          return (*static_cast<std::remove_reference_t<F>*>(object))(std::forward<Args>(args)...);
        }) {}

  R operator()(Args... args) const { return thunk_(object_, std::forward<Args>(args)...); }

 private:
  void* object_;
  R (*thunk_)(void*, Args...);
};

}  // namespace quelt
