// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/server_panel.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <iostream>
#include <system_error>

#include "app/dialogs.h"
#include "app/show_services.h"
#include "app/ui_style.h"
#include "web/qr_code.h"
#include "web/server_address.h"
#include "web/web_server_control.h"

namespace {

constexpr int QR_SIZE = 150;

void set_colored_text(QLabel* label, const QString& text, const QString& color) {
    label->setText(text);
    label->setAccessibleName(text);
    label->setStyleSheet("color: " + color + ";");
}

// "http://" + address, with ":port" unless the port is 80.
std::string direct_address(const std::string& ipv4, int port) {
    std::string url = "http://" + ipv4;
    if (port != 80) url += ":" + std::to_string(port);
    return url;
}

}  // namespace

ServerPanel::ServerPanel(Uses uses, QVBoxLayout* layout) : player_(std::move(uses)) {
    layout->addSpacing(10);
    layout->addWidget(ui::separator());
    layout->addSpacing(10);
    layout->addWidget(ui::label("Web Server:", ui::arial(11, true)), 0, Qt::AlignLeft);
    layout->addSpacing(5);

    auto* address_row = new QHBoxLayout;
    address_row->setSpacing(5);
    address_row->addWidget(new QLabel("Address:"));
    server_address_var_ = new QLineEdit(QString::fromStdString(player_.server_address));
    server_address_var_->setAccessibleName("Address");
    server_address_var_->setMinimumWidth(server_address_var_->fontMetrics().averageCharWidth() *
                                         25);
    address_row->addWidget(server_address_var_, 1);
    layout->addLayout(address_row);
    layout->addSpacing(5);

    auto* port_row = new QHBoxLayout;
    port_row->setSpacing(5);
    port_row->addWidget(new QLabel("Port:"));
    port_var_ = new QLineEdit("80");
    port_var_->setAccessibleName("Port");
    port_var_->setFixedWidth(port_var_->fontMetrics().averageCharWidth() * 8 + 12);
    port_row->addWidget(port_var_);
    port_row->addSpacing(10 - 5);
    server_btn_ = ui::button("Start Server");
    port_row->addWidget(server_btn_);
    port_row->addStretch(1);
    layout->addLayout(port_row);
    layout->addSpacing(5 + 5);

    server_status_ = ui::label({}, ui::arial(9));
    set_colored_text(server_status_, "Status: Stopped", "red");
    layout->addWidget(server_status_, 0, Qt::AlignLeft);
    layout->addSpacing(2);

    server_url_ = ui::label({}, ui::arial(9), "blue");
    server_url_->setWordWrap(true);
    // Wraps at 350 px; without an alignment the label takes the block's width up to that,
    // so a long address is not wrapped at its first "/".
    server_url_->setMaximumWidth(350);
    server_url_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(server_url_);
    layout->addSpacing(10 + 10);

    qr_label_ =
        ui::label("QR Code will appear when server starts", ui::arial(9, false, true), "gray");
    qr_label_->setAlignment(Qt::AlignCenter);
    layout->addWidget(qr_label_, 0, Qt::AlignHCenter);
    layout->addSpacing(10);

    QObject::connect(server_btn_, &QPushButton::clicked, server_btn_, [this] { toggle_server(); });
    QObject::connect(server_address_var_, &QLineEdit::textChanged, server_address_var_,
                     [this] { on_server_config_change(); });
    QObject::connect(port_var_, &QLineEdit::textChanged, port_var_, [this] { update_qr_code(); });

    QObject::connect(&player_.services, &ShowServices::server_changed, &news_,
                     [this] { _show_state(); });
    player_.services.set_address_text(server_address_var_->text().toStdString());
    update_qr_code();
}

void ServerPanel::toggle_server() {
    if (!player_.services.server().running()) {
        start_server();
    } else {
        stop_server();
    }
}

void ServerPanel::start_server() {
    const auto port_number = parse_port(port_var_->text().toStdString());
    if (!port_number) return;
    const long long port = *port_number;

    // Port 0 asks the system for a free port, which needs no privilege.
    if (port < 1024 && port != 0) {
        player_.dialogs.warning(player_.master, "Port Permission",
                                "Port 80 requires administrator/root privileges on Linux/Mac.\n"
                                "You may need to run as administrator or use port 8080.");
    }

    try {
        player_.services.start_server(port);
    } catch (const std::system_error& error) {
        // Listening, or finding this computer's address once listening (the server has
        // stopped again then).
        if (error.code() == std::errc::permission_denied) {
            player_.dialogs.error(player_.master, "Permission Denied",
                                  QString("Cannot bind to port %1.\n\n"
                                          "Port 80 requires administrator privileges.\n"
                                          "On Windows: Run as Administrator\n"
                                          "On Linux/Mac: Run with sudo\n\n"
                                          "Or use port 8080 instead.")
                                      .arg(port));
        } else {
            player_.dialogs.error(
                player_.master, "Server Error",
                QString("Failed to start server: %1\n\nPort may already be in use.")
                    .arg(QString::fromStdString(error.what())));
        }
        return;
    } catch (const std::exception& error) {
        player_.dialogs.error(
            player_.master, "Error",
            QString("Failed to start server: %1").arg(QString::fromStdString(error.what())));
        return;
    }

    // The block shows the running server on the services' news (_show_state).
}

void ServerPanel::stop_server() {
    player_.services.stop_server();
}

void ServerPanel::_show_state() {
    const WebServerControl& server = player_.services.server();
    if (!server.running()) {
        _show_stopped();
        update_qr_code();  // back to the port field's port
        return;
    }
    // With port 0 the system picked the port: show the one listened on.
    const int bound_port = server.port();
    const std::string direct = direct_address(server.host_address(), bound_port);
    if (server.announced()) {
        const std::string page =
            shown_address(server_address_var_->text().toStdString(), bound_port);
        _show_running("Status: Running (mDNS enabled)", page + " or " + direct);
    } else {
        _show_running("Status: Running", direct);
    }
    server_btn_->setText("Stop Server");
    server_btn_->setAccessibleName("Stop Server");
    update_qr_code();
}

void ServerPanel::on_server_config_change() {
    // The server answers to the address's host from now on, also while it runs.
    player_.services.set_address_text(server_address_var_->text().toStdString());
    update_qr_code();
    player_.save_settings();
}

void ServerPanel::update_qr_code() {
    if (!QRCODE_AVAILABLE) {
        set_colored_text(qr_label_, QRCODE_MISSING_NOTICE, "orange");
        return;
    }
    // While the server runs, phones must reach the port it listens on, whatever the field
    // says now (0, or a port typed for the next start): the services' address, which the
    // big screen's code shows too. While it is stopped, the port field's.
    std::string address;
    if (const auto running = player_.services.join_address()) {
        address = *running;
    } else {
        const auto port = parse_port(port_var_->text().toStdString());
        if (!port) return;
        address = join_address(server_address_var_->text().toStdString(), static_cast<int>(*port));
    }
    try {
        const RgbImage code = render_qr_code(address);
        const QImage image(code.rgb.data(), code.width, code.height, code.width * 3,
                           QImage::Format_RGB888);
        qr_photo_ = QPixmap::fromImage(
            image.scaled(QR_SIZE, QR_SIZE, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        qr_label_->setText({});
        qr_label_->setPixmap(qr_photo_);
        qr_label_->setAccessibleName("QR code of " + QString::fromStdString(address));
    } catch (const std::exception& error) {
        std::cout << "QR code generation error: " << error.what() << std::endl;
        qr_label_->setPixmap({});
        set_colored_text(qr_label_, "QR code generation failed", "red");
    }
}

void ServerPanel::_show_running(const std::string& status, const std::string& url) {
    set_colored_text(server_status_, QString::fromStdString(status), "green");
    server_url_->setText(QString::fromStdString(url));
    server_url_->setAccessibleName(server_url_->text());
}

void ServerPanel::_show_stopped() {
    set_colored_text(server_status_, "Status: Stopped", "red");
    server_url_->clear();
    server_btn_->setText("Start Server");
    server_btn_->setAccessibleName("Start Server");
}
