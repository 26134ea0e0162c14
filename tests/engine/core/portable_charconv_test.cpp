// The web build reads and writes touch-script numbers with engine::fromChars and
// engine::toChars' own floating-point forms; here they must agree with the standard
// library's, which the native build uses.
#include "engine/core/portable/charconv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TEST(PortableCharconv, ReadsFloatsAsTheStandardLibraryDoes) {
    // Besides plain numbers the list holds text that is only partly a number ("12 frames", "1e"),
    // prefixes that from_chars does not accept ("+1", " 1"), and values out of a double's range
    // ("1e400", "1e-400"). "0x1A" reads as 0 and stops at the x.
    const char* cases[] = {"0",    "1.5",  "-2.25", "0.1", "1e3",  "2.5e-4", ".5",   "1.",     "12 frames",
                           "0x1A", "-0x2", "+1",    " 1",  "",     "-",      "abc",  "3.0.1",  "inf",
                           "-inf", "nan",  "1e",    "7e+", "1e400", "1e-400", "123456789.123456789"};
    for (const char* text : cases) {
        std::string s(text);
        double want = -99, got = -99;
        auto a = std::from_chars(s.data(), s.data() + s.size(), want);
        auto b = engine::detail::fromCharsFloat(s.data(), s.data() + s.size(), got);
        SCOPED_TRACE("'" + s + "'");
        EXPECT_EQ(a.ec, b.ec);
        // The stopping point matters as much as the value: "12 frames" must end after two
        // characters so that a caller can go on from there.
        EXPECT_EQ(a.ptr - s.data(), b.ptr - s.data());
        if (a.ec != std::errc() || b.ec != std::errc()) continue;
        // NaN is not equal to itself, so it needs a check of its own.
        if (std::isnan(want)) EXPECT_TRUE(std::isnan(got));
        else EXPECT_EQ(want, got);
    }
}

TEST(PortableCharconv, WritesTheShortestTextThatReadsBack) {
    const double values[] = {0.0, 1.0, -2.5, 0.1, 1.0 / 3.0, 1.0 / 60.0, 1e21, 123456.0, 2.5e-7, 0.016666};
    for (double v : values) {
        char want[64], got[64];
        auto a = std::to_chars(want, want + sizeof want, v);
        auto b = engine::detail::toCharsFloat(got, got + sizeof got, v);
        std::string ws(want, a.ptr), gs(got, b.ptr);
        SCOPED_TRACE(ws);
        double back = 0;
        // The standard reader is used here, so a matching mistake in the engine's own reader
        // cannot hide a wrong digit.
        std::from_chars(gs.data(), gs.data() + gs.size(), back);
        EXPECT_EQ(back, v) << gs;
        // As few significant digits as the standard library's shortest form.
        auto digits = [](const std::string& t) {
            int n = 0;
            // Counts the digits before any exponent, zeros included: "0.1" gives 2 and "1e+21"
            // gives 1.
            for (char c : t.substr(0, t.find_first_of("eE"))) n += (c >= '0' && c <= '9');
            return n;
        };
        EXPECT_LE(digits(gs), std::max(digits(ws), 1) + 0) << gs;
    }
    // Two characters cannot hold 0.125, so the writer must report the lack of room through its
    // error code.
    char tiny[2];
    EXPECT_EQ(engine::detail::toCharsFloat(tiny, tiny + sizeof tiny, 0.125).ec, std::errc::value_too_large);
}

} // namespace
