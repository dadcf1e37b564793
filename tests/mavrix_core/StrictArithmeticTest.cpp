#include "StrictArithmetic.h"
#include "MatrixTestSupport.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <ostream>

namespace strict_arithmetic_test {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMax = 0x1.fffffffffffffp+1023;
constexpr double kLeastSubnormal = 0x0.0000000000001p-1022;

enum class Operation { kAdd, kSub, kMul, kDiv };

double Apply(Operation operation, double a, double b) {
    switch (operation) {
    case Operation::kAdd:
        return StrictAdd(a, b);
    case Operation::kSub:
        return StrictSub(a, b);
    case Operation::kMul:
        return StrictMul(a, b);
    case Operation::kDiv:
        return StrictDiv(a, b);
    }
    return kNaN;
}

// Each expected result is the exact one rounded once to double, to nearest and ties to even.
// "Once" cases are those where rounding to 64 bits first, or to 53 bits with the x87's wider
// exponent, lands on a halfway point or short of a subnormal's last bit and rounds wrongly.
struct OperationCase {
    const char* name;
    Operation operation;
    double a;
    double b;
    double expected;
};

void PrintTo(const OperationCase& c, std::ostream* os) {
    *os << c.name;
}

class StrictOperationTest : public testing::TestWithParam<OperationCase> {};

TEST_P(StrictOperationTest, RoundsOnceToDouble) {
    const OperationCase& c = GetParam();
    const double result = Apply(c.operation, c.a, c.b);
    EXPECT_TRUE(SameBits(result, c.expected)) << std::hexfloat << c.a << " and " << c.b << " give "
                                              << result << ", expected " << c.expected;
}

INSTANTIATE_TEST_SUITE_P(
    Sums, StrictOperationTest,
    testing::Values(
        OperationCase{"OnceAboveAHalfway", Operation::kAdd, 1, 0x1.0000008p-53,
                      0x1.0000000000001p+0},
        OperationCase{"HalfAnUlpAboveMaxIsInfinite", Operation::kAdd, kMax, 0x1p+970, kInf},
        OperationCase{"LessThanHalfAnUlpAboveMax", Operation::kAdd, kMax, 0x1.fffffffffffffp+969,
                      kMax},
        OperationCase{"SubnormalsExactly", Operation::kAdd, 0x0.8p-1022, 0x0.8000000000001p-1022,
                      0x1.0000000000001p-1022},
        OperationCase{"NegativeZeros", Operation::kAdd, -0.0, -0.0, -0.0},
        OperationCase{"ZeroAndNegativeZero", Operation::kAdd, 0.0, -0.0, 0.0},
        OperationCase{"OppositesToPositiveZero", Operation::kAdd, -0x1.8p-1060, 0x1.8p-1060, 0.0},
        OperationCase{"OppositeInfinities", Operation::kAdd, kInf, -kInf, kNewNaN},
        OperationCase{"NaNAndInfinity", Operation::kAdd, kNaN, kInf, kNaN}));

INSTANTIATE_TEST_SUITE_P(
    Differences, StrictOperationTest,
    testing::Values(OperationCase{"OnceBelowAHalfway", Operation::kSub, 1, 0x1.0000008p-54,
                                  0x1.fffffffffffffp-1},
                    OperationCase{"IntoTheSubnormalRangeExactly", Operation::kSub, 0x1p-1022,
                                  0x1.0000000000001p-1022, -kLeastSubnormal},
                    OperationCase{"PastMinusMaxIsInfinite", Operation::kSub, -kMax, kMax, -kInf},
                    OperationCase{"ZeroMinusZero", Operation::kSub, 0.0, 0.0, 0.0},
                    OperationCase{"NegativeZeroMinusZero", Operation::kSub, -0.0, 0.0, -0.0},
                    OperationCase{"NegativeZeroMinusNegativeZero", Operation::kSub, -0.0, -0.0,
                                  0.0},
                    OperationCase{"EqualInfinities", Operation::kSub, kInf, kInf, kNewNaN},
                    OperationCase{"NaN", Operation::kSub, 1, kNaN, kNaN}));

INSTANTIATE_TEST_SUITE_P(
    Products, StrictOperationTest,
    testing::Values(
        OperationCase{"OnceNearOne", Operation::kMul, 0x1.4e0f17eab7d13p+0, 0x1.838ad5c637e3bp+0,
                      0x1.f9b5fc3fefe97p+0},
        OperationCase{"OnceJustBelowMax", Operation::kMul, 0x1.c1fe77dfb7bd4p+511,
                      0x1.2346655a2ec5p+512, 0x1.ffffffffffffdp+1023},
        OperationCase{"OnceToMax", Operation::kMul, 0x1.45a476fb1f366p+511, 0x1.9280b8b01061cp+512,
                      kMax},
        OperationCase{"OnceToMaxNotInfinity", Operation::kMul, 0x1.7be0e9cb5cff9p+511,
                      0x1.59095d02b3d12p+512, kMax},
        // 3 x (2^54 - 1) / 3 x 2^970: exactly halfway between the largest double and 2^1024.
        OperationCase{"HalfwayAboveMaxIsInfinite", Operation::kMul, 0x1.8p+486,
                      0x1.5555555555555p+537, kInf},
        OperationCase{"AboveMaxIsInfinite", Operation::kMul, kMax, 0x1.0000000000001p+0, kInf},
        OperationCase{"NegativeOverflow", Operation::kMul, -0x1p+1000, 0x1p+100, -kInf},
        OperationCase{"OnceToASubnormalUp", Operation::kMul, 0x1.a7bc90a20ff9p+0,
                      0x0.01de4450a8b9p-1022, 0x0.0317a329a7381p-1022},
        OperationCase{"OnceToASubnormalDown", Operation::kMul, 0x1.8b87a30396aa8p+0,
                      0x0.01cbf9362a25cp-1022, 0x0.02c6ad3be4b89p-1022},
        OperationCase{"HalfTheLeastSubnormalToZero", Operation::kMul, 0x1p-537, 0x1p-538, 0.0},
        OperationCase{"AboveHalfTheLeastSubnormal", Operation::kMul, 0x1.0000000000001p-537,
                      0x1p-538, kLeastSubnormal},
        OperationCase{"UnderflowToNegativeZero", Operation::kMul, 0x1p-600, -0x1p-600, -0.0},
        OperationCase{"NegativeZeroTimesPositive", Operation::kMul, -0.0, 3, -0.0},
        OperationCase{"NegativeZeros", Operation::kMul, -0.0, -0.0, 0.0},
        OperationCase{"InfinityTimesZero", Operation::kMul, kInf, 0.0, kNewNaN},
        OperationCase{"InfinityTimesNegative", Operation::kMul, kInf, -2, -kInf},
        OperationCase{"NaN", Operation::kMul, kNaN, 1, kNaN}));

INSTANTIATE_TEST_SUITE_P(
    Quotients, StrictOperationTest,
    testing::Values(OperationCase{"OnceNearOne", Operation::kDiv, 0x1.d37a5f2ce301fp+0,
                                  0x1.d6b3c8699be2ep+0, 0x1.fc7e2b9a1d4e7p-1},
                    OperationCase{"OnceToASubnormalUp", Operation::kDiv, 1, 0x1.fcf1893539a08p+1022,
                                  0x0.80c4ca718d9f7p-1022},
                    OperationCase{"OnceToASubnormalDown", Operation::kDiv, 1,
                                  0x1.0fc6efd1ef1fap+1022, 0x0.f12387ac11025p-1022},
                    OperationCase{"SubnormalHalfwayToEven", Operation::kDiv,
                                  0x0.0000000000003p-1022, 2, 0x0.0000000000002p-1022},
                    OperationCase{"ToExactlyTwoToThe1024", Operation::kDiv, kMax,
                                  0x1.fffffffffffffp-1, kInf},
                    OperationCase{"ByTheLeastSubnormal", Operation::kDiv, 1, kLeastSubnormal, kInf},
                    OperationCase{"ByASubnormal", Operation::kDiv, 1, 0x0.8p-1022, 0x1p+1023},
                    OperationCase{"ByZero", Operation::kDiv, 1, 0.0, kInf},
                    OperationCase{"ByNegativeZero", Operation::kDiv, 1, -0.0, -kInf},
                    OperationCase{"ZeroByNegative", Operation::kDiv, 0.0, -5, -0.0},
                    OperationCase{"NegativeByInfinity", Operation::kDiv, -1, kInf, -0.0},
                    OperationCase{"ZeroByZero", Operation::kDiv, 0.0, 0.0, kNewNaN},
                    OperationCase{"InfinityByInfinity", Operation::kDiv, kInf, kInf, kNewNaN},
                    OperationCase{"NaN", Operation::kDiv, kNaN, 2, kNaN}));

// A NaN result is the first operand that is NaN, quiet, payload and sign kept, whichever NaN
// each architecture's hardware would pick; a new one is kNewNaN on every architecture.
const double kPayloadNaN = std::bit_cast<double>(std::uint64_t{0x7ff8000000000123});
const double kSignalingNaN = std::bit_cast<double>(std::uint64_t{0xfff0000000000001});
const double kSignalingMadeQuiet = std::bit_cast<double>(std::uint64_t{0xfff8000000000001});

INSTANTIATE_TEST_SUITE_P(
    NaNs, StrictOperationTest,
    testing::Values(OperationCase{"TwoNaNsGiveTheFirst", Operation::kAdd, kNaN, kNewNaN, kNaN},
                    OperationCase{"TwoNaNsGiveTheFirstAlsoWhenNegative", Operation::kMul, kNewNaN,
                                  kNaN, kNewNaN},
                    OperationCase{"TheSecondWhenOnlyItIsNaN", Operation::kSub, 1, kNewNaN, kNewNaN},
                    OperationCase{"PayloadKept", Operation::kDiv, kPayloadNaN, 0.0, kPayloadNaN},
                    OperationCase{"PayloadKeptOverAnother", Operation::kMul, kPayloadNaN, kNewNaN,
                                  kPayloadNaN},
                    OperationCase{"SignalingMadeQuiet", Operation::kAdd, 2, kSignalingNaN,
                                  kSignalingMadeQuiet}));

} // namespace strict_arithmetic_test
