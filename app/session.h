// One session of the logger program: its platform, its state records and
// its tables, made by RunLogger and handed to every operation that needs it.
#pragma once

#include <array>
#include <cstdint>

#include "app/program_state.h"
#include "base/dupe_table.h"
#include "base/dxcc_table.h"
#include "base/keyer_tables.h"
#include "base/message_set.h"
#include "base/province_table.h"
#include "base/qso_store.h"
#include "base/radio_state.h"
#include "base/score_counters.h"
#include "cluster/cluster_feed.h"
#include "platform/network_settings.h"
#include "platform/platform.h"
#include "platform/station_link.h"
#include "screen/pane.h"
#include "station/radio_broadcast.h"
#include "station/station_book.h"
#include "station/station_serials.h"

namespace olm {

struct Session {
  explicit Session(Platform& p) : platform(p), crt(p.crt) {}
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Platform& platform;
  Crt& crt;
  ProgramState state;
  DupeTable dupes;
  ScoreCounters score;
  QsoStore qsos;
  DxccTable dxcc;
  ProvinceTable provinces;
  MessageSet messages;
  MorseTable morse;
  SpeedTable speeds;
  RadioState radio;
  NetworkSettings network;  // from Network.txt: no servers while this computer works alone
  StationBook station;      // what this computer knows of the station's log
  LinkState link;           // the station's servers, as the link last said
  StationSerials serials;   // the numbers the station gave this position to send
  std::optional<RadioBroadcastSent> radioSent;  // the radio's packet last sent to the listeners
  ClusterFeed cluster;  // what the DX clusters brought: the band map's spots

  int Scheme(SchemeEntry entry) const { return SchemeColour(state.display.scheme, entry); }
  // Background and text colour of one area of the screen.
  void UseColours(SchemeColours colours) { olm::UseColours(crt, state.display.scheme, colours); }
  void EntryColours() { UseColours(kEntryColours); }
};

}  // namespace olm
