// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/server_panel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <iostream>
#include <system_error>

#include "app/dialogs.h"
#include "app/language_watch.h"
#include "app/show_services.h"
#include "app/shown_texts.h"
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
    heading_ = ui::label({}, ui::arial(11, true));
    layout->addWidget(heading_, 0, Qt::AlignLeft);
    layout->addSpacing(5);

    auto* address_row = new QHBoxLayout;
    address_row->setSpacing(5);
    address_caption_ = new QLabel;
    address_row->addWidget(address_caption_);
    server_address_var_ = new QLineEdit(QString::fromStdString(player_.server_address));
    server_address_var_->setMinimumWidth(server_address_var_->fontMetrics().averageCharWidth() *
                                         25);
    address_row->addWidget(server_address_var_, 1);
    layout->addLayout(address_row);
    layout->addSpacing(5);

    auto* port_row = new QHBoxLayout;
    port_row->setSpacing(5);
    port_caption_ = new QLabel;
    port_row->addWidget(port_caption_);
    port_var_ = new QLineEdit("80");
    port_var_->setFixedWidth(port_var_->fontMetrics().averageCharWidth() * 8 + 12);
    port_row->addWidget(port_var_);
    port_row->addSpacing(10 - 5);
    server_btn_ = ui::button({});
    port_row->addWidget(server_btn_);
    port_row->addStretch(1);
    layout->addLayout(port_row);
    layout->addSpacing(5 + 5);

    server_status_ = ui::label({}, ui::arial(9));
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

    qr_label_ = ui::label({}, ui::arial(9, false, true), "gray");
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
    retranslate();
    language_watch_ = std::make_unique<LanguageWatch>(server_btn_, [this] { retranslate(); });
}

void ServerPanel::retranslate() {
    heading_->setText(QCoreApplication::translate("ServerPanel", "Web Server:"));
    heading_->setAccessibleName(heading_->text());
    //: the host name or address singers' phones use to reach the page
    address_caption_->setText(QCoreApplication::translate("ServerPanel", "Address:"));
    server_address_var_->setAccessibleName(QCoreApplication::translate("ServerPanel", "Address"));
    //: the network port the web server listens on
    port_caption_->setText(QCoreApplication::translate("ServerPanel", "Port:"));
    port_var_->setAccessibleName(QCoreApplication::translate("ServerPanel", "Port"));
    if (qr_placeholder_) {
        qr_label_->setText(
            QCoreApplication::translate("ServerPanel", "QR Code will appear when server starts"));
        qr_label_->setAccessibleName(qr_label_->text());
    }
    // The status, the button, the addresses and the code, from the server's state.
    _show_state();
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
        player_.dialogs.warning(player_.master,
                                QCoreApplication::translate("ServerPanel", "Port Permission"),
                                QCoreApplication::translate(
                                    "ServerPanel",
                                    "Port 80 requires administrator/root privileges on Linux/Mac.\n"
                                    "You may need to run as administrator or use "
                                    "port 8080."));
    }

    try {
        player_.services.start_server(port);
    } catch (const std::system_error& error) {
        // Listening, or finding this computer's address once listening (the server has
        // stopped again then).
        if (error.code() == std::errc::permission_denied) {
            player_.dialogs.error(
                player_.master, QCoreApplication::translate("ServerPanel", "Permission Denied"),
                //: %1: the port number
                QCoreApplication::translate("ServerPanel",
                                            "Cannot bind to port %1.\n\n"
                                            "Port 80 requires administrator privileges.\n"
                                            "On Windows: Run as Administrator\n"
                                            "On Linux/Mac: Run with sudo\n\n"
                                            "Or use port 8080 instead.")
                    .arg(port));
        } else {
            player_.dialogs.error(
                player_.master, QCoreApplication::translate("ServerPanel", "Server Error"),
                //: %1: the system's reason, in English
                QCoreApplication::translate(
                    "ServerPanel", "Failed to start server: %1\n\nPort may already be in use.")
                    .arg(QString::fromStdString(error.what())));
        }
        return;
    } catch (const std::exception& error) {
        player_.dialogs.error(
            player_.master, QCoreApplication::translate("ServerPanel", "Error"),
            //: %1: the reason, in English
            QCoreApplication::translate("ServerPanel", "Failed to start server: %1")
                .arg(QString::fromStdString(error.what())));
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
        //: mDNS: the server is announced on the local network under its name
        _show_running(QCoreApplication::translate("ServerPanel", "Status: Running (mDNS enabled)"),
                      //: %1: the address by name; %2: the same server by its number
                      QCoreApplication::translate("ServerPanel", "%1 or %2")
                          .arg(QString::fromStdString(page), QString::fromStdString(direct)));
    } else {
        _show_running(QCoreApplication::translate("ServerPanel", "Status: Running"),
                      QString::fromStdString(direct));
    }
    const QString stop = QCoreApplication::translate("ServerPanel", "Stop Server");
    server_btn_->setText(stop);
    server_btn_->setAccessibleName(stop);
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
        qr_placeholder_ = false;
        set_colored_text(qr_label_, shown_texts::qr_code_missing(), "orange");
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
        qr_placeholder_ = false;
        qr_label_->setText({});
        qr_label_->setPixmap(qr_photo_);
        //: %1: the web address the code holds
        qr_label_->setAccessibleName(QCoreApplication::translate("ServerPanel", "QR code of %1")
                                         .arg(QString::fromStdString(address)));
    } catch (const std::exception& error) {
        std::cout << "QR code generation error: " << error.what() << std::endl;
        qr_placeholder_ = false;
        qr_label_->setPixmap({});
        set_colored_text(qr_label_,
                         QCoreApplication::translate("ServerPanel", "QR code generation failed"),
                         "red");
    }
}

void ServerPanel::_show_running(const QString& status, const QString& url) {
    set_colored_text(server_status_, status, "green");
    server_url_->setText(url);
    server_url_->setAccessibleName(server_url_->text());
}

void ServerPanel::_show_stopped() {
    set_colored_text(server_status_, QCoreApplication::translate("ServerPanel", "Status: Stopped"),
                     "red");
    server_url_->clear();
    const QString start = QCoreApplication::translate("ServerPanel", "Start Server");
    server_btn_->setText(start);
    server_btn_->setAccessibleName(start);
}
