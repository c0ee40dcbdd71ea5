#pragma once

/// Development values that the app and the server share. They are public, so the server falls back on them only when it
/// runs with --sandbox.
namespace sandbox_secrets {

inline constexpr char kProxyApiKey[] = "00112233445566778899aabbccddeeff";
inline constexpr char kQuizKey[] = "sandbox-quiz-key-0123456789abcde";

static_assert(sizeof kQuizKey == 32 + 1);

}  // namespace sandbox_secrets
