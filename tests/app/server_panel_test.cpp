// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <system_error>

#include "app/karaoke_player.h"
#include "app/server_panel.h"
#include "audio/audio_output.h"
#include "library/karaoke_library.h"
#include "night/karaoke_queue.h"
#include "test_support.h"
#include "web/http_server.h"

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

/// This computer's address as the web server looks it up; a test may make it fail.
struct Lookup {
    std::function<std::string()> host_address = [] { return std::string("192.0.2.7"); };
};

// The seam holds a reference and calls `host_address` anew at each lookup, so a test can swap the
// function after the player is built. In return, `lookup` must outlive the player that keeps these
// seams.
KaraokePlayer::Seams seams_of(Lookup& lookup) {
    KaraokePlayer::Seams seams;
    seams.host_address_lookup = [&lookup] { return lookup.host_address(); };
    return seams;
}

// The order of the bases matters: they are built left to right and destroyed in reverse. `Lookup`
// therefore exists before `seams_of(*this)` hands a reference to it to `Program`, and it is still
// there while `Program` is torn down.
struct Window : Lookup, Program {
    explicit Window(const fs::path& app_dir, bool mdns = false)
        : Program(app_dir, mdns, seams_of(*this)) {}
    ServerPanel& server() { return player->content().server_panel(); }
    const WebServerControl& control() const { return player->services().server(); }
    // Goes through the text field as typing does, so the number is parsed from text again; nothing
    // starts until the button is clicked.
    void set_port(int port) { server().port_var()->setText(QString::number(port)); }
};

}  // namespace

TEST(ServerPanel, StartsServesAndStops) {
    TempDir dir;
    Window w(dir.path());
    EXPECT_EQ(w.server().server_address_var()->text(), "http://lyrentis.local");
    EXPECT_EQ(w.server().port_var()->text(), "80");
    EXPECT_EQ(w.server().server_status()->text(), "Status: Stopped");
    const int port = free_port();
    w.set_port(port);

    w.server().server_btn()->click();
    // A failed start gives its reason in a dialog box, so the first box's text becomes the failure
    // message. The check for an empty list comes first because there may be no box to index.
    ASSERT_TRUE(w.control().running())
        << (w.dialogs.boxes.empty() ? "" : w.dialogs.boxes[0].text.toStdString());
    EXPECT_TRUE(w.dialogs.boxes.empty());
    EXPECT_EQ(w.server().server_btn()->text(), "Stop Server");
    EXPECT_EQ(w.server().server_status()->text(), "Status: Running");
    // The URL shows the looked-up address and the port, not the lyrentis.local name that stands in
    // the address field.
    EXPECT_EQ(w.server().server_url()->text().toStdString(),
              "http://192.0.2.7:" + std::to_string(port));
    const std::string page = http_get(port, "/");
    EXPECT_THAT(page, StartsWith("HTTP/1.0 200"));
    EXPECT_THAT(page, HasSubstr("<title>Karaoke Queue</title>"));

    w.server().server_btn()->click();
    EXPECT_FALSE(w.control().running());
    EXPECT_EQ(w.server().server_btn()->text(), "Start Server");
    EXPECT_EQ(w.server().server_status()->text(), "Status: Stopped");
    EXPECT_EQ(w.server().server_url()->text(), "");
    // An empty reply shows that nothing answers on the port any more, which the labels alone would
    // not prove.
    EXPECT_EQ(http_get(port, "/"), "");

    // Start again on the same port at once.
    w.server().server_btn()->click();
    ASSERT_TRUE(w.control().running());
    // `http_get` gives the raw response with its headers. The blank line ends them, so this pins a
    // body that begins with "[]", the JSON of an empty queue.
    EXPECT_THAT(http_get(port, "/api/queue"), HasSubstr("\r\n\r\n[]"));
    w.server().stop_server();
}

// The services start and stop the server (as the program's test fixtures do, without the
// block); the block shows each change from their news alone.
TEST(ServerPanel, ShowsAServerTheServicesStartAndStop) {
    TempDir dir;
    Window w(dir.path());
    const int port = free_port();
    // This start bypasses the port field, which still says 80, so the block can learn the real
    // port only from the services.
    w.player->services().start_server(port);
    ASSERT_TRUE(w.control().running());
    EXPECT_EQ(w.server().server_btn()->text(), "Stop Server");
    EXPECT_EQ(w.server().server_status()->text(), "Status: Running");
    EXPECT_EQ(w.server().server_url()->text().toStdString(),
              "http://192.0.2.7:" + std::to_string(port));
    EXPECT_EQ(w.server().qr_label()->accessibleName().toStdString(),
              "QR code of http://lyrentis.local:" + std::to_string(port))
        << "the port listened on, not the field's 80";

    w.player->services().stop_server();
    EXPECT_FALSE(w.control().running());
    EXPECT_EQ(w.server().server_btn()->text(), "Start Server");
    EXPECT_EQ(w.server().server_status()->text(), "Status: Stopped");
    EXPECT_EQ(w.server().server_url()->text(), "");
    // The block's button now starts it again.
    w.set_port(port);
    // The same button both starts and stops. One click starting the server shows that the button's
    // action, not just its label, followed the stop made by the services.
    w.server().server_btn()->click();
    EXPECT_TRUE(w.control().running());
    w.server().stop_server();
}

TEST(ServerPanel, PortInUseShowsServerError) {
    TempDir dir;
    Window w(dir.path());
    // Holds its port until the end of the test, so the server's attempt to listen on the same one
    // must fail.
    Listener other;
    w.set_port(other.port());
    w.server().server_btn()->click();
    EXPECT_FALSE(w.control().running());
    ASSERT_EQ(w.dialogs.boxes.size(), 1u);
    EXPECT_EQ(w.dialogs.boxes[0].title, "Server Error");
    // Only the start and the end of the message are compared, since the error text between them
    // comes from elsewhere and may differ between systems.
    EXPECT_TRUE(w.dialogs.boxes[0].text.startsWith("Failed to start server: "));
    EXPECT_TRUE(w.dialogs.boxes[0].text.endsWith("\n\nPort may already be in use."));
    EXPECT_EQ(w.server().server_btn()->text(), "Start Server");
    EXPECT_EQ(w.server().server_status()->text(), "Status: Stopped");
}

TEST(ServerPanel, BadPortTexts) {
    TempDir dir;
    Window w(dir.path());
    // Not a number: nothing at all happens, and the QR code stays as it was.
    const qint64 drawn = w.server().qr_label()->pixmap().cacheKey();
    w.server().port_var()->setText("8o8");
    // A pixmap's cache key changes when it is replaced or painted on, so an equal key means the
    // label still holds the very same picture, not a new one that looks alike.
    EXPECT_EQ(w.server().qr_label()->pixmap().cacheKey(), drawn);
    w.server().server_btn()->click();
    EXPECT_TRUE(w.dialogs.boxes.empty());
    EXPECT_FALSE(w.control().running());

    // Out of range: the "Error" box.
    w.server().port_var()->setText("70000");
    // 70000 is a number, so it gets further than "8o8", but it is above 65535, the highest TCP
    // port. It is not below 1024 either, so the error is the only box.
    w.server().server_btn()->click();
    ASSERT_EQ(w.dialogs.boxes.size(), 1u);
    EXPECT_EQ(w.dialogs.boxes[0].title, "Error");
    EXPECT_TRUE(w.dialogs.boxes[0].text.startsWith("Failed to start server: "));
    EXPECT_FALSE(w.control().running());
}

TEST(ServerPanel, LookupFailureStopsTheServerAgain) {
    TempDir dir;
    Window w(dir.path());
    // Swapped after the window is built, which works because the seam reads this member at each
    // call. The return type must be written out: a body that only throws would be deduced as void,
    // which does not fit the member's type.
    w.host_address = []() -> std::string {
        throw std::system_error(std::make_error_code(std::errc::host_unreachable),
                                "cannot resolve host");
    };
    const int port = free_port();
    w.set_port(port);
    w.server().server_btn()->click();
    ASSERT_EQ(w.dialogs.boxes.size(), 1u);
    EXPECT_EQ(w.dialogs.boxes[0].title, "Server Error");
    EXPECT_THAT(w.dialogs.boxes[0].text.toStdString(), HasSubstr("cannot resolve host"));
    EXPECT_FALSE(w.control().running());
    EXPECT_EQ(w.server().server_btn()->text(), "Start Server");
    // The failed lookup must leave no listener behind: the port gives no answer although it was
    // free to bind.
    EXPECT_EQ(http_get(port, "/"), "");
}

TEST(ServerPanel, LowPortWarnsFirst) {
    TempDir dir;
    Window w(dir.path());
    w.set_port(-1);  // below 1024 and never bindable, whoever runs the test
    w.server().server_btn()->click();
    // The boxes are kept in the order they were shown. The warning does not end the attempt: the
    // start is still tried, and its failure adds the second box.
    ASSERT_EQ(w.dialogs.boxes.size(), 2u);
    EXPECT_EQ(w.dialogs.boxes[0].kind, "warning");
    EXPECT_EQ(w.dialogs.boxes[0].title, "Port Permission");
    EXPECT_EQ(w.dialogs.boxes[0].text,
              "Port 80 requires administrator/root privileges on Linux/Mac.\n"
              "You may need to run as administrator or use port 8080.");
    EXPECT_EQ(w.dialogs.boxes[1].title, "Error");
}

TEST(ServerPanel, FailedMdnsRegistrationLeavesTheServerRunning) {
    TempDir dir;
    // Claims mDNS is there; with no reachable daemon the registration fails.
    ::setenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/lyrentis-test-bus", 1);
    // The bus address is set before the window is built and stays set over the click, so it covers
    // both. It is unset before the first ASSERT that follows, because a failing ASSERT leaves the
    // test at once and would leak the variable into later tests.
    Window w(dir.path(), /*mdns=*/true);
    const int port = free_port();
    w.set_port(port);
    ::testing::internal::CaptureStdout();
    w.server().server_btn()->click();
    const std::string out = ::testing::internal::GetCapturedStdout();
    ::unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
    // The failure is only printed: no exception leaves the click, and the server keeps serving by
    // address.
    EXPECT_THAT(out, StartsWith("mDNS registration failed: "));
    ASSERT_TRUE(w.control().running());
    EXPECT_EQ(w.server().server_status()->text(), "Status: Running");
    EXPECT_EQ(w.server().server_url()->text().toStdString(),
              "http://192.0.2.7:" + std::to_string(port));
    EXPECT_THAT(http_get(port, "/"), StartsWith("HTTP/1.0 200"));
    w.server().stop_server();
    EXPECT_EQ(w.server().server_status()->text(), "Status: Stopped");
}

// Port 0 lets the system pick a free port; everything shown or announced names that port.
TEST(ServerPanel, PortZeroShowsAndAnnouncesThePortListenedOn) {
    TempDir dir;
    // Claims mDNS is there; with no reachable daemon the record is built but not published.
    ::setenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/lyrentis-test-bus", 1);
    Window w(dir.path(), /*mdns=*/true);
    w.server().port_var()->setText("0");
    ::testing::internal::CaptureStdout();
    w.server().server_btn()->click();
    ::testing::internal::GetCapturedStdout();
    ::unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
    ASSERT_TRUE(w.control().running());
    EXPECT_TRUE(w.dialogs.boxes.empty());  // no privilege warning: port 0 needs none
    const int port = w.control().port();
    // Without this check a port still reported as 0 could match labels that also say 0, and the
    // comparisons below would prove nothing.
    ASSERT_NE(port, 0);
    const std::string at = ":" + std::to_string(port);
    EXPECT_EQ(w.server().server_url()->text().toStdString(), "http://192.0.2.7" + at);
    EXPECT_EQ(w.server().qr_label()->accessibleName().toStdString(),
              "QR code of http://lyrentis.local" + at);
    ASSERT_TRUE(w.control().mdns_service_info());
    // The record is kept even though publishing failed, so its port can be compared; it is checked
    // for presence first because it is dereferenced here.
    EXPECT_EQ(w.control().mdns_service_info()->port, port);
    EXPECT_THAT(http_get(port, "/"), StartsWith("HTTP/1.0 200"));

    // A port typed while running is for the next start; the code still leads to this one.
    w.server().port_var()->setText("8080");
    EXPECT_EQ(w.server().qr_label()->accessibleName().toStdString(),
              "QR code of http://lyrentis.local" + at);
    w.server().stop_server();
    // Once stopped, the code follows the field again, so the 8080 typed earlier appears only now.
    EXPECT_EQ(w.server().qr_label()->accessibleName(), "QR code of http://lyrentis.local:8080");
}

TEST(ServerPanel, QrCodeFollowsTheFieldsAndAddressEditsSaveSettings) {
    TempDir dir;
    Window w(dir.path());
    ASSERT_FALSE(w.server().qr_photo().isNull());
    EXPECT_EQ(w.server().qr_photo().size(), QSize(150, 150));
    EXPECT_EQ(w.server().qr_label()->text(), "");
    // The default port 80 is left out of the address, while 8080 below is appended to it.
    EXPECT_EQ(w.server().qr_label()->accessibleName(), "QR code of http://lyrentis.local");

    w.server().port_var()->setText("8080");
    EXPECT_EQ(w.server().qr_label()->accessibleName(), "QR code of http://lyrentis.local:8080");
    EXPECT_FALSE(
        fs::exists(w.player->services().settings().settings_file()));  // the port is not a setting

    w.server().server_address_var()->setText("https://192.168.1.20/");
    EXPECT_EQ(w.server().qr_label()->accessibleName(), "QR code of http://192.168.1.20:8080");
    EXPECT_TRUE(fs::exists(w.player->services().settings().settings_file()));
}
