#include "platform/linux/hamlib_rig.h"

#include <dlfcn.h>

#include <clocale>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace olm {

namespace {

// The few types and values of Hamlib 4's <hamlib/rig.h> used, which need not
// be installed.
struct HamlibRigHandle;  // RIG, opaque
using RigModelNumber = std::uint32_t;
using Vfo = unsigned int;
using ModeBits = std::uint64_t;
using Token = long;
using Setting = std::uint64_t;
// value_t, passed by value to rig_set_level.
union Value {
  signed int i;
  float f;
  char* s;
  const char* cs;
  struct {
    int l;
    unsigned char* d;
  } b;
};
constexpr Setting kLevelKeySpeed = Setting{1} << 14;  // RIG_LEVEL_KEYSPD
constexpr Vfo kCurrentVfo = 1u << 29;
constexpr ModeBits kModeCw = 1ull << 1, kModeUsb = 1ull << 2, kModeLsb = 1ull << 3,
                   kModeRtty = 1ull << 4, kModeCwReverse = 1ull << 7, kModeRttyReverse = 1ull << 8;
constexpr int kDebugNone = 0;
constexpr const char* kDebugVariable = "OLM_HAMLIB_DEBUG";  // 1 (errors) .. 5 (traces)
constexpr const char* kDebugFile = "hamlib-debug.txt";
constexpr int kCacheAll = 0;  // HAMLIB_CACHE_ALL
using DebugCallback = int (*)(int, void*, const char*, va_list);

// Hamlib writes its traces to stderr, under the full-screen terminal.
int DiscardTrace(int, void*, const char*, va_list) {
  return 0;
}

struct Hamlib {
  void (*setDebug)(int) = nullptr;
  DebugCallback (*setDebugCallback)(DebugCallback, void*) = nullptr;
  HamlibRigHandle* (*init)(RigModelNumber) = nullptr;
  Token (*tokenLookup)(HamlibRigHandle*, const char*) = nullptr;
  int (*setConf)(HamlibRigHandle*, Token, const char*) = nullptr;
  int (*open)(HamlibRigHandle*) = nullptr;
  int (*getFreq)(HamlibRigHandle*, Vfo, double*) = nullptr;
  int (*getMode)(HamlibRigHandle*, Vfo, ModeBits*, long*) = nullptr;
  int (*setFreq)(HamlibRigHandle*, Vfo, double) = nullptr;
  int (*setMode)(HamlibRigHandle*, Vfo, ModeBits, long) = nullptr;
  int (*close)(HamlibRigHandle*) = nullptr;
  int (*cleanup)(HamlibRigHandle*) = nullptr;
  int (*setCacheTimeout)(HamlibRigHandle*, int, int) = nullptr;  // Hamlib 4: optional
  // The radio's keyer; a Hamlib without them keys nothing.
  int (*sendMorse)(HamlibRigHandle*, Vfo, const char*) = nullptr;
  int (*stopMorse)(HamlibRigHandle*, Vfo) = nullptr;
  int (*setLevel)(HamlibRigHandle*, Vfo, Setting, Value) = nullptr;
  const char* (*errorText)(int) = nullptr;

  // Empty when every function was found.
  std::string Load() {
    // Hamlib stays loaded: its backends keep state that unloading would leak.
    void* library = dlopen("libhamlib.so.4", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return "no Hamlib";
    auto find = [library](const char* name, auto& function) {
      function =
          reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
      return function != nullptr;
    };
    if (!find("rig_set_debug", setDebug) || !find("rig_init", init) ||
        !find("rig_token_lookup", tokenLookup) || !find("rig_set_conf", setConf) ||
        !find("rig_open", open) || !find("rig_get_freq", getFreq) ||
        !find("rig_get_mode", getMode) || !find("rig_set_freq", setFreq) ||
        !find("rig_set_mode", setMode) || !find("rig_close", close) ||
        !find("rig_cleanup", cleanup))
      return "old Hamlib";
    find("rig_set_cache_timeout_ms", setCacheTimeout);
    find("rig_send_morse", sendMorse);
    find("rig_stop_morse", stopMorse);
    find("rig_set_level", setLevel);
    find("rigerror", errorText);
    // Asked for, Hamlib's traces go to a file beside the log: on stderr they
    // would land under the full-screen terminal.
    if (const char* asked = std::getenv(kDebugVariable); asked != nullptr && std::atoi(asked) > 0) {
      if (FILE * (*setDebugFile)(FILE*) = nullptr; find("rig_set_debug_file", setDebugFile)) {
        if (FILE* file = std::fopen(kDebugFile, "a")) {
          setDebugFile(file);
          setDebug(std::atoi(asked));
          return {};
        }
      }
    }
    setDebug(kDebugNone);
    if (find("rig_set_debug_callback", setDebugCallback)) setDebugCallback(DiscardTrace, nullptr);
    return {};
  }
};

RigMode ModeOf(ModeBits mode) {
  if (mode & (kModeCw | kModeCwReverse)) return RigMode::kCw;
  if (mode & (kModeUsb | kModeLsb)) return RigMode::kSsb;
  if (mode & (kModeRtty | kModeRttyReverse)) return RigMode::kRtty;
  return RigMode::kOther;
}

class HamlibRig : public Rig {
 public:
  explicit HamlibRig(RigDescription description) : description_(std::move(description)) {
    // Hamlib switches LC_NUMERIC to "C" around its calls and back by a name
    // that the switch itself frees, from the rig's thread. With "C" set here,
    // on the main thread, its switch changes nothing; the program formats
    // its numbers itself, so nothing else notices.
    std::setlocale(LC_NUMERIC, "C");
  }
  ~HamlibRig() override { Close(); }

  std::string Open() override {
    if (!loaded_) {
      if (std::string why = hamlib_.Load(); !why.empty()) return why;
      loaded_ = true;
    }
    Close();
    rig_ = hamlib_.init(static_cast<RigModelNumber>(description_.model));
    if (rig_ == nullptr) return "unknown model";
    if (!description_.device.empty()) Set("rig_pathname", description_.device);
    if (description_.serialSpeed > 0) Set("serial_speed", std::to_string(description_.serialSpeed));
    if (hamlib_.open(rig_) != 0) {
      Close();
      return kNoAnswer;
    }
    opened_ = true;
    // Hamlib answers from its cache for half a second: a turn of the dial
    // would show that much later.
    if (hamlib_.setCacheTimeout != nullptr) hamlib_.setCacheTimeout(rig_, kCacheAll, 0);
    return {};
  }

  std::optional<RigReading> Read() override {
    if (!opened_) return std::nullopt;
    double hertz = 0;
    ModeBits mode = 0;
    long width = 0;
    if (hamlib_.getFreq(rig_, kCurrentVfo, &hertz) != 0) return std::nullopt;
    std::optional<long long> tuned = TunedHertz(hertz);
    if (!tuned) return std::nullopt;
    if (hamlib_.getMode(rig_, kCurrentVfo, &mode, &width) != 0) return std::nullopt;
    return RigReading{*tuned, ModeOf(mode)};
  }

  bool Tune(long long hertz) override {
    return opened_ && hamlib_.setFreq(rig_, kCurrentVfo, static_cast<double>(hertz)) == 0;
  }

  std::string SendMorse(const std::string& text) override {
    if (hamlib_.sendMorse == nullptr) return "this Hamlib cannot key the radio";
    return Answer(opened_ ? hamlib_.sendMorse(rig_, kCurrentVfo, text.c_str()) : kNotOpen);
  }

  std::string StopMorse() override {
    if (hamlib_.stopMorse == nullptr) return "this Hamlib cannot stop the radio's keyer";
    return Answer(opened_ ? hamlib_.stopMorse(rig_, kCurrentVfo) : kNotOpen);
  }

  std::string SetKeySpeed(int wordsPerMinute) override {
    if (hamlib_.setLevel == nullptr) return "this Hamlib cannot set the radio's keyer speed";
    Value value{};
    value.i = wordsPerMinute;
    return Answer(opened_ ? hamlib_.setLevel(rig_, kCurrentVfo, kLevelKeySpeed, value) : kNotOpen);
  }

  bool SetMode(RigMode mode, long long hertz) override {
    const ModeBits bits = mode == RigMode::kCw     ? kModeCw
                          : mode == RigMode::kRtty ? kModeRtty
                          : mode == RigMode::kSsb  ? (LowerSideband(hertz) ? kModeLsb : kModeUsb)
                                                   : 0;
    // Passband 0: the radio's own for the mode.
    return opened_ && bits != 0 && hamlib_.setMode(rig_, kCurrentVfo, bits, 0) == 0;
  }

  void Close() override {
    if (rig_ == nullptr) return;
    if (opened_) hamlib_.close(rig_);
    hamlib_.cleanup(rig_);
    rig_ = nullptr;
    opened_ = false;
  }

 private:
  static constexpr int kNotOpen = -1000;

  // Empty for RIG_OK, else Hamlib's words for the error.
  std::string Answer(int code) const {
    if (code == 0) return {};
    if (code == kNotOpen) return kNoAnswer;
    if (hamlib_.errorText != nullptr) return hamlib_.errorText(code);
    return "Hamlib error " + std::to_string(code);
  }

  void Set(const char* name, const std::string& value) {
    Token token = hamlib_.tokenLookup(rig_, name);
    if (token != 0) hamlib_.setConf(rig_, token, value.c_str());
  }

  RigDescription description_;
  Hamlib hamlib_;
  bool loaded_ = false;
  HamlibRigHandle* rig_ = nullptr;
  bool opened_ = false;
};

}  // namespace

std::unique_ptr<Rig> MakeHamlibRig(const RigDescription& description) {
  return std::make_unique<HamlibRig>(description);
}

}  // namespace olm
