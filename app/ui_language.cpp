// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui_language.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <algorithm>

UiLanguage::UiLanguage(Places places, SystemLanguages system_languages)
    : places_(std::move(places)), system_languages_(std::move(system_languages)) {
    if (places_.qt.isEmpty()) places_.qt = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!system_languages_) system_languages_ = [] { return QLocale::system().uiLanguages(); };
}

UiLanguage::~UiLanguage() {
    _remove_all();
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

bool UiLanguage::known(std::string_view tag) {
    return std::any_of(LANGUAGES.begin(), LANGUAGES.end(),
                       [tag](const Language& language) { return tag == language.tag; });
}

QString UiLanguage::best_match(const QStringList& ui_languages) {
    for (const QString& name : ui_languages) {
        const QLocale locale(name);
        if (locale.language() == QLocale::C) continue;
        QString tag = QLocale::languageToCode(locale.language());
        if (locale.language() == QLocale::Chinese) {
            const bool traditional =
                locale.script() == QLocale::TraditionalChineseScript ||
                (locale.script() == QLocale::AnyScript &&
                 (locale.territory() == QLocale::Taiwan ||
                  locale.territory() == QLocale::HongKong || locale.territory() == QLocale::Macao));
            tag = traditional ? "zh_TW" : "zh_CN";
        } else if (locale.language() == QLocale::Portuguese) {
            tag = "pt_BR";  // the one Portuguese the windows speak
        } else if (tag == "tl") {
            tag = "fil";  // Filipino is the standard form of Tagalog
        }
        if (known(tag.toStdString())) return tag;
    }
    return ENGLISH;
}

void UiLanguage::apply(const std::string& setting) {
    const QString tag =
        known(setting) ? QString::fromStdString(setting) : best_match(system_languages_());
    if (tag == tag_) return;
    _remove_all();
    tag_ = tag;
    // Arabic reads right to left: the windows are mirrored, as Qt's own translation asks.
    QGuiApplication::setLayoutDirection(tag == "ar" ? Qt::RightToLeft : Qt::LeftToRight);
    _install(tag);
}

void UiLanguage::_install(const QString& tag) {
    // Ours last: the last installed is asked first, so our texts for the standard buttons
    // (for the languages Qt has none for) win over Qt's.
    const std::pair<QString, QString> files[] = {{places_.qt, "qtbase_" + tag},
                                                 {places_.ours, "lyrentis_" + tag}};
    for (const auto& [folder, name] : files) {
        // The exact file: QTranslator's own search would fall back to "lyrentis.qm".
        const QString file = folder + '/' + name + ".qm";
        auto translator = std::make_unique<QTranslator>();
        if (!QFile::exists(file) || !translator->load(file)) continue;  // none for this one
        QCoreApplication::installTranslator(translator.get());
        installed_.push_back(std::move(translator));
    }
}

void UiLanguage::_remove_all() {
    for (const auto& translator : installed_) QCoreApplication::removeTranslator(translator.get());
    installed_.clear();
}
