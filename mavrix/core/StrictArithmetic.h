#pragma once

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>

// The four operations of the numerical cores, each result rounded once to IEEE double, as the
// cores' results must be the same bits on every architecture. Where the hardware computes in
// double they are the plain operators (the build turns fused multiply-add off).

// IEEE leaves a NaN's sign and payload to the hardware: x86 makes new NaNs negative, arm64 and
// s390x positive, and of two NaN operands each picks its own. A NaN result is therefore settled
// here: the first operand that is NaN, made quiet, or else x86's new NaN, which is what the
// programs have always shown ("-nan").
namespace strict_nan {

inline constexpr std::uint64_t kQuietBit = 0x0008000000000000;
inline constexpr std::uint64_t kNewNaN = 0xfff8000000000000;

inline double Settled(double a, double b, double result) {
    if (!std::isnan(result))
        return result;
    if (std::isnan(a))
        return std::bit_cast<double>(std::bit_cast<std::uint64_t>(a) | kQuietBit);
    if (std::isnan(b))
        return std::bit_cast<double>(std::bit_cast<std::uint64_t>(b) | kQuietBit);
    return std::bit_cast<double>(kNewNaN);
}

} // namespace strict_nan

#if defined(__i386__) && !defined(__SSE2_MATH__)

// The x87 unit computes in an 80-bit format: a 64-bit significand and a wider exponent range.
namespace strict_x87 {

// 2^(16383 - 1023) apart: a double's smallest normal scaled down is the x87 format's smallest
// normal, so the x87's own subnormal rounding falls on a double's last bit.
inline constexpr long double kIntoDoubleSubnormalRange = 0x1p-15360L;
inline constexpr long double kOutOfDoubleSubnormalRange = 0x1p+15360L;

// While it lives, the x87 unit rounds each result to a double's 53-bit significand. The caller's
// setting comes back afterwards, as the C library computes with 64 bits.
class DoubleSignificand {
public:
    DoubleSignificand() {
        __asm__ __volatile__("fnstcw %0" : "=m"(saved_) : : "memory");
        const unsigned short rounding =
            static_cast<unsigned short>((saved_ & ~kPrecisionField) | kDoublePrecision);
        __asm__ __volatile__("fldcw %0" : : "m"(rounding) : "memory");
    }
    ~DoubleSignificand() { __asm__ __volatile__("fldcw %0" : : "m"(saved_) : "memory"); }
    DoubleSignificand(const DoubleSignificand&) = delete;
    DoubleSignificand& operator=(const DoubleSignificand&) = delete;

private:
    static constexpr unsigned short kPrecisionField = 0x0300;
    static constexpr unsigned short kDoublePrecision = 0x0200;
    unsigned short saved_;
};

// The operands are read, and the result stored, through volatile doubles, so the operation stays
// between the two changes of the control word; the store to a double is what narrows the
// exponent range to a double's (an overflow becomes infinite there).
template <typename Operation> double RoundedOnce(double left, double right, Operation operation) {
    const volatile double a = left;
    const volatile double b = right;
    const DoubleSignificand rounding;
    const volatile double result = operation(a, b);
    return strict_nan::Settled(left, right, result);
}

} // namespace strict_x87

// A sum or difference that falls in the subnormal range is exact, so it needs no scaling.
inline double StrictAdd(double a, double b) {
    return strict_x87::RoundedOnce(a, b, [](double x, double y) { return x + y; });
}

inline double StrictSub(double a, double b) {
    return strict_x87::RoundedOnce(a, b, [](double x, double y) { return x - y; });
}

// Scaling by powers of two is exact; only the middle step rounds.
inline double StrictMul(double a, double b) {
    return strict_x87::RoundedOnce(a, b, [](double x, double y) {
        return static_cast<double>(x * strict_x87::kIntoDoubleSubnormalRange * y *
                                   strict_x87::kOutOfDoubleSubnormalRange);
    });
}

inline double StrictDiv(double a, double b) {
    return strict_x87::RoundedOnce(a, b, [](double x, double y) {
        return static_cast<double>(x * strict_x87::kIntoDoubleSubnormalRange / y *
                                   strict_x87::kOutOfDoubleSubnormalRange);
    });
}

#else

static_assert(FLT_EVAL_METHOD == 0 || FLT_EVAL_METHOD == 1,
              "doubles must be computed in double here, or need strict operations of their own");

inline double StrictAdd(double a, double b) {
    return strict_nan::Settled(a, b, a + b);
}

inline double StrictSub(double a, double b) {
    return strict_nan::Settled(a, b, a - b);
}

inline double StrictMul(double a, double b) {
    return strict_nan::Settled(a, b, a * b);
}

inline double StrictDiv(double a, double b) {
    return strict_nan::Settled(a, b, a / b);
}

#endif
