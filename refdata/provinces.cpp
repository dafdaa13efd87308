#include "refdata/provinces.h"

#include <string>

#include "base/bands.h"
#include "base/text.h"
#include "console/pc_keys.h"
#include "screen/colours.h"
#include "screen/line_editor.h"
#include "screen/line_field.h"
#include "screen/pane.h"

namespace olm {

namespace {

constexpr std::string_view kProvinceCodes =
    "AGALANAOAPAQARATAVBABGBIBLBNBOBRBSBZCACBCECHCLCNCOCRCSCTCZENFEFGFIFCFOFRGEGOGRIMISKRLC"
    "LELILOLTLUMCMEMIMNMOMSMTNANONUORPAPCPDPEPGPIPNPOPRPTPUPVPZRARCRERGRIRMRNROSASISOSPSR"
    "SSSVTATETNTOTPTRTSTVUDVAVBVCVEVIVRVTVV";
static_assert(kProvinceCodes.size() == 2 * kProvinceCount);
constexpr int kFcIndex = 34;  // shown as FC=FO
constexpr std::string_view kUnknownProvince = "??";

std::string_view Code(const ProvinceTable& table, int index) {
  return {table.codes[index].data(), 2};
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool ProvinceLetter(unsigned char c, std::size_t) {
  return c >= 'A' && c <= 'Z';
}
bool SerialDigit(unsigned char c, std::size_t) {
  return IsDigit(static_cast<char>(c));
}

// A full field refuses more typing rather than losing its last character.
constexpr LineRules kProvinceRules{.capacity = 2,
                                   .accepts = ProvinceLetter,
                                   .upperCase = true,
                                   .typing = Typing::kInsertWhileRoom};
constexpr LineRules kSentNumberRules{
    .capacity = 4, .accepts = SerialDigit, .upperCase = true, .typing = Typing::kInsertWhileRoom};

// An Italian station's empty field shows the "??" it is offered, which the
// first letter typed replaces.
void DrawField(Crt& crt, const LineEditor& field, bool italian) {
  crt.GotoXY(2, 1);
  crt.Write(field.text.empty() && italian ? std::string(kUnknownProvince) : field.text);
  crt.ClrEol();
  crt.GotoXY(static_cast<int>(field.cursor) + 1, 1);
}

// An Italian station leaves only with two letters: the "??" offered after a
// change of call, or a single letter, would be sent and logged with every
// contact. Anyone else leaves with any serial typed.
bool Acceptable(const LineEditor& field, bool italian) {
  if (!italian) return !field.text.empty();
  return field.text.size() == 2 && field.text[0] >= 'A' && field.text[0] <= 'Z' &&
         field.text[1] >= 'A' && field.text[1] <= 'Z';
}

// Edits until the field is accepted (Enter or Down).
void EditExchange(Crt& crt, Keyboard& keys, LineEditor& field, bool italian) {
  auto draw = [&] { DrawField(crt, field, italian); };
  auto ends = [&](key::PcKey k) {
    bool leaving = k == key::PcKey{true, key::kDown} || k == key::PcKey{false, key::kEnter};
    return leaving && Acceptable(field, italian);
  };
  EditLineField(crt, keys, field, draw, ends);
}

}  // namespace

void BuildProvinceTable(ProvinceTable& provinces) {
  for (int i = 1; i <= kProvinceCount; ++i) {
    provinces.codes[i] = {kProvinceCodes[2 * i - 2], kProvinceCodes[2 * i - 1]};
  }
}

int FindProvince(const ProvinceTable& table, std::string_view code) {
  int low = 1, high = kProvinceCount;
  while (high >= low) {
    int middle = (low + high) / 2;
    std::string_view entry = Code(table, middle);
    if (code == entry) return middle;
    if (code < entry) {
      high = middle - 1;
    } else {
      low = middle + 1;
    }
  }
  return 0;
}

void ShowProvincesWindow(Crt& crt, Band band, const ScoreCounters& score,
                         const ProvinceTable& provinces) {
  OpenPane(crt, 54, 2, 80, 15, kLightGrey, kBlue);
  crt.Write("  ITALIAN PROVINCEs on ");
  crt.Write(BandLabel(band));
  // Eight codes of three characters fill a line of the inner window exactly.
  crt.Window(56, 3, 79, 15);
  for (int i = 1; i <= kProvinceCount; ++i) {
    bool worked = score.provinceWorked[i][static_cast<std::size_t>(Number(band))];
    crt.TextColor(worked ? kBlack : kWhite);
    crt.Write(Code(provinces, i));
    if (i == kFcIndex) {
      crt.Write("=");
    } else if (i < kProvinceCount) {
      crt.Write(" ");
    }
  }
  crt.TextColor(kBlue);
}

void RunSentExchangeScreen(Crt& crt, Keyboard& keys, ContestSettings& contest, Counters& counters) {
  bool italian = contest.ownIsItalian;
  std::string_view restored = counters.sentExchange;
  restored = restored.substr(0, restored.find(' '));
  if (italian && restored == kUnknownProvince) restored = {};
  LineEditor field{italian ? kProvinceRules : kSentNumberRules, std::string(restored)};
  field.End();

  OpenPane(crt, 4, 20, 13, 20, kBlue, kWhite);
  crt.Write(italian ? "PROVINCE:" : "SENT NR:");
  OpenPane(crt, 13, 20, 18, 20, kRed, kWhite);
  EditExchange(crt, keys, field, italian);
  counters.sentExchange = field.text;

  if (italian) {
    contest.ownProvince = counters.sentExchange;
  } else {
    std::string digits;
    for (char c : field.text)
      if (IsDigit(c)) digits += c;
    long long number = ReadNumber(digits);
    // Serial numbers start at 1: a text of zeros, however many, means 001.
    if (digits.empty() || field.text <= "000" || number < 1) {
      counters.sentNumber = 1;
      counters.sentExchange = "001";
    } else {
      counters.sentNumber = static_cast<std::uint16_t>(number);
    }
  }
  OpenPane(crt, 13, 20, 18, 20, kBlue, kWhite);
  crt.Write(" ");
  crt.Write(counters.sentExchange);
}

}  // namespace olm
