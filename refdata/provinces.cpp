#include "refdata/provinces.h"

#include <string>

#include "core/bands.h"
#include "core/text.h"
#include "platform/pc_keys.h"
#include "platform/program_end.h"
#include "screen/toolkit/pane.h"

namespace olm {

namespace {

constexpr std::string_view kProvinceCodes =
    "AGALANAOAPAQARATAVBABGBIBLBNBOBRBSBZCACBCECHCLCNCOCRCSCTCZENFEFGFIFCFOFRGEGOGRIMISKRLC"
    "LELILOLTLUMCMEMIMNMOMSMTNANONUORPAPCPDPEPGPIPNPOPRPTPUPVPZRARCRERGRIRMRNROSASISOSPSR"
    "SSSVTATETNTOTPTRTSTVUDVAVBVCVEVIVRVTVV";
static_assert(kProvinceCodes.size() == 2 * kProvinceCount);
constexpr int kFcIndex = 34;  // shown as FC=FO

std::string_view Code(const ProvinceTable& table, int index) {
  return {table.codes[index].data(), 2};
}

// The field being edited on the sent-exchange screen.
struct ExchangeField {
  std::string text;
  std::size_t cursor = 1;  // 1-based, up to one place after the end

  void Insert(char c) { text.insert(cursor++ - 1, 1, c); }
};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

void DrawField(Crt& crt, const ExchangeField& field) {
  crt.GotoXY(2, 1);
  crt.Write(field.text);
  crt.ClrEol();
  crt.GotoXY(static_cast<int>(field.cursor) + 1, 1);
}

// An Italian station leaves only with two letters: the "??" offered after a
// change of call, or a single letter, would be sent and logged with every
// contact. Anyone else leaves with any serial typed.
bool Acceptable(const ExchangeField& field, bool italian) {
  if (!italian) return !field.text.empty();
  return field.text.size() == 2 && field.text[0] >= 'A' && field.text[0] <= 'Z' &&
         field.text[1] >= 'A' && field.text[1] <= 'Z';
}

// Edits until the field is accepted (Enter or Down).
void EditExchange(Logger& lg, ExchangeField& field, bool italian) {
  Keyboard& keys = lg.platform.keyboard;
  for (;;) {
    DrawField(lg.crt, field);
    std::uint8_t code = keys.ReadKey();
    if (code == 0) {
      switch (keys.ReadKey()) {
        case key::kLeft:
          if (field.cursor > 1) --field.cursor;
          break;
        case key::kRight:
          if (field.cursor <= field.text.size()) ++field.cursor;
          break;
        case key::kHome:
          field.cursor = 1;
          break;
        case key::kEnd:
          field.cursor = field.text.size() + 1;
          break;
        case key::kDel:
          if (field.cursor <= field.text.size()) field.text.erase(field.cursor - 1, 1);
          break;
        case key::kDown:
          if (Acceptable(field, italian)) return;
          break;
        case key::kAltX:
          ResetScreen(lg.crt);
          EndProgram(0);
        default:
          break;
      }
      continue;
    }
    char c = static_cast<char>(code);
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (code == key::kEnter) {
      if (Acceptable(field, italian)) return;
    } else if (code == key::kBackspace) {
      if (field.cursor > 1) field.text.erase(--field.cursor - 1, 1);
    } else if (code == key::kEsc) {
      field = {};
    } else if (italian && c >= 'A' && c <= 'Z') {
      if (field.text.size() < 2) field.Insert(c);
    } else if (!italian && IsDigit(c)) {
      if (field.text.size() < 4) field.Insert(c);
    }
  }
}

}  // namespace

void BuildProvinceTable(Logger& lg) {
  for (int i = 1; i <= kProvinceCount; ++i) {
    lg.provinces.codes[i] = {kProvinceCodes[2 * i - 2], kProvinceCodes[2 * i - 1]};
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

void ShowProvincesWindow(Logger& lg) {
  Crt& crt = lg.crt;
  int band = lg.state.band;
  OpenPane(crt, 54, 2, 80, 15, 7, 1);
  crt.Write("  ITALIAN PROVINCEs on ");
  crt.Write(BandLabel(band));
  // Eight codes of three characters fill a line of the inner window exactly.
  crt.Window(56, 3, 79, 15);
  for (int i = 1; i <= kProvinceCount; ++i) {
    bool worked = band >= 1 && band <= kBandCount && lg.score.provinceWorked[i][band];
    crt.TextColor(worked ? 0 : 15);
    crt.Write(Code(lg.provinces, i));
    if (i == kFcIndex) {
      crt.Write("=");
    } else if (i < kProvinceCount) {
      crt.Write(" ");
    }
  }
  crt.TextColor(1);
}

void RunSentExchangeScreen(Logger& lg) {
  auto& s = lg.state;
  Crt& crt = lg.crt;
  bool italian = s.ownIsItalian;
  std::string_view restored = s.sentExchange;
  ExchangeField field{std::string(restored.substr(0, restored.find(' '))), 1};
  field.cursor = field.text.size() + 1;

  OpenPane(crt, 4, 20, 13, 20, 1, 15);
  crt.Write(italian ? "PROVINCE:" : "SENT NR:");
  OpenPane(crt, 13, 20, 18, 20, 4, 15);
  EditExchange(lg, field, italian);
  s.sentExchange = field.text;

  if (italian) {
    s.ownProvince = s.sentExchange;
  } else {
    std::string digits;
    for (char c : field.text)
      if (IsDigit(c)) digits += c;
    long long number = ReadNumber(digits);
    // Serial numbers start at 1: a text of zeros, however many, means 001.
    if (digits.empty() || field.text <= "000" || number < 1) {
      s.sentNumber = 1;
      s.sentExchange = "001";
    } else {
      s.sentNumber = static_cast<std::uint16_t>(number);
    }
  }
  OpenPane(crt, 13, 20, 18, 20, 1, 15);
  crt.Write(" ");
  crt.Write(s.sentExchange);
}

}  // namespace olm
