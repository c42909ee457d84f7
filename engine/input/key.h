#pragma once

namespace engine {

// The keys the keyboard reports, the letters only: nothing else is asked for.
enum class Key { A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z };

inline constexpr int KeyCount = static_cast<int>(Key::Z) + 1;

}  // namespace engine
