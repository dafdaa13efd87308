// One version of a contact of the station, as it travels and as the journal
// keeps it: which contact, the how-manieth version and the position that made
// it, whether it is deleted, who operated there, and the contact's text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/contact_id.h"
#include "base/fixed_text.h"
#include "base/qso_store.h"

namespace olm {

struct ContactVersion {
  ContactId id;
  std::uint32_t revision = 1;  // the first version is 1, each edit one more
  PositionName by;             // the position that made this version
  bool deleted = false;
  FixedText<12> operatorCall;  // of the position that made it; may be empty
  StoredText text;             // the contact as stored, its scoring blank

  friend bool operator==(const ContactVersion& a, const ContactVersion& b) {
    return a.id == b.id && a.revision == b.revision && a.by.View() == b.by.View() &&
           a.deleted == b.deleted && a.operatorCall.View() == b.operatorCall.View() &&
           a.text.View() == b.text.View();
  }
};

// The rule every computer of the station applies alike: of two versions of one
// contact, the later revision holds, and of two of one revision (two
// positions edited it at once) the one made by the position whose name sorts
// last. True when `a` holds over `b`.
bool Supersedes(const ContactVersion& a, const ContactVersion& b);

// A position's name: 1 to 8 capitals, digits and '-'.
bool IsPositionName(std::string_view name);

// The stored text with its scoring columns blank: what a version says of a
// contact, since every computer scores it for itself.
StoredText ContactPart(std::string_view stored);
// What makes two stored texts one contact as the station knows it: the
// contact part, but for the '?' that the scoring leaves at the end of an
// unknown province (one computer may have put it there and another not), and
// the frequency, which a log read back gives as the band's where the radio
// was not read.
StoredText ContactKey(std::string_view stored);
inline bool SameContact(std::string_view a, std::string_view b) {
  return ContactKey(a).View() == ContactKey(b).View();
}

// The record's text, one line, and back; a line that is not a whole record
// of printable characters reads as none.
std::string VersionLine(const ContactVersion& v);
std::optional<ContactVersion> ReadVersionLine(std::string_view line);
// The same for every copy of one version, so a server keeps it once.
std::string VersionId(const ContactVersion& v);

// A position that joined the station, with its operator: sent at each start,
// so that the others count it before it logs anything.
struct PositionHello {
  PositionName position;
  FixedText<12> operatorCall;
};
std::string HelloLine(const PositionHello& hello);  // "HELLO RUN DL2XYZ"
std::optional<PositionHello> ReadHelloLine(std::string_view line);
std::string HelloId(const PositionHello& hello);

}  // namespace olm
