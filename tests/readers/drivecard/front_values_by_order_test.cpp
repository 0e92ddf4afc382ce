// A licence front whose labels the engine garbled still gives its values by
// their shape and printed order; values already read are never replaced.
#include "readers/drivecard/front_values_by_order.h"

#include <gtest/gtest.h>

#include "readers/shared/card_sides.h"
#include "tests/support/field_values.h"

namespace {

using test_support::Utf8Values;

TEST(FrontValuesByOrderTest, GarbledLabelsLeaveTheValuesAtTheirLinesEnds) {
  const std::u16string page =
      u"TÜRKİYE CUMHURİYETİ\nSÜRÜCÜ BELGESİ DRIVING LICENCE\nADL NAMI. ŞAHİN\nŞOyYApILSURNANE YILDIZ\n"
      u"Sa e is AĞRI/DİYADİ\nNo LİCENOLNUMELR 743084\nNER PARLA Nİ ON İSE 19.12.1995\n";
  FieldList fields(kFrontFieldCount);
  FillFrontValuesByOrder(page, fields);
  EXPECT_EQ(Utf8Values(fields),
            (std::vector<std::string>{"ŞAHİN", "YILDIZ", "AĞRI/DİYADİN", "743084", "19.12.1995", ""}));
}

TEST(FrontValuesByOrderTest, ReadValuesStayAndNothingIsPlacedWithoutAPlace) {
  const std::u16string page = u"ADL NAMI. ŞAHİN\nŞOyYApILSURNANE YILDIZ\nSa e is RİZE PAZAR\n743084\n19.12.1995\n";
  FieldList fields(kFrontFieldCount);
  fields[kFrontSurname] = u"YILMAZ";
  FillFrontValuesByOrder(page, fields);
  EXPECT_EQ(Utf8Values(fields),
            (std::vector<std::string>{"ŞAHİN", "YILMAZ", "RİZE PAZAR", "743084", "19.12.1995", ""}));

  FieldList none(kFrontFieldCount);
  FillFrontValuesByOrder(u"ADL NAMI. ŞAHİN\nŞOyYApILSURNANE YILDIZ\n743084\n19.12.1995\n", none);
  EXPECT_EQ(Utf8Values(none), std::vector<std::string>(kFrontFieldCount, ""));
  // The place line read short: the devices after the number and the date
  // ("GÖZLÜK", one letter from the district "KOZLUK") are no place.
  FieldList cut(kFrontFieldCount);
  FillFrontValuesByOrder(u"ALNAN İLHAN\nGÖKÇE\nar KONYA-ERE\n339593\n22.01.1995\nKULLARDIZI GÖZLÜK\n", cut);
  EXPECT_EQ(Utf8Values(cut), std::vector<std::string>(kFrontFieldCount, ""));
}

}  // namespace
