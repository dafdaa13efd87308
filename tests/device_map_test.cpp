/*
 * Feeds lines of Devices.txt to ParseDeviceLines, and whole files to ReadDeviceFile, and checks
 * the resulting map and list of problems. The map starts from defaults; a line that can be read
 * changes its entry, while a bad one adds a problem with its line number and leaves the map alone.
 * Ports are numbered 1 to 4 for COM1-4 and 5 to 6 for LPT1-2. The later tests cover keyers named
 * on a port, cluster addresses, the spot age, and the file's name and permissions.
 */
#include "platform/device_map.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/scenario.h"

namespace olm {
namespace {

// Device files count from 0 and ports from 1, so COM4, port 4, is ttyS3. The parallel ports start
// again at 0: LPT1, port 5, is parport0.
TEST(DeviceMap, DefaultsWithoutAFile) {
  DeviceFile file = ParseDeviceLines({});
  EXPECT_TRUE(file.problems.empty());
  EXPECT_EQ(file.map.Device(1).device, "/dev/ttyS0");
  EXPECT_EQ(file.map.Device(4).device, "/dev/ttyS3");
  EXPECT_EQ(file.map.Device(5).device, "/dev/parport0");
  EXPECT_EQ(file.map.Device(6).device, "/dev/parport1");
  EXPECT_EQ(DeviceMap::LinesOf(4), KeyerLines::kSerial);
  EXPECT_EQ(DeviceMap::LinesOf(5), KeyerLines::kParallel);
  EXPECT_EQ(file.map.rig, "");
}

// Names are read in either case, spaces and tabs around name and value are dropped, and so is the
// CR that a DOS file leaves at the line's end. The RIG value is kept whole, with the spaces inside
// it.
TEST(DeviceMap, LinesThatAreRead) {
  struct Case {
    std::string line;
    int port;  // 0: the rig
    std::string value;
  } cases[] = {
      {"COM1 = /dev/ttyUSB0", 1, "/dev/ttyUSB0"},
      {"com2=/dev/serial/by-id/usb-FTDI_FT232R-if00-port0", 2,
       "/dev/serial/by-id/usb-FTDI_FT232R-if00-port0"},
      {"  Com4\t =\t/dev/ttyACM0  ", 4, "/dev/ttyACM0"},
      {"COM3 = /dev/ttyUSB1\r", 3, "/dev/ttyUSB1"},
      {"lpt2 = /dev/parport3", 6, "/dev/parport3"},
      {"RIG = 1035 /dev/ttyUSB1 19200", 0, "1035 /dev/ttyUSB1 19200"},
      {"rig = rigctld localhost:4532", 0, "rigctld localhost:4532"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // The comment and the blank line before the tested one must be passed over without a problem.
    DeviceFile file = ParseDeviceLines({"# the shack's interfaces", "", c.line});
    // The text after << is evaluated when the check fails, so problems[0] isn't touched while the
    // list is empty.
    EXPECT_TRUE(file.problems.empty()) << file.problems[0].text;
    EXPECT_EQ(c.port == 0 ? file.map.rig : file.map.Device(c.port).device, c.value);
  }
}

// Each bad line follows a good one for COM2. The problem must therefore carry line number 2, and
// the good line must still hold.
TEST(DeviceMap, LinesThatCannotBeReadAreReportedWithTheirNumbers) {
  struct Case {
    std::string line;
    std::string problem;
  } cases[] = {
      {"COM1 /dev/ttyUSB0", "\"COM1 /dev/ttyUSB0\" is not NAME = device"},
      {"COM5 = /dev/ttyUSB0", "\"COM5\" is none of COM1-4, LPT1-2, RIG, CLUSTER, SPOT AGE"},
      {"= /dev/ttyUSB0", "\"\" is none of COM1-4, LPT1-2, RIG, CLUSTER, SPOT AGE"},
      {"COM1 =", "COM1 is given no device"},
      {"RIG = ", "RIG is given no device"},
      {"com1 = ttyUSB0",
       "COM1 needs the path of one device, such as /dev/ttyUSB0, not \"ttyUSB0\""},
      {"LPT1 = /dev/parport0 /dev/parport1",
       "LPT1 needs the path of one device, such as /dev/ttyUSB0, not \"/dev/parport0 "
       "/dev/parport1\""},
      {"COM1 = /dev/" + std::string(300, 'x'), "the line is too long"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    DeviceFile file = ParseDeviceLines({"COM2 = /dev/ttyUSB2", c.line});
    ASSERT_EQ(file.problems.size(), 1u);
    EXPECT_EQ(file.problems[0].line, 2);
    EXPECT_EQ(file.problems[0].text, c.problem);
    EXPECT_EQ(file.map.Device(1).device, "/dev/ttyS0");  // a wrong line changes nothing
    EXPECT_EQ(file.map.Device(2).device, "/dev/ttyUSB2");
  }
}

// COM1 and com1 are the same port, so the third line repeats the first. The problem is a notice
// here: unlike an unreadable line, the repeated one does take effect.
TEST(DeviceMap, APortGivenTwiceIsReportedAndTheLaterLineHolds) {
  DeviceFile file =
      ParseDeviceLines({"COM1 = /dev/ttyUSB0", "LPT1 = /dev/parport1", "com1 = /dev/ttyUSB1"});
  ASSERT_EQ(file.problems.size(), 1u);
  EXPECT_EQ(file.problems[0].line, 3);
  EXPECT_EQ(file.problems[0].text, "COM1 is given again (first on line 1); this line holds");
  EXPECT_EQ(file.map.Device(1).device, "/dev/ttyUSB1");
  EXPECT_EQ(file.map.Device(5).device, "/dev/parport1");
}

// A port names a keyer that times its own Morse in place of a bare device,
// with a comment after it as in the README's example.
TEST(DeviceMap, APortNamesAKeyerOfItsOwn) {
  // The kind comes from the word after the equals sign, the lines from the port's name: a cwdaemon
  // on LPT1 is still marked kParallel. A missing host becomes localhost and a missing port 6789,
  // so "cwdaemon shack-pi" gives shack-pi:6789. A rig keyer has an empty address, since the RIG
  // line names the radio.
  struct Case {
    std::string line;
    int port;
    KeyerDevice device;
  } cases[] = {
      {"COM1 = winkeyer /dev/ttyUSB0      # K1EL WinKeyer 2 or 3, host mode",
       1,
       {KeyerKind::kWinKeyer, KeyerLines::kSerial, "/dev/ttyUSB0"}},
      {"com2 = CWDaemon localhost:6789    # a cwdaemon (UDP)",
       2,
       {KeyerKind::kCwdaemon, KeyerLines::kSerial, "localhost:6789"}},
      {"COM2 = cwdaemon", 2, {KeyerKind::kCwdaemon, KeyerLines::kSerial, "localhost:6789"}},
      {"COM4 = cwdaemon shack-pi", 4, {KeyerKind::kCwdaemon, KeyerLines::kSerial, "shack-pi:6789"}},
      {"LPT1 = cwdaemon [::1]:7000",
       5,
       {KeyerKind::kCwdaemon, KeyerLines::kParallel, "[::1]:7000"}},
      {"COM3 = rig                        # the radio of the RIG line keys itself",
       3,
       {KeyerKind::kRig, KeyerLines::kSerial, ""}},
      {"COM3 = /dev/ttyUSB3 # the old interface",
       3,
       {KeyerKind::kLines, KeyerLines::kSerial, "/dev/ttyUSB3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    DeviceFile file = ParseDeviceLines({c.line});
    EXPECT_TRUE(file.problems.empty()) << file.problems[0].text;
    EXPECT_EQ(file.map.Device(c.port), c.device);
  }
}

TEST(DeviceMap, AKeyerNamedWrongIsReported) {
  // The port in localhost:67890 is past 65535, the highest there is, so it is refused although it
  // is all digits. A WinKeyer device needs its full path, as a bare device does.
  struct Case {
    std::string line;
    std::string problem;
  } cases[] = {
      {"COM1 = winkeyer",
       "COM1 = winkeyer needs the WinKeyer's device, such as winkeyer /dev/ttyUSB0"},
      {"COM1 = WinKeyer ttyUSB0",
       "COM1 = winkeyer needs the WinKeyer's device, such as winkeyer /dev/ttyUSB0"},
      {"COM2 = cwdaemon localhost:67890",
       "COM2 = cwdaemon needs host:port, such as cwdaemon localhost:6789, not \"localhost:67890\""},
      {"COM2 = cwdaemon a b",
       "COM2 = cwdaemon needs host:port, such as cwdaemon localhost:6789, not \"a b\""},
      {"COM3 = rig 1035", "COM3 = rig takes nothing after it: the RIG line names the radio"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    DeviceFile file = ParseDeviceLines({c.line});
    ASSERT_EQ(file.problems.size(), 1u);
    EXPECT_EQ(file.problems[0].text, c.problem);
    EXPECT_EQ(file.map.Device(1).kind, KeyerKind::kLines);  // a wrong line changes nothing
  }
}

// Clusters add up in file order, where a repeated port would replace the earlier one. The call to
// log in with is put in capitals, dl1abc-2 becoming DL1ABC-2, while the password keeps its case
// and may hold an equals sign.
TEST(DeviceMap, ClusterLinesAreReadInTheirOrder) {
  DeviceFile file = ParseDeviceLines({"CLUSTER = dxc.example.net:7300",
                                      "cluster = telnet.reversebeacon.net:7000 dl1abc-2",
                                      "CLUSTER = [2001:db8::1]:8000 DL1ABC s3cr=t"});
  EXPECT_TRUE(file.problems.empty()) << file.problems[0].text;
  ASSERT_EQ(file.map.clusters.size(), 3u);
  // The fields are host, port, call and password, the last two empty when the line doesn't give
  // them.
  EXPECT_EQ(file.map.clusters[0], (ClusterAddress{"dxc.example.net", "7300", "", ""}));
  EXPECT_EQ(file.map.clusters[1],
            (ClusterAddress{"telnet.reversebeacon.net", "7000", "DL1ABC-2", ""}));
  EXPECT_EQ(file.map.clusters[2], (ClusterAddress{"2001:db8::1", "8000", "DL1ABC", "s3cr=t"}));
  // Brackets are taken off an IPv6 host when it is stored and put back when it is shown, so its
  // colons can't be confused with the one before the port. Call and password are left out of the
  // shown text.
  EXPECT_EQ(Shown(file.map.clusters[2]), "[2001:db8::1]:8000");
}

// A problem never shows the password of its line.
TEST(DeviceMap, ClusterLinesThatCannotBeReadAreReported) {
  // Lines with a password are told by host and port or, where the equals sign is missing, without
  // quoting any of the line. An IPv6 address needs its brackets, since otherwise the last colon
  // could belong to the address or the port.
  struct Case {
    std::string line;
    std::string problem;
  } cases[] = {
      {"CLUSTER =", "CLUSTER is given no host:port"},
      {"CLUSTER = dxc.example.net",
       "CLUSTER needs host:port, such as dxc.example.net:7300, not "
       "\"dxc.example.net\""},
      {"CLUSTER = dxc.example.net:73000",
       "CLUSTER needs host:port, such as dxc.example.net:7300, "
       "not \"dxc.example.net:73000\""},
      {"CLUSTER = 2001:db8::1:7300",
       "CLUSTER needs host:port, such as dxc.example.net:7300, not "
       "\"2001:db8::1:7300\""},
      {"CLUSTER = dxc.example.net:7300 DL1ABC;sh/dx s3cret",
       "CLUSTER dxc.example.net:7300 gives \"DL1ABC;sh/dx\" as the call to log in with: letters, "
       "digits, / and - only"},
      {"CLUSTER = dxc.example.net:7300 DL1ABC s3cret more",
       "CLUSTER dxc.example.net:7300 takes a call and a password after it, no more"},
      {"CLUSTER dxc.example.net:7300 DL1ABC s3cret", "the CLUSTER line is not CLUSTER = host:port"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    DeviceFile file = ParseDeviceLines({c.line});
    ASSERT_EQ(file.problems.size(), 1u);
    EXPECT_EQ(file.problems[0].text, c.problem);
    // Even when the host and port are good, a wrong call or a word too many keeps the whole line
    // out.
    EXPECT_TRUE(file.map.clusters.empty());
  }
  // 0 and 121 lie just outside the range of 1 to 120. Both are reported and the 15 of the first
  // line stays; without any such line the age is 30.
  DeviceFile age = ParseDeviceLines({"SPOT AGE = 15", "spot age = 0", "SPOT AGE = 121"});
  EXPECT_EQ(age.map.spotAgeMinutes, 15);
  ASSERT_EQ(age.problems.size(), 2u);
  EXPECT_EQ(age.problems[0].text, "SPOT AGE needs minutes, 1 to 120, not \"0\"");
  EXPECT_EQ(ParseDeviceLines({}).map.spotAgeMinutes, 30);
  // One line more than the list takes. The fifth is the one reported, so the same address given
  // again is no problem in itself.
  std::vector<std::string> five(5, "CLUSTER = dxc.example.net:7300");
  DeviceFile file = ParseDeviceLines(five);
  EXPECT_EQ(file.map.clusters.size(), kMostClusters);
  ASSERT_EQ(file.problems.size(), 1u);
  EXPECT_EQ(file.problems[0].line, 5);
}

TEST(DeviceMap, AClusterPasswordOthersMayReadIsWarnedOf) {
  test::Scenario s;
  s.WriteFile("Devices.txt", "CLUSTER = dxc.example.net:7300 DL1ABC s3cret\r\n");
  // Adds the read right for others to whatever rights the file was created with, so the result
  // doesn't depend on the umask.
  std::filesystem::permissions(s.Folder() + "/Devices.txt", std::filesystem::perms::others_read,
                               std::filesystem::perm_options::add);
  DeviceFile file = ReadDeviceFile(s.files);
  ASSERT_EQ(file.problems.size(), 1u);
  EXPECT_EQ(file.problems[0].text,
            "its cluster password may be read by other users of this computer: chmod 600 "
            "Devices.txt");
  // Without perm_options::add the rights are replaced, which leaves 0600, the remedy that the
  // message names. Reading again must then find nothing to report.
  std::filesystem::permissions(
      s.Folder() + "/Devices.txt",
      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_TRUE(ReadDeviceFile(s.files).problems.empty());
}

TEST(DeviceMap, TheFileIsFoundWhateverTheCaseOfItsName) {
  test::Scenario s;
  s.WriteFile("DEVICES.TXT",
              "COM1 = /dev/ttyUSB0\r\nCOM9 = /dev/ttyUSB9\r\nRIG = rigctld localhost:4532\r\n");
  DeviceFile file = ReadDeviceFile(s.files);
  EXPECT_EQ(file.map.Device(1).device, "/dev/ttyUSB0");
  EXPECT_EQ(file.map.rig, "rigctld localhost:4532");
  ASSERT_EQ(file.problems.size(), 1u);
  EXPECT_EQ(file.problems[0].line, 2);
}

TEST(DeviceMap, ANameThatIsNoFileIsReported) {
  test::Scenario s;
  std::filesystem::create_directory(s.Folder() + "/Devices.txt");
  DeviceFile file = ReadDeviceFile(s.files);
  ASSERT_EQ(file.problems.size(), 1u);
  EXPECT_EQ(file.problems[0].line, 0);
  EXPECT_EQ(file.map.Device(1).device, "/dev/ttyS0");
}

}  // namespace
}  // namespace olm
