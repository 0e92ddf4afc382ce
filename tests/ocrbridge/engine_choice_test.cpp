// The engine choice: "textmill.ini" beside the host program, the registry
// value "Engine" written at construction and read at Recognize.
#include <gtest/gtest.h>

#include "bridge_fixture.h"
#include "ocrbridge/engine_choice.h"
#include "platform/registry.h"

namespace bridge_tests {
namespace {

platform::RegistryValue Utf16Value(std::u16string_view text, platform::RegistryType type, std::size_t bytes) {
  platform::RegistryValue value{type, std::vector<uint8_t>(bytes, 0)};
  for (std::size_t i = 0; i < text.size() && 2 * i + 1 < bytes; ++i) {
    value.data[2 * i] = static_cast<uint8_t>(text[i] & 0xFF);
    value.data[2 * i + 1] = static_cast<uint8_t>(text[i] >> 8);
  }
  return value;
}

void StoreEngine(const platform::RegistryValue& value) {
  ASSERT_TRUE(platform::RegistryKey::Create(ocrbridge::kEngineChoiceKey)->Set(u"Engine", value));
}

std::optional<std::vector<uint8_t>> StoredEngine() {
  const auto key = platform::RegistryKey::Open(ocrbridge::kEngineChoiceKey, false);
  if (!key) return std::nullopt;
  const auto value = key->Query(u"Engine");
  if (!value) return std::nullopt;
  return value->data;
}

using EngineChoice = BridgeTest;

TEST_F(EngineChoice, ReadingTheStoredValue) {
  EXPECT_EQ(ocrbridge::ReadEngineChoice(), -1);  // no key at all
  struct Case {
    platform::RegistryValue value;
    int expected;
  };
  const Case cases[] = {
      {Utf16Value(u"ReadIris", platform::RegistryType::String, 50), 1},
      {Utf16Value(u"readiris", platform::RegistryType::String, 18), 1},
      {Utf16Value(u"FINEREADER", platform::RegistryType::String, 22), 0},
      {Utf16Value(u"", platform::RegistryType::String, 50), -1},
      {Utf16Value(u"ReadIrisX", platform::RegistryType::String, 50), -1},
      {Utf16Value(u"ReadIris", platform::RegistryType::Binary, 50), -1},
      {Utf16Value(u"ReadIris", platform::RegistryType::String, 300), -1},  // more than 260 bytes
  };
  for (const Case& c : cases) {
    StoreEngine(c.value);
    EXPECT_EQ(ocrbridge::ReadEngineChoice(), c.expected);
  }
}

TEST_F(EngineChoice, WritingStoresFiftyBytesAndFailsOnAReadOnlyStore) {
  // The test program's folder holds no "textmill.ini": g reads 0.
  EXPECT_EQ(ocrbridge::WriteEngineChoice(), 1);
  EXPECT_EQ(StoredEngine(), Utf16Value(u"FineReader", platform::RegistryType::String, 50).data);
  MakeRegistryReadOnly(root_.path());
  EXPECT_EQ(ocrbridge::WriteEngineChoice(), 0);
}

TEST_F(EngineChoice, SettingsFileDecidesWhichEngineRuns) {
  RegisterFakeEngines();
  struct Case {
    const char* what;
    std::string ini;
    std::u16string stored;
    std::string program;
  };
  const Case cases[] = {
      {"no textmill.ini", "", u"FineReader", "program=sprint"},
      {"g=1", "[cfg]\r\ng=1\r\n", u"ReadIris", "program=ReadIris -nologo"},
      {"g=2", "[CFG]\ng = 2\n", u"", "program=sprint"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::WriteBytes(log_, "");
    EXPECT_EQ(RunProbe(c.ini, {"recognize", work_.Join("in.tif"), work_.Join("out.pdf")}), "1");
    EXPECT_EQ(StoredEngine(), Utf16Value(c.stored, platform::RegistryType::String, 50).data);
    ASSERT_FALSE(Log().empty());
    EXPECT_EQ(Log().front(), c.program);
  }
}

TEST_F(EngineChoice, ValueSetBeforehandDecidesWhenTheStoreIsReadOnly) {
  RegisterFakeEngines();
  StoreEngine(Utf16Value(u"readiris", platform::RegistryType::String, 18));
  MakeRegistryReadOnly(root_.path());
  EXPECT_EQ(RunProbe("[cfg]\ng=0\n", {"recognize", work_.Join("in.tif"), work_.Join("out.pdf")}), "1");
  ASSERT_FALSE(Log().empty());
  EXPECT_EQ(Log().front(), "program=ReadIris -nologo");
}

}  // namespace
}  // namespace bridge_tests
