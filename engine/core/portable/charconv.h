#pragma once
// engine::fromChars / engine::toChars: std::from_chars and std::to_chars for
// integers and floating-point numbers, with the same rules (no leading space
// or '+', no "0x", the shortest text that reads back the same value). Where the
// standard library lacks the floating-point forms (the WebAssembly toolchain's),
// they are built on strtod and snprintf in the "C" locale the game runs in.
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>
#include <type_traits>

namespace engine {

namespace detail {

// The floating-point forms on strtod and snprintf, for standard libraries without them.
template <class T> std::from_chars_result fromCharsFloat(const char* first, const char* last, T& value) {
    // strtod is more lenient than from_chars: keep to what from_chars accepts.
    const char* p = first;
    if (p != last && *p == '-') ++p;
    if (p == last || !(*p == '.' || (*p >= '0' && *p <= '9') || *p == 'i' || *p == 'I' || *p == 'n' || *p == 'N'))
        return {first, std::errc::invalid_argument};
    std::string text(first, last);
    // A "0x" prefix is hexadecimal to strtod but only the digit 0 to from_chars.
    size_t sign = static_cast<size_t>(p - first);
    if (text.size() > sign + 1 && text[sign] == '0' && (text[sign + 1] == 'x' || text[sign + 1] == 'X'))
        text.resize(sign + 1);
    char* end = nullptr;
    errno = 0;
    double parsed = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range}; // the value is left as it was
    value = static_cast<T>(parsed);
    return {stop, std::errc()};
}

template <class T> std::to_chars_result toCharsFloat(char* first, char* last, T value) {
    // The fewest significant digits that read back as the same value.
    char buf[64];
    int n = 0;
    for (int digits = 1; digits <= 17; ++digits) {
        n = std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(value));
        if (static_cast<T>(std::strtod(buf, nullptr)) == value) break;
    }
    if (n < 0 || n > last - first) return {last, std::errc::value_too_large};
    for (int i = 0; i < n; ++i) first[i] = buf[i];
    return {first + n, std::errc()};
}

} // namespace detail

template <class T> std::from_chars_result fromChars(const char* first, const char* last, T& value) {
#if !defined(__cpp_lib_to_chars)
    if constexpr (std::is_floating_point_v<T>)
        return detail::fromCharsFloat(first, last, value);
    else
#endif
        return std::from_chars(first, last, value);
}

template <class T> std::to_chars_result toChars(char* first, char* last, T value) {
#if !defined(__cpp_lib_to_chars)
    if constexpr (std::is_floating_point_v<T>)
        return detail::toCharsFloat(first, last, value);
    else
#endif
        return std::to_chars(first, last, value);
}

} // namespace engine
