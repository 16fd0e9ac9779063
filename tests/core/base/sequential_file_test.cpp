#include "base/sequential_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "support/temp_dir.h"

namespace membrix::seq {
namespace {
namespace MEMBRIX_UNITY_ID {

namespace fs = std::filesystem;

struct NumberCase {
  const char* name;
  const char* field;
  std::optional<double> value;  // nothing: not a number
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

class ReadNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ReadNumberTest, ReadsWithAPointWhateverTheLocale) {
  const NumberCase& c = GetParam();
  auto v = readNumber(c.field);
  ASSERT_EQ(v.has_value(), c.value.has_value()) << c.field;
  if (c.value) {
    EXPECT_DOUBLE_EQ(*v, *c.value) << c.field;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ReadNumberTest,
    ::testing::Values(
        NumberCase{"Integer", "131", 131}, NumberCase{"Decimal", "1.05", 1.05},
        NumberCase{"NoLeadingDigit", ".75", 0.75},
        NumberCase{"NegativeNoLeadingDigit", "-.5", -0.5},
        NumberCase{"Exponent", "1E-03", 0.001},
        NumberCase{"PlusExponent", "2.1E+05", 210000},
        NumberCase{"LeadingPlus", "+3", 3},
        NumberCase{"BlanksAndCarriageReturn", "  0.4 \r", 0.4},
        NumberCase{"TrailingPoint", "5.", 5},
        NumberCase{"Comma", "1,05", std::nullopt},
        NumberCase{"TrailingText", "12abc", std::nullopt},
        NumberCase{"Empty", "", std::nullopt},
        NumberCase{"PointOnly", ".", std::nullopt},
        NumberCase{"Infinity", "inf", std::nullopt},
        NumberCase{"NotANumber", "nan", std::nullopt},
        NumberCase{"Overflow", "1e999", std::nullopt},
        NumberCase{"Hex", "0x10", std::nullopt},
        NumberCase{"Quoted", "\"1\"", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadInt16, RoundsHalvesToEvenAndRefusesWhatDoesNotFit) {
  EXPECT_EQ(readInt16("300"), 300);
  EXPECT_EQ(readInt16("99.5"), 100);   // nearest even
  EXPECT_EQ(readInt16("100.5"), 100);  // nearest even
  EXPECT_EQ(readInt16("-1"), -1);
  EXPECT_EQ(readInt16("32767"), 32767);
  EXPECT_EQ(readInt16("-32768"), -32768);
  EXPECT_FALSE(readInt16("32768"));
  EXPECT_FALSE(readInt16("#TRUE#"));
}

TEST(ReadTruth, TakesTheWrittenFormsAndNumbers) {
  EXPECT_EQ(readTruth("#TRUE#"), -1);
  EXPECT_EQ(readTruth("#FALSE#"), 0);
  EXPECT_EQ(readTruth("-1"), -1);
  EXPECT_EQ(readTruth("1"), -1);
  EXPECT_EQ(readTruth("0"), 0);
  EXPECT_FALSE(readTruth("TRUE"));
  EXPECT_FALSE(readTruth(""));
}

TEST(ReadText, StripsQuotesAndRefusesAStrayQuote) {
  EXPECT_EQ(readText("\"EU\""), "EU");
  EXPECT_EQ(readText("\"\""), "");
  EXPECT_EQ(readText("EU"), "EU");
  EXPECT_EQ(readText(" \"a b\" \r"), "a b");
  EXPECT_FALSE(readText("\"EU"));
  EXPECT_FALSE(readText("\"EU\"x"));
  EXPECT_FALSE(readText("E\"U"));
}

TEST(WriteValues, NumbersReadBackToTheSameValue) {
  EXPECT_EQ(number(131), "131");
  EXPECT_EQ(number(1.05f), "1.05");
  EXPECT_EQ(number(210000.0f), "210000");
  EXPECT_EQ(number(0.7f), "0.7");
  EXPECT_EQ(number(1.05), "1.05");   // a double that no single holds
  EXPECT_EQ(number(1.0), "1");
  // A single typed into a double field keeps the single's short digits.
  EXPECT_EQ(number(static_cast<double>(1.2f)), "1.2");
  // Very large and very small magnitudes in exponent form with a capital E.
  EXPECT_EQ(number(1.185e9f), "1.185E+09");
  EXPECT_EQ(number(1e-7f), "1E-07");
  EXPECT_EQ(text("EU"), "\"EU\"");
  EXPECT_EQ(truth(true), "#TRUE#");
  EXPECT_EQ(truth(false), "#FALSE#");
  for (float v : {0.1f, 1.35f, 0.925f, 3.3333333f, 1e-7f, 3.0e38f})
    EXPECT_EQ(static_cast<float>(*readNumber(number(v))), v) << v;
  for (double v : {1.05, 0.1, 1.0 / 3.0, 1e300})
    EXPECT_EQ(*readNumber(number(v)), v) << v;
}

class ReplaceFileTest : public ::testing::Test {
 protected:
  void SetUp() override { path_ = (dir_ / "f.dat").string(); }
  std::string content() const {
    std::ifstream in(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  test::TempDir tmp_{"seq"};
  const fs::path& dir_ = tmp_.path();
  std::string path_;
};

TEST_F(ReplaceFileTest, ReplacesTheOldFileAndLeavesNoTemporaryFile) {
  std::ofstream(path_) << "old";
  std::string error;
  ASSERT_TRUE(replaceFile(path_, "new\r\n", error)) << error;
  EXPECT_EQ(content(), "new\r\n");
  EXPECT_FALSE(fs::exists(path_ + ".tmp"));
  auto lines = readLines(path_);
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, std::vector<std::string>{"new"});
}

TEST_F(ReplaceFileTest, AFailureLeavesTheOldFileWhole) {
  std::ofstream(path_) << "old";
  // The temporary file cannot be created where a folder of its name is.
  fs::create_directories(path_ + ".tmp");
  std::string error;
  EXPECT_FALSE(replaceFile(path_, "new", error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(content(), "old");
}

TEST_F(ReplaceFileTest, AFailedRenameRemovesTheTemporaryFile) {
  // A non-empty folder at the target cannot be replaced by a file.
  fs::create_directories(dir_ / "f.dat" / "inside");
  std::string error;
  EXPECT_FALSE(replaceFile(path_, "new", error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(fs::exists(path_ + ".tmp"));
  EXPECT_TRUE(fs::is_directory(dir_ / "f.dat" / "inside"));
}

// Lines split as a file's lines are read: "\n" or "\r\n" ends a line, a last
// line without an end counts, and no empty line follows the last end.
TEST(SplitLines, EndsOfLines) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(splitLines(""), Lines{});
  EXPECT_EQ(splitLines("a"), Lines{"a"});
  EXPECT_EQ(splitLines("a\r\n"), Lines{"a"});
  EXPECT_EQ(splitLines("a\n\nb"), (Lines{"a", "", "b"}));
  EXPECT_EQ(splitLines("\r\n\n"), (Lines{"", ""}));
  EXPECT_EQ(splitLines("a\rb\r\n"), Lines{"a\rb"});
}

// A line of a file as a message shows it: text as it stands (UTF-8
// included), every byte that is no text as \xNN, at most 40 characters
// shown, an escape counting as its four, so that the line of a binary file,
// which has no blank to wrap at, stays as narrow as one of text.
struct ExcerptCase {
  const char* name;
  std::string line;
  std::string shown;
};

TEST(PrintableExcerpt, ShowsTextAndEscapesEveryOtherByte) {
  const std::string forty(40, 'x');
  for (const ExcerptCase& c : {
           ExcerptCase{"Text", "HE 300 A; L = 5.0", "HE 300 A; L = 5.0"},
           ExcerptCase{"Empty", "", ""},
           // The first line of a PNG, its line end already taken off.
           ExcerptCase{"PngSignature", "\x89PNG", "\\x89PNG"},
           ExcerptCase{"ControlCharacters", std::string("a\0b\tc\x1b\x7f", 7),
                       "a\\x00b\\x09c\\x1B\\x7F"},
           // Whole UTF-8 characters stay: o-slash (2 bytes), the euro (3),
           // a G clef (4).
           ExcerptCase{"Utf8", "Bj\xC3\xB8rn \xE2\x82\xAC \xF0\x9D\x84\x9E",
                       "Bj\xC3\xB8rn \xE2\x82\xAC \xF0\x9D\x84\x9E"},
           // No character: a lone continuation byte, an overlong "/", a
           // surrogate, a euro cut short, a lead byte beyond U+10FFFF.
           ExcerptCase{"BrokenUtf8", "\x80\xC0\xAF\xED\xA0\x80\xE2\x82\xF5",
                       "\\x80\\xC0\\xAF\\xED\\xA0\\x80\\xE2\\x82\\xF5"},
           ExcerptCase{"FortyCharacters", forty, forty},
           ExcerptCase{"Longer", forty + "yz", forty + "..."},
           // An escape counts as the four characters it shows: ten of them.
           ExcerptCase{"LongBinary", std::string(50, '\x01'), [] {
                         std::string s;
                         for (int i = 0; i < 10; ++i) s += "\\x01";
                         return s + "...";
                       }()},
           // The first line of an executable (ELF): 4 + 3 + 8 x 4 = 39
           // characters; the next escape would end at 43.
           ExcerptCase{"Executable", std::string("\x7F" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>", 19),
                       "\\x7FELF\\x02\\x01\\x01\\x00\\x00\\x00\\x00\\x00..."},
           // An escape that would pass the 40th character is left out whole.
           ExcerptCase{"EscapeAtTheEnd", std::string(38, 'x') + "\x01", std::string(38, 'x') + "..."},
           ExcerptCase{"EscapeEndingAtForty", std::string(36, 'x') + "\x01", std::string(36, 'x') + "\\x01"},
       }) {
    EXPECT_EQ(printableExcerpt(c.line), c.shown) << c.name;
  }
  EXPECT_EQ(printableExcerpt("abcdef", 3), "abc...");
}

TEST(ReadLines, AMissingFileIsNothing) {
  EXPECT_FALSE(readLines((fs::temp_directory_path() / "membrix-no-such-file.dat").string()));
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix::seq
