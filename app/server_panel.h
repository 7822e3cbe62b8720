// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <functional>
#include <string>

class Dialogs;
class QLabel;
class QWidget;
class WebServerControl;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

/// The web server block: the address singers use and the port, Start/Stop of the web
/// server with its mDNS announcement, the status, the addresses and the QR code of the
/// page's address. The server's life cycle is the application's `control`; this block
/// reads the fields, drives it and shows what it reports. Everything here runs on the main
/// thread; the server serves on its own.
class ServerPanel {
  public:
    /// What the block uses of the application; all of it must outlive the panel.
    struct Uses {
        QWidget* master;  ///< parent of the boxes
        Dialogs& dialogs;
        WebServerControl& control;            ///< the web server the block starts and stops
        std::string server_address;           ///< the address field's initial text
        std::function<void()> save_settings;  ///< called after each edit of the address
    };

    /// Builds the block's widgets at the end of `layout`, showing the server stopped.
    ServerPanel(Uses uses, QVBoxLayout* layout);

    void toggle_server();
    void start_server();
    void stop_server();
    /// On every edit of the address: redraws the QR code and saves the settings.
    void on_server_config_change();
    /// Draws the QR code of the join address built from the address field and the port:
    /// the port the server listens on while it runs, else the port field's.
    void update_qr_code();

    QLineEdit* server_address_var = nullptr;
    QLineEdit* port_var = nullptr;
    QPushButton* server_btn = nullptr;
    QLabel* server_status = nullptr;
    QLabel* server_url = nullptr;
    QLabel* qr_label = nullptr;
    QPixmap qr_photo;  ///< the image shown in qr_label

  private:
    void _show_running(const std::string& status, const std::string& url);
    void _show_stopped();

    Uses player_;  ///< what the panel uses of the application object
};
