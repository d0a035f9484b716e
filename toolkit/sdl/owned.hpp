#pragma once

#include <memory>

namespace toolkit {

template <auto Free>
struct Deleter {
  template <typename Handle>
  void operator()(Handle* handle) const {
    Free(handle);
  }
};

// A C library's handle, with the function that frees it.
template <typename Handle, auto Free>
using Owned = std::unique_ptr<Handle, Deleter<Free>>;

}  // namespace toolkit
