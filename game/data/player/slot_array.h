#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

// The number behind a kind, for tables, the wire and array positions.
template <class E>
  requires std::is_enum_v<E>
constexpr std::underlying_type_t<E> Idx(E e) {
  return static_cast<std::underlying_type_t<E>>(e);
}

// A fixed array addressed by the positions of one layout enum as well as by plain
// numbers. Indexing by number is unchecked like std::array; `Has` tells whether a
// number from outside (a server index) fits.
template <class T, std::size_t N, class E>
struct SlotArray : std::array<T, N> {
  using std::array<T, N>::operator[];
  T& operator[](E e) { return std::array<T, N>::operator[](static_cast<std::size_t>(Idx(e))); }
  const T& operator[](E e) const {
    return std::array<T, N>::operator[](static_cast<std::size_t>(Idx(e)));
  }
  static constexpr bool Has(long long index) {
    return index >= 0 && index < static_cast<long long>(N);
  }
};
